/*
 * Makes ready-to-draw fonts by pairing a sheet from the game's archive with a character table, a
 * cell size and a line height. Fonts with 8-bit text go through archiveFont, which loads and keys
 * the sheet itself, or through CreateFontLib, which is handed the archive entry and the key
 * colour. Japanese fonts go through japaneseFont and share one code table. No state is kept here,
 * so two calls of the same function give two separate fonts. The cell must match the sheet's glyph
 * grid, and the table must match the order of its glyphs.
 */
#include "Drawing/FontPresets.h"

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "JapaneseFontTable.h"
#include "PLIB.h"

namespace {

// Glyph indices are bytes and 255 is NO_GLYPH, so a drawable glyph is at most 254. With 255 glyphs
// to a row none reaches a second row, and each sheet is one long strip.
constexpr unsigned char SINGLE_ROW = 255;

// Picks the loader in archiveFont: Display goes through LoadImageLib, Palettized through
// LoadImagePaletteLib. The key colour and the table work the same way for both.
enum class Sheet { Display, Palettized };

// A font whose sheet is loaded from the archive and keyed on magenta.
Font* archiveFont(unsigned char cell, const FontTable* table, unsigned char lineHeight, int entry, Sheet sheet) {
  // CreateFont gets no file name because the sheet comes from the archive; font_image is filled in
  // right after. The font owns that surface, so the caller must not free it separately.
  Font* font = CreateFont(cell, SINGLE_ROW, table, lineHeight, nullptr, 255, 0, 255);
  font->font_image =
      sheet == Sheet::Display ? LoadImageLib(&QuillonEPLib, entry) : LoadImagePaletteLib(&QuillonEPLib, entry);
  // Must follow the assignment above, because the key is set on the loaded surface and not on the
  // font.
  setTransparentColor(font->font_image, true, -1, 0, -1);
  return font;
}

// Shared by the number fonts made through CreateFontLib, whatever their cell size; the debug font
// passes its own 12.
constexpr unsigned char NUMBER_LINE_HEIGHT = 10;

// Fixes the magenta key and the number line height. A sheet with another key or line height has to
// call CreateFontLib directly, as the debug and mini fonts do.
Font* libFont(unsigned char cell, const FontTable* table, int entry) {
  return CreateFontLib(cell, SINGLE_ROW, table, NUMBER_LINE_HEIGHT, &QuillonEPLib, entry, 255, 0, 255);
}

// The sheets hold 20 glyphs to a row. All Japanese fonts use the same code and position tables, so
// a glyph must have the same page and index in each font's sheets. The array reference ties the
// list to the four slots of FontUTF8::font_images; more than four entries do not compile.
FontUTF8* japaneseFont(unsigned char cellW, unsigned char cellH, unsigned char lineHeight, unsigned char spacing,
                       const int (&pages)[4]) {
  return CreateFontUTF8Lib(cellW, cellH, 20, PUZZLE_JAPANESE_FONT_UTF, PUZZLE_JAPANESE_FONT_POS,
                           PUZZLE_JAPANESE_FONT_COUNT, lineHeight, spacing, pages);
}

}  // namespace

Font* CreateDebugFont() {
  return CreateFontLib(16, SINGLE_ROW, &DEBUG_FONT_TABLE, 12, &QuillonEPLib, PLIB_sprites_fonts_debug_font_png, 255,
                       0, 255);
}
// Keyed on black: its glyphs never use pure black.
Font* CreateTestMiniFontWhite() {
  // Bypasses libFont, whose magenta key would leave this sheet's black background visible.
  return CreateFontLib(8, SINGLE_ROW, &MINIFONT_TABLE, NUMBER_LINE_HEIGHT, &QuillonEPLib,
                       PLIB_sprites_fonts_mini_digits_png, 0, 0, 0);
}
Font* CreateTestScoreFont() { return libFont(10, &SCOREFONT_TABLE, PLIB_sprites_fonts_score_digits_png); }
// Same cell and advances as the score font, so an outline drawn at the same position as its text
// stays aligned digit by digit. Change both tables together.
Font* CreateScoreOutlineFont() {
  return libFont(10, &SCOREOUTLINEFONT_TABLE, PLIB_sprites_fonts_score_digits_outline_png);
}
Font* CreateComboFont() { return libFont(16, &COMBOFONT_TABLE, PLIB_sprites_fonts_combo_digits_png); }
Font* CreateComboOutlineFont() {
  return libFont(16, &COMBOOUTLINEFONT_TABLE, PLIB_sprites_fonts_combo_digits_outline_png);
}
Font* CreateComboTotalFont() { return libFont(30, &COMBOTOTALFONT_TABLE, PLIB_sprites_fonts_combo_total_digits_png); }
Font* CreateComboTotalSmallFont() {
  return libFont(23, &COMBOTOTALSMALLFONT_TABLE, PLIB_sprites_fonts_combo_total_small_digits_png);
}
Font* CreateComboTotalSmallestFont() {
  return libFont(11, &COMBOTOTALSMALLESTFONT_TABLE, PLIB_sprites_fonts_combo_total_smallest_digits_png);
}
Font* CreateBigNumbersFont() { return libFont(18, &BIGNUMBERSFONT_TABLE, PLIB_sprites_fonts_big_digits_png); }

Font* CreatePuzzleWhiteFont() {
  return archiveFont(16, &PUZZLE_FONT_TABLE, 14, PLIB_sprites_fonts_puzzleFontWhite_png, Sheet::Display);
}
Font* CreatePuzzleBlackFont() {
  return archiveFont(16, &PUZZLE_FONT_TABLE, 14, PLIB_sprites_fonts_puzzleFontBlack_png, Sheet::Display);
}
// Same archive entry and table as CreatePuzzleBlackFont, so both lay text out alike; only the
// loader differs.
Font* CreatePuzzleBlackFontPalette() {
  return archiveFont(16, &PUZZLE_FONT_TABLE, 14, PLIB_sprites_fonts_puzzleFontBlack_png, Sheet::Palettized);
}
Font* CreatePuzzleBlackFont2x() {
  return archiveFont(32, &PUZZLE_FONT2X_TABLE, 14, PLIB_sprites_fonts_puzzleFontBlack2x_png, Sheet::Palettized);
}
Font* CreatePuzzleDisabledFont() {
  return archiveFont(16, &PUZZLE_FONT_TABLE, 14, PLIB_sprites_fonts_puzzleFont_disabled_Black_png, Sheet::Display);
}
Font* CreateMovesAvailableNumbersFont() {
  return archiveFont(12, &MovesAvailableNumbersFont_TABLE, 14, PLIB_sprites_fonts_moves_available_numbers_png,
                     Sheet::Display);
}
// Shares the table of the moves-available font, so its sheet must keep the same glyph order:
// digits at 0 to 9, then the colon.
Font* CreateMovesLeftNumbersFont() {
  return archiveFont(12, &MovesAvailableNumbersFont_TABLE, 14, PLIB_sprites_fonts_moves_left_numbers_png,
                     Sheet::Display);
}
Font* CreateMovesStageNumbersFont() {
  return archiveFont(14, &StageNumbersFont_TABLE, 14, PLIB_sprites_fonts_stage_numbers_png, Sheet::Display);
}
Font* CreatePercentageNumbersFont() {
  return archiveFont(9, &PercentageNumbersFont_TABLE, 14, PLIB_sprites_fonts_percentage_numbers_png, Sheet::Display);
}
Font* CreateMakingOfNumbersFont() {
  return archiveFont(9, &MakingOfNumbersFont_TABLE, 14, PLIB_sprites_fonts_makingof_numbers_png, Sheet::Display);
}
Font* CreateRuziFont() {
  return archiveFont(6, &RUZI_FONT_TABLE, 14, PLIB_sprites_minigames_ruzi_font_png, Sheet::Display);
}
// Has a table of its own because advances are in pixels: the cell grows from 6 to 12 and a
// letter's advance from 7 to 14.
Font* CreateRuziFont2x() {
  return archiveFont(12, &RUZI_FONT_TABLE_2X, 14, PLIB_sprites_minigames_ruzi_font2x_png, Sheet::Display);
}
Font* CreateRacerFont() {
  return archiveFont(6, &RacerFont_TABLE, 14, PLIB_sprites_minigames_racer_numbers_small_png, Sheet::Display);
}
Font* CreateRacerBigFont() {
  return archiveFont(7, &RacerBigFont_TABLE, 14, PLIB_sprites_minigames_racer_numbers_large_png, Sheet::Display);
}
Font* CreateStatsFont() {
  return archiveFont(7, &Stats_FONT_TABLE, 9, PLIB_sprites_fonts_stats_font_png, Sheet::Display);
}
Font* CreateStatsBlackFont() {
  return archiveFont(7, &Stats_FONT_TABLE, 9, PLIB_sprites_fonts_stats_font_black_png, Sheet::Display);
}
Font* CreateStatsBlackFontPalette() {
  return archiveFont(7, &Stats_FONT_TABLE, 9, PLIB_sprites_fonts_stats_font_black_png, Sheet::Palettized);
}
Font* CreateMinigamePointsFont() {
  return archiveFont(8, &MinigamePointsFont_TABLE, 14, PLIB_sprites_minigames_minigamemenu_point_numbers_png,
                     Sheet::Display);
}
Font* CreateStageNumbersSmallFont() {
  return archiveFont(9, &StageNumbersSmallFont_TABLE, 14, PLIB_sprites_story_stage_clear_stage_numbers_png,
                     Sheet::Display);
}
Font* CreateStoryNumbersFont() {
  return archiveFont(5, &StoryNumbersFont_TABLE, 14, PLIB_sprites_story_statusbar_numbers_small_png, Sheet::Display);
}
Font* CreateStoryStageNumbersFont() {
  return archiveFont(10, &StoryStageNumbersFont_TABLE, 14, PLIB_sprites_story_statusbar_stage_numbers_png,
                     Sheet::Display);
}
Font* CreateStoryPercentageNumbersFont() {
  return archiveFont(10, &StoryPercentageNumbersFont_TABLE, 14, PLIB_sprites_story_statusbar_numbers_percentage_png,
                     Sheet::Display);
}

FontUTF8* CreateJapaneseFont() {
  return japaneseFont(12, 12, 14, 1,
                      {PLIB_sprites_fonts_japanese_page0_png, PLIB_sprites_fonts_japanese_page1_png,
                       PLIB_sprites_fonts_japanese_page2_png, PLIB_sprites_fonts_japanese_page3_png});
}
// A page's place in the list is its page number in the position table. The -1 entries hold the
// places of pages 0 and 3, so that pages 1 and 2 keep their numbers; dropping them would shift the
// glyphs to wrong sheets.
FontUTF8* CreateJapaneseRuziFont2x() {
  return japaneseFont(12, 14, 16, 1,
                      {-1, PLIB_sprites_fonts_japanese_ruzi_page1_png, PLIB_sprites_fonts_japanese_ruzi_page2_png, -1});
}
FontUTF8* CreateJapaneseSmallFont() {
  return japaneseFont(9, 9, 11, 0,
                      {PLIB_sprites_fonts_japanese_small_page0_png, PLIB_sprites_fonts_japanese_small_page1_png,
                       PLIB_sprites_fonts_japanese_small_page2_png, PLIB_sprites_fonts_japanese_small_page3_png});
}
