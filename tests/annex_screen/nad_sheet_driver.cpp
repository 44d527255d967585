// The driver of the selection sheet on a screen: makes the set
// "EC-Standardparameter" active, opens the selection sheet on the shipped
// sets (the test clicks the row "Deutschland" and OK), re-applies the normed
// safety factors and shows them in the safety-factor form on a sheet of its
// own (the test photographs it and closes it), printing the values the
// form's fields hold; then opens the selection sheet again (the test clicks
// another row and cancels) and prints whether the whole active state came
// back.
//
//   nad_sheet_driver TITLE [--script]
//       prints "sheet <x1> <y1>" (the sheet's top left corner on the
//       screen), "open <n>" before the n-th opening, "after-ok ...",
//       "form gM0=... gM1=... gM2=..." (the fields of the form) while the
//       form is shown, "form closed", and "after-cancel ... restored=<0|1>". With --script (no display) the
//       driver queues the same clicks itself. Exit code 0 when "Deutschland"
//       became active with its γ values and cancel restored everything.

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/active_nad.h"
#include "annex_pages/nad_selection.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "material_forms/material_forms.h"
#include "material/safety_factor_set.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

// The active set as an annex file, with its name and code.
std::string Active_State(const std::string& folder) {
    const std::string prefix = folder + "/state";
    if (!Dump_Active_NAD(prefix.c_str())) return "";
    std::string bytes;
    if (FILE* f = std::fopen((prefix + "_EC2.NAD").c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return std::string(Get_Active_NAD_Name()) + "|" + std::to_string(Get_Active_NAD_Code()) + "|" + bytes;
}

SafetyFactorSet Factors() {
    SafetyFactorSet set;
    Init_Safety_Factors(&set);
    set.normed = 1;
    Update_Safety_Factors(&set);
    return set;
}

// The value the form's number field bound to the factor shows; -1 without one.
double Field_Value(int area, const double* factor) {
    const Scrollable_View_Area* record = View_Area(area);
    for (const AreaItem* item = record ? record->first_item : nullptr; item; item = item->next)
        if (item->kind == kItemFloatField && item->value == factor) return *item->value;
    return -1;
}

// The safety factors in their form on a sheet of their own, until it is
// closed (its OK button, Esc or the window's close button).
void Show_Safety_Factors_Form(SafetyFactorSet* set, bool script) {
    const int x1 = 40, y1 = 40, x2 = NPIXEL_X() - 41, y2 = NPIXEL_Y() - 41;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Teilsicherheitsbeiwerte", 4, 0);
    const int previous_break = Set_Windows_Break_Button(8);
    Add_Single_Button_to_PS(x2 - 50, y2 - 35, 1, 8, 1, SYMBOLIC_OK_RASTER, 0);
    const int area = Define_Scrollable_View_Area(x1 + 10, y1 + 35, x2 - 10, y2 - 45, 0, 1);
    int y = 20;
    Safety_Factors_Form(set, area, 10, &y, 20, 10, 0, 1, 0, 1);  // all eleven factors
    Update_View_Area(area);
    Activate_Prop_Sheet();
    std::printf("form gM0=%.2f gM1=%.2f gM2=%.2f ok %d %d\n", Field_Value(area, &set->gamma_M0),
                Field_Value(area, &set->gamma_M1), Field_Value(area, &set->gamma_M2), x2 - 50 + 10, y2 - 35 + 10);
    std::fflush(stdout);
    if (script) Post_Click(x2 - 50 + 10, y2 - 35 + 10);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 8 || code < 0) break;
        if (code == kViewAreaEventCode) Handle_View_Area_Event(area);
    }
    Delete_View_Area(area);
    Set_Windows_Break_Button(previous_break);
    Undefine_Prop_Sheet();
    std::printf("form closed\n");
    std::fflush(stdout);
}

void Click_Row(int x1, int y1, int row) { Post_Click(x1 + 12 + 100, y1 + 60 + 5 + 25 * row + 10); }

}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "NadSheet";
    const bool script = argc > 2 && std::strcmp(argv[2], "--script") == 0;
    const char* temp = std::getenv("DRAM");
    const std::string folder = temp ? temp : ".";
    KSVSetFrameTitle(title);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_RFont();
    Draw_Prop_Sheet_Box(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);

    Set_Active_NAD("EC-Standardparameter");
    const int x1 = NPIXEL_X() / 2 - 145, y1 = NPIXEL_Y() / 2 - 145;
    std::printf("sheet %d %d\n", x1, y1);
    std::fflush(stdout);

    // Deutschland (row 1) clicked and confirmed.
    if (script) {
        Click_Row(x1, y1, 1);
        Post_Click(x1 + 260, y1 + 271);
    }
    std::printf("open 1\n");
    std::fflush(stdout);
    NAD_Selection_Sheet();
    const SafetyFactorSet german = Factors();
    std::printf("after-ok name=%s gM0=%.2f gM1=%.2f gM2=%.2f\n", Get_Active_NAD_Name(), german.gamma_M0,
                german.gamma_M1, german.gamma_M2);
    std::fflush(stdout);
    SafetyFactorSet shown = german;
    Show_Safety_Factors_Form(&shown, script);
    const std::string before = Active_State(folder);

    // EC-Standardparameter (row 0) clicked, then cancel.
    if (script) {
        Click_Row(x1, y1, 0);
        Post_Click(x1 + 26, y1 + 271);
    }
    std::printf("open 2\n");
    std::fflush(stdout);
    NAD_Selection_Sheet();
    const SafetyFactorSet after = Factors();
    const bool restored = Active_State(folder) == before && Compare_Safety_Factors(&german, &after) == 1;
    std::printf("after-cancel name=%s gM1=%.2f restored=%d\n", Get_Active_NAD_Name(), after.gamma_M1,
                restored ? 1 : 0);
    std::fflush(stdout);

    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    const bool german_active = std::strcmp(Get_Active_NAD_Name(), "Deutschland") == 0 && german.gamma_M1 > 1.09 &&
                               german.gamma_M1 < 1.11;
    return german_active && restored ? 0 : 1;
}
