// What the match screens ask of the story stage they play and of the player's items, and
// what they tell it. The screen that builds a story match hands the arena one; without
// it the arena polls no stage, clears none and finds no item, and nothing is told.
#pragma once

#include <SDL/SDL.h>

struct Animation;
class Screen;

// The story's head-up display of the one-board screen; NULL pictures until story mode
// loads them.
struct StageHeadUpPictures {
  SDL_Surface *logo, *stage, *letters, *helpAnim, *helpBubble, *heroineBubble, *select, *cheese, *superCheese,
      *beeper, *glasses;
  Animation* burst;  // the bubble's burst, played by the one-board screen
};

class StageLink {
 public:
  virtual ~StageLink() = default;
  // A one-board stage's routines of this frame; true once the stage is over: the arena
  // then calls endMatch() as the last thing it does.
  virtual bool pollStage(int stageRow) = 0;
  // Takes the match screens away, the arena among them, and forgets them.
  virtual void endMatch() = 0;
  // The pause menu's skip: the stage counts as cleared, with its special objective met
  // if asked.
  virtual void clearStage(bool special) = 0;
  // The running stage counts as cleared.
  virtual bool stageCleared() const = 0;
  // The running stage's id (world * 100 + number), and the selected row's title, NULL
  // without one.
  virtual int stageNumber() const = 0;
  virtual const char* stageTitle() const = 0;
  // The selected row's id, -1 without one.
  virtual int selectedStageId() const = 0;
  // The selected stage has a special objective in the player's language.
  virtual bool selectedStageHasSpecial() const = 0;
  // The shop's items that skip a story stage, and its special objective, when used.
  static const int SKIP_ITEM = 5, SPECIAL_SKIP_ITEM = 24;
  virtual bool ownsItem(int item) const = 0;
  // A skip item used up.
  virtual void spendItem(int item) = 0;
  virtual StageHeadUpPictures headUpPictures() const = 0;
  // A boss battle's outcome: whether the heroine won it; then handing it back to the
  // stage once the match is covered, which runs the stage's End (it takes the match
  // screens away): false when the selected stage has no End.
  virtual void bossBattleWon(bool won) = 0;
  virtual bool handBackBossBattle() = 0;
  // A match screen is gone, however it went.
  virtual void matchScreenGone(const Screen* screen) = 0;
  // The ways out of a story match that the story itself takes: the pause menu's way back
  // to the map, called every frame once chosen, and a lost one-board stage, called once
  // its covering transition has covered the screen. Both remove the match screens.
  virtual void backToMap() = 0;
  virtual void loseSingleStage() = 0;
  // A minigame stage won, lost, or quit from the game's pause, once the game's covering
  // transition has covered the screen; each removes the game and the game center.
  virtual void winMinigameStage() = 0;
  virtual void loseMinigameStage() = 0;
  virtual void quitMinigameStage() = 0;
  // A boss battle's character selection has covered the screen: the stage builds its
  // battle below it.
  virtual void startBossBattle() = 0;
};
