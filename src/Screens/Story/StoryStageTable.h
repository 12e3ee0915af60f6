// The table of the 99 stages: each row's texts and map cell from the story's stage
// records, with the routines that build, test and end it.
#pragma once

// Fills storyStages from the records; the table as the game starts.
void STORY_FillStageTable();

// The Init of a stage whose own routines are not written yet: a one-board match of its
// world without a goal, cleared only through the pause menu's items or left through it.
int stage_StandIn_Init();
