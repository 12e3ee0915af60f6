/*
 * Opens a file for reading and checks it before handing out a stdio stream. A refusal leaves fp
 * null and records its kind, which refusalReason turns into words, using the saved errno where a
 * system call failed.
 */
#include "ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

OpenedFile openRegularFile(const char* path, long long maxBytes) {
  OpenedFile opened;
  // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    opened.error = errno;
    opened.refusal = opened.error == ENOENT ? ReadRefusal::Missing : ReadRefusal::CannotOpen;
    return opened;
  }
  struct stat info;
  // The check asks the open descriptor, not the path, so it describes the very file that will be
  // read even if the name is replaced meanwhile.
  if (fstat(fd, &info) != 0) {
    opened.error = errno;
    opened.refusal = ReadRefusal::CannotOpen;
  } else if (!S_ISREG(info.st_mode)) {
    opened.refusal = ReadRefusal::NotRegular;
  } else if (info.st_size > maxBytes) {
    // A file of exactly maxBytes passes: with a limit of 100, size 100 is taken and 101 refused.
    opened.refusal = ReadRefusal::TooLarge;
  } else {
    // Reads of a regular file never block; plain blocking reads are what stdio expects.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fp = fdopen(fd, "rb");
    if (opened.fp != nullptr) {
      opened.size = info.st_size;
      // The descriptor now belongs to fp, and fclose will release it; the refusals after the open
      // fall through to close instead.
      return opened;
    }
    opened.error = errno;
    opened.refusal = ReadRefusal::CannotOpen;
  }
  close(fd);
  return opened;
}

std::string refusalReason(const OpenedFile& opened, long long maxBytes) {
  switch (opened.refusal) {
    case ReadRefusal::None:
      break;
    case ReadRefusal::Missing:
    case ReadRefusal::CannotOpen:
      return std::string("could not be opened: ") + std::strerror(opened.error);
    case ReadRefusal::NotRegular:
      return "is not a regular file";
    case ReadRefusal::TooLarge:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
  }
  return "";
}
