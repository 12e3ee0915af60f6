/*
 * Plays the two endings as counted phases, with the phase and frame count in CutShow and the
 * alphas and figures in EndingLook. After the opening, type 5 goes through festival, pan and
 * dialogue before the white fade; other types go straight to that fade. Both then show pages, a
 * last picture and a fade to black. In each frame the prepare function must run before the step
 * function: a new page starts at alpha 0, which the step also takes as the sign that a page is
 * over.
 */
#include "Story/Endings.h"

namespace {

int clampAlpha(int a) { return a < 0 ? 0 : a > 255 ? 255 : a; }

// The third wave's figures start at these counts; their drop counts from 25 i.
const int THIRD_WAVE_START[END_FIGURES] = {0, 25, 95, 110, 125};
const int FIRST_WAVE_END = 289, SECOND_WAVE_FROM = 299, SECOND_WAVE_END = 588, THIRD_WAVE_FROM = 600,
          LARGE_FIGURE_FROM = 200;

void clearFigures(EndingLook& look) {
  for (bool& d : look.figureDone) d = false;
}

// Figure i drawn t frames after its start: its animation runs once; when the run
// reports anything the figure is done for the wave and its animation starts over.
void runFigure(EndingLook& look, AnimationEX anims[END_ANIMS], int i, int t, FestivalDraw* list, int& count) {
  // Five figures share three animations: 0 and 3 use the first, 1 and 4 the second. The reset
  // below is what lets the later figure of a pair start afresh.
  AnimationEX& anim = anims[i % 3];
  FestivalDraw d;
  d.anim = i % 3;
  d.x = 80 + FESTIVAL_X[i];
  d.y = 52 + FESTIVAL_Y[i] + festivalOffset(t);
  if (festivalRun(anim, d.frame) != 0) {
    look.figureDone[i] = true;
    ResetAEX(&anim);
  }
  list[count++] = d;
}

}  // namespace

// Slides start fully opaque, so a slide step without a fade completes in the frame that asks for
// it.
EndingLook::EndingLook() {
  for (int& a : slideAlpha) a = 255;
}

// Pixels added to a figure's y: 28 at t = 0 shrinking to 2 at 13, then 0 through 56, then one more
// for every three frames, so 62 gives 2.
int festivalOffset(int t) {
  if (t <= 13) return 2 * (14 - t);
  if (t <= 56) return 0;
  return (t - 56) / 3;
}

// The frame to draw is taken from the state before RunAEX is called. It is -1 when there are no
// frames, or when the animation has ended in a loop mode not handled here.
int festivalRun(AnimationEX& anim, int& frame) {
  frame = -1;
  if (anim.count > 0 && anim.frameInfo != nullptr) {
    if (anim.ended[0] != 1) {
      frame = anim.curFrame[0] < 0 ? 0 : anim.curFrame[0];
    } else if (anim.loopMode == AEX_LOOP_RESTART || anim.loopMode == AEX_LOOP_HOLD_FIRST) {
      frame = 0;
    } else if (anim.loopMode == AEX_LOOP_HOLD_LAST) {
      frame = anim.count - 1;
    }
  }
  return RunAEX(nullptr, &anim, 0, 0, true);
}

void festivalStep(CutShow& s, EndingLook& look, AnimationEX anims[END_ANIMS]) {
  // The first two waves are timed by c, the count before this frame's increment, and the third by
  // f, the count after it.
  const int c = s.frameCount;
  look.underCount = look.overCount = 0;
  look.risingFrame = -1;
  if (c >= 210 && c <= 360) {
    festivalRun(anims[4], look.risingFrame);
    look.risingY = 342 - c;
  }
  look.balloons = c >= 410 && c <= 530;
  look.balloonX = 200 + (c - 410) / 10;
  look.balloonY = 542 - c;
  // The tableau fades in from black.
  if (c <= 20) {
    // The current alpha is stored before it is lowered, so the first frame is fully black; 255
    // falls by 25 and reaches 0 at count 11.
    look.fadeInAlpha = look.blackAlpha;
    look.blackAlpha = clampAlpha(look.blackAlpha - 25);
  } else {
    look.fadeInAlpha = -1;
    look.blackAlpha = 255;
  }
  if (c <= FIRST_WAVE_END) {
    for (int i = 0; i < END_FIGURES; i++)
      if (!look.figureDone[i] && c >= 40 * i + 40) runFigure(look, anims, i, c - 40 * i - 40, look.under, look.underCount);
  }
  // Without clearing the flags between waves, figures that finished in one wave would be missing
  // from the next.
  if (c == FIRST_WAVE_END + 1) clearFigures(look);
  look.fadingFrame = -1;
  if (c >= 260 && c <= 340) {
    if (c <= 270) look.anim5Alpha = clampAlpha(look.anim5Alpha + 26);
    if (c > 329) look.anim5Alpha = clampAlpha(look.anim5Alpha - 26);
    festivalRun(anims[5], look.fadingFrame);
  }
  const int f = ++s.frameCount;
  if (c >= SECOND_WAVE_FROM && c <= SECOND_WAVE_END) {
    for (int i = 0; i < END_FIGURES; i++) {
      const int t = c - SECOND_WAVE_FROM - 40 * i - 40;
      if (t >= 0 && !look.figureDone[i]) runFigure(look, anims, i, t, look.over, look.overCount);
    }
  }
  if (f == SECOND_WAVE_END + 2) clearFigures(look);
  if (f >= THIRD_WAVE_FROM && f <= END_FESTIVAL_FRAMES - 1) {
    const int u = f - THIRD_WAVE_FROM;
    // Figure 2 starts at u = 95 but its offset is taken at 95 - 50 = 45, so it appears already in
    // place; figures 0 and 1 start at offset time 0 and slide in.
    for (int i = 0; i < END_FIGURES; i++)
      if (!look.figureDone[i] && u >= THIRD_WAVE_START[i]) runFigure(look, anims, i, u - 25 * i, look.over, look.overCount);
    if (u >= LARGE_FIGURE_FROM && !AEXEnded(&anims[3])) {
      FestivalDraw d;
      d.anim = 3;
      d.x = 128;
      d.y = 57 + festivalOffset(u - LARGE_FIGURE_FROM);
      festivalRun(anims[3], d.frame);
      look.over[look.overCount++] = d;
    }
  }
  if (f == END_FESTIVAL_FRAMES) {
    s.phase = END_PAN;
    s.frameCount = 0;
  }
}

int endingDialoguePrepare(CutShow&, EndingLook& look, CutDialogBox& box) {
  // Runs first, so a slide step executed now also gets its first alpha change in this frame.
  const int actions = cutDialogBeginFrame(box) ? CUT_LINE_STARTS : 0;
  look.fadingSlide = -1;
  const int slide = curDialog_EndingState;
  if (slide == -1) return actions;
  if (slide < 0 || slide >= END_SLIDES) {
    // No such slide: the step is passed over rather than holding the dialogue for ever.
    curDialog_EndingState = -1;
    cutDialogResume(box, true);
    return actions;
  }
  int& alpha = look.slideAlpha[slide];
  if (alpha == 255 && curDialog_EndingFade) alpha = 0;
  alpha = clampAlpha(alpha + 12);
  look.fadingSlide = slide;
  // A fade from 0 in steps of 12 gets here in its 22nd frame. Clearing the request and resuming
  // belong together: the script moves past the slide step just once.
  if (alpha == 255 && !box.dialogRunning && box.dialogStepTaken) {
    look.slideIndex = slide;
    curDialog_EndingState = -1;
    cutDialogResume(box, true);
  }
  return actions;
}

int endingDialogueStep(CutShow& s, EndingLook& look) {
  if (!cutDialog_finishedScript) return 0;
  s.phase = END_TO_WHITE;
  s.frameCount = 0;
  look.whiteAlpha = 0;
  return END_RECORD | END_REMOVE_MAP | END_SONG_PAGES;
}

int endingOpeningStep(CutShow& s, EndingLook& look) {
  int actions = cutOpeningStep(s);
  if (!(actions & CUT_LOAD)) return actions;
  // The endings load their own pictures, so the world cuts' load request is removed. For type 5
  // the phase stays at the CUT_MOVIE that cutOpeningStep has set.
  actions &= ~CUT_LOAD;
  if (s.type == 5) {
    look.blackAlpha = 255;
    look.anim5Alpha = 0;
    return actions | END_LOAD_FESTIVAL;
  }
  s.phase = END_TO_WHITE;
  s.frameCount = 0;
  look.whiteAlpha = 0;
  return actions | END_REMOVE_MAP;
}

namespace {

// The fade to black after the last picture, the same in both endings.
void toBlackPrepare(EndingLook& look) { look.blackAlpha = clampAlpha(look.blackAlpha + 12); }

int toBlackStep(CutShow& s, EndingLook& look) {
  if (look.blackAlpha != 255 || look.finished) return 0;
  // Counting begins only once the screen is fully black, and the finished flag keeps the logos
  // from being asked for twice.
  if (++s.frameCount != 31) return 0;
  look.finished = true;
  return END_LOGOS;
}

void toPhase(CutShow& s, int phase) {
  s.phase = phase;
  s.frameCount = 0;
}

}  // namespace

void ending1Prepare(CutShow& s, EndingLook& look) {
  switch (s.phase) {
    case END_PAN:
      s.frameCount++;
      break;
    case END_TO_WHITE:
      look.whiteAlpha = clampAlpha(look.whiteAlpha + 13);
      break;
    case END_PAGES:
      look.pageAlpha = clampAlpha(look.pageAlpha + (s.frameCount <= 110 ? 13 : -13));
      break;
    case END_LAST:
      look.lastAlpha = clampAlpha(look.lastAlpha + 12);
      break;
    case END_TO_BLACK:
      toBlackPrepare(look);
      break;
    default:
      break;
  }
}

int ending1Step(CutShow& s, EndingLook& look, CutDialogBox& box, const StoryCutSceneAction* script) {
  switch (s.phase) {
    case END_PAN:
      // ending1Prepare has already counted this frame, so the count is only compared here.
      if (s.frameCount == END_PAN_FRAMES) {
        toPhase(s, END_DIALOGUE);
        cutDialogStart(box, script);
        box.dialogRunning = true;
        box.dialogStepTaken = false;
        look.blackAlpha = 255;
      }
      return 0;
    case END_TO_WHITE:
      if (look.whiteAlpha == 255 && ++s.frameCount == 61) {
        toPhase(s, END_PAGES);
        look.creditIndex = 0;
        look.pageAlpha = 0;
        return END_LOAD_PAGE;
      }
      return 0;
    case END_PAGES:
      s.frameCount++;
      // A page rises while the count is at most 110, then needs 20 steps of 13 to fall from 255 to
      // 0, so it turns in its 131st frame.
      if (look.pageAlpha == 0 && look.creditIndex < END1_LAST_PAGE) {
        s.frameCount = 0;
        look.creditIndex++;
        return END_LOAD_PAGE;
      }
      // The last page leaves at count 90, before its fade-out would begin, so it is still opaque
      // when the last picture comes in.
      if (look.creditIndex == END1_LAST_PAGE && s.frameCount == 90) {
        toPhase(s, END_LAST);
        look.lastAlpha = 0;
        return END_LOAD_LAST | END_SONG_LAST;
      }
      return 0;
    case END_LAST:
      if (look.lastAlpha == 255 && ++s.frameCount == END1_LAST_FRAMES) {
        toPhase(s, END_TO_BLACK);
        look.blackAlpha = 0;
      }
      return 0;
    case END_TO_BLACK:
      return toBlackStep(s, look);
    default:
      return 0;
  }
}

int ending2TitleAlpha(int f) {
  // The title is hidden through frame 30, then rises from 25 at frame 31 to 229 at 39 and is full
  // from 40.
  if (f <= 30) return 0;
  return f <= 39 ? 255 * (f - 30) / 10 : 255;
}

void ending2Prepare(CutShow& s, EndingLook& look) {
  switch (s.phase) {
    case END_TO_WHITE:
      look.whiteAlpha = clampAlpha(look.whiteAlpha + 13);
      break;
    case END_PAGES: {
      const int step = s.frameCount <= 150 ? 13 : -13;
      look.pageAlpha = clampAlpha(look.pageAlpha + step);
      look.frameAlpha = clampAlpha(look.frameAlpha + step);
      break;
    }
    case END_LAST:
      look.lastAlpha = clampAlpha(look.lastAlpha + 12);
      break;
    case END_TO_BLACK:
      toBlackPrepare(look);
      break;
    default:
      break;
  }
}

int ending2Step(CutShow& s, EndingLook& look) {
  switch (s.phase) {
    case END_TO_WHITE:
      if (look.whiteAlpha == 255 && ++s.frameCount == 101) {
        toPhase(s, END_PAGES);
        look.creditIndex = 0;
        look.pageAlpha = look.frameAlpha = 0;
        return END_LOAD_PAGE;
      }
      return 0;
    case END_PAGES:
      s.frameCount++;
      if (look.pageAlpha != 0) return 0;
      s.frameCount = 0;
      if (++look.creditIndex == END2_CAPTIONS) {
        toPhase(s, END_LAST);
        look.lastAlpha = 0;
        return END_LOAD_LAST;
      }
      return END_LOAD_PAGE;
    case END_LAST:
      // This phase has no end of its own here; the count serves endingKey, which moves on to the
      // fade to black.
      s.frameCount++;
      return 0;
    case END_TO_BLACK:
      return toBlackStep(s, look);
    default:
      return 0;
  }
}

int endingKey(CutShow& s, EndingLook& look) {
  if (s.phase != END_LAST || look.lastAlpha != 255 || s.frameCount <= END_LAST_KEY_AFTER) return 0;
  toPhase(s, END_TO_BLACK);
  look.blackAlpha = 0;
  return END_FADE_MUSIC;
}
