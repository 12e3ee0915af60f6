// Searches puzzles completely through the game's own engine and prints, per puzzle, its
// move limit, the fewest moves that solve it, how many first turns still lead to a
// solution within the limit, and one shortest solution.
// usage: qln_puzzle_solver [OPTION]... ARCHIVE [ENTRY]...
//        qln_puzzle_solver [OPTION]... SOURCE.txt...
//   --floor L=N  a puzzle of set L (stage_B4 is in set B) must need at least N moves
//   --tight      every puzzle must need all the moves it allows
//   --jobs N     puzzles searched side by side (default: the processors)
//   --boards     also print the board after each turn of the shortest solution, with
//                the blocks it burst and its chain links
// From an archive, the entries named or else every "data/puzzles/*.pm"; or puzzle
// sources as the data compiler reads them. Exit status 1 when a puzzle fails a check.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/BlockAnimation.h"
#include "Engine/Cursor.h"
#include "Engine/PuzzlePlay.h"
#include "Engine/PuzzleSolver.h"
#include "Engine/Replay.h"
#include "Engine/SourceCompiler.h"

namespace {

struct Options {
  std::map<char, int> floors;
  bool tight = false;
  bool boards = false;
  int jobs = 0;
  std::vector<std::string> inputs;
};

struct Puzzle {
  std::string name;
  PuzzleBoard start;
  int limit = -1;
  std::string fault;  // why it cannot be searched
};

int usage() {
  std::fprintf(stderr,
               "usage: qln_puzzle_solver [--floor L=N]... [--tight] [--jobs N] [--boards] ARCHIVE [ENTRY]...\n"
               "       qln_puzzle_solver [--floor L=N]... [--tight] [--jobs N] [--boards] SOURCE.txt...\n");
  return 2;
}

bool endsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// "stage_B4" is in set B; other names are in no set.
char setOf(const std::string& name) {
  size_t slash = name.find_last_of('/');
  std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
  return base.rfind("stage_", 0) == 0 && base.size() > 6 ? base[6] : 0;
}

std::string turnText(const PuzzleTurn& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%i %i %s", t.col, t.row,
                t.key == KEYTYPE_TURN_LEFT ? "turn-left" : "turn-right");
  return text;
}

std::string boardText(const PuzzleBoard& b) {
  static const char LETTERS[] = "FWDMEwv#";
  std::string text;
  for (int r = 0; r < BOARD_ROWS; r++) {
    text += "    ";
    for (int c = 0; c < BOARD_COLS; c++) {
      int k = b.kind[r][c];
      text += k >= 0 && k < BLOCK_KINDS ? LETTERS[k] : '.';
    }
    text += '\n';
  }
  return text;
}

// The puzzle screen's board with the puzzle's kinds, run until the puzzle can be played.
void prepare(Puzzle* p, const PuzzleBoard& kinds) {
  preparePuzzleBoard(&p->start);
  std::memcpy(p->start.kind, kinds.kind, sizeof kinds.kind);
  PuzzleBoard rested = p->start;
  if (!settlePuzzle(&rested) || std::memcmp(rested.kind, p->start.kind, sizeof rested.kind) != 0) {
    p->fault = "it bursts before the first move";
    return;
  }
  p->start = rested;
}

std::vector<Puzzle> fromArchive(const Options& o) {
  std::vector<Puzzle> puzzles;
  LibData lib = CreateLibData(o.inputs[0].c_str(), true);
  if (OpenHeader(&lib) != 1) {
    std::fprintf(stderr, "qln_puzzle_solver: cannot open the archive %s\n", o.inputs[0].c_str());
    std::exit(1);
  }
  std::vector<std::string> names(o.inputs.begin() + 1, o.inputs.end());
  if (names.empty()) {
    for (Uint32 i = 0; i < lib.headerStrLength; i++) {
      std::string name = lib.headerStr[i].name;
      if (name.rfind("data/puzzles/", 0) == 0 && endsWith(name, ".pm")) names.push_back(name);
    }
  }
  for (const std::string& name : names) {
    Puzzle p;
    p.name = name;
    PuzzleBoard kinds;
    preparePuzzleBoard(&kinds);
    int size = LibExtractStrFP(&lib, name.c_str());
    p.limit = size < 0 ? -1 : loadPuzzleFile(&kinds, lib.fp, size);
    if (p.limit < 0) {
      p.fault = "it cannot be read";
    } else {
      prepare(&p, kinds);
    }
    puzzles.push_back(p);
  }
  CloseHeader(&lib);
  return puzzles;
}

std::vector<Puzzle> fromSources(const Options& o) {
  std::vector<Puzzle> puzzles;
  for (const std::string& path : o.inputs) {
    Puzzle p;
    p.name = path;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    PuzzleSource source;
    std::string error;
    if (!in || !parsePuzzleSource(text.str(), &source, &error)) {
      p.fault = in ? error : "it cannot be read";
    } else {
      p.limit = source.moves;
      prepare(&p, source.board);
    }
    puzzles.push_back(p);
  }
  return puzzles;
}

// The puzzle's line of the table, its boards when asked, and a line per failed check.
// Returns false when a check failed.
bool searchOne(const Puzzle& p, const Options& o, std::string* out) {
  char line[512];
  if (!p.fault.empty()) {
    std::snprintf(line, sizeof line, "%-26s  %s\n", p.name.c_str(), p.fault.c_str());
    *out = line;
    return false;
  }
  auto begin = std::chrono::steady_clock::now();
  PuzzleReport report = solvePuzzle(p.start, p.limit, true);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::string solution;
  for (const PuzzleTurn& t : report.shortest) solution += (solution.empty() ? "" : ", ") + turnText(t);
  std::snprintf(line, sizeof line, "%-26s %5i %5i %5i %10lli %8.1f  %s\n", p.name.c_str(), p.limit, report.least,
                report.firstTurns, static_cast<long long>(report.boards), seconds, solution.c_str());
  *out = line;
  if (o.boards) {
    PuzzleBoard b = p.start;
    *out += boardText(b);
    for (const PuzzleTurn& t : report.shortest) {
      int inert = b.blockCount[KIND_INERT];
      boardAfterTurn(b, t, &b);
      std::snprintf(line, sizeof line, "  after %s: %i blocks burst, %i chain links\n", turnText(t).c_str(),
                    b.blockCount[KIND_INERT] - inert, b.blockCount[KIND_INERT] > inert ? b.lastChainCount : 0);
      *out += line + boardText(b);
    }
  }

  std::vector<std::string> faults;
  if (report.restless) faults.push_back("a turn leaves the board moving without end");
  if (report.least == 0) faults.push_back("no solution within the limit");
  auto floor = o.floors.find(setOf(p.name));
  if (report.least > 0 && floor != o.floors.end() && report.least < floor->second)
    faults.push_back("solved in fewer moves than its set's floor of " + std::to_string(floor->second));
  if (o.tight && report.least > 0 && report.least < p.limit) faults.push_back("the limit is not tight");
  for (const std::string& f : faults) *out += "  " + p.name + ": " + f + "\n";
  return faults.empty();
}

struct Worker {
  pid_t pid;
  int pipe;
  size_t index;
};

// Each puzzle is searched in a process of its own: the engine keeps the special clears'
// animation counters in globals, so two searches cannot run side by side in one process.
// The puzzles allowing the most moves start first, as each move more multiplies the
// search: the longest searches then run side by side rather than one after another.
bool searchAll(const std::vector<Puzzle>& puzzles, const Options& o) {
  std::vector<size_t> order(puzzles.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return puzzles[a].limit > puzzles[b].limit; });
  std::vector<std::string> outputs(puzzles.size());
  std::vector<bool> done(puzzles.size(), false);
  std::vector<Worker> running;
  bool allPassed = true;
  size_t next = 0, printed = 0;
  while (printed < puzzles.size()) {
    while (next < puzzles.size() && int(running.size()) < o.jobs) {
      int fds[2];
      if (pipe(fds) != 0) {
        std::perror("qln_puzzle_solver: pipe");
        std::exit(1);
      }
      std::fflush(stdout);
      pid_t pid = fork();
      if (pid < 0) {
        std::perror("qln_puzzle_solver: fork");
        std::exit(1);
      }
      if (pid == 0) {
        close(fds[0]);
        std::string out;
        bool passed = searchOne(puzzles[order[next]], o, &out);
        const char* at = out.data();
        size_t left = out.size();
        while (left > 0) {
          ssize_t n = write(fds[1], at, left);
          if (n <= 0) _exit(3);
          at += n;
          left -= size_t(n);
        }
        _exit(passed ? 0 : 1);
      }
      close(fds[1]);
      running.push_back({pid, fds[0], order[next++]});
    }
    // Whichever finishes first; its few lines fit in the pipe, so it never waits on it.
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    for (size_t i = 0; i < running.size(); i++) {
      Worker w = running[i];
      if (w.pid != pid) continue;
      char buffer[4096];
      ssize_t n;
      while ((n = read(w.pipe, buffer, sizeof buffer)) > 0) outputs[w.index].append(buffer, size_t(n));
      close(w.pipe);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) allPassed = false;
      if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        outputs[w.index] += "  " + puzzles[w.index].name + ": the search stopped abnormally\n";
      done[w.index] = true;
      running.erase(running.begin() + long(i));
      break;
    }
    while (printed < puzzles.size() && done[printed]) {
      std::fputs(outputs[printed++].c_str(), stdout);
      std::fflush(stdout);
    }
  }
  return allPassed;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--tight") {
      o.tight = true;
    } else if (a == "--boards") {
      o.boards = true;
    } else if (a == "--jobs" && i + 1 < argc) {
      o.jobs = std::atoi(argv[++i]);
      if (o.jobs < 1) return usage();
    } else if (a == "--floor" && i + 1 < argc) {
      std::string f = argv[++i];
      if (f.size() < 3 || f[1] != '=' || std::atoi(f.c_str() + 2) < 1) return usage();
      o.floors[f[0]] = std::atoi(f.c_str() + 2);
    } else if (a.rfind("--", 0) == 0) {
      return usage();
    } else {
      o.inputs.push_back(a);
    }
  }
  if (o.inputs.empty()) return usage();
  if (o.jobs == 0) o.jobs = std::max(1u, std::thread::hardware_concurrency());

  // The blocks are fully shown from the start, as in a running match.
  alphaValue = 255;
  std::vector<Puzzle> puzzles = endsWith(o.inputs[0], ".txt") ? fromSources(o) : fromArchive(o);
  std::printf("%-26s %5s %5s %5s %10s %8s  %s\n", "puzzle", "limit", "least", "first", "boards", "seconds",
              "shortest solution");
  return searchAll(puzzles, o) ? 0 : 1;
}
