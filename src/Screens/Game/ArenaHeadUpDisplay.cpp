// The arena's head-up display: the Draw services and their Advance twins.
#include "Screens/Game/GameScreen.h"

#include <cstdio>
#include <initializer_list>

#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/HudLogic.h"
#include "Screens/Game/ArenaParts.h"

using namespace arena;

// A service is drawn as this frame's step will show it: its Draw runs the step on copies
// of what the step moves on (strips, counters, a copy of the board) and draws those
// copies; its Advance twin runs the same step on the real state.

namespace {

const int AUTO_GAUGE_WIDTH = 84;
const int SPECIAL_FONG_FROM = 500, SPECIAL_FONG_LIT = 800, SPECIAL_KONG_FROM = 1000;
const int DANGER_BREAK_COVERS = 6;  // the break picture's first frames draw over the bar

// A strip's frame as its counter stands (its last frame once it has run out).
void show(SDL_Surface* s, Animation* a, int x, int y, int slot) { RunAnimationArray(s, a, x, y, false, slot); }

void advanceUntilEnded(Animation* a, int slot) {
  if (!AnimationEndedArray(a, slot)) NextFrameArray(a, slot);
}

// The Round banner: its word waits at counter 12 for the number, which holds once at 11.
// True when the number has reached its end.
bool roundStep(Animation* word, Animation* number, int32_t* wordHold, int32_t* numberHold) {
  if (word->counter[0] == 12 && number->counter[0] < 12)
    ++*wordHold;
  else
    NextFrameArray(word, 0);
  if (word->counter[0] <= 11) return false;
  return holdStripStep(number, 11, 8, numberHold);
}

// A result banner whose count stands at `counter` before this frame's step.
void drawBanner(SDL_Surface* s, int32_t counter, const BannerTiming& timing, const Animation& strip, int slot,
                int x, int y) {
  if (counter < timing.shownFrom) return;
  Animation shown = strip;
  bannerStep(&counter, timing, &shown, slot);
  show(s, &shown, x, y, slot);
}

// The hundredths of the time counters: two digits, outlined.
void drawHundredths(SDL_Surface* s, int timer, int x, int y, uint8_t alpha) {
  char text[8];
  std::snprintf(text, sizeof text, "%02i", timer % 30 * 10 / 3);
  DrawString(text, scoreOutlineFont, x, y, s, alpha, nullptr);
  DrawString(text, scoreFont, x, y, s, alpha, nullptr);
}

// What the Expert time counter moves on: the chain-cancel and drop marks (just used,
// their tab and text strips), the counter's fade and its pictures.
struct TimeChainParts {
  PuzzleBoard* board;
  uint8_t* alpha;
  uint8_t* used[2];
  Animation* tab[2];
  Animation* text[2];
  Animation *counter, *swap, *toCombo;
};

// False once the counter has faded out: its pictures start again, nothing more shows.
bool stepTimeChain(const TimeChainParts& t, int slot) {
  PuzzleBoard* b = t.board;
  for (int m = 0; m < 2; m++) {
    if (!*t.used[m]) continue;
    NextFrameArray(t.tab[m], slot);
    if (b->comboTimer > 0) NextFrameArray(t.text[m], slot);
    if (AnimationEndedArray(t.tab[m], slot)) *t.used[m] = 0;
  }
  if (!timeChainDisplayStep(b, t.alpha)) {
    for (Animation* a : {t.counter, t.toCombo, t.text[0], t.text[1], t.swap}) a->counter[slot] = 0;
    return false;
  }
  if (b->timeChainMode) {
    advanceUntilEnded(t.counter, slot);
  } else {
    advanceUntilEnded(t.swap, slot);
    advanceUntilEnded(t.toCombo, slot);
  }
  return true;
}

// The Beginner and Advanced counter (or the void timer's): false once faded out.
bool stepTimeCombo(PuzzleBoard* b, uint8_t* alpha, Animation* pictures[3], Animation* picture, int slot) {
  if (!timeComboDisplayStep(b, alpha)) {
    for (int i = 0; i < 3; i++) AnimationReset(pictures[i], slot);
    return false;
  }
  advanceUntilEnded(picture, slot);
  return true;
}

// The picture of the time counter a board shows: 0 the void timer's, 1 Beginner's,
// 2 Advanced's; -1 for an Expert board, whose counter is the time chain's.
int timeComboKind(const PuzzleBoard* b) {
  if (b->voidTimerMode) return 0;
  if (b->skill == SKILL_BEGINNER) return 1;
  if (b->skill == SKILL_ADVANCED) return 2;
  return -1;
}

// The danger bar fades with the last 16 frames of danger.
int dangerFadeAlpha(int dangerTime) { return dangerTime > 16 ? 255 : dangerTime * 15; }

struct DangerParts {
  PuzzleBoard* board;
  Animation *counter, *burst;
  uint8_t* barAlpha;
  int32_t* burstAlpha;
};

void stepDangerBar(const DangerParts& d, int slot) {
  switch (dangerDisplayStep(d.board, d.burst, slot, d.burstAlpha)) {
    case DANGER_BREAKING:
      if (d.burst->counter[slot] >= DANGER_BREAK_COVERS) break;
      [[fallthrough]];
    case DANGER_COUNTING:
      advanceUntilEnded(d.counter, slot);
      if (d.board->dangerTime <= 16) *d.barAlpha = uint8_t(dangerFadeAlpha(d.board->dangerTime));
      break;
    case DANGER_CLEARED:
      AnimationReset(d.counter, slot);
      *d.barAlpha = 255;
      break;
    case DANGER_OFF:
    case DANGER_HELD:
      break;
  }
}

// The bar of a board in danger (dangerLatch set), with the counter's picture.
void drawDangerBarPart(SDL_Surface* s, const PuzzleBoard* b, Animation* counter, int slot) {
  const int a = dangerFadeAlpha(b->dangerTime);
  SetAlpha(dangerCounter.image, a);
  SetAlpha(dangerBarFill, a);
  SetAlpha(dangerBarBack, b->dangerTime > 16 ? 176 : a * 10 / 15);
  const int bx = b->x, by = b->y;
  const int back = b->dangerTime * 80 / b->dangerLatch;
  DrawImagePart(s, dangerBarBack, 80 - back, 0, back, 5, bx + 24 + 80 - back, by + 21);
  show(s, counter, bx - 4, by - 16, slot);
  const int fill = 82 - b->dangerTime * 82 / b->dangerLatch;
  DrawImagePart(s, dangerBarFill, 0, 0, fill, 5, bx + 24, by + 21);
  DrawImagePart(s, dangerBarFill, 80, 0, 2, 5, bx + 24 + fill, by + 21);
}

// The special gauge's two looks: beside the one board, and in the versus layout.
struct SpecialBarLook {
  SDL_Surface *empty, *bar, *master, *fong, *kong;
  Animation* ready;
  int barX, barY, barH, gaugePerPixel, capX;
  int mark;  // a mark's size; the lit mark stands right of the unlit one
  int fongX, fongY, fongReadyX, fongReadyY;
  int kongX[2], kongY[2], kongReadyX[2], kongReadyY[2];  // by level, Normal and Hard
};

SpecialBarLook specialBarLook(bool vs) {
  if (vs)
    return {specialEmptyVS, specialBarVS, nullptr, specialFongVS, specialKongVS, &animSpecialReadyVS,
            2, 10, 4, 31, 31, 13, 34, 3, 33, 2, {46, 34}, {3, 3}, {45, 33}, {2, 2}};
  return {specialEmpty, specialBar, specialMaster, specialFong, specialKong, &animSpecialReady,
          9, 10, 6, 33, 30, 14, 41, -5, 40, -6, {41, 41}, {8, 6}, {40, 40}, {7, 5}};
}

// The sparkle plays once when a mark lights up, and again when the gauge falls back.
void stepSpecialBar(const PuzzleBoard* b, Animation* ready, int slot) {
  if (b->level >= LEVEL_MASTER) return;
  if (b->level == LEVEL_NORMAL) {
    if (b->gauge < SPECIAL_FONG_FROM)
      AnimationReset(ready, slot);
    else if (b->gauge < SPECIAL_FONG_LIT)
      advanceUntilEnded(ready, slot);
  }
  if (b->gauge >= SPECIAL_KONG_FROM)
    advanceUntilEnded(ready, slot);
  else if (b->gauge > SPECIAL_FONG_LIT)
    AnimationReset(ready, slot);
}

void drawSpecialBar(SDL_Surface* s, const PuzzleBoard* b, const SpecialBarLook& look, int slot, int x, int y) {
  if (b->level >= LEVEL_MASTER) {
    DrawImage(s, look.master, x, y);
    return;
  }
  DrawImage(s, look.empty, x, y);
  const int w = b->gauge / look.gaugePerPixel;
  DrawImagePart(s, look.bar, 0, 0, w, look.barH, x + look.barX, y + look.barY);
  DrawImagePart(s, look.bar, look.capX, 0, 1, look.barH, x + look.barX + w, y + look.barY);
  // The marks light by the counter as it stands; the sparkle shows this frame's step.
  const int counter = look.ready->counter[slot];
  const bool sparkles = !AnimationEndedArray(look.ready, slot);
  Animation ready = *look.ready;
  stepSpecialBar(b, &ready, slot);
  if (b->level == LEVEL_NORMAL) {
    const bool lit = b->gauge >= SPECIAL_FONG_FROM && (counter >= 13 || b->gauge >= SPECIAL_FONG_LIT);
    DrawImagePart(s, look.fong, lit ? look.mark : 0, 0, look.mark, look.mark, x + look.fongX, y + look.fongY);
    if (b->gauge >= SPECIAL_FONG_FROM && b->gauge < SPECIAL_FONG_LIT && sparkles)
      show(s, &ready, x + look.fongReadyX, y + look.fongReadyY, slot);
  }
  const int l = b->level;
  const bool lit = b->gauge >= SPECIAL_KONG_FROM && counter > 12;
  DrawImagePart(s, look.kong, lit ? look.mark : 0, 0, look.mark, look.mark, x + look.kongX[l], y + look.kongY[l]);
  if (b->gauge >= SPECIAL_KONG_FROM && sparkles) show(s, &ready, x + look.kongReadyX[l], y + look.kongReadyY[l], slot);
}

// A Beginner board's full auto gauge flashes, stays, fades out and goes; an unfilled one
// rests on its first frame.
void stepAutoGauge(PuzzleBoard* b, Animation* gauge, int slot) {
  if (b->autoGauge != AUTO_GAUGE_FULL) {
    gauge->counter[slot] = 0;
    b->autoGaugeAnim = 0;
    return;
  }
  if (b->autoGaugeAnim < 6) {
    if (gauge->counter[slot] < 2) gauge->counter[slot] = 2;
    NextFrameArray(gauge, slot);
  }
  b->autoGaugeAnim++;
}

}  // namespace

void GameScreen::ElapsedTimeText(uint32_t frame, int32_t timeLimit, char* out, int size) {
  const char separator = (frame / 15) % 2 == 1 ? ':' : ' ';
  uint32_t t = frame;
  if (timeLimit > 0) t = frame >= uint32_t(timeLimit) ? 0 : uint32_t(timeLimit) - frame;
  const unsigned minutes = t / 1800, seconds = t / 30 % 60;
  std::snprintf(out, size_t(size), seconds < 10 ? "%u%c0%u" : "%u%c%u", minutes, separator, seconds);
}

void GameScreen::DrawScore(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player)) return;
  DrawStringRightAligned(shownScoreText[player], numbers_font_outline, x, y, s, nullptr);
  DrawStringRightAligned(shownScoreText[player], numbers_font, x, y, s, nullptr);
}

void GameScreen::DrawScoreSmall(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player)) DrawStringRightAligned(shownScoreText[player], scoreFont, x, y, s, nullptr);
}

void GameScreen::DrawHiScore(SDL_Surface* s, int hi, int x, int y) {
  // Once beaten, the best value follows the current score.
  char text[20];
  std::snprintf(text, sizeof text, "%i", hi);
  DrawStringRightAligned(shownScore[0] <= hi ? text : shownScoreText[0], scoreFont, x, y, s, nullptr);
}

void GameScreen::DrawElapsedTime(SDL_Surface* s, int x, int y) {
  char text[24];
  ElapsedTimeText(frame, timeLimit, text, sizeof text);
  DrawStringCentered(text, my_score_font, x, y, s, nullptr);
}

void GameScreen::DrawSpeed(SDL_Surface* s, int speed, int x, int y) {
  // The notice blinks two frames on, two off.
  if (levelUpNotice % 4 >= 2) return;
  char text[16];
  std::snprintf(text, sizeof text, "%i", speed);
  DrawStringRightAligned(text, scoreFont, x, y, s, nullptr);
}

void GameScreen::AdvanceSpeed() {
  if (levelUpNotice > 0) levelUpNotice--;
}

void GameScreen::DrawSkillPanel(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player) && board[player].skill >= 0 && board[player].skill < 3)
    DrawImage(s, skillPanel[board[player].skill], x, y);
}

void GameScreen::DrawSkillPanelVS(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player) && board[player].skill >= 0 && board[player].skill < 3)
    DrawImage(s, skillPanelVS[board[player].skill], x, y);
}

void GameScreen::DrawLevel(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player) && board[player].level >= 0 && board[player].level < 3)
    DrawImage(s, levelPanel[board[player].level], x, y);
}

void GameScreen::DrawStanceType(SDL_Surface* s, int player, int x, int y) {
  // One row of 64 x 11 per stance.
  const WatchedLettering words;
  if (validPlayer(player)) DrawImagePart(s, stanceType, 0, 11 * board[player].stance, 64, 11, x, y);
}

void GameScreen::DrawFace(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player)) return;
  Animation face = *animWinFaces[player].get();
  NextFrameArray(&face, 0);
  show(s, &face, x, y, 0);
}

void GameScreen::AdvanceFace(int player) {
  if (validPlayer(player)) NextFrameArray(animWinFaces[player].get(), 0);
}

void GameScreen::DrawNameScore(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player)) DrawImage(s, imageNameScore[player].get(), x, y);
}

void GameScreen::DrawWinFaces(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player) || board[player].roundWins <= 0) return;
  // One face per round won.
  Animation face = *animWinFaces[player].get();
  NextFrameArray(&face, 0);
  show(s, &face, x, y, 0);
  if (board[player].roundWins == 2) show(s, &face, x, y + 16, 0);
}

void GameScreen::AdvanceWinFaces(int player) {
  if (validPlayer(player) && board[player].roundWins > 0) NextFrameArray(animWinFaces[player].get(), 0);
}

void GameScreen::DrawCharacter(SDL_Surface* s, int player) {
  // A figure shows its frame before it moves on, as its strips do.
  if (!validPlayer(player) || !character[player]) return;
  SceneObject* figure = character[player].get();
  if (!customSprite[player]) {
    figure->Show(s);
  } else if (CS_HasSprites[player][0]) {
    DrawSprites(s, player, figure->x, figure->y);
  } else {
    DrawImage(s, CS_SpriteImageFlip, figure->x, figure->y);
  }
}

void GameScreen::AdvanceCharacter(int player) {
  if (!validPlayer(player) || !character[player]) return;
  if (!customSprite[player])
    character[player]->Advance();
  else if (CS_HasSprites[player][0])
    AdvanceSprites(player);
}

void GameScreen::DrawPause(SDL_Surface* s) {
  Animation pause = animPause;
  advanceUntilEnded(&pause, 0);
  show(s, &pause, 96, 100, 0);
}

void GameScreen::AdvancePause() { advanceUntilEnded(&animPause, 0); }

void GameScreen::DrawVSAttack(SDL_Surface* s, int player) {
  if (!validPlayer(player)) return;
  const PuzzleBoard* b = &board[player];
  const int y = 229;
  const int defBar = player == 0 ? 52 : 228, atkBar = player == 0 ? 100 : 180;
  DrawImage(s, vsDefBar, defBar, y);
  DrawImage(s, vsAtkBar, atkBar, y);
  // Points in thousands, two digits; beyond 99 the infinite sign.
  const struct {
    int points, x;
  } numbers[2] = {{b->defence, defBar + 25}, {b->attack, atkBar + 25}};
  for (const auto& n : numbers) {
    const int value = n.points / 1000;
    if (value > 99) {
      DrawImage(s, vsInfinite, n.x, y);
      continue;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02i", value);
    DrawString(text, scoreOutlineFont, n.x, y, s, nullptr);
    DrawString(text, scoreFont, n.x, y, s, nullptr);
  }
}

void GameScreen::DrawTimeChain(SDL_Surface* s, int player, bool shifted) {
  if (!validPlayer(player)) return;
  PuzzleBoard b = board[player];
  uint8_t alpha = timeFadeAlpha[player];
  // The time counter is drawn first in a frame: the board is taken as its step leaves it,
  // so a void timer that has faded out hands over to this counter in the same frame.
  if (timeComboKind(&b) >= 0) timeComboDisplayStep(&b, &alpha);
  if (b.skill != SKILL_EXPERT || b.voidTimerMode) return;
  uint8_t used[2] = {chainCancelShown[player], dropShown[player]};
  const bool marked[2] = {used[0] != 0, used[1] != 0};
  Animation tab[2] = {animLTab, animRTab}, text[2] = {animLText, animRText};
  Animation counter = timeChainCounter, swap = timeSwap, toCombo = timeChainToCombo;
  const bool counting = stepTimeChain(
      {&b, &alpha, {&used[0], &used[1]}, {&tab[0], &tab[1]}, {&text[0], &text[1]}, &counter, &swap, &toCombo},
      player);

  const int x = b.x, y = b.y, sx = shifted ? 3 : 0, sy = shifted ? 4 : 0;
  const int right = x + b.colEnd * CELL_SIZE;
  const int tabX[2] = {x + sx - 9, right - sx - 18}, textX[2] = {x - 9, right - 18};
  for (int m = 0; m < 2; m++) {
    // A mark runs once it was used; its text shows only while the timer runs.
    if (marked[m]) {
      show(s, &tab[m], tabX[m], y + sy + 8, player);
    } else {
      DrawFrame(s, &tab[m], 0, tabX[m], y + sy + 8);
    }
    if (b.comboTimer > 0) {
      const WatchedLettering words;
      if (marked[m]) show(s, &text[m], textX[m], y + 3, player);
      else DrawFrame(s, &text[m], 0, textX[m], y + 3);
    }
  }
  if (!counting) return;
  for (Animation* a : {&timeChainCounter, &timeSwap, &timeChainToCombo}) SetAlpha(a->image, alpha);
  if (b.timeChainMode) {
    show(s, &counter, x + 12, y - 10, player);
  } else {
    show(s, &swap, x + 20, y - 7, player);
    show(s, &toCombo, x + 39, y - 6, player);
  }
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%i", b.comboTimer / 30);
  DrawStringRightAligned(seconds, my_score_font, x + 109, y - 6, s, alpha, nullptr);
  DrawStringRightAligned(".", my_score_font, x + 114, y - 15, s, alpha, nullptr);
  drawHundredths(s, b.comboTimer, x + 114, y - 6, alpha);
}

void GameScreen::AdvanceTimeChain(int player) {
  if (!validPlayer(player)) return;
  PuzzleBoard* b = &board[player];
  if (b->skill != SKILL_EXPERT || b->voidTimerMode) return;
  stepTimeChain({b,
                 &timeFadeAlpha[player],
                 {&chainCancelShown[player], &dropShown[player]},
                 {&animLTab, &animRTab},
                 {&animLText, &animRText},
                 &timeChainCounter,
                 &timeSwap,
                 &timeChainToCombo},
                player);
}

void GameScreen::DrawTimeCombo(SDL_Surface* s, int player) {
  if (!validPlayer(player)) return;
  PuzzleBoard b = board[player];
  const int kind = timeComboKind(&b);
  if (kind < 0) return;
  uint8_t alpha = timeFadeAlpha[player];
  Animation copies[3] = {timeAoiCounter, timeComboAutoCounter, timeComboEXCounter};
  Animation* pictures[3] = {&copies[0], &copies[1], &copies[2]};
  if (!stepTimeCombo(&b, &alpha, pictures, pictures[kind], player)) return;
  Animation* real[3] = {&timeAoiCounter, &timeComboAutoCounter, &timeComboEXCounter};
  SetAlpha(real[kind]->image, alpha);
  show(s, pictures[kind], b.x - 11, b.y - 10, player);
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%i.", b.comboTimer / 30);
  DrawStringRightAligned(seconds, my_score_font, b.x + 114, b.y - 3, s, alpha, nullptr);
  drawHundredths(s, b.comboTimer, b.x + 114, b.y + 6, alpha);
}

void GameScreen::AdvanceTimeCombo(int player) {
  if (!validPlayer(player)) return;
  const int kind = timeComboKind(&board[player]);
  if (kind < 0) return;
  Animation* pictures[3] = {&timeAoiCounter, &timeComboAutoCounter, &timeComboEXCounter};
  stepTimeCombo(&board[player], &timeFadeAlpha[player], pictures, pictures[kind], player);
}

void GameScreen::DrawDangerBar(SDL_Surface* s, int player) {
  if (!validPlayer(player)) return;
  const PuzzleBoard* b = &board[player];
  if (b->dangerLatch == 0 || b->dangerTime == 0) return;
  PuzzleBoard stepped = *b;
  Animation counter = dangerCounter, burst = animDangerBreak;
  uint8_t barAlpha = dangerBarAlpha[player];
  int32_t burstAlpha = dangerBreakAlpha[player];
  stepDangerBar({&stepped, &counter, &burst, &barAlpha, &burstAlpha}, player);
  if (!b->dangerBreakUsed) {
    drawDangerBarPart(s, b, &counter, player);
  } else if (b->dangerTime > 1) {
    // The break bursts the bar, then fades.
    if (burst.counter[player] < DANGER_BREAK_COVERS) drawDangerBarPart(s, b, &counter, player);
    SetAlpha(animDangerBreak.image, burstAlpha);
    show(s, &burst, b->x + 19, b->y - 6, player);
  }
}

void GameScreen::AdvanceDangerBar(int player) {
  if (!validPlayer(player)) return;
  stepDangerBar({&board[player], &dangerCounter, &animDangerBreak, &dangerBarAlpha[player], &dangerBreakAlpha[player]},
                player);
}

void GameScreen::DrawSpecialBar(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player)) drawSpecialBar(s, &board[player], specialBarLook(false), player, x, y);
}

void GameScreen::AdvanceSpecialBar(int player) {
  if (validPlayer(player)) stepSpecialBar(&board[player], &animSpecialReady, player);
}

void GameScreen::DrawSpecialBarVS(SDL_Surface* s, int player, int x, int y) {
  if (validPlayer(player)) drawSpecialBar(s, &board[player], specialBarLook(true), player, x, y);
}

void GameScreen::AdvanceSpecialBarVS(int player) {
  if (validPlayer(player)) stepSpecialBar(&board[player], &animSpecialReadyVS, player);
}

void GameScreen::DrawAutoGauge(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player)) return;
  const PuzzleBoard* b = &board[player];
  if (b->skill != SKILL_BEGINNER || b->comboTimer != 0) return;
  if (x == -1) x = b->x + 3;
  if (y == -1) y = b->y + 5;
  if (b->autoGauge != AUTO_GAUGE_FULL) {
    // Player 2's gauge fills from the right.
    const int w = b->autoGauge / 100;
    const int sx = player == 1 ? AUTO_GAUGE_WIDTH - w : 0;
    DrawImagePart(s, autoGaugeFill[player], sx, 0, w, 16, x + sx, y);
    DrawFrame(s, &animAutoGauge[player], 0, x, y);
    return;
  }
  const int k = b->autoGaugeAnim;
  if (k > 38) return;
  PuzzleBoard stepped = *b;
  Animation gauge = animAutoGauge[player];
  stepAutoGauge(&stepped, &gauge, player);
  const bool fading = k >= 30;
  if (fading) SetAlpha(gauge.image, 255 - 30 * (k - 30));
  show(s, &gauge, x, y, player);
  if (fading) SetAlpha(gauge.image, 255);
}

void GameScreen::AdvanceAutoGauge(int player) {
  if (!validPlayer(player)) return;
  PuzzleBoard* b = &board[player];
  if (b->skill == SKILL_BEGINNER && b->comboTimer == 0) stepAutoGauge(b, &animAutoGauge[player], player);
}

void GameScreen::DrawReadyAnimation(SDL_Surface* s, int x, int y) {
  Animation ready = animReady;
  int32_t held = readyHold;
  holdStripStep(&ready, 14, 12, &held);
  show(s, &ready, x, y, 0);
}

bool GameScreen::AdvanceReadyAnimation() { return holdStripStep(&animReady, 14, 12, &readyHold); }

void GameScreen::DrawGoAnimation(SDL_Surface* s, int x, int y) {
  Animation go = animGo;
  int32_t held = goHold;
  holdStripStep(&go, 12, 12, &held);
  show(s, &go, x, y, 0);
}

bool GameScreen::AdvanceGoAnimation() { return holdStripStep(&animGo, 12, 12, &goHold); }

void GameScreen::DrawRoundAnimation(SDL_Surface* s, int x, int y, int round) {
  if (round < 0 || round > 2) return;
  Animation word = animRound, number = animRoundNumber[round];
  int32_t wordHold = roundHold, numberHold = roundNumberHold;
  roundStep(&word, &number, &wordHold, &numberHold);
  show(s, &word, x, y, 0);
  if (word.counter[0] > 11) show(s, &number, x + 126, y, 0);
}

bool GameScreen::AdvanceRoundAnimation(int round) {
  // A match never reaches a fourth round; should one come, its banner is over at once.
  if (round < 0 || round > 2) return true;
  Animation* number = &animRoundNumber[round];
  if (!roundStep(&animRound, number, &roundHold, &roundNumberHold)) return false;
  number->counter[0] = animRound.counter[0] = 0;
  roundHold = roundNumberHold = 0;
  return true;
}

void GameScreen::DrawWinLose(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player)) return;
  const PuzzleBoard* b = &board[player];
  if (b->result != RESULT_WIN && b->result != RESULT_LOSE) return;
  const bool win = b->result == RESULT_WIN;
  if (x == -1) x = b->x + (win ? 24 : 13);
  if (y == -1) y = b->y + 68;
  drawBanner(s, bannerCounter[player], win ? WIN_BANNER : LOSE_BANNER, win ? animYouWin : animYouLose, player, x, y);
}

bool GameScreen::AdvanceWinLose(int player) {
  if (!validPlayer(player)) return false;
  PuzzleBoard* b = &board[player];
  const bool win = b->result == RESULT_WIN;
  if (win && bannerCounter[player] == WIN_BANNER.endAt) {
    // The winner's victory pose, held to the end of the round.
    if (character[player]) character[player]->SetAnim(SLOT_BIG_REACTION, MODE_HOLD_LAST);
    SetSprites(player, POSE_BIG_REACTION, VICTORY_POSE_DRAWS, false, true);
  }
  return winLoseBannerStep(b, &bannerCounter[player], win ? &animYouWin : &animYouLose, player);
}

void GameScreen::DrawDrawGame(SDL_Surface* s, int x, int y) {
  if (board[0].result != RESULT_DRAW) return;
  drawBanner(s, bannerCounter[0], DRAW_GAME_BANNER, animDrawGame, 0, x == -1 ? 102 : x, y == -1 ? 90 : y);
}

bool GameScreen::AdvanceDrawGame() {
  if (board[0].result != RESULT_DRAW) return false;
  return bannerStep(&bannerCounter[0], DRAW_GAME_BANNER, &animDrawGame, 0);
}

void GameScreen::DrawGameOver(SDL_Surface* s, int player, int x, int y) {
  if (!validPlayer(player) || board[player].result != RESULT_GAME_OVER) return;
  if (x == -1) x = board[player].x - 2;
  if (y == -1) y = board[player].y + 60;
  drawBanner(s, bannerCounter[player], GAME_OVER_BANNER, animGameOver, player, x, y);
}

bool GameScreen::AdvanceGameOver(int player) {
  if (!validPlayer(player) || board[player].result != RESULT_GAME_OVER) return false;
  return bannerStep(&bannerCounter[player], GAME_OVER_BANNER, &animGameOver, player);
}

void GameScreen::DrawTimeOver(SDL_Surface* s, int x, int y) {
  if (x == -1) x = board[0].x + 13;
  if (y == -1) y = board[0].y + 60;
  drawBanner(s, bannerCounter[0], TIME_OVER_BANNER, animTimeOver, 0, x, y);
}

bool GameScreen::AdvanceTimeOver() { return bannerStep(&bannerCounter[0], TIME_OVER_BANNER, &animTimeOver, 0); }
