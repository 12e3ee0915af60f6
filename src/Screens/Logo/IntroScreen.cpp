/*
 * Plays the intro as a chain of eleven scenes, each a function that both draws and advances one
 * frame. draw runs it on a copy of the state with a surface, afterDraw on the state itself with a
 * null surface and live set, so drawing alone does not move the intro on. Inside a scene, loading,
 * freeing and steering the demo battle wait for live; the battle lies suspended under the screen
 * between its scenes. The intro ends at scene10 or by Return behind a SliceFade2, beginLeaving
 * lets one of the two win, and postProcess removes the screen.
 */
#include "Screens/Logo/IntroScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Engine/KeyHandler.h"
#include "Engine/PuzzleBoard.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

int intro_runTimes = 0;

const int aex1_Vaz1X[17] = {28, 15, 12, 10, 13, 20, 32, 43, 52, 47, 81, 94, 103, 129, 135, 131, 131};

namespace {

constexpr int kTransitionFrames = 15;
constexpr int kTreeAlphaStep = 26;
constexpr int kScreenW = 320;
constexpr int kScreenH = 240;
// The press of the second board rises with these once its replay has stopped.
constexpr int kPressHP = 40000;

SDL_Surface* palettePicture(unsigned entry, bool keyed) {
  SDL_Surface* s = LoadImagePaletteLib(&QuillonEPLib, entry);
  if (keyed) setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// An untouched copy of the picture's palette and the working copy a fade writes.
void takePalettes(SDL_Surface* s, OwnedPalette& copy, OwnedPalette& work) {
  // Has to happen before the first tint, since the palette read here is the one the fades start
  // from.
  copy.reset(GetImagePalette(s));
  work.reset(DuplicatePalette(copy.get()));
}

// The picture's palette moved from its copy toward a solid grey level by `step`, kept
// within a byte. Only while drawing: the palette is how the picture looks.
void tint(SDL_Surface* t, SDL_Surface* picture, OwnedPalette& copy, OwnedPalette& work, int step, int level) {
  if (t == nullptr || picture == nullptr) return;
  // The untouched copy is the source of every step, so steps do not add up: 0 gives the picture's
  // own colours back and 255 the solid grey.
  const unsigned char s = static_cast<unsigned char>(std::max(0, std::min(255, step)));
  const unsigned char c = static_cast<unsigned char>(level);
  PaletteTransformToSolid(copy.get(), work.get(), c, c, c, s);
  SetPalette(picture, work.get());
}

void toWhite(SDL_Surface* t, SDL_Surface* p, OwnedPalette& copy, OwnedPalette& work, int step) {
  tint(t, p, copy, work, step, 255);
}

void fill(SDL_Surface* t, int x, int y, int w, int h, Uint8 level) {
  if (t == nullptr || w <= 0 || h <= 0) return;
  SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_FillRect(t, &r, SDL_MapRGB(t->format, level, level, level));
}

void whiteFlash(SDL_Surface* t) { fill(t, 0, 0, kScreenW, kScreenH, 255); }

void blackBar(SDL_Surface* t, int x, int y, int w, int h) { fill(t, x, y, w, h, 0); }

void loadAnim(AnimationEX* a, unsigned aex, unsigned strip) { LoadAEXLibPalette(&QuillonEPLib, a, aex, strip); }

}  // namespace

IntroScreen::IntroScreen()
    : state{},
      arena(nullptr),
      battle(nullptr),
      done(false),
      unloaded{false, false, false, false, false, false},
      skipCovered(false),
      skipping(false) {
  // The first run prints 0; resetIntroState starts the count again.
  std::printf("Intro # %i\n", intro_runTimes);
  std::fflush(stdout);
  intro_runTimes++;
  std::snprintf(name, sizeof name, "%s", "Screens/Logo/IntroScreen");
  // The destructor and the UnloadRes methods free animations whether or not their group was
  // loaded, so they must be blank from the start.
  for (AnimationEX* a : {&state.a.aex1_Back, &state.a.aex1_Vaz1, &state.a.aex1_Vaz2, &state.a.aex1_Vaz3,
                         &state.a.aex2_Main, &state.a.aex2_Second, &state.a.aex2_Flash, &state.a.aex2_End1,
                         &state.a.aex2_End2, &state.a.aex3_Main, &state.a.aex4_Main, &state.a.aex4_Second,
                         &state.a.aex4_Third, &state.a.aex5_One, &state.a.aex5_Pair, &state.a.aex5_Last})
    *a = AnimationEX{};
  for (AnimationEX& a : state.a.aex2_CutIn) a = AnimationEX{};
}

IntroScreen::~IntroScreen() {
  // Whatever a group still holds goes with the screen.
  Animations& a = state.a;
  // Groups unloaded earlier are freed here a second time, so FreeAEX must leave behind an
  // animation that it can be given again.
  freeAnimations({&a.aex1_Back, &a.aex1_Vaz1, &a.aex1_Vaz2, &a.aex1_Vaz3, &a.aex2_Main, &a.aex2_Second,
                  &a.aex2_Flash, &a.aex2_End1, &a.aex2_End2, &a.aex3_Main, &a.aex4_Main, &a.aex4_Second,
                  &a.aex4_Third, &a.aex5_One, &a.aex5_Pair, &a.aex5_Last});
  for (AnimationEX& c : a.aex2_CutIn) FreeAEX(&c);
}

void IntroScreen::freeAnimations(std::initializer_list<AnimationEX*> list) {
  for (AnimationEX* a : list) FreeAEX(a);
}

void IntroScreen::removed() { delete this; }

void IntroScreen::process() {}

void IntroScreen::start() { loadGroup(1); }

bool IntroScreen::useGlobalBackground() { return false; }

// ---------------------------------------------------------------------------------------
// Picture groups

void IntroScreen::loadGroup(int group) {
  // A group once unloaded stays away, so a scene change after a skip cannot load it again. group
  // must be 1 to 6 here.
  if (unloaded[group - 1]) return;
  Animations& a = state.a;
  switch (group) {
    case 1:
      LoadAEXLib(&QuillonEPLib, &a.aex1_Back, PLIB_sprites_frontend_intro_sky_loop_aex,
                 PLIB_sprites_frontend_intro_sky_loop_strip_png);
      img1_Tree[0].reset(palettePicture(PLIB_intro_intro_tree_dark_png, true));
      img1_Tree[1].reset(palettePicture(PLIB_intro_intro_tree_lit_png, true));
      SetAlpha(img1_Tree[1].get(), 0);
      loadAnim(&a.aex1_Vaz1, PLIB_sprites_frontend_intro_heroine_run_vaz_1_aex,
               PLIB_sprites_frontend_intro_heroine_run_vaz_1_strip_png);
      loadAnim(&a.aex1_Vaz2, PLIB_sprites_frontend_intro_heroine_vaz_2_aex,
               PLIB_sprites_frontend_intro_heroine_vaz_2_strip_png);
      loadAnim(&a.aex1_Vaz3, PLIB_sprites_frontend_intro_heroine_vaz_3_aex,
               PLIB_sprites_frontend_intro_heroine_vaz_3_strip_png);
      img1_QuillonLogo.reset(palettePicture(PLIB_intro_quillon_logo_png, true));
      takePalettes(img1_QuillonLogo.get(), logoPalette, logoWorkPalette);
      img1b_Background.reset(palettePicture(PLIB_intro_sunrise_move_png, false));
      break;
    case 2: {
      loadAnim(&a.aex2_Main, PLIB_sprites_frontend_intro_scene_2_main_aex,
               PLIB_sprites_frontend_intro_scene_2_main_strip_png);
      loadAnim(&a.aex2_Second, PLIB_sprites_frontend_intro_scene_2_second_aex,
               PLIB_sprites_frontend_intro_scene_2_second_strip_png);
      static const unsigned strips[6] = {
          PLIB_sprites_frontend_intro_cut_in_strip_1_png, PLIB_sprites_frontend_intro_cut_in_strip_2_png,
          PLIB_sprites_frontend_intro_cut_in_strip_3_png, PLIB_sprites_frontend_intro_cut_in_strip_4_png,
          PLIB_sprites_frontend_intro_cut_in_strip_5_png, PLIB_sprites_frontend_intro_cut_in_strip_6_png};
      // The six cut-ins share one aex and differ in their strip; scene2 shows them in pairs.
      for (int i = 0; i < 6; i++)
        loadAnim(&a.aex2_CutIn[i], PLIB_sprites_frontend_intro_cut_in_shared_by_six_strips_aex, strips[i]);
      loadAnim(&a.aex2_Flash, PLIB_sprites_frontend_intro_flash_aex, PLIB_sprites_frontend_intro_flash_strip_png);
      loadAnim(&a.aex2_End1, PLIB_sprites_frontend_intro_scene_2_end_1_aex,
               PLIB_sprites_frontend_intro_scene_2_end_1_strip_png);
      loadAnim(&a.aex2_End2, PLIB_sprites_frontend_intro_scene_2_end_2_aex,
               PLIB_sprites_frontend_intro_scene_2_end_2_strip_png);
      break;
    }
    case 3:
      intro3_letters.reset(palettePicture(PLIB_intro_intro_text1_png, true));
      intro3_roseBack.reset(palettePicture(PLIB_intro_intro_rariveri_back_png, false));
      loadAnim(&a.aex3_Main, PLIB_sprites_frontend_intro_heroine_slide_scene_3_aex,
               PLIB_sprites_frontend_intro_heroine_slide_scene_3_strip_png);
      takePalettes(intro3_roseBack.get(), roseBackPalette, roseBackWorkPalette);
      takePalettes(a.aex3_Main.image, aex3Palette, aex3WorkPalette);
      break;
    case 4:
      intro4_letters.reset(palettePicture(PLIB_intro_intro_text2_png, true));
      intro4_zazuroBack.reset(palettePicture(PLIB_intro_intro_zazuro_background_png, false));
      loadAnim(&a.aex4_Main, PLIB_sprites_frontend_intro_scene_6_main_aex,
               PLIB_sprites_frontend_intro_scene_6_main_strip_png);
      loadAnim(&a.aex4_Second, PLIB_sprites_frontend_intro_scene_6_second_aex,
               PLIB_sprites_frontend_intro_scene_6_second_strip_png);
      loadAnim(&a.aex4_Third, PLIB_sprites_frontend_intro_scene_6_third_aex,
               PLIB_sprites_frontend_intro_scene_6_third_strip_png);
      takePalettes(intro4_zazuroBack.get(), zazuroBackPalette, zazuroBackWorkPalette);
      takePalettes(a.aex4_Main.image, aex4Palette, aex4WorkPalette);
      intro4_letters2.reset(palettePicture(PLIB_intro_intro_text3_png, true));
      break;
    case 5: {
      intro5_background.reset(palettePicture(PLIB_intro_intro_characters_back_png, false));
      takePalettes(intro5_background.get(), backgroundPalette, backgroundWorkPalette);
      static const unsigned chars[7] = {PLIB_intro_intro_ruzi_png,     PLIB_intro_intro_beni_png,
                                        PLIB_intro_intro_vovivo_png,   PLIB_intro_intro_dot_png,
                                        PLIB_intro_intro_kurobeni_png, PLIB_intro_intro_drleft_png,
                                        PLIB_intro_intro_viza_png};
      for (int i = 0; i < 7; i++) {
        intro5_chars[i].reset(palettePicture(chars[i], true));
        takePalettes(intro5_chars[i].get(), charsPalette[i], charsWorkPalette[i]);
      }
      loadAnim(&a.aex5_One, PLIB_sprites_frontend_intro_cast_one_aex, PLIB_sprites_frontend_intro_cast_one_strip_png);
      loadAnim(&a.aex5_Pair, PLIB_sprites_frontend_intro_cast_pair_aex,
               PLIB_sprites_frontend_intro_cast_pair_strip_png);
      loadAnim(&a.aex5_Last, PLIB_sprites_frontend_intro_console_aex, PLIB_sprites_frontend_intro_console_strip_png);
      intro5_frame.reset(palettePicture(PLIB_sprites_frontend_intro_console_frame_picture_png, true));
      takePalettes(intro5_frame.get(), framePalette, frameWorkPalette);
      break;
    }
    case 6:
      intro6_ilvo.reset(palettePicture(PLIB_intro_intro_ilvo_png, false));
      takePalettes(intro6_ilvo.get(), ilvoPalette, ilvoWorkPalette);
      intro6_keph.reset(palettePicture(PLIB_intro_intro_keph_png, false));
      takePalettes(intro6_keph.get(), kephPalette, kephWorkPalette);
      break;
    default:
      break;
  }
}

// The flag makes a second call do nothing: scene1 frees the group on time, and a skip calls all
// six of these methods, whatever has been loaded or freed by then.
void IntroScreen::UnloadRes1() {
  if (unloaded[0]) return;
  Animations& a = state.a;
  freeAnimations({&a.aex1_Back, &a.aex1_Vaz1, &a.aex1_Vaz2, &a.aex1_Vaz3});
  for (OwnedSurface& t : img1_Tree) t.reset();
  logoPalette.reset();
  logoWorkPalette.reset();
  img1_QuillonLogo.reset();
  img1b_Background.reset();
  std::printf("UnloadRes1\n");
  unloaded[0] = true;
}

void IntroScreen::UnloadRes2() {
  if (unloaded[1]) return;
  Animations& a = state.a;
  freeAnimations({&a.aex2_Main, &a.aex2_Second, &a.aex2_Flash, &a.aex2_End1, &a.aex2_End2});
  for (AnimationEX& c : a.aex2_CutIn) FreeAEX(&c);
  std::printf("UnloadRes2\n");
  unloaded[1] = true;
}

void IntroScreen::UnloadRes3() {
  if (unloaded[2]) return;
  FreeAEX(&state.a.aex3_Main);
  intro3_letters.reset();
  intro3_roseBack.reset();
  for (OwnedPalette* p : {&roseBackPalette, &roseBackWorkPalette, &aex3Palette, &aex3WorkPalette}) p->reset();
  std::printf("UnloadRes3\n");
  unloaded[2] = true;
}

void IntroScreen::UnloadRes4() {
  if (unloaded[3]) return;
  Animations& a = state.a;
  freeAnimations({&a.aex4_Main, &a.aex4_Second, &a.aex4_Third});
  intro4_letters.reset();
  intro4_zazuroBack.reset();
  intro4_letters2.reset();
  for (OwnedPalette* p : {&zazuroBackPalette, &zazuroBackWorkPalette, &aex4Palette, &aex4WorkPalette}) p->reset();
  std::printf("UnloadRes4\n");
  unloaded[3] = true;
}

void IntroScreen::UnloadRes5() {
  if (unloaded[4]) return;
  Animations& a = state.a;
  freeAnimations({&a.aex5_One, &a.aex5_Pair, &a.aex5_Last});
  intro5_background.reset();
  backgroundPalette.reset();
  backgroundWorkPalette.reset();
  for (int i = 0; i < 7; i++) {
    intro5_chars[i].reset();
    charsPalette[i].reset();
    charsWorkPalette[i].reset();
  }
  intro5_frame.reset();
  framePalette.reset();
  frameWorkPalette.reset();
  std::printf("UnloadRes5\n");
  unloaded[4] = true;
}

// Group 6 also covers the arena's two board backs, which startBattle loads, not loadGroup. They
// therefore last from the first frame to the end of the intro.
void IntroScreen::UnloadRes6() {
  if (unloaded[5]) return;
  intro6_ilvo.reset();
  intro6_keph.reset();
  for (OwnedPalette* p : {&ilvoPalette, &ilvoWorkPalette, &kephPalette, &kephWorkPalette}) p->reset();
  // The arena keeps pointers to its board backs: it must not draw them any more.
  if (arena != nullptr) arena->SetPuzzleBack(nullptr, nullptr);
  GameScreenBackground1.reset();
  GameScreenBackground2.reset();
  std::printf("UnloadRes6\n");
  unloaded[5] = true;
}

// ---------------------------------------------------------------------------------------
// The battle under the intro

void IntroScreen::startBattle() {
  // Both screens go in suspended, so the battle stands still until scene3 lets it run.
  arena = destination::arena();
  arena->suspended = 1;
  manager->addScreenBelow(arena);
  battle = destination::twoPlayer(arena, CHARACTER_VAZ, SKILL_BEGINNER, LEVEL_NORMAL, 0, CHARACTER_RARIVERI,
                                   SKILL_ADVANCED, LEVEL_NORMAL, 0, false, false, false);
  StopMusic();
  SetNextSong("Quillon.eos10", -1, false);
  PlayNextSong();
  battle->setIntro();
  battle->suspended = 1;
  manager->mouseAllowed = 0;
  arena->SetScoreCountSave(false);
  manager->addScreenBelow(battle);
  battle->changeBackgroundScreen(PLIB_sprites_battle_two_board_overlay_world_f_png);
  GameScreenBackground1.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_story_stagef_back1_png));
  GameScreenBackground2.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_story_stagef_back2_png));
  // The arena borrows these surfaces; they stay owned here until UnloadRes6 takes them back.
  arena->SetPuzzleBack(GameScreenBackground1.get(), GameScreenBackground2.get());
}

// Used in pairs by the battle scenes 3, 5, 7 and 10: off on entry, on again when the scene is
// through with the battle. A null pointer means the battle has not started or is already removed.
void IntroScreen::suspendBattle(bool on) {
  if (arena != nullptr) arena->suspended = on ? 1 : 0;
  if (battle != nullptr) battle->suspended = on ? 1 : 0;
}

// The pointers are cleared so that a second call, or suspendBattle afterwards, finds nothing to
// touch.
void IntroScreen::removeBattle() {
  if (manager == nullptr) return;
  if (battle != nullptr) manager->removeScreen(battle);
  if (arena != nullptr) manager->removeScreen(arena);
  battle = nullptr;
  arena = nullptr;
}

// ---------------------------------------------------------------------------------------
// Input and the hand-over

void IntroScreen::handler(SDL_Event* event) {
  if (leaving) return;
  if (menuEventKey(event) < 0) return;
  if (event->key.keysym.sym != SDLK_RETURN) return;
  // Not before the first frame has set the intro up.
  if (state.scene == 0 && state.sceneFrame == 0) return;
  // Fails when scene10 has already begun the ending, which then needs no fade.
  if (!beginLeaving()) return;
  skipping = true;
  addScreen(new SliceFade2(&skipCovered, false, kTransitionFrames));
}

void IntroScreen::postProcess() {
  // The natural ending has already freed the pictures and added the title; just the removal was
  // left to this step.
  if (done) {
    removeScreen();
    return;
  }
  if (!skipCovered) return;
  skipCovered = false;
  // A skip can come in any scene, so everything is released here, and groups already gone are
  // passed over. The slices cover the picture by now, so nothing is seen to vanish.
  UnloadRes1();
  UnloadRes2();
  UnloadRes3();
  UnloadRes4();
  UnloadRes5();
  UnloadRes6();
  removeBattle();
  manager->addScreenBelow(destination::title());
  removeScreen();
}

// ---------------------------------------------------------------------------------------
// The frame

void IntroScreen::draw(SDL_Surface* target) {
  // The copy has its own counters and animation positions but shares the images, so palettes and
  // alphas set while drawing stay on the pictures.
  Frame copy = state;
  runFrame(target, copy, false);
}

void IntroScreen::afterDraw() { runFrame(nullptr, state, true); }

// A scene that returns true has moved f on to the next one. When scene5 reaches 76 it draws
// nothing and scene6 fills the same frame, whereas scene3 ends on a white frame because scene4 has
// to wait for the next one.
void IntroScreen::runFrame(SDL_Surface* t, Frame& f, bool live) {
  if (f.scene < 0 || f.scene >= SCENE_END) return;
  // The first five scenes take a frame each to start; from scene 5 on, a scene that
  // ends hands the rest of its frame to the next one.
  if (f.scene <= 4) {
    runScene(t, f, live);
    return;
  }
  while (f.scene < SCENE_END && runScene(t, f, live)) {
  }
}

bool IntroScreen::runScene(SDL_Surface* t, Frame& f, bool live) {
  switch (f.scene) {
    case 0: return scene0(t, f, live);
    case 1: return scene1(t, f, live);
    case 2: return scene2(t, f, live);
    case 3: return scene3(t, f, live);
    case 4: return scene4(t, f, live);
    case 5: return scene5(t, f, live);
    case 6: return scene6(t, f, live);
    case 7: return scene7(t, f, live);
    case 8: return scene8(t, f, live);
    case 9: return scene9(t, f, live);
    case 10: return scene10(t, f, live);
    default: return false;
  }
}

bool IntroScreen::nextScene(Frame& f, bool live) {
  f.scene++;
  f.sceneFrame = 0;
  if (!live) return true;
  // Each group before the first frame that draws it, which may run in the frame that
  // ends the scene before.
  static const int groupFrom[SCENE_END + 1] = {0, 0, 2, 3, 0, 4, 0, 5, 0, 6, 0, 0};
  // Scenes 7 and 8, like 9 and 10, can meet within one draw, on a copy that loads nothing. So
  // group 5 comes in with scene 7 and group 6 with scene 9, each a scene early.
  if (groupFrom[f.scene] != 0) loadGroup(groupFrom[f.scene]);
  return true;
}

void IntroScreen::scrollBand(SDL_Surface* t, int k) {
  // Two copies of the 640-wide band side by side leave no gap: k 700 gives x 60, so they start at
  // -60 and 580. k must not be negative.
  const int x = k % 640;
  DrawImagePart(t, intro5_background.get(), 0, 64, 640, 112, -x, 64);
  DrawImagePart(t, intro5_background.get(), 0, 64, 640, 112, 640 - x, 64);
}

// Title logo: the sky, the trees and the three running figures, then the logo.
bool IntroScreen::scene0(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  // Runs on draw's copy as well as live, but the battle starts in the live run alone. Leaving 0 is
  // also what lets handler accept Return.
  if (f.sceneFrame == 0) {
    if (live) startBattle();
    f.treeAlpha = 0;
    f.sceneFrame = 1;
  }
  RunAEX(t, &a.aex1_Back, 0, 0, true);
  DrawImage(t, img1_Tree[0].get(), -57, 16);
  if (t != nullptr) SetAlpha(img1_Tree[1].get(), f.treeAlpha);
  DrawImage(t, img1_Tree[1].get(), -57, 16);
  // Starts when the sky has passed frame 7 and takes ten steps of 26, the last capped at 255.
  if (a.aex1_Back.curFrame[0] > 7) f.treeAlpha = std::min(255, f.treeAlpha + kTreeAlphaStep);

  // A negative frame has no entry and gives 0; past frame 16 the last x, 131, holds, which is also
  // where aex1_Vaz2 is drawn.
  const int cur = a.aex1_Vaz1.curFrame[0];
  const int x = cur < 0 ? 0 : aex1_Vaz1X[std::min(cur, 16)];
  // The chain of || makes the figures wait for each other: the second is not run until the first
  // returns 1, nor the third until the second does. Until all three do, sceneFrame stands still
  // and the logo is not drawn.
  if (RunAEX(t, &a.aex1_Vaz1, x, 0, true) != 1 || RunAEX(t, &a.aex1_Vaz2, 131, 0, true) != 1 ||
      RunAEX(t, &a.aex1_Vaz3, 165, 82, true) != 1)
    return false;
  // From fully white at sceneFrame 1 (20 * 255 / 20 = 255) to the logo's own colours at 21.
  if (f.sceneFrame <= 21) toWhite(t, img1_QuillonLogo.get(), logoPalette, logoWorkPalette, (21 - f.sceneFrame) * 255 / 20);
  DrawImage(t, img1_QuillonLogo.get(), 17, 38);
  if (++f.sceneFrame == 111) return nextScene(f, live);
  return false;
}

// Sunrise: the sky gives way to the rising sun while everything else slides down.
bool IntroScreen::scene1(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  const int n = f.sceneFrame;
  if (n <= 9) {
    RunAEX(t, &a.aex1_Back, 0, 0, true);
  } else {
    DrawImage(t, img1b_Background.get(), 0, 32 * n - 570);
  }
  if (t != nullptr) SetAlpha(img1_Tree[1].get(), f.treeAlpha);
  DrawImage(t, img1_Tree[1].get(), -57, n >= 9 ? 40 * n - 304 : 16);
  // Both figures fall 50 a frame from n 6, where they are at 50 and 132, so they keep their
  // distance of 82.
  RunAEX(t, &a.aex1_Vaz2, 131, n >= 6 ? 50 * n - 250 : 0, true);
  RunAEX(t, &a.aex1_Vaz3, 165, n >= 6 ? 50 * n - 168 : 82, true);
  static const int logoY[3] = {35, 33, 32};
  DrawImage(t, img1_QuillonLogo.get(), 17, n <= 2 ? logoY[n] : 64 * n - 90);
  if (++f.sceneFrame != 21) return false;
  // Nothing drawn later uses group 1, and it goes before nextScene loads group 2.
  if (live) UnloadRes1();
  return nextScene(f, live);
}

// The animation chain: each event of the main animation brings the next pair of
// cut-ins, the second animation's event the flash, its end the closing pair.
bool IntroScreen::scene2(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  // Two pending flags interrupt the chain; while an interruption is on screen the main animations
  // are not run and so hold their place. flashFrames counts the two white frames that open each
  // interruption.
  if (f.sceneFrame == 0) {
    f.cutInPending = f.cutInIndex = f.flashFrames = f.flashPending = 0;
  }
  f.sceneFrame++;
  if (f.flashPending) {
    if (f.flashFrames < 2) {
      whiteFlash(t);
      f.flashFrames++;
      return false;
    }
    if (!AEXEnded(&a.aex2_Flash)) {
      RunAEX(t, &a.aex2_Flash, true);
      return false;
    }
    f.flashFrames = f.flashPending = 0;
    whiteFlash(t);
  } else if (f.cutInPending) {
    if (f.flashFrames < 2) {
      whiteFlash(t);
      f.flashFrames++;
      return false;
    }
    // cutInIndex is 0, 2 or 4 here, since no pair is started at 6, so both indexes stay inside the
    // six.
    AnimationEX* first = &a.aex2_CutIn[f.cutInIndex];
    AnimationEX* second = &a.aex2_CutIn[f.cutInIndex + 1];
    if (!AEXEnded(first)) {
      // Each of its results brings another flash.
      if (RunAEX(t, first, true) != 0) f.flashFrames = 0;
      return false;
    }
    if (!AEXEnded(second)) {
      RunAEX(t, second, true);
      return false;
    }
    whiteFlash(t);
    f.cutInPending = f.flashFrames = 0;
    f.cutInIndex += 2;
  }
  if (AEXEnded(&a.aex2_Second)) {
    // The closing pair runs one after the other: aex2_End2 waits until aex2_End1 returns something
    // other than 0, and the scene ends when both do.
    if (RunAEX(t, &a.aex2_End1, true) != 0 && RunAEX(t, &a.aex2_End2, true) != 0) {
      whiteFlash(t);
      if (live) UnloadRes2();
      return nextScene(f, live);
    }
    return false;
  }
  if (AEXEnded(&a.aex2_Main) && RunAEX(t, &a.aex2_Second, 159, 62, true) > 99) f.flashPending = 1;
  // The main animation is still run after its end, so without the limit of 6 a later result would
  // start a pair past the last cut-in.
  if (RunAEX(t, &a.aex2_Main, 14, 65, true) != 0 && f.cutInIndex < 6) f.cutInPending = 1;
  return false;
}

// The first battle, under the first text band.
bool IntroScreen::scene3(SDL_Surface* t, Frame& f, bool live) {
  const int n = f.sceneFrame;
  // battle and arena are used unchecked in the battle scenes: scene0 has made them, and they stay
  // until the intro is through.
  if (n == 0 && live) {
    suspendBattle(false);
    battle->runIntroReps(0);
  }
  if (n == 95) {
    if (live) suspendBattle(true);
    whiteFlash(t);
    return nextScene(f, live);
  }
  // The text slides 16 a frame up to n 20 and 8 a frame after that; both formulas give -320 at 20,
  // so it does not jump.
  DrawImage(t, intro3_letters.get(), n <= 20 ? -16 * n : -8 * n - 160, 0);
  f.sceneFrame++;
  return false;
}

// The heroine slides in over her world, then out, as both fade to white.
bool IntroScreen::scene4(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  const int n = f.sceneFrame;
  if (n == 0) whiteFlash(t);
  // Fades in from white: 255 at n 0, 127 at 15, 0 at 30.
  if (n <= 30) {
    toWhite(t, intro3_roseBack.get(), roseBackPalette, roseBackWorkPalette, (30 - n) * 255 / 30);
    toWhite(t, a.aex3_Main.image, aex3Palette, aex3WorkPalette, (30 - n) * 255 / 30);
  }
  DrawImage(t, intro3_roseBack.get(), -4 * n, 0);
  if (n <= 67) {
    // Slides in from 240 by 5 a frame, reaches 0 at n 48 and stands there until 67.
    RunAEX(t, &a.aex3_Main, 5 * n < 240 ? 240 - 5 * n : 0, 0, true);
  } else {
    const int u = n - 68;
    RunAEX(t, &a.aex3_Main, u == 0 ? 2 : -30 * u, 0, true);
    // The scene ends before a fade step would pass white.
    if (u == 11) {
      if (live) UnloadRes3();
      return nextScene(f, live);
    }
    // The background whitens twice as fast: at u 10 it is at 255 and the heroine at 127.
    toWhite(t, a.aex3_Main.image, aex3Palette, aex3WorkPalette, u * 255 / 20);
    toWhite(t, intro3_roseBack.get(), roseBackPalette, roseBackWorkPalette, u * 255 / 10);
  }
  f.sceneFrame++;
  return false;
}

// The first battle goes on under the second band.
bool IntroScreen::scene5(SDL_Surface* t, Frame& f, bool live) {
  const int n = f.sceneFrame;
  if (n == 0 && live) suspendBattle(false);
  if (n == 76) {
    if (live) suspendBattle(true);
    return nextScene(f, live);
  }
  DrawImage(t, intro4_letters.get(), -6 * n, 0);
  f.sceneFrame++;
  return false;
}

// The second character runs through the forest, then the two others.
bool IntroScreen::scene6(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  const int n = f.sceneFrame;
  if (n == 0) whiteFlash(t);
  if (n <= 20) {
    toWhite(t, intro4_zazuroBack.get(), zazuroBackPalette, zazuroBackWorkPalette, (20 - n) * 255 / 20);
    toWhite(t, a.aex4_Main.image, aex4Palette, aex4WorkPalette, (20 - n) * 255 / 20);
  }
  // Counted up here because the scene has several ways out below; its length comes from the three
  // animations, not from a frame number.
  f.sceneFrame++;
  if (!AEXEnded(&a.aex4_Main)) {
    DrawImage(t, intro4_zazuroBack.get(), 0, 0);
    RunAEX(t, &a.aex4_Main, 53, 0, true);
    return false;
  }
  // aex4_Second is still run first in every later frame and has to go on returning something other
  // than 0 for aex4_Third to be reached.
  if (RunAEX(t, &a.aex4_Second, 0, 0, true) == 0) return false;
  whiteFlash(t);
  if (RunAEX(t, &a.aex4_Third, 64, 0, true) == 0) return false;
  return nextScene(f, live);
}

// The first battle's last part: the second board's replay stops and its press rises.
bool IntroScreen::scene7(SDL_Surface* t, Frame& f, bool live) {
  const int n = f.sceneFrame;
  if (n == 0 && live) {
    suspendBattle(false);
    arena->replaying[1] = 0;
  }
  if (n == 25 && live) {
    arena->autoPress = 1;
    arena->board[1].comboTimer = 0;
    arena->board[1].pressHP = kPressHP;
  }
  DrawImage(t, intro4_letters2.get(), n < 65 ? -6 * n : -390, 0);
  if (++f.sceneFrame != 70) return false;
  if (live) {
    suspendBattle(true);
    // Not at the end of scene6: intro4_letters2 belongs to group 4 as well.
    UnloadRes4();
  }
  return nextScene(f, live);
}

// The cast: the band opens, seven portraits slide across it, then three figures.
bool IntroScreen::scene8(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  const int n = f.sceneFrame;
  if (n <= 10) {
    toWhite(t, intro5_background.get(), backgroundPalette, backgroundWorkPalette, (10 - n) * 255 / 10);
    DrawImage(t, intro5_background.get(), 0, 0);
    // The bars grow from 0 to 64 rows (32 at n 5) and leave free the 112 rows from 64 to 176 that
    // scrollBand draws.
    const int h = 64 * n / 10;
    blackBar(t, 0, 0, kScreenW, h);
    blackBar(t, 0, kScreenH - h, kScreenW, h);
  } else {
    const int u = n - 10;
    scrollBand(t, 10 * u);
    // Back to front, so an earlier portrait lies over a later one. Portrait i starts at u 8 * i
    // and is dropped after 20 * i + 20: portrait 2 is drawn from 16 to 60.
    for (int i = 6; i >= 0; i--) {
      if (u < 8 * i || u > 20 * i + 20) continue;
      const int v = u - 8 * i;
      SDL_Surface* p = intro5_chars[i].get();
      // A white flash over v 0 to 4 (0, 127, 255, 127, 0), then a fade to black over 18 to 20 (85,
      // 170, 255).
      if (v <= 2) {
        toWhite(t, p, charsPalette[i], charsWorkPalette[i], v * 255 / 2);
      } else if (v <= 4) {
        toWhite(t, p, charsPalette[i], charsWorkPalette[i], (4 - v) * 255 / 2);
      } else if (v >= 18 && v <= 20) {
        tint(t, p, charsPalette[i], charsWorkPalette[i], (v - 17) * 85, 0);
      }
      DrawImage(t, p, i % 2 == 0 ? 120 + 8 * v : 120 - 8 * v, 64);
    }
    if (u >= 64) {
      const int w = u - 64;
      // The upper bar is drawn under the figures and the lower one over them at the end, so what
      // drops past 176 vanishes behind it.
      blackBar(t, 0, 0, kScreenW, 64);
      if (AEXEnded(&a.aex5_Pair)) {
        // The figures stand until w 86, then drop together by 20 a frame: at w 87 they are at 98
        // and 152, still 54 apart.
        RunAEX(t, &a.aex5_One, 98, w > 85 ? 20 * w - 1642 : 78, true);
        const int y = w > 85 ? 20 * w - 1588 : 132;
        RunAEXArray(t, &a.aex5_Pair, 128, y, true, 0);
        RunAEXArray(t, &a.aex5_Pair, 174, y, true, 1);
        // Also when the pair ended late: the cast never holds the intro.
        if (w >= 90) return nextScene(f, live);
      } else {
        // Comes down from above by 30 a frame: -162 at w 0, 48 at 7, then it rests at 78.
        RunAEX(t, &a.aex5_One, 98, w < 8 ? 30 * w - 162 : 78, true);
        // A figure with fewer frames than the pair waits for still lets the pair in.
        if (a.aex5_One.curFrame[0] >= 6 || AEXEnded(&a.aex5_One)) {
          RunAEXArray(t, &a.aex5_Pair, 128, 132, true, 0);
          RunAEXArray(t, &a.aex5_Pair, 174, 132, true, 1);
        }
      }
      blackBar(t, 0, 176, kScreenW, 64);
    }
  }
  f.sceneFrame++;
  return false;
}

// The console comes up over the band, the bars close, its frame fades in from white.
bool IntroScreen::scene9(SDL_Surface* t, Frame& f, bool live) {
  Animations& a = f.a;
  const int n = f.sceneFrame;
  const int u = n - 45;
  // Takes up the scroll where scene8 leaves it when that ends on time: w 90 is u 154, and 10 * 154
  // = 1540.
  scrollBand(t, 10 * n + 1540);
  if (n > 19) {
    RunAEX(t, &a.aex5_Last, 112, 88, true);
  } else {
    RunAEX(t, &a.aex5_Last, 112, 88 * n / 20, false);
  }
  // Past u 40 the bars grow 8 a frame and meet in the middle at u 47, where the upper bar's height
  // and the lower bar's top are both 120. The frame picture is drawn after them and so stays in
  // view.
  const int h = u > 40 ? 8 * u - 256 : 64;
  blackBar(t, 0, 0, kScreenW, h);
  blackBar(t, 0, u > 40 ? 496 - 8 * u : 176, kScreenW, h);
  // This step is taken as a byte: from 244 just after the frame appears down to 1.
  if (u >= 31 && u <= 50) toWhite(t, intro5_frame.get(), framePalette, frameWorkPalette, ((30 - u) * 255 / 20) & 0xFF);
  if (u > 30) DrawImage(t, intro5_frame.get(), 94, 41);
  if (u + 1 == 70) {
    if (live) UnloadRes5();
    return nextScene(f, live);
  }
  f.sceneFrame++;
  return false;
}

// The second battle, then the two rivals close over it and everything goes white.
bool IntroScreen::scene10(SDL_Surface* t, Frame& f, bool live) {
  const int n = f.sceneFrame;
  if (n == 0 && live) {
    suspendBattle(false);
    battle->setIntro2();
    battle->runIntroReps(1);
  }
  if (n < 5) {
    // Opens from black: 120 rows above and below at n 0 match the closed bars of scene9, then 24
    // fewer each frame until n 5 shows the battle whole.
    const int h = (5 - n) * 24;
    blackBar(t, 0, 0, kScreenW, h);
    blackBar(t, 0, kScreenH - h, kScreenW, h);
  }
  if (n > 90) {
    const int u = n - 90;
    if (u == 1 && live) suspendBattle(true);
    int y1 = 0, y2 = 0;
    if (u < 5) {
      // The left picture comes from above and the right one from below, 48 a frame: at u 1 they
      // are at -192 and 192, at 4 at -48 and 48. Then they overshoot by 5, swing through 3 either
      // way and rest at 0.
      y1 = 48 * u - 240;
      y2 = 240 - 48 * u;
    } else if (u <= 7) {
      static const int shake[3] = {5, -3, 3};
      y1 = shake[u - 5];
      y2 = -shake[u - 5];
    }
    DrawImage(t, intro6_ilvo.get(), 0, y1);
    DrawImage(t, intro6_keph.get(), 160, y2);
  }
  if (n >= 131 && n <= 140) {
    toWhite(t, intro6_ilvo.get(), ilvoPalette, ilvoWorkPalette, (n - 130) * 255 / 10);
    toWhite(t, intro6_keph.get(), kephPalette, kephWorkPalette, (n - 130) * 255 / 10);
  }
  if (n <= 140) {
    f.sceneFrame++;
    return false;
  }
  if (live) {
    UnloadRes6();
    // A skip on its way makes the title itself once it has covered the picture.
    if (beginLeaving()) {
      removeBattle();
      manager->addScreenBelow(destination::title(true));
      // Removal waits for postProcess, because nextScene below still writes to this screen's
      // state.
      done = true;
    }
  }
  // Past the last scene runFrame does nothing more, even while a skip's slices are still closing.
  return nextScene(f, live);
}

void resetIntroState() { intro_runTimes = 0; }
