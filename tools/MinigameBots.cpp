/*
 * Chooses input for the handheld games from what is on show. The roller and racer choices are
 * worked out afresh from the run passed in, with nothing remembered between frames. The samurai
 * and Simon readers compare the frame's pixels with the game's own pictures, so the frame must be
 * drawn before they are asked. SimonPlayer builds on SimonEyes and switches between watching a
 * turn and playing it back.
 */
#include "MinigameBots.h"

#include <algorithm>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Minigames/SimonSaysScreen.h"

namespace {

// A lane with nothing coming gives 1 << 30, so it beats any lane with a hit due. An arrowTime of 4
// with two frames left to RACER_HIT_FRAME gives 6.
int nextHitIn(const RacerRun& shown, int lane) {
  int soonest = 1 << 30;
  for (const RacerObstacle& o : shown.obstacles) {
    if (o.kind == -1 || !(o.laneMask & lane) || o.frame > RACER_HIT_FRAME) continue;
    soonest = std::min(soonest, o.arrowTime + RACER_HIT_FRAME - o.frame);
  }
  return soonest;
}

// The first turn's length by level: the turn the demonstration starts with.
constexpr int kFirstTurn[3] = {3, 5, 6};

}  // namespace

int rollerPlayerElement(const RollerRun& shown) {
  const RollerBlock* next = nullptr;
  for (const RollerBlock& b : shown.blocks) {
    // A block that one more step of speed would carry past the pet no longer counts.
    if (b.kind == -1 || b.x - shown.speed < ROLLER_PET_X) continue;
    if (next == nullptr || b.x < next->x) next = &b;
  }
  if (next == nullptr) return -1;
  return shown.morph == PET_ROLLING || shown.form == next->kind ? next->kind : -1;
}

RacerKeys racerDriverKeys(const RacerRun& shown) {
  const int lanes[3] = {LANE_CENTRE, LANE_LEFT, LANE_RIGHT};  // the order ties are settled in
  const int here = racerCarLanes(shown.carState);
  int target = here;
  for (int lane : lanes) {
    // The strict comparison keeps the present lane on a tie.
    if (nextHitIn(shown, lane) > nextHitIn(shown, target)) target = lane;
  }
  // Crossing over passes the centre for three frames.
  const bool crossing = (here | target) == (LANE_LEFT | LANE_RIGHT);
  if (crossing && nextHitIn(shown, LANE_CENTRE) <= 3) target = here;
  // Crossing from left to right presses neither key at first; right is pressed only once the car
  // is no longer in the left lane.
  return RacerKeys{target == LANE_LEFT && here != LANE_RIGHT, target == LANE_RIGHT && here != LANE_LEFT};
}

int SamuraiFullMark::shown(SDL_Surface* frame, int column) const {
  SDL_Surface* bar = s->samuBar.get();
  if (bar == nullptr) return 0;
  int same = 0;
  for (int c = 0; c < SamuraiScreen::BAR_W; c++) {
    const unsigned mark = GetPixel(bar, column + c, SAMURAI_FULL_MARK_ROW);
    // Keyed pixels are left out here as in pixels(), so the two counts can be compared.
    if ((bar->flags & SDL_SRCCOLORKEY) && mark == bar->format->colorkey) continue;
    same += GetPixel(frame, s->viewX[0] + SamuraiScreen::BAR_X + c,
                     s->viewY[0] + SamuraiScreen::BAR_Y + SAMURAI_FULL_MARK_ROW) == mark;
  }
  return same;
}

int SamuraiFullMark::pixels(int column) const {
  SDL_Surface* bar = s->samuBar.get();
  if (bar == nullptr) return 0;
  int n = 0;
  for (int c = 0; c < SamuraiScreen::BAR_W; c++)
    n += !((bar->flags & SDL_SRCCOLORKEY) && GetPixel(bar, column + c, SAMURAI_FULL_MARK_ROW) == bar->format->colorkey);
  return n;
}

SimonEyes::SimonEyes(SimonSaysScreen* s, SDL_Surface* frame) : frame(frame) {
  for (int b = 0; b < SIMON_BUTTONS; b++) {
    SDL_Surface* lit = s->imgButtons[b].get();
    SDL_Surface* unlit = s->imgButtonsDisabled[b].get();
    if (lit == nullptr || unlit == nullptr) continue;
    const int x0 = s->viewX[0] + SimonSaysScreen::buttonX[b], y0 = s->viewY[0] + SimonSaysScreen::buttonY[b];
    for (int y = 0; y < lit->h; y++)
      for (int x = 0; x < lit->w; x++) {
        const unsigned on = GetPixel(lit, x, y), off = GetPixel(unlit, x, y);
        const bool keyed =
            (lit->flags & SDL_SRCCOLORKEY) && (on == lit->format->colorkey || off == lit->format->colorkey);
        // Only pixels that tell lit from unlit are kept; a button with a missing picture gets none
        // and is never reported lit.
        if (!keyed && on != off) probes[b].push_back({x0 + x, y0 + y, on, off});
      }
  }
}

int SimonEyes::litButton() const {
  for (int b = 0; b < SIMON_BUTTONS; b++) {
    int on = 0, off = 0;
    for (const Probe& p : probes[b]) {
      const unsigned seen = GetPixel(frame, p.x, p.y);
      on += seen == p.on;
      off += seen == p.off;
    }
    if (on > off) return b;
  }
  return -1;
}

SimonPlayer::SimonPlayer(SimonSaysScreen* s, SDL_Surface* frame)
    : eyes(s, frame), turn(kFirstTurn[s->level < 0 ? 0 : s->level > 2 ? 2 : s->level]) {}

int SimonPlayer::next() {
  if (playing) {
    if (wait > 0) {
      wait--;
      return -1;
    }
    if (played < seen.size()) {
      wait = kPressGap;
      return seen[played++];
    }
    // The turn is played back: the next one is one button longer.
    playing = false;
    turn++;
    seen.clear();
    before = -1;
  }
  const int lit = eyes.litButton();
  // A press counts only after a frame with none lit, so a button held lit is learned once.
  if (lit != -1 && before == -1) seen.push_back(lit);
  before = lit;
  // Playback waits for the last button to go dark.
  if (static_cast<int>(seen.size()) >= turn && lit == -1) {
    playing = true;
    played = 0;
    wait = 0;
  }
  return -1;
}
