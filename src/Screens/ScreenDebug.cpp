/*
 * Keeps text slots that draw() prints downwards until the first empty one, while process() frees
 * the last filled slot at a fixed interval. Logging is separate: it formats into a shared buffer
 * and writes to the file, if one was opened.
 */
#include "Screens/ScreenDebug.h"

#include <cstdarg>
#include <cstdlib>

#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"

namespace {

// Every message advances the next one by the debug font's line height, whichever font
// drew it.
constexpr int kDebugLineHeight = 12;

}  // namespace

ScreenDebug::ScreenDebug(int maxMessages, int eraseInterval) : ScreenDebug(maxMessages, eraseInterval, false) {}

// A negative maxMessages becomes 0, and the arrays start zeroed because drawing, erasing and the
// destructor read every slot as null or a text.
ScreenDebug::ScreenDebug(int maxMessages, int eraseInterval, bool openLog)
    : debugFont(CreateDebugFont()),
      miniFont(CreateTestMiniFontWhite()),
      messages(new char*[maxMessages > 0 ? maxMessages : 0]()),
      useMiniFont(new bool[maxMessages > 0 ? maxMessages : 0]()),
      maxMessages(maxMessages > 0 ? maxMessages : 0),
      eraseInterval(eraseInterval),
      counter(0),
      useBackground(false),
      buffer(),
      logFile(openLog ? std::fopen("debug_log.txt", "w+") : nullptr) {}

ScreenDebug::~ScreenDebug() {
  if (logFile != nullptr) std::fclose(logFile);
  for (int i = 0; i < maxMessages; i++) std::free(messages[i]);
  delete[] messages;
  delete[] useMiniFont;
  FreeFont(debugFont);
  FreeFont(miniFont);
}

void ScreenDebug::process() {
  const int old = counter++;
  // The old count is compared, so an interval of 100 erases on every 101st call.
  if (old >= eraseInterval) {
    counter = 0;
    eraseLastMessage();
  }
}

void ScreenDebug::handler(SDL_Event*) {}

void ScreenDebug::draw(SDL_Surface* target) {
  if (useBackground) {
    SDL_Rect all = {0, 0, 320, 240};
    SDL_FillRect(target, &all, 0);
  }
  int a = 0;
  for (int i = 0; i < maxMessages && messages[i] != nullptr; i++) {
    DrawString(messages[i], useMiniFont[i] ? miniFont : debugFont, 5, 5 + 5 * i + a, target, nullptr);
    // If message 0 holds one line break, a becomes 24 and message 1 starts at y = 5 + 5 + 24 = 34.
    a += (countNewLines(messages[i]) + 1) * kDebugLineHeight;
  }
}

void ScreenDebug::log(const char* format, ...) {
  if (logFile == nullptr) return;
  va_list args;
  va_start(args, format);
  // Text beyond 1023 characters is cut off.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::fputs(buffer, logFile);
  std::fflush(logFile);
}

void ScreenDebug::write(const char*, bool, ...) {}

void ScreenDebug::eraseLastMessage() {
  // Going from the end leaves no gap, at which draw() would stop.
  for (int i = maxMessages - 1; i >= 0; i--) {
    if (messages[i] != nullptr) {
      std::free(messages[i]);
      messages[i] = nullptr;
      return;
    }
  }
}

int ScreenDebug::countNewLines(const char* text) {
  int n = 0;
  for (int i = 0; text[i] != '\0'; i++) {
    if (text[i] == '\r') {
      n++;
      // Skips the second half of a "\r\n" pair, so "a\r\nb\rc" counts 2.
      if (text[i + 1] == '\n') i++;
    } else if (text[i] == '\n') {
      n++;
    }
  }
  return n;
}

void ScreenDebug::setUseBackground(bool use) { useBackground = use; }
bool ScreenDebug::getUseBackground() { return useBackground; }
