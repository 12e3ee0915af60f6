// Story progress kept in the player record: per stage a 2-bit status in `storyStatus`
// and a 2-bit rank in `storyRank`, and the summaries the map and the statistics show.
// A stage id is world * 100 + n with world 1 to 8 and n 0 to 31; every other id reads 0
// and writes nothing. Nothing here saves the record.
#pragma once

// Ranks outside the record: 0 C, 1 B, 2 A, 4 the top rank (stored as 3).
enum StoryRankValue { RANK_C = 0, RANK_B = 1, RANK_A = 2, RANK_TOP = 4 };

// True when the id names a stage's fields in the record: world 1 to 8, number 0 to 31.
bool storyIdInRecord(int stageId);

// The status of a stage: 0 never cleared, bit value 1 a normal clear, 2 a clear with the
// special objective, OR-ed together.
int getStageStatus(int stageId);
// ORs status into the stage's field, so a status only gains.
void setStageStatus(int stageId, unsigned char status);
// The stored rank on the rank scale (a stored 3 reads as 4).
int getStageRank(int stageId);
// Replaces the stored rank (4 is stored as 3); the caller decides whether it is better.
void setStageRank(int stageId, unsigned char rank);

// Story completion points: 1 per cleared stage, 2 per stage whose special objective was
// met (122 with every stage of the story).
int getStoryPercentage();
// Bit w set for each world w of 1 to 7 whose boss (stage w10) is beaten.
unsigned STORY_VersusWorlds();
// The story medal 0 to 3.
int getMedal();
// A progress summary: the highest cleared id, the cleared, boss and special-cleared
// counts and the average rank on the rank scale (-1 with nothing cleared). The caller
// sets all five to 0 first.
void getStageInfo(int* last, int* cleared, int* bosses, int* special, int* avgRank);
// The world letter 'A' to 'H' of a stage id, or 0 outside worlds 1 to 8.
char getWorld(int stageId);
