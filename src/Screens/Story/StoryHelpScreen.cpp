/*
 * Runs the stage help window from a single counter. Both pages of text are built once at
 * construction; after that, key events only set flags, and the step after each draw moves the
 * counter. Opening goes 0, 2, ... 16: the window grows up to 10 and the text fades in above that.
 * A page switch counts down from 16 to 11 one by one, swaps the page and climbs again from 12.
 * Closing runs back to 0, and only then is the arena's pause flipped and the screen removed.
 */
#include "Screens/Story/StoryHelpScreen.h"

#include <cstdio>
#include <cstring>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Screens/Story/StoryStageLink.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

int StoryHelpScreen::built = 0;

void resetStoryHelpScreens() { StoryHelpScreen::built = 0; }

namespace {

const int FRAME_W = 260, FRAME_H = 64;
const int OPEN_X = 28, OPEN_Y = 80;
const int TEXT_X = 96, TEXT_Y = 86, TEXT_Y_JAPANESE = 84;
const int TAB_Y = 69;
// The shop item that shows every stage's special help.
const int ITEM_SPECIAL_HELP = 26;

bool japanese() { return PuzzleLANG == 1; }

}  // namespace

void copyPageText(char* page, int size, const char* text) {
  if (size <= 0) return;
  // One byte is kept for the terminator. With size 10, a long Japanese text is first cut to 9
  // bytes and then to 1 + 8 / 3 * 3 = 7, so no unit is split.
  int length = (int)strnlen(text, (size_t)size - 1);
  // A Japanese text is its marker byte and then whole 3-byte units.
  if (length > 0 && text[0] == '\x01') length = 1 + (length - 1) / 3 * 3;
  std::memcpy(page, text, (size_t)length);
  page[length] = '\0';
}

StoryHelpScreen::StoryHelpScreen(GameScreen* arena, SDL_Surface* window, int startX, int startY)
    : page(0),
      window(window),
      arena(arena),
      counter(0),
      open(true),
      toSpecial(false),
      toMain(false),
      startX(startX),
      startY(startY),
      mainText(),
      specialText(),
      hasSpecialPage(false) {
  built++;
  buildTexts();
}

void StoryHelpScreen::buildTexts() {
  const StoryStage* stage = STORY_CurrentStage();
  if (stage == nullptr) return;
  const int lang = japanese() ? 1 : 0;
  // Cleared first, so a stage without SetObjective does not show the objective left by an earlier
  // one.
  sm_Objective1[0] = '\0';
  if (stage->SetObjective != nullptr) {
    STORY_SeeMatch(arena);
    stage->SetObjective();
    STORY_SeeMatch(nullptr);
  }
  // Even an empty Japanese help keeps its marker byte, which tells copyPageText and the drawing
  // how to read what follows.
  const char* help = stage->help[lang] != nullptr ? stage->help[lang] : (lang == 1 ? "\x01" : "");
  char text[2 * PAGE_BYTES];
  std::snprintf(text, sizeof text, lang == 1 ? "%s\n\n\n%s" : "%s\n%s", help, sm_Objective1);
  copyPageText(mainText, sizeof mainText, text);

  const char* special = stage->specialHelp[lang];
  if (special != nullptr && (getStageStatus(stage->id) > 1 || SHOP_GetItemStatus(ITEM_SPECIAL_HELP) == 1)) {
    copyPageText(specialText, sizeof specialText, special);
    hasSpecialPage = true;
  }
}

void StoryHelpScreen::process() {}

void StoryHelpScreen::handler(SDL_Event* event) {
  if (leaving || counter != OPEN || toSpecial || toMain) return;
  const int key = menuEventKey(event);
  if (key < 0) return;
  if (key == SDLK_q) {
    // A "q" or "w" that has no page to go to is swallowed; it does not close the window.
    if (hasSpecialPage && page == 1) toMain = true;
  } else if (key == SDLK_w) {
    if (hasSpecialPage && page == 0) toSpecial = true;
  } else {
    open = false;
  }
}

void StoryHelpScreen::draw(SDL_Surface* target) {
  const char* text = page == 0 ? mainText : specialText;
  if (counter <= 10 && !toSpecial && !toMain) {
    const int x = startX + (OPEN_X - startX) * counter / 10;
    const int y = startY + (OPEN_Y - startY) * counter / 10;
    DrawImagePart(target, window, counter / 2 * FRAME_W, 0, FRAME_W, FRAME_H, x, y);
    return;
  }
  DrawImagePart(target, window, 5 * FRAME_W, 0, FRAME_W, FRAME_H, OPEN_X, OPEN_Y);
  // Runs from 42 at counter 11 through 85 at 12 to 255 at 16.
  const unsigned char alpha = (unsigned char)(((255 * counter - 2550) / 6) % 256);
  DrawString(text, puzzleFontBlackPal, TEXT_X, japanese() ? TEXT_Y_JAPANESE : TEXT_Y, target, alpha, nullptr);
  drawTabs(target);
}

void StoryHelpScreen::drawTabs(SDL_Surface* target) {
  const int k = OPEN - counter;
  if (toSpecial) {
    DrawImage(target, STORY_StageTabSpecial, 265 + 15 * k, TAB_Y);
    // The incoming tab moves through -28, -14, 0, 14, overshoots to 31, returns to 27 and then
    // rests at 28, where the plain branch draws it.
    DrawImage(target, STORY_StageTabNormal, k < 4 ? 14 * k - 28 : k == 4 ? 31 : 27, TAB_Y);
  } else if (toMain) {
    DrawImage(target, STORY_StageTabNormal, 28 - 15 * k, TAB_Y);
    DrawImage(target, STORY_StageTabSpecial, k < 4 ? 320 - 14 * k : k == 4 ? 262 : 266, TAB_Y);
  } else if (hasSpecialPage) {
    if (page == 0)
      DrawImage(target, STORY_StageTabSpecial, 265, TAB_Y);
    else
      DrawImage(target, STORY_StageTabNormal, 28, TAB_Y);
  }
}

void StoryHelpScreen::afterDraw() { stepCounter(); }

void StoryHelpScreen::stepCounter() {
  if (toSpecial || toMain) {
    // Clearing both flags here lets the open branch bring the counter back up with the new page.
    if (counter == TEXT_FROM) {
      page = toSpecial ? 1 : 0;
      toSpecial = toMain = false;
      counter = 12;
    } else {
      counter--;
    }
  } else if (open) {
    counter = counter + 2 > OPEN ? OPEN : counter + 2;
  } else {
    counter = counter - 2 < 0 ? 0 : counter - 2;
  }
}

void StoryHelpScreen::postProcess() {
  // The counter is also 0 before the first step, so `open` is what keeps a new window from leaving
  // at once. The pause below is flipped, not set, so it must run once per window.
  if (counter != 0 || open || !beginLeaving()) return;
  // The mode screen paused the arena when it opened the window.
  if (arena != nullptr) arena->paused = !arena->paused;
  removeScreen();
}

// The screen owns itself: it has to be created with new, and nothing may use it after this call.
void StoryHelpScreen::removed() { delete this; }
