// The lines of the readable text sources that the content compilers read: lines
// starting with ';' and blank lines are left out, and faults name their line.
#pragma once

#include <string>
#include <vector>

struct SourceLine {
  int number;
  std::string text;  // without leading and trailing blanks
};

std::vector<SourceLine> meaningfulLines(const std::string& text);

// Sets `error` to "line N: what" (just "what" for line 0, the source as a whole) and
// gives false.
bool sourceFault(std::string* error, int line, const std::string& what);
