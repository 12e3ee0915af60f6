// "Ruzi's Treasure", for now a stand-in with the game's own constructor.
#pragma once

#include "Screens/Minigames/MinigameStandIn.h"

class RuziScreen : public MinigameStandIn {
 public:
  RuziScreen(MinigameMenuScreen* menu, int players, int level, bool story)
      : MinigameStandIn("Screens/Minigames/RuziScreen", 5, menu, players, level, story, false, 0) {}
};
