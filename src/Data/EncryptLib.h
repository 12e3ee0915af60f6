// The archive builder: turns a plain archive (entry count, 136-byte records, then the
// entries' data) into the enciphered, scrambled archive that the reader opens. A host
// tool runs it; the game never does.
#pragma once

// `checkBytes` is the 12-byte archive check value, `keys` the three scrambler keys.
// Writes the log "elib_log.txt" in the working folder. The archive is written under a
// temporary name and renamed over `outPath` once complete. 0, or -1 on any failure,
// with `outPath` left as it was.
int encryptLib(const char* plainPath, const char* outPath, const unsigned char* checkBytes, char** keys);
// The same with the three keys the game's reader uses.
int encryptLibWithGameKeys(const char* plainPath, const char* outPath, const unsigned char* checkBytes);
