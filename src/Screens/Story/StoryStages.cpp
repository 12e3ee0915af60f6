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
int stage_End_Minigame_LoseCalls = 0;
int stage_End_Minigame_QuitCalls = 0;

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

namespace {

// The two screens that stand under the transition that covered them.
void removeTwoUnderTheTransition() {
  if (globalScreenManager != nullptr) {
    for (int i = 0; i < 2; i++) globalScreenManager->removeTopScreenBelow();
  }
}

}  // namespace

int stage_End_Single_Lose() {
  stage_End_Single_LoseCalls++;
  removeTwoUnderTheTransition();  // the mode screen and the arena
  return 0;
}

int stage_End_Minigame_Lose() {
  stage_End_Minigame_LoseCalls++;
  removeTwoUnderTheTransition();  // the game and the game center
  return 0;
}

int stage_End_Minigame_Quit() {
  stage_End_Minigame_QuitCalls++;
  removeTwoUnderTheTransition();
  return 0;
}
