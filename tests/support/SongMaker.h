// Small Ogg Vorbis songs for tests, encoded by oggenc from a generated tone.
#pragma once

#include <string>
#include <vector>

namespace qln_test {

// A mono 32 kHz 16-bit WAV file of a tone lasting `seconds`.
std::vector<unsigned char> toneWav(double seconds);

// Writes a mono 32 kHz song of `seconds` at `path`; false when oggenc failed.
bool makeSong(const std::string& path, double seconds);

}  // namespace qln_test
