// The mountain cut after the boss of world E, frame by frame apart from its pictures:
// the view fades in and tilts, Vaz and Ilvo talk, Ilvo steps away and repaints the far
// scenery at five spots, the new scenery fades in and the talk goes on; then the world
// cuts' closing page of world E follows.
#pragma once

#include "Story/CutDialog.h"
#include "Story/CutShow.h"

const int MOUNTAIN_VIEW_FRAMES = 180, MOUNTAIN_PAINT_FRAMES = 75;
// Where Ilvo's brush touches the far scenery, from the picture window's corner (80, 62).
const int MOUNTAIN_PAINT_X[5] = {124, 59, 73, 20, 89};
const int MOUNTAIN_PAINT_Y[5] = {25, 31, 61, 35, 6};

struct MountainLook {
  int blackAlpha = 255;       // the fade-in of the view
  int ilvoAlpha = 255;
  int newSceneryAlpha = 0;
  // What this frame draws: the scene state, the view's frame count and alpha, the
  // painting's frame count (-1: not painting).
  int state = 0, viewFrame = 0, viewBlackAlpha = 255, paintFrame = -1;
  bool dialogueShown = false;
};

// Where the layers stand in the view's frame f (0 to 179, and the resting layout after).
struct MountainLayout {
  int sceneryY, mountainY, vazY, ilvoY;
};
MountainLayout mountainLayout(int f);

// The scene's frame before drawing; CUT_LINE_STARTS when the dialogue box puts a new line
// on screen. Once the script has ended the show moves on to the closing page.
int mountainPrepare(CutShow& s, MountainLook& look, CutDialogBox& box);
