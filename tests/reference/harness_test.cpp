// The harness's own judgement, on lists written by hand (no program run):
// the least and the verdict held to the model's where the model knows every
// mode of the case, left to the program within the band of the roundings
// and where the list prints a value the model does not know; and the tally
// keeping the known open faults apart from the failing disagreements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/harness.h"

namespace {

using reference::ModeValue;

// A list of text paragraphs, as the list writer frames them (code page 850).
std::string List_Of(const std::vector<std::string>& text) {
    std::string list = "#SHOWPARA\n0x0\n4\n-1\n";
    for (const std::string& line : text) list += " " + line + "\n";
    return list + "#END_OF_TEXT\n";
}

// An EC 3 list of the first load case with two modes at the main beam, the
// bolts' shear (242.4 kN) and the cleat's bearing (bearing kN), its least
// printed as least kN; unknown adds a mode no model value has.
std::string Ec3_List(double bearing, double least, bool proven, bool unknown = false) {
    char bearing_line[96], least_line[96], group_line[96];
    std::snprintf(bearing_line, sizeof bearing_line, "Querkrafttragf\x84higkeit gesamt:  V_Rd,2 = %.1f kN", bearing);
    std::snprintf(group_line, sizeof group_line, "Querkrafttragf\x84higkeit: min V_Rd,a2 = V_Rd,2 = %.1f kN",
                  std::min(242.4, least));
    std::snprintf(least_line, sizeof least_line, "min V_Rd = %.1f kN", least);
    std::vector<std::string> text = {"4. Lk 1 (ma\xE1gebend)",
                                     "4.2.1. Winkelschenkel am Haupttr\x84ger",
                                     "4.2.1.1. Querkrafttragf\x84higkeit",
                                     "Schrauben mit Abscheren",
                                     "Abschertragf\x84higkeit F_v,Rd = 121.20 kN",
                                     "Querkrafttragf\x84higkeit gesamt:  V_Rd,1 = 242.4 kN",
                                     "Winkelschenkel 2 mit Lochleibung",
                                     bearing_line};
    if (unknown) {
        text.push_back("Winkelschenkel 2 mit Biegung und Schub");
        text.push_back("Querkrafttragf\x84higkeit gesamt:  V_Rd,3 = 300.0 kN");
    }
    text.push_back(group_line);
    text.push_back(least_line);
    text.push_back(proven ? "Nachweis erbracht" : "Tragf\x84higkeit nicht gew\x84hrleistet !!");
    return List_Of(text);
}

const char* const kBearing = "HT|V|Winkelschenkel 2 mit Lochleibung|gesamt";

// The model's answer for the two modes under V (and N), as an EC 3 model
// gives it for a road it models fully (complete) or not.
reference::ModelAnswer Answer(double V, bool complete, double N = 0.0, std::vector<ModeValue> more = {}) {
    reference::ModelAnswer a;
    a.values = {{"HT|V|Schrauben mit Abscheren|F_v,Rd", 121.2, "Table 3.4"},
                {"HT|V|Schrauben mit Abscheren|gesamt", 242.4, "Table 3.4", true},
                {kBearing, 200.0, "Table 3.4", true}};
    for (const ModeValue& v : more) a.values.push_back(v);
    a.every_printed_value_a_mode = true;
    a.complete = complete;
    a.least = reference::Least_Shear(a.values);
    a.least_N = reference::Least_Tie(a.values);
    if (complete) {
        const reference::ModelVerdict v = reference::Verdict_Of(a.values, V, N);
        a.verdict = v.verdict;
        a.failing = v.failing;
    }
    return a;
}

// A model with one known open fault: the cleat's bearing of an M22 printed
// below it.
class Model_With_Open_Bearing : public reference::Model {
public:
    int code() const override { return kCodeEc3; }
    std::string name() const override { return "hand"; }
    reference::ModelAnswer Modes(const ConnectionRecord&) const override { return {}; }
    const std::vector<reference::OpenFault>& Open_Faults() const override {
        static const std::vector<reference::OpenFault> faults = {
            {"Winkelschenkel 2 mit Lochleibung", "*", "the bearing known low", -1, "M22 "}};
        return faults;
    }
};

reference::Case Case_Of(double V, const reference::ModelAnswer& a) {
    reference::Case c;
    c.road = reference::Road{kTypeCleatsBolted, kMethodConventional, kSupportBeamWeb, false};
    c.what = "M22 8.8";
    c.load = V;
    c.model = a;
    return c;
}

TEST(HarnessVerdict, TheModelsVerdictFromItsOwnValues) {
    const std::vector<ModeValue> values = {{"HT|V|a|gesamt", 200.0, "", true},
                                           {"HT|V|b|gesamt", 300.0, "", true},
                                           {"HT|N|c|gesamt", 100.0, "", true},
                                           {"HT|N|Schrauben mit Zug|U", 0.5, ""}};
    auto with_U = [&](double U) {
        std::vector<ModeValue> v = values;
        v.back().value = U;
        return v;
    };
    struct Row {
        const char* what;
        std::vector<ModeValue> values;
        double V, N;
        int verdict;
        const char* failing;
    };
    const Row rows[] = {
        {"every mode holds", values, 150.0, 50.0, 1, ""},
        {"the least shear resistance exceeded", values, 210.0, 0.0, 0, "HT|V|a|gesamt"},
        {"the tie resistance exceeded in compression", values, 150.0, -110.0, 0, "HT|N|c|gesamt"},
        {"a utilisation above 1", with_U(1.2), 150.0, 50.0, 0, "HT|N|Schrauben mit Zug|U"},
        {"the mode failing most named", values, 210.0, 150.0, 0, "HT|N|c|gesamt"},
        // 201 / 200 = 1.005 and 199 / 200 = 0.995: inside the band of 1 %.
        {"a load within the band above a resistance", values, 201.0, 0.0, -1, ""},
        {"a load within the band below a resistance", values, 199.0, 0.0, -1, ""},
        {"a utilisation within the band of 1", with_U(0.995), 150.0, 50.0, -1, ""},
        {"one mode beyond the band decides over one within it", values, 250.0, 100.5, 0, "HT|V|a|gesamt"},
        {"a normal force the model knows no resistance to", {values[0], values[1]}, 150.0, 20.0, -1, ""},
        {"no shear resistance", {values[2]}, 150.0, 0.0, -1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const reference::ModelVerdict v = reference::Verdict_Of(row.values, row.V, row.N);
        EXPECT_EQ(v.verdict, row.verdict);
        EXPECT_EQ(v.failing, row.failing);
    }
}

TEST(HarnessVerdict, TheLeastAndTheVerdictHeldWhereTheModelKnowsEveryMode) {
    const Model_With_Open_Bearing model;
    struct Row {
        const char* what;
        std::string list;
        double V;
        bool complete;
        bool held;            // the least and the verdict held to the model
        const char* flagged;  // the least's and the verdict's disagreements, key and sign
        bool open = false;    // each a known open fault
    };
    const Row rows[] = {
        {"proven with every mode holding", Ec3_List(200.0, 200.0, true), 150.0, true, true, ""},
        {"not proven where a mode fails", Ec3_List(200.0, 200.0, false), 210.0, true, true, ""},
        {"a proof over a failing mode", Ec3_List(200.0, 200.0, true), 210.0, true, true, "verdict+"},
        {"no proof where every mode holds", Ec3_List(200.0, 200.0, false), 150.0, true, true, "verdict-"},
        // 201 kN against 200 kN: the program's rounding and the model's may part.
        {"proven inside the band", Ec3_List(200.0, 200.0, true), 201.0, true, true, ""},
        {"not proven inside the band", Ec3_List(200.0, 200.0, false), 201.0, true, true, ""},
        {"a printed least other than the model's", Ec3_List(200.0, 190.0, true), 150.0, true, true, "least-"},
        {"a road the model does not fully know", Ec3_List(200.0, 200.0, false), 150.0, false, false, ""},
        {"a list printing a value the model does not know", Ec3_List(200.0, 200.0, false, true), 150.0, true,
         false, ""},
        // The bearing printed 180 kN, below the model's 200 by the known
        // fault: the program's least and its verdict follow it.
        {"no proof by a known open fault", Ec3_List(180.0, 180.0, false), 190.0, true, true, "least- verdict-",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const reference::CaseOutcome o = reference::Compare(model, Case_Of(row.V, Answer(row.V, row.complete)), row.list);
        EXPECT_EQ(o.least_held, row.held);
        EXPECT_EQ(o.verdict_held, row.held && row.V != 201.0);
        std::string flagged;
        for (const reference::Disagreement& d : o.disagreements) {
            if (d.key != "least" && d.key != "verdict") continue;
            flagged += (flagged.empty() ? "" : " ") + d.key + (d.sign > 0 ? "+" : d.sign < 0 ? "-" : "");
            EXPECT_EQ(d.open, row.open) << d.key;
        }
        EXPECT_EQ(flagged, row.flagged);
    }
}

// One mode on one road, open in one case (an M22) and failing in another
// (an M20): the failing list holds only the failing case, the open one
// stands apart.
TEST(HarnessTally, OpenAndFailingDisagreementsOfOneModeStandApart) {
    const Model_With_Open_Bearing model;
    reference::Tally tally;
    reference::Case open = Case_Of(100.0, Answer(100.0, false));
    open.number = 11;
    tally.Add(open, reference::Compare(model, open, Ec3_List(180.0, 180.0, true)));
    reference::Case failing = Case_Of(100.0, Answer(100.0, false));
    failing.number = 12;
    failing.what = "M20 8.8";
    tally.Add(failing, reference::Compare(model, failing, Ec3_List(180.0, 180.0, true)));
    const std::string road = open.road.Name();
    const std::string below = std::string(kBearing) + "  (printed below the model)";
    ASSERT_EQ(tally.open_by_mode.count(below), 1u);
    EXPECT_EQ(tally.open_by_mode.at(below).at(road).cases, std::vector<size_t>{11});
    ASSERT_EQ(tally.by_mode.count(below), 1u);
    EXPECT_EQ(tally.by_mode.at(below).at(road).cases, std::vector<size_t>{12});
    EXPECT_EQ(tally.Failing(), 1u);
    EXPECT_EQ(tally.agreeing_by_road.at(road), 1u);
    const std::string text = tally.Text();
    const std::string failing_part = text.substr(0, text.find("\nknown open faults (reported"));
    EXPECT_EQ(failing_part.find("(e.g. 11)"), std::string::npos) << text;
    EXPECT_NE(failing_part.find("(e.g. 12)"), std::string::npos) << text;
}

}  // namespace
