// Printouts of the T-stubs: the four-bolt note and the record printers.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/tstub_print.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class TStubPrint : public ::testing::Test {
protected:
    ComponentScope scope;

    template <typename Print>
    std::string Lines(Print print) {
        ListCapture cap;
        print(cap.stream());
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(TStubPrint, FourBoltNote) {
    for (int connection : {-1, 2}) {
        SCOPED_TRACE(connection);
        EXPECT_EQ(Lines([&](FILE* list) { TStub_Four_Bolt_Note(kFourBoltReport, connection, list, 2); }),
                  cp850("Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"
                        "Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n"));
    }
    EXPECT_EQ(Lines([&](FILE* list) { TStub_Four_Bolt_Note(kFourBoltHandbook, 1, list, 2); }),
              cp850("IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe "
                    "mit Zugbelastung\n"
                    "╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"
                    "Die Bemessung erfolgt nach dem Verfahren des Handbuchs Stahlbau-Praxis nach EC 3, Bd.3.\n"));
    EXPECT_EQ(Lines([&](FILE* list) { TStub_Four_Bolt_Note(kFourBoltDissertation, 0, list, 1); }).rfind(
                  "IH4-Anschluss: \n", 0),
              0u);
}

TEST_F(TStubPrint, TensionRecord) {
    TStubRecord r;
    TStubRecord_Init(&r);
    r.bolts_per_row = 2;
    r.given_lengths = 1;
    r.e = 45, r.m = 40;
    r.sum_l_eff_1 = 200, r.sum_l_eff_2 = 210;
    r.flange = Grade_Plate(0, 15.0);
    Init_Fastener_Checked(&r.bolt);
    const std::string given = Lines([&](FILE* list) { TStubRecord_Print(&r, list, 0); });
    const size_t params = given.find(cp850("╬HNachweisparameter\n"));
    ASSERT_NE(params, std::string::npos) << given;
    EXPECT_EQ(given.substr(params),
              cp850("╬HNachweisparameter\n"
                    "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"
                    "Anwendung von Verfahren 1\n"
                    "Abstand der Schraubenachse zum Flanschrand e = 45.0 mm\n"
                    "Abstand der Schraubenachse zum Steganschnitt m = 40.0 mm\n"
                    "Wirksame Länge des T-Stummels für Modus 1 Σl╬\\eff,1╬r = 200.0 mm\n"
                    "Wirksame Länge des T-Stummels für Modus 2 Σl╬\\eff,2╬r = 210.0 mm\n"
                    "\n"));
    EXPECT_EQ(given.find("Belastung"), std::string::npos);

    // Computed lengths describe the rows instead; loads add their block.
    r.given_lengths = 0;
    r.rows = 2;
    r.p = 90;
    r.check_loads = 1;
    r.F_t_Ed[0] = 50000, r.F_t_Ed[1] = 40000;
    const std::string computed = Lines([&](FILE* list) { TStubRecord_Print(&r, list, 0); });
    EXPECT_NE(computed.find(cp850("╬HBelastung\n"
                                  "Bemessungswert der Zugkraft je Schraube in Reihe 1 F╬\\t,Ed╬r = 50.0 kN\n"
                                  "Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = 40.0 kN\n")),
              std::string::npos)
        << computed;
    EXPECT_NE(computed.find(cp850("Nachweis des Stützenflanschs\n")), std::string::npos);
    EXPECT_NE(computed.find(cp850("Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2\n"
                                  "Abstand der Schraubenreihen voneinander p = 90.0 mm\n"
                                  "Schraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n")),
              std::string::npos)
        << computed;
    EXPECT_EQ(computed.find("Wirksame"), std::string::npos);

    EXPECT_EQ(Lines([&](FILE* list) { TStubRecord_Print(nullptr, list, 0); }), "");
}

TEST_F(TStubPrint, CompressionRecord) {
    TStubCompressionRecord r;
    TStubCompressionRecord_Init(&r);
    EXPECT_DOUBLE_EQ(r.beta_j, 2.0 / 3.0);
    EXPECT_EQ(r.spread_ratio, 1.0);
    EXPECT_EQ(r.f_ck, 20.0);
    r.plate = Grade_Plate(0, 25.0);
    r.plate.b = 300, r.plate.l = 400;
    r.c_1 = 60, r.t_s = 12, r.b_s = 200;
    r.check_loads = 1;
    r.F_c_Ed = 250000;
    const std::string text = Lines([&](FILE* list) { TStubCompressionRecord_Print(&r, list, 0); });
    EXPECT_EQ(text.rfind(cp850("╬HFußplatte╬r mit Dicke"), 0), 0u) << text;
    const size_t loads = text.find(cp850("╬HBelastung"));
    ASSERT_NE(loads, std::string::npos) << text;
    EXPECT_EQ(text.substr(loads),
              cp850("╬HBelastung\n"
                    "Bemessungswert der Druckkraft F╬\\c,Ed╬r = 250.0 kN\n"
                    "╬HNachweisparameter\n"
                    "Anschlussbeiwert β╬\\j╬r = 0.6667\n"
                    "Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 1.000\n"
                    "Beton-/Mörteldruckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"
                    "Ausbreitungsmaß c╬\\1╬r = 60.0 mm,  Dicke, Breite des Stützenblechs t╬\\s╬r = 12.0 mm,  "
                    "b╬\\s╬r = 200.0 mm\n"));

    // A T-stub flange on its projections, spreading by the concrete rule.
    r.c_2 = 50;
    r.spread_ratio = 0.0;
    r.check_loads = 0;
    const std::string flange = Lines([&](FILE* list) { TStubCompressionRecord_Print(&r, list, 0); });
    EXPECT_EQ(flange.rfind(cp850("╬HT-Stummelflansch╬r mit Dicke"), 0), 0u) << flange;
    EXPECT_NE(flange.find("Lastausbreitungsfaktor n. EC 2-1-1\n"), std::string::npos);
    EXPECT_NE(flange.find(cp850("Ausbreitungsmaße c╬\\1╬r = 60.0 mm,  c╬\\2╬r = 50.0 mm,  Stegdicke t╬\\s╬r = 12.0 mm\n")),
              std::string::npos);
    EXPECT_EQ(flange.find("Belastung"), std::string::npos);
    EXPECT_EQ(Lines([&](FILE* list) { TStubCompressionRecord_Print(nullptr, list, 0); }), "");
}

}  // namespace
