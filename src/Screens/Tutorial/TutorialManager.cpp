/*
 * Runs one lesson script against the arena and animates the host's speech window.
 * Tutorial_LoadResources must come first, since texts use the font it sets; Tutorial_SetTutorial
 * then rewinds the script, and the first Tutorial_Process picks the language section. From then on
 * each Tutorial_Process call takes records through Tutorial_InitAction; a record that needs time
 * stays in `action` until Tutorial_ProcessAction or Tutorial_ProcessKey ends it. Tutorial_Advance
 * moves the face and arrow counters that Tutorial_Draw turns into strip frames. All of it shares
 * the module variables below, so a second script can't run beside the first.
 */
#include "Screens/Tutorial/TutorialManager.h"

#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "DebugLog.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Drawing/TextAnimation.h"
#include "Engine/BlockAnimation.h"
#include "Engine/Cursor.h"
#include "Engine/MetalPress.h"
#include "PLIB.h"
#include "Screens/Game/GameScreen.h"

SDL_Surface *tutorial_VazBlink = nullptr, *tutorial_VazTalk = nullptr, *tutorial_VazSmile = nullptr,
            *tutorial_VazQuickTalk = nullptr;
int32_t tutorial_VazTalkStep = -1;
int32_t tutorial_VazSmileWait = 0, tutorial_VazSmileTime = 0;
uint8_t tutorial_finishTutorial = 0;
uint8_t tutorial_ShowSkillFX = 0;
uint8_t tutorial_drawSpecial = 0;
uint8_t tutorial_drawSkill = 0;
uint8_t tutorial_ShowLevel = 0;
TextAnimation* text_animation = nullptr;
TutorialAction* tutorial = nullptr;
int32_t total_actions = 0;
int32_t current_action = 0;
// Null means the next record may be taken. It points into the script table and is not owned.
TutorialAction* action = nullptr;
int32_t frame_counter = 0;
// Starting or unloading a script leaves this as it is; besides Tutorial_SetAllowAutotime,
// resetTutorialState clears it.
uint8_t allow_autotime = 0;
int32_t dialog_position_x = 0, dialog_position_y = 0;
const char* dialog_text = nullptr;
uint8_t tutorial_LANGDialog = 0;
SDL_Surface* dialog_image = nullptr;
Font* dialog_font = nullptr;
Animation animTutorialArrow = {};
int32_t tutorialArrowX = 0, tutorialArrowY = 0, tutorialArrowFrames = 0, tutorialArrowDelay = 0;
// Borrowed from the caller of Tutorial_SetTutorial: Tutorial_Unload clears the pointer and deletes
// nothing.
GameScreen* gameScreen = nullptr;
uint8_t dialog_alpha = 0;
// A countdown: from 13 up the eyes are waiting, 12 down to 0 the blink shows, and -1 means no
// blink is scheduled.
int32_t tutorial_nextBlink = -1;
int32_t tutorial_VazQuickTalkStep = -1, tutorial_VazSmileStep = -1;
uint8_t tutorial_drawEffects = 1;
uint8_t tutorial_timeCounter = 1;
uint8_t tutorial_AllowSkipDialog = 1;
// Like the special bar, skill flag and level tag, this is not reset by Tutorial_SetTutorial or
// Tutorial_Unload, so it carries over to the next script unless something clears it.
int32_t tutorial_ShowSpeed = -1;

namespace {

// Steps 0 to 5 give offsets 0 to 250, which fit the 8-bit dialog_alpha; the step after them sets 0
// or 255 exactly.
const int FADE_STEPS = 6;
const int FADE_STEP = 50;
// The face strips' frames and where they lie on the window.
const int FACE_W = 60;
const int FACE_X = 2;
const int BLINK_Y = 43, BLINK_H = 18;
const int TALK_Y = 61, TALK_H = 16;
const int SMILE_Y = 45, SMILE_H = 32;
const int BLINK_FRAMES = 13;  // a blink shows while the countdown runs 12 down to 0
const int TALK_STEPS = 32;
const int SMILE_HOLD_STEP = 9, SMILE_END_STEP = 15;
const int QUICK_TALK_HOLD_STEP = 9, QUICK_TALK_OPEN_STEP = 24, QUICK_TALK_END_STEP = 33;
const int BLINK_AFTER_SMILE = 50;
const int ARROW_FADE_FROM = 10, ARROW_GONE_AT = 6, ARROW_ALPHA_STEP = 51;

// The window picture's own alpha, kept beside the surface (which may be missing): the
// face and the text show only while the window itself does.
int windowAlpha = 0;

// The value is stored before the check for a picture, so the face and text still follow the fade
// when the window picture did not load.
void setWindowAlpha(int alpha) {
  windowAlpha = alpha;
  if (dialog_image == nullptr) return;
  // Fully shown, the window is blitted without blending.
  if (alpha >= 255)
    SDL_SetAlpha(dialog_image, 0, 255);
  else
    SetAlpha(dialog_image, alpha);
}

void freePicture(SDL_Surface** s) {
  fun_DSDL_FreeSurface(*s, __FILE__, __LINE__, "tutorial picture");
  *s = nullptr;
}

// Tutorial_LoadResources calls this as well, so loading twice does not leak the first set. The
// font is a shared one and is not freed here.
void freeResources() {
  freePicture(&dialog_image);
  freePicture(&animTutorialArrow.image);
  for (SDL_Surface** strip : {&tutorial_VazBlink, &tutorial_VazTalk, &tutorial_VazSmile, &tutorial_VazQuickTalk})
    freePicture(strip);
}

// Nulling the pointer matters beyond the delete: Tutorial_ProcessAction, advanceTalk and
// Tutorial_Draw read null as "typing is over" and go on to the whole text.
void deleteTypewriter() {
  delete text_animation;
  text_animation = nullptr;
}

// The switches every run starts with.
void resetSwitches() {
  deleteTypewriter();
  action = nullptr;
  dialog_text = nullptr;
  tutorial_finishTutorial = 0;
  tutorial_drawEffects = 1;
  tutorial_timeCounter = 1;
  tutorial_AllowSkipDialog = 1;
  tutorial_ShowSkillFX = 0;
}

// A leading byte 1 marks a Japanese text, which is placed at 67, 26 in the window instead of 70,
// 25.
bool japanese(const char* text) { return text != nullptr && text[0] == '\x01'; }

bool boardIndexOk(int board) { return board == 0 || board == 1; }

void debugLog(const char* text) {
  if (DEBUGS != nullptr) DEBUGS->log("%s", text);
}

PuzzleBoard* firstBoard() { return gameScreen != nullptr ? &gameScreen->board[0] : nullptr; }

bool blinkShows() { return dialog_alpha == 255 && tutorial_nextBlink >= 0 && tutorial_nextBlink < BLINK_FRAMES; }
bool talkShows() { return text_animation != nullptr && tutorial_VazTalkStep >= 0; }
// A smile counts as begun only when its wait has run out; until then blinking and talking go on as
// usual.
bool smileUnderWay() { return tutorial_VazSmileStep != -1 && tutorial_VazSmileWait == 0; }

// Shows a text either typed out (d not 0) or whole at once, and sets how it ends. While a
// typewriter exists the counter stands still, so the time in c starts after the typing.
void startText(TutorialAction* record) {
  dialog_text = record->a;
  deleteTypewriter();
  if (record->d != 0 && record->a != nullptr) {
    const bool jp = japanese(record->a);
    text_animation = new TextAnimation(record->a, nullptr, dialog_font, dialog_position_x + (jp ? 67 : 70),
                                       dialog_position_y + (jp ? 26 : 25));
    text_animation->setTypewriterAnimation(1);
  }
  // With c = 2 and autotime on, the counter goes 2, 1, 0 and the text ends on the third call that
  // counts. With autotime off the same text gets -1 and waits for S.
  if (record->c >= 0 && allow_autotime)
    frame_counter = record->c;
  else
    frame_counter = record->c == TUTORIAL_TEXT_AFTER_TYPING ? 0 : -1;
}

void loadReplay(TutorialAction* record, bool fromArchive) {
  if (gameScreen == nullptr) return;
  // The board number comes from the script and indexes the arena's boards, so it is checked before
  // use; a bad one is logged and the script goes on with its next record.
  if (!boardIndexOk(record->c)) {
    if (DEBUGS != nullptr) DEBUGS->log("tutorial man >> no board %i for a replay\n", record->c);
    return;
  }
  if (fromArchive) {
    gameScreen->LoadReplayLib(&QuillonEPLib, record->a, record->b, record->c);
    debugLog("tutorial man >> RUN REPLAY\n");
  } else {
    gameScreen->LoadReplay(record->a, record->b, record->c);
    debugLog("tutorial man >> RUN REPLAY FILE\n");
  }
  gameScreen->SetCursor(record->c, true);
}

// The arena's pause and the blocks' opacity.
void setArena(bool pause, int alpha) {
  if (gameScreen != nullptr) gameScreen->paused = pause ? 1 : 0;
  alphaValue = alpha;
}

// A strip holds its frames side by side, so frame 2 is cut from x = 120. The offsets are relative
// to the window, and the face moves with it.
void faceDraw(SDL_Surface* s, SDL_Surface* strip, int frame, int y, int h) {
  DrawImagePart(s, strip, frame * FACE_W, 0, FACE_W, h, dialog_position_x + FACE_X, dialog_position_y + y);
}

// Steps 0 to 8 show frames 0 to 2, three steps each. Step 9 shows frame 3 while hold time is left;
// after that steps 9 to 11 show frame 4 and 12 to 14 frame 5.
int smileFrame() {
  if (tutorial_VazSmileStep < SMILE_HOLD_STEP) return tutorial_VazSmileStep / 3;
  if (tutorial_VazSmileTime > 0) return 3;
  return 4 + (tutorial_VazSmileStep - SMILE_HOLD_STEP) / 3;
}

// Steps 0 to 8 show frames 0 to 2 and steps 9 to 23 hold frame 3. Then step 24 gives 4 + 5 / 3 = 5
// and the last step, 32, gives 4 + 13 / 3 = 8.
int quickTalkFrame() {
  if (tutorial_VazQuickTalkStep < QUICK_TALK_HOLD_STEP) return tutorial_VazQuickTalkStep / 3;
  if (tutorial_VazQuickTalkStep < QUICK_TALK_OPEN_STEP) return 3;
  return 4 + (tutorial_VazQuickTalkStep - 19) / 3;
}

void advanceBlink() {
  if (dialog_alpha != 255) return;
  // A smile that has begun cancels the blink, since advanceSmile stands still for as long as a
  // blink shows.
  if (smileUnderWay()) {
    tutorial_nextBlink = -1;
    return;
  }
  if (tutorial_nextBlink == -1) return;
  tutorial_nextBlink--;
  // While a smile is still waiting, no new blink is scheduled; advanceSmile schedules one when the
  // smile ends.
  if (tutorial_nextBlink != -1 || tutorial_VazSmileStep != -1) return;
  // Now and then a double blink.
  tutorial_nextBlink = std::rand() % 7 != 0 ? 60 + std::rand() % 141 : 5;
}

// Starts the mouth on a typing tick and repeats its 32 steps until the text is finished. Without a
// typewriter the mouth goes to rest at once.
void advanceTalk() {
  if (text_animation == nullptr) {
    tutorial_VazTalkStep = -1;
    return;
  }
  const bool tick = text_animation->typingSound();
  if (tick && tutorial_VazTalkStep == -1 && !smileUnderWay()) tutorial_VazTalkStep = 0;
  if (tutorial_VazTalkStep == -1) return;
  if (++tutorial_VazTalkStep >= TALK_STEPS) tutorial_VazTalkStep = text_animation->finished() ? -1 : 0;
}

// Runs the smile through wait, opening, hold and closing. A blink or talk in view freezes it at
// its step instead of ending it, so no part of the smile is lost.
void advanceSmile() {
  if (tutorial_VazSmileWait > 0) {
    tutorial_VazSmileWait--;
    return;
  }
  if (tutorial_VazSmileStep == -1 || blinkShows() || talkShows()) return;
  // The step stays at 9 while the hold time counts down. A smile-end record zeroes that time,
  // which lets the closing steps start early.
  if (tutorial_VazSmileStep == SMILE_HOLD_STEP && tutorial_VazSmileTime > 0) {
    tutorial_VazSmileTime--;
    return;
  }
  if (++tutorial_VazSmileStep >= SMILE_END_STEP) {
    tutorial_VazSmileStep = -1;
    tutorial_nextBlink = BLINK_AFTER_SMILE;
  }
}

void advanceQuickTalk() {
  if (tutorial_VazQuickTalkStep == -1) return;
  if (++tutorial_VazQuickTalkStep >= QUICK_TALK_END_STEP) tutorial_VazQuickTalkStep = -1;
}

// The delay runs out first, then the frame count falls. Above 10 the arrow gains 51 alpha a frame,
// so full opacity takes five frames; counts 10 to 6 take it away again in five, and the last five
// change nothing. A script needs a count of at least 15 for a full fade-in.
void advanceArrow() {
  if (tutorialArrowDelay > 0) {
    tutorialArrowDelay--;
    return;
  }
  if (tutorialArrowFrames <= 0) return;
  NextFrame(&animTutorialArrow);
  if (tutorialArrowFrames > ARROW_FADE_FROM)
    AddAlpha(animTutorialArrow.image, ARROW_ALPHA_STEP);
  else if (tutorialArrowFrames >= ARROW_GONE_AT)
    AddAlpha(animTutorialArrow.image, -ARROW_ALPHA_STEP);
  tutorialArrowFrames--;
}

void resetFace() {
  tutorial_nextBlink = BLINK_AFTER_SMILE;
  tutorial_VazTalkStep = 0;
  tutorial_VazQuickTalkStep = -1;
  tutorial_VazSmileStep = -1;
  tutorial_VazSmileWait = 0;
  tutorial_VazSmileTime = 0;
}

void resetArrow() {
  tutorialArrowX = tutorialArrowY = tutorialArrowFrames = tutorialArrowDelay = 0;
}

}  // namespace

void Tutorial_LoadResources() {
  freeResources();
  dialog_image = LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_text_window_png);
  // Must follow the load of the window picture, because the alpha is set on the surface held at
  // that moment.
  setWindowAlpha(0);
  dialog_font = puzzleFontBlackPal;
  animTutorialArrow = newAnimation(&QuillonEPLib, PLIB_sprites_totorial_arrow_6_20x20_png, 6, 20, 20, 1, 0, 0, 3);
  setTransparentColor(animTutorialArrow.image, true, 255, 0, 255);
  SetAlpha(animTutorialArrow.image, 0);
  tutorial_VazBlink = LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_vaz_blink_png);
  tutorial_VazTalk = LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_vaz_talk_png);
  tutorial_VazSmile = LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_vaz_smile_png);
  tutorial_VazQuickTalk = LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_vaz_quick_talk_png);
  resetFace();
}

void Tutorial_UnloadResources() {
  freeResources();
  dialog_alpha = 0;
  resetSwitches();
  tutorial = nullptr;
}

// Readies a run without carrying out a record. The script table is not copied, so it must outlive
// the run.
void Tutorial_SetTutorial(TutorialAction* script, int count, GameScreen* arena) {
  tutorial = script;
  // A null script or a count below 1 becomes an empty run, which Tutorial_Process ends before it
  // indexes the table.
  total_actions = script != nullptr && count > 0 ? count : 0;
  gameScreen = arena;
  current_action = 0;
  dialog_alpha = 0;
  resetSwitches();
  resetArrow();
  tutorial_LANGDialog = 0;
}

void Tutorial_Unload() {
  resetSwitches();
  tutorial = nullptr;
  total_actions = current_action = 0;
  gameScreen = nullptr;
}

void Tutorial_SetAllowAutotime(bool allow) { allow_autotime = allow ? 1 : 0; }

// Leaves current_action just past the end record of each skipped section: with PuzzleLANG 1 that
// is the first record of the second section. If the script has too few sections it stops at
// total_actions, and the run is over without a text.
void Tutorial_SwitchLang() {
  // English is the first section; each further language skips one more.
  int skip = PuzzleLANG > 0 ? PuzzleLANG : 0;
  while (skip > 0 && current_action < total_actions) {
    if (tutorial[current_action].type == TUTORIAL_END) skip--;
    current_action++;
  }
}

void Tutorial_Process() {
  // Choosing the section once per run keeps a later language change from skipping records in the
  // middle of a lesson.
  if (!tutorial_LANGDialog) {
    Tutorial_SwitchLang();
    tutorial_LANGDialog = 1;
  }
  // Every pass ends a wait or takes a record, so the loop stops at the script's end.
  for (;;) {
    if (tutorial_finishTutorial) {
      // This alone does not bring back a window that the script faded out: Tutorial_Draw also
      // needs windowAlpha, which is still 0 then.
      dialog_alpha = 255;
      return;
    }
    if (action != nullptr) {
      Tutorial_ProcessAction();
      // An action that ended leaves no idle frame: the loop takes the next record in the same
      // call, so a run of instant records takes effect together.
      if (action != nullptr) return;
      continue;
    }
    if (current_action >= total_actions) {
      dialog_alpha = 0;
      return;
    }
    Tutorial_InitAction(&tutorial[current_action++]);
  }
}

// current_action already points past the record being carried out, so the script's last record
// counts as over from the moment it is taken.
bool Tutorial_IsOver() { return current_action >= total_actions || tutorial_finishTutorial; }

// Starts one record. Only the window fades, the wait, the text and the key set `action` and so
// hold the script; the others are done on return. Records that need an arena or board are skipped
// when there is none.
void Tutorial_InitAction(TutorialAction* record) {
  if (record == nullptr) return;
  PuzzleBoard* b = firstBoard();
  switch (record->type) {
    case TUTORIAL_WINDOW_IN:
    case TUTORIAL_WINDOW_OUT:
    case TUTORIAL_WAIT:
      action = record;
      frame_counter = 0;
      break;
    case TUTORIAL_WINDOW_AT:
      dialog_position_x = record->c;
      dialog_position_y = record->d;
      break;
    case TUTORIAL_TEXT:
      action = record;
      startText(record);
      break;
    case TUTORIAL_KEY:
      action = record;
      frame_counter = allow_autotime ? record->d : -1;
      break;
    case TUTORIAL_REPLAY: loadReplay(record, true); break;
    case TUTORIAL_REPLAY_FILE: loadReplay(record, false); break;
    case TUTORIAL_PAUSE: setArena(true, -1); break;
    case TUTORIAL_RESUME:
      // A plain pause leaves alphaValue at -1, which becomes 255 here; an opacity set by an arena
      // alpha record survives the resume.
      setArena(false, alphaValue == -1 ? 255 : alphaValue);
      break;
    case TUTORIAL_ARENA_ALPHA: setArena(record->c == 0, record->d); break;
    case TUTORIAL_ARROW_TIME:
      tutorialArrowFrames = record->c;
      tutorialArrowDelay = record->d;
      break;
    case TUTORIAL_ARROW_AT:
      tutorialArrowX = record->c;
      tutorialArrowY = record->d;
      break;
    case TUTORIAL_EFFECTS: tutorial_drawEffects = record->c != 0; break;
    case TUTORIAL_TIME_COUNTER: tutorial_timeCounter = record->c != 0; break;
    case TUTORIAL_SKIP_TEXT: tutorial_AllowSkipDialog = record->c != 0; break;
    case TUTORIAL_END: tutorial_finishTutorial = 1; break;
    case TUTORIAL_SKILL_HUD: tutorial_ShowSkillFX = record->c != 0; break;
    case TUTORIAL_SMILE:
      tutorial_VazSmileStep = 0;
      // Both counts run in Tutorial_Advance only while dialog_alpha is not 0, so a smile set with
      // the window hidden waits for it to appear.
      tutorial_VazSmileWait = record->c;
      tutorial_VazSmileTime = record->d;
      break;
    case TUTORIAL_SMILE_END: tutorial_VazSmileTime = 0; break;
    case TUTORIAL_QUICK_TALK: tutorial_VazQuickTalkStep = 0; break;
    case TUTORIAL_PRESS_HP:
      // Capped like every other change of the press: beyond its top it would let more
      // rows in than the board holds.
      if (b != nullptr) pressAddHP(b, record->c);
      break;
    case TUTORIAL_PRESS_RECOVERY:
      if (gameScreen != nullptr) gameScreen->metallicRecoverOn = record->c != 0;
      break;
    case TUTORIAL_INERT_SPAWNS:
      if (gameScreen != nullptr) gameScreen->inertSpawns = record->c != 0;
      break;
    case TUTORIAL_PRESS_ROWS_RESET:
      // The press goes back to the bottom with the hit points of that row, so that no
      // later gain can let it recede past the board's last row.
      if (b != nullptr) {
        b->rowEnd = 11;
        b->pressHP = b->pressLevelHP = PRESS_HP_MAX;
      }
      break;
    case TUTORIAL_SPEED_TAG: tutorial_ShowSpeed = record->c; break;
    case TUTORIAL_SKILL_FLAG: tutorial_drawSkill = record->c != 0; break;
    case TUTORIAL_SPECIAL_BAR:
      // One value drives two things: with c = 0 the board's gauge freezes and the bar is hidden,
      // otherwise the gauge runs and the bar shows.
      if (b != nullptr) b->gaugeFrozen = record->c == 0;
      tutorial_drawSpecial = record->c != 0;
      break;
    case TUTORIAL_SPECIAL_GAUGE:
      // Stored without a range check, as is the level below, so the script must give a value the
      // board can take.
      if (b != nullptr) b->gauge = record->c;
      break;
    case TUTORIAL_FREEZE: setArena(true, 255); break;
    case TUTORIAL_LEVEL_TAG: tutorial_ShowLevel = record->c != 0; break;
    case TUTORIAL_LEVEL:
      if (b != nullptr) b->level = record->c;
      break;
    default:
      // Types 10 and 11, and unknown ones, do nothing.
      break;
  }
}

// Gives the waiting record one frame. Clearing `action` is the sign that it is done;
// Tutorial_Process then goes on at once.
void Tutorial_ProcessAction() {
  if (action == nullptr) return;
  switch (action->type) {
    case TUTORIAL_WINDOW_IN:
      // Alpha runs 0, 50, 100, 150, 200, 250 over six calls; the seventh sets 255 and ends the
      // fade.
      if (frame_counter < FADE_STEPS) {
        dialog_alpha = uint8_t(frame_counter * FADE_STEP);
        setWindowAlpha(dialog_alpha);
        frame_counter++;
      } else {
        dialog_alpha = 255;
        setWindowAlpha(255);
        action = nullptr;
      }
      break;
    case TUTORIAL_WINDOW_OUT:
      if (frame_counter < FADE_STEPS) {
        dialog_alpha = uint8_t(255 - frame_counter * FADE_STEP);
        setWindowAlpha(dialog_alpha);
        frame_counter++;
      } else {
        dialog_alpha = 0;
        setWindowAlpha(0);
        // The text is dropped only once the window is gone, so it fades out along with it.
        dialog_text = nullptr;
        action = nullptr;
      }
      break;
    case TUTORIAL_TEXT:
      if (text_animation != nullptr) {
        text_animation->step();
        // The whole text takes over from dialog_text here, and the counter starts on the next
        // call.
        if (text_animation->finished()) deleteTypewriter();
        return;
      }
      if (frame_counter == -1) return;  // waits for S
      if (--frame_counter < 0) action = nullptr;
      break;
    case TUTORIAL_KEY:
      if (frame_counter == -1) return;
      if (--frame_counter < 0) {
        // Read before `action` is cleared, as the record is reached through it.
        const int key = action->c;
        action = nullptr;
        Tutorial_SendKey(key);
      }
      break;
    case TUTORIAL_WAIT:
      // With c = 3 three calls count up and the fourth ends the wait, so the next record starts
      // there; c = 0 costs no frame.
      if (frame_counter >= action->c)
        action = nullptr;
      else
        frame_counter++;
      break;
    default:
      action = nullptr;
      break;
  }
}

void Tutorial_ProcessKey(SDL_Event* event) {
  if (action == nullptr || event == nullptr) return;
  const bool press = event->type == SDL_KEYDOWN || event->type == SDL_JOYBUTTONDOWN;
  const int code = press && event->key.keysym.sym == SDLK_s ? TUTORIAL_CONFIRM_KEY : -1;
  if (action->type == TUTORIAL_TEXT) {
    // With skipping off, S neither hurries nor ends a text, so one whose counter is -1 would hold
    // the script for good. Scripts that switch it off need texts that end by themselves.
    if (!tutorial_AllowSkipDialog || code != TUTORIAL_CONFIRM_KEY) return;
    // The first S completes the typing and a second one sets the counter to 0, so that the next
    // Tutorial_Process ends the text.
    if (text_animation != nullptr)
      deleteTypewriter();
    else
      frame_counter = 0;
  } else if (action->type == TUTORIAL_KEY && action->c == code) {
    action = nullptr;
    Tutorial_SendKey(code);
  }
}

// Tutorial_SendKey switches on these same numbers, so a change here needs the matching case there.
int KeyboardToGP(int keyCode) {
  switch (keyCode) {
    case SDLK_u: return 0;
    case SDLK_h: return 2;
    case SDLK_j: return 4;
    case SDLK_k: return 6;
    case SDLK_q: return 10;
    case SDLK_w: return 11;
    case SDLK_s: return 13;
    case SDLK_a: return 14;
    default: return -1;
  }
}

void Tutorial_SendKey(int keyCode) {
  if (gameScreen == nullptr) return;
  switch (KeyboardToGP(keyCode)) {
    case 0: gameScreen->handleKey(KEYTYPE_UP, 0); break;
    case 2: gameScreen->handleKey(KEYTYPE_LEFT, 0); break;
    case 4: gameScreen->handleKey(KEYTYPE_DOWN, 0); break;
    case 6: gameScreen->handleKey(KEYTYPE_RIGHT, 0); break;
    case 10: gameScreen->handleKey(KEYTYPE_CHAIN_CANCEL, 0); break;
    case 11: gameScreen->handleKey(KEYTYPE_DROP_PANEL, 0); break;
    case 13: gameScreen->handleKey(KEYTYPE_TURN_RIGHT, 0); break;
    case 14: gameScreen->handleKey(KEYTYPE_TURN_LEFT, 0); break;
    default: break;
  }
}

void tutorial_resetVars() {
  resetFace();
  resetArrow();
}

void Tutorial_Draw(SDL_Surface* surface) {
  const int x = dialog_position_x, y = dialog_position_y;
  // Both alphas are needed: dialog_alpha follows the script's state, windowAlpha what was last set
  // for the picture.
  if (dialog_alpha != 0 && windowAlpha != 0) {
    DrawImage(surface, dialog_image, x, y);
    // Countdown 12 to 9 shows frame 0 (-1 / 3 is 0 too), 8 to 6 frame 1, 5 to 3 frame 2 and 2 to 0
    // frame 3. A double blink restarts at 5, and so at frame 2.
    if (blinkShows()) faceDraw(surface, tutorial_VazBlink, (11 - tutorial_nextBlink) / 3, BLINK_Y, BLINK_H);
    if (text_animation != nullptr) {
      text_animation->drawTyped(surface);
      if (talkShows()) faceDraw(surface, tutorial_VazTalk, tutorial_VazTalkStep / 3, TALK_Y, TALK_H);
    } else if (dialog_text != nullptr) {
      const bool jp = japanese(dialog_text);
      DrawString(dialog_text, dialog_font, x + (jp ? 67 : 70), y + (jp ? 26 : 25), surface, dialog_alpha, nullptr);
    }
    // The same conditions under which advanceSmile stands still, so the smile shows only in frames
    // where it can move on.
    if (tutorial_VazSmileStep != -1 && tutorial_VazSmileWait == 0 && !blinkShows() && !talkShows())
      faceDraw(surface, tutorial_VazSmile, smileFrame(), SMILE_Y, SMILE_H);
    if (tutorial_VazQuickTalkStep != -1)
      faceDraw(surface, tutorial_VazQuickTalk, quickTalkFrame(), TALK_Y, TALK_H);
  }
  if (tutorialArrowDelay <= 0 && tutorialArrowFrames > 0)
    RunAnimation(surface, &animTutorialArrow, tutorialArrowX, tutorialArrowY, false);
}

// The face keeps its counters while the window is hidden. The arrow is independent of the window
// and runs on.
void Tutorial_Advance() {
  if (dialog_alpha != 0) {
    advanceBlink();
    advanceTalk();
    advanceSmile();
    advanceQuickTalk();
  }
  advanceArrow();
}

void resetTutorialState() {
  Tutorial_UnloadResources();
  Tutorial_Unload();
  tutorial_resetVars();
  allow_autotime = 0;
  dialog_position_x = dialog_position_y = 0;
  tutorial_ShowSpeed = -1;
  tutorial_drawSpecial = tutorial_drawSkill = tutorial_ShowLevel = 0;
  // These must follow tutorial_resetVars, which sets 50 and 0 for a freshly loaded face; with
  // nothing loaded both go back to their resting -1.
  tutorial_nextBlink = -1;
  tutorial_VazTalkStep = -1;
}
