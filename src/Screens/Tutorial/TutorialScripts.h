// The tutorial's scripts and its lesson menu, compiled at build time from the text
// sources in content/tutorial.
#pragma once

#include "Screens/Tutorial/MenuLayer.h"
#include "Screens/Tutorial/TutorialManager.h"

// A script and its number of records, both sections together.
struct TutorialScript {
  TutorialAction* actions;
  int count;
};

const int TUTORIAL_LESSONS = 9;

// The lesson menu's greeting, and lessons 0 to 8 (TUTORIAL_1 to TUTORIAL_9).
extern const TutorialScript tutorialGreeting;
extern const TutorialScript tutorialLessons[TUTORIAL_LESSONS];
// The menu's two pages, English and Japanese.
extern Menu tutorialMenu[2];
