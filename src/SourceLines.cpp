/*
 * Turns source text into trimmed, numbered lines and words the faults found in them.
 */
#include "SourceLines.h"

#include <sstream>

std::vector<SourceLine> meaningfulLines(const std::string& text) {
  std::vector<SourceLine> lines;
  std::istringstream in(text);
  std::string line;
  // Skipped lines are counted too: for "a", a blank line and "b", the second entry gets number 3,
  // as an editor shows it.
  for (int n = 1; std::getline(in, line); n++) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == ';') continue;
    lines.push_back({n, line.substr(start)});
  }
  return lines;
}

bool sourceFault(std::string* error, int line, const std::string& what) {
  *error = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
  return false;
}
