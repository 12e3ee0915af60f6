// Writes the starting corpus of the fuzz targets with the game's own writers, so that
// mutations start from files the readers accept: archives made by the packer and the
// builder (both input forms of the archive target, with an odd and an even entry
// count), save files and a deciphered record made by the save writer, configuration
// files and joystick maps made by their writers, and the head of a shipped song in its
// stored and its restored form.
// Usage: qln_fuzz_seeds SEEDS_FOLDER STORED_SONG
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Data/EncryptLib.h"
#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"
#include "Data/LibPacker.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Sound/MusicStoredForm.h"

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

fs::path seeds;

Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qln_fuzz_seeds: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "qln_fuzz_seeds: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void seed(const char* target, const char* name, const Bytes& bytes) { writeFile(seeds / target / name, bytes); }

Bytes decipher(const unsigned char* in, size_t len) {
  Bytes out(len);
  keyInstance key;
  initPuzzleKey(&key);
  fishyDecryptDirect(in, int(len), out.data(), 1, &key);
  return out;
}

// The archive target reads its first byte as the form: odd takes the rest as the file,
// even as the entry count, the deciphered table and the data.
void archiveSeeds(const std::vector<std::pair<std::string, Bytes>>& entries, const char* name) {
  std::vector<std::string> paths;
  for (const auto& entry : entries) {
    writeFile(fs::path("entries") / entry.first, entry.second);
    paths.push_back(entry.first);
  }
  std::string error;
  if (!writePlainLib(paths, "entries", "seed.plain", error) ||
      encryptLibWithGameKeys("seed.plain", "seed.eplib", testBytes) != 0) {
    std::fprintf(stderr, "qln_fuzz_seeds: cannot build an archive: %s\n", error.c_str());
    std::exit(1);
  }
  const Bytes archive = readFile("seed.eplib");
  Bytes file = {1};
  file.insert(file.end(), archive.begin(), archive.end());
  seed("LibDataFuzz", (std::string(name) + ".file").c_str(), file);

  const size_t tableEnd = 16 + LibTableLength(entries.size());
  const Bytes sub = decipher(archive.data(), 16);
  const Bytes table = decipher(archive.data() + 16, tableEnd - 16);
  Bytes plain = {0};
  plain.insert(plain.end(), sub.begin() + 4, sub.begin() + 8);
  plain.insert(plain.end(), table.begin(), table.end());
  plain.insert(plain.end(), archive.begin() + long(tableEnd), archive.end());
  seed("LibDataFuzz", (std::string(name) + ".table").c_str(), plain);
}

Bytes pattern(size_t n, unsigned char step) {
  Bytes bytes(n);
  for (size_t i = 0; i < n; i++) bytes[i] = (unsigned char)(i * step + 1);
  return bytes;
}

void saveSeeds() {
  newPlayer(0, nullptr);
  savePlayersEncrypt();
  seed("SaveFileFuzz", "fresh.esav", readFile("Quillon.esav"));

  newPlayer(0, "Ayla");
  playerInfo->TotalCombo[4] = 41;
  playerInfo->HiChain[8] = 12;
  playerInfo->RemainingPoints = 777;
  playerInfo->storyStatus[15] = 0x80000001u;
  savePlayersEncrypt();
  const Bytes played = readFile("Quillon.esav");
  seed("SaveFileFuzz", "played.esav", played);
  // The target's second form takes its input as the record behind a valid header.
  seed("SaveFileFuzz", "played.record", decipher(played.data() + 4, played.size() - 4));
}

void configSeeds() {
  resetConfigOptions();
  createConfigFile(CONFIG_Options);
  seed("ConfigFileFuzz", "defaults.txt", readFile("qln_config.txt"));
  CONFIG_Options[CONFIG_SCALE] = 2;
  CONFIG_Options[CONFIG_FULLSCREEN] = 1;
  CONFIG_Options[CONFIG_LANGUAGE] = 1;
  createConfigFile(CONFIG_Options);
  seed("ConfigFileFuzz", "chosen.txt", readFile("qln_config.txt"));
}

void joystickSeeds() {
  WINJOY_Init();
  WINJOY_SaveJoyButtons();
  seed("JoystickMapFuzz", "unassigned.config", readFile("QLN_Joystick.config"));
  WINJOYPlayerJoyID[0] = 0;
  WINJOYPlayerJoyID[1] = 1;
  for (int b = 0; b < 6; b++) {
    WINJOYButtonMap[0][b] = b;
    WINJOYButtonMap[1][b] = 100 + b;
  }
  WINJOY_SaveJoyButtons();
  seed("JoystickMapFuzz", "two_pads.config", readFile("QLN_Joystick.config"));
}

// The stored form lies in the first 177 bytes; a song's head keeps the inputs small.
void songSeeds(const char* storedSong) {
  Bytes head = readFile(storedSong);
  head.resize(std::min<size_t>(head.size(), 4096));
  seed("MusicStoredFormFuzz", "stored.head", head);
  if (!RestoreSongBytes(head, storedSong)) std::exit(1);
  seed("MusicStoredFormFuzz", "plain.head", head);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_fuzz_seeds SEEDS_FOLDER STORED_SONG\n");
    return 2;
  }
  seeds = fs::absolute(argv[1]);
  const fs::path song = fs::absolute(argv[2]);
  // The writers use fixed names in the working folder.
  char scratch[] = "/tmp/qln-seeds-XXXXXX";
  if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) {
    std::perror("qln_fuzz_seeds");
    return 1;
  }
  archiveSeeds({{"sprites/a.png", pattern(100, 7)},
                {"data/puzzles/a.pm", pattern(40, 3)},
                {"scenes/s.dotscene", pattern(30, 5)}},
               "odd");
  archiveSeeds({{"sprites/a.png", pattern(100, 7)},
                {"sprites/b.aex", pattern(25, 11)},
                {"demoplay/d.prep", pattern(60, 13)},
                {"sounds/c.wav", pattern(16, 17)}},
               "even");
  saveSeeds();
  configSeeds();
  joystickSeeds();
  songSeeds(song.c_str());
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return 0;
}
