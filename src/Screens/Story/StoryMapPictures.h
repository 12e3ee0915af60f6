// The pictures, strips, fonts and the beeper sound the world map's map mode draws with,
// loaded from the archive and held for as long as the map lives. A picture that cannot
// be loaded stays NULL and is not drawn.
#pragma once

#include "Drawing/Owned.h"
#include "Sound/SoundEffects.h"

struct StoryMapPictures {
  // The map picture, its opened-path twin and the frame round the map area.
  OwnedSurface mapImage, mapAlterImage, mapFrame;
  OwnedSurface storyBack;
  // The heroine on the map: standing, entering a stage (4 stacked), waiting (23 stacked),
  // walking and in the car (by direction: right, left, front, back; 2 stacked each).
  OwnedSurface playerSprite, playerEnterStage, playerWait;
  OwnedSurface playerDirVaz[4], playerDirCar[4];
  OwnedSurface storySparkle, storySparkleSpecial;  // 12 frames of 7 x 7 side by side
  OwnedSurface bubbleWindow, bubbleArrow, storyTabReplay, menuReturn;
  OwnedSurface imgPosition, storySpecialClear, imgMapWorlds, imgMedals;
  // The strips of the heroine's win (8 frames) and failure (15), run by the map's state.
  OwnedSurface playerWinStrip, playerLoseStrip;
  OwnedSurface imgMiniElements[8];  // fire, water, wood, metal, earth, wind, void, time
  OwnedSurface imgMiniFaces[8];     // mirrored; the right half is drawn
  OwnedSurface objEarth, objWood;
  OwnedAnimation animPosition, objFire, objMetal, objWater, animBeeper;
  OwnedSurface teleportShade;  // the map area in black, its alpha the teleport's
  OwnedFont statsFont, stageNumbersFont, numbersFont, percentageFont;
  OwnedChunk soundBeeper;

  // The three layers the map is drawn from; the constructor loads them before the rest.
  void loadMapLayers();
  void loadRest();
};
