// Runs every transition through the screen manager, from one picture to another, and
// writes the frames of each as one PNG strip (rows of frames in play order), to look at
// the transitions as the game shows them. Also the colour overlay and the tiled menu
// ground.
// usage: qln_transition_strips ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Owned.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "FrameStrip.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/MiniRects.h"
#include "Screens/Effects/ScreenEffectFades.h"
#include "Screens/Effects/SliceFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Menu/MenuBackgroundScreen.h"
#include "Screens/Menu/SingleColorScreen.h"
#include "Screens/ScreenManager.h"
#include "ToolDriver.h"

namespace {

constexpr int kW = FrameStrip::kW, kH = FrameStrip::kH;

// Shows one picture, and another once its covering transition has set its flag: the
// owner of a transition as far as the picture goes.
class PictureScreen : public Screen {
 public:
  PictureScreen(SDL_Surface* before, SDL_Surface* after) : before(before), after(after) {}
  using Screen::handler;
  void process() override {}
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface* target) override { DrawImage(target, covered ? after : before, 0, 0); }
  void postProcess() override {
    if (flag) covered = true;
  }
  void removed() override { delete this; }

  bool flag = false;
  bool covered = false;
  SDL_Surface* before;
  SDL_Surface* after;
};

struct Tool : ToolDriver {
  SDL_Surface* before;
  SDL_Surface* after;
  std::string folder;

  // Frames until `done`, each one added to the strip.
  void run(const char* name, const std::function<bool()>& done, int every = 1) {
    FrameStrip strip;
    for (int frame = 1; frame <= 300 && !done(); frame++) {
      mgr->process();
      if ((frame - 1) % every == 0) strip.add(video);
    }
    ok &= strip.write(folder + "/" + name + ".png");
    clear();
  }

  // A covering transition over the first picture, until it has removed itself.
  void covering(const char* name, const std::function<Screen*(bool*)>& make) {
    auto* owner = new PictureScreen(before, after);
    mgr->addScreen(owner);
    mgr->addScreen(make(&owner->flag));
    run(name, [&] { return mgr->stack->size() == 1; });
  }

  // An effect over the second picture pushed on the first, until it has finished.
  void effect(const char* name, ScreenEffect* e) {
    mgr->addScreen(new PictureScreen(before, before));
    mgr->addScreen(new PictureScreen(after, after));
    mgr->setEffect(e);
    bool ran = false;
    run(name, [&] {
      const bool finished = ran && mgr->effect == nullptr;
      ran = true;
      return finished;
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_transition_strips ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  // No window is needed for pictures.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Surface* video = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (video = SDL_SetVideoMode(kW, kH, 16, 0)) == nullptr) {
    std::fprintf(stderr, "qln_transition_strips: %s\n", SDL_GetError());
    return 1;
  }
  resetConfigOptions();
  QuillonEPLib = CreateLibData(argv[1], true);
  initSprBlocks();
  initGameScreenSprites();
  ScreenManager mgr(video);
  globalScreenManager = &mgr;

  OwnedSurface before(LoadImageLib(&QuillonEPLib, PLIB_sprites_frontend_language_choice_picture_png));
  OwnedSurface after(LoadImageLib(&QuillonEPLib, PLIB_backgrounds_title_background_png));
  Tool tool{{&mgr, video, "qln_transition_strips"}, before.get(), after.get(), argv[2]};

  tool.covering("blockfade", [](bool* f) { return new BlockFade(f); });
  tool.covering("slicefade2", [](bool* f) { return new SliceFade2(f, false, 15); });
  tool.effect("slicefade", new SliceFade(1, 0, 1, 15));
  tool.effect("minirects_in", new MiniRects(1, 0, 1, true, 20));
  tool.effect("minirects_out", new MiniRects(1, 0, 1, false, 20));
  tool.effect("fade_in", new ScreenEffectFadeIn(10));
  tool.effect("multiple_fade_out", new ScreenEffectMultipleFadeOut(1, 1, 10));
  tool.effect("double_fade_in", new ScreenEffectDoubleFadeIn(6, 6, true));

  mgr.addScreen(new PictureScreen(before.get(), before.get()));
  mgr.addScreen(new SingleColorScreen(0, 0, 120, 128, false));
  int frames = 0;
  tool.run("single_color", [&] { return frames++ == 1; });

  auto* ground = new MenuBackgroundScreen();
  // The screen takes a tile from whoever pushes it: here a copy of a block.
  ground->tile.reset(CreateBuffer(16, 16));
  DrawImage(ground->tile.get(), sprBlocks[0], 0, 0);
  mgr.addScreen(ground);
  frames = 0;
  tool.run("menu_background", [&] { return frames++ == MenuBackgroundScreen::kCycle; }, 6);
  return tool.ok ? 0 : 1;
}
