// Packs the entries a manifest lists, in its order, into the game's resource archive:
// a plain archive first, then the built one through the game's own builder with the
// game's check value and keys. Usage: qln_pack MANIFEST ROOT ARCHIVE
// (entry `path` is read from ROOT/path; the builder's log goes to the working folder).
#include <cstdio>
#include <string>
#include <vector>

#include "Data/EncryptLib.h"
#include "Data/ExtractLib.h"
#include "Data/LibPacker.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qln_pack MANIFEST ROOT ARCHIVE\n");
    return 2;
  }
  std::vector<std::string> paths;
  std::string error;
  std::string plainPath = std::string(argv[3]) + ".plain";
  if (!readLibManifest(argv[1], paths, error) || !writePlainLib(paths, argv[2], plainPath.c_str(), error)) {
    std::fprintf(stderr, "qln_pack: %s\n", error.c_str());
    return 1;
  }
  int result = encryptLibWithGameKeys(plainPath.c_str(), argv[3], testBytes);
  std::remove(plainPath.c_str());
  if (result != 0) {
    std::fprintf(stderr, "qln_pack: cannot build %s\n", argv[3]);
    return 1;
  }
  std::printf("qln_pack: %zu entries in %s\n", paths.size(), argv[3]);
  return 0;
}
