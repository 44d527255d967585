// Printed input shared by the column-flange and end-plate components.

#include "component/component_input_print.h"

#include "base/cp850.h"
#include "component/bolt_row_groups.h"
#include "component/tstub_print.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"

void Print_Bolt_Row_List(FILE* list, int n_rows, const int* row_bolts, const int* row_kind) {
    if (n_rows > kMaxBoltRows) n_rows = kMaxBoltRows;
    for (int i = 0; i < n_rows; ++i) {
        const bool four = row_bolts[i] == 4;
        const char* word = cp850("Außens");
        if (four || row_kind[i] == 2) {
            word = "S";
        } else if (row_kind[i] == 1) {
            word = "Innens";
        }
        const int count = row_kind[i] == 2 ? 0 : row_bolts[i];
        VuzWrt_Printf(list, "%sReihe %d: %d %schrauben", i % 3 == 0 ? Lib_Line_Prefix : ",  ", i + 1, count, word);
        if (i % 3 == 2) VuzWrt_Printf(list, "\n");
    }
    if (n_rows > 0 && n_rows % 3 != 0) VuzWrt_Printf(list, "\n");
}

void Print_Bolt_Row_Arrangement(FILE* list, int n_rows, bool four, int auto_groups, int group_eval, const int* row_bolts,
                                const int* row_kind, int four_bolt_method) {
    if (auto_groups) {
        VuzWrt_Printf(list, "%sSchraubengruppen automatisch bilden", Lib_Line_Prefix);
        if (four) VuzWrt_Printf(list, " (nicht bei 4 Schrauben je Reihe)");
        VuzWrt_Printf(list, cp850(", Berücks. "));
        VuzWrt_Printf(list, group_eval == kGroupsGoverning ? cp850("der maßgebenden Gruppe") : "aller Gruppen");
        VuzWrt_Printf(list, "\n");
    }
    if (four) {
        bool mixed = false;
        for (int i = 0; i < n_rows; ++i) mixed = mixed || row_bolts[i] != 4;
        VuzWrt_Printf(list, cp850("%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"), Lib_Line_Prefix, 4);
        if (mixed) VuzWrt_Printf(list, " (maximal)");
        VuzWrt_Printf(list, "\n");
        if (mixed) Print_Bolt_Row_List(list, n_rows, row_bolts, row_kind);
        Print_Four_Bolt_Method(list, four_bolt_method);
    }
}

void Print_Distance_List(FILE* list, const char* caption, const char* sub, const double* p, int n) {
    if (n > kMaxBoltRows) n = kMaxBoltRows;
    VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, caption);
    for (int i = 0; i + 1 < n; ++i) {
        if (i == 4) {
            VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
        } else if (i > 0) {
            VuzWrt_Printf(list, ",");
        }
        VuzWrt_Printf(list, cp850(" p╬\\%s%d-%d╬r = %.1lf mm"), sub, i + 1, i + 2, p[i]);
    }
    VuzWrt_Printf(list, "\n");
}

void Print_Four_Bolt_Method(FILE* list, int method) {
    const bool known = method == kFourBoltReport || method == kFourBoltDissertation || method == kFourBoltHandbook;
    VuzWrt_Printf(list, "%sBerechnungsmethode nach %s\n", Lib_Line_Prefix, known ? TStub_Four_Bolt_Source(method) : "");
}

void Print_Partial_Factors(FILE* list, int normed, double gamma_M0, double gamma_M2, double gamma_M7) {
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwerte:  γ╬\\M0╬r = %.2lf,  γ╬\\M2╬r = %.2lf,  γ╬\\M7╬r = %.2lf"),
                  Lib_Line_Prefix, gamma_M0, gamma_M2, gamma_M7);
    VuzWrt_Printf(list, "%s\n", normed ? "  (genormt)" : "  (benutzerdefiniert)");
}
