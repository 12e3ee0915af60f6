// Microseconds per zoomed frame of the 160 x 120 playfield that minigames enlarge: the
// game's zoomSurfaceRGBA into its preallocated buffer against SDL_gfx's rotozoomSurface
// (angle 0, the zoom path) on the same 32-bit picture and factors, nearest and
// bilinear, and the whole per-frame ZoomSurface from a 16-bit playfield.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "Drawing/ZoomBuffer.h"

// SDL_gfx's header also declares a zoomSurfaceSize, which the game has too; only the
// one routine compared is declared here.
extern "C" SDL_Surface* rotozoomSurface(SDL_Surface* src, double angle, double zoom, int smooth);

namespace {

SDL_Surface* makeSurface(int w, int h, int bpp) {
  if (bpp == 16) return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
}

// A playfield with detail in every pixel, so no path can skip work.
SDL_Surface* makePlayfield(int bpp) {
  SDL_Surface* s = makeSurface(160, 120, bpp);
  for (int y = 0; y < 120; y++)
    for (int x = 0; x < 160; x++) {
      Uint32 c = SDL_MapRGB(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), static_cast<Uint8>(x ^ y));
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
      if (bpp == 16)
        *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(c);
      else
        *reinterpret_cast<Uint32*>(p) = c;
    }
  return s;
}

// Arguments: the factor in tenths, and smoothing.
double factorOf(const benchmark::State& state) { return state.range(0) / 10.0; }

void BM_zoomSurfaceRGBA(benchmark::State& state) {
  const double factor = factorOf(state);
  const int smooth = static_cast<int>(state.range(1));
  SDL_Surface* src = makePlayfield(32);
  int dw, dh;
  zoomSurfaceSize(160, 120, factor, factor, &dw, &dh);
  SDL_Surface* dst = makeSurface(dw, dh, 32);
  SDL_Rect from = {0, 0, 160, 120};
  SDL_Rect to = {0, 0, static_cast<Uint16>(dw), static_cast<Uint16>(dh)};
  for (auto _ : state) {
    zoomSurfaceRGBA(src, &from, dst, &to, 0, 0, smooth);
    benchmark::DoNotOptimize(dst->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// rotozoomSurface makes its target on every call, as a caller of it would each frame.
void BM_SDL_gfx_rotozoomSurface(benchmark::State& state) {
  const double factor = factorOf(state);
  const int smooth = static_cast<int>(state.range(1));
  SDL_Surface* src = makePlayfield(32);
  for (auto _ : state) {
    SDL_Surface* out = rotozoomSurface(src, 0.0, factor, smooth);
    benchmark::DoNotOptimize(out->pixels);
    SDL_FreeSurface(out);
  }
  SDL_FreeSurface(src);
}

// What a minigame pays per frame: the copy of its 16-bit playfield and the zoom.
void BM_ZoomSurface_from16bit(benchmark::State& state) {
  const double factor = factorOf(state);
  const int smooth = static_cast<int>(state.range(1));
  SDL_Surface* field = makePlayfield(16);
  int dw, dh;
  zoomSurfaceSize(160, 120, factor, factor, &dw, &dh);
  GFXBuffer* buffer = GFX_CreateBuffer(160, 120, dw, dh);
  SDL_Rect region = {0, 0, 160, 120};
  SDL_Rect out;
  for (auto _ : state) {
    SDL_Surface* zoomed = ZoomSurface(field, &region, &out, factor, factor, smooth, buffer);
    benchmark::DoNotOptimize(zoomed->pixels);
    benchmark::ClobberMemory();
  }
  GFX_FreeBuffer(buffer);
  SDL_FreeSurface(field);
}

void factors(benchmark::internal::Benchmark* b) {
  for (int smooth = 0; smooth < 2; smooth++)
    for (int tenths : {5, 15, 20, 30}) b->Args({tenths, smooth});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_zoomSurfaceRGBA)->Apply(factors);
BENCHMARK(BM_SDL_gfx_rotozoomSurface)->Apply(factors);
BENCHMARK(BM_ZoomSurface_from16bit)->Apply(factors);

}  // namespace

BENCHMARK_MAIN();
