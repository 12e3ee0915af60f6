// The maker's logo, the first screen once a language is chosen and the screen the
// attract loop comes back to. It plays the animated logo at 40 frames per second, then
// shows three stills faded in and out through their palettes at 30. On the first run of
// the process each still hides one loader of the shared sprite sets, fonts and sounds.
// Once the last still is gone the intro follows.
#pragma once

#include <SDL.h>

#include "Drawing/AnimationEX.h"
#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class LogoScreen : public Screen {
 public:
  // All callers pass 10 and 10. Switches the game to 40 frames per second.
  LogoScreen(int fadeFrames, int holdFrames);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void start() override;
  // Pushes the intro and records that the shared assets are loaded.
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  bool useGlobalBackground() override;

  // What one frame of the animated logo moves on. The frame's logic steps the screen's
  // own state; draw() steps a copy while drawing, so the picture shows exactly the
  // frame the logic goes through.
  struct LogoFrame {
    AnimationEX logo[5];
    int startDelay;
    bool clearPending;
    bool musicPending;
    int logoFrame;
    bool stillsShown;
    int sloganAlpha;
    int flashAlpha;
  };
  LogoFrame currentLogoFrame();
  // Steps `frame` once, drawing into target when there is one.
  void runLogoFrame(SDL_Surface* target, LogoFrame& frame);
  // Takes a stepped frame as the screen's state: starts the song and switches back to
  // 30 frames per second at the moments the step reached them.
  void keepLogoFrame(const LogoFrame& frame);

  // One frame of the stills: the palette fades, the loading hold and the hand-over to
  // the next still.
  void runStill();

  OwnedSurface images[3];
  OwnedAEX aexLogo1, aexLogo2;
  OwnedSurface imgIWSlogan3;
  OwnedAEX aexLogo3, aexLogo4, aexLogo5;
  OwnedSurface imgIWLogo2Back;
  OwnedSurface imgIWLogo2Logo;
  OwnedPalette backPalette, backWorkPalette;
  OwnedSurface flashBuffer;
  // Frames since the second logo part finished.
  int logoFrame;
  bool stillsShown;
  bool clearPending;
  bool musicPending;
  // The still shown, 0 to 2; 3 once all are done.
  int stillIndex;
  int stillFrame;
  int holdFrames;
  int fadeFrames;
  // Frames left of the loading hold.
  int waitFrames;
  OwnedPalette stillPalette, stillWorkPalette;
  // 0 none, 1 end after the current still, 2 end now.
  int endRequest;
  int startDelay;
  // The per-surface alpha of the slogan and of the black flash over the first part.
  int sloganAlpha;
  int flashAlpha;
};

// The shared assets were loaded in this run.
extern bool images_loaded;

// The loaders the stills run, one each, on the first run of the process: the block
// sprites, the match sprites and fonts, the sounds. Tests may put their own in.
extern void (*logoLoaders[3])();

// Nothing loaded yet, and the game's own loaders.
void resetLogoScreenState();
