// The making-of gallery, for now a stand-in: it says what will be here and goes back on any
// key, as the real screen does when it is left: to the main menu, or to the map that set
// itself as its `parent`.
#pragma once

#include "Screens/StandInScreen.h"

class MakingOfScreen : public StandInScreen {
 public:
  MakingOfScreen();
};
