// The one table of key states through which all input but the mouse reaches the
// screens. The manager ages it once per frame (ProcessKeys) and feeds it every event
// of the frame (HandleKey); screens look keys up with findKey and read the state.
//
// States: 0 free, 1 pressed in this frame, 2 pressed and released within this frame,
// -1 released in this frame, and k + 2 in the k-th frame that the key is held.
#pragma once

#include <SDL/SDL.h>

struct KeySlot {
  int sym;    // SDL key code; -1 while the slot is free
  int state;
};

constexpr int KEY_TABLE_SLOTS = 32;

extern KeySlot KeyArray[KEY_TABLE_SLOTS];
// Slots in use, counted from slot 0; it only grows until initKeys.
extern int lenKeyArray;
// Calls of ProcessKeys.
extern int keyElapsedTime;

void initKeys();
void ProcessKeys();
void HandleKey(SDL_Event* event);
// The slot of sym among the slots in use, or -1; findKey(-1) gives the first slot that
// holds any key.
int findKey(int sym);
// The state of key sym, or 0 when the table does not hold it.
int keyState(int sym);
// The slot of `first`, or, only when `first` is not in the table at all, of `second`
// (a menu key with its alternative: "s" or Enter, Left or Down).
int findKeyOr(int first, int second);
// The state of that slot, or 0 when neither key is in the table.
int keyStateOr(int first, int second);
// The first slot whose state is 0, or the last slot when none is free.
int FreePos();

// The menus' key rule: a key acts when it is pressed (state 1 or 2) and, while it is
// held, again at states 15, 20, 25 and every further 5.
bool menuKeyActs(int state);
// The options menus' Up and Down: pressed, and while held again at 16, 24, 32 and every
// further 8.
bool optionsKeyActs(int state);

// A key goes down: a key already in the table starts over at state 1.
void pressKey(int sym);
// A key event's release: 1 becomes 2, any other state -1. A release of a key that is
// not in the table occupies a free slot for one frame without a key code.
void releaseKey(int sym);
// A stick direction's release: only for a key in the table; 1 becomes 2, a held state
// -1, and states 2 and -1 stay.
void releaseHeldKey(int sym);

// An empty table and no time held.
void resetKeyTable();
