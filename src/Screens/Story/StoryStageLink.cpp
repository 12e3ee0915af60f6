#include "Screens/Story/StoryStageLink.h"

#include "Extras/ShopCatalogue.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryStages.h"

namespace {

// The failed-stage sequence of the one-board screen.
const int PHASE_STAGE_FAILED = 500;

// The stage's routines of this frame, on the match as it stands; a failed puzzle stage
// knocks the heroine out and starts the failed-stage sequence.
void pollWithMatch(int stageRow) {
  STORY_SeeMatch(gs);
  pollStoryStage(stageRow);
  storyMatch.board = nullptr;
  if (!storyStageFailed) return;
  storyStageFailed = false;
  if (gs != nullptr) gs->SetCharLose(0);
  if (spp != nullptr) spp->phase = PHASE_STAGE_FAILED;
}

class StoryStageLink final : public StageLink {
 public:
  void pollStage(int stageRow) override { pollWithMatch(stageRow); }
  void clearStage(bool special) override { clearStoryStage(special); }
  bool selectedStageHasSpecial() const override { return stageHasSpecialObjective(STAGE_iCurrent); }
  bool ownsItem(int item) const override { return SHOP_GetItemStatus(item) == 1; }
  void backToMap() override { stage_BackToMap(); }
  void loseSingleStage() override { stage_End_Single_Lose(); }
};

}  // namespace

StageLink* storyStageLink() {
  static StoryStageLink link;
  return &link;
}

void STORY_SeeMatch(GameScreen* arena) {
  if (arena == nullptr) {
    storyMatch = StoryMatchView{nullptr, 0, 0};
    return;
  }
  storyMatch = StoryMatchView{&arena->board[0], arena->frame, arena->shownScore[0]};
}
