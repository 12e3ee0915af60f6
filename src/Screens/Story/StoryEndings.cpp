// The endings' pictures: the festival, the pan, the dialogue over the journey's slides,
// the credit pages and captioned pictures on white, and the last pictures; and the
// screen's side of their steps (loading, the record and save, the map's removal, the
// songs, the logos).
#include <SDL_mixer.h>

#include "CutScripts.h"
#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "EndingTexts.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryCutScene.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"

namespace {

const int SCREEN_W = 320, SCREEN_H = 240;

// The festival's animations and their strips: three figures sharing one timing, the large
// figure, the rising sprite and the fading one.
const unsigned FESTIVAL_AEX[END_ANIMS][2] = {
    {PLIB_sprites_story_ending_festival_figures_aex, PLIB_sprites_story_ending_festival_figure_0_strip_png},
    {PLIB_sprites_story_ending_festival_figures_aex, PLIB_sprites_story_ending_festival_figure_1_strip_png},
    {PLIB_sprites_story_ending_festival_figures_aex, PLIB_sprites_story_ending_festival_figure_2_strip_png},
    {PLIB_sprites_story_ending_large_figure_aex, PLIB_sprites_story_ending_large_figure_strip_png},
    {PLIB_sprites_story_ending_rising_sprite_aex, PLIB_sprites_story_ending_rising_sprite_strip_png},
    {PLIB_sprites_story_ending_fading_sprite_aex, PLIB_sprites_story_ending_fading_sprite_strip_png},
};

// Hands the same surface back, so a freshly loaded picture can go to its owner with its alpha
// already set.
SDL_Surface* atAlpha(SDL_Surface* s, int alpha) {
  SetAlpha(s, alpha);
  return s;
}

// The alpha stays on src, so later opaque use of the same picture needs a reset first.
void drawAt(SDL_Surface* dst, SDL_Surface* src, int alpha, int x, int y) {
  SetAlpha(src, alpha);
  DrawImage(dst, src, x, y);
}

// The last pictures are screen-sized; only their rectangle is drawn, in place.
const SDL_Rect LAST_RECT[2] = {{71, 158, 176, 74}, {86, 16, 148, 208}};

}  // namespace

void StoryCutScene::LoadResourcesEnding1() {
  cut6Background.reset(LoadImageLib(&QuillonEPLib, PLIB_scenes_story_cuts_cutscene6_background1_png));
  cut6Background2.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_scenes_story_cuts_cutscene6_background2_png));
  cut6Foreground.reset(LoadImageLib(&QuillonEPLib, PLIB_scenes_story_cuts_cutscene6_foreground_png));
  for (int i = 0; i < END_ANIMS; i++)
    LoadAEXLib(&QuillonEPLib, &cut6Anims[i], FESTIVAL_AEX[i][0], static_cast<int>(FESTIVAL_AEX[i][1]));
  // Tells the destructor that the animations now need freeing.
  cut6AnimsLoaded = true;
  cut6Balloons.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_scenes_story_cuts_cutscene6_balloons_png));
  for (bool& d : ending.figureDone) d = false;
}

// The dialogue's slides are loaded as it comes to them; only the one behind it and the
// one fading in are held.
void StoryCutScene::holdShownSlides() {
  // With slide 2 behind and slide 3 fading in, those two are kept and the rest released; an index
  // of -1 matches no slide. The slide on show outlives the dialogue, because this does not run in
  // END_TO_WHITE, where it is still drawn.
  for (int i = 0; i < END_SLIDES; i++) {
    const bool shown = i == ending.slideIndex || i == ending.fadingSlide;
    // The picture ids must run on without gaps from the first slide. The held flag is set even
    // when loading fails, so a missing picture is not tried again on every frame.
    if (shown && !cut6SlideHeld[i])
      cut6Slides[i].reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_ending_slides_ending_01_png + i));
    if (!shown) cut6Slides[i].reset();
    cut6SlideHeld[i] = shown;
  }
}

void StoryCutScene::removeMap() {
  // The bottom screen is the map the ending was started over; an ending at the bottom
  // of the stack itself (started with no map under it) keeps its place.
  if (manager != nullptr && manager->stack->size() > 1 && manager->getScreen(0) != this) manager->removeScreen(0);
  // Cleared even if nothing was removed, so the pointer cannot outlive the map.
  map = nullptr;
}

// Expects creditIndex to be set already, and the page ids to follow one another from the first.
void StoryCutScene::loadEndingPage() {
  const unsigned first = show.type == 5 ? PLIB_sprites_ending_ending1_screen01_png : PLIB_sprites_ending_ending2_screen01_png;
  // The old page is released before the next is loaded, so two are not held at once.
  imgCredits1.reset();
  // Starts invisible; drawing then applies pageAlpha.
  imgCredits1.reset(atAlpha(LoadImageLib(&QuillonEPLib, first + ending.creditIndex), 0));
  // The frame is the same for all pages, so it is loaded once.
  if (show.type == 6 && !imgCreditsFrame)
    imgCreditsFrame.reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_ending_ending2_frame_png));
}

// Runs before the picture. Only the first ending's dialogue yields actions here; the other phases
// just update their look.
void StoryCutScene::endingPrepare() {
  int actions = 0;
  switch (show.phase) {
    case CUT_OPENING:
      return;
    case END_FESTIVAL:
      if (show.type == 5) festivalStep(show, ending, cut6Anims);
      return;
    case END_DIALOGUE:
      if (show.type == 5) {
        actions = endingDialoguePrepare(show, ending, box);
        // Must follow the prepare step, which may change the slide indices, and precede the
        // drawing, which uses the slides.
        holdShownSlides();
      }
      break;
    default:
      if (show.type == 5) {
        ending1Prepare(show, ending);
      } else {
        ending2Prepare(show, ending);
      }
      break;
  }
  carryOut(actions);
}

// Runs after the picture. One step function is chosen by phase and type, and its action bits are
// then worked off from top to bottom.
void StoryCutScene::endingStep() {
  int actions = 0;
  if (show.phase == CUT_OPENING) {
    actions = endingOpeningStep(show, ending);
  } else if (show.phase == END_DIALOGUE && show.type == 5) {
    stepCutDialog();
    actions = endingDialogueStep(show, ending);
  } else if (show.type == 5) {
    actions = ending1Step(show, ending, box, PuzzleLANG == 1 ? CUT_Dialog_6_JPN : CUT_Dialog_6);
  } else {
    actions = ending2Step(show, ending);
  }
  // Only these two bits are shared with the other shows. The rest is masked off, so carryOut()
  // cannot start a world's loading or the fade back to the map, which an ending removes.
  carryOut(actions & (CUT_SET_COVERED | CUT_LINE_STARTS));
  if (actions & END_LOAD_FESTIVAL) {
    LoadResourcesEnding1();
    // The festival's masks draw this surface without setting an alpha, so it has to be opaque.
    SetAlpha(imgBlack.get(), 255);
    for (int i = 0; i < END_ANIMS; i++) ResetAEX(&cut6Anims[i]);
  }
  if (actions & END_RECORD) {
    // The status is set before saving, so that the save contains it.
    setStageStatus(610, 1);
    savePlayersEncrypt();
  }
  if (actions & END_REMOVE_MAP) removeMap();
  if (actions & END_SONG_PAGES) {
    SetNextSong("Quillon.eos15", 0, false);
    PlayNextSong();
  }
  if (actions & END_LOAD_PAGE) loadEndingPage();
  if (actions & END_LOAD_LAST) {
    // Loaded invisible; drawLastPicture() sets the alpha from lastAlpha.
    imgCredits1Thanks.reset(atAlpha(
        LoadImageLib(&QuillonEPLib, show.type == 5 ? PLIB_sprites_ending_the_end1_png : PLIB_sprites_ending_the_final2_png),
        0));
  }
  if (actions & END_SONG_LAST) {
    SetNextSong("Quillon.eos16", 0, false);
    PlayNextSong();
  }
  if ((actions & END_LOGOS) && manager != nullptr) {
    addScreen(destination::logos());
    // Lets postProcess() remove this screen, now that the logos are in place.
    finished = true;
  }
}

// List order is drawing order, later entries on top; a negative frame leaves the figure out.
void StoryCutScene::drawFestivalFigures(SDL_Surface* target, const FestivalDraw* list, int count) {
  for (int i = 0; i < count; i++)
    if (list[i].frame >= 0) DrawFrameAEX(target, &cut6Anims[list[i].anim], list[i].frame, list[i].x, list[i].y);
}

// Paints from back to front: the far background, the sprites passing behind, the keyed nearer
// background, the fade, then the figures. The fade therefore does not darken the figures.
void StoryCutScene::drawFestival(SDL_Surface* target) {
  const EndingLook& e = ending;
  DrawImage(target, cut6Background.get(), 80, 52);
  // The rising sprite and the balloons pass behind black masks above and below the window.
  auto masks = [&] {
    // The window covers rows 52 to 171, so the masks take rows 172 to 211 below it and 0 to 51
    // above.
    DrawImagePart(target, imgBlack.get(), 0, 0, 160, 40, 80, 172);
    DrawImagePart(target, imgBlack.get(), 0, 0, 160, 52, 80, 0);
  };
  if (e.risingFrame >= 0) {
    DrawFrameAEX(target, &cut6Anims[4], e.risingFrame, 144, e.risingY);
    masks();
  }
  if (e.balloons) {
    DrawImage(target, cut6Balloons.get(), e.balloonX, e.balloonY);
    masks();
  }
  DrawImagePart(target, cut6Background2.get(), 0, 0, 160, 120, 80, 52);
  if (e.fadeInAlpha >= 0) {
    SetAlpha(imgBlack.get(), e.fadeInAlpha);
    DrawImagePart(target, imgBlack.get(), 0, 0, 160, 120, 80, 52);
    // The masks share this surface and need it opaque in the next frame.
    SetAlpha(imgBlack.get(), 255);
  }
  drawFestivalFigures(target, e.under, e.underCount);
  // Drawn between the two figure lists, so it covers the first and is covered by the second. A
  // negative frame means it is not shown.
  if (e.fadingFrame >= 0) {
    SetAlpha(cut6Anims[5].image, e.anim5Alpha);
    DrawFrameAEX(target, &cut6Anims[5], e.fadingFrame, 138, 87);
  }
  drawFestivalFigures(target, e.over, e.overCount);
}

// A null textJPN selects the plain centred text; otherwise the Japanese text is drawn.
void StoryCutScene::drawPage(SDL_Surface* target, const char* text, const char* textJPN, int y, int alpha) {
  const unsigned char a = static_cast<unsigned char>(alpha);
  if (textJPN == nullptr) {
    pageText.drawCentered(target, text, puzzleFontBlack, 160, y, alpha);
    return;
  }
  // Centred by hand on the width of its first line.
  const int w = currentFontJPN != nullptr ? GetStringWidthUTF(textJPN + 1, nullptr, currentFontJPN) : 0;
  DrawString(textJPN, puzzleFontBlack, 160 - w / 2, y, target, a, nullptr);
}

void StoryCutScene::drawLastPicture(SDL_Surface* target) {
  const SDL_Rect& r = LAST_RECT[show.type == 5 ? 0 : 1];
  SetAlpha(imgCredits1Thanks.get(), ending.lastAlpha);
  DrawImagePart(target, imgCredits1Thanks.get(), r.x, r.y, r.w, r.h, r.x, r.y);
}

void StoryCutScene::drawEnding1(SDL_Surface* target) {
  const int f = show.frameCount;
  // Until the dialogue has a slide, the foreground that the pan brought in stays on show.
  SDL_Surface* shown = ending.slideIndex >= 0 ? cut6Slides[ending.slideIndex].get() : cut6Foreground.get();
  switch (show.phase) {
    case END_FESTIVAL:
      drawFestival(target);
      break;
    case END_PAN:
      // The window is cleared first: the layers leave parts of it uncovered as they rise.
      SDL_FillRect(target, &cutRect, SDL_MapRGB(target->format, 0, 0, 0));
      SDL_SetClipRect(target, &cutRect);
      // The layers rise at different speeds for depth: half a pixel, one pixel and two pixels a
      // frame.
      DrawImage(target, cut6Background.get(), 80, 52 - f / 2);
      DrawImage(target, cut6Background2.get(), 80, 52 - f);
      // At frame 76 the foreground stands at 172, just under the window, and at frame 136 it
      // reaches 52, where the dialogue draws it.
      if (f > 75) DrawImage(target, cut6Foreground.get(), 80, 324 - 2 * f);
      // Without this, later drawing would stay cut to the window.
      SDL_SetClipRect(target, nullptr);
      break;
    case END_DIALOGUE:
      DrawImagePart(target, imgBlack.get(), 0, 0, 320, 88, 0, 152);
      // This slide may still carry a partial alpha from fading in.
      SetAlpha(shown, 255);
      DrawImage(target, shown, 80, 52);
      drawCutDialog(target);
      if (ending.fadingSlide >= 0)
        drawAt(target, cut6Slides[ending.fadingSlide].get(), ending.slideAlpha[ending.fadingSlide], 80, 52);
      break;
    case END_TO_WHITE:
      DrawImage(target, imgBlack.get(), 0, 0);
      SetAlpha(shown, 255);
      DrawImage(target, shown, 80, 52);
      drawAt(target, imgWhite.get(), ending.whiteAlpha, 0, 0);
      break;
    case END_PAGES: {
      DrawImage(target, imgWhite.get(), 0, 0);
      drawAt(target, imgCredits1.get(), ending.pageAlpha, 80, 40);
      const int page = ending.creditIndex;
      // The last page has no caption: its text entry holds the Japanese version of the page before
      // it.
      if (page == END1_LAST_PAGE) break;
      // Only the page before the last has Japanese text of its own; the others show the same text
      // in either language.
      const bool ownJapanese = PuzzleLANG == 1 && page == END1_LAST_PAGE - 1;
      drawPage(target, textEnding1[page], ownJapanese ? textEnding1[END1_LAST_PAGE] : nullptr, 168, ending.pageAlpha);
      break;
    }
    case END_LAST:
    case END_TO_BLACK:
      DrawImage(target, imgWhite.get(), 0, 0);
      // The last page's picture stays on, with the alpha it had when the pages ended.
      DrawImage(target, imgCredits1.get(), 80, 40);
      drawLastPicture(target);
      if (show.phase == END_TO_BLACK) drawAt(target, imgBlack.get(), ending.blackAlpha, 0, 0);
      break;
    default:
      break;
  }
}

void StoryCutScene::drawEnding2(SDL_Surface* target) {
  const int f = show.frameCount;
  const bool japanese = PuzzleLANG == 1;
  switch (show.phase) {
    case END_TO_WHITE: {
      DrawImage(target, imgBlack.get(), 0, 0);
      drawAt(target, imgWhite.get(), ending.whiteAlpha, 0, 0);
      const int alpha = ending2TitleAlpha(f);
      // Nothing to draw while the title is fully transparent.
      if (alpha == 0) break;
      drawPage(target, textEnding2Title, japanese ? textEnding2Title_JPN : nullptr, 115, alpha);
      break;
    }
    case END_PAGES: {
      DrawImage(target, imgWhite.get(), 0, 0);
      // The frame starts 4 pixels left of and above the picture, which is drawn over it.
      drawAt(target, imgCreditsFrame.get(), ending.frameAlpha, 76, 56);
      drawAt(target, imgCredits1.get(), ending.pageAlpha, 80, 60);
      const int caption = ending.creditIndex;
      // Pages past the captions show only their picture, which also keeps the index inside the
      // text tables.
      if (caption < END2_CAPTIONS)
        drawPage(target, textEnding2[caption], japanese ? textEnding2_JPN[caption] : nullptr, 192, ending.pageAlpha);
      break;
    }
    case END_LAST:
    case END_TO_BLACK:
      // Unlike the first ending, no page picture is kept here, only white.
      DrawImage(target, imgWhite.get(), 0, 0);
      drawLastPicture(target);
      if (show.phase == END_TO_BLACK) drawAt(target, imgBlack.get(), ending.blackAlpha, 0, 0);
      break;
    default:
      break;
  }
}
