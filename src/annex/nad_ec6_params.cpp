// The Eurocode 6 block and its printed table (see nad_ec6_params.h).

#include "annex/nad_ec6_params.h"

#include <cmath>
#include <cstdio>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/app_registry.h"
#include "base/stream_print.h"
#include "annex/standards.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kSectionVersion = 1;

int g_items[2] = {};

const char* const kGammaM = cp850("γ" MARKUP_SUB "M" MARKUP_REGULAR);

void Print_Factor_Row(FILE* list, const char* lead, double value, const char* text) {
    Stream_Printf(list, "%s%s = %-5.2lf                    %s\n", lead, kGammaM, value, text);
}

}  // namespace

void NadEc6Params_Defaults(NadEc6Params* b) {
    if (!b) return;
    b->variant = 0;
    b->gamma_m_persistent = 1.5;
    b->gamma_m_accidental = 1.5;
    b->gamma_m_seismic = 1.5;
    b->gamma_m_ser = 1.0;
}

NadEc6Params* NadEc6Params_Init(NadEc6Params* b) {
    if (!b) return nullptr;
    b->variant = 1;
    b->gamma_m_persistent = 1.5;
    b->gamma_m_accidental = 1.3;
    b->gamma_m_seismic = 1.2;
    b->gamma_m_ser = 1.0;
    return b;
}

void NadEc6Params_Set_Variant(NadEc6Params* block, int variant) {
    if (block) block->variant = variant;
}

void NadEc6Params_Write(FILE* file, const NadEc6Params* b) {
    if (!file || !b) return;
    if (Stream_Printf(file, " %d\n", kSectionVersion) < 0) return;
    if (Stream_Printf(file, " %d\n", b->variant) < 0) return;
    if (Stream_Printf(file, " %lf", b->gamma_m_persistent) < 0) return;
    if (Stream_Printf(file, " %lf", b->gamma_m_accidental) < 0) return;
    if (Stream_Printf(file, " %lf", b->gamma_m_seismic) < 0) return;
    Stream_Printf(file, " %lf\n", b->gamma_m_ser);
}

void NadEc6Params_Read(FILE* file, NadEc6Params* b) {
    if (!file || !b) return;
    NadEc6Params_Defaults(b);
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return;
    if (Scan_File(file, "%d", &b->variant) != 1) return;
    if (version < 1) return;
    double* const values[] = {&b->gamma_m_persistent, &b->gamma_m_accidental, &b->gamma_m_seismic, &b->gamma_m_ser};
    for (double* value : values) {
        if (Scan_File(file, "%lf", value) != 1) return;
    }
}

int NadEc6Params_Equal(const NadEc6Params* a, const NadEc6Params* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    const double pairs[][2] = {{a->gamma_m_persistent, b->gamma_m_persistent},
                               {a->gamma_m_accidental, b->gamma_m_accidental},
                               {a->gamma_m_seismic, b->gamma_m_seismic},
                               {a->gamma_m_ser, b->gamma_m_ser}};
    for (const auto& pair : pairs) {
        if (!(std::fabs(pair[0] - pair[1]) <= 0.0001)) return 0;
    }
    return 1;
}

void NadEc6Params_Copy(NadEc6Params* destination, const NadEc6Params* source) {
    if (!destination || !source) return;
    *destination = *source;
}

void NAD_EC6_Select_Items() {
    Load_App_Registry();
    g_items[0] = g_items[1] = 0;
    if (App_Has_NAD_Lists()) {
        for (int i = 0; i < 2; ++i) g_items[i] = App_NAD_Item_Enabled(6, i) ? 1 : 0;
        return;
    }
    g_items[0] = 1;
    const int number = Current_App_Number();
    g_items[1] = number == 94 || number == 100 ? 1 : 0;
}

int NAD_EC6_Item(int k) { return k == 0 || k == 1 ? g_items[k] : 0; }

void Print_Nad_Ec6_Parameters(FILE* list) {
    if (!list) return;
    NAD_EC6_Select_Items();
    const NadEc6Params* b = Active_NAD_EC6();
    if (!b) return;
    VUZ_setFlags(list, 896);
    VUZ_reserveSpaceCM(list, 6.0f);
    Print_Nad_Parameters_Heading(list);
    Stream_Puts(list, "#SHOWTABLE\n0 0 1\n");
    Stream_Printf(list, " %s\n", Standard_Designation(22, 0, 0));
    Stream_Puts(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Stream_Puts(list, " Kapitel      Wert                          Bedeutung\n");
    if (g_items[0]) {
        Stream_Puts(list, cp850(" 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"));
        Stream_Puts(list, cp850("                                            im Grenzzustand der Tragfähigkeit für die\n"));
        const char* const blanks = "              ";
        Print_Factor_Row(list, blanks, b->gamma_m_persistent, cp850("- ständige und vorübergehende Bemessungssituation"));
        if (g_items[1]) {
            Print_Factor_Row(list, blanks, b->gamma_m_accidental, cp850("- außergewöhnliche Bemessungssituation"));
            Print_Factor_Row(list, blanks, b->gamma_m_seismic, "- Erdbeben-Bemessungssituation");
        }
        Print_Factor_Row(list, " 2.4.4        ", b->gamma_m_ser, "im Grenzzustand der Gebrauchstauglichkeit");
    }
    Stream_Puts(list, "#END_OF_TEXT\n");
}
