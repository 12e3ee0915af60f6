// Story mode's world map. Its walkable map is not built yet: it shows a stand-in picture
// and, in its idle state, goes back to the main menu on any key, as the real screen does
// when it is left. What it already is: the screen story mode runs over. It starts the
// stage bookkeeping on its first frame, runs the selected stage's Init under its covering
// transition, hides while the stage runs, and plays the states after a result (the win
// animation, the recording of a won stage with its save, the failure and its save).
#pragma once

#include <SDL/SDL.h>

#include "Screens/StandInScreen.h"
#include "Story/MapResults.h"

class StoryModeScreen : public StandInScreen, public StoryMapState {
 public:
  StoryModeScreen();
  ~StoryModeScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // A won stage (called by the result window and the minigame stages' End).
  void missionWin();
  // A lost boss battle.
  void missionLose();
  // The shop has closed: its count of owned items may have changed.
  void updateExtras();
  // Enters the stage of row `index`: the map waits under a covering transition, at whose
  // covered moment the stage's Init runs.
  void enterStage(int index);

  bool storyManagerStarted;
  bool stageCovered;  // the stage's covering transition has covered the picture
  int32_t sceneReturnState;
  int32_t lastSceneStage;
  int32_t extrasCount;

 private:
  // The frame's results step: what it asks of the screen.
  void carryOut(int actions);
};
