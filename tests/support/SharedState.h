// The game keeps its state in globals: the shared sprite and sound registry, the font
// palettes, the mixer and the songs, the archive handle, the player record, the options
// and the language, the key table, the debug log, the frame pacer, the block opacity and
// more. Every test ends with this reset (the test entry calls it), so that the whole test
// program runs in one process as each test runs alone; a test that starts the game over
// within itself calls it too.
#pragma once

namespace qln_test {

// Frees what the globals hold and puts them back as they stand when the program starts;
// shuts SDL and the mixer down.
void resetSharedState();

}  // namespace qln_test
