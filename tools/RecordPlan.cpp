/*
 * Turns a plan's text into changes to the player record in two passes. plantRecord cuts the text
 * into lines and hands each to parseLine, which checks it and appends closures to a shared list
 * without touching the record. The closures run in text order once the last line has passed, so a
 * later "points" or "name" line overrides an earlier one. Stages, slides and shop items go through
 * their own setters, while the purse, the statistics and the name are written straight into
 * playerInfo.
 */
#include "RecordPlan.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Story/StoryProgress.h"

namespace {

// The purse has no setter of its own yet; the planted points are written here.
void writePurse(int points) { playerInfo->RemainingPoints = static_cast<uint16_t>(points); }

// Both ends are inclusive; a single number gives first == last.
struct Range {
  int first, last;
};

// Reads "N" or "FIRST-LAST" as one word without blanks. On false, r may already be partly
// overwritten.
bool readRange(std::istringstream& words, Range& r) {
  std::string w;
  if (!(words >> w)) return false;
  // The search starts at index 1 so that a leading minus counts as a sign: "-3" is one number,
  // "-3-5" runs from -3 to 5.
  const size_t dash = w.find('-', 1);
  try {
    size_t end = 0;
    r.first = std::stoi(w, &end);
    if (dash == std::string::npos) {
      r.last = r.first;
      return end == w.size();
    }
    size_t end2 = 0;
    r.last = std::stoi(w.substr(dash + 1), &end2);
    // Both numbers must use up their whole part. For "101-110", end is 3 and equals dash, and 3 +
    // 1 + 3 is the word's length, 7. "5-3" is refused here, so callers can rely on last >= first.
    return end == dash && dash + 1 + end2 == w.size() && r.last >= r.first;
  } catch (const std::exception&) {
    return false;
  }
}

// The whole word must be a number: for "12x" stoi stops at 2 of 3 characters and the result is
// false, though value is already 12.
bool readNumber(std::istringstream& words, int& value) {
  std::string w;
  if (!(words >> w)) return false;
  try {
    size_t end = 0;
    value = std::stoi(w, &end);
    return end == w.size();
  } catch (const std::exception&) {
    return false;
  }
}

// The play statistics a plan may set, by their names in the record: a pointer to the
// first element, the element count and the element size in bytes.
struct StatField {
  const char* name;
  // A function rather than a stored address, so playerInfo is read when the value is written and
  // not when the table is built.
  void* (*at)();
  int count, bytes;
};
// n must be the field's true element count, since the element size is derived from it: 36 bytes /
// 9 gives 4.
#define QLN_STAT(field, n) \
  { #field, [] { return (void*)&playerInfo->field; }, n, (int)sizeof(playerInfo->field) / (n) }
const StatField kStatFields[] = {
    QLN_STAT(GameHours, 1), QLN_STAT(TotalHours, 1), QLN_STAT(StoryHours, 1), QLN_STAT(PuzzleHours, 1),
    QLN_STAT(TotalCombo, 9), QLN_STAT(TotalChains, 9), QLN_STAT(TotalTimeCombo, 9), QLN_STAT(TotalTimeChain, 3),
    QLN_STAT(TotalBlueTimeCombo, 3), QLN_STAT(TotalElemental2, 9), QLN_STAT(TotalElemental3, 9),
    QLN_STAT(TotalElemental4, 9), QLN_STAT(TotalFullCombo, 9), QLN_STAT(HiCombo, 9), QLN_STAT(HiChain, 9),
    QLN_STAT(HiTimeChain, 3), QLN_STAT(HiTimeCombo, 9), QLN_STAT(HiBlueTimeCombo, 3), QLN_STAT(HiElemental2, 9),
    QLN_STAT(HiElemental3, 9), QLN_STAT(HiElemental4, 9), QLN_STAT(HiFullCombo, 9), QLN_STAT(HiScoreEndless, 9),
    QLN_STAT(HiScorePractice, 9), QLN_STAT(HiScoreTimeAttack, 9), QLN_STAT(PuzzleClearedStage, 1),
    QLN_STAT(TotalClearedBlocks0, 9), QLN_STAT(TotalClearedBlocks1, 9), QLN_STAT(TotalClearedBlocks2, 9),
    QLN_STAT(TotalClearedBlocks3, 9), QLN_STAT(TotalClearedBlocks4, 9), QLN_STAT(TotalClearedBlocks5, 9),
    QLN_STAT(TotalClearedBlocks6, 9), QLN_STAT(TotalClearedBlocks7, 9), QLN_STAT(TotalFongClear, 9),
    QLN_STAT(TotalKongClear, 9), QLN_STAT(TotalFullClear, 9), QLN_STAT(TotalPoints, 1), QLN_STAT(UsedPoints, 1),
    QLN_STAT(ownedMuseumItems, 1), QLN_STAT(CheeseVictories, 1),
};
#undef QLN_STAT

// The match is exact, including case. The result points into the static table, so a planting can
// keep it.
const StatField* statField(const std::string& name) {
  for (const StatField& f : kStatFields)
    if (name == f.name) return &f;
  return nullptr;
}

// Steps in bytes: index 4 of a 2-byte field lies 8 bytes in. Neither index nor value is checked
// here; parseLine does that beforehand. An element size other than 1, 2 or 4 writes nothing.
void writeStat(const StatField& f, int index, uint32_t value) {
  char* at = static_cast<char*>(f.at()) + index * f.bytes;
  if (f.bytes == 1) *reinterpret_cast<uint8_t*>(at) = static_cast<uint8_t>(value);
  if (f.bytes == 2) *reinterpret_cast<uint16_t*>(at) = static_cast<uint16_t>(value);
  if (f.bytes == 4) *reinterpret_cast<uint32_t*>(at) = value;
}

using Planting = std::function<void()>;

// One line's plantings; the reason when it is wrong.
std::string parseLine(const std::string& line, std::vector<Planting>& plan) {
  std::istringstream words(line);
  std::string what;
  words >> what;
  if (what == "points") {
    int points = 0;
    // The upper bound matters because writePurse narrows to 16 bits: 65536 would become 0.
    if (!readNumber(words, points) || points < 0 || points > 65535) return "points takes 0 to 65535";
    plan.push_back([points] { writePurse(points); });
  } else if (what == "item" || what == "museum") {
    const bool museum = what == "museum";
    const int count = museum ? SHOP_MUSEUM_ITEMS : SHOP_COLLECT_ITEMS;
    int item = 0;
    // The body runs first, so a bare "item" is an error. Skipping blanks before testing for the
    // end keeps trailing ones from counting as another number.
    do {
      if (!readNumber(words, item)) return what + " takes the numbers of the items owned";
      if (item < 0 || item >= count) return std::string(museum ? "museum" : "collect") + " items are numbered 0 to " + std::to_string(count - 1);
      plan.push_back([item, museum] { museum ? SHOP_SetMuseumStatus(item, 1) : SHOP_SetItemStatus(item, 1); });
    } while (!(words >> std::ws).eof());
  } else if (what == "status" || what == "rank" || what == "slide") {
    Range r{};
    int state = 0;
    if (!readRange(words, r) || !readNumber(words, state)) return what + " takes FIRST[-LAST] and a value";
    const bool known = what == "rank" ? state == 0 || state == 1 || state == 2 || state == 4 : state >= 0 && state <= 3;
    if (!known) return what == "rank" ? "a rank is 0, 1, 2 or 4" : "a state is 0 to 3";
    const auto value = static_cast<unsigned char>(state);
    // Each id gets its own planting, and one bad id rejects the whole line.
    for (int id = r.first; id <= r.last; id++) {
      if (what == "slide") {
        if (id < 0 || id >= MAKING_OF_SLOTS) return "slides are 0 to " + std::to_string(MAKING_OF_SLOTS - 1);
        plan.push_back([id, value] { MOF_SetSlide(id, value); });
      } else if (!storyIdInRecord(id)) {
        return "no stage " + std::to_string(id) + " in the record";
      } else if (what == "status") {
        plan.push_back([id, value] { setStageStatus(id, value); });
      } else {
        plan.push_back([id, value] { setStageRank(id, value); });
      }
    }
  } else if (what == "stat") {
    std::string fieldName;
    Range r{};
    int value = 0;
    words >> fieldName;
    const StatField* f = statField(fieldName);
    if (f == nullptr) return "no statistic \"" + fieldName + "\" in the record";
    if (!readRange(words, r) || !readNumber(words, value) || value < 0)
      return "stat takes a name, FIRST[-LAST] and a value of 0 or more";
    // Checking the two outer ends is enough, as readRange guarantees their order.
    if (r.first < 0 || r.last >= f->count) return fieldName + " has elements 0 to " + std::to_string(f->count - 1);
    // One byte allows (1 << 8) - 1 = 255, two bytes 65535. Four bytes stop at 2147483647 because
    // the value was read as an int.
    const long long most = f->bytes == 4 ? 2147483647LL : (1LL << (8 * f->bytes)) - 1;
    if (value > most) return fieldName + " takes 0 to " + std::to_string(most);
    for (int i = r.first; i <= r.last; i++) plan.push_back([f, i, value] { writeStat(*f, i, (uint32_t)value); });
  } else if (what == "name") {
    std::string playerName;
    words >> playerName;
    // The length must stay below the array size to leave room for the closing zero.
    if (playerName.empty() || playerName.size() >= sizeof playerInfo->PlayerName) return "a name has 1 to 16 letters";
    plan.push_back([playerName] {
      std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s", playerName.c_str());
    });
  } else {
    return "status, rank, item, museum, points, slide, stat or name comes first";
  }
  std::string extra;
  // Catches leftovers such as the 5 in "points 800 5", or the second word of a name.
  if (words >> extra) return "\"" + extra + "\" is one word too many";
  return "";
}

}  // namespace

bool plantRecord(const std::string& text, std::string& error) {
  std::vector<Planting> plan;
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the reported number matches the text.
  for (int number = 1; std::getline(lines, line); number++) {
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string wrong = parseLine(line, plan);
    if (!wrong.empty()) {
      error = "line " + std::to_string(number) + ": " + wrong;
      return false;
    }
  }
  for (const Planting& p : plan) p();
  return true;
}
