// Where the main menu's pictures stand, frame by frame: the tabs flying in and fanning
// out along the wheel's slant, the slant moving by one place during a turn, the turning
// arrows, the bounces of the submenu highlight and the choice badges, and the fade of
// the descriptions. Plain arithmetic on the menu's step counter, shared by the drawing
// and the logic that follows it.
#pragma once

namespace MainMenuLayout {

// The wheel's four visible tabs lie on a slant: place k is 20 to the left and 51 below
// place k - 1. The selected tab is place 1.
constexpr int kTabStepX = -20;
constexpr int kTabStepY = 51;
constexpr int kTabTop = 19;
constexpr int kArrowY = 75;

// The slide-in: the tabs fly in at y kTabTop from the left, place k once step > 3k,
// while step is below 18; their x for s = step - 3k (s >= 1).
int flyInX(int s);
// Then, for s = step - 17 (1 to 10), place k fans out from the stack to the slant.
void fanOut(int k, int s, int* x, int* y);

// The top-left of place 0 in mode 1 (at rest), 2 (turning to the previous tab) and 3
// (turning to the next tab) at `step`.
void slantOrigin(int mode, int step, int* x, int* y);

// The turning arrows' x at `step` of a turn: the left one between the left-arrow x of
// the tab being left (leftOld) and of the tab being entered (leftNew), the right one
// from the selected tab's right-arrow x.
int turningLeftArrowX(int step, int leftOld, int leftNew);
int turningRightArrowX(int step, int right);

// The tab that slides into place 0 (mode 2) or out of it (mode 3).
int enteringTabY(int step);
int leavingTabY(int step);

// The submenu's row highlight bounce, 0 from step 4 on.
int rowBounce(bool arcade, int step);
// The chosen badge's bounce, 0 from step 5 on.
int badgeBounce(int step);

// One frame of a turn's description fade at `step` (1 to 10): the entering text starts
// transparent, then the leaving text fades by 25 a frame as the entering one rises,
// and both are whole again at the last step.
void fadeDescriptions(int step, int* leavingAlpha, int* enteringAlpha);

}  // namespace MainMenuLayout
