// The verification result of a load case (see final_result.h).

#include "report/final_result.h"

#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "report/print_prefix.h"

namespace {

constexpr double kErrorMarker = -0.1;

// The governing value of a side: an error of the section check wins, then one
// of the connection; otherwise the largest of 0, U_sigma and U_a.
double Governing(const CombinationResult* r, int s) {
    double U = 0.0;
    if (r->U_sigma[s] > U || r->U_sigma[s] < kErrorMarker) U = r->U_sigma[s];
    if (U > kErrorMarker && (r->U_a[s] > U || r->U_a[s] < kErrorMarker)) U = r->U_a[s];
    return U;
}

void Print_Failures(const CombinationResult* r, FILE* stream, int s) {
    const char* where = s == kSideRight ? "rechts" : "links";
    if (!(r->U_sigma[s] > 1.0 || r->U_ct[s] > 1.0 || r->U_a[s] > 1.0)) return;
    if (r->U_v[s] > 1.0) {
        VuzWrt_Printf(stream, "%sVersagen beim Querkraftnachweis (%s): U = %.3lf\n", Print_Prefix, where, r->U_v[s]);
    }
    if (r->U_t[s] > 1.0) {
        VuzWrt_Printf(stream, "%sVersagen beim Normalkraftnachweis (%s): U = %.3lf\n", Print_Prefix, where, r->U_t[s]);
    }
    if (r->U_vt[s] > 1.0) {
        VuzWrt_Printf(stream, "%sVersagen beim Nachweis Abscheren mit Zug (%s): U = %.3lf\n", Print_Prefix, where,
                      r->U_vt[s]);
    }
    if (r->U_sigma[s] > 1.0 || r->U_ct[s] > 1.0) {
        VuzWrt_Printf(stream, "%sVersagen beim Querschnittsnachweis (%s): U = %.3lf", Print_Prefix, where,
                      r->U_sigma[s]);
        if (r->U_ct[s] > 0.1) VuzWrt_Printf(stream, cp850(",  U╬\\c/t╬r = %.3lf"), r->U_ct[s]);
        VuzWrt_Printf(stream, "\n");
    }
    if (r->U_w[s] > 1.0) {
        VuzWrt_Printf(stream, cp850("%sVersagen beim Schweißnahtnachweis (%s): U = %.3lf\n"), Print_Prefix, where,
                      r->U_w[s]);
    }
}

void Print_Errors(const CombinationResult* r, FILE* stream, int s) {
    const char* where = s == kSideRight ? "rechts" : "links";
    if (r->U_v[s] < kErrorMarker) VuzWrt_Printf(stream, "%sFehler beim beim Querkraftnachweis (%s)\n", Print_Prefix, where);
    if (r->U_t[s] < kErrorMarker) {
        VuzWrt_Printf(stream, "%sFehler beim beim Normalkraftnachweis (%s)\n", Print_Prefix, where);
    }
    if (r->U_vt[s] < kErrorMarker) {
        VuzWrt_Printf(stream, "%sFehler beim beim Nachweis Abscheren mit Zug (%s)\n", Print_Prefix, where);
    }
    if (r->U_sigma[s] < kErrorMarker) {
        VuzWrt_Printf(stream, "%sFehler beim Querschnittsnachweis (%s)\n", Print_Prefix, where);
    }
    if (r->U_w[s] < kErrorMarker) {
        VuzWrt_Printf(stream, cp850("%sFehler beim Schweißnahtnachweis (%s)\n"), Print_Prefix, where);
    }
}

}  // namespace

void Print_Final_Result(const CombinationResult* result, FILE* stream, int results_level) {
    if (result == nullptr) return;
    const double right = Governing(result, kSideRight);
    const double left = Governing(result, kSideLeft);
    if (std::fabs(right) < 0.001 && std::fabs(left) < 0.001) return;
    if (stream == nullptr || results_level < 1) return;

    VuzWrt_EndText(stream);
    VUZ_reserveSpaceCM(stream, 3.0f);
    VuzWrt_Heading(stream, Report_Heading_Level, "Nachweisergebnis");
    VuzWrt_AddSpaceBefore(0.3);
    if (right > kErrorMarker && left > kErrorMarker) {
        const double max_U = right > left ? right : left;
        VuzWrt_Printf(stream, "%sMaximale Ausnutzung: max U = %.3lf", Print_Prefix, max_U);
        VuzWrt_Printf(stream, "  %s  1  %s\n", Compare_Sign_LE(max_U, 1.0), max_U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
        VuzWrt_SetParaMode(3);
        Print_Failures(result, stream, kSideLeft);
        Print_Failures(result, stream, kSideRight);
        VuzWrt_SetParaMode(4);
        if (result->flags & kResultWeldAbovePlate) {
            Print_Red_Line(stream, cp850("Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit"));
        }
        VuzWrt_AddSpaceBefore(0.3);
        return;
    }
    Print_Calc_Error_Line(stream, "");
    VuzWrt_SetParaMode(3);
    Print_Errors(result, stream, kSideLeft);
    Print_Errors(result, stream, kSideRight);
    VuzWrt_SetParaMode(4);
    VuzWrt_AddSpaceBefore(0.3);
}
