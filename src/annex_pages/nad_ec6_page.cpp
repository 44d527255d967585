// The EC6 annex page (see nad_ec6_page.h).

#include "annex_pages/nad_ec6_page.h"

#include "annex_pages/nad_page_row.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"

namespace {

// Lays out the masonry page from the top down: Fill_Nad_Ec6_Sheet clears the area, adds the titled
// band and, if the page is on and a block is given, the heading and the factor rows. The running y
// is carried by the value NAD_EC6_Draw_Row returns. The fields are bound to the block by address,
// and their enabling and the state of the page's check box live in statics that outlast the build.
int g_page_on = 1;         // the page's check box
int g_fields_enabled = 0;  // the number fields may be edited
int g_always_enabled = 1;  // the check box

}  // namespace

int NAD_EC6_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font) {
    return Nad_Draw_Page_Row(area, y, height, clause, symbol, explanation, font);
}

void Reset_Nad_Ec6_Page() { g_page_on = 1; }

void Fill_Nad_Ec6_Sheet(int area, NadEc6Params* b, int editable) {
    NAD_EC6_Select_Items();
    Clear_View_Area(area);
    g_fields_enabled = editable ? 1 : 0;
    const int font = kNadFontNormal;
    Add_Rect_to_View_Area(area, 4, 7, 382, 26, Nearest_RGB_Color(205, 254, 244));
    Add_Checkbox_to_View_Area(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", 0x11000, BLACK_CI, &g_page_on, &g_always_enabled);
    // With the page off the band and its check box remain, so it can be opened again, and the area
    // still has to be updated. A null block must leave here too, since addresses of its members
    // are taken below.
    if (!g_page_on || !b) {
        Update_View_Area(area);
        return;
    }
    int y = NAD_EC6_Draw_Row(area, 39, 11, "", "", "", font);
    Add_Text_to_View_Area(area, 10, y, "Kapitel", font | kNadFontBold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 67, y, "Parameter", font | kNadFontBold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 206, y, cp850("Erläuterung"), font | kNadFontBold, BLACK_CI, 0);
    y = NAD_EC6_Draw_Row(area, y, 30, "", "", "", font);
    Add_Line_to_View_Area(area, 4, 56, 382, 56, BLACK_CI);
    if (NAD_EC6_Item(0)) {
        const int grey = Nearest_RGB_Color(130, 130, 130);
        Add_Text_to_View_Area(area, 206, y + 11, cp850("im Grenzzustand der Tragfähigkeit"), font, BLACK_CI, 0);
        y = NAD_EC6_Draw_Row(area, y, 23, "2.4.3", "", "Materialsicherheitsbeiwerte", font);
        Add_Text_to_View_Area(area, 127, y, cp850("γ"), font, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 135, y + 2, "M", kNadFontSmall, BLACK_CI, 0);
        Add_Line_to_View_Area(area, 67, y + 20, 186, y + 20, grey);
        y = NAD_EC6_Draw_Row(area, y, 24, "(1)", "", cp850("Bemessungssituation:"), font);
        struct Row {
            const char* text;
            double* value;
            bool shown;
        };
        const Row rows[] = {
            {cp850("ständig und vorübergehend"), &b->gamma_m_persistent, true},
            {cp850("außergewöhnlich"), &b->gamma_m_accidental, NAD_EC6_Item(1) != 0},
            {"Erdbeben", &b->gamma_m_seismic, NAD_EC6_Item(1) != 0},
        };
        // Rows not offered take no space: the first value row stands at 127, and with item 1 the
        // accidental and seismic rows follow at 145 and 163.
        for (const Row& row : rows) {
            if (!row.shown) continue;
            Add_Float_Field_to_View_Area(area, 106, y, row.value, "%5.2f", 0, BLACK_CI, &g_fields_enabled);
            y = NAD_EC6_Draw_Row(area, y, 18, "", "", row.text, font);
        }
        y = NAD_EC6_Draw_Row(area, y, 7, "", "", "", font);
        Add_Text_to_View_Area(area, 206, y + 11, "im Grenzzustand der Gebrauchstaugl.", font, BLACK_CI, 0);
        Add_Float_Field_to_View_Area(area, 106, y, &b->gamma_m_ser, "%5.2f", 0, BLACK_CI, &g_fields_enabled);
        y = NAD_EC6_Draw_Row(area, y, 23, "2.4.4", "", "Materialsicherheitsbeiwert", font);
        NAD_EC6_Draw_Row(area, y, 7, "", "", "", font);
    }
    Update_View_Area(area);
}
