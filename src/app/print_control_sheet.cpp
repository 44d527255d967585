// The sheet "Ausdrucksteuerung" and the preface editor (see
// print_control_sheet.h).
//
// The form, top to bottom (x from the area's left edge, rows 22 apart):
// the band "Eingabeprotokoll"; the button "Vorbemerkungen" with the line
// count; for 157 and 170 "fotorealistische Darstellung"; "Grafik" with its
// scale; "Eingabeparameter"; "Bemessungskräfte" (152) or
// "Materialsicherheitsbeiwerte"; "zusätzliche Informationen", "Parameter
// des nationalen Anhangs", "Vorschriften"; the band "Ergebnisse"; the
// extent of the results as radio buttons (which ones by application
// number), with the detail choice under "tabellarisch"; the check box of
// switch 6 where the application has one; "Zwischenergebnisse",
// "Erläuterungsskizzen", "Abschnittsnummerierung unterdrücken" and the
// tolerance. 150 and 152 end after "minimal" with "Abschnittsnummerierung
// unterdrücken".

#include "app/print_control_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/state_dump.h"
#include "base/cp850.h"
#include "base/memory.h"
#include "base/messages.h"
#include "dialog/field_clamps.h"
#include "dialog/text_width.h"
#include "dialog/user_comment.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "drawing/screen_colours.h"
#include "joint/print_control.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "sheets/action_button.h"

namespace {

constexpr int kCancelCode = 9;
constexpr int kOkCode = 8;
constexpr int kAreaCode = 1;
constexpr int kPrefaceMinLength = 5;
constexpr int kPrefaceLineWidth = 110;
constexpr int kLeft = 55;
constexpr int kRow = 22;
constexpr int kRadioRow = 18;

struct SheetState {
    bool centre_set = false;
    int cx = 0, cy = 0;
    int preface_request = 0;
    int line_count = 0;
    int detail_choice = 1;
    double detail_number = 1.0;
};
SheetState st;

int Application() { return CurOb_Application_Number(); }

int* Enabled() { return &Screen_Colours.enabled; }

// The places of the items that follow a text in its row: the form's own
// place, or further right where the screen's letters of the text reach it,
// so that a blank stays between them. A number field's frame stands
// kFieldFrame left of its value.
constexpr int kFieldFrame = 7;

int Blank() { return Text_Pixel_Width_In_Font(" ", Screen_Colours.font_normal); }

int After_Text(int x, const char* text, int place) {
    return std::max(place, x + Text_Pixel_Width_In_Font(text, Screen_Colours.font_normal) + Blank());
}

int Field_After_Text(int x, const char* text, int place) {
    return std::max(place, x + Text_Pixel_Width_In_Font(text, Screen_Colours.font_normal) + Blank() + kFieldFrame);
}

// After a number field at x showing the value in the format.
int After_Field(int x, const char* format, double value, int place) {
    char shown[64];
    std::snprintf(shown, sizeof shown, format, value);
    return std::max(place, x + Text_Pixel_Width_In_Font(shown, Screen_Colours.font_normal) + kFieldFrame + Blank());
}

void Band(int area, int y, const char* title) {
    Add_Rect_to_View_Area(area, 10, y, 340, y + 20, Nearest_RGB_Color(203, 248, 235));
    Add_Text_to_View_Area(area, 20, y + 15, title, Screen_Colours.font_bold, Screen_Colours.black, 0);
}

void Check(int area, int x, int y, const char* label, int* value) {
    Add_Checkbox_to_View_Area(area, x, y, label, Screen_Colours.font_normal, Screen_Colours.black, value, Enabled());
}

void Radio(int area, int x, int y, const char* label, int value, int* variable) {
    Add_Radio_Button_to_View_Area(area, x, y, label, Screen_Colours.font_normal, Screen_Colours.black, value, variable,
                                  Enabled());
}

// Rows of the results; returns the y of the last row.
int Results_Rows(PrintControl* c, int area, int y) {
    const int app = Application();
    y += kRow;
    Radio(area, kLeft, y, cp850("ausführlich"), kResultsDetailed, &c->results_level);
    y += kRadioRow;
    Radio(area, kLeft, y, "standard", kResultsStandard, &c->results_level);
    y += kRadioRow;
    Radio(area, kLeft, y, "minimal", kResultsMinimal, &c->results_level);
    if (app == 150 || app == 152) {
        y += 27;
        Check(area, kLeft, y, cp850("Abschnittsnummerierung unterdrücken"), &c->suppress_numbering);
        return -y;  // the form ends here
    }
    if (app == 162) {
        y += kRadioRow;
        Radio(area, kLeft, y, cp850("maßgebender Kerbpunkt"), kResultsGoverning, &c->results_level);
        return y;
    }
    y += kRadioRow;
    Radio(area, kLeft, y, "tabellarisch", kResultsTabular, &c->results_level);
    if (app == 181) {
        Add_Text_to_View_Area(area, 130, y, cp850("Ermüdung: maßgebender Kerbpunkt"), Screen_Colours.font_normal,
                              Screen_Colours.black, 0);
    }
    if (c->results_level == kResultsTabular) {
        y += kRadioRow;
        Radio(area, 75, y, cp850("maßgebende Lastkombination detailliert"), 1, &st.detail_choice);
        y += kRadioRow;
        const char* numbered = "Lastkombination detailliert: Nr.";
        Radio(area, 75, y, numbered, 2, &st.detail_choice);
        if (st.detail_choice == 2) {
            Add_Float_Field_to_View_Area(area, Field_After_Text(75, numbered, 265), y, &st.detail_number, "%4.0f",
                                         Screen_Colours.font_normal, Screen_Colours.black, Enabled());
            Set_Item_Change_Callback(area, Clamp_Min_One_Field);
        }
        y += kRadioRow;
        Radio(area, 75, y, "keine detaillierte Ausgabe", 0, &st.detail_choice);
    }
    y += kRadioRow;
    Radio(area, kLeft, y, cp850("maßgebende Lastkombination"), kResultsGoverning, &c->results_level);
    return y;
}

// The check box of switch 6 under the results, where the application has
// one; returns its y, or 0 when there is none.
int Design_Values_Row(PrintControl* c, int area, int y) {
    const int app = Application();
    const char* label = nullptr;
    if (app == 181) {
        Add_Text_to_View_Area(area, 229, y, "/ Kerbpunkt", Screen_Colours.font_normal, Screen_Colours.black, 0);
    }
    switch (app) {
    case 181:
    case 153:
    case 154:
    case 155:
    case 157:
    case 158:
    case 161:
    case 168: label = cp850("Bemessungsgrößen"); break;
    case 164:
    case 166:
    case 180: label = cp850("optimierte Tabelle (FEM-Ergebnisse)"); break;
    default: return 0;
    }
    Check(area, kLeft, y + 27, label, &c->design_values);
    return y + 27;
}

}  // namespace

void Reset_PrintControl_Sheet() { st = SheetState{}; }

double* Clamp_Zero_Ten(double* value) {
    if (value == nullptr) return value;
    if (*value < 0.0) *value = 0.0;
    if (*value > 10.0) *value = 10.0;
    return value;
}

void Clamp_Zero_Ten_Field(int, double* number) { Clamp_Zero_Ten(number); }

void Load_Detail_Choice(const PrintControl* c) {
    if (c == nullptr) return;
    if (c->detail < 0) {
        st.detail_choice = 2;
        st.detail_number = -c->detail;
        return;
    }
    st.detail_choice = c->detail != 0 ? 1 : 0;
    if (st.detail_number < 0.1) st.detail_number = 1.0;
}

void Store_Detail_Choice(PrintControl* c) {
    if (c == nullptr) return;
    if (st.detail_choice == 1) {
        c->detail = 1;
    } else if (st.detail_choice <= 0) {
        c->detail = 0;
    } else {
        c->detail = static_cast<int>(std::trunc(-0.1 - st.detail_number));
    }
}

int Detail_Choice() { return st.detail_choice; }
double Detail_Number() { return st.detail_number; }
void Set_Detail_Choice(int choice, double number) {
    st.detail_choice = choice;
    st.detail_number = number;
}

int Preface_Line_Count() { return st.line_count; }
void Request_Preface_Edit() { st.preface_request = 1; }

int Wrap_Preface_Lines(char* text) {
    if (text == nullptr) return 0;
    char* line = text;
    for (char* p = text; *p != '\0'; ++p) {
        if (*p != '\n') continue;
        if (p - line > kPrefaceLineWidth) {
            char* blank = nullptr;
            for (char* q = line + kPrefaceLineWidth - 1; q > line; --q) {
                if (*q == ' ') {
                    blank = q;
                    break;
                }
            }
            if (blank != nullptr) {
                *blank = '\n';
                line = blank + 1;
                p = blank;  // the scan goes on with the new line
                continue;
            }
        }
        line = p + 1;
    }
    // Every line counts, the last one also without its line end.
    int lines = 0;
    for (const char* p = text; *p != '\0'; ++p) lines += *p == '\n' || p[1] == '\0';
    return lines;
}

int Edit_Preface_On_Request(PrintControl* c) {
    if (c == nullptr) return 0;
    if (!st.preface_request) {
        st.line_count = Wrap_Preface_Lines(c->preface);
        return 0;
    }
    Store_Detail_Choice(c);
    // The editor works on a counted copy of its own and gives back either
    // that copy or a new one (freeing the copy); the record is without
    // preface meanwhile.
    char* copy = nullptr;
    if (c->preface != nullptr && c->preface[0] != '\0') {
        copy = Mem_Strdup(c->preface);
        if (copy == nullptr) Fatal_Out_Of_Memory();
    }
    PrintControl_Release(c);
    char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
    const size_t length = edited != nullptr ? std::strlen(edited) : 0;
    if (length >= static_cast<size_t>(kPrefaceMinLength)) {
        c->preface = static_cast<char*>(Track_Calloc(__FILE__, __LINE__, "PrintControl", length + 1, 1));
        if (c->preface == nullptr) Fatal_Out_Of_Memory();
        std::memcpy(c->preface, edited, length + 1);
    }
    Mem_Free(&edited);
    Load_Detail_Choice(c);
    st.preface_request = 0;
    st.line_count = Wrap_Preface_Lines(c->preface);
    return 1;
}

namespace {

// The form's items into the area, without showing them.
void Fill_PrintControl_Form(PrintControl* c, int area) {
    Clear_View_Area(area);
    if (c == nullptr) return;
    const ScreenColours& sc = Screen_Colours;
    const int app = Application();
    int y = 10;
    Band(area, y, "Eingabeprotokoll");
    y += 20 + kRow;
    Add_Action_Button(area, kLeft, y, &st.preface_request, "Vorbemerkungen", 0);
    char count[32];
    std::snprintf(count, sizeof count, "(%d Zeilen)", st.line_count);
    Add_Text_to_View_Area(area, 175, y, count, sc.font_normal, sc.black, 0);
    if (app == 157 || app == 170) {
        y += kRow;
        Check(area, kLeft, y, "fotorealistische Darstellung", &c->photorealistic);
    }
    y += kRow;
    Check(area, kLeft, y, "Grafik", &c->graphics);
    if (c->graphics) {
        const char* scale = cp850("im Maßstab  1 :");
        const int scale_x = After_Text(kLeft, "Grafik", 95);
        Add_Text_to_View_Area(area, scale_x, y, scale, sc.font_normal, sc.black, 0);
        Add_Float_Field_to_View_Area(area, Field_After_Text(scale_x, scale, 195), y, &c->drawing_scale, "%5.1f",
                                     sc.font_normal, sc.black, Enabled());
        Set_Item_Change_Callback(area, Clamp_Non_Negative_Field);
    }
    y += kRow;
    Check(area, kLeft, y, "Eingabeparameter", &c->input_parameters);
    y += kRow;
    if (app == 152) {
        Check(area, kLeft, y, cp850("Bemessungskräfte"), &c->design_values);
    } else {
        Check(area, kLeft, y, "Materialsicherheitsbeiwerte", &c->safety_factors);
    }
    y += kRow;
    Check(area, kLeft, y, cp850("zusätzliche Informationen"), &c->additional_info);
    y += kRow;
    Check(area, kLeft, y, "Parameter des nationalen Anhangs", &c->annex_parameters);
    y += kRow;
    Check(area, kLeft, y, "Vorschriften", &c->regulations);
    y += 17;
    Band(area, y, "Ergebnisse");
    y += 20;
    const int last = Results_Rows(c, area, y);
    if (last < 0) return;
    y = last;
    const int design_row = Design_Values_Row(c, area, y);
    y = design_row > 0 ? design_row + kRow : y + 27;
    Check(area, kLeft, y, "Zwischenergebnisse", &c->intermediate_results);
    y += kRow;
    Check(area, kLeft, y, cp850("Erläuterungsskizzen"), &c->explanatory_sketches);
    y += kRow;
    Check(area, kLeft, y, cp850("Abschnittsnummerierung unterdrücken"), &c->suppress_numbering);
    y += 27;
    const char* tolerance = "Toleranz im Endergebnis";
    Add_Text_to_View_Area(area, 35, y, tolerance, sc.font_normal, sc.black, 0);
    const int tolerance_x = Field_After_Text(35, tolerance, 190);
    Add_Float_Field_to_View_Area(area, tolerance_x, y, &c->tolerance, "%4.1f", sc.font_normal, sc.black, Enabled());
    Set_Item_Change_Callback(area, Clamp_Zero_Ten_Field);
    Set_Float_Field_Limits(area, 0.0, 10.0);  // a value outside is refused, not clamped
    Add_Text_to_View_Area(area, After_Field(tolerance_x, "%4.1f", c->tolerance, 235), y, "%", sc.font_normal,
                          sc.black, 0);
}

// The width the form needs at its widest, the drawing's scale and the case
// number of the tabular results shown, filled into a scratch area.
int Widest_Form(const PrintControl* c) {
    const int scratch = Reserve_View_Area();
    if (scratch < 0) return 0;
    PrintControl widest = *c;  // the preface is only read
    widest.graphics = 1;
    widest.results_level = kResultsTabular;
    const SheetState kept = st;
    st.detail_choice = 2;
    Fill_PrintControl_Form(&widest, scratch);
    st = kept;
    int width = 0, height = 0;
    Get_View_Area_Content_Size(scratch, &width, &height);
    Delete_View_Area(scratch);
    return width;
}

}  // namespace

void Build_PrintControl_Form(PrintControl* c, int area) {
    Fill_PrintControl_Form(c, area);
    Update_View_Area(area);
}

int PrintControl_Sheet(PrintControl* c) {
    if (c == nullptr) return 0;
    if (!st.centre_set) {
        st.centre_set = true;
        st.cx = NPIXEL_X() / 2;
        st.cy = NPIXEL_Y() / 2;
    }
    // The sheet grows to hold its widest form where the screen's letters
    // need more room than the sheet's own size gives (its area 349 wide).
    const int grow = std::max(0, Widest_Form(c) - 349);
    const int left = 185 + grow / 2;
    int x1 = st.cx - left, y1 = st.cy - 303, x2 = st.cx + 184 + (grow - grow / 2), y2 = st.cy + 303;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The centre from the left edge: the sheet is one pixel wider left of
    // it, and halving the sum would move it a pixel left at every opening.
    st.cx = x1 + left;
    st.cy = y1 + 303;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 20, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 20, y2 - 33, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 16, y2 - 33, "ec301_ausdruck");
    Add_Single_Button_to_PS(x2 - 52, y2 - 33, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Define_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    if (area < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, kAreaCode);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    Activate_Prop_Sheet();
    Load_Detail_Choice(c);
    Edit_Preface_On_Request(c);
    for (;;) {
        Build_PrintControl_Form(c, area);
        if (Edit_Preface_On_Request(c)) Build_PrintControl_Form(c, area);
        Set_View_Area_Activity(area, 1);
        Update_View_Area(area);
        Write_State_Dump_Of_Sheet(area);
        const int code = Edit_Prop_Sheet();
        if (code == kAreaCode) {
            Handle_View_Area_Event(area);
            continue;
        }
        if (code == kOkCode || code == kCancelCode) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    st.cx += dx;
    st.cy += dy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    Store_Detail_Choice(c);
    return 0;
}
