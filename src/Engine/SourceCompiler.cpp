/*
 * Translates puzzles and replays between a readable text form and the files the game loads. The
 * parse functions turn text into a source structure line by line and stop at the first fault,
 * which they report with its line number. The compile functions write that structure with the
 * game's own save routines, then read the file back with its loaders, and delete it when the
 * result does not match. Replays go the other way too, through readReplayFiles and
 * writeReplaySource. All replay file work uses player 0's global file slots, so it must not run
 * while player 0 is recording or playing back.
 */
#include "Engine/SourceCompiler.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "Engine/Replay.h"
#include "SourceLines.h"

namespace {

// A key's code is its place here plus 1, as parseMove and writeReplaySource both assume, so the
// order must not change.
const char* const KEY_NAMES[] = {"up", "down", "left", "right", "turn-left", "turn-right", "cancel", "drop"};

// A board as the arena starts a round: the play rows 1 to 10, every block idle.
void emptyBoard(PuzzleBoard* b) {
  *b = PuzzleBoard{};
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, false, 0, 0, 0, true);
  // The text gives only the kinds of blocks, so a parsed board keeps the idle states set here.
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      b->kind[r][c] = KIND_EMPTY;
      b->state[r][c] = STATE_IDLE;
    }
  }
}

bool parseRow(const SourceLine& line, int32_t row[BOARD_COLS], std::string* error) {
  // The length is checked first, so the loop below can index all the columns.
  if (line.text.size() != size_t(BOARD_COLS))
    return sourceFault(error, line.number, "a row is 8 letters: " + line.text);
  for (int c = 0; c < BOARD_COLS; c++) {
    if (!kindFromLetter(line.text[c], &row[c]))
      return sourceFault(error, line.number, std::string("no block is called '") + line.text[c] + "'");
  }
  return true;
}

// The board's 12 rows from lines[*at] on.
bool parseBoard(const std::vector<SourceLine>& lines, size_t* at, PuzzleBoard* b, std::string* error) {
  for (int r = 0; r < BOARD_ROWS; r++, (*at)++) {
    // Running out of lines is reported at the last one, with the number of rows found. On success
    // *at is left just behind the board, where the callers go on.
    if (*at >= lines.size())
      return sourceFault(error, lines.empty() ? 0 : lines.back().number,
                         "the board has 12 rows, this one " + std::to_string(r));
    if (!parseRow(lines[*at], b->kind[r], error)) return false;
  }
  return true;
}

// "WORD N" (or "WORD N M") with whole numbers.
bool parseNumbers(const SourceLine& line, const char* word, int count, int values[2], std::string* error) {
  // `count` may be at most 2, the room in `values`.
  std::istringstream in(line.text);
  std::string w;
  in >> w;
  if (w != word) return sourceFault(error, line.number, std::string("expected \"") + word + "\"");
  for (int i = 0; i < count; i++) {
    if (!(in >> values[i])) return sourceFault(error, line.number, std::string("\"") + word + "\" needs a number");
  }
  std::string rest;
  // Anything left over is a fault, so both "moves 5 x" and "moves 5x" are refused.
  if (in >> rest) return sourceFault(error, line.number, "unexpected \"" + rest + "\"");
  return true;
}

bool parseMove(const SourceLine& line, ReplayMove* move, std::string* error) {
  std::istringstream in(line.text);
  int frames;
  std::string key, rest;
  if (!(in >> frames >> key) || (in >> rest)) return sourceFault(error, line.number, "a move is frames and a key");
  // Checked before the cast below, because a move keeps its frames in a single byte.
  if (frames < 0 || frames > REPLAY_KEEP_ALIVE_FRAMES)
    return sourceFault(error, line.number, "frames since the last record are 0 to 255");
  move->frames = uint8_t(frames);
  // A dash is a record without a key, which only lets frames pass.
  if (key == "-") {
    move->key = REPLAY_KEY_NONE;
    return true;
  }
  for (int k = 0; k < 8; k++) {
    if (key == KEY_NAMES[k]) {
      move->key = uint8_t(k + 1);
      return true;
    }
  }
  return sourceFault(error, line.number, "no key is called \"" + key + "\"");
}

// The board letters, by block kind.
const char KIND_LETTERS[] = "FWDMEwv#";

// A letter's place in KIND_LETTERS is its kind, so 3 gives 'M'. The size less 1 leaves out the
// closing zero, and every kind outside the letters is written as an empty cell.
char letterOfKind(int32_t kind) {
  if (kind >= 0 && kind < int32_t(sizeof KIND_LETTERS - 1)) return KIND_LETTERS[kind];
  return '.';
}

void writeRow(std::ostringstream& out, const int32_t row[BOARD_COLS]) {
  for (int c = 0; c < BOARD_COLS; c++) out << letterOfKind(row[c]);
  out << '\n';
}

}  // namespace

bool kindFromLetter(char letter, int32_t* kind) {
  if (letter == '.') {
    *kind = KIND_EMPTY;
    return true;
  }
  const char* at = std::strchr(KIND_LETTERS, letter);
  // strchr also finds the closing zero of the string, so a zero character has to be refused
  // separately.
  if (at == nullptr || letter == '\0') return false;
  *kind = int32_t(at - KIND_LETTERS);
  return true;
}

bool parsePuzzleSource(const std::string& text, PuzzleSource* out, std::string* error) {
  std::vector<SourceLine> lines = meaningfulLines(text);
  emptyBoard(&out->board);
  if (lines.empty()) return sourceFault(error, 0, "the source is empty");
  // parseNumbers is declared for two values; only the first is filled and used here.
  int moves[2];
  if (!parseNumbers(lines[0], "moves", 1, moves, error)) return false;
  out->moves = moves[0];
  size_t at = 1;
  if (!parseBoard(lines, &at, &out->board, error)) return false;
  if (at < lines.size()) return sourceFault(error, lines[at].number, "nothing follows the board");
  return true;
}

bool parseReplaySource(const std::string& text, ReplaySource* out, std::string* error) {
  std::vector<SourceLine> lines = meaningfulLines(text);
  emptyBoard(&out->board);
  out->moves.clear();
  out->columns.clear();
  if (lines.empty()) return sourceFault(error, 0, "the source is empty");
  int cursor[2];
  if (!parseNumbers(lines[0], "cursor", 2, cursor, error)) return false;
  out->board.cursorCol = cursor[0];
  out->board.cursorRow = cursor[1];
  if (lines.size() < 2 || lines[1].text != "board")
    return sourceFault(error, lines[0].number + 1, "expected \"board\"");
  size_t at = 2;
  if (!parseBoard(lines, &at, &out->board, error)) return false;

  enum { NONE, MOVES, COLUMNS } section = NONE;
  // The two sections may come in either order and either may be missing, but each heading is taken
  // once. NONE is 0, hence the section - 1 in the index.
  bool seen[2] = {false, false};
  for (; at < lines.size(); at++) {
    const SourceLine& line = lines[at];
    if (line.text == "moves" || line.text == "columns") {
      section = line.text == "moves" ? MOVES : COLUMNS;
      if (seen[section - 1]) return sourceFault(error, line.number, "\"" + line.text + "\" comes once");
      seen[section - 1] = true;
    } else if (section == MOVES) {
      ReplayMove move;
      if (!parseMove(line, &move, error)) return false;
      out->moves.push_back(move);
    } else if (section == COLUMNS) {
      std::array<int32_t, BOARD_COLS> row;
      if (!parseRow(line, row.data(), error)) return false;
      out->columns.push_back(row);
    } else {
      return sourceFault(error, line.number, "expected \"moves\" or \"columns\"");
    }
  }
  return true;
}

bool compilePuzzle(const PuzzleSource& source, const char* path, std::string* error) {
  FILE* fp = std::fopen(path, "wb");
  if (fp == nullptr) return sourceFault(error, 0, std::string("cannot write ") + path);
  int written = savePuzzleFile(fp, &source.board, source.moves);
  // fclose stands first so that the file is closed even when the save failed, and because buffered
  // data may only fail to reach the disk at that point.
  if (std::fclose(fp) != 0 || !written) return sourceFault(error, 0, std::string("cannot write ") + path);

  fp = std::fopen(path, "rb");
  // Loading goes into a copy, so the caller's source stays as it was.
  PuzzleBoard check = source.board;
  int moves = loadPuzzleFile(&check, fp);
  if (fp != nullptr) std::fclose(fp);
  // The loader has to give back the move count that was written; otherwise the file is removed, so
  // no puzzle the game refuses is left behind.
  if (moves != source.moves) {
    std::remove(path);
    return sourceFault(error, 0, "the game would refuse this puzzle");
  }
  return true;
}

bool compileReplay(const ReplaySource& source, const char* replayPath, const char* columnPath,
                   std::string* error) {
  // Written and read back through player 0's files.
  closeUserReplay(0);
  // The save and load routines take a player number, not a file, so the files are put into the
  // slots of player 0.
  fileUserReplay[0] = std::fopen(replayPath, "wb");
  fileUserColumn[0] = std::fopen(columnPath, "wb");
  bool opened = fileUserReplay[0] != nullptr && fileUserColumn[0] != nullptr;
  if (opened) {
    // The starting board goes in before the moves, the order in which it is read back below.
    saveUserReplay(&source.board, 0);
    for (const ReplayMove& m : source.moves) saveUserMove(m.frames, m.key, 0);
    PuzzleBoard row = source.board;
    for (const auto& kinds : source.columns) {
      // saveUserColumn takes a whole board, so each new row travels in row 0 of a scratch copy.
      std::memcpy(row.kind[0], kinds.data(), sizeof row.kind[0]);
      saveUserColumn(&row, 0);
    }
    // The error flags must be read before closeUserReplay, which ends the use of both streams.
    opened = !std::ferror(fileUserReplay[0]) && !std::ferror(fileUserColumn[0]);
  }
  closeUserReplay(0);
  if (!opened) return sourceFault(error, 0, std::string("cannot write ") + replayPath + " and " + columnPath);

  fileUserReplay[0] = std::fopen(replayPath, "rb");
  fileUserColumn[0] = std::fopen(columnPath, "rb");
  PuzzleBoard check = source.board;
  bool sound = loadUserReplay(&check, 0) == 1;
  size_t moves = 0, rows = 0;
  unsigned char frames, key;
  while (sound && loadUserMove(&frames, &key, 0) == 1) moves++;
  while (sound && loadUserColumn(&check, 0) == 1) rows++;
  closeUserReplay(0);
  // The loaders are called until they stop returning 1, so a record they refuse shows as a lower
  // count: 40 moves written and 39 read back reject the replay, and both files go.
  if (!sound || moves != source.moves.size() || rows != source.columns.size()) {
    std::remove(replayPath);
    std::remove(columnPath);
    return sourceFault(error, 0, "the game would refuse this replay");
  }
  return true;
}

// The sections are written in the order and spelling that parseReplaySource expects, and every
// line of the comment gets its own "; ".
std::string writeReplaySource(const ReplaySource& source, const std::string& comment) {
  std::ostringstream out;
  std::istringstream lines(comment);
  for (std::string line; std::getline(lines, line);) out << "; " << line << '\n';
  out << "cursor " << source.board.cursorCol << ' ' << source.board.cursorRow << '\n' << "board\n";
  for (int r = 0; r < BOARD_ROWS; r++) writeRow(out, source.board.kind[r]);
  out << "moves\n";
  for (const ReplayMove& m : source.moves) {
    // The cast makes the stream print a number; a byte would come out as a character.
    out << int(m.frames) << ' ';
    // Codes without a name are written as a dash, which also keeps the index into KEY_NAMES within
    // its range.
    if (m.key == REPLAY_KEY_NONE || m.key > REPLAY_KEY_MAX) {
      out << "-\n";
    } else {
      out << KEY_NAMES[m.key - 1] << '\n';
    }
  }
  out << "columns\n";
  for (const auto& row : source.columns) writeRow(out, row.data());
  return out.str();
}

bool readReplayFiles(const char* replayPath, const char* columnPath, ReplaySource* out, std::string* error) {
  emptyBoard(&out->board);
  out->moves.clear();
  out->columns.clear();
  closeUserReplay(0);
  fileUserReplay[0] = std::fopen(replayPath, "rb");
  fileUserColumn[0] = std::fopen(columnPath, "rb");
  bool read = fileUserReplay[0] != nullptr && loadUserReplay(&out->board, 0) == 1;
  unsigned char frames, key;
  while (read && loadUserMove(&frames, &key, 0) == 1) out->moves.push_back(ReplayMove{frames, key});
  // Columns are loaded into a scratch board, so the starting board in `out` is not overwritten.
  PuzzleBoard row = out->board;
  while (read && loadUserColumn(&row, 0) == 1) {
    std::array<int32_t, BOARD_COLS> kinds;
    std::memcpy(kinds.data(), row.kind[0], sizeof row.kind[0]);
    out->columns.push_back(kinds);
  }
  closeUserReplay(0);
  // The slots are already closed here, so a failed read leaves no file open in them.
  if (!read) return sourceFault(error, 0, std::string("cannot read ") + replayPath);
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      // The text form has no way to write a block's state, so a board with a block in motion is
      // refused rather than changed silently.
      if (out->board.state[r][c] != STATE_IDLE)
        return sourceFault(error, 0, std::string(replayPath) + " starts with a block that is not at rest");
    }
  }
  return true;
}
