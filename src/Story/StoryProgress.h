// Story progress kept in the player record: per stage a 2-bit status in `storyStatus`.
#pragma once

// The status of stage id (world * 100 + n): 0 never cleared, bit value 1 a normal clear,
// 2 a clear with the special objective, OR-ed together. 0 for id 0 and for ids whose
// field lies outside the record.
int getStageStatus(int stageId);
