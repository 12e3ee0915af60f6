#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/SaveFileReport.h"
#include "Screens/ScreenDebug.h"

namespace {

TEST(SaveFileReport, GoesThroughTheOverlaysLogWithEveryPlayTimeAndSkillLevel) {
  newPlayer(0, nullptr);
  playerInfo->GameHours = 30 * 3725;  // 1 h 2 min 5 s
  playerInfo->TotalCombo[2 * 3 + 1] = 77;
  ScreenDebug* saved = DEBUGS;
  DEBUGS = new ScreenDebug(10, 100, true);
  printSaveFile(0);
  delete DEBUGS;
  DEBUGS = saved;

  std::ifstream in("debug_log.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string report = text.str();
  EXPECT_EQ(report.rfind("Save File - entry 0\n====================\n\n", 0), 0u);
  EXPECT_NE(report.find("Game time\t1 h 2 min 5 s\n"), std::string::npos);
  EXPECT_NE(report.find("Beginner - Normal\n-----------------\n\n"), std::string::npos);
  EXPECT_NE(report.find("Expert - Hard\n-----------------\n\nCombos\t77\n"), std::string::npos);
}

TEST(SaveFileReport, WithoutTheOverlayNothingHappens) {
  ScreenDebug* saved = DEBUGS;
  DEBUGS = nullptr;
  printSaveFile(0);
  DEBUGS = saved;
}

}  // namespace
