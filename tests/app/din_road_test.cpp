// The DIN 18800 road (design code 1, the four typified connections) reaches
// one verdict: every check of the typified calculation decides the load
// case where it is computed, what the road cannot design is refused by the
// data check, and the words of a proof stand only where every check passed.
//
// The first table runs the batch program on bundled examples changed to
// inputs the road cannot carry or cannot design: none may be proven, and
// the list names what failed. The second test runs every bundled example on
// the DIN road at several load scales and reads each list: a list with the
// words of a proof carries no mark of a failed rule and no utilisation
// above 1, and the typified printout's words of a proof stand only in a
// proven list.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

std::string Proven() { return std::string("\xce" "B") + Verdict_Proven(); }

// Every shear force V_z of both tables times f.
void Scale_Shear(ConnectionRecord* r, double f) {
    for (JointLoadCase* t : {r->loads.cases_a, r->loads.cases_b}) {
        if (t == nullptr) continue;
        for (int i = 0; i < r->loads.count; ++i) t[i].V1z *= f, t[i].V2z *= f;
    }
}

// The load case c of the table in force.
JointLoadCase& Case(ConnectionRecord* r, int c = 0) {
    return (r->loads.active == kLoadTableSecond ? r->loads.cases_b : r->loads.cases_a)[c];
}

class DinRoad : public ::testing::Test {
protected:
    TempFolder work;
    platform_test::EnvironmentOverride data{"DATA", GK_BINARY_DIR "/data"};

    std::string List(const char* example, const std::function<void(ConnectionRecord*)>& change) {
        const std::string input = Example_Input_Changed(example, [&](ConnectionRecord* r) {
            Example_On_Din_Road(example, r);
            change(r);
            return true;
        });
        EXPECT_FALSE(input.empty());
        return Example_Batch_List(work, example, input);
    }
};

struct Unprovable {
    const char* what;
    const char* example;
    std::function<void(ConnectionRecord*)> change;
    const char* named;  // what the list names, code page 850
    bool refused;       // by the data check
};

TEST_F(DinRoad, NoListProvesWhatTheRoadCannotCarryOrDesign) {
    const Unprovable cases[] = {
        // Checks of the typified calculation, decided where they are computed.
        {"welded cleats at 200 kN: the beam end alone (legs shorter than the notch)", "cleats_bolted_welded",
         [](ConnectionRecord* r) { Case(r).V1z = 200000.0; },
         cp850("Lk 1: Versagen bei: Querträger an der Ausklinkung (Schnitt 1 - 1) (rechts)"), false},
        {"welded cleats at 160 kN", "cleats_bolted_welded", [](ConnectionRecord* r) { Case(r).V1z = 160000.0; },
         cp850("Versagen bei: Querträger an der Ausklinkung (Schnitt 1 - 1) (rechts)"), false},
        {"welded cleats at 240 kN", "cleats_bolted_welded", [](ConnectionRecord* r) { Case(r).V1z = 240000.0; },
         cp850("Versagen bei: Querträger an der Ausklinkung (Schnitt 1 - 1) (rechts)"), false},
        {"welded cleats, gap 5 mm, loads x4: a fillet weld thicker than the thinner part allows",
         "cleats_bolted_welded",
         [](ConnectionRecord* r) {
             r->side[kSideRight].s = 5.0;
             Scale_Shear(r, 4.0);
         },
         cp850("Versagen bei: unzulässige Schweißnahtdicke (a > 0.7·min t) (rechts)"), false},
        {"fin plate with a pitch of 50 mm: bolt and edge distances", "fin_plate",
         [](ConnectionRecord* r) {
             for (int k = 1; k < kLayoutSlots; ++k) r->side[kSideRight].d_z[k] = 50.0;
         },
         cp850("Versagen bei: unzulässige Schrauben-/ Randabstände im Querträger (rechts)"), false},
        {"welded cleats: the entered throat below the required one", "cleats_bolted_welded",
         [](ConnectionRecord* r) {
             // ΔV = 145 - 134.2 = 10.8 kN on the angles; weld 1 needs more than 3 mm.
             Case(r).V1z = 145000.0;
             r->side[kSideRight].s = 5.0;
             r->side[kSideRight].a_w = 3.0;
         },
         cp850("Versagen bei: Kehlnaht 1: a╬\\w╬r = 3.0 mm < erf a╬\\w1╬r"), false},

        // Forces, sides and values the road refuses.
        {"welded cleats with N = +2000 kN", "cleats_bolted_welded", [](ConnectionRecord* r) { Case(r).N1 = 2e6; },
         cp850("Fehler DIN 18800 Lk 1: Normalkraft N╬\\1,Ed╬r = 2000.0 kN wird bei DIN 18800 nicht berücksichtigt"),
         true},
        {"bolted cleats with N = -400 kN", "cleats_bolted", [](ConnectionRecord* r) { Case(r).N1 = -4e5; },
         cp850("Normalkraft N╬\\1,Ed╬r = -400.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"end plate with N = +2000 kN", "end_plate", [](ConnectionRecord* r) { Case(r).N1 = 2e6; },
         cp850("Normalkraft N╬\\1,Ed╬r = 2000.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"fin plate with N = -400 kN", "fin_plate", [](ConnectionRecord* r) { Case(r).N1 = -4e5; },
         cp850("Normalkraft N╬\\1,Ed╬r = -400.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"bolted cleats as bundled (N = 5 kN in case 2)", "cleats_bolted",
         [](ConnectionRecord* r) { Case(r, 1).N1 = 5000.0; },
         cp850("Fehler DIN 18800 Lk 2: Normalkraft N╬\\1,Ed╬r = 5.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"fin plate with V_y = 200 kN", "fin_plate", [](ConnectionRecord* r) { Case(r).V1y = 2e5; },
         cp850("seitliche Querkraft V╬\\1y,Ed╬r = 200.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"end plate with V_y = 80 kN", "end_plate", [](ConnectionRecord* r) { Case(r).V1y = 8e4; },
         cp850("seitliche Querkraft V╬\\1y,Ed╬r = 80.0 kN wird bei DIN 18800 nicht berücksichtigt"), true},
        {"end plate, V_2 = 400 kN on the side without a beam", "end_plate",
         [](ConnectionRecord* r) { Case(r).V2z = 4e5; },
         cp850("Träger links: Fehler DIN 18800 Lk 1: Querkraft V╬\\2z,Ed╬r = 400.0 kN ohne Träger wird bei DIN "
               "18800 nicht berücksichtigt"),
         true},
        {"welded cleats, a loaded left beam beside the right one", "cleats_bolted_welded",
         [](ConnectionRecord* r) {
             ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
             Case(r).V2z = 4e5;
         },
         cp850("Träger links: Fehler DIN 18800: der linke Anschluss wird bei DIN 18800 nicht berücksichtigt"), true},
        {"end plate, bottom notch deeper than the top one", "end_plate",
         [](ConnectionRecord* r) {
             ConnectionSide& s = r->side[kSideRight];
             s.notch_ep_u = 1;
             s.e_u = 80.0;
             s.a_u = s.a_o;
         },
         cp850("untere Ausklinkung a╬\\u╬r = 90.0 mm, e╬\\u╬r = 80.0 mm ungleich der oberen"), true},
        {"fin plate with its notch", "fin_plate", [](ConnectionRecord* r) { r->side[kSideRight].notch_ep_o = 1; },
         cp850("Fehler DIN 18800: Ausklinkung (a╬\\o╬r = 90.0 mm, e╬\\o╬r = 40.0 mm"), true},
        {"end plate with gamma_M = 0.5", "end_plate", [](ConnectionRecord* r) { r->gamma_M = 0.5; },
         cp850("Fehler Teilsicherheitsbeiwert: γ╬\\M╬r = 0.500, zulässig ≥ 1.0 (DIN 18800)"), true},
        {"end plate with gamma_M = 0", "end_plate", [](ConnectionRecord* r) { r->gamma_M = 0.0; },
         cp850("Fehler Teilsicherheitsbeiwert: γ╬\\M╬r = 0.000, zulässig ≥ 1.0 (DIN 18800)"), true},
        {"welded cleats at a column flange", "cleats_bolted_welded",
         [](ConnectionRecord* r) { r->support = kSupportColumnFlange; },
         cp850("Fehler DIN 18800: Anschluss an einen Stützenflansch wird bei DIN 18800 nicht berücksichtigt"), true},
        // Entered values the road once replaced before its own check could
        // see them (the input file is read, and so corrected, before the
        // list is written). A secondary beam of f_y = 100 N/mm² has
        // τ_R,d = 100 / (√3 · 1.1) = 52.5 N/mm², not S235's
        // 240 / (√3 · 1.1) = 126.0 N/mm²: the beam end by the S235 value
        // carries 2.4 times what it does.
        {"end plate, a steel of the user's own for the secondary beam only", "end_plate",
         [](ConnectionRecord* r) {
             r->uniform_grade = 0;
             MaterialRecord& m = r->side[kSideRight].beam.material;
             m.user_values = 1;
             m.fy1 = m.fy2 = m.fy3 = 100.0;
             m.fu1 = m.fu2 = m.fu3 = 180.0;
         },
         cp850("Träger rechts: Fehler DIN 18800: Stahl Querträger (f╬\\y╬r = 100 N/mm², f╬\\u╬r = 180 N/mm², "
               "Vorgabe) ungleich dem des Hauptträgers"),
         true},
        // DIN 18800-1, Table 1 has no stainless steel: the main beam of
        // 1.4301 was designed as S235 (f_y,k = 240 N/mm² where 1.4301 has
        // 210, E = 210000 where it has 200000) without a word.
        {"end plate on a stainless main beam (1.4301)", "end_plate",
         [](ConnectionRecord* r) {
             r->uniform_grade = 0;
             r->main_beam.material.index = 26;
         },
         cp850("Träger rechts: Fehler DIN 18800: Stahl Hauptträger 1.4301 wird bei DIN 18800 nicht berücksichtigt "
               "(nur Stähle nach DIN 18800-1, Tab. 1)"),
         true},
        // Class 6.8 has f_ub = 600 N/mm²; DIN 18800-1, Table 2 has no 6.8,
        // and 5.6 (f_ub = 500) in its place gives τ_a,R,d = 0.6 · 500 / 1.1
        // = 272.7 N/mm² for a bolt the road cannot rate at all.
        {"fin plate with bolts of class 6.8", "fin_plate",
         [](ConnectionRecord* r) { r->fastener.class_index = 4; },
         cp850("Fehler DIN 18800: Schrauben der Festigkeitsklasse 6.8 wird bei DIN 18800 nicht berücksichtigt (nur "
               "4.6, 5.6, 8.8, 10.9 nach DIN 18800-1, Tab. 2)"),
         true},
        {"bolted cleats with bolts of class 4.8", "cleats_bolted",
         [](ConnectionRecord* r) { r->fastener.class_index = 1; },
         cp850("Schrauben der Festigkeitsklasse 4.8 wird bei DIN 18800 nicht berücksichtigt"), true},
        {"bolted cleats in oversized holes", "cleats_bolted",
         [](ConnectionRecord* r) { r->fastener.hole_kind = kHoleOversized; },
         cp850("Fehler DIN 18800: Schrauben in übergroßen Löchern oder Langlöchern wird bei DIN 18800 nicht "
               "berücksichtigt (nur normales Lochspiel)"),
         true},
        {"end plate, the secondary beam's bolts of their own", "end_plate",
         [](ConnectionRecord* r) {
             r->uniform_bolts = 0;
             r->side[kSideRight].fastener_b.class_index = 0;  // 4.6 where the uniform bolts are 10.9
             r->side[kSideRight].fastener_a.class_index = 0;
         },
         cp850("ungleich den einheitlichen"), true},
        // DIN 18800-1, Table 1 ends at 80 mm: a 90 mm plate has no f_y,k.
        {"fin plate 90 mm thick", "fin_plate", [](ConnectionRecord* r) { r->side[kSideRight].plates[kFinPlate].t = 90.0; },
         cp850("Fehler DIN 18800: Fahnenblech t = 90.0 mm > 80 mm wird bei DIN 18800 nicht berücksichtigt (f╬\\y,k╬r "
               "nach DIN 18800-1, Tab. 1 nur bis 80 mm)"),
         true},
    };
    for (const Unprovable& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = List(c.example, c.change);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.find(Proven()), std::string::npos);
        EXPECT_EQ(list.find(cp850("Alle Nachweise wurden erfolgreich geführt!")), std::string::npos);
        EXPECT_EQ(list.find(cp850("Nachweis erfüllt")), std::string::npos);
        EXPECT_NE(list.find(c.named), std::string::npos) << list.substr(list.size() > 6000 ? list.size() - 6000 : 0);
        EXPECT_EQ(list.find(cp850("Fehler in den Eingabedaten !!")) != std::string::npos, c.refused);
    }
}

// The list echoes the notch the file holds, also where the DIN road
// refuses it: the preparation of the design loads no longer clears a fin
// plate's notch before the echo is written. (A main beam without a top
// flange thickness is refused too, and changes nothing of that.)
TEST_F(DinRoad, TheEchoShowsTheNotchAsEntered) {
    for (double t_fo : {0.0, 13.5}) {
        SCOPED_TRACE(t_fo);
        const std::string list = List("fin_plate", [t_fo](ConnectionRecord* r) {
            r->side[kSideRight].notch_ep_o = 1;
            r->main_beam.t_fo = t_fo;
        });
        EXPECT_NE(list.find(cp850("Ausklinkung: a╬\\o╬r = 90.0 mm, e╬\\o╬r = 40.0 mm\n")), std::string::npos);
        EXPECT_EQ(list.find(cp850("a╬\\o╬r = 0.0 mm")), std::string::npos);
        EXPECT_EQ(list.find(Proven()), std::string::npos);
    }
}

// No rule of EN 1993-1-8 decides or is printed on this road: the model
// safety of 4.9(6) (on) does not ask the end plate's 3 mm throat for
// 3.97 mm, which DIN 18800-1, El. 519 allows (√10 − 0.5 = 2.66 ≤ 3 ≤
// 0.7 · 7.1 = 4.97 mm), and the national annex's parameters (γ_M0, γ_M2)
// are not among the list's values.
TEST_F(DinRoad, NoEurocodeRuleDecidesOrIsPrinted) {
    const std::string list = List("end_plate", [](ConnectionRecord* r) {
        r->model_safety = 1;
        r->side[kSideRight].a_w = 3.0;
        r->print_control.annex_parameters = 1;
    });
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.find("4.9(6)"), std::string::npos);
    EXPECT_EQ(list.find("Sicherheit der Modellbildung"), std::string::npos);
    EXPECT_EQ(list.find(cp850("nationalen Anhangs")), std::string::npos);
    EXPECT_EQ(list.find(cp850("└╬\\M0")), std::string::npos);
    EXPECT_EQ(list.find("NA-DE"), std::string::npos);
    EXPECT_NE(list.find(Proven()), std::string::npos) << list.substr(list.size() > 6000 ? list.size() - 6000 : 0);
}

// The lines of a list.
std::vector<std::string> Lines(const std::string& list) {
    std::vector<std::string> lines;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The number after the last "= " of a line's part before its relation sign,
// or -1 when there is none.
double Ratio_After_Ausnutzung(const std::string& line) {
    const size_t at = line.find("Ausnutzung");
    if (at == std::string::npos) return -1.0;
    const size_t eq = line.find("= ", at);
    if (eq == std::string::npos) return -1.0;
    char* end = nullptr;
    const double value = std::strtod(line.c_str() + eq + 2, &end);
    return end == line.c_str() + eq + 2 ? -1.0 : value;
}

TEST_F(DinRoad, EveryExampleProvesOnlyWhatEveryCheckPasses) {
    const char* const marks[] = {"<====", "!!", "nicht ok", cp850("unzulässig"), "Achtung"};
    const char* const typified_proofs[] = {cp850("Alle Nachweise wurden erfolgreich geführt!"),
                                           cp850("Nachweis erfüllt")};
    int proven = 0, not_proven = 0, proof_words_judged = 0;
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        for (double scale : {0.5, 1.0, 2.0, 3.0, 5.0}) {
            SCOPED_TRACE(std::string(example) + " x" + std::to_string(scale));
            const std::string list = List(example, [scale](ConnectionRecord* r) { Scale_Shear(r, scale); });
            ASSERT_FALSE(list.empty());
            const bool is_proven = list.find(Proven()) != std::string::npos;
            (is_proven ? proven : not_proven) += 1;
            // Each load case: its typified printout, then its result, up to
            // the case's closing mark. The printout's words of a proof stand
            // only over a case whose result names no failure.
            size_t from = 0;
            int cases = 0;
            for (size_t end; (end = list.find("#LAYOUT BOOKMARK 17", from)) != std::string::npos; from = end + 1) {
                const std::string part = list.substr(from, end - from);
                const size_t result = part.find(cp850("Nachweisergebnis»"));
                if (result == std::string::npos) continue;
                ++cases;
                const std::string printout = part.substr(0, result), verdict = part.substr(result);
                for (const char* words : typified_proofs) {
                    if (printout.find(words) == std::string::npos) continue;
                    ++proof_words_judged;
                    EXPECT_EQ(verdict.find("Versagen bei"), std::string::npos) << words;
                    EXPECT_EQ(verdict.find("Fehler bei"), std::string::npos) << words;
                    EXPECT_EQ(verdict.find("nicht ok"), std::string::npos) << words;
                }
            }
            // Every list holds at least one case with its result: the
            // comparison above was made.
            EXPECT_GT(cases, 0);
            if (!is_proven) continue;
            // The calculation was made: the typified printout is in the list.
            EXPECT_TRUE(list.find(typified_proofs[0]) != std::string::npos ||
                        list.find(typified_proofs[1]) != std::string::npos);
            for (const std::string& line : Lines(list)) {
                for (const char* mark : marks) EXPECT_EQ(line.find(mark), std::string::npos) << line;
                EXPECT_LE(Ratio_After_Ausnutzung(line), 1.0) << line;
            }
        }
    }
    // The sweep reaches both verdicts, and printouts with words of a proof
    // were held against their cases' results.
    EXPECT_GT(proven, 0);
    EXPECT_GT(not_proven, 0);
    EXPECT_GT(proof_words_judged, 0);
}

}  // namespace
