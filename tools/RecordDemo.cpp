// Records the demonstration replays on the game's own screens: the title's one-board
// replays and the intro's battles, each played where it is shown, with the constructors
// and flags the game plays it with. Once the screens have loaded a replay, the board
// starts again from the recording's opening (a board and keys) or from a fresh board,
// and records instead: the opening's keys first, then the computer player's, each
// pressed where the game presses a replay's keys, until the recording's last frame.
// Every spawn row goes into the column stream. The result is written as the replay's
// text source, which the build compiles into the archive.
//
// usage: qln_record_demo ARCHIVE RECORDINGS.tsv OUTPUT_FOLDER [NAME...]
// RECORDINGS.tsv has one row per source: name, where it plays (title:N for the title's
// replay N, intro:P:B for board B of the intro's battle P), the random seed, the
// computer player's difficulty (- for none), the arena frame of the last record, the
// opening (a replay source beside RECORDINGS.tsv, - for a fresh board) and what to keep
// (all, or columns: the spawn rows alone, for a stream that goes with another replay).
#include <SDL/SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/AI.h"
#include "Engine/PlayerInfo.h"
#include "Engine/Replay.h"
#include "Engine/SourceCompiler.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "DemoRuns.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "ToolScreen.h"

namespace {

const char* const TEMP_REPLAY = "qln_record_demo.prep";
const char* const TEMP_COLUMNS = "qln_record_demo.crep";

struct Recording {
  std::string name;
  bool intro = false;
  int index = 0, part = 0, board = 0;
  unsigned seed = 1;
  int difficulty = 0;
  bool computer = false;
  int lastFrame = 0;
  std::string opening;
  bool columnsOnly = false;
};

bool readText(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool parseRecording(const std::string& line, Recording* r) {
  std::istringstream in(line);
  std::string play, difficulty, keep;
  if (!(in >> r->name >> play >> r->seed >> difficulty >> r->lastFrame >> r->opening >> keep)) return false;
  if (std::sscanf(play.c_str(), "title:%d", &r->index) == 1) {
    r->intro = false;
  } else if (std::sscanf(play.c_str(), "intro:%d:%d", &r->part, &r->board) == 2) {
    r->intro = true;
  } else {
    return false;
  }
  r->computer = difficulty != "-";
  r->difficulty = r->computer ? std::atoi(difficulty.c_str()) : 0;
  r->columnsOnly = keep == "columns";
  return keep == "all" || keep == "columns";
}

// Presses the opening's keys, then the computer's, on the recorded board; only in
// frames in which its clock runs past the replay's first frame, where the game plays a
// replay's records.
class Recorder {
 public:
  Recorder(const Recording& r, const ReplaySource* opening) : rec(r), opening(opening) {}

  void start(GameScreen* arena) {
    PuzzleBoard* b = &arena->board[rec.board];
    if (opening != nullptr) {
      std::memcpy(b->kind, opening->board.kind, sizeof b->kind);
      for (auto& row : b->state)
        for (int32_t& s : row) s = STATE_IDLE;
      b->cursorCol = opening->board.cursorCol;
      b->cursorRow = opening->board.cursorRow;
    } else {
      randomBlocks(b, true);
      b->cursorCol = 3;
      b->cursorRow = 6;
    }
    arena->SaveReplay(TEMP_REPLAY, TEMP_COLUMNS, rec.board);
    level = b->level;
    due = arena->frame + (opening != nullptr && !opening->moves.empty() ? opening->moves[0].frames : 0);
    if (rec.computer) {
      ai.reset(new AI(b, rec.board));
      ai->reset();
      ai->SetDifficulty(rec.difficulty);
      ai->useDrop = b->skill == SKILL_EXPERT;
    }
    recording = true;
  }

  // The last record carries time only and falls due at the last frame: the replay
  // lasts to that frame, also when the screens stop the battle before it.
  void finish(GameScreen* arena) {
    if (!recording) return;
    const uint32_t gap = uint32_t(rec.lastFrame) - arena->moveFrame[rec.board];
    if (int(arena->frame) > rec.lastFrame || gap > uint32_t(REPLAY_KEEP_ALIVE_FRAMES)) {
      std::fprintf(stderr, "qln_record_demo: %s: the last frame is out of reach\n", rec.name.c_str());
      arena->CloseReplayFile(rec.board);
    } else {
      saveUserMove(static_cast<unsigned char>(gap), REPLAY_KEY_NONE, rec.board);
      arena->CloseReplayFile(rec.board);
      score = arena->board[rec.board].score;
    }
    recording = false;
  }

  bool beforeFrame(GameScreen* arena) {
    if (!recording) return score < 0;
    const bool runs = !arena->paused && !arena->suspended && !arena->frameFrozen && arena->frame >= 1;
    if (!runs) return true;
    if (int(arena->frame) >= rec.lastFrame) {
      finish(arena);
      return false;
    }
    const size_t scripted = opening != nullptr ? opening->moves.size() : 0;
    while (next < scripted && arena->frame == due) {
      const ReplayMove& m = opening->moves[next];
      if (m.key != REPLAY_KEY_NONE) arena->handleKey(KeyType(m.key - 1), rec.board);
      if (++next < scripted) due += opening->moves[next].frames;
    }
    if (next >= scripted && ai) {
      const int key = ai->ProcessState();
      if (key >= 0 && key <= KEYTYPE_DROP_PANEL) arena->handleKey(KeyType(key), rec.board);
    }
    return true;
  }

  bool finished() const { return !recording && score >= 0; }
  int score = -1;
  int level = 0;  // the recorded board's

 private:
  const Recording& rec;
  const ReplaySource* opening;
  std::unique_ptr<AI> ai;
  size_t next = 0;
  uint32_t due = 0;
  bool recording = false;
};

// What the recorded board did in the intro, for the report.
void reportIntro(const Recording& r, const std::vector<IntroDemoFrame>& frames) {
  int first = -1;
  for (const IntroDemoFrame& f : frames) {
    const DemoBoardFrame& b = f.board[r.board];
    if (first < 0 && f.scene == (r.part == 0 ? 3 : 10)) first = int(b.arenaFrame);
    if (first < 0) continue;
    std::string what;
    if (b.windClear) what += " wind clear";
    if (b.voidAllClear) what += " void all clear";
    if (b.fullCombo > 0) what += " full combo of " + std::to_string(b.fullCombo);
    if (b.kindsBurst >= 2) what += " elemental of " + std::to_string(b.kindsBurst);
    if (!what.empty())
      std::printf("  arena frame %u (scene %d, frame %d):%s\n", b.arenaFrame, f.scene, f.sceneFrame, what.c_str());
  }
}

bool record(SDL_Surface* video, const Recording& r, const std::string& folder, const std::string& out) {
  ReplaySource opening;
  std::string error;
  if (r.opening != "-") {
    std::string text;
    if (!readText(folder + "/" + r.opening, &text) || !parseReplaySource(text, &opening, &error)) {
      std::fprintf(stderr, "qln_record_demo: %s: opening %s: %s\n", r.name.c_str(), r.opening.c_str(),
                   error.empty() ? "cannot read it" : error.c_str());
      return false;
    }
    if (!opening.moves.empty() && opening.moves[0].frames == 0) {
      std::fprintf(stderr, "qln_record_demo: %s: the opening's first key comes before the clock runs\n",
                   r.name.c_str());
      return false;
    }
  }
  std::srand(r.seed);
  auto* mgr = new ScreenManager(video);
  globalScreenManager = mgr;
  mgr->drawing = false;
  Recorder recorder(r, r.opening != "-" ? &opening : nullptr);
  DemoHooks hooks;
  hooks.started = [&](GameScreen* arena, int part) {
    if (part == r.part) recorder.start(arena);
  };
  hooks.beforeFrame = [&](GameScreen* arena) { return recorder.beforeFrame(arena); };
  hooks.ended = [&](GameScreen* arena, int part) {
    if (part == r.part) recorder.finish(arena);
  };
  std::vector<IntroDemoFrame> introFrames;
  if (r.intro) {
    introFrames = runIntroBattles(mgr, hooks, 20000);
  } else {
    runTitleReplay(mgr, r.index, hooks, 20000);
  }
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  delete mgr;
  globalScreenManager = nullptr;
  StopMusic();
  if (!recorder.finished()) {
    std::fprintf(stderr, "qln_record_demo: %s: the recording did not reach frame %d\n", r.name.c_str(), r.lastFrame);
    return false;
  }

  ReplaySource made;
  if (!readReplayFiles(TEMP_REPLAY, TEMP_COLUMNS, &made, &error)) {
    std::fprintf(stderr, "qln_record_demo: %s: %s\n", r.name.c_str(), error.c_str());
    return false;
  }
  std::remove(TEMP_REPLAY);
  std::remove(TEMP_COLUMNS);
  if (made.columns.empty()) {
    // A board whose show holds it to the end spawns nothing; its stream still holds the
    // row it would spawn next, since the archive keeps no empty entry.
    std::array<int32_t, BOARD_COLS> row;
    for (int32_t& kind : row) kind = randomNumber(0, recorder.level + 4);
    made.columns.push_back(row);
  }
  std::string comment = r.name + ": recorded on the game's screens by qln_record_demo from recordings.tsv;\n" +
                        "record it again there rather than editing it";
  if (r.columnsOnly) {
    // The keys are those of the opening, which the game plays with these rows.
    made.moves.clear();
    comment += ".\nOnly its spawn rows are shipped; the keys are " + r.opening + "'s";
  }
  std::ofstream file(out, std::ios::binary);
  file << writeReplaySource(made, comment);
  if (!file.good()) {
    std::fprintf(stderr, "qln_record_demo: cannot write %s\n", out.c_str());
    return false;
  }
  std::printf("%s: %zu records, %zu spawn rows, last record at arena frame %d, score %d\n", r.name.c_str(),
              made.moves.size(), made.columns.size(), r.lastFrame, recorder.score);
  if (r.intro) reportIntro(r, introFrames);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qln_record_demo ARCHIVE RECORDINGS.tsv OUTPUT_FOLDER [NAME...]\n");
    return 2;
  }
  SDL_Surface* video = openToolGame("qln_record_demo", argv[1]);
  if (video == nullptr) return 1;
  PuzzleMouseEnabled = 0;

  std::string table;
  if (!readText(argv[2], &table)) {
    std::fprintf(stderr, "qln_record_demo: cannot read %s\n", argv[2]);
    return 1;
  }
  std::istringstream lines(table);
  int failed = 0, done = 0;
  for (std::string line; std::getline(lines, line);) {
    // Comments, blank lines and the row that names the columns.
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    Recording r;
    if (!parseRecording(line, &r)) {
      std::fprintf(stderr, "qln_record_demo: %s: a row is name, play, seed, difficulty, last frame, opening, keep\n",
                   line.c_str());
      return 1;
    }
    bool wanted = argc == 4;
    for (int i = 4; i < argc; i++) wanted |= r.name == argv[i];
    if (!wanted) continue;
    done++;
    if (!record(video, r, folderOf(argv[2]), std::string(argv[3]) + "/" + r.name + ".txt")) failed++;
  }
  SDL_Quit();
  if (done == 0) std::fprintf(stderr, "qln_record_demo: nothing to record\n");
  return failed == 0 && done > 0 ? 0 : 1;
}
