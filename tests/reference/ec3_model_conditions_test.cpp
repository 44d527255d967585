// The conditions of the EN 1993-1-8 model that decide the verdict without a
// resistance of their own, each with its cases worked by hand.

#include <gtest/gtest.h>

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

}  // namespace
