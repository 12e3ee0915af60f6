// The fake ending's pictures and its dialogue box, drawn from the show's counters.
#include "CutTexts.h"
#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Screens/Story/StoryCutScene.h"

namespace {

const unsigned CUT4_SPRITES[CUT_SPRITES] = {
    PLIB_sprites_story_cutscene4_sprites1_png, PLIB_sprites_story_cutscene4_sprites2_png,
    PLIB_sprites_story_cutscene4_sprites3_png, PLIB_sprites_story_cutscene4_sprites4_png,
    PLIB_sprites_story_cutscene4_sprites5_png, PLIB_sprites_story_cutscene4_sprites6_png};

// Font palette of the Japanese lines on the black dialogue band.
const int JAPANESE_LINE_PALETTE = 12;

// Hands the same surface back, so the load, the alpha and the owner's reset fit in one expression.
// drawFakeCredits sets the working alpha before it draws the picture.
SDL_Surface* atAlphaZero(SDL_Surface* s) {
  SetAlpha(s, 0);
  return s;
}

}  // namespace

void StoryCutScene::LoadResourcesFakeCredits() {
  if (PuzzleLANG == 1) {
    // Both languages share one buffer at 14 pixels a line: with a = 10 and b = 20 it is 425 high,
    // and the English part starts at y 140, right under the Japanese.
    const int a = CountLines(textCut4_JPN, true), b = CountLines(textCut4_ENU_Part, false);
    imgTextRender.reset(CreateBuffer(270, static_cast<unsigned>(14 * (a + b) + 5)));
    SetFontPalette(currentFontJPN, JAPANESE_LINE_PALETTE);
    DrawString(textCut4_JPN, puzzleFontWhite, 0, 0, imgTextRender.get(), nullptr);
    DrawString(textCut4_ENU_Part, puzzleFontWhite, 0, 14 * a, imgTextRender.get(), nullptr);
    // The palette belongs to the shared global font, so it goes back to 0 before other text uses
    // it.
    SetFontPalette(currentFontJPN, 0);
  } else {
    const int n = CountLines(textCut4, false);
    imgTextRender.reset(CreateBuffer(270, static_cast<unsigned>(14 * n + 5)));
    DrawString(textCut4, puzzleFontWhite, 0, 0, imgTextRender.get(), nullptr);
  }
}

void StoryCutScene::loadTheEnd() {
  cut4BackColor.reset(atAlphaZero(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene4_background_color_png)));
  cut4BackGray.reset(atAlphaZero(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene4_background_gray_png)));
  for (int i = 0; i < CUT_SPRITES; i++) cut4sprites[i].reset(atAlphaZero(LoadKeyedImageLib(&QuillonEPLib, CUT4_SPRITES[i])));
}

void StoryCutScene::drawFakeCredits(SDL_Surface* target) {
  DrawImage(target, imgBlack.get(), 0, 0);
  const int f = show.frameCount;
  switch (show.phase) {
    case CUT_ROLL:
      DrawImage(target, imgTextRender.get(), 30, fakeCreditsRollY(show));
      break;
    case CUT_THE_END:
      SetAlpha(cut4BackColor.get(), cut4.colorAlpha);
      DrawImage(target, cut4BackColor.get(), 80, 52);
      // This frame counted f - 1 before its fades.
      if (f <= CUT_THE_END_GREY) DrawStringCentered("The End", puzzleFontWhite, 160, 192, target, cut4.colorAlpha, nullptr);
      // At f == CUT_THE_END_GREY this branch and the one above both draw the words. From here they
      // fade out as the grey picture fades in: a grayAlpha of 100 leaves them at 155.
      if (f >= CUT_THE_END_GREY) {
        SetAlpha(cut4BackGray.get(), cut4.grayAlpha);
        DrawImagePart(target, cut4BackGray.get(), 0, 0, 160, 120, 80, 52);
        DrawStringCentered("The End", puzzleFontWhite, 160, 192, target,
                           static_cast<unsigned char>(255 - cut4.grayAlpha), nullptr);
      }
      break;
    case CUT_DIALOGUE: {
      if (cut4.dialogueShown) drawCutDialog(target);
      const FakeCreditsPicture picture = fakeCreditsPicture(cutDialog_state);
      if (picture.grayHalf >= 0) {
        SetAlpha(cut4BackGray.get(), 255);
        // The sheet holds two 160-pixel halves, picked by 0 or 1; a negative half skips the grey
        // picture.
        DrawImagePart(target, cut4BackGray.get(), 160 * picture.grayHalf, 0, 160, 120, 80, 52);
      }
      // The second sprite covers the first at the same spot, so the order matters. Sprite numbers
      // start at 1: sprite 3 is cut4sprites[2], and 0 or less means none.
      for (int sprite : {picture.under, picture.over}) {
        if (sprite <= 0) continue;
        SetAlpha(cut4sprites[sprite - 1].get(), cut4.spriteAlpha[sprite - 1]);
        DrawImage(target, cut4sprites[sprite - 1].get(), 129, 106);
      }
      break;
    }
    default:
      break;
  }
}

void StoryCutScene::drawCutDialog(SDL_Surface* target) {
  if (cutDialog_finishedScript || dialogText == nullptr) return;
  const bool japanese = PuzzleLANG == 1;
  const int s = japanese ? 8 : 0;
  DrawString(cutDialogStep(box).speaker, dialogFont.get(), 22, 176 - s, target, nullptr);
  // Only the typed line takes this palette; the speaker's name is already drawn by now.
  if (japanese) SetFontPalette(currentFontJPN, JAPANESE_LINE_PALETTE);
  dialogText->drawTyped(target);
  if (japanese) SetFontPalette(currentFontJPN, 0);
}

void StoryCutScene::stepCutDialog() {
  if (dialogText == nullptr) return;
  dialogText->typingSound();
  if (!dialogText->finished()) dialogText->step();
  // The finish is tested again after the step, so the frame that completes the text already asks
  // for the hold, and cutDialogHoldFrame is not called before that. Once it returns true the text
  // is dropped, and this method and drawCutDialog both return early on the null pointer.
  if (dialogText->finished() && cutDialogHoldFrame(box)) dialogText.reset();
}
