// The numbers the menus and the character selection hand on to say which match to build,
// and the numbers of the playable characters.
#pragma once

#include <cstdint>

enum GameMode : int32_t {
  GAMEMODE_STORY = 0,        // a story stage builds the screens itself
  GAMEMODE_ENDLESS = 1,      // one board; the press advances by itself
  GAMEMODE_TIME_BATTLE = 2,  // one board against a limit of 3600 frames
  GAMEMODE_PRACTICE = 3,
  GAMEMODE_ENDLESS_TWO = 11,
  GAMEMODE_TIME_BATTLE_TWO = 12,  // the second side may be the computer
  GAMEMODE_PRACTICE_TWO = 13,
  GAMEMODE_VERSUS = 14,  // two boards exchanging damage, with stances
};

// A character's number selects its figures, face icon, name plate, result pictures and
// dialogue rows. No character has the number 3; 7 exists only in the figure and dialogue
// tables.
typedef int32_t CharacterId;
enum : CharacterId {
  CHARACTER_ILVO = 0,
  CHARACTER_KEPH = 1,
  CHARACTER_2 = 2,
  CHARACTER_VAZ = 4,  // the heroine of the story
  CHARACTER_ZAZURO = 5,
  CHARACTER_RARIVERI = 6,
  CHARACTER_ZADOVA = 7,
  CHARACTER_8 = 8,
};
