/*
 * Starts and ends the story's boss battles from the values of a battle table. The starter marks
 * the stage, builds the arena, builds the versus screen on that arena and then sets the computer
 * player, the pictures and the story fields. gs and tpp are shared globals: the starter fills them
 * and removeMatchScreens() empties them at the end. The numbered stage functions just pass their
 * id on, so that plain function pointers can stand in a stage row, where STORY_SetBossRoutines()
 * puts them.
 */
#include "Screens/Story/BossStages.h"

#include "Engine/AI.h"
#include "Screens/Destinations.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryPictures.h"
#include "Screens/Story/StoryStageLink.h"
#include "Story/BossBattles.h"
#include "Story/StoryStages.h"

namespace {

const int STANCE = 2;

// An id without a table row opens nothing; stage_VS() answers 0 as well, so the result does not
// tell the two cases apart.
int showVersusDisplay(int id) {
  const BossBattle* battle = bossBattleOf(id);
  return battle != nullptr ? stage_VS(id, battle->opponent) : 0;
}

// The arena and the versus screen of the battle, below the covering transition.
int startBattle(int id) {
  const BossBattle* battle = bossBattleOf(id);
  // Leaves before stage_Init(), so an id without a battle or a null manager leaves gs and tpp as
  // they were.
  if (battle == nullptr || screen_manager == nullptr) return 0;
  stage_Init(id);
  gs = destination::arena();
  gs->stageLink = storyStageLink();
  screen_manager->addScreenBelow(gs);
  // The versus screen picks its song from these as it is built.
  gs->specialSong2 = battle->song == BOSS_SONG_RIVAL;
  gs->specialSong1 = battle->song == BOSS_SONG_FINAL;
  tpp = destination::twoPlayer(gs, CHARACTER_HEROINE, battle->playerSkill, LEVEL_NORMAL, STANCE, battle->opponent,
                               battle->opponentSkill, LEVEL_NORMAL, STANCE, false, false, true, false, true);
  screen_manager->addScreenBelow(tpp);
  tpp->changeBackgroundScreen(int(battle->overlay));
  // Index 1 is the opponent's side, the second character handed to the versus screen above.
  tpp->ai[1]->SetDifficulty(battle->computerDifficulty);
  if (battle->expertDrop) tpp->ai[1]->useDrop = true;
  if (battle->id == FINAL_BATTLE_ID) {
    STORY_UseFinalBattleBacks(battle->boards[1], battle->boards[2]);
  } else {
    STORY_UseBoardPictures(bossWorld(*battle), battle->boards);
  }
  // Follows both picture choices above, so that the arena gets the backs of this battle.
  gs->SetPuzzleBack(STORY_StageBackground1, STORY_StageBackground2);
  gs->story = 1;
  gs->hideBoardsCountdown = BOARDS_HIDDEN_FRAMES;
  gs->storyStage = getStoryStage(id);
  return 0;
}

// Called by the result screen once its transition has covered the picture; the battle's
// own screens went with the result screen's wipe.
int endWorldBoss() {
  stage_FreeStoryVars();
  if (screen_manager != nullptr) screen_manager->removeTopScreenBelow();
  removeMatchScreens();
  returnWithResult(STORY_StageResult());
  return 0;
}

}  // namespace

int stage_110_Init() { return showVersusDisplay(110); }
int stage_110_CheckClear() { return startBattle(110); }
int stage_110_End() { return endWorldBoss(); }
int stage_210_Init() { return showVersusDisplay(210); }
int stage_210_CheckClear() { return startBattle(210); }
int stage_210_End() { return endWorldBoss(); }
int stage_310_Init() { return showVersusDisplay(310); }
int stage_310_CheckClear() { return startBattle(310); }
int stage_310_End() { return endWorldBoss(); }
int stage_410_Init() { return showVersusDisplay(410); }
int stage_410_CheckClear() { return startBattle(410); }
int stage_410_End() { return endWorldBoss(); }
int stage_510_Init() { return showVersusDisplay(510); }
int stage_510_CheckClear() { return startBattle(510); }
int stage_510_End() { return endWorldBoss(); }
int stage_610_Init() { return showVersusDisplay(610); }
int stage_610_CheckClear() { return startBattle(610); }
int stage_610_End() { return endWorldBoss(); }

int stage_813_Init() { return startBattle(FINAL_BATTLE_ID); }

// Called by the versus screen once its own transition has covered the picture.
int stage_813_End() {
  // Unlike endWorldBoss(), takes no further screen from under the top one.
  removeMatchScreens();
  returnWithResult(STORY_StageResult());
  return 0;
}

void STORY_SetBossRoutines(StoryStage& row) {
  struct Routines {
    int id;
    StageRoutine init, checkClear, end;
  };
  static const Routines kRoutines[] = {
      {110, stage_110_Init, stage_110_CheckClear, stage_110_End},
      {210, stage_210_Init, stage_210_CheckClear, stage_210_End},
      {310, stage_310_Init, stage_310_CheckClear, stage_310_End},
      {410, stage_410_Init, stage_410_CheckClear, stage_410_End},
      {510, stage_510_Init, stage_510_CheckClear, stage_510_End},
      {610, stage_610_Init, stage_610_CheckClear, stage_610_End},
      {FINAL_BATTLE_ID, stage_813_Init, nullptr, stage_813_End},
  };
  // The ids in the table are distinct, so at most one entry fits. For a match all four slots are
  // written, SetObjective with null, so nothing that stood there before survives.
  for (const Routines& r : kRoutines) {
    if (r.id != row.id) continue;
    row.Init = r.init;
    row.CheckClear = r.checkClear;
    row.End = r.end;
    row.SetObjective = nullptr;
  }
}
