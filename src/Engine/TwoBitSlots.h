// The player record keeps several arrays of 2-bit states packed into 32-bit words: slot
// k lives in word k / 16 at bits 2 * (k % 16) and 2 * (k % 16) + 1, which is the
// record's byte layout read as little-endian words.
#pragma once

#include <cstddef>
#include <cstdint>

// The state of slot `slot`; 0 for a slot outside the `count` words.
unsigned getTwoBitSlot(const uint32_t* words, size_t count, int slot);
// Replaces the state of slot `slot` with the low two bits of `value`, leaving every
// other slot as it was; a slot outside the `count` words changes nothing.
void setTwoBitSlot(uint32_t* words, size_t count, int slot, unsigned value);

template <size_t N>
unsigned getTwoBitSlot(const uint32_t (&words)[N], int slot) {
  return getTwoBitSlot(words, N, slot);
}

template <size_t N>
void setTwoBitSlot(uint32_t (&words)[N], int slot, unsigned value) {
  setTwoBitSlot(words, N, slot, value);
}
