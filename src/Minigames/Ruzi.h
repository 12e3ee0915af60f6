// "Ruzi's Treasure": Ruzi walks five rooms seen from above, each blocked by one object.
// Facing it, the action key opens a list of verbs; only the right one clears the object,
// a wrong one earns "YOU CAN'T ... HERE!" and costs time. The five rooms must be cleared
// before the timer runs out.
//
// Here are the rooms, the walking, the verb lists, the timer and the game's own phases,
// as plain state for the screen to draw. The run's shared phases (Ready, Go, Finish, the
// windows and the quit fade) belong to the minigame skeleton.
#pragma once

#include <cstdint>

#include "Minigames/MinigameSkeleton.h"

enum RuziPhase {
  RUZI_FADE_IN = 0,
  RUZI_READY = 1,
  RUZI_GO = 2,
  RUZI_LEAVE_ROOM = 3,
  RUZI_ENTER_ROOM = 4,
  RUZI_PAUSE = 6,
  RUZI_FAIL_WINDOW = 7,
  RUZI_QUIT_FADE = 8,
  RUZI_SUCCESS = 9,
  RUZI_WALK = 10,
  RUZI_WINDOW_OPEN = 11,
  RUZI_CHOOSE = 12,
  RUZI_WINDOW_CLOSE = 13,
  RUZI_REFUSAL_OPEN = 14,
  RUZI_REFUSAL = 15,
  RUZI_REFUSAL_CLOSE = 16,
};

enum RuziFacing { RUZI_DOWN = 0, RUZI_UP = 1, RUZI_RIGHT = 2, RUZI_LEFT = 3 };

enum RuziCell { RUZI_FLOOR = 0, RUZI_WALL = 1, RUZI_OBJECT = 2, RUZI_BLOCKED = 3, RUZI_START = 4 };

constexpr int RUZI_ROOMS = 5;
constexpr int RUZI_ROWS = 6, RUZI_COLUMNS = 10;
constexpr int RUZI_CELL = 16;
constexpr int RUZI_OBJECTS = 19;
constexpr int RUZI_CHEST = 0;
constexpr int RUZI_RARE_OBJECT = 18;
constexpr int RUZI_DECOYS = 24;
// The game's time in frames: 35 seconds, or 175 in Japanese.
constexpr int RUZI_TIME = 1050;
constexpr int RUZI_TIME_JAPANESE = 5250;
// With this many frames left or fewer, the walking, list and refusal keys are dead.
constexpr int RUZI_KEYS_DEAD = 9;
constexpr int RUZI_STEP_FRAMES = 8;
constexpr int RUZI_WINDOW_FRAMES = 6;
// The refusal takes the action key once it has been shown this long.
constexpr int RUZI_REFUSAL_WAIT = 15;
// A cleared room shows its cleared object this long before it fades to black.
constexpr int RUZI_LEAVE_HOLD = 15;
constexpr int RUZI_FADE_STEP = 25;
// The time shown blinks from this many frames left.
constexpr int RUZI_BLINK_BELOW = 150;
// The verb window's corner in the view.
constexpr int RUZI_WINDOW_X = 30, RUZI_WINDOW_Y = 10;
// The refusal's box in the view.
constexpr int RUZI_REFUSAL_X = 6, RUZI_REFUSAL_Y = 6, RUZI_REFUSAL_W = 148, RUZI_REFUSAL_H = 15;

// The rooms as stored: cells row by row, and the way Ruzi faces as he comes in.
extern const uint8_t (&ruziRoomTables)[RUZI_ROOMS][RUZI_ROWS][RUZI_COLUMNS];
int ruziRoomFacing(int room);
// The objects: the right verb, its length and the decoys in pool order.
const char* ruziCorrectWord(int object);
int ruziWordSize(int object);
const char* ruziDecoy(int object, int index);
// The words beside an object's verb that would also be sensible (ended by nullptr).
const char* const* ruziNearWords(int object);

// The state of player 0's game.
struct RuziGame {
  int level;
  int facing;
  int ruziCol, ruziRow;
  int moving;
  bool solved;
  int roomIndex;
  uint8_t room[RUZI_ROWS][RUZI_COLUMNS];
  int timer;
  int objectCol, objectRow;
  char correctWord[8];
  int roomObstacles[RUZI_ROOMS];
  int wordColumns, wordRows, wordLength;
  int cursorRow, cursorCol;
  char choices[8][5][7];
  // The fades over the view: the white of the start and the black of room changes,
  // the pause and the outcome.
  int whiteAlpha, blackAlpha;
  // The time ran out and the failure has gone to the center: nothing moves any more.
  bool timedOut;
  // The song is still to start as the Go strip ends into the walk.
  bool songPending;
};

// What a frame asks of the screen besides drawing.
struct RuziEvents {
  bool stopMusic;
  bool solvedSound;
};

// The keys' states in the key table (0 when free).
struct RuziKeys {
  int down, up, right, left, action, enter;
};

// A new game at `level` (0 Easy, 1 Normal, 2 Hard): the five objects (rand()), the first
// room, the full time. The phase and its frame counter are the caller's.
void ruziNewGame(RuziGame& g, int level, bool japanese);
// Sets up room `roomIndex`: its cells, Ruzi's start, the object, and the verb list (rand()).
void ruziSetRoom(RuziGame& g);
// The next room.
void ruziNextRoom(RuziGame& g);
// The verb list's place k: row k % rows, column k / rows.
const char* ruziChoice(const RuziGame& g, int k);
// The entry under the arrow.
const char* ruziChosen(const RuziGame& g);
// The cell next to Ruzi in direction `facing`, or -1 outside the room.
int ruziNeighbour(const RuziGame& g, int facing);

// The keys of phases 10 to 16 (walking, the list, the refusal).
void ruziKeys(RuziGame& g, int& phase, int& frameCount, const RuziKeys& keys);
// One frame of the game's own phases and of the timer, after the skeleton's step.
RuziEvents ruziStep(RuziGame& g, int& phase, int& frameCount, MinigameMenuLink menu);
// The verb window's and the refusal's count, once the frame has drawn them at the count
// it had: each opens and closes over six drawn frames.
RuziEvents ruziWindowStep(RuziGame& g, int& phase, int& frameCount);

// The time shown: timer x 100 / 1050, in three digits; and whether it shows this frame.
void ruziTimeText(int timer, char out[8]);
bool ruziTimeShown(int timer);
// The verb window's full size.
int ruziWindowWidth(const RuziGame& g);
int ruziWindowHeight(const RuziGame& g);
// A list column's width in pixels, the gap included.
int ruziColumnStep(const RuziGame& g);
// The refusal's text for the chosen entry.
void ruziRefusalText(const RuziGame& g, char out[40]);
// Ruzi's offset from his cell during a walk step at frame `frameCount`, and his picture.
void ruziSlide(const RuziGame& g, int frameCount, int& dx, int& dy, int& picture);
