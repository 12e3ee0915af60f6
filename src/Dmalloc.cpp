/*
 * Wraps malloc and free with plain call counters; failed allocations and frees of null are counted
 * too.
 */
#include "Dmalloc.h"

#include <cstdlib>

int Dmalloc_number = 0;
int Dfree_number = 0;

void* fun_Dmalloc(const char*, int, unsigned size, const char*) {
  void* p = std::malloc(size);
  Dmalloc_number++;
  return p;
}

void fun_Dfree(const char*, int, const char*, void* p) {
  Dfree_number++;
  std::free(p);
}

void resetDmallocCounters() { Dmalloc_number = Dfree_number = 0; }
