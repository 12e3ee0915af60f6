// Drawing of the world map's map mode: the map layers with the opened paths, the cells a
// result opens and the element obstacles, the heroine, the return-to-menu window, the
// objective bubble and its tabs, the stage label, the beeper and the teleport shade.
// Everything drawn was decided by the map's frame steps; nothing here changes state.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Story/StoryMapPictures.h"
#include "Story/MapLook.h"

// What one frame of map mode shows besides the pictures.
struct MapScene {
  const MapWalk* walk;
  const MapLook* look;
  const MapStages* stages;
  int alterAlpha;  // of the opened-path layer as this frame draws it
  int mapState, frameCounter;
  int resultCode;  // of the result being recorded, 0 none
  bool special;    // its special objective was met
  int selection;   // the stage index, place code or -1 under the heroine
  Animation* playerWin;
  Animation* playerLose;
  Animation* cursor;  // the menu cursor of the return window
  // The rank letters, 8 x 8 side by side by rank value; NULL none.
  SDL_Surface* rankLetters;
  int (*stageRank)(int stageId);
  // The bubble: its text (NULL none), whether it is Japanese, and the tabs.
  const char* bubbleText;
  bool japanese;
  SDL_Surface* tabSpecial;
  SDL_Surface* tabNormal;
  bool replayTab;  // the stage's intro can be replayed
  bool otherTab;   // the other objective can be shown
  // The stage label's two lines (NULL none) and whether the beeper shows.
  const char* labelCode;
  const char* labelTitle;
  bool beeperShown;
};

// The map area's corner on the screen.
const int MAP_AREA_X = 20, MAP_AREA_Y = 52;

void drawMap(SDL_Surface* target, StoryMapPictures& p, const MapWalk& w, int ox, int oy);
void drawMapAlter(SDL_Surface* target, StoryMapPictures& p, const MapScene& s, int ox, int oy);
void drawElementObj(SDL_Surface* target, StoryMapPictures& p, const MapScene& s, int ox, int oy, int cx, int cy,
                    int alpha);
// The stage label's code and title (the scene's two lines) at the label's fade.
void drawStageLabel(SDL_Surface* target, StoryMapPictures& p, const MapScene& s);
// The map mode's frame up to the status bar, in the order the frame draws it.
void drawMapMode(SDL_Surface* target, StoryMapPictures& p, const MapScene& s);
// The bubble's width and lines for a text: the widest line + 1 in the stats font, or in
// the small Japanese font for a Japanese text, whose lines are apart by a 3-byte newline.
void calculateBubbleWin(const char* text, Font* statsFont, bool japanese, int* width, int* lines);
