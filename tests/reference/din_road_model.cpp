// The DIN 18800 road by the model of DIN 18800-1 (see din_road_model.h).
//
// Geometry as the input record holds it (lengths mm): the hinge lies at the
// main beam's face; the bolts at the secondary beam are placed from the
// element's top (d_z) and its free end (d_y: the fin plate's end, the
// angle leg's toe); the bolts at the main beam from the element's top
// (e_z_ht) and the leg's toe or the plate's side edge (e_x0_ht). A hole
// bears toward the edge its part is pushed to: the element hanging on the
// main-beam bolts is pushed up (its top edge), the element carrying the
// beam's bolts is pushed down (its bottom edge), the beam's web is pushed
// up (to a top notch, if any); the moment of an eccentric group pushes
// across, toward the free end of the element and the end of the beam. Where
// a bolt is loaded in both directions, the less favourable α_l of the two
// governs.

#include "reference/din_road_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "mutation/mutation.h"
#include "reference/din_model.h"

namespace din {

namespace {

constexpr double kNoEdge = 1e9;  // a web that runs on: no edge in that direction

// ------------------------------------------------------------ parts

struct Part {
    double t = 0.0;  // mm
    double f_yk = 0.0;  // N/mm², by the part's own thickness
    Steel steel = Steel::S235;
};

// The grade of a part: a DIN grade by its yield strength at t ≤ 40 mm, or
// the user's strengths as entered (the range of the thickness).
Part Part_Of(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    Part p;
    p.t = t;
    p.steel = m.fy1 >= 300.0 ? Steel::S355 : Steel::S235;
    if (m.user_values) {
        p.f_yk = t > 40.0 && m.fy2 > 0.0 ? m.fy2 : m.fy1;
    } else {
        p.f_yk = Steel_Strength(p.steel, t).f_yk;
    }
    return p;
}

struct Bolt {
    int din_class = -1;  // 0..3 4.6 5.6 8.8 10.9, -1 none of DIN 18800's
    double d = 0.0, d_Sch = 0.0, d_L = 0.0;  // mm
    double A_s = 0.0;                          // cm²
    bool thread = false;
    bool fitted = false;
    double f_ubk = 0.0;  // N/mm²
};

Bolt Bolt_Of(const ConnectionRecord& r, const FastenerRecord& own, int own_thread) {
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : own;
    static const double kD[] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36};
    static const double kAs[] = {14.2, 20.1, 36.6, 58.0, 84.3, 157, 245, 303, 353, 459, 561, 817};
    Bolt b;
    const int size = std::clamp(f.size_index, 0, 11);
    b.d = f.nonstandard_size && f.d > 0.0 ? f.d : kD[size];
    b.A_s = (f.nonstandard_size && f.A_s > 0.0 ? f.A_s : kAs[size]) / 100.0;
    switch (f.class_index) {
        case 0: b.din_class = 0; break;
        case 2: b.din_class = 1; break;
        case 5: b.din_class = 2; break;
        case 6: b.din_class = 3; break;
        default: b.din_class = -1; break;
    }
    b.f_ubk = f.user_strengths && f.f_ub > 0.0 ? f.f_ub
              : b.din_class >= 0              ? Bolt_Strength(b.din_class).f_ubk
                                              : 0.0;
    b.fitted = f.fit_bolt != 0;
    b.thread = (r.uniform_bolts ? r.uniform_thread : own_thread) != 0;
    const double clearance = f.clearance > 0.0 ? f.clearance : b.d <= 14.0 ? 1.0 : b.d <= 24.0 ? 2.0 : 3.0;
    b.d_Sch = b.fitted ? b.d + 1.0 : b.d;
    b.d_L = b.fitted ? b.d + 1.0 : b.d + clearance;
    return b;
}

double Shear_Per_Plane(const Bolt& b, double gamma_M) {
    return Bolt_Shear_Resistance(Shear_Area(b.d, b.fitted, b.thread, b.A_s), Alpha_a(std::max(b.din_class, 0), b.thread),
                                 b.f_ubk, gamma_M);
}

double Bearing(const Part& p, const Bolt& b, double alpha, double gamma_M) {
    return Bearing_Resistance(p.t, b.d_Sch, alpha, p.f_yk, gamma_M);
}

// ------------------------------------------------------------ layouts

// A line of n bolts: the first distance and the n - 1 pitches of a layout.
struct Line {
    int n = 0;
    double first = 0.0;
    double pitch_min = 0.0;  // 0 for one bolt
    double span = 0.0;       // first to last bolt
    std::vector<double> at;  // from the reference edge
};

Line Line_Of(int n, const double* distances) {
    Line l;
    l.n = std::max(n, 1);
    l.first = distances[0];
    double pos = l.first;
    l.at.push_back(pos);
    for (int k = 1; k < l.n; ++k) {
        pos += distances[k];
        l.at.push_back(pos);
        l.pitch_min = k == 1 ? distances[k] : std::min(l.pitch_min, distances[k]);
    }
    l.span = pos - l.first;
    return l;
}

// The bolt group's largest bolt force (kN) under V at the lever arm e of
// its centroid from the hinge: V/n down and the moment's share by the polar
// moment of the group (x the columns, z the rows, mm).
double Largest_Bolt_Force(double V, double e, const std::vector<double>& x, const std::vector<double>& z) {
    const double n = static_cast<double>(x.size() * z.size());
    double xc = 0, zc = 0;
    for (double v : x) xc += v;
    for (double v : z) zc += v;
    xc /= x.size(), zc /= z.size();
    double J = 0;
    for (double xi : x)
        for (double zi : z) J += (xi - xc) * (xi - xc) + (zi - zc) * (zi - zc);
    const double M = V * e;
    double largest = 0;
    for (double xi : x)
        for (double zi : z) {
            const double fv = V / n + (J > 0 ? M * (xi - xc) / J : 0.0);
            const double fh = J > 0 ? M * (zi - zc) / J : 0.0;
            largest = std::max(largest, std::hypot(fv, fh));
        }
    return largest;
}

// ------------------------------------------------------------ results

struct Builder {
    RoadAnswer a;
    void Value(const std::string& key, double v, const std::string& clause) { a.values.push_back({key, v, clause, false}); }
    void Joint(const std::string& key, double v, const std::string& clause) { a.values.push_back({"joint|" + key, v, clause, true}); }
    void Throat(double a_w, double t_1, double t_2, const std::string& weld) {
        const ThroatLimits l = Throat_Limits(std::min(t_1, t_2), std::max(t_1, t_2));
        if (l.Admits(a_w) || a.throat_refused) return;
        char why[200];
        std::snprintf(why, sizeof why, "%s: a_w = %.1f mm outside El. 519 (%.2f to %.2f mm)", weld.c_str(), a_w, l.a_min,
                      l.a_max);
        a.throat_refused = true;
        a.throat_why = why;
    }
};

// Names as the list prints them (code page 850: σ 0xCC, τ 0xD6, β 0xBB, α 0xBA).
const std::string kSigmaWRd = "\xCC_w,R,d";
const std::string kSigmaRd = "\xCC_R,d";
const std::string kTauRd = "\xD6_R,d";

// The bolts at the main beam of the cleats: one column in each angle's leg
// on the main beam, loaded down by V/(2·n) each.
void Cleat_Main_Bolts(const ConnectionRecord& r, const ConnectionSide& s, Builder& out, const char* angle_name) {
    const double g = r.gamma_M;
    const Bolt b = Bolt_Of(r, s.fastener_a, s.bolt_opts_ht);
    const Part angle = Part_Of(r, s.cleat.material, s.cleat.t_w);
    const Part web = Part_Of(r, r.main_beam.material, r.main_beam.t_w);
    const Line rows = Line_Of(s.n_z_ht, s.e_z_ht);
    const double e = rows.n > 1 ? rows.pitch_min : 0.0;
    const double V_a = Shear_Per_Plane(b, g);
    // The angle hangs on the bolts: pushed up, toward its top edge; across,
    // the leg's toe.
    const double alpha_w = Alpha_l(rows.first, e, s.e_x0_ht, 0.0, b.d_L);
    const double V_lw = Bearing(angle, b, alpha_w, g);
    // The main web runs on both ways; across, the two angles' bolts lie
    // the gauge apart: both toes' gauges and the beam's web between.
    const double gauge = 2.0 * (s.cleat.b_fo - s.e_x0_ht) + s.beam.t_w;
    const double alpha_h = Alpha_l(0.0, e, kNoEdge, gauge, b.d_L);
    const double V_lH = Bearing(web, b, alpha_h, g);
    const double V_R = std::min({V_a, V_lw, V_lH});
    out.Value("HT|V_a,R,d", V_a, "El. 804");
    out.Value(std::string("HT|") + angle_name, V_lw, "El. 805, the main leg (top edge, toe)");
    out.Value("HT|V_lH,R,d", V_lH, "El. 805, main-beam web");
    out.Value("HT|V_R,d", V_R, "least of El. 804, 805");
    out.Joint("HT bolts", V_R * 2.0 * rows.n, "2·n bolts");
}

// The notched beam's tee (El. 746, El. 747): the least shear at which σ_o,
// τ_max or σ_v (the latter allowed 1.1·σ_R,d) reaches its limit, at the
// lever arm from the hinge to the notch's end. 0 for a beam not notched.
double Notch_Resistance(const ConnectionRecord& r, const ConnectionSide& s, Builder& out) {
    const bool top = s.notch_ep_o && s.e_o > 0.0;
    const bool bottom = s.notch_ep_u && s.e_u > 0.0;
    if (!top && !bottom) return 0.0;
    const SectionRecord& beam = s.beam;
    const double bore = s.notch_drilled ? s.r_notch : 0.0;
    double h_1 = beam.h;
    if (top) h_1 -= s.e_o + bore;
    if (bottom) h_1 -= s.e_u + bore;
    const Tee tee = bottom ? Notched_Tee(h_1, beam.t_w, 0.0, 0.0) : Notched_Tee(h_1, beam.t_w, beam.b_fu, beam.t_fu);
    const Part web = Part_Of(r, beam.material, beam.t_w);
    const double arm = (std::max(s.a_o, s.a_u) + s.s) / 10.0;
    const TeeStresses unit = Tee_Stresses(tee, 1.0, arm);
    const double sR = Sigma_Rd(web.f_yk, r.gamma_M), tR = Tau_Rd(web.f_yk, r.gamma_M);
    double V_R = tR / unit.tau_max;
    if (unit.sigma_o > 0) V_R = std::min(V_R, sR / unit.sigma_o);
    if (unit.sigma_v > 0) V_R = std::min(V_R, 1.1 * sR / unit.sigma_v);
    out.Value("Ausklinkung|I", tee.I, "the tee's section");
    out.Value("Ausklinkung|A", tee.A, "the tee's section");
    return V_R;
}

// The length of an element (from ü_o below the beam's top, l long) that
// lies on the web: between the flanges, below a top notch and above a
// bottom one.
double Length_On_Web(const ConnectionSide& s, double length) {
    const double web_top = std::max(s.notch_ep_o ? s.e_o : 0.0, s.beam.t_fo);
    const double web_bottom = s.beam.h - std::max(s.notch_ep_u ? s.e_u : 0.0, s.beam.t_fu);
    return std::max(0.0, std::min(s.ue_o + length, web_bottom) - std::max(s.ue_o, web_top));
}

void End_Plate(const ConnectionRecord& r, const ConnectionSide& s, Builder& out) {
    const double g = r.gamma_M, V = out.a.V;
    const PlateRecord& pl = s.plates[kEndPlate];
    const Part plate = Part_Of(r, pl.material, pl.t);
    const Part main_web = Part_Of(r, r.main_beam.material, r.main_beam.t_w);
    const Part web = Part_Of(r, s.beam.material, s.beam.t_w);
    const Bolt b = Bolt_Of(r, s.fastener_a, s.bolt_opts_ht);
    const Line rows = Line_Of(s.n_z_ht, s.e_z_ht);
    const double e = rows.n > 1 ? rows.pitch_min : 0.0;
    const int cols = s.n_x_ht > 2 ? 4 : 2;
    const double e_3 = cols == 2 ? pl.b - 2.0 * s.e_x0_ht : std::min(s.p_x_ht, pl.b - 2.0 * (s.e_x0_ht + s.p_x_ht));
    const double V_a = Shear_Per_Plane(b, g);
    // The plate hangs on the bolts: pushed up, toward its top edge.
    const double V_ls = Bearing(plate, b, Alpha_l(rows.first, e, s.e_x0_ht, e_3, b.d_L), g);
    const double V_lH = Bearing(main_web, b, Alpha_l(0.0, e, kNoEdge, e_3, b.d_L), g);
    const double V_R = std::min({V_a, V_ls, V_lH});
    out.Value("HT|V_a,R,d", V_a, "El. 804");
    out.Value("HT|V_ls,R,d", V_ls, "El. 805, end plate (top edge e_1, e_2, e_3)");
    out.Value("HT|V_lH,R,d", V_lH, "El. 805, main-beam web");
    out.Value("HT|V_R,d", V_R, "least of El. 804, 805");
    out.Joint("HT bolts", V_R * cols * rows.n, "n bolts");
    // The web's double fillet weld over the length that lies on the web.
    const double l_w = Length_On_Web(s, pl.l);
    const Part weaker = web.f_yk <= plate.f_yk ? web : plate;
    const double s_w = Sigma_w_Rd(Alpha_w(weaker.steel), weaker.f_yk, g);
    out.Value("NT|" + kSigmaWRd, s_w, "El. 829");
    if (s.a_w > 0.0) out.Joint("web weld", s_w * 2.0 * s.a_w * l_w / 100.0, "El. 829, 2·a_w·l_w on the web");
    out.Throat(s.a_w, s.beam.t_w, pl.t, "Stegnaht");
    // The web's shear beside the weld, and the notched tee.
    const double tR = Tau_Rd(web.f_yk, g);
    const double V_web = tR * s.beam.t_w * l_w / 100.0;
    out.Joint("web at the plate", V_web, "El. 746, τ = V/(t_w·l_w)");
    const double V_notch = Notch_Resistance(r, s, out);
    if (V_notch > 0.0) {
        out.Value("Ausklinkung|V_R,d", std::min(V_notch, V_web), "El. 746, 747: the tee and the web at the plate");
        out.Joint("notch", V_notch, "El. 746, 747");
    }
    (void)V;
    out.a.complete = true;
}

void Fin_Plate(const ConnectionRecord& r, const ConnectionSide& s, Builder& out) {
    const double g = r.gamma_M, V = out.a.V;
    const PlateRecord& pl = s.plates[kFinPlate];  // t, b height, l projection
    const Part plate = Part_Of(r, pl.material, pl.t);
    const Part web = Part_Of(r, s.beam.material, s.beam.t_w);
    const Part main_web = Part_Of(r, r.main_beam.material, r.main_beam.t_w);
    const Bolt b = Bolt_Of(r, s.fastener_b, s.bolt_opts_nt);
    const Line rows = Line_Of(s.n_z, s.d_z);
    const Line cols = Line_Of(s.n_y, s.d_y);
    const double e_v = rows.n > 1 ? rows.pitch_min : 0.0;
    const double e_h = cols.n > 1 ? cols.pitch_min : 0.0;
    std::vector<double> x, z;
    for (double c : cols.at) x.push_back(pl.l - c);  // from the main beam's face
    for (double q : rows.at) z.push_back(q);
    const double x_inner = *std::min_element(x.begin(), x.end());
    double x_c = 0;
    for (double v : x) x_c += v;
    x_c /= x.size();
    const double bottom = pl.b - rows.first - rows.span;
    const double end_web = x_inner - s.s;  // the bolts to the beam's end
    // Bolts.
    const double S = Largest_Bolt_Force(V, r.hinge_at_main_beam ? x_c : 0.0, x, z);
    const double V_a = Shear_Per_Plane(b, g);
    const double alpha_F = std::min(Alpha_l(bottom, e_v, cols.first, e_h, b.d_L),
                                    Alpha_l(cols.first, e_h, std::min(rows.first, bottom), e_v, b.d_L));
    const double alpha_Q = std::min(Alpha_l(0.0, e_v, end_web, e_h, b.d_L), Alpha_l(end_web, e_h, kNoEdge, e_v, b.d_L));
    const double V_lF = Bearing(plate, b, alpha_F, g);
    const double V_lQ = Bearing(web, b, alpha_Q, g);
    const double V_R = std::min({V_a, V_lF, V_lQ});
    out.Value("NT|S_R,d", S, "the group's largest bolt force");
    out.Value("NT|V_a,R,d", V_a, "El. 804");
    out.Value("NT|V_lF,R,d", V_lF, "El. 805, fin plate (bottom edge, free end)");
    out.Value("NT|V_lQ,R,d", V_lQ, "El. 805, beam web (beam end)");
    out.Value("NT|V_R,d", V_R, "least of El. 804, 805");
    if (S > 0) out.Joint("bolts", V_R * V / S, "El. 804, 805 on the largest bolt force");
    // The plate at its inner bolt column (El. 746, El. 747): bending M = V·x,
    // shear 1.5·V/A_n and the single-lap torsion.
    std::vector<double> z_mid;
    for (double q : z) z_mid.push_back(q - pl.b / 2.0);
    const double W_n = Net_Section_Modulus(pl.b, pl.t, b.d_L, z_mid.data(), static_cast<int>(z_mid.size()));
    const FinPlateShear f = Fin_Plate_Shear(V, pl.b, pl.t, s.beam.t_w, rows.n, b.d_L);
    const double M = V * x_inner / 10.0;
    const double sR = Sigma_Rd(plate.f_yk, g), tR = Tau_Rd(plate.f_yk, g);
    out.Value("Fahnenblech|A_n", f.A_n, "net area at the bolt line");
    out.Value("Fahnenblech|W_yn", W_n, "net section modulus");
    out.Value("Fahnenblech|W_T", f.W_T, "l·t²/3");
    out.Value("Fahnenblech|M_y", M, "V at the inner column");
    out.Value("Fahnenblech|M_T", f.M_T, "V·(t_F + t_w)/2");
    out.Value("Fahnenblech|\xCC_B", M / W_n, "El. 746");
    out.Value("Fahnenblech|\xD6_V", f.tau_V, "El. 746");
    out.Value("Fahnenblech|\xD6_T", f.tau_T, "El. 746");
    if (V > 0) {
        out.Joint("fin plate bending", V * sR / (M / W_n), "El. 746, σ ≤ σ_R,d");
        out.Joint("fin plate shear and torsion", V * tR / f.tau, "El. 746, τ_V + τ_T ≤ τ_R,d");
    }
    // The weld to the main beam: both sides over the plate's height.
    const Part weaker = main_web.f_yk <= plate.f_yk ? main_web : plate;
    const double s_w = Sigma_w_Rd(Alpha_w(weaker.steel), weaker.f_yk, g);
    if (s.a_w > 0.0) out.Joint("weld shear", s_w * 2.0 * s.a_w * pl.b / 100.0, "El. 829, V over 2·a_w·b_F (torsion aside)");
    out.Throat(s.a_w, pl.t, r.main_beam.t_w, "Fahnenblech - Hauptträger");
    // The weld's torsion is left to the list (its section modulus is the
    // program's): the verdict is not held.
    out.a.complete = false;
}

void Bolted_Cleats(const ConnectionRecord& r, const ConnectionSide& s, Builder& out) {
    const double g = r.gamma_M, V = out.a.V;
    const Bolt b = Bolt_Of(r, s.fastener_b, s.bolt_opts_nt);
    const Part angle = Part_Of(r, s.cleat.material, s.cleat.t_w);
    const Part web = Part_Of(r, s.beam.material, s.beam.t_w);
    const Line rows = Line_Of(s.n_z, s.d_z);
    const Line cols = Line_Of(s.n_y, s.d_y);
    const double e_v = rows.n > 1 ? rows.pitch_min : 0.0;
    const double e_h = cols.n > 1 ? cols.pitch_min : 0.0;
    std::vector<double> x, z;
    for (double c : cols.at) x.push_back(s.cleat.h - c);  // the beam leg from the heel
    for (double q : rows.at) z.push_back(q);
    const double x_inner = *std::min_element(x.begin(), x.end());
    double x_c = 0;
    for (double v : x) x_c += v;
    x_c /= x.size();
    const double bottom = s.b_a - rows.first - rows.span;
    const double end_web = x_inner - s.s;
    const bool notched = s.notch_ep_o && s.e_o > 0.0;
    const double top_web = notched ? s.ue_o + rows.first - s.e_o - (s.notch_drilled ? s.r_notch : 0.0) : 0.0;
    const double S = Largest_Bolt_Force(V, x_c, x, z);
    const double V_a = 2.0 * Shear_Per_Plane(b, g);
    // The beam legs carry the beam: pushed down, toward their bottom edge;
    // across, toward their toes, each leg with its own toe distance.
    const double alpha_w = std::min(Alpha_l(bottom, e_v, cols.first, e_h, b.d_L),
                                    Alpha_l(cols.first, e_h, std::min(rows.first, bottom), e_v, b.d_L));
    const double alpha_Q = std::min(Alpha_l(top_web > 0 ? top_web : 0.0, e_v, end_web, e_h, b.d_L),
                                    Alpha_l(end_web, e_h, top_web > 0 ? top_web : kNoEdge, e_v, b.d_L));
    Part two_legs = angle;
    two_legs.t = 2.0 * angle.t;
    const double V_lw = Bearing(two_legs, b, alpha_w, g);
    const double V_lQ = Bearing(web, b, alpha_Q, g);
    const double V_R = std::min({V_a, V_lw, V_lQ});
    out.Value("NT|V_a,R,d", V_a, "El. 804, two shear planes");
    out.Value("NT|V_lw,R,d", V_lw, "El. 805, both beam legs (bottom edge, toe)");
    out.Value("NT|V_lQ,R,d", V_lQ, "El. 805, beam web (beam end, notch)");
    out.Value("NT|V_R,d", V_R, "least of El. 804, 805");
    out.Value("NT|M", V * x_c / 10.0, "V at the group's centroid from the heel");
    if (S > 0) out.Joint("beam bolts", V_R * V / S, "El. 804, 805 on the largest bolt force");
    Cleat_Main_Bolts(r, s, out, "V_lw,R,d");
    const double V_notch = Notch_Resistance(r, s, out);
    if (V_notch > 0.0) {
        out.Value("Ausklinkung|V_R,d", V_notch, "El. 746, 747");
        out.Joint("notch", V_notch, "El. 746, 747");
    }
    // The main-beam group's rotation rule (β*, βN_V) is the program's:
    // the verdict is not held.
    out.a.complete = false;
}

void Welded_Cleats(const ConnectionRecord& r, const ConnectionSide& s, Builder& out) {
    const Part angle = Part_Of(r, s.cleat.material, s.cleat.t_w);
    const Part web = Part_Of(r, s.beam.material, s.beam.t_w);
    out.Value("NT|" + kSigmaRd, Sigma_Rd(angle.f_yk, r.gamma_M), "El. 746, the angle");
    out.Value("NT|" + kTauRd, Tau_Rd(angle.f_yk, r.gamma_M), "El. 746, the angle");
    const Part weaker = web.f_yk <= angle.f_yk ? web : angle;
    out.Value("Naht|" + kSigmaWRd, Sigma_w_Rd(Alpha_w(weaker.steel), weaker.f_yk, r.gamma_M), "El. 829");
    out.Throat(s.a_w, s.beam.t_w, s.cleat.t_w, "Kehlnähte 1 und 2");
    Cleat_Main_Bolts(r, s, out, "V_lW,R,d");
    // Toward the toe of the main leg: the horizontal share of the bottom bolt.
    const Bolt b = Bolt_Of(r, s.fastener_a, s.bolt_opts_ht);
    const Line rows = Line_Of(s.n_z_ht, s.e_z_ht);
    const double bottom = s.b_a - rows.first - rows.span;
    const double alpha = Alpha_l(s.e_x0_ht, 0.0, std::min(rows.first, bottom), rows.n > 1 ? rows.pitch_min : 0.0, b.d_L);
    out.Value("HT|V_lWh,R,d", Bearing(angle, b, alpha, r.gamma_M), "El. 805, toward the main leg's toe");
    // The contact force, the weld groups and the notch's share to the angles
    // are the program's model: the verdict is not held.
    out.a.complete = false;
}

}  // namespace

RoadAnswer Road_Modes(const ConnectionRecord& r) {
    Builder out;
    const ConnectionSide& s = r.side[kSideRight];
    const JointLoadCase* cases = r.loads.active == kLoadTableSecond ? r.loads.cases_b : r.loads.cases_a;
    out.a.V = cases != nullptr && r.loads.count > 0 ? std::fabs(cases[0].V1z) / 1000.0 : 0.0;
    if (!s.present || !(r.gamma_M > 0.0)) return out.a;
    switch (r.type) {
        case kTypeEndPlate: End_Plate(r, s, out); break;
        case kTypeFinPlate: Fin_Plate(r, s, out); break;
        case kTypeCleatsBolted: Bolted_Cleats(r, s, out); break;
        case kTypeCleatsBoltedWelded: Welded_Cleats(r, s, out); break;
        default: return out.a;
    }
    double least = 0.0;
    for (const RoadValue& v : out.a.values)
        if (v.joint) least = least > 0.0 ? std::min(least, v.value) : v.value;
    out.a.least = least;
    return out.a;
}

// ------------------------------------------------------------ the list

namespace {

// The block a line of the typified printout opens, or empty.
std::string Group_Of(const std::string& line) {
    const size_t text = line.find_first_not_of(' ');
    if (text == std::string::npos) return "";
    const std::string t = line.substr(text);
    auto has = [&](const char* w) { return t.find(w) != std::string::npos; };
    if (t.rfind("Ausklinkung", 0) == 0) return "Ausklinkung";
    if (t.rfind("Querschnittswerte Fahnenblech", 0) == 0) return "Fahnenblech";
    if (t.rfind("Schwei\xE1n", 0) == 0) return "Naht";
    if ((t.rfind("Anschluss", 0) == 0 || t.rfind("Schraubenanschluss", 0) == 0) && has("Haupttr")) return "HT";
    if ((t.rfind("Anschluss", 0) == 0 || t.rfind("Schraubenanschluss", 0) == 0) && has("Quertr")) return "NT";
    return "";
}

}  // namespace

PrintedDin Printed_Din(const std::string& list) {
    PrintedDin p;
    p.has_list = !list.empty();
    p.proven = list.find("Nachweis erbracht") != std::string::npos;
    std::string group;
    bool inside = false;
    for (const std::string& line : mutation::Text_Lines(list)) {
        // The first load case's typified block: from its "Lk" heading to its result.
        if (!inside) {
            if (line.find(". Lk 1") != std::string::npos) inside = true;
            continue;
        }
        if (line.find("Nachweisergebnis") != std::string::npos) break;
        const std::string g = Group_Of(line);
        if (!g.empty()) group = g;
        // Within a group, a name's first value stands (the NT block of the
        // welded cleats names its angle's σ_R,d before the welds' block).
        for (const mutation::Printed& v : mutation::Printed_Values(line)) {
            if (v.name.empty()) continue;
            const std::string key = (group.empty() ? std::string("-") : group) + "|" + v.name;
            bool seen = false;
            for (const PrintedDinValue& q : p.values) seen = seen || q.key == key;
            if (!seen) p.values.push_back({key, v.value, v.decimals});
        }
    }
    return p;
}

}  // namespace din
