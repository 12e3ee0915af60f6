// Plays the tutorial on the real screens and writes PNG pictures of them: the lesson
// menu and each lesson at one of its texts, in English and in Japanese
// (FOLDER/menu-en.png, FOLDER/lesson1-en.png ... FOLDER/lesson9-ja.png). With --trace it
// also prints, for every text of the English lessons, the board as the text shows and
// what happened on it since the text before, and writes a picture of each text
// (FOLDER/lesson1-en-text1.png ...): the help for writing lessons and replays.
// usage: qln_tutorial_shots ARCHIVE FOLDER [--trace]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Data/ExtractLib.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "PngFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "ToolScreen.h"

namespace {

// The text of each lesson that its picture shows (counted from 1).
const int SHOT_TEXT[9] = {7, 7, 5, 6, 5, 4, 5, 6, 7};
// Bounds a lesson that never reports its end, so that the run cannot hang.
const int MAX_FRAMES = 20000;

// Sits between the arena and the tutorial screen and notes what the arena's frame did.
class Probe : public Screen {
 public:
  explicit Probe(GameScreen* arena) : arena(arena) {}
  void process() override {
    const PuzzleBoard& b = arena->board[0];
    // Counted once for each frame with a combo size above zero: frames of 4 and 6 blocks give 2
    // bursts, 10 blocks, biggest 6.
    if (b.comboSize > 0) {
      bursts++;
      blocks += b.comboSize;
      if (b.comboSize > biggest) biggest = b.comboSize;
      note("burst of %d at arena frame %d", b.comboSize, int(arena->frame));
    }
    // Only a rise is noted, with the larger of the two counts: going from 2 to 3 writes one line,
    // staying at 3 writes none, and a fall lowers the mark so that the next chain is noted again.
    if (b.chainCount > chainNow || b.timeChain > timeChainNow)
      note("chain link %d at arena frame %d", b.chainCount > b.timeChain ? b.chainCount : b.timeChain, int(arena->frame));
    chainNow = b.chainCount;
    timeChainNow = b.timeChain;
    if (b.kindsBurst >= 2) note("elemental of %d kinds (%d blocks)", b.kindsBurst, b.comboSize);
    if (fullCombo(&b) != 0) note("full combo of %d", fullCombo(&b));
    if (b.specialClearBlocks != 0) note("wind or void clear of %d", b.specialClearBlocks);
    // The flags here and below are compared with their value in the frame before, so an animation
    // or banner that lasts many frames gives one line, at its start.
    if (b.allClearAnim != 0 && !allClear) note("void all-clear");
    allClear = b.allClearAnim != 0;
    if (b.chainCount > chain) chain = b.chainCount;
    if (b.timeChain > timeChain) timeChain = b.timeChain;
    if (b.comboTimer > timer) timer = b.comboTimer;
    if (b.rowEnd != rowEnd) {
      note("press row end %d", b.rowEnd);
      rowEnd = b.rowEnd;
    }
    if (arena->chainCancelShown[0] && !cancel) note("chain cancel");
    if (arena->dropShown[0] && !drop) note("drop");
    cancel = arena->chainCancelShown[0];
    drop = arena->dropShown[0];
  }
  void handler(SDL_Event*) override {}
  // Draws nothing, so the pictures look as they would without the probe on the stack.
  void draw(SDL_Surface*) override {}
  void removed() override { delete this; }

  // A format with fewer than two numbers leaves the rest unused. A line longer than 95 characters
  // is cut to fit the buffer.
  void note(const char* format, int a = 0, int b = 0) {
    char line[96];
    std::snprintf(line, sizeof line, format, a, b);
    notes += "    ";
    notes += line;
    notes += "\n";
  }
  // Prints what gathered since the last report and starts the totals afresh. The values kept for
  // comparison (chainNow, timeChainNow, rowEnd and the flags) stay, so a chain running across a
  // text is not noted a second time.
  void report() {
    if (bursts != 0) std::printf("    %d bursts, %d blocks, the biggest %d\n", bursts, blocks, biggest);
    if (chain != 0) std::printf("    chain of %d links\n", chain);
    if (timeChain != 0) std::printf("    time chain of %d\n", timeChain);
    if (timer != 0) std::printf("    timer up to %d\n", timer);
    std::printf("%s", notes.c_str());
    bursts = blocks = biggest = chain = timeChain = timer = 0;
    notes.clear();
  }

  GameScreen* arena;
  int bursts = 0, blocks = 0, biggest = 0, chain = 0, timeChain = 0, timer = 0;
  // The first row end that differs from 11 is noted as a change.
  int rowEnd = 11;
  int chainNow = 0, timeChainNow = 0;
  bool cancel = false, drop = false, allClear = false;
  std::string notes;
};

// Indexed by block kind, 0 to 7; printBoard tests that range first, so a new kind needs a letter
// here and a wider test there.
const char LETTERS[] = "FWDMEwv#";

void printBoard(const PuzzleBoard& b, int cursorCol, int cursorRow) {
  std::printf("    cursor %d %d\n", cursorCol, cursorRow);
  for (int r = 0; r < BOARD_ROWS; r++) {
    std::printf("    %2d ", r);
    for (int c = 0; c < BOARD_COLS; c++) {
      const int k = b.kind[r][c];
      const char letter = k >= 0 && k < 8 ? LETTERS[k] : '.';
      // A star after the letter marks a cell that is not idle; a kind outside the letters prints
      // as a dot.
      std::printf("%c%c", letter, b.state[r][c] == STATE_IDLE ? ' ' : '*');
    }
    std::printf("\n");
  }
}

// Keeps a text of several lines on one line of the trace: a line break becomes a bar.
std::string plain(const char* text) {
  std::string out;
  for (const char* p = text; *p; p++) out += *p == '\n' ? '|' : *p;
  return out;
}

struct Run {
  ScreenManager* mgr;
  GameScreen* arena;
  TutorialDemoScreen* screen;
  Probe* probe;
};

// The stack order matters: the arena lies lowest, the probe above it and the tutorial screen on
// top. A lesson counts from 0; shootMenu passes -1 to get the menu. The caller ends the run with
// stop().
Run start(SDL_Surface* video, int lesson) {
  Run run{new ScreenManager(video), new GameScreen(), nullptr, nullptr};
  globalScreenManager = run.mgr;
  run.mgr->addScreen(run.arena);
  run.probe = new Probe(run.arena);
  run.mgr->addScreen(run.probe);
  run.screen = new TutorialDemoScreen(run.arena, lesson);
  // Keys and its end must not take a lesson away before its picture.
  run.screen->direct = 0;
  run.mgr->addScreen(run.screen);
  return run;
}

// The screens go before their manager is deleted. The probe deletes itself when removed, so run's
// pointers must not be used afterwards.
void stop(Run* run) {
  while (run->mgr->stack->size() > 0) run->mgr->removeTopScreen();
  delete run->mgr;
  globalScreenManager = nullptr;
}

bool save(SDL_Surface* video, const std::string& path) {
  if (!writePng(video, path.c_str())) {
    std::fprintf(stderr, "qln_tutorial_shots: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// The frame in which a text has just been typed out.
bool textTyped(const TutorialAction* last) {
  // Stays true for as long as a finished text stands, so the caller passes the action it handled
  // last to have each text counted once.
  return action != nullptr && action->type == TUTORIAL_TEXT && text_animation == nullptr && action != last;
}

// True only when the lesson reached its chosen text and that picture was written; a lesson that
// ends or runs out of frames sooner gives false.
bool shootLesson(SDL_Surface* video, int lesson, const std::string& path, bool trace) {
  Run run = start(video, lesson);
  int texts = 0;
  bool shot = false;
  const TutorialAction* last = nullptr;
  for (int f = 0; f < MAX_FRAMES && !Tutorial_IsOver(); f++) {
    run.mgr->process();
    if (!textTyped(last)) continue;
    last = action;
    texts++;
    if (trace) {
      std::printf("  text %d at frame %d, arena frame %u: %s\n", texts, f, run.arena->frame, plain(action->a).c_str());
      // Reported before the board, so the trace reads as what happened since the last text and
      // then where it led.
      run.probe->report();
      printBoard(run.arena->board[0], run.arena->board[0].cursorCol, run.arena->board[0].cursorRow);
      // Drops the four characters of ".png": lesson1-en.png gives lesson1-en-text1.png for the
      // first text.
      const std::string each = path.substr(0, path.size() - 4) + "-text" + std::to_string(texts) + ".png";
      if (!save(video, each)) return false;
    }
    if (texts == SHOT_TEXT[lesson] && !save(video, path)) return false;
    // Stays true once set, while the lesson plays on to its end, so that a trace covers the later
    // texts too.
    shot = shot || texts == SHOT_TEXT[lesson];
  }
  if (trace) {
    std::printf("  over: %d, refused turns %u\n", Tutorial_IsOver() ? 1 : 0, run.arena->replayTurnsRefused[0]);
    run.probe->report();
  }
  stop(&run);
  return shot;
}

bool shootMenu(SDL_Surface* video, const std::string& path) {
  Run run = start(video, -1);
  // The greeting, then the menu with its highlight two lines down.
  for (int f = 0; f < 400 && run.screen->mode != TUTORIAL_MODE_MENU; f++) run.mgr->process();
  run.screen->menu->GoToNextEntry();
  run.screen->menu->GoToNextEntry();
  // Lets the menu run on after the two moves, so that the picture shows the new highlight.
  for (int f = 0; f < 20; f++) run.mgr->process();
  const bool ok = save(video, path);
  stop(&run);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // A fourth argument other than --trace leaves this false and so leads to the usage line.
  const bool trace = argc == 4 && std::strcmp(argv[3], "--trace") == 0;
  if (argc != 3 && !trace) {
    std::fprintf(stderr, "usage: qln_tutorial_shots ARCHIVE FOLDER [--trace]\n");
    return 2;
  }
  SDL_Surface* video = openToolGame("qln_tutorial_shots", argv[1]);
  if (video == nullptr) return 1;
  // openToolGame gives null only when SDL cannot start, so an archive that does not open is
  // reported here.
  if (OpenHeader(&QuillonEPLib) != 1) {
    std::fprintf(stderr, "qln_tutorial_shots: cannot open %s\n", argv[1]);
    return 1;
  }

  const std::string folder = argv[2];
  bool ok = true;
  const char* languages[2] = {"en", "ja"};
  for (int lang = 0; lang < 2; lang++) {
    // 0 is English and 1 Japanese, in step with the languages array; set before the screens of
    // that language are built.
    PuzzleLANG = lang;
    ok = shootMenu(video, folder + "/menu-" + languages[lang] + ".png") && ok;
    for (int lesson = 0; lesson < 9; lesson++) {
      if (trace && lang == 0) std::printf("lesson %d\n", lesson + 1);
      const std::string path = folder + "/lesson" + std::to_string(lesson + 1) + "-" + languages[lang] + ".png";
      // The call stands left of the &&, so the remaining lessons are still shot after one has
      // failed, and the exit code tells of the failure.
      ok = shootLesson(video, lesson, path, trace && lang == 0) && ok;
    }
  }
  return ok ? 0 : 1;
}
