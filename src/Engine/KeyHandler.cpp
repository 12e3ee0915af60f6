/*
 * Turns joystick input into the PC keys the game already understands. A button is looked up by its
 * code in the assignment map and yields the fixed key of the same player and slot; stick movement
 * becomes key presses and releases through the recorded axis state. WINJOY_Init sets the defaults
 * and must run before WINJOY_ReadJoyButtons, whose loaded values it would otherwise wipe out.
 * Joystick numbers and button codes are what the map file keeps.
 */
#include "Engine/KeyHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Engine/KeyTable.h"
#include "FileReplace.h"
#include "ReadableFile.h"

// The joystick number of each player, -1 for none.
int WINJOYPlayerJoyID[2];
// Codes of joystick * 100 + button, so button 3 of joystick 1 is 103; -1 marks a slot without a
// button.
int WINJOYButtonMap[2][6];
int WINJOYButtonMapPCKey[2][6];
int WINJOYButtonMapPCDir[2][4];
int WINJOYAxisState[2][4];
int USBJButtonMap[2][32];

namespace {

const char* const JOYSTICK_MAP_FILE = "QLN_Joystick.config";
constexpr int MAP_VALUES = 2 + 2 * 6;
constexpr int MAP_BYTES = MAP_VALUES * 4;
// Of the axis range of +-32767; a direction is pressed strictly beyond it.
constexpr int DEAD_ZONE = 9600;

const int FIXED_BUTTON_KEYS[2][6] = {
    {SDLK_a, SDLK_s, SDLK_q, SDLK_w, SDLK_LSHIFT, SDLK_RETURN},
    {SDLK_DELETE, SDLK_END, SDLK_INSERT, SDLK_HOME, SDLK_RSHIFT, SDLK_RCTRL},
};
// Up, down, left, right: setDirection indexes this order with the WINJOY_ direction constants, so
// the two must agree.
const int FIXED_DIRECTION_KEYS[2][4] = {
    {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT},
    {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6},
};

// The map in file order.
int* mapValue(int i) {
  // Values 0 and 1 are the joystick numbers, 2 to 13 the buttons; i = 9 becomes 7 and so player
  // 2's second button. Changing this order changes the file format.
  if (i < 2) return &WINJOYPlayerJoyID[i];
  i -= 2;
  return &WINJOYButtonMap[i / 6][i % 6];
}

// The player button that is assigned the code, player 1's buttons first.
bool findAssignedButton(int code, int* player, int* button) {
  // If a code is assigned twice, the first slot found wins. On failure the outputs stay unset, so
  // callers must test the result.
  for (int p = 0; p < 2; p++) {
    for (int b = 0; b < 6; b++) {
      if (WINJOYButtonMap[p][b] == code) {
        *player = p;
        *button = b;
        return true;
      }
    }
  }
  return false;
}

void setDirection(int player, int direction, bool held) {
  int& state = WINJOYAxisState[player][direction];
  // Stick events arrive for every small movement; acting on changes alone gives one press and one
  // release per push.
  if (held == (state != 0)) return;
  state = held ? 1 : 0;
  if (held) {
    pressKey(WINJOYButtonMapPCDir[player][direction]);
  } else {
    releaseHeldKey(WINJOYButtonMapPCDir[player][direction]);
  }
}

}  // namespace

void WINJOY_Init() {
  WINJOY_InitAxisState();
  for (int p = 0; p < 2; p++) {
    WINJOYPlayerJoyID[p] = -1;
    for (int b = 0; b < 6; b++) {
      WINJOYButtonMap[p][b] = -1;
      WINJOYButtonMapPCKey[p][b] = FIXED_BUTTON_KEYS[p][b];
    }
    for (int d = 0; d < 4; d++) WINJOYButtonMapPCDir[p][d] = FIXED_DIRECTION_KEYS[p][d];
  }
}

// False means the map is not complete, yet values already read stay in force: a 30-byte file sets
// both joystick numbers and player 1's first five buttons. A missing file is passed over without a
// message.
bool WINJOY_ReadJoyButtons() {
  const OpenedFile opened = openRegularFile(JOYSTICK_MAP_FILE, kAnySize);
  if (opened.refusal == ReadRefusal::NotRegular) {
    std::fprintf(stderr, "WINJOY_ReadJoyButtons: %s %s\n", JOYSTICK_MAP_FILE, refusalReason(opened, kAnySize).c_str());
  }
  FILE* fp = opened.fp;
  if (fp == nullptr) return false;
  unsigned char bytes[MAP_BYTES] = {};
  size_t got = std::fread(bytes, 1, sizeof bytes, fp);
  std::fclose(fp);
  // Only whole values are taken; the rest of the map keeps what it held.
  int values = (int)(got / 4);
  for (int i = 0; i < values; i++) {
    const unsigned char* b = bytes + 4 * i;
    // Widened before shifting, since a high byte shifted by 24 can overflow an int. Four bytes of
    // 255 come back as -1.
    uint32_t v = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    *mapValue(i) = (int32_t)v;
  }
  if (values < MAP_VALUES) {
    std::fprintf(stderr, "WINJOY_ReadJoyButtons: %s holds %d of %d bytes\n", JOYSTICK_MAP_FILE,
                 (int)got, MAP_BYTES);
    return false;
  }
  return true;
}

void WINJOY_SaveJoyButtons() {
  unsigned char bytes[MAP_BYTES];
  for (int i = 0; i < MAP_VALUES; i++) {
    uint32_t v = (uint32_t)*mapValue(i);
    // Low byte first whatever the machine's own order, matching the reader: 103 is stored as 103,
    // 0, 0, 0.
    for (int k = 0; k < 4; k++) bytes[4 * i + k] = (unsigned char)(v >> (8 * k));
  }
  writeFileReplacing(JOYSTICK_MAP_FILE, bytes, sizeof bytes);
}

// An unassigned button gives 0 here, but -1 in the handler below.
int WINJOY_JoyToPCKey(int button, int joystick) {
  int player, index;
  if (!findAssignedButton(joystick * 100 + button, &player, &index)) return 0;
  return WINJOYButtonMapPCKey[player][index];
}

int WINJOY_LegacyHandlerJoyToPCKey(SDL_Event* event) {
  int player, index;
  // An event without an assigned button is left unchanged.
  if (!findAssignedButton(event->jbutton.which * 100 + event->jbutton.button, &player, &index)) {
    return -1;
  }
  int key = WINJOYButtonMapPCKey[player][index];
  // The menus then read the event as a key press of that key.
  event->key.keysym.sym = (SDLKey)key;
  return key;
}

int menuEventKey(SDL_Event* event) {
  if (event->type == SDL_KEYDOWN) return event->key.keysym.sym;
  if (event->type == SDL_JOYBUTTONDOWN) return WINJOY_LegacyHandlerJoyToPCKey(event);
  return -1;
}

// Clears the record without releasing any key, so a stick still held counts as a new press at its
// next event.
void WINJOY_InitAxisState() {
  for (auto& player : WINJOYAxisState) {
    for (int& held : player) held = 0;
  }
}

void WINJOY_SetAxisState(SDL_Event* event) {
  int joystick = event->jaxis.which;
  int player;
  // A joystick set for both players steers player 1.
  if (WINJOYPlayerJoyID[0] == joystick) {
    player = 0;
  } else if (WINJOYPlayerJoyID[1] == joystick) {
    player = 1;
  } else {
    return;
  }
  int value = event->jaxis.value;
  int positive, negative;
  if (event->jaxis.axis == 0) {
    positive = WINJOY_RIGHT;
    negative = WINJOY_LEFT;
  } else if (event->jaxis.axis == 1) {
    positive = WINJOY_DOWN;
    negative = WINJOY_UP;
  } else {
    return;
  }
  // Both directions are updated on every event, so a swing straight from right to -20000 releases
  // right and presses left. At exactly 9600 neither is held.
  setDirection(player, positive, value > DEAD_ZONE);
  setDirection(player, negative, value < -DEAD_ZONE);
}

// Zero is a real joystick number and button code, not "none"; WINJOY_Init has to run again before
// joystick events are handled.
void resetJoystickMaps() {
  std::memset(WINJOYPlayerJoyID, 0, sizeof WINJOYPlayerJoyID);
  std::memset(WINJOYButtonMap, 0, sizeof WINJOYButtonMap);
  std::memset(WINJOYButtonMapPCKey, 0, sizeof WINJOYButtonMapPCKey);
  std::memset(WINJOYButtonMapPCDir, 0, sizeof WINJOYButtonMapPCDir);
  std::memset(WINJOYAxisState, 0, sizeof WINJOYAxisState);
  std::memset(USBJButtonMap, 0, sizeof USBJButtonMap);
}
