/*
 * Saves a named player, checks that the save sets the icon's countdown to 20, and reads the name
 * back after the player is replaced.
 */
#include "Screens/SaveFileIcon.h"

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "support/ManagerFixture.h"

#include <gtest/gtest.h>

namespace {

using SaveFileIcon = qln_test::ManagerTest;

TEST_F(SaveFileIcon, ShowsTheSavingIconForItsFixedTimeAndSaves) {
  newPlayer(0, "Icon");
  mgr->savingCount = 0;
  EXPECT_EQ(savePlayersEncrypt(5), 0);
  EXPECT_EQ(mgr->savingCount, 20);
  newPlayer(0, nullptr);
  EXPECT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_STREQ(playerInfo->PlayerName, "Icon");
}

}  // namespace
