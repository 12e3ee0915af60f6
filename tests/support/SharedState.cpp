#include "support/SharedState.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "DebugLog.h"
#include "Dmalloc.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Drawing/Scenes/SceneFile.h"
#include "Engine/BlockAnimation.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/Replay.h"
#include "Engine/SaveFile.h"
#include "Engine/ScoreSystem.h"
#include "FrameRateControl.h"
#include "RandomStreams.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryStageTable.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "Sound/MusicManager.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"

namespace qln_test {

namespace {

void freeSurface(SDL_Surface*& s) {
  fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "reset");
  s = nullptr;
}

// Plain tables of numbers, zero at start-up.
template <typename T>
void zero(T& table) {
  static_assert(std::is_trivially_copyable<T>::value, "a plain table");
  std::memset(&table, 0, sizeof table);
}

void resetCustomSprites() {
  freeSurface(CS_SpriteImage);
  freeSurface(CS_SpriteImageFlip);
  for (int p = 0; p < 2; p++) {
    for (int pose = 0; pose < CUSTOM_SPRITE_POSES; pose++) {
      freeSurface(CS_SpriteImages[p][pose]);
      freeSurface(CS_SpriteImagesFlip[p][pose]);
      Free_Palette(CS_SpritePalettes[p][pose]);
      CS_SpritePalettes[p][pose] = nullptr;
      CS_Sprites[p][pose] = CustomSprite{};
      CS_HasSprites[p][pose] = 0;
    }
  }
  CS_Sprite = CustomSprite{};
  CS_HasSprite = 0;
  zero(CS_SpritesCurrent);
  zero(CS_SpritesCurrentCounter);
  zero(CS_SPritesCurrentPaletteCounter);
}

void resetReaders() {
  closeFileS(&sceneFile);
  fpSceneFileSize = -1;
}

void resetReplays() {
  for (int player = 0; player < 2; player++) closeUserReplay(player);
  closeFile(fileReplay);
  closeFile(floadReplay);
  fileReplay = floadReplay = nullptr;
  replayFrame = 0;
}

// The story's table, its pictures and the state of its running stage and scene.
void resetStory() {
  STORY_FillStageTable();
  STORY_ResetImages();
  STORY_ResetState();
  sc_storyCharDialog = StoryCharDialog{-1, -1, nullptr, -1, false, false, 0, 0};
  sc_askOp = nullptr;
  sc_askSelected = false;
}

// The tutorial interpreter's pictures, its run and the displays its scripts switch.
void resetTutorial() {
  Tutorial_UnloadResources();
  Tutorial_Unload();
  tutorial_resetVars();
  allow_autotime = 0;
  dialog_position_x = dialog_position_y = 0;
  tutorial_ShowSpeed = -1;
  tutorial_drawSpecial = tutorial_drawSkill = tutorial_ShowLevel = 0;
  tutorial_nextBlink = -1;
  tutorial_VazTalkStep = -1;
}

void resetInput() {
  initKeys();
  keyElapsedTime = 0;
  zero(WINJOYPlayerJoyID);
  zero(WINJOYButtonMap);
  zero(WINJOYButtonMapPCKey);
  zero(WINJOYButtonMapPCDir);
  zero(WINJOYAxisState);
  zero(USBJButtonMap);
}

}  // namespace

void resetSharedState() {
  // A manager the test left is abandoned with its screens; what it published goes.
  globalScreenManager = nullptr;
  delete DEBUGS;
  DEBUGS = nullptr;
  for (SDL_Surface** s : {&buffer1, &buffer2, &mouseCursor}) freeSurface(*s);
  temp_screen = nullptr;
  PuzzleMouseEnabled = 1;

  // Songs and chunks go before the mixer that plays them.
  StopMusic();
  freeSharedAssets();
  images_loaded = false;
  // The seams that tests fill with their own.
  logoLoaders[0] = initSprBlocks;
  logoLoaders[1] = initGameScreenSprites;
  logoLoaders[2] = initGameSounds;
  StartupLogosScreen::pause = SDL_Delay;
  while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0) Mix_CloseAudio();

  resetTutorial();
  resetCustomSprites();
  resetReplays();
  resetReaders();
  CloseHeader(&QuillonEPLib);
  QuillonEPLib = LibData{};

  playersGameInfo = PlayersGameInfo{};
  playerInfo = &playersGameInfo.record;
  resetSaveFileState();
  zero(CONFIG_Options);
  PuzzleLANG = -1;
  resetInput();
  resetStory();
  // The wheel opens on Story at program start; the rest of it each menu sets itself.
  MainMenuScreen2::selected = MainMenuScreen2::TAB_STORY;
  // Where the attract loop stands.
  intro_runTimes = 0;
  Title_currentDemoPlay = 0;

  g_DrawOffset = 0;
  alphaValue = 0;
  scoreSystemCount = 1;
  fpFileSize = -1;
  frameRateControl = FrameRateControl{30, 1000.0f / 30, 0.0, 0, 0};
  FrameRateControl_SetClock(nullptr, nullptr);
  std::srand(1);
  zero(seed);
  seed[0] = RANDOM_DEFAULT_SEED;
  randomStream = 0;
  streamsPlanted = false;

  Dmalloc_number = Dfree_number = 0;
  DLoadImageLib_number = 0;
  DSDL_LiveSurfaces = 0;

  SDL_Quit();
}

}  // namespace qln_test
