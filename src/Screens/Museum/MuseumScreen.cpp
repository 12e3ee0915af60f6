/*
 * Runs the museum as a state machine in which `state` says what is on screen and `step` how far
 * its change has come. Keys are taken only at rest, in the list or on a shown slide, and they
 * start a change; stepState() carries it on after each drawing, and beforeDraw() does so for the
 * list's fade-in. The shared museum_Items, museum_ItemsToShow and museum_ItemsToShowCount stand
 * for the current tab, so showTab() must run before anything that reads them. Lists and
 * descriptions are drawn once into buffers at the start, and only a lost new mark alters them
 * later.
 */
#include "Screens/Museum/MuseumScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Extras/SlideBrowse.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

namespace {

SDL_Surface* load(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* loadKeyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }
// Hands the surface back so that the alpha can be set inside the constructor's initializer list.
SDL_Surface* withAlpha(SDL_Surface* s, int alpha) {
  SetAlpha(s, alpha);
  return s;
}

Animation keyedStrip(int entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, frames, w, h, 1, 0, pause, ticks);
  keyOnMagenta(a.image);
  return a;
}

// One tab's collection: its items, the indexes of the open ones, and their count by pointer, so
// that it is read when it is needed.
struct Room {
  MuseumItem* items;
  int* list;
  const int* count;
};

Room room(int t) {
  switch (t) {
    case MUSEUM_TAB_HISTORY:
      return {museum_History, museum_HistoryToShow, &museum_HistoryToShowCount};
    case MUSEUM_TAB_GALLERY:
      return {museum_Gallery, museum_GalleryToShow, &museum_GalleryToShowCount};
    default:
      return {museum_Biography, museum_BiographyToShow, &museum_BiographyToShowCount};
  }
}

// The list's drawing has its own 14 and 8, which must change together with these.
constexpr int kRowHeight = 14, kRows = 8, kLead = 3, kPage = 5;
constexpr int kMagenta[3] = {255, 0, 255};
// The new mark's area reaches from 213 to 253, exactly the right edge of the list buffer.
constexpr int kMarkX = 213, kMarkW = 40, kMarkH = 11;
constexpr int kSongFrame = 45;

}  // namespace

MuseumScreen::MuseumScreen(StoryModeScreen* parentMap)
    : parent(parentMap),
      state(MUSEUM_LIST),
      step(1),
      marks{0, 0},
      list(newExtrasList(kRows, kLead, kPage)),
      tab(MUSEUM_TAB_BIOGRAPHY),
      previousTab(MUSEUM_TAB_BIOGRAPHY),
      frames(0),
      covered(false),
      menuBack2(load(PLIB_backgrounds_pieces_background2_png)),
      museumBack(loadKeyed(PLIB_sprites_museum_museum_menu_placement_png)),
      museumBackShadow(withAlpha(loadKeyed(PLIB_sprites_museum_museum_menu_shadow_png), 96)),
      MakingOfMenuNew(load(PLIB_sprites_makingofmenu_new_png)),
      MakingOfSlideArrowUp(load(PLIB_sprites_extras_list_page_mark_up_png)),
      MakingOfSlideArrowDown(load(PLIB_sprites_extras_list_page_mark_down_png)),
      MakingOfSlideArrowL(load(PLIB_sprites_extras_list_page_up_mark_makingofslidearrowl_png)),
      MakingOfSlideArrowR(load(PLIB_sprites_extras_list_page_down_mark_makingofslidearrowr_png)),
      imgScrollbar(load(PLIB_sprites_menu_scrollbar_png)),
      imgTabs{OwnedSurface(loadKeyed(PLIB_sprites_museum_museum_tab_biography_png)),
              OwnedSurface(loadKeyed(PLIB_sprites_museum_museum_tab_history_png)),
              OwnedSurface(loadKeyed(PLIB_sprites_museum_museum_tab_gallery_png))},
      animArrowLeft(keyedStrip(PLIB_sprites_shop_shop_tab_arrow_left_png, 2, 10, 9, 5, 3)),
      animArrowRight(keyedStrip(PLIB_sprites_shop_shop_tab_arrow_right_png, 2, 10, 9, 5, 3)),
      blackFont(CreatePuzzleBlackFont()),
      tabClip{192, 25, 96, 11},
      slides(MUSEUM_SLIDE_FADING_IN, PLIB_sprites_museum_museum_slide_placement_png,
             PLIB_sprites_museum_museum_slide_shadow_png) {
  std::snprintf(name, sizeof name, "%s", "Screens/Museum/MuseumScreen");
  pollHandler = true;
  // Without a current player, the game's own record stands in.
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
  // The entries are brought up to date before the lists are built from them; later changes would
  // not show in the buffers.
  MUS_CheckForUpdates();
  // The tabs are built from last to first, so the shared museum_ variables end on the biographies,
  // the tab the screen opens with.
  for (int t = MUSEUM_TAB_GALLERY; t >= MUSEUM_TAB_BIOGRAPHY; t--) {
    showTab(t);
    buildDescription(t);
    buildList(t);
  }
  AnimationReset(&animCursor);
}

MuseumScreen::~MuseumScreen() { MUS_SaveFile(); }

// The count is copied, not linked: a change to the tab's own count shows only after another call.
void MuseumScreen::showTab(int t) {
  const Room r = room(t);
  museum_Items = r.items;
  museum_ItemsToShow = r.list;
  museum_ItemsToShowCount = *r.count;
}

// Valid only while the tab has an open entry, as the selection is not checked here.
MuseumItem& MuseumScreen::shownItem() const { return museum_Items[museum_ItemsToShow[list.selected]]; }

// The table holds the addresses of the text pointers, so each text is looked up at the time of the
// call.
void MuseumScreen::buildDescription(int t) {
  static const char* const* const kTexts[3][2] = {{&desc_Biography, &desc_Biography_JPN},
                                                  {&desc_History, &desc_History_JPN},
                                                  {&desc_Gallery, &desc_Gallery_JPN}};
  SDL_Surface* buffer = CreateBuffer(280, 36);
  menuDescriptionBuffer[t].reset(buffer);
  if (buffer == nullptr) return;
  SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, 255, 255, 255));
  const bool japanese = languageIndex() == 1;
  DrawString(*kTexts[t][japanese ? 1 : 0], blackFont.get(), 6, japanese ? 4 : 6, buffer, nullptr);
}

// Reads the shared variables rather than `t`, which only picks the buffer, so showTab(t) has to
// come first.
void MuseumScreen::buildList(int t) {
  // An empty tab still gets one row, so the buffer is never a surface without pixels.
  const int rows = museum_ItemsToShowCount > 0 ? museum_ItemsToShowCount : 1;
  SDL_Surface* buffer = CreateBuffer(253, (unsigned)(kRowHeight * rows));
  listBuffer[t].reset(buffer);
  if (buffer == nullptr) return;
  // Magenta is the transparent colour: the buffer starts out empty, and only text and marks cover
  // the background.
  SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, kMagenta[0], kMagenta[1], kMagenta[2]));
  keyOnMagenta(buffer);
  const bool japanese = languageIndex() == 1;
  for (int r = 0; r < museum_ItemsToShowCount; r++) {
    const int index = museum_ItemsToShow[r];
    const MuseumItem& item = museum_Items[index];
    const int y = kRowHeight * r;
    char number[8];
    // The number comes from the place in the whole collection, not from the row, so entries that
    // aren't open leave gaps.
    formatEntryNumber(number, index);
    DrawString(number, blackFont.get(), 0, japanese ? y + 2 : y, buffer, nullptr);
    DrawString(japanese ? item.titleJP : item.titleEN, blackFont.get(), 21, y, buffer, nullptr);
    if (item.state == MUSEUM_NEW) DrawImage(buffer, MakingOfMenuNew.get(), kMarkX, y + 1);
  }
}

void MuseumScreen::process() {
  // The equality lets the song start once, on the 45th call.
  if (++frames == kSongFrame) {
    SetNextSong("Quillon.eos27", -1, false);
    PlayNextSong();
  }
}

void MuseumScreen::GoToPreviousEntry(bool) { previousEntry(list); }

void MuseumScreen::GoToNextEntry(bool) { nextEntry(list, museum_ItemsToShowCount); }

void MuseumScreen::handler() {
  // Held keys count only in the resting list, so a running change can't be restarted or have its
  // tab swapped.
  if (leaving || state != MUSEUM_LIST) return;
  if (menuKeyActs(keyState(SDLK_UP))) {
    GoToPreviousEntry(false);
    markUp(marks);
  } else if (menuKeyActs(keyState(SDLK_DOWN))) {
    GoToNextEntry(false);
    markDown(marks);
  }
  // Left and right are tested apart from up and down. If both act in one call, a tab change
  // discards the row just moved to.
  if (menuKeyActs(keyState(SDLK_LEFT))) {
    switchTab(false);
  } else if (menuKeyActs(keyState(SDLK_RIGHT))) {
    switchTab(true);
  }
}

void MuseumScreen::switchTab(bool right) {
  // The choice of tab depends on the open entries in each, read through the callback. A negative
  // answer leaves everything as it is.
  const int next = museumTabBeside(tab, right, [](int t) { return *room(t).count; });
  if (next < 0) return;
  previousTab = tab;
  tab = next;
  // The incoming title starts out invisible; stepState() gives all titles full alpha when the
  // slide ends.
  SetAlpha(imgTabs[tab].get(), 0);
  state = right ? MUSEUM_TAB_RIGHT : MUSEUM_TAB_LEFT;
  step = 1;
  showTab(tab);
  // The new tab has its own length, so the old selection and scroll position must not be carried
  // over.
  list = newExtrasList(kRows, kLead, kPage);
}

void MuseumScreen::handler(SDL_Event* event) {
  if (menuEventKey(event) < 0) return;
  if (leaving) return;
  const SDLKey key = event->key.keysym.sym;
  if (state == MUSEUM_LIST) {
    // The mark appears only if the page really moved; at the end of the list the state stays at
    // rest.
    if (key == SDLK_q && pageUp(list, museum_ItemsToShowCount) != 0) state = MUSEUM_PAGE_UP;
    if (key == SDLK_w && pageDown(list, museum_ItemsToShowCount) != 0) state = MUSEUM_PAGE_DOWN;
    // An empty tab is refused here, which keeps shownItem() and the slide view from indexing a
    // missing entry.
    if (key == SDLK_s && museum_ItemsToShowCount > 0) state = MUSEUM_LIST_FADING_OUT;
    // beginLeaving() gates the cover effect, which gets the address of `covered`; postProcess()
    // waits for that flag before it leaves.
    if (key == SDLK_a && beginLeaving()) addScreen(new SliceFade2(&covered, false, 15));
  } else if (state == MUSEUM_SLIDE_SHOWN) {
    // The callback accepts every index, since the tab's list already holds just the open entries.
    slides.key(key, state, step, list, museum_ItemsToShowCount, [](int) { return true; });
  }
}

void MuseumScreen::loadSlide() {
  const MuseumItem& item = shownItem();
  // An entry's slides lie side by side by language: with slideLib 200 and language 1, entry 201 is
  // loaded. The gallery uses its first slide for all languages.
  const int language = tab == MUSEUM_TAB_GALLERY ? 0 : PuzzleLANG;
  slides.current.reset(load(item.slideLib + language));
}

void MuseumScreen::markSeen() {
  MuseumItem& item = shownItem();
  // Only a new entry changes, so a second visit leaves state and buffer alone.
  if (item.state != MUSEUM_NEW) return;
  item.state = MUSEUM_SEEN;
  SDL_Surface* buffer = listBuffer[tab].get();
  if (buffer == nullptr) return;
  // The mark is wiped in the buffer's coordinates, not the window's: row 3 starts at y 42 however
  // far the list is scrolled.
  SDL_Rect mark{kMarkX, (Sint16)(kRowHeight * list.selected), kMarkW, kMarkH};
  SDL_FillRect(buffer, &mark, SDL_MapRGB(buffer->format, kMagenta[0], kMagenta[1], kMagenta[2]));
}

void MuseumScreen::beforeDraw() {
  // The list draws one step ahead of its frame; its last step shows the list at rest.
  if (state != MUSEUM_LIST_FADING_IN || ++step < 11) return;
  SetAlpha(museumBack.get(), 255);
  SetAlpha(museumBackShadow.get(), 96);
  SetAlpha(listBuffer[tab].get(), 255);
  state = MUSEUM_LIST;
  step = 1;
}

void MuseumScreen::afterDraw() { stepState(); }

void MuseumScreen::stepState() {
  NextFrame(animArrowLeft.get());
  NextFrame(animArrowRight.get());
  slides.stepTabs();
  // The cursor moves in the list, its page marks and tab slides, and stands still from the fades
  // on.
  if (state <= MUSEUM_TAB_RIGHT) NextFrame(&animCursor);
  stepListMarks(marks);
  switch (state) {
    case MUSEUM_LIST:
      step = 1;
      break;
    case MUSEUM_PAGE_UP:
    case MUSEUM_PAGE_DOWN:
      if (stepPageMark(step, state == MUSEUM_PAGE_UP)) state = MUSEUM_LIST;
      break;
    case MUSEUM_TAB_LEFT:
    case MUSEUM_TAB_RIGHT:
      // A tab slide starts at step 1 and ends on reaching 6, so steps 1 to 5 are drawn.
      if (++step == 6) {
        for (auto& title : imgTabs) SetAlpha(title.get(), 255);
        state = MUSEUM_LIST;
        step = 1;
      }
      break;
    case MUSEUM_LIST_FADING_OUT:
      // The fade draws steps 1 to 10, then 11 wraps to 0. After the bare frame of step 0 the slide
      // is loaded, and its own fade begins at step 0.
      if (step == 0) {
        loadSlide();
        state = MUSEUM_SLIDE_FADING_IN;
      } else if (++step == 11) {
        step = 0;
      }
      break;
    case MUSEUM_SLIDE_FADING_IN:
    case MUSEUM_SLIDE_CHANGING:
    case MUSEUM_SLIDE_FADING_OUT:
      switch (slides.step(state, step)) {
        case SLIDE_EVENT_SWAP:
          // The entry being left is marked first, because markSeen() finds it through
          // list.selected; after the next line it would mark the new one.
          markSeen();
          list.selected = slides.target;
          loadSlide();
          break;
        case SLIDE_EVENT_CLOSED:
          state = MUSEUM_LIST_FADING_IN;
          // The new mark lasts until the slide closes, so the slide view can still show it, and it
          // is gone when the list returns.
          markSeen();
          slides.current.reset();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void MuseumScreen::postProcess() {
  // Leaving waits until the effect has covered the picture and a manager is there to receive the
  // next screen.
  if (!covered || manager == nullptr) return;
  // Cleared first, so a further call can't open the destination a second time.
  covered = false;
  destination::leaveExtras(*manager, parent);
  removeScreen();
}

void MuseumScreen::removed() {
  // The cursor animation is shared and outlives this screen, so it is rewound for its next user.
  AnimationReset(&animCursor);
  // The screen frees itself, and its destructor saves the entry states; nothing may touch it after
  // this.
  delete this;
}
