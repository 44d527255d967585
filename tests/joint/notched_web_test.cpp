// The sections a notch leaves at the secondary beam's end and the stretch of
// an end plate that lies on its web, worked by hand on a rolled IPE300 (h 300,
// b 150, t_f 10.7, t_w 7.1, r 15).

#include <gtest/gtest.h>

#include <cmath>

#include "joint/connection_record.h"
#include "joint/notched_web.h"
#include "section/section_check.h"
#include "section/section_record.h"

namespace {

class NotchedWeb : public ::testing::Test {
protected:
    ConnectionSide sd{};

    void SetUp() override {
        SectionRecord& b = sd.beam;
        b.kind = 0, b.type = 5, b.rolled = 1;
        b.h = 300.0, b.b_fo = b.b_fu = 150.0, b.t_fo = b.t_fu = 10.7, b.t_w = 7.1, b.r_o = b.r_u = 15.0;
        Check_Section_Description(&b, nullptr, 0, "");
    }
    void TearDown() override { Release_Section_Record(&sd.beam); }
    void Notch(bool upper, double e, double a) {
        (upper ? sd.notch_o : sd.notch_u) = 1;
        (upper ? sd.e_o : sd.e_u) = e;
        (upper ? sd.a_o : sd.a_u) = a;
    }
};

// The beam: A_v = A - 2·b·t_f + (t_w + 2r)·t_f = 5381.2 - 3210 + 37.1·10.7 = 2568.2 mm²
// (A = 2·150·10.7 + 278.6·7.1 + 4·(1 - π/4)·15² = 3210 + 1978.1 + 193.1).
// The tee under a notch 40 deep (EN 1993-1-1 6.2.6(3), rolled tee):
//   A_T = 150·10.7 + (260 - 10.7)·7.1 + 2·(1 - π/4)·15² = 1605 + 1770.0 + 96.6 = 3471.6 mm²
//   A_v = A_T - b·t_f + (t_w + 2r)·t_f/2 = 3471.6 - 1605 + 37.1·10.7/2 = 2065.1 mm²
// The strip between two notches 40 deep: (300 - 80)·7.1 = 1562 mm².
TEST_F(NotchedWeb, TheShearAreaOfTheSectionANotchLeaves) {
    const double A_beam = 3210.0 + 278.6 * 7.1 + 4.0 * (1.0 - M_PI / 4.0) * 225.0;
    const double A_T = 1605.0 + 249.3 * 7.1 + 2.0 * (1.0 - M_PI / 4.0) * 225.0;
    const double A_v_tee = A_T - 1605.0 + 37.1 * 10.7 / 2.0;
    ASSERT_NEAR(sd.beam.A_vz, A_beam - 3210.0 + 37.1 * 10.7, 0.05);
    EXPECT_NEAR(A_v_tee, 2065.1, 0.05);

    struct Case {
        const char* what;
        bool upper, lower, drilled;
        double x;
        bool at_corner;
        int notches;
        double A_v;
    };
    const Case cases[] = {
        {"no notch", false, false, false, 0.0, true, 0, sd.beam.A_vz},
        {"top notch, within it", true, false, false, 40.0, false, 1, A_v_tee},
        {"bottom notch, within it", false, true, false, 40.0, false, 1, A_v_tee},
        {"top notch, beyond its length", true, false, false, 90.0, false, 0, sd.beam.A_vz},
        {"both notches", true, true, false, 0.0, true, 2, 220.0 * 7.1},
        // The drilled corner (r 8.5) at the notch's end: the tee 251.5 deep,
        // 8.5·7.1 = 60.35 mm² less; within the notched length the full tee.
        {"drilled, at the corner", true, false, true, 0.0, true, 1, A_v_tee - 8.5 * 7.1},
        {"drilled, within the length", true, false, true, 40.0, false, 1, A_v_tee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sd.notch_o = sd.notch_u = 0;
        sd.notch_drilled = c.drilled ? 1 : 0;
        sd.r_notch = 8.5;
        if (c.upper) Notch(true, 40.0, 90.0);
        if (c.lower) Notch(false, 40.0, 90.0);
        const NotchedWebShear w = Notched_Web_Shear(sd, c.x, c.at_corner);
        EXPECT_EQ(w.notches, c.notches);
        EXPECT_NEAR(w.A_v, c.A_v, 0.05);
        if (c.notches == 1) {
            EXPECT_EQ(w.upper, c.upper);
        }
    }
}

// The turned-over tee of a top notch keeps the bottom flange: a top flange
// 200 × 15 does not count.
TEST_F(NotchedWeb, TheTeeOfATopNotchIsTheBottomFlangesTee) {
    sd.beam.b_fo = 200.0, sd.beam.t_fo = 15.0;
    Check_Section_Description(&sd.beam, nullptr, 0, "");
    Notch(true, 40.0, 90.0);
    const NotchedWebShear top = Notched_Web_Shear(sd, 0.0, true);
    EXPECT_NEAR(top.A_v, 2065.1, 0.05);
    EXPECT_NEAR(top.h, 260.0, 1e-9);
}

// ü_o, ü_u of the plate and the web's ends, measured from the beam's top and
// bottom (flanges 10.7).
TEST_F(NotchedWeb, TheStretchOfAnEndPlateOnTheWeb) {
    struct Case {
        const char* what;
        double l_p, ue_o, ue_u;
        double e_o;  // a top notch 100 long, 0: none
        bool without_flanges;
        double top, length;
    };
    const Case cases[] = {
        // within the web: the whole plate
        {"within the web", 150, 60, 90, 0, true, 60, 150},
        // 150 long, 60 below the top, the notch 160 deep: 160 - 60 = 100 stand
        // past the notch's edge, 50 lie on the web
        {"past the notch's edge", 150, 60, 90, 160, false, 160, 50},
        {"past the notch's edge, flanges left out", 150, 60, 90, 160, true, 160, 50},
        // 1000 long on the 300 deep beam, 350 above and below it
        {"beyond the beam's depth", 1000, -350, -350, 0, false, 0, 300},
        {"beyond the beam's depth, flanges left out", 1000, -350, -350, 0, true, 10.7, 300 - 2 * 10.7},
        // 2 below the top: 10.7 - 2 = 8.7 lie in the flange
        {"into the flange", 200, 2, 98, 0, true, 10.7, 200 - 8.7},
        {"into the flange, counted", 200, 2, 98, 0, false, 2, 200},
        // wholly beside the web, within a notch 160 deep
        {"beside the web", 100, 20, 180, 160, false, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sd.plates[kEndPlate].l = c.l_p;
        sd.ue_o = c.ue_o, sd.ue_u = c.ue_u;
        sd.notch_o = c.e_o > 0.0, sd.e_o = c.e_o, sd.a_o = 100.0;
        const PlateOnWeb on = End_Plate_On_Web(sd, c.without_flanges);
        EXPECT_NEAR(on.top, c.top, 1e-9);
        EXPECT_NEAR(on.length, c.length, 1e-9);
    }
}

}  // namespace
