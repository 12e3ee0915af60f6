// For fuzz targets of readers that open fixed file names in the working folder: while
// an input runs, the working folder is a folder of the target's own, so a run started
// anywhere (in the game's folder, say) never touches the files there, and the corpus
// and artifact paths libFuzzer was given keep their meaning between inputs. The folder
// is removed when the run ends normally.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class InScratchFolder {
 public:
  InScratchFolder() : original_(open(".", O_RDONLY | O_DIRECTORY)) {
    if (original_ < 0 || chdir(folder().c_str()) != 0) fail();
  }
  ~InScratchFolder() {
    if (fchdir(original_) != 0) fail();
    close(original_);
  }
  InScratchFolder(const InScratchFolder&) = delete;
  InScratchFolder& operator=(const InScratchFolder&) = delete;

 private:
  static const std::string& folder() {
    // In memory where there is room: every file the writers replace is flushed to the
    // disk, which would make a disk-backed folder the bottleneck of the run.
    static const std::string made = [] {
      char inMemory[] = "/dev/shm/qln-fuzz-XXXXXX";
      if (mkdtemp(inMemory) != nullptr) return std::string(inMemory);
      char onDisk[] = "/tmp/qln-fuzz-XXXXXX";
      if (mkdtemp(onDisk) == nullptr) fail();
      return std::string(onDisk);
    }();
    static const bool removedAtExit = std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    }) == 0;
    (void)removedAtExit;
    return made;
  }
  [[noreturn]] static void fail() {
    std::perror("scratch folder");
    std::abort();
  }

  int original_;
};

// Replaces the file with the bytes.
inline void writeWholeFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}
