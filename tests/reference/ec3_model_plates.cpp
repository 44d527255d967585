#include "reference/ec3_model_plates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace reference {

namespace ec3 {

double Elastic_Resistance(double s, double t, double f_y, double gamma_M0) {
    const double R = s * s + 3.0 * t * t;
    return R > 0 ? f_y / (gamma_M0 * std::sqrt(R)) : 0.0;
}

PlateSection Net_Plate_Section(double h, double t, const std::vector<double>& z, double d0) {
    // About the top edge: the gross rectangle less each hole's part in
    // tension (below mid-height; a hole across it loses its lower part).
    double A = h * t, S = A * h / 2.0, I = A * h * h / 3.0;
    for (double zk : z) {
        const double top = std::max(zk - d0 / 2.0, h / 2.0), bottom = zk + d0 / 2.0;
        if (bottom <= top) continue;
        const double a = t * (bottom - top), c = (top + bottom) / 2.0, l = bottom - top;
        A -= a;
        S -= a * c;
        I -= a * l * l / 12.0 + a * c * c;
    }
    const double z_c = S / A;
    return {A, (I - A * z_c * z_c) / (h - z_c)};
}

}  // namespace ec3

namespace {

using namespace ec3;

// Adds the values under their printed names, a name printed twice in one
// mode told apart by its turn ("V_Rd,tau#2"), as the list's reading does.
struct Adder {
    ModelAnswer* a;
    std::map<std::string, int> turns;
    void Add(const std::string& key, double N, const char* clause, bool joint = false) {
        const int turn = ++turns[key];
        a->values.push_back({turn > 1 ? key + "#" + std::to_string(turn) : key, N / 1000.0, clause, joint});
        if (joint && (a->least <= 0 || N / 1000.0 < a->least)) a->least = N / 1000.0;
    }
};

double Yield_Of(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    return t <= 40.0 ? m.fy1 : m.fy2;
}

// The fin plate and the cleats' legs at the secondary beam.
void Secondary_Element(const ConnectionRecord& r, const ConnectionSide& s, Adder* out) {
    const bool fin = r.type == kTypeFinPlate;
    const double h = fin ? s.plates[kFinPlate].b : s.b_a;
    const double t = fin ? s.plates[kFinPlate].t : s.cleat.t_fo;
    const double a_p = fin ? s.plates[kFinPlate].l : s.cleat.b_fo;  // the support's face to the free end
    const int columns = fin ? s.n_y : 1;
    if (s.n_z < 1 || columns < 1 || h <= 0 || t <= 0) return;
    const double f_y = Yield_Of(r, fin ? s.plates[kFinPlate].material : s.cleat.material, t);
    const double gM0 = r.safety.gamma_M0;
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_b;
    const double d0 = Bolt_Size_Of(f).d + f.clearance;
    const int n_s = fin ? 1 : 2;
    const std::string mode = fin ? "|V|Fahnenblech" : "NT|V|Winkelschenkel 1";
    std::vector<double> z;
    double at = 0;
    for (int k = 0; k < s.n_z; ++k) z.push_back(at += s.d_z[k]);
    // The columns from the support's face: the first lies d_y[0] from the
    // free end, each next d_y[j] nearer the face.
    std::vector<double> x;
    at = a_p;
    for (int j = 0; j < columns; ++j) x.push_back(at -= s.d_y[j]);
    const double nearest = x.back();  // the column nearest the support
    double x_mean = 0;
    for (double xj : x) x_mean += xj / columns;
    const double W_el = t * h * h / 6.0;

    if (r.method == kMethodEccs) {
        // ECCS Document 126: the element bends elastically at the support
        // under V·z, z the lever from the face to the bolts' centre, only
        // where it is short against that lever (h < 2.73 z); W_el = t h²/6,
        // M_el,Rd = W_el f_y / γ_M0 (EN 1993-1-1 6.2.5(2)).
        if (h >= 2.73 * x_mean - 0.001) return;
        const double V = W_el * f_y / (gM0 * x_mean);
        out->Add(mode + " mit Biegung|V_Rd", V, "EN 1993-1-1 6.2.5(2); ECCS 126");
        out->Add(mode + " mit Biegung|gesamt", n_s * V, "EN 1993-1-1 6.2.5(2); ECCS 126", true);
        // Its free length before the nearest column (z_F <= t/0.15) cannot
        // buckle: the list restates the bending's value for that mode.
        if (nearest <= t / 0.15 + 0.001) out->Add(mode + " mit Beulen|gesamt", n_s * V, "ECCS 126");
        return;
    }
    if (!r.hinge_at_main_beam && fin) return;  // the hinge at the bolts: not drawn

    // Conventional: EN 1993-1-1 6.2.1(5) at the two sections the list
    // names, the hinge at the support's face. Stresses of a unit force:
    // bending b'/W_el; shear 1/A' with A' = 2/3 h t, the peak of a
    // rectangle's parabola (6.2.6(4)); the torsion of the force passing
    // e_y = (t + t_w)/2 beside the plate's plane, e_y / W_t with
    // W_t = t² h / 3 (a thin rectangle), where the plate stands free of the
    // beam's web: a fin plate always, a cleat leg only when the gap s
    // exceeds its thickness and corner.
    const double corner = s.cleat.r_o > 0 ? s.cleat.r_o : 0.0;
    const bool torsion = fin || s.s >= t + 0.001 + corner;
    const double e_y = (t + s.beam.t_w) / 2.0;
    const double W_t = t * t * h / 3.0;
    const double tors = torsion ? e_y / W_t : 0.0;
    const char* sigma = torsion ? "|V_Rd,sigma+tau" : "|V_Rd,sigma";
    const char* clause = "EN 1993-1-1 6.2.1(5)";
    const std::string heading = mode + " mit Biegung und Schub";
    // At the beam's end, b' = s from the face, the gross section.
    const double V_s1 = Elastic_Resistance(s.s / W_el, tors, f_y, gM0);
    const double V_t1 = Elastic_Resistance(0.0, 1.5 / (h * t), f_y, gM0);
    out->Add(heading + sigma, V_s1, clause);
    out->turns[heading + "|V_Rd,tau"]++;  // the model's V_Rd,tau (ec3_model.cpp) is the first
    // Through the column nearest the face, b' = that column's distance, the
    // net section (the fin plate's torsion on its gross W_t).
    const PlateSection net = Net_Plate_Section(h, t, z, d0);
    const char* sigma2 = fin ? "|V_Rd,sigma+tau" : "|V_Rd,sigma";
    const double V_s2 = Elastic_Resistance(nearest / net.W_el, fin ? e_y / W_t : 0.0, f_y, gM0);
    // Its shear: the elastic peak over the plate less the holes of the
    // lower half of the rows (see the deliberate differences).
    const double A_holed = h * t - (s.n_z / 2) * t * d0;
    const double V_t2 = Elastic_Resistance(0.0, 1.5 / A_holed, f_y, gM0);
    out->Add(heading + sigma2, V_s2, clause);
    out->Add(heading + "|V_Rd,tau", V_t2, clause);
    out->Add(heading + "|gesamt", n_s * std::min({V_s1, V_t1, V_s2, V_t2}), clause, true);
}

}  // namespace

BoltSize Bolt_Size_Of(const FastenerRecord& f) {
    if (f.nonstandard_size) return {f.d, f.A_s};
    struct Row {
        int index;
        double d, A_s;
    };
    static constexpr Row kSizes[] = {{4, 12, 84.3}, {5, 16, 157}, {6, 20, 245},  {7, 22, 303},
                                     {8, 24, 353},  {9, 27, 459}, {10, 30, 561}, {11, 36, 817}};
    for (const Row& row : kSizes)
        if (row.index == f.size_index) return {row.d, row.A_s};
    return {f.d, f.A_s};
}

void Own_Size_Refusals(const FastenerRecord& f, std::vector<std::string>* refused) {
    if (!f.nonstandard_size || f.d <= 0) return;
    const double circle = M_PI * f.d * f.d / 4.0;
    if (std::fabs(f.A - circle) > 0.01 * circle) refused->push_back("passt nicht zum Schaftdurchmesser");
    if (f.A_s > 1.01 * circle) refused->push_back("als die Schaftfläche");
}

double End_Plate_On_Beam(const ConnectionRecord& r, const ConnectionSide& s) {
    const SectionRecord& beam = s.beam;
    const bool top_notch = r.support == kSupportBeamWeb && s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01;
    const bool bottom_notch = r.support == kSupportBeamWeb && s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01;
    const double top = std::max(s.ue_o, top_notch ? s.e_o : 0.0);
    const double bottom = std::min(s.ue_o + s.plates[kEndPlate].l, beam.h - (bottom_notch ? s.e_u : 0.0));
    return std::max(0.0, bottom - top);
}

namespace {

// The end plate between the beam's web and its bolt lines: each half a
// cantilever b' = (p_22 - t_w)/2 long carrying V/2, over the plate's length
// that lies on the beam (the rest receives no load from the weld).
void End_Plate(const ConnectionRecord& r, const ConnectionSide& s, Adder* out) {
    const PlateRecord& p = s.plates[kEndPlate];
    const double l = End_Plate_On_Beam(r, s);
    const double gauge = p.b - 2.0 * s.e_x0_ht;
    const double b = (gauge - s.beam.t_w) / 2.0;
    if (l <= 0 || b <= 0 || p.t <= 0) return;
    const double f_y = Yield_Of(r, p.material, p.t);
    const double gM0 = r.safety.gamma_M0;
    const double W_el = p.t * l * l / 6.0;
    const std::string heading = "|V|Stirnplatte mit Biegung und Schub";
    if (r.method == kMethodEccs) {
        // ECCS Document 126: a plate short against its gauge (l < 1.36 p_22)
        // bends in its plane, M_el,Rd = W_el f_y / γ_M0 (EN 1993-1-1 6.2.5(2)).
        if (l >= 1.36 * gauge - 0.001) return;
        const double V = W_el * f_y / (gM0 * b);
        out->Add(heading + "|V_Rd", V, "EN 1993-1-1 6.2.5(2); ECCS 126");
        out->Add(heading + "|gesamt", 2 * V, "EN 1993-1-1 6.2.5(2); ECCS 126", true);
        return;
    }
    // Conventional, EN 1993-1-1 6.2.1(5) for each half: bending b'/W_el,
    // shear 1/A' with A' = 2/3 l t (the peak of the rectangle's parabola).
    const double V_s = Elastic_Resistance(b / W_el, 0.0, f_y, gM0);
    const double V_t = Elastic_Resistance(0.0, 1.5 / (l * p.t), f_y, gM0);
    out->Add(heading + "|V_Rd,sigma", V_s, "EN 1993-1-1 6.2.1(5)");
    out->Add(heading + "|gesamt", 2 * std::min(V_s, V_t), "EN 1993-1-1 6.2.1(5)", true);
}

}  // namespace

void Add_Plate_Bending(const ConnectionRecord& r, ModelAnswer* a) {
    Adder out{a, {}};
    const ConnectionSide& s = r.side[0];
    if (r.type == kTypeFinPlate || r.type == kTypeCleatsBolted) Secondary_Element(r, s, &out);
    if (r.type == kTypeEndPlate) End_Plate(r, s, &out);
}

}  // namespace reference
