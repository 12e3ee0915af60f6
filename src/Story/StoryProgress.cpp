#include "Story/StoryProgress.h"

#include "Engine/PlayerInfo.h"
#include "Engine/TwoBitSlots.h"

namespace {

constexpr int kWorlds = 8;
constexpr int kNumbersPerWorld = 32;
constexpr int kStoredTopRank = 3;

// The slot of a stage in the status and rank arrays, or -1 for an id that names no
// field of the record.
int slotOf(int stageId) {
  return storyIdInRecord(stageId) ? kNumbersPerWorld * (stageId / 100 - 1) + stageId % 100 : -1;
}

}  // namespace

bool storyIdInRecord(int stageId) {
  // A number of 32 or more would reach into the next world's fields.
  const int world = stageId / 100;
  return stageId > 0 && world >= 1 && world <= kWorlds && stageId % 100 < kNumbersPerWorld;
}

int getStageStatus(int stageId) {
  const int slot = slotOf(stageId);
  return slot < 0 ? 0 : (int)getTwoBitSlot(playerInfo->storyStatus, slot);
}

unsigned STORY_VersusWorlds() {
  unsigned worlds = 0;
  for (int w = 1; w <= 7; w++) {
    if (getStageStatus(w * 100 + 10) > 0) worlds |= 1u << w;
  }
  return worlds;
}

void setStageStatus(int stageId, unsigned char status) {
  const int slot = slotOf(stageId);
  if (slot >= 0) {
    setTwoBitSlot(playerInfo->storyStatus, slot, getTwoBitSlot(playerInfo->storyStatus, slot) | status);
  }
}

int getStageRank(int stageId) {
  const int slot = slotOf(stageId);
  if (slot < 0) {
    return 0;
  }
  const int stored = (int)getTwoBitSlot(playerInfo->storyRank, slot);
  return stored == kStoredTopRank ? RANK_TOP : stored;
}

void setStageRank(int stageId, unsigned char rank) {
  const int slot = slotOf(stageId);
  if (slot >= 0) {
    setTwoBitSlot(playerInfo->storyRank, slot, rank == RANK_TOP ? kStoredTopRank : rank);
  }
}

int getStoryPercentage() {
  int points = 0;
  for (int slot = 0; slot < kWorlds * kNumbersPerWorld; slot++) {
    const int value = (int)getTwoBitSlot(playerInfo->storyStatus, slot);
    points += value < 2 ? value : 2;
  }
  return points;
}

int getMedal() {
  int cleared = 0, good = 0, top = 0;
  for (int w = 1; w <= kWorlds; w++) {
    for (int n = 1; n < kNumbersPerWorld; n++) {
      const int id = w * 100 + n;
      if (getStageStatus(id) <= 0) {
        continue;
      }
      cleared++;
      const int rank = getStageRank(id);
      top += rank == RANK_TOP;
      good += rank >= RANK_A;
    }
  }
  if (top > 49) return 3;
  if (good > 49) return 2;
  return cleared >= 50 ? 1 : 0;
}

void getStageInfo(int* last, int* cleared, int* bosses, int* special, int* avgRank) {
  for (int w = 1; w <= kWorlds; w++) {
    for (int n = 0; n < kNumbersPerWorld; n++) {
      const int id = w * 100 + n;
      const int status = getStageStatus(id);
      if (status <= 0) {
        continue;
      }
      const int rank = getStageRank(id);
      // C, B, A and the top rank weigh 10, 20, 30 and 40.
      *avgRank += rank <= 3 ? 10 * (rank + 1) : 10 * rank;
      *last = id;
      *cleared += 1;
      if ((n == 10 && w <= 7) || id == 813) {
        *bosses += 1;
      }
      if (status > 1) {
        *special += 1;
      }
    }
  }
  if (*cleared > 0) {
    *avgRank = (*avgRank / *cleared + 5) / 10;
  }
  // Back from the weights to the rank scale: 1 to 3 become C to A, 4 stays the top.
  if (*avgRank <= 3) {
    *avgRank -= 1;
  }
}

char getWorld(int stageId) {
  const int world = stageId / 100;
  return world >= 1 && world <= kWorlds ? (char)('A' + world - 1) : 0;
}
