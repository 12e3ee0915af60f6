// The maker's logo, the first screen once a language is chosen. For now it loads the
// shared assets, shows the logo's last still and stays there: the intro it hands over
// to is not built yet.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class LogoScreen : public Screen {
 public:
  LogoScreen(int fadeFrames, int holdFrames);

  void process() override;
  void start() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  bool useGlobalBackground() override;

  SDL_Surface* still;
  int holdFrames;
  int fadeFrames;
};

// The shared assets were loaded in this run.
extern bool images_loaded;
