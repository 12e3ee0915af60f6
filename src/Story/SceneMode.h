// The rules of a scene played over the world map, apart from its drawing: which scenes
// may be skipped and which song they play, the frame counters of the dialogue box (the
// name tabs sliding in, the wait before a line can be dismissed, the time a question has
// been shown) and what the keys do to the line and the question in progress.
#pragma once

#include <cstdint>

#include "Story/StoryScenes.h"

// What a scene was started for (the phase it hands over to when it ends).
enum ScenePurpose { SCENE_RESULT = 3, SCENE_INTRO = 4, SCENE_SHOP = 5 };

const int SCENE_BARS_FRAMES = 10;  // the letterbox bars slide in over these
const int SCENE_OPENING_FRAMES = 30;
const int SCENE_CLOSING_FRAMES = 17;
const int SCENE_TEXT_STEP = 15;  // from this dialogue step the line's text shows
const int SCENE_ANSWER_DELAY = 20;
const int SCENE_HIGHLIGHT_DELAY = 10;

// Which of a stage's scenes is playing.
enum SceneKind { SCENE_KIND_SHOP, SCENE_KIND_INTRO, SCENE_KIND_WIN, SCENE_KIND_SPECIAL_WIN };

// A scene seen before may be skipped: the shop's greeting always, a stage's scenes once
// their stage has been cleared (its special win once that was met), an intro also right
// after it played.
bool STORY_SceneSkippable(SceneKind kind, int stageStatus, int lastSceneStage, int currentStage);

enum SceneSong { SCENE_SONG_SCENES, SCENE_SONG_FINAL, SCENE_SONG_MAP, SCENE_SONG_FADE_OUT, SCENE_SONG_UNCHANGED };
// The music a scene starts with; stage -1 is the shop.
SceneSong STORY_SceneSong(int stageId, int purpose, SceneKind kind);

// One frame of the dialogue box's counters. Returns true on the frame a new line
// begins (its typewriter text is to be made then). `textRunning`: the line is still
// being typed out.
bool STORY_StepSceneDialog(StoryCharDialog& d, bool textRunning, int32_t& questionFrames);
// Where the speaker's name tab stands at a dialogue step; false when not drawn.
bool STORY_SpeakerTabX(int step, int* x);
// Where the previous speaker's tab stands, sliding out and fading; false when gone.
bool STORY_PreviousTabX(int step, int* x, int* alpha);

struct SceneKeys {
  bool accept;      // "s" or "a" down (held included)
  bool skip;        // Return down
  bool move;        // Left (or Right) pressed, or held on its repeat beat
};
enum SceneKeyResult {
  SCENE_KEYS_NOTHING = 0,
  SCENE_KEYS_DROP_TEXT = 1,  // the typewriter text is to go (the line shows whole)
  SCENE_KEYS_DECIDE = 2,     // answer 0 of a question with an action: act on it
};
// The keys of one frame of a running scene.
int STORY_SceneKeys(const SceneKeys& keys, bool skippable, bool textRunning, int32_t& questionFrames);
