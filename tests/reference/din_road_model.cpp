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
#include <random>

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

// The steel a part is made of. The uniform grade reaches every part; a
// uniform steel of the user's own values ("Vorgabe") only the connection's
// cleats and plates, the beams keep the grade they show (the EC 3 page
// names it the grade "für alle Verbindungsbleche", and the DIN road takes
// it the same way): a beam's steel is never replaced by values typed for
// the plates.
const MaterialRecord& Steel_Of(const ConnectionRecord& r, const MaterialRecord& own) {
    bool beam = &own == &r.main_beam.material;
    for (const ConnectionSide& s : r.side) beam = beam || &own == &s.beam.material;
    return r.uniform_grade && !(beam && r.uniform_material.user_values) ? r.uniform_material : own;
}

// The grade of a part: a DIN grade by its yield strength at t ≤ 40 mm, or
// the user's strengths as entered (the range of the thickness).
Part Part_Of(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = Steel_Of(r, own);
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

// The bolt group under V at the lever arm e of its centroid from the hinge
// (x the columns, z the rows, mm): V/n down on every bolt and the moment's
// share by the polar moment of the group. Its largest bolt force (kN), and
// which ways the bolts are pushed: up anywhere (a column the moment lifts),
// across anywhere (more than one row).
struct GroupForces {
    double largest = 0.0;
    bool up = false;
    bool across = false;
};

GroupForces Group_Of(double V, double e, const std::vector<double>& x, const std::vector<double>& z) {
    const double n = static_cast<double>(x.size() * z.size());
    double xc = 0, zc = 0;
    for (double v : x) xc += v;
    for (double v : z) zc += v;
    xc /= x.size(), zc /= z.size();
    double J = 0;
    for (double xi : x)
        for (double zi : z) J += (xi - xc) * (xi - xc) + (zi - zc) * (zi - zc);
    const double M = V * e;
    GroupForces g;
    for (double xi : x)
        for (double zi : z) {
            const double fv = V / n + (J > 0 ? M * (xi - xc) / J : 0.0);
            const double fh = J > 0 ? M * (zi - zc) / J : 0.0;
            g.largest = std::max(g.largest, std::hypot(fv, fh));
            g.up = g.up || fv < -1e-9;
            g.across = g.across || std::fabs(fh) > 1e-9;
        }
    return g;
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

// One value of a mode: its key after the side's ("V_lw,R,d"), the value and
// where it comes from.
struct Named {
    std::string key;
    double value;
    const char* clause;
};

// The bolt's resistance on one side ("HT" at the main beam, "NT" at the
// beam): its shear (El. 804), its bearing on the part it holds and on the web
// it bears on (El. 805), each printed, and their least, printed and returned.
double Bolt_Resistance(Builder& out, const char* side, const Named& shear, const Named& part, const Named& web) {
    const double V_R = std::min({shear.value, part.value, web.value});
    for (const Named* n : {&shear, &part, &web}) out.Value(std::string(side) + "|" + n->key, n->value, n->clause);
    out.Value(std::string(side) + "|V_R,d", V_R, "least of El. 804, 805");
    return V_R;
}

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
    const double V_R = Bolt_Resistance(out, "HT", {"V_a,R,d", V_a, "El. 804"},
                                       {angle_name, V_lw, "El. 805, the main leg (top edge, toe)"},
                                       {"V_lH,R,d", V_lH, "El. 805, main-beam web"});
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
    // From the hinge at the main beam's face to the notch's end; the cleats
    // add their leg's thickness (see Deliberate()).
    const bool cleats = r.type == kTypeCleatsBolted || r.type == kTypeCleatsBoltedWelded;
    // The end plate's beam ends at the plate: the gap is the plate's thickness.
    const double gap = r.type == kTypeEndPlate ? s.plates[kEndPlate].t : s.s;
    const double arm = (std::max(s.a_o, s.a_u) + gap + (cleats ? s.cleat.t_w : 0.0)) / 10.0;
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
    const double V_R = Bolt_Resistance(out, "HT", {"V_a,R,d", V_a, "El. 804"},
                                       {"V_ls,R,d", V_ls, "El. 805, end plate (top edge e_1, e_2, e_3)"},
                                       {"V_lH,R,d", V_lH, "El. 805, main-beam web"});
    out.Joint("HT bolts", V_R * cols * rows.n, "n bolts");
    // The web's double fillet weld over the length that lies on the web.
    const double l_w = Length_On_Web(s, pl.l);
    const Part weaker = web.f_yk <= plate.f_yk ? web : plate;
    const double s_w = Sigma_w_Rd(Alpha_w(weaker.steel), weaker.f_yk, g);
    out.Value("NT|" + kSigmaWRd, s_w, "El. 829");
    out.Value("NT|l_w", l_w, "the plate's length on the web");
    if (s.a_w > 0.0) out.Joint("web weld", s_w * 2.0 * s.a_w * l_w / 100.0, "El. 829, 2·a_w·l_w on the web");
    out.Throat(s.a_w, s.beam.t_w, pl.t, "Stegnaht");
    // The web's shear beside the weld, and the notched tee. The road takes
    // the web no longer than its own effective heights (see Deliberate()).
    const double tR = Tau_Rd(web.f_yk, g);
    const SectionRecord& q = s.beam;
    const double root = q.t_fo + q.r_o;
    const double main_clear = r.main_beam.h - 2.0 * (r.main_beam.t_fo + r.main_beam.r_o);
    double h_V = 0.0, h_eff = 0.0;
    if (s.notch_ep_o && s.e_o > 0.0) {
        h_V = q.h - s.ue_o;
        h_eff = std::min(main_clear, q.h - root - s.ue_o);
    } else {
        h_V = s.ue_o >= root ? q.h - 2.0 * s.ue_o : q.h - 2.0 * root;
        h_eff = std::min(main_clear, q.h - 2.0 * root);
    }
    const double V_web = tR * s.beam.t_w * std::max(0.0, std::min({l_w, h_V, h_eff})) / 100.0;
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
    const GroupForces group = Group_Of(V > 0 ? V : 1.0, r.hinge_at_main_beam ? x_c : 0.0, x, z);
    const double S = V > 0 ? group.largest : 0.0;
    const double V_a = Shear_Per_Plane(b, g);
    // One bolt in a direction: the spacing taken as 3.5·d_L, and as the
    // spacing across (see Deliberate()).
    const double one = 3.5 * b.d_L;
    const double e_v1 = rows.n > 1 ? e_v : one, e_h1 = cols.n > 1 ? e_h : one;
    // The plate carries the beam: pushed down, toward its bottom edge (and
    // its top one where the moment lifts a column); across, toward its free
    // end, nearer of its two edges beside.
    // The road takes the nearer of the two edges either way (see Deliberate()).
    const double down = std::min(rows.first, bottom);
    double alpha_F = Alpha_l(down, e_v1, cols.first, e_h1, b.d_L);
    if (group.across) alpha_F = std::min(alpha_F, Alpha_l(cols.first, e_h1, std::min(rows.first, bottom), e_v1, b.d_L));
    // The web runs on upward; across, toward the beam's end, no edge beside.
    double alpha_Q = Alpha_l(0.0, e_v1, end_web, e_h1, b.d_L);
    if (group.across) alpha_Q = std::min(alpha_Q, Alpha_l(end_web, e_h1, kNoEdge, e_v1, b.d_L));
    const double V_lF = Bearing(plate, b, alpha_F, g);
    const double V_lQ = Bearing(web, b, alpha_Q, g);
    out.Value("NT|S_R,d", S, "the group's largest bolt force");
    const double V_R = Bolt_Resistance(out, "NT", {"V_a,R,d", V_a, "El. 804"},
                                       {"V_lF,R,d", V_lF, "El. 805, fin plate (bottom edge, free end)"},
                                       {"V_lQ,R,d", V_lQ, "El. 805, beam web (beam end)"});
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
    // Above the bolts, within the notch's length, the web ends at the notch.
    const double top_web = notched && x_inner < s.s + s.a_o ? s.ue_o + rows.first - s.e_o : 0.0;
    const GroupForces group = Group_Of(V > 0 ? V : 1.0, x_c, x, z);
    const double S = V > 0 ? group.largest : 0.0;
    const double V_a = 2.0 * Shear_Per_Plane(b, g);
    // The beam legs carry the beam: pushed down, toward their bottom edge
    // (and the top one where the moment lifts a column); across, toward
    // their toes, each leg with its own toe distance.
    const double down = group.up ? std::min(rows.first, bottom) : bottom;
    double alpha_w = Alpha_l(down, e_v, cols.first, e_h, b.d_L);
    if (group.across) alpha_w = std::min(alpha_w, Alpha_l(cols.first, e_h, std::min(rows.first, bottom), e_v, b.d_L));
    // The web is pushed up toward a notch (or the beam's top, see
    // Deliberate()); across, toward the beam's end.
    const double above = top_web > 0 ? top_web : s.ue_o + rows.first;
    // The road's end-distance check up takes the rows' own pitch as the
    // spacing across (see Deliberate()).
    double alpha_Q = std::min(Alpha_l(above, 0.0, end_web, rows.n > 1 ? e_v : e_h, b.d_L),
                              Alpha_l(0.0, e_v, end_web, e_h, b.d_L));
    if (group.across) alpha_Q = std::min(alpha_Q, Alpha_l(end_web, e_h, above, e_v, b.d_L));
    Part two_legs = angle;
    two_legs.t = 2.0 * angle.t;
    const double V_lw = Bearing(two_legs, b, alpha_w, g);
    const double V_lQ = Bearing(web, b, alpha_Q, g);
    const double V_R = Bolt_Resistance(out, "NT", {"V_a,R,d", V_a, "El. 804, two shear planes"},
                                       {"V_lw,R,d", V_lw, "El. 805, both beam legs (bottom edge, toe)"},
                                       {"V_lQ,R,d", V_lQ, "El. 805, beam web (beam end, notch)"});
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
    const double beside = rows.n > 1 ? bottom : std::min(rows.first, bottom);
    const double alpha = Alpha_l(s.e_x0_ht, 0.0, beside, rows.n > 1 ? rows.pitch_min : 0.0, b.d_L);
    out.Value("HT|V_lWh,R,d", Bearing(angle, b, alpha, r.gamma_M), "El. 805, toward the main leg's toe");
    // The contact force, the weld groups and the notch's share to the angles
    // are the program's model: the verdict is not held.
    out.a.complete = false;
}

}  // namespace

// The road designs every part with the main beam's steel: a part of the
// right side (its secondary beam, its cleats or plate) of another steel is
// refused, each steel as the part gets it (Steel_Of): the same grade, or
// the same values of the user's own.
bool One_Steel(const ConnectionRecord& r) {
    const ConnectionSide& s = r.side[kSideRight];
    const MaterialRecord& main = Steel_Of(r, r.main_beam.material);
    std::vector<const MaterialRecord*> parts{&s.beam.material};
    switch (r.type) {
        case kTypeCleatsBolted:
        case kTypeCleatsBoltedWelded: parts.push_back(&s.cleat.material); break;
        case kTypeEndPlate: parts.push_back(&s.plates[kEndPlate].material); break;
        case kTypeFinPlate: parts.push_back(&s.plates[kFinPlate].material); break;
        default: break;
    }
    for (const MaterialRecord* own : parts) {
        const MaterialRecord& m = Steel_Of(r, *own);
        if (m.user_values != main.user_values) return false;
        if (!m.user_values && m.index != main.index) return false;
        if (m.user_values && (std::fabs(m.fy1 - main.fy1) > 0.01 || std::fabs(m.fu1 - main.fu1) > 0.01 ||
                              std::fabs(m.fy2 - main.fy2) > 0.01 || std::fabs(m.fu2 - main.fu2) > 0.01))
            return false;
    }
    return true;
}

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
    bool inside = false, done = false;
    for (const std::string& line : mutation::Text_Lines(list)) {
        if (line.find("Fehler DIN 18800") != std::string::npos)
            p.refusal += (p.refusal.empty() ? "" : " | ") + line;
        for (const mutation::Printed& v : mutation::Printed_Values(line)) {
            if (v.name == "V_1,Ed" && p.V < 0) p.V = v.value;
            if (v.name == "U" && line.find("max U =") != std::string::npos && p.max_U < 0) p.max_U = v.value;
        }
        // The first load case's typified block: from its "Lk" heading to its result.
        if (!inside) {
            if (!done && line.find(". Lk 1") != std::string::npos) inside = true;
            continue;
        }
        if (line.find("Nachweisergebnis") != std::string::npos) inside = false, done = true;
        if (done) continue;
        const std::string g = Group_Of(line);
        if (!g.empty()) group = g;
        // Within a group, a name's first value stands (the NT block of the
        // welded cleats names its angle's σ_R,d before the welds' block).
        for (const mutation::Printed& v : mutation::Printed_Values(line)) {
            if (v.name.empty()) continue;
            const std::string key = (group.empty() ? std::string("-") : group) + "|" + v.name;
            bool seen = false;
            for (const PrintedDinValue& q : p.values) seen = seen || q.key == key;
            // A resistance printed as 0.0 is no value of the mode but a
            // calculation that stopped: kept apart under its own key.
            const bool zero = v.value == 0.0;
            if (!seen) p.values.push_back({zero ? "zero|" + key : key, v.value, v.decimals});
        }
    }
    return p;
}

}  // namespace din

namespace reference {

ModelAnswer DinModel::Modes(const ConnectionRecord& record) const {
    const din::RoadAnswer a = din::Road_Modes(record);
    ModelAnswer m;
    for (const din::RoadValue& v : a.values) m.values.push_back({v.key, v.value, v.clause, v.joint});
    // A throat El. 519 leaves fails the case before any resistance: the
    // least is not held then, the verdict is.
    m.complete = a.complete && !a.throat_refused;
    m.least = a.least;
    // A throat El. 519 leaves, or bolts the road does not design, fail
    // whatever the load; else the verdict is held where every mode is known.
    const FastenerRecord& f = record.fastener;
    // What the road refuses by name, on every type alike: a throat El. 519
    // leaves, a bolt size the DIN table does not hold, a slip-resistant
    // connection, a part of another steel than the main beam's (the road
    // designs one steel), a bolt DIN 18800-1, Table 2 does not rate.
    if (a.throat_refused) m.refused.push_back("El. 519");
    if (f.nonstandard_size) m.refused.push_back("Schraubengr\x94\xE1" "e nicht genormt");
    if (f.slip_resistant) m.refused.push_back("gleitfeste Verbindung");
    if (!din::One_Steel(record)) m.refused.push_back("ungleich dem des Haupttr\x84gers");
    // El. 804 gives α_a for 4.6, 5.6, 8.8 and 10.9 only. A strength of the
    // user's own takes the α_a of the class it lies nearest, which the
    // record holds (f_ub = 600 N/mm²: 6.8, none of DIN's): it is refused,
    // named by the strength the user entered, not by that class.
    const int c = f.class_index;
    if (c != 0 && c != 2 && c != 5 && c != 6) {
        char named[64];
        std::snprintf(named, sizeof named, "f_ub = %.0f N/mm", f.f_ub);
        m.refused.push_back(f.user_strengths ? named : "Festigkeitsklasse");
    }
    if (!m.refused.empty()) {
        m.verdict = 0;
    } else if (a.complete) {
        m.verdict = a.Proven() ? 1 : 0;
    }
    return m;
}

PrintedList DinModel::Printed(const std::string& list) const {
    const din::PrintedDin d = din::Printed_Din(list);
    PrintedList p;
    p.has_list = d.has_list;
    p.proven = d.proven;
    p.refusal = d.refusal;
    for (const din::PrintedDinValue& v : d.values) p.values.push_back({v.key, v.value, v.decimals});
    if (d.V > 0 && d.max_U > 0) p.least = d.V / d.max_U;
    return p;
}

const std::vector<OpenFault>& DinModel::Open_Faults() const {
    // Faults of the DIN road whose mending is under way elsewhere: reported,
    // not failed. Each names the modes it moves (the least and the verdict
    // with them) and the cases it lies in by their geometry line. The
    // coordinator empties this list as the fixes merge.
    static const std::vector<OpenFault> faults = [] {
        std::vector<OpenFault> f;
        // Found by this model, not yet in an issue: reported, not failed.
        // Below the model only: never a proof over a failing mode.
        for (const char* k : {"NT|V_lQ,R,d", "NT|V_R,d"})
            f.push_back({k, "fin_plate",
                         "new, on the safe side: the fin plate's beam web bears below El. 805's alpha_l (to -19 % "
                         "with one bolt row, about -2 % in some cases of several rows)",
                         -1, ""});
        return f;
    }();
    return faults;
}

const std::vector<DeliberateDifference>& DinModel::Deliberate() const {
    // Where the road takes a model of its own that is on the safe side of
    // DIN 18800-1, the model above computes the road's.
    static const std::vector<DeliberateDifference> differences = {
        {"Ausklinkung|V_R,d (cleats)", "lever arm a_o + s + t_a from the main beam's face to the notch's end",
         "the leg's thickness added to the gap s: a longer arm, a smaller resistance"},
        {"joint|web at the plate (end plate)",
         "the web's length no longer than h - 2·ü (h - 2·(t_f + r) for ü below the root), h - ü_o under a top notch, "
         "and the effective height",
         "a shorter length of web in shear than the weld's length on it"},
        {"V_l?,R,d, one bolt in a direction", "the spacing e taken as 3.5·d_L (and e_3 as 3.5·d_L across one column)",
         "El. 805 has no spacing there (α_l up to 3.0); 3.5·d_L on the line of e_2 = 1.2·d_L gives less"},
        {"NT|V_lF,R,d (fin plate), down", "e_1 = the nearer of the plate's top and bottom edge distances",
         "the bolts push the plate down, toward its bottom edge: the nearer edge is the smaller e_1"},
        {"NT|V_lQ,R,d (cleats), up to the edge", "e_3 = the rows' pitch p (in the force direction) as the spacing across",
         "one column has no spacing across; a pitch taken for it moves α_l toward the lower line"},
        {"NT|V_lQ,R,d (cleats), up", "e_1 = the beam's top to the first row where the beam is not notched",
         "the web runs on into the flange: a smaller e_1, a smaller α_l"},
    };
    return differences;
}

std::vector<Road> DinModel::Roads() const {
    std::vector<Road> roads;
    for (int type = 0; type < 4; ++type)
        for (bool notch : {false, true})
            if (!(type == kTypeFinPlate && notch)) roads.push_back(Road{type, kMethodConventional, kSupportBeamWeb, notch});
    return roads;
}

bool DinModel::Adapt(const Road& road, uint64_t seed, ConnectionRecord* r, std::string* what) const {
    std::mt19937_64 rng(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; };
    auto pick = [&](std::initializer_list<double> v) {
        return *(v.begin() + std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng));
    };
    ConnectionSide& s = r->side[kSideRight];
    // The beam's top (or its notch) below the main beam's top flange and root.
    const double clear = r->main_beam.t_fo + r->main_beam.r_o;
    s.h_o = std::max(0.0, std::ceil((clear - (road.notch ? s.e_o : 0.0)) / 5.0) * 5.0);
    // The loads of the DIN road: V_z only (N and V_y it refuses by name).
    r->model_safety = chance(0.1) ? 1 : 0;
    FastenerRecord& f = r->fastener;
    if (chance(0.2)) {
        f.class_index = 2;  // 5.6
        f.f_yb = 300.0, f.f_ub = 500.0;
    }
    f.user_strengths = 0;
    f.slip_resistant = 0;
    f.preloaded = 0;
    if (chance(0.03)) {
        f.class_index = 6, f.f_yb = 900.0, f.f_ub = 1000.0;
        f.preloaded = 1, f.slip_resistant = 1;
    } else if (chance(0.03)) {
        f.user_strengths = 1;
        f.f_ub = pick({150.0, 300.0, 600.0});
        f.f_yb = 0.6 * f.f_ub;
        // A record of the user's own strengths holds the class they lie
        // nearest (4.6 below 450 N/mm², 6.8 at 600), whose alpha_a applies.
        f.class_index = f.f_ub < 450.0 ? 0 : 4;
    }
    MaterialRecord& m = r->uniform_material;
    if (chance(0.03)) {
        m.user_values = 1;
        m.fy1 = m.fy2 = m.fy3 = m.fy = pick({100.0, 200.0, 300.0});
        m.fu1 = m.fu2 = m.fu3 = m.fu = 1.6 * m.fy1;
    }
    const double d = f.d, d_L = f.d + 2.0;
    // What the road asks of a sound geometry: the notch reaches past the
    // main beam's flange, the end plate's bolt lines leave room for the
    // nuts either side of the main web.
    if (road.notch) {
        const double reach = (r->main_beam.b_fo - r->main_beam.t_w) / 2.0 - s.s;
        s.a_o = std::max(s.a_o, std::ceil(reach / 5.0) * 5.0 + 5.0);
    }
    if (road.type == kTypeEndPlate) {
        PlateRecord& p = s.plates[kEndPlate];
        const double gauge = r->main_beam.t_w + 2.0 * std::max(26.25, 1.75 * d - 8.75) + 5.0;
        if (p.b - 2.0 * s.e_x0_ht < gauge) p.b = std::ceil((gauge + 2.0 * s.e_x0_ht) / 5.0) * 5.0;
    }
    auto round5 = [](double v) { return std::ceil(v / 5.0) * 5.0; };
    // Parts above 40 mm: the plates.
    bool thick = false;
    if ((road.type == kTypeEndPlate || road.type == kTypeFinPlate) && chance(0.15)) {
        PlateRecord& p = s.plates[road.type == kTypeEndPlate ? kEndPlate : kFinPlate];
        p.t = pick({45.0, 50.0, 60.0});
        thick = true;
    } else if ((road.type == kTypeEndPlate || road.type == kTypeFinPlate) && chance(0.3)) {
        s.plates[road.type == kTypeEndPlate ? kEndPlate : kFinPlate].t = pick({6.0, 8.0, 20.0, 25.0});
    }
    // Two columns in the cleats' beam legs where the leg holds them: the toe
    // distance, the pitch, and the inner column clear of the beam's end.
    int columns = s.n_y;
    if (road.type == kTypeCleatsBolted) {
        columns = 1;
        const double toe = round5(1.3 * d_L), pitch = round5(2.4 * d_L);
        if (chance(0.5) && s.cleat.h - toe - pitch - s.s >= 1.3 * d_L &&
            s.cleat.h - toe - pitch >= s.cleat.t_w + s.cleat.r_o + d) {
            columns = 2;
            s.n_y = 2;
            s.d_y[0] = toe;
            s.d_y[1] = pitch;
        } else {
            s.n_y = 1;
        }
    }
    // The throat: any of 3 to 8 mm, El. 519 deciding.
    s.a_w = pick({3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
    double t_1 = s.beam.t_w, t_2 = 0.0;
    switch (road.type) {
        case kTypeEndPlate: t_2 = s.plates[kEndPlate].t; break;
        case kTypeFinPlate: t_1 = r->main_beam.t_w, t_2 = s.plates[kFinPlate].t; break;
        case kTypeCleatsBoltedWelded: t_2 = s.cleat.t_w; break;
        default: break;
    }
    bool beyond = false;
    if (road.type == kTypeEndPlate) {
        const PlateRecord& p = s.plates[kEndPlate];
        const double web_top = std::max(s.notch_ep_o ? s.e_o : 0.0, s.beam.t_fo);
        const double web_bottom = s.beam.h - std::max(s.notch_ep_u ? s.e_u : 0.0, s.beam.t_fu);
        beyond = s.ue_o < web_top - 1e-9 || s.ue_o + p.l > web_bottom + 1e-9;
    }
    char line[240];
    std::snprintf(line, sizeof line, "; DIN: %d rows, %d columns, a_w %.0f%s%s%s%s%s%s%s%s", road.type == kTypeEndPlate || road.type == kTypeCleatsBoltedWelded ? s.n_z_ht : s.n_z,
                  columns, s.a_w, thick ? ", thick" : "", r->model_safety ? ", model safety on" : "",
                  f.class_index == 2 ? ", 5.6" : "", f.slip_resistant ? ", slip-resistant" : "",
                  f.user_strengths ? ", user f_ub" : "",
                  m.user_values ? ", user steel" : f.nonstandard_size ? ", own bolt size" : "",
                  t_2 > 0.0 && !din::Throat_Limits(std::min(t_1, t_2), std::max(t_1, t_2)).Admits(s.a_w)
                      ? ", a_w outside El. 519"
                      : "",
                  beyond ? ", plate beyond the web" : "");
    *what += line;
    return true;
}

}  // namespace reference
