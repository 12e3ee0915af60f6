// The walk's share beyond the arcade game: the Extra menu's rows on a planted record, the
// six handheld games played by their players, and the record checked when it is loaded
// again (see ArcadeWalk.h).
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ArcadeWalk.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/MuseumEntries.h"
#include "Extras/PointPurse.h"
#include "GameRun.h"
#include "KeyPresses.h"
#include "MinigameBots.h"
#include "Minigames/MinigameInfo.h"
#include "Minigames/MinigameResult.h"
#include "Minigames/MinigameSkeleton.h"
#include "RecordPlan.h"
#include "ReraBot.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Minigames/DGPetScreen.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Minigames/MinigameStandIn.h"
#include "Screens/Minigames/RacerScreen.h"
#include "Screens/Minigames/ReraFreefallScreen.h"
#include "Screens/Minigames/SimonSaysScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Stats/StatsScreen.h"

namespace {

// The Extra menu's rows.
enum { EXTRA_GAME_CENTER, EXTRA_MAKING_OF, EXTRA_MUSEUM, EXTRA_STATS };

// "Rera To the Sky"'s place in the grid.
constexpr int kReraGame = 4;

// The most frames a handheld game may take to reach its result.
constexpr int kHandheldFrames = 12000;

// The game center wherever it stands on the stack (a game plays over it), or NULL.
MinigameMenuScreen* gameCenterScreen() {
  for (int i = 0; i < globalScreenManager->stack->size(); i++)
    if (auto* m = dynamic_cast<MinigameMenuScreen*>(globalScreenManager->getScreen(i))) return m;
  return nullptr;
}

// The game center on top, on its grid with no fade left.
MinigameMenuScreen* gridReady() {
  auto* m = dynamic_cast<MinigameMenuScreen*>(globalScreenManager->getTopScreen());
  return m != nullptr && m->menuState == 2 && globalScreenManager->effect == nullptr ? m : nullptr;
}

bool centerIn(int state) {
  auto* m = dynamic_cast<MinigameMenuScreen*>(globalScreenManager->getTopScreen());
  return m != nullptr && m->menuState == state;
}

// The game's name as the walk's steps give it.
std::string gameName(int game) { return std::string("game center: ") + minigameInfo[game].title; }

}  // namespace

const char* const ArcadeWalk::kPlantedRecord =
    "# worlds 1 to 4 up to the stage that opens the game center\n"
    "status 101-116 1\n"
    "status 201-216 1\n"
    "status 301-316 1\n"
    "status 401-405 1\n"
    "# the six games' cartridges\n"
    "item 9 10 17 19 20 21\n"
    "# the first making-of slide, not yet seen\n"
    "slide 0 1\n"
    "points 120\n";

bool ArcadeWalk::plantIntoSave(std::string* error) {
  if (getPlayersDecrypt() != SAVE_LOADED) {
    *error = "the save file does not load";
    return false;
  }
  if (!plantRecord(kPlantedRecord, *error)) return false;
  if (savePlayersEncrypt() != 0) {
    *error = "the planted record does not save";
    return false;
  }
  return true;
}

void ArcadeWalk::expectExtrasLoaded() {
  const PlayerInfo& p = *playerInfo;
  struct Part {
    const char* what;
    const void* loaded;
    const void* saved;
    size_t size;
  } parts[] = {
      {"the story progress", p.storyStatus, expected.storyStatus, sizeof p.storyStatus},
      {"the story ranks", p.storyRank, expected.storyRank, sizeof p.storyRank},
      {"the purse", &p.RemainingPoints, &expected.RemainingPoints, sizeof p.RemainingPoints},
      {"the points earned", &p.TotalPoints, &expected.TotalPoints, sizeof p.TotalPoints},
      {"the owned items", &p.ownedCollectItems, &expected.ownedCollectItems, sizeof p.ownedCollectItems},
      {"the owned museum items", &p.ownedMuseumItems, &expected.ownedMuseumItems, sizeof p.ownedMuseumItems},
      {"the making-of slides", p.makingOfSlides, expected.makingOfSlides, sizeof p.makingOfSlides},
      {"the museum's slides", p.museumStates, expected.museumStates, sizeof p.museumStates},
      {"the games' ranks", p.minigameRank, expected.minigameRank, sizeof p.minigameRank},
  };
  for (const Part& part : parts)
    if (std::memcmp(part.loaded, part.saved, part.size) != 0) fail(std::string(part.what) + " did not load as saved");
}

void ArcadeWalk::holdKeys(const std::vector<SDLKey>& keys) {
  for (SDLKey k : heldKeys)
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) pushKeyEvent(k, false);
  for (SDLKey k : keys)
    if (std::find(heldKeys.begin(), heldKeys.end(), k) == heldKeys.end()) pushKeyEvent(k, true);
  heldKeys = keys;
}

void ArcadeWalk::restOfTheGame() {
  gameCenter();
  makingOf();
  museum();
  stats();
}

void ArcadeWalk::extraRow(int row) {
  mainMenuTab(MainMenuScreen2::TAB_EXTRA);
  add(
      "extra: row " + std::to_string(row),
      [this, row] {
        auto* m = top<MainMenuScreen2>();
        return m != nullptr && m->submenuTakesKeys() && m->submenuRow == row;
      },
      [this] {
        auto* m = top<MainMenuScreen2>();
        if (m != nullptr && m->submenuTakesKeys()) tap(SDLK_DOWN);
      });
  pressAfter("extra: row chosen", 3, SDLK_s);
}

void ArcadeWalk::gameCenter() {
  extraRow(EXTRA_GAME_CENTER);
  waitFor("game center", [] { return gridReady() != nullptr; });
  for (int game = 0; game < MINIGAME_COUNT; game++) handheldGame(game);
  check("game center: the ranks and the purse", [this] {
    for (int game = 0; game < MINIGAME_COUNT; game++)
      if (playerInfo->minigameRank[game] == 0) fail(gameName(game) + ": no rank in the record");
    if (playerInfo->TotalPoints <= expected.TotalPoints) fail("game center: the results paid nothing into the purse");
  });
  pressAfter("game center: leave", 5, SDLK_a);
  waitFor("main menu after the game center", [this] { return menuReady(); });
}

void ArcadeWalk::handheldGame(int game) {
  const std::string name = gameName(game);
  const int row = game / 3, column = game % 3;
  add(
      name + ": the cursor on it", [game] { return gridReady() != nullptr && gridReady()->selectedGame() == game; },
      [this, row, column] {
        MinigameMenuScreen* m = gridReady();
        if (m == nullptr) return;
        tap(m->row < row         ? SDLK_DOWN
            : m->row > row       ? SDLK_UP
            : m->column < column ? SDLK_RIGHT
                                 : SDLK_LEFT);
      },
      300);
  pressAfter(name + ": chosen", 3, SDLK_s);
  waitFor(name + ": its options", [] { return centerIn(6); });
  pressAfter(name + ": Game Start", 3, SDLK_s);
  waitFor(name + ": the difficulty", [] { return centerIn(11); });
  pressAfter(name + ": Easy", 3, SDLK_s);
  add(
      name + ": played to a result",
      [this, game, name] {
        MinigameMenuScreen* m = gameCenterScreen();
        const bool over = m != nullptr && (m->menuState == MENU_RESULT_WIN || m->menuState == MENU_RESULT_FAILURE);
        // Rera's player lands most throws, not every one; the others win every level.
        if (over && m->menuState == MENU_RESULT_FAILURE && game != kReraGame) fail(name + ": lost by its player");
        if (over) {
          holdKeys({});
          handheldScreen = nullptr;
          handheldPlayer.reset();
        }
        return over;
      },
      [this, game] { playHandheld(game); }, kHandheldFrames);
  waitFor(name + ": counted", [] {
    MinigameMenuScreen* m = gameCenterScreen();
    return m != nullptr && m->stateFrame >= RESULT_SHOW_RANK_UP;
  }, 1500);
  pressAfter(name + ": back to the grid", 3, SDLK_z);
  waitFor(name + ": the grid again", [] { return gridReady() != nullptr; });
}

void ArcadeWalk::playHandheld(int game) {
  Screen* screen = globalScreenManager->getTopScreen();
  if (screen != handheldScreen) {
    holdKeys({});
    handheldScreen = screen;
    handheldPlayer.reset();
    handheldFrames = 0;
  }
  handheldFrames++;
  if (auto* racer = dynamic_cast<RacerScreen*>(screen)) {
    if (racer->phase[0] != racer->phases.play) return holdKeys({});
    const RacerKeys keys = racerDriverKeys(racer->run);
    std::vector<SDLKey> down;
    if (keys.left) down.push_back(SDLK_LEFT);
    if (keys.right) down.push_back(SDLK_RIGHT);
    holdKeys(down);
  } else if (auto* roller = dynamic_cast<DGPetScreen*>(screen)) {
    if (roller->phase[0] != roller->phases.play) return holdKeys({});
    const int element = rollerPlayerElement(roller->shown);
    holdKeys(element == -1 ? std::vector<SDLKey>{} : std::vector<SDLKey>{SDLKey(roller->elementKey[element])});
  } else if (auto* simon = dynamic_cast<SimonSaysScreen*>(screen)) {
    // It watches every frame from the first, as the buttons light before its turn.
    if (handheldPlayer == nullptr) handheldPlayer = std::make_shared<SimonPlayer>(simon, DEVICE_SCREEN);
    const int button = static_cast<SimonPlayer*>(handheldPlayer.get())->next();
    const SDLKey keys[SIMON_BUTTONS] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    if (button != -1) {
      pushKeyEvent(keys[button], true);
      pushKeyEvent(keys[button], false);
    }
  } else if (auto* rera = dynamic_cast<ReraFreefallScreen*>(screen)) {
    if (rera->phase[0] != rera->phases.play) return holdKeys({});
    const ReraSight seen{rera->throw_.pointerX, rera->throw_.lockOpen && !rera->throw_.locked};
    const ReraKeys keys = reraSteeringBot(seen, handheldFrames);
    std::vector<SDLKey> down;
    if (keys.left) down.push_back(SDLK_LEFT);
    if (keys.right) down.push_back(SDLK_RIGHT);
    if (keys.lock) down.push_back(SDLK_q);
    holdKeys(down);
  } else if (auto* standIn = dynamic_cast<MinigameStandIn*>(screen)) {
    // The games still standing in for the real ones (Samurai Kaseru and Ruzi's
    // Treasure): "s" hands a win. Their players plug in here once the games are built.
    if (!standIn->won && !standIn->lost && handheldFrames % 30 == 0) tap(SDLK_s);
  }
  (void)game;
}

void ArcadeWalk::makingOf() {
  extraRow(EXTRA_MAKING_OF);
  auto screen = [this] { return top<MakingOfScreen>(); };
  waitFor("making-of", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_LIST; });
  // The first slide, planted new, is under the cursor.
  pressAfter("making-of: the first slide", 5, SDLK_s);
  waitFor("making-of: the slide shown", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_SLIDE_SHOWN; });
  pressAfter("making-of: the slide closed", 30, SDLK_a);
  waitFor("making-of: the list again", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_LIST; });
  pressAfter("making-of: leave", 5, SDLK_a);
  waitFor("main menu after the making-of", [this] { return menuReady(); });
  check("making-of: the slide seen", [this] {
    if (MOF_GetSlide(0) != MAKING_OF_SEEN) fail("making-of: the slide opened is not marked seen");
  });
}

void ArcadeWalk::museum() {
  extraRow(EXTRA_MUSEUM);
  auto screen = [this] { return top<MuseumScreen>(); };
  waitFor("museum", [screen] { return screen() != nullptr && screen()->state == MUSEUM_LIST; });
  // The first biography is always open.
  pressAfter("museum: the first biography", 5, SDLK_s);
  waitFor("museum: the slide shown", [screen] { return screen() != nullptr && screen()->state == MUSEUM_SLIDE_SHOWN; });
  pressAfter("museum: the slide closed", 30, SDLK_a);
  waitFor("museum: the list again", [screen] { return screen() != nullptr && screen()->state == MUSEUM_LIST; });
  pressAfter("museum: leave", 5, SDLK_a);
  waitFor("main menu after the museum", [this] { return menuReady(); });
  check("museum: the slide seen", [this] {
    if (MUS_GetSaveState(MUSEUM_BIOGRAPHY_BASE, 0) != MUSEUM_SEEN) fail("museum: the slide opened is not marked seen");
  });
}

void ArcadeWalk::stats() {
  extraRow(EXTRA_STATS);
  waitFor("statistics", [this] { return top<StatsScreen>() != nullptr && globalScreenManager->effect == nullptr; });
  // The summary shows the record as the walk left it: the purse is the planted points
  // and what the games paid, up to the wallet's cap, none spent.
  check("statistics: the purse", [this] {
    const PlayerInfo& p = *playerInfo;
    const int paid = int(p.TotalPoints - expected.TotalPoints);
    if (p.RemainingPoints != std::min(SHOP_WalletCap(), expected.RemainingPoints + paid) ||
        p.UsedPoints != expected.UsedPoints)
      fail("statistics: the purse of " + std::to_string(p.RemainingPoints) + " is not the planted " +
           std::to_string(expected.RemainingPoints) + " and the games' pay of " +
           std::to_string(p.TotalPoints - expected.TotalPoints));
  });
  pressAfter("statistics: the next page", 30, SDLK_RIGHT);
  pressAfter("statistics: leave", 30, SDLK_a);
  waitFor("main menu after the statistics", [this] { return menuReady(); });
}
