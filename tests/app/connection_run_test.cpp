// The connection of the run: reading the input file at start-up, the
// printed list written from it, and the end of the run with saving, which
// never writes over an input file that could not be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_input_block.h"
#include "app/connection_run.h"
#include "app/program_entry.h"
#include "base/cp850.h"
#include "base/run_file_set.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "joint/connection_data_check.h"
#include "joint/connection_exchange.h"
#include "sheets/connection_dialog_state.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

// The example connection: the defaults with both sides present and six load
// cases, a preface and a tolerance, as the bundled example holds it.
void Build_Example(ConnectionRecord* r) {
    ConnectionRecord_SetDefaults(r);
    // Both cleats at the same height: the main-beam bolts pass through the
    // web of the main beam and hold both.
    r->side[kSideLeft].present = 1;
    // The gauge of the main-beam bolts, t_w + 2 (100 - e), stays within
    // min(14 t, 200) = 14 * 8.6 = 120.4 mm of the IPE400 web: e = 50 gives
    // 7.1 + 100 = 107.1 mm.
    for (ConnectionSide& s : r->side) s.e_x0_ht = 50.0;
    r->print_control.tolerance = 1.0;
    r->print_control.preface = static_cast<char*>(std::malloc(200));
    std::snprintf(r->print_control.preface, 200, "%s",
                  cp850("Anschluss der Nebenträger an den Unterzug in Achse B.\nStahlsorte S235."));
    struct Load { const char* name; double V1z, V2z, N1; };
    const Load loads[] = {{"Eigengewicht", 42000, 38000, 0},   {"Schnee", 25000, 22500, 0},
                          {"Wind Sog", -8000, -7500, 5000},    {"G + S", 67000, 60500, 0},
                          {"G + S + W", 72000, 65000, 3000},   {"Montage", 15000, 0, 0}};
    JointLoads_Alloc(&r->loads, 6, kLoadTableFirst);
    for (int i = 0; i < 6; ++i) {
        JointLoadCase& c = r->loads.cases_a[i];
        std::snprintf(c.name, sizeof c.name, "%s", loads[i].name);
        c.V1z = loads[i].V1z;
        c.V2z = loads[i].V2z;
        c.N1 = loads[i].N1;
        r->loads.cases_b[i] = c;
    }
    CombinationResults_Alloc(r);
    // As the pages leave it: the left side's elements, working values and
    // main-beam bolts brought up to date with the right side's.
    Reset_Connection_Dialog_State();
    Record_To_Dialog(r);
    Apply_Dialog_Change(r);
    Dialog_To_Record(r);
    // As saving writes it: the record as the data check leaves it.
    Check_Connection_Data(r->code, r, nullptr, 0, 0);
}

// The whole input file of a record: the record and its annex block.
std::string Input_File_Of(ConnectionRecord* r) {
    FILE* file = std::tmpfile();
    EXPECT_EQ(ConnectionRecord_Write(file, r), 0);
    Write_Connection_Annex_Block(file);
    std::rewind(file);
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

class ConnectionRun : public JointTest {
protected:
    TempFolder work;
    std::string prefix = work.file("POS");

    void SetUp() override {
        JointTest::SetUp();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 7, 1);
    }
    void TearDown() override {
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    std::string Input() const { return work.file("POS_07.INP"); }
    std::string Last_Message() const {
        const auto all = messages.messages();
        return all.empty() || all.back().lines.empty() ? "" : all.back().lines.back();
    }
};

TEST_F(ConnectionRun, WithoutInputFileTheRecordHasItsInitialValues) {
    EXPECT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(Connection_Record()->type, kTypeCleatsBoltedWelded);
    EXPECT_EQ(Connection_Record()->side[kSideRight].present, 0);
    EXPECT_EQ(Connection_Record()->loads.count, 1);
    EXPECT_EQ(Input_File_Unreadable(), 0);
}

TEST_F(ConnectionRun, TheInputFileAndItsAnnexSetAreRead) {
    OwnedRecord example;
    Build_Example(example.get());
    Set_Active_NAD("EC-Standardparameter");
    ASSERT_TRUE(work.write("POS_07.INP", Input_File_Of(example.get())));
    Set_Active_NAD("Deutschland");
    EXPECT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(ConnectionRecord_Compare(example.get(), Connection_Record()), 1);
    EXPECT_TRUE(Same_Loads(example->loads, Connection_Record()->loads));
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
}

TEST_F(ConnectionRun, SavingReplacesTheInputFileWhole) {
    OwnedRecord example;
    Build_Example(example.get());
    const std::string old_bytes = Input_File_Of(example.get());
    ASSERT_TRUE(work.write("POS_07.INP", old_bytes));
    ASSERT_TRUE(work.write("POS_07.QIN", "x"));
    ASSERT_EQ(Read_Input_File(), kInputRead);
    Connection_Record()->side[kSideRight].s = 12.5;
    EXPECT_EQ(End_Run(1), 1);
    // The new data, the list with the plot files of its drawings (Pos-Id 1),
    // no temporary file left, the run's own temporary files gone.
    EXPECT_EQ(work.names(), (std::vector<std::string>{"POS0001.SPF", "POS001a.SPF", "POS001b.SPF", "POS001c.SPF",
                                                      "POS_07.INP", "POS_07.VUZ"}));
    OwnedRecord saved;
    ASSERT_EQ(Read_Record(File_Content(Input()), saved.get()), 0);
    EXPECT_EQ(saved->side[kSideRight].s, 12.5);
    EXPECT_NE(File_Content(Input()).find("ACTIV_NADNAME"), std::string::npos);
}

TEST_F(ConnectionRun, AnUnreadableInputFileIsNeverWrittenOver) {
    OwnedRecord example;
    Build_Example(example.get());
    const std::string bytes = Input_File_Of(example.get());
    const std::string damaged = bytes.substr(0, bytes.size() / 2);
    ASSERT_TRUE(work.write("POS_07.INP", damaged));

    EXPECT_EQ(Read_Input_File(), kInputUnreadable);
    EXPECT_EQ(Input_File_Unreadable(), 1);
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages()[0].title, "Lesefehler");
    EXPECT_EQ(Connection_Record()->type, kTypeCleatsBolted);  // the defaults

    Connection_Record()->side[kSideRight].s = 30.0;
    EXPECT_EQ(End_Run(1), 0);  // not saved into the input file
    EXPECT_EQ(File_Content(Input()), damaged);
    ASSERT_TRUE(Path_Exists(Input() + ".neu"));
    OwnedRecord rescued;
    ASSERT_EQ(Read_Record(File_Content(Input() + ".neu"), rescued.get()), 0);
    EXPECT_EQ(rescued->side[kSideRight].s, 30.0);
    EXPECT_NE(Last_Message().find("POS_07.INP.neu"), std::string::npos) << Last_Message();

    // A second save keeps the first rescue file too.
    EXPECT_EQ(End_Run(1), 0);
    EXPECT_TRUE(Path_Exists(Input() + ".neu2"));
    EXPECT_EQ(File_Content(Input()), damaged);
}

TEST_F(ConnectionRun, InABatchRunAReadErrorIsNamedOnTheErrorStream) {
    ASSERT_TRUE(work.write("POS_07.INP", " 5\n 0 1 0 1 1 1\n 10\n 1 1 1"));
    Set_Batch_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Input_File(), kInputUnreadable);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read the input file " + Input()), std::string::npos) << err;
    EXPECT_NE(err.find("connection type and methods"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ConnectionRun, AFileWithoutDataGivesTheDefaults) {
    ASSERT_TRUE(work.write("POS_07.INP", " -1\n"));
    EXPECT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(Connection_Record()->type, kTypeCleatsBolted);
    EXPECT_EQ(Input_File_Unreadable(), 0);
}

TEST_F(ConnectionRun, AnInputFileThatCannotBeWrittenIsReported) {
    // The work prefix names a folder that does not exist: nothing can be saved.
    const std::string missing = work.file("gone/POS");
    Set_Work_Path(missing.c_str());
    Form_Component_File_Names(missing.c_str(), 7, 1);
    ASSERT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(End_Run(1), -1);  // the run stays open: nothing typed is lost
    EXPECT_NE(Last_Message().find("kann nicht geschrieben werden"), std::string::npos) << Last_Message();
}

TEST_F(ConnectionRun, QuittingWithoutSavingLeavesTheInputFile) {
    ASSERT_TRUE(work.write("POS_07.INP", " -1\n"));
    ASSERT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(End_Run(0), 0);
    EXPECT_EQ(File_Content(Input()), " -1\n");
    EXPECT_EQ(End_Run(-1), -1);  // cancel and any other answer go back to the loop
    EXPECT_EQ(End_Run(3), -1);
    EXPECT_EQ(File_Content(Input()), " -1\n");
}

// A list written to show data not yet saved (the preview) stays only when
// the run ends by writing the list itself; otherwise the list and the
// drawings go back to how they were, and a drawing that was not there goes.
TEST_F(ConnectionRun, AListOfUnsavedDataIsTakenBackUnlessTheListIsWritten) {
    struct Case {
        int answer;
        bool new_list_stays;
    };
    const Case cases[] = {{kEndAnswerQuit, false}, {kEndAnswerSaveNoList, false}, {kEndAnswerSave, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Reset_Connection_Run();
        OwnedRecord example;
        Build_Example(example.get());
        ASSERT_TRUE(work.write("POS_07.INP", Input_File_Of(example.get())));
        for (const std::string& name : work.names()) {
            if (name != "POS_07.INP") std::remove(work.file(name).c_str());
        }
        ASSERT_TRUE(work.write("POS_07.VUZ", "the saved list\n"));
        ASSERT_TRUE(work.write("POS001a.SPF", "the saved drawing\n"));
        ASSERT_EQ(Read_Input_File(), kInputRead);
        Connection_Record()->side[kSideRight].s = 12.5;  // not saved yet

        EXPECT_EQ(Keep_List_Files(), 0);
        ASSERT_EQ(Write_Printed_List(), 0);
        const std::string shown = File_Content(work.file("POS_07.VUZ"));
        ASSERT_NE(shown, "the saved list\n");
        ASSERT_TRUE(Path_Exists(work.file("POS0001.SPF")));
        EXPECT_EQ(Keep_List_Files(), 0);  // a second preview keeps the first copies
        ASSERT_EQ(Write_Printed_List(), 0);

        EXPECT_GE(End_Run(c.answer), 0);
        if (c.new_list_stays) {
            EXPECT_NE(File_Content(work.file("POS_07.VUZ")), "the saved list\n");
            EXPECT_NE(File_Content(work.file("POS001a.SPF")), "the saved drawing\n");
        } else {
            EXPECT_EQ(File_Content(work.file("POS_07.VUZ")), "the saved list\n");
            EXPECT_EQ(File_Content(work.file("POS001a.SPF")), "the saved drawing\n");
            EXPECT_FALSE(Path_Exists(work.file("POS0001.SPF")));
        }
        for (const std::string& name : work.names()) EXPECT_EQ(name.find(".TMP"), std::string::npos) << name;
    }
}

// "Vorschau" writes its list while a folder stands for a moment under the
// list's name: the drawings go under their names, the list's rename fails,
// and the journal stays for a later run to finish. "speichern" then writes a
// newer set: its commit removes that journal with the preview's new list, so
// that no later start can put the unsaved preview over the saved list.
TEST_F(ConnectionRun, ASavedListIsNeverReplacedByAnEarlierPreviewsJournal) {
    OwnedRecord example;
    Build_Example(example.get());
    ASSERT_TRUE(work.write("POS_07.INP", Input_File_Of(example.get())));
    ASSERT_TRUE(work.write("POS_07.VUZ", "the saved list\n"));
    ASSERT_EQ(Read_Input_File(), kInputRead);
    Connection_Record()->side[kSideRight].s = 12.5;

    // The preview, with the list's name a folder at the moment of its rename.
    EXPECT_EQ(Keep_List_Files(), 0);
    Set_Run_Set_Before_Rename([](int renamed, const char* target) {
        const std::string name = target;
        if (renamed > 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".VUZ") == 0) {
            std::filesystem::remove(name);
            std::filesystem::create_directories(name + "/in the way");
        }
    });
    testing::internal::CaptureStderr();
    EXPECT_NE(Write_Printed_List(), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    Set_Run_Set_Before_Rename(nullptr);
    EXPECT_NE(errors.find("cannot write the printed list"), std::string::npos) << errors;
    int journals = 0;
    for (const std::string& name : work.names()) journals += name.rfind("gkj", 0) == 0;
    ASSERT_EQ(journals, 1) << "the preview's journal stays";
    std::filesystem::remove_all(work.file("POS_07.VUZ"));

    // "speichern und beenden" with changed data: the newer list is written.
    Connection_Record()->side[kSideRight].s = 15.0;
    EXPECT_EQ(End_Run(kEndAnswerSave), 1);
    const std::string saved = File_Content(work.file("POS_07.VUZ"));
    EXPECT_NE(saved.find("Endergebnis"), std::string::npos);
    for (const std::string& name : work.names()) EXPECT_EQ(name.find(".TMP"), std::string::npos) << name;

    // The next start-up finds nothing to finish: the saved list stays.
    Remove_Stale_Run_Files();
    EXPECT_EQ(File_Content(work.file("POS_07.VUZ")), saved);
}

TEST_F(ConnectionRun, TheListHoldsThePrefaceAndTheLoadCases) {
    OwnedRecord example;
    Build_Example(example.get());
    ASSERT_TRUE(work.write("POS_07.INP", Input_File_Of(example.get())));
    Set_Batch_Mode(1);
    ASSERT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(Write_Printed_List(), 0);
    const std::string list = File_Content(work.file("POS_07.VUZ"));
    EXPECT_EQ(list.rfind("#CONTENTS\n", 0), 0u) << list;
    EXPECT_NE(list.find("#LAYOUT RESERVE 16.0000"), std::string::npos);  // graphics on
    EXPECT_NE(list.find(cp850("╬HVorbemerkungen")), std::string::npos);
    EXPECT_NE(list.find(cp850("Schnittgrößen im Gelenk")), std::string::npos);
    EXPECT_NE(list.find(" 6        0.00    15.00     0.00  Montage\n"), std::string::npos) << list;
}

// The bundled example and the batch fixtures are input files written by the
// program itself. GK_WRITE_EXAMPLE=1 writes them anew from Build_Example;
// otherwise the test checks that they still read as that connection.
TEST_F(ConnectionRun, TheBundledExampleIsThisConnection) {
    OwnedRecord example;
    Build_Example(example.get());
    const std::string targets[] = {std::string(GK_SOURCE_DIR) + "/examples/work/POS1_01.INP",
                                   std::string(GK_SOURCE_DIR) + "/tests/fixtures/connection/example.INP"};
    const char* write = std::getenv("GK_WRITE_EXAMPLE");
    for (const std::string& path : targets) {
        SCOPED_TRACE(path);
        if (write != nullptr && std::string(write) == "1") {
            FILE* file = std::fopen(path.c_str(), "w");
            ASSERT_NE(file, nullptr);
            ASSERT_EQ(ConnectionRecord_Write(file, example.get()), 0);
            Write_Connection_Annex_Block(file);
            ASSERT_EQ(std::fclose(file), 0);
        }
        OwnedRecord read;
        ASSERT_EQ(Read_Record(File_Content(path), read.get()), 0) << ConnectionRecord_Read_Error();
        EXPECT_EQ(ConnectionRecord_Compare(example.get(), read.get()), 1);
        EXPECT_TRUE(Same_Loads(example->loads, read->loads));
        EXPECT_TRUE(Same_Print_Control(example->print_control, read->print_control));
    }
}

}  // namespace
