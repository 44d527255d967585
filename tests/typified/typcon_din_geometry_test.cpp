// Each typified connection checks its bolts with the geometry of the part
// they bear on, worked by hand to DIN 18800-1: code 5 (f_y,k 24 kN/cm²),
// γ_M 1.1 (f_y,d 21.818 kN/cm²), M20 with Δd 2 (d_L 2.2 cm, d_Sch 2.0 cm).
//
// Bearing (El. 805): V_l,R,d = d_Sch · α_l · t · f_y,d with
//   α_l = 1.1 e_1/d_L − 0.3   toward an end (the top bolt of a part that hangs on it),
//   α_l = 1.08 e/d_L − 0.77   toward the next bolt (a part without an end there),
// both at most 3.0 and taken in full when e_2 ≥ 1.5 d_L and e_3 ≥ 3.0 d_L.
// Shear (El. 804): V_a,R,d = α_a · f_u,b · A / γ_M, with a thread in the
// shear plane A_s and α_a 0.44 for 10.9.

#include <gtest/gtest.h>

#include <cmath>

#include "joint/connection_record.h"
#include "typcon_fixture.h"
#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_bolt_data.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_end_plate.h"
#include "typified/typcon_fin_plate.h"
#include "typified/typcon_run.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;

// 2.0 · α_l · t · 21.818 for the end form at e_1 and the pitch form at e (cm).
double End_Form(double e_1, double t) { return 2.0 * std::min(1.1 * e_1 / 2.2 - 0.3, 3.0) * t * kFyd; }
double Pitch_Form(double e, double t) { return 2.0 * std::min(1.08 * e / 2.2 - 0.77, 3.0) * t * kFyd; }

class TypConDinGeometry : public TypConTest {
protected:
    TypConRecord record{};
};

// Welded/bolted cleats: angles 80 × 100 × 10, 150 long, the bolts w = 50
// from the heel (the toe 50 away); two M20 10.9 per angle at pitch 70; the
// main web 8.6 mm; the beam 300 × 150 × 10.7 / 7.1 without a notch, s 10.
void Fill_Cleats(TypConRecord* r, double e_1, double V) {
    Fill_Angle_Cleat_Example(r);
    TypCon_Set_Bolt(&r->Bolt, 2, 3, 0, 2.0);
    r->MainBeam = TypConSection{1, 2, "IPE400", "IPE400", 400, 180, 13.5, 8.6, 21};
    r->RightBeam = TypConSection{1, 2, "IPE300", "IPE300", 300, 150, 10.7, 7.1, 15};
    TypConElement& el = r->RightElement;
    el.LegA = 80;
    el.LegB = 100;
    el.AngleT = 10;
    el.PlateH = 150;
    el.Gauge1 = el.Gauge3 = 50;
    r->LeftElement = el;
    r->RightNotch.Gap = 10;
    r->RowsVert = 2;
    r->PitchVert = 70;
    r->EdgeVert = e_1 + r->RightNotch.TopDist + r->RightNotch.Overhang;  // e_1 below the angle's top
    r->ShearRight = V;
}

TEST_F(TypConDinGeometry, CleatsTakeEachBoltsOwnEndDistance) {
    struct Case {
        double e_1;
        double V_lW;  // the angle
    };
    const Case cases[] = {
        // top bolt e_1 = 30: α_l = 1.1 · 30/22 − 0.3 = 1.20; 2.0 · 1.20 · 1.0 · 21.818 = 52.36 kN
        {30, 52.36},
        // e_1 = 40: α_l = 1.1 · 40/22 − 0.3 = 1.70; 2.0 · 1.70 · 1.0 · 21.818 = 74.18 kN
        // (the pitch taken as the end distance gave 3.0 and 130.9 kN for both)
        {40, 74.18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e_1);
        Fill_Cleats(&record, c.e_1, 40);
        TypCon_CalcAngleCleats(&record, nullptr, nullptr);
        const CleatResults& r = record.Cleat;
        EXPECT_NEAR(r.VlWRd[2], End_Form(0.1 * c.e_1, 1.0), 1e-9);
        EXPECT_NEAR(r.VlWRd[2], c.V_lW, 0.005);
        // the inner bolt toward the one above: 1.08 · 70/22 − 0.77 = 2.666, 116.35 kN, not governing
        EXPECT_LT(r.VlWRd[2], Pitch_Form(7.0, 1.0));
        // the main web has no end below its bolts: 1.08 · 70/22 − 0.77 = 2.666;
        // 2.0 · 2.666 · 0.86 · 21.818 = 100.06 kN (the end form gave 3.0 and 112.6)
        EXPECT_NEAR(r.VlHRd[2], Pitch_Form(7.0, 0.86), 1e-9);
        EXPECT_NEAR(r.VlHRd[2], 100.06, 0.005);
        // across, the toe 50 ≥ 1.5 · 22 away: the full forms above hold
        EXPECT_EQ(r.BoltCheck[2], 3);
        EXPECT_DOUBLE_EQ(r.BoltVRd[2], r.VlWRd[2]);
    }
}

TEST_F(TypConDinGeometry, CleatsLeastDistancesInHoleDiameters) {
    struct Case {
        double e_1, pitch;
        int edge, spacing;
    };
    const Case cases[] = {
        // 1.2 d_L = 26.4 mm (the shank's 24 lets 25 pass); the pitch is also
        // e_3 across the bottom bolt's horizontal force: 2.4 d_L = 52.8 mm
        // (DIN 18800-1, El. 805), so 48.5 mm, enough along the force
        // (2.2 d_L = 48.4), is too small (changed on purpose).
        {25, 70, 1, 0},
        {26.5, 70, 0, 0},
        {40, 46, 0, 1},
        {40, 48.5, 0, 1},
        {40, 52.5, 0, 1},
        {40, 53, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e_1 + c.pitch);
        Fill_Cleats(&record, c.e_1, 40);
        record.PitchVert = c.pitch;
        const int failed = TypCon_CalcAngleCleats(&record, nullptr, nullptr);
        EXPECT_EQ(record.Cleat.ErrorFlags[kCleatEdgeTooSmall][2], c.edge);
        EXPECT_EQ(record.Cleat.ErrorFlags[kCleatPitchTooSmall][2], c.spacing);
        EXPECT_EQ(failed, c.edge || c.spacing ? 1 : 0);
    }
}

TEST_F(TypConDinGeometry, CleatsWithoutANotchAtTwoHundredAreNotProven) {
    // V = 200 kN, e_1 = 30: V_R,d = 52.36 kN (above). The group turns about
    // its top (grid u* = 0.06937 for w = 5, z = 3 and 10 cm); each bolt takes
    // V_R,d, the largest resultant S_d = 61.04 kN, so k = 61.04 / 52.36 = 1.166.
    Fill_Cleats(&record, 30, 200);
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    const CleatResults& r = record.Cleat;
    EXPECT_NEAR(r.BoltForce[2], 61.04, 0.005);
    EXPECT_NEAR(r.BoltUtil[2], 61.04 / 52.36, 0.0005);
    // The bottom bolt's horizontal part, 61.04 · 0.6937 / √(0.6937² + 0.6532²) = 44.44 kN, bears in the
    // angle toward the toe: e_1 = 50 (α_l = 1.1 · 50/22 − 0.3 = 2.2), across its bottom end 150 − 30 − 70
    // = 50 and the pitch 70 (full): 2.0 · 2.2 · 1.0 · 21.818 = 96.00 kN, 0.463.
    EXPECT_NEAR(r.BoltForceHorBottom[2], 44.44, 0.005);
    EXPECT_NEAR(r.VlWHorRd[2], End_Form(5.0, 1.0), 1e-9);
    EXPECT_NEAR(r.BoltHorUtil[2], 44.44 / 96.0, 0.0005);
    // the contact force over f_y,d, not f_y,k: the area needed at the design strength
    EXPECT_NEAR(r.ContactArea[2], r.ContactForce[2] / kFyd, 1e-12);

}

class TypConDinGeometryRun : public TypConRunTest {};

TEST_F(TypConDinGeometryRun, CleatsWithoutANotchAtTwoHundredFailTheLoadCase) {
    // The same cleats as a connection record, right side only: the load
    // case's utilisation is at least the bolt group's 61.04 / 52.36 = 1.166.
    ConnectionScope connection;
    ConnectionRecord& c = connection.record;
    Fill_Angle_Cleat_Connection(&c);
    c.side[kSideLeft].present = 0;
    c.main_beam.t_w = 8.6;
    c.main_beam.t_fo = 13.5;
    ConnectionSide& side = c.side[kSideRight];
    side.beam.h = 300;
    side.beam.b_fo = 150;
    side.beam.t_fo = 10.7;
    side.beam.t_w = 7.1;
    side.beam.r_o = 15;
    side.cleat.h = 80;
    side.cleat.b_fo = 100;
    side.cleat.t_w = 10;
    side.cleat.t_fo = 10;
    side.b_a = 150;
    side.s = 10;
    side.n_z_ht = 2;
    side.e_z_ht[0] = 30;
    side.e_z_ht[1] = 70;
    side.e_x0_ht = 50;  // the toe 50 from the bolts, the heel 100 - 50 = 50
    c.fastener.class_index = 6;  // 10.9
    CombinationResult result{};
    result.V_z_Ed[kSideRight] = 200000;
    TypCon_Run(&c, &result, nullptr);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_NEAR(r->Cleat.VlWRd[2], 52.36, 0.005);
    EXPECT_NEAR(r->Cleat.BoltUtil[2], 61.04 / 52.36, 0.0005);
    EXPECT_GT(result.U_a[kSideRight], 1.0);
}

TEST_F(TypConDinGeometry, BoltedCleatsTakeTheMainLegsOwnRows) {
    // Main leg: two rows 30 below the cleat's top at pitch 90; the beam leg
    // 40 / 70 (its own rows, left as they are). Cleats 100 × 100 × 10, the
    // bolts w = 5 cm from the heel, the toe 5 cm away; M20 4.6.
    Fill_Bolted_Angle_Example(&record);
    TypConElement& el = record.RightElement;
    el.LegB = 100;
    el.AngleT = 10;
    el.Gauge1 = el.Gauge3 = 50;
    record.RowsVert = 2;
    record.EdgeVert = 30;
    record.PitchVert = 90;
    record.Edge2 = 40;
    record.Pitch2 = 70;
    record.ShearRight = 100;
    TypCon_Fill_Layout_Mirror(&record);
    ASSERT_EQ(TypCon_CalcBoltedAngles(&record, nullptr), 0);
    const BoltedAngleResults& r = record.BoltedAngle;
    // top bolt: α_l = 1.1 · 30/22 − 0.3 = 1.20, 2.0 · 1.20 · 1.0 · 21.818 = 52.36 kN (the beam leg's 40 gave 74.18);
    // the next at 90: 1.08 · 90/22 − 0.77 = 3.65 → 3.0, 130.9 kN
    EXPECT_NEAR(r.MainVlWRd, 52.36, 0.005);
    EXPECT_NEAR(r.MainBoltVRd, 52.36, 0.005);  // V_a = 68.54, the main web 2 · 3.0 · 1.02 · 21.818 = 133.5
    // the group at z = 3 and 12 cm, w = 5: grid t* = 0.05402,
    // ΣN_V = 2 · 52.364 · Σ c/ρ = 2 · 52.364 · 1.7239 = 180.54 kN (at z = 3, 10 it was 243.07 with 74.18)
    EXPECT_NEAR(r.RotationParameter, 0.05402, 1e-9);
    EXPECT_NEAR(r.MainSumNV, 180.54, 0.01);
    EXPECT_NEAR(r.MainUtil, 100.0 / 180.54, 0.0005);  // 0.554
}

TEST_F(TypConDinGeometry, BoltedCleatsBeamLegTakesItsOwnTopBolt) {
    // The beam leg's two rows at pitch 70 start 30 below the 200 mm cleats'
    // top (not centred at 65). One column: the legs are pushed down, toward
    // their bottom end 200 − 30 − 70 = 100 away (α_l 3.0; the pitch form
    // 2.6664). The moment's horizontal force toward the toe a_L − w_1 = 45
    // has the top bolt's own 30 across (r_2 = 1.3636, e_3 = p = 70):
    // share (1.3636 − 1.2)/0.3 = 0.5455, α_l = 0.73 · 2.0455 − 0.2
    // + 0.5455 · (1.95 − 1.2932) = 1.6515; two cleats 2 · 0.8:
    // 2.0 · 1.6515 · 1.6 · 21.818 = 115.30 kN governs. (The top's 30 taken as
    // the end distance down gave 83.78 kN: changed on purpose, DIN 18800-1,
    // El. 805 takes the edge the force points to.)
    Fill_Bolted_Angle_Example(&record);
    record.Edge2 = 30;
    TypCon_Fill_Layout_Mirror(&record);
    ASSERT_EQ(TypCon_CalcBoltedAngles(&record, nullptr), 0);
    const double r = 4.5 / 2.2, share = (3.0 / 2.2 - 1.2) / 0.3;
    const double alpha = 0.73 * r - 0.2 + share * ((1.1 * r - 0.3) - (0.73 * r - 0.2));
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 2.0 * alpha * 1.6 * kFyd, 1e-9);
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 115.30, 0.005);
    // the web toward its top, ü 10 + 30 = 40: α_l = 1.70, across w_1 − s 45 and p 70 (full):
    // 2.0 · 1.70 · 0.75 · 21.818 = 55.64 kN
    EXPECT_NEAR(record.BoltedAngle.VlQRd, End_Form(4.0, 0.75), 1e-9);
}

TEST_F(TypConDinGeometry, EndPlateBoltLinesComeFromTheEndPlate) {
    // End plate 170 wide, the bolt lines e_x0 = 40 from its edges: e_2 = 40,
    // p_2 = 170 − 2 · 40 = 90, whatever the unused cleat record holds.
    for (double cleat_width : {80.0, 100.0}) {
        SCOPED_TRACE(cleat_width);
        ConnectionScope connection;
        Fill_End_Plate_Connection(&connection.record);
        ConnectionSide& side = connection.record.side[kSideRight];
        side.plates[kEndPlate].b = 170;
        side.e_x0_ht = 40;
        side.cleat.b_fo = cleat_width;
        CombinationResult result{};
        result.V_z_Ed[kSideRight] = 100000;
        TypConRecord* r = &record;
        ASSERT_EQ(TypCon_Fill_Record(&connection.record, &result, r), 0);
        EXPECT_DOUBLE_EQ(r->Gauge2Pos, 40.0);
        EXPECT_DOUBLE_EQ(r->Gauge2Dist, 90.0);
    }
}

TEST_F(TypConDinGeometry, TwentyMillimetreEndPlateGetsTheLeastThroat) {
    // DIN 18800-1, El. 519: a_w ≥ √(max t) − 0.5 = √20 − 0.5 = 3.97 mm; the
    // load alone needs 5 · 150 / (20 · 20.727) = 1.81 mm: chosen 4 mm, not 3.
    Fill_End_Plate_Example(&record);
    TypCon_Module().TypConLayoutMirror.PlateT = 20;
    TypCon_CalcEndPlate(&record, nullptr, nullptr);
    EXPECT_GE(record.EndPlate.WeldThroat, 4.0);
    EXPECT_DOUBLE_EQ(record.EndPlate.WeldThroat, 4.0);
    // 10 mm: √10 − 0.5 = 2.66, the 3 mm least of the choice stays
    Fill_End_Plate_Example(&record);
    TypCon_CalcEndPlate(&record, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(record.EndPlate.WeldThroat, 3.0);
}

TEST_F(TypConDinGeometry, ThreadInTheShearPlaneOfEveryType) {
    // 10.9 M20, thread in the shear plane: 0.44 · 100 · 2.45 / 1.1 = 98.0 kN
    // per plane (the shank: 0.55 · 100 · π · 2.0²/4 / 1.1 = 157.08 kN).
    Fill_Cleats(&record, 40, 40);
    record.ThreadMainBolts = 1;
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_NEAR(record.Cleat.VaRd[2], 98.0, 0.005);

    Fill_Fin_Plate_Example(&record);
    TypCon_Set_Bolt(&record.Bolt, 2, 3, 0, 2.0);
    record.ThreadBeamBolts = 1;
    TypCon_CalcFinPlate(&record, nullptr);
    EXPECT_NEAR(record.FinPlate.Va, 98.0, 0.005);

    Fill_End_Plate_Example(&record);
    TypCon_Set_Bolt(&record.Bolt, 2, 3, 0, 2.0);
    record.ThreadMainBolts = 1;
    TypCon_CalcEndPlate(&record, nullptr, nullptr);
    EXPECT_NEAR(record.EndPlate.BoltShear, 98.0, 0.005);

    Fill_Bolted_Angle_Example(&record);
    TypCon_Set_Bolt(&record.Bolt, 2, 3, 0, 2.0);
    record.ThreadBeamBolts = 1;  // the beam leg: two planes, 196.0 kN
    record.ThreadMainBolts = 1;  // the main leg: one plane
    TypCon_CalcBoltedAngles(&record, nullptr);
    EXPECT_NEAR(record.BoltedAngle.VaRd, 196.0, 0.01);
    EXPECT_NEAR(record.BoltedAngle.MainVaRd, 98.0, 0.005);

    // The run takes the flags of the connection record's bolt groups.
    ConnectionScope connection;
    Fill_End_Plate_Connection(&connection.record);
    connection.record.side[kSideRight].bolt_opts_ht = 1;
    CombinationResult result{};
    result.V_z_Ed[kSideRight] = 100000;
    ASSERT_EQ(TypCon_Fill_Record(&connection.record, &result, &record), 0);
    EXPECT_EQ(record.ThreadMainBolts, 1);
    EXPECT_EQ(record.ThreadBeamBolts, 0);
}

TEST_F(TypConDinGeometry, FinPlateTopBoltThirtyBelowItsEdge) {
    // The plate's top 10 below the beam's, the top bolt 40 below the beam's
    // top: 30 below the plate's top (its bottom bolt 230 − 30 − 140 = 60
    // above the plate's bottom). Check 7: α_l = 1.1 · 30/22 − 0.3 = 1.20,
    // across the plate's end 50 and 3.5 d_L (full): 2.0 · 1.20 · 1.0 · 21.818
    // = 52.36 kN (140 from the main beam's top gave 74.18 and less).
    Fill_Fin_Plate_Example(&record);
    record.RightNotch.Overhang = 10;
    record.EdgeVert = 40;
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    EXPECT_NEAR(record.FinPlate.BearingPlate, End_Form(3.0, 1.0), 1e-9);
    EXPECT_NEAR(record.FinPlate.BearingPlate, 52.36, 0.005);
}

}  // namespace
