// Batch runs of the bundled examples with a length no connection can have:
// a damaged dimension of a named rolled section, and lengths beyond any
// connection (1e10 and 1e29 mm; the reader takes values up to 1e30); with
// holes that cannot be made (on an edge, two in one); with a code out of its
// range; and with a library section of another type than its name's. Each run
// must end with a list that names the finding and does not end "Nachweis
// erbracht". A section whose dimensions differ from the catalogue's for its
// name but can be is computed as it stands, and the list shows those
// dimensions.
//
// The input file is the example's own with the connection block written anew
// from the changed record; the annex block after it stays as it is.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

const char* const kMain = cp850("Hauptträger: ");
const char* const kRight = cp850("Träger rechts: ");

using Change = void (*)(ConnectionRecord* r, double value);

class ImpossibleDimensions : public JointTest {
protected:
    TempFolder work;

    // The example's input file with its connection block written from the
    // record as read and changed; empty when the example cannot be read.
    std::string Changed_Input(const char* example, Change change, double value) {
        return Example_Input_Changed(example, [change, value](ConnectionRecord* record) {
            if (!record->side[kSideRight].present) return false;
            if (change != nullptr) change(record, value);
            return true;
        });
    }

    std::string Batch_List(const char* example, const std::string& input) {
        return Example_Batch_List(work, example, input);
    }

    // A refused run: the list holds the finding's line (its start, up to the
    // value) and the input error, and nothing is proven.
    void Expect_Refused(const std::string& list, const std::string& finding) {
        ASSERT_FALSE(list.empty());
        EXPECT_NE(list.find(" " + finding), std::string::npos) << "no line starting " << finding;
        EXPECT_NE(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
        EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
    }
};

void Scale_Loads(ConnectionRecord* r, double factor) {
    JointLoadCase* tables[] = {r->loads.cases_a, r->loads.cases_b};
    for (JointLoadCase* cases : tables) {
        if (cases == nullptr) continue;
        for (int c = 0; c < r->loads.count; ++c) {
            for (double* force : {&cases[c].N1, &cases[c].V1z, &cases[c].V1y, &cases[c].N2, &cases[c].V2z,
                                  &cases[c].V2y}) {
                *force *= factor;
            }
        }
    }
}

// The bolted cleats at 2.5 times the example's loads are not proven; the
// same secondary beam without its bottom flange width, or with a negative
// one, under the name IPE300 is refused by the data check and designed not
// at all (the beam's axis would move and the bolt forces drop).
TEST_F(ImpossibleDimensions, ADamagedFlangeOfANamedSectionIsNeverProven) {
    const std::string plain = Batch_List(
        "cleats_bolted", Changed_Input("cleats_bolted", [](ConnectionRecord* r, double) { Scale_Loads(r, 2.5); }, 0.0));
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.find(Verdict_Proven()), std::string::npos);
    EXPECT_EQ(plain.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);

    for (double width : {0.0, -150.0}) {
        SCOPED_TRACE(width);
        const std::string input = Changed_Input(
            "cleats_bolted",
            [](ConnectionRecord* r, double b) {
                Scale_Loads(r, 2.5);
                r->side[kSideRight].beam.b_fu = b;
            },
            width);
        Expect_Refused(Batch_List("cleats_bolted", input),
                       std::string(kRight) + cp850("Fehler Querschnitt IPE300: Flanschbreite unten b╬\\fu╬r = "));
    }
}

// A bottom flange of 140 mm under the name IPE300 (whose flanges are 150 mm
// wide) can be: it is designed as it stands, and the list says so and shows
// the dimensions it was computed with. The example as it is keeps its one
// head line.
TEST_F(ImpossibleDimensions, AnAlteredNamedSectionIsDescribedAsComputed) {
    const std::string plain = Batch_List("cleats_bolted", Changed_Input("cleats_bolted", nullptr, 0.0));
    // The list was written, with the section's head line, and the line
    // stands alone.
    ASSERT_NE(plain.find(" Profil  IPE300\n"), std::string::npos) << plain.size() << " bytes of list";
    EXPECT_EQ(plain.find("Abmessungen abweichend"), std::string::npos);

    const std::string list = Batch_List(
        "cleats_bolted",
        Changed_Input("cleats_bolted", [](ConnectionRecord* r, double) { r->side[kSideRight].beam.b_fu = 140.0; },
                      0.0));
    const std::string head = " Profil  IPE300 (Abmessungen abweichend vom Profilkatalog)\n";
    const size_t at = list.find(head);
    ASSERT_NE(at, std::string::npos);
    const std::string after = list.substr(at + head.size(), 400);
    EXPECT_NE(after.find(cp850("b╬\\fu╬r = 140.0 mm")), std::string::npos) << after;
    EXPECT_EQ(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
}

// Every length field a connection type uses, at 1e10 and 1e29 mm: each run
// ends with its list, refused by the data check before anything is drawn
// or designed.
TEST_F(ImpossibleDimensions, EveryHugeLengthEndsTheRunWithAFinding) {
    struct LengthCase {
        const char* what;
        std::vector<const char*> examples;
        const char* label;
        const char* finding;  // the line's start after the label, up to the value
        Change change;
    };
    const std::vector<const char*> all = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};
    const std::vector<const char*> cleats = {"cleats_bolted_welded", "cleats_bolted"};
    const LengthCase kCases[] = {
        {"main beam flange width", all, kMain, cp850("Fehler Querschnitt IPE400: Flanschbreite oben b╬\\fo╬r = "),
         [](ConnectionRecord* r, double v) { r->main_beam.b_fo = v; }},
        {"main beam height", all, kMain, cp850("Fehler Querschnitt IPE400: Gesamthöhe h = "),
         [](ConnectionRecord* r, double v) { r->main_beam.h = v; }},
        {"secondary beam flange width", all, kRight,
         cp850("Fehler Querschnitt IPE300: Flanschbreite unten b╬\\fu╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].beam.b_fu = v; }},
        {"secondary beam web", all, kRight, cp850("Fehler Querschnitt IPE300: Stegdicke t╬\\w╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].beam.t_w = v; }},
        {"secondary beam height", all, kRight, cp850("Fehler Querschnitt IPE300: Gesamthöhe h = "),
         [](ConnectionRecord* r, double v) { r->side[0].beam.h = v; }},
        {"cleat leg", cleats, kRight, cp850("Fehler Querschnitt Anschlussprofil L100X10: Schenkellänge 2 l╬\\2╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].cleat.b_fo = v; }},
        {"cleat length", cleats, kRight, cp850("Fehler Abmessung: Länge der Winkelprofile b╬\\a╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].b_a = v; }},
        {"end plate thickness", {"end_plate"}, kRight, "Fehler Abmessung: Blechdicke der Stirnplatte t = ",
         [](ConnectionRecord* r, double v) { r->side[0].plates[kEndPlate].t = v; }},
        {"end plate length", {"end_plate"}, kRight, cp850("Fehler Abmessung: Blechlänge der Stirnplatte l = "),
         [](ConnectionRecord* r, double v) { r->side[0].plates[kEndPlate].l = v; }},
        {"fin plate width", {"fin_plate"}, kRight, "Fehler Abmessung: Blechbreite des Fahnenblechs b = ",
         [](ConnectionRecord* r, double v) { r->side[0].plates[kFinPlate].b = v; }},
        {"fin plate length", {"fin_plate"}, kRight, cp850("Fehler Abmessung: Blechlänge des Fahnenblechs l = "),
         [](ConnectionRecord* r, double v) { r->side[0].plates[kFinPlate].l = v; }},
        {"gap", {"cleats_bolted_welded", "cleats_bolted", "fin_plate"}, kRight,
         cp850("Fehler Abmessung: Abstand zum Hauptträger s = "), [](ConnectionRecord* r, double v) { r->side[0].s = v; }},
        {"position below the main beam's top", all, kRight,
         cp850("Fehler Abmessung: Höhenlage zum Hauptträger h╬\\o╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].h_o = v; }},
        {"element position", all, kRight, cp850("Fehler Abmessung: Lage des Anschlusses ü╬\\o╬r = "),
         [](ConnectionRecord* r, double v) {
             r->side[0].centred = 0;
             r->side[0].web_reinforced = 0;
             r->side[0].ue_o = v;
         }},
        {"notch length", all, kRight, cp850("Fehler Abmessung: Länge der Ausklinkung oben a╬\\o╬r = "),
         [](ConnectionRecord* r, double v) {
             r->side[0].notch_ep_o = 1;
             r->side[0].e_o = 40.0;
             r->side[0].a_o = v;
         }},
        {"main-beam top edge distance", {"cleats_bolted_welded", "cleats_bolted", "end_plate"}, kRight,
         cp850("Fehler Abmessung: oberer Randabstand am Hauptträger e╬\\z,0╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].e_z_ht[0] = v; }},
        {"main-beam pitch", {"cleats_bolted_welded", "cleats_bolted", "end_plate"}, kRight,
         cp850("Fehler Abmessung: vertikaler Schraubenabstand am Hauptträger p╬\\z,1-2╬r = "),
         [](ConnectionRecord* r, double v) {
             if (r->side[0].n_z_ht < 2) r->side[0].n_z_ht = 2;
             r->side[0].e_z_ht[1] = v;
         }},
        {"main-beam side edge distance", {"cleats_bolted_welded", "cleats_bolted", "end_plate"}, kRight,
         cp850("Fehler Abmessung: seitlicher Randabstand am Hauptträger e╬\\x,0╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].e_x0_ht = v; }},
        {"secondary-beam top edge distance", {"cleats_bolted", "fin_plate"}, kRight,
         cp850("Fehler Abmessung: oberer Randabstand am Nebenträger e╬\\z,0╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].d_z[0] = v; }},
        {"secondary-beam pitch", {"cleats_bolted", "fin_plate"}, kRight,
         cp850("Fehler Abmessung: vertikaler Schraubenabstand am Nebenträger p╬\\z,1-2╬r = "),
         [](ConnectionRecord* r, double v) {
             if (r->side[0].n_z < 2) r->side[0].n_z = 2;
             r->side[0].d_z[1] = v;
         }},
        {"secondary-beam side edge distance", {"cleats_bolted", "fin_plate"}, kRight,
         cp850("Fehler Abmessung: seitlicher Randabstand am Nebenträger e╬\\x,0╬r = "),
         [](ConnectionRecord* r, double v) { r->side[0].d_y[0] = v; }},
    };
    for (const LengthCase& c : kCases) {
        for (const char* example : c.examples) {
            for (double value : {1e10, 1e29}) {
                SCOPED_TRACE(std::string(c.what) + " in " + example + " = " + std::to_string(value));
                const std::string input = Changed_Input(example, c.change, value);
                ASSERT_FALSE(input.empty());
                Expect_Refused(Batch_List(example, input), std::string(c.label) + c.finding);
            }
        }
    }
}

// Holes no plate can have, whatever the switches: each run is refused by
// the data check and ends without a proof. The first rows are the cases
// found by mutating the examples, each of which used to be proven.
TEST_F(ImpossibleDimensions, HolesThatCannotBeMadeAreNeverProven) {
    struct GeometryCase {
        const char* what;
        const char* example;
        const char* finding;  // the line's start after the label, up to the value
        Change change;
    };
    const GeometryCase kCases[] = {
        {"end plate, top bolt on the plate's edge (e_z,0 = 0.0 mm)", "end_plate",
         cp850("Fehler Lochbild Stirnplatte: oberer Randabstand am Hauptträger e╬\\z,0╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) { r->side[0].e_z_ht[0] = 0.0; }},
        {"end plate, bolts on its side edges (y' = +-85 mm on 170 mm)", "end_plate",
         cp850("Fehler Lochbild Stirnplatte: seitlicher Randabstand am Hauptträger e╬\\x,0╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) {
             r->side[0].plates[kEndPlate].b = 170.0;
             r->side[0].e_x0_ht = 0.0;
         }},
        {"fin plate, bolt on the end (e_x,0 = 0.0 mm)", "fin_plate",
         cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: seitlicher Randabstand am Nebenträger "
               "e╬\\x,0╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) { r->side[0].d_y[0] = 0.0; }},
        {"fin plate, two bolt columns at pitch 0, spacing check on", "fin_plate",
         cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: horizontaler Schraubenabstand am Nebenträger "
               "p╬\\x,1-2╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) {
             r->check_spacings = 1;
             r->side[0].n_y = 2;
             r->side[0].d_y[1] = 0.0;
         }},
        {"fin plate, top bolt 3 mm below the plate's top, spacing check off", "fin_plate",
         cp850("Fehler Lochbild Fahnenblech: oberer Randabstand am Nebenträger e╬\\z,0╬r = 3.0 mm"),
         [](ConnectionRecord* r, double) {
             r->check_spacings = 0;
             r->side[0].d_z[0] = 3.0;
         }},
        {"bolted cleats, the bolt at the secondary beam on its end", "cleats_bolted",
         cp850("Fehler Lochbild Winkelschenkel am Nebenträger und Steg des Nebenträgers: Randabstand zum Trägerende "
               "e╬\\x,n╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) {
             const ConnectionSide& s = r->side[0];
             r->side[0].d_y[0] = s.cleat.h - s.s;  // e_x,1 = P - (e_x,0 + s) = 0
         }},
        {"welded cleats, the top bolt on the cleats' top", "cleats_bolted_welded",
         cp850("Fehler Lochbild Winkelschenkel am Hauptträger: oberer Randabstand am Hauptträger e╬\\z,0╬r = 0.0 mm"),
         [](ConnectionRecord* r, double) { r->side[0].e_z_ht[0] = 0.0; }},
    };
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string input = Changed_Input(c.example, c.change, 0.0);
        ASSERT_FALSE(input.empty());
        Expect_Refused(Batch_List(c.example, input), std::string(kRight) + c.finding);
    }
}

// Codes out of their range: the support, the hole kind; the list names the
// field and the value, prints no name looked up past its table, and
// proves nothing.
TEST_F(ImpossibleDimensions, CodesOutOfRangeAreNeverProven) {
    struct CodeCase {
        const char* what;
        const char* example;
        const char* finding;
        Change change;
    };
    const CodeCase kCases[] = {
        {"support 99999", "cleats_bolted", "Fehler Kennwert: Anschluss am = 99999,",
         [](ConnectionRecord* r, double) { r->support = 99999; }},
        {"support -1", "end_plate", "Fehler Kennwert: Anschluss am = -1,",
         [](ConnectionRecord* r, double) { r->support = -1; }},
        {"hole kind -1", "fin_plate", "Fehler Kennwert: Lochart (Schrauben",
         [](ConnectionRecord* r, double) {
             for (FastenerRecord* f : {&r->fastener, &r->side[0].fastener_a, &r->side[0].fastener_b}) f->hole_kind = -1;
         }},
        {"hole kind 99999 with slot rules", "fin_plate", "Fehler Kennwert: Lochart (Schrauben",
         [](ConnectionRecord* r, double) {
             for (FastenerRecord* f : {&r->fastener, &r->side[0].fastener_a, &r->side[0].fastener_b}) {
                 f->hole_kind = 99999;
                 f->slip_resistant = 1;
             }
         }},
        {"connection type 7", "cleats_bolted", "Fehler Kennwert: Anschlusstyp = 7,",
         [](ConnectionRecord* r, double) { r->type = 7; }},
    };
    for (const CodeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string input = Changed_Input(c.example, c.change, 0.0);
        ASSERT_FALSE(input.empty());
        const std::string list = Batch_List(c.example, input);
        Expect_Refused(list, c.finding);
        EXPECT_EQ(list.find("(null)"), std::string::npos);
    }
}

// A secondary beam named IPE300 whose record says tee (11) or flat bar (1)
// is refused: it would be designed as another shape under the catalogue's
// name. An H type (5) is of the I family the name belongs to and passes.
TEST_F(ImpossibleDimensions, AnotherSectionTypeUnderACatalogueNameIsNeverProven) {
    for (int type : {11, 1}) {
        SCOPED_TRACE(type);
        const std::string input = Changed_Input(
            "cleats_bolted", [](ConnectionRecord* r, double t) { r->side[0].beam.type = static_cast<int>(t); }, type);
        const std::string finding = std::string(kRight) + "Fehler Querschnitt IPE300: Querschnittstyp " +
                                    std::to_string(type) + " (";
        Expect_Refused(Batch_List("cleats_bolted", input), finding);
    }
    const std::string list = Batch_List(
        "cleats_bolted",
        Changed_Input("cleats_bolted", [](ConnectionRecord* r, double) { r->side[0].beam.type = 5; }, 0.0));
    // A list was written and designed the connection: its final result is there.
    ASSERT_NE(list.find(cp850("4. Endergebnis")), std::string::npos) << list.size() << " bytes of list";
    EXPECT_EQ(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
}

// The cleats' angle L100X10 whose record says round bar (2) or tee (11),
// no type (0) or a type out of range is refused by name as the beams are.
// The input reader's own check runs before the listed one: the cleat must
// not be replaced there by the default angle L150X100X10, which the list
// would then design and prove.
TEST_F(ImpossibleDimensions, ACleatOfAnotherTypeUnderACatalogueNameIsRefusedNotReplaced) {
    const std::string cleat = std::string(kRight) + "Fehler Querschnitt Anschlussprofil L100X10: ";
    const std::string code = std::string(kRight) + "Fehler Kennwert: Querschnittstyp Anschlussprofil L100X10 = ";
    const std::pair<int, std::string> kCases[] = {
        {2, cleat + "Querschnittstyp 2 ("},
        {11, cleat + "Querschnittstyp 11 ("},
        {0, cleat + "ohne Querschnittstyp"},
        {-1, code + "-1,"},
        {99999, code + "99999,"},
    };
    for (const auto& [type, finding] : kCases) {
        SCOPED_TRACE(type);
        const std::string input = Changed_Input(
            "cleats_bolted", [](ConnectionRecord* r, double t) { r->side[0].cleat.type = static_cast<int>(t); }, type);
        const std::string list = Batch_List("cleats_bolted", input);
        Expect_Refused(list, finding);
        EXPECT_EQ(list.find("L150X100X10"), std::string::npos);
    }
}

}  // namespace
