#include "reference/ec3_model_conditions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "reference/ec3_model_plates.h"

namespace reference {

namespace ec3 {

namespace {

// Where a condition cannot hold at all (no mode to yield first): a
// utilisation far beyond 1.
constexpr double kNever = 1e3;

double Least_Formed(double a, double b) {
    if (a <= 0) return b;
    if (b <= 0) return a;
    return std::min(a, b);
}

double Inverse_Square(double v) { return v > 0 ? 1.0 / (v * v) : 0.0; }

// A bearing yields before the bolts shear: with two columns the group's
// parts in their vector form, 1/V_h² + 1/V_v² of the bearing at least that
// of the bolts (or of the buckling, 1/V_Rd,7²); with one column the
// horizontal parts, V_h at most min(V_Rd,1,h, V_Rd,7). The bearing's
// utilisation: the bolts' (brittle) side over the bearing's.
double Bearing_Before_Bolts(double V_h, double V_v, bool vector_form, const FinPlateResistances& V) {
    if (vector_form) {
        const double A = std::max(Inverse_Square(V.V1h) + Inverse_Square(V.V1v), Inverse_Square(V.V7));
        const double C = Inverse_Square(V_h) + Inverse_Square(V_v);
        if (A <= 0 || C <= 0) return kNever;
        return A / C;
    }
    const double limit = Least_Formed(V.V7, V.V1h);
    if (V_h <= 0 || limit <= 0) return 0.0;  // no horizontal part: nothing to order
    return V_h / limit;
}

}  // namespace

RedistributionUtilisations Fin_Plate_Redistribution(const FinPlateResistances& V) {
    RedistributionUtilisations u;
    const double brittle = Least_Formed(V.V1, V.V7);
    // The 0.1 N by which the governing mode must stay below the brittle
    // ones, and the bolts above the bearing, in kN.
    constexpr double margin = 1e-4;
    u.order = brittle > 0 ? V.least_ductile / (brittle - margin) : 0.0;
    const bool vector_form = V.V2v > 0;
    const double plate = V.V2 > 0 ? Bearing_Before_Bolts(V.V2h, V.V2v, vector_form, V) : kNever;
    const double web = V.V8 > 0 ? Bearing_Before_Bolts(V.V8h, V.V8v, vector_form, V) : kNever;
    const double bending = V.V6 > 0 && brittle > 0 ? V.V6 / (2.0 / 3.0 * brittle) : kNever;
    u.ductile = std::min({plate, web, bending});
    const double bearing = Least_Formed(V.V2, V.V8);
    u.bolts = V.V1 > 0 && bearing > 0 ? (bearing + margin) / V.V1 : 0.0;
    return u;
}

double Straight_Web_Depth(const SectionRecord& beam) {
    const double flanges = beam.t_fo + beam.t_fu;
    if (beam.rolled) return beam.h - flanges - beam.r_o - beam.r_u;
    return beam.h - flanges - std::sqrt(2.0) * (beam.a_o + beam.a_u);
}

double Full_Strength_Throat(double beta_w, double f_y, double f_u, double gamma_M0, double gamma_M2, double t) {
    return beta_w / std::sqrt(2.0) * f_y / f_u * gamma_M2 / gamma_M0 * t;
}

}  // namespace ec3

namespace {

// The fin plate on the ECCS road: the joint's resistance is reached only
// where the forces redistribute over the bolts, i.e. a ductile mode
// (bearing, the plate's bending) governs before the bolts shear or the
// plate buckles (ECCS Document 126, the fin plate's ductility).
void Fin_Plate_Ductility(const ConnectionRecord& r, ModelAnswer* a) {
    if (r.type != kTypeFinPlate || r.method != kMethodEccs || r.ignore_prerequisites) return;
    std::map<std::string, double> v;
    for (const ModeValue& m : a->values) v[m.key] = m.value;
    const auto at = [&v](const std::string& key) {
        const auto it = v.find(key);
        return it == v.end() ? 0.0 : it->second;
    };
    const std::string bolts = "|V|Schrauben mit Abscheren|", plate = "|V|Fahnenblech mit Lochleibung|",
                      web = "|V|Trägersteg (NT) mit Lochleibung|";
    const std::string bending = "|V|Fahnenblech mit Biegung|gesamt", buckling = "|V|Fahnenblech mit Beulen|gesamt";
    ec3::FinPlateResistances V;
    V.V1 = at(bolts + "gesamt"), V.V1h = at(bolts + "gesamt,h"), V.V1v = at(bolts + "gesamt,v");
    V.V2 = at(plate + "gesamt"), V.V2h = at(plate + "gesamt,h"), V.V2v = at(plate + "gesamt,v");
    V.V8 = at(web + "gesamt"), V.V8h = at(web + "gesamt,h"), V.V8v = at(web + "gesamt,v");
    V.V6 = at(bending);
    // A plate too short to buckle restates its bending under the buckling:
    // no brittle mode of its own.
    V.V7 = at(buckling);
    if (V.V7 > 0 && std::fabs(V.V7 - V.V6) <= 1e-9 * V.V6) V.V7 = 0;
    if (V.V1 <= 0) return;
    V.least_ductile = 0;
    for (const ModeValue& m : a->values) {
        if (!m.resistance_of_joint || m.key.find("|N|") != std::string::npos) continue;
        if (m.key == bolts + "gesamt" || m.key == buckling) continue;
        if (V.least_ductile <= 0 || m.value < V.least_ductile) V.least_ductile = m.value;
    }
    const ec3::RedistributionUtilisations u = ec3::Fin_Plate_Redistribution(V);
    const char* clause = "ECCS 126 (ductility of the fin plate)";
    const std::string head = "|V|Plastische Umlagerungsfähigkeit|";
    a->values.push_back({head + "maßgebend duktil|U", u.order, clause});
    a->values.push_back({head + "Lochleibung oder Biegung vor Abscheren|U", u.ductile, clause});
    a->values.push_back({head + "Schrauben über Lochleibung|U", u.bolts, clause});
}

// The pinned model's prerequisites at the secondary beam, for a fin plate
// hinged at the main member: on the ECCS road the plate no higher than
// the beam's straight web (it rotates with the web, not against its
// flanges); with the model's safety asked for, its welds at the plate's
// full strength.
void Fin_Plate_Model_Safety(const ConnectionRecord& r, ModelAnswer* a) {
    if (r.type != kTypeFinPlate || !r.hinge_at_main_beam) return;
    const bool eccs = r.method == kMethodEccs;
    if (eccs && r.ignore_prerequisites) return;
    const ConnectionSide& s = r.side[0];
    const PlateRecord& p = s.plates[kFinPlate];
    const char* clause = "ECCS 126 (prerequisites of the pinned model)";
    const std::string head = "|V|Sicherheit der Modellbildung (NT)|";
    if (eccs) {
        // A tolerance of 0.1 mm on the heights, as the list states them.
        const double d_w = ec3::Straight_Web_Depth(s.beam);
        if (d_w > 0) a->values.push_back({head + "b_F / d_w|U", p.b / (d_w + 0.1), clause});
    }
    if (r.model_safety && s.a_w > 0.001) {
        const MaterialRecord& m = r.uniform_grade ? r.uniform_material : p.material;
        const double f_y = p.t <= 40.0 ? m.fy1 : m.fy2, f_u = p.t <= 40.0 ? m.fu1 : m.fu2;
        const double a_req = ec3::Full_Strength_Throat(m.beta_w, f_y, f_u, r.safety.gamma_M0, r.safety.gamma_M2, p.t);
        a->values.push_back({head + "erf a_w / a_w|U", (a_req - 0.1) / s.a_w,
                             "EN 1993-1-8 4.5.3.2(6) (the plate's full strength)"});
    }
}

// The pinned model's prerequisites at the main member, for the cleats and
// the end plate: on the ECCS road the element no longer than the beam's
// straight web, and thin enough against its bolts to yield before they
// break, d / t >= 2.8 (f_y / f_ub)^0.5 (the element's, or the support's
// where the beam is connected on one side only, or to a column's flange);
// with the model's safety asked for, the end plate's weld to the beam web
// at the web's full strength.
void Main_Member_Model_Safety(const ConnectionRecord& r, ModelAnswer* a) {
    if (r.type != kTypeCleatsBoltedWelded && r.type != kTypeCleatsBolted && r.type != kTypeEndPlate) return;
    const bool eccs = r.method == kMethodEccs;
    if (eccs && r.ignore_prerequisites) return;
    const ConnectionSide& s = r.side[0];
    const bool end_plate = r.type == kTypeEndPlate;
    const char* clause = "ECCS 126 (prerequisites of the pinned model)";
    const std::string head = "HT|V|Sicherheit der Modellbildung (HT)|";
    if (eccs) {
        const double l = end_plate ? s.plates[kEndPlate].l : s.b_a;
        const double t = end_plate ? s.plates[kEndPlate].t : s.cleat.t_fo;
        const MaterialRecord& own = end_plate ? s.plates[kEndPlate].material : s.cleat.material;
        const MaterialRecord& m = r.uniform_grade ? r.uniform_material : own;
        const double f_y = t <= 40.0 ? m.fy1 : m.fy2;
        const double d_w = ec3::Straight_Web_Depth(s.beam);
        if (d_w > 0) a->values.push_back({head + "l_p / d_w|U", l / (d_w + 0.1), clause});
        const FastenerRecord& f = r.uniform_bolts ? r.fastener : s.fastener_a;
        const double d = Bolt_Size_Of(f).d;
        if (d > 0 && t > 0 && f.f_ub > 0) {
            const double limit = 2.8 * std::sqrt(f_y / f.f_ub);
            double U = (limit - 0.001) * t / d;
            // The support: the main beam's web or the plate, or the column's
            // flange on the beam's side (the right side's, below).
            const bool column = r.support == kSupportColumnFlange;
            const double t_m = column ? r.main_beam.t_fu : r.main_beam.t_w;
            const bool counts = column || !r.side[1].present;
            if (counts && t_m > 0) U = std::min(U, (limit - 0.1) * t_m / d);
            a->values.push_back({head + "d / t|U", U, clause});
        }
    }
    if (end_plate && r.model_safety && !r.subcomponent_a && s.a_w > 0.001) {
        const MaterialRecord& m = s.beam.material;
        const double t_w = s.beam.t_w;
        const double f_y = t_w <= 40.0 ? m.fy1 : m.fy2, f_u = t_w <= 40.0 ? m.fu1 : m.fu2;
        if (f_u <= 0) return;
        const double a_req = ec3::Full_Strength_Throat(m.beta_w, f_y, f_u, r.safety.gamma_M0, r.safety.gamma_M2, t_w);
        a->values.push_back({head + "erf a_w / a_w|U", (a_req - 0.1) / s.a_w,
                             "EN 1993-1-8 4.5.3.2(6) (the web's full strength)"});
    }
}

// The bolts at the main member under the shear and the tie force together
// (EN 1993-1-8 Table 3.4): F_v,Ed / F_v,Rd + F_t,Ed / (1.4 F_t,Rd) <= 1, the
// shear's part the group's most used bolt (V over the group's shear
// resistance, which already takes the most used bolt), the tension's part
// the tie force over the bolts' tension resistance (the least of F_t,Rd and
// the punching B_p,Rd, as the list states it). The ECCS road takes the tie
// force alone, without the shear.
void Main_Bolts_In_Shear_And_Tension(const ConnectionRecord& r, ModelAnswer* a) {
    if (r.type == kTypeFinPlate || r.method == kMethodEccs || r.loads.count < 1 || r.loads.cases_a == nullptr) return;
    const double V = std::fabs(r.loads.cases_a[0].V1z) / 1000.0, N = r.loads.cases_a[0].N1 / 1000.0;
    if (N <= 0.01 || V <= 0.01) return;
    const std::string group = r.type == kTypeEndPlate ? "" : "HT";
    double V_Rd = 0, N_Rd = 0;
    for (const ModeValue& m : a->values) {
        if (m.key == group + "|V|Schrauben mit Abscheren|gesamt") V_Rd = m.value;
        if (m.key == group + "|N|Schrauben mit Zug|gesamt") N_Rd = m.value;
    }
    if (V_Rd <= 0 || N_Rd <= 0) return;
    a->values.push_back({group + "|N|Schrauben mit Abscheren und Zug|U", V / V_Rd + N / N_Rd / 1.4,
                         "EN 1993-1-8 Table 3.4 (shear and tension)"});
}

}  // namespace

void Add_Conditions(const ConnectionRecord& r, ModelAnswer* a) {
    Main_Bolts_In_Shear_And_Tension(r, a);
    Fin_Plate_Ductility(r, a);
    Fin_Plate_Model_Safety(r, a);
    Main_Member_Model_Safety(r, a);
}

}  // namespace reference
