// The ways out of a story stage's match that remove screens.
#pragma once

// The pause menu's way back to the map, called every frame once chosen; and the end of a
// lost one-board stage, called once its covering transition has covered the screen.
// For now each counts its calls and removes the match screens as the story would (the
// pause screen, the mode screen and the arena; or the two screens under the top one).
int stage_BackToMap();
int stage_End_Single_Lose();
extern int stage_BackToMapCalls;
extern int stage_End_Single_LoseCalls;
