/*
 * Checks the minigame rules that need no screen: unlocking by items, stored ranks, bonus values,
 * difficulty choices and the counting of a result. The first tests set fields of the shared
 * playerInfo, call minigameReadProgress or minigameSaveProgress and look at the equally shared
 * minigameInfo, which is why the fixture resets progress before and after each test. The result
 * tests instead run countResult, which plays a whole count and records pay, sound and rank changes
 * for every frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/PlayerInfo.h"
#include "Minigames/MinigameInfo.h"
#include "Minigames/MinigameResult.h"

namespace {

class MinigameRules : public testing::Test {
 protected:
  void SetUp() override {
    playerInfo->ownedCollectItems = 0;
    minigameResetProgress();
  }
  void TearDown() override { minigameResetProgress(); }
};

TEST_F(MinigameRules, CartridgesUnlockByTheirOwnItems) {
  playerInfo->ownedCollectItems = (1u << 17) | (1u << 20) | (1u << 5);
  minigameReadProgress();
  const int expected[MINIGAME_COUNT] = {0, 0, 1, 0, 0, 1};
  for (int g = 0; g < MINIGAME_COUNT; g++) EXPECT_EQ(minigameInfo[g].unlocked, expected[g]) << g;
  // Unlocking is worked out afresh from the items and can be lost again, unlike a rank, which a
  // read can only raise.
  playerInfo->ownedCollectItems = 0;
  minigameReadProgress();
  EXPECT_EQ(minigameInfo[2].unlocked, 0) << "read again at every opening";
}

// A stored byte is the rank plus one, which leaves 0 for never saved. Game 0 starts at rank 1 and
// game 1 at rank 2, and a read takes the higher of the start and stored rank: byte 3 means rank 2,
// which lifts game 0 and leaves game 1 alone. Bytes above 4 are ignored.
TEST_F(MinigameRules, StoredRanksComeBackButNeverLowerARank) {
  struct Case {
    int stored;
    int rank0, rank1;  // the ranks of games 0 and 1 read from it
  } cases[] = {
      {0, 1, 2},    // never saved
      {1, 1, 2},    // stored rank 0: the start ranks hold
      {2, 1, 2},    // stored rank 1
      {3, 2, 2},    // Normal cleared
      {4, 3, 3},    // everything cleared
      {5, 1, 2},    // not ours
      {255, 1, 2},
  };
  for (const Case& c : cases) {
    // Without the reset, a rank raised by one case would carry over into the next.
    minigameResetProgress();
    playerInfo->minigameRank[0] = playerInfo->minigameRank[1] = (uint8_t)c.stored;
    minigameReadProgress();
    EXPECT_EQ(minigameInfo[0].rank, c.rank0) << "stored " << c.stored;
    EXPECT_EQ(minigameInfo[1].rank, c.rank1) << "stored " << c.stored;
  }
  minigameInfo[0].rank = 3;
  playerInfo->minigameRank[0] = 2;
  minigameReadProgress();
  EXPECT_EQ(minigameInfo[0].rank, 3) << "a rank earned in this run stays";

  // Saving turns rank 3 into byte 4 for game 0 and rank 2 into byte 3 for game 3, the reverse of
  // the reading above.
  minigameInfo[3].rank = 2;
  minigameSaveProgress();
  EXPECT_EQ(playerInfo->minigameRank[0], 4);
  EXPECT_EQ(playerInfo->minigameRank[3], 3);
  EXPECT_EQ(playerInfo->minigameRank[6], 0) << "only six of the twelve bytes are used";
}

// Bit 12 doubles and bit 25 triples. With both the factor is 3, not 6, so the last entry is 450.
TEST_F(MinigameRules, BonusTableMultiplierTakesTheBestItem) {
  struct Case {
    uint32_t items;
    int m;
  } cases[] = {{0, 1}, {1u << 12, 2}, {1u << 25, 3}, {(1u << 12) | (1u << 25), 3}};
  for (const Case& c : cases) {
    playerInfo->ownedCollectItems = c.items;
    int32_t table[4];
    minigameBonusTable(table);
    EXPECT_EQ(table[0], 15 * c.m);
    EXPECT_EQ(table[1], 50 * c.m);
    EXPECT_EQ(table[2], 100 * c.m);
    EXPECT_EQ(table[3], 150 * c.m);
  }
}

// Works on the ranks the fixture has just reset and never reads the stored bytes. At rank 1 Easy
// is cleared, Normal is open and Hard is locked; at rank 2 each step moves up by one.
TEST_F(MinigameRules, AtProgramStartGameZeroOffersEasyAndNormal) {
  EXPECT_EQ(minigameHighestChoice(minigameInfo[0].rank), MINIGAME_NORMAL);
  EXPECT_EQ(minigameDifficultyLook(minigameInfo[0].rank, MINIGAME_EASY), DIFFICULTY_CLEARED);
  EXPECT_EQ(minigameDifficultyLook(minigameInfo[0].rank, MINIGAME_NORMAL), DIFFICULTY_OPEN);
  EXPECT_EQ(minigameDifficultyLook(minigameInfo[0].rank, MINIGAME_HARD), DIFFICULTY_LOCKED);
  for (int g = 1; g < MINIGAME_COUNT; g++) {
    EXPECT_EQ(minigameHighestChoice(minigameInfo[g].rank), MINIGAME_HARD);
    EXPECT_EQ(minigameDifficultyLook(minigameInfo[g].rank, MINIGAME_NORMAL), DIFFICULTY_CLEARED);
    EXPECT_EQ(minigameDifficultyLook(minigameInfo[g].rank, MINIGAME_HARD), DIFFICULTY_OPEN);
  }
  // Past the last difficulty the choice stays at Hard instead of running on with the rank.
  EXPECT_EQ(minigameHighestChoice(MINIGAME_TOP_RANK), MINIGAME_HARD);
  EXPECT_EQ(minigameDifficultyLook(MINIGAME_TOP_RANK, MINIGAME_HARD), DIFFICULTY_CLEARED);
}

// A result counted frame by frame as the menu runs it, from the game's hand-over.
struct CountRun {
  // Index 0 is frame 1, hence the minus one wherever a frame constant is used as an index.
  std::vector<int> pays;  // by frame, from frame 1
  std::vector<ResultSound> sounds;
  int countedAt = -1;  // the state frame of the frame that ended the count
  int rankUpFrom = -1;
  // Has no default; countResult fills it before the first frame and endResultFrame may raise it.
  int32_t rank;
};

// The loop never advances stateFrame itself: it, bonus and rankUp change through the ResultCount
// built over them in each call. bonus is this function's own copy, so counting it down doesn't
// touch the caller's value.
CountRun countResult(bool won, int32_t bonus, int32_t rank, int difficulty) {
  CountRun run;
  run.rank = rank;
  int32_t stateFrame = 0;
  bool rankUp = false;
  // The bound of 1200 ends the loop even if the state frame stops moving before 1040.
  for (int f = 0; f < 1200 && stateFrame < 1040; f++) {
    const ResultSound begun = beginResultFrame(ResultCount{stateFrame, bonus, rankUp});
    ResultFrame frame = endResultFrame(ResultCount{stateFrame, bonus, rankUp}, won, run.rank, difficulty);
    run.pays.push_back(frame.pay);
    // A frame is recorded with one sound, and the one from its beginning takes precedence.
    run.sounds.push_back(begun != RESULT_SOUND_NONE ? begun : frame.sound);
    if (frame.counted) {
      EXPECT_EQ(run.countedAt, -1) << "one count, one save";
      run.countedAt = stateFrame;
    }
    // Keeps the first state frame that shows the mark; later ones don't overwrite it.
    if (run.rankUpFrom < 0 && resultShowsRankUp(stateFrame, won, rankUp)) run.rankUpFrom = stateFrame;
  }
  return run;
}

int total(const std::vector<int>& v) {
  int sum = 0;
  for (int x : v) sum += x;
  return sum;
}

// A rank rises by one only for a win on the difficulty that was open: Normal at rank 1 gives 2,
// while Easy at rank 1 was already cleared.
TEST_F(MinigameRules, ResultTable) {
  struct Case {
    const char* what;
    bool won;
    int32_t bonus, rank;
    int difficulty;
    int32_t rankAfter;
    bool mark;
  } cases[] = {
      {"Normal win on game 0 opens Hard", true, 50, 1, MINIGAME_NORMAL, 2, true},
      {"Easy win changes nothing", true, 15, 1, MINIGAME_EASY, 1, false},
      {"Hard win at rank 2 clears all three", true, 300, 2, MINIGAME_HARD, 3, true},
      {"failure", false, 1, 1, MINIGAME_NORMAL, 1, false},
  };
  for (const Case& c : cases) {
    CountRun run = countResult(c.won, c.bonus, c.rank, c.difficulty);
    // The payments must add up to the bonus, so nothing is lost or paid twice.
    EXPECT_EQ(total(run.pays), c.bonus) << c.what;
    EXPECT_EQ(run.rank, c.rankAfter) << c.what;
    EXPECT_EQ(run.countedAt, RESULT_COUNTED) << c.what;
    EXPECT_EQ(run.rankUpFrom, c.mark ? RESULT_SHOW_RANK_UP : -1) << c.what;
    EXPECT_EQ(run.sounds[0], RESULT_SOUND_POINT) << c.what;
    // Indexes 29 and 59 are frames 30 and 60.
    EXPECT_EQ(run.sounds[29], RESULT_SOUND_POINT) << c.what;
    EXPECT_EQ(run.sounds[59], RESULT_SOUND_POINT) << c.what;
    for (int f = 0; f < RESULT_START_PAYING - 1; f++) EXPECT_EQ(run.pays[f], 0) << c.what << " frame " << f + 1;
  }
}

TEST_F(MinigameRules, HardWinWithTripledBonusCountsThreeAFrame) {
  CountRun run = countResult(true, 300, 2, MINIGAME_HARD);
  // Frames 100 to 199 pay 3 each, and the last of them sounds the finish.
  std::vector<size_t> pointSounds;
  int finishes = 0;
  for (size_t f = 0; f < run.pays.size(); f++) {
    const bool paying = f + 1 >= RESULT_START_PAYING && f + 1 < RESULT_START_PAYING + 100;
    EXPECT_EQ(run.pays[f], paying ? 3 : 0) << "frame " << f + 1;
    if (run.sounds[f] == RESULT_SOUND_POINTS) pointSounds.push_back(f);
    finishes += run.sounds[f] == RESULT_SOUND_FINISH;
  }
  // 300 points at 3 a frame take 100 frames, so the last payment is 99 frames after the first.
  EXPECT_EQ(run.sounds[RESULT_START_PAYING - 1 + 99], RESULT_SOUND_FINISH);
  EXPECT_EQ(finishes, 1);
  // One sound every five frames, at offsets 0, 5 and so on to 95, which leaves offset 99 to the
  // finish sound.
  ASSERT_EQ(pointSounds.size(), 20u);
  EXPECT_EQ(pointSounds[0], size_t(RESULT_START_PAYING - 1)) << "297 left";
  for (size_t i = 1; i < pointSounds.size(); i++) EXPECT_EQ(pointSounds[i] - pointSounds[i - 1], 5u);
}

// A bonus of 1 is used up by the first paying frame, so that frame is also the last and sounds the
// finish.
TEST_F(MinigameRules, FailureCountsOnePointWithTheFinishSound) {
  CountRun run = countResult(false, 1, 1, MINIGAME_NORMAL);
  EXPECT_EQ(run.pays[RESULT_START_PAYING - 1], 1);
  EXPECT_EQ(run.sounds[RESULT_START_PAYING - 1], RESULT_SOUND_FINISH);
  int finishes = 0;
  for (ResultSound s : run.sounds) finishes += s == RESULT_SOUND_FINISH;
  EXPECT_EQ(finishes, 1);
}

}  // namespace
