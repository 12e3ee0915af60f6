/*
 * Keeps untyped pointers in a fixed array, bottom first, with live entries at 0 to count - 1 and
 * null above them. Both push methods ask reportFull before writing, and the stack never deletes
 * what the pointers refer to.
 */
#include "Screens/FixedSizeStack.h"

#include <cstdio>

FixedSizeStack::FixedSizeStack(int capacity)
    : items(new void*[capacity > 0 ? capacity : 0]()), count(0), capacity(capacity > 0 ? capacity : 0) {}

FixedSizeStack::~FixedSizeStack() { delete[] items; }

// A dropped pointer is usually a screen that will never run, so say so.
bool FixedSizeStack::reportFull() const {
  if (count < capacity) return false;
  std::fprintf(stderr, "FixedSizeStack: stack full (%d), element dropped\n", capacity);
  return true;
}

void FixedSizeStack::push(void* p) {
  if (reportFull()) return;
  items[count++] = p;
}

void FixedSizeStack::pushBelow(void* p) {
  if (count == 0) {
    push(p);
    return;
  }
  if (reportFull()) return;
  // The top moves up one slot to make room: A, B with C inserted becomes A, C, B.
  items[count] = items[count - 1];
  items[count - 1] = p;
  count++;
}

void* FixedSizeStack::pop() {
  if (count == 0) return nullptr;
  count--;
  void* p = items[count];
  items[count] = nullptr;
  return p;
}

void* FixedSizeStack::popBelow() {
  if (count < 2) return nullptr;
  void* p = items[count - 2];
  items[count - 2] = items[count - 1];
  items[count - 1] = nullptr;
  count--;
  return p;
}

int FixedSizeStack::size() const { return count; }

bool FixedSizeStack::isFull() const { return count >= capacity; }

void* FixedSizeStack::get(int i) const { return items[i]; }

void* FixedSizeStack::remove(int i) {
  if (i < 0 || i >= count) return nullptr;
  void* p = items[i];
  // Stops at count - 2, the last index whose upper neighbour is still a live entry.
  for (int j = i; j < count - 1; j++) items[j] = items[j + 1];
  items[count - 1] = nullptr;
  count--;
  return p;
}
