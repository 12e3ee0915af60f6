/*
 * Finds a stage's row by its id, scanning the tables from the top until a row with id 0. That end
 * row must close each table, and an id of 0 is therefore not found.
 */
#include "Story/RuleStages.h"

bool storyStageFailed = false;

const MinigameStage minigameStages[] = {
    {106, 0, 0, 0},
    {204, 1, 0, 0},
    {209, 2, 0, 0},
    {304, 2, 1, 0},
    {308, 1, 1, 0},
    {403, 0, 1, 0},
    {408, 1, 0, 1},
    {503, 0, 0, 1},
    {507, 2, 1, 1},
    {509, 1, 1, 1},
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

// The lookup walks these tables in turn and does not derive the world from the id, so a new table
// must be listed here.
const RuleStage* const kWorlds[] = {
    worldOneStages,
    worldTwoStages,
    worldThreeStages,
    worldFourStages,
    worldFiveStages,
    worldSixStages,
    worldSevenStages,
    worldEightStages,
};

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
