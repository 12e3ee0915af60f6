/*
 * Forwards the tests' reset to the game's own resetProgramState, adding nothing.
 */
#include "support/SharedState.h"

#include "ProgramState.h"

namespace qln_test {

void resetSharedState() { resetProgramState(); }

}  // namespace qln_test
