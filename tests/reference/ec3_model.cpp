#include "reference/ec3_model.h"

#include "reference/ec3_model_tie.h"
#include "reference/ec3_model_main.h"
#include "reference/ec3_model_conditions.h"
#include "reference/ec3_model_notch.h"
#include "reference/ec3_model_plates.h"
#include "reference/ec3_model_tstub_cf.h"
#include "reference/ec3_model_welds.h"
#include "reference/ec3_model_tstub_ep.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace reference {

namespace ec3 {

double Bolt_Shear(double f_ub, double class_value, double d, double A_s, bool thread, double gamma_M2) {
    // Table 3.4: through the thread α_v = 0.5 for 4.8, 5.8, 6.8, 10.9.
    const bool half = thread && (class_value == 4.8 || class_value == 5.8 || class_value == 6.8 ||
                                 class_value == 10.9);
    const double alpha_v = half ? 0.5 : 0.6;
    const double A = thread ? A_s : M_PI * d * d / 4.0;
    return alpha_v * f_ub * A / gamma_M2;
}

double Bearing(const BearingLayout& l, double d, double d0, double t, double f_u, double f_ub, double gamma_M2,
               bool single_lap_one_row) {
    double alpha_b = std::min(f_ub / f_u, 1.0);
    if (l.e1 > 0) alpha_b = std::min(alpha_b, l.e1 / (3.0 * d0));
    if (l.p1 > 0) alpha_b = std::min(alpha_b, l.p1 / (3.0 * d0) - 0.25);
    double k1 = 2.5;
    if (l.e2 > 0) k1 = std::min(k1, 2.8 * l.e2 / d0 - 1.7);
    if (l.p2 > 0) k1 = std::min(k1, 1.4 * l.p2 / d0 - 1.7);
    double F = k1 * alpha_b * f_u * d * t / gamma_M2;
    if (single_lap_one_row) F = std::min(F, 1.5 * f_u * d * t / gamma_M2);  // 3.6.1(10)
    return F;
}

BoltBearing Bearing_In_Grid(const GridEdges& g, int i, int j, double d, double d0, double t, double f_u, double f_ub,
                            double gamma_M2, bool single_lap) {
    // In one direction: the end distances of this bolt's own ends (first
    // and last along it), the pitch where it has a neighbour; across: the
    // edges of the first and last line across, the pitch across.
    auto one = [&](int at, int count, double pitch, double first_edge, double last_edge, int at_across,
                   int count_across, double pitch_across, double first_across, double last_across, bool one_row) {
        double alpha_b = std::min(f_ub / f_u, 1.0);
        if (at == 0 && first_edge > 0) alpha_b = std::min(alpha_b, first_edge / (3.0 * d0));
        if (at == count - 1 && last_edge > 0) alpha_b = std::min(alpha_b, last_edge / (3.0 * d0));
        if (count > 1) alpha_b = std::min(alpha_b, pitch / (3.0 * d0) - 0.25);
        double k1 = 2.5;
        if (at_across == 0 && first_across > 0) k1 = std::min(k1, 2.8 * first_across / d0 - 1.7);
        if (at_across == count_across - 1 && last_across > 0) k1 = std::min(k1, 2.8 * last_across / d0 - 1.7);
        if (count_across > 1) k1 = std::min(k1, 1.4 * pitch_across / d0 - 1.7);
        double F = k1 * alpha_b * f_u * d * t / gamma_M2;
        if (single_lap && one_row) F = std::min(F, 1.5 * f_u * d * t / gamma_M2);  // 3.6.1(10)
        return F;
    };
    BoltBearing b;
    b.F_z = one(i, g.rows, g.p_z, g.top, g.bottom, j, g.columns, g.p_x, g.near, g.far, g.rows == 1);
    b.F_x = one(j, g.columns, g.p_x, g.near, g.far, i, g.rows, g.p_z, g.top, g.bottom, g.columns == 1);
    return b;
}

double Block_Tearing(double A_nt, double A_nv, double f_y, double f_u, bool eccentric, double gamma_M0,
                     double gamma_M2) {
    return (eccentric ? 0.5 : 1.0) * A_nt * f_u / gamma_M2 + A_nv * f_y / (std::sqrt(3.0) * gamma_M0);
}

double Gross_Shear(double A_v, double f_y, double gamma_M0) { return A_v * f_y / (std::sqrt(3.0) * gamma_M0); }

double Net_Shear(double A_v_net, double f_u, double gamma_M2) {
    return A_v_net * f_u / (std::sqrt(3.0) * gamma_M2);
}

double Shear_Area_I(double h, double b, double t_w, double t_f, double r) {
    const double A = 2 * b * t_f + (h - 2 * t_f) * t_w + (4.0 - M_PI) * r * r;
    return A - 2 * b * t_f + (t_w + 2 * r) * t_f;
}

double Shear_Area_Tee(double h_T, double b, double t_w, double t_f, double r) {
    const double A = b * t_f + (h_T - t_f) * t_w + (4.0 - M_PI) / 2.0 * r * r;
    return A - b * t_f + (t_w + 2 * r) * t_f / 2.0;
}

std::vector<BoltForce> Group_Forces(const std::vector<double>& x, const std::vector<double>& z, double V, double e) {
    const size_t n = x.size();
    std::vector<BoltForce> out(n);
    if (n == 0) return out;
    const double xm = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double zm = std::accumulate(z.begin(), z.end(), 0.0) / n;
    double Ip = 0;
    for (size_t i = 0; i < n; ++i) Ip += (x[i] - xm) * (x[i] - xm) + (z[i] - zm) * (z[i] - zm);
    const double M = V * e;
    for (size_t i = 0; i < n; ++i) {
        // V acts at the hinge, on the side of smaller x: the bolts nearer
        // it carry more of it.
        out[i].T_z = V / n - (Ip > 0 ? M * (x[i] - xm) / Ip : 0.0);
        out[i].T_y = Ip > 0 ? M * (z[i] - zm) / Ip : 0.0;
    }
    return out;
}

bool Eccs(const ConnectionRecord& r) { return r.method == kMethodEccs && r.type != kTypeCleatsBoltedWelded; }

}  // namespace ec3

namespace {

using namespace ec3;

// A notch cuts the beam only where it sits on a main beam's web (a beam on
// a column flange or a plate is not notched; its notch values stay unused).
bool Notched(const ConnectionRecord& r, const ConnectionSide& s) {
    return r.support == kSupportBeamWeb && s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01;
}

constexpr double kClassValues[] = {4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9};

// The strengths of a part of thickness t (EN 10025-2 by thickness).
struct Steel {
    double f_y, f_u;
};
Steel Steel_Of(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    return t <= 40.0 ? Steel{m.fy1, m.fu1} : Steel{m.fy2, m.fu2};
}

struct Bolts {
    double d = 0, d0 = 0, A_s = 0, f_ub = 0, class_value = 0;
};
Bolts Bolts_Of(const ConnectionRecord& r, const FastenerRecord& own) {
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : own;
    Bolts b;
    const BoltSize size = Bolt_Size_Of(f);
    b.d = size.d;
    b.d0 = size.d + f.clearance;
    b.A_s = size.A_s;
    b.f_ub = f.f_ub;
    b.class_value = f.class_index >= 0 && f.class_index < 7 ? kClassValues[f.class_index] : 0.0;
    return b;
}

// One rectangular bolt grid in a part: the rows' depths below the part's
// top, the columns' distances from its free end.
struct Grid {
    std::vector<double> z, x;
    double Pitch_z() const { return z.size() > 1 ? z[1] - z[0] : 0.0; }
    double Pitch_x() const { return x.size() > 1 ? x[1] - x[0] : 0.0; }
};
Grid Grid_Of(int rows, const double* dz, int columns, const double* dx) {
    Grid g;
    double at = 0;
    for (int k = 0; k < rows; ++k) g.z.push_back(at += dz[k]);
    at = 0;
    for (int k = 0; k < columns; ++k) g.x.push_back(at += dx[k]);
    return g;
}

struct Answer {
    ModelAnswer a;
    void Add(const std::string& key, double N, const char* clause, bool joint = false) {
        a.values.push_back({key, N / 1000.0, clause, joint});
        if (joint && (a.least <= 0 || N / 1000.0 < a.least)) a.least = N / 1000.0;
    }
};

// EN 1993-1-8 Table 3.4, note 3: M12 and M14 bolts of the classes 4.8,
// 5.8, 6.8, 8.8 and 10.9 in 2 mm clearance holes shear at 0.85 of F_v,Rd
// (the list prints the reduced value as a second F_v,Rd).
double Reduced_Shear(const Bolts& b, double F_v, const std::string& key, Answer* out) {
    if (b.d > 14.01 || b.d0 - b.d < 1.99 || b.class_value == 4.6 || b.class_value == 5.6) return F_v;
    out->Add(key + "#2", 0.85 * F_v, "EN 1993-1-8 Table 3.4 note 3");
    return 0.85 * F_v;
}

// The element in shear at its bolt line, gross and net (EN 1993-1-1
// 6.2.6(2), the net area by 6.2.5(2)): planes sections of height H and
// thickness t, rows holes in each. The ECCS recommendations divide the
// gross section's by 1.27 for the bending the section carries beside its
// shear. The conventional method checks the cleats' legs at the main beam
// only, under the heading "mit Schub".
void Element_Shear(const ConnectionRecord& r, const std::string& part, double H, double t, size_t rows, double d0,
                   const Steel& steel, int planes, Answer* out) {
    const bool eccs = Eccs(r);
    const double Vg = Gross_Shear(H * t, steel.f_y, r.safety.gamma_M0);
    const double Vn = Net_Shear((H - rows * d0) * t, steel.f_u, r.safety.gamma_M2);
    const std::string gross = part + (eccs ? " mit Schub (Brutto)" : " mit Schub");
    const std::string net = part + " mit Schub (Netto)";
    out->Add(gross + "|V_Rd", Vg, "EN 1993-1-1 6.2.6(2)");
    out->Add(gross + "|gesamt", planes * Vg / (eccs ? 1.27 : 1.0), "EN 1993-1-1 6.2.6(2); ECCS 126", true);
    out->Add(net + "|V_Rd", Vn, "EN 1993-1-1 6.2.6, 6.2.5(2)");
    out->Add(net + "|gesamt", planes * Vn, "EN 1993-1-1 6.2.6, 6.2.5(2)", true);
}

// The bolt group at the secondary beam (fin plate, bolted cleats): its bolts
// in the element and in the beam web. The element's top lies ue_o below the
// beam's top, its height H; the columns count from its free end, which lies
// `reach` from the support's face; the beam's end lies s from the face.
void Secondary_Group(const ConnectionRecord& r, const ConnectionSide& s, Answer* out) {
    const bool fin = r.type == kTypeFinPlate;
    const double gM0 = r.safety.gamma_M0, gM2 = r.safety.gamma_M2;
    const Bolts b = Bolts_Of(r, s.fastener_b);
    const bool thread = r.uniform_bolts ? r.uniform_thread : s.bolt_opts_nt;
    const Grid g = Grid_Of(s.n_z, s.d_z, fin ? s.n_y : 1, s.d_y);
    if (g.z.empty() || g.x.empty()) return;
    const double H = fin ? s.plates[kFinPlate].b : s.b_a;
    const double t_el = fin ? s.plates[kFinPlate].t : s.cleat.t_fo;
    const double reach = fin ? s.plates[kFinPlate].l : s.cleat.b_fo;
    const Steel el = Steel_Of(r, fin ? s.plates[kFinPlate].material : s.cleat.material, t_el);
    const double t_w = s.beam.t_w;
    const Steel web = Steel_Of(r, s.beam.material, std::max(s.beam.t_fo, s.beam.t_w));
    const std::string mode_el = fin ? "Fahnenblech" : "Winkelschenkel 1";
    const std::string g_ = fin ? "" : "NT";
    const int planes = fin ? 1 : 2;  // two cleats: the bolts shear in two planes
    const int legs = fin ? 1 : 2;
    const size_t rows = g.z.size(), cols = g.x.size();
    const double e_bottom = H - g.z.back();  // last row to the element's bottom
    const double e_free = g.x.front();       // first column to the element's free end
    // In the web: the top edge where a notch cuts the web (none otherwise),
    // the beam's end past the column nearest the support.
    const bool notch = Notched(r, s);
    const double top_web = notch ? s.ue_o + g.z.front() - s.e_o : 0.0;
    const double e_end = reach - g.x.back() - s.s;

    // Bolt shear, Table 3.4.
    const double Fv_bolt = Bolt_Shear(b.f_ub, b.class_value, b.d, b.A_s, thread, gM2);
    out->Add(g_ + "|V|Schrauben mit Abscheren|F_v,Rd", Fv_bolt, "EN 1993-1-8 Table 3.4");
    const double Fv = Reduced_Shear(b, Fv_bolt, g_ + "|V|Schrauben mit Abscheren|F_v,Rd", out);

    // Bearing, Table 3.4 with 3.6.1(10) for the fin plate (single lap).
    // The element: its top and bottom edges, its free end before the first
    // column (the support's side has no edge). The web: the notch's edge
    // above the bolts where a notch cuts it (a web that runs on into its
    // flange has no edge), the beam's end past the column nearest the
    // support.
    const bool lap = fin;
    GridEdges el_g{static_cast<int>(rows), static_cast<int>(cols), g.Pitch_z(), g.Pitch_x(), g.z.front(), e_bottom,
                   e_free, 0.0};
    GridEdges web_g{static_cast<int>(rows), static_cast<int>(cols), g.Pitch_z(), g.Pitch_x(), top_web, 0.0, 0.0,
                    e_end};
    const size_t n = rows * cols;
    std::vector<double> xs, zs;
    std::vector<BoltBearing> Fb_el, Fb_web;
    // The list numbers the bolts row by row, from the free end in a row.
    for (size_t i = 0; i < rows; ++i) {
        for (size_t j = 0; j < cols; ++j) {
            xs.push_back(reach - g.x[j]), zs.push_back(g.z[i]);
            Fb_el.push_back(Bearing_In_Grid(el_g, i, j, b.d, b.d0, t_el, el.f_u, b.f_ub, gM2, lap));
            Fb_web.push_back(Bearing_In_Grid(web_g, i, j, b.d, b.d0, t_w, web.f_u, b.f_ub, gM2, lap));
        }
        // Every bolt of a row bears as the row's weakest, in both
        // directions (see the deliberate differences).
        for (std::vector<BoltBearing>* F : {&Fb_el, &Fb_web}) {
            double least_z = 1e300, least_x = 1e300;
            for (size_t j = 0; j < cols; ++j) {
                least_z = std::min(least_z, (*F)[F->size() - 1 - j].F_z);
                least_x = std::min(least_x, (*F)[F->size() - 1 - j].F_x);
            }
            for (size_t j = 0; j < cols; ++j) (*F)[F->size() - 1 - j] = {least_z, least_x};
        }
    }
    for (size_t k = 0; k < n; ++k) {
        const std::string i = std::to_string(k + 1);
        const char* clause = "EN 1993-1-8 Table 3.4, 3.6.1(10)";
        out->Add(g_ + "|V|" + mode_el + " mit Lochleibung|F_b,z," + i + "@" + i, Fb_el[k].F_z, clause);
        out->Add(g_ + "|V|" + mode_el + " mit Lochleibung|F_b,y," + i + "@" + i, Fb_el[k].F_x, clause);
        out->Add(g_ + "|V|Trägersteg (NT) mit Lochleibung|F_b,z," + i + "@" + i, Fb_web[k].F_z, clause);
        out->Add(g_ + "|V|Trägersteg (NT) mit Lochleibung|F_b,y," + i + "@" + i, Fb_web[k].F_x, clause);
    }

    // The group under its eccentricity: the hinge at the support's face, so
    // the lever is the group's centre from the face; forces by 3.12's polar
    // distribution, the group's resistance V / max U_i.
    const double xm = std::accumulate(xs.begin(), xs.end(), 0.0) / n;
    const std::vector<BoltForce> T = Group_Forces(xs, zs, 1.0, xm);
    // A bolt's bearing under its inclined force: Table 3.4 checks the
    // components apart (max of U_z, U_y); the ECCS road takes their vector
    // sum (see the deliberate differences).
    const bool eccs = r.method == kMethodEccs;
    auto inclined = [eccs](double U_z, double U_y) { return eccs ? std::hypot(U_z, U_y) : std::max(U_z, U_y); };
    // The ECCS road names the governing bolt's parts beside each total:
    // V_Rd,h = V / U_y and (two columns) V_Rd,v = V / U_z of that bolt.
    struct Governing {
        double U = 0, U_z = 0, U_y = 0;
        void Take(double U_z_i, double U_y_i, double U_i) {
            if (U_i > U + 1e-12) U = U_i, U_z = U_z_i, U_y = U_y_i;
        }
    } bolts, el_gov, web_gov;
    for (size_t k = 0; k < n; ++k) {
        const BoltForce& f = T[k];
        bolts.Take(std::fabs(f.T_z) / (planes * Fv), std::fabs(f.T_y) / (planes * Fv),
                   std::hypot(f.T_z, f.T_y) / (planes * Fv));
        const double ez = std::fabs(f.T_z) / legs / Fb_el[k].F_z, ey = std::fabs(f.T_y) / legs / Fb_el[k].F_x;
        el_gov.Take(ez, ey, inclined(ez, ey));
        const double wz = std::fabs(f.T_z) / Fb_web[k].F_z, wy = std::fabs(f.T_y) / Fb_web[k].F_x;
        web_gov.Take(wz, wy, inclined(wz, wy));
    }
    Tie_Group(r, xs, zs, Fv, Fb_el, Fb_web, &out->a);
    const double U_v = bolts.U, U_el = el_gov.U, U_web = web_gov.U;
    if (eccs) {
        const std::pair<const Governing*, std::string> totals[] = {
            {&bolts, "Schrauben mit Abscheren"},
            {&el_gov, mode_el + " mit Lochleibung"},
            {&web_gov, "Trägersteg (NT) mit Lochleibung"}};
        for (const auto& [gov, mode] : totals) {
            if (gov->U_y > 1e-9) out->Add(g_ + "|V|" + mode + "|gesamt,h", 1.0 / gov->U_y, "ECCS 126");
            if (cols >= 2 && gov->U_z > 1e-9) out->Add(g_ + "|V|" + mode + "|gesamt,v", 1.0 / gov->U_z, "ECCS 126");
        }
    }
    {
        out->Add(g_ + "|V|Schrauben mit Abscheren|gesamt", 1.0 / U_v, "EN 1993-1-8 3.12, Table 3.4", true);
        out->Add(g_ + "|V|" + mode_el + " mit Lochleibung|gesamt", 1.0 / U_el, "EN 1993-1-8 3.12, Table 3.4", true);
        out->Add(g_ + "|V|Trägersteg (NT) mit Lochleibung|gesamt", 1.0 / U_web, "EN 1993-1-8 3.12, Table 3.4",
                 true);
    }

    // Block tearing, 3.10.2(3) (the group is loaded eccentrically). The
    // element's block: down along the bolt lines from the top row to the
    // bottom edge, across from the bolts to the free end. The web's (a
    // notched web only): up from the bottom row to the notch, across to the
    // beam's end.
    const double A_nv_el = t_el * (H - g.z.front() - (rows - 0.5) * b.d0);
    const double A_nt_el = t_el * (g.x.back() - (cols - 0.5) * b.d0);
    const double V_el = Block_Tearing(A_nt_el, A_nv_el, el.f_y, el.f_u, true, gM0, gM2);
    out->Add(g_ + "|V|" + mode_el + " mit Zug und Schub (Blockversagen)|V_eff,Rd", V_el, "EN 1993-1-8 3.10.2(3)");
    out->Add(g_ + "|V|" + mode_el + " mit Zug und Schub (Blockversagen)|gesamt", legs * V_el,
             "EN 1993-1-8 3.10.2(3)", true);
    // A plain web's block runs up to the beam's top edge (see the
    // deliberate differences).
    {
        const double top_block = notch ? top_web : s.ue_o + g.z.front();
        const double A_nv = t_w * (top_block + (g.z.back() - g.z.front()) - (rows - 0.5) * b.d0);
        const double A_nt = t_w * (e_end + (g.x.back() - g.x.front()) - (cols - 0.5) * b.d0);
        const double V = Block_Tearing(A_nt, A_nv, web.f_y, web.f_u, true, gM0, gM2);
        out->Add(g_ + "|V|Trägersteg (NT) mit Zug und Schub (Blockversagen)|V_eff,Rd", V, "EN 1993-1-8 3.10.2(3)");
        out->Add(g_ + "|V|Trägersteg (NT) mit Zug und Schub (Blockversagen)|gesamt", V, "EN 1993-1-8 3.10.2(3)",
                 true);
    }

    // The beam web in shear, gross and net (EN 1993-1-1 6.2.6): where the
    // bolts lie in a notch's length, the tee the notch leaves.
    const SectionRecord& beam = s.beam;
    const bool in_notch = notch && s.a_o > e_end + (g.x.back() - g.x.front());
    const double A_v = in_notch ? Shear_Area_Tee(beam.h - s.e_o, beam.b_fu, beam.t_w, beam.t_fu, beam.r_o)
                                : Shear_Area_I(beam.h, beam.b_fo, beam.t_w, beam.t_fo, beam.r_o);
    // The program's gross tee runs through the drilled notch corner's hole:
    // its height less the hole's radius (see the deliberate differences).
    const double A_v_gross =
        in_notch && s.notch_drilled
            ? Shear_Area_Tee(beam.h - s.e_o - s.r_notch, beam.b_fu, beam.t_w, beam.t_fu, beam.r_o)
            : A_v;
    const double V_web_gross = Gross_Shear(A_v_gross, web.f_y, gM0);
    const double V_web_net = Net_Shear(A_v - rows * b.d0 * t_w, web.f_u, gM2);
    out->Add(g_ + "|V|Trägersteg (NT) mit Schub (Brutto)|V_Rd", V_web_gross, "EN 1993-1-1 6.2.6(3)");
    out->Add(g_ + "|V|Trägersteg (NT) mit Schub (Brutto)|gesamt", V_web_gross, "EN 1993-1-1 6.2.6(3)", true);
    out->Add(g_ + "|V|Trägersteg (NT) mit Schub (Netto)|V_Rd", V_web_net, "EN 1993-1-1 6.2.6, 6.2.5(2)");
    out->Add(g_ + "|V|Trägersteg (NT) mit Schub (Netto)|gesamt", V_web_net, "EN 1993-1-1 6.2.6, 6.2.5(2)", true);

    if (Eccs(r)) {
        Element_Shear(r, g_ + "|V|" + (fin ? std::string("Fahnenblech") : std::string("Winkelschenkel 1")), H, t_el,
                      rows, b.d0, el, legs, out);
    }

    // The element's shear at the support, gross section: the program takes
    // the elastic shear stress 1.5 V/(h t) (see the deliberate differences).
    out->Add(g_ + "|V|" + mode_el + " mit Biegung und Schub|V_Rd,tau",
             el.f_y * H * t_el / (1.5 * std::sqrt(3.0) * gM0), "EN 1993-1-1 6.2.6(4)");
}

// The bolts at the main beam (cleats, end plate): one bolt each side of the
// web per row, carrying V / n each (the hinge at the face; no moment on the
// group for the end plate, the cleats' contact forces aside).
void Main_Group(const ConnectionRecord& r, const ConnectionSide& s, Answer* out) {
    const bool end_plate = r.type == kTypeEndPlate;
    const double gM0 = r.safety.gamma_M0, gM2 = r.safety.gamma_M2;
    const Bolts b = Bolts_Of(r, s.fastener_a);
    const bool thread = r.uniform_bolts ? r.uniform_thread : s.bolt_opts_ht;
    const Grid g = Grid_Of(s.n_z_ht, s.e_z_ht, 1, &s.e_x0_ht);
    if (g.z.empty() || s.n_x_ht != 2) return;
    const size_t rows = g.z.size();
    const size_t n = 2 * rows;
    const double H = end_plate ? s.plates[kEndPlate].l : s.b_a;
    const double t = end_plate ? s.plates[kEndPlate].t : s.cleat.t_fo;
    const Steel el = Steel_Of(r, end_plate ? s.plates[kEndPlate].material : s.cleat.material, t);
    const std::string g_ = end_plate ? "" : "HT";
    const std::string mode_el = end_plate ? "Stirnplatte" : "Winkelschenkel 2";
    const double e_top = g.z.front();
    const double e_bottom = H - g.z.back();
    const double e2 = s.e_x0_ht;
    const double gauge = end_plate ? s.plates[kEndPlate].b - 2 * e2 : 0.0;

    const double Fv_bolt = Bolt_Shear(b.f_ub, b.class_value, b.d, b.A_s, thread, gM2);
    out->Add(g_ + "|V|Schrauben mit Abscheren|F_v,Rd", Fv_bolt, "EN 1993-1-8 Table 3.4");
    const double Fv = Reduced_Shear(b, Fv_bolt, g_ + "|V|Schrauben mit Abscheren|F_v,Rd", out);
    // The ECCS recommendations take 0.8 of the bolts' shear for the tension
    // the plate's rotation puts in them.
    if (end_plate)
        out->Add("|V|Schrauben mit Abscheren|gesamt", (Eccs(r) ? 0.8 : 1.0) * n * Fv,
                 "EN 1993-1-8 Table 3.4; ECCS 126", true);

    // Bearing, Table 3.4: the element's edges (an end plate's two bolt
    // lines gauge apart, each at e_2 from its side; a cleat's one line at
    // e_2 from the toe), the main beam's web without an edge near the bolts.
    const GridEdges el_g{static_cast<int>(rows), end_plate ? 2 : 1, g.Pitch_z(), gauge, e_top, e_bottom, e2,
                         end_plate ? e2 : 0.0};
    const double t_HT = r.main_beam.t_w;
    const Steel ht = Steel_Of(r, r.main_beam.material, std::max(r.main_beam.t_fo, r.main_beam.t_w));
    // The main member holds both bolt lines: the end plate's gauge apart, the
    // cleats' each (leg - e_2) beside the beam's web.
    const double across = end_plate ? gauge : s.beam.t_w + 2.0 * (s.cleat.b_fo - e2);
    const GridEdges web_g{static_cast<int>(rows), 2, g.Pitch_z(), across, 0.0, 0.0, 0.0, 0.0};
    const char* clause = "EN 1993-1-8 Table 3.4";
    // A main beam's web and a plate support bear alike: no edge near the bolts.
    const std::string member = r.support == kSupportPlate ? "Blech (HT)" : "Trägersteg (HT)";
    if (end_plate) {
        // The list prints one bearing resistance for the plate and one for
        // the web: the least over the bolts.
        double F_el = 1e300, F_web = 1e300;
        for (size_t i = 0; i < rows; ++i) {
            F_el = std::min(F_el, Bearing_In_Grid(el_g, i, 0, b.d, b.d0, t, el.f_u, b.f_ub, gM2, false).F_z);
            F_web = std::min(F_web, Bearing_In_Grid(web_g, i, 0, b.d, b.d0, t_HT, ht.f_u, b.f_ub, gM2, false).F_z);
        }
        out->Add("|V|Stirnplatte mit Lochleibung|F_b,Rd", F_el, clause);
        out->Add("|V|Stirnplatte mit Lochleibung|gesamt", n * F_el, clause, true);
        if (r.support != kSupportColumnFlange) {
            out->Add("|V|" + member + " mit Lochleibung|F_b,Rd", F_web, clause);
            out->Add("|V|" + member + " mit Lochleibung|gesamt", n * F_web, clause, true);
        }
    } else {
        for (size_t k = 0; k < rows; ++k) {
            const std::string i = "@" + std::to_string(k + 1);
            const BoltBearing e = Bearing_In_Grid(el_g, k, 0, b.d, b.d0, t, el.f_u, b.f_ub, gM2, false);
            const BoltBearing w = Bearing_In_Grid(web_g, k, 0, b.d, b.d0, t_HT, ht.f_u, b.f_ub, gM2, false);
            out->Add("HT|V|Winkelschenkel 2 mit Lochleibung|F_b,z,Rd" + i, e.F_z, clause);
            out->Add("HT|V|Winkelschenkel 2 mit Lochleibung|F_b,y,Rd" + i, e.F_x, clause);
            if (r.support != kSupportColumnFlange) {
                out->Add("HT|V|" + member + " mit Lochleibung|F_b,z,Rd" + i, w.F_z, clause);
                out->Add("HT|V|" + member + " mit Lochleibung|F_b,y,Rd" + i, w.F_x, clause);
            }
        }
        Element_Shear(r, "HT|V|Winkelschenkel 2", H, t, rows, b.d0, el, 2, out);
    }
    if (end_plate && Eccs(r)) Element_Shear(r, "|V|Stirnplatte", H, t, rows, b.d0, el, 2, out);

    // A column flange bears the bolts, its edges across at half the
    // flange's width beyond the gauge (the end plate's bolt lines gauge
    // apart; the cleats' each (leg - e_2) from the heel, the heels the
    // beam's web apart); along the column no edge.
    if (r.support == kSupportColumnFlange) {
        const SectionRecord& col = r.main_beam;
        const double edge = 0.5 * (col.b_fo - across);
        const Steel cs = Steel_Of(r, col.material, std::max(col.t_fo, col.t_w));
        const GridEdges cg{static_cast<int>(rows), 2, g.Pitch_z(), across, 0.0, 0.0, edge, edge};
        double least = 1e300;
        for (size_t k = 0; k < rows; ++k) {
            const BoltBearing w = Bearing_In_Grid(cg, k, 0, b.d, b.d0, col.t_fo, cs.f_u, b.f_ub, gM2, false);
            least = std::min(least, w.F_z);
            if (!end_plate) {
                const std::string i = "@" + std::to_string(k + 1);
                out->Add("HT|V|Stützenflansch (HT) mit Lochleibung|F_b,z,Rd" + i, w.F_z, clause);
                out->Add("HT|V|Stützenflansch (HT) mit Lochleibung|F_b,y,Rd" + i, w.F_x, clause);
            }
        }
        if (end_plate) {
            out->Add("|V|Stützenflansch (HT) mit Lochleibung|F_b,Rd", least, clause);
            out->Add("|V|Stützenflansch (HT) mit Lochleibung|gesamt", n * least, clause, true);
        }
    }

    // Block tearing of each half: the bolts hold the element up, so its
    // block tears up from the bottom row to the top edge, across from the
    // bolt line to the side edge (3.10.2, Figure 3.8). A cleat's leg
    // is loaded eccentrically (3.10.2(3)); so is an end plate whose two
    // blocks cannot act as one, that is when the plate is short for its
    // gauge with more than one row (l_p < 1.36 p_2 and n_1 > 1, the ECCS
    // recommendations' criterion).
    // The ECCS road states the end plate's resistances once, without a load
    // case: the program then takes the shear plane from the larger end
    // distance, the shorter of the two blocks (see the deliberate differences).
    const double e_far = end_plate && Eccs(r) ? std::max(e_top, e_bottom) : e_bottom;
    const double A_nv = t * (H - e_far - (rows - 0.5) * b.d0);
    const double A_nt = t * (e2 - 0.5 * b.d0);
    const bool eccentric = !end_plate || (H < 1.36 * gauge && rows > 1);
    const double V = Block_Tearing(A_nt, A_nv, el.f_y, el.f_u, eccentric, gM0, gM2);
    out->Add(g_ + "|V|" + mode_el + " mit Zug und Schub (Blockversagen)|V_eff,Rd", V, "EN 1993-1-8 3.10.2");
    out->Add(g_ + "|V|" + mode_el + " mit Zug und Schub (Blockversagen)|gesamt", 2 * V, "EN 1993-1-8 3.10.2", true);

    if (end_plate) {
        // The beam web beside the plate's weld, over the length of the plate
        // that lies on the web (below a top notch, above a bottom one).
        const SectionRecord& beam = s.beam;
        // The conventional method leaves out what lies in the flanges' depth
        // (see the deliberate differences).
        const bool eccs = r.method == kMethodEccs;
        const double top = std::max({s.ue_o, Notched(r, s) ? s.e_o : 0.0, eccs ? 0.0 : beam.t_fo});
        const bool bottom_notch = s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01;
        const double bottom =
            std::min(s.ue_o + H, beam.h - std::max(bottom_notch ? s.e_u : 0.0, eccs ? 0.0 : beam.t_fu));
        const Steel web = Steel_Of(r, beam.material, std::max(beam.t_fo, beam.t_w));
        const double V_web = Gross_Shear(std::max(0.0, bottom - top) * beam.t_w, web.f_y, gM0);
        out->Add("|V|Trägersteg (NT) mit Schub (neben der Schweißnaht)|V_Rd", V_web, "EN 1993-1-1 6.2.6(2)");
        out->Add("|V|Trägersteg (NT) mit Schub (neben der Schweißnaht)|gesamt", V_web, "EN 1993-1-1 6.2.6(2)",
                 true);
        const double l_on = End_Plate_On_Beam(r, s);
        out->Add("|V|Stirnplatte mit Biegung und Schub|V_Rd,tau", el.f_y * l_on * t / (1.5 * std::sqrt(3.0) * gM0),
                 "EN 1993-1-1 6.2.6(4)");
    }
}

}  // namespace

ModelAnswer Ec3Model::Modes(const ConnectionRecord& entered) const {
    // Cleats welded to the secondary beam have no ECCS design: the method
    // entered gives way to the conventional one (the list says so).
    ConnectionRecord r = entered;
    if (r.type == kTypeCleatsBoltedWelded) r.method = kMethodConventional;
    Answer out;
    const ConnectionSide& s = r.side[0];
    if (r.type != kTypeCleatsBolted) Weld_Strengths(r, &out.a);
    if (r.type == kTypeFinPlate || r.type == kTypeCleatsBolted) Secondary_Group(r, s, &out);
    if (r.type != kTypeFinPlate) Main_Group(r, s, &out);
    Add_Main_Member(r, &out.a);
    Tie_Modes(r, &out.a);
    Add_Plate_Bending(r, &out.a);
    Add_Column_Flange_Bending(r, &out.a);
    Add_Welds(r, &out.a);
    Add_Element_TStub(r, &out.a);
    Own_Size_Refusals(r.fastener, &out.a.refused);
    Add_Conditions(r, &out.a);
    Add_Notch_Section(r, &out.a);
    Hold_Verdict(r, &out.a);
    return out.a;
}

bool Ec3Model::Fully_Modelled(const ConnectionRecord& r) {
    // Every type on one side; a fin plate hinged at its bolts is not drawn
    // and not modelled. The beam's section check is modelled elastically
    // at the notches only: not its elastic-plastic method, nor the c/t
    // check of the unnotched section, nor a web reinforced by welded cleats.
    if ((r.type == kTypeFinPlate && !r.hinge_at_main_beam) || r.side[1].present) return false;
    if (!r.check_section) return true;
    if (!r.notch_region_only) return false;
    const ConnectionSide& s = r.side[0];
    const bool notched =
        Notched(r, s) || (r.support == kSupportBeamWeb && s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01);
    return !(notched && (r.section_method == 1 || (r.type == kTypeCleatsBoltedWelded && s.web_reinforced)));
}

// The least of what is modelled (the loads are drawn from it) and, where
// the record's road is fully modelled, the verdict under the record's
// first load case.
void Ec3Model::Hold_Verdict(const ConnectionRecord& r, ModelAnswer* a) {
    a->least = Least_Shear(a->values);
    a->least_N = Least_Tie(a->values);
    // A value the list prints that the model does not know is a mode it
    // does not know: such a case is not held.
    a->every_printed_value_a_mode = true;
    a->complete = Fully_Modelled(r);
    if (!a->complete || !a->refused.empty()) return;
    const JointLoadCase* cases = r.loads.active == kLoadTableSecond ? r.loads.cases_b : r.loads.cases_a;
    if (cases == nullptr || r.loads.count < 1) return;
    // A secondary beam pressed against a main beam's web or a plate: the
    // strip the model holds the list to there is the program's own (no
    // clause covers a web pressed across its plane), so the verdict on
    // such a case is not the standard's to give.
    if (cases[0].N1 < -0.01 && r.support != kSupportColumnFlange) return;
    const ModelVerdict v = Verdict_Of(a->values, std::fabs(cases[0].V1z) / 1000.0, cases[0].N1 / 1000.0);
    a->verdict = v.verdict;
    a->failing = v.failing;
}

// The faults being mended elsewhere: their disagreements are reported, not
// failed. Empty this list as the fixes land. Those marked NEW were found by
// this model and are in no issue's list yet.
const std::vector<OpenFault>& Ec3Model::Open_Faults() const {
    static const std::vector<OpenFault> faults = {};
    return faults;
}

const std::vector<DeliberateDifference>& Ec3Model::Deliberate() const {
    static const std::vector<DeliberateDifference> rows = {
        {"the secondary beam's web between two notches (EN 1993-1-1 6.2.1(5))",
         "sqrt(sigma_max² + 3 tau_max²) of the flat bar: the edge's normal stress |N|/A + |M|/W with the middle's "
         "shear 1.5 V/A",
         "conservative: the two meet at no one point, the criterion holds at each point (at the middle N/A with "
         "1.5 V/A, at the edges the normal stress alone)"},
        {"welds: the shear forces of a weld group (EN 1993-1-8 4.5.3)",
         "each shear force taken by the weld lines along it alone (V_z by the lines along z, V_y by those along y), "
         "the normal force and the moments elastically over all lines",
         "conservative against the elastic distribution over the whole group: the lines along a force carry it as "
         "tau_par, the direction of the fillet's least strength (sqrt 3 tau against sqrt 2 tau across)"},
        {"welds: the cleats' open three-sided group under the twist (V e_x + N e_z) / 2 (gap below t + r)",
         "the largest elastic stress M_x r_max / I_p of the group (r_max its farthest line end from the centroid) "
         "at every point, along each line and with the line's own shear (in the sense the twist turns it without)",
         "conservative against the point-by-point polar check tau = M_x r / I_p: r <= r_max everywhere, the whole "
         "stress along the line, the fillet's weakest direction, and never against the line's shear "
         "(|tau_V| + tau_max >= |tau_V + tau_r|); the utilisation under |U takes the point-by-point check and "
         "holds the verdict to it"},
        {"welds: the fin plate's ring at the main member under the web's offset V e_y",
         "the twist as a closed thin section's, tau = M_x / (2 h t a), added along each line",
         "the guides' elastic weld group takes the polar moment, tau = M_x r / I_p: the closed section's is the "
         "harsher for a slender plate end (h > 6 t), the milder below; the utilisation under |U takes the polar "
         "moment and holds the verdict to it"},
        {"bearing (Table 3.4), end bolts",
         "an end bolt takes the end distance to its own edge (the first row the top edge, the last the bottom), "
         "whichever way its force goes, and the pitch where it has a neighbour",
         "conservative: Table 3.4 asks the end distance only in the direction of the force; the force's direction "
         "changes over the bolts and the load cases"},
        {"bearing (Table 3.4) of a row of two columns",
         "every bolt of a row bears as the row's weakest, in both directions (alpha_b and k_1 from the free "
         "end's distance for each column)",
         "conservative: an inner column bears at most what the end column bears; the list prints one value per "
         "bolt and direction"},
        {"element shear at the support (fin plate, cleat, end plate), V_Rd,tau",
         "the elastic shear stress 1.5 V / (h t) <= f_y / (sqrt 3 gamma_M0)",
         "conservative against the plastic A_v f_y / sqrt 3 of EN 1993-1-1 6.2.6(2): 6.2.6(4)'s elastic check "
         "of a rectangle"},
        {"end plate: the bolts in shear on the ECCS road",
         "0.8 n F_v,Rd",
         "the ECCS recommendations (Document 126) reduce the bolts' shear to 0.8 to allow for the tension a "
         "plate's rotation puts in them; conservative"},
        {"ECCS: block tearing of the end plate",
         "the shear plane from the row farthest from the larger end distance to that edge: l_p - max(e_z,0, "
         "e_z,u) - (n_z - 0.5) d_0, the shorter of the two blocks",
         "conservative: the ECCS road states one resistance for the joint without a load case, so the bolts "
         "may push the element either way (uplift); the block under a downward shear runs to the top edge and "
         "is never shorter"},
        {"ECCS: the bearing of a bolt of the secondary beam's group under its inclined force",
         "(U_z^2 + U_y^2)^0.5 <= 1, U_z = T_z / F_b,z,Rd and U_y = T_y / F_b,y,Rd",
         "the ECCS recommendations' interaction; conservative against Table 3.4's components checked apart "
         "(max(U_z, U_y) <= 1)"},
        {"block tearing of a plain (un-notched) beam web at the secondary beam's bolts",
         "the block of a notched web: its shear plane from the lowest row up to the beam's top edge, of the "
         "web's thickness all the way",
         "conservative: the guides check the web's block where a notch frees its edge; a plain web's block "
         "stays held by the flange, whose whole section the shear plane would have to cross"},
        {"conventional: the beam web's shear beside the end plate's weld",
         "over the plate's length on the web between the flanges (the lengths in the flanges' depth left out)",
         "conservative: beside the flanges the section is the flange's, thicker than the web"},
        {"conventional: the element's bending and shear (fin plate, cleat leg, end plate)",
         "EN 1993-1-1 6.2.1(5) elastically at the sections the list names, the shear as the peak 1.5 V / (h t) of "
         "the rectangle's parabola, the fin plate's torsion V e_y / W_t (W_t = t^2 h / 3) taken whole at the "
         "bending's extreme fibre; at the bolt line the shear area less the holes of the lower half of the rows",
         "conservative against the guides' plastic shear A_v f_y / sqrt 3 (gross) and A_v,net f_u / (sqrt 3 "
         "gamma_M2) with every hole (net): 2/3 f_y of the elastic peak lies below both (0.54 to 0.60 of the net "
         "one), and the torsion, which the guides leave out, only lowers the bending's value"},
        {"bolts in tension: the punching shear B_p,Rd of an M22",
         "d_m = (s + e) / 2 with e = 35.72 mm across the corners, the bolt table's (the design's own data), "
         "for s = 34 mm",
         "conservative: ISO 4032 gives e_min = 37.29 mm; d_m and B_p,Rd come out 2.2 % low"},
        {"the element pressed against the main member (|N| ... mit Druck), on a main beam's web or a plate",
         "a strip of the member under the element, l_p high and 2 t_w wide, at the lesser yield strength of the "
         "element and the member: 2 t_w l_p min(f_y) / gamma_M0 (EN 1993-1-1 6.2.4 on the strip); on a column "
         "flange also the column's web in transverse compression (EN 1993-1-8 6.2.6.2), the lesser governing",
         "not shown conservative: EN 1993-1-8 has no component for a web pressed across its plane (the web "
         "bending out of its plane where no beam backs it is not checked); the strip is the program's model, "
         "compared so that the rest of the list is held, and the verdict on a compressed case on a web or a plate "
         "is not held"},
        {"ECCS: the notched beam web's gross shear (Brutto) with a drilled notch corner",
         "the tee at the notch's end taken through the drilled hole: its height h - e_o - r, the hole's radius "
         "deducted as in the notched section's check",
         "conservative (about 3 % on the tee's area): the section at the notch's end is the one the drilled "
         "corner weakens, and the gross shear and the notched section's check read one tee"},
        {"column flange in bending: Σl_eff,1 of a group of bolt rows (Table 6.4)",
         "the sum over the group's rows of each row's min(l_eff,cp, l_eff,nc) as part of the group, then the "
         "least of that and Σl_eff,nc",
         "conservative: 6.2.6.4.1 takes min(Σl_eff,nc, Σl_eff,cp) of the sums, never less than the sum of the "
         "rows' least"},
        {"T-stub prying criterion L_b <= L_b* (Table 6.2) of a bolt not preloaded",
         "L_b with the nut heights of EN ISO 4034 (product grade C: M20 19.0, M24 22.3 mm), the taller nut",
         "conservative: a longer L_b only turns prying into no prying, and F_T,1-2,Rd = 2 M_pl,1,Rd / m without "
         "prying never exceeds the least of modes 1 to 3 with it; an EN ISO 4032 nut is lower by 1 to 2 mm"},
        {"the secondary beam's web in tension behind an end plate (6.2.6.8)",
         "each row the element T-stub's l_eff,1 (the turned overhang's, standing for two model bolts e_min from "
         "the ends, p' apart), at most its share of the web on the plate",
         "conservative where n_z l_eff,1 lies below Table 6.6's group of the real rows (two rows with unequal "
         "end distances: 2 min(e_z,0, e_z,u) + p against e_z,0 + p + e_z,u)"},
    };
    return rows;
}

}  // namespace reference
