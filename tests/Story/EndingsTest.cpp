// The endings' counts apart from their pictures: the festival's waves and large figure on
// animations of the test's own, the slides of the dialogue, the last picture's keys, and
// the shape of the first ending's scripts.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "CutScripts.h"
#include "Story/Endings.h"

namespace {

// An animation of `frames` frames of `duration` draws each, played once.
struct TestAnim {
  AEXFrameInfo info[8] = {};
  void into(AnimationEX& a, int frames, int duration) {
    for (int i = 0; i < frames; i++) info[i] = {static_cast<Uint32>(duration), 0};
    a = AnimationEX{};
    a.count = frames;
    a.frameInfo = info;
    a.loopMode = AEX_LOOP_STOP;
    ResetAEX(&a);
  }
};

struct FestivalRun {
  CutShow show = newCutShow(5);
  EndingLook look;
  AnimationEX anims[END_ANIMS];
  TestAnim infos[END_ANIMS];

  explicit FestivalRun(int figureFrames) {
    show.phase = END_FESTIVAL;
    for (int i = 0; i < END_ANIMS; i++) infos[i].into(anims[i], 3, i == 3 ? 10 : figureFrames);
  }
  // Frames in which the figure at x is drawn, over the frames [from, to) of the festival.
  int drawsAt(int x, int from, int to) {
    int draws = 0;
    while (show.phase == END_FESTIVAL && show.frameCount < to) {
      const bool counted = show.frameCount >= from;
      festivalStep(show, look, anims);
      for (int i = 0; i < look.underCount; i++) draws += counted && look.under[i].x == x && look.under[i].frame >= 0;
      for (int i = 0; i < look.overCount; i++) draws += counted && look.over[i].x == x && look.over[i].frame >= 0;
    }
    return draws;
  }
};

TEST(Endings, AFigureWhoseAnimationEndsIsNotDrawnAgainInItsWave) {
  // Each figure's animation lasts 30 frames, far less than a wave.
  FestivalRun run(10);
  const int figure0 = 80 + FESTIVAL_X[0], figure3 = 80 + FESTIVAL_X[3];
  EXPECT_EQ(run.drawsAt(figure0, 0, 290), 30) << "the first wave";
  EXPECT_TRUE(run.look.figureDone[0]);
  FestivalRun shared(10);
  EXPECT_EQ(shared.drawsAt(figure3, 0, 290), 30) << "figure 3 plays the animation figure 0 started over";
  EXPECT_EQ(run.drawsAt(figure0, 290, 590), 30) << "all five come back in the second wave";
  EXPECT_EQ(run.drawsAt(figure0, 590, 950), 30) << "and in the third";
  EXPECT_EQ(run.show.phase, END_PAN);
  EXPECT_EQ(run.show.frameCount, 0);
}

TEST(Endings, FiguresDropInRestAndSinkAndTheLargeFigurePlaysOnce) {
  const int offsets[][2] = {{0, 28}, {13, 2}, {14, 0}, {56, 0}, {57, 0}, {59, 1}, {86, 10}};
  for (const auto& o : offsets) EXPECT_EQ(festivalOffset(o[0]), o[1]) << o[0];
  FestivalRun run(10);
  // The large figure comes 200 frames into the third wave, at frame 800, for its 30.
  EXPECT_EQ(run.drawsAt(128, 0, 950), 30);
  EXPECT_TRUE(AEXEnded(&run.anims[3]));
}

// The dialogue phase on a script of slides: a faded slide takes 22 frames, a slide put at
// once resumes the dialogue in the frame it is asked for, and a slide that does not exist
// is passed over.
TEST(Endings, SlidesFadeInOverTwentyTwoFramesOrComeAtOnce) {
  const StoryCutSceneAction script[] = {{CUT_OP_SLIDE_FADE, nullptr, nullptr, 0},
                                        {CUT_OP_SLIDE, nullptr, nullptr, 1},
                                        {CUT_OP_SLIDE, nullptr, nullptr, 40},
                                        {CUT_OP_LINE, "VAZ", "A", 100},
                                        {CUT_OP_END, nullptr, nullptr, 0}};
  resetCutDialog();
  CutShow show = newCutShow(5);
  show.phase = END_DIALOGUE;
  EndingLook look;
  CutDialogBox box;
  cutDialogStart(box, script);
  box.dialogRunning = true;
  box.dialogStepTaken = false;
  int frames = 0;
  while (look.slideIndex != 0 && frames < 100) {
    endingDialoguePrepare(show, look, box);
    frames++;
    if (frames == 1) {
      EXPECT_EQ(look.fadingSlide, 0);
      EXPECT_EQ(look.slideAlpha[0], 12) << "a faded slide starts from nothing";
    }
  }
  EXPECT_EQ(frames, 22);
  EXPECT_EQ(curDialog_EndingState, -1);
  endingDialoguePrepare(show, look, box);
  EXPECT_EQ(look.slideIndex, 1) << "put at once, in its frame";
  EXPECT_EQ(endingDialoguePrepare(show, look, box), 0);
  EXPECT_EQ(look.slideIndex, 1) << "no slide 40";
  EXPECT_EQ(curDialog_EndingState, -1);
  EXPECT_EQ(endingDialoguePrepare(show, look, box), CUT_LINE_STARTS) << "the dialogue goes on past it";
  EXPECT_EQ(endingDialogueStep(show, look), 0);
}

// A key held through the dialogue moves each line on as soon as it is typed (here at
// once); a slide still takes its 22 frames.
TEST(Endings, AHeldKeyHurriesTheLinesButNotTheSlides) {
  const StoryCutSceneAction script[] = {{CUT_OP_LINE, "VAZ", "A", 150},
                                        {CUT_OP_SLIDE_FADE, nullptr, nullptr, 0},
                                        {CUT_OP_LINE, "KEPH", "B", 150},
                                        {CUT_OP_END, nullptr, nullptr, 0}};
  resetCutDialog();
  CutShow show = newCutShow(5);
  show.phase = END_DIALOGUE;
  EndingLook look;
  CutDialogBox box;
  cutDialogStart(box, script);
  box.dialogRunning = true;
  box.dialogStepTaken = false;
  int frames = 0, slideFrames = 0;
  while (endingDialogueStep(show, look) == 0 && frames < 1000) {
    cutDialogCutHold(box, true);
    endingDialoguePrepare(show, look, box);
    slideFrames += look.fadingSlide == 0;
    cutDialogHoldFrame(box);
    frames++;
  }
  EXPECT_EQ(slideFrames, 22);
  EXPECT_EQ(look.slideIndex, 0);
  EXPECT_LT(frames, 22 + 10) << "the lines held for a frame each, not 150";
  EXPECT_EQ(show.phase, END_TO_WHITE);
}

// The last picture: a key does nothing until its 151st counted frame; the first ending
// also leaves it at frame 901, the second only by a key.
TEST(Endings, TheLastPictureWaitsForItsKeyOrItsTime) {
  for (int type : {5, 6}) {
    SCOPED_TRACE(type);
    CutShow show = newCutShow(type);
    EndingLook look;
    show.phase = END_LAST;
    look.lastAlpha = 0;
    auto frame = [&] {
      if (type == 5) {
        CutDialogBox box;
        ending1Prepare(show, look);
        ending1Step(show, look, box, nullptr);
      } else {
        ending2Prepare(show, look);
        ending2Step(show, look);
      }
    };
    int frames = 0;
    while (show.frameCount < END_LAST_KEY_AFTER && frames < 1000) {
      frame();
      frames++;
    }
    EXPECT_EQ(frames, type == 5 ? 171 : END_LAST_KEY_AFTER) << "the first ending counts once the picture is opaque";
    EXPECT_EQ(endingKey(show, look), 0);
    EXPECT_EQ(show.phase, END_LAST);
    while (show.phase == END_LAST && frames < 2000) {
      frame();
      frames++;
    }
    EXPECT_EQ(show.phase, type == 5 ? END_TO_BLACK : END_LAST);
    if (type == 5) {
      EXPECT_EQ(frames, 22 + END1_LAST_FRAMES - 1);
    }
  }
  CutShow show = newCutShow(6);
  EndingLook look;
  show.phase = END_LAST;
  look.lastAlpha = 255;
  show.frameCount = END_LAST_KEY_AFTER + 1;
  EXPECT_EQ(endingKey(show, look), END_FADE_MUSIC);
  EXPECT_EQ(show.phase, END_TO_BLACK);
  EXPECT_EQ(look.blackAlpha, 0);
}

TEST(Endings, TheTitleFadesInFromItsThirtyFirstFrame) {
  const int alphas[][2] = {{30, 0}, {31, 25}, {32, 51}, {39, 229}, {40, 255}, {100, 255}};
  for (const auto& a : alphas) EXPECT_EQ(ending2TitleAlpha(a[0]), a[1]) << a[0];
}

const char kLatinLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

TEST(CutScripts, TheFirstEndingsScriptsAskForTheSlidesInOrder) {
  struct Shape {
    const StoryCutSceneAction* script;
    size_t steps, expectedSteps;
    int lines, first, last;
    std::set<unsigned> atOnce;
    bool japanese;
  };
  const Shape shapes[] = {
      {CUT_Dialog_6, std::size(CUT_Dialog_6), 78, 48, 3, 71, {12, 21, 22, 23, 24, 25, 26, 27}, false},
      {CUT_Dialog_6_JPN, std::size(CUT_Dialog_6_JPN), 83, 53, 3, 76, {12, 21, 22, 23, 24, 25, 27}, true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.japanese);
    ASSERT_EQ(s.steps, s.expectedSteps);
    int lines = 0, plain = 0, shortHolds = 0;
    unsigned nextSlide = 0;
    int firstSlide = -1, lastSlide = -1;
    for (size_t i = 0; i + 1 < s.steps; i++) {
      const StoryCutSceneAction& a = s.script[i];
      if (a.op == CUT_OP_LINE) {
        const std::string speaker = a.speaker;
        EXPECT_TRUE(speaker == "VAZ" || speaker == "KEPH" || speaker == "ILVO") << speaker;
        EXPECT_TRUE(a.param == 100 || a.param == 150 || a.param == 200 || a.param == 30) << a.param;
        shortHolds += a.param == 30;
        const bool plainLine = s.japanese && a.text[0] != 0x01;
        plain += plainLine;
        // The plain letters have no kana: a Japanese player reads their figures and marks only.
        if (plainLine) EXPECT_EQ(std::string(a.text).find_first_of(kLatinLetters), std::string::npos) << a.text;
        EXPECT_TRUE(s.japanese || a.text[0] != 0x01);
        lines++;
        continue;
      }
      ASSERT_TRUE(a.op == CUT_OP_SLIDE || a.op == CUT_OP_SLIDE_FADE) << i;
      EXPECT_EQ(a.param, nextSlide++) << i;
      EXPECT_EQ(a.op, s.atOnce.count(a.param) ? CUT_OP_SLIDE : CUT_OP_SLIDE_FADE) << a.param;
      if (firstSlide < 0) firstSlide = static_cast<int>(i);
      lastSlide = static_cast<int>(i);
    }
    EXPECT_EQ(s.script[s.steps - 1].op, CUT_OP_END);
    EXPECT_EQ(lines, s.lines);
    EXPECT_EQ(nextSlide, static_cast<unsigned>(END_SLIDES));
    EXPECT_EQ(firstSlide, s.first);
    EXPECT_EQ(lastSlide, s.last);
    EXPECT_EQ(shortHolds, s.japanese ? 0 : 1);
    EXPECT_EQ(plain, s.japanese ? 1 : 0) << "one Japanese line is in the plain letters";
  }
}

}  // namespace
