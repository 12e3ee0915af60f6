// The world map on the built archive's map, with a stage table of the test's own: a
// stage beside home and a boss, whose Init routines only count their calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Engine/ConfigFile.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/Shop/ShopScreen.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"

namespace {

int initCalls = 0;
int countInit() { return ++initCalls; }

class StoryMapTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    initCalls = 0;
    storyStages[0] = StoryStage{101, countInit, nullptr, nullptr, nullptr, nullptr, nullptr, 4, 24, 0,
                                "First Steps", nullptr, {"CLEAR 4 BLOCKS!", "\x01ブロックを4つ消せ！"}, {}, {}, {}};
    storyStages[1] = StoryStage{110, countInit, nullptr, nullptr, nullptr, nullptr, nullptr, 12, 22, 0,
                                "The Meadow's Guard", nullptr, {"WIN THE BATTLE!", "\x01勝負に勝て！"}, {}, {}, {}};
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(2);
  }
  void TearDown() override {
    resetStoryStages();
    ManagerTest::TearDown();
  }

  void standOn(int x, int y) {
    map->map.walk.posX = map->map.walk.prevX = x;
    map->map.walk.posY = map->map.walk.prevY = y;
    STAGE_iCurrent = map->map.stages.indexByPos(x, y);
  }

  // Frames until the map is idle again or n have passed.
  void runUntilIdle(int n) {
    for (int i = 0; i < n && map->mapState != STORY_MAP_IDLE; i++) mgr->process();
  }

  StoryModeScreen* map = nullptr;
};

TEST_F(StoryMapTest, TheFirstAcceptOpensTheBubbleTheSecondEntersOnlyOnceItIsOpen) {
  setStageStatus(101, 1);  // cleared: no intro scene plays before it
  tapKey(SDLK_RIGHT);
  runUntilIdle(40);
  ASSERT_EQ(map->map.walk.posX, 4);
  ASSERT_EQ(STAGE_iCurrent, 0);
  tapKey(SDLK_s);
  EXPECT_TRUE(map->map.look.bubbleOpen);
  EXPECT_LT(map->map.look.bubblePhase, 6);
  tapKey(SDLK_s);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE) << "a bubble still opening takes no second accept";
  runFrames(6);
  ASSERT_EQ(map->map.look.bubblePhase, 6);
  tapKey(SDLK_s);
  EXPECT_EQ(map->mapState, STORY_MAP_ENTERING);
  int frames = 0;
  while (map->mapState == STORY_MAP_ENTERING && frames < 20) {
    mgr->process();
    frames++;
  }
  EXPECT_EQ(map->mapState, STORY_MAP_IN_STAGE);
  EXPECT_NE(top<BlockFade>(), nullptr);
  runFrames(60);
  EXPECT_EQ(initCalls, 1);
  EXPECT_TRUE(map->hidden);
}

TEST_F(StoryMapTest, LeftShiftOnAnOpenBubbleReplaysTheIntroOfAClearedStageOnly) {
  ASSERT_EQ(sceneStages[0].intro, STORY_SceneScriptByName("SSA_stage_101_Init"));
  standOn(4, 24);
  tapKey(SDLK_s);
  runFrames(6);
  ASSERT_EQ(map->map.look.bubblePhase, 6);
  const bool letters = map->map.look.rankLettersShown;
  tapKey(SDLK_LSHIFT);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE) << "not cleared yet: its intro plays on entering anyway";
  EXPECT_EQ(map->map.look.rankLettersShown, letters) << "an open bubble keeps the letters as they are";

  setStageStatus(101, 1);
  tapKey(SDLK_LSHIFT);
  EXPECT_EQ(map->mapState, STORY_MAP_ENTERING);
  EXPECT_FALSE(map->map.look.bubbleActive);
  int frames = 1;
  while (map->mode == 0 && frames < 20) {
    mgr->process();
    frames++;
  }
  EXPECT_EQ(frames, 12) << "the scene opens at frame 12, with no transition to the stage at 11";
  EXPECT_EQ(top<BlockFade>(), nullptr);
  EXPECT_EQ(map->scene.sceneScript, sceneStages[0].intro);
  EXPECT_FALSE(map->map.replayIntro);
  EXPECT_EQ(initCalls, 0);
}

TEST_F(StoryMapTest, TheBadgeTeleportsOnlyWithNoBubbleAndTheCarKeyIsHeldForSpeed) {
  standOn(4, 24);
  tapKey(SDLK_q);
  EXPECT_EQ(map->map.look.teleportPhase, 0) << "not owned";
  SHOP_SetItemStatus(16, 1);
  tapKey(SDLK_s);  // the bubble opens: the badge waits
  tapKey(SDLK_q);
  EXPECT_EQ(map->map.look.teleportPhase, 0);
  tapKey(SDLK_a);
  runFrames(8);
  ASSERT_FALSE(map->map.look.bubbleOpen);
  tapKey(SDLK_q);
  EXPECT_EQ(map->map.look.teleportPhase, 1);
  runFrames(30);
  // Nothing restored yet: the badge takes her to the shop.
  EXPECT_EQ(map->map.look.teleportPhase, 0);
  EXPECT_EQ(STAGE_iCurrent, PLACE_SHOP);
  EXPECT_EQ(map->map.walk.posX, 4);
  EXPECT_EQ(map->map.walk.posY, 18);

  SHOP_SetItemStatus(7, 1);
  pushKey(SDLK_w);
  runFrames(2);
  EXPECT_EQ(map->map.walk.walkStep, 4) << "in the car while its key is held";
  pushKeyUp(SDLK_w);
  runFrames(2);
  EXPECT_EQ(map->map.walk.walkStep, 2);
}

TEST_F(StoryMapTest, AJapaneseObjectiveIsMeasuredLineByLine) {
  PuzzleLANG = 1;
  storyStages[0].objective[1] = "\x01ブロックを4つ消せ！\n\n\n勝負に勝て！";
  standOn(4, 24);
  tapKey(SDLK_s);
  runFrames(2);
  EXPECT_EQ(map->map.look.bubbleLines, 2);
  EXPECT_GT(map->map.look.bubbleWidth, 1);
}

TEST_F(StoryMapTest, NothingSelectedAtTheCoveredMomentGivesTheMapItsKeysBack) {
  STAGE_iCurrent = -1;
  map->mapState = STORY_MAP_IN_STAGE;
  mgr->addScreen(new BlockFade(&map->stageCovered));
  runFrames(120);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE);
  EXPECT_FALSE(map->hidden);
  EXPECT_EQ(initCalls, 0);
}

TEST_F(StoryMapTest, AWonBossStoresTheTopRankAndIsRecordedOnceItsPathsHaveOpened) {
  playerInfo->storyStatus[0] |= 1u << (2 * 9);  // 109 cleared: the boss's cell is open
  standOn(12, 22);
  sm_stage_clear = 110;
  map->resultCode = 1100;
  twoPlayerWin = execTwoPlayerWin = true;
  runFrames(1);
  EXPECT_EQ(getStageRank(110), RANK_TOP);
  // A win scene, when the stage has one, plays first and closes back to the map.
  for (int i = 0; i < 200 && map->mode == 1; i++) {
    if (map->scenePhase == 1) sc_sceneFinished = true;
    runFrames(1);
  }
  // The world's cut scene follows; its end hands the win back.
  EXPECT_EQ(map->mapState, STORY_MAP_CUT_SCENE);
  for (int i = 0; i < 3000 && map->mapState == STORY_MAP_CUT_SCENE; i++) runFrames(1);
  ASSERT_EQ(map->mapState, STORY_MAP_WIN);
  for (int i = 0; i < 200 && map->mapState == STORY_MAP_WIN; i++) runFrames(1);
  ASSERT_EQ(map->mapState, STORY_MAP_RECORDING);
  int frames = 0, opening = 0;
  while (map->mapState == STORY_MAP_RECORDING && frames < 200) {
    runFrames(1);
    frames++;
    opening += map->map.look.appearingCells > 0;
  }
  // The way to world B fades in over 35 frames; the record follows at frame 46.
  EXPECT_GE(opening, 35);
  EXPECT_EQ(frames, 47);
  EXPECT_EQ(getStageStatus(110), 1);
  EXPECT_EQ(map->resultCode, 0);
}

TEST_F(StoryMapTest, ABossIsEnteredUnderASliceFade) {
  playerInfo->storyStatus[0] |= 1u << (2 * 9);  // 109 cleared: the boss's cell is open
  setStageStatus(110, 1);                        // and the boss beaten once: no intro
  standOn(12, 22);
  tapKey(SDLK_s);
  runFrames(8);
  tapKey(SDLK_s);
  for (int i = 0; i < 20 && map->mapState == STORY_MAP_ENTERING; i++) mgr->process();
  EXPECT_NE(top<SliceFade2>(), nullptr);
}

TEST_F(StoryMapTest, TheQuitWindowTakesItsKeysOnlyWhenShownAndReturnClosesItAnyTime) {
  tapKey(SDLK_RETURN);
  ASSERT_EQ(map->mapState, STORY_MAP_QUIT_MENU);
  tapKey(SDLK_DOWN);
  EXPECT_EQ(map->map.look.quitChoice, 0) << "not yet fully shown";
  runFrames(12);
  ASSERT_EQ(map->map.look.quitAlpha, 255);
  tapKey(SDLK_DOWN);
  EXPECT_EQ(map->map.look.quitChoice, 1);
  tapKey(SDLK_a);  // "a" acts as accept: row 1 stays
  EXPECT_FALSE(map->map.look.quitMenuShown);
  runFrames(12);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE);

  tapKey(SDLK_RETURN);
  runFrames(2);
  tapKey(SDLK_RETURN);  // closes while still fading in
  EXPECT_FALSE(map->map.look.quitMenuShown);
  runFrames(12);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE);

  tapKey(SDLK_RETURN);
  runFrames(12);
  tapKey(SDLK_s);  // row 0: back to the main menu
  EXPECT_EQ(runFramesNotingMenuDelay(60), 10);
  EXPECT_NE(top<MainMenuScreen2>(), nullptr);
}

TEST_F(StoryMapTest, EachPlaceOpensItsScreenAndComesBackToTheMap) {
  struct Case {
    const char* name;
    int x, y;
    bool (*is)(Screen*);
  };
  const Case cases[] = {
      {"shop", 4, 18, [](Screen* s) { return dynamic_cast<ShopScreen*>(s) != nullptr; }},
      {"museum", 8, 16, [](Screen* s) { return dynamic_cast<MuseumScreen*>(s) != nullptr; }},
      {"making-of", 6, 20, [](Screen* s) { return dynamic_cast<MakingOfScreen*>(s) != nullptr; }},
      {"game center", 16, 16, [](Screen* s) { return dynamic_cast<MinigameMenuScreen*>(s) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standOn(c.x, c.y);
    tapKey(SDLK_s);
    runFrames(60);
    if (map->mode == 1) tapKey(SDLK_RETURN);  // the shop's greeting may always be skipped
    runFrames(60);
    ASSERT_TRUE(c.is(mgr->getTopScreen())) << mgr->getTopScreen()->name;
    EXPECT_TRUE(map->hidden);
    EXPECT_EQ(mgr->stack->size(), 2);
    if (auto* menu = dynamic_cast<MinigameMenuScreen*>(mgr->getTopScreen())) {
      // The minigame menu goes back to the map it was given.
      EXPECT_EQ(menu->storyMap, map);
      mgr->removeTopScreen();
      destination::showStoryMap(map);
      continue;
    }
    const int extras = map->extrasCount;
    SHOP_SetItemStatus(1, 1);  // bought while the place is open
    EXPECT_EQ(map->extrasCount, extras);
    tapKey(SDLK_a);  // the shop's way out, and any key of a stand-in
    runFrames(60);
    // Only the shop counts the owned items again once it has closed.
    EXPECT_EQ(map->extrasCount, extras + (std::string(c.name) == "shop" ? 1 : 0));
    SHOP_SetItemStatus(1, 0);
    map->updateExtras();
    EXPECT_EQ(mgr->getTopScreen(), map);
    EXPECT_FALSE(map->hidden);
    EXPECT_EQ(map->mapState, STORY_MAP_IDLE);
    EXPECT_TRUE(std::strcmp(next_song_path, "Quillon.eos4") == 0 || std::strcmp(current_song_path, "Quillon.eos4") == 0);
  }
  // The ending place plays the second ending over the map.
  standOn(30, 2);
  tapKey(SDLK_s);
  auto* ending = top<StoryCutScene>();
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->show.type, 6);
  EXPECT_EQ(map->mapState, STORY_MAP_CUT_SCENE);
}

// What map mode draws, frame by frame, through the recording of the drawing routines.
class StoryMapFramesTest : public StoryMapTest {
 protected:
  std::vector<qln_test::Drawn> frame() {
    std::vector<qln_test::Drawn> all = recording.during([&] { mgr->process(); }), onScreen;
    for (const qln_test::Drawn& d : all)
      if (d.dst == video) onScreen.push_back(d);
    return onScreen;
  }
  // The heroine as a frame draws her: standing ('s'), walking right ('w') or waiting
  // ('i'), the strip's picture and her x on the map picture; '-' when not drawn.
  struct Heroine {
    char picture;
    int strip, mapX;
    bool operator==(const Heroine& o) const { return picture == o.picture && strip == o.strip && mapX == o.mapX; }
  };
  Heroine heroineIn(const std::vector<qln_test::Drawn>& drawn) {
    StoryMapPictures& p = map->map.pictures;
    const std::pair<char, SDL_Surface*> pictures[] = {
        {'s', p.playerSprite.get()}, {'w', p.playerDirVaz[0].get()}, {'i', p.playerWait.get()}};
    for (const auto& picture : pictures) {
      for (const qln_test::Drawn& d : qln_test::DrawRecording::of(drawn, picture.second))
        return {picture.first, d.sy / 16, d.x + map->map.walk.viewX - MAP_AREA_X};
    }
    return {'-', 0, 0};
  }
  // The alpha of a text drawn in the frame, -1 when it is not drawn.
  static int textAlpha(const std::vector<qln_test::Drawn>& drawn, const std::string& text) {
    for (const qln_test::Drawn& d : qln_test::DrawRecording::texts(drawn))
      if (d.text == text) return d.alpha;
    return -1;
  }
  qln_test::DrawRecording recording;
};

TEST_F(StoryMapFramesTest, AWalkIsDrawnWhereItsCountPutsHerThenTheLabelFadesInAndTheWaitBegins) {
  pushKey(SDLK_RIGHT);
  std::vector<Heroine> seen;
  std::vector<int> label;
  for (int f = 0; f < 110; f++) {
    if (f == 1) pushKeyUp(SDLK_RIGHT);
    const std::vector<qln_test::Drawn> drawn = frame();
    seen.push_back(heroineIn(drawn));
    label.push_back(textAlpha(drawn, "First Steps"));
  }
  ASSERT_EQ(map->map.walk.posX, 4);
  for (int f = 0; f < 110; f++) {
    SCOPED_TRACE(f);
    // Two cells on foot from the key's own frame, two pixels a frame, the strip's two
    // pictures in turn; then standing on the stage until the 90th frame, which waits.
    Heroine expected = f < 16 ? Heroine{'w', f / 4 % 2, 32 + 2 * f} : Heroine{'s', 0, 64};
    if (f >= 105) expected = {'i', (f - 105) / 3, 64};
    EXPECT_EQ(seen[f].picture, expected.picture);
    EXPECT_EQ(seen[f].strip, expected.strip);
    EXPECT_EQ(seen[f].mapX, expected.mapX);
  }
  // The label rises from the frame of arrival (15) and is drawn at its new alpha, which
  // shows from the third step on.
  const std::vector<int> fadeIn = {-1, -1, -1, 42, 85, 127, 170, 212, 255, 255};
  EXPECT_EQ(std::vector<int>(label.begin() + 14, label.begin() + 24), fadeIn);
}

TEST_F(StoryMapFramesTest, TheRankLettersBounceFromTheFrameOfTheirKey) {
  playerInfo->storyStatus[0] = 0xFFFFFFFFu;  // world A's first stages cleared
  runFrames(1);
  pushKey(SDLK_LSHIFT);
  std::vector<int> lift;
  for (int f = 0; f < 14; f++) {
    if (f == 1) pushKeyUp(SDLK_LSHIFT);
    const std::vector<qln_test::Drawn> letters = qln_test::DrawRecording::of(frame(), stageOldRankLetter);
    ASSERT_FALSE(letters.empty()) << f;
    // The first letter is the stage's beside home, at (4, 24).
    lift.push_back(letters[0].y - (MAP_AREA_Y + 24 * 16 - map->map.walk.viewY + 6));
  }
  EXPECT_EQ(lift, (std::vector<int>{0, -1, -2, -3, -2, -1, 0, -1, -2, -1, 0, -1, 0, 0}));
}

TEST_F(StoryMapFramesTest, TheOpenedPathsFadeFromTheFrameAfterTheWaitsSlowPartBegins) {
  playerInfo->storyStatus[0] = 0xFFFFFFFFu;  // paths open around home
  map->map.look.idleCounter = 0;
  // The layer is drawn before the heroine's step counts her waiting and fades it: it
  // keeps 255 through frame 186 (her wait's frame 96), then loses 10 a frame down to 75.
  for (int k = 1; k <= 210; k++) {
    const std::vector<qln_test::Drawn> paths = qln_test::DrawRecording::of(frame(), map->map.pictures.mapAlterImage.get());
    ASSERT_FALSE(paths.empty()) << k;
    EXPECT_EQ(paths[0].alpha, k <= 186 ? 255 : std::max(75, 255 - 10 * (k - 186))) << k;
  }
  // Walking off, the paths come back from the frame after the key, which ends the wait.
  pushKey(SDLK_RIGHT);
  for (int alpha : {75, 85, 95}) {
    const std::vector<qln_test::Drawn> paths = qln_test::DrawRecording::of(frame(), map->map.pictures.mapAlterImage.get());
    pushKeyUp(SDLK_RIGHT);
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0].alpha, alpha);
  }
}

TEST_F(StoryMapFramesTest, TheCheerAndTheFallShowEachStepInTheFrameThatTakesIt) {
  // She stands for 16 frames; from then on each frame moves the strip on and shows it:
  // the cheer two frames a picture, the fall three, from its first picture.
  struct Case {
    int state;
    SDL_Surface* strip;
    int drawsPerPicture;
  } cases[] = {{STORY_MAP_WIN, map->map.pictures.playerWinStrip.get(), 2},
               {STORY_MAP_FAILED, map->map.pictures.playerLoseStrip.get(), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    map->mapState = c.state;
    map->frameCounter = 0;
    map->resultCode = 0;
    for (int f = 0; f < 31; f++) {
      SCOPED_TRACE(f);
      const std::vector<qln_test::Drawn> strip = qln_test::DrawRecording::of(frame(), c.strip);
      if (f < 16) {
        EXPECT_TRUE(strip.empty());
        continue;
      }
      ASSERT_EQ(strip.size(), 1u);
      EXPECT_EQ((strip[0].sx + strip[0].sy) / 16, (f - 16) / c.drawsPerPicture);
    }
  }
}

TEST_F(StoryMapFramesTest, TheBeeperShowsFor41FramesFromTheFrameBeforeItsSound) {
  storyStages[0].specialObjective[0] = "FIND THE SECRET EXIT!";
  storyStages[0].specialHelp[0] = "A SECRET EXIT!";
  SHOP_SetItemStatus(15, 1);
  tapKey(SDLK_RIGHT);
  runUntilIdle(40);
  ASSERT_EQ(STAGE_iCurrent, 0);
  std::string shown;
  int soundFrame = -1;
  for (int f = 0; f < 50; f++) {
    const int before = map->map.look.beeperCounter;
    const bool drawn = !qln_test::DrawRecording::of(frame(), map->map.pictures.animBeeper->image).empty();
    if (before == 40) soundFrame = f;
    shown += drawn ? '#' : '.';
  }
  const size_t first = shown.find('#');
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(int(first), soundFrame - 1);
  EXPECT_EQ(shown.substr(first), std::string(41, '#') + std::string(50 - first - 41, '.'));
}

}  // namespace

namespace {

// The map's state after each frame of a key script, as text.
std::string scriptedRun(ScreenManager* mgr, StoryModeScreen* map,
                        void (*tap)(ScreenManager*, SDLKey)) {
  std::string out;
  const SDLKey script[] = {SDLK_RIGHT, SDLK_s, SDLK_LSHIFT, SDLK_a, SDLK_UP, SDLK_RETURN, SDLK_DOWN, SDLK_RETURN};
  for (SDLKey key : script) {
    tap(mgr, key);
    for (int i = 0; i < 20; i++) {
      mgr->process();
      const MapLook& l = map->map.look;
      out += std::to_string(map->mapState) + "," + std::to_string(map->frameCounter) + "," +
             std::to_string(map->map.walk.posX) + "," + std::to_string(map->map.walk.posY) + "," +
             std::to_string(l.heroSprite) + ":" + std::to_string(l.heroFrame) + "," + std::to_string(l.bubblePhase) +
             "," + std::to_string(l.rankLettersBounce) + "," + std::to_string(l.quitAlpha) + ";";
    }
  }
  return out;
}

void tapOn(ScreenManager* mgr, SDLKey sym) {
  for (bool down : {true, false}) {
    SDL_Event e = {};
    e.type = e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
    mgr->process();
  }
}

TEST_F(StoryMapTest, ADrawnAndAnUndrawnRunOfOneKeyScriptReachTheSameStates) {
  playerInfo->storyStatus[0] = 0xFFFFFFFFu;  // world A's first stages cleared: letters to show
  const uint32_t hours = playerInfo->StoryHours;
  mgr->drawing = true;
  const std::string drawn = scriptedRun(mgr, map, tapOn);
  mgr->removeTopScreen();
  playerInfo->StoryHours = hours;
  STAGE_iCurrent = -1;
  map = new StoryModeScreen();
  mgr->addScreen(map);
  runFrames(2);
  mgr->drawing = false;
  EXPECT_EQ(scriptedRun(mgr, map, tapOn), drawn);
}

}  // namespace
