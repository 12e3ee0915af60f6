#include "FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

NewNameFault newNameFaultOf = nullptr;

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

// Created new, so whatever is under the name is never written through: a link planted
// there would send the bytes elsewhere.
FILE* createTemporary(const std::string& name) {
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  if (const int fault = newNameFault(temporary_.c_str())) {
    errno = fault;
    return nullptr;
  }
  // Something a killed run or a user left under the temporary name (a file, a link, an
  // empty folder) is ours to replace.
  std::remove(temporary_.c_str());
  FILE* fp = createTemporary(temporary_);
  if (fp != nullptr || errno != EEXIST) return fp;
  // A name of its own beside it, for what cannot be removed (a folder with files in it).
  const std::string base = temporary_ + "." + std::to_string(getpid()) + ".";
  for (int n = 0; n < 100; ++n) {
    temporary_ = base + std::to_string(n);
    fp = createTemporary(temporary_);
    if (fp != nullptr || errno != EEXIST) return fp;
  }
  return nullptr;
}

ReplacingFile::~ReplacingFile() {
  // The caller may still be about to say why the write failed.
  const int error = errno;
  if (fp_ != nullptr) {
    std::fclose(fp_);
  }
  if (created_ && !committed_) {
    std::remove(temporary_.c_str());
  }
  errno = error;
}

bool ReplacingFile::renameOver() {
  committed_ = std::rename(temporary_.c_str(), path_.c_str()) == 0;
  if (committed_) {
    flushFolder(folderOf(path_));
  }
  return committed_;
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
  return written && closed && renameOver();
}

FILE* ReplacingFile::commitOpen() {
  if (fp_ == nullptr || !renameOver()) {
    return nullptr;
  }
  FILE* fp = fp_;
  fp_ = nullptr;
  return fp;
}

bool writeFileReplacing(const char* path, const void* data, size_t size) {
  ReplacingFile file(path);
  if (file.stream() == nullptr || std::fwrite(data, 1, size, file.stream()) != size) {
    return false;
  }
  return file.commit();
}

int replaceError(const char* path) {
  ReplacingFile probe(path);
  return probe.stream() != nullptr ? 0 : errno;
}

void setNewNameFault(NewNameFault fault) { newNameFaultOf = fault; }

int newNameFault(const char* path) { return newNameFaultOf != nullptr ? newNameFaultOf(path) : 0; }

bool redirectToNewFile(FILE* stream, const char* path) {
  ReplacingFile file(path);
  FILE* fp = file.commitOpen();
  if (fp == nullptr) {
    return false;
  }
  std::fflush(stream);
  const bool redirected = dup2(fileno(fp), fileno(stream)) >= 0;
  std::fclose(fp);
  return redirected;
}

namespace {

// "<name>.tmp", or "<name>.tmp.<pid>.<n>" as openTemporary makes them.
bool isTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string temporary = name + ".tmp";
  if (entry.compare(0, temporary.size(), temporary) != 0) return false;
  const std::string rest = entry.substr(temporary.size());
  if (rest.empty()) return true;
  const size_t dot = rest.find('.', 1);
  const auto digits = [](const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
  };
  return rest[0] == '.' && dot != std::string::npos && digits(rest.substr(1, dot - 1)) &&
         digits(rest.substr(dot + 1));
}

}  // namespace

void removeStaleTemporaries(const char* folder, const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    for (const std::string& name : names) {
      std::error_code statError;
      if (isTemporaryOf(entry, name) && it->symlink_status(statError).type() != fs::file_type::directory) {
        unlink(it->path().c_str());
        break;
      }
    }
  }
}
