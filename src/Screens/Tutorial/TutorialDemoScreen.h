// The tutorial's mode screen, above a one-board arena that its creator built. From the
// main menu (lesson -1) the host greets the player and offers the lesson menu until the
// Back line leads to the main menu; from the title's demonstrations one lesson plays
// and any key (or its end) goes back to the title; from a story scene one lesson plays
// and Enter (or its end) hands back to the scene. The lessons are scripts of the
// tutorial interpreter (TutorialManager), played on the arena with its replays.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Screen.h"
#include "Screens/Tutorial/MenuLayer.h"

class GameScreen;

enum TutorialMode { TUTORIAL_MODE_MENU = 0, TUTORIAL_MODE_LESSON = 1, TUTORIAL_MODE_GREETING = 2 };

class TutorialDemoScreen : public Screen {
 public:
  // lesson < 0: the greeting and the lesson menu; 0 to 8: that lesson at once.
  TutorialDemoScreen(GameScreen* gameScreen, int lesson);
  ~TutorialDemoScreen() override;
  TutorialDemoScreen(const TutorialDemoScreen&) = delete;
  TutorialDemoScreen& operator=(const TutorialDemoScreen&) = delete;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  bool useGlobalBackground() override;

  // A menu value: a lesson (0 to 8), or Back (negative) to the main menu.
  void TakeAction(int value);

  uint8_t story;  // set by the story scene that started the lesson
  uint8_t storyReturnStarted;
  uint8_t direct;  // a lesson was given at construction
  std::unique_ptr<GameEffectLayer> effects;
  GameScreen* gameScreen;  // not owned
  OwnedSurface background;
  OwnedSurface console;
  OwnedSurface exitHint;
  OwnedSurface speedTag, levelTag, skillTag;
  bool coveredStory, coveredTitle, coveredMenu;
  int mode;
  std::unique_ptr<MenuLayer> menu;
  int speedTagAlpha;  // the speed tag fades in; its number shows once it is opaque

 private:
  void setUpBoard(int skill);
  void startGreeting();
  // The lesson's own displays go, as at the start of a lesson.
  void hideLessonDisplays();
  void lessonOver();
  void leaveFor(bool* covered, bool toStory);
  void moveHighlight();
  bool onTop();
};
