// Batch runs one after another in one process, each in a work folder of its
// own: whatever a run leaves behind in the process (the section import's
// kept models, the held section input file, the section values kept per
// description) never changes what a later run writes. Each list is the one
// a fresh process writes for the same input: the committed list of the
// bundled example, which BundledExamples checks against a fresh batch run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/program_entry.h"
#include "base/work_path.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

std::string Example_File(const std::string& example, const char* name) {
    return std::string(GK_SOURCE_DIR) + "/examples/" + example + "/" + name;
}

class RunsInOneProcess : public JointTest {
protected:
    // The program's own folder, whose version the list's head names.
    EnvironmentOverride program_exec{"EXEC", GK_BIN_DIR};

    void TearDown() override {
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }

    // The batch run of the example in a new work folder, through the
    // program's entry as its command line starts it; the list it wrote.
    std::string Batch_List(const std::string& example) {
        TempFolder work;
        std::filesystem::copy(Example_File(example, "POS1_01.INP"), work.file("POS1_01.INP"));
        std::filesystem::copy(Example_File(example, "POS1_01.TXT"), work.file("POS1_01.TXT"));
        std::vector<std::string> args = {"gelenkanschl", work.file("POS1"), "0", "1", "1", "-refresh"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(Program_Main(static_cast<int>(args.size()), argv.data()), 1);
        return File_Content(work.file("POS1_01.VUZ"));
    }
};

// Every example after every other kind of connection, and after itself: the
// fin plate's notched beam is described through the section import, whose
// kept models the runs before it made in folders that are gone.
TEST_F(RunsInOneProcess, EachListIsTheOneAFreshProcessWrites) {
    const std::vector<std::string> runs = {"fin_plate",     "cleats_bolted_welded", "cleats_bolted", "end_plate",
                                           "fin_plate",     "fin_plate",            "end_plate",     "cleats_bolted",
                                           "cleats_bolted_welded"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1) + ": " + runs[i]);
        const std::string list = Batch_List(runs[i]);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos);
        EXPECT_TRUE(list == File_Content(Example_File(runs[i], "POS1_01.VUZ"))) << "the fresh process's list";
    }
}

}  // namespace
