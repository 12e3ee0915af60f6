// "Samurai Kaseru": the samurai faces three enemies one after the other. His focus
// meter fills, stays full for a moment and empties again, over and over; a slash while
// it is full cuts the enemy down, a slash at any other moment fails the run. The moment
// shrinks from enemy to enemy and with the difficulty.
//
// The meter's frame: it moves only in the duel and until a slash, and is drawn as a fill
// of gauge x 47 / 100 rows; only a full meter reaches the fill's top row, which carries
// the full mark, so a full meter is told apart from one just below it.
#pragma once

// The phases of a run.
enum SamuraiPhase {
  SAMURAI_INTRO = 1,
  SAMURAI_DUEL = 2,
  SAMURAI_QUIT_FADE = 3,
  SAMURAI_PAUSE = 4,
  SAMURAI_FAIL_WINDOW = 5,
  SAMURAI_CUE = 6,
  SAMURAI_HIT = 7,
  SAMURAI_MISS = 10,
};

constexpr int SAMURAI_ENEMIES = 3;
constexpr int SAMURAI_GAUGE_FULL = 100;
// A miss just after the meter left full shows it a step lower.
constexpr int SAMURAI_GAUGE_LEFT_FULL = 99;
constexpr int SAMURAI_GAUGE_MISS_SHOWN = 96;
// The fill's rows in the meter picture: rows 11 to 57, the full mark on row 11.
constexpr int SAMURAI_FILL_ROWS = 47;
constexpr int SAMURAI_FILL_BOTTOM = 57;
constexpr int SAMURAI_FULL_MARK_ROW = SAMURAI_FILL_BOTTOM + 1 - SAMURAI_FILL_ROWS;

// Extra frames the meter stays full, by level and enemy.
extern const int kSamuraiFullWindow[3][SAMURAI_ENEMIES];

struct SamuraiMeter {
  int gauge;       // 0 to 100; even while it rises or is full, odd while it falls
  int gaugeFlash;  // 0; from a slash on it counts the meter's drawings
  int gaugeHold;   // frames the meter has been full
};

void samuraiResetMeter(SamuraiMeter& m);
// One drawing of the meter: it moves while `moving` and no slash was made; the slash's
// highlight counts on.
void samuraiMeterStep(SamuraiMeter& m, bool moving, int fullWindow);
// The highlighted fill is drawn for the first drawings after a slash.
bool samuraiMeterHighlighted(const SamuraiMeter& m);
// Rows of fill drawn from the bottom.
int samuraiFillHeight(int gauge);
// The slash: true for a hit at the full meter. Either way the meter stops and lights up.
bool samuraiSlash(SamuraiMeter& m);

// The wind gust crosses the view from right to left, again and again.
constexpr int SAMURAI_WIND_START = 176;
constexpr int SAMURAI_WIND_END = -100;
constexpr int SAMURAI_WIND_PICTURES = 10;
// The gust's picture at `windX`, or -1 while it is out of sight.
int samuraiWindPicture(int windX);
void samuraiWindStep(int& windX);

// The covers fade from opaque to clear in the intro, and to black after a hit.
constexpr int SAMURAI_COVER_FADE = 26;
constexpr int SAMURAI_BLACK_FADE = 25;
constexpr int SAMURAI_WHITE_FADE = 25;
// A hit on enemy 0 or 1: the enemy falls from frame 7, the view goes black from 131, the
// next duel starts at 160.
constexpr int SAMURAI_FALL_FROM = 7;
constexpr int SAMURAI_BLACK_SET = 130;
constexpr int SAMURAI_BLACK_FROM = 131;
constexpr int SAMURAI_NEXT_DUEL = 160;
// The win: after the last pose the count jumps to 100; the praise starts at 191.
constexpr int SAMURAI_CLOSING_FROM = 100;
constexpr int SAMURAI_PRAISE_FROM = 191;
