#include "reference/ec3_model_tstub_ep.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "reference/ec3_model.h"
#include "reference/ec3_model_plates.h"

namespace reference {

namespace ec3 {

constexpr double kPi = 3.14159265358979323846;

TStubLengths Overhang_Lengths(double m_x, double e_x, double e, double w, double b_p) {
    const double cp = std::min({2.0 * kPi * m_x, kPi * m_x + w, kPi * m_x + 2.0 * e});
    const double nc = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p,
                                0.5 * w + 2.0 * m_x + 0.625 * e_x});
    return {std::min(nc, cp), nc};
}

TStubLengths Row_Group_Lengths(double m, double e, double e_1_top, double e_1_bottom,
                               const std::vector<double>& pitches) {
    if (pitches.empty()) {
        const double e_1 = std::min(e_1_top, e_1_bottom);
        const double cp = std::min(2.0 * kPi * m, kPi * m + 2.0 * e_1);
        const double nc = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e_1);
        return {std::min(cp, nc), nc};
    }
    const auto end_cp = [&](double e_1, double p) { return std::min(kPi * m + p, 2.0 * e_1 + p); };
    const auto end_nc = [&](double e_1, double p) { return std::min(2.0 * m + 0.625 * e + 0.5 * p, e_1 + 0.5 * p); };
    double cp = end_cp(e_1_top, pitches.front()) + end_cp(e_1_bottom, pitches.back());
    double nc = end_nc(e_1_top, pitches.front()) + end_nc(e_1_bottom, pitches.back());
    for (size_t k = 0; k + 1 < pitches.size(); ++k) {
        const double p = 0.5 * (pitches[k] + pitches[k + 1]);
        cp += 2.0 * p;
        nc += p;
    }
    return {std::min(cp, nc), nc};
}

TStubModes TStub_Modes_Ep(const TStubLengths& l, double m, double e_min, double t_f, double f_y, double gamma_M0,
                          double sum_F_t_Rd, double e_w) {
    TStubModes f;
    const double n = std::min(e_min, 1.25 * m);
    const double M_1 = 0.25 * l.l_1 * t_f * t_f * f_y / gamma_M0;
    const double M_2 = 0.25 * l.l_2 * t_f * t_f * f_y / gamma_M0;
    f.F_1 = (8.0 * n - 2.0 * e_w) * M_1 / (2.0 * m * n - e_w * (m + n));
    f.F_2 = (2.0 * M_2 + n * sum_F_t_Rd) / (m + n);
    f.F_3 = sum_F_t_Rd;
    f.F_T = std::min({f.F_1, f.F_2, f.F_3});
    return f;
}

}  // namespace ec3

namespace {

using namespace ec3;

struct Strength {
    double f_y = 0, f_u = 0, beta_w = 0;
};
Strength Strength_At(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    return t <= 40.0 ? Strength{m.fy1, m.fu1, m.beta_w} : Strength{m.fy2, m.fu2, m.beta_w};
}

// ISO 7089 / EN 14399-6 washers by the bolt's diameter, where the record
// holds none.
double Washer_Of(const FastenerRecord& f, double d) {
    if (f.d_p > 0) return f.d_p;
    const double table[][2] = {{12, 24}, {16, 30}, {20, 37}, {22, 39}, {24, 44}, {27, 50}, {30, 56}, {36, 66}};
    for (const auto& row : table)
        if (std::fabs(row[0] - d) < 0.01) return row[1];
    return 0.0;
}

void Put(ModelAnswer* a, const std::string& key, double N, const char* clause, bool joint = false) {
    a->values.push_back({key, N / 1000.0, clause, joint});
    if (joint && (a->least <= 0 || N / 1000.0 < a->least)) a->least = N / 1000.0;
}

}  // namespace

// The element beside the web at the main beam, as the list states it: one
// half of the end plate (one angle leg) is the overhang of an end plate
// turned on its side, the secondary beam's web (with the cleats' legs beside
// it) the T-stub's web, the half's bolts its one row of two bolts along the
// web: three rows or fewer stand for two bolts p' apart (one row: the
// plate's length less its end distances, at least the washer; two: the
// pitch; three: the smaller pitch), e = the smaller end distance from the
// plate's ends, but no more than keeps n_z/2 models within the plate's
// length, b_p = 2 e + p'; across, m_x from the web's weld toe (a
// rolled angle's root 0.8 r) to the bolts and e_x beyond them to the free
// side edge. The element carries 2 n_z / 2 times the model's resistance.
// Four rows and more are modelled by four bolts a row, which EN 1993-1-8
// does not cover: not modelled.
void Add_Element_TStub(const ConnectionRecord& r, ModelAnswer* a) {
    const bool end_plate = r.type == kTypeEndPlate;
    if (!end_plate && r.type != kTypeCleatsBolted && r.type != kTypeCleatsBoltedWelded) return;
    const ConnectionSide& s = r.side[0];
    // The tying resistances stand against a tension force only.
    const bool tension = r.loads.cases_a[0].N1 > 0;
    const int n_z = s.n_z_ht;
    if (n_z < 1 || n_z > 3 || (s.n_x_ht != 2 && s.n_x_ht != 4)) return;
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_a;
    const BoltSize size = Bolt_Size_Of(f);
    const double d_p = Washer_Of(f, size.d);
    const SectionRecord& cleat = s.cleat;
    const double H = end_plate ? s.plates[kEndPlate].l : s.b_a;
    const double t_f = end_plate ? s.plates[kEndPlate].t : cleat.t_fo;
    std::vector<double> z;
    double at = 0;
    for (int k = 0; k < n_z; ++k) z.push_back(at += s.e_z_ht[k]);
    const double e_top = z.front(), e_bottom = H - z.back();
    std::vector<double> pitches;
    for (int k = 1; k < n_z; ++k) pitches.push_back(s.e_z_ht[k]);
    double p_model = 0;
    if (n_z == 1) p_model = std::max(H - 2.0 * e_top, d_p);
    if (n_z == 2) p_model = pitches[0];
    if (n_z == 3) p_model = std::min(pitches[0], pitches[1]);
    // The model scaled to the rows (n_z/2 times b_p) keeps within the
    // plate's length H: e at most H/n_z - p'/2.
    double e = std::min(e_top, e_bottom);
    if (n_z >= 2) e = std::min(e, 0.5 * (2.0 * H / n_z - p_model));
    const double b_p = 2.0 * e + p_model;
    // Across: only the inner bolts of a row of four count.
    const double e_x = s.e_x0_ht + (s.n_x_ht == 4 ? s.p_x_ht : 0.0);
    double projection = 0, toe = 0;
    if (end_plate) {
        projection = (s.plates[kEndPlate].b - s.beam.t_w) / 2.0;
        toe = 0.8 * std::sqrt(2.0) * s.a_w;
    } else {
        projection = cleat.b_fo - cleat.t_w;
        toe = cleat.rolled ? 0.8 * cleat.r_o : 0.0;
    }
    const double m_x = projection - e_x - toe;
    if (m_x <= 0.001 || e_x <= 0.001 || e <= 0.001 || t_f <= 0) return;

    const bool eccs = Eccs(r);
    const double gM2 = eccs ? 1.1 : r.safety.gamma_M2;
    const Strength el = Strength_At(r, end_plate ? s.plates[kEndPlate].material : cleat.material, t_f);
    // The ECCS recommendations take the plastic moments with f_u / γ_M2.
    const double f_pl = eccs ? el.f_u : el.f_y, g_pl = eccs ? gM2 : r.safety.gamma_M0;
    const TStubLengths l = Overhang_Lengths(m_x, e_x, e, p_model, b_p);
    // EN 1993-1-8 Table 6.2: no prying where L_b ≥ L_b* = 8.8 m³ A_s n_b /
    // (Σl_eff,1 t_f³); L_b, the grip with the washers and half the head and
    // nut, lies below the grip + 1.6 d, so a smaller L_b* is not modelled.
    const double t_other = r.support == kSupportColumnFlange ? r.main_beam.t_fu : r.main_beam.t_w;
    const double L_b_star = 8.8 * std::pow(m_x, 3) * size.A_s * 2.0 / (l.l_1 * std::pow(t_f, 3));
    if (L_b_star <= t_f + t_other + 1.6 * size.d) return;
    const double F_t = 0.9 * f.f_ub * size.A_s / gM2;
    const double e_w = d_p / 4.0;
    const TStubModes modes = TStub_Modes_Ep(l, m_x, e_x, t_f, f_pl, g_pl, 2.0 * F_t, e_w);
    double F = modes.F_T;
    // The end plate's welds to the web, both sides, over the mode-1 length
    // (the conventional method; EN 1993-1-8 4.5.3.3, f_vw,d of the weaker
    // part).
    if (end_plate && r.method == kMethodConventional && s.a_w > 0.1) {
        const Strength web = Strength_At(r, s.beam.material, std::max(s.beam.t_fo, s.beam.t_w));
        const double f_w = std::min(el.f_u / el.beta_w, web.f_u / web.beta_w) / (std::sqrt(3.0) * gM2);
        if (el.beta_w > 0 && web.beta_w > 0) F = std::min(F, 2.0 * f_w * s.a_w * l.l_1);
    }
    const std::string head = end_plate
                                 ? "|N|Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Überstand)|"
                                 : "HT|N|Tragfähigkeit und effektive Länge eines Winkelschenkels mit Biegung (Überstand)|";
    Put(a, head + "F_t,ep,Rd,1", F, "EN 1993-1-8 6.2.6.5, Table 6.6, Table 6.2");
    // The element's real rows, one bolt each side of the web (the legs back
    // to back), as EN 1993-1-8 takes an end plate's rows away from the
    // flanges: each row and every run of rows a T-stub along the web, with
    // the same m, e and mode-1 method. Where the list's model carries more,
    // the standard's value stands.
    const double inf = 1e300;
    const auto span = [&](int j, int k) {
        return std::vector<double>(pitches.begin() + j, pitches.begin() + k);
    };
    const auto F_rows = [&](int j, int k) {
        const TStubLengths g = Row_Group_Lengths(m_x, e_x, j == 0 ? e_top : inf, k == n_z - 1 ? e_bottom : inf,
                                                 span(j, k));
        return TStub_Modes_Ep(g, m_x, e_x, t_f, f_pl, g_pl, 2.0 * (k - j + 1) * F_t, e_w).F_T;
    };
    const double N_rows = Rows_And_Groups(n_z, [&](int i) { return F_rows(i, i); }, F_rows);
    Put(a, head + "gesamt", std::min(2.0 * n_z * F / 2.0, N_rows), "EN 1993-1-8 6.2.6.5, Table 6.2, 6.2.7.2",
        tension);
    if (!end_plate) return;

    // EN 1993-1-8 6.2.6.8: the web in tension over b_eff,t,wb, the effective
    // length of the end plate's T-stub: all rows as one group along the
    // web (Table 6.6), on no more web than lies on the plate; the list
    // states it per row.
    const double group = Row_Group_Lengths(m_x, e_x, e_top, e_bottom, pitches).l_1;
    const double b_eff = std::min({n_z * l.l_1, group, End_Plate_On_Beam(r, s)}) / n_z;
    const Strength web = Strength_At(r, s.beam.material, std::max(s.beam.t_fo, s.beam.t_w));
    const double F_wb = b_eff * s.beam.t_w * (eccs ? web.f_u / gM2 : web.f_y / r.safety.gamma_M0);
    Put(a, "|N|Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung|F_t,wb,Rd", F_wb, "EN 1993-1-8 6.2.6.8");
    Put(a, "|N|Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung|gesamt", n_z * F_wb, "EN 1993-1-8 6.2.6.8",
        tension);
}

}  // namespace reference
