// What the statistics screen draws into its own pictures: the page buffer, the top bar
// with the map miniature and the general summary, and the page names around the window.
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Extras/StatsFigures.h"
#include "Extras/StatsPages.h"
#include "PLIB.h"
#include "Screens/Stats/StatsScreen.h"
#include "Story/StoryProgress.h"

namespace {

// The marks of worlds 1 to 6 and of stage 707 on the map miniature.
const int mapPartsX[7] = {19, 6, 24, 24, 6, 6, 14};
// drawTopMap() takes 6 off both coordinates, so world 1's mark has its top left corner at 13, 14.
const int mapPartsY[7] = {20, 32, 26, 14, 14, 6, 6};

// The owned-item slots of the top bar: the first owned of each slot's items is shown.
struct ItemSlot {
  // Ordered by preference, with icons in step. count is needed because unused places hold 0, and 0
  // is also a real item, the last choice of the fourth slot.
  int items[4];
  int icons[4];
  int count;
  int x, y;
};
// The index here is also the index into itemIcons. With items 25 and 12 both owned, the third slot
// shows the icon of 25.
const ItemSlot kItemSlots[6] = {
    {{15}, {PLIB_sprites_shop_shop_item_beeper_png}, 1, 169, 22},
    {{26}, {PLIB_sprites_shop_shop_item_glasses_png}, 1, 187, 22},
    {{25, 12}, {PLIB_sprites_shop_shop_item_tripli_png, PLIB_sprites_shop_shop_item_dupli_png}, 2, 248, 6},
    {{23, 11, 3, 0},
     {PLIB_sprites_shop_shop_item_card_png, PLIB_sprites_shop_shop_item_brief_png,
      PLIB_sprites_shop_shop_item_wallet_png, PLIB_sprites_shop_shop_item_saifu_png},
     4,
     266,
     6},
    {{7}, {PLIB_sprites_shop_shop_item_car_png}, 1, 248, 23},
    {{16}, {PLIB_sprites_shop_shop_item_badge_png}, 1, 266, 23},
};

// The summary's names of its figures, by language, each left of its number: x, y, text.
struct Label {
  int x, y;
  const char* text[2];
};
// A leading \x01 marks a text for the Japanese font. The rows from y 30 to 78 on the right must
// stay in the order of counts[] in drawGeneralWindow(), which steps down them 8 pixels at a time.
const Label kGeneralLabels[] = {
    {6, 3, {"OVERALL", "\x01全体の達成度"}},
    {147, 3, {"STORY", "\x01ストーリー"}},
    {6, 22, {"PLAY TIME", "\x01プレイ時間"}},
    {6, 38, {"BEST ENDLESS", "\x01エンドレス最高"}},
    {6, 46, {"BEST TIME BATTLE", "\x01タイムバトル最高"}},
    {6, 54, {"PUZZLES", "\x01パズル"}},
    {6, 62, {"SLIDES", "\x01スライド"}},
    {6, 70, {"MUSEUM", "\x01ミュージアム"}},
    {147, 22, {"STORY TIME", "\x01ストーリー時間"}},
    {147, 30, {"STAGES CLEARED", "\x01クリアしたステージ"}},
    {147, 38, {"BOSSES BEATEN", "\x01たおしたボス"}},
    {147, 46, {"SPECIAL CLEARS", "\x01スペシャルクリア"}},
    {147, 54, {"STAGES SKIPPED", "\x01スキップしたステージ"}},
    {147, 62, {"PURSE", "\x01さいふ"}},
    {147, 70, {"POINTS SPENT", "\x01つかったポイント"}},
    {147, 78, {"POINTS EARNED", "\x01かせいだポイント"}},
    {147, 92, {"AVERAGE RANK", "\x01平均ランク"}},
};

// Cell sizes within the picture sheets. Puzzle glyphs lie 11 pixels apart, of which 9 are drawn.
enum { LONG_BAR_H = 13, SHORT_BAR_H = 3, RANK_LETTER = 8, STONE = 9, PUZZLE_GLYPH = 11, PUZZLE_GLYPH_W = 9 };

void drawNumber(SDL_Surface* into, Font* font, long long n, int x, int y) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", n);
  DrawStringRightAligned(text, font, x, y, into, nullptr);
}

// A bar's left columns, never more than the picture has.
void drawBarPart(SDL_Surface* into, SDL_Surface* bar, int columns, int h, int x, int y) {
  // The width is read below, so a picture that failed to load has to be turned away first.
  if (bar == nullptr) return;
  DrawImagePart(into, bar, 0, 0, columns < bar->w ? columns : bar->w, h, x, y);
}

}  // namespace

// Has to run before drawTopBar(), which paints the icons into the bar. A slot with no owned item
// keeps an empty icon.
void StatsScreen::loadItemIcons() {
  for (int slot = 0; slot < 6; slot++) {
    const ItemSlot& s = kItemSlots[slot];
    for (int k = 0; k < s.count; k++) {
      if (!SHOP_GetItemStatus(s.items[k])) continue;
      itemIcons[slot].reset(LoadImageLib(&QuillonEPLib, (unsigned)s.icons[k]));
      break;
    }
  }
}

// Rebuilds the page picture from the current page, skill and level, so it must be called after a
// change to one of them. Copying the plain board first wipes the previous text. The summary, page
// -1, has its own picture and needs no text here.
void StatsScreen::drawBuffer() {
  DrawImage(pageBuffer.get(), board.get(), 0, 0);
  if (page < 0) return;
  const StatsPageLayout layout = statsPageLayout(*playerInfo, page, skill, level, language);
  for (const PlacedText& t : layout.titles) {
    if (t.text[0] == '\x01') {
      // Japanese text sits one pixel higher than the layout's position, as it does in the general
      // summary.
      DrawString(t.text.c_str(), nullptr, japaneseFont.get(), t.x, t.y - 1, pageBuffer.get(), nullptr);
    } else {
      DrawString(t.text.c_str(), t.font == 1 ? statsBlackFont.get() : statsFont.get(), t.x, t.y, pageBuffer.get(),
                 255, nullptr);
    }
  }
  for (const PlacedText& v : layout.values)
    DrawStringRightAligned(v.text.c_str(), statsBlackFont.get(), v.x, v.y, pageBuffer.get(), nullptr);
}

// A negative rank draws nothing. Rank 3 takes the cell that starts at column 24.
void StatsScreen::drawRankLetter(SDL_Surface* into, int avgRank, int x, int y) {
  if (avgRank < 0) return;
  DrawImagePart(into, rankLetters.get(), avgRank * RANK_LETTER, 0, RANK_LETTER, RANK_LETTER, x, y);
}

// Marks world w once stage w * 100 + 10 has a status, so stage 310 brings up world 3. The marks
// are painted into topMap itself, which drawPortrait() shows later.
void StatsScreen::drawTopMap() {
  for (int w = 1; w <= 6; w++)
    if (getStageStatus(w * 100 + 10))
      DrawImage(topMap.get(), mapElements[w - 1].get(), mapPartsX[w - 1] - 6, mapPartsY[w - 1] - 6);
  if (getStageStatus(707)) DrawImage(topMap.get(), mapElements[6].get(), mapPartsX[6] - 6, mapPartsY[6] - 6);
}

// Paints the figures straight into the bar's picture, which is not wiped first: a second call
// would draw over the old numbers. The constructor calls it once, so the bar shows the record as
// it was when the screen opened.
void StatsScreen::drawTopBar() {
  SDL_Surface* bar = topBar.get();
  drawNumber(bar, numbersFont.get(), playerInfo->RemainingPoints, 93, 15);
  drawNumber(bar, numbersFont.get(), NumSlides(), 93, 23);
  drawNumber(bar, numbersFont.get(), NumExtras(), 93, 31);
  int last = 0, cleared = 0, bosses = 0, special = 0, avgRank = 0;
  getStageInfo(&last, &cleared, &bosses, &special, &avgRank);
  drawTopMap();
  // Without a cleared stage there is no last stage or average rank to show.
  if (cleared > 0) {
    char stage[8];
    // Pads the stage number to two digits after the world's character: 307 ends in 07, 312 in 12.
    std::snprintf(stage, sizeof stage, last % 100 < 10 ? "%c0%i" : "%c%i", getWorld(last), last % 100);
    DrawString(stage, stageFont.get(), 99, 14, bar, nullptr);
    DrawImage(bar, rankBox.get(), 99, 29);
    drawRankLetter(bar, avgRank, 118, 28);
  }
  drawNumber(bar, percentFont.get(), storyCompletion(), 154, 9);
  // Stones 0 to 6 belong to stages 205, 305 and so on to 805. The sheet and the bar share a grid
  // of four columns, so stone 5, stage 705, is copied from 9, 9 to 178, 15.
  for (int i = 0; i < 7; i++)
    if (getStageStatus(i * 100 + 205) > 0)
      DrawImagePart(bar, elementStones.get(), STONE * (i % 4), STONE * (i / 4), STONE, STONE, 169 + STONE * (i % 4),
                    6 + STONE * (i / 4));
  // The last piece of the stones' sheet, the time stone.
  if (getStageStatus(813)) DrawImagePart(bar, elementStones.get(), 27, 9, STONE, STONE, 196, 15);
  for (int slot = 0; slot < 6; slot++) DrawImage(bar, itemIcons[slot].get(), kItemSlots[slot].x, kItemSlots[slot].y);
  // Shown as two digits with the glyph at column 110 between them. For 37 the 3 comes from column
  // 154, in the second run of digits that starts at 121, and the 7 from column 77 in the first
  // run.
  const int p = playerInfo->PuzzleClearedStage, tens = p / 10, ones = p % 10;
  if (tens == 0 && ones == 0) {
    DrawImage(bar, noPuzzle.get(), 208, 25);
  } else {
    DrawImagePart(bar, puzzleDigits.get(), 121 + PUZZLE_GLYPH * tens, 0, PUZZLE_GLYPH_W, PUZZLE_GLYPH, 212, 25);
    DrawImagePart(bar, puzzleDigits.get(), 110, 0, PUZZLE_GLYPH_W, PUZZLE_GLYPH, 221, 25);
    DrawImagePart(bar, puzzleDigits.get(), PUZZLE_GLYPH * ones, 0, PUZZLE_GLYPH_W, PUZZLE_GLYPH, 230, 25);
  }
  // The medals lie side by side in one sheet, and these are the widths up to the end of each:
  // medal 1 shows 10 columns, medal 2 shows 21, medal 3 the whole sheet. Entry 0 only fills the
  // place of no medal.
  const int medalWidths[4] = {0, 10, 21, medals ? medals->w : 0};
  const int medal = getMedal();
  if (medal >= 1 && medal <= 3) DrawImagePart(bar, medals.get(), 0, 0, medalWidths[medal], 12, 133, 25);
}

void StatsScreen::drawLongBar(SDL_Surface* into, int value, int x) {
  // The :: is needed because the member picture of the same name hides the function.
  const BarFill fill = ::longBar(value);
  if (!fill.drawn) return;
  if (fill.whole) {
    DrawImage(into, longBar.get(), x, 13);
    return;
  }
  drawBarPart(into, longBar.get(), fill.columns, LONG_BAR_H, x, 13);
  // The marker starts two pixels before the end of the filled part. A whole bar has returned above
  // and gets none.
  DrawImage(into, barMarker.get(), fill.columns + x - 2, 13);
}

void StatsScreen::drawShortBar(SDL_Surface* into, int percent, int y) {
  const BarFill fill = ::shortBar(percent);
  if (!fill.drawn) return;
  if (fill.whole) {
    DrawImage(into, shortBar.get(), 110, y);
    return;
  }
  drawBarPart(into, shortBar.get(), fill.columns, SHORT_BAR_H, 110, y);
  // 108 is the bar's x of 110 less the same two pixels as in the long bar.
  DrawImage(into, barMarker.get(), fill.columns + 108, y);
}

// Like the top bar, painted once into its own picture when the screen opens. The play time is left
// out because it is drawn afresh with every frame in drawClocks().
void StatsScreen::drawGeneralWindow() {
  SDL_Surface* w = generalWindow.get();
  Font* font = statsBlackFont.get();
  const int story = storyCompletion();
  const int overall = overallCompletion(story);
  drawNumber(w, font, overall, 128, 11);
  drawLongBar(w, overall, 6);
  drawNumber(w, font, getMax2(playerInfo->HiScoreEndless, STATS_ALL, STATS_ALL), 134, 38);
  drawNumber(w, font, getMax2(playerInfo->HiScoreTimeAttack, STATS_ALL, STATS_ALL), 134, 46);
  const int solved = puzzlesSolved();
  drawNumber(w, font, solved, 134, 54);
  // Multiplying before dividing keeps the fraction: 27 of 54 puzzles give 50 percent. The bars
  // below reach 100 at 50 slides and at 24 museum items.
  drawShortBar(w, solved * 100 / 54, 56);
  drawNumber(w, font, NumSlides(), 134, 62);
  drawShortBar(w, NumSlides() * 2, 64);
  drawNumber(w, font, NumMuseumItems(), 134, 70);
  drawShortBar(w, NumMuseumItems() * 100 / 24, 72);
  drawNumber(w, font, story, 269, 11);
  drawLongBar(w, story, 147);
  char storyTime[FORMAT_TIME_SIZE];
  DrawStringRightAligned(formatTime((int)playerInfo->StoryHours, storyTime, true), font, 275, 22, w, nullptr);
  int last = 0, cleared = 0, bosses = 0, special = 0, avgRank = 0;
  getStageInfo(&last, &cleared, &bosses, &special, &avgRank);
  const long long counts[] = {cleared,
                              bosses,
                              special,
                              playerInfo->CheeseVictories,
                              playerInfo->RemainingPoints,
                              playerInfo->UsedPoints,
                              playerInfo->TotalPoints};
  int y = 30;
  for (long long n : counts) {
    drawNumber(w, font, n, 275, y);
    y += 8;
  }
  if (cleared > 0) drawRankLetter(w, avgRank, 267, 92);
  // The names last, so that a bar never covers one.
  for (const Label& l : kGeneralLabels) {
    // Any language other than 1 falls back to English.
    const char* text = l.text[language == 1 ? 1 : 0];
    if (text[0] == '\x01') {
      DrawString(text, nullptr, japaneseFont.get(), l.x, l.y - 1, w, nullptr);
    } else {
      DrawString(text, font, l.x, l.y, w, nullptr);
    }
  }
}

void StatsScreen::drawPageNames(SDL_Surface* target) {
  const bool japanese = language == 1;
  // The arrows' names; Japanese ones in the small font, which fits the bottom line.
  auto drawArrowName = [&](int p, int x, bool right) {
    // Page -1, the summary, is entry 0 of the names, hence the + 1.
    const char* text = japanese ? strPagesJPN[p + 1] : strPages[p + 1];
    if (!japanese) {
      if (right) {
        DrawStringRightAligned(text, statsFont.get(), x, 229, target, nullptr);
      } else {
        DrawString(text, statsFont.get(), x, 229, target, nullptr);
      }
      return;
    }
    // The width is measured without the leading \x01, which is a mark and not a glyph.
    // DrawString() still gets the whole text.
    const int w = right ? GetStringWidthUTF(text + 1, nullptr, japaneseFont.get()) : 0;
    DrawString(text, nullptr, japaneseFont.get(), x - w, 228, target, nullptr);
  };
  // The first and the last page each lack the arrow that would lead past the end, which also keeps
  // the name lookups within the pages.
  if (page >= 0) {
    RunAnimation(target, leftArrow.get(), 2, 228, false);
    drawArrowName(page - 1, 11, false);
  }
  if (page < STATS_PAGES - 1) {
    RunAnimation(target, rightArrow.get(), 309, 228, false);
    drawArrowName(page + 1, 307, true);
  }
  if (japanese) {
    const char* heading = strPagesJPN[page + 1];
    DrawString(heading, nullptr, currentFontJPN, 241 - GetStringWidthUTF(heading + 1, nullptr, currentFontJPN) / 2, 42,
               target, nullptr);
  } else {
    // The English headings are separate entries that begin at index 6: page -1 reads 6 and page 0
    // reads 7, where the arrow names for the same pages are 0 and 1. Japanese uses one text for
    // both.
    DrawStringCentered(strPages[page + 7], titleFont.get(), 241, 42, target, nullptr);
  }
}
