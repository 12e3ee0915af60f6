// The story's side of a story match: the stage table's routines and the shop's items.
#pragma once

#include "Screens/Game/StageLink.h"

// One link serves every story match; it keeps no state of its own.
StageLink* storyStageLink();
