// What the launcher reads from and writes to "qln_config.txt": the scale, full screen or
// window, and the language word, which the launcher never changes and writes back as it
// read it. The launcher opens the file as the game does (never waiting, a regular file of
// a few kilobytes at most), reads it its own way, field by field, and writes it only
// through the game's writer, so both programs write the same bytes.
#pragma once

#include <string>

struct LauncherChoices {
  int scaleItem = 0;  // item of the scale list: the scale minus 1
  bool fullscreen = false;
  std::string language = "ASK";
};

// One comma-separated field of the file, leading blanks already dropped. A field that
// cannot be read changes nothing.
void parseConfigField(LauncherChoices& choices, const std::string& field);
// Reads the file at path into choices. A missing, unreadable or refused file leaves the
// choices as they are, or as far as they were read.
void readLauncherConfig(const std::string& path, LauncherChoices& choices);
// False when the file cannot be written; the old file then stays as it was.
bool writeLauncherConfig(const std::string& path, const LauncherChoices& choices);
