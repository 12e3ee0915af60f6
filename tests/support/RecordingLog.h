// A debug log that keeps the lines the game logs, for the tests of modules below the
// screens, which log without the overlay.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "DebugLog.h"

namespace qln_test {

class RecordingLog : public DebugLog {
 public:
  void log(const char* format, ...) override __attribute__((format(printf, 2, 3))) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
  }
  void write(const char*, bool, ...) override {}

  std::string text;
};

// Makes a new recording log the game's DEBUGS (the test's reset deletes it).
inline RecordingLog* recordDebugLog() {
  auto* log = new RecordingLog;
  DEBUGS = log;
  return log;
}

}  // namespace qln_test
