// Long headless matches fold every frame's board state into one digest, so that work on
// the engine's frame (making it cheaper, reordering it) cannot change a single frame of
// play without a test noticing. The digests were taken from the engine as it plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "Engine/BlockAnimation.h"
#include "Screens/Game/AIMatch.h"
#include "Screens/Game/HeadlessArena.h"

namespace {

struct Fold {
  uint64_t h = 0xcbf29ce484222325ull;
  void add(int32_t v) {
    for (int i = 0; i < 4; i++) h = (h ^ ((uint32_t(v) >> (8 * i)) & 0xff)) * 0x100000001b3ull;
  }
};

void foldBoard(Fold* f, const PuzzleBoard& b) {
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      f->add(b.kind[r][c]);
      f->add(b.state[r][c]);
    }
  }
  const int32_t fields[] = {b.rowEnd,      b.cursorCol,   b.cursorRow,     b.flipCooldown, b.gauge,
                            b.attack,      b.defence,     b.dangerTime,    b.pendingDamage, b.score,
                            b.chainCount,  b.comboSize,   b.timeChain,     b.comboTimer,  b.autoGauge,
                            b.pressStep,   b.pressHP,     b.pressLevelHP,  b.speedLevel,  b.specialFlags,
                            b.allClearAnim, b.result,     b.settled,       b.matchReady,  b.dropRequest,
                            b.kongPending, b.fongPending, b.hiCombo,       b.hiChain,     alphaValue};
  for (int32_t v : fields) f->add(v);
}

void foldFrame(Fold* f, const HeadlessArena& arena, int ended) {
  foldBoard(f, arena.board[0]);
  foldBoard(f, arena.board[1]);
  f->add(ended);
}

void startRandomMatch(HeadlessArena* arena, int skill, int level) {
  arena->start(2);
  arena->versus = true;
  arena->autoPress = true;
  arena->setUpBoard(0, skill, level, 2);
  arena->setUpBoard(1, skill, LEVEL_HARD, 0);
}

// Random keys for both players over many rounds, restarted as each ends.
uint64_t randomKeysDigest(unsigned seed, int skill, int level, int frames) {
  srand(seed);
  alphaValue = 0;
  HeadlessArena arena;
  startRandomMatch(&arena, skill, level);
  Fold f;
  for (int i = 0; i < frames; i++) {
    for (int p = 0; p < 2; p++) {
      if (rand() % 3 == 0) arena.handleKey(rand() % 8, p);
    }
    const int ended = arena.runFrame();
    foldFrame(&f, arena, ended);
    if (ended != 0) startRandomMatch(&arena, skill, level);
  }
  return f.h;
}

// The computer on both sides, the keys it chose folded in with the boards.
uint64_t computerDigest(unsigned seed, int skill, int level, int frames) {
  const int difficulty[2] = {2, 4};
  srand(seed);
  alphaValue = 0;
  AIMatch match;
  match.start(skill, level, difficulty);
  Fold f;
  for (int i = 0; i < frames; i++) {
    const int ended = match.step();
    foldFrame(&f, match.arena, ended);
    f.add(match.lastKey[0]);
    f.add(match.lastKey[1]);
    if (ended != 0 || match.frames >= 20000) match.start(skill, level, difficulty);
  }
  return f.h;
}

}  // namespace

TEST(MatchDigest, LongHeadlessMatchesPlayFrameForFrameAsBefore) {
  // The computer fills its gauge, so its matches bring the wind and void clears.
  struct Case {
    const char* what;
    uint64_t (*play)(unsigned, int, int, int);
    unsigned seed;
    int skill, level;
    uint64_t digest;
  } cases[] = {
      {"random keys, beginner", randomKeysDigest, 3, SKILL_BEGINNER, LEVEL_NORMAL, 0x7ac346ad6f6c42d1ull},
      {"random keys, advanced", randomKeysDigest, 17, SKILL_ADVANCED, LEVEL_NORMAL, 0x60b7b6369b4fb741ull},
      {"random keys, expert", randomKeysDigest, 29, SKILL_EXPERT, LEVEL_MASTER, 0x4221688a8eab6f97ull},
      {"computer, beginner", computerDigest, 5, SKILL_BEGINNER, LEVEL_NORMAL, 0xd565dbadc47ebfa9ull},
      {"computer, advanced, hard", computerDigest, 13, SKILL_ADVANCED, LEVEL_HARD, 0xa0928d5180bfde54ull},
      {"computer, expert", computerDigest, 31, SKILL_EXPERT, LEVEL_NORMAL, 0xd0e8bd7846c5918full},
      {"computer, expert, master", computerDigest, 37, SKILL_EXPERT, LEVEL_MASTER, 0x6dca9c418015ddd4ull},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.play(c.seed, c.skill, c.level, 30000), c.digest) << c.what;
  }
}
