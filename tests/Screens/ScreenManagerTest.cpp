/*
 * Fixes the exact order in which the screen manager calls its screens and its effect, by comparing
 * a shared log with the expected sequence. Tests push recording screens, attach hooks that change
 * the stack from inside a call, and then run process() frame by frame. The log is cleared after
 * the set-up wherever only the calls of the action under test should count. Later tests look at
 * pixels instead, in the manager's target and, at scale 3, in the enlarged window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenDebug.h"
#include "Screens/ScreenManager.h"
#include "Screens/RecordingScreen.h"
#include "support/ManagerFixture.h"

namespace {

using qln_test::CallLog;
using qln_test::RecordingEffect;
using qln_test::RecordingScreen;

class ScreenManagerTest : public qln_test::ManagerTest {
 protected:
  RecordingScreen* screen(const std::string& id, bool poll = false) { return new RecordingScreen(id, &log, poll); }

  RecordingScreen* push(const std::string& id, bool poll = false) {
    RecordingScreen* s = screen(id, poll);
    mgr->addScreen(s);
    return s;
  }

  // Lists the stack from bottom to top and checks on the way that each screen's index matches its
  // position and that it points to this manager. The cast allows only recording screens on the
  // stack.
  std::vector<std::string> stackIds() {
    std::vector<std::string> ids;
    for (int i = 0; i < mgr->stack->size(); i++) {
      auto* s = static_cast<RecordingScreen*>(mgr->stack->get(i));
      EXPECT_EQ(s->index, i) << s->id;
      EXPECT_EQ(s->manager, mgr) << s->id;
      ids.push_back(s->id);
    }
    return ids;
  }

  // Throws away the events that a frame ended early left in SDL's queue, which would otherwise
  // reach the screens of the next round.
  void drainEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }

  CallLog log;
};

using Calls = std::vector<std::string>;

TEST_F(ScreenManagerTest, AddScreenMovesTheFocusToTheNewTop) {
  push("A");
  push("B");
  EXPECT_EQ(log, (Calls{"A:start", "A:gainFocus", "A:lostFocus", "B:start", "B:gainFocus"}));
  EXPECT_EQ(stackIds(), (Calls{"A", "B"}));
}

TEST_F(ScreenManagerTest, AddScreenTakesThePushedScreensIndexAfterTheOldTopLostTheFocus) {
  RecordingScreen* a = push("A");
  a->onLostFocus = [&](RecordingScreen* self) {
    // The hook clears itself before it acts, so a later loss of focus does not insert another
    // screen.
    self->onLostFocus = nullptr;
    mgr->addScreenBelow(screen("under"));
  };
  push("B");
  // "under" goes in while A is still the top, which moves A from 0 to 1 and B to 2. An index taken
  // before A lost the focus would be 1, and stackIds() would report it.
  EXPECT_EQ(stackIds(), (Calls{"under", "A", "B"}));
}

TEST_F(ScreenManagerTest, AddScreenBelowOnlyStartsTheScreenUnderTheTop) {
  push("A");
  push("B");
  log.clear();
  mgr->addScreenBelow(screen("C"));
  EXPECT_EQ(log, (Calls{"C:start"}));
  EXPECT_EQ(stackIds(), (Calls{"A", "C", "B"}));
}

// Even as the only screen, one added this way is started but not given the focus, unlike with
// addScreen().
TEST_F(ScreenManagerTest, AddScreenBelowOnAnEmptyStackPushes) {
  mgr->addScreenBelow(screen("A"));
  EXPECT_EQ(log, (Calls{"A:start"}));
  EXPECT_EQ(stackIds(), (Calls{"A"}));
}

// The stack holds ten screens. A refused screen stays with the caller, without a manager, which is
// why the test deletes it itself.
TEST_F(ScreenManagerTest, FullStackDropsTheScreenWithoutAnyCall) {
  for (int i = 0; i < 10; i++) push(std::to_string(i));
  log.clear();
  RecordingScreen* extra = screen("extra");
  mgr->addScreen(extra);
  mgr->addScreenBelow(extra);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(mgr->stack->size(), 10);
  EXPECT_EQ(extra->manager, nullptr);
  extra->removeScreen();  // never pushed: nothing happens
  EXPECT_EQ(mgr->stack->size(), 10);
  delete extra;
}

TEST_F(ScreenManagerTest, RemovingTheTopGivesTheFocusBelow) {
  push("A");
  push("B");
  log.clear();
  mgr->removeTopScreen();
  EXPECT_EQ(log, (Calls{"B:removed", "A:gainFocus"}));
  EXPECT_EQ(stackIds(), (Calls{"A"}));
}

// The effect still has all its frames to run. It goes before removed(), because removed() may
// delete a screen the effect was given.
TEST_F(ScreenManagerTest, RemovingTheTopDeletesARunningEffectBeforeRemovedIsCalled) {
  push("A");
  push("B");
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 5));
  log.clear();
  mgr->removeTopScreen();
  EXPECT_EQ(log, (Calls{"effect:deleted", "B:removed", "A:gainFocus"}));
  EXPECT_EQ(mgr->effect, nullptr);
}

TEST_F(ScreenManagerTest, RemoveTopScreenBelowGivesNoFocusAndDeletesTheEffect) {
  push("A");
  push("B");
  push("C");
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 5));
  log.clear();
  // B, directly under the top, leaves. C keeps the focus it already had, so no focus call is
  // logged.
  mgr->removeTopScreenBelow();
  EXPECT_EQ(log, (Calls{"effect:deleted", "B:removed"}));
  EXPECT_EQ(stackIds(), (Calls{"A", "C"}));

  // With one screen only the effect goes.
  mgr->removeTopScreen();
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 5));
  log.clear();
  mgr->removeTopScreenBelow();
  EXPECT_EQ(log, (Calls{"effect:deleted"}));
  EXPECT_EQ(stackIds(), (Calls{"A"}));
}

TEST_F(ScreenManagerTest, RemoveScreenBelowTheTopReindexesFirstAndKeepsTheEffect) {
  push("A");
  push("B");
  push("C");
  RecordingEffect* effect = new RecordingEffect(&log, 1, 0, 0, 5);
  mgr->setEffect(effect);
  log.clear();
  std::vector<int> indicesSeenInRemoved;
  // When A's removed() runs, B and C must already carry 0 and 1, so that code called from there
  // can use the indices.
  static_cast<RecordingScreen*>(mgr->getScreen(0))->onRemoved = [&](RecordingScreen*) {
    indicesSeenInRemoved = {mgr->getScreen(0)->index, mgr->getScreen(1)->index};
  };
  mgr->removeScreen(0);
  EXPECT_EQ(log, (Calls{"A:removed"}));
  EXPECT_EQ(indicesSeenInRemoved, (std::vector<int>{0, 1}));
  EXPECT_EQ(stackIds(), (Calls{"B", "C"}));
  EXPECT_EQ(mgr->effect, effect);

  log.clear();
  // Two screens are left, so 2 and -1 are both out of range and are ignored.
  mgr->removeScreen(2);
  mgr->removeScreen(-1);
  EXPECT_TRUE(log.empty());
  mgr->removeScreen(1);  // the top: exactly removeTopScreen
  EXPECT_EQ(log, (Calls{"effect:deleted", "C:removed", "B:gainFocus"}));
}

// The successor is added before the old screen leaves: B slips in under A, and A's removal then
// finds B to give the focus to. In the opposite order the stack would be empty in between.
TEST_F(ScreenManagerTest, ScreenChangeFromTheTopHandsTheFocusToTheSuccessor) {
  RecordingScreen* a = push("A");
  a->onPostProcess = [&](RecordingScreen* self) {
    self->onPostProcess = nullptr;
    mgr->addScreenBelow(screen("B"));
    self->removeScreen();
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "A:postProcess", "B:start", "A:removed", "B:gainFocus"}));
  EXPECT_EQ(stackIds(), (Calls{"B"}));
}

// B is inserted directly under the cover, giving A, B, cover. A then leaves from position 0, not
// from the top, so nobody gains the focus until the cover goes.
TEST_F(ScreenManagerTest, ScreenChangeUnderATransitionGetsTheFocusWhenTheTransitionLeaves) {
  RecordingScreen* a = push("A");
  RecordingScreen* cover = push("cover");
  a->onPostProcess = [&](RecordingScreen* self) {
    self->onPostProcess = nullptr;
    mgr->addScreenBelow(screen("B"));  // under the transition, which is on top
    self->removeScreen();
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "cover:process", "cover:draw", "cover:postProcess", "A:postProcess",
                        "B:start", "A:removed"}));
  EXPECT_EQ(stackIds(), (Calls{"B", "cover"}));
  log.clear();
  cover->removeScreen();
  EXPECT_EQ(log, (Calls{"cover:removed", "B:gainFocus"}));
}

// The push from inside removed() gives intro the focus once, and the interrupted removal then
// gives it to whatever is on top, which is intro again. The base loses a focus it had not got
// back. gainFocus() and lostFocus() therefore cannot be counted as pairs.
TEST_F(ScreenManagerTest, ScreenPushedFromRemovedGainsTheFocusTwice) {
  push("base");
  RecordingScreen* logo = push("logo");
  logo->onRemoved = [&](RecordingScreen*) { mgr->addScreen(screen("intro")); };
  log.clear();
  mgr->removeTopScreen();
  EXPECT_EQ(log, (Calls{"logo:removed", "base:lostFocus", "intro:start", "intro:gainFocus", "intro:gainFocus"}));
  EXPECT_EQ(stackIds(), (Calls{"base", "intro"}));
}

// Both screens ask for polling, yet input goes to the top one alone. Screens run from the bottom
// up, each drawn right after its own process(), and are post-processed from the top down.
TEST_F(ScreenManagerTest, OneFrameRunsEventsPollProcessDrawAndPostProcessInOrder) {
  push("A", true);
  push("B", true);
  log.clear();
  pushKey(SDLK_s);
  pushKey(SDLK_a);
  EXPECT_EQ(mgr->process(), 1);
  EXPECT_EQ(log, (Calls{"B:event", "B:event", "B:poll", "A:process", "A:draw", "B:process", "B:draw",
                        "B:postProcess", "A:postProcess"}));
  EXPECT_EQ(mgr->frameCount, 1);
}

TEST_F(ScreenManagerTest, ScreenPushedFromAHandlerTakesTheRestOfTheFrameInput) {
  RecordingScreen* a = push("A", true);
  a->onEvent = [&](RecordingScreen* self, SDL_Event*) {
    self->onEvent = nullptr;
    mgr->addScreen(screen("B"));
  };
  log.clear();
  pushKey(SDLK_s);
  pushKey(SDLK_a);
  mgr->process();
  // A's poll flag was read at the start of the frame; the screen on top now is polled.
  // B was pushed before the post-processing, so it is post-processed before its first
  // process().
  EXPECT_EQ(log, (Calls{"A:event", "A:lostFocus", "B:start", "B:gainFocus", "B:event", "B:poll", "A:process",
                        "A:draw", "B:postProcess", "A:postProcess"}));
  log.clear();
  mgr->process();
  // B does not ask for polling, so with its own flag read at the start of this frame no poll is
  // logged.
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "B:process", "B:draw", "B:postProcess", "A:postProcess"}));
}

TEST_F(ScreenManagerTest, QuitAndCtrlCEndTheFrameBeforeAnyScreenRuns) {
  for (SDLMod mod : {KMOD_LCTRL, KMOD_RCTRL}) {
    push("A");
    log.clear();
    pushKey(SDLK_c, mod);
    pushKey(SDLK_s);
    EXPECT_EQ(mgr->process(), 0);
    // The message is evaluated only on failure, when the log has an entry to show.
    EXPECT_TRUE(log.empty()) << log.front();
    // The frame ended at Ctrl+C, so the second key is still queued.
    drainEvents();
    mgr->removeTopScreen();
  }
  push("A");
  log.clear();
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(mgr->process(), 0);
  EXPECT_TRUE(log.empty());
  // A frame ended by a quit event or Ctrl+C is not counted.
  EXPECT_EQ(mgr->frameCount, 0);
}

TEST_F(ScreenManagerTest, PlainCIsAnOrdinaryKey) {
  push("A");
  log.clear();
  pushKey(SDLK_c);
  EXPECT_EQ(mgr->process(), 1);
  EXPECT_EQ(log.front(), "A:event");
}

// quit() called from inside draw() does not cut the frame short: post-processing still runs, and
// only the return value 0 tells the caller to stop.
TEST_F(ScreenManagerTest, QuitLetsTheFrameFinishAndThenEnds) {
  RecordingScreen* a = push("A");
  a->onDraw = [&](RecordingScreen*) { mgr->quit(); };
  log.clear();
  EXPECT_EQ(mgr->process(), 0);
  EXPECT_EQ(log.back(), "A:postProcess");
}

// Mouse play starts switched on. Without a match the key leaves it at 1; with mouseAllowed set,
// two presses take it to 0 and back to 1.
TEST_F(ScreenManagerTest, F2TogglesMousePlayOnlyWhileAMatchAllowsIt) {
  push("A");
  log.clear();
  pushKey(SDLK_F2);
  mgr->process();
  EXPECT_EQ(PuzzleMouseEnabled, 1);
  EXPECT_EQ(log.front(), "A:event");  // F2 still reaches the top screen

  mgr->mouseAllowed = 1;
  pushKey(SDLK_F2);
  mgr->process();
  EXPECT_EQ(PuzzleMouseEnabled, 0);
  pushKey(SDLK_F2);
  mgr->process();
  EXPECT_EQ(PuzzleMouseEnabled, 1);
}

// C runs at position 2 and removes B at 1, so C itself drops to 1, the next position of the
// downward walk, and is called again. Clearing the hook keeps the second call from removing A or
// C.
TEST_F(ScreenManagerTest, ScreenThatRemovesTheOneBelowInPostProcessIsPostProcessedTwice) {
  push("A");
  push("B");
  RecordingScreen* c = push("C");
  c->onPostProcess = [&](RecordingScreen* self) {
    self->onPostProcess = nullptr;
    mgr->removeScreen(1);
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "B:process", "B:draw", "C:process", "C:draw", "C:postProcess",
                        "B:removed", "C:postProcess", "A:postProcess"}));
}

// D at 3 removes C at 2, drops to 2 and then removes itself. B becomes the top and gains the
// focus, but only A is still post-processed in this frame. The hook need not clear itself, since
// its screen is gone.
TEST_F(ScreenManagerTest, TwoScreensLeavingFromTheTopSkipTheNewTopInPostProcess) {
  push("A");
  push("B");
  push("C");
  RecordingScreen* d = push("D");
  d->onPostProcess = [&](RecordingScreen* self) {
    mgr->removeScreen(2);
    self->removeScreen();
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "B:process", "B:draw", "C:process", "C:draw", "D:process", "D:draw",
                        "D:postProcess", "C:removed", "D:removed", "B:gainFocus", "A:postProcess"}));
}

TEST_F(ScreenManagerTest, ProcessWalkGoesByPositions) {
  // A screen that moves down into the position just run is not run in this frame.
  push("A");
  // B at 1 removes A, so B moves to 0 and C to 1, a position the walk has already passed. C misses
  // process() and draw() but is post-processed, because that walk starts afresh from the top.
  RecordingScreen* b = push("B");
  push("C");
  b->onProcess = [&](RecordingScreen* self) {
    self->onProcess = nullptr;
    mgr->removeScreen(0);
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "B:process", "A:removed", "B:draw", "C:postProcess", "B:postProcess"}));

  // A screen pushed during the walk is first processed in the next frame, but already
  // post-processed in this one.
  b->onProcess = [&](RecordingScreen* self) {
    self->onProcess = nullptr;
    // D lands at 2, above C, while the walk is at 0. C still runs in its turn although it has just
    // lost the focus.
    mgr->addScreen(screen("D"));
  };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"B:process", "C:lostFocus", "D:start", "D:gainFocus", "B:draw", "C:process", "C:draw",
                        "D:postProcess", "C:postProcess", "B:postProcess"}));
}

// removed() has already deleted B when its process() returns, so the manager has to notice that it
// left before drawing.
TEST_F(ScreenManagerTest, ScreenThatRemovesItselfInProcessIsNotDrawn) {
  push("A");
  RecordingScreen* b = push("B");
  b->onProcess = [&](RecordingScreen* self) { self->removeScreen(); };
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"A:process", "A:draw", "B:process", "B:removed", "A:gainFocus", "A:postProcess"}));
}

TEST_F(ScreenManagerTest, EffectFreezesItsScreensAndOnlyDrawsTheOnesBelow) {
  push("X", true);
  push("A");
  push("B", true);
  // The effect takes one screen, B, lasts two frames and on finishing removes one screen from the
  // top and one below it. X and A are drawn but not processed, and neither the key nor the poll
  // reaches a screen.
  auto* effect = new RecordingEffect(&log, 1, 1, 1, 2);
  mgr->setEffect(effect);
  EXPECT_EQ(effect->given, (Calls{"B"}));
  log.clear();
  pushKey(SDLK_s);
  mgr->process();
  EXPECT_EQ(log, (Calls{"X:draw", "A:draw", "effect:process", "effect:draw"}));

  // Finishing: the screen below the effect's own goes first, then the effect, then the
  // top screens.
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"X:draw", "A:draw", "effect:process", "effect:draw", "A:removed", "effect:deleted",
                        "B:removed", "X:gainFocus"}));
  EXPECT_EQ(mgr->effect, nullptr);
  EXPECT_EQ(stackIds(), (Calls{"X"}));

  log.clear();
  mgr->process();
  // X is back to normal frames. No event is logged, since the key was used up while the effect
  // ran.
  EXPECT_EQ(log, (Calls{"X:poll", "X:process", "X:draw", "X:postProcess"}));
}

TEST_F(ScreenManagerTest, EffectThatRemovesTwoScreensBelowRemovesTheBottomOneFirst) {
  push("X");
  push("A");
  push("B");
  push("C");
  // One screen from the top and two below it are to go, after a single frame. A at 1 leaves before
  // B at 2, neither passing on the focus; X gains it once C has left.
  mgr->setEffect(new RecordingEffect(&log, 1, 1, 2, 1));
  log.clear();
  mgr->process();
  EXPECT_EQ(log, (Calls{"X:draw", "A:draw", "B:draw", "effect:process", "effect:draw", "A:removed", "B:removed",
                        "effect:deleted", "C:removed", "X:gainFocus"}));
  EXPECT_EQ(stackIds(), (Calls{"X"}));
}

// The manager goes on reading the keyboard during an effect, although no screen sees the events. A
// key pressed meanwhile is in the table afterwards as held, without a late event for the screen.
TEST_F(ScreenManagerTest, KeysAgeAndEnterTheTableWhileAnEffectRuns) {
  push("A");
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 2));
  log.clear();
  pushKey(SDLK_s);
  mgr->process();
  mgr->process();  // the effect finishes
  EXPECT_EQ(log, (Calls{"effect:process", "effect:draw", "effect:process", "effect:draw", "effect:deleted"}));
  log.clear();
  mgr->process();
  const int slot = findKey(SDLK_s);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(KeyArray[slot].state, 4);  // held since the first frame of the effect
  EXPECT_EQ(log.front(), "A:process");
}

TEST_F(ScreenManagerTest, RefusedAndReplacedEffectsAreDeleted) {
  push("A");
  // This effect needs two screens and there is one, so it is refused. setEffect() takes ownership
  // either way, and the caller must not use or delete a refused effect.
  mgr->setEffect(new RecordingEffect(&log, 2, 0, 0, 1));
  EXPECT_EQ(log, (Calls{"A:start", "A:gainFocus", "effect:deleted"}));
  EXPECT_EQ(mgr->effect, nullptr);

  log.clear();
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 5));
  auto* second = new RecordingEffect(&log, 1, 0, 0, 5);
  mgr->setEffect(second);
  EXPECT_EQ(log, (Calls{"effect:deleted"}));
  EXPECT_EQ(mgr->effect, second);
  // A null effect is ignored and does not end the running one.
  mgr->setEffect(nullptr);
  EXPECT_EQ(mgr->effect, second);
}

TEST_F(ScreenManagerTest, SavingIconShowsTwentyFramesCountingOnlyFramesWithoutAnEffect) {
  push("A");
  // The duration asked for does not matter here: 5 and, further down, 100 both give 20 frames.
  mgr->ShowSaving(5);
  EXPECT_EQ(mgr->savingCount, 20);
  EXPECT_EQ(mgr->iconX, 274);
  EXPECT_EQ(mgr->iconY, 204);
  mgr->process();
  EXPECT_EQ(mgr->savingCount, 19);
  mgr->setEffect(new RecordingEffect(&log, 1, 0, 0, 3));
  // The frame in which the effect finishes does not count either, so the counter stays at 19
  // throughout.
  for (int i = 0; i < 3; i++) mgr->process();
  EXPECT_EQ(mgr->savingCount, 19);
  for (int i = 0; i < 19; i++) mgr->process();
  EXPECT_EQ(mgr->savingCount, 0);
  // One frame more shows that the counter stops at 0 and does not go negative.
  mgr->process();
  EXPECT_EQ(mgr->savingCount, 0);

  mgr->ShowSaving(100, 10, 20);
  EXPECT_EQ(mgr->savingCount, 20);
  EXPECT_EQ(mgr->iconX, 10);
  EXPECT_EQ(mgr->iconY, 20);
}

TEST_F(ScreenManagerTest, PausedManagerStopsAfterTheInput) {
  push("A", true);
  mgr->pauseAfterFrame = true;
  log.clear();
  // The pause takes hold at the end of this frame, which is still run.
  mgr->process();
  EXPECT_TRUE(mgr->paused);
  log.clear();
  pushKey(SDLK_s);
  // The result stays 1, so a paused manager does not end the game, and input still reaches the top
  // screen, through which the pause could be lifted.
  EXPECT_EQ(mgr->process(), 1);
  EXPECT_EQ(log, (Calls{"A:event", "A:poll"}));
}

// Pixel helpers for the window tests.
Uint16 pixelAt(SDL_Surface* s, int x, int y) {
  // The pitch is in bytes, so the row is found on a byte pointer before the cast to 16-bit pixels.
  // It fits 16-bit surfaces only.
  return reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST_F(ScreenManagerTest, SavingIconIsDrawnFromTheArchiveAtItsPlace) {
  ASSERT_NE(mgr->savingImage, nullptr);
  ASSERT_NE(mgr->loadingImage, nullptr);
  ASSERT_NE(mouseCursor, nullptr);
  SDL_FillRect(mgr->target, nullptr, 0);
  mgr->ShowSaving();
  mgr->process();
  // No screen is pushed, so a pixel that is not black comes from the icon. One such pixel from
  // (274, 204) onwards is enough, and all columns left of it must stay black.
  bool drawn = false;
  for (int y = 204; y < 240 && !drawn; y++)
    for (int x = 274; x < 320 && !drawn; x++) drawn = pixelAt(mgr->target, x, y) != 0;
  EXPECT_TRUE(drawn);
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 274; x++) ASSERT_EQ(pixelAt(mgr->target, x, y), 0) << x << "," << y;
}

class ScaledScreenManagerTest : public ScreenManagerTest {
 protected:
  // Replaces the usual set-up, so the manager is started just once, with the window at three times
  // the logical size.
  void SetUp() override { startManager(3); }
};

TEST_F(ScaledScreenManagerTest, ScreensDrawIntoTheLogicalBufferAndTheWindowShowsItEnlarged) {
  EXPECT_EQ(mgr->scale, 3);
  ASSERT_NE(buffer1, nullptr);
  ASSERT_NE(buffer2, nullptr);
  EXPECT_EQ(mgr->target, buffer1);
  EXPECT_EQ(temp_screen, video);
  EXPECT_EQ(buffer1->w, 320);
  EXPECT_EQ(buffer2->w, 960);
  EXPECT_EQ(buffer2->h, 720);

  RecordingScreen* a = push("A");
  const Uint32 red = SDL_MapRGB(buffer1->format, 255, 0, 0);
  a->onDraw = [&](RecordingScreen*) {
    // The single logical pixel (10, 20) has to fill columns 30 to 32 and rows 60 to 62 of the
    // window, with its neighbours at 29 and 33 left in another colour.
    SDL_Rect r = {10, 20, 1, 1};
    SDL_FillRect(mgr->target, &r, red);
  };
  mgr->process();
  for (int y = 60; y < 63; y++)
    for (int x = 30; x < 33; x++) EXPECT_EQ(pixelAt(video, x, y), red) << x << "," << y;
  EXPECT_NE(pixelAt(video, 33, 60), red);
  EXPECT_NE(pixelAt(video, 29, 60), red);
}

TEST_F(ScaledScreenManagerTest, MouseCursorIsDrawnAtThePointersLogicalPosition) {
  // A cursor of one green pixel replaces the real one, so its exact position can be tested without
  // knowing the picture's shape.
  SDL_FreeSurface(mouseCursor);
  mouseCursor = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(mouseCursor, nullptr, 0x07E0);
  push("A");
  // Neither coordinate is a multiple of 3: 301 / 3 and 151 / 3 round down to the logical pixel
  // (100, 50), which the window shows from (300, 150).
  SDL_WarpMouse(301, 151);

  mgr->process();  // mouse play on, but no match allows it
  EXPECT_NE(pixelAt(buffer1, 100, 50), 0x07E0);

  mgr->mouseAllowed = 1;
  mgr->process();
  EXPECT_EQ(pixelAt(buffer1, 100, 50), 0x07E0);
  EXPECT_NE(pixelAt(buffer1, 101, 50), 0x07E0);
  EXPECT_NE(pixelAt(buffer1, 100, 51), 0x07E0);
  EXPECT_EQ(pixelAt(video, 300, 150), 0x07E0);
}

}  // namespace
