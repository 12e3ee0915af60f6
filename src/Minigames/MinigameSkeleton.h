// What every handheld game's run shares: the Ready, Go and Finish strips that pause on
// one picture, the retry window that fades in before it takes a key, the fades into and
// out of the game's view, and the hand-over of a result to the game center, which then
// counts it on the handheld's screen. The games differ only in their numbers: which
// phase is which, and when the window's keys start to act.
#pragma once

#include <cstdint>

// A game's phase numbers and the ways it departs from the common run.
struct MinigamePhases {
  int fadeIn;  // -1: the game fades in with pictures of its own
  int ready, go;  // -1: no strips
  int afterGo;    // the phase the Go strip leads into
  int play;
  int finish;     // the Finish strip of a win; -1: the game's own success scene
  int pause;
  int failWindow;
  int quitFade;
  // The window's arrow and "s" act at once, not only once the window is nearly opaque.
  bool windowKeysAtOnce;
  // Return opens the pause through the event handler (otherwise the game reads it).
  bool pauseOnEvent;
  // Quit from a window fades out from the window's counter, not from the start.
  bool quitFadeFromWindow;
  // The game goes as its quit fade's counter reaches this.
  int quitFrames = 16;
};

// Display frames a strip picture is shown.
constexpr int STRIP_TICKS = 2;
// The fades into and out of a game take this many frames.
constexpr int MINIGAME_FADE_FRAMES = 16;
// The retry window is opaque, with Retry chosen, after this many frames.
constexpr int RETRY_WINDOW_OPEN = 8;

// A strip that rests on one picture for a while: at `holdTick` it stands for
// `holdFrames` frames, then runs on to its last picture.
struct StripTiming {
  int pictures;
  int holdTick;
  int holdFrames;
};

extern const StripTiming kReadyStrip, kGoStrip, kFinishStrip;

// One strip's play: `tick` counts the frames it has run (-1 before its first), `hold`
// the frames it has stood.
struct StripPlay {
  int tick;
  int hold;
};

void resetStrip(StripPlay& strip);
// One frame of the strip; true on the frame it first shows its last picture.
bool stepStrip(StripPlay& strip, const StripTiming& timing);
// The picture the strip shows.
int stripPicture(const StripPlay& strip);

// The retry window's opacity at counter c: it fades in over the first frames.
int retryWindowAlpha(int c);
// The fade over the game's view as it comes in (frame 0 covered) and as it goes.
int fadeInAlpha(int frame);
int quitFadeAlpha(int frame);

// The game center's counters a game writes: the same fields the center's count reads.
struct MinigameMenuLink {
  int32_t& menuState;
  int32_t& stateFrame;
  int32_t& bonus;
  bool& cleared;
  bool& fullDraw;
  const int32_t* bonusTable;
};

// The game center's states (`menuState`); the games write the results, Retry's grid and
// the free-play quit's grid fade-in, and a story stage the pages opening.
enum MinigameMenuState {
  MENU_FRAME_FADING_IN = 0,
  MENU_GRID_FADING_IN = 1,
  MENU_GRID = 2,
  MENU_CURSOR_SLIDE = 3,
  MENU_TO_OPTIONS = 4,
  MENU_STORY_START = 5,
  MENU_OPTIONS = 6,
  MENU_OPTION_CHANGE = 7,
  MENU_BACK_TO_GRID = 8,
  MENU_GAME_START_CHOSEN = 9,
  MENU_PAGES_OPENING = 10,
  MENU_DIFFICULTY = 11,
  MENU_GAME_STARTING = 12,
  MENU_PAGES = 13,
  MENU_PAGES_CLOSING = 14,           // back to the options, in free play
  MENU_PAGES_CLOSING_TO_STORY = 15,  // to the story game's start
  MENU_PAGE_TURN = 16,
  MENU_RESULT_WIN = 20,
  MENU_RESULT_FAILURE = 21,
};
// The center's result waits this long before it counts; a key skips the wait.
constexpr int MENU_RESULT_COUNT_FROM = 100;

// Hands a win or a failure at `level` to the center, unless it already shows that result.
void handOverResult(MinigameMenuLink menu, bool win, int level);
// The center shows the failure and has counted its point: the failure window may open.
bool failureCounted(const MinigameMenuLink& menu);
// A retry: the center goes back to showing the game running.
void menuRetry(MinigameMenuLink menu);
// The game is gone: the center fades its grid back in.
void menuBackToGrid(MinigameMenuLink menu);

// What a key does after a result, while no window is open.
enum ResultKey { RESULT_KEY_NOTHING, RESULT_KEY_SKIP_WAIT, RESULT_KEY_END };
ResultKey resultKey(const MinigameMenuLink& menu);
