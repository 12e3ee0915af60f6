// What stands in the place of a screen of the main menu that is not built yet: the
// menu's dark blue with the screen's name and two lines on what it will hold, in the
// game's language. Any key leaves as the real screen leaves: under a slice transition a
// new main menu takes its place, with the entry delay the real screen sets, or, for one
// opened from another screen, that screen has its turn again.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

struct StandInTexts {
  const char* title;
  const char* lines[2];
};

// The screen a stand-in was opened from and goes back to: `back` hands it its turn again.
struct StandInParent {
  void (*back)(void* parent);
  void* parent;
};

class StandInScreen : public Screen {
 public:
  // The texts by language (0 English, 1 Japanese), kept by pointer.
  StandInScreen(const char* screenName, const StandInTexts (&texts)[2], int menuEntryDelay);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  const StandInTexts* texts;
  int menuEntryDelay;
  // Set when the stand-in was opened from another screen: leaving returns there instead
  // of making a main menu.
  StandInParent parent;
  // Set by the transition once the picture is covered.
  bool covered;
};
