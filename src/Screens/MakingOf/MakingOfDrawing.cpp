// The making-of gallery's drawing: the list with the selected entry's condition, and the
// slide view with its fades and changes.
#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/ConfigFile.h"
#include "Extras/MakingOfEntries.h"
#include "Screens/MakingOf/MakingOfScreen.h"

namespace {

constexpr int kListX = 35, kListY = 58, kRowHeight = 14, kRows = 8;
constexpr int kBarX = 292;
// The list placement's paper, where the list and the selected entry's condition are written.
constexpr SDL_Rect kListPaper{20, 52, 280, 156};

}  // namespace

void MakingOfScreen::draw(SDL_Surface* target) {
  switch (state) {
    case MAKING_OF_LIST:
    case MAKING_OF_PAGE_UP:
    case MAKING_OF_PAGE_DOWN:
      drawMenu(target, true);
      if (state == MAKING_OF_PAGE_UP) DrawImage(target, MakingOfSlideArrowL.get(), kBarX, 53);
      if (state == MAKING_OF_PAGE_DOWN) DrawImage(target, MakingOfSlideArrowR.get(), kBarX, 163);
      break;
    case MAKING_OF_LIST_FADING_OUT:
      if (step != 0) {
        drawMenu(target, false);
      } else {
        DrawImage(target, menuBack2.get(), 0, 0);
      }
      break;
    case MAKING_OF_LIST_FADING_IN:
      drawMenu(target, false);
      break;
    default:
      drawSlideView(target);
      break;
  }
  // The logos take turns on the list frame's corner board, over the frame as the shop's
  // stand on its wall; each of them lies within the board.
  if (state <= MAKING_OF_PAGE_DOWN && !exiting)
    drawLogoCycle(target, logo, imgIWLogo.get(), imgQXLogo.get(), imgScrollTip.get());
  drawListMarks(target, marks, MakingOfSlideArrowUp.get(), kBarX, 63, MakingOfSlideArrowDown.get(), kBarX, 156);
}

void MakingOfScreen::drawFrame(SDL_Surface* target) {
  DrawImage(target, menuBack2.get(), 0, 0);
  DrawImage(target, MakingOfMenu.get(), 0, 0);
  DrawImage(target, MakingOfMenuShadow.get(), 0, 0);
}

void MakingOfScreen::drawMenu(SDL_Surface* target, bool decorations) {
  // Without its decorations the list fades, and its frame with it.
  if (decorations) {
    restingFrame.draw(target, [this](SDL_Surface* into) { drawFrame(into); });
  } else {
    drawFrame(target);
  }
  watchBox(target, kListPaper.x, kListPaper.y, kListPaper.w, kListPaper.h);
  SDL_Rect clip{kListX, kListY, 264, 114};
  drawListWindow(target, entriesBuffer.get(), list.firstRow, kRowHeight, kRows, kListX, kListY, &clip);
  drawSelectedEntry(target);
  if (!decorations) return;
  const int lower = languageIndex() == 1 ? 2 : 0;
  RunAnimation(target, &animCursor, 23, kListY + kRowHeight * (list.selected - list.firstRow) + lower, false);
  drawScrollBar(target, imgScrollbar.get(), kBarX, makingof_SlidesToShow, kRows, 672, list.firstRow);
}

void MakingOfScreen::drawSelectedEntry(SDL_Surface* target) {
  if (list.selected >= makingof_SlidesToShow) return;
  const MakingOfEntry& entry = Entries[list.selected];
  const bool japanese = languageIndex() == 1;
  const bool open = EntriesData[list.selected] != MAKING_OF_LOCKED;
  DrawImage(target, open ? MakingOfMenuUnlocked.get() : MakingOfMenuToUnlock.get(), 35, 175);
  if (!open && makingof_titlesToShow[list.selected / 5] == 0) {
    DrawString("???", blackFont.get(), 26, 190, target, nullptr);
    return;
  }
  DrawString(japanese ? entry.conditionJP : entry.conditionEN, blackFont.get(), 26, japanese ? 188 : 190, target,
             nullptr);
}

void MakingOfScreen::drawSlideView(SDL_Surface* target) {
  const MakingOfEntry& entry = Entries[list.selected];
  slides.draw(target, menuBack2.get(), state, step, blackFont.get(),
              {list.selected, languageIndex() == 1 ? entry.titleJP : entry.titleEN,
               EntriesData[list.selected] == MAKING_OF_NEW});
}
