// Writes the game's character tables (code, glyph and advance per drawn character) so
// that the glyph-sheet generator puts every glyph into the cell the game reads it from.
// usage: qln_font_tables OUTPUT
#include <cstdio>

#include "Drawing/FontTables.h"

namespace {

struct NamedTable {
  const char* name;
  const FontTable* table;
};

const NamedTable TABLES[] = {
    {"SCOREFONT_TABLE", &SCOREFONT_TABLE},
    {"SCOREOUTLINEFONT_TABLE", &SCOREOUTLINEFONT_TABLE},
    {"MINIFONT_TABLE", &MINIFONT_TABLE},
    {"COMBOFONT_TABLE", &COMBOFONT_TABLE},
    {"COMBOOUTLINEFONT_TABLE", &COMBOOUTLINEFONT_TABLE},
    {"COMBOTOTALFONT_TABLE", &COMBOTOTALFONT_TABLE},
    {"COMBOTOTALSMALLFONT_TABLE", &COMBOTOTALSMALLFONT_TABLE},
    {"COMBOTOTALSMALLESTFONT_TABLE", &COMBOTOTALSMALLESTFONT_TABLE},
    {"DEBUG_FONT_TABLE", &DEBUG_FONT_TABLE},
    {"BIGNUMBERSFONT_TABLE", &BIGNUMBERSFONT_TABLE},
    {"PUZZLE_FONT_TABLE", &PUZZLE_FONT_TABLE},
    {"PUZZLE_FONT2X_TABLE", &PUZZLE_FONT2X_TABLE},
    {"MovesAvailableNumbersFont_TABLE", &MovesAvailableNumbersFont_TABLE},
    {"PercentageNumbersFont_TABLE", &PercentageNumbersFont_TABLE},
    {"StageNumbersFont_TABLE", &StageNumbersFont_TABLE},
    {"MakingOfNumbersFont_TABLE", &MakingOfNumbersFont_TABLE},
    {"RUZI_FONT_TABLE", &RUZI_FONT_TABLE},
    {"RUZI_FONT_TABLE_2X", &RUZI_FONT_TABLE_2X},
    {"RacerFont_TABLE", &RacerFont_TABLE},
    {"RacerBigFont_TABLE", &RacerBigFont_TABLE},
    {"MinigamePointsFont_TABLE", &MinigamePointsFont_TABLE},
    {"Stats_FONT_TABLE", &Stats_FONT_TABLE},
    {"StageNumbersSmallFont_TABLE", &StageNumbersSmallFont_TABLE},
    {"StoryNumbersFont_TABLE", &StoryNumbersFont_TABLE},
    {"StoryStageNumbersFont_TABLE", &StoryStageNumbersFont_TABLE},
    {"StoryPercentageNumbersFont_TABLE", &StoryPercentageNumbersFont_TABLE},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qln_font_tables OUTPUT\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  for (const NamedTable& t : TABLES) {
    std::fprintf(out, "table %s\n", t.name);
    // the space draws nothing but moves the pen; the sheets' spacing is measured against it
    if (t.table->codes > ' ' && t.table->entries[' '][1] == NO_GLYPH && t.table->entries[' '][0] > 0)
      std::fprintf(out, "space %d\n", t.table->entries[' '][0]);
    for (int code = 0; code < t.table->codes; code++) {
      int glyph = t.table->entries[code][1];
      if (glyph != NO_GLYPH) std::fprintf(out, "%d %d %d\n", code, glyph, t.table->entries[code][0]);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
