// The joystick map reader on arbitrary files: it takes the file's whole values in order
// and keeps the rest unassigned, the map written back reads again the same, and
// joystick events under the map keep the key table inside its slots.
#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>

#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "ScratchFolder.h"

namespace {

constexpr size_t kMapValues = 14;

// The map in file order: the two players' stick joysticks, then their buttons.
int mapValue(size_t i) { return i < 2 ? WINJOYPlayerJoyID[i] : WINJOYButtonMap[(i - 2) / 6][(i - 2) % 6]; }

int32_t littleEndian(const uint8_t* b) {
  return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

// Joystick events made from four input bytes each.
void playEvents(const uint8_t* data, size_t size) {
  initKeys();
  WINJOY_InitAxisState();
  for (size_t at = 0; at + 4 <= size && at < 4 * 256; at += 4) {
    const uint8_t* b = data + at;
    SDL_Event event{};
    switch (b[0] % 4) {
      case 0:
      case 1:
        event.type = b[0] % 4 == 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.which = b[1];
        event.jbutton.button = b[2];
        if (b[3] & 1) {
          SDL_Event legacy = event;
          WINJOY_LegacyHandlerJoyToPCKey(&legacy);
        }
        break;
      case 2:
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.which = b[1] % 4;
        event.jaxis.axis = b[1] / 4 % 3;
        event.jaxis.value = (Sint16)(b[2] | b[3] << 8);
        break;
      default:
        ProcessKeys();
        continue;
    }
    HandleKey(&event);
    if (lenKeyArray < 0 || lenKeyArray > KEY_TABLE_SLOTS) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InScratchFolder inside;
  writeWholeFile("QLN_Joystick.config", data, size);
  WINJOY_Init();
  const bool whole = WINJOY_ReadJoyButtons();
  if (whole != (size >= 4 * kMapValues)) __builtin_trap();
  int read[kMapValues];
  for (size_t i = 0; i < kMapValues; i++) {
    read[i] = mapValue(i);
    if (read[i] != (i < size / 4 ? littleEndian(data + 4 * i) : -1)) __builtin_trap();
  }

  WINJOY_SaveJoyButtons();
  WINJOY_Init();
  if (!WINJOY_ReadJoyButtons()) __builtin_trap();
  for (size_t i = 0; i < kMapValues; i++) {
    if (mapValue(i) != read[i]) __builtin_trap();
  }
  playEvents(data, size);
  return 0;
}
