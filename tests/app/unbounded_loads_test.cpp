// Batch runs of the bundled examples with load cases no connection carries,
// and with loads the design handles but used to describe wrongly:
//   - a force beyond 100 000 kN is refused by the data check with a line that
//     names the load case, the force, its value and the bound; the list says
//     "Fehler in den Eingabedaten" and never "Nachweis erbracht";
//   - a force in the input file that is no number makes the file unreadable:
//     no list is written, and the run says why;
//   - a compression is verified against the compression resistances, and
//     the comparison line keeps its sign;
//   - an overloaded weld is a check that did not pass, not an error of the
//     calculation.
//
// The input file is the example's own with the connection block written anew
// from the changed record; the annex block after it stays as it is.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

const char* const kRight = cp850("Träger rechts: ");
const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

using Change = void (*)(JointLoadCase* c, double value);

class UnboundedLoads : public JointTest {
protected:
    TempFolder work;
    std::string output;  // what the last run wrote on its terminal

    // The example's input file with every load case of both tables changed;
    // empty when the example cannot be read.
    std::string Changed_Input(const char* example, Change change, double value) {
        return Example_Input_Changed(example, [&](ConnectionRecord* record) {
            if (!record->side[kSideRight].present) return false;
            for (JointLoadCase* cases : {record->loads.cases_a, record->loads.cases_b}) {
                for (int c = 0; cases != nullptr && c < record->loads.count; ++c) change(&cases[c], value);
            }
            return true;
        });
    }

    // The printed list of a batch run of the input (empty when none was
    // written).
    std::string Batch_List(const char* example, const std::string& input) {
        std::string list = Example_Batch_List(work, example, input);
        output = File_Content(work.file("out.txt"));
        return list;
    }

    // A run the data check refused: the finding's whole line, the input
    // error, no "ok" under the check's heading, no calculation and nothing
    // proven.
    void Expect_Refused(const std::string& list, const std::string& finding) {
        ASSERT_FALSE(list.empty());
        const std::string line = std::string(" ") + kRight + finding + " " + Mark_Error() + "\n";
        EXPECT_NE(list.find(line), std::string::npos) << "no line " << line;
        EXPECT_NE(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
        EXPECT_EQ(list.find(cp850("Datencheck\n") + std::string(" ") + Mark_Ok()), std::string::npos);
        EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
        EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
    }
};

// The shear force of the report, 99 999 999 999 kN, and a compression of
// 10^9 kN on every connection type.
TEST_F(UnboundedLoads, AForceNoConnectionCarriesIsRefusedByTheDataCheck) {
    const std::string shear = Batch_List(
        "fin_plate", Changed_Input("fin_plate", [](JointLoadCase* c, double v) { c->V1z = v; }, 99999999999e3));
    Expect_Refused(shear, cp850("Fehler Schnittgröße Lk 1: Querkraft V╬\\1,Ed╬r = 99999999999.0 kN, zulässig "
                                "≤ 100000.0 kN"));

    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const std::string list =
            Batch_List(example, Changed_Input(example, [](JointLoadCase* c, double v) { c->N1 = v; }, -1e12));
        Expect_Refused(list, cp850("Fehler Schnittgröße Lk 1: Normalkraft N╬\\1,Ed╬r = -1000000000.0 kN, zulässig "
                                   "≥ -100000.0 kN"));
    }
}

// The input file's reader takes decimal numbers only: a load written as
// "nan" or "inf" makes the file unreadable, and the batch run writes no list
// that could be taken for one of it.
TEST_F(UnboundedLoads, ALoadThatIsNoNumberInTheFileWritesNoList) {
    const std::string input = Changed_Input("fin_plate", [](JointLoadCase* c, double) { c->N1 = 12345.678; }, 0.0);
    ASSERT_NE(input.find("12345.678000"), std::string::npos);
    for (const char* word : {"nan", "inf", "-inf"}) {
        SCOPED_TRACE(word);
        std::string damaged = input;
        for (size_t at = damaged.find("12345.678000"); at != std::string::npos; at = damaged.find("12345.678000")) {
            damaged.replace(at, 12, word);
        }
        EXPECT_TRUE(Batch_List("fin_plate", damaged).empty());
        EXPECT_NE(output.find("cannot read the input file"), std::string::npos) << output;
        EXPECT_NE(output.find("load cases"), std::string::npos) << output;
    }
}

// The fin plate (t = 10 mm, b = 150 mm, S235, γ_M0 = 1.0) pressed with
// 100 kN: the normal-force half takes the compression checks, and the
// comparison keeps the sign of N_Ed.
//   plate in compression: N_c,Rd = A·f_y/γ_M0 = 150·10·235/1.0 = 352 500 N = 352.5 kN
//   plate in bending under the eccentric force (e_y = (t_p + t_w)/2 =
//   (10 + 7.1)/2 = 8.55 mm, e_z = z_s − ü_o − b/2 = 150 − 60 − 75 = 15 mm;
//   A = 1500 mm², W_y = 10·150²/6 = 37 500 mm³, W_z = 150·10²/6 = 2500 mm³):
//   N_Rd = f_y/γ_M0 / (1/A + e_z/W_y + e_y/W_z)
//        = 235 / (0.000667 + 0.000400 + 0.003420) = 235 / 0.0044867 = 52 378 N = 52.4 kN,
//   the smallest of the half; U = 100 / 52.378 = 1.909.
TEST_F(UnboundedLoads, ACompressionIsCheckedAndPrintedAsCompression) {
    const std::string list =
        Batch_List("fin_plate", Changed_Input("fin_plate", [](JointLoadCase* c, double v) { c->N1 = v; }, -100e3));
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.find(cp850(" Drucktragfähigkeit N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 352.50 kN\n")),
              std::string::npos);
    EXPECT_NE(list.find(cp850("(1/A+e╬\\z╬r/W╬\\y╬r+e╬\\y╬r/W╬\\z╬r) = 52.38 kN\n")), std::string::npos);
    // The bolts under both forces give a utilisation, no resistance: the
    // compression is N_Rd,1, the bending N_Rd,2.
    EXPECT_NE(list.find(cp850("╬HDrucktragfähigkeit: min N╬\\Rd,F╬r = N╬\\Rd,2╬r╬H = 52.4 kN\n")), std::string::npos);
    const std::string comparison = std::string(cp850(" N╬\\Ed╬r = -100.0 kN (Druck): ╬t|N╬\\Ed╬r| / min N╬\\Rd╬r = "
                                                     "1.909  >  1  ")) +
                                   Mark_Not_Ok() + "\n";
    EXPECT_NE(list.find(comparison), std::string::npos) << "no line " << comparison;
    EXPECT_EQ(list.find(cp850("N╬\\Ed╬r = 100.0 kN")), std::string::npos);
    EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);

    // The same force as tension compares as it stands.
    const std::string tension =
        Batch_List("fin_plate", Changed_Input("fin_plate", [](JointLoadCase* c, double v) { c->N1 = v; }, 100e3));
    EXPECT_NE(tension.find(std::string(cp850(" N╬\\Ed╬r = 100.0 kN: ╬tN╬\\Ed╬r / min N╬\\Rd╬r = 1.909  >  1  ")) +
                           Mark_Not_Ok() + "\n"),
              std::string::npos);
    EXPECT_EQ(tension.find("(Druck)"), std::string::npos);
}

// 200 kN on the fin plate overloads its weld (U_w = 1.190): the weld's own
// lines and the result say so; no line claims the calculation failed.
TEST_F(UnboundedLoads, AnOverloadedWeldIsNoCalculationError) {
    const std::string list =
        Batch_List("fin_plate", Changed_Input("fin_plate", [](JointLoadCase* c, double v) { c->V1z = v; }, 200e3));
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.find(std::string(cp850("U╬\\w╬r = 1.190  >  1  ")) + Mark_Not_Ok()), std::string::npos);
    EXPECT_NE(list.find(cp850("Versagen beim Schweißnahtnachweis (rechts): U = 1.190")), std::string::npos);
    EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
    EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
}

// A normal force of 1 N beside the example's shear. A list never proves a
// connection under a resistance line it shows as 0.0 kN; and the bolts
// under both forces give a utilisation of their own, not a resistance
// N_Rd = |N_Ed| / U in the proportion of the loads, so none is shown.
TEST_F(UnboundedLoads, NoListProvesAConnectionBesideAResistanceShownAsZero) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const std::string list =
            Batch_List(example, Changed_Input(example, [](JointLoadCase* c, double v) { c->N1 = v; }, -1.0));
        ASSERT_FALSE(list.empty());
        const bool zero_shown = list.find(cp850("╬r = 0.0 kN\n")) != std::string::npos;
        if (zero_shown) {
            EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
        }
    }
    // The finding's own case: no resistance worked back from the load, and
    // the shear case it nearly is is proven.
    const std::string list = Batch_List(
        "cleats_bolted", Changed_Input("cleats_bolted", [](JointLoadCase* c, double v) { c->N1 = v; }, -1.0));
    EXPECT_EQ(list.find(cp850("Rd,1╬r = 0.0 kN")), std::string::npos);
    EXPECT_EQ(list.find(cp850("╬r = 0.0 kN\n")), std::string::npos);
    EXPECT_NE(list.find(Verdict_Proven()), std::string::npos);
    // The bolt's own resistance stays what the standard gives, whatever the
    // load: M20 10.9 with its shank in the shear plane, EN 1993-1-8
    // Table 3.4: F_v,Rd = alpha_v f_ub A / gamma_M2 = 0.6 * 1000 * 314.16 /
    // 1.25 = 150 796 N = 150.80 kN.
    const std::string bolt = cp850("F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 150.80 kN");
    EXPECT_NE(list.find(bolt), std::string::npos);
}

}  // namespace
