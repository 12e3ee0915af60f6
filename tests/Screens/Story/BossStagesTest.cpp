// The boss battles from the map on the game's own stage table: what each starter builds
// (after the VS display or at once), how a won, lost or skipped battle ends and what the
// map records, the board pictures' cache around the final battle, and a battle of two
// computers played to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Drawing/ImageLoaders.h"
#include "Engine/AI.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "PLIB.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Sound/MusicManager.h"
#include "Story/MapResults.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

using Stack = std::vector<std::string>;

// Calls of countingLoader since the last reset. SetUp clears it, and the tests that check loads
// clear it again before each battle, so a figure belongs to one entry from the map.
int boardLoads = 0;
// Stands in for the story's board picture loader through storyBoardPictureLoader: it counts the
// call and still returns the real picture, so pixel comparisons keep their meaning.
SDL_Surface* countingLoader(LibData* lib, unsigned index) {
  boardLoads++;
  return LoadImagePaletteLib(lib, index);
}

// Compares size, pitch and then the raw bytes of every row, padding included. Palettes are not
// looked at, so two paletted pictures with equal indices count as the same. A null on either side
// gives false, even when both are null.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
  return std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)) == 0;
}

class BossStages : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    mgr->drawing = false;
    // The save file must be gone first, because a test later takes its existence as proof that a
    // lost battle saved.
    std::filesystem::remove("Quillon.esav");
    // A fixed seed gives each test the same rand() sequence, which the battle between two
    // computers relies on to be repeatable.
    srand(7);
    boardLoads = 0;
    storyBoardPictureLoader = countingLoader;
    map = new StoryModeScreen();
    mgr->addScreen(map);
    runFrames(1);
  }

  // Names the screens from the bottom up, so a test can compare the whole stack at once. Whatever
  // is none of the known types, such as an effect still running, becomes "transition"; an exact
  // match without that word therefore also proves that nothing else covers the screens.
  Stack stack() {
    Stack out;
    for (int i = 0; i < mgr->stack->size(); i++) {
      Screen* s = mgr->getScreen(i);
      if (dynamic_cast<StoryModeScreen*>(s)) out.push_back("map");
      else if (dynamic_cast<GameScreen*>(s)) out.push_back("arena");
      else if (dynamic_cast<TwoPlayerScreen*>(s)) out.push_back("versus");
      else if (dynamic_cast<PlayerSelectScreen*>(s)) out.push_back("select");
      else if (dynamic_cast<YouWinScreen*>(s)) out.push_back("result");
      else if (dynamic_cast<PauseScreen*>(s)) out.push_back("pause");
      else out.push_back("transition");
    }
    return out;
  }

  bool standing(const char* what) {
    for (const std::string& s : stack())
      if (s == what) return true;
    return false;
  }

  // Enters the stage from the map and runs until its battle stands uncovered; the frames
  // the VS display stood on the stack.
  int enter(int id) {
    map->enterStage(getStoryStage(id));
    int selectFrames = 0;
    // Waits for tpp as well as for the exact three names. After 400 frames it gives up without
    // failing and still returns its count, so a caller that needs the battle has to check the
    // stack itself.
    for (int f = 0; f < 400 && !(tpp != nullptr && stack() == Stack{"map", "arena", "versus"}); f++) {
      runFrames(1);
      if (standing("select")) selectFrames++;
    }
    return selectFrames;
  }

  // Tests the condition before each frame, so one that already holds runs no frame. It is asked
  // once more for the return value: it must still hold on that second call, and a condition with
  // side effects has them once more.
  bool runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); i++) runFrames(1);
    return done();
  }

  // Presses a key on the result screen until its End has shown the map again.
  bool confirmResult() {
    // The key is sent only on every tenth frame and only while the result screen stands. The map's
    // hidden flag ends the loop; the stack may still hold a transition then.
    for (int f = 0; f < 600 && map->hidden; f++) {
      if (f % 10 == 0 && standing("result")) pushKey(SDLK_RETURN);
      runFrames(1);
    }
    return !map->hidden;
  }

  // Wins the running battle through the pause menu's skip item and waits for the map.
  void winThroughTheItem() {
    // Needs a running battle, since gs is used unchecked. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on.
    gs->itemVictory = 1;
    ASSERT_TRUE(confirmResult());
    runMapToIdle();
  }

  // Runs the map until it has recorded (or failed) and is idle again.
  void runMapToIdle() {
    ASSERT_TRUE(runUntil([&] { return stack() == Stack{"map"} && map->mapState == STORY_MAP_IDLE; }, 2000));
  }

  StoryModeScreen* map = nullptr;
};

TEST_F(BossStages, EachStarterBuildsItsBattleFromTheTable) {
  const struct {
    int id, opponent, skill, difficulty;
    unsigned overlay;
    bool versusDisplay, rivalSong, finalSong, drop;
  } battles[] = {
      {110, 0, SKILL_BEGINNER, 0, PLIB_sprites_battle_two_board_overlay_world_a_png, true, false, false, false},
      {210, 1, SKILL_BEGINNER, 1, PLIB_sprites_battle_two_board_overlay_world_b_png, true, false, false, false},
      {310, 6, SKILL_BEGINNER, 2, PLIB_sprites_battle_two_board_overlay_world_c_png, true, false, false, false},
      {410, 8, SKILL_ADVANCED, 2, PLIB_sprites_battle_two_board_overlay_world_d_png, true, false, false, false},
      {510, 5, SKILL_ADVANCED, 3, PLIB_sprites_battle_two_board_overlay_world_e_png, true, false, false, false},
      {610, 1, SKILL_EXPERT, 3, PLIB_sprites_battle_two_board_overlay_world_f_png, true, true, false, true},
      {813, 7, SKILL_EXPERT, 4, PLIB_sprites_battle_two_board_overlay_world_0_two_player_png, false, false, true,
       true},
  };
  // All battles run on one map in table order. Neighbouring rows belong to different worlds, so no
  // battle finds its board pictures already loaded by the one before.
  for (const auto& b : battles) {
    SCOPED_TRACE(b.id);
    boardLoads = 0;
    const int selectFrames = enter(b.id);
    ASSERT_EQ(stack(), (Stack{"map", "arena", "versus"}));
    if (b.versusDisplay) {
      EXPECT_GE(selectFrames, 75) << "the VS display plays whole";
    } else {
      EXPECT_EQ(selectFrames, 0);
    }
    EXPECT_EQ(sm_stage_clear, b.id);
    EXPECT_EQ(tpp->character[0], CHARACTER_VAZ);
    EXPECT_EQ(tpp->character[1], b.opponent);
    EXPECT_EQ(tpp->skill[0], b.skill);
    EXPECT_EQ(tpp->skill[1], b.skill);
    EXPECT_TRUE(tpp->cpu[1]);
    EXPECT_FALSE(tpp->cpu[0]);
    // A reference computer player set to the table's difficulty supplies the expected delays, so
    // the test need not repeat the numbers behind each difficulty.
    AI expected(&gs->board[0], 1);
    expected.SetDifficulty(b.difficulty);
    EXPECT_EQ(tpp->ai[1]->moveDelay, expected.moveDelay);
    EXPECT_EQ(tpp->ai[1]->wait, expected.wait);
    EXPECT_EQ(tpp->ai[1]->useDrop, b.drop);
    EXPECT_EQ(bool(gs->specialSong2), b.rivalSong);
    EXPECT_EQ(bool(gs->specialSong1), b.finalSong);
    EXPECT_STREQ(next_song_path, b.rivalSong ? "Quillon.eos23" : b.finalSong ? "Quillon.eos21" : "Quillon.eos10");
    // The expected overlay goes through the same magenta keying before its bytes are compared. It
    // belongs to the test, which frees it below.
    SDL_Surface* overlay = keyOnMagenta(LoadImageLib(&QuillonEPLib, b.overlay));
    EXPECT_TRUE(samePixels(tpp->stageOverlay.get(), overlay));
    SDL_FreeSurface(overlay);
    EXPECT_EQ(boardLoads, b.versusDisplay ? 3 : 2) << "each battle here follows another world's";
    EXPECT_EQ(gs->backImage[0], STORY_StageBackground1);
    EXPECT_EQ(gs->backImage[1], STORY_StageBackground2);
    EXPECT_EQ(gs->story, 1);
    EXPECT_EQ(gs->storyStage, getStoryStage(b.id));
    // The world is the hundreds of the stage number, so 610 gives 6. The final battle, 813, leaves
    // -1 instead of 8.
    EXPECT_EQ(currentWorld, b.versusDisplay ? b.id / 100 : -1);
    // Leave through the skip item so the next battle starts from the map.
    winThroughTheItem();
  }
}

TEST_F(BossStages, AWonBattleIsRecordedWithTheTopRankAndALostOneOnlyFailsAndSaves) {
  const struct {
    int id;
    bool win, item;
  } cases[] = {{210, false, false}, {210, true, false}, {310, true, true}, {813, false, false}, {813, true, false}};
  // Order matters: a win sets the stage's status for the cases after it, so a stage tested both
  // ways has to be lost before it is won.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.win ? " won" : " lost") + (c.item ? " by the item" : ""));
    std::filesystem::remove("Quillon.esav");
    enter(c.id);
    ASSERT_EQ(getStageStatus(c.id), 0) << "a loss comes first";
    ASSERT_TRUE(runUntil([&] { return tpp->phase == TWO_PHASE_PLAY; }, 2000));
    GameScreen* arena = gs;
    if (c.item) {
      arena->itemVictory = 1;
    } else {
      // The winner is given one round and the other board is marked lost, which brings the second
      // round win and ends the match. For a win, board 0 gets the round and board 1 loses.
      arena->board[c.win ? 0 : 1].roundWins = 1;
      arena->board[c.win ? 1 : 0].lost = true;
    }
    // The final battle shows no result screen to confirm; its End is awaited through the map
    // becoming visible.
    if (c.id != 813) {
      ASSERT_TRUE(runUntil([&] { return stack() == Stack{"map", "result"}; }, 2000));
    }
    ASSERT_TRUE(c.id != 813 ? confirmResult() : runUntil([&] { return !map->hidden; }, 2000)) << "the End ran";
    EXPECT_EQ(stack(), (Stack{"map", "transition"}));
    EXPECT_EQ(gs, nullptr);
    EXPECT_EQ(tpp, nullptr);
    // The code is the same for a win and a loss: stage 210 gives 2100 either way. What differs is
    // the state the map goes into next.
    EXPECT_EQ(map->resultCode, c.id * 10);
    EXPECT_EQ(map->mode, 0);
    runUntil([&] { return stack() == Stack{"map"}; }, 200);
    runFrames(1);
    if (c.win) {
      // With mode 0 no scene has begun, so the map must already be in its win state. Otherwise a
      // scene is running and the state is checked only once it is over.
      if (map->mode == 0) {
        EXPECT_EQ(map->mapState, STORY_MAP_WIN);
      }
      // A boss's win scene, when it has one, is read line by line as a player would, and
      // the world's cut scene after it; then the map records the result.
      for (int i = 0; i < 6000 && !(stack() == Stack{"map"} && map->mode == 0 && map->mapState == STORY_MAP_IDLE);
           i++) {
        // The key goes down on frames 0, 12, 24 and so on and is released one frame later, so each
        // press is a new one.
        if (i % 12 == 0) pushKey(SDLK_s);
        runFrames(1);
        if (i % 12 == 0) pushKeyUp(SDLK_s);
      }
      runMapToIdle();
      EXPECT_EQ(getStageRank(c.id), RANK_TOP);
      EXPECT_NE(getStageStatus(c.id), 0);
    } else {
      EXPECT_EQ(map->mapState, STORY_MAP_FAILED);
      runMapToIdle();
      EXPECT_EQ(getStageStatus(c.id), 0);
      EXPECT_TRUE(std::filesystem::exists("Quillon.esav")) << "the failure saves";
    }
  }
}

TEST_F(BossStages, AfterTheFinalBattleABossOfTheCachedWorldLoadsItsOwnPicturesAgain) {
  const struct {
    // First entry loads three pictures, the repeat none. The final battle loads two of its own,
    // after which the same world has to load all three again.
    int id, loads;
  } steps[] = {{410, 3}, {410, 0}, {813, 2}, {410, 3}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    boardLoads = 0;
    enter(s.id);
    EXPECT_EQ(boardLoads, s.loads);
    winThroughTheItem();
  }
  SDL_Surface* own = LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_story_staged_back1_png);
  // The load count alone would not show which picture ended up in the shared background, so its
  // pixels are compared with the world's own.
  EXPECT_TRUE(samePixels(STORY_StageBackground1, own));
  SDL_FreeSurface(own);
}

TEST_F(BossStages, ThePauseMenusWayBackLeavesABossBattleWithNothingRecorded) {
  enter(510);
  mgr->addScreen(new PauseScreen(gs));
  ASSERT_EQ(stack(), (Stack{"map", "arena", "versus", "pause"}));
  stage_BackToMap();
  // The way back takes several frames, so the call is repeated after each one until the arena is
  // gone, for at most 60.
  for (int f = 0; f < 60 && gs != nullptr; f++) {
    runFrames(1);
    stage_BackToMap();
  }
  EXPECT_EQ(stack(), (Stack{"map", "transition"})) << "the pause screen went with the match";
  EXPECT_EQ(tpp, nullptr);
  EXPECT_FALSE(map->hidden);
  // A finished battle would have left 5100 here; zero means the map has no result to record.
  EXPECT_EQ(map->resultCode, 0);
}

TEST_F(BossStages, TwoComputersPlayASeededBossBattleToTheMap) {
  enter(110);
  tpp->cpu[0] = true;
  int frames = 0, mostWins = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        frames++;
        // The round wins are sampled while the battle runs, because the boards can no longer be
        // read once gs is null.
        if (gs != nullptr) mostWins = std::max({mostWins, int(gs->board[0].roundWins), int(gs->board[1].roundWins)});
        return standing("result");
      },
      60000))
      << "the battle never ended";
  EXPECT_EQ(mostWins, 2) << "played to two round wins, in " << frames << " frames";
  ASSERT_TRUE(runUntil([&] { return stack() == Stack{"map", "result"}; }, 100));
  // Either computer may win, so the outcome is read while the result screen still stands and
  // decides which of the map's two paths is checked.
  const bool won = twoPlayerWin;
  ASSERT_TRUE(confirmResult());
  runUntil([&] { return stack() == Stack{"map"}; }, 200);
  runFrames(1);
  if (won) {
    // The boss's win scene plays on the map, and the world's cut scene after it.
    EXPECT_EQ(map->mode, 1);
    EXPECT_EQ(map->sceneReturnState, STORY_MAP_CUT_SCENE);
  } else {
    EXPECT_EQ(map->mapState, STORY_MAP_FAILED);
  }
}

}  // namespace
