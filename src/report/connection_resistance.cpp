// The connection resistance of a load case (see connection_resistance.h).

#include "report/connection_resistance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "joint/angle_legs.h"
#include "joint/both_sided_bolts.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/print_prefix.h"

namespace {

// 1/1.4 in the interaction of shear and tension.
constexpr double kInverse_1_4 = 0.7142857142857143;

// A ratio of the load case just above 1, below 1 + kRatioTolerance, counts
// as exactly 1.
constexpr double kRatioTolerance = 0.01;
double Snap_Ratio(double U) { return (U > 1.0 && U < 1.0 + kRatioTolerance) ? 1.0 : U; }

bool Carries_Force(const CombinationResult* r, int s) {
    for (double v : {r->N_Ed[s], r->M_y_Ed[s], r->V_z_Ed[s], r->M_z_Ed[s], r->V_y_Ed[s]}) {
        if (std::fabs(v) > 0.001) return true;
    }
    return false;
}

// The band a ratio line of side s passes by: the ratio's own band, widened
// to the final result's tolerance; none where a check of the side already
// failed beyond its band, so that the line does not say ok where the case
// fails on the value the ratio is made of. The checks are read from the
// case's own verdict record, the one its results go into.
double Ratio_Band(const CombinationResult* result, int s) {
    const double tolerance = CalcConnectionRecord.print_control.tolerance * 0.01;
    if (Verdict_Side_Fails_Beyond(&result->verdict, s, tolerance)) return 0.0;
    return std::max(kRatioTolerance, tolerance);
}

// "... = U  <  1  ok" with the ratio as computed; one that a band lets pass
// says so: "= 1.009  >  1  (1% Toleranz)  ok".
void Print_Ratio_End(FILE* stream, double computed, double band) {
    VuzWrt_Printf(stream, " = ");
    Print_Verdict_Line(stream, computed, Verdict_Line(computed, band, 0.0));
}

// The load against its resistance as computed; -1 without resistance.
double Raw_Ratio(double load, double resistance) {
    if (resistance <= 0.001) return -1.0;
    return std::fabs(load) / resistance;
}

// A minimum over a resistance that could not be determined, or no minimum at
// all, is no resistance to compare with: the line says which one is missing,
// fails, and the check's result is the marker. number is the k of the
// missing R_Rd,k, 0 for the minimum itself; symbol 'V' or 'N'.
void Print_Undetermined_End(FILE* stream, char symbol, int number) {
    if (number > 0) VuzWrt_Printf(stream, cp850(":  %c╬\\Rd,%d╬r"), symbol, number);
    else VuzWrt_Printf(stream, cp850(":  min %c╬\\Rd╬r"), symbol);
    VuzWrt_Printf(stream, "%s  %s\n", Mark_Red_Text(" nicht ermittelbar"), Mark_Not_Ok());
}

// The ratio of the load to the side's minimum; -1 when the minimum is missing
// or rests on a resistance that could not be determined.
double Side_Ratio(double load, double minimum, int undetermined) {
    return undetermined > 0 ? -1.0 : Raw_Ratio(load, minimum);
}

void Print_Comparison_End(FILE* stream, double U, char symbol, int undetermined, double band) {
    if (U < 0.0) Print_Undetermined_End(stream, symbol, undetermined);
    else Print_Ratio_End(stream, U, band);
}

// The ratio as computed, for those who show it beside the stored one that
// the band may have made 1.
void Keep_Computed(CombinationResult* result, double* stored, double U) {
    result->ratio_band = kRatioTolerance;
    if (U > *stored) *stored = U;
}

void Verify_Side(CombinationResult* result, int s, FILE* stream, int level, bool both) {
    if (stream && both) {
        VuzWrt_Printf(stream, "%s", Print_Prefix);
        if (level > 1) VuzWrt_Printf(stream, cp850("╬H"));
        VuzWrt_Printf(stream, cp850("╬_Anschluss %s:\n"), s == kSideRight ? "rechts" : "links");
        if (level > 1) VuzWrt_AddSpaceBefore(0.3);
    }
    // Judged on the checks recorded before the side's own ratios.
    const double band = Ratio_Band(result, s);
    const double V = result->V_z_Ed[s];
    if (std::fabs(V) > 0.01) {
        const double U = Side_Ratio(V, result->min_V_Rd[s], result->V_Rd_undetermined[s]);
        Keep_Maximum(&result->U_v[s], Snap_Ratio(U));
        Keep_Computed(result, &result->U_v_computed[s], U);
        Verdict_Record_Utilisation(&result->verdict, s, "Querkraftnachweis", U, kRatioTolerance);
        if (stream) {
            VuzWrt_Printf(stream, "%s", Print_Prefix);
            if (level > 0) VuzWrt_Printf(stream, cp850("V╬\\Ed╬r = %.1lf kN: ╬t"), std::fabs(V) * 0.001);
            VuzWrt_Printf(stream, cp850("V╬\\Ed╬r / min V╬\\Rd╬r"));
            Print_Comparison_End(stream, U, 'V', result->V_Rd_undetermined[s], band);
        }
    }
    const double N = result->N_Ed[s];
    if (std::fabs(N) > 0.01) {
        const double U = Side_Ratio(N, result->min_N_Rd[s], result->N_Rd_undetermined[s]);
        Keep_Maximum(&result->U_t[s], Snap_Ratio(U));
        Keep_Computed(result, &result->U_t_computed[s], U);
        Verdict_Record_Utilisation(&result->verdict, s, "Normalkraftnachweis", U, kRatioTolerance);
        if (stream) {
            // A compression (N_Ed < 0) has been met by the side checks'
            // compression resistances; the line keeps its sign and compares
            // its magnitude.
            const bool compression = N < 0.0;
            VuzWrt_Printf(stream, "%s", Print_Prefix);
            if (level > 0) {
                const char* force = compression ? cp850("N╬\\Ed╬r = %.1lf kN (Druck): ╬t") : cp850("N╬\\Ed╬r = %.1lf kN: ╬t");
                VuzWrt_Printf(stream, force, N * 0.001);
            } else if (compression) {
                VuzWrt_Printf(stream, "Druck: ");
            }
            VuzWrt_Printf(stream, "%s", compression ? cp850("|N╬\\Ed╬r| / min N╬\\Rd╬r") : cp850("N╬\\Ed╬r / min N╬\\Rd╬r"));
            Print_Comparison_End(stream, U, 'N', result->N_Rd_undetermined[s], band);
        }
    }
    const double U_v = result->U_v_bolts[s];
    const double U_t = result->U_t_bolts[s];
    if (U_v > 0.001 && U_t > 0.001) {
        const double U = U_v + U_t * kInverse_1_4;
        Keep_Maximum(&result->U_vt[s], Snap_Ratio(U));
        Verdict_Record_Utilisation(&result->verdict, s, "Nachweis Abscheren mit Zug", U, kRatioTolerance);
        if (stream) {
            VuzWrt_Printf(stream, "%s", Print_Prefix);
            if (level > 0) VuzWrt_Printf(stream, cp850("Abscheren mit Zug: ╬t"));
            VuzWrt_Printf(stream, cp850("U╬\\v╬r + U╬\\t╬r/1.4 = %.3lf + %.3lf/1.4"), U_v, U_t);
            Print_Ratio_End(stream, U, band);
        }
    }
    // The bolts under shear and normal force together were judged by their
    // own band where they were checked; the line shows that utilisation.
    const double U_vN = result->U_vN_bolts[s];
    if (std::fabs(U_vN) > 0.001) {
        if (stream) {
            VuzWrt_Printf(stream, "%s", Print_Prefix);
            // The line names the check at every level: "max U" alone would
            // not say whose utilisation it is.
            VuzWrt_Printf(stream, level > 0 ? cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: ╬t")
                                            : cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: "));
            VuzWrt_Printf(stream, "max U");
            if (U_vN < 0.0) {
                VuzWrt_Printf(stream, "%s  %s\n", Mark_Red_Text(" nicht ermittelbar"), Mark_Not_Ok());
            } else {
                // The bolts' own band of 0.1 %, widened to the final result's
                // tolerance, unless a check of the side failed beyond its own.
                const double tolerance = CalcConnectionRecord.print_control.tolerance * 0.01;
                Print_Ratio_End(stream, U_vN, Ratio_Band(result, s) > 0.0 ? std::max(0.001, tolerance) : 0.0);
            }
        }
        Keep_Maximum(&result->U_a[s], U_vN);
    }
    if (stream && level > 0) VuzWrt_AddSpaceBefore(0.3);
    Keep_Maximum(&result->U_a[s], result->U_v[s]);
    Keep_Maximum(&result->U_a[s], result->U_t[s]);
    Keep_Maximum(&result->U_a[s], result->U_vt[s]);
}

}  // namespace

void Keep_Maximum(double* stored, double U) {
    if (Verdict_Not_Determinable(U) || (U > *stored && !Verdict_Not_Determinable(*stored))) *stored = U;
}

int Print_Connection_Resistance(CombinationResult* result, FILE* stream, int level) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (result == nullptr || r.type == kTypeNone) return 0;
    const PrintControl& pc = r.print_control;

    if (r.type == kTypeEndPlate && r.method == kMethodEccs) {
        // The resistance without load case, determined once per run.
        for (int s = 0; s < 2; ++s) {
            result->min_V_Rd[s] = r.side[s].V_Rd_HT;
            result->min_N_Rd[s] = r.side[s].N_Rd_HT;
            result->t_req[s] = r.side[s].t_req_HT;
        }
    } else {
        const bool chapter = stream != nullptr && level > 0;
        if (chapter) {
            VuzWrt_EndText(stream);
            VUZ_reserveSpaceCM(stream, 3.0f);
            VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Tragfähigkeit der Verbindung"));
            ++Report_Heading_Level;
            VuzWrt_AddSpaceBefore(0.3);
        }
        FILE* side_stream = level == 0 ? nullptr : stream;
        int failed = 0;
        for (int s : {kSideLeft, kSideRight}) {
            if (!r.side[s].present) continue;
            if (Check_AngleLegs(&r, result, s, side_stream, level, pc.intermediate_results, pc.additional_info)) {
                failed = 1;
            }
        }
        if (chapter) --Report_Heading_Level;
        if (failed) {
            for (int s = 0; s < 2; ++s) {
                if (r.side[s].present) result->U_a[s] = -1.0;
            }
            return 1;
        }
    }

    if (!r.verify) {
        for (int s = 0; s < 2; ++s) result->U_v[s] = result->U_t[s] = result->U_vt[s] = result->U_vN_bolts[s] = 0.0;
        return 0;
    }
    if (stream) {
        VuzWrt_EndText(stream);
        VUZ_reserveSpaceCM(stream, 3.0f);
        VuzWrt_Heading(stream, Report_Heading_Level, "Nachweis der Verbindung");
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_SetTab(2, r.weld_method ? 1.7 : 1.4);
    }
    const bool both = r.side[kSideRight].present && r.side[kSideLeft].present;
    for (int s : {kSideLeft, kSideRight}) {
        if (!r.side[s].present || !Carries_Force(result, s) || !r.verifying) continue;
        Verify_Side(result, s, stream, level, both);
    }
    if (both) Check_BothSidedMainBeam(&r, result, stream, level);
    if (stream && level == 0) VuzWrt_AddSpaceBefore(0.3);
    return 0;
}
