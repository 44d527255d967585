// The printed concrete values: one set's print as a whole, the rows each
// item brings, the formula or plain value by the rule form, the German
// annex references and blocks that are all closed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec2_print.h"
#include "annex_fixture.h"
#include "platform/listlib/listlib.h"

namespace {

class NadEc2Print : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
        NadEc2Params_Defaults(Active_NAD_EC2());  // the recommended values
    }
    void TearDown() override {
        Listlib_Reset();
        AnnexTest::TearDown();
    }
    // Registers application 150 with the EC2 item string (the third string
    // of the registry's annex line) and makes it current.
    void Offer(const std::vector<int>& on) {
        std::string items(33, '0');
        for (int i : on) items[i] = '1';
        ASSERT_TRUE(exec.write("Q8/APP0150.DEF", "#NADS -1\n1 1 " + items + " 1 1 1 1 1 1 1\n"));
        app_.reset();
        app_ = std::make_unique<platform_test::EnvironmentOverride>("KSV_APPLICATION_NUMBER", "150");
    }
    static std::string Print() {
        return Written_By([](FILE* f) {
            std::fputs("#CONTENTS\n", f);
            Print_Nad_Ec2_Parameters(f);
        });
    }

private:
    std::unique_ptr<platform_test::EnvironmentOverride> app_;
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string Blanks(int n) { return std::string(n, ' '); }

// Subscript and superscript as the list writes them.
std::string Sub(const std::string& text) { return "\xCE\\" + text + "\xCEr"; }
std::string Sup(const std::string& text) { return "\xCE/" + text + "\xCEr"; }

const std::string kGamma = "\xC0", kAlpha = "\xE0", kNu = "\xC7", kMu = "\xC6", kLambda = "\xC5", kTheta = "\xB0";
const std::string kHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
const std::string kFourteen = Blanks(14);

TEST_F(NadEc2Print, OneSetAsAWhole) {
    // Items 0, 2, 8, 10, 16, 25 and the three parts; item 1 off: one design
    // situation only. Every meaning starts in column 44 (0-based), counted
    // without the markup escapes.
    Offer({0, 2, 8, 10, 16, 25, 27, 28, 30, 31});
    const std::string situation = Blanks(14) + kGamma + Sub("c") + " = 1.50   " + kGamma + Sub("s") + " = 1.15 " +
                                  Blanks(8) + "st\x84ndige und vor\x81" "bergehende Bemessungssituation\n";
    const std::string shear = " 6.2.2(1)     C" + Sub("Rd,c") + " =  0.18 / " + kGamma + Sub("c") + Blanks(12) +
                              "Beiwerte zur Ermittlung des Querkraftwiderstandes\n" + kFourteen + kNu + Sub("min") +
                              " = 0.0525/" + kGamma + Sub("c") + " k" + Sup("3/2") + " f" + Sub("ck") + Sup("1/2") +
                              "\n" + kFourteen + "k" + Sub("1") + " = 0.15 \n";
    const std::string struts = " 6.2.3(2)     min cot " + kTheta + " = 1.00 " + Blanks(13) +
                               "untere Grenze der Druckstrebenneigung\n" + kFourteen + "max cot " + kTheta +
                               " = 2.50 " + Blanks(13) + "obere Grenze der Druckstrebenneigung\n";
    const std::string nu1 = kFourteen + kNu + Sub("1") + " = 0.600(1 - f" + Sub("ck") + "/250)" + Blanks(7) +
                            "Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n";
    const std::string columns = " 9.5.2(2)     A" + Sub("s,min") + " = 0.100 N" + Sub("Ed") + "/f" + Sub("yd") + "\n" +
                                Blanks(21) + "\xF2 0.002 A" + Sub("c") + Blanks(13) +
                                "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n";
    const std::string expected =
        "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
        "0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n"
        // EN 1992-1-1
        "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#LAYOUT YPOS 1 -0.5000\n" +
        kHead + " 2.4.2.4(1)   " + Blanks(30) + "Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n" + situation +
        " 2.4.2.4(2)   " + kGamma + Sub("c") + " = 1.00   " + kGamma + Sub("s") + " = 1.00 " + Blanks(8) +
        "Grenzzustand der Gebrauchstauglichkeit\n" + " 3.1.6(1)P    " + kAlpha + Sub("cc") + " = 1.00 " + Blanks(19) +
        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n" + " 5.8.3.1(1)   " + kLambda + Sub("lim") +
        " = 10.78 / n" + Sup("1/2") + Blanks(11) + "Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n" + shear +
        " 6.2.2(6)     " + kNu + Sub("V") + " = 0.600(1 - f" + Sub("ck") + "/250)" + Blanks(7) +
        "Festigkeitsabminderungsbeiwert f\x81r Querkraft\n" + struts + " 6.2.3(3)     " + kAlpha + Sub("cw") +
        " = 1.00 " + Blanks(19) + "Beiwert zur Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n" + nu1 +
        " 6.2.5(1)     c = 0.50, " + kMu + " = 0.90, " + kNu + " = 0.60  Fugen: Rauhigkeitsbeiwerte f\x81r verzahnte Fugen\n" +
        kFourteen + "c = 0.40, " + kMu + " = 0.70, " + kNu + " = 0.60  raue Fugen\n" + kFourteen + "c = 0.20, " + kMu +
        " = 0.60, " + kNu + " = 0.60  glatte Fugen\n" + kFourteen + "c = 0.05, " + kMu + " = 0.50, " + kNu +
        " = 0.60  sehr glatte Fugen\n" + columns + "#END_OF_TEXT\n"
        // EN 1992-1-2
        "#LAYOUT RESERVE 4.0000\n#SHOWTABLE\n0 0 1\n EN 1992-1-2 (EC 2, Brandfall)\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#LAYOUT YPOS 1 -0.5000\n#LAYOUT MARGINS 1 0.0000 0.0000\n" +
        kHead + " 2.3(2)       " + kGamma + Sub("M,fi") + " = 1.00 " + Blanks(17) + "Materialsicherheitsbeiwert\n" +
        " 3.2.3(5)     Klasse N (Tabelle 3.2a)" + Blanks(7) +
        "Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n" + Blanks(44) +
        "beziehung bei erh\x94hten Temperaturen\n" + " 3.3.3(1)     " + kLambda + Sub("c") + " = " + kLambda +
        Sub("co") + " oder " + kLambda + Sub("cu") + Blanks(13) + "thermische Leitf\x84higkeit des Betons\n" +
        kFourteen + "s. Bemessungsoptionen" + Blanks(9) + kLambda + Sub("co") + " oberer Grenzwert, " + kLambda +
        Sub("cu") + " unterer Grenzwert n. 3.3.3(2)\n" + " 6.1(5)       Klasse 1 (Tabelle 6.1N)" + Blanks(7) +
        "hochfester Beton: Beton-Klasse zur Beschreibung der\n" + Blanks(44) + "Festigkeitsreduktion\n" +
        " 6.4.2.1(3)   k = 1.100" + Blanks(21) + "hochfester Beton: Beiwert f\x81r die Querschnittsreduktion\n" +
        "#END_OF_TEXT\n"
        // EN 1992-2
        "#LAYOUT RESERVE 4.0000\n#SHOWTABLE\n0 0 1\n EN 1992-2 (EC 2, Betonbr\x81" "cken)\n0 0 -1 -1\n"
        "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n#LAYOUT MARGINS 1 0.0000 0.0000\n" +
        kHead + " 2.4.2.4(1)   " + Blanks(30) + "Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n" + situation +
        " 5.10.9(1)P   " + Blanks(30) + "Streuung der Vorspannkraft\n" + kFourteen + "P" + Sub("sup") + " = 1.05   P" +
        Sub("inf") + " = 0.95 " + Blanks(4) + "Sofortiger oder ohne Verbund\n" + kFourteen + "P" + Sub("sup") +
        " = 1.10   P" + Sub("inf") + " = 0.90 " + Blanks(4) + "Nachtr\x84glicher Verbund\n" + " 3.1.6(101)P  " +
        kAlpha + Sub("cc") + " = 0.85 " + Blanks(19) + "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n" +
        " 6.2.2(101)" + shear.substr(11) + struts + " 6.2.3(103)   " + kAlpha +
        Sub("cw") + " = 1.00 " + Blanks(19) + "Beiwert zur Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n" +
        nu1 + " 7.2(102)     k" + Sub("1") + " = 0.60 " + Blanks(20) +
        "Beiwert zur Ermittlung der zul. Betondruckspannung\n" + " 7.2(3)       k" + Sub("2") + " = 0.45 " +
        Blanks(20) + "Beiwert zur Ermittlung der Betondruckspannung f\x81r\n" + Blanks(44) + "lineares Kriechen\n" +
        " 7.2(5)       k" + Sub("3") + " = 0.80 " + Blanks(20) + "Beiwert zur Ermittlung der Stahlspannung\n" +
        " 7.2(5)       k" + Sub("4") + " = 1.00 " + Blanks(20) + "Beiwert zur Ermittlung der Stahlspannung f\x81r\n" +
        Blanks(44) + "indirekte Einwirkungen\n" + " 7.2(5)       k" + Sub("5") + " = 0.65 " + Blanks(20) +
        "Beiwert zur Ermittlung der Spannstahlspannung\n" + columns + "#END_OF_TEXT\n";
    EXPECT_EQ(Print(), expected);
}

TEST_F(NadEc2Print, TheFirstJointRowAndTheTitle) {
    Offer({10, 16, 30});
    NadEc2Params* b = Active_NAD_EC2();
    b->roughness_c[0] = 0.5;
    b->roughness_mu[0] = 0.9;
    b->roughness_nu[0] = 0.7;
    const std::string list = Print();
    EXPECT_NE(list.find("\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"), std::string::npos);
    EXPECT_NE(list.find("\n 6.2.5(1)     c = 0.50, \xC6 = 0.90, \xC7 = 0.70  Fugen: Rauhigkeitsbeiwerte f\x81r "
                        "verzahnte Fugen\n"),
              std::string::npos);
}

TEST_F(NadEc2Print, RowsFollowTheItemsOffered) {
    struct Case {
        std::string what;
        std::vector<int> items;
        std::vector<std::string> printed, absent;
    };
    const std::vector<Case> cases = {
        {"shear off: 6.3.2(4) stays, nothing of 6.2.2 to 6.2.5",
         {11, 12, 13, 14, 15, 16, 30},
         {" 6.3.2(4)", " 11.6.1(1)", " 12.6.3(2)"},
         {" 6.2.2", " 6.2.3", " 6.2.4", " 6.2.5"}},
        {"without the buildings part", {0, 2, 3, 10, 17, 25, 31},
         {" 6.2.2(6)", " 6.8.4(1)"},
         {" 2.4.2.4(1)   " + Blanks(30), " 3.1.6(1)P", " 6.2.2(1)", " 6.2.3(2)", " 6.8.7(1)", " 9.5.2(2)     A"}},
        {"item 1 off: one situation; both prestress rows", {0, 30, 31},
         {"Sofortiger oder ohne Verbund", "Nachtr\x84glicher Verbund"},
         {"Bemessungssituation f\x81r Erm\x81" "dung", "au\xE1" "ergew\x94hnliche"}},
        {"item 1 on: four situations", {0, 1, 30},
         {"Bemessungssituation f\x81r Erm\x81" "dung", "Bemessungssituation f\x81r Erdbeben", "au\xE1" "ergew\x94hnliche"},
         {" EN 1992-1-2"}},
        {"fire without k and km", {27, 30}, {" 2.3(2)", " 6.1(5)"}, {" 6.4.2.1(3)", " 6.4.2.2(2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Annex_State();
        Offer(c.items);  // before the set is made: it reads the registry
        NadEc2Params_Defaults(Active_NAD_EC2());
        const std::string list = Print();
        // The bridges' table repeats some clauses: looked for in the others only.
        const std::string without_bridges = list.substr(0, list.find(" EN 1992-2 (EC"));
        for (const std::string& row : c.printed) EXPECT_NE(list.find(row), std::string::npos) << row;
        for (const std::string& row : c.absent) EXPECT_EQ(without_bridges.find(row), std::string::npos) << row;
    }
}

TEST_F(NadEc2Print, TheRuleFormAndTheGermanRulesChooseTheValueText) {
    struct Case {
        std::string what;
        int variant;
        int form;
        std::vector<std::string> rows;
    };
    const std::string as = "A" + Sub("s,min"), rho = "\xCB" + Sub("w,min"), wall = "A" + Sub("s,vmin");
    const std::vector<Case> cases = {
        {"formulas", 0, 2,
         {" 5.8.3.1(1)   " + kLambda + Sub("lim") + " = 10.78 / n" + Sup("1/2") + Blanks(11),
          " 9.2.1.1(1)   " + as + " =  0.26 f" + Sub("ctm") + "/f" + Sub("yk") + " b" + Sub("t") + " d\n" + Blanks(21) +
              "\xF2 0.0013 b" + Sub("t") + " d" + Blanks(10) + "Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n",
          " 9.2.2(5)     " + rho + " = 0.080 f" + Sub("ck") + Sup("1/2") + " / f" + Sub("yk") + Blanks(3) + "Mindest",
          " 9.6.2(1)     " + wall + " = 0.002 A" + Sub("c") + Blanks(12) + "Vertikale",
          " 12.6.3(2)    k" + Sub("p") + " = 1.50 " + Blanks(20) + "unbew.Beton",
          kFourteen + "k" + Sub("2") + " = 1.25 (0.6+0.0014/\xBE" + Sub("cu2") + ")"}},
        {"German rules refer to the annex", 1, 2,
         {" 5.8.3.1(1)   " + kLambda + Sub("lim") + " s. NA-DE" + Blanks(17) + "Grenzwert",
          " 9.2.1.1(1)   " + as + " s. NA-DE" + Blanks(15) + "Mindestbewehrung",
          " 9.2.2(5)     " + rho + " s. NA-DE" + Blanks(15) + "Mindest",
          " 9.6.2(1)     " + wall + " s. NA-DE" + Blanks(14) + "Vertikale",
          " 12.6.3(2)    k" + Sub("p") + " s. NA-DE" + Blanks(19) + "unbew.Beton"}},
        {"German rules with fixed values print them", 1, 1,
         {" 5.8.3.1(1)   " + kLambda + Sub("lim") + " = 10.78" + Blanks(18) + "Grenzwert",
          " 9.2.1.1(1)   " + as + " = 0.26  cm\xFD" + Blanks(12) + "Mindestbewehrung",
          " 9.2.2(5)     " + rho + " = 0.080" + Blanks(16) + "Mindest",
          " 9.6.2(1)     " + wall + " = 0.00 " + Blanks(15) + "Vertikale",
          " 12.6.3(2)    k" + Sub("p") + " s. NA-DE", kFourteen + "k" + Sub("4") + " = 1.25 \n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Annex_State();
        Offer({7, 8, 13, 21, 24, 26, 30});
        NadEc2Params* b = Active_NAD_EC2();
        NadEc2Params_Defaults(b);
        b->variant = c.variant;
        for (int& form : b->rule_form) form = c.form;
        const std::string list = Print();
        for (const std::string& row : c.rows) EXPECT_NE(list.find(row), std::string::npos) << row;
    }
}

TEST_F(NadEc2Print, AColumnLowerBoundOfAtMostOneTenThousandthPrintsNoSecondLine) {
    struct Case {
        double lower;
        std::string row;
    };
    const std::string as = " 9.5.2(2)     A" + Sub("s,min") + " = 0.100 N" + Sub("Ed") + "/f" + Sub("yd");
    const std::string meaning = "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n";
    Offer({25, 30});
    for (const Case& c : std::vector<Case>{
             {0.0001, as + Blanks(8) + meaning},
             {0.0, as + Blanks(8) + meaning},
             {0.00011, as + "\n" + Blanks(21) + "\xF2 0.000 A" + Sub("c") + Blanks(13) + meaning},
         }) {
        SCOPED_TRACE(c.lower);
        Active_NAD_EC2()->as_min_column_lower = c.lower;
        EXPECT_NE(Print().find(c.row), std::string::npos);
    }
}

TEST_F(NadEc2Print, EveryBlockIsClosedAndTheDriverPrintsTheConcreteTablesFirst) {
    // Every item: 1 heading and 3 tables of two blocks each.
    const std::string all = Print();
    EXPECT_EQ(Count(all, "#SHOWTABLE"), 7);
    EXPECT_EQ(Count(all, "#END_OF_TEXT"), 7);
    for (const std::vector<int>& items : std::vector<std::vector<int>>{{}, {30}, {27, 31}}) {
        Reset_Annex_State();
        Offer(items);
        const std::string list = Print();
        EXPECT_EQ(Count(list, "#SHOWTABLE"), Count(list, "#END_OF_TEXT"));
        EXPECT_EQ(Count(list, "#SHOWTABLE"), 3 + 2 * Count(list, "(EC 2, B"));  // a table without rows still closes
    }
    // The annex driver: the concrete tables before the steel tables.
    const std::string driver = Written_By([](FILE* f) {
        std::fputs("#CONTENTS\n", f);
        Print_NAD_Tables(f);
    });
    const std::size_t concrete = driver.find(" EN 1992-1-1 (EC 2, Hochbau)");
    ASSERT_NE(concrete, std::string::npos);
    EXPECT_LT(concrete, driver.find(" EN 1993-1-1"));
    Print_Nad_Ec2_Parameters(nullptr);
    Print_Nad_Ec2_1_2(nullptr);
}

}  // namespace

namespace {

// The whole print of the German set as a list of its own, to be looked at
// in the list viewer.
TEST_F(NadEc2Print, GermanSetAsAList) {
    Reset_Annex_State();
    const std::string path = ::testing::TempDir() + "ec2_parameters.VUZ";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("#CONTENTS\n POS. 1:  Stahlbeton\n", f);
    Print_Nad_Ec2_Parameters(f);
    std::fclose(f);
    std::string text;
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    std::fclose(f);
    EXPECT_EQ(Count(text, "#SHOWTABLE\n"), 7);
    EXPECT_EQ(Count(text, "#END_OF_TEXT\n"), 7);
    EXPECT_NE(text.find(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE"), std::string::npos) << "the German rules";
}

}  // namespace
