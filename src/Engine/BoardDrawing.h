// Drawing of one board: the press, every block in its current picture, the special-clear
// effects and the cursor. Drawing changes nothing on the board: it shows the board as it
// stands, and the caller runs advancePuzzle for the board right after it.
#pragma once

#include <SDL/SDL.h>

#include "Engine/PuzzleBoard.h"

// drawCursor: the arena shows the cursor; running: not paused; firstBoard: board 0, whose
// frame moves the block opacity.
void drawPuzzle(SDL_Surface* surface, const PuzzleBoard* b, bool drawCursor, bool running, bool firstBoard);
// The press rows below the board's last row and the press head, for a board at (x, y).
void drawMetallicPress(SDL_Surface* surface, const PuzzleBoard* b, int x, int y);

// The block of a turning cell at (x, y + dy) plus the offset of its turn step. 0 once the
// turn has shown its last step, otherwise non-zero.
int flipperL(SDL_Surface* surface, int dy, int x, int y, int kind, const PuzzleBoard* b, int row, int col);
int flipperR(SDL_Surface* surface, int dy, int x, int y, int kind, const PuzzleBoard* b, int row, int col);
