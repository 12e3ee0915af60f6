// The museum's drawing: the list with its tabs and description, and the slide view with
// its fades and changes.
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/ConfigFile.h"
#include "Screens/Museum/MuseumScreen.h"

namespace {

// Eight rows of 14 fill 112 pixels, which the clip of 114 below just holds. The row height must
// match the one the list buffers are built with.
constexpr int kListX = 35, kListY = 58, kRowHeight = 14, kRows = 8;
constexpr int kBarX = 292;

}  // namespace

void MuseumScreen::draw(SDL_Surface* target) {
  // This relies on the order of the states: everything up to the list's fade-out shows the list,
  // everything after it a slide.
  if (state <= MUSEUM_LIST_FADING_OUT) {
    drawMenu(target);
  } else {
    drawSlideView(target);
  }
}

void MuseumScreen::drawMenu(SDL_Surface* target) {
  SDL_Surface* listSurface = listBuffer[tab].get();
  int frameAlpha = 255, shadowAlpha = 96;
  if (state == MUSEUM_LIST_FADING_IN) {
    // The frame shows the step before this frame's, the list the step reached.
    frameAlpha = frameFadeAlpha(step - 1);
    shadowAlpha = shadowFadeAlpha(step - 1);
  } else if (state == MUSEUM_LIST_FADING_OUT) {
    // Fading out runs the fade-in's curve backwards: both values are subtracted from their resting
    // 255 and 96.
    frameAlpha = 255 - frameFadeAlpha(step);
    shadowAlpha = 96 - shadowFadeAlpha(step);
  }
  // stepState() wraps the finished fade-out to step 0, so this one frame shows the bare background
  // before the slide is loaded.
  if (state == MUSEUM_LIST_FADING_OUT && step == 0) {
    DrawImage(target, menuBack2.get(), 0, 0);
    return;
  }
  // While fading in, the list takes the current step and its frame the one before, so the list
  // leads by one.
  SetAlpha(listSurface, state == MUSEUM_LIST_FADING_IN ? frameFadeAlpha(step) : frameAlpha);
  if (state > MUSEUM_TAB_RIGHT) {
    drawFrame(target, frameAlpha, shadowAlpha);
  } else {
    // At rest, with the frame's decorations.
    restingFrame.draw(target, [this](SDL_Surface* into) { drawFrame(into, 255, 96); });
    RunAnimation(target, animArrowLeft.get(), 181, 26, false);
    RunAnimation(target, animArrowRight.get(), 289, 26, false);
    // An empty tab has no row to point at. With row 9 selected and row 3 on top, the cursor is at
    // 58 + 14 * 6 = 142.
    if (museum_ItemsToShowCount > 0)
      RunAnimation(target, &animCursor, 23, kListY + kRowHeight * (list.selected - list.firstRow), false);
    drawScrollBar(target, imgScrollbar.get(), kBarX, museum_ItemsToShowCount, kRows, 672, list.firstRow);
    // During a tab change both titles are drawn by drawTabSlide() further down, so the resting
    // title is left out.
    if (state != MUSEUM_TAB_LEFT && state != MUSEUM_TAB_RIGHT) DrawImage(target, imgTabs[tab].get(), 192, 25);
    DrawImage(target, menuDescriptionBuffer[tab].get(), 20, 184);
  }
  SDL_Rect clip{kListX, kListY, 264, 114};
  drawListWindow(target, listSurface, list.firstRow, kRowHeight, kRows, kListX, kListY, &clip);
  if (state == MUSEUM_PAGE_UP) DrawImage(target, MakingOfSlideArrowL.get(), kBarX, 53);
  if (state == MUSEUM_PAGE_DOWN) DrawImage(target, MakingOfSlideArrowR.get(), kBarX, 163);
  if (state == MUSEUM_TAB_LEFT || state == MUSEUM_TAB_RIGHT)
    drawTabSlide(target, tabSlideAt(192, step, state == MUSEUM_TAB_RIGHT), imgTabs[previousTab].get(),
                 imgTabs[tab].get(), 25, &tabClip);
  drawListMarks(target, marks, MakingOfSlideArrowUp.get(), kBarX, 63, MakingOfSlideArrowDown.get(), kBarX, 156);
}

void MuseumScreen::drawFrame(SDL_Surface* target, int frameAlpha, int shadowAlpha) {
  SetAlpha(museumBack.get(), frameAlpha);
  SetAlpha(museumBackShadow.get(), shadowAlpha);
  DrawImage(target, menuBack2.get(), 0, 0);
  DrawImage(target, museumBack.get(), 0, 0);
  DrawImage(target, museumBackShadow.get(), 0, 0);
}

void MuseumScreen::drawSlideView(SDL_Surface* target) {
  // The selection indexes the open entries, which in turn give the index in the whole collection.
  // This needs a tab with entries, which handler() checks before it starts the fade to a slide.
  const int index = museum_ItemsToShow[list.selected];
  const MuseumItem& item = museum_Items[index];
  slides.draw(target, menuBack2.get(), state, step, blackFont.get(),
              {index, languageIndex() == 1 ? item.titleJP : item.titleEN, item.state == MUSEUM_NEW});
}
