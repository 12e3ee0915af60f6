// The keys of a side in a match and the way the mode screens read them from the key
// table each frame: which key wins when two of a pair are down, and when a held key
// acts again.
#pragma once

#include "Engine/Cursor.h"

// One side's keys. A direction may have a second key that counts only while the first
// is not in the table (-1 none).
struct SideKeys {
  int turnRight, turnLeft;
  int up, upAlt, down, downAlt;
  int left, leftAlt, right, rightAlt;
  int drop, chainCancel;
  int pause;
};

// Player 1 on the left of the keyboard, player 2 on the keypad.
extern const SideKeys PLAYER1_KEYS;
extern const SideKeys PLAYER2_KEYS;

// At most one turn, one vertical and one sideways move, a drop and a chain cancel.
const int SIDE_ACTIONS_MAX = 5;

// The actions a side's keys give in this frame, in the order they reach the board:
// the turn (right before left), the vertical move (up before down), the sideways move
// (left before right), the drop, the chain cancel. Of each pair the second is looked at
// only while the first is not in the table or was released this frame. Turns act on the
// press and again every 10 frames held; moves on the press and every 4 frames from the
// 6th held state on; drop and chain cancel only on the press. Returns the count.
int readSideActions(const SideKeys& keys, KeyType out[SIDE_ACTIONS_MAX]);
