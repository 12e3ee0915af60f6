// Story mode's world map: the eight worlds walked cell by cell, the stages and places
// entered from their cells, and the window that returns to the main menu. It stays on
// the stack below every screen it starts and hides while one of them runs.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Screen.h"
#include "Screens/Story/StoryMapMode.h"
#include "Screens/Story/StoryStatusBar.h"

class StoryModeScreen : public Screen, private MapHost {
 public:
  StoryModeScreen();

  using Screen::handler;
  void process() override;
  // The shop has closed: the count of owned items may have changed.
  void updateExtras();
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Fields the screens the map starts hand back.
  int32_t mode;  // 0 map mode, 1 scene mode
  int32_t mapState;
  int32_t frameCounter;
  int32_t resultCode;
  bool hidden;
  int32_t scenePhase;
  int32_t storyPercentage;  // story completion points, taken again after each record
  int32_t extrasCount;      // owned items, counted again only when the shop closes
  int32_t slidesCount;      // making-of slides, counted again every 150 frames of play
  int32_t medal;
  bool stageCovered, quitCovered, museumCovered, gameCenterCovered, makingOfCovered;

  StoryMapMode map;

 private:
  void cover(MapCover what) override;
  bool mapOnTop() override;
  // Opens a place's screen under its covering transition; the map hides meanwhile.
  void openPlace(Screen* place);
  // A place has closed: the map shows again with its song.
  static void placeClosed(void* map);
  static void shopClosed(void* map);
  MapStateRefs refs() { return {mapState, frameCounter, resultCode}; }
  StatusBarScene statusBar() const;
};
