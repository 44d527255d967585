// The older loads-page build (see loads_page_variant.h). Module state: the
// table's handle and the configuration it was made with.

#include "sheets/loads_page_variant.h"

#include <cstdio>

#include "base/memory.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "sheets/load_table.h"

namespace {

struct VariantState {
    int table = -1;
    int cut_mode = 0, flag_a = 0, flag_b = 0, variant = 0;
    int width = 0;
};
VariantState g_state;

constexpr int kMaxRows = 10000;

struct Pictures {
    const char* sign;
    const char* connection;
    bool wide;
};

// The two pictures of a configuration; none for cut modes outside 1..3. The
// connection picture draws and names the connecting element of the type.
Pictures Pictures_Of(int cut_mode, int connection_type, int flag_a, int flag_b, int variant) {
    const bool wide = variant != 1;
    const char* sign = nullptr;
    switch (cut_mode) {
        case 1: sign = wide ? "DI3_gelenkiglasten_x.bmp" : "DI3_gelenkiglasten.bmp"; break;
        case 2:
            if (flag_a && !flag_b) return {"DI3_gelenkiglasten_1a.bmp", "DI3_gelenkiglasten_1a_pic.bmp", false};
            if (flag_b && !flag_a) return {"DI3_gelenkiglasten_1b.bmp", "DI3_gelenkiglasten_1b_pic.bmp", false};
            sign = wide ? "DI3_gelenkiglasten_1x.bmp" : "DI3_gelenkiglasten_1.bmp";
            break;
        case 3: sign = wide ? "DI3_gelenkiglasten_2x.bmp" : "DI3_gelenkiglasten_2.bmp"; break;
        default: return {nullptr, nullptr, false};
    }
    return {sign, Sign_Picture_Of(cut_mode, wide, connection_type), wide};
}

// The table's width for a configuration.
int Table_Width(int cut_mode, int flag_a, int flag_b, int variant) {
    const bool normal = variant == 1;
    if (cut_mode < 1 || cut_mode > 3 || (flag_a && flag_b)) return 382;
    if (cut_mode == 1) {
        if (!flag_a && !flag_b) return normal ? 710 : 874;
        if (flag_a) return normal ? 546 : 710;
        return 546;
    }
    if (!flag_a && !flag_b) return normal ? 546 : 628;
    if (flag_a) return normal ? 464 : 546;
    return 464;
}

}  // namespace

void Build_Loads_Page_Variant(int count, const JointLoadCase* cases, int cut_mode, int connection_type, int flag_a,
                              int flag_b, int variant, int area, int x, int* y) {
    const int y0 = *y;
    const Pictures p = Pictures_Of(cut_mode, connection_type, flag_a, flag_b, variant);
    if (p.sign) {
        Add_Bitmap_to_View_Area(area, p.sign, x, y0, x + (p.wide ? 875 : 715), y0 + 65, -1);
        Add_Bitmap_to_View_Area(area, p.connection, 590, 400, 930, 630, -1);
    }

    // The picture variant is part of the configuration: a wide table stays
    // wide only while its pictures do.
    const bool same = g_state.table >= 0 && g_state.cut_mode == cut_mode && g_state.flag_a == flag_a &&
                      g_state.flag_b == flag_b && g_state.variant == variant;
    if (same) return;

    JointLoadCase* rows = nullptr;
    if (g_state.table >= 0) {
        int n = 0;
        Load_Table_To_Cases(g_state.table, &n, &rows, -1);
        if (Table_Row_Count(g_state.table) == 0) n = 0;
        Free_Table_Editor(g_state.table);
        g_state.table = -1;
        count = n;
        cases = rows;
    }
    const int width = Table_Width(cut_mode, flag_a, flag_b, variant);
    const int top = y0 + 70, left = x + 5;
    // The narrow variant has no V_y columns (its widths and pictures leave
    // them out), the wide one has them.
    const int no_lateral = variant == 1 ? 1 : 0;
    g_state.table =
        Create_Load_Table(area, top, left, left + width, count, cases, cut_mode, flag_a, flag_b, no_lateral);
    if (rows) Track_Free(__FILE__, __LINE__, "JointLoadCase", rows);
    if (g_state.table >= 0) Set_Table_Max_Rows(g_state.table, kMaxRows);
    g_state.cut_mode = cut_mode;
    g_state.flag_a = flag_a;
    g_state.flag_b = flag_b;
    g_state.variant = variant;
    g_state.width = width;
    Set_Load_Table_Context(area, x, top, cut_mode, flag_a, flag_b, no_lateral);
}

void Finish_Loads_Page_Variant() { Show_Table_On_Loads_Page(g_state.table); }

int Loads_Page_Variant_Table() { return g_state.table; }
int Loads_Page_Variant_Width() { return g_state.width; }

void Reset_Loads_Page_Variant() {
    if (g_state.table >= 0) Free_Table_Editor(g_state.table);
    g_state = VariantState{};
}
