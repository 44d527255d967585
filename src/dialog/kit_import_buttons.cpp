// The icon buttons of load pages (see kit_import_buttons.h).
//
// The component import and the file import hand the address of a module
// variable to their icon button as its enabled word, so that the icon follows
// what the adder decided (the component import is disabled whenever the
// selection tool is missing) and the caller's flag is never written.

#include "dialog/kit_import_buttons.h"

#include <cstdio>

#include "base/cp850.h"
#include "dialog/member_force_tool.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"

namespace {
constexpr const char* kStrip = "SniGrImportButton.bmp";
constexpr int kClickCursor = 18;
constexpr int kLabelSize = 100;  // at most 99 characters
int component_import_enabled = 0;
int file_import_enabled = 0;

bool Has_Area() { return Kit_Area() >= 0 && View_Area(Kit_Area()) != nullptr; }
int Value_Of(const int* enabled) { return enabled ? *enabled : 1; }
}  // namespace

int Add_Delete_All_Loads_Button(int x, int y, const char* tooltip, int value, int* target, int* enabled) {
    Add_Icon_Button_to_View_Area(Kit_Area(), x, y, 51, 36, kStrip, 36, Nearest_RGB_Color(198, 222, 228), kClickCursor,
                                 tooltip, value, target, enabled);
    if (!Has_Area()) return -1;
    return Add_Text_to_Kit_Area(x + 51, y + 12, cp850(".... alle Lastkollektive löschen"), Value_Of(enabled));
}

int Add_KSV_Import_Button(int x, int y, const char* text, int value, int* target, int* enabled) {
    char label[kLabelSize];
    std::snprintf(label, sizeof label, "%s", text ? text : cp850("Lagergrößen importieren aus "));
    component_import_enabled = Member_Force_Tool_Exists() ? Value_Of(enabled) : 0;
    int b = x + 21;
    if (Has_Area()) {
        const int L = Add_Text_to_Kit_Area(x, y, label, component_import_enabled);
        if (Value_Of(enabled)) Add_Bitmap_to_View_Area(Kit_Area(), "SniQ8.bmp", x + L, y - 12, x + L + 55, y + 2, WHITE_CI);
        else Add_Text_to_Kit_Area(x + L, y, "Q8-", component_import_enabled);
        b = x + L + 21 + Add_Text_to_Kit_Area(x + L + 21, y, "Programmen ...", component_import_enabled);
    }
    Add_Icon_Button_to_View_Area(Kit_Area(), b + 3, y - 23, 51, 33, kStrip, 0, Nearest_RGB_Color(255, 255, 255),
                                 kClickCursor, "Werte aus KSV-Bauteil\nimportieren", value, target,
                                 &component_import_enabled);
    return b + 54 - x;
}

int Add_ASCII_Import_Button(int x, int y, const char* text, int value, int* target, int* enabled) {
    char label[kLabelSize];
    std::snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    file_import_enabled = Value_Of(enabled);
    int b = x;
    if (Has_Area()) b = x + Add_Text_to_Kit_Area(x, y, label, file_import_enabled);
    Add_Icon_Button_to_View_Area(Kit_Area(), b + 3, y - 16, 51, 36, kStrip, 76, Nearest_RGB_Color(255, 255, 255),
                                 kClickCursor, "Werte aus ASCII-Datei\nimportieren", value, target,
                                 &file_import_enabled);
    return b + 54 - x;
}

void Add_Explorer_Button(int x, int y, int value, int* target, int* enabled) {
    Add_Icon_Button_to_View_Area(Kit_Area(), x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                                 kClickCursor, "Aufruf Eplorer um Datei zu finden", value, target, enabled);
}
