// A small list menu drawn over a screen: pages of lines on a panel, seven lines shown at
// a time, with the shared cursor beside the highlighted one. The tutorial's lesson menu
// is one. S opens a line's page or accepts its value, A goes back to the parent page.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Drawing/Owned.h"

struct MenuOption {
  const char* text;
  int32_t kind;  // MENU_OPEN, MENU_ACCEPT or MENU_BACK
  int32_t value;  // the page to open, or the value to accept
  int32_t lineHeight;
};

enum MenuOptionKind : int32_t { MENU_OPEN = 0, MENU_ACCEPT = 1, MENU_BACK = 2 };

struct Menu {
  const char* title;
  int32_t count;
  int32_t lastSelected;  // the line to come back to
  int32_t parent;        // the page to go back to, -1 none
  MenuOption* options;
};

class MenuLayer {
 public:
  // The panel of the current language; the pages stay the caller's.
  explicit MenuLayer(Menu* menu);

  void ResetMenu();
  void ResetSelectedOption();
  // A value line has been accepted.
  bool SelectedOption() const;
  int GetSelectedValue() const;
  void Draw(SDL_Surface* surface);
  // The drawing step's logic: the cursor's frames.
  void Advance();
  void ProcessKey(SDL_Event* event);
  void GoToPreviousEntry();
  void GoToNextEntry();

  static const int VISIBLE_LINES = 7;

  OwnedSurface background;
  Menu* menu;
  int page;
  int selected;
  int chosen;
  Font* font;
  int x, y;
  int firstVisible;

 private:
  void openPage(int target, int line);
};
