// The viewer's command buffer (see viewer_command_buffer.h).

#include "scene3d/viewer_command_buffer.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/os/shared_memory.h"

namespace {

ViewerCommandWait command_wait = nullptr;

enum HeaderField { kTotalSize = 0, kHeaderSize = 1, kCapacity = 2, kCommand = 3 };

// Every field is read and written as an atomic word: the other side is
// another process, and a sequentially consistent store is what makes the
// write visible to it at once.
std::atomic_ref<std::uint32_t> Field(void* view, HeaderField field) {
    return std::atomic_ref<std::uint32_t>(static_cast<std::uint32_t*>(view)[field]);
}

int Event_Name(const char* name, char* buffer, std::size_t size) {
    const int n = std::snprintf(buffer, size, "%s_event", name);
    return n > 0 && static_cast<std::size_t>(n) < size;
}

bool Can_Write(const ViewerCommandBuffer* buffer) {
    return buffer != nullptr && buffer->view != nullptr && Shared_Memory_Writable(buffer->mapping);
}

int Wait_For(NamedEvent* event, unsigned timeout_ms) {
    return command_wait != nullptr ? command_wait(event, timeout_ms) : Named_Event_Wait(event, timeout_ms);
}

ViewerCommandBuffer* New_Handle(const char* name) {
    ViewerCommandBuffer* buffer = new (std::nothrow) ViewerCommandBuffer;
    if (buffer != nullptr) std::strcpy(buffer->name, name);
    return buffer;
}

}  // namespace

void Viewer_Command_Set_Wait(ViewerCommandWait wait) { command_wait = wait; }

int Name_KSVDraw3dViewerCommandBuffer_For(const char* text, unsigned process_id, char* buffer, std::size_t size) {
    if (text == nullptr || buffer == nullptr || size == 0) return 0;
    char name[kViewerCommandBufferNameSize];
    const int n = std::snprintf(name, sizeof name, "KSVDraw3dViewer-%s-0x%x", text, process_id);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof name || static_cast<std::size_t>(n) >= size) return 0;
    std::memcpy(buffer, name, static_cast<std::size_t>(n) + 1);
    return 1;
}

int Name_KSVDraw3dViewerCommandBuffer(const char* text, char* buffer, std::size_t size) {
    return Name_KSVDraw3dViewerCommandBuffer_For(text, static_cast<unsigned>(getpid()), buffer, size);
}

ViewerCommandBuffer* Create_KSVDraw3dViewerCommandBuffer(const char* name, int capacity, int mode) {
    (void)mode;  // the creating side always needs to write the header
    if (name == nullptr) return nullptr;
    char event_name[kViewerCommandBufferNameSize + 8];
    if (std::strlen(name) >= kViewerCommandBufferNameSize || !Event_Name(name, event_name, sizeof event_name)) {
        std::printf("Create_KSVDraw3dViewerCommandBuffer: name too long (%zu characters).\n", std::strlen(name));
        return nullptr;
    }
    if (capacity < 0) capacity = 0;
    const std::uint32_t total = static_cast<std::uint32_t>(capacity) + kViewerCommandBufferHeaderSize;
    ViewerCommandBuffer* buffer = New_Handle(name);
    if (buffer == nullptr) return nullptr;
    buffer->mapping = Shared_Memory_Create(name, total);
    if (buffer->mapping == nullptr) {
        if (errno == EEXIST) {
            std::printf("Create_KSVDraw3dViewerCommandBuffer: Could not create file mapping (%s): it exists already.\n",
                        name);
        } else {
            std::printf("Create_KSVDraw3dViewerCommandBuffer: Could not create file mapping (%s).\n", name);
        }
        delete buffer;
        return nullptr;
    }
    buffer->view = Shared_Memory_View(buffer->mapping);
    buffer->event = Named_Event_Create(event_name);
    if (buffer->event == nullptr) {
        std::printf("Create_KSVDraw3dViewerCommandBuffer: Could not create event (%s).\n", event_name);
    }
    Field(buffer->view, kTotalSize).store(total);
    Field(buffer->view, kHeaderSize).store(kViewerCommandBufferHeaderSize);
    Field(buffer->view, kCapacity).store(static_cast<std::uint32_t>(capacity));
    Field(buffer->view, kCommand).store(kViewerCommandIdle);
    return buffer;
}

ViewerCommandBuffer* Open_KSVDraw3dViewerCommandBuffer(const char* name, int mode) {
    if (name == nullptr) return nullptr;
    char event_name[kViewerCommandBufferNameSize + 8];
    if (std::strlen(name) >= kViewerCommandBufferNameSize || !Event_Name(name, event_name, sizeof event_name)) {
        std::printf("Open_KSVDraw3dViewerCommandBuffer: name too long (%zu characters).\n", std::strlen(name));
        return nullptr;
    }
    ViewerCommandBuffer* buffer = New_Handle(name);
    if (buffer == nullptr) return nullptr;
    const int writable = mode == kViewerAccessWrite || mode == kViewerAccessAll;
    buffer->mapping = Shared_Memory_Open(name, writable);
    if (buffer->mapping == nullptr) {
        std::printf("Open_KSVDraw3dViewerCommandBuffer: Could not open file mapping (%s).\n", name);
        delete buffer;
        return nullptr;
    }
    buffer->view = Shared_Memory_View(buffer->mapping);
    // A header that does not describe the block it sits in is no command
    // buffer of ours: reading on from it would go past the block.
    const std::size_t size = Shared_Memory_Size(buffer->mapping);
    if (size < kViewerCommandBufferHeaderSize || Field(buffer->view, kTotalSize).load() != size ||
        Field(buffer->view, kHeaderSize).load() != kViewerCommandBufferHeaderSize ||
        Field(buffer->view, kCapacity).load() != size - kViewerCommandBufferHeaderSize) {
        std::printf("Open_KSVDraw3dViewerCommandBuffer: Could not map view of file (%d).\n", EINVAL);
        Shared_Memory_Close(buffer->mapping);
        delete buffer;
        return nullptr;
    }
    buffer->event = Named_Event_Open(event_name);
    if (buffer->event == nullptr) {
        std::printf("Open_KSVDraw3dViewerCommandBuffer: Could not open event (%s).\n", event_name);
    }
    return buffer;
}

int Close_KSVDraw3dViewerCommandBuffer(ViewerCommandBuffer* buffer) {
    if (buffer == nullptr) return 0;
    Named_Event_Close(buffer->event);
    Shared_Memory_Close(buffer->mapping);
    delete buffer;
    return 1;
}

int _Send_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer, int command) {
    if (!Can_Write(buffer)) return kViewerSendNotSent;
    if (command != kViewerCommandNewScene && command != kViewerCommandShow && command != kViewerCommandTypeChanged &&
        command != kViewerCommandReserved) {
        return kViewerSendNotSent;
    }
    std::atomic_ref<std::uint32_t> field = Field(buffer->view, kCommand);
    // A command left by a send that timed out is withdrawn first, so that
    // the viewer never takes it for the new one.
    if (field.load() != kViewerCommandIdle) field.store(kViewerCommandIdle);
    if (buffer->event == nullptr) {
        field.store(static_cast<std::uint32_t>(command));
        return kViewerSendAcknowledged;
    }
    if (!Named_Event_Reset(buffer->event)) {
        std::printf("_Send_KSVDraw3dViewerCommand: Could not reset event (%d).\n", errno);
    }
    field.store(static_cast<std::uint32_t>(command));
    const int waited = Wait_For(buffer->event, kViewerCommandTimeoutMs);
    if (waited == kEventSignalled) return kViewerSendAcknowledged;
    if (waited == kEventTimeout) {
        std::printf("_Send_KSVDraw3dViewerCommand(%d): timeout %ums\n", command, kViewerCommandTimeoutMs);
        std::fflush(stdout);
        return kViewerSendTimeout;
    }
    std::printf("_Send_KSVDraw3dViewerCommand(%d): WaitForSingleObject failed (%d)\n", command, errno);
    std::fflush(stdout);
    return kViewerSendWaitFailed;
}

void Post_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer) {
    if (!Can_Write(buffer)) return;
    Field(buffer->view, kCommand).store(kViewerCommandQuit);
}

int Get_KSVDraw3dViewerCommand(const ViewerCommandBuffer* buffer) {
    if (buffer == nullptr || buffer->view == nullptr) return 0;
    return static_cast<int>(Field(buffer->view, kCommand).load());
}

void Clear_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer) {
    if (!Can_Write(buffer)) return;
    Field(buffer->view, kCommand).store(kViewerCommandIdle);
    if (buffer->event != nullptr && !Named_Event_Set(buffer->event)) {
        std::printf("Clear_KSVDraw3dViewerCommand: Could not set event (%d).\n", errno);
    }
}

void* Payload_KSVDraw3dViewerCommandBuffer(void* view) {
    if (view == nullptr) return nullptr;
    return static_cast<unsigned char*>(view) + kViewerCommandBufferHeaderSize;
}
