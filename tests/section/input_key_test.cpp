// The rule of the caches of the cross-section program's input file: a value
// kept under a key stands only while the name, the program's generation of
// the file, the file on disk and the parameters are those of its moment.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "section/input_key.h"
#include "support/platform_fixtures.h"

namespace {

class InputKeyTest : public ::testing::Test {
public:
    platform_test::TempFolder folder;
    std::string path = folder.file("POS_01.QIN");
    void Write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(folder.write(name, bytes)); }
    // The modification time of the other file set to that of the file.
    void Same_Times(const std::string& other) {
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        const timespec times[2] = {status.st_atim, status.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
    }
};

TEST_F(InputKeyTest, TheSameFileReadAgainStands) {
    Write("POS_01.QIN", "#Q000001\n");
    const long long parameters[2] = {7, 1};
    const InputKey kept = Input_Key_Now(path.c_str(), 3, parameters, 2);
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 2));
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 2));
    EXPECT_TRUE(Same_Input(kept, Input_Key_Now(path.c_str(), 3, parameters, 2)));
    // Reading it changes nothing that counts.
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 2));
}

// Every change that can put other bytes, or other numbers, under the name
// makes the kept value go.
TEST_F(InputKeyTest, AnythingElseUnderTheNameDoesNotStand) {
    const long long parameters[2] = {7, 1};
    struct Case {
        const char* what;
        void (*change)(InputKeyTest* t);
        unsigned generation;
        long long parameter;
    };
    const Case cases[] = {
        {"another file of the same size and times renamed over it",
         [](InputKeyTest* t) {
             t->Write("new", "#Q000002\n");
             t->Same_Times(t->folder.file("new"));
             ASSERT_EQ(std::rename(t->folder.file("new").c_str(), t->path.c_str()), 0);
         },
         3, 1},
        {"removed and written anew at the same size and times (its inode may come again)",
         [](InputKeyTest* t) {
             struct stat before;
             ASSERT_EQ(stat(t->path.c_str(), &before), 0);
             ASSERT_EQ(std::remove(t->path.c_str()), 0);
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             t->Write("POS_01.QIN", "#Q000002\n");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, t->path.c_str(), times, 0), 0);
         },
         3, 1},
        {"changed in place at the same size, its times set back",
         [](InputKeyTest* t) {
             struct stat before;
             ASSERT_EQ(stat(t->path.c_str(), &before), 0);
             // Past a tick of the kernel's file clock.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             std::FILE* f = std::fopen(t->path.c_str(), "r+");
             ASSERT_NE(f, nullptr);
             std::fputs("#Q000002\n", f);
             std::fclose(f);
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, t->path.c_str(), times, 0), 0);
         },
         3, 1},
        {"removed", [](InputKeyTest* t) { ASSERT_EQ(std::remove(t->path.c_str()), 0); }, 3, 1},
        {"written by the program (the generation)", [](InputKeyTest*) {}, 4, 1},
        {"a changed parameter", [](InputKeyTest*) {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("POS_01.QIN", "#Q000001\n");
        const InputKey kept = Input_Key_Now(path.c_str(), 3, parameters, 2);
        ASSERT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 2));
        c.change(this);
        const long long now[2] = {7, c.parameter};
        EXPECT_FALSE(Input_Key_Stands(kept, path.c_str(), c.generation, now, 2));
        EXPECT_FALSE(Same_Input(kept, Input_Key_Now(path.c_str(), c.generation, now, 2)));
    }
}

TEST_F(InputKeyTest, AnotherNameOrNoKeyNeverStands) {
    Write("POS_01.QIN", "#Q000001\n");
    Write("POS_02.QIN", "#Q000001\n");
    const InputKey kept = Input_Key_Now(path.c_str(), 3);
    EXPECT_FALSE(Input_Key_Stands(kept, folder.file("POS_02.QIN").c_str(), 3));
    EXPECT_FALSE(Input_Key_Stands(InputKey{}, path.c_str(), 3));
    EXPECT_FALSE(Same_Input(InputKey{}, InputKey{}));
}

// A key that did not look at the disk (the kept sections', the model's)
// matches whatever stands there; name, generation and parameters still
// count.
TEST_F(InputKeyTest, AKeyThatDidNotLookAtTheFileMatchesAnyStamp) {
    Write("POS_01.QIN", "#Q000001\n");
    const long long parameters[1] = {2};
    const InputKey kept = Input_Key_Now(path.c_str(), 3, parameters, 1, false);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 1, false));
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3, parameters, 1, true));
    EXPECT_FALSE(Input_Key_Stands(kept, path.c_str(), 4, parameters, 1, false));
    const long long other[1] = {3};
    EXPECT_FALSE(Input_Key_Stands(kept, path.c_str(), 3, other, 1, false));
}

// A value made while no file stood under the name (nothing was read from
// it) stands while none does; a file that comes under the name ends it.
TEST_F(InputKeyTest, NoFileStandsWhileThereIsNone) {
    const InputKey kept = Input_Key_Now(path.c_str(), 3);
    EXPECT_FALSE(kept.stamp.present);
    EXPECT_TRUE(Input_Key_Stands(kept, path.c_str(), 3));
    Write("POS_01.QIN", "");
    EXPECT_FALSE(Input_Key_Stands(kept, path.c_str(), 3));
}

}  // namespace
