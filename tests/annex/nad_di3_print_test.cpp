// The DI3 tables of the printed list, the choice of items by application,
// the print driver and the row drawers of the DI3 pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_di3_print.h"
#include "annex/nad_ec2_print.h"
#include "annex/nad_ec5_print.h"
#include "annex_pages/nad_di3_pages.h"
#include "annex_fixture.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"

namespace {

class NadDi3Print : public AnnexTest {
protected:
    void TearDown() override {
        Listlib_Reset();
        AnnexTest::TearDown();
    }
    std::string Print() {
        return Written_By([](FILE* f) { Print_NAD_DI3(f); });
    }
    void Register(int number, const std::string& nads_line) {
        ASSERT_TRUE(exec.write("Q8/APP0" + std::to_string(number) + ".DEF", nads_line));
    }
};

const std::string kGammaM0 = "\xC0\xCE\\M0\xCEr";

// A value row: 14 blanks, the symbol in 11 columns, " = ", the value in 5,
// 15 blanks, the meaning in 40 columns.
std::string Row(const std::string& symbol, const char* value, const std::string& meaning) {
    return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + value + "               " +
           meaning + std::string(40 - meaning.size(), ' ') + "\n";
}

std::string Curve(const char* elastic, const char* plastic, const std::string& name) {
    return std::string("              e\xCE\\" "0\xCEr/L = 1/") + elastic + "  e\xCE\\" "0\xCEr/L = 1/" + plastic +
           "    " + name + std::string(40 - name.size(), ' ') + "\n";
}

const std::string kTitle =
    "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
    "#LAYOUT YPOS 1 -0.5000\n";
const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

// The DI3 tables of the German set with every item on (no registry entry):
// the printed texts with the values of the shipped set "Deutschland".
std::string German_Di3_Tables() {
    return
        kTitle + kHead +
        " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n" +
        Curve("600", "600", "Knicklinie a0") + Curve("550", "550", "Knicklinie a") +
        Curve("350", "350", "Knicklinie b") + Curve("250", "250", "Knicklinie c") +
        Curve("150", "150", "Knicklinie d") +
        " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
        Row(kGammaM0, "1.00 ", "Querschnittsversagen") +
        Row("\xC0\xCE\\M1\xCEr", "1.10 ", "Stabilit\x84tsversagen") +
        Row("\xC0\xCE\\M2\xCEr", "1.25 ", "Bruchversagen infolge Zug") +
        "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
        "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n"
        "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
        Row(kGammaM0, "1.00 ", "Querschnittsversagen") +
        Row("\xC0\xCE\\M1\xCEr", "1.00 ", "Stabilit\x84tsversagen") +
        Row("\xC0\xCE\\M2\xCEr", "1.15 ", "Bruchversagen infolge Zug") +
        " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
        "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
        " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
        "              \xBB = 0.75                      Korrekturfaktor Gl. (6.57)\n"
        " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n0 0 1\n EN 1993-1-2 (EC 3, Brandfall), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#LAYOUT YPOS 1 -0.5000\n" +
        kHead + " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n" +
        Row("\xC0\xCE\\M,fi\xCEr", "1.00 ", "mechanisches Versagen") + "#END_OF_TEXT\n";
}

TEST_F(NadDi3Print, WithoutRegistryEveryGroupIsPrintedWithTheFireTable) {
    EXPECT_EQ(Row(kGammaM0, "1.00 ", "Querschnittsversagen"),
              "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n");
    EXPECT_EQ(Print(), German_Di3_Tables());
}

TEST_F(NadDi3Print, RegisteredApplicationWithoutItemStringsGetsItsFixedItems) {
    // Application 151: 6.1(1) with the persistent/transient header, γM2
    // without the "bzw." lines, the accidental situation and the buckling
    // lines; no imperfections and no fire table.
    Register(151, "#NADS 1\n");
    platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", "151");
    const std::string printed = Print();
    EXPECT_NE(printed.find(" 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n"),
              std::string::npos);
    EXPECT_NE(printed.find("Bruchversagen infolge Zug"), std::string::npos);
    EXPECT_EQ(printed.find("bzw."), std::string::npos);
    EXPECT_NE(printed.find("au\xE1" "ergew\x94hnliche Situation"), std::string::npos);
    EXPECT_NE(printed.find("Biegedrillknicken"), std::string::npos);
    EXPECT_EQ(printed.find("Knicklinie"), std::string::npos);
    EXPECT_EQ(printed.find("Brandfall"), std::string::npos);
    EXPECT_EQ(printed.substr(printed.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(NadDi3Print, ItemsByApplicationNumberAndRegistryStrings) {
    struct Case { int app; std::vector<int> on; };
    const Case cases[] = {
        {150, {0, 1, 2, 3}}, {151, {0, 1, 4, 5}}, {152, {0, 1, 2}}, {153, {0, 1, 2}},
        {154, {0, 1, 2, 6}}, {34, {0, 4}},        {242, {0, 4}},    {157, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        Reset_Annex_State();
        Register(c.app, "#NADS 1\n");
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", std::to_string(c.app).c_str());
        NAD_DI3_Select_Items();
        std::vector<int> on;
        for (int k = 0; k < kNadDi3ItemCount; ++k) if (NAD_DI3_Item(k)) on.push_back(k);
        EXPECT_EQ(on, c.on);
    }
    Reset_Annex_State();
    Register(150, "#NADS -1\n1 1 1 10000000011 1 1 1 1 1 1\n");
    platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", "150");
    NAD_DI3_Select_Items();
    EXPECT_EQ(NAD_DI3_Item(0), 1);
    EXPECT_EQ(NAD_DI3_Item(1), 0);
    EXPECT_EQ(NAD_DI3_Item(9), 1);
    EXPECT_EQ(NAD_DI3_Item(10), 1);
}

TEST_F(NadDi3Print, FactorAndCoefficientLinesOfBuckling) {
    NadDi3Params* block = Active_NAD_DI3();
    block->part1.f_given = 1;
    block->part1.f_value = 0.9;
    block->part1.kc_from_table = 0;
    block->part1.f_in_general_case = 0;
    std::string printed = Print();
    EXPECT_NE(printed.find(" 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"),
              std::string::npos);
    EXPECT_NE(printed.find("von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"), std::string::npos);
    block->part1.f_given = 0;
    block->part1.kc_value = 0.94;
    printed = Print();
    EXPECT_NE(printed.find(" 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr = 0.940            Berechnung des Abminderungsfaktor \xBC"),
              std::string::npos);
}

TEST_F(NadDi3Print, EveryPrintWritesNothingWithoutAList) {
    EXPECT_EQ(Written_By([](FILE*) {
                  Print_NAD_DI3(nullptr);
                  Print_NAD_DI3_All(nullptr);
                  Print_NAD_Tables(nullptr);
                  Print_NAD_EC0_Tables(nullptr);
              }),
              "");
}

// The EC9 table of the German set (its values are the recommended ones).
std::string German_Ec9_Table() {
    auto row = [](const std::string& symbol, const char* value, const std::string& text) {
        return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + value + "               " +
               text + std::string(40 - text.size(), ' ') + "\n";
    };
    auto gamma = [](const std::string& index) { return "\xC0\xCE\\" + index + "\xCEr"; };
    return "#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
           "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n"
           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
           " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n" +
           row(gamma("M0"), "1.10 ", "Querschnittsversagen") + row(gamma("M1"), "1.10 ", "Stabilit\x84tsversagen") +
           row(gamma("M2"), "1.25 ", "Bruchversagen infolge Zug") + " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" +
           "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
           " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n" +
           row(gamma("Mp"), "1.25 ", "Bolzenverbindungen") + row(gamma("Mw"), "1.25 ", "Schwei\xE1verbindungen") +
           row(gamma("Ms,ser"), "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
           row(gamma("Ms,ult"), "1.25 ", "Gleitwiderstand im GZ d. Tragf.") + row(gamma("Ma"), "3.00 ", "Geklebte Verbindungen") +
           row(gamma("Mp,ser"), "1.00 ", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
}

// The tables of EN 1993-1-8, -1-5, -1-9 and EN 1993-6 of the German set.
std::string German_Di3_Parts_Tables() {
    auto title = [](const std::string& designation) {
        return "#SHOWTABLE\n0 0 1\n " + designation + ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
               "#LAYOUT YPOS 1 -0.5000\n" + kHead;
    };
    return title("EN 1993-1-8 (EC 3, Anschl\x81sse)") +
           " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n" +
           Row("\xC0\xCE\\M3\xCEr", "1.25 ", "Gleitfestigkeit (Kat.C, GZT)") +
           Row("\xC0\xCE\\M3,ser\xCEr", "1.10 ", "Gleitfestigkeit (Kat.B, GZG)") +
           Row("\xC0\xCE\\M4\xCEr", "1.00 ", "Injektionsschrauben") +
           Row("\xC0\xCE\\M6,ser\xCEr", "1.00 ", "Bolzen (GZG)") +
           Row("\xC0\xCE\\M7\xCEr", "1.10 ", "Vorspannung hochfester Schrauben") +
           Row("\xC0\xCE\\M5\xCEr", "1.00 ", "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n" +
           title("EN 1993-1-5 (EC 3, Plattenbeulen)") +
           " 3.1(1)       Anmerkung 3                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n"
           " 5.1(2)       \xC1 = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"
           "#END_OF_TEXT\n" +
           title("EN 1993-1-9 (EC 3, Erm\x81" "dung)") +
           " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
           "              niedrig        hoch           \n"
           "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     Schadenstoleranz\n"
           "              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne Vorank\x81ndigung\n"
           "#END_OF_TEXT\n" +
           title("EN 1993-6 (EC 3, Kranbahnen)") +
           " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.00                Teilsicherheitsbeiwert (GZG)\n"
           "#END_OF_TEXT\n";
}

const std::string kAllDi3Title =
    "#LAYOUT FLAGS 0x380\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESERVE 6.0000\n"
    "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
    "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n";

TEST_F(NadDi3Print, AllDi3TablesOfTheGermanSetStandUnderTheirTitleTable) {
    ASSERT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_NAD_DI3_All(f);
    });
    EXPECT_EQ(printed, "#CONTENTS\n" + kAllDi3Title + German_Di3_Tables() + German_Di3_Parts_Tables());
}

TEST_F(NadDi3Print, TheAnnexTablesOfTheGermanSetAreTheEc2Di3Ec5AndEc9Tables) {
    // The EC6 table is switched off in this program.
    const std::string printed = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_NAD_Tables(f);
    });
    const std::string ec2 = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Ec2_Parameters(f);
    }).substr(10);
    const std::string ec5 = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_Nad_Ec5_Parameters(f);
    }).substr(10);
    EXPECT_EQ(printed,
              "#CONTENTS\n" + ec2 + kAllDi3Title + German_Di3_Tables() + German_Di3_Parts_Tables() + ec5 + German_Ec9_Table());
}

TEST_F(NadDi3Print, RowDrawersFrameTheClauseAndExplanationColumns) {
    ReservedPageAreas areas;
    EXPECT_EQ(NAD_DI3_Draw_Row(0, 100, 18, "6.1(1)", "", "Querschnittsversagen", 4096), 118);
    std::vector<PageItem> items = Page_Items(0);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, "rect");
    EXPECT_EQ(items[0].x1, 4);
    EXPECT_EQ(items[0].y1, 90);
    EXPECT_EQ(items[0].x2, 56);
    EXPECT_EQ(items[0].y2, 118);
    EXPECT_EQ(items[1].x1, 200);
    EXPECT_EQ(items[1].x2, 382);
    EXPECT_EQ(items[2].x1, 10);
    EXPECT_EQ(items[2].text, "6.1(1)");
    EXPECT_EQ(items[3].x1, 206);
    EXPECT_EQ(items[3].font, 4096);

    EXPECT_EQ(NAD_DI3_Draw_Row(1, 50, 1, "", "x", "", 4098), 51);  // small font: frames from 8 above
    items = Page_Items(1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].y1, 42);
    EXPECT_EQ(items[0].y2, 52);  // a height of 1 counts as 2
    EXPECT_EQ(items[2].x1, 67);

    EXPECT_EQ(NAD_DI3_Parts_Draw_Row(2, 50, 10, "a", "", "", 4098), 60);
    EXPECT_EQ(Page_Items(2)[0].y1, 40);
    EXPECT_EQ(NAD_DI3_Draw_Row(3, 50, 0, "a", "", "", 4096), 50);
    ASSERT_EQ(Page_Items(3).size(), 1u);

}

}  // namespace
