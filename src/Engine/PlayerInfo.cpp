/*
 * Holds the single save image and resets it to zeros.
 */
#include "Engine/PlayerInfo.h"

PlayersGameInfo playersGameInfo;
PlayerInfo* playerInfo = &playersGameInfo.record;

void resetPlayerRecord() {
  playersGameInfo = PlayersGameInfo{};
  playerInfo = &playersGameInfo.record;
}
