// Bolts through the main-beam web loaded from both sides (see both_sided_bolts.h).

#include "joint/both_sided_bolts.h"

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

void Set_Tabs_mm(double a, double b, double c) {
    const double cm[3] = {a / 10.0, b / 10.0, c / 10.0};
    VuzWrt_SetTabs(2, nullptr, cm, 3);
}

// The bolts of one side at the web (one angle's share for cleats), at most
// the per-bolt results hold.
int Web_Bolts(const ConnectionSide& s) {
    const int n = s.n_z_ht * (s.n_x_ht / 2);
    return std::clamp(n, 0, kBoltsPerSideMax);
}

// The two sides' bolts stand in the same holes of the web: same rows at the
// same heights below the main beam's top, same columns.
bool Same_Web_Bolts(const ConnectionRecord* r) {
    const ConnectionSide& a = r->side[kSideRight];
    const ConnectionSide& b = r->side[kSideLeft];
    auto same = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    if (a.n_z_ht != b.n_z_ht || a.n_x_ht != b.n_x_ht) return false;
    if (a.n_z_ht < 0 || a.n_z_ht > kLayoutMaxRows) return false;
    for (int k = 1; k < a.n_z_ht; ++k) {
        if (!same(a.e_z_ht[k], b.e_z_ht[k])) return false;
    }
    if (!same(a.h_o + a.ue_o + a.e_z_ht[0], b.h_o + b.ue_o + b.e_z_ht[0])) return false;
    const double y_a = Side_Element_HalfWidth(r->type, &a) - a.e_x0_ht;
    const double y_b = Side_Element_HalfWidth(r->type, &b) - b.e_x0_ht;
    if (!same(y_a, y_b)) return false;
    return a.n_x_ht <= 2 || same(a.p_x_ht, b.p_x_ht);
}

struct DirectionSum {
    double right = 0.0, left = 0.0, sum = 0.0;
    bool valid = true;
};

DirectionSum Add(double right, double left) {
    DirectionSum d;
    d.right = right, d.left = left;
    d.valid = !Verdict_Not_Determinable(right) && !Verdict_Not_Determinable(left);
    if (d.valid) d.sum = Snap_Utilisation(right + left);
    return d;
}

// The line(s) of one bolt (number > 0) or of the per-side maxima (number 0).
void Print_Bolt(FILE* stream, int level, int number, const DirectionSum& z, const DirectionSum& y) {
    if (number > 0) {
        VuzWrt_Printf(stream, "%sSchraube %d: ", Print_Prefix, number);
    } else {
        VuzWrt_Printf(stream, cp850("%sgrößte Werte je Seite: "), Print_Prefix);
    }
    char index[16] = "";
    if (number > 0) std::snprintf(index, sizeof index, ",%d", number);
    if (level >= 2 && z.valid && y.valid) {
        bool shown = false;
        if (z.sum > 0.001) {
            VuzWrt_Printf(stream, cp850("╬tvertikal:  ╬tU╬\\b,z%s╬r = %.3lf + %.3lf = %.3lf\n"), index, z.right, z.left,
                          z.sum);
            shown = true;
        }
        if (y.sum > 0.001) {
            VuzWrt_Printf(stream, cp850("╬thorizontal:  ╬tU╬\\b,y%s╬r = %.3lf + %.3lf = %.3lf\n"), index, y.right,
                          y.left, y.sum);
            shown = true;
        }
        if (!shown) VuzWrt_Printf(stream, "\n");
        return;
    }
    if (z.valid && z.sum > 0.001) VuzWrt_Printf(stream, cp850("╬tU╬\\b,z%s╬r = %.3lf"), index, z.sum);
    if (y.valid && y.sum > 0.001) VuzWrt_Printf(stream, cp850("╬tU╬\\b,y%s╬r = %.3lf"), index, y.sum);
    if (!z.valid || !y.valid) VuzWrt_Printf(stream, cp850("╬t%s"), Mark_Not_Ok());
    VuzWrt_Printf(stream, "\n");
}

// Keeps the largest sum; an error marker stays once set.
void Keep(double* U, const DirectionSum& d) {
    if (Verdict_Not_Determinable(*U)) return;
    if (!d.valid) {
        *U = -1.0;
    } else if (d.sum > *U) {
        *U = d.sum;
    }
}

double Cleats(const ConnectionRecord* r, const CombinationResult* result, FILE* stream, int level) {
    const bool lines = stream != nullptr && level >= 1;
    double U = 0.0;
    if (Same_Web_Bolts(r)) {
        const int n = Web_Bolts(r->side[kSideRight]);
        for (int i = 0; i < n; ++i) {
            const DirectionSum y = Add(result->U_y_bolt_HT[kSideRight][i], result->U_y_bolt_HT[kSideLeft][i]);
            const DirectionSum z = Add(result->U_z_bolt_HT[kSideRight][i], result->U_z_bolt_HT[kSideLeft][i]);
            if (lines) Print_Bolt(stream, level, i + 1, z, y);
            Keep(&U, z);
            Keep(&U, y);
        }
        return U;
    }
    // Bolts that cannot be paired: each side's largest value per direction
    // (an error marker of any bolt wins).
    double largest[2][2] = {{0.0, 0.0}, {0.0, 0.0}};  // [side][0 vertical, 1 horizontal]
    for (int s = 0; s < 2; ++s) {
        const int n = Web_Bolts(r->side[s]);
        for (int i = 0; i < n; ++i) {
            const double values[2] = {result->U_z_bolt_HT[s][i], result->U_y_bolt_HT[s][i]};
            for (int d = 0; d < 2; ++d) {
                double& m = largest[s][d];
                if (Verdict_Not_Determinable(m)) continue;
                if (Verdict_Not_Determinable(values[d]) || values[d] > m) m = values[d];
            }
        }
    }
    const DirectionSum z = Add(largest[kSideRight][0], largest[kSideLeft][0]);
    const DirectionSum y = Add(largest[kSideRight][1], largest[kSideLeft][1]);
    if (lines) Print_Bolt(stream, level, 0, z, y);
    Keep(&U, z);
    Keep(&U, y);
    return U;
}

double End_Plate(const ConnectionRecord* r, const CombinationResult* result, FILE* stream, int level) {
    const ConnectionSide& right = r->side[kSideRight];
    const ConnectionSide& left = r->side[kSideLeft];
    const double term_right =
        right.V_Rd_bearing_HT > 0.001 ? std::fabs(result->V_z_Ed[kSideRight]) / right.V_Rd_bearing_HT : 0.0;
    const double term_left =
        left.V_Rd_bearing_HT > 0.001 ? std::fabs(result->V_z_Ed[kSideLeft]) / left.V_Rd_bearing_HT : 0.0;
    const double U_b = Snap_Utilisation(term_left + term_right);
    if (stream && level >= 1 && U_b > 0.001) {
        VuzWrt_Printf(stream,
                      cp850("%sU╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,%d,links╬r + V╬\\Ed╬r/V╬\\Rd,%d,rechts╬r = %.3lf + %.3lf = "
                            "%.3lf\n"),
                      Print_Prefix, left.bearing_check_no_HT, right.bearing_check_no_HT, term_left, term_right, U_b);
    }
    return U_b;
}

}  // namespace

int Check_BothSidedMainBeam(const ConnectionRecord* record, CombinationResult* result, FILE* stream,
                            int results_level) {
    if (record == nullptr || result == nullptr) return 0;
    if (record->support == kSupportColumnFlange || record->type > kTypeEndPlate) return 0;
    if (!record->side[kSideRight].present || !record->side[kSideLeft].present) return 0;

    if (stream) {
        if (results_level == 1) Set_Tabs_mm(10, 23, 30);
        else Set_Tabs_mm(10, 19, 26);
        VuzWrt_Printf(stream, "%s", Print_Prefix);
        if (results_level >= 1) {
            if (results_level >= 2) VuzWrt_Printf(stream, cp850("╬H"));
            VuzWrt_Printf(stream, cp850("╬_beidseitiger Anschluss"));
            VuzWrt_Printf(stream, cp850(" am Hauptträger"));
            VuzWrt_Printf(stream, ":\n");
            if (results_level >= 2) VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Printf(stream, cp850("%sTrägersteg (HT) mit Lochleibung:\n"), Print_Prefix);
        } else {
            VuzWrt_Printf(stream, cp850("╬_beidseitiger Anschluss"));
            VuzWrt_Printf(stream, ":\n");
        }
    }

    const double U = record->type == kTypeEndPlate ? End_Plate(record, result, stream, results_level)
                                                   : Cleats(record, result, stream, results_level);
    result->U_both_sided = U;

    if (stream) {
        VuzWrt_Printf(stream, "%s", Print_Prefix);
        if (results_level >= 1) VuzWrt_Printf(stream, cp850("Nachweis: ╬t"));
        VuzWrt_Printf(stream, cp850("max U╬\\b╬r = %.3lf  %s  1  %s\n"), U, Decided_Sign_LE(U <= 1.0, U, 1.0),
                      Verdict_Not_Determinable(U) || !(U <= 1.0) ? Mark_Not_Ok() : Mark_Ok());
        if (results_level >= 1) VuzWrt_AddSpaceBefore(0.3);
    }
    return 0;
}
