// The table of the 99 stages: each row's texts and map cell from the story's stage
// records, with the routines that build, test and end it.
#pragma once

// Fills storyStages from the records; the table as the game starts.
void STORY_FillStageTable();

