// Plays the story's rule stages with the board-watching player and prints, for each
// stage and seed, whether it was cleared, the clear's frames and the tries it took.
//
// usage: qln_stage_runs ARCHIVE MINUTES SEEDS [--turns=N] [STAGE...]
// Without stages every rule stage of the table is played, in table order; the player
// looks N turns ahead (2 unless given).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Screens/ScreenManager.h"
#include "StageRuns.h"
#include "Story/RuleStages.h"
#include "Story/StoryStages.h"
#include "ToolScreen.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ARCHIVE MINUTES SEEDS [--turns=N] [STAGE...]\n", argv[0]);
    return 2;
  }
  const int frames = std::atoi(argv[2]) * 1800;
  const int seeds = std::atoi(argv[3]);
  SDL_Surface* video = openToolGame("qln_stage_runs", argv[1]);
  if (video == nullptr) return 1;
  std::vector<int> rows;
  int turns = 2, first = 4;
  if (argc > 4 && std::strncmp(argv[4], "--turns=", 8) == 0) {
    turns = std::atoi(argv[4] + 8);
    first = 5;
  }
  for (int i = first; i < argc; i++) {
    const int row = getStoryStage(std::atoi(argv[i]));
    if (row < 0 || ruleStage(std::atoi(argv[i])) == nullptr) {
      std::fprintf(stderr, "qln_stage_runs: %s is no rule stage\n", argv[i]);
      return 2;
    }
    rows.push_back(row);
  }
  if (rows.empty())
    for (int i = 0; i < STORY_STAGES; i++)
      if (ruleStage(storyStages[i].id) != nullptr) rows.push_back(i);
  ScreenManager manager(video);
  globalScreenManager = &manager;
  for (int row : rows) {
    for (int seed = 1; seed <= seeds; seed++) {
      const StageRun run = playRuleStage(&manager, row, (unsigned)seed, frames, turns);
      std::printf("%d seed %d %s clear %d tries %d frames %d\n", storyStages[row].id, seed,
                  run.cleared ? "cleared" : "not-cleared", run.clearFrames, run.tries, run.framesPlayed);
      std::fflush(stdout);
    }
  }
  globalScreenManager = nullptr;
  return 0;
}
