/*
 * Advances a rolling course in which the pet must wear the element of each block that reaches it.
 * The script sets the speed and fills block slots, rollerTransform changes the form from the keys,
 * and rollerPlay compares the two at one fixed x. Pet, blocks and scroll then move in separate
 * calls, so a caller can hold one still while another goes on.
 */
#include "Minigames/Roller.h"

#include <algorithm>

#include "Minigames/MinigameCourses.h"

namespace {

constexpr int TURN_FRAMES = 8;
constexpr int BLOCK_GONE_X = -47;
constexpr int HINT_FROM_X = 140;
constexpr int GROUND_TILE = 32;

void spawn(RollerRun& run, int kind, int x) {
  const int slot = rollerFreeSlot(run);
  // No course fills the three slots; a block that finds none is dropped.
  if (slot >= 0) run.blocks[slot] = RollerBlock{kind, x};
}

// Runs the script row of this frame; true at the goal.
bool runScript(RollerRun& run) {
  const RollerCourse& course = rollerCourse(run.level);
  // Script rows and the goal count only at multiples of 10; a goal between them would never be
  // reached.
  if (run.progress % 10 != 0) return false;
  if (run.progress == course.goal) return true;
  for (int i = 0; i < course.count; i++) {
    const RollerStep& step = course.steps[i];
    if (step.progress != run.progress) continue;
    // A negative speed or kind leaves that part of the row out. The speed must not become 0, since
    // rollerScroll divides by it.
    if (step.speed >= 0) run.speed = step.speed;
    if (step.kind >= 0) spawn(run, step.kind, step.x);
    break;
  }
  return false;
}

}  // namespace

void rollerReset(RollerRun& run, int level) {
  run.level = level;
  run.progress = 0;
  run.speed = rollerCourse(level).speed;
  run.scroll = 0;
  run.form = 0;
  run.morph = PET_ROLLING;
  run.morphFrame = 0;
  run.crashIndex = -1;
  run.hintTimer = level == 0 ? 0 : -1;
  for (RollerBlock& b : run.blocks) b = RollerBlock{-1, 0};
}

int rollerTransform(RollerRun& run, const int keyStates[ROLLER_ELEMENTS]) {
  for (int e = 0; e < ROLLER_ELEMENTS; e++) {
    // A key that is in the table keeps a held form even when it starts no turn, because both
    // returns come before the turn back.
    if (keyStates[e] == -1) continue;
    // The first key held decides; a press counts only while the pet rolls.
    if (keyStates[e] < 1 || run.morph != PET_ROLLING) return -1;
    run.morph = PET_TURNING_IN;
    run.form = e;
    run.morphFrame = 0;
    return e;
  }
  // A key let go during the turn in has no effect yet: the turn finishes first, then the next call
  // without keys turns the pet back.
  if (run.morph == PET_HOLDING) {
    run.morph = PET_TURNING_BACK;
    run.morphFrame = 0;
  }
  return -1;
}

RollerOutcome rollerPlay(RollerRun& run) {
  const bool goal = runScript(run);
  run.progress++;
  if (goal) return ROLLER_GOAL;
  for (int i = 0; i < ROLLER_SLOTS; i++) {
    const RollerBlock& b = run.blocks[i];
    // A block has to land exactly on this x. From 234 at speed 4 it does so after 30 moves; a
    // distance the speed does not divide would carry it past untested.
    if (b.kind == -1 || b.x != ROLLER_PET_X) continue;
    // The form protects from the first frame of turning in to the last of turning back.
    if (run.morph != PET_ROLLING && run.form == b.kind) return ROLLER_ROLLING;
    run.crashIndex = i;
    return ROLLER_CRASH;
  }
  return ROLLER_ROLLING;
}

void rollerMovePet(RollerRun& run) {
  if (run.morph == PET_ROLLING) return;
  run.morphFrame++;
  // While the form is held the counter simply runs on, which drives the two alternating pictures.
  if (run.morphFrame < TURN_FRAMES) return;
  if (run.morph == PET_TURNING_IN) {
    run.morph = PET_HOLDING;
    run.morphFrame = 0;
  } else if (run.morph == PET_TURNING_BACK) {
    run.morph = PET_ROLLING;
    run.morphFrame = 0;
  }
}

void rollerMoveBlocks(RollerRun& run, bool rolling) {
  for (RollerBlock& b : run.blocks) {
    if (b.kind == -1) continue;
    if (rolling) b.x -= run.speed;
    if (b.x < BLOCK_GONE_X) b.kind = -1;
  }
  if (rolling && run.hintTimer >= 0) run.hintTimer++;
}

void rollerScroll(RollerRun& run) {
  // At speed 4 the count wraps after 8 frames, one tile of 32. Testing with >= also catches a
  // count left too high when the speed rises.
  if (++run.scroll >= GROUND_TILE / run.speed) run.scroll = 0;
}

int rollerMorphPicture(const RollerRun& run) {
  const int half = run.morphFrame / 2;
  switch (run.morph) {
    case PET_TURNING_IN:
      return std::min(half, 3);
    case PET_HOLDING:
      return 4 + half % 2;
    default:
      return 6 + std::min(half, 3);
  }
}

// One picture per 18 pixels: x 198 gives 0, x 114 gives 4, and from x 18 down it stays at 10.
int rollerBlockPicture(int x) { return std::max(0, std::min((198 - x) / 18, 10)); }

bool rollerHintShown(const RollerRun& run, const RollerBlock& block) {
  // Four frames on, four off, until the block comes within x 140.
  return run.hintTimer >= 0 && run.hintTimer % 8 < 4 && block.kind != -1 && block.x > HINT_FROM_X;
}

int rollerFreeSlot(const RollerRun& run) {
  for (int i = 0; i < ROLLER_SLOTS; i++) {
    if (run.blocks[i].kind == -1) return i;
  }
  return -1;
}
