// The story's boss battles on the screens: a world boss (110 to 610) starts with the
// character selection's VS display, whose end calls the stage's CheckClear slot, the
// battle starter; the final battle (813) starts at once from its Init. The starters
// build the arena and the versus screen with the boss table's values; the Ends take
// the battle's screens away and hand the map the result code.
#pragma once

struct StoryStage;

// Gives a boss stage's row its routines; other rows are left as they are.
void STORY_SetBossRoutines(StoryStage& row);

int stage_110_Init();
int stage_110_CheckClear();
int stage_110_End();
int stage_210_Init();
int stage_210_CheckClear();
int stage_210_End();
int stage_310_Init();
int stage_310_CheckClear();
int stage_310_End();
int stage_410_Init();
int stage_410_CheckClear();
int stage_410_End();
int stage_510_Init();
int stage_510_CheckClear();
int stage_510_End();
int stage_610_Init();
int stage_610_CheckClear();
int stage_610_End();
int stage_813_Init();
int stage_813_End();
