// A developer's text overlay in the top-left corner, drawn over every frame, with an
// optional log file; the game's DEBUGS. The game adds no messages and opens no log, so
// by default it draws nothing and logs nothing; the calls stay harmless from any module.
#pragma once

#include <SDL.h>

#include <cstdio>

#include "DebugLog.h"
#include "Screens/Screen.h"

struct Font;

class ScreenDebug : public Screen, public DebugLog {
 public:
  ScreenDebug(int maxMessages, int eraseInterval);
  ScreenDebug(int maxMessages, int eraseInterval, bool openLog);
  ~ScreenDebug();

  void process() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  void log(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  void write(const char* format, bool mini, ...) override;
  void eraseLastMessage();
  static int countNewLines(const char* text);
  void setUseBackground(bool use);
  bool getUseBackground();

  Font* debugFont;
  Font* miniFont;
  // Texts allocated with malloc, NULL where empty, filled from index 0.
  char** messages;
  bool* useMiniFont;
  int maxMessages;
  int eraseInterval;
  int counter;
  bool useBackground;
  char buffer[1024];
  FILE* logFile;
};
