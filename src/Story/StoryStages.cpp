#include "Story/StoryStages.h"

#include "Engine/ConfigFile.h"

StoryStage storyStages[STORY_STAGES] = {};

int STAGE_iCurrent = -1;
int sm_stage_clear = 0;
int sm_specialStage = 0;
bool sm_clearedStage = false;
bool twoPlayerWin = false;
bool execTwoPlayerWin = false;

SDL_Surface *imgStoryLogo = nullptr, *imgStoryStage = nullptr, *imgStoryLetter = nullptr,
            *imgStoryHelpAnim = nullptr, *imageHelpBubble = nullptr, *imageVazHelpBubble = nullptr,
            *imageStorySelect = nullptr, *imageCheese = nullptr, *imageSuperCheese = nullptr,
            *imageBeeper = nullptr, *imageGlasses = nullptr;
// 9 frames of 32 x 32 side by side, two draws a frame.
Animation animBurst = newAnimation(nullptr, 9, 32, 32, 1, 0, 0, 2);

const StoryStage* storyStageAt(int index) {
  return index >= 0 && index < STORY_STAGES ? &storyStages[index] : nullptr;
}

bool stageHasSpecialObjective(int index) {
  const StoryStage* stage = storyStageAt(index);
  const char* special = stage != nullptr ? stage->specialHelp[PuzzleLANG == 1 ? 1 : 0] : nullptr;
  return special != nullptr && special[0] != '\0';
}

void pollStoryStage(int index) {
  const StoryStage* stage = storyStageAt(index);
  if (stage == nullptr) return;
  if (sm_clearedStage) {
    if (stage->End) stage->End();
  } else if (stage->CheckClear && stage->CheckClear() != 0) {
    if (stage->End) stage->End();
  } else if (stage->Process) {
    stage->Process();
  } else if (stage->CheckFail) {
    stage->CheckFail();
  }
}

void clearStoryStage(bool special) {
  sm_clearedStage = true;
  if (special) sm_specialStage = 1;
}

void resetStoryStages() {
  for (StoryStage& stage : storyStages) stage = StoryStage{};
  STAGE_iCurrent = -1;
  sm_stage_clear = sm_specialStage = 0;
  sm_clearedStage = twoPlayerWin = execTwoPlayerWin = false;
}
