// The developer's log that any module may write to through DEBUGS, from the puzzle
// engine up to the screens. The debug overlay of the screen layer is its one
// implementation in the game; while DEBUGS is NULL every call site skips it.
#pragma once

class DebugLog {
 public:
  virtual ~DebugLog();

  // Formats as printf does.
  virtual void log(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  // A message for the overlay's list, in its small font when mini is set.
  virtual void write(const char* format, bool mini, ...) = 0;
};

extern DebugLog* DEBUGS;

// The log closed.
void resetDebugLog();
