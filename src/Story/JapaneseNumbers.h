// Numbers written in full-width digits for the Japanese objective texts.
#pragma once

// The full-width digits "０" to "９", each a 3-byte UTF-8 unit.
extern const char* const numbersJPN[10];

// Writes n in full-width digits, most significant first, as a terminated string into
// dst, which holds 3 bytes per digit and the terminator (31 bytes for any int). 0 gives
// "０"; a negative n gives the empty string. No Japanese marker byte is written: the
// text that embeds the number carries it.
void getNumbersJap(char* dst, int n);
