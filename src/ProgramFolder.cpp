/*
 * Resolves the /proc/self/exe link and enters its parent folder; one error code carries a failure
 * of either step into errno.
 */
#include "ProgramFolder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

bool changeToProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(program.parent_path(), error);
  if (error) errno = error.value();
  return !error;
}
