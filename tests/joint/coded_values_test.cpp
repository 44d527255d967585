// The coded values of a connection: every field of the table, below and
// above its range, on the record read from each bundled example, is refused
// by the data check with a line that names the field and the value; the
// examples as they are hold every code in range.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/coded_values.h"

namespace {

const char* const kMain = cp850("Hauptträger: ");
const char* const kLabels[2] = {cp850("Träger rechts: "), cp850("Träger links: ")};
const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

class CodedValues : public DataCheckTest {
protected:
    void Read_Example(const char* example) {
        ConnectionRecord_Release(r.get());
        ConnectionRecord_Init(r.get());
        const std::string bytes =
            platform_test::File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        ASSERT_EQ(Read_Record(bytes, r.get()), 0) << example;
        cap.clear();
    }

    int Check_Codes() { return Check_Coded_Values(r.get(), cap.stream(), 0, kMain, kLabels); }
};

TEST(CodeSetText, RunsAndSingleCodes) {
    EXPECT_EQ(Code_Set_Text(0b111u), "0 bis 2");
    EXPECT_EQ(Code_Set_Text(0b11u), "0, 1");
    EXPECT_EQ(Code_Set_Text(0b1011u), "0, 1, 3");
    EXPECT_EQ(Code_Set_Text(0b11100u), "2 bis 4");
    EXPECT_FALSE(Code_Allowed(0b111u, -1));
    EXPECT_FALSE(Code_Allowed(0b111u, 99999));
    EXPECT_TRUE(Code_Allowed(0b111u, 2));
}

// The harness: the examples and the defaults hold their codes in range.
TEST_F(CodedValues, TheExamplesAndTheDefaultsPass) {
    EXPECT_EQ(Check_Codes(), 0);
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        Read_Example(example);
        EXPECT_EQ(Check_Codes(), 0);
        EXPECT_TRUE(Error_Lines().empty()) << ::testing::PrintToString(Error_Lines());
    }
}

// Each field of the table below its lowest and above its highest value, in
// each example with the uniform bolts on and off and each fastener kind
// whose fields the table names: wherever the connection reads the field,
// the value is refused by name; every field is read by one of them. The
// whole data check refuses the record too and comes to its end.
TEST_F(CodedValues, EveryFieldOutOfItsRangeIsRefusedByName) {
    for (int n = 0; n < Coded_Field_Count(); ++n) {
        for (int value : {Coded_Field_Lowest(n) - 1, Coded_Field_Highest(n) + 1, 99999}) {
            bool refused_somewhere = false;
            std::string name;
            for (const char* example : kExamples) {
                for (int uniform : {1, 0}) {
                    for (int kind : {kFastenerBolt, kFastenerPin, kFastenerAnchor}) {
                        Read_Example(example);
                        r->uniform_bolts = uniform;
                        for (FastenerRecord* f : {&r->fastener, &right().fastener_a, &right().fastener_b}) f->kind = kind;
                        name = Set_Coded_Field(r.get(), n, value);
                        SCOPED_TRACE(name + " = " + std::to_string(value) + " in " + example);
                        if (Check_Codes() == 0) continue;
                        refused_somewhere = true;
                        const std::string shown = " = " + std::to_string(value) + ", ";
                        bool named = false;
                        for (const std::string& l : Error_Lines()) {
                            named |= l.find(name) != std::string::npos && l.find(shown) != std::string::npos;
                        }
                        EXPECT_TRUE(named) << ::testing::PrintToString(Error_Lines());
                        cap.clear();
                        EXPECT_EQ(Check(), 1);
                    }
                }
            }
            EXPECT_TRUE(refused_somewhere) << name << " = " << value << " is never refused";
        }
    }
}

// Codes far outside their ranges, on both sides: support 99999 and -1, hole
// kind -1 and 99999.
TEST_F(CodedValues, TheLineNamesTheFieldTheValueAndTheRange) {
    Read_Example("fin_plate");
    r->support = 99999;
    r->uniform_bolts = 0;
    right().fastener_b.hole_kind = -1;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(Error_Line("", "Fehler Kennwert: Anschluss am = 99999, zul\x84ssig 0 bis 2")))
        << ::testing::PrintToString(Error_Lines());
    EXPECT_TRUE(Has_Line(Error_Line(kLabels[0], cp850("Fehler Kennwert: Lochart (Schrauben am Nebenträger) = -1, "
                                                      "zulässig 0 bis 5"))))
        << ::testing::PrintToString(Error_Lines());
}

// With messages asked for, each finding has its window with the same words.
TEST_F(CodedValues, TheMessageWindowNamesTheFieldTheValueAndTheRange) {
    Read_Example("end_plate");
    messages.Clear();
    r->support = -1;
    right().n_x_ht = 7;
    EXPECT_EQ(Check(1, 1), 1);
    const std::vector<std::string> windows = Windows();
    const std::string support = cp850("Fehler Kennwert: Anschluss am = -1, zulässig 0 bis 2 !!");
    const std::string kind =
        std::string(kLabels[0]) + cp850("Fehler Kennwert: Schrauben je Reihe am Hauptträger = 7, zulässig 2, 4 !!");
    EXPECT_EQ(std::count(windows.begin(), windows.end(), support), 1) << ::testing::PrintToString(windows);
    EXPECT_EQ(std::count(windows.begin(), windows.end(), kind), 1) << ::testing::PrintToString(windows);
}

// Three bolts per row at the main beam lie inside the range 2 to 4 but are
// no layout (one or two bolts on each side of the web): the field, the
// value and the values allowed are named, on every side and connection type
// that reads the field; 2 and 4 pass.
TEST_F(CodedValues, ThreeBoltsPerRowAtTheMainBeamAreRefused) {
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate"}) {
        for (int count : {2, 3, 4}) {
            SCOPED_TRACE(std::string(example) + " " + std::to_string(count));
            Read_Example(example);
            right().n_x_ht = count;
            const bool refused = count == 3;
            EXPECT_EQ(Check_Codes(), refused ? 1 : 0);
            const std::string line = Error_Line(
                kLabels[0], cp850("Fehler Kennwert: Schrauben je Reihe am Hauptträger = 3, zulässig 2, 4"));
            EXPECT_EQ(Has_Line(line), refused) << ::testing::PrintToString(Error_Lines());
        }
    }
}

}  // namespace
