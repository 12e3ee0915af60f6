// The words of the story and the extras read as their sources are written: a term of an
// English text has its one Japanese form in the matching Japanese text, and the help
// boxes keep one spacing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

// One text and its translation, named for the message.
struct Pair {
  std::string where;
  std::string english;
  std::string japanese;
};

std::vector<std::string> sourceLines(const std::string& relative) {
  std::ifstream in(qln_test::sourcePath(relative));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A text as it reads: no line breaks (`\n`, `|`), palette switches or word spaces.
std::string plain(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\n|\||`0\d`)"), " ");
  return std::regex_replace(text, std::regex("\xE3\x80\x80"), "");
}

void add(std::vector<Pair>& pairs, const std::string& where, const std::string& en, const std::string& ja) {
  if (!en.empty() && !ja.empty()) pairs.push_back({where, plain(en), plain(ja)});
}

// Records apart by blank lines, fields named "KEY" or "en" / "KEY-en" for English and
// "KEY_ja", "ja" / "KEY-ja" for Japanese (the stage records, the text pages, the slides,
// the extras' catalogues): each key's English against its Japanese in one record.
void readRecords(const std::string& relative, std::vector<Pair>& pairs) {
  std::map<std::string, std::string> en, ja;
  int start = 1, number = 0;
  auto flush = [&] {
    for (const auto& [key, text] : en) {
      auto it = ja.find(key);
      if (it != ja.end()) add(pairs, relative + ":" + std::to_string(start) + " " + key, text, it->second);
    }
    en.clear();
    ja.clear();
  };
  for (const std::string& line : sourceLines(relative)) {
    number++;
    if (line.empty()) {
      flush();
      start = number + 1;
      continue;
    }
    if (line[0] == '#') continue;
    const size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    static const std::regex japanese(R"((.*)(_ja|-ja)|ja)"), english(R"((.*)-en|en)");
    std::smatch m;
    if (std::regex_match(word, m, japanese))
      ja[m[1]] += " " + rest;
    else if (std::regex_match(word, m, english))
      en[m[1]] += " " + rest;
    else
      en[word] += " " + rest;
  }
  flush();
}

// The scene scripts: the n-th line of the English section against the n-th of the Japanese.
void readScene(const std::string& relative, std::vector<Pair>& pairs) {
  std::vector<std::string> sections[2];
  int section = -1;
  for (const std::string& line : sourceLines(relative)) {
    if (line == "english" || line == "japanese") section = line == "japanese";
    const size_t bar = line.find(" | ");
    if (section >= 0 && line[0] != '#' && bar != std::string::npos) sections[section].push_back(line.substr(bar + 3));
  }
  ASSERT_EQ(sections[0].size(), sections[1].size()) << relative;
  for (size_t i = 0; i < sections[0].size(); i++)
    add(pairs, relative + " line " + std::to_string(i + 1), sections[0][i], sections[1][i]);
}

// The cut scripts: each English script against its Japanese twin, whole.
void readCutScript(const std::string& relative, std::vector<Pair>& pairs) {
  std::map<std::string, std::string> scripts;
  std::string current;
  for (const std::string& line : sourceLines(relative)) {
    std::smatch m;
    if (std::regex_match(line, m, std::regex(R"(script (\S+))")))
      current = m[1];
    else if (std::regex_match(line, m, std::regex(R"((?:say|plain) \S+ \d+ (.*))")))
      scripts[current] += " " + m[1].str();
  }
  for (const auto& [name, text] : scripts)
    if (scripts.count(name + "_JPN")) add(pairs, relative + " " + name, text, scripts[name + "_JPN"]);
}

std::vector<Pair> storyAndExtrasTexts() {
  std::vector<Pair> pairs;
  for (const char* file : {"content/story/stages", "content/story/cut_texts.txt", "content/story/ending_texts.txt",
                           "content/text/slides.txt", "content/text/making_of.txt", "content/text/museum.txt",
                           "content/text/shop_items.txt"})
    readRecords(file, pairs);
  for (int cut : {4, 5, 6}) readCutScript("content/story/cut_dialog_" + std::to_string(cut) + ".txt", pairs);
  for (const auto& entry : std::filesystem::directory_iterator(qln_test::sourcePath("content/story/scenes")))
    readScene("content/story/scenes/" + entry.path().filename().string(), pairs);
  return pairs;
}

TEST(StoryTerms, EveryEnglishTermHasItsOneJapaneseForm) {
  const std::vector<Pair> pairs = storyAndExtrasTexts();
  ASSERT_GT(pairs.size(), 800u);
  const std::string digits = "(?:０|１|２|３|４|５|６|７|８|９)+";
  const struct {
    const char* term;
    std::regex english;
    std::regex japanese;
  } terms[] = {
      {"rule machines", std::regex(R"(\brule machines?\b)", std::regex::icase), std::regex("ルールマシン")},
      {"machines", std::regex(R"(\bmachines?\b)", std::regex::icase), std::regex("マシン")},
      {"Brightweave", std::regex("Brightweave"), std::regex("光のおりもの")},
      // Keph's odds keep their unit: かくりつ　１００ alone reads as a bare count
      {"percent", std::regex(R"(%|\bper ?cent\b)", std::regex::icase), std::regex("パーセント")},
      // a time chain counts steps, written as the objectives write them: ５タイムチェーン
      {"time-chain steps",
       std::regex(R"(\b(\d+|three|four|five|six|ten|fifteen)[- ]steps?\b|time- ?chain steps)", std::regex::icase),
       std::regex(digits + "タイムチェーン")},
  };
  int found = 0;
  for (const auto& term : terms) {
    for (const Pair& pair : pairs) {
      if (!std::regex_search(pair.english, term.english)) continue;
      found++;
      EXPECT_TRUE(std::regex_search(pair.japanese, term.japanese))
          << term.term << " in " << pair.where << ":\n  " << pair.english << "\n  " << pair.japanese;
    }
  }
  EXPECT_GT(found, 20);
}

// A help box is written in the unspaced style of the stage texts, never half spaced.
TEST(StoryTerms, JapaneseHelpBoxesAreUnspaced) {
  int boxes = 0;
  int number = 0;
  for (const std::string& line : sourceLines("content/story/stages")) {
    number++;
    if (line.rfind("help_ja ", 0) != 0 && line.rfind("specialhelp_ja ", 0) != 0) continue;
    boxes++;
    EXPECT_EQ(line.find("\xE3\x80\x80"), std::string::npos) << "content/story/stages:" << number << ": " << line;
  }
  EXPECT_GT(boxes, 80);
}

}  // namespace
