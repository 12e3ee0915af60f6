/*
 * Builds the screens of a running story stage, takes them away again and puts the map back. The
 * pointers at the top are shared with the other stage code: launchers fill them, and the removers
 * take a screen off the stack and null its pointer. The polled endings work in two steps: the
 * first call that can act sets sm_blockFade_called and pushes a covering screen, and a later call,
 * once that screen has set sm_blockFade_Finished, cleans up. The other endings do their whole work
 * in one call.
 */
#include "Screens/Story/StageScreens.h"

#include "Data/ExtractLib.h"
#include "Engine/PuzzleBoard.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryBlockFade.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Screens/Story/StoryStageLink.h"
#include "Sound/MusicManager.h"
#include "Story/MapResults.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

ScreenManager* screen_manager = nullptr;
StoryModeScreen* storyModeScreen = nullptr;
GameScreen* gs = nullptr;
SinglePlayerScreen* spp = nullptr;
TwoPlayerScreen* tpp = nullptr;
Screen* backToMapCover = nullptr;

namespace {

const int MINIGAME_QUIT_CODE = 15;

// The won stage's result as its window shows it, carried to the map once the window has
// covered the match.
StageResult shownResult{};

// The song of a world's one-board stages, as the mode screen picks it by style.
int musicStyleOfWorld(int world) {
  // The world is the stage number divided by 100, so stage 410 gives world 4 and style 1; a world
  // outside 1 to 8 gives -1.
  switch (world) {
    case 1:
    case 2:
      return 0;
    case 4:
    case 5:
      return 1;
    case 7:
    case 8:
      return 3;
    case 3:
    case 6:
      return 4;
    default:
      return -1;
  }
}

// Takes a screen of the running stage off the stack (wherever it stands) and forgets it.
template <typename S>
void removeStageScreen(S*& screen) {
  // The parameter is a reference to the shared pointer, so the null below clears it for all its
  // users, and a second call finds nothing to remove.
  if (screen != nullptr && screen_manager != nullptr) screen_manager->removeScreen(screen);
  screen = nullptr;
}

// The pause screen standing over the match (whose menu chose the way back): every screen
// above the mode screen (one board's or two boards') but the way back's transition.
void removePauseScreens() {
  // Needs spp or tpp still set, so it must run before removeMatchScreens().
  Screen* mode = spp != nullptr ? static_cast<Screen*>(spp) : static_cast<Screen*>(tpp);
  if (screen_manager == nullptr || mode == nullptr) return;
  // Runs from the top down, so that taking a screen out does not shift the indexes still to come.
  for (int i = screen_manager->stack->size() - 1; i >= 0; i--) {
    Screen* s = screen_manager->getScreen(i);
    if (s == mode) break;
    if (s != backToMapCover) screen_manager->removeScreen(s);
  }
}

// The minigame and its menu stand directly below the top screen.
void removeMinigameScreens() {
  if (screen_manager == nullptr) return;
  screen_manager->removeTopScreenBelow();
  screen_manager->removeTopScreenBelow();
}

}  // namespace

void StoryManagerInit(ScreenManager* manager, StoryModeScreen* map) {
  screen_manager = manager;
  storyModeScreen = map;
  STORY_StartMap();
}

void resetStageScreens() {
  screen_manager = nullptr;
  storyModeScreen = nullptr;
  gs = nullptr;
  spp = nullptr;
  tpp = nullptr;
  backToMapCover = nullptr;
}

void removeMatchScreens() {
  removeStageScreen(spp);
  removeStageScreen(tpp);
  removeStageScreen(gs);
}

void returnToMap(int mapState) {
  // Cleared even without a map, so that the next covering screen starts from an unset flag.
  sm_blockFade_Finished = false;
  if (storyModeScreen == nullptr) return;
  storyModeScreen->mode = 0;
  storyModeScreen->mapState = mapState;
  storyModeScreen->hidden = false;
  storyModeScreen->frameCounter = 0;
}

void returnWithResult(const StageResult& result) {
  returnToMap(STORY_MAP_IDLE);
  if (storyModeScreen != nullptr) storyModeScreen->takeResult(result);
}

int stage_Init_SinglePlayerScreen() { return stage_Init_SinglePlayerScreen(0, 0); }

int stage_Init_SinglePlayerScreen(int skill) { return stage_Init_SinglePlayerScreen(skill, 0); }

int stage_Init_SinglePlayerScreen(int skill, int level) {
  if (screen_manager == nullptr) return 0;
  const int world = sm_stage_clear / 100;
  gs = destination::arena();
  gs->stageLink = storyStageLink();
  screen_manager->addScreenBelow(gs);
  // Set before the mode screen is built, because that screen picks its song by this style.
  gs->storyBackStyle = musicStyleOfWorld(world);
  spp = destination::singlePlayer(gs, skill, level, CHARACTER_HEROINE, false, true);
  screen_manager->addScreenBelow(spp);
  spp->changeBackgroundScreen(STORY_ModeScreenBackground(world));
  if (world >= 1 && world <= 6) {
    STORY_UseWorldBackgrounds(world);
    gs->SetPuzzleBack(STORY_StageBackground);
  }
  // A rule stage with a limit of its own writes it after this launcher returns.
  gs->timeLimit = 0;
  // The time-battle form only chose the song.
  spp->practice = 1;
  spp->timeBattle = 0;
  gs->story = 1;
  gs->hideBoardsCountdown = BOARDS_HIDDEN_FRAMES;
  gs->storyStage = getStoryStage(sm_stage_clear);
  return 1;
}

int stage_VS(int stage, int opponent) {
  if (screen_manager == nullptr) return 0;
  screen_manager->addScreenBelow(destination::storyVersus(stage, opponent));
  return 0;
}

int stage_End() {
  if (!sm_blockFade_called) {
    // An unsettled board just means another try at the next poll.
    if (gs == nullptr || !gs->board[0].settled || screen_manager == nullptr) return 0;
    sm_blockFade_called = true;
    // Taken before STORY_KeepBetterRank() below, so that the window can still compare with the
    // rank from before this win. The copy also outlasts stage_FreeStoryVars() in the later call.
    shownResult = STORY_StageResult();
    screen_manager->addScreen(new StoryBlockFade(&sm_blockFade_Finished, storyModeScreen, shownResult));
    STORY_KeepBetterRank(shownResult.stage, shownResult.rank);
  } else if (sm_blockFade_Finished) {
    stage_FreeStoryVars();
    returnWithResult(shownResult);
    return STAGE_MATCH_OVER;
  }
  return 0;
}

int stage_End_Minigame() {
  stage_FreeStoryVars();
  removeMinigameScreens();
  returnWithResult(STORY_StageResult());
  if (storyModeScreen != nullptr) storyModeScreen->missionWin();
  // A won minigame stage always holds the top rank.
  setStageRank(sm_stage_clear, RANK_TOP);
  return 0;
}

int stage_End_Minigame_Quit() {
  stage_FreeStoryVars();
  removeMinigameScreens();
  returnToMap(STORY_MAP_IDLE);
  if (storyModeScreen != nullptr) storyModeScreen->quitCode = MINIGAME_QUIT_CODE;
  return 0;
}

int stage_End_Minigame_Lose() {
  stage_FreeStoryVars();
  removeMinigameScreens();
  returnToMap(STORY_MAP_FAILED);
  return 0;
}

int stage_End_Single_Lose() {
  stage_FreeStoryVars();
  removeMatchScreens();
  returnToMap(STORY_MAP_FAILED);
  return 0;
}

int stage_BackToMap() {
  if (!sm_blockFade_called) {
    if (screen_manager == nullptr) return 0;
    sm_blockFade_called = true;
    backToMapCover = new BlockFade(&sm_blockFade_Finished);
    screen_manager->addScreen(backToMapCover);
  } else if (sm_blockFade_Finished) {
    stage_FreeStoryVars();
    SetNextSong("Quillon.eos4", -1, false);
    PlayNextSong();
    // The order matters: the pause screens are found by way of the mode screen, and the transition
    // is spared by way of backToMapCover, so these pointers are dropped afterwards. The transition
    // itself stays on the stack.
    removePauseScreens();
    removeMatchScreens();
    backToMapCover = nullptr;
    returnToMap(STORY_MAP_IDLE);
  }
  return 0;
}
