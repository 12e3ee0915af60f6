// The eight block kinds stay apart for players who see red and green alike: the built
// archive's idle blocks, seen through simulated deuteranopia and protanopia (the full-
// strength matrices of Machado, Oliveira and Fernandes 2009 in linear RGB), keep their
// body colours and their whole pictures far apart in CIELAB, and the marks they carry
// have shapes of their own.
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "PLIB.h"
#include "support/BuiltArchiveFixture.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

const Matrix NORMAL = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix DEUTERANOPIA = {{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
const Matrix PROTANOPIA = {{{0.152286, 1.052583, -0.204868},
                            {0.114503, 0.786281, 0.099216},
                            {-0.003882, -0.048116, 1.051998}}};

const char* const KINDS[8] = {"fire", "water", "wood", "metal", "earth", "wind", "void", "inert"};

double linear(double v) {
  v /= 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A colour as someone with the given vision sees it, in CIELAB (D65).
Lab seen(const Matrix& m, Uint8 r, Uint8 g, Uint8 b) {
  double in[3] = {linear(r), linear(g), linear(b)}, l[3];
  for (int i = 0; i < 3; i++) l[i] = std::fmin(1.0, std::fmax(0.0, m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]));
  double xyz[3] = {(0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.9505,
                   0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2],
                   (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.089};
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(xyz[1]) - 16, 500 * (f(xyz[0]) - f(xyz[1])), 200 * (f(xyz[1]) - f(xyz[2]))};
}

double distance(const Lab& a, const Lab& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

struct Block {
  std::vector<SDL_Color> pixels;
  SDL_Color body;  // the colour most of the block is
};

class BlockColoursTest : public qln_test::BuiltArchiveTest {
 protected:
  Block load(int entry) {
    Block b;
    SDL_RWops* rw = nullptr;
    EXPECT_GT(LibExtractRW(&rw, &QuillonEPLib, static_cast<unsigned>(entry)), 0);
    SDL_Surface* s = IMG_Load_RW(rw, 0);
    LibFreeRW(rw);
    EXPECT_NE(s, nullptr);
    if (s == nullptr) return b;
    std::map<Uint32, int> counts;
    for (int y = 0; y < s->h; y++)
      for (int x = 0; x < s->w; x++) {
        Uint32 p = 0;
        const Uint8* at = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        for (int k = 0; k < s->format->BytesPerPixel; k++) p |= static_cast<Uint32>(at[k]) << (8 * k);
        SDL_Color c;
        SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
        b.pixels.push_back(c);
        counts[c.r << 16 | c.g << 8 | c.b]++;
      }
    SDL_FreeSurface(s);
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (it->second > most->second) most = it;
    b.body = {static_cast<Uint8>(most->first >> 16), static_cast<Uint8>(most->first >> 8),
              static_cast<Uint8>(most->first), 0};
    return b;
  }
};

TEST_F(BlockColoursTest, EveryPairOfKindsStaysApartInNormalAndRedGreenBlindVision) {
  std::vector<Block> blocks;
  for (int k = 0; k < 8; k++) blocks.push_back(load(PLIB_sprites_common_idle_block_fire_sprblocks_0_png + k));
  const std::pair<const char*, const Matrix*> visions[] = {
      {"normal vision", &NORMAL}, {"deuteranopia", &DEUTERANOPIA}, {"protanopia", &PROTANOPIA}};
  for (const auto& [vision, m] : visions) {
    SCOPED_TRACE(vision);
    for (int a = 0; a < 8; a++)
      for (int b = a + 1; b < 8; b++) {
        const Block& x = blocks[a];
        const Block& y = blocks[b];
        ASSERT_EQ(x.pixels.size(), y.pixels.size());
        // their body colours alone tell them apart
        double body = distance(seen(*m, x.body.r, x.body.g, x.body.b), seen(*m, y.body.r, y.body.g, y.body.b));
        EXPECT_GE(body, 20.0) << KINDS[a] << " and " << KINDS[b];
        // and the whole pictures, marks and all, differ further still
        double sum = 0;
        for (size_t i = 0; i < x.pixels.size(); i++) {
          const SDL_Color& p = x.pixels[i];
          const SDL_Color& q = y.pixels[i];
          sum += distance(seen(*m, p.r, p.g, p.b), seen(*m, q.r, q.g, q.b));
        }
        EXPECT_GE(sum / x.pixels.size(), 20.0) << KINDS[a] << " and " << KINDS[b];
      }
  }
}

TEST_F(BlockColoursTest, EveryKindsMarkHasAShapeOfItsOwn) {
  // the mark is what is not the block's body colour (the edge is the same for all)
  auto mark = [](const Block& b) {
    std::vector<bool> m;
    for (const SDL_Color& c : b.pixels) m.push_back(c.r != b.body.r || c.g != b.body.g || c.b != b.body.b);
    return m;
  };
  std::vector<std::vector<bool>> marks;
  for (int k = 0; k < 8; k++) marks.push_back(mark(load(PLIB_sprites_common_idle_block_fire_sprblocks_0_png + k)));
  for (int a = 0; a < 8; a++)
    for (int b = a + 1; b < 8; b++) {
      int differing = 0;
      for (size_t i = 0; i < marks[a].size(); i++) differing += marks[a][i] != marks[b][i];
      EXPECT_GE(differing, 12) << KINDS[a] << " and " << KINDS[b] << " share a shape";
    }
}

}  // namespace
