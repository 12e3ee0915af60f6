// "Rera To the Sky", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class ReraFreefallScreen : public MinigameStandIn {
 public:
  ReraFreefallScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
      : MinigameStandIn("Screens/Minigames/ReraFreefallScreen", 4, menu, players, level, story, zoom, fixedView) {}
};
