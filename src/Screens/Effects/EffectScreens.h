// What the manager-driven effects do with the screens they take over: draw them into a
// picture of their own, keyed on magenta, so that the screens beneath show through
// wherever the taken screens leave magenta.
#pragma once

#include <SDL/SDL.h>

class Screen;

// Fills `picture` with magenta, keys it on magenta and lets the `count` screens draw
// into it, bottom first.
void DrawScreensKeyed(SDL_Surface* picture, Screen** screens, int count);

// The still picture of an effect: the screens drawn once, after which the list the
// manager handed over is freed.
void CaptureScreens(SDL_Surface* capture, Screen** screens, int count);
