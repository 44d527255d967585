// The forces act where the list says, at the hinge, and every lever of the
// connection's own parts is measured from there: the bundled examples on a
// column flange at V_Ed = 40 kN, checked against values worked out by hand
// from EN 1993-1-8, and each example on the three supports, whose
// supported side must come out alike.
//
// The examples: an IPE300 (t_w 7.1 mm, S235: f_y 235, f_u 360 N/mm²) on an
// IPE400 (as a column flange its axis lies h/2 = 200 mm behind the face),
// two rows of M20 10.9 (d_0 22 mm, f_ub 1000 N/mm², shank in the shear
// plane: F_v,Rd = 0.6·1000·314.16/1.25 = 150 796 N) at 40 + 70 mm, the bolt
// column 40 mm from the element's free end, elements projecting 100 mm,
// gap s = 10 mm; γ_M0 1.0, γ_M2 1.25, β_w 0.8.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "joint/print_control.h"
#include "listout/report_markup.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

constexpr const char* kExamples[] = {"cleats_bolted", "cleats_bolted_welded", "end_plate", "fin_plate"};

// Every load case of the example: V_Ed = 40 kN on the right side, nothing else.
void Forty_Kilonewtons(ConnectionRecord* r) {
    for (JointLoadCase* cases : {r->loads.cases_a, r->loads.cases_b}) {
        if (cases == nullptr) continue;
        for (int c = 0; c < r->loads.count; ++c) {
            cases[c].N1 = cases[c].V1y = cases[c].N2 = cases[c].V2z = cases[c].V2y = 0.0;
            cases[c].V1z = 40000.0;
        }
    }
}

struct Run {
    const char* example;
    int support;
    int hinge_at_main_beam = 1;
    int level = 0;  // the example's own results level when 0
};

std::string List_Of(const TempFolder& work, const Run& run) {
    return Example_Batch_List(work, run.example, Example_Input_Changed(run.example, [&run](ConnectionRecord* r) {
                                  r->support = run.support;
                                  r->hinge_at_main_beam = run.hinge_at_main_beam;
                                  if (run.level > 0) r->print_control.results_level = run.level;
                                  r->print_control.intermediate_results = 1;
                                  Forty_Kilonewtons(r);
                                  return true;
                              }));
}

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

class HingeLevers : public JointTest {
protected:
    TempFolder work;
};

// Two cleats on the column flange. The list says: "Gelenk im Anschnitt von
// Winkelschenkel und Hauptträger"; the bolts through the beam web lie
// 100 - 40 = 60 mm from that face (it was 60 + 200 from the column's axis).
//   M = 40 000 · 60 = 2.4e6 N mm over the two bolts 70 apart:
//   T_y = 2.4e6 / (2 · 35²) · 35 = 34 286 N, T_z = 20 000 N,
//   T = (34 286² + 20 000²)^½ = 39 693 N;
//   bolts in double shear: V_Rd,1 = 40 000 · 2 · 150 796 / 39 693 = 303.9 kN;
//   the beam web in bearing across (t_w 7.1, e_1 = 100 - 10 - 40 = 50 to
//   the beam's end, Table 3.4): F_b,y = 2.5 · 50/66 · 360 · 20 · 7.1 / 1.25
//   = 77 455 N, U_y = 34 286 / 77 455 = 0.4427, V_Rd,5 = 40/0.4427 = 90.4 kN,
//   the least: U = 40/90.36 = 0.443, proven (with the lever from the axis
//   T_y was 148.57 kN and the joint failed at U = 1.918).
TEST_F(HingeLevers, TwoCleatsOnAColumnFlangeByHand) {
    const std::string list = List_Of(work, {"cleats_bolted", kSupportColumnFlange});
    ASSERT_FALSE(list.empty());
    const std::string side = cp850("Winkelschenkel am Nebenträger");
    EXPECT_FALSE(Line_After(list, side, cp850("Hebelarm z = 60.0 mm (Gelenk bis Schwerpunkt der Schrauben)")).empty());
    EXPECT_FALSE(Line_After(list, side, cp850("T╬\\y,1╬r = 34.29 kN")).empty());
    EXPECT_FALSE(Line_After(list, side, cp850("T╬\\1╬r = 39.69 kN")).empty());
    EXPECT_FALSE(Line_After(list, side, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 303.9 kN")).empty());
    EXPECT_FALSE(Line_After(list, side, cp850("F╬\\b,y,1╬r = 77.45 kN")).empty());
    EXPECT_FALSE(Line_After(list, side, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,5╬r = 90.4 kN")).empty());
    EXPECT_TRUE(Has(list, cp850("V╬\\Ed╬r / min V╬\\Rd╬r = 0.443  <  1")));
    EXPECT_TRUE(Has(list, Verdict_Proven()));
}

// Two cleats welded to the beam web, on the column flange: each leg's welds
// (4 x 90 at top and bottom, 4 x 150 at the toe, the leg 100 long beyond the
// gap s = 10) have their centroid 90 · (90 + 150) / (2 · 90 + 150) = 65.45 mm
// beyond the beam's end, 75.45 mm from the face (the lever was measured to
// the leg's middle, 55 mm, nearer the hinge, and from the column's axis
// before that), so M_x' = 40 kN · 0.07545 m = 3.02 kNm. The gap s = 10 <
// t_2 + r leaves no room for the fourth edge: the open group carries M_x'/2
// = 1.509 kNm by its polar modulus:
//   I_w,y = 720 · 75² + 4 · 150³/12 = 5 175 000 mm⁴,
//   I_w,z = 8 · 90³/12 + 720 · 20.45² + 600 · 24.55² = 1 148 700 mm⁴,
//   r_max = (65.45² + 75²)^½ = 99.54 mm, W_w,t = 6 323 700 / 99.54 = 63 530 mm³,
//   τ_T = 1.509·10⁶ / 63 530 = 23.76 N/mm² with the toe's shear
//   20 000 / (4 · 150) = 33.33: √3 · 57.09 = 98.88 N/mm²,
//   U_w = 98.88 / (360 / (0.8 · 1.25)) = 0.275 (it was 0.160, the twist left out).
TEST_F(HingeLevers, WeldedCleatsOnAColumnFlangeByHand) {
    const std::string list = List_Of(work, {"cleats_bolted_welded", kSupportColumnFlange, 1, kResultsDetailed});
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(Has(list, cp850("Torsionsmoment M╬\\x,Ed╬r' = V╬\\z,Ed╬r╬/.╬r0.075 = 3.02 kNm\n")));
    EXPECT_FALSE(Line_After(list, cp850("Schweißnahtnachweis"), cp850("1,w,Ed╬r = 98.88 N/mm²")).empty());
    EXPECT_FALSE(Line_After(list, cp850("Schweißnahtnachweis"), cp850("U╬\\w╬r = 0.275")).empty());
}

// The end plate on the column flange: the hinge lies at the plate's face on
// the flange, the web's welds t_p = 10 mm from it (the lever was
// t_p + h/2 = 210 mm: σ_2,w = 197.99 N/mm², U_w = 1.112, not proven). Two
// fillets a 4 mm along the plate's 150 mm, 4.5.3.2:
//   τ_∥ = 40 000 / (2 · 4 · 150) = 33.33 N/mm²;
//   M = 40 000 · 10 = 0.40 kNm over W = 2 · 4 · 150²/6 = 30 000 mm³:
//   σ_w = 13.33, σ_⊥ = τ_⊥ = 9.43 N/mm²;
//   √(9.43² + 3 (9.43² + 33.33²)) = 60.74 N/mm², U_w = 60.74/360 = 0.169.
TEST_F(HingeLevers, AnEndPlateOnAColumnFlangeByHand) {
    const std::string list = List_Of(work, {"end_plate", kSupportColumnFlange, 1, kResultsStandard});
    ASSERT_FALSE(list.empty());
    const std::string weld = cp850("Schweißnahtnachweis");
    EXPECT_FALSE(Line_After(list, weld, cp850("= 0.40 kNm  mit  e╬\\x╬r = 10.0 mm")).empty());
    EXPECT_FALSE(Line_After(list, weld, cp850("1,w,Ed╬r = 60.74 N/mm²")).empty());
    EXPECT_FALSE(Line_After(list, weld, cp850("2,w,Ed╬r = 9.43 N/mm²")).empty());
    EXPECT_FALSE(Line_After(list, weld, cp850("U╬\\w╬r = 0.169")).empty());
    EXPECT_TRUE(Has(list, Verdict_Proven()));
}

// The fin plate on the column flange, hinged at the face: its bolts 60 mm
// from it (T_y = 34 286 N, T = 39 693 N as for the cleats), in single shear:
//   V_Rd,1 = 40 000 · 150 796 / 39 693 = 152.0 kN (with the lever from the
//   column's axis, 260 mm: T_y = 148.57 kN and 40.2 kN);
// the weld lies at the hinge: no bending moment, no lever (e_x = 0).
// Hinged at its bolt group instead, the bolts carry V alone,
//   T = 20 000 N: V_Rd,1 = 40 000 · 150 796 / 20 000 = 301.6 kN,
// and the plate and its weld carry V · e, e = 60 mm from the bolts to the
// weld: beside the weld (W_el = 10 · 150²/6 = 37 500 mm³, W_t = 10² · 150/3
// = 5000 mm³, h' = e_y = (10 + 7.1)/2 = 8.55 mm)
//   V_Rd = 235/((60/37500)² + 3 (8.55/5000)²)^½ = 69 808 N;
// the weld: M_y = 40 kN · (-0.060 m) = -2.40 kNm.
TEST_F(HingeLevers, AFinPlateOnAColumnFlangeByHand) {
    const std::string at_face = List_Of(work, {"fin_plate", kSupportColumnFlange, 1, kResultsStandard});
    ASSERT_FALSE(at_face.empty());
    EXPECT_TRUE(Has(at_face, cp850("Hebelarm z = 60.0 mm (Gelenk bis Schwerpunkt der Schrauben)\n")));
    EXPECT_TRUE(Has(at_face, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 152.0 kN\n")));
    EXPECT_FALSE(Line_After(at_face, cp850("Schweißnahtnachweis"), cp850("mit  e╬\\x╬r = 0.0 mm")).empty());
    EXPECT_TRUE(Has(at_face, Verdict_Proven()));

    const std::string at_bolts = List_Of(work, {"fin_plate", kSupportColumnFlange, 0, kResultsStandard});
    ASSERT_FALSE(at_bolts.empty());
    EXPECT_TRUE(Has(at_bolts, cp850("im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers")));
    EXPECT_TRUE(Has(at_bolts, cp850("Hebelarm z = 0.0 mm (Gelenk bis Schwerpunkt der Schrauben)\n")));
    EXPECT_TRUE(Has(at_bolts, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 301.6 kN\n")));
    EXPECT_TRUE(Has(at_bolts, cp850("╬SNachweis neben der Schweißnaht bei b' = 60.0 mm\n")));
    EXPECT_TRUE(Has(at_bolts, cp850("= 69.81 kN\n")));
    EXPECT_FALSE(Line_After(at_bolts, cp850("Schweißnahtnachweis"), cp850("= -2.40 kNm")).empty());
    EXPECT_FALSE(Line_After(at_bolts, cp850("Schweißnahtnachweis"), cp850("mit  e╬\\x╬r = -60.0 mm")).empty());
}

// The printed lines of the side at the secondary beam, in order: the bolt
// group's lever and forces, every check of the element and of the beam web
// at the bolts, and the welds of the secondary side, as far as the
// supporting member is no part of them. What belongs to the support stays
// out: its own checks and the web's block and notch, which exist on a beam
// web only (there the secondary beam is notched to clear the flanges).
std::vector<std::string> Supported_Side(const std::string& list, const char* example) {
    const std::string H = "\xCE" "H";
    std::vector<std::string> out;
    bool inside = false, skipping = false;
    const std::string example_name = example;
    const bool fin = example_name == "fin_plate";
    const std::string start = fin ? cp850("Tragfähigkeit der Verbindung")
                              : example_name == "cleats_bolted" ? cp850("Winkelschenkel am Nebenträger")
                                                                : cp850("Schweißnahtnachweis");
    for (const std::string& line : Lines_Of(list)) {
        if (line.empty() || line[0] != ' ' || (line.size() > 1 && (isdigit(static_cast<unsigned char>(line[1])) ||
                                                                   line[1] == '-'))) {
            continue;  // layout and drawing records
        }
        const bool heading = Has(line, H);
        if (Has(line, start)) inside = true;
        if (!inside) continue;
        if (heading && (Has(line, cp850("Nachweis der Verbindung")) || Has(line, cp850("Minimale Tragfähigkeit")) ||
                        Has(line, cp850("Querschnittsnachweis")) || Has(line, cp850("Nachweisergebnis")))) {
            inside = false;
            continue;
        }
        if (heading) skipping = Has(line, cp850("(NT) mit Zug und Schub"));
        if (skipping) continue;
        // The least resistance takes the web's block in; its bolts and
        // plates stand on their own lines.
        if (Has(line, cp850("Querkrafttragfähigkeit: min V"))) continue;
        out.push_back(line);
    }
    return out;
}

// Each bundled example on the three supports designs its supported side
// alike: the same lever, bolt forces, resistances and welds on a beam web,
// a column flange and a plate.
TEST_F(HingeLevers, EverySupportDesignsTheSupportedSideAlike) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        std::vector<std::string> sides[3];
        for (int support : {kSupportBeamWeb, kSupportColumnFlange, kSupportPlate}) {
            SCOPED_TRACE(support);
            const std::string list = List_Of(work, {example, support});
            ASSERT_FALSE(list.empty());
            sides[support] = Supported_Side(list, example);
            EXPECT_GT(sides[support].size(), 3u);
        }
        EXPECT_EQ(sides[kSupportColumnFlange], sides[kSupportBeamWeb]);
        EXPECT_EQ(sides[kSupportPlate], sides[kSupportBeamWeb]);
    }
}

}  // namespace
