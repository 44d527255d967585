// The EC9 printed table (see nad_ec9_print.h).

#include "annex/nad_ec9_print.h"

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "base/stream_print.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/listlib/listlib.h"

namespace {

int g_items[3] = {};

std::string Printed_Symbol(const char* index) {
    return std::string("\xC0") + kMarkupEscapeText + "\\" + index + kMarkupEscapeText + "r";
}

void Print_Factor(FILE* list, const NadEc9Params& b, const NadEc9Factor& f) {
    Stream_Printf(list, "              %-11.11s = %-5.2lf               %-40s\n", Printed_Symbol(f.index).c_str(),
                  b.*f.value, f.explanation);
}

}  // namespace

const NadEc9Factor kNadEc9SectionFactors[2] = {
    {"M0", &NadEc9Params::gamma_M0, "Querschnittsversagen"},
    {"M1", &NadEc9Params::gamma_M1, cp850("Stabilitätsversagen")},
};
const NadEc9Factor kNadEc9FractureFactor = {"M2", &NadEc9Params::gamma_M2, "Bruchversagen infolge Zug"};
const NadEc9Factor kNadEc9JointFactors[6] = {
    {"Mp", &NadEc9Params::gamma_Mp, "Bolzenverbindungen"},
    {"Mw", &NadEc9Params::gamma_Mw, cp850("Schweißverbindungen")},
    {"Ms,ser", &NadEc9Params::gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
    {"Ms,ult", &NadEc9Params::gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
    {"Ma", &NadEc9Params::gamma_Ma, "Geklebte Verbindungen"},
    {"Mp,ser", &NadEc9Params::gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
};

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
        for (const NadEc9Factor& f : kNadEc9SectionFactors) Print_Factor(list, *b, f);
        if (g_items[1]) Print_Factor(list, *b, kNadEc9FractureFactor);
    }
    Stream_Puts(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    Stream_Printf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C, "Konstante, ANMERKUNG 2");
    if (g_items[0] && g_items[2]) {
        Stream_Puts(list, cp850(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"));
        for (const NadEc9Factor& f : kNadEc9JointFactors) Print_Factor(list, *b, f);
    }
    Stream_Puts(list, "\n#END_OF_TEXT\n");
}
