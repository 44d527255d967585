// The Eurocode 0 page (see nad_ec0_page.h).
//
// A section head at offset s: band (10, 14+s)-(350, 33+s), a check box at
// (35, 28+s) whose text is blanks (the whole title clicks), the bold title at
// (35, 29+s). Below it the pictures, each with x from 0, and the fields over
// their cells: rows 22 pixels apart, γF,sup at x 262 and γF,inf at 321 ("%5.2f"),
// ψ0, ψ1, ψ2, ψ2,E at 231, 281, 331, 381 ("%4.2f"). A row of a picture that
// holds no value of this situation (a dash in the picture) gets no field.
// The bridge section starts at offset 1541 below an open building section,
// 30 below a closed one and at 0 without it.

#include "annex_pages/nad_ec0_page.h"

#include <initializer_list>

#include "annex/app_registry.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"

namespace {

constexpr int kTitleFont = 0x1004 | 0x10000;
constexpr int kGammaSupX = 262, kGammaInfX = 321;
constexpr int kPsiX[4] = {231, 281, 331, 381};
constexpr int kRowPitch = 22;

int g_buildings_expanded = 1;
int g_bridges_expanded = 1;
int g_always = 1;
int g_editable = 0;

void Field(int area, int x, int y, double* value, const char* format) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, &g_editable);
}

void Gamma_Row(int area, int y, double* sup_inf) {
    Field(area, kGammaSupX, y, &sup_inf[0], "%5.2f");
    Field(area, kGammaInfX, y, &sup_inf[1], "%5.2f");
}

// The ψ columns 0 to columns-1 of a row, without the ψ1 field when asked.
void Psi_Row(int area, int y, double* psi, int columns, bool with_psi1 = true) {
    for (int k = 0; k < columns; ++k)
        if (k != 1 || with_psi1) Field(area, kPsiX[k], y, &psi[k], "%4.2f");
}

void Section_Head(int area, int s, const char* title, int* expanded, int band_colour) {
    Add_Rect_to_View_Area(area, 10, 14 + s, 350, 33 + s, band_colour);
    Add_Checkbox_to_View_Area(area, 35, 28 + s, "                         ", 0, BLACK_CI, expanded, &g_always);
    Add_Text_to_View_Area(area, 35, 29 + s, title, kTitleFont, BLACK_CI, 0);
}

void Picture(int area, const char* file, int x2, int y1, int y2) {
    Add_Bitmap_to_View_Area(area, file, 0, y1, x2, y2, WHITE_CI);
}

// One partial-factor table: the actions 0 to last_run at first + 22·a, then
// the further actions at their own rows.
struct ExtraRow {
    int action, y;
};
void Gamma_Table(int area, double (*factors)[2], int first, int last_run, std::initializer_list<ExtraRow> extra) {
    for (int a = 0; a <= last_run; ++a) Gamma_Row(area, first + kRowPitch * a, factors[a]);
    for (const ExtraRow& e : extra) Gamma_Row(area, e.y, factors[e.action]);
}

void Building_Section(int area, NadEc0Params* b) {
    Picture(area, "NAD\\NAD-Kbws.bmp", 519, 30, 1530);
    Gamma_Table(area, b->building_factors[0], 124, 4, {});
    Gamma_Table(area, b->building_factors[1], 369, 5, {});
    Gamma_Table(area, b->building_factors[2], 613, 4, {{6, 745}});
    Gamma_Table(area, b->building_factors[3], 861, 4, {});
    // The categories in three groups, each under a group line of the picture.
    for (int c = 0; c < 12; ++c) {
        const int group = c <= 2 ? 0 : c <= 5 ? 1 : 2;
        Psi_Row(area, 1113 + kRowPitch * (c + group), b->building_combination[c], 4);
    }
}

void Bridge_Section(int area, int s, NadEc0Params* b) {
    Picture(area, "NAD\\NAD_bridge_str_b.bmp", 381, 29 + s, 404 + s);
    Gamma_Table(area, b->bridge_factors[0], 123 + s, 10, {{12, 387 + s}});
    Picture(area, "NAD\\NAD_bridge_ausser.bmp", 381, 415 + s, 815 + s);
    Gamma_Table(area, b->bridge_factors[1], 509 + s, 10, {{12, 773 + s}, {13, 795 + s}});
    Picture(area, "NAD\\NAD_bridge_erdbeben.bmp", 381, 823 + s, 1223 + s);
    Gamma_Table(area, b->bridge_factors[2], 917 + s, 10, {{12, 1181 + s}, {14, 1203 + s}});
    Picture(area, "NAD\\NAD_bridge_gebrauch.bmp", 381, 1231 + s, 1606 + s);
    Gamma_Table(area, b->bridge_factors[3], 1325 + s, 10, {{12, 1589 + s}});

    Picture(area, "NAD\\NAD_bridge_str_psi.bmp", 381, 1617 + s, 2017 + s);
    for (int r = 0; r < 14; ++r) Psi_Row(area, 1692 + s + kRowPitch * r, b->road_bridge_combination[r], 3);
    Picture(area, "NAD\\NAD_bridge_fuss_psi.bmp", 381, 2005 + s, 2246 + s);
    for (int r = 0; r < 7; ++r) Psi_Row(area, 2080 + s + kRowPitch * r, b->footbridge_combination[r], 3);

    // Railway bridges: row 8 takes two lines; the ψ1 of rows 0, 1 and 8 is
    // the factor α of the note below the table.
    Picture(area, "NAD\\NAD_bridge_bahn_psi.bmp", 381, 2239 + s, 3103 + s);
    for (int r = 0; r < 31; ++r) {
        const int y = r <= 8 ? 2314 + kRowPitch * r : r == 9 ? 2530 : 2552 + kRowPitch * (r - 10);
        Psi_Row(area, y + s, b->rail_bridge_combination[r], 3, r != 0 && r != 1 && r != 8);
    }
    for (int k = 0; k < 3; ++k) Field(area, kPsiX[1], 3044 + s + kRowPitch * k, &b->rail_factor_a[k], "%4.2f");
}

}  // namespace

void Reset_Nad_Ec0_Page() {
    g_buildings_expanded = 1;
    g_bridges_expanded = 1;
}

void Fill_Nad_Ec0_Sheet(int area, NadEc0Params* block, int editable) {
    g_editable = editable ? 1 : 0;
    Clear_View_Area(area);
    const int band_colour = Nearest_RGB_Color(83, 217, 190);
    if (block) {
        Load_App_Registry();
        const bool buildings = App_NAD_Item_Enabled(0, 0) != 0;
        int s = 0;
        if (buildings) {
            Section_Head(area, 0, cp850("Faktoren für den Hochbau"), &g_buildings_expanded, band_colour);
            if (g_buildings_expanded) Building_Section(area, block);
            s = g_buildings_expanded ? 1541 : 30;
        }
        if (App_NAD_Item_Enabled(0, 1)) {
            Section_Head(area, s, cp850("Faktoren für den Brückenbau"), &g_bridges_expanded, band_colour);
            if (g_bridges_expanded) Bridge_Section(area, s, block);
        }
    }
    Update_View_Area(area);
}
