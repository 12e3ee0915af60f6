/*
 * Prints a save entry into a recording debug log and searches the text for headings and values,
 * then checks that printing without a log is harmless.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/SaveFileReport.h"
#include "support/RecordingLog.h"

namespace {

TEST(SaveFileReport, GoesThroughTheDebugLogWithEveryPlayTimeAndSkillLevel) {
  newPlayer(0, nullptr);
  // Counted in thirtieths of a second: 3725 s is 3600 + 120 + 5.
  playerInfo->GameHours = 30 * 3725;  // 1 h 2 min 5 s
  // Three levels per skill: index 7 is skill 2, level 1, printed under "Expert - Hard".
  playerInfo->TotalCombo[2 * 3 + 1] = 77;
  qln_test::RecordingLog* log = qln_test::recordDebugLog();
  printSaveFile(0);

  const std::string& report = log->text;
  EXPECT_EQ(report.rfind("Save File - entry 0\n====================\n\n", 0), 0u);
  EXPECT_NE(report.find("Game time\t1 h 2 min 5 s\n"), std::string::npos);
  EXPECT_NE(report.find("Beginner - Normal\n-----------------\n\n"), std::string::npos);
  EXPECT_NE(report.find("Expert - Hard\n-----------------\n\nCombos\t77\n"), std::string::npos);
}

TEST(SaveFileReport, WithoutADebugLogNothingHappens) {
  ASSERT_EQ(DEBUGS, nullptr);
  printSaveFile(0);
}

}  // namespace
