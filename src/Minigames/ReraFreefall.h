// "Rera To the Sky": Rera is thrown into the sky by a launcher that depends on the
// level and falls back onto a target. On the way down a random wind pushes a pointer on
// a gauge away from its centre; the player pushes it back with Left and Right and may
// lock it once the lock window opens. The landing holds when the pointer ends the fall
// less than `landRange` pixels from the centre.
//
// Here are the throw's rules (wind, drift, pointer, pushes, the lock) and the fall's
// timeline (which sky layers, clouds, fades and strip of Rera a fall frame shows), as
// plain numbers for the screen to draw.
#pragma once

#include <vector>

enum ReraPhase {
  RERA_FADE_IN = 0,
  RERA_PREVIEW = 2,
  RERA_GO = 3,
  RERA_WIND_UP = 4,
  RERA_LAUNCH = 5,
  RERA_FALL = 6,
  RERA_FAILURE = 8,
  RERA_SUCCESS = 9,
  RERA_QUIT_FADE = 12,
  RERA_PAUSE = 14,
  RERA_FAIL_WINDOW = 15,
};

constexpr int RERA_LAND_RANGE = 11;
constexpr int RERA_POINTER_LIMIT = 69;
// The launch scene's length before the fall begins.
constexpr int RERA_LAUNCH_FRAMES = 71;
// The launcher holds its first picture this long before it winds up.
constexpr int RERA_WIND_UP_HOLD = 30;
// The outcome frames at which the center is given the result.
constexpr int RERA_FAILURE_RESULT_FRAME = 100;
constexpr int RERA_SUCCESS_RESULT_FRAME = 90;

// What differs by level (0 Easy, 1 Normal, 2 Hard).
struct ReraLevel {
  int launchX, launchY;
  int targetX, targetY;
  int launchFrame;  // the launcher picture at which the wind-up ends
  int launcherPictures, launcherW, launcherH;
  int lockFrame;  // the fall frame at which the lock window opens
  int fallEnd;    // the fall frame at which Rera lands
};
extern const ReraLevel kReraLevels[3];

// One throw of player 0.
struct ReraThrow {
  int drift;  // the wind's displacement in gauge units (0 = on target)
  int pointerX;
  int pushLeft, pushRight;
  int windDir;
  int windSide;
  int windWait;
  bool lockOpen, locked;
};

// A new throw: the wind blows right, a random side for calm gusts, the pointer 50 to 54
// pixels right of the centre (rand(), three draws).
void reraResetThrow(ReraThrow& t);
// The pointer's offset in pixels for a drift: sign x the square root of |5 x drift|,
// truncated, limited to RERA_POINTER_LIMIT either way.
int reraPointer(int drift);
// The player's push for one frame: it grows by one for each frame a key stays held,
// restarts at one on a reversal and stops when neither key is held. Left wins.
void reraSteer(ReraThrow& t, bool left, bool right);
// One fall frame's wind at fall frame f: a gust may turn it, then it moves the drift.
void reraWind(ReraThrow& t, int f);
// The lock key held: it locks once the window is open.
void reraLock(ReraThrow& t, bool held);
bool reraLands(const ReraThrow& t);
// Fall frame f after the keys: the wind (unless locked), the pointer, the lock window.
// True when f is the frame Rera lands in.
bool reraFallFrame(ReraThrow& t, int level, int f);
// Enter pauses the fall, except in the frame that ends it.
bool reraMayPause(int level, int fallFrame);

// The fall's layers for the screen to draw, in order.
enum ReraLayer {
  RERA_BACK1,
  RERA_BACK1_CYCLE,
  RERA_BACK2,
  RERA_BACK3_CYCLE,
  RERA_BACK4,
  RERA_CLOUD_LEFT,
  RERA_CLOUD_RIGHT,
};
// One DrawImagePart of a layer: rows from srcY, h high, at y in the view.
struct ReraPart {
  ReraLayer layer;
  int srcY, h, y;
};
constexpr int RERA_BAND = 240;

// The sky layers of fall frame f (a band is its loop drawn twice, 240 apart).
std::vector<ReraPart> reraSky(int level, int f);
// The cloud bands of fall frame f and the left cloud's alpha (-1: not drawn).
std::vector<ReraPart> reraClouds(int level, int f, int& leftAlpha);
// The black over the view at fall frame f: its alpha, or -1 when it is not drawn.
int reraFallBlack(int level, int f);
// The black over the launch scene at launch frame f, or -1.
int reraLaunchBlack(int f);

// Rera's picture at fall frame f: her stage (1 to 8) plays its intro strip once, then
// loops its cycle strip; a stage without an intro loops at once.
struct ReraFallPicture {
  int stage;
  bool intro;
  int picture;
};
ReraFallPicture reraFallPicture(int level, int f);
// The pictures of each stage's intro (0: none) and cycle strips.
extern const int kReraIntroPictures[8], kReraCyclePictures[8];
