#include "Screens/Story/StoryStageLink.h"

#include "Extras/ShopCatalogue.h"
#include "Screens/Story/StageScreens.h"
#include "Story/StoryStages.h"

namespace {

class StoryStageLink final : public StageLink {
 public:
  void pollStage(int stageRow) override { pollStoryStage(stageRow); }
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
