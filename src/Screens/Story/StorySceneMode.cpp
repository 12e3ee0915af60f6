/*
 * Plays a scripted dialogue scene over the story map. The scene moves through numbered phases kept
 * in the screen's own counters, reached through SceneRefs: 0 slides the bars, logo and window in,
 * 1 runs the script, and the scene's purpose then becomes the phase, where 3 slides everything out
 * and gives the map back. Each frame needs beforeDraw, draw and afterDraw in that order, because
 * the counters step partly before and partly after the picture. The script writes characters,
 * dialogue and questions into the sc_ globals, which the step and draw methods read.
 */
#include "Screens/Story/StorySceneMode.h"

#include <algorithm>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/SurfaceFlip.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Sound/MusicManager.h"
#include "Story/MapResults.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

const int MAP_X = 20, MAP_Y = 64, MAP_W = 280, MAP_H = 112;
// The map area ends at 64 + 112 = 176, exactly where the lower bar begins, so these values have to
// change together.
const int LOGO_X = 38, LOGO_Y = 10, WINDOW_X = 16, WINDOW_Y = 186, BAR_BOTTOM_Y = 176;
const int TAB_Y = 169, TEXT_X = 30, TEXT_Y = 196;
const int FADE_LIMIT = 128;
const int NEXT_ALPHA_STEP = 29, CURRENT_ALPHA_STEP = 51;

// The position in this table is the speaker number given to getCharTab, and the two constants
// below it are positions too. A new entry in the middle would shift them all.
const unsigned kTabs[STORY_NAME_TABS] = {
    PLIB_sprites_story_story_tab_vaz_png,       PLIB_sprites_story_story_tab_keph_png,
    PLIB_sprites_story_story_tab_ilvo_png,      PLIB_sprites_story_story_tab_beni_png,
    PLIB_sprites_story_story_tab_dot_png,       PLIB_sprites_story_story_tab_vovivo_png,
    PLIB_sprites_story_story_tab_unknown_png,   PLIB_sprites_story_story_tab_aibaold_png,
    PLIB_sprites_story_story_tab_aibacolor_png, PLIB_sprites_story_story_tab_invisible_png,
    PLIB_sprites_story_story_tab_drleft_png,    PLIB_sprites_story_story_tab_rera_png,
    PLIB_sprites_story_story_tab_rariveri_png,  PLIB_sprites_story_story_tab_handy_png,
    PLIB_sprites_story_story_tab_zazuro_png,    PLIB_sprites_story_story_tab_viza_png,
    PLIB_sprites_story_story_tab_kurobeni_png,  PLIB_sprites_story_story_tab_aibahires_png,
    PLIB_sprites_story_story_tab_aibafinal_png, PLIB_sprites_story_story_tab_zadova1_png,
    PLIB_sprites_story_story_tab_zadova2_png,   PLIB_sprites_story_story_tab_zadova3_png,
    PLIB_sprites_story_story_tab_viduv_png,     PLIB_sprites_story_story_tab_pocket_png,
};
const int TAB_VOVIVO = 5, TAB_POCKET = 23;

SDL_Surface* keyed(unsigned index) { return LoadKeyedImageLib(&QuillonEPLib, index); }

// Takes the pointer by reference so that the owner's copy becomes NULL, which the portrait code
// reads as having no picture.
void release(SDL_Surface*& s) {
  fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "scene portrait");
  s = nullptr;
}

// SDL ignores the alpha value of a surface without SDL_SRCALPHA, so such a picture counts as
// opaque.
int alphaOf(const SDL_Surface* s) { return (s->flags & SDL_SRCALPHA) ? s->format->alpha : 255; }

// A key counts while its slot holds it in any state but released.
int heldState(int sym) {
  // A key without a slot gives -2, which down() rejects along with every other negative state.
  const int slot = findKey(sym);
  return slot < 0 ? -2 : KeyArray[slot].state;
}
bool down(int sym) { return heldState(sym) >= 0; }

void playSong(const char* song) {
  SetNextSong(song, -1, false);
  PlayNextSong();
}

// The opening's logo and window: they fly in, overshoot and settle.
void openingLayout(int u, int* logoY, int* windowY) {
  // Frames 21 to 24 swing around the resting places 10 and 186 by 3, 2, 1 and 1 pixels, logo and
  // window in opposite directions.
  static const int settle[][2] = {{13, 183}, {8, 188}, {11, 185}, {9, 187}};
  // Frame 15 puts the logo at -38 and the window at 240, just below the screen; frame 20 gives 48
  // - 38 = 10 and 240 - 54 = 186, the resting places.
  if (u <= 20) {
    *logoY = (48 * u - 720) / 5 - 38;
    *windowY = 240 - (54 * u - 810) / 5;
  } else if (u <= 24) {
    *logoY = settle[u - 21][0];
    *windowY = settle[u - 21][1];
  } else {
    *logoY = LOGO_Y;
    *windowY = WINDOW_Y;
  }
}

}  // namespace

StorySceneMode::StorySceneMode()
    : scenePurpose(0),
      sceneScript(nullptr),
      questionFrames(0),
      skippable(false),
      formatBarTop(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_story_formatbar_top_png)),
      formatBarBottom(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_story_formatbar_bottom_png)),
      storyModeBigLogo(keyed(PLIB_sprites_story_story_storymode_logo_png)),
      sceneDialog(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_story_dialogwindow_png)),
      storyTabSkip(keyed(PLIB_sprites_story_story_tab_skip2_png)),
      imgMapFade(CreateBuffer(MAP_W, MAP_H)),
      imgMapFadeStatic(CreateBuffer(320, 240)),
      animArrow(newAnimation(&QuillonEPLib, PLIB_sprites_story_dialog_marker_18_9x5_png, 18, 9, 5, 1, 0, 10, 2)),
      statsFont(CreateStatsFont()),
      largeBlackFont(CreatePuzzleBlackFont2x()),
      largeGameFont(CreateRuziFont2x()),
      largeJapaneseFont(CreateJapaneseRuziFont2x()),
      dialogFont(puzzleFontBlackPal),
      dialogFontUTF8(japaneseFont),
      shakeOffset{},
      shakeLeft{},
      skipAlpha(0),
      fadeAlpha(0) {
  keyOnMagenta(animArrow.get()->image);
  // The language is read once here, so the two tabs with a Japanese picture keep their choice for
  // the life of this object.
  const bool japanese = PuzzleLANG == 1;
  for (int i = 0; i < STORY_NAME_TABS; ++i) {
    unsigned entry = kTabs[i];
    if (japanese && i == TAB_VOVIVO) entry = PLIB_sprites_story_story_tab_razevorev_png;
    if (japanese && i == TAB_POCKET) entry = PLIB_sprites_story_story_tab_pocket_jpn_png;
    tabTalk[i].reset(keyed(entry));
  }
  // The veil is filled once with dark blue; afterwards only its alpha changes as the map is dimmed
  // or cleared.
  if (imgMapFade) SDL_FillRect(imgMapFade.get(), nullptr, SDL_MapRGB(imgMapFade->format, 0, 0, 128));
}

StorySceneMode::~StorySceneMode() {
  // The portraits belong to the global character slots and not to members, so a scene cut short
  // before its closing has to free them here.
  for (StoryCharacter& c : sc_storyCharacters)
    if (c.inUse) freeStoryCharacterPortraits(c);
}

SDL_Surface* StorySceneMode::getCharTab(int chr) {
  // A speaker number outside the table, such as -1, gives NULL, and the drawing code then leaves
  // the tab out.
  if (chr < 0 || chr >= STORY_NAME_TABS) return nullptr;
  return tabTalk[chr].get();
}

// Only stores the script and resets the counters; the script's first step waits until the opening
// has ended. sceneReturnState is not touched here, so the caller must provide it for closingCount.
void StorySceneMode::start(SceneRefs s, const StorySceneAction* script, int purpose, bool canSkip) {
  sceneScript = script;
  scenePurpose = purpose;
  skippable = canSkip;
  s.mode = 1;
  s.mapState = STORY_MAP_IDLE;
  s.scenePhase = 0;
  s.frameCounter = 0;
}

// ---- logic -----------------------------------------------------------------------------

// The drawing step of the opening counts the frame after the bars are drawn, but before
// the logo and the window, which stand where the new count puts them.
void StorySceneMode::beforeDraw(SceneRefs s, StoryMapMode& map, SceneHost& host) {
  switch (s.scenePhase) {
    case 0:
      // Until the bars have finished, afterDraw does the counting. From then on it happens here,
      // so one frame is counted once and the logo and window use the new number.
      if (s.frameCounter >= SCENE_BARS_FRAMES) openingCount(s, map);
      break;
    case 1:
      runningBeforeDraw(host);
      break;
    case 3:
      if (s.frameCounter == 0) Mix_FadeOutMusic(1200);
      // Five steps of 25 bring a full veil from 128 down to 3. The next opening resets it to 0 at
      // its frame 23.
      if (s.frameCounter < 5) fadeAlpha = std::max(0, fadeAlpha - 25);
      break;
    default:
      break;
  }
}

void StorySceneMode::afterDraw(SceneRefs s, SceneHost& host) {
  switch (s.scenePhase) {
    case 0:
      // The phase changes only after the last opening frame has been drawn, so the script's first
      // step falls in the following frame.
      if (s.frameCounter < SCENE_BARS_FRAMES)
        ++s.frameCounter;
      else if (s.frameCounter == SCENE_OPENING_FRAMES)
        openingEnds(s);
      break;
    case 1:
      runningAfterDraw(s, host);
      break;
    case 3:
      closingCount(s);
      break;
    default:
      break;
  }
}

void StorySceneMode::openingCount(SceneRefs s, StoryMapMode& map) {
  const int u = ++s.frameCounter;
  if (u == 23) fadeAlpha = 0;
  // The veil rises to 25, 50, 75 and so on, capped at 128. The last opening frame adds nothing, so
  // the still picture composed there matches the frame before it.
  if (u >= 25 && u < SCENE_OPENING_FRAMES) fadeAlpha = std::min(FADE_LIMIT, fadeAlpha + 25);
  if (u == SCENE_OPENING_FRAMES) composeStatic(map);
}

void StorySceneMode::openingEnds(SceneRefs s) {
  s.frameCounter = 0;
  s.scenePhase = 1;
  skipAlpha = 0;
  // Has to come before the first runningBeforeDraw, which steps the script and reads the finished
  // flag and the character slots.
  InitStorySceneManager();
  dialogFont = puzzleFontBlackPal;
  dialogFontUTF8 = japaneseFont;
  for (OwnedSurface& tab : tabTalk) SetAlpha(tab.get(), 255);
  startSong();
}

void StorySceneMode::startSong() {
  const StoryStage* stage = STORY_CurrentStage();
  // Having no current stage marks the shop's scene. With a stage, every purpose other than the
  // intro is treated as a win scene.
  const SceneKind kind = stage == nullptr ? SCENE_KIND_SHOP : scenePurpose == SCENE_INTRO ? SCENE_KIND_INTRO : SCENE_KIND_WIN;
  switch (STORY_SceneSong(stage == nullptr ? -1 : stage->id, scenePurpose, kind)) {
    case SCENE_SONG_SCENES:
      playSong("Quillon.eos5");
      break;
    case SCENE_SONG_FINAL:
      playSong("Quillon.eos19");
      break;
    case SCENE_SONG_MAP:
      playSong("Quillon.eos4");
      break;
    case SCENE_SONG_FADE_OUT:
      Mix_FadeOutMusic(1200);
      break;
    case SCENE_SONG_UNCHANGED:
      break;
  }
}

void StorySceneMode::runningBeforeDraw(SceneHost& host) {
  // Without a script the scene counts as finished immediately, and runningAfterDraw moves on as
  // soon as the scene is on top.
  if (sceneScript == nullptr)
    sc_sceneFinished = true;
  else
    ProcessStoryAction(sceneScript);
  // Runs before the test below, so portraits go on fading and shaking under a lesson while the
  // dialogue and the skip tab stand still.
  portraitsStep();
  if (!host.sceneOnTop()) return;  // a lesson runs above the scene
  dialogBeforeDraw();
  // From 0 the tab is opaque in the ninth frame, as 9 * 30 = 270 is cut to 255.
  if (skippable) skipAlpha = std::min(255, skipAlpha + 30);
}

void StorySceneMode::runningAfterDraw(SceneRefs s, SceneHost& host) {
  if (!host.sceneOnTop()) return;
  dialogAfterDraw();
  if (!sc_sceneFinished) return;
  // The next phase counts from 0, and the closing needs that to start its music fade in its first
  // frame.
  s.frameCounter = 0;
  s.lastSceneStage = STAGE_iCurrent;
  // The purpose's value is used directly as the phase number: 3 runs the closing, while the intro
  // and the shop keep the still picture up until the host has covered it.
  s.scenePhase = scenePurpose;
  if (scenePurpose == SCENE_INTRO || scenePurpose == SCENE_SHOP) host.sceneCovers(scenePurpose == SCENE_SHOP);
}

void StorySceneMode::closingCount(SceneRefs s) {
  // Returns until the last closing frame; then the map gets its state back and the portraits are
  // freed, since nothing draws them any more.
  if (++s.frameCounter < SCENE_CLOSING_FRAMES) return;
  s.frameCounter = 0;
  s.mapState = s.sceneReturnState;
  s.mode = 0;
  for (StoryCharacter& c : sc_storyCharacters)
    if (c.inUse) freeStoryCharacterPortraits(c);
}

void StorySceneMode::portraitsStep() {
  for (int i = 0; i < STORY_CHARACTER_SLOTS; ++i) {
    StoryCharacter& c = sc_storyCharacters[i];
    if (!c.inUse) continue;
    if (!c.loaded) {
      // With no successor the picture is replaced at once. Otherwise a change takes several
      // frames: load the new portrait at alpha 0, raise it to 255, fade the old one out, then
      // swap. The old one stays opaque until the new one is, so the two are not faint together.
      if (c.portrait_id_next == -1) {
        release(c.portrait_img);
        c.portrait_img = keyed(c.portrait_id);
        c.loaded = true;
      } else if (c.portrait_img_next == nullptr) {
        c.portrait_img_next = keyed(c.portrait_id_next);
        SetAlpha(c.portrait_img_next, 0);
      } else if (alphaOf(c.portrait_img_next) < 255) {
        // Steps of 29 need nine frames to reach 255; the old portrait then goes in five, 5 * 51 =
        // 255.
        AddAlpha(c.portrait_img_next, NEXT_ALPHA_STEP, 255);
      } else if (c.portrait_img != nullptr && alphaOf(c.portrait_img) > 0) {
        AddAlpha(c.portrait_img, -CURRENT_ALPHA_STEP, 0);
      } else {
        sc_alphaFinished = true;
        c.loaded = true;
        release(c.portrait_img);
        // Ownership moves to the current slot, and clearing the other pointer keeps the surface
        // from being drawn or freed twice.
        c.portrait_img = c.portrait_img_next;
        c.portrait_img_next = nullptr;
      }
    }
    // 1 asks for a flip and 2 records that it was done. The surface is flipped in place, so a
    // second pass would turn it back. During a change the incoming portrait is the one flipped.
    if (c.portrait_img != nullptr && c.mirror == 1) {
      HorizontalFlipSurface(c.portrait_img_next != nullptr ? c.portrait_img_next : c.portrait_img);
      c.mirror = 2;
    }
    // Shaking: small shakes every other frame, larger ones at random (a shake of 60
    // would divide by zero; it counts as the strongest).
    const int s = c.shake;
    bool left = false;
    if (s >= 1 && s <= 4) {
      left = !shakeLeft[i];
    } else if (s >= 5) {
      // A shaken frame is followed by a still one. A shake of 20 gives 10 chances in 40 on the
      // other frames; from 50 up the test always passes, so the portrait jumps every other frame.
      left = !shakeLeft[i] && std::rand() % std::max(1, 60 - s) < 10;
    }
    shakeLeft[i] = left;
    shakeOffset[i] = left ? s : 0;
  }
}

// A new line, the tabs' counters, and the marker or cursor, which run before they are
// drawn.
void StorySceneMode::dialogBeforeDraw() {
  StoryCharDialog& d = sc_storyCharDialog;
  // Taken before a new line replaces the animation, so in a line's first frame it still describes
  // the previous line.
  const bool running = textAnimation != nullptr && !textAnimation->finished();
  if (d.step == 0) {
    if (d.typewriter) {
      // A line sets one of the two fonts: 0 to 3 the plain one, 10 and 13 the UTF-8 one. The other
      // keeps its value from earlier lines until the next scene's opening resets both.
      switch (d.font) {
        case 0: dialogFont = puzzleFontBlackPal; break;
        case 1: dialogFont = statsFont.get(); break;
        case 2: dialogFont = largeBlackFont.get(); break;
        case 3: dialogFont = largeGameFont.get(); break;
        case 10: dialogFontUTF8 = japaneseFont; break;
        case 13: dialogFontUTF8 = largeJapaneseFont.get(); break;
        default: break;
      }
      // Japanese raises the text by 2 pixels and the large Japanese font by 2 more, so it starts
      // at 196, 194 or 192. drawSceneDialog uses the same sum, which keeps the line from jumping
      // when typing ends.
      const int a = (PuzzleLANG == 1 ? 2 : 0) + (dialogFontUTF8 == largeJapaneseFont.get() ? 2 : 0);
      textAnimation.reset(new TextAnimation(d.text, nullptr, dialogFont, TEXT_X, TEXT_Y - a));
      textAnimation->utfFont = dialogFontUTF8;
      textAnimation->setTypewriterAnimation(1);
    }
    AnimationReset(animArrow.get());
  }
  STORY_StepSceneDialog(d, running, questionFrames);
  // The marker and the answer cursor stay still until the tabs have settled and the text is fully
  // typed.
  if (d.step < SCENE_TEXT_STEP || running) return;
  if (sc_askOp != nullptr)
    NextFrame(&animCursor);
  else
    NextFrame(animArrow.get());
}

// The typed text is drawn, then typed on.
void StorySceneMode::dialogAfterDraw() {
  if (sc_storyCharDialog.step < SCENE_TEXT_STEP) return;
  if (textAnimation == nullptr || textAnimation->finished()) return;
  textAnimation->typingSound();
  textAnimation->step();
}

void StorySceneMode::handleKeys(SceneRefs s, SceneHost& host) {
  if (s.scenePhase != 1) return;
  // Left is looked at first, so with both arrows in the table only the left one counts.
  const int left = heldState(findKey(SDLK_LEFT) >= 0 ? SDLK_LEFT : SDLK_RIGHT);
  SceneKeys keys;
  keys.accept = down(SDLK_s) || down(SDLK_a);
  keys.skip = down(SDLK_RETURN);
  // States 1 and 2 move the cursor; from 13 on only multiples of ten do, so a held key repeats at
  // 20, 30, 40 and leaves out 10.
  keys.move = left == 1 || left == 2 || (left >= 13 && left % 10 == 0);
  const bool running = textAnimation != nullptr && !textAnimation->finished();
  const int result = STORY_SceneKeys(keys, skippable, running, questionFrames);
  // Without an animation the line no longer counts as running, so drawSceneDialog shows its whole
  // text at once.
  if (result & SCENE_KEYS_DROP_TEXT) textAnimation.reset();
  if (result & SCENE_KEYS_DECIDE) {
    // The thousands carry the kind of action: anything from 1000 to 1999 starts a lesson.
    if (sc_askAction / 1000 == 1) host.sceneStartsLesson();
  }
}

void StorySceneMode::composeStatic(StoryMapMode& map) {
  SDL_Surface* back = imgMapFadeStatic.get();
  if (back == nullptr) return;
  // Map and veil go into the buffer at their screen coordinates, so the running scene can copy the
  // same rectangle back and the map stands still behind it.
  map.drawMapArea(back, MAP_X, MAP_Y);
  SetAlpha(imgMapFade.get(), fadeAlpha);
  DrawImage(back, imgMapFade.get(), MAP_X, MAP_Y);
}

// ---- drawing ---------------------------------------------------------------------------

void StorySceneMode::drawBackdrop(SDL_Surface* target, StoryMapMode& map, int oy, int frameY) {
  DrawImage(target, map.pictures.storyBack.get(), 0, 0);
  map.drawMapArea(target, MAP_X, oy);
  DrawImage(target, map.pictures.mapFrame.get(), 0, frameY);
}

void StorySceneMode::drawLayout(SDL_Surface* target, int barTop, int barBottom, int logoY, int windowY) {
  DrawImage(target, formatBarTop.get(), 0, barTop);
  DrawImage(target, formatBarBottom.get(), 0, barBottom);
  DrawImage(target, storyModeBigLogo.get(), LOGO_X, logoY);
  DrawImage(target, sceneDialog.get(), WINDOW_X, windowY);
}

// Counted before this draw from the bars' last frame on (the count is then u, one past
// the frame's t), after it before.
void StorySceneMode::drawOpening(SDL_Surface* target, int count, StoryMapMode& map, SceneHost& host) {
  // The bars and the window slide in over the map's own lines.
  const WatchedOverlay sliding;
  const int t = count < SCENE_BARS_FRAMES ? count : count - 1;
  // The map slides down from 52 to 63 in the first 12 frames and then rests at 64, while its frame
  // and the status bar drop by a pixel every three frames.
  drawBackdrop(target, map, t < 12 ? 52 + t : MAP_Y, t < 12 ? t / 3 : 4);
  if (t < 12) host.sceneDrawsStatusBar(target, t / 3);
  if (t < SCENE_BARS_FRAMES) {
    // At t = 10 the bars are at 0 and 240 - 64 = 176, the places drawLayout is given from then on.
    DrawImage(target, formatBarTop.get(), 0, t * 64 / 10 - 64);
    DrawImage(target, formatBarBottom.get(), 0, 240 - t * 64 / 10);
    return;
  }
  const int u = count;
  int logoY, windowY;
  openingLayout(u, &logoY, &windowY);
  if (u >= 25 && u < SCENE_OPENING_FRAMES) {
    SetAlpha(imgMapFade.get(), fadeAlpha);
    DrawImage(target, imgMapFade.get(), MAP_X, MAP_Y);
  }
  if (u == SCENE_OPENING_FRAMES) DrawImagePart(target, imgMapFadeStatic.get(), MAP_X, MAP_Y, MAP_W, MAP_H, MAP_X, MAP_Y);
  drawLayout(target, 0, BAR_BOTTOM_Y, logoY, windowY);
}

void StorySceneMode::draw(SDL_Surface* target, SceneRefs s, StoryMapMode& map, SceneHost& host) {
  if (s.scenePhase == 0) {
    drawOpening(target, s.frameCounter, map, host);
    return;
  }
  const int t = s.frameCounter;
  if (s.scenePhase == 3) {
    const WatchedOverlay sliding;
    // The first five closing frames show the live map again under the thinning veil, with bars,
    // logo and window still at rest.
    if (t < 5) {
      drawBackdrop(target, map, MAP_Y, 4);
      host.sceneDrawsStatusBar(target, t / 3);
      SetAlpha(imgMapFade.get(), fadeAlpha);
      DrawImage(target, imgMapFade.get(), MAP_X, MAP_Y);
      drawLayout(target, 0, BAR_BOTTOM_Y, LOGO_Y, WINDOW_Y);
    } else {
      const int k = t - 5;
      // Reverses the opening: t = 5 has the map at 64 and its frame at 4, t = 17 has them at 52
      // and 0. There k is 12, which puts the bars at -64 and 240 and the window at 240, off the
      // screen.
      drawBackdrop(target, map, 69 - t, (17 - t) / 3);
      host.sceneDrawsStatusBar(target, (17 - t) / 3);
      drawLayout(target, -(k * 64) / 12, BAR_BOTTOM_Y + (k * 64) / 12, LOGO_Y - (k * 56) / 12,
                 WINDOW_Y + (k * 54) / 12);
    }
    return;
  }
  DrawImage(target, map.pictures.storyBack.get(), 0, 0);
  DrawImagePart(target, imgMapFadeStatic.get(), MAP_X, MAP_Y, MAP_W, MAP_H, MAP_X, MAP_Y);
  DrawImage(target, map.pictures.mapFrame.get(), 0, 4);
  drawLayout(target, 0, BAR_BOTTOM_Y, LOGO_Y, WINDOW_Y);
  // While an intro or the shop is being covered, only the still map and the empty dialogue window
  // remain.
  if (s.scenePhase != 1) return;
  drawSceneChars(target);
  // A lesson above the scene hides the dialogue and the skip tab but leaves the characters
  // standing.
  if (!host.sceneOnTop()) return;
  drawSceneDialog(target);
  if (skippable) {
    SetAlpha(storyTabSkip.get(), skipAlpha);
    DrawImage(target, storyTabSkip.get(), 2, 218);
  }
}

void StorySceneMode::drawSceneChars(SDL_Surface* target) {
  for (int i = 0; i < STORY_CHARACTER_SLOTS; ++i) {
    const StoryCharacter& c = sc_storyCharacters[i];
    if (!c.inUse) continue;
    // Only the current portrait shakes. An incoming one is drawn over it at its plain position.
    if (c.portrait_img != nullptr) DrawImage(target, c.portrait_img, c.x - shakeOffset[i], c.y);
    if (c.portrait_img_next != nullptr) DrawImage(target, c.portrait_img_next, c.x, c.y);
  }
}

void StorySceneMode::drawSceneDialog(SDL_Surface* target) {
  const StoryCharDialog& d = sc_storyCharDialog;
  const bool japanese = PuzzleLANG == 1;
  const int a = (japanese ? 2 : 0) + (dialogFontUTF8 == largeJapaneseFont.get() ? 2 : 0);
  // At step -1 the line stands complete, with its tab in place and without marker or cursor.
  if (d.step == -1) {
    if (d.text != nullptr) DrawString(d.text, dialogFont, dialogFontUTF8, TEXT_X, TEXT_Y - a, target, nullptr);
    if (SDL_Surface* tab = getCharTab(d.speaker)) DrawImage(target, tab, WINDOW_X, TAB_Y);
    return;
  }
  // The counters stepped before this draw; the tabs stand where they were.
  const int step = d.step - 1;
  int x = 0, alpha = 0;
  SDL_Surface* mine = getCharTab(d.speaker);
  SDL_Surface* previous = getCharTab(d.prevSpeaker);
  // Drawn first so that the new speaker's tab lies on top. The alpha is restored because the same
  // surface serves that character's later lines.
  if (previous != nullptr && STORY_PreviousTabX(step, &x, &alpha)) {
    SetAlpha(previous, alpha);
    DrawImage(target, previous, x, TAB_Y);
    SetAlpha(previous, 255);
  }
  if (mine != nullptr && STORY_SpeakerTabX(step, &x)) DrawImage(target, mine, x, TAB_Y);
  if (d.step < SCENE_TEXT_STEP) return;
  if (textAnimation != nullptr && !textAnimation->finished()) {
    textAnimation->drawTyped(target);
    return;
  }
  DrawString(d.text, dialogFont, dialogFontUTF8, TEXT_X, TEXT_Y - a, target, nullptr);
  // An open question adds its answers on a lower line, with the cursor at the x of the selected
  // one; otherwise the marker asks for the next line.
  if (sc_askOp != nullptr) {
    DrawString(sc_askOp, dialogFont, dialogFontUTF8, TEXT_X, japanese ? 208 : 210, target, nullptr);
    RunAnimation(target, &animCursor, sc_askOpX[sc_askOpSelect], sc_askLow ? 213 : 210, false);
  } else {
    RunAnimation(target, animArrow.get(), 288, 219, false);
  }
}
