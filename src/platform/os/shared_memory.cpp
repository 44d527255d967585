// Named shared memory and named events (see shared_memory.h).

#include "platform/os/shared_memory.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <new>

#include "platform/os/monotonic_clock.h"

struct SharedMemory {
    void* view = nullptr;
    std::size_t size = 0;
    int writable = 0;
    int owner = 0;  // made by this handle: its close removes the name
    char system_name[kSharedNameMax + 2] = "";
};

struct NamedEvent {
    SharedMemory* memory = nullptr;
};

int Shared_Object_Name(const char* name, char* buffer, std::size_t size) {
    if (name == nullptr || buffer == nullptr) return 0;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > kSharedNameMax || size < length + 2) return 0;
    buffer[0] = '/';
    for (std::size_t i = 0; i < length; ++i) buffer[i + 1] = name[i] == '/' ? '_' : name[i];
    buffer[length + 1] = '\0';
    return 1;
}

namespace {

SharedMemory* Map_Block(int fd, const char* system_name, std::size_t size, int writable, int owner) {
    const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
    // A block of size 0 cannot be mapped; such a block is never made here.
    void* view = mmap(nullptr, size, protection, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED) return nullptr;
    SharedMemory* memory = new (std::nothrow) SharedMemory;
    if (memory == nullptr) {
        munmap(view, size);
        errno = ENOMEM;
        return nullptr;
    }
    memory->view = view;
    memory->size = size;
    memory->writable = writable;
    memory->owner = owner;
    std::strcpy(memory->system_name, system_name);
    return memory;
}

}  // namespace

SharedMemory* Shared_Memory_Create(const char* name, std::size_t size) {
    char system_name[kSharedNameMax + 2];
    if (!Shared_Object_Name(name, system_name, sizeof system_name) || size == 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = shm_open(system_name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    // The umask may only take rights away, but make sure of the mode anyway.
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
        const int saved = errno;
        close(fd);
        shm_unlink(system_name);
        errno = saved;
        return nullptr;
    }
    SharedMemory* memory = Map_Block(fd, system_name, size, 1, 1);
    const int saved = errno;
    close(fd);
    if (memory == nullptr) shm_unlink(system_name);
    errno = saved;
    return memory;
}

SharedMemory* Shared_Memory_Open(const char* name, int writable) {
    char system_name[kSharedNameMax + 2];
    if (!Shared_Object_Name(name, system_name, sizeof system_name)) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = shm_open(system_name, (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        st.st_size <= 0) {
        close(fd);
        errno = EACCES;
        return nullptr;
    }
    SharedMemory* memory = Map_Block(fd, system_name, static_cast<std::size_t>(st.st_size), writable ? 1 : 0, 0);
    const int saved = errno;
    close(fd);
    errno = saved;
    return memory;
}

void* Shared_Memory_View(const SharedMemory* memory) { return memory != nullptr ? memory->view : nullptr; }
std::size_t Shared_Memory_Size(const SharedMemory* memory) { return memory != nullptr ? memory->size : 0; }
int Shared_Memory_Writable(const SharedMemory* memory) { return memory != nullptr ? memory->writable : 0; }

int Shared_Memory_Close(SharedMemory* memory) {
    if (memory == nullptr) return 0;
    munmap(memory->view, memory->size);
    if (memory->owner) shm_unlink(memory->system_name);
    delete memory;
    return 1;
}

// The event's word: 0 not signalled, 1 signalled. Waiters sleep on it with a
// shared (not process-private) futex, so a waker in another process reaches
// them.
namespace {

constexpr std::size_t kEventBlockSize = sizeof(std::uint32_t);

std::uint32_t* Event_Word(NamedEvent* event) { return static_cast<std::uint32_t*>(event->memory->view); }

NamedEvent* Wrap_Event(SharedMemory* memory) {
    if (memory == nullptr) return nullptr;
    NamedEvent* event = new (std::nothrow) NamedEvent;
    if (event == nullptr) {
        Shared_Memory_Close(memory);
        errno = ENOMEM;
        return nullptr;
    }
    event->memory = memory;
    return event;
}

long Futex(std::uint32_t* word, int op, std::uint32_t value, const timespec* timeout) {
    return syscall(SYS_futex, word, op, value, timeout, nullptr, 0);
}

constexpr long long kNsPerMs = 1000000;
constexpr long long kNsPerSecond = 1000000000;

// Sleeps on the word while it is 0, for at most timeout_ns: 0 when woken (or
// the word was no longer 0), else the errno of the futex.
int Futex_Block(std::uint32_t* word, long long timeout_ns) {
    const timespec wait = {static_cast<time_t>(timeout_ns / kNsPerSecond), static_cast<long>(timeout_ns % kNsPerSecond)};
    return Futex(word, FUTEX_WAIT, 0, &wait) == 0 ? 0 : errno;
}

EventBlock event_block = Futex_Block;

}  // namespace

NamedEvent* Named_Event_Create(const char* name) { return Wrap_Event(Shared_Memory_Create(name, kEventBlockSize)); }

NamedEvent* Named_Event_Open(const char* name) {
    SharedMemory* memory = Shared_Memory_Open(name, 1);
    if (memory != nullptr && memory->size < kEventBlockSize) {
        Shared_Memory_Close(memory);
        errno = EINVAL;
        return nullptr;
    }
    return Wrap_Event(memory);
}

int Named_Event_Set(NamedEvent* event) {
    if (event == nullptr) return 0;
    std::atomic_ref<std::uint32_t>(*Event_Word(event)).store(1);
    Futex(Event_Word(event), FUTEX_WAKE, INT32_MAX, nullptr);
    return 1;
}

int Named_Event_Reset(NamedEvent* event) {
    if (event == nullptr) return 0;
    std::atomic_ref<std::uint32_t>(*Event_Word(event)).store(0);
    return 1;
}

// The deadline is kept to the nanosecond: a wake-up before it (a signal, a
// spurious wake) waits on for exactly the time that is left, so the wait
// never ends before its limit. A block that ran out its whole time ends the
// wait: it began after the time left was taken, so the deadline has passed.
int Named_Event_Wait(NamedEvent* event, unsigned timeout_ms) {
    if (event == nullptr) return kEventFailed;
    std::uint32_t* word = Event_Word(event);
    const auto signalled = [word] { return std::atomic_ref<std::uint32_t>(*word).load() != 0; };
    const long long deadline = Monotonic_Ns() + kNsPerMs * timeout_ms;
    for (;;) {
        if (signalled()) return kEventSignalled;
        const long long left = deadline - Monotonic_Ns();
        if (left <= 0) return kEventTimeout;
        const int result = event_block(word, left);
        if (result == ETIMEDOUT) return signalled() ? kEventSignalled : kEventTimeout;
        if (result != 0 && result != EAGAIN && result != EINTR) return kEventFailed;
    }
}

void Named_Event_Set_Block(EventBlock block) { event_block = block != nullptr ? block : Futex_Block; }

int Named_Event_Close(NamedEvent* event) {
    if (event == nullptr) return 0;
    Shared_Memory_Close(event->memory);
    delete event;
    return 1;
}
