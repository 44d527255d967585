#include "reference/ec3_model_welds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace reference {

namespace ec3 {

namespace {

struct Line {
    bool along_z = false;
    double a = 0, l = 0;
    double y = 0, z = 0;  // its centre
    int edge = 0;
};

}  // namespace

WeldResult Weld_Group(const FlatBarWelds& w, const WeldForces& f, Twist twist, bool directional, double f_u,
                      double beta_w, double gamma_M2) {
    WeldResult out;
    std::vector<Line> lines;
    const double h = w.h, t = w.t;
    if (w.throat[0] > 0) lines.push_back({false, w.throat[0], t, -t / 2, 0, 0});
    if (w.throat[1] > 0) lines.push_back({true, w.throat[1], h, 0, h / 2, 1});
    if (w.throat[2] > 0) lines.push_back({true, w.throat[2], h, -t, h / 2, 2});
    if (w.throat[3] > 0) lines.push_back({false, w.throat[3], t, -t / 2, h, 3});
    double A = 0, A_y = 0, A_z = 0, S_y = 0, S_z = 0;
    for (const Line& L : lines) {
        const double a_l = L.a * L.l;
        A += a_l;
        (L.along_z ? A_z : A_y) += a_l;
        S_y += a_l * L.z;
        S_z += a_l * L.y;
    }
    if (A <= 0) return out;
    const double y_w = S_z / A, z_w = S_y / A;
    // Thin lines: each one's own second moment across its throat left out.
    double I_y = 0, I_z = 0;
    for (const Line& L : lines) {
        const double a_l = L.a * L.l;
        I_y += a_l * (L.z - z_w) * (L.z - z_w) + (L.along_z ? L.a * L.l * L.l * L.l / 12 : 0.0);
        I_z += a_l * (L.y - y_w) * (L.y - y_w) + (L.along_z ? 0.0 : L.a * L.l * L.l * L.l / 12);
    }
    // A shear force without a weld along it is not carried.
    if ((std::fabs(f.V_y) > 1 && A_y <= 0) || (std::fabs(f.V_z) > 1 && A_z <= 0)) return out;
    if ((std::fabs(f.M_y) > 1 && I_y <= 0) || (std::fabs(f.M_z) > 1 && I_z <= 0)) return out;
    const double tau_Vy = A_y > 0 ? f.V_y / A_y : 0.0, tau_Vz = A_z > 0 ? f.V_z / A_z : 0.0;
    const double tau_ring = twist == Twist::closed && w.throat[0] > 0 ? f.M_x / (2 * h * t * w.throat[0]) : 0.0;
    const double I_p = I_y + I_z;
    double r_max = 0;
    for (const Line& L : lines) {
        for (const double s : {-0.5, 0.5}) {
            const double y = L.along_z ? L.y : L.y + s * L.l, z = L.along_z ? L.z + s * L.l : L.z;
            r_max = std::max(r_max, std::hypot(y - y_w, z - z_w));
        }
    }
    const double tau_worst = twist == Twist::worst && I_p > 0 ? f.M_x * r_max / I_p : 0.0;
    const double f_1 = f_u / (beta_w * gamma_M2), f_2 = 0.9 * f_u / gamma_M2;
    const double f_vw = f_u / (std::sqrt(3.0) * beta_w * gamma_M2);
    out.ok = true;
    for (const Line& L : lines) {
        for (int end = 0; end < 2; ++end) {
            const double s = end == 0 ? -0.5 : 0.5;
            const double y = L.along_z ? L.y : L.y + s * L.l;
            const double z = L.along_z ? L.z + s * L.l : L.z;
            double sigma = f.N / A;
            if (I_y > 0) sigma += f.M_y * (z - z_w) / I_y;
            if (I_z > 0) sigma -= f.M_z * (y - y_w) / I_z;
            double tau_y = L.along_z ? 0.0 : tau_Vy, tau_z = L.along_z ? tau_Vz : 0.0;
            // The ring's shear flow: each line in the sense the twist turns it.
            const double turning = L.edge == 0 || L.edge == 1 ? 1.0 : -1.0;
            if (twist == Twist::closed) {
                (L.along_z ? tau_z : tau_y) += turning * tau_ring;
            } else if (twist == Twist::worst) {
                // Along the line and with its own shear, whatever the
                // direction of the point's own polar stress.
                double& along = L.along_z ? tau_z : tau_y;
                const double T = std::fabs(tau_worst);
                along += along > 0 ? T : along < 0 ? -T : turning * tau_worst;
            } else if (twist == Twist::polar && I_p > 0) {
                tau_y -= f.M_x * (z - z_w) / I_p;
                tau_z += f.M_x * (y - y_w) / I_p;
            }
            double U = 0, sigma_1 = 0, sigma_2 = 0, F_w = 0;
            if (directional) {
                // The throat at 45 degrees: the transverse shear tau_t (across
                // the line in the bar's plane) turns into sigma_perp and
                // tau_perp with the normal stress; of the fillets on the two
                // sides, the one where they add.
                const double tau_t = std::fabs(L.along_z ? tau_y : tau_z), tau_p = L.along_z ? tau_z : tau_y;
                const double n = std::fabs(sigma);
                const double s_perp = (n + tau_t) / std::sqrt(2.0), t_perp = std::fabs(n - tau_t) / std::sqrt(2.0);
                const double s_perp_b = std::fabs(n - tau_t) / std::sqrt(2.0), t_perp_b = (n + tau_t) / std::sqrt(2.0);
                const double s1_a = std::sqrt(s_perp * s_perp + 3 * (t_perp * t_perp + tau_p * tau_p));
                const double s1_b = std::sqrt(s_perp_b * s_perp_b + 3 * (t_perp_b * t_perp_b + tau_p * tau_p));
                const double U_a = std::max(s1_a / f_1, s_perp / f_2), U_b = std::max(s1_b / f_1, s_perp_b / f_2);
                U = std::max(U_a, U_b);
                sigma_1 = U_a >= U_b ? s1_a : s1_b;
                sigma_2 = U_a >= U_b ? s_perp : s_perp_b;
            } else {
                F_w = std::sqrt(sigma * sigma + tau_y * tau_y + tau_z * tau_z) * L.a;
                U = F_w / (f_vw * L.a);
            }
            if (U > out.U)
                out.U = U, out.sigma_1 = sigma_1, out.sigma_2 = sigma_2, out.F_w_Ed = F_w, out.F_w_Rd = F_w / U;
        }
    }
    return out;
}

}  // namespace ec3

using ec3::FlatBarWelds;
using ec3::Twist;
using ec3::WeldForces;
using ec3::WeldResult;

namespace {

void Push(ModelAnswer* a, const std::string& name, double value, const char* clause) {
    a->values.push_back({"|W|Schweißnaht|" + name, value, clause});
}

// The printed result of the program's model (the list's stresses and
// utilisation) and the standard's utilisation under "|U".
void Push_Result(ModelAnswer* a, const ConnectionRecord& r, const WeldResult& program, const WeldResult& standard) {
    if (!program.ok) return;
    if (r.weld_method) {
        Push(a, "sigma_1,w,Ed", program.sigma_1, "EN 1993-1-8 4.5.3.2(6)");
        Push(a, "sigma_2,w,Ed", program.sigma_2, "EN 1993-1-8 4.5.3.2(6)");
    } else {
        Push(a, "F_w,Ed", program.F_w_Ed, "EN 1993-1-8 4.5.3.3(2)");
        Push(a, "F_w,Rd", program.F_w_Rd, "EN 1993-1-8 4.5.3.3(3)");
    }
    Push(a, "U_w", program.U, r.weld_method ? "EN 1993-1-8 4.5.3.2(6)" : "EN 1993-1-8 4.5.3.3(2)");
    // The verdict reads the harsher of the standard's and the program's
    // model: the program's differs only where it is the conservative one
    // (see the deliberate differences), and a list proven over the
    // standard's is still caught.
    if (standard.ok)
        Push(a, "U", std::max(standard.U, program.U), r.weld_method ? "EN 1993-1-8 4.5.3.2(6)" : "EN 1993-1-8 4.5.3.3(2)");
}

void Push_Lengths(ModelAnswer* a, const std::vector<double>& lengths, double throat) {
    for (size_t k = 0; k < lengths.size(); ++k) {
        Push(a, "a_w@" + std::to_string(k + 1), throat, "EN 1993-1-8 4.5.2(2)");
        Push(a, "l_w@" + std::to_string(k + 1), lengths[k], "EN 1993-1-8 4.5.1(1)");
    }
}

}  // namespace

// EN 1993-1-8 4.5.3.2(6): the directional method's strengths, the
// resultant f_u / (beta_w gamma_M2) and the normal stress 0.9 f_u / gamma_M2,
// of the weaker part joined (every part of one grade here).
void Weld_Strengths(const ConnectionRecord& r, ModelAnswer* a) {
    if (!r.uniform_grade || !r.weld_method) return;
    const MaterialRecord& m = r.uniform_material;
    if (m.beta_w <= 0) return;
    const double f_u = m.fu1;
    Push(a, "f_1w,d", f_u / (m.beta_w * r.safety.gamma_M2), "EN 1993-1-8 4.5.3.2(6)");
    Push(a, "f_2w,d", 0.9 * f_u / r.safety.gamma_M2, "EN 1993-1-8 4.5.3.2(6)");
}

// The weld groups under the first load case's forces of the right cut
// (N tension positive, V_z down), the joint pinned at the main member's
// face: the welds carry the shear with its lever arm from there and the
// normal force with its lever arm from the secondary beam's centroid.
void Add_Welds(const ConnectionRecord& r, ModelAnswer* a) {
    if (!r.check_welds || !r.uniform_grade || r.type == kTypeCleatsBolted) return;
    if (r.loads.count < 1 || r.loads.cases_a == nullptr) return;
    const ConnectionSide& s = r.side[0];
    if (!s.present || s.a_w < 0.1) return;
    const MaterialRecord& m = r.uniform_material;
    if (m.beta_w <= 0) return;
    const double f_u = m.fu1, gM2 = r.safety.gamma_M2;
    const bool dir = r.weld_method != 0;
    const double N = r.loads.cases_a[0].N1, V = r.loads.cases_a[0].V1z;
    const double z_s = s.beam.h / 2;  // a doubly symmetric rolled section
    if (r.type == kTypeEndPlate) {
        // The web's two fillet welds over the plate's length on the web
        // (below the top flange or notch, above the bottom ones).
        const double t_p = s.plates[kEndPlate].t;
        double L = s.plates[kEndPlate].l, top = s.ue_o;
        const double d_o = s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01 ? s.e_o : 0.0;
        const double d_u = s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01 ? s.e_u : 0.0;
        const double m_o = std::max(s.beam.t_fo, d_o), m_u = std::max(s.beam.t_fu, d_u);
        const double ue_u = s.beam.h - s.ue_o - s.plates[kEndPlate].l;
        if (m_o > top) L -= m_o - top, top = m_o;
        if (m_u > ue_u) L -= m_u - ue_u;
        // EN 1993-1-8 4.5.2(2): a fillet shorter than 30 mm or six throats
        // carries no load, the joint then has no weld to the web (nor has it
        // one where the plate lies wholly beside the flange).
        if (L < 30.0 || L < 6.0 * s.a_w) {
            Push(a, "U", 99.0, "EN 1993-1-8 4.5.2(2)");
            return;
        }
        // The plate's thickness is the lever arm of the shear; the normal
        // force acts at the beam's centroid.
        const double e_x = t_p, e_z = z_s - (top + L / 2);
        WeldForces f;
        f.N = N, f.V_z = V, f.M_y = V * e_x + N * e_z;
        if (std::fabs(f.M_y) > 0.1) {
            Push(a, "M_y,Ed", f.M_y * 1e-6, "EN 1993-1-8 4.5.3.2");
            Push(a, "e_x", e_x, "EN 1993-1-8 4.5.3.2");
            Push(a, "e_z", e_z, "EN 1993-1-8 4.5.3.2");
        }
        FlatBarWelds w;
        w.h = L, w.t = s.beam.t_w, w.throat[1] = w.throat[2] = s.a_w;
        const WeldResult res = ec3::Weld_Group(w, f, Twist::none, dir, f_u, m.beta_w, gM2);
        Push_Result(a, r, res, res);
    } else if (r.type == kTypeFinPlate && r.hinge_at_main_beam) {
        // All round the plate's end at the main member, the hinge there (a
        // plate hinged at its bolts is not modelled): the shear's offset
        // from the beam's web (the plate lies against it) twists the weld
        // group, the normal force bends it.
        const PlateRecord& p = s.plates[kFinPlate];
        const double e_y = (s.beam.t_w + p.t) / 2, e_z = z_s - (s.ue_o + p.b / 2);
        WeldForces f;
        f.N = N, f.V_z = V, f.M_y = e_z * N, f.M_z = e_y * N, f.M_x = -e_y * V;
        // (the normal force's offset moments are printed beside the twist)
        if (std::fabs(f.M_y) > 0.1) Push(a, "M_y,Ed", f.M_y * 1e-6, "EN 1993-1-8 4.5.3.2");
        if (std::fabs(f.M_z) > 0.1) Push(a, "M_z,Ed", f.M_z * 1e-6, "EN 1993-1-8 4.5.3.2");
        if (std::fabs(f.M_x) > 0.1) {
            Push(a, "M_x,Ed", f.M_x * 1e-6, "EN 1993-1-8 4.5.3.2");
            Push(a, "e_x", 0.0, "EN 1993-1-8 4.5.3.2");
            Push(a, "e_y", e_y, "EN 1993-1-8 4.5.3.2");
            Push(a, "e_z", e_z, "EN 1993-1-8 4.5.3.2");
        }
        FlatBarWelds w;
        w.h = p.b, w.t = p.t;
        for (double& th : w.throat) th = s.a_w;
        // The program takes the ring's twist as a closed thin section's; the
        // elastic weld group's polar moment is the guides' (the harsher of
        // the two where the plate's end is stocky, h < 6 t).
        const WeldResult program = ec3::Weld_Group(w, f, Twist::closed, dir, f_u, m.beta_w, gM2);
        const WeldResult standard = ec3::Weld_Group(w, f, Twist::polar, dir, f_u, m.beta_w, gM2);
        Push_Result(a, r, program, standard);
    } else if (r.type == kTypeCleatsBoltedWelded) {
        // Each cleat's leg welded along its top, its tip and its bottom to
        // the web, over its length beyond the gap: the three-sided group
        // takes half the forces. The shear acts at the main member's face,
        // at e_x from the group's centroid; the normal force at the beam's
        // centroid, e_z from it. In the group's axes the normal force lies
        // along the lines at top and bottom (V_y'), the shear along the tip
        // (V_z'), and both twist the group in its plane (M_x').
        const double h = s.b_a, t = s.cleat.h - s.s;
        if (h <= 0 || t <= 0) return;
        const double x_c = t * (t + h) / (2 * t + h);  // the centroid from the beam's end
        const double e_x = s.s + x_c, e_z = z_s - (s.ue_o + h / 2);
        WeldForces f;
        f.V_y = -N / 2, f.V_z = V / 2, f.M_x = (V * e_x + N * e_z) / 2;
        FlatBarWelds w;
        w.h = h, w.t = t, w.throat[0] = w.throat[2] = w.throat[3] = s.a_w;
        Push_Lengths(a, {t, h, t}, s.a_w);
        // Where the gap is below the cleat's thickness and root the program
        // takes the open group's largest polar stress at every point (see
        // the deliberate differences); otherwise it welds the leg all round.
        const double t2r = s.cleat.t_fo + (s.cleat.rolled ? s.cleat.r_o : 0.0);
        WeldResult program;
        if (std::fabs(f.M_x) <= 0.1) {
            WeldForces untwisted = f;
            untwisted.M_x = 0;
            program = ec3::Weld_Group(w, untwisted, Twist::none, dir, f_u, m.beta_w, gM2);
        } else if (s.s < t2r - 0.001) {
            program = ec3::Weld_Group(w, f, Twist::worst, dir, f_u, m.beta_w, gM2);
        } else {
            FlatBarWelds ring = w;
            ring.throat[1] = s.a_w;
            program = ec3::Weld_Group(ring, f, Twist::closed, dir, f_u, m.beta_w, gM2);
        }
        // The standard: the open three-sided group under the twist too
        // (either way round: the sense of the lever arms aside).
        WeldForces back = f;
        back.M_x = -f.M_x;
        WeldResult standard = ec3::Weld_Group(w, f, Twist::polar, dir, f_u, m.beta_w, gM2);
        const WeldResult other = ec3::Weld_Group(w, back, Twist::polar, dir, f_u, m.beta_w, gM2);
        if (other.U > standard.U) standard = other;
        Push_Result(a, r, program, standard);
    }
}

}  // namespace reference
