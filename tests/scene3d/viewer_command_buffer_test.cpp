// The viewer's command buffer: its header, the names, the protocol of send
// and acknowledge with a thread standing in for the viewer, the timeout, and
// the refusal of a block that somebody made before us.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "platform/os/shared_memory.h"
#include "scene3d/viewer_command_buffer.h"

namespace {

std::string Unique_Name(const char* what) {
    static int counter = 0;
    return std::string("KSVDraw3dViewer-test-") + what + "-" + std::to_string(getpid()) + "-" +
           std::to_string(++counter);
}

const std::uint32_t* Header(const ViewerCommandBuffer* buffer) {
    return static_cast<const std::uint32_t*>(buffer->view);
}

unsigned asked_timeout = 0;
int Timed_Out_Wait(NamedEvent*, unsigned timeout_ms) {
    asked_timeout = timeout_ms;
    return kEventTimeout;
}
int Failed_Wait(NamedEvent*, unsigned) { return kEventFailed; }

class CommandBuffer : public ::testing::Test {
protected:
    void TearDown() override { Viewer_Command_Set_Wait(nullptr); }
};

TEST_F(CommandBuffer, HeaderOfANewBlock) {
    struct Case {
        int capacity;
        std::uint32_t total, header, payload;
    };
    const Case cases[] = {{20, 36, 16, 20}, {-5, 16, 16, 0}, {0, 16, 16, 0}, {1, 17, 16, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        const std::string name = Unique_Name("header");
        ViewerCommandBuffer* b = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), c.capacity, kViewerAccessAll);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Header(b)[0], c.total);
        EXPECT_EQ(Header(b)[1], c.header);
        EXPECT_EQ(Header(b)[2], c.payload);
        EXPECT_EQ(Header(b)[3], 0u);
        EXPECT_EQ(Shared_Memory_Size(b->mapping), c.total);
        EXPECT_NE(b->event, nullptr);
        EXPECT_EQ(Payload_KSVDraw3dViewerCommandBuffer(b->view), static_cast<unsigned char*>(b->view) + 16);
        EXPECT_EQ(Close_KSVDraw3dViewerCommandBuffer(b), 1);
    }
}

TEST_F(CommandBuffer, NamesCarryTheTextAndTheProcessIdInHex) {
    char name[kViewerCommandBufferNameSize];
    ASSERT_EQ(Name_KSVDraw3dViewerCommandBuffer_For("C:_work_pos_07.json", 4660, name, sizeof name), 1);
    EXPECT_STREQ(name, "KSVDraw3dViewer-C:_work_pos_07.json-0x1234");
    ASSERT_EQ(Name_KSVDraw3dViewerCommandBuffer("x", name, sizeof name), 1);
    char hex[32];
    std::snprintf(hex, sizeof hex, "-0x%x", static_cast<unsigned>(getpid()));
    EXPECT_EQ(std::string(name), std::string("KSVDraw3dViewer-x") + hex);
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer(nullptr, name, sizeof name), 0);
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer("x", nullptr, sizeof name), 0);
    // What does not fit is refused, never cut: the caller's buffer and the
    // longest name the system takes with the event's suffix.
    std::strcpy(name, "untouched");
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer_For("C:_work_pos_07.json", 4660, name, 42), 0);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer_For("C:_work_pos_07.json", 4660, name, 43), 1);
    // "KSVDraw3dViewer-" (16) + text + "-0x1234" (7) fits up to 244 characters.
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer_For(std::string(221, 'a').c_str(), 4660, name, sizeof name), 1);
    EXPECT_EQ(Name_KSVDraw3dViewerCommandBuffer_For(std::string(222, 'a').c_str(), 4660, name, sizeof name), 0);
}

TEST_F(CommandBuffer, LongNamesAndNoNameMakeNoBlock) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_KSVDraw3dViewerCommandBuffer(nullptr, 20, kViewerAccessAll), nullptr);
    EXPECT_EQ(Open_KSVDraw3dViewerCommandBuffer(nullptr, kViewerAccessAll), nullptr);
    const std::string too_long(kViewerCommandBufferNameSize, 'n');
    EXPECT_EQ(Create_KSVDraw3dViewerCommandBuffer(too_long.c_str(), 20, kViewerAccessAll), nullptr);
    EXPECT_EQ(Open_KSVDraw3dViewerCommandBuffer(too_long.c_str(), kViewerAccessAll), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Create_KSVDraw3dViewerCommandBuffer: name too long"), std::string::npos) << out;
    EXPECT_NE(out.find("Open_KSVDraw3dViewerCommandBuffer: name too long"), std::string::npos) << out;
}

// Another local process could make the block first, then answer or send
// commands as it likes: a name that exists is refused, whoever made it, and
// the block made first keeps its header.
TEST_F(CommandBuffer, ABlockThatExistsIsRefused) {
    const std::string name = Unique_Name("exists");
    ViewerCommandBuffer* first = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll);
    ASSERT_NE(first, nullptr);
    Post_KSVDraw3dViewerCommand(first);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Create_KSVDraw3dViewerCommandBuffer: Could not create file mapping (" + name +
                       "): it exists already.\n");
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(first), 3);
    Close_KSVDraw3dViewerCommandBuffer(first);

    // A block made under the name by other means is refused as well.
    const std::string planted = Unique_Name("planted");
    SharedMemory* memory = Shared_Memory_Create(planted.c_str(), 36);
    ASSERT_NE(memory, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_KSVDraw3dViewerCommandBuffer(planted.c_str(), 20, kViewerAccessAll), nullptr);
    testing::internal::GetCapturedStdout();
    Shared_Memory_Close(memory);
}

// The viewer's side opens the block by name and acknowledges from another
// thread; the send returns as soon as it did, with the field back at 0.
TEST_F(CommandBuffer, AnAcknowledgedSendReturnsAtOnce) {
    const std::string name = Unique_Name("ack");
    ViewerCommandBuffer* program = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll);
    ASSERT_NE(program, nullptr);
    ViewerCommandBuffer* viewer = Open_KSVDraw3dViewerCommandBuffer(name.c_str(), kViewerAccessAll);
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->event, nullptr);
    EXPECT_EQ(Header(viewer)[0], 36u);

    std::atomic<int> seen[3] = {0, 0, 0};
    std::atomic<bool> stop{false};
    std::thread viewer_thread([&] {
        int taken = 0;
        while (!stop && taken < 3) {
            const int command = Get_KSVDraw3dViewerCommand(viewer);
            if (command != 0) {
                seen[taken++] = command;
                Clear_KSVDraw3dViewerCommand(viewer);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(program, 4), kViewerSendAcknowledged);
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(program, 1), kViewerSendAcknowledged);
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(program, 2), kViewerSendAcknowledged);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const auto took = std::chrono::steady_clock::now() - start;
    stop = true;
    viewer_thread.join();
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_EQ(seen[0], 4);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 2);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(program), 0);
    EXPECT_EQ(Close_KSVDraw3dViewerCommandBuffer(viewer), 1);
    EXPECT_EQ(Close_KSVDraw3dViewerCommandBuffer(program), 1);
}

// Nobody acknowledges: the send waits the full 10000 ms (the wait is
// replaced, so the test does not), says so on standard output and in its
// result, and leaves the command pending; the next send withdraws it before
// it writes its own.
TEST_F(CommandBuffer, AnUnacknowledgedSendTimesOutAndSaysSo) {
    const std::string name = Unique_Name("timeout");
    ViewerCommandBuffer* b = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll);
    ASSERT_NE(b, nullptr);
    Viewer_Command_Set_Wait(Timed_Out_Wait);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(b, 1), kViewerSendTimeout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Send_KSVDraw3dViewerCommand(1): timeout 10000ms\n");
    EXPECT_EQ(asked_timeout, 10000u);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(b), 1);

    Viewer_Command_Set_Wait(Failed_Wait);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(b, 4), kViewerSendWaitFailed);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("_Send_KSVDraw3dViewerCommand(4): WaitForSingleObject failed (", 0),
              0u);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(b), 4);
    Close_KSVDraw3dViewerCommandBuffer(b);
}

// The real wait on the event, cut short: the event is never set.
TEST_F(CommandBuffer, TheEventWaitEndsAtItsTimeLimit) {
    const std::string name = Unique_Name("event");
    NamedEvent* event = Named_Event_Create(name.c_str());
    ASSERT_NE(event, nullptr);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Named_Event_Wait(event, 60), kEventTimeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    // Manual reset: a set event stays signalled for every wait until reset.
    EXPECT_EQ(Named_Event_Set(event), 1);
    EXPECT_EQ(Named_Event_Wait(event, 0), kEventSignalled);
    EXPECT_EQ(Named_Event_Wait(event, 0), kEventSignalled);
    EXPECT_EQ(Named_Event_Reset(event), 1);
    EXPECT_EQ(Named_Event_Wait(event, 0), kEventTimeout);
    EXPECT_EQ(Named_Event_Close(event), 1);
    EXPECT_EQ(Named_Event_Wait(nullptr, 0), kEventFailed);
}

TEST_F(CommandBuffer, PostAndTheNullHandle) {
    const std::string name = Unique_Name("post");
    ViewerCommandBuffer* b = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll);
    ASSERT_NE(b, nullptr);
    Post_KSVDraw3dViewerCommand(b);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(b), 3);
    // Quit is posted, never sent: a send of it writes nothing.
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(b, 3), kViewerSendNotSent);
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(b, 0), kViewerSendNotSent);
    Clear_KSVDraw3dViewerCommand(b);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(b), 0);
    // Without an event a send writes and returns at once, without message.
    NamedEvent* event = b->event;
    b->event = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(b, 1), kViewerSendAcknowledged);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(b), 1);
    b->event = event;
    Close_KSVDraw3dViewerCommandBuffer(b);

    EXPECT_EQ(Get_KSVDraw3dViewerCommand(nullptr), 0);
    EXPECT_EQ(Close_KSVDraw3dViewerCommandBuffer(nullptr), 0);
    EXPECT_EQ(_Send_KSVDraw3dViewerCommand(nullptr, 1), kViewerSendNotSent);
    Post_KSVDraw3dViewerCommand(nullptr);
    Clear_KSVDraw3dViewerCommand(nullptr);
    EXPECT_EQ(Payload_KSVDraw3dViewerCommandBuffer(nullptr), nullptr);
}

TEST_F(CommandBuffer, OpenTakesOnlyAnExistingBlockAndLeavesItsHeader) {
    const std::string name = Unique_Name("open");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Open_KSVDraw3dViewerCommandBuffer(name.c_str(), kViewerAccessAll), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Open_KSVDraw3dViewerCommandBuffer: Could not open file mapping (" + name + ").\n");
    ViewerCommandBuffer* program = Create_KSVDraw3dViewerCommandBuffer(name.c_str(), 20, kViewerAccessAll);
    ASSERT_NE(program, nullptr);
    Post_KSVDraw3dViewerCommand(program);
    // Read access: the command is read, an acknowledgement cannot be written.
    ViewerCommandBuffer* reader = Open_KSVDraw3dViewerCommandBuffer(name.c_str(), 0);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(reader), 3);
    Clear_KSVDraw3dViewerCommand(reader);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(program), 3);
    Close_KSVDraw3dViewerCommandBuffer(reader);
    // The creator's close removes the name; a later open finds nothing.
    Close_KSVDraw3dViewerCommandBuffer(program);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Open_KSVDraw3dViewerCommandBuffer(name.c_str(), kViewerAccessAll), nullptr);
    testing::internal::GetCapturedStdout();

    // A block whose header does not describe it is no command buffer.
    const std::string odd = Unique_Name("odd");
    SharedMemory* memory = Shared_Memory_Create(odd.c_str(), 36);
    ASSERT_NE(memory, nullptr);
    static_cast<std::uint32_t*>(Shared_Memory_View(memory))[0] = 4096;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Open_KSVDraw3dViewerCommandBuffer(odd.c_str(), kViewerAccessAll), nullptr);
    testing::internal::GetCapturedStdout();
    Shared_Memory_Close(memory);
}

}  // namespace
