#include "reference/ec3_model_tstub_cf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "reference/ec3_model.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

namespace reference {
namespace {

using namespace ec3;

// Σl_eff,1 = Σl_eff,2 = 300 mm, m = 40, n = min(e_min 50, 1.25·40) = 50,
// t_f = 20, f_y = 235, γ_M0 = 1.0, two M20 8.8 (A_s 245, γ_M2 1.25):
// ΣF_t,Rd = 2·0.9·800·245/1.25 = 282 240 N;
// M_pl,Rd = 0.25·300·20²·235 = 7 050 000 Nmm.
TStubInput Case() {
    TStubInput in;
    in.l_eff_1 = in.l_eff_2 = 300;
    in.m = 40;
    in.n = 50;
    in.t_f = 20;
    in.f = 235;
    in.gamma = 1.0;
    in.sum_F_t_Rd = 282240;
    return in;
}

TEST(Ec3ModelTStub, TableSixTwoModesByHand) {
    // Method 1: F_T,1 = 4·7.05e6/40 = 705 000; F_T,2 = (2·7.05e6 + 50·282 240)/90
    // = 313 466.7; F_T,3 = 282 240 governs.
    const TStubResult r = TStub_Resistance(Case());
    EXPECT_NEAR(r.M_pl_1, 7.05e6, 1);
    EXPECT_NEAR(r.F_T_1, 705000, 1);
    EXPECT_NEAR(r.F_T_2, 313466.7, 0.1);
    EXPECT_NEAR(r.F_T_3, 282240, 1e-6);
    EXPECT_NEAR(r.F_T_Rd, 282240, 1e-6);

    // Method 2, e_w = 37/4 = 9.25: (8·50 − 2·9.25)·7.05e6 / (2·40·50 − 9.25·90)
    // = 381.5·7.05e6/3167.5 = 849 116.0.
    TStubInput in = Case();
    in.mode1_method = 2;
    in.e_w = 9.25;
    EXPECT_NEAR(TStub_Resistance(in).F_T_1, 849116.0, 0.1);

    // Mode 1 governs with a thin flange: t_f = 10 gives M_pl = 1 762 500,
    // F_T,1 = 4·1 762 500/40 = 176 250 below F_T,2 = (3 525 000 +
    // 14 112 000)/90 = 195 966.7.
    in = Case();
    in.t_f = 10;
    EXPECT_NEAR(TStub_Resistance(in).F_T_Rd, 176250, 0.1);
}

TEST(Ec3ModelTStub, NoPryingAndBackingPlates) {
    // Without prying: F_T,1-2 = 2·7.05e6/40 = 352 500, min with ΣF_t,Rd.
    TStubInput in = Case();
    in.prying = false;
    TStubResult r = TStub_Resistance(in);
    EXPECT_NEAR(r.F_T_1, 352500, 1e-6);
    EXPECT_NEAR(r.F_T_Rd, 282240, 1e-6);
    in.sum_F_t_Rd = 400000;
    EXPECT_NEAR(TStub_Resistance(in).F_T_Rd, 352500, 1e-6);

    // Backing plates t_bp = 10, f_y 235: M_bp = 0.25·300·10²·235 = 1 762 500;
    // method 1 F_T,1 = (4·7.05e6 + 2·1 762 500)/40 = 793 125.
    in = Case();
    in.t_bp = 10;
    in.f_y_bp = 235;
    EXPECT_NEAR(TStub_Resistance(in).F_T_1, 793125, 1e-6);

    // L_b* = 8.8·40³·245·1/(300·20³) = 137 984 000/2 400 000 = 57.49 mm.
    EXPECT_NEAR(TStub_L_b_Limit(40, 245, 1, 300, 20), 57.4933, 1e-3);
    // L_b of an M20 through 20 + 15 with one washer (3) and k 12.5, m 18:
    // 35 + 3 + 15.25 = 53.25 mm.
    EXPECT_NEAR(Bolt_Elongation(35, 1, 3, 12.5, 18), 53.25, 1e-9);
}

TEST(Ec3ModelTStub, ColumnFlangeRowLengthsTableSixFour) {
    // m = 45, e = 60, p = 80: alone 2π·45 = 282.74 and 4·45 + 1.25·60 =
    // 255; an end row of a group π·45 + 80 = 221.37 and 2·45 + 0.625·60 +
    // 40 = 167.5; an inner row 2·80 = 160 and 80.
    const RowLengths alone = Column_Flange_Row_Alone(45, 60);
    EXPECT_NEAR(alone.cp, 282.743, 1e-3);
    EXPECT_NEAR(alone.nc, 255, 1e-9);
    const RowLengths end = Column_Flange_Row_In_Group(45, 60, 80, true);
    EXPECT_NEAR(end.cp, 221.372, 1e-3);
    EXPECT_NEAR(end.nc, 167.5, 1e-9);
    const RowLengths inner = Column_Flange_Row_In_Group(45, 60, 80, false);
    EXPECT_NEAR(inner.cp, 160, 1e-9);
    EXPECT_NEAR(inner.nc, 80, 1e-9);
}

// The bundled end plate bolted to an HE 300 B's flange (b_fc 300, t_fc 19,
// t_wc 11, r_c 27, S235) by two rows of M20 10.9 80 apart, under a tie
// force: F_t,Rd = 0.9·1000·245/1.25 = 176 400 N, two a row.
class Ec3ModelColumnFlange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/end_plate/POS1_01.INP"),
                              record.get()),
                  0);
        ConnectionRecord& r = *record.get();
        ASSERT_GE(r.loads.count, 1);
        r.loads.cases_a[0].N1 = 100000.0;
        r.support = kSupportColumnFlange;
        r.method = kMethodConventional;
        r.safety.gamma_M0 = 1.0;
        r.safety.gamma_M2 = 1.25;
        SectionRecord& col = r.main_beam;
        col.b_fu = col.b_fo = 300, col.t_fu = col.t_fo = 19, col.t_w = 11;
        col.rolled = 1, col.r_u = col.r_o = 27;
        for (MaterialRecord* m : {&col.material, &r.uniform_material}) m->fy1 = 235, m->fu1 = 360;
        for (FastenerRecord* f : {&r.fastener, &r.side[0].fastener_a}) {
            f->nonstandard_size = 0, f->size_index = 6, f->f_ub = 1000, f->preloaded = 0, f->washer_sides = 1;
        }
        ConnectionSide& s = r.side[0];
        s.plates[kEndPlate].t = 12;
        s.n_z_ht = 2, s.e_z_ht[0] = 40, s.e_z_ht[1] = 80;
        s.n_x_ht = 2, s.e_x0_ht = 40, s.p_x_ht = 0;
    }
    std::map<std::string, double> Values() {
        std::map<std::string, double> v;
        for (const auto& m : Ec3Model().Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    }
    static std::string Key(const char* rest) {
        return std::string("|N|Tragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung ") + rest;
    }
    OwnedRecord record;
};

TEST_F(Ec3ModelColumnFlange, ShortBoltsLeaveNoPrying) {
    // b_p 180: w = 100, e = (300 − 100)/2 = 100, m = 50 − 5.5 − 0.8·27 =
    // 22.9. A row alone: l_eff,cp = 2π·22.9 = 143.88 below l_eff,nc = 4·22.9 +
    // 1.25·100 = 216.6; L_b = 19 + 12 + 3 + (12.5 + 19.0)/2 = 49.75 above
    // L_b* = 8.8·22.9³·245/(143.88·19³) = 26.23: no prying, M_pl,1 =
    // 0.25·143.88·19²·235 = 3 051 620, F_T,1-2 = 2·M_pl,1/m = 266.52 kN
    // below 352.8 kN. The group 1-2: each end row π·22.9 + 80 = 151.94 and
    // 2·22.9 + 0.625·100 + 40 = 148.3, Σl_eff,1 = Σl_eff,nc = 296.6, L_b* =
    // 25.45: F_T,1-2 = 2·0.25·296.6·361·235/22.9 = 549.39 kN below 705.6; it
    // exceeds the rows' 533.03 kN, so the rows' sum holds.
    record->side[0].plates[kEndPlate].b = 180;
    auto v = Values();
    EXPECT_NEAR(v[Key("(je Schraubenreihe)|F_t,fc,Rd,1")], 266.517, 0.01);
    EXPECT_NEAR(v[Key("(je Schraubenreihe)|F_t,fc,Rd,2")], 266.517, 0.01);
    EXPECT_NEAR(v[Key("(je Schraubengruppe)|F_fc,Rd,1-2")], 549.390, 0.01);
    EXPECT_NEAR(v[Key("(je Schraubengruppe)|gesamt")], 533.034, 0.01);

    // Preloaded, prying is taken whatever L_b (Table 6.2 NOTE 1): n =
    // min(40, 1.25·22.9) = 28.625, M_pl,2 = 0.25·216.6·361·235 = 4 593 870,
    // mode 2 (2·M_pl,2 + 28.625·352 800)/51.525 = 374.32 kN and mode 1
    // (method 2, e_w = 37/4) 210.5·M_pl,1/(2·22.9·28.625 − 9.25·51.525) =
    // 769.9 kN above mode 3's 352.8 kN.
    for (FastenerRecord* f : {&record->fastener, &record->side[0].fastener_a}) f->preloaded = 1;
    v = Values();
    EXPECT_NEAR(v[Key("(je Schraubenreihe)|F_t,fc,Rd,1")], 352.8, 0.01);
}

TEST_F(Ec3ModelColumnFlange, WideGaugeWithPryingByModeTwo) {
    // b_p 240: w = 160, e = 70, m = 80 − 5.5 − 21.6 = 52.9, e_min = 40, n =
    // min(40, 1.25·52.9) = 40. Alone: l_eff,nc = 4·52.9 + 87.5 = 299.1 below
    // 2π·52.9 = 332.38; L_b* = 8.8·52.9³·245/(299.1·19³) = 155.6 above 49.75:
    // prying. M_pl = 0.25·299.1·361·235 = 6 343 537; mode 1 by method 2
    // (e_w = 37/4): 301.5·M_pl/(2·52.9·40 − 9.25·92.9) = 567.08 kN; mode 2
    // (2·M_pl + 40·352 800)/92.9 = 288.47 kN governs, mode 3 352.8 kN.
    record->side[0].plates[kEndPlate].b = 240;
    auto v = Values();
    EXPECT_NEAR(v[Key("(je Schraubenreihe)|F_t,fc,Rd,1")], 288.472, 0.01);
}

}  // namespace
}  // namespace reference
