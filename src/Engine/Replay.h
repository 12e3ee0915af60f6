// Recorded games and fixed boards, all little-endian:
// - replay ".prep": the board's kinds and states (96 i32 each, rows 0 to 11 of 8
//   columns), cursor column and row (i32), then 2-byte move records to the end: frames
//   since the previous record, KeyType + 1 (0: a record that only carries time);
// - column stream ".crep": rows of 8 i32 kinds, each replacing the spawn row;
// - puzzle ".pm": i32 moves allowed, then 96 i32 kinds;
// - debug replay: per frame, i32 frame number, 96 kinds, 96 states.
// Every reader checks what it reads before anything reaches the board: a damaged file
// is refused with a diagnostic and leaves the board as it was.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Engine/PuzzleBoard.h"

struct LibData;

enum {
  REPLAY_HEADER_SIZE = 776,
  REPLAY_MOVE_SIZE = 2,
  COLUMN_ROW_SIZE = 32,
  PUZZLE_FILE_SIZE = 388,
  DEBUG_REPLAY_FRAME_SIZE = 772,
  // An archive replay or column stream longer than this is taken as damaged.
  REPLAY_MAX_ENTRY_SIZE = 4 * 1024 * 1024,
  PUZZLE_MAX_MOVES = 99,
};

// A move record's key byte: KeyType + 1, or 0 for a record that only carries time.
const int REPLAY_KEY_NONE = 0;
const int REPLAY_KEY_MAX = 8;
// The recorder writes a time-only record once this many frames pass without a move.
const int REPLAY_KEEP_ALIVE_FRAMES = 255;

// The open replay and column files of each player; NULL when none.
extern FILE* fileUserReplay[2];
extern FILE* fileUserColumn[2];
// An archive replay's move records and an archive column stream's kinds, with their
// lengths and read positions (bytes for the moves, i32 values for the columns).
extern unsigned char* libUserReplay[2];
extern int libUserReplayLen[2];
extern int libUserReplayCur[2];
extern int32_t* libUserColumn[2];
extern int libUserColumnLen[2];
extern int libUserColumnCur[2];
// The debug replay's files and frame counter.
extern FILE* fileReplay;
extern FILE* floadReplay;
extern int replayFrame;

// Replay header of fileUserReplay[player] into the board's grid and cursor: 1, else 0.
int loadUserReplay(PuzzleBoard* b, int player);
// The next move record of fileUserReplay[player]: 1, or 0 at the end.
int loadUserMove(unsigned char* frames, unsigned char* key, int player);
// The archive replay `name`: header into the board, move records into the player's
// buffer (the previous one is freed first, also when this one fails). 1, else 0.
int loadUserReplayLibStr(LibData* lib, const char* name, PuzzleBoard* b, int player);
// The next record of the player's archive replay: 1, or 0 at its end (buffer freed).
int loadUserMoveLib(unsigned char* frames, unsigned char* key, int player);
// The next row of fileUserColumn[player] into row 0: 1, or 0 without a file or at its end.
int loadUserColumn(PuzzleBoard* b, int player);
// The archive column stream `name` into a fresh buffer (the previous one is freed
// first): 1, else 0 and the player has no stream.
int loadUserColumnLibStr(LibData* lib, const char* name, PuzzleBoard* b, int player);
// The next row of the player's archive stream into row 0: 1, or 0 once it has run out
// (buffer freed).
int useUserColumnLib(PuzzleBoard* b, int player);
// Moves allowed, after the kinds are read into the grid (states untouched); -1 when the
// stream is NULL or what it holds is no puzzle. `size` is the entry's size when the
// stream is the archive's (it must not be read past); -1 for a file of its own.
int loadPuzzleFile(PuzzleBoard* b, FILE* fp, long size = -1);
// The next frame of floadReplay into replayFrame and the board: 1, else 0.
int loadDebugReplay(PuzzleBoard* b);

// Writers; each flushes, and writes nothing without its open file.
void saveUserReplay(const PuzzleBoard* b, int player);
void saveUserMove(unsigned char frames, unsigned char key, int player);
void saveUserColumn(const PuzzleBoard* b, int player);
void saveDebugReplay(const PuzzleBoard* b);
// A whole puzzle file: the move limit and the board's kinds. 1 when written.
int savePuzzleFile(FILE* fp, const PuzzleBoard* b, int moves);

// `replayFrame` = 0 and *fp the opened file, NULL on failure.
void openFile(FILE** fp, const char* path, const char* mode);
void closeFile(FILE* fp);
// Closes the player's replay and column files and frees both archive buffers, so that
// nothing of an earlier replay feeds the next one.
void closeUserReplay(int player);

// A board has a new top row (gravity spawned, or a receding press let a row in): a
// recording board writes it to its column file; a replaying board has it replaced from
// its stream (the archive's or its file). Each board uses its own flags.
void columnStreamRow(PuzzleBoard* b, int player, bool recording, bool replaying);

// Every replay file closed, at frame 0.
void resetReplays();
