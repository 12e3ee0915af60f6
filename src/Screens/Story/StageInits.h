// The Init routines of the table's stages: they start the stage and build its screens
// under the map's covering transition.
#pragma once

// A rule stage: its scratch words, the heroine's match on its board and its arena
// settings (a puzzle stage also loads its puzzle).
int stage_Rule_Init();
// A minigame stage: the minigame menu below the top screen, preset to its game.
int stage_Minigame_Init();
// Loads a puzzle of the archive into board 0 of the story arena: the moves allowed, or -1.
int story_LoadPuzzle(const char* path);
