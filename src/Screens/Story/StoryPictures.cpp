/*
 * Defines the globals through which story mode's loaders and drawing code share pictures; the
 * pointers start as NULL and the rank-up animation starts without an image, so a set must be
 * loaded before anything here can be shown.
 */
#include "Screens/Story/StoryPictures.h"

SDL_Surface *STORY_StageClearPart1 = nullptr, *STORY_StageClearPart2 = nullptr, *STORY_StageClearPart3 = nullptr;
SDL_Surface *STORY_StageTabSpecial = nullptr, *STORY_StageTabNormal = nullptr;
SDL_Surface *STORY_StageBackground = nullptr, *STORY_StageBackground1 = nullptr, *STORY_StageBackground2 = nullptr;

SDL_Surface *stageClearSmall = nullptr, *stageClearBig = nullptr;
SDL_Surface* stageVazWins[3] = {};
SDL_Surface *stageClearWindow = nullptr, *stageLabel = nullptr, *stageLine = nullptr, *stageRank = nullptr;
SDL_Surface* stageRankLetter[5] = {};
SDL_Surface *stageOldRank = nullptr, *stageOldRankLetter = nullptr;
// 27 frames of 32 x 22 side by side, two draws a frame.
Animation animRankUp = newAnimation(nullptr, 27, 32, 22, 1, 0, 0, 2);
