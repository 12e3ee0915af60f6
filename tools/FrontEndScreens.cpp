// Runs the language choice, the maker's logo, the name entry, the exit, the credits, the
// options with the joystick set-up and the handheld settings screens, the intro and the
// title with the start of its demonstrations through the screen manager, in English and
// in Japanese, and writes chosen frames of each as one PNG strip (rows of frames in play
// order), to look at the screens as the game shows them. The screens keep the files they write (configuration, save file) in
// OUTPUT_FOLDER, which is the working folder while the tool runs.
// usage: qln_frontend_screens ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "FrameStrip.h"
#include "Screens/Effects/SliceFade.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/ConfigScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsDCScreen.h"
#include "Screens/Menu/OptionsScreen.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Startup/LanguageScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "ToolDriver.h"

namespace {

struct Tool : ToolDriver {
  const char* language;

  // Frames until `done` or `limit`; the frames `keep` picks go into the strip.
  void run(const char* name, int limit, const std::function<bool(int frame)>& keep,
           const std::function<bool()>& done) {
    FrameStrip strip;
    for (int frame = 1; frame <= limit && !done(); frame++) {
      mgr->process();
      if (keep(frame)) strip.add(video);
    }
    ok &= strip.write(std::string(name) + "_" + language + ".png");
    clear();
    delete mgr->effect;
    mgr->effect = nullptr;
  }

  void languageChoice() {
    auto* screen = new LanguageScreen(false);
    mgr->addScreen(screen);
    FrameStrip strip;
    mgr->process();
    strip.add(video);
    tap(SDLK_DOWN);
    strip.add(video);
    key(SDLK_s, true);
    for (int frame = 1; frame <= 11; frame++) {
      mgr->process();
      if (frame % 3 == 0) strip.add(video);
    }
    key(SDLK_s, false);
    ok &= strip.write(std::string("language_") + language + ".png");
    clear();
  }

  void logo() {
    auto* screen = new LogoScreen(10, 10);
    mgr->addScreen(screen);
    int lastStill = -1;
    run(
        "logo", 2000,
        [&](int frame) {
          if (dynamic_cast<LogoScreen*>(mgr->getTopScreen()) == nullptr) return false;  // gone
          if (!screen->stillsShown) return frame % 4 == 0;
          // Each still half way through its hold, and one frame of each fade.
          const bool keep = screen->waitFrames == 75 || (screen->stillIndex != lastStill && screen->stillFrame == 6);
          if (screen->waitFrames == 75) lastStill = screen->stillIndex;
          return keep;
        },
        [&] { return dynamic_cast<LogoScreen*>(mgr->getTopScreen()) == nullptr; });
  }

  void nameEntry() {
    auto* screen = new FileSelectionScreen();
    mgr->addScreen(screen);
    FrameStrip strip;
    for (int frame = 1; frame <= 10; frame++) {
      mgr->process();
      if (frame % 4 == 0) strip.add(video);
    }
    for (SDLKey k : {SDLK_RIGHT, SDLK_DOWN}) tap(k);
    for (int i = 0; i < 3; i++) tap(SDLK_s);
    strip.add(video);
    for (SDLKey k : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) tap(k);
    strip.add(video);  // on Back
    tap(SDLK_RIGHT);
    strip.add(video);  // on Del
    key(SDLK_s, true);
    mgr->process();
    strip.add(video);  // Del pressed
    key(SDLK_s, false);
    mgr->process();
    tap(SDLK_RIGHT);
    strip.add(video);  // on OK
    ok &= strip.write(std::string("name_entry_") + language + ".png");
    clear();
  }

  void exitScreen() {
    mgr->addScreen(new MainMenuScreen2());
    mgr->process();
    mgr->addScreen(new StartupLogosScreen(StartupLogosScreen::MODE_EXIT, 10, 200));
    mgr->setEffect(new SliceFade(1, 0, 1, 15));
    mgr->running = 1;
    run(
        "exit", 60, [](int frame) { return frame % 3 == 0; }, [&] { return mgr->running == 0; });
    mgr->running = 1;
  }

  void joyButton(int joystick, int button) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = static_cast<Uint8>(joystick);
    e.jbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&e);
    mgr->process();
    e.type = SDL_JOYBUTTONUP;
    SDL_PushEvent(&e);
    mgr->process();
  }

  // The menu on each row, the progress message, and the joystick set-up for player 2
  // fading in, taking two buttons (with the blinking mark on and off) and fading out.
  void options() {
    // Keys the earlier screens left held would close the progress message at once.
    initKeys();
    WINJOY_Init();
    auto* screen = new OptionsScreenPC();
    mgr->addScreen(screen);
    FrameStrip strip;
    mgr->process();
    strip.add(video);
    for (int i = 0; i < 2; i++) {
      tap(SDLK_DOWN);
      strip.add(video);
    }
    tap(SDLK_RIGHT);
    strip.add(video);  // player 2 chosen
    tap(SDLK_DOWN);
    tap(SDLK_s);
    for (int frame = 1; frame <= 12; frame++) {
      mgr->process();
      if (frame % 4 == 0) strip.add(video);
    }
    tap(SDLK_a);  // closes the message once it is fully shown
    for (int frame = 1; frame <= 12; frame++) mgr->process();
    tap(SDLK_UP);
    tap(SDLK_s);
    for (int frame = 1; frame <= 12; frame++) {
      mgr->process();
      if (frame == 4) strip.add(video);  // the gamepad fading in
    }
    joyButton(1, 0);
    joyButton(1, 1);
    for (int frame = 1; frame <= 40; frame++) {
      mgr->process();
      if (frame == 8 || frame == 24) strip.add(video);  // the mark blinks
    }
    tap(SDLK_ESCAPE);
    mgr->process();
    strip.add(video);  // fading out
    ok &= strip.write(std::string("options_") + language + ".png");
    clear();
  }

  // The set-up's two pages, the handheld options on its value rows and the short menu.
  void handheld() {
    CONFIG_Options[CONFIG_OVERCLOCK] = -1;
    CONFIG_Options[CONFIG_COLORCORRECTION] = -1;
    FrameStrip strip;
    mgr->addScreen(new ConfigScreen());
    mgr->process();
    strip.add(video);
    tap(SDLK_s);
    strip.add(video);
    tap(SDLK_RIGHT);
    strip.add(video);
    clear();
    auto* options = new OptionsScreen();
    mgr->addScreen(options);
    mgr->process();
    for (int item = 0; item < OptionsScreen::ITEM_COUNT; item++) {
      options->item = item;
      mgr->process();
      strip.add(video);
    }
    clear();
    for (int item : {0, 1}) {
      mgr->addScreen(new OptionsDCScreen(item));
      mgr->process();
      strip.add(video);
      clear();
    }
    ok &= strip.write(std::string("handheld_") + language + ".png");
  }

  // The intro's scenes, a frame of each stretch, and the title it hands over to.
  void intro() {
    auto* screen = new IntroScreen();
    mgr->addScreen(screen);
    const auto gone = [&] {
      for (int i = 0; i < mgr->stack->size(); i++)
        if (mgr->getScreen(i) == screen) return false;
      return true;
    };
    FrameStrip first, second;
    int sceneStart = 0;
    int lastScene = -1;
    for (int frame = 1; frame <= 3000 && !gone(); frame++) {
      mgr->process();
      if (gone()) break;
      const int scene = screen->state.scene;
      if (scene != lastScene) sceneStart = frame;
      lastScene = scene;
      const int into = frame - sceneStart;
      // Scenes that follow their animations are looked at more closely.
      const int every = scene == 2 || scene == 8 ? 12 : 16;
      if (into % every == 8) (scene < 6 ? first : second).add(video);
    }
    ok &= first.write(std::string("intro_1_") + language + ".png");
    ok &= second.write(std::string("intro_2_") + language + ".png");
    clear();
  }

  // The title as it comes in, its prompt blinking, and the first frames of a
  // demonstration of each kind.
  void title() {
    // A key the earlier screens left held would end each demonstration at once.
    initKeys();
    FrameStrip strip;
    auto* screen = new TitleScreen(20, 180);
    mgr->addScreen(screen);
    for (int frame = 1; frame <= 260; frame++) {
      mgr->process();
      if (frame % 12 == 0 || frame == 5) strip.add(video);
    }
    ok &= strip.write(std::string("title_") + language + ".png");
    clear();
    for (int entry : {0, 1, 2}) {
      Title_currentDemoPlay = entry;
      FrameStrip demo;
      mgr->addScreen(new TitleScreen(20, 180));
      for (int frame = 1; frame <= 105; frame++) mgr->process();
      tap(SDLK_a);
      for (int frame = 1; frame <= 720; frame++) {
        mgr->process();
        if (frame % 60 == 20) demo.add(video);
      }
      ok &= demo.write("title_demonstration_" + std::to_string(entry) + "_" + language + ".png");
      clear();
    }
  }

  void credits() {
    mgr->addScreen(new CreditsScreen());
    run(
        "credits", 20000, [](int frame) { return frame % 400 == 0; },
        [&] { return dynamic_cast<CreditsScreen*>(mgr->getTopScreen()) == nullptr; });
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_frontend_screens ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  // No window is needed for pictures.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Surface* video = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (video = SDL_SetVideoMode(FrameStrip::kW, FrameStrip::kH, 16, 0)) == nullptr) {
    std::fprintf(stderr, "qln_frontend_screens: %s\n", SDL_GetError());
    return 1;
  }
  const std::string archive = std::filesystem::absolute(argv[1]).string();
  std::error_code failed;
  std::filesystem::create_directories(argv[2], failed);
  std::filesystem::current_path(argv[2], failed);
  if (failed) {
    std::fprintf(stderr, "qln_frontend_screens: %s: %s\n", argv[2], failed.message().c_str());
    return 1;
  }
  resetConfigOptions();
  QuillonEPLib = CreateLibData(archive.c_str(), true);
  ScreenManager mgr(video);
  globalScreenManager = &mgr;
  newPlayer(0, nullptr);
  StartupLogosScreen::pause = [](Uint32) {};
  // Every screen but the first logo finds the shared assets loaded.
  for (auto load : logoLoaders) load();
  images_loaded = true;

  bool ok = true;
  for (int lang : {0, 1}) {
    PuzzleLANG = lang;
    CONFIG_Options[CONFIG_LANGUAGE] = lang;
    Tool tool{{&mgr, video, "qln_frontend_screens"}, lang == 0 ? "en" : "jp"};
    tool.languageChoice();
    PuzzleLANG = lang;  // whatever was chosen there
    tool.logo();
    tool.nameEntry();
    tool.exitScreen();
    tool.credits();
    tool.options();
    tool.handheld();
    tool.intro();
    tool.title();
    ok &= tool.ok;
  }
  return ok ? 0 : 1;
}
