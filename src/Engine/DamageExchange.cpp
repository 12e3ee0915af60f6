#include "Engine/DamageExchange.h"

#include <algorithm>
#include <cstdint>

#include "Engine/MetalPress.h"

namespace {

// Hits above this many hit points start danger instead of landing at once.
const int DANGER_HIT = -19999;

}  // namespace

void setDamage(PuzzleBoard* b, int points) {
  int hp = points * DAMAGE_POINT_HP;
  int attack = hp * b->attackShare / 100;
  int defence = b->attackShare + b->defenceShare == 100 ? hp - attack
                                                        : hp * b->defenceShare / 100;
  b->attack += attack;
  b->defence += defence;
}

int receiveDamage(PuzzleBoard* own, PuzzleBoard* opponent) {
  if (!own->settled || own->comboTimer != 0) return 0;
  int taken = opponent->attack;
  if (opponent->attack < own->defence) {
    // Defence left over heals, and the blocked attack is sent back.
    own->pendingDamage += own->defence - opponent->attack;
    own->attack += opponent->attack;
  } else {
    own->pendingDamage -= opponent->attack - own->defence;
  }
  opponent->attack = 0;
  own->defence = 0;
  if (own->pendingDamage >= DANGER_HIT) {
    pressAddHP(own, own->pendingDamage);
    own->pendingDamage = 0;
  } else {
    calculateDangerTime(own);
  }
  return taken;
}

void calculateDangerTime(PuzzleBoard* b) {
  if (b->pendingDamage >= DANGER_HIT) return;
  // 90 frames for two rows' worth, 90 more for every further row's worth.
  if (b->dangerLatch == 0) {
    int64_t t = (-90 * int64_t(b->pendingDamage) - 1800000) / 10000 + 90;
    b->dangerLatch = b->dangerTime = int32_t(t);
  }
  pressAddHP(b, b->pendingDamage);
  b->pendingDamage = 0;
}

void dangerBreak(PuzzleBoard* b, int points) {
  int hp = points * DAMAGE_POINT_HP;
  if (b->pressLevelHP > b->pressHP) b->pressHP += std::min(hp, b->pressLevelHP - b->pressHP);
}

void countDownDanger(PuzzleBoard* b) {
  if (b->dangerTime == 1) {
    if (b->settled) b->dangerTime = 0;
  } else if (b->dangerTime > 1 && !b->dangerBreakUsed) {
    b->dangerTime--;
  }
}
