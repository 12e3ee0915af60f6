// Map mode of the world map: the keys the map takes while idle and in its return-to-menu
// window, the logic of each frame (walking, entering a stage, the bubble and its tabs,
// the idle animation, the beeper, the teleport, the cells a result opens) and its
// drawing. The screen it runs on keeps the state other screens hand back (the map state,
// its frame counter, the result code) and is told which covering transition to start.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Story/StoryMapDrawing.h"
#include "Story/MapLook.h"

// The stage label's line for a place of the map (PLACE_SHOP and the rest), NULL for
// anything else.
const char* mapPlaceTitle(int place);

// What the map asks its screen to start.
enum MapCover {
  COVER_STAGE,        // a block fade before a stage
  COVER_BOSS,         // a slice fade before a boss battle
  COVER_SHOP,         // a block fade before the shop
  COVER_MUSEUM,
  COVER_GAME_CENTER,
  COVER_MAKING_OF,
  COVER_QUIT,         // a slice fade with a save, back to the main menu
};

class MapHost {
 public:
  virtual ~MapHost() = default;
  virtual void cover(MapCover what) = 0;
  virtual bool mapOnTop() = 0;
  // The entering animation has ended on a stage with a scene to play, or on the shop.
  virtual void playEnteringScene(bool shop) = 0;
};

// The screen's fields the map mode reads and writes.
struct MapStateRefs {
  int32_t& mapState;
  int32_t& frameCounter;
  int32_t& resultCode;
};

class StoryMapMode {
 public:
  StoryMapMode();

  // The constructor's steps: the three map pictures first, the rest later, then the
  // three grids and the view.
  void loadMapPictures();
  void loadPictures();
  void loadGrids();

  // The keys of one frame (not while the teleport shade shows).
  void handleKeys(MapStateRefs s, MapHost& host);
  // The logic of one frame at the draw step, in two halves: what the frame decides before
  // its picture (the view, the heroine in her map state, the opened paths and rank
  // letters, the bubble's measure, the stage label, the beeper), and what it does after
  // (what entering a stage starts, the return window, the bubble's and the teleport's
  // steps, the animations). `special` tells the recorded result met its special objective.
  void beforeDraw(MapStateRefs s, MapHost& host, bool special);
  void afterDraw(MapStateRefs s, MapHost& host);
  // The heroine's win and failure animations are the screen's.
  void draw(SDL_Surface* target, MapStateRefs s, bool special, Animation* win, Animation* lose);

  // The map area as scene mode shows it, with its corner at (ox, oy): the map, its
  // opened paths and the heroine in her last entering frame.
  void drawMapArea(SDL_Surface* target, int ox, int oy);

  // The stage hooks over the story's stage table and the player's progress.
  static MapStages stageHooks();

  MapWalk walk;
  MapLook look;
  StoryMapPictures pictures;
  MapStages stages;
  bool replayIntro;
  int32_t lastSceneStage;

 private:
  void idleKeys(MapStateRefs s, MapHost& host);
  void quitWindowKeys(MapStateRefs s, MapHost& host);
  void replayKey(MapStateRefs s);
  void accept(MapStateRefs s, MapHost& host);
  void heroineStep(MapStateRefs s, MapHost& host);
  void bubbleLabelAndBeeper(MapStateRefs s);
  const char* bubbleText() const;
  MapScene scene(MapStateRefs s, bool special, char* code, int size);

  // Set by the frame's first half for its second and for the picture: what entering a
  // stage starts, whether the beeper shows, the opened paths' alpha.
  MapEnterAction entered = ENTER_NONE;
  bool beeperShown = false;
  // The opened paths are drawn before the heroine's step fades them.
  int32_t layerAlpha = 255;
};
