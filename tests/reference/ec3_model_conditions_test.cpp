// The conditions of the EN 1993-1-8 model that decide the verdict without a
// resistance of their own, each with its cases worked by hand.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reference/ec3_model_conditions.h"

namespace {

using reference::ec3::FinPlateResistances;
using reference::ec3::Fin_Plate_Redistribution;

// Two columns, the parts in their vector form. The bolts: 1/100² + 1/50² =
// 5e-4; the plate's bearing 1/80² + 1/40² = 7.8125e-4 (it yields first:
// 5 / 7.8125 = 0.64); the web's 1/200² + 1/100² = 1.25e-4 (5 / 1.25 = 4).
// The plate's bearing governs, V = 36 kN below the bolts' 45 kN: 36 / 45 =
// 0.8 twice (order, bolts over the weaker bearing).
TEST(Ec3ModelConditions, FinPlateRedistributionInTheVectorForm) {
    FinPlateResistances V;
    V.V1 = 45, V.V1h = 100, V.V1v = 50;
    V.V2 = 36, V.V2h = 80, V.V2v = 40;
    V.V8 = 90, V.V8h = 200, V.V8v = 100;
    V.least_ductile = 36;
    auto u = Fin_Plate_Redistribution(V);
    EXPECT_NEAR(u.order, 0.8, 1e-5);
    EXPECT_NEAR(u.ductile, 0.64, 1e-9);
    EXPECT_NEAR(u.bolts, 0.8, 1e-5);
    // The bolts shear first (a ductile least of 50 kN over their 45 kN):
    // 50 / 45 = 1.111 fails the order, and the weaker bearing above them
    // (50 / 45) the bolts' condition.
    V.V2 = 50, V.V8 = 60, V.least_ductile = 50;
    u = Fin_Plate_Redistribution(V);
    EXPECT_NEAR(u.order, 1.1111, 1e-4);
    EXPECT_NEAR(u.bolts, 1.1111, 1e-4);
    // A buckling of 40 kN, 1/40² = 6.25e-4 above the bolts' 5e-4, rules
    // the bearing's side: 6.25 / 7.8125 = 0.8; the order against min(45,
    // 40): 36 / 40 = 0.9.
    V.V2 = 36, V.V7 = 40, V.least_ductile = 36;
    u = Fin_Plate_Redistribution(V);
    EXPECT_NEAR(u.ductile, 0.8, 1e-9);
    EXPECT_NEAR(u.order, 0.9, 1e-5);
}

// One column: the horizontal parts alone. The bolts' V_h = 60 kN; the
// plate's 70 / 60 = 1.167 and the web's 50 / 60 = 0.833 (the web yields
// first: one ductile bearing suffices); the bending 30 / (2/3 x 40) =
// 1.125 on its own would not.
TEST(Ec3ModelConditions, FinPlateRedistributionWithOneColumn) {
    FinPlateResistances V;
    V.V1 = 40, V.V1h = 60;
    V.V2 = 45, V.V2h = 70;
    V.V8 = 35, V.V8h = 50;
    V.V6 = 30;
    V.least_ductile = 30;
    auto u = Fin_Plate_Redistribution(V);
    EXPECT_NEAR(u.ductile, 50.0 / 60.0, 1e-9);
    EXPECT_NEAR(u.order, 0.75, 1e-5);
    EXPECT_NEAR(u.bolts, 35.0 / 40.0, 1e-5);
    // Neither bearing yields first (the web's 70 / 60): only the bending
    // could, and at 1.125 it does not.
    V.V8h = 70;
    EXPECT_NEAR(Fin_Plate_Redistribution(V).ductile, 1.125, 1e-9);
    // The bending at 2/3 of the bolts, 26 / 26.667 = 0.975, suffices.
    V.V6 = 26;
    EXPECT_NEAR(Fin_Plate_Redistribution(V).ductile, 0.975, 1e-9);
}

// From the model's values: a plate too short to buckle restates its
// bending under the buckling, which is then no brittle mode, and the order
// is taken over the joint's shear resistances but the bolts'.
TEST(Ec3ModelConditions, FinPlateDuctilityReadsTheModelsValues) {
    ConnectionRecord r{};
    r.type = kTypeFinPlate;
    r.method = kMethodEccs;
    reference::ModelAnswer a;
    a.values = {{"|V|Schrauben mit Abscheren|gesamt", 31.73, "", true},
                {"|V|Schrauben mit Abscheren|gesamt,h", 40.0, ""},
                {"|V|Fahnenblech mit Lochleibung|gesamt", 32.11, "", true},
                {"|V|Fahnenblech mit Lochleibung|gesamt,h", 38.0, ""},
                {"|V|Trägersteg (NT) mit Lochleibung|gesamt", 35.16, "", true},
                {"|V|Trägersteg (NT) mit Lochleibung|gesamt,h", 42.0, ""},
                {"|V|Fahnenblech mit Biegung|gesamt", 24.34, "", true},
                {"|V|Fahnenblech mit Beulen|gesamt", 24.34, ""},
                {"|N|Schrauben mit Abscheren|gesamt", 10.0, "", true}};
    reference::Add_Conditions(r, &a);
    std::map<std::string, double> u;
    for (const reference::ModeValue& v : a.values)
        if (v.key.find("Umlagerungsfähigkeit") != std::string::npos) u[v.key] = v.value;
    ASSERT_EQ(u.size(), 3u);
    const std::string head = "|V|Plastische Umlagerungsfähigkeit|";
    // The bending governs, 24.34 / 31.73 = 0.767 (the tie's 10 kN no
    // shear mode); the plate's bearing 38 / 40 = 0.95; the bolts under the
    // plate's bearing, 32.11 / 31.73 = 1.012: not ensured.
    EXPECT_NEAR(u[head + "maßgebend duktil|U"], 24.34 / 31.73, 1e-5);
    EXPECT_NEAR(u[head + "Lochleibung oder Biegung vor Abscheren|U"], 0.95, 1e-9);
    EXPECT_NEAR(u[head + "Schrauben über Lochleibung|U"], 32.11 / 31.73, 1e-5);
    // Waived by "Voraussetzungen ignorieren", and on the conventional road,
    // nothing.
    for (const int method : {kMethodEccs, kMethodConventional}) {
        ConnectionRecord other = r;
        other.method = method;
        other.ignore_prerequisites = method == kMethodEccs;
        reference::ModelAnswer b;
        b.values = a.values;
        b.values.resize(9);
        reference::Add_Conditions(other, &b);
        EXPECT_EQ(b.values.size(), 9u);
    }
}

// The fin plate's prerequisites of the pinned model. An IPE 330 (h 330,
// t_f 11.5, r 18): d_w = 330 - 2 x 11.5 - 2 x 18 = 271 mm, a plate 230 mm
// high 230 / 271.1 = 0.848. Its welds at full strength, a 10 mm S235 plate
// (beta_w 0.8, f_u 360): 0.8 / sqrt 2 x 235 / 360 x 1.25 / 1.0 x 10 =
// 4.6158 mm; a 5 mm throat (4.5158 / 5 = 0.903, the 0.1 mm the list allows
// deducted) holds, a 4.5 mm one (4.5158 / 4.5 = 1.0035) not.
TEST(Ec3ModelConditions, FinPlateModelSafetyAtTheSecondaryBeam) {
    ConnectionRecord r{};
    r.type = kTypeFinPlate;
    r.method = kMethodEccs;
    r.hinge_at_main_beam = 1;
    r.model_safety = 1;
    r.uniform_grade = 0;  // the plate's own grade
    r.safety.gamma_M0 = 1.0, r.safety.gamma_M2 = 1.25;
    ConnectionSide& s = r.side[0];
    s.beam.rolled = 1;
    s.beam.h = 330, s.beam.t_fo = s.beam.t_fu = 11.5, s.beam.r_o = s.beam.r_u = 18;
    EXPECT_NEAR(reference::ec3::Straight_Web_Depth(s.beam), 271.0, 1e-9);
    PlateRecord& p = s.plates[kFinPlate];
    p.t = 10, p.b = 230;
    p.material.fy1 = 235, p.material.fu1 = 360, p.material.beta_w = 0.8;
    EXPECT_NEAR(reference::ec3::Full_Strength_Throat(0.8, 235, 360, 1.0, 1.25, 10), 4.6158, 1e-4);
    auto utilisations = [&r]() {
        reference::ModelAnswer a;
        reference::Add_Conditions(r, &a);
        std::map<std::string, double> u;
        for (const reference::ModeValue& v : a.values) u[v.key] = v.value;
        return u;
    };
    const std::string head = "|V|Sicherheit der Modellbildung (NT)|";
    s.a_w = 5;
    auto u = utilisations();
    EXPECT_NEAR(u[head + "b_F / d_w|U"], 230 / 271.1, 1e-9);
    EXPECT_NEAR(u[head + "erf a_w / a_w|U"], 4.5158 / 5, 1e-4);
    s.a_w = 4.5;
    EXPECT_NEAR(utilisations()[head + "erf a_w / a_w|U"], 1.0035, 1e-4);
    // The conventional road asks only the welds; without the option, or
    // without a weld, nothing; the hinge at the bolts, nothing.
    r.method = kMethodConventional;
    EXPECT_EQ(utilisations().count(head + "b_F / d_w|U"), 0u);
    EXPECT_EQ(utilisations().count(head + "erf a_w / a_w|U"), 1u);
    r.model_safety = 0;
    EXPECT_TRUE(utilisations().empty());
    r.model_safety = 1, s.a_w = 0;
    EXPECT_TRUE(utilisations().empty());
    s.a_w = 5, r.hinge_at_main_beam = 0;
    EXPECT_TRUE(utilisations().empty());
}

// The cleats' and the end plate's prerequisites at the main member. An end
// plate 200 mm high on an IPE 300 (d_w = 300 - 2 x 10.7 - 2 x 15 = 248.6
// mm): 200 / 248.7 = 0.804. M20 8.8 through a 10 mm S235 plate: 2.8 (235 /
// 800)^0.5 = 1.5176, d / t = 2 (the plate's utilisation 1.5166 x 10 / 20 =
// 0.758); a 16 mm plate (1.213) fails on its own, made good by a 9 mm web
// of the main beam (1.4176 x 9 / 20 = 0.638), which does not count where a
// beam is connected on the other side as well. The web's weld, a 4 mm
// throat on a 7.1 mm S235 web: 0.8 / sqrt 2 x 235 / 360 x 1.25 x 7.1 =
// 3.2772 mm, (3.2772 - 0.1) / 4 = 0.794.
TEST(Ec3ModelConditions, MainMemberModelSafety) {
    ConnectionRecord r{};
    r.type = kTypeEndPlate;
    r.method = kMethodEccs;
    r.support = kSupportBeamWeb;
    r.model_safety = 1;
    r.uniform_grade = 0, r.uniform_bolts = 0;
    r.safety.gamma_M0 = 1.0, r.safety.gamma_M2 = 1.25;
    r.main_beam.t_w = 9;
    ConnectionSide& s = r.side[0];
    s.beam.rolled = 1;
    s.beam.h = 300, s.beam.t_fo = s.beam.t_fu = 10.7, s.beam.r_o = s.beam.r_u = 15, s.beam.t_w = 7.1;
    s.beam.material.fy1 = 235, s.beam.material.fu1 = 360, s.beam.material.beta_w = 0.8;
    PlateRecord& p = s.plates[kEndPlate];
    p.t = 10, p.l = 200;
    p.material.fy1 = 235;
    s.fastener_a.size_index = 6;  // M20
    s.fastener_a.d = 20, s.fastener_a.f_ub = 800;
    s.a_w = 4;
    auto utilisations = [&r]() {
        reference::ModelAnswer a;
        reference::Add_Conditions(r, &a);
        std::map<std::string, double> u;
        for (const reference::ModeValue& v : a.values) u[v.key] = v.value;
        return u;
    };
    const std::string head = "HT|V|Sicherheit der Modellbildung (HT)|";
    r.side[1].present = 1;  // the plate alone
    auto u = utilisations();
    EXPECT_NEAR(u[head + "l_p / d_w|U"], 200 / 248.7, 1e-9);
    EXPECT_NEAR(u[head + "d / t|U"], 0.7583, 1e-4);
    EXPECT_NEAR(u[head + "erf a_w / a_w|U"], 0.7943, 1e-4);
    p.t = 16;
    EXPECT_NEAR(utilisations()[head + "d / t|U"], 1.2133, 1e-4);
    r.side[1].present = 0;  // one side: the main beam's web counts
    EXPECT_NEAR(utilisations()[head + "d / t|U"], 0.6379, 1e-4);
    // Waived on the ECCS road; the conventional road asks only the weld.
    r.ignore_prerequisites = 1;
    EXPECT_TRUE(utilisations().empty());
    r.method = kMethodConventional;
    EXPECT_EQ(utilisations().size(), 1u);
}

}  // namespace

// The bolts at the main member under the shear and the tie force together,
// a listed case of cleats bolted and welded (conventional): V = 47.4 kN on
// the group's 51.4 kN (0.922), N = 16.6 kN on 2 F_t,Rd = 110.0 kN (0.151):
// 47.4 / 51.4 + 16.6 / 110.0 / 1.4 = 0.9222 + 0.1078 = 1.030, as the list
// prints "U_v + U_t/1.4 = 0.922 + 0.151/1.4 = 1.029 > 1". No shear or no
// tension, or the ECCS road (the tie force alone): no such utilisation.
TEST(Ec3ModelConditions, MainBoltsInShearAndTension) {
    JointLoadCase lc{};
    lc.V1z = 47400, lc.N1 = 16600;
    ConnectionRecord r{};
    r.type = kTypeCleatsBoltedWelded;
    r.method = kMethodConventional;
    r.loads.count = 1;
    r.loads.cases_a = &lc;
    const std::vector<reference::ModeValue> values = {{"HT|V|Schrauben mit Abscheren|gesamt", 51.4, "", true},
                                                      {"HT|N|Schrauben mit Zug|gesamt", 110.0, "", true}};
    const std::string key = "HT|N|Schrauben mit Abscheren und Zug|U";
    auto interaction = [&](const ConnectionRecord& rec) {
        reference::ModelAnswer a;
        a.values = values;
        reference::Add_Conditions(rec, &a);
        for (const reference::ModeValue& v : a.values)
            if (v.key == key) return v.value;
        return -1.0;
    };
    EXPECT_NEAR(interaction(r), 47.4 / 51.4 + 16.6 / 110.0 / 1.4, 1e-9);
    EXPECT_NEAR(interaction(r), 1.030, 0.0005);
    ConnectionRecord eccs = r;
    eccs.method = kMethodEccs;
    EXPECT_EQ(interaction(eccs), -1.0);
    lc.N1 = 0;
    EXPECT_EQ(interaction(r), -1.0);
}
