// Printed description of a fastener.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "material/fastener_record.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

class FastenerPrint : public ::testing::Test {
protected:
    void SetUp() override { Init_Fastener_Checked(&bolt); }
    std::string Printed(const FastenerRecord& f, int shear_plane, int flags, int level) {
        ListCapture cap;
        Print_Fastener(&f, shear_plane, flags, cap.stream(), level);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
    AnnexScope annex;
    FastenerRecord bolt;
};

const std::string kPreloadInfo = cp850(
    "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
    "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.4 kN)\n");

TEST_F(FastenerPrint, CompactDescriptionOfTheDefaultBolt) {
    EXPECT_EQ(Printed(bolt, 1, 0, 0), cp850("Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n") + kPreloadInfo +
                                          "Gewinde in der Scherfuge\n");
}

TEST_F(FastenerPrint, CalculationParametersAndDimensions) {
    EXPECT_EQ(Printed(bolt, 0, 0, 1),
              cp850("Schraube: Festigkeitsklasse 10.9\n"
                    "Rechenparameter:\n"
                    "char. Streckgrenze f╬\\yb╬r = 900.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\n"
                    "Schraubengröße M20\n") +
                  kPreloadInfo +
                  cp850("normales Lochspiel\n"
                        "Rechenparameter:\n"
                        "Schaftdurchmesser d = 20.0 mm,  Nennlochspiel Δd = 2.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 22.0 mm\n"
                        "Bruttoquerschnittsfläche (Schaft) A = 3.142 cm²\n"
                        "Spannungsquerschnittsfläche A╬\\s╬r = 2.450 cm²\n"
                        "Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 32.00 mm\n"
                        "Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 35.03 mm\n"
                        "Schraubenkopfhöhe t╬\\k╬r = 12.5 mm\n"
                        "Höhe der Mutter t╬\\m╬r = 18.0 mm\n"
                        "Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"
                        "Blechdicke der Unterlegscheibe t╬\\p╬r = 4.0 mm\n"
                        "Unterlegscheibe beidseitig\n"
                        "Schaft in der Scherfuge\n"));
}

// With 0x20 the description ends after the strengths; the open line is
// ended before the shear-plane line.
TEST_F(FastenerPrint, EndsAfterTheStrengths) {
    EXPECT_EQ(Printed(bolt, 1, 0x20, 0), "Festigkeitsklasse 10.9\nGewinde in der Scherfuge\n");
    EXPECT_EQ(Printed(bolt, -1, 0x20 | 0x40, 1),
              cp850("Festigkeitsklasse 10.9\nRechenparameter:\nchar. Streckgrenze f╬\\yb╬r = 900.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\nBruchdehnung ε╬\\ub╬r = 9.0 %\n"));
}

TEST_F(FastenerPrint, NonStandardClearanceNote) {
    FastenerRecord f = bolt;
    f.nonstandard_size = 1;
    f.preloaded = 0;
    f.d = 16;
    f.clearance = 3;
    Check_Fastener(&f, nullptr, 0);
    ASSERT_EQ(f.derived_size, 5);  // M16, normal clearance 2
    const std::string text = Printed(f, -1, 0x08, 0);
    EXPECT_NE(text.find(cp850("Schraubengröße nicht normiert\nnormales Lochspiel (Nennlochspiel Δd = 3.0 mm > 2.0 mm ") +
                        kNote + ")\nAbmessungen:\n"),
              std::string::npos)
        << text;
    f.clearance = 2;
    EXPECT_EQ(Printed(f, -1, 0x08, 0).find(cp850("Nennlochspiel Δd = 2.0 mm >")), std::string::npos);
}

// A hole kind out of range (which the data check refuses) is printed as its
// number, never looked up past the table of names.
TEST_F(FastenerPrint, AHoleKindOutOfRangeIsPrintedAsItsNumber) {
    for (int kind : {-1, 6, 99999}) {
        for (int slip : {0, 1}) {
            SCOPED_TRACE(std::to_string(kind) + (slip ? " slip-resistant" : ""));
            FastenerRecord f = bolt;
            f.hole_kind = kind;
            f.slip_resistant = slip;
            const std::string text = Printed(f, -1, 0x08 | 0x01, 0);
            EXPECT_NE(text.find("\nLochart " + std::to_string(kind) + cp850(" (Lochlänge")), std::string::npos) << text;
        }
    }
}

TEST_F(FastenerPrint, HolesAndPreloading) {
    FastenerRecord f = bolt;
    f.preloaded = 0;
    f.hole_kind = kHoleLongSlotAcross;  // without slip resistance: no name, but the slot length
    f.enlarged_clearance = 12;
    const std::string slot = Printed(f, -1, 0x08 | 0x01, 0);
    EXPECT_NE(slot.find(cp850("\n (Lochlänge d╬\\L╬r = 32.0 mm)\n")), std::string::npos) << slot;

    f = bolt;
    f.slip_resistant = 1;
    f.preload_given = 100000;  // below F_p,C = 171.5 kN
    const std::string given = Printed(f, -1, 1, 0);
    EXPECT_NE(given.find(cp850(", gleitfeste Verbindung (kontrolliert vorgespannt)\nVorspannkraft je Schraube "
                               "F╬\\p,C╬r = 100.0 kN  <  zul F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN  ") +
                         kPurple + "ok" + kColourOff + "\n"),
              std::string::npos)
        << given;
    // Up to the allowed force (within 0.1 N) the preload is allowed: the
    // line prints the equality bar, not "<" between two equal numbers.
    // F_p,C = 0.7·1000·245 = 171 500 N.
    f.preload_given = 171500.0;
    const std::string at_limit = Printed(f, -1, 1, 0);
    EXPECT_NE(at_limit.find(cp850("F╬\\p,C╬r = 171.5 kN  ≤  zul F╬\\p,C╬r")), std::string::npos) << at_limit;
    f.preload_given = 171600.0;
    const std::string above = Printed(f, -1, 1, 0);
    EXPECT_NE(above.find(cp850("F╬\\p,C╬r = 171.6 kN  >  zul F╬\\p,C╬r")), std::string::npos) << above;

    f = bolt;
    f.preloaded = 0;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(Printed(f, -1, 0, 0),
              cp850("Schraube: Festigkeitsklasse 10.9, Schraubengröße M20, normale Schlüsselweite\n"));
}

TEST_F(FastenerPrint, OtherKinds) {
    FastenerRecord pin;
    Init_Fastener(&pin);
    pin.kind = kFastenerPin;
    pin.pin_replaceable = 1;
    pin.material_choice = kFastenerSteelGrade;
    pin.pin_diameter = 30;
    pin.d0 = 31;
    Check_Fastener(&pin, nullptr, 0);
    EXPECT_EQ(Printed(pin, -1, 0, 1),
              cp850("Bolzen, austauschbar: \nStahlgüte S235, Rechenparameter:\n"
                    "char. Streckgrenze f╬\\yp╬r = 235.0 N/mm²\nchar. Zugfestigkeit f╬\\up╬r = 360.0 N/mm²\n"
                    "Durchmesser des Bolzens d = 30.0 mm\nDurchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n"));

    FastenerRecord rivet;
    Init_Fastener(&rivet);
    rivet.kind = kFastenerRivet;
    rivet.d0 = 21;
    Check_Fastener(&rivet, nullptr, 0);
    EXPECT_EQ(Printed(rivet, 0, 0, 0), cp850("Niet: Nietwerkstoff: USt 36\nDurchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n"));

    FastenerRecord anchor = bolt;
    anchor.kind = kFastenerAnchor;
    anchor.material_choice = 1;
    Check_Fastener(&anchor, nullptr, 0);
    EXPECT_EQ(Printed(anchor, 1, 0, 0),
              cp850("Ankerschraube: Bewehrungsstahl B500B, Schraubengröße M20, Einbindetiefe Δe = 40.0 mm\n"
                    "normale Schlüsselweite\n"));

    FastenerRecord loose = bolt;  // preloaded, but 4.6 cannot be: the preload against loosening
    loose.class_index = 0;
    Check_Fastener(&loose, nullptr, 0);
    // 0.5 · 0.7 · 240 · 245 = 20 580 N
    EXPECT_NE(Printed(loose, -1, 0, 0).find(cp850("große Schlüsselweite (zur Info: Vorspannkraft gegen Lockern "
                                                  "0.5╬/.╬rF╬\\p,C╬r* = 20.6 kN)\n")),
              std::string::npos);

    FastenerRecord injection = bolt;
    injection.kind = kFastenerInjection;
    Check_Fastener(&injection, nullptr, 0);
    const std::string text = Printed(injection, 1, 0x08, 0);
    EXPECT_EQ(text, cp850("Festigkeitsklasse 10.9, Schraubengröße M20\n"
                          "Festigkeit des Injektionsharzes f╬\\b,resin╬r = 150.0 N/mm²\n"));
    injection.kind = 5;
    EXPECT_EQ(Printed(injection, 1, 0, 0), "");
}

}  // namespace
