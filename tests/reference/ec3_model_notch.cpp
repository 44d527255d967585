#include "reference/ec3_model_notch.h"

#include <algorithm>
#include <cmath>

#include "reference/ec3_model_conditions.h"
#include "reference/ec3_model_plates.h"

namespace reference {

namespace ec3 {

namespace {

// The strips a root radius r is cut into between a flange and the web.
constexpr int kRootStrips = 40;
// The points of a strip its stresses are taken at.
constexpr int kPointsPerStrip = 400;

void Add_Root(std::vector<Strip>* out, double from, double r, double t_w, bool towards) {
    for (int i = 0; i < kRootStrips; ++i) {
        const double u0 = from + r * i / kRootStrips, u1 = from + r * (i + 1) / kRootStrips;
        // the distance of the strip's middle from the flange's face
        const double y = towards ? 0.5 * (u0 + u1) - from : from + r - 0.5 * (u0 + u1);
        const double w = r - std::sqrt(std::max(0.0, r * r - (r - y) * (r - y)));
        out->push_back({u0, u1, t_w + 2.0 * w, true});
    }
}

}  // namespace

std::vector<Strip> Section_Strips(double H, double t_w, double b_f, double t_f, double r, double b_f2, double t_f2,
                                  double r2) {
    std::vector<Strip> out;
    if (t_f > 0) out.push_back({0.0, t_f, b_f});
    if (r > 0) Add_Root(&out, t_f, r, t_w, true);
    out.push_back({t_f + r, H - t_f2 - r2, t_w, true});
    if (r2 > 0) Add_Root(&out, H - t_f2 - r2, r2, t_w, false);
    if (t_f2 > 0) out.push_back({H - t_f2, H, b_f2});
    return out;
}

StripSection Section_Of(const std::vector<Strip>& strips) {
    StripSection s;
    double S = 0;
    for (const Strip& p : strips) s.A += (p.u1 - p.u0) * p.b, S += (p.u1 - p.u0) * p.b * 0.5 * (p.u0 + p.u1);
    if (s.A <= 0) return s;
    s.u_c = S / s.A;
    for (const Strip& p : strips) s.I += p.b * (std::pow(p.u1 - s.u_c, 3) - std::pow(p.u0 - s.u_c, 3)) / 3.0;
    return s;
}

double Largest_Equivalent_Stress(const std::vector<Strip>& strips, double N, double M, double V) {
    const StripSection s = Section_Of(strips);
    if (s.A <= 0 || s.I <= 0) return 0.0;
    double largest = 0.0;
    double S_below = 0.0;  // the first moment about the centroid of the strips above u0
    for (const Strip& p : strips) {
        // sigma is linear and tau parabolic over a strip: their largest
        // combination may lie inside it, where the tee's web leaves the
        // flange and the normal stress still adds to the shear.
        for (int i = 0; i <= kPointsPerStrip; ++i) {
            const double u = p.u0 + (p.u1 - p.u0) * i / kPointsPerStrip;
            const double S = S_below + p.b * (u - p.u0) * (0.5 * (p.u0 + u) - s.u_c);
            const double sigma = N / s.A + M * (u - s.u_c) / s.I;
            const double tau = V * std::fabs(S) / (s.I * p.b);
            largest = std::max(largest, std::sqrt(sigma * sigma + 3.0 * tau * tau));
        }
        S_below += p.b * (p.u1 - p.u0) * (0.5 * (p.u0 + p.u1) - s.u_c);
    }
    return largest;
}

double Flat_Bar_Equivalent_Stress(double H, double t, double N, double M, double V) {
    const double A = H * t, W = t * H * H / 6.0;
    if (A <= 0) return 0.0;
    const double sigma = std::fabs(N) / A + std::fabs(M) / W, tau = 1.5 * std::fabs(V) / A;
    return std::sqrt(sigma * sigma + 3.0 * tau * tau);
}

}  // namespace ec3

namespace {

using ec3::Strip;

// The web of a section thinned to t_net where its holes are deducted.
std::vector<Strip> Thinned_Web(std::vector<Strip> strips, double t_w, double t_net) {
    for (Strip& p : strips)
        if (p.web) p.b -= t_w - t_net;
    return strips;
}

// One section checked: its strips from one edge (down: from the beam's
// top downwards; else from its bottom upwards) and that edge's depth
// below the beam's top, the web's thickness in them, the straight web's
// depth the holes are taken from, the notch's length before the section.
struct Checked {
    std::vector<Strip> strips;
    bool down = true;
    double edge = 0, t_w = 0, h_w = 0, x_a = 0;
    bool flat_bar = false;
};

}  // namespace

// EN 1993-1-1 6.2.1(5): sqrt(sigma_x² + 3 tau²) <= f_y / gamma_M0 at every
// point of each section the list checks, under N, V_z and the moment the
// shear's lever arm from the hinge (the main member's axis) and the
// normal force's offset from the beam's axis give there:
//   M = x V_z - e_z N,  x = x_a + t_w,HT / 2 + s (t_p behind an end plate),
// e_z the depth of the gross section's centroid below the beam's. Where
// the bolts pass the web of the beam (bolted cleats, fin plate) and N
// pulls, the web is thinned by its holes, t_w' = t_w (1 - n_z d_0 / h_w).
void Add_Notch_Section(const ConnectionRecord& r, ModelAnswer* a) {
    if (!r.check_section || r.loads.count < 1) return;
    const JointLoadCase* cases = r.loads.active == kLoadTableSecond ? r.loads.cases_b : r.loads.cases_a;
    if (cases == nullptr) return;
    const ConnectionSide& s = r.side[0];
    const SectionRecord& beam = s.beam;
    const bool web_support = r.support == kSupportBeamWeb;
    const bool upper = web_support && s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01;
    const bool lower = web_support && s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01;
    if (!upper && !lower && r.notch_region_only) return;
    const double h = beam.h;
    const double r_o = beam.rolled ? beam.r_o : 0.0, r_u = beam.rolled ? beam.r_u : 0.0;
    const double z_s =
        ec3::Section_Of(ec3::Section_Strips(h, beam.t_w, beam.b_fo, beam.t_fo, r_o, beam.b_fu, beam.t_fu, r_u)).u_c;
    // Cleats welded to the web and declared its reinforcement thicken it
    // by both legs.
    const double dt = r.type == kTypeCleatsBoltedWelded && s.web_reinforced ? 2.0 * s.cleat.t_w : 0.0;
    const double bore = s.notch_drilled ? s.r_notch : 0.0;
    std::vector<Checked> sections;
    if (upper && lower) {
        // The web between both notches: a flat bar, less the drilled
        // corner's hole of the shorter notch (of both where they end
        // within the hole's diameter of each other).
        const bool close = s.notch_drilled && std::fabs(s.a_o - s.a_u) < 2.0 * bore;
        const double H = h - s.e_o - s.e_u - bore - (close ? bore : 0.0);
        const double t = beam.t_w + dt;
        const double top = s.e_o + (s.notch_drilled && (close || s.a_o < s.a_u - 0.01) ? bore : 0.0);
        sections.push_back({ec3::Section_Strips(H, t, 0, 0, 0), true, top, t, H, std::min(s.a_o, s.a_u), true});
    }
    if ((upper || lower) && !(upper && lower && std::fabs(s.a_o - s.a_u) <= 0.01)) {
        // The tee beside the (longer) notch, cut through its drilled corner.
        const bool at_upper = upper && (!lower || s.a_o > s.a_u);
        const double t = beam.t_w + (at_upper ? (lower ? 0.0 : dt) : (upper ? 0.0 : dt));
        if (at_upper) {
            const double H = h - s.e_o - bore;
            sections.push_back({ec3::Section_Strips(H, t, beam.b_fu, beam.t_fu, r_u), false, h, t,
                                H - beam.t_fu - r_u, s.a_o});
        } else {
            const double H = h - s.e_u - bore;
            sections.push_back({ec3::Section_Strips(H, t, beam.b_fo, beam.t_fo, r_o), true, 0.0, t,
                                H - beam.t_fo - r_o, s.a_u});
        }
    }
    if (!r.notch_region_only) {
        const double t = beam.t_w + (upper || lower ? 0.0 : dt);
        sections.push_back({ec3::Section_Strips(h, t, beam.b_fo, beam.t_fo, r_o, beam.b_fu, beam.t_fu, r_u), true,
                            0.0, t, ec3::Straight_Web_Depth(beam),
                            std::max(upper ? s.a_o : 0.0, lower ? s.a_u : 0.0)});
    }
    // The beam's end from the main member's face: an end plate's beam is
    // welded to the plate that bears on it, the gap s of the others.
    const double gap = r.type == kTypeEndPlate ? s.plates[kEndPlate].t : s.s;
    const double N = cases[0].N1, V = cases[0].V1z;
    const bool holes = (r.type == kTypeCleatsBolted || r.type == kTypeFinPlate) && N > 0.001;
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_b;
    const double d0 = Bolt_Size_Of(f).d + f.clearance;
    // The grade entered once for every part, where it is, as the other
    // modes of the beam take it.
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : beam.material;
    const double f_y = std::max({beam.t_fo, beam.t_fu, beam.t_w}) <= 40.0 ? m.fy1 : m.fy2;
    const double f_d = f_y / r.safety.gamma_M0;
    if (f_d <= 0) return;
    double U = 0.0;
    for (const Checked& c : sections) {
        const ec3::StripSection gross = ec3::Section_Of(c.strips);
        const double depth = c.down ? c.edge + gross.u_c : c.edge - gross.u_c;
        const double e_z = depth - z_s;
        const double x = c.x_a + r.main_beam.t_w / 2.0 + gap;
        const double M = x * V - e_z * N;
        const double t_net = holes && c.h_w > 0 ? c.t_w * (1.0 - s.n_z * d0 / c.h_w) : c.t_w;
        if (t_net <= 0) {
            U = 1e3;
            continue;
        }
        // u runs against the depth from the bottom edge: the moment turns.
        const double sigma_v =
            c.flat_bar ? ec3::Flat_Bar_Equivalent_Stress(c.h_w, t_net, N, M, V)
                       : ec3::Largest_Equivalent_Stress(Thinned_Web(c.strips, c.t_w, t_net), N, c.down ? M : -M, V);
        U = std::max(U, sigma_v / f_d);
    }
    if (!sections.empty())
        a->values.push_back({"NT|V|Querschnittsnachweis des Nebenträgers|U", U, "EN 1993-1-1 6.2.1(5), 6.2.6, 6.2.8"});
}

}  // namespace reference
