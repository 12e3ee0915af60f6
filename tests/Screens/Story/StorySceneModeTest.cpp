// Scene mode of the world map, frame by frame on the built archive: the opening and the
// closing, a line's keys, a question that starts a lesson and comes back, the skip rule
// and a won boss whose win scene plays before the result is recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/PlayerInfo.h"
#include "Screens/Effects/StoryBlockFade.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

// A small scene: Vaz asks whether to take lesson 2, then says one more line.
const StorySceneAction kQuestion[] = {
    {SCENE_ADD, nullptr, 0, 0, 0, 0},
    {SCENE_ASK, "Show me  I know", 0, 30, 100, 1002},
    {SCENE_LINE, "A lesson?", 0, 1, 10, 0},
    {SCENE_LINE, "Off we go.", 0, 1, 10, 0},
    {SCENE_END, nullptr, 0, 0, 0, 0},
    {SCENE_ADD, nullptr, 0, 0, 0, 0},
    {SCENE_ASK_LOW, "\x01おしえて　だいじょうぶ", 0, 30, 100, 1002},
    {SCENE_LINE, "\x01じゅぎょう？", 0, 1, 10, 0},
    {SCENE_LINE, "\x01いこう。", 0, 1, 10, 0},
    {SCENE_END, nullptr, 0, 0, 0, 0},
};

class StorySceneModeTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(2);
    STAGE_iCurrent = getStoryStage(101);
  }

  // Frames until `done` holds or n have passed; the frames it took.
  template <typename Done>
  int runUntil(Done done, int n) {
    int f = 0;
    while (f < n && !done()) {
      mgr->process();
      f++;
    }
    return f;
  }
  void hold(SDLKey key, int frames) {
    pushKey(key);
    runFrames(frames);
    pushKeyUp(key);
    runFrames(1);
  }

  StoryModeScreen* map = nullptr;
};

// The first line a script says, in English.
const char* firstLine(const StorySceneAction* script) {
  for (const StorySceneAction* a = script; a != nullptr && a->op != SCENE_END; a++)
    if (a->op == SCENE_LINE) return a->text;
  return nullptr;
}

TEST_F(StorySceneModeTest, TheOpeningRunsThirtyFramesThenTheScriptAndItsSong) {
  map->sceneReturnState = STORY_MAP_WIN;
  map->playScene(kQuestion, SCENE_RESULT, false);
  EXPECT_EQ(map->mode, 1);
  EXPECT_EQ(runUntil([&] { return map->scenePhase == 1; }, 60), 30);
  EXPECT_TRUE(std::strcmp(next_song_path, "Quillon.eos5") == 0 || std::strcmp(current_song_path, "Quillon.eos5") == 0);
  runFrames(1);
  EXPECT_STREQ(sc_storyCharDialog.text, "A lesson?");
}

TEST_F(StorySceneModeTest, ALessonQuestionLeavesForTheTutorialAndComesBackToTheNextLine) {
  map->playScene(kQuestion, SCENE_RESULT, false);
  runUntil([&] { return map->scene.questionFrames >= 19; }, 200);
  ASSERT_EQ(map->scene.questionFrames, 19);
  tapKey(SDLK_s);  // one frame short of the answer delay: taken only at 20
  EXPECT_EQ(mgr->stack->size(), 1);
  tapKey(SDLK_s);
  EXPECT_EQ(mgr->stack->size(), 2) << "the lesson's covering transition";
  runUntil([&] { return mgr->stack->size() == 3 && top<TutorialDemoScreen>() != nullptr; }, 120);
  ASSERT_EQ(mgr->stack->size(), 3);
  EXPECT_EQ(mgr->getScreen(0), map);
  EXPECT_NE(dynamic_cast<GameScreen*>(mgr->getScreen(1)), nullptr);
  auto* lesson = dynamic_cast<TutorialDemoScreen*>(mgr->getScreen(2));
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->story, 1);
  EXPECT_EQ(lesson->direct, 0) << "a story lesson is no demonstration: a key must not leave it for the title";
  EXPECT_EQ(sc_storyCharDialog.read, false);
  tapKey(SDLK_s);
  runFrames(30);
  ASSERT_EQ(top<TutorialDemoScreen>(), lesson) << "a key of the lesson left it";
  // Enter leaves the lesson for the scene, through the lesson's own hand-back.
  tapKey(SDLK_RETURN);
  runUntil([&] { return sc_storyCharDialog.text != nullptr && std::strcmp(sc_storyCharDialog.text, "Off we go.") == 0; },
           200);
  EXPECT_STREQ(sc_storyCharDialog.text, "Off we go.");
  runUntil([&] { return mgr->stack->size() == 1; }, 120);  // the transition uncovering the scene
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(mgr->getScreen(0), map);
}

TEST_F(StorySceneModeTest, ReturnSkipsOnlyASkippableSceneAndTheClosingEndsAtSeventeen) {
  for (bool skippable : {false, true}) {
    map->sceneReturnState = STORY_MAP_WIN;
    map->playScene(kQuestion, SCENE_RESULT, skippable);
    runUntil([&] { return map->scenePhase == 1; }, 60);
    runFrames(3);
    tapKey(SDLK_RETURN);
    runFrames(1);
    EXPECT_EQ(map->scenePhase == 3, skippable) << skippable;
    if (!skippable) {
      sc_sceneFinished = true;  // the end of the script
      runFrames(1);
    }
    ASSERT_EQ(map->scenePhase, 3);
    const int closed = map->frameCounter;
    EXPECT_EQ(closed + runUntil([&] { return map->mode == 0; }, 40), SCENE_CLOSING_FRAMES);
    EXPECT_EQ(map->mapState, STORY_MAP_WIN);
    for (const StoryCharacter& c : sc_storyCharacters) EXPECT_EQ(c.portrait_img, nullptr);
  }
}

TEST_F(StorySceneModeTest, AWonBossPlaysItsWinSceneThenRecordsAndSaves) {
  STAGE_iCurrent = getStoryStage(110);
  sm_stage_clear = 110;
  map->resultCode = 1100;
  map->missionWin();
  map->sceneReturnState = STORY_MAP_CUT_SCENE;
  ASSERT_EQ(map->mode, 1);
  ASSERT_NE(map->scene.sceneScript, nullptr);
  runUntil([&] { return map->scenePhase == 1; }, 60);
  runFrames(1);
  sc_sceneFinished = true;
  runUntil([&] { return map->mode == 0; }, 40);
  ASSERT_EQ(map->mapState, STORY_MAP_CUT_SCENE);
  // The world's cut scene plays, and its end hands the win back.
  runUntil([&] { return map->mapState == STORY_MAP_WIN; }, 3000);
  EXPECT_EQ(map->mapState, STORY_MAP_WIN);
  runUntil([&] { return map->mapState == STORY_MAP_IDLE; }, 400);
  EXPECT_EQ(getStageStatus(110), 1);
}

TEST_F(StorySceneModeTest, AClearedRuleStagePlaysItsWinSceneOnceTheResultWindowHasClosed) {
  // The pause menu's skip, plain and with the special objective.
  const struct {
    int id;
    bool special;
  } cases[] = {{101, false}, {102, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const int index = getStoryStage(c.id);
    // A win with the special objective met plays the stage's own special win scene, or
    // its win scene when it has none.
    const StorySceneAction* script =
        c.special && sceneStages[index].specialWin != nullptr ? sceneStages[index].specialWin : sceneStages[index].win;
    const char* line = firstLine(script);
    ASSERT_NE(line, nullptr);
    map->enterStage(index);
    runUntil([&] { return gs != nullptr && !gs->frameFrozen; }, 400);
    ASSERT_NE(gs, nullptr);
    gs->stageLink->clearStage(c.special);
    runUntil([&] { return top<StoryBlockFade>() != nullptr; }, 300);
    ASSERT_NE(top<StoryBlockFade>(), nullptr);
    EXPECT_NE(map->scene.sceneScript, script) << "no scene under the window";
    runUntil([&] { return top<StoryBlockFade>() == nullptr; }, 1000);
    ASSERT_EQ(mgr->getTopScreen(), map);
    EXPECT_EQ(map->resultCode % 10, c.special ? 1 : 0);
    ASSERT_EQ(map->mode, 1) << "the win scene, not the map's win at once";
    EXPECT_EQ(map->scene.sceneScript, script);
    runUntil([&] { return sc_storyCharDialog.text == line && sc_storyCharDialog.step >= 15; }, 300);
    EXPECT_EQ(sc_storyCharDialog.text, line);
    // The scene ends into the map's win, which records the stage.
    sc_sceneFinished = true;
    runUntil([&] { return map->mode == 0; }, 60);
    runUntil([&] { return map->mapState == STORY_MAP_IDLE; }, 400);
    EXPECT_NE(getStageStatus(c.id), 0);
  }
}

}  // namespace
