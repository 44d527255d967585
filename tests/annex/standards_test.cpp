// The table of standards: designations by index, form and edition settings,
// and the reference lines with the national annex only under "Deutschland".

#include <gtest/gtest.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/standards.h"
#include "annex_fixture.h"
#include "listout/report_markup.h"

namespace {

// Checks the standards table through fixed expected strings and line counts, so a changed wording,
// date or line order fails here. The designation tests compare one returned string per index,
// while the reference tests pass an array of pointers and get back how many entries were filled.
// Both depend on settings that outlive a call: the edition switches and, for the reference lines,
// the active annex set. Tests therefore set what they need first, and the fixture resets the
// edition settings afterwards.
class Standards : public AnnexTest {
protected:
    void TearDown() override {
        // Without this, the switches set by one test would still shift the dates expected by the
        // next.
        Reset_Standards_Settings();
        AnnexTest::TearDown();
    }
};

TEST_F(Standards, Designations) {
    struct Case { int index, with_date, short_form; const char* want; };
    // These dates hold for the default settings only: index 13 is dated 12.10 here but 04.25 once
    // the edition flag is 1. Indexes without a designation, negative ones included, must give an
    // empty string, since EXPECT_STREQ does not accept null for "".
    const Case cases[] = {
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {13, 1, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)"},
        {13, 0, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse)"},
        {13, 0, 1, "EC 3-1-8"},
        {25, 1, 1, "DIN 18800 (11.08)"},
        {16, 0, 0, "DIN 18800"},
        {12, 0, 1, "EC 3-1-1"},
        {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
        {31, 0, 0, "EN 1993-1-2 (EC 3, Brandfall)"},
        {22, 0, 0, "EN 1996-1-1 (EC 6)"},
        {29, 0, 0, "EN 1999-1-1 (EC 9)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {2, 1, 1, "DIN-Fb 102 (3.03)"},
        {2, 0, 0, "DIN-Fachbericht 102"},
        {3, 1, 0, "\x99NORM B 4700 (6.01)"},
        {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {33, 1, 1, "prEC 3-1-14 (9.23)"},
        {14, 1, 0, ""},
        {40, 1, 0, ""},
        {35, 1, 0, ""},
        {-1, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(Standard_Designation(c.index, c.with_date, c.short_form), c.want);
    }
}

TEST_F(Standards, EditionSettingsChangeTheDates) {
    // With 0, index 1 moves from 7.01 to 8.08 and its long form also loses the "mit Ber.2"
    // addition.
    Set_Old_DIN_Editions(0);
    EXPECT_STREQ(Standard_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Standard_Designation(1, 1, 1), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Standard_Designation(5, 1, 0), "DIN-Fachbericht 101 (3.09)");
    // The settings add up: the DIN switch above stays at 0 from here on.
    Set_Standards_Edition_Flag(1);
    EXPECT_STREQ(Standard_Designation(12, 1, 1), "EC 3-1-1 (04.25)");
    EXPECT_STREQ(Standard_Designation(13, 1, 0), "EN 1993-1-8 (EC 3, Anschl\x81sse, 04.25)");
    EXPECT_STREQ(Standard_Designation(24, 1, 1), "EC 3-1-5 (10.19)");
    Set_ENV_Fire_Prestandard(1);
    // rfind with start position 0 can match only at the beginning, so this checks the prefix and
    // leaves the remaining text open.
    EXPECT_EQ(std::string(Standard_Designation(10, 0, 0)).rfind("ENV 1992-1-2", 0), 0u);
}

TEST_F(Standards, ResettingTheDesignSwitchesResetsTheEditionFlag) {
    Set_Standards_Edition_Flag(1);
    Reset_Design_Switches();
    EXPECT_EQ(Standards_Edition_Flag(), 0);
}

TEST_F(Standards, ReferenceLinesGiveTheNationalAnnexOnlyUnderDeutschland) {
    const char* lines[kStandardReferenceLinesMax] = {};
    Set_Active_NAD("Deutschland");
    // The four lines are title, part, German version and annex; ASSERT stops the test before
    // missing entries are compared.
    ASSERT_EQ(Standard_Reference_Lines(13, lines), 4);
    EXPECT_STREQ(lines[0], "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschl\x81ssen;");
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010");
    EXPECT_STREQ(lines[3], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020");
    EXPECT_EQ(Standard_Reference_Lines(12, lines), 5);
    EXPECT_EQ(Standard_Reference_Lines(11, lines), 3);
    EXPECT_EQ(Standard_Reference_Lines(25, lines), 1);
    EXPECT_EQ(Standard_Reference_Lines(16, lines), 4);
    EXPECT_EQ(Standard_Reference_Lines(19, lines), 6);
    EXPECT_EQ(Standard_Reference_Lines(29, lines), 5);
    EXPECT_EQ(Standard_Reference_Lines(6, lines), 0);
    EXPECT_EQ(Standard_Reference_Lines(99, lines), 0);

    // A user set, even one derived from the German annex, cites no annex.
    Write_User_File(1, Minimal_Set(18, "Kopie Deutschland", 1));
    Set_Active_NAD("Kopie Deutschland");
    EXPECT_EQ(Standard_Reference_Lines(13, lines), 3);
    EXPECT_EQ(Standard_Reference_Lines(12, lines), 4);
    // Index 19 loses three lines without the annex, where 12 and 13 lose one each.
    EXPECT_EQ(Standard_Reference_Lines(19, lines), 3);
}

TEST_F(Standards, ReferenceLinesOfThe2025Editions) {
    const char* lines[kStandardReferenceLinesMax] = {};
    Set_Standards_Edition_Flag(1);
    ASSERT_EQ(Standard_Reference_Lines(12, lines), 4);
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
    // One line fewer than in the default edition, so the annex moves from lines[3] to lines[2].
    ASSERT_EQ(Standard_Reference_Lines(13, lines), 3);
    EXPECT_STREQ(lines[2], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026");
}

TEST_F(Standards, EveryReferenceLineFitsTheLineBuffer) {
    const char* lines[kStandardReferenceLinesMax] = {};
    for (int index = 0; index <= 35; ++index) {
        const int n = Standard_Reference_Lines(index, lines);
        // size() leaves out the terminating zero, so at most 109 characters pass and fit 110 bytes
        // with it.
        for (int i = 0; i < n; ++i) EXPECT_LT(std::string(lines[i]).size(), 110u) << index << " " << lines[i];
    }
}

}  // namespace
