/*
 * Takes the process back to its starting state by calling the modules' own resets one after
 * another. The screen manager and the debug log come first, then the shared assets and the mixer,
 * then the game's records, tables and screens, then the drawing and timing state. SDL itself is
 * shut down at the end.
 */
#include "ProgramState.h"

#include <SDL.h>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "DebugLog.h"
#include "Dmalloc.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Scenes/SceneFile.h"
#include "Drawing/TextAnimation.h"
#include "Engine/BlockAnimation.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/Replay.h"
#include "Engine/SaveFile.h"
#include "Engine/ScoreSystem.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/MuseumEntries.h"
#include "Extras/ShopCatalogue.h"
#include "FileReplace.h"
#include "FrameRateControl.h"
#include "Minigames/MinigameInfo.h"
#include "RandomStreams.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryStageTable.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "Sound/MusicManager.h"
#include "Story/CutDialog.h"
#include "Story/StageFamilies.h"
#include "Story/StoryRanks.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"

// The calls run straight through with no early return. Pointers to shared pictures, fonts or
// sounds taken before this call must not be used after it.
void resetProgramState() {
  resetScreenManagerState();
  resetDebugLog();

  // Pictures, fonts and sound chunks go before the mixer that plays them.
  freeSharedAssets();
  STORY_ResetImages();
  resetMusicManager();
  resetLogoScreenState();
  resetStartupLogosState();

  resetTutorialState();
  resetCustomSprites();
  resetReplays();
  resetSceneFile();
  resetGameArchive();

  resetPlayerRecord();
  resetSaveFileState();
  setNewNameFault(nullptr);
  clearConfigState();
  resetKeyTable();
  resetJoystickMaps();
  resetStoryStages();
  resetStageScreens();
  resetStoryHelpScreens();
  resetStageFamilies();
  STORY_FillStageTable();
  resetStoryScenes();
  resetCutDialog();
  resetStoryRanks();
  resetShopCatalogue();
  resetMuseumEntries();
  resetMakingOfEntries();
  minigameResetProgress();
  resetMainMenuState();
  resetIntroState();
  resetTitleState();

  resetDrawingState();
  resetTypingSound();
  resetBlockAnimationState();
  resetScoreSystemState();
  resetAnimationEXState();
  resetFrameRateControl();
  // This also reseeds the C generator with 1, so rand() gives the same values after each reset. A
  // call placed below it that drew from rand() would shift that sequence.
  resetRandomStreams();
  resetDmallocCounters();
  resetImageLoadCounter();

  // SDL_Quit closes the subsystems however often they were initialised, so a reset that still
  // needs SDL has to stand above it, and the next start must initialise SDL again.
  SDL_Quit();
}
