/*
 * Works out one frame of the map's picture: each step moves some fields of the shared MapLook on
 * by a frame, and the screen draws what they leave. The walk is kept in MapWalk, which these steps
 * read and drive through its functions. The idle counter ties them together: standingStep counts
 * it up, the walking, entering, result and bubble steps set it back to 0, and raiseAlterAlpha
 * compares it with the same threshold.
 */
#include "Story/MapLook.h"

#include <algorithm>

#include "Story/MapResults.h"
#include "Story/StoryStages.h"

namespace {

// Frames of the idle animation by time, from the first frame of each run.
struct IdleRun {
  int from, to;
  int frame;  // the first frame
  bool moves; // advances every third frame
};
// The runs follow one another without gaps, both ends included. In a moving run t = 80 shows 8 +
// (80 - 72) / 3 = 10.
const IdleRun kIdleRuns[] = {
    {0, 5, 0, true},      {6, 35, 2, false},   {36, 41, 3, true},   {42, 71, 7, false},
    {72, 95, 8, true},    {96, 125, 15, false}, {126, 146, 16, true}, {147, 177, 22, false},
};
const int kIdleStart = 90;  // frames standing before the idle animation
// From t = 177 the count returns to 129, so the last 48 frames repeat for as long as she waits.
const int kIdleEnd = 177, kIdleLoop = 129;

// Vertical offset of the rank letters at each step of their bounce.
const int kBounce[12] = {0, -1, -2, -3, -2, -1, 0, -1, -2, -1, 0, -1};

int clampAlpha(int a) { return std::max(0, std::min(255, a)); }

void atCell(MapLook& look, int x, int y) {
  look.heroX = x * 16;
  look.heroY = y * 16;
}

}  // namespace

int idleFrame(int t) {
  for (const IdleRun& r : kIdleRuns) {
    if (t >= r.from && t <= r.to) return r.moves ? r.frame + (t - r.from) / 3 : r.frame;
  }
  return kIdleRuns[0].frame;
}

// The threshold keeps this from working against the fade in standingStep. Once a step clears the
// counter, the paths need 18 frames from 75 back to 255.
void raiseAlterAlpha(MapLook& look) {
  if (look.idleCounter < kIdleStart) look.alterAlpha = std::min(255, look.alterAlpha + 10);
}

void standingStep(MapLook& look, MapWalk& w, int mapState, bool topScreen, uint32_t storyHours) {
  chooseSpeed(w, mapState == STORY_MAP_IDLE, look.bubbleOpen);
  atCell(look, w.prevX, w.prevY);
  look.heroFrame = 0;
  // Under another screen the idle count is kept but does not advance.
  if (!topScreen) {
    look.heroSprite = HERO_STANDING;
    return;
  }
  // In the car the count below is never reached, so the idle animation cannot start.
  if (w.walkStep == 4) {
    look.heroSprite = HERO_CAR_FRONT;
    look.heroFrame = static_cast<int>((storyHours / 3) % 2);
    return;
  }
  look.idleCounter += 1;
  if (look.idleCounter < kIdleStart) {
    look.heroSprite = HERO_STANDING;
    return;
  }
  int t = look.idleCounter - kIdleStart;
  // The counter goes back together with t; otherwise every later frame would land here again and
  // the picture would freeze.
  if (t >= kIdleEnd) {
    t = kIdleLoop;
    look.idleCounter = kIdleStart + kIdleLoop;
  }
  look.heroSprite = HERO_WAITING;
  look.heroFrame = idleFrame(t);
  if (t > 95) look.alterAlpha = std::max(75, look.alterAlpha - 10);
}

// Leaves the frame counter alone: walkStep ends a walk with it at 0, and 0 makes the first frame
// glide to the target set here instead of asking SetNextXY for another.
void startStep(MapLook& look, MapWalk& w, int dir, int& mapState) {
  mapState = STORY_MAP_WALKING;
  w.walkDir = dir;
  stepTarget(w.posX, w.posY, dir, &w.posX, &w.posY);
  // This only asks for closing; bubbleStep shrinks the bubble and clears bubbleOpen at the end.
  if (look.bubbleOpen) look.bubbleActive = false;
  look.stageLabelShown = false;
}

void walkStep(MapLook& look, MapWalk& w, const MapStages& stages, int& mapState, int& frameCounter,
              int& selection) {
  look.beeperCounter = 45;
  look.switchToSpecial = look.switchToNormal = false;
  look.showNormalObjective = true;
  look.idleCounter = 0;
  // A cell is 16 pixels wide, so a walkStep of 2 takes 8 frames and 4 takes 4. It must not be 0.
  const int frames = 16 / w.walkStep;
  bool stop = false;
  // A counter of -1 means the last cell was finished without a reason to stop, so the next target
  // is chosen first.
  if (frameCounter == -1) {
    // A corridor that offers no further step ends the walk where she stands.
    stop = !SetNextXY(w);
    frameCounter = stop ? frames : 0;
  }
  if (!stop) {
    setViewPos(w, true, frameCounter);
    look.heroSprite = HERO_WALKING;
    // From cell 5 to cell 6 with a walkStep of 2, frame 3 draws her at 80 + 1 * 3 * 2 = 86.
    look.heroX = w.prevX * 16 + (w.posX - w.prevX) * frameCounter * w.walkStep;
    look.heroY = w.prevY * 16 + (w.posY - w.prevY) * frameCounter * w.walkStep;
    look.heroFrame = (frameCounter * w.walkStep / 8) % 2;
    frameCounter += 1;
    if (frameCounter < frames) return;
    if (w.grids.walkAt(w.posX, w.posY) != MAP_STOP && !CheckPaths(w)) {
      frameCounter = -1;
      return;
    }
  }
  mapState = STORY_MAP_IDLE;
  frameCounter = 0;
  look.stageLabelShown = true;
  selection = stages.indexByPos(w.posX, w.posY);
  chooseSpeed(w, true, look.bubbleOpen);
}

// Pictures 0, 1 and 2 last three frames each and 3 stays from frame 9. A stage without a scene
// before it is covered at frame 11; everything else goes on to ask for its scene at frame 12.
MapEnterAction enterStep(MapLook& look, const MapWalk& w, int& mapState, int& frameCounter, int selection,
                         bool playsIntro, bool replayIntro, int stageId) {
  look.idleCounter = 0;
  atCell(look, w.posX, w.posY);
  look.heroSprite = HERO_ENTERING;
  look.heroFrame = frameCounter <= 8 ? (frameCounter / 3) % 4 : 3;
  const bool stage = isStageRow(selection);
  if (frameCounter == 11 && stage && !replayIntro && !playsIntro) {
    mapState = STORY_MAP_IN_STAGE;
    frameCounter = 0;
    return stageId % 100 == 10 ? ENTER_COVER_BOSS : ENTER_COVER_STAGE;
  }
  // Counting past 12 makes the scene request come once.
  if (frameCounter == 12) {
    frameCounter += 1;
    return ENTER_SCENE;
  }
  frameCounter += 1;
  return ENTER_NONE;
}

void resultPoseStep(MapLook& look, const MapWalk& w, int mapState, int frameCounter) {
  look.idleCounter = 0;
  look.heroFrame = 0;
  if (mapState == STORY_MAP_CUT_SCENE) {
    atCell(look, w.prevX, w.prevY);
  } else {
    atCell(look, w.posX, w.posY);
  }
  switch (mapState) {
    case STORY_MAP_IN_STAGE:
      look.heroSprite = HERO_ENTERING;
      look.heroFrame = 3;
      break;
    case STORY_MAP_WIN:
      look.heroSprite = frameCounter < 16 ? HERO_STANDING : HERO_WIN;
      break;
    case STORY_MAP_FAILED:
      look.heroSprite = frameCounter <= 15 ? HERO_STANDING : HERO_LOSE;
      break;
    case STORY_MAP_RECORDING:
      look.heroSprite = HERO_WIN;
      break;
    default:
      look.heroSprite = HERO_STANDING;
      break;
  }
}

// Steps of 25 with clamping take 11 frames each way and end exactly on 255 or 0, the values tested
// here and in quitWindowReady.
void quitWindowStep(MapLook& look, int& mapState) {
  if (look.quitMenuShown) {
    look.quitAlpha = std::min(255, look.quitAlpha + 25);
    return;
  }
  look.quitAlpha = std::max(0, look.quitAlpha - 25);
  if (look.quitAlpha == 0) mapState = STORY_MAP_IDLE;
}

bool quitWindowReady(const MapLook& look) { return look.quitAlpha == 255; }

void openBubble(MapLook& look) {
  look.bubbleOpen = look.bubbleActive = true;
  look.bubblePhase = 0;
  look.specialTabAlpha = look.normalTabAlpha = 0;
}

// A pending tab switch goes first: the bubble shrinks to phase 0, changes its text and grows again
// to 6. Without one, bubbleActive decides whether the phase rises or falls.
void bubbleStep(MapLook& look) {
  look.idleCounter = 0;
  if (look.switchToSpecial || look.switchToNormal) {
    if (look.bubblePhase > 0) {
      look.bubblePhase -= 1;
      return;
    }
    // The other text opens from the first step.
    look.showNormalObjective = look.switchToNormal;
    look.switchToSpecial = look.switchToNormal = false;
    // The other text has its own size, so the width must be measured again.
    look.bubbleWidth = 0;
    look.bubblePhase = 1;
    return;
  }
  if (look.bubbleActive && look.bubblePhase < 6) {
    look.replayTabAlpha = std::min(255, look.replayTabAlpha + 50);
    look.specialTabAlpha = std::min(255, look.specialTabAlpha + 50);
    look.normalTabAlpha = std::min(255, look.normalTabAlpha + 50);
    look.bubblePhase += 1;
  } else if (!look.bubbleActive && look.bubblePhase > 0) {
    look.replayTabAlpha = std::max(0, look.replayTabAlpha - 50);
    look.specialTabAlpha = std::max(0, look.specialTabAlpha - 50);
    look.normalTabAlpha = std::max(0, look.normalTabAlpha - 50);
    look.bubblePhase -= 1;
  } else if (!look.bubbleActive) {
    // Reached one frame after the phase falls to 0; only now does the bubble count as closed.
    look.specialTabAlpha = look.normalTabAlpha = 255;
    look.showNormalObjective = true;
    look.bubbleWidth = 0;
    look.bubbleOpen = false;
  }
}

// While the bubble shrinks, s runs from 0 to 6. One tab slides out by 15 pixels a step as the
// other comes in, overshoots its resting x (281 or 12) and settles.
MapTabs switchingTabs(const MapLook& look) {
  const int s = 6 - look.bubblePhase;
  if (look.switchToSpecial) {
    const int in[7] = {-28, -18, -8, 2, 15, 11, 12};
    return {true, true, 281 + 15 * s, in[std::max(0, std::min(6, s))]};
  }
  if (look.switchToNormal) {
    const int in = s < 4 ? 320 - (39 * s) / 4 : s == 4 ? 278 : s == 5 ? 282 : 281;
    return {true, true, in, 12 - 15 * s};
  }
  return {false, false, 281, 12};
}

// Each text line raises the bubble by h pixels. The width must be measured before the call, since
// the left-opening side subtracts it.
void bubblePosition(const MapLook& look, const MapWalk& w, bool japanese, int* x, int* y) {
  const int h = japanese ? 11 : 9;
  *y = w.prevY * 16 - h * look.bubbleLines - w.viewY + 37;
  // Near the right edge the bubble opens to the heroine's left.
  *x = w.prevX >= 24 ? w.prevX * 16 - w.viewX - look.bubbleWidth + 23 : w.prevX * 16 - w.viewX + 19;
}

void stageLabelStep(MapLook& look) {
  look.stageLabelFade = look.stageLabelShown ? std::min(8, look.stageLabelFade + 1)
                                             : std::max(0, look.stageLabelFade - 1);
}

// Fades 0 and 1 would give negative values, hence the test. Fade 2 gives 0, 3 gives 42 and 8 gives
// 255.
int stageLabelAlpha(const MapLook& look) {
  return look.stageLabelFade > 1 ? (look.stageLabelFade * 255 - 510) / 6 : 0;
}

// From 45 it stays hidden for four frames, appears at 41, sounds at 40 and is last drawn at 1.
bool beeperStep(MapLook& look, bool* shown) {
  *shown = false;
  if (look.beeperCounter <= 0) return false;
  const bool sound = look.beeperCounter == 40;
  *shown = look.beeperCounter < 42;
  look.beeperCounter -= 1;
  return sound;
}

void startTeleport(MapLook& look) {
  look.teleportPhase = 1;
  look.teleportAlpha = std::min(255, look.teleportAlpha + 25);
}

int teleportStep(MapLook& look, MapWalk& w, const MapStages& stages, int selection) {
  if (look.teleportPhase == 1) {
    look.teleportAlpha = std::min(255, look.teleportAlpha + 25);
    // The jump happens in the frame the shade becomes full, so the change of place is covered.
    if (look.teleportAlpha == 255) {
      look.teleportPhase = 2;
      return gotoNextElement(w, stages, selection);
    }
  } else if (look.teleportPhase == 2) {
    look.teleportAlpha = std::max(0, look.teleportAlpha - 25);
    if (look.teleportAlpha == 0) look.teleportPhase = 0;
  }
  return selection;
}

void rankLettersStep(MapLook& look) {
  look.rankLettersAlpha = 255;
  look.rankLettersOffset = 0;
  if (look.rankLettersFade > 0) {
    look.rankLettersFade -= 1;
    look.rankLettersAlpha = look.rankLettersFade * 51;
  } else if (look.rankLettersBounce < 12) {
    look.rankLettersOffset = kBounce[look.rankLettersBounce];
    look.rankLettersBounce += 1;
  }
}

// Hiding is refused until the bounce has ended and showing until the fade has. The bounce moves
// only while an open stop cell is in view, so without one the letters stay.
bool toggleRankLetters(MapLook& look) {
  if (look.rankLettersShown) {
    if (look.rankLettersBounce >= 12) {
      look.rankLettersShown = false;
      look.rankLettersFade = 5;
    }
    return false;
  }
  if (look.rankLettersFade > 0) return false;
  look.rankLettersShown = true;
  look.rankLettersBounce = 0;
  return true;
}

bool rankLettersVisible(const MapLook& look) { return look.rankLettersShown || look.rankLettersFade > 0; }

// Result 2051 opens gates 2051 and 2050 with the special objective; 2050 opens only 2050. Zero is
// turned away first because it would match every cell without a gate.
bool cellOpening(const MapWalk& w, int x, int y, int resultCode, bool special) {
  if (resultCode == 0) return false;
  for (int v : {w.grids.gateAt(x, y), w.grids.gate2At(x, y)}) {
    if (v == resultCode || (special && v == resultCode - 1)) return true;
  }
  return false;
}

int revealAlpha(int t) { return t < 35 ? clampAlpha(t * 255 / 35) : 255; }

// Stays at 0 up to t = 10 and is full from t = 30.
int revealObstacleAlpha(int t) { return clampAlpha(13 * t - 130); }

void revealSparkles(int t, MapSparkle sparkles[3]) {
  const int start[3] = {0, 10, 20};
  const int dx[3] = {8, 1, 6}, dy[3] = {1, 4, 8};
  for (int i = 0; i < 3; i++) {
    const int u = t - start[i];
    const int frame = u / 2;
    // The test of u is needed because -1 / 2 is 0 and would show a sparkle too early. The third
    // starts at 20 and is cut off at 35, before its twelve frames are through.
    const bool visible = t < 35 && u >= 0 && frame < 12;
    sparkles[i] = {visible ? frame : -1, dx[i], dy[i] - u / 2};
  }
}

void cellsInView(const MapWalk& w, int* x0, int* y0, int* x1, int* y1) {
  *x0 = std::max(0, w.viewX / 16);
  *y0 = std::max(0, w.viewY / 16);
  *x1 = std::min(w.grids.gridWidth - 1, (w.viewX + w.visibleWidth) / 16);
  *y1 = std::min(w.grids.gridHeight - 1, (w.viewY + w.visibleHeight) / 16);
}

void openedPathsStep(MapLook& look, const MapWalk& w, const MapStages& stages, int mapState, int resultCode,
                     bool special) {
  int x0, y0, x1, y1;
  cellsInView(w, &x0, &y0, &x1, &y1);
  bool lettersStepped = false;
  // Counted afresh each frame and only for cells in view; at 0 the recording step shortens its
  // wait.
  look.appearingCells = 0;
  for (int cx = x0; cx <= x1; cx++) {
    for (int cy = y0; cy <= y1; cy++) {
      if (cellOpen(w, stages, cx, cy)) {
        // The flag keeps the letters to one step a frame however many stop cells are visible.
        if (!lettersStepped && w.grids.walkAt(cx, cy) == MAP_STOP && rankLettersVisible(look)) {
          rankLettersStep(look);
          lettersStepped = true;
        }
      } else if (mapState == STORY_MAP_RECORDING && cellOpening(w, cx, cy, resultCode, special)) {
        look.appearingCells += 1;
      }
    }
  }
}
