// What the arena asks of the story stage it plays and of the player's items. The screen
// that builds a story match hands the arena one; without it the arena polls no stage,
// clears none and finds no item.
#pragma once

class StageLink {
 public:
  virtual ~StageLink() = default;
  // A one-board stage's routines of this frame; they may remove the arena.
  virtual void pollStage(int stageRow) = 0;
  // The pause menu's skip: the stage counts as cleared, with its special objective met
  // if asked.
  virtual void clearStage(bool special) = 0;
  // The selected stage has a special objective in the player's language.
  virtual bool selectedStageHasSpecial() const = 0;
  virtual bool ownsItem(int item) const = 0;
};
