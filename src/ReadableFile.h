// Opening a file the game reads. The open never waits: a FIFO or a device under the
// name is refused at once, as is anything but a regular file and a file larger than its
// kind can be, so a planted or damaged name can neither hang nor exhaust the game.
#pragma once

#include <cstdio>
#include <string>

enum class ReadRefusal { None, Missing, CannotOpen, NotRegular, TooLarge };

struct OpenedFile {
  FILE* fp = nullptr;  // open for reading when `refusal` is None
  ReadRefusal refusal = ReadRefusal::None;
  int error = 0;  // the errno of Missing and CannotOpen
  long long size = 0;  // the file's size as it was opened, when `refusal` is None
};

// For the files of no fixed size limit.
constexpr long long kAnySize = 0x7fffffffffffffffLL;

OpenedFile openRegularFile(const char* path, long long maxBytes);

// Why the file was refused, to follow its name in a diagnostic line.
std::string refusalReason(const OpenedFile& opened, long long maxBytes);
