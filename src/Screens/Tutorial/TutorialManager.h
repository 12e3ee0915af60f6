// The tutorial's script interpreter. A lesson is a table of TutorialAction records, an
// English section and then a Japanese one, each ended by a record of type 18. Every
// frame the interpreter carries out records in order until one has to wait (a window
// fade, a text in the host's speech window, a number of frames, a key); the others act
// at once on the arena or on what the tutorial screen shows. It also draws the speech
// window with the host's animated face and the pointer arrow. One tutorial runs at a
// time, so the state lives in the module.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Drawing/Animation.h"
#include "Drawing/Font.h"

class GameScreen;
class TextAnimation;

// One step of a script; what a, b, c and d mean depends on the type (TutorialManager.cpp).
struct TutorialAction {
  int32_t type;
  const char* a;
  const char* b;
  int32_t c;
  int32_t d;
};

enum TutorialActionType : int32_t {
  TUTORIAL_WINDOW_IN = 0,
  TUTORIAL_WINDOW_OUT = 1,
  TUTORIAL_WINDOW_AT = 2,
  TUTORIAL_TEXT = 3,
  TUTORIAL_KEY = 4,
  TUTORIAL_WAIT = 5,
  TUTORIAL_REPLAY = 6,
  TUTORIAL_REPLAY_FILE = 7,
  TUTORIAL_PAUSE = 8,
  TUTORIAL_RESUME = 9,
  TUTORIAL_NOTHING_10 = 10,
  TUTORIAL_NOTHING_11 = 11,
  TUTORIAL_ARENA_ALPHA = 12,
  TUTORIAL_ARROW_TIME = 13,
  TUTORIAL_ARROW_AT = 14,
  TUTORIAL_EFFECTS = 15,
  TUTORIAL_TIME_COUNTER = 16,
  TUTORIAL_SKIP_TEXT = 17,
  TUTORIAL_END = 18,
  TUTORIAL_SKILL_HUD = 19,
  TUTORIAL_SMILE = 20,
  TUTORIAL_SMILE_END = 21,
  TUTORIAL_QUICK_TALK = 22,
  TUTORIAL_PRESS_HP = 23,
  TUTORIAL_PRESS_RECOVERY = 24,
  TUTORIAL_INERT_SPAWNS = 25,
  TUTORIAL_PRESS_ROWS_RESET = 26,
  TUTORIAL_SPEED_TAG = 27,
  TUTORIAL_SKILL_FLAG = 28,
  TUTORIAL_SPECIAL_BAR = 29,
  TUTORIAL_SPECIAL_GAUGE = 30,
  TUTORIAL_FREEZE = 31,
  TUTORIAL_LEVEL_TAG = 32,
  TUTORIAL_LEVEL = 33,
};

// A text's c: go on as soon as its typing ends; any other negative value waits for S.
const int32_t TUTORIAL_TEXT_AFTER_TYPING = -10;
// The confirm key's code in key actions (S).
const int TUTORIAL_CONFIRM_KEY = 13;

// The host's face strips; the talk step; the smile's wait and hold.
extern SDL_Surface *tutorial_VazBlink, *tutorial_VazTalk, *tutorial_VazSmile, *tutorial_VazQuickTalk;
extern int32_t tutorial_VazTalkStep;
extern int32_t tutorial_VazSmileWait, tutorial_VazSmileTime;
// The section's end was reached.
extern uint8_t tutorial_finishTutorial;
// What the tutorial screen shows: the skill display, the special bar, the level tag.
extern uint8_t tutorial_ShowSkillFX;
extern uint8_t tutorial_drawSpecial;
extern uint8_t tutorial_drawSkill;  // set by its record; nothing reads it
extern uint8_t tutorial_ShowLevel;
// The typewriter of the current text; null when none.
extern TextAnimation* text_animation;
extern TutorialAction* tutorial;
extern int32_t total_actions;
extern int32_t current_action;
// The action that waits, and its counter.
extern TutorialAction* action;
extern int32_t frame_counter;
extern uint8_t allow_autotime;
extern int32_t dialog_position_x, dialog_position_y;
extern const char* dialog_text;
extern uint8_t tutorial_LANGDialog;
extern SDL_Surface* dialog_image;
extern Font* dialog_font;
extern Animation animTutorialArrow;
extern int32_t tutorialArrowX, tutorialArrowY, tutorialArrowFrames, tutorialArrowDelay;
extern GameScreen* gameScreen;
// 0 hides the window, its text and the face; 255 shows them; in between the window
// fades and a whole text is drawn with this alpha.
extern uint8_t dialog_alpha;
extern int32_t tutorial_nextBlink;
extern int32_t tutorial_VazQuickTalkStep, tutorial_VazSmileStep;
// Switches the scripts set: the pop-up layer is drawn; the board's time-combo timer may
// run; S may hurry a text; the speed tag's level (-1 hidden).
extern uint8_t tutorial_drawEffects;
extern uint8_t tutorial_timeCounter;
extern uint8_t tutorial_AllowSkipDialog;
extern int32_t tutorial_ShowSpeed;

void Tutorial_LoadResources();
void Tutorial_UnloadResources();
// Starts a script of `count` records on the arena; the run never reads past them.
void Tutorial_SetTutorial(TutorialAction* script, int count, GameScreen* arena);
void Tutorial_Unload();
void Tutorial_SetAllowAutotime(bool allow);
// One frame of the script.
void Tutorial_Process();
bool Tutorial_IsOver();
// Key events for the waiting action.
void Tutorial_ProcessKey(SDL_Event* event);
// The speech window, its text, the face and the arrow as they stand; draws only.
void Tutorial_Draw(SDL_Surface* surface);
// The drawing step's logic, run where Tutorial_Draw runs (drawn or not): the typing
// sound, the blink, talk, smile and quick-talk steps and the arrow's frames.
void Tutorial_Advance();
void Tutorial_InitAction(TutorialAction* record);
void Tutorial_ProcessAction();
void Tutorial_SwitchLang();
// A keyboard code of U, H, J, K, Q, W, S or A as the action of the first board.
void Tutorial_SendKey(int keyCode);
// The handheld button number of a keyboard code, -1 for none.
int KeyboardToGP(int keyCode);
void tutorial_resetVars();

// The interpreter's pictures freed, no run, and the displays its scripts switch off.
void resetTutorialState();
