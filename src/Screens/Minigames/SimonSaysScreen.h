// "Don't Question Mark", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class SimonSaysScreen : public MinigameStandIn {
 public:
  SimonSaysScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
      : MinigameStandIn("Screens/Minigames/SimonSaysScreen", 3, menu, players, level, story, zoom, fixedView) {}
};
