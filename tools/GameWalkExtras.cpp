// The walk's share beyond the arcade game: the Extra menu's rows on a planted record, the
// six handheld games played by their players, and the record checked when it is loaded
// again (see ArcadeWalk.h).
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ArcadeWalk.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/MuseumEntries.h"
#include "Extras/PointPurse.h"
#include "Extras/ShopCatalogue.h"
#include "GameRun.h"
#include "KeyPresses.h"
#include "MinigameBots.h"
#include "Minigames/RuziBot.h"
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
#include "Screens/Minigames/RacerScreen.h"
#include "Screens/Minigames/ReraFreefallScreen.h"
#include "Screens/Minigames/RuziScreen.h"
#include "Screens/Minigames/SamuraiScreen.h"
#include "Screens/Minigames/SimonSaysScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Shop/ShopScreen.h"
#include "Screens/Stats/StatsScreen.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/MapResults.h"
#include "Story/MapWalk.h"
#include "Story/StoryProgress.h"

namespace {

// The Extra menu's rows.
enum { EXTRA_GAME_CENTER, EXTRA_MAKING_OF, EXTRA_MUSEUM, EXTRA_STATS };

// The items the walk buys in the shop, in the list's order: the first slide pack, whose
// making-of entries then show their conditions, and the cheese that wins the minigame
// stage played next.
constexpr int kShopItem = 1;
constexpr int kCheeseItem = 5;
constexpr int kShopItems[] = {kShopItem, kCheeseItem};

// What the two cost together.
int shopPrices() { return shop_CollectItems[kShopItem].price + shop_CollectItems[kCheeseItem].price; }

// The minigame stage the walk plays: the racer on Easy.
constexpr int kMinigameStage = 106;

// Frames the racer's player drives stage 106 before the walk pauses it.
constexpr int kDriveFrames = 90;

// "Rera To the Sky"'s place in the grid.
constexpr int kReraGame = 4;

// The most frames a handheld game may take to reach its result.
constexpr int kHandheldFrames = 12000;

// The game center wherever it stands on the stack (a game plays over it), or NULL.
MinigameMenuScreen* gameCenterScreen() {
  // While a game runs, its own screen is on top, so looking only at the top would miss the game
  // center underneath. The whole stack is searched for it.
  for (int i = 0; i < globalScreenManager->stack->size(); i++)
    if (auto* m = dynamic_cast<MinigameMenuScreen*>(globalScreenManager->getScreen(i))) return m;
  return nullptr;
}

// The game center on top, on its grid with no fade left.
MinigameMenuScreen* gridReady() {
  // NULL covers three cases at once: another screen on top, the menu in another state, or a fade
  // still running. Callers therefore use one call both as the test for being ready and as the
  // pointer to read the cursor from.
  auto* m = dynamic_cast<MinigameMenuScreen*>(globalScreenManager->getTopScreen());
  return m != nullptr && m->menuState == 2 && globalScreenManager->effect == nullptr ? m : nullptr;
}

// Unlike gridReady, this does not look at the manager's fade effect, only at the top screen and
// its state.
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
    "# the Saifu and the Wallet, a purse of up to 1000 points; the six games' cartridges\n"
    "item 0 3 9 10 17 19 20 21\n"
    "# the first making-of slide, not yet seen\n"
    "slide 0 1\n"
    "# enough for the slide pack and the cheese\n"
    "points 600\n";

// The save is loaded before the plan is applied, and written back only when both steps succeeded.
// A failure at any step returns false with the reason in `error`; plantRecord fills in its own.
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
  // Each row pairs a field of the loaded record with the same field of `expected`, compared byte
  // by byte. Array fields are passed as plain pointers, but the size is taken from the member
  // itself and so spans the whole array. A field turned into a pointer would break that: sizeof
  // would then measure just the pointer.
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
      {"the stages won by the cheese", &p.CheeseVictories, &expected.CheeseVictories, sizeof p.CheeseVictories},
  };
  // The loop goes on after a mismatch, so each differing part gets its own failure message.
  for (const Part& part : parts)
    if (std::memcmp(part.loaded, part.saved, part.size) != 0) fail(std::string(part.what) + " did not load as saved");
}

// Sends only the difference between the keys held now and the keys wanted. With Left held and
// {Left, Q} asked for, the one event pushed is Q going down; an empty list releases all that is
// held. Calling it each frame with the same keys pushes nothing. It knows only the keys it pressed
// itself, so events pushed directly with pushKeyEvent are not tracked in heldKeys.
void ArcadeWalk::holdKeys(const std::vector<SDLKey>& keys) {
  for (SDLKey k : heldKeys)
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) pushKeyEvent(k, false);
  for (SDLKey k : keys)
    if (std::find(heldKeys.begin(), heldKeys.end(), k) == heldKeys.end()) pushKeyEvent(k, true);
  heldKeys = keys;
}

// The order matters. The shop, inside storyMap, checks the purse against the planted points to the
// exact point, so it has to come before the games pay anything in. The statistics come last
// because their check adds up the shop's spending and the games' pay.
void ArcadeWalk::restOfTheGame() {
  storyMap();
  gameCenter();
  makingOf(false);
  museum(false);
  stats();
}

// Opens the Extra tab, moves the cursor to the row and chooses it. `row` is compared directly with
// the submenu's row, so the EXTRA_ constants must keep the menu's order. No tap is sent while the
// submenu does not take keys.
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
  // Each game starts and ends on the grid, which is what lets the games be queued one after
  // another. The ranks and the pay are checked once, after the last of them.
  for (int game = 0; game < MINIGAME_COUNT; game++) handheldGame(game);
  check("game center: the ranks and the purse", [this] {
    for (int game = 0; game < MINIGAME_COUNT; game++)
      if (playerInfo->minigameRank[game] == 0) fail(gameName(game) + ": no rank in the record");
    // The points earned are compared, not the purse: the shop has already lowered the purse and
    // the wallet caps it, while the total shows the pay directly.
    if (playerInfo->TotalPoints <= expected.TotalPoints) fail("game center: the results paid nothing into the purse");
  });
  pressAfter("game center: leave", 5, SDLK_a);
  waitFor("main menu after the game center", [this] { return menuReady(); });
}

// Queues one game from the grid to its result and back: cursor, options (state 6), difficulty
// (state 11), play, count, grid. The steps run later, so the lambdas capture the game's number and
// name by value.
void ArcadeWalk::handheldGame(int game) {
  const std::string name = gameName(game);
  // The grid is three games wide: game 4 gives row 1, column 1.
  const int row = game / 3, column = game % 3;
  add(
      name + ": the cursor on it", [game] { return gridReady() != nullptr && gridReady()->selectedGame() == game; },
      [this, row, column] {
        // The row is settled before the column. From row 0, column 2, game 4 is reached by Down
        // and then Left. The cursor is read again for every tap, and nothing is pressed while the
        // grid is not ready.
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
        // The game may still be on top when the result state is set, so the game center is looked
        // for in the whole stack.
        MinigameMenuScreen* m = gameCenterScreen();
        const bool over = m != nullptr && (m->menuState == MENU_RESULT_WIN || m->menuState == MENU_RESULT_FAILURE);
        // Rera's player lands most throws, not every one; the others win every level.
        if (over && m->menuState == MENU_RESULT_FAILURE && game != kReraGame) fail(name + ": lost by its player");
        // Keys still held would carry on into the result and the menus, so they are released here.
        // The screen is forgotten along with its player because playHandheld detects a new game by
        // comparing pointers, and a later screen could be allocated at the same address.
        if (over) {
          holdKeys({});
          handheldScreen = nullptr;
          handheldPlayer.reset();
        }
        return over;
      },
      [this, game] { playHandheld(game); }, kHandheldFrames);
  // The result state is reached before its counting is over. Waiting for this frame of the state
  // keeps the key that leaves from being pressed too early.
  waitFor(name + ": counted", [] {
    MinigameMenuScreen* m = gameCenterScreen();
    return m != nullptr && m->stateFrame >= RESULT_SHOW_RANK_UP;
  }, 1500);
  pressAfter(name + ": back to the grid", 3, SDLK_z);
  waitFor(name + ": the grid again", [] { return gridReady() != nullptr; });
}

// Plays one frame of whatever game is on top and is called again each frame. The branch is chosen
// by the screen's type; `game` serves only to name the game in the failure message, which is why
// stage 106 can pass 0. Screens that are not minigames, such as the game center during the change
// of screens, match no branch and get no keys.
void ArcadeWalk::playHandheld(int game) {
  Screen* screen = globalScreenManager->getTopScreen();
  // A change of the top screen starts afresh: keys up, no player, the frame count back at zero.
  // The casts of handheldPlayer below depend on this, as a player made for one screen must not be
  // used as the type that belongs to another.
  if (screen != handheldScreen) {
    holdKeys({});
    handheldScreen = screen;
    handheldPlayer.reset();
    handheldFrames = 0;
  }
  handheldFrames++;
  if (auto* racer = dynamic_cast<RacerScreen*>(screen)) {
    // Outside the play phase the steering keys are let go, so none of them acts on a pause or a
    // result.
    if (racer->phase[0] != racer->phases.play) return holdKeys({});
    const RacerKeys keys = racerDriverKeys(racer->run);
    std::vector<SDLKey> down;
    if (keys.left) down.push_back(SDLK_LEFT);
    if (keys.right) down.push_back(SDLK_RIGHT);
    holdKeys(down);
  } else if (auto* roller = dynamic_cast<DGPetScreen*>(screen)) {
    if (roller->phase[0] != roller->phases.play) return holdKeys({});
    // The player names an element, and the screen's own table gives the key for it. -1 means that
    // no key is to be down this frame.
    const int element = rollerPlayerElement(roller->shown);
    holdKeys(element == -1 ? std::vector<SDLKey>{} : std::vector<SDLKey>{SDLKey(roller->elementKey[element])});
  } else if (auto* simon = dynamic_cast<SimonSaysScreen*>(screen)) {
    // It watches every frame from the first, as the buttons light before its turn.
    if (handheldPlayer == nullptr) handheldPlayer = std::make_shared<SimonPlayer>(simon, DEVICE_SCREEN);
    const int button = static_cast<SimonPlayer*>(handheldPlayer.get())->next();
    // Indexed by the button's number, so the order must match the numbering SimonPlayer returns.
    const SDLKey keys[SIMON_BUTTONS] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    // Down and up are queued together, so the same button can be pressed again on the very next
    // call. These events bypass holdKeys and leave heldKeys empty.
    if (button != -1) {
      pushKeyEvent(keys[button], true);
      pushKeyEvent(keys[button], false);
    }
  } else if (auto* rera = dynamic_cast<ReraFreefallScreen*>(screen)) {
    if (rera->phase[0] != rera->phases.play) return holdKeys({});
    // The second value is true only while the lock is open and has not been used, so the bot sees
    // it turn false once the throw is locked.
    const ReraSight seen{rera->throw_.pointerX, rera->throw_.lockOpen && !rera->throw_.locked};
    const ReraKeys keys = reraSteeringBot(seen, handheldFrames);
    std::vector<SDLKey> down;
    if (keys.left) down.push_back(SDLK_LEFT);
    if (keys.right) down.push_back(SDLK_RIGHT);
    if (keys.lock) down.push_back(SDLK_q);
    holdKeys(down);
  } else if (auto* ruzi = dynamic_cast<RuziScreen*>(screen)) {
    // There is no phase test here as in the other branches: the phase is handed to the bot, which
    // decides with it.
    const RuziKeys keys =
        ruziBot(ruzi->game, ruzi->phase[0], ruzi->game.roomObstacles[ruzi->game.roomIndex], true);
    const std::pair<int, SDLKey> presses[] = {{keys.down, SDLK_DOWN},   {keys.up, SDLK_UP},
                                              {keys.right, SDLK_RIGHT}, {keys.left, SDLK_LEFT},
                                              {keys.action, SDLK_s},    {keys.enter, SDLK_RETURN}};
    // Only a positive state counts as a press; zero and negative ones are skipped. The presses are
    // queued in the order of the table.
    for (const auto& [state, key] : presses) {
      if (state <= 0) continue;
      pushKeyEvent(key, true);
      pushKeyEvent(key, false);
    }
  } else if (auto* samurai = dynamic_cast<SamuraiScreen*>(screen)) {
    if (handheldPlayer == nullptr) handheldPlayer = std::make_shared<SamuraiPlayer>(samurai, DEVICE_SCREEN);
    if (static_cast<SamuraiPlayer*>(handheldPlayer.get())->next()) {
      pushKeyEvent(SDLK_s, true);
      pushKeyEvent(SDLK_s, false);
    }
  } else if (dynamic_cast<MinigameScreen*>(screen) != nullptr) {
    // A new game's player plugs in above, as a branch of its own.
    fail(gameName(game) + ": the game has no player in the walk (GameWalkExtras.cpp, playHandheld)");
  }
}

// `fromMap` decides both ends of the visit. When true, the caller has already entered from the
// map, and leaving returns there. When false, the visit goes through the Extra menu and ends at
// the main menu.
void ArcadeWalk::makingOf(bool fromMap) {
  if (!fromMap) extraRow(EXTRA_MAKING_OF);
  // Looks the top screen up anew on each call instead of keeping a pointer, since the steps that
  // copy this lambda run before, during and after the screen's life.
  auto screen = [this] { return top<MakingOfScreen>(); };
  waitFor("making-of", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_LIST; });
  if (fromMap) {
    // The slide pack bought in the shop: its section shows its conditions now.
    check("making-of: the bought pack in effect", [this] {
      // Finds the section that the bought pack belongs to. If none does, section stays -1 and the
      // first half of the test below fails the step before the array is indexed.
      int section = -1;
      for (int s = 0; s < MAKING_OF_SECTIONS; s++)
        if (MOF_SectionPack(s) == kShopItem) section = s;
      if (section == -1 || makingof_titlesToShow[section] != 1)
        fail("making-of: the slide pack bought shows no conditions of its section");
    });
  }
  // The first slide, planted new, is under the cursor.
  pressAfter("making-of: the first slide", 5, SDLK_s);
  waitFor("making-of: the slide shown", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_SLIDE_SHOWN; });
  pressAfter("making-of: the slide closed", 30, SDLK_a);
  waitFor("making-of: the list again", [screen] { return screen() != nullptr && screen()->state == MAKING_OF_LIST; });
  pressAfter("making-of: leave", 5, SDLK_a);
  if (fromMap) {
    waitFor("the map after the making-of", [this] { return mapIdle(); });
    return;
  }
  waitFor("main menu after the making-of", [this] { return menuReady(); });
  check("making-of: the slide seen", [this] {
    if (MOF_GetSlide(0) != MAKING_OF_SEEN) fail("making-of: the slide opened is not marked seen");
  });
}

// Runs the same course as makingOf, with `fromMap` meaning the same. The slide's saved state is
// checked only on the visit from the Extra menu.
void ArcadeWalk::museum(bool fromMap) {
  if (!fromMap) extraRow(EXTRA_MUSEUM);
  auto screen = [this] { return top<MuseumScreen>(); };
  waitFor("museum", [screen] { return screen() != nullptr && screen()->state == MUSEUM_LIST; });
  // The first biography is always open.
  pressAfter("museum: the first biography", 5, SDLK_s);
  waitFor("museum: the slide shown", [screen] { return screen() != nullptr && screen()->state == MUSEUM_SLIDE_SHOWN; });
  pressAfter("museum: the slide closed", 30, SDLK_a);
  waitFor("museum: the list again", [screen] { return screen() != nullptr && screen()->state == MUSEUM_LIST; });
  pressAfter("museum: leave", 5, SDLK_a);
  if (fromMap) {
    waitFor("the map after the museum", [this] { return mapIdle(); });
    return;
  }
  waitFor("main menu after the museum", [this] { return menuReady(); });
  check("museum: the slide seen", [this] {
    if (MUS_GetSaveState(MUSEUM_BIOGRAPHY_BASE, 0) != MUSEUM_SEEN) fail("museum: the slide opened is not marked seen");
  });
}

void ArcadeWalk::stats() {
  extraRow(EXTRA_STATS);
  // The screen is on the stack while its fade still runs, so the page keys wait until the effect
  // is gone.
  waitFor("statistics", [this] { return top<StatsScreen>() != nullptr && globalScreenManager->effect == nullptr; });
  // The summary shows the record as the walk left it: the purse is the planted points,
  // less the shop's prices, and what the games paid, up to the wallet's cap.
  check("statistics: the purse", [this] {
    const PlayerInfo& p = *playerInfo;
    // The shop's purchase came before any game paid.
    const int paid = int(p.TotalPoints - expected.TotalPoints), spent = int(p.UsedPoints - expected.UsedPoints);
    // For example, with 600 planted, 400 spent, 900 paid and a cap of 1000, the purse must be
    // min(1000, 600 - 400 + 900) = 1000. Applying the cap once at the end matches applying it at
    // every payment only because all the spending came first. The amount spent must also equal the
    // two prices exactly.
    if (p.RemainingPoints != std::min(SHOP_WalletCap(), expected.RemainingPoints - spent + paid) ||
        spent != shopPrices())
      fail("statistics: the purse of " + std::to_string(p.RemainingPoints) + " is not the planted " +
           std::to_string(expected.RemainingPoints) + " and the games' pay of " +
           std::to_string(p.TotalPoints - expected.TotalPoints));
  });
  pressAfter("statistics: the next page", 30, SDLK_RIGHT);
  pressAfter("statistics: leave", 30, SDLK_a);
  waitFor("main menu after the statistics", [this] { return menuReady(); });
}

// ---- story mode's map -----------------------------------------------------------------

namespace {

// The map's places, as the map's table gives them.
const MapPlace& place(const char* name) {
  for (const MapPlace& p : mapPlaces)
    if (std::strcmp(p.name, name) == 0) return p;
  // An unknown name yields the table's first place, not an error, so the name given must match the
  // table's spelling exactly.
  return mapPlaces[0];
}

}  // namespace

// The shop has to come before two of the later stops: makingOf(true) checks that the bought pack
// is in effect, and minigameStage spends the bought cheese.
void ArcadeWalk::storyMap() {
  mainMenuTab(MainMenuScreen2::TAB_STORY);
  waitFor("story map", [this] { return mapIdle(); }, 3000);
  const MapPlace& museumCell = place("museum");
  walkTo("map: to the museum", museumCell.x, museumCell.y);
  pressAfter("map: into the museum", 5, SDLK_s);
  museum(true);
  shop();
  const MapPlace& makingOfCell = place("makingof");
  walkTo("map: to the making-of", makingOfCell.x, makingOfCell.y);
  pressAfter("map: into the making-of", 5, SDLK_s);
  makingOf(true);
  minigameStage();
  // Back to the main menu through the map's window: its first row.
  pressAfter("map: the window", 5, SDLK_RETURN);
  pressAfter("map: back to the main menu", 20, SDLK_s);
  waitFor("main menu after the map", [this] { return menuReady(); }, 1200);
}

void ArcadeWalk::shop() {
  const MapPlace& cell = place("shop");
  walkTo("map: to the shop", cell.x, cell.y);
  pressAfter("map: into the shop", 5, SDLK_s);
  // The shopkeeper's greeting plays over the map first; Return skips it.
  add(
      "shop", [this] { return top<ShopScreen>() != nullptr && top<ShopScreen>()->state == SHOP_LIST; },
      [this] {
        auto* m = top<StoryModeScreen>();
        // Return is tapped again every 20 frames for as long as the story screen is in this mode,
        // so a tap that comes too early costs nothing.
        if (m != nullptr && m->mode == 1 && stepFrames % 20 == 0) tap(SDLK_RETURN);
      },
      1200);
  check("shop: the pack and the cheese on sale", [this] {
    for (int item : kShopItems) {
      bool listed = false;
      for (int i = 0; i < shop_ItemsToShowCount; i++) listed = listed || shop_ItemsToShow[i] == item;
      // The shown list holds item numbers, which stand for the expected goods only while
      // shop_Items points at the collect items. Both conditions are therefore tested.
      if (!listed || shop_Items != shop_CollectItems)
        fail(std::string("shop: ") + shop_CollectItems[item].nameEN + " is not on sale");
    }
  });
  // A running total, as each purchase is checked against the planted purse and not against the one
  // before it. With prices of 100 and 50, buy would be given 100 and then 150.
  int spent = 0;
  for (int item : kShopItems) {
    spent += shop_CollectItems[item].price;
    buy(item, spent);
  }
  pressAfter("shop: leave", 5, SDLK_a);
  waitFor("the map after the shop", [this] { return mapIdle(); });
}

// Buys one item: cursor, window, Yes, thanks, check. `spent` is the cost of all purchases so far,
// this one included.
void ArcadeWalk::buy(int item, int spent) {
  const std::string name = std::string("shop: ") + shop_CollectItems[item].nameEN;
  auto shopScreen = [this] { return top<ShopScreen>(); };
  // Turns the item's number into its position in the shown list, which is what list.selected
  // counts. If the list were 2, 1, 5, item 5 would be at position 2. An item that is not listed
  // gives -1; the cursor is then sent up until the step's 600 frames run out.
  auto listed = [item] {
    for (int i = 0; i < shop_ItemsToShowCount; i++)
      if (shop_ItemsToShow[i] == item) return i;
    return -1;
  };
  add(
      name,
      [shopScreen, item] {
        ShopScreen* s = shopScreen();
        return s != nullptr && s->state == SHOP_LIST && shop_ItemsToShow[s->list.selected] == item;
      },
      [this, shopScreen, listed] {
        ShopScreen* s = shopScreen();
        if (s != nullptr && s->state == SHOP_LIST) tap(s->list.selected < listed() ? SDLK_DOWN : SDLK_UP);
      },
      600);
  pressAfter(name + ": its window", 5, SDLK_s);
  waitFor(name + ": the window open", [shopScreen] {
    return shopScreen() != nullptr && shopScreen()->state == SHOP_WINDOW_OPEN;
  });
  // Yes is the first choice.
  pressAfter(name + ": bought", 10, SDLK_s);
  // The list state alone is not enough: the thanks counter must also be back at zero before the
  // next purchase sends its keys.
  waitFor(name + ": thanked", [shopScreen] {
    return shopScreen() != nullptr && shopScreen()->state == SHOP_LIST && shopScreen()->thanks.counter == 0;
  }, 1200);
  check(name + ": the purse paid", [this, item, name, spent] {
    if (SHOP_GetItemStatus(item) != 1) fail(name + ": not owned after its purchase");
    // Both sides of the payment are checked, what is left and what was used. The exact match holds
    // only if nothing has been paid into the purse since the record was planted.
    if (playerInfo->RemainingPoints != expected.RemainingPoints - spent ||
        playerInfo->UsedPoints != expected.UsedPoints + uint32_t(spent))
      fail(name + ": the purse did not pay the price");
  });
}

// Drives the racer for a while, pauses it and wins with the cheese. It needs the cheese to be
// owned and unspent, so it runs after the shop.
void ArcadeWalk::minigameStage() {
  walkToStage(kMinigameStage);
  enterStage(kMinigameStage);
  // The stage presets the handheld to its game: the pages stand at once, "a" starts it.
  waitFor("stage 106: the handheld", [] { return centerIn(13); }, 1200);
  pressAfter("stage 106: started", 10, SDLK_a);
  auto racer = [this] { return top<RacerScreen>(); };
  waitFor("stage 106: in play", [racer] { return racer() != nullptr && racer()->phase[0] == racer()->phases.play; },
          600);
  // A lap's start driven by the racer's player, then the cheese bought in the shop wins
  // the stage from the pause window: Q and A held together.
  add(
      "stage 106: driven a while",
      [this] {
        // This step ends by time, not by a result. The keys are released before the pause so that
        // no steering key stays down while Q and A are held. The limit is ten frames above the
        // driving time, which keeps the step from timing out first.
        if (stepFrames < kDriveFrames) return false;
        holdKeys({});
        handheldScreen = nullptr;
        handheldPlayer.reset();
        return true;
      },
      [this] { playHandheld(0); }, kDriveFrames + 10);
  pressAfter("stage 106: paused", 3, SDLK_RETURN);
  // The phase changes before the window has faded in; Q and A wait for full opacity.
  waitFor("stage 106: the pause window", [racer] {
    return racer() != nullptr && racer()->phase[0] == racer()->phases.pause && racer()->windowAlpha == 255;
  });
  // The count is read when the check below runs and compared in a much later step. A plain int
  // captured by value would be copied while the steps are being queued, so the two steps share
  // this one.
  auto cheese = std::make_shared<int>(0);
  check("stage 106: the cheese in the window", [this, cheese] {
    *cheese = playerInfo->CheeseVictories;
    if (SHOP_GetItemStatus(kCheeseItem) != 1) fail("stage 106: the cheese is not owned in the pause window");
    // Planted cleared at the lowest rank: the top rank can come only from this win.
    if (getStageRank(kMinigameStage) == RANK_TOP) fail("stage 106: at the top rank before its win");
  });
  // holdKeys is called each frame but pushes the two presses only once. The step ends when the
  // racer is leaving or is no longer on top.
  add(
      "stage 106: Q and A", [racer] { return racer() == nullptr || racer()->leaving; },
      [this] { holdKeys({SDLK_q, SDLK_a}); }, 60);
  add(
      "the map after stage 106",
      [this] {
        // Q and A are let go here as well as in the action below, so they are released even if the
        // map is already idle at the first test. A held A would otherwise reach the map.
        if (!mapIdle()) return false;
        holdKeys({});
        return true;
      },
      [this] { holdKeys({}); }, 3000);
  // Three marks of a cheese win must agree: the stage at the top rank, the item no longer owned,
  // and the victories exactly one higher than before.
  check("stage 106: won by the cheese", [this, cheese] {
    if (getStageStatus(kMinigameStage) == 0 || getStageRank(kMinigameStage) != RANK_TOP)
      fail("stage 106: not won at the top rank by the cheese");
    if (SHOP_GetItemStatus(kCheeseItem) != 0) fail("stage 106: the cheese is not spent");
    if (playerInfo->CheeseVictories != *cheese + 1) fail("stage 106: the cheese's win is not counted");
  });
}
