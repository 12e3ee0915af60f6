#include "GameRun.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/PictureDecoder.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyHandler.h"
#include "Engine/SaveFile.h"
#include "Engine/SaveFileReport.h"
#include "Engine/SaveStartup.h"
#include "FileReplace.h"
#include "FrameRateControl.h"
#include "Screens/Destinations.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/MusicStoredForm.h"

SDL_Surface* DEVICE_SCREEN = nullptr;
SDL_Joystick* JOYSTICK = nullptr;

void Terminate() { SDL_Quit(); }

namespace {

// What a run killed while writing one of the game's files left beside it.
void removeStaleTemporaryFiles() {
  std::vector<std::string> written = {"Quillon.esav", "Quillon.bak", "Quillon.bak2", "error.txt",
                                      "qln_config.txt", "QLN_Joystick.config", "stdout.txt", "stderr.txt"};
  for (int n = 1; n <= 30; n++) written.push_back("Quillon.eos" + std::to_string(n));
  removeStaleTemporaries(".", written);
}

void openJoysticks() {
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    JOYSTICK = SDL_JoystickOpen(i);
    if (JOYSTICK != nullptr) {
      std::printf("Opened Joystick %i\n", i);
      std::printf("Name: %s\n", SDL_JoystickName(i));
      std::printf("Number of Axes: %d\n", SDL_JoystickNumAxes(JOYSTICK));
      std::printf("Number of Buttons: %d\n", SDL_JoystickNumButtons(JOYSTICK));
      std::printf("Number of Balls: %d\n", SDL_JoystickNumBalls(JOYSTICK));
    } else {
      std::fprintf(stderr, "Couldn't open joystick %i: %s\n", i, SDL_GetError());
    }
  }
}

}  // namespace

int runGame(const GameRunHooks& hooks) {
#ifdef __GLIBC__
  // Pictures are large blocks, made and freed with their screens. After the first such
  // block is freed, glibc would raise the size from which it maps blocks apart, and the
  // later ones would sit in the heap, whose holes it never hands back. A fixed size
  // gives a screen's pictures back to the system when the screen goes.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024);
#endif
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    std::fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError());
    std::exit(1);
  }
  std::atexit(Terminate);
  removeStaleTemporaryFiles();

  // Read, then rewrite at once in the fixed form: a missing file is created this way.
  resetConfigOptions();
  parseIniFile(CONFIG_Options);
  createConfigFile(CONFIG_Options);

  SDL_WM_SetCaption("Quillon: Tileduel", "Icon");
  const int scale = CONFIG_Options[CONFIG_SCALE] + 1;
  const int width = 320 * scale;
  const int height = 240 * scale;
  PuzzleLANG = CONFIG_Options[CONFIG_LANGUAGE];
  // SDL keeps its own copy of the icon.
  SDL_Surface* icon = DecodePictureFile("Quillon.png");
  SDL_WM_SetIcon(icon, nullptr);
  fun_DSDL_FreeSurface(icon, __FILE__, __LINE__, "icon");

  DEVICE_SCREEN = SDL_SetVideoMode(width, height, 16, CONFIG_Options[CONFIG_FULLSCREEN] == 1 ? SDL_FULLSCREEN : 0);
  if (DEVICE_SCREEN == nullptr) {
    std::fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
    std::exit(2);
  }

  WINJOY_Init();
  openJoysticks();
  WINJOY_ReadJoyButtons();

  const unsigned now = static_cast<unsigned>(std::time(nullptr));
  std::srand(SDL_GetTicks() * now);
  SDL_ShowCursor(0);

  // The manager loads its pictures from the archive, so the handle comes first.
  QuillonEPLib = CreateLibData("Quillon.eplib", true);
  globalScreenManager = new ScreenManager(DEVICE_SCREEN);
  MusicManagerInitialize();

  loadPlayerAtStartUp();
  printSaveFile(0);

  DecryloadCustomSprites(0);
  DecryptCustomSprite("Quillon.esi");
  LoadCustomSprite();

  FrameRateControl_Init(&frameRateControl, 30);

  if (PuzzleLANG != -1) {
    globalScreenManager->addScreen(destination::logos());
  } else {
    globalScreenManager->addScreen(destination::language(false));
    // Everything drawn behind the language screen until a choice is made is English.
    PuzzleLANG = 0;
  }

  int running;
  do {
    running = globalScreenManager->process();
    if (hooks.afterFrame != nullptr) hooks.afterFrame(hooks.context);
    if (hooks.pacing) FrameRateControl_WaitNextFrame(&frameRateControl);
  } while (running != 0);

  StopMusic();
  SDL_Delay(100);
  EncryptMusicFiles();
  Terminate();
  return 0;
}

void startAsAfterTheLogos() {
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  MusicManagerInitialize();
  initSprBlocks();
  initGameScreenSprites();
  initGameSounds();
  images_loaded = true;
  newPlayer(0, nullptr);
}
