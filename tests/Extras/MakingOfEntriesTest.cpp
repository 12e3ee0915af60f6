// The making-of's unlock conditions, list length and saved states.
#include "Extras/MakingOfEntries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"
#include "Story/StoryProgress.h"

namespace {

// Each kind of condition just below and at its threshold: entry, and the record set a
// step short of it and then onto it.
TEST(MakingOfConditions, EachUnlocksExactlyAtItsThreshold) {
  struct Case {
    int entry;
    const char* what;
    // The flag picks the side: true puts the record on the threshold, false one step short of it.
    // The stage row ignores the record parameter and goes through setStageStatus.
    std::function<void(PlayerInfo&, bool)> set;
  };
  const Case cases[] = {
      {1, "play time", [](PlayerInfo& r, bool at) { r.TotalHours = at ? 108000 : 107999; }},
      {0, "stage 205", [](PlayerInfo&, bool at) { setStageStatus(205, at ? 2 : 0); }},
      {40, "the last puzzle", [](PlayerInfo& r, bool at) { r.PuzzleClearedStage = at ? 55 : 54; }},
      {8, "any endless score", [](PlayerInfo& r, bool at) { r.HiScoreEndless[8] = at ? 2000 : 1999; }},
      {42, "any time battle score", [](PlayerInfo& r, bool at) { r.HiScoreTimeAttack[4] = at ? 4000 : 3999; }},
      {28, "any practice score", [](PlayerInfo& r, bool at) { r.HiScorePractice[0] = at ? 12000 : 11999; }},
      {2, "blocks of every kind, the eighth included",
       [](PlayerInfo& r, bool at) {
         // The condition adds up levels and kinds: 500 + 499 + 0 is 999 and stays locked, 500 +
         // 499 + 1 is 1000 and opens. The deciding block sits in the eighth array, so a sum that
         // stopped at seven kinds would fail the second run.
         r.TotalClearedBlocks0[0] = 500;
         r.TotalClearedBlocks3[4] = 499;
         r.TotalClearedBlocks7[8] = at ? 1 : 0;
       }},
      {46, "points spent", [](PlayerInfo& r, bool at) { r.UsedPoints = at ? 9999 : 9998; }},
      {32, "the best time combo", [](PlayerInfo& r, bool at) { r.HiTimeCombo[5] = at ? 50 : 49; }},
      {39, "Expert blue time combos",
       [](PlayerInfo& r, bool at) {
         r.TotalBlueTimeCombo[0] = 3;
         r.TotalBlueTimeCombo[2] = at ? 7 : 6;
       }},
      {24, "Expert time chains",
       [](PlayerInfo& r, bool at) {
         r.TotalTimeChain[1] = 25;
         r.TotalTimeChain[2] = at ? 25 : 24;
       }},
      {7, "full combos", [](PlayerInfo& r, bool at) { r.TotalFullCombo[0] = 20, r.TotalFullCombo[8] = at ? 5 : 4; }},
      {29, "the biggest elemental", [](PlayerInfo& r, bool at) { r.HiElemental4[3] = at ? 30 : 29; }},
      {3, "combos", [](PlayerInfo& r, bool at) { r.TotalCombo[2] = 50, r.TotalCombo[6] = at ? 50 : 49; }},
      {43, "chains", [](PlayerInfo& r, bool at) { r.TotalChains[1] = at ? 500 : 499; }},
      {16, "full clears", [](PlayerInfo& r, bool at) { r.TotalFullClear[3] = at ? 5 : 4; }},
      {35, "Quillon clears", [](PlayerInfo& r, bool at) { r.TotalFongClear[7] = at ? 50 : 49; }},
      {13, "void clears", [](PlayerInfo& r, bool at) { r.TotalKongClear[0] = at ? 10 : 9; }},
  };
  for (const Case& c : cases) {
    for (bool at : {false, true}) {
      // Emptying the record before each run keeps one case's numbers from counting towards the
      // next, since several conditions add up whole arrays.
      playersGameInfo = PlayersGameInfo{};
      c.set(*playerInfo, at);
      MOF_CheckForUpdates();
      EXPECT_EQ(EntriesData[c.entry], at ? 1u : 0u) << c.what << (at ? " at" : " below");
    }
  }
}

TEST(MakingOfConditions, TheLastEntryOpensInThePassThatOpensTheRest) {
  for (int i = 0; i < 46; i++) MOF_SetSlide(i, 2);
  playerInfo->UsedPoints = 9999;  // entry 46
  setStageStatus(610, 1);         // entry 47
  MOF_CheckForUpdates();
  EXPECT_EQ(EntriesData[47], 1u);
  EXPECT_EQ(EntriesData[48], 0u);
  EXPECT_EQ(EntriesData[49], 0u);
  EXPECT_EQ(makingof_SlidesToShow, 48);

  setStageStatus(813, 1);  // entry 48, the last before the master's
  // Entry 49 needs the ones before it, and 48 opens only in this call. The check of 49 must
  // therefore read the states this same pass has just set, or it would open one call late.
  MOF_CheckForUpdates();
  EXPECT_EQ(EntriesData[48], 1u);
  EXPECT_EQ(EntriesData[49], 1u);
  EXPECT_EQ(EntriesData[45], 2u) << "a seen entry stays seen";
  EXPECT_EQ(makingof_SlidesToShow, 50);
}

TEST(MakingOfList, ReachesTheLastUnlockedEntryAndEveryOwnedSection) {
  MOF_CheckForUpdates();
  EXPECT_EQ(makingof_SlidesToShow, 1) << "a fresh record";
  EXPECT_EQ(EntriesData[0], 0u);

  SHOP_SetItemStatus(MOF_SectionPack(2), 1);  // Slide Pack No. 3
  MOF_CheckForUpdates();
  // No entry is open here, yet the owned third section stretches the list to its end: 3 sections
  // of 5 entries make 15. Section 1 before it stays without a title because its own pack is not
  // owned.
  EXPECT_EQ(makingof_SlidesToShow, 15);
  EXPECT_EQ(makingof_titlesToShow[2], 1);
  EXPECT_EQ(makingof_titlesToShow[1], 0);

  playersGameInfo = PlayersGameInfo{};
  setStageStatus(205, 1);                 // entry 0
  playerInfo->TotalFullCombo[4] = 25;     // entry 7
  MOF_CheckForUpdates();
  // Entry 7 sets the length, 7 + 1; the rows between 0 and 7 are counted whether they are open or
  // not.
  EXPECT_EQ(makingof_SlidesToShow, 8);
  EXPECT_EQ(MOF_SectionPack(9), 27);
}

TEST(MakingOfStates, SavedStatesPackTwoBitsAndCountAsSlides) {
  for (uint32_t& w : playerInfo->makingOfSlides) w = 0;
  MOF_SetSlide(17, 2);
  MOF_SetSlide(18, 1);
  MOF_SetSlide(159, 3);
  // A word holds 16 entries of two bits each: entry 17 is 16 + 1, so word 1 from bit 2, and 18
  // starts at bit 4. Entry 159 is 9 * 16 + 15, the top pair of word 9.
  EXPECT_EQ(playerInfo->makingOfSlides[1], (2u << 2) | (1u << 4));
  EXPECT_EQ(playerInfo->makingOfSlides[9], 3u << 30);
  EXPECT_EQ(NumSlides(), 3);

  MOF_SetSlide(17, 0);
  setStageStatus(205, 1);
  MOF_CheckForUpdates();
  EXPECT_EQ(MOF_SaveFile(), 0);
  EXPECT_EQ(MOF_GetSlide(0), 1);
  EXPECT_EQ(MOF_GetSlide(18), 1);
  // Entry 17 was set back to 0 and entry 0 came in, so 0, 18 and 159 make three again.
  EXPECT_EQ(NumSlides(), 3);
}

TEST(MakingOfStates, SlidesAreTheEntriesPictures) {
  EXPECT_EQ(Entries[0].imageLib, PLIB_sprites_extras_making_of_slide_0_english_png);
  EXPECT_EQ(Entries[49].imageLib, PLIB_sprites_extras_making_of_slide_49_english_png);
  EXPECT_EQ(Entries[49].imageLib + 1, PLIB_sprites_extras_making_of_slide_49_japanese_png);
  EXPECT_STREQ(Entries[28].conditionEN, "Score 12000 points in Practice \nMode");
  EXPECT_EQ(Entries[10].imagePath, nullptr);
}

}  // namespace
