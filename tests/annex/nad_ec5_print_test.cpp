// The printed EC5 values: the side-by-side layout of the factor tables, the
// clause table with the national options, and blocks that are all closed.

#include <gtest/gtest.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_ec5_params.h"
#include "annex/nad_ec5_print.h"
#include "nad_offer_fixture.h"

namespace {

class NadEc5Print : public NadOfferTest {
protected:
    void SetUp() override {
        NadOfferTest::SetUp();
        NadEc5Params_Defaults(Active_NAD_EC5());  // the recommended values, the Eurocode rules
    }
    // The EC5 item string is the sixth of the annex line.
    void Offer(const std::string& ec5_items) { Offer_Line("1 1 1 1 1 " + ec5_items + " 1 1 1 1"); }
    static std::string Print() { return Printed(Print_Nad_Ec5_Parameters); }
};

const std::string kStart = "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESERVE 6.0000\n"
                           "#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n Deutschland\n"
                           " \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#END_OF_TEXT\n"
                           "#LAYOUT YPOS 1 -0.5000\n";
const std::string kCrackHead = "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor k\xCE\\" "cr\xCEr zur Festlegung der "
                               "effektiven Querschnittsbreite\n bei der Ermittlung der Schubspannungen aus Querkraft\n"
                               "0 0 -1 -1 0\n";
const std::string kCr = "k\xCE\\" "cr\xCEr";

TEST_F(NadEc5Print, WithoutDeflectionLimitsTheMarginReturnsAfterTheRightColumn) {
    Offer("111001000");  // items 0, 1, 2 and 5
    EXPECT_EQ(Print(),
              kStart + "#LAYOUT STOREY 4\n"
                       "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
                       " Bemessungssituation         Holzart            Wert\n"
                       " st\x84ndig und vor\x81" "bergehend   Vollholz           1.30\n"
                       "                             Brettschichtholz   1.30\n"
                       " au\xE1" "ergew\x94hnlich             alle Arten         1.00\n"
                       " Brandschutz                 alle Arten         1.00\n#END_OF_TEXT\n"
                       "#LAYOUT RESTOREY 4\n#LAYOUT MARGINS 1 11.0000 0.0000\n"
                       "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n"
                       "            Nutzungsklasse\n KLED        1     2     3\n"
                       " st\x84ndig    0.60  0.60  0.50\n lange      0.70  0.70  0.55\n"
                       " mittel     0.80  0.80  0.65\n kurz       0.90  0.90  0.70\n"
                       " sehr kurz  1.10  1.10  0.90\n#END_OF_TEXT\n"
                       // back to the left margin after the last table of the right column
                       "#LAYOUT MARGINS 1 0.0000 0.0000\n" +
                  kCrackHead + kCr + " = 0.67   f\x81r Voll- und Brettschichtholz\n" + kCr + " = 1.00   sonst" +
                  std::string(25, ' ') + "\n#END_OF_TEXT\n"
                  "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur "
                  "f\x81r Brettschichtholz):\n Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n#END_OF_TEXT\n");
}

TEST_F(NadEc5Print, ClauseTableAloneAtTheLeftMargin) {
    Offer("000000010");  // item 7
    const std::string gamma = "\xC0\xCE\\M\xCEr = ";
    const std::string blanks(21, ' ');
    auto row = [&](const char* value, const std::string& what) {
        return std::string(14, ' ') + gamma + value + blanks + what + "\n";
    };
    EXPECT_EQ(Print(),
              kStart + "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
                       " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der "
                       "Lasteinwirkungsdauer\n\n"
                       " 2.4.1                                      Teilsicherheitsbeiwerte\n"
                       " Tab. 2.3     " + gamma + "1.30" + blanks + "Vollholz\n" +
                  row("1.30", "Brettschichtholz") + row("1.30", "Brettsperrholz") + row("1.20", "LVL, Sperrholz, OSB") +
                  row("1.30", "Spanplatten") + row("1.30", "Harte Faserplatten") +
                  row("1.30", "Mittelharte Faserplatten") + row("1.30", "MDF-Faserplatten") +
                  row("1.30", "Weiche Faserplatten") + row("1.30", "Verbindungen") + row("1.25", "Nagelplatten") +
                  "\n\n#END_OF_TEXT\n" + kCrackHead + " " + kCr + " = 0.67   f\x81r Voll- und Brettschichtholz\n " +
                  kCr + " = 1.00   sonst" + std::string(25, ' ') + "\n\n#END_OF_TEXT\n");
}

TEST_F(NadEc5Print, NationalOptionsOfTheExtendedTable) {
    NadEc5Params* b = Active_NAD_EC5();
    b->variant = 1;  // the extended rules
    std::string printed = Print();  // every item
    EXPECT_NE(printed.find(" mittel     0.80  0.80  0.65\n"), std::string::npos);
    EXPECT_NE(printed.find(" w\xCE\\inst\xCEr         l/300    l/150\n"), std::string::npos);
    EXPECT_NE(printed.find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"), std::string::npos);
    EXPECT_NE(printed.find(" 9.2.4.2      Keine Erh\x94hung der char. Tragf.\n (NA.21)  \n"), std::string::npos);
    // With item 5 offered the crack factor stands before the table; the
    // table's closing lines stay inside it.
    EXPECT_EQ(Count(printed, kCrackHead), 1);
    EXPECT_EQ(printed.substr(printed.size() - 30), "len\n (NA.7)  \n\n\n\n#END_OF_TEXT\n");
    EXPECT_EQ(Count(printed, "#SHOWTABLE\n"), Count(printed, "#END_OF_TEXT\n"));
    // After the deflection limits the margin returns and the position moves up.
    EXPECT_NE(printed.find("#END_OF_TEXT\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT YPOS 1 -6.2000\n"),
              std::string::npos);

    Reset_Annex_State();
    NadEc5Params_Defaults(Active_NAD_EC5());
    b = Active_NAD_EC5();
    b->variant = 1;
    b->fasteners_simplified = 1;
    b->sill_pressure_increase = 1;
    b->k_cr_by_code = 2;
    Offer("111110111");  // no crack-factor item: the annex's rule after the table
    printed = Print();
    EXPECT_NE(printed.find(" 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n"), std::string::npos);
    EXPECT_NE(printed.find(" 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n"), std::string::npos);
    EXPECT_NE(printed.find(" 9.2.4.2      Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%\n"),
              std::string::npos);
    EXPECT_NE(printed.find(" (NA.7)  \n\n#END_OF_TEXT\n" + kCrackHead + " " + kCr + " = 2.0/fv,k   f\x81r Nadelholz\n"),
              std::string::npos);
    const std::string end = " " + kCr + " = 1.0        sonst\n\n\n#END_OF_TEXT\n";
    EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
    EXPECT_EQ(Count(printed, "#SHOWTABLE\n"), Count(printed, "#END_OF_TEXT\n"));
}

TEST_F(NadEc5Print, CrackRuleOfTheAnnexAndNothingOffered) {
    Active_NAD_EC5()->k_cr_by_code = 2;
    Offer("000001000");  // item 5
    EXPECT_EQ(Print(), kStart + kCrackHead + " " + kCr + " = 2.0/fv,k   f\x81r Nadelholz\n " + kCr +
                           " = 0.67       f\x81r Laubholz\n " + kCr + " = 2.5/fv,k   f\x81r Brettschichtholz\n " + kCr +
                           " = 1.0        sonst\n#END_OF_TEXT\n");
    Reset_Annex_State();
    Offer("000000000");
    EXPECT_EQ(Print(), "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESERVE 6.0000\n");
    EXPECT_EQ(Written_By([](FILE*) { Print_Nad_Ec5_Parameters(nullptr); }), "");
}

}  // namespace

namespace {

// The whole print of the German set as a list of its own, to be looked at
// in the list viewer; every block in it is closed.
TEST_F(NadEc5Print, GermanSetAsAList) {
    Reset_Annex_State();
    const std::string text = List_File("ec5_parameters.VUZ", " POS. 1:  Holzbau", Print_Nad_Ec5_Parameters);
    EXPECT_EQ(Count(text, "#SHOWTABLE\n"), 10);
    EXPECT_EQ(Count(text, "#END_OF_TEXT\n"), 10);
}

}  // namespace
