// The whole run of the game: start-up in its fixed order, the frames until the screen
// manager says to stop, and the short shut-down. main() calls it as it stands; a test
// or a hand-run tool calls the same routine and looks in between the frames.
#pragma once

#include <SDL.h>

// The video surface of the window, and the joystick opened last (every joystick is
// opened and stays open).
extern SDL_Surface* DEVICE_SCREEN;
extern SDL_Joystick* JOYSTICK;

// SDL_Quit, registered to run at exit as well.
void Terminate();

struct GameRunHooks {
  // Sleeps between frames to keep the frame rate; off, frames follow each other at once.
  bool pacing = true;
  // Called after every frame, before the wait for the next one, with the context.
  // It may push events for the next frame, look at the stack or end the game.
  void (*afterFrame)(void* context) = nullptr;
  void* context = nullptr;
};

// Runs the game in the working directory and returns its exit code; exits the process
// with 1 or 2 when SDL or the video mode cannot start. What the frames leave (the
// screens, the manager, the archive, the shared assets) is left in place.
int runGame(const GameRunHooks& hooks);

// The game as every screen after the first logos finds it, on an archive already open:
// the mixer open (on whatever sound driver SDL has), the shared sprite sets, fonts and
// sounds loaded, a fresh player record. For runs that start past the logos: the tests
// and the hand-run tools.
void startAsAfterTheLogos();
