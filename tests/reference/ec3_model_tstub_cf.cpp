#include "reference/ec3_model_tstub_cf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "reference/ec3_model.h"
#include "reference/ec3_model_plates.h"
#include "reference/ec3_model_tie.h"

namespace reference {

namespace ec3 {

TStubResult TStub_Resistance(const TStubInput& in) {
    TStubResult r;
    r.M_pl_1 = 0.25 * in.l_eff_1 * in.t_f * in.t_f * in.f / in.gamma;
    r.M_pl_2 = 0.25 * in.l_eff_2 * in.t_f * in.t_f * in.f / in.gamma;
    const double M_bp = in.t_bp > 0 ? 0.25 * in.l_eff_1 * in.t_bp * in.t_bp * in.f_y_bp / in.gamma : 0.0;
    r.F_T_3 = in.sum_F_t_Rd;
    if (!in.prying) {
        r.F_T_1 = 2.0 * r.M_pl_1 / in.m;
        r.F_T_Rd = std::min(r.F_T_1, r.F_T_3);
        return r;
    }
    const double m = in.m, n = in.n, e_w = in.e_w;
    if (in.mode1_method == 2)
        r.F_T_1 = ((8.0 * n - 2.0 * e_w) * r.M_pl_1 + 4.0 * n * M_bp) / (2.0 * m * n - e_w * (m + n));
    else
        r.F_T_1 = (4.0 * r.M_pl_1 + 2.0 * M_bp) / m;
    r.F_T_2 = (2.0 * r.M_pl_2 + n * in.sum_F_t_Rd) / (m + n);
    r.F_T_Rd = std::min({r.F_T_1, r.F_T_2, r.F_T_3});
    return r;
}

double TStub_L_b_Limit(double m, double A_s, int n_b, double l_eff_1, double t_f) {
    return 8.8 * m * m * m * A_s * n_b / (l_eff_1 * t_f * t_f * t_f);
}

double Bolt_Elongation(double grip_plates, int washers, double t_washer, double k_head, double m_nut) {
    return grip_plates + washers * t_washer + 0.5 * (k_head + m_nut);
}

RowLengths Column_Flange_Row_Alone(double m, double e) { return {2.0 * M_PI * m, 4.0 * m + 1.25 * e}; }

RowLengths Column_Flange_Row_In_Group(double m, double e, double p, bool end_row) {
    if (end_row) return {M_PI * m + p, 2.0 * m + 0.625 * e + 0.5 * p};
    return {2.0 * p, p};
}

}  // namespace ec3

namespace {

using namespace ec3;

// The heights of a bolt's head and nut and its washer (thickness, outer
// diameter) by its size: EN ISO 4014 heads, EN ISO 4034 nuts (see the
// deliberate differences) and EN ISO 7089 washers for ordinary bolts,
// EN 14399-4 / -6 for preloadable ones; a size of the user's own its
// entered values.
struct BoltParts {
    double k = 0, m = 0, t_w = 0, d_w = 0;
};
BoltParts Bolt_Parts_Of(const FastenerRecord& f, double d) {
    if (!f.nonstandard_size) {
        struct Row {
            double d;
            BoltParts plain, preloadable;
        };
        static constexpr Row kRows[] = {
            {12, {7.5, 12.2, 2.5, 24}, {8, 10, 3, 24}},      {16, {10, 15.9, 3, 30}, {10, 13, 4, 30}},
            {20, {12.5, 19.0, 3, 37}, {13, 16, 4, 37}},      {22, {14, 20.2, 3, 39}, {14, 18, 4, 39}},
            {24, {15, 22.3, 4, 44}, {15, 20, 4, 44}},        {27, {17, 24.7, 4, 50}, {17, 22, 5, 50}},
            {30, {18.7, 26.4, 4, 56}, {19, 24, 5, 56}},      {36, {22.5, 31.5, 5, 66}, {23, 29, 6, 66}},
        };
        for (const Row& row : kRows)
            if (std::fabs(row.d - d) < 0.01) return f.preloaded ? row.preloadable : row.plain;
    }
    return {f.t_k, f.t_m, f.t_p, f.d_p};
}

double F_y_Of(const ConnectionRecord& r, const MaterialRecord& own, double t, bool ultimate) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    if (ultimate) return t <= 40.0 ? m.fu1 : m.fu2;
    return t <= 40.0 ? m.fy1 : m.fy2;
}

}  // namespace

void Add_Column_Flange_Bending(const ConnectionRecord& r, ModelAnswer* a) {
    if (r.support != kSupportColumnFlange || r.type == kTypeFinPlate) return;
    if (r.loads.count < 1 || r.loads.cases_a == nullptr) return;
    const double N = r.loads.cases_a[0].N1;
    if (N < 10.0) return;  // the flange bends under a tie force only
    const ConnectionSide& s = r.side[0];
    const int rows = s.n_z_ht;
    if (rows < 1 || rows > kLayoutSlots) return;
    const bool end_plate = r.type == kTypeEndPlate;
    const bool eccs = Eccs(r);

    // The column (the right side's flange), its web and root radius.
    const SectionRecord& col = r.main_beam;
    const double b_fc = col.b_fu, t_fc = col.t_fu, t_wc = col.t_w;
    const double r_c = col.rolled ? col.r_u : std::sqrt(2.0) * col.a_u;
    // The connected element's width across the flange: the end plate's, the
    // two legs' from toe to toe (each leg beside the beam's web).
    const double b_el = end_plate ? s.plates[kEndPlate].b : 2.0 * s.cleat.b_fo + s.beam.t_w;
    const double t_el = end_plate ? s.plates[kEndPlate].t : s.cleat.t_fo;
    // The bolt lines: e_2 from the element's side edges (with two bolts each
    // side only the inner ones count).
    const double e_x = s.e_x0_ht + (s.n_x_ht == 4 ? s.p_x_ht : 0.0);
    const double w = b_el - 2.0 * e_x;  // the gauge
    // Figure 6.8: e from the bolt to the flange's edge, m to the web's
    // root: m = w/2 − t_wc/2 − 0.8 r_c; e_min the smaller edge distance of
    // the flange and the element.
    const double e = 0.5 * (b_fc - w);
    const double m = 0.5 * w - 0.5 * t_wc - 0.8 * r_c;
    const double e_min = std::min(e, e_x);
    const double n = std::min(e_min, 1.25 * m);
    if (m <= 0 || e_min <= 0) return;

    // The bolts: Table 3.4's F_t,Rd = k_2 f_ub A_s / γ_M2, by the ECCS
    // recommendations with γ_Mu = 1.1 for the tie force; the flange's
    // plastic moments of the ECCS tie force on f_u / γ_Mu as well.
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_a;
    const BoltSize size = Bolt_Size_Of(f);
    const BoltParts parts = Bolt_Parts_Of(f, size.d);
    const double gM0 = r.safety.gamma_M0;
    const double gM2 = eccs ? 1.1 : r.safety.gamma_M2;
    const double F_t = Bolt_Tension(f.f_ub, size.A_s, gM2);
    const double f_flange = F_y_Of(r, col.material, t_fc, eccs);
    const double gamma = eccs ? gM2 : gM0;
    // The bolt's elongation length: the flange, the element, a washer (two
    // when both sides have one), half the head and the nut.
    const int washers = f.washer_sides == 2 ? 2 : 1;
    const bool preloaded = f.preloaded && !f.countersunk && f.f_ub > 700.1;
    const double L_b = Bolt_Elongation(t_fc + t_el, washers, parts.t_w, parts.k, parts.m);

    // The T-stub of n_b rows with the lengths of Table 6.4; mode 1 by
    // Table 6.2's method 2 with d_w the washer's diameter.
    auto design = [&](int n_b, double l_eff_1, double l_eff_2) {
        TStubInput in;
        in.l_eff_1 = l_eff_1;
        in.l_eff_2 = l_eff_2;
        in.m = m;
        in.n = n;
        in.t_f = t_fc;
        in.f = f_flange;
        in.gamma = gamma;
        in.sum_F_t_Rd = 2.0 * n_b * F_t;
        in.mode1_method = 2;
        in.e_w = 0.25 * parts.d_w;
        // Table 6.2 NOTE 1: in a bolted beam-to-column joint prying forces
        // may be assumed to develop; the program assumes them for preloaded
        // bolts of classes 8.8 and 10.9 and decides by L_b for the others.
        in.prying = preloaded || L_b <= TStub_L_b_Limit(m, size.A_s, n_b, l_eff_1, t_fc);
        return TStub_Resistance(in);
    };

    const std::string g = end_plate ? "" : "HT";
    const std::string head = g + "|N|Tragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung ";
    const char* clause_row = "EN 1993-1-8 6.2.6.4.1, Table 6.4 (row alone), 6.2.4 Table 6.2";
    const char* clause_group = "EN 1993-1-8 6.2.6.4.1, Table 6.4 (rows as a group), 6.2.4 Table 6.2";

    // Every row on its own: no row has a free end of the flange.
    const RowLengths alone = Column_Flange_Row_Alone(m, e);
    const double F_row = design(1, std::min(alone.cp, alone.nc), alone.nc).F_T_Rd;
    for (int i = 0; i < rows; ++i)
        a->values.push_back({head + "(je Schraubenreihe)|F_t,fc,Rd," + std::to_string(i + 1), F_row / 1000.0,
                             clause_row});
    const double sum_rows = rows * F_row;

    // The groups of the first row and the next ones (rows 1-2, 1-3, ...),
    // each row's pitch in the group the distance to its neighbour (the mean
    // of its two between).
    std::vector<double> pitch;  // pitch[k]: row k to row k+1
    for (int k = 1; k < rows; ++k) pitch.push_back(s.e_z_ht[k]);
    double excess = 0;
    for (int last = 1; last < rows; ++last) {
        double cp = 0, nc = 0;
        for (int i = 0; i <= last; ++i) {
            const bool end_row = i == 0 || i == last;
            const double p = i == 0 ? pitch[0] : i == last ? pitch[last - 1] : 0.5 * (pitch[i - 1] + pitch[i]);
            const RowLengths l = Column_Flange_Row_In_Group(m, e, p, end_row);
            // (each row's circular pattern no longer than its non-circular
            // one: see the deliberate differences)
            cp += std::min(l.cp, l.nc);
            nc += l.nc;
        }
        const int n_b = last + 1;
        const double F_group = design(n_b, std::min(cp, nc), nc).F_T_Rd;
        a->values.push_back({head + "(je Schraubengruppe)|F_fc,Rd,1-" + std::to_string(last + 1), F_group / 1000.0,
                             clause_group});
        excess = std::max(excess, n_b * F_row - F_group);
    }
    // EN 1993-1-8 6.2.7.2(7): each group holds at most its resistance; the
    // rows below a group add theirs.
    const double total = sum_rows - excess;
    a->values.push_back({head + (rows > 1 ? "(je Schraubengruppe)" : "(je Schraubenreihe)") + "|gesamt", total / 1000.0,
                         "EN 1993-1-8 6.2.6.4.1, 6.2.7.2", true});
    if (a->least_N <= 0 || total / 1000.0 < a->least_N) a->least_N = total / 1000.0;
}

}  // namespace reference
