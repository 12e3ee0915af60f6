#include "FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

ReplacingFile::ReplacingFile(const char* path)
    : path_(path), temporary_(path_ + ".tmp"), fp_(std::fopen(temporary_.c_str(), "wb")) {}

ReplacingFile::~ReplacingFile() {
  if (fp_ != nullptr) {
    std::fclose(fp_);
  }
  if (!committed_) {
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
