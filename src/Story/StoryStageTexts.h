// What the story's stage records give each row of the stage table: its id, its map cell,
// and its English title, objective and special objective. The records are
// written in content/story/stages and compiled into storyStageTexts at build time.
#pragma once

#include <cstdint>

struct StoryStageText {
  int32_t id;
  int16_t mapX, mapY;
  const char* title;
  const char* objective;
  const char* specialObjective;  // NULL for a stage without one
};
