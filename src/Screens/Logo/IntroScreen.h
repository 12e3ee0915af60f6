// The attract sequence between the logos and the title: eleven scenes of pictures and
// animations with fades to and from white, scrolling text bands and character cut-ins,
// around two scripted battles that a real arena and two-board screen play under it from
// the archive's replays. Return skips it through a slice transition; either way the
// title follows, fading in from white after the natural end and from black after a
// skip.
//
// Its pictures come in six groups, each freed once its scenes are over (a skip frees
// what is left). The scenes' frame logic runs in afterDraw(); draw() runs the same
// frame on a copy of the scene state, so it shows exactly the frame the logic steps.
// A group is therefore loaded before the first frame that draws it.
#pragma once

#include <SDL.h>

#include <initializer_list>

#include "Drawing/AnimationEX.h"
#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class GameScreen;
class TwoPlayerScreen;

class IntroScreen : public Screen {
 public:
  IntroScreen();
  ~IntroScreen() override;
  IntroScreen(const IntroScreen&) = delete;
  IntroScreen& operator=(const IntroScreen&) = delete;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void start() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  bool useGlobalBackground() override;

  // Each frees its group's pictures, animations and palettes, says so on standard
  // output and remembers it; a second call does nothing.
  void UnloadRes1();
  void UnloadRes2();
  void UnloadRes3();
  void UnloadRes4();
  void UnloadRes5();
  void UnloadRes6();

  static constexpr int SCENE_END = 11;  // the scene after the last: nothing is drawn

  // The animations the scenes run; the frame state holds them, so that a copy of it
  // steps its own counters.
  struct Animations {
    AnimationEX aex1_Back, aex1_Vaz1, aex1_Vaz2, aex1_Vaz3;
    AnimationEX aex2_Main, aex2_Second, aex2_CutIn[6], aex2_Flash, aex2_End1, aex2_End2;
    AnimationEX aex3_Main;
    AnimationEX aex4_Main, aex4_Second, aex4_Third;
    AnimationEX aex5_One, aex5_Pair, aex5_Last;
  };
  // Everything one frame of the scenes moves on.
  struct Frame {
    int scene;
    int sceneFrame;
    // Scene 2's cut-ins and flashes.
    int cutInPending, cutInIndex, flashFrames, flashPending;
    int treeAlpha;  // the lit tree's per-surface alpha
    Animations a;
  };
  // Runs the frame's scene steps on `frame`; with `live` the steps also act on the
  // battle, the stack, the music and the picture groups. Draws when target is given.
  void runFrame(SDL_Surface* target, Frame& frame, bool live);

  Frame state;
  // Group 1.
  OwnedSurface img1_Tree[2];
  OwnedPalette logoPalette, logoWorkPalette;
  OwnedSurface img1_QuillonLogo;
  OwnedSurface img1b_Background;
  // Group 3.
  OwnedSurface intro3_letters;
  OwnedSurface intro3_roseBack;
  OwnedPalette roseBackPalette, roseBackWorkPalette, aex3Palette, aex3WorkPalette;
  // Group 4.
  OwnedSurface intro4_letters;
  OwnedSurface intro4_zazuroBack;
  OwnedPalette zazuroBackPalette, zazuroBackWorkPalette, aex4Palette, aex4WorkPalette;
  OwnedSurface intro4_letters2;
  // Group 5.
  OwnedSurface intro5_background;
  OwnedPalette backgroundPalette, backgroundWorkPalette;
  OwnedSurface intro5_chars[7];
  OwnedPalette charsPalette[7], charsWorkPalette[7];
  OwnedSurface intro5_frame;
  OwnedPalette framePalette, frameWorkPalette;
  // Group 6.
  OwnedSurface intro6_ilvo, intro6_keph;
  OwnedPalette ilvoPalette, ilvoWorkPalette, kephPalette, kephWorkPalette;
  GameScreen* arena;         // owned by the stack
  TwoPlayerScreen* battle;   // owned by the stack
  OwnedSurface GameScreenBackground1, GameScreenBackground2;  // lent to the arena
  bool done;
  bool unloaded[6];
  bool skipCovered;
  bool skipping;

 private:
  void loadGroup(int group);
  void freeAnimations(std::initializer_list<AnimationEX*> list);
  // The current scene's step; true when it ended and hands the frame on.
  bool runScene(SDL_Surface* t, Frame& f, bool live);
  // Scene steps; each returns true when its scene has ended in this frame.
  bool scene0(SDL_Surface* t, Frame& f, bool live);
  bool scene1(SDL_Surface* t, Frame& f, bool live);
  bool scene2(SDL_Surface* t, Frame& f, bool live);
  bool scene3(SDL_Surface* t, Frame& f, bool live);
  bool scene4(SDL_Surface* t, Frame& f, bool live);
  bool scene5(SDL_Surface* t, Frame& f, bool live);
  bool scene6(SDL_Surface* t, Frame& f, bool live);
  bool scene7(SDL_Surface* t, Frame& f, bool live);
  bool scene8(SDL_Surface* t, Frame& f, bool live);
  bool scene9(SDL_Surface* t, Frame& f, bool live);
  bool scene10(SDL_Surface* t, Frame& f, bool live);
  // The next scene from its first frame; with `live` the groups its later scenes draw
  // are loaded now.
  bool nextScene(Frame& f, bool live);
  void startBattle();
  void suspendBattle(bool on);
  // Takes the arena and the battle off the stack, wherever they stand.
  void removeBattle();
  void scrollBand(SDL_Surface* t, int k);
};

// Intros started in this run.
extern int intro_runTimes;
// Where the first running figure stands, by its current frame.
extern const int aex1_Vaz1X[17];

// The intro not run yet.
void resetIntroState();
