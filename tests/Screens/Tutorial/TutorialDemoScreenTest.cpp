// The tutorial screen on a real manager: the greeting and the lesson menu with its keys
// and scrolling, the lessons' boards, and the three ways out (to the main menu, to the
// title, back to a story scene).
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/RecordingScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "Screens/Tutorial/TutorialScripts.h"
#include "Story/StoryScenes.h"
#include "support/ManagerFixture.h"

namespace {

class TutorialScreen : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    PuzzleLANG = 0;
  }

  // The arena and the tutorial screen above it, as their creators push them.
  TutorialDemoScreen* start(int lesson) {
    arena = new GameScreen();
    mgr->addScreen(arena);
    screen = new TutorialDemoScreen(arena, lesson);
    mgr->addScreen(screen);
    return screen;
  }

  void toMenu() {
    for (int f = 0; f < 600 && screen->mode != TUTORIAL_MODE_MENU; f++) runFrames(1);
    ASSERT_EQ(screen->mode, TUTORIAL_MODE_MENU);
  }

  void release(SDLKey sym) {
    SDL_Event e = {};
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
  }

  void tap(SDLKey sym) {
    pushKey(sym);
    runFrames(1);
    release(sym);
    runFrames(1);
  }

  bool onStack(Screen* s) {
    for (int i = 0; i < mgr->stack->size(); i++)
      if (mgr->getScreen(i) == s) return true;
    return false;
  }

  static bool keyRepeatOn() {
    int delay = 0, interval = 0;
    SDL_GetKeyRepeat(&delay, &interval);
    return delay != 0;
  }

  GameScreen* arena = nullptr;
  TutorialDemoScreen* screen = nullptr;
  qln_test::CallLog log;  // outlives the screens, which the fixture removes
};

TEST_F(TutorialScreen, TheGreetingLeadsToTheMenuWhoseKeysMoveAndScrollTheHighlight) {
  start(-1);
  EXPECT_EQ(screen->mode, TUTORIAL_MODE_GREETING);
  EXPECT_EQ(screen->direct, 0);
  toMenu();
  EXPECT_TRUE(keyRepeatOn());
  MenuLayer* menu = screen->menu.get();
  EXPECT_EQ(menu->page, 0);

  // Down through the list: from the fourth line on it scrolls, one line at a time.
  struct Step {
    SDLKey key;
    int selected, firstVisible;
  } steps[] = {{SDLK_DOWN, 1, 0}, {SDLK_DOWN, 2, 0}, {SDLK_DOWN, 3, 0}, {SDLK_DOWN, 4, 1}, {SDLK_DOWN, 5, 2},
               {SDLK_DOWN, 6, 3}, {SDLK_DOWN, 7, 3}, {SDLK_DOWN, 8, 3}, {SDLK_DOWN, 9, 3}, {SDLK_DOWN, 9, 3},
               {SDLK_UP, 8, 3},   {SDLK_UP, 7, 3},   {SDLK_UP, 6, 3},   {SDLK_UP, 5, 3},   {SDLK_UP, 4, 2}};
  for (const Step& s : steps) {
    tap(s.key);
    EXPECT_EQ(menu->selected, s.selected);
    EXPECT_EQ(menu->firstVisible, s.firstVisible);
  }

  // Held, a key moves again every 10 frames from its sixth; Up and Down together move up.
  pushKey(SDLK_DOWN);
  runFrames(4);
  EXPECT_EQ(menu->selected, 5) << "the press, then nothing until state 10";
  runFrames(6);
  EXPECT_EQ(menu->selected, 6);
  release(SDLK_DOWN);
  runFrames(1);
  pushKey(SDLK_DOWN);
  pushKey(SDLK_UP);
  runFrames(1);
  EXPECT_EQ(menu->selected, 5);
  release(SDLK_DOWN);
  release(SDLK_UP);
  runFrames(1);

  // A goes nowhere: the page has no parent.
  tap(SDLK_a);
  EXPECT_EQ(menu->page, 0);
  EXPECT_EQ(screen->mode, TUTORIAL_MODE_MENU);
  EXPECT_FALSE(screen->leaving);

  // However the screen goes, the menu's key repeat goes with it.
  mgr->removeScreen(screen);
  EXPECT_FALSE(keyRepeatOn());
}

TEST_F(TutorialScreen, EnterDuringAMenuLessonGoesBackToTheGreetingAndTheMenu) {
  start(-1);
  toMenu();
  tap(SDLK_s);
  EXPECT_EQ(screen->mode, TUTORIAL_MODE_LESSON);
  EXPECT_FALSE(keyRepeatOn());
  runFrames(60);
  tap(SDLK_RETURN);
  EXPECT_EQ(screen->mode, TUTORIAL_MODE_GREETING);
  EXPECT_EQ(text_animation, nullptr);
  toMenu();
  EXPECT_TRUE(onStack(arena));
}

TEST_F(TutorialScreen, LessonsSixAndEightRunOnAdvancedAndExpertBoards) {
  start(-1);
  for (int lesson = 0; lesson < TUTORIAL_LESSONS; lesson++) {
    screen->TakeAction(lesson);
    const int want = lesson == 6 ? SKILL_ADVANCED : lesson == 8 ? SKILL_EXPERT : SKILL_BEGINNER;
    EXPECT_EQ(arena->board[0].skill, want) << lesson;
    EXPECT_EQ(screen->mode, TUTORIAL_MODE_LESSON);
    EXPECT_EQ(tutorial, tutorialLessons[lesson].actions);
    EXPECT_EQ(tutorial_ShowSpeed, -1);
    EXPECT_TRUE(arena->board[0].gaugeFrozen);
    EXPECT_EQ(arena->inertSpawns, 1);
  }
}

TEST_F(TutorialScreen, TheBackLineLeadsToTheMainMenu) {
  start(-1);
  toMenu();
  for (int k = 0; k < 9; k++) tap(SDLK_DOWN);
  ASSERT_EQ(screen->menu->GetSelectedValue(), -1);
  tap(SDLK_s);
  EXPECT_EQ(runFramesNotingMenuDelay(40), 10);
  auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getScreen(0));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(mgr->stack->size(), 1) << "the tutorial and its arena are gone";
}

TEST_F(TutorialScreen, AStoryLessonHandsBackOnceOnEnter) {
  auto* scene = new qln_test::RecordingScreen("scene", &log);
  mgr->addScreen(scene);
  sc_storyCharDialog.read = false;
  static const char* answers = "yes\nno";
  sc_askOp = answers;
  sc_askSelected = true;
  start(3);
  screen->story = 1;
  screen->direct = 0;
  runFrames(30);
  // Two Enters in one frame push one transition.
  pushKey(SDLK_RETURN);
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_EQ(screen->storyReturnStarted, 1);
  ASSERT_NE(dynamic_cast<BlockFade*>(mgr->getTopScreen()), nullptr);
  EXPECT_EQ(mgr->stack->size(), 4);
  runFrames(BlockFade::kCoveredStep + 2);
  EXPECT_TRUE(sc_storyCharDialog.read);
  EXPECT_EQ(sc_askOp, nullptr);
  EXPECT_FALSE(sc_askSelected);
  ASSERT_EQ(mgr->stack->size(), 2) << "the scene under the uncovering transition";
  EXPECT_EQ(mgr->getScreen(0), scene);
}

TEST_F(TutorialScreen, ADirectLessonEndsOnTheFirstKeyAndLeavesForTheTitle) {
  start(3);
  EXPECT_EQ(screen->direct, 1);
  EXPECT_EQ(screen->mode, TUTORIAL_MODE_LESSON);
  runFrames(20);
  pushKey(SDLK_LEFT);
  runFrames(1);
  ASSERT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<TitleScreen*>(mgr->getScreen(0)), nullptr);
  EXPECT_FALSE(keyRepeatOn());
}

TEST_F(TutorialScreen, ALessonNumberOfNineOrMoreEndsAtOnce) {
  start(9);
  EXPECT_TRUE(Tutorial_IsOver());
  runFrames(2);
  EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr) << "the direct lesson leaves for the title";
}

}  // namespace
