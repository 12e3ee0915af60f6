/*
 * Shows a won stage's result between the match and the map, and pays its points. Five phases
 * follow one another on a frame counter: a banner, a closing wall, stripes moving in, the results,
 * and the wall opening again. draw() paints the frame for the current counter and afterDraw() then
 * steps it, so drawing that must agree with a step looks one frame ahead. On the way the step
 * raises the caller's covered flag, which lets the match be taken away behind the wall; at the end
 * it tells the parent and removes the screen.
 */
#include "Screens/Story/StoryBlockFade.h"

#include <algorithm>
#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Extras/PointPurse.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Story/StoryPictures.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

// The point multipliers of the shop.
const int ITEM_TRIPLE_POINTS = 25, ITEM_DOUBLE_POINTS = 12;

const int BANNER_FRAMES = 34, COVER_FRAMES = 41, OPENING_FRAMES = 27;
const int COVER_SOUND_FRAME = 5;
// The shake of the closed wall, from the cover's frame 5.
const int kShake[] = {-8, 8, -6, 6, -3, 3};
const int BANNER_X = 97, BANNER_Y = 87, BANNER_LAST_FRAME = 5;

// Results: the window's own counter d starts 14 frames into the phase.
const int WINDOW_FROM = 14;
// These are values of d, the counter less 14. The jump to 375 therefore sets the counter to 389,
// about ten frames before the rank appears.
const int COUNT_UP_AFTER = 189, COUNT_JUMP_LAST = 374, COUNT_JUMP_TO = 375;
// RANK_FROM is a value of the raw counter, not of d. The other rank times count from it, so a
// rank-up begins at counter 400 + 59 = 459.
const int RANK_FROM = 400, RANK_UP_FROM = 59, RANK_UP_HOLD_FROM = 97, RANK_UP_HOLD_TO = 127, RANK_END = 158;
const int RANK_UP_SHOWS_NEW = 22;
// Raw counter values too. A skip to 190 makes d 176: the last value, shown after 174, is on
// screen, and the count, which needs d above 189, has yet to begin.
const int SKIP_AFTER = 29, SKIP_LAST = 174, SKIP_TO = 190;

const int LABEL_X = 187, VALUE_X = 301;

int windowCounter(int c) { return c - WINDOW_FROM; }

// Accepts states 1 and 2, then 15, 20, 25 and so on, so a state that keeps climbing is accepted
// again at every fifth step.
bool skipKeyState(int state) { return state == 1 || state == 2 || (state >= 15 && state % 5 == 0); }

void drawStrip(SDL_Surface* target, SDL_Surface* strip, int frame, int w, int h, int x, int y) {
  DrawImagePart(target, strip, frame * w, 0, w, h, x, y);
}

// Copies the inner edge of the half: width 32 takes columns 128 to 159, so the half slides in from
// the side instead of being uncovered in place.
void drawLeftHalf(SDL_Surface* target, int width, int x) {
  if (width > 0) DrawImagePart(target, backgroundBlocks, 160 - width, 0, width, 240, x, 0);
}

void drawRightHalf(SDL_Surface* target, int width, int x) {
  if (width > 0) DrawImagePart(target, backgroundBlocks, 160, 0, width, 240, x, 0);
}

// The heroine's place as the results open and as they close; below -999 she is gone.
int heroineEnterX(int c) {
  // Comes in from -160 to 16 in steps of 16, then overshoots to 35, swings back to 30 and rests at
  // 32.
  if (c < 12) return 16 * c - 160;
  if (c == 12) return 35;
  if (c == 13) return 30;
  return 32;
}

const int HEROINE_GONE = -1000;

int heroineLeaveX(int c) {
  if (c < 20) return 32;
  if (c == 20) return 35;
  // Frames 21 to 24 give 32, 10, -12 and -35, as the division drops the fraction.
  if (c <= 24) return 32 - (112 * c - 2352) / 5;
  return HEROINE_GONE;
}

// A rank outside the range falls back to C, which keeps the index inside the letter pictures.
int rankLetterIndex(int rank) { return rank >= RANK_C && rank <= RANK_TOP ? rank : RANK_C; }

// The rank's caption and letter (none when letterFrame is -1) are pictures of words.
void drawRankWords(SDL_Surface* target, SDL_Surface* letter, int captionFrame, int letterFrame) {
  const WatchedLettering words;
  drawStrip(target, stageRank, captionFrame, 29, 8, 227, 148);
  if (letterFrame >= 0) drawStrip(target, letter, letterFrame, 14, 14, 234, 157);
}

}  // namespace

void FormatTime(char* dst, int frames) {
  // Thirty frames make a second: 5430 frames are 3 minutes and 181 % 60 = 1 second, written 3:01.
  const int m = frames / 1800;
  const int s = (frames / 30) % 60;
  // Callers give a buffer of at least 16 bytes.
  std::snprintf(dst, 16, s > 9 ? "%i:%i" : "%i:0%i", m, s);
}

StoryBlockFade::StoryBlockFade(bool* covered, StageWinMap* parent, const StageResult& result)
    : stage(result.stage),
      clearTime(result.clearTime),
      shownTotal(0),
      pointsLeft(0),
      clearPoints(result.clearPoints),
      specialPoints(result.specialPoints),
      rank(result.rank),
      oldRank(result.oldRank),
      picture(nullptr),
      counter(0),
      smallOffset(0),
      bigOffset(0),
      phase(PHASE_BANNER),
      parent(parent),
      covered(covered),
      rankAlpha(255) {
  std::snprintf(name, sizeof name, "%s", "Screens/Story/StoryBlockFade");
  pollHandler = true;
  // Triple wins over double; the two do not multiply. With triple, 100 and 50 points become 300
  // and 150, and 450 are paid.
  const int m = SHOP_GetItemStatus(ITEM_TRIPLE_POINTS) ? 3 : SHOP_GetItemStatus(ITEM_DOUBLE_POINTS) ? 2 : 1;
  clearPoints = result.clearPoints * m;
  specialPoints = result.specialPoints * m;
  // Read before the points are added, so that the window can count from the old purse up to the
  // new one.
  shownTotal = playerInfo->RemainingPoints;
  pointsLeft = clearPoints + specialPoints;
  // Paid now, whether or not the window is shown to its end.
  SHOP_AddPoints(pointsLeft);

  // These pictures are shared, and the closing of an earlier window leaves them faded, so they are
  // made opaque again first.
  for (SDL_Surface* s : {stageRank, stageRankLetter[rankLetterIndex(rank)], stageOldRank, stageOldRankLetter,
                         stageClearWindow})
    SetAlpha(s, 255);
  AnimationReset(&animRankUp, 0);
  picture = stageVazWins[rank <= RANK_B ? 0 : rank == RANK_A ? 1 : 2];
  SetNextSong("Quillon.eos6", 0, false);
  PlayNextSong();
}

// Gives the two shared old-rank pictures their full alpha back after the closing fade. The object
// must come from new, as in stage_End(), which keeps no pointer to it.
void StoryBlockFade::removed() {
  SetAlpha(stageOldRank, 255);
  SetAlpha(stageOldRankLetter, 255);
  delete this;
}

void StoryBlockFade::handler() {
  if (phase != PHASE_RESULTS) return;
  const int slot = findKey(-1);
  if (slot < 0 || !skipKeyState(KeyArray[slot].state)) return;
  if (counter > SKIP_AFTER && counter <= SKIP_LAST) counter = SKIP_TO;
}

// ---------------------------------------------------------------------------------------
// The timeline

void StoryBlockFade::afterDraw() { step(); }

void StoryBlockFade::step() {
  const int c = counter;
  switch (phase) {
    case PHASE_BANNER:
      if (++counter == BANNER_FRAMES) {
        counter = 0;
        phase = PHASE_COVER;
      }
      break;
    case PHASE_COVER:
      stepCover(c);
      break;
    case PHASE_STRIPES:
      stepStripes(c);
      break;
    case PHASE_RESULTS:
      stepResults(c);
      break;
    case PHASE_OPENING:
      stepOpening(c);
      break;
    default:
      break;
  }
}

void StoryBlockFade::stepCover(int c) {
  if (c == COVER_SOUND_FRAME) PlaySoundEffect(soundTransition, 0);
  // stage_End() polls this flag and then hands the result to the map, while this window plays on.
  if (c == kCoveredFrame && covered != nullptr) *covered = true;
  if (++counter == COVER_FRAMES) {
    counter = 0;
    // Both rows start outside the picture. At 32 and 16 pixels a frame they need 10 and 30 moves
    // to reach 0.
    bigOffset = -320;
    smallOffset = -480;
    phase = PHASE_STRIPES;
  }
}

void StoryBlockFade::moveStripes(int bigStep, int smallStep) {
  bigOffset += bigStep;
  // Falls back to 0 without carrying a remainder: a step of 3 goes from 318 to 321 and so to 0,
  // while steps of 16 and 32 land on 320 exactly.
  if (bigOffset > 319) bigOffset = 0;
  smallOffset += smallStep;
  if (smallOffset > 319) smallOffset = 0;
}

void StoryBlockFade::stepStripes(int c) {
  if (c >= 8) moveStripes(32, 16);
  // First true on the thirtieth move, at c = 37: the small offset arrives from -480, and the big
  // one is back at 0 every ten moves. The increment below then lets the results start at counter
  // 1.
  if (bigOffset == 0 && smallOffset == 0 && c >= 31) {
    counter = 0;
    phase = PHASE_RESULTS;
  }
  counter++;
}

void StoryBlockFade::stepResults(int c) {
  moveStripes(3, 4);
  const int d = windowCounter(c);
  // Each sound falls on the first frame of a line's label, which drawLines() shows for d above 69,
  // 99, 129 and 159.
  if (d == 70 || d == 100 || d == 130 || d == 160) PlaySoundEffect(soundPoint, 0);
  if (d > COUNT_UP_AFTER) {
    const auto move = [this](int n) {
      pointsLeft -= n;
      shownTotal += n;
    };
    // Each test sees what the move before it left: 320 drops by 13 to 307, by 7 to 300 and by 3 to
    // 297. The last move takes the rest, so pointsLeft ends at exactly 0.
    if (pointsLeft > 300) move(13);
    if (pointsLeft > 100) move(7);
    move(pointsLeft > 3 ? 3 : pointsLeft);
    // The purse may be full: the shown total stops at what it holds.
    shownTotal = std::min(shownTotal, (int)playerInfo->RemainingPoints);
    if (pointsLeft % 15 > 11) PlaySoundEffect(soundPoints, 0);
    // The jump puts d past COUNT_JUMP_LAST, so the finishing sound is not repeated on the next
    // frame.
    if (pointsLeft == 0 && d <= COUNT_JUMP_LAST) {
      PlaySoundEffect(soundPointFinish, 0);
      counter = COUNT_JUMP_TO + WINDOW_FROM;
    }
  }
  counter++;
  stepRank();
}

void StoryBlockFade::stepRank() {
  if (counter < RANK_FROM || pointsLeft != 0) return;
  int e = counter - RANK_FROM;
  // The rank-up animation stands still while e is 97 to 127 and then plays on to its end.
  if (e >= RANK_UP_FROM && rank > oldRank && (e < RANK_UP_HOLD_FROM || e > RANK_UP_HOLD_TO) &&
      !AnimationEndedArray(&animRankUp, 0))
    NextFrameArray(&animRankUp, 0);
  // Without a better rank, e is set to the end value here and the test below closes the results in
  // the same frame.
  if (e == RANK_UP_FROM && rank <= oldRank) {
    e = RANK_END;
    counter = RANK_FROM + RANK_END;
  }
  if (e == RANK_END) {
    oldRank = std::max(oldRank, rank);
    counter = 0;
    phase = PHASE_OPENING;
  }
}

void StoryBlockFade::stepOpening(int c) {
  moveStripes(32, 16);
  if (c > 20 && c <= 25) rankAlpha = std::max(0, rankAlpha - 50);
  if (++counter < OPENING_FRAMES) return;
  // The parent is told first, because removed() deletes this object and nothing may follow
  // removeScreen().
  if (parent != nullptr) parent->windowClosed();
  removeScreen();
}

// ---------------------------------------------------------------------------------------
// Drawing

void StoryBlockFade::draw(SDL_Surface* target) {
  const int c = counter;
  switch (phase) {
    case PHASE_BANNER:
      drawBanner(target, c);
      break;
    case PHASE_COVER:
      drawCover(target, c);
      break;
    case PHASE_STRIPES:
      DrawImage(target, backgroundBlocks, 0, 0);
      if (c < 16) drawStrip(target, STORY_StageClearPart3, c / 2, 114, 240, 103, 0);
      if (c >= 8) drawStripes(target, 0);
      break;
    case PHASE_RESULTS:
      drawResults(target, c);
      break;
    case PHASE_OPENING:
      drawOpening(target, c);
      break;
    default:
      break;
  }
}

void StoryBlockFade::drawBanner(SDL_Surface* target, int c) {
  // The banner and the closing wall pass over the match by design, as the stripes pass
  // over the map.
  const WatchedOverlay passing;
  if (c < 12)
    drawStrip(target, STORY_StageClearPart1, c / 2, 320, 240, 0, 0);
  else if (c < 18)
    drawStrip(target, STORY_StageClearPart1, 6, 320, 240, 0, 0);
  else if (c < 24)
    drawStrip(target, STORY_StageClearPart1, 7 + (c - 18) / 2, 320, 240, 0, 0);
  else
    drawStrip(target, STORY_StageClearPart2, (c - 24) / 2, 126, 62, BANNER_X, BANNER_Y);
}

void StoryBlockFade::drawCover(SDL_Surface* target, int c) {
  const WatchedOverlay passing;
  if (c < COVER_SOUND_FRAME) {
    // Each half grows by 32 pixels a frame, up to 128 here. At c = 5 it would reach 160, so from
    // then on the closed wall is drawn whole.
    drawLeftHalf(target, 32 * c, 0);
    drawRightHalf(target, 32 * c, 320 - 32 * c);
    drawStrip(target, STORY_StageClearPart2, BANNER_LAST_FRAME, 126, 62, BANNER_X, BANNER_Y);
    return;
  }
  const int shakeIndex = c - COVER_SOUND_FRAME;
  const int offset = shakeIndex < 6 ? kShake[shakeIndex] : 0;
  DrawImage(target, backgroundBlocks, offset, 0);
  drawStrip(target, STORY_StageClearPart2, BANNER_LAST_FRAME, 126, 62, BANNER_X + offset, BANNER_Y);
}

void StoryBlockFade::drawStripes(SDL_Surface* target, int v) {
  const WatchedOverlay passing;
  // Each row is drawn twice, 320 pixels apart, so that the second copy fills what the first leaves
  // free. The top rows run left and the bottom rows right; a growing v pushes them out over the
  // upper and lower edges.
  DrawImage(target, stageClearBig, -bigOffset, -v);
  DrawImage(target, stageClearBig, 320 - bigOffset, -v);
  DrawImage(target, stageClearSmall, -smallOffset, 40 - v);
  DrawImage(target, stageClearSmall, 320 - smallOffset, 40 - v);
  DrawImage(target, stageClearBig, bigOffset, 200 + v);
  DrawImage(target, stageClearBig, bigOffset - 320, 200 + v);
  DrawImage(target, stageClearSmall, smallOffset, 176 + v);
  DrawImage(target, stageClearSmall, smallOffset - 320, 176 + v);
}

void StoryBlockFade::drawOldRank(SDL_Surface* target, int letter) {
  DrawImage(target, stageOldRank, 273, 81);
  if (letter >= 0) DrawImagePart(target, stageOldRankLetter, letter * 8, 0, 8, 8, 291, 79);
}

void StoryBlockFade::drawPlate(SDL_Surface* target, int alpha, bool withLabel) {
  // Label and line are drawn without the alpha, so the closing leaves them out once the number
  // starts to fade.
  if (withLabel) {
    const WatchedLettering word;
    DrawImage(target, stageLabel, 189, 80);
  }
  char number[16];
  const int n = stage % 100;
  std::snprintf(number, sizeof number, n > 9 ? "%c%i" : "%c0%i", getWorld(stage), n);
  DrawString(number, stageSmallFont, 240, 80, target, (unsigned char)alpha, nullptr);
  if (withLabel) DrawImage(target, stageLine, 184, 92);
}

void StoryBlockFade::drawLines(SDL_Surface* target, int d, int alpha) {
  const auto line = [&](int shownAfter, const char* text, int y) {
    if (d > shownAfter) DrawString(text, puzzleFontWhite, LABEL_X, y, target, (unsigned char)alpha, nullptr);
  };
  const auto value = [&](int shownAfter, const char* text, int y) {
    if (d > shownAfter) DrawStringRightAligned(text, puzzleFontWhite, VALUE_X, y, target, (unsigned char)alpha, nullptr);
  };
  char text[40];
  line(69, "Clear Time", 98);
  FormatTime(text, clearTime);
  value(84, text, 98);
  line(99, "Clear Points", 115);
  std::snprintf(text, sizeof text, "%i$", clearPoints);
  value(114, text, 115);
  line(129, "Special Clear", 132);
  std::snprintf(text, sizeof text, "%i$", specialPoints);
  value(144, text, 132);
  line(159, "Total", 152);
  if (pointsLeft != 0)
    std::snprintf(text, sizeof text, "%i$ + %i", shownTotal, pointsLeft);
  else
    std::snprintf(text, sizeof text, "%i$", shownTotal);
  value(174, text, 152);
}

void StoryBlockFade::drawRank(SDL_Surface* target, int e) {
  // Both appear frame by frame and then keep their last frames (6 and 3).
  drawRankWords(target, stageRankLetter[rankLetterIndex(rank)], std::min(e / 2, 6),
                e > 5 ? std::min((e - 6) / 2, 3) : -1);
  if (e < RANK_UP_FROM || rank <= oldRank) return;
  if (animRankUp.counter[0] > RANK_UP_SHOWS_NEW) drawOldRank(target, rank);
  // The word pops up over the old rank's box while the letter in it changes.
  const WatchedLettering word;
  if (!AnimationEndedArray(&animRankUp, 0)) RunAnimation(target, &animRankUp, 272, 68, false);
}

void StoryBlockFade::drawResults(SDL_Surface* target, int c) {
  DrawImage(target, backgroundBlocks, 0, 0);
  drawStripes(target, 0);
  DrawImage(target, picture, heroineEnterX(c), 64);
  if (c < WINDOW_FROM) return;
  const int d = windowCounter(c);
  if (d <= 10) SetAlpha(stageClearWindow, 255 * d / 10);
  DrawImage(target, stageClearWindow, 184, 72);
  if (d > 24) {
    drawPlate(target, 255, true);
    // The letter changes with the rank-up animation: up to its counter 22 the old one is drawn
    // here, and from 23 the box is drawn empty and drawRank() adds the new letter.
    if (oldRank != -1) drawOldRank(target, animRankUp.counter[0] < RANK_UP_SHOWS_NEW + 1 ? oldRank : -1);
  }
  if (d > 144) DrawImage(target, stageLine, 184, 146);
  drawLines(target, d, 255);
  // The rank as it stands once this frame's count has moved the counter on.
  if (c + 1 >= RANK_FROM && pointsLeft == 0) drawRank(target, c + 1 - RANK_FROM);
}

void StoryBlockFade::drawOpening(SDL_Surface* target, int c) {
  if (c < 20) {
    DrawImage(target, backgroundBlocks, 0, 0);
  } else if (c < 22) {
    // The wall first parts by 1 and 2 pixels; then each half shrinks from 160 pixels at c = 22 to
    // 32 at c = 26.
    const int part = c == 20 ? 1 : 2;
    drawLeftHalf(target, 160, -part);
    drawRightHalf(target, 160, 160 + part);
  } else {
    const int w = 32 * (OPENING_FRAMES - c);
    drawLeftHalf(target, w, 0);
    drawRightHalf(target, w, 320 - w);
  }
  drawStripes(target, c >= 20 ? 8 * c - 160 : 0);
  const int x = heroineLeaveX(c);
  if (x != HEROINE_GONE) DrawImage(target, picture, x, 64);
  // Must come before the alpha below, which reaches 0 at c = 25 and would be negative at 26.
  if (c > 25) return;
  const int alpha = c <= 20 ? 255 : 255 - 51 * (c - 20);
  SetAlpha(stageClearWindow, alpha);
  DrawImage(target, stageClearWindow, 184, 72);
  if (c <= 20) DrawImage(target, stageLine, 184, 146);
  drawPlate(target, alpha, c <= 20);
  // A d of 1000 is past all the thresholds in drawLines(), so the whole text shows while it fades.
  drawLines(target, 1000, alpha);
  // This frame's step lowers the alpha once more.
  const int shownRankAlpha = c > 20 ? std::max(0, rankAlpha - 50) : rankAlpha;
  for (SDL_Surface* s : {stageRank, stageRankLetter[rankLetterIndex(rank)], stageOldRank, stageOldRankLetter})
    SetAlpha(s, shownRankAlpha);
  drawRankWords(target, stageRankLetter[rankLetterIndex(rank)], 6, 3);
  drawOldRank(target, oldRank);
}
