// The pictures story mode loads for the time the map is up: the stage-clear banner and
// the map's stage tabs, the result window's pictures, the story head-up display of the
// one-board screen, and the cache of one world's three board pictures. Each global is
// NULL while its set is not loaded (or its entry is missing).
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Animation.h"

struct LibData;

// The stage-clear banner (palette pictures) and the map's two stage tabs.
extern SDL_Surface *STORY_StageClearPart1, *STORY_StageClearPart2, *STORY_StageClearPart3;
extern SDL_Surface *STORY_StageTabSpecial, *STORY_StageTabNormal;
// One world's board pictures (palette pictures), the world in currentWorld.
extern SDL_Surface *STORY_StageBackground, *STORY_StageBackground1, *STORY_StageBackground2;

// The result window.
extern SDL_Surface *stageClearSmall, *stageClearBig;
extern SDL_Surface* stageVazWins[3];  // rank B and below, rank A, top rank
extern SDL_Surface *stageClearWindow, *stageLabel, *stageLine, *stageRank;
extern SDL_Surface* stageRankLetter[5];  // by rank value; [3] stays NULL
extern SDL_Surface *stageOldRank, *stageOldRankLetter;
extern Animation animRankUp;

// The story head-up display of the one-board screen.
extern SDL_Surface *imgStoryLogo, *imgStoryStage, *imgStoryLetter, *imgStoryHelpAnim, *imageHelpBubble,
    *imageVazHelpBubble, *imageStorySelect, *imageCheese, *imageSuperCheese, *imageBeeper, *imageGlasses;
extern Animation animBurst;

// 1 when every group was loaded now; a group already present is kept, said so, and the
// result is 0.
int STORY_LoadResources();
void STORY_UnloadResources();
void STORY_LoadClearRes();
void STORY_UnloadClearRes();
void STORY_LoadSinglePlayerRes();
void STORY_UnloadSinglePlayerRes();

// The one-board screen's background picture of a world (1 to 8).
unsigned STORY_ModeScreenBackground(int world);
// Makes the cache hold world w's three board pictures (worlds 1 to 6); a world already
// cached loads nothing. Other worlds keep what is cached.
void STORY_UseWorldBackgrounds(int world);
// Frees the cached board pictures.
void STORY_FreeWorldBackgrounds();

// How the board pictures are read from the archive: the palette loader, or a test's.
extern SDL_Surface* (*storyBoardPictureLoader)(LibData* lib, unsigned index);

// Every set freed and the loader back to the archive's.
void STORY_ResetImages();
