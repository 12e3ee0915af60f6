// Counted allocation: malloc and free with call counters, used for buffers throughout.
// The file, line and label arguments name the caller and change nothing.
#pragma once

extern int Dmalloc_number;
extern int Dfree_number;

void* fun_Dmalloc(const char* file, int line, unsigned size, const char* label);
void fun_Dfree(const char* file, int line, const char* label, void* p);

// The allocation counters at 0.
void resetDmallocCounters();
