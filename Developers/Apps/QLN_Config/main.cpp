// Quillon_config: the configuration launcher, run from the game's folder.
#include <FL/Fl.H>

#include <climits>
#include <csignal>
#include <string>

#include <unistd.h>

#include "FormConfig.h"
#include "LauncherWidgets.h"

namespace {

// The folder of the launcher's own program file, wherever it was started from.
std::string launcherFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string file(path, (size_t)length);
  size_t slash = file.rfind('/');
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

int main() {
  // Finished link handlers are reaped at once.
  std::signal(SIGCHLD, SIG_IGN);
  prepareLauncherLook();
  FormConfig formConfig(launcherFolder());
  formConfig.formLoad();
  return Fl::run();
}
