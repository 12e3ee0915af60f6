#include "LauncherConfig.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Engine/ConfigFile.h"

namespace {

constexpr int SCALE_ITEMS = 4;

std::string upperCase(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = (char)std::toupper((unsigned char)c);
  return upper;
}

// Pieces between single blanks: two blanks in a row give an empty piece.
std::vector<std::string> splitAtBlanks(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ' ') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// A whole piece that is a decimal number, with an optional sign.
bool wholeNumber(const std::string& text, long* number) {
  size_t digits = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (text.size() <= digits) return false;
  for (size_t i = digits; i < text.size(); i++) {
    if (!std::isdigit((unsigned char)text[i])) return false;
  }
  errno = 0;
  *number = std::strtol(text.c_str(), nullptr, 10);
  return errno != ERANGE;
}

}  // namespace

void parseConfigField(LauncherChoices& choices, const std::string& field) {
  if (!field.empty() && field[0] == '/') return;
  const std::string upper = upperCase(field);
  const std::vector<std::string> pieces = splitAtBlanks(field);
  if (upper.find("SCALE") != std::string::npos) {
    long n;
    // Zero and below select nothing; above the last item the list refuses the number.
    if (pieces.size() > 1 && wholeNumber(pieces[1], &n) && n > 0 && n <= SCALE_ITEMS) {
      choices.scaleItem = (int)n - 1;
    }
  } else if (upper.find("FULLSCREEN") != std::string::npos) {
    if (pieces.size() > 1 && pieces[1] == "YES") choices.fullscreen = true;
  } else if (upper.find("LANGUAGE") != std::string::npos) {
    if (pieces.size() > 1) choices.language = pieces[1];
  }
}

void readLauncherConfig(const std::string& path, LauncherChoices& choices) {
  FILE* in = openConfigForReading(path.c_str());
  if (in == nullptr) return;
  std::string field;
  bool atFieldStart = true;
  int c;
  // Commas and line ends both end a field; an empty field matches no key.
  while ((c = std::fgetc(in)) != EOF) {
    if (c == ',' || c == '\r' || c == '\n') {
      parseConfigField(choices, field);
      field.clear();
      atFieldStart = true;
    } else if (!(atFieldStart && c == ' ')) {
      field += (char)c;
      atFieldStart = false;
    }
  }
  // A read error stops here with what was read so far; the last field counts only when
  // the file was read to its end.
  if (!std::ferror(in)) parseConfigField(choices, field);
  std::fclose(in);
}

bool writeLauncherConfig(const std::string& path, const LauncherChoices& choices) {
  return writeConfigLines(path.c_str(), choices.scaleItem + 1, choices.fullscreen, choices.language);
}
