#include "Screens/Story/StoryStages.h"

#include "Engine/ConfigFile.h"
#include "Screens/ScreenManager.h"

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

int stage_BackToMapCalls = 0;
int stage_End_Single_LoseCalls = 0;

const StoryStage* storyStageAt(int index) {
  return index >= 0 && index < STORY_STAGES ? &storyStages[index] : nullptr;
}

bool stageHasSpecialObjective(int index) {
  const StoryStage* stage = storyStageAt(index);
  const char* special = stage != nullptr ? stage->specialHelp[PuzzleLANG == 1 ? 1 : 0] : nullptr;
  return special != nullptr && special[0] != '\0';
}

int stage_BackToMap() {
  stage_BackToMapCalls++;
  // Without the map's covering transition the three match screens are on top.
  if (globalScreenManager != nullptr) {
    for (int i = 0; i < 3; i++) globalScreenManager->removeTopScreen();
  }
  return 0;
}

int stage_End_Single_Lose() {
  stage_End_Single_LoseCalls++;
  // The mode screen and the arena stand under the transition that covered them.
  if (globalScreenManager != nullptr) {
    for (int i = 0; i < 2; i++) globalScreenManager->removeTopScreenBelow();
  }
  return 0;
}

void resetStoryStages() {
  for (StoryStage& stage : storyStages) stage = StoryStage{};
  STAGE_iCurrent = -1;
  sm_stage_clear = sm_specialStage = 0;
  sm_clearedStage = twoPlayerWin = execTwoPlayerWin = false;
}
