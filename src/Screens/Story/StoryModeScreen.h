// Story mode's world map, for now a stand-in: it says what will be here and goes back to the main
// menu on any key, as the real screen does when it is left.
#pragma once

#include <cstdint>

#include "Screens/StandInScreen.h"

class StoryModeScreen : public StandInScreen {
 public:
  StoryModeScreen();

  // Another screen of the map (a stage, the game center) runs over it; while set the map
  // neither reads keys nor draws.
  bool hidden;
  // The number of shop and museum items owned, as the map shows it.
  int32_t extrasCount;

  // The shop has closed: its count of owned items may have changed.
  void updateExtras();
};
