// SDL_image's decoders, refusing a picture of 8 bits or fewer without a palette: a
// damaged file can decode to one, and SDL crashes when it converts or blits it.
#pragma once

#include <SDL.h>

// Each picture is counted among the live surfaces (DrawingHelpers.h).
SDL_Surface* DecodePicture(SDL_RWops* rw, int freesrc);
// A file is opened as every file the game reads (never waiting, a regular file only; a
// refused one is said on standard output) and decoded from that open file.
SDL_Surface* DecodePictureFile(const char* path);
