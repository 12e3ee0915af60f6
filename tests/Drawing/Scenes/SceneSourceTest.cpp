// The cut-scene source compiler: runs that move and pan in even steps, the window that
// cuts sprites, and the faults it names by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drawing/Scenes/SceneSource.h"
#include "support/FileBytes.h"

namespace {

SceneSource parsed(const std::string& text) {
  SceneSource source;
  std::string error;
  // EXPECT, because ASSERT can't be used in a function that returns a value. After a fault the
  // test goes on with whatever was parsed, so sizes are asserted before frames are indexed.
  EXPECT_TRUE(parseSceneSource(text, &source, &error)) << error;
  return source;
}

TEST(SceneSource, RunsMoveAndPanInEvenStepsToTheirLastFrame) {
  SceneSource s = parsed(
      "picture sky scenes/sky.png\n"
      "picture town scenes/town.png\n"
      "frames 5 2\n"
      "  show sky 0,0 160x120 at 0,0\n"
      "  show town 0,76 160x120 at 10,120 to 10,-40 pan 0,0\n"
      "frames 1 9\n");
  ASSERT_EQ(s.frames.size(), 6u);
  EXPECT_EQ(s.pictures, (std::vector<std::string>{"scenes/sky.png", "scenes/town.png"}));
  // Five frames make four steps, since the first frame has the start position and the last the
  // end: (-40 - 120) / 4 = -40 for the position and (0 - 76) / 4 = -19 for the pan.
  const int dy[] = {120, 80, 40, 0, -40};
  const int sy[] = {76, 57, 38, 19, 0};
  for (int k = 0; k < 5; k++) {
    ASSERT_EQ(s.frames[k].sprites.size(), 2u);
    EXPECT_EQ(s.frames[k].duration, 2);
    const Spr& town = s.frames[k].sprites[1];
    EXPECT_EQ(town.index, 1);
    EXPECT_EQ(town.dx, 10);
    EXPECT_EQ(town.dy, dy[k]) << k;
    EXPECT_EQ(town.sy, sy[k]) << k;
    EXPECT_EQ(town.w, 160);
  }
  // A run with no show lines still yields its frame, an empty one; the sprites of the run before
  // don't carry over.
  EXPECT_EQ(s.frames[5].duration, 9);
  EXPECT_TRUE(s.frames[5].sprites.empty());
}

TEST(SceneSource, TheWindowCutsSpritesAndLeavesOutThoseWhollyOutside) {
  SceneSource s = parsed(
      "window 160 120\n"
      "picture b scenes/b.png\n"
      "frames 1 0\n"
      "  show b 0,0 100x96 at -20,100\n"
      "  show b 100,0 100x96 at 120,-50\n"
      "  show b 0,0 100x96 at 0,120\n"
      "  show b 0,0 100x96 at -100,0\n");
  // The last two sprites only touch the window: one starts at y = 120, just below it, the other
  // ends at -100 + 100 = 0. Neither covers a pixel, so both are dropped.
  ASSERT_EQ(s.frames[0].sprites.size(), 2u);
  // 20 columns lie left of the window, so sx moves on by 20, w falls to 80 and dx becomes 0. From
  // y = 100 only 120 - 100 = 20 rows fit.
  const Spr& a = s.frames[0].sprites[0];
  EXPECT_EQ(a.sx, 20);
  EXPECT_EQ(a.sy, 0);
  EXPECT_EQ(a.w, 80);
  EXPECT_EQ(a.h, 20);
  EXPECT_EQ(a.dx, 0);
  EXPECT_EQ(a.dy, 100);
  // Here the cut is right and top: 160 - 120 = 40 columns fit, and the 50 rows above the window
  // move sy to 50 and leave 96 - 50 = 46.
  const Spr& b = s.frames[0].sprites[1];
  EXPECT_EQ(b.sx, 100);
  EXPECT_EQ(b.sy, 50);
  EXPECT_EQ(b.w, 40);
  EXPECT_EQ(b.h, 46);
  EXPECT_EQ(b.dx, 120);
  EXPECT_EQ(b.dy, 0);
}

// Lines count from 1. What is absent from the whole text can only be told at its end, so those two
// messages carry no line. The end position 40000 is refused even though a run of one frame has no
// step to take.
TEST(SceneSource, FaultsAreNamedByLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "the scene names no picture"},
      {"picture a scenes/a.png\n", "the scene has no frames"},
      {"picture a sprites/a.png\n", "line 1: the game finds a scene's pictures by path: sprites/a.png"},
      {"picture a scenes/a.png,b.png\n", "line 1: the game finds a scene's pictures by path: scenes/a.png,b.png"},
      {"picture a scenes/a.png\npicture a scenes/b.png\n", "line 2: the picture \"a\" is named twice"},
      {"picture a scenes/a.png\n  show a 0,0 1x1 at 0,0\n", "line 2: a sprite belongs to a \"frames\" run"},
      {"picture a scenes/a.png\nframes 1 0\n  show b 0,0 1x1 at 0,0\n", "line 3: no picture is called \"b\""},
      {"picture a scenes/a.png\nframes 1 0\n  show a 0,0 1x1 0,0\n", "line 3: a sprite is NAME SX,SY WxH at DX,DY"},
      {"picture a scenes/a.png\nframes 1 0\n  show a 0,0 0x1 at 0,0\n",
       "line 3: a sprite is 1 to 65535 pixels wide and high"},
      {"picture a scenes/a.png\nframes 1 0\n  show a 0,0 1x1 at 0,0 to 40000,0\n",
       "line 3: positions are -32768 to 32767"},
      {"picture a scenes/a.png\nframes 1 0\n  show a 0,0 1x1 at 0,0 by 1,1\n",
       "line 3: after the position come \"to DX,DY\" and \"pan SX,SY\""},
      {"picture a scenes/a.png\nframes 0 1\n", "line 2: a run is 1 or more frames of 0 to 255 ticks"},
      {"picture a scenes/a.png\nframes 1 256\n", "line 2: a run is 1 or more frames of 0 to 255 ticks"},
      {"picture a scenes/a.png\nframes 1\n", "line 2: \"frames\" takes 2 numbers from 0 to 65535"},
      {"picture a scenes/a.png\nframes 1 0\nkey 0 0 0\n", "line 3: \"key\" comes before the first frames"},
      {"key 0 0 256\n", "line 1: \"key\" takes 3 numbers from 0 to 255"},
      {"sprite a\n", "line 1: expected key, window, picture, frames or show, not \"sprite\""},
  };
  for (const Case& c : cases) {
    SceneSource s;
    std::string error;
    EXPECT_FALSE(parseSceneSource(c.text, &s, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(SceneSource, CompiledEntryIsWhatTheWriterGivesAndReadsBack) {
  SceneSource s = parsed("key 1 2 3\npicture a scenes/a.png\nframes 3 4\n  show a 0,0 8x8 at 0,0 to 16,0\n");
  std::string error;
  ASSERT_TRUE(compileScene(s, "out.dotscene", &error)) << error;
  // The file and the bytes in memory must not drift apart, as scenes are also packed straight from
  // sceneBytes.
  EXPECT_EQ(qln_test::readBytes("out.dotscene"), sceneBytes(s));
  EXPECT_FALSE(compileScene(s, "no/such/folder/out.dotscene", &error));
  EXPECT_EQ(error, "cannot write no/such/folder/out.dotscene");
}

}  // namespace
