/*
 * Turns a manifest of paths into two outputs that must agree: a header of numbered constants, and
 * one archive holding a count, a table of fixed-size records and then the entries' bytes. The list
 * filled by readLibManifest has to reach writePlibHeader and writePlainLib in the same order,
 * because an entry's index in it is both its constant and its record number. Failures come back as
 * false with a message in the error string, and each output is handed to writeFileReplacing only
 * once its full content is in memory.
 */
#include "Data/LibPacker.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "Data/ExtractLib.h"
#include "FileReplace.h"

namespace {

// The plain archive's data starts one byte before the end of the records, over the
// last name's final byte, so a name must end before it.
const size_t MAX_PATH_LENGTH = LIB_NAME_SIZE - 2;
// The largest signed 32-bit value; the check on offset plus size keeps both numbers of a record
// within it.
const unsigned long long MAX_DATA_LENGTH = 0x7FFFFFFFull;

bool usablePath(const std::string& path, std::string& why) {
  if (path.empty()) {
    why = "empty path";
    return false;
  }
  if (path.size() > MAX_PATH_LENGTH) {
    why = "path longer than " + std::to_string(MAX_PATH_LENGTH) + " bytes";
    return false;
  }
  for (char c : path)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '/')) {
      why = "path may hold only letters, digits, '_', '.' and '/'";
      return false;
    }
  std::stringstream parts(path);
  std::string part;
  // The split below yields no empty part after a final slash, so "dir/" would pass it; the ends
  // are tested here.
  if (path.front() == '/' || path.back() == '/') {
    why = "path must be relative and name a file";
    return false;
  }
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") {
      why = "path must stay inside its folder";
      return false;
    }
  return true;
}

// Stores v low byte first; the four bytes at `at` must already exist. 0x1234 becomes 34 12 00 00.
void putU32(std::vector<unsigned char>& out, size_t at, unsigned v) {
  for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

std::string plibConstantName(const std::string& path) {
  std::string name = "PLIB_" + path;
  for (char& c : name)
    if (c == '/' || c == '.') c = '_';
  return name;
}

bool readLibManifest(const char* manifestPath, std::vector<std::string>& paths, std::string& error) {
  std::ifstream in(manifestPath);
  if (!in) {
    error = std::string("cannot read manifest ") + manifestPath;
    return false;
  }
  paths.clear();
  std::set<std::string> constants;
  std::string line;
  // Skipped lines are counted too, so the number in an error matches the line in the manifest.
  for (int row = 1; std::getline(in, line); row++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Without a TAB, find gives npos and the whole line is the path.
    std::string path = line.substr(0, line.find('\t'));
    std::string why;
    if (!usablePath(path, why)) {
      error = std::string(manifestPath) + ":" + std::to_string(row) + ": " + why;
      return false;
    }
    // Different paths can collide: a/b.png and a_b.png both give PLIB_a_b_png. A path listed twice
    // is caught here as well.
    if (!constants.insert(plibConstantName(path)).second) {
      error = std::string(manifestPath) + ":" + std::to_string(row) + ": " + plibConstantName(path) +
              " is already taken";
      return false;
    }
    paths.push_back(path);
  }
  return true;
}

bool writePlibHeader(const std::vector<std::string>& paths, const char* headerPath, std::string& error) {
  std::string text =
      "// Generated from the content manifest: the table position of every archive entry.\n"
      "#pragma once\n\n";
  for (size_t i = 0; i < paths.size(); i++)
    text += "#define " + plibConstantName(paths[i]) + " " + std::to_string(i) + "\n";
  text += "\n#define PLIB_ENTRY_COUNT " + std::to_string(paths.size()) + "\n";

  std::ifstream old(headerPath, std::ios::binary);
  if (old) {
    std::string oldText((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (oldText == text) return true;
  }
  if (!writeFileReplacing(headerPath, text.data(), text.size())) {
    error = std::string("cannot write ") + headerPath;
    return false;
  }
  return true;
}

bool writePlainLib(const std::vector<std::string>& paths, const std::string& root, const char* plainPath,
                   std::string& error) {
  size_t count = paths.size();
  size_t recordsEnd = 4 + LIB_RECORD_SIZE * count;
  // The data starts one byte before the end of the records (with no record, after N).
  std::vector<unsigned char> out(count > 0 ? recordsEnd - 1 : 4, 0);
  putU32(out, 0, unsigned(count));
  unsigned long long offset = 0;
  for (size_t i = 0; i < count; i++) {
    std::vector<unsigned char> data;
    std::string source = root + "/" + paths[i];
    if (!readWholeFile(source, data)) {
      error = "cannot read " + source;
      return false;
    }
    if (offset + data.size() > MAX_DATA_LENGTH) {
      error = "archive data exceeds 2 GiB at " + paths[i];
      return false;
    }
    size_t record = 4 + LIB_RECORD_SIZE * i;
    // Offsets count from the first data byte, not from the start of the file: entries of 10 and 5
    // bytes get 0 and 10, and the next one 15.
    putU32(out, record, unsigned(offset));
    putU32(out, record + 4, unsigned(data.size()));
    // The table was zero-filled, so the name is already terminated. Records are reached by index
    // because the insert below may move the buffer.
    std::memcpy(&out[record + 8], paths[i].data(), paths[i].size());
    out.insert(out.end(), data.begin(), data.end());
    offset += data.size();
  }
  if (!writeFileReplacing(plainPath, out.data(), out.size())) {
    error = std::string("cannot write ") + plainPath;
    return false;
  }
  return true;
}
