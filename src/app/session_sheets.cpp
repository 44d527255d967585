// The end sheet, the question sheet and the many-combinations question (see
// session_sheets.h).

#include "app/session_sheets.h"

#include <algorithm>

#include "app/connection_run.h"
#include "app/state_dump.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "drawing/screen_colours.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "joint/print_control.h"
#include "platform/window/environment.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

constexpr int kBreakCode = 1;
constexpr int kOkCode = 2;
constexpr int kAreaCode = 20;
constexpr int kKeyCode = 21;  // a key the sheet leaves to its choice
constexpr int kManyCases = 10;

struct Centre {
    bool set = false;
    int x = 0, y = 0;
};
Centre end_centre, confirm_centre;
int ask_flag = 1;

void Place_Centre(Centre* c) {
    if (c->set) return;
    c->set = true;
    c->x = NPIXEL_X() / 2;
    c->y = NPIXEL_Y() / 2;
}

// The sheet's frame: its rectangle and the view area's, in screen pixels.
struct SheetFrame {
    int x1, y1, x2, y2;
    int ax1, ay1, ax2, ay2;
    int vslider;
};

// One edit of a sheet with a text area: the area's events go to the area,
// which is shown again; the buttons end it. On a sheet of choices Down and
// Tab (Up and Shift+Tab) move the choice wherever the pointer is; Return
// and Esc stay the sheet's OK and cancel.
int Run_Sheet_Area(int area, const SheetFrame&, void (*fill)(int area, void* data), void* data,
                   bool walk_choices = false) {
    if (walk_choices) Set_Key_Code_to_PS(kKeyCode);
    for (;;) {
        Clear_View_Area(area);
        fill(area, data);
        Set_View_Area_Activity(area, 1);
        Update_View_Area(area);
        Write_State_Dump_Of_Sheet(area);
        const int code = Edit_Prop_Sheet();
        if (code == kOkCode || code == kBreakCode) return code;
        // A key over the area reaches it with the button up and no wheel step.
        const bool key_event = code == kKeyCode || ((code == kAreaCode || code == kViewAreaEventCode) &&
                                                    !M_LEFT && M_SCROLL == 0);
        if (walk_choices && key_event && Walk_View_Area_Choice_By_Key(area)) continue;
        if (code == kKeyCode) continue;  // any other key: dropped by the next edit
        if (code == kAreaCode || code == kViewAreaEventCode) {
            Handle_View_Area_Event(area);
            continue;
        }
        if (code == 0) continue;  // a timer's return flag
        return kBreakCode;
    }
}

void Keep_Centre(Centre* c, const SheetFrame& f) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    c->x = (f.x1 + f.x2) / 2 + dx;
    c->y = (f.y1 + f.y2) / 2 + dy;
}

struct EndChoice {
    int choice = 1;
    int three = 0;
};

void Fill_End_Area(int area, void* data) {
    auto* e = static_cast<EndChoice*>(data);
    const ScreenColours& c = Screen_Colours;
    Add_Text_to_View_Area(area, 20, 20, "Bearbeitungszustand", c.font_bold, c.black, 0);
    if (e->three) {
        Add_Radio_Button_to_View_Area(area, 40, 38, "berechnen und speichern", c.font_normal, c.black, 1,
                                      &e->choice, &Screen_Colours.enabled);
        Add_Text_to_View_Area(area, 40, 50, "(Aktualisierung der Druckliste)", c.font_small, c.black, 0);
        Add_Radio_Button_to_View_Area(area, 40, 68, "speichern ohne zu rechnen", c.font_normal, c.black, 2,
                                      &e->choice, &Screen_Colours.enabled);
        Add_Text_to_View_Area(area, 40, 80, "(Druckliste wird nicht neu erstellt)", c.font_small, c.black, 0);
        Add_Radio_Button_to_View_Area(area, 40, 98, "nicht speichern", c.font_normal, c.black, 0, &e->choice,
                                      &Screen_Colours.enabled);
    } else {
        Add_Radio_Button_to_View_Area(area, 40, 38, "speichern und beenden", c.font_normal, c.black, 1,
                                      &e->choice, &Screen_Colours.enabled);
        Add_Radio_Button_to_View_Area(area, 40, 56, "beenden ohne zu speichern", c.font_normal, c.black, 0,
                                      &e->choice, &Screen_Colours.enabled);
    }
}

struct ConfirmData {
    ConfirmTextFn text;
    void* user;
};

void Fill_Confirm_Area(int area, void* data) {
    auto* d = static_cast<ConfirmData*>(data);
    int y = 20;
    if (d->text) d->text(area, 20, &y, d->user);
}

// Defines the sheet with its two buttons and text area; returns the area or
// -1 (the sheet is then gone again).
int Open_Sheet(const SheetFrame& f, const char* title, bool ok_button, bool mouse_on_ok, const char* help) {
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 1, title, 10, 1);
    const int cancel = Add_Single_Button_to_PS(f.x1 + 30, f.y2 - 28, 1, kBreakCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    int ok = -1;
    if (ok_button) ok = Add_Single_Button_to_PS(f.x2 - 50, f.y2 - 28, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    if (help != nullptr && *help != '\0') Add_Help_to_PS((f.x1 + f.x2) / 2 - 16, f.y2 - 28, help);
    const int area = Define_Scrollable_View_Area(f.ax1, f.ay1, f.ax2, f.ay2, 0, f.vslider);
    if (area < 0) {
        Undefine_Prop_Sheet();
        return -1;
    }
    Add_Escape_Area_to_PS(f.ax1, f.ay1, f.ax2, f.ay2, 0, kAreaCode);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(mouse_on_ok && ok > 0 ? ok : cancel, 16, 10);
    return area;
}

void Close_Sheet(int area) {
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
}

// The size a sheet's text needs, filled into a scratch area: its widest
// line with the left margin again on the right, its last line with the
// margin below.
void Text_Extent(void (*fill)(int area, void* data), void* data, int* width, int* height) {
    *width = *height = 0;
    const int scratch = Reserve_View_Area();
    if (scratch < 0) return;
    fill(scratch, data);
    Get_View_Area_Content_Size(scratch, width, height);
    Delete_View_Area(scratch);
    *width += 10;
    *height += 10;
}

}  // namespace

void Reset_Session_Sheets() {
    end_centre = Centre{};
    confirm_centre = Centre{};
    ask_flag = 1;
}

int Many_Combinations_Ask_Flag() { return ask_flag; }

int End_Session_Sheet(int three_choices) {
    Place_Centre(&end_centre);
    EndChoice choice;
    choice.three = three_choices ? 1 : 0;
    // The sheet grows to hold its text where the screen's letters need it.
    int text_w = 0, text_h = 0;
    Text_Extent(Fill_End_Area, &choice, &text_w, &text_h);
    const int w = std::min(NPIXEL_X(), std::max(280, text_w + 40));
    // The three lines of the three-choice form need the taller text area.
    const bool tall = CurOb_Application_Number() == 166 || three_choices;
    int area_w = w - 40, area_h = tall ? 110 : 70;
    int height = tall ? 195 : 155, above = tall ? 97 : 77;
    int vslider = 0;
    if (NPIXEL_Y() <= area_h + 104) {
        height = NPIXEL_Y() - 20;
        above = height / 2;
        area_h = NPIXEL_Y() - 105;
        area_w = w - 57;
        vslider = 1;
    }
    SheetFrame f{};
    f.x1 = end_centre.x - (w - 20) / 2;
    f.x2 = f.x1 + (w - 20);
    f.y1 = end_centre.y - above;
    f.y2 = f.y1 + height;
    f.ax1 = f.x1 + 10;
    f.ay1 = f.y1 + 40;
    f.ax2 = f.ax1 + area_w;
    f.ay2 = f.ay1 + area_h;
    f.vslider = vslider;
    const int area = Open_Sheet(f, "BEARBEITUNG BEENDEN", true, true, nullptr);
    if (area < 0) return kEndCancel;
    const int code = Run_Sheet_Area(area, f, Fill_End_Area, &choice, true);
    Keep_Centre(&end_centre, f);
    Close_Sheet(area);
    return code == kOkCode ? choice.choice : kEndCancel;
}

int Confirm_Sheet(int mode, int width, int height, const char* help, void* user_data, ConfirmTextFn text) {
    Place_Centre(&confirm_centre);
    // The sheet grows to hold its text where the screen's letters need more
    // room than the size asked for.
    int text_w = 0, text_h = 0;
    ConfirmData data{text, user_data};
    Text_Extent(Fill_Confirm_Area, &data, &text_w, &text_h);
    int area_w = std::min(std::max(width, text_w), NPIXEL_X() - 40), area_h = std::max(height, text_h);
    int slider = 0;
    if (NPIXEL_Y() <= area_h + 104) {
        area_h = NPIXEL_Y() - 105;
        area_w -= kSliderWidth;
        slider = kSliderWidth;
    }
    SheetFrame f{};
    const int sheet_w = area_w + slider + 20, sheet_h = area_h + 85;
    f.x1 = confirm_centre.x - sheet_w / 2;
    f.y1 = confirm_centre.y - sheet_h / 2;
    f.x2 = f.x1 + sheet_w;
    f.y2 = f.y1 + sheet_h;
    f.ax1 = f.x1 + 10;
    f.ay1 = f.y1 + 40;
    f.ax2 = f.ax1 + area_w;
    f.ay2 = f.ay1 + area_h;
    f.vslider = slider ? 1 : 0;
    const bool ok = mode == 0 || mode == 1;
    const int area = Open_Sheet(f, mode < 0 ? "Info" : "Nachfrage", ok, mode == 1, help);
    if (area < 0) return 0;
    const int code = Run_Sheet_Area(area, f, Fill_Confirm_Area, &data);
    Keep_Centre(&confirm_centre, f);
    Close_Sheet(area);
    return code == kOkCode ? 1 : 0;
}

int* Many_Combinations_Text(int area, int x, int* y, void*) {
    const ScreenColours& c = Screen_Colours;
    const int y0 = *y;
    Add_Text_to_View_Area(area, x, y0, "Es sind mehr als 10 Lastkombinationen zu berechnen.", c.font_normal,
                          c.brown, 0);
    Add_Text_to_View_Area(area, x, y0 + 22, "Sollen wirklich alle Lastkombinationen ausgedruckt werden ?",
                          c.font_bold, c.brown, 0);
    Add_Text_to_View_Area(area, x, y0 + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                          c.font_normal, c.brown, 0);
    Add_Text_to_View_Area(area, x, y0 + 62, cp850("'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."),
                          c.font_normal, c.brown, 0);
    Add_Text_to_View_Area(area, x, y0 + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                          c.font_small, c.grey, 0);
    *y = y0 + 84;
    return y;
}

int Confirm_Many_Combinations() {
    ConnectionRecord* record = Connection_Record();
    Bridge_Dialog_To_Record(record);
    const int level = record->print_control.results_level;
    int result = 1;
    if (level != kResultsTabular && level != kResultsGoverning && record->loads.count > kManyCases) {
        result = Confirm_Sheet(1, 390, 115, nullptr, nullptr, Many_Combinations_Text);
        ask_flag = 0;
    }
    Bridge_Record_To_Dialog(record);
    return result;
}
