// The archive loaders against a small archive made by the project's own packer and builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Dmalloc.h"
#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/ZoomBuffer.h"
#include "support/ArchiveFixture.h"
#include "support/VideoFixture.h"

namespace {

// The values are the entries' positions in the archive, and the expected error lines spell them
// out: kBroken is [2], kWalkAex is [3]. Moving or inserting an entry changes those texts, and also
// the 12 that stands for kEntries + 5.
enum Entry {
  kKeyed,      // 24-bit: white with a magenta column
  kPalette8,   // 8-bit palette picture
  kBroken,     // bytes no decoder takes
  kWalkAex,    // 2 frames of 2 x 2 side by side, magenta key
  kWalkStrip,  // its strip: frame 0 red, frame 1 green
  kBadAex,     // frame table cut short
  kScenePic,   // found by path
  kEntries,
};

// Takes ownership of the surface and frees it. Each call overwrites the same tmp.bmp, so the bytes
// are read back before returning.
std::vector<unsigned char> surfaceBytes(SDL_Surface* s) {
  SDL_SaveBMP(s, "tmp.bmp");
  SDL_FreeSurface(s);
  return qln_test::readBytes("tmp.bmp");
}

SDL_Surface* rgb(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  // SDL_Rect has 16-bit fields, and brace initialisation does not accept an int variable without a
  // cast.
  SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
}

// Frames of 2 x 2 side by side, restarting, drawn at (5, 6) by default.
std::vector<unsigned char> aex(int count, int keyed, const std::vector<unsigned char>& frames) {
  // The header is 21 bytes, all zero at first. Only the low byte of each two-byte field is set
  // below, so sizes, positions and the count must stay under 256.
  std::vector<unsigned char> b(21 + frames.size(), 0);
  b[1] = 2;  // width
  b[3] = 2;  // height
  b[5] = 1;  // loop mode
  b[6] = 5;  // x
  b[8] = 6;  // y
  b[10] = static_cast<unsigned char>(keyed);
  b[13] = static_cast<unsigned char>(count);
  // Each frame is a pair of bytes, duration and event flag. The count is not derived from them,
  // which lets a test claim more frames than it supplies.
  std::copy(frames.begin(), frames.end(), b.begin() + 21);
  return b;
}

class ArchiveLoadersTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the loaders and tests below use its screen; TearDown goes
    // the other way and closes the archive before the base cleans up.
    VideoTest::SetUp();
    SDL_Surface* keyed = rgb(3, 1);
    fill(keyed, 0, 0, 3, 1, 255, 255, 255);
    fill(keyed, 1, 0, 1, 1, 255, 0, 255);
    SDL_Surface* pal = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
    // Entry 1 has a green value of 200, which the palette test looks for to see that the stored
    // colours survived loading.
    SDL_Color colours[2] = {{255, 0, 255, 0}, {10, 200, 230, 0}};
    SDL_SetColors(pal, colours, 0, 2);
    SDL_Surface* strip = rgb(4, 2);
    fill(strip, 0, 0, 2, 2, 255, 0, 0);
    fill(strip, 2, 0, 2, 2, 0, 255, 0);
    SDL_Surface* scene = rgb(5, 5);

    std::vector<qln_test::ArchiveEntry> entries(kEntries);
    entries[kKeyed] = {"sprites/a_keyed.bmp", surfaceBytes(keyed)};
    entries[kPalette8] = {"sprites/b_palette.bmp", surfaceBytes(pal)};
    entries[kBroken] = {"sprites/c_broken.png", std::vector<unsigned char>(100, 0x5A)};
    // Frame 0 lasts one draw and has its event flag set; frame 1 lasts two draws without a flag.
    entries[kWalkAex] = {"sprites/d_walk.aex", aex(2, 1, {1, 1, 2, 0})};
    entries[kWalkStrip] = {"sprites/d_walk.bmp", surfaceBytes(strip)};
    // Three frames need 6 bytes, but the table holds 3.
    entries[kBadAex] = {"sprites/e_bad.aex", aex(3, 0, {1, 0, 1})};
    entries[kScenePic] = {"scenes/pic.bmp", surfaceBytes(scene)};
    // A failed assertion here leaves SetUp before lib is opened. TearDown still runs then and
    // passes lib to CloseHeader, so lib is value-initialised at its declaration.
    ASSERT_EQ(qln_test::buildTestArchive(entries, "test.eplib"), 0);
    lib = CreateLibData("test.eplib", true);
  }
  void TearDown() override {
    CloseHeader(&lib);
    VideoTest::TearDown();
  }

  // Runs a load with standard output captured.
  template <typename F>
  auto quietly(F load, std::string* out = nullptr) {
    testing::internal::CaptureStdout();
    auto result = load();
    // The capture is ended even if the caller does not want the text, because GoogleTest allows
    // just one capture of standard output at a time.
    const std::string text = testing::internal::GetCapturedStdout();
    if (out != nullptr) *out = text;
    return result;
  }

  LibData lib{};
};

TEST_F(ArchiveLoadersTest, PicturesLoadInTheDisplayFormatOrAsStored) {
  SDL_Surface* keyed = LoadImageLib(&lib, kKeyed);
  ASSERT_NE(keyed, nullptr);
  // LoadImageLib converts the 24-bit picture to the 16-bit format of the screen, while the palette
  // variants keep the stored depth, 8 or 24 bits below.
  EXPECT_EQ(keyed->format->BitsPerPixel, 16);
  EXPECT_EQ(keyed->format->Rmask, screen->format->Rmask);
  EXPECT_EQ(keyed->w, 3);

  SDL_Surface* pal = LoadImagePaletteLib(&lib, kPalette8);
  ASSERT_NE(pal, nullptr);
  EXPECT_EQ(pal->format->BitsPerPixel, 8);
  ASSERT_NE(pal->format->palette, nullptr);
  EXPECT_EQ(pal->format->palette->colors[1].g, 200);

  SDL_Surface* byName = LoadImageLibStr(&lib, "scenes/pic.bmp");
  SDL_Surface* byNameAsStored = LoadImagePaletteLibStr(&lib, "scenes/pic.bmp");
  ASSERT_NE(byName, nullptr);
  ASSERT_NE(byNameAsStored, nullptr);
  EXPECT_EQ(byName->format->BitsPerPixel, 16);
  EXPECT_EQ(byNameAsStored->format->BitsPerPixel, 24);

  for (SDL_Surface* s : {keyed, pal, byName, byNameAsStored}) fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "s");
}

TEST_F(ArchiveLoadersTest, TheMagentaKeyShowsTheBackground) {
  SDL_Surface* keyed = LoadImageLib(&lib, kKeyed);
  ASSERT_NE(keyed, nullptr);
  setTransparentColor(keyed, true, -1, 0, -1);
  SDL_Surface* dst = CreateBuffer(3, 1);
  DrawImage(dst, keyed, 0, 0);
  // The middle pixel is magenta and is skipped by the blit, so the buffer keeps its 0 there, while
  // the white pixel beside it is copied.
  EXPECT_EQ(GetPixel(dst, 1, 0), 0u);
  EXPECT_EQ(GetPixel(dst, 0, 0), SDL_MapRGB(dst->format, 255, 255, 255));
  SDL_FreeSurface(dst);
  SDL_FreeSurface(keyed);
}

TEST_F(ArchiveLoadersTest, FailedLoadsGiveNullAndOneLineAndLeakNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the archive comes in
    // as the argument.
    SDL_Surface* (*load)(LibData*);
    const char* line;
  };
  // The last case names an entry that is in the archive and loads by index, yet cannot be found by
  // its path, unlike scenes/pic.bmp.
  const Case cases[] = {
      {"undecodable", [](LibData* l) { return LoadImageLib(l, kBroken); }, "LoadImageLib >> ERROR! No file: [2]\n"},
      {"undecodable, as stored", [](LibData* l) { return LoadImagePaletteLib(l, kBroken); },
       "LoadImagePaletteLib >> ERROR! No file: [2]\n"},
      {"missing path", [](LibData* l) { return LoadImageLibStr(l, "scenes/none.bmp"); },
       "LoadImageLibStr >> ERROR! couldnt load file: scenes/none.bmp\n"},
      {"missing path, as stored", [](LibData* l) { return LoadImagePaletteLibStr(l, "scenes/none.bmp"); },
       "LoadImagePaletteLibStr >> ERROR! couldnt load file: scenes/none.bmp\n"},
      {"path of an unnamed entry", [](LibData* l) { return LoadImageLibStr(l, "sprites/a_keyed.bmp"); },
       "LoadImageLibStr >> ERROR! couldnt load file: sprites/a_keyed.bmp\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two counters are running totals, so the growth during the load is compared: as many
    // blocks must be freed as were allocated, whichever step failed.
    const int allocs = Dmalloc_number, frees = Dfree_number;
    std::string out;
    EXPECT_EQ(quietly([&] { return c.load(&lib); }, &out), nullptr);
    EXPECT_EQ(out, c.line);
    EXPECT_EQ(Dmalloc_number - allocs, Dfree_number - frees);
  }
}

// A screen frees all it made when its live count is back where it was.
TEST_F(ArchiveLoadersTest, EverySurfaceMadeCountsAsLiveUntilTheGamesFreeRoutine) {
  // The count is compared with its value at the start and not with 0, so whatever earlier tests
  // left in it does not matter.
  const int before = DSDL_LiveSurfaces;
  AnimationEX walk{};
  std::vector<SDL_Surface*> made = {
      LoadImageLib(&lib, kKeyed), LoadImagePaletteLib(&lib, kPalette8), LoadImageLibStr(&lib, "scenes/pic.bmp"),
      LoadImagePaletteLibStr(&lib, "scenes/pic.bmp"), CreateBuffer(4, 4), CreateBufferAlpha(4, 4)};
  ASSERT_EQ(LoadAEXLib(&lib, &walk, kWalkAex, kWalkStrip), 1);
  GFXBuffer* zoom = GFX_CreateBuffer(4, 4, 8, 8);  // a source and a target
  for (SDL_Surface* s : made) ASSERT_NE(s, nullptr);
  // Six surfaces in made, one strip in walk and two in zoom give 9.
  EXPECT_EQ(DSDL_LiveSurfaces - before, 9);

  // One load fails while decoding and the other while looking up the path. Neither may leave a
  // surface counted as live, so the total stays at 9.
  EXPECT_EQ(quietly([&] { return LoadImageLib(&lib, kBroken); }), nullptr);
  EXPECT_EQ(quietly([&] { return LoadImagePaletteLibStr(&lib, "scenes/none.bmp"); }), nullptr);
  EXPECT_EQ(DSDL_LiveSurfaces - before, 9);

  for (SDL_Surface* s : made) fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "s");
  FreeAEX(&walk);
  GFX_FreeBuffer(zoom);
  // Freeing null must not lower the count, or the comparison below would be off by one.
  fun_DSDL_FreeSurface(nullptr, __FILE__, __LINE__, "nothing");
  EXPECT_EQ(DSDL_LiveSurfaces, before);
}

TEST_F(ArchiveLoadersTest, AnEntryBeyondTheTableGivesNullWithTheLoadersLine) {
  std::string out;
  EXPECT_EQ(quietly([&] { return LoadImageLib(&lib, kEntries + 5); }, &out), nullptr);
  // kEntries is 7, so the index asked for is 12. The text is searched and not compared whole,
  // which allows for other lines around it.
  EXPECT_NE(out.find("LoadImageLib >> ERROR! couldnt load file: # 12\n"), std::string::npos) << out;
}

TEST_F(ArchiveLoadersTest, WithoutTheArchiveEveryLoaderGivesNull) {
  LibData missing = CreateLibData("absent.eplib", true);
  AnimationEX walk{};
  std::string out;
  EXPECT_EQ(quietly([&] { return LoadImageLib(&missing, kKeyed); }, &out), nullptr);
  EXPECT_NE(out.find("LoadImageLib >> ERROR! couldnt load file: # 0\n"), std::string::npos) << out;
  EXPECT_EQ(quietly([&] { return LoadImagePaletteLibStr(&missing, "scenes/pic.bmp"); }), nullptr);
  EXPECT_EQ(quietly([&] { return LoadAEXLib(&missing, &walk, kWalkAex, kWalkStrip); }, &out), 0);
  EXPECT_NE(out.find("LoadAEXLib >> ERROR! couldnt load file: [3]\n"), std::string::npos) << out;
  // The failed load leaves walk empty, so running it reports the end at once, just as for an
  // animation without frames.
  EXPECT_EQ(walk.count, 0);
  EXPECT_EQ(walk.image, nullptr);
  EXPECT_EQ(RunAEX(screen, &walk), 1);
}

TEST_F(ArchiveLoadersTest, CountingVariantsCountAndLoadTheSame) {
  const int before = DLoadImageLib_number;
  // The extra arguments select the overloads that count. Each of the four calls adds one to the
  // same counter, whether it loads by index or by path, converted or as stored.
  SDL_Surface* a = LoadImageLib(&lib, kKeyed, __FILE__, __LINE__, "(name not set)", "PLIB_sprites_a_keyed_bmp");
  SDL_Surface* b = LoadImagePaletteLib(&lib, kPalette8, __FILE__, __LINE__, "(name not set)", "PLIB_x");
  SDL_Surface* c = LoadImageLibStr(&lib, "scenes/pic.bmp", __FILE__, __LINE__, "(name not set)");
  SDL_Surface* d = LoadImagePaletteLibStr(&lib, "scenes/pic.bmp", __FILE__, __LINE__, "(name not set)");
  EXPECT_EQ(DLoadImageLib_number - before, 4);
  for (SDL_Surface* s : {a, b, c, d}) {
    EXPECT_NE(s, nullptr);
    SDL_FreeSurface(s);
  }
}

TEST_F(ArchiveLoadersTest, AnimationsComeWithTheirKeyedStrip) {
  AnimationEX walk{};
  ASSERT_EQ(LoadAEXLib(&lib, &walk, kWalkAex, kWalkStrip), 1);
  EXPECT_EQ(walk.count, 2);
  EXPECT_EQ(walk.x, 5);
  EXPECT_EQ(walk.y, 6);
  ASSERT_NE(walk.image, nullptr);
  EXPECT_TRUE(walk.image->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(walk.image->format->BitsPerPixel, 16);
  // Without a position RunAEX draws at the animation's own x and y, here (5, 6), which is where
  // the pixels are read. Three calls play it through: 100 for the flagged red frame, 0 for the
  // first draw of the green frame and 1 for its second.
  EXPECT_EQ(RunAEX(screen, &walk), 100);  // frame 0 lasts one draw and reports
  EXPECT_EQ(GetPixel(screen, 5, 6), SDL_MapRGB(screen->format, 255, 0, 0));
  EXPECT_EQ(RunAEX(screen, &walk), 0);
  EXPECT_EQ(RunAEX(screen, &walk), 1);
  EXPECT_EQ(GetPixel(screen, 5, 6), SDL_MapRGB(screen->format, 0, 255, 0));
  FreeAEX(&walk);

  AnimationEX pal{};
  // The palette variant leaves the strip at 8 bits, whereas LoadAEXLib above brought it to the 16
  // bits of the screen.
  ASSERT_EQ(LoadAEXLibPalette(&lib, &pal, kWalkAex, kPalette8), 1);
  ASSERT_NE(pal.image, nullptr);
  EXPECT_EQ(pal.image->format->BitsPerPixel, 8);
  FreeAEX(&pal);

  AnimationEX bare{};
  // A strip index of -1 loads the frame table alone and still counts as success.
  ASSERT_EQ(LoadAEXLib(&lib, &bare, kWalkAex, -1), 1);
  EXPECT_EQ(bare.image, nullptr);
  EXPECT_EQ(bare.count, 2);
  FreeAEX(&bare);

  // Two frames of 2 x 2 side by side, one tick each and no pause. The strip is loaded from the
  // archive by its index, and the caller frees it.
  Animation strip = newAnimation(&lib, kWalkStrip, 2, 2, 2, 1, 0, 0, 1);
  ASSERT_NE(strip.image, nullptr);
  SDL_FreeSurface(strip.image);
}

TEST_F(ArchiveLoadersTest, ADamagedAnimationIsRefusedAndLoadsNoStrip) {
  AnimationEX bad{};
  std::string out;
  EXPECT_EQ(quietly([&] { return LoadAEXLib(&lib, &bad, kBadAex, kWalkStrip); }, &out), 0);
  // The whole output is this one line, so the loader adds none of its own after the reader's. The
  // strip entry itself is good, but it is not loaded once the frame table has been refused.
  EXPECT_EQ(out, "LoadAEXFromFP >> ERROR! damaged animation: frame table longer than the entry\n");
  EXPECT_EQ(bad.count, 0);
  EXPECT_EQ(bad.image, nullptr);
  EXPECT_TRUE(AEXEnded(&bad));
  EXPECT_EQ(RunAEX(screen, &bad), 1);
}

}  // namespace

namespace {

// A damaged bit count makes SDL_image decode an 8-bit picture without its palette,
// which SDL cannot convert or blit: every archive loader refuses it.
TEST_F(ArchiveLoadersTest, APictureDecodedWithoutItsPaletteIsRefused) {
  SDL_Surface* pal = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
  std::vector<unsigned char> bytes = surfaceBytes(pal);
  // Offsets 28 and 29 of a BMP file hold its bit count, low byte first. With 8 in both it reads 8
  // + 8 x 256 = 2056 instead of 8.
  bytes[28] = 8;
  bytes[29] = 8;
  ASSERT_EQ(qln_test::buildTestArchive({{"scenes/damaged.bmp", bytes}}, "damaged.eplib"), 0);
  LibData damaged = CreateLibData("damaged.eplib", true);
  std::string out;
  // This archive has a single entry, so index 0 is the damaged picture and the error lines name
  // [0].
  EXPECT_EQ(quietly([&] { return LoadImageLib(&damaged, 0); }, &out), nullptr);
  EXPECT_EQ(out, "LoadImageLib >> ERROR! No file: [0]\n");
  EXPECT_EQ(quietly([&] { return LoadImagePaletteLib(&damaged, 0); }, &out), nullptr);
  EXPECT_EQ(out, "LoadImagePaletteLib >> ERROR! No file: [0]\n");
  EXPECT_EQ(quietly([&] { return LoadImageLibStr(&damaged, "scenes/damaged.bmp"); }), nullptr);
  // TearDown closes only the fixture's lib, so this second archive is closed here.
  CloseHeader(&damaged);
}

}  // namespace
