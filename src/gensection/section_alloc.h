// Allocation of the general section model: the tracked heap under the model's
// own source name, and appending to an element family with the check that
// the item is really there. Every request has a failure road; a test can make
// the requests fail from a chosen one on, to walk those roads.

#ifndef GK_GENSECTION_SECTION_ALLOC_H
#define GK_GENSECTION_SECTION_ALLOC_H

#include <cstddef>

#include "base/ptr_array.h"

// A zeroed block of count x size bytes, or null.
void* Section_Calloc(int line, size_t count, size_t size);
// A copy of the text, or null (also for a null text).
char* Section_Strdup(int line, const char* text);
void Section_Free(int line, void* block);
// An empty array, or null.
PtrArr* Section_Array_Create(int line);
// Appends the item; 1 when it is stored, 0 when memory is short (the array
// is then unchanged).
int Section_Array_Append(int line, PtrArr* array, void* item);

// Test seam: the next n requests succeed and every later one fails; a
// negative n (the default) lets all succeed.
void Section_Fail_Allocations_After(int n);

#endif
