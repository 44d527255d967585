// "einheitliche Stahlsorte" and "einheitliche Schrauben": the list names one
// grade and one bolt, so a batch run designs every part in that grade and
// every bolt group with that bolt, whatever the sides' own records in the
// file hold. A file whose side records disagree with the uniform values
// writes the list of the file whose records agree, byte for byte; a uniform
// grade or bolt that cannot be designed with is an input error.
//
// Each input is a bundled example read, given the detailed results (so that
// the strengths and hole diameters the checks use are printed), changed and
// written anew; the annex block after it stays as it is.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <vector>
#include <string>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

// Every material of the parts: the main beam, and on each side the beam,
// the cleats and both plates.
template <typename Change>
void For_Each_Part_Material(ConnectionRecord* r, Change change) {
    change(&r->main_beam.material);
    for (ConnectionSide& s : r->side) {
        change(&s.beam.material);
        change(&s.cleat.material);
        for (PlateRecord& p : s.plates) change(&p.material);
    }
}

void User_Steel(MaterialRecord* m, double f_y, double f_u) {
    m->user_values = 1;
    m->fy = m->fy1 = m->fy2 = m->fy3 = f_y;
    m->fu = m->fu1 = m->fu2 = m->fu3 = f_u;
}

void Sides_Bolt(ConnectionRecord* r, int size_index, int class_index) {
    for (ConnectionSide& s : r->side) {
        for (FastenerRecord* f : {&s.fastener_a, &s.fastener_b}) {
            f->size_index = size_index;
            f->class_index = class_index;
        }
        s.bolt_opts_ht = s.bolt_opts_nt = 1;  // thread in the shear plane
    }
}

struct Disagreement {
    const char* what;
    void (*change)(ConnectionRecord* r);
};

const Disagreement kDisagreements[] = {
    {"parts of f_y 355 / f_u 490 (own values)",
     [](ConnectionRecord* r) { For_Each_Part_Material(r, [](MaterialRecord* m) { User_Steel(m, 355.0, 490.0); }); }},
    {"parts of S460 N/NL from the grade list",
     [](ConnectionRecord* r) { For_Each_Part_Material(r, [](MaterialRecord* m) { m->index = 7; }); }},
    // The old bundled example's sides: size 0 (M5), class 0 (4.6).
    {"bolts M5 4.6 with the thread in the shear plane", [](ConnectionRecord* r) { Sides_Bolt(r, 0, 0); }},
    {"bolts M24 8.8 with the thread in the shear plane", [](ConnectionRecord* r) { Sides_Bolt(r, 8, 5); }},
};

class UniformValues : public JointTest {
protected:
    TempFolder work;

    // The example's input file with the detailed results and the change;
    // empty when the example cannot be read.
    std::string Input_Of(const char* example, void (*change)(ConnectionRecord*)) {
        return Example_Input_Changed(example, [change](ConnectionRecord* record) {
            if (!record->uniform_grade || !record->uniform_bolts) return false;
            record->print_control.results_level = kResultsDetailed;
            record->print_control.intermediate_results = 1;
            if (change != nullptr) change(record);
            return true;
        });
    }

    std::string Batch_List(const char* example, const std::string& input) {
        return Example_Batch_List(work, example, input);
    }
};

// The numbers of a list that the pattern's first group catches.
std::vector<double> Numbers(const std::string& list, const std::string& pattern) {
    std::vector<double> values;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(list.begin(), list.end(), re); it != std::sregex_iterator(); ++it) {
        values.push_back(std::stod((*it)[1].str()));
    }
    return values;
}

// A list's text in a regular expression: its markup escapes taken literally.
std::string Literal(const char* text) { return std::regex_replace(text, std::regex(R"([\\^$.|?*+()\[\]{}])"), R"(\$&)"); }

const std::string kNumber = "(-?[0-9]+\\.?[0-9]*)";

// Every strength, strength ratio and hole diameter the list prints is that
// of S235 (f_y 235, f_u 360 N/mm² for t <= 40 mm) and of M20 10.9 (f_ub 1000
// N/mm², d_0 = 20 + 2 = 22 mm); the hole is printed as multiples in the
// spacing lines ("1.2·d_0 = 26.4 mm": 26.4 / 1.2 = 22).
void Expect_S235_And_M20_10_9(const std::string& list) {
    const std::string per_mm2 = " N/mm" + std::string(cp850("²"));
    for (double f_y : Numbers(list, Literal(cp850("f╬\\y╬r = ")) + kNumber + per_mm2)) EXPECT_EQ(f_y, 235.0);
    for (double f_u : Numbers(list, Literal(cp850("f╬\\u╬r = ")) + kNumber + per_mm2)) EXPECT_EQ(f_u, 360.0);
    const std::vector<double> f_ub = Numbers(list, Literal(cp850("f╬\\ub╬r = ")) + kNumber + per_mm2);
    EXPECT_FALSE(f_ub.empty());
    for (double f : f_ub) EXPECT_EQ(f, 1000.0);
    // 1000 / 360 = 2.78
    for (double ratio : Numbers(list, Literal(cp850("f╬\\ub╬r/f╬\\u╬r = ")) + kNumber)) EXPECT_EQ(ratio, 2.78);
    const std::regex hole(kNumber + Literal(cp850("╬/.╬rd╬\\0╬r = ")) + kNumber + " mm");
    int holes = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), hole); it != std::sregex_iterator(); ++it, ++holes) {
        EXPECT_NEAR(std::stod((*it)[2].str()), std::stod((*it)[1].str()) * 22.0, 0.051) << (*it)[0].str();
    }
    EXPECT_GT(holes, 0);
}

// Every example computes S235 and M20 10.9 (shank in the shear plane) and
// prints them; its sides' records may say otherwise.
TEST_F(UniformValues, TheDesignIsThatOfTheUniformGradeAndBoltsWhateverTheSidesHold) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const std::string agreeing = Batch_List(example, Input_Of(example, nullptr));
        ASSERT_FALSE(agreeing.empty());
        ASSERT_NE(agreeing.find(cp850("Stahlgüte S235")), std::string::npos);
        ASSERT_NE(agreeing.find(cp850("Festigkeitsklasse 10.9, Schraubengröße M20")), std::string::npos);
        Expect_S235_And_M20_10_9(agreeing);
        EXPECT_NE(agreeing.find(std::string("\xce" "B") + Verdict_Proven()), std::string::npos);

        for (const Disagreement& d : kDisagreements) {
            SCOPED_TRACE(d.what);
            const std::string input = Input_Of(example, d.change);
            ASSERT_FALSE(input.empty());
            EXPECT_EQ(Batch_List(example, input), agreeing);
        }
    }
}

// A uniform grade or bolt without strength or size would reach every part
// and bolt group: the data check refuses it, and nothing is proven.
TEST_F(UniformValues, AUniformGradeOrBoltThatCannotBeDesignedWithIsAnInputError) {
    struct Case {
        const char* what;
        void (*change)(ConnectionRecord* r);
        const char* finding;  // a line of the data check, without its mark
    };
    const Case cases[] = {
        {"steel of f_y = f_u = 0", [](ConnectionRecord* r) { User_Steel(&r->uniform_material, 0.0, 0.0); },
         // The uniform grade is the connection plates' own: the first side's
         // plates name the refusal, the beams keep their grade.
         cp850("Träger rechts: Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²  ")},
        {"steel of f_u = 0", [](ConnectionRecord* r) { User_Steel(&r->uniform_material, 235.0, 0.0); },
         cp850("Träger rechts: Zugfestigkeit f╬\\u╬r = 0.0 N/mm² < Streckgrenze f╬\\y╬r = 235.0 N/mm²  ")},
        {"bolt of the free size d = 0",
         [](ConnectionRecord* r) {
             r->fastener.nonstandard_size = 1;
             r->fastener.d = 0.0;
         },
         cp850("Fehler Schrauben: d = 0.0 mm ≤ 0 ")},
        {"bolt of own strengths 0",
         [](ConnectionRecord* r) {
             r->fastener.user_strengths = 1;
             r->fastener.f_yb = r->fastener.f_ub = 0.0;
         },
         cp850("Fehler Schrauben: f╬\\ub╬r = 0.0 N/mm² ≤ 0 ")},
    };
    for (const char* example : kExamples) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(example) + ": " + c.what);
            const std::string input = Input_Of(example, c.change);
            ASSERT_FALSE(input.empty());
            const std::string list = Batch_List(example, input);
            ASSERT_FALSE(list.empty());
            EXPECT_NE(list.find(std::string(" ") + c.finding), std::string::npos) << c.finding;
            EXPECT_NE(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
            EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
        }
    }
}

}  // namespace
