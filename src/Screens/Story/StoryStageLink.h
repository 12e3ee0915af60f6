// The story's side of a story match: the stage table's routines and the shop's items.
#pragma once

#include "Screens/Game/StageLink.h"

// One link serves every story match; it keeps no state of its own.
StageLink* storyStageLink();

class GameScreen;
// Shows the running stage its match (board 0, the clock, the shown score); NULL: none.
void STORY_SeeMatch(GameScreen* arena);
