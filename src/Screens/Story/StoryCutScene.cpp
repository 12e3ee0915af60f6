/*
 * Plays one cut scene as a frame-driven state machine. process() settles what a frame needs,
 * draw() paints from it, and afterDraw() moves the counters on. The step functions return action
 * bits, which carryOut() turns into loading, songs, dialogue lines and the closing fade. The
 * screen leaves only in postProcess(), once the fade has finished or an ending has handed over.
 * Types 5 and 6 branch off early into the ending methods, while type 4 switches between its
 * mountain scene and the world path.
 */
#include "Screens/Story/StoryCutScene.h"

#include <cstdio>

#include "CutScripts.h"
#include "CutTexts.h"
#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/SurfaceFlip.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include <SDL_mixer.h>

#include "Screens/Effects/BlockFade.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Sound/MusicManager.h"
#include "Story/CutDialog.h"

namespace {

const int SCREEN_W = 320, SCREEN_H = 240;

struct CutSong {
  const char* name;
  int loops;
};

// Indexed directly by show.type, so the type must lie in 0 to 6 and a new type needs its own row.
const CutSong CUT_SONGS[7] = {{"Quillon.eos18", 0}, {"Quillon.eos18", 0}, {"Quillon.eos18", 0},
                              {"Quillon.eos11", 0}, {"Quillon.eos14", -1}, {"Quillon.eos12", 0},
                              {"Quillon.eos30", 0}};

// What the framed picture and the page of a world are made of.
struct CutWorld {
  int movie;  // -1: none
  unsigned sepia, minipic;
  const char* text;
  const char* textJPN;
};

// Type 0 takes the default row. Type 4 has no movie because the mountain scene fills its CUT_MOVIE
// phase.
CutWorld cutWorld(int type) {
  switch (type) {
    case 1:
      return {PLIB_scenes_story_movies_cut_scene_movie_of_world_b_dotscene_dotscene,
              PLIB_sprites_story_story_cutscene_stageb_sepia_png, PLIB_sprites_story_story_cutscene_stageb_minipic_png,
              textCut2, textCut2_JPN};
    case 2:
      return {PLIB_scenes_story_movies_cut_scene_movie_of_world_c_dotscene_dotscene,
              PLIB_sprites_story_story_cutscene_stagec_sepia_png, PLIB_sprites_story_story_cutscene_stagec_minipic_png,
              textCut3, textCut3_JPN};
    case 4:
      return {-1, PLIB_sprites_story_story_cutscene_stagee_sepia_png,
              PLIB_sprites_story_story_cutscene_stagee_minipic_png, textCut5, textCut5_JPN};
    default:
      return {PLIB_scenes_story_movies_cut_scene_movie_of_world_a_dotscene_dotscene,
              PLIB_sprites_story_story_cutscene_stagea_sepia_png, PLIB_sprites_story_story_cutscene_stagea_minipic_png,
              textCut1, textCut1_JPN};
  }
}

// Passes on the null of a failed buffer; otherwise the caller owns the surface.
SDL_Surface* filled(unsigned w, unsigned h, Uint8 grey) {
  SDL_Surface* s = CreateBuffer(w, h);
  if (s != nullptr) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, grey, grey, grey));
  return s;
}

// The alpha stays on src afterwards, so code that needs the picture opaque again must reset it.
void drawAt(SDL_Surface* dst, SDL_Surface* src, int alpha, int x, int y) {
  SetAlpha(src, alpha);
  DrawImage(dst, src, x, y);
}

}  // namespace

StoryCutScene::StoryCutScene(bool* covered, StoryModeScreen* map, int type)
    : show(newCutShow(type)),
      scene{},
      covered(covered),
      fadeDone(false),
      map(map),
      cutRect{80, 52, 160, 120},
      dialogFont(CreateStatsFont()),
      mountainFrame(false),
      cut6Anims{},
      cut6AnimsLoaded(false),
      finished(false) {
  pollHandler = true;
  std::snprintf(name, sizeof name, "%s", "Screens/Story/StoryCutScene");
  scene.curFrame = -1;
  transitionLine.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_story_trasitionline_8_160x66_vertical_png));
  transitionLineFlip.reset(
      LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_story_trasitionline_8_160x66_vertical_png));
  // The flip works in place, which is why the strip is loaded twice: drawOpening() needs both
  // directions at once.
  HorizontalFlipSurface(transitionLineFlip.get());
  imgBlack.reset(filled(SCREEN_W, SCREEN_H, 0));
  imgWhite.reset(filled(SCREEN_W, SCREEN_H, 255));
  cutDialog_state = 0;
  curDialog_EndingState = -1;
  const CutSong& song = CUT_SONGS[show.type];
  SetNextSong(song.name, song.loops, false);
  PlayNextSong();
}

// killScene() runs here even if no movie was loaded or the flash has already released it, so it
// must accept such a scene. The animations are freed only if LoadResourcesEnding1() filled them.
StoryCutScene::~StoryCutScene() {
  killScene(&scene);
  if (cut6AnimsLoaded)
    for (AnimationEX& a : cut6Anims) FreeAEX(&a);
}

// The screen owns itself, so it must be created with new and not touched after its removal.
void StoryCutScene::removed() { delete this; }

// The fade gets the address of fadeDone in carryOut(), so this screen has to stay alive until the
// fade has reported; endings set finished instead.
void StoryCutScene::postProcess() {
  if (fadeDone || finished) removeScreen();
}

// The phase is tested before the type: during a movie or dialogue phase a key reaches the dialogue
// box whatever the show is. A line not yet created counts as unfinished.
void StoryCutScene::handler() {
  const int slot = findKey(-1);
  if (slot < 0 || KeyArray[slot].state == -1) return;
  if (show.phase == CUT_MOVIE || show.phase == CUT_DIALOGUE) {
    cutDialogCutHold(box, dialogText != nullptr && dialogText->finished());
    return;
  }
  if (show.type >= 5) {
    if (endingKey(show, ending) & END_FADE_MUSIC) Mix_FadeOutMusic(1200);
    return;
  }
  cutTextKey(show);
}

void StoryCutScene::process() {
  // What the show settles before this frame's picture.
  if (show.type >= 5) {
    endingPrepare();
    return;
  }
  if (show.type == 3 && show.phase != CUT_OPENING) {
    const bool onTop = manager != nullptr && manager->getTopScreen() == this;
    carryOut(fakeCreditsPrepare(show, cut4, box, onTop));
    return;
  }
  // Decided once, before mountainPrepare() runs, and kept for draw() and afterDraw(), so all three
  // take the same path even if the phase moves on in between.
  mountainFrame = show.type == 4 && show.phase == CUT_MOVIE;
  if (mountainFrame) {
    carryOut(mountainPrepare(show, cut5, box));
    return;
  }
  if (show.phase == CUT_FLASH && (cutFlashPrepare(show) & CUT_FREE_MOVIE)) killScene(&scene);
  if (show.phase == CUT_TEXT) cutTextFade(show);
}

// The opening is tested first because all types share it; the mountain test must precede
// drawNormal(), which would otherwise play a movie that type 4 lacks.
void StoryCutScene::draw(SDL_Surface* target) {
  if (show.phase == CUT_OPENING) {
    drawOpening(target);
    return;
  }
  if (show.type == 3) {
    drawFakeCredits(target);
    return;
  }
  if (show.type == 5) {
    drawEnding1(target);
    return;
  }
  if (show.type == 6) {
    drawEnding2(target);
    return;
  }
  if (mountainFrame) {
    drawMountainCut(target);
    return;
  }
  drawNormal(target);
}

void StoryCutScene::afterDraw() {
  if (show.type >= 5) {
    endingStep();
    return;
  }
  if (show.type == 3 && show.phase != CUT_OPENING) {
    if (cut4.dialogueShown) stepCutDialog();
    // The roll counts as 0 high until its picture exists.
    const int rollHeight = imgTextRender ? imgTextRender->h : 0;
    const bool japanese = PuzzleLANG == 1;
    carryOut(fakeCreditsStep(show, cut4, box, rollHeight, japanese ? CUT_Dialog_4_JPN : CUT_Dialog_4));
    return;
  }
  if (mountainFrame) {
    if (cut5.dialogueShown) stepCutDialog();
    return;
  }
  bool ended = false;
  if (show.phase == CUT_MOVIE) {
    const bool advance = cutMovieAdvances(show);
    // Called without a target: drawNormal() has already shown the frame, and this call moves the
    // movie on and reports its end.
    ended = DrawScene(nullptr, &scene, advance, false) != 0;
  }
  carryOut(cutWorldStep(show, ended));
}

// One mask can hold several actions, and their order matters: loading comes before the line
// starts, because loadShow() sets up the dialogue box from which the line's text is read.
void StoryCutScene::carryOut(int actions) {
  if ((actions & CUT_SET_COVERED) && covered != nullptr) *covered = true;
  if (actions & CUT_LOAD) {
    // The same load bit serves two moments, told apart by the phase, so a step must set the phase
    // before it returns the bit.
    if (show.phase == CUT_THE_END) {
      loadTheEnd();
    } else {
      loadShow();
    }
  }
  if (actions & CUT_LINE_STARTS) {
    // Japanese lines sit 8 pixels higher, at 177 instead of 185.
    const int s = PuzzleLANG == 1 ? 8 : 0;
    dialogText = std::make_unique<TextAnimation>(cutDialogStep(box).text, nullptr, dialogFont.get(), 22, 185 - s);
    dialogText->setTypewriterAnimation(1);
  }
  if (actions & CUT_MOVIE_ENDED) {
    SetNextSong("Quillon.eos13", 0, false);
    PlayNextSong();
  }
  if ((actions & CUT_CLOSE) && manager != nullptr) {
    // The map is shown again underneath while this screen stays until the fade is done.
    addScreen(new BlockFade(&fadeDone));
    if (map != nullptr) {
      map->hidden = false;
      map->resultPending = true;
    }
  }
}

void StoryCutScene::loadShow() {
  if (show.type == 3) {
    LoadResourcesFakeCredits();
    return;
  }
  LoadImages();
  if (show.type != 4) return;
  cutDialogStart(box, PuzzleLANG == 1 ? CUT_Dialog_5_JPN : CUT_Dialog_5);
  SetAlpha(imgBlack.get(), 255);
  LoadResourcesMountainCut();
}

void StoryCutScene::LoadImages() {
  const CutWorld world = cutWorld(show.type);
  // Without a movie the scene stays empty. The position is the top left corner of the picture
  // window.
  if (world.movie >= 0) initSceneLib(&scene, &QuillonEPLib, world.movie, 80, 52);
  cutSceneBack.reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_story_cutscene_picture_png));
  stageSepia.reset(LoadImageLib(&QuillonEPLib, world.sepia));
  stageMinipic.reset(LoadImageLib(&QuillonEPLib, world.minipic));
  const bool japanese = PuzzleLANG == 1;
  const char* text = japanese ? world.textJPN : world.text;
  // Each line takes 14 pixels, plus the 5 above the first: 20 lines give a page 285 high.
  const int lines = CountLines(text, japanese);
  imgTextRender.reset(filled(256, static_cast<unsigned>(14 * lines + 5), 255));
  imgTextFade.reset(filled(250, 1, 255));
  DrawString(text, puzzleFontBlack, 0, 5, imgTextRender.get(), nullptr);
  // If the buffer failed, the computed height still gives the scroll its length.
  show.textHeight = imgTextRender ? imgTextRender->h : 14 * lines + 5;
}

void StoryCutScene::drawFrame(SDL_Surface* dst) {
  DrawImage(dst, cutSceneBack.get(), 0, 0);
  DrawImage(dst, stageSepia.get(), 80, 52);
  DrawImage(dst, stageMinipic.get(), 4, 43);
}

void StoryCutScene::drawOpening(SDL_Surface* target) {
  const int c = show.frameCount;
  // The strip holds eight cells of 66 rows, each shown for two frames: count 7 uses cell 3, from
  // row 198.
  if (c <= 15) {
    DrawImagePart(target, transitionLine.get(), 0, 66 * (c / 2), 160, 66, 0, 87);
    DrawImagePart(target, transitionLineFlip.get(), 0, 66 * (c / 2), 160, 66, 160, 87);
  } else if (c <= 19) {
    // The black band grows evenly about row 120: 48 high from row 96 at first, 192 high from row
    // 24 at count 19.
    const int k = c - 16;
    DrawImagePart(target, imgBlack.get(), 0, 0, SCREEN_W, 48 + 48 * k, 0, 96 - 24 * k);
  } else {
    DrawImage(target, imgBlack.get(), 0, 0);
  }
}

void StoryCutScene::drawNormal(SDL_Surface* target) {
  const int f = show.frameCount;
  switch (show.phase) {
    case CUT_MOVIE: {
      DrawImage(target, imgBlack.get(), 0, 0);
      DrawSceneFrame(target, &scene, scene.curFrame);
      // The count of this frame, which the movie's fade follows.
      const int counted = f + 1;
      // The black veil thins from alpha 230 at count 1 to 26 at count 9, and is then left out. It
      // must be opaque again for the masks below.
      if (counted <= 9) {
        SetAlpha(imgBlack.get(), 255 - 255 * counted / 10);
        DrawImagePart(target, imgBlack.get(), 0, 0, 160, 120, 80, 52);
        SetAlpha(imgBlack.get(), 255);
      }
      // Whatever of the movie reaches past the picture window is masked.
      DrawImagePart(target, imgBlack.get(), 0, 0, 80, 120, 0, 52);
      DrawImagePart(target, imgBlack.get(), 0, 0, 80, 120, 240, 52);
      break;
    }
    case CUT_FLASH:
      if (f < CUT_FLASH_STRIP_FROM) {
        DrawImage(target, imgWhite.get(), 0, 0);
      } else {
        // The world's picture comes out of the white, each step two frames long.
        drawFrame(target);
        // 238 is 14 times 17, so the white reaches 0 after 28 frames. Its alpha is then restored,
        // since the plain white frames draw it without setting one.
        drawAt(target, imgWhite.get(), 238 - 17 * ((f - CUT_FLASH_STRIP_FROM) / 2), 0, 0);
        SetAlpha(imgWhite.get(), 255);
      }
      break;
    case CUT_TEXT:
      drawFrame(target);
      drawTextWindow(target);
      break;
    default:
      drawFrame(target);
      break;
  }
}

void StoryCutScene::drawTextWindow(SDL_Surface* target) {
  SetAlpha(imgTextRender.get(), show.textAlpha);
  if (show.frameCount <= 119) {
    DrawImagePart(target, imgTextRender.get(), 0, 0, 250, 33, 32, 202);
  } else {
    DrawImagePart(target, imgTextRender.get(), 0, cutTextScroll(show), 250, 35, 32, 202);
  }
  // Soft edges above and below the window.
  const int edges[5][3] = {{255, 201, 237}, {240, 202, 236}, {205, 203, 235}, {180, 204, 234}, {150, 205, 233}};
  // Each row is an alpha, an upper line and a lower line. The white is strongest outside, 255 at
  // rows 201 and 237, and weakest inside, 150 at rows 205 and 233, so scrolling text seems to fade
  // at the edges.
  for (const auto& e : edges) {
    SetAlpha(imgTextFade.get(), e[0]);
    DrawImage(target, imgTextFade.get(), 32, e[1]);
    DrawImage(target, imgTextFade.get(), 32, e[2]);
  }
  SetAlpha(imgTextFade.get(), 255);
}
