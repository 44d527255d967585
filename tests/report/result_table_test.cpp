// The result table of subcomponent_a: chapter heading, explanation, the
// table block written straight into the list and the legend, compared whole.

#include <string>

#include "base/cp850.h"
#include "report/result_table.h"
#include "report_fixture.h"

namespace {

class ResultTable : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        rec.subcomponent_a = 1;
        rec.side[kSideRight].present = 1;
    }

    // What the table writes after a paragraph of the list before it.
    std::string Printed() {
        ListCapture cap;
        VuzWrt_Printf(cap.stream(), "Lastfälle\n");
        cap.clear();
        Print_Result_Table(cap.stream());
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }

    // The list's open paragraph closed, 3 cm reserved, and the heading
    // writer's chapter heading "Ergebnistabelle" at level 1 with flags 0: the
    // first numbered chapter of a fresh list, with its own layout lines.
    static std::string Chapter() {
        return kParaClose + "#LAYOUT RESERVE 3.0000\n" +
               "#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT YPOS 1 0.2540\n#LAYOUT RESERVE 3.0000\n"
               "#LAYOUT BOOKMARK 0 \xAE\xCE@1. Ergebnistabelle\xAF\n"
               "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.3\n-1\n \xCE@1.\xCEtErgebnistabelle\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
               "#LAYOUT YPOS 1 0.1000\n#LAYOUT MARGINS 1 0.3000 0.0000\n#LAYOUT YPOS 1 -0.1900\n";
    }

    static std::string Explanation(const std::string& text) {
        // The space after the heading opens the paragraph.
        return "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n " + text + "\n" + kParaClose;
    }

    static std::string Legend(const std::string& entries) {
        return "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n#LAYOUT FLAGS 0x380\n" + Para_Open(3) + " " + entries +
               "\n \xCEH*\xCEr) maximale Ausnutzung\n" + kParaCloseSpace03;
    }

    JointLoadCase& Case(int i, bool second = true) { return second ? rec.loads.cases_b[i] : rec.loads.cases_a[i]; }
};

const std::string kShearExplanation =
    cp850("╬SV╬\\j,Ed╬r╬S einwirkende Querkraft, V╬\\j,Rd╬r╬S aufnehmbare Querkraft, U╬\\j╬r╬S Ausnutzung");
const std::string kShearLegend =
    cp850("V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft;  U╬\\j╬r: Ausnutzung");

// Shear and utilisation columns, no required thickness, a_w 0: k = 3, the
// rules at 4.4 4.6, 12.5 and 8·3 + 4.4 = 28.4, 28.6. U = U_a; V_j,Rd is the
// side's smallest shear resistance. 1.2 is the maximum (red, "*"), 1.1 is
// red with "!"; the acting shear is the magnitude of V1z in kN.
TEST_F(ResultTable, ShearAndUtilisation) {
    Set_Cases(2, kLoadTableSecond);
    Case(0).V1z = -120000.0;
    Case(1).V1z = 99000.0;
    Result(0).U_a[0] = 1.2;
    Result(0).min_V_Rd[0] = 100000.0;
    Result(1).U_a[0] = 1.1;
    Result(1).min_V_Rd[0] = 90000.0;
    EXPECT_EQ(Printed(), Chapter() + Explanation(kShearExplanation) +
                             "#LAYOUT FLAGS 0x280\n"
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 12.5 28.4 28.6\n"
                             " Lk    V\xCE\\j,Ed\xCEr   V\xCE\\j,Rd\xCEr    U\xCE\\j\xCEr   \n"
                             " --     kN      kN      ---  \n"
                             " 1   " "  120.0 " "  100.0 " + kRed + "  1.200\xCEH*\xCEr" + kOff + "\n"
                             " 2   " "   99.0 " "   90.0 " + kRed + "  1.100\xCEH!\xCEr" + kOff + "\n" +
                             Legend(kShearLegend));
    EXPECT_EQ(Report_Heading_Level, 2);
}

// With a cross-section utilisation in some load case every row takes U from
// U_σ and V_j,Rd = V_j,Ed / U: 100 kN / 0.5 = 200 kN. A row with only U_a
// has U = 0: "---" for V_j,Rd and U. The maximum is 0.7 (U_a of case 2), so
// 0.5 is written plain. With the required thickness and the weld throat the
// t_u and a columns stand between: k = 5, 8·5 + 4.4 = 44.4.
TEST_F(ResultTable, CrossSectionUtilisationWithThicknessAndWeld) {
    Set_Cases(2, kLoadTableSecond);
    rec.side[kSideRight].a_w = 4.0;
    Case(0).V1z = 100000.0;
    Case(1).V1z = 50000.0;
    Result(0).U_sigma[0] = 0.5;
    Result(0).t_req[0] = 6.5;
    Result(1).U_a[0] = 0.7;
    Result(1).min_V_Rd[0] = 80000.0;
    EXPECT_EQ(Printed(),
              Chapter() +
                  Explanation(cp850("╬SV╬\\j,Ed╬r╬S einwirkende Querkraft, V╬\\j,Rd╬r╬S aufnehmbare Querkraft, "
                                    "t╬\\u╬r╬S minimale Stegdicke des Hauptträgers, a minimale Schweißnahtdicke, "
                                    "U╬\\j╬r╬S Ausnutzung")) +
                  "#LAYOUT FLAGS 0x280\n"
                  "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 12.5 44.4 44.6\n"
                  " Lk    V\xCE\\j,Ed\xCEr   V\xCE\\j,Rd\xCEr  t\xCE\\u\xCEr    a\xCE\\\xCEr     U\xCE\\j\xCEr   \n"
                  " --     kN      kN    mm   mm     ---  \n"
                  " 1   " "  100.0 " "  200.0 " " 6.5 " " 4.0 " "  0.500 " + kOff + "\n"
                  " 2   " "   50.0 " "   ---  " "  -- " " 4.0 " "  ---   " "\n" +
                  Legend(cp850("V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft;  "
                               "t╬\\u╬r: minimale Stegdicke des Hauptträgers;  a: minimale Schweißnahtdicke\n"
                               " U╬\\j╬r: Ausnutzung")));
}

// Without shear or utilisation results only the t_u and a columns stand, the
// explanation begins with ", " and the line of the maximum mark is still
// written. k = 2: 4.5 behind the load case, 8·2 + 4.4 = 20.4.
TEST_F(ResultTable, OnlyThicknessAndWeld) {
    Set_Cases(1, kLoadTableSecond);
    rec.side[kSideRight].a_w = 4.0;
    Result(0).t_req[0] = 8.5;
    EXPECT_EQ(Printed(),
              Chapter() +
                  Explanation(cp850(", t╬\\u╬r╬S minimale Stegdicke des Hauptträgers, a minimale Schweißnahtdicke")) +
                  "#LAYOUT FLAGS 0x280\n"
                  "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 4.5 20.4 20.6\n"
                  " Lk   t\xCE\\u\xCEr    a\xCE\\\xCEr  \n"
                  " --   mm   mm  \n"
                  " 1    8.5  4.0 \n" +
                  Legend(cp850("t╬\\u╬r: minimale Stegdicke des Hauptträgers;  a: minimale Schweißnahtdicke")));
}

// The design used the table in force: with the first table in force the
// acting shear comes from it, not from the second table, and so does
// V_j,Rd = V_j,Ed / U = 80 kN / 0.4 = 200 kN.
TEST_F(ResultTable, ActingShearFromTheTableInForce) {
    Set_Cases(1, kLoadTableFirst);
    Case(0, false).V1z = 80000.0;
    Case(0, true).V1z = 999000.0;
    Result(0).U_sigma[0] = 0.4;
    const std::string bytes = Printed();
    EXPECT_NE(bytes.find(" 1   " "   80.0 " "  200.0 " + kBlue + "  0.400\xCEH*\xCEr" + kOff + "\n"), std::string::npos)
        << bytes;
}

// More than 20 load cases continue the second head line; 20 do not.
TEST_F(ResultTable, LongTablesContinueTheHeadLine) {
    for (int count : {20, 21}) {
        SCOPED_TRACE(count);
        Set_Cases(count, kLoadTableSecond);
        for (int i = 0; i < count; ++i) Result(i).U_a[0] = 0.5;
        const std::string bytes = Printed();
        const std::string continued = "\n1 1 -1 -1 7 0 0 0 0 0 0 0 2\n";
        EXPECT_EQ(bytes.find(continued) != std::string::npos, count > 20);
        VuzWrt_ResetHeadings();
        Listlib_Reset();
    }
}

TEST_F(ResultTable, NothingWithoutAList) {
    Set_Cases(1);
    Result(0).U_a[0] = 0.5;
    Print_Result_Table(nullptr);
    EXPECT_EQ(Report_Heading_Level, 1);
}

}  // namespace
