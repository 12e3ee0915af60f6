// The pictures story mode holds while the map is up: the stage-clear banner and the
// map's stage tabs, the result window's pictures and the cache of one world's three
// board pictures (the one-board screen's head-up pictures stand with the stage globals).
// Each is NULL while its set is not loaded or its entry is missing; the loaders are in
// StoryImages.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Animation.h"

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


