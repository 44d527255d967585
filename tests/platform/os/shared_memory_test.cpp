// Named shared memory and events: names made safe and bounded, exclusive
// creation for the owner only, and an opening side that takes only blocks
// nobody else can reach.

#include "platform/os/shared_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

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

}  // namespace
