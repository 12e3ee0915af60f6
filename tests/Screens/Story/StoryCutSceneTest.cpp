// The cut scene over the world map after a won boss battle: the frame accounting of a
// world cut (a 2-frame movie and a one-line page of the test's own), the keys, and the
// hand-back to the map through the closing BlockFade with the win recorded and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/Scenes/SceneBytes.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "CutScripts.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"

namespace {

class StoryCutSceneTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    std::filesystem::remove("Quillon.esav");
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(2);
  }

  // The boss of world A has been beaten and its win scene has closed: the map pushes
  // its cut scene.
  StoryCutScene* winTheBoss() {
    sm_stage_clear = 110;
    map->resultCode = 1100;
    map->mapState = STORY_MAP_CUT_SCENE;
    map->frameCounter = 0;
    mgr->process();
    return top<StoryCutScene>();
  }

  // After the opening: a movie of two frames and a page of one line in place of the
  // world's own.
  void useFixtures(StoryCutScene* cut) {
    const std::vector<unsigned char> bytes = qln_test::compiledScene(
        "picture c scenes/story/cuts/cutscene6_foreground.png\n"
        "frames 1 0\n  show c 0,0 8x8 at 0,0\n"
        "frames 1 0\n  show c 8,0 8x8 at 0,0\n");
    std::ofstream("fixture.dotscene", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    killScene(&cut->scene);
    ASSERT_EQ(initScene(&cut->scene, "fixture.dotscene", 80, 52), 1);
    cut->imgTextRender.reset(CreateBuffer(256, 19));
    cut->show.textHeight = 19;
  }

  // Frames the cut scene spends in its current phase.
  int framesInPhase(StoryCutScene* cut, bool holdKey = false) {
    const int phase = cut->show.phase;
    int frames = 0;
    while (top<StoryCutScene>() == cut && cut->show.phase == phase && frames < 2000) {
      if (holdKey) {
        KeyArray[0] = {SDLK_s, 10};
        lenKeyArray = 1;
      }
      mgr->process();
      frames++;
    }
    return frames;
  }

  StoryModeScreen* map = nullptr;
};

TEST_F(StoryCutSceneTest, AWorldCutCountsItsPhasesAndCoversOnce) {
  StoryCutScene* cut = winTheBoss();
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(map->mapState, STORY_MAP_CUT_SCENE);
  int coveredAt = -1, coveredCount = 0;
  for (int f = 0; f < 25; f++) {
    mgr->process();
    if (map->hidden && coveredAt < 0) coveredAt = f;
    coveredCount += map->hidden && f == coveredAt;
  }
  EXPECT_EQ(coveredAt, 20) << "the map hides once the opening's 21st frame has covered it";
  EXPECT_EQ(coveredCount, 1);
  ASSERT_EQ(cut->show.phase, CUT_MOVIE);
  useFixtures(cut);
  // held on its first picture to the phase's frame 30, then two frames
  EXPECT_EQ(framesInPhase(cut), 31);
  EXPECT_EQ(cut->show.phase, CUT_FLASH);
  EXPECT_EQ(framesInPhase(cut), 41);
  EXPECT_EQ(cut->scene.curFrame, -1) << "the movie is freed in the flash";
  EXPECT_EQ(framesInPhase(cut), 4 * (19 + 60));
  ASSERT_EQ(cut->show.phase, CUT_CLOSING);
  mgr->process();
  EXPECT_FALSE(map->hidden);
  EXPECT_TRUE(map->resultPending);
}

TEST_F(StoryCutSceneTest, AWorldCutDrawsItsFadesAndTheFlashFrameByFrame) {
  StoryCutScene* cut = winTheBoss();
  ASSERT_NE(cut, nullptr);
  runFrames(25);
  ASSERT_EQ(cut->show.phase, CUT_MOVIE);
  useFixtures(cut);
  qln_test::DrawRecording recording;
  auto frame = [&] {
    std::vector<qln_test::Drawn> onScreen;
    for (const qln_test::Drawn& d : recording.during([&] { mgr->process(); }))
      if (d.dst == video) onScreen.push_back(d);
    return onScreen;
  };
  // The movie fades in from black over the picture window as its count runs 1 to 9.
  for (int k = 1; k <= 31; k++) {
    int fade = -1;
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame(), cut->imgBlack.get()))
      if (d.x == 80 && d.y == 52 && d.w == 160) fade = d.alpha;
    EXPECT_EQ(fade, k <= 9 ? 255 - 255 * k / 10 : -1) << k;
  }
  ASSERT_EQ(cut->show.phase, CUT_FLASH);
  // White for 15 frames, then the 13 steps of the crossfade, two frames each.
  for (int f = 0; f < 41; f++) {
    const std::vector<qln_test::Drawn> drawn = frame();
    if (f < 15) {
      EXPECT_EQ(qln_test::DrawRecording::of(drawn, cut->imgWhite.get()).size(), 1u) << f;
      continue;
    }
    // The world's picture under the white at the step's opacity.
    EXPECT_EQ(qln_test::DrawRecording::of(drawn, cut->cutSceneBack.get()).size(), 1u) << f;
    const std::vector<qln_test::Drawn> white = qln_test::DrawRecording::of(drawn, cut->imgWhite.get());
    ASSERT_EQ(white.size(), 1u) << f;
    EXPECT_EQ(white[0].alpha, 238 - 17 * ((f - 15) / 2)) << f;
  }
  ASSERT_EQ(cut->show.phase, CUT_TEXT);
  // The text fades in by 15 a frame, from its first frame.
  for (int f = 1; f <= 18; f++) {
    const std::vector<qln_test::Drawn> text = qln_test::DrawRecording::of(frame(), cut->imgTextRender.get());
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].alpha, std::min(255, 15 * f)) << f;
  }
}

TEST_F(StoryCutSceneTest, AHeldKeyHalvesTheTextWindowAndChangesNothingElse) {
  StoryCutScene* cut = winTheBoss();
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(framesInPhase(cut, true), 25);
  useFixtures(cut);
  EXPECT_EQ(framesInPhase(cut), 31);
  EXPECT_EQ(framesInPhase(cut, true), 41);
  EXPECT_EQ(framesInPhase(cut, true), 2 * (19 + 60));
}

TEST_F(StoryCutSceneTest, AReleasedFirstSlotMasksAnotherHeldKey) {
  StoryCutScene* cut = winTheBoss();
  ASSERT_NE(cut, nullptr);
  runFrames(25);
  useFixtures(cut);
  framesInPhase(cut);
  framesInPhase(cut);
  ASSERT_EQ(cut->show.phase, CUT_TEXT);
  auto countOfFrame = [&] {
    const int before = cut->show.frameCount;
    mgr->process();
    return cut->show.frameCount - before;
  };
  pushKey(SDLK_a);
  pushKey(SDLK_s);
  EXPECT_EQ(countOfFrame(), 2);
  EXPECT_EQ(countOfFrame(), 2);
  pushKeyUp(SDLK_a);
  EXPECT_EQ(countOfFrame(), 1) << "the first slot's key is released in this frame";
  EXPECT_EQ(countOfFrame(), 2);
}

TEST_F(StoryCutSceneTest, TheMapTakesTheWinBackThroughTheClosingFade) {
  StoryCutScene* cut = winTheBoss();
  ASSERT_NE(cut, nullptr);
  runFrames(25);
  useFixtures(cut);
  for (int i = 0; i < 3; i++) framesInPhase(cut);
  ASSERT_EQ(cut->show.phase, CUT_CLOSING);
  // the BlockFade pushed in the closing frame covers, and the cut scene leaves
  mgr->process();
  ASSERT_EQ(mgr->stack->size(), 3);
  int frames = 0;
  while (mgr->stack->size() == 3 && frames++ < 200) mgr->process();
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_EQ(mgr->getScreen(0), map);
  EXPECT_NE(dynamic_cast<BlockFade*>(mgr->getTopScreen()), nullptr);
  EXPECT_TRUE(map->resultPending);
  EXPECT_EQ(map->mapState, STORY_MAP_CUT_SCENE);
  frames = 0;
  while (mgr->stack->size() == 2 && frames++ < 200) mgr->process();
  ASSERT_EQ(mgr->stack->size(), 1);
  mgr->process();
  EXPECT_EQ(map->mapState, STORY_MAP_WIN);
  EXPECT_FALSE(map->resultPending);
  for (int i = 0; i < 200 && map->resultCode != 0; i++) mgr->process();
  EXPECT_EQ(map->resultCode, 0);
  EXPECT_GT(getStageStatus(110), 0);
  EXPECT_TRUE(std::filesystem::exists("Quillon.esav"));
}

// The endings over the map: the first after the boss of world F, the second from the
// ending place. Each frame notes the song queued, so that the songs can be followed.
class StoryEndingTest : public StoryCutSceneTest {
 protected:
  StoryCutScene* startEnding(int type) {
    if (type == 5) {
      sm_stage_clear = 610;
      map->resultCode = 6100;
    } else {
      STAGE_iCurrent = PLACE_SECOND_ENDING;
    }
    map->mapState = STORY_MAP_CUT_SCENE;
    map->frameCounter = 0;
    frame();
    return top<StoryCutScene>();
  }
  void frame() {
    mgr->process();
    if (songs.empty() || songs.back() != next_song_path) songs.push_back(next_song_path);
  }
  int framesInPhase(StoryCutScene* cut) {
    const int phase = cut->show.phase;
    int frames = 0;
    while (mgr->getScreen(0) != nullptr && mgr->getTopScreen() == cut && cut->show.phase == phase && frames < 5000) {
      frame();
      frames++;
    }
    return frames;
  }
  std::vector<std::string> songs;
};

TEST_F(StoryEndingTest, TheFirstEndingRecordsSavesAndRemovesTheMapAsItsScriptEnds) {
  StoryCutScene* cut = startEnding(5);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(cut->show.type, 5);
  EXPECT_EQ(framesInPhase(cut), 25);
  EXPECT_EQ(framesInPhase(cut), END_FESTIVAL_FRAMES);
  EXPECT_EQ(framesInPhase(cut), END_PAN_FRAMES);
  ASSERT_EQ(cut->show.phase, END_DIALOGUE);
  ASSERT_EQ(cut->box.script, PuzzleLANG == 1 ? CUT_Dialog_6_JPN : CUT_Dialog_6);
  // Three lines of the test's own in place of the long talk.
  static const StoryCutSceneAction script[] = {{CUT_OP_LINE, "VAZ", "A", 5},
                                               {CUT_OP_LINE, "KEPH", "B", 5},
                                               {CUT_OP_LINE, "ILVO", "C", 5},
                                               {CUT_OP_END, nullptr, nullptr, 0}};
  cut->box.script = script;
  while (cut->show.phase == END_DIALOGUE) {
    ASSERT_EQ(getStageStatus(610), 0);
    ASSERT_FALSE(std::filesystem::exists("Quillon.esav"));
    ASSERT_EQ(mgr->stack->size(), 2);
    ASSERT_LT(cutDialog_currentAction, 4);
    frame();
  }
  // the frame in which the script ended
  EXPECT_EQ(cutDialog_currentAction, 3);
  EXPECT_EQ(getStageStatus(610) & 1, 1);
  EXPECT_TRUE(std::filesystem::exists("Quillon.esav"));
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(mgr->getScreen(0), cut);
  EXPECT_EQ(cut->map, nullptr);
  EXPECT_EQ(cut->show.phase, END_TO_WHITE);
  framesInPhase(cut);
  ASSERT_EQ(cut->show.phase, END_PAGES);
  EXPECT_EQ(framesInPhase(cut), 15 * 131 + 90);
  ASSERT_EQ(cut->show.phase, END_LAST);
  EXPECT_EQ(cut->ending.creditIndex, END1_LAST_PAGE);
  EXPECT_EQ(framesInPhase(cut), 22 + END1_LAST_FRAMES - 1);
  ASSERT_EQ(cut->show.phase, END_TO_BLACK);
  EXPECT_EQ(framesInPhase(cut), 52);
  // The logos are alone on the stack once the cut scene has left in that frame.
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
  const std::vector<std::string> played = {"Quillon.eos12", "Quillon.eos15", "Quillon.eos16"};
  EXPECT_EQ(std::vector<std::string>(songs.end() - 3, songs.end()), played);
}

// The dialogue's slides are loaded as it reaches them: the one behind the dialogue and
// the one fading in are there to be drawn, and no other is held.
TEST_F(StoryEndingTest, TheFirstEndingHoldsOnlyTheSlidesItShows) {
  StoryCutScene* cut = startEnding(5);
  ASSERT_NE(cut, nullptr);
  for (int i = 0; i < 3; i++) framesInPhase(cut);
  ASSERT_EQ(cut->show.phase, END_DIALOGUE);
  std::set<int> seen;
  for (int f = 0; cut->show.phase == END_DIALOGUE && f < 20000; f++) {
    frame();
    const EndingLook& look = cut->ending;
    int held = 0;
    for (const auto& slide : cut->cut6Slides) held += slide != nullptr;
    ASSERT_LE(held, 2) << "frame " << f;
    for (int shown : {look.slideIndex, look.fadingSlide}) {
      if (shown < 0) continue;
      ASSERT_NE(cut->cut6Slides[shown], nullptr) << "slide " << shown << ", frame " << f;
      seen.insert(shown);
    }
  }
  EXPECT_GT(seen.size(), 3u) << "the dialogue went through its slides";
}

TEST_F(StoryEndingTest, TheSecondEndingRemovesTheMapAfterItsOpeningAndSavesNothing) {
  StoryCutScene* cut = startEnding(6);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(cut->show.type, 6);
  for (int f = 0; f < 25; f++) {
    ASSERT_EQ(mgr->stack->size(), 2);
    frame();
  }
  ASSERT_EQ(cut->show.phase, END_TO_WHITE);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(mgr->getScreen(0), cut);
  framesInPhase(cut);
  ASSERT_EQ(cut->show.phase, END_PAGES);
  EXPECT_EQ(framesInPhase(cut), END2_CAPTIONS * 171);
  ASSERT_EQ(cut->show.phase, END_LAST);
  runFrames(2000);
  EXPECT_EQ(cut->show.phase, END_LAST) << "only a key leaves the last picture";
  tapKey(SDLK_s);
  EXPECT_EQ(cut->show.phase, END_TO_BLACK);
  runFrames(60);
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
  EXPECT_EQ(songs.front(), "Quillon.eos30");
}

TEST_F(StoryEndingTest, EitherEndingLeavesOnAKeyWhenItsLastPictureIsMissing) {
  static const StoryCutSceneAction shortTalk[] = {{CUT_OP_LINE, "VAZ", "A", 5}, {CUT_OP_END, nullptr, nullptr, 0}};
  for (int type : {5, 6}) {
    SCOPED_TRACE(type);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(2);
    StoryCutScene* cut = startEnding(type);
    ASSERT_NE(cut, nullptr);
    for (int f = 0; f < 8000 && cut->show.phase != END_LAST; f++) {
      if (cut->show.phase == END_DIALOGUE) cut->box.script = shortTalk;
      frame();
    }
    ASSERT_EQ(cut->show.phase, END_LAST);
    // As after a failed load: the picture is drawn as nothing, the timeline runs on.
    cut->imgCredits1Thanks.reset();
    tapKey(SDLK_s);
    EXPECT_EQ(cut->show.phase, END_LAST) << "a key before its time";
    runFrames(22 + END_LAST_KEY_AFTER);
    ASSERT_EQ(cut->show.phase, END_LAST);
    EXPECT_EQ(cut->ending.lastAlpha, 255);
    tapKey(SDLK_s);
    EXPECT_EQ(cut->show.phase, END_TO_BLACK);
    runFrames(60);
    EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
    EXPECT_EQ(mgr->stack->size(), 1);
  }
}

TEST_F(StoryCutSceneTest, OnlyTheBossesOfWorldsOneToSixHaveACut) {
  const int cases[][2] = {{110, 0}, {210, 1}, {310, 2}, {410, 3}, {510, 4}, {610, 5}, {813, -1}, {105, -1}};
  for (const auto& c : cases) EXPECT_EQ(STORY_CutSceneType(c[0]), c[1]) << c[0];
  EXPECT_EQ(cutShowType(9), 0);
  EXPECT_EQ(cutShowType(-1), 0);
}

}  // namespace
