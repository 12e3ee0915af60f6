// The scene's dialogue counters and keys, frame by frame, without a screen.
#include "Story/SceneMode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// All the scene state these tests drive sits in globals such as sc_storyCharDialog and sc_askOp,
// so SetUp starts the manager afresh before each test. The frame count of a question is a member
// instead, and begins at 0 because the test framework builds a new fixture object for each test.
class SceneDialog : public ::testing::Test {
 protected:
  void SetUp() override { InitStorySceneManager(); }

  // Starts a line as the script does: the previous speaker, then the new one.
  void newLine(int prev, int speaker, int wait = 10) {
    // The sc_ask globals are left alone here, so a question planted before this call is still open
    // on the new line.
    StoryCharDialog& d = sc_storyCharDialog;
    d.prevSpeaker = prev;
    d.speaker = speaker;
    d.text = "Line.";
    d.step = 0;
    d.read = false;
    d.typewriter = true;
    d.wait = wait;
  }
  // Frames until the text shows (the dialogue step reaches the text).
  int framesUntilText(bool typing) {
    // The count starts at 1, so the result is the number of steps taken. The bound turns a text
    // that never shows into -1, a failed comparison rather than an endless loop.
    for (int frame = 1; frame < 40; ++frame) {
      STORY_StepSceneDialog(sc_storyCharDialog, typing, questionFrames);
      if (sc_storyCharDialog.step > SCENE_TEXT_STEP - 1) return frame;
    }
    return -1;
  }
  int32_t questionFrames = 0;
};

TEST_F(SceneDialog, TextShowsAfterTheNameTabsHaveMoved) {
  struct Case {
    // The count depends on who spoke before: 12 frames after a previous speaker of -1, 14 when
    // speaker 0 takes over from 3, and 5 when the same speaker goes on.
    int prev, speaker, frames;
  } cases[] = {{-1, 0, 12}, {3, 0, 14}, {0, 0, 5}};
  for (const Case& c : cases) {
    newLine(c.prev, c.speaker);
    EXPECT_EQ(framesUntilText(true), c.frames) << c.prev << " then " << c.speaker;
  }
}

TEST_F(SceneDialog, NameTabsBounceInAndOut) {
  std::vector<int> in, out;
  // Both functions return whether their tab shows at that step, so hidden steps add nothing to the
  // lists. The new tab comes in by 18 a step, overshoots to 20, dips to 14 and rests at 16, while
  // the old one loses 50 alpha a step.
  for (int step = 1; step <= 9; ++step) {
    int x = 0, alpha = 0;
    if (STORY_SpeakerTabX(step, &x)) in.push_back(x);
    if (STORY_PreviousTabX(step, &x, &alpha)) out.push_back(alpha);
  }
  EXPECT_EQ(in, (std::vector<int>{-74, -56, -38, 20, 14, 16}));
  EXPECT_EQ(out, (std::vector<int>{205, 155, 105, 55}));  // gone past the edge from step 5
}

TEST_F(SceneDialog, AcceptCompletesALineThenDismissesItAfterItsWait) {
  newLine(-1, 0);
  const SceneKeys accept{true, false, false};
  int frames = framesUntilText(true);
  // An ASSERT, because the checks below depend on standing exactly at the first text step.
  ASSERT_EQ(frames, 12);
  // At the first text step the typing cannot be cut short; one step later it can.
  EXPECT_EQ(STORY_SceneKeys(accept, false, true, questionFrames), SCENE_KEYS_NOTHING);
  STORY_StepSceneDialog(sc_storyCharDialog, true, questionFrames);
  EXPECT_EQ(STORY_SceneKeys(accept, false, true, questionFrames), SCENE_KEYS_DROP_TEXT);
  EXPECT_FALSE(sc_storyCharDialog.typewriter);
  int stood = 0;
  // Accept is pressed after each step, yet the line is dismissed at the tenth press, which matches
  // newLine's default wait of 10. The bound of 40 ends the loop if the line is never read.
  while (!sc_storyCharDialog.read && stood < 40) {
    STORY_StepSceneDialog(sc_storyCharDialog, false, questionFrames);
    ++stood;
    STORY_SceneKeys(accept, false, false, questionFrames);
  }
  EXPECT_EQ(stood, 10);
}

TEST_F(SceneDialog, AnAnswerIsTakenAtTwentyFramesAndTheHighlightMovesAtTen) {
  const char* answers = "Yes  No";
  // The question is planted before newLine, which does not touch it. With SCENE_ACTION_NONE an
  // accepted answer marks the line read, unlike the lesson action in the next test.
  sc_askOp = answers;
  sc_askAction = SCENE_ACTION_NONE;
  newLine(-1, 0);
  sc_storyCharDialog.typewriter = false;
  const SceneKeys accept{true, false, false}, move{false, false, true};
  while (questionFrames < 9) STORY_StepSceneDialog(sc_storyCharDialog, false, questionFrames);
  // At 9 frames the move is ignored; one step later, at 10, the same key moves the highlight from
  // answer 0 to 1.
  STORY_SceneKeys(move, false, false, questionFrames);
  EXPECT_EQ(sc_askOpSelect, 0);
  STORY_StepSceneDialog(sc_storyCharDialog, false, questionFrames);
  STORY_SceneKeys(move, false, false, questionFrames);
  EXPECT_EQ(sc_askOpSelect, 1);
  while (questionFrames < 19) STORY_StepSceneDialog(sc_storyCharDialog, false, questionFrames);
  STORY_SceneKeys(accept, false, false, questionFrames);
  EXPECT_FALSE(sc_storyCharDialog.read);
  STORY_StepSceneDialog(sc_storyCharDialog, false, questionFrames);
  // Accept is refused at 19 frames and taken at 20. Taking it also clears the question and sets
  // the count back to 0, so a following question has its own delay.
  STORY_SceneKeys(accept, false, false, questionFrames);
  EXPECT_TRUE(sc_storyCharDialog.read);
  EXPECT_TRUE(sc_askSelected);
  EXPECT_EQ(sc_askOp, nullptr);
  EXPECT_EQ(questionFrames, 0);
}

TEST_F(SceneDialog, AnswerZeroOfALessonQuestionIsDecidedNotRead) {
  sc_askOp = "Show me  I know";
  sc_askAction = SCENE_ACTION_LESSON + 4;
  sc_askOpSelect = 0;
  // The delay is planted as already over, so no stepping is needed before the key.
  questionFrames = SCENE_ANSWER_DELAY;
  EXPECT_EQ(STORY_SceneKeys({true, false, false}, false, false, questionFrames), SCENE_KEYS_DECIDE);
  EXPECT_FALSE(sc_storyCharDialog.read);
  EXPECT_NE(sc_askOp, nullptr);  // the question stays open under the lesson
}

TEST(SceneRules, ReturnSkipsOnlyScenesSeenBefore) {
  // A win needs status 1 and a special win status 2. An intro at status 0 can be skipped once
  // lastScene has reached the current scene: 2 against 3 cannot, 3 against 3 can.
  struct Case {
    SceneKind kind;
    int status, lastScene, current;
    bool skippable;
  } cases[] = {
      {SCENE_KIND_SHOP, 0, -1, 0, true},         {SCENE_KIND_WIN, 0, -1, 3, false},
      {SCENE_KIND_WIN, 1, -1, 3, true},          {SCENE_KIND_SPECIAL_WIN, 1, -1, 3, false},
      {SCENE_KIND_SPECIAL_WIN, 2, -1, 3, true},  {SCENE_KIND_INTRO, 0, 2, 3, false},
      {SCENE_KIND_INTRO, 0, 3, 3, true},         {SCENE_KIND_INTRO, 1, -1, 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(STORY_SceneSkippable(c.kind, c.status, c.lastScene, c.current), c.skippable)
        << c.kind << " status " << c.status;
    // Without this reset, sc_sceneFinished would stay true from an earlier skippable case and fail
    // the next one that must not be skipped.
    InitStorySceneManager();
    int32_t frames = 0;
    STORY_SceneKeys({false, true, false}, c.skippable, false, frames);
    EXPECT_EQ(sc_sceneFinished, c.skippable);
  }
}

TEST(SceneRules, SongsOfTheScenes) {
  // The song depends on the stage as well as the scene: the intro of 813 fades out where those of
  // 101 and 610 play the scenes' song, and the wins of 610, 812 and 813 each give a different
  // answer.
  EXPECT_EQ(STORY_SceneSong(-1, SCENE_SHOP, SCENE_KIND_SHOP), SCENE_SONG_SCENES);
  EXPECT_EQ(STORY_SceneSong(101, SCENE_INTRO, SCENE_KIND_INTRO), SCENE_SONG_SCENES);
  EXPECT_EQ(STORY_SceneSong(813, SCENE_INTRO, SCENE_KIND_INTRO), SCENE_SONG_FADE_OUT);
  EXPECT_EQ(STORY_SceneSong(813, SCENE_RESULT, SCENE_KIND_WIN), SCENE_SONG_FINAL);
  EXPECT_EQ(STORY_SceneSong(610, SCENE_RESULT, SCENE_KIND_WIN), SCENE_SONG_MAP);
  EXPECT_EQ(STORY_SceneSong(610, SCENE_INTRO, SCENE_KIND_INTRO), SCENE_SONG_SCENES);
  EXPECT_EQ(STORY_SceneSong(812, SCENE_RESULT, SCENE_KIND_WIN), SCENE_SONG_UNCHANGED);
}

}  // namespace
