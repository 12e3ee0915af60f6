// A statistics report of the player record, written through the debug overlay's log
// once at start-up.
#pragma once

void printSaveFile(int slot);
