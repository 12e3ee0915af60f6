#include "Engine/PlayerInfo.h"

PlayersGameInfo playersGameInfo;
PlayerInfo* playerInfo = &playersGameInfo.record;
