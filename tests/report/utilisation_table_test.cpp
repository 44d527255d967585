// The utilisation table: its heading paragraph, the table block written
// straight into the list and the legend paragraph, compared whole.

#include <string>

#include "base/cp850.h"
#include "report/utilisation_table.h"
#include "report_fixture.h"

namespace {

class UtilisationTable : public ReportTest {
protected:
    std::string Printed() {
        ListCapture cap;
        Print_Utilisation_Table(cap.stream());
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }

    // The heading paragraph, with or without the side line.
    static std::string Heading(bool side_line = true) {
        std::string s = Para_Open() + " \xCEHAusnutzungen\n";
        if (side_line) s += " \xCES1 = Anschluss rechts, 2 = Anschluss links\n";
        return s + kParaClose + "#LAYOUT FLAGS 0x280\n";
    }

    // The block's end and the legend paragraph around the legend line(s).
    static std::string Legend(const std::string& entries) {
        return "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n#LAYOUT FLAGS 0x380\n" + Para_Open(3) + " " + entries +
               "\n \xCEH*\xCEr) maximale Ausnutzung\n" + kParaCloseSpace03;
    }

    // The second head line of the block.
    static std::string Block_Line(const std::string& bytes) {
        const size_t at = bytes.find("#SHOWTABLE\n0 0 0\n");
        if (at == std::string::npos) return "";
        const size_t from = at + 17;
        return bytes.substr(from, bytes.find('\n', from) - from);
    }
};

// Right side only, U_a of the right side 0.8 and 1.2: one column and the
// right total; 1.2 is the maximum (underlined in its column, red with "*"
// as total), 0.8 is plain.
TEST_F(UtilisationTable, TwoCasesOfTheRightSide) {
    rec.side[kSideRight].present = 1;
    Set_Cases(2);
    Result(0).U_a[0] = 0.8;
    Result(1).U_a[0] = 1.2;
    // n_σ 0, n_d 0, n 1: 4.4 4.6 | 8·0 + 4.5 | 8·1 + 4.4, 8·1 + 4.6
    EXPECT_EQ(Printed(), Heading() +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 4.5 12.4 12.6\n"
                             " Lk    U\xCE\\a,1\xCEr     U\xCE\\1\xCEr   \n"
                             " --     ---     ---  \n"
                             " 1      0.800  0.800 " + kOff + "\n"
                             " 2    " + kRed + "\xCEu  1.200\xCEr" + kOff + kRed + "  1.200\xCEH*\xCEr" + kOff + "\n" +
                             Legend("U\xCE\\a\xCEr: Ausnutzung des Anschlusses;  U: Gesamtausnutzung"));
}

// Both sides with cross-section, shear, weld and connection results: the
// columns in their fixed order (σ of both sides, then the checks of the
// right side, then those of the left, then U_a), a total per side from the
// larger of its U_σ and U_a, and five legend entries in rows of three.
TEST_F(UtilisationTable, BothSidesInColumnOrder) {
    rec.side[kSideRight].present = 1;
    rec.side[kSideLeft].present = 1;
    Set_Cases(1);
    CombinationResult& r = Result(0);
    r.U_sigma[0] = 0.5;
    r.U_sigma[1] = 0.3;
    r.U_v[0] = 0.4;
    r.U_w[1] = 0.2;
    r.U_a[0] = 0.7;
    // n_σ 2, n_d 2 (U_v,1 and U_w,2), n_a 1, n 5:
    // 8·2 + 4.4 = 20.4, 20.6; 8·4 + 4.5 = 36.5; 8·5 + 4.4 = 44.4, 44.6.
    // max_1 = max(0.5, 0.7) = 0.7 and max_2 = 0.3: the right total is 0.7
    // (blue, the maximum), the left total 0.3 (blue as well).
    EXPECT_EQ(Printed(), Heading() +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 20.4 20.6 36.5 44.4 44.6\n"
                             " Lk    U\xCE\\\xCC,1\xCEr    U\xCE\\\xCC,2\xCEr    U\xCE\\v,1\xCEr    U\xCE\\w,2\xCEr"
                             "    U\xCE\\a,1\xCEr     U\xCE\\1\xCEr      U\xCE\\2\xCEr   \n"
                             " --     ---     ---     ---     ---     ---     ---     ---  \n"
                             " 1      0.500 \xCEu  0.300\xCEr   0.400   0.200 \xCEu  0.700\xCEr" + kBlue +
                             "  0.700\xCEH*\xCEr" + kOff + kBlue + "  0.300\xCEH*\xCEr" + kOff + "\n" +
                             Legend(cp850("U╬\\╠╬r: Spannungsausnutzung am Querschnitt;  U╬\\v╬r: Querkraftausnutzung;  "
                                          "U╬\\w╬r: Ausnutzung aus Schweißnaht\n U╬\\a╬r: Ausnutzung des Anschlusses;  "
                                          "U: Gesamtausnutzung")));
}

// No load case: the block still stands with its head, the unit row and the
// right total, the rule positions of an empty table, no rows, and only the
// total's legend entry.
TEST_F(UtilisationTable, NoLoadCase) {
    rec.side[kSideRight].present = 1;
    rec.loads.count = 0;
    EXPECT_EQ(Printed(), Heading() +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 4.5 4.4 4.6\n"
                             " Lk     U\xCE\\1\xCEr   \n"
                             " --     ---  \n" +
                             Legend("U: Gesamtausnutzung"));
}

// A check that could not be made (U_a = -1) is a red "Fehler" in its
// column, and its total, not above 0.001, is "---". A utilisation that
// never exceeds 0.001 gets no column and no legend entry.
TEST_F(UtilisationTable, FailedCheckAndUnusedColumns) {
    rec.side[kSideRight].present = 1;
    Set_Cases(2);
    Result(0).U_a[0] = -1.0;
    Result(1).U_a[0] = 0.5;
    Result(0).U_v[0] = 0.001;   // exactly 0.001: not shown
    Result(1).U_t[0] = -0.5;    // only negative: not shown
    EXPECT_EQ(Printed(), Heading() +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 4.5 12.4 12.6\n"
                             " Lk    U\xCE\\a,1\xCEr     U\xCE\\1\xCEr   \n"
                             " --     ---     ---  \n"
                             " 1   " + kRed + "  Fehler" + kOff + "  ---   \n"
                             " 2    \xCEu  0.500\xCEr" + kBlue + "  0.500\xCEH*\xCEr" + kOff + "\n" +
                             Legend("U\xCE\\a\xCEr: Ausnutzung des Anschlusses;  U: Gesamtausnutzung"));
}

// A one-sided connection still shows a column of the absent side when its
// values occur, but no total for it; its maximum (of U_σ and U_a, here 0)
// marks none of its cells. A total above 1.001 that is not the side maximum
// is red with "!".
TEST_F(UtilisationTable, ColumnOfTheAbsentSideAndExceededTotals) {
    rec.side[kSideRight].present = 1;
    Set_Cases(2);
    Result(0).U_sigma[0] = 1.1;
    Result(1).U_sigma[0] = 1.3;
    Result(0).U_v[1] = 0.25;
    // n_σ 1, n_d 1, n 2: 12.4 12.6 | 8·2 + 4.5 = 20.5 | 20.4 20.6
    EXPECT_EQ(Printed(), Heading() +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 12.4 12.6 20.5 20.4 20.6\n"
                             " Lk    U\xCE\\\xCC,1\xCEr    U\xCE\\v,2\xCEr     U\xCE\\1\xCEr   \n"
                             " --     ---     ---     ---  \n"
                             " 1    " + kRed + "  1.100" + kOff + "   0.250" + kRed + "  1.100\xCEH!\xCEr" + kOff +
                             "\n"
                             " 2    " + kRed + "\xCEu  1.300\xCEr" + kOff + "   ---  " + kRed + "  1.300\xCEH*\xCEr" + kOff +
                             "\n" +
                             Legend(cp850("U╬\\╠╬r: Spannungsausnutzung am Querschnitt;  U╬\\v╬r: Querkraftausnutzung;  "
                                          "U: Gesamtausnutzung")));
}

// The one-sided heads of subcomponent_b: no side line, heads without the
// side index for the right side's columns and "U" for its total; the unit
// row and the rows keep every column.
TEST_F(UtilisationTable, OneSidedHeads) {
    rec.subcomponent_b = 1;
    rec.side[kSideRight].present = 1;
    Set_Cases(1);
    Result(0).U_a[0] = 0.6;
    Result(0).U_w[1] = 0.2;
    EXPECT_EQ(Printed(), Heading(false) +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 12.5 20.4 20.6\n"
                             " Lk      U\xCE\\a\xCEr      U   \n"
                             " --     ---     ---     ---  \n"
                             " 1      0.200 \xCEu  0.600\xCEr" + kBlue + "  0.600\xCEH*\xCEr" + kOff + "\n" +
                             Legend(cp850("U╬\\w╬r: Ausnutzung aus Schweißnaht;  U╬\\a╬r: Ausnutzung des Anschlusses;  "
                                          "U: Gesamtausnutzung")));
}

// The second head line is continued for nine or more utilisation columns or
// more than 20 load cases.
TEST_F(UtilisationTable, WideOrLongTablesContinueTheHeadLine) {
    struct Case { const char* what; int columns; int cases; bool continued; };
    const Case cases[] = {
        {"8 columns, 20 cases", 8, 20, false},
        {"9 columns", 9, 1, true},
        {"21 cases", 1, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.side[kSideRight].present = 1;
        Set_Cases(c.cases);
        for (int i = 0; i < c.cases; ++i) {
            CombinationResult& r = Result(i);
            double* values[] = {&r.U_sigma[0], &r.U_sigma[1], &r.U_v[0], &r.U_t[0], &r.U_vt[0], &r.U_w[0],
                                &r.U_v[1], &r.U_t[1], &r.U_vt[1], &r.U_w[1], &r.U_a[0], &r.U_a[1]};
            for (int k = 0; k < c.columns; ++k) *values[k] = 0.5;
        }
        EXPECT_EQ(Block_Line(Printed()), c.continued ? "1 1 -1 -1 7 0 0 0 0 0 0 0 2" : "1 1 -1 -1 7");
    }
}

// Without a list nothing happens.
TEST_F(UtilisationTable, NothingWithoutAList) {
    rec.side[kSideRight].present = 1;
    Set_Cases(1);
    Result(0).U_a[0] = 0.5;
    Print_Utilisation_Table(nullptr);
    ListCapture cap;
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), "");
}

}  // namespace

namespace {

// A ratio of 1.006 that the load case's 1 % band let pass is stored as 1 in
// U_v and U_a; its verdict record holds 1.006. The table's total shows the
// ratio as computed, and a line below the table names the band it passes by.
TEST_F(UtilisationTable, TheTotalIsTheRatioAsComputedWithItsBand) {
    rec.side[kSideRight].present = 1;
    Set_Cases(2);
    Result(0).U_v[0] = 1.0;
    Result(0).U_a[0] = 1.0;
    Result(0).verdict.U_max[0] = 1.006;
    Result(0).verdict.band[0] = 0.01;
    Result(1).U_a[0] = 0.5;
    const std::string printed = Printed();
    EXPECT_NE(printed.find(" 1      1.000   1.000" + kRed + "  1.006"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" Lk 1: U = 1.006  >  1  (1% Toleranz)\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Lk 2: U ="), std::string::npos);
}

}  // namespace
