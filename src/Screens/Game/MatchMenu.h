// What the menus over a paused match share (the pause and game-over menus): the menu
// fades in over the frozen match, its three entries take the highlight only once it is
// opaque, and the cursor runs beside the highlighted entry. Each screen keeps its own
// fade and selection; the rule is written here once.
#pragma once

#include <SDL/SDL.h>

// The fade a menu starts from, so that it shows from its 13th draw and is opaque from
// its 18th.
constexpr int MENU_FADE_START = -600;

// The fade after one more draw: 50 up, at most 255.
int nextMenuFade(int fade);

// Up, else Down, freshly pressed once the menu is opaque: the highlight moves over the
// three entries and wraps.
void moveMenuSelection(int* selection, int fade);

// The menu picture at its place with surface alpha `fade`, and the cursor by the
// highlighted entry once the menu is opaque; nothing while `fade` is below 1.
void drawMatchMenu(SDL_Surface* target, SDL_Surface* menu, int fade, int selection);

// The draw step's logic: the fade moves on, and the cursor runs once the menu is opaque.
void advanceMatchMenu(int* fade);
