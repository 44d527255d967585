// The load cases at the hinge: allocation, the cases that carry a force,
// the text block and the printout.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "support/connection_fixture.h"
#include "joint/joint_loads.h"
#include "support/list_capture.h"

namespace {

// Exercises the load cases at the hinge from allocation to the printed list, comparing exact text
// where layout matters. A load set holds two tables of equal length, cases_a and cases_b, and its
// active field picks the one that counts. Set_Case fills one case, Make_Record puts a set into a
// connection record for the printing tests, and Written_Loads captures the text block that
// JointLoads_Read takes back. Sets a test allocates or reads by itself are released by hand, while
// a set inside a record is left to the record.
class JointLoads : public JointTest {};

// Index 1 is the right side and 2 the left. The arguments run side by side, N1, V1z, V1y and then
// N2, V2z, V2y, which is not the order of the text block, where both lateral shears come last.
void Set_Case(JointLoadCase& c, const char* name, double N1, double V1z, double V1y = 0.0, double N2 = 0.0,
              double V2z = 0.0, double V2y = 0.0) {
    std::snprintf(c.name, sizeof c.name, "%s", name);
    c.N1 = N1;
    c.V1z = V1z;
    c.V1y = V1y;
    c.N2 = N2;
    c.V2z = V2z;
    c.V2y = V2y;
}

// The set is not const because writing also changes its names in memory to the form a later read
// returns.
std::string Written_Loads(JointLoadSet* set) {
    ListCapture cap;
    EXPECT_EQ(JointLoads_Write(cap.stream(), set), 0);
    return cap.close();
}

// A request for no case still gives count 1 in both tables, so index 0 exists after every
// allocation tested here.
TEST_F(JointLoads, AllocatingNoCaseGivesOneBlankCaseWithoutForce) {
    JointLoadSet set;
    JointLoads_Alloc(&set, 0, kLoadTableFirst);
    ASSERT_EQ(set.count, 1);
    for (const JointLoadCase* c : {&set.cases_a[0], &set.cases_b[0]}) {
        EXPECT_STREQ(c->name, " ");
        EXPECT_EQ(c->N1 + c->V1z + c->V1y + c->N2 + c->V2z + c->V2y, 0.0);
    }
    EXPECT_EQ(JointLoads_CaseActive(&set, 0), 0);
    JointLoads_Release(&set);
}

// The limit itself does not count as a force: 0.001 N answers 0 and 0.0011 N answers 1.
TEST_F(JointLoads, AForceCountsOnlyAboveOneThousandthNewton) {
    JointLoadSet set;
    JointLoads_Alloc(&set, 2, kLoadTableFirst);
    set.cases_a[0].V1z = 0.001;
    set.cases_a[1].V1z = 0.0011;
    EXPECT_EQ(JointLoads_CaseActive(&set, 0), 0);
    EXPECT_EQ(JointLoads_CaseActive(&set, 1), 1);
    set.cases_a[0].V2y = -0.0011;  // any of the six values, either sign
    // Index 2 is one past the end of a set of two and must answer 0.
    EXPECT_EQ(JointLoads_CaseActive(&set, 0), 1);
    // The second table is not in force; no table at all answers 0.
    EXPECT_EQ(JointLoads_CaseActive(&set, 2), 0);
    // The 0.0011 N stays in cases_a and only active changes, so the answer depends on the table in
    // force alone.
    set.active = kLoadTableSecond;
    EXPECT_EQ(JointLoads_CaseActive(&set, 1), 0);
    set.active = kLoadTableNone;
    EXPECT_EQ(JointLoads_CaseActive(&set, 1), 0);
    JointLoads_Release(&set);
}

// Only the table in force is compacted: B and C move from indices 1 and 2 to 0 and 1 while
// cases_b[0] stays put. After a drop, equal indices in the two tables therefore need not belong
// together.
TEST_F(JointLoads, DroppingEmptyCasesKeepsTheOthersInOrder) {
    JointLoadSet set;
    JointLoads_Alloc(&set, 3, kLoadTableFirst);
    Set_Case(set.cases_a[0], "A", 0, 0);
    Set_Case(set.cases_a[1], "B", 0, 5000);
    Set_Case(set.cases_a[2], "C", 0, 7000);
    Set_Case(set.cases_b[0], "other", 1, 1);
    JointLoads_DropZero(&set);
    ASSERT_EQ(set.count, 2);
    EXPECT_STREQ(set.cases_a[0].name, "B");
    EXPECT_EQ(set.cases_a[0].V1z, 5000);
    EXPECT_STREQ(set.cases_a[1].name, "C");
    EXPECT_EQ(set.cases_a[1].V1z, 7000);
    EXPECT_STREQ(set.cases_b[0].name, "other");  // the other table keeps its contents

    // With no case left, one case without force remains.
    set.cases_a[0].V1z = set.cases_a[1].V1z = 0;
    // Both remaining cases are empty now, yet the count stops at 1 instead of 0, the same floor as
    // after allocation.
    JointLoads_DropZero(&set);
    EXPECT_EQ(set.count, 1);
    EXPECT_EQ(JointLoads_CaseActive(&set, 0), 0);
    JointLoads_Release(&set);
}

// Blanks inside a name become tildes so that the name stays one word in the text, and tildes pad
// it to 40 characters.
TEST_F(JointLoads, NamesAreWrittenPaddedWithTildesAndReadBackWithBlanks) {
    JointLoadSet set;
    JointLoads_Alloc(&set, 2, kLoadTableSecond);
    Set_Case(set.cases_a[0], "G + Q", 1000.5, -2000, 3, 4, 5, 6);
    Set_Case(set.cases_a[1], "123456789012345678901234567890123456789012345", 0, 0);  // 45 characters
    Set_Case(set.cases_b[0], " tab\there", 0, 1);
    // After the version come active, the count and a 0, then a name line and a value line per
    // case, all of cases_a before cases_b. The arguments 3, 4, 5, 6 of the first case come out as
    // 4, 5, 3, 6, because V1y and V2y stand behind the four values that version 0 already had.
    const std::string bytes = Written_Loads(&set);
    EXPECT_EQ(bytes,
              " 1\n 1 2 0\n"
              " G~+~Q~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 1000.500000 -2000.000000 4.000000 5.000000 3.000000 6.000000\n"
              " 1234567890123456789012345678901234567890\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
              " tab~here~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 0.000000 1.000000 0.000000 0.000000 0.000000 0.000000\n"
              " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n");
    // The names in memory are what a read gives back.
    EXPECT_STREQ(set.cases_a[1].name, "1234567890123456789012345678901234567890");
    // The leading blank is gone and the tab has become a blank.
    EXPECT_STREQ(set.cases_b[0].name, "tab here");

    // The set goes in without JointLoads_Alloc; the reader provides the tables, so this set needs
    // its own release.
    JointLoadSet read;
    TextFile file(bytes);
    ASSERT_EQ(JointLoads_Read(file.get(), &read), 0);
    EXPECT_TRUE(Same_Loads(set, read));
    EXPECT_STREQ(read.cases_a[0].name, "G + Q");
    // This case kept the blank name from allocation and was written as 40 tildes; padding is
    // dropped on reading, which leaves an empty name.
    EXPECT_STREQ(read.cases_b[1].name, "");
    EXPECT_EQ(read.cases_a[0].V1y, 3);
    JointLoads_Release(&set);
    JointLoads_Release(&read);
}

// A result of 0 means the block was accepted and 1 that it was refused; the accepted blocks mark
// the near side of a limit, such as a name word of 47 characters against one of 48.
TEST_F(JointLoads, BlocksTheReaderRefuses) {
    struct Case { const char* what; std::string bytes; int result; };
    const std::string values = " 1 2 3 4 5 6\n";
    const Case cases[] = {
        {"version 0 has no lateral shears", " 0\n 0 1 0\n A\n 1 2 3 4\n B\n 5 6 7 8\n", 0},
        {"a newer version", " 2\n 0 1 0\n A\n" + values, 1},
        {"a count above the bound", " 1\n 0 10001 0\n", 1},
        {"a name word of 48 characters", " 1\n 0 1 0\n " + std::string(48, 'x') + values + values, 1},
        {"a name word of 47 characters is cut to 40", " 1\n 0 1 0\n " + std::string(47, 'x') + "\n" + values +
                                                          " y\n" + values, 0},
        {"a file that ends in the second table", " 1\n 0 1 0\n A\n" + values, 1},
        {"a value that is no number", " 1\n 0 1 0\n A\n 1 2 x 4 5 6\n B\n" + values, 1},
        {"a count of 0 reads no case", " 1\n 1 0 0\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JointLoadSet set;
        TextFile file(c.bytes);
        // Each block starts from a reset state so that a refused one cannot affect the next. Batch
        // mode is set after the reset, so the reset cannot undo it.
        Reset_Joint_State();
        Set_Batch_Mode(1);
        EXPECT_EQ(JointLoads_Read(file.get(), &set), c.result);
        if (c.result == 0) {
            ASSERT_GE(set.count, 1);
        }
        // rfind with position 0 is a test for a prefix. A version 0 line holds N1, V1z, N2, V2z,
        // so 1 2 3 4 puts 3 into N2, and the lateral shears it lacks must read as 0.
        if (std::string(c.what).rfind("version 0", 0) == 0) {
            EXPECT_EQ(set.cases_a[0].N1, 1);
            EXPECT_EQ(set.cases_a[0].N2, 3);
            EXPECT_EQ(set.cases_a[0].V1y, 0);
            EXPECT_EQ(set.cases_a[0].V2y, 0);
        }
        if (std::string(c.what).rfind("a name word of 47", 0) == 0) {
            EXPECT_EQ(std::string(set.cases_a[0].name), std::string(40, 'x'));
        }
        // The count is raised from 0 to 1, while the active table given in the block, 1, is kept.
        if (std::string(c.what).rfind("a count of 0", 0) == 0) {
            EXPECT_EQ(set.count, 1);
            EXPECT_EQ(set.active, 1);
        }
        // This also runs after a refused block, so a failed read must leave the set in a state
        // that can be released.
        JointLoads_Release(&set);
    }
}

// A connection of the given type with the right side, and the left side when
// asked, and count cases of the first table.
void Make_Record(OwnedRecord& r, int type, bool left, int count) {
    // Method and code keep the values set here; the lateral shear test relies on them to allow a
    // lateral shear at a fin plate.
    ConnectionRecord_Init(r.get());
    r->type = type;
    r->side[kSideRight].present = 1;
    r->side[kSideLeft].present = left ? 1 : 0;
    // Sketches are off so that their layout lines stay out of the expected text; the sketch test
    // switches them on again.
    r->print_control.explanatory_sketches = 0;
    JointLoads_Alloc(&r->loads, count, kLoadTableFirst);
}

const std::string kOpen = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kClose = "#END_OF_TEXT\n0x0\n-1\n";

// A column appears only for a value that some printed case carries on a present side. Rows keep
// the number of their case, so the empty third case leaves a gap between 2 and 4.
TEST_F(JointLoads, FiveCasesPrintAsATable) {
    OwnedRecord r;
    Make_Record(r, kTypeCleatsBolted, false, 5);
    Set_Case(r->loads.cases_a[0], "Eigengewicht", 0, 10000);
    Set_Case(r->loads.cases_a[1], "", -2500, 22500);
    Set_Case(r->loads.cases_a[2], "leer", 0, 0);  // carries no force: not printed
    Set_Case(r->loads.cases_a[3], "LK 4", 0, 1230, 99999);  // V1y: no fin plate, no column
    Set_Case(r->loads.cases_a[4], "LK 5", 0, 5000, 0, 77777);  // the left side is absent
    ListCapture cap;
    // Forces are held in N and printed in kN with two decimals: -2500 gives -2.50 and 1230 gives
    // 1.23.
    JointLoads_Print(r.get(), cap.stream(), kResultsTabular);
    // Shown: N1 and V1z of the right side, so 4.5 + 9 × 2 = 22.5.
    EXPECT_EQ(cap.bytes(),
              kOpen + cp850(" ╬HSchnittgrößen im Gelenk╬r (in der Achse des Nebenträgers)\n") + kClose +
                  "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 22.500000\n" +
                  cp850(" Lk      N╬\\1,Ed╬r    V╬\\1,Ed╬r\n") +
                  "         kN       kN   \n"
                  " 1        0.00    10.00  Eigengewicht\n"
                  " 2       -2.50    22.50\n"
                  " 4        0.00     1.23  LK 4\n"
                  " 5        0.00     5.00  LK 5\n"
                  "#END_OF_TEXT\n"
                  "#LAYOUT YPOS 1 -0.5000\n");
}

TEST_F(JointLoads, FourCasesPrintAsLines) {
    OwnedRecord r;
    Make_Record(r, kTypeCleatsBolted, true, 4);
    Set_Case(r->loads.cases_a[0], "G", 1500, 10000, 0, 0, 20000);
    Set_Case(r->loads.cases_a[1], "", 0, 0, 0, 0, 3000);
    Set_Case(r->loads.cases_a[2], "klein", 0, 0.5);  // 0.0005 kN: carries a force, but prints nothing
    ListCapture cap;
    JointLoads_Print(r.get(), cap.stream(), kResultsStandard);
    const std::string text = cap.bytes();
    // Values of zero are left out, here N2. A named case puts its values on a second line, an
    // unnamed one right behind its number.
    EXPECT_NE(text.find(cp850(" Lk 1: ╬t╬{C 1 110 110 110}G╬{C 768}\n"
                              "  ╬tN╬\\1,Ed╬r = 1.50 kN  V╬\\1,Ed╬r = 10.00 kN  V╬\\2,Ed╬r = 20.00 kN  \n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850(" Lk 2: ╬tV╬\\2,Ed╬r = 3.00 kN  \n")), std::string::npos) << text;
    EXPECT_EQ(text.find("Lk 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);

    // The tabular extent leaves the names out.
    ListCapture tabular;
    // Four cases stay lines even at this extent; the fifth makes the table.
    JointLoads_Print(r.get(), tabular.stream(), kResultsTabular);
    EXPECT_NE(tabular.bytes().find(cp850(" Lk 1: ╬tN╬\\1,Ed╬r = 1.50 kN")), std::string::npos) << tabular.bytes();
}

TEST_F(JointLoads, LateralShearIsPrintedForAConventionalFinPlateOnly) {
    for (int type : {kTypeEndPlate, kTypeFinPlate}) {
        SCOPED_TRACE(type);
        OwnedRecord r;
        Make_Record(r, type, false, 1);
        Set_Case(r->loads.cases_a[0], "", 0, 10000, 4000);
        EXPECT_EQ(JointLoads_HasLateralShear(r.get()), type == kTypeFinPlate ? 1 : 0);
        ListCapture cap;
        JointLoads_Print(r.get(), cap.stream(), kResultsStandard);
        const std::string text = cap.bytes();
        // Where a lateral shear is printed, the vertical one is labelled 1z to tell them apart;
        // otherwise it is plain 1.
        if (type == kTypeFinPlate) {
            EXPECT_NE(text.find(cp850("V╬\\1z,Ed╬r = 10.00 kN  V╬\\1y,Ed╬r = 4.00 kN")), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(cp850("V╬\\1,Ed╬r = 10.00 kN  \n")), std::string::npos) << text;
            EXPECT_EQ(text.find("y,Ed"), std::string::npos) << text;
        }
    }
    // The ECCS method, DIN 18800 or a lateral shear on an absent side: none.
    OwnedRecord r;
    // Each condition is broken alone. The 4000 N first stand in V2y of the absent left side, then
    // V1y is set, and the method goes back to conventional before the code changes, so every 0 has
    // one cause.
    Make_Record(r, kTypeFinPlate, false, 1);
    Set_Case(r->loads.cases_a[0], "", 0, 10000, 0, 0, 0, 4000);
    EXPECT_EQ(JointLoads_HasLateralShear(r.get()), 0);
    r->loads.cases_a[0].V1y = 4000;
    r->method = kMethodEccs;
    EXPECT_EQ(JointLoads_HasLateralShear(r.get()), 0);
    r->method = kMethodConventional;
    r->code = kCodeDin18800;
    EXPECT_EQ(JointLoads_HasLateralShear(r.get()), 0);
}

// A lateral shear the design dropped is printed with its case and the note
// that it is not considered; a case that held only such a value is listed
// too. 12 000 N print as 12.00 kN, -4 000 N as -4.00 kN.
TEST_F(JointLoads, ADroppedLateralShearIsPrintedAsNotConsidered) {
    const std::string note = cp850("╬{C 1 165 75 165}nicht berücksichtigt╬{C 768}");
    {
        OwnedRecord r;
        Make_Record(r, kTypeEndPlate, false, 2);
        Set_Case(r->loads.cases_a[0], "", 0, 120000);
        Set_Case(r->loads.cases_a[1], "nur V_y", 0, 0);  // its 4 kN were removed
        // Two values per case, right side before left: index 0 is the right side of case 1 and
        // index 2 that of case 2.
        const double dropped[] = {12000.0, 0.0, -4000.0, 0.0};
        ListCapture cap;
        JointLoads_Print(r.get(), cap.stream(), kResultsStandard, dropped);
        const std::string text = cap.bytes();
        // A dropped value does not change the label of the vertical shear, which stays plain 1
        // here.
        EXPECT_NE(text.find(cp850(" Lk 1: ╬tV╬\\1,Ed╬r = 120.00 kN  V╬\\1y,Ed╬r = 12.00 kN (") + note + ")  \n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(cp850("  ╬tV╬\\1y,Ed╬r = -4.00 kN (") + note + ")  \n"), std::string::npos) << text;
    }
    {
        // Five cases: a table with the dropped column and the note under it.
        // Shown: V1z and V1y of the right side, so 4.5 + 9 × 2 = 22.5.
        OwnedRecord r;
        Make_Record(r, kTypeCleatsBolted, false, 5);
        for (int i = 0; i < 5; ++i) Set_Case(r->loads.cases_a[i], "", 0, 10000.0 * (i + 1));
        double dropped[10] = {};
        // Case index 3, right side, so the 2.50 kN appear in the row of case 4.
        dropped[2 * 3] = 2500.0;
        // Every byte is compared below, so the state left by the printout above is cleared first.
        VuzWrt_ResetPrintStream();
        ListCapture cap;
        JointLoads_Print(r.get(), cap.stream(), kResultsTabular, dropped);
        EXPECT_EQ(cap.bytes(),
                  kOpen + cp850(" ╬HSchnittgrößen im Gelenk╬r (in der Achse des Nebenträgers)\n") + kClose +
                      "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 22.500000\n" +
                      cp850(" Lk      V╬\\1,Ed╬r   V╬\\1y,Ed╬r\n") +
                      "         kN       kN   \n"
                      " 1       10.00     0.00\n"
                      " 2       20.00     0.00\n"
                      " 3       30.00     0.00\n"
                      " 4       40.00     2.50\n"
                      " 5       50.00     0.00\n"
                      "#END_OF_TEXT\n"
                      "#LAYOUT YPOS 1 -0.5000\n" +
                      kOpen + cp850(" V╬\\1y,Ed╬r: ") + note + "\n");
    }
}

// The letter is f for a fin plate and s for the end plate and cleats tried here. A 1 or 2 follows
// when only the right or only the left side is present, nothing when both are, and x marks a
// lateral shear.
TEST_F(JointLoads, TheSketchIsNamedAfterTypeSidesAndLateralShear) {
    struct Case { int type; bool right, left, lateral; const char* picture; };
    const Case cases[] = {
        {kTypeFinPlate, true, false, true, "gelenkanschl_f1x"},
        {kTypeFinPlate, true, true, false, "gelenkanschl_f"},
        {kTypeEndPlate, true, true, false, "gelenkanschl_s"},
        {kTypeCleatsBolted, false, true, false, "gelenkanschl_s2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        VuzWrt_ResetPrintStream();
        OwnedRecord r;
        Make_Record(r, c.type, c.left, 1);
        // Make_Record always sets the right side present, so the case with only a left side has to
        // clear it here.
        r->side[kSideRight].present = c.right ? 1 : 0;
        r->print_control.explanatory_sketches = 1;
        // Both sides get a vertical shear, so whichever side is present has a force to print.
        Set_Case(r->loads.cases_a[0], "", 0, 10000, c.lateral ? 4000 : 0, 0, 10000);
        ListCapture cap;
        std::fputs("x\n", cap.stream());  // the list has begun: layout lines are written where they are called
        JointLoads_Print(r.get(), cap.stream(), kResultsStandard);
        // Only the start of the output is compared; the load lines that follow the sketch are left
        // open.
        EXPECT_EQ(cap.bytes().rfind("x\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 14.0000 0.0000\n"
                                    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
                                    "27 0 2.500000 %FONT%\\" +
                                        std::string(c.picture) +
                                        ".ocm\n-1\n#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n",
                                    0),
                  0u)
            << cap.bytes();
    }
}

// The single case is the blank one from allocation; without a force not even the heading appears.
// A null record or a null stream must be accepted and also print nothing.
TEST_F(JointLoads, NothingIsPrintedForASingleEmptyCase) {
    OwnedRecord r;
    Make_Record(r, kTypeCleatsBolted, false, 1);
    ListCapture cap;
    JointLoads_Print(r.get(), cap.stream(), kResultsStandard);
    JointLoads_Print(nullptr, cap.stream(), kResultsStandard);
    JointLoads_Print(r.get(), nullptr, kResultsStandard);
    EXPECT_EQ(cap.bytes(), "");
}

}  // namespace
