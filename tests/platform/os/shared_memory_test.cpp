// Named shared memory and events: names made safe and bounded, exclusive
// creation for the owner only, and an opening side that takes only blocks
// nobody else can reach.

#include "platform/os/shared_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/test_clock.h"

namespace {

std::string Unique(const char* what) {
    static int counter = 0;
    return std::string("gk-shm-test/") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

TEST(SharedMemory, NamesAreMadeSafeAndBounded) {
    char buffer[300];
    ASSERT_EQ(Shared_Object_Name("KSVDraw3dViewer-/w/B001_07.json-0x1a", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "/KSVDraw3dViewer-_w_B001_07.json-0x1a");
    EXPECT_EQ(Shared_Object_Name(std::string(kSharedNameMax, 'a').c_str(), buffer, sizeof buffer), 1);
    EXPECT_EQ(Shared_Object_Name(std::string(kSharedNameMax + 1, 'a').c_str(), buffer, sizeof buffer), 0);
    EXPECT_EQ(Shared_Object_Name("", buffer, sizeof buffer), 0);
    EXPECT_EQ(Shared_Object_Name(nullptr, buffer, sizeof buffer), 0);
    EXPECT_EQ(Shared_Object_Name("abc", buffer, 4), 0);  // "/abc" needs 5
    EXPECT_EQ(Shared_Memory_Create(std::string(kSharedNameMax + 1, 'a').c_str(), 16), nullptr);
}

TEST(SharedMemory, ABlockIsTheOwnersOnlyAndMadeOnce) {
    const std::string name = Unique("owner");
    SharedMemory* made = Shared_Memory_Create(name.c_str(), 36);
    ASSERT_NE(made, nullptr);
    char system_name[300];
    ASSERT_EQ(Shared_Object_Name(name.c_str(), system_name, sizeof system_name), 1);
    const int fd = shm_open(system_name, O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    struct stat st;
    ASSERT_EQ(fstat(fd, &st), 0);
    close(fd);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 36);
    for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(static_cast<unsigned char*>(Shared_Memory_View(made))[i], 0);
    EXPECT_EQ(Shared_Memory_Create(name.c_str(), 36), nullptr);
    EXPECT_EQ(errno, EEXIST);

    SharedMemory* opened = Shared_Memory_Open(name.c_str(), 1);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Shared_Memory_Size(opened), 36u);
    static_cast<unsigned char*>(Shared_Memory_View(opened))[5] = 7;
    EXPECT_EQ(static_cast<unsigned char*>(Shared_Memory_View(made))[5], 7);
    // The creator's close removes the name; the other side keeps its view.
    EXPECT_EQ(Shared_Memory_Close(made), 1);
    EXPECT_EQ(static_cast<unsigned char*>(Shared_Memory_View(opened))[5], 7);
    EXPECT_EQ(Shared_Memory_Open(name.c_str(), 1), nullptr);
    EXPECT_EQ(Shared_Memory_Close(opened), 1);
    EXPECT_EQ(Shared_Memory_Close(nullptr), 0);
}

TEST(SharedMemory, ABlockOpenToOthersIsNotOpened) {
    const std::string name = Unique("open-mode");
    char system_name[300];
    ASSERT_EQ(Shared_Object_Name(name.c_str(), system_name, sizeof system_name), 1);
    const int fd = shm_open(system_name, O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fchmod(fd, 0666), 0);
    ASSERT_EQ(ftruncate(fd, 36), 0);
    close(fd);
    EXPECT_EQ(Shared_Memory_Open(name.c_str(), 1), nullptr);
    EXPECT_EQ(Named_Event_Open(name.c_str()), nullptr);
    shm_unlink(system_name);
}

TEST(SharedMemory, AnEventWakesAWaiterInAnotherThread) {
    const std::string name = Unique("event");
    NamedEvent* made = Named_Event_Create(name.c_str());
    ASSERT_NE(made, nullptr);
    NamedEvent* opened = Named_Event_Open(name.c_str());
    ASSERT_NE(opened, nullptr);
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Named_Event_Set(opened);
    });
    EXPECT_EQ(Named_Event_Wait(made, 5000), kEventSignalled);
    setter.join();
    EXPECT_EQ(Named_Event_Close(opened), 1);
    EXPECT_EQ(Named_Event_Close(made), 1);
    EXPECT_EQ(Named_Event_Close(nullptr), 0);
    EXPECT_EQ(Named_Event_Set(nullptr), 0);
}

// A wait woken before its deadline waits on for exactly the time that is
// left, measured to the nanosecond from the moment the wait began, so it
// never ends before its limit, wherever in a millisecond it began. The test's
// clock stands in for the machine's and its block for the futex: each block
// is woken early by a signal after part of the time asked, or runs the time
// out, and the steps are the same at any load. (A deadline kept in whole
// milliseconds ended up to 1 ms early after an early wake.)
struct EarlyWakes {
    TestClock* clock = nullptr;
    std::vector<long long> slept_ns;  // per block: time slept before the wake (or the time out)
    std::vector<long long> asked_ns;
};
EarlyWakes* wakes = nullptr;

int Block_On_The_Test_Clock(std::uint32_t*, long long timeout_ns) {
    wakes->asked_ns.push_back(timeout_ns);
    const std::size_t step = wakes->asked_ns.size() - 1;
    if (step < wakes->slept_ns.size() && wakes->slept_ns[step] < timeout_ns) {
        wakes->clock->Advance_Ns(wakes->slept_ns[step]);
        return EINTR;
    }
    wakes->clock->Advance_Ns(timeout_ns);
    return ETIMEDOUT;
}

TEST(SharedMemory, AnEventWaitWokenEarlyEndsNoSoonerThanItsLimit) {
    struct Case {
        const char* what;
        long long start_ns;                // where in a millisecond the wait begins
        std::vector<long long> slept_ns;   // the early wakes, then the time runs out
        std::vector<long long> asked_ns;   // the blocks asked for
    };
    const Case cases[] = {
        {"no wake", 999999, {}, {60000000}},
        {"one wake at the end of a millisecond", 999999, {30000001}, {60000000, 29999999}},
        {"wakes across millisecond edges", 500000, {1, 700000, 58000000},
         {60000000, 59999999, 59299999, 1299999}},
        {"a wake a nanosecond before the deadline", 999999, {59999999}, {60000000, 1}},
    };
    const std::string name = Unique("early");
    NamedEvent* event = Named_Event_Create(name.c_str());
    ASSERT_NE(event, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestClock clock;
        clock.Advance_Ns(c.start_ns);
        EarlyWakes steps{&clock, c.slept_ns, {}};
        wakes = &steps;
        Named_Event_Set_Block(Block_On_The_Test_Clock);
        EXPECT_EQ(Named_Event_Wait(event, 60), kEventTimeout);
        Named_Event_Set_Block(nullptr);
        wakes = nullptr;
        EXPECT_EQ(steps.asked_ns, c.asked_ns);
        EXPECT_EQ(clock.Elapsed_Ns() - c.start_ns, 60000000);
    }
    EXPECT_EQ(Named_Event_Close(event), 1);
}

// With the test's clock standing still the futex still ends the wait: the
// kernel has measured the whole time.
TEST(SharedMemory, AnEventWaitEndsWhileATestClockStandsStill) {
    const std::string name = Unique("still");
    NamedEvent* event = Named_Event_Create(name.c_str());
    ASSERT_NE(event, nullptr);
    TestClock clock;
    EXPECT_EQ(Named_Event_Wait(event, 5), kEventTimeout);
    EXPECT_EQ(clock.Elapsed_Ms(), 0);
    EXPECT_EQ(Named_Event_Close(event), 1);
}

}  // namespace
