// The front-end screens that the battle screens leave through, as they stand until
// their own issues: each keeps how it was built and leaves the way the real one does.
#include <gtest/gtest.h>

#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "support/ManagerFixture.h"

namespace {

class FrontEndStandIns : public qln_test::ManagerTest {};

TEST_F(FrontEndStandIns, EachLeavesByItsKeyForTheScreenTheRealOneLeadsTo) {
  auto* title = new TitleScreen(20, 180);
  EXPECT_EQ(title->fadeFrames, 20);
  EXPECT_EQ(title->unused, 180);
  mgr->addScreen(title);
  runFrames(2);
  EXPECT_EQ(mgr->getTopScreen(), title);

  // The title's start key: the main menu, 10 frames of background first.
  pushKey(SDLK_RETURN);
  runFrames(1);
  auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(menu->entryDelay, 10);

  // The menu's cancel, once it has slid in: the title again, built as every creator
  // builds it, once its transition has covered the picture.
  const int titles = TitleScreen::built;
  runFrames(39);
  pushKey(SDLK_a);
  runFrames(60);
  ASSERT_EQ(mgr->stack->size(), 1);
  auto* again = dynamic_cast<TitleScreen*>(mgr->getTopScreen());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TitleScreen::built, titles + 1);
  EXPECT_EQ(again->fadeFrames, 20);
}

}  // namespace
