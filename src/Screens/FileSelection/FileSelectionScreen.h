// The name entry: the player types the name kept in the player record on a grid of 64
// characters with the buttons Back, Del and OK. OK stores the name and saves while a
// slice transition covers the picture; then the main menu follows, or, in rename mode,
// the options underneath come back.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class FileSelectionScreen : public Screen {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 4;
  // The row of the buttons, under the grid's last three columns.
  static constexpr int kButtonRow = 4;
  static constexpr int kFirstButtonColumn = 13;
  static constexpr int kMaxLength = 16;
  enum { BUTTON_NONE = -1, BUTTON_BACK, BUTTON_DEL, BUTTON_OK };
  static const char kGrid[kRows][kColumns + 1];

  FileSelectionScreen();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Appends the character under the cursor, while the name has room.
  void writeLetter();
  void deleteLetter();
  // The arrows: the first one held decides, if its state acts in this frame.
  void moveCursor();
  void move(int sym);
  // "s" (else Enter) on a button: the pressed look, and Del, OK or Back.
  void pressButton();
  // The fade-in's step and the pressed look's countdown, after each draw.
  void stepLook();

  int active;
  int fadeStep;
  // Set by the options screen: closing returns to it instead of opening the main menu.
  bool rename;
  OwnedSurface window;
  OwnedSurface shadow;
  OwnedSurface background;
  OwnedSurface cursor;
  OwnedSurface buttonBack, buttonDel, buttonOk;
  int column;
  int row;
  char name[kMaxLength + 1];
  int length;
  // Draws left of a button's pressed look; 1000 while the key is held.
  int pressed;
  int button;
  OwnedFont font;
  bool covered;
};
