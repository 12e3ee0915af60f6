/*
 * Runs a name entry in which two input paths share one cursor: key-down events type characters,
 * while the per-frame handler moves the cursor, deletes and works the buttons. Both wait for the
 * fade-in to finish and stop once leaving has begun. A selected button always means row 4 and
 * column 13 plus its index. Closing takes two stages: OK or Back starts a transition that receives
 * the address of covered, and postProcess acts once that flag is set.
 */
#include "Screens/FileSelection/FileSelectionScreen.h"

#include <cstdio>
#include <cstring>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"

const char FileSelectionScreen::kGrid[kRows][kColumns + 1] = {
    "ABCDEFGHIJKLMNOP",
    "QRSTUVWXYZabcdef",
    "ghijklmnopqrstuv",
    "wxyz0123456789- ",
};

namespace {

// draw multiplies the step by 25 for the window's alpha, so 10 is the largest count that stays
// within 255.
constexpr int kFadeSteps = 10;
constexpr int kHeldPressed = 1000;
constexpr int kTappedPressed = 2;
constexpr int kButtonY = 159;
constexpr int kButtonW = 19;
constexpr int kButtonH = 11;
const int kButtonX[3] = {237, 258, 279};

}  // namespace

FileSelectionScreen::FileSelectionScreen()
    : active(0),
      fadeStep(1),
      rename(false),
      window(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_window_png + PuzzleLANG)),
      shadow(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_placement_shadow_png)),
      background(LoadImageLib(&QuillonEPLib, PLIB_backgrounds_pieces_background2_png)),
      cursor(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_letter_cursor_png)),
      buttonBack(LoadImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_button_back_png)),
      buttonDel(LoadImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_button_del_png)),
      buttonOk(LoadImageLib(&QuillonEPLib, PLIB_sprites_enteryourname_button_ok_png)),
      column(0),
      row(0),
      name{},
      length(0),
      pressed(0),
      button(BUTTON_NONE),
      font(CreatePuzzleBlackFont()),
      covered(false) {
  // The qualifier is needed because this class's own name member, the text being typed, hides the
  // one in Screen.
  std::snprintf(Screen::name, sizeof Screen::name, "%s", "Screens/FileSelection/FileSelectionScreen");
  pollHandler = true;
  // Renaming starts from the current name; typing and Del go on from its end.
  std::snprintf(name, sizeof name, "%.*s", kMaxLength, playerInfo->PlayerName);
  length = static_cast<int>(std::strlen(name));
}

// The object frees itself here, so it must be created with new and not be touched afterwards.
void FileSelectionScreen::removed() { delete this; }

void FileSelectionScreen::process() {}

// Typing acts on the key-down itself, so it does not repeat while the key is held.
void FileSelectionScreen::handler(SDL_Event* event) {
  if (active == 0 || leaving) return;
  if (menuEventKey(event) < 0) return;
  const int sym = event->key.keysym.sym;
  if (sym == SDLK_RETURN || sym == SDLK_s) writeLetter();
}

void FileSelectionScreen::writeLetter() {
  // The button row lies outside kGrid, so Enter on a button must type nothing here; a full name of
  // 16 also ignores the key.
  if (row >= kRows || length >= kMaxLength) return;
  name[length++] = kGrid[row][column];
  name[length] = '\0';
}

void FileSelectionScreen::deleteLetter() {
  if (length == 0) return;
  name[--length] = '\0';
}

void FileSelectionScreen::handler() {
  if (active == 0 || leaving) return;
  moveCursor();
  if (button == BUTTON_NONE) {
    const int slot = findKeyOr(SDLK_a, SDLK_BACKSPACE);
    if (slot >= 0 && menuKeyActs(KeyArray[slot].state)) deleteLetter();
  }
  pressButton();
}

void FileSelectionScreen::moveCursor() {
  // Arrows are ignored while the pressed look lasts, so the selection cannot slip off the button
  // shown as pressed.
  if (button != BUTTON_NONE && pressed > 0) return;
  for (int sym : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) {
    const int slot = findKey(sym);
    if (slot < 0 || KeyArray[slot].state == -1) continue;
    // A held arrow that does not act in this frame blocks the arrows after it.
    if (menuKeyActs(KeyArray[slot].state)) move(sym);
    return;
  }
}

void FileSelectionScreen::move(int sym) {
  switch (sym) {
    case SDLK_UP:
      if (row > 0) {
        row--;
        button = BUTTON_NONE;
      } else if (column >= kFirstButtonColumn) {
        // From the top row, columns 13 to 15 wrap onto the button in the same column, so column 14
        // selects Del.
        row = kButtonRow;
        button = column - kFirstButtonColumn;
      } else {
        row = kRows - 1;
      }
      break;
    case SDLK_DOWN:
      if (row == kButtonRow) {
        row = 0;
        button = BUTTON_NONE;
      } else if (row == kRows - 1) {
        row = kButtonRow;
        // No button lies under columns 0 to 12, so from there the cursor jumps to Back.
        if (column < kFirstButtonColumn) column = kFirstButtonColumn;
        button = column - kFirstButtonColumn;
      } else {
        row++;
      }
      break;
    case SDLK_LEFT:
    case SDLK_RIGHT: {
      const int step = sym == SDLK_RIGHT ? 1 : -1;
      if (row == kButtonRow) {
        // Adding 3 keeps the remainder from going negative: left from Back gives (0 + 3 - 1) % 3 =
        // 2, which is OK.
        button = (button + 3 + step) % 3;
        column = kFirstButtonColumn + button;
      } else {
        column = (column + kColumns + step) % kColumns;
      }
      break;
    }
    default:
      break;
  }
}

void FileSelectionScreen::pressButton() {
  const int slot = findKeyOr(SDLK_s, SDLK_RETURN);
  if (slot < 0) return;
  const int state = KeyArray[slot].state;
  if (state == -1) {
    pressed = 0;
    return;
  }
  // On a character the key-down has already typed it.
  if (button == BUTTON_NONE) return;
  if (state == 2) {
    pressed = kTappedPressed;
  } else if (menuKeyActs(state)) {
    pressed = kHeldPressed;
  } else {
    return;
  }
  switch (button) {
    case BUTTON_DEL:
      deleteLetter();
      break;
    case BUTTON_OK:
      // The length is tested first so that an empty name does not start leaving, and the record is
      // written before the transition begins.
      if (length > 0 && beginLeaving()) {
        std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s", name);
        addScreen(new SliceFade2(&covered, true, 15));
      }
      break;
    case BUTTON_BACK:
      // Renaming can be left with the name unchanged; the first name must be given.
      if (rename && beginLeaving()) addScreen(new SliceFade2(&covered, false, 15));
      break;
    default:
      break;
  }
}

void FileSelectionScreen::draw(SDL_Surface* target) {
  DrawImage(target, background.get(), 0, 0);
  // The fade-in raises the window from 25 to 250 and the shadow from 9 to 90; once active they
  // step to 255 and 96.
  SetAlpha(window.get(), active != 0 ? 255 : 25 * fadeStep);
  SetAlpha(shadow.get(), active != 0 ? 96 : 9 * fadeStep);
  DrawImage(target, window.get(), 0, 0);
  DrawImage(target, shadow.get(), 0, 0);
  if (active == 0) return;
  DrawStringCentered(name, font.get(), 160, 62, target, nullptr);
  if (button == BUTTON_NONE) {
    DrawImage(target, cursor.get(), 16 * column + 30, 18 * row + 82);
    return;
  }
  // Must follow the order of the BUTTON_ values, which index both this array and kButtonX.
  SDL_Surface* strips[3] = {buttonBack.get(), buttonDel.get(), buttonOk.get()};
  const int look = pressed > 0 ? 2 : 1;
  DrawImagePart(target, strips[button], look * kButtonW, 0, kButtonW, kButtonH, kButtonX[button], kButtonY);
}

void FileSelectionScreen::afterDraw() { stepLook(); }

void FileSelectionScreen::stepLook() {
  if (active == 0) {
    // Step 10 is drawn once before input opens, so the fade takes ten draws.
    if (fadeStep >= kFadeSteps)
      active = 1;
    else
      fadeStep++;
    return;
  }
  if (button != BUTTON_NONE && pressed > 0) pressed--;
}

void FileSelectionScreen::postProcess() {
  if (!covered) return;
  covered = false;
  if (!rename) {
    manager->addScreenBelow(destination::mainMenu(14));
  }
  removeScreen();
}
