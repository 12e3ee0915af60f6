// What the story's stage records give each row of the stage table: its id, its map cell,
// its English title, and its objective, special objective, help and special help in
// English and Japanese (index 1; NULL where the record gives none). The records are
// written in content/story/stages and compiled into storyStageTexts at build time.
#pragma once

#include <cstdint>

struct StoryStageText {
  int32_t id;
  int16_t mapX, mapY;
  const char* title;
  const char* objective[2];
  const char* specialObjective[2];  // NULL for a stage without one
  const char* help[2];
  const char* specialHelp[2];
};
