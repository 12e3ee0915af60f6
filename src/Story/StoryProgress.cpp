#include "Story/StoryProgress.h"

#include "Engine/PlayerInfo.h"

namespace {

constexpr int kStatusWords = sizeof(PlayerInfo::storyStatus) / sizeof(PlayerInfo::storyStatus[0]);
constexpr unsigned kStoredTopRank = 3;

// The word and the shift of a stage's two bits; false for ids outside the record.
bool field(int stageId, int* word, int* shift) {
  if (stageId <= 0) return false;
  const int n = stageId % 100;
  if (n >= 32) return false;
  *word = (stageId / 100 - 1) * 2 + n / 16;
  *shift = 2 * (n % 16);
  return *word >= 0 && *word < kStatusWords;
}

unsigned get(const uint32_t* words, int stageId) {
  int word, shift;
  return field(stageId, &word, &shift) ? (words[word] >> shift) & 3u : 0u;
}

}  // namespace

int getStageStatus(int stageId) { return (int)get(playerInfo->storyStatus, stageId); }

void setStageStatus(int stageId, unsigned char status) {
  int word, shift;
  if (field(stageId, &word, &shift)) playerInfo->storyStatus[word] |= (uint32_t)(status & 3u) << shift;
}

int getStageRank(int stageId) {
  const unsigned stored = get(playerInfo->storyRank, stageId);
  return stored == kStoredTopRank ? 4 : (int)stored;
}

void setStageRank(int stageId, unsigned char rank) {
  int word, shift;
  if (!field(stageId, &word, &shift)) return;
  const uint32_t stored = rank == 4 ? kStoredTopRank : (rank & 3u);
  playerInfo->storyRank[word] = (playerInfo->storyRank[word] & ~(3u << shift)) | (stored << shift);
}

int getStoryPercentage() {
  int points = 0;
  for (uint32_t word : playerInfo->storyStatus) {
    for (int i = 0; i < 16; i++) {
      const unsigned value = (word >> (2 * i)) & 3u;
      points += value > 2 ? 2 : (int)value;
    }
  }
  return points;
}

char getWorld(int stageId) {
  const int world = stageId / 100;
  return world >= 1 && world <= 8 ? (char)('A' + world - 1) : 0;
}
