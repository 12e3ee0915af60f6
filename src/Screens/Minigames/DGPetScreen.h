// "Diviroz roller", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class DGPetScreen : public MinigameStandIn {
 public:
  DGPetScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
      : MinigameStandIn("Screens/Minigames/DGPetScreen", 1, menu, players, level, story, zoom, fixedView) {}
};
