#include "Screens/Story/StageExits.h"

#include "Screens/ScreenManager.h"

int stage_BackToMapCalls = 0;
int stage_End_Single_LoseCalls = 0;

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
