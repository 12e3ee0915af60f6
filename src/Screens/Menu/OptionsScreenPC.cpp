/*
 * Runs the menu and, through captureState, a joystick set-up that goes from the menu to a fade-in,
 * the assigning, a fade-out and back to the menu. The event handler starts and ends the set-up and
 * takes the buttons, while stepFades, run after each draw, moves the two fading stages on. Codes
 * go straight into the global WINJOYButtonMap as they are pressed, so saving decides only whether
 * they also reach the file. draw shows each fade one step ahead of the stored opacity, and
 * stepFades then stores that step.
 */
#include "Screens/Menu/OptionsScreenPC.h"

#include <algorithm>
#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/OptionsMenu.h"
#include "Screens/ScreenManager.h"

namespace {

constexpr int kBlinkFrames = 15;
// With three hints the full round is 270 frames; hintCounter / 90 picks the text and the remainder
// its opacity.
constexpr int kHintFrames = 90;
constexpr int kHints = 3;
// Codes are joystick x 100 + button: a button number from 100 up would read as another
// joystick's button.
constexpr int kButtonsPerJoystick = 100;

// Indexed by item, in the order of the ITEM_ enumeration.
const char* const kDescriptions[OptionsScreenPC::ITEM_COUNT] = {
    "`09`SELECT BETWEEN ENGLISH AND JAPANESE",
    "`09`CHANGE THE NAME ON YOUR FILE",
    "`09`CONFIGURE YOUR JOYSTICK/GAMEPAD CONTROLLER",
    "`09`DELETE ALL PROGRESS AND RECORDS",
};

// What becomes of each keyboard key while its button is assigned: the player's key,
// then the gamepad button it becomes.
const char* const kButtonTexts[2][OptionsScreenPC::kButtons] = {
    {"A KEY BECOMES THE\n\nA BUTTON ON YOUR GAMEPAD", "S KEY BECOMES THE\n\nB BUTTON ON YOUR GAMEPAD",
     "Q KEY BECOMES THE\n\nL SHOULDER BUTTON", "W KEY BECOMES THE\n\nR SHOULDER BUTTON",
     "LEFT SHIFT BECOMES THE\n\nSELECT BUTTON", "ENTER KEY BECOMES THE\n\nSTART BUTTON"},
    {"DELETE KEY BECOMES THE\n\nA BUTTON ON YOUR GAMEPAD", "END KEY BECOMES THE\n\nB BUTTON ON YOUR GAMEPAD",
     "INSERT KEY BECOMES THE\n\nL SHOULDER BUTTON", "HOME KEY BECOMES THE\n\nR SHOULDER BUTTON",
     "RIGHT SHIFT BECOMES THE\n\nSELECT BUTTON", "RIGHT CONTROL BECOMES THE\n\nSTART BUTTON"},
};

const char* const kHintTexts[kHints] = {
    "PRESS ESCAPE TO CANCEL WITHOUT SAVING",
    "PRESS TAB TO SKIP TO THE NEXT BUTTON",
    "PRESS F1 TO RESET THE CONTROLLER CONFIGURATION",
};

// The gamepad picture at (16, 33) and each button's mark over it.
constexpr int kGamepadX = 16, kGamepadY = 33;
// Offsets from the picture's corner: the first mark is drawn at 115 + 16 = 131 across and 118 + 33
// = 151 down.
const int kMarkX[OptionsScreenPC::kButtons] = {115, 133, 36, 118, 77, 94};
const int kMarkY[OptionsScreenPC::kButtons] = {118, 117, 83, 83, 125, 125};

// The button order A, B, L, R, select, start is shared by the texts, the mark positions, the key
// pictures and the second index of WINJOYButtonMap. Moving a button in one of them means moving it
// in all.
const unsigned kButtonEntries[OptionsScreenPC::kButtons] = {
    PLIB_sprites_frontend_options_gamepad_button_picture_a_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_b_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_l_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_r_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_select_png,
    PLIB_sprites_frontend_options_gamepad_button_picture_start_png,
};
// The first index is the player. Both players' select entries name the same shift key picture.
const unsigned kKeyEntries[2][OptionsScreenPC::kButtons] = {
    {PLIB_sprites_frontend_options_player_1_key_a_picture_png, PLIB_sprites_frontend_options_player_1_key_s_picture_png,
     PLIB_sprites_frontend_options_player_1_key_q_picture_png, PLIB_sprites_frontend_options_player_1_key_w_picture_png,
     PLIB_sprites_frontend_options_shift_key_both_players_picture_png,
     PLIB_sprites_frontend_options_player_1_key_enter_picture_png},
    {PLIB_sprites_frontend_options_player_2_key_delete_picture_png,
     PLIB_sprites_frontend_options_player_2_key_end_picture_png,
     PLIB_sprites_frontend_options_player_2_key_insert_picture_png,
     PLIB_sprites_frontend_options_player_2_key_home_picture_png,
     PLIB_sprites_frontend_options_shift_key_both_players_picture_png,
     PLIB_sprites_frontend_options_player_2_key_right_ctrl_picture_png},
};
// A picture entry with the keyed flag that is passed to the loader for it.
struct Mark {
  unsigned entry;
  bool keyed;
};
// Neighbouring buttons may share an entry, yet each gets a surface of its own in highlightImage.
const Mark kMarks[OptionsScreenPC::kButtons] = {
    {PLIB_sprites_frontend_options_button_mark_buttons_a_and_b_png, false},
    {PLIB_sprites_frontend_options_button_mark_buttons_a_and_b_png, false},
    {PLIB_sprites_frontend_options_button_mark_button_l_png, true},
    {PLIB_sprites_frontend_options_button_mark_button_r_png, true},
    {PLIB_sprites_frontend_options_button_mark_select_and_start_png, false},
    {PLIB_sprites_frontend_options_button_mark_select_and_start_png, false},
};

// By default a picture is loaded without the keyed flag and at full opacity.
SDL_Surface* picture(unsigned entry, bool keyed = false, int alpha = 255) {
  return OptionsMenu::loadPicture(entry, keyed, alpha);
}

// The hint line's opacity t frames into its 90: in over 10, held, out over the last 9.
int hintAlpha(int t) {
  // Frame 0 gives 0 and frame 9 gives 225, so frame 10 can go on to the full 255.
  if (t < 10) return 25 * t;
  if (t <= 80) return 255;
  // Frame 81 gives 243 and frame 89 gives 43. From frame 91 on the result would be negative and
  // wrap in the caller's cast to unsigned char, so t has to stay below 90.
  return 243 - 25 * (t - 81);
}

// Off for frames 0 to 14, on for 15 to 29, and so on in rounds of 30.
bool blinkOn(int frameCounter) { return (frameCounter / kBlinkFrames) % 2 == 1; }

}  // namespace

// The message and gamepad pictures start at opacity 0 to agree with eraseAlpha and gamepadAlpha.
OptionsScreenPC::OptionsScreenPC()
    : eraseWindow(0),
      panel(picture(PLIB_sprites_frontend_options_panel_png, true)),
      panelShade(picture(PLIB_sprites_frontend_options_panel_shade_png, true, 96)),
      background(picture(PLIB_backgrounds_pieces_background2_png)),
      eraseImage(picture(PLIB_sprites_frontend_delete_progress_message_picture_png, false, 0)),
      backCovered(false),
      renameCovered(false),
      languageCovered(false),
      descriptionFont(CreateStatsBlackFontPalette()),
      hintFont(CreateStatsFont()),
      item(ITEM_LANGUAGE),
      joyPlayer(0),
      gamepadImage(picture(PLIB_sprites_frontend_gamepad_picture_png, true, 0)),
      playerTitle{OwnedSurface(picture(PLIB_sprites_frontend_options_player_1_title_png)),
                  OwnedSurface(picture(PLIB_sprites_frontend_options_player_2_title_png))},
      playerImage{OwnedSurface(picture(PLIB_sprites_frontend_options_player_1_picture_png)),
                  OwnedSurface(picture(PLIB_sprites_frontend_options_player_2_picture_png))},
      labelFont(CreateStatsBlackFont()),
      capturePlayer(0),
      captureButton(0),
      hintCounter(0),
      buttonText{},
      joystickText{},
      frameCounter(0),
      captureState(CAPTURE_MENU),
      eraseAlpha(0),
      gamepadAlpha(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/OptionsScreenPC");
  pollHandler = true;
  for (int b = 0; b < kButtons; b++) {
    buttonImage[b].reset(picture(kButtonEntries[b]));
    highlightImage[b].reset(picture(kMarks[b].entry, kMarks[b].keyed));
    for (int p = 0; p < 2; p++) keyImage[p][b].reset(picture(kKeyEntries[p][b], true));
  }
  // Describes player 1, as capturePlayer is 0 here; the texts are built again when a set-up's
  // fade-in ends.
  USBJoyString();
}

void OptionsScreenPC::removed() { delete this; }

// Counts in every state, so the blink may start at any point of its round when assigning begins.
void OptionsScreenPC::process() { frameCounter++; }

// Splits each code back into its parts: 203 becomes "J2 BUTTON-3". A negative code means
// unassigned and gives an empty text. This has to run again whenever capturePlayer or the map
// changes, since draw shows only the stored texts.
void OptionsScreenPC::USBJoyString() {
  for (int b = 0; b < kButtons; b++) {
    const int code = WINJOYButtonMap[capturePlayer][b];
    if (code < 0) {
      buttonText[b][0] = '\0';
    } else {
      std::snprintf(buttonText[b], sizeof buttonText[b], "J%i BUTTON-%i", code / kButtonsPerJoystick,
                    code % kButtonsPerJoystick);
    }
  }
  const int joystick = WINJOYPlayerJoyID[capturePlayer];
  if (joystick < 0) {
    joystickText[0] = '\0';
  } else {
    std::snprintf(joystickText, sizeof joystickText, "JOYSTICK DETECTED: J%i", joystick);
  }
}

void OptionsScreenPC::handler(SDL_Event* event) {
  if (leaving) return;
  if (event->type == SDL_JOYBUTTONDOWN) {
    // During the two fades a joystick press is swallowed: it neither assigns a button nor reaches
    // the menu.
    if (captureState != CAPTURE_MENU) {
      // Untranslated: while assigning, every joystick's buttons are taken as they are.
      if (captureState == CAPTURE_ASSIGNING) assignButton(event->jbutton.which, event->jbutton.button);
      return;
    }
    // The switch below reads event->key for joystick presses too, so the translation has to leave
    // its key in the event itself. A press without a key is dropped here.
    if (WINJOY_LegacyHandlerJoyToPCKey(event) == -1) return;
  } else if (event->type != SDL_KEYDOWN) {
    return;
  }
  // During the fades both flags are false, so none of the keys below acts then.
  const bool inMenu = eraseWindow == 0 && captureState == CAPTURE_MENU;
  const bool assigning = captureState == CAPTURE_ASSIGNING;
  switch (event->key.keysym.sym) {
    case SDLK_a:
      if (inMenu && beginLeaving()) addScreen(new SliceFade2(&backCovered, false, OptionsMenu::kSlideFrames));
      break;
    case SDLK_s:
      if (!inMenu) break;
      // When beginLeaving refuses, the branches that follow test for other items, so nothing
      // happens.
      if (item == ITEM_LANGUAGE && beginLeaving()) {
        addScreen(new SliceFade2(&languageCovered, false, OptionsMenu::kSlideFrames));
      } else if (item == ITEM_RENAME) {
        // The name entry comes back here, so this is not a way out.
        addScreen(new SliceFade2(&renameCovered, false, OptionsMenu::kSlideFrames));
      } else if (item == ITEM_JOYSTICK) {
        // The fade-in starts from nothing, and captureButton from the first button.
        gamepadAlpha = 0;
        captureState = CAPTURE_FADE_IN;
        // A copy, because capturePlayer falls back to 0 after the set-up while joyPlayer keeps the
        // choice shown in the menu.
        capturePlayer = joyPlayer;
        captureButton = 0;
      } else if (item == ITEM_PROGRESS) {
        // Only shows the message; nothing is deleted here.
        eraseWindow = 1;
      }
      break;
    case SDLK_TAB:
      if (!assigning) break;
      // The skipped button keeps its code.
      if (++captureButton >= kButtons) finishWithSaving();
      break;
    case SDLK_ESCAPE:
      // Codes taken in this round stay in effect for the run; the map file is not written.
      if (assigning) captureState = CAPTURE_FADE_OUT;
      break;
    case SDLK_F1:
      if (!assigning) break;
      // -1 means none for the joystick as well as for each code. The cleared values are then saved
      // like an ordinary assignment.
      WINJOYPlayerJoyID[capturePlayer] = -1;
      for (int& code : WINJOYButtonMap[capturePlayer]) code = -1;
      finishWithSaving();
      break;
    default:
      break;
  }
}

// Called only while assigning, when captureButton is 0 to 5. Button 7 of joystick 1 is stored as
// 107.
void OptionsScreenPC::assignButton(int joystick, int button) {
  // A refused press leaves captureButton where it is, so the same button can still be given
  // another code.
  if (button >= kButtonsPerJoystick) return;
  WINJOYButtonMap[capturePlayer][captureButton] = joystick * kButtonsPerJoystick + button;
  // Each press replaces the player's joystick, so the last one used remains. The codes carry their
  // own joystick number and may differ from it.
  WINJOYPlayerJoyID[capturePlayer] = joystick;
  // The new code has to be in the texts before captureButton moves on, as the row then stops
  // showing the prompt and shows its text.
  USBJoyString();
  if (++captureButton >= kButtons) finishWithSaving();
}

// Both a finished round and F1 end here, whereas Escape goes to the fade-out directly.
void OptionsScreenPC::finishWithSaving() {
  // A map that cannot be written still holds for this run.
  WINJOY_SaveJoyButtons();
  manager->ShowSaving(20);
  // After the sixth button this is 6, one past the end of the button arrays, so it is brought back
  // into range.
  captureButton = 0;
  capturePlayer = 0;
  captureState = CAPTURE_FADE_OUT;
}

// Moves the cursor and switches the player only when no message is up and no set-up is running.
// The side keys count on the joystick row alone.
void OptionsScreenPC::handler() {
  if (leaving) return;
  if (eraseWindow == 0 && captureState == CAPTURE_MENU) {
    OptionsMenu::moveItem(&item, ITEM_COUNT - 1);
    if (item != ITEM_JOYSTICK) return;
    // With two players either side means the other one, so both sides in one frame cancel out.
    if (OptionsMenu::sideActs(SDLK_LEFT)) joyPlayer = 1 - joyPlayer;
    if (OptionsMenu::sideActs(SDLK_RIGHT)) joyPlayer = 1 - joyPlayer;
  } else if (eraseWindow == 1 && eraseAlpha == 255 && OptionsMenu::messageClosed()) {
    // The menu takes keys again at once, while the message is still fading out.
    eraseWindow = 0;
  }
}

void OptionsScreenPC::draw(SDL_Surface* target) {
  OptionsMenu::drawPanel(target, background.get(), panel.get(), panelShade.get());
  OptionsMenu::drawCursor(target, OptionsMenu::kCursorX, OptionsMenu::rowY(item), 0);
  if (item == ITEM_JOYSTICK) {
    const int y = OptionsMenu::rowY(ITEM_JOYSTICK);
    DrawStringRightAligned("Player 1", puzzleFontBlack, 220, y, target, nullptr);
    DrawStringRightAligned("Player 2", puzzleFontBlack, 285, y, target, nullptr);
    // The second cursor stands at 162 for player 1 and at 226 for player 2.
    OptionsMenu::drawCursor(target, 162 + 64 * joyPlayer, y, 1);
  }
  DrawString(kDescriptions[item], descriptionFont.get(), OptionsMenu::kDescriptionX, OptionsMenu::descriptionY(item),
             target, nullptr);
  OptionsMenu::drawMessage(target, eraseImage.get(), OptionsMenu::stepMessageAlpha(eraseAlpha, eraseWindow == 1));

  SDL_Surface* gamepad = gamepadImage.get();
  if (captureState == CAPTURE_FADE_IN || captureState == CAPTURE_FADE_OUT) {
    const int step = captureState == CAPTURE_FADE_IN ? OptionsMenu::kFadeStep : -OptionsMenu::kFadeStep;
    // Uses the next opacity without storing it. The limits keep the last step within 0 to 255,
    // matching the min and max in stepFades.
    SetAlpha(gamepad, std::clamp(gamepadAlpha + step, 0, 255));
    DrawImage(target, gamepad, kGamepadX, kGamepadY);
    // During a fade the gamepad is shown alone, without marks, keys or texts.
    return;
  }
  if (captureState != CAPTURE_ASSIGNING) return;
  SetAlpha(gamepad, 255);
  DrawImage(target, gamepad, kGamepadX, kGamepadY);
  DrawImage(target, playerTitle[capturePlayer].get(), 48, 54);
  DrawImage(target, playerImage[capturePlayer].get(), 48, 129);
  const int b = captureButton;
  // Taken once, so that the mark and "PRESS BUTTON" go on and off together.
  const bool blink = blinkOn(frameCounter);
  if (blink) DrawImage(target, highlightImage[b].get(), kMarkX[b] + kGamepadX, kMarkY[b] + kGamepadY);
  DrawString(joystickText, labelFont.get(), 60, 55, target, nullptr);
  DrawImage(target, keyImage[capturePlayer][b].get(), 26, 69);
  DrawImage(target, buttonImage[b].get(), 26, 87);
  DrawString(kButtonTexts[capturePlayer][b], labelFont.get(), 48, 73, target, nullptr);
  for (int k = 0; k < kButtons; k++) {
    // The row being assigned blinks the prompt and hides its old code; the other rows show what
    // they hold.
    const char* text = k != b ? buttonText[k] : blink ? "PRESS BUTTON" : "";
    DrawString(text, labelFont.get(), 222, 62 + 20 * k, target, nullptr);
  }
  // A count of 185 shows the third hint at its frame 5, with opacity 125.
  DrawStringCentered(kHintTexts[hintCounter / kHintFrames], hintFont.get(), 160, 229, target,
                     static_cast<unsigned char>(hintAlpha(hintCounter % kHintFrames)), nullptr);
}

void OptionsScreenPC::afterDraw() { stepFades(); }

void OptionsScreenPC::stepFades() {
  OptionsMenu::advanceCursor(0);
  if (item == ITEM_JOYSTICK) OptionsMenu::advanceCursor(1);
  // Has to use the same condition as draw, or the stored opacity would part from the one shown.
  eraseAlpha = OptionsMenu::stepMessageAlpha(eraseAlpha, eraseWindow == 1);
  // Each stage runs on into the next in the same frame, as the picture shows them.
  if (captureState == CAPTURE_FADE_IN) {
    // The limit makes the value land on exactly 255 whatever the step, which the next test needs.
    gamepadAlpha = std::min(255, gamepadAlpha + OptionsMenu::kFadeStep);
    if (gamepadAlpha == 255) {
      // The player may have changed since the texts were last built, so they are renewed before
      // the first assigning frame.
      USBJoyString();
      captureState = CAPTURE_ASSIGNING;
    }
  }
  // Not reset between set-ups, so the hints go on where the last one stopped. The remainder keeps
  // the index within the three texts.
  if (captureState == CAPTURE_ASSIGNING) hintCounter = (hintCounter + 1) % (kHints * kHintFrames);
  if (captureState == CAPTURE_FADE_OUT) {
    gamepadAlpha = std::max(0, gamepadAlpha - OptionsMenu::kFadeStep);
    if (gamepadAlpha == 0) {
      captureState = CAPTURE_MENU;
      // Escape gets here without passing finishWithSaving, so the button and the player are reset
      // here too.
      captureButton = 0;
      capturePlayer = 0;
      // Keys and buttons pressed while assigning must not act in the menu.
      initKeys();
    }
  }
}

void OptionsScreenPC::postProcess() {
  // The language screen has stored a new language already; this keeps the file whole.
  if (backCovered) createConfigFile(CONFIG_Options);
  // Kept as the last step, since this screen is handed over to be left and may be deleted when
  // removed.
  OptionsMenu::takeCoveredWay(this, &backCovered, &renameCovered, &languageCovered);
}
