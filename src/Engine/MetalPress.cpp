#include "Engine/MetalPress.h"

#include <algorithm>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Sound/SoundEffects.h"

namespace {

// Moves that started at rest: k rows up (positive) or down (negative), plus a frame count.
const int PRESS_STEPS_PER_ROW = 100;
const int PRESS_ROW_DUE = 6;        // frame count at which the next row moves
const int PRESS_SHAKE_FRAME = 5;    // frame count at which the move shakes or sounds
const int PRESS_RISE_DONE = 10;     // a rise settles from 5 to 10
const int PRESS_RECEDE_DONE = -12;  // a recession settles from -5 to -12
const int PRESS_COOLDOWN = 10;      // matcher cooldown after a move
const int TREMBLE_ROWS = 3;

int roundedToRow(int hp) { return hp / PRESS_HP_PER_ROW * PRESS_HP_PER_ROW; }

// A move of three rows or more, or one that squeezes the last rows, shakes the screen;
// any other move only sounds.
void shakeOrSound(PuzzleBoard* b) {
  if (b->rowEnd < 3 || b->tremble) {
    b->tremble = false;
    trembleOffset();
  } else {
    PlaySoundEffect(soundPressAscend, 0);
  }
}

int pressAtRest(PuzzleBoard* b, bool autoPress) {
  if (!b->settled) return 0;
  int level = pressRowLevel(b->pressHP);
  int standing = pressRowLevel(b->pressLevelHP);
  if (b->comboTimer == 0 && level > standing) {
    int k = level - standing;
    b->pressStep = -PRESS_STEPS_PER_ROW * k;
    if (k >= TREMBLE_ROWS) b->tremble = true;
    b->pressLevelHP = roundedToRow(b->pressHP);
    return 1;
  }
  if (b->comboTimer != 0 || b->flipCooldown != 0 || b->matched || b->dangerLatch != 0) return 0;

  if (autoPress && b->autoPressCountdown < 1) {
    b->pressHP -= 13000 + PRESS_HP_PER_ROW * (b->speedLevel / 20);
    b->autoPressCountdown = (30 - (b->speedLevel % 20) / 2) * 30;
  }
  if (b->pressHP < 0) b->pressHP = 0;
  level = pressRowLevel(b->pressHP);
  if (level < standing) {
    b->pressStep = PRESS_STEPS_PER_ROW * (standing - level);
    if (b->pressStep >= TREMBLE_ROWS * PRESS_STEPS_PER_ROW) b->tremble = true;
    b->pressLevelHP = roundedToRow(b->pressHP);
    return 1;
  }
  return 0;
}

void pressRising(PuzzleBoard* b) {
  if (b->pressStep == PRESS_RISE_DONE) {
    b->pressStep = 0;
    b->flipCooldown = PRESS_COOLDOWN;
    return;
  }
  if (b->pressStep % PRESS_STEPS_PER_ROW == PRESS_ROW_DUE &&
      b->pressStep >= PRESS_STEPS_PER_ROW + 1) {
    b->pressStep -= PRESS_STEPS_PER_ROW + 1;
    // A press sent up over a board that is already pushed out moves no further rows.
    if (b->rowEnd <= 0) return;
    if (b->result == RESULT_PLAYING) moveRows(b);
    b->rowEnd--;
    // The last two rows always go together: the board is lost.
    if (b->rowEnd == 2) b->pressStep = 2 * PRESS_STEPS_PER_ROW + PRESS_SHAKE_FRAME;
    bool even = b->cursorCol % 2 == 0;
    if (!(even && b->cursorRow == 1) && !(!even && b->cursorRow == 2)) b->cursorRow--;
    return;
  }
  if (b->pressStep == PRESS_SHAKE_FRAME) shakeOrSound(b);
  b->pressStep++;
}

void pressReceding(PuzzleBoard* b, int spawnKind) {
  if (b->pressStep == PRESS_RECEDE_DONE) {
    b->pressStep = 0;
    b->flipCooldown = PRESS_COOLDOWN;
    return;
  }
  if (b->pressStep % PRESS_STEPS_PER_ROW == -PRESS_ROW_DUE &&
      b->pressStep < -PRESS_STEPS_PER_ROW) {
    b->pressStep += PRESS_STEPS_PER_ROW + 1;
    if (b->result == RESULT_PLAYING) moveRowsDown(b, spawnKind);
    b->rowEnd++;
    b->cursorRow++;
    return;
  }
  if (b->pressStep == -PRESS_SHAKE_FRAME) shakeOrSound(b);
  b->pressStep--;
}

}  // namespace

int metallicPress(PuzzleBoard* b, bool autoPress, int spawnKind) {
  if (b->rowEnd == 0 && b->result == RESULT_PLAYING) youLose(b);
  if (autoPress) b->autoPressCountdown--;
  if (b->pressStep == 0) return pressAtRest(b, autoPress);
  if (b->pressStep >= 1) {
    pressRising(b);
  } else {
    pressReceding(b, spawnKind);
  }
  return 0;
}

void moveRows(PuzzleBoard* b) {
  // Special blocks pushed out of the spawn row come again.
  for (int c = b->colBegin; c < b->colEnd; c++) {
    if (b->kind[0][c] == KIND_WIND) b->fongPending = 1;
    if (b->kind[0][c] == KIND_VOID) b->kongPending = 1;
  }
  for (int r = 0; r <= b->rowEnd - 2; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) b->kind[r][c] = b->kind[r + 1][c];
  }
}

void moveRowsDown(PuzzleBoard* b, int spawnKind) {
  // Rows under the press are shifted too; the grid ends at its last row.
  int bottom = std::min(b->rowEnd + 1, BOARD_ROWS - 1);
  for (int r = bottom; r >= 1; r--) {
    for (int c = b->colBegin; c < b->colEnd; c++) b->kind[r][c] = b->kind[r - 1][c];
  }
  for (int c = b->colBegin; c < b->colEnd; c++) {
    int kind;
    if (b->fongPending == 1 && c == 3) {
      kind = KIND_WIND;
      b->fongPending = -1;
    } else if (b->kongPending == 1 && c == 5) {
      kind = KIND_VOID;
      b->kongPending = -1;
    } else {
      kind = spawnKind == -1 ? randomNumber(0, b->level + 4) : spawnKind;
    }
    b->kind[0][c] = kind;
  }
  for (int r = 0; r <= bottom; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) b->state[r][c] = STATE_IDLE;
  }
}

void youLose(PuzzleBoard* b) {
  b->cursorEnabled = false;
  b->lost = true;
  b->comboTimer = b->timerAtBurst = 0;
  b->attack = 0;
}

void pressAddHP(PuzzleBoard* b, int points) {
  b->pressHP = std::min(b->pressHP + points, PRESS_HP_MAX);
}

void metallicRecover(PuzzleBoard* b) {
  if (!b->settled || b->comboTimer != 0 || b->attack == 0) return;
  pressAddHP(b, b->attack);
  b->attack = 0;
}

void metallicAttack(PuzzleBoard* own, PuzzleBoard* opponent) {
  if (!own->settled || own->comboTimer != 0 || own->attack == 0) return;
  int hit = own->attack * own->attackShare / 100;
  const int heal = own->attackShare + own->defenceShare == 100 ? own->attack - hit
                                                               : own->attack * own->defenceShare / 100;
  const int healed = own->pressHP + heal;
  // Healing past the top is not lost: it goes into the hit.
  if (healed > PRESS_HP_MAX) hit += healed - PRESS_HP_MAX;
  own->pressHP = std::min(healed, PRESS_HP_MAX);
  opponent->pressHP -= hit;
  own->attack = 0;
}

void trembleOffset() { g_DrawOffset = 2; }

void drawOffset() {
  switch (g_DrawOffset) {
    case 2:
      g_DrawOffset = -2;
      PlaySoundEffect(soundPress, 0);
      break;
    case -2: g_DrawOffset = 1; break;
    case 1: g_DrawOffset = -1; break;
    default: g_DrawOffset = 0; break;
  }
}
