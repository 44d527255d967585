// Counted and tracked heap helpers: slack, zero fill, live-block counting,
// the matrix layout and the out-of-memory end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/messages.h"
#include "platform/window/messages.h"
#include "stderr_messages.h"
#include "support/sanitizer.h"

namespace {

// Slack and live count are state outside the fixture, shared by all tests. Resetting both on each
// side lets a test expect absolute counts such as 1 or 0, and keeps the slack of 8 set in one test
// from enlarging the blocks of the next.
class Memory : public ::testing::Test {
protected:
    void SetUp() override {
        Mem_Set_Slack(0);
        Mem_Reset_Count();
    }
    void TearDown() override {
        Mem_Set_Slack(0);
        Mem_Reset_Count();
    }
};

// Reads exactly n bytes, so p must point to at least that many; n of 0 gives true without touching
// p.
bool All_Zero(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        if (b[i] != 0) return false;
    }
    return true;
}

TEST_F(Memory, ReallocCountsNewBlocksAndZeroFillsWholeBlock) {
    void* p = Mem_Realloc(nullptr, 16, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(All_Zero(p, 16));
    EXPECT_EQ(Mem_Live_Count(), 1);

    std::memcpy(p, "abcdefghijklmnop", 16);
    // Without zero fill only the 16 carried-over bytes have a known value, so the added 16 are not
    // compared. The count stays at 1 because the resized block takes the place of the old one.
    p = Mem_Realloc(p, 32, 0);
    EXPECT_EQ(std::memcmp(p, "abcdefghijklmnop", 16), 0);
    EXPECT_EQ(Mem_Live_Count(), 1);

    p = Mem_Realloc(p, 32, 1);  // the old contents are cleared too
    EXPECT_TRUE(All_Zero(p, 32));
    EXPECT_EQ(Mem_Live_Count(), 1);

    // Takes the address of the pointer so that it can null it, which is what makes the second call
    // below harmless.
    Mem_Free(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Mem_Live_Count(), 0);
    Mem_Free(&p);  // a null pointer is left alone
    EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, ReallocToNothingFreesTheOldBlock) {
    void* p = Mem_Realloc(nullptr, 8, 0);
    EXPECT_EQ(Mem_Live_Count(), 1);
    p = Mem_Realloc(p, 0, 0);  // freed, not lost (LeakSanitizer would see it)
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Mem_Live_Count(), 0);
    // With slack 0 a size of 0 gives no block, even when zero fill is asked for.
    EXPECT_EQ(Mem_Realloc(nullptr, 0, 1), nullptr);
    EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, SlackIsAddedAndNeverNegative) {
    // The return value is the slack now in effect: -5 is raised to 0.
    EXPECT_EQ(Mem_Set_Slack(-5), 0);
    EXPECT_EQ(Mem_Set_Slack(8), 8);
    // 0 requested bytes plus 8 of slack make an 8-byte block, and the zero fill has to cover the
    // slack as well.
    void* p = Mem_Realloc(nullptr, 0, 1);  // slack alone still gives a block
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(All_Zero(p, 8));
    EXPECT_EQ(Mem_Live_Count(), 1);
    Mem_Free(&p);
}

TEST_F(Memory, CopyDoublesReallocatesAndCopies) {
    const double source[3] = {1.5, 2.5, 3.5};
    double* a = nullptr;
    Mem_Copy_Doubles(3, &a, source);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0], 1.5);
    EXPECT_EQ(a[2], 3.5);
    EXPECT_EQ(Mem_Live_Count(), 1);
    // Destination and source are the same block while it shrinks from 3 to 2 doubles, so the
    // values must survive even if the reallocation moves it.
    Mem_Copy_Doubles(2, &a, a);  // the array onto itself
    EXPECT_EQ(a[1], 2.5);
    EXPECT_EQ(Mem_Live_Count(), 1);
    Mem_Copy_Doubles(0, &a, source);  // nothing to hold: freed
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, MatrixIsOneBlockWithRowTable) {
    // Either dimension being 0 gives null and counts nothing.
    EXPECT_EQ(Mem_Alloc_Matrix(nullptr, 3, 0), nullptr);
    EXPECT_EQ(Mem_Alloc_Matrix(nullptr, 0, 3), nullptr);
    EXPECT_EQ(Mem_Live_Count(), 0);
    double** m = Mem_Alloc_Matrix(nullptr, 2, 3);
    ASSERT_NE(m, nullptr);
    // The row table of 2 pointers comes first and the numbers follow at once, so a single Mem_Free
    // releases both.
    EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m + 2));
    // One row is 3 doubles of 8 bytes, hence 24.
    EXPECT_EQ(reinterpret_cast<char*>(m[1]) - reinterpret_cast<char*>(m[0]), 24);
    m[1][2] = 7.0;
    // A third row lengthens the row table, so the row pointers have to be set anew. Whether the
    // 7.0 survives is not checked.
    m = Mem_Alloc_Matrix(m, 3, 3);
    EXPECT_EQ(m[2] - m[1], 3);
    EXPECT_EQ(Mem_Live_Count(), 1);
    Mem_Free(&m);
    EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, StrdupCountsAndReturnsNullForNoText) {
    char* s = Mem_Strdup("abc");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "abc");
    EXPECT_EQ(Mem_Live_Count(), 1);
    EXPECT_EQ(Mem_Strdup(nullptr), nullptr);
    EXPECT_EQ(Mem_Live_Count(), 1);
    Mem_Free(&s);
    EXPECT_EQ(Mem_Live_Count(), 0);
}

// The tracked layer keeps the runtime's promises (a grown block keeps its
// bytes, calloc zeroes, strdup makes a copy of its own) and none of its
// blocks is counted by the program's own allocator.
TEST_F(Memory, TrackedLayerIsThePlainRuntime) {
    const int live = Mem_Live_Count();
    char* p = static_cast<char*>(Track_Malloc("t", 1, "null", 4));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "abc", 4);
    p = static_cast<char*>(Track_Realloc("t", 2, "null", p, 4096));
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "abc");
    Track_Free("t", 3, "null", p);
    void* z = Track_Calloc("t", 4, "null", 4, 4);
    EXPECT_TRUE(All_Zero(z, 16));
    Track_Free("t", 5, "null", z);
    char source[] = "xy";
    // The source is changed after the copy: a result that merely pointed at it would now read
    // "qy".
    char* s = Track_Strdup("t", 6, "null", source);
    source[0] = 'q';
    EXPECT_STREQ(s, "xy");
    Track_Free("t", 7, "null", s);
    EXPECT_EQ(Track_Strdup("t", 8, "null", nullptr), nullptr);
    EXPECT_EQ(Mem_Live_Count(), live);
}

// The exit code is 0, which EXPECT_DEATH would not accept, so EXPECT_EXIT names the code. The
// statement runs in a child process and the pattern is matched against its stderr.
TEST(MemoryDeathTest, ExhaustedMemoryEndsWithCodeZeroAfterMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static StderrMessages backend;
            Set_Message_Backend(&backend);
            Mem_Check(nullptr);
        },
        ::testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
}

#if !GK_ADDRESS_SANITIZER
// No allocator can supply half the address space, so the request fails and must end just as
// Mem_Check does on null. AddressSanitizer by default stops the program itself on such a size,
// hence the condition around this test.
TEST(MemoryDeathTest, FailedReallocEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static StderrMessages backend;
            Set_Message_Backend(&backend);
            Mem_Realloc(nullptr, SIZE_MAX / 2, 0);
        },
        ::testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
}
#endif

}  // namespace
