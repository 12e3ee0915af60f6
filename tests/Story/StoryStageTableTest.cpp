// The table of the 99 stages as the game starts with it: its order, its map cells and
// the map's places, the stages with a special objective, the look-ups, and the names
// its records use, all of the story's own cast.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstddef>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Story/BossBattles.h"
#include "Story/RuleStages.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/SharedState.h"
#include "support/TestPaths.h"

namespace {

// Stages in each world, from world 1 to world 8; they add up to the 99 rows.
const int kWorldSizes[8] = {15, 12, 14, 12, 11, 11, 8, 16};
// These 23 stages are the ones worth a second completion point, which is why the maximum is 99 +
// 23 = 122.
const std::set<int> kSpecials = {102, 103, 104, 111, 115, 201, 203, 208, 211, 212, 303, 305,
                                 306, 307, 401, 407, 506, 511, 603, 611, 707, 809, 812};

// A map cell that holds no stage, with the code the position look-up returns for it in place of a
// row index.
struct Place {
  int x, y, code;
};
const Place kPlaces[] = {{4, 18, PLACE_SHOP}, {30, 2, PLACE_SECOND_ENDING}, {8, 16, PLACE_MUSEUM},
                         {6, 20, PLACE_MAKING_OF}, {16, 16, PLACE_GAME_CENTER}};

TEST(StoryStageTable, NinetyNineRowsInWorldOrderEachOnACellOfItsOwn) {
  // The loop below indexes the table by this count, so a different size has to stop the test here.
  ASSERT_EQ(sizeof_storyStages(), 99);
  // The row index runs on across the worlds: 201 must stand at row 15, right after the 15 stages
  // of world 1.
  int index = 0;
  std::set<std::pair<int, int>> cells;
  for (int w = 1; w <= 8; w++) {
    for (int n = 1; n <= kWorldSizes[w - 1]; n++, index++) {
      const StoryStage& row = storyStages[index];
      ASSERT_EQ(row.id, w * 100 + n) << "row " << index;
      EXPECT_EQ(getStoryStage(row.id), index);
      // A look-up by position can return only one row, so two stages on one cell would leave one
      // of them unreachable by it.
      EXPECT_TRUE(cells.insert({row.mapX, row.mapY}).second) << row.id << " shares its cell";
      EXPECT_EQ(getStoryStageIndexByPos(row.mapX, row.mapY), index);
      EXPECT_NE(row.Init, nullptr);
      EXPECT_NE(row.End, nullptr);
      EXPECT_NE(row.title, nullptr);
      EXPECT_EQ(row.titleJPN, nullptr);
      EXPECT_NE(row.objective[0], nullptr);
      EXPECT_EQ(row.specialObjective[0] != nullptr, kSpecials.count(row.id) == 1) << row.id;
    }
  }
  EXPECT_EQ(index, 99);
  for (const Place& p : kPlaces) {
    EXPECT_EQ(cells.count({p.x, p.y}), 0u) << "a stage on a place";
    EXPECT_EQ(getStoryStageIndexByPos(p.x, p.y), p.code);
  }
  EXPECT_EQ(cells.count({2, 24}), 0u) << "a stage on the home cell";
  // The home cell is neither a stage nor a place, so it answers -1 like an empty cell.
  EXPECT_EQ(getStoryStageIndexByPos(2, 24), -1);
  EXPECT_EQ(getStoryStageIndexByPos(0, 0), -1);
  EXPECT_EQ(getStoryStage(116), -1);
  EXPECT_EQ(getStoryStage(0), -1);
}

// Rule stages have help in both languages, minigame and boss rows none; the special
// objective and its help come together in both languages, exactly in the listed stages.
TEST(StoryStageTable, HelpAndSpecialTextsFollowEachRowsKind) {
  int rules = 0, minigames = 0, bosses = 0;
  for (const StoryStage& row : storyStages) {
    SCOPED_TRACE(row.id);
    const bool special = kSpecials.count(row.id) == 1;
    // Each row must fall into one kind: rule stage, minigame or boss battle. A row known to none
    // of the three look-ups is reported and skipped.
    if (ruleStage(row.id) != nullptr) {
      rules++;
      EXPECT_NE(row.help[0], nullptr);
      EXPECT_NE(row.help[1], nullptr);
    } else if (minigameStage(row.id) != nullptr || bossBattleOf(row.id) != nullptr) {
      (bossBattleOf(row.id) != nullptr ? bosses : minigames)++;
      EXPECT_EQ(row.help[0], nullptr);
      EXPECT_EQ(row.help[1], nullptr);
      // Special objectives belong to rule stages alone, so a listed id that turned into a minigame
      // or boss row fails here.
      EXPECT_FALSE(special);
    } else {
      ADD_FAILURE() << "a row with no routines of its own";
      continue;
    }
    for (int lang : {0, 1}) {
      EXPECT_EQ(row.specialObjective[lang] != nullptr, special) << lang;
      EXPECT_EQ(row.specialHelp[lang] != nullptr, special) << lang;
    }
  }
  // The three kinds share out the whole table: 74 + 18 + 7 = 99.
  EXPECT_EQ(rules, 74);
  EXPECT_EQ(minigames, 18);
  EXPECT_EQ(bosses, 7);
}

// Every stage cleared, with its special objective where it has one: the story's
// completion points reach their maximum.
TEST(StoryStageTable, EveryClearOfTheStoryMakesTheMostStoryPoints) {
  // Status 3 goes to the 23 stages with a special objective and 1 to the other 76, which gives 46
  // + 76 = 122 points.
  for (const StoryStage& row : storyStages) setStageStatus(row.id, row.specialObjective[0] != nullptr ? 3 : 1);
  EXPECT_EQ(getStoryPercentage(), 122);
  // The record is shared and status bits only accumulate, so these clears must not stay for later
  // tests. The check above does not abort, so this runs even when it fails.
  qln_test::resetSharedState();
}

TEST(StoryStageTable, TheRecordKeepsItsFieldsInOrder) {
  const size_t offsets[] = {
      offsetof(StoryStage, id),        offsetof(StoryStage, Init),        offsetof(StoryStage, Process),
      offsetof(StoryStage, CheckClear), offsetof(StoryStage, CheckFail),  offsetof(StoryStage, End),
      offsetof(StoryStage, SetObjective), offsetof(StoryStage, mapX),     offsetof(StoryStage, mapY),
      offsetof(StoryStage, reserved),  offsetof(StoryStage, title),       offsetof(StoryStage, titleJPN),
      offsetof(StoryStage, objective), offsetof(StoryStage, specialObjective), offsetof(StoryStage, help),
      offsetof(StoryStage, specialHelp)};
  // The offsets are listed in the expected order and must strictly rise, so moving a field of the
  // record breaks a pair.
  for (size_t i = 1; i < sizeof offsets / sizeof offsets[0]; i++) EXPECT_LT(offsets[i - 1], offsets[i]) << i;
}

TEST(StoryStageTable, TheCurrentStageIsReadOnlyForARow) {
  // None of these is a row index: -1, two place codes, and 99, which is one past the last row.
  for (int current : {-1, PLACE_SHOP, PLACE_SECOND_ENDING, 99}) {
    STAGE_iCurrent = current;
    EXPECT_EQ(STORY_CurrentStage(), nullptr) << current;
  }
  // 98 is the last valid index and must give the last stage, 816.
  STAGE_iCurrent = 98;
  ASSERT_NE(STORY_CurrentStage(), nullptr);
  EXPECT_EQ(STORY_CurrentStage()->id, 816);
}

// A file that cannot be opened yields an empty string rather than an error, so callers have to
// check that they got something.
std::string fileText(const std::string& relative) {
  std::ifstream in(qln_test::sourcePath(relative));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string upper(std::string s) {
  // The cast is needed because toupper is undefined for negative values, which bytes outside ASCII
  // can be where char is signed.
  for (char& c : s) c = (char)std::toupper((unsigned char)c);
  return s;
}

// The names the outline gives: the first column of its cast tables and the quoted names
// of its minigames, upper-cased.
std::set<std::string> outlineNames() {
  // The regex iterators below keep pointing into this string, so it must be a named variable that
  // outlives both loops.
  const std::string outline = fileText("content/story/outline.md");
  std::set<std::string> names;
  std::smatch m;
  // Takes the first cell of a table row and drops what follows a slash: a row starting "| Abc /
  // Def |" gives "Abc". The closing newline is left unmatched so that the next row can begin with
  // it.
  const std::regex castRow(R"(\n\| ([^|/(]+?)(?: /[^|]*)? \|)");
  for (auto it = std::sregex_iterator(outline.begin(), outline.end(), castRow); it != std::sregex_iterator(); ++it)
    names.insert(upper((*it)[1]));
  // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
  // string, hence the "re" delimiter.
  const std::regex quoted(R"re("([A-Z][A-Za-z' ]+)")re");
  for (auto it = std::sregex_iterator(outline.begin(), outline.end(), quoted); it != std::sregex_iterator(); ++it)
    names.insert(upper((*it)[1]));
  return names;
}

TEST(StoryStageRecords, NameOnlyTheOutlinesCast) {
  const std::set<std::string> names = outlineNames();
  // Guards against an outline that is missing or no longer matches the patterns, which would blame
  // every name in the records instead.
  ASSERT_GT(names.size(), 20u);
  const std::string stages = fileText("content/story/stages");
  ASSERT_FALSE(stages.empty());
  // Where the records name someone: an opponent, a game of the handheld, an owner.
  const std::regex named[] = {
      std::regex(R"(against (?:the )?(?:Real )?([A-Z][a-z]+))"),
      std::regex(R"(DEFEAT (?:THE REAL )?([A-Z]+)!)"),
      std::regex(R"(MINIGAME CHALLENGE:\\n([A-Z' \\n]+?)(?: \(|!))"),
      std::regex(R"(\b(?!Let')([A-Z][a-z]+)'s )"),
  };
  int found = 0;
  for (const std::regex& r : named) {
    for (auto it = std::sregex_iterator(stages.begin(), stages.end(), r); it != std::sregex_iterator(); ++it) {
      std::string name = upper((*it)[1]);
      // A line break stands in the records as a backslash and n, which the upper-casing has turned
      // into \N, so this has to come after it. "STAR \nCATCH" ends up as "STAR CATCH".
      name = std::regex_replace(name, std::regex(R"(\\N ?)"), "");
      found++;
      EXPECT_EQ(names.count(name), 1u) << name << " is not in the outline";
    }
  }
  // Without a minimum the test would pass with nothing checked if the records' wording drifted
  // away from the patterns.
  EXPECT_GT(found, 30);
}

}  // namespace
