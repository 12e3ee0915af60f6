/*
 * Runs the shop as a small state machine: key handlers choose a state, drawing shows it, and
 * stepState() counts `step` and ends the timed states after the frame is drawn. The purchase
 * message is faded before drawing and reports its end through thanksEnded, which stepState() picks
 * up in the same frame. Leaving takes two stages: backKey() starts a transition that holds a
 * pointer to `covered`, and postProcess() hands over to the map once that flag is set. The
 * catalogues are global tables; this screen hangs the icons on them when it is made and takes them
 * off when it is destroyed.
 */
#include "Screens/Shop/ShopScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Sound/MusicManager.h"

namespace {

// The caller owns the surface: the OwnedSurface members take theirs over, while icons go into the
// global item tables and are released by freeIcon().
SDL_Surface* load(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* loadKeyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

// The tab arrows: two frames of 10 x 9 side by side.
Animation tabArrow(int entry) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, 2, 10, 9, 1, 0, 5, 3);
  keyOnMagenta(a.image);
  return a;
}

void loadIcon(ShopItem& item) { item.iconImage = load(item.iconLib); }

void freeIcon(ShopItem& item) {
  fun_DSDL_FreeSurface(item.iconImage, __FILE__, __LINE__, "shop icon");
  // The item outlives the shop, so it must not keep a pointer to the freed picture.
  item.iconImage = nullptr;
}

// The window's opening and closing frames.
constexpr int kOpenSteps = 10, kCloseSteps = 9;

}  // namespace

// Starts at rest on the collect tab, with the tag alphas 0 and 255 that belong to it. The window
// picture is loaded twice: prepareWindow() writes on one copy and uses the other to wipe it. The
// thank-you entry is offset by the language index, so its language versions must be neighbours in
// the archive.
ShopScreen::ShopScreen(StoryModeScreen* parentMap)
    : parent(parentMap),
      state(SHOP_LIST),
      step(1),
      thanks{0, 0},
      thanksEnded(false),
      marks{0, 0},
      list(newExtrasList(5, 2)),
      tab(SHOP_TAB_COLLECT),
      previousTab(SHOP_TAB_COLLECT),
      choice(0),
      logo{0},
      covered(false),
      itemsTagAlpha(0),
      museumTagAlpha(255),
      shopBack(load(PLIB_sprites_shop_shop_menu_background_png)),
      MakingOfSlideArrowUp(load(PLIB_sprites_extras_list_page_mark_up_png)),
      MakingOfSlideArrowDown(load(PLIB_sprites_extras_list_page_mark_down_png)),
      MakingOfSlideArrowL(load(PLIB_sprites_extras_list_page_up_mark_makingofslidearrowl_png)),
      MakingOfSlideArrowR(load(PLIB_sprites_extras_list_page_down_mark_makingofslidearrowr_png)),
      imgScrollbar(load(PLIB_sprites_menu_scrollbar_png)),
      imgIWLogo(loadKeyed(PLIB_sprites_player_select_gamelogo_ilvoworks_png)),
      imgQXLogo(loadKeyed(PLIB_sprites_player_select_gamelogo_vaz_png)),
      imgScrollTip(loadKeyed(PLIB_sprites_makingofmenu_instructions2_png)),
      imgExplain(load(PLIB_sprites_shop_shop_window_png)),
      imgExplainBuffer(load(PLIB_sprites_shop_shop_window_png)),
      imgTabs{OwnedSurface(loadKeyed(PLIB_sprites_shop_shop_tab_items_png)),
              OwnedSurface(loadKeyed(PLIB_sprites_shop_shop_tab_museum_png))},
      imgSoldout(load(PLIB_sprites_shop_shop_soldout_png)),
      imgBuyThankyou(load(PLIB_sprites_shop_shop_thanks_png + languageIndex())),
      imgItemsTag(loadKeyed(PLIB_sprites_shop_shop_items_tag_png)),
      imgMuseumTag(loadKeyed(PLIB_sprites_shop_shop_museum_tag_png)),
      animArrowLeft(tabArrow(PLIB_sprites_shop_shop_tab_arrow_left_png)),
      animArrowRight(tabArrow(PLIB_sprites_shop_shop_tab_arrow_right_png)),
      blackFont(CreatePuzzleBlackFont()),
      disabledFont(CreatePuzzleDisabledFont()),
      pointsFont(CreateMinigamePointsFont()),
      tabClip{36, 55, 119, 11} {
  std::snprintf(name, sizeof name, "%s", "Screens/Shop/ShopScreen");
  pollHandler = true;
  // draw() reads the wallet through this pointer without a check, so it has to be set before the
  // first frame.
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
  SHOP_CheckForUpdates();
  // Goes by the two to-show lists as they stand now; anything that changes them has to come
  // earlier.
  loadIcons();
  LoadAEXLib(&QuillonEPLib, shopkeeper.get(), PLIB_sprites_extras_shopkeeper_aex,
             PLIB_sprites_extras_shopkeeper_strip_png);
  AnimationReset(&animCursor);
  // Has to name the same tab as the `tab` member set above, or the rows and the drawn tab would
  // disagree.
  SHOP_ShowTab(SHOP_TAB_COLLECT);
}

// The icons hang on global tables, so no owned member releases them; it has to be done here.
ShopScreen::~ShopScreen() {
  SHOP_SaveFile();
  freeIcons();
}

// The to-show lists hold indices into the catalogues, not items.
void ShopScreen::loadIcons() {
  for (int i = 0; i < shop_CollectItemsToShowCount; i++) loadIcon(shop_CollectItems[shop_CollectItemsToShow[i]]);
  for (int i = 0; i < shop_MuseumItemsToShowCount; i++) loadIcon(shop_MuseumItems[shop_MuseumItemsToShow[i]]);
}

// Walks the whole catalogues rather than the to-show lists, so an icon is released even if its
// item has left the list since it was loaded.
void ShopScreen::freeIcons() {
  for (int i = 0; i < sizeof_CollectItems(); i++) freeIcon(shop_CollectItems[i]);
  for (int i = 0; i < sizeof_MuseumItems(); i++) freeIcon(shop_MuseumItems[i]);
}

void ShopScreen::process() {}

void ShopScreen::GoToPreviousEntry() { previousEntry(list); }

void ShopScreen::GoToNextEntry() { nextEntry(list, shop_ItemsToShowCount); }

// Movement by keys read from their current state; the one-shot keys come through the event handler
// below. Up wins over down, and left over right, when both act in one frame.
void ShopScreen::handler() {
  if (leaving) return;
  if (state == SHOP_LIST) {
    if (menuKeyActs(keyState(SDLK_UP))) {
      GoToPreviousEntry();
      markUp(marks);
    } else if (menuKeyActs(keyState(SDLK_DOWN))) {
      GoToNextEntry();
      markDown(marks);
    }
    if (shop_MuseumItemsToShowCount == 0) return;
    if (menuKeyActs(keyState(SDLK_LEFT))) {
      switchTab(SHOP_TAB_LEFT);
    } else if (menuKeyActs(keyState(SDLK_RIGHT))) {
      switchTab(SHOP_TAB_RIGHT);
    }
  } else if (state == SHOP_WINDOW_OPEN) {
    // With two answers either key means the other one, and the single test makes both keys
    // together count as one change.
    if (menuKeyActs(keyState(SDLK_LEFT)) || menuKeyActs(keyState(SDLK_RIGHT))) choice = 1 - choice;
  }
}

// There are two tabs, so both directions lead to the other one and slideState only decides which
// way the slide runs. The list starts afresh because its selected row and scroll position belong
// to the catalogue being left.
void ShopScreen::switchTab(int slideState) {
  previousTab = tab;
  tab = 1 - tab;
  state = slideState;
  SHOP_ShowTab(tab);
  list = newExtrasList(5, 2);
}

void ShopScreen::handler(SDL_Event* event) {
  if (menuEventKey(event) < 0) return;
  if (leaving) return;
  switch (event->key.keysym.sym) {
    case SDLK_q:
      pageKey(false);
      break;
    case SDLK_w:
      pageKey(true);
      break;
    case SDLK_a:
      // While the thank-you runs, both keys are ignored: the window closes by itself when the fade
      // ends, and no second purchase can start.
      if (thanks.counter == 0) backKey();
      break;
    case SDLK_s:
      if (thanks.counter == 0) acceptKey();
      break;
    default:
      break;
  }
}

void ShopScreen::pageKey(bool down) {
  if (state != SHOP_LIST) return;
  const int moved = down ? pageDown(list, shop_ItemsToShowCount) : pageUp(list, shop_ItemsToShowCount);
  // The page mark is shown only if the list really moved, so paging at its end leaves the state
  // alone.
  if (moved != 0) state = down ? SHOP_PAGE_DOWN : SHOP_PAGE_UP;
}

void ShopScreen::backKey() {
  if (state == SHOP_LIST) {
    // SliceFade2 gets the address of `covered`, so this screen must stay alive until the
    // transition has set it; postProcess() waits for that.
    if (beginLeaving()) addScreen(new SliceFade2(&covered, false, 15));
  } else if (state == SHOP_WINDOW_OPEN) {
    state = SHOP_WINDOW_CLOSING;
  }
}

void ShopScreen::acceptKey() {
  ShopItem* item = SHOP_ListedItem(list.selected);
  // An empty list has nothing to open.
  if (item == nullptr) return;
  if (state == SHOP_LIST) {
    // Must come before the state change, as the window states draw the buffer as it is.
    prepareWindow();
    state = SHOP_WINDOW_OPENING;
  } else if (state == SHOP_WINDOW_OPEN && SHOP_Affordable(*item)) {
    // The purchase is tried only on Yes. If it succeeds the state stays open until the thank-you
    // has faded; No and a refused purchase both close the window.
    if (choice == 0 && SHOP_Purchase(list.selected)) {
      startThanks(thanks);
      SetAlpha(imgBuyThankyou.get(), 0);
    } else {
      state = SHOP_WINDOW_CLOSING;
      step = 0;
    }
  }
}

// The thank-you fades before it is drawn; the window closes once that frame is drawn.
void ShopScreen::beforeDraw() {
  if (state != SHOP_WINDOW_OPEN) return;
  thanksEnded = stepThanks(thanks);
  SetAlpha(imgBuyThankyou.get(), thanks.alpha);
}

void ShopScreen::afterDraw() { stepState(); }

void ShopScreen::stepState() {
  // No target: this moves the shopkeeper on without drawing.
  RunAEX(nullptr, shopkeeper.get(), 206, 60, true);
  advanceLogoCycle(logo);
  NextFrame(animArrowLeft.get());
  NextFrame(animArrowRight.get());
  stepListMarks(marks);
  const bool cursorShown = state <= SHOP_TAB_RIGHT || state == SHOP_WINDOW_OPEN;
  if (cursorShown) NextFrame(&animCursor);
  switch (state) {
    case SHOP_LIST:
      step = 1;
      break;
    case SHOP_PAGE_UP:
    case SHOP_PAGE_DOWN:
      if (stepPageMark(step, state == SHOP_PAGE_UP)) state = SHOP_LIST;
      break;
    case SHOP_TAB_LEFT:
    case SHOP_TAB_RIGHT: {
      const int towardsItems = tab == SHOP_TAB_COLLECT ? -50 : 50;
      // From step 1 a slide makes five moves of 50. Going to the museum tab takes the items tag
      // from 0 to 250 and the museum tag from 255 to 5; going back restores 0 and 255. The clamps
      // keep both within the alpha range.
      itemsTagAlpha = std::max(0, std::min(255, itemsTagAlpha + towardsItems));
      museumTagAlpha = std::max(0, std::min(255, museumTagAlpha - towardsItems));
      if (++step == 6) {
        state = SHOP_LIST;
        step = 1;
      }
      break;
    }
    case SHOP_WINDOW_OPENING:
      if (++step == kOpenSteps) {
        state = SHOP_WINDOW_OPEN;
        // The closing counts from 0, and backKey() relies on finding that value here.
        step = 0;
      }
      break;
    case SHOP_WINDOW_OPEN:
      if (thanksEnded) state = SHOP_WINDOW_CLOSING;
      thanksEnded = false;
      break;
    case SHOP_WINDOW_CLOSING:
      if (++step == kCloseSteps) {
        state = SHOP_LIST;
        step = 0;
      }
      break;
    default:
      break;
  }
}

void ShopScreen::postProcess() {
  if (!covered || manager == nullptr) return;
  // Cleared so the handover happens once.
  covered = false;
  if (parent != nullptr) {
    SetNextSong("Quillon.eos4", -1, false);
    PlayNextSong();
    destination::backFromShop(parent);
  }
  // Last, because removal ends in removed(), which deletes this object.
  removeScreen();
}

void ShopScreen::removed() {
  AnimationReset(&animCursor);
  delete this;
}
