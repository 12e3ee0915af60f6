// The walk's arcade parts: from a first start or a save to the main menu, the name entry,
// Endless, the versus match, Puzzle Mode, the tutorial's first lesson, the options, the
// credits and Quit (see ArcadeWalk.h).
#include "ArcadeWalk.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "Engine/AI.h"
#include "KeyPresses.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"

namespace {

// A1's solution as its source gives it: the cursor at column 3, row 9, one right turn.
constexpr int kA1Column = 3, kA1Row = 9;

// The exit screen's frame at which it saves.
constexpr int kExitSaveFrame = 15;

// Frames of Endless in play before the walk looks at it.
constexpr int kEndlessLookFrames = 900;

// The key that turns player 1's cursor to the right.
constexpr SDLKey kTurnRight = SDLK_s;

}  // namespace

// Each part starts on the screen the one before it leaves behind. The name entry ends on the main
// menu, and so do the later parts, except endlessGame: it ends by accepting the character
// selection of the versus match, so versusMatch must come right after it. quit comes last because
// it ends the game.
void ArcadeWalk::firstStart() {
  waitFor("language", [] { return onTop("Screens/Startup/LanguageScreen"); });
  // The first row is Japanese; either direction toggles.
  if (language == 0) pressAfter("language: English", 5, SDLK_DOWN);
  // For Japanese (language 1) nothing was pressed before this, so Return takes the row the screen
  // opens on; for English the Down before it has moved to the other row.
  pressAfter("language: accepted", 5, SDLK_RETURN);
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  check("language stored", [this] { expectConfiguredLanguage("after the language"); });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  nameEntry();
  endlessGame();
  versusMatch();
  puzzleMode();
  tutorialLesson();
  options();
  credits();
  quit();
}

// The same way in as in firstStart and fromSave, but with no checks. It starts at the logo, so it
// does not fit a first start, where the language screen comes before it.
void ArcadeWalk::toMainMenu() {
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
}

// The record is compared while the logo stands, before any game is played, so apart from the
// running total time it must still equal what the walk before left. AGAIN_FROM_SAVE stops at the
// main menu; otherwise the walk goes on through Puzzle Mode and the rest of the game.
void ArcadeWalk::fromSave() {
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  check("the record", [this] {
    const PlayerInfo& p = *playerInfo;
    if (std::strcmp(p.PlayerName, kPlayerName) != 0) fail(std::string("the name loaded is \"") + p.PlayerName + "\"");
    if (p.PuzzleClearedStage != expected.PuzzleClearedStage) fail("the solved puzzle is not in the record");
    // The statistics as the first walk left them; the total time has counted on since.
    if (p.GameHours != expected.GameHours || p.PuzzleHours != expected.PuzzleHours ||
        p.StoryHours != expected.StoryHours || p.TotalHours < expected.TotalHours ||
        std::memcmp(p.TotalCombo, expected.TotalCombo, offsetof(PlayerInfo, PuzzleClearedStage) -
                                                           offsetof(PlayerInfo, TotalCombo)) != 0)
      fail("the statistics are not those of the first walk");
    expectExtrasLoaded();
  });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
  // Even this short walk leaves through quit(), so the exit's save is compared once more with the
  // loaded record.
  if (start == AGAIN_FROM_SAVE) {
    quit();
    return;
  }
  // Puzzle Mode opens on its grid, where A1 is solved and A2 is the next.
  mainMenuTab(MainMenuScreen2::TAB_PUZZLE);
  waitFor("puzzle grid", [this] {
    auto* p = top<PuzzleScreen>();
    return p != nullptr && p->selectMode;
  });
  // The grid counts from 0, so letter 0 and index 1 mean A2. puzzleInPlay, used below, takes the
  // puzzle's number counted from 1, hence the 2 there for the same puzzle.
  check("puzzle grid: A2 next", [this] {
    auto* p = top<PuzzleScreen>();
    if (p->selLetter != 0 || p->selIndex != 1) fail("the grid's cursor is not on A2");
  });
  // The grid has no way back: A2 is played and left through the pause menu.
  pressAfter("puzzle grid: A2 chosen", 5, SDLK_s);
  waitFor("puzzle A2", [this] { return puzzleInPlay(2); });
  leavePuzzleMode();
  restOfTheGame();
  quit();
}

// Types kPlayerName letter by letter, with two steps for each: one moves the cursor, the other
// presses S and waits until the name has grown. It then goes to the OK button and ends on the main
// menu. Each letter of the name has to occur in FileSelectionScreen::kGrid.
void ArcadeWalk::nameEntry() {
  waitFor("name entry", [this] {
    auto* s = top<FileSelectionScreen>();
    return s != nullptr && s->active != 0;
  });
  // Each letter: the cursor to it over the grid, then S types it.
  for (const char* c = kPlayerName; *c != '\0'; c++) {
    // The letter's place is looked up in the grid's rows. A letter found in no row would leave
    // both at 0, and one found in several rows is taken from the last of them.
    int row = 0, column = 0;
    for (int r = 0; r < FileSelectionScreen::kRows; r++) {
      const char* at = std::strchr(FileSelectionScreen::kGrid[r], *c);
      if (at != nullptr) {
        row = r;
        column = int(at - FileSelectionScreen::kGrid[r]);
      }
    }
    // The target row and column are captured by value, since these loop variables are gone by the
    // time the step's functions run.
    add(
        std::string("name entry: ") + *c,
        [this, row, column] {
          auto* s = top<FileSelectionScreen>();
          return s != nullptr && s->row == row && s->column == column;
        },
        [this, row, column] {
          auto* s = top<FileSelectionScreen>();
          if (s == nullptr) return;
          // One press at a time, the row first and the column only once the row is right. From row
          // 2, column 5 to row 0, column 3 that is Up twice, then Left twice.
          tap(s->row < row ? SDLK_DOWN : s->row > row ? SDLK_UP : s->column < column ? SDLK_RIGHT : SDLK_LEFT);
        },
        120);
    // Remembers that S has gone out for this letter. The step's action may run again before the
    // name shows the letter, and a second S would type it twice, so the exact length waited for
    // could be missed. It is shared so that copies of the action see the same flag.
    auto typed = std::make_shared<bool>(false);
    // The length the name must have once this letter is in: for the third letter c - kPlayerName
    // is 2, so 3. It also relies on the name being empty when the entry begins.
    const size_t length = size_t(c - kPlayerName) + 1;
    add(
        std::string("name entry: typed ") + *c,
        [this, length] {
          auto* s = top<FileSelectionScreen>();
          return s != nullptr && std::strlen(s->name) == length;
        },
        [this, typed] {
          if (*typed) return;
          *typed = true;
          tap(SDLK_s);
        },
        20);
  }
  add(
      "name entry: on OK",
      [this] {
        auto* s = top<FileSelectionScreen>();
        return s != nullptr && s->button == FileSelectionScreen::BUTTON_OK;
      },
      [this] {
        auto* s = top<FileSelectionScreen>();
        // Down until the cursor is in the button row, then Right along it until OK is selected.
        if (s != nullptr) tap(s->row < FileSelectionScreen::kButtonRow ? SDLK_DOWN : SDLK_RIGHT);
      },
      120);
  pressAfter("name entry: OK", 5, SDLK_s);
  waitFor("main menu", [this] { return menuReady(); });
  check("name saved", [this] { expectSavedName("after the name entry"); });
}

// Turns the main menu to `tab` and opens it with S. The selected tab is read afresh before each
// press, so the walk need not know where the menu was left.
void ArcadeWalk::mainMenuTab(int tab) {
  add(
      std::string("main menu: tab ") + std::to_string(tab),
      [this, tab] { return menuReady() && MainMenuScreen2::selected == tab; },
      [this, tab] {
        if (!menuReady()) return;
        // Up turns to the next tab, Down to the one before.
        const int ahead = (tab - MainMenuScreen2::selected + MainMenuScreen2::TAB_COUNT) % MainMenuScreen2::TAB_COUNT;
        // `ahead` counts the turns forward round the ring, and adding TAB_COUNT before the
        // remainder keeps it from going negative. The shorter way is taken: in a ring of 8, going
        // from tab 1 to tab 6 is 5 ahead, more than 4, so Down is pressed three times instead of
        // Up five times.
        tap(ahead <= MainMenuScreen2::TAB_COUNT / 2 ? SDLK_UP : SDLK_DOWN);
      });
  pressAfter(std::string("main menu: open tab ") + std::to_string(tab), 3, SDLK_s);
}

// Opens the arcade tab, goes down its submenu to `row`, and then down the second window to
// `choice`. Both are the menu's own indices, so the caller has to know the menu's order.
void ArcadeWalk::arcadeRow(int row, int choice) {
  mainMenuTab(MainMenuScreen2::TAB_ARCADE);
  // Must be tested before top<MainMenuScreen2>() is dereferenced in the steps below; their &&
  // chains rely on that order.
  auto windowReady = [this] {
    auto* menu = top<MainMenuScreen2>();
    return menu != nullptr && menu->submenuTakesKeys();
  };
  add(
      "arcade: row " + std::to_string(row),
      [this, windowReady, row] { return windowReady() && top<MainMenuScreen2>()->submenuRow == row; },
      [this, windowReady] {
        if (windowReady()) tap(SDLK_DOWN);
      });
  pressAfter("arcade: row chosen", 3, SDLK_s);
  // secondChoiceOpen is part of the condition because secondChoice may already equal `choice`
  // before the window opens, and the S that follows would then come too early.
  add(
      "arcade: choice " + std::to_string(choice),
      [this, windowReady, choice] {
        return windowReady() && top<MainMenuScreen2>()->secondChoiceOpen &&
               top<MainMenuScreen2>()->secondChoice == choice;
      },
      [this, windowReady] {
        if (windowReady() && top<MainMenuScreen2>()->secondChoiceOpen) tap(SDLK_DOWN);
      });
  pressAfter("arcade: start", 3, SDLK_s);
}

// Accepts every choice of player 1 until the character selection is over.
void ArcadeWalk::endlessGame() {
  // Submenu row 1 with the first choice. The lambda below serves this character selection and that
  // of the versus match at the end.
  arcadeRow(1, 0);
  auto choose = [this](const std::string& name) {
    waitFor(name, [this] {
      auto* s = top<PlayerSelectScreen>();
      return s != nullptr && s->phase == 1;
    });
    // The step is over when the selection screen is no longer on top. S goes out at even values of
    // player1.step below CHOICE_READY; at odd ones the walk presses nothing and waits for the
    // screen to move on.
    add(
        name + ": chosen", [this] { return top<PlayerSelectScreen>() == nullptr; },
        [this] {
          auto* s = top<PlayerSelectScreen>();
          if (s != nullptr && s->phase == 1 && s->player1.step % 2 == 0 && s->player1.step < CHOICE_READY)
            tap(SDLK_s);
        });
  };
  choose("character selection (Endless)");
  waitFor("Endless in play", [] { return stackIs("Screens/Game/GameScreen / Screens/Game/SinglePlayerScreen"); });
  // The computer opponent's pattern search plays at player 1's keys, as a person would
  // press them, until the press wins.
  add(
      "Endless: the computer plays", [this] { return stepFrames >= kEndlessLookFrames; },
      [this] { playEndless(); }, kEndlessLookFrames + 10);
  // Plays on until the game is lost. Once the game over screen is on top, playEndless finds no
  // board and sends no keys, so nothing is chosen while it fades in. At 30 frames a second the
  // 60000 frames allowed are a little over 33 minutes of play.
  add(
      "Endless: game over",
      [this] {
        auto* over = top<GameOverScreen>();
        return over != nullptr && over->fade >= 255;
      },
      [this] { playEndless(); }, 60000);
  add(
      "game over: main menu",
      [this] { return top<GameOverScreen>() != nullptr && top<GameOverScreen>()->selection == 1; },
      [this] { tap(SDLK_DOWN); }, 60);
  pressAfter("game over: chosen", 3, SDLK_s);
  waitFor("main menu after Endless", [this] { return menuReady(); });
  check("saved after Endless", [this] {
    PlayerInfo saved;
    int result = 0;
    if (!savedRecord(&saved, &result) || saved.GameHours == 0)
      fail("after Endless: the save file does not hold the game's play time");
  });

  // The versus match against the computer: row 3, its lower choice.
  arcadeRow(3, 1);
  choose("character selection (versus)");
}

// Plays one frame of player 1's side and is called again and again by the steps that wait for a
// match to end. It serves Endless and, when computerAtEveryMatch is set, the versus match and the
// boss battles as well; with any other screen on top it does nothing.
void ArcadeWalk::playEndless() {
  PuzzleBoard* board = nullptr;
  int speed = kEndlessDifficulty;
  if (auto* one = top<SinglePlayerScreen>()) {
    if (one->phase == 2) board = &one->gameScreen->board[0];
  } else if (auto* two = top<TwoPlayerScreen>()) {
    if (computerAtEveryMatch && two->gameScreen->board[0].cursorEnabled) board = &two->gameScreen->board[0];
    if (two->gameScreen->story) speed = bossSpeed;
  }
  if (board == nullptr) return;
  // The AI carries its state from one call to the next, so it is kept as long as the board is the
  // same and made anew when the pointer differs. Making one every frame would start its plan over
  // each time.
  if (player == nullptr || playerBoard != board) {
    playerBoard = board;
    player.reset(new AI(board, 0));
    player->reset();
    player->SetDifficulty(speed);
  }
  // The result is an index into kBoardKeys. A negative or too large one means no key in this
  // frame.
  const int key = player->ProcessState();
  if (key < 0 || key >= int(sizeof kBoardKeys / sizeof kBoardKeys[0])) return;
  // Pressed and released in the same call, so no key is still held when the next one is chosen.
  pushKeyEvent(kBoardKeys[key], true);
  pushKeyEvent(kBoardKeys[key], false);
}

void ArcadeWalk::versusMatch() {
  waitFor("versus in play", [] { return stackIs("Screens/Game/GameScreen / Screens/Game/TwoPlayerScreen"); });
  // The result screen alone: the slice wipe has taken the match away under it.
  add(
      "versus: result", [] { return stackIs("Screens/Game/YouWinScreen"); },
      [this] {
        // Without computerAtEveryMatch player 1 gets no keys at all and the match runs to its end
        // by itself, so the limit below is 30000 frames instead of 200000.
        if (computerAtEveryMatch) playEndless();
      },
      computerAtEveryMatch ? 200000 : 30000);
  // Keys are taken once the show has stood for a while.
  waitFor("result: the show stands", [this] {
    auto* r = top<YouWinScreen>();
    return r != nullptr && r->showFrames > YouWinScreen::kKeyDelay;
  });
  pressAfter("result: leave", 1, SDLK_s);
  waitFor("main menu after versus", [this] { return menuReady(); });
}

void ArcadeWalk::puzzleMode() {
  mainMenuTab(MainMenuScreen2::TAB_PUZZLE);
  // A fresh record plays A1 at once.
  waitFor("puzzle A1", [this] { return puzzleInPlay(1); });
  auto playing = [this] { return puzzleInPlay(1); };
  // Dereferences the top screen without a test, so it may be called only after playing() has
  // returned true in the same function.
  auto board = [this]() -> PuzzleBoard& { return top<PuzzleScreen>()->gameScreen->board[0]; };
  add(
      "puzzle A1: the cursor to the turn",
      [this, playing, board] {
        return playing() && board().cursorCol == kA1Column && board().cursorRow == kA1Row;
      },
      [this, playing, board] {
        if (!playing()) return;
        const PuzzleBoard& b = board();
        // The column is brought right first, then the row. From column 1, row 11 that is Right
        // twice, then Up twice, to column 3, row 9.
        tap(b.cursorCol < kA1Column   ? SDLK_RIGHT
            : b.cursorCol > kA1Column ? SDLK_LEFT
            : b.cursorRow < kA1Row    ? SDLK_DOWN
                                      : SDLK_UP);
      },
      120);
  pressAfter("puzzle A1: turned", 2, kTurnRight);
  waitFor("puzzle A1: solved", [this] {
    auto* p = top<PuzzleScreen>();
    return p != nullptr && p->phase == 420;
  });
  waitFor("puzzle A2", [this] { return puzzleInPlay(2); });
  // Looked at only once A2 is in play. The game has gone on to it without a key, so the solved A1
  // must be in the file by now, as a count of 1.
  check("saved after A1", [this] {
    PlayerInfo saved;
    int result = 0;
    if (!savedRecord(&saved, &result) || saved.PuzzleClearedStage != 1)
      fail("after A1: the save file does not hold the solved puzzle");
  });
  leavePuzzleMode();
}

// Also true or false without harm when another screen is on top, as the pointer is tested first.
// selectMode has to be off because the same screen class shows the grid.
bool ArcadeWalk::puzzleInPlay(int number) {
  auto* p = top<PuzzleScreen>();
  return p != nullptr && p->phase == 2 && !p->selectMode && p->letter == 'A' && p->number == number;
}

// Needs a puzzle in play, and ends on the main menu. Return opens the pause menu, where Down goes
// to entry 2; no Down is sent until the menu has faded in fully.
void ArcadeWalk::leavePuzzleMode() {
  pressAfter("puzzle: pause", 5, SDLK_RETURN);
  add(
      "pause: quit", [this] { return top<PauseScreen>() != nullptr && top<PauseScreen>()->selection == 2; },
      [this] {
        if (top<PauseScreen>() != nullptr && top<PauseScreen>()->fade >= 255) tap(SDLK_DOWN);
      },
      120);
  pressAfter("pause: chosen", 3, SDLK_s);
  waitFor("main menu after Puzzle Mode", [this] { return menuReady(); });
}

void ArcadeWalk::tutorialLesson() {
  mainMenuTab(MainMenuScreen2::TAB_TUTORIAL);
  // The screen is looked up at each call instead of once, since it does not exist yet when these
  // steps are put together.
  auto screen = [this] { return top<TutorialDemoScreen>(); };
  // The greeting's texts go on with S until the lesson menu stands.
  auto menuShown = [screen] { return screen() != nullptr && screen()->mode == TUTORIAL_MODE_MENU; };
  // The presses stop as soon as the menu stands. One S too many there would already choose a
  // lesson, which is left to the next step.
  add("tutorial: lesson menu", menuShown, [this] {
    if (stepFrames % 20 == 0) tap(SDLK_s);
  }, 3000);
  pressAfter("tutorial: lesson 1", 10, SDLK_s);
  waitFor("tutorial: lesson 1 plays",
          [screen] { return screen() != nullptr && screen()->mode == TUTORIAL_MODE_LESSON; });
  add("tutorial: lesson 1 to its end", [screen] { return screen() != nullptr && screen()->mode != TUTORIAL_MODE_LESSON; },
      [this] {
        if (stepFrames % 20 == 0) tap(SDLK_s);
      },
      12000);
  add("tutorial: lesson menu again", menuShown, [this] {
    if (stepFrames % 20 == 0) tap(SDLK_s);
  }, 3000);
  // Back is recognised by its negative value, not by its position, so the number of lessons does
  // not matter here.
  add(
      "tutorial: Back", [screen] { return screen() != nullptr && screen()->menu->GetSelectedValue() < 0; },
      [this] { tap(SDLK_DOWN); }, 120);
  pressAfter("tutorial: back chosen", 3, SDLK_s);
  waitFor("main menu after the tutorial", [this] { return menuReady(); });
}

// Opens the options and leaves them with A, changing nothing, so the configured language must
// still be the one the walk runs in.
void ArcadeWalk::options() {
  mainMenuTab(MainMenuScreen2::TAB_OPTION);
  waitFor("options", [this] { return top<OptionsScreenPC>() != nullptr; });
  pressAfter("options: back", 20, SDLK_a);
  waitFor("main menu after the options", [this] { return menuReady(); });
  check("configuration after the options", [this] { expectConfiguredLanguage("after the options"); });
}

void ArcadeWalk::credits() {
  mainMenuTab(MainMenuScreen2::TAB_EXTRA);
  add(
      "extra: credits",
      [this] {
        auto* m = top<MainMenuScreen2>();
        return m != nullptr && m->submenuTakesKeys() && m->submenuRow == 4;
      },
      [this] {
        // Row 4 is approached with Up, unlike the arcade rows, and only while the submenu takes
        // keys.
        auto* m = top<MainMenuScreen2>();
        if (m != nullptr && m->submenuTakesKeys()) tap(SDLK_UP);
      });
  pressAfter("extra: chosen", 3, SDLK_s);
  waitFor("credits", [this] { return top<CreditsScreen>() != nullptr; });
  pressAfter("credits: leave", 60, SDLK_s);
  waitFor("main menu after the credits", [this] { return menuReady(); });
}

void ArcadeWalk::quit() {
  mainMenuTab(MainMenuScreen2::TAB_QUIT);
  // The exit screen wipes in over the menu, which goes once the wipe is over; the exit
  // saves and ends the game on its own.
  waitFor("exit screen", [] { return stackIs("Screens/Startup/StartupLogosScreen"); });
  // The save happens at frame 15, so the condition first holds at frame 16, when the file can be
  // compared.
  waitFor("exit screen: saved", [this] {
    auto* s = top<StartupLogosScreen>();
    return s != nullptr && s->frame > kExitSaveFrame;
  });
  // Compares the whole record byte for byte. The total time runs on after the save, so it is
  // tested on its own first, as not greater than the one in memory, and then made equal so that it
  // cannot upset the comparison. Any other field that changes after the save makes the check fail.
  check("the exit's save", [this] {
    PlayerInfo saved;
    int result = 0;
    const bool loaded = savedRecord(&saved, &result);
    // The total time counts every frame, also those after the save.
    const bool timeKept = saved.TotalHours <= playerInfo->TotalHours;
    saved.TotalHours = playerInfo->TotalHours;
    if (!loaded || !timeKept || std::memcmp(&saved, playerInfo, sizeof saved) != 0)
      fail("the exit screen's save does not hold the record as it stood");
  });
}

