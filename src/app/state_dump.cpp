// The state dump of the interactive run (see state_dump.h).

#include "app/state_dump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/connection_run.h"
#include "app/main_sheet.h"
#include "app/print_control_sheet.h"
#include "base/stream_print.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_area_boxes.h"
#include "dialog/view_area_paint.h"
#include "joint/connection_record.h"
#include "platform/window/environment.h"
#include "platform/window/font_chars.h"
#include "platform/window/messages.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/load_table.h"

namespace {
long dumps = 0;

// The screen position of the item on the page shown that is bound to the
// variable (a number field's value, a text field's buffer, a check box's
// variable), (-1, -1) when the page has none.
// The item on the page shown that is bound to the variable (a number
// field's value, a text field's buffer, a check box's variable), or null.
const AreaItem* Bound_Item(const void* variable) {
    const Scrollable_View_Area* area = View_Area(Main_Page_Area());
    if (area == nullptr) return nullptr;
    for (const AreaItem* item = area->first_item; item != nullptr; item = item->next) {
        const bool bound = (item->kind == kItemFloatField && item->value == variable) ||
                           (item->kind == kItemTextField && item->text == variable) ||
                           (item->kind == kItemCheckbox && item->variable == variable);
        if (bound) return item;
    }
    return nullptr;
}

// The screen position of that item, (-1, -1) when the page has none.
void Item_Position(const void* variable, int* x, int* y) {
    *x = *y = -1;
    const AreaItem* item = Bound_Item(variable);
    if (item == nullptr) return;
    const Scrollable_View_Area* area = View_Area(Main_Page_Area());
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(Main_Page_Area(), &ox, &oy);
    *x = ox + item->x1 - area->scroll_x;
    *y = oy + item->y1 - area->scroll_y;
}
void Field_Position(const double* value, int* x, int* y) { Item_Position(value, x, y); }

// The secondary beams, their check box and name field, and the results of
// each load case: flags and the right and left utilisations (cross
// section, connection).
void Write_Sides(FILE* file, const ConnectionRecord* r) {
    int x = -1, y = -1;
    Item_Position(r->side[kSideRight].beam.name, &x, &y);
    Stream_Printf(file, "field_name_right %d %d\n", x, y);
    Item_Position(&r->side[kSideLeft].present, &x, &y);
    Stream_Printf(file, "check_left_present %d %d\n", x, y);
    std::string name(r->side[kSideRight].beam.name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    Stream_Printf(file, "beam_right %s\nbeam_right_h %.1f\nleft_present %d\nnot_provable %d\n", name.c_str(),
                  r->side[kSideRight].beam.h, r->side[kSideLeft].present, r->not_provable);
    const int cases = r->results != nullptr ? std::min(r->loads.count, r->results_count) : 0;
    for (int k = 0; k < cases; ++k) {
        const CombinationResult& c = r->results[k];
        Stream_Printf(file, "result_%d %u %.4f %.4f %.4f %.4f\n", k + 1, c.flags, c.U_sigma[kSideRight],
                      c.U_a[kSideRight], c.U_sigma[kSideLeft], c.U_a[kSideLeft]);
    }
}
// The loads page's table: its rows, the screen place of its append button
// and of the V1z field of its last row.
void Write_Load_Table(FILE* file) {
    const int table = Shown_Load_Table();
    const int rows = table >= 0 ? Table_Row_Count(table) : -1;
    int ax = -1, ay = -1;
    if (table >= 0) {
        int left = 0, top = 0, ox = 0, oy = 0;
        Load_Table_Origin(&left, &top);
        Get_View_Area_Screen_Origin(Main_Page_Area(), &ox, &oy);
        const Scrollable_View_Area* area = View_Area(Main_Page_Area());
        ax = ox + left + 3 - (area ? area->scroll_x : 0);
        ay = oy + top + 22 * rows - 2 - (area ? area->scroll_y : 0);
    }
    LoadTableRow* last = nullptr;
    for (void* row = First_Table_Row(table); row != nullptr; row = Next_Table_Row(table))
        last = static_cast<LoadTableRow*>(row);
    int fx = -1, fy = -1;
    if (last != nullptr) Field_Position(&last->V1z, &fx, &fy);
    Stream_Printf(file, "loads_rows %d\nloads_append %d %d\nloads_last_V1z %d %d\n", rows, ax, ay, fx, fy);
    // The sign sketch beside the table: its picture and screen rectangle.
    const Scrollable_View_Area* area = table >= 0 ? View_Area(Main_Page_Area()) : nullptr;
    for (const AreaItem* item = area ? area->first_item : nullptr; item != nullptr; item = item->next) {
        const std::string name = item->kind == kItemBitmap && item->text ? item->text : "";
        if (name.size() < 8 || name.compare(name.size() - 8, 8, "_pic.bmp") != 0) continue;
        int ox = 0, oy = 0;
        Get_View_Area_Screen_Origin(Main_Page_Area(), &ox, &oy);
        Stream_Printf(file, "loads_sign %s %d %d %d %d\n", name.c_str(), ox + item->x1 - area->scroll_x,
                      oy + item->y1 - area->scroll_y, ox + item->x2 - area->scroll_x, oy + item->y2 - area->scroll_y);
    }
}

// The first load case's shear force of the right cut in the record, kN.
void Write_First_Load(FILE* file, const ConnectionRecord* r) {
    const JointLoadCase* cases = r->loads.active == kLoadTableFirst    ? r->loads.cases_a
                                 : r->loads.active == kLoadTableSecond ? r->loads.cases_b
                                                                       : nullptr;
    if (cases == nullptr || r->loads.count < 1) return;
    Stream_Printf(file, "load_1_V1z %.1f\n", cases[0].V1z * 0.001);
}

// The page's scroll position, the size of its content and of its view, and
// the screen rectangle of each drawn box (sketch, side view) on it.
void Write_Page_View(FILE* file) {
    const Scrollable_View_Area* area = View_Area(Main_Page_Area());
    if (area == nullptr) return;
    Stream_Printf(file, "page_scroll %d %d\npage_content %d %d\npage_view_size %d %d\n", area->scroll_x, area->scroll_y,
                  area->content_width, area->content_height, area->x2 - area->x1, area->y2 - area->y1);
    int ox = 0, oy = 0, boxes = 0;
    Get_View_Area_Screen_Origin(Main_Page_Area(), &ox, &oy);
    Stream_Printf(file, "page_origin %d %d\n", ox, oy);
    for (const AreaItem* item = area->first_item; item != nullptr; item = item->next) {
        if (item->kind != kItemDrawnBox) continue;
        Stream_Printf(file, "drawn_box_%d %d %d %d %d\n", ++boxes, ox + item->x1 - area->scroll_x,
                      oy + item->y1 - area->scroll_y, ox + item->x2 - area->scroll_x, oy + item->y2 - area->scroll_y);
    }
    Stream_Printf(file, "drawn_boxes %d\n", boxes);
}

// The right side's fin-plate length and bolt rows: the screen places of the
// length field, of the two row-count fields, of the plate's width and of
// the top edge distance e_z,0 (with its value), the text the length field
// shows, the counts as the page holds them and the vertical spacings of the
// rows (mm).
void Write_Right_Plate_And_Rows(FILE* file, const ConnectionRecord* r) {
    const ConnectionSide& s = r->side[kSideRight];
    const ConnectionDialogState& d = Dialog_State;
    int x = -1, y = -1;
    Item_Position(&s.plates[kFinPlate].l, &x, &y);
    Stream_Printf(file, "field_l_fin_right %d %d\nl_fin_right %.2f\n", x, y, s.plates[kFinPlate].l);
    char shown[64] = "";
    Float_Field_Text(Bound_Item(&s.plates[kFinPlate].l), shown, sizeof shown);
    const char* text = shown;
    while (*text == ' ') ++text;
    Stream_Printf(file, "shown_l_fin_right %s\n", text);
    Item_Position(&d.sb_rows_vertical[kSideRight], &x, &y);
    Stream_Printf(file, "field_n_z_right %d %d\nn_z_right %.0f\n", x, y, d.sb_rows_vertical[kSideRight]);
    Item_Position(&d.sb_rows_horizontal[kSideRight], &x, &y);
    Stream_Printf(file, "field_n_x_right %d %d\nn_x_right %.0f\n", x, y, d.sb_rows_horizontal[kSideRight]);
    Item_Position(&s.plates[kFinPlate].b, &x, &y);
    Stream_Printf(file, "field_b_fin_right %d %d\n", x, y);
    Item_Position(&s.d_z[0], &x, &y);
    Stream_Printf(file, "field_e_z0_right %d %d\ne_z0_right %.1f\n", x, y, s.d_z[0]);
    Stream_Printf(file, "p_z_right");
    for (int i = 1; i < std::min(s.n_z, kLayoutSlots); ++i) Stream_Printf(file, " %.1f", s.d_z[i]);
    Stream_Printf(file, "\n");
}

// On the results page: the title of each combination row as shown
// ("results_title_K Lastkombination N") and the percentages shown, in the
// order of the page.
void Write_Results_Texts(FILE* file) {
    if (Current_Page() != kPageResults) return;
    const Scrollable_View_Area* area = View_Area(Main_Page_Area());
    if (area == nullptr) return;
    int titles = 0;
    std::string percents;
    for (const AreaItem* item = area->first_item; item != nullptr; item = item->next) {
        if (item->kind != kItemText || item->text == nullptr) continue;
        const std::string text(item->text);
        if (text.rfind("Lastkombination", 0) == 0) Stream_Printf(file, "results_title_%d %s\n", ++titles, item->text);
        if (!text.empty() && text.back() == '%') percents += " " + text;
    }
    Stream_Printf(file, "results_titles %d\nresults_percents%s\n", titles, percents.c_str());
}

// The message windows handed out so far and the lines of the last one,
// joined by " | " (code page 850).
void Write_Last_Message(FILE* file) {
    std::string lines;
    for (const std::string& line : Last_Message().lines) lines += (lines.empty() ? "" : " | ") + line;
    Stream_Printf(file, "messages %ld\nmessage %s\n", Messages_Handed(), lines.c_str());
}

// The area a sheet open over the page edits (-1: none, the page's own).
int sheet_area = -1;

// The view of the area and the boxes of its texts and number fields
// (view_area_boxes.h), in the window's pixels, for a test that reads them
// off a screenshot:
//   AREA_view x1 y1 x2 y2
//   AREA_text x1 y1 x2 y2 cell TEXT     TEXT in UTF-8
//   AREA_field x1 y1 x2 y2
void Write_Area_Items(FILE* file, int id, const char* tag) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!View_Area_Screen_Box(id, &x1, &y1, &x2, &y2)) return;
    Stream_Printf(file, "%s_view %d %d %d %d\n", tag, x1, y1, x2, y2);
    for (const AreaItemBox& b : View_Area_Item_Boxes(id)) {
        if (b.field) {
            Stream_Printf(file, "%s_field %d %d %d %d\n", tag, b.x1, b.y1, b.x2, b.y2);
        } else {
            Stream_Printf(file, "%s_text %d %d %d %d %d %s\n", tag, b.x1, b.y1, b.x2, b.y2, b.cell,
                          Font_Text_Utf8(b.text.c_str(), static_cast<int>(b.text.size())).c_str());
        }
    }
}

// The label of the sheet's radio button that is chosen (sheet_choice), so
// that a test can follow the choice the keys move.
void Write_Sheet_Choice(FILE* file, int id) {
    const Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    for (const AreaItem* item = area->first_item; item != nullptr; item = item->next) {
        if (item->kind != kItemRadio || item->variable == nullptr || item->text == nullptr) continue;
        if (*item->variable != item->aux) continue;
        Stream_Printf(file, "sheet_choice %s\n", Font_Text_Utf8(item->text, static_cast<int>(std::strlen(item->text))).c_str());
        return;
    }
}

// The print settings of the record: the scale of the drawings, the
// tolerance of the final result and the extent of the results.
void Write_Print_Control(FILE* file, const ConnectionRecord* r) {
    Stream_Printf(file, "print_graphics %d\nprint_scale %.2f\nprint_tolerance %.2f\nprint_level %d\n",
                  r->print_control.graphics, r->print_control.drawing_scale, r->print_control.tolerance,
                  r->print_control.results_level);
}
}  // namespace

void Write_State_Dump() {
    const char* path = KSVGetEnv("GK_STATE_DUMP");
    if (path == nullptr || *path == '\0') return;
    const ConnectionRecord* r = Connection_Record();
    const std::string temp = std::string(path) + ".new";
    FILE* file = std::fopen(temp.c_str(), "w");
    if (file == nullptr) return;
    int fx = -1, fy = -1;
    Field_Position(&r->side[0].plates[kFinPlate].t, &fx, &fy);
    Stream_Printf(file, "field_t_fin_right %d %d\n", fx, fy);
    Write_Load_Table(file);
    Write_First_Load(file, r);
    Write_Sides(file, r);
    Write_Page_View(file);
    Write_Right_Plate_And_Rows(file, r);
    Write_Results_Texts(file);
    Write_Last_Message(file);
    Stream_Printf(file, "preface_lines %d\n", Preface_Line_Count());
    Write_Print_Control(file, r);
    Write_Area_Items(file, Main_Page_Area(), "page");
    Stream_Printf(file, "sheet_open %d\n", sheet_area >= 0 ? 1 : 0);
    if (sheet_area >= 0) {
        Write_Area_Items(file, sheet_area, "sheet");
        Write_Sheet_Choice(file, sheet_area);
    }
    Stream_Printf(file, "page %d\nU_max %.4f\nU_right %.4f\nU_left %.4f\nt_fin_right %.2f\nviewer %d\npasses %ld\n",
                  Current_Page(), r->U_max, r->side[0].U_max, r->side[1].U_max, r->side[0].plates[kFinPlate].t,
                  r->viewer_on, ++dumps);
    const bool ok = std::fclose(file) == 0;
    if (ok) {
        std::rename(temp.c_str(), path);
    } else {
        std::remove(temp.c_str());
    }
}

void Write_State_Dump_Of_Sheet(int area) {
    sheet_area = area;
    Write_State_Dump();
    sheet_area = -1;
}
