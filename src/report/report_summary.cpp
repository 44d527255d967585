// The summary and the final result of a run (see report_summary.h).

#include "report/report_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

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
#include "report/result_table.h"
#include "report/utilisation_table.h"

namespace {

constexpr unsigned kStopBits =
    kResultRedistributionNotEnsured | kResultLeftNotVerified | kResultRightNotVerified | kResultWeldAbovePlate;

// A stored value as the summary reads it: one that is no finite number is
// the marker of a result that could not be determined.
double Determinable(double u) { return std::isfinite(u) ? u : -1.0; }

// The utilisation of side s in a case: U_sigma, U_a and U_both, a failed
// value winning.
double Side_Value(const CombinationResult& res, int s) {
    double u = Determinable(res.U_sigma[s]);
    const double U_a = Determinable(res.U_a[s]), U_both = Determinable(res.U_both_sided);
    if (!Verdict_Not_Determinable(u) && u < 0.0) u = 0.0;
    if (!Verdict_Not_Determinable(u)) u = Verdict_Not_Determinable(U_a) ? U_a : std::max(u, U_a);
    if (!Verdict_Not_Determinable(u)) u = Verdict_Not_Determinable(U_both) ? U_both : std::max(u, U_both);
    return u;
}

const char* Relation_Mark(double U) { return Verdict_Proves(U, 1.0) ? Mark_Ok() : Mark_Not_Ok(); }


// The cases that have a result: a record whose load table grew since its
// run (the caller's, on the results page) has results for the old count only.
int Result_Cases(const ConnectionRecord& r) {
    if (r.results == nullptr) return 0;
    return std::min(std::max(1, r.loads.count), r.results_count);
}

// The largest utilisation of the run as it was computed, with the band it
// passes by: the stored maximum, or a case's verdict record where that holds
// a larger value (a ratio the band let pass is stored as 1).
struct ShownMaximum {
    double U = 0.0;
    double band = 0.0;
    int governing = -1;
};

ShownMaximum Shown_Maximum(const ConnectionRecord& r) {
    ShownMaximum m;
    m.U = r.U_max;
    m.governing = r.governing;
    if (Verdict_Not_Determinable(r.U_max) || r.results == nullptr) return m;
    for (int n = 0; n < Result_Cases(r); ++n) {
        double band = 0.0;
        const double U = Verdict_Max(&r.results[n].verdict, &band, nullptr);
        if (U > m.U) {
            m.U = U;
            m.band = band;
            m.governing = n + 1;
        }
    }
    return m;
}

// True when a load case's verdict record fails under the tolerance.
bool Any_Case_Fails(const ConnectionRecord& r, double tolerance) {
    if (r.results == nullptr) return false;
    for (int n = 0; n < Result_Cases(r); ++n) {
        if (Verdict_Fails(&r.results[n].verdict, tolerance)) return true;
    }
    return false;
}

// The one place that writes the verdict of the run. "Nachweis erbracht"
// needs every road clear: no calculation error, no failed value in the
// summary, no load case whose verdict record fails (a zero resistance, a
// marker, an error, a utilisation beyond its band and the tolerance), and
// the largest utilisation and the largest c/t within their band or the
// tolerance.
bool Proven(const ConnectionRecord& r, const ShownMaximum& m) {
    const double t = r.print_control.tolerance * 0.01;
    return !r.not_provable && !Verdict_Not_Determinable(r.U_max) && !Verdict_Beyond(r.U_max, t) &&
           !Verdict_Beyond(m.U, std::max(m.band, t)) && !Verdict_Beyond(r.U_ct_max, t) && !Any_Case_Fails(r, t);
}

void Print_Verdict(FILE* list, int results_level, const ConnectionRecord& r, const ShownMaximum& m) {
    const double t = r.print_control.tolerance * 0.01;
    if (Proven(r, m)) {
        if (results_level < 1 && !(m.U > 1.0) && !r.prerequisites_waived) return;
        VuzWrt_AddSpaceBefore(0.3);
        const VerdictLine line = Verdict_Line(m.U, m.band, t);
        // A proof that holds only because the user waived a prerequisite
        // that failed says so in its own words.
        const bool waived = r.prerequisites_waived != 0;
        if (line.named_band > 0.0 || waived) {
            VuzWrt_Printf(list, cp850("%s╬B%s╬r"), Print_Prefix, Verdict_Proven());
            if (line.named_band > 0.0) {
                VuzWrt_Printf(list, "  ");
                Print_Tolerance_Band(list, line.named_band);
            }
            if (waived) VuzWrt_Printf(list, "  %s", Mark_Purple_Text("(Voraussetzungen ignoriert)"));
            VuzWrt_Printf(list, "\n");
        } else {
            VuzWrt_Printf(list, cp850("%s╬B%s\n"), Print_Prefix, Verdict_Proven());
        }
        return;
    }
    if (r.not_provable) {
        for (int n = 0; n < Result_Cases(r); ++n) {
            if (!(r.results[n].flags & kResultWeldAbovePlate)) continue;
            char line[128];
            std::snprintf(line, sizeof line,
                          cp850("Lk %d: Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit"), n + 1);
            Print_Red_Line(list, line);
        }
    }
    // The cases whose records failed, each with the check that failed.
    for (int n = 0; n < Result_Cases(r); ++n) {
        const CaseVerdict& v = r.results[n].verdict;
        if (!Verdict_Fails(&v, t) || v.failed_check[0] == '\0') continue;
        VuzWrt_Printf(list, "%sLk %d: %s %s\n", Print_Prefix, n + 1,
                      Verdict_Has_Error(&v) ? "Fehler bei:" : "Versagen bei:", v.failed_check);
    }
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(list, cp850("%s╬B%s\n"), Print_Prefix, Verdict_Capacity_Exceeded());
}

}  // namespace

bool Results_Proven(const ConnectionRecord* r) { return r != nullptr && Proven(*r, Shown_Maximum(*r)); }

void Summarise_Results() {
    ConnectionRecord& r = CalcConnectionRecord;
    if (!r.verifying || r.results == nullptr) return;
    const int count = std::max(1, r.loads.count);
    double maxU = 0.0;
    int governing = -1;
    bool failed = false;
    for (int n = 1; n <= count; ++n) {
        const CombinationResult& res = r.results[n - 1];
        if (res.flags & kStopBits) {
            governing = n;
            maxU = 0.0;
            failed = true;
            break;
        }
        for (int s : {kSideLeft, kSideRight}) {
            const double u = Side_Value(res, s);
            double& side_max = r.side[s].U_max;
            if (Verdict_Not_Determinable(u)) {
                side_max = u;
                maxU = u;
                governing = n;
                failed = true;
            } else {
                side_max = std::max(side_max, u);
                if (u > maxU) {
                    maxU = u;
                    governing = n;
                }
            }
        }
    }
    double maxct = 0.0;
    for (int n = 0; n < count; ++n) {
        const CombinationResult& res = r.results[n];
        const double right = Determinable(res.U_ct[kSideRight]), left = Determinable(res.U_ct[kSideLeft]);
        if (Verdict_Not_Determinable(right) || Verdict_Not_Determinable(left)) {
            // A failed c/t computation ends the search, the right side first.
            maxct = Verdict_Not_Determinable(right) ? right : left;
            failed = true;
            break;
        }
        maxct = std::max({maxct, right, left});
    }
    // A zero resistance, a marker or an error recorded anywhere in a case
    // is a failed computation of the run, even where no stored value says so.
    for (int n = 0; n < count; ++n) {
        if (Verdict_Has_Error(&r.results[n].verdict)) failed = true;
    }
    r.U_max = maxU;
    r.U_ct_max = maxct;
    r.governing = governing;
    if (failed) r.not_provable = 1;
}

void Print_Summary(FILE* list, int results_level) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (list == nullptr) return;
    if (results_level == kResultsTabular) {
        if (r.subcomponent_a) {
            Print_Result_Table(list);
        } else {
            Print_Utilisation_Table(list);
        }
    }
    if (!r.verifying || r.active_cases < 1) return;

    VuzWrt_EndText(list);
    VUZ_reserveSpaceCM(list, 3.0f);
    Report_Heading_Level = 1;
    VuzWrt_HeadingEx(list, 1, 0, "Endergebnis");
    ++Report_Heading_Level;
    VuzWrt_AddSpaceBefore(0.3);
    const char* B = results_level >= 1 ? cp850("╬H") : "";
    const double maxU = r.U_max;
    const double maxct = r.U_ct_max;
    const double t = r.print_control.tolerance * 0.01;
    const ShownMaximum shown = Shown_Maximum(r);

    // A case with a result that could not be determined has no largest
    // utilisation to call ok.
    bool undetermined = false;
    bool any_beyond = false;
    for (int n = 0; n < Result_Cases(r); ++n) {
        const CaseVerdict& v = r.results[n].verdict;
        if (Verdict_Has_Error(&v)) undetermined = true;
        for (int s = 0; s < 2; ++s) any_beyond = any_beyond || Verdict_Side_Fails_Beyond(&v, s, t);
    }

    if (undetermined) {
        Print_Calc_Error_Line(list, nullptr, "der maximalen Ausnutzung");
    } else if (shown.U > 0.001) {
        const double tabs[2] = {23.0, 34.0};
        VuzWrt_SetTabs(2, nullptr, tabs, 2);
        VuzWrt_Printf(list, "%s%sMaximale Ausnutzung", Print_Prefix, B);
        if (r.loads.count > 1 && shown.governing > 0) VuzWrt_Printf(list, " [Lk %d]", shown.governing);
        VuzWrt_Printf(list, cp850(":╬r "));
        VuzWrt_Printf(list, cp850("╬tTragfähigkeit  ╬tmax U = "));
        // The utilisation as computed; one that passes above 1 names the
        // band it passes by, and its mark follows that decision.
        // A value of any case beyond its band and the tolerance fails the
        // largest one too, whatever band that one would pass by.
        Print_Verdict_Line(list, shown.U, Verdict_Line(shown.U, shown.band, t, any_beyond));
        if (maxct > 0.001) {
            VuzWrt_Printf(list, cp850("╬tc/t-Verhältnis ╬tmax U = %.3lf  %s  1  %s\n"), maxct,
                          Decided_Sign_LE(Verdict_Proves(maxct, 1.0), maxct, 1.0), Relation_Mark(maxct));
        }
    } else if (Verdict_Not_Determinable(maxU)) {
        Print_Calc_Error_Line(list, nullptr, "der maximalen Ausnutzung");
    }

    Print_Verdict(list, results_level, r, shown);
    Print_DI3_Condition_Hint(list, r.notes);
    Print_Remark_Legend(list, r.notes);
    VuzWrt_AddSpaceBefore(0.3);
}

void Write_Back_Results(ConnectionRecord* caller) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (caller == nullptr) return;
    caller->side[kSideLeft].U_max = r.side[kSideLeft].U_max;
    caller->not_provable = r.not_provable;
    caller->governing = r.governing;
    caller->side[kSideRight].U_max = r.side[kSideRight].U_max;
    caller->U_max = r.U_max;
    caller->U_ct_max = r.U_ct_max;
    if (caller->results == nullptr || r.results == nullptr) return;
    const int count = std::min(std::max(1, caller->loads.count), std::max(1, r.loads.count));
    for (int i = 0; i < count; ++i) {
        CombinationResult& to = caller->results[i];
        const CombinationResult& from = r.results[i];
        for (int s = 0; s < 2; ++s) {
            to.U_sigma[s] = from.U_sigma[s];
            to.U_ct[s] = from.U_ct[s];
            to.U_v[s] = from.U_v[s];
            to.U_t[s] = from.U_t[s];
            to.U_vt[s] = from.U_vt[s];
            to.U_vN_bolts[s] = from.U_vN_bolts[s];
            to.U_w[s] = from.U_w[s];
            to.U_a[s] = from.U_a[s];
            to.U_v_computed[s] = from.U_v_computed[s];
            to.U_t_computed[s] = from.U_t_computed[s];
        }
        to.ratio_band = from.ratio_band;
        to.flags = from.flags;
        // The results page decides from the same records as the final result.
        to.verdict = from.verdict;
    }
}
