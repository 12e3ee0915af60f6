/*
 * Runs a walk through a row of rooms, each blocked by an object that the right word from a list
 * removes. The caller owns phase and frameCount, and three functions move them: ruziKeys on input,
 * ruziStep for time, walking and fades, ruziWindowStep for the windows. Each phase expects
 * frameCount to start at 0, so a change of phase that counts frames resets it. ruziSetRoom
 * rebuilds the room and word list from the level and room index, which must be set first.
 */
#include "Minigames/Ruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RuziTables.h"

const uint8_t (&ruziRoomTables)[RUZI_ROOMS][RUZI_ROWS][RUZI_COLUMNS] = kRuziRoomTables;

int ruziRoomFacing(int room) { return kRuziRoomFacing[room]; }
const char* ruziCorrectWord(int object) { return kRuziCorrectWords[object]; }
int ruziWordSize(int object) { return kRuziWordSizes[object]; }
const char* ruziDecoy(int object, int index) { return kRuziDecoys[object][index]; }
const char* const* ruziNearWords(int object) { return kRuziNearWords[object]; }

namespace {

// By level: the list's columns and rows and the decoy pool drawn from.
const int kColumns[3] = {1, 2, 3};
const int kRows[3] = {6, 8, 8};
const int kPools[3] = {8, 16, 24};

// Facing is 0 down, 1 up, 2 right, 3 left, the same order as `directions` in ruziKeys.
const int kStepCol[4] = {0, 0, 1, -1};
const int kStepRow[4] = {1, -1, 0, 0};

// ruziNeighbour's -1 for a cell off the grid fails this test too, so the room's edge blocks like a
// wall.
bool walkable(int cell) { return cell == RUZI_FLOOR || cell == RUZI_START; }

// A list key acts on its press and then every 4 frames while held.
bool listKeyActs(int state) { return state == 1 || state == 2 || (state > 5 && state % 4 == 0); }

void copyWord(char* to, const char* from, size_t size) {
  std::strncpy(to, from, size - 1);
  // strncpy writes no end mark when the word fills the space, so it is set here. The size must be
  // at least 1.
  to[size - 1] = '\0';
}

}  // namespace

void ruziNewGame(RuziGame& g, int level, bool japanese) {
  g.level = std::min(2, std::max(0, level));
  g.moving = 0;
  g.ruziCol = g.ruziRow = 0;
  g.objectCol = g.objectRow = 0;
  g.roomIndex = 0;
  for (int r = 0; r < RUZI_ROOMS - 1; r++) {
    bool taken;
    do {
      // Draws again until the object differs from those of the earlier rooms. With 17 objects to
      // draw from, this ends only while no more than 17 rooms need one.
      g.roomObstacles[r] = std::rand() % 17 + 1;
      taken = std::find(g.roomObstacles, g.roomObstacles + r, g.roomObstacles[r]) != g.roomObstacles + r;
    } while (taken);
  }
  // The last room stands outside the draw: 1 time in 20 it holds the rare object, else the chest.
  g.roomObstacles[RUZI_ROOMS - 1] = std::rand() % 20 == 0 ? RUZI_RARE_OBJECT : RUZI_CHEST;
  // Needs the level, the room index and the drawn objects, so it comes after them.
  ruziSetRoom(g);
  g.cursorRow = g.cursorCol = 0;
  g.solved = false;
  g.timer = japanese ? RUZI_TIME_JAPANESE : RUZI_TIME;
  g.whiteAlpha = 255;
  // The first exit fades in as every later one does.
  g.blackAlpha = 0;
  g.timedOut = false;
  g.songPending = true;
}

void ruziSetRoom(RuziGame& g) {
  g.cursorRow = g.cursorCol = 0;
  std::memcpy(g.room, ruziRoomTables[g.roomIndex], sizeof g.room);
  g.facing = ruziRoomFacing(g.roomIndex);
  for (int r = 0; r < RUZI_ROWS; r++) {
    for (int c = 0; c < RUZI_COLUMNS; c++) {
      // The table's markers give the positions of the object and of Ruzi; if a marker appeared
      // twice, the later cell in row order would win.
      if (g.room[r][c] == RUZI_OBJECT) {
        g.objectCol = c;
        g.objectRow = r;
      } else if (g.room[r][c] == RUZI_START) {
        g.ruziCol = c;
        g.ruziRow = r;
      }
    }
  }
  const int object = g.roomObstacles[g.roomIndex];
  copyWord(g.correctWord, ruziCorrectWord(object), sizeof g.correctWord);
  g.wordLength = ruziWordSize(object);
  g.wordColumns = kColumns[g.level];
  g.wordRows = kRows[g.level];
  const int pool = kPools[g.level];
  // The list has 6, 16 or 24 places against pools of 8, 16 and 24. The pool must never be the
  // smaller, or the search for an unused decoy below would not end.
  const int n = g.wordColumns * g.wordRows;
  std::memset(g.choices, 0, sizeof g.choices);
  const int right = std::rand() % n;
  bool given[RUZI_DECOYS] = {};
  for (int k = 0; k < n; k++) {
    // A decoy is drawn for the right word's place as well and marked as used, so that one does not
    // appear in the list.
    int index = std::rand() % pool;
    while (given[index]) index = (index + 1) % pool;
    given[index] = true;
    // Places fill column by column: with 8 rows, k = 11 is row 3 of column 1.
    char* place = g.choices[k % g.wordRows][k / g.wordRows];
    copyWord(place, k == right ? g.correctWord : ruziDecoy(object, index), sizeof g.choices[0][0]);
  }
}

void ruziNextRoom(RuziGame& g) {
  g.solved = false;
  // Raised before the room is set, since ruziSetRoom reads it. It must not go past the last room;
  // ruziStep checks that before calling.
  g.roomIndex++;
  ruziSetRoom(g);
}

const char* ruziChoice(const RuziGame& g, int k) { return g.choices[k % g.wordRows][k / g.wordRows]; }

const char* ruziChosen(const RuziGame& g) { return g.choices[g.cursorRow][g.cursorCol]; }

int ruziNeighbour(const RuziGame& g, int facing) {
  const int c = g.ruziCol + kStepCol[facing], r = g.ruziRow + kStepRow[facing];
  if (c < 0 || c >= RUZI_COLUMNS || r < 0 || r >= RUZI_ROWS) return -1;
  return g.room[r][c];
}

void ruziKeys(RuziGame& g, int& phase, int& frameCount, const RuziKeys& keys) {
  const bool live = g.timer > RUZI_KEYS_DEAD && !g.timedOut;
  if (phase == RUZI_WALK) {
    // Tested before `live`, so the pause also works when the other keys are dead, and in the
    // middle of a step.
    if (keys.enter > 0) {
      phase = RUZI_PAUSE;
      frameCount = 0;
      // ruziStep darkens the pause from this value upwards, so it has to start clear.
      g.blackAlpha = 0;
      return;
    }
    if (!live || g.moving) return;
    const int directions[4] = {keys.down, keys.up, keys.right, keys.left};
    for (int f = 0; f < 4; f++) {
      if (directions[f] <= 0) continue;
      g.facing = f;
      // A blocked direction still turns Ruzi, which is how he comes to face an object he cannot
      // walk onto.
      if (walkable(ruziNeighbour(g, f))) {
        g.ruziCol += kStepCol[f];
        g.ruziRow += kStepRow[f];
        g.moving = 1;
        frameCount = 0;
      }
      // The first direction held, in the order down, up, right, left, uses up the frame even when
      // blocked, so the action key waits.
      return;
    }
    if (keys.action > 0) {
      if (ruziNeighbour(g, g.facing) == RUZI_OBJECT) phase = RUZI_WINDOW_OPEN;
      frameCount = 0;
    }
  } else if (phase == RUZI_CHOOSE) {
    if (!live) return;
    // The cursor stops at the list's edges and does not wrap.
    if (listKeyActs(keys.down)) g.cursorRow = std::min(g.wordRows - 1, g.cursorRow + 1);
    if (listKeyActs(keys.up)) g.cursorRow = std::max(0, g.cursorRow - 1);
    if (listKeyActs(keys.right)) g.cursorCol = std::min(g.wordColumns - 1, g.cursorCol + 1);
    if (listKeyActs(keys.left)) g.cursorCol = std::max(0, g.cursorCol - 1);
    if (keys.action > 0) {
      phase = RUZI_WINDOW_CLOSE;
      frameCount = 0;
    }
  } else if (phase == RUZI_REFUSAL) {
    // The wait keeps an action key still held from the choice from closing the refusal at once.
    if (live && frameCount > RUZI_REFUSAL_WAIT && keys.action > 0) {
      phase = RUZI_REFUSAL_CLOSE;
      frameCount = 0;
    }
  }
}

namespace {

// A window's opening or closing: true once its frames are done.
bool windowDone(int& frameCount) { return ++frameCount >= RUZI_WINDOW_FRAMES; }

void stepPlay(RuziGame& g, int phase, int& frameCount) {
  switch (phase) {
    case RUZI_WALK:
      // Frames count only during a step. Ruzi's cell has already changed; what ends here is the
      // slide that ruziSlide draws.
      if (g.moving && ++frameCount >= RUZI_STEP_FRAMES) g.moving = 0;
      break;
    case RUZI_REFUSAL:
      frameCount++;
      break;
    default:
      break;
  }
}

}  // namespace

RuziEvents ruziStep(RuziGame& g, int& phase, int& frameCount, MinigameMenuLink menu) {
  RuziEvents events = {false, false};
  // Phases numbered below RUZI_WALK cost no time, so the order of the phase values matters here.
  if (phase >= RUZI_WALK && g.timer > 0) {
    // The time stops at 0: what is shown stays 000 while the center counts the failure.
    if (--g.timer == 0) {
      g.blackAlpha = 0;
      g.timedOut = true;
      // The timer passes from 1 to 0 once and is not counted further, so the failure is handed
      // over a single time.
      handOverResult(menu, false, g.level);
      events.stopMusic = true;
    }
  }
  switch (phase) {
    case RUZI_FADE_IN:
      g.whiteAlpha = std::max(0, g.whiteAlpha - RUZI_FADE_STEP);
      if (g.whiteAlpha == 0) {
        g.whiteAlpha = 255;
        phase = RUZI_READY;
        frameCount = 0;
      }
      break;
    case RUZI_LEAVE_ROOM:
      // frameCount stays at the hold's end while the black grows, so the hold is not repeated.
      if (frameCount < RUZI_LEAVE_HOLD) {
        frameCount++;
        break;
      }
      g.blackAlpha = std::min(255, g.blackAlpha + RUZI_FADE_STEP);
      // The room is swapped only under full black, which hides the change; RUZI_ENTER_ROOM then
      // fades down from 255.
      if (g.blackAlpha < 255) break;
      frameCount = 0;
      if (g.roomIndex == RUZI_ROOMS - 1) {
        phase = RUZI_SUCCESS;
      } else {
        ruziNextRoom(g);
        phase = RUZI_ENTER_ROOM;
      }
      break;
    case RUZI_ENTER_ROOM:
      g.blackAlpha = std::max(0, g.blackAlpha - RUZI_FADE_STEP);
      if (g.blackAlpha == 0) {
        phase = RUZI_WALK;
        frameCount = 0;
      }
      break;
    default:
      // Once the time is out, no window closes on a verb and no step ends.
      if (phase >= RUZI_WALK && !g.timedOut) stepPlay(g, phase, frameCount);
      break;
  }
  // Comes after the switch, so a counted failure overrides a phase chosen in this same frame. The
  // two excluded phases keep the window from restarting and a quit from being undone.
  if (phase != RUZI_FAIL_WINDOW && phase != RUZI_QUIT_FADE && failureCounted(menu)) {
    phase = RUZI_FAIL_WINDOW;
    frameCount = 0;
  }
  if (phase == RUZI_PAUSE || phase == RUZI_FAIL_WINDOW || menu.menuState == MENU_RESULT_FAILURE)
    g.blackAlpha = std::min(255, g.blackAlpha + RUZI_FADE_STEP);
  return events;
}

RuziEvents ruziWindowStep(RuziGame& g, int& phase, int& frameCount) {
  RuziEvents events = {false, false};
  // Once the time is out, no window closes on a verb.
  if (g.timedOut) return events;
  switch (phase) {
    case RUZI_WINDOW_OPEN:
      if (windowDone(frameCount)) {
        phase = RUZI_CHOOSE;
        frameCount = 0;
      }
      break;
    case RUZI_WINDOW_CLOSE:
      if (!windowDone(frameCount)) break;
      frameCount = 0;
      // The texts are compared, not the places. The cursor still marks the choice, because
      // ruziKeys moves it only in RUZI_CHOOSE.
      if (std::strcmp(ruziChosen(g), g.correctWord) == 0) {
        g.solved = true;
        events.solvedSound = true;
        phase = RUZI_LEAVE_ROOM;
        // Leaving the room fades from clear, whatever an earlier pause left in the black.
        g.blackAlpha = 0;
      } else {
        phase = RUZI_REFUSAL_OPEN;
      }
      break;
    case RUZI_REFUSAL_OPEN:
      if (windowDone(frameCount)) {
        phase = RUZI_REFUSAL;
        frameCount = 0;
      }
      break;
    case RUZI_REFUSAL_CLOSE:
      if (windowDone(frameCount)) {
        phase = RUZI_WALK;
        frameCount = 0;
      }
      break;
    default:
      break;
  }
  return events;
}

void ruziTimeText(int timer, char out[8]) {
  // Shows hundredths of RUZI_TIME, rounded down, so a timer equal to RUZI_TIME reads 100. The cap
  // holds the text to three digits.
  const int shown = std::max(0, timer) * 100 / RUZI_TIME;
  std::snprintf(out, 8, "%03d", std::min(999, shown));
}

// Below the limit the number shows for 8 of every 15 frames, at remainders 7 to 14.
bool ruziTimeShown(int timer) { return timer >= RUZI_BLINK_BELOW || timer % 15 > 6; }

int ruziColumnStep(const RuziGame& g) { return 6 * g.wordLength + 6; }

// For words of 5 letters in two columns this gives 35 * 2 + 11 = 81, while ruziColumnStep sets the
// columns 36 apart.
int ruziWindowWidth(const RuziGame& g) { return (6 * g.wordLength + 5) * g.wordColumns + 11; }

int ruziWindowHeight(const RuziGame& g) { return 7 * g.wordRows + 8; }

// The fixed text takes 18 of the 39 characters that fit, which leaves 21 for the word; a longer
// line is cut.
void ruziRefusalText(const RuziGame& g, char out[40]) { std::snprintf(out, 40, "YOU CAN'T \"%s\" HERE!", ruziChosen(g)); }

void ruziSlide(const RuziGame& g, int frameCount, int& dx, int& dy, int& picture) {
  dx = dy = 0;
  picture = 0;
  if (!g.moving) return;
  // Ruzi is drawn a full cell behind his new position and catches up 2 pixels a frame.
  // RUZI_STEP_FRAMES has to be half of RUZI_CELL for him to arrive without a jump.
  const int back = RUZI_CELL - 2 * frameCount;
  dx = -kStepCol[g.facing] * back;
  dy = -kStepRow[g.facing] * back;
  picture = frameCount / 4;
}
