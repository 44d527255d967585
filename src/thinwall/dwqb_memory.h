// Memory of the thin-walled analysis: every record and work buffer comes from
// the tracked allocation with the module's source name, and every request has
// a failure road (a null answer that the caller turns into an error code).
//
// Work buffers only grow: DwqbBuffer keeps its block and capacity when a
// larger request fails, so the caller can stop with its old contents intact.

#ifndef GK_THINWALL_DWQB_MEMORY_H
#define GK_THINWALL_DWQB_MEMORY_H

#include <cstddef>
#include <type_traits>

// A block of size bytes, or null when memory runs out (or the test seam below
// says so). line labels the request.
void* Dwqb_Malloc(int line, std::size_t size);

// The block grown or shrunk to size bytes with its contents kept, or null; on
// null the old block stays allocated and unchanged.
void* Dwqb_Realloc(int line, void* block, std::size_t size);

// Frees a block of the two calls above; null is ignored.
void Dwqb_Free(int line, void* block);

// Test seam: after this many further successful requests every request fails
// until the seam is set again; a negative count switches failures off (the
// state at program start).
void Set_DWQB_Allocation_Failure(int after);

// A grow-only buffer of trivially copyable records.
template <typename T>
struct DwqbBuffer {
    static_assert(std::is_trivially_copyable_v<T>);
    T* data = nullptr;
    int capacity = 0;

    // Makes room for n records. 1 when there is room (old contents kept);
    // 0 when the block cannot grow, leaving block and capacity as they were.
    int Reserve(int line, int n) {
        if (n <= capacity) return 1;
        void* grown = Dwqb_Realloc(line, data, static_cast<std::size_t>(n) * sizeof(T));
        if (grown == nullptr) return 0;
        data = static_cast<T*>(grown);
        capacity = n;
        return 1;
    }
    void Release(int line) {
        Dwqb_Free(line, data);
        data = nullptr;
        capacity = 0;
    }
};

#endif
