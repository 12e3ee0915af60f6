// Leaving a match from a screen above it. The match is the arena and its mode screen,
// the screen directly above the arena; they are taken off the stack by identity,
// wherever they stand, so that a screen that leaves never removes the wrong ones.
#pragma once

class GameScreen;
class Screen;

// The nearest arena below `screen` on its stack, or NULL.
GameScreen* arenaBelow(Screen* screen);

// Removes the arena and its mode screen (when that stands below `caller`); with storyMap
// also the screen directly under the arena, the story's map. `next` takes their place
// below `caller`, which goes last.
void leaveMatch(Screen* caller, GameScreen* arena, bool storyMap, Screen* next);

// The main menu the pause, game-over and result screens leave for: its wheel comes in
// after the 14 frames of background these screens give it.
Screen* mainMenuAfterMatch();
