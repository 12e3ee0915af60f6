/*
 * Turns the counters a board holds for one frame into points, damage and break points, and counts
 * the same events into the player record. One event is paid per frame, the first that applies in a
 * fixed order, and a full combo is added on top of it. scoreSystem zeroes some counters once it
 * has paid for them, and damageSystem and breakSystem read the same counters, so they see the
 * whole frame only when called before it. The board gathers some of its round's bests on the way,
 * and setHiScores later carries the round's bests into the record.
 */
#include "Engine/ScoreSystem.h"

#include <algorithm>
#include <limits>

#include "DebugLog.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"

uint8_t scoreSystemCount = 1;

const int32_t scoreChainMul[CHAIN_TABLE_SIZE] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 18, 20};
const int32_t scoreChainAdd[CHAIN_TABLE_SIZE] = {5, 10, 20, 40, 60, 90, 120, 160, 220, 300, 400};

namespace {

// A piece of a points curve: from `from` blocks on (up to `upTo`), base + slope per block.
struct Band {
  // Each base is the value the band before it reaches at `from`, so a curve has no jump: in
  // comboBands 10 blocks give 2 * 10 = 20, the base of the next band. Changing one slope means
  // recomputing every base after it.
  int upTo, slope, from, base;
};
const int NO_LIMIT = std::numeric_limits<int>::max();

const Band comboBands[] = {
    {10, 2, 0, 0},         {15, 20, 10, 20},       {25, 100, 15, 120},
    {35, 400, 25, 1120},   {50, 1000, 35, 5120},   {70, 2000, 50, 20120},
    {NO_LIMIT, 5000, 70, 60120},
};
const Band timeComboBands[] = {
    {10, 2, 0, 0},           {20, 5, 10, 20},          {40, 10, 20, 70},
    {80, 50, 40, 270},       {100, 80, 80, 2270},      {150, 100, 100, 3870},
    {300, 150, 150, 8870},   {500, 200, 300, 31370},   {NO_LIMIT, 300, 500, 71370},
};
const Band beginnerTimeComboBands[] = {
    {10, 2, 0, 0},           {20, 5, 10, 20},          {30, 50, 20, 70},
    {40, 300, 30, 570},      {50, 500, 40, 3570},      {60, 1000, 50, 8570},
    {70, 5000, 60, 18570},   {NO_LIMIT, 10000, 70, 68570},
};

template <size_t N>
int onCurve(const Band (&bands)[N], int n) {
  // The first band that reaches n wins, so the bands must stand in rising order of upTo. A combo
  // of 12 falls in the second: 20 + 20 * (12 - 10) = 60.
  for (const Band& band : bands) {
    if (n <= band.upTo) return band.base + band.slope * (n - band.from);
  }
  // Not reached while a table ends in a NO_LIMIT band.
  return 0;
}

// Five kinds or more in one combo count as four.
int elementalKinds(int kinds) { return std::min(kinds, 4); }

// Links past the table's end keep earning its last entry, and a link below 0 takes the first.
int chainTableIndex(int link) { return std::clamp(link, 0, CHAIN_TABLE_SIZE - 1); }

// The player record's counters and bests only grow, and stop at their type's limit.
template <typename T>
void countUp(T& field) {
  if (field < std::numeric_limits<T>::max()) field++;
}
template <typename T>
void countUp(T& field, int n) {
  // Zero and negative amounts leave the total alone; the sum is made in 64 bits so that it cannot
  // wrap before it is capped.
  if (n <= 0) return;
  uint64_t sum = uint64_t(field) + uint64_t(n);
  field = T(std::min<uint64_t>(sum, std::numeric_limits<T>::max()));
}
template <typename T>
void raiseBest(T& field, int value) {
  // Capped before the cast: a value of 300 for an 8-bit best is kept as 255, where a bare cast
  // would leave 44.
  T capped = T(std::min<int64_t>(value, std::numeric_limits<T>::max()));
  if (value > 0 && capped > field) field = capped;
}

// Indexed by block kind, so the order must follow the kinds' numbers. The nine entries of each
// array are indexed by skill * 3 + level.
uint32_t (PlayerInfo::*const clearedBlocks[BLOCK_KINDS])[9] = {
    &PlayerInfo::TotalClearedBlocks0, &PlayerInfo::TotalClearedBlocks1,
    &PlayerInfo::TotalClearedBlocks2, &PlayerInfo::TotalClearedBlocks3,
    &PlayerInfo::TotalClearedBlocks4, &PlayerInfo::TotalClearedBlocks5,
    &PlayerInfo::TotalClearedBlocks6, &PlayerInfo::TotalClearedBlocks7,
};
uint32_t (PlayerInfo::*const totalElemental[3])[9] = {
    &PlayerInfo::TotalElemental2, &PlayerInfo::TotalElemental3, &PlayerInfo::TotalElemental4};
uint8_t (PlayerInfo::*const hiElemental[3])[9] = {
    &PlayerInfo::HiElemental2, &PlayerInfo::HiElemental3, &PlayerInfo::HiElemental4};

// The record to count into, or null while counting is off.
PlayerInfo* countingRecord() { return scoreSystemCount && playerInfo ? playerInfo : nullptr; }

void debugLine(const char* format, int a, int b) {
  if (DEBUGS) DEBUGS->log(format, a, b);
}
void debugLine(const char* format, int a, int b, int c) {
  if (DEBUGS) DEBUGS->log(format, a, b, c);
}

// Step by step the first event of the frame that scores, as scoreSystem describes.
int scoreEvent(PuzzleBoard* b, PlayerInfo* rec, int i) {
  int p;
  if (b->specialClearBlocks != 0) {
    p = scoreFong(b->specialClearBlocks);
    debugLine("SHINKU[%i] = %ipts", b->specialClearBlocks, p);
    if (rec && (b->specialFlags & SPECIAL_WIND_CLEAR)) {
      countUp(rec->TotalFongClear[i]);
    } else if (rec && (b->specialFlags & SPECIAL_VOID_CLEAR)) {
      countUp(rec->TotalKongClear[i]);
    }
    return p;
  }
  if (b->allClearBlocks != 0) {
    p = scoreAllClear(b->allClearBlocks);
    debugLine("ALLCLR[%i] = %ipts", b->allClearBlocks, p);
    // Paid once: the count is zeroed here, after the points and the log line have used it.
    b->allClearBlocks = 0;
    if (rec) countUp(rec->TotalFullClear[i]);
    return p;
  }
  // A plain link counts only while no time chain runs; otherwise timeChain is compared with the
  // links already announced. chainsAnnounced is only read here, so the caller has to move it on.
  bool chainLink = b->timeChain == 0 && b->chainCount > b->chainsAnnounced;
  if (chainLink || b->timeChain > b->chainsAnnounced) {
    int number = b->chainsAnnounced + 1;
    p = scoreChain(b->chainBlocks, number);
    debugLine(chainLink ? "CHAIN [#%i %i] = %ipts" : "T-CHAIN [#%i %i] = %ipts", number,
              b->chainBlocks, p);
    b->chainBlocks = 0;
    if (rec && chainLink) countUp(rec->TotalChains[i]);
    // Time chains are counted per level alone, not per skill and level.
    if (rec && !chainLink) countUp(rec->TotalTimeChain[b->level]);
    return p;
  }
  if (b->kindsBurst >= 2) {
    p = scoreElemental(b->comboSize, b->kindsBurst);
    debugLine("ELEMT [x%i %i] = %ipts", b->kindsBurst, b->comboSize, p);
    // Two, three and four or more kinds map to 0, 1 and 2. The best kept for each is the size of
    // the combo, not its points.
    int e = elementalKinds(b->kindsBurst) - 2;
    if (rec) countUp((rec->*totalElemental[e])[i]);
    b->hiElemental[e] = std::max(b->hiElemental[e], b->comboSize);
    return p;
  }
  // A time combo is paid only when its timer has run out, with all the blocks it gathered.
  if (b->timeComboCount != 0 && b->comboTimer == 0) {
    p = scoreTimeCombo(b->timeComboCount, b->skill);
    debugLine("TCOMBO[%i] = %ipts", b->timeComboCount, p);
    if (b->blueTimeCombo) {
      b->hiBlueTimeCombo = std::max(b->hiBlueTimeCombo, b->timeComboCount);
      b->blueTimeCombo = false;
      if (rec) countUp(rec->TotalBlueTimeCombo[b->level]);
    } else {
      b->hiTimeCombo = std::max(b->hiTimeCombo, b->timeComboCount);
      if (rec) countUp(rec->TotalTimeCombo[i]);
    }
    // The count is kept here before the reset, which stops the same time combo from being paid
    // again next frame.
    b->lastTimeCombo = b->timeComboCount;
    b->timeComboCount = 0;
    return p;
  }
  if (b->comboSize >= 1 && b->timedComboSize == 0) {
    p = scoreCombo(b->comboSize);
    debugLine("COMBO [%i] = %ipts", b->comboSize, p);
    if (rec) countUp(rec->TotalCombo[i]);
    return p;
  }
  return 0;
}

// Damage is slope * blocks + add.
struct DamageRow {
  int slope, add;
};
// Per skill: Beginner, Advanced, Expert.
const int specialClearDamage[3] = {200, 100, 100};
const int allClearDamage[3] = {400, 300, 300};
const DamageRow timeComboDamage[3] = {{8, 100}, {4, 20}, {4, 0}};
const DamageRow comboDamage[3] = {{8, 0}, {2, 0}, {2, 0}};
// Rows are skills, columns two, three and four or more kinds. A Beginner's combo of 6 blocks in
// three kinds does 5 * 6 + 200 = 230.
const DamageRow elementalDamage[3][3] = {
    {{5, 100}, {5, 200}, {10, 400}},
    {{3, 100}, {3, 200}, {5, 400}},
    {{2, 100}, {2, 200}, {5, 400}},
};
const DamageRow fullComboDamage[3] = {{8, 168}, {6, 176}, {3, 188}};

int chainDamage(const PuzzleBoard* b, int s) {
  switch (s) {
    case SKILL_BEGINNER: return 5 * b->chainCount + 40;
    case SKILL_ADVANCED: return 5 * b->chainCount + 2 * b->chainBlocks + 40;
    default: {
      // The count itself is the index here, while scoreChain takes one less. Link 3 with 6 blocks
      // does 6 * 4 + 30 = 54.
      int link = b->timeChain != 0 ? b->timeChain : b->chainCount;
      return b->chainBlocks * scoreChainMul[chainTableIndex(link)] + 30;
    }
  }
}

int eventDamage(const PuzzleBoard* b, int s) {
  int c = b->comboSize;
  // The events are tested in the order scoreEvent uses, special clears first and plain combos
  // last.
  if (b->specialClearBlocks != 0) return specialClearDamage[s];
  if (b->allClearBlocks != 0) return allClearDamage[s];
  bool newLink = b->chainCount > b->chainsAnnounced ||
                 (s != SKILL_ADVANCED && b->timeChain > b->chainsAnnounced);
  if (newLink) return chainDamage(b, s);
  if (b->kindsBurst < 2) {
    if (b->timeComboCount != 0 && b->comboTimer == 0)
      return timeComboDamage[s].slope * b->timeComboCount + timeComboDamage[s].add;
    if (c >= 1 && b->timedComboSize == 0) return comboDamage[s].slope * c;
    return 0;
  }
  const DamageRow& row = elementalDamage[s][elementalKinds(b->kindsBurst) - 2];
  return row.slope * c + row.add;
}

}  // namespace

int scoreSystem(PuzzleBoard* b) {
  PlayerInfo* rec = countingRecord();
  int i = b->skill * 3 + b->level;
  if (rec) {
    // Burst blocks are counted in every call, whether or not an event is paid.
    for (int k = 0; k < BLOCK_KINDS; k++) countUp((rec->*clearedBlocks[k])[i], b->burstCount[k]);
  }
  int p = scoreEvent(b, rec, i);
  // fullCombo does not read the counters that scoreEvent zeroes, so it can follow it.
  int fc = fullCombo(b);
  if (fc != 0) {
    p += scoreFullCombo();
    if (rec) countUp(rec->TotalFullCombo[i]);
    b->hiFullCombo = std::max(b->hiFullCombo, fc);
  }
  if (p != 0 && DEBUGS) DEBUGS->log("[P-%i]\n", b->player);
  return p;
}

int damageSystem(const PuzzleBoard* b) {
  int s = b->skill;
  int d = eventDamage(b, s);
  // The slope applies to the whole combo, not just to the kind that was emptied: a Beginner's
  // combo of 5 adds 8 * 5 + 168 = 208.
  if (fullCombo(b) != 0) d += fullComboDamage[s].slope * b->comboSize + fullComboDamage[s].add;
  return d;
}

// Chains are not looked at, so two kinds bursting together restore points even in a frame whose
// score goes to a chain link.
int breakSystem(const PuzzleBoard* b) {
  if (b->specialClearBlocks != 0) return 200;
  if (b->allClearBlocks != 0) return 600;
  if (b->kindsBurst >= 2) {
    static const int byKinds[3] = {200, 400, 800};
    return byKinds[elementalKinds(b->kindsBurst) - 2];
  }
  return 0;
}

int fullComboIndex(const PuzzleBoard* b) {
  if (b->comboSize == 0 || b->specialFlags != 0 || b->allClearAnim != 0) return -1;
  for (int k = 0; k < KIND_INERT; k++) {
    // blockCount must still include the bursting blocks for the two to be equal. A single last
    // block does not count, and when several kinds qualify the lowest is returned.
    if (b->burstCount[k] >= 2 && b->blockCount[k] == b->burstCount[k]) return k;
  }
  return -1;
}

int fullCombo(const PuzzleBoard* b) {
  int k = fullComboIndex(b);
  return k < 0 ? 0 : b->burstCount[k];
}

int scoreFullCombo() { return 50; }

// A full board is worth 60120 + 5000 * 9 + 50000 = 155120, the curve's value for 79 blocks plus
// the bonus.
int scoreCombo(int blocks) {
  if (blocks <= 0) return 0;
  // A full board of 80 blocks earns its own bonus.
  if (blocks == 80) return onCurve(comboBands, 79) + 50000;
  return onCurve(comboBands, blocks);
}

int scoreChain(int blocks, int chainNumber) {
  // Chain number 3 with 4 blocks reads entry 2: 8 * 3 + 20 = 44.
  int i = chainTableIndex(chainNumber - 1);
  return scoreCombo(blocks) * scoreChainMul[i] + scoreChainAdd[i];
}

int scoreElemental(int blocks, int kinds) {
  int perBlock;
  switch (kinds) {
    case 2: perBlock = 5; break;
    case 3: perBlock = 15; break;
    case 4: perBlock = 40; break;
    default: perBlock = kinds; break;
  }
  return scoreCombo(blocks) + perBlock * blocks;
}

int scoreTimeCombo(int blocks, int skill) {
  // The Beginner curve climbs much faster: 50 blocks give 8570 there and 770 on the other.
  return skill == SKILL_BEGINNER ? onCurve(beginnerTimeComboBands, blocks)
                                 : onCurve(timeComboBands, blocks);
}

int scoreFong(int blocks) { return 2 * blocks + 100; }

int scoreAllClear(int blocks) { return 4 * blocks + 250; }

void setHiScores(const PuzzleBoard* b, bool save) {
  PlayerInfo* rec = countingRecord();
  if (!rec) return;
  int i = b->skill * 3 + b->level;
  raiseBest(rec->HiCombo[i], b->hiCombo);
  raiseBest(rec->HiChain[i], b->hiChain);
  raiseBest(rec->HiTimeChain[b->level], b->hiTimeChain);
  raiseBest(rec->HiTimeCombo[i], b->hiTimeCombo);
  raiseBest(rec->HiBlueTimeCombo[b->level], b->hiBlueTimeCombo);
  for (int e = 0; e < 3; e++) raiseBest((rec->*hiElemental[e])[i], b->hiElemental[e]);
  raiseBest(rec->HiFullCombo[i], b->hiFullCombo);
  // The result can be dropped because savePlayersEncrypt reports a failure itself.
  if (save) savePlayersEncrypt();
}

void resetScoreSystemState() { scoreSystemCount = 1; }
