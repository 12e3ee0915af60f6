// Draws a sample line with every font of the game into one picture, to look at them.
// usage: qln_font_sampler ARCHIVE OUTPUT.bmp
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/FontPresets.h"

namespace {

struct Sample {
  const char* name;
  // The maker is kept rather than a font, since this table exists before main has opened the
  // archive; the loop in main calls it when the row is drawn.
  Font* (*create)();
  const char* text;
};

// A row added here needs no other change: the sheet's height and the drawing loop both follow the
// table's length.
const Sample SAMPLES[] = {
    {"debug", CreateDebugFont, "Debug 0123 {}[]"},
    {"mini", CreateTestMiniFontWhite, "0123456789-[]"},
    {"score", CreateTestScoreFont, "12345-67890"},
    {"score outline", CreateScoreOutlineFont, "12345-67890"},
    {"combo", CreateComboFont, "x12 0987"},
    {"combo outline", CreateComboOutlineFont, "x12 0987"},
    {"combo total", CreateComboTotalFont, "12345"},
    {"combo total small", CreateComboTotalSmallFont, "67890"},
    {"combo total smallest", CreateComboTotalSmallestFont, "1234567890"},
    {"big numbers", CreateBigNumbersFont, "12:34.5x"},
    {"puzzle white", CreatePuzzleWhiteFont, "Quillon: Tileduel! 100%"},
    {"puzzle black", CreatePuzzleBlackFont, "Burst four blocks, or more."},
    {"puzzle black palette", CreatePuzzleBlackFontPalette, "`01`Red `02`blue `03`green"},
    {"puzzle black 2x", CreatePuzzleBlackFont2x, "Stage 1-1"},
    {"puzzle disabled", CreatePuzzleDisabledFont, "Locked"},
    {"moves available", CreateMovesAvailableNumbersFont, "12:05"},
    {"moves left", CreateMovesLeftNumbersFont, "07"},
    {"stage numbers", CreateMovesStageNumbersFont, "0123456789"},
    {"percentage", CreatePercentageNumbersFont, "99"},
    {"making-of", CreateMakingOfNumbersFont, "2468"},
    {"ruzi", CreateRuziFont, "TREASURE ROOM 3!"},
    {"ruzi 2x", CreateRuziFont2x, "RUZI 42"},
    {"racer", CreateRacerFont, "12.34"},
    {"racer big", CreateRacerBigFont, "5678"},
    {"stats", CreateStatsFont, "TOTAL PLAY TIME: 12"},
    {"stats black", CreateStatsBlackFont, "BEST CHAIN [11]"},
    {"minigame points", CreateMinigamePointsFont, "$+120"},
    {"stage small", CreateStageNumbersSmallFont, "A1 H8"},
    {"story numbers", CreateStoryNumbersFont, "12:34 A"},
    {"story stage", CreateStoryStageNumbersFont, "B7"},
    {"story percentage", CreateStoryPercentageNumbersFont, "75"},
};

// A Japanese line: hiragana, katakana and full-width punctuation.
const char JAPANESE_SAMPLE[] = "\x01\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x82\xA2\xE3\x82\xA4\xEF\xBC\x81";

}  // namespace

// Returns 2 for a wrong argument count, 1 when the video mode cannot be set or the picture cannot
// be saved, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_font_sampler ARCHIVE OUTPUT.bmp\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(320, 240, 16, 0) == nullptr) {
    std::fprintf(stderr, "qln_font_sampler: %s\n", SDL_GetError());
    return 1;
  }
  // The archive is opened and the shared fonts are put in their globals before the first sample is
  // drawn.
  QuillonEPLib = CreateLibData(argv[1], true);
  puzzleFontBlackPal = CreatePuzzleBlackFontPalette();
  japaneseFont = CreateJapaneseFont();
  japaneseSmallFont = CreateJapaneseSmallFont();
  currentFontJPN = japaneseFont;
  initFontPalettes();

  const int lineHeight = 34;
  const int count = sizeof(SAMPLES) / sizeof(SAMPLES[0]);
  // The two extra rows are the Japanese lines, which are not in the table. With 31 samples the
  // sheet is 33 * 34 = 1122 pixels high, and the masks give 5 bits of red, 6 of green and 5 of
  // blue without alpha.
  SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, (count + 2) * lineHeight, 16, 0xF800, 0x07E0,
                                            0x001F, 0);
  // A middle tone, so that both the white and the black fonts stand out from it.
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 96, 104, 128));
  Font* label = CreateStatsFont();
  int y = 4;
  for (const Sample& s : SAMPLES) {
    char* name = StringToUpperCase(s.name);
    DrawString(name, label, 4, y + 4, sheet, nullptr);
    // The upper-case name is a separate heap string that belongs to the caller, so it is released
    // once drawn.
    std::free(name);
    Font* font = s.create();
    DrawString(s.text, font, 150, y, sheet, nullptr);
    // Each sample font lives for its own row only, while the label font has to last until the
    // final label below.
    FreeFont(font);
    y += lineHeight;
  }
  DrawString("JAPANESE", label, 4, y + 4, sheet, nullptr);
  // No font is handed over here; the small face further down is passed as an extra argument after
  // the null one.
  DrawString(JAPANESE_SAMPLE, nullptr, 150, y, sheet, nullptr);
  y += lineHeight;
  DrawString("JAPANESE SMALL", label, 4, y + 4, sheet, nullptr);
  DrawString(JAPANESE_SAMPLE, nullptr, japaneseSmallFont, 150, y, sheet, nullptr);
  // SDL_SaveBMP gives 0 on success, which is also the exit code for success.
  int result = SDL_SaveBMP(sheet, argv[2]) == 0 ? 0 : 1;
  SDL_Quit();
  return result;
}
