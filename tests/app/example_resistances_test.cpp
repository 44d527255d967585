// The resistances the batch run prints for the bundled examples, checked
// against values worked out by hand from EN 1993-1-8. The end-plate and
// fin-plate examples: IPE300 (t_w 7.1 mm) on the web of an IPE400
// (t_w 8.6 mm, so the axis lies e_HT = 4.3 mm behind the face), S235
// (f_y 235, f_u 360 N/mm²), one bolt column of two M20 10.9 bolts
// (d 20, d_0 22 mm, f_ub 1000 N/mm², shank in the shear plane), rows at
// e_1 40 mm and p_1 70 mm, plates 10 mm thick, V_Ed 40 kN, γ_M0 1.0,
// γ_M2 1.25, β_w 0.8.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

constexpr double kPi = 3.14159265358979323846;

// The printed list of the example's batch run.
std::string Example_List(const char* folder) {
    const std::string source = std::string(GK_SOURCE_DIR) + "/examples/" + folder;
    TempFolder work;
    std::filesystem::copy(source + "/POS1_01.INP", work.file("POS1_01.INP"));
    std::filesystem::copy(source + "/POS1_01.TXT", work.file("POS1_01.TXT"));
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    EnvironmentOverride data_env("DATA", GK_SOURCE_DIR "/data");
    EnvironmentOverride temp_env("TEMP", work.path().c_str());
    EnvironmentOverride dram_env("DRAM", work.path().c_str());
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("POS1") +
                                "' 0 1 1 -refresh > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    return File_Content(work.file("POS1_01.VUZ"));
}

std::string Fixed(double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "= %.2f %s", value, unit);
    return text;
}

struct Printed {
    const char* what;
    const char* after;  // the heading the value stands under
    const char* key;    // a text of its line
    double value;       // worked out by hand
    const char* unit;
};

void Expect_Printed(const std::string& list, const Printed& p) {
    SCOPED_TRACE(p.what);
    const std::string line = Line_After(list, p.after, p.key);
    ASSERT_FALSE(line.empty()) << p.key;
    EXPECT_NE(line.find(Fixed(p.value, p.unit)), std::string::npos) << line;
}

const double kBoltArea = kPi * 20.0 * 20.0 / 4.0;  // 314.16 mm²

TEST(ExampleResistances, EndPlateAsWorkedOutByHand) {
    // Bolt shear, Table 3.4: F_v,Rd = α_v f_ub A / γ_M2
    //   = 0.6 · 1000 · 314.16 / 1.25 = 150 796 N.
    const double F_v = 0.6 * 1000.0 * kBoltArea / 1.25;
    // Bearing on the end plate, Table 3.4 (e_2 40, p_2 170 - 2·40 = 90 mm):
    //   k_1 = min(2.8·40/22 - 1.7 = 3.39, 1.4·90/22 - 1.7 = 4.03, 2.5) = 2.5;
    //   α_b = min(e_1/(3 d_0) = 40/66 = 0.606, p_1/(3 d_0) - 1/4 = 0.811,
    //             f_ub/f_u = 2.78, 1) = 0.606;
    //   F_b,Rd = 2.5 · 0.606 · 360 · 20 · 10 / 1.25 = 87 273 N.
    const double F_b_plate = 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 10.0 / 1.25;
    // Bearing on the main-beam web (t 8.6 mm), which runs on above and below
    // the bolts: only the pitch limits α_b = 70/66 - 1/4 = 0.811;
    //   F_b,Rd = 2.5 · 0.811 · 360 · 20 · 8.6 / 1.25 = 100 386 N.
    const double F_b_web = 2.5 * (70.0 / 66.0 - 0.25) * 360.0 * 20.0 * 8.6 / 1.25;
    // Block tearing of one bolt line, 3.10.2 (2) (concentric):
    //   A_nt = (e_2 - d_0/2) t = (40 - 11) · 10 = 290 mm²,
    //   A_nv = (e_1 + p_1 - 1.5 d_0) t = (40 + 70 - 33) · 10 = 770 mm²;
    //   V_eff,Rd = 290 · 360 / 1.25 + 770 · 235 / √3 / 1.0
    //            = 83 520 + 104 471 = 187 991 N.
    const double V_eff = 290.0 * 360.0 / 1.25 + 770.0 * 235.0 / std::sqrt(3.0) / 1.0;
    // Web welds, directional method 4.5.3.2: two fillets a 4 mm along the
    // plate's 150 mm, the force at the hinge, the plate's face on the main
    // beam, t_p = 10 mm from them (the main beam's axis, e_HT = 4.3 mm behind
    // the face, is no lever of the weld):
    //   τ_∥ = 40 000 / (2 · 4 · 150) = 33.33 N/mm²;
    //   M = 40 000 · 10 = 400 000 N mm, W = 2 · 4 · 150² / 6 = 30 000 mm³,
    //   σ_w = 13.33, σ_⊥ = τ_⊥ = σ_w/√2 = 9.43 N/mm²;
    //   √(σ_⊥² + 3 (τ_⊥² + τ_∥²)) = √(88.9 + 3 · (88.9 + 1111.1)) = 60.74
    //     < f_u / (β_w γ_M2) = 360 / (0.8 · 1.25) = 360.00 N/mm²;
    //   σ_⊥ = 9.43 < 0.9 f_u / γ_M2 = 0.9 · 360 / 1.25 = 259.20 N/mm².
    const double tau_par = 40000.0 / (2.0 * 4.0 * 150.0);
    const double sigma_perp = 40000.0 * 10.0 / (2.0 * 4.0 * 150.0 * 150.0 / 6.0) / std::sqrt(2.0);
    const double sigma_eq = std::sqrt(sigma_perp * sigma_perp + 3.0 * (sigma_perp * sigma_perp + tau_par * tau_par));
    // The weld as strong as the beam web, 4.9 (6):
    //   a_w ≥ β_w/√2 · f_y/f_u · γ_M2/γ_M0 · t_w = 0.566 · 0.653 · 1.25 · 7.1 = 3.28 mm.
    const double a_required = 0.8 / std::sqrt(2.0) * 235.0 / 360.0 * 1.25 / 1.0 * 7.1;

    const std::string list = Example_List("end_plate");
    ASSERT_FALSE(list.empty());
    const Printed printed[] = {
        {"bolt shear", "Schrauben mit Abscheren", "Abschertragf", F_v / 1000.0, "kN"},
        {"bearing on the end plate", "Stirnplatte mit Lochleibung", "Lochleibungstragf", F_b_plate / 1000.0, "kN"},
        {"bearing on the main-beam web", "(HT) mit Lochleibung", "Lochleibungstragf", F_b_web / 1000.0, "kN"},
        {"block tearing", "Blockversagen", "Zug-Schubwiderstand", V_eff / 1000.0, "kN"},
        {"weld, equivalent stress", "Schwei\xe1nahtnachweis", "1,w,Ed", sigma_eq, "N/mm\xfd"},
        {"weld, its limit", "Schwei\xe1nahtnachweis", "1w,d", 360.0, "N/mm\xfd"},
        {"weld, normal stress", "Schwei\xe1nahtnachweis", "2,w,Ed", sigma_perp, "N/mm\xfd"},
        {"weld, normal-stress limit", "Schwei\xe1nahtnachweis", "2w,d", 259.2, "N/mm\xfd"},
    };
    for (const Printed& p : printed) Expect_Printed(list, p);
    {
        SCOPED_TRACE("required weld throat");
        const std::string line = Line_After(list, "Sicherheit der Modellbildung", "erf a");
        char text[32];
        std::snprintf(text, sizeof text, "= %.2f mm", a_required);
        EXPECT_NE(line.find(text), std::string::npos) << line;
    }
}

TEST(ExampleResistances, FinPlateBearingKeepsTheSingleLapLimitAndItsWeldAtTheHingeTakesNoBending) {
    // Vertical share on the fin plate: k_1 = 2.5 (e_2 = 50 mm: 2.8·50/22 - 1.7
    // = 4.66), α_b = 40/66 = 0.606: F_b = 2.5 · 0.606 · 360 · 20 · 10 / 1.25
    // = 87 273 N, below the single-lap limit of 3.6.1 (10) only for the
    // horizontal share, where the two bolts form one row:
    //   F_b,Rd ≤ 1.5 f_u d t / γ_M2 = 1.5 · 360 · 20 · 10 / 1.25 = 86 400 N
    // (unlimited: 2.5 · 50/66 · 360 · 20 · 10 / 1.25 = 109 091 N).
    const double F_bz_plate = 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 10.0 / 1.25;
    const double F_by_plate = 1.5 * 360.0 * 20.0 * 10.0 / 1.25;
    // The secondary-beam web (t_w 7.1 mm), horizontally limited the same way:
    //   1.5 · 360 · 20 · 7.1 / 1.25 = 61 344 N.
    const double F_by_web = 1.5 * 360.0 * 20.0 * 7.1 / 1.25;
    // The fin-plate weld must not be weaker than the plate, 4.9 (6):
    //   a_w ≥ 0.8/√2 · 235/360 · 1.25/1.0 · 10 = 4.62 mm (the example has 5).
    const double a_required = 0.8 / std::sqrt(2.0) * 235.0 / 360.0 * 1.25 / 1.0 * 10.0;
    // The weld all round the 150 x 10 mm plate end (a 5 mm), directional
    // method 4.5.3.2, forces at the hinge, the main-beam face, where the
    // weld lies: no bending moment (M_y = V · 0), so no σ_⊥;
    //   V over the two long welds: 40 000 / (2·5·150) = 26.67 N/mm², plus the
    //   torsion of the plate's offset from the web axis, t_w/2 + t/2 = 8.55 mm:
    //   M_x = 40 000 · 8.55 = 342 000 N mm over W_t = 2·(150·10)·5 = 15 000 mm³
    //   (closed weld ring) = 22.80 N/mm²; τ_∥ = 26.67 + 22.80 = 49.47 N/mm²;
    //   √(3 · 49.47²) = 85.68 N/mm².
    const double fin_tau_par = 40000.0 / (2.0 * 5.0 * 150.0) + 40000.0 * (7.1 / 2.0 + 10.0 / 2.0) / (2.0 * 150.0 * 10.0 * 5.0);
    const double fin_sigma_eq = std::sqrt(3.0 * fin_tau_par * fin_tau_par);

    const std::string list = Example_List("fin_plate");
    ASSERT_FALSE(list.empty());
    const std::string plate = Line_After(list, "Fahnenblech mit Lochleibung", "Schraube 1");
    char text[48];
    std::snprintf(text, sizeof text, "= %.2f kN", F_bz_plate / 1000.0);
    EXPECT_NE(plate.find(text), std::string::npos) << plate;
    std::snprintf(text, sizeof text, "= %.2f kN", F_by_plate / 1000.0);
    EXPECT_NE(plate.find(text), std::string::npos) << plate;
    const std::string web = Line_After(list, "(NT) mit Lochleibung", "Schraube 1");
    std::snprintf(text, sizeof text, "= %.2f kN", F_by_web / 1000.0);
    EXPECT_NE(web.find(text), std::string::npos) << web;
    Expect_Printed(list, {"fin-plate weld, equivalent stress", "Schwei\xe1nahtnachweis", "1,w,Ed", fin_sigma_eq,
                          "N/mm\xfd"});
    // No normal stress, no line of it; the lever from the hinge stands beside the weld.
    EXPECT_TRUE(Line_After(list, "Schwei\xe1nahtnachweis", "2,w,Ed").empty());
    EXPECT_FALSE(Line_After(list, "Schwei\xe1nahtnachweis", "mit  e\xce\\x\xcer = 0.0 mm").empty());
    const std::string weld = Line_After(list, "Sicherheit der Modellbildung", "erf a");
    std::snprintf(text, sizeof text, "= %.2f mm", a_required);
    EXPECT_NE(weld.find(text), std::string::npos) << weld;
}

// The bolted cleats (two L100X10, 150 long, S235, two rows of M20 10.9 in
// 22 mm holes at the secondary beam) under the second case, N_Ed 5 kN.
TEST(ExampleResistances, BothCleatsCarryTheNormalForceAndTheBoltsHaveTheNormalHead) {
    // Net section of one leg, EN 1993-1-1 6.2.3 (2)(b):
    //   A_net = (150 - 2·22) · 10 = 1060 mm²;
    //   N_u,Rd = 0.9 · 1060 · 360 / 1.25 = 274 752 N per cleat,
    //   both cleats N_Rd,1 = 2 · 274 752 = 549 504 N = 549.5 kN (the bolts
    //   under V and N give a utilisation, no N_Rd).
    const double N_u = 0.9 * (150.0 - 2.0 * 22.0) * 10.0 * 360.0 / 1.25;

    const std::string list = Example_List("cleats_bolted");
    ASSERT_FALSE(list.empty());
    const std::string line = Line_After(list, "Winkelschenkel 1 mit Zug (Netto)", "Rd,1");
    char text[48];
    std::snprintf(text, sizeof text, "= %.1f kN", 2.0 * N_u / 1000.0);
    EXPECT_NE(line.find(text), std::string::npos) << line;
    EXPECT_NE(line.find("= 2\xCE/.\xCErN\xCE\\t,Rd\xCEr"), std::string::npos) << line;
    // The bolts are described with the normal head the checks compute with
    // (d_m of the punching resistance from s 30 and e 32.95 mm).
    EXPECT_NE(list.find("Schraubengr\x94\xe1" "e M20, normale Schl\x81sselweite"), std::string::npos);
    EXPECT_EQ(list.find("gro\xe1" "e Schl\x81sselweite"), std::string::npos);

    // The four bolts at the main beam in tension (Table 3.4): the bolt
    //   F_t,Rd = k_2 f_ub A_s / γ_M2 = 0.9 · 1000 · 245 / 1.25 = 176 400 N,
    // the punching of the 8.6 mm web (d_m = (30 + 32.95)/2 = 31.475 mm)
    //   B_p,Rd = 0.6 π d_m t_p f_u / γ_M2 = 0.6 · π · 31.475 · 8.6 · 360 / 1.25 = 146 954 N,
    // which governs: N_Rd,1 = 4 · 146 954 = 587.8 kN.
    const double B_p = 0.6 * kPi * 31.475 * 8.6 * 360.0 / 1.25;
    const std::string bolts = Line_After(list, "Schrauben mit Zug", "N\xCE\\Rd,1");
    std::snprintf(text, sizeof text, "= 4\xCE/.\xCErB\xCE\\p,Rd\xCEr = 4\xCE/.\xCEr%.2f = %.1f kN", B_p / 1000.0,
                  4.0 * B_p / 1000.0);
    EXPECT_NE(bolts.find(text), std::string::npos) << bolts;
    EXPECT_NE(bolts.find("F\xCE\\t,Rd\xCEr = 176.40 kN"), std::string::npos) << bolts;
}

}  // namespace
