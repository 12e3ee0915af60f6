/*
 * Turns key, joystick-button and stick events into per-frame key states. In each frame ProcessKeys
 * runs first and ages or frees what the last frame left, then HandleKey enters the new events, so
 * the screens see a state of 1, 2 or -1 in the frame of its event. Lookups scan only the first
 * lenKeyArray slots, so code that fills a slot must also call markInUse.
 */
#include "Engine/KeyTable.h"

#include "Engine/KeyHandler.h"

KeySlot KeyArray[KEY_TABLE_SLOTS];
int lenKeyArray = 0;
int keyElapsedTime = 0;

namespace {

// Keys "1" to "8" (and raw joystick buttons of the same numbers) never enter the table.
bool isIgnoredCode(int code) { return code >= SDLK_1 && code <= SDLK_8; }

void freeSlot(KeySlot& slot) {
  slot.sym = -1;
  slot.state = 0;
}

// Only raises the mark: freed slots below it stay in the scanned range until FreePos hands them
// out again.
void markInUse(int slot) {
  if (slot >= lenKeyArray) lenKeyArray = slot + 1;
}

}  // namespace

void initKeys() {
  for (KeySlot& slot : KeyArray) freeSlot(slot);
  lenKeyArray = 0;
}

void ProcessKeys() {
  keyElapsedTime++;
  for (int i = 0; i < lenKeyArray; i++) {
    KeySlot& slot = KeyArray[i];
    // A held key skips state 2, which is kept for a press and release within one frame: 1 goes to
    // 3, and the third frame held reads 5.
    if (slot.state == 1) {
      slot.state = 3;
    } else if (slot.state >= 3) {
      slot.state++;
    } else if (slot.state == 2 || slot.state == -1) {
      freeSlot(slot);
    }
  }
}

int findKey(int sym) {
  for (int i = 0; i < lenKeyArray; i++) {
    // Free slots carry -1 as well, so a plain comparison with -1 would find one of them instead of
    // a key.
    if (sym == -1 ? KeyArray[i].sym != -1 : KeyArray[i].sym == sym) return i;
  }
  return -1;
}

int keyState(int sym) {
  const int slot = findKey(sym);
  return slot >= 0 ? KeyArray[slot].state : 0;
}

int findKeyOr(int first, int second) {
  const int slot = findKey(first);
  return slot >= 0 ? slot : findKey(second);
}

int keyStateOr(int first, int second) {
  const int slot = findKeyOr(first, second);
  return slot >= 0 ? KeyArray[slot].state : 0;
}

// Goes by state, not sym, because the release of an unknown key occupies a slot whose sym is still
// -1. It scans the whole table, so the part in use can grow.
int FreePos() {
  for (int i = 0; i < KEY_TABLE_SLOTS; i++) {
    if (KeyArray[i].state == 0) return i;
  }
  return KEY_TABLE_SLOTS - 1;
}

namespace {

// Acts on the press and, from the first repeat on, on every state that is a multiple of `every`.
bool repeats(int state, int every) { return state == 1 || state == 2 || (state > 10 && state % every == 0); }

}  // namespace

bool menuKeyActs(int state) { return repeats(state, 5); }
bool optionsKeyActs(int state) { return repeats(state, 8); }

void pressKey(int sym) {
  int slot = findKey(sym);
  // On a full table this is the last slot, and its key is replaced by the new one.
  if (slot < 0) slot = FreePos();
  KeyArray[slot].sym = sym;
  KeyArray[slot].state = 1;
  markInUse(slot);
}

void releaseKey(int sym) {
  int slot = findKey(sym);
  if (slot >= 0) {
    KeyArray[slot].state = KeyArray[slot].state == 1 ? 2 : -1;
    return;
  }
  slot = FreePos();
  // On a full table FreePos names a busy slot; marking it would release another key.
  if (KeyArray[slot].state != 0) return;
  KeyArray[slot].state = -1;
  markInUse(slot);
}

void releaseHeldKey(int sym) {
  int slot = findKey(sym);
  if (slot < 0) return;
  int& state = KeyArray[slot].state;
  if (state == 1) {
    state = 2;
  } else if (state > 2) {
    state = -1;
  }
}

void HandleKey(SDL_Event* event) {
  int code;
  bool down;
  switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      code = event->key.keysym.sym;
      down = event->type == SDL_KEYDOWN;
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      code = event->jbutton.button;
      down = event->type == SDL_JOYBUTTONDOWN;
      break;
    case SDL_JOYAXISMOTION:
      WINJOY_SetAxisState(event);
      return;
    default:
      return;
  }
  if (isIgnoredCode(code)) return;
  if (event->type == SDL_JOYBUTTONDOWN || event->type == SDL_JOYBUTTONUP) {
    // A button without an assignment gives 0 and is entered as key code 0.
    code = WINJOY_JoyToPCKey(event->jbutton.button, event->jbutton.which);
  }
  if (down) {
    pressKey(code);
  } else {
    releaseKey(code);
  }
}

void resetKeyTable() {
  initKeys();
  keyElapsedTime = 0;
}
