#include "Story/StoryRanks.h"

#include "Story/StoryProgress.h"

int sm_rank = RANK_C;

namespace {

// The clock is unsigned: a limit is compared as the same unsigned frame count.
bool within(const StoryArenaView& arena, int seconds) { return arena.frame <= 30u * (uint32_t)seconds; }

bool reaches(const StoryArenaView& arena, int points) { return arena.shownScore >= points; }

}  // namespace

void setRankTime(const StoryArenaView& arena, int s, int a, int b) {
  if (within(arena, s)) {
    sm_rank = RANK_TOP;
  } else if (within(arena, a)) {
    sm_rank = RANK_A;
  } else if (within(arena, b)) {
    sm_rank = RANK_B;
  } else {
    sm_rank = RANK_C;
  }
}

void setRankTimeNormal(const StoryArenaView& arena, int s) { sm_rank = within(arena, s) ? RANK_B : RANK_C; }

void setRankTimeSpecial(const StoryArenaView& arena, int s) { sm_rank = within(arena, s) ? RANK_TOP : RANK_A; }

void setRankScore(const StoryArenaView& arena, int s, int a, int b) {
  if (reaches(arena, s)) {
    sm_rank = RANK_TOP;
  } else if (reaches(arena, a)) {
    sm_rank = RANK_A;
  } else if (reaches(arena, b)) {
    sm_rank = RANK_B;
  } else {
    sm_rank = RANK_C;
  }
}

void setRankScoreNormal(const StoryArenaView& arena, int s) { sm_rank = reaches(arena, s) ? RANK_B : RANK_C; }

void setRankScoreSpecial(const StoryArenaView& arena, int s) { sm_rank = reaches(arena, s) ? RANK_TOP : RANK_A; }

void storyRanks_Reset() { sm_rank = RANK_C; }
