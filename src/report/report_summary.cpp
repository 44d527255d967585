// The summary and the final result of a run (see report_summary.h).

#include "report/report_summary.h"

#include <algorithm>
#include <initializer_list>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/print_prefix.h"
#include "report/result_table.h"
#include "report/utilisation_table.h"

namespace {

constexpr double kFailed = -0.001;
constexpr unsigned kStopBits =
    kResultRedistributionNotEnsured | kResultLeftNotVerified | kResultRightNotVerified | kResultWeldAbovePlate;

// The utilisation of side s in a case: U_sigma, U_a and U_both, a failed
// value winning.
double Side_Value(const CombinationResult& res, int s) {
    double u = res.U_sigma[s];
    if (u > kFailed && u < 0.0) u = 0.0;
    if (u >= kFailed) u = res.U_a[s] < kFailed ? res.U_a[s] : std::max(u, res.U_a[s]);
    if (u > kFailed) u = res.U_both_sided < kFailed ? res.U_both_sided : std::max(u, res.U_both_sided);
    return u;
}

const char* Relation_Mark(double U) { return U <= 1.0 ? Mark_Ok() : Mark_Not_Ok(); }

}  // namespace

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
            if (u < kFailed) {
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
        if (res.U_ct[kSideRight] < kFailed || res.U_ct[kSideLeft] < kFailed) {
            // A failed c/t computation ends the search, the right side first.
            maxct = res.U_ct[kSideRight] < kFailed ? res.U_ct[kSideRight] : res.U_ct[kSideLeft];
            failed = true;
            break;
        }
        maxct = std::max({maxct, res.U_ct[kSideRight], res.U_ct[kSideLeft]});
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

    if (maxU > 0.001) {
        const double tabs[2] = {23.0, 34.0};
        VuzWrt_SetTabs(2, nullptr, tabs, 2);
        VuzWrt_Printf(list, "%s%sMaximale Ausnutzung", Print_Prefix, B);
        if (r.loads.count > 1 && r.governing > 0) VuzWrt_Printf(list, " [Lk %d]", r.governing);
        VuzWrt_Printf(list, cp850(":╬r "));
        VuzWrt_Printf(list, cp850("╬tTragfähigkeit  ╬tmax U = "));
        VuzWrt_Printf(list, "%.3lf  %s  1  %s\n", maxU, Compare_Sign_LE(static_cast<float>(maxU), 1.0f),
                      Relation_Mark(maxU));
        if (maxct > 0.001) {
            VuzWrt_Printf(list, cp850("╬tc/t-Verhältnis ╬tmax U = %.3lf  %s  1  %s\n"), maxct,
                          Compare_Sign_LE(static_cast<float>(maxct), 1.0f), Relation_Mark(maxct));
        }
    } else if (maxU < -0.1) {
        Print_Calc_Error_Line(list, "der maximalen Ausnutzung");
    }

    const double t = r.print_control.tolerance * 0.01;
    if (maxU >= -0.001 && maxU <= 1.0 && !r.not_provable) {
        if (results_level >= 1) {
            VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Printf(list, cp850("%s╬B%s\n"), Print_Prefix, Verdict_Proven());
        }
    } else {
        if (r.not_provable) {
            for (int n = 0; n < std::max(1, r.loads.count); ++n) {
                if (!(r.results[n].flags & kResultWeldAbovePlate)) continue;
                char line[128];
                std::snprintf(line, sizeof line,
                              cp850("Lk %d: Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit"),
                              n + 1);
                Print_Red_Line(list, line);
            }
        }
        VuzWrt_AddSpaceBefore(0.3);
        if (r.not_provable || maxU <= 1.0 || maxU >= 1.0 + t) {
            VuzWrt_Printf(list, cp850("%s╬B%s\n"), Print_Prefix, Verdict_Capacity_Exceeded());
        } else {
            VuzWrt_Printf(list, cp850("%s╬B%s╬r  (%.0lf%% Toleranz)\n"), Print_Prefix, Verdict_Proven(),
                          r.print_control.tolerance);
        }
    }
    Print_DI3_Condition_Hint(list);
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
            to.U_w[s] = from.U_w[s];
            to.U_a[s] = from.U_a[s];
        }
        to.flags = from.flags;
    }
}
