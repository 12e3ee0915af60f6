/*
 * Edits working copies of the settings: the constructor takes the clock and the colour correction
 * from CONFIG_Options, the polled handler changes the copies, and postProcess writes them back
 * once the closing transition has covered the screen. The event handler starts the transitions and
 * raises the progress message through eraseWindow, which then keeps both handlers away from the
 * menu. draw shows the message one fade step ahead of eraseAlpha, and afterDraw stores that same
 * step, so the two must use the same condition.
 */
#include "Screens/Menu/OptionsScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "PLIB.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/HandheldSettings.h"
#include "Screens/Menu/OptionsMenu.h"

const int OptionsScreen::kMapButtonCodes[kMapButtons] = {12, 13, 14, 15, 10, 11, 9, 8};
const char* const OptionsScreen::kModelLabels[2] = {"1st / TV", "2nd"};

namespace {

// Right edges, since the values are drawn right-aligned: a lone value ends at 285, and where a row
// shows two choices the first ends at 240 and the second at 285.
constexpr int kValueX = 285;
constexpr int kFirstChoiceX = 240;
// Entries read from each player's row of USBJButtonMap, so it must not exceed that row's length.
constexpr int kPadButtons = 32;

// Indexed by item, so the order has to follow the ITEM_ enumeration.
const char* const kDescriptions[OptionsScreen::ITEM_COUNT] = {
    "`09`IT IS RECOMMENDED TO SET IT AT 240MHZ", "`09`PLAY WITH USB CONTROLLERS",
    "`09`MAP THE BUTTONS ON YOUR JOYSTICK",      "`09`OPTIMIZE ACCORDING TO YOUR HARDWARE",
    "`09`CHANGE THE NAME ON YOUR FILE",          "`09`DELETE ALL PROGRESS AND RECORDS",
};

// Copied slot by slot into mapPictures. Slots 10 and 11 name the same entry, and each slot keeps
// its own result of the load.
const unsigned kMapPictureEntries[OptionsScreen::kMapPictures] = {
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_png,
    PLIB_sprites_frontend_options_player_1_title_png,
    PLIB_sprites_frontend_options_player_2_title_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_a_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_b_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_2_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_3_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_4_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_5_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_6_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_7_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_7_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_8_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_9_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_10_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_11_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_12_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_13_png,
    PLIB_sprites_frontend_handheld_button_map_picture_never_shown_14_png,
};

}  // namespace

// The message picture is loaded with opacity 0 to agree with eraseAlpha. usbJoy starts at -1,
// which the other methods read as no joystick: the row cannot be switched and the stored option is
// left alone.
OptionsScreen::OptionsScreen()
    : eraseWindow(0),
      panel(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_options_panel_png, true)),
      panelShade(OptionsMenu::loadPicture(PLIB_sprites_frontend_options_panel_shade_png, true, 96)),
      background(OptionsMenu::loadPicture(PLIB_backgrounds_pieces_background2_png, false)),
      eraseImage(OptionsMenu::loadPicture(PLIB_sprites_frontend_delete_progress_message_picture_png, false, 0)),
      backCovered(false),
      renameCovered(false),
      descriptionFont(CreateStatsBlackFontPalette()),
      item(ITEM_CLOCK),
      clock(CONFIG_Options[CONFIG_OVERCLOCK]),
      usbJoy(-1),
      colourCorrection(CONFIG_Options[CONFIG_COLORCORRECTION]),
      labelFont(CreateStatsBlackFont()),
      mapPlayer(0),
      buttonTexts{},
      eraseAlpha(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/OptionsScreen");
  pollHandler = true;
  for (int i = 0; i < kMapPictures; i++) mapPictures[i].reset(OptionsMenu::loadPicture(kMapPictureEntries[i], false));
  // Reads mapPlayer, so it has to come after the initialisers; the texts are those of pad 0.
  USBJoyString();
}

void OptionsScreen::removed() { delete this; }

void OptionsScreen::process() {}

// Inverts the pad map: the map gives a code for each pad entry, the texts want an entry for each
// code. With mapPlayer 0, entry 5 holding 14 matches kMapButtonCodes[2] and makes buttonTexts[2]
// "P1 BUTTON 5". A code found nowhere keeps "NO BUTTON".
void OptionsScreen::USBJoyString() {
  for (auto& text : buttonTexts) std::snprintf(text, sizeof text, "%s", "NO BUTTON");
  for (int entry = 0; entry < kPadButtons; entry++) {
    for (int k = 0; k < kMapButtons; k++) {
      // The scan does not stop at a match, so when two entries hold the same code the higher
      // entry's text remains.
      if (USBJButtonMap[mapPlayer][entry] != kMapButtonCodes[k]) continue;
      std::snprintf(buttonTexts[k], sizeof buttonTexts[k], "P%i BUTTON %i", mapPlayer + 1, entry);
    }
  }
}

// The result is 0 or 1 whatever the option holds, which makes it a valid index into kModelLabels.
// A stored -1 shows label 0, and the first switch turns it into 1.
int OptionsScreen::modelValue() const { return colourCorrection == 1 ? 1 : 0; }

void OptionsScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN || eraseWindow != 0) return;
  switch (event->key.keysym.sym) {
    case SDLK_a:
      // Nothing is stored yet: postProcess does that when the transition has set backCovered.
      if (beginLeaving()) addScreen(new SliceFade2(&backCovered, false, OptionsMenu::kSlideFrames));
      break;
    case SDLK_s:
      if (item == ITEM_RENAME) {
        addScreen(new SliceFade2(&renameCovered, false, OptionsMenu::kSlideFrames));
      } else if (item == ITEM_PROGRESS) {
        // Only raises the message; no progress is touched here.
        eraseWindow = 1;
      }
      break;
    default:
      break;
  }
}

void OptionsScreen::handler() {
  if (leaving) return;
  if (eraseWindow == 1) {
    // The message can be closed only when fully shown. The exact comparison relies on
    // stepMessageAlpha ending on 255 itself.
    if (eraseAlpha == 255 && OptionsMenu::messageClosed()) eraseWindow = 0;
    return;
  }
  // Takes the last row's index, 5, rather than the number of rows.
  OptionsMenu::moveItem(&item, ITEM_COUNT - 1);
  // Both sides are tried in one frame. On the two-way rows either side switches to the other
  // value, so both acting together cancel out.
  for (int sym : {SDLK_LEFT, SDLK_RIGHT}) {
    if (!OptionsMenu::sideActs(sym)) continue;
    if (item == ITEM_CLOCK) {
      clock = sym == SDLK_LEFT ? HandheldSettings::lowerClock(clock) : HandheldSettings::raiseClock(clock);
    } else if (item == ITEM_USB && usbJoy != -1) {
      usbJoy = 1 - usbJoy;
    } else if (item == ITEM_MODEL) {
      colourCorrection = 1 - modelValue();
    }
  }
}

void OptionsScreen::draw(SDL_Surface* target) {
  OptionsMenu::drawPanel(target, background.get(), panel.get(), panelShade.get());
  OptionsMenu::drawCursor(target, OptionsMenu::kCursorX, OptionsMenu::rowY(item), 0);

  char value[16];
  std::snprintf(value, sizeof value, "%iMHz", clock);
  DrawStringRightAligned(value, puzzleFontBlack, kValueX, OptionsMenu::rowY(ITEM_CLOCK), target, nullptr);

  const int usbY = OptionsMenu::rowY(ITEM_USB);
  if (usbJoy == -1) {
    DrawStringRightAligned("(Joystick not detected)", puzzleFontBlack, kValueX, usbY, target, nullptr);
  } else if (item == ITEM_USB) {
    DrawStringRightAligned("No", puzzleFontBlack, kFirstChoiceX, usbY, target, nullptr);
    DrawStringRightAligned("Yes", puzzleFontBlack, kValueX, usbY, target, nullptr);
    // The second cursor stands at 214 for "No" and at 254 for "Yes".
    OptionsMenu::drawCursor(target, 214 + 40 * usbJoy, usbY, 1);
  } else {
    DrawStringRightAligned(usbJoy == 1 ? "Yes" : "No", puzzleFontBlack, kValueX, usbY, target, nullptr);
  }

  const int modelY = OptionsMenu::rowY(ITEM_MODEL);
  if (item == ITEM_MODEL) {
    DrawStringRightAligned(kModelLabels[0], puzzleFontBlack, kFirstChoiceX, modelY, target, nullptr);
    DrawStringRightAligned(kModelLabels[1], puzzleFontBlack, kValueX, modelY, target, nullptr);
    // Gives 140 for the first model and 249 for the second.
    OptionsMenu::drawCursor(target, 140 + 109 * modelValue(), modelY + 1, 1);
  } else {
    DrawStringRightAligned(kModelLabels[modelValue()], puzzleFontBlack, kValueX, modelY, target, nullptr);
  }

  DrawString(kDescriptions[item], descriptionFont.get(), OptionsMenu::kDescriptionX, OptionsMenu::descriptionY(item),
             target, nullptr);
  // Drawn last so that the message lies over the rows.
  OptionsMenu::drawMessage(target, eraseImage.get(), OptionsMenu::stepMessageAlpha(eraseAlpha, eraseWindow == 1));
}

void OptionsScreen::afterDraw() {
  OptionsMenu::advanceCursor(0);
  // The same cases in which draw shows the second cursor, so it moves only while visible.
  if ((item == ITEM_USB && usbJoy != -1) || item == ITEM_MODEL) OptionsMenu::advanceCursor(1);
  eraseAlpha = OptionsMenu::stepMessageAlpha(eraseAlpha, eraseWindow == 1);
}

// Changes are kept only on the way back; a covered rename writes none of them.
void OptionsScreen::postProcess() {
  if (backCovered) {
    CONFIG_Options[CONFIG_OVERCLOCK] = clock;
    // Without a joystick the earlier choice stays in the options instead of being overwritten by
    // -1.
    if (usbJoy != -1) CONFIG_Options[CONFIG_USBJOY] = usbJoy;
    CONFIG_Options[CONFIG_COLORCORRECTION] = colourCorrection;
    createConfigFile(CONFIG_Options);
  }
  // Comes last because this screen is handed over to be left, and removed() deletes it.
  OptionsMenu::takeCoveredWay(this, &backCovered, &renameCovered, nullptr);
}
