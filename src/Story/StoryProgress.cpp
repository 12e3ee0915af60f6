#include "Story/StoryProgress.h"

#include "Engine/PlayerInfo.h"

namespace {

constexpr int kStatusWords = sizeof(PlayerInfo::storyStatus) / sizeof(PlayerInfo::storyStatus[0]);

}  // namespace

int getStageStatus(int stageId) {
  if (stageId <= 0) {
    return 0;
  }
  const int world = stageId / 100;
  const int n = stageId % 100;
  const int word = (world - 1) * 2 + n / 16;
  if (word < 0 || word >= kStatusWords) {
    return 0;
  }
  return (int)((playerInfo->storyStatus[word] >> (2 * (n % 16))) & 3u);
}
