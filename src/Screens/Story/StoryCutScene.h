// The full-screen cut scene that the world map pushes after a won boss battle: the
// opening wipe, then the show of its type. The world cuts play the world's movie, flash
// white into the framed picture of the world and scroll its story-so-far page; the fake
// ending rolls its credits and talks over a grey picture; the mountain cut repaints the
// view between two halves of a dialogue, then closes as a world cut. Each hands the
// screen back to the map through a BlockFade. The two endings remove the map instead and
// hand over to the logos. The counters live in the show's records (CutShow,
// FakeCreditsLook, MountainLook, EndingLook, the dialogue box); this screen loads the
// pictures, reads the keys and draws, and runs the steps before and after its picture.
#pragma once

#include <SDL/SDL.h>

#include <memory>

#include "Drawing/AnimationEX.h"
#include "Drawing/FadedText.h"
#include "Drawing/Owned.h"
#include "Drawing/TextAnimation.h"
#include "Drawing/Scenes/ScenePlayer.h"
#include "Screens/Screen.h"
#include "Story/CutDialog.h"
#include "Story/CutShow.h"
#include "Story/Endings.h"
#include "Story/FakeCredits.h"
#include "Story/MountainCut.h"

class StoryModeScreen;

class StoryCutScene : public Screen {
 public:
  StoryCutScene(bool* covered, StoryModeScreen* map, int type);
  ~StoryCutScene() override;
  StoryCutScene(const StoryCutScene&) = delete;
  StoryCutScene& operator=(const StoryCutScene&) = delete;

  using Screen::handler;
  void gainFocus() override {}
  void lostFocus() override {}
  void process() override;
  void postProcess() override;
  void start() override {}
  void removed() override;
  void handler(SDL_Event*) override {}
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The framed picture of the world, the whole screen.
  void drawFrame(SDL_Surface* dst);
  // The movie, the framed picture and the story-so-far page of the show.
  void LoadImages();
  // The fake ending's credits roll, and its pictures of "The End" and the dialogue.
  void LoadResourcesFakeCredits();
  void loadTheEnd();
  // The seven pictures of the mountain cut.
  void LoadResourcesMountainCut();
  // The first ending's backgrounds, animations, balloons and slides.
  void LoadResourcesEnding1();
  // The dialogue box: the speaker and the line being typed.
  void drawCutDialog(SDL_Surface* target);

  CutShow show;
  OwnedSurface transitionLine, transitionLineFlip;
  OwnedSurface cutSceneBack, stageSepia, stageMinipic;
  OwnedSurface imgBlack, imgWhite;
  OwnedSurface imgTextRender, imgTextFade;
  SceneInfo scene;
  bool* covered;
  bool fadeDone;
  StoryModeScreen* map;
  SDL_Rect cutRect;
  // The dialogue: the box's flags and script, the line on screen and its font.
  CutDialogBox box;
  std::unique_ptr<TextAnimation> dialogText;
  OwnedFont dialogFont;
  FakeCreditsLook cut4;
  OwnedSurface cut4BackColor, cut4BackGray, cut4sprites[CUT_SPRITES];
  MountainLook cut5;
  bool mountainFrame;  // this frame plays the mountain scene
  OwnedSurface cut5Background, cut5Background1, cut5Background2, cut5Mountain, cut5Vaz, cut5Ilvo, cut5IlvoPaint;
  EndingLook ending;
  OwnedSurface cut6Background, cut6Background2, cut6Foreground, cut6Balloons, cut6Slides[END_SLIDES];
  bool cut6SlideHeld[END_SLIDES] = {};  // loaded (or tried) for the dialogue
  AnimationEX cut6Anims[END_ANIMS];
  bool cut6AnimsLoaded;
  OwnedSurface imgCredits1, imgCredits1Thanks, imgCreditsFrame;
  FadedText pageText;  // the endings' page text, faded in and out
  bool finished;

 private:
  void drawOpening(SDL_Surface* target);
  void drawNormal(SDL_Surface* target);
  void drawFakeCredits(SDL_Surface* target);
  void drawMountainCut(SDL_Surface* target);
  void drawEnding1(SDL_Surface* target);
  void drawEnding2(SDL_Surface* target);
  void drawFestival(SDL_Surface* target);
  void drawFestivalFigures(SDL_Surface* target, const FestivalDraw* list, int count);
  void drawPage(SDL_Surface* target, const char* text, const char* textJPN, int y, int alpha);
  void drawLastPicture(SDL_Surface* target);
  // The endings' steps before and after the picture.
  void endingPrepare();
  void endingStep();
  void loadEndingPage();
  void holdShownSlides();
  void removeMap();
  // The line's typing and hold after it is drawn.
  void stepCutDialog();
  void drawTextWindow(SDL_Surface* target);
  void carryOut(int actions);
  void loadShow();
};
