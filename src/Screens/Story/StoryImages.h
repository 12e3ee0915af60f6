// Loading and freeing the pictures story mode holds while the map is up (the globals of
// StoryPictures.h): each set from the archive, and the cache of one world's board
// pictures, reloaded only for another world.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Animation.h"

struct LibData;

// The story head-up display of the one-board screen, shown to it through its stage link;
// NULL until story mode loads them.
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
// Makes the cache hold world w's three one-board stage pictures (worlds 1 to 6); a world already
// cached loads nothing. Other worlds keep what is cached.
void STORY_UseWorldBackgrounds(int world);
// Makes the cache hold `world`'s three board pictures `boards`; a world already cached
// loads nothing.
void STORY_UseBoardPictures(int world, const unsigned boards[3]);
// Puts the final battle's two board backs in the cache's second and third places; the
// first stays, and no world counts as cached any more.
void STORY_UseFinalBattleBacks(unsigned back1, unsigned back2);
// Frees the cached board pictures.
void STORY_FreeWorldBackgrounds();

// How the board pictures are read from the archive: the palette loader, or a test's.
extern SDL_Surface* (*storyBoardPictureLoader)(LibData* lib, unsigned index);

// Every set freed and the loader back to the archive's.
void STORY_ResetImages();
