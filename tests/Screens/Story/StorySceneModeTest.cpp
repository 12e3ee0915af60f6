// Scene mode of the world map, frame by frame on the built archive: the opening and the
// closing as drawn, the name tabs of a new speaker as drawn, a line's keys, a question that starts a lesson and comes back, the skip rule
// and a won boss whose win scene plays before the result is recorded.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>
#include <string>

#include "Engine/PlayerInfo.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryBlockFade.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"
#include "support/DrawRecording.h"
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

// Vaz says a line, then Keph answers: Keph's tab comes in as Vaz's leaves.
const StorySceneAction kTwoSpeakers[] = {
    {SCENE_ADD, nullptr, 0, 0, 0, 0},
    {SCENE_ADD, nullptr, 1, 0, 0, 0},
    {SCENE_LINE, "One.", 0, 0, 1, 0},
    {SCENE_LINE, "Two.", 1, 0, 1, 0},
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

  // What one frame draws of `picture` on the screen: its (x, y, alpha) in order.
  std::vector<std::array<int, 3>> drawnOf(const std::vector<qln_test::Drawn>& frame, const OwnedSurface& picture) {
    std::vector<std::array<int, 3>> at;
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame, picture.get()))
      if (d.dst == video) at.push_back({d.x, d.y, d.alpha});
    return at;
  }
  std::vector<qln_test::Drawn> frame() {
    return recording.during([&] { mgr->process(); });
  }

  StoryModeScreen* map = nullptr;
  qln_test::DrawRecording recording;
};

// The first line a script says, in English.
const char* firstLine(const StorySceneAction* script) {
  for (const StorySceneAction* a = script; a != nullptr && a->op != SCENE_END; a++)
    if (a->op == SCENE_LINE) return a->text;
  return nullptr;
}

using At = std::vector<std::array<int, 3>>;

TEST_F(StorySceneModeTest, TheOpeningRunsThirtyFramesThenTheScriptAndItsSong) {
  map->sceneReturnState = STORY_MAP_WIN;
  map->playScene(kQuestion, SCENE_RESULT, false);
  EXPECT_EQ(map->mode, 1);
  EXPECT_EQ(runUntil([&] { return map->scenePhase == 1; }, 60), 30);
  EXPECT_TRUE(std::strcmp(next_song_path, "Quillon.eos5") == 0 || std::strcmp(current_song_path, "Quillon.eos5") == 0);
  runFrames(1);
  EXPECT_STREQ(sc_storyCharDialog.text, "A lesson?");
}

// Frame t of the opening: the bars slide for t below 10, then the logo and the window
// stand where the new count u = t + 1 puts them, overshooting and settling; the dimming
// overlay rises from u 25; at u 30 the dimmed map is drawn whole.
TEST_F(StorySceneModeTest, TheOpeningDrawsEachFrameWhereItsCountPutsIt) {
  map->playScene(kQuestion, SCENE_RESULT, false);
  StorySceneMode& scene = map->scene;
  struct Expected {
    int t, barTop, barBottom, logoY, windowY, fadeAlpha;  // fadeAlpha -1: not drawn
  };
  const Expected table[] = {
      {0, -64, 240, 0, 0, -1},   {1, -58, 234, 0, 0, -1},   {9, -7, 183, 0, 0, -1},
      {10, 0, 176, -76, 283, -1}, {11, 0, 176, -66, 272, -1}, {19, 0, 176, 10, 186, -1},
      {20, 0, 176, 13, 183, -1}, {21, 0, 176, 8, 188, -1},   {22, 0, 176, 11, 185, -1},
      {23, 0, 176, 9, 187, -1},  {24, 0, 176, 10, 186, 25},  {28, 0, 176, 10, 186, 125},
      {29, 0, 176, 10, 186, -1},
  };
  int t = 0;
  for (const Expected& e : table) {
    std::vector<qln_test::Drawn> drawn;
    while (t <= e.t) drawn = frame(), t++;
    SCOPED_TRACE(e.t);
    ASSERT_EQ(map->mode, 1);
    EXPECT_EQ(drawnOf(drawn, scene.formatBarTop), (At{{0, e.barTop, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.formatBarBottom), (At{{0, e.barBottom, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.storyModeBigLogo), e.t < 10 ? At{} : (At{{38, e.logoY, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.sceneDialog), e.t < 10 ? At{} : (At{{16, e.windowY, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.imgMapFade), e.fadeAlpha < 0 ? At{} : (At{{20, 64, e.fadeAlpha}}));
    EXPECT_EQ(drawnOf(drawn, scene.imgMapFadeStatic).size(), e.t == 29 ? 1u : 0u);
  }
  EXPECT_EQ(map->scenePhase, 1);
}

// A new speaker's tab bounces in (-74, -56, -38, 20, 14, 16) from the line's fourth frame
// while the last speaker's slides out to the right, fading; the text shows in the 14th.
TEST_F(StorySceneModeTest, ANewSpeakersTabComesInAsTheLastOnesLeaves) {
  map->playScene(kTwoSpeakers, SCENE_RESULT, false);
  runUntil([&] { return map->scenePhase == 1; }, 60);
  runUntil([&] { return sc_storyCharDialog.step > SCENE_TEXT_STEP + 2; }, 60);
  pushKey(SDLK_s);
  std::vector<qln_test::Drawn> drawn;
  for (int f = 0; f < 10 && sc_storyCharDialog.speaker != 1; f++) drawn = frame();
  ASSERT_EQ(sc_storyCharDialog.speaker, 1);
  pushKeyUp(SDLK_s);
  SDL_Surface* vaz = map->scene.getCharTab(0);
  SDL_Surface* keph = map->scene.getCharTab(1);
  const int kephX[] = {0, 0, 0, -74, -56, -38, 20, 14, 16, 16};  // 0: not drawn
  for (int k = 0; k < 14; k++) {
    if (k > 0) drawn = frame();
    SCOPED_TRACE(k);
    std::vector<qln_test::Drawn> left = qln_test::DrawRecording::of(drawn, vaz);
    if (k < 4) {
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(left[0].x, 64 * (k + 1) + 16);
      EXPECT_EQ(left[0].alpha, 255 - 50 * (k + 1));
    } else {
      EXPECT_TRUE(left.empty());
    }
    std::vector<qln_test::Drawn> coming = qln_test::DrawRecording::of(drawn, keph);
    const int x = k < 10 ? kephX[k] : 16;
    ASSERT_EQ(coming.size(), x == 0 ? 0u : 1u);
    if (x != 0) {
      EXPECT_EQ(coming[0].x, x);
    }
    bool text = false;
    for (const qln_test::Drawn& d : qln_test::DrawRecording::texts(drawn)) text = text || d.text == "Two.";
    EXPECT_EQ(text, k == 13);
  }
}

// The closing brightens the map in its first five frames (the overlay drawn at 100, 75,
// 50, 25, 0), then slides the bars, the logo and the window out over twelve.
TEST_F(StorySceneModeTest, TheClosingDrawsTheMapBrighteningThenTheLayoutSlidingOut) {
  map->sceneReturnState = STORY_MAP_WIN;
  map->playScene(kQuestion, SCENE_RESULT, false);
  runUntil([&] { return map->scenePhase == 1; }, 60);
  sc_sceneFinished = true;
  runFrames(1);
  ASSERT_EQ(map->scenePhase, 3);
  StorySceneMode& scene = map->scene;
  for (int t = 0; t < SCENE_CLOSING_FRAMES; t++) {
    std::vector<qln_test::Drawn> drawn = frame();
    SCOPED_TRACE(t);
    const int k = t - 5;
    EXPECT_EQ(drawnOf(drawn, scene.imgMapFade), t < 5 ? (At{{20, 64, 100 - 25 * t}}) : At{});
    EXPECT_EQ(drawnOf(drawn, scene.formatBarTop), (At{{0, t < 5 ? 0 : -(k * 64) / 12, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.storyModeBigLogo), (At{{38, t < 5 ? 10 : 10 - (k * 56) / 12, 255}}));
    EXPECT_EQ(drawnOf(drawn, scene.sceneDialog), (At{{16, t < 5 ? 186 : 186 + (k * 54) / 12, 255}}));
  }
  EXPECT_EQ(map->mode, 0);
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
