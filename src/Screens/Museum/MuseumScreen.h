// The museum, for now a stand-in: it says what will be here and goes back to the main
// menu on any key, as the real screen does when it is left.
// Only the menu's museum, without a parent, exists so far.
#pragma once

#include "Screens/StandInScreen.h"

class StoryModeScreen;

class MuseumScreen : public StandInScreen {
 public:
  explicit MuseumScreen(StoryModeScreen* parent);
};
