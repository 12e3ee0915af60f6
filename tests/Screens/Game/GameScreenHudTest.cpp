// The arena's head-up display: the shown score, the clock, the effect feed, the versus
// numbers, the banners' timings, and a match that leaves the same state drawn or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/AI.h"
#include "Engine/BlockAnimation.h"
#include "Engine/CustomSprites.h"
#include "Engine/HudLogic.h"
#include "Screens/Game/ArenaFixture.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Game/GameScreen.h"
#include "support/BuiltArchiveFixture.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"
#include "support/SoundSpy.h"

using qln_test::inertArena;
using qln_test::inertBoard;

namespace {

// The kinds of the queued pop-ups, first to last.
std::vector<int> popUps(GameEffectLayer& layer) {
  std::vector<int> kinds;
  for (GameEffectAnimation* e = layer.head; e != nullptr; e = e->next) kinds.push_back(e->kind);
  return kinds;
}

TEST(ArenaScore, TheShownScoreCountsUpQuicklyToWithin100ThenAPointAFrame) {
  GameScreen arena;
  inertArena(&arena, 1);
  arena.board[0].score = 1050;
  std::vector<int> steps;
  int last = 0;
  for (int f = 0; f < 70; f++) {
    arena.SetScore(0);
    steps.push_back(arena.shownScore[0] - last);
    last = arena.shownScore[0];
  }
  // After ten steps of 100 the shown score is 1000 and 50 points remain, fewer than 100, so 50
  // single steps follow; the last 10 of the 70 frames have nothing left to add.
  std::vector<int> expected(10, 100);
  expected.insert(expected.end(), 50, 1);
  expected.insert(expected.end(), 10, 0);
  EXPECT_EQ(steps, expected);
  EXPECT_STREQ(arena.shownScoreText[0], "1050");
  // A lower score, as in a new round, is not counted down.
  arena.board[0].score = 20;
  arena.SetScore(0);
  EXPECT_EQ(arena.shownScore[0], 1050);
}

TEST(ArenaClock, TheClockShowsMinutesAndSecondsWithASeparatorBlinkingEvery15Frames) {
  struct Case {
    uint32_t frame;
    int limit;
    const char* text;
  } cases[] = {
      {0, 0, "0 00"},         {15, 0, "0:00"},     {29, 0, "0:00"},    {30, 0, "0 01"},
      {300, 0, "0 10"},       {1830, 0, "1 01"},   {1845, 0, "1:01"},
      // With a limit, the time left: 3600 frames are 2 minutes.
      {0, 3600, "2 00"},      {15, 3600, "1:59"},  {3599, 3600, "0:00"},
      {4000, 3600, "0 00"},   // past the limit, never below 0
  };
  // Thirty frames make a second, so 1830 frames are 61 seconds. The separator is a colon when
  // frame / 15 is odd, counted on elapsed frames even with a limit: at 3599 of 3600 one frame is
  // left, yet 3599 / 15 = 239 gives the colon.
  for (const Case& c : cases) {
    char text[24];
    GameScreen::ElapsedTimeText(c.frame, c.limit, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.frame << " of " << c.limit;
  }
}

TEST(ArenaEffects, AChainOfFiveIsAnnouncedOverFiveFramesWithRisingSounds) {
  qln_test::SoundSpy sounds;
  GameScreen arena;
  inertArena(&arena, 1);
  GameEffectLayer layer;
  PuzzleBoard& b = arena.board[0];
  b.chainCount = 5;
  for (int f = 1; f <= 7; f++) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    // One link is announced per call until the announced count catches up with chainCount, so a
    // chain that jumps to 5 takes five frames, and the sixth and seventh add nothing.
    arena.ProcessEffects(0, &layer);
    if (f <= 5) {
      // The layer is not aged in this test, so pop-ups pile up and the size is the number
      // announced so far.
      ASSERT_EQ(popUps(layer).size(), size_t(f));
      EXPECT_EQ(layer.getLastEffect()->kind, EFFECT_CHAIN);
      EXPECT_STREQ(layer.getLastEffect()->text, std::to_string(f).c_str());
      EXPECT_EQ(sounds.played(), (std::vector<std::string>{"burst", "chain" + std::to_string(f - 1)}));
    } else {
      EXPECT_EQ(popUps(layer).size(), 5u);
      EXPECT_EQ(sounds.played(), std::vector<std::string>{});
    }
  }
  // A time chain's links are time-chain pop-ups; long chains keep the last sound.
  b.chainCount = 0;
  // With 14 links already announced the fifteenth is due; its own sound would be chain14, but the
  // names stop at chain10.
  b.chainsAnnounced = 14;
  b.timeChain = 15;
  arena.ProcessEffects(0, &layer);
  EXPECT_EQ(layer.getLastEffect()->kind, EFFECT_TIME_CHAIN);
  EXPECT_EQ(sounds.played(), (std::vector<std::string>{"burst", "chain10"}));
}

TEST(ArenaEffects, AFullComboHidesTheComboPopUpsOfItsFrameButNotChainsOrElementals) {
  qln_test::SoundSpy sounds;
  struct Case {
    const char* what;
    int timed, kinds, chain;
    bool noFullComboPopup;
    std::vector<int> popUps;
    std::vector<std::string> sounds;
  } cases[] = {
      {"time combo", 6, 1, 0, false, {EFFECT_FULL_COMBO}, {"fullCombo", "burst", "combo", "burst"}},
      {"combo", 0, 1, 0, false, {EFFECT_FULL_COMBO}, {"fullCombo", "burst", "combo", "burst"}},
      {"elemental", 0, 2, 0, false, {EFFECT_FULL_COMBO, EFFECT_ELEMENT},
       {"fullCombo", "burst", "combo", "burst", "elemental0"}},
      {"chain", 0, 1, 1, false, {EFFECT_FULL_COMBO, EFFECT_CHAIN}, {"fullCombo", "burst", "combo", "burst", "chain0"}},
      // Without full-combo pop-ups the combo shows as any other.
      {"shown off", 6, 1, 0, true, {EFFECT_TIME_COMBO}, {"burst", "timeCombo"}},
      {"shown off", 0, 1, 0, true, {EFFECT_COMBO}, {"burst", "combo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameScreen arena;
    inertArena(&arena, 1);
    arena.noFullComboPopup = c.noFullComboPopup;
    PuzzleBoard& b = arena.board[0];
    // Every fire block of the board burst in this frame.
    b.comboSize = 6;
    // A full combo needs a kind's burst count to equal its count on the board, here 6 of 6. With
    // noFullComboPopup set, the same numbers give an ordinary combo, sound included.
    b.burstCount[KIND_FIRE] = b.blockCount[KIND_FIRE] = 6;
    b.timedComboSize = c.timed;
    b.kindsBurst = c.kinds;
    b.chainCount = c.chain;
    GameEffectLayer layer;
    arena.ProcessEffects(0, &layer);
    EXPECT_EQ(popUps(layer), c.popUps);
    EXPECT_EQ(sounds.played(), c.sounds);
  }
}

TEST(ArenaEffects, FiveKindsTogetherCountAsFour) {
  qln_test::SoundSpy sounds;
  GameScreen arena;
  inertArena(&arena, 1);
  PuzzleBoard& b = arena.board[0];
  b.comboSize = 10;
  b.kindsBurst = 5;
  for (int k = 0; k < 5; k++) b.burstCount[k] = 2;
  GameEffectLayer layer;
  arena.ProcessEffects(0, &layer);
  ASSERT_NE(layer.getLastEffect(), nullptr);
  // Kinds are capped at 4. The elemental sound is numbered from two kinds up, so 2 plays
  // elemental0 and 4 plays elemental2.
  EXPECT_EQ(layer.getLastEffect()->kinds, 4);
  EXPECT_EQ(sounds.played(), (std::vector<std::string>{"burst", "elemental2"}));
}

// The shared pictures and strips of the match, from the game's built archive.
class ArenaHud : public qln_test::DrawnPictureTest {
 protected:
  void SetUp() override {
    DrawnPictureTest::SetUp();
    initGameScreenSprites();
    inertArena(&arena, 2);
  }
  GameScreen arena;
};

TEST_F(ArenaHud, AVersusNumberAbove99ThousandShowsTheInfiniteSign) {
  struct Case {
    int attack;
    bool infinite;
  } cases[] = {{99999, false}, {100000, true}, {2500000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    clearPictures();
    arena.board[0].attack = c.attack;
    arena.DrawVSAttack(drawn, 0);
    DrawImage(expected, vsDefBar, 52, 229);
    DrawImage(expected, vsAtkBar, 100, 229);
    DrawImage(expected, vsInfinite, 125, 229);
    // The sign's rectangle is measured down to row 240, the screen's bottom edge, giving 11 rows
    // from 229. The comparison stays inside it, as the other parts of the bars are not under test.
    const int w = vsInfinite->w, h = 240 - 229;
    if (c.infinite) {
      EXPECT_EQ(differingPixels(125, 229, w, h), 0);
    } else {
      EXPECT_GT(differingPixels(125, 229, w, h), 0) << "two digits, not the sign";
    }
  }
}

TEST_F(ArenaHud, MasterShowsNoSpecialMarksInVersus) {
  arena.board[0].level = LEVEL_MASTER;
  arena.board[0].gauge = 1000;
  arena.DrawSpecialBarVS(drawn, 0, 16, 32);
  EXPECT_EQ(litPixels(drawn, 0, 0, 320, 240), 0);
  arena.DrawSpecialBar(drawn, 0, 256, 132);
  DrawImage(expected, specialMaster, 256, 132);
  EXPECT_EQ(differingPixels(0, 0, 320, 240), 0) << "one board: the Master plate alone";
}

TEST_F(ArenaHud, TheSpeedLevelBlinksTwoFramesOnTwoOffWhileTheNoticeRuns) {
  arena.levelUpNotice = 30;
  std::string shown;
  for (int f = 0; f < 10; f++) {
    clearPictures();
    arena.DrawSpeed(drawn, 7, 310, 200);
    arena.AdvanceSpeed();
    shown += litPixels(drawn, 280, 195, 40, 20) > 0 ? '#' : '.';
  }
  // The first frame sees 30 and is dark. With the notice falling by one a frame, the number is lit
  // at 29 and 28, dark at 27 and 26, and lit again at 25 and 24.
  EXPECT_EQ(shown, ".##..##..#");
  arena.levelUpNotice = 0;
  arena.AdvanceSpeed();
  EXPECT_EQ(arena.levelUpNotice, 0);
}

TEST_F(ArenaHud, TheChainCancelMarkRunsItsTabOnceThenRests) {
  inertBoard(&arena.board[0], SKILL_EXPERT, LEVEL_NORMAL);
  arena.handleKey(KEYTYPE_CHAIN_CANCEL, 0);
  ASSERT_EQ(arena.chainCancelShown[0], 1);
  int frames = 0;
  while (arena.chainCancelShown[0] && frames < 20) {
    arena.AdvanceTimeChain(0);
    frames++;
  }
  EXPECT_EQ(frames, 4) << "a tab of four frames";
}

TEST_F(ArenaHud, AFadedVoidTimerHandsOverToTheTimeChainMarksInTheSameFrame) {
  // An Expert board whose void timer has run out, its counter at alpha 30: it fades once
  // more, then the time chain's marks show from the frame in which the counter is gone.
  inertBoard(&arena.board[0], SKILL_EXPERT, LEVEL_NORMAL);
  arena.board[0].voidTimerMode = 1;
  arena.board[0].comboTimer = 0;
  arena.timeFadeAlpha[0] = 30;
  qln_test::DrawRecording recording;
  struct Frame {
    int counterAlpha;  // the void timer's picture, -1 not drawn
    bool marks;        // the chain-cancel and drop tabs
  } expected[] = {{15, false}, {-1, true}, {-1, true}};
  for (int f = 0; f < 3; f++) {
    SCOPED_TRACE(f);
    // Both draws come before the Advance calls, so what frame 1 shows depends on the state frame 0
    // left: the counter starts at 30, is drawn at 15 and is gone in frame 1, where both tabs
    // appear.
    std::vector<qln_test::Drawn> frame = recording.during([&] {
      arena.DrawTimeCombo(drawn, 0);
      arena.DrawTimeChain(drawn, 0, false);
    });
    arena.AdvanceTimeCombo(0);
    arena.AdvanceTimeChain(0);
    std::vector<qln_test::Drawn> counter = qln_test::DrawRecording::of(frame, timeAoiCounter.image);
    EXPECT_EQ(counter.empty() ? -1 : counter[0].alpha, expected[f].counterAlpha);
    EXPECT_EQ(qln_test::DrawRecording::of(frame, animLTab.image).size(), expected[f].marks ? 1u : 0u);
    EXPECT_EQ(qln_test::DrawRecording::of(frame, animRTab.image).size(), expected[f].marks ? 1u : 0u);
  }
  EXPECT_EQ(arena.board[0].voidTimerMode, 0);
  EXPECT_TRUE(arena.board[0].timeChainMode);
}

// Frames until an Advance twin reports its banner's end.
template <typename Step>
int framesUntil(Step step, int limit = 400) {
  // Counting starts at 1, so the result includes the call that reports the end; -1 after the limit
  // makes a stuck banner fail the comparison.
  for (int f = 1; f <= limit; f++) {
    if (step()) return f;
  }
  return -1;
}

TEST_F(ArenaHud, TheReadyBannerShowsEachPictureAsItsStepReachesIt) {
  // Two draws a picture from the reset, held on counter 14 for 12 more draws, then on
  // to the last picture in the frame it reports its end.
  AnimationReset(&animReady);
  qln_test::DrawRecording recording;
  for (int f = 1; f <= 33; f++) {
    SCOPED_TRACE(f);
    const std::vector<qln_test::Drawn> strip =
        qln_test::DrawRecording::of(recording.during([&] { arena.DrawReadyAnimation(drawn, 78, 100); }), animReady.image);
    const bool ended = arena.AdvanceReadyAnimation();
    ASSERT_EQ(strip.size(), 1u);
    // Frames 1 to 15 give counters 0 to 14, frames 16 to 27 stay on 14, and frames 28 to 33 give
    // 15 to 20. Two counts share a picture, so the last is 20 / 2 = 10, the eleventh.
    const int counter = f <= 15 ? f - 1 : f <= 27 ? 14 : f - 13;
    // Pictures lie side by side when dir is 1 and one below the other otherwise; one of sx and sy
    // is then 0, so their sum over the picture's side is the index.
    const int side = animReady.dir == 1 ? animReady.w : animReady.h;
    EXPECT_EQ((strip[0].sx + strip[0].sy) / side, counter / 2);
    EXPECT_EQ(ended, f == 33);
  }
}

TEST_F(ArenaHud, EachBannerFinishesInItsFrame) {
  // The strips as the game loads them: Ready and Go 11 frames of two draws, Round 18 and
  // its number 16 of one draw; the result banners as in their timings.
  AnimationReset(&animReady);
  // The parts of the sum are the run to the hold, the hold and the run to the end: 33 frames for
  // Ready and also for Go, which holds earlier and runs on longer.
  EXPECT_EQ(framesUntil([&] { return arena.AdvanceReadyAnimation(); }), 15 + 12 + 6);
  AnimationReset(&animGo);
  EXPECT_EQ(framesUntil([&] { return arena.AdvanceGoAnimation(); }), 13 + 12 + 8);
  for (int round = 0; round < 3; round++) {
    AnimationReset(&animRound);
    AnimationReset(&animRoundNumber[round]);
    // The word reaches 12 in 13 frames; the number runs to 11 in 12 more, holds 8, then
    // the two run their last 4 frames together.
    EXPECT_EQ(framesUntil([&] { return arena.AdvanceRoundAnimation(round); }), 13 + 11 + 8 + 4) << round;
    EXPECT_EQ(animRound.counter[0], 0);
    EXPECT_EQ(arena.roundHold, 0);
  }
  // animRoundNumber is used for rounds 0 to 2; index 3 reports the end at once.
  EXPECT_TRUE(arena.AdvanceRoundAnimation(3)) << "past the third round the banner is over";

  arena.board[0].result = RESULT_DRAW;
  AnimationReset(&animDrawGame);
  EXPECT_EQ(framesUntil([&] { return arena.AdvanceDrawGame(); }), 142 + 4);
  arena.board[1].result = RESULT_GAME_OVER;
  // The strip has a counter per side; this resets side 1's, to match the AdvanceGameOver(1) below.
  AnimationReset(&animGameOver, 1);
  EXPECT_EQ(framesUntil([&] { return arena.AdvanceGameOver(1); }), 120 + 12);
  AnimationReset(&animTimeOver);
  arena.bannerCounter[0] = 0;
  EXPECT_EQ(framesUntil([&] { return arena.AdvanceTimeOver(); }), 73 + 14);
}

TEST_F(ArenaHud, EachSidesWinOrLoseBannerLatchesItsEnd) {
  arena.SetCharacters(CHARACTER_VAZ, 98, 7, false, CHARACTER_KEPH, 175, 7, true);
  arena.board[0].result = RESULT_WIN;
  AnimationReset(&animYouWin, 0);
  AnimationReset(&animYouLose, 1);
  std::vector<int> finished[2];  // frames a banner began to report its end
  bool wasDone[2] = {false, false};
  int bothFrom = -1;
  for (int f = 1; f <= 200; f++) {
    // The loser's banner starts 10 frames later.
    if (f == 11) arena.board[1].result = RESULT_LOSE;
    clearPictures();
    arena.DrawWinLose(drawn, 0, -1, -1);
    // Side 1 is advanced from the first frame although it has no result until frame 11; it must
    // not count those frames, so it ends at 135 + 10 = 145.
    bool done[2] = {arena.AdvanceWinLose(0), arena.AdvanceWinLose(1)};
    for (int p = 0; p < 2; p++) {
      // Recorded at the change from not done to done, so a banner that dropped its end and
      // reported it again would leave a second entry.
      if (done[p] && !wasDone[p]) finished[p].push_back(f);
      EXPECT_FALSE(wasDone[p] && !done[p]) << "side " << p << " frame " << f;
      wasDone[p] = done[p];
    }
    if (done[0] && done[1] && bothFrom < 0) bothFrom = f;
    // The draw above ran before the Advance that reports the end, so the last picture is still on
    // screen in this frame.
    if (f == 135) {
      // In the frame it finishes the banner shows the strip's last frame.
      DrawFrame(expected, &animYouWin, animYouWin.frames - 1, arena.board[0].x + 24, arena.board[0].y + 68);
      EXPECT_EQ(differingPixels(0, 0, 320, 240), 0);
    }
  }
  EXPECT_EQ(finished[0], std::vector<int>{135}) << "once, and from then on";
  EXPECT_EQ(finished[1], std::vector<int>{145});
  EXPECT_EQ(bothFrom, 145);
  EXPECT_EQ(arena.board[0].pressStep, 1200) << "the winner's press comes down";
  EXPECT_EQ(arena.character[0]->curAnim, 2);
  EXPECT_EQ(arena.character[0]->mode, MODE_HOLD_LAST);
  // A finished banner draws nothing until the next round counts it again.
  clearPictures();
  arena.DrawWinLose(drawn, 0, -1, -1);
  EXPECT_EQ(litPixels(drawn, 0, 0, 320, 240), 0);
  // InitPuzzle() starts a new round and clears the latch; without that the next round would report
  // a finished banner at once.
  arena.InitPuzzle(2);
  EXPECT_EQ(arena.bannerCounter[0], 0);
  EXPECT_FALSE(arena.AdvanceWinLose(0));
}

// A versus mode screen over the arena that uses every head-up service: each Draw in
// draw(), its Advance twin in afterDraw(); two computer players.
class HudScreen : public Screen {
 public:
  // Each AI is given a pointer to its board inside the arena, so the arena must outlive this
  // screen.
  explicit HudScreen(GameScreen* arena) : arena(arena), ai{AI(&arena->board[0], 0), AI(&arena->board[1], 1)} {
    for (AI& a : ai) {
      a.reset();
      a.SetDifficulty(5);
    }
    ai[0].useDrop = true;
  }

  using Screen::handler;
  void handler(SDL_Event*) override {}
  // Removal frees the screen, so it must be made with new and not touched after the manager has
  // removed it.
  void removed() override { delete this; }

  void process() override {
    if (arena->paused) return;
    // Outside a pause, scores and effects run in every phase, so the shown score goes on counting
    // behind the banners.
    for (int p = 0; p < 2; p++) {
      arena->SetScore(p);
      arena->ProcessEffects(p, &effects);
    }
    // The switch to the banners comes before the test for play, so the computer players send no
    // keys in the frame the round is found over.
    if (phase == 2 && arena->RoundEnded() != 0) phase = 3;
    if (phase != 2) return;
    for (int p = 0; p < 2; p++) {
      int key = ai[p].ProcessState();
      if (key >= 0) arena->handleKey(KeyType(key), p);
    }
  }

  // This method sets no phase and leaves ageing to afterDraw(), so that the match can run with it
  // skipped.
  void draw(SDL_Surface* s) override {
    arena->DrawElapsedTime(s, 160, 12);
    arena->DrawSpeed(s, arena->board[0].speedLevel, 310, 200);
    for (int p = 0; p < 2; p++) {
      arena->DrawScoreSmall(s, p, 74 + 200 * p, 16);
      arena->DrawCharacter(s, p);
      arena->DrawSkillPanelVS(s, p, 16, 24);
      arena->DrawStanceType(s, p, 14, 49);
      arena->DrawSpecialBarVS(s, p, 16, 32);
      arena->DrawSpecialBar(s, p, 256, 132);
      arena->DrawFace(s, p, 296, 48);
      arena->DrawWinFaces(s, p, 80, 16);
      arena->DrawAutoGauge(s, p, -1, -1);
      arena->DrawTimeCombo(s, p);
      arena->DrawTimeChain(s, p, true);
      arena->DrawDangerBar(s, p);
      arena->DrawVSAttack(s, p);
    }
    arena->DrawPause(s);
    effects.draw(s);
    switch (phase) {
      case 0: arena->DrawReadyAnimation(s, 97, 103); break;
      case 1: arena->DrawGoAnimation(s, 75, 35); break;
      case 3:
        arena->DrawWinLose(s, 0, -1, -1);
        arena->DrawWinLose(s, 1, -1, -1);
        arena->DrawDrawGame(s, -1, -1);
        break;
      default: break;
    }
  }

  void afterDraw() override {
    arena->AdvanceSpeed();
    for (int p = 0; p < 2; p++) {
      arena->AdvanceCharacter(p);
      arena->AdvanceSpecialBarVS(p);
      arena->AdvanceSpecialBar(p);
      arena->AdvanceFace(p);
      arena->AdvanceWinFaces(p);
      arena->AdvanceAutoGauge(p);
      arena->AdvanceTimeCombo(p);
      arena->AdvanceTimeChain(p);
      arena->AdvanceDangerBar(p);
    }
    arena->AdvancePause();
    switch (phase) {
      case 0:
        if (arena->AdvanceReadyAnimation()) phase = 1;
        break;
      case 1:
        if (arena->AdvanceGoAnimation()) {
          // Play starts in the frame Go ends: the cursors are switched on and the boards, frozen
          // since play() set them up, are released.
          phase = 2;
          arena->SetCursor(0, true);
          arena->SetCursor(1, true);
          arena->frameFrozen = 0;
        }
        break;
      case 3: {
        bool won = arena->AdvanceWinLose(0);
        // The call stands left of && so that side 1's banner advances even while side 0's is
        // unfinished; the other way round it would wait for side 0.
        won = arena->AdvanceWinLose(1) && won;
        // Finished banners on both sides end the phase, or a finished draw banner does; the draw
        // banner is advanced just while the two sides are not both done.
        if (won || arena->AdvanceDrawGame()) phase = 4;
        break;
      }
      default: break;
    }
  }

  void postProcess() override {
    if (!arena->paused) effects.process();
  }

  GameScreen* arena;
  AI ai[2];
  GameEffectLayer effects;
  // 0 is Ready, 1 Go, 2 play, 3 the result banners and 4 over; it goes up one at a time, and 4
  // ends the loop in play().
  int phase = 0;
};

// What a frame leaves of a match: the boards, the arena's display state, the figures and
// the shared strips' counters.
struct MatchState {
  std::vector<unsigned char> bytes;

  void add(const void* p, size_t n) {
    const unsigned char* c = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), c, c + n);
  }

  MatchState(GameScreen* a, const HudScreen* hud) {
    // Boards go in whole, padding and all, so a difference shows up even in a field that no check
    // names.
    for (const PuzzleBoard& b : a->board) add(&b, sizeof b);
    add(a->timeFadeAlpha, sizeof a->timeFadeAlpha);
    add(a->dangerBarAlpha, sizeof a->dangerBarAlpha);
    add(a->dangerBreakAlpha, sizeof a->dangerBreakAlpha);
    for (int32_t v : {a->roundHold, a->roundNumberHold, a->readyHold, a->goHold, a->bannerCounter[0],
                      a->bannerCounter[1], a->shownScore[0], a->shownScore[1], a->levelUpNotice, hud->phase})
      add(&v, sizeof v);
    add(&a->frame, sizeof a->frame);
    add(a->chainCancelShown, sizeof a->chainCancelShown);
    add(a->dropShown, sizeof a->dropShown);
    for (int p = 0; p < 2; p++) {
      const SceneObject* f = a->character[p].get();
      add(&f->curAnim, sizeof f->curAnim);
      // A figure without an animation has a negative curAnim, which must not be used as an index.
      if (f->curAnim >= 0) add(f->anims[f->curAnim].curFrame, sizeof f->anims[f->curAnim].curFrame);
      add(a->animWinFaces[p].get()->counter, sizeof(int) * 2);
    }
    add(CS_SpritesCurrent, sizeof CS_SpritesCurrent);
    add(CS_SpritesCurrentCounter, sizeof CS_SpritesCurrentCounter);
    for (const Animation* s : sharedStrips()) add(s->counter, sizeof s->counter);
    // These globals are recorded too, so a draw that changes one and leaves it changed is caught.
    add(&g_DrawOffset, sizeof g_DrawOffset);
    add(&alphaValue, sizeof alphaValue);
  }

  // Used both to record the counters and to save and restore the strips in the fixture, so a strip
  // added here is covered by both.
  static std::vector<Animation*> sharedStrips() {
    return {&animSpecialReady, &animSpecialReadyVS, &timeComboAutoCounter, &timeComboEXCounter, &timeChainCounter,
            &timeChainToCombo, &timeAoiCounter,     &timeSwap,             &dangerCounter,      &animDangerBreak,
            &animReady,        &animGo,             &animYouWin,           &animYouLose,        &animDrawGame,
            &animLTab,         &animRTab,           &animLText,            &animRText,          &animAutoGauge[0],
            &animAutoGauge[1], &animPause,          &animKong,             &animFong,           &animShinku,
            &animShinkuAllClear};
  }
};

class ArenaDrawnOrNot : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    initGameScreenSprites();
    // Copied after loading, so play() can put the strips back to their just-loaded state, counters
    // included.
    for (Animation* s : MatchState::sharedStrips()) saved.push_back(*s);
  }

  std::vector<MatchState> play(bool drawing) {
    // The same start: the seed, the shared strips and the custom sprites' counters.
    std::vector<Animation*> strips = MatchState::sharedStrips();
    for (size_t i = 0; i < strips.size(); i++) *strips[i] = saved[i];
    for (int p = 0; p < 2; p++) CS_SpritesCurrent[p] = CS_SpritesCurrentCounter[p] = 0;
    g_DrawOffset = 0;
    // Seeded before the boards are built, since both matches must draw the same random numbers
    // from the start.
    srand(77);
    // This flag is the sole difference between the two runs; the rest of the setup uses the same
    // values.
    mgr->drawing = drawing;
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    arena->versus = arena->autoPress = arena->frameFrozen = 1;
    arena->SetCharacters(CHARACTER_VAZ, 98, 7, false, CHARACTER_RARIVERI, 175, 7, true);
    arena->InitPuzzle(2);
    initPuzzleBoard(&arena->board[0], 0, 16, 48, 1, 11, 0, 8, 3, 6, true, SKILL_EXPERT, LEVEL_NORMAL, 2, true);
    initPuzzleBoard(&arena->board[1], 1, 176, 48, 1, 11, 0, 8, 3, 6, true, SKILL_BEGINNER, LEVEL_HARD, 0, true);
    // The second board's press stands low, so that the round ends.
    arena->board[1].pressHP = 40000;
    auto* hud = new HudScreen(arena);
    mgr->addScreen(hud);
    std::vector<MatchState> frames;
    // The limit keeps a round that never ends from looping; the check after the loop then fails
    // because phase is not 4.
    for (int f = 0; f < 6000 && hud->phase != 4; f++) {
      mgr->process();
      frames.emplace_back(arena, hud);
    }
    EXPECT_EQ(hud->phase, 4) << "the round ended and its banners ran";
    // The mode screen goes first, being on top, and frees itself; hud is read for the last time
    // above.
    mgr->removeTopScreen();
    mgr->removeTopScreen();
    return frames;
  }

  std::vector<Animation> saved;
};

TEST_F(ArenaDrawnOrNot, AMatchLeavesTheSameStateFrameByFrameDrawnOrNot) {
  std::vector<MatchState> drawn = play(true);
  std::vector<MatchState> undrawn = play(false);
  // Equal lengths are needed before undrawn is indexed by drawn's frames; a differing length also
  // means that one match ended earlier.
  ASSERT_EQ(drawn.size(), undrawn.size());
  // ASSERT_TRUE on == stops at the first differing frame and names it without printing the byte
  // lists.
  for (size_t f = 0; f < drawn.size(); f++) ASSERT_TRUE(drawn[f].bytes == undrawn[f].bytes) << "frame " << f;
}

}  // namespace
