// "Didero Zoviza", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class RacerScreen : public MinigameStandIn {
 public:
  RacerScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
      : MinigameStandIn("Screens/Minigames/RacerScreen", 0, menu, players, level, story, zoom, fixedView) {}
};
