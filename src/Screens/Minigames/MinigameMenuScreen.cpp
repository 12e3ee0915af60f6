/*
 * Runs the handheld's menu as a state machine in which menuState names the step and stateFrame
 * counts its frames. The key handlers act in the resting states and mostly just set the next
 * state; stepState(), called after the drawing, advances the timers and completes the transitions.
 * Starting a game pushes its screen with a pointer to this menu and clears fullDraw, which halts
 * the menu's own timers until fullDraw is set again or a result state is written into menuState.
 * During a result the count is split around the drawing, between beforeDraw() and countResult().
 */
#include "Screens/Minigames/MinigameMenuScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/FontPresets.h"
#include "Engine/ConfigFile.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/PointPurse.h"
#include "Minigames/MinigameResult.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Minigames/DGPetScreen.h"
#include "Screens/Minigames/RacerScreen.h"
#include "Screens/Minigames/ReraFreefallScreen.h"
#include "Screens/Minigames/RuziScreen.h"
#include "Screens/Minigames/SamuraiScreen.h"
#include "Screens/Minigames/SimonSaysScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

namespace {

// Each game's two how-to-play pages; the first page of game 0 has a Japanese twin in
// the entry after it.
const int kHowToPlayPages[MINIGAME_COUNT][2] = {
    {PLIB_sprites_minigames_minigame_howtoplay_racer_1_png, PLIB_sprites_minigames_minigame_0_how_to_play_page_2_png},
    {PLIB_sprites_minigames_minigame_1_how_to_play_page_1_png, PLIB_sprites_minigames_minigame_1_how_to_play_page_2_png},
    {PLIB_sprites_minigames_minigame_2_how_to_play_page_1_png, PLIB_sprites_minigames_minigame_2_how_to_play_page_2_png},
    {PLIB_sprites_minigames_minigame_3_how_to_play_page_1_png, PLIB_sprites_minigames_minigame_3_how_to_play_page_2_png},
    {PLIB_sprites_minigames_minigame_4_how_to_play_page_1_png, PLIB_sprites_minigames_minigame_4_how_to_play_page_2_png},
    {PLIB_sprites_minigames_minigame_5_how_to_play_page_1_png, PLIB_sprites_minigames_minigame_5_how_to_play_page_2_png},
};

SDL_Surface* load(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* loadKeyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

Animation keyedStrip(int entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, frames, w, h, 1, 0, pause, ticks);
  keyOnMagenta(a.image);
  return a;
}

// Brings a fade exactly to 0 or 255 although the steps do not divide 255: six steps of 37 give 222
// and the seventh gives 259, cut to 255. stepPages() compares with both ends for equality, so it
// depends on this.
int clampAlpha(int a) { return std::max(0, std::min(255, a)); }

}  // namespace

// Starts at the first fade with stateFrame 1 and loads the menu's pictures up front, leaving just
// the how-to-play pages to openPages(). windowAlpha begins at 255 for the sake of a story stage,
// which enters the page opening too late to reset it.
MinigameMenuScreen::MinigameMenuScreen()
    : menuState(MENU_FRAME_FADING_IN),
      stateFrame(1),
      bonus(0),
      cleared(false),
      fullDraw(true),
      column(0),
      row(0),
      difficulty(0),
      story(false),
      stageLink(nullptr),
      bonusTable{},
      storyMap(nullptr),
      pageCount(2),
      page(0),
      nextPage(0),
      cursorDir(0),
      option(0),
      keyUp(SDLK_UP),
      keyDown(SDLK_DOWN),
      keyLeft(SDLK_LEFT),
      keyRight(SDLK_RIGHT),
      keyAccept(SDLK_s),
      keyBack(SDLK_a),
      keyPagePrev(SDLK_q),
      keyPageNext(SDLK_w),
      exitFade(false),
      rankUp(false),
      MinigameFade(load(PLIB_sprites_minigames_minigamemenu_minigame_fade_png)),
      miniReadyImage(loadKeyed(PLIB_sprites_minigames_minigame_ready_10_160x34_png)),
      miniGoImage(loadKeyed(PLIB_sprites_minigames_minigame_go_9_160x120_png)),
      miniFinishImage(loadKeyed(PLIB_sprites_minigames_mini_game_finish_14_160x64_png)),
      menuBack2(load(PLIB_backgrounds_pieces_background2_png)),
      MinigameMenu(loadKeyed(PLIB_sprites_minigames_minigamemenu_placement_png)),
      MinigameMenuShadow(loadKeyed(PLIB_sprites_minigames_minigamemenu_shadow_png)),
      MinigameMenuSelectGame(loadKeyed(PLIB_sprites_minigames_minigamemenu_selectagame_png)),
      MinigameMenuHandheld(load(PLIB_sprites_minigames_minigamemenu_handheldscreen_192_52_png)),
      MinigameMenuGameTitle(load(PLIB_sprites_minigames_minigamemenu_gametitlebar_png)),
      MinigameCursor(loadKeyed(PLIB_sprites_minigames_minigamemenu_gameselector_png)),
      MinigameNameDisabled(loadKeyed(PLIB_sprites_minigames_minigamemenu_title_unknown_png)),
      MinigameThumbDisabled(load(PLIB_sprites_minigames_minigamemenu_unknowngame_png)),
      MinigameEasy(load(PLIB_sprites_minigames_minigamemenu_easy_png)),
      MinigameNormal(load(PLIB_sprites_minigames_minigamemenu_normal_png)),
      MinigameHard(load(PLIB_sprites_minigames_minigamemenu_hard_png)),
      MinigameClearBox(load(PLIB_sprites_minigames_minigamemenu_clearbox_png)),
      MinigameRank(loadKeyed(PLIB_sprites_minigames_minigamemenu_rank_png)),
      MinigameRankLabels(loadKeyed(PLIB_sprites_minigames_minigamemenu_rankletters_png)),
      MinigameSelBox(load(PLIB_sprites_minigames_minigamemenu_gamesel_box_png)),
      MinigameSelGameStart(load(PLIB_sprites_minigames_minigamemenu_gamesel_gamestart_png)),
      MinigameHoverGameStart(load(PLIB_sprites_minigames_minigamemenu_gamesel_gamestart_hover_png)),
      MinigameSelHowToPlay(load(PLIB_sprites_minigames_minigamemenu_gamesel_howtoplay_png)),
      MinigameHoverHowToPlay(load(PLIB_sprites_minigames_minigamemenu_gamesel_howtoplay_hover_png)),
      MinigamePointsText(loadKeyed(PLIB_sprites_minigames_minigamemenu_points_png)),
      MinigameWhite(load(PLIB_sprites_minigames_minigame_white80x60_png)),
      MinigameStartToQuit(load(PLIB_sprites_minigames_minigame_quitscreen2_png)),
      MinigameCleared(load(PLIB_sprites_minigames_minigame_results_clear_png)),
      MinigameFailed(load(PLIB_sprites_minigames_minigame_results_failed_png)),
      MinigameClearedMode{OwnedSurface(load(PLIB_sprites_minigames_minigame_results_easymode_png)),
                          OwnedSurface(load(PLIB_sprites_minigames_minigame_results_normalmode_png)),
                          OwnedSurface(load(PLIB_sprites_minigames_minigame_results_hardmode_png))},
      MinigameBonusPoints(load(PLIB_sprites_minigames_minigame_results_bonuspoints_png)),
      MinigameRankUp(load(PLIB_sprites_minigames_minigame_results_rankup_png)),
      MinigameHowToPlayFrame(loadKeyed(PLIB_sprites_minigames_minigame_howtoplay_png)),
      MinigameHowToPlayReturn(loadKeyed(PLIB_sprites_minigames_minigame_howtoplay_tab_returnmenu2_png)),
      MinigameHowToPlayStartGame(loadKeyed(PLIB_sprites_minigames_minigame_howtoplay_tab_startgame2_png)),
      MinigameSnapDisabled(keyedStrip(PLIB_sprites_minigames_minigame_menu_tv_noise_strip_png, 4, 80, 60, 0, 1)),
      animMofTabL(keyedStrip(PLIB_sprites_makingofslide_tab_l2_png, 2, 44, 19, 1, 10)),
      animMofTabR(keyedStrip(PLIB_sprites_makingofslide_tab_r2_png, 2, 29, 19, 1, 10)),
      animMiniCursor(keyedStrip(PLIB_sprites_minigames_minigame_menu_difficulty_cursor_strip_png, 12, 4, 7, 0, 2)),
      blackFont(CreatePuzzleBlackFont()),
      pointsFont(CreateMinigamePointsFont()),
      quitAlpha(0),
      windowAlpha(255),
      pageAlpha{0, 0},
      tabLeftAlpha(0),
      tabRightAlpha(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Minigames/MinigameMenuScreen");
  pollHandler = true;
  // Done before ReadFile(), which takes ranks from the player record; a record that is already
  // chosen is kept.
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
  ReadFile();
  for (int g = 0; g < MINIGAME_COUNT; g++) {
    const MinigameInfo& info = minigameInfo[g];
    // An entry of -1 means that the game has no such picture, and its slot is left unset.
    if (info.nameLib != -1) nameImage[g].reset(loadKeyed(info.nameLib));
    if (info.thumbLib != -1) thumbImage[g].reset(load(info.thumbLib));
    if (info.largeLib != -1) largeImage[g].reset(load(info.largeLib));
  }
  minigameBonusTable(bonusTable);
}

void MinigameMenuScreen::ReadFile() { minigameReadProgress(); }

void MinigameMenuScreen::SaveFile() { minigameSaveProgress(); }

// Game numbers follow the grid, so row 1, column 0 is game 3, and anything outside 0 to 4 ends in
// the default case. The new screen goes on top of this one, which stays beneath it and is reached
// by the game through the pointer passed here.
void MinigameMenuScreen::selectGame(int game, bool storyGame) {
  Screen* screen = nullptr;
  switch (game) {
    case 0:
      screen = new RacerScreen(this, 1, difficulty, storyGame, false, 0);
      break;
    case 1:
      screen = new DGPetScreen(this, 1, difficulty, storyGame, false, 0);
      break;
    case 2:
      // Takes the story flag before the difficulty, unlike the other five. bool and int convert
      // silently, so swapped arguments would still compile.
      screen = new SamuraiScreen(this, 1, storyGame, difficulty, false);
      break;
    case 3:
      screen = new SimonSaysScreen(this, 1, difficulty, storyGame, false, 0);
      break;
    case 4:
      screen = new ReraFreefallScreen(this, 1, difficulty, storyGame, false, 0);
      break;
    default:
      screen = new RuziScreen(this, 1, difficulty, storyGame);
      break;
  }
  if (manager != nullptr) {
    manager->addScreen(screen);
  } else {
    // Without a manager nothing would take over the new screen, so it is told to dispose of
    // itself.
    screen->removed();
  }
  // From the next afterDraw() on, the cleared fullDraw stops stepState() and lets quitAlpha climb
  // from 0 instead.
  quitAlpha = 0;
  fullDraw = false;
}

void MinigameMenuScreen::process() {}

void MinigameMenuScreen::beforeDraw() {
  if (menuState == MENU_RESULT_WIN || menuState == MENU_RESULT_FAILURE) playResultSound(beginResultFrame(ResultCount{stateFrame, bonus, rankUp}));
}

// The count pays once the frame has shown the purse and the bonus as they stood.
void MinigameMenuScreen::countResult() {
  // The cursor still stands on the game that was played, because selectGame() leaves row and
  // column alone; its rank and the chosen difficulty go into the count.
  MinigameInfo& game = minigameInfo[selectedGame()];
  const ResultFrame frame =
      endResultFrame(ResultCount{stateFrame, bonus, rankUp}, menuState == MENU_RESULT_WIN, game.rank, difficulty);
  if (frame.pay > 0) SHOP_AddPoints(frame.pay);
  playResultSound(frame.sound);
  // The order matters: SaveFile() puts the ranks into the player record, and savePlayersEncrypt()
  // then writes it, with the points already added above.
  if (frame.counted) {
    SaveFile();
    // Points and ranks earned on the handheld survive a closed window.
    savePlayersEncrypt();
  }
}

void MinigameMenuScreen::playResultSound(int sound) {
  switch (sound) {
    case RESULT_SOUND_POINT:
      PlaySoundEffect(soundPoint, 0);
      break;
    case RESULT_SOUND_POINTS:
      PlaySoundEffect(soundPoints, 0);
      break;
    case RESULT_SOUND_FINISH:
      PlaySoundEffect(soundPointFinish, 0);
      break;
    default:
      break;
  }
}

// Single events are ignored; the menu reads its keys from the key table in the other handler().
void MinigameMenuScreen::handler(SDL_Event*) {}

// The first key present decides alone, even when it does not act. If Up is in the table in a state
// that menuKeyActs() refuses, the result is 0 and a fresh Accept further down the order is not
// looked at. `which` may be set although the result is 0, so callers test the result first.
int MinigameMenuScreen::firstPresentKey(const int* order, int n, int* which) const {
  for (int i = 0; i < n; i++) {
    const int slot = findKey(order[i]);
    if (slot == -1 || KeyArray[slot].state == -1) continue;
    *which = i;
    return menuKeyActs(KeyArray[slot].state) ? KeyArray[slot].state : 0;
  }
  return 0;
}

// Just four states take keys, so a key press cannot cut a transition short or start a second one
// on top of it.
void MinigameMenuScreen::handler() {
  if (leaving) return;
  switch (menuState) {
    case MENU_GRID:
      handleGrid();
      break;
    case MENU_OPTIONS:
      handleOptions();
      break;
    case MENU_DIFFICULTY:
      handleDifficulty();
      break;
    case MENU_PAGES:
      handlePages();
      break;
    default:
      break;
  }
}

// Moves stop at the grid's edges without wrapping. Row and column stay as they are here and change
// in stepState() when the slide ends.
void MinigameMenuScreen::handleGrid() {
  const int order[] = {keyUp, keyDown, keyLeft, keyRight, keyAccept, keyBack};
  int which = -1;
  if (firstPresentKey(order, 6, &which) == 0) return;
  switch (which) {
    case 0:
      if (row != 0) {
        menuState = MENU_CURSOR_SLIDE;
        // Counting from 0 gives the upward slide four steps until stepState() sees 4; the other
        // directions start at 1 and take three.
        stateFrame = 0;
        cursorDir = 1;
      }
      break;
    case 1:
      if (row != 1) {
        menuState = MENU_CURSOR_SLIDE;
        stateFrame = 1;
        cursorDir = 2;
      }
      break;
    case 2:
      if (column != 0) {
        menuState = MENU_CURSOR_SLIDE;
        stateFrame = 1;
        cursorDir = 3;
      }
      break;
    case 3:
      if (column != 2) {
        menuState = MENU_CURSOR_SLIDE;
        stateFrame = 1;
        cursorDir = 4;
      }
      break;
    case 4:
      // The lock is tested at this key and not in selectGame(), which is why a story stage, preset
      // past the grid, can start a game that is not owned.
      if (minigameInfo[selectedGame()].unlocked) {
        menuState = MENU_TO_OPTIONS;
        stateFrame = 1;
      }
      break;
    default:
      // The transition gets the address of exitFade, and postProcess() leaves the menu once that
      // flag is true.
      if (beginLeaving()) addScreen(new SliceFade2(&exitFade, false, 15));
      break;
  }
}

void MinigameMenuScreen::handleOptions() {
  // The numbers tested below are positions in this array. Back stands before Accept here, the
  // reverse of the grid and the difficulty list, so Back wins if both are present.
  const int order[] = {keyUp, keyDown, keyBack, keyAccept};
  int which = -1;
  if (firstPresentKey(order, 4, &which) == 0) return;
  if (which == 0 && option != 0) {
    option--;
    menuState = MENU_OPTION_CHANGE;
    stateFrame = 1;
  } else if (which == 1 && option != 1) {
    option++;
    menuState = MENU_OPTION_CHANGE;
    stateFrame = 1;
  } else if (which == 2) {
    menuState = MENU_BACK_TO_GRID;
    stateFrame = 1;
  } else if (which == 3) {
    menuState = option == 0 ? MENU_GAME_START_CHOSEN : MENU_PAGES_OPENING;
    // The page opening has to start at 0, the frame on which stepState() clears windowAlpha.
    stateFrame = option == 0 ? 1 : 0;
  }
}

void MinigameMenuScreen::handleDifficulty() {
  const int order[] = {keyUp, keyDown, keyAccept, keyBack};
  int which = -1;
  if (firstPresentKey(order, 4, &which) == 0) return;
  if (which == 0 && difficulty != 0) {
    difficulty--;
  } else if (which == 1 && difficulty < minigameHighestChoice(minigameInfo[selectedGame()].rank)) {
    difficulty++;
  } else if (which == 2) {
    menuState = MENU_GAME_STARTING;
    stateFrame = 1;
  } else if (which == 3) {
    menuState = MENU_OPTIONS;
    difficulty = 0;
  }
}

void MinigameMenuScreen::handlePages() {
  // The three tests run in one frame: a page turn can take over the "a" of the same frame.
  if (menuKeyActs(keyState(keyBack))) {
    menuState = story ? MENU_PAGES_CLOSING_TO_STORY : MENU_PAGES_CLOSING;
    stateFrame = 0;
  }
  // Left and Right cannot both pass: with pageCount at 2, page 0 fails this test and page 1 fails
  // the next one.
  if (menuKeyActs(keyStateOr(keyLeft, keyPagePrev)) && page != 0) {
    menuState = MENU_PAGE_TURN;
    stateFrame = 0;
    nextPage = page - 1;
  }
  if (menuKeyActs(keyStateOr(keyRight, keyPageNext)) && page < pageCount - 1) {
    menuState = MENU_PAGE_TURN;
    stateFrame = 0;
    nextPage = page + 1;
  }
}

// A result is counted and stepped even while fullDraw is false. Otherwise a running game leaves
// the menu's timers frozen, and quitAlpha grows by 25 a frame: 250 after ten frames, 255 after
// eleven.
void MinigameMenuScreen::afterDraw() {
  if (menuState == MENU_RESULT_WIN || menuState == MENU_RESULT_FAILURE) countResult();
  if (fullDraw || menuState == MENU_RESULT_WIN || menuState == MENU_RESULT_FAILURE) {
    stepState();
  } else {
    quitAlpha = std::min(255, quitAlpha + 25);
  }
  if (menuState == MENU_RESULT_WIN || menuState == MENU_RESULT_FAILURE) quitAlpha = 0;
}

// Loads both pages together, so that a page turn needs no loading, and sets them to 0 for
// stepPages() to fade in.
void MinigameMenuScreen::openPages() {
  const int game = selectedGame();
  for (int p = 0; p < 2; p++) {
    // The language index picks the twin entry that follows the first page of game 0; other pages
    // have no twin, so nothing may be added to their entries.
    const int entry = kHowToPlayPages[game][p] + (game == 0 && p == 0 ? languageIndex() : 0);
    MinigameHowToPlayShow[p].reset(load(entry));
    pageAlpha[p] = 0;
  }
  pageCount = 2;
  page = 0;
  tabLeftAlpha = tabRightAlpha = 0;
}

void MinigameMenuScreen::closePages() {
  for (OwnedSurface& p : MinigameHowToPlayShow) p.reset();
}

// Fades the pages and their tabs by one frame. A fully shown page takes seven frames to appear or
// go at 37 a frame, while a turn takes ten, five of 52 for the old page and five for the new one.
void MinigameMenuScreen::stepPages() {
  switch (menuState) {
    case MENU_PAGES:
      pageAlpha[page] = clampAlpha(pageAlpha[page] + 37);
      if (page < pageCount - 1) tabRightAlpha = clampAlpha(tabRightAlpha + 37);
      if (page != 0) tabLeftAlpha = clampAlpha(tabLeftAlpha + 37);
      break;
    case MENU_PAGE_TURN:
      // The tabs aim at the page being turned to, not the current one. Going from page 0 to page 1
      // takes the right tab down and brings the left one up, each within four frames.
      tabRightAlpha = clampAlpha(tabRightAlpha + (nextPage < pageCount - 1 ? 64 : -64));
      tabLeftAlpha = clampAlpha(tabLeftAlpha + (nextPage == 0 ? -64 : 64));
      if (pageAlpha[page] > 0) {
        pageAlpha[page] = clampAlpha(pageAlpha[page] - 52);
        pageAlpha[nextPage] = 0;
      } else {
        pageAlpha[nextPage] = clampAlpha(pageAlpha[nextPage] + 52);
        // page changes only when the new picture is fully visible; until then page and nextPage
        // must both stay valid, as each indexes pageAlpha.
        if (pageAlpha[nextPage] == 255) {
          page = nextPage;
          menuState = MENU_PAGES;
          stateFrame = 0;
        }
      }
      break;
    default:  // 14 and 15: the page goes, then the window
      if (pageAlpha[page] > 0) {
        pageAlpha[page] = clampAlpha(pageAlpha[page] - 37);
      } else {
        // The window waits for the page: seven frames of 37 empty the page, then eleven of 25
        // empty the window, so closing a fully shown page takes 18 frames.
        windowAlpha = clampAlpha(windowAlpha - 25);
      }
      tabLeftAlpha = clampAlpha(tabLeftAlpha - 37);
      tabRightAlpha = clampAlpha(tabRightAlpha - 37);
      if (windowAlpha == 0 && pageAlpha[page] == 0) {
        // The pictures are released only now that page and window are both invisible.
        closePages();
        menuState = menuState == MENU_PAGES_CLOSING ? MENU_OPTIONS : MENU_STORY_START;
        stateFrame = 0;
      }
      break;
  }
}

// A state entered with stateFrame 1 and tested against 11 lasts ten frames. The tests are for
// equality, so a stateFrame set at or beyond a state's limit from outside would not end that
// state. Result states match no case, and only the strips below move on.
void MinigameMenuScreen::stepState() {
  switch (menuState) {
    case MENU_FRAME_FADING_IN:
      if (++stateFrame == 11) {
        menuState = MENU_GRID_FADING_IN;
        stateFrame = 1;
      }
      break;
    case MENU_GRID_FADING_IN:
      if (++stateFrame == 7) {
        menuState = MENU_GRID;
        stateFrame = 1;
        option = 0;
      }
      break;
    case MENU_CURSOR_SLIDE:
      if (++stateFrame == 4) {
        menuState = MENU_GRID;
        stateFrame = 1;
        // selectedGame() names the old cell during the whole slide and the new one from here on.
        // handleGrid() has already checked the edges.
        if (cursorDir == 1) row--;
        if (cursorDir == 2) row++;
        if (cursorDir == 3) column--;
        if (cursorDir == 4) column++;
      }
      break;
    case MENU_TO_OPTIONS:
      if (++stateFrame == 7) {
        menuState = MENU_OPTIONS;
        stateFrame = 1;
        option = 0;
      }
      break;
    case MENU_STORY_START:
      if (++stateFrame == 14) {
        // The state is wound back before the game is pushed, so the menu begins with its first
        // fade when its timers run again, unless the game has set another state by then.
        menuState = MENU_FRAME_FADING_IN;
        stateFrame = 1;
        selectGame(selectedGame(), true);
      }
      break;
    case MENU_OPTION_CHANGE:
      if (++stateFrame == 6) {
        menuState = MENU_OPTIONS;
        stateFrame = 1;
      }
      break;
    case MENU_BACK_TO_GRID:
      if (++stateFrame == 8) {
        menuState = MENU_GRID_FADING_IN;
        stateFrame = 1;
      }
      break;
    case MENU_GAME_START_CHOSEN:
      if (++stateFrame == 11) {
        menuState = MENU_DIFFICULTY;
        difficulty = 0;
        stateFrame = 1;
      }
      break;
    case MENU_PAGES_OPENING:
      // A story stage enters with stateFrame 10 and skips this reset: windowAlpha keeps its
      // initial 255, the count reaches 11 in the same step, and the pages open at once.
      if (stateFrame == 0) windowAlpha = 0;
      windowAlpha = clampAlpha(windowAlpha + 25);
      if (++stateFrame == 11) {
        menuState = MENU_PAGES;
        stateFrame = 0;
        openPages();
      }
      break;
    case MENU_GAME_STARTING:
      if (++stateFrame == 9) {
        menuState = MENU_FRAME_FADING_IN;
        stateFrame = 1;
        selectGame(selectedGame(), false);
      }
      break;
    case MENU_PAGES:
    case MENU_PAGES_CLOSING:
    case MENU_PAGES_CLOSING_TO_STORY:
    case MENU_PAGE_TURN:
      stepPages();
      break;
    default:
      break;
  }
  // The page-turn tabs and the locked cartridge's noise run on their own.
  NextFrame(animMofTabL.get());
  NextFrame(animMofTabR.get());
  NextFrame(MinigameSnapDisabled.get());
  NextFrame(animMiniCursor.get());
}

// Acts once, after the exit transition has set the flag. removeScreen() comes last because this
// screen's removal ends in removed(), which deletes the object.
void MinigameMenuScreen::postProcess() {
  if (!exitFade || manager == nullptr) return;
  exitFade = false;
  destination::leaveExtras(*manager, storyMap);
  removeScreen();
}

// Requires a screen created with new; nothing may use the object after this call.
void MinigameMenuScreen::removed() { delete this; }
