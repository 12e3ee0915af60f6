/*
 * Keeps the main menu as a wheel of seven tabs driven by `mode` and `step`: process advances the
 * slide-in and the turns, the handlers act on the resting wheel, and stepPictures moves strips and
 * alphas after each draw. Accepting a tab opens a submenu over the wheel or starts a transition,
 * mostly with a pointer to one of the go flags. Once a flag is raised, postProcess puts the chosen
 * screen below and removes the menu. While a submenu stands, the same `step` times its bounces.
 * `selected` is static and survives the menu, so a new one opens on the tab last used.
 */
#include "Screens/Menu/MainMenuScreen2.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuLayout.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryProgress.h"

using namespace MainMenuLayout;

int MainMenuScreen2::selected = MainMenuScreen2::TAB_STORY;
int MainMenuScreen2::mode = MainMenuScreen2::MODE_SLIDE_IN;
int MainMenuScreen2::step = 0;
int MainMenuScreen2::wait_time = 1800;
int MainMenuScreen2::menuTextPos = 40;
int MainMenuScreen2::backX = 208;
int MainMenuScreen2::backY = 0;
bool MainMenuScreen2::submenu_visible = false;
int MainMenuScreen2::submenu_mode = MainMenuScreen2::SUBMENU_OPEN;
// The x of the left and right arrow beside each tab when it is selected, indexed by tab number.
// The constructor rewrites the Tutorial entry for the language.
int MainMenuScreen2::menuArrowPositions[TAB_COUNT][2] = {{94, 204}, {78, 204}, {78, 204}, {54, 204},
                                                         {94, 204}, {84, 204}, {118, 204}};
int MainMenuScreen2::built = 0;

namespace {

constexpr int kIdleFrames = 1800;  // a minute without a key goes back to the title
constexpr int kSlideInSteps = 28;
constexpr int kTurnSteps = 11;
constexpr int kTextGap = 75;
constexpr int kTextStartX = 40;
constexpr int kStripY = 224;
constexpr int kWindowX = 103, kWindowY = 109;
constexpr int kRowW = 106, kRowH = 11;
constexpr int kBadgeW = 35, kBadgeH = 13;
constexpr int kUpperBadgeX = 169, kUpperBadgeY = 101;
constexpr int kLowerBadgeX = 193, kLowerBadgeY = 108;

// The character selection by Arcade row (1 to 4) and choice (0 upper, 1 lower).
struct ArcadeChoice {
  int mode;
  bool twoPlayers, stanceSelect, vsCPU;
};
// In Endless, Time Battle and Practice the second choice adds 10 to the mode and a second player:
// 1 becomes 11, 3 becomes 13. Versus keeps 14 and differs in its flags.
const ArcadeChoice kArcadeChoices[5][2] = {
    {{0, false, false, false}, {0, false, false, false}},  // the heading, never chosen
    {{1, false, false, false}, {11, true, false, false}},   // Endless
    {{2, false, false, false}, {12, true, false, false}},   // Time Battle
    {{14, true, true, false}, {14, false, true, true}},     // Versus: two players, or the computer
    {{3, false, false, false}, {13, true, false, false}},   // Practice
};

// The story stage each of the first three Extra rows waits for; 0 for an open row.
const int kExtraUnlockStage[5] = {405, 205, 305, 0, 0};

// Indexed by tab number, here and in the descriptions below, so both lists must keep the order of
// the TAB_ constants.
const unsigned kTabPictures[MainMenuScreen2::TAB_COUNT] = {
    PLIB_sprites_menutab_story_png,    PLIB_sprites_menutab_arcade_png, PLIB_sprites_menutab_puzzle_png,
    PLIB_sprites_menutab_tutorial_png, PLIB_sprites_menutab_extra_png,  PLIB_sprites_menutab_option_png,
    PLIB_sprites_menutab_quit_png};
const unsigned kTabDescriptions[MainMenuScreen2::TAB_COUNT] = {
    PLIB_sprites_menu_text_story_png,    PLIB_sprites_menu_text_arcade_png, PLIB_sprites_menu_text_puzzle_png,
    PLIB_sprites_menu_text_tutorial_png, PLIB_sprites_menu_text_extra_png,  PLIB_sprites_menu_text_option_png,
    PLIB_sprites_menu_text_quit2_png};

// The Japanese form of a picture is the entry after the English one.
int language() { return PuzzleLANG == 1 ? 1 : 0; }

Animation arrowStrip(unsigned entry, int frames, int pause) {
  Animation a = newAnimation(&QuillonEPLib, entry, frames, 24, 24, 1, 0, pause, 1);
  keyOnMagenta(a.image);
  return a;
}

// A missing picture counts as 0 wide, so the scrolling text's arithmetic still works.
int widthOf(SDL_Surface* s) { return s != nullptr ? s->w : 0; }

// A turning arrow runs through its frames until step 9 and then only up to its end.
void turnArrowStep(Animation* a) {
  if (MainMenuScreen2::step < 9 || !AnimationEnded(a)) NextFrame(a);
}

void drawWithAlpha(SDL_Surface* target, SDL_Surface* picture, int alpha, int x, int y, SDL_Rect* limit) {
  // The alpha stays on the picture after the draw, so each use has to set its own.
  SetAlpha(picture, alpha);
  if (limit != nullptr)
    DrawImageCropLimit(target, picture, x, y, limit);
  else
    DrawImageCrop(target, picture, x, y);
}

// A negative slot means the key was not found; testing it first keeps it from indexing KeyArray.
bool slotActs(int slot) { return slot >= 0 && menuKeyActs(KeyArray[slot].state); }

// During a turn: the tab the wheel is leaving and the one it is entering.
void turningTabs(int* leaving, int* entering) {
  const int selected = MainMenuScreen2::selected;
  // Adding 6 steps back one tab without going below 0. A turn to the next tab has already moved
  // the selection, a turn to the previous one has not: with tab 2 selected, a next turn leaves 1
  // for 2, a previous turn leaves 2 for 1.
  const int before = (selected + 6) % MainMenuScreen2::TAB_COUNT;
  const bool previous = MainMenuScreen2::mode == MainMenuScreen2::MODE_TURN_PREVIOUS;
  *leaving = previous ? selected : before;
  *entering = previous ? before : selected;
}

}  // namespace

MainMenuScreen2::MainMenuScreen2()
    : entryDelay(-1),
      logo(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_logo_png))),
      animArrowLeft(arrowStrip(PLIB_sprites_menu_arrowL_7_24x24_png, 7, 20)),
      animTurnLeft(arrowStrip(PLIB_sprites_menu_arrow_rotate_left_5_24x24_png, 10, 0)),
      animArrowRight(arrowStrip(PLIB_sprites_menu_arrow_7_24x24_png, 7, 20)),
      animTurnRight(arrowStrip(PLIB_sprites_menu_arrow_rotate_right_5_24x24_png, 10, 0)),
      backgroundTile(LoadImageLib(&QuillonEPLib, PLIB_backgrounds_menu_background_cycle_png)),
      slideBar(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_backgrounds_menu_slidebar_png))),
      goTab(false),
      goSubmenu(false),
      goTitle(false),
      goOptions(false),
      submenuArcade(0),
      submenuRow(0),
      secondChoiceOpen(0),
      secondChoice(0),
      arcadeWindow(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_arcade_png)),
      extraWindow(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_extra_png)),
      arcadeRows(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_arcade_tabs_5_106x11_png)),
      extraRows(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_extra_tabs_5_106x11_png)),
      badge1PTop(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_1p_top_35x13_png))),
      badge2PTop(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_2p_top_35x13_png))),
      badge2PBottom(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_2p_bottom_35x13_png))),
      badgeCPUBottom(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_menu_cpu_bottom_35x13_png))),
      windowAlpha(0),
      badgeAlpha(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/MainMenuScreen2");
  pollHandler = true;
  built++;
  // The Tutorial tab has a picture for each language, and its left arrow stands at 78 beside the
  // Japanese one.
  menuArrowPositions[TAB_TUTORIAL][0] = language() == 0 ? 54 : 78;
  for (int t = 0; t < TAB_COUNT; t++) {
    const bool twin = t == TAB_TUTORIAL;
    tabImages[t].reset(keyOnMagenta(LoadImagePaletteLib(&QuillonEPLib, kTabPictures[t] + (twin ? language() : 0))));
    const bool described = t != TAB_QUIT;  // the Quit text serves both languages
    tabTexts[t].reset(LoadImageLib(&QuillonEPLib, kTabDescriptions[t] + (described ? language() : 0)));
    textAlpha[t] = 255;
  }
  LoadAEXLib(&QuillonEPLib, emblem.get(), PLIB_sprites_frontend_main_menu_emblem_aex,
             PLIB_sprites_frontend_main_menu_emblem_strip_png);

  // These are static and may hold what an earlier menu left behind, so every new menu starts them
  // afresh.
  mode = MODE_SLIDE_IN;
  step = 0;
  wait_time = kIdleFrames;
  menuTextPos = kTextStartX;
  backX = 208;
  backY = 0;
  submenu_visible = false;
  submenu_mode = SUBMENU_OPEN;
  SetNextSong("Quillon.eos3", -1, false);
  PlayNextSong();
}

void MainMenuScreen2::removed() { delete this; }

// Place 1 is the selected tab and place 0 the one before it: with tab 0 selected, places 0 to 3
// hold tabs 6, 0, 1 and 2.
SDL_Surface* MainMenuScreen2::tab(int place) { return tabImages[(selected + 6 + place) % TAB_COUNT].get(); }

void MainMenuScreen2::endTurn() {
  mode = MODE_IDLE;
  // Rewinds all four strips, so the resting arrows and the next turn begin at their first frame.
  // The text goes to x 40, where the turn drew the entering description, and so does not jump.
  for (OwnedAnimation* a : {&animArrowLeft, &animTurnLeft, &animArrowRight, &animTurnRight}) (*a)->counter[0] = 0;
  menuTextPos = kTextStartX;
}

void MainMenuScreen2::process() {
  switch (mode) {
    case MODE_SLIDE_IN:
      // The slide-in stands still until stepPictures has counted the entry delay down to -1. Steps
      // up to 17 fly the tabs in and 18 to 27 fan them out; 28 brings the wheel to rest.
      if (entryDelay == -1 && ++step == kSlideInSteps) mode = MODE_IDLE;
      break;
    case MODE_TURN_PREVIOUS:
      if (++step == kTurnSteps) {
        // A turn to the previous tab moves the selection here, at its end; until then the pictures
        // treat `selected` as the tab being left.
        selected = (selected + 6) % TAB_COUNT;
        endTurn();
      }
      break;
    case MODE_TURN_NEXT:
      // The selection moved when the turn began.
      if (++step == kTurnSteps) endTurn();
      break;
    default:
      menuTextPos -= 2;
      // A second copy of the text follows 75 pixels behind the first. Once the first is wholly off
      // the left edge, the second stands at about 75, so jumping there goes unnoticed.
      if (menuTextPos <= -widthOf(tabTexts[selected].get())) menuTextPos = kTextGap;
      break;
  }
  backX -= 1;
  backY += 2;
  // Both wraps are one whole tile, 224 down and 112 across (208 back to 96), which hides the jump.
  if (backY > 223) backY = 0;
  if (backX <= 96) backX = 208;
  // The count runs in every mode and goes on below -1, so testing for exactly -1 makes the timeout
  // fire once.
  if (--wait_time == -1) WaitTimeExpired();
}

// Up, or Left while Up is not held, turns to the next tab; Down, or Right, to the
// previous one. A held key turns again at the menus' repeat.
bool MainMenuScreen2::directionActs(int first, int second) {
  int slot = findKey(first);
  if (slot < 0 || KeyArray[slot].state == -1) slot = findKey(second);
  if (!slotActs(slot)) return false;
  wait_time = kIdleFrames;
  return true;
}

void MainMenuScreen2::handler() {
  // A turn cannot be interrupted, since a new one would reset `step` halfway. The mode stays idle
  // under a submenu, so its direction keys come through here too.
  if (mode != MODE_IDLE || leaving) return;
  if (directionActs(SDLK_UP, SDLK_LEFT)) {
    HandleUpKey();
    return;
  }
  if (directionActs(SDLK_DOWN, SDLK_RIGHT)) HandleDownKey();
}

void MainMenuScreen2::handler(SDL_Event* event) {
  if (menuEventKey(event) < 0) return;
  if (mode != MODE_IDLE || leaving) return;
  // Any menu key accepted at rest restarts the idle count, even one that does nothing else.
  wait_time = kIdleFrames;
  const int sym = event->key.keysym.sym;
  if (sym == SDLK_s || sym == SDLK_RETURN)
    HandleOkKey();
  else if (sym == SDLK_a)
    HandleCancelKey();
}

bool MainMenuScreen2::submenuTakesKeys() const {
  // The window needs 11 frames to rise from 0 to 255 in steps of 25, and keys wait until then. A
  // closing window takes none.
  return submenu_visible && submenu_mode == SUBMENU_OPEN && windowAlpha == 255;
}

// A direction key while a submenu stands: once its window is whole, the open choice
// flips or the highlight moves (over Arcade's rows 1 to 4 only). False without a submenu.
bool MainMenuScreen2::submenuDirection(bool up) {
  if (!submenu_visible) return false;
  // Still reports the key as used, so that the wheel does not turn behind a window that is fading.
  if (!submenuTakesKeys()) return true;
  // Starts the bounce of the highlight or badge again.
  step = 0;
  if (secondChoiceOpen) {
    secondChoice = (secondChoice + 1) % 2;
  } else {
    // Adding 4 modulo 5 is one row up. In Arcade, up from row 1 lands on the heading, 0, and goes
    // on to 4; down from row 4 goes on to 1.
    submenuRow = (submenuRow + (up ? 4 : 1)) % 5;
    if (submenuArcade && submenuRow == 0) submenuRow = up ? 4 : 1;
  }
  PlaySoundEffect(soundPlayerSelTab, 0);
  return true;
}

void MainMenuScreen2::HandleUpKey() {
  if (submenuDirection(true)) return;
  PlaySoundEffect(soundMoveCursorMenu, 0);
  step = 0;
  // The selection moves before the turn starts, unlike in HandleDownKey; turningTabs and
  // slantOrigin rely on this difference.
  selected = (selected + 1) % TAB_COUNT;
  mode = MODE_TURN_NEXT;
}

void MainMenuScreen2::HandleDownKey() {
  if (submenuDirection(false)) return;
  PlaySoundEffect(soundMoveCursorMenu, 0);
  step = 0;
  mode = MODE_TURN_PREVIOUS;
}

void MainMenuScreen2::HandleOkKey() {
  if (submenu_visible) {
    if (!submenuTakesKeys()) return;
    if (submenuArcade) {
      PlaySoundEffect(soundPlayerSelCursor, 0);
      // The first accept opens the row's second choice, the second starts the game.
      if (secondChoiceOpen && beginLeaving()) addScreen(new SliceFade2(&goSubmenu, false, 15));
      secondChoiceOpen = 1;
      return;
    }
    const int stage = kExtraUnlockStage[submenuRow];
    // Row 0 waits for stage 405: while its status is 0, the row answers with the cancel sound and
    // the menu stays. Rows 3 and 4 have stage 0 and skip the test.
    if (stage != 0 && getStageStatus(stage) == 0) {
      PlaySoundEffect(soundCancel, 0);
      return;
    }
    PlaySoundEffect(soundPlayerSelCursor, 0);
    if (beginLeaving()) addScreen(new SliceFade2(&goSubmenu, false, 15));
    return;
  }
  PlaySoundEffect(soundSelOkBig, 0);
  switch (selected) {
    case TAB_STORY:
    case TAB_PUZZLE:
    case TAB_TUTORIAL:
      // Only the transition starts here. launchTab reads `selected` again later, and it is still
      // the same tab because the handlers ignore keys while leaving.
      if (beginLeaving()) addScreen(new BlockFade(&goTab));
      break;
    case TAB_ARCADE:
      submenuArcade = 1;
      ShowSubmenu(0);
      // Must follow ShowSubmenu, which sets the row to 0, the heading in Arcade.
      submenuRow = 1;
      break;
    case TAB_EXTRA:
      ShowSubmenu(0);
      submenuArcade = 0;
      break;
    case TAB_OPTION:
      if (beginLeaving()) addScreen(new SliceFade2(&goOptions, false, 15));
      break;
    case TAB_QUIT:
      // The exit screen wipes in over the menu, which the wipe removes once it is over;
      // the exit saves and ends the game.
      if (!beginLeaving() || manager == nullptr) break;
      manager->addScreen(destination::exitLogos());
      manager->setEffect(new SliceFade(1, 0, 1, 15));
      break;
    default:
      break;
  }
}

void MainMenuScreen2::HandleCancelKey() {
  if (submenu_visible) {
    // Cancel goes back one level at a time: from the second choice to the rows, from the rows to
    // the wheel, and from the wheel to the title.
    if (!submenuTakesKeys()) return;
    PlaySoundEffect(soundSelBack, 0);
    if (secondChoiceOpen)
      secondChoiceOpen = 0;
    else
      HideSubmenu();
    return;
  }
  WaitTimeExpired();
}

void MainMenuScreen2::WaitTimeExpired() {
  if (beginLeaving()) addScreen(new SliceFade2(&goTitle, false, 15));
}

void MainMenuScreen2::ShowSubmenu(int) {
  // By step 5 both bounce tables have run out.
  step = 5;  // no bounce at first
  submenu_visible = true;
  submenu_mode = SUBMENU_OPEN;
  secondChoiceOpen = 0;
  secondChoice = 0;
  submenuRow = 0;
  windowAlpha = 0;
  badgeAlpha = 0;
}

void MainMenuScreen2::HideSubmenu() {
  // This just starts the fade. submenu_visible stays true until stepPictures has brought the
  // window to 0, so keys meanwhile do not reach the wheel.
  submenu_mode = SUBMENU_CLOSING;
  step = 0;
}

void MainMenuScreen2::postProcess() {
  if (manager == nullptr) return;
  // Each flag is lowered before its screen is made, so it launches once. With no flag up the last
  // branch returns, which keeps the menu from removing itself.
  if (goTab) {
    goTab = false;
    launchTab();
  } else if (goSubmenu) {
    goSubmenu = false;
    launchSubmenuRow();
  } else if (goTitle) {
    goTitle = false;
    manager->addScreenBelow(new TitleScreen(20, 180));
  } else if (goOptions) {
    goOptions = false;
    manager->addScreenBelow(new OptionsScreenPC());
  } else {
    return;
  }
  removeScreen();
}

void MainMenuScreen2::launchTab() {
  switch (selected) {
    case TAB_STORY:
      manager->addScreenBelow(destination::storyMode());
      break;
    case TAB_PUZZLE:
    case TAB_TUTORIAL: {
      // The arena shows its boards once the picture opens. Puzzle Mode is played with
      // Vaz; the tutorial opens on its lesson menu.
      GameScreen* game = destination::arena(14);
      // The arena is made first because the puzzle and tutorial screens are built with a pointer
      // to it.
      manager->addScreenBelow(game);
      if (selected == TAB_PUZZLE)
        manager->addScreenBelow(destination::puzzle(game, CHARACTER_VAZ));
      else
        manager->addScreenBelow(destination::tutorial(game, -1));
      break;
    }
    default:
      break;
  }
}

void MainMenuScreen2::launchSubmenuRow() {
  if (submenuArcade) {
    // Versus with the lower choice, row 3 and choice 1, gives mode 14 with one player, stance
    // selection and the computer as opponent.
    const ArcadeChoice& c = kArcadeChoices[submenuRow][secondChoice];
    manager->addScreenBelow(destination::playerSelect(c.mode, c.twoPlayers, c.stanceSelect, c.vsCPU));
    return;
  }
  switch (submenuRow) {
    case 0:
      manager->addScreenBelow(destination::minigameMenu());
      break;
    case 1:
      manager->addScreenBelow(destination::makingOf());
      break;
    case 2:
      manager->addScreenBelow(destination::museum());
      break;
    case 3:
      manager->addScreenBelow(destination::stats());
      break;
    // Takes row 4, the last that submenuDirection can reach.
    default:
      manager->addScreenBelow(new CreditsScreen());
      break;
  }
}

// ---- the pictures -------------------------------------------------------------------

void MainMenuScreen2::fillTextStrip(SDL_Surface* target) {
  // Covers whatever tabs and background reach below y 224, so it has to come after them and before
  // the descriptions.
  SDL_Rect strip = {0, kStripY, 320, 16};
  SDL_FillRect(target, &strip, SDL_MapRGB(target->format, 0, 0, 128));
}

void MainMenuScreen2::drawBackground(SDL_Surface* target, bool limited) {
  // The tile repeats every 112 across and 224 down; at rest only the right part shows.
  SDL_Rect right = {111, 0, 209, 224};
  // With backX at 208, its highest, the first three columns start at 96, enough for the view from
  // 111 rightwards. The full width needs the fourth, which then starts at -16.
  const int across[] = {0, -112, 112, -224};
  for (int dy : {0, -224}) {
    for (int i = 0; i < (limited ? 3 : 4); i++) {
      if (limited)
        DrawImageCropLimit(target, backgroundTile.get(), backX + across[i], backY + dy, &right);
      else
        DrawImageCrop(target, backgroundTile.get(), backX + across[i], backY + dy);
    }
  }
}

void MainMenuScreen2::draw(SDL_Surface* target) {
  if (mode == MODE_SLIDE_IN) {
    drawSlideIn(target);
  } else {
    drawWheel(target);
  }
}

void MainMenuScreen2::drawSlideIn(SDL_Surface* target) {
  drawBackground(target, false);
  // The entry delay counts down in this step; while it runs only the ground shows.
  if (entryDelay != -1 && entryDelay - 1 != -1) {
    fillTextStrip(target);
    return;
  }
  // The bar drops from y -240 at step 0 through -144 at step 10 to 0 at step 25, where it stays.
  DrawImageCrop(target, slideBar.get(), 0, 240 * std::min(step, 25) / 25 - 240);
  for (int k = 0; k < 4; k++) {
    if (step < 18) {
      // Each tab sets off three frames after the one before: the last starts at step 10 and has
      // settled by step 16, before the fan opens at 18.
      if (step > 3 * k) DrawImageCrop(target, tab(k), flyInX(step - 3 * k), kTabTop);
    } else {
      int x, y;
      fanOut(k, step - 17, &x, &y);
      DrawImageCrop(target, tab(k), x, y);
    }
  }
  fillTextStrip(target);
}

void MainMenuScreen2::drawWheel(SDL_Surface* target) {
  drawBackground(target, true);
  DrawImage(target, slideBar.get(), 0, 0);
  int x0, y0;
  slantOrigin(mode, step, &x0, &y0);
  for (int k = 0; k < 4; k++) DrawImageCrop(target, tab(k), x0 + kTabStepX * k, y0 + kTabStepY * k);

  // The tab two before the selected one. A next turn has already moved the selection, so this tab
  // is just leaving place 0; a previous turn is about to bring it there. With tab 2 selected it is
  // tab 0 in both cases.
  SDL_Surface* passing = tabImages[(selected + 5) % TAB_COUNT].get();
  if (mode == MODE_IDLE) {
    // Drawn as this frame's step leaves the strips.
    Animation left = *animArrowLeft.get(), right = *animArrowRight.get();
    // Running copies keeps the draw from moving the strips themselves, which stepPictures advances
    // once per frame.
    RunAnimation(target, &left, menuArrowPositions[selected][0], kArrowY);
    RunAnimation(target, &right, menuArrowPositions[selected][1], kArrowY);
  } else if (mode == MODE_TURN_PREVIOUS) {
    drawTurningArrows(target);
    DrawImage(target, passing, 0, enteringTabY(step));
  } else {
    DrawImageCrop(target, passing, 0, leavingTabY(step));
    drawTurningArrows(target);
  }

  fillTextStrip(target);
  drawDescriptions(target);

  DrawImage(target, logo.get(), 182, 190);
  AnimationEX emblemShown = *emblem.get();
  RunAEX(target, &emblemShown, 245, 2, true);

  if (submenu_visible) drawSubmenu(target);
}

void MainMenuScreen2::drawTurningArrows(SDL_Surface* target) {
  int leftTab, enteredTab;
  turningTabs(&leftTab, &enteredTab);
  const int leftOld = menuArrowPositions[leftTab][0], leftNew = menuArrowPositions[enteredTab][0];
  Animation left = *animTurnLeft.get(), right = *animTurnRight.get();
  turnArrowStep(&left);
  turnArrowStep(&right);
  RunAnimation(target, &left, turningLeftArrowX(step, leftOld, leftNew), kArrowY, false);
  RunAnimation(target, &right, turningRightArrowX(step, menuArrowPositions[selected][1]), kArrowY, false);
}

void MainMenuScreen2::drawDescriptions(SDL_Surface* target) {
  if (mode == MODE_IDLE) {
    SDL_Surface* text = tabTexts[selected].get();
    drawWithAlpha(target, text, textAlpha[selected], menuTextPos, kStripY, nullptr);
    drawWithAlpha(target, text, textAlpha[selected], menuTextPos + widthOf(text) + kTextGap, kStripY, nullptr);
    return;
  }
  // The text of the tab being left rises (mode 2) or sinks (mode 3) out of the strip as
  // the entered tab's text follows from x 40.
  int leaving, entering;
  turningTabs(&leaving, &entering);
  // The fade is worked out on local copies, giving the alphas that stepPictures stores after this
  // draw.
  int leavingAlpha = textAlpha[leaving], enteringAlpha = textAlpha[entering];
  fadeDescriptions(step, &leavingAlpha, &enteringAlpha);
  SDL_Rect strip = {0, kStripY, 320, 16};
  // By step 10 the old text has moved 20 pixels, more than the strip's height of 16, and the new
  // one has come from 20 pixels away to y 224. The strip rectangle cuts off what lies outside.
  const int dy = mode == MODE_TURN_PREVIOUS ? -2 * step : 2 * step;
  const int enteringY = mode == MODE_TURN_PREVIOUS ? kStripY + 20 - 2 * step : kStripY - 20 + 2 * step;
  SDL_Surface* old = tabTexts[leaving].get();
  SDL_Surface* fresh = tabTexts[entering].get();
  drawWithAlpha(target, old, leavingAlpha, menuTextPos, kStripY + dy, &strip);
  drawWithAlpha(target, old, leavingAlpha, menuTextPos + widthOf(old) + kTextGap, kStripY + dy, &strip);
  drawWithAlpha(target, fresh, enteringAlpha, kTextStartX, enteringY, &strip);
  drawWithAlpha(target, fresh, enteringAlpha, kTextStartX + widthOf(fresh) + kTextGap, enteringY, &strip);
}

void MainMenuScreen2::drawSubmenu(SDL_Surface* target) {
  SDL_Surface* window = submenuArcade ? arcadeWindow.get() : extraWindow.get();
  SetAlpha(window, windowAlpha);
  DrawImage(target, window, kWindowX, kWindowY);
  int badgeStep = step;
  if (submenu_mode == SUBMENU_OPEN && windowAlpha == 255) {
    // While the second choice is open the row stays still and the badges bounce instead.
    const int j = secondChoiceOpen ? 0 : rowBounce(submenuArcade != 0, step);
    SDL_Surface* rows = submenuArcade ? arcadeRows.get() : extraRows.get();
    // The first row that can be chosen stands at y 115 in both windows: row 1 in Arcade (104 + 11)
    // and row 0 in Extra.
    const int top = submenuArcade ? 104 : 115;
    DrawImagePart(target, rows, 0, kRowH * submenuRow, kRowW, kRowH, 107, top + kRowH * submenuRow + j);
    badgeStep++;  // the highlight's step has moved on when the badges are drawn
  }
  if (submenuArcade) drawBadges(target, badgeStep);
}

void MainMenuScreen2::drawBadges(SDL_Surface* target, int badgeStep) {
  // The same step that stepPictures makes after the draw. The badges take 6 frames from 0 to 255,
  // and as long to fade after the choice is cancelled.
  const int alpha = std::clamp(badgeAlpha + (secondChoiceOpen ? 50 : -50), 0, 255);
  if (!secondChoiceOpen && alpha == 0) return;
  const bool versus = submenuRow == 3;
  SDL_Surface* upper = versus ? badge2PTop.get() : badge1PTop.get();
  SDL_Surface* lower = versus ? badgeCPUBottom.get() : badge2PBottom.get();
  const int b = secondChoiceOpen ? badgeBounce(badgeStep) : 0;
  // The right half is the chosen look.
  const bool upperChosen = secondChoice == 0;
  SetAlpha(upper, alpha);
  SetAlpha(lower, alpha);
  // Just the chosen badge bounces, the upper one to the right by the offset and the lower one to
  // the left.
  DrawImagePart(target, upper, upperChosen ? kBadgeW : 0, 0, kBadgeW, kBadgeH, kUpperBadgeX + (upperChosen ? b : 0),
                kUpperBadgeY);
  DrawImagePart(target, lower, upperChosen ? 0 : kBadgeW, 0, kBadgeW, kBadgeH, kLowerBadgeX - (upperChosen ? 0 : b),
                kLowerBadgeY);
}

void MainMenuScreen2::afterDraw() { stepPictures(); }

void MainMenuScreen2::stepPictures() {
  if (mode == MODE_SLIDE_IN) {
    // At -1 the countdown stops and process begins to count the slide-in.
    if (entryDelay != -1) entryDelay--;
    return;
  }
  if (mode == MODE_IDLE) {
    NextFrame(animArrowLeft.get());
    NextFrame(animArrowRight.get());
  } else {
    turnArrowStep(animTurnLeft.get());
    turnArrowStep(animTurnRight.get());
    int leaving, entering;
    turningTabs(&leaving, &entering);
    // Stores the fade in the tabs' own alphas; its last step leaves both at 255 for the resting
    // wheel.
    fadeDescriptions(step, &textAlpha[leaving], &textAlpha[entering]);
  }
  // drawWheel ran a copy of the emblem; this call runs the emblem itself, without a target, so it
  // moves on once per drawn frame.
  RunAEX(nullptr, emblem.get(), 245, 2, true);

  if (!submenu_visible) return;
  if (submenu_mode == SUBMENU_OPEN) {
    // `step` stands still until the window is whole, so the bounces begin after the fade.
    if (windowAlpha < 255)
      windowAlpha = std::min(windowAlpha + 25, 255);
    else
      step++;
  }
  if (submenuArcade) badgeAlpha = std::clamp(badgeAlpha + (secondChoiceOpen ? 50 : -50), 0, 255);
  if (submenu_mode == SUBMENU_CLOSING) {
    // Closing takes 11 frames from 255 to 0, and the next one hides the submenu and gives the keys
    // back to the wheel.
    if (windowAlpha > 0)
      windowAlpha = std::max(windowAlpha - 25, 0);
    else
      submenu_visible = false;
  }
}

// The constructor leaves `selected` alone, so this is how the next menu is made to open on Story.
void resetMainMenuState() { MainMenuScreen2::selected = MainMenuScreen2::TAB_STORY; }
