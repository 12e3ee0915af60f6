// The state of the story's scene scripts that other screens touch: the dialogue line in
// progress and the open question. A scene's question can start a tutorial lesson, and
// the lesson hands back by marking the line read and closing the question.
#pragma once

#include <cstdint>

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

extern StoryCharDialog sc_storyCharDialog;
// The answers of the open question; NULL when none is open.
extern const char* sc_askOp;
extern bool sc_askSelected;

// No line of dialogue and no question open.
void resetStoryScenes();
