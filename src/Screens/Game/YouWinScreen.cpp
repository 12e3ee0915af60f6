/*
 * Plays the result show as a chain of four stages and then leaves it. process scrolls the
 * background and moves the mask stage on; draw paints the current stage from the counters, and
 * afterDraw advances the other stages, so a position is seen before it changes. The last stage has
 * no end of its own: it counts showFrames until handler accepts a key and adds a BlockFade. The
 * fade reports through covered, and postProcess then hands over to the stage link or the main
 * menu.
 */
#include "Screens/Game/YouWinScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Game/MatchExit.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Game/WinDialogs.h"
#include "Screens/ScreenManager.h"

namespace {

enum { STAGE_MASK = 0, STAGE_FLASH = 1, STAGE_PORTRAIT = 2, STAGE_MEETING = 3 };

// The band is centred: 86 + 68 + 86 make the height of 240, and 9 + 302 + 9 the width of 320, so
// LETTERING_X is also where the mask comes to rest.
const int BAND_Y = 86, BAND_H = 68, BAND_W = 302;
const int LETTERING_X = 9;
const int TILE_W = 112, TILE_H = 224;
const int BANNER_LOW_Y = 146;
const int TAG_Y = 153;
const int STRIP_Y = 208;
const int LEAF_Y = 160;
const int LOSER_SETTLED_X = 141;
// The banner under the winner's portrait keeps this offset to it.
const int BANNER_UNDER_PORTRAIT = 71;
// Bounds the search for a line: a pair whose rows are empty would otherwise keep loadCharImages
// looping.
const int DIALOGUE_TRIES = 100;
const int JAPANESE_STRIP_PALETTE = 12;

// The result pictures of a character: winner portrait, name tag, loser portrait.
struct ResultPictures {
  int winner, tag, loser;
};

// False leaves out untouched, for a character without pictures here; loadCharImages then leaves
// that picture empty.
bool resultPicturesOf(CharacterId c, ResultPictures* out) {
  switch (c) {
    case CHARACTER_ILVO:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_0_ilvo_png,
              PLIB_sprites_battle_result_name_tag_character_0_ilvo_png,
              PLIB_sprites_battle_result_loser_portrait_character_0_ilvo_png};
      return true;
    case CHARACTER_KEPH:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_1_keph_png,
              PLIB_sprites_battle_result_name_tag_character_1_keph_png,
              PLIB_sprites_battle_result_loser_portrait_character_1_keph_png};
      return true;
    case CHARACTER_2:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_2_png,
              PLIB_sprites_battle_result_name_tag_character_2_png,
              PLIB_sprites_battle_result_loser_portrait_character_2_png};
      return true;
    case CHARACTER_VAZ:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_4_vaz_png,
              PLIB_sprites_battle_result_name_tag_character_4_vaz_png,
              PLIB_sprites_battle_result_loser_portrait_character_4_vaz_png};
      return true;
    case CHARACTER_ZAZURO:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_5_zazuro_png,
              PLIB_sprites_battle_result_name_tag_character_5_zazuro_png,
              PLIB_sprites_battle_result_loser_portrait_character_5_zazuro_png};
      return true;
    case CHARACTER_RARIVERI:
      *out = {PLIB_sprites_battle_result_winner_portrait_character_6_rariveri_png,
              PLIB_sprites_battle_result_name_tag_character_6_rariveri_png,
              PLIB_sprites_battle_result_loser_portrait_character_6_rariveri_png};
      return true;
    case CHARACTER_8:
      // The tag speaks the player's language: the Japanese one follows the English.
      *out = {PLIB_sprites_battle_result_winner_portrait_character_8_png,
              PLIB_sprites_battle_result_name_tag_character_8_english_png + (PuzzleLANG == 1 ? 1 : 0),
              PLIB_sprites_battle_result_loser_portrait_character_8_png};
      return true;
    default: return false;
  }
}

Animation keyedStrip(int entry, int frames, int w, int h, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, entry, frames, w, h, 1, 0, 0, ticks);
  keyOnMagenta(a.image);
  return a;
}

// Drops empty and negative sizes, which the casts to Uint16 would turn into huge ones: -22 would
// become 65514.
void fill(SDL_Surface* target, int x, int y, int w, int h, Uint32 colour) {
  if (w <= 0 || h <= 0) return;
  SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_FillRect(target, &r, colour);
}

void drawAlpha(SDL_Surface* target, SDL_Surface* picture, int alpha, int x, int y) {
  SetAlpha(picture, std::min(alpha, 255));
  DrawImage(target, picture, x, y);
}

}  // namespace

// The start values fit the step sizes: maskX reaches 0 after 8 steps of 40, portraitY after 10 of
// 30, and tagX and tagY reach 10 and 153 together after 8. The stage link learns the outcome here
// already, before the show plays.
YouWinScreen::YouWinScreen(int winner, int loser, int unused1, int unused2, int unused3, StageLink* stageLink)
    : menuBackWin(LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_result_screen_scrolling_background_tile_png)),
      WinnerMasks(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_result_banner_mask_png)),
      WinnerBig(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_result_winner_lettering_png)),
      WinnerBigWhite(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_result_winner_lettering_white_flash_png)),
      animWinner(keyedStrip(PLIB_sprites_battle_result_winner_banner_strip_animwinner_png, 6, BAND_W, BAND_H, 1)),
      animLeaf(keyedStrip(PLIB_sprites_battle_result_drifting_leaf_strip_animleaf_png, 23, 32, 32, 2)),
      bgX(208),
      bgY(0),
      maskX(320),
      alphaA(0),
      alphaB(0),
      portraitY(300),
      loserX(320),
      bannerY(BAND_Y),
      stripX(300),
      tagX(330),
      tagY(-7),
      leafX(500),
      stage(STAGE_MASK),
      showFrames(0),
      exitRequested(0),
      covered(false),
      stageLink(stageLink),
      unused{unused1, unused2, unused3} {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/YouWinScreen");
  loadCharImages(winner, loser);
  // The story's boss battles are won by its heroine.
  if (stageLink != nullptr) stageLink->bossBattleWon(winner == CHARACTER_VAZ);
}

void YouWinScreen::removed() { delete this; }

void YouWinScreen::loadCharImages(int winner, int loser) {
  ResultPictures pictures;
  if (resultPicturesOf(winner, &pictures)) {
    charWin.reset(LoadKeyedImageLib(&QuillonEPLib, pictures.winner));
    nameTag.reset(LoadKeyedImageLib(&QuillonEPLib, pictures.tag));
  }
  if (resultPicturesOf(loser, &pictures)) charLose.reset(LoadKeyedImageLib(&QuillonEPLib, pictures.loser));

  textStrip.reset(CreateBuffer(320, 32));
  const bool japanese = PuzzleLANG == 1;
  for (int tries = 0; tries < DIALOGUE_TRIES; tries++) {
    const char* line = winDialog(japanese, winner, loser, std::rand() % WIN_DIALOG_VARIANTS);
    if (line == nullptr) continue;
    if (japanese) {
      SetFontPalette(currentFontJPN, JAPANESE_STRIP_PALETTE);
      const int x = 160 - GetStringWidthUTF(line + 1, nullptr, currentFontJPN) / 2;
      // The drawing leaves the Japanese pages in their own palette again.
      DrawString(line, nullptr, currentFontJPN, x, 12, textStrip.get(), nullptr);
    } else {
      DrawStringCentered(line, puzzleFontWhite, 160, 12, textStrip.get(), nullptr);
    }
    break;
  }
  keyOnMagenta(textStrip.get());
}

void YouWinScreen::process() {
  bgX--;
  // One tile width to the left the pattern looks the same, so bgX jumps from 96 back to 208 unseen
  // and stays within 97 to 208.
  if (bgX <= 208 - TILE_W) bgX = 208;
  bgY += 2;
  if (bgY >= TILE_H) bgY = 0;
  if (stage != STAGE_MASK) return;
  // The mask slides in and bounces: 0, 10, 21, then it rests at 9.
  if (maskX == 0) {
    maskX = 10;
  } else if (maskX == 10) {
    maskX = 21;
  } else if (maskX == 21) {
    maskX = 9;
    stage = STAGE_FLASH;
  } else {
    // The bounce is picked by exact values, so the slide must not touch 10 or 21 on its way: from
    // 320 in steps of 40 it passes 40 and lands on 0.
    maskX = std::max(0, maskX - 40);
  }
}

void YouWinScreen::handler(SDL_Event* event) {
  if (leaving || (event->type != SDL_KEYDOWN && event->type != SDL_JOYBUTTONDOWN)) return;
  // showFrames first moves once the loser's portrait has settled, so a key works after 91 settled
  // steps. beginLeaving is asked last, so that an early key does not start the leaving.
  if (showFrames <= kKeyDelay || !beginLeaving()) return;
  exitRequested = 1;
  addScreen(new BlockFade(&covered));
}

void YouWinScreen::postProcess() {
  if (!exitRequested || !covered) return;
  covered = false;
  // The stage's End removes this screen: the object is gone once it has run.
  if (stageLink != nullptr && stageLink->handBackBossBattle()) return;
  manager->addScreenBelow(mainMenuAfterMatch());
  removeScreen();
}

// ---------------------------------------------------------------------------------------
// Drawing

void YouWinScreen::draw(SDL_Surface* target) {
  drawBackground(target);
  switch (stage) {
    case STAGE_MASK: drawMaskStage(target); break;
    case STAGE_FLASH: drawFlashStage(target); break;
    case STAGE_PORTRAIT: drawPortraitStage(target); break;
    default: drawMeetingStage(target); break;
  }
}

void YouWinScreen::drawBackground(SDL_Surface* target) {
  // In the portrait stage alphaA climbs from 0 again and brings the background in with the
  // lettering. The alpha stays on the surface, so the other stages set it back to 255.
  SetAlpha(menuBackWin.get(), stage == STAGE_PORTRAIT ? std::min(alphaA, 255) : 255);
  // Four columns cover the width at both ends of the scroll: at bgX 208 they span -16 to 432, at
  // 97 they span -127 to 321.
  for (int x : {bgX, bgX - TILE_W, bgX + TILE_W, bgX - 2 * TILE_W})
    for (int y : {bgY, bgY - TILE_H}) DrawImageCrop(target, menuBackWin.get(), x, y);
}

// The background drawn before shows through the keyed mask, and black bars close off what lies
// outside it. At maskX 40 the right bar's width is 320 - 40 - 302 = -22, and fill drops it.
void YouWinScreen::drawMaskStage(SDL_Surface* target) {
  DrawImage(target, WinnerMasks.get(), maskX, BAND_Y);
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  fill(target, 0, 0, 320, BAND_Y, black);
  fill(target, 0, BAND_Y + BAND_H, 320, 240 - BAND_Y - BAND_H, black);
  fill(target, 0, BAND_Y, maskX, BAND_H, black);
  fill(target, maskX + BAND_W, BAND_Y, 320 - maskX - BAND_W, BAND_H, black);
}

void YouWinScreen::drawFlashStage(SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, alphaB, alphaB, alphaB));
  drawAlpha(target, WinnerBig.get(), alphaA, LETTERING_X, BAND_Y);
  if (alphaB >= 1) drawAlpha(target, WinnerBigWhite.get(), alphaB, LETTERING_X, BAND_Y);
}

void YouWinScreen::drawPortraitStage(SDL_Surface* target) {
  DrawImage(target, charWin.get(), 80, portraitY);
  if (alphaA < 255)
    drawAlpha(target, WinnerBig.get(), alphaA, LETTERING_X, BAND_Y);
  else
    RunAnimation(target, animWinner.get(), LETTERING_X, bannerY, false);
}

// The loser's portrait pushes the winner's left without a jump: at loserX 220 the winner is still
// at 80, at 200 he is at 60, and at rest 141 - 140 = 1.
int YouWinScreen::winnerX() const { return loserX <= 200 ? loserX - 140 : 80; }

// The order is the layering: the leaf drifts over the loser and behind the winner. The banner
// starts where the portrait stage left it, at 80 - 71 = 9. Two half-transparent tags, one falling
// and one coming from the right, meet at the same place and turn solid.
void YouWinScreen::drawMeetingStage(SDL_Surface* target) {
  DrawImage(target, charLose.get(), loserX, 0);
  if (tagY == TAG_Y) RunAnimation(target, animLeaf.get(), leafX, LEAF_Y, false);
  DrawImage(target, charWin.get(), winnerX(), 0);
  RunAnimation(target, animWinner.get(), winnerX() - BANNER_UNDER_PORTRAIT, bannerY, false);
  DrawImage(target, textStrip.get(), stripX, STRIP_Y);
  SetAlpha(nameTag.get(), tagY == TAG_Y ? 255 : 128);
  DrawImage(target, nameTag.get(), 10, tagY);
  DrawImage(target, nameTag.get(), tagX, TAG_Y);
}

// ---------------------------------------------------------------------------------------
// The show's logic

void YouWinScreen::afterDraw() { advanceShow(); }

void YouWinScreen::advanceShow() {
  switch (stage) {
    case STAGE_FLASH: advanceFlash(); break;
    case STAGE_PORTRAIT: advancePortrait(); break;
    case STAGE_MEETING: advanceMeeting(); break;
    default: break;
  }
}

void YouWinScreen::advanceFlash() {
  // The lettering fades in over black, then the screen and a white copy of it flash.
  if (alphaB == 0) {
    // Four steps: 80, 160, 240, then capped at 255. alphaB leaving 0 marks the second half, which
    // takes five steps from 1: 61, 121, 181, 241, then past 255.
    alphaA += 80;
    if (alphaA >= 255) {
      alphaA = 255;
      alphaB = 1;
    }
    return;
  }
  alphaB += 60;
  if (alphaB > 255) {
    alphaB = 255;
    alphaA = 0;
    stage = STAGE_PORTRAIT;
  }
}

void YouWinScreen::advancePortrait() {
  portraitY = std::max(0, portraitY - 30);
  if (alphaA < 255) {
    alphaA = std::min(255, alphaA + 20);
    return;
  }
  // The lettering turns into the banner, which moves down under the portrait.
  if (bannerY < BANNER_LOW_Y) bannerY += 20;
  Animation* banner = animWinner.get();
  if (!AnimationEnded(banner)) NextFrame(banner);
  if (AnimationEnded(banner)) stage = STAGE_MEETING;
}

void YouWinScreen::advanceMeeting() {
  // The loser's portrait slides in, overshoots and settles; then the wait for a key.
  switch (loserX) {
    case 140: loserX = 135; break;
    case 135: loserX = 145; break;
    case 145: loserX = LOSER_SETTLED_X; break;
    case LOSER_SETTLED_X: showFrames++; break;
    // From 320 the portrait reaches 140 in nine steps; the cases above then take it through 135
    // and 145 to 141, where each further step counts a frame. They match exact values, so the
    // slide has to land on 140, which std::max ensures.
    default: loserX = std::max(140, loserX - 20); break;
  }
  stripX = std::max(0, stripX - 60);
  if (tagY == TAG_Y) {
    leafX -= 3;
    if (leafX < -200) leafX = 400;
    NextFrame(animLeaf.get());
  }
  tagY = std::min(TAG_Y, tagY + 20);
  tagX = std::max(10, tagX - 40);
}
