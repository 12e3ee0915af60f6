/*
 * Lets one or two players choose character, skill, level and stance, and hands the result to the
 * match. A phase number steers the screen: 0 plays the title banner, 1 takes the choices, 2 slides
 * the two opponents in. In phase 1 each player has a PlayerChoice whose step says which panel is
 * open; input moves the step on, process lets the short change steps run out, and draw picks its
 * pictures by it. postProcess watches for the end of the choice, starts a fade, and swaps screens
 * when the flag handed to that fade is set.
 */
#include "Screens/PlayerSelect/PlayerSelectScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Drawing/SurfaceFlip.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

namespace {

// The cursor's place for each slot; the grid's cells are 32 pixels apart.
const int CURSOR_X[GRID_SLOTS] = {111, 143, 175, 111, 143, 175, 143};
// The last entry is the hidden slot: (143, 128), one cell above slot 1 at (143, 160).
const int CURSOR_Y[GRID_SLOTS] = {160, 160, 160, 192, 192, 192, 128};
// A portrait flashing in: how far it has come from its edge and how white it is, per
// flash frame; frame 10 is the place it rests at.
const int PLAYER_IMAGE_HORIZONTAL_DISPLACEMENT[11] = {10, 30, 50, 70, 100, 140, 180, 170, 165, 160, 160};
// Pure white falls on frame 6, the same frame on which the displacement reaches 180 and overshoots
// its resting 160 by 20 pixels.
const int PLAYER_IMAGE_BLINK_VALUE[11] = {0, 10, 20, 40, 60, 128, 255, 128, 64, 32, 0};
// The stance strip's frame at rest for each stance; the two frames before it lead in.
const int STANCE_FRAMES[3] = {3, 6, 9};

// Calls of process() that pass before the banner starts to move.
constexpr int kIntroDelay = 15;
// Phase 0 ends on the call that finds phaseFrame above this, so the banner gets 16 calls after the
// delay, the last of which already counts for phase 1.
constexpr int kIntroFrames = 14;
// Calls of process() from the start of the VS display until its fade becomes due.
constexpr int kVSFrames = 75;
constexpr int kCpuLevels = 7;
// Levels run from 0 to this one, so it has to stay kCpuLevels - 1; the face and word tables are
// indexed by level.
constexpr int kTopCpuLevel = 6;
constexpr int kPressesToTopLevel = 3;
constexpr int kBannerRestFrame = 15;
constexpr unsigned char kChosenDarkening = 128;
// Weaker than kChosenDarkening: pictures that only remind of a choice stay easier to read than the
// portrait behind them.
constexpr unsigned char kReminderDarkening = 64;

// Where an option panel stands: on the right (A) when player 1 plays alone and for
// player 2, on the left (B) for player 1 when the match has a second side.
struct PanelColumn {
  // Only x positions differ between the columns; the heights are written in the panel methods.
  int specsX, skillTitleX, arrowsX, levelX, levelTitleX, stanceTitleX, stanceX;
};
// The drawing methods call this column 0 and the left one column 1.
const PanelColumn kColumnRight = {220, 227, 215, 226, 227, 227, 209};
const PanelColumn kColumnLeft = {13, 19, 8, 19, 19, 19, 1};
// A changed tab settles: at the new value's first frame the new tab lies beside the old
// one, then it sways into place.
const int kTabSway[3] = {5, -1, 1};

// A keyed picture treats pure magenta (255, 0, 255) as transparent.
SDL_Surface* loadDisplay(unsigned entry, bool keyed) {
  SDL_Surface* s = LoadImageLib(&QuillonEPLib, entry);
  if (keyed) setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// Keeps the picture's palette, which the tinted drawing and the 8-bit flip work on, so portraits,
// cursors and skill tabs are loaded here and not with loadDisplay.
SDL_Surface* loadPalette(unsigned entry, bool keyed) {
  SDL_Surface* s = LoadImagePaletteLib(&QuillonEPLib, entry);
  if (keyed) setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// Player 2's form of a portrait: a copy in its own format, mirrored, keyed as it was.
SDL_Surface* mirroredCopy(SDL_Surface* picture) {
  if (picture == nullptr) return nullptr;
  // The flip works in place, so it needs a copy; flipping the original would turn player 1's
  // portrait as well.
  SDL_Surface* copy = countSurface(SDL_ConvertSurface(picture, picture->format, SDL_SWSURFACE));
  HorizontalFlipSurface8bit(copy);
  setTransparentColor(copy, true, 255, 0, 255);
  return copy;
}

Animation loadStrip(unsigned entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(nullptr, frames, w, h, 1, 0, pause, ticks);
  a.image = loadPalette(entry, true);
  return a;
}

// These two count an absent picture as 0 pixels, so the edge-aligned positions can be worked out
// without a null check.
int height(SDL_Surface* s) { return s != nullptr ? s->h : 0; }
int width(SDL_Surface* s) { return s != nullptr ? s->w : 0; }

// The flash frame of a player's portrait or cursor during step 1 (its timer has counted
// the frame already).
int flashFrame(const PlayerChoice& c) {
  // The timer reads 1 on the first counted frame, so timers 1 to 10 give frames 0 to 9. A timer of
  // 0, set by a press that process has not counted yet, is held at frame 0.
  const int k = c.stepTimer - 1;
  return k < 0 ? 0 : (k > 9 ? 9 : k);
}

void drawTinted(SDL_Surface* target, SDL_Surface* picture, SDL_Palette* kept, int x, int y, unsigned char r,
                unsigned char g, unsigned char b, int amount) {
  // The tint has to be a named local: it must still exist when the picture is drawn, and a
  // temporary would be gone by then.
  TintedPalette tint(picture, kept, r, g, b, static_cast<unsigned char>(amount));
  DrawImageCrop(target, picture, x, y);
}

void drawDarkened(SDL_Surface* target, SDL_Surface* picture, SDL_Palette* kept, int x, int y, int amount) {
  drawTinted(target, picture, kept, x, y, 0, 0, 0, amount);
}

// This table and the two after it are indexed by slot, so their order has to agree with
// characterOfSlot.
const unsigned kPortraitEntries[GRID_SLOTS] = {
    PLIB_sprites_portrait_ilvo_png,    PLIB_sprites_portrait_vaz_png,
    PLIB_sprites_portrait_keph_png,    PLIB_sprites_portrait_zazuro_png,
    PLIB_sprites_frontend_character_select_portrait_of_character_8_png,
    PLIB_sprites_portrait_rariveri2_png, PLIB_sprites_frontend_character_select_portrait_of_character_2_png};
const unsigned kNameTagEntries[GRID_SLOTS] = {
    PLIB_sprites_nametag_complete_ilvo_png,   PLIB_sprites_nametag_complete_vaz_png,
    PLIB_sprites_nametag_complete_keph_png,   PLIB_sprites_nametag_complete_rigard_png,
    PLIB_sprites_frontend_character_select_name_tag_of_character_8_png,
    PLIB_sprites_nametag_complete_rariveri2_png, PLIB_sprites_frontend_character_select_name_tag_of_character_2_png};
const unsigned kGameLogoEntries[GRID_SLOTS] = {PLIB_sprites_frontend_character_select_game_logo_slots_0_and_2_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slot_1_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slots_0_and_2_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slot_3_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slot_4_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slot_5_png,
                                               PLIB_sprites_frontend_character_select_game_logo_slot_6_png};
const unsigned kSkillSpecsEntries[3] = {PLIB_sprites_skill_select_beginner_specs_png,
                                        PLIB_sprites_skill_select_advanced_specs_png,
                                        PLIB_sprites_skill_select_expert_specs_png};
const unsigned kSkillTabEntries[3] = {PLIB_sprites_skill_select_beginner_tab_png,
                                      PLIB_sprites_skill_select_advanced_tab_png,
                                      PLIB_sprites_skill_select_expert_tab_png};
const unsigned kLevelTabEntries[3] = {PLIB_sprites_player_select_level_select_tab_normal_png,
                                      PLIB_sprites_player_select_level_select_tab_hard_png,
                                      PLIB_sprites_player_select_level_select_tab_master_png};
const unsigned kLevelInfoEntries[3] = {PLIB_sprites_player_select_level_select_info_normal_png,
                                       PLIB_sprites_player_select_level_select_info_hard_png,
                                       PLIB_sprites_player_select_level_select_info_master_png};
// Indexed by computer level, 0 to 6, like the word table below.
const unsigned kCpuFaceEntries[kCpuLevels] = {
    PLIB_sprites_playersel_face_baby_png,   PLIB_sprites_playersel_face_easy_png,
    PLIB_sprites_playersel_face_normal_png, PLIB_sprites_playersel_face_hard_png,
    PLIB_sprites_playersel_face_master_png, PLIB_sprites_playersel_face_impossible_png,
    PLIB_sprites_frontend_character_select_computer_face_level_6_png};
const unsigned kCpuTagEntries[kCpuLevels] = {
    PLIB_sprites_playersel_tag_baby_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_1_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_2_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_3_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_4_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_5_png,
    PLIB_sprites_frontend_character_select_computer_level_word_level_6_png};

}  // namespace

PlayerSelectScreen::PlayerSelectScreen(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU)
    : introDelay(kIntroDelay),
      storyStage(0),
      stageLink(nullptr),
      hiddenProgress{0, 0},
      mode(mode),
      twoPlayers(twoPlayers),
      stanceSelect(stanceSelect),
      phase(0),
      phaseFrame(0),
      vsCPU(vsCPU),
      player1{CHOICE_CHARACTER_FLASH, 0, 0, 0, 1, 0, 0, 0},
      cpuLevel(0),
      cpuRightPresses(0),
      cpuTurnUp(0),
      cpuTurnDown(0),
      player2{CHOICE_CHARACTER_FLASH, 2, 0, 0, 1, 0, 0, 0},
      goCovered(false),
      backCovered(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/PlayerSelect/PlayerSelectScreen");
  pollHandler = true;

  background.reset(loadDisplay(PLIB_backgrounds_playerselect_background_png, false));
  for (int slot = 0; slot < GRID_SLOTS; slot++) {
    portrait[slot].reset(loadPalette(kPortraitEntries[slot], true));
    // Taken from the left-facing picture but used for the right-facing one too, so both pictures
    // of a slot need the same palette.
    portraitPalette[slot].reset(GetImagePalette(portrait[slot].get()));
    // For slot 4 PuzzleLANG is added to the entry number, so the variants of that name tag must
    // follow one another in the library.
    nameTag[slot].reset(loadDisplay(kNameTagEntries[slot] + (slot == 4 ? PuzzleLANG : 0), true));
    gameLogo[slot].reset(loadDisplay(kGameLogoEntries[slot], true));
  }
  // Characters 8 and 2 have right-facing pictures of their own; the others are mirrored.
  for (int slot = 0; slot < GRID_SLOTS; slot++) {
    if (slot == 4)
      portraitRight[slot].reset(loadPalette(PLIB_sprites_frontend_character_select_portrait_of_character_8_2_png, true));
    else if (slot == GRID_HIDDEN_SLOT)
      portraitRight[slot].reset(loadPalette(PLIB_sprites_frontend_character_select_portrait_of_character_2_2_png, true));
    else
      portraitRight[slot].reset(mirroredCopy(portrait[slot].get()));
  }
  cursor1P.reset(loadPalette(PLIB_sprites_playerselect_1P_png, true));
  cursor1PPalette.reset(GetImagePalette(cursor1P.get()));
  // Without a second player these stay empty; drawCursors then skips player 2's entry.
  if (twoPlayers) {
    cursor2P.reset(loadPalette(PLIB_sprites_playerselect_2P_png, true));
    cursor2PPalette.reset(GetImagePalette(cursor2P.get()));
  }
  gridPicture.reset(loadDisplay(PLIB_sprites_frontend_character_select_grid_picture_png, false));
  skillTitle.reset(loadDisplay(PLIB_sprites_player_select_skill_select_png, true));
  stanceTitle.reset(loadDisplay(PLIB_sprites_player_select_stance_select_png, true));
  levelTitle.reset(loadPalette(PLIB_sprites_player_select_level_select_png, true));
  // The stance strip is not loaded here, so its image must exist before this screen is built.
  stancePalette.reset(GetImagePalette(animStanceSelect.image));
  for (int i = 0; i < 3; i++) {
    skillSpecs[i].reset(loadPalette(kSkillSpecsEntries[i], true));
    skillTabs[i].reset(loadPalette(kSkillTabEntries[i], true));
    skillTabsPalette[i].reset(GetImagePalette(skillTabs[i].get()));
    levelTabs[i].reset(loadPalette(kLevelTabEntries[i], false));
    levelInfo[i].reset(loadPalette(kLevelInfoEntries[i], true));
  }
  animSkillArrows.reset(loadStrip(PLIB_sprites_skill_select_arrows_3_94x9_png, 3, 94, 9, 6, 2));
  // The computer's pictures are loaded only for a match against it; drawCpuPanel and the question
  // mark in drawSlideIn are guarded by the same flag.
  if (vsCPU) {
    questionMark.reset(loadPalette(PLIB_sprites_portrait_questionmark_png, true));
    questionMarkPalette.reset(GetImagePalette(questionMark.get()));
    cpuPanel.reset(loadPalette(PLIB_sprites_playersel_computer_level_png, false));
    for (int level = 0; level < kCpuLevels; level++) {
      cpuFace[level].reset(loadPalette(kCpuFaceEntries[level], false));
      cpuTag[level].reset(loadPalette(kCpuTagEntries[level], false));
    }
    animFaceTurn.reset(loadStrip(PLIB_sprites_playersel_face_rotation_7_32x26_png, 7, 32, 26, 0, 1));
    animFaceTurnBack.reset(loadStrip(PLIB_sprites_playersel_face_rotation_7_32x26_flip_png, 7, 32, 26, 0, 1));
    star.reset(loadPalette(PLIB_sprites_playersel_star_png, false));
    starsBar.reset(loadPalette(PLIB_sprites_playersel_stars_bar_png, false));
    topBar.reset(loadPalette(PLIB_sprites_frontend_character_select_level_6_bar_png, false));
    // The starting level, which also stands if the match begins without the level panel having
    // been opened.
    cpuLevel = 2;
    cpuRightPresses = 0;
  }
  hiddenFrame.reset(loadPalette(PLIB_sprites_frontend_character_select_hidden_slot_frame_png, false));
  // The title banner plays from its first frame.
  animPlayerSelect.counter[0] = 0;
}

// Turns the screen into a bare VS display by jumping to phase 2, past banner and choice. Call it
// before start(), which reads storyStage to decide about the music. The stage must not be 0, since
// 0 means no story.
void PlayerSelectScreen::setStoryVS(int stage, int opponent, StageLink* link) {
  player1.slot = slotOfCharacter(CHARACTER_VAZ);
  const int slot = slotOfCharacter(opponent);
  // An opponent outside the six ordinary slots gives -1, which would index the picture tables out
  // of range; player 2's slot then stays as the constructor set it.
  if (slot >= 0) player2.slot = slot;
  storyStage = stage;
  // Used only after the fade has covered the screen, so the link has to live until then.
  stageLink = link;
  phase = 2;
  phaseFrame = 0;
}

void PlayerSelectScreen::start() {
  // A story's VS display keeps the stage's song.
  if (storyStage != 0) return;
  SetNextSong("Quillon.eos20", 0, false);
  PlayNextSong();
}

// The object frees itself, so it must be created with new and nobody may touch it after this call.
void PlayerSelectScreen::removed() { delete this; }

// draw() paints this screen's own background first.
bool PlayerSelectScreen::useGlobalBackground() { return false; }

// Ends the steps that only show a change. Resting steps fall to default, and so does the computer
// level change, which ends with its animation in advancePictures instead.
void PlayerSelectScreen::countStepTimer(PlayerChoice& c) {
  // Each changing step lasts until its timer has passed its bound.
  int bound, next;
  switch (c.step) {
    case CHOICE_CHARACTER_FLASH:
      bound = 9, next = CHOICE_CHARACTER;
      break;
    case CHOICE_SKILL_CHANGE:
      bound = 2, next = CHOICE_SKILL;
      break;
    case CHOICE_STANCE_CHANGE:
      bound = 1, next = CHOICE_STANCE;
      break;
    case CHOICE_LEVEL_CHANGE:
      bound = 1, next = CHOICE_LEVEL;
      break;
    default:
      return;
  }
  // The old value is compared, then raised. With a bound of 9 the calls find 0 to 10 and the
  // eleventh moves on, so timers 1 to 10 can be drawn, which are flash frames 0 to 9. A bound of 2
  // leaves timers 1 to 3, a bound of 1 leaves 1 and 2.
  if (c.stepTimer++ > bound) c.step = next;
}

void PlayerSelectScreen::process() {
  switch (phase) {
    case 0:
      // Fifteen calls end here. After the fifteenth introDelay is 0, which is what draw and
      // advancePictures wait for before they move the banner.
      if (introDelay-- > 0) return;
      if (phaseFrame++ > kIntroFrames) {
        phase = 1;
        // Runs phase 1 at once, so the first flash frame is counted in the same call and not one
        // frame late.
        process();
      }
      return;
    case 1:
      countStepTimer(player1);
      countStepTimer(player2);
      return;
    default:
      phaseFrame++;
  }
}

// ---- input -----------------------------------------------------------------------

void PlayerSelectScreen::handler() {
  // Input counts only during the choice, and no longer once a fade has begun.
  if (phase != 1 || leaving) return;
  // A fresh press only, and one direction per player and frame; the keys stand in the
  // order of GridDirection.
  static const int keys[2][4] = {{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}, {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6}};
  // Player 2's keys are read only when a second person plays; the computer's side takes no input.
  for (int player = 0; player < (twoPlayers ? 2 : 1); player++) {
    for (int i = 0; i < 4; i++) {
      if (keyState(keys[player][i]) == 1) {
        direction(player, GridDirection(i));
        break;
      }
    }
  }
}

void PlayerSelectScreen::handler(SDL_Event* event) {
  // This handler covers accept and cancel only. The directions are polled in handler() above, so
  // one press is not counted twice.
  if (menuEventKey(event) < 0) return;
  if (phase != 1 || leaving) return;
  switch (event->key.keysym.sym) {
    case SDLK_s:
      key_p1_ok();
      break;
    case SDLK_a:
      key_p1_cancel();
      break;
    case SDLK_END:
      if (twoPlayers) key_p2_ok();
      break;
    case SDLK_DELETE:
      if (twoPlayers) key_p2_cancel();
      break;
    default:
      break;
  }
}

// These wrappers check neither phase nor leaving. Both handlers do so before they act, and any
// other caller has to do the same.
void PlayerSelectScreen::key_p1_up() { direction(0, GRID_UP); }
void PlayerSelectScreen::key_p1_down() { direction(0, GRID_DOWN); }
void PlayerSelectScreen::key_p1_left() { direction(0, GRID_LEFT); }
void PlayerSelectScreen::key_p1_right() { direction(0, GRID_RIGHT); }
void PlayerSelectScreen::key_p1_ok() { accept(0); }
void PlayerSelectScreen::key_p1_cancel() { cancel(0); }
void PlayerSelectScreen::key_p2_up() { direction(1, GRID_UP); }
void PlayerSelectScreen::key_p2_down() { direction(1, GRID_DOWN); }
void PlayerSelectScreen::key_p2_left() { direction(1, GRID_LEFT); }
void PlayerSelectScreen::key_p2_right() { direction(1, GRID_RIGHT); }
void PlayerSelectScreen::key_p2_ok() { accept(1); }
void PlayerSelectScreen::key_p2_cancel() { cancel(1); }

int PlayerSelectScreen::otherSlot(int player) const {
  // With no second person nothing blocks the grid, although player2 holds a slot even then.
  if (!twoPlayers) return -1;
  return player == 0 ? player2.slot : player1.slot;
}

// Gives a direction its meaning by the open panel. Cases that break share the timer reset and the
// sound at the end; those that return have done their own work or ignored the press. The change
// steps for skill, level and stance are not listed, so a press while a tab settles is dropped,
// whereas a flashing portrait may be moved on at once.
void PlayerSelectScreen::direction(int player, GridDirection d) {
  PlayerChoice& c = choice(player);
  const bool sideways = d == GRID_LEFT || d == GRID_RIGHT;
  switch (c.step) {
    case CHOICE_CHARACTER:
    case CHOICE_CHARACTER_FLASH:
      moveOnGrid(player, d);
      return;
    case CHOICE_SKILL:
      if (!sideways) return;
      // The old value is kept because the first frame of the change still draws its tab.
      c.prevSkill = c.skill;
      // Left adds 2 and not -1, so the remainder never goes negative: from 0 left gives 2 % 3 = 2,
      // from 2 right gives 3 % 3 = 0.
      c.skill = (c.skill + (d == GRID_LEFT ? 2 : 1)) % 3;
      c.step = CHOICE_SKILL_CHANGE;
      break;
    case CHOICE_LEVEL:
      if (!sideways) return;
      c.prevLevel = c.level;
      c.level = (c.level + (d == GRID_LEFT ? 2 : 1)) % 3;
      c.step = CHOICE_LEVEL_CHANGE;
      break;
    case CHOICE_STANCE: {
      if (!sideways) return;
      const int stance = c.stance + (d == GRID_LEFT ? -1 : 1);
      // The stances do not wrap round: at an end nothing changes and nothing sounds.
      if (stance < 0 || stance > 2) return;
      c.stance = stance;
      c.step = CHOICE_STANCE_CHANGE;
      break;
    }
    case CHOICE_CPU_LEVEL:
      if (sideways && player == 0) changeCpuLevel(d);
      return;
    default:
      return;
  }
  c.stepTimer = 0;
  PlaySoundEffect(soundPlayerSelTab, 0);
}

void PlayerSelectScreen::moveOnGrid(int player, GridDirection d) {
  PlayerChoice& c = choice(player);
  const int next = gridMove(c.slot, d, otherSlot(player), player == 1);
  // A press that leads nowhere does not restart the flash, but it still counts toward the hidden
  // sequence below.
  if (next != c.slot) {
    c.slot = next;
    c.step = CHOICE_CHARACTER_FLASH;
    c.stepTimer = 0;
  }
  // The count stands first in the condition so that every grid press is counted, even while the
  // other cursor holds the hidden slot. If it does, the completed sequence is used up without
  // effect, which keeps two cursors from sharing that slot. This assignment overrides the ordinary
  // move made above.
  if (countHiddenPress(&hiddenProgress[player], d) && choice(1 - player).slot != GRID_HIDDEN_SLOT)
    c.slot = GRID_HIDDEN_SLOT;
}

// Levels stop at both ends without a sound. A real change starts the face turning, and since
// direction() and accept() do not handle that step, the panel takes no presses until
// advancePictures ends it.
void PlayerSelectScreen::changeCpuLevel(GridDirection d) {
  if (d == GRID_RIGHT) {
    if (cpuLevel >= kTopCpuLevel) return;
    // The top level takes three presses of right at the one below it.
    if (cpuLevel == kTopCpuLevel - 1) {
      // At level 5 the first two presses only count and return silently; the third clears the
      // count and falls through to make it 6.
      if (++cpuRightPresses < kPressesToTopLevel) return;
      cpuRightPresses = 0;
    }
    cpuLevel++;
  } else {
    if (cpuLevel <= 0) return;
    cpuLevel--;
    // A press of left that lowers the level breaks the run, so the three presses must be made
    // afresh.
    cpuRightPresses = 0;
  }
  PlaySoundEffect(soundPlayerSelTab, 0);
  player1.step = CHOICE_CPU_LEVEL_CHANGE;
  player1.stepTimer = 0;
  // Selects which of the two turning strips drawCpuPanel shows and advancePictures moves.
  cpuTurnUp = d == GRID_RIGHT;
  cpuTurnDown = d != GRID_RIGHT;
}

// Moves a player one panel on: character, skill, level, then stance and computer level where they
// apply, then ready. Only resting steps are listed, so a portrait must finish its flash and a tab
// must settle before it can be accepted.
void PlayerSelectScreen::accept(int player) {
  PlayerChoice& c = choice(player);
  int next;
  switch (c.step) {
    case CHOICE_CHARACTER:
      next = CHOICE_SKILL;
      break;
    case CHOICE_SKILL:
      next = CHOICE_LEVEL;
      break;
    case CHOICE_LEVEL: {
      // Stances only where there is a side to face.
      const bool stances = stanceSelect && (player == 1 || twoPlayers || vsCPU);
      next = stances ? CHOICE_STANCE : CHOICE_READY;
      break;
    }
    case CHOICE_STANCE:
      // The computer's level is reached only through the stance panel, and player 1 sets it.
      next = vsCPU && player == 0 ? CHOICE_CPU_LEVEL : CHOICE_READY;
      break;
    case CHOICE_CPU_LEVEL:
      next = CHOICE_READY;
      break;
    default:
      return;
  }
  PlaySoundEffect(soundPlayerSelCursor, 0);
  c.step = next;
}

// The way back through the panels, one step for each press. It too handles resting steps only.
void PlayerSelectScreen::cancel(int player) {
  PlayerChoice& c = choice(player);
  switch (c.step) {
    case CHOICE_CHARACTER: {
      // Back to the menu only while the other player has not chosen a character either.
      const int otherStep = choice(1 - player).step;
      const bool otherChoosing = otherStep == CHOICE_CHARACTER || otherStep == CHOICE_CHARACTER_FLASH;
      // Player 1 alone may always leave. With two players, one who is still choosing a character
      // cannot throw out the other, who is already in the panels.
      if ((player == 0 && !twoPlayers) || otherChoosing) {
        // The fade is added only if beginLeaving() agrees. It gets the address of backCovered,
        // which postProcess looks at to swap the screens.
        if (beginLeaving()) addScreen(new SliceFade2(&backCovered, false, 15));
      }
      return;
    }
    case CHOICE_SKILL:
      // Goes to the flash and not to the resting step, so the darkened portrait slides in again.
      c.step = CHOICE_CHARACTER_FLASH;
      c.stepTimer = 0;
      return;
    case CHOICE_LEVEL:
      c.step = CHOICE_SKILL;
      return;
    case CHOICE_STANCE:
      c.step = CHOICE_LEVEL;
      return;
    case CHOICE_CPU_LEVEL:
      c.step = CHOICE_STANCE;
      return;
    case CHOICE_READY:
      c.step = stanceSelect ? CHOICE_STANCE : CHOICE_LEVEL;
      return;
    default:
      return;
  }
}

// ---- the end of the choice ----------------------------------------------------------

bool PlayerSelectScreen::fadeDue() {
  // The VS display's fade stays due from its last frame until it starts, so a screen
  // that is not on top at that moment still leaves once it is.
  if (phase == 2) return phaseFrame >= kVSFrames;
  // Asking has an effect: when the choice is complete, the lines below switch to phase 2 and
  // answer false, and the VS display then has to run its 75 frames before the answer is true.
  if (phase != 1) return false;
  if (twoPlayers) {
    if (player1.step != CHOICE_READY || player2.step != CHOICE_READY) return false;
    // Two-player practice skips the VS display and fades straight from the choice.
    if (mode == GAMEMODE_PRACTICE_TWO) return true;
    phase = 2;
    phaseFrame = 0;
    return false;
  }
  if (player1.step != CHOICE_READY) return false;
  if (vsCPU) {
    // Drawn once only, because the phase change that follows keeps this branch from running again.
    chooseRandomAI();
    phase = 2;
    phaseFrame = 0;
    return false;
  }
  return true;
}

// Screens are swapped only after a fade has set its flag, so the change happens while the picture
// is covered. Each flag is cleared before it is acted on, so the swap is made once.
void PlayerSelectScreen::postProcess() {
  if (backCovered) {
    backCovered = false;
    // The menu is left with its entry delay as it is built.
    manager->addScreenBelow(destination::mainMenu());
    removeScreen();
    return;
  }
  if (goCovered) {
    goCovered = false;
    gotoGameScreen();
    return;
  }
  // fadeDue() stands first because it also starts the VS display; that must happen even when
  // another screen is on top. beginLeaving() stands last so it is called only when the fade can
  // really start.
  if (fadeDue() && manager->getTopScreen() == this && beginLeaving()) addScreen(new BlockFade(&goCovered));
}

// The computer copies player 1's stance and skill and always gets level 0.
void PlayerSelectScreen::chooseRandomAI() {
  player2.stance = player1.stance;
  player2.skill = player1.skill;
  player2.level = 0;
  do {
    // Gives slots 0 to 5, so the computer never gets the hidden character. The loop repeats only
    // on player 1's own slot; if player 1 took the hidden one, the first draw stands.
    player2.slot = std::rand() % 6;
  } while (player2.slot == player1.slot);
}

void PlayerSelectScreen::gotoGameScreen() {
  if (storyStage != 0) {
    // The boss stage builds its battle below the fade.
    if (stageLink != nullptr) stageLink->startBossBattle();
    removeScreen();
    return;
  }
  const bool oneBoard = mode == GAMEMODE_ENDLESS || mode == GAMEMODE_TIME_BATTLE || mode == GAMEMODE_PRACTICE;
  const bool twoBoards = mode == GAMEMODE_ENDLESS_TWO || mode == GAMEMODE_TIME_BATTLE_TWO ||
                         mode == GAMEMODE_PRACTICE_TWO || mode == GAMEMODE_VERSUS;
  // Tested before anything is built, so an unknown mode leaves no half-made match behind.
  if (!oneBoard && !twoBoards) {
    // No match of that kind: back to the menu rather than an arena without its screen.
    std::printf("PlayerSelectScreen >> ERROR! no match for mode %i\n", mode);
    manager->addScreenBelow(destination::mainMenu());
    removeScreen();
    return;
  }
  const CharacterId c1 = characterOfSlot(player1.slot), c2 = characterOfSlot(player2.slot);
  const PlayerChoice& p1 = player1;
  const PlayerChoice& p2 = player2;
  // The arena comes first because the match screen is built with a pointer to it.
  GameScreen* game = destination::arena(14);
  manager->addScreenBelow(game);
  if (oneBoard) {
    manager->addScreenBelow(destination::singlePlayer(game, p1.skill, p1.level, c1, mode == GAMEMODE_ENDLESS,
                                                       mode == GAMEMODE_TIME_BATTLE));
  } else {
    TwoPlayerScreen* match;
    switch (mode) {
      case GAMEMODE_ENDLESS_TWO:
        // The three flags after player 2's values tell the modes apart: the first is set for
        // endless, the second for time battle, the third for versus, and practice sets none.
        // Stances are passed for versus only; the other modes give 0.
        match = destination::twoPlayer(game, c1, p1.skill, p1.level, 0, c2, p2.skill, p2.level, 0, true, false, false);
        break;
      case GAMEMODE_TIME_BATTLE_TWO:
        match = destination::twoPlayer(game, c1, p1.skill, p1.level, 0, c2, p2.skill, p2.level, 0, false, true, false,
                                       false, vsCPU);
        break;
      case GAMEMODE_PRACTICE_TWO:
        match = destination::twoPlayer(game, c1, p1.skill, p1.level, 0, c2, p2.skill, p2.level, 0, false, false, false);
        break;
      default:
        match = destination::twoPlayer(game, c1, p1.skill, p1.level, p1.stance, c2, p2.skill, p2.level, p2.stance,
                                       false, false, true, false, vsCPU);
        break;
    }
    manager->addScreenBelow(match);
    // The top level is the computer opponent's fastest setting.
    if (cpuLevel == kTopCpuLevel) cpuLevel = -1;
    // Index 1 is the second side, the one the computer plays. The -1 set above cannot reach the
    // picture tables, as a match against the computer is in phase 2 by now and the level panel is
    // no longer drawn.
    if (vsCPU) match->ai[1]->SetDifficulty(cpuLevel);
  }
  removeScreen();
}

// ---- drawing -------------------------------------------------------------------------

void PlayerSelectScreen::drawSlideIn(SDL_Surface* target, int player, int k) {
  // Player 1's picture goes from 10 - 175 = -165 through 180 - 175 = 5 back to 160 - 175 = -15.
  // Player 2's mirrors this from 325 through 155 to 175. Both ends are the resting places drawSide
  // uses, so nothing jumps when the flash is over.
  const int shift = PLAYER_IMAGE_HORIZONTAL_DISPLACEMENT[k];
  const int blink = PLAYER_IMAGE_BLINK_VALUE[k];
  if (player == 0) {
    const int slot = player1.slot;
    drawTinted(target, portrait[slot].get(), portraitPalette[slot].get(), shift - 175, 0, 255, 255, 255, blink);
  } else if (vsCPU && phase == 1) {
    // The opponent is hidden behind the question mark during the choice; in phase 2 the same call
    // shows the character that was drawn.
    drawTinted(target, questionMark.get(), questionMarkPalette.get(), 335 - shift, 0, 255, 255, 255, blink);
  } else {
    const int slot = player2.slot;
    drawTinted(target, portraitRight[slot].get(), portraitPalette[slot].get(), 335 - shift, 0, 255, 255, 255,
               blink);
  }
}

void PlayerSelectScreen::drawSkillPanel(SDL_Surface* target, const PlayerChoice& c, int column, int arrowSlot) {
  const PanelColumn& at = column == 0 ? kColumnRight : kColumnLeft;
  // First frame of a change: the new tab is drawn last, 5 pixels to the right, so the old one
  // shows only at its left edge.
  if (c.step == CHOICE_SKILL_CHANGE && c.stepTimer == 1) {
    DrawImage(target, skillSpecs[c.prevSkill].get(), at.specsX, 120);
    DrawImage(target, skillTabs[c.prevSkill].get(), at.specsX, 128);
    DrawImage(target, skillTabs[c.skill].get(), at.specsX + kTabSway[0], 128);
  } else {
    // Timer 2 shifts the tab by -1 and timer 3 by 1; after that it rests at 0.
    const int sway = c.step == CHOICE_SKILL_CHANGE && c.stepTimer >= 2 && c.stepTimer <= 3 ? kTabSway[c.stepTimer - 1] : 0;
    DrawImage(target, skillSpecs[c.skill].get(), at.specsX, 120);
    DrawImage(target, skillTabs[c.skill].get(), at.specsX + sway, 128);
  }
  DrawImage(target, skillTitle.get(), at.skillTitleX, 87);
  // The strip is run on a copy here and the stored one is advanced in advancePictures. arrowSlot
  // is the player's number, so two open panels keep separate counts.
  Animation shown = *animSkillArrows.get();
  RunAnimationArray(target, &shown, at.arrowsX, 145, true, arrowSlot);
}

void PlayerSelectScreen::drawLevelPanel(SDL_Surface* target, const PlayerChoice& c, int column) {
  const PanelColumn& at = column == 0 ? kColumnRight : kColumnLeft;
  DrawImage(target, levelInfo[c.level].get(), at.levelX, 128);
  if (c.step == CHOICE_LEVEL_CHANGE && c.stepTimer == 1) {
    DrawImage(target, levelTabs[c.prevLevel].get(), at.levelX, 128);
    DrawImage(target, levelTabs[c.level].get(), at.levelX + kTabSway[0], 128);
  } else {
    // The level change ends a frame sooner than the skill change, so the tab shows the shifts 5
    // and -1 and then rests.
    const int sway = c.step == CHOICE_LEVEL_CHANGE && c.stepTimer >= 2 && c.stepTimer <= 3 ? kTabSway[c.stepTimer - 1] : 0;
    DrawImage(target, levelTabs[c.level].get(), at.levelX + sway, 128);
  }
  DrawImage(target, levelTitle.get(), at.levelTitleX, 87);
}

void PlayerSelectScreen::drawStancePanel(SDL_Surface* target, const PlayerChoice& c, int column) {
  const PanelColumn& at = column == 0 ? kColumnRight : kColumnLeft;
  SDL_Surface* tab = skillTabs[c.skill].get();
  // The chosen skill stays in sight, dimmed, in the bottom corner.
  const int tabX = column == 0 ? 315 - width(tab) : 5;
  drawDarkened(target, tab, skillTabsPalette[c.skill].get(), tabX, 223 - height(tab), kReminderDarkening);
  const int frame = STANCE_FRAMES[c.stance];
  if (c.step == CHOICE_STANCE) {
    DrawImage(target, stanceTitle.get(), at.stanceTitleX, 95);
    DrawFrame(target, &animStanceSelect, frame, at.stanceX, 128);
  } else if (c.step == CHOICE_STANCE_CHANGE) {
    DrawImage(target, stanceTitle.get(), at.stanceTitleX, 95);
    // Timers 1 and 2 give the two lead-in frames: for stance 1, at rest on frame 6, these are 4
    // and 5.
    DrawFrame(target, &animStanceSelect, frame + c.stepTimer - 3, at.stanceX, 128);
  } else if (stanceSelect) {
    // Only a ready player gets here. The dimming lasts to the end of this block, so the strip has
    // to be drawn inside it.
    TintedPalette dim(animStanceSelect.image, stancePalette.get(), 0, 0, 0, kReminderDarkening);
    DrawFrame(target, &animStanceSelect, frame, at.stanceX, 128);
  }
}

// Draws one player's half. Player 2's picture, tag and logo are set from the right edge, by
// subtracting their widths.
void PlayerSelectScreen::drawSide(SDL_Surface* target, int player) {
  const PlayerChoice& c = choice(player);
  const int slot = c.slot;
  SDL_Surface* tag = nameTag[slot].get();
  SDL_Surface* logo = gameLogo[slot].get();
  const bool right = player == 1;
  SDL_Surface* picture = right ? portraitRight[slot].get() : portrait[slot].get();
  // The same places as the last frame of drawSlideIn; change them together.
  const int restX = right ? 175 : -15;
  const int tagX = right ? 317 - width(tag) : 3;
  const int logoX = right ? 315 - width(logo) : 5;
  if (c.step == CHOICE_CHARACTER || c.step == CHOICE_CHARACTER_FLASH) {
    if (c.step == CHOICE_CHARACTER)
      DrawImage(target, picture, restX, 0);
    else
      drawSlideIn(target, player, flashFrame(c));
    DrawImage(target, tag, tagX, 3);
    DrawImage(target, logo, logoX, 235 - height(logo));
  } else {
    // A chosen character steps back into the dark; with two players its logo makes room.
    drawDarkened(target, picture, portraitPalette[slot].get(), restX, 0, kChosenDarkening);
    DrawImage(target, tag, tagX, 3);
    if (!twoPlayers) DrawImage(target, logo, logoX, 235 - height(logo));
  }

  // The option panel: on the right for player 2 and for player 1 alone.
  const int column = right || !(twoPlayers || vsCPU) ? 0 : 1;
  switch (c.step) {
    case CHOICE_SKILL:
    case CHOICE_SKILL_CHANGE:
      drawSkillPanel(target, c, column, player);
      break;
    case CHOICE_LEVEL:
    case CHOICE_LEVEL_CHANGE:
      drawLevelPanel(target, c, column);
      break;
    case CHOICE_STANCE:
    case CHOICE_STANCE_CHANGE:
    case CHOICE_READY:
      // Player 1 alone has no stance, and at the end nothing more to show on the right.
      if (column == 1 || right) drawStancePanel(target, c, column);
      break;
    default:
      break;
  }
}

// Player 2 gets no input in a match against the computer, so its step runs from the flash to the
// resting character and stays there, with the question mark on show.
void PlayerSelectScreen::drawCpuPanel(SDL_Surface* target) {
  if (player2.step == CHOICE_CHARACTER)
    DrawImage(target, questionMark.get(), 175, 0);
  else if (player2.step == CHOICE_CHARACTER_FLASH)
    drawSlideIn(target, 1, flashFrame(player2));
  if (player1.step != CHOICE_CPU_LEVEL && player1.step != CHOICE_CPU_LEVEL_CHANGE) return;
  DrawImage(target, cpuPanel.get(), 89, 78);
  DrawImage(target, starsBar.get(), 113, 107);
  if (cpuLevel == kTopCpuLevel) {
    DrawImage(target, topBar.get(), 113, 107);
  } else {
    // One star for each level, 10 pixels apart: level 3 puts them at x = 119, 129 and 139, level 0
    // shows none. The top level has a bar of its own instead.
    for (int i = 0; i < cpuLevel; i++) DrawImage(target, star.get(), 119 + 10 * i, 110);
  }
  DrawImage(target, cpuTag[cpuLevel].get(), 113, 95);
  if (player1.step == CHOICE_CPU_LEVEL) {
    DrawImage(target, cpuFace[cpuLevel].get(), 174, 94);
  } else {
    Animation shown = cpuTurnUp ? *animFaceTurn.get() : *animFaceTurnBack.get();
    RunAnimation(target, &shown, 174, 94, true);
  }
}

void PlayerSelectScreen::drawCursors(SDL_Surface* target) {
  if (player1.slot == GRID_HIDDEN_SLOT || player2.slot == GRID_HIDDEN_SLOT)
    DrawImage(target, hiddenFrame.get(), CURSOR_X[GRID_HIDDEN_SLOT] + 1, CURSOR_Y[GRID_HIDDEN_SLOT] + 1);
  struct Cursor {
    const PlayerChoice& c;
    SDL_Surface* picture;
    SDL_Palette* palette;
  };
  const Cursor cursors[2] = {{player2, cursor2P.get(), cursor2PPalette.get()},
                             {player1, cursor1P.get(), cursor1PPalette.get()}};
  // Player 1's cursor lies on top.
  for (int i = twoPlayers ? 0 : 1; i < 2; i++) {
    // With one player the loop starts at index 1, so the cursor picture that was never loaded is
    // not touched.
    const Cursor& k = cursors[i];
    // Uses the portrait's flash frame, so cursor and portrait turn white together.
    const int blink = k.c.step == CHOICE_CHARACTER_FLASH ? PLAYER_IMAGE_BLINK_VALUE[flashFrame(k.c)] : 0;
    drawTinted(target, k.picture, k.palette, CURSOR_X[k.c.slot], CURSOR_Y[k.c.slot], 255, 255, 255, blink);
  }
}

// Both tables run off phaseFrame alone, so the display holds its last pictures for as long as the
// fade takes.
void PlayerSelectScreen::drawVS(SDL_Surface* target) {
  const int f = phaseFrame;
  // Portraits wait until frame 15, slide through 0 to 9 up to frame 24, and rest at 10 from frame
  // 25 on.
  const int k = f < 15 ? -1 : (f < 25 ? f - 15 : 10);
  // The VS strip starts at frame 10 and holds each picture for two frames: 10 and 11 show 0, 22
  // and 23 show 6, where it stays.
  const int v = f < 10 ? -1 : (f < 24 ? (f - 10) / 2 : 6);
  if (k >= 0) {
    drawSlideIn(target, 0, k);
    drawSlideIn(target, 1, k);
  }
  if (v >= 0) DrawFrame(target, &animVS, v, 106, 86);
}

void PlayerSelectScreen::draw(SDL_Surface* target) {
  DrawImage(target, background.get(), 0, 0);
  if (phase == 0) {
    Animation shown = animPlayerSelect;
    // The flag is the same condition under which advancePictures moves the banner on; keep the two
    // alike.
    RunAnimation(target, &shown, 78, 10, introDelay < 1 && !AnimationEnded(&animPlayerSelect));
  } else if (phase == 1) {
    drawSide(target, 0);
    if (vsCPU) drawCpuPanel(target);
    if (twoPlayers) drawSide(target, 1);
    DrawFrame(target, &animPlayerSelect, kBannerRestFrame, 78, 10);
  }
  // One pixel in from slot 0's cursor at (111, 160), the same offset the hidden frame has. The
  // grid comes after the portraits and before the cursors so that it covers the former and not the
  // latter.
  if (phase == 0 || phase == 1) DrawImage(target, gridPicture.get(), 112, 161);
  if (phase == 1) drawCursors(target);
  if (phase == 2) drawVS(target);
}

void PlayerSelectScreen::afterDraw() { advancePictures(); }

// Moves the stored animations on by one frame after drawing.
void PlayerSelectScreen::advancePictures() {
  if (phase == 0) {
    if (introDelay < 1 && !AnimationEnded(&animPlayerSelect)) NextFrame(&animPlayerSelect);
    return;
  }
  if (phase != 1) return;
  for (int player = 0; player < (twoPlayers ? 2 : 1); player++) {
    const int step = choice(player).step;
    // Each player's arrows run only while that player's skill panel is open.
    if (step == CHOICE_SKILL || step == CHOICE_SKILL_CHANGE) NextFrameArray(animSkillArrows.get(), player);
  }
  if (player1.step == CHOICE_CPU_LEVEL_CHANGE) {
    Animation* turning = cpuTurnUp ? animFaceTurn.get() : animFaceTurnBack.get();
    NextFrame(turning);
    // Gives the panel back to the player once the face has turned. Without the reset the strip
    // would still be at its end at the next change, and that turn would be cut short.
    if (AnimationEnded(turning)) {
      AnimationReset(animFaceTurn.get());
      AnimationReset(animFaceTurnBack.get());
      player1.step = CHOICE_CPU_LEVEL;
    }
  }
}
