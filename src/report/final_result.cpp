// The verification result of a load case (see final_result.h).

#include "report/final_result.h"

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/print_prefix.h"

namespace {

bool Error(double U) { return Verdict_Not_Determinable(U); }

// The governing value of a side: an error of the section check wins, then one
// of the connection; otherwise the largest of 0, U_sigma and U_a.
double Governing(const CombinationResult* r, int s) {
    double U = 0.0;
    if (r->U_sigma[s] > U || Error(r->U_sigma[s])) U = r->U_sigma[s];
    if (!Error(U) && (r->U_a[s] > U || Error(r->U_a[s]))) U = r->U_a[s];
    return U;
}

// The stored values of a side that fail (above 1 and not within the final
// result's tolerance), each with its check; a value the tolerance accepts is
// no failure and is not listed as one.
void Print_Failures(const CombinationResult* r, FILE* stream, int s, double tolerance) {
    const char* where = s == kSideRight ? "rechts" : "links";
    const auto fails = [tolerance](double U) { return !Verdict_Not_Determinable(U) && Verdict_Beyond(U, tolerance); };
    if (!(fails(r->U_sigma[s]) || fails(r->U_ct[s]) || fails(r->U_a[s]))) return;
    if (fails(r->U_v[s])) {
        VuzWrt_Printf(stream, "%sVersagen beim Querkraftnachweis (%s): U = %.3lf\n", Print_Prefix, where, r->U_v[s]);
    }
    if (fails(r->U_t[s])) {
        VuzWrt_Printf(stream, "%sVersagen beim Normalkraftnachweis (%s): U = %.3lf\n", Print_Prefix, where, r->U_t[s]);
    }
    if (fails(r->U_vt[s])) {
        VuzWrt_Printf(stream, "%sVersagen beim Nachweis Abscheren mit Zug (%s): U = %.3lf\n", Print_Prefix, where,
                      r->U_vt[s]);
    }
    if (fails(r->U_sigma[s]) || fails(r->U_ct[s])) {
        VuzWrt_Printf(stream, "%sVersagen beim Querschnittsnachweis (%s): U = %.3lf", Print_Prefix, where,
                      r->U_sigma[s]);
        if (r->U_ct[s] > 0.1) VuzWrt_Printf(stream, cp850(",  U╬\\c/t╬r = %.3lf"), r->U_ct[s]);
        VuzWrt_Printf(stream, "\n");
    }
    if (fails(r->U_w[s])) {
        VuzWrt_Printf(stream, cp850("%sVersagen beim Schweißnahtnachweis (%s): U = %.3lf\n"), Print_Prefix, where,
                      r->U_w[s]);
    }
}

// "Fehler beim beim ..." of the first three lines is the system's own text,
// doubled word and all; lists and readers know it so: leave it as it is.
void Print_Errors(const CombinationResult* r, FILE* stream, int s) {
    const char* where = s == kSideRight ? "rechts" : "links";
    if (Error(r->U_v[s])) VuzWrt_Printf(stream, "%sFehler beim beim Querkraftnachweis (%s)\n", Print_Prefix, where);
    if (Error(r->U_t[s])) {
        VuzWrt_Printf(stream, "%sFehler beim beim Normalkraftnachweis (%s)\n", Print_Prefix, where);
    }
    if (Error(r->U_vt[s])) {
        VuzWrt_Printf(stream, "%sFehler beim beim Nachweis Abscheren mit Zug (%s)\n", Print_Prefix, where);
    }
    if (Error(r->U_sigma[s])) {
        VuzWrt_Printf(stream, "%sFehler beim Querschnittsnachweis (%s)\n", Print_Prefix, where);
    }
    if (Error(r->U_w[s])) {
        VuzWrt_Printf(stream, cp850("%sFehler beim Schweißnahtnachweis (%s)\n"), Print_Prefix, where);
    }
}

// The stored results of a side that the sweep records, with the names the
// list gives their checks. Their values arrive with the bands of their
// checks already applied (a ratio within its band stored as 1).
struct StoredField {
    double (CombinationResult::*field)[2];
    const char* check;
};
const StoredField kStoredFields[] = {
    {&CombinationResult::U_sigma, "Querschnittsnachweis"},
    {&CombinationResult::U_ct, cp850("c/t-Verhältnis")},
    {&CombinationResult::U_v, "Querkraftnachweis"},
    {&CombinationResult::U_t, "Normalkraftnachweis"},
    {&CombinationResult::U_vt, "Nachweis Abscheren mit Zug"},
    {&CombinationResult::U_w, cp850("Schweißnahtnachweis")},
    {&CombinationResult::U_w_hollow, cp850("Schweißnahtnachweis am Hohlprofil")},
    {&CombinationResult::U_a, "Anschlussnachweis"},
    {&CombinationResult::U_v_bolts, cp850("Schrauben am Hauptträger mit Abscheren")},
    {&CombinationResult::U_t_bolts, cp850("Schrauben am Hauptträger mit Zug")},
};

}  // namespace

void Close_Case_Verdict(CombinationResult* result, bool not_verified) {
    if (result == nullptr) return;
    CaseVerdict* v = &result->verdict;
    for (int s = 0; s < 2; ++s) {
        for (const StoredField& f : kStoredFields) {
            Verdict_Record_Utilisation(v, s, f.check, (result->*f.field)[s], 0.0);
        }
        for (int i = 0; i < kBoltsPerSideMax; ++i) {
            Verdict_Record_Utilisation(v, s, cp850("Trägersteg (HT) mit Lochleibung"), result->U_z_bolt_HT[s][i], 0.0);
            Verdict_Record_Utilisation(v, s, cp850("Trägersteg (HT) mit Lochleibung"), result->U_y_bolt_HT[s][i], 0.0);
        }
    }
    Verdict_Record_Utilisation(v, kVerdictBothSides, cp850("beidseitiger Anschluss am Hauptträger"),
                               result->U_both_sided, 0.0);
    if (result->flags & kResultRedistributionNotEnsured) {
        Verdict_Record_Failure(v, kVerdictBothSides, cp850("plastische Umlagerung nicht gewährleistet"));
    }
    if (result->flags & kResultRightNotVerified) Verdict_Record_Error(v, kSideRight, "Anschluss nicht nachweisbar");
    if (result->flags & kResultLeftNotVerified) Verdict_Record_Error(v, kSideLeft, "Anschluss nicht nachweisbar");
    if (result->flags & kResultWeldAbovePlate) {
        Verdict_Record_Failure(v, kVerdictBothSides,
                               cp850("Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit"));
    }
    if (not_verified) Verdict_Record_Error(v, kVerdictBothSides, "Lastfall nicht nachgewiesen");
}

void Print_Final_Result(const CombinationResult* result, FILE* stream, int results_level) {
    if (result == nullptr) return;
    const double right = Governing(result, kSideRight);
    const double left = Governing(result, kSideLeft);
    if (std::fabs(right) < 0.001 && std::fabs(left) < 0.001 && !Verdict_Fails(&result->verdict, 0.0)) return;
    if (stream == nullptr || results_level < 1) return;

    VuzWrt_EndText(stream);
    VUZ_reserveSpaceCM(stream, 3.0f);
    VuzWrt_Heading(stream, Report_Heading_Level, "Nachweisergebnis");
    VuzWrt_AddSpaceBefore(0.3);
    const CaseVerdict* v = &result->verdict;
    if (!Error(right) && !Error(left) && !Verdict_Has_Error(v)) {
        // The utilisation as computed, which the stored values may show
        // as 1 where a check's band lets it pass.
        double max_U = right > left ? right : left;
        double band = 0.0;
        const double computed = Verdict_Max(v, &band, nullptr);
        if (computed > max_U) max_U = computed;
        else band = 0.0;
        // The case as the final result judges it: a value beyond its band
        // and the final result's tolerance fails the case, and the line of
        // its largest value says so even where that value's own band would
        // let it pass; a case the tolerance accepts names the band it
        // passes by, and its values are not listed as failures.
        const double tolerance = CalcConnectionRecord.print_control.tolerance * 0.01;
        const bool case_fails = Verdict_Fails(v, tolerance);
        const bool beyond_elsewhere = Verdict_Side_Fails_Beyond(v, kSideRight, tolerance) ||
                                      Verdict_Side_Fails_Beyond(v, kSideLeft, tolerance);
        VuzWrt_Printf(stream, "%sMaximale Ausnutzung: max U = ", Print_Prefix);
        Print_Verdict_Line(stream, max_U, Verdict_Line(max_U, band, tolerance, beyond_elsewhere));
        VuzWrt_SetParaMode(3);
        Print_Failures(result, stream, kSideLeft, tolerance);
        Print_Failures(result, stream, kSideRight, tolerance);
        if (case_fails && v->failed_check[0] != '\0') {
            VuzWrt_Printf(stream, "%sVersagen bei: %s\n", Print_Prefix, v->failed_check);
        }
        VuzWrt_SetParaMode(4);
        if (result->flags & kResultWeldAbovePlate) {
            Print_Red_Line(stream, cp850("Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit"));
        }
        VuzWrt_AddSpaceBefore(0.3);
        return;
    }
    // The case is closed: its record has what made it fail.
    Print_Calc_Error_Line(stream, nullptr, "");
    VuzWrt_SetParaMode(3);
    Print_Errors(result, stream, kSideLeft);
    Print_Errors(result, stream, kSideRight);
    if (v->failed_check[0] != '\0') VuzWrt_Printf(stream, "%sFehler bei: %s\n", Print_Prefix, v->failed_check);
    VuzWrt_SetParaMode(4);
    VuzWrt_AddSpaceBefore(0.3);
}
