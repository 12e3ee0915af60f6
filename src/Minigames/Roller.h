// The course of "Diviroz roller": the pet rolls while element blocks roll towards it;
// a key turns it into an element for as long as a key is held, and a block passes only
// through a pet of its own element. One frame of play is: the keys, the course's
// script, one more frame of the course, the collision test; then what that frame shows
// moves on (the pet's turning, the blocks, the ground).
#pragma once

constexpr int ROLLER_SLOTS = 3;
constexpr int ROLLER_ELEMENTS = 5;
// A block meets the pet when its x is exactly this at the collision test.
constexpr int ROLLER_PET_X = 114;
// A crashed pet's block hands over the failure once it is pushed past this.
constexpr int ROLLER_PUSHED_OUT_X = 5;

// `morph`: what the pet does.
enum RollerMorph { PET_ROLLING = 0, PET_TURNING_IN = 1, PET_HOLDING = 2, PET_TURNING_BACK = 3 };

struct RollerBlock {
  int kind;  // -1 free, else the element
  int x;
};

struct RollerRun {
  int level;
  int progress;
  int speed;
  int scroll;
  int form;  // the element the pet takes or last took
  int morph;
  int morphFrame;
  int crashIndex;
  int hintTimer;  // -1: no key hints
  RollerBlock blocks[ROLLER_SLOTS];
};

enum RollerOutcome { ROLLER_ROLLING, ROLLER_CRASH, ROLLER_GOAL };

void rollerReset(RollerRun& run, int level);
// The element keys' states in the order fire, water, wood, metal, earth (-1: not in the
// key table). Returns the element the pet starts turning into, or -1.
int rollerTransform(RollerRun& run, const int keyStates[ROLLER_ELEMENTS]);
// The course's script, one more frame, the collision test.
RollerOutcome rollerPlay(RollerRun& run);
// The pet's turning moves on a frame (not while paused).
void rollerMovePet(RollerRun& run);
// The blocks roll on a frame; false for a frame that stands still.
void rollerMoveBlocks(RollerRun& run, bool rolling);
// The ground's scroll moves on a frame.
void rollerScroll(RollerRun& run);
// The picture of the pet's turning strip shown now (0 to 9), for `morph` other than rolling.
int rollerMorphPicture(const RollerRun& run);
// The block strip's picture at x, and whether the key hint shows over it.
int rollerBlockPicture(int x);
bool rollerHintShown(const RollerRun& run, const RollerBlock& block);
int rollerFreeSlot(const RollerRun& run);
