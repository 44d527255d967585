// The DI3 tables of the printed list, the annex print driver and the DI3 row
// drawers (see nad_di3_print.h).
//
// A table of the printed list is written line by line into the list stream:
//      #SHOWTABLE
//      0 0 1                 title table (0 0 0 value table, 1 1 0 heading)
//       <title line>
//      0 0 -1 -1             (a value table: "1 0 -1 -1 2" and the tabs " 12 42")
//      #END_OF_TEXT

#include "annex/nad_di3_print.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_ec0_print.h"
#include "annex/nad_ec2_print.h"
#include "annex/nad_ec5_print.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_ec9_print.h"
#include "base/stream_print.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/listlib/listlib.h"

namespace {

int g_items[kNadDi3ItemCount] = {};

// Print switches of the annex print driver, fixed in this program.
constexpr bool kPrintEc2 = true;
constexpr bool kPrintDi3 = true;
constexpr bool kPrintEc5 = true;
constexpr bool kPrintEc6 = false;
constexpr bool kPrintEc9 = true;

const char* const kValueRow = "              %-11.11s = %-5.2lf               %-40s\n";

// The symbols: γ, the index escape, the index, back to regular text.
const char* const kGammaM0 = cp850("γ" MARKUP_SUB "M0" MARKUP_REGULAR);
const char* const kGammaM1 = cp850("γ" MARKUP_SUB "M1" MARKUP_REGULAR);
const char* const kGammaM2 = cp850("γ" MARKUP_SUB "M2" MARKUP_REGULAR);
const char* const kGammaMfi = cp850("γ" MARKUP_SUB "M,fi" MARKUP_REGULAR);

void Title_Table(FILE* list, int standard) {
    Stream_Puts(list, "#SHOWTABLE\n0 0 1\n");
    Stream_Printf(list, " %s", Standard_Designation(standard, 0, 0));
    Stream_Printf(list, ", NA %s", Get_Active_NAD_Name());
    Stream_Puts(list, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
}

void Value_Table_Head(FILE* list) {
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Stream_Puts(list, " Kapitel      Wert                          Bedeutung\n");
}

void Print_Imperfections(FILE* list, const NadDi3Part1& p) {
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};
    Stream_Puts(list, cp850(" 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"));
    for (int i = 0; i < 5; ++i) {
        Stream_Printf(list,
                      cp850("              e" MARKUP_SUB "0" MARKUP_REGULAR "/L = 1/%-3.0lf  e" MARKUP_SUB
                           "0" MARKUP_REGULAR "/L = 1/%-3.0lf    %-40s\n"),
                      p.e0_elastic[i], p.e0_plastic[i], kCurves[i]);
    }
}

void Print_Partial_Factors(FILE* list, const NadDi3Part1& p) {
    if (g_items[2]) {
        Stream_Puts(list, cp850(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"));
    } else {
        Stream_Puts(list, cp850(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"));
    }
    Stream_Printf(list, kValueRow, kGammaM0, p.gamma_M0, "Querschnittsversagen");
    Stream_Printf(list, kValueRow, kGammaM1, p.gamma_M1, cp850("Stabilitätsversagen"));
    if (g_items[1]) {
        Stream_Printf(list, kValueRow, kGammaM2, p.gamma_M2, "Bruchversagen infolge Zug");
        if (g_items[2]) {
            Stream_Puts(list, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            Stream_Puts(list, cp850("                                            Schweißnähten, Blechen auf Lochleibung\n"));
        }
    }
    if (g_items[4]) {
        Stream_Puts(list, cp850("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"));
        Stream_Printf(list, kValueRow, kGammaM0, p.gamma_M0_acc, "Querschnittsversagen");
        Stream_Printf(list, kValueRow, kGammaM1, p.gamma_M1_acc, cp850("Stabilitätsversagen"));
        if (g_items[1]) Stream_Printf(list, kValueRow, kGammaM2, p.gamma_M2_acc, "Bruchversagen infolge Zug");
    }
}

void Print_Lateral_Torsional_Buckling(FILE* list, const NadDi3Part1& p) {
    Stream_Puts(list, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    if (p.f_in_general_case) {
        Stream_Puts(list, cp850("              von χ" MARKUP_SUB "LT" MARKUP_REGULAR
                              " ansetzen              Allgemeiner Fall\n"));
    } else {
        Stream_Puts(list, cp850("              von χ" MARKUP_SUB "LT" MARKUP_REGULAR
                              " nicht ansetzen        Allgemeiner Fall\n"));
    }
    Stream_Printf(list, cp850(" 6.3.2.3(1)   λ" MARKUP_SUB "LT,0" MARKUP_REGULAR
                             " = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"),
                  p.lambda_LT0);
    Stream_Printf(list, cp850("              β = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"), p.beta_LT);
    if (p.f_given) {
        Stream_Printf(list, cp850(" 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors χ"
                                 MARKUP_SUB "LT" MARKUP_REGULAR "\n"),
                      p.f_value);
    } else if (p.kc_from_table == 0) {
        Stream_Printf(list, cp850(" 6.3.2.3(2)   Beiwert k" MARKUP_SUB "c" MARKUP_REGULAR
                                 " = %-5.3lf            Berechnung des Abminderungsfaktor χ" MARKUP_SUB
                                 "LT" MARKUP_REGULAR "\n"),
                      p.kc_value);
    } else {
        Stream_Puts(list, cp850(" 6.3.2.3(2)   Beiwert k" MARKUP_SUB "c" MARKUP_REGULAR
                              " aus Tabelle 6.6    Berechnung des Abminderungsfaktors χ" MARKUP_SUB "LT"
                              MARKUP_REGULAR "\n"));
    }
}

}  // namespace

void NAD_DI3_Select_Items() {
    Load_App_Registry();
    for (int& item : g_items) item = 0;
    if (App_Has_NAD_Lists()) {
        for (int k = 0; k < kNadDi3ItemCount; ++k) g_items[k] = App_NAD_Item_Enabled(3, k) ? 1 : 0;
        return;
    }
    auto on = [](std::initializer_list<int> items) {
        for (int k : items) g_items[k] = 1;
    };
    switch (Current_App_Number()) {
    case 150: on({0, 1, 2, 3}); break;
    case 151: on({0, 1, 4, 5}); break;
    case 152:
    case 153: on({0, 1, 2}); break;
    case 154: on({0, 1, 2, 6}); break;
    case 34:
    case 242: on({0, 4}); break;
    default: break;
    }
    if (NAD_Show_All_Rules()) {
        for (int& item : g_items) item = 1;
    }
}

int NAD_DI3_Item(int k) { return k >= 0 && k < kNadDi3ItemCount ? g_items[k] : 0; }

void Print_NAD_DI3(FILE* list) {
    if (!list) return;
    NAD_DI3_Select_Items();
    const NadDi3Params* block = Active_NAD_DI3();
    if (!block) return;
    const NadDi3Part1& p = block->part1;

    Title_Table(list, 12);
    Value_Table_Head(list);
    if (g_items[10]) Print_Imperfections(list, p);
    if (g_items[0]) Print_Partial_Factors(list, p);
    if (g_items[5]) Print_Lateral_Torsional_Buckling(list, p);
    Stream_Puts(list, "#END_OF_TEXT\n");

    if (g_items[9]) {
        Title_Table(list, 31);
        Value_Table_Head(list);
        Stream_Puts(list, cp850(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"));
        Stream_Printf(list, kValueRow, kGammaMfi, p.gamma_M_fi, "mechanisches Versagen");
        Stream_Puts(list, "#END_OF_TEXT\n");
    }
}

void Print_Nad_Parameters_Heading(FILE* list) {
    Stream_Puts(list, "#SHOWTABLE\n1 1 0\n");
    Stream_Puts(list, cp850(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n"));
    Stream_Printf(list, " %s\n", Get_Active_NAD_Name());
    Stream_Puts(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
}

void Print_NAD_DI3_All(FILE* list) {
    if (!list) return;
    if (!Active_NAD_DI3()) return;
    VUZ_setFlags(list, 896);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    VUZ_reserveSpaceCM(list, 6.0f);
    Print_Nad_Parameters_Heading(list);
    Print_NAD_DI3(list);
    Print_Nad_Di3_1_8(list);
    Print_Nad_Di3_1_5(list);
    Print_Nad_Di3_1_9(list);
    Print_Nad_Di3_6(list);
}

void Print_NAD_Tables(FILE* list) {
    if (!list) return;
    if (kPrintEc2) Print_Nad_Ec2_Parameters(list);
    if (kPrintDi3) Print_NAD_DI3_All(list);
    if (kPrintEc5) Print_Nad_Ec5_Parameters(list);
    if (kPrintEc6) Print_Nad_Ec6_Parameters(list);
    if (kPrintEc9) Print_Nad_Ec9_Parameters(list);
}

void Print_NAD_EC0_Tables(FILE* list) {
    if (!list) return;
    const bool any = kPrintEc2 || kPrintDi3 || kPrintEc5 || kPrintEc6 || kPrintEc9;
    if (any) Print_Nad_Ec0_Load_Factors(list);
}

namespace {

// The title table of a standard with the set's name, the value table's head
// placed close under it.
bool Print_Head(FILE* list, int item_a, int item_b, int standard) {
    if (!list || !Active_NAD_DI3()) return false;
    NAD_DI3_Select_Items();
    if (!NAD_DI3_Item(item_a) || !NAD_DI3_Item(item_b)) return false;
    Stream_Puts(list, "#SHOWTABLE\n0 0 1\n");
    Stream_Printf(list, " %s", Standard_Designation(standard, 0, 0));
    Stream_Printf(list, ", NA %s", Get_Active_NAD_Name());
    Stream_Puts(list, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Stream_Puts(list, " Kapitel      Wert                          Bedeutung\n");
    return true;
}

std::string Printed_Gamma(const char* index) {
    return std::string("\xC0") + kMarkupEscapeText + kMarkupSubscript + index + kMarkupEscapeText + kMarkupRegular;
}

}  // namespace

// The factors of EN 1993-1-8 2.2(2) in the order of page and print (γMu
// only on the page).
const NadDi3JointFactor kNadDi3JointFactors[6] = {
    {"M3", &NadDi3Part8::gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
    {"M3,ser", &NadDi3Part8::gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
    {"M4", &NadDi3Part8::gamma_M4, "Injektionsschrauben"},
    {"M6,ser", &NadDi3Part8::gamma_M6_ser, "Bolzen (GZG)"},
    {"M7", &NadDi3Part8::gamma_M7, "Vorspannung hochfester Schrauben"},
    {"M5", &NadDi3Part8::gamma_M5, "Hohlprofile in Fachwerken"},
};

void Print_Nad_Di3_1_8(FILE* list) {
    if (!Print_Head(list, 0, 3, 13)) return;
    const NadDi3Part8& p = Active_NAD_DI3()->part8;
    Stream_Puts(list, cp850(" 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"));
    for (const NadDi3JointFactor& f : kNadDi3JointFactors) {
        Stream_Printf(list, "              %-11.11s = %-5.2lf               %-40s\n", Printed_Gamma(f.index).c_str(),
                      p.*f.value, f.explanation);
    }
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Di3_1_5(FILE* list) {
    if (!Print_Head(list, 6, 6, 24)) return;
    const NadDi3Part8& p = Active_NAD_DI3()->part8;
    Stream_Printf(list, cp850(" 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"),
                  p.shear_lag_note);
    Stream_Printf(list, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                  p.eta);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Di3_1_9(FILE* list) {
    if (!Print_Head(list, 7, 7, 26)) return;
    const NadDi3Part8& p = Active_NAD_DI3()->part8;
    const std::string mf = Printed_Gamma("Mf");
    Stream_Puts(list, cp850(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"));
    Stream_Puts(list, "              niedrig        hoch           \n");
    Stream_Printf(list, "              %s = %-5.2lf    %s = %-5.2lf    Schadenstoleranz\n", mf.c_str(),
                  p.gamma_Mf_dt_low, mf.c_str(), p.gamma_Mf_dt_high);
    Stream_Printf(list, cp850("              %s = %-5.2lf    %s = %-5.2lf    Versagen ohne Vorankündigung\n"),
                  mf.c_str(), p.gamma_Mf_sl_low, mf.c_str(), p.gamma_Mf_sl_high);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Di3_6(FILE* list) {
    if (!Print_Head(list, 8, 8, 27)) return;
    const NadDi3Part8& p = Active_NAD_DI3()->part8;
    Stream_Printf(list, " 7.5(1)       %s  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                  Printed_Gamma("M,ser").c_str(), p.gamma_M_ser);
    Stream_Puts(list, "#END_OF_TEXT\n");
}
