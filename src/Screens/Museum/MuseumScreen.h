// The museum, for now a stand-in: it says what will be here and goes back on any key, as
// the real screen does when it is left: to the main menu, or to the map it was opened
// from.
#pragma once

#include "Screens/StandInScreen.h"

class MuseumScreen : public StandInScreen {
 public:
  // The screen it goes back to, or NULL for the main menu.
  explicit MuseumScreen(const StandInParent* parent);
};
