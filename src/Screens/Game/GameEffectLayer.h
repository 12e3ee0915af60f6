// The short pop-ups of a match beside the boards: a label slides in with the number of
// the feat, stays a moment and fades away. Pop-ups queue: each starts 12 frames after
// the one added before it, so that a burst of feats reads one after the other.
#pragma once

#include <SDL.h>

enum GameEffectKind {
  EFFECT_COMBO = 0,
  EFFECT_TIME_COMBO = 1,
  EFFECT_CHAIN = 2,
  EFFECT_TIME_CHAIN = 3,
  EFFECT_ELEMENT = 4,
  EFFECT_FULL_COMBO = 5,
  EFFECT_TOTAL_COMBO_SMALL = 6,
  EFFECT_TOTAL_COMBO = 7,
  EFFECT_TOTAL_CHAIN = 8,
  EFFECT_TOTAL_TIME_CHAIN = 9,
  EFFECT_KINDS = 10,
};

// Frames a pop-up of each kind lasts; it is shown while its counter runs 0 to this.
extern const int ANIMATION_LENGHT[EFFECT_KINDS];
// Vertical adjustment of the label pictures of kinds 0 to 6.
extern const int VERTICAL_ADJUST[7];
// Horizontal offset of the elemental icons by the number of kinds burst.
extern const int ELEMENT_TYPE_DRAWING_DISPLACEMENT[5];

const int EFFECT_QUEUE_GAP = 12;

struct GameEffectAnimation {
  int kind;
  int counter;  // frames since it appeared; negative while it waits for its turn
  char text[12];
  int x, y;
  int kinds;      // elementals: kinds burst together, 2 to 4
  int counts[7];  // elementals: blocks burst per kind
  GameEffectAnimation* next;
};

class GameEffectLayer {
 public:
  int totalAlpha[2];  // per side, the totals' alpha carried from frame to frame
  Uint8 highCursor[2];  // per side, the cursor is near the top, under the pop-ups
  int sideX[2];  // a total pop-up at x == sideX[1] belongs to side 1
  int idle;      // 1 until the first pop-up is added
  GameEffectAnimation* head;

  GameEffectLayer();
  ~GameEffectLayer();
  GameEffectLayer(const GameEffectLayer&) = delete;
  GameEffectLayer& operator=(const GameEffectLayer&) = delete;

  void Reset();

  void addComboAnimation(int value, int x, int y);
  void addTimeComboAnimation(int value, int x, int y);
  void addChainAnimation(int value, int x, int y);
  void addTimeChainAnimation(int value, int x, int y);
  void addElementAnimation(int value, int x, int y, int kinds, int* counts);
  void addFullComboAnimation(int value, int x, int y);
  void addTotalComboSmallAnimation(int value, int x, int y);
  void addTotalComboAnimation(int value, int x, int y);
  void addTotalChainAnimation(int value, int x, int y);
  void addTotalTimeChainAnimation(int value, int x, int y);

  GameEffectAnimation* getLastEffect();

  // One frame older; pop-ups that have run their length are removed.
  void process();
  // Only draws: the totals show the alpha their step of this frame will leave.
  void draw(SDL_Surface* target);
  // The drawing step's logic: each total on show moves its side's alpha towards its goal.
  void advanceTotals();

 private:
  GameEffectAnimation* add(int kind, int value, int x, int y);
  void deleteAll();
  void drawLabelPopup(SDL_Surface* target, const GameEffectAnimation* e);
  void drawTotalPopup(SDL_Surface* target, const GameEffectAnimation* e, int alpha);
  // The side a total belongs to, and its alpha one step on from `alpha`.
  int sideOf(const GameEffectAnimation* e) const;
  int stepTotalAlpha(int alpha, int side) const;
};
