// Story mode's world map: the eight worlds walked cell by cell, the stages and places
// entered from their cells, and the window that returns to the main menu. It is the
// screen story mode runs over: it starts the stage bookkeeping on its first frame, runs
// the selected stage's Init under its covering transition, hides while a stage or a
// place runs, and plays the states after a result (the win animation, the recording of
// a won stage with the paths it opens and its save, the failure and its save).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Screen.h"
#include "Screens/Story/StoryBlockFade.h"
#include "Screens/Story/StoryMapMode.h"
#include "Screens/Story/StorySceneMode.h"
#include "Screens/Story/StoryStatusBar.h"
#include "Story/MapResults.h"

class StoryModeScreen : public Screen,
                        public StoryMapState,
                        public StageWinMap,
                        private MapHost,
                        private SceneHost {
 public:
  StoryModeScreen();
  ~StoryModeScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void beforeDraw() override;
  void afterDraw() override;

  // A won stage's result, recorded once the map's win has played.
  void takeResult(const StageResult& result) { STORY_TakeResult(*this, result); }
  // A won stage (called by the result window and the minigame stages' End): its win
  // scene plays, or at once the map's win.
  void missionWin();
  // The stage-clear window has opened onto the map.
  void windowClosed() override;
  // A lost boss battle.
  void missionLose();
  // The shop has closed: its count of owned items may have changed.
  void updateExtras();
  // Enters the stage of row `index`: the map waits under a covering transition, at whose
  // covered moment the stage's Init runs.
  void enterStage(int index);

  bool storyManagerStarted;
  bool stageCovered;  // the stage's covering transition has covered the picture
  bool quitCovered, museumCovered, gameCenterCovered, makingOfCovered;
  bool tutorialCovered;  // a scene's lesson may start under its covering transition
  int32_t sceneReturnState;
  // The cut scene after a boss: it has covered the picture; it has ended and the win
  // waits to be recorded.
  bool cutSceneCovered, resultPending;
  int32_t scenePhase;
  int32_t lastSceneStage;
  int32_t extrasCount;  // owned items, counted again only when the shop closes
  int32_t slidesCount;  // making-of slides, counted again every 150 frames of play
  int32_t medal;

  StoryMapMode map;
  StorySceneMode scene;

  // Plays a scene script over the map; `purpose` is what follows it (a result scene
  // closes back to the map, an intro covers into its stage, the shop's into the shop).
  void playScene(const StorySceneAction* script, int purpose, bool skippable);

 private:
  // The frame's results step: what it asks of the screen.
  void carryOut(int actions);
  // STORY_MAP_CUT_SCENE: the cut scene of the boss just beaten, pushed in the state's
  // first frame.
  void cutSceneStep();
  void cover(MapCover what) override;
  bool mapOnTop() override;
  void playEnteringScene(bool shop) override;
  void sceneCovers(bool shop) override;
  void sceneStartsLesson() override;
  bool sceneOnTop() override { return mapOnTop(); }
  void sceneDrawsStatusBar(SDL_Surface* target, int dy) override;
  SceneRefs sceneRefs() { return {mode, mapState, frameCounter, scenePhase, sceneReturnState, lastSceneStage}; }
  // Opens a place's screen under its covering transition; the map hides meanwhile.
  void openPlace(Screen* place);
  MapStateRefs refs() { return {mapState, frameCounter, resultCode}; }
  StatusBarScene statusBar() const;
};
