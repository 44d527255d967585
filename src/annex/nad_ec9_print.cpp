// The EC9 annex page and printed table (see nad_ec9_print.h).

#include "annex/nad_ec9_print.h"

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_page_row.h"
#include "base/stream_print.h"
#include "dialog/view_area.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"

namespace {

int g_items[3] = {};
int g_fields_enabled = 0;

struct Factor {
    const char* index;        // the subscript after γ
    double NadEc9Params::*value;
    const char* explanation;  // page and print
};

const Factor kSectionFactors[] = {
    {"M0", &NadEc9Params::gamma_M0, "Querschnittsversagen"},
    {"M1", &NadEc9Params::gamma_M1, cp850("Stabilitätsversagen")},
};
const Factor kFractureFactor = {"M2", &NadEc9Params::gamma_M2, "Bruchversagen infolge Zug"};
const Factor kJointFactors[] = {
    {"Mp", &NadEc9Params::gamma_Mp, "Bolzenverbindungen"},
    {"Mw", &NadEc9Params::gamma_Mw, cp850("Schweißverbindungen")},
    {"Ms,ser", &NadEc9Params::gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
    {"Ms,ult", &NadEc9Params::gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
    {"Ma", &NadEc9Params::gamma_Ma, "Geklebte Verbindungen"},
    {"Mp,ser", &NadEc9Params::gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
};

std::string Printed_Symbol(const char* index) {
    return std::string("\xC0") + kMarkupEscapeText + "\\" + index + kMarkupEscapeText + "r";
}

void Print_Factor(FILE* list, const NadEc9Params& b, const Factor& f) {
    Stream_Printf(list, "              %-11.11s = %-5.2lf               %-40s\n", Printed_Symbol(f.index).c_str(),
                  b.*f.value, f.explanation);
}

int Page_Factor_Row(int area, int y, NadEc9Params* b, const Factor& f) {
    Add_Text_to_View_Area(area, 67, y, "\xC0", kNadFontNormal, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 75, y + 2, f.index, kNadFontSmall, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 136, y, &(b->*f.value), "%5.2f", 0, BLACK_CI, &g_fields_enabled);
    return NAD_EC9_Draw_Row(area, y, 18, "", "", f.explanation, kNadFontNormal);
}

}  // namespace

void NAD_EC9_Select_Items() {
    Load_App_Registry();
    for (int& item : g_items) item = 0;
    if (App_Has_NAD_Lists()) {
        for (int i = 0; i < 3; ++i) g_items[i] = App_NAD_Item_Enabled(9, i) ? 1 : 0;
        return;
    }
    for (int& item : g_items) item = 1;
}

int NAD_EC9_Item(int k) { return k >= 0 && k < 3 ? g_items[k] : 0; }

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
    if (g_items[0]) {
        Add_Text_to_View_Area(area, 206, y + 11, "Querschnitte / Bauteile", font, BLACK_CI, 0);
        y = NAD_EC9_Draw_Row(area, y, 22, "(1)", "", cp850("Teilsicherheitsbeiwerte für"), font);
        for (const Factor& f : kSectionFactors) y = Page_Factor_Row(area, y, b, f);
        if (g_items[1]) y = Page_Factor_Row(area, y, b, kFractureFactor);
    }
    y = NAD_EC9_Draw_Row(area, y, 23, "6.2", "", "Beanspruchbarkeit der Querschnitte", font);
    Add_Float_Field_to_View_Area(area, 136, y, &b->C, "%5.2f", 0, BLACK_CI, &g_fields_enabled);
    y = NAD_EC9_Draw_Row(area, y, 18, "(5)", "C", "Konstante C, Gleichnung 6.15", font);
    if (g_items[0] && g_items[2]) {
        y = NAD_EC9_Draw_Row(area, y, 23, "8", "", cp850("Bemessung von Anschlüssen"), font);
        y = NAD_EC9_Draw_Row(area, y, 23, "8.1.1", "", cp850("Einführung"), font);
        Add_Text_to_View_Area(area, 206, y + 11, cp850("Anschlüsse"), font, BLACK_CI, 0);
        y = NAD_EC9_Draw_Row(area, y, 22, "(2)", "", cp850("Teilsicherheitsbeiwerte für"), font);
        for (const Factor& f : kJointFactors) y = Page_Factor_Row(area, y, b, f);
    }
    Update_View_Area(area);
}

void Print_Nad_Ec9_Parameters(FILE* list) {
    if (!list) return;
    const NadEc9Params* b = Active_NAD_EC9();
    if (!b) return;
    NAD_EC9_Select_Items();
    VUZ_setFlags(list, 896);
    VUZ_reserveSpaceCM(list, 6.0f);
    Stream_Puts(list, "#SHOWTABLE\n0 0 1\n");
    Stream_Printf(list, " %s\n", Standard_Designation(29, 0, 0));
    Stream_Puts(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Stream_Puts(list, " Kapitel      Wert                          Bedeutung\n");
    if (g_items[0]) {
        Stream_Puts(list, cp850(" 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"));
        for (const Factor& f : kSectionFactors) Print_Factor(list, *b, f);
        if (g_items[1]) Print_Factor(list, *b, kFractureFactor);
    }
    Stream_Puts(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    Stream_Printf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C, "Konstante, ANMERKUNG 2");
    if (g_items[0] && g_items[2]) {
        Stream_Puts(list, cp850(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"));
        for (const Factor& f : kJointFactors) Print_Factor(list, *b, f);
    }
    Stream_Puts(list, "\n#END_OF_TEXT\n");
}
