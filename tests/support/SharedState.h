// Every test ends with the game's own reset of its globals (the test entry calls this),
// so that the whole test program runs in one process as each test runs alone; a test that
// starts the game over within itself calls it too.
#pragma once

namespace qln_test {

// Frees what the globals hold and puts them back as they stand when the program starts;
// shuts SDL and the mixer down.
void resetSharedState();

}  // namespace qln_test
