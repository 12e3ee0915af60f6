/*
 * Holds the pictures, animations, fonts and sounds that the game's screens share, loads them from
 * QuillonEPLib and gives them back. The init functions fill the globals through small helpers that
 * load one archive entry, apply the magenta key where asked and wrap strips in an Animation
 * record. initGameScreenSprites also runs initGameEffectLayerSprites and
 * initStoryBlockFadeSprites, while initSprBlocks and initGameSounds are called on their own.
 * freeSharedAssets walks lists of the globals' addresses, frees what they hold and restores the
 * start-up values. The init functions overwrite pointers without freeing them, so a second load
 * has to come after freeSharedAssets.
 */
#include "Data/Globals.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "PLIB.h"
#include "Sound/SoundEffects.h"

// Null until initSprBlocks has run and again after freeSharedAssets, so code that can run without
// pictures must not count on a surface here.
SDL_Surface* sprPress = nullptr;
SDL_Surface* sprCursor = nullptr;
// These three arrays and sprBlocks share one index, the block kind: 0 fire, 1 water, 2 wood, 3
// metal, 4 earth, 5 wind, 6 void, 7 inert. initSprBlocks holds one table of entry numbers per
// array in that order, so reordering the kinds means reordering all four tables.
Animation animBlocks[BLOCK_KINDS];
Animation animBFall[BLOCK_KINDS];
Animation animPressUp[BLOCK_KINDS];
SDL_Surface* sprBlocks[BLOCK_KINDS];
namespace {

// The blocks' step times the wind and void flash and the all-clear by these records, so
// they are complete before, and without, their pictures.
const Animation kFongRecord = newAnimation(nullptr, 9, 16, 16, 1, 0, 25, 3);
// The arguments come in the order that strip() uses: picture, frames, width, height, dir, flag,
// pause, ticks. This one has 9 frames of 16 by 16, pause 25 and ticks 3.
const Animation kKongRecord = newAnimation(nullptr, 9, 16, 16, 1, 0, 25, 3);
const Animation kShinkuRecord = newAnimation(nullptr, 9, 48, 48, 1, 0, 25, 2);
// Same cell size and timing values as the ordinary flash, but 16 frames instead of 9, so the two
// cannot stand in for each other.
const Animation kShinkuAllClearRecord = newAnimation(nullptr, 16, 48, 48, 1, 0, 25, 2);
// Complete from the start like the flashes: the headless arena takes its timing.
const Animation kDangerBreakRecord = newAnimation(nullptr, 14, 90, 37, 1, 0, 0, 2);

}  // namespace

// Working copies of the constant records above. The records have to be defined first, because
// initialisation within a file runs in definition order. Loading adds a picture to the copy only,
// which leaves the constant fit for restoring in freeSharedAssets.
Animation animFong = kFongRecord;
Animation animKong = kKongRecord;
Animation animShinku = kShinkuRecord;
Animation animShinkuAllClear = kShinkuAllClearRecord;
Animation animPress, animPressFall;
SDL_Surface* sprBlack = nullptr;

Animation animPlayerSelect, animStanceSelect, animVS, animPause, animSolved, animFailed;
SDL_Surface *pauseMenu, *gameOverMenu, *puzzlePauseMenu, *puzzleFailMenu, *storyPauseMenu;
Animation animCursor;
// Indexed by skill: 0 beginner, 1 advanced, 2 expert. skillPanelVS uses the same order for the
// versus pictures, so one index serves both.
SDL_Surface* skillPanel[3];
SDL_Surface* skillPanelVS[3];
SDL_Surface* stanceType;
SDL_Surface *specialEmpty, *specialBar, *specialEmptyVS, *specialBarVS, *specialMaster;
// Indexed by level: 0 normal, 1 hard, 2 master.
SDL_Surface* levelPanel[3];
SDL_Surface *specialKong, *specialFong, *specialKongVS, *specialFongVS;
Animation animSpecialReady, animSpecialReadyVS;
Animation timeComboAutoCounter, timeComboEXCounter, timeChainCounter, timeChainToCombo, timeAoiCounter, timeSwap;
Animation dangerCounter;
SDL_Surface *dangerBarFill, *dangerBarBack;
Animation animDangerBreak = kDangerBreakRecord;

Animation animReady, animGo, animRound;
// Index 0 shows the number 1, so round n uses element n - 1 and the last valid round is 3.
Animation animRoundNumber[3];
Animation animYouWin, animYouLose, animDrawGame, animGameOver, animTimeOver, animClearBubble;
Animation animLTab, animRTab, animLText, animRText;
// Indexed by player, 0 for player 1 and 1 for player 2; autoGaugeFill follows the same order.
Animation animAutoGauge[2];
SDL_Surface* autoGaugeFill[2];
SDL_Surface *vsAtkBar, *vsDefBar, *vsInfinite;
SDL_Surface* imgSliceFade;
SDL_Surface *imgUseCheese, *imgUseSuperCheese;

// initGameScreenSprites leaves these backgrounds null instead of loading them. They are in the
// list that freeSharedAssets frees, so a picture stored here is handed over to the registry and
// must not be freed again by whoever loaded it.
SDL_Surface* imagePuzzleBack;
SDL_Surface* imageVersusBack[2];
SDL_Surface *imagePuzzleTutorialBack, *imagePuzzleModeBack, *imagePracticeModeBack;

Font* my_score_font = nullptr;
Font* scoreFont = nullptr;
Font* scoreOutlineFont = nullptr;
Font* numbers_font = nullptr;
Font* numbers_font_outline = nullptr;
Font* numbers_total_font = nullptr;
Font* numbers_totalsmall_font = nullptr;
Font* numbers_totalsmallest_font = nullptr;
Font* stageSmallFont = nullptr;
Font* puzzleFontBlack = nullptr;
Font* puzzleFontBlackPal = nullptr;
// The two UTF-8 fonts have a type of their own and therefore a free list of their own, kFontsUTF8.
// currentFontJPN may point at the first of them without owning it.
FontUTF8* japaneseFont = nullptr;
FontUTF8* japaneseSmallFont = nullptr;
Font* puzzleFontWhite = nullptr;

Animation combo_animation, chain_animation, timeChain_animation, timeCombo_animation;
Animation element2_animation, element3_animation, element4_animation;
Animation element_type_animation[7];
Animation fullcombo_animation, combo_total_animation, chain_total_animation, timeChain_total_animation,
    combo_total_small_animation;

SDL_Surface *transitionBlocks, *backgroundBlocks, *qlnLogo, *qlnYinYang;

Mix_Chunk *soundPressAscend, *soundMoveCursorGame, *soundSelBack, *soundSelOkBig, *soundFong, *soundKong, *soundPress,
    *soundPlayerSelCursor, *soundPlayerSelTab, *soundMoveCursorMenu, *soundRotateBlocks, *soundTextAnimation,
    *soundBlockBurst2, *soundCombo, *soundTimeCombo, *soundFullCombo, *soundCancel, *soundPoint, *soundPoints,
    *soundPointFinish, *soundTransition, *soundTransitionEnter, *soundTransitionExit, *soundBlocksFall, *soundPause,
    *soundStoryStageAppear, *soundStoryStageCancel, *soundStoryStageConfirm, *soundStoryStageSelect,
    *soundStoryStageFailed, *soundSolved, *soundFailed;
Mix_Chunk* soundElemental[3];
// Chain sounds by level: element 0 is level 1 and element 10 is level 11. Code that picks one from
// a chain length has to keep the index within 0 to 10.
Mix_Chunk* soundChain[11];

namespace {

// Every shared asset, for putting the registry back as it stands at start-up.
SDL_Surface** const kSurfaces[] = {
    &sprPress, &sprCursor, &sprBlack, &sprBlocks[0], &sprBlocks[1], &sprBlocks[2], &sprBlocks[3], &sprBlocks[4],
    &sprBlocks[5], &sprBlocks[6], &sprBlocks[7], &pauseMenu, &gameOverMenu, &puzzlePauseMenu, &puzzleFailMenu,
    &storyPauseMenu, &skillPanel[0], &skillPanel[1], &skillPanel[2], &skillPanelVS[0], &skillPanelVS[1],
    &skillPanelVS[2], &stanceType, &specialEmpty, &specialBar, &specialEmptyVS, &specialBarVS, &specialMaster,
    &levelPanel[0], &levelPanel[1], &levelPanel[2], &specialKong, &specialFong, &specialKongVS, &specialFongVS,
    &dangerBarFill, &dangerBarBack, &autoGaugeFill[0], &autoGaugeFill[1], &vsAtkBar, &vsDefBar, &vsInfinite,
    &imgSliceFade, &imgUseCheese, &imgUseSuperCheese, &imagePuzzleBack, &imageVersusBack[0], &imageVersusBack[1],
    &imagePuzzleTutorialBack, &imagePuzzleModeBack, &imagePracticeModeBack, &transitionBlocks, &backgroundBlocks,
    &qlnLogo, &qlnYinYang,
};
// Holds addresses, not copies, so that freeSharedAssets can reach whatever picture a record has at
// that moment and then blank the record itself. A new shared animation has to be added here by
// hand, array elements one by one, or its picture stays allocated and its record keeps the old
// values.
Animation* const kAnimations[] = {
    &animBlocks[0], &animBlocks[1], &animBlocks[2], &animBlocks[3], &animBlocks[4], &animBlocks[5],
    &animBlocks[6], &animBlocks[7], &animBFall[0], &animBFall[1], &animBFall[2], &animBFall[3], &animBFall[4],
    &animBFall[5], &animBFall[6], &animBFall[7], &animPressUp[0], &animPressUp[1], &animPressUp[2],
    &animPressUp[3], &animPressUp[4], &animPressUp[5], &animPressUp[6], &animPressUp[7], &animFong, &animKong,
    &animShinku, &animShinkuAllClear, &animPress, &animPressFall, &animPlayerSelect, &animStanceSelect, &animVS,
    &animPause, &animSolved, &animFailed, &animCursor, &animSpecialReady, &animSpecialReadyVS,
    &timeComboAutoCounter, &timeComboEXCounter, &timeChainCounter, &timeChainToCombo, &timeAoiCounter, &timeSwap,
    &dangerCounter, &animDangerBreak, &animReady, &animGo, &animRound, &animRoundNumber[0], &animRoundNumber[1],
    &animRoundNumber[2], &animYouWin, &animYouLose, &animDrawGame, &animGameOver, &animTimeOver,
    &animClearBubble, &animLTab, &animRTab, &animLText, &animRText, &animAutoGauge[0], &animAutoGauge[1],
    &combo_animation, &chain_animation, &timeChain_animation, &timeCombo_animation, &element2_animation,
    &element3_animation, &element4_animation, &element_type_animation[0], &element_type_animation[1],
    &element_type_animation[2], &element_type_animation[3], &element_type_animation[4],
    &element_type_animation[5], &element_type_animation[6], &fullcombo_animation, &combo_total_animation,
    &chain_total_animation, &timeChain_total_animation, &combo_total_small_animation,
};
// Each pointer listed here must own its font, since freeSharedAssets passes every one of them to
// FreeFont. A second name for a listed font, such as currentFontJPN is for a UTF-8 one, has to
// stay out or the font would be freed twice.
Font** const kFonts[] = {
    &my_score_font, &scoreFont, &scoreOutlineFont, &numbers_font, &numbers_font_outline, &numbers_total_font,
    &numbers_totalsmall_font, &numbers_totalsmallest_font, &stageSmallFont, &puzzleFontBlack, &puzzleFontBlackPal,
    &puzzleFontWhite,
};
FontUTF8** const kFontsUTF8[] = {&japaneseFont, &japaneseSmallFont};
// The three elemental and eleven chain sounds are listed element by element, so growing either
// array means growing this list as well.
Mix_Chunk** const kChunks[] = {
    &soundPressAscend, &soundMoveCursorGame, &soundSelBack, &soundSelOkBig, &soundFong, &soundKong, &soundPress,
    &soundPlayerSelCursor, &soundPlayerSelTab, &soundMoveCursorMenu, &soundRotateBlocks, &soundTextAnimation,
    &soundBlockBurst2, &soundCombo, &soundTimeCombo, &soundFullCombo, &soundCancel, &soundPoint, &soundPoints,
    &soundPointFinish, &soundTransition, &soundTransitionEnter, &soundTransitionExit, &soundBlocksFall,
    &soundPause, &soundStoryStageAppear, &soundStoryStageCancel, &soundStoryStageConfirm, &soundStoryStageSelect,
    &soundStoryStageFailed, &soundSolved, &soundFailed, &soundElemental[0], &soundElemental[1],
    &soundElemental[2], &soundChain[0], &soundChain[1], &soundChain[2], &soundChain[3], &soundChain[4],
    &soundChain[5], &soundChain[6], &soundChain[7], &soundChain[8], &soundChain[9], &soundChain[10],
};

// Whether surface() applies the magenta transparency after loading. None leaves the picture just
// as the loader returned it.
enum class Key { None, Magenta };
// Which archive loader surface() calls: Display goes to LoadImageLib, Palette to
// LoadImagePaletteLib. Display is the default, so a picture that needs the palette loader has to
// say so at its call.
enum class Load { Display, Palette };

void keyMagenta(SDL_Surface* s) { setTransparentColor(s, true, -1, 0, -1); }

// The one place where pictures enter the registry. The caller's global becomes the owner of the
// returned surface, and freeSharedAssets releases it through that global.
SDL_Surface* surface(int entry, Key key, Load load = Load::Display) {
  SDL_Surface* s = load == Load::Display ? LoadImageLib(&QuillonEPLib, entry) : LoadImagePaletteLib(&QuillonEPLib, entry);
  if (key == Key::Magenta) keyMagenta(s);
  return s;
}

// An animation record whose strip comes from the archive.
Animation strip(int entry, int frames, int w, int h, int dir, int flag, int pause, int ticks, Key key,
                Load load = Load::Display) {
  // The record is built without a picture and receives it afterwards, so frames, size and timing
  // are set whatever the loader returns.
  Animation a = newAnimation(nullptr, frames, w, h, dir, flag, pause, ticks);
  a.image = surface(entry, key, load);
  return a;
}

// The match's strips: frames side by side, played once.
Animation matchStrip(int entry, int frames, int w, int h, int ticks, Load load = Load::Display) {
  // Fixes dir 1, flag 0, pause 0 and the magenta key, leaving size, frame count, ticks and loader
  // to the call. Strips that need another pause, such as animPress with 25, go through strip()
  // directly.
  return strip(entry, frames, w, h, 1, 0, 0, ticks, Key::Magenta, load);
}

// Fixes flag 1, pause 25, ticks 3 and the magenta key. Only dir is left open besides size and
// frame count, because the labels use 0 and the three large totals use 1.
Animation popupLabel(int entry, int frames, int w, int h, int dir) {
  return strip(entry, frames, w, h, dir, 1, 25, 3, Key::Magenta);
}

Mix_Chunk* sound(int entry) { return LoadSoundEffectLib(&QuillonEPLib, entry); }

}  // namespace

// Loads the board's own pictures: press, cursor, blocks and flashes. QuillonEPLib must be usable
// by then, because the loads read from it. Nothing already held is released, so a repeated call
// without freeSharedAssets in between would lose the earlier surfaces.
void initSprBlocks() {
  sprPress = surface(PLIB_sprites_common_press_body_sprpress_png, Key::None);
  sprCursor = surface(PLIB_sprites_common_board_cursor_sprcursor_png, Key::Magenta);
  // Entry numbers by block kind, in the order fire, water, wood, metal, earth, wind, void, inert.
  // If BLOCK_KINDS grew, the missing places would silently become 0 and load entry 0, so these
  // tables have to grow with it.
  const int blocks[BLOCK_KINDS] = {PLIB_sprites_common_block_burst_strip_fire_animblocks_0_png, PLIB_sprites_common_block_burst_strip_water_animblocks_1_png, PLIB_sprites_common_block_burst_strip_wood_animblocks_2_png, PLIB_sprites_common_block_burst_strip_metal_animblocks_3_png, PLIB_sprites_common_block_burst_strip_earth_animblocks_4_png, PLIB_sprites_common_block_burst_strip_wind_animblocks_5_png, PLIB_sprites_common_block_burst_strip_void_animblocks_6_png, PLIB_sprites_common_block_burst_strip_inert_animblocks_7_png};
  const int falls[BLOCK_KINDS] = {PLIB_sprites_common_block_lift_land_strip_fire_animbfall_0_png, PLIB_sprites_common_block_lift_land_strip_water_animbfall_1_png, PLIB_sprites_common_block_lift_land_strip_wood_animbfall_2_png, PLIB_sprites_common_block_lift_land_strip_metal_animbfall_3_png, PLIB_sprites_common_block_lift_land_strip_earth_animbfall_4_png, PLIB_sprites_common_block_lift_land_strip_wind_animbfall_5_png, PLIB_sprites_common_block_lift_land_strip_void_animbfall_6_png, PLIB_sprites_common_block_lift_land_strip_inert_animbfall_7_png};
  const int rises[BLOCK_KINDS] = {PLIB_sprites_common_press_rise_strip_fire_animpressup_0_png, PLIB_sprites_common_press_rise_strip_water_animpressup_1_png, PLIB_sprites_common_press_rise_strip_wood_animpressup_2_png, PLIB_sprites_common_press_rise_strip_metal_animpressup_3_png, PLIB_sprites_common_press_rise_strip_earth_animpressup_4_png, PLIB_sprites_common_press_rise_strip_wind_animpressup_5_png, PLIB_sprites_common_press_rise_strip_void_animpressup_6_png, PLIB_sprites_common_press_rise_strip_inert_animpressup_7_png};
  const int idle[BLOCK_KINDS] = {PLIB_sprites_common_idle_block_fire_sprblocks_0_png, PLIB_sprites_common_idle_block_water_sprblocks_1_png, PLIB_sprites_common_idle_block_wood_sprblocks_2_png, PLIB_sprites_common_idle_block_metal_sprblocks_3_png, PLIB_sprites_common_idle_block_earth_sprblocks_4_png, PLIB_sprites_common_idle_block_wind_sprblocks_5_png, PLIB_sprites_common_idle_block_void_sprblocks_6_png, PLIB_sprites_common_idle_block_inert_sprblocks_7_png};
  // The records are completed before any picture is attached. newAnimation returns a whole record,
  // so running this loop after the loads below would wipe the image pointers and leak the
  // surfaces.
  for (int k = 0; k < BLOCK_KINDS; k++) {
    animBlocks[k] = newAnimation(nullptr, 18, 16, 16, 1, 0, 0, 0);
    animBFall[k] = newAnimation(nullptr, 7, 16, 16, 1, 0, 0, 0);
    animPressUp[k] = newAnimation(nullptr, 6, 16, 16, 1, 0, 0, 0);
  }
  for (int k = 0; k < BLOCK_KINDS; k++) sprBlocks[k] = surface(idle[k], Key::None);
  for (int k = 0; k < BLOCK_KINDS; k++) {
    animBlocks[k].image = surface(blocks[k], Key::None);
    animBFall[k].image = surface(falls[k], Key::None);
    animPressUp[k].image = surface(rises[k], Key::None);
  }
  // Only the burst strips get the magenta key. The idle, lift and rise pictures loaded above are
  // left without it, as Key::None asks.
  for (int k = 0; k < BLOCK_KINDS; k++) keyMagenta(animBlocks[k].image);
  // Only the picture is set on these four. Their timing has been in place since start-up and the
  // blocks' step already reads it, so replacing the whole record here would risk the two drifting
  // apart.
  animFong.image = surface(PLIB_sprites_common_wind_block_strip_animfong_png, Key::None);
  animKong.image = surface(PLIB_sprites_common_void_block_strip_animkong_png, Key::None);
  animShinku.image = surface(PLIB_sprites_common_special_clear_flash_animshinku_png, Key::Magenta);
  animShinkuAllClear.image = surface(PLIB_sprites_common_all_clear_burst_animshinkuallclear_png, Key::Magenta);
  // Unlike the flashes, the press heads have no start-up record, so their frame counts and timing
  // exist only after this call. Rising has 6 frames and receding 7, which matters to code that
  // switches between them.
  animPress = strip(PLIB_sprites_common_press_head_rising_animpress_png, 6, 128, 16, 1, 0, 25, 2, Key::Magenta);
  animPressFall = strip(PLIB_sprites_common_press_head_receding_animpressfall_png, 7, 128, 16, 1, 0, 25, 2, Key::Magenta);
  sprBlack = surface(PLIB_sprites_common_dark_board_overlay_sprblack_png, Key::None);
  // The overlay is blended at alpha 128 of 255, about half, so the board stays visible beneath it.
  // The null test is needed because SDL_SetAlpha works on the surface it is given, and a failed
  // load leaves none.
  if (sprBlack != nullptr) SDL_SetAlpha(sprBlack, SDL_SRCALPHA | SDL_RLEACCEL, 128);
}

// Loads what the match and menu screens share, then creates the fonts and runs the two smaller
// sprite loaders. It does not load the block pictures or the sounds, which have their own
// functions. As with initSprBlocks, a repeated call needs freeSharedAssets first.
void initGameScreenSprites() {
  // The numbered marks go to standard output between groups of loads. If loading stops, the last
  // mark printed tells which group was under way.
  std::printf("Mark 1\n");
  animPlayerSelect = matchStrip(PLIB_sprites_common_player_select_banner_animplayerselect_png, 16, 165, 70, 2, Load::Palette);
  animStanceSelect = matchStrip(PLIB_sprites_common_stance_strip_animstanceselect_png, 10, 110, 39, 2, Load::Palette);
  animVS = matchStrip(PLIB_sprites_common_vs_banner_animvs_png, 7, 108, 68, 2, Load::Palette);
  animPause = matchStrip(PLIB_sprites_common_pause_banner_animpause_png, 51, 126, 34, 2, Load::Palette);
  animSolved = matchStrip(PLIB_sprites_common_solved_banner_animsolved_png, 17, 150, 34, 2, Load::Palette);
  animFailed = matchStrip(PLIB_sprites_common_failed_banner_animfailed_png, 16, 135, 95, 2, Load::Palette);
  std::printf("Mark 2\n");
  pauseMenu = surface(PLIB_sprites_common_pause_menu_pausemenu_png, Key::None);
  gameOverMenu = surface(PLIB_sprites_common_game_over_menu_gameovermenu_png, Key::None);
  puzzlePauseMenu = surface(PLIB_sprites_common_puzzle_pause_menu_puzzlepausemenu_png, Key::None);
  puzzleFailMenu = surface(PLIB_sprites_common_puzzle_failed_menu_puzzlefailmenu_png, Key::None);
  storyPauseMenu = surface(PLIB_sprites_common_story_pause_menu_storypausemenu_png, Key::None);
  animCursor = matchStrip(PLIB_sprites_common_menu_cursor_animcursor_png, 16, 7, 9, 2, Load::Palette);
  skillPanel[0] = surface(PLIB_sprites_common_skill_panel_beginner_skillpanel_0_png, Key::Magenta);
  skillPanel[1] = surface(PLIB_sprites_common_skill_panel_advanced_skillpanel_1_png, Key::Magenta);
  skillPanel[2] = surface(PLIB_sprites_common_skill_panel_expert_skillpanel_2_png, Key::Magenta);
  skillPanelVS[0] = surface(PLIB_sprites_common_vs_skill_panel_beginner_skillpanelvs_0_png, Key::Magenta);
  skillPanelVS[1] = surface(PLIB_sprites_common_vs_skill_panel_advanced_skillpanelvs_1_png, Key::Magenta);
  skillPanelVS[2] = surface(PLIB_sprites_common_vs_skill_panel_expert_skillpanelvs_2_png, Key::Magenta);
  std::printf("Mark 3\n");
  stanceType = surface(PLIB_sprites_common_stance_type_stancetype_png, Key::Magenta);
  specialEmpty = surface(PLIB_sprites_common_special_gauge_empty_specialempty_png, Key::Magenta);
  specialBar = surface(PLIB_sprites_common_special_gauge_bar_specialbar_png, Key::Magenta);
  specialEmptyVS = surface(PLIB_sprites_common_special_gauge_empty_vs_specialemptyvs_png, Key::Magenta);
  specialBarVS = surface(PLIB_sprites_common_special_gauge_bar_vs_specialbarvs_png, Key::Magenta);
  specialMaster = surface(PLIB_sprites_common_special_gauge_master_specialmaster_png, Key::Magenta);
  levelPanel[0] = surface(PLIB_sprites_common_level_panel_normal_levelpanel_0_png, Key::Magenta);
  levelPanel[1] = surface(PLIB_sprites_common_level_panel_hard_levelpanel_1_png, Key::Magenta);
  levelPanel[2] = surface(PLIB_sprites_common_level_panel_master_levelpanel_2_png, Key::Magenta);
  std::printf("Mark 4\n");
  specialKong = surface(PLIB_sprites_common_special_mark_void_specialkong_png, Key::Magenta);
  specialFong = surface(PLIB_sprites_common_special_mark_wind_specialfong_png, Key::Magenta);
  specialKongVS = surface(PLIB_sprites_common_special_mark_void_vs_specialkongvs_png, Key::Magenta);
  specialFongVS = surface(PLIB_sprites_common_special_mark_wind_vs_specialfongvs_png, Key::Magenta);
  animSpecialReady = matchStrip(PLIB_sprites_common_special_ready_sparkle_animspecialready_png, 15, 16, 16, 2);
  animSpecialReadyVS = matchStrip(PLIB_sprites_common_special_ready_sparkle_vs_animspecialreadyvs_png, 15, 15, 15, 2);
  std::printf("Mark 5\n");
  timeComboAutoCounter = matchStrip(PLIB_sprites_common_time_combo_auto_counter_timecomboautocounter_png, 5, 99, 34, 2);
  timeComboEXCounter = matchStrip(PLIB_sprites_common_time_combo_ex_counter_timecomboexcounter_png, 5, 99, 34, 2);
  timeChainCounter = matchStrip(PLIB_sprites_common_time_chain_counter_timechaincounter_png, 11, 89, 30, 2);
  timeChainToCombo = matchStrip(PLIB_sprites_common_time_chain_to_combo_timechaintocombo_png, 23, 43, 22, 1);
  timeAoiCounter = matchStrip(PLIB_sprites_common_time_counter_timeaoicounter_png, 5, 99, 34, 2);
  timeSwap = matchStrip(PLIB_sprites_common_time_swap_timeswap_png, 18, 17, 24, 1);
  dangerCounter = matchStrip(PLIB_sprites_common_danger_counter_dangercounter_png, 5, 136, 56, 2);
  dangerBarFill = surface(PLIB_sprites_common_danger_bar_fill_dangerbarfill_png, Key::None);
  dangerBarBack = surface(PLIB_sprites_common_danger_bar_back_dangerbarback_png, Key::None);
  // Only the picture is added, because the arena already takes its timing from the start-up
  // record. Using matchStrip here would put the same numbers in a second place that has to be kept
  // equal.
  animDangerBreak.image = surface(PLIB_sprites_common_danger_break_animdangerbreak_png, Key::Magenta);
  std::printf("Mark 6\n");
  animReady = matchStrip(PLIB_sprites_common_ready_banner_animready_png, 11, 126, 34, 2, Load::Palette);
  animGo = matchStrip(PLIB_sprites_common_go_banner_animgo_png, 11, 175, 169, 2, Load::Palette);
  animRound = matchStrip(PLIB_sprites_common_round_banner_animround_png, 18, 126, 34, 1, Load::Palette);
  animRoundNumber[0] = matchStrip(PLIB_sprites_common_round_number_1_animroundnumber_0_png, 16, 30, 36, 1, Load::Palette);
  animRoundNumber[1] = matchStrip(PLIB_sprites_common_round_number_2_animroundnumber_1_png, 16, 30, 36, 1, Load::Palette);
  animRoundNumber[2] = matchStrip(PLIB_sprites_common_round_number_3_animroundnumber_2_png, 16, 30, 36, 1, Load::Palette);
  animYouWin = matchStrip(PLIB_sprites_common_you_win_banner_animyouwin_png, 18, 78, 62, 2, Load::Palette);
  std::printf("Mark 7\n");
  animYouLose = matchStrip(PLIB_sprites_common_you_lose_banner_animyoulose_png, 13, 102, 62, 2, Load::Palette);
  animDrawGame = matchStrip(PLIB_sprites_common_draw_game_banner_animdrawgame_png, 23, 117, 62, 2, Load::Palette);
  animGameOver = matchStrip(PLIB_sprites_common_game_over_banner_animgameover_png, 16, 131, 79, 2, Load::Palette);
  animTimeOver = matchStrip(PLIB_sprites_common_time_over_banner_animtimeover_png, 16, 103, 62, 2, Load::Palette);
  animClearBubble = matchStrip(PLIB_sprites_story_stage_clear_bubble_5_25x30_png, 5, 25, 30, 2);
  animLTab = matchStrip(PLIB_sprites_common_left_tab_animltab_png, 4, 27, 16, 1);
  animRTab = matchStrip(PLIB_sprites_common_right_tab_animrtab_png, 4, 27, 16, 1);
  animLText = matchStrip(PLIB_sprites_common_left_tab_text_animltext_png, 4, 26, 13, 1);
  animRText = matchStrip(PLIB_sprites_common_right_tab_text_animrtext_png, 4, 26, 13, 1);
  animAutoGauge[0] = matchStrip(PLIB_sprites_common_auto_gauge_player_1_animautogauge_0_png, 5, 84, 16, 2);
  animAutoGauge[1] = matchStrip(PLIB_sprites_common_auto_gauge_player_2_animautogauge_1_png, 5, 84, 16, 2);
  autoGaugeFill[0] = surface(PLIB_sprites_common_auto_gauge_fill_player_1_autogaugefill_0_png, Key::Magenta);
  autoGaugeFill[1] = surface(PLIB_sprites_common_auto_gauge_fill_player_2_autogaugefill_1_png, Key::Magenta);
  vsAtkBar = surface(PLIB_sprites_common_vs_attack_bar_vsatkbar_png, Key::Magenta);
  vsDefBar = surface(PLIB_sprites_common_vs_defence_bar_vsdefbar_png, Key::Magenta);
  vsInfinite = surface(PLIB_sprites_common_vs_infinite_sign_vsinfinite_png, Key::Magenta);
  imgSliceFade = surface(PLIB_sprites_slicefade_png, Key::None);

  // Cleared without freeing, so these must hold no picture when this function is called. After
  // freeSharedAssets they are null already.
  imagePuzzleBack = nullptr;
  imageVersusBack[0] = imageVersusBack[1] = nullptr;
  imagePuzzleTutorialBack = imagePuzzleModeBack = imagePracticeModeBack = nullptr;

  // Each global gets a font from its own create call, and freeSharedAssets frees each one
  // separately. Assigning one of these pointers to another instead of creating a font would lead
  // to a double free.
  my_score_font = CreateBigNumbersFont();
  scoreFont = CreateTestScoreFont();
  scoreOutlineFont = CreateScoreOutlineFont();
  numbers_font = CreateComboFont();
  numbers_font_outline = CreateComboOutlineFont();
  numbers_total_font = CreateComboTotalFont();
  numbers_totalsmall_font = CreateComboTotalSmallFont();
  numbers_totalsmallest_font = CreateComboTotalSmallestFont();
  stageSmallFont = CreateStageNumbersSmallFont();
  puzzleFontBlack = CreatePuzzleBlackFont();
  puzzleFontBlackPal = CreatePuzzleBlackFontPalette();
  japaneseFont = CreateJapaneseFont();
  japaneseSmallFont = CreateJapaneseSmallFont();
  // Borrowed, not owned: this makes the normal-sized Japanese font the current one.
  // freeSharedAssets resets it to null along with the font it points at.
  currentFontJPN = japaneseFont;
  puzzleFontWhite = CreatePuzzleWhiteFont();

  initFontPalettes();
  // The two calls below fill globals that belong to the same registry. Callers of
  // initGameScreenSprites must not call them again, or the first set of surfaces would be
  // overwritten and lost.
  initGameEffectLayerSprites();
  initStoryBlockFadeSprites();
  imgUseCheese = surface(PLIB_sprites_story_use_cheese_pc_png, Key::Magenta);
  imgUseSuperCheese = surface(PLIB_sprites_story_use_supercheese_pc_png, Key::Magenta);
}

// Loads the labels that pop up for combos, chains and element clears. The ordinary labels have 5
// frames and dir 0; the three large totals further down have 8 frames and dir 1.
void initGameEffectLayerSprites() {
  combo_animation = popupLabel(PLIB_sprites_common_combo_label_combo_animation_png, 5, 34, 16, 0);
  chain_animation = popupLabel(PLIB_sprites_common_chain_label_chain_animation_png, 5, 31, 16, 0);
  timeChain_animation = popupLabel(PLIB_sprites_common_time_chain_label_timechain_animation_png, 5, 32, 18, 0);
  timeCombo_animation = popupLabel(PLIB_sprites_common_time_combo_label_timecombo_animation_png, 5, 35, 18, 0);
  element2_animation = popupLabel(PLIB_sprites_common_2_element_label_element2_animation_png, 5, 56, 18, 0);
  element3_animation = popupLabel(PLIB_sprites_common_3_element_label_element3_animation_png, 5, 56, 18, 0);
  element4_animation = popupLabel(PLIB_sprites_common_4_element_label_element4_animation_png, 5, 58, 18, 0);
  // Entry numbers for marks 0 to 6, stored at the same index in element_type_animation. There are
  // seven marks but eight block kinds, so the inert kind, 7, has no element here and must not be
  // used as an index.
  const int kinds[7] = {PLIB_sprites_common_element_kind_mark_0_element_type_animation_0_png, PLIB_sprites_common_element_kind_mark_1_element_type_animation_1_png, PLIB_sprites_common_element_kind_mark_2_element_type_animation_2_png, PLIB_sprites_common_element_kind_mark_3_element_type_animation_3_png, PLIB_sprites_common_element_kind_mark_4_element_type_animation_4_png, PLIB_sprites_common_element_kind_mark_5_element_type_animation_5_png, PLIB_sprites_common_element_kind_mark_6_element_type_animation_6_png};
  for (int k = 0; k < 7; k++) element_type_animation[k] = popupLabel(kinds[k], 5, 9, 8, 0);
  fullcombo_animation = popupLabel(PLIB_sprites_common_full_combo_label_fullcombo_animation_png, 5, 50, 31, 0);
  combo_total_animation = popupLabel(PLIB_sprites_common_combo_total_label_combo_total_animation_png, 8, 70, 42, 1);
  chain_total_animation = popupLabel(PLIB_sprites_common_chain_total_label_chain_total_animation_png, 8, 63, 42, 1);
  timeChain_total_animation = popupLabel(PLIB_sprites_common_time_chain_total_label_timechain_total_png, 8, 63, 42, 1);
  // Despite being a total, the small version follows the ordinary labels with 5 frames and dir 0.
  // Code that swaps it with combo_total_animation cannot assume the same frame count.
  combo_total_small_animation = popupLabel(PLIB_sprites_common_small_combo_total_label_combo_total_small_png, 5, 50, 31, 0);
}

// Loads the falling-block transition and logo pictures. The two block pictures stay without a key,
// while both logo parts get the magenta key so that they can be laid over a background.
void initStoryBlockFadeSprites() {
  transitionBlocks = surface(PLIB_sprites_common_block_column_strip_transitionblocks_png, Key::None);
  backgroundBlocks = surface(PLIB_backgrounds_pieces_background2_png, Key::None, Load::Palette);
  qlnLogo = surface(PLIB_sprites_common_logo_lettering_qlnlogo_png, Key::Magenta, Load::Palette);
  qlnYinYang = surface(PLIB_sprites_common_logo_emblem_qlnyinyang_png, Key::Magenta, Load::Palette);
}

// Fills the sound globals from the archive, separately from the pictures, so either can be loaded
// without the other. Earlier sounds are not released first.
void initGameSounds() {
  soundPressAscend = sound(PLIB_sounds_common_soundpressascend_sound_wav);
  soundElemental[0] = sound(PLIB_sounds_common_soundelemental_0_sound_wav);
  soundElemental[1] = sound(PLIB_sounds_common_soundelemental_1_sound_wav);
  soundElemental[2] = sound(PLIB_sounds_common_soundelemental_2_sound_wav);
  soundMoveCursorGame = sound(PLIB_sounds_common_soundmovecursorgame_and_soundtextanimation_wav);
  soundSelBack = sound(PLIB_sounds_common_soundselback_sound_wav);
  soundSelOkBig = sound(PLIB_sounds_common_soundselokbig_sound_wav);
  soundFong = sound(PLIB_sounds_common_soundfong_sound_wav);
  soundKong = sound(PLIB_sounds_common_soundkong_sound_wav);
  soundPress = sound(PLIB_sounds_common_soundpress_sound_wav);
  soundPlayerSelCursor = sound(PLIB_sounds_common_soundplayerselcursor_sound_wav);
  soundPlayerSelTab = sound(PLIB_sounds_common_soundplayerseltab_sound_wav);
  soundMoveCursorMenu = sound(PLIB_sounds_common_soundmovecursormenu_sound_wav);
  soundRotateBlocks = sound(PLIB_sounds_common_soundrotateblocks_sound_wav);
  // Same entry as soundMoveCursorGame, but fetched by a call of its own. Copying the other pointer
  // would make freeSharedAssets pass one chunk to FreeSoundEffect twice.
  soundTextAnimation = sound(PLIB_sounds_common_soundmovecursorgame_and_soundtextanimation_wav);
  soundBlockBurst2 = sound(PLIB_sounds_common_soundblockburst2_sound_wav);
  soundCombo = sound(PLIB_sounds_common_soundcombo_sound_wav);
  soundTimeCombo = sound(PLIB_sounds_common_soundtimecombo_sound_wav);
  soundFullCombo = sound(PLIB_sounds_common_soundfullcombo_sound_wav);
  const int chains[11] = {PLIB_sounds_common_chain_sound_level_1_soundchain_0_wav, PLIB_sounds_common_chain_sound_level_2_soundchain_1_wav, PLIB_sounds_common_chain_sound_level_3_soundchain_2_wav, PLIB_sounds_common_chain_sound_level_4_soundchain_3_wav, PLIB_sounds_common_chain_sound_level_5_soundchain_4_wav, PLIB_sounds_common_chain_sound_level_6_soundchain_5_wav, PLIB_sounds_common_chain_sound_level_7_soundchain_6_wav, PLIB_sounds_common_chain_sound_level_8_soundchain_7_wav, PLIB_sounds_common_chain_sound_level_9_soundchain_8_wav, PLIB_sounds_common_chain_sound_level_10_soundchain_9_wav, PLIB_sounds_common_chain_sound_level_11_soundchain_10_wav};
  for (int k = 0; k < 11; k++) soundChain[k] = sound(chains[k]);
  soundCancel = sound(PLIB_sounds_common_soundcancel_sound_wav);
  soundPoint = sound(PLIB_sounds_common_soundpoint_sound_wav);
  soundPoints = sound(PLIB_sounds_common_soundpoints_sound_wav);
  soundPointFinish = sound(PLIB_sounds_common_soundpointfinish_sound_wav);
  soundTransition = sound(PLIB_sounds_common_soundtransition_sound_wav);
  soundTransitionEnter = sound(PLIB_sounds_common_soundtransitionenter_sound_wav);
  soundTransitionExit = sound(PLIB_sounds_common_soundtransitionexit_sound_wav);
  soundBlocksFall = sound(PLIB_sounds_common_soundblocksfall_sound_wav);
  soundPause = sound(PLIB_sounds_common_soundpause_sound_wav);
  soundStoryStageAppear = sound(PLIB_sounds_common_soundstorystageappear_sound_wav);
  soundStoryStageCancel = sound(PLIB_sounds_common_soundstorystagecancel_sound_wav);
  soundStoryStageConfirm = sound(PLIB_sounds_common_soundstorystageconfirm_sound_wav);
  soundStoryStageSelect = sound(PLIB_sounds_common_soundstorystageselect_sound_wav);
  soundStoryStageFailed = sound(PLIB_sounds_common_soundstorystagefailed_sound_wav);
}

// Returns the registry to its start-up state, so the init functions can run again afterwards.
// Pointers are nulled right after each release, which keeps a second call from freeing the same
// asset again. Code that kept its own copy of a pointer or record from here must drop it before
// this runs.
void freeSharedAssets() {
  for (SDL_Surface** s : kSurfaces) {
    fun_DSDL_FreeSurface(*s, __FILE__, __LINE__, "shared picture");
    *s = nullptr;
  }
  for (Animation* a : kAnimations) {
    // The picture is released before the record is blanked, since the record holds the only
    // pointer to it used here.
    fun_DSDL_FreeSurface(a->image, __FILE__, __LINE__, "shared strip");
    *a = Animation{};
  }
  // The loop above blanks these five along with the rest, so their timing has to be put back after
  // it. The constants carry no picture, which makes the result the same as at start-up.
  animFong = kFongRecord;
  animKong = kKongRecord;
  animShinku = kShinkuRecord;
  animShinkuAllClear = kShinkuAllClearRecord;
  animDangerBreak = kDangerBreakRecord;
  for (Font** f : kFonts) {
    FreeFont(*f);
    *f = nullptr;
  }
  for (FontUTF8** f : kFontsUTF8) {
    FreeFont(*f);
    *f = nullptr;
  }
  // It may still point at japaneseFont, which the loop above has just freed, so it has to be
  // cleared as well.
  currentFontJPN = nullptr;
  freeFontPalettes();
  for (Mix_Chunk** c : kChunks) {
    FreeSoundEffect(*c);
    *c = nullptr;
  }
}
