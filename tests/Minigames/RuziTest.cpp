// Ruzi's Treasure without a screen: the rooms and words as compiled, the verb lists,
// walking, the windows, the timer and the two bots.
#include "Minigames/Ruzi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Minigames/RuziBot.h"

namespace {

// The game center's counters the game writes.
struct Center {
  // menuState starts at 2 so that a test can tell it apart from MENU_RESULT_FAILURE: it has to
  // stay 2 until the game hands over a result.
  int32_t menuState = 2, stateFrame = 0, bonus = 0;
  bool cleared = false, fullDraw = false;
  int32_t bonusTable[3] = {1, 2, 3};
  // The link has to reach this Center's own fields, since the tests read menuState, bonus and
  // cleared back after ruziStep has been given it.
  MinigameMenuLink link() { return MinigameMenuLink{menuState, stateFrame, bonus, cleared, fullDraw, bonusTable}; }
};

// A game walking in its first room, as the Go strip leaves it.
struct RuziRun {
  RuziGame g{};
  int phase = RUZI_WALK;
  int fc = 0;
  Center center;
  RuziEvents last{};

  // The seed is set before ruziNewGame draws anything, so a run with the same seed and level
  // starts with the same objects and the same first list.
  RuziRun(unsigned seed, int level, bool japanese = false) {
    std::srand(seed);
    ruziNewGame(g, level, japanese);
    // The song has started with the walk.
    g.songPending = false;
  }

  // Plays one frame in a fixed order: keys, then the game step with its timer, then the windows. A
  // key can therefore change the phase, and both steps already see the new phase in that same
  // frame, which is why an opening or closing window counts the key's frame as its first.
  void frame(const RuziKeys& keys = {}) {
    // Keys reach the game only in the phases from RUZI_WALK to RUZI_REFUSAL_CLOSE, the same range
    // in which the timer tests expect the clock to run.
    if (phase >= RUZI_WALK && phase <= RUZI_REFUSAL_CLOSE) ruziKeys(g, phase, fc, keys);
    last = ruziStep(g, phase, fc, center.link());
    const RuziEvents after = ruziWindowStep(g, phase, fc);
    // A window that finishes closing can raise the solved sound after ruziStep has returned its
    // events, so the two results are merged into the one record the tests look at.
    last.solvedSound = last.solvedSound || after.solvedSound;
  }
  void frames(int n) {
    for (int i = 0; i < n; i++) frame();
  }
  // Plants Ruzi on a cell of the room, standing, facing `facing`.
  void place(int col, int row, int facing) {
    g.ruziCol = col;
    g.ruziRow = row;
    g.facing = facing;
  }
  int object() const { return g.roomObstacles[g.roomIndex]; }
};

// Builds the keys for one frame with a single key set. State 1 is a new press, and larger states
// stand for later frames of a held key, as the arrow and held-action tests use them.
RuziKeys key(int RuziKeys::*which, int state = 1) {
  RuziKeys k{};
  k.*which = state;
  return k;
}

// Plays until the game is won or the time is out: true for a win.
bool play(RuziRun& run, bool sensible) {
  // The limit of 8000 frames only stops a bot that gets stuck. Both normal endings return earlier,
  // and reaching the limit is reported as a test failure and not as a lost game.
  for (int i = 0; i < 8000; i++) {
    if (run.phase == RUZI_SUCCESS) return true;
    if (run.center.menuState == MENU_RESULT_FAILURE) return false;
    run.frame(ruziBot(run.g, run.phase, run.object(), sensible));
  }
  ADD_FAILURE() << "the game neither ended nor ran out of time";
  return false;
}

TEST(RuziRooms, EachHoldsOneStartObjectAndBlockedCellAndItsObjectWithinTheTime) {
  // The shortest walks from each start to a cell beside the object: 7 + 9 + 22 + 17 + 9 = 64
  // steps, at 8 frames a step the 512 frames checked at the end.
  const int steps[RUZI_ROOMS] = {7, 9, 22, 17, 9};
  const int facing[RUZI_ROOMS] = {RUZI_UP, RUZI_UP, RUZI_UP, RUZI_LEFT, RUZI_RIGHT};
  int walking = 0;
  for (int r = 0; r < RUZI_ROOMS; r++) {
    int counts[5] = {};
    int col = -1, row = -1;
    for (int y = 0; y < RUZI_ROWS; y++) {
      for (int x = 0; x < RUZI_COLUMNS; x++) {
        const int cell = ruziRoomTables[r][y][x];
        // This has to stop the test and not just report, because the cell is the index into counts
        // on the next line.
        ASSERT_LE(cell, RUZI_START);
        counts[cell]++;
        if (cell == RUZI_START) col = x, row = y;
      }
    }
    EXPECT_EQ(counts[RUZI_OBJECT], 1) << "room " << r + 1;
    EXPECT_EQ(counts[RUZI_BLOCKED], 1) << "room " << r + 1;
    EXPECT_EQ(counts[RUZI_START], 1) << "room " << r + 1;
    EXPECT_EQ(ruziRoomFacing(r), facing[r]) << "room " << r + 1;
    int n;
    // The search gives -1 steps when no walk reaches the object, so comparing n with the table
    // also proves that each room can be solved.
    ruziFirstStep(ruziRoomTables[r], col, row, n);
    EXPECT_EQ(n, steps[r]) << "room " << r + 1;
    walking += n * RUZI_STEP_FRAMES;
  }
  EXPECT_EQ(walking, 512);
  EXPECT_LT(walking, RUZI_TIME);
}

TEST(RuziWords, EveryRowOffersOnlyWrongWordsThatFitTheList) {
  for (int o = 0; o < RUZI_OBJECTS; o++) {
    const std::string verb = ruziCorrectWord(o);
    EXPECT_EQ(ruziWordSize(o), static_cast<int>(verb.size())) << verb;
    for (int i = 0; i < RUZI_DECOYS; i++) {
      const std::string decoy = ruziDecoy(o, i);
      EXPECT_FALSE(decoy.empty()) << verb << " " << i;
      EXPECT_LE(decoy.size(), 6u) << decoy;
      // The verb sets the column's width, so a longer decoy would run out of it. The fixed limit
      // of six letters above holds as well, whatever the verb.
      EXPECT_LE(decoy.size(), verb.size()) << decoy << " is wider than the column of " << verb;
      EXPECT_NE(decoy, verb);
      // The near words are a list ended by a null pointer. None of them may be offered as a wrong
      // answer for this object.
      for (const char* const* near = ruziNearWords(o); *near != nullptr; near++) EXPECT_NE(decoy, *near) << verb;
    }
  }
  EXPECT_STREQ(ruziCorrectWord(RUZI_CHEST), "OPEN");
  EXPECT_STREQ(ruziCorrectWord(RUZI_RARE_OBJECT), "SUE");
  EXPECT_EQ(ruziWordSize(7), 4);
  // Two rows as the game has always stored them: their order makes the pools.
  const char* take[RUZI_DECOYS] = {"BAKE", "TALK", "MAKE", "FAKE", "RAKE", "TANK", "WRAP", "TOOK",
                                   "LAKE", "TART", "COOK", "KEEP", "TAME", "TAPE", "TALE", "TALC",
                                   "WIND", "DLAY", "BLAY", "TAKI", "TEKA", "AKET", "EKAT", "TAKK"};
  const char* fight[RUZI_DECOYS] = {"RERA",  "RIGHT", "MIGHT", "ROUND", "JELLY", "TIGHT", "NIGHT", "BITE",
                                    "FIVE",  "GREEN", "OOZE",  "STEAL", "LVL1",  "SLIME", "FLEE",  "DRINK",
                                    "FIGHI", "EIGHT", "THIEF", "THEFT", "BLOB",  "FIRE2", "HASTE", "BLOCK"};
  // The order matters because a level draws from the front of the row: the first 8, 16 or all 24
  // words. Moving a word can put it in or out of an easier level's pool.
  for (int i = 0; i < RUZI_DECOYS; i++) {
    EXPECT_STREQ(ruziDecoy(13, i), take[i]);
    EXPECT_STREQ(ruziDecoy(8, i), fight[i]);
  }
}

TEST(RuziNewGame, FourDifferentObjectsThenTheChestOrRarelyTheSummons) {
  int rare = 0;
  const int games = 2000;
  for (unsigned seed = 1; seed <= games; seed++) {
    RuziRun run(seed, 0);
    const int* o = run.g.roomObstacles;
    for (int r = 0; r < 4; r++) {
      EXPECT_GE(o[r], 1);
      EXPECT_LE(o[r], 17);
      for (int s = 0; s < r; s++) EXPECT_NE(o[r], o[s]) << "seed " << seed;
    }
    EXPECT_TRUE(o[4] == RUZI_CHEST || o[4] == RUZI_RARE_OBJECT);
    rare += o[4] == RUZI_RARE_OBJECT;
  }
  // The summons is a matter of chance, so only a band is checked: more than 50 and fewer than 166
  // of the 2000 games. The seeds are fixed, so the count repeats from run to run with the same
  // rand.
  EXPECT_GT(rare, games / 40);
  EXPECT_LT(rare, games / 12);
}

TEST(RuziVerbList, HoldsTheVerbOnceAndEachDecoyOfThePoolAtMostOnce) {
  // The lists hold 6, 16 and 24 words. One place is the verb's, so 5, 15 and 23 decoys are drawn
  // from pools of 8, 16 and 24, and a pool never runs out.
  const int columns[3] = {1, 2, 3}, rows[3] = {6, 8, 8}, pools[3] = {8, 16, 24};
  bool repeatShown = false;
  for (int level = 0; level < 3; level++) {
    for (unsigned seed = 1; seed <= 200; seed++) {
      RuziRun run(seed, level);
      for (int room = 0; room < RUZI_ROOMS; room++) {
        // The first room's list was made by ruziNewGame, so only the later rooms are entered here.
        if (room > 0) ruziNextRoom(run.g);
        const RuziGame& g = run.g;
        ASSERT_EQ(g.wordColumns, columns[level]);
        ASSERT_EQ(g.wordRows, rows[level]);
        EXPECT_STREQ(g.correctWord, ruziCorrectWord(run.object()));
        int verbs = 0;
        std::vector<bool> used(pools[level], false);
        std::vector<std::string> shown;
        for (int k = 0; k < g.wordColumns * g.wordRows; k++) {
          const char* word = ruziChoice(g, k);
          if (std::strcmp(word, g.correctWord) == 0) {
            verbs++;
            continue;
          }
          // Each decoy shown takes a pool index of its own.
          int index = -1;
          // Takes the first unused index with this text. A word stored twice in the row can thus
          // be shown twice, each time using up its own index, while a third showing would find
          // none and fail.
          for (int i = 0; i < pools[level] && index < 0; i++)
            if (!used[i] && std::strcmp(ruziDecoy(run.object(), i), word) == 0) index = i;
          ASSERT_GE(index, 0) << "'" << word << "' is no unused decoy of the level's pool";
          used[index] = true;
          for (const std::string& s : shown) repeatShown |= s == word;
          shown.push_back(word);
        }
        EXPECT_EQ(verbs, 1) << "level " << level << " seed " << seed << " room " << room;
      }
    }
  }
  EXPECT_TRUE(repeatShown) << "a word stored twice in a row shows twice on Hard";
}

TEST(RuziWalking, StepsTakeEightFramesAndWallsOnlyTurnRuzi) {
  RuziRun run(3, 0);
  // Room 1 starts at column 7, row 5, facing up; the room's edge is below him.
  EXPECT_EQ(run.g.ruziCol, 7);
  EXPECT_EQ(run.g.ruziRow, 5);
  const struct {
    int RuziKeys::*key;
    int facing, col, row;
  } cases[] = {{&RuziKeys::down, RUZI_DOWN, 7, 5},   // the room's edge
               {&RuziKeys::right, RUZI_RIGHT, 8, 5},  // floor
               {&RuziKeys::right, RUZI_RIGHT, 8, 5},  // a wall
               {&RuziKeys::left, RUZI_LEFT, 7, 5},    // back onto the start
               {&RuziKeys::up, RUZI_UP, 7, 4}};
  for (const auto& c : cases) {
    run.frame(key(c.key));
    EXPECT_EQ(run.g.facing, c.facing);
    EXPECT_EQ(run.g.ruziCol, c.col);
    EXPECT_EQ(run.g.ruziRow, c.row);
    // A blocked step only turns him and leaves moving at 0, so there is nothing to wait for.
    if (!run.g.moving) continue;
    // A step under way takes no other key; it ends after eight frames.
    for (int f = 2; f < RUZI_STEP_FRAMES; f++) {
      run.frame(key(&RuziKeys::up));
      ASSERT_EQ(run.g.moving, 1) << "frame " << f;
      EXPECT_EQ(run.g.ruziRow, c.row);
    }
    run.frame();
    EXPECT_EQ(run.g.moving, 0);
  }
  int dx, dy, picture;
  run.frame(key(&RuziKeys::left));
  // His cell changes as soon as the step begins, so the slide is the distance still to go: 16
  // pixels less the 2 of the first frame leaves 14.
  ruziSlide(run.g, run.fc, dx, dy, picture);
  EXPECT_EQ(dx, 14) << "one frame in, two pixels from the cell he left";
  EXPECT_EQ(dy, 0);
  EXPECT_EQ(picture, 0);
}

TEST(RuziWalking, TheActionKeyOpensTheListOnlyFacingTheObject) {
  RuziRun run(5, 1);
  // Room 1's object is at column 6, row 0; (6, 1) is below it, (5, 0) beside it.
  run.place(6, 1, RUZI_LEFT);
  run.frame(key(&RuziKeys::action));
  EXPECT_EQ(run.phase, RUZI_WALK);
  run.place(5, 0, RUZI_UP);
  run.frame(key(&RuziKeys::action));
  EXPECT_EQ(run.phase, RUZI_WALK) << "the room's edge";
  run.place(5, 0, RUZI_RIGHT);
  run.frame(key(&RuziKeys::action));
  EXPECT_EQ(run.phase, RUZI_WINDOW_OPEN);
  // One frame fewer than the window takes, because the frame that pressed the key already counted
  // as its first.
  run.frames(RUZI_WINDOW_FRAMES - 1);
  EXPECT_EQ(run.phase, RUZI_CHOOSE);
}

TEST(RuziWalking, EnterPausesOnlyWhileWalkingAndKeysDieWithNineFramesLeft) {
  for (int phase : {RUZI_WINDOW_OPEN, RUZI_CHOOSE, RUZI_WINDOW_CLOSE, RUZI_REFUSAL_OPEN, RUZI_REFUSAL,
                    RUZI_REFUSAL_CLOSE}) {
    RuziRun run(7, 2);
    run.phase = phase;
    run.frame(key(&RuziKeys::enter));
    EXPECT_NE(run.phase, RUZI_PAUSE) << "phase " << phase;
  }
  RuziRun run(7, 2);
  // Leaves a value behind as an earlier fade would. The pause has to start again from 0, so after
  // one frame the alpha is exactly one step and not 200 plus a step.
  run.g.blackAlpha = 200;
  run.frame(key(&RuziKeys::enter));
  EXPECT_EQ(run.phase, RUZI_PAUSE);
  EXPECT_EQ(run.g.blackAlpha, RUZI_FADE_STEP) << "the pause darkens the room from clear";

  RuziRun late(7, 2);
  // Keys are read before the timer goes down, so the value set here is the one the key check sees:
  // 10 still walks, 9 does not.
  late.g.timer = RUZI_KEYS_DEAD + 1;
  late.frame(key(&RuziKeys::up));
  EXPECT_EQ(late.g.moving, 1) << "ten frames left still walk";
  RuziRun dead(7, 2);
  dead.g.timer = RUZI_KEYS_DEAD;
  dead.frame(key(&RuziKeys::down));
  EXPECT_EQ(dead.g.moving, 0);
  EXPECT_EQ(dead.g.facing, RUZI_UP) << "nothing turns either";
  dead.frame(key(&RuziKeys::enter));
  EXPECT_EQ(dead.phase, RUZI_PAUSE) << "Enter still pauses";
}

TEST(RuziVerbList, ARefusalKeepsTheWordsAndTheArrowPlace) {
  RuziRun run(11, 2);
  run.place(5, 0, RUZI_RIGHT);
  run.frame(key(&RuziKeys::action));
  run.frames(RUZI_WINDOW_FRAMES);
  ASSERT_EQ(run.phase, RUZI_CHOOSE);
  // The arrow stops at the list's edges; a held key repeats every fourth frame.
  run.frame(key(&RuziKeys::left));
  run.frame(key(&RuziKeys::up));
  EXPECT_EQ(run.g.cursorRow, 0);
  EXPECT_EQ(run.g.cursorCol, 0);
  for (int state : {1, 2, 4, 7, 8}) run.frame(key(&RuziKeys::down, state));
  EXPECT_EQ(run.g.cursorRow, 3) << "states 1, 2 and 8 move it";
  // Four presses for two moves: the list has three columns on this level, so the last two presses
  // must leave the arrow at column 2.
  for (int i = 0; i < 4; i++) run.frame(key(&RuziKeys::right));
  EXPECT_EQ(run.g.cursorCol, 2);
  // Somewhere wrong: the verb is put where the arrow is not.
  std::strcpy(run.g.choices[3][2], "BOOP");
  // The copy is taken after BOOP is planted, so the later comparison covers the whole list as the
  // player saw it, including the refused word.
  char before[sizeof run.g.choices];
  std::memcpy(before, run.g.choices, sizeof before);
  const int timer = run.g.timer;
  run.frame(key(&RuziKeys::action));
  run.frames(RUZI_WINDOW_FRAMES);
  EXPECT_EQ(run.phase, RUZI_REFUSAL_OPEN);
  char text[40];
  ruziRefusalText(run.g, text);
  EXPECT_STREQ(text, "YOU CAN'T \"BOOP\" HERE!");
  run.frames(RUZI_WINDOW_FRAMES);
  ASSERT_EQ(run.phase, RUZI_REFUSAL);
  run.frame(key(&RuziKeys::action));
  EXPECT_EQ(run.phase, RUZI_REFUSAL) << "the refusal is read first";
  run.frames(RUZI_REFUSAL_WAIT);
  run.frame(key(&RuziKeys::action));
  EXPECT_EQ(run.phase, RUZI_REFUSAL_CLOSE);
  run.frames(RUZI_WINDOW_FRAMES);
  EXPECT_EQ(run.phase, RUZI_WALK);
  EXPECT_LT(run.g.timer, timer) << "the refusal cost time";
  EXPECT_FALSE(run.g.solved);
  // He was not moved and still faces the object, so the same key opens the list again. It must
  // show the old words and not a new draw.
  run.frame(key(&RuziKeys::action));
  run.frames(RUZI_WINDOW_FRAMES);
  ASSERT_EQ(run.phase, RUZI_CHOOSE);
  EXPECT_EQ(std::memcmp(before, run.g.choices, sizeof before), 0);
  EXPECT_EQ(run.g.cursorRow, 3);
  EXPECT_EQ(run.g.cursorCol, 2);
}

TEST(RuziVerbList, HoldingActionFromTheOpeningChoosesTheFirstWordAtOnce) {
  RuziRun run(13, 0);
  run.place(5, 0, RUZI_RIGHT);
  // The held state runs on from 2 while the window opens. The first frame of choosing then already
  // sees a state that counts as a press, so the arrow has no time to leave the first row.
  for (int i = 0; i < RUZI_WINDOW_FRAMES + 1; i++) run.frame(key(&RuziKeys::action, 2 + i));
  EXPECT_EQ(run.phase, RUZI_WINDOW_CLOSE);
  EXPECT_EQ(run.g.cursorRow, 0);
}

TEST(RuziTimer, RunsOnlyInPlayAndShowsItsShareOfTheEnglishTime) {
  for (int phase : {RUZI_FADE_IN, RUZI_READY, RUZI_GO, RUZI_LEAVE_ROOM, RUZI_ENTER_ROOM, RUZI_PAUSE,
                    RUZI_FAIL_WINDOW, RUZI_SUCCESS}) {
    RuziRun run(1, 0);
    run.phase = phase;
    run.frame();
    EXPECT_EQ(run.g.timer, RUZI_TIME) << "phase " << phase;
  }
  // Stepping through the phases by number relies on all those between RUZI_WALK and
  // RUZI_REFUSAL_CLOSE being phases of play.
  for (int phase = RUZI_WALK; phase <= RUZI_REFUSAL_CLOSE; phase++) {
    RuziRun run(1, 0);
    run.phase = phase;
    run.frame();
    EXPECT_EQ(run.g.timer, RUZI_TIME - 1) << "phase " << phase;
  }
  const struct {
    int timer;
    const char* text;
    // The Japanese clock is measured against the English time too, so it starts at 500. Shares are
    // rounded down, which makes 150 and 149 read the same. With little time left the number is
    // hidden at some values and shown at others.
    bool shown;
  } cases[] = {{RUZI_TIME, "100", true}, {RUZI_TIME_JAPANESE, "500", true}, {1039, "098", true},
               {150, "014", true},       {149, "014", true},              {135, "012", false},
               {52, "004", true},        {0, "000", false}};
  for (const auto& c : cases) {
    char text[8];
    ruziTimeText(c.timer, text);
    EXPECT_STREQ(text, c.text) << c.timer;
    EXPECT_EQ(ruziTimeShown(c.timer), c.shown) << c.timer;
  }
  RuziRun japanese(1, 0, true);
  EXPECT_EQ(japanese.g.timer, RUZI_TIME_JAPANESE);
}

TEST(RuziTimer, RunningOutHandsTheFailureOnceAndThenTheWindowOpens) {
  RuziRun run(2, 1);
  // Two frames are left: the first only counts down to 1, and the second reaches 0 and hands over
  // the failure.
  run.g.timer = 2;
  run.frame();
  EXPECT_EQ(run.center.menuState, 2);
  run.g.blackAlpha = 100;
  run.frame();
  EXPECT_TRUE(run.last.stopMusic);
  EXPECT_EQ(run.center.menuState, MENU_RESULT_FAILURE);
  EXPECT_EQ(run.center.bonus, 1);
  EXPECT_FALSE(run.center.cleared);
  EXPECT_EQ(run.g.blackAlpha, RUZI_FADE_STEP) << "the failure darkens the room from clear";
  run.frames(20);
  EXPECT_EQ(run.g.timer, 0);
  EXPECT_EQ(run.phase, RUZI_WALK) << "until the center has counted the point";
  // The test plays the center's part here. The failure window waits for the bonus to go back to 0,
  // so without this line the phase would stay at RUZI_WALK.
  run.center.bonus = 0;
  run.frame();
  EXPECT_EQ(run.phase, RUZI_FAIL_WINDOW);
}

TEST(RuziMends, EveryRoomExitFadesFromClearEvenAfterThePauseDarkenedIt) {
  RuziRun run(17, 0);
  // As a pause's window leaves the black surface.
  run.g.blackAlpha = 255;
  run.place(5, 0, RUZI_RIGHT);
  // The arrow starts at the first place, so planting the verb there makes a plain action press the
  // right answer.
  std::strcpy(run.g.choices[0][0], run.g.correctWord);
  run.frame(key(&RuziKeys::action));
  run.frame(key(&RuziKeys::action, 3));
  run.frames(RUZI_WINDOW_FRAMES);
  run.frame(key(&RuziKeys::action));
  // Stops exactly on the frame that finishes closing, because the solved sound is an event of that
  // one frame and would be gone from last a frame later.
  run.frames(RUZI_WINDOW_FRAMES - 1);
  ASSERT_EQ(run.phase, RUZI_LEAVE_ROOM);
  EXPECT_TRUE(run.g.solved);
  EXPECT_TRUE(run.last.solvedSound);
  EXPECT_EQ(run.g.blackAlpha, 0);
  run.frames(RUZI_LEAVE_HOLD);
  EXPECT_EQ(run.g.blackAlpha, 0) << "the cleared object is shown first";
  int fading = 0;
  while (run.phase == RUZI_LEAVE_ROOM && fading < 50) {
    run.frame();
    fading++;
  }
  EXPECT_EQ(fading, 11);
  EXPECT_EQ(run.phase, RUZI_ENTER_ROOM);
  EXPECT_EQ(run.g.roomIndex, 1);
  EXPECT_FALSE(run.g.solved);
  run.frames(11);
  EXPECT_EQ(run.phase, RUZI_WALK);
  // Fourteen frames of the windows; none of the room change.
  EXPECT_EQ(run.g.timer, RUZI_TIME - 14);
}

TEST(RuziMends, NoWinAfterTheTimeOutHandedTheFailure) {
  RuziRun run(19, 0);
  // Going through ruziNextRoom from room index 3, and not setting 4 directly, gives the last room
  // its own verb and list.
  run.g.roomIndex = 3;
  ruziNextRoom(run.g);
  ASSERT_EQ(run.g.roomIndex, 4);
  // The right verb closing in the last room as the time runs out.
  std::strcpy(run.g.choices[0][0], run.g.correctWord);
  run.phase = RUZI_WINDOW_CLOSE;
  // Three frames are fewer than the window needs to close, so the time runs out first. From then
  // on the phase must stand still, or the finished window would turn the failure into a win.
  run.g.timer = 3;
  run.frames(RUZI_WINDOW_FRAMES + 30);
  EXPECT_EQ(run.center.menuState, MENU_RESULT_FAILURE);
  EXPECT_EQ(run.phase, RUZI_WINDOW_CLOSE);
  EXPECT_FALSE(run.g.solved);
  run.center.bonus = 0;
  run.frame();
  EXPECT_EQ(run.phase, RUZI_FAIL_WINDOW);
  EXPECT_EQ(run.center.menuState, MENU_RESULT_FAILURE);
}

TEST(RuziBots, TheSensiblePlayerWinsEveryLevelAndTheFirstWordLosesMostGames) {
  for (int level = 0; level < 3; level++) {
    int firstWordWins = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
      RuziRun sensible(seed, level);
      EXPECT_TRUE(play(sensible, true)) << "level " << level << " seed " << seed;
      EXPECT_GT(sensible.g.timer, RUZI_TIME / 4);
      // Building the second run seeds again, so both players start the same game. The careless one
      // keeps choosing the first place, and a refusal keeps the list as it was, so he wins only if
      // the verb is first in every room.
      RuziRun careless(seed, level);
      firstWordWins += play(careless, false);
    }
    EXPECT_LE(firstWordWins, 2) << "level " << level;
  }
}

}  // namespace
