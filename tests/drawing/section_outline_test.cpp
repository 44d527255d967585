// The printed outline by section type: fixed point lists, rounded corners,
// the marks of welded sections, flips and turns, stiffeners and web plates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/section_outline.h"
#include "drawing/section_sketch.h"
#include "material/plate_record.h"
#include "section/section_record.h"

namespace {

constexpr double kPi = 3.141592653589793;

SectionRecord Section(int type, double h, double t_w, double b_o, double t_o, double b_u = 0, double t_u = 0) {
    SectionRecord s{};
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = b_o;
    s.t_fo = t_o;
    s.b_fu = b_u;
    s.t_fu = t_u;
    return s;
}

SectionOutline Outline(const SectionRecord& s, int flip = 0, int mirror = 0, double rotation = 0.0, int options = 0) {
    SectionSketchParams p;
    Init_Section_Sketch_Params(&p);
    p.section = &s;
    p.flip = flip;
    p.mirror = mirror;
    SectionOutline o;
    Build_Section_Outline(&p, 0.0, 0.0, rotation, options, &o);
    return o;
}

int Marks_Of(const SectionOutline& o, OutlineMarkKind kind) {
    int n = 0;
    for (int i = 0; i < o.mark_count; ++i) n += o.mark[i].kind == kind;
    return n;
}

TEST(SectionOutline, PointCountsAreFixedWhateverTheRadii) {
    struct Case { const char* what; SectionRecord s; int points; };
    SectionRecord box = Section(16, 400, 10, 200, 15, 260, 20);
    box.b_uo = 20;
    box.b_uu = 30;
    const Case cases[] = {
        {"flat", Section(1, 100, 10, 0, 0), 4},
        {"angle", Section(3, 100, 10, 80, 8), 18},
        {"I", Section(4, 300, 7.1, 150, 10.7, 150, 10.7), 44},
        {"channel", Section(6, 200, 8.5, 75, 11.5), 24},
        {"U", Section(12, 200, 8.5, 75, 11.5), 24},
        {"tee", Section(11, 100, 11, 100, 11), 24},
        {"half I", Section(15, 150, 7.1, 150, 10.7), 24},
        {"Z", Section(14, 200, 10, 150, 12), 24},
        {"rectangle", Section(8, 200, 8, 100, 8), 42},
        {"box", box, 18},
        {"trapezoid", Section(17, 300, 10, 200, 15, 300), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double r : {0.0, 0.005, 12.0}) {
            for (int rolled : {0, 1}) {
                SectionRecord s = c.s;
                s.rolled = rolled;
                s.r_o = s.r_u = s.r2_o = s.r2_u = r;
                s.a_o = s.a_u = r / 3.0;
                const SectionOutline o = Outline(s);
                EXPECT_EQ(o.n, c.points) << "r " << r << " rolled " << rolled;
            }
        }
    }
    SectionRecord rect = Section(8, 200, 8, 100, 8);
    rect.rolled = 1;
    rect.r_o = 12;
    EXPECT_EQ(Outline(rect, 0, 0, 0.0, kOutlineSolidRectangle).n, 20);
}

TEST(SectionOutline, RolledCornersFollowTheirFillet) {
    SectionRecord s = Section(4, 300, 8, 160, 12, 160, 12);
    s.rolled = 1;
    s.r_o = s.r_u = 12;
    const SectionOutline o = Outline(s);
    // The top-left root corner (-4, 12) takes points 6..10: tangent points
    // 12 from it on the flange and on the web, three points 12 from the
    // fillet's centre (-16, 24).
    EXPECT_NEAR(o.x[6], -16.0, 1e-12);
    EXPECT_NEAR(o.y[6], 12.0, 1e-12);
    EXPECT_NEAR(o.x[10], -4.0, 1e-12);
    EXPECT_NEAR(o.y[10], 24.0, 1e-12);
    for (int i = 7; i <= 9; ++i) EXPECT_NEAR(std::hypot(o.x[i] + 16.0, o.y[i] - 24.0), 12.0, 1e-12) << i;
    // In the direction of travel: from the flange towards the web.
    EXPECT_LT(o.x[7], o.x[8]);
    EXPECT_LT(o.x[8], o.x[9]);
    // A sharp toe: its five points all on the corner (-80, 12).
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(o.x[i], -80.0);
        EXPECT_EQ(o.y[i], 12.0);
    }
    EXPECT_EQ(o.mark_count, 0);
    EXPECT_EQ(o.contour_count, 1);
}

TEST(SectionOutline, WeldedIShowsItsPlateJointsAndWelds) {
    SectionRecord s = Section(4, 300, 8, 160, 12, 160, 12);
    s.a_o = s.a_u = 4;
    s.c_fo = 0;
    double weld_leg = 4 * std::sqrt(2.0);
    SectionOutline o = Outline(s);
    ASSERT_EQ(o.mark_count, 6);
    const OutlineMarkKind order[6] = {kMarkLine, kMarkWeld, kMarkWeld, kMarkLine, kMarkWeld, kMarkWeld};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(o.mark[i].kind, order[i]) << i;
    EXPECT_NEAR(o.mark[1].weld.leg, weld_leg, 1e-12);
    EXPECT_EQ(o.mark[1].weld.start, kPi);
    EXPECT_EQ(o.mark[5].weld.start, 0.0);
    // The weld's tangent points lie a leg from the root corner, the three
    // middle points on the corner.
    EXPECT_NEAR(o.x[6], -4.0 - weld_leg, 1e-12);
    for (int i = 7; i <= 9; ++i) EXPECT_EQ(o.x[i], -4.0);

    // A fully welded top flange keeps its joint line, without weld triangles.
    s.weld_o = 1;
    o = Outline(s);
    ASSERT_EQ(o.mark_count, 4);
    EXPECT_EQ(o.mark[0].kind, kMarkLine);
    EXPECT_EQ(o.mark[1].kind, kMarkLine);
    EXPECT_NEAR(o.mark[1].y[0], 288.0, 1e-12);
    EXPECT_EQ(Marks_Of(o, kMarkWeld), 2);
}

TEST(SectionOutline, JointMarksOfSectionsWeldedFromPlates) {
    SectionRecord angle = Section(3, 100, 10, 80, 8);
    EXPECT_EQ(Marks_Of(Outline(angle), kMarkJoint), 0);
    angle.a_o = 0.2;
    const SectionOutline a = Outline(angle);
    ASSERT_EQ(Marks_Of(a, kMarkJoint), 1);
    // Right-angle vertex first: (0, -t1), then (t2, -t1) and the heel.
    EXPECT_EQ(a.mark[0].x[1], 8.0);
    EXPECT_EQ(a.mark[0].y[1], -10.0);
    angle.rolled = 1;
    EXPECT_EQ(Marks_Of(Outline(angle), kMarkJoint), 0);

    SectionRecord rect = Section(8, 200, 8, 100, 8);
    EXPECT_EQ(Marks_Of(Outline(rect), kMarkJoint), 4);
    EXPECT_EQ(Marks_Of(Outline(rect, 0, 0, 0.0, kOutlineSolidRectangle), kMarkJoint), 0);

    // A mirrored welded channel keeps both marks inside its web.
    SectionRecord channel = Section(6, 200, 8.5, 75, 11.5);
    channel.a_o = 3;
    const SectionOutline c = Outline(channel, 0, 1);
    ASSERT_EQ(Marks_Of(c, kMarkJoint), 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_LE(c.mark[i].x[j], 0.0);
            EXPECT_GE(c.mark[i].x[j], -8.5);
        }
    }

    SectionRecord box = Section(16, 400, 10, 200, 15, 200, 20);
    const SectionOutline b = Outline(box);
    ASSERT_EQ(Marks_Of(b, kMarkJoint), 4);
    // Equal flanges: vertical webs, the inner face t_w inside the outer.
    EXPECT_NEAR(b.x[13], -100.0 + 10.0, 1e-12);
    EXPECT_NEAR(b.mark[0].x[2], -100.0, 1e-12);
    EXPECT_NEAR(b.mark[0].y[2], 25.0, 1e-12);
    EXPECT_EQ(b.contour_count, 2);
    EXPECT_EQ(Outline(box, 0, 0, 0.0, kOutlineNoInnerStroke).contour_count, 1);
    EXPECT_EQ(Marks_Of(Outline(Section(17, 300, 10, 200, 15, 300)), kMarkJoint), 0);
}

TEST(SectionOutline, FlipsActOnTheirTypesAndTurnsAboutTheReference) {
    SectionRecord tee = Section(11, 100, 10, 120, 12);
    tee.a_o = 3;
    const SectionOutline t = Outline(tee, 1, 1);
    // Flipped, the tee reaches up from the reference point; the mirror does
    // not act on tees.
    EXPECT_EQ(t.y[0], 0.0);
    EXPECT_EQ(t.x[0], -60.0);
    EXPECT_EQ(t.y[11], -100.0);
    // The top-left weld now points up and left: its legs at -π and -3π/2.
    EXPECT_EQ(t.mark[0].kind, kMarkWeld);
    EXPECT_EQ(t.mark[0].weld.y, -12.0);
    EXPECT_EQ(t.mark[0].weld.start, -kPi);

    SectionRecord flat = Section(1, 100, 10, 0, 0);
    const SectionOutline f = Outline(flat, 1, 1);
    EXPECT_EQ(f.x[2], -10.0);
    EXPECT_EQ(f.y[1], 100.0);

    SectionRecord I = Section(4, 300, 8, 160, 12, 160, 12);
    const SectionOutline r = Outline(I, 0, 0, kPi / 2);
    // (-80, 0) turned by a quarter clockwise (y up) about the reference.
    EXPECT_NEAR(r.x[0], 0.0, 1e-12);
    EXPECT_NEAR(r.y[0], 80.0, 1e-12);

    SectionRecord round = Section(2, 50, 0, 0, 0);
    const SectionOutline a = Outline(round), b = Outline(round, 1, 1, kPi / 2);
    EXPECT_EQ(a.shape, kShapeRound);
    EXPECT_EQ(b.cx, a.cx);
    EXPECT_EQ(b.cy, 25.0);
}

TEST(SectionOutline, StiffenersAndWebPlates) {
    SectionRecord s = Section(4, 300, 8, 160, 12, 160, 12);
    s.rolled = 1;
    s.r_o = s.r_u = 12;
    s.d_w = 300 - 2 * 12 - 2 * 12;
    PlateRecord stiffener{};
    stiffener.t = 10;
    PlateRecord web_plate{};
    web_plate.t = 6;
    web_plate.b = 200;
    SectionSketchParams p;
    Init_Section_Sketch_Params(&p);
    p.section = &s;
    p.stiffener_count = 1;
    p.stiffener = &stiffener;
    p.web_plate_count = 2;
    p.web_plate = &web_plate;
    p.web_plate_weld = 4;
    SectionOutline o;
    ASSERT_EQ(Build_Section_Outline(&p, 0, 0, 0, 0, &o), 1);
    ASSERT_EQ(o.stiffener_count, 2);
    const OutlinePlate& st = o.stiffener[0];
    // W = (160 - 8)/2 = 76 from the web face at -4; the snipe 1.5·12 = 18
    // cut concave about the corner (-4, 12).
    EXPECT_EQ(st.x[0], -80.0);
    EXPECT_EQ(st.y[0], 12.0);
    EXPECT_EQ(st.x[1], -22.0);
    EXPECT_NEAR(std::hypot(st.x[3] + 4.0, st.y[3] - 12.0), 18.0, 1e-12);
    EXPECT_NEAR(st.y[5], 30.0, 1e-12);
    EXPECT_NEAR(st.y[6], 270.0, 1e-12);
    EXPECT_EQ(st.y[11], 288.0);
    EXPECT_EQ(o.stiffener[1].x[0], 80.0);

    // The web plate of 200 on the straight web of 252, centred on it.
    ASSERT_EQ(o.web_plate_count, 2);
    const OutlinePlate& wp = o.web_plate[0];
    EXPECT_EQ(wp.x[0], -4.0);
    EXPECT_EQ(wp.y[0], 12.0 + 12.0 + 126.0 - 100.0);
    EXPECT_EQ(wp.x[2], -10.0);
    ASSERT_EQ(wp.weld_count, 2);
    EXPECT_NEAR(wp.weld[0].leg, 4 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(o.web_plate[1].x[2], 10.0);
    EXPECT_EQ(o.web_plate[1].weld[0].start, kPi - kPi / 2);

    // A short stiffener stands on the bottom flange.
    stiffener.l = 100;
    Build_Section_Outline(&p, 0, 0, 0, 0, &o);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(o.stiffener[0].y[i], 288.0 - 100.0) << i;
    // Other types take no plates; a stiffener needs its thickness.
    stiffener.t = 0.05;
    Build_Section_Outline(&p, 0, 0, 0, 0, &o);
    EXPECT_EQ(o.stiffener_count, 0);
    SectionRecord channel = Section(6, 200, 8.5, 75, 11.5);
    p.section = &channel;
    Build_Section_Outline(&p, 0, 0, 0, 0, &o);
    EXPECT_EQ(o.web_plate_count, 0);
}

TEST(SectionOutline, SectionsThatAreNotDrawn) {
    SectionRecord imported = Section(4, 300, 8, 160, 12, 160, 12);
    imported.kind = 2;
    double W = -1, H = -1;
    for (const SectionRecord& s : {Section(0, 300, 8, 160, 12), Section(18, 300, 8, 160, 12), imported}) {
        EXPECT_EQ(Section_Shape(&s), kShapeNone);
        EXPECT_EQ(Section_Outline_Extent(&s, &W, &H), 0);
        EXPECT_EQ(W, 0.0);
        EXPECT_EQ(Outline(s).n, 0);
    }
    SectionRecord angle = Section(3, 100, 10, 80, 8);
    ASSERT_EQ(Section_Outline_Extent(&angle, &W, &H), 1);
    EXPECT_EQ(W, 100.0);
    EXPECT_EQ(H, 80.0);
}

}  // namespace
