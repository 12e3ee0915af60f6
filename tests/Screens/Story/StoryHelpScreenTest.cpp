// The stage help window frame by frame: it opens over 8 frames and only then reads keys,
// switches pages with "w" and "q" when the special page may be shown, closes on any
// other key and lets the paused match play on; its text is the stage's help with the
// current progress line, cut to its page.
#include "Screens/Story/StoryHelpScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

class StoryHelpWindow : public qln_test::ManagerTest {
 protected:
  // The window of stage `id` over its paused arena, as the one-board screen opens it.
  StoryHelpScreen* open(int id) {
    STAGE_iCurrent = getStoryStage(id);
    arena = new GameScreen();
    mgr->addScreen(arena);
    arena->paused = 1;
    help = new StoryHelpScreen(arena, nullptr, 139, 161);
    mgr->addScreen(help);
    return help;
  }

  // The counter after each frame, with `key` pressed in every one of them.
  std::vector<int> countersWhilePressing(SDLKey key, int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; i++) {
      pushKey(key);
      runFrames(1);
      out.push_back(help->counter);
    }
    return out;
  }

  GameScreen* arena = nullptr;
  StoryHelpScreen* help = nullptr;
};

TEST_F(StoryHelpWindow, OpensIgnoringKeysThenClosesOnAnyOtherKeyAndUnpausesTheArena) {
  open(101);
  EXPECT_EQ(countersWhilePressing(SDLK_s, 8), (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16}))
      << "keys during the opening are ignored";
  EXPECT_TRUE(help->open);
  for (SDLKey pageKey : {SDLK_q, SDLK_w}) {
    pushKey(pageKey);
    runFrames(1);
    EXPECT_TRUE(help->open) << "the page keys never close it";
    EXPECT_EQ(help->page, 0) << "no special page to go to";
    EXPECT_FALSE(help->toSpecial || help->toMain);
  }
  pushKey(SDLK_s);
  runFrames(7);
  EXPECT_EQ(mgr->getTopScreen(), help);
  EXPECT_EQ(help->counter, 2);
  EXPECT_EQ(arena->paused, 1);
  runFrames(1);
  EXPECT_EQ(mgr->getTopScreen(), arena);
  EXPECT_EQ(arena->paused, 0);
}

TEST_F(StoryHelpWindow, TheSpecialPageNeedsItsObjectiveMetOrItem26) {
  const struct {
    int id, status;
    bool item26, page;
  } cases[] = {
      {102, 0, false, false}, {102, 1, false, false}, {102, 2, false, true},
      {102, 0, true, true},   {101, 3, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " status " << c.status << " item " << c.item26);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    setStageStatus(c.id, (unsigned char)c.status);
    SHOP_SetItemStatus(26, c.item26 ? 1 : 0);
    open(c.id);
    EXPECT_EQ(help->hasSpecialPage, c.page);
    EXPECT_EQ(std::string(help->specialText), c.page ? storyStages[getStoryStage(c.id)].specialHelp[0] : "");
  }
}

TEST_F(StoryHelpWindow, PageSwitchesFadeTheTextOutAndInAndIgnoreKeys) {
  SHOP_SetItemStatus(26, 1);
  open(102);
  runFrames(8);
  pushKey(SDLK_q);
  runFrames(1);
  EXPECT_FALSE(help->toMain) << "already on the main page";
  // "w" starts the switch; every key during it is ignored, the closing ones too.
  pushKey(SDLK_w);
  runFrames(1);
  EXPECT_EQ(help->counter, 15);
  EXPECT_EQ(countersWhilePressing(SDLK_s, 7), (std::vector<int>{14, 13, 12, 11, 12, 14, 16}));
  EXPECT_EQ(help->page, 1);
  EXPECT_TRUE(help->open);
  pushKey(SDLK_w);
  runFrames(1);
  EXPECT_FALSE(help->toSpecial) << "already on the special page";
  pushKey(SDLK_q);
  runFrames(6);
  EXPECT_EQ(help->page, 0);
  EXPECT_EQ(help->counter, 12);
}

TEST_F(StoryHelpWindow, TheMainPageIsTheHelpWithTheProgressLineInEitherLanguage) {
  open(105);
  EXPECT_EQ(std::string(help->mainText), std::string(storyStages[getStoryStage(105)].help[0]) +
                                             "\nScore 500 more points!");
  mgr->removeTopScreen();
  PuzzleLANG = 1;
  arena->shownScore[0] = 420;
  help = new StoryHelpScreen(arena, nullptr, 139, 161);
  const std::string text = help->mainText;
  const std::string japaneseHelp = storyStages[getStoryStage(105)].help[1];
  ASSERT_EQ(text.substr(0, japaneseHelp.size()), japaneseHelp);
  EXPECT_EQ(text.substr(japaneseHelp.size()), "\n\n\nあと８０点とろう！") << "one marker, at the start";
  delete help;
  // A stage without a progress line still has the line break after its help.
  PuzzleLANG = 0;
  STAGE_iCurrent = getStoryStage(102);
  help = new StoryHelpScreen(arena, nullptr, 139, 161);
  EXPECT_EQ(std::string(help->mainText), std::string(storyStages[getStoryStage(102)].help[0]) + "\n");
  delete help;
  help = nullptr;
}

TEST(StoryHelpPage, ALongTextIsCutToThePageAndAJapaneseOneBetweenItsUnits) {
  char page[StoryHelpScreen::PAGE_BYTES];
  const std::string english(600, 'a');
  copyPageText(page, sizeof page, english.c_str());
  EXPECT_EQ(std::strlen(page), 511u);
  std::string japanese = "\x01";
  for (int i = 0; i < 200; i++) japanese += "あ";
  for (int extra = 0; extra < 3; extra++) {
    copyPageText(page, (int)sizeof page - extra, japanese.c_str());
    EXPECT_EQ((std::strlen(page) - 1) % 3, 0u) << extra;
    EXPECT_LE(std::strlen(page), 511u - extra);
  }
}

}  // namespace
