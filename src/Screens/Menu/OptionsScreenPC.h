// The options menu: the text language (the language choice), the name on the player's
// file (the name entry in its rename mode), the joystick set-up for player 1 or 2, done
// here, and the progress item, which only shows a message. "a" rewrites the
// configuration file and goes back to the main menu.
//
// The joystick set-up: the gamepad picture fades in, each button press of a joystick
// is taken as the code joystick x 100 + button for the player's next button; Tab skips
// one, Escape leaves without writing the map, F1 clears the player's joystick and writes
// the map at once; after the sixth button the map is written. The picture then fades
// out and the key table is emptied, so nothing pressed meanwhile acts in the menu.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class OptionsScreenPC : public Screen {
 public:
  enum { ITEM_LANGUAGE, ITEM_RENAME, ITEM_JOYSTICK, ITEM_PROGRESS, ITEM_COUNT };
  enum { CAPTURE_MENU, CAPTURE_FADE_IN, CAPTURE_ASSIGNING, CAPTURE_FADE_OUT };
  static constexpr int kButtons = 6;
  static constexpr int kTextSize = 32;

  OptionsScreenPC();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The current assignment of each of the player's buttons as text, and the line of the
  // player's joystick.
  void USBJoyString();
  // A joystick button while assigning: the code for the current button.
  void assignButton(int joystick, int button);
  // The map is written, the saving icon shown and the picture fades out.
  void finishWithSaving();
  // The fades, the hint line's count and the cursor, after each draw.
  void stepFades();

  int eraseWindow;
  OwnedSurface panel;
  OwnedSurface panelShade;
  OwnedSurface background;
  OwnedSurface eraseImage;
  bool backCovered, renameCovered, languageCovered;
  OwnedFont descriptionFont;
  OwnedFont hintFont;
  int item;
  int joyPlayer;
  OwnedSurface gamepadImage;
  OwnedSurface playerTitle[2];
  OwnedSurface buttonImage[kButtons];
  OwnedSurface keyImage[2][kButtons];
  OwnedSurface highlightImage[kButtons];
  OwnedSurface playerImage[2];
  OwnedFont labelFont;
  int capturePlayer;
  int captureButton;
  int hintCounter;
  char buttonText[kButtons][kTextSize];
  char joystickText[kTextSize];
  int frameCounter;
  int captureState;
  // The opacities of the progress message and of the gamepad picture, kept here so that
  // the fades run the same whether or not the pictures loaded.
  int eraseAlpha;
  int gamepadAlpha;
};
