// A player's board keys as the match screens read them from the key table each frame:
// the two turns, the four cursor moves, the drop and the chain cancel, with their repeat
// while held. Of two opposite keys held together only one acts: right before left for
// the turns, up before down and left before right for the moves.
#pragma once

#include "Engine/Cursor.h"

class GameScreen;

struct BoardKeys {
  int flipRight, flipLeft;
  int up, down, left, right;
  // Read in place of the arrow only while the arrow is not in the key table; -1 none.
  int upAlt, downAlt, leftAlt, rightAlt;
  int drop, chainCancel;
};

// Player 1: S and A turn, the arrows (or U, J, H, K) move, W drops, Q cancels the chain.
extern const BoardKeys PLAYER1_BOARD_KEYS;
// Player 2 on the keypad side: End and Delete turn, keypad 8, 5, 4 and 6 move, Home
// drops, Insert cancels the chain; no letters stand in.
extern const BoardKeys PLAYER2_BOARD_KEYS;

// A turn acts when pressed and again every 10 states while held (10, 20, 30 ...).
bool flipKeyActs(int state);
// A move acts when pressed and again every 4 states from state 8 (8, 12, 16 ...).
bool moveKeyActs(int state);

// A key state of the table: the key is there and not being let go.
bool keyHeld(int state);

// At most a turn, a vertical and a sideways move, a drop and a chain cancel.
const int BOARD_ACTIONS_MAX = 5;

// The turn the keys ask for in this frame: KEYTYPE_TURN_RIGHT, KEYTYPE_TURN_LEFT or -1.
int turnKey(const BoardKeys& keys);
// This frame's actions of the keys, in the order they reach the board: the turn, the
// vertical move, the sideways move, the drop, the chain cancel. Returns their number.
int readBoardActions(const BoardKeys& keys, KeyType out[BOARD_ACTIONS_MAX]);
// This frame's cursor moves, drop and chain cancel (no turn), handed to the player's board.
void readMoveKeys(GameScreen* arena, int player, const BoardKeys& keys);
// All of this frame's actions, handed to the player's board.
void readBoardKeys(GameScreen* arena, int player, const BoardKeys& keys);
