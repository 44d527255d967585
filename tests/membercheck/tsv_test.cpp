// The partial internal forces method on given plate models, its load-factor
// search, and the plate idealisation with the plastic shape factors.

#include "membercheck/tsv.h"

#include <gtest/gtest.h>

#include <cmath>

#include "member_fixture.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/tsv_report.h"
#include "membercheck/tsv_section.h"

namespace {

constexpr double fy = 23.5;  // kN/cm²
const double kStrength[2] = {fy, fy};

// The plates of an IPE 300 idealised as a rolled I: flanges 15 × 1.07 cm at
// ±(30 − 1.07)/2, web 0.71 cm over h − t_f = 28.93 cm.
TsvSection Ipe_Plates() {
    TsvSection s{};
    s.kind = kTsvTwoFlanges;
    s.z_o = -14.465, s.z_u = 14.465;
    s.b_o = s.b_u = 15.0, s.t_o = s.t_u = 1.07;
    s.h_s = 28.93, s.t_s = 0.71;
    return s;
}

// Flange N_pl,f = 15 · 1.07 · 23.5 = 377.175 kN; web N_pl,s = 0.71 · 28.93 · 23.5 = 482.697 kN.
// M_pl = h_s N_pl,s / 4 + 28.93 N_pl,f = 3491.08 + 10911.67 = 14402.75 kNcm.
constexpr double kMpl = 28.93 * 0.71 * 28.93 * 23.5 / 4.0 + 28.93 * 15.0 * 1.07 * 23.5;

TEST(TsvEvaluation, IPlatesUnderBendingAndShear) {
    const TsvSection s = Ipe_Plates();
    const double forces[8] = {0.0, 0.0, 0.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    TsvResult r;
    int search = -1;
    ASSERT_EQ(Calc_TSV_Section(forces, kStrength, &s, &r, &search), 1);
    EXPECT_EQ(search, 1);
    EXPECT_EQ(r.flags, 0x170001Fu);  // all three plates, every stage, complete
    EXPECT_NEAR(r.v[kTsvMmaxCentroid], kMpl, 1e-6);
    EXPECT_NEAR(r.v[kTsvMminCentroid], -kMpl, 1e-6);
    EXPECT_NEAR(r.v[kTsvUMy], 10000.0 / kMpl, 1e-9);
    EXPECT_NEAR(r.v[kTsvNmax], 2 * 377.175 + 482.69705, 1e-3);

    // V_z 200 kN on the web: τ = 200/(0.71 · 28.93) = 9.7369, U_τ,s = √3 τ / f_y = 0.71765,
    // ρ_s = √(1 − U²) = 0.69640; the web's share of M_pl shrinks by ρ_s.
    const double shear[8] = {0.0, 0.0, 200.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Calc_TSV_Section(shear, kStrength, &s, &r, nullptr), 1);
    const double tau = 200.0 / (0.71 * 28.93), U_s = std::sqrt(3.0) * tau / fy, rho = std::sqrt(1.0 - U_s * U_s);
    EXPECT_NEAR(r.v[kTsvUtauS], U_s, 1e-9);
    EXPECT_NEAR(r.v[kTsvRhoS], rho, 1e-9);
    EXPECT_NEAR(r.v[kTsvMmax], 28.93 * 0.71 * 28.93 * 23.5 * rho / 4.0 + 28.93 * 15.0 * 1.07 * 23.5, 1e-6);

    // A shear stress above the yield strength's share stops after the shear stage.
    const double too_much[8] = {0.0, 0.0, 300.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Calc_TSV_Section(too_much, kStrength, &s, &r, nullptr), 1);
    EXPECT_EQ(r.flags, 0x700010u);
    EXPECT_GT(r.v[kTsvUtau], 1.0);
    EXPECT_EQ(Calc_TSV_Section(forces, kStrength, &s, nullptr, nullptr), 0);
}

TEST(TsvEvaluation, FlatBarNeedsNoSearchAndSwapsByItsLongerSide) {
    // Flat bar 20 × 1 cm under M_y = W_el f_y = (1 · 20²/6) f_y: m1 = 2 M / (L N_pl) = 1/3, U1 = 2/3.
    TsvSection s{};
    s.kind = kTsvFlatBar;
    s.h_s = 20.0, s.t_s = 1.0;
    const double M = 400.0 / 6.0 * fy;
    const double forces[8] = {0.0, 0.0, 0.0, 0.0, M, 0.0, 0.0, 0.0};
    TsvResult r;
    int search = -1;
    ASSERT_EQ(Calc_TSV_Section(forces, kStrength, &s, &r, &search), 1);
    EXPECT_EQ(search, 0);
    EXPECT_NEAR(r.v[kTsvU], 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.v[kTsvUMy], 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.v[kTsvUms], 2.0 / 3.0, 1e-12);
    // Lying flat (t_s > h_s) the same moment acts about the weak axis: U1 = 0 (value 33),
    // U2 = 2 m2 with m2 = 2 M / (N_pl d) = 20/3, so value 37 = 40/3.
    s.h_s = 1.0, s.t_s = 20.0;
    ASSERT_EQ(Calc_TSV_Section(forces, kStrength, &s, &r, nullptr), 1);
    EXPECT_NEAR(r.v[kTsvUms], 0.0, 1e-12);
    EXPECT_NEAR(r.v[kTsvUMy], 40.0 / 3.0, 1e-9);
    // The load-factor search leaves a flat bar alone.
    TsvResult searched;
    ASSERT_EQ(Calc_TSV_Load_Factor(forces, kStrength, &s, &searched), 1);
    EXPECT_DOUBLE_EQ(searched.v[kTsvU], r.v[kTsvU]);
}

TEST(TsvEvaluation, TubeUnderBendingAndNormalForce) {
    // Tube d 20 cm, t 1 cm: A2 = 10² − 9² = 19, A3 = 10³ − 9³ = 271 cm³; N_pl = π f_y A2 =
    // 1402.7 kN, M_pl = 4/3 f_y A3 = 8491.3 kNcm. N = 0.3 N_pl, resultant moment 5000 kNcm:
    // m = 0.5888, u = (2/π) asin(m) = 0.4008; U_My = max(u + 0.3, m) = 0.7008;
    // the moment range is ± sin((1 − 0.3) π/2) M_pl.
    TsvSection s{};
    s.kind = kTsvTube;
    s.h_s = 20.0, s.t_s = 1.0;
    const double pi = 3.141592653589793, N_pl = pi * fy * 19.0, M_pl = 4.0 / 3.0 * fy * 271.0;
    const double forces[8] = {0.3 * N_pl, 0.0, 0.0, 0.0, 4000.0, 3000.0, 0.0, 0.0};
    TsvResult r;
    ASSERT_EQ(Calc_TSV_Section(forces, kStrength, &s, &r, nullptr), 1);
    EXPECT_EQ(r.flags, 0x1C0001Fu);
    const double m = 5000.0 / M_pl;
    EXPECT_NEAR(r.v[kTsvMy], 5000.0, 1e-9);
    EXPECT_NEAR(r.v[kTsvUN], 0.3, 1e-12);
    EXPECT_NEAR(r.v[kTsvUMy], 2.0 / pi * std::asin(m) + 0.3, 1e-9);
    EXPECT_NEAR(r.v[kTsvMmax], std::sin(0.7 * pi / 2.0) * M_pl, 1e-6);
    // Bending alone: U_My = m, since (2/π) asin(m) < m.
    const double bending[8] = {0.0, 0.0, 0.0, 0.0, 4000.0, 3000.0, 0.0, 0.0};
    ASSERT_EQ(Calc_TSV_Section(bending, kStrength, &s, &r, nullptr), 1);
    EXPECT_NEAR(r.v[kTsvUMy], m, 1e-12);
}

TEST(TsvLoadFactor, SearchReachesTheTargetBand) {
    const TsvSection s = Ipe_Plates();
    struct Case {
        const char* what;
        double M;
    };
    // Upwards from 100 kNm (U0 = 0.694) and downwards from 200 kNm (U0 = 1.389): the
    // result is 1/λ* with U(λ*) in [0.995, 1], so between U0 and U0/0.995.
    for (const Case& c : {Case{"upwards", 10000.0}, Case{"downwards", 20000.0}}) {
        SCOPED_TRACE(c.what);
        const double forces[8] = {0.0, 0.0, 0.0, 0.0, c.M, 0.0, 0.0, 0.0};
        TsvResult r;
        ASSERT_EQ(Calc_TSV_Load_Factor(forces, kStrength, &s, &r), 1);
        const double U0 = c.M / kMpl;
        EXPECT_GE(r.v[kTsvU], U0 - 1e-12);
        EXPECT_LE(r.v[kTsvU], U0 / 0.995 + 1e-12);
        EXPECT_NEAR(r.v[kTsvMy], c.M, 1e-9);  // the record describes the given forces
    }
    // A first utilisation within the band is kept as it is.
    const double in_band[8] = {0.0, 0.0, 0.0, 0.0, 0.997 * kMpl, 0.0, 0.0, 0.0};
    TsvResult r;
    ASSERT_EQ(Calc_TSV_Load_Factor(in_band, kStrength, &s, &r), 1);
    EXPECT_NEAR(r.v[kTsvU], 0.997, 1e-12);
    // Shear beyond the web's capacity: the search finds the load factor below 1 and
    // marks the result complete with U = 1/λ* > 1.
    const double shear[8] = {0.0, 0.0, 300.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Calc_TSV_Load_Factor(shear, kStrength, &s, &r), 1);
    const double U_tau = std::sqrt(3.0) * 300.0 / (0.71 * 28.93) / fy;
    EXPECT_TRUE(r.flags & kTsvComplete);
    EXPECT_GE(r.v[kTsvU], U_tau - 1e-9);
    EXPECT_LE(r.v[kTsvU], U_tau / 0.995 + 1e-9);
}

class TsvSectionTest : public MemberCheckTest {};

TEST_F(TsvSectionTest, RolledAndParametricIdealisations) {
    Description ipe = Ipe300();
    ASSERT_EQ(Check_TSV_Section(1, ipe.ints, ipe.floats, ipe.name, 0), kTsvApplies);
    const std::uint32_t code = Plastic_Section_Code(nullptr, ipe.floats);
    EXPECT_EQ(code, 0x1000000u | (1u << 4) | 3u);
    TsvPlateModel p = Tsv_Plate_Model(ipe.floats);
    EXPECT_NEAR(p.h_s, 30.0 - 1.07, 1e-5);  // rolled: h − t_f
    EXPECT_NEAR(p.z_u, (30.0 - 1.07) / 2.0, 1e-5);

    Description welded = Description::Parametric(1, {30.0f, 15.0f, 0.71f, 1.07f});
    welded.ints[1] = 5;
    ASSERT_EQ(Check_TSV_Section(1, welded.ints, welded.floats, welded.name, 0), kTsvApplies);
    p = Tsv_Plate_Model(welded.floats);
    EXPECT_NEAR(p.h_s, 30.0 - 2.0 * 1.07, 1e-5);  // parametric: h − 2 t_f
    // α_pl,y: the plates' W_pl = b t_f (h − t_f) + t_w (h − 2 t_f)²/4 = 464.33 + 137.77 = 602.1 cm³
    // over the model's W_el = 7998.8 / 15 = 533.3 cm³ is 1.129; the search band [0.995, 1]
    // can lower it to 1.123.
    EXPECT_GE(p.alpha_pl_y, 1.123f);
    EXPECT_LE(p.alpha_pl_y, 1.129f);
    EXPECT_GT(p.alpha_pl_z, 1.0f);

    // Refused: an L and a Z with option bit 0, a box without it, an imported section.
    struct Refused {
        int kind;
        std::uint32_t options;
    };
    for (Refused c : {Refused{5, kTsvLumpPlates}, Refused{6, kTsvLumpPlates}, Refused{4, 0}, Refused{99, 0}}) {
        SCOPED_TRACE(c.kind);
        Description d = Description::Parametric(c.kind, {20.0f, 10.0f, 1.0f, 1.0f});
        d.floats[kShapeFactorYIndex] = 9.0f;
        EXPECT_EQ(Check_TSV_Section(1, d.ints, d.floats, d.name, c.options), kTsvRefused);
        EXPECT_EQ(Plastic_Section_Code(nullptr, d.floats), 0u);
        EXPECT_EQ(d.floats[kShapeFactorYIndex], 0.0f);
    }
    Description box = Description::Parametric(4, {20.0f, 10.0f, 1.0f, 1.0f});
    EXPECT_EQ(Is_TSV_Applicable(box.ints, box.floats, box.name, kTsvLumpPlates), 1);
    EXPECT_EQ(Is_TSV_Applicable(box.ints, box.floats, box.name, 0), 0);
    EXPECT_EQ(Is_TSV_Plate_Section(box.ints, box.floats, box.name), 0);
}

TEST_F(TsvSectionTest, FlatBarShapeFactorsAreOneAndAHalf) {
    // Flat bar 20 × 1 cm: W_pl / W_el = (t h²/4) / (t h²/6) = 1.5 about both axes.
    Description flat = Description::Parametric(11, {20.0f, 1.0f});
    flat.ints[1] = 5;
    ASSERT_EQ(Check_TSV_Section(1, flat.ints, flat.floats, flat.name, 0), kTsvApplies);
    TsvPlateModel p = Tsv_Plate_Model(flat.floats);
    EXPECT_EQ(Plastic_Section_Code(nullptr, flat.floats) & 0xFu, static_cast<unsigned>(kTsvFlatBar));
    EXPECT_NEAR(p.alpha_pl_y, 1.5f, 1e-5f);
    EXPECT_NEAR(p.alpha_pl_z, 1.5f, 1e-5f);
}

TEST(TsvReport, PlatesWithoutTopFlangeStartWithoutComma) {
    // A tee with its flange at the bottom: the shear items begin with the bottom flange.
    TsvSection s{};
    s.kind = kTsvOneFlange;
    s.z_u = 10.0, s.b_u = 15.0, s.t_u = 1.0;
    s.h_s = 19.0, s.t_s = 1.0;
    const double forces[8] = {0.0, 0.0, 10.0, 0.0, 100.0, 0.0, 0.0, 0.0};
    TsvResult r;
    ASSERT_EQ(Calc_TSV_Section(forces, kStrength, &s, &r, nullptr), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Print_TSV_Result(f, 0, nullptr, &r), 1);
    const std::string text = Read_Stream(f);
    std::fclose(f);
    EXPECT_NE(text.find("Ausnutzung aus Schub:  U\xCE\\\xD6,u\xCEr = "), std::string::npos) << text;
    EXPECT_EQ(text.find("Gurt oben"), std::string::npos);
    EXPECT_NE(text.find("Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1"
                        "en:  U\xCE\\\xCC,pl\xCEr = "),
              std::string::npos);
    EXPECT_EQ(Print_TSV_Result(nullptr, 0, nullptr, &r), 0);
}

}  // namespace
