// The front-end screens that the battle screens leave through, as they stand until
// their own issues: each keeps how it was built and leaves the way the real one does.
#include <gtest/gtest.h>

#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "support/ManagerFixture.h"

namespace {

class FrontEndStandIns : public qln_test::ManagerTest {};

TEST_F(FrontEndStandIns, EachLeavesByItsKeyForTheScreenTheRealOneLeadsTo) {
  // The menu's cancel: the title, built as every creator builds it.
  mgr->addScreen(new MainMenuScreen2());
  pushKey(SDLK_a);
  runFrames(1);
  auto* title = dynamic_cast<TitleScreen*>(mgr->getTopScreen());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(title->fadeFrames, 20);

  // The character selection's cancel: a menu with its entry delay left at -1.
  mgr->removeTopScreen();
  auto* select = new PlayerSelectScreen(14, true, true, false);
  EXPECT_EQ(select->mode, 14);
  EXPECT_TRUE(select->twoPlayers && select->stanceSelect && !select->vsCPU);
  mgr->addScreen(select);
  pushKey(SDLK_a);
  pushKey(SDLK_a);
  runFrames(1);
  auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(mgr->stack->size(), 1) << "two cancels in one frame leave once";
  EXPECT_EQ(menu->entryDelay, -1);
}

}  // namespace
