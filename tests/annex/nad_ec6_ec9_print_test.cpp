// The Eurocode 6 block and the EC6 and EC9 pages and printed tables, with
// the items the application registry selects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_ec9_print.h"
#include "annex_pages/nad_ec6_page.h"
#include "annex_pages/nad_ec9_page.h"
#include "annex_fixture.h"
#include "platform/listlib/listlib.h"

namespace {

class AnnexPages : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
    }
    void TearDown() override {
        Listlib_Reset();
        AnnexTest::TearDown();
    }
    void Register(int number, const std::string& content) {
        ASSERT_TRUE(exec.write("Q8/APP0" + std::to_string(number) + ".DEF", content));
    }
    static int Count(int area, const std::string& kind) {
        int n = 0;
        for (const PageItem& item : Page_Items(area)) n += item.kind == kind;
        return n;
    }
    static bool Has_Text(int area, const std::string& text) {
        for (const PageItem& item : Page_Items(area))
            if (item.kind == "text" && item.text == text) return true;
        return false;
    }
    ReservedPageAreas areas;
};

const std::string kGammaM = "\xC0\xCE\\M\xCEr";

std::string Ec6_Row(const std::string& lead, const char* value, const std::string& text) {
    return lead + kGammaM + " = " + value + std::string(20, ' ') + text + "\n";
}

TEST(NadEc6Params, SectionRoundTripAndVersionZero) {
    NadEc6Params block;
    NadEc6Params_Init(&block);
    const std::string text = Written_By([&](FILE* f) { NadEc6Params_Write(f, &block); });
    EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    NadEc6Params read;
    TextStream in(text);
    NadEc6Params_Read(in.get(), &read);
    EXPECT_EQ(NadEc6Params_Equal(&read, &block), 1);

    TextStream zero(" 0 1 1.1 1.1 1.1 1.1");
    NadEc6Params_Read(zero.get(), &read);
    EXPECT_EQ(read.variant, 1);
    EXPECT_DOUBLE_EQ(read.gamma_m_persistent, 1.5);
    EXPECT_DOUBLE_EQ(read.gamma_m_accidental, 1.5);

    NadEc6Params a;
    NadEc6Params b;
    NadEc6Params_Defaults(&a);
    NadEc6Params_Defaults(&b);
    b.gamma_m_seismic += 0.0002;
    EXPECT_EQ(NadEc6Params_Equal(&a, &b), 0);
    b.gamma_m_seismic = a.gamma_m_seismic + 0.00005;
    EXPECT_EQ(NadEc6Params_Equal(&a, &b), 1);
    EXPECT_EQ(NadEc6Params_Init(nullptr), nullptr);
}

TEST_F(AnnexPages, Ec6TableWithAllFactors) {
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Ec6_Parameters(f);
    });
    const std::string want =
        "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
        "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n"
        "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#LAYOUT YPOS 1 -0.5000\n#LAYOUT MARGINS 1 0.0000 0.0000\n"
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
        " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
        "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n" +
        Ec6_Row(std::string(14, ' '), "1.50 ", "- st\x84ndige und vor\x81" "bergehende Bemessungssituation") +
        Ec6_Row(std::string(14, ' '), "1.30 ", "- au\xE1" "ergew\x94hnliche Bemessungssituation") +
        Ec6_Row(std::string(14, ' '), "1.20 ", "- Erdbeben-Bemessungssituation") +
        Ec6_Row(" 2.4.4" + std::string(8, ' '), "1.00 ", "im Grenzzustand der Gebrauchstauglichkeit") +
        "#END_OF_TEXT\n";
    EXPECT_EQ(printed, want);
}

TEST_F(AnnexPages, Ec6ItemsFromTheRegistryOrTheApplicationNumber) {
    Register(150, "#NADS -1\n1 1 1 1 1 1 10 1 1 1\n");
    {
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", "150");
        const std::string printed = Written_By([](FILE* f) { Print_Nad_Ec6_Parameters(f); });
        EXPECT_NE(printed.find("vor\x81" "bergehende"), std::string::npos);
        EXPECT_EQ(printed.find("Erdbeben"), std::string::npos);
        EXPECT_NE(printed.find("Gebrauchstauglichkeit"), std::string::npos);
    }
    struct Case { int app; int item1; };
    for (const Case c : {Case{94, 1}, Case{100, 1}, Case{56, 0}}) {
        SCOPED_TRACE(c.app);
        Reset_Annex_State();
        Register(c.app, "#NADS 1\n");
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", std::to_string(c.app).c_str());
        NAD_EC6_Select_Items();
        EXPECT_EQ(NAD_EC6_Item(0), 1);
        EXPECT_EQ(NAD_EC6_Item(1), c.item1);
    }
}

TEST_F(AnnexPages, Ec6PageWithTheCheckBoxOffHoldsOnlyBandAndCheckBox) {
    NadEc6Params block;
    NadEc6Params_Defaults(&block);
    Fill_Nad_Ec6_Sheet(2, &block, 1);
    EXPECT_EQ(Count(2, "field"), 4);
    EXPECT_TRUE(Has_Text(2, "2.4.3"));
    EXPECT_TRUE(Has_Text(2, "Erdbeben"));
    // The check box is bound to the page's flag; a click clears it.
    const std::vector<PageItem> full = Page_Items(2);
    ASSERT_GE(full.size(), 2u);
    ASSERT_EQ(full[1].kind, "check");
    ASSERT_NE(full[1].value, nullptr);
    *full[1].value = 0;
    Fill_Nad_Ec6_Sheet(2, &block, 1);  // the page is cleared first
    const std::vector<PageItem> items = Page_Items(2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, "rect");
    EXPECT_EQ(items[1].kind, "check");
    EXPECT_EQ(items[1].text, "EN 1996-1-1 (Eurocode 6)");
}

TEST_F(AnnexPages, Ec9TableWithAllItems) {
    Active_NAD_EC9()->gamma_M1 = 1.15;
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Ec9_Parameters(f);
    });
    auto row = [](const std::string& symbol, const char* value, const std::string& text) {
        return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + value + "               " +
               text + std::string(40 - text.size(), ' ') + "\n";
    };
    auto gamma = [](const std::string& index) { return "\xC0\xCE\\" + index + "\xCEr"; };
    const std::string want =
        "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n"
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
        " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n" +
        row(gamma("M0"), "1.10 ", "Querschnittsversagen") + row(gamma("M1"), "1.15 ", "Stabilit\x84tsversagen") +
        row(gamma("M2"), "1.25 ", "Bruchversagen infolge Zug") + " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" +
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n" +
        row(gamma("Mp"), "1.25 ", "Bolzenverbindungen") + row(gamma("Mw"), "1.25 ", "Schwei\xE1verbindungen") +
        row(gamma("Ms,ser"), "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
        row(gamma("Ms,ult"), "1.25 ", "Gleitwiderstand im GZ d. Tragf.") +
        row(gamma("Ma"), "3.00 ", "Geklebte Verbindungen") + row(gamma("Mp,ser"), "1.00 ", "Bolzen im GZ d. Gebrauchst.") +
        "\n#END_OF_TEXT\n";
    EXPECT_EQ(printed, want);
}

TEST_F(AnnexPages, Ec9ItemStringsChooseTheGroups) {
    struct Case { const char* word; bool m0, m2, joints; };
    const Case cases[] = {{"101", true, false, true}, {"011", false, false, false}, {"11", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Reset_Annex_State();
        Register(150, std::string("#NADS -1\n1 1 1 1 1 1 1 1 1 ") + c.word + "\n");
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", "150");
        const std::string printed = Written_By([](FILE* f) { Print_Nad_Ec9_Parameters(f); });
        EXPECT_EQ(printed.find("M0") != std::string::npos, c.m0);
        EXPECT_EQ(printed.find("M2") != std::string::npos, c.m2);
        EXPECT_EQ(printed.find("Mp,ser") != std::string::npos, c.joints);
        EXPECT_NE(printed.find("Konstante, ANMERKUNG 2"), std::string::npos);
        Fill_Nad_Ec9_Sheet(1, Active_NAD_EC9(), 0);
        EXPECT_EQ(Has_Text(1, "M0"), c.m0);
        EXPECT_EQ(Has_Text(1, "Mp,ser"), c.joints);
        EXPECT_TRUE(Has_Text(1, "C"));
    }
}

TEST_F(AnnexPages, Ec9PageRowsStartAtTheirPlaces) {
    Fill_Nad_Ec9_Sheet(1, Active_NAD_EC9(), 1);
    const std::size_t once = Page_Items(1).size();
    Fill_Nad_Ec9_Sheet(1, Active_NAD_EC9(), 1);  // cleared first: the same items again
    EXPECT_EQ(Page_Items(1).size(), once);
    int first_field_y = -1;
    int previous_y = 0;
    for (const PageItem& item : Page_Items(1)) {
        if (item.kind != "field") continue;
        if (first_field_y < 0) first_field_y = item.y1;
        EXPECT_EQ(item.x1, 136);
        EXPECT_GE(item.y1, previous_y + 18);
        previous_y = item.y1;
    }
    EXPECT_EQ(first_field_y, 105);
    EXPECT_EQ(Count(1, "field"), 10);
}

}  // namespace
