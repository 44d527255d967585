// Allocation of the general section model (see section_alloc.h).

#include "gensection/section_alloc.h"

#include "base/memory.h"

namespace {

constexpr const char* kSource = "tumoextr/xmasque";
constexpr const char* kTag = "null";

int allowed_requests = -1;  // negative: no failures

// True when this request is to fail.
bool Refuse() {
    if (allowed_requests < 0) return false;
    if (allowed_requests == 0) return true;
    --allowed_requests;
    return false;
}

}  // namespace

void Section_Fail_Allocations_After(int n) { allowed_requests = n < 0 ? -1 : n; }

void* Section_Calloc(int line, size_t count, size_t size) {
    if (Refuse()) return nullptr;
    return Track_Calloc(kSource, line, kTag, count, size);
}

char* Section_Strdup(int line, const char* text) {
    if (text == nullptr || Refuse()) return nullptr;
    return Track_Strdup(kSource, line, kTag, text);
}

void Section_Free(int line, void* block) { Track_Free(kSource, line, kTag, block); }

PtrArr* Section_Array_Create(int) {
    if (Refuse()) return nullptr;
    return PtrArr_Create(0);
}

int Section_Array_Append(int, PtrArr* array, void* item) {
    if (array == nullptr) return 0;
    const int index = PtrArr_Count(array);
    // Growth is an allocation; a full array can be refused like any other.
    if (index >= PtrArr_Capacity(array) && Refuse()) return 0;
    PtrArr_Set(array, index, item);
    return PtrArr_Count(array) == index + 1 && PtrArr_Get(array, index) == item;
}
