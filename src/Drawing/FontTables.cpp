/*
 * Builds the character tables of the bitmap fonts from short lists of code ranges. The small
 * helpers blank, one, span and same each describe one row, and makeTable expands the rows into a
 * full 256-entry table of advances and glyphs. makeComboDigits adds a shared layout for the combo
 * counters. The tables are constant data that fonts point to, so fonts with the same layout can
 * share one. A glyph number is a position on the sheet, so reordering a sheet means changing its
 * table too.
 */
#include "Drawing/FontTables.h"

#include <initializer_list>

namespace {

// One row of a table: codes first..last take glyphs glyphFirst..glyphLast in order,
// or all the same glyph when glyphFirst == glyphLast.
struct GlyphRange {
  // Both ends are inclusive and must lie in 0 to 255, the size of FontTable::entries. They should
  // also stay below the table's code count, which makeTable does not compare them with.
  int first, last;
  int glyphFirst, glyphLast;
  // One width serves the whole row, so a run of neighbouring glyphs is split wherever the width
  // changes, as around the narrow I (code 73).
  int advance;
};

constexpr GlyphRange blank(int code, int advance) { return {code, code, NO_GLYPH, NO_GLYPH, advance}; }
constexpr GlyphRange one(int code, int glyph, int advance) { return {code, code, glyph, glyph, advance}; }
// Works out the last glyph from the length of the code range: span(48, 57, 53, 8) gives glyphs 53
// to 62.
constexpr GlyphRange span(int first, int last, int glyphFirst, int advance) {
  return {first, last, glyphFirst, glyphFirst + (last - first), advance};
}
constexpr GlyphRange same(int first, int last, int glyph, int advance) { return {first, last, glyph, glyph, advance}; }

// Codes that no row names get advance 0 and NO_GLYPH, so they draw nothing and take no room. Where
// rows overlap, the later one wins.
constexpr FontTable makeTable(int codes, std::initializer_list<GlyphRange> rows) {
  FontTable t{codes, {}};
  // The braces above zero the entries, but glyph 0 is a real glyph, the digit 0 on many number
  // sheets. Unnamed codes therefore need NO_GLYPH written explicitly.
  for (int c = 0; c < 256; c++) {
    t.entries[c][0] = 0;
    t.entries[c][1] = NO_GLYPH;
  }
  for (const GlyphRange& r : rows) {
    for (int c = r.first; c <= r.last; c++) {
      // With span(48, 57, 53, 8), code 50 gets 53 + (50 - 48) = 55. A blank row has NO_GLYPH at
      // both ends, so it takes the equal branch and stays 255.
      int glyph = r.glyphFirst == r.glyphLast ? r.glyphFirst : r.glyphFirst + (c - r.first);
      t.entries[c][0] = static_cast<unsigned char>(r.advance);
      t.entries[c][1] = static_cast<unsigned char>(glyph);
    }
  }
  return t;
}

// Digits of the combo-style number fonts: the 1 is narrower than the rest.
constexpr FontTable makeComboDigits(int codes, int wide, int narrow, bool withX) {
  FontTable t = makeTable(codes, {blank(32, 3), one(48, 0, wide), one(49, 1, narrow), span(50, 57, 2, wide)});
  // Code 120 is the letter x, drawn from the glyph after the ten digits. It needs a code count
  // above 120, which is why the tables with it pass 128 and the others 64.
  if (withX) {
    t.entries[120][0] = 6;
    t.entries[120][1] = 10;
  }
  return t;
}

}  // namespace

// These const tables have external linkage only because the header declares them extern; a new
// table needs a declaration there before a font elsewhere can use it.
const FontTable SCOREFONT_TABLE = makeTable(64, {blank(32, 3), one(45, 10, 4), span(48, 57, 0, 7)});
const FontTable SCOREOUTLINEFONT_TABLE = makeTable(64, {blank(32, 3), one(45, 10, 4), span(48, 57, 0, 7)});
const FontTable MINIFONT_TABLE = makeTable(
    96, {blank(32, 3), one(45, 10, 4), one(48, 0, 5), one(49, 1, 3), span(50, 57, 2, 5), one(91, 11, 4),
         one(93, 12, 4)});
// The advances of "x12" add up to 6 + 5 + 7 = 18 pixels.
const FontTable COMBOFONT_TABLE = makeComboDigits(128, 7, 5, true);
const FontTable COMBOOUTLINEFONT_TABLE = makeComboDigits(128, 7, 5, true);
const FontTable COMBOTOTALFONT_TABLE = makeComboDigits(64, 16, 12, false);
const FontTable COMBOTOTALSMALLFONT_TABLE = makeComboDigits(64, 12, 9, false);
const FontTable COMBOTOTALSMALLESTFONT_TABLE = makeComboDigits(64, 7, 6, false);

// Glyphs run from 1 in the order capitals, small letters, digits, punctuation. The tilde (126) has
// no row, so it draws nothing.
const FontTable DEBUG_FONT_TABLE = makeTable(
    128, {blank(32, 5),       one(33, 63, 4),      one(34, 64, 5),      span(35, 37, 65, 8),
          one(38, 68, 7),     span(39, 41, 69, 4), one(42, 72, 6),      one(43, 73, 8),
          one(44, 74, 5),     one(45, 75, 7),      one(46, 76, 5),      one(47, 77, 6),
          one(48, 53, 7),     one(49, 54, 5),      span(50, 57, 55, 7), span(58, 59, 78, 5),
          span(60, 62, 80, 6), one(63, 83, 7),     one(64, 84, 8),      span(65, 72, 1, 7),
          one(73, 9, 4),      span(74, 76, 10, 7), one(77, 13, 8),      span(78, 83, 14, 7),
          one(84, 20, 8),     span(85, 86, 21, 7), one(87, 23, 8),      span(88, 90, 24, 7),
          span(91, 93, 85, 5), span(94, 95, 88, 7), one(96, 90, 5),     span(97, 101, 27, 7),
          one(102, 32, 6),    span(103, 104, 33, 7), one(105, 35, 4),   span(106, 107, 36, 7),
          one(108, 38, 4),    one(109, 39, 8),     span(110, 118, 40, 7), one(119, 49, 8),
          span(120, 122, 50, 7), span(123, 125, 91, 5)});

const FontTable BIGNUMBERSFONT_TABLE =
    makeTable(128, {blank(32, 8), one(46, 12, 6), span(48, 57, 0, 15), one(58, 11, 8), one(120, 10, 8)});

// Keeps the debug font's glyph order up to 93, then adds accented letters at their Latin-1 codes.
// Byte 195 is a 1-pixel blank, and 177 and 179 reuse the glyphs of 241 and 243, so by this table
// the UTF-8 pairs 195 177 and 195 179 also show ñ and ó, one pixel wider. Codes 142 and 143 start
// at glyph 127 because 126 is the tilde.
const FontTable PUZZLE_FONT_TABLE = makeTable(
    256, {blank(32, 5),         one(33, 63, 4),        one(34, 64, 5),       one(35, 65, 8),
          one(36, 66, 12),      one(37, 67, 8),        one(38, 68, 7),       one(39, 69, 3),
          span(40, 41, 70, 5),  one(42, 72, 6),        one(43, 73, 9),       one(44, 74, 4),
          one(45, 75, 9),       one(46, 76, 4),        one(47, 77, 5),       span(48, 57, 53, 8),
          span(58, 59, 78, 4),  span(60, 62, 80, 6),   one(63, 83, 9),       one(64, 84, 10),
          span(65, 72, 1, 9),   one(73, 9, 3),         span(74, 86, 10, 9),  one(87, 23, 11),
          span(88, 90, 24, 9),  span(91, 93, 85, 5),   one(94, 88, 7),       one(95, 89, 9),
          one(96, 90, 5),       span(97, 101, 27, 8),  one(102, 32, 7),      span(103, 104, 33, 8),
          one(105, 35, 3),      span(106, 107, 36, 8), one(108, 38, 3),      one(109, 39, 11),
          span(110, 115, 40, 8), one(116, 46, 7),      span(117, 118, 47, 8), one(119, 49, 11),
          span(120, 122, 50, 8), span(123, 125, 91, 5), one(126, 126, 8),    span(128, 132, 112, 13),
          span(133, 134, 117, 14), one(135, 119, 17),  one(136, 120, 9),     span(137, 141, 121, 14),
          span(142, 143, 127, 13), one(161, 111, 4),   one(169, 95, 10),     one(177, 109, 8),
          one(179, 106, 8),     one(191, 110, 9),      one(193, 96, 9),      blank(195, 1),
          one(201, 97, 9),      one(205, 98, 3),       one(209, 102, 9),     one(211, 99, 9),
          one(218, 100, 9),     one(220, 101, 9),      one(225, 103, 9),     one(233, 104, 9),
          one(237, 105, 3),     one(241, 109, 8),      one(243, 106, 8),     one(250, 107, 9),
          one(252, 108, 9)});

// Codes that are also in PUZZLE_FONT_TABLE keep their glyph and have exactly twice the advance, so
// change the two together. Codes 128 to 141, 177, 179 and 195 have no row here. The run from 142
// breaks at 161, which is the inverted exclamation mark, and goes on at 162 with glyph 146.
const FontTable PUZZLE_FONT2X_TABLE = makeTable(
    256, {blank(32, 10),        one(33, 63, 8),        one(34, 64, 10),      one(35, 65, 16),
          one(36, 66, 24),      one(37, 67, 16),       one(38, 68, 14),      one(39, 69, 6),
          span(40, 41, 70, 10), one(42, 72, 12),       one(43, 73, 18),      one(44, 74, 8),
          one(45, 75, 18),      one(46, 76, 8),        one(47, 77, 10),      span(48, 57, 53, 16),
          span(58, 59, 78, 8),  span(60, 62, 80, 12),  one(63, 83, 18),      one(64, 84, 20),
          span(65, 72, 1, 18),  one(73, 9, 6),         span(74, 86, 10, 18), one(87, 23, 22),
          span(88, 90, 24, 18), span(91, 93, 85, 10),  one(94, 88, 14),      one(95, 89, 18),
          one(96, 90, 10),      span(97, 101, 27, 16), one(102, 32, 14),     span(103, 104, 33, 16),
          one(105, 35, 6),      span(106, 107, 36, 16), one(108, 38, 6),     one(109, 39, 22),
          span(110, 115, 40, 16), one(116, 46, 14),    span(117, 118, 47, 16), one(119, 49, 22),
          span(120, 122, 50, 16), span(123, 125, 91, 10), one(126, 126, 16), span(142, 160, 127, 26),
          one(161, 111, 8),     span(162, 163, 146, 26), one(169, 95, 20),   one(191, 110, 18),
          one(193, 96, 18),     one(201, 97, 18),      one(205, 98, 6),      one(209, 102, 18),
          one(211, 99, 18),     one(218, 100, 18),     one(220, 101, 18),    one(225, 103, 18),
          one(233, 104, 18),    one(237, 105, 6),      one(241, 109, 16),    one(243, 106, 16),
          one(250, 107, 18),    one(252, 108, 18)});

const FontTable MovesAvailableNumbersFont_TABLE =
    makeTable(64, {blank(32, 6), span(48, 57, 0, 15), one(58, 10, 6)});
const FontTable PercentageNumbersFont_TABLE = makeTable(64, {blank(32, 8), span(48, 57, 0, 9)});
// The 1 is far narrower than the other digits: "10" takes 5 + 14 = 19 pixels and "11" only 10.
const FontTable StageNumbersFont_TABLE =
    makeTable(64, {blank(32, 8), one(48, 0, 14), one(49, 1, 5), span(50, 57, 2, 14)});
const FontTable MakingOfNumbersFont_TABLE = makeTable(64, {blank(32, 7), span(48, 57, 0, 8)});
// Has capitals but no small letters: those start at code 97, past the 96 valid codes. The sheet
// holds letters from glyph 1, digits from 27 and punctuation from 37.
const FontTable RUZI_FONT_TABLE = makeTable(
    96, {blank(32, 5), span(33, 47, 37, 7), span(48, 57, 27, 7), span(58, 63, 52, 7), span(65, 90, 1, 7)});
const FontTable RUZI_FONT_TABLE_2X = makeTable(
    96, {blank(32, 14), span(33, 47, 37, 14), span(48, 57, 27, 14), span(58, 63, 52, 14), span(65, 90, 1, 14)});
const FontTable RacerFont_TABLE = makeTable(64, {blank(32, 3), one(46, 10, 6), span(48, 57, 0, 6)});
const FontTable RacerBigFont_TABLE = makeTable(64, {blank(32, 3), span(48, 57, 0, 7)});
const FontTable MinigamePointsFont_TABLE =
    makeTable(64, {blank(32, 8), one(36, 10, 10), one(43, 11, 7), span(48, 57, 0, 10)});

// Letters come first on this sheet, A to Z at 0 to 25, and the digits follow at 26 to 35.
const FontTable Stats_FONT_TABLE = makeTable(
    112, {blank(32, 5),        one(33, 36, 4),       one(34, 37, 5),       span(35, 38, 38, 7),
          one(39, 42, 3),      span(40, 41, 43, 4),  one(42, 45, 5),       one(43, 46, 7),
          one(44, 47, 3),      one(45, 48, 6),       one(46, 49, 3),       one(47, 50, 7),
          span(48, 57, 26, 7), span(58, 59, 51, 3),  span(60, 62, 53, 5),  span(63, 64, 56, 7),
          span(65, 72, 0, 7),  one(73, 8, 3),        span(74, 90, 9, 7),   one(91, 59, 4),
          one(93, 60, 4),      one(95, 58, 7),       blank(97, 3),         same(98, 111, 0, 0)});

const FontTable StageNumbersSmallFont_TABLE =
    makeTable(96, {blank(32, 8), span(48, 57, 0, 11), span(65, 72, 10, 11)});
const FontTable StoryNumbersFont_TABLE = makeTable(
    96, {blank(32, 5), one(37, 11, 6), span(48, 57, 0, 6), one(58, 10, 5), span(65, 72, 10, 11)});
// The order is the reverse of StageNumbersSmallFont_TABLE: letters A to H come first at 0 to 7,
// then the digits, so the digit 0 is glyph 8. The two tables cannot be swapped.
const FontTable StoryStageNumbersFont_TABLE =
    makeTable(96, {blank(32, 8), span(48, 57, 8, 10), span(65, 72, 0, 11)});
const FontTable StoryPercentageNumbersFont_TABLE = makeTable(64, {blank(32, 8), span(48, 57, 0, 8)});
