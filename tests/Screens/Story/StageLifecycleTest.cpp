// A story stage from the map's transition to the recorded result, on a small table of
// the test's own: the stack after Init, under the result window's cover and after it;
// End waiting for the board; ranks on a first clear, a replay and a minigame win; the
// ways back to the map and the loss; the world pictures' cache; every world's stage
// drawing all of its screen; and a saved result read back as after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/AI.h"
#include "Engine/KeyHandler.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Game/ArenaFixture.h"
#include "Screens/Game/MatchScreensFixture.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryBlockFade.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Screens/Story/StoryStageTable.h"
#include "Story/StoryProgress.h"
#include "Story/StoryRanks.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

using Stack = std::vector<std::string>;

// The test's clear: set by the test, taken by the stage's clear test with its result.
bool clearNow = false;
int clearRank = 2;
int clearTest() {
  if (!clearNow) return 0;
  sm_clearedStage = true;
  sm_rank = clearRank;
  sm_ClearTime = 900;
  sm_ClearIlvo = 10;
  return 1;
}

// The test's stage: a one-board match of its world without a goal of its own.
int plainStageInit() {
  const StoryStage* stage = STORY_CurrentStage();
  if (stage == nullptr) return 0;
  stage_Init(stage->id);
  stage_Init_SinglePlayerScreen();
  return 2;
}

class StageLifecycle : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    std::filesystem::remove("Quillon.esav");
    clearNow = false;
    clearRank = 2;
    // Four stages of worlds 3, 3, 2 and 7, each a one-board match with the test's clear,
    // planted in the first rows without a scene (a win scene would follow the window),
    // all before the real rows of those ids.
    const int ids[] = {301, 302, 201, 701};
    for (int i = 0, found = 0; found < 4; i++) {
      if (sceneStages[i].intro == nullptr && sceneStages[i].win == nullptr) rows[found++] = i;
    }
    ASSERT_LT(rows[3], getStoryStage(201));
    for (int k = 0; k < 4; k++) {
      const int i = rows[k];
      StoryStage row{};
      row.id = ids[k];
      row.Init = plainStageInit;
      row.CheckClear = clearTest;
      row.End = stage_End;
      row.SetObjective = stage_NoObjective;
      row.mapX = (int16_t)(10 + k);
      row.mapY = 10;
      storyStages[i] = row;
    }
  }

  StoryModeScreen* startMap() {
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(1);
    return map;
  }

  // Enters the test's stage k from the map and runs until the map's transition has
  // covered the picture and the stage's Init has run beneath it.
  void enter(int k) {
    map->enterStage(rows[k]);
    for (int f = 0; f < 80 && !map->hidden; f++) runFrames(1);
    ASSERT_TRUE(map->hidden) << "the stage's Init ran under the cover";
  }

  // Runs until the top screen is no transition any more.
  void runUntilUncovered() {
    for (int f = 0; f < 120 && top<BlockFade>() != nullptr; f++) runFrames(1);
  }

  // A board that never matches, settled: what End waits for.
  void settleBoard() {
    qln_test::inertBoard(&gs->board[0], SKILL_BEGINNER, LEVEL_NORMAL);
    gs->board[0].settled = true;
  }

  Stack stack() {
    Stack out;
    for (int i = 0; i < mgr->stack->size(); i++) {
      Screen* s = mgr->getScreen(i);
      if (dynamic_cast<StoryModeScreen*>(s)) out.push_back("map");
      else if (dynamic_cast<GameScreen*>(s)) out.push_back("arena");
      else if (dynamic_cast<SinglePlayerScreen*>(s)) out.push_back("mode");
      else if (dynamic_cast<PauseScreen*>(s)) out.push_back("pause");
      else if (dynamic_cast<StoryBlockFade*>(s)) out.push_back("window");
      else if (dynamic_cast<BlockFade*>(s)) out.push_back("BlockFade");
      else if (auto* plain = dynamic_cast<qln_test::PlainScreen*>(s)) out.push_back(plain->name);
      else out.push_back(s->name);
    }
    return out;
  }

  int runUntilGone(Screen* s, int limit) {
    int frames = 0;
    const auto standing = [&] {
      for (int i = 0; i < mgr->stack->size(); i++)
        if (mgr->getScreen(i) == s) return true;
      return false;
    };
    while (standing() && frames < limit) {
      runFrames(1);
      frames++;
    }
    return frames;
  }

  StoryModeScreen* map = nullptr;
  int rows[4] = {};
};

TEST_F(StageLifecycle, AClearedStageGoesFromItsInitThroughTheWindowToTheSavedRecord) {
  SHOP_SetItemStatus(0, 1);  // a wallet of 500
  playerInfo->RemainingPoints = 250;
  startMap();
  enter(0);
  EXPECT_EQ(stack(), (Stack{"map", "arena", "mode", "BlockFade"}));
  EXPECT_EQ(gs->storyStage, rows[0]);
  EXPECT_EQ(gs->hideBoardsCountdown, 14);
  EXPECT_EQ(spp->practice, 1);
  EXPECT_EQ(sm_stage_clear, 301);
  runUntilUncovered();
  EXPECT_EQ(stack(), (Stack{"map", "arena", "mode"}));

  settleBoard();
  clearNow = true;
  runFrames(1);
  ASSERT_EQ(stack(), (Stack{"map", "arena", "mode", "window"}));
  auto* window = top<StoryBlockFade>();
  EXPECT_EQ(window->oldRank, -1) << "a first clear";
  EXPECT_EQ(getStageRank(301), 2);
  EXPECT_EQ(playerInfo->RemainingPoints, 260) << "paid when the window comes";

  // The match goes in the window's 73rd frame; the map shows again under it.
  for (int f = 1; f < 73; f++) {
    runFrames(1);
    settleBoard();
  }
  EXPECT_EQ(stack(), (Stack{"map", "arena", "mode", "window"}));
  runFrames(1);
  EXPECT_EQ(stack(), (Stack{"map", "window"}));
  EXPECT_EQ(gs, nullptr);
  EXPECT_EQ(spp, nullptr);
  EXPECT_FALSE(map->hidden);
  EXPECT_EQ(map->resultCode, 3010);

  runUntilGone(window, 1000);
  EXPECT_EQ(stack(), (Stack{"map"}));
  EXPECT_EQ(map->mapState, STORY_MAP_WIN);
  for (int f = 0; f < 200 && map->mapState != STORY_MAP_IDLE; f++) runFrames(1);
  EXPECT_EQ(map->resultCode, 0);
  EXPECT_EQ(getStageStatus(301), 1);

  // What a restart reads from the save.
  ASSERT_TRUE(std::filesystem::exists("Quillon.esav"));
  newPlayer(0, nullptr);
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_EQ(getStageStatus(301), 1);
  EXPECT_EQ(getStageRank(301), 2);
  EXPECT_EQ(playerInfo->RemainingPoints, 260);
}

TEST_F(StageLifecycle, EndWaitsForTheBoardToSettleAndKeepsOnlyABetterRank) {
  struct Case {
    int storedStatus, storedRank, rank;
    int windowOldRank, rankAfter;
  } cases[] = {
      {0, 0, 1, -1, 1},  // first clear
      {1, 2, 2, 2, 2},   // an equal replay
      {1, 2, 1, 2, 2},   // a worse one
      {3, 1, 4, 1, 4},   // a better one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.storedRank << ", earned " << c.rank);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    newPlayer(0, nullptr);
    startMap();
    mgr->addScreen(new BlockFade(&map->stageCovered));
    STAGE_iCurrent = rows[0];
    stage_Init(301);
    stage_Init_SinglePlayerScreen();
    setStageStatus(301, (unsigned char)c.storedStatus);
    setStageRank(301, (unsigned char)c.storedRank);
    sm_clearedStage = true;
    sm_rank = c.rank;
    sm_ClearIlvo = 10;

    gs->board[0].settled = false;
    stage_End();
    EXPECT_EQ(top<StoryBlockFade>(), nullptr) << "blocks still move";
    gs->board[0].settled = true;
    stage_End();
    auto* window = top<StoryBlockFade>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->oldRank, c.windowOldRank);
    EXPECT_EQ(playerInfo->TotalPoints, 10u) << "paid again in full";
    EXPECT_EQ(getStageRank(301), c.rankAfter);
    stage_End();
    EXPECT_EQ(mgr->stack->size(), 5) << "one window only";
  }
}

TEST_F(StageLifecycle, TheMapRecordsTheResultItsWindowShowed) {
  startMap();
  mgr->addScreen(new BlockFade(&map->stageCovered));
  STAGE_iCurrent = rows[0];
  stage_Init(301);
  stage_Init_SinglePlayerScreen();
  sm_clearedStage = true;
  gs->board[0].settled = true;
  stage_End();
  ASSERT_NE(top<StoryBlockFade>(), nullptr);
  // Whatever the stage's globals hold once the window is up is not its result.
  sm_stage_clear = 302;
  sm_specialStage = 1;
  sm_blockFade_Finished = true;
  EXPECT_EQ(stage_End(), STAGE_MATCH_OVER);
  EXPECT_EQ(map->resultCode, 3010);
}

TEST_F(StageLifecycle, EveryStageStartsAtRankCSoASkipAfterATopClearIsStoredAtC) {
  startMap();
  enter(1);
  runUntilUncovered();
  sm_rank = RANK_TOP;  // as a top-rank clear leaves it
  stage_Init(302);
  EXPECT_EQ(sm_rank, RANK_C);
  // The pause menu's skip grades nothing: the window shows C and C is stored.
  settleBoard();
  gs->stageLink->clearStage(false);
  runFrames(1);
  auto* window = top<StoryBlockFade>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->rank, RANK_C);
  EXPECT_EQ(getStageRank(302), RANK_C);
  runUntilGone(window, 1000);
  for (int f = 0; f < 300 && map->mapState != STORY_MAP_IDLE; f++) runFrames(1);
  EXPECT_EQ(getStageStatus(302), 1);
  EXPECT_EQ(getStageRank(302), RANK_C);
}

TEST_F(StageLifecycle, TheHelpWindowHoldsEveryClockOfTheMatchForAsLongAsItIsOpen) {
  // Real stages of the three skills, played a little so that their timers run.
  for (int id : {108, 402, 506}) {
    SCOPED_TRACE(id);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    startMap();
    map->enterStage(getStoryStage(id));
    for (int f = 0; f < 80 && !map->hidden; f++) runFrames(1);
    runUntilUncovered();
    for (int f = 0; f < 400 && gs->frameFrozen; f++) runFrames(1);
    AI ai(&gs->board[0], 0);
    ai.reset();
    ai.SetDifficulty(-1);
    for (int f = 0; f < 100 && gs != nullptr; f++) {
      const int key = ai.ProcessState();
      if (key >= KEYTYPE_UP && key <= KEYTYPE_DROP_PANEL) gs->handleKey(KeyType(key), 0);
      runFrames(1);
    }
    ASSERT_NE(gs, nullptr);
    const auto clocks = [&] {
      const PuzzleBoard& b = gs->board[0];
      std::vector<int64_t> c = {gs->frame,        b.comboTimer,  b.timerAtBurst, b.dangerTime, b.autoGauge,
                                b.autoPressCountdown, b.flipCooldown, b.gauge,        b.timeChain,  sm_ClearTime};
      c.insert(c.end(), std::begin(storyVars), std::end(storyVars));
      return c;
    };
    const auto before = clocks();
    pushKey(SDLK_LSHIFT);
    runFrames(1);
    pushKeyUp(SDLK_LSHIFT);
    ASSERT_NE(top<StoryHelpScreen>(), nullptr);
    runFrames(300);
    ASSERT_NE(top<StoryHelpScreen>(), nullptr);
    EXPECT_EQ(clocks(), before);
    tapKey(SDLK_s);
    runFrames(10);
    ASSERT_EQ(top<StoryHelpScreen>(), nullptr);
    EXPECT_GT(gs->frame, (uint32_t)before[0]) << "the match goes on once it closes";
  }
}

TEST_F(StageLifecycle, EveryWorldsStageDrawsAllOfItsScreenOverWhatWasThere) {
  // A real rule stage of each world (7 and 8 share their frame), entered from the map.
  for (int id : {101, 202, 303, 402, 502, 603, 703, 802}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(storyStages[getStoryStage(id)].End, stage_End);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    startMap();
    map->enterStage(getStoryStage(id));
    for (int f = 0; f < 80 && !map->hidden; f++) runFrames(1);
    runUntilUncovered();
    ASSERT_NE(top<SinglePlayerScreen>(), nullptr);
    // The colour key, which nothing drawn through its key can leave on the screen.
    SDL_Surface* screen = mgr->target;
    const unsigned planted = SDL_MapRGB(screen->format, 255, 0, 255);
    SDL_FillRect(screen, nullptr, planted);
    runFrames(1);
    int left = 0;
    for (int y = 0; y < screen->h; y++)
      for (int x = 0; x < screen->w; x++) left += GetPixel(screen, x, y) == planted;
    EXPECT_EQ(left, 0);
  }
}

TEST_F(StageLifecycle, AWonMinigameStageAlwaysHoldsTheTopRank) {
  for (int stored : {0, 1, 4}) {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    newPlayer(0, nullptr);
    startMap();
    setStageStatus(106, 1);
    setStageRank(106, (unsigned char)stored);
    stage_Init(106);
    // The minigame menu and its game stand under the game's own screen on top.
    for (const char* name : {"menu", "game", "top"}) mgr->addScreen(new qln_test::PlainScreen(name));
    stage_End_Minigame();
    EXPECT_EQ(getStageRank(106), 4) << "stored " << stored;
    EXPECT_EQ(map->resultCode, 1060);
    EXPECT_EQ(map->mapState, STORY_MAP_WIN);
    EXPECT_EQ(stack(), (Stack{"map", "top"}));
  }
}

TEST_F(StageLifecycle, TheWayBackAndTheLossTakeTheMatchAwayAndTellTheMap) {
  startMap();
  enter(1);
  runUntilUncovered();
  GameScreen* arena = gs;
  mgr->addScreen(new PauseScreen(arena));
  ASSERT_EQ(stack(), (Stack{"map", "arena", "mode", "pause"}));
  stage_BackToMap();
  EXPECT_EQ(stack(), (Stack{"map", "arena", "mode", "pause", "BlockFade"}));
  for (int f = 0; f < 60 && gs != nullptr; f++) {
    runFrames(1);
    stage_BackToMap();
  }
  EXPECT_EQ(stack(), (Stack{"map", "BlockFade"}));
  EXPECT_FALSE(map->hidden);
  EXPECT_EQ(map->mapState, STORY_MAP_IDLE);
  EXPECT_EQ(map->resultCode, 0) << "nothing recorded";
  runUntilUncovered();

  enter(1);
  runUntilUncovered();
  mgr->addScreen(new BlockFade(nullptr));
  stage_End_Single_Lose();
  EXPECT_EQ(stack(), (Stack{"map", "BlockFade"}));
  EXPECT_EQ(map->mapState, STORY_MAP_FAILED);
  EXPECT_FALSE(map->hidden);
}

TEST_F(StageLifecycle, TheBoardPicturesAreReloadedOnlyForAnotherWorld) {
  static int loads;
  loads = 0;
  storyBoardPictureLoader = [](LibData* lib, unsigned index) {
    loads++;
    return LoadImagePaletteLib(lib, index);
  };
  startMap();
  const struct {
    int row, loads;
    bool ownBack;
  } steps[] = {{0, 3, true}, {1, 0, true}, {2, 3, true}, {3, 0, false}};
  for (const auto& s : steps) {
    loads = 0;
    SDL_Surface* cached = STORY_StageBackground;
    enter(s.row);
    EXPECT_EQ(loads, s.loads) << "row " << s.row;
    EXPECT_EQ(currentWorld, s.row == 2 || s.row == 3 ? 2 : 3);
    EXPECT_EQ(gs->backImage[0] == STORY_StageBackground, s.ownBack);
    if (!s.ownBack) {
      EXPECT_EQ(STORY_StageBackground, cached) << "world 7 keeps the last world's";
    }
    runUntilUncovered();
    mgr->addScreen(new BlockFade(nullptr));
    stage_End_Single_Lose();
    runUntilUncovered();
  }
}

TEST_F(StageLifecycle, TheMapLoadsTheStorysPicturesAndFreesThemAgain) {
  const int before = DSDL_LiveSurfaces;
  startMap();
  for (SDL_Surface* s : {imgStoryLogo, imgStoryStage, imgStoryLetter, imgStoryHelpAnim, imageHelpBubble,
                         imageVazHelpBubble, imageStorySelect, imageCheese, imageSuperCheese, imageBeeper, imageGlasses,
                         animBurst.image, STORY_StageClearPart1, STORY_StageTabNormal, stageClearWindow,
                         stageRankLetter[4], animRankUp.image})
    EXPECT_NE(s, nullptr);
  EXPECT_EQ(stageRankLetter[3], nullptr) << "no rank 3 outside the record";
  EXPECT_EQ(animBurst.frames, 9);
  EXPECT_EQ(animBurst.ticks, 2);
  EXPECT_EQ(STORY_LoadResources(), 0) << "a second load keeps the first";
  mgr->removeTopScreen();
  EXPECT_EQ(imgStoryLogo, nullptr);
  EXPECT_EQ(STORY_StageClearPart1, nullptr);
  EXPECT_EQ(stageClearWindow, nullptr);
  EXPECT_EQ(DSDL_LiveSurfaces, before);
}

TEST_F(StageLifecycle, ALossInTheFrameAfterAClearLeavesOneTransition) {
  startMap();
  enter(0);
  runUntilUncovered();
  // Cleared while a cell is still empty: End waits for the board, which then is lost.
  settleBoard();
  gs->board[0].kind[0][0] = KIND_EMPTY;
  gs->board[0].settled = false;
  clearNow = true;
  runFrames(1);
  EXPECT_EQ(top<StoryBlockFade>(), nullptr);
  gs->board[0].lost = true;
  const auto transitions = [&] {
    int n = 0;
    for (int i = 0; i < mgr->stack->size(); i++) {
      Screen* s = mgr->getScreen(i);
      n += dynamic_cast<BlockFade*>(s) != nullptr || dynamic_cast<StoryBlockFade*>(s) != nullptr;
    }
    return n;
  };
  // Long enough for a loss's banner and its cover.
  for (int f = 0; f < 200; f++) {
    runFrames(1);
    ASSERT_EQ(transitions(), 0) << "frame " << f;
  }
  ASSERT_NE(gs, nullptr);
  gs->board[0].kind[0][0] = KIND_INERT;
  int frames = 0;
  while (mgr->stack->size() > 1 && frames < 1000) {
    runFrames(1);
    frames++;
    ASSERT_LE(transitions(), 1) << "frame " << frames;
  }
  EXPECT_EQ(stack(), (Stack{"map"}));
  EXPECT_EQ(map->mapState, STORY_MAP_WIN) << "the stage was won";
}

}  // namespace
