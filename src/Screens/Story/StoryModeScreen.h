// Story mode's world map, for now a stand-in: it says what will be here and goes back to the main
// menu on any key, as the real screen does when it is left.
#pragma once

#include "Screens/StandInScreen.h"

class StoryModeScreen : public StandInScreen {
 public:
  StoryModeScreen();

  // Another screen of the map (a stage, the game center) runs over it; while set the map
  // neither reads keys nor draws.
  bool hidden;
};
