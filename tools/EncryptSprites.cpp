// Host tool that makes custom-sprite files: a picture (any image SDL_image decodes, at
// most 3382 bytes: a 48 x 48 8-bit BMP or a small PNG) becomes a plain source, and
// sources become enciphered files.
#include "Engine/CustomSpriteEncrypt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qln_esi source <picture> <source> <name> [index] [type] [version]\n"
               "       qln_esi encrypt <source> <target>\n"
               "       qln_esi all <list of sources>\n");
  return 2;
}

unsigned numberArg(int argc, char** argv, int i) {
  return i < argc ? (unsigned)std::strtoul(argv[i], nullptr, 10) : 0u;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    return usage();
  }
  const char* command = argv[1];
  if (std::strcmp(command, "source") == 0 && argc >= 5) {
    return WriteCustomSpriteSource(argv[2], argv[3], argv[4], numberArg(argc, argv, 5),
                                   numberArg(argc, argv, 6), numberArg(argc, argv, 7)) == 1
               ? 0
               : 1;
  }
  if (std::strcmp(command, "encrypt") == 0 && argc == 4) {
    return EncryptCustomSprite(argv[2], argv[3]) == 1 ? 0 : 1;
  }
  if (std::strcmp(command, "all") == 0 && argc == 3) {
    return EncryptAllSprites(argv[2]) == 0 ? 0 : 1;
  }
  return usage();
}
