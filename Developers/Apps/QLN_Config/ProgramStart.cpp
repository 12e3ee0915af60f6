#include "ProgramStart.h"

#include <spawn.h>
#include <signal.h>
#include <sys/types.h>

extern char** environ;

const char* const GAME_PROGRAM = "Quillon";

namespace {

// folder, when given, becomes the program's working folder. The launcher ignores SIGCHLD
// so that finished link handlers never linger; the started program gets the default back.
bool spawn(std::string program, bool searchPath, std::string argument, const char* folder) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  if (folder != nullptr) posix_spawn_file_actions_addchdir_np(&actions, folder);

  char* argv[3] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};
  pid_t pid;
  int error = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ)
                         : posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0;
}

}  // namespace

bool startGame(const std::string& folder) {
  return spawn(folder + "/" + GAME_PROGRAM, false, "", folder.c_str());
}

bool openAddress(const std::string& address) { return spawn("xdg-open", true, address, nullptr); }
