// The rule stages played frame by frame on a planted board, as the stage-family tests
// play them: a stage, a script of what its board shows in each frame, and the clear it
// must give (the frame, the rank, both points and the special flag), or none.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/SharedState.h"

namespace qln_test {

struct Outcome {
  int frame;  // the clearing frame, -1 none
  int rank, points, specialPoints, special;
  bool operator==(const Outcome& o) const {
    return frame == o.frame && (frame < 0 || (rank == o.rank && points == o.points &&
                                              specialPoints == o.specialPoints && special == o.special));
  }
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{frame " << o.frame << ", rank " << o.rank << ", points " << o.points << "/" << o.specialPoints
             << ", special " << o.special << "}";
}

const Outcome NO_CLEAR = {-1, 0, 0, 0, 0};

// What a script may do to the match of one frame.
struct Play {
  PuzzleBoard& b;
  // Blocks of `kind` burst this frame, counted for the board's own skill and level, or
  // for another skill's counter.
  void burst(int kind, int n, int skill = -1) {
    b.burstCount[kind] += n;
    b.comboSize += n;
    uint32_t(PlayerInfo::*const rows[7])[9] = {&PlayerInfo::TotalClearedBlocks0, &PlayerInfo::TotalClearedBlocks1,
                                                &PlayerInfo::TotalClearedBlocks2, &PlayerInfo::TotalClearedBlocks3,
                                                &PlayerInfo::TotalClearedBlocks4, &PlayerInfo::TotalClearedBlocks5,
                                                &PlayerInfo::TotalClearedBlocks6};
    (playerInfo->*rows[kind])[(skill < 0 ? b.skill : skill) * 3 + b.level] += (uint32_t)n;
  }
  // A full combo: every block of `kind` on the board bursts at once.
  void fullCombo(int kind, int n) {
    b.blockCount[kind] = n;
    burst(kind, n);
  }
  void score(int shown) { storyMatch.shownScore = shown; }
};

using Script = std::function<void(int frame, Play& play)>;

// A stage played `frames` frames by `script`, and the clear it must give.
struct Row {
  int id;
  const char* what;
  int frames;
  Script script;
  Outcome expected;
};

// A progress line: the state planted after the stage's Init, and the line it must give.
struct Golden {
  int id;
  std::function<void(PuzzleBoard&)> state;
  const char* english;
  const char* japanese;
};

class StageFamilies : public testing::Test {
 protected:
  void TearDown() override { qln_test::resetSharedState(); }

  // The stage from its Init's scratch words to its clear, at most `frames` frames.
  Outcome play(int id, int frames, const Script& script) {
    const RuleStage* stage = ruleStage(id);
    EXPECT_NE(stage, nullptr) << id;
    if (stage == nullptr) return NO_CLEAR;
    std::memset(&board, 0, sizeof board);
    board.skill = stage->skill;
    board.level = stage->level;
    board.settled = true;
    stage_Init(id);
    if (stage->scratch != nullptr) stage->scratch(stage->skill, stage->level);
    storyMatch = StoryMatchView{&board, 0, 0};
    Play p{board};
    for (int f = 1; f <= frames; f++) {
      // The arena clears the frame's events after the stage has seen them.
      board.comboSize = board.kindsBurst = board.specialClearBlocks = board.timedComboSize = 0;
      std::memset(board.burstCount, 0, sizeof board.burstCount);
      storyMatch.frame = (uint32_t)f;
      script(f, p);
      if (stage->CheckClear() != 0) {
        EXPECT_TRUE(sm_clearedStage);
        EXPECT_EQ(sm_ClearTime, f);
        return Outcome{f, sm_rank, sm_ClearIlvo, sm_SpecialIlvo, sm_specialStage};
      }
      EXPECT_FALSE(sm_clearedStage) << "frame " << f;
    }
    return NO_CLEAR;
  }

  // Each row played, and its outcome checked.
  template <size_t N>
  void playRows(const Row (&rows)[N]) {
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.id << ": " << r.what);
      EXPECT_EQ(play(r.id, r.frames, r.script), r.expected);
    }
  }

  // Each line's stage in both languages: its SetObjective from the planted state.
  void expectGoldens(const Golden* lines, size_t n);

  PuzzleBoard board;
};

// A chain that runs from frame `from` with `links` links, settling the board after it.
inline Script chain(int from, int links) {
  return [from, links](int f, Play& p) {
    const int step = f - from;
    p.b.settled = step < 0 || step > links;
    p.b.chainCount = step >= 1 && step <= links ? step : 0;
  };
}

// The same with time-chain steps.
inline Script timeChain(int from, int steps) {
  return [from, steps](int f, Play& p) {
    const int step = f - from;
    p.b.settled = step < 0 || step > steps;
    p.b.timeChain = step >= 1 && step <= steps ? step : 0;
  };
}

inline void StageFamilies::expectGoldens(const Golden* lines, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const Golden& g = lines[i];
    for (int lang : {0, 1}) {
      SCOPED_TRACE(testing::Message() << g.id << " in language " << lang);
      qln_test::resetSharedState();
      PuzzleLANG = lang;
      const RuleStage* stage = ruleStage(g.id);
      ASSERT_NE(stage->SetObjective, nullptr);
      std::memset(&board, 0, sizeof board);
      stage_Init(g.id);
      if (stage->scratch != nullptr) stage->scratch(stage->skill, stage->level);
      board.skill = stage->skill;
      board.level = stage->level;
      storyMatch = StoryMatchView{&board, 0, 0};
      g.state(board);
      stage->SetObjective();
      EXPECT_STREQ(sm_Objective1, lang == 0 ? g.english : g.japanese);
    }
  }
}

}  // namespace qln_test
