// Players of the handheld games that see only what a frame shows: the racer's warning
// arrows and vehicles, the roller's blocks and pet, the samurai's full mark, and the lit buttons of "Don't Question Mark" read from the
// picture's pixels. The game tests use them to show a game can be won by looking, the
// whole-game walk and the soak to play the games through the game center. (The Rera
// player is in ReraBot.h.)
#pragma once

#include <SDL/SDL.h>

#include <vector>

#include "Minigames/Racer.h"
#include "Minigames/Roller.h"
#include "Minigames/SimonSays.h"
#include "Screens/Minigames/SamuraiScreen.h"

class SimonSaysScreen;

// Where the samurai's full mark shows on the screen: the fill's top row, at the meter's
// place; seen when every pixel the mark row draws (not keyed) is on the screen.
struct SamuraiFullMark {
  explicit SamuraiFullMark(SamuraiScreen* s) : s(s) {}
  // The pixels of the mark row that the screen shows.
  int shown(SDL_Surface* frame, int column = SamuraiScreen::FILL_COLUMN) const;
  // The pixels of the mark row that the picture draws.
  int pixels(int column = SamuraiScreen::FILL_COLUMN) const;
  bool seen(SDL_Surface* frame) const { return pixels() > 0 && shown(frame) == pixels(); }
  SamuraiScreen* s;
};

// Slashes in the frame after the one in which the full mark first comes into sight.
class SamuraiPlayer {
 public:
  SamuraiPlayer(SamuraiScreen* s, SDL_Surface* frame) : mark(s), frame(frame) {}
  // Whether to press "s" now.
  bool next() {
    const bool seen = mark.seen(frame), slash = seen && !before;
    before = seen;
    return slash;
  }

 private:
  SamuraiFullMark mark;
  SDL_Surface* frame;
  bool before = false;
};

// The element whose key the roller's player holds in the next frame, or -1 for none:
// it looks at the block drawn nearest ahead of the pet and the pet's drawn form, keeps
// the block's element, lets go of a wrong one and, once the pet rolls again, takes the
// right one.
int rollerPlayerElement(const RollerRun& shown);

// The racer's keys for the next frame.
struct RacerKeys {
  bool left, right;
};

// Heads for the lane whose next vehicle is furthest off (keeping its lane on a tie, and
// waiting while the centre it would cross is about to be hit).
RacerKeys racerDriverKeys(const RacerRun& shown);

// Which button the picture shows lit, told by the pixels where a button's lit picture
// differs from its unlit one.
class SimonEyes {
 public:
  SimonEyes(SimonSaysScreen* s, SDL_Surface* frame);
  // The lit button, or -1.
  int litButton() const;

 private:
  struct Probe {
    int x, y;
    unsigned on, off;
  };
  std::vector<Probe> probes[SIMON_BUTTONS];
  SDL_Surface* frame;
};

// Learns each turn from the buttons lit one after the other, then plays them back a
// press at a time. Asked once a frame, after the frame is drawn.
class SimonPlayer {
 public:
  // Frames asked between two presses of a turn played back.
  static constexpr int kPressGap = 25;

  SimonPlayer(SimonSaysScreen* s, SDL_Surface* frame);
  // The button to press now, or -1.
  int next();

 private:
  SimonEyes eyes;
  int turn;
  std::vector<int> seen;
  int before = -1;
  bool playing = false;
  size_t played = 0;
  int wait = 0;
};
