// The placement and geometry checks of the typified connection's scaled
// drawing, and the message list they fill.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "typcon_fixture.h"
#include "typified/typcon_geometry_checks.h"
#include "typified/typcon_messages.h"

namespace {

class TypConGeometryChecks : public TypConTest {
protected:
    TypConGeometryChecks() {
        TypCon_Reset_Messages();
        std::memset(&rec, 0, sizeof rec);
        std::memset(&bolt, 0, sizeof bolt);
        bolt.D = 20;
        bolt.HoleClearance = 2;  // dL 22
        Section(&rec.MainBeam, 400, 180, 13.5, 8.6, 21);
    }
    ~TypConGeometryChecks() override { TypCon_Reset_Messages(); }

    static void Section(TypConSection* s, double h, double b, double tf, double tw, double r) {
        s->Present = 1;
        s->Kind = 3;
        s->H = h, s->B = b, s->Tf = tf, s->Tw = tw, s->R = r;
    }
    static void Angle(TypConElement* e, double a, double c, double t, double L) {
        e->Present = 1;
        e->Kind = 2;
        e->LegA = a, e->LegB = c, e->AngleT = t, e->PlateH = L;
    }
    std::vector<int> Codes() const {
        const TypConMessageList& l = TypCon_Messages();
        return std::vector<int>(l.codes, l.codes + l.count);
    }
    bool Check() { return TypCon_Place_And_Check(&rec, &bolt, &at); }

    // Angle cleats (type 0) on both sides, placed clear of every zone:
    // beams 300 high, 100 wide, at the top 50 below the main beam's top;
    // angles 90 × 90 × 10, 160 long, 30 below the beam top (y 80 … 240,
    // below the beam's flange and root 50 + 10.7 + 15 = 75.7); s 10; two
    // rows, the first 40 below the angle top (ref 1: 40 + 50 + 30 = 120),
    // pitch 80: et 40, eb 240 − 80 − 120 = 40.
    void Clean_Angle_Cleats() {
        const TypConSection main = rec.MainBeam;
        std::memset(&rec, 0, sizeof rec);
        rec.MainBeam = main;
        rec.Type = 0;
        rec.SideMode = 3;
        for (TypConSection* s : {&rec.LeftBeam, &rec.RightBeam}) Section(s, 300, 150, 10.7, 7.1, 15);
        for (TypConElement* e : {&rec.LeftElement, &rec.RightElement}) Angle(e, 90, 90, 10, 160);
        for (TypConNotch* n : {&rec.LeftNotch, &rec.RightNotch}) {
            n->Gap = 10;
            n->TopDist = 50;
            n->Overhang = 30;
        }
        rec.LayoutFlag = 1;
        rec.RowsVert = 2;
        rec.EdgeVert = 40;
        rec.PitchVert = 80;
    }

    TypConRecord rec;
    TypConBolt bolt;
    TypConPlacement at{};
};

TEST_F(TypConGeometryChecks, EndPlateRightSideOnly) {
    // Type 2, right side only; right beam h 300, no notch, s 45, top 50, o 20;
    // end plate 140 × 200, columns e1x 30, ex 90 (2), rows e1z 40, ez 70 (3).
    rec.Type = 2;
    rec.SideMode = 2;
    Section(&rec.RightBeam, 300, 150, 10.7, 7.1, 15);
    rec.RightNotch.Gap = 45;
    rec.RightNotch.TopDist = 50;
    rec.RightNotch.Overhang = 20;
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.PlateB = 140;
    m.PlateH = 200;
    m.EndPlate.Cols2 = 2;
    m.EndPlate.Gauge2Pos = 30;
    m.EndPlate.Gauge2Dist = 90;
    m.EndPlate.Rows2 = 3;
    m.EndPlate.Edge2 = 40;
    m.EndPlate.Pitch2 = 70;
    rec.Layout.LayoutRows = 3;
    rec.Layout.LayoutPlateH = 200;
    rec.Reserved = 1;
    EXPECT_TRUE(Check());
    // 601: s 45 > 40; 710: 140 − 2·30 − 90 = −10 < −0.001;
    // 1705: dz = 200 − 40 − 2·70 = 20 ≤ 1.2·22 = 26.4
    EXPECT_EQ(Codes(), (std::vector<int>{601, 710, 1705}));
    EXPECT_EQ(rec.Reserved, 0);
    // The right end plate: from the beam end x_E = 4.3 + 45, y 50 + 20 … + 200.
    EXPECT_FALSE(at.left.beam);
    EXPECT_TRUE(at.right.element);
    EXPECT_NEAR(at.right.x_E, 49.3, 1e-12);
    EXPECT_NEAR(at.right.far_edge, 49.3, 1e-12);
    EXPECT_EQ(at.right.y1, 70.0);
    EXPECT_EQ(at.right.y2, 270.0);
    EXPECT_NEAR(at.right.x_F, 249.3, 1e-12);
}

TEST_F(TypConGeometryChecks, MainBeamUnknownOrInvalidStopsEverything) {
    Clean_Angle_Cleats();
    rec.Reserved = 1;
    rec.MainBeam.Tf = 200;  // 2·tf = h
    rec.LeftNotch.Gap = -1;
    EXPECT_FALSE(Check());
    EXPECT_EQ(Codes(), (std::vector<int>{2}));
    EXPECT_EQ(rec.Reserved, 0);
    rec.MainBeam.Kind = 2;
    rec.MainBeam.Present = 0;
    EXPECT_FALSE(Check());
    EXPECT_EQ(Codes(), (std::vector<int>{1}));
}

TEST_F(TypConGeometryChecks, CleanAngleCleatsRaiseNothing) {
    Clean_Angle_Cleats();
    EXPECT_TRUE(Check());
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_EQ(rec.Reserved, 1);
    // left angle: far edge −(4.3 + 90), near −(4.3 + 10), y 80 … 240
    EXPECT_NEAR(at.left.far_edge, -94.3, 1e-12);
    EXPECT_NEAR(at.left.near_edge, -14.3, 1e-12);
    EXPECT_EQ(at.left.y1, 80.0);
    EXPECT_EQ(at.left.y2, 240.0);
    EXPECT_NEAR(at.left.x_E, -14.3, 1e-12);
    // the angle reaches further out than the beam end: far end −94.3 − 200
    EXPECT_NEAR(at.left.x_F, -294.3, 1e-12);
}

TEST_F(TypConGeometryChecks, SidesAndTheirParts) {
    struct Case {
        const char* what;
        void (*change)(TypConRecord*);
        std::vector<int> want;
    };
    const Case cases[] = {
        {"left beam invalid", [](TypConRecord* r) { r->LeftBeam.Tw = 80; }, {4}},
        {"right beam unknown", [](TypConRecord* r) { r->RightBeam.Kind = 2, r->RightBeam.Present = 0; }, {7}},
        {"left angle unknown", [](TypConRecord* r) { r->LeftElement.Kind = 1, r->LeftElement.Present = 0; }, {13}},
        {"right angle thicker than its leg", [](TypConRecord* r) { r->RightElement.AngleT = 95; }, {17}},
        // |w3 left − w3 right| = 1.5 > 1.0
        {"w3 of the two angles", [](TypConRecord* r) { r->LeftElement.Gauge3 = 50, r->RightElement.Gauge3 = 51.5; },
         {700}},
        // s 25 > 2·10 (but not > 40)
        {"gap above twice the angle", [](TypConRecord* r) { r->RightNotch.Gap = 25; }, {1600}},
        {"gap above four times the angle", [](TypConRecord* r) { r->RightNotch.Gap = 45; }, {600}},
        // only the left side: no right-beam code, whatever the right side holds
        {"left only", [](TypConRecord* r) { r->SideMode = 1, r->RightBeam.Tw = 80, r->RightNotch.Gap = -5; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean_Angle_Cleats();
        c.change(&rec);
        Check();
        EXPECT_EQ(Codes(), c.want);
    }
}

TEST_F(TypConGeometryChecks, GapTestUsesTheSidePresent) {
    // Only the left beam: its gap 45 > 4·10 raises 600 even though the
    // right side's gap (which does not exist) is small.
    Clean_Angle_Cleats();
    rec.SideMode = 1;
    rec.LeftNotch.Gap = 45;
    rec.RightNotch.Gap = 0;
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{600}));
    // And a large right gap of a missing right side raises nothing.
    rec.LeftNotch.Gap = 10;
    rec.RightNotch.Gap = 45;
    Check();
    EXPECT_EQ(Codes(), std::vector<int>{});
    // Both sides: the right one's.
    rec.SideMode = 3;
    rec.LeftNotch.Gap = 10;
    rec.RightNotch.Gap = 25;
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{1600}));
}

TEST_F(TypConGeometryChecks, NotchedEdgesTakeTheFilletHeightOnBothSides) {
    // Notch kind 1, depth 0, beam top 20: y_NT = 20. Main beam tf 13.5, r 21:
    // tf + r = 34.5. Gap s 10: q = (21 − 10)/21 = 0.5238, sin φ = √(1 − q²)
    // = 0.8518, hf = trunc(21·0.8518) = trunc(17.89) = 17.
    // y_NT 20 ≤ 34.5 − 17 = 17.5? no: no root-zone code on either side.
    // Then the notch end x_N = 4.3 + 10 + 5 = 19.3 < tw/2 + r = 25.3 with
    // y_T 20 < 34.5: the unnotched part raises 1030 / 1032.
    Clean_Angle_Cleats();
    for (TypConNotch* n : {&rec.LeftNotch, &rec.RightNotch}) {
        n->Type = 1;
        n->Depth = 0;
        n->Length = 5;
        n->TopDist = 20;
        n->Overhang = 30;  // angles at 50 … 210: clear of the notch
    }
    // Rows from the angle top (ref 1): 40 + 20 + 30 = 90 in the angle 50 … 210.
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{1030, 1032}));
    // Depth 0 with top 15: y_NT 15 ≤ 17.5 on both sides, mirrored codes.
    for (TypConNotch* n : {&rec.LeftNotch, &rec.RightNotch}) n->TopDist = 15, n->Overhang = 35;
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{1030, 1030, 1032, 1032}));
}

TEST_F(TypConGeometryChecks, BoltRowsOfAngleCleats) {
    // Rows from the top of the left angle (ref 1): y_b = e1 + 50 + 30; the
    // angles run from 80 to 240.
    struct Case {
        const char* what;
        int rows;
        double e1, e;
        std::vector<int> want;
    };
    const Case cases[] = {
        // e1 20 < 1.2·22 = 26.4: 1201; y_b 100, 100 − 26.4 < 80: 200; et 20
        // < 26.4: 1207; on both sides
        {"first row too close", 2, 20, 80, {1201, 200, 1207, 300, 1307}},
        // e 50 < 2.4·22 = 52.8: 1202; eb = 240 − 50 − 120 = 70 > 3·22 = 66
        {"rows too close", 2, 40, 50, {1202, 1206, 1306}},
        // eb = 240 − 2·60 − 120 = 0 < 26.4: 201 (240 < 120 + 26.4 + 120), 1205
        {"last row too low", 3, 40, 60, {201, 1205, 301, 1305}},
        // e1 70 > 3·22 = 66: 1203; y_b 150, et 70 > 66: 1208; eb = 240 − 60
        // − 150 = 30 within 26.4 … 60
        {"first row far", 2, 70, 60, {1203, 1208, 1303, 1308}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean_Angle_Cleats();
        rec.RowsVert = c.rows;
        rec.EdgeVert = c.e1;
        rec.PitchVert = c.e;
        Check();
        EXPECT_EQ(Codes(), c.want);
    }
}

TEST_F(TypConGeometryChecks, FinPlateSpacing) {
    // Fin plate on the right: 120 wide, 200 high, 10 thick, 30 below the
    // beam's top 50 (y 80 … 280); beam 300 high, end x_E = 4.3 + 10. Rows
    // ref 2: y_b = 40 + 50 + 30 = 120, three at 70; one column at e1c 60.
    rec.Type = 3;
    rec.SideMode = 2;
    Section(&rec.RightBeam, 300, 150, 10.7, 7.1, 15);
    rec.RightNotch.Gap = 10;
    rec.RightNotch.TopDist = 50;
    rec.RightNotch.Overhang = 30;
    TypConElement& e = rec.RightElement;
    e.Present = 1;
    e.PlateB = 120;
    e.PlateH = 200;
    e.PlateT = 10;
    e.BoltsHor = 1;
    e.EdgeHor = 60;
    e.PitchHor = 300;
    rec.LayoutFlag = 2;
    rec.RowsVert = 3;
    rec.EdgeVert = 40;
    rec.PitchVert = 70;
    // et = 120 − 80 = 40; eb = 280 − 140 − 120 = 20, not below 0.6·22 =
    // 13.2 but below 26.4: 1405; e1c 60 ≤ 66 and ≤ 60: none; er = (124.3 − 14.3) − 60 = 50.
    // One column with a column spacing of 300 > 10·22: no 1502.
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{1405}));
    // Two columns: the same spacing raises 1502 (and er = 110 − 360 < 13.2: 505).
    e.BoltsHor = 2;
    Check();
    EXPECT_EQ(Codes(), (std::vector<int>{1405, 1502, 505}));
}

TEST_F(TypConGeometryChecks, ListKeepsThirtyCodesAndTheErrorFlag) {
    TypCon_Clear_Messages();
    for (int i = 0; i < 30; ++i) TypCon_Raise_Message(1000 + i);
    EXPECT_EQ(TypCon_Messages().error, 0);
    TypCon_Raise_Message(20);  // dropped, but an error
    EXPECT_EQ(TypCon_Messages().count, 30);
    EXPECT_EQ(TypCon_Messages().codes[29], 1029);
    EXPECT_EQ(TypCon_Messages().error, 1);
}

}  // namespace
