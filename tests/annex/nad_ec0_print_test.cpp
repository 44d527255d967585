// The printed EN 1990 load-factor tables of the German set: the building
// part whole, the bridge part's blocks and rows.

#include <gtest/gtest.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/nad_ec0_print.h"
#include "nad_offer_fixture.h"

namespace {

// Compares the printed load-factor text byte by byte or by fragments with text built here from the
// same row layout. A test registers a two-character item string with Offer, or registers nothing,
// and Print then returns what the printing function wrote. The first character switches the
// building part and the second the bridge part. Pad and F build the expected rows, and
// German_Building_Part joins them into the whole building text, which two tests share. Offer has
// to come before Print, because the registered string decides which parts appear.
class NadEc0Print : public NadOfferTest {
protected:
    // The EC0 item string is the first of the annex line.
    void Offer(const std::string& ec0_items) { Offer_Line(ec0_items + " 1 1 1 1 1 1 1 1 1"); }
    static std::string Print() { return Printed(Print_Nad_Ec0_Load_Factors); }
};

// Fills with blanks on the right and counts bytes. The comparison comes before the subtraction
// because both sizes are unsigned: a text longer than the width would otherwise give a huge count.
// Such a text is returned whole, not cut.
std::string Pad(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// A building factor row: the label in 33 columns, then " %5.2lf %5.2lf".
std::string F(const std::string& label, const char* sup, const char* inf) {
    // The two numbers come in already padded to five characters, such as " 1.35", so with the
    // separating blank there are two blanks before the digit.
    return " " + Pad(label, 33) + " " + sup + " " + inf + "\n";
}

// "Einwirkungsart" has 14 letters, and the 19 blanks fill it to the 33 columns that F gives its
// labels, so heading and rows line up.
const std::string kFactorHead = "1 0 -1 -1 2\n 34 40\n Einwirkungsart" + std::string(19, ' ') +
                                "  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n";
const std::string kHeading = " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n";

// Umlauts are written as single bytes, so that one letter counts as one column in Pad; in UTF-8
// each would count as two and its row would come out one blank short. A hex escape takes in every
// hex digit that follows, which is why literals such as "vor\x81" "bergehenden" are split before a
// letter from a to f.
const std::string kPermanent = "st\x84ndige Lasten";
const std::string kVariable = "ver\x84nderliche Lasten";
const std::string kFluid = "Fl\x81ssigkeitsdruck/Maschinenlasten";

// The building part of the German set.
std::string German_Building_Part() {
    // These four rows are the same in the accidental, seismic and serviceability tables. The
    // persistent table spells out its own, since variable loads have 1.50 and fluid pressure 1.35
    // there.
    const std::string common_low = F(kVariable, " 1.00", " 0.00") + F(kFluid, " 1.00", " 0.00") +
                                   F("Zwang", " 1.00", " 0.00") + F("Vorspannung", " 1.00", " 1.00");
    // A combination row has 30 columns of label, three blanks, five columns of category, three
    // blanks and the ready-made values. An empty category still takes its five columns, so the
    // values of snow or wind stay under their headings.
    auto psi = [](const std::string& label, const std::string& category, const char* values) {
        return " " + Pad(label, 30) + "   " + Pad(category, 5) + "   " + values + "\n";
    };
    // The order is fixed: the title, four factor tables in two pairs, the combination values and
    // the closing note, seven tables in all. Within a pair the left table follows STOREY 4 and the
    // right one RESTOREY 4 with a margin of 9.5.
    return "#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
           "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
           "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n#LAYOUT STOREY 4\n#LAYOUT MARGINS 1 0.0000 0.0000\n"
           // persistent and transient, left
           "#SHOWTABLE\n0 1 1\n" + kHeading + "  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n" +
           kFactorHead + F(kPermanent, " 1.35", " 1.00") + F(kVariable, " 1.50", " 0.00") +
           F(kFluid, " 1.35", " 0.00") + F("Zwang", " 1.00", " 0.00") + F("Vorspannung", " 1.00", " 1.00") +
           "#END_OF_TEXT\n#LAYOUT RESTOREY 4\n#LAYOUT MARGINS 65537 9.5000 0.0000\n"
           // accidental, right
           "#SHOWTABLE\n0 1 1\n" + kHeading + "  der au\xE1" "ergew\x94hnlichen Bemessungssituation\n" + kFactorHead +
           F(kPermanent, " 1.00", " 1.00") + common_low + F("au\xE1" "ergew\x94hnliche Einwirkungen", " 1.00", " 1.00") +
           "#END_OF_TEXT\n#LAYOUT YPOS 4 0.0000\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESERVE 5.0000\n"
           "#LAYOUT STOREY 4\n"
           // seismic, left
           "#SHOWTABLE\n0 1 1\n" + kHeading + "  der Erdbebenbemessungssituation\n" + kFactorHead +
           F(kPermanent, " 1.00", " 1.00") + common_low + F("Erdbeben", " 1.00", " 1.00") +
           "#END_OF_TEXT\n#LAYOUT RESTOREY 4\n#LAYOUT MARGINS 65537 9.5000 0.0000\n"
           // serviceability and fatigue, right
           "#SHOWTABLE\n0 1 1\n" + kHeading + "  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise\n" +
           kFactorHead + F(kPermanent, " 1.00", " 1.00") + common_low +
           "#END_OF_TEXT\n#LAYOUT YPOS 4 0.0000\n#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESERVE 8.0000\n"
           "#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n"
           " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r die "
           "Erdbebenbemessungssituation\n"
           "1 0 -1 -1 4\n 30 41 47 53\n"
           " Einwirkung                     Kategorie   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    "
           "\xB8\xCE\\2E\xCEr \n" +
           psi("Wohn-, B\x81ror\x84ume", "A, B", " 0.70  0.50  0.30  0.30") +
           psi("Versammlungs-, Verkaufsr\x84ume", "C, D", " 0.70  0.70  0.60  0.60") +
           psi("Lagerr\x84ume", "  E ", " 1.00  0.90  0.80  0.80") +
           psi("Fahrzeuge bis 30 kN", "  F ", " 0.70  0.70  0.60  0.60") +
           psi("Fahrzeuge bis 160 kN", "  G ", " 0.70  0.50  0.30  0.30") +
           psi("D\x84" "cher", "  H ", " 0.00  0.00  0.00  0.00") +
           psi("Schnee/Eis bis 1000 m \x81.NN", "", " 0.50  0.20  0.00  0.50") +
           psi("Schnee/Eis \x81" "ber 1000 m \x81.NN", "", " 0.70  0.50  0.20  0.50") +
           psi("Wind", "", " 0.60  0.20  0.00  0.00") + psi("Temperatur", "", " 0.60  0.50  0.00  0.00") +
           psi("Baugrundsetzungen", "", " 1.00  1.00  1.00  1.00") +
           psi("sonstige Einwirkungen", "", " 0.80  0.70  0.50  0.50") +
           "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
           " \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
           "Einwirkungen\n"
           "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n#LAYOUT RESETMAXMARGIN\n";
}

TEST_F(NadEc0Print, BuildingPartOfTheGermanSet) {
    Offer("10");
    // Checks F itself against a row written out by hand: the label has 15 bytes, so 18 blanks fill
    // it to 33. A mistake in the helper shows here and not only in the long comparison below.
    EXPECT_EQ(F(kPermanent, " 1.35", " 1.00"), " st\x84ndige Lasten" + std::string(18, ' ') + "  1.35  1.00\n");
    EXPECT_EQ(Print(), "#CONTENTS\n" + German_Building_Part());
}

TEST_F(NadEc0Print, BridgePartRowsAndNotes) {
    Offer("01");
    const std::string printed = Print();
    // Only bridges and the rules filtered: the block of the annexes first.
    const std::string start = "#CONTENTS\n#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n"
                              "#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"
                              "#SHOWTABLE\n1 1 0\n Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n"
                              " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n";
    EXPECT_EQ(printed.substr(0, start.size()), start);
    // The title of the building part stands for the whole part: with "01" none of it may appear.
    EXPECT_EQ(printed.find("Lastfaktoren (Hochbau)"), std::string::npos);
    // Twelve rows per partial-factor table, the last "Temperatur"; the
    // right-hand tables at 9 cm.
    EXPECT_EQ(Count(printed, " Temperatur" + std::string(27, ' ')), 4);
    // The offset is 9.0 here, while the building part sets its right-hand tables at 9.5.
    EXPECT_EQ(Count(printed, "#LAYOUT MARGINS 65537 9.0000 0.0000\n"), 3);
    // The three blanks look for the word as a padded row label; a compound such as
    // "Erdbebenbemessungssituation" would not match.
    EXPECT_EQ(printed.find("Erdbeben   "), std::string::npos);
    // ψ1 of LM 71, SW/0 and the earth pressure row is the letter a.
    EXPECT_NE(printed.find(" LM 71" + std::string(29, ' ') + "  0.80   a    0.00\n"), std::string::npos);
    // The long label runs over two lines. Its first piece has 29 characters and five blanks, 34
    // together, the same as "LM 71" with its 29 blanks.
    EXPECT_NE(printed.find(" Horizontaler Erddruck infolge" + std::string(5, ' ') + "\n \x9A" "berschreitung der "
                           "Verkehrslasten "),
              std::string::npos);
    EXPECT_NE(printed.find(" gr2 (Horizontalkr\x84" "fte"), std::string::npos);
    EXPECT_NE(printed.find(" Seitensto\x84 "), std::string::npos);
    EXPECT_NE(printed.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n"
                           "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
                           "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n#END_OF_TEXT\n"
                           "#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESETMAXMARGIN\n"),
              std::string::npos);
    // The searched line has 22 characters and a line end, so 23 bytes from the end it must be the
    // very last thing printed.
    EXPECT_EQ(printed.substr(printed.size() - 23), "#LAYOUT RESETMAXMARGIN\n");
    // Each opened table has to be closed, whichever rows were left out.
    EXPECT_EQ(Count(printed, "#SHOWTABLE\n"), Count(printed, "#END_OF_TEXT\n"));
}

TEST_F(NadEc0Print, WhatIsOfferedIsPrinted) {
    // No registry entry: every rule shown, no block of the annexes; both
    // parts, each with its flags and reserved space.
    std::string printed = Print();
    EXPECT_EQ(printed.find("Nationale Anh"), std::string::npos);
    // "#CONTENTS" and its line end make the 10 bytes added to the length. substr clips at the end,
    // so a print that is too short fails the comparison without throwing.
    EXPECT_EQ(printed.substr(0, 10 + German_Building_Part().size()), "#CONTENTS\n" + German_Building_Part());
    // Checks the seam: the last line of the building part is followed directly by the bridge
    // part's own flags, reserve and title.
    EXPECT_NE(printed.find("#LAYOUT RESETMAXMARGIN\n#LAYOUT FLAGS 0x380\n#LAYOUT RESERVE 6.0000\n#SHOWTABLE\n1 1 0\n"
                           " Lastfaktoren (Br\x81" "ckenbau)"),
              std::string::npos);
    EXPECT_EQ(Count(printed, "#SHOWTABLE\n"), Count(printed, "#END_OF_TEXT\n"));
    // The annex module's print of the EC0 block is this print.
    EXPECT_EQ(Written_By([](FILE* f) {
                  // The header is written by hand because Print_NAD_EC0_Tables gives only the
                  // block, while the text compared with it starts with "#CONTENTS".
                  std::fputs("#CONTENTS\n", f);
                  Print_NAD_EC0_Tables(f);
              }),
              printed);

    // The prints above ran without a registry entry, so the annex state is cleared before the new
    // item string is registered.
    Reset_Annex_State();
    Offer("00");
    // With both parts switched off only the header line remains, with no flags or reserve lines.
    EXPECT_EQ(Print(), "#CONTENTS\n");
    // The print gets a null file and has to return without writing; the file handed to the lambda
    // stays empty.
    EXPECT_EQ(Written_By([](FILE*) { Print_Nad_Ec0_Load_Factors(nullptr); }), "");
}

}  // namespace

namespace {

// Both parts as a list of their own, to be looked at in the list viewer.
TEST_F(NadEc0Print, BothPartsAsAList) {
    const std::string text = List_File("ec0_load_factors.VUZ", " POS. 1:  Lastfaktoren", Print_Nad_Ec0_Load_Factors);
    // Nothing is registered, so both parts are printed. Seven of the 16 tables belong to the
    // building part, as German_Building_Part shows.
    EXPECT_EQ(Count(text, "#SHOWTABLE\n"), 4 + 1 + 1 + 1 + 1 + 4 + 3 + 1);
    EXPECT_EQ(Count(text, "#END_OF_TEXT\n"), Count(text, "#SHOWTABLE\n"));
}

}  // namespace
