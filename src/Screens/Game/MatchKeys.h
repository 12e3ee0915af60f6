// How the match screens read player 1's keys from the key table: a letter stands in for
// an arrow the table does not hold, a key fires when pressed and then again at a steady
// rate while it is held, and of two opposite keys the first one held wins.
#pragma once

class GameScreen;

// The key is in the table and not being released.
bool keyDown(int state);
// Pressed in this frame (state 1 or 2), or held at a state above `after` that is a
// multiple of `every`.
bool keyFires(int state, int after, int every);

// Player 1's cursor moves (arrows, or U, J, H, K), drop panel (W) and chain cancel (Q)
// on the player's board, as every match screen reads them. None costs a turn.
void playerOneMoves(GameScreen* arena, int player);
