// Scene scripts of story mode and their interpreter. A scene is a constant array of
// steps run one frame at a time: a step either finishes at once or makes the script
// wait (a movement, an unread dialogue line, a pause, a fade). The portraits stand in
// five character slots; the scene screen loads and draws them, the script only names
// them. A scene's question can start a tutorial lesson, and the lesson hands back by
// marking the line read and closing the question.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

struct StorySceneAction {
  int16_t op;
  const char* text;  // a dialogue line or the answers of a question; NULL otherwise
  int16_t chr;       // character id, or a frame count (op 11), or a font selector (op 13)
  int16_t p1, p2, p3;
};

// The scripts of one story stage, in the order of the stage table; NULL when absent.
struct StorySceneStage {
  const StorySceneAction* intro;
  const StorySceneAction* lose;
  const StorySceneAction* win;
  const StorySceneAction* specialWin;
};

struct StoryCharacter {
  int32_t x, y;
  int32_t id;  // character id; -1 when free
  SDL_Surface* portrait_img;
  SDL_Surface* portrait_img_next;  // being cross-faded in; NULL none
  int32_t portrait_id;
  int32_t portrait_id_next;  // -1 none
  bool loaded;               // false: the drawing (re)loads or cross-fades next frame
  int32_t mirror;            // 0 as loaded, 1 to be mirrored, 2 mirrored
  bool inUse;
  int32_t shake;
};

struct StoryCharDialog {
  int32_t speaker;      // character id of the current speaker; -1 none
  int32_t prevSpeaker;  // -1 none
  const char* text;
  int32_t step;  // -1 no line in progress; 0 a new line; from 15 the text is shown
  bool read;     // the player has dismissed the line; the scene waits for it
  bool typewriter;
  int32_t wait;  // frames the complete line must stay before it can be dismissed
  int32_t font;
};

const int STORY_CHARACTER_SLOTS = 5;
const int STORY_SCENE_STAGES = 99;
// Action codes of a question: 1000 + n starts tutorial lesson n on answer 0.
const int SCENE_ACTION_NONE = -1;
const int SCENE_ACTION_LESSON = 1000;

// Operation codes of a step.
enum StorySceneOp : int16_t {
  SCENE_ADD = 0,
  SCENE_PLACE = 1,
  SCENE_MOVE = 2,
  SCENE_SET_PORTRAIT = 3,
  SCENE_CHANGE_PORTRAIT = 4,
  SCENE_MIRROR = 6,
  SCENE_LINE = 8,
  SCENE_END = 10,
  SCENE_PAUSE = 11,
  SCENE_ASK = 12,
  SCENE_FONT = 13,
  SCENE_CROSS_FADE = 14,
  SCENE_ALPHA = 15,
  SCENE_FADE_IN = 16,
  SCENE_FADE_OUT = 17,
  SCENE_SHAKE = 18,
  SCENE_SWAP = 19,
  SCENE_REMOVE = 20,
  SCENE_ASK_LOW = 21,
};

extern StoryCharacter sc_storyCharacters[STORY_CHARACTER_SLOTS];
extern StoryCharDialog sc_storyCharDialog;
extern int32_t sc_currentAction;
extern int32_t sc_waitframes;
extern bool sc_LANGDialog;
extern bool sc_sceneFinished;
extern bool sc_finishedAction;
extern bool sc_alphaFinished;  // set by the drawing when a cross-fade completes
// The answers of the open question; NULL when none is open.
extern const char* sc_askOp;
extern int32_t sc_askOpX[2];
extern int32_t sc_askOpSelect;
extern int32_t sc_askAction;
extern bool sc_askSelected;
extern bool sc_askLow;  // the open question puts its cursor 3 pixels lower

// The compiled scripts: one record per story stage, and the shop's greeting.
extern const StorySceneStage sceneStages[STORY_SCENE_STAGES];
extern const StorySceneAction SSA_shop_Init[];
struct StorySceneScriptName {
  const char* name;
  const StorySceneAction* script;
};
extern const StorySceneScriptName sceneScriptNames[];
extern const int sceneScriptCount;
// A compiled script by its name ("SSA_stage_101_Init"); NULL when there is none.
const StorySceneAction* STORY_SceneScriptByName(const char* name);

void InitStorySceneManager();
void SwitchSceneLang(const StorySceneAction* script);
void ProcessStoryAction(const StorySceneAction* script);
int getEmptyStoryCharacter();
int getStoryCharIndex(int chr);
// Frees a slot's current and next portraits.
void freeStoryCharacterPortraits(StoryCharacter& character);

// No scene running, no line of dialogue and no question open.
void resetStoryScenes();
