// Microseconds per frame for enlarging the 320 x 240 16-bit picture by 2, 3 and 4:
// the game's Zoom_x2..x4 against SDL 1.2's SDL_SoftStretch and, where it is installed,
// SDL_gfx's zoomSurface on the same surfaces, and a plain copy of the output bytes as
// the floor.
#include <benchmark/benchmark.h>

#include <SDL.h>
#ifdef QLN_WITH_SDL_GFX
#include <SDL_rotozoom.h>
#endif

#include <cstring>

#include "Screens/ScreenZoom.h"

namespace {

SDL_Surface* makeSurface(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

// A picture with detail in every pixel, so no path can skip work.
SDL_Surface* makeFrame() {
  SDL_Surface* s = makeSurface(320, 240);
  for (int y = 0; y < 240; y++) {
    Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < 320; x++) row[x] = static_cast<Uint16>(x * 31 + y * 977);
  }
  return s;
}

void (*const zooms[])(SDL_Surface*, SDL_Surface*) = {nullptr, nullptr, Zoom_x2, Zoom_x3, Zoom_x4};

void softStretch(SDL_Surface* src, SDL_Surface* dst) { SDL_SoftStretch(src, nullptr, dst, nullptr); }

// One frame per iteration into a prepared window-sized buffer.
void enlargeFrames(benchmark::State& state, void (*enlarge)(SDL_Surface*, SDL_Surface*)) {
  const int k = static_cast<int>(state.range(0));
  SDL_Surface* src = makeFrame();
  SDL_Surface* dst = makeSurface(320 * k, 240 * k);
  for (auto _ : state) {
    enlarge(src, dst);
    benchmark::DoNotOptimize(dst->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

void BM_Zoom(benchmark::State& state) { enlargeFrames(state, zooms[state.range(0)]); }

void BM_SDL_SoftStretch(benchmark::State& state) { enlargeFrames(state, softStretch); }

#ifdef QLN_WITH_SDL_GFX
// zoomSurface makes a new surface on every call, as a caller of it would each frame.
void BM_SDL_gfx_zoomSurface(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  SDL_Surface* src = makeFrame();
  for (auto _ : state) {
    SDL_Surface* out = zoomSurface(src, k, k, SMOOTHING_OFF);
    benchmark::DoNotOptimize(out->pixels);
    SDL_FreeSurface(out);
  }
  SDL_FreeSurface(src);
}
BENCHMARK(BM_SDL_gfx_zoomSurface)->DenseRange(2, 4)->Unit(benchmark::kMicrosecond);
#endif

void BM_PlainCopyOfOutputBytes(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  SDL_Surface* from = makeSurface(320 * k, 240 * k);
  SDL_Surface* to = makeSurface(320 * k, 240 * k);
  const size_t bytes = static_cast<size_t>(from->pitch) * from->h;
  for (auto _ : state) {
    std::memcpy(to->pixels, from->pixels, bytes);
    benchmark::DoNotOptimize(to->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}

BENCHMARK(BM_Zoom)->DenseRange(2, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SDL_SoftStretch)->DenseRange(2, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopyOfOutputBytes)->DenseRange(2, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
