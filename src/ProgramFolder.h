// The game works in the folder of its own program file, wherever it was started from,
// so it reads its archive and writes its save and configuration there.
#pragma once

// Makes the folder of the running program the working folder; false (with the working
// folder unchanged and errno set) when the program's path cannot be found or entered.
bool changeToProgramFolder();
