// The counters of the cut-scene screen's shows, frame by frame, apart from their
// pictures: the opening wipe, the world cuts' movie, white flash, text window and
// closing. The screen draws from these fields, then runs the step of its phase.
#pragma once

// Phases shared by the shows.
const int CUT_OPENING = 0, CUT_MOVIE = 1, CUT_FLASH = 2, CUT_TEXT = 3, CUT_CLOSING = 4;

// Frames of the opening; the picture is covered from the 21st on.
const int CUT_OPENING_FRAMES = 25, CUT_OPENING_COVERED = 20;
// The movie holds on its first picture up to this frame of its phase.
const int CUT_MOVIE_HOLD = 29;
// The flash: white, then the 13 frames of the crossfade, two frames each.
const int CUT_FLASH_FRAMES = 41, CUT_FLASH_STRIP = 13, CUT_FLASH_STRIP_FROM = 15;

struct CutShow {
  int type = 0;
  int phase = CUT_OPENING;
  int frameCount = 0;
  int textHeight = 0;  // height of the rendered story-so-far text
  int textAlpha = 0;   // its alpha in the text window
};

// What a step asks of the screen in that frame.
enum CutShowAction {
  CUT_SET_COVERED = 1,  // tell the map the picture is covered
  CUT_LOAD = 2,         // the opening is over: load the show's pictures and text
  CUT_MOVIE_ENDED = 4,  // the movie's song follows; the flash starts
  CUT_FREE_MOVIE = 8,   // the flash has begun: the movie is done with
  CUT_CLOSE = 16,       // push the closing fade and hand the map its result
  CUT_LINE_STARTS = 32, // the dialogue box puts a new line on screen
};

// The shows are types 0 to 6; any other value plays the first world's cut.
int cutShowType(int type);
CutShow newCutShow(int type);
// The cut scene after the boss of stage `stageId`: worlds 1 to 6 have theirs (types 0 to
// 4, and the first ending); -1 for every other stage.
int STORY_CutSceneType(int stageId);

int cutOpeningStep(CutShow& s);
// Counts a movie frame; true when the movie moves on in this frame.
bool cutMovieAdvances(CutShow& s);
// After the movie's frame: `ended` when it has played its last picture.
int cutMovieStep(CutShow& s, bool ended);
// The flash's frame before drawing, and after.
int cutFlashPrepare(const CutShow& s);
void cutFlashStep(CutShow& s);
// The text window: its fade before drawing, its count after; a held key counts once more.
void cutTextFade(CutShow& s);
void cutTextStep(CutShow& s);
void cutTextKey(CutShow& s);
// The scroll of the text window: the row of the text shown at its top.
int cutTextScroll(const CutShow& s);
int cutClosingStep(CutShow& s);

// The world cuts' steps after drawing, by phase (the flash's strip and the text fade run
// before drawing, through cutFlashPrepare and cutTextFade).
int cutWorldStep(CutShow& s, bool movieEnded);
