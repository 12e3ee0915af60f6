/*
 * Plays one stage by feeding the player's keys to the game screen, at most one per processed
 * frame, until a clear or the spent frame budget ends it. Each try empties the screen stack, lays
 * a blank screen under the stage and runs the stage's Init; a loss leads to the next try. All
 * tries share one frame count.
 */
#include "StageRuns.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Engine/Cursor.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StageScreens.h"
#include "StagePlayer.h"
#include "Story/StoryStages.h"

namespace {

// What the story map would be under the match: the screen the stage returns to.
class MapStandIn : public Screen {
 public:
  MapStandIn() { std::snprintf(name, sizeof name, "%s", "map"); }
  using Screen::handler;
  void process() override {}
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface*) override {}
  // Frees itself here, so it must be made with new.
  void removed() override { delete this; }
};

const int PHASE_STAGE_OVER = 500;

}  // namespace

StageRun playRuleStage(ScreenManager* manager, int index, unsigned seed, int frameBudget, int lookAhead) {
  StageRun run;
  // Seeded once for the whole run: seeding inside the loop would start every try from the same
  // numbers.
  std::srand(seed);
  const int id = storyStages[index].id;
  const StageGoal goal = stageGoal(id);
  while (run.framesPlayed < frameBudget) {
    while (manager->stack->size() > 0) manager->removeTopScreen();
    manager->addScreen(new MapStandIn());
    StoryManagerInit(manager, nullptr);
    STAGE_iCurrent = index;
    storyStages[index].Init();
    // Trying again here could loop forever, as no frame has been counted.
    if (gs == nullptr) break;
    run.tries++;
    std::unique_ptr<StagePlayer> player(new StagePlayer(&gs->board[0], goal, lookAhead));
    while (run.framesPlayed < frameBudget) {
      // A frozen frame still counts against the budget, but the player's waiting and planning
      // stand still.
      const int key = gs->frameFrozen ? -1 : player->nextKey();
      if (key >= KEYTYPE_UP && key <= KEYTYPE_DROP_PANEL) gs->handleKey(KeyType(key), 0);
      manager->process();
      run.framesPlayed++;
      if (sm_clearedStage) {
        run.cleared = true;
        run.clearFrames = sm_ClearTime;
        break;
      }
      // A lost board or a run-out clock ends the try.
      if (gs == nullptr || spp == nullptr || spp->phase >= PHASE_STAGE_OVER) break;
    }
    if (run.cleared) break;
  }
  while (manager->stack->size() > 0) manager->removeTopScreen();
  return run;
}
