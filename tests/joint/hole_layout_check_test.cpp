// Holes that cannot be made, as the data check refuses them on the record
// read from each bundled example (an IPE300 on the right of an IPE400; M20
// bolts, d_0 = 20 + 2 = 22 mm): a hole on an edge or past it, two holes in
// one, rows that do not fit the element's length. Each is refused whatever
// the switches, with a line that names the part, the field, the value and
// the limit (d_0/2 = 11 mm for an edge, d_0 = 22 mm for a pitch).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/hole_layout_check.h"
#include "material/fastener_spacing.h"

namespace {

const char* const kRight = cp850("Träger rechts: ");

class HoleLayout : public DataCheckTest {
protected:
    void Read_Example(const char* example) {
        ConnectionRecord_Release(r.get());
        ConnectionRecord_Init(r.get());
        const std::string bytes =
            platform_test::File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        ASSERT_EQ(Read_Record(bytes, r.get()), 0) << example;
        ASSERT_TRUE(right().present);
        cap.clear();
    }

    // The error lines that hold the text.
    std::vector<std::string> Lines_With(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& l : Error_Lines()) {
            if (l.find(text) != std::string::npos) found.push_back(l);
        }
        return found;
    }
};

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

// The harness: every example as it is has its holes where they can be.
TEST_F(HoleLayout, EveryExampleAsReadPasses) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        Read_Example(example);
        EXPECT_EQ(Check(), 0);
        EXPECT_TRUE(Lines_With("Lochbild").empty());
    }
}

struct GeometryCase {
    const char* what;
    const char* example;
    std::function<void(ConnectionRecord*)> change;
    const char* line;  // the whole line after the side label, without its mark
};

// A bolt on an edge or beyond its part, or a hole in another part, in each
// kind of connection first, then an edge or a pitch of every group and part.
TEST_F(HoleLayout, AHoleOutsideItsPartOrInAnotherIsRefusedWhateverTheSwitches) {
    const GeometryCase kCases[] = {
        {"end plate: top bolt on the plate's edge", "end_plate",
         [](ConnectionRecord* r) { r->side[0].e_z_ht[0] = 0.0; },
         cp850("Fehler Lochbild Stirnplatte: oberer Randabstand am Hauptträger e╬\\z,0╬r = 0.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},
        // The 170 mm plate with its outer bolts at y' = ±85 mm.
        {"end plate: bolts on the plate's side edges", "end_plate",
         [](ConnectionRecord* r) {
             r->side[0].plates[kEndPlate].b = 170.0;
             r->side[0].e_x0_ht = 0.0;
         },
         cp850("Fehler Lochbild Stirnplatte: seitlicher Randabstand am Hauptträger e╬\\x,0╬r = 0.0 mm ≤ d╬\\0╬r/2 = "
               "11.0 mm")},
        {"fin plate: bolt on the plate's free end", "fin_plate", [](ConnectionRecord* r) { r->side[0].d_y[0] = 0.0; },
         cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: seitlicher Randabstand am Nebenträger "
               "e╬\\x,0╬r = 0.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},
        {"fin plate: two bolt columns at pitch 0, spacing check on", "fin_plate",
         [](ConnectionRecord* r) {
             r->check_spacings = 1;
             r->side[0].n_y = 2;
             r->side[0].d_y[1] = 0.0;
         },
         cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: horizontaler Schraubenabstand am Nebenträger "
               "p╬\\x,1-2╬r = 0.0 mm ≤ d╬\\0╬r = 22.0 mm")},
        {"fin plate: top bolt 3 mm below the plate's top, spacing check off", "fin_plate",
         [](ConnectionRecord* r) {
             r->check_spacings = 0;
             r->side[0].d_z[0] = 3.0;
         },
         cp850("Fehler Lochbild Fahnenblech: oberer Randabstand am Nebenträger e╬\\z,0╬r = 3.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},

        // Fin plate 100 mm long, gap 10 mm, first column 40 mm from its free
        // end: e_x,1 = 100 - (40 + 10) - 45 = 5 mm to the beam's end.
        {"fin plate: two columns reaching the beam's end", "fin_plate",
         [](ConnectionRecord* r) {
             r->side[0].n_y = 2;
             r->side[0].d_y[1] = 45.0;
         },
         cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: Randabstand zum Trägerende e╬\\x,n╬r = 5.0 mm ≤ "
               "d╬\\0╬r/2 = 11.0 mm")},
        // 150 mm plate: 40 + 70 + 35 = 145, 5 mm left below the last row.
        {"fin plate: rows that do not fit the plate's height", "fin_plate",
         [](ConnectionRecord* r) {
             r->side[0].n_z = 3;
             r->side[0].d_z[2] = 35.0;
         },
         cp850("Fehler Lochbild Fahnenblech: unterer Randabstand am Nebenträger e╬\\z,n╬r = 5.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},
        {"fin plate: a vertical pitch of 21 mm", "fin_plate", [](ConnectionRecord* r) { r->side[0].d_z[1] = 21.0; },
         cp850("Fehler Lochbild Fahnenblech: vertikaler Schraubenabstand am Nebenträger p╬\\z,1-2╬r = 21.0 mm ≤ "
               "d╬\\0╬r = 22.0 mm")},
        // A slot of d_L = 20 + 10 = 30 mm in the load direction: 14 mm from
        // the top is a hole past the edge, though more than d_0/2.
        {"fin plate: a vertical slot past the top edge", "fin_plate",
         [](ConnectionRecord* r) {
             r->uniform_bolts = 0;
             r->side[0].fastener_b = r->fastener;
             r->side[0].fastener_b.hole_kind = kHoleShortSlotAlong;
             r->side[0].fastener_b.enlarged_clearance = 10.0;
             r->side[0].d_z[0] = 14.0;
         },
         cp850("Fehler Lochbild Fahnenblech: oberer Randabstand am Nebenträger e╬\\z,0╬r = 14.0 mm ≤ d╬\\L╬r/2 = 15.0 mm")},
        {"bolted cleats: bolt at the leg's toe on the secondary beam", "cleats_bolted",
         [](ConnectionRecord* r) { r->side[0].d_y[0] = 5.0; },
         cp850("Fehler Lochbild Winkelschenkel am Nebenträger und Steg des Nebenträgers: seitlicher Randabstand am "
               "Nebenträger e╬\\x,0╬r = 5.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},
        {"bolted cleats: bolt on the leg's edge at the main beam", "cleats_bolted",
         [](ConnectionRecord* r) { r->side[0].e_x0_ht = 0.0; },
         cp850("Fehler Lochbild Winkelschenkel am Hauptträger: seitlicher Randabstand am Hauptträger e╬\\x,0╬r = 0.0 mm ≤ "
               "d╬\\0╬r/2 = 11.0 mm")},
        // L100X10 with its legs 10 mm thick: the main-beam bolts at
        // 100 + 7.1 / 2 - 80 = 23.55 mm from the web's axis leave
        // 23.55 - 3.55 - 10 = 10 mm to the other leg's face.
        {"bolted cleats: main-beam bolt into the leg on the secondary beam", "cleats_bolted",
         [](ConnectionRecord* r) { r->side[0].e_x0_ht = 80.0; },
         cp850("Fehler Lochbild Winkelschenkel am Hauptträger: Abstand zum Winkelschenkel am Nebenträger = 10.0 mm ≤ "
               "d╬\\0╬r/2 = 11.0 mm")},
        // The column 85 mm from the toe of the 100 mm leg: 100 - 85 - 10 =
        // 5 mm to the face of the leg on the main beam.
        {"bolted cleats: secondary-beam bolt into the leg on the main beam", "cleats_bolted",
         [](ConnectionRecord* r) {
             r->side[0].s = 0.0;
             r->side[0].d_y[0] = 85.0;
         },
         cp850("Fehler Lochbild Winkelschenkel am Nebenträger: Abstand zum Winkelschenkel am Hauptträger = 5.0 mm ≤ "
               "d╬\\0╬r/2 = 11.0 mm")},
        {"welded cleats: two main-beam rows at pitch 0", "cleats_bolted_welded",
         [](ConnectionRecord* r) { r->side[0].e_z_ht[1] = 0.0; },
         cp850("Fehler Lochbild Winkelschenkel am Hauptträger: vertikaler Schraubenabstand am Hauptträger p╬\\z,1-2╬r = "
               "0.0 mm ≤ d╬\\0╬r = 22.0 mm")},
        {"end plate: two bolts each side with an inner pitch of 10 mm", "end_plate",
         [](ConnectionRecord* r) {
             r->side[0].n_x_ht = 4;
             r->side[0].p_x_ht = 10.0;
         },
         cp850("Fehler Lochbild Stirnplatte: horizontaler Abstand am Hauptträger p╬\\x╬r = 10.0 mm ≤ d╬\\0╬r = 22.0 mm")},
        // IPE400 with 13.5 mm flanges: the top row 5 mm from the inner face.
        {"end plate: top row in the main beam's flange", "end_plate",
         [](ConnectionRecord* r) {
             r->side[0].h_o = 0.0;
             r->side[0].centred = 0;
             r->side[0].ue_o = -21.5;
             r->side[0].e_z_ht[0] = 40.0;
         },
         cp850("Fehler Lochbild Steg des Hauptträgers: Abstand der oberen Schraubenreihe zum oberen Flansch des "
               "Hauptträgers = 5.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")},
    };
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Read_Example(c.example);
        c.change(r.get());
        EXPECT_EQ(Check(), 1);
        EXPECT_TRUE(Has_Line(Error_Line(kRight, c.line))) << ::testing::PrintToString(Error_Lines());
    }
}

// Every pitch of every group, whatever the count of rows or columns: a
// pitch of 0 (two bolts in one hole) and one of 21 mm (d_0 = 22 mm, holes
// running into each other) are refused at the main beam and at the
// secondary beam. Three bolts per row at the main beam are laid out as two
// columns each side at p_x, as four are.
TEST_F(HoleLayout, EveryPitchOfEveryCountIsAPitchBetweenHoles) {
    for (const double pitch : {0.0, 21.0}) {
        const std::string value = pitch == 0.0 ? "0.0" : "21.0";
        const std::string limit = cp850(" mm ≤ d╬\\0╬r = 22.0 mm");
        for (const int n : {2, 3, 4}) {
            SCOPED_TRACE(::testing::Message() << n << " at pitch " << pitch);
            const std::string last = std::to_string(n - 1) + "-" + std::to_string(n);
            struct Case {
                const char* what;
                const char* example;
                std::function<void(ConnectionSide*)> change;
                std::string line;
            };
            const Case kCases[] = {
                {"end plate, columns at the main beam", "end_plate",
                 [&](ConnectionSide* s) {
                     s->n_x_ht = n;
                     if (n > 2) {
                         s->p_x_ht = pitch;
                     } else {
                         // One bolt each side: the pitch across the web is
                         // 2 (85 - e_x,0) on the 170 mm plate.
                         s->plates[kEndPlate].b = 170.0;
                         s->e_x0_ht = 85.0 - pitch / 2.0;
                     }
                 },
                 n > 2 ? cp850("Fehler Lochbild Stirnplatte: horizontaler Abstand am Hauptträger p╬\\x╬r = ") + value +
                             limit
                       : cp850("Fehler Lochbild Stirnplatte: Schraubenabstand über den Steg am Hauptträger "
                               "p╬\\x,HT╬r = ") +
                             value + limit},
                {"end plate, rows at the main beam", "end_plate",
                 [&](ConnectionSide* s) {
                     s->n_z_ht = n;
                     for (int i = 1; i < n; ++i) s->e_z_ht[i] = i == n - 1 ? pitch : 30.0;
                 },
                 cp850("Fehler Lochbild Stirnplatte: vertikaler Schraubenabstand am Hauptträger p╬\\z,") + last +
                     cp850("╬r = ") + value + limit},
                {"fin plate, columns at the secondary beam", "fin_plate",
                 [&](ConnectionSide* s) {
                     s->n_y = n;
                     for (int i = 1; i < n; ++i) s->d_y[i] = pitch;
                 },
                 cp850("Fehler Lochbild Fahnenblech und Steg des Nebenträgers: horizontaler Schraubenabstand am "
                       "Nebenträger p╬\\x,") +
                     last + cp850("╬r = ") + value + limit},
                {"fin plate, rows at the secondary beam", "fin_plate",
                 [&](ConnectionSide* s) {
                     s->n_z = n;
                     for (int i = 1; i < n; ++i) s->d_z[i] = i == n - 1 ? pitch : 30.0;
                 },
                 cp850("Fehler Lochbild Fahnenblech: vertikaler Schraubenabstand am Nebenträger p╬\\z,") + last +
                     cp850("╬r = ") + value + limit},
            };
            for (const Case& c : kCases) {
                SCOPED_TRACE(c.what);
                Read_Example(c.example);
                c.change(&r->side[0]);
                EXPECT_EQ(Check(), 1);
                EXPECT_TRUE(Has_Line(Error_Line(kRight, c.line.c_str()))) << ::testing::PrintToString(Error_Lines());
            }
        }
    }
}

// The side's message window names the part, the field, the value and the
// limit, as the list line does.
TEST_F(HoleLayout, TheMessageWindowNamesTheFieldTheValueAndTheLimit) {
    Read_Example("end_plate");
    right().e_z_ht[0] = 0.0;
    EXPECT_EQ(Check(1, 1), 1);
    bool found = false;
    for (const std::string& w : Windows()) {
        found |= w.find(cp850("Fehler im Lochbild (Stirnplatte): oberer Randabstand am Hauptträger e_z,0 = 0.0 mm ≤ "
                              "d_0/2 = 11.0 mm !!")) != std::string::npos;
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(Windows());
}

// The chains of each type: the element in both directions and the member it
// is bolted to; a fin plate's bolts also pass through the beam's web.
TEST_F(HoleLayout, EveryBoltGroupOfEveryTypeHasItsChains) {
    struct TypeCase {
        const char* example;
        std::vector<std::string> parts;
    };
    const TypeCase kCases[] = {
        {"cleats_bolted_welded",
         {cp850("Winkelschenkel am Hauptträger"), cp850("Winkelschenkel am Hauptträger"), cp850("Steg des Hauptträgers")}},
        {"cleats_bolted",
         {cp850("Winkelschenkel am Hauptträger"), cp850("Winkelschenkel am Hauptträger"), cp850("Steg des Hauptträgers"),
          cp850("Winkelschenkel am Nebenträger"), cp850("Winkelschenkel am Nebenträger und Steg des Nebenträgers"),
          cp850("Winkelschenkel am Nebenträger"), cp850("Steg des Nebenträgers")}},
        {"end_plate", {"Stirnplatte", "Stirnplatte", cp850("Steg des Hauptträgers")}},
        {"fin_plate", {"Fahnenblech", cp850("Fahnenblech und Steg des Nebenträgers"), cp850("Steg des Nebenträgers")}},
    };
    for (const TypeCase& c : kCases) {
        SCOPED_TRACE(c.example);
        Read_Example(c.example);
        Check();
        std::vector<std::string> parts;
        for (const HoleChain& chain : Side_Hole_Chains(r.get(), kSideRight)) parts.push_back(chain.part);
        EXPECT_EQ(parts, c.parts);
        EXPECT_TRUE(Side_Hole_Chains(r.get(), kSideLeft).empty());
    }
}

// The end plate's outer bolts at 170 / 2 - 40 = 45 mm from the axis: a
// column flange 100 mm wide leaves them 50 - 45 = 5 mm to its edge.
TEST_F(HoleLayout, TheColumnFlangeHoldsTheOuterBolts) {
    Read_Example("end_plate");
    r->support = kSupportColumnFlange;
    r->main_beam.b_fu = 100.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(Error_Line(
        kRight, cp850("Fehler Lochbild Stützenflansch: Randabstand am Stützenflansch e╬\\x,St╬r = 5.0 mm ≤ d╬\\0╬r/2 = "
                      "11.0 mm"))))
        << ::testing::PrintToString(Error_Lines());
}

}  // namespace
