// List streams: every writer's bytes reach the file unchanged and in order,
// the library knows the count and the last byte without reading the file,
// the layout calls take their line breaks and held lines from it, and a
// failed write is reported when the list is closed.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/listlib/list_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/os/stdio_table.h"
#include "support/platform_fixtures.h"
#include "support/sanitizer.h"

#if GK_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

using platform_test::File_Content;
using platform_test::TempFolder;

namespace {

class ListStream : public ::testing::Test {
protected:
    void SetUp() override {
        Listlib_Reset();
        KSVSetStdioFctPtr(nullptr);
    }
    void TearDown() override {
        Listlib_Reset();
        KSVSetStdioFctPtr(nullptr);
    }
    TempFolder folder;
    FILE* Open(const char* name = "_01.VUZ") { return Listlib_List_Stream(std::fopen(folder.file(name).c_str(), "w")); }
};

TEST_F(ListStream, EveryWriterReachesTheFileAndTheLibraryKnowsTheLastByte) {
    FILE* list = Open();
    ASSERT_NE(list, nullptr);
    long count = -2;
    int last = -2;
    ASSERT_TRUE(Listlib_List_Written(list, &count, &last));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(last, -1);

    VUZ_reserveSpaceCM(list, 3.0f);  // held: nothing written yet
    std::fputs("#CONTENTS\n", list);
    std::fprintf(list, " POS. %d", 12);
    ASSERT_TRUE(Listlib_List_Written(list, &count, &last));
    EXPECT_EQ(count, 18);
    EXPECT_EQ(last, '2');
    VUZ_storeYPosition(list, 1);  // inside a line: break line, then the held line
    std::fputc('x', list);
    const std::string big(100000, 'a');  // larger than any buffer on the way
    std::fwrite(big.data(), 1, big.size(), list);
    std::fprintf(list, "%s\n", "end");
    VUZ_setFlags(list, 4u);
    ASSERT_TRUE(Listlib_List_Written(list, &count, &last));
    EXPECT_EQ(last, '\n');
    VUZ_flushDirectives(list);
    ASSERT_EQ(std::fclose(list), 0);

    const std::string want = "#CONTENTS\n POS. 12\n#LAYOUT BREAK\n#LAYOUT RESERVE 3.0000\n#LAYOUT STOREY 1\nx" + big +
                             "end\n#LAYOUT FLAGS 0x4\n";
    EXPECT_EQ(count, static_cast<long>(want.size()));
    EXPECT_EQ(File_Content(folder.file("_01.VUZ")), want);
}

TEST_F(ListStream, OnlyOpenListStreamsAreKnown) {
    EXPECT_EQ(Listlib_List_Stream(nullptr), nullptr);
    FILE* plain = std::fopen(folder.file("plain.txt").c_str(), "w");
    ASSERT_NE(plain, nullptr);
    long count = 7;
    int last = 7;
    EXPECT_FALSE(Listlib_List_Written(plain, &count, &last));
    EXPECT_FALSE(Listlib_List_Written(nullptr, &count, &last));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(last, 7);
    std::fclose(plain);
}

// Lines held for a list that is closed without its flush are lost with it;
// a later stream at the same address (list stream or not) never gets them.
TEST_F(ListStream, HeldLinesDieWithTheirList) {
    FILE* first = Open("_01.VUZ");
    ASSERT_NE(first, nullptr);
    VUZ_reserveSpaceCM(first, 3.0f);
    ASSERT_EQ(std::fclose(first), 0);
    for (const char* name : {"_02.VUZ", "_03.VUZ"}) {
        FILE* next = std::string(name) == "_02.VUZ" ? Open(name) : std::fopen(folder.file(name).c_str(), "w");
        ASSERT_NE(next, nullptr);
        std::fputs("#CONTENTS\n", next);
        VUZ_setLayout(next, 2);
        ASSERT_EQ(std::fclose(next), 0);
        EXPECT_EQ(File_Content(folder.file(name)), "#CONTENTS\n#LAYOUT LAYOUT 2\n") << name;
    }
    EXPECT_EQ(File_Content(folder.file("_01.VUZ")), "");
}

// The list stream gathers small writes in a buffer: a program that ends by
// exit in the middle of a list (an error that ends the run) still leaves
// every byte it wrote in the file, before and after the last layout call.
TEST_F(ListStream, AProgramThatEndsByExitLeavesEveryByteItWrote) {
    const std::string path = folder.file("_01.VUZ");
    std::fflush(nullptr);  // nothing of this process's own is written twice
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
#if GK_ADDRESS_SANITIZER
        __lsan_disable();  // the list is never closed, so its stream is never freed
#endif
        FILE* list = Listlib_List_Stream(std::fopen(path.c_str(), "w"));
        if (list == nullptr) _exit(2);
        std::fputs("#CONTENTS\n", list);
        VUZ_setFlags(list, 4u);
        for (int i = 0; i < 2000; ++i) std::fprintf(list, " %d", i);
        std::fputs("\nlast line", list);
        std::exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);
    std::string want = "#CONTENTS\n#LAYOUT FLAGS 0x4\n";
    for (int i = 0; i < 2000; ++i) want += " " + std::to_string(i);
    want += "\nlast line";
    EXPECT_EQ(File_Content(path), want);
}

// A disk that takes no byte: the list's close says so.
TEST_F(ListStream, AFailedWriteIsReportedWhenTheListIsClosed) {
    FILE* list = Listlib_List_Stream(std::fopen("/dev/full", "w"));
    if (list == nullptr) GTEST_SKIP() << "no /dev/full";
    std::fputs("#CONTENTS\n", list);
    const bool flagged = std::ferror(list) != 0;
    errno = 0;
    const int closed = std::fclose(list);
    EXPECT_TRUE(flagged || closed != 0);
    EXPECT_NE(closed, 0);
}

}  // namespace
