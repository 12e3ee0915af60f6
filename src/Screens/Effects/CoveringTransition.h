// What the covering transitions share. One is pushed on top by its owner, covers the
// picture, sets the owner's flag at the moment the picture is fully hidden, uncovers
// the new picture and removes itself. While on top it takes every event and ignores
// it, so the screens beneath get neither events nor polled handling; they go on
// running and drawing under it.
//
// Owner protocol: the owner keeps a bool of its own, false, passes its address, pushes
// the transition with addScreen, and in its own postProcess() tests the flag; once it
// is set, it clears it and changes the stack below the transition. The transition sets
// the flag once and never touches the owner otherwise, so the owner must outlive the
// covered moment but may be gone when the transition removes itself.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Screen.h"

class CoveringTransition : public Screen {
 public:
  using Screen::handler;
  void gainFocus() override;
  void lostFocus() override;
  void process() override;
  void start() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
};
