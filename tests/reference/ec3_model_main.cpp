#include "reference/ec3_model_main.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "reference/ec3_model.h"

namespace reference {

namespace ec3 {

ColumnForces Column_Forces(const std::vector<double>& z, double V, double e, double z0) {
    ColumnForces f;
    const size_t n = z.size();
    if (n == 0) return f;
    double Ip = 0;
    for (double zi : z) Ip += (zi - z0) * (zi - z0);
    f.unresisted = Ip <= 0.001 && std::fabs(V * e) > 0.001;
    for (double zi : z) {
        f.T_z.push_back(V / n);
        f.T_y.push_back(Ip > 0.001 ? V * e * (zi - z0) / Ip : 0.0);
    }
    return f;
}

double Contact_Height(const ContactInput& in) {
    const bool one_row = in.z.size() == 1;
    const double tan_a = one_row ? std::tan(M_PI / 4.0) : std::tan(M_PI / 3.0);
    const double c_r = one_row ? 2.0 - std::sqrt(2.0) : 1.0 - 1.0 / std::sqrt(3.0);
    const double b_D = in.t_2 + in.t_1 / tan_a + in.r * c_r - in.s;
    if (b_D <= 0.001 || in.f_yd <= 0) return 0.0;
    // The heel holds the horizontal bolt forces' sum D of the group turning
    // about the strip's centre.
    auto utilisation = [&](double h, double* D) {
        const ColumnForces f = Column_Forces(in.z, std::fabs(in.V), in.e, h / 2.0);
        *D = 0;
        for (size_t i = 0; i < in.z.size(); ++i)
            if (std::hypot(f.T_y[i], f.T_z[i]) >= 0.001) *D += f.T_y[i];
        return *D / (in.f_yd * b_D * h);
    };
    double D = 0, h = 0, U = 0;
    if (in.given > 0.01 && in.given < in.l_p) {
        h = in.given;
        U = utilisation(h, &D);
    } else {
        h = 0.1;
        U = utilisation(h, &D);
        while (D > 0.001 && U > 1.001 && h < in.l_p) {
            h += 0.1;
            U = utilisation(h, &D);
        }
    }
    return U > 0.001 && U < 1.001 ? h : 0.0;
}

double Contact_Compression(double t_HT, double l_p, double f_y_element, double f_y_member, double gamma_M0) {
    return 2.0 * t_HT * l_p * std::min(f_y_element, f_y_member) / gamma_M0;
}

double Column_Web_Transverse_Compression(const ColumnWeb& c, double l_p, double gamma_M0, double gamma_M1) {
    const double b_eff = l_p + 5.0 * (c.t_f + c.r);
    const double A_vc = Shear_Area_I(c.h, c.b, c.t_w, c.t_f, c.r);  // EN 1993-1-1 6.2.6(3) a), without η h_w t_w
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_eff * c.t_w / A_vc, 2));
    const double d_wc = c.h - 2.0 * (c.t_f + c.r);
    const double lambda_p = 0.932 * std::sqrt(b_eff * d_wc * c.f_y / (c.E * c.t_w * c.t_w));
    const double rho = lambda_p <= 0.72 ? 1.0 : (lambda_p - 0.2) / (lambda_p * lambda_p);
    return std::min(omega * b_eff * c.t_w * c.f_y / gamma_M0, omega * rho * b_eff * c.t_w * c.f_y / gamma_M1);
}

}  // namespace ec3

namespace {

using namespace ec3;

double Yield(const ConnectionRecord& r, const MaterialRecord& own, double t) {
    const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
    return t <= 40.0 ? m.fy1 : m.fy2;
}

struct Out {
    ModelAnswer* a;
    void Shear(const std::string& key, double kN, const char* clause, bool joint = false) {
        a->values.push_back({key, kN, clause, joint});
        if (joint && (a->least <= 0 || kN < a->least)) a->least = kN;
    }
    void Normal(const std::string& key, double kN, const char* clause, bool joint = false) {
        a->values.push_back({key, kN, clause, joint});
        if (joint && (a->least_N <= 0 || kN < a->least_N)) a->least_N = kN;
    }
};

// The cleats' bolts at the main member: each cleat takes half the shear at
// its leg at the secondary beam, y_V = t_w/2 + t_1/2 beside the beam's axis
// (where its bolts bear on that leg), and turns about the group's centre or
// the heel's contact. The totals relate the joint's V_Ed to the most used
// bolt (conventional; the ECCS method its mean, 0.8 n F_v,Rd over the sum),
// from the per-bolt resistances of the answer.
void Cleat_Group(const ConnectionRecord& r, const ConnectionSide& s, Out* out) {
    if (r.loads.count < 1 || r.loads.cases_a == nullptr || s.n_z_ht < 1 || s.n_x_ht != 2) return;
    const double V_Ed = r.loads.cases_a[0].V1z;
    const bool eccs = Eccs(r);
    if (!eccs && std::fabs(V_Ed) < 0.01) return;
    std::map<std::string, double> known;
    for (const ModeValue& v : out->a->values) known[v.key] = v.value;
    const std::string shear = "HT|V|Schrauben mit Abscheren|F_v,Rd";
    if (!known.count(shear)) return;
    const double F_v = known.count(shear + "#2") ? known[shear + "#2"] : known[shear];

    std::vector<double> z;
    double at = 0;
    for (int k = 0; k < s.n_z_ht; ++k) z.push_back(at += s.e_z_ht[k]);
    const double l_p = s.b_a;
    const double y_0 = s.beam.t_w / 2.0 + s.cleat.b_fo - s.e_x0_ht;  // the bolt line
    const double y_V = s.beam.t_w / 2.0 + s.cleat.t_w / 2.0;
    const double e = y_0 - y_V;
    const double V = V_Ed / 2.0;
    double z0 = 0;
    for (double zi : z) z0 += zi / z.size();
    if (!r.no_contact_pressure) {
        ContactInput c;
        c.z = z, c.V = V, c.e = e;
        c.t_1 = s.cleat.t_w, c.t_2 = s.cleat.t_fo, c.r = s.cleat.rolled ? s.cleat.r_o : 0.0, c.s = s.s;
        c.l_p = l_p, c.f_yd = Yield(r, s.cleat.material, s.cleat.t_fo) / r.safety.gamma_M0;
        c.given = r.contact_height;
        const double h_D = Contact_Height(c);
        if (h_D > 0) z0 = h_D / 2.0;
    }
    const ColumnForces f = Column_Forces(z, std::fabs(V), e, z0);
    const char* clause = "EN 1993-1-8 3.12, Table 3.4";

    double U_sum = 0, U_max = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        const double U = std::hypot(f.T_y[i], f.T_z[i]) / 1000.0 / F_v;
        U_sum += U, U_max = std::max(U_max, U);
    }
    const double U_bolts = eccs ? U_sum / (z.size() * 0.8) : U_max;
    if (U_bolts > 0)
        out->Shear("HT|V|Schrauben mit Abscheren|gesamt", std::fabs(V_Ed) / 1000.0 / U_bolts, clause, true);

    for (const char* part : {"Winkelschenkel 2", "Trägersteg (HT)", "Blech (HT)", "Stützenflansch (HT)"}) {
        const std::string head = std::string("HT|V|") + part + " mit Lochleibung|";
        double U = 0;
        bool all = true;
        // A share without force is not checked (its utilisation 0).
        auto share = [&](double T, const std::string& F) {
            return std::fabs(T) > 0.001 ? std::fabs(T) / 1000.0 / known[F] : 0.0;
        };
        for (size_t i = 0; i < z.size() && all; ++i) {
            const std::string k = "@" + std::to_string(i + 1);
            if (!known.count(head + "F_b,z,Rd" + k) || !known.count(head + "F_b,y,Rd" + k)) {
                all = false;
                break;
            }
            const double Uz = share(f.T_z[i], head + "F_b,z,Rd" + k), Uy = share(f.T_y[i], head + "F_b,y,Rd" + k);
            // Conventional: each direction on its own; ECCS: the vector sum.
            U = std::max(U, eccs ? std::hypot(Uz, Uy) : std::max(Uz, Uy));
        }
        if (all && U > 0) out->Shear(head + "gesamt", std::fabs(V_Ed) / 1000.0 / U, clause, true);
    }

    // A single bolt per cleat cannot turn: the leg at the main member then
    // carries the moment V/2 b' at the face of the secondary beam's web, b'
    // from the bolt line (EN 1993-1-1 6.2.1(5) elastically, see the
    // deliberate differences), in place of its gross shear.
    if (!f.unresisted || eccs) return;
    const double t = s.cleat.t_fo;
    const double f_y = Yield(r, s.cleat.material, t), gM0 = r.safety.gamma_M0;
    const double b = y_0 - s.beam.t_w / 2.0;
    if (b <= 0 || t <= 0 || l_p <= 0) return;
    const double W_el = t * l_p * l_p / 6.0;
    const double V_s = W_el * f_y / (gM0 * b), V_t = (2.0 / 3.0) * l_p * t * f_y / (std::sqrt(3.0) * gM0);
    const std::string head = "HT|V|Winkelschenkel 2 mit Biegung und Schub|";
    const char* el = "EN 1993-1-1 6.2.1(5), 6.2.6(4)";
    out->Shear(head + "V_Rd,sigma", V_s / 1000.0, el);
    out->Shear(head + "V_Rd,tau", V_t / 1000.0, el);
    out->Shear(head + "gesamt", 2.0 * std::min(V_s, V_t) / 1000.0, el, true);
    std::vector<ModeValue>& v = out->a->values;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const ModeValue& m) { return m.key.rfind("HT|V|Winkelschenkel 2 mit Schub|", 0) == 0; }),
            v.end());
    double least = 0;
    for (const ModeValue& m : v)
        if (m.resistance_of_joint && m.key.find("|N|") == std::string::npos && (least <= 0 || m.value < least))
            least = m.value;
    out->a->least = least;
}

// The secondary beam pressed against the main member through the element:
// the strip of the main member under the element, l_p high and 2 t_w wide,
// in compression (EN 1993-1-1 6.2.4), the lesser of the two steels that
// meet in it (see the deliberate differences); on a column flange the
// column's web pressed across (EN 1993-1-8 6.2.6.2); the legs of cleats
// welded to the secondary beam on their own section.
void Compression(const ConnectionRecord& r, const ConnectionSide& s, Out* out) {
    if (r.loads.count < 1 || r.loads.cases_a == nullptr || r.loads.cases_a[0].N1 >= -0.01) return;
    const bool end_plate = r.type == kTypeEndPlate;
    const double l_p = end_plate ? s.plates[kEndPlate].l : s.b_a;
    const double t_el = end_plate ? s.plates[kEndPlate].t : s.cleat.t_fo;
    const double f_el = Yield(r, end_plate ? s.plates[kEndPlate].material : s.cleat.material, t_el);
    const SectionRecord& m = r.main_beam;
    const double f_m = Yield(r, m.material, std::max(m.t_fo, m.t_w));
    const double strip = Contact_Compression(m.t_w, l_p, f_el, f_m, r.safety.gamma_M0) / 1000.0;
    const std::string head = end_plate ? "|N|Stirnplatte mit Druck|" : "HT|N|Winkelschenkel 2 mit Druck|";
    out->Normal(head + "N_c,Rd", strip, "EN 1993-1-1 6.2.4");
    double N = strip;
    if (r.support == kSupportColumnFlange) {
        // The right side's connection sits on the column's lower flange.
        ColumnWeb c{m.h, m.b_fu, m.t_w, m.t_fu, m.rolled ? m.r_u : 0.0, f_m};
        if (m.material.E > 0) c.E = m.material.E;
        // A normed set takes γ_M1 of the annex the lists cite (EN 1993-1-1/NA
        // of Germany: 1.10); the record keeps the user's value otherwise.
        const double gM1 = r.safety.normed ? 1.1 : r.safety.gamma_M1;
        const double F = Column_Web_Transverse_Compression(c, l_p, r.safety.gamma_M0, gM1) / 1000.0;
        out->Normal(head + "F_c,wc,Rd", F, "EN 1993-1-8 6.2.6.2");
        N = std::min(N, F);
    }
    // Cleats welded to the secondary beam: nothing checks their legs there,
    // which carry the compression to the heels on their own section.
    if (r.type == kTypeCleatsBoltedWelded) {
        const double legs = 2.0 * l_p * s.cleat.t_w * f_el / r.safety.gamma_M0 / 1000.0;
        out->Normal(head + "N_c,a1,Rd", legs, "EN 1993-1-1 6.2.4");
        N = std::min(N, legs);
    }
    out->Normal(head + "gesamt", N, "EN 1993-1-1 6.2.4; EN 1993-1-8 6.2.6.2", true);
}

}  // namespace

void Add_Main_Member(const ConnectionRecord& r, ModelAnswer* a) {
    Out out{a};
    const ConnectionSide& s = r.side[0];
    if (r.type == kTypeCleatsBolted || r.type == kTypeCleatsBoltedWelded) Cleat_Group(r, s, &out);
    if (r.type != kTypeFinPlate) Compression(r, s, &out);
}

}  // namespace reference
