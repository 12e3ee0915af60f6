// Writes the header of PLIB_ constants, the table position of every entry that a
// manifest lists; the file is kept as it is when its text would not change.
// Usage: qln_plib MANIFEST HEADER
#include <cstdio>
#include <string>
#include <vector>

#include "Data/LibPacker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_plib MANIFEST HEADER\n");
    return 2;
  }
  std::vector<std::string> paths;
  std::string error;
  if (!readLibManifest(argv[1], paths, error) || !writePlibHeader(paths, argv[2], error)) {
    std::fprintf(stderr, "qln_plib: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
