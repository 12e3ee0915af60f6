/*
 * Keeps a singly linked list of pop-ups in the order they were added and draws each by its own
 * frame counter. The add methods append an entry, process ages the entries and deletes those that
 * have run out, and draw picks the position, picture and alpha from the counter alone. Kinds 0 to
 * 6 go through drawLabelPopup, the totals from EFFECT_TOTAL_COMBO up through drawTotalPopup. The
 * totals of one side share a single alpha, which draw only previews and advanceTotals stores, so
 * both must see the same list and counters within a frame.
 */
#include "Screens/Game/GameEffectLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"

const int ANIMATION_LENGHT[EFFECT_KINDS] = {27, 27, 27, 27, 27, 27, 27, 50, 50, 50};
const int VERTICAL_ADJUST[7] = {0, -2, 0, -2, -2, -8, -8};
// Read here only at 2 to 4, because elementKinds clamps the index.
const int ELEMENT_TYPE_DRAWING_DISPLACEMENT[5] = {0, 0, 11, 7, 4};

namespace {

// Label width and slide adjustment of the label pop-ups (kind 4 takes its width by
// the number of kinds).
const int LABEL_WIDTH[7] = {34, 35, 31, 32, 0, 50, 50};
// Shifts a label's resting place: it ends at x - w - a + 106, so a combo (w 34, a -5) rests at x +
// 77.
const int SLIDE_ADJUST[7] = {-5, -4, -8, -7, -5, -1, -1};
const int ELEMENT_WIDTH[3] = {56, 56, 58};

// From 255 down to 100 takes seven steps, the last one cut short (105 to 100), and the way back up
// takes seven as well.
const int TOTAL_ALPHA_STEP = 25;
const int TOTAL_ALPHA_LOW = 100;
const int ICON_SPACING = 9;

// Keeps table lookups in range: 0 or 1 counts as 2, and 5 or more as 4.
int elementKinds(int kinds) { return std::min(std::max(kinds, 2), 4); }

Animation* labelOf(const GameEffectAnimation* e) {
  switch (e->kind) {
    case EFFECT_COMBO: return &combo_animation;
    case EFFECT_TIME_COMBO: return &timeCombo_animation;
    case EFFECT_CHAIN: return &chain_animation;
    case EFFECT_TIME_CHAIN: return &timeChain_animation;
    case EFFECT_ELEMENT: {
      Animation* byKinds[3] = {&element2_animation, &element3_animation, &element4_animation};
      return byKinds[elementKinds(e->kinds) - 2];
    }
    case EFFECT_FULL_COMBO: return &fullcombo_animation;
    case EFFECT_TOTAL_COMBO_SMALL: return &combo_total_small_animation;
    case EFFECT_TOTAL_COMBO: return &combo_total_animation;
    case EFFECT_TOTAL_CHAIN: return &chain_total_animation;
    default: return &timeChain_total_animation;
  }
}

// A label frame drawn with the given alpha; the picture's own alpha is 255 again after.
void drawLabel(SDL_Surface* target, Animation* label, int frame, int x, int y, int alpha) {
  if (alpha != 255) SetAlpha(label->image, alpha);
  DrawFrame(target, label, frame, x, y);
  if (alpha != 255) SetAlpha(label->image, 255);
}

// x is the right edge of the text, so longer numbers grow to the left.
void drawNumber(SDL_Surface* target, const char* text, Font* font, int x, int y, int alpha) {
  DrawStringRightAligned(text, font, x, y, target, static_cast<unsigned char>(alpha), nullptr);
}

// The outlined small digits: the outline first, the digits over it.
void drawOutlinedNumber(SDL_Surface* target, const char* text, int x, int y, int alpha) {
  drawNumber(target, text, numbers_font_outline, x, y, alpha);
  drawNumber(target, text, numbers_font, x, y, alpha);
}

}  // namespace

GameEffectLayer::GameEffectLayer() : totalAlpha{255, 255}, highCursor{0, 0}, sideX{0, 0}, idle(1), head(nullptr) {}

GameEffectLayer::~GameEffectLayer() { deleteAll(); }

// Reads next before the delete, and leaves head null, so a second call or an empty list does no
// harm.
void GameEffectLayer::deleteAll() {
  while (head != nullptr) {
    GameEffectAnimation* next = head->next;
    delete head;
    head = next;
  }
}

// sideX is left as it was; only the pop-ups, cursor flags and alphas start over.
void GameEffectLayer::Reset() {
  deleteAll();
  idle = 1;
  highCursor[0] = highCursor[1] = 0;
  totalAlpha[0] = totalAlpha[1] = 255;
}

// Walks the whole list; null when it is empty.
GameEffectAnimation* GameEffectLayer::getLastEffect() {
  GameEffectAnimation* e = head;
  while (e != nullptr && e->next != nullptr) e = e->next;
  return e;
}

// The new counter is 12 below the last entry's, but never above 0. If the last one is at 5, the
// new one starts at -7 and waits seven frames; if it is at 20, the new one starts at 0, at once.
// Entries still waiting push later ones further back: -12 is followed by -24.
GameEffectAnimation* GameEffectLayer::add(int kind, int value, int x, int y) {
  GameEffectAnimation* last = getLastEffect();
  // The braces zero the entry, so next ends the list and the element fields are 0 for the other
  // kinds.
  GameEffectAnimation* e = new GameEffectAnimation{};
  e->kind = kind;
  e->counter = last ? std::min(last->counter - EFFECT_QUEUE_GAP, 0) : 0;
  std::snprintf(e->text, sizeof e->text, kind == EFFECT_ELEMENT ? "x%i" : "%i", value);
  e->x = x;
  e->y = y;
  if (last)
    last->next = e;
  else
    head = e;
  // Only Reset sets this back to 1; a list that has run empty does not.
  idle = 0;
  return e;
}

void GameEffectLayer::addComboAnimation(int value, int x, int y) { add(EFFECT_COMBO, value, x, y); }
void GameEffectLayer::addTimeComboAnimation(int value, int x, int y) { add(EFFECT_TIME_COMBO, value, x, y); }
void GameEffectLayer::addChainAnimation(int value, int x, int y) { add(EFFECT_CHAIN, value, x, y); }
void GameEffectLayer::addTimeChainAnimation(int value, int x, int y) { add(EFFECT_TIME_CHAIN, value, x, y); }
void GameEffectLayer::addFullComboAnimation(int value, int x, int y) { add(EFFECT_FULL_COMBO, value, x, y); }
void GameEffectLayer::addTotalComboSmallAnimation(int value, int x, int y) {
  add(EFFECT_TOTAL_COMBO_SMALL, value, x, y);
}
void GameEffectLayer::addTotalComboAnimation(int value, int x, int y) { add(EFFECT_TOTAL_COMBO, value, x, y); }
void GameEffectLayer::addTotalChainAnimation(int value, int x, int y) { add(EFFECT_TOTAL_CHAIN, value, x, y); }
void GameEffectLayer::addTotalTimeChainAnimation(int value, int x, int y) {
  add(EFFECT_TOTAL_TIME_CHAIN, value, x, y);
}

void GameEffectLayer::addElementAnimation(int value, int x, int y, int kinds, int* counts) {
  GameEffectAnimation* e = add(EFFECT_ELEMENT, value, x, y);
  e->kinds = kinds;
  // Copies seven ints, so the caller's array must hold that many. With null the counts stay 0 and
  // no marks are drawn.
  if (counts != nullptr) std::memcpy(e->counts, counts, sizeof e->counts);
}

void GameEffectLayer::process() {
  // link points at the pointer that leads to the entry, so removing the head needs no case of its
  // own.
  GameEffectAnimation** link = &head;
  while (*link != nullptr) {
    GameEffectAnimation* e = *link;
    // Tested before the increment, so the frame at full length can still be drawn and the next
    // call deletes the entry.
    if (e->counter == ANIMATION_LENGHT[e->kind]) {
      *link = e->next;
      delete e;
    } else {
      e->counter++;
      link = &e->next;
    }
  }
}

void GameEffectLayer::draw(SDL_Surface* target) {
  const WatchedOverlay overlay;
  // Works on copies, so drawing leaves the stored alphas alone. Two totals of one side step the
  // alpha twice, and the second is drawn with the later value.
  int alpha[2] = {totalAlpha[0], totalAlpha[1]};
  for (GameEffectAnimation* e = head; e != nullptr; e = e->next) {
    if (e->counter < 0) continue;
    if (e->kind >= EFFECT_TOTAL_COMBO) {
      const int side = sideOf(e);
      alpha[side] = stepTotalAlpha(alpha[side], side);
      drawTotalPopup(target, e, alpha[side]);
    } else {
      drawLabelPopup(target, e);
    }
  }
}

// Must skip the same entries as draw and use the same step, or the stored alpha would part from
// the one shown.
void GameEffectLayer::advanceTotals() {
  for (GameEffectAnimation* e = head; e != nullptr; e = e->next) {
    if (e->counter < 0 || e->kind < EFFECT_TOTAL_COMBO) continue;
    const int side = sideOf(e);
    totalAlpha[side] = stepTotalAlpha(totalAlpha[side], side);
  }
}

// Every x other than sideX[1] counts as side 0.
int GameEffectLayer::sideOf(const GameEffectAnimation* e) const { return e->x == sideX[1] ? 1 : 0; }

// The totals of a side give way while that side's cursor is under them.
int GameEffectLayer::stepTotalAlpha(int alpha, int side) const {
  return highCursor[side] ? std::max(alpha - TOTAL_ALPHA_STEP, TOTAL_ALPHA_LOW) : std::min(alpha + TOTAL_ALPHA_STEP, 255);
}

// The label slides in up to frame 5, stands for two frames, then moves left from 8 to 13 while the
// number appears. Both rest until 19, then sink three pixels a frame and fade.
void GameEffectLayer::drawLabelPopup(SDL_Surface* target, const GameEffectAnimation* e) {
  const int t = e->counter;
  const bool element = e->kind == EFFECT_ELEMENT;
  const int w = element ? ELEMENT_WIDTH[elementKinds(e->kinds) - 2] : LABEL_WIDTH[e->kind];
  const int a = SLIDE_ADJUST[e->kind];
  const int v = VERTICAL_ADJUST[e->kind];
  const int x = e->x, y = e->y;
  Animation* label = labelOf(e);

  int frame, lx, ly = y + v;
  int nx = 0, ny = y, alpha = 255;
  bool number = true;
  if (t <= 5) {
    frame = 0;
    // Runs from x - 10 at frame 0 to x - w + 128 at frame 5, where the next phase holds it.
    lx = x - 10 + (138 - w) * t / 5;
    number = false;
  } else if (t <= 7) {
    frame = 1;
    lx = x - w + 128;
    number = false;
  } else if (t <= 13) {
    frame = std::min(4, (t - 8) / 2 + 2);
    // At t 13 the whole a + 22 has been taken off, which is exactly the resting place of the last
    // phase.
    lx = x - w + 128 - (a + 22) * (t - 8) / 5;
    nx = x + 128 - (t - 8) / 3;
  } else {
    frame = 4;
    lx = x - w - a + 106;
    nx = x + 128;
    if (t >= 20) {
      // Continues from the rest without a jump: y + 3 at frame 20, y + 24 at 27.
      ny = y + 3 * t - 57;
      ly = ny + v;
      // 5865 is 23 * 255, so the fade starts from full at frame 23 and goes 192, 128, 64 to 0 at
      // frame 27.
      if (t > 22) alpha = std::max(0, 255 - (t * 255 - 5865) / 4);
    }
  }

  drawLabel(target, label, frame, lx, ly, alpha);
  if (element) {
    // The marks of the kinds that burst, side by side in the label's frame.
    int ix = lx + ELEMENT_TYPE_DRAWING_DISPLACEMENT[elementKinds(e->kinds)] - (t <= 5 ? 2 : 0);
    for (int k = 0; k < 7; k++) {
      // A kind without blocks takes no space, so the marks stay close together.
      if (e->counts[k] == 0) continue;
      drawLabel(target, &element_type_animation[k], frame, ix, ly + 8, alpha);
      ix += ICON_SPACING;
    }
  }
  if (!number) return;
  if (e->kind == EFFECT_FULL_COMBO || e->kind == EFFECT_TOTAL_COMBO_SMALL)
    drawNumber(target, e->text, numbers_totalsmall_font, nx, ny, alpha);
  else
    drawOutlinedNumber(target, e->text, nx, ny, alpha);
}

// The label opens until frame 13, label and number spread apart until 18, hold until 37 and shrink
// until 45. Later frames draw nothing, though the entry still steps its side's alpha until it is
// removed.
void GameEffectLayer::drawTotalPopup(SDL_Surface* target, const GameEffectAnimation* e, int alpha) {
  const int t = e->counter;
  const int x = e->x, y = e->y;
  const int L = static_cast<int>(std::strlen(e->text));
  Animation* label = labelOf(e);

  if (t <= 13) {
    int frame = t <= 3 ? t / 3 : t <= 7 ? 2 : t <= 9 ? 3 : 4;
    drawLabel(target, label, frame, x, y - 2, alpha);
  } else if (t <= 18) {
    // Grows from 0 at frame 14 to 64 * L at 18. With two digits the label goes from x - 4 to x -
    // 20, then settles at x - 16, while the number goes from x + 54 to x + 86 and settles at x +
    // 84.
    int grow = L * (16 * t - 224);
    drawLabel(target, label, 4, x - (grow / 2 + 16) / 4, y - 2, alpha);
    drawNumber(target, e->text, numbers_total_font, x - 8 * L + (grow + 8) / 4 + 68, y + 10, alpha);
  } else if (t <= 37) {
    drawLabel(target, label, 4, x - 8 * L, y - 2, alpha);
    drawNumber(target, e->text, numbers_total_font, x + 8 * L + 68, y + 10, alpha);
  } else if (t <= 45) {
    // Two frames for each of the four shrinking steps; label frames 4 to 7 go with them.
    const int k = (t - 38) / 2;
    const bool chain = e->kind == EFFECT_TOTAL_CHAIN;
    drawLabel(target, label, 4 + k, x - 8 * L, y - 2, alpha);
    switch (k) {
      case 0:
        drawNumber(target, e->text, numbers_total_font, x + 8 * L + 68, y + 10, alpha);
        break;
      case 1:
        drawNumber(target, e->text, numbers_totalsmall_font, x + 6 * L + 58, chain ? y + 13 : y + 12, alpha);
        break;
      case 2:
        drawOutlinedNumber(target, e->text, x + 9 * L - 9 * L / 2 + 43, chain ? y + 17 : y + 13, alpha);
        break;
      default:
        drawNumber(target, e->text, numbers_totalsmallest_font, x + 7 * L - 7 * L / 2 + 37, chain ? y + 20 : y + 15,
                   alpha);
        break;
    }
  }
}
