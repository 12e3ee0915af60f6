// The stage-clear window frame by frame: its phases and the covered moment, the payment
// and its count-up against the purse's cap, the skip window, the rank-up, and the same
// run with and without drawing.
#include "Screens/Story/StoryBlockFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Story/StoryPictures.h"
#include "Story/StoryStages.h"

namespace {

// The map under the window: counts the window's end.
struct CountingMap : StageWinMap {
  int closed = 0;
  // Counts the calls instead of setting a flag, so a second call would show as well.
  void windowClosed() override { closed++; }
};

// Item numbers for SHOP_SetItemStatus. Without the wallet the purse stops at 200 in the cases
// below.
const int WALLET_500 = 0, DOUBLE_POINTS = 12, TRIPLE_POINTS = 25;

// Drives the window by calling step() directly, with no manager, so that one call is exactly one
// frame and the counters can be checked to the frame.
class StoryBlockFadeTest : public testing::Test {
 protected:
  // Tests also call this between their cases to start from a new player, empty keys and a cleared
  // map and flag. It leaves the old window standing until window() replaces it.
  void SetUp() override {
    newPlayer(0, nullptr);
    initKeys();
    map = CountingMap();
    covered = false;
  }

  // A window as stage_End builds it; the test steps it itself.
  StoryBlockFade* window(int clearPoints, int specialPoints, int rank, int oldRank) {
    const StageResult result{203, 1949, clearPoints, specialPoints, rank, oldRank, 0};
    // The constructor already pays the points, so a test must set the purse and the shop items
    // before it asks for a window.
    fade.reset(new StoryBlockFade(&covered, &map, result));
    return fade.get();
  }

  // Steps until the phase is `phase` at counter `counter`; the steps taken.
  int stepTo(int phase, int counter) {
    int steps = 0;
    // The target is tested before the first step, so a window already there takes 0 steps. The
    // limit turns a mark that never comes into a wrong count instead of an endless loop.
    while (!(fade->phase == phase && fade->counter == counter) && steps < 2000) {
      fade->step();
      steps++;
    }
    return steps;
  }

  // On no stack here: the test owns the window.
  std::unique_ptr<StoryBlockFade> fade;
  CountingMap map;
  bool covered = false;
};

TEST_F(StoryBlockFadeTest, PhasesRunInOrderAndTheCoverComesAtThe73rdFrame) {
  window(10, 0, 2, -1);
  // Steps count from the mark before, not from the start: the stripes begin at 34 + 41 = 75, two
  // frames after the cover at 73.
  const struct {
    int phase, counter, steps;
  } marks[] = {{StoryBlockFade::PHASE_COVER, 0, 34}, {StoryBlockFade::PHASE_STRIPES, 0, 41},
               {StoryBlockFade::PHASE_RESULTS, 1, 38}};
  for (const auto& m : marks) EXPECT_EQ(stepTo(m.phase, m.counter), m.steps) << "to phase " << m.phase;
  // The first run has already gone past the cover, so the second part needs a fresh window.
  SetUp();
  window(10, 0, 2, -1);
  for (int frame = 1; frame <= 73; frame++) {
    fade->step();
    EXPECT_EQ(covered, frame == 73) << "frame " << frame;
    // Cleared every frame, so a cover that came early would be reported at its own frame only.
    covered = false;
  }
}

TEST_F(StoryBlockFadeTest, PaysAtOnceWithTheShopsMultiplier) {
  struct Case {
    bool doubled, tripled;
    // 10 + 5 points make 15, doubled 30, tripled 45. With both items the triple alone counts, not
    // 90.
    int paid;
  } cases[] = {{false, false, 15}, {true, false, 30}, {false, true, 45}, {true, true, 45}};
  for (const Case& c : cases) {
    SetUp();
    SHOP_SetItemStatus(WALLET_500, 1);
    SHOP_SetItemStatus(DOUBLE_POINTS, c.doubled);
    SHOP_SetItemStatus(TRIPLE_POINTS, c.tripled);
    playerInfo->RemainingPoints = 100;
    StoryBlockFade* w = window(10, 5, 2, -1);
    EXPECT_EQ(playerInfo->RemainingPoints, 100 + c.paid);
    EXPECT_EQ(playerInfo->TotalPoints, (uint32_t)c.paid);
    // No step has run yet: the purse is already full, while the window still shows the old total
    // and holds the whole payment to count up.
    EXPECT_EQ(w->shownTotal, 100);
    EXPECT_EQ(w->pointsLeft, c.paid);
    EXPECT_EQ(w->clearPoints + w->specialPoints, c.paid);
  }
}

TEST_F(StoryBlockFadeTest, TenPointsCountUpAsThreeThreeThreeOneAndStopAtTheCap) {
  struct Case {
    bool wallet;
    int purse;
    std::vector<int> shown;
  } cases[] = {{true, 250, {253, 256, 259, 260}}, {false, 195, {198, 200, 200, 200}}};
  for (const Case& c : cases) {
    SetUp();
    SHOP_SetItemStatus(WALLET_500, c.wallet);
    playerInfo->RemainingPoints = c.purse;
    StoryBlockFade* w = window(10, 0, 2, -1);
    // The count-up starts with the window's frame 190.
    stepTo(StoryBlockFade::PHASE_RESULTS, 204);
    std::vector<int> left, shown;
    for (int i = 0; i < 4; i++) {
      w->step();
      left.push_back(w->pointsLeft);
      shown.push_back(w->shownTotal);
    }
    EXPECT_EQ(left, (std::vector<int>{7, 4, 1, 0}));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(w->counter, 390) << "the count's end jumps to the rank";
  }
}

TEST_F(StoryBlockFadeTest, AKeySkipsToTheCountOnlyFrom30To174) {
  // Both ends of the range and the frame just outside each.
  for (int at : {29, 30, 174, 175}) {
    SetUp();
    window(10, 0, 2, -1);
    stepTo(StoryBlockFade::PHASE_RESULTS, at);
    // Plants one pressed key straight in the key list; handler() reads it without a step, so the
    // counter moves only if the skip is taken.
    KeyArray[0] = KeySlot{SDLK_s, 1};
    lenKeyArray = 1;
    fade->handler();
    EXPECT_EQ(fade->counter, at == 30 || at == 174 ? 190 : at) << "at " << at;
  }
}

TEST_F(StoryBlockFadeTest, TheRankUpPlaysOnlyWhenTheRankImproves) {
  struct Case {
    int rank, oldRank;
    // An oldRank of -1, a first clear, counts as an improvement; an equal rank does not. The
    // rank-up adds 168 - 69 = 99 frames.
    bool rankUp;
    int resultsFrames;  // from the count's end to the opening
  } cases[] = {{2, -1, true, 168}, {2, 1, true, 168}, {2, 2, false, 69}, {1, 2, false, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rank << " over " << c.oldRank);
    SetUp();
    window(10, 0, c.rank, c.oldRank);
    stepTo(StoryBlockFade::PHASE_RESULTS, 390);
    int frames = 0, rankUpTicks = 0;
    while (fade->phase == StoryBlockFade::PHASE_RESULTS) {
      // The animation is a global shared by all cases, so ticks are seen by comparing its counter
      // around each step, not by its value.
      const int before = animRankUp.counter[0];
      fade->step();
      rankUpTicks += animRankUp.counter[0] != before;
      frames++;
    }
    EXPECT_EQ(frames, c.resultsFrames);
    EXPECT_EQ(rankUpTicks > 0, c.rankUp);
    // The window raises its own oldRank once the better rank has been shown; a worse rank leaves
    // it alone.
    EXPECT_EQ(fade->oldRank, std::max(c.rank, c.oldRank));
  }
}

TEST_F(StoryBlockFadeTest, TheEndTellsTheMapOfTheWinAndShowsIt) {
  window(0, 0, 0, -1);
  // A payment of 0: the finish at the count's first frame, the rank ten frames later.
  stepTo(StoryBlockFade::PHASE_RESULTS, 204);
  fade->step();
  EXPECT_EQ(fade->counter, 390);
  stepTo(StoryBlockFade::PHASE_OPENING, 0);
  // One step short of the end, to show that the map is not told early; the 27th step tells it.
  for (int i = 0; i < 26; i++) fade->step();
  EXPECT_EQ(map.closed, 0);
  // The last step removes the window, which stands on no stack here.
  fade->step();
  EXPECT_EQ(map.closed, 1);
}

TEST_F(StoryBlockFadeTest, ADrawnRunAndAnUndrawnOneAgree) {
  SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
  ASSERT_NE(target, nullptr);
  const auto run = [&](bool drawing) {
    SetUp();
    playerInfo->RemainingPoints = 40;
    // Chosen to pass through both the count-up and the rank-up: 50 points on a purse of 40, and
    // rank 4 over 1.
    window(30, 20, 4, 1);
    std::ostringstream trace;
    for (int frame = 0; frame < 700 && fade->phase != StoryBlockFade::PHASE_OPENING; frame++) {
      // Drawing comes before the step, so any state that draw() changed would show in the trace of
      // that frame or a later one.
      if (drawing) fade->draw(target);
      fade->step();
      trace << fade->phase << ',' << fade->counter << ',' << fade->shownTotal << ',' << fade->pointsLeft << ','
            << fade->bigOffset << ',' << fade->smallOffset << ',' << animRankUp.counter[0] << ';';
    }
    return trace.str();
  };
  EXPECT_EQ(run(true), run(false));
  SDL_FreeSurface(target);
}

// 30 frames make a second and the rest is dropped: 1949 frames are 64 full seconds, 1:04, and one
// frame more gives 1:05.
TEST(FormatTime, WritesMinutesAndTwoDigitSeconds) {
  struct Case {
    int frames;
    const char* text;
  } cases[] = {{0, "0:00"}, {1949, "1:04"}, {1950, "1:05"}, {2099, "1:09"}, {2100, "1:10"}, {36000, "20:00"}};
  for (const Case& c : cases) {
    char text[16];
    FormatTime(text, c.frames);
    EXPECT_STREQ(text, c.text) << c.frames;
  }
}

}  // namespace
