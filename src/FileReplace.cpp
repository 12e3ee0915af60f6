#include "FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable. Some file systems refuse to flush a folder; the new
// file is in place all the same, so that is not a failure of the write.
void flushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

FILE* createTemporary(const std::string& name, int extraFlags) {
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | extraFlags, 0666);
  if (fd < 0) return nullptr;
  FILE* fp = fdopen(fd, "wb");
  if (fp == nullptr) close(fd);
  return fp;
}

}  // namespace

ReplacingFile::ReplacingFile(const char* path) : path_(path), temporary_(path_ + ".tmp"), fp_(nullptr) {
  fp_ = openTemporary();
  created_ = fp_ != nullptr;
}

FILE* ReplacingFile::openTemporary() {
  FILE* fp = createTemporary(temporary_, O_TRUNC);
  if (fp != nullptr) return fp;
  // Something a crashed run or a user left under the temporary name (a file without
  // write permission, an empty folder) is ours to replace.
  if (std::remove(temporary_.c_str()) == 0) {
    fp = createTemporary(temporary_, O_TRUNC);
    if (fp != nullptr) return fp;
  }
  // A name of its own beside it, for what cannot be removed (a folder with files in it).
  const std::string base = temporary_ + "." + std::to_string(getpid()) + ".";
  for (int n = 0; n < 100; ++n) {
    temporary_ = base + std::to_string(n);
    fp = createTemporary(temporary_, O_EXCL);
    if (fp != nullptr || errno != EEXIST) return fp;
  }
  return nullptr;
}

ReplacingFile::~ReplacingFile() {
  if (fp_ != nullptr) {
    std::fclose(fp_);
  }
  if (created_ && !committed_) {
    std::remove(temporary_.c_str());
  }
}

bool ReplacingFile::commit() {
  if (fp_ == nullptr) {
    return false;
  }
  // The bytes must be on the disk before the name points at them, or a power cut could
  // leave the name on an empty file.
  const bool written = std::fflush(fp_) == 0 && std::ferror(fp_) == 0 && fsync(fileno(fp_)) == 0;
  const bool closed = std::fclose(fp_) == 0;
  fp_ = nullptr;
  committed_ = written && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0;
  if (committed_) {
    flushFolder(folderOf(path_));
  }
  return committed_;
}

bool writeFileReplacing(const char* path, const void* data, size_t size) {
  ReplacingFile file(path);
  if (file.stream() == nullptr || std::fwrite(data, 1, size, file.stream()) != size) {
    return false;
  }
  return file.commit();
}
