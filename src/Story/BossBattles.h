// The story's seven boss battles: the six world bosses (110 to 610) and the final battle
// (813). Each is a versus match of the heroine against a computer opponent; the table
// says whom she meets, on which skills, how strong the computer plays, which picture
// stands over the arena and which board pictures stand behind the two boards.
#pragma once

#include <cstdint>

// The song a battle asks of the arena in place of the usual versus song.
enum BossSong { BOSS_SONG_USUAL, BOSS_SONG_RIVAL, BOSS_SONG_FINAL };

struct BossBattle {
  int32_t id;
  int32_t opponent;  // CharacterId of the computer side
  int32_t opponentSkill, playerSkill;
  int32_t computerDifficulty;
  unsigned overlay;  // archive picture over the arena
  // The cached board pictures: a world boss loads all three (the first one is the
  // one-board stages' back); the final battle loads only the last two.
  unsigned boards[3];
  bool expertDrop;  // the computer may drop panels
  BossSong song;
};

const int BOSS_BATTLES = 7;
const int FINAL_BATTLE_ID = 813;

// The row of a boss stage, or NULL for any other stage id.
const BossBattle* bossBattleOf(int stageId);
// The world whose pictures a battle shows (id / 100).
int bossWorld(const BossBattle& battle);
