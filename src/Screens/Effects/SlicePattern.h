// The diagonal-slice wipe shared by the slice transitions: a 339 x 240 pattern built
// from the slice tile, two copies of which slide across the screen from both sides.
#pragma once

#include <SDL/SDL.h>

// A slide always has an odd number of steps: an even count is raised by one.
int oddSlideFrames(int frames);
// The step of a slide of `frames` steps at which the screen is fully covered.
int slideMiddleStep(int frames);

// The pattern, keyed on magenta, from the shared slice tile (imgSliceFade) mirrored
// into four quarters; the caller frees it. Without the tile the slices are plain black.
SDL_Surface* CreateSlicePattern();

// How far both copies have slid at `step` of a slide of `frames` steps (0 to 680).
int slideOffset(int frames, int step);
// Draws both copies at `step`: one coming in from the right, one from the left.
void DrawSlices(SDL_Surface* target, SDL_Surface* slices, int frames, int step);
