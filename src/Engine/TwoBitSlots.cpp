/*
 * Reads and writes two-bit fields inside 32-bit words, turning a slot outside the array into 0 or
 * no change.
 */
#include "Engine/TwoBitSlots.h"

namespace {

// The sign test is needed because -1 / 16 is 0.
bool inside(size_t count, int slot) { return slot >= 0 && (size_t)slot / 16 < count; }

int shiftOf(int slot) { return 2 * (slot % 16); }

}  // namespace

unsigned getTwoBitSlot(const uint32_t* words, size_t count, int slot) {
  if (!inside(count, slot)) {
    return 0;
  }
  return (words[slot / 16] >> shiftOf(slot)) & 3u;
}

void setTwoBitSlot(uint32_t* words, size_t count, int slot, unsigned value) {
  if (!inside(count, slot)) {
    return;
  }
  const int shift = shiftOf(slot);
  uint32_t& word = words[slot / 16];
  word = (word & ~(3u << shift)) | ((value & 3u) << shift);
}
