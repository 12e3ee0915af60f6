/*
 * Converts a surface to RGB through its own pixel format and hands it to libpng row by row, so one
 * row buffer serves the whole picture.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "Drawing/DrawingHelpers.h"

bool writePng(SDL_Surface* picture, const char* path) {
  FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(picture->w) * 3);
  // A libpng error jumps back here with a nonzero value, so ok turns false and control falls to
  // the shared cleanup; row is built earlier, so the jump skips no destructor.
  bool ok = info != nullptr && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, out);
    png_set_IHDR(png, info, picture->w, picture->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture->h; y++) {
      for (int x = 0; x < picture->w; x++) {
        Uint8 r, g, b;
        SDL_GetRGB(GetPixel(picture, x, y), picture->format, &r, &g, &b);
        // Three bytes a pixel: x = 2 fills bytes 6 to 8.
        row[3 * x] = r;
        row[3 * x + 1] = g;
        row[3 * x + 2] = b;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  // Closing comes first so the file is closed after a failure too, and a failed final flush
  // counts.
  return std::fclose(out) == 0 && ok;
}

bool shootPng(SDL_Surface* picture, const std::string& path, const char* tool) {
  if (!writePng(picture, path.c_str())) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}
