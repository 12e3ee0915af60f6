#include <gtest/gtest.h>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"

namespace {

class CreditsScreenTest : public qln_test::ManagerTest {};

// Pixels of the w x h area at (x, y) that are not black.
int litPixels(SDL_Surface* picture, int x, int y, int w, int h) {
  int n = 0;
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) n += GetPixel(picture, x + i, y + j) != 0;
  return n;
}

TEST(CountLines, CountsTheLineFeedsPlusOne) {
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"", 1}, {"a", 1}, {"a\nb", 2}, {"a\nb\n", 3}, {"\n\n", 3}, {"a\r\nb", 2}};
  for (const auto& c : cases) EXPECT_EQ(CountLines(c.text), c.lines) << c.text;
}

TEST_F(CreditsScreenTest, TheTextScrollsOutOfSightAndTheMainMenuFollows) {
  puzzleFontWhite = CreatePuzzleWhiteFont();
  next_song_path[0] = '\0';
  auto* credits = new CreditsScreen();
  EXPECT_STREQ(next_song_path, "Quillon.eos11");
  const int lines = CountLines(creditsText);
  ASSERT_GT(lines, 40);
  SDL_Surface* text = credits->textImage.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->w, 270);
  EXPECT_EQ(text->h, lines * 14 + 5);
  // The first and the last line are drawn into the picture.
  EXPECT_GT(litPixels(text, 0, 0, 270, 14), 0);
  EXPECT_GT(litPixels(text, 0, (lines - 1) * 14, 270, 14), 0);
  FreeFont(puzzleFontWhite);
  puzzleFontWhite = nullptr;

  mgr->drawing = false;
  mgr->addScreen(credits);
  // The transition comes once the last line has left the top: the text's top then
  // stands its whole height above the screen, after rising a pixel every two frames
  // from 250.
  const int endFrame = 2 * (250 + text->h);
  for (int frame = 1; frame < endFrame; frame++) {
    mgr->process();
    ASSERT_EQ(mgr->getTopScreen(), credits) << "frame " << frame;
  }
  mgr->process();
  EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->entryDelay, 14);
}

// Nothing of what stood on the screen before stays beside the text's band.
TEST_F(CreditsScreenTest, TheTextRisesOverBlack) {
  SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 255, 255, 255));
  mgr->addScreen(new CreditsScreen());
  runFrames(2);
  EXPECT_EQ(litPixels(video, 0, 0, 320, 240), 0);
}

TEST_F(CreditsScreenTest, AKeyHeldWhenTheScreenFirstRunsEndsItAtOnce) {
  mgr->addScreen(new CreditsScreen());
  pushKey(SDLK_RETURN);
  mgr->process();
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);
  runFrames(40);  // the key, still held, starts nothing more
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen()), nullptr);
}

}  // namespace
