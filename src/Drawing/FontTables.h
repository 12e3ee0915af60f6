// Character tables of the bitmap fonts: per character code an advance and a glyph
// index on the font's sheet (NO_GLYPH draws nothing).
#pragma once

constexpr unsigned char NO_GLYPH = 255;

struct FontTable {
  int codes;                        // codes 0 .. codes-1 are valid
  unsigned char entries[256][2];    // advance, glyph
};

extern const FontTable SCOREFONT_TABLE;
extern const FontTable SCOREOUTLINEFONT_TABLE;
extern const FontTable MINIFONT_TABLE;
extern const FontTable COMBOFONT_TABLE;
extern const FontTable COMBOOUTLINEFONT_TABLE;
extern const FontTable COMBOTOTALFONT_TABLE;
extern const FontTable COMBOTOTALSMALLFONT_TABLE;
extern const FontTable COMBOTOTALSMALLESTFONT_TABLE;
extern const FontTable DEBUG_FONT_TABLE;
extern const FontTable BIGNUMBERSFONT_TABLE;
extern const FontTable PUZZLE_FONT_TABLE;
extern const FontTable PUZZLE_FONT2X_TABLE;
extern const FontTable MovesAvailableNumbersFont_TABLE;
extern const FontTable PercentageNumbersFont_TABLE;
extern const FontTable StageNumbersFont_TABLE;
extern const FontTable MakingOfNumbersFont_TABLE;
extern const FontTable RUZI_FONT_TABLE;
extern const FontTable RUZI_FONT_TABLE_2X;
extern const FontTable RacerFont_TABLE;
extern const FontTable RacerBigFont_TABLE;
extern const FontTable MinigamePointsFont_TABLE;
extern const FontTable Stats_FONT_TABLE;
extern const FontTable StageNumbersSmallFont_TABLE;
extern const FontTable StoryNumbersFont_TABLE;
extern const FontTable StoryStageNumbersFont_TABLE;
extern const FontTable StoryPercentageNumbersFont_TABLE;
