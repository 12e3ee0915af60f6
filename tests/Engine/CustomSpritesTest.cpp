// Custom sprites made with the project's own tool: present, missing, damaged and of the
// wrong kind, and the poses with their flash as the match screens draw them.
#include "Engine/CustomSprites.h"

#include "Data/Encryption/PuzzleKey.h"
#include "Drawing/Palette.h"
#include "Engine/CustomSpriteEncrypt.h"
#include "support/Digest.h"
#include "support/RecordingLog.h"
#include "support/VideoFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const SDL_Color kRed = {200, 10, 10, 0};
const SDL_Color kBlue = {10, 10, 200, 0};

// A w x h 8-bit picture: magenta in the top-left corner, red on the left half, blue
// on the right half. Saved as BMP: a 48 x 48 one fills the record's 3382 bytes exactly.
void savePalettePicture(const char* path, int w, int h) {
  // Index 0 is the magenta that later acts as the colour key, 1 is red and 2 is blue. An 8-bit BMP
  // holds 54 header bytes, a 256-entry palette of 4 bytes an entry and one byte per pixel, so 48 x
  // 48 gives 54 + 1024 + 2304 = 3382 bytes.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
  SDL_Color colours[3] = {{255, 0, 255, 0}, kRed, kBlue};
  SDL_SetColors(s, colours, 0, 3);
  for (int y = 0; y < h; ++y) {
    // Rows are found through pitch, because SDL may pad a row beyond its w pixels.
    Uint8* row = (Uint8*)s->pixels + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      row[x] = x < w / 2 ? 1 : 2;
    }
  }
  ((Uint8*)s->pixels)[0] = 0;
  SDL_SaveBMP(s, path);
  SDL_FreeSurface(s);
}

void saveTrueColourPicture(const char* path, int w, int h) {
  // 24 bits per pixel means the surface has no palette. The masks put red in the low byte.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 10));
  SDL_SaveBMP(s, path);
  SDL_FreeSurface(s);
}

// Builds a sprite file in two steps: a plain record in sprite.src, then its enciphered form in
// target. A failed first step stops the second, and sprite.src is overwritten by the next call.
// The numbers 7, 2 and 3 come back as index, sprite type and version in the text printed at
// start-up.
bool makeSpriteFile(const char* picture, const char* target, const char* name = "pose") {
  return WriteCustomSpriteSource(picture, "sprite.src", name, 7, 2, 3) == 1 &&
         EncryptCustomSprite("sprite.src", target) == 1;
}

int countLines(const std::string& out, const std::string& line) {
  int n = 0;
  // The search resumes one character after a match and looks for the text wherever it stands, so
  // it counts occurrences rather than whole lines.
  for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) {
    ++n;
  }
  return n;
}

class CustomSprites : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // Start each test as the game starts: nothing loaded, pose 0 shown.
    CS_HasSprite = 0;
    // The CS_ variables are globals and keep their values between tests in one process, so the
    // flags, the current poses and both counters of the two players are put back by hand.
    DecryloadCustomSprites(0);
    DecryptCustomSprite("none");
    CS_HasSprite = 0;
    for (int p = 0; p < 2; ++p) {
      CS_SpritesCurrent[p] = 0;
      CS_SpritesCurrentCounter[p] = 0;
      CS_SPritesCurrentPaletteCounter[p] = 0;
    }
    SDL_FillRect(screen, nullptr, 0);
  }

  // Starts up with the files in the folder and returns what was printed.
  std::string startUp() {
    // The capture must begin before the first load call, since the tests check messages from
    // reading the files as well as from decoding the pictures. The pose files are read before the
    // single file.
    testing::internal::CaptureStdout();
    DecryloadCustomSprites(0);
    DecryptCustomSprite("Quillon.esi");
    LoadCustomSprite();
    // Printed text may still sit in the stdio buffer, so it is pushed out while the capture is
    // running.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  Uint32 pixel(int x, int y) {
    // Reads a raw 16-bit value, so the screen must be 16 bits deep and x and y must lie inside it;
    // nothing checks them.
    return ((Uint16*)((Uint8*)screen->pixels + y * screen->pitch))[x];
  }
  // Expected colours pass through the screen's own format, so they lose the same low bits as the
  // drawn pixels and can be compared exactly.
  Uint32 rgb(int r, int g, int b) { return SDL_MapRGB(screen->format, r, g, b); }
};

TEST_F(CustomSprites, NoFilesLoadNothingAndDrawNothing) {
  const std::string out = startUp();
  EXPECT_EQ(CS_HasSprite, 0);
  for (int pose = 0; pose < 4; ++pose) {
    EXPECT_EQ(CS_HasSprites[0][pose], 0);
  }
  // With no file at all, neither message appears: no decoding is attempted, so there is no success
  // and no error to report.
  EXPECT_EQ(countLines(out, "LoadCustomSprite >> LOAD succesful!"), 0);
  EXPECT_EQ(countLines(out, "LoadCustomSprite >> ERROR! Image could not be loaded!"), 0);
  DrawSprites(screen, 0, 10, 10);
  // A 48 x 48 pose drawn at (10, 10) would end at pixel 57, so a 70 x 70 scan covers it with a
  // margin.
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 70; ++x) {
      ASSERT_EQ(pixel(x, y), 0u);
    }
  }
}

TEST_F(CustomSprites, EachMissingFileIsNamedInTheDebugLog) {
  qln_test::RecordingLog* log = qln_test::recordDebugLog();
  startUp();

  // The text is compared as a whole, so it also fixes the order: the four pose files first, then
  // the single picture.
  EXPECT_EQ(log->text,
            "ECS >> Error opening file 'Quillon.esi1'\n"
            "ECS >> Error opening file 'Quillon.esi2'\n"
            "ECS >> Error opening file 'Quillon.esi3'\n"
            "ECS >> Error opening file 'Quillon.esi4'\n"
            "ECS >> Error opening file 'Quillon.esi'\n");
}

TEST_F(CustomSprites, AFirstPoseAloneLoadsAndTheMissingOnesStayClear) {
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_EQ(std::filesystem::file_size("pose.bmp"), 3382u);
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi1", "Mira"));

  const std::string out = startUp();
  EXPECT_EQ(CS_HasSprites[0][0], 1);
  EXPECT_EQ(CS_HasSprites[0][1], 0);
  EXPECT_EQ(CS_HasSprites[0][2], 0);
  EXPECT_EQ(CS_HasSprites[0][3], 0);
  // One success here and the four errors below account for the four poses and the single picture.
  EXPECT_EQ(countLines(out, "LoadCustomSprite >> LOAD succesful!"), 1);
  // Poses 1 to 3 and the single picture follow a deciphered file, so each one's empty
  // record fails to decode once; the single picture's failure clears the flag.
  EXPECT_EQ(countLines(out, "LoadCustomSprite >> ERROR! Image could not be loaded!"), 4);
  EXPECT_EQ(CS_HasSprite, 0);
  EXPECT_NE(out.find("VERSION 3 - spritetype 2 - index 7 - name Mira"), std::string::npos);
  EXPECT_STREQ(CS_Sprites[0][0].name, "Mira");
  EXPECT_EQ(CS_Sprites[0][0].index, 7u);

  ASSERT_NE(CS_SpriteImagesFlip[0][0], nullptr);
  // Both copies must stay 8-bit, because the flash works by changing the palette for a draw and
  // putting it back.
  EXPECT_EQ(CS_SpriteImagesFlip[0][0]->format->BitsPerPixel, 8);
  EXPECT_EQ(CS_SpriteImages[0][0]->format->BitsPerPixel, 8);
}

TEST_F(CustomSprites, APoseIsDrawnMirroredWithItsColourKey) {
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi1"));
  startUp();
  SDL_FillRect(screen, nullptr, rgb(0, 255, 0));
  DrawSprites(screen, 0, 100, 50);
  EXPECT_EQ(pixel(100, 50), rgb(10, 10, 200));   // the right half now on the left
  // Source column 0 lands on 100 + 47 = 147 after mirroring. Row 51 is read because row 50 holds
  // the transparent corner at that column.
  EXPECT_EQ(pixel(147, 51), rgb(200, 10, 10));
  EXPECT_EQ(pixel(147, 50), rgb(0, 255, 0));     // the magenta corner, now top-right
  EXPECT_EQ(pixel(99, 50), rgb(0, 255, 0));
}

TEST_F(CustomSprites, ASwitchFlashesTowardWhiteOverFiveDraws) {
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi2"));
  startUp();
  ASSERT_EQ(CS_HasSprites[0][1], 1);

  // The arguments are player, pose, number of draws, whether to force a restart, and whether to
  // flash.
  SetSprites(0, 1, 30, false, true);
  // The red of the picture (200, 10, 10) mixed toward white by 255, 128, 64, 32, 0.
  const Uint32 expected[7] = {rgb(255, 255, 255), rgb(255, 138, 138), rgb(255, 74, 74),
                              rgb(232, 42, 42),   rgb(200, 10, 10),   rgb(200, 10, 10),
                              rgb(200, 10, 10)};
  // The mix is added to each channel and stops at 255. On the second draw 128 turns (200, 10, 10)
  // into (255, 138, 138); on the fourth, 32 gives (232, 42, 42). Two more draws than the flash
  // lasts show that the colour then stays put.
  for (int draw = 0; draw < 7; ++draw) {
    DrawSprites(screen, 0, 0, 0);
    AdvanceSprites(0);
    // Column 47 is the mirrored red edge, and row 1 avoids the transparent corner.
    EXPECT_EQ(pixel(47, 1), expected[draw]) << "draw " << draw;
    // The picture's own palette is put back after every draw.
    EXPECT_EQ(CS_SpriteImagesFlip[0][1]->format->palette->colors[1].r, 200);
  }
}

TEST_F(CustomSprites, TheSamePoseDoesNotRestartItsFlashUnlessForced) {
  SetSprites(0, 2, 30, false, true);
  EXPECT_EQ(CS_SPritesCurrentPaletteCounter[0], 5);
  AdvanceSprites(0);
  // Pose 2 is already showing with 4 flash steps left, so an unforced call leaves the count at 4
  // instead of going back to 5.
  SetSprites(0, 2, 30, false, true);
  EXPECT_EQ(CS_SPritesCurrentPaletteCounter[0], 4);
  SetSprites(0, 2, 30, true, true);
  EXPECT_EQ(CS_SPritesCurrentPaletteCounter[0], 5);
  // A switch without a flash does not touch the palette counter, so the 5 of the forced call is
  // still there.
  SetSprites(0, 3, 30, false, false);
  EXPECT_EQ(CS_SPritesCurrentPaletteCounter[0], 5);
  SetSprites(5, 9, 30, true, true);  // no such player or pose: nothing
  EXPECT_EQ(CS_SpritesCurrent[0], 3);
}

TEST_F(CustomSprites, APoseReturnsToTheFirstOnItsLastDraw) {
  SetSprites(0, 2, 30, false, false);
  // After 29 of the 30 draws the pose must still be showing; the AdvanceSprites call after the
  // loop is the 30th and brings back pose 0.
  for (int draw = 1; draw < 30; ++draw) {
    DrawSprites(screen, 0, 0, 0);
    AdvanceSprites(0);
    ASSERT_EQ(CS_SpritesCurrent[0], 2) << draw;
  }
  // Drawing alone counts nothing.
  DrawSprites(screen, 0, 0, 0);
  EXPECT_EQ(CS_SpritesCurrent[0], 2);
  AdvanceSprites(0);
  EXPECT_EQ(CS_SpritesCurrent[0], 0);
}

TEST_F(CustomSprites, DamagedFilesAreRefusedWithoutHarm) {
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi1"));
  // Three kinds of damage: a file cut short, one of the right length filled with a single byte
  // value, and one longer than a 3600-byte record.
  std::filesystem::resize_file("Quillon.esi1", 1000);
  std::ofstream("Quillon.esi2", std::ios::binary) << std::string(3600, '\x5A');
  std::ofstream("Quillon.esi", std::ios::binary) << std::string(5000, '\x00');

  const std::string out = startUp();
  EXPECT_NE(out.find("ECS >> Error reading file 'Quillon.esi1': 1000 of 3600 bytes"),
            std::string::npos);
  for (int pose = 0; pose < 4; ++pose) {
    EXPECT_EQ(CS_HasSprites[0][pose], 0) << pose;
  }
  EXPECT_EQ(CS_HasSprite, 0);
  // Drawing with no pose loaded must simply return.
  DrawSprites(screen, 0, 0, 0);
}

TEST_F(CustomSprites, PicturesOfTheWrongKindAreRefused) {
  // At 54 + 16 * 16 * 3 = 822 bytes this picture fits the record, so it is refused for its depth
  // and not for its length.
  saveTrueColourPicture("true.bmp", 16, 16);
  ASSERT_TRUE(makeSpriteFile("true.bmp", "Quillon.esi1"));
  // This one has the right depth but the wrong size, and it goes through the single-picture path,
  // which reports the size.
  savePalettePicture("small.bmp", 32, 32);
  ASSERT_TRUE(makeSpriteFile("small.bmp", "Quillon.esi"));

  const std::string out = startUp();
  EXPECT_EQ(CS_HasSprites[0][0], 0);
  EXPECT_NE(out.find("LoadCustomSprite >> ERROR! The pose picture is not an 8-bit palette image!"),
            std::string::npos);
  EXPECT_EQ(CS_HasSprite, 0);
  EXPECT_NE(out.find("LoadCustomSprite >> ERROR! The picture is 32 x 32, not 48 x 48!"),
            std::string::npos);
}

TEST_F(CustomSprites, APictureThatDecodesWithoutItsPaletteIsRefused) {
  // A damaged bit count makes SDL_image decode an 8-bit surface with no palette, which
  // SDL cannot blit. The tool refuses such a picture, so the damage is done afterwards.
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi1"));
  std::vector<unsigned char> file = qln_test::readBytes("Quillon.esi1");
  keyInstance key;
  initPuzzleKey(&key);
  // The record is deciphered in place, with the same buffer as input and output, so its plain
  // bytes can be edited.
  ASSERT_EQ(fishyDecryptDirect(file.data(), 3600, file.data(), 1, &key), 0);
  // Bytes 28 and 29 of a BMP hold its bit count, low byte first. Writing 8 to both gives 8 + 8 *
  // 256 = 2056 instead of 8.
  file[offsetof(CustomSprite, image) + 28] = 8;
  file[offsetof(CustomSprite, image) + 29] = 8;
  // The key is set up again so that enciphering does not depend on what deciphering left in it.
  initPuzzleKey(&key);
  ASSERT_EQ(fishyEncryptDirect(file.data(), 3600, file.data(), &key), 0);
  // The same damaged record serves as pose and as single picture, so both loading paths have to
  // refuse it.
  qln_test::writeBytes("Quillon.esi1", file);
  qln_test::writeBytes("Quillon.esi", file);

  startUp();
  EXPECT_EQ(CS_HasSprites[0][0], 0);
  EXPECT_EQ(CS_HasSprite, 0);
  DrawSprites(screen, 0, 0, 0);
}

TEST_F(CustomSprites, TheSinglePictureGetsAMirroredDisplayCopy) {
  savePalettePicture("single.bmp", 48, 48);
  ASSERT_TRUE(makeSpriteFile("single.bmp", "Quillon.esi"));
  startUp();
  ASSERT_EQ(CS_HasSprite, 1);
  ASSERT_NE(CS_SpriteImageFlip, nullptr);
  EXPECT_EQ(CS_SpriteImageFlip->w, 48);
  // Unlike the poses, which stay 8-bit, the display copy is 16-bit.
  EXPECT_EQ(CS_SpriteImageFlip->format->BitsPerPixel, 16);
  SDL_FillRect(screen, nullptr, rgb(0, 255, 0));
  SDL_BlitSurface(CS_SpriteImageFlip, nullptr, screen, nullptr);
  EXPECT_EQ(pixel(0, 0), rgb(10, 10, 200));
  EXPECT_EQ(pixel(47, 1), rgb(200, 10, 10));
  // The magenta corner lets the green through, so the colour key has survived both the mirroring
  // and the change of depth.
  EXPECT_EQ(pixel(47, 0), rgb(0, 255, 0));
}

// Changes only when the record layout, the cipher key or the marker values change,
// which would orphan every player's files.
TEST_F(CustomSprites, GoldenDigestOfAFileGuardsTheFormatAndMarkers) {
  savePalettePicture("pose.bmp", 48, 48);
  // The name, the picture and the numbers set in makeSpriteFile are part of the digested record,
  // so they must stay fixed for the digest to hold.
  ASSERT_TRUE(makeSpriteFile("pose.bmp", "Quillon.esi1", "golden"));
  EXPECT_EQ(std::filesystem::file_size("Quillon.esi1"), 3600u);
  EXPECT_EQ(qln_test::digestOf(qln_test::readBytes("Quillon.esi1")), "2d6d1f4c8af8526e");
}

TEST(CustomSpriteTool, RefusesWhatItCannotMake) {
  std::ofstream("junk.png", std::ios::binary) << "not a picture";
  // Writing the source does not look at the picture's content, so junk passes here. Enciphering is
  // the step that refuses it, and it leaves no target file behind.
  ASSERT_EQ(WriteCustomSpriteSource("junk.png", "junk.src", "junk", 0, 0, 0), 1);
  EXPECT_EQ(EncryptCustomSprite("junk.src", "junk.esi"), 0);
  EXPECT_FALSE(std::filesystem::exists("junk.esi"));

  // One byte more than the 3382 the record has room for.
  std::ofstream("big.png", std::ios::binary) << std::string(3383, 'x');
  EXPECT_EQ(WriteCustomSpriteSource("big.png", "big.src", "big", 0, 0, 0), 0);
  EXPECT_EQ(WriteCustomSpriteSource("missing.png", "m.src", "m", 0, 0, 0), 0);
  std::ofstream("short.src", std::ios::binary) << std::string(100, 'x');
  EXPECT_EQ(EncryptCustomSprite("short.src", "short.esi"), 0);
  EXPECT_EQ(EncryptCustomSprite("missing.src", "missing.esi"), 0);
  // A list that cannot be opened gives -1, while a list worked through gives 0.
  EXPECT_EQ(EncryptAllSprites("no-list.txt"), -1);
}

TEST(CustomSpriteTool, EnciphersEverySourceOfAList) {
  savePalettePicture("pose.bmp", 48, 48);
  ASSERT_EQ(WriteCustomSpriteSource("pose.bmp", "hero.src", "hero", 1, 0, 1), 1);
  ASSERT_EQ(WriteCustomSpriteSource("pose.bmp", "rival.v2.src", "rival", 2, 0, 1), 1);
  // The list mixes CRLF and LF line ends, and both must yield clean file names.
  std::ofstream("list.txt") << "hero.src\r\nrival.v2.src\n";
  EXPECT_EQ(EncryptAllSprites("list.txt"), 0);
  CustomSprite sprite;
  EXPECT_EQ(DecryptCustomSprite("hero.esi", &sprite), 1);
  EXPECT_STREQ(sprite.name, "hero");
  // The target name is cut at the first dot: rival.v2.src becomes rival.esi, not rival.v2.esi.
  EXPECT_EQ(DecryptCustomSprite("rival.esi", &sprite), 1);
  EXPECT_EQ(sprite.index, 2u);
}

}  // namespace
