/*
 * Runs the gallery as a state machine: the key handlers move the selection or choose a new state,
 * and stepState, called after every draw, advances `step` and makes the timed changes. Opening an
 * entry fades the list out, loads its slide and hands the following frames to `slides`, whose step
 * reports when to swap the picture or close. The rows are drawn once into entriesBuffer and again
 * when a slide closes, so marks changed while browsing are right before the list fades in. Leaving
 * starts an effect holding a pointer to `covered`; once that is set, postProcess brings in the
 * next screen and removes this one.
 */
#include "Screens/MakingOf/MakingOfScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/SlideBrowse.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

namespace {

SDL_Surface* load(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* loadKeyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }
// Hands the same surface back so that the alpha can be set within the constructor's initialiser
// list.
SDL_Surface* withAlpha(SDL_Surface* s, int alpha) {
  SetAlpha(s, alpha);
  return s;
}

bool unlocked(int entry) { return EntriesData[entry] != MAKING_OF_LOCKED; }

// The row height and row count are defined again beside the drawing code, which cuts its window
// out of the buffer laid out here, so both pairs must change together.
constexpr int kRowHeight = 14, kRows = 8, kLead = 3;
constexpr int kMarkX = 213;
constexpr int kJapaneseDisabledPalette = 11, kJapaneseDefaultPalette = 10;

}  // namespace

MakingOfScreen::MakingOfScreen()
    : parent(nullptr),
      state(MAKING_OF_LIST),
      step(1),
      marks{0, 0},
      list(newExtrasList(kRows, kLead, kRows)),
      logo{0},
      covered(false),
      exiting(false),
      menuBack2(load(PLIB_backgrounds_pieces_background2_png)),
      MakingOfMenu(loadKeyed(PLIB_backgrounds_makingofmenu_textbox_placement_vaz_png)),
      MakingOfMenuShadow(withAlpha(loadKeyed(PLIB_backgrounds_makingofmenu_shadow_png), 96)),
      MakingOfMenuCleared(load(PLIB_sprites_makingofmenu_cleared_png)),
      MakingOfMenuNew(load(PLIB_sprites_makingofmenu_new_png)),
      MakingOfMenuUnlocked(load(PLIB_sprites_makingofmenu_unlocked_png)),
      MakingOfMenuToUnlock(load(PLIB_sprites_makingofmenu_tounlock_png)),
      MakingOfSlideArrowUp(load(PLIB_sprites_extras_list_page_mark_up_png)),
      MakingOfSlideArrowDown(load(PLIB_sprites_extras_list_page_mark_down_png)),
      MakingOfSlideArrowL(load(PLIB_sprites_extras_list_page_up_mark_makingofslidearrowl_png)),
      MakingOfSlideArrowR(load(PLIB_sprites_extras_list_page_down_mark_makingofslidearrowr_png)),
      imgScrollbar(load(PLIB_sprites_menu_scrollbar_png)),
      imgIWLogo(loadKeyed(PLIB_sprites_player_select_gamelogo_ilvoworks_png)),
      imgQXLogo(loadKeyed(PLIB_sprites_player_select_gamelogo_vaz_png)),
      imgScrollTip(loadKeyed(PLIB_sprites_makingofmenu_instructions2_png)),
      blackFont(CreatePuzzleBlackFont()),
      disabledFont(CreatePuzzleDisabledFont()),
      slides(MAKING_OF_SLIDE_FADING_IN, PLIB_backgrounds_makingofslide_textbox_placement_png,
             PLIB_backgrounds_makingofslide_shadow_png) {
  std::snprintf(name, sizeof name, "%s", "Screens/MakingOf/MakingOfScreen");
  pollHandler = true;
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
  MOF_CheckForUpdates();
  // An empty list still asks for one row, a buffer 14 high rather than 0; 20 entries ask for 280.
  const int rows = makingof_SlidesToShow > 0 ? makingof_SlidesToShow : 1;
  entriesBuffer.reset(CreateBuffer(253, (unsigned)(kRowHeight * rows)));
  keyOnMagenta(entriesBuffer.get());
  drawEntries();
  AnimationReset(&animCursor);
  SetNextSong("Quillon.eos11", -1, false);
  PlayNextSong();
}

MakingOfScreen::~MakingOfScreen() { MOF_SaveFile(); }

// Draws the rows of the whole list, not just the eight in view, so scrolling needs no new text:
// entry 9 stands at y 126 of the buffer. Call it again after EntriesData changes.
void MakingOfScreen::drawEntries() {
  SDL_Surface* buffer = entriesBuffer.get();
  if (buffer == nullptr) return;
  // The fill is the colour keyed out in the constructor. It also wipes the old marks, which the
  // new ones would otherwise be drawn over.
  SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, 255, 0, 255));
  const bool japanese = languageIndex() == 1;
  for (int r = 0; r < makingof_SlidesToShow; r++) {
    const MakingOfEntry& entry = Entries[r];
    const bool open = unlocked(r);
    Font* font = open ? blackFont.get() : disabledFont.get();
    const int y = kRowHeight * r;
    char number[8];
    formatEntryNumber(number, r);
    DrawString(number, font, 0, japanese ? y + 2 : y, buffer, nullptr);
    if (japanese) {
      // The Japanese font is shared, so the palette of a locked row is put back after the title,
      // before the next row or another screen uses it.
      if (!open) SetFontPalette(japaneseFont, kJapaneseDisabledPalette);
      DrawString(entry.titleJP, font, japaneseFont, 21, y, buffer, nullptr);
      SetFontPalette(japaneseFont, kJapaneseDefaultPalette);
    } else {
      DrawString(entry.titleEN, font, 21, y, buffer, nullptr);
    }
    // A locked entry matches neither test and gets no mark.
    if (EntriesData[r] == MAKING_OF_SEEN) DrawImage(buffer, MakingOfMenuCleared.get(), kMarkX, y + 1);
    if (EntriesData[r] == MAKING_OF_NEW) DrawImage(buffer, MakingOfMenuNew.get(), kMarkX, y + 1);
  }
}

void MakingOfScreen::process() {}

void MakingOfScreen::GoToPreviousEntry(bool) { previousEntry(list); }

void MakingOfScreen::GoToNextEntry(bool) { nextEntry(list, makingof_SlidesToShow); }

// Polled, so that a held key can repeat. Outside the resting list it does nothing, which keeps the
// selection still during page marks and fades.
void MakingOfScreen::handler() {
  if (leaving || state != MAKING_OF_LIST) return;
  if (menuKeyActs(keyState(SDLK_UP))) {
    GoToPreviousEntry(false);
    markUp(marks);
  } else if (menuKeyActs(keyState(SDLK_DOWN))) {
    GoToNextEntry(false);
    markDown(marks);
  }
}

void MakingOfScreen::handler(SDL_Event* event) {
  if (menuEventKey(event) < 0) return;
  if (leaving) return;
  const SDLKey key = event->key.keysym.sym;
  if (state == MAKING_OF_LIST) {
    // When the page call returns 0 the state stays as it is and no page mark appears.
    if (key == SDLK_q && pageUp(list, makingof_SlidesToShow) != 0) state = MAKING_OF_PAGE_UP;
    if (key == SDLK_w && pageDown(list, makingof_SlidesToShow) != 0) state = MAKING_OF_PAGE_DOWN;
    // The bounds test stands before the lookup, so an empty list does not index EntriesData.
    if (key == SDLK_s && list.selected < makingof_SlidesToShow && unlocked(list.selected))
      state = MAKING_OF_LIST_FADING_OUT;
    if (key == SDLK_a && beginLeaving()) {
      // beginLeaving lets the effect be added once; `exiting` then stops the logo cycle while the
      // effect runs.
      addScreen(new SliceFade2(&covered, false, 15));
      exiting = true;
    }
  } else if (state == MAKING_OF_SLIDE_SHOWN) {
    slides.key(key, state, step, list, makingof_SlidesToShow, unlocked);
  }
}

// The language is added to the entry's picture number, so the Japanese slide (language 1) must
// directly follow the English one in the library.
void MakingOfScreen::loadSlide() {
  slides.current.reset(load(Entries[list.selected].imageLib + PuzzleLANG));
}

void MakingOfScreen::markSeen() {
  if (EntriesData[list.selected] == MAKING_OF_NEW) EntriesData[list.selected] = MAKING_OF_SEEN;
}

// The background is left out and stays opaque, so the list dissolves into it. At rest the values
// are 255 and 96, the shadow's alpha from the constructor.
void MakingOfScreen::setMenuAlpha(int alpha, int shadow) {
  // The row marks stay opaque: they are drawn into the list buffer, which fades as a whole,
  // and a redraw at the end of a fade would otherwise leave them faint.
  for (SDL_Surface* s : {MakingOfMenu.get(), MakingOfMenuUnlocked.get(), MakingOfMenuToUnlock.get(),
                         entriesBuffer.get()})
    SetAlpha(s, alpha);
  SetAlpha(MakingOfMenuShadow.get(), shadow);
}

void MakingOfScreen::afterDraw() { stepState(); }

void MakingOfScreen::stepState() {
  // These comparisons rely on the order of the state numbers: the logos run in states 0 to 3, the
  // cursor in 1 to 3.
  if (state <= MAKING_OF_PAGE_DOWN && !exiting) advanceLogoCycle(logo);
  slides.stepTabs();
  if (state >= MAKING_OF_LIST && state <= MAKING_OF_PAGE_DOWN) NextFrame(&animCursor);
  stepListMarks(marks);
  switch (state) {
    case MAKING_OF_LIST:
      // Page marks and the fade-out count from 1, so the resting list keeps the counter there.
      step = 1;
      break;
    case MAKING_OF_PAGE_UP:
    case MAKING_OF_PAGE_DOWN:
      if (stepPageMark(step, state == MAKING_OF_PAGE_UP)) state = MAKING_OF_LIST;
      break;
    case MAKING_OF_LIST_FADING_OUT:
      // The fade runs through steps 1 to 10, then wraps to 0. One frame is drawn at 0 with the
      // bare background before the slide is loaded here.
      if (step == 0) {
        loadSlide();
        state = MAKING_OF_SLIDE_FADING_IN;
        break;
      }
      setMenuAlpha(255 - frameFadeAlpha(step), 96 - shadowFadeAlpha(step));
      if (++step == 11) step = 0;
      break;
    case MAKING_OF_SLIDE_FADING_IN:
    case MAKING_OF_SLIDE_CHANGING:
    case MAKING_OF_SLIDE_FADING_OUT:
      switch (slides.step(state, step)) {
        case SLIDE_EVENT_SWAP:
          // markSeen works on list.selected, so it must run before the selection moves, and
          // loadSlide after it.
          markSeen();
          list.selected = slides.target;
          loadSlide();
          break;
        case SLIDE_EVENT_CLOSED:
          state = MAKING_OF_LIST_FADING_IN;
          logo.counter = 0;
          markSeen();
          slides.current.reset();
          // Follows markSeen, so that the entry just viewed has its new mark in the buffer.
          drawEntries();
          break;
        default:
          break;
      }
      break;
    case MAKING_OF_LIST_FADING_IN:
      if (++step == 11) {
        // The last step writes the resting alphas outright instead of taking them from the fade
        // functions.
        setMenuAlpha(255, 96);
        state = MAKING_OF_LIST;
        step = 1;
      } else {
        setMenuAlpha(frameFadeAlpha(step), shadowFadeAlpha(step));
      }
      break;
    default:
      break;
  }
}

void MakingOfScreen::postProcess() {
  if (!covered || manager == nullptr) return;
  // Lowered first, so the hand-over happens once.
  covered = false;
  destination::leaveExtras(*manager, parent);
  removeScreen();
}

void MakingOfScreen::removed() {
  // The cursor animation is shared with other screens and is rewound before this object deletes
  // itself; no member may be touched afterwards.
  AnimationReset(&animCursor);
  delete this;
}
