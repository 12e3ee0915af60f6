// The player record: one player's whole progress, loaded once at start-up and written
// whole to the save file. The layout is the save file's, byte for byte (little-endian,
// natural alignment), so every field's offset is pinned below.
//
// Arrays of nine are indexed skill * 3 + level (skill 0 Beginner, 1 Advanced, 2 Expert;
// level 0 Normal, 1 Hard, 2 Master); arrays of three are indexed by level. The 2-bit
// state arrays hold item i in word i / 16 at bits 2 * (i % 16) and 2 * (i % 16) + 1.
#pragma once

#include <cstddef>
#include <cstdint>

struct PlayerInfo {
  uint8_t check0;
  char PlayerName[17];  // at most 16 characters and the terminator
  uint32_t Percentage;  // nothing reads or writes it
  uint8_t check11;
  uint32_t GameHours;  // play times in frames
  uint32_t TotalHours;
  uint32_t StoryHours;
  uint32_t PuzzleHours;
  uint8_t check1;
  uint32_t TotalCombo[9];
  uint32_t TotalChains[9];
  uint8_t check2;
  uint32_t TotalTimeCombo[9];
  uint32_t TotalTimeChain[3];      // Expert only, by level
  uint32_t TotalBlueTimeCombo[3];  // Expert only, by level
  uint8_t check3;
  uint32_t TotalElemental2[9];  // elemental clears of 2, 3 and 4 elements
  uint32_t TotalElemental3[9];
  uint32_t TotalElemental4[9];
  uint32_t TotalFullCombo[9];
  uint8_t check4;
  uint8_t HiCombo[9];
  uint16_t HiChain[9];
  uint8_t check5;
  uint16_t HiTimeChain[3];  // Expert only, by level
  uint16_t HiTimeCombo[9];
  uint16_t HiBlueTimeCombo[3];  // Expert only, by level
  uint8_t check6;
  uint8_t HiElemental2[9];
  uint8_t HiElemental3[9];
  uint8_t HiElemental4[9];
  uint8_t HiFullCombo[9];
  uint8_t check7;
  uint32_t HiScoreEndless[9];
  uint32_t HiScorePractice[9];
  uint32_t HiScoreTimeAttack[9];
  uint8_t check8;
  uint32_t makingOfSlides[10];  // 2-bit states
  uint32_t museumStates[10];    // 2-bit states
  uint8_t PuzzleClearedStage;
  uint8_t check9;
  uint32_t TotalClearedBlocks0[9];  // blocks burst, by block kind 0 to 7
  uint32_t TotalClearedBlocks1[9];
  uint32_t TotalClearedBlocks2[9];
  uint32_t TotalClearedBlocks3[9];
  uint32_t TotalClearedBlocks4[9];
  uint32_t TotalClearedBlocks5[9];
  uint32_t TotalClearedBlocks6[9];
  uint32_t TotalClearedBlocks7[9];
  uint32_t TotalFongClear[9];
  uint32_t TotalKongClear[9];
  uint32_t TotalFullClear[9];
  uint8_t minigameRank[12];  // per minigame the best difficulty cleared + 1
  uint8_t check10;
  uint16_t RemainingPoints;  // the point purse
  uint32_t TotalPoints;
  uint32_t UsedPoints;
  uint32_t ownedCollectItems;  // one bit per item
  uint32_t ownedMuseumItems;
  uint32_t unused1056;  // cleared with the record, otherwise unused
  uint32_t storyStatus[16];  // 2-bit states
  uint32_t storyRank[16];    // 2-bit states
  uint16_t TotalWins;
  uint16_t TotalLosses;
  uint16_t CheeseVictories;  // stages skipped with the shop's skip items
};

// The save image in memory: version and marker as they stand in the file, then the
// record and the 4 filler bytes that are enciphered with it.
struct PlayersGameInfo {
  uint16_t version;
  uint16_t marker;
  PlayerInfo record;
};

extern PlayersGameInfo playersGameInfo;
extern PlayerInfo* playerInfo;

static_assert(sizeof(PlayerInfo) == 1196, "the save file's record is 1196 bytes");
static_assert(sizeof(PlayersGameInfo) == 1200, "version, marker and record");
static_assert(offsetof(PlayersGameInfo, record) == 4, "the record follows version and marker");

#define QLN_AT(field, offset) \
  static_assert(offsetof(PlayerInfo, field) == (offset), #field " is at " #offset)
QLN_AT(check0, 0);
QLN_AT(PlayerName, 1);
QLN_AT(Percentage, 20);
QLN_AT(check11, 24);
QLN_AT(GameHours, 28);
QLN_AT(TotalHours, 32);
QLN_AT(StoryHours, 36);
QLN_AT(PuzzleHours, 40);
QLN_AT(check1, 44);
QLN_AT(TotalCombo, 48);
QLN_AT(TotalChains, 84);
QLN_AT(check2, 120);
QLN_AT(TotalTimeCombo, 124);
QLN_AT(TotalTimeChain, 160);
QLN_AT(TotalBlueTimeCombo, 172);
QLN_AT(check3, 184);
QLN_AT(TotalElemental2, 188);
QLN_AT(TotalElemental3, 224);
QLN_AT(TotalElemental4, 260);
QLN_AT(TotalFullCombo, 296);
QLN_AT(check4, 332);
QLN_AT(HiCombo, 333);
QLN_AT(HiChain, 342);
QLN_AT(check5, 360);
QLN_AT(HiTimeChain, 362);
QLN_AT(HiTimeCombo, 368);
QLN_AT(HiBlueTimeCombo, 386);
QLN_AT(check6, 392);
QLN_AT(HiElemental2, 393);
QLN_AT(HiElemental3, 402);
QLN_AT(HiElemental4, 411);
QLN_AT(HiFullCombo, 420);
QLN_AT(check7, 429);
QLN_AT(HiScoreEndless, 432);
QLN_AT(HiScorePractice, 468);
QLN_AT(HiScoreTimeAttack, 504);
QLN_AT(check8, 540);
QLN_AT(makingOfSlides, 544);
QLN_AT(museumStates, 584);
QLN_AT(PuzzleClearedStage, 624);
QLN_AT(check9, 625);
QLN_AT(TotalClearedBlocks0, 628);
QLN_AT(TotalClearedBlocks1, 664);
QLN_AT(TotalClearedBlocks2, 700);
QLN_AT(TotalClearedBlocks3, 736);
QLN_AT(TotalClearedBlocks4, 772);
QLN_AT(TotalClearedBlocks5, 808);
QLN_AT(TotalClearedBlocks6, 844);
QLN_AT(TotalClearedBlocks7, 880);
QLN_AT(TotalFongClear, 916);
QLN_AT(TotalKongClear, 952);
QLN_AT(TotalFullClear, 988);
QLN_AT(minigameRank, 1024);
QLN_AT(check10, 1036);
QLN_AT(RemainingPoints, 1038);
QLN_AT(TotalPoints, 1040);
QLN_AT(UsedPoints, 1044);
QLN_AT(ownedCollectItems, 1048);
QLN_AT(ownedMuseumItems, 1052);
QLN_AT(unused1056, 1056);
QLN_AT(storyStatus, 1060);
QLN_AT(storyRank, 1124);
QLN_AT(TotalWins, 1188);
QLN_AT(TotalLosses, 1190);
QLN_AT(CheeseVictories, 1192);
#undef QLN_AT

// An empty record, the one playerInfo points at.
void resetPlayerRecord();
