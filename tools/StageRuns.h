// A rule stage played by the board-watching player on the story's own arena, from its
// Init, started again after every loss until the game time runs out.
#pragma once

class ScreenManager;

struct StageRun {
  bool cleared = false;
  int clearFrames = 0;  // the frames of the winning try, as the stage counts them
  int tries = 0;
  int framesPlayed = 0;  // every try's, the winning one's included
};

// Plays the stage of table row `index` with the random fill drawn from `seed`, for at
// most `frameBudget` frames in all. The manager holds nothing else.
StageRun playRuleStage(ScreenManager* manager, int index, unsigned seed, int frameBudget, int lookAhead = 2);
