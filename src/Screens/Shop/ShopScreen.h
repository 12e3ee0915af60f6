// The shop, for now a stand-in: it says what will be here and goes back on any key to the
// map it was opened from, which counts the owned items again once it has closed.
#pragma once

#include "Screens/StandInScreen.h"

class ShopScreen : public StandInScreen {
 public:
  explicit ShopScreen(const StandInParent& parent);
};
