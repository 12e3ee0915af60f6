// The scene interpreter on tiny scripts, and the compiled scenes against the box and the
// question table.
#include "Story/StoryScenes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "Story/StoryStages.h"
#include "support/BuiltArchiveFixture.h"

namespace {

const int16_t VAZ = 0, BENI = 3;

StorySceneAction step(int16_t op, int16_t chr = VAZ, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0,
                      const char* text = nullptr) {
  return StorySceneAction{op, text, chr, p1, p2, p3};
}

// A marker step that finishes at once and leaves a trace: the dialogue font.
StorySceneAction mark(int16_t n) { return step(SCENE_FONT, n); }

// Frames until the marker font shows, running at most `limit` frames.
int framesUntilFont(const StorySceneAction* script, int font, int limit = 400) {
  for (int frame = 1; frame <= limit; ++frame) {
    ProcessStoryAction(script);
    if (sc_storyCharDialog.font == font) return frame;
  }
  return -1;
}

class SceneScript : public ::testing::Test {
 protected:
  void SetUp() override {
    PuzzleLANG = 0;
    InitStorySceneManager();
  }
};

TEST_F(SceneScript, JapaneseRunsItsOwnSectionOnly) {
  const StorySceneAction script[] = {
      step(SCENE_ADD),       step(SCENE_LINE, VAZ, 1, 10, 0, "Hi."), step(SCENE_END),
      step(SCENE_ADD),       step(SCENE_LINE, VAZ, 1, 10, 0, "\x01やあ。"), step(SCENE_END),
  };
  PuzzleLANG = 1;
  ProcessStoryAction(script);
  EXPECT_TRUE(sc_LANGDialog);
  EXPECT_EQ(sc_currentAction, 4);
  ASSERT_NE(sc_storyCharDialog.text, nullptr);
  EXPECT_STREQ(sc_storyCharDialog.text, "\x01やあ。");
  sc_storyCharDialog.read = true;
  ProcessStoryAction(script);
  EXPECT_TRUE(sc_sceneFinished);
  EXPECT_EQ(sc_currentAction, 5);
}

TEST_F(SceneScript, PauseLetsTheNextStepRunThatManyFramesLater) {
  for (int16_t n : {0, 1, 7}) {
    InitStorySceneManager();
    const StorySceneAction script[] = {step(SCENE_PAUSE, n), mark(3), step(SCENE_END)};
    EXPECT_EQ(framesUntilFont(script, 3), n + 1) << n;
    EXPECT_EQ(sc_waitframes, 0);
  }
}

TEST_F(SceneScript, MovesReachTheirTargetAndEndOneFrameAfterTheLastStride) {
  struct Case {
    int16_t fromX, toX, toY, speed;
    int moves;  // frames that move the portrait
  };
  const Case cases[] = {
      {60, 60, 0, 20, 0},   // already there: finishes at once
      {-76, 64, 0, 20, 7},  // the scripts' slide-in
      {0, 3, 0, 0, 3},      // a speed of 0 moves by one
      {0, 9, 0, -3, 3},     // a negative speed moves towards the target all the same
      {0, 10, 0, 3, 4},     // 3, 3, 3, then the last pixel
      {0, -10, 4, 3, 4},    // both axes, each stopping at its own target
  };
  for (const Case& c : cases) {
    InitStorySceneManager();
    const StorySceneAction script[] = {step(SCENE_ADD), step(SCENE_PLACE, VAZ, c.fromX, 0),
                                       step(SCENE_MOVE, VAZ, c.toX, c.toY, c.speed), mark(3), step(SCENE_END)};
    int frame = framesUntilFont(script, 3);
    EXPECT_EQ(frame, c.moves + 1) << c.fromX << " to " << c.toX << " by " << c.speed;
    EXPECT_EQ(sc_storyCharacters[0].x, c.toX);
    EXPECT_EQ(sc_storyCharacters[0].y, c.toY);
  }
}

TEST_F(SceneScript, LinesAndCrossFadesWaitWhileQuestionsRunOn) {
  const char* answers = "Yes  No";
  const StorySceneAction script[] = {
      step(SCENE_ADD, VAZ, 7),
      step(SCENE_ASK, 0, 30, 138, 1004, answers),
      step(SCENE_LINE, VAZ, 1, 10, 0, "Lesson?"),
      step(SCENE_CROSS_FADE, VAZ, 9, 1),
      mark(3),
      step(SCENE_END),
  };
  ProcessStoryAction(script);
  // the question is open and its line already started in the same frame
  EXPECT_EQ(sc_askOp, answers);
  EXPECT_EQ(sc_askOpX[0], 30);
  EXPECT_EQ(sc_askOpX[1], 138);
  EXPECT_EQ(sc_askAction, 1004);
  EXPECT_FALSE(sc_askLow);
  EXPECT_EQ(sc_storyCharDialog.step, 0);
  EXPECT_EQ(sc_storyCharDialog.speaker, VAZ);
  EXPECT_EQ(sc_storyCharDialog.prevSpeaker, -1);
  EXPECT_TRUE(sc_storyCharDialog.typewriter);
  EXPECT_EQ(sc_storyCharDialog.wait, 10);
  for (int i = 0; i < 5; ++i) ProcessStoryAction(script);
  EXPECT_EQ(sc_currentAction, 2);  // unread: the line holds
  sc_storyCharDialog.read = true;
  ProcessStoryAction(script);
  EXPECT_EQ(sc_storyCharDialog.step, -1);
  EXPECT_EQ(sc_currentAction, 3);
  EXPECT_EQ(sc_storyCharacters[0].portrait_id_next, 9);
  EXPECT_FALSE(sc_storyCharacters[0].loaded);
  EXPECT_EQ(sc_storyCharacters[0].mirror, 1);
  for (int i = 0; i < 5; ++i) ProcessStoryAction(script);
  EXPECT_EQ(sc_currentAction, 3);  // the drawing has not finished the fade
  sc_alphaFinished = true;
  ProcessStoryAction(script);
  EXPECT_EQ(sc_storyCharacters[0].portrait_id_next, -1);
  EXPECT_FALSE(sc_alphaFinished);
  EXPECT_TRUE(sc_sceneFinished);
}

TEST_F(SceneScript, StepsOutsideTheFormatAreSkipped) {
  // A sixth character finds no slot, steps of characters never added do nothing, a swap
  // with a slot that does not exist is ignored, fades without a portrait finish at once.
  const StorySceneAction script[] = {
      step(SCENE_ADD, 0),           step(SCENE_ADD, 1),          step(SCENE_ADD, 2),
      step(SCENE_ADD, 3),           step(SCENE_ADD, 4),          step(SCENE_ADD, 5),
      step(SCENE_LINE, 5, 1, 10, 0, "Nobody."),                   step(SCENE_MOVE, 5, 100, 0, 1),
      step(SCENE_SWAP, 0, 5),       step(SCENE_SWAP, 0, -1),     step(SCENE_FADE_IN, 0),
      step(SCENE_FADE_OUT, 0),      step(SCENE_ALPHA, 0, 128),   mark(3),
      step(SCENE_END),
  };
  EXPECT_EQ(framesUntilFont(script, 3), 1);
  EXPECT_EQ(getStoryCharIndex(5), -1);
  EXPECT_EQ(getEmptyStoryCharacter(), -1);
  EXPECT_EQ(sc_storyCharDialog.step, -1);
  for (int i = 0; i < STORY_CHARACTER_SLOTS; ++i) EXPECT_EQ(sc_storyCharacters[i].id, i);
}

TEST_F(SceneScript, SwapRemoveAndEndKeepTheSlotsInOrder) {
  const StorySceneAction script[] = {
      step(SCENE_ADD, VAZ, 1), step(SCENE_ADD, BENI, 2), step(SCENE_SHAKE, BENI, 12),
      step(SCENE_SWAP, BENI, 0), step(SCENE_REMOVE, VAZ), mark(3), step(SCENE_PAUSE, 2), step(SCENE_END),
  };
  ProcessStoryAction(script);
  EXPECT_EQ(sc_storyCharacters[0].id, BENI);
  EXPECT_EQ(sc_storyCharacters[0].shake, 12);
  EXPECT_FALSE(sc_storyCharacters[1].inUse);
  EXPECT_EQ(getEmptyStoryCharacter(), 1);
  sc_storyCharacters[0].portrait_img = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) ProcessStoryAction(script);
  EXPECT_TRUE(sc_sceneFinished);
  EXPECT_EQ(sc_storyCharacters[0].portrait_img, nullptr);  // freed at the end
  int at = sc_currentAction;
  ProcessStoryAction(script);
  EXPECT_EQ(sc_currentAction, at);
}

TEST_F(SceneScript, FadesStepByTwentyFiveUntilOpaqueOrClear) {
  const StorySceneAction script[] = {step(SCENE_ALPHA, VAZ, 0), step(SCENE_FADE_IN), mark(3),
                                     step(SCENE_FADE_OUT), mark(4), step(SCENE_PAUSE, 5), step(SCENE_END)};
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0, 0, 0, 0);
  sc_storyCharacters[0] = StoryCharacter{0, 0, VAZ, picture, nullptr, 0, -1, true, 0, true, 0};
  // 25, 50, ... 250, 255, and the frame after sees it opaque
  EXPECT_EQ(framesUntilFont(script, 3), 12);
  EXPECT_EQ(picture->format->alpha, 230);  // the fade-out began in the same frame
  EXPECT_EQ(framesUntilFont(script, 4), 11);
  EXPECT_EQ(picture->format->alpha, 0);
}

// The compiled scenes.

std::vector<const char*> linesOf(const StorySceneAction* script) {
  std::vector<const char*> lines;
  for (int ends = 0; ends < 2; ++script) {
    if (script->op == SCENE_END) ++ends;
    if (script->text != nullptr) lines.push_back(script->text);
  }
  return lines;
}

TEST(CompiledScenes, QuestionsOfferTheirLessonsInBothSections) {
  for (int i = 0; i < sceneScriptCount; ++i) {
    const StorySceneAction* s = sceneScriptNames[i].script;
    std::vector<int> actions[2];
    for (int section = 0; section < 2; ++s) {
      if (s->op == SCENE_ASK || s->op == SCENE_ASK_LOW) {
        EXPECT_EQ(s->op, section == 0 ? SCENE_ASK : SCENE_ASK_LOW) << sceneScriptNames[i].name;
        EXPECT_EQ(s[1].op, SCENE_LINE) << "a question is carried by the next line";
        actions[section].push_back(s->p3);
      }
      if (s->op == SCENE_END) ++section;
    }
    EXPECT_EQ(actions[0], actions[1]) << sceneScriptNames[i].name;
  }
  const StorySceneAction* first = sceneStages[0].intro;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, STORY_SceneScriptByName("SSA_stage_101_Init"));
  bool asksFirstLesson = false;
  for (const StorySceneAction* s = first; s->op != SCENE_END; ++s) asksFirstLesson |= s->p3 == 1000 && s->op == SCENE_ASK;
  EXPECT_TRUE(asksFirstLesson);
  EXPECT_EQ(STORY_SceneScriptByName("SSA_shop_Init"), SSA_shop_Init);
  EXPECT_EQ(STORY_SceneScriptByName("SSA_stage_999_Init"), nullptr);
  for (const StorySceneStage& stage : sceneStages) {
    EXPECT_EQ(stage.lose, nullptr);
    EXPECT_EQ(stage.specialWin, nullptr);
  }
}

class CompiledScenesDrawn : public qln_test::BuiltArchiveTest {};

// A line starts at x 30 in the dialogue window and must end before the "next" marker at
// x 288; a question's answers stand on the row below in the same room.
TEST_F(CompiledScenesDrawn, EveryLineFitsTheDialogueBox) {
  initGameScreenSprites();
  ASSERT_NE(puzzleFontBlackPal, nullptr);
  ASSERT_NE(japaneseFont, nullptr);
  const int room = 288 - 30;
  for (int i = 0; i < sceneScriptCount; ++i) {
    for (const char* line : linesOf(sceneScriptNames[i].script)) {
      int width = line[0] == '\x01' ? GetStringWidthUTF(line + 1, nullptr, japaneseFont)
                                    : GetStringWidth(line, nullptr, puzzleFontBlackPal);
      EXPECT_LE(width, room) << sceneScriptNames[i].name << ": " << line;
      EXPECT_EQ(std::strchr(line, '\n'), nullptr) << "one row a line: " << line;
    }
  }
}

}  // namespace
