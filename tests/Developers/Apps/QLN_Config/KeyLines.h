// The keys a player is told against the keys the game reads: the match keys and the
// keys the gamepad's buttons stand for, for the launcher's key window and the README.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/KeyHandler.h"
#include "Screens/Game/MatchKeys.h"

namespace qln_test {

using Keys = std::vector<int>;

inline std::string upper(std::string text) {
  for (char& c : text) c = (char)std::toupper((unsigned char)c);
  return text;
}

inline std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(trimmed(text.substr(from, at - from)));
  parts.push_back(trimmed(text.substr(from)));
  return parts;
}

// The keys a name stands for, as the window and the README spell them; empty if unknown.
inline Keys keysNamed(const std::string& name) {
  const struct {
    const char* name;
    Keys keys;
  } names[] = {
      {"S", {SDLK_s}},
      {"A", {SDLK_a}},
      {"Q", {SDLK_q}},
      {"W", {SDLK_w}},
      {"END", {SDLK_END}},
      {"DELETE", {SDLK_DELETE}},
      {"INSERT", {SDLK_INSERT}},
      {"HOME", {SDLK_HOME}},
      {"ENTER", {SDLK_RETURN}},
      {"RIGHT CTRL", {SDLK_RCTRL}},
      {"LEFT SHIFT", {SDLK_LSHIFT}},
      {"RIGHT SHIFT", {SDLK_RSHIFT}},
      {"ARROW KEYS", {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}},
      {"NUMPAD 8/5/4/6", {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6}},
      {"KEYPAD 8, 5, 4, 6", {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6}},
  };
  for (const auto& n : names)
    if (upper(name) == n.name) return n.keys;
  return {};
}

// The gamepad buttons in the order of the game's button tables.
inline int buttonNamed(const std::string& name) {
  const char* const buttons[] = {"A", "B", "L", "R", "SELECT", "START"};
  for (int b = 0; b < 6; b++)
    if (upper(name) == buttons[b]) return b;
  return -1;
}

inline int buttonKey(int player, int button) {
  WINJOY_Init();
  return WINJOYButtonMapPCKey[player][button];
}

inline const BoardKeys& boardKeys(int player) { return player == 0 ? PLAYER1_BOARD_KEYS : PLAYER2_BOARD_KEYS; }

// Whether what a line says of these keys is what the game does with them.
inline bool gameDoes(int player, const Keys& keys, const std::string& says) {
  const BoardKeys& board = boardKeys(player);
  const std::string s = upper(says);
  if (s == "MOVE") return keys == Keys{board.up, board.down, board.left, board.right};
  if (keys.size() != 1) return false;
  const int key = keys[0];
  if (s == "ACCEPT") return key == board.flipRight;
  if (s == "CANCEL") return key == board.flipLeft;
  if (s == "FLIP BLOCKS") return key == board.flipRight || key == board.flipLeft;
  if (s == "DROP") return key == board.drop;
  if (s == "CHAIN CANCEL") return key == board.chainCancel;
  if (s == "\"L\" BUTTON") return key == buttonKey(player, 2);
  if (s == "\"R\" BUTTON") return key == buttonKey(player, 3);
  if (s == "START" || s == "PAUSE") return key == buttonKey(player, 5);
  if (s == "SELECT") return key == buttonKey(player, 4);
  return false;
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Checks every "KEY: what / what" line of a player's text; the keys it named.
inline std::vector<std::string> checkWindowLines(int player, const std::string& text) {
  std::vector<std::string> named;
  for (const std::string& line : linesOf(text)) {
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    const Keys keys = keysNamed(name);
    EXPECT_FALSE(keys.empty()) << "a key the game does not know: " << line;
    for (const std::string& says : split(line.substr(colon + 2), " / "))
      EXPECT_TRUE(gameDoes(player, keys, says)) << "player " << player + 1 << ": " << line;
    named.push_back(upper(name));
  }
  return named;
}

}  // namespace qln_test
