// Named shared memory and named events between processes of one user.
//
// A named block is a POSIX shared-memory object. Its name is made safe for
// the system first: a leading '/' is added and every other '/' becomes '_';
// a name longer than kSharedNameMax characters is refused, never cut. The
// creating side makes the object exclusively with the owner's rights only
// (0600): a name that exists already, made by anyone, is refused, so no other
// process can have prepared the block. The opening side takes only a block
// that belongs to its own user and that nobody else may read or write. The
// creator removes the name when it closes its handle; a side that has the
// block mapped keeps it until it closes too.
//
// A named event is a manual-reset event: a small named block of its own that
// holds one word, 1 while the event is signalled, and a process-shared futex
// on that word. Set signals it and wakes every waiter; Reset clears it; Wait
// returns at once while it is signalled and otherwise waits until it is set
// or the time is up. It is created and opened under the same rules as a block.

#ifndef GK_PLATFORM_SHARED_MEMORY_H
#define GK_PLATFORM_SHARED_MEMORY_H

#include <cstddef>
#include <cstdint>

// Longest accepted name (without the leading '/'), the system's limit for a
// file name in its shared-memory folder.
constexpr std::size_t kSharedNameMax = 250;

struct SharedMemory;
struct NamedEvent;

// Makes the system name for a shared object ("/" + name, '/' as '_') into the
// buffer; 0 when the name is null, empty, longer than kSharedNameMax or the
// buffer is too small, else 1.
int Shared_Object_Name(const char* name, char* buffer, std::size_t size);

// A new zero-filled block of the size, mapped for reading and writing; null
// when the name is refused, exists already or the system refuses (errno
// tells why).
SharedMemory* Shared_Memory_Create(const char* name, std::size_t size);
// An existing block of the own user, mapped whole; writable 0 maps it read
// only. Null when it does not exist, is not the own user's, is open to
// others or cannot be mapped.
SharedMemory* Shared_Memory_Open(const char* name, int writable);
void* Shared_Memory_View(const SharedMemory* memory);
std::size_t Shared_Memory_Size(const SharedMemory* memory);
int Shared_Memory_Writable(const SharedMemory* memory);
// Unmaps and releases the handle; the creator's close removes the name.
// Returns 0 for a null handle, else 1.
int Shared_Memory_Close(SharedMemory* memory);

// Results of Named_Event_Wait.
constexpr int kEventSignalled = 0;
constexpr int kEventTimeout = 258;
constexpr int kEventFailed = -1;

// A new event, not signalled; null as for Shared_Memory_Create.
NamedEvent* Named_Event_Create(const char* name);
// An existing event of the own user; null as for Shared_Memory_Open.
NamedEvent* Named_Event_Open(const char* name);
int Named_Event_Set(NamedEvent* event);    // 1, or 0 for a null event
int Named_Event_Reset(NamedEvent* event);  // 1, or 0 for a null event
// kEventSignalled, kEventTimeout after timeout_ms without a signal, or
// kEventFailed for a null event or a failed wait.
int Named_Event_Wait(NamedEvent* event, unsigned timeout_ms);
// The step of the wait that sleeps on the event's word while it is 0, for at
// most timeout_ns of the monotonic clock (Monotonic_Ns): 0 when woken before,
// ETIMEDOUT when the whole time ran out, else another errno value (EINTR and
// EAGAIN wait on). By default the futex; a test that runs a clock of its own
// puts a step in its place that moves that clock on (null restores it).
using EventBlock = int (*)(std::uint32_t* word, long long timeout_ns);
void Named_Event_Set_Block(EventBlock block);
int Named_Event_Close(NamedEvent* event);  // 0 for a null event, else 1

#endif
