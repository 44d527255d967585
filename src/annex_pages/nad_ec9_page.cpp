// The EC9 annex page (see nad_ec9_page.h).

#include "annex_pages/nad_ec9_page.h"

#include "annex/nad_ec9_print.h"
#include "annex/standards.h"
#include "annex_pages/nad_page_row.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"

namespace {

// Builds the EC9 page as a column of rows, with y carried from row to row by the return value of
// NAD_EC9_Draw_Row. Fill_Nad_Ec9_Sheet selects the items first, since they decide which groups of
// factors appear, and Page_Factor_Row turns a table entry into a symbol, a field bound to the
// block and an explanation. The fields are given the address of g_fields_enabled, so it is a
// static, set anew at each build.
int g_fields_enabled = 0;

// f.value is a pointer to a member, so the same table entry serves whichever block is passed in b,
// which must not be null. Returns the y of the next row, 18 further down.
int Page_Factor_Row(int area, int y, NadEc9Params* b, const NadEc9Factor& f) {
    Add_Text_to_View_Area(area, 67, y, "\xC0", kNadFontNormal, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 75, y + 2, f.index, kNadFontSmall, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 136, y, &(b->*f.value), "%5.2f", 0, BLACK_CI, &g_fields_enabled);
    return NAD_EC9_Draw_Row(area, y, 18, "", "", f.explanation, kNadFontNormal);
}

}  // namespace

int NAD_EC9_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font) {
    return Nad_Draw_Page_Row(area, y, height, clause, symbol, explanation, font);
}

void Fill_Nad_Ec9_Sheet(int area, NadEc9Params* b, int editable) {
    NAD_EC9_Select_Items();
    Clear_View_Area(area);
    g_fields_enabled = editable ? 1 : 0;
    if (!b) {
        Update_View_Area(area);
        return;
    }
    const int font = kNadFontNormal;
    const int bold = kNadFontNormal | kNadFontBold;
    int y = NAD_EC9_Draw_Row(area, 24, 6, "", "", "", font);
    NAD_EC9_Draw_Row(area, y, 0, "Kapitel", "Parameter", cp850("Erläuterung"), bold);
    Add_Line_to_View_Area(area, 4, 36, 382, 36, BLACK_CI);
    y = NAD_EC9_Draw_Row(area, y, 30, "", "", "", font);
    y = NAD_EC9_Draw_Row(area, y, 23, "6.1.3", "", "Teilsicherheitsbeiwerte", font);
    if (NAD_EC9_Item(0)) {
        Add_Text_to_View_Area(area, 206, y + 11, "Querschnitte / Bauteile", font, BLACK_CI, 0);
        y = NAD_EC9_Draw_Row(area, y, 22, "(1)", "", cp850("Teilsicherheitsbeiwerte für"), font);
        for (const NadEc9Factor& f : kNadEc9SectionFactors) y = Page_Factor_Row(area, y, b, f);
        if (NAD_EC9_Item(1)) y = Page_Factor_Row(area, y, b, kNadEc9FractureFactor);
    }
    y = NAD_EC9_Draw_Row(area, y, 23, "6.2", "", "Beanspruchbarkeit der Querschnitte", font);
    // The row of C does not depend on the items; without item 0 no factor rows precede it and it
    // stands at y 106. The field is added before the row call, which moves y on.
    Add_Float_Field_to_View_Area(area, 136, y, &b->C, "%5.2f", 0, BLACK_CI, &g_fields_enabled);
    y = NAD_EC9_Draw_Row(area, y, 18, "(5)", "C", "Konstante C, Gleichnung 6.15", font);
    if (NAD_EC9_Item(0) && NAD_EC9_Item(2)) {
        y = NAD_EC9_Draw_Row(area, y, 23, "8", "", cp850("Bemessung von Anschlüssen"), font);
        y = NAD_EC9_Draw_Row(area, y, 23, "8.1.1", "", cp850("Einführung"), font);
        Add_Text_to_View_Area(area, 206, y + 11, cp850("Anschlüsse"), font, BLACK_CI, 0);
        y = NAD_EC9_Draw_Row(area, y, 22, "(2)", "", cp850("Teilsicherheitsbeiwerte für"), font);
        for (const NadEc9Factor& f : kNadEc9JointFactors) y = Page_Factor_Row(area, y, b, f);
    }
    Update_View_Area(area);
}
