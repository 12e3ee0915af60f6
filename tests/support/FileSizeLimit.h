// While it lives, no file of this process may grow past a limit: the kernel takes the
// bytes up to the limit and refuses the rest, wherever the writer is, the way a full
// disk stops a write part way.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace qln_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t limit) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit cut = old_;
    cut.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &cut);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_;
  void (*oldHandler_)(int);
};

}  // namespace qln_test
