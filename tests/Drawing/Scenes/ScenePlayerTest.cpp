// Playing cut scenes from a small archive made by the project's own packer and builder:
// which frame each call draws, the results, and what a damaged scene or a missing picture
// does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Dmalloc.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Scenes/SceneBytes.h"
#include "Drawing/Scenes/ScenePlayer.h"
#include "support/ArchiveFixture.h"
#include "support/VideoFixture.h"

namespace {

// Pixels 0 to 3 of the picture: red, green, blue, white.
const Uint8 kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

std::vector<unsigned char> colourPicture() {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 1, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  for (int x = 0; x < 4; x++) PutPixel(s, x, 0, SDL_MapRGB(s->format, kColours[x][0], kColours[x][1], kColours[x][2]));
  SDL_SaveBMP(s, "colours.bmp");
  SDL_FreeSurface(s);
  return qln_test::readBytes("colours.bmp");
}

// A scene whose frame k shows pixel k of the picture at (0, 0) for durations[k] + 1 ticks.
std::string numberedFrames(const std::vector<int>& durations) {
  // Each duration becomes a run of one frame. {0, 2} gives "frames 1 0" showing pixel 0, then
  // "frames 1 2" showing pixel 1. The picture is 4 pixels wide, so a fifth duration would point
  // outside it.
  std::string text = "picture c scenes/colours.bmp\n";
  for (size_t k = 0; k < durations.size(); k++)
    text += "frames 1 " + std::to_string(durations[k]) + "\n  show c " + std::to_string(k) + ",0 1x1 at 0,0\n";
  return text;
}

class ScenePlayerTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    target = CreateBuffer(4, 4);
  }
  void TearDown() override {
    SDL_FreeSurface(target);
    // QuillonEPLib is a global, so it is emptied as well as closed, or the next test would start
    // with a closed handle in it.
    CloseHeader(&lib);
    CloseHeader(&QuillonEPLib);
    QuillonEPLib = LibData{};
    VideoTest::TearDown();
  }

  // The archive: the picture first, then the scenes in order; also the game's archive.
  void build(const std::vector<std::vector<unsigned char>>& scenes) {
    // The picture takes index 0, so scenes[k] is entry k + 1; the tests rely on this when they
    // load by index.
    std::vector<qln_test::ArchiveEntry> entries = {{"scenes/colours.bmp", colourPicture()}};
    for (size_t k = 0; k < scenes.size(); k++)
      entries.push_back({"scenes/s" + std::to_string(k) + ".dotscene", scenes[k]});
    ASSERT_EQ(qln_test::buildTestArchive(entries, "test.eplib"), 0);
    lib = CreateLibData("test.eplib", true);
    QuillonEPLib = CreateLibData("test.eplib", true);
  }

  // Which frame pixel (x, y) shows: '0' to '3', or '-' for none.
  char shown(int x = 0, int y = 0) {
    // The colours are mapped through the target's own format, so rounding at its depth is the same
    // on both sides. A target cleared to 0 matches none of them.
    for (int k = 0; k < 4; k++)
      if (GetPixel(target, x, y) == SDL_MapRGB(target->format, kColours[k][0], kColours[k][1], kColours[k][2]))
        return static_cast<char>('0' + k);
    return '-';
  }

  LibData lib{};
  SDL_Surface* target = nullptr;
};

// The result turns 1 on the call that draws the last tick, not on the one after. With {0, 2} that
// is 1 + 3 = 4 calls: "0111" with "0001". Without loop, later calls draw nothing and keep
// returning 1; with loop, call 5 is back at frame 0. In reverse, frame 1 comes first but gets the
// first duration, hence one tick of it and three of frame 0.
TEST_F(ScenePlayerTest, PlaysFramesForTheirDurationsForwardBackwardAndLooping) {
  struct Case {
    std::vector<int> durations;
    bool advance, loop, reverse;
    const char* drawn;    // per call: the frame shown
    const char* results;  // per call: DrawScene's result
  } cases[] = {
      {{0, 2}, true, false, false, "0111--", "000111"},
      {{0, 2}, true, true, false, "011101", "000100"},
      {{0, 2}, true, false, true, "1000--", "000111"},  // durations follow the playback index
      {{0, 2}, false, false, false, "00000", "00000"},  // without advance it holds the frame
      {{1, 0, 0}, true, true, false, "00120012", "00010001"},
      {{3}, true, false, false, "0000-", "00011"},
  };
  std::vector<std::vector<unsigned char>> scenes;
  for (const Case& c : cases) scenes.push_back(qln_test::compiledScene(numberedFrames(c.durations)));
  build(scenes);
  for (size_t k = 0; k < sizeof(cases) / sizeof(cases[0]); k++) {
    const Case& c = cases[k];
    SceneInfo si{};
    ASSERT_EQ(initSceneLib(&si, &lib, static_cast<int>(k + 1), 0, 0), 1);
    si.reverse = c.reverse;
    std::string drawn, results;
    for (size_t call = 0; call < std::string(c.drawn).size(); call++) {
      // Without the clearing, a call that draws nothing would still show the previous frame
      // instead of '-'.
      SDL_FillRect(target, nullptr, 0);
      results += static_cast<char>('0' + DrawScene(target, &si, c.advance, c.loop));
      drawn += shown();
    }
    EXPECT_EQ(drawn, c.drawn) << "case " << k;
    EXPECT_EQ(results, c.results) << "case " << k;
    killScene(&si);
  }
}

TEST_F(ScenePlayerTest, SpritesArePlacedKeyedAndSkippedWhenTheirPictureIsMissing) {
  // Picture 0 is missing from the archive, picture 2 does not exist at all.
  SceneSource source;
  std::string error;
  ASSERT_TRUE(parseSceneSource("key 255 255 255\n"
                               "picture gone scenes/none.bmp\n"
                               "picture c scenes/colours.bmp\n"
                               "frames 1 0\n"
                               "  show gone 0,0 1x1 at 0,0\n"
                               "  show c 1,0 1x1 at 1,0\n"
                               "  show c 1,0 1x1 at 0,1\n"
                               "  show c 3,0 1x1 at 0,1\n",  // white is the key: see-through
                               &source, &error))
      << error;
  // The parser refuses a name that no picture line gave, so the bad index is put in after parsing.
  // The two pictures have indexes 0 and 1.
  source.frames[0].sprites[1].index = 2;
  build({sceneBytes(source)});
  SceneInfo si{};
  testing::internal::CaptureStdout();
  // A picture that can't be loaded doesn't fail the scene: the load returns 1, prints the path and
  // leaves a null in that slot, so later indexes keep their meaning.
  ASSERT_EQ(initSceneLibStr(&si, &lib, "scenes/s0.dotscene", 1, 2), 1);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("scenes/none.bmp"), std::string::npos) << printed;
  ASSERT_EQ(si.imageCount, 2);
  EXPECT_EQ(si.image[0], nullptr);
  EXPECT_EQ(DrawSceneFrame(target, &si, 0), 1);
  EXPECT_EQ(shown(1, 2), '-');  // the missing picture
  EXPECT_EQ(shown(2, 2), '-');  // the index past the list
  EXPECT_EQ(shown(1, 3), '1');  // placed at (0 + 1, 1 + 2); the white sprite over it is keyed out
  EXPECT_EQ(DrawSceneFrame(target, &si, -1), 0);
  EXPECT_EQ(DrawSceneFrame(target, &si, 1), 0);
  killScene(&si);
  killScene(&si);
}

TEST_F(ScenePlayerTest, DamagedMissingAndEmptyScenesStartStopped) {
  std::vector<unsigned char> good = qln_test::compiledScene(numberedFrames({0, 0}));
  // The counts in the entry stay as they were, so after losing 3 bytes it promises more sprites
  // than it holds.
  std::vector<unsigned char> cut(good.begin(), good.end() - 3);
  SceneCut none{255, 0, 255, 0, 0, const_cast<char*>("scenes/colours.bmp"), nullptr};
  build({cut, writeSceneCut(none)});
  // Entry 0 is the picture, 1 the cut scene and 2 the one without frames, so 9 and -1 fall outside
  // the archive on either side.
  struct Case {
    int index;
    int loaded;
    const char* message;
  } cases[] = {
      {1, 0, "loadStructuresLib >> ERROR! damaged scene: more sprites than the entry holds\n"},
      {2, 1, ""},  // no frames: loaded, and stopped
      {9, 0, "initSceneLib >> ERROR! couldnt load file: [9]\n"},
      {-1, 0, "initSceneLib >> ERROR! couldnt load file: [-1]\n"},
  };
  for (const Case& c : cases) {
    SceneInfo si{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(initSceneLib(&si, &lib, c.index, 0, 0), c.loaded);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(si.curFrame, -1);
    // A scene that never started reports its end at once, even with loop set; otherwise a caller
    // waiting for a 1 would wait forever.
    EXPECT_EQ(DrawScene(target, &si, true, true), 1);
    EXPECT_EQ(shown(), '-');
    killScene(&si);
  }
  SceneInfo si{};
  testing::internal::CaptureStdout();
  EXPECT_EQ(initSceneLibStr(&si, &lib, "scenes/none.dotscene", 0, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "initSceneLibStr >> ERROR! couldnt load file: scenes/none.dotscene\n");
}

TEST_F(ScenePlayerTest, KillingAPlayedSceneFreesEveryCountedBuffer) {
  build({qln_test::compiledScene(numberedFrames({0, 1, 2}))});
  // Taken after build, so the archive's own buffers are in both counts and only what the scene
  // allocates can make a difference.
  const int live = Dmalloc_number - Dfree_number;
  SceneInfo si{};
  ASSERT_EQ(initSceneLib(&si, &lib, 1, 0, 0), 1);
  // 1 + 2 + 3 ticks: the sixth call returns 1 and ends the loop.
  while (DrawScene(nullptr, &si, true, false) == 0) {
  }
  killScene(&si);
  EXPECT_EQ(Dmalloc_number - Dfree_number, live);
  EXPECT_EQ(si.image, nullptr);
  EXPECT_EQ(si.curFrame, -1);
}

TEST_F(ScenePlayerTest, DiskScenesAndMoviesPlayWithPicturesFromTheGameArchive) {
  // No scenes go into the archive, only the picture. initScene and initMovie are given no archive,
  // so the picture has to come from QuillonEPLib.
  build({});
  const std::vector<unsigned char> first = qln_test::compiledScene(numberedFrames({0, 1}));
  const std::vector<unsigned char> second = qln_test::compiledScene(numberedFrames({0, 0, 0}));
  qln_test::writeBytes("one.dotscene", first);
  SceneInfo si{};
  ASSERT_EQ(initScene(&si, "one.dotscene", 0, 0), 1);
  DrawScene(target, &si, true, false);
  EXPECT_EQ(shown(), '0');
  killScene(&si);

  std::vector<unsigned char> movie = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  movie.insert(movie.end(), first.begin(), first.end());
  movie.insert(movie.end(), second.begin(), second.end());
  qln_test::writeBytes("two.movie", movie);
  MovieInfo mi{};
  ASSERT_EQ(initMovie(&mi, "two.movie", 0, 0), 1);
  std::string drawn, results;
  // The first scene takes 1 + 2 calls and the second three, so the movie ends on call 6. The end
  // of the first scene, on call 3, is not reported: its result is still 0.
  for (int call = 0; call < 7; call++) {
    SDL_FillRect(target, nullptr, 0);
    results += static_cast<char>('0' + DrawMovie(target, &mi, true));
    drawn += shown();
  }
  EXPECT_EQ(drawn, "011012-");
  EXPECT_EQ(results, "0000011");
  EXPECT_EQ(DrawMovieFrame(target, &mi, 0), 0);
  killMovie(&mi);

  // One byte missing from the second scene fails the whole movie, although the first is intact,
  // and DrawMovie then reports the end straight away.
  movie.pop_back();
  qln_test::writeBytes("cut.movie", movie);
  testing::internal::CaptureStdout();
  EXPECT_EQ(initMovie(&mi, "cut.movie", 0, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "loadMovie >> ERROR! damaged movie: more sprites than the entry holds\n");
  EXPECT_EQ(DrawMovie(target, &mi, true), 1);
  killMovie(&mi);
}

}  // namespace
