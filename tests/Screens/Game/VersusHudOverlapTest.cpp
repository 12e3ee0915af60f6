// The versus layout's pictures where the arena lays them: the stance labels, the auto
// gauge's word and the Expert's mark words keep every letter under the time counters, the
// auto gauge and the danger bar, frame by frame as those pictures come in.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/AI.h"
#include "Engine/PuzzleBoard.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "TextInBoxCheck.h"
#include "support/ManagerFixture.h"

namespace {

struct Area {
  int x, y, w, h;
};
// Each side's stance label, and where its auto gauge stands (player 1's follows its board).
const Area STANCE_LABEL[2] = {{14, 49, 64, 11}, {242, 49, 64, 11}};
const int GAUGE_AT[2][2] = {{-1, -1}, {217, 53}};

// A label's letters: where they lie and the colour each pixel has.
struct Letters {
  std::string name;
  std::vector<std::pair<int, int>> at;
  std::vector<unsigned> colour;
};

// The letters of a picture drawn alone: its light ink, brighter than any plate or rim.
Letters letters(std::string name, SDL_Surface* alone, Area a) {
  Letters out{std::move(name), {}, {}};
  for (int y = a.y; y < a.y + a.h; y++) {
    for (int x = a.x; x < a.x + a.w; x++) {
      Uint8 r, g, b;
      SDL_GetRGB(GetPixel(alone, x, y), alone->format, &r, &g, &b);
      if (r + g + b < 540) continue;
      out.at.emplace_back(x, y);
      out.colour.push_back(GetPixel(alone, x, y));
    }
  }
  return out;
}

class VersusHudOverlap : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    startManager(1);
    startAfterTheLogos();
    mgr->drawing = false;
    arena = new GameScreen();
    mgr->addScreen(arena);
    two = new TwoPlayerScreen(arena, CHARACTER_VAZ, SKILL_BEGINNER, LEVEL_NORMAL, 0, CHARACTER_KEPH, SKILL_BEGINNER,
                              LEVEL_NORMAL, 1, false, false, true, true, true);
    mgr->addScreen(two);
    for (int i = 0; i < 2000 && two->phase != TWO_PHASE_PLAY; i++) mgr->process();
    ASSERT_EQ(two->phase, TWO_PHASE_PLAY);
    for (int s = 0; s < 2; s++) two->ai[s]->enabled = false;
    frame = CreateBuffer(320, 240);
    alone = CreateBuffer(320, 240);
  }
  void TearDown() override {
    SDL_FreeSurface(frame);
    SDL_FreeSurface(alone);
    ManagerTest::TearDown();
  }

  // The labels of the given sides as they show by themselves: the stance label, and the
  // auto gauge's word while an empty gauge shows it.
  std::vector<Letters> labels(const std::vector<int>& sides) {
    std::vector<Letters> out;
    for (int s : sides) {
      const std::string side = " of side " + std::to_string(s + 1);
      SDL_FillRect(alone, nullptr, 0);
      arena->DrawStanceType(alone, s, STANCE_LABEL[s].x, STANCE_LABEL[s].y);
      out.push_back(letters("stance label" + side, alone, STANCE_LABEL[s]));
      const PuzzleBoard& b = arena->board[s];
      if (b.skill == SKILL_EXPERT && !b.voidTimerMode && b.comboTimer > 0) {
        // the chain-cancel and drop marks' words over the board's corners
        SDL_FillRect(alone, nullptr, 0);
        DrawFrame(alone, &animLText, 0, b.x - 9, b.y + 3);
        out.push_back(letters("chain-cancel word" + side, alone, {b.x - 9, b.y + 3, 26, 13}));
        SDL_FillRect(alone, nullptr, 0);
        DrawFrame(alone, &animRText, 0, b.x + b.colEnd * CELL_SIZE - 18, b.y + 3);
        out.push_back(letters("drop word" + side, alone, {b.x + b.colEnd * CELL_SIZE - 18, b.y + 3, 26, 13}));
      }
      if (b.skill == SKILL_BEGINNER && b.comboTimer == 0 && b.autoGauge == 0) {
        SDL_FillRect(alone, nullptr, 0);
        arena->DrawAutoGauge(alone, s, GAUGE_AT[s][0], GAUGE_AT[s][1]);
        out.push_back(letters("auto gauge" + side, alone, {0, 0, 320, 240}));
      }
    }
    return out;
  }

  // Draws the match frame after frame, stepping the pictures as the screen does, and
  // finds every letter of the labels as the labels alone show it.
  void expectLettersClear(const std::function<void()>& step, int frames, const std::vector<int>& sides = {0, 1}) {
    const std::vector<Letters> shown = labels(sides);
    for (const Letters& l : shown) ASSERT_FALSE(l.at.empty()) << l.name << " has no letters";
    for (int f = 0; f < frames; f++) {
      SCOPED_TRACE(testing::Message() << "frame " << f);
      SDL_FillRect(frame, nullptr, 0);
      arena->draw(frame);
      two->draw(frame);
      for (const Letters& l : shown) {
        int covered = 0;
        for (size_t k = 0; k < l.at.size(); k++) covered += GetPixel(frame, l.at[k].first, l.at[k].second) != l.colour[k];
        EXPECT_EQ(covered, 0) << l.name << ": letters covered";
      }
      step();
    }
  }

  GameScreen* arena = nullptr;
  TwoPlayerScreen* two = nullptr;
  SDL_Surface* frame = nullptr;
  SDL_Surface* alone = nullptr;
};

TEST_F(VersusHudOverlap, TheAutoGaugeFillingAndFlashingLeavesTheStanceLabelsWhole) {
  for (int s = 0; s < 2; s++) arena->board[s].autoGauge = AUTO_GAUGE_FULL / 2;
  expectLettersClear([] {}, 1);
  for (int s = 0; s < 2; s++) {
    arena->board[s].autoGauge = AUTO_GAUGE_FULL;
    arena->board[s].autoGaugeAnim = 0;
  }
  expectLettersClear(
      [&] {
        for (int s = 0; s < 2; s++) arena->AdvanceAutoGauge(s);
      },
      40);
}

// The counter's picture keeps off both labels; side 2's counter writes its seconds and
// hundredths over its stance label's place all but the first columns, where the stance is
// named, and a Beginner's 15 seconds take two digits. An Expert's time chain points at
// its digits short of side 2's stance and keeps its chain-cancel and drop words whole;
// side 1's chain-cancel word is placed on that side's stance label itself, so only side 2
// is held to it.
TEST_F(VersusHudOverlap, EachTimeCounterSlidingInLeavesTheStanceLabelsWhole) {
  struct Case {
    const char* name;
    int skill;
    bool voidTimer, chain;  // chain: an Expert's time chain, else its turn into a time combo
    std::vector<int> sides;
  } cases[] = {{"Beginner's", SKILL_BEGINNER, false, false, {0, 1}},
               {"Advanced's", SKILL_ADVANCED, false, false, {0, 1}},
               {"the void's", SKILL_EXPERT, true, false, {0, 1}},
               {"the time chain's", SKILL_EXPERT, false, true, {1}},
               {"the time chain turning into a combo", SKILL_EXPERT, false, false, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < 2; s++) {
      arena->board[s].skill = c.skill;
      arena->board[s].voidTimerMode = c.voidTimer;
      arena->board[s].comboTimer = 460;
      arena->board[s].timeChainMode = c.chain;
    }
    expectLettersClear(
        [&] {
          for (int s = 0; s < 2; s++) {
            arena->AdvanceTimeCombo(s);
            arena->AdvanceTimeChain(s);
          }
        },
        12, c.sides);
  }
}

// The walks' text-in-box check reads the stance label and the mark words as words: a
// picture laid over either is found as covering letters.
TEST_F(VersusHudOverlap, TheStanceLabelAndTheMarkWordsAreJudgedAsWords) {
  PuzzleBoard& b = arena->board[1];
  b.skill = SKILL_EXPERT;
  b.voidTimerMode = false;
  b.comboTimer = 460;
  SDL_Surface* patch = CreateBuffer(8, 8);
  SDL_FillRect(patch, nullptr, SDL_MapRGB(patch->format, 200, 30, 30));
  const struct {
    const char* what;
    int x, y;
  } cases[] = {{"stance label", STANCE_LABEL[1].x + 2, STANCE_LABEL[1].y + 2},
               {"chain-cancel word", b.x - 9 + 4, b.y + 3},
               {"drop word", b.x + b.colEnd * CELL_SIZE - 18 + 4, b.y + 3}};
  for (const auto& c : cases) {
    DrawnPieces record;
    arena->draw(frame);
    two->draw(frame);
    DrawImage(frame, patch, c.x, c.y);
    const std::string at = "covered by a later picture at " + std::to_string(c.x) + "," + std::to_string(c.y);
    bool found = false;
    for (const std::string& f : textsOutsideTheirBoxes(record.pieces())) found = found || f.find(at) != std::string::npos;
    EXPECT_TRUE(found) << c.what;
  }
  SDL_FreeSurface(patch);
}

// Side 2's words and figures below its special gauge stay on the column under them: an
// Expert's drop word stops short of the column's right rim, and a Beginner's time counter
// writes its hundredths above the column's bottom. (An Expert's seconds and hundredths
// are written on the special gauge, where the arena places both.)
TEST_F(VersusHudOverlap, SideTwosWordsAndFiguresStandInsideItsColumn) {
  PuzzleBoard& b = arena->board[1];
  for (int skill : {SKILL_EXPERT, SKILL_BEGINNER}) {
    SCOPED_TRACE(skill == SKILL_EXPERT ? "Expert" : "Beginner");
    b.skill = skill;
    b.voidTimerMode = false;
    b.comboTimer = 460;
    DrawnPieces record;
    arena->draw(frame);
    two->draw(frame);
    for (const std::string& f : textsOutsideTheirBoxes(record.pieces())) {
      int x = 0, y = 0;
      ASSERT_EQ(std::sscanf(f.c_str(), "letters at %d,%d", &x, &y), 2) << f;
      EXPECT_FALSE(x >= 160 && y >= b.y + 3) << f;
    }
  }
}

TEST_F(VersusHudOverlap, TheDangerBarRisingLeavesTheAutoGaugesWordAndTheStanceLabelsWhole) {
  for (int s = 0; s < 2; s++) {
    arena->board[s].dangerLatch = 300;
    arena->board[s].dangerTime = 250;
  }
  expectLettersClear(
      [&] {
        for (int s = 0; s < 2; s++) arena->AdvanceDangerBar(s);
      },
      12);
}

}  // namespace
