// "Samurai Kaseru", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class SamuraiScreen : public MinigameStandIn {
 public:
  SamuraiScreen(MinigameMenuScreen* menu, int players, bool story, int level, bool zoom)
      : MinigameStandIn("Screens/Minigames/SamuraiScreen", 2, menu, players, level, story, zoom, 0) {}
};
