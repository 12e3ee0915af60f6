#include "Story/StoryScenes.h"

StoryCharDialog sc_storyCharDialog = {-1, -1, nullptr, -1, false, false, 0, 0};
const char* sc_askOp = nullptr;
bool sc_askSelected = false;

void resetStoryScenes() {
  sc_storyCharDialog = StoryCharDialog{-1, -1, nullptr, -1, false, false, 0, 0};
  sc_askOp = nullptr;
  sc_askSelected = false;
}
