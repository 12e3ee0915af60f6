/*
 * Draws the whole text once into textImage and then places it higher as `frame` counts the drawn
 * frames. A key or the end of the scroll calls leave, whose effect raises `covered`; postProcess
 * then puts a new main menu below and removes this screen.
 */
#include "Screens/Menu/CreditsScreen.h"

#include <cstdio>

#include "CreditsText.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Engine/KeyTable.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

const char* const creditsText = CREDITS_TEXT;

int CountLines(const char* text) {
  int lines = 1;
  for (const char* c = text; *c != '\0'; c++) lines += *c == '\n';
  return lines;
}

CreditsScreen::CreditsScreen() : frame(0), covered(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/CreditsScreen");
  pollHandler = true;
  const int lines = CountLines(creditsText);
  textImage.reset(CreateBuffer(kTextWidth, lines * kLineHeight + 5));
  DrawStringCentered(creditsText, puzzleFontWhite, kTextWidth / 2, 0, textImage.get(), nullptr);
  SetNextSong("Quillon.eos11", -1, false);
  PlayNextSong();
}

void CreditsScreen::removed() { delete this; }

void CreditsScreen::process() {}

void CreditsScreen::handler(SDL_Event*) {}

// The halves are cut off: frame 1 still gives 250, frame 2 gives 249.
int CreditsScreen::textY(int frames) { return kStartY - frames / 2; }

void CreditsScreen::handler() {
  if (manager != nullptr && manager->getTopScreen() == this && findKey(-1) >= 0) leave();
}

void CreditsScreen::leave() {
  if (beginLeaving()) addScreen(new SliceFade2(&covered, false, 15));
}

// The text as this frame's count places it, on black: the band alone would leave what
// the transition drew beside it on the screen.
void CreditsScreen::draw(SDL_Surface* target) {
  SDL_FillRect(target, nullptr, 0);
  // scroll counts this frame after the draw, hence the 1 added here.
  DrawImage(target, textImage.get(), 25, textY(frame + 1));
}

void CreditsScreen::afterDraw() { scroll(); }

void CreditsScreen::scroll() {
  frame++;
  const int height = textImage != nullptr ? textImage->h : 0;
  // The last line has left the top.
  if (-textY(frame) == height && manager != nullptr && manager->getTopScreen() == this) leave();
}

void CreditsScreen::postProcess() {
  if (!covered) return;
  covered = false;
  auto* menu = new MainMenuScreen2();
  // Holds the menu's slide-in back for its first frames.
  menu->entryDelay = 14;
  manager->addScreenBelow(menu);
  removeScreen();
}
