// A stand-in for a program that the launcher starts (the game, the address handler). It
// records the folder it works in and its arguments, one per line, in "<own file>.started"
// beside its own file, which appears whole (written under another name, then renamed).
#include <climits>
#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
  char self[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  char folder[PATH_MAX];
  if (length <= 0 || getcwd(folder, sizeof folder) == nullptr) return 1;
  const std::string record = std::string(self, (size_t)length) + ".started";
  const std::string temporary = record + ".tmp";
  FILE* out = std::fopen(temporary.c_str(), "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "%s\n", folder);
  for (int i = 0; i < argc; i++) std::fprintf(out, "%s\n", argv[i]);
  if (std::fclose(out) != 0) return 1;
  return std::rename(temporary.c_str(), record.c_str()) == 0 ? 0 : 1;
}
