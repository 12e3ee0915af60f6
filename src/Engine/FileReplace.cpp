/*
 * Writes to a temporary file and renames it over the target on commit, while the destructor
 * discards whatever was not committed.
 */
#include "Engine/FileReplace.h"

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
  const bool written = std::ferror(fp_) == 0;
  // Closing flushes buffered bytes and can itself fail, so its result counts too; ferror needs the
  // stream still open.
  const bool closed = std::fclose(fp_) == 0;
  fp_ = nullptr;
  committed_ = written && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0;
  return committed_;
}

bool writeFileReplacing(const char* path, const void* data, size_t size) {
  ReplacingFile file(path);
  if (file.stream() == nullptr || std::fwrite(data, 1, size, file.stream()) != size) {
    return false;
  }
  return file.commit();
}
