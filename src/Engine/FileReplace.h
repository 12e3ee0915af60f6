// Writing a whole file so that an interrupted write never destroys the last good one:
// the bytes go to "<path>.tmp" in the same folder, which is renamed over the file only
// once it is complete.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class ReplacingFile {
 public:
  explicit ReplacingFile(const char* path);
  // Removes the temporary file unless commit() succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // The temporary file to write to; NULL when it could not be created.
  FILE* stream() const { return fp_; }
  // Closes the temporary file and renames it over the target. False, with the old file
  // untouched, when anything failed.
  bool commit();

 private:
  std::string path_;
  std::string temporary_;
  FILE* fp_;
  bool committed_ = false;
};

bool writeFileReplacing(const char* path, const void* data, size_t size);
