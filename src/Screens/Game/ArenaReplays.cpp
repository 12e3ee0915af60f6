// The arena's replays: reading a board's moves from the archive or a file and playing
// them in their frames, and recording a board's keys and new rows.
#include "Screens/Game/GameScreen.h"

#include "Engine/Replay.h"
#include "Screens/Game/ArenaParts.h"

using namespace arena;

namespace {

const uint32_t REPLAY_ENDED = 0xFFFFFFFFu;

}  // namespace

bool GameScreen::LoadReplayLib(LibData* lib, const char* replayEntry, const char* columnEntry, int player) {
  if (!validPlayer(player)) return false;
  replayFromArchive = 1;
  board[player].columnsFromArchive = true;
  debugLog("Gamescreen load replay lib!\n");
  replaying[player] = loadUserReplayLibStr(lib, replayEntry, &board[player], player) ? 1 : 0;
  loadUserColumnLibStr(lib, columnEntry, &board[player], player);
  return LoadMove(player);
}

void GameScreen::LoadReplay(const char* replayFile, const char* columnFile, int player) {
  if (!validPlayer(player)) return;
  replayFromArchive = 0;
  board[player].columnsFromArchive = false;
  closeUserReplay(player);
  openFile(&fileUserReplay[player], replayFile, "rb");
  openFile(&fileUserColumn[player], columnFile, "rb");
  if (fileUserReplay[player] == nullptr) {
    debugLog("LOAD REPLAY failed!");
    return;
  }
  replaying[player] = 1;
  loadUserReplay(&board[player], player);
  LoadMove(player);
}

bool GameScreen::LoadMove(int player) {
  if (!validPlayer(player)) return false;
  debugLog("Gamescreen load move!\n");
  if (fileUserReplay[player] == nullptr && (!replayFromArchive || libUserReplay[player] == nullptr)) return false;
  unsigned char frames = 0, key = 0;
  bool read = replayFromArchive ? loadUserMoveLib(&frames, &key, player) != 0
                                : loadUserMove(&frames, &key, player) != 0;
  if (read) {
    moveFrame[player] = frame + frames;
    moveKey[player] = key;
    return true;
  }
  moveFrame[player] = REPLAY_ENDED;
  replaying[player] = 0;
  debugLog("Ended user replay!");
  return false;
}

void GameScreen::SaveReplay(const char* replayFile, const char* columnFile, int player) {
  if (!validPlayer(player)) return;
  closeUserReplay(player);
  replaying[player] = 0;
  openFile(&fileUserReplay[player], replayFile, "wb+");
  openFile(&fileUserColumn[player], columnFile, "wb+");
  if (fileUserReplay[player] == nullptr || fileUserColumn[player] == nullptr) {
    debugLog("SAVE REPLAY failed!");
    closeUserReplay(player);
    return;
  }
  if (DEBUGS != nullptr) DEBUGS->log("Saving replay %s at %u", replayFile, frame);
  recording[player] = 1;
  saveUserReplay(&board[player], player);
  moveFrame[player] = frame;
}

void GameScreen::SaveMove(int player, uint8_t keyPlus1) {
  if (!validPlayer(player) || fileUserReplay[player] == nullptr) return;
  // The clock restarts with a new round; a record never reaches back before it.
  uint32_t elapsed = frame >= moveFrame[player] ? frame - moveFrame[player] : 0;
  if (elapsed > 255) elapsed = 255;
  saveUserMove(static_cast<unsigned char>(elapsed), keyPlus1, player);
  moveFrame[player] = frame;
}

void GameScreen::CloseReplayFile(int player) {
  if (!validPlayer(player)) return;
  recording[player] = 0;
  closeUserReplay(player);
}

// No gap between two records may exceed what a record's byte holds.
void GameScreen::keepRecordingAlive(int p) {
  if (recording[p] && frame >= moveFrame[p] && frame - moveFrame[p] >= uint32_t(REPLAY_KEEP_ALIVE_FRAMES))
    SaveMove(p, REPLAY_KEY_NONE);
}

// Every record due in this frame, in stream order; a refused move is not tried again.
void GameScreen::playMove(int p) {
  if (!replaying[p] || moveFrame[p] != frame) return;
  playRecord(p);
  while (LoadMove(p) && moveFrame[p] == frame) playRecord(p);
}

void GameScreen::playRecord(int p) {
  if (moveKey[p] == REPLAY_KEY_NONE) return;
  const KeyType key = KeyType(moveKey[p] - 1);
  const bool turned = handleKey(key, p);
  if ((key == KEYTYPE_TURN_LEFT || key == KEYTYPE_TURN_RIGHT) && !turned) replayTurnsRefused[p]++;
}

