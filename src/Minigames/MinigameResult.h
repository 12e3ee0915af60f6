// The count of a finished game's result on the handheld's screen: the result's words
// come in one after the other with a point sound, then the bonus moves into the purse,
// 3 points a frame, and once it is all paid the game's rank steps up when the highest
// open difficulty was won. The screen keeps the counters (the games write them) and
// hands them to one step a frame; the step says what the frame pays and sounds.
#pragma once

#include <cstdint>

// Frames of the result count that matter to what is shown.
constexpr int RESULT_SHOW_CLEARED = 30;
constexpr int RESULT_SHOW_BONUS = 60;
constexpr int RESULT_SHOW_PURSE = 90;
constexpr int RESULT_START_PAYING = 100;
constexpr int RESULT_COUNTED = 1000;
constexpr int RESULT_SHOW_RANK_UP = 1020;

enum ResultSound { RESULT_SOUND_NONE, RESULT_SOUND_POINT, RESULT_SOUND_POINTS, RESULT_SOUND_FINISH };

// The counters the result runs on: the menu's own fields.
struct ResultCount {
  int32_t& stateFrame;
  int32_t& bonus;
  bool& rankUp;
};

struct ResultFrame {
  int pay;  // points to go into the purse in this frame
  ResultSound sound;
  // The count ended in this frame: the rank has been stepped and progress is to be saved.
  bool counted;
};

// A frame of the count of a win (`won`) or a failure of the game whose rank is `rank` at
// `difficulty`, in two steps around the frame's picture: the frame is counted first
// (the words' point sounds), then, once the purse and the bonus are shown as they stood,
// the points move and the count ends.
ResultSound beginResultFrame(ResultCount count);
ResultFrame endResultFrame(ResultCount count, bool won, int32_t& rank, int difficulty);

// The rank-up mark is shown in this frame.
bool resultShowsRankUp(int stateFrame, bool cleared, bool rankUp);
