// The game keeps its state in globals: the shared sprite and sound registry, the fonts,
// the mixer and the songs, the archive handle, the player record, the options and the
// language, the key table, the random streams, the story's table and more. Each module
// that keeps such state has a reset beside it; this is the one list of them, for runs
// that start the game over within one process (the tests, the tools). A new module with
// shared state adds its reset here.
#pragma once

// Frees what the globals hold and puts them back as they stand when the program starts;
// shuts the mixer and SDL down. A screen manager still alive is abandoned with its
// screens (its owner deletes it).
void resetProgramState();
