// Fixtures of the tests of the connection record and of the program's run:
// every module the record touches back at the start of a run, a user and
// temporary folder of their own, the source tree's data folder (rolled
// sections and annex sets), messages recorded instead of shown, and the
// record's text form as a string.

#ifndef GK_TESTS_SUPPORT_CONNECTION_FIXTURE_H
#define GK_TESTS_SUPPORT_CONNECTION_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "joint/connection_record.h"
#include "support/platform_fixtures.h"
#include "support/scripted_messages.h"

// Resets the module state of the layers below the record.
void Reset_Joint_State();

// A temporary stream holding the bytes, positioned at its start.
class TextFile {
public:
    explicit TextFile(const std::string& bytes);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    FILE* get() const { return file_; }

private:
    FILE* file_ = nullptr;
};

// What the record's writer puts into a file (empty when it failed).
std::string Written_Record(ConnectionRecord* record);

// Reads the bytes into the record; the reader's result.
int Read_Record(const std::string& bytes, ConnectionRecord* record);

// The lines of a text, without their line ends.
std::vector<std::string> Lines_Of(const std::string& text);

// A record that releases what it owns when it goes.
struct OwnedRecord {
    ConnectionRecord record;
    OwnedRecord() = default;
    ~OwnedRecord() { ConnectionRecord_Release(&record); }
    OwnedRecord(const OwnedRecord&) = delete;
    OwnedRecord& operator=(const OwnedRecord&) = delete;
    ConnectionRecord* operator->() { return &record; }
    ConnectionRecord* get() { return &record; }
};

// 1 when the two load sets hold the same count, table and cases.
bool Same_Loads(const JointLoadSet& a, const JointLoadSet& b);
// 1 when the two print controls hold the same values and preface.
bool Same_Print_Control(const PrintControl& a, const PrintControl& b);

// The test fixture (in the test programs, which know the source tree).
#ifdef GK_SOURCE_DIR
class JointTest : public ::testing::Test {
protected:
    platform_test::TempFolder user;
    platform_test::TempFolder exec;
    platform_test::TempFolder temp_folder;
    platform_test::EnvironmentOverride dram{"DRAM", user.path().c_str()};
    platform_test::EnvironmentOverride temp{"TEMP", temp_folder.path().c_str()};
    platform_test::EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    platform_test::EnvironmentOverride exec_env{"EXEC", exec.path().c_str()};
    platform_test::EnvironmentOverride app_number{"KSV_APPLICATION_NUMBER", nullptr};
    ScriptedMessages messages;

    void SetUp() override {
        Reset_Joint_State();
        messages.Answer_Unscripted(0);
    }
    void TearDown() override { Reset_Joint_State(); }
};
#endif

#endif
