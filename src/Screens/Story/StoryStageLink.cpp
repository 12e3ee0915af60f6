/*
 * Answers a match's questions and requests with the routines of the selected stage row, or with
 * the globals those routines share with the screens. Around each poll the running match is put
 * into storyMatch, and its board pointer is withdrawn once the routines return. A failed puzzle
 * comes back as a flag rather than as a result, and the poll turns it into the knocked-out heroine
 * and the failed-stage phase.
 */
#include "Screens/Story/StoryStageLink.h"

#include "Extras/ShopCatalogue.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryImages.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryStages.h"

namespace {

// The failed-stage sequence of the one-board screen.
const int PHASE_STAGE_FAILED = 500;

// The stage's routines of this frame, on the match as it stands; a failed puzzle stage
// knocks the heroine out and starts the failed-stage sequence.
bool pollWithMatch(int stageRow) {
  // The view is taken anew at each poll, so the routines test the clock and score of this frame.
  STORY_SeeMatch(gs);
  const bool over = pollStoryStage(stageRow) == STAGE_MATCH_OVER;
  // Only the board pointer is dropped here; the clock and score stay in the view after the poll.
  storyMatch.board = nullptr;
  if (!storyStageFailed) return over;
  // The flag is used up here so that one failure starts the sequence once. The poll's own result
  // is still returned, as a failure does not by itself end the match.
  storyStageFailed = false;
  if (gs != nullptr) gs->SetCharLose(0);
  if (spp != nullptr) spp->phase = PHASE_STAGE_FAILED;
  return over;
}

class StoryStageLink final : public StageLink {
 public:
  bool pollStage(int stageRow) override { return pollWithMatch(stageRow); }
  void endMatch() override { removeMatchScreens(); }
  void clearStage(bool special) override { clearStoryStage(special); }
  bool stageCleared() const override { return sm_clearedStage; }
  int stageNumber() const override { return sm_stage_clear; }
  const char* stageTitle() const override {
    const StoryStage* stage = STORY_CurrentStage();
    return stage != nullptr ? stage->title : nullptr;
  }
  int selectedStageId() const override {
    const StoryStage* stage = STORY_CurrentStage();
    return stage != nullptr ? stage->id : -1;
  }
  bool selectedStageHasSpecial() const override { return stageHasSpecialObjective(STAGE_iCurrent); }
  bool ownsItem(int item) const override { return SHOP_GetItemStatus(item) == 1; }
  void spendItem(int item) override { SHOP_SetItemStatus(item, 0); }
  StageHeadUpPictures headUpPictures() const override {
    return StageHeadUpPictures{imgStoryLogo,     imgStoryStage,      imgStoryLetter,   imgStoryHelpAnim,
                               imageHelpBubble,  imageVazHelpBubble, imageStorySelect, imageCheese,
                               imageSuperCheese, imageBeeper,        imageGlasses,     &animBurst};
  }
  void bossBattleWon(bool won) override { twoPlayerWin = won; }
  // An outcome that End is to read must be stored through bossBattleWon first, because End runs
  // inside this call. False means that no stage is selected or its row has no End, and then
  // execTwoPlayerWin is left alone.
  bool handBackBossBattle() override {
    const StoryStage* stage = STORY_CurrentStage();
    if (stage == nullptr || stage->End == nullptr) return false;
    execTwoPlayerWin = true;
    stage->End();
    return true;
  }
  // Clears the global of a screen that is going away, so that later null tests, such as those in
  // pollWithMatch, hold.
  void matchScreenGone(const Screen* screen) override {
    if (screen == static_cast<const Screen*>(gs)) gs = nullptr;
    if (screen == static_cast<const Screen*>(spp)) spp = nullptr;
    if (screen == static_cast<const Screen*>(tpp)) tpp = nullptr;
  }
  void backToMap() override { stage_BackToMap(); }
  void loseSingleStage() override { stage_End_Single_Lose(); }
  void winMinigameStage() override { runSelected(&StoryStage::End); }
  void loseMinigameStage() override { stage_End_Minigame_Lose(); }
  void quitMinigameStage() override { stage_End_Minigame_Quit(); }
  // A boss battle starts through the row's CheckClear slot, run here for its effect.
  void startBossBattle() override { runSelected(&StoryStage::CheckClear); }

 private:
  // A routine of the selected row, when it has one.
  static void runSelected(StageRoutine StoryStage::*routine) {
    const StoryStage* stage = STORY_CurrentStage();
    if (stage != nullptr && stage->*routine != nullptr) (stage->*routine)();
  }
};

}  // namespace

StageLink* storyStageLink() {
  // Built on the first call and kept until the program ends; callers must not delete it.
  static StoryStageLink link;
  return &link;
}

// Without an arena the whole view is reset, clock and score included, not just the board.
void STORY_SeeMatch(GameScreen* arena) {
  if (arena == nullptr) {
    storyMatch = StoryMatchView{nullptr, 0, 0};
    return;
  }
  storyMatch = StoryMatchView{&arena->board[0], arena->frame, arena->shownScore[0]};
}
