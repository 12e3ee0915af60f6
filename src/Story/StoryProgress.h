// Story progress kept in the player record: per stage a 2-bit status in `storyStatus`
// and a 2-bit rank in `storyRank`, packed alike.
#pragma once

// The status of stage id (world * 100 + n): 0 never cleared, bit value 1 a normal clear,
// 2 a clear with the special objective, OR-ed together. 0 for id 0 and for ids whose
// field lies outside the record.
int getStageStatus(int stageId);
// ORs status (1 or 2) in: a status is never lowered. Ids outside the record do nothing.
void setStageStatus(int stageId, unsigned char status);
// The stored rank on the scale 0 C, 1 B, 2 A, 4 top (the record stores the top as 3).
int getStageRank(int stageId);
// Replaces the stored rank; the caller decides whether it is better.
void setStageRank(int stageId, unsigned char rank);

// Story completion points: 1 per cleared stage, 2 with its special objective met.
int getStoryPercentage();
// The world letter 'A' to 'H' of a stage id, 0 outside the eight worlds.
char getWorld(int stageId);
