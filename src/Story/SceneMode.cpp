/*
 * Holds the scene rules as functions called frame by frame, which share the dialogue state in
 * StoryCharDialog and the question's sc_ask globals. STORY_StepSceneDialog advances the step, the
 * wait and the question's frame count; the tab functions turn a step into a position, and
 * STORY_SceneKeys uses the same counters to decide whether a key counts yet.
 */
#include "Story/SceneMode.h"

namespace {

const int FIRST_LINE_STEP = 3, SAME_SPEAKER_STEP = 10, NEW_SPEAKER_STEP = 1;
const int TAB_X = 16;
const int FINAL_BATTLE = 813, LONG_FESTIVAL = 610, ROAD_TO_THE_END = 812;

}  // namespace

bool STORY_SceneSkippable(SceneKind kind, int stageStatus, int lastSceneStage, int currentStage) {
  switch (kind) {
    case SCENE_KIND_SHOP:
      return true;
    case SCENE_KIND_WIN:
      return stageStatus >= 1;
    case SCENE_KIND_SPECIAL_WIN:
      return stageStatus >= 2;
    case SCENE_KIND_INTRO:
      return stageStatus >= 1 || lastSceneStage == currentStage;
  }
  return false;
}

SceneSong STORY_SceneSong(int stageId, int purpose, SceneKind kind) {
  if (stageId < 0) return SCENE_SONG_SCENES;
  if (stageId == FINAL_BATTLE) return purpose == SCENE_RESULT ? SCENE_SONG_FINAL : SCENE_SONG_FADE_OUT;
  if (stageId == LONG_FESTIVAL && kind == SCENE_KIND_WIN) return SCENE_SONG_MAP;
  if (stageId == ROAD_TO_THE_END) return SCENE_SONG_UNCHANGED;
  return SCENE_SONG_SCENES;
}

bool STORY_StepSceneDialog(StoryCharDialog& d, bool textRunning, int32_t& questionFrames) {
  if (d.step == -1) return false;
  bool began = d.step == 0;
  if (began) {
    if (d.prevSpeaker == -1)
      d.step = FIRST_LINE_STEP;
    else if (d.speaker == d.prevSpeaker)
      d.step = SAME_SPEAKER_STEP;
    else
      d.step = NEW_SPEAKER_STEP;
    questionFrames = 0;
  }
  d.step += 1;
  if (d.step < SCENE_TEXT_STEP) return began;
  if (!textRunning && sc_askOp != nullptr) questionFrames += 1;
  // While the typewriter is still running the wait stands still, so it measures time after the
  // full text is shown.
  if (!d.typewriter || !textRunning) d.wait -= 1;
  return began;
}

bool STORY_SpeakerTabX(int step, int* x) {
  // The tab slides in from -74 at step 4 to -38 at step 6, overshoots to 20, swings back to 14 and
  // rests at 16.
  if (step > 8) {
    *x = TAB_X;
  } else if (step == 8) {
    *x = 14;
  } else if (step == 7) {
    *x = 20;
  } else if (step >= 4) {
    *x = 18 * step - 146;
  } else {
    return false;
  }
  return true;
}

bool STORY_PreviousTabX(int step, int* x, int* alpha) {
  if (step > 8 || step < 0) return false;
  *x = 64 * step + TAB_X;
  *alpha = 255 - 50 * step;
  // Step 4 still shows the tab at 272 with alpha 55; step 5 puts it at 336, beyond the limit of
  // 320.
  return *alpha > 0 && *x < 320;
}

int STORY_SceneKeys(const SceneKeys& keys, bool skippable, bool textRunning, int32_t& questionFrames) {
  StoryCharDialog& d = sc_storyCharDialog;
  if (keys.accept) {
    // A question on screen takes the accept key before the line does, and ignores it for its first
    // frames so that a held key does not answer at once. Answer 0 with an action is left to the
    // caller with the question still open; other answers close it and mark the line read.
    if (questionFrames >= 1) {
      if (questionFrames < SCENE_ANSWER_DELAY || sc_askOp == nullptr) return SCENE_KEYS_NOTHING;
      if (sc_askOpSelect == 0 && sc_askAction != SCENE_ACTION_NONE) return SCENE_KEYS_DECIDE;
      d.read = true;
      questionFrames = 0;
      sc_askSelected = true;
      sc_askOp = nullptr;
      return SCENE_KEYS_NOTHING;
    }
    // The first accept completes the text, and a later one dismisses the line once its wait has
    // run out.
    if (d.step > SCENE_TEXT_STEP && d.typewriter) {
      d.typewriter = false;
      return SCENE_KEYS_DROP_TEXT;
    }
    if (d.step <= SCENE_TEXT_STEP && d.typewriter && textRunning) return SCENE_KEYS_NOTHING;
    if (d.wait <= 0) {
      d.read = true;
      return SCENE_KEYS_DROP_TEXT;
    }
    return SCENE_KEYS_NOTHING;
  }
  if (keys.skip) {
    if (skippable) sc_sceneFinished = true;
    return SCENE_KEYS_NOTHING;
  }
  if (keys.move && questionFrames >= SCENE_HIGHLIGHT_DELAY) sc_askOpSelect = 1 - sc_askOpSelect;
  return SCENE_KEYS_NOTHING;
}
