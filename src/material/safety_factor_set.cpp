// SafetyFactorSet: life cycle, filling from the active national annex, the
// text block and the printed list of factors.
//
// A source other than the Eurocode 3 (0) and Eurocode 9 (2) blocks would
// leave every factor 0 and with it every resistance computed from the set;
// such a source is reported and read as the Eurocode 3 block instead.

#include "material/safety_factor_set.h"

#include <cmath>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/tool_file.h"
#include "listout/print_stream.h"
#include "annex/active_nad.h"
#include "material/material_grades.h"

namespace {

constexpr int kFactorsBlockVersion = 3;

// The nine factors filled together from the annex, in field order.
void Nine_Factors(SafetyFactorSet* s, double* out[9]) {
    double* f[9] = {&s->gamma_M0, &s->gamma_M1, &s->gamma_M2,     &s->gamma_M3,    &s->gamma_M4,
                    &s->gamma_M5, &s->gamma_M6_ser, &s->gamma_M7, &s->gamma_M3_ser};
    for (int i = 0; i < 9; ++i) out[i] = f[i];
}

int Known_Source(int source, const char* caller) {
    if (source == kFactorsFromEc3 || source == kFactorsFromEc9) return source;
    Console_Printf("%s: Quelle %d der Teilsicherheitsbeiwerte unbekannt, Beiwerte nach Eurocode 3\n", caller,
                   source);
    if (!Batch_Mode) {
        Warning_Message("Unbekannte Quelle %d der Teilsicherheitsbeiwerte, es gelten die Beiwerte des Eurocode 3",
                        source);
    }
    return kFactorsFromEc3;
}

const void* Fill_From_Annex(int source, SafetyFactorSet* set) {
    if (source == kFactorsFromEc9) {
        const NadEc9Params* ec9 = Active_NAD_EC9();
        if (ec9 && set) {
            set->gamma_M0 = ec9->gamma_M0;
            set->gamma_M1 = ec9->gamma_M1;
        }
        return ec9;
    }
    const NadDi3Params* di3 = Active_NAD_DI3();
    if (di3 && set) {
        set->gamma_M0 = di3->part1.gamma_M0;
        set->gamma_M1 = di3->part1.gamma_M1;
        set->gamma_M2 = di3->part1.gamma_M2;
        set->gamma_M3 = di3->part8.gamma_M3;
        set->gamma_M4 = di3->part8.gamma_M4;
        set->gamma_M5 = di3->part8.gamma_M5;
        set->gamma_M6_ser = di3->part8.gamma_M6_ser;
        set->gamma_M7 = di3->part8.gamma_M7;
        set->gamma_M3_ser = di3->part8.gamma_M3_ser;
    }
    return di3;
}

bool Within(double a, double b) { return !(std::fabs(a - b) > 0.01); }

}  // namespace

void Init_Safety_Factors(SafetyFactorSet* set) {
    if (set == nullptr) return;
    *set = SafetyFactorSet{};
}

void Copy_Safety_Factors(const SafetyFactorSet* source, SafetyFactorSet* dest) {
    Init_Safety_Factors(dest);
    if (source && dest) *dest = *source;
}

int Compare_Safety_Factors(const SafetyFactorSet* a, const SafetyFactorSet* b) {
    if (a == nullptr || b == nullptr || a->normed != b->normed) return 0;
    return Within(a->gamma_M0, b->gamma_M0) && Within(a->gamma_M1, b->gamma_M1) &&
                   Within(a->gamma_M2, b->gamma_M2) && Within(a->gamma_M3, b->gamma_M3) &&
                   Within(a->gamma_M4, b->gamma_M4) && Within(a->gamma_M5, b->gamma_M5) &&
                   Within(a->gamma_M6_ser, b->gamma_M6_ser) && Within(a->gamma_M7, b->gamma_M7) &&
                   Within(a->gamma_M3_ser, b->gamma_M3_ser) && Within(a->gamma_M_ser, b->gamma_M_ser) &&
                   Within(a->gamma_M_fi, b->gamma_M_fi)
               ? 1
               : 0;
}

const void* Safety_Factors_From_Annex(int source, SafetyFactorSet* set) {
    return Fill_From_Annex(Known_Source(source, "Safety_Factors_From_Annex"), set);
}

void Update_Safety_Factors(SafetyFactorSet* set) {
    if (set == nullptr || !set->normed) return;
    set->source = Known_Source(set->source, "Update_Safety_Factors");
    Fill_From_Annex(set->source, set);
    set->gamma_M_ser = Annex_Gamma_M_Ser();
    set->gamma_M_fi = Annex_Gamma_M_Fi();
}

double Annex_Gamma_M_Ser() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 ? di3->part8.gamma_M_ser : 0.0;
}

double Annex_Gamma_M_Fi() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 ? di3->part1.gamma_M_fi : 0.0;
}

int Write_Safety_Factors(FILE* file, const SafetyFactorSet* set) {
    if (file == nullptr || set == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kFactorsBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d\n", set->normed) < 0) return 1;
    SafetyFactorSet copy = *set;
    double* nine[9];
    Nine_Factors(&copy, nine);
    for (double* f : nine) {
        if (Stream_Printf(file, " %lf", *f) < 0) return 1;
    }
    if (Stream_Printf(file, " %lf %lf %lf", set->gamma_M_ser, set->gamma_M_fi, 0.0) < 0) return 1;
    return Stream_Printf(file, "\n") < 0 ? 1 : 0;
}

int Read_Safety_Factors(FILE* file, SafetyFactorSet* set) {
    if (file == nullptr || set == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kFactorsBlockVersion, 0)) return 1;
    if (Scan_File(file, "%d", &set->normed) != 1) return 1;
    double* nine[9];
    Nine_Factors(set, nine);
    for (double* f : nine) {
        if (Scan_File(file, "%lf", f) != 1) return 1;
    }
    if (version >= 1 && Scan_File(file, "%lf", &set->gamma_M_ser) != 1) return 1;
    if (version >= 2 && Scan_File(file, "%lf", &set->gamma_M_fi) != 1) return 1;
    double spare = 0.0;
    if (version >= 3 && Scan_File(file, "%lf", &spare) != 1) return 1;
    return 0;
}

void Print_Safety_Factors(const SafetyFactorSet* set, FILE* list, int mask) {
    if (set == nullptr || list == nullptr) return;
    struct Line { const char* format; double value; int bits; };
    const Line lines[] = {
        {cp850("%sBeanspruchbarkeit von Querschnitten γ╬\\M0╬r = %.2lf\n"), set->gamma_M0,
         kFactorsSections | kFactorsPlates | kFactorsPins | kFactorsSlipUlt},
        {cp850("%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen γ╬\\M1╬r = %.2lf\n"), set->gamma_M1,
         kFactorsStability},
        {cp850("%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = %.2lf\n"),
         set->gamma_M2, kFactorsBolts | kFactorsWelds | kFactorsPlates | kFactorsInjectionBolts | kFactorsPins},
        {cp850("%sGleitfestigkeit (Kategorie C) γ╬\\M3╬r = %.2lf\n"), set->gamma_M3, kFactorsSlipUlt},
        {cp850("%sGleitfestigkeit im GZG (Kategorie B) γ╬\\M3,ser╬r = %.2lf\n"), set->gamma_M3_ser, kFactorsSlipSer},
        {cp850("%sLochleibungsbeanspruchbarkeit von Injektionsschrauben γ╬\\M4╬r = %.2lf\n"), set->gamma_M4,
         kFactorsInjectionBolts},
        {cp850("%sBeanspruchbarkeit von Bolzen im GZG γ╬\\M6,ser╬r = %.2lf\n"), set->gamma_M6_ser, kFactorsPins},
        {cp850("%sBeanspruchbarkeit von Hohlprofilverbindungen γ╬\\M5╬r = %.2lf\n"), set->gamma_M5,
         kFactorsHollowSections},
        {cp850("%sVorspannung hochfester Schrauben γ╬\\M7╬r = %.2lf\n"), set->gamma_M7, kFactorsPreload},
        {cp850("%sGebrauchstauglichkeit γ╬\\M,ser╬r = %.2lf\n"), set->gamma_M_ser, kFactorsServiceability},
        {cp850("%sBeanspruchbarkeit von Bauteilen im Brandfall γ╬\\M,fi╬r = %.2lf\n"), set->gamma_M_fi, kFactorsFire},
    };
    if (!set->normed) {
        VuzWrt_Printf(list, cp850("%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"),
                      Lib_Line_Prefix);
    }
    for (const Line& line : lines) {
        const bool wanted = mask == 0 ? line.bits != kFactorsHollowSections : (mask & line.bits) != 0;
        if (wanted) VuzWrt_Printf(list, line.format, Lib_Line_Prefix, line.value);
    }
}
