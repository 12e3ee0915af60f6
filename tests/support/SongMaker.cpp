/*
 * Generates a 440 Hz tone as WAV bytes in memory and has the external oggenc program turn them
 * into a song. The WAV goes to a temporary file beside the song, since oggenc runs as a child
 * process and reads it by path.
 */
#include "support/SongMaker.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

extern char** environ;

namespace qln_test {

namespace {

constexpr int kRate = 32000;

// Appends the low `bytes` bytes of value, lowest first, as WAV wants: 32000 (0x7D00) in four bytes
// becomes 00 7D 00 00.
void putLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

std::vector<unsigned char> toneWav(double seconds) {
  std::uint32_t samples = static_cast<std::uint32_t>(seconds * kRate);
  std::vector<unsigned char> wav;
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out the file's first 8 bytes: one second has 32000 samples, so 64000 data
  // bytes and 64036 here.
  putLE(wav, 36 + samples * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLE(wav, 16, 4);
  putLE(wav, 1, 2);  // PCM
  putLE(wav, 1, 2);  // mono
  putLE(wav, kRate, 4);
  putLE(wav, kRate * 2, 4);
  putLE(wav, 2, 2);
  putLE(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  putLE(wav, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    double s = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate);
    putLE(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
  }
  return wav;
}

bool makeSong(const std::string& path, double seconds) {
  std::string wavPath = path + ".wav";
  std::vector<unsigned char> wav = toneWav(seconds);
  std::ofstream(wavPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  std::vector<std::string> args = {"oggenc", "-Q", "-o", path, wavPath};
  // argv points into the strings of args, so args must not change before the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  int status = -1;
  bool ok = posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv.data(), environ) == 0 &&
            waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // The WAV is removed whether or not the encoding worked.
  std::remove(wavPath.c_str());
  return ok;
}

}  // namespace qln_test
