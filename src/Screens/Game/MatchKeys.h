// A player's board keys as the match screens read them from the key table each frame:
// the two turns, the four cursor moves, the drop and the chain cancel, with their repeat
// while held. Of two opposite keys held together only one acts: right before left for
// the turns, up before down and left before right for the moves.
#pragma once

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

// A turn acts when pressed and again every 10 states while held (10, 20, 30 ...).
bool flipKeyActs(int state);
// A move acts when pressed and again every 4 states from state 8 (8, 12, 16 ...).
bool moveKeyActs(int state);

// This frame's actions of the keys on the player's board.
void readBoardKeys(GameScreen* arena, int player, const BoardKeys& keys);
