// The status bar along the bottom of the world map: play time, purse, slides, extras and
// the completion number; the restored elements and the beaten bosses' faces; the secret
// worlds, the medal; and for the stage under the heroine its world, code, rank and
// special mark.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Story/StoryMapPictures.h"
#include "Story/MapWalk.h"

struct StatusBarScene {
  const MapStages* stages;
  uint32_t storyHours;  // frames of story play
  int points, slides, extras, completion, medal;
  int selection;  // the stage index, place code or -1 under the heroine
  // A new element being recorded (its icon index, -1 none) and the sparkle over it.
  int newElement;
  Animation* newElementSparkle;
  SDL_Surface* oldRankLabel;  // rank label and the 8 x 8 letters by rank value
  SDL_Surface* rankLetters;
  int (*stageRank)(int stageId);
  int dy;  // scene mode moves the bar down
};

// "h:mm" of the play time, the colon blinking every second.
void playTimeText(uint32_t frames, char* out, int size);
// "A05", "C12": the world letter and the stage's number.
void stageCodeText(int stageId, char* out, int size);
// The element icons shown, bit i for icon i: 205 + 100 i cleared, the time icon for 813.
int elementIconsShown(const MapStages& stages);

void drawStatusBar(SDL_Surface* target, StoryMapPictures& p, const StatusBarScene& s);
