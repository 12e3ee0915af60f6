/*
 * Keeps a highlight and a scrolling window over menu pages that belong to the caller. Opening a
 * page writes the way back into the caller's records, so they change as the menu is used.
 * Accepting a value only raises a flag; the owner reads the value and then calls
 * ResetSelectedOption, and until then ProcessKey ignores input.
 */
#include "Screens/Tutorial/MenuLayer.h"

#include <algorithm>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Sound/SoundEffects.h"

namespace {

const int LINE_X = 30, LINE_Y = 19, CURSOR_X = 18;

// Serves both as the panel picture's offset and as the starting page, so pages 0 and 1 must be the
// root pages of the two languages.
int language() { return PuzzleLANG == 1 ? 1 : 0; }

}  // namespace

MenuLayer::MenuLayer(Menu* menu)
    : background(LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_tutorial_lesson_menu_panel_english_png + language())),
      menu(menu),
      page(language()),
      selected(0),
      chosen(0),
      font(puzzleFontBlackPal),
      x(32),
      y(100),
      firstVisible(0) {}

void MenuLayer::ResetMenu() {
  page = language();
  selected = 0;
  chosen = 0;
  firstVisible = 0;
}

void MenuLayer::ResetSelectedOption() { chosen = 0; }

bool MenuLayer::SelectedOption() const { return chosen != 0; }

int MenuLayer::GetSelectedValue() const { return menu[page].options[selected].value; }

void MenuLayer::Draw(SDL_Surface* surface) {
  DrawImage(surface, background.get(), x, y);
  const Menu& p = menu[page];
  int lineY = y + LINE_Y;
  const int last = std::min(p.count, firstVisible + VISIBLE_LINES);
  for (int i = firstVisible; i < last; i++) {
    DrawString(p.options[i].text, font, x + LINE_X, lineY, surface, nullptr);
    if (i == selected) RunAnimation(surface, &animCursor, x + CURSOR_X, lineY, false);
    lineY += p.options[i].lineHeight;
  }
}

void MenuLayer::Advance() { NextFrame(&animCursor); }

void MenuLayer::openPage(int target, int line) {
  page = target;
  selected = line;
  // The line comes back into view.
  firstVisible = std::max(0, line - (VISIBLE_LINES - 1));
}

void MenuLayer::ProcessKey(SDL_Event* event) {
  if (chosen || (event->type != SDL_KEYDOWN && event->type != SDL_JOYBUTTONDOWN)) return;
  Menu& p = menu[page];
  // Joystick presses are read through the key field too, so the caller must have put a key code
  // there.
  const SDLKey key = event->key.keysym.sym;
  const MenuOption& line = p.options[selected];
  if (key == SDLK_s && line.kind == MENU_OPEN) {
    PlaySoundEffect(soundSelBack, 0);
    p.lastSelected = selected;
    // Written at each opening, so a page reached from several places returns to the one that
    // opened it.
    menu[line.value].parent = page;
    openPage(line.value, 0);
  } else if (key == SDLK_s && line.kind == MENU_ACCEPT) {
    chosen = 1;
  } else if ((key == SDLK_s && line.kind == MENU_BACK) || key == SDLK_a) {
    // A root page has no parent, and going back there does nothing, without a sound.
    if (p.parent < 0) return;
    PlaySoundEffect(soundSelBack, 0);
    openPage(p.parent, menu[p.parent].lastSelected);
  }
}

void MenuLayer::GoToPreviousEntry() {
  if (selected <= 0) return;
  if (selected - firstVisible <= 2 && firstVisible > 0) firstVisible--;
  selected--;
}

void MenuLayer::GoToNextEntry() {
  if (selected + 1 >= menu[page].count) return;
  if (selected - firstVisible >= 3 && firstVisible + VISIBLE_LINES < menu[page].count) firstVisible++;
  selected++;
}
