#include "Story/StoryScenes.h"

StoryCharDialog sc_storyCharDialog = {-1, -1, nullptr, -1, false, false, 0, 0};
const char* sc_askOp = nullptr;
bool sc_askSelected = false;
