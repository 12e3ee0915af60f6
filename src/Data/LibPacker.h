// The packer's side of the archive: the manifest that lists every entry in table
// order, the plain archive the builder reads, and the generated PLIB_ header that
// numbers the entries.
#pragma once

#include <string>
#include <vector>

// Reads the entry paths of a manifest: one row per entry, TAB-separated, the path in
// the first column; blank lines and lines starting with '#' are skipped. False, with
// `error` set, when the file cannot be read or a path is unusable (empty, too long for
// the table, absolute or leaving its folder, or giving no distinct constant name).
bool readLibManifest(const char* manifestPath, std::vector<std::string>& paths, std::string& error);

// "PLIB_" followed by the path with "/" and "." turned into "_".
std::string plibConstantName(const std::string& path);

// Writes the header of PLIB_ constants (value = table position). The file is only
// replaced when its text changes, so unchanged tables rebuild nothing.
bool writePlibHeader(const std::vector<std::string>& paths, const char* headerPath, std::string& error);

// Writes the plain archive of the listed entries, reading entry `path` from
// `root`/`path`.
bool writePlainLib(const std::vector<std::string>& paths, const std::string& root, const char* plainPath,
                   std::string& error);
