/*
 * Moves recorded games, column streams, puzzles and debug frames between a PuzzleBoard and
 * little-endian bytes, taken from open files or from archive entries held in memory. The readers
 * decode into local storage, check the values and only then copy to the board, while the writers
 * encode the board and flush at once. For a replay the header is loaded first, then move records
 * are taken one at a time, and columnStreamRow keeps row 0 in step with the recorded spawns.
 * Handles, buffers and read positions are globals indexed by player 0 or 1, and closeUserReplay
 * must run between replays so that no old position or buffer is carried over.
 */
#include "Engine/Replay.h"

#include <cstring>

#include "Data/ExtractLib.h"
#include "DebugLog.h"
#include "Dmalloc.h"

// Recording and playback share these handles: saveUserReplay writes to the one loadUserReplay
// reads from, so the mode given to openFile decides which of them can work.
FILE* fileUserReplay[2] = {nullptr, nullptr};
FILE* fileUserColumn[2] = {nullptr, nullptr};
// Owned here: allocated by readEntry with fun_Dmalloc and released by freeReplayBuffer. Null also
// stands for a loaded replay that has no moves.
unsigned char* libUserReplay[2] = {nullptr, nullptr};
int libUserReplayLen[2] = {0, 0};
int libUserReplayCur[2] = {0, 0};
int32_t* libUserColumn[2] = {nullptr, nullptr};
// Counted in values, not bytes: a 64-byte stream has length 16, which is two rows of 8.
int libUserColumnLen[2] = {0, 0};
int libUserColumnCur[2] = {0, 0};
FILE* fileReplay = nullptr;
FILE* floadReplay = nullptr;
// Shared by debug saving and loading: saveDebugReplay counts it up, loadDebugReplay overwrites it
// with the number stored in the file.
int replayFrame = 0;

namespace {

// 96 cells. The file sizes in the header are written out as numbers that follow from it: 8 * 96 +
// 8 = 776 for a replay header, 4 + 4 * 96 = 388 for a puzzle, 4 + 8 * 96 = 772 for a debug frame.
// A change of board size must change them too, or the raw buffers no longer fit the offsets used
// below.
const int CELLS = BOARD_ROWS * BOARD_COLS;

bool validPlayer(int player) { return player == 0 || player == 1; }

int32_t readI32(const unsigned char* p) { return static_cast<int32_t>(LibReadU32(p)); }

// Shifting is done on the unsigned value, so negative states keep their bit pattern and the byte
// order does not depend on the machine. 258 becomes 2, 1, 0, 0 and -1 becomes four bytes of 255.
void writeI32(unsigned char* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

// Relies on the block kinds being numbered without a gap from KIND_FIRE to KIND_INERT; a kind
// added outside that range would make files holding it unreadable.
bool validKind(int32_t k, bool emptyAllowed) {
  return (k >= KIND_FIRE && k <= KIND_INERT) || (emptyAllowed && k == KIND_EMPTY);
}

// The states a block can be in: idle, bursting, turning, or falling to landed.
bool validState(int32_t s) {
  if (s == STATE_IDLE) return true;
  // Burst states count downwards, so STATE_BURST is the upper bound and STATE_BURST_LAST the lower
  // one.
  if (s <= STATE_BURST && s >= STATE_BURST_LAST) return true;
  // Each turn direction covers 44 consecutive values, the start value plus 0 to 43.
  if (s >= STATE_TURN_LEFT && s <= STATE_TURN_LEFT + 43) return true;
  if (s >= STATE_TURN_RIGHT && s <= STATE_TURN_RIGHT + 43) return true;
  return s >= STATE_FALL && s <= STATE_LANDED_WAIT;
}

// A grid as stored: 96 kinds, then (when states is set) 96 states.
struct Grid {
  int32_t kind[BOARD_ROWS][BOARD_COLS];
  int32_t state[BOARD_ROWS][BOARD_COLS];
};

// Cells are stored row by row: i = 10 is row 1, column 2, read from bytes 40 to 43. States have
// the same layout, so this also decodes them.
void decodeKinds(const unsigned char* p, int32_t kind[BOARD_ROWS][BOARD_COLS]) {
  for (int i = 0; i < CELLS; i++) kind[i / BOARD_COLS][i % BOARD_COLS] = readI32(p + 4 * i);
}

void encodeKinds(unsigned char* p, const int32_t kind[BOARD_ROWS][BOARD_COLS]) {
  for (int i = 0; i < CELLS; i++) writeI32(p + 4 * i, kind[i / BOARD_COLS][i % BOARD_COLS]);
}

// Kinds and states that a board can hold; an empty cell is always idle.
bool validGrid(const Grid& g) {
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      if (!validKind(g.kind[r][c], true) || !validState(g.state[r][c])) return false;
      if (g.kind[r][c] == KIND_EMPTY && g.state[r][c] != STATE_IDLE) return false;
    }
  }
  return true;
}

bool validCursor(const PuzzleBoard* b, int32_t col, int32_t row) {
  // The column is checked first because the row limits are looked up for that column. With
  // colBegin 0 and colEnd 8 the cursor column may be 0 to 5.
  if (col < b->colBegin || col > b->colEnd - 3) return false;
  return row >= cursorRowMin(b, col) && row <= cursorRowMax(b, col);
}

// The replay header in `p` onto the board when everything in it is sound.
bool applyReplayHeader(const char* routine, const unsigned char* p, PuzzleBoard* b) {
  Grid g;
  decodeKinds(p, g.kind);
  // Kinds fill bytes 0 to 383, states 384 to 767, and the cursor column and row follow at 768 and
  // 772.
  decodeKinds(p + 4 * CELLS, g.state);
  int32_t col = readI32(p + 8 * CELLS);
  int32_t row = readI32(p + 8 * CELLS + 4);
  if (!validGrid(g)) {
    printf("%s >> ERROR! replay header holds a block that cannot be\n", routine);
    return false;
  }
  // The cursor limits come from the board as it stands before the copy, so its column range must
  // already be set when a replay is loaded.
  if (!validCursor(b, col, row)) {
    printf("%s >> ERROR! replay cursor (%i, %i) is off the board\n", routine, static_cast<int>(col),
           static_cast<int>(row));
    return false;
  }
  std::memcpy(b->kind, g.kind, sizeof g.kind);
  std::memcpy(b->state, g.state, sizeof g.state);
  b->cursorCol = col;
  b->cursorRow = row;
  return true;
}

// The key is unsigned, so an upper bound is enough: 0 to 8 pass, 9 is refused.
bool validMoveKey(unsigned char key) { return key <= REPLAY_KEY_MAX; }

// A row of spawn kinds: every cell holds a block, or the board could never settle.
bool decodeColumnRow(const unsigned char* p, int32_t row[BOARD_COLS]) {
  for (int c = 0; c < BOARD_COLS; c++) {
    row[c] = readI32(p + 4 * c);
    if (!validKind(row[c], false)) return false;
  }
  return true;
}

// Length and position are cleared even when there is no buffer, so it can be called repeatedly and
// a later read finds nothing to take.
void freeReplayBuffer(int player) {
  if (libUserReplay[player] != nullptr)
    fun_Dfree(__FILE__, __LINE__, "libUserReplay[player]", libUserReplay[player]);
  libUserReplay[player] = nullptr;
  libUserReplayLen[player] = 0;
  libUserReplayCur[player] = 0;
}

void freeColumnBuffer(int player) {
  if (libUserColumn[player] != nullptr)
    fun_Dfree(__FILE__, __LINE__, "libUserColumn[player]", libUserColumn[player]);
  libUserColumn[player] = nullptr;
  libUserColumnLen[player] = 0;
  libUserColumnCur[player] = 0;
}

// The whole entry `name` read from the archive into a counted buffer; its size, or -1
// (with a diagnostic unless the entry is simply missing).
int readEntry(const char* routine, LibData* lib, const char* name, unsigned char** out,
              const char* label) {
  *out = nullptr;
  // The output is already null here, so a caller has nothing to free after -1. On success the
  // caller owns the buffer and must release it with fun_Dfree.
  if (lib == nullptr || name == nullptr) return -1;
  int size = LibExtractStrFP(lib, name);
  if (size < 0) {
    printf("%s >> ERROR! No file: %s\n", routine, name);
    return -1;
  }
  // Checked before allocating, so a damaged size cannot ask for a huge block. Exactly 4194304
  // bytes is still accepted.
  if (size > REPLAY_MAX_ENTRY_SIZE) {
    printf("%s >> ERROR! %s is too long (%i bytes)\n", routine, name, size);
    return -1;
  }
  unsigned char* buffer =
      static_cast<unsigned char*>(fun_Dmalloc(__FILE__, __LINE__, size > 0 ? unsigned(size) : 1u, label));
  if (buffer == nullptr) return -1;
  // Reads on from where the lookup left the archive's stream, so nothing may move lib->fp between
  // the two calls.
  if (size > 0 && std::fread(buffer, 1, size_t(size), lib->fp) != size_t(size)) {
    printf("%s >> ERROR! %s cut short\n", routine, name);
    fun_Dfree(__FILE__, __LINE__, label, buffer);
    return -1;
  }
  *out = buffer;
  return size;
}

void debugLog(const char* text) {
  // Passed through "%s" so that a percent sign in the text is printed and not taken as a format.
  if (DEBUGS) DEBUGS->log("%s", text);
}

}  // namespace

int loadUserReplay(PuzzleBoard* b, int player) {
  if (!validPlayer(player) || fileUserReplay[player] == nullptr) {
    std::fprintf(stderr, "loadUserReplay >> loadReplay file is NULL\n");
    return 0;
  }
  unsigned char header[REPLAY_HEADER_SIZE];
  if (std::fread(header, 1, sizeof header, fileUserReplay[player]) != sizeof header) {
    printf("loadUserReplay >> ERROR! replay header cut short\n");
    return 0;
  }
  return applyReplayHeader("loadUserReplay", header, b) ? 1 : 0;
}

int loadUserMove(unsigned char* frames, unsigned char* key, int player) {
  if (!validPlayer(player) || fileUserReplay[player] == nullptr) return 0;
  unsigned char record[REPLAY_MOVE_SIZE];
  // A lone byte at the end counts as the end of the replay. The outputs are written only on
  // success, so after 0 the caller's values are unchanged.
  if (std::fread(record, 1, sizeof record, fileUserReplay[player]) != sizeof record) return 0;
  if (!validMoveKey(record[1])) {
    printf("loadUserMove >> ERROR! unknown key %i in the replay\n", record[1]);
    return 0;
  }
  *frames = record[0];
  *key = record[1];
  return 1;
}

int loadUserReplayLibStr(LibData* lib, const char* name, PuzzleBoard* b, int player) {
  if (!validPlayer(player)) return 0;
  freeReplayBuffer(player);
  unsigned char* entry = nullptr;
  int size = readEntry("loadUserReplayLibStr", lib, name, &entry, "libUserReplay[player]");
  if (size < 0) return 0;

  bool sound = true;
  // What follows the header must be whole records: 782 bytes leave 6, which is three moves, while
  // 783 is refused.
  if (size < REPLAY_HEADER_SIZE || (size - REPLAY_HEADER_SIZE) % REPLAY_MOVE_SIZE != 0) {
    printf("loadUserReplayLibStr >> ERROR! %s is no replay (%i bytes)\n", name, size);
    sound = false;
  }
  // Starts at the key byte of the first record, so a 782-byte entry has bytes 777, 779 and 781
  // checked. Each frame count may be any byte value.
  for (int i = REPLAY_HEADER_SIZE + 1; sound && i < size; i += REPLAY_MOVE_SIZE) {
    if (!validMoveKey(entry[i])) {
      printf("loadUserReplayLibStr >> ERROR! unknown key %i in %s\n", entry[i], name);
      sound = false;
    }
  }
  // Applied last, because it is the step that changes the board: an unknown key anywhere in the
  // moves must leave the board untouched.
  if (sound) sound = applyReplayHeader("loadUserReplayLibStr", entry, b);
  if (!sound) {
    fun_Dfree(__FILE__, __LINE__, "libUserReplay[player]", entry);
    return 0;
  }

  int moves = size - REPLAY_HEADER_SIZE;
  // A header with no moves is still a valid replay: the board is set and 1 returned, and the first
  // loadUserMoveLib then reports the end.
  if (moves > 0) {
    // The records move to the front; the buffer keeps its allocation.
    std::memmove(entry, entry + REPLAY_HEADER_SIZE, size_t(moves));
    libUserReplay[player] = entry;
  } else {
    fun_Dfree(__FILE__, __LINE__, "libUserReplay[player]", entry);
  }
  libUserReplayLen[player] = moves;
  libUserReplayCur[player] = 0;
  if (DEBUGS) DEBUGS->log("Replay length in bytes >> %i\n", moves);
  return 1;
}

int loadUserMoveLib(unsigned char* frames, unsigned char* key, int player) {
  if (!validPlayer(player)) return 0;
  debugLog("Load user move lib!\n");
  int cur = libUserReplayCur[player];
  // The whole record must fit: with length 6, positions 0, 2 and 4 give a move and 6 is the end.
  // Calls after the end find a null buffer and return 0 again.
  if (libUserReplay[player] != nullptr && cur + REPLAY_MOVE_SIZE <= libUserReplayLen[player]) {
    *frames = libUserReplay[player][cur];
    *key = libUserReplay[player][cur + 1];
    libUserReplayCur[player] = cur + REPLAY_MOVE_SIZE;
    if (DEBUGS) DEBUGS->log("Load user move lib END! %i   %i\n", *frames, *key);
    return 1;
  }
  freeReplayBuffer(player);
  debugLog("Load user move lib END FALSE!\n");
  return 0;
}

int loadUserColumn(PuzzleBoard* b, int player) {
  if (!validPlayer(player) || fileUserColumn[player] == nullptr) return 0;
  unsigned char raw[COLUMN_ROW_SIZE];
  if (std::fread(raw, 1, sizeof raw, fileUserColumn[player]) != sizeof raw) return 0;
  int32_t row[BOARD_COLS];
  if (!decodeColumnRow(raw, row)) {
    printf("loadUserColumn >> ERROR! column row holds an unknown block\n");
    return 0;
  }
  // Only the kinds of row 0 are replaced; their states stay as the board has them.
  std::memcpy(b->kind[0], row, sizeof row);
  return 1;
}

int loadUserColumnLibStr(LibData* lib, const char* name, PuzzleBoard* b, int player) {
  (void)b;  // the rows reach the board one by one through useUserColumnLib
  if (!validPlayer(player)) return 0;
  freeColumnBuffer(player);
  unsigned char* entry = nullptr;
  int size = readEntry("loadUserColumnLibStr", lib, name, &entry, "libUserColumn[player]");
  if (size < 0) return 0;

  // An empty entry passes as a stream of no rows; the first useUserColumnLib call then frees it
  // and returns 0.
  bool sound = size % COLUMN_ROW_SIZE == 0;
  if (!sound) printf("loadUserColumnLibStr >> ERROR! %s is no column stream (%i bytes)\n", name, size);
  int values = size / 4;
  int32_t* kinds = reinterpret_cast<int32_t*>(entry);
  // Bytes are turned into native integers within the same buffer. Each row is decoded into a local
  // array before being written back, so no source byte is overwritten before it is read: the row
  // at byte 32 goes to values 8 to 15, which are bytes 32 to 63.
  for (int i = 0; sound && i < size; i += COLUMN_ROW_SIZE) {
    int32_t row[BOARD_COLS];
    if (!decodeColumnRow(entry + i, row)) {
      printf("loadUserColumnLibStr >> ERROR! row %i of %s holds an unknown block\n", i / COLUMN_ROW_SIZE,
             name);
      sound = false;
    }
    // In place: row i lies at or after where its values go.
    std::memcpy(kinds + i / 4, row, sizeof row);
  }
  if (!sound) {
    fun_Dfree(__FILE__, __LINE__, "libUserColumn[player]", entry);
    return 0;
  }
  libUserColumn[player] = kinds;
  libUserColumnLen[player] = values;
  libUserColumnCur[player] = 0;
  return 1;
}

int useUserColumnLib(PuzzleBoard* b, int player) {
  if (!validPlayer(player)) return 0;
  debugLog("Use user column lib!\n");
  int cur = libUserColumnCur[player];
  // With 16 values, positions 0 and 8 each give a row, and at 16 the buffer is freed.
  if (libUserColumn[player] != nullptr && cur + BOARD_COLS <= libUserColumnLen[player]) {
    std::memcpy(b->kind[0], libUserColumn[player] + cur, sizeof b->kind[0]);
    libUserColumnCur[player] = cur + BOARD_COLS;
    debugLog("use user column lib END!!\n");
    return 1;
  }
  freeColumnBuffer(player);
  return 0;
}

int loadPuzzleFile(PuzzleBoard* b, FILE* fp, long size) {
  if (fp == nullptr) {
    std::fprintf(stderr, "puzzleFile >> loadReplay is NULL\n");
    return -1;
  }
  // Tested before any read, so an archive entry of another size never makes the read run into the
  // next entry. A negative size skips the test.
  if (size >= 0 && size != PUZZLE_FILE_SIZE) {
    printf("loadPuzzleFile >> ERROR! a puzzle is %i bytes, not %li\n", PUZZLE_FILE_SIZE, size);
    return -1;
  }
  unsigned char raw[PUZZLE_FILE_SIZE];
  if (std::fread(raw, 1, sizeof raw, fp) != sizeof raw) {
    printf("loadPuzzleFile >> ERROR! puzzle cut short\n");
    return -1;
  }
  int32_t moves = readI32(raw);
  // A limit of 0 is accepted and returned, so callers must compare the result with -1 and not test
  // it for zero.
  if (moves < 0 || moves > PUZZLE_MAX_MOVES) {
    printf("loadPuzzleFile >> ERROR! %i moves allowed\n", static_cast<int>(moves));
    return -1;
  }
  Grid g;
  decodeKinds(raw + 4, g.kind);
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      // A puzzle's board is full: an empty cell could never settle.
      if (!validKind(g.kind[r][c], false)) {
        printf("loadPuzzleFile >> ERROR! cell (%i, %i) holds kind %i\n", r, c, static_cast<int>(g.kind[r][c]));
        return -1;
      }
    }
  }
  std::memcpy(b->kind, g.kind, sizeof g.kind);
  return moves;
}

int loadDebugReplay(PuzzleBoard* b) {
  if (floadReplay == nullptr) {
    std::fprintf(stderr, "loadDebugReplay >> loadReplay is NULL\n");
    return 0;
  }
  unsigned char raw[DEBUG_REPLAY_FRAME_SIZE];
  if (std::fread(raw, 1, sizeof raw, floadReplay) != sizeof raw) return 0;
  Grid g;
  decodeKinds(raw + 4, g.kind);
  decodeKinds(raw + 4 + 4 * CELLS, g.state);
  if (!validGrid(g)) {
    printf("loadDebugReplay >> ERROR! frame holds a block that cannot be\n");
    return 0;
  }
  // Set only once the grid has passed, so a refused frame changes neither the counter nor the
  // board.
  replayFrame = readI32(raw);
  std::memcpy(b->kind, g.kind, sizeof g.kind);
  std::memcpy(b->state, g.state, sizeof g.state);
  return 1;
}

void saveUserReplay(const PuzzleBoard* b, int player) {
  if (!validPlayer(player) || fileUserReplay[player] == nullptr) return;
  unsigned char header[REPLAY_HEADER_SIZE];
  encodeKinds(header, b->kind);
  encodeKinds(header + 4 * CELLS, b->state);
  writeI32(header + 8 * CELLS, b->cursorCol);
  writeI32(header + 8 * CELLS + 4, b->cursorRow);
  std::fwrite(header, 1, sizeof header, fileUserReplay[player]);
  std::fflush(fileUserReplay[player]);
}

void saveUserMove(unsigned char frames, unsigned char key, int player) {
  if (!validPlayer(player) || fileUserReplay[player] == nullptr) return;
  unsigned char record[REPLAY_MOVE_SIZE] = {frames, key};
  std::fwrite(record, 1, sizeof record, fileUserReplay[player]);
  std::fflush(fileUserReplay[player]);
}

void saveUserColumn(const PuzzleBoard* b, int player) {
  if (!validPlayer(player) || fileUserColumn[player] == nullptr) return;
  unsigned char raw[COLUMN_ROW_SIZE];
  for (int c = 0; c < BOARD_COLS; c++) writeI32(raw + 4 * c, b->kind[0][c]);
  std::fwrite(raw, 1, sizeof raw, fileUserColumn[player]);
  std::fflush(fileUserColumn[player]);
}

void saveDebugReplay(const PuzzleBoard* b) {
  if (fileReplay == nullptr) {
    std::fprintf(stderr, "saveDebugReplay >> fileReplay is NULL\n");
    return;
  }
  unsigned char raw[DEBUG_REPLAY_FRAME_SIZE];
  // The number is stored before it is counted up, so the first frame saved after openFile is 0.
  writeI32(raw, replayFrame);
  replayFrame++;
  encodeKinds(raw + 4, b->kind);
  encodeKinds(raw + 4 + 4 * CELLS, b->state);
  std::fwrite(raw, 1, sizeof raw, fileReplay);
  std::fflush(fileReplay);
}

int savePuzzleFile(FILE* fp, const PuzzleBoard* b, int moves) {
  if (fp == nullptr) return 0;
  unsigned char raw[PUZZLE_FILE_SIZE];
  writeI32(raw, moves);
  encodeKinds(raw + 4, b->kind);
  bool written = std::fwrite(raw, 1, sizeof raw, fp) == sizeof raw;
  // The flush is evaluated first and so runs even after a short write; both must succeed for 1,
  // since buffered data can still fail to reach the disk.
  return std::fflush(fp) == 0 && written ? 1 : 0;
}

// Opening any file through here restarts the debug frame count, also when the file is a user
// replay or the open fails.
void openFile(FILE** fp, const char* path, const char* mode) {
  replayFrame = 0;
  *fp = std::fopen(path, mode);
  // The handle's value, as a number: only whether it is 0 tells anything.
  std::fprintf(stderr, "Loaded file!%i\n", static_cast<int>(reinterpret_cast<intptr_t>(*fp)));
}

// Takes the handle by value and cannot clear the caller's copy, so callers set it to null
// themselves; closing it twice would be undefined.
void closeFile(FILE* fp) {
  if (fp != nullptr) std::fclose(fp);
}

void closeUserReplay(int player) {
  if (!validPlayer(player)) return;
  closeFile(fileUserReplay[player]);
  closeFile(fileUserColumn[player]);
  fileUserReplay[player] = nullptr;
  fileUserColumn[player] = nullptr;
  freeReplayBuffer(player);
  freeColumnBuffer(player);
}

void columnStreamRow(PuzzleBoard* b, int player, bool recording, bool replaying) {
  // Recording takes precedence when both flags are set. The readers' results are ignored on
  // purpose of flow: once a stream has run out, row 0 keeps the kinds it already had.
  if (recording) {
    saveUserColumn(b, player);
  } else if (replaying) {
    if (b->columnsFromArchive)
      useUserColumnLib(b, player);
    else
      loadUserColumn(b, player);
  }
}

void resetReplays() {
  for (int player = 0; player < 2; player++) closeUserReplay(player);
  closeFile(fileReplay);
  closeFile(floadReplay);
  fileReplay = floadReplay = nullptr;
  replayFrame = 0;
}
