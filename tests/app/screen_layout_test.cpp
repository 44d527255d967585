// Every text the engineer reads on the headless screen can be read: for each
// bundled example the six register pages as the main sheet shows them (at
// the top and scrolled to the bottom), print control (as saved, and with the
// tabular results, a numbered detailed combination and the graphics scale
// shown), the end sheet and the question and information sheets the pages
// open (the text import, the component import, many combinations). No text
// may lie over another text, run into its neighbour on its line, be cut by
// its view or leave its sheet, be partly painted over by a field, run out
// of the band or field it stands on (the pale bands behind the export and
// import buttons), or touch the dotted frame of a number field on its page
// (a unit read as part of the field). Every screen is kept as a PNG in
// build/tests/screen_layout/.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/loads_page.h"
#include "app/main_sheet.h"
#include "app/print_control_sheet.h"
#include "app/program_entry.h"
#include "app/session_sheets.h"
#include "app/viewer_link.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "dialog/view_area.h"
#include "dialog/view_area_boxes.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_script.h"
#include "dialog/table_editor.h"
#include "sheets/action_button.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/load_table.h"
#include "sheets/loads_page_variant.h"
#include "sheets/section_page.h"
#include "support/connection_fixture.h"
#include "support/layout_screen.h"

namespace {

namespace fs = std::filesystem;
using platform_test::EnvironmentOverride;
using platform_test::TempFolder;

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

// The pages in the register's order: id and name.
struct PageTab {
    int id;
    const char* name;
};
const PageTab kTabs[] = {{10001, "general"}, {10002, "main_beam"}, {10004, "right_side"},
                         {10003, "left_side"}, {10005, "loads"},    {10006, "results"}};

// What the edit script does when a sheet waits for the user: looks at the
// screen (its faults, its picture) and answers with the next code.
struct Look {
    LayoutScreen* screen = nullptr;
    std::string where;             // the name of the screen now
    fs::path folder;               // where its picture goes
    std::vector<int> answers;      // the codes still to give; then the close code
    std::vector<std::string> faults;
    std::set<std::string> seen;    // screens already pictured
    std::function<void()> before;  // runs before the screen is looked at (a scroll)
};
Look* look = nullptr;

// The texts of the page that meet the frame of one of its number fields.
std::vector<std::string> Field_Frame_Faults() {
    std::vector<std::string> faults;
    const std::vector<AreaItemBox> boxes = View_Area_Item_Boxes(Main_Page_Area());
    auto str = [](const AreaItemBox& b) {
        return "[" + std::to_string(b.x1) + "," + std::to_string(b.y1) + " - " + std::to_string(b.x2) + "," +
               std::to_string(b.y2) + "]";
    };
    for (const AreaItemBox& field : boxes) {
        if (!field.field) continue;
        for (const AreaItemBox& text : boxes) {
            if (text.field || text.x1 > field.x2 || field.x1 > text.x2 || text.y1 > field.y2 || field.y1 > text.y2)
                continue;
            faults.push_back("\"" + text.text + "\" " + str(text) + " touches the field " + str(field));
        }
    }
    return faults;
}

int Look_At_The_Screen(int* code) {
    if (look->before) {
        auto before = std::move(look->before);
        look->before = nullptr;
        before();
    }
    std::vector<std::string> faults = look->screen->Faults();
    for (const std::string& f : Field_Frame_Faults()) faults.push_back(f);
    for (const std::string& f : faults) {
        const std::string line = look->where + ": " + f;
        if (std::find(look->faults.begin(), look->faults.end(), line) == look->faults.end())
            look->faults.push_back(line);
    }
    if (look->seen.insert(look->where).second) Screen_Write_PNG((look->folder / (look->where + ".png")).c_str());
    if (look->answers.empty()) return 0;
    *code = look->answers.front();
    look->answers.erase(look->answers.begin());
    return 1;
}

class ScreenLayout : public JointTest {
protected:
    TempFolder work;
    EnvironmentOverride viewer{"KSV_PDF_VIEWER", nullptr};
    EnvironmentOverride path{"PATH", work.path().c_str()};  // no desktop opener
    fs::path out = fs::path(GK_BINARY_DIR) / "tests" / "screen_layout";
    LayoutScreen* screen = nullptr;
    Look state;

    void SetUp() override {
        JointTest::SetUp();
        fs::create_directories(out);
    }

    // The example's work folder copied, read and shown on the main sheet.
    void Open(const char* example) {
        Screen_Reset();
        Reset_View_Areas();
        Reset_Main_Sheet();
        Reset_Session_Sheets();
        Reset_PrintControl_Sheet();
        Reset_Viewer_Link();
        Reset_Program_Entry();
        Reset_Connection_Run();
        // Each example starts as a fresh run: no page keeps the last one's tables.
        Reset_Loads_Page();
        Reset_Load_Table();
        Reset_Loads_Page_Variant();
        Reset_Table_Editors();
        Reset_Section_Page();
        Reset_Action_Buttons();
        Reset_Connection_Dialog_State();
        Set_Batch_Mode(0);
        const fs::path from = fs::path(GK_SOURCE_DIR) / "examples" / example;
        for (const char* file : {"POS1_01.INP", "POS1_01.TXT"})
            fs::copy_file(from / file, fs::path(work.path()) / file, fs::copy_options::overwrite_existing);
        const std::string prefix = work.file("POS1");
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 1, 1);
        Init_Screen_Colours();
        Read_Input_File();
        Define_Main_Sheet();
        Start_Main_Sheet();
        state = Look{};
        state.folder = out;
        look = &state;
        Set_Prop_Sheet_Edit_Script(Look_At_The_Screen);
    }
    void TearDown() override {
        Set_Prop_Sheet_Edit_Script(nullptr);
        look = nullptr;
        delete screen;
        screen = nullptr;
        Close_Main_Sheet();
        Reset_Main_Sheet();
        Reset_View_Areas();
        Screen_Reset();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    // Watches the screen from now on (after the sheet was opened, so that
    // the window layer's reset does not take the device away).
    void Watch() {
        delete screen;
        screen = new LayoutScreen;
        state.screen = screen;
    }
    // One pass of the main sheet on the page; the edit answers with the code.
    // No page is wider than its view on this screen: a horizontal slider
    // would scroll nothing into sight.
    void Pass(const std::string& where, int code) {
        state.where = where;
        state.answers = {code};
        Main_Sheet_Pass();
        if (const Scrollable_View_Area* a = View_Area(Main_Page_Area())) {
            EXPECT_LE(a->content_width, a->x2 - a->x1) << where << ": the page is wider than its view";
        }
    }
    // The page area scrolled to the end of its content before the look.
    void Pass_Scrolled(const std::string& where, int code) {
        state.where = where;
        state.answers = {code};
        state.before = [] {
            const Scrollable_View_Area* a = View_Area(Main_Page_Area());
            if (a == nullptr) return;
            Set_Scrollable_Area_PS(a->handle, 1 << 20, 1 << 20);
            Redraw_Scrollable_Area_PS(a->handle);
        };
        Main_Sheet_Pass();
    }
    void Sheet(const std::string& where, int code, const std::function<void()>& open) {
        state.where = where;
        state.answers = {code};
        open();
    }
};

TEST_F(ScreenLayout, EveryTextOfEveryPageAndSheetOfTheExamplesCanBeRead) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        Open(example);
        Watch();
        const std::string name = example;
        for (size_t i = 0; i < std::size(kTabs); ++i) {
            const PageTab& tab = kTabs[i];
            Set_Current_Page(tab.id - 10000);
            if (tab.id == 10006) Main_Sheet_Dispatch(10006, Current_Page());
            Pass(name + "_" + tab.name, tab.id);
            Pass_Scrolled(name + "_" + tab.name + "_end", tab.id);
        }
        // Both sides: the left beam as the right one, as "wie rechts" makes it.
        ConnectionRecord* r = Connection_Record();
        if (!r->side[kSideLeft].present) {
            ConnectionSide_CopyChecked(&r->side[kSideRight], &r->side[kSideLeft]);
            r->side[kSideLeft].present = 1;
            Record_To_Dialog(r);
            Apply_Dialog_Change(r);
        }
        for (const PageTab& tab : {kTabs[1], kTabs[2], kTabs[3], kTabs[5]}) {
            Set_Current_Page(tab.id - 10000);
            if (tab.id == 10006) Main_Sheet_Dispatch(10006, Current_Page());
            Pass(name + "_two_sided_" + tab.name, tab.id);
        }
        Set_Current_Page(kPageGeneral);
        Pass(name + "_general_again", kMainRegisterFirst);
        // The general page with the values of its own ("Vorgabe") of the
        // uniform grade and bolts shown.
        int* const own[] = {&r->uniform_grade, &r->uniform_material.user_values, &r->uniform_bolts,
                            &r->fastener.nonstandard_size, &r->fastener.user_strengths};
        int kept[std::size(own)];
        for (size_t k = 0; k < std::size(own); ++k) {
            kept[k] = *own[k];
            *own[k] = 1;
        }
        Record_To_Dialog(r);
        Apply_Dialog_Change(r);
        Pass(name + "_general_own_values", kMainRegisterFirst);
        Pass_Scrolled(name + "_general_own_values_end", kMainRegisterFirst);
        for (size_t k = 0; k < std::size(own); ++k) *own[k] = kept[k];
        Record_To_Dialog(r);
        Apply_Dialog_Change(r);
        Pass(name + "_general_restored", kMainRegisterFirst);
        Sheet(name + "_print_control", 9, [] { Main_Bar_Action(kActionPrintControl); });
        r->print_control.graphics = 1;
        r->print_control.results_level = 3;
        r->print_control.detail = -3;
        Sheet(name + "_print_control_detail", 9, [] { Main_Bar_Action(kActionPrintControl); });
        Sheet(name + "_end_sheet", 1, [] { End_Session_Sheet(); });
        Sheet(name + "_end_sheet_three", 1, [] { End_Session_Sheet(1); });
        Sheet(name + "_text_import", 1, [] { Import_Text_Loads(); });
        Sheet(name + "_component_import", 1, [] { Import_KSVExport_Loads(); });
        Sheet(name + "_many_combinations", 1,
              [] { Confirm_Sheet(1, 390, 115, nullptr, nullptr, Many_Combinations_Text); });
        EXPECT_EQ(Joined(state.faults), "");
        Set_Prop_Sheet_Edit_Script(nullptr);
        delete screen;
        screen = nullptr;
        Close_Main_Sheet();
    }
}

}  // namespace
