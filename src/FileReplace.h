// Writing a whole file so that an interrupted write never destroys the last good one:
// the bytes go to "<path>.tmp" in the same folder (or, when that name is taken by
// something that cannot be removed, a unique name beside it), reach the disk, and only
// then is the temporary renamed over the file; the folder is flushed after the rename, so a power
// cut leaves either the old file or the complete new one under the name. The temporary
// is always created new, and the rename replaces the name itself, so neither a link
// planted under the temporary name nor a file that is a link is ever written through.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class ReplacingFile {
 public:
  explicit ReplacingFile(const char* path);
  // Removes the temporary file unless commit() succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // The temporary file to write to; NULL when it could not be created.
  FILE* stream() const { return fp_; }
  // Flushes the temporary file to the disk, closes it and renames it over the target.
  // False, with the old file untouched, when anything before the rename failed.
  bool commit();
  // Renames the temporary over the target at once, as it is, and hands over its stream,
  // still open for writing: for a file written as the run goes. NULL when it failed.
  FILE* commitOpen();

 private:
  FILE* openTemporary();
  // Renames the temporary over the target and flushes the folder; false when it failed.
  bool renameOver();

  std::string path_;
  std::string temporary_;
  FILE* fp_;
  bool created_ = false;
  bool committed_ = false;
};

bool writeFileReplacing(const char* path, const void* data, size_t size);

// Whether a file under `path` can be replaced now: its temporary is made as a write makes
// it and removed at once. 0, or the errno that making it failed with (a read-only folder).
int replaceError(const char* path);

// Lets the tests refuse new names in a folder as a read-only one does, which a run as
// root cannot make: the errno that giving a file the name `path` fails with, or 0. The
// temporary files and the moves to a free name ask it. NULL refuses none.
using NewNameFault = int (*)(const char* path);
void setNewNameFault(NewNameFault fault);
// 0, or the errno the fault gives `path`.
int newNameFault(const char* path);

// Sends `stream` (standard output or error) into a new, empty file under `path`, made as
// a ReplacingFile is, so a link under the name is replaced, never written through.
// False, with the stream left where it was, when the file could not be made.
bool redirectToNewFile(FILE* stream, const char* path);

// Removes what a killed run left in `folder` beside the files `names`: "<name>.tmp" and
// the unique names "<name>.tmp.<pid>.<n>". A folder under such a name stays.
void removeStaleTemporaries(const char* folder, const std::vector<std::string>& names);
