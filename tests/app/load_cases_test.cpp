// Batch runs of load cases beside the shear-only ones the examples hold: a
// pure normal force (tying) on the design guide's double angle cleats, and
// small normal forces of both signs on the bolted cleats example. Each is
// designed as the standard designs it: a half without force is left out,
// nothing is formed as 0/0, and a value worked back from a utilisation never
// stands as a resistance.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "section/section_record.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

bool Has(const std::string& list, const std::string& part) { return list.find(part) != std::string::npos; }

// A resistance (a line with "Rd") printed as 0.0 kN: one formed from a load
// that hardly exists.
bool Zero_Resistance_Shown(const std::string& list) {
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(start, end - start);
        for (size_t at = line.find(" = 0.0 kN"); at != std::string::npos; at = line.find(" = 0.0 kN", at + 1)) {
            // A load of 0.0 kN (N_Ed = 0.0 kN, V_1,Ed = 0.0 kN with its
            // markup) is none; a resistance names "Rd" just before.
            const std::string name = line.substr(at >= 12 ? at - 12 : 0, at >= 12 ? 12 : at);
            if (name.find("Ed") == std::string::npos && name.find("Rd") != std::string::npos) return true;
        }
        start = end + 1;
    }
    return false;
}

// The value after the first occurrence of text, or -1 when it is missing.
double Value_After(const std::string& list, const std::string& text) {
    const size_t at = list.find(text);
    if (at == std::string::npos) return -1.0;
    return std::strtod(list.c_str() + at + text.size(), nullptr);
}

// The design guide's double angle cleats (bolted to both beams): an IPE A 550
// in S275 between two L 90 × 10, six rows of M20 8.8 at 40 + 5·70 on a
// column flange, the cleats 430 long and 50 below the beam's top.
bool Worked_Cleats(ConnectionRecord* r, double N, double V, int method) {
    r->type = kTypeCleatsBolted;
    r->method = method;
    r->support = kSupportColumnFlange;
    if (Set_Section_From_Name(&r->main_beam, "HE300B") != 0) return false;
    ConnectionSide& s = r->side[kSideRight];
    if (Set_Section_From_Name(&s.beam, "IPEA550") != 0) return false;
    s.beam.material.index = 1;  // S275
    if (Set_Section_From_Name(&s.cleat, "L90X10") != 0) return false;
    r->uniform_material.index = 1;
    s.b_a = 430.0;
    s.ue_o = 50.0;
    s.n_z_ht = 6;
    s.n_z = 6;
    s.e_z_ht[0] = s.d_z[0] = 40.0;
    for (int k = 1; k < 6; ++k) s.e_z_ht[k] = s.d_z[k] = 70.0;
    s.n_x_ht = 2;
    s.e_x0_ht = 40.0;
    s.n_y = 1;
    s.d_y[0] = 40.0;
    r->fastener.class_index = 5;  // 8.8
    r->side[kSideLeft].present = 0;
    for (JointLoadCase* cases : {r->loads.cases_a, r->loads.cases_b}) {
        for (int c = 0; c < r->loads.count; ++c) {
            cases[c].N1 = N;
            cases[c].V1z = V;
        }
    }
    r->loads.count = 1;
    return true;
}

class LoadCases : public JointTest {
protected:
    TempFolder work;
};

// The guide's tying check with the ECCS method: N_Ed = 370 kN, V_Ed = 0. No
// shear check is made (there is no shear force to form V_Rd = V_Ed / U
// from), the tying resistances are the true ones and the joint is proven:
//   bolts at the column in tension, k_2 kept with γ_Mu (EN 1993-1-8 Table 3.4):
//     F_t,Rd = 0.9·800·245/1.1 = 160 363.6 N, 12 bolts 1924.4 kN;
//   the beam web in bearing along the beam (EN 1993-1-8 Table 3.4), e_1 = 40
//   to the beam's end, the rows 70 apart and 90 below its top:
//     α_b = min(40/(3·22), 800/430, 1) = 0.6061,
//     k_1 = min(2.8·90/22 - 1.7, 1.4·70/22 - 1.7, 2.5) = 2.5,
//     F_b,y,Rd = 2.5·0.6061·430·20·9.0/1.1 = 106 612 N;
//   the cleats in bending at the column, 538.8 kN (the model's four bolts
//   (4·430/6 - 3·70)/2 = 38.3 from its ends, so that 6/4 of its length
//   2·(38.3 + 70) + 70 = 286.7 stays within the 430 mm legs; l_eff =
//   0.5·b_p = 143.3, with e = 40 it was 145 and 545.0 kN);
//   governing: the beam web torn out between the outer rows (EN 1993-1-8
//   3.10.2(3)): the force acts in the beam's axis, z_s - ü_o = 273.5 - 50 =
//   223.5 below the legs' top, 8.5 mm below the bolts' centre (40 + 2.5·70 =
//   215), so the block is loaded eccentrically: t_w 9.0, A_nt = 9·(350 -
//   5·22) = 2160 mm², A_nv = 2·9·(40 - 11) = 522 mm² (the column 90 - 10 - 40
//   = 40 from the beam's end),
//     N_Rd = 0.5·430·2160/1.1 + 522·275/√3 = 422 181.8 + 82 879.4 = 505.1 kN
//     (γ_Mu in place of γ_M2, as the tying block's heading states; 454.4 kN
//     with the record's 1.25),
//   so N_Ed / min N_Rd = 370/505.1 = 0.733.
TEST_F(LoadCases, TheWorkedCleatsUnderTyingAlone) {
    const std::string input = Example_Input_Changed(
        "cleats_bolted", [](ConnectionRecord* r) { return Worked_Cleats(r, 370000.0, 0.0, kMethodEccs); });
    ASSERT_FALSE(input.empty());
    const std::string list = Example_Batch_List(work, "cleats_bolted", input);
    EXPECT_TRUE(Has(list, std::string("\xce" "B") + Verdict_Proven()));
    EXPECT_FALSE(Has(list, cp850("Tragfähigkeit nicht gewährleistet")));
    EXPECT_FALSE(Has(list, cp850("Tragfähigkeit 0")));
    EXPECT_FALSE(Zero_Resistance_Shown(list));
    EXPECT_FALSE(Has(list, cp850("Querkrafttragfähigkeit gesamt")));
    EXPECT_TRUE(Has(list, cp850("N╬\\Rd,1╬r = 12╬/.╬rF╬\\t,Rd╬r = 12╬/.╬r160.36 = 1924.4 kN")));
    EXPECT_TRUE(Has(list, cp850("F╬\\b,y,1╬r = 106.61 kN")));
    EXPECT_TRUE(Has(list, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 2╬/.╬r6/4╬/.╬rF╬\\t,ep,Rd,1╬r = 538.8 kN")));
    EXPECT_TRUE(Has(list, cp850("Normalkraft außermittig zum Schwerpunkt der Schrauben: e╬\\z╬r = z╬\\s╬r - "
                                "ü╬\\o╬r - z╬\\Schr╬r = 273.5 - 50.0 - 215.0 = 8.5 mm")));
    EXPECT_TRUE(Has(list, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,6╬r = 505.1 kN")));
    EXPECT_NEAR(Value_After(list, cp850("min N╬\\Rd╬r = ")), 505.1, 1e-9);
    EXPECT_NEAR(Value_After(list, cp850("N╬\\Ed╬r / min N╬\\Rd╬r = ")), 0.733, 1e-9);

    // The conventional method proves it as well, with its own resistances.
    const std::string conventional = Example_Batch_List(
        work, "cleats_bolted", Example_Input_Changed("cleats_bolted", [](ConnectionRecord* r) {
            return Worked_Cleats(r, 370000.0, 0.0, kMethodConventional);
        }));
    EXPECT_TRUE(Has(conventional, std::string("\xce" "B") + Verdict_Proven()));
    EXPECT_FALSE(Zero_Resistance_Shown(conventional));
}

// The bolted cleats' load case 2 (V_Ed = 45 kN) with a normal force of a few
// newtons, in tension and in compression, is the shear case it nearly is:
// proven, with the utilisations of N = 0 within 0.001. The bolts at the beam
// web carry both forces at once; their utilisation is shown by its own name,
// and no value worked back from it (|N_Ed| / U, V_Ed / U) stands in a list
// of resistances.
TEST_F(LoadCases, SmallNormalForcesOnTheBoltedCleats) {
    auto run = [&](double N) {
        return Example_Batch_List(work, "cleats_bolted", Example_Input_Changed("cleats_bolted", [N](ConnectionRecord* r) {
                                      if (r->loads.count < 2) return false;
                                      r->loads.cases_a[1].N1 = N;
                                      r->loads.cases_b[1].N1 = N;
                                      return true;
                                  }));
    };
    const std::string case_2 = cp850("Maximale Ausnutzung [Lk 2]:");
    auto case_2_U = [&](const std::string& list) {
        const size_t at = list.find(case_2);
        return at == std::string::npos ? -1.0 : Value_After(list.substr(at), "max U = ");
    };
    const std::string plain = run(0.0);
    const double U_0 = case_2_U(plain);
    ASSERT_GT(U_0, 0.4);
    for (double N : {1.0, -1.0, 20.0, -20.0, 100.0, -100.0}) {
        SCOPED_TRACE(N);
        const std::string list = run(N);
        EXPECT_TRUE(Has(list, std::string("\xce" "B") + Verdict_Proven()));
        EXPECT_FALSE(Has(list, cp850("Tragfähigkeit 0")));
        EXPECT_FALSE(Zero_Resistance_Shown(list));
        EXPECT_NEAR(case_2_U(list), U_0, 0.001 + 1e-9);  // three decimals printed
        // The tying resistances are those of the plates, far above the load.
        EXPECT_GT(Value_After(list, cp850("min N╬\\Rd╬r = ")), 100.0);
        EXPECT_TRUE(Has(list, cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: ╬tmax U = ")));
    }
}

// The bolts' utilisation under both forces is judged as it stands: the
// bolted cleats' case 2 at V_Ed = 75 kN with N_Ed = 60 kN overloads the
// beam web in bearing under the resultant bolt forces while each force's
// own resistances suffice, and the joint is not proven.
TEST_F(LoadCases, TheBoltsUnderBothForcesFailTheJointOnTheirOwn) {
    const std::string list =
        Example_Batch_List(work, "cleats_bolted", Example_Input_Changed("cleats_bolted", [](ConnectionRecord* r) {
                               if (r->loads.count < 2) return false;
                               for (JointLoadCase* cases : {r->loads.cases_a, r->loads.cases_b}) {
                                   cases[1].N1 = 60000.0, cases[1].V1z = 75000.0;
                               }
                               return true;
                           }));
    EXPECT_FALSE(Has(list, Verdict_Proven()));
    EXPECT_TRUE(Has(list, cp850("Tragfähigkeit nicht gewährleistet")));
    EXPECT_LT(Value_After(list, cp850("V╬\\Ed╬r / min V╬\\Rd╬r = ")), 1.0);
    EXPECT_LT(Value_After(list, cp850("N╬\\Ed╬r / min N╬\\Rd╬r = ")), 1.0);
    EXPECT_GT(Value_After(list, cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: ╬tmax U = ")), 1.0);
    EXPECT_TRUE(Has(list, cp850("Versagen bei: Trägersteg (NT) mit Lochleibung (rechts)")));
}

// Every bundled connection under loads of a few newtons, a pure normal force
// or a pure shear of either sign: a case the standard proves at once. The
// section of the secondary beam has nothing to check at a point where the
// forces are below what its check counts (0.01 kN, 0.001 kNm), and the
// joint's checks form no resistance from a force that is not there.
TEST_F(LoadCases, EveryExampleUnderAFewNewtons) {
    const struct {
        double N, V;
    } loads[] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}, {20.0, 0.0}, {0.0, 20.0}, {9.99, 9.99}, {0.0, 12.0}};
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        for (const auto& load : loads) {
            SCOPED_TRACE(std::string(example) + " N = " + std::to_string(load.N) + " V = " + std::to_string(load.V));
            const std::string list = Example_Batch_List(
                work, example, Example_Input_Changed(example, [&load](ConnectionRecord* r) {
                    for (JointLoadCase* cases : {r->loads.cases_a, r->loads.cases_b}) {
                        for (int c = 0; cases != nullptr && c < r->loads.count; ++c) {
                            // Only a side with a beam can carry a force.
                            if (r->side[kSideRight].present) cases[c].N1 = load.N, cases[c].V1z = load.V;
                            if (r->side[kSideLeft].present) cases[c].N2 = load.N, cases[c].V2z = load.V;
                        }
                    }
                    return true;
                }));
            EXPECT_TRUE(Has(list, std::string("\xce" "B") + Verdict_Proven()));
            EXPECT_FALSE(Has(list, "Fehler bei"));
            EXPECT_FALSE(Zero_Resistance_Shown(list));
        }
    }
}

}  // namespace
