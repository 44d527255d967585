#include "reference/ec3_model_tie.h"

#include <algorithm>
#include <cmath>

#include "reference/ec3_model_plates.h"

namespace reference {

namespace ec3 {

double Net_Tension(double A, double A_net, double f_y, double f_u, double gamma_M0, double gamma_M2) {
    return std::min(A * f_y / gamma_M0, 0.9 * A_net * f_u / gamma_M2);
}

double Gross_Compression(double A, double f_y, double gamma_M0) { return A * f_y / gamma_M0; }

double Eccentric_Normal(double A, double W_y, double e_z, double W_z, double e_y, double f_y, double gamma_M0) {
    return f_y / gamma_M0 / (1.0 / A + std::fabs(e_z) / W_y + std::fabs(e_y) / W_z);
}

double Bolt_Tension(double f_ub, double A_s, double gamma_M2) { return 0.9 * f_ub * A_s / gamma_M2; }

double Punching_Shear(double d_m, double t_p, double f_u, double gamma_M2) {
    return 0.6 * M_PI * d_m * t_p * f_u / gamma_M2;
}

double Punching_Diameter(const FastenerRecord& f) {
    constexpr int kM22 = 7;  // the bolt table's index of the M22
    const double e = !f.nonstandard_size && f.size_index == kM22 ? 35.72 : f.e;
    return 0.5 * (f.s + e);
}

TieBlock Tie_Block(int rows, double p_z, int columns, double p_x, double end, double top, double bottom, double t,
                   double d0, double f_y, double f_u, bool eccentric, double gamma_M0, double gamma_M2) {
    // Along the rows: the end distance and the pitches less the holes, the
    // last hole by half.
    const double l_v = end + (columns - 1) * p_x - (columns - 0.5) * d0;
    const double span = (rows - 1) * (p_z - d0);  // between the outer rows' holes
    TieBlock best;
    bool any = false;
    auto form = [&](double l_t, int planes) {
        TieBlock b;
        b.A_nt = t * l_t;
        b.A_nv = t * planes * l_v;
        b.V = (eccentric ? 0.5 : 1.0) * b.A_nt * f_u / gamma_M2 + b.A_nv * f_y / (std::sqrt(3.0) * gamma_M0);
        if (!any || b.V < best.V) best = b;
        any = true;
    };
    // One row: the tear-out along its line (no tension area, the two
    // planes above and below its holes).
    form(span, 2);
    if (top > 0) form(top - 0.5 * d0 + span, 1);
    if (bottom > 0) form(bottom - 0.5 * d0 + span, 1);
    return best;
}

}  // namespace ec3

namespace {

using namespace ec3;

struct Strength {
    double f_y, f_u;
};
// EN 10025-2: the strengths by the part's thickness.
Strength Strength_Of(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    return t <= 40.0 ? Strength{m.fy1, m.fu1} : Strength{m.fy2, m.fu2};
}

// The beam's axis below its top: the centroid of its flanges and web from
// the dimensions the record holds (mid-depth of a doubly symmetric I; the
// root fillets, alike at both flanges there, left out of an unequal one).
// The record's stored z_s is not read: the program works it out again from
// the section, and a library section drawn into a record keeps the one of
// the section it replaced.
double Beam_Axis(const SectionRecord& b) {
    if (std::fabs(b.b_fo - b.b_fu) < 0.01 && std::fabs(b.t_fo - b.t_fu) < 0.01 && std::fabs(b.r_o - b.r_u) < 0.01)
        return 0.5 * b.h;
    const double web = std::max(0.0, b.h - b.t_fo - b.t_fu);
    const double A_o = b.b_fo * b.t_fo, A_u = b.b_fu * b.t_fu, A_w = web * b.t_w;
    const double A = A_o + A_u + A_w;
    if (A <= 0) return 0.5 * b.h;
    return (A_o * 0.5 * b.t_fo + A_w * (b.t_fo + 0.5 * web) + A_u * (b.h - 0.5 * b.t_fu)) / A;
}

struct Out {
    ModelAnswer* a;
    void Add(const std::string& key, double N, const char* clause, bool joint = false) {
        a->values.push_back({key, N / 1000.0, clause, joint});
        if (joint && (a->least_N <= 0 || N / 1000.0 < a->least_N)) a->least_N = N / 1000.0;
    }
};

// At the secondary beam (fin plate, bolted cleats): the element (part 1)
// and the beam web (part 2) at the bolt group, pulled (or pushed) along the
// beam's axis.
void Secondary_Tie(const ConnectionRecord& r, const ConnectionSide& s, double N, Out* out) {
    const bool fin = r.type == kTypeFinPlate;
    const bool eccs = Eccs(r);
    const bool tension = N > 0;
    const double gM0 = r.safety.gamma_M0;
    // The ECCS recommendations take γ_Mu = 1.1 for the tie force (the
    // accidental situation it stands for).
    const double gM2 = eccs && tension ? 1.1 : r.safety.gamma_M2;
    const int rows = s.n_z, cols = fin ? s.n_y : 1;
    if (rows < 1 || cols < 1) return;
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_b;
    const double d0 = Bolt_Size_Of(f).d + f.clearance;
    const double h = fin ? s.plates[kFinPlate].b : s.b_a;
    const double t = fin ? s.plates[kFinPlate].t : s.cleat.t_fo;
    const Strength el = Strength_Of(r, fin ? s.plates[kFinPlate].material : s.cleat.material, t);
    const SectionRecord& beam = s.beam;
    const Strength web = Strength_Of(r, beam.material, std::max(beam.t_fo, beam.t_w));
    const int legs = fin ? 1 : 2;
    const std::string g = fin ? "" : "NT";
    const std::string part1 = fin ? "Fahnenblech" : "Winkelschenkel 1";
    const std::string head = g + "|N|" + part1;

    // The element on its net section in tension (holes of one column),
    // on its gross section in compression.
    if (tension) {
        const double V = Net_Tension(h * t, (h - rows * d0) * t, el.f_y, el.f_u, gM0, gM2);
        out->Add(head + " mit Zug (Netto)|N_u,Rd", Net_Tension(h * t, (h - rows * d0) * t, 1e30, el.f_u, gM0, gM2),
                 "EN 1993-1-1 6.2.3(2) b)");
        out->Add(head + " mit Zug (Netto)|gesamt", legs * V, "EN 1993-1-1 6.2.3(2) b)", true);
    } else {
        // (the list states the plate's section class in a heading of its
        // own, under which its values stand; class 1 to 3 keep A f_y)
        const double V = Gross_Compression(h * t, el.f_y, gM0);
        const std::string plate = g + "|N|Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse ";
        for (const char* q : {"1)", "2)", "3)"}) {
            out->Add(plate + q + "|N_c,Rd", V, "EN 1993-1-1 6.2.4(2)");
            out->Add(plate + q + "|gesamt", legs * V, "EN 1993-1-1 6.2.4(2)");
        }
        out->Add(head + " mit Druck|gesamt", legs * V, "EN 1993-1-1 6.2.4(2)", true);
    }

    // The rows' depths below the element's top, the columns' distances from
    // its free end.
    double z = 0, z_sum = 0;
    for (int k = 0; k < rows; ++k) z_sum += (z += s.d_z[k]);
    const double z_first = s.d_z[0], z_last = z;
    const double z_bolts = z_sum / rows;
    const double p_z = rows > 1 ? s.d_z[1] : 0.0;
    const double p_x = cols > 1 ? s.d_y[1] : 0.0;
    double x_last = 0;
    for (int k = 0; k < cols; ++k) x_last += s.d_y[k];
    const double reach = fin ? s.plates[kFinPlate].l : s.cleat.b_fo;
    // The beam's axis below the beam's top (its centroid).
    const double z_s = Beam_Axis(beam);
    // 3.10.2(3): the block is loaded eccentrically where the force's axis
    // misses the bolts' centre.
    const double e_bolts = z_s - s.ue_o - z_bolts;
    const bool eccentric = std::fabs(e_bolts) > 0.001;

    if (tension) {
        // The element's block torn toward its free end (the bolts pull it
        // away from the support), between its top and bottom edges.
        const TieBlock b = Tie_Block(rows, p_z, cols, p_x, s.d_y[0], z_first, h - z_last, t, d0, el.f_y, el.f_u,
                                     eccentric, gM0, gM2);
        out->Add(head + " mit Zug und Schub (Blockversagen)|V_eff,Rd", b.V, "EN 1993-1-8 3.10.2(2), (3)");
        out->Add(head + " mit Zug und Schub (Blockversagen)|gesamt", legs * b.V, "EN 1993-1-8 3.10.2(2), (3)", true);
    }

    // The element in bending from the force's eccentricities (conventional
    // method): e_z from its centre to the beam's axis, e_y of a fin plate
    // from its middle to the web's.
    if (!eccs) {
        const double e_z = z_s - s.ue_o - 0.5 * h;
        const double e_y = fin ? 0.5 * (t + beam.t_w) : 0.0;
        if (std::fabs(e_z) > 0.001 || std::fabs(e_y) > 0.001) {
            const double V = Eccentric_Normal(h * t, t * h * h / 6.0, e_z, h * t * t / 6.0, e_y, el.f_y, gM0);
            out->Add(head + " mit Biegung|N_Rd", V, "EN 1993-1-1 6.2.1(7)");
            out->Add(head + " mit Biegung|gesamt", legs * V, "EN 1993-1-1 6.2.1(7)", true);
        }
    }

    // The beam web's block (conventional, tension): the bolts pull it
    // toward the support, so it tears toward the beam's end; its edge above
    // the rows is a top notch's, none where the web runs on into the flange.
    if (tension) {
        const bool notch = r.support == kSupportBeamWeb && s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01;
        const double top = notch ? s.ue_o + z_first - s.e_o : 0.0;
        const double end = reach - x_last - s.s;
        const TieBlock b = Tie_Block(rows, p_z, cols, p_x, end, top, 0.0, beam.t_w, d0, web.f_y, web.f_u, eccentric,
                                     gM0, gM2);
        if (b.V > 0) {
            out->Add(g + "|N|Trägersteg (NT) mit Zug und Schub (Blockversagen)|V_eff,Rd", b.V,
                     "EN 1993-1-8 3.10.2(2), (3)");
            out->Add(g + "|N|Trägersteg (NT) mit Zug und Schub (Blockversagen)|gesamt", b.V,
                     "EN 1993-1-8 3.10.2(2), (3)", true);
        }
    }
}

// At the main beam (cleats, end plate): the bolts in tension, each bolt's
// head or nut punching the thinner plate it bears on.
void Main_Tie(const ConnectionRecord& r, const ConnectionSide& s, double N, Out* out) {
    if (N <= 0 || s.n_z_ht < 1 || s.n_x_ht != 2) return;
    const bool end_plate = r.type == kTypeEndPlate;
    const bool eccs = Eccs(r);
    const double gM2 = eccs ? 1.1 : r.safety.gamma_M2;
    const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_a;
    const double t_el = end_plate ? s.plates[kEndPlate].t : s.cleat.t_fo;
    const Strength el = Strength_Of(r, end_plate ? s.plates[kEndPlate].material : s.cleat.material, t_el);
    const SectionRecord& m = r.main_beam;
    // The support's plate under the nuts: a main beam's web or a support
    // plate (the main member's web thickness), the right side's column
    // flange.
    const double t_sup = r.support == kSupportColumnFlange ? m.t_fu : m.t_w;
    const Strength sup = Strength_Of(r, m.material, std::max(m.t_fo, m.t_w));
    const double d_m = Punching_Diameter(f);
    const double F_t = Bolt_Tension(f.f_ub, Bolt_Size_Of(f).A_s, gM2);
    double B_p = Punching_Shear(d_m, t_el, el.f_u, gM2);
    B_p = std::min(B_p, Punching_Shear(d_m, t_sup, sup.f_u, gM2));
    const int n = 2 * s.n_z_ht;
    const std::string head = (end_plate ? "" : "HT") + std::string("|N|Schrauben mit Zug|");
    out->Add(head + "F_t,Rd", F_t, "EN 1993-1-8 Table 3.4");
    out->Add(head + "B_p,Rd", B_p, "EN 1993-1-8 Table 3.4");
    out->Add(head + "F_tp,Rd", std::min(F_t, B_p), "EN 1993-1-8 Table 3.4");
    out->Add(head + "gesamt", n * std::min(F_t, B_p), "EN 1993-1-8 Table 3.4, 3.6.1", true);
}

}  // namespace

void Tie_Group(const ConnectionRecord& r, const std::vector<double>& x, const std::vector<double>& z, double F_v,
               const std::vector<BoltBearing>& Fb_el, const std::vector<BoltBearing>& Fb_web, ModelAnswer* answer) {
    if (r.loads.count < 1 || r.loads.cases_a == nullptr || x.empty()) return;
    const double N = r.loads.cases_a[0].N1, V = r.loads.cases_a[0].V1z;
    if (std::fabs(N) < 10.0) return;
    const bool eccs = Eccs(r);
    if (eccs && N < 0) return;  // the ECCS method takes no compression
    const ConnectionSide& s = r.side[0];
    const bool fin = r.type == kTypeFinPlate;
    const int planes = fin ? 1 : 2;
    const std::string g = fin ? "" : "NT";
    const std::string part1 = fin ? "Fahnenblech" : "Winkelschenkel 1";
    const size_t n = x.size();
    double xm = 0, zm = 0;
    for (size_t i = 0; i < n; ++i) xm += x[i] / n, zm += z[i] / n;
    double Ip = 0;
    for (size_t i = 0; i < n; ++i) Ip += (x[i] - xm) * (x[i] - xm) + (z[i] - zm) * (z[i] - zm);
    const double z_s = Beam_Axis(s.beam);
    const double e_z = z_s - s.ue_o - zm;  // the beam's axis below the bolts' centre
    // V at the face (lever xm) and N e_z turn the group the same way for a
    // tension below the centre; the ECCS tie force acts alone.
    const double V_used = eccs ? 0.0 : V;
    const double M = V_used * xm + N * e_z;
    // The ECCS tie force with γ_Mu = 1.1 (as its block states).
    const double scale = eccs ? r.safety.gamma_M2 / 1.1 : 1.0;
    double U_v = 0, U_el = 0, U_web = 0;
    std::vector<double> Uz_el(n), Uy_el(n), Uz_web(n), Uy_web(n);
    for (size_t i = 0; i < n; ++i) {
        const double T_z = V_used / n - (Ip > 0 ? M * (x[i] - xm) / Ip : 0.0);
        const double T_y = -N / n - (Ip > 0 ? M * (z[i] - zm) / Ip : 0.0);
        U_v = std::max(U_v, std::hypot(T_z, T_y) / (planes * F_v * scale));
        Uz_el[i] = std::fabs(T_z) / planes / (Fb_el[i].F_z * scale);
        Uy_el[i] = std::fabs(T_y) / planes / (Fb_el[i].F_x * scale);
        Uz_web[i] = std::fabs(T_z) / (Fb_web[i].F_z * scale);
        Uy_web[i] = std::fabs(T_y) / (Fb_web[i].F_x * scale);
        // Conventional: each direction on its own; ECCS: the vector sum.
        auto U = [&](double a, double b) { return eccs ? std::hypot(a, b) : std::max(a, b); };
        U_el = std::max(U_el, U(Uz_el[i], Uy_el[i]));
        U_web = std::max(U_web, U(Uz_web[i], Uy_web[i]));
    }
    Out out{answer};
    const char* clause = "EN 1993-1-8 3.12, Table 3.4";
    if (!eccs) {
        // The list prints the utilisations under V and N, in the shear half
        // and again in the normal-force half.
        for (const char* f : {"|V|", "|N|"}) {
            answer->values.push_back({g + f + "Schrauben mit Abscheren|U", U_v, clause});
            answer->values.push_back({g + f + part1 + " mit Lochleibung|U", U_el, clause});
            answer->values.push_back({g + f + "Trägersteg (NT) mit Lochleibung|U", U_web, clause});
        }
        return;
    }
    out.Add(g + "|N|Schrauben mit Abscheren|F_v,Rd", F_v * scale, "EN 1993-1-8 Table 3.4");
    out.Add(g + "|N|Schrauben mit Abscheren|gesamt", std::fabs(N) / U_v, clause, true);
    for (size_t k = 0; k < n; ++k) {
        const std::string i = std::to_string(k + 1);
        out.Add(g + "|N|" + part1 + " mit Lochleibung|F_b,z," + i + "@" + i, Fb_el[k].F_z * scale, clause);
        out.Add(g + "|N|" + part1 + " mit Lochleibung|F_b,y," + i + "@" + i, Fb_el[k].F_x * scale, clause);
        out.Add(g + "|N|Trägersteg (NT) mit Lochleibung|F_b,z," + i + "@" + i, Fb_web[k].F_z * scale, clause);
        out.Add(g + "|N|Trägersteg (NT) mit Lochleibung|F_b,y," + i + "@" + i, Fb_web[k].F_x * scale, clause);
    }
    out.Add(g + "|N|" + part1 + " mit Lochleibung|gesamt", std::fabs(N) / U_el, clause, true);
    out.Add(g + "|N|Trägersteg (NT) mit Lochleibung|gesamt", std::fabs(N) / U_web, clause, true);
}

void Tie_Modes(const ConnectionRecord& r, ModelAnswer* answer) {
    if (r.loads.count < 1 || r.loads.cases_a == nullptr) return;
    const double N = r.loads.cases_a[0].N1;
    if (std::fabs(N) < 10.0) return;  // below 0.01 kN: no normal force
    Out out{answer};
    const ConnectionSide& s = r.side[0];
    // The conventional method distributes V and N over the bolts at the
    // secondary beam together (N and its moment N e_z beside V e): the
    // group's resistances to V alone then do not hold, and the list prints
    // the bolts' utilisation under both instead.
    if (!Eccs(r) && (r.type == kTypeFinPlate || r.type == kTypeCleatsBolted)) {
        const std::string g = r.type == kTypeFinPlate ? "|V|" : "NT|V|";
        for (ModeValue& v : answer->values)
            if (v.key.rfind(g, 0) == 0 && v.key.size() > 7 && v.key.compare(v.key.size() - 7, 7, "|gesamt") == 0 &&
                (v.key.find("Schrauben mit Abscheren") != std::string::npos ||
                 v.key.find("mit Lochleibung") != std::string::npos))
                v.resistance_of_joint = false;
    }
    if (r.type == kTypeFinPlate || r.type == kTypeCleatsBolted) Secondary_Tie(r, s, N, &out);
    if (r.type != kTypeFinPlate) Main_Tie(r, s, N, &out);
}

}  // namespace reference
