// The command buffer between the program and the 3D viewer: a named shared
// block that carries one command at a time, and a named event with which the
// viewer acknowledges it. The program creates the block, names it in the
// viewer's settings file and writes commands; the viewer opens it by that
// name, carries a command out and acknowledges it by clearing the command
// field and then signalling the event.
//
// The block (unsigned 32-bit words in the machine's byte order):
//   offset 0   total size (16 + payload capacity)
//   offset 4   header size, 16
//   offset 8   payload capacity
//   offset 12  command: 0 idle, else the pending command
//   offset 16  payload, reserved (zero-filled, nothing writes it)
// The event is a block of its own under the block's name followed by
// "_event". Both are made exclusively and only for the own user: a block of
// that name that exists already is refused, never taken over.
//
// Commands: 1 new scene, 2 show the window, 3 quit (posted, not waited for),
// 4 the connection type changed, 5 reserved. A send resets the event before
// it writes the command, so that an acknowledgement of an earlier command
// cannot end its wait, and waits at most kViewerCommandTimeoutMs for the
// acknowledgement. A timed-out send says so in its result and leaves the
// command in the block; the next send clears it before it writes its own.
// Every message goes to standard output.

#ifndef GK_SCENE3D_VIEWER_COMMAND_BUFFER_H
#define GK_SCENE3D_VIEWER_COMMAND_BUFFER_H

#include <cstddef>

struct SharedMemory;
struct NamedEvent;

// Room for a block name with its terminating zero: the longest name that
// still leaves room for the event's "_event" within the system's limit.
constexpr std::size_t kViewerCommandBufferNameSize = 244 + 1;
constexpr int kViewerCommandBufferHeaderSize = 16;
constexpr int kViewerCommandBufferCapacity = 20;  // the payload the program asks for
constexpr unsigned kViewerCommandTimeoutMs = 10000;

enum ViewerCommand {
    kViewerCommandIdle = 0,
    kViewerCommandNewScene = 1,
    kViewerCommandShow = 2,
    kViewerCommandQuit = 3,
    kViewerCommandTypeChanged = 4,
    kViewerCommandReserved = 5,
};

// Access modes of create and open: 2 write, 3 all, anything else read.
constexpr int kViewerAccessWrite = 2;
constexpr int kViewerAccessAll = 3;

struct ViewerCommandBuffer {
    SharedMemory* mapping = nullptr;
    NamedEvent* event = nullptr;  // null when the event could not be made or opened
    void* view = nullptr;
    char name[kViewerCommandBufferNameSize] = "";
};

// Results of _Send_KSVDraw3dViewerCommand.
enum ViewerSendResult {
    kViewerSendAcknowledged = 0,  // the viewer took it (or, without an event, it was written)
    kViewerSendTimeout = 1,       // no acknowledgement in time; the command stays pending
    kViewerSendWaitFailed = 2,    // the wait itself failed; the command stays pending
    kViewerSendNotSent = -1,      // no handle, no view, a read-only handle or not a waited command
};

// Writes "KSVDraw3dViewer-<text>-0x<process id in lower-case hex>" into the
// buffer of the size. 0 when the text or the buffer is null or the name does
// not fit the buffer or kViewerCommandBufferNameSize (nothing is cut), else 1.
int Name_KSVDraw3dViewerCommandBuffer(const char* text, char* buffer, std::size_t size);
// The same for a given process id.
int Name_KSVDraw3dViewerCommandBuffer_For(const char* text, unsigned process_id, char* buffer, std::size_t size);

// A new block of 16 + capacity bytes (a negative capacity counts as 0) with
// its event, the header written and the command 0; null when there is no
// name, the name is too long, or the block exists already or cannot be made
// (a message says which). Without an event the handle still works: sends
// write their command and return at once.
ViewerCommandBuffer* Create_KSVDraw3dViewerCommandBuffer(const char* name, int capacity, int mode);
// The viewer's side: the existing block and event of the name; the header is
// not touched. Null when the block cannot be opened or mapped, or its header
// does not describe it.
ViewerCommandBuffer* Open_KSVDraw3dViewerCommandBuffer(const char* name, int mode);
// Releases the view, the block, the event and the handle: 1, or 0 for null.
int Close_KSVDraw3dViewerCommandBuffer(ViewerCommandBuffer* buffer);

// Writes the command (1, 2, 4 or 5) and waits for the acknowledgement (see
// above). A command still pending from a timed-out send is cleared first.
int _Send_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer, int command);
// Writes the quit command without waiting.
void Post_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer);
// The pending command; 0 for a null handle or view.
int Get_KSVDraw3dViewerCommand(const ViewerCommandBuffer* buffer);
// The viewer's acknowledgement: command 0, then the event signalled.
void Clear_KSVDraw3dViewerCommand(ViewerCommandBuffer* buffer);
// The payload's address (view + header size); null for a null view.
void* Payload_KSVDraw3dViewerCommandBuffer(void* view);

// The wait of a send, replaceable for tests (null restores the real wait on
// the event). It gets the event and the time limit and answers as
// Named_Event_Wait does.
using ViewerCommandWait = int (*)(NamedEvent* event, unsigned timeout_ms);
void Viewer_Command_Set_Wait(ViewerCommandWait wait);

#endif
