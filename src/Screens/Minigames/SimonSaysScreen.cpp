/*
 * Carries the state of the button game between input, rules and picture. handlePlay() turns a held
 * arrow into a press on `run`, stepGame() lets the rules advance `run` and leaves the frame's
 * result in `shown`, and drawScene() paints from those two without changing either. The figure's
 * animation feeds back into the rules: when it finishes, stepFigure() reports it, and the answer
 * can end the game or choose the next figure. The button number 0 to 3 is the common index of
 * every table here, so images, tones, figures, positions and keys must keep one order.
 */
#include "Screens/Minigames/SimonSaysScreen.h"

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Minigames/MinigameMenuScreen.h"

namespace {

const MinigamePhases kSimonPhases = {
    SIMON_FADE_IN, SIMON_READY, SIMON_GO, SIMON_DEMONSTRATION, SIMON_PLAY, SIMON_WIN,
    SIMON_PAUSE,   SIMON_FAIL_WINDOW, SIMON_QUIT_FADE, true, true, true,
};

// The entry comes from the library with its key colour transparent, so it can be laid over the
// background.
SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

// By button: Y, X, A, B.
const int kLit[SIMON_BUTTONS] = {PLIB_sprites_minigames_questionmark_button_y_pressed2_png,
                                 PLIB_sprites_minigames_questionmark_button_x_pressed2_png,
                                 PLIB_sprites_minigames_questionmark_button_a_pressed2_png,
                                 PLIB_sprites_minigames_questionmark_button_b_pressed2_png};
const int kUnlit[SIMON_BUTTONS] = {PLIB_sprites_minigames_questionmark_button_y_unpressed2_png,
                                   PLIB_sprites_minigames_questionmark_button_x_unpressed2_png,
                                   PLIB_sprites_minigames_questionmark_button_a_unpressed2_png,
                                   PLIB_sprites_minigames_questionmark_button_b_unpressed2_png};
const int kTone[SIMON_BUTTONS] = {PLIB_sounds_minigames_question_mark_game_sound_button_y_button_0_wav,
                                  PLIB_sounds_minigames_question_mark_game_sound_button_x_button_1_wav,
                                  PLIB_sounds_minigames_question_mark_game_sound_button_a_button_2_wav,
                                  PLIB_sounds_minigames_question_mark_game_sound_button_b_button_3_wav};
// Each row pairs an animation with the picture strip it needs. The strips' numbers don't follow
// the buttons' numbers, so button 0 takes strip 4 and button 1 the strip without a number.
const int kPressAex[SIMON_BUTTONS][2] = {
    {PLIB_sprites_minigames_question_mark_game_figure_pressing_button_0_aex,
     PLIB_sprites_minigames_question_mark_game_figure_strip_pressing_4_png},
    {PLIB_sprites_minigames_question_mark_game_figure_pressing_button_1_aex,
     PLIB_sprites_minigames_question_mark_game_figure_strip_pressing_png},
    {PLIB_sprites_minigames_question_mark_game_figure_pressing_button_2_aex,
     PLIB_sprites_minigames_question_mark_game_figure_strip_pressing_2_png},
    {PLIB_sprites_minigames_question_mark_game_figure_pressing_button_3_aex,
     PLIB_sprites_minigames_question_mark_game_figure_strip_pressing_3_png}};
// Where Q. Mark stands for each press, and idle and failing.
const int kPressAt[SIMON_BUTTONS][2] = {{73, 28}, {71, 36}, {54, 36}, {71, 36}};
constexpr int IDLE_X = 73, IDLE_Y = 36, FAIL_X = 74, FAIL_Y = 36;

}  // namespace

// Offsets from the view's corner, in button order: button 2 is at (43, 48), left of the column at
// x 72 that buttons 0 and 1 share.
const int SimonSaysScreen::buttonX[SIMON_BUTTONS] = {72, 72, 43, 101};
const int SimonSaysScreen::buttonY[SIMON_BUTTONS] = {17, 75, 48, 48};

SimonSaysScreen::SimonSaysScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom,
                                 int fixedView)
    : MinigameScreen("Screens/Minigames/SimonSaysScreen", kSimonPhases, menu, players, level, story, zoom),
      fixedView(fixedView),
      run{},
      shown{-1, false, -1, false, -1, false},
      imgBackground(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_questionmark_background_png)),
      imgTable(keyed(PLIB_sprites_minigames_questionmark_table_png)),
      imgFlash(keyed(PLIB_sprites_minigames_questionmark_flash_png)),
      imgBatsu(keyed(PLIB_sprites_minigames_question_mark_batsu_png)),
      keyUp(SDLK_UP),
      keyDown(SDLK_DOWN),
      keyLeft(SDLK_LEFT),
      keyRight(SDLK_RIGHT) {
  LoadAEXLib(&QuillonEPLib, animIdle.get(), PLIB_sprites_minigames_question_mark_game_figure_standing_aex,
             PLIB_sprites_minigames_question_mark_game_figure_strip_standing_png);
  LoadAEXLib(&QuillonEPLib, animFail.get(), PLIB_sprites_minigames_question_mark_game_figure_failing_aex,
             PLIB_sprites_minigames_question_mark_game_figure_strip_failing_png);
  for (int b = 0; b < SIMON_BUTTONS; b++) {
    LoadAEXLib(&QuillonEPLib, animButton[b].get(), kPressAex[b][0], kPressAex[b][1]);
    imgButtons[b].reset(keyed(kLit[b]));
    imgButtonsDisabled[b].reset(keyed(kUnlit[b]));
    buttonSound[b].reset(LoadSoundEffectLib(&QuillonEPLib, kTone[b]));
  }
  // The strip is filled into a plain Animation first, because its image must be keyed before
  // animShine takes it over.
  Animation shine =
      newAnimation(&QuillonEPLib, PLIB_sprites_minigames_questionmark_button_shine_10_16x16_png, 10, 16, 16, 1, 0, 0, 2);
  keyOnMagenta(shine.image);
  animShine.reset(shine);
  ResetPlayer(0);
}

// Besides the rules' state, this clears `shown`, so no lit button, tone or cross of the last game
// reaches the new one, and rewinds every figure.
void SimonSaysScreen::resetGame() {
  simonReset(run, level);
  shown = SimonFrame{-1, false, -1, false, -1, false};
  ResetAEX(animIdle.get());
  ResetAEX(animFail.get());
  for (OwnedAEX& a : animButton) ResetAEX(a.get());
}

void SimonSaysScreen::handlePlay() {
  // The rules decide whether a press may start now; until they agree, held arrows are passed over.
  if (!simonTakesPress(run)) return;
  // Up, down, left, right stand in the order of the button tables, so the index found below is the
  // button itself.
  const int keys[SIMON_BUTTONS] = {keyUp, keyDown, keyLeft, keyRight};
  for (int b = 0; b < SIMON_BUTTONS; b++) {
    // A held key counts: it presses again each time Q. Mark is free.
    if (keyState(keys[b]) <= 0) continue;
    simonPress(run, phase[0], b);
    ResetAEX(animButton[b].get());
    // One press for each call: with up and left both held, button 0 wins over button 2 because it
    // is tested first.
    return;
  }
}

// SIMON_FAILING is tested before the range check, so it is not taken for an index into animButton.
// Any other negative value means the idle figure.
AnimationEX* SimonSaysScreen::figure() {
  if (run.pressedButton == SIMON_FAILING) return animFail.get();
  if (run.pressedButton >= 0) return animButton[run.pressedButton].get();
  return animIdle.get();
}

// Advances the current figure and, when RunAEX returns non-zero, tells the rules that it is done.
// RunAEX gets no target here, since drawing is left to drawFigure().
void SimonSaysScreen::stepFigure() {
  AnimationEX* now = figure();
  if (RunAEX(nullptr, now, 0, 0, true) == 0) return;
  const int before = run.pressedButton;
  if (simonFigureDone(run, phase[0])) {
    handOverResult(menuLink(), false, level);
  } else if (run.pressedButton != before) {
    // The rules chose another figure, which must start from its first picture rather than where it
    // last stopped. An unchanged button needs no reset here.
    ResetAEX(figure());
  }
}

void SimonSaysScreen::stepGame() {
  // The phase is copied first, so the tests below go by the phase the frame began with even if the
  // rules move phase[0] on.
  const int p = phase[0];
  const bool judging = p == SIMON_DEMONSTRATION || p == SIMON_PLAY || p == SIMON_WRONG;
  // Outside these three phases `shown` keeps its last value, so the picture holds still while the
  // rules rest.
  if (judging) shown = simonStep(run, phase[0]);
  if (p == SIMON_WRONG && failureCounted(menuLink())) openFailureWindow();
  if (judging || p == SIMON_WIN) stepFigure();
  if (shown.sound >= 0) PlaySoundEffect(buttonSound[shown.sound].get(), 0);
  if (shown.cancel) PlaySoundEffect(soundCancel, 0);
  // Sound and cancel are used up here. Without this, a phase that doesn't refresh `shown` would
  // start the same tone again each frame.
  shown.sound = -1;
  shown.cancel = false;
  if (shown.shine) {
    // The rules own the shine's timing; the animation's counter merely follows their tick.
    animShine->counter[0] = run.shineTick;
  } else {
    AnimationReset(animShine.get());
  }
}

// An animation that has run out stays on its last picture.
void SimonSaysScreen::drawFigure(SDL_Surface* target, AnimationEX* a, int x, int y) {
  // An ended animation is asked for frame -100, and a current frame below 0 is raised to 0, so -1
  // draws picture 0.
  const int frame = AEXEnded(a) ? -100 : a->curFrame[0] < 0 ? 0 : a->curFrame[0];
  DrawFrameAEX(target, a, frame, x, y);
}

void SimonSaysScreen::drawScene(SDL_Surface* target, int x, int y) {
  DrawImage(target, imgBackground.get(), x, y);
  DrawImage(target, imgTable.get(), x + 59, y + 70);
  // All four unlit buttons go down first; the lit one, the shine and the flash then cover them at
  // the same offsets.
  for (int b = 0; b < SIMON_BUTTONS; b++) DrawImage(target, imgButtonsDisabled[b].get(), x + buttonX[b], y + buttonY[b]);
  if (shown.lit >= 0) DrawImage(target, imgButtons[shown.lit].get(), x + buttonX[shown.lit], y + buttonY[shown.lit]);
  if (shown.shine) {
    const int b = run.shownButton;
    RunAnimation(target, animShine.get(), x + buttonX[b], y + buttonY[b], false);
  }
  if (shown.flash >= 0) DrawImage(target, imgFlash.get(), x + buttonX[shown.flash], y + buttonY[shown.flash]);
  if (run.pressedButton == SIMON_FAILING) {
    drawFigure(target, animFail.get(), x + FAIL_X, y + FAIL_Y);
  } else if (run.pressedButton >= 0) {
    drawFigure(target, animButton[run.pressedButton].get(), x + kPressAt[run.pressedButton][0],
               y + kPressAt[run.pressedButton][1]);
  } else {
    drawFigure(target, animIdle.get(), x + IDLE_X, y + IDLE_Y);
  }
  // The cross starts 7 left of and 5 above the wrong button's corner: for button 2 that is (36,
  // 43) in the view.
  if (shown.cross && run.wrongButton >= 0) {
    DrawImage(target, imgBatsu.get(), x + buttonX[run.wrongButton] - 7, y + buttonY[run.wrongButton] - 5);
  }
}
