// Every screen that one area of the game opens in another is made here, with the
// arguments and the set-up it is opened with. A screen folder makes its own screens and
// effects itself and any other screen through these, so that no area includes another
// area's screens; a caller that sets fields of a match screen gets it back typed.
#pragma once

#include <cstdint>

struct SDL_Surface;
class Screen;
class GameScreen;
class ScreenManager;
class SinglePlayerScreen;
class TwoPlayerScreen;
class StoryModeScreen;

namespace destination {

// ---- the front end ----------------------------------------------------------------

// The main menu; it waits entryDelay frames under the transition it comes in behind
// (-1 none).
Screen* mainMenu(int entryDelay = -1);
Screen* title(bool fadeFromWhite = false);
// The name entry at the first start, or the options' renaming of the player.
Screen* fileSelection(bool rename = false);
Screen* language(bool fromOptions);
Screen* options();
// The maker's logos that start the attract loop.
Screen* logos();
// The farewell logos shown when the game is left from the main menu.
Screen* exitLogos();
Screen* credits();

// ---- the areas of the main menu ---------------------------------------------------

Screen* playerSelect(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU);
Screen* storyMode();
// The character selection of a story boss battle, straight to its versus display.
Screen* storyVersus(int stage, int opponent);
Screen* storyHelp(GameScreen* arena, SDL_Surface* window, int startX, int startY);
Screen* minigameMenu();
// The minigame menu of a story stage: the game's how-to-play pages open at once.
Screen* storyMinigame(int column, int row, int difficulty);
// The story map again once a screen it opened has gone: it reads keys and draws.
void showStoryMap(StoryModeScreen* map);
// Where an extras screen goes when it is left: a new main menu below it, or, with the
// map it was opened from, the map again with its song queued.
void leaveExtras(ScreenManager& manager, StoryModeScreen* map);
// The minigame menu opened from the map's game center, which goes back to the map.
Screen* gameCenter(StoryModeScreen* map);
// From the main menu, or with the screen to go back to (the story map's places).
Screen* makingOf(StoryModeScreen* map = nullptr);
Screen* museum(StoryModeScreen* map = nullptr);
// The shop the map opens, over the map.
Screen* shop(StoryModeScreen* map);
// The map again once the shop has gone: it recounts the extras owned and shows itself.
void backFromShop(StoryModeScreen* map);
Screen* stats();

// ---- matches: the arena and the mode screens that play on it ------------------------

// An arena that shows its boards once hideBoardsCountdown frames have passed (-1 none).
GameScreen* arena(int hideBoardsCountdown = -1);
SinglePlayerScreen* singlePlayer(GameScreen* arena, int skill, int level, int character, bool endless,
                                 bool timeBattle);
TwoPlayerScreen* twoPlayer(GameScreen* arena, int32_t p1Char, int p1Skill, int p1Level, int p1Stance,
                           int32_t p2Char, int p2Skill, int p2Level, int p2Stance, bool endless, bool timeBattle,
                           bool versus, bool p1Cpu = false, bool p2Cpu = false);
Screen* puzzle(GameScreen* arena, int character);
// The tutorial on the arena: a lesson, or its lesson menu for -1.
Screen* tutorial(GameScreen* arena, int lesson);
// A lesson started from a story scene's question, on a new arena, both put under the
// top screen (the covering transition); the lesson hands back to the scene.
void startStoryLesson(ScreenManager& manager, int lesson);

}  // namespace destination
