#include "Story/RuleStages.h"

bool storyStageFailed = false;

const MinigameStage minigameStages[] = {
    {106, 0, 0, 0},
    {204, 1, 0, 0},
    {209, 2, 0, 0},
    {602, 0, 1, 1},
    {607, 2, 0, 1},
    {702, 0, 1, 2},
    {704, 2, 1, 2},
    {803, 1, 1, 2},
    {806, 2, 0, 2},
    {808, 1, 0, 2},
    {811, 0, 0, 2},
    {0, 0, 0, 0},
};

namespace {

const RuleStage* const kWorlds[] = {worldOneStages, worldTwoStages, worldSixStages, worldSevenStages, worldEightStages};

}  // namespace

const RuleStage* ruleStage(int id) {
  for (const RuleStage* world : kWorlds) {
    for (const RuleStage* s = world; s->id != 0; s++) {
      if (s->id == id) return s;
    }
  }
  return nullptr;
}

const MinigameStage* minigameStage(int id) {
  for (const MinigameStage* s = minigameStages; s->id != 0; s++) {
    if (s->id == id) return s;
  }
  return nullptr;
}
