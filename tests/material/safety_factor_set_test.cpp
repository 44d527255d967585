// Partial safety factors: filling from the annex blocks, the text block and
// the printed lines selected by the mask.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "material/safety_factor_set.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class SafetyFactors : public ::testing::Test {
protected:
    void SetUp() override {
        NadDi3Params* di3 = Active_NAD_DI3();
        di3->part1.gamma_M0 = 1.0, di3->part1.gamma_M1 = 1.1, di3->part1.gamma_M2 = 1.25;
        di3->part8.gamma_M3 = 1.25, di3->part8.gamma_M4 = 1.0, di3->part8.gamma_M5 = 1.0;
        di3->part8.gamma_M6_ser = 1.0, di3->part8.gamma_M7 = 1.1, di3->part8.gamma_M3_ser = 1.1;
        di3->part8.gamma_M_ser = 1.05, di3->part1.gamma_M_fi = 1.02;
        NadEc9Params* ec9 = Active_NAD_EC9();
        ec9->gamma_M0 = 1.1, ec9->gamma_M1 = 1.2;
    }
    AnnexScope annex;
};

SafetyFactorSet User_Set() {
    SafetyFactorSet s;
    Init_Safety_Factors(&s);
    s.gamma_M0 = 1.5, s.gamma_M1 = 1.6, s.gamma_M2 = 1.7, s.gamma_M3 = 1.8, s.gamma_M4 = 1.9;
    s.gamma_M5 = 2.0, s.gamma_M6_ser = 2.1, s.gamma_M7 = 2.2, s.gamma_M3_ser = 2.3;
    s.gamma_M_ser = 2.4, s.gamma_M_fi = 2.5;
    return s;
}

TEST_F(SafetyFactors, NormedSetsFollowTheirAnnexBlock) {
    SafetyFactorSet s = User_Set();
    s.normed = 1;
    s.source = kFactorsFromEc3;
    Update_Safety_Factors(&s);
    EXPECT_DOUBLE_EQ(s.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(s.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(s.gamma_M_ser, 1.05);
    EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.02);

    SafetyFactorSet al = User_Set();
    al.normed = 1;
    al.source = kFactorsFromEc9;
    Update_Safety_Factors(&al);
    EXPECT_DOUBLE_EQ(al.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(al.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(al.gamma_M2, 1.7);      // kept
    EXPECT_DOUBLE_EQ(al.gamma_M3_ser, 2.3);  // kept
    EXPECT_DOUBLE_EQ(al.gamma_M_ser, 1.05);  // from the Eurocode 3 block
    EXPECT_DOUBLE_EQ(al.gamma_M_fi, 1.02);

    SafetyFactorSet user = User_Set();
    Update_Safety_Factors(&user);
    EXPECT_EQ(Compare_Safety_Factors(&user, &al), 0);
    const SafetyFactorSet typed = User_Set();
    EXPECT_EQ(Compare_Safety_Factors(&user, &typed), 1);

    EXPECT_EQ(Safety_Factors_From_Annex(kFactorsFromEc3, nullptr), Active_NAD_DI3());
    EXPECT_EQ(Safety_Factors_From_Annex(kFactorsFromEc9, nullptr), Active_NAD_EC9());
}

// A source that names no annex block would make every factor, and with it
// every resistance, 0: it is reported and read as the Eurocode 3 block.
TEST_F(SafetyFactors, UnknownSourceIsReportedAndReadAsEurocode3) {
    ScriptedMessages messages;
    SafetyFactorSet s = User_Set();
    s.normed = 1;
    s.source = 1;
    Update_Safety_Factors(&s);
    EXPECT_EQ(s.source, kFactorsFromEc3);
    EXPECT_DOUBLE_EQ(s.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(s.gamma_M3_ser, 1.1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              "WARNUNG: Unbekannte Quelle 1 der Teilsicherheitsbeiwerte, es gelten die Beiwerte des Eurocode 3!");

    SafetyFactorSet lookup = User_Set();
    EXPECT_EQ(Safety_Factors_From_Annex(7, &lookup), Active_NAD_DI3());
    EXPECT_DOUBLE_EQ(lookup.gamma_M4, 1.0);
    EXPECT_DOUBLE_EQ(lookup.gamma_M_ser, 2.4);  // not one of the nine
}

TEST_F(SafetyFactors, TextBlock) {
    SafetyFactorSet s = User_Set();
    s.normed = 1;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Safety_Factors(f, &s), 0);
    std::rewind(f);
    char buffer[512] = {};
    std::fread(buffer, 1, sizeof buffer - 1, f);
    EXPECT_EQ(std::string(buffer),
              " 3\n 1\n 1.500000 1.600000 1.700000 1.800000 1.900000 2.000000 2.100000 2.200000 2.300000"
              " 2.400000 2.500000 0.000000\n");
    std::rewind(f);
    SafetyFactorSet back;
    Init_Safety_Factors(&back);
    ASSERT_EQ(Read_Safety_Factors(f, &back), 0);
    EXPECT_EQ(Compare_Safety_Factors(&s, &back), 1);
    std::fclose(f);

    struct Case { const char* text; int result; double ser, fi; };
    const Case cases[] = {
        {" 0\n 0\n 1 1 1 1 1 1 1 1 1\n 9", 0, 2.4, 2.5},     // ser and fi stay; the 9 is not read
        {" 2\n 0\n 1 1 1 1 1 1 1 1 1 3.0 3.1\n", 0, 3.0, 3.1},
        {" 3\n 0\n 1 1 1 1 1 1 1 1 1 3.0 3.1\n", 1, 3.0, 3.1},  // the spare value is missing
        {" 4\n 0\n 1 1 1 1 1 1 1 1 1 3.0 3.1 0\n", 1, 2.4, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SafetyFactorSet r = User_Set();
        FILE* in = std::tmpfile();
        std::fputs(c.text, in);
        std::rewind(in);
        EXPECT_EQ(Read_Safety_Factors(in, &r), c.result);
        std::fclose(in);
        EXPECT_DOUBLE_EQ(r.gamma_M_ser, c.ser);
        EXPECT_DOUBLE_EQ(r.gamma_M_fi, c.fi);
    }
}

TEST_F(SafetyFactors, PrintedLinesByMask) {
    SafetyFactorSet s = User_Set();
    s.normed = 1;
    ListCapture cap;
    Print_Safety_Factors(&s, cap.stream(), kFactorsPlates | kFactorsPins);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Beanspruchbarkeit von Querschnitten γ╬\\M0╬r = 1.50\n"
                    "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = 1.70\n"
                    "Beanspruchbarkeit von Bolzen im GZG γ╬\\M6,ser╬r = 2.10\n"));

    cap.clear();
    s.normed = 0;
    Print_Safety_Factors(&s, cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    const std::string all = Text_Lines(cap.bytes());
    EXPECT_EQ(all.rfind(cp850("╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"), 0), 0u);
    EXPECT_EQ(all.find("M5"), std::string::npos);
    size_t lines = 0;
    for (char c : all) lines += c == '\n';
    EXPECT_EQ(lines, 11u);  // the note and ten factors
    EXPECT_LT(all.find(cp850("γ╬\\M3,ser")), all.find(cp850("γ╬\\M4")));

    cap.clear();
    Print_Safety_Factors(&s, cap.stream(), kFactorsHollowSections | kFactorsFire);
    Print_Safety_Factors(nullptr, cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"
                    "Beanspruchbarkeit von Hohlprofilverbindungen γ╬\\M5╬r = 2.00\n"
                    "Beanspruchbarkeit von Bauteilen im Brandfall γ╬\\M,fi╬r = 2.50\n"));
}

}  // namespace
