// Environment services and current-object accessors: folders, user settings
// with bounded copies, and the accessors' variables with their defaults.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "platform/window/environment.h"
#include "support/platform_fixtures.h"
#include "support/test_clock.h"

using platform_test::EnvironmentOverride;

namespace {

TEST(KSVGetEnv, FolderOrNullWhenUnsetOrEmpty) {
    {
        EnvironmentOverride exec("EXEC", "/opt/ksv/prog");
        EXPECT_STREQ(KSVGetEnv("EXEC"), "/opt/ksv/prog");
    }
    {
        EnvironmentOverride exec("EXEC", "");
        EXPECT_EQ(KSVGetEnv("EXEC"), nullptr);
    }
    EnvironmentOverride exec("EXEC", nullptr);
    EXPECT_EQ(KSVGetEnv("EXEC"), nullptr);
    EXPECT_EQ(KSVGetEnv(nullptr), nullptr);
    EXPECT_EQ(KSVGetEnv(""), nullptr);
}

TEST(KSVGetUserString, ReadsTheSettingAndNeverPassesTheBuffer) {
    EnvironmentOverride key("KSV_USER_UseSheetBreakShortKey", "12345");
    char buffer[8];
    EXPECT_EQ(KSVGetUserString("UseSheetBreakShortKey", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "12345");

    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(KSVGetUserString("UseSheetBreakShortKey", small, 4), 1);
    EXPECT_EQ(std::string(small, 4), std::string("123\0", 4)) << "cut to size - 1";

    EXPECT_EQ(KSVGetUserString("usesheetbreakshortkey", buffer, sizeof buffer), 0) << "keys keep their case";
    EXPECT_STREQ(buffer, "");
}

TEST(KSVGetUserString, MissingEmptyAndInvalidKeys) {
    EnvironmentOverride missing("KSV_USER_UseSheetOkShortKey", nullptr);
    EnvironmentOverride empty("KSV_USER_UseSheetHelpShortKey", "");
    char buffer[21] = "stale";
    EXPECT_EQ(KSVGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    strcpy(buffer, "stale");
    EXPECT_EQ(KSVGetUserString("UseSheetHelpShortKey", buffer, sizeof buffer), 1) << "set, but empty";
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(KSVGetUserString(nullptr, buffer, sizeof buffer), 0);
    EXPECT_EQ(KSVGetUserString("", buffer, sizeof buffer), 0);
    EXPECT_EQ(KSVGetUserString("A=B", buffer, sizeof buffer), 0);
    EXPECT_EQ(KSVGetUserString("UseSheetHelpShortKey", nullptr, 0), 1) << "no buffer: only the answer";
}

TEST(CurrentObject, DefaultsLetABatchRunWork) {
    const char* names[] = {"KSV_APPLICATION_NUMBER", "KSV_OBJECT_ID",   "KSV_PRIVATE_DATAPATH", "KSV_PROGRAMPATH",
                           "KSV_BASICNAME",          "KSV_FILERNAME",   "KSV_SUFFIXNAME",       "KSV_PROGRAMNAME",
                           "KSV_PROGRAMSTRING",      "KSV_VERSIONSTRING", "DRAM"};
    std::vector<std::unique_ptr<EnvironmentOverride>> cleared;
    for (const char* name : names) cleared.push_back(std::make_unique<EnvironmentOverride>(name, nullptr));
    EnvironmentOverride exec("EXEC", "/opt/prog");
    CurOb_Set_Work_Folder("/work/pos");

    EXPECT_EQ(CurOb_Application_Number(), 157);
    EXPECT_EQ(CurOb_Object_Id(), 0);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/work/pos");
    EXPECT_STREQ(CurOb_Programpath(), "/opt/prog");
    EXPECT_EQ(CurOb_Basicname(), nullptr);
    EXPECT_EQ(CurOb_Filername(), nullptr);
    EXPECT_EQ(CurOb_Suffixname(), nullptr);
    EXPECT_EQ(CurOb_Programname(), nullptr);
    EXPECT_EQ(CurOb_Programstring(), nullptr);
    EXPECT_EQ(CurOb_Versionstring(), nullptr);

    CurOb_Set_Work_Folder("");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr) << "no path known at all";
}

TEST(CurrentObject, PrivateDataPathPrefersItsVariableThenDram) {
    CurOb_Set_Work_Folder("/work/pos");
    {
        EnvironmentOverride dram("DRAM", "/home/user/ksv");
        EnvironmentOverride own("KSV_PRIVATE_DATAPATH", nullptr);
        EXPECT_STREQ(CurOb_Privat_Datapath(), "/home/user/ksv");
        EnvironmentOverride set("KSV_PRIVATE_DATAPATH", "/private");
        EXPECT_STREQ(CurOb_Privat_Datapath(), "/private");
    }
    EnvironmentOverride dram("DRAM", "");
    EnvironmentOverride own("KSV_PRIVATE_DATAPATH", "");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/work/pos") << "empty variables count as unset";
    CurOb_Set_Work_Folder(nullptr);
}

TEST(CurrentObject, VariablesOverrideTheDefaults) {
    struct Case { const char* variable; const char* value; const char* (*accessor)(); };
    const Case cases[] = {
        {"KSV_BASICNAME", "Beam B1", CurOb_Basicname},   {"KSV_FILERNAME", "Filer", CurOb_Filername},
        {"KSV_SUFFIXNAME", "_01", CurOb_Suffixname},        {"KSV_PROGRAMNAME", "gelenkanschl", CurOb_Programname},
        {"KSV_PROGRAMPATH", "/other/prog", CurOb_Programpath}, {"KSV_PROGRAMSTRING", "Q8-DI3", CurOb_Programstring},
        {"KSV_VERSIONSTRING", "5.1", CurOb_Versionstring},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        EnvironmentOverride set(c.variable, c.value);
        EXPECT_STREQ(c.accessor(), c.value);
    }
}

TEST(CurrentObject, NumbersFromVariablesOnlyWhenTheyAreWholeIntegers) {
    struct Case { const char* value; int want; };
    const Case cases[] = {{"166", 166}, {"-3", -3}, {"", 157}, {"15x", 157}, {"x", 157}, {"99999999999", 157}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EnvironmentOverride set("KSV_APPLICATION_NUMBER", c.value);
        EXPECT_EQ(CurOb_Application_Number(), c.want);
    }
    EnvironmentOverride id("KSV_OBJECT_ID", "42");
    EXPECT_EQ(CurOb_Object_Id(), 42);
}

int sleep_ticks = 0;
void Count_Tick(void*, unsigned, unsigned, unsigned long) { ++sleep_ticks; }

TEST(KSVSleep, WaitsWhileTheTimersKeepRunning) {
    Timers_Reset();
    {
        // On the test's clock every step of the wait shows: a 10 ms timer
        // ticks at 10, 20, ..., 100 ms, the last tick in the pump that ends
        // the wait, and the wait ends at 100 ms, not earlier and not later.
        TestClock clock;
        sleep_ticks = 0;
        ASSERT_NE(SetTimer(nullptr, 54321, 10, Count_Tick), 0u);
        KSVSleep(100);
        EXPECT_EQ(clock.Elapsed_Ms(), 100);
        EXPECT_EQ(sleep_ticks, 10) << "a 10 ms timer ticks during a 100 ms sleep";
        Timers_Reset();
    }
    {
        // A machine under load: every sleep lasts 25 ms longer than asked.
        // The steps end at 35, 70, 105 ms: the timer ticks once per step (it
        // was due each time; late ticks do not pile up) and the wait still
        // lasts at least 100 ms.
        TestClock clock(25);
        sleep_ticks = 0;
        ASSERT_NE(SetTimer(nullptr, 54321, 10, Count_Tick), 0u);
        KSVSleep(100);
        EXPECT_EQ(clock.Elapsed_Ms(), 105);
        EXPECT_EQ(clock.Sleeps(), 3);
        EXPECT_EQ(sleep_ticks, 3);
        Timers_Reset();
    }
    // On the system's clock, whatever the load: the wait lasts at least its
    // time, and a timer due before its end runs in it.
    sleep_ticks = 0;
    ASSERT_NE(SetTimer(nullptr, 54321, 10, Count_Tick), 0u);
    const auto start = std::chrono::steady_clock::now();
    KSVSleep(100);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_GE(sleep_ticks, 1);
    Timers_Reset();
    KSVSleep(-5);  // returns at once
}

}  // namespace
