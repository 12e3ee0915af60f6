// A stage link of the tests' own in place of the story's: it answers what a test sets,
// notes what the screens tell it, and at each way out takes away the screens it was
// handed, as the story takes its match away. No story table is involved.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "Drawing/Animation.h"
#include "Screens/Game/StageLink.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"

namespace qln_test {

class StandInStageLink final : public StageLink {
 public:
  // What it answers.
  std::function<bool(int stageRow)> poll = [](int) { return false; };
  const char* title = nullptr;
  int number = 0;
  int selectedId = -1;
  bool hasSpecial = false;
  std::set<int> items;
  bool handsBack = true;
  // What a boss battle's selection builds once it has covered the screen.
  std::function<void()> buildBattle = [] {};

  // The manager and the screens each way out takes away (the match, or the game and its
  // center); a way back to the map also takes whatever stands above them.
  ScreenManager* manager = nullptr;
  std::vector<Screen*> screens;

  // What it was told.
  std::vector<int> polledRows;
  bool cleared = false;
  int special = 0;
  std::set<const Screen*> gone;
  std::optional<bool> battleWon, battleWonAtHandBack;
  int ends = 0, handBacks = 0, backs = 0, singleLosses = 0, minigameWins = 0, minigameLosses = 0,
      minigameQuits = 0, battleStarts = 0;

  bool owns(int item) const { return items.count(item) != 0; }

  bool pollStage(int stageRow) override {
    polledRows.push_back(stageRow);
    return poll(stageRow);
  }
  void endMatch() override {
    ends++;
    takeAway();
  }
  void clearStage(bool withSpecial) override {
    cleared = true;
    if (withSpecial) special = 1;
  }
  bool stageCleared() const override { return cleared; }
  int stageNumber() const override { return number; }
  const char* stageTitle() const override { return title; }
  int selectedStageId() const override { return selectedId; }
  bool selectedStageHasSpecial() const override { return hasSpecial; }
  bool ownsItem(int item) const override { return owns(item); }
  void spendItem(int item) override { items.erase(item); }
  // No pictures; the bubble's burst is a strip without one.
  StageHeadUpPictures headUpPictures() const override {
    StageHeadUpPictures pictures{};
    pictures.burst = &burst;
    return pictures;
  }
  void bossBattleWon(bool won) override { battleWon = won; }
  bool handBackBossBattle() override {
    handBacks++;
    battleWonAtHandBack = battleWon;
    if (handsBack) takeAway();
    return handsBack;
  }
  void matchScreenGone(const Screen* screen) override { gone.insert(screen); }
  void backToMap() override {
    backs++;
    if (manager != nullptr && !screens.empty()) {
      while (manager->stack->size() > 0 && manager->getTopScreen() != screens.back())
        manager->removeScreen(manager->getTopScreen());
    }
    takeAway();
  }
  void loseSingleStage() override {
    singleLosses++;
    takeAway();
  }
  void winMinigameStage() override {
    minigameWins++;
    takeAway();
  }
  void loseMinigameStage() override {
    minigameLosses++;
    takeAway();
  }
  void quitMinigameStage() override {
    minigameQuits++;
    takeAway();
  }
  void startBossBattle() override {
    battleStarts++;
    buildBattle();
  }

 private:
  mutable Animation burst{};

  void takeAway() {
    if (manager == nullptr) return;
    for (Screen* s : screens) manager->removeScreen(s);
    screens.clear();
  }
};

}  // namespace qln_test
