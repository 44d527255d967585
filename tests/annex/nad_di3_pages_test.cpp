// The Eurocode 3 page (EN 1993-1-1 and -1-2, then the further parts) and the
// printed tables of EN 1993-1-8, -1-5, -1-9 and EN 1993-6.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex_pages/nad_di3_pages.h"
#include "annex/nad_di3_print.h"
#include "annex_fixture.h"
#include "dialog/view_area.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"

namespace {

class NadDi3Pages : public AnnexTest {
protected:
    void TearDown() override {
        Listlib_Reset();
        AnnexTest::TearDown();
    }
    // Registers application 150 with the DI3 item string (the fourth string
    // of the registry's annex line) and makes it current.
    void Offer(const std::string& di3_items) {
        ASSERT_TRUE(exec.write("Q8/APP0150.DEF", "#NADS -1\n1 1 1 " + di3_items + " 1 1 1 1 1 1\n"));
        app_.reset();
        app_ = std::make_unique<platform_test::EnvironmentOverride>("KSV_APPLICATION_NUMBER", "150");
    }
    int Fill_Basic(int y) {
        Fill_Nad_Di3_Sheet(0, &y, &block.part1, editable);
        return y;
    }
    int Fill_Parts(int y) {
        Fill_Nad_Di3_Parts_Sheet(0, &y, &block.part8, editable);
        return y;
    }
    std::vector<PageItem> Of_Kind(const std::string& kind) const {
        std::vector<PageItem> out;
        for (const PageItem& item : Page_Items(0))
            if (item.kind == kind) out.push_back(item);
        return out;
    }
    // The first item of the kind whose text is the given one; kind "" when none.
    PageItem Find(const std::string& kind, const std::string& text) const {
        for (const PageItem& item : Page_Items(0))
            if (item.kind == kind && item.text == text) return item;
        return {};
    }
    ReservedPageAreas areas;
    NadDi3Params block = [] {
        NadDi3Params b;
        NadDi3Params_Defaults(&b);
        return b;
    }();
    int editable = 1;

private:
    std::unique_ptr<platform_test::EnvironmentOverride> app_;
};

struct Field {
    int x, y;
    std::string format;
    const double* value;
};

std::vector<Field> Fields_Of(const std::vector<PageItem>& items) {
    std::vector<Field> out;
    for (const PageItem& item : items) out.push_back({item.x1, item.y1, item.text, item.number});
    return out;
}

bool operator==(const Field& a, const Field& b) {
    return a.x == b.x && a.y == b.y && a.format == b.format && a.value == b.value;
}
void PrintTo(const Field& f, std::ostream* os) { *os << "(" << f.x << ", " << f.y << ", " << f.format << ")"; }

TEST_F(NadDi3Pages, FirstBuildWithImperfectionsFactorsAndFire) {
    Offer("11000000011");  // items 0, 1, 9, 10
    EXPECT_EQ(Fill_Basic(20), 400);  // fire title at 340 + 30, collapsed: + 30

    NadDi3Part1& p = block.part1;
    std::vector<Field> want;
    for (int i = 0; i < 5; ++i) {
        // the bow rows from 20 + 119 in steps of 18
        want.push_back({76, 139 + 18 * i, "1/%-3.0f", &p.e0_elastic[i]});
        want.push_back({136, 139 + 18 * i, "1/%-3.0f", &p.e0_plastic[i]});
    }
    // group 6.1 at 20 + 214 = 234; the factor rows at 234 + 52 + 18 i
    want.push_back({136, 286, "%5.2f", &p.gamma_M0});
    want.push_back({136, 304, "%5.2f", &p.gamma_M1});
    want.push_back({136, 322, "%5.2f", &p.gamma_M2});
    EXPECT_EQ(Fields_Of(Of_Kind("field")), want);

    EXPECT_EQ(Find("text", "5.3.2").y1, 80);
    EXPECT_EQ(Find("text", "6.1").y1, 234);
    const PageItem situation = Find("text", "st\x84ndige und vor\x81" "ber-");  // item 2 is off
    EXPECT_EQ(situation.x1, 67);
    EXPECT_EQ(situation.y1, 252);
    const std::vector<PageItem> checks = Of_Kind("check");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].text, "EN 1993-1-1 (Eurocode 3, Grundnorm)");
    EXPECT_EQ(checks[0].y1, 20);
    EXPECT_EQ(checks[0].x2, 1);
    EXPECT_EQ(checks[1].text, "EN 1993-1-2 (Eurocode 3, Brandfall)");
    EXPECT_EQ(checks[1].x1, 26);
    EXPECT_EQ(checks[1].y1, 370);
    EXPECT_EQ(checks[1].x2, 0);  // collapsed

    // Expanded on the next build: its heading rows and γM,fi at 370 + 78.
    *checks[1].value = 1;
    Clear_View_Area(0);
    EXPECT_EQ(Fill_Basic(20), 370 + 126);
    const std::vector<Field> fields = Fields_Of(Of_Kind("field"));
    EXPECT_EQ(fields.back(), (Field{136, 448, "%5.2f", &p.gamma_M_fi}));
    EXPECT_EQ(Find("text", "M,fi").y1, 450);
}

TEST_F(NadDi3Pages, RowsOfTheFactorGroupFollowTheItems) {
    // From 20 the 6.1 group starts at 80 (no imperfections), the factor rows
    // at 132, 150, 168; the cursor is 30 below the last row (no fire item).
    struct Case { const char* items; int m_fields; bool situation_text; bool bolt_lines; int cursor; };
    const Case cases[] = {
        {"10000000000", 2, true, false, 150 + 18 + 30},          // γM0, γM1 only
        {"11000000000", 3, true, false, 168 + 18 + 30},          // with γM2
        {"11100000000", 3, false, true, 168 + 40 + 30},          // γM2 with bolts, welds, bearing
        {"11001000000", 6, true, false, 186 + 40 + 36 + 23 + 30},  // accidental rows at 226, 244, 262
        {"00000000000", 0, false, false, 20 + 90},               // only the heading rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Reset_Annex_State();
        Reset_View_Areas();
        ReservedPageAreas fresh;
        Offer(c.items);
        EXPECT_EQ(Fill_Basic(20), c.cursor);
        EXPECT_EQ(static_cast<int>(Of_Kind("field").size()), c.m_fields);
        EXPECT_EQ(Find("text", "st\x84ndige und vor\x81" "ber-").kind == "text", c.situation_text);
        EXPECT_EQ(Find("text", "Beanspruchbarkeit von Schraube,").kind == "text", c.bolt_lines);
    }
    // Collapsed, a page without items takes the title's 30 pixels.
    Reset_View_Areas();
    ReservedPageAreas fresh;
    Fill_Basic(20);
    *Of_Kind("check")[0].value = 0;
    Clear_View_Area(0);
    EXPECT_EQ(Fill_Basic(20), 50);
    EXPECT_EQ(Page_Items(0).size(), 2u);  // band and check box
}

TEST_F(NadDi3Pages, BucklingRowsEnableFAndKcByTheirChoices) {
    Offer("00000100000");  // item 5: group 6.1 heading at 80, 6.3.2 from 103 to 313
    block.part1.f_given = 1;
    EXPECT_EQ(Fill_Basic(20), 313 + 30);
    NadDi3Part1& p = block.part1;
    const std::vector<PageItem> fields = Of_Kind("field");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(Fields_Of(fields), (std::vector<Field>{{136, 172, "%5.2f", &p.lambda_LT0},
                                                     {136, 190, "%5.2f", &p.beta_LT},
                                                     {136, 231, "%5.3f", &p.f_value},
                                                     {136, 290, "%5.3f", &p.kc_value}}));
    EXPECT_EQ(*fields[2].enabled, 1);  // f given
    EXPECT_EQ(*fields[3].enabled, 0);
    const std::vector<PageItem> radios = Of_Kind("radio");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0].y1, 254);
    EXPECT_EQ(radios[0].x2, 1);
    EXPECT_EQ(radios[1].y1, 272);
    EXPECT_EQ(radios[1].x2, 0);
    EXPECT_EQ(*radios[0].enabled, 0);
    PageItem c;
    for (const PageItem& item : Of_Kind("text"))
        if (item.text == "c" && item.x1 == 73) c = item;
    EXPECT_EQ(c.y1, 274);
    EXPECT_EQ(c.colour, Nearest_RGB_Color(192, 192, 192));

    // f not given, kc given: the radios and kc editable, the "c" black.
    p.f_given = 0;
    p.kc_from_table = 0;
    Clear_View_Area(0);
    Fill_Basic(20);
    EXPECT_EQ(*Of_Kind("field")[2].enabled, 0);
    EXPECT_EQ(*Of_Kind("field")[3].enabled, 1);
    EXPECT_EQ(*Of_Kind("radio")[1].enabled, 1);

    // Not editable: every field and check box disabled but the titles.
    editable = 0;
    Clear_View_Area(0);
    Fill_Basic(20);
    for (const PageItem& item : Of_Kind("field")) EXPECT_EQ(*item.enabled, 0);
    for (const PageItem& item : Of_Kind("radio")) EXPECT_EQ(*item.enabled, 0);
    for (const PageItem& item : Of_Kind("check")) EXPECT_EQ(*item.enabled, item.text.empty() ? 0 : 1);
}

TEST_F(NadDi3Pages, PartsSectionsAndTheirCursor) {
    // No registry entry: every item. EN 1993-1-8 starts expanded: from 100
    // its factors at 206 .. 314, the next title at 369; the others collapsed.
    EXPECT_EQ(Fill_Parts(100), 369 + 3 * 30);
    NadDi3Part8& p = block.part8;
    EXPECT_EQ(Fields_Of(Of_Kind("field")),
              (std::vector<Field>{{136, 206, "%5.2f", &p.gamma_M3},
                                  {136, 224, "%5.2f", &p.gamma_M3_ser},
                                  {136, 242, "%5.2f", &p.gamma_M4},
                                  {136, 260, "%5.2f", &p.gamma_M6_ser},
                                  {136, 278, "%5.2f", &p.gamma_M7},
                                  {136, 296, "%5.2f", &p.gamma_M5},
                                  {136, 314, "%5.2f", &p.gamma_Mu}}));
    EXPECT_EQ(Find("text", "M3,ser").x1, 75);
    EXPECT_EQ(Find("text", "M3,ser").y1, 226);
    std::vector<PageItem> checks = Of_Kind("check");
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_EQ(checks[1].y1, 369);
    EXPECT_EQ(checks[3].y1, 429);

    // All expanded: -1-5 from 369 to 543, -1-9 to 717, EN 1993-6 to 843.
    for (const PageItem& check : checks) *check.value = 1;
    Clear_View_Area(0);
    EXPECT_EQ(Fill_Parts(100), 843);
    const std::vector<Field> fields = Fields_Of(Of_Kind("field"));
    ASSERT_EQ(fields.size(), 7u + 1 + 4 + 1);
    EXPECT_EQ(fields[7], (Field{136, 495, "%5.2f", &p.eta}));
    EXPECT_EQ(fields[8], (Field{67, 651, "%5.2f", &p.gamma_Mf_dt_low}));
    EXPECT_EQ(fields[9], (Field{136, 651, "%5.2f", &p.gamma_Mf_dt_high}));
    EXPECT_EQ(fields[10], (Field{67, 669, "%5.2f", &p.gamma_Mf_sl_low}));
    EXPECT_EQ(fields[11], (Field{136, 669, "%5.2f", &p.gamma_Mf_sl_high}));
    EXPECT_EQ(fields[12], (Field{136, 795, "%5.2f", &p.gamma_M_ser}));
    const std::vector<PageItem> radios = Of_Kind("radio");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0].x1, 142);
    EXPECT_EQ(radios[0].y1, 447);
    EXPECT_EQ(radios[0].x2, 2);
    EXPECT_EQ(radios[1].x1, 182);
    EXPECT_EQ(radios[1].x2, 3);
    EXPECT_EQ(radios[1].value, &p.shear_lag_note);
    EXPECT_EQ(Find("text", "Mf").x1, 45);
    EXPECT_EQ(Find("text", "Mf").y1, 543 + 119);
}

TEST_F(NadDi3Pages, JointsSectionNeedsItemTwoButItsPrintDoesNot) {
    Offer("10010000000");  // items 0 and 3
    EXPECT_EQ(Fill_Parts(100), 100);
    EXPECT_TRUE(Page_Items(0).empty());
    const std::string printed = Written_By([](FILE* f) { Print_Nad_Di3_1_8(f); });
    EXPECT_NE(printed.find("Gleitfestigkeit (Kat.C, GZT)"), std::string::npos);
    EXPECT_EQ(Written_By([](FILE* f) {
                  Print_Nad_Di3_1_5(f);
                  Print_Nad_Di3_1_9(f);
                  Print_Nad_Di3_6(f);
              }),
              "");
}

TEST_F(NadDi3Pages, NoItemAddsNothingAndPrintsNothing) {
    Offer("00000000000");
    EXPECT_EQ(Fill_Parts(240), 240);
    EXPECT_TRUE(Page_Items(0).empty());
    EXPECT_EQ(Written_By([](FILE* f) {
                  Print_Nad_Di3_1_8(f);
                  Print_Nad_Di3_1_5(f);
                  Print_Nad_Di3_1_9(f);
                  Print_Nad_Di3_6(f);
              }),
              "");
}

const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

std::string Title(const std::string& designation) {
    return "#CONTENTS\n#SHOWTABLE\n0 0 1\n " + designation + ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
           "#LAYOUT YPOS 1 -0.5000\n" + kHead;
}

TEST_F(NadDi3Pages, JointFactorsPrintInElevenColumnsMarkupCounted) {
    NadDi3Part8& p = Active_NAD_DI3()->part8;
    p.gamma_M3 = 1.30;
    p.gamma_M7 = 1.05;
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Di3_1_8(f);
    });
    const std::string blanks12(12, ' ');
    EXPECT_EQ(printed,
              Title("EN 1993-1-8 (EC 3, Anschl\x81sse)") +
                  " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n"
                  // γ, index escape, "M3", back: 7 bytes and 4 blanks, then " = "
                  "              \xC0\xCE\\M3\xCEr     = 1.30                Gleitfestigkeit (Kat.C, GZT)" + blanks12 + "\n"
                  // "M3,ser": 11 bytes exactly
                  "              \xC0\xCE\\M3,ser\xCEr = 1.10                Gleitfestigkeit (Kat.B, GZG)" + blanks12 + "\n"
                  "              \xC0\xCE\\M4\xCEr     = 1.00                Injektionsschrauben" + std::string(21, ' ') + "\n"
                  "              \xC0\xCE\\M6,ser\xCEr = 1.00                Bolzen (GZG)" + std::string(28, ' ') + "\n"
                  "              \xC0\xCE\\M7\xCEr     = 1.05                Vorspannung hochfester Schrauben" +
                  std::string(8, ' ') + "\n"
                  "              \xC0\xCE\\M5\xCEr     = 1.00                Hohlprofile in Fachwerken" +
                  std::string(15, ' ') + "\n"
                  "#END_OF_TEXT\n");
}

TEST_F(NadDi3Pages, ShearLagNoteAndEta) {
    NadDi3Part8& p = Active_NAD_DI3()->part8;
    p.shear_lag_note = 2;
    p.eta = 1.2;
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Di3_1_5(f);
    });
    EXPECT_EQ(printed, Title("EN 1993-1-5 (EC 3, Plattenbeulen)") +
                           " 3.1(1)       Anmerkung 2" + std::string(19, ' ') +
                           "zur Ber\x81" "cksichtigung der Schubverzerrungen\n"
                           " 5.1(2)       \xC1 = 1.20" + std::string(22, ' ') +
                           "Beiwert zur Berechnung des Schubbeulens\n#END_OF_TEXT\n");
}

TEST_F(NadDi3Pages, FatigueAndCraneRunwayTables) {
    NadDi3Part8& p = Active_NAD_DI3()->part8;
    p.gamma_Mf_sl_high = 1.4;
    p.gamma_M_ser = 1.05;
    const std::string mf = "\xC0\xCE\\Mf\xCEr";
    EXPECT_EQ(Written_By([](FILE* f) {
                  std::fputs("#CONTENTS\n", f);
                  Print_Nad_Di3_1_9(f);
              }),
              Title("EN 1993-1-9 (EC 3, Erm\x81" "dung)") +
                  " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
                  "              niedrig        hoch           \n"
                  "              " + mf + " = 1.00     " + mf + " = 1.15     Schadenstoleranz\n"
                  "              " + mf + " = 1.15     " + mf + " = 1.40     Versagen ohne Vorank\x81ndigung\n"
                  "#END_OF_TEXT\n");
    EXPECT_EQ(Written_By([](FILE* f) {
                  std::fputs("#CONTENTS\n", f);
                  Print_Nad_Di3_6(f);
              }),
              Title("EN 1993-6 (EC 3, Kranbahnen)") + " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.05" +
                  std::string(16, ' ') + "Teilsicherheitsbeiwert (GZG)\n#END_OF_TEXT\n");
}

}  // namespace

namespace {

// The whole Eurocode 3 page with every section open, drawn on the screen.
TEST_F(NadDi3Pages, WholePageDrawsOnTheScreen) {
    static NadDi3Params* shown = nullptr;
    shown = &block;
    const int pictures = Write_Page_Pictures("di3_page", [](int area) {
        int y = 20;
        Fill_Nad_Di3_Sheet(area, &y, &shown->part1, 1);
        Fill_Nad_Di3_Parts_Sheet(area, &y, &shown->part8, 1);
        // Open every section and build again, as the sheet does after a click.
        for (const PageItem& item : Page_Items(area))
            if (item.kind == "check" && !item.text.empty()) *item.value = 1;
        Clear_View_Area(area);
        y = 20;
        Fill_Nad_Di3_Sheet(area, &y, &shown->part1, 1);
        Fill_Nad_Di3_Parts_Sheet(area, &y, &shown->part8, 1);
    });
    EXPECT_GE(pictures, 2);
}

}  // namespace
