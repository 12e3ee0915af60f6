// The README's controls table against the keys the game reads (the launcher's key window
// is checked against the same tables in LauncherWindowsTest).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Developers/Apps/QLN_Config/KeyLines.h"

namespace {

using namespace qln_test;

// The README's controls table: an action, player 1's and player 2's keys, the button.
TEST(ReadmeControls, TheTableNamesTheKeysTheGameReads) {
  std::ifstream in(QLN_SOURCE_DIR "/README.md");
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| Action | Player 1 | Player 2 | Gamepad |", 0) == 0) {
      inTable = true;
    } else if (inTable && line.rfind("|", 0) == 0) {
      if (line.rfind("|---", 0) != 0) rows.push_back(split(line.substr(1, line.size() - 2), "|"));
    } else {
      inTable = false;
    }
  }
  const char* const actions[][2] = {{"Accept", "ACCEPT"}, {"Go back", "CANCEL"},
                                    {"Move", "MOVE"},     {"Drop", "DROP"},
                                    {"Chain cancel", "CHAIN CANCEL"}, {"Start", "START"},
                                    {"Select", "SELECT"}};
  ASSERT_EQ(rows.size(), std::size(actions));
  for (size_t r = 0; r < rows.size(); r++) {
    const std::vector<std::string>& row = rows[r];
    ASSERT_EQ(row.size(), 4u) << r;
    EXPECT_EQ(row[0].rfind(actions[r][0], 0), 0u) << row[0];
    Keys keys[2];
    for (int player = 0; player < 2; player++) {
      // "Arrow keys (or U, J, H, K ...)": the keys before the parenthesis.
      const std::string cell = trimmed(row[1 + player].substr(0, row[1 + player].find(" (")));
      keys[player] = keysNamed(cell);
      EXPECT_TRUE(gameDoes(player, keys[player], actions[r][1])) << "player " << player + 1 << ": " << cell;
    }
    if (std::string(actions[r][1]) == "MOVE") {
      EXPECT_NE(row[1].find("(or U, J, H, K for up, down, left, right)"), std::string::npos) << row[1];
      continue;
    }
    const int button = buttonNamed(row[3]);
    ASSERT_GE(button, 0) << row[3];
    for (int player = 0; player < 2; player++)
      EXPECT_EQ(Keys{buttonKey(player, button)}, keys[player]) << row[3] << " for player " << player + 1;
  }
}

}  // namespace
