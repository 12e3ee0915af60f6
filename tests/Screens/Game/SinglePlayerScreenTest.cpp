// The one-board mode screen run through a real screen manager: its keys with their
// repeat and precedence, the pause, the phases to the game-over menu in Endless and
// Time Battle, the demonstration's way back to the title, the story's help window and
// failure, the title ticker, and a whole Endless game played by the computer opponent
// through the key table.
#include "Screens/Game/SinglePlayerScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/AI.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/BoardInvariants.h"
#include "Engine/Cursor.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchKeys.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "support/ManagerFixture.h"
#include "support/SoundSpy.h"
#include "support/StandInStageLink.h"

using qln_test::inertBoard;

namespace {

// Picks the two flags startMatch passes to the mode screen: ENDLESS and TIME_BATTLE each set their
// own, and PRACTICE leaves both false.
enum Mode { ENDLESS, TIME_BATTLE, PRACTICE };

class SinglePlayer : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    // The manager has to exist before anything else here, since the next line already goes through
    // mgr. The new player record matters as well: several tests expect best scores and play time
    // to have started from zero.
    startManager(1);
    mgr->drawing = false;
    initSprBlocks();
    initGameScreenSprites();
    newPlayer(0, nullptr);
  }

  // A match as the character selection builds it: the arena, then the mode screen.
  void startMatch(Mode mode, int skill = SKILL_BEGINNER, int level = LEVEL_NORMAL) {
    // The arena goes on the stack first, so the mode screen lies above it. Tests rely on that
    // order when they compare getTopScreen() with screen or count the stack.
    arena = new GameScreen();
    mgr->addScreen(arena);
    screen = new SinglePlayerScreen(arena, skill, level, CHARACTER_VAZ, mode == ENDLESS, mode == TIME_BATTLE);
    mgr->addScreen(screen);
  }

  // Runs frames until the round is played (after the wait, Ready and Go).
  void playUntilPlay() {
    // Phase 2 is the round in play. The 200-frame limit keeps a start that never gets there from
    // hanging the test. A failed ASSERT_EQ returns from this helper only, not from the test that
    // called it.
    for (int f = 0; f < 200 && screen->phase != 2; f++) runFrames(1);
    ASSERT_EQ(screen->phase, 2);
  }

  // A settled board of inert blocks in play, which never matches.
  void inertPlay() {
    playUntilPlay();
    // The board is replaced only after play has begun, so nothing in the start phases works on it.
    // Skill and level repeat the defaults of startMatch, so use this helper with a match started
    // on those defaults.
    inertBoard(&arena->board[0], SKILL_BEGINNER, LEVEL_NORMAL);
    arena->board[0].settled = true;
  }

  // A press and release within the next frame (state 2), as the computer opponent's key
  // reaches the table.
  void flickKey(SDLKey sym) {
    // Both events are queued without running a frame, so the caller has to run the next one for
    // the key to be seen.
    pushKey(sym);
    pushKeyUp(sym);
  }

  // Both pointers are null until startMatch, which sets them anew for each match a test builds.
  GameScreen* arena = nullptr;
  SinglePlayerScreen* screen = nullptr;
};

// Turns act at states 1 and 2 and then at multiples of 10; moves act at 1 and 2 and then at
// multiples of 4 from 8 on. So 4 does nothing although it divides by 4, 10 only turns, 12 only
// moves, and 20 and 40 do both. States 0 and -1 must never act.
TEST(MatchKeys, TurnsRepeatEveryTenStatesAndMovesEveryFourFromEight) {
  struct Case {
    int state;
    bool turn, move;
  } cases[] = {
      {-1, false, false}, {0, false, false}, {1, true, true},   {2, true, true},   {3, false, false},
      {4, false, false},  {7, false, false}, {8, false, true},  {9, false, false}, {10, true, false},
      {12, false, true},  {16, false, true}, {18, false, false}, {20, true, true}, {30, true, false},
      {40, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flipKeyActs(c.state), c.turn) << "state " << c.state;
    EXPECT_EQ(moveKeyActs(c.state), c.move) << "state " << c.state;
  }
}

TEST_F(SinglePlayer, HeldKeysActAtOnceAndRepeatAtTheirStates) {
  qln_test::SoundSpy sounds;
  startMatch(PRACTICE);
  inertPlay();
  // State 2 is missing from both lists although the rule accepts it: it belongs to a key pressed
  // and released within one frame, and these keys stay down.
  struct Case {
    SDLKey key;
    const char* sound;
    std::vector<int> states;
  } cases[] = {
      {SDLK_s, "rotate", {1, 10, 20, 30}},
      {SDLK_DOWN, "move", {1, 8, 12, 16, 20, 24, 28, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    // Sounds made before the press are taken out here, so they can't be counted as an action of
    // this key.
    sounds.played();
    pushKey(c.key);
    std::vector<int> acted;
    // 32 frames are enough to reach the last expected state, 32 for the move key and 30 for the
    // turn key.
    for (int f = 0; f < 32; f++) {
      runFrames(1);
      // The sound stands for the action. When it was played in this frame, the key's state at that
      // moment is recorded, which gives the list of states that acted.
      for (const std::string& s : sounds.played())
        if (s == c.sound) acted.push_back(keyState(c.key));
    }
    EXPECT_EQ(acted, c.states);
    // The release gets two frames to pass through the key table, so the next case starts with no
    // key held.
    pushKeyUp(c.key);
    runFrames(2);
  }
}

TEST_F(SinglePlayer, OfTwoOppositeKeysOnlyTheFirstActs) {
  startMatch(PRACTICE);
  inertPlay();
  // Each case lists the keys pressed together and the one action that may result. Where opposite
  // keys meet, right turn goes before left, up before down and left before right, for arrows and
  // letters alike. The single-key cases show that the losing key works when alone.
  struct Case {
    std::vector<SDLKey> keys;
    int action;  // the KeyType that acts
  } cases[] = {
      {{SDLK_s, SDLK_a}, KEYTYPE_TURN_RIGHT},
      {{SDLK_a}, KEYTYPE_TURN_LEFT},
      {{SDLK_UP, SDLK_DOWN}, KEYTYPE_UP},
      {{SDLK_LEFT, SDLK_RIGHT}, KEYTYPE_LEFT},
      {{SDLK_u, SDLK_j}, KEYTYPE_UP},
      {{SDLK_j}, KEYTYPE_DOWN},
      {{SDLK_h, SDLK_k}, KEYTYPE_LEFT},
      {{SDLK_k}, KEYTYPE_RIGHT},
      {{SDLK_u, SDLK_DOWN}, KEYTYPE_UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    PuzzleBoard* b = &arena->board[0];
    inertBoard(b, SKILL_BEGINNER, LEVEL_NORMAL);
    b->cursorCol = 2;
    b->cursorRow = 5;
    // The expected result comes from a copy of the board that gets the action directly through
    // applyKeyType. The real board gets it through the keys, and both cursors must then agree. The
    // copy must be made before any frame runs.
    PuzzleBoard expected = *b;
    applyKeyType(&expected, c.action);
    for (SDLKey k : c.keys) pushKey(k);
    runFrames(1);
    EXPECT_EQ(b->cursorRow, expected.cursorRow);
    EXPECT_EQ(b->cursorCol, expected.cursorCol);
    // A turn leaves the diamond's blocks turning its way.
    const int32_t s = b->state[5][2];
    const bool turning = c.action == KEYTYPE_TURN_LEFT || c.action == KEYTYPE_TURN_RIGHT;
    // Comparing the two truth values checks both directions: a left turn must put the state in
    // -10001 to -10044, and any other action must keep it out. The next line does the same for
    // right turns with -20001 to -20044, so after a cursor move the block may be in neither range.
    EXPECT_EQ(s <= -10001 && s >= -10044, turning && c.action == KEYTYPE_TURN_LEFT) << s;
    EXPECT_EQ(s <= -20001 && s >= -20044, turning && c.action == KEYTYPE_TURN_RIGHT) << s;
    for (SDLKey k : c.keys) pushKeyUp(k);
    runFrames(2);
  }
  // A letter counts only while its arrow is not in the table.
  pushKey(SDLK_DOWN);
  runFrames(1);
  // The arrow has made its first move by now and does not repeat before state 8, so a change of
  // row in the next frame could only come from the letter.
  const int row = arena->board[0].cursorRow;
  pushKey(SDLK_j);
  runFrames(1);
  EXPECT_EQ(arena->board[0].cursorRow, row);
}

TEST_F(SinglePlayer, EnterPausesOnlyOnceTheRoundIsPlayed) {
  startMatch(ENDLESS);
  // The wait, Ready and Go.
  for (int f = 0; f < 200 && screen->phase != 2; f++) {
    // Enter is pressed anew every second frame, so each phase before play sees fresh presses and
    // not one long hold. The release at the end of each pass also makes the press after the loop a
    // new one.
    pushKey(SDLK_RETURN);
    runFrames(1);
    ASSERT_EQ(mgr->getTopScreen(), screen) << "paused in phase " << screen->phase;
    pushKeyUp(SDLK_RETURN);
    runFrames(1);
  }
  ASSERT_EQ(screen->phase, 2);
  pushKey(SDLK_RETURN);
  runFrames(1);
  ASSERT_NE(top<PauseScreen>(), nullptr);
  EXPECT_EQ(arena->paused, 1);
  EXPECT_EQ(top<PauseScreen>()->storyMenu, 0);
}

TEST_F(SinglePlayer, PausingKeepsTheScoreAsTheModesBestBeforeTheMenuOpens) {
  // Best scores lie in one flat array with three levels to each skill. Tests with the default
  // skill and level read entry 0.
  const int i = SKILL_ADVANCED * 3 + LEVEL_HARD;
  struct Case {
    Mode mode;
    uint32_t best;  // the mode's best value before
    uint32_t endless, timeBattle, practice;
  } cases[] = {
      {ENDLESS, 100, 5000, 100, 100},
      {TIME_BATTLE, 100, 100, 5000, 100},
      {PRACTICE, 100, 100, 100, 5000},
      {ENDLESS, 9000, 9000, 9000, 9000},  // a lower score leaves the best value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", best " << c.best);
    newPlayer(0, nullptr);
    startMatch(c.mode, SKILL_ADVANCED, LEVEL_HARD);
    playUntilPlay();
    arena->board[0].score = 5000;
    // All three modes start from the same best value, so a score written to the wrong mode shows
    // up. With a best of 100 and a score of 5000 only the played mode may rise to 5000; with 9000
    // nothing may change.
    playerInfo->HiScoreEndless[i] = playerInfo->HiScoreTimeAttack[i] = playerInfo->HiScorePractice[i] = c.best;
    pushKey(SDLK_RETURN);
    runFrames(1);
    ASSERT_NE(top<PauseScreen>(), nullptr);
    EXPECT_EQ(playerInfo->HiScoreEndless[i], c.endless);
    EXPECT_EQ(playerInfo->HiScoreTimeAttack[i], c.timeBattle);
    EXPECT_EQ(playerInfo->HiScorePractice[i], c.practice);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    // Enter is released with the stack already empty, so the next match does not start with the
    // key held.
    pushKeyUp(SDLK_RETURN);
    runFrames(1);
  }
}

TEST_F(SinglePlayer, AnEndlessLossShowsTheGameOverBannerThenTheMenuWithThePlayTimeCounted) {
  startMatch(ENDLESS);
  playUntilPlay();
  runFrames(100);
  // Adding to the score makes sure it is above the new record's best of zero, so the loss has
  // something to store.
  arena->board[0].score += 1234;
  arena->board[0].lost = true;
  const uint32_t hours = playerInfo->GameHours;
  runFrames(1);
  EXPECT_EQ(screen->phase, 4);
  EXPECT_EQ(arena->board[0].result, RESULT_GAME_OVER);
  // The arena's frame count is the play time. It is taken right after the loss is noticed, because
  // it must neither grow during the banner nor differ from what is added to GameHours, which
  // counts frames here.
  const uint32_t played = arena->frame;
  int frames = 1;
  while (top<GameOverScreen>() == nullptr && frames < 400) {
    runFrames(1);
    frames++;
    ASSERT_EQ(arena->frame, played) << "the clock stands during the banner";
  }
  ASSERT_NE(top<GameOverScreen>(), nullptr);
  // The menu is told which mode ended: 1 for Endless, and 2 in the Time Battle test.
  EXPECT_EQ(top<GameOverScreen>()->mode, 1);
  // The banner's 120 counts and its strip's end.
  EXPECT_GT(frames, 120);
  EXPECT_EQ(playerInfo->GameHours, hours + played);
  EXPECT_EQ(playerInfo->HiScoreEndless[0], uint32_t(arena->board[0].score));
  EXPECT_EQ(arena->cursorHidden, 1);
}

TEST_F(SinglePlayer, TimeBattleEndsAfterItsLimitAndTheBannerInTheTimeBattleMenu) {
  startMatch(TIME_BATTLE);
  EXPECT_EQ(arena->timeLimit, 3600);
  playUntilPlay();
  // Inert blocks never match, so the score set below stays at 777 until the time is up.
  inertBoard(&arena->board[0], SKILL_BEGINNER, LEVEL_NORMAL);
  arena->board[0].score = 777;
  int frames = 0;
  while (screen->phase == 2 && frames < 4000) {
    runFrames(1);
    frames++;
  }
  EXPECT_EQ(arena->frame, 3600u);
  EXPECT_EQ(screen->phase, 4);
  // The frame count runs on from the loop above, so the limit of 4200 leaves the banner what
  // remains after the round.
  while (top<GameOverScreen>() == nullptr && frames < 4200) {
    runFrames(1);
    frames++;
  }
  ASSERT_NE(top<GameOverScreen>(), nullptr);
  EXPECT_EQ(top<GameOverScreen>()->mode, 2);
  const PuzzleBoard& b = arena->board[0];
  EXPECT_EQ(b.result, RESULT_WIN);
  EXPECT_EQ(b.pressStep, 1000);
  EXPECT_TRUE(b.tremble);
  EXPECT_EQ(arena->paused, 1);
  EXPECT_FALSE(b.cursorEnabled);
  EXPECT_EQ(playerInfo->HiScoreTimeAttack[0], 777u);
  EXPECT_EQ(playerInfo->GameHours, 3600u);
}

TEST_F(SinglePlayer, TheModesSetUpTheArenaAndTheirSongs) {
  // Only Endless has the automatic press, a speed level and the level-up notice, and only Time
  // Battle has a limit. Practice has neither and is also the one mode with another song.
  struct Case {
    Mode mode;
    int timeLimit, autoPress, speedLevel, notice;
    const char* song;
  } cases[] = {
      {ENDLESS, 0, 1, 1, 45, "Quillon.eos26"},
      {TIME_BATTLE, 3600, 0, 0, 0, "Quillon.eos26"},
      {PRACTICE, 0, 0, 0, 0, "Quillon.eos11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    startMatch(c.mode);
    EXPECT_EQ(arena->timeLimit, c.timeLimit);
    EXPECT_EQ(arena->autoPress, c.autoPress);
    EXPECT_EQ(arena->board[0].speedLevel, c.speedLevel);
    EXPECT_EQ(arena->levelUpNotice, c.notice);
    EXPECT_EQ(screen->practice, c.mode == PRACTICE);
    EXPECT_EQ(mgr->mouseAllowed, 1);
    // A style of -1 means no story, so the song follows from the mode flags alone.
    EXPECT_STREQ(SinglePlayerScreen::SongFor(screen->endless, screen->timeBattle, screen->practice, -1), c.song);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    // The mouse permission belongs to the match and must be withdrawn when its screens are gone.
    EXPECT_EQ(mgr->mouseAllowed, 0);
  }
  // A story match built for Time Battle plays the song of the story's look.
  const char* stories[] = {"Quillon.eos7", "Quillon.eos22", "Quillon.eos23", "Quillon.eos24", "Quillon.eos28"};
  for (int style = 0; style < 5; style++)
    EXPECT_STREQ(SinglePlayerScreen::SongFor(false, true, false, style), stories[style]);
  // A style outside 0 to 4 has no song and gives a null pointer.
  EXPECT_EQ(SinglePlayerScreen::SongFor(false, true, false, 7), nullptr);
}

TEST_F(SinglePlayer, LeftShiftSwitchesToTheCustomSpriteWhenThePlayerHasOne) {
  startMatch(PRACTICE);
  inertPlay();
  tapKey(SDLK_LSHIFT);
  EXPECT_EQ(arena->customSprite[0], 0) << "no custom sprite loaded";
  CS_HasSprite = 1;
  // The same key switches back and forth: the first tap turns the custom sprite on, the second
  // turns it off.
  for (int expected : {1, 0}) {
    tapKey(SDLK_LSHIFT);
    EXPECT_EQ(arena->customSprite[0], expected);
  }
}

TEST_F(SinglePlayer, TheDemonstrationLeavesForTheTitleOnAKeyOrAtTheEndOfItsReplay) {
  // Both ways out must follow the same course: first the fade over the match, then the title
  // beneath the fade, then the title alone. The second way is forced by setting the replay's next
  // move frame to the largest 32-bit value.
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "a key" : "the replay's end");
    startMatch(ENDLESS);
    screen->demo = 1;
    runFrames(5);
    if (byKey)
      pushKey(SDLK_x);
    else
      arena->moveFrame[0] = 0xFFFFFFFFu;
    runFrames(1);
    ASSERT_NE(top<SliceFade2>(), nullptr);
    // Covered in the fade's 27th frame: the title under the fade, the match gone.
    runFrames(26);
    // The arena, the mode screen and the fade are all still there one frame before the swap. In
    // the next frame the title has taken the place of the first two, which leaves two screens.
    ASSERT_EQ(mgr->stack->size(), 3);
    runFrames(1);
    ASSERT_EQ(mgr->stack->size(), 2);
    EXPECT_NE(dynamic_cast<TitleScreen*>(mgr->getScreen(0)), nullptr);
    EXPECT_NE(top<SliceFade2>(), nullptr);
    runFrames(10);
    ASSERT_EQ(mgr->stack->size(), 1);
    EXPECT_NE(top<TitleScreen>(), nullptr);
    mgr->removeTopScreen();
    pushKeyUp(SDLK_x);
    runFrames(1);
  }
}

TEST_F(SinglePlayer, ALostDemonstrationChangesNothingInThePlayerRecord) {
  startMatch(ENDLESS);
  screen->demo = 1;
  // Turning endless off and score saving off completes the demonstration set-up that the demo flag
  // began.
  screen->endless = 0;
  arena->SetScoreCountSave(false);
  playUntilPlay();
  arena->board[0].lost = true;
  // The copy is taken before any frame handles the loss, so whatever the loss writes to the record
  // falls within the comparison. The 300 frames last well beyond the banner's 120 counts.
  PlayerInfo before = *playerInfo;
  runFrames(300);
  EXPECT_EQ(mgr->getTopScreen(), screen) << "no game-over menu over a demonstration";
  // Only the program's running time counts on.
  before.TotalHours = playerInfo->TotalHours;
  // The whole record is compared byte by byte, so a change in any field fails the test, not just
  // one in the scores or play time.
  EXPECT_EQ(std::memcmp(&before, playerInfo, sizeof before), 0);
}

// A story stage as the story's launcher builds it.
class StoryMatch : public SinglePlayer {
 protected:
  // A stage of its own, played as the story's launcher builds it; a loss takes the match
  // away as the story does.
  void startStory(int limit) {
    link.title = "The long and winding stage";
    link.number = 304;
    // The screen is built for Time Battle and its flags are changed afterwards to practice, so it
    // keeps what the constructor set up for the first mode. The limit of 3600 is overwritten too;
    // a limit of 0 lets the stage run without end.
    startMatch(TIME_BATTLE);
    link.manager = mgr;
    link.screens = {arena, screen};
    arena->timeLimit = limit;
    screen->practice = 1;
    screen->timeBattle = 0;
    arena->story = 1;
    arena->stageLink = &link;
    arena->hideBoardsCountdown = 14;
    arena->storyStage = 3;
  }

  qln_test::StandInStageLink link;
};

TEST_F(StoryMatch, LeftShiftOpensTheHelpWindowUntilTheStageIsCleared) {
  startStory(0);
  playUntilPlay();
  // The count is static and may already hold windows from other tests, so only its increase is
  // checked.
  const int windows = StoryHelpScreen::built;
  pushKey(SDLK_LSHIFT);
  runFrames(1);
  ASSERT_NE(top<StoryHelpScreen>(), nullptr);
  EXPECT_EQ(StoryHelpScreen::built, windows + 1);
  EXPECT_EQ(screen->helpShown, 1);
  EXPECT_EQ(arena->paused, 1);
  pushKeyUp(SDLK_LSHIFT);
  // The window opens over 8 frames, takes a closing key and shrinks over 8 more.
  runFrames(8);
  flickKey(SDLK_s);
  // Nine frames cover the one that reads the closing key and the eight of shrinking.
  runFrames(9);
  ASSERT_EQ(mgr->getTopScreen(), screen);
  EXPECT_EQ(screen->helpShown, 0) << "cleared once the match plays on";
  // With the stage cleared, Left Shift must open no window, and it must not fall back to switching
  // the sprite either.
  link.cleared = true;
  tapKey(SDLK_LSHIFT);
  EXPECT_EQ(mgr->getTopScreen(), screen);
  EXPECT_EQ(arena->customSprite[0], 0);
}

TEST_F(StoryMatch, EnterOpensTheStoryPauseMenuWithoutTouchingTheBestScores) {
  startStory(0);
  playUntilPlay();
  // A story match has the practice flag set, so an ordinary pause would store these 900 points as
  // the Practice best. The zeros below show that the story's pause does not.
  arena->board[0].score = 900;
  pushKey(SDLK_RETURN);
  runFrames(1);
  ASSERT_NE(top<PauseScreen>(), nullptr);
  EXPECT_EQ(top<PauseScreen>()->storyMenu, 1);
  EXPECT_EQ(playerInfo->HiScorePractice[0], 0u);
  EXPECT_EQ(playerInfo->HiScoreTimeAttack[0], 0u);
}

TEST_F(StoryMatch, AFailedStageShowsItsBannerAndHandsTheLossToTheStory) {
  startStory(0);
  playUntilPlay();
  // The failure is started by setting its phase directly, with no need to lose a board. It ends in
  // phase 7 with the fade on top.
  screen->phase = 500;
  int frames = 0;
  while (top<BlockFade>() == nullptr && frames < 200) {
    runFrames(1);
    frames++;
    ASSERT_EQ(arena->paused, 1);
  }
  ASSERT_NE(top<BlockFade>(), nullptr);
  EXPECT_EQ(screen->phase, 7);
  // 20 frames of waiting, the banner's strip with its hold at counter 14.
  EXPECT_GT(frames, 20 + 16);
  for (int f = 0; f < 60 && link.singleLosses == 0; f++) runFrames(1);
  EXPECT_EQ(link.singleLosses, 1);
  ASSERT_EQ(mgr->stack->size(), 1) << "the story removed the match";
  EXPECT_NE(top<BlockFade>(), nullptr);
  EXPECT_EQ(link.gone.count(arena), 1u);
}

TEST_F(StoryMatch, AStageWhoseTimeRunsOutIsLostAfterTheTimeOverBanner) {
  startStory(300);
  playUntilPlay();
  // An inert board keeps matches from interfering, so that the limit of 300 is what ends the
  // round.
  inertBoard(&arena->board[0], SKILL_BEGINNER, LEVEL_NORMAL);
  int frames = 0;
  while (screen->phase == 2 && frames < 400) {
    runFrames(1);
    frames++;
  }
  EXPECT_EQ(screen->phase, 4);
  EXPECT_EQ(arena->paused, 1);
  while (top<BlockFade>() == nullptr && frames < 600) {
    runFrames(1);
    frames++;
  }
  ASSERT_NE(top<BlockFade>(), nullptr);
  EXPECT_EQ(arena->character[0]->curAnim, 6);
  for (int f = 0; f < 60 && link.singleLosses == 0; f++) runFrames(1);
  EXPECT_EQ(link.singleLosses, 1);
  EXPECT_EQ(mgr->stack->size(), 1) << "the story removed the match";
  EXPECT_EQ(link.gone.count(arena), 1u);
  EXPECT_EQ(playerInfo->GameHours, 0u) << "story time is not arcade time";
}

// The box's right edge is x 317: 205 + 112 and 277 + 40 both give it. A fitting title drops one
// pixel every two frames, from y 19 at counter 0 to 29 at counter 20. It stays until 150, reaches
// 33 at 158 and starts again at 0.
TEST(TitleTicker, ATitleThatFitsSlidesAndAWiderOneScrolls) {
  // 112 pixels: right-aligned in the box, in from above, staying, down and out.
  struct Place {
    int counter, x, y;
  } slides[] = {{0, 205, 19}, {19, 205, 28}, {20, 205, 29}, {149, 205, 29}, {150, 205, 29}, {158, 205, 33}};
  for (const Place& p : slides) {
    int x, y;
    SinglePlayerScreen::TickerPosition(p.counter, 112, &x, &y);
    EXPECT_EQ(x, p.x) << p.counter;
    EXPECT_EQ(y, p.y) << p.counter;
  }
  EXPECT_EQ(SinglePlayerScreen::NextTickerCounter(158, 112), 0);
  int x, y;
  SinglePlayerScreen::TickerPosition(0, 40, &x, &y);
  EXPECT_EQ(x, 277) << "a short title stands at the box's right end";

  // 113 pixels scroll in from x 327, a pixel a frame, and start over after 236 frames.
  const int scroll = SinglePlayerScreen::TICKER_SCROLL;
  SinglePlayerScreen::TickerPosition(scroll, 113, &x, &y);
  EXPECT_EQ(x, 327);
  EXPECT_EQ(y, 29);
  SinglePlayerScreen::TickerPosition(scroll + 235, 113, &x, &y);
  EXPECT_EQ(x, 92);
  EXPECT_EQ(SinglePlayerScreen::NextTickerCounter(scroll + 234, 113), scroll + 235);
  EXPECT_EQ(SinglePlayerScreen::NextTickerCounter(scroll + 235, 113), scroll);
}

TEST_F(StoryMatch, TheStageTitleBecomesTheTickersPictureInUpperCase) {
  startStory(0);
  runFrames(1);
  ASSERT_NE(screen->imgFont.get(), nullptr);
  EXPECT_EQ(screen->imgFont->h, 7);
  EXPECT_GT(screen->imgFont->w, SinglePlayerScreen::TICKER_WIDTH);
  EXPECT_GE(screen->tickerCounter, SinglePlayerScreen::TICKER_SCROLL) << "a long title scrolls";
  SDL_Surface* title = screen->imgFont.get();
  // The background colour is mapped through the picture's own format, because GetPixel's raw
  // values are compared with it. Every pixel that differs counts as ink.
  const Uint32 key = SDL_MapRGB(title->format, 255, 0, 255);
  int inked = 0;
  for (int y = 0; y < title->h; y++)
    for (int x = 0; x < title->w; x++) inked += GetPixel(title, x, y) != key;
  EXPECT_GT(inked, 100) << "the letters are drawn on the picture";
}

TEST_F(SinglePlayer, SearchBlockPattern1FindsTheFirstBlockOneTurnFromFourOfAKind) {
  startMatch(PRACTICE);
  PuzzleBoard* b = &arena->board[0];
  struct Case {
    int row, col;
    int cells[4][2];  // the block and the three of its kind around it
  } cases[] = {
      {5, 2, {{5, 2}, {5, 3}, {5, 4}, {6, 2}}},
      {5, 3, {{5, 3}, {4, 4}, {5, 5}, {6, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.col);
    // No three neighbours of one kind anywhere.
    for (int r = 0; r < BOARD_ROWS; r++)
      for (int col = 0; col < BOARD_COLS; col++) b->kind[r][col] = (r * 3 + col) % 5;
    // Side neighbours in the filling differ by 1 and vertical ones by 3, modulo 5, so no two
    // touching blocks are alike. Finding nothing here proves that the hit below comes from the
    // four planted blocks. Refilling the board for each case also clears the blocks of the case
    // before.
    EXPECT_FALSE(screen->SearchBlockPattern1());
    for (const auto& cell : c.cells) b->kind[cell[0]][cell[1]] = KIND_INERT;
    EXPECT_TRUE(screen->SearchBlockPattern1());
    EXPECT_EQ(b->cursorCol, c.col);
    // The search reports its find through the cursor: the column of the first planted block and
    // one row below it, so a block in row 5 gives cursor row 6.
    EXPECT_EQ(b->cursorRow, c.row + 1);
  }
}

// The computer opponent plays a whole Endless game through the key table, as a person
// at the keyboard would, until the press wins.
TEST_F(SinglePlayer, TheComputerPlaysAWholeEndlessGameThroughThePolledKeys) {
  // A fixed seed makes the game repeatable, so a broken invariant turns up again at the same
  // frame.
  srand(5);
  startMatch(ENDLESS);
  AI ai(&arena->board[0], 0);
  ai.reset();
  ai.SetDifficulty(4);
  // The order must match the action numbers ProcessState returns: 0 to 3 for the arrows, 4 and 5
  // for the turns. Any number outside 0 to 7 presses nothing.
  const SDLKey keys[8] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_s, SDLK_q, SDLK_w};
  int frames = 0, turns = 0;
  const int maxFrames = 60000;
  while (top<GameOverScreen>() == nullptr && frames < maxFrames) {
    // The opponent is asked only while the round is in play. Its key is queued before the frame
    // runs, so that same frame acts on it.
    if (screen->phase == 2) {
      const int key = ai.ProcessState();
      if (key >= 0 && key < 8) flickKey(keys[key]);
      turns += key == 4 || key == 5;
    }
    runFrames(1);
    frames++;
    const PuzzleBoard& b = arena->board[0];
    // A board pushed out has its cursor off the field.
    if (b.result == RESULT_PLAYING && b.rowEnd > 2) {
      const std::string broken = qln_test::brokenInvariant(b);
      ASSERT_TRUE(broken.empty()) << "frame " << frames << ": " << broken;
    }
  }
  ASSERT_NE(top<GameOverScreen>(), nullptr) << "the game did not end in " << maxFrames << " frames";
  EXPECT_TRUE(arena->board[0].lost);
  // More than 100 turns show that the opponent really played and the board did not just fill up
  // untouched.
  EXPECT_GT(turns, 100);
  EXPECT_GT(arena->board[0].score, 0);
  EXPECT_EQ(playerInfo->HiScoreEndless[0], uint32_t(arena->board[0].score));
  EXPECT_EQ(playerInfo->GameHours, arena->frame);
}

}  // namespace
