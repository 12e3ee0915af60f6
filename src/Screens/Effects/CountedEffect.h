// What most manager-driven effects share: they take over the top `screens` for
// `frames` steps, and once the count is done the manager removes `removeScreens` from
// the top and `removeOtherScreens` from directly below the taken ones.
#pragma once

#include "Screens/ScreenEffect.h"

class CountedEffect : public ScreenEffect {
 public:
  CountedEffect(int screens, int removeScreens, int removeOtherScreens, int frames);

  bool finished() override;
  int removeScreensWhenFinished() override;
  int removeOtherScreensWhenFinished() override;
  int numberOfScreensRequiered() override;

  int screens;
  int removeScreens;
  int removeOtherScreens;
  int frames;
  // Steps done, from 0.
  int counter;
};
