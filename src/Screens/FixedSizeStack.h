// The pointer stack of fixed capacity that the screen manager keeps its screens in.
// Vacated slots are cleared, and bad requests return NULL and change nothing.
#pragma once

class FixedSizeStack {
 public:
  explicit FixedSizeStack(int capacity);
  ~FixedSizeStack();
  FixedSizeStack(const FixedSizeStack&) = delete;
  FixedSizeStack& operator=(const FixedSizeStack&) = delete;

  // On a full stack the pointer is not stored and a diagnostic is printed.
  void push(void* p);
  // Inserts directly under the top element; on an empty stack this is a push.
  void pushBelow(void* p);
  // The top element, or NULL on an empty stack.
  void* pop();
  // The element directly under the top, or NULL with fewer than two elements.
  void* popBelow();
  int size() const;
  bool isFull() const;
  // Unchecked: callers keep i within 0 to size() - 1.
  void* get(int i) const;
  // The element at i (the ones above it move down), or NULL for i outside the stack.
  void* remove(int i);

 private:
  bool reportFull() const;

  void** items;
  int count;
  int capacity;
};
