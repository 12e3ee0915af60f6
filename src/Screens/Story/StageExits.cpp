#include "Screens/Story/StageExits.h"

#include "Screens/ScreenManager.h"
#include "Story/StoryStages.h"

int stage_BackToMapCalls = 0;
int stage_End_Single_LoseCalls = 0;
int stage_End_Minigame_LoseCalls = 0;
int stage_End_Minigame_QuitCalls = 0;

namespace {

// The two screens that stand under the transition that covered them.
void removeTwoUnderTheTransition() {
  if (globalScreenManager != nullptr) {
    for (int i = 0; i < 2; i++) globalScreenManager->removeTopScreenBelow();
  }
}

}  // namespace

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
