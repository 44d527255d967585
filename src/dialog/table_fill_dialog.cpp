// The column menu and the fill dialog of the table editor (see
// table_fill_dialog.h).
//
// The menu is a small frameless sheet at the mouse with one line per entry;
// the submenu of "Spalte sortieren" is shown as its two lines, indented. The
// fill dialog is a sheet with one view area holding its radio buttons and
// number fields; after every input step the row fields are switched on or
// off with the radio buttons and kept in order (first <= last).

#include "dialog/table_fill_dialog.h"
#include "dialog/screen_helpers.h"

#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
constexpr int kFillWidth = 326;
constexpr int kFillHeight = 238;
// Edit_Prop_Sheet hands these codes back in Run_Table_Fill_Dialog; the break button is set to the
// cancel code as well, so both ways out end in the same branch.
constexpr int kOkCode = 8;
constexpr int kCancelCode = 9;
constexpr int kFont = 4096;

// The position outlives a single dialog run. It is computed from the screen size on first use,
// because the size is asked for only when a dialog really opens.
bool centre_known = false;
int centre_x = 0, centre_y = 0;

constexpr int kMenuWidth = 190;
constexpr int kMenuLine = 18;
constexpr int kMenuOutside = 99;

// The view area's items receive pointers to these members, so the object has to stay in place
// until the area is deleted.
struct FillState {
    int mode = 1;      // 1 whole column, 2 row range
    int range_on = 0;  // the row fields' enabled word
    // The row numbers are doubles because the number fields edit doubles; they become int only
    // when the choice is written back.
    double first = 1, last = 1000;
    double start = 1, increment = 0;
};

// Starts from an empty area, so it can be called after every input step without piling up items.
// The two row fields share range_on as their enabled word, while start value and increment get
// none.
void Build_Fill_Items(int area, FillState* s, const char* format) {
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 10, 16, "anwenden auf", kFont, BLACK_CI, 0);
    Add_Radio_Button_to_View_Area(area, 40, 34, "gesamte Spalte", kFont, BLACK_CI, 1, &s->mode, nullptr);
    Add_Radio_Button_to_View_Area(area, 40, 52, "Zeilenausschnitt", kFont, BLACK_CI, 2, &s->mode, nullptr);
    Add_Text_to_View_Area(area, 60, 72, "erste Zeile", kFont, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 170, 72, &s->first, "%5.0f", kFont, BLACK_CI, &s->range_on);
    Add_Text_to_View_Area(area, 60, 92, "letzte Zeile", kFont, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 170, 92, &s->last, "%5.0f", kFont, BLACK_CI, &s->range_on);
    Add_Text_to_View_Area(area, 10, 118, "Startwert", kFont, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 90, 118, &s->start, format, kFont, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area, 190, 118, cp850("(für erste Zeile)"), kFont, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 10, 142, "Inkrement", kFont, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 90, 142, &s->increment, format, kFont, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area, 90, 160, cp850("(Zuwachs für jede weitere Zeile)"), kFont, BLACK_CI, 0);
    Update_View_Area(area);
}

// The row fields follow the radio buttons; the row numbers stay in order,
// the one just changed winning.
void Settle(FillState* s, double old_first, double old_last) {
    s->range_on = s->mode == 2 ? 1 : 0;
    if (s->last < s->first) {
        // With rows 5 to 10, changing last to 3 gives 3 to 3, while changing first to 12 gives 12
        // to 12. If both or neither changed, last follows first.
        if (s->last != old_last && s->first == old_first) s->first = s->last;
        else s->last = s->first;
    }
}
}  // namespace

int Run_Table_Fill_Dialog(const char* format, TableFillChoice* choice) {
    if (choice == nullptr) return 2;
    char field_format[36];
    // A null or empty format falls back to the default; a longer one is cut to 35 characters plus
    // the terminator.
    std::snprintf(field_format, sizeof field_format, "%s", format && *format ? format : "%14.6f");
    if (!centre_known) {
        centre_x = NPIXEL_X() / 2;
        centre_y = NPIXEL_Y() / 2;
        centre_known = true;
    }
    // The corners are inclusive, hence the -1: a centre_x of 500 gives x1 = 337 and x2 = 662,
    // which is 326 pixels.
    int x1 = centre_x - kFillWidth / 2, y1 = centre_y - kFillHeight / 2;
    int x2 = x1 + kFillWidth - 1, y2 = y1 + kFillHeight - 1;
    // The corners go in by address, so the sheet, area and buttons below are all placed from the
    // values this call leaves.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 16, 0) < 0) return 2;
    const int area = Define_Scrollable_View_Area(x1 + 5, y1 + 30, x2 - 5, y2 - 38, 0, 0);
    // The sheet already exists here and must be undone; the break button has not been changed yet,
    // so it needs no restoring.
    if (area < 0) {
        Undefine_Prop_Sheet();
        return 2;
    }
    Add_Single_Button_to_PS(x1 + 10, y2 - 32, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 18, y2 - 32, "TABELLE_BELEGEN");
    Add_Single_Button_to_PS(x2 - 46, y2 - 32, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    const int old_break = Set_Windows_Break_Button(kCancelCode);

    FillState s;
    s.mode = choice->whole_column ? 1 : 2;
    s.first = choice->first_row;
    s.last = choice->last_row;
    s.start = choice->start;
    s.increment = choice->increment;
    // Passing the current values as the old ones means an unordered choice is settled by raising
    // last: 8 to 3 becomes 8 to 8.
    Settle(&s, s.first, s.last);
    Activate_Prop_Sheet();
    Build_Fill_Items(area, &s, field_format);

    int result = 2;
    // Codes other than the three tested are ignored and the loop waits again.
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kOkCode) {
            result = 1;
            break;
        }
        if (code == kCancelCode) break;
        if (code == kViewAreaEventCode) {
            // Taken before the event is handled, because the fields write straight into s and
            // Settle needs to see which end moved.
            const double old_first = s.first, old_last = s.last;
            Handle_View_Area_Event(area);
            Settle(&s, old_first, old_last);
            Build_Fill_Items(area, &s, field_format);
        }
    }
    // Asked while the sheet still exists. The new centre is kept after a cancel too, not only
    // after OK.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = (x1 + x2) / 2 + dx;
    centre_y = (y1 + y2) / 2 + dy;
    Set_Windows_Break_Button(old_break);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();

    if (result == 1) {
        choice->whole_column = s.mode == 1 ? 1 : 0;
        // The casts drop any fraction, so 3.7 becomes 3. The row numbers are filled in for a whole
        // column too, so the caller has to look at whole_column first.
        choice->first_row = static_cast<int>(s.first);
        choice->last_row = static_cast<int>(s.last);
        choice->start = s.start;
        choice->increment = s.increment;
    }
    return result;
}

int Show_Table_Column_Menu(int sort_active, int fill_active) {
    if (!sort_active && !fill_active) return 0;
    int x1 = M_XPOS, y1 = M_YPOS;
    // Four lines of 18 pixels plus a 2 pixel margin above and below make a height of 76.
    int x2 = x1 + kMenuWidth, y2 = y1 + 4 * kMenuLine + 4;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Set_NoFrameFlag_to_Next_PropSheet();
    if (Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", 8, 0) < 0) return 0;
    struct Entry {
        const char* text;
        int indent;
        int code;  // 0: a heading
        int active;
    };
    const Entry entries[] = {{"Spalte sortieren", 6, 0, sort_active},
                             {"aufsteigend", 24, 1, sort_active},
                             {"absteigend", 24, 2, sort_active},
                             {"Spalte belegen", 6, 3, fill_active}};
    // The heading and inactive entries get no clickable area. Neighbouring areas do not overlap:
    // "aufsteigend" covers y1 + 20 to y1 + 37, "absteigend" starts at y1 + 38.
    for (int i = 0; i < 4; ++i)
        if (entries[i].code && entries[i].active)
            Add_Escape_Area_to_PS(x1 + 2, y1 + 2 + i * kMenuLine, x2 - 2, y1 + 1 + (i + 1) * kMenuLine, 0,
                                  entries[i].code);
    // A click outside and the break button both yield 99, which the last line turns into 0.
    Set_ClickOutsideEvent_to_PS(kMenuOutside);
    const int old_break = Set_Windows_Break_Button(kMenuOutside);
    Activate_Prop_Sheet();
    Draw_Framed_Box(x1, y1, x2, y2, WHITE_CI);
    const int grey = Nearest_RGB_Color(160, 160, 160);
    Pop_RFont(kFont);
    for (int i = 0; i < 4; ++i) {
        pxFgc(entries[i].active ? BLACK_CI : grey);
        pxText(x1 + entries[i].indent, y1 + 2 + (i + 1) * kMenuLine - 5, entries[i].text,
               static_cast<int>(std::strlen(entries[i].text)));
    }
    Push_RFont();
    pxFlsh();
    const int code = Edit_Prop_Sheet();
    Set_ClickOutsideEvent_to_PS(0);
    Set_Windows_Break_Button(old_break);
    Undefine_Prop_Sheet();
    // Entry codes 1 to 3 are the result as they stand; anything else counts as nothing chosen.
    return code >= 1 && code <= 3 ? code : 0;
}

// Clearing the flag is enough, since the next run then overwrites both coordinates.
void Reset_Table_Fill_Dialog() { centre_known = false; }
