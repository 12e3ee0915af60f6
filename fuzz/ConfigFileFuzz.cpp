// The configuration reader on arbitrary files: every option ends inside its range, the
// file written back reads again to the same options and is written again byte for
// byte, and a single line splits into a terminated key value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/ConfigFile.h"
#include "ScratchFolder.h"

namespace {

bool optionsInRange(const int* o) {
  const int overclock = o[CONFIG_OVERCLOCK];
  return (overclock == -1 || (overclock >= 200 && overclock <= 300)) &&
         (o[CONFIG_USBJOY] == 0 || o[CONFIG_USBJOY] == 1) && o[CONFIG_COLORCORRECTION] >= -1 &&
         o[CONFIG_COLORCORRECTION] <= 1 && o[CONFIG_SCALE] >= 0 && o[CONFIG_SCALE] <= 3 &&
         (o[CONFIG_FULLSCREEN] == 0 || o[CONFIG_FULLSCREEN] == 1) && o[CONFIG_LANGUAGE] >= -1 &&
         o[CONFIG_LANGUAGE] <= 1;
}

std::string configText() {
  std::ifstream in("qln_config.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InScratchFolder inside;
  writeWholeFile("qln_config.txt", data, size);
  resetConfigOptions();
  if (parseIniFile(CONFIG_Options) != 1 || !optionsInRange(CONFIG_Options)) __builtin_trap();

  int read[CONFIG_OPTION_COUNT];
  std::memcpy(read, CONFIG_Options, sizeof read);
  if (createConfigFile(CONFIG_Options) != 0) __builtin_trap();
  const std::string written = configText();
  resetConfigOptions();
  parseIniFile(CONFIG_Options);
  for (int kept : {CONFIG_SCALE, CONFIG_FULLSCREEN, CONFIG_LANGUAGE}) {
    if (CONFIG_Options[kept] != read[kept]) __builtin_trap();
  }
  if (createConfigFile(CONFIG_Options) != 0 || configText() != written) __builtin_trap();

  // The input as one line, as the reader hands a line over.
  char line[1024];
  const size_t n = size < sizeof line - 1 ? size : sizeof line - 1;
  std::memcpy(line, data, n);
  line[n] = '\0';
  char value[CONFIG_VALUE_SIZE];
  std::memset(value, 'x', sizeof value);
  value[0] = '\0';
  const int key = parseLine(line, value);
  if (key < 0 || key > CONFIG_OPTION_COUNT || std::memchr(value, 0, sizeof value) == nullptr) {
    __builtin_trap();
  }
  int options[CONFIG_OPTION_COUNT] = {-1, 0, -1, 0, 0, -1};
  convertResult(key, value, options);
  if (!optionsInRange(options)) __builtin_trap();
  return 0;
}
