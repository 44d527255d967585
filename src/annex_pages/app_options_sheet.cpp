// The sheet "Darstellungsoptionen" of the application registry (see
// app_options_sheet.h).
//
// Module state: the sheet's remembered place.

#include "annex_pages/app_options_sheet.h"

#include <cstdio>
#include <string>

#include "annex/app_registry.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

// Runs a modal sheet that chooses how the application registry's rules are displayed. The choice
// lives in two locals that the radio buttons of the upper area change through pointers; the two
// picture buttons of the lower area report through a third local, action. The event loop ends on a
// cancel code or once action is set; then the sheet's displacement is added to the remembered
// centre and the sheet is taken down. Only action 2 hands the locals to the registry.
constexpr int kOptionsWidth = 320;
constexpr int kOptionsUpper = 11;
constexpr int kOptionsLower = 12;
constexpr int kOptionsCancel = 13;
bool g_options_placed = false;
int g_options_x = 0, g_options_y = 0;

// The choices of the upper area: all rules, or one registered application.
void Fill_Options_Upper(int area, int* applies, int* current) {
    Clear_View_Area(area);
    static int always = 1;
    Add_Radio_Button_to_View_Area(area, 30, 14, "alle Regeln darstellen", 4096, BLACK_CI, 0, applies, &always);
    Add_Radio_Button_to_View_Area(area, 30, 32, cp850("Darstellung optimieren für"), 4096, BLACK_CI, 1, applies,
                                  &always);
    const int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < App_Registry_Count(); ++i) {
        const int y = 50 + 18 * i;
        const char* name = App_Registry_Name(i);
        // The enabling flag of these buttons is applies itself, so an application can be picked
        // only while the second button above holds applies at 1.
        Add_Radio_Button_to_View_Area(area, 50, y, name, 4096, BLACK_CI, i, current, applies);
        char service[300];
        std::snprintf(service, sizeof service, "(%s)", App_Registry_Service(i));
        Add_Text_to_View_Area(area, 50 + Text_Pixel_Width_In_Font(name, 4096) + 8, y, service, 4096, grey, 0);
    }
    Update_View_Area(area);
}

}  // namespace

int App_Display_Options_Sheet() {
    if (Batch_Mode) return 0;
    const int count = App_Registry_Count();
    int height = 18 * count + 130;
    // Five entries give 18 * 5 + 130 = 220 pixels. A sheet that would come within 59 pixels of the
    // screen height, or exceed it, takes the whole height.
    if (height >= NPIXEL_Y() - 59) height = NPIXEL_Y();
    if (!g_options_placed) {
        g_options_x = NPIXEL_X() / 2;
        g_options_y = NPIXEL_Y() / 2;
        g_options_placed = true;
    }
    int x1 = g_options_x - kOptionsWidth / 2, y1 = g_options_y - height / 2;
    int x2 = x1 + kOptionsWidth - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check can change the corners, so the centre is derived from them again and the
    // next opening starts from the corrected place.
    g_options_x = x1 + kOptionsWidth / 2;
    g_options_y = y1 + height / 2;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 8, 0) < 0) return 0;
    // Set only once the sheet exists, so the early return above has nothing to restore.
    const int previous_break = Set_Windows_Break_Button(kOptionsCancel);

    // The choice is edited in copies: cancelling leaves the registry's choice
    // exactly as it was.
    int applies = count > 0 ? App_Registry_Entry_Applies() : 0;
    int current = App_Registry_Current();
    int action = 0;
    const int upper = Define_Scrollable_View_Area(x1 + 10, y1 + 35, x2 - 10, y2 - 48, 0, 1);
    const int lower = Define_Scrollable_View_Area(x1 + 10, y2 - 43, x2 - 10, y2 - 8, 0, 0);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 10, y2 - 48, 1, kOptionsUpper);
    Add_Escape_Area_to_PS(x1 + 10, y2 - 43, x2 - 10, y2 - 8, 1, kOptionsLower);
    const int key = Nearest_RGB_Color(255, 251, 240);
    Set_View_Area_Colour(lower, key);
    Set_View_Area_Frameflag(lower, 0);
    const char* data = KSVGetEnv("DATA");
    const std::string strip = data ? std::string(data) + "/NAD/Buttons.bmp" : std::string("NAD/Buttons.bmp");
    static int enabled = 1;
    // Both buttons write into action: the 1 from this one ends the loop without applying, the 2
    // from the next one applies.
    Add_Icon_Button_to_View_Area(lower, 40, 6, 80, 22, strip.c_str(), 40, key, 0, nullptr, 1, &action, &enabled);
    Add_Icon_Button_to_View_Area(lower, 180, 6, 80, 22, strip.c_str(), 70, key, 0, nullptr, 2, &action, &enabled);
    Update_View_Area(lower);
    Fill_Options_Upper(upper, &applies, &current);
    Activate_Prop_Sheet();

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kOptionsCancel || code < 0) break;
        if (code == kOptionsUpper) {
            if (Handle_View_Area_Event(upper)) Fill_Options_Upper(upper, &applies, &current);
        } else if (code == kOptionsLower) {
            if (Handle_View_Area_Event(lower) && action != 0) break;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_options_x += dx;
    g_options_y += dy;
    Delete_View_Area(upper);
    Delete_View_Area(lower);
    Set_Windows_Break_Button(previous_break);
    Undefine_Prop_Sheet();
    if (action != 2) return 0;
    if (count == 0) applies = 0;
    // With an empty registry this test holds for any current, so index 0 goes out with applies 0.
    // An index of 7 among 5 entries also falls back to 0.
    if (current < 0 || current >= count) current = 0;
    Apply_App_Registry_Choice(applies, current);
    return 1;
}

void Reset_App_Display_Options_Sheet() {
    g_options_placed = false;
    g_options_x = g_options_y = 0;
}
