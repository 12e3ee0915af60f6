/*
 * Builds the game's screens in one place, so code that moves between them needs only these
 * functions and not each screen's header. Most functions create a screen, set the fields its
 * constructor does not take, and return it without adding it to a manager. leaveExtras and
 * startStoryLesson take the manager and add screens themselves. The play screens are built on a
 * GameScreen that the caller makes first, usually with arena. Going back to the story map creates
 * nothing: the map stays alive while hidden and is shown again.
 */
#include "Screens/Destinations.h"

#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/Startup/LanguageScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Stats/StatsScreen.h"
#include "Screens/Shop/ShopScreen.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryStageLink.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"

namespace destination {

// The delay is set after construction, so the constructor cannot act on it; the same holds for the
// other fields set in this way below.
Screen* mainMenu(int entryDelay) {
  auto* menu = new MainMenuScreen2();
  menu->entryDelay = entryDelay;
  return menu;
}

Screen* title(bool fadeFromWhite) {
  auto* screen = new TitleScreen(20, 180);
  screen->fadeFromWhite = fadeFromWhite;
  return screen;
}

Screen* fileSelection(bool rename) {
  auto* entry = new FileSelectionScreen();
  entry->rename = rename;
  return entry;
}

Screen* language(bool fromOptions) { return new LanguageScreen(fromOptions); }

Screen* options() { return new OptionsScreenPC(); }

Screen* logos() { return new LogoScreen(10, 10); }

Screen* exitLogos() { return new StartupLogosScreen(StartupLogosScreen::MODE_EXIT, 10, 200); }

Screen* credits() { return new CreditsScreen(); }

Screen* playerSelect(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU) {
  return new PlayerSelectScreen(mode, twoPlayers, stanceSelect, vsCPU);
}

Screen* storyMode() { return new StoryModeScreen(); }

Screen* storyVersus(int stage, int opponent) {
  // In playerSelect's order the arguments mean mode 0, two players, stance selection and a CPU
  // opponent. The stage, the opponent and the story link follow through setStoryVS.
  auto* select = new PlayerSelectScreen(0, true, true, true);
  select->setStoryVS(stage, opponent, storyStageLink());
  return select;
}

Screen* storyHelp(GameScreen* arena, SDL_Surface* window, int startX, int startY) {
  return new StoryHelpScreen(arena, window, startX, startY);
}

Screen* minigameMenu() { return new MinigameMenuScreen(); }

// Opens the same screen class as minigameMenu, but already in its page-opening state at frame 10
// and with the game and difficulty chosen. The story flag and the stage link mark it as a story
// stage, whereas gameCenter sets only the map to return to.
Screen* storyMinigame(int column, int row, int difficulty) {
  MinigameMenuScreen* menu = new MinigameMenuScreen();
  menu->menuState = MENU_PAGES_OPENING;
  menu->stateFrame = 10;
  menu->story = true;
  menu->stageLink = storyStageLink();
  menu->column = column;
  menu->row = row;
  menu->difficulty = difficulty;
  return menu;
}

// The map is dereferenced unchecked, so it must not be null; leaveExtras tests for that before it
// calls here.
void showStoryMap(StoryModeScreen* map) { map->hidden = false; }

void leaveExtras(ScreenManager& manager, StoryModeScreen* map) {
  if (map == nullptr) {
    // Without a story map the extras return to a new main menu, with an entry delay of 14.
    manager.addScreenBelow(mainMenu(14));
    return;
  }
  // The song is named first and started second, as PlayNextSong takes no argument to say which one
  // to play.
  SetNextSong("Quillon.eos4", -1, false);
  PlayNextSong();
  showStoryMap(map);
}

Screen* shop(StoryModeScreen* map) { return new ShopScreen(map); }

void backFromShop(StoryModeScreen* map) {
  // The map's extras are updated while it is still hidden, so it reappears with the visit to the
  // shop taken into account.
  map->updateExtras();
  showStoryMap(map);
}

Screen* gameCenter(StoryModeScreen* map) {
  auto* menu = new MinigameMenuScreen();
  menu->storyMap = map;
  return menu;
}

Screen* makingOf(StoryModeScreen* map) {
  MakingOfScreen* screen = new MakingOfScreen();
  screen->parent = map;
  return screen;
}

Screen* museum(StoryModeScreen* map) { return new MuseumScreen(map); }

Screen* stats() { return new StatsScreen(); }

GameScreen* arena(int hideBoardsCountdown) {
  auto* game = new GameScreen();
  game->hideBoardsCountdown = hideBoardsCountdown;
  // STORY_VersusWorlds is asked once, as the arena is made, so whatever it depends on must be
  // settled before this call.
  game->versusWorlds = STORY_VersusWorlds();
  return game;
}

SinglePlayerScreen* singlePlayer(GameScreen* arena, int skill, int level, int character, bool endless,
                                 bool timeBattle) {
  return new SinglePlayerScreen(arena, skill, level, character, endless, timeBattle);
}

TwoPlayerScreen* twoPlayer(GameScreen* arena, int32_t p1Char, int p1Skill, int p1Level, int p1Stance,
                           int32_t p2Char, int p2Skill, int p2Level, int p2Stance, bool endless, bool timeBattle,
                           bool versus, bool p1Cpu, bool p2Cpu) {
  return new TwoPlayerScreen(arena, p1Char, p1Skill, p1Level, p1Stance, p2Char, p2Skill, p2Level, p2Stance, endless,
                             timeBattle, versus, p1Cpu, p2Cpu);
}

Screen* puzzle(GameScreen* arena, int character) { return new PuzzleScreen(arena, character); }

Screen* tutorial(GameScreen* arena, int lesson) { return new TutorialDemoScreen(arena, lesson); }

// Unlike tutorial, which returns the lesson for an arena it is given, this makes its own arena and
// adds both screens to the manager.
void startStoryLesson(ScreenManager& manager, int lesson) {
  GameScreen* game = arena();
  auto* demo = new TutorialDemoScreen(game, lesson);
  // A lesson given at construction is a demonstration that any key ends for the title;
  // from a scene it is the player's own and hands back to the scene.
  demo->story = 1;
  // Both fields must change before the lesson is added, so that it first runs as a story lesson
  // and not as the demonstration its constructor set up.
  demo->direct = 0;
  // The arena goes in ahead of the lesson that was built on it; both calls are needed, since the
  // lesson only receives a pointer to the arena.
  manager.addScreenBelow(game);
  manager.addScreenBelow(demo);
}

}  // namespace destination
