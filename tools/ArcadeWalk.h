// The arcade game played end to end through the game's own start-up, main loop and
// shut-down, as a player would: the key presses are pushed between frames and the
// screens on the stack, the save file and the configuration on disk are checked at
// every step. The walk test runs it on the dummy drivers, the hand-run walk tool in a
// real window, writing a picture at each step.
//
// From a first start (no files in the folder): the language, the logo, the intro
// skipped, the title, the name entry, the main menu, a one-board Endless game that the
// computer opponent plays at player 1's keys until the press wins, its game-over menu
// back to the menu, a versus match lost to the
// computer to its result screen, Puzzle Mode solving A1, the first lesson of the
// tutorial, the options, the credits, and Quit through the exit screen. From the save
// of such a walk: the logo, the title straight to the main menu, the name, the solved
// puzzle and the statistics found again, and Quit.
//
// One class over four files: the walk's engine (ArcadeWalk.cpp), the arcade parts
// (ArcadeWalkArcade.cpp), story mode (ArcadeWalkStory.cpp) and the rest of the game.
//
// The rest of the game (GameWalkExtras.cpp) is walked from the save on a record planted
// between the two runs (kPlantedRecord): story mode's map, walked by its arrows to the
// museum (a slide opened), the shop (two items bought from the purse: a slide pack, in
// effect in the making-of walked into next, and the cheese, which wins the minigame stage
// played on the handheld after it from its pause window); from the
// Extra menu the game center with each of its six games played to a result by a player
// that sees only what the game draws, the making-of and the museum with a slide opened,
// and the statistics. A third run from that walk's save finds the story progress, the
// purse, the items, the slides and the games' ranks again.
//
// The story walks start from a record planted on disk (plantStory): the logo, the title,
// the main menu and Story, then a walk on the world map, cell by cell as the arrow keys
// take the heroine, to a stage or a place. On a new record: stage 101 through its intro,
// played by the computer opponent at player 1's keys to a real clear, its win scene and
// result window, the clear on disk, and the map left for the main menu. With every stage
// of world 1 but 110 cleared: the boss battle of 110 won on planted round wins, its win
// scene and the world's cut scene, the win on disk. Before 610 (every stage of worlds 1 to 6 but
// 610 cleared): the boss of world F met through its intro scene, the battle won on
// planted round wins, its win scene, the first ending with 610 recorded on disk and the
// map gone, and the logos. With 813 cleared: the ending place, the second ending with
// nothing saved, and the logos. Both then go on to Quit. In the soak (computerAtEveryMatch)
// the computer opponent plays the two boss battles at player 1's keys instead, and either
// outcome goes: a won battle walks on as above, a lost one ends the part back on the map,
// which is left for the main menu and Quit.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Screens/Screen.h"

class AI;
struct MapStages;
struct MapWalk;

class ArcadeWalk {
 public:
  // FROM_SAVE walks the rest of the game as well; AGAIN_FROM_SAVE only checks the record
  // it loads and quits.
  enum Start {
    FIRST_START,
    FROM_SAVE,
    AGAIN_FROM_SAVE,
    STORY_FIRST_STAGE,
    STORY_WORLD_BOSS,
    STORY_FIRST_ENDING,
    STORY_SECOND_ENDING
  };
  // language: 0 English, 1 Japanese (chosen on the language screen at a first start).
  // From the save, the record loaded must hold the name, the progress and the
  // statistics of `expected`, the record that the first walk saved.
  // computerAtEveryMatch: the computer opponent's pattern search plays at player 1's
  // keys in the versus match and the story's boss battles too (the soak), not only in
  // Endless.
  ArcadeWalk(Start start, int language, const PlayerInfo& expected = PlayerInfo{},
             bool computerAtEveryMatch = false);
  ~ArcadeWalk();
  ArcadeWalk(const ArcadeWalk&) = delete;
  ArcadeWalk& operator=(const ArcadeWalk&) = delete;

  // Runs the game to its end in the working directory; its exit code.
  int run(bool pacing);

  // What went wrong, one line each; empty when the walk went through.
  std::vector<std::string> failures;
  // The steps reached, in order, each with the stack as it stood then.
  std::vector<std::string> trace;
  // Called with each picture step's name as it is reached, after the frame that reached
  // it; false while that frame is not yet worth its picture (a fade still on its way):
  // the walk then holds, pressing nothing, and calls it again after the next frame.
  std::function<bool(const std::string& step)> onStep;
  // Called after every frame the game runs, before the walk looks at it.
  std::function<void()> afterEachFrame;
  // Whether frames are drawn (the manager's drawing flag).
  bool drawing = true;
  const bool computerAtEveryMatch;
  // Frames the game has run.
  int framesRun() const { return frames; }
  // The boss battles played by the computer (the soak's) that were won and lost.
  int battlesWon = 0, battlesLost = 0;
  // The computer's speed in those battles, from 0 (the slowest, which loses most of
  // them) to 5 (the fastest, which wins most).
  int bossSpeed = 0;
  // Frames a key stays down, as a quick press of a person's; 1 lets it go in the frame
  // after the press.
  int keyHold = 3;

  static constexpr const char* kPlayerName = "Mira";
  // What the walk from the save plants into the first walk's record (RecordPlan.h): the
  // stages that open the Extra menu's rows, the six games, a making-of slide and the
  // museum's items, and points in the purse.
  static const char* const kPlantedRecord;
  // Plants kPlantedRecord into the record in the save file and saves it; false, with
  // what is wrong in `error`, when the save does not load or does not save again.
  static bool plantIntoSave(std::string* error);

  // Links the built game's archive, songs and icon from gameFolder into the working
  // directory, which becomes a game folder of its own.
  static void layOutGameFolder(const std::string& gameFolder);
  // Writes the record and the configuration that a story walk starts from into the
  // working directory; false, with the reason on stderr, when they cannot be written.
  static bool plantStory(Start start, int language);

  // The screens on the stack, bottom to top: each screen's name, or its class where it
  // keeps the default one.
  static std::string stackText();
  // The first step of a shortest walk on the map from `from`'s cell to (x, y), each step
  // as the map lets the heroine take it: 0 right, 1 left, 2 down, 3 up; -1 when there is
  // none, as on a map without cells (its files refused).
  static int firstStepTo(const MapWalk& from, const MapStages& stages, int x, int y);

 private:
  struct Step {
    std::string name;
    // True once the step is through; then the walk moves to the next.
    std::function<bool()> done;
    // Called in a frame in which the step is not through and no key is still down.
    std::function<void()> act;
    int limit;
    // The step is a moment to look at (not a check).
    bool picture;
    // The outcome of the last boss battle the step belongs to.
    int after;
  };
  // Which outcome of a boss battle the steps belong to: either, only a won battle's or
  // only a lost one's. Only the soak's battles can be lost; the other branch's steps are
  // passed over.
  enum Outcome { EITHER, WON, LOST };

  static void afterFrame(void* self);
  void frame();
  void nextStep();
  void fail(const std::string& why);

  void add(const std::string& name, std::function<bool()> done, std::function<void()> act = nullptr,
           int limit = 600);
  // A step that waits for `wait` frames and then presses `key`.
  void pressAfter(const std::string& name, int wait, SDLKey key);
  // A step that runs until `done`, with no key.
  void waitFor(const std::string& name, std::function<bool()> done, int limit = 600);
  // A check made when the walk gets to it.
  void check(const std::string& name, std::function<void()> check);
  // Two checks a frame apart: the picture on the screen is painted over with the colour
  // key, which nothing drawn through its key can put there, and after the next frame not
  // one pixel of it may be left, so nothing an earlier screen left shows through what the
  // screens on the stack draw.
  void everyPixelDrawn(const std::string& name);

  // The walk's parts.
  void firstStart();
  void fromSave();
  void nameEntry();
  void mainMenuTab(int tab);
  void arcadeRow(int row, int choice);
  void endlessGame();
  // One frame of the computer opponent at player 1's keys, while Endless (or, with
  // computerAtEveryMatch, the versus match) is in play.
  void playEndless();
  void versusMatch();
  void puzzleMode();
  // Puzzle An is in play on top.
  bool puzzleInPlay(int number);
  // From a puzzle in play through the pause menu to the main menu.
  void leavePuzzleMode();
  void tutorialLesson();
  void options();
  void credits();
  void quit();
  // From the logo of a start with a save to the main menu.
  void toMainMenu();
  // The story parts: the map from the main menu; a walk to a cell; a stage's cell
  // entered and its boss battle won; the endings to the logos.
  void openStory();
  void walkTo(const std::string& name, int x, int y);
  // To the cell that `cell` gives once the map is there; false while there is none.
  void walkTo(const std::string& name, std::function<bool(int*, int*)> cell);
  void walkToStage(int stageId);
  // The boss battle of the stage whose cell the heroine stands on: won on planted round
  // wins, or in the soak played by the computer to either end.
  void bossBattle(int stageId);
  // The steps that `part` adds belong to the battle's outcome `outcome` only.
  void onlyAfter(Outcome outcome, const std::function<void()>& part);
  // After a lost battle: its result read through, up to the map idle again.
  void lostOnTheMap(int stageId);
  // Enters the stage whose cell the heroine stands on, through its bubble.
  void enterStage(int stageId);
  // Until the map is idle again with the stage recorded on disk, pressing S now and
  // then through the scenes and windows on the way.
  void recordedOnTheMap(int stageId);
  // The stage's win scene on the map, read a line at a time.
  void winScene(int stageId);
  void firstStage();
  void worldBoss();
  // After the boss of world A won: its win scene, the world's cut scene, the win on disk.
  void worldCutScene();
  // The map's quit window to the main menu.
  void leaveStory();
  // One frame of the computer opponent at player 1's keys on a one-board stage.
  void playStage();
  void firstEnding();
  // After the boss of world F won: the first ending to the logos.
  void firstEndingShown();
  void secondEnding();
  // The last picture of the ending of type `type` (named `name` in the steps) until it
  // takes keys, left with S; the logos after it, and from them to the main menu again.
  void logosAfterTheEnding(const std::string& name, int type);
  // The map on top, idle, taking keys.
  bool mapIdle();
  // The first step of a shortest walk from the heroine's cell to (x, y): 0 right, 1
  // left, 2 down, 3 up; -1 when there is none.
  int directionTo(int x, int y);

  // The rest of the game (GameWalkExtras.cpp).
  void restOfTheGame();
  // Extra menu row `row` opened from the main menu.
  void extraRow(int row);
  void gameCenter();
  void handheldGame(int game);
  // One frame of the player of game `game` on the handheld.
  void playHandheld(int game);
  // From the Extra menu, or from the story map (back to the map).
  void makingOf(bool fromMap);
  void museum(bool fromMap);
  void stats();
  // Story mode's map on the planted record: the museum, the making-of and the shop
  // walked into, and a minigame stage started on the handheld and won by the cheese.
  void storyMap();
  void shop();
  // Item `item` chosen in the shop's list and bought; `spent` is what the shop has taken
  // from the purse with it.
  void buy(int item, int spent);
  void minigameStage();
  // The record loaded from the save holds the extras of `expected`.
  void expectExtrasLoaded();
  // Keys held down from frame to frame (the handheld games' steering); the rest let go.
  void holdKeys(const std::vector<SDLKey>& keys);

  // Player 1's keys by the computer opponent's KeyType: the four moves, the turns to the
  // left and the right, and the two that the one-board game does not use.
  static const SDLKey kBoardKeys[8];
  // The computer's speed at player 1's keys in Endless (and on a story stage): the
  // slowest, whose game makes combos and chains before the press wins, in some five
  // minutes of play.
  static constexpr int kEndlessDifficulty = 0;
  // The screens on the stack are these, bottom to top, and no effect runs over them.
  static bool stackIs(const std::string& names);
  static bool onTop(const char* name);
  // A key pressed now and let go in the next frame.
  void tap(SDLKey key);
  template <typename S>
  S* top() {
    return dynamic_cast<S*>(topScreen());
  }
  static Screen* topScreen();
  bool menuReady();

  // The record in the save file and the options in the configuration file as the game
  // reads them; the game's own record stays as it is.
  bool savedRecord(PlayerInfo* out, int* result);
  bool savedOptions(int* options);
  void expectSavedName(const char* where);
  void expectConfiguredLanguage(const char* where);

  int language;
  PlayerInfo expected;
  // The outcome that the steps added now belong to.
  Outcome adding = EITHER;
  // The last boss battle was lost.
  bool battleLost = false;
  std::vector<Step> steps;
  size_t current = 0;
  int stepFrames = 0;
  // The current step is through and waits for its picture.
  bool picturePending = false;
  int frames = 0;
  SDLKey keyDown = SDLK_UNKNOWN;
  int keyFramesLeft = 0;
  // The computer opponent at player 1's keys in Endless.
  std::unique_ptr<AI> player;
  const void* playerBoard = nullptr;
  bool stopped = false;
  Start start;
  std::vector<SDLKey> heldKeys;
  // The handheld game being played, and its player's state.
  Screen* handheldScreen = nullptr;
  std::shared_ptr<void> handheldPlayer;
  int handheldFrames = 0;
};
