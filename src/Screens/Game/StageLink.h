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
  // The ways out of a story match that the story itself takes: the pause menu's way back
  // to the map, called every frame once chosen, and a lost one-board stage, called once
  // its covering transition has covered the screen. Both remove the match screens.
  virtual void backToMap() = 0;
  virtual void loseSingleStage() = 0;
};
