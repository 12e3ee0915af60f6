/*
 * Runs a scene script over five character slots, one dialogue line and one question, all kept in
 * globals shared with the drawing. ProcessStoryAction runs steps in a row until one clears
 * sc_finishedAction; that same step is run again on the next call. Waiting steps therefore keep
 * their progress in the shared state, not in locals. InitStorySceneManager has to come before a
 * new scene, because it resets the script position and the language choice.
 */
#include "Story/StoryScenes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Drawing/DrawingHelpers.h"

StoryCharacter sc_storyCharacters[STORY_CHARACTER_SLOTS];
StoryCharDialog sc_storyCharDialog = {-1, -1, nullptr, -1, false, false, 0, 0};
int32_t sc_currentAction = 0;
int32_t sc_waitframes = 0;
bool sc_LANGDialog = false;
bool sc_sceneFinished = false;
bool sc_finishedAction = true;
bool sc_alphaFinished = false;
const char* sc_askOp = nullptr;
int32_t sc_askOpX[2] = {0, 0};
int32_t sc_askOpSelect = 0;
int32_t sc_askAction = SCENE_ACTION_NONE;
bool sc_askSelected = false;
bool sc_askLow = false;

namespace {

const int FADE_STEP = 25;
const int OPAQUE = 255;

const StoryCharacter kFreeSlot = {0, 0, -1, nullptr, nullptr, 0, -1, true, 0, false, 0};

// Takes the pointer by reference so that the slot itself is nulled and cannot keep a freed
// surface.
void releasePortrait(SDL_Surface*& s) {
  fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "scene portrait");
  s = nullptr;
}

// Without SDL_SRCALPHA a surface is drawn opaque whatever its alpha field holds, so it counts as
// 255.
int alphaOf(const SDL_Surface* s) {
  return (s->flags & SDL_SRCALPHA) ? s->format->alpha : OPAQUE;
}

void setAlpha(SDL_Surface* s, int alpha) { SDL_SetAlpha(s, SDL_SRCALPHA, static_cast<Uint8>(alpha)); }

// One step towards the target on one axis: at most |speed| (a speed of 0 counts as 1),
// never past the target, so every move arrives.
int32_t approach(int32_t from, int32_t to, int speed) {
  int32_t stride = std::max(1, std::abs(speed));
  if (from < to) return std::min(to, from + stride);
  return std::max(to, from - stride);
}

bool actsOnCharacter(int op) {
  switch (op) {
    case SCENE_PLACE:
    case SCENE_MOVE:
    case SCENE_SET_PORTRAIT:
    case SCENE_CHANGE_PORTRAIT:
    case SCENE_MIRROR:
    case SCENE_LINE:
    case SCENE_CROSS_FADE:
    case SCENE_ALPHA:
    case SCENE_FADE_IN:
    case SCENE_FADE_OUT:
    case SCENE_SHAKE:
    case SCENE_SWAP:
    case SCENE_REMOVE:
      return true;
    default:
      return false;
  }
}

void addCharacter(const StorySceneAction& a) {
  int slot = getEmptyStoryCharacter();
  if (slot < 0) return;  // a sixth character has no place on screen
  StoryCharacter& c = sc_storyCharacters[slot];
  c.id = a.chr;
  c.portrait_id = a.p1;
  c.portrait_id_next = -1;
  c.loaded = false;
  c.mirror = 0;
  c.shake = 0;
  c.x = 0;
  c.y = 0;
  c.inUse = true;
}

void sayLine(const StorySceneAction& a, const StoryCharacter& c) {
  StoryCharDialog& d = sc_storyCharDialog;
  // The same step is run on every call while its line is open. A step of -1 means the line has not
  // begun, so it is set up; then the script waits until read is set; the last call puts -1 back so
  // that the next line can begin.
  if (d.step == -1) {
    d.prevSpeaker = d.speaker;
    d.speaker = c.id;
    d.text = a.text;
    d.step = 0;
    d.read = false;
    d.typewriter = a.p1 != 0;
    d.wait = a.p2;
    sc_finishedAction = false;
  } else if (!d.read) {
    sc_finishedAction = false;
  } else {
    d.step = -1;
  }
}

void crossFade(const StorySceneAction& a, StoryCharacter& c) {
  // A next portrait of -1 marks a cross-fade not yet begun. The drawing reports the end through
  // sc_alphaFinished, which must be cleared below or the next cross-fade would end at once.
  if (c.portrait_id_next == -1) {
    c.portrait_id_next = a.p1;
    c.loaded = false;
    c.mirror = a.p2;
    sc_finishedAction = false;
  } else if (!sc_alphaFinished) {
    sc_finishedAction = false;
  } else {
    c.portrait_id_next = -1;
    sc_alphaFinished = false;
  }
}

void fade(StoryCharacter& c, int delta) {
  SDL_Surface* s = c.portrait_img;
  if (s == nullptr) return;  // nothing to fade
  int alpha = alphaOf(s);
  // The end is tested before stepping, so the step finishes one call after the limit is reached.
  // From 0, ten steps of 25 give 250, the eleventh is clamped to 255, and the twelfth call lets
  // the script go on.
  if (delta > 0 ? alpha > OPAQUE - 1 : alpha <= 0) return;
  setAlpha(s, std::clamp(alpha + delta, 0, OPAQUE));
  sc_finishedAction = false;
}

// Opens the question but leaves sc_finishedAction set, so the script moves straight on to the next
// step.
void ask(const StorySceneAction& a, bool low) {
  sc_askOp = a.text;
  sc_askOpX[0] = a.p1;
  sc_askOpX[1] = a.p2;
  sc_askAction = a.p3;
  sc_askOpSelect = 0;
  sc_askSelected = false;
  sc_askLow = low;
}

void endSection() {
  sc_sceneFinished = true;
  for (StoryCharacter& c : sc_storyCharacters) freeStoryCharacterPortraits(c);
}

void runStep(const StorySceneAction& a, int slot) {
  if (a.op == SCENE_ADD) return addCharacter(a);
  // Every case below that uses c must be listed in actsOnCharacter, because c is null without a
  // slot. A skipped step counts as finished, so the scene does not hang.
  if (actsOnCharacter(a.op) && slot < 0) return;  // the character was never added
  StoryCharacter* c = slot >= 0 ? &sc_storyCharacters[slot] : nullptr;
  switch (a.op) {
    case SCENE_PLACE:
      c->x = a.p1;
      c->y = a.p2;
      break;
    case SCENE_MOVE:
      // Each axis moves by up to p3 on its own: from 0,0 to 30,10 at speed 10 the stops are 10,10,
      // then 20,10, then 30,10, and the fourth call finds the target reached.
      if (c->x == a.p1 && c->y == a.p2) break;
      c->x = approach(c->x, a.p1, a.p3);
      c->y = approach(c->y, a.p2, a.p3);
      sc_finishedAction = false;
      break;
    case SCENE_SET_PORTRAIT:
      c->portrait_id = a.p1;
      break;
    case SCENE_CHANGE_PORTRAIT:
      c->portrait_id = a.p1;
      c->loaded = false;
      c->mirror = 0;
      break;
    case SCENE_MIRROR:
      c->mirror = 1;
      break;
    case SCENE_LINE:
      sayLine(a, *c);
      break;
    case SCENE_END:
      endSection();
      break;
    case SCENE_PAUSE:
      // Here chr is a frame count: 30 makes thirty calls wait, and the next one resets the counter
      // for a later pause and moves on.
      if (sc_waitframes >= a.chr) {
        sc_waitframes = 0;
      } else {
        sc_waitframes++;
        sc_finishedAction = false;
      }
      break;
    case SCENE_ASK:
    case SCENE_ASK_LOW:
      ask(a, a.op == SCENE_ASK_LOW);
      break;
    case SCENE_FONT:
      sc_storyCharDialog.font = a.chr;
      break;
    case SCENE_CROSS_FADE:
      crossFade(a, *c);
      break;
    case SCENE_ALPHA:
      if (c->portrait_img != nullptr) setAlpha(c->portrait_img, a.p1);
      break;
    case SCENE_FADE_IN:
      fade(*c, FADE_STEP);
      break;
    case SCENE_FADE_OUT:
      fade(*c, -FADE_STEP);
      break;
    case SCENE_SHAKE:
      c->shake = a.p1;
      break;
    case SCENE_SWAP:
      // p1 is a slot index, not a character id, hence the range check. The whole contents change
      // places, and later steps still find both characters by id.
      if (a.p1 >= 0 && a.p1 < STORY_CHARACTER_SLOTS) std::swap(sc_storyCharacters[a.p1], *c);
      break;
    case SCENE_REMOVE:
      freeStoryCharacterPortraits(*c);
      c->inUse = false;
      c->id = -1;
      break;
    default:
      break;
  }
}

}  // namespace

void freeStoryCharacterPortraits(StoryCharacter& character) {
  releasePortrait(character.portrait_img);
  releasePortrait(character.portrait_img_next);
}

int getEmptyStoryCharacter() {
  for (int i = 0; i < STORY_CHARACTER_SLOTS; ++i)
    if (!sc_storyCharacters[i].inUse) return i;
  return -1;
}

int getStoryCharIndex(int chr) {
  for (int i = 0; i < STORY_CHARACTER_SLOTS; ++i)
    if (sc_storyCharacters[i].id == chr) return i;
  return -1;
}

// Portrait pointers are dropped without being freed, so any loaded surfaces must be released
// first, as resetStoryScenes does.
void InitStorySceneManager() {
  for (StoryCharacter& c : sc_storyCharacters) {
    c.inUse = false;
    c.id = -1;
    c.portrait_img = nullptr;
    c.portrait_img_next = nullptr;
  }
  sc_currentAction = 0;
  sc_LANGDialog = false;
  sc_finishedAction = true;
  sc_sceneFinished = false;
  sc_waitframes = 0;
  StoryCharDialog& d = sc_storyCharDialog;
  d.step = -1;
  d.speaker = -1;
  d.prevSpeaker = -1;
  d.text = nullptr;
  d.font = 0;
  sc_askOp = nullptr;
  sc_askSelected = false;
  sc_alphaFinished = false;
}

void SwitchSceneLang(const StorySceneAction* script) {
  // A script holds its languages one after another, each closed by SCENE_END. For PuzzleLANG 2 the
  // index stops just after the second end; for 0 it does not move. The script must contain at
  // least that many ends, as nothing else stops the search.
  for (int passed = 0; passed < PuzzleLANG; ++sc_currentAction)
    if (script[sc_currentAction].op == SCENE_END) ++passed;
  sc_LANGDialog = true;
}

void ProcessStoryAction(const StorySceneAction* script) {
  sc_finishedAction = true;
  if (!sc_LANGDialog) SwitchSceneLang(script);
  while (!sc_sceneFinished) {
    const StorySceneAction& a = script[sc_currentAction];
    runStep(a, getStoryCharIndex(a.chr));
    // A waiting step leaves sc_currentAction where it is, so it is run again on the next call;
    // instant steps fall through and several can run in one call.
    if (!sc_finishedAction || sc_sceneFinished) return;
    ++sc_currentAction;
  }
}

const StorySceneAction* STORY_SceneScriptByName(const char* name) {
  for (int i = 0; i < sceneScriptCount; ++i)
    if (std::strcmp(sceneScriptNames[i].name, name) == 0) return sceneScriptNames[i].script;
  return nullptr;
}

void resetStoryScenes() {
  for (StoryCharacter& c : sc_storyCharacters) {
    // Portraits go first, since both the slot assignment and the manager's reset would overwrite
    // the only pointers to them.
    freeStoryCharacterPortraits(c);
    c = kFreeSlot;
  }
  InitStorySceneManager();
  sc_storyCharDialog = StoryCharDialog{-1, -1, nullptr, -1, false, false, 0, 0};
  sc_askOpX[0] = sc_askOpX[1] = 0;
  sc_askOpSelect = 0;
  sc_askAction = SCENE_ACTION_NONE;
  sc_askLow = false;
}
