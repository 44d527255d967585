// Result access of the thin-walled model: reference-system conversions, the
// line geometry readers, extremes over the section, outline walks and the
// plate data of a line.

#include "thinwall/result_access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "thinwall/dwqb_model.h"
#include "thinwall/line_geometry.h"
#include "thinwall/section_calc.h"
#include "thinwall_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// An equal angle on the centre line: legs of 10 cm along y and z from the
// corner (0, 0), t 1 cm. Centroid (10·5/20, 10·5/20) = (2.5, 2.5); the shear
// centre is the corner; the principal axes lie at 45 degrees.
void Build_Angle() {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 1, 3, 1.0);
}

using ResultAccess = ThinWalled;

TEST_F(ResultAccess, ReferenceSystemsToGlobal) {
    Build_Angle();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    struct Case {
        int system;
        double want_y, want_z;
        int result;
    };
    const Case cases[] = {
        {0, 2.0, 3.0, 1},
        {1, 2.0 + 2.5, 3.0 + 2.5, 1},  // the centroid added
        {2, 2.0, 3.0, 1},              // the shear centre at the corner (0, 0)
        {3, 2.0, 3.0, 0},              // no such system: unchanged
        {-1, 2.0, 3.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        double y = -1, z = -1;
        EXPECT_EQ(DWQB_Point_To_Global(c.system, 2.0, 3.0, &y, &z), c.result);
        EXPECT_NEAR(y, c.want_y, 1e-9);
        EXPECT_NEAR(z, c.want_z, 1e-9);
    }
    EXPECT_EQ(DWQB_Point_To_Global(1, 2.0, 3.0, nullptr, nullptr), 1);

    double a = -1;
    EXPECT_EQ(DWQB_Angle_To_Global(0, 0.3, &a), 1);
    EXPECT_EQ(a, 0.3);
    EXPECT_EQ(DWQB_Angle_To_Global(1, 0.3, &a), 1);
    EXPECT_NEAR(std::fabs(a - 0.3), kPi / 4, 1e-9);  // the principal angle of the angle section
    EXPECT_EQ(DWQB_Angle_To_Global(2, 0.3, &a), 0);
    EXPECT_EQ(a, 0.3);
}

TEST(ResultAccessGeometry, CentrePointAndProjection) {
    DwqbLine line{};
    // Straight (0, 0)-(10, 0), t 1 to 2: (7.5, 0.3) lies at s 0.5, and half
    // the thickness there is (1·0.5 + 2·1.5)/4 = 0.875: offset 0.3/0.875 = 0.3429.
    Init_DWQB_Line_Geometry(0, 0, 10, 0, 0.0, 1.0, 2.0, 0.001, &line.geom);
    double s = -9, d = -9, y = -9, z = -9;
    EXPECT_EQ(Project_DWQB_Line_Point(&line, 7.5, 0.3, &s, &d), &line);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(d, 0.3 / 0.875, 1e-12);
    EXPECT_NEAR(d, 0.3429, 1e-4);
    Project_DWQB_Line_Point(&line, 12.5, -0.3, &s, &d);  // s is not clamped
    EXPECT_NEAR(s, 1.5, 1e-12);
    EXPECT_NEAR(d, -0.3 / ((1 * -0.5 + 2 * 2.5) / 4), 1e-12);
    EXPECT_EQ(Calc_DWQB_Line_Centre_Point(&line, 0.5, &y, &z), &line);
    EXPECT_NEAR(y, 7.5, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);

    // Sagitta 1 on the chord of 10: R = (5² + 1²)/(2·1) = 13, centre (5, -12),
    // phi = asin(5/13) = 0.39479. At s 0.5: (5 + 13 sin 0.19740, -12 + 13 cos 0.19740).
    Init_DWQB_Line_Geometry(0, 0, 10, 0, 1.0, 1.0, 1.0, 0.001, &line.geom);
    Calc_DWQB_Line_Centre_Point(&line, 0.5, &y, &z);
    const double half = 0.5 * std::asin(5.0 / 13.0);
    EXPECT_NEAR(y, 5 + 13 * std::sin(half), 1e-9);
    EXPECT_NEAR(z, -12 + 13 * std::cos(half), 1e-9);
    EXPECT_NEAR(y, 7.5495, 1e-4);
    EXPECT_NEAR(z, 0.7475, 1e-4);
    Project_DWQB_Line_Point(&line, y, z, &s, &d);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(d, 0.0, 1e-12);
    // A point 0.25 outside the arc (thickness 1: half 0.5) lies at offset 0.5.
    Project_DWQB_Line_Point(&line, 5 + 13.25 * std::sin(half), -12 + 13.25 * std::cos(half), &s, &d);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(d, 0.5, 1e-12);

    // No line: (0, 0), s and offset 0.
    EXPECT_EQ(Calc_DWQB_Line_Centre_Point(nullptr, 0.5, &y, &z), nullptr);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(Project_DWQB_Line_Point(nullptr, 1, 1, &s, &d), nullptr);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(d, 0.0);
    // A straight line of zero length has no direction: s and offset 0.
    Init_DWQB_Line_Geometry(3, 3, 3, 3, 0.0, 1.0, 1.0, 0.001, &line.geom);
    Project_DWQB_Line_Point(&line, 4, 5, &s, &d);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST_F(ResultAccess, ExtremesSampleElevenPointsByDefault) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double lo0[5], hi0[5], lo11[5], hi11[5], lo2[5], hi2[5];
    EXPECT_EQ(Calc_DWQB_Shear_Flow_Extremes(0, 0.0, 0, lo0, hi0), 1);
    EXPECT_EQ(Calc_DWQB_Shear_Flow_Extremes(0, 0.0, 11, lo11, hi11), 1);
    EXPECT_EQ(Calc_DWQB_Shear_Flow_Extremes(0, 0.0, 2, lo2, hi2), 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lo0[k], lo11[k]) << k;
        EXPECT_EQ(hi0[k], hi11[k]) << k;
    }
    // Two points per line see only the line ends, where the flange flows
    // vanish at the free edges: the web's peak at mid-height is missed.
    EXPECT_GT(hi11[1] - lo11[1], hi2[1] - lo2[1]);
    // With the stresses flag every flow is divided by the local thickness.
    double slo[5], shi[5];
    Calc_DWQB_Shear_Stress_Extremes(0, 0.0, 11, slo, shi);
    EXPECT_GT(shi[1], hi11[1]);  // t < 1 cm in the web
    // Axis mode 1 adds the principal angle, 0 for the I section.
    double mlo[5], mhi[5];
    Calc_DWQB_Shear_Flow_Extremes(1, 0.0, 11, mlo, mhi);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(mhi[k], hi11[k], 1e-12) << k;
    Calc_DWQB_Shear_Flow_Extremes(0, 0.0, 11, nullptr, nullptr);  // outputs optional
}

TEST_F(ResultAccess, LineEvaluationsClearAndRefuse) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const DwqbLine* web = Find_DWQB_Line(3);
    ASSERT_NE(web, nullptr);
    double flows[5], stresses[5];
    EXPECT_EQ(Eval_DWQB_Line_Shear_Flows(web, 0.0, 0, 0.0, flows), 1);
    EXPECT_EQ(Eval_DWQB_Line_Shear_Stresses(web, 0.0, 0, 0.0, stresses), 1);
    EXPECT_NEAR(flows[4], 1.0 / 0.71, 1e-9);
    EXPECT_NEAR(stresses[1], flows[1] / 0.71, 1e-9);
    EXPECT_NE(flows[1], 0.0);
    // Turned by 90 degrees the two unit flows swap (with a sign).
    double turned[5];
    Eval_DWQB_Line_Shear_Flows(web, 0.0, 0, kPi / 2, turned);
    EXPECT_NEAR(turned[0], flows[1], 1e-9);
    EXPECT_NEAR(turned[1], -flows[0], 1e-9);
    double out[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(Eval_DWQB_Line_Shear_Flows(nullptr, 0.0, 0, 0.0, out), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Eval_DWQB_Line_Shear_Flows(web, 0.0, 0, 0.0, nullptr), 0);
    EXPECT_EQ(Eval_DWQB_Line_Warping(nullptr, 0.0, 0, 0, 0, out), 0);
    EXPECT_EQ(Eval_DWQB_Line_Warping_Stresses(web, 0.0, 0, 0, 0, nullptr), 0);

    // Warping about the shear centre (system 2, pole (0, 0)): the pole comes
    // back in global coordinates, at the web's centre (the I is symmetric).
    double w[5];
    EXPECT_EQ(Eval_DWQB_Line_Warping(web, 0.5, 2, 0.0, 0.0, w), 1);
    EXPECT_NEAR(w[1], 0.0, 1e-9);
    EXPECT_NEAR(w[2], 0.0, 1e-9);
    EXPECT_NEAR(w[0], 0.0, 1e-9);  // on the web through the shear centre omega vanishes
    EXPECT_NEAR(w[4], 1.0 / 0.71, 1e-9);
    double lo[5], hi[5];
    EXPECT_EQ(Calc_DWQB_Warping_Extremes(2, 0.0, 0.0, 0, lo, hi), 1);
    EXPECT_NEAR(lo[0], -hi[0], 1e-6 * hi[0]);  // the flange tips: ± b h' / 4
    EXPECT_NEAR(hi[0], 7.5 * (30.0 - 1.07) / 2.0, 1e-6);
    EXPECT_EQ(Calc_DWQB_Warping_Stress_Extremes(2, 0.0, 0.0, 0, lo, hi), 1);
}

// A plate (0, 0)-(10, 0), t 1, in the outline engine: its ring is the
// rectangle 10 x 1 through the node points.
struct PlateOutline : ThinWalled {
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Add_DWQB_Line_Constant(1, 1, 2, 1.0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        line = Find_DWQB_Line(1);
        ASSERT_NE(line, nullptr);
    }
    const DwqbLine* line = nullptr;
};

struct Segments {
    std::vector<std::vector<double>> all;
    int stop_after = -1;
    int answer = 1;
};

int Record(double y1, double z1, double y2, double z2, double u1, double u2, void* context) {
    auto* s = static_cast<Segments*>(context);
    s->all.push_back({y1, z1, y2, z2, u1, u2});
    if (s->stop_after >= 0 && static_cast<int>(s->all.size()) >= s->stop_after) return 0;
    return s->answer;
}

// Shoelace area of the segments (a closed chain gives the enclosed area).
double Area(const Segments& s) {
    double a = 0.0;
    for (const auto& g : s.all) a += g[0] * g[3] - g[2] * g[1];
    return std::fabs(a) / 2.0;
}

TEST_F(PlateOutline, CutWalkClosesThroughTheCentreLine) {
    struct Case {
        double c, area;
    };
    // u runs from -1 to 1 along the plate: the part u <= c is (c + 1)/2 of it.
    const Case cases[] = {{1.0, 10.0}, {0.0, 5.0}, {-0.5, 2.5}, {0.6, 8.0}, {3.0, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Segments s;
        EXPECT_EQ(Walk_DWQB_Line_Outline_Cut(line, c.c, Record, &s), 1);
        EXPECT_NEAR(Area(s), c.area, 1e-9);
        for (const auto& g : s.all) {
            EXPECT_LE(g[4], c.c + 1e-12);
            EXPECT_LE(g[5], c.c + 1e-12);
        }
        // A closed chain: every segment starts where the one before ended.
        for (size_t i = 1; i < s.all.size(); ++i) {
            EXPECT_NEAR(s.all[i][0], s.all[i - 1][2], 1e-12);
            EXPECT_NEAR(s.all[i][1], s.all[i - 1][3], 1e-12);
        }
    }
    // The closing segments at c = 0 meet at the centre-line point (5, 0).
    Segments s;
    Walk_DWQB_Line_Outline_Cut(line, 0.0, Record, &s);
    int at_centre = 0;
    for (const auto& g : s.all)
        if (std::fabs(g[2] - 5.0) < 1e-12 && std::fabs(g[3]) < 1e-12) ++at_centre;
    EXPECT_GE(at_centre, 1);

    Segments stop;
    stop.stop_after = 1;
    EXPECT_EQ(Walk_DWQB_Line_Outline_Cut(line, 1.0, Record, &stop), 0);
    EXPECT_EQ(stop.all.size(), 1u);
    EXPECT_EQ(Walk_DWQB_Line_Outline_Cut(nullptr, 0.0, Record, &s), 0);
    EXPECT_EQ(Walk_DWQB_Line_Outline_Cut(line, 0.0, nullptr, &s), 0);
}

TEST_F(PlateOutline, PieceWalkSteps) {
    const DwqbOutlinePiece* face = nullptr;
    for (const DwqbOutlinePiece& p : line->outline)
        if (Dwqb_Piece_Counts(&p) && std::fabs(p.u2 - p.u1) > 1.0) {
            face = &p;
            break;
        }
    ASSERT_NE(face, nullptr);
    Segments s;
    s.answer = 7;
    EXPECT_EQ(Walk_DWQB_Outline_Piece(face, 4, Record, &s), 7);
    ASSERT_EQ(s.all.size(), 4u);
    // u mapped linearly from u1 to u2 in four steps; the points 2.5 apart.
    const double du = (face->u2 - face->u1) / 4;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(s.all[k][4], face->u1 + k * du, 1e-12);
        EXPECT_NEAR(s.all[k][5], face->u1 + (k + 1) * du, 1e-12);
        EXPECT_NEAR(std::fabs(s.all[k][2] - s.all[k][0]), 2.5, 1e-12);
    }
    Segments one;
    EXPECT_EQ(Walk_DWQB_Outline_Piece(face, 0, Record, &one), 1);  // at least one step
    EXPECT_EQ(one.all.size(), 1u);
    Segments stop;
    stop.stop_after = 2;
    EXPECT_EQ(Walk_DWQB_Outline_Piece(face, 4, Record, &stop), 0);
    EXPECT_EQ(stop.all.size(), 2u);
    EXPECT_EQ(Walk_DWQB_Outline_Piece(nullptr, 4, Record, &s), 0);
    EXPECT_EQ(Walk_DWQB_Outline_Piece(face, 4, nullptr, &s), 0);
}

// Normal-stress coefficients over the outline of the plate about its
// centroid (5, 0): c_N = 1/A = 0.1 everywhere; the two moment coefficients
// reach z/I = 0.5/(10·1³/12) = 0.6 and y/I = 5/(1·10³/12) = 0.06 at the
// corners, with both signs.
TEST_F(PlateOutline, OutlineStressExtremes) {
    double lo[3] = {9, 9, 9}, hi[3] = {9, 9, 9};
    EXPECT_EQ(Calc_DWQB_Outline_Stress_Extremes(1, 0.0, 0.0, 0, 0.0, lo, hi), 1);
    EXPECT_NEAR(lo[0], 0.1, 1e-9);
    EXPECT_NEAR(hi[0], 0.1, 1e-9);
    const double m1 = std::max(std::fabs(lo[1]), std::fabs(hi[1]));
    const double m2 = std::max(std::fabs(lo[2]), std::fabs(hi[2]));
    EXPECT_NEAR(std::max(m1, m2), 0.6, 1e-6);
    EXPECT_NEAR(std::min(m1, m2), 0.06, 1e-6);
    EXPECT_NEAR(lo[1], -hi[1], 1e-9);
    EXPECT_NEAR(lo[2], -hi[2], 1e-9);
    EXPECT_EQ(Calc_DWQB_Outline_Stress_Extremes(1, 0.0, 0.0, 0, 0.0, nullptr, nullptr), 1);
}

TEST_F(ResultAccess, PlateDataOfALine) {
    Build_Angle();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    // Each leg is a strip of its own: supported at the corner (its start),
    // free at its end: edge code 1; 10 cm long, 1 cm thick.
    int code = -9, first = -9, start_side = -9, last = -9, end_side = -9;
    double r1 = -9, r2 = -9, length = -9, t = -9;
    EXPECT_EQ(Get_DWQB_Line_Plate_Data(2, &code, &first, &start_side, &r1, &last, &end_side, &r2, &length, &t), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(first, last);
    EXPECT_NEAR(length, 10.0, 1e-12);
    EXPECT_NEAR(t, 1.0, 1e-12);
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(r2, 0.0);
    code = -9;
    EXPECT_EQ(Get_DWQB_Line_Plate_Data(99, &code, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr),
              0);
    EXPECT_EQ(code, -9);
    EXPECT_EQ(Get_DWQB_Line_Plate_Data(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr),
              1);
}

}  // namespace
