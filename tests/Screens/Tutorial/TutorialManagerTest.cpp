// The tutorial interpreter on small scripts of its own: what runs in one frame, how texts
// wait, the language sections, the end of a script, and the records that act on the
// arena.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <vector>

#include "Engine/BlockAnimation.h"
#include "Engine/ConfigFile.h"
#include "Engine/MetalPress.h"
#include "Screens/Game/ArenaFixture.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "support/BuiltArchiveFixture.h"

namespace {

// Each test builds a short vector of records, hands its storage and length to the interpreter, and
// calls Tutorial_Process once for each frame it wants to pass. Results are read from the
// interpreter's globals (the waiting action, the index of the current record, the dialog's
// position, text and alpha) and from the arena, which no screen manager runs here. Tests of single
// records skip the script: they set only the arena and call Tutorial_InitAction directly. The
// globals outlive a test, so the fixture sets the language and automatic timing again before each
// one. This helper takes c and d before the text, unlike the record's own field order, and leaves
// the second string null.
TutorialAction rec(int type, int c = 0, int d = 0, const char* a = nullptr) { return {type, a, nullptr, c, d}; }

class TutorialInterpreter : public qln_test::BuiltArchiveTest {
 protected:
  void SetUp() override {
    BuiltArchiveTest::SetUp();
    PuzzleLANG = 0;
    qln_test::inertArena(&arena, 1);
    Tutorial_LoadResources();
    // The text cases end with automatic timing off, so it has to be turned on again for the next
    // test.
    Tutorial_SetAllowAutotime(true);
  }
  void TearDown() override {
    // Mirrors SetUp: the tutorial's resources go before the base fixture is torn down.
    Tutorial_UnloadResources();
    BuiltArchiveTest::TearDown();
  }

  // The interpreter works on the vector's own records, as the comparison of action with &script[4]
  // below shows, so a script must stay alive and unresized while it runs.
  void run(std::vector<TutorialAction>& script) {
    Tutorial_SetTutorial(script.data(), int(script.size()), &arena);
  }

  // Frames until the waiting action is gone (Tutorial_Process once each), at most `limit`.
  int framesUntilDone(int limit) {
    // Counts from 1: a wait that ends in the first call gives 1, and -1 means an action was still
    // waiting after the last call.
    for (int f = 1; f <= limit; f++) {
      Tutorial_Process();
      if (action == nullptr) return f;
    }
    return -1;
  }

  SDL_Event key(SDLKey sym) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
  }

  GameScreen arena;
};

TEST_F(TutorialInterpreter, InstantRecordsAndTheFirstStepOfAWaitRunInOneFrame) {
  std::vector<TutorialAction> script = {rec(TUTORIAL_WINDOW_AT, 5, 6), rec(TUTORIAL_EFFECTS, 0),
                                        rec(TUTORIAL_WAIT, 0),           rec(TUTORIAL_SKILL_HUD, 1),
                                        rec(TUTORIAL_WAIT, 2),           rec(TUTORIAL_END)};
  run(script);
  Tutorial_Process();
  // The zero wait ended in the frame it started; the next wait has taken its first step.
  EXPECT_EQ(dialog_position_x, 5);
  EXPECT_EQ(dialog_position_y, 6);
  EXPECT_EQ(tutorial_drawEffects, 0);
  EXPECT_EQ(tutorial_ShowSkillFX, 1);
  // The pointer tells which wait is pending: index 4 is the wait of 2, so the zero wait at index 2
  // and the record after it are already done.
  EXPECT_EQ(action, &script[4]);
  EXPECT_FALSE(Tutorial_IsOver());
  Tutorial_Process();
  EXPECT_FALSE(Tutorial_IsOver());
  Tutorial_Process();
  EXPECT_TRUE(Tutorial_IsOver()) << "a wait of 2 ends 2 frames after its start";
}

// With c = 5 and the typewriter, "AB" types in frames 1 and 2, and the countdown takes c + 1 = 6
// frames, 3 to 8. Without the typewriter the same six frames are 1 to 6. A c of -1 has no
// countdown and leaves only S.
TEST_F(TutorialInterpreter, TextsGoOnByTheirTimeOrWaitForS) {
  // A two-letter text types in two frames; the frame after, its countdown begins.
  struct Case {
    const char* what;
    int c;
    bool typewriter, autotime, skipAllowed;
    std::vector<int> sAtFrames;  // S pressed before these frames
    int endsInFrame;             // -1: still waiting after 40 frames
  } cases[] = {
      {"goes on once typed", TUTORIAL_TEXT_AFTER_TYPING, true, true, true, {}, 3},
      {"stays c + 1 frames after typing", 5, true, true, true, {}, 8},
      {"without a typewriter counts from its start", 5, false, true, true, {}, 6},
      {"waits for S", -1, true, true, true, {}, -1},
      {"S after typing ends the wait in its frame", -1, true, true, true, {10}, 10},
      {"S completes the typing, a second S ends the wait", -1, true, true, true, {2, 6}, 6},
      {"S is refused while skipping is off", -1, true, true, false, {2, 6}, -1},
      {"without automatic timing a timed text waits for S", 5, true, false, true, {}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The skip record is instant, so its setting is in force before the text starts in the same
    // frame.
    std::vector<TutorialAction> script = {rec(TUTORIAL_SKIP_TEXT, k.skipAllowed), rec(TUTORIAL_TEXT, k.c, k.typewriter, "AB"),
                                          rec(TUTORIAL_END)};
    Tutorial_SetAllowAutotime(k.autotime);
    run(script);
    int ended = -1;
    for (int f = 1; f <= 40 && ended < 0; f++) {
      for (int at : k.sAtFrames) {
        SDL_Event s = key(SDLK_s);
        // The key arrives before the frame's Tutorial_Process, which is why an S at frame 10 can
        // end the wait in frame 10 itself.
        if (at == f) {
          Tutorial_ProcessKey(&s);
        }
      }
      Tutorial_Process();
      // Picks the one case where S comes during typing and is allowed; with skipping off the same
      // key must not cut the typing short.
      if (f == 2 && !k.sAtFrames.empty() && k.sAtFrames[0] == 2 && k.skipAllowed) {
        EXPECT_EQ(text_animation, nullptr) << "the whole text shows at once";
      }
      if (action == nullptr) ended = f;
    }
    EXPECT_EQ(ended, k.endsInFrame);
    EXPECT_STREQ(dialog_text, "AB");
  }
}

TEST_F(TutorialInterpreter, OtherKeysLeaveAWaitingTextAlone) {
  // Waits for S with no typewriter, so from the first frame an S press is the only thing that
  // could end it.
  std::vector<TutorialAction> script = {rec(TUTORIAL_TEXT, -1, 0, "A"), rec(TUTORIAL_END)};
  run(script);
  Tutorial_Process();
  for (SDLKey other : {SDLK_a, SDLK_RETURN, SDLK_UP}) {
    SDL_Event e = key(other);
    Tutorial_ProcessKey(&e);
  }
  // The right key but a release: only the press counts.
  SDL_Event up = key(SDLK_s);
  up.type = SDL_KEYUP;
  Tutorial_ProcessKey(&up);
  EXPECT_EQ(framesUntilDone(20), -1);
}

TEST_F(TutorialInterpreter, AJapaneseRunStartsAfterTheEnglishSection) {
  const char* japanese = "\x01\xE3\x81\x82";
  std::vector<TutorialAction> script = {rec(TUTORIAL_WINDOW_AT, 1, 1), rec(TUTORIAL_TEXT, 0, 0, "english"),
                                        rec(TUTORIAL_END),             rec(TUTORIAL_WINDOW_AT, 2, 2),
                                        rec(TUTORIAL_TEXT, 0, 0, japanese), rec(TUTORIAL_END)};
  PuzzleLANG = 1;
  run(script);
  Tutorial_Process();
  EXPECT_EQ(dialog_position_x, 2) << "no English record ran";
  // Compares pointers, not characters: the dialog shows the script's own string, without a copy.
  EXPECT_EQ(dialog_text, japanese);
  // The count is ignored; this only gets past the text so that the end record can be reached.
  framesUntilDone(5);
  Tutorial_Process();
  EXPECT_TRUE(Tutorial_IsOver());
  // One past the end record at index 5, which is the script's length.
  EXPECT_EQ(current_action, 6);
}

TEST_F(TutorialInterpreter, ARunEndsAtTheLastRecordOfItsScript) {
  // No end record: the run stops where the script does instead of reading on.
  std::vector<TutorialAction> script = {rec(TUTORIAL_WAIT, 0), rec(TUTORIAL_WINDOW_AT, 9, 9)};
  run(script);
  Tutorial_Process();
  EXPECT_TRUE(Tutorial_IsOver());
  EXPECT_EQ(current_action, 2);
  Tutorial_Process();
  EXPECT_EQ(current_action, 2);
  // A Japanese run of a script without a second section ends too.
  PuzzleLANG = 1;
  run(script);
  Tutorial_Process();
  EXPECT_TRUE(Tutorial_IsOver());
  // The search for a first end record finds none and stops at the script's length, 2.
  EXPECT_EQ(current_action, 2);
}

TEST_F(TutorialInterpreter, TheWindowFadesInAndOutOverSixSteps) {
  std::vector<TutorialAction> script = {rec(TUTORIAL_WINDOW_IN), rec(TUTORIAL_WAIT, 3), rec(TUTORIAL_WINDOW_OUT),
                                        rec(TUTORIAL_END)};
  run(script);
  std::vector<int> alphas;
  for (int f = 0; f < 16; f++) {
    Tutorial_Process();
    alphas.push_back(dialog_alpha);
  }
  // In, three frames of wait, out; the end shows the window at full alpha again, though
  // its picture stays faded out.
  EXPECT_EQ(alphas, (std::vector<int>{0, 50, 100, 150, 200, 250, 255, 255, 255, 255, 205, 155, 105, 55, 5, 255}));
  EXPECT_TRUE(Tutorial_IsOver());
}

TEST_F(TutorialInterpreter, ArenaRecordsPauseShowAndMoveThePress) {
  PuzzleBoard& b = arena.board[0];
  struct Case {
    TutorialAction record;
    int paused, alpha;
  } holds[] = {
      {rec(TUTORIAL_PAUSE), 1, -1},
      {rec(TUTORIAL_RESUME), 0, 255},
      {rec(TUTORIAL_ARENA_ALPHA, 0, 0), 1, 0},
      {rec(TUTORIAL_ARENA_ALPHA, 1, 0), 0, 0},
      {rec(TUTORIAL_FREEZE), 1, 255},
  };
  // Set once, not for each case: the pause comes first and must leave the -1 alone, while the
  // later records each follow the state the one before left.
  alphaValue = -1;
  for (Case& k : holds) {
    // No script, only the arena for the record to act on.
    Tutorial_SetTutorial(nullptr, 0, &arena);
    Tutorial_InitAction(&k.record);
    EXPECT_EQ(arena.paused, k.paused) << k.record.type;
    EXPECT_EQ(alphaValue, k.alpha) << k.record.type;
  }

  // The press's hit points stop at the top; resetting the rows puts it back there.
  TutorialAction up = rec(TUTORIAL_PRESS_HP, 30000), down = rec(TUTORIAL_PRESS_HP, -60000),
                 reset = rec(TUTORIAL_PRESS_ROWS_RESET);
  Tutorial_InitAction(&up);
  EXPECT_EQ(b.pressHP, PRESS_HP_MAX);
  Tutorial_InitAction(&down);
  EXPECT_EQ(b.pressHP, PRESS_HP_MAX - 60000);
  // Moves the rows and the level's hit points off their defaults so that the reset has something
  // to restore; pressHP is already 60000 below its maximum.
  b.rowEnd = 5;
  b.pressLevelHP = 30000;
  Tutorial_InitAction(&reset);
  EXPECT_EQ(b.rowEnd, 11);
  EXPECT_EQ(b.pressHP, PRESS_HP_MAX);
  EXPECT_EQ(b.pressLevelHP, PRESS_HP_MAX);

  // The special gauge, the level and the arena's switches.
  for (TutorialAction r : {rec(TUTORIAL_SPECIAL_BAR, 1), rec(TUTORIAL_SPECIAL_GAUGE, 500), rec(TUTORIAL_LEVEL, 2),
                           rec(TUTORIAL_PRESS_RECOVERY, 0), rec(TUTORIAL_INERT_SPAWNS, 0)})
    Tutorial_InitAction(&r);
  EXPECT_FALSE(b.gaugeFrozen);
  EXPECT_EQ(tutorial_drawSpecial, 1);
  EXPECT_EQ(b.gauge, 500);
  EXPECT_EQ(b.level, 2);
  EXPECT_EQ(arena.metallicRecoverOn, 0);
  EXPECT_EQ(arena.inertSpawns, 0);
}

TEST_F(TutorialInterpreter, AReplayOnABoardThatIsNotThereIsRefused) {
  // Taken before the records run, so that a refused replay that still moved the cursor would show.
  const int col = arena.board[0].cursorCol, row = arena.board[0].cursorRow;
  for (int board : {2, -1}) {
    // Written out because a replay needs both file names, and rec leaves the second null. The
    // board goes in c: 2 and -1 lie just outside the indices 0 and 1.
    TutorialAction r = {TUTORIAL_REPLAY, "replays/tutorial1_1.prep", "replays/tutorial1_1.crep", board, 0};
    Tutorial_InitAction(&r);
  }
  EXPECT_EQ(arena.replaying[0] + arena.replaying[1], 0);
  EXPECT_EQ(arena.board[0].cursorCol, col);
  EXPECT_EQ(arena.board[0].cursorRow, row);
  EXPECT_FALSE(arena.board[1].cursorEnabled);
}

TEST_F(TutorialInterpreter, KeysSentByTheTutorialAreTheFirstBoardsActions) {
  const struct {
    SDLKey key;
    int button;
  } table[] = {{SDLK_u, 0}, {SDLK_h, 2}, {SDLK_j, 4}, {SDLK_k, 6}, {SDLK_q, 10},
               {SDLK_w, 11}, {SDLK_s, 13}, {SDLK_a, 14}, {SDLK_z, -1}, {SDLK_RETURN, -1}};
  // Keys with no button give -1.
  for (const auto& t : table) EXPECT_EQ(KeyboardToGP(t.key), t.button) << t.key;
  PuzzleBoard& b = arena.board[0];
  b.cursorCol = 2;
  b.cursorRow = 5;
  Tutorial_SetTutorial(nullptr, 0, &arena);
  Tutorial_SendKey(SDLK_j);
  Tutorial_SendKey(SDLK_k);
  // From column 2, row 5: J goes down to row 6, then K goes to column 3 and row 7. Both act at
  // once, with no frame run between.
  EXPECT_EQ(b.cursorCol, 3);
  EXPECT_EQ(b.cursorRow, 7) << "down, then right from an even column, half a block lower";
}

}  // namespace
