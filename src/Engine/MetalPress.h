// The metal press under a board's blocks: its hit points (10000 per row) set the row it
// stands at; losing a row boundary makes it rise and push the stack up, gaining one makes
// it recede and let a new row in at the top. A board whose press pushed every row out
// has lost.
#pragma once

#include "Engine/PuzzleBoard.h"

const int PRESS_HP_PER_ROW = 10000;

// The row level of a hit-point value, 0 to 9.
inline int pressRowLevel(int hp) { return hp / PRESS_HP_PER_ROW; }

// One frame of the press. autoPress: the press advances by itself (Endless);
// spawnKind as for fallingPiece. 1 when the press started to move this frame.
int metallicPress(PuzzleBoard* b, bool autoPress, int spawnKind);

// The row shifts of a rising and a receding press.
void moveRows(PuzzleBoard* b);
void moveRowsDown(PuzzleBoard* b, int spawnKind);

void youLose(PuzzleBoard* b);

// pressHP += points, capped at the maximum (losses are not bounded here).
void pressAddHP(PuzzleBoard* b, int points);

// One-board games: the board's attack points heal its own press.
void metallicRecover(PuzzleBoard* b);
// A direct attack: the stance splits own's attack into a hit on the opponent's press and
// healing of its own; what the healing cannot hold adds to the hit.
void metallicAttack(PuzzleBoard* own, PuzzleBoard* opponent);

// The screen shake of a press that moves three rows or more: trembleOffset starts it,
// drawOffset takes one step per drawn frame (offsets -2, 1, -1, then 0).
void trembleOffset();
void drawOffset();
