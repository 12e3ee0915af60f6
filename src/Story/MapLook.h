// What the world map's frame decides besides walking: the heroine's picture in each
// map state, the idle animation and the fading of the opened paths, the objective
// bubble and its tabs, the stage label, the rank letters on cleared stages, the cells
// a result opens, the beeper, the return-to-menu window and the teleport shade. The
// screen runs these steps in its frame and draws what they leave here.
#pragma once

#include <cstdint>

#include "Story/MapWalk.h"

// The heroine's picture.
enum MapHeroSprite {
  HERO_STANDING,  // standing, facing the player
  HERO_WAITING,   // the idle animation; `heroFrame` picks the frame
  HERO_WALKING,   // on foot or in the car by `walkStep`; `heroFrame` of `walkDir`'s strip
  HERO_CAR_FRONT, // standing in the car
  HERO_ENTERING,  // stepping into a stage
  HERO_WIN,
  HERO_LOSE,
};

struct MapLook {
  // The heroine as the frame decided: picture, frame and position on the map picture.
  MapHeroSprite heroSprite = HERO_STANDING;
  int32_t heroFrame = 0;
  int32_t heroX = 0, heroY = 0;

  int32_t idleCounter = 0;
  int32_t alterAlpha = 255;  // of the opened-path layer

  bool bubbleOpen = false, bubbleActive = false;
  int32_t bubblePhase = 0;
  int32_t bubbleWidth = 0, bubbleLines = 0;  // 0 width: to be measured
  bool switchToSpecial = false, switchToNormal = false;
  bool showNormalObjective = true;
  int32_t replayTabAlpha = 0, specialTabAlpha = 255, normalTabAlpha = 255;

  bool stageLabelShown = true;
  int32_t stageLabelFade = 0;

  bool rankLettersShown = false;
  int32_t rankLettersFade = 0, rankLettersBounce = 0;
  int32_t rankLettersOffset = 0, rankLettersAlpha = 255;  // this frame's letters
  int32_t appearingCells = 0;

  int32_t beeperCounter = 45;

  bool quitMenuShown = false;
  int32_t quitChoice = 0;
  int32_t quitAlpha = 0;

  int32_t teleportPhase = 0;  // 0 none, 1 darkening, 2 brightening
  int32_t teleportAlpha = 0;
};

// The idle animation's frame at t frames after the heroine began to wait; t runs to 177
// and then goes back to 129.
int idleFrame(int t);
// The frame of the heroine standing on the map (STORY_MAP_IDLE and STORY_MAP_QUIT_MENU,
// and STORY_MAP_WALKING while a bubble closes): counts the idle time when she is on foot
// and the map is on top, fades the opened paths while she waits, and picks her picture.
void standingStep(MapLook& look, MapWalk& w, int mapState, bool topScreen, uint32_t storyHours);
// Early in every frame, before the map's layers are drawn: the opened paths fade back in,
// 10 a frame up to full, until the heroine has stood long enough to start her idle
// animation (whose later frames fade them down to 75).
void raiseAlterAlpha(MapLook& look);

// An arrow key in STORY_MAP_IDLE whose step `CheckDir` allows: the walk begins, one cell
// at once, and the bubble and the stage label give way.
void startStep(MapLook& look, MapWalk& w, int dir, int& mapState);
// One frame of a walk (STORY_MAP_WALKING with the bubble closed). On arrival at a stop
// cell or a junction the map state becomes STORY_MAP_IDLE and `selection` the cell's
// stage or place.
void walkStep(MapLook& look, MapWalk& w, const MapStages& stages, int& mapState, int& frameCounter,
              int& selection);

// What entering a stage asks of the screen at a frame of STORY_MAP_ENTERING.
enum MapEnterAction { ENTER_NONE, ENTER_COVER_STAGE, ENTER_COVER_BOSS, ENTER_SCENE };
// STORY_MAP_ENTERING: the entering animation. `playsIntro` tells that the stage's intro
// scene will play first (an intro scene and a stage never cleared).
MapEnterAction enterStep(MapLook& look, const MapWalk& w, int& mapState, int& frameCounter, int selection,
                         bool playsIntro, bool replayIntro, int stageId);

// The heroine's picture in map states STORY_MAP_IN_STAGE to STORY_MAP_RECORDING, from the
// state and its frame counter; the win and lose animations are the screen's own strips,
// told only by `heroSprite`.
void resultPoseStep(MapLook& look, const MapWalk& w, int mapState, int frameCounter);

// STORY_MAP_QUIT_MENU: the window fades in while wanted and out after; faded out it
// returns the map to STORY_MAP_IDLE.
void quitWindowStep(MapLook& look, int& mapState);
// The window takes its keys only while fully shown.
bool quitWindowReady(const MapLook& look);

// The bubble's opening, closing and tab switches, one frame.
void bubbleStep(MapLook& look);
// The x of the two objective tabs this frame (y 42), and whether each is drawn.
struct MapTabs {
  bool special, normal;
  int specialX, normalX;
};
MapTabs switchingTabs(const MapLook& look);
// Where the bubble stands on the screen for the heroine's cell.
void bubblePosition(const MapLook& look, const MapWalk& w, bool japanese, int* x, int* y);
// Opens the bubble on the heroine's stage.
void openBubble(MapLook& look);

// The stage label's fade, one frame; its alpha (0 to 255), 0 when not drawn.
void stageLabelStep(MapLook& look);
int stageLabelAlpha(const MapLook& look);

// The beeper in STORY_MAP_IDLE on a stage with a special objective when the player owns
// it: true on the frame its sound plays. `shown` tells whether it is drawn this frame.
bool beeperStep(MapLook& look, bool* shown);

// The teleport shade, one frame: darkening until black, then the jump, then
// brightening. Returns the new selection.
int teleportStep(MapLook& look, MapWalk& w, const MapStages& stages, int selection);
// The Element Badge starts a teleport.
void startTeleport(MapLook& look);

// Rank letters: the first drawn stop cell of a frame advances their bounce or fade and
// sets the vertical offset and the alpha of this frame's letters.
void rankLettersStep(MapLook& look);
// Left Shift's toggle; true when the letters are shown now (the sound of showing).
bool toggleRankLetters(MapLook& look);
bool rankLettersVisible(const MapLook& look);

// Cells a result opens in STORY_MAP_RECORDING: a gate of the cell is the result code (or
// one below it when the special objective was met).
bool cellOpening(const MapWalk& w, int x, int y, int resultCode, bool special);
// The opening cell's alpha and its obstacle's at t frames into STORY_MAP_RECORDING.
int revealAlpha(int t);
int revealObstacleAlpha(int t);
// The three sparkles over an opening cell: frame (or -1 hidden) and offset from the cell.
struct MapSparkle {
  int frame;
  int dx, dy;
};
void revealSparkles(int t, MapSparkle sparkles[3]);
// The cells in view, in cell units, inclusive and inside the grid.
void cellsInView(const MapWalk& w, int* x0, int* y0, int* x1, int* y1);
// The layer of opened paths, one frame, visiting the cells in view as it is drawn: the
// rank letters' step at the first open stop cell while they show, and in
// STORY_MAP_RECORDING the count of cells the result is opening (`appearingCells`), which
// the recording waits for.
void openedPathsStep(MapLook& look, const MapWalk& w, const MapStages& stages, int mapState, int resultCode,
                     bool special);
