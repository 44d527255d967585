// The selection sheet of the national-annex sets and the annex editor tool
// (see nad_selection.h).
//
// The sheet (290 × 290 pixels around a centre it remembers between calls):
//
//   y  35..50   top row "Auswahl:" with the icon buttons of the picture strip
//               NAD/Buttons.bmp (rows 577 and 587); the right one starts the
//               annex editor tool
//   y  60..252  the list of sets, one row of 25 pixels each: flag, name (blue
//               for the built-in sets, black for user sets), the active row
//               white with a black frame; a click on a row makes its name the
//               active name at once
//   y 261       cancel, help, OK
//
// While the sheet is open only the active name changes; the active set is
// read from its file when the sheet closes: with OK for the row clicked
// last, with cancel for the name of the opening. A user set whose file
// cannot be read is listed with a red mark in place of its flag, and a
// click on it is refused with a hint: its name must never stand over the
// recommended values the set would fall back to.

#include "annex_pages/nad_selection.h"

#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex_pages/nad_flags.h"
#include "annex/nad_file_cache.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

constexpr int kHalfSize = 145;
constexpr int kResultList = 1;
constexpr int kResultOk = 2;
constexpr int kResultCancel = 3;
constexpr int kResultTopRow = 4;
constexpr int kRowHeight = 25;
constexpr int kNameMaxWidth = 180;
constexpr int kListFont = 4096;
constexpr int kStripRowDecoration = 577;
constexpr int kStripRowEdit = 587;

// Module state of the sheet.
bool g_placed = false;
int g_centre_x = 0, g_centre_y = 0;
int g_pending_row = -1;  // the row clicked last, -1 none
int g_top_action = 0;    // 1: start the annex editor tool
bool g_colours_made = false;
int g_white = 0, g_dark_red = 0, g_blue = 0;
int g_always_off = 0;
int g_always_on = 1;
// The country codes the rows' flag boxes point at (kept while the items live).
std::vector<int> g_row_codes;

void Make_Colours() {
    if (g_colours_made) return;
    g_white = Nearest_RGB_Color(255, 255, 255);
    g_dark_red = Nearest_RGB_Color(150, 0, 0);
    g_blue = Nearest_RGB_Color(0, 100, 150);
    g_colours_made = true;
}

std::string Strip_Path() {
    const char* data = KSVGetEnv("DATA");
    return data ? std::string(data) + "/NAD/Buttons.bmp" : std::string("NAD/Buttons.bmp");
}

void Draw_Row_Flag(int x1, int y1, int x2, int y2, void* user_data) {
    Draw_NAD_Flag(x1, y1, x2, y2, static_cast<const int*>(user_data));
}

// The name as shown: cut at the end, with "...", until it fits the width.
std::string Shown_Name(const char* name) {
    std::string shown = name ? name : "";
    if (Text_Pixel_Width_In_Font(shown.c_str(), kListFont) <= kNameMaxWidth) return shown;
    std::string base = shown;
    while (!base.empty()) {
        base.pop_back();
        shown = base + "...";
        if (Text_Pixel_Width_In_Font(shown.c_str(), kListFont) <= kNameMaxWidth) break;
    }
    return shown;
}

// A click on a row makes its name the active name, unless its file cannot be
// read: then the active name stays and a hint says why.
void Take_Pending_Click() {
    const int row = g_pending_row;
    g_pending_row = -1;
    if (row < 0 || row >= NAD_List_Count()) return;
    if (!NAD_List_Readable(row)) {
        Hint_Message(cp850("Die Datei des nationalen Anhangs %s%s%s kann nicht gelesen werden; "
                           "es kann nicht gewählt werden"),
                     kNameOpenText, NAD_List_Name(row), kNameCloseText);
        return;
    }
    Set_Active_NAD_Name(NAD_List_Name(row));
}

// Scrolls the list so that the band from 35 pixels above to 35 pixels below
// the given content y is in view.
void Scroll_To_Band(int list, int y) {
    Scrollable_View_Area* area = View_Area(list);
    if (!area) return;
    const int view = area->y2 - area->y1;
    const int top = y - 35 > 0 ? y - 35 : 0;
    const int bottom = y + 35;
    if (top < area->scroll_y) area->scroll_y = top;
    if (bottom > area->scroll_y + view) area->scroll_y = bottom - view;
    if (area->scroll_y < 0) area->scroll_y = 0;
}

}  // namespace

void Draw_NAD_List(int list) {
    Make_Colours();
    Get_Active_NAD_Name();  // the list built and a set active before the rows are drawn
    Take_Pending_Click();
    Clear_View_Area(list);
    const int count = NAD_List_Count();
    g_row_codes.assign(static_cast<std::size_t>(count), 0);
    const std::string active = Get_Active_NAD_Name();
    int active_bottom = 0;
    for (int i = 0; i < count; ++i) {
        const int y = 5 + kRowHeight * i;
        const char* name = NAD_List_Name(i);
        const bool readable = NAD_List_Readable(i) != 0;
        if (active == name) {
            Add_Rect_to_View_Area(list, 2, y - 1, 240, y + 23, g_white);
            Add_Line_to_View_Area(list, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_View_Area(list, 240, y - 1, 240, y + 23, BLACK_CI);
            Add_Line_to_View_Area(list, 240, y + 23, 2, y + 23, BLACK_CI);
            Add_Line_to_View_Area(list, 2, y + 23, 2, y - 1, BLACK_CI);
            active_bottom = y + kRowHeight;
        }
        if (readable) {
            g_row_codes[static_cast<std::size_t>(i)] = NAD_List_Country(i);
            Add_Drawn_Box_to_View_Area(list, 5, y + 2, 220, y + 27, &g_row_codes[static_cast<std::size_t>(i)],
                                       Draw_Row_Flag);
        } else {
            Add_Text_to_View_Area(list, 12, y + 14, "!", kListFont | kFontBold, g_dark_red, 0);
        }
        const int colour = !readable ? g_dark_red : NAD_List_Number(i) == 0 ? g_blue : BLACK_CI;
        Add_Text_to_View_Area(list, 37, y + 14, Shown_Name(name).c_str(), kListFont | kFontBold, colour, 0);
        Add_Click_Region_to_View_Area(list, 2, y - 1, 220, y + 23, i, &g_pending_row);
        if (!readable) Set_Click_Region_Tooltip(list, cp850("Datei nicht lesbar"), kListFont, BLACK_CI, 0);
    }
    Scroll_To_Band(list, active_bottom);
    Update_View_Area(list);
}

void NAD_Selection_Sheet() {
    if (Batch_Mode) return;
    // The sheet shows the sets as they are on disk now.
    Forget_Annex_Files();
    Build_NAD_List();
    const std::string opened_with = Get_Active_NAD_Name();
    g_pending_row = -1;
    g_top_action = 0;

    if (!g_placed) {
        g_centre_x = NPIXEL_X() / 2;
        g_centre_y = NPIXEL_Y() / 2;
        g_placed = true;
    }
    int x1 = g_centre_x - kHalfSize, y1 = g_centre_y - kHalfSize;
    int x2 = g_centre_x + kHalfSize, y2 = g_centre_y + kHalfSize - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_centre_x = x1 + kHalfSize;
    g_centre_y = y1 + kHalfSize;
    const int bottom = y2 - y1;

    int result = kResultCancel;
    int list = -1, top = -1;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Nationale Anwendungsdokumente", 16, 0) >= 0) {
        const int previous_break = Set_Windows_Break_Button(kResultCancel);
        const int cancel = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, kResultCancel, 1, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
        Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, kResultOk, 1, SYMBOLIC_OK_RASTER, 0);
        // A further button answers like the top row; it lies under the list,
        // and is kept hidden so that it does not show beside the rows.
        const int more = Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, kResultTopRow, 1, SYMBOLIC_MORE_RASTER, 0);
        Change_Activity_PS(more, -1);

        // The areas first, their escape areas over them: a click in the top
        // row must answer with the top row's code, not with the list's.
        list = Define_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y1 + bottom - 37, 0, 1);
        top = Define_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
        Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y1 + bottom - 37, 1, kResultList);
        const int top_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, kResultTopRow);
        Set_Escape_Area_to_MouseMoveEvent(top_escape, 1);

        Set_View_Area_Colour(top, GetKSVColor(-1));
        Set_View_Area_Frameflag(top, 0);
        Add_Text_to_View_Area(top, 3, 13, "Auswahl:", kListFont, BLACK_CI, 0);
        const std::string strip = Strip_Path();
        const int face = Nearest_RGB_Color(212, 208, 200);
        Add_Icon_Button_to_View_Area(top, 206, 6, 42, 8, strip.c_str(), kStripRowDecoration, face, 0, nullptr, 0,
                                     &g_top_action, &g_always_off);
        Add_Icon_Button_to_View_Area(top, 251, 7, 9, 7, strip.c_str(), kStripRowEdit, face, 0,
                                     "Anwendungs-\ndokumente\nbearbeiten", 1, &g_top_action, &g_always_on);
        Update_View_Area(top);

        Draw_NAD_List(list);
        Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
        Activate_Prop_Sheet();

        for (;;) {
            const int code = Edit_Prop_Sheet();
            if (code == kResultOk || code == kResultCancel) {
                result = code;
                break;
            }
            if (code < 0) break;
            if (code == kResultList) {
                if (Handle_View_Area_Event(list)) Draw_NAD_List(list);
            } else if (code == kResultTopRow) {
                if (Handle_View_Area_Event(top) && g_top_action == 1) {
                    if (Start_NAD_Editor_Tool() < 0)
                        Hint_Message("%s", cp850("Das Programm zum Bearbeiten der Anwendungsdokumente ist nicht "
                                                 "installiert"));
                    Draw_NAD_List(list);
                }
                g_top_action = 0;
            }
        }
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        g_centre_x += dx;
        g_centre_y += dy;
        Delete_View_Area(list);
        Delete_View_Area(top);
        Set_Windows_Break_Button(previous_break);
        Undefine_Prop_Sheet();
    }
    if (result != kResultOk) Set_Active_NAD_Name(opened_with.c_str());
    // Closing the sheet reads the active set's file again.
    Forget_Annex_Files();
    Load_Active_NAD();
}

int Start_NAD_Editor_Tool() {
    const char* exec = KSVGetEnv("EXEC");
    if (!exec) return -1;
    const std::string tool = std::string(exec) + "/Vendrimo";
    const std::string name = Get_Active_NAD_Name();
    const char* const argv[] = {tool.c_str(), name.c_str(), nullptr};
    const int result = KSVSpawnv(0, tool.c_str(), argv);
    // The editor may have changed, added or removed any set.
    Forget_Annex_Files();
    Build_NAD_List();
    return result;
}

namespace {

constexpr int kWarningWidth = 260;
constexpr int kWarningHeight = 224;
constexpr int kWarningOk = 2;
bool g_warning_placed = false;
int g_warning_x = 0, g_warning_y = 0;

void Add_Name_Box(int area, int y1, int x2, const char* name, int yellow) {
    Add_Rect_to_View_Area(area, 10, y1, x2, y1 + 15, yellow);
    Add_Text_to_View_Area(area, 14, y1 + 11, name, kListFont | kFontBold, BLACK_CI, 0);
}

}  // namespace

int NAD_Missing_Set_Sheet(const char* requested) {
    if (Batch_Mode) return 0;
    static const char* const kLines[] = {cp850("Das mit dem Programm verknüpfte NAD"),
                                         "kann nicht gefunden werden.",
                                         cp850("Um die Stabilität des Programms zu"),
                                         cp850("gewährleisten, wird auf das NAD"),
                                         "umgeschaltet. Wenn Sie dies",
                                         cp850("nicht wünschen, wählen Sie"),
                                         "bitte ein anderes NAD aus."};
    static const int kLineY[] = {20, 56, 79, 95, 131, 147, 163};
    // 260 pixels wide, or as wide as the screen font needs for the texts
    // (10 pixels either side inside the area, the area 10 inside the sheet).
    int width = kWarningWidth;
    for (const char* line : kLines) {
        const int need = Text_Pixel_Width_In_Font(line, kListFont) + 40 + 2;
        if (need > width) width = need;
    }
    if (!g_warning_placed) {
        g_warning_x = NPIXEL_X() / 2;
        g_warning_y = NPIXEL_Y() / 2;
        g_warning_placed = true;
    }
    int x1 = g_warning_x - width / 2, y1 = g_warning_y - kWarningHeight / 2;
    int x2 = x1 + width - 1, y2 = y1 + kWarningHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_warning_x = x1 + width / 2;
    g_warning_y = y1 + kWarningHeight / 2;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Warnung", 4, 0) < 0) return 0;
    const int previous_break = Set_Windows_Break_Button(kWarningOk);
    const int previous_ok = Set_Windows_OK_Button(kWarningOk);
    const int area = Define_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    int choose = 0;
    const int text = kListFont | kFontFaintShadow;
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    const int box_right = width - 30;
    for (std::size_t i = 0; i < sizeof kLineY / sizeof kLineY[0]; ++i)
        Add_Text_to_View_Area(area, 10, kLineY[i], kLines[i], text, BLACK_CI, 0);
    Add_Name_Box(area, 27, box_right, requested ? requested : "", yellow);
    Add_Name_Box(area, 102, box_right, Get_Active_NAD_Name(), yellow);
    // The icon button stands right below the second box, flush with its end.
    const std::string strip = Strip_Path();
    Add_Icon_Button_to_View_Area(area, box_right - 40, 124, 40, 30, strip.c_str(), 0, Nearest_RGB_Color(212, 208, 200),
                                 0, cp850("Anwendungs-\ndokument\nauswählen"), 1, &choose, &g_always_on);
    Update_View_Area(area);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kWarningOk || code < 0) break;
        if (code == kViewAreaEventCode && Handle_View_Area_Event(area) && choose) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_warning_x += dx;
    g_warning_y += dy;
    Delete_View_Area(area);
    Set_Windows_OK_Button(previous_ok);
    Set_Windows_Break_Button(previous_break);
    Undefine_Prop_Sheet();
    if (choose) NAD_Selection_Sheet();
    return choose;
}

void Reset_NAD_Selection_Sheet() {
    g_warning_placed = false;
    g_warning_x = g_warning_y = 0;
    g_placed = false;
    g_centre_x = g_centre_y = 0;
    g_pending_row = -1;
    g_top_action = 0;
    g_colours_made = false;
    g_row_codes.clear();
}

void NAD_Selection_Sheet_Centre(int* x, int* y) {
    if (x) *x = g_centre_x;
    if (y) *y = g_centre_y;
}

void Call_NAD_Selection_Sheet() { NAD_Selection_Sheet(); }
