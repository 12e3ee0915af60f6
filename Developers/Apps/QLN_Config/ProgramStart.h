// The launcher's two ways of starting another program, both without a shell: the game
// from the launcher's folder, and the desktop's default handler for a web address.
#pragma once

#include <string>

// The game program's file name in the launcher's folder.
extern const char* const GAME_PROGRAM;

// Starts folder/GAME_PROGRAM by its full path, working in folder. False when it could not
// be started (missing, not executable).
bool startGame(const std::string& folder);
// Hands the address to xdg-open, found on the PATH. False when that could not be started.
bool openAddress(const std::string& address);
