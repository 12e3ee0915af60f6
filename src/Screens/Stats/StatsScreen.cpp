/*
 * Shows the player's statistics as a general summary, page -1, followed by numbered pages that can
 * be filtered by skill and level. The constructor paints the top bar and the summary once.
 * handler() polls the keys and has the page picture repainted when the page or a filter changes,
 * while draw() puts the finished pictures together and adds the clocks, portrait, plates and
 * names. Animations advance in afterDraw(). Leaving pushes a transition that sets exitCovered, on
 * which postProcess() puts the main menu below and removes the screen.
 */
#include "Screens/Stats/StatsScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Extras/StatsFigures.h"
#include "Extras/StatsPages.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

namespace {

// A plate sheet holds 12 frames, three for each of the four values a filter can take.
enum { PLATE_W = 53, PLATE_FRAMES = 12, TAB_W = 14, TAB_H = 17, PLATE_TURN_FRAMES = 6 };

SDL_Surface* load(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* loadKeyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

Animation keyedStrip(int entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, frames, w, h, 1, 0, pause, ticks);
  keyOnMagenta(a.image);
  return a;
}

// A key acts when pressed, and again at the menus' auto-repeat while held.
bool acts(int sym) { return menuKeyActs(keyState(sym)); }
bool actsOr(int first, int second) { return menuKeyActs(keyStateOr(first, second)); }

}  // namespace

StatsScreen::StatsScreen()
    : statsFont(CreateStatsFont()),
      titleFont(CreatePuzzleBlackFont()),
      statsBlackFont(CreateStatsBlackFontPalette()),
      miniArrows(keyedStrip(PLIB_sprites_stats_stats_miniarrows_png, 2, PLATE_W, 9, 5, 5)),
      skillFlip(loadKeyed(PLIB_sprites_stats_stats_skill_flip_png)),
      levelFlip(loadKeyed(PLIB_sprites_stats_stats_mode_flip_png)),
      leftTab(loadKeyed(PLIB_sprites_stats_stats_l_tab2_png)),
      rightTab(loadKeyed(PLIB_sprites_stats_stats_r_tab2_png)),
      skill(0),
      oldSkill(0),
      level(0),
      oldLevel(0),
      levelFlipping(false),
      skillFlipping(false),
      flipCounter(0),
      page(-1),
      background(load(PLIB_backgrounds_pieces_background2_png)),
      board(load(PLIB_sprites_stats_stats_window_board_png)),
      pageBuffer(load(PLIB_sprites_stats_stats_window_board_png)),
      placement(loadKeyed(PLIB_sprites_stats_stats_window_placement_png)),
      shadow(loadKeyed(PLIB_sprites_stats_stats_window_shadow_png)),
      topBar(load(PLIB_sprites_stats_stats_top_bar_png)),
      stageFont(CreateStoryStageNumbersFont()),
      numbersFont(CreateStoryNumbersFont()),
      percentFont(CreateStoryPercentageNumbersFont()),
      rankBox(loadKeyed(PLIB_sprites_minigames_minigamemenu_rank_png)),
      rankLetters(loadKeyed(PLIB_sprites_minigames_minigamemenu_rankletters_png)),
      elementStones(load(PLIB_sprites_stats_stats_top_bar_elements_png)),
      puzzleDigits(loadKeyed(PLIB_sprites_stats_stats_top_bar_puzzle_stages_png)),
      medals(load(PLIB_sprites_stats_stats_top_bar_medals_png)),
      generalWindow(load(PLIB_sprites_stats_stats_window_general_png)),
      longBar(loadKeyed(PLIB_sprites_stats_stats_top_map_percentage_long_png)),
      shortBar(load(PLIB_sprites_stats_stats_top_map_percentage_short_png)),
      barMarker(load(PLIB_sprites_stats_stats_top_map_percentage_marker_png)),
      topMap(load(PLIB_sprites_stats_stats_top_map_png)),
      mapElements{OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_fire_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_water_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_wood_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_metal_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_earth_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_wind_png)),
                  OwnedSurface(loadKeyed(PLIB_sprites_stats_stats_top_map_void_png))},
      noPuzzle(load(PLIB_sprites_stats_stats_top_bar_puzzle_none_png)),
      showMap(false),
      leftArrow(keyedStrip(PLIB_sprites_stats_stats_arrow_left_png, 2, 8, 9, 3, 5)),
      rightArrow(keyedStrip(PLIB_sprites_stats_stats_arrow_right_png, 2, 8, 9, 3, 5)),
      exitCovered(false),
      language(languageIndex()) {
  std::snprintf(name, sizeof name, "%s", "Screens/Stats/StatsScreen");
  pollHandler = true;
  // The panels below read playerInfo, so it must point to a record before they are drawn.
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
  // Loaded for Japanese alone; the drawing code reaches for this font when a text has the \x01
  // mark or the language is 1.
  if (language == 1) japaneseFont.reset(CreateJapaneseSmallFont());
  SetAlpha(shadow.get(), 96);
  // The icons come first because drawTopBar() paints them into the bar.
  loadItemIcons();
  drawBuffer();
  drawTopBar();
  drawGeneralWindow();
  SetNextSong("Quillon.eos11", -1, false);
  PlayNextSong();
}

void StatsScreen::process() {}

// Keys are polled in handler() without an event, so that holding one can repeat.
void StatsScreen::handler(SDL_Event*) {}

void StatsScreen::handler() {
  if (leaving) return;
  const int before = page;
  // Left or Up wins when both directions act in the same frame. The page stops at either end and
  // does not wrap.
  if (actsOr(SDLK_LEFT, SDLK_UP)) {
    page = std::max(page - 1, -1);
  } else if (actsOr(SDLK_RIGHT, SDLK_DOWN)) {
    page = std::min(page + 1, STATS_PAGES - 1);
  }
  // The summary has its own picture, so going to page -1 leaves the buffer as it was. Coming back
  // changes page again and repaints it.
  if (page != before && page >= 0) drawBuffer();
  // Both plates share flipCounter, so a new turn has to wait until the running one is over. The
  // summary has no plates to turn.
  if (!skillFlipping && !levelFlipping && page != -1) {
    if (acts(SDLK_q)) {
      turnPlate(skill, oldSkill, skillFlipping);
    } else if (acts(SDLK_w)) {
      turnPlate(level, oldLevel, levelFlipping);
    }
  }
  // Without a custom sprite drawPortrait() already shows the map, so there is nothing to switch.
  if (hasCustomSprite() && acts(SDLK_LSHIFT)) showMap = !showMap;
  // The transition gets the address of a member, so this screen has to stay alive until
  // exitCovered has been set.
  if (acts(SDLK_a) && beginLeaving()) addScreen(new SliceFade2(&exitCovered, false, 15));
}

// value and old refer to the screen's own skill or level fields. The new value must be in place
// before drawBuffer(), which reads it, so the figures change at the start of the turn while old
// gives the plate its first frame.
void StatsScreen::turnPlate(int& value, int& old, bool& flipping) {
  old = value;
  value = (value + 1) % 4;
  flipping = true;
  flipCounter = 0;
  drawBuffer();
}

// Runs after the drawing, so a turn is drawn with flipCounter 0 to 5 and ends on the sixth step.
void StatsScreen::stepPlates() {
  if (!skillFlipping && !levelFlipping) return;
  if (++flipCounter < PLATE_TURN_FRAMES) return;
  flipCounter = 0;
  skillFlipping = levelFlipping = false;
}

void StatsScreen::afterDraw() {
  if (page >= 0) {
    // The two small arrows share one strip but keep separate positions: 0 for the level plate, 1
    // for the skill plate.
    NextFrameArray(miniArrows.get(), 0);
    NextFrameArray(miniArrows.get(), 1);
    NextFrame(leftArrow.get());
  }
  if (page < STATS_PAGES - 1) NextFrame(rightArrow.get());
  // A turn stands still while the summary is shown and goes on when the player returns to a page.
  if (page >= 0) stepPlates();
}

void StatsScreen::postProcess() {
  if (!exitCovered || manager == nullptr) return;
  // Cleared first so that the menu is added once.
  exitCovered = false;
  manager->addScreenBelow(destination::mainMenu(14));
  removeScreen();
}

void StatsScreen::removed() { delete this; }

bool StatsScreen::hasCustomSprite() const { return CS_HasSprite != 0 || CS_HasSprites[0][0] != 0; }

void StatsScreen::draw(SDL_Surface* target) {
  // These three layers do not depend on the page, filters or clocks. Whatever can change is drawn
  // after them, onto target.
  restingFrame.draw(target, [this](SDL_Surface* into) {
    DrawImage(into, background.get(), 0, 0);
    DrawImage(into, placement.get(), 0, 0);
    DrawImage(into, shadow.get(), 0, 0);
  });
  DrawStringCentered(playerInfo->PlayerName, titleFont.get(), 96, 42, target, nullptr);
  DrawImage(target, page == -1 ? generalWindow.get() : pageBuffer.get(), 20, 116);
  DrawImage(target, topBar.get(), 16, 64);
  drawClocks(target);
  drawPortrait(target);
  if (page >= 0) drawPlates(target);
  drawPageNames(target);
}

// The record counts 1800 units to the minute and 108000 to the hour. A total of 200000 gives 1
// hour and 51 minutes. The colon shows for 30 units and is blank for the next 30, here shown since
// 200000 % 60 is 20.
void StatsScreen::drawClocks(SDL_Surface* target) {
  const uint32_t total = playerInfo->TotalHours;
  const unsigned minutes = total / 1800 % 60;
  char clock[24];
  std::snprintf(clock, sizeof clock, minutes < 10 ? "%u%c0%u" : "%u%c%u", total / 108000,
                total % 60 < 30 ? ':' : ' ', minutes);
  DrawStringRightAligned(clock, numbersFont.get(), 109, 71, target, nullptr);
  char played[FORMAT_TIME_SIZE];
  formatTime((int)total, played, false);
  // With the summary placed at 20, 116, this is 134, 22 inside it, on the row of the PLAY TIME
  // label.
  if (page == -1) DrawStringRightAligned(played, statsBlackFont.get(), 154, 138, target, nullptr);
  if (page == 0) DrawStringRightAligned(played, statsBlackFont.get(), 291, 124, target, nullptr);
}

// The single sprite goes before the first of the sprite set, and the map comes last or when
// showMap asks for it.
void StatsScreen::drawPortrait(SDL_Surface* target) {
  if (CS_HasSprite && !showMap) {
    DrawImage(target, CS_SpriteImage, 14, 54);
  } else if (CS_HasSprites[0][0] && !showMap) {
    DrawImage(target, CS_SpriteImages[0][0], 14, 54);
  } else {
    DrawImage(target, topMap.get(), 22, 70);
  }
}

void StatsScreen::drawPlates(SDL_Surface* target) {
  // Value k rests on frame 3 * k. Turning from 3 to 0 shows frames 9, 9, 10, 10, 11, 11 and then
  // rests on 0.
  const int skillFrame = skillFlipping ? (3 * oldSkill + flipCounter / 2) % PLATE_FRAMES : 3 * skill;
  DrawImagePart(target, skillFlip.get(), skillFrame * PLATE_W, 0, PLATE_W, 18, 20, 6);
  RunAnimationArray(target, miniArrows.get(), 20, 8, false, 1);
  // The second picture of the tab is shown while its plate turns.
  DrawImagePart(target, leftTab.get(), skillFlipping ? TAB_W : 0, 0, TAB_W, TAB_H, 6, 8);
  const int levelFrame = levelFlipping ? (3 * oldLevel + flipCounter / 2) % PLATE_FRAMES : 3 * level;
  // The level plate is cut to 16 rows at rest and uses 18 while turning.
  DrawImagePart(target, levelFlip.get(), levelFrame * PLATE_W, 0, PLATE_W, levelFlipping ? 18 : 16, 246, 8);
  RunAnimationArray(target, miniArrows.get(), 246, 8, false, 0);
  DrawImagePart(target, rightTab.get(), levelFlipping ? TAB_W : 0, 0, TAB_W, TAB_H, 299, 8);
}
