// What the arena's source files share: the figure's slots and the custom sprite's poses
// as the arena uses them, the check of a player number and the debug log's lines.
#pragma once

#include "Screens/ScreenDebug.h"

namespace arena {

enum {
  SLOT_STANDING = 0,
  SLOT_SHORT_REACTION = 1,
  SLOT_BIG_REACTION = 2,  // also the victory
  SLOT_DANGER = 3,
  SLOT_INTO_DANGER = 4,
  SLOT_STANDING_UP = 5,
  SLOT_KNOCKED_OUT = 6,
};
// A reaction's pose has the number of its figure slot.
enum { POSE_BIG_REACTION = 2, POSE_KNOCKED_OUT = 3 };
const int POSE_DRAWS = 30;
const int VICTORY_POSE_DRAWS = 120;

inline bool validPlayer(int p) { return p == 0 || p == 1; }

inline void debugLog(const char* text) {
  if (DEBUGS != nullptr) DEBUGS->log("%s", text);
}

}  // namespace arena
