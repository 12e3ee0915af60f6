// Small Ogg Vorbis songs for tests, encoded by oggenc from a generated tone.
#pragma once

#include <string>

namespace qln_test {

// Writes a mono 32 kHz song of `seconds` at `path`; false when oggenc failed.
bool makeSong(const std::string& path, double seconds);

// The whole content of a file; empty when it cannot be read.
std::string fileBytes(const std::string& path);

}  // namespace qln_test
