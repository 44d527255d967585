// What the window saves is what the batch computes: the list that "speichern
// und beenden" writes is the batch list of the input file it saves, byte for
// byte, and saving a connection that was not changed writes the input file
// it was read from.
//
// The window's side of each case runs in this process as the edit loop runs
// it: the input file read, the change of the pages applied once at the
// start, the record edited as the pages leave it (bolts in the units of the
// bolt form, forces in N), the change applied, and the end with saving. The
// batch side is the program's own entry with "-refresh" on a copy of the
// saved file in a folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/main_pages.h"
#include "app/main_sheet.h"
#include "app/program_entry.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "base/position_info.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "material_forms/fastener_form.h"
#include "material_forms/material_forms.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

std::string Example_File(const std::string& example, const char* name) {
    return std::string(GK_SOURCE_DIR) + "/examples/" + example + "/" + name;
}

class SavedRun : public JointTest {
protected:
    // The program's own folder, whose version the list's head names.
    EnvironmentOverride program_exec{"EXEC", GK_BIN_DIR};

    void TearDown() override {
        Close_Main_Sheet();
        Reset_Main_Sheet();
        Reset_View_Areas();
        Screen_Reset();
        Set_Connection_Dialog_Bridge(nullptr);
        Reset_Connection_Dialog_State();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Position_Info();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }

    // The window's run in the folder holding POS1_01.INP and POS1_01.TXT, up
    // to the first pass of the edit loop: the input read and the pages'
    // change applied, as the main sheet starts.
    ConnectionRecord* Start_Window_Run(const TempFolder& work) {
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Connection_Dialog_State();
        // The bolt and material forms start as in a fresh run.
        Reset_Fastener_Form_State();
        Reset_Material_Form_State();
        Set_Batch_Mode(0);
        const std::string prefix = work.file("POS1");
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 1, 1);
        Set_Title_File_Name(Title_File_Name());
        Read_Position_Info(prefix.c_str());
        Install_Connection_Dialog_Bridge();
        Screen_Reset();
        Reset_View_Areas();
        Reset_Main_Sheet();
        Init_Screen_Colours();
        Define_Main_Sheet();
        EXPECT_EQ(Read_Input_File(), kInputRead);
        Start_Main_Sheet();
        // Every input page shown once, as the user looks at them.
        for (int page : {kPageGeneral, kPageMainBeam, kPageRightSide, kPageLeftSide}) {
            Clear_View_Area(Main_Page_Area());
            Build_Main_Page(page, Main_Page_Area(), 0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        }
        return Connection_Record();
    }

    // One pass of the edit loop after the pages changed the record.
    static void Apply_Page_Change(ConnectionRecord* r) {
        if (After_Sheet_Edit(r) == 0) Bridge_Apply_Dialog_Change(r);
    }

    // The batch run of the input file (with the title file beside it) in a
    // folder of its own; the list it wrote.
    std::string Batch_List(const std::string& input, const std::string& title) {
        Set_Connection_Dialog_Bridge(nullptr);
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Position_Info();
        TempFolder work;
        EXPECT_TRUE(work.write("POS1_01.INP", input));
        EXPECT_TRUE(work.write("POS1_01.TXT", title));
        std::vector<std::string> args = {"gelenkanschl", work.file("POS1"), "0", "1", "1", "-refresh"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(Program_Main(static_cast<int>(args.size()), argv.data()), 1);
        return File_Content(work.file("POS1_01.VUZ"));
    }
};

// The lines in which two texts differ, for the failure message.
std::string Line_Differences(const std::string& a, const std::string& b) {
    const std::vector<std::string> la = Lines_Of(a), lb = Lines_Of(b);
    std::string out;
    for (size_t i = 0; i < std::max(la.size(), lb.size()) && out.size() < 4000; ++i) {
        const std::string x = i < la.size() ? la[i] : "", y = i < lb.size() ? lb[i] : "";
        if (x != y) out += "line " + std::to_string(i + 1) + ":\n  " + x + "\n  " + y + "\n";
    }
    return out;
}

// Each example edited on the pages: a larger shear force and M24 bolts,
// which put the fin plate's eccentricity (t_p + t_w) / 2 = (10 + 7.1) / 2 =
// 8.55 mm on the rounding edge of its printed tenth.
TEST_F(SavedRun, TheWindowsListIsTheBatchListOfTheSavedFile) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        TempFolder work;
        std::filesystem::copy(Example_File(example, "POS1_01.INP"), work.file("POS1_01.INP"));
        std::filesystem::copy(Example_File(example, "POS1_01.TXT"), work.file("POS1_01.TXT"));
        ConnectionRecord* r = Start_Window_Run(work);
        ASSERT_TRUE(r->uniform_bolts);
        r->fastener.size_index = 8;  // M24
        for (int i = 0; i < r->loads.count; ++i) r->loads.cases_a[i].V1z = r->loads.cases_b[i].V1z = 80000.0;
        Apply_Page_Change(r);
        ASSERT_EQ(End_Run(kEndAnswerSave), 1);
        const std::string window_list = File_Content(work.file("POS1_01.VUZ"));
        const std::string saved = File_Content(work.file("POS1_01.INP"));
        ASSERT_FALSE(window_list.empty());
        const std::string batch_list = Batch_List(saved, File_Content(work.file("POS1_01.TXT")));
        EXPECT_TRUE(window_list == batch_list) << Line_Differences(window_list, batch_list);
    }
}

// Reading a bundled input file and saving it unchanged, in the window and
// through the record's own reader and writer, writes the bytes it read.
TEST_F(SavedRun, SavingAnUnchangedExampleWritesTheFileItWasReadFrom) {
    std::vector<std::string> inputs;
    for (const char* example : kExamples) inputs.push_back(Example_File(example, "POS1_01.INP"));
    inputs.push_back(std::string(GK_SOURCE_DIR) + "/examples/work/POS1_01.INP");
    inputs.push_back(std::string(GK_SOURCE_DIR) + "/tests/fixtures/connection/example.INP");
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        const std::string bytes = File_Content(input);
        ASSERT_FALSE(bytes.empty());

        TextFile in(bytes);
        OwnedRecord record;
        ASSERT_EQ(ConnectionRecord_Read(in.get(), record.get()), 0);
        const long block_end = std::ftell(in.get());
        ASSERT_GT(block_end, 0);
        // The connection block, up to its last line end; the annex block follows.
        const std::string block = bytes.substr(0, static_cast<size_t>(block_end) + 1);
        const std::string written = Written_Record(record.get());
        EXPECT_TRUE(written == block) << Line_Differences(block, written);

        TempFolder work;
        ASSERT_TRUE(work.write("POS1_01.INP", bytes));
        ASSERT_TRUE(work.write("POS1_01.TXT", "1: Beispiel\n"));
        Start_Window_Run(work);
        ASSERT_EQ(End_Run(kEndAnswerSaveNoList), 1);
        const std::string saved = File_Content(work.file("POS1_01.INP"));
        EXPECT_TRUE(saved == bytes) << Line_Differences(bytes, saved);
    }
}

}  // namespace
