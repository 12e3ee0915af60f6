// The fake ending's show after the boss of world D, frame by frame apart from its
// pictures: the credits roll rising over black, "The End" over the colour picture that
// turns grey, then the dialogue over the grey picture while the characters' sprites
// change with the script's scene states.
#pragma once

#include "Story/CutDialog.h"
#include "Story/CutShow.h"

const int CUT_ROLL = 1, CUT_THE_END = 5, CUT_DIALOGUE = 6;
const int CUT_THE_END_FRAMES = 300, CUT_THE_END_GREY = 150;
// The dialogue box opens at this count of the dialogue phase; the first state at 60.
const int CUT_DIALOGUE_OPENS = 80, CUT_DIALOGUE_STATE = 60;
const int CUT_SPRITES = 6;

struct FakeCreditsLook {
  int colorAlpha = 0, grayAlpha = 0;
  int spriteAlpha[CUT_SPRITES] = {};
  bool dialogueShown = false;  // the dialogue box runs in this frame
};

// What the picture of the dialogue phase shows in a scene state: which grey half (-1
// none) and the sprites (1 to 6, 0 none) drawn under and over.
struct FakeCreditsPicture {
  int grayHalf;
  int under, over;
};
FakeCreditsPicture fakeCreditsPicture(int state);

// Before drawing: the roll's count, "The End"'s fades, and in the dialogue the box's step
// and the sprites. CUT_CLOSE once the script has ended while the show is on top.
int fakeCreditsPrepare(CutShow& s, FakeCreditsLook& look, CutDialogBox& box, bool onTop);
// After drawing: the roll's end once it has left the top of the screen (`rollHeight`
// high), and the end of "The End". CUT_LOAD asks for the pictures of "The End".
int fakeCreditsStep(CutShow& s, FakeCreditsLook& look, CutDialogBox& box, int rollHeight,
                    const StoryCutSceneAction* script);
// Where the roll stands in this frame.
int fakeCreditsRollY(const CutShow& s);
