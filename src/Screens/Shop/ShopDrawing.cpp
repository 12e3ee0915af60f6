// The shop's drawing: the list, the selected item's texts and price, the tabs, the item
// window and what each state shows over them.
#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Screens/Shop/ShopScreen.h"

namespace {

// The line under the window's description, by language and ShopOffer.
const char* const kOfferLines[2][3] = {
    {"              (Sold out!)", "  Not enough Ilvo$ points!", "Purchase?           Yes         No"},
    {"\x01　　　　`01売り切れ！`00", "\x01`01ポイントがたりません！`00",
     "\x01かう？　　はい　　　　いいえ"},
};

// The list: five rows 20 pixels apart.
constexpr int kListX = 33, kListY = 70, kRowHeight = 20, kRows = 5;
// The ground of the background's board the selected item's short description is written on.
constexpr SDL_Rect kDescriptionBoard{20, 185, 281, 35};
// The item window, at rest.
constexpr int kWindowX = 32, kWindowY = 64;
// Palettes of japaneseSmallFont, a font shared outside this class: drawEntries() switches to the
// first for one row and back to the second straight after.
constexpr int kJapaneseDisabledPalette = 11, kJapaneseDefaultPalette = 10;

const char* itemName(const ShopItem& item) { return languageIndex() == 1 ? item.nameJP : item.nameEN; }

}  // namespace

// Paints from back to front: the ground and the shopkeeper, then the list with its cursor, bar and
// tabs, then whatever the state lays over them. Putting drawStateAnimation() before the list would
// let the rows show through the item window.
void ShopScreen::draw(SDL_Surface* target) {
  DrawImage(target, shopBack.get(), 0, 0);
  // The drawing runs a copy, so what it moves on in the struct is dropped. The real shopkeeper
  // goes forward in stepState(), which runs it without a target.
  AnimationEX keeperShown = *shopkeeper.get();
  RunAEX(target, &keeperShown, 206, 60, true);

  char text[16];
  // The price is left out when nothing is selected, as in an empty list; the wallet below is drawn
  // regardless.
  if (const ShopItem* item = SHOP_ListedItem(list.selected)) {
    std::snprintf(text, sizeof text, "%i", item->price);
    DrawStringRightAligned(text, pointsFont.get(), 286, 147, target, nullptr);
  }
  std::snprintf(text, sizeof text, "%i", (int)playerInfo->RemainingPoints);
  DrawStringRightAligned(text, pointsFont.get(), 286, 160, target, nullptr);

  drawEntries(target);
  drawSelectedEntry(target);
  // Relies on the order of the state numbers: 1 to 5 are the list, the page marks and the tab
  // slides. The window states come after them, and the open window places the same cursor itself.
  if (state <= SHOP_TAB_RIGHT) drawCursor(target);
  drawScrollbar(target);
  drawTabs(target);
  drawLogoCycle(target, logo, imgIWLogo.get(), imgQXLogo.get(), imgScrollTip.get());
  drawStateAnimation(target);
  drawListMarks(target, marks, MakingOfSlideArrowUp.get(), 172, 63, MakingOfSlideArrowDown.get(), 172, 156);
}

// Row r shows entry firstRow + r, so with firstRow 3 the third row (r = 2) shows entry 5 at y = 70
// + 40 = 110. The first missing entry ends the loop, which leaves the remaining rows empty in a
// short list.
void ShopScreen::drawEntries(SDL_Surface* target) {
  for (int r = 0; r < kRows; r++) {
    const ShopItem* item = SHOP_ListedItem(list.firstRow + r);
    if (item == nullptr) break;
    const int y = kListY + kRowHeight * r;
    DrawImage(target, item->iconImage, kListX, y);
    const bool dear = !SHOP_Affordable(*item);
    if (languageIndex() == 1) {
      if (dear) SetFontPalette(japaneseSmallFont, kJapaneseDisabledPalette);
      DrawString(itemName(*item), dear ? disabledFont.get() : blackFont.get(), japaneseSmallFont, kListX + 20,
                 y + 4, target, nullptr);
      // Put back after each row, since prepareWindow() writes with the same font and sets no
      // palette of its own.
      SetFontPalette(japaneseSmallFont, kJapaneseDefaultPalette);
    } else {
      DrawString(itemName(*item), dear ? disabledFont.get() : blackFont.get(), kListX + 20, y + 4, target, nullptr);
    }
    if (item->status == SHOP_OWNED) DrawImage(target, imgSoldout.get(), 152, y + 1);
  }
}

void ShopScreen::drawSelectedEntry(SDL_Surface* target) {
  const ShopItem* item = SHOP_ListedItem(list.selected);
  if (item == nullptr) return;
  watchBox(target, kDescriptionBoard.x, kDescriptionBoard.y, kDescriptionBoard.w, kDescriptionBoard.h);
  DrawString(languageIndex() == 1 ? item->shortDescJP : item->shortDescEN, blackFont.get(), 26, 190, target,
             nullptr);
}

void ShopScreen::drawCursor(SDL_Surface* target) {
  if (SHOP_ListedItem(list.selected) == nullptr) return;
  // The cursor follows the row on screen, not the entry number: entry 6 with firstRow 4 is the
  // third row, y = 75 + 40 = 115.
  RunAnimation(target, &animCursor, 23, 75 + kRowHeight * (list.selected - list.firstRow), false);
}

void ShopScreen::drawScrollbar(SDL_Surface* target) {
  drawScrollBar(target, imgScrollbar.get(), 172, shop_ItemsToShowCount, kRows, 420, list.firstRow);
}

void ShopScreen::drawTabs(SDL_Surface* target) {
  RunAnimation(target, animArrowLeft.get(), 23, 56, false);
  RunAnimation(target, animArrowRight.get(), 158, 56, false);
  // During a slide drawTabSlide() draws the old and the new tab, so the resting one is left out.
  if (state != SHOP_TAB_LEFT && state != SHOP_TAB_RIGHT) DrawImage(target, imgTabs[tab].get(), 36, 55);
  // With no museum items there is no other tab to name; handler() refuses the tab keys under the
  // same condition.
  if (shop_MuseumItemsToShowCount == 0) return;
  SetAlpha(imgItemsTag.get(), itemsTagAlpha);
  SetAlpha(imgMuseumTag.get(), museumTagAlpha);
  DrawImage(target, imgItemsTag.get(), 17, 37);
  DrawImage(target, imgMuseumTag.get(), 137, 37);
}

// Composes the window once, when acceptKey() opens it; the opening, open and closing frames only
// copy the buffer. The texts therefore stay as they were at the opening, even after a purchase.
void ShopScreen::prepareWindow() {
  ShopItem* item = SHOP_ListedItem(list.selected);
  SDL_Surface* buffer = imgExplainBuffer.get();
  if (item == nullptr || buffer == nullptr) return;
  const int lang = languageIndex();
  // The blank window covers what the previous item left in the buffer.
  DrawImage(buffer, imgExplain.get(), 0, 0);
  DrawImage(buffer, item->iconImage, 12, 12);
  DrawString(itemName(*item), blackFont.get(), japaneseSmallFont, 43, 15, buffer, nullptr);
  // SHOP_Offer() is the column of the table, so the order of kOfferLines has to follow the values
  // of ShopOffer.
  DrawString(kOfferLines[lang][SHOP_Offer(*item)], blackFont.get(), 43, 122, buffer, nullptr);
  char price[16];
  std::snprintf(price, sizeof price, "%i", item->price);
  DrawStringRightAligned(price, pointsFont.get(), 230, 17, buffer, nullptr);
  DrawString(lang == 1 ? item->longDescJP : item->longDescEN, blackFont.get(), 9, lang == 1 ? 36 : 42, buffer,
             nullptr);
}

// Opening from a resting list starts at step 1: x = 32 + 36 * 7 = 284, then 36 less each frame
// down to 68 at step 7. It overshoots to 27, swings back to 35 and rests at 32. Closing starts at
// step 0 with 30 and 28, then runs out from 68 at step 2 to 284 at step 8.
int ShopScreen::windowX() const {
  if (state == SHOP_WINDOW_OPENING) {
    if (step < 8) return kWindowX + 36 * (8 - step);
    return step == 8 ? 27 : 35;
  }
  if (state == SHOP_WINDOW_CLOSING) {
    if (step == 0) return 30;
    return step == 1 ? 28 : 36 * step - 4;
  }
  return kWindowX;
}

void ShopScreen::drawWindow(SDL_Surface* target) { DrawImage(target, imgExplainBuffer.get(), windowX(), kWindowY); }

void ShopScreen::drawStateAnimation(SDL_Surface* target) {
  switch (state) {
    case SHOP_PAGE_UP:
      DrawImage(target, MakingOfSlideArrowL.get(), 172, 53);
      break;
    case SHOP_PAGE_DOWN:
      DrawImage(target, MakingOfSlideArrowR.get(), 172, 163);
      break;
    case SHOP_TAB_LEFT:
    case SHOP_TAB_RIGHT:
      // Entered from a resting list, the slide is drawn for steps 1 to 5; stepState() ends it when
      // step reaches 6. Both tabs are needed here, which is why switchTab() keeps previousTab.
      drawTabSlide(target, tabSlideAt(36, step, state == SHOP_TAB_RIGHT), imgTabs[previousTab].get(),
                   imgTabs[tab].get(), 55, &tabClip);
      break;
    case SHOP_WINDOW_OPENING:
    case SHOP_WINDOW_CLOSING:
      drawWindow(target);
      break;
    case SHOP_WINDOW_OPEN: {
      drawWindow(target);
      const ShopItem* item = SHOP_ListedItem(list.selected);
      // The Yes/No cursor appears only where the offer line asks the question. Choice 0 and 1 put
      // it at x = 174 and 232, or at 132 and 209 in Japanese, where the words stand elsewhere.
      if (item != nullptr && SHOP_Offer(*item) == SHOP_OFFER_FOR_SALE) {
        if (languageIndex() == 1) {
          RunAnimation(target, &animCursor, 132 + 77 * choice, 188, false);
        } else {
          RunAnimation(target, &animCursor, 174 + 58 * choice, 186, false);
        }
      }
      // Its alpha was set for this frame in beforeDraw().
      if (thanks.counter != 0) DrawImage(target, imgBuyThankyou.get(), 96, 98);
      break;
    }
    default:
      break;
  }
}
