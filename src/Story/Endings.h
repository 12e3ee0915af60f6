// The story's two endings, frame by frame apart from their pictures. The first plays a
// festival in the picture window (three waves of five figures dropping in, a rising
// sprite, balloons, a large figure), pans up to the picture behind the dialogue, talks
// over the journey's slides, records and saves the beaten world, then shows its credit
// pages and last picture on white. The second shows a title, 24 captioned pictures and a
// last picture on white. Both then fade to black and hand over to the logos.
#pragma once

#include "Drawing/AnimationEX.h"
#include "Story/CutDialog.h"
#include "Story/CutShow.h"

// Phases of the endings beside the shared opening (the dialogue phase is the fake
// ending's number).
const int END_FESTIVAL = 1, END_PAN = 2, END_DIALOGUE = 6, END_TO_WHITE = 7, END_PAGES = 8, END_LAST = 9,
          END_TO_BLACK = 10;
const int END_FESTIVAL_FRAMES = 950, END_PAN_FRAMES = 136;
const int END_SLIDES = 29, END_FIGURES = 5, END_ANIMS = 6;
// The first ending's pages: 0 to 14 with their credit lines, 15 a picture alone.
const int END1_PAGES = 16, END1_LAST_PAGE = 15;
const int END2_CAPTIONS = 24;
// Frames of the last picture: the first ending leaves it by itself at this count; a key
// leaves either once the count is past the second number.
const int END1_LAST_FRAMES = 901, END_LAST_KEY_AFTER = 150;

// What the screen does for an ending in this frame.
enum EndingAction {
  END_LOAD_FESTIVAL = 1 << 8,  // the opening is over: load the first ending's pictures
  END_REMOVE_MAP = 1 << 9,     // remove the map under the show
  END_RECORD = 1 << 10,        // record the beaten world and save
  END_SONG_PAGES = 1 << 11,    // the credit pages' song
  END_SONG_LAST = 1 << 12,     // the last picture's song
  END_LOAD_PAGE = 1 << 13,     // free the page or captioned picture, load `creditIndex`'s
  END_LOAD_LAST = 1 << 14,     // load the last picture
  END_LOGOS = 1 << 15,         // push the logos; the show is finished
  END_FADE_MUSIC = 1 << 16,    // a key left the last picture: fade the music out
};

// One festival figure drawn this frame: its animation, the frame of it drawn (-1:
// nothing), and where.
struct FestivalDraw {
  int anim = -1, frame = -1, x = 0, y = 0;
};

struct EndingLook {
  bool figureDone[END_FIGURES] = {};
  int slideIndex = -1;  // slide behind the dialogue; -1 shows the foreground picture
  int slideAlpha[END_SLIDES];
  int blackAlpha = 255, whiteAlpha = 255;
  int pageAlpha = 0, frameAlpha = 0, lastAlpha = 0;
  int anim5Alpha = 0;
  int creditIndex = 0;
  bool finished = false;
  // The festival's frame as drawn: the rising sprite's frame and y, the balloons' place,
  // the fade-in's alpha (-1: none), the figures of the first wave (under the fading
  // sprite) and of the later waves and the large figure (over it), the fading sprite.
  int risingFrame = -1, risingY = 0;
  bool balloons = false;
  int balloonX = 0, balloonY = 0;
  int fadeInAlpha = -1;
  FestivalDraw under[END_FIGURES], over[END_FIGURES + 1];
  int underCount = 0, overCount = 0;
  int fadingFrame = -1;
  // The slide fading in over the dialogue's background this frame (-1: none) and its
  // alpha.
  int fadingSlide = -1;
  EndingLook();
};

// Where a figure stands t frames after its start: it drops in from 28 pixels above, rests,
// then sinks one pixel every three frames.
int festivalOffset(int t);
// Festival places of the five figures, from the picture window's corner.
const int FESTIVAL_X[END_FIGURES] = {30, 90, 40, 80, 20};
const int FESTIVAL_Y[END_FIGURES] = {10, 20, 15, 10, 0};

// The frame an animation shows when it is run now (-1: nothing), then one advancing run
// of it; gives the run's result.
int festivalRun(AnimationEX& anim, int& frame);

// The festival's frame: fills the look's drawing record and runs the animations; the
// phase moves on to the pan after its last frame.
void festivalStep(CutShow& s, EndingLook& look, AnimationEX anims[END_ANIMS]);

// The dialogue phase before drawing: the box's step, then the slide the script asks for
// (a slide number outside 0 to 28 is ignored). CUT_LINE_STARTS when a line starts.
int endingDialoguePrepare(CutShow& s, EndingLook& look, CutDialogBox& box);
// After drawing: END_RECORD | END_REMOVE_MAP | END_SONG_PAGES once the script has ended.
int endingDialogueStep(CutShow& s, EndingLook& look);

// The first ending's phases before and after drawing (but the festival and the dialogue,
// which the pan's end starts with `script`), and the second ending's.
void ending1Prepare(CutShow& s, EndingLook& look);
int ending1Step(CutShow& s, EndingLook& look, CutDialogBox& box, const StoryCutSceneAction* script);
void ending2Prepare(CutShow& s, EndingLook& look);
int ending2Step(CutShow& s, EndingLook& look);
// The opening's end for an ending.
int endingOpeningStep(CutShow& s, EndingLook& look);
// A key in the last picture; END_FADE_MUSIC when it leaves it.
int endingKey(CutShow& s, EndingLook& look);
// The title's alpha in the second ending's frame f (0: not drawn).
int ending2TitleAlpha(int f);
