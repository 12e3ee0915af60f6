/*
 * Turns the match clock or the shown score into a rank, which each setter writes to the shared
 * sm_rank. The last setter called wins, so a stage can grade a plain clear and then regrade it as
 * special.
 */
#include "Story/StoryRanks.h"

#include "Story/StoryProgress.h"

int sm_rank = RANK_C;

namespace {

// The clock is unsigned: a limit is compared as the same unsigned frame count.
bool within(const StoryArenaView& arena, int seconds) { return arena.frame <= 30u * (uint32_t)seconds; }

bool reaches(const StoryArenaView& arena, int points) { return arena.shownScore >= points; }

// The best rank whose limit was met.
int graded(bool top, bool a, bool b) { return top ? RANK_TOP : a ? RANK_A : b ? RANK_B : RANK_C; }

}  // namespace

// Limits must ascend, because the first one met decides: with 40, 60 and 120, frame 1500 misses
// 1200 but meets 1800, giving A.
void setRankTime(const StoryArenaView& arena, int s, int a, int b) {
  sm_rank = graded(within(arena, s), within(arena, a), within(arena, b));
}

void setRankTimeNormal(const StoryArenaView& arena, int s) { sm_rank = within(arena, s) ? RANK_B : RANK_C; }

void setRankTimeSpecial(const StoryArenaView& arena, int s) { sm_rank = within(arena, s) ? RANK_TOP : RANK_A; }

void setRankScore(const StoryArenaView& arena, int s, int a, int b) {
  sm_rank = graded(reaches(arena, s), reaches(arena, a), reaches(arena, b));
}

void setRankScoreNormal(const StoryArenaView& arena, int s) { sm_rank = reaches(arena, s) ? RANK_B : RANK_C; }

void setRankScoreSpecial(const StoryArenaView& arena, int s) { sm_rank = reaches(arena, s) ? RANK_TOP : RANK_A; }

void resetStoryRanks() { sm_rank = RANK_C; }
