// Tracked allocation of the thin-walled analysis, with a test seam that makes
// requests fail on purpose so that the failure roads can be exercised.

#include "thinwall/dwqb_memory.h"

#include "base/memory.h"

namespace {

constexpr const char* kSource = "tumoextr/dwqb";
constexpr const char* kTag = "null";

int failures_after = -1;  // -1: never fail

int Request_Allowed() {
    if (failures_after < 0) return 1;
    if (failures_after == 0) return 0;
    --failures_after;
    return 1;
}

}  // namespace

void Set_DWQB_Allocation_Failure(int after) { failures_after = after < 0 ? -1 : after; }

void* Dwqb_Malloc(int line, std::size_t size) {
    if (!Request_Allowed()) return nullptr;
    return Track_Malloc(kSource, line, kTag, size);
}

void* Dwqb_Realloc(int line, void* block, std::size_t size) {
    if (!Request_Allowed()) return nullptr;
    return Track_Realloc(kSource, line, kTag, block, size);
}

void Dwqb_Free(int line, void* block) { Track_Free(kSource, line, kTag, block); }
