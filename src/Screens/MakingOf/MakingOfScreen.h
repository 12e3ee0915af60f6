// The making-of gallery, for now a stand-in: it says what will be here and goes back to the main
// menu on any key, as the real screen does when it is left.
#pragma once

#include "Screens/StandInScreen.h"

class MakingOfScreen : public StandInScreen {
 public:
  MakingOfScreen();
};
