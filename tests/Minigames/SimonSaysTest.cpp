// Q. Mark's rules without a screen: the demonstration, the presses and the turns.
#include "Minigames/SimonSays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct Shown {
  int frame, button;
};

// Runs the demonstration from its start; the tones it plays (frame, button), and the
// frame the player's turn begins on.
std::vector<Shown> demonstrate(SimonSaysRun& run, int& phase, int* playFrom) {
  std::vector<Shown> tones;
  // Stops when the step itself changes the phase, so playFrom ends up as the number of the frame
  // that gave the turn to the player.
  for (int f = 0; f < 2000 && phase == SIMON_DEMONSTRATION; f++) {
    const SimonFrame shown = simonStep(run, phase);
    if (shown.sound >= 0) tones.push_back({f, shown.sound});
    *playFrom = f;
  }
  return tones;
}

// Presses `button` and runs the frames until the press is done; Q. Mark's press takes
// 16 frames.
SimonFrame pressAndFinish(SimonSaysRun& run, int& phase, int button, std::vector<SimonFrame>* frames = nullptr) {
  simonPress(run, phase, button);
  SimonFrame last{};
  // A correct press is over when pressCorrect is no longer 1. A wrong one has no such end here, so
  // the break below stops it after 32 frames.
  for (int f = 0; f < 40 && (run.pressCorrect == 1 || phase == SIMON_WRONG); f++) {
    last = simonStep(run, phase);
    // Frame 15 is the 16th. The test stands in for the figure's animation here and reports its end
    // after that frame's step.
    if (f == 15) simonFigureDone(run, phase);
    if (frames != nullptr) frames->push_back(last);
    if (phase == SIMON_WRONG && f > 30) break;
  }
  return last;
}

TEST(SimonSays, EachLevelDrawsItsSequenceAndFirstTurn) {
  // Each pair is the full length of the sequence and the length of the first turn.
  const int lengths[3][2] = {{7, 3}, {10, 5}, {12, 6}};
  for (int level = 0; level < 3; level++) {
    SimonSaysRun run{};
    std::srand(9);
    simonReset(run, level);
    EXPECT_EQ(run.sequenceLength, lengths[level][0]);
    EXPECT_EQ(run.turnLength, lengths[level][1]);
    // The cast turns a negative button into a huge number, so one comparison checks both ends of 0
    // to 3.
    for (int i = 0; i < run.sequenceLength; i++) EXPECT_LT(static_cast<unsigned>(run.sequence[i]), 4u);
  }
}

TEST(SimonSays, TheDemonstrationShowsTheTurnThirtyFramesAButtonThenEachTurnAddsOne) {
  std::srand(3);
  SimonSaysRun run{};
  simonReset(run, 0);
  int phase = SIMON_DEMONSTRATION;
  int playFrom = 0;
  std::vector<Shown> tones = demonstrate(run, phase, &playFrom);
  ASSERT_EQ(tones.size(), 3u);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(tones[i].frame, 30 * i);
    EXPECT_EQ(tones[i].button, run.sequence[i]);
  }
  // The turn is the player's once the last button's light is nearly out.
  EXPECT_EQ(phase, SIMON_PLAY);
  // The third button starts at frame 2 * 30 = 60, and the turn changes hands 28 frames into its
  // 30.
  EXPECT_EQ(playFrom, 60 + 28);

  // Repeating all three buttons ends the turn. The game goes back to the demonstration by itself,
  // with one more button, and plays the sequence again from its start.
  for (int i = 0; i < 3; i++) pressAndFinish(run, phase, run.sequence[i]);
  EXPECT_EQ(phase, SIMON_DEMONSTRATION);
  EXPECT_EQ(run.turnLength, 4);
  tones = demonstrate(run, phase, &playFrom);
  ASSERT_EQ(tones.size(), 4u);
  EXPECT_EQ(tones[0].frame, 20) << "the pause before a later turn";
  for (int i = 0; i < 4; i++) EXPECT_EQ(tones[i].button, run.sequence[i]);
}

TEST(SimonSays, APressFlashesAndSoundsAtSixteenAndTheLastTurnWins) {
  std::srand(4);
  SimonSaysRun run{};
  simonReset(run, 0);
  // Jumps straight to the last turn, which covers the whole sequence, so finishing it must win and
  // not start another demonstration.
  run.turnLength = run.sequenceLength;
  run.sequenceIndex = 0;
  int phase = SIMON_PLAY;
  for (int i = 0; i < run.sequenceLength; i++) {
    std::vector<SimonFrame> frames;
    EXPECT_TRUE(simonTakesPress(run));
    pressAndFinish(run, phase, run.sequence[i], &frames);
    // A press takes 24 frames until it has been judged: the figure is done after 16, and the rest
    // belong to the button's light.
    ASSERT_EQ(frames.size(), 24u);
    EXPECT_EQ(frames[15].flash, run.sequence[i]);
    EXPECT_EQ(frames[15].sound, run.sequence[i]);
    EXPECT_EQ(frames[16].lit, run.sequence[i]);
    EXPECT_EQ(frames[17].flash, run.sequence[i]);
  }
  EXPECT_EQ(phase, SIMON_WIN);
}

TEST(SimonSays, AWrongButtonFailsAtOnceAndShowsTheCrossOnIt) {
  std::srand(5);
  SimonSaysRun run{};
  simonReset(run, 1);
  int phase = SIMON_PLAY;
  // Two further on, modulo 4, is a different button whatever the right one is: 3 gives 1, for
  // example.
  const int wrong = (run.sequence[0] + 2) % 4;
  simonPress(run, phase, wrong);
  EXPECT_EQ(phase, SIMON_WRONG);
  EXPECT_EQ(run.wrongButton, wrong);
  int cancels = 0;
  for (int f = 1; f <= 30; f++) {
    const SimonFrame shown = simonStep(run, phase);
    // This loop counts from 1, so f is the number of the frame, and the cross appears on the 16th,
    // when a correct press would flash.
    EXPECT_EQ(shown.cross, f >= 16) << f;
    cancels += shown.cancel;
  }
  EXPECT_EQ(cancels, 1);
  // His press ends into the failure, and the failure's end hands it over.
  EXPECT_FALSE(simonFigureDone(run, phase));
  EXPECT_EQ(run.pressedButton, SIMON_FAILING);
  EXPECT_TRUE(simonFigureDone(run, phase));
}

TEST(SimonSays, AFinishingPressHoldsTheNextOneBack) {
  std::srand(6);
  SimonSaysRun run{};
  simonReset(run, 0);
  int phase = SIMON_PLAY;
  simonPress(run, phase, run.sequence[0]);
  // 17 frames here and 7 below make the 24 that a press needs. In between the figure is idle
  // again, but a new press must still wait, because sequenceIndex has yet to move on.
  for (int f = 0; f < 17; f++) simonStep(run, phase);
  simonFigureDone(run, phase);
  EXPECT_EQ(run.pressedButton, SIMON_IDLE);
  EXPECT_FALSE(simonTakesPress(run)) << "the first press is still being judged";
  for (int f = 0; f < 7; f++) simonStep(run, phase);
  EXPECT_TRUE(simonTakesPress(run));
  EXPECT_EQ(run.sequenceIndex, 1);
}

}  // namespace
