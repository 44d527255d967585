// Line geometry: straight or arc by the sagitta, the arc's derived values and
// subdivisions, offset points and their inverse, strip moments and the
// intersection of offset curves.

#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/line_geometry.h"
#include "thinwall_fixture.h"

namespace {

using Geometry = ThinWalled;

DwqbLineGeometry Line(double L, double f, double t1 = 1.0, double t2 = 1.0) {
    DwqbLineGeometry g;
    Init_DWQB_Line_Geometry(0, 0, L, 0, f, t1, t2, 0.001, &g);
    return g;
}

// Sagitta of an arc of half opening angle phi over the chord L.
double Sagitta(double L, double phi) { return L / 2.0 * std::tan(phi / 2.0); }

TEST_F(Geometry, SagittaDecidesBetweenStraightAndArc) {
    const double L = 10.0;
    DwqbLineGeometry g = Line(L, 0.001 * L);
    EXPECT_EQ(g.phi, 0.0);
    EXPECT_EQ(g.subdivisions, 0);
    EXPECT_DOUBLE_EQ(g.half_length, 5.0);
    g = Line(L, 0.001 * L * (1.0 + 1e-9));
    EXPECT_NE(g.phi, 0.0);
    EXPECT_GE(g.subdivisions, 1);
}

// A line whose geometry is not finite still gets a chord count: NaN never
// reaches the integer conversion (the sanitizer build checks it), and a tiny
// tolerance cannot ask for an unbounded count.
TEST_F(Geometry, NonFiniteGeometryTakesOneChord) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case { const char* what; double y2, z2, f, tolerance; int want; };
    const Case cases[] = {
        {"sagitta NaN", 10.0, 0.0, nan, 0.001, 1},
        {"end point NaN", 10.0, nan, 1.0, 0.001, 1},
        {"chord and sagitta infinite", inf, 0.0, inf, 0.001, 0},  // |f| <= tol * L: straight
        {"sagitta infinite", 10.0, 0.0, inf, 0.001, 1},
        {"half circle, tiny tolerance", 10.0, 0.0, 5.0, 1e-300, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DwqbLineGeometry g;
        Init_DWQB_Line_Geometry(0, 0, c.y2, c.z2, c.f, 1.0, 1.0, c.tolerance, &g);
        EXPECT_EQ(g.subdivisions, c.want);
    }
}

TEST_F(Geometry, HalfCircle) {
    // f = L/2: phi = pi/2, R = L/2, centre on the chord's midpoint, length
    // pi L / 2, subdivisions 2 trunc((pi/4) / sqrt(0.006)) = 2 * 10 = 20.
    DwqbLineGeometry g = Line(10.0, 5.0);
    EXPECT_NEAR(g.phi, M_PI / 2, 1e-12);
    EXPECT_NEAR(g.R, 5.0, 1e-12);
    EXPECT_NEAR(g.yc, 5.0, 1e-12);
    EXPECT_NEAR(g.zc, 0.0, 1e-12);
    EXPECT_NEAR(g.length, M_PI * 5.0, 1e-12);
    EXPECT_EQ(g.subdivisions, 20);
    double y, z;
    Calc_DWQB_Centre_Point(&g, 0.0, &y, &z);  // the top of the arc, left of the chord
    EXPECT_NEAR(y, 5.0, 1e-12);
    EXPECT_NEAR(z, 5.0, 1e-12);
    // A negative sagitta bulges to the right with a negative angle and radius.
    g = Line(10.0, -5.0);
    EXPECT_NEAR(g.phi, -M_PI / 2, 1e-12);
    EXPECT_NEAR(g.R, -5.0, 1e-12);
}

TEST_F(Geometry, SubdivisionsOfFlatArcs) {
    struct Case {
        double phi;
        int subdivisions;
    };
    // phi * 6.454972243679028: 0.645 -> 1; 1.29 -> 2; 1.94 -> 2; 2.58 -> 4.
    const Case cases[] = {{0.1, 1}, {0.2, 2}, {0.3, 2}, {0.4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        DwqbLineGeometry g = Line(10.0, Sagitta(10.0, c.phi));
        EXPECT_NEAR(g.phi, c.phi, 1e-12);
        EXPECT_EQ(g.subdivisions, c.subdivisions);
    }
}

TEST_F(Geometry, LocateInvertsTheOffsetPoint) {
    const DwqbLineGeometry lines[] = {Line(10.0, 0.0, 1.0, 2.0), Line(10.0, 3.0, 0.5, 1.0), Line(10.0, -4.0, 2.0, 1.0)};
    for (const DwqbLineGeometry& g : lines) {
        for (double s : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
            for (double d : {-1.0, -0.25, 0.0, 0.5, 1.0}) {
                double y, z, s2, d2;
                Calc_DWQB_Offset_Point(s, d, &g, &y, &z);
                Locate_DWQB_Offset_Point(y, z, &g, &s2, &d2);
                EXPECT_NEAR(s2, s, 1e-12) << "f " << g.f << " d " << d;
                EXPECT_NEAR(d2, d, 1e-12) << "f " << g.f << " s " << s;
            }
        }
    }
}

TEST_F(Geometry, TangentIsTheDerivativeOfTheOffsetPoint) {
    DwqbLineGeometry g = Line(10.0, 3.0, 0.5, 1.5);
    const double h = 1e-6;
    for (double s : {-0.9, 0.1, 0.8}) {
        double ya, za, yb, zb, dy, dz;
        Calc_DWQB_Offset_Point(s - h, 0.7, &g, &ya, &za);
        Calc_DWQB_Offset_Point(s + h, 0.7, &g, &yb, &zb);
        Calc_DWQB_Offset_Tangent(s, 0.7, &g, &dy, &dz);
        EXPECT_NEAR(dy, (yb - ya) / (2 * h), 1e-6);
        EXPECT_NEAR(dz, (zb - za) / (2 * h), 1e-6);
    }
}

TEST_F(Geometry, StripMomentsOfStraightAndArcLines) {
    // A tapered plate from (0,0) to (10,0), t 1 -> 2: area 15; its centroid lies
    // at L (t1 + 2 t2) / (3 (t1 + t2)) = 10 * 5 / 9 from the start.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 0);
    Add_DWQB_Node(4, 10, 0);
    Add_Line(1, 1, 2, LineParams(1).Taper(1, 2));
    Add_Line(2, 3, 4, LineParams(1).Sagitta(5.0));  // half circle of radius 5 over the chord
    double a, y, z, yy, zz, yz;
    Calc_DWQB_Line_Partial_Values(Find_DWQB_Line(1), &a, &y, 1.0, &z, &yy, &zz, &yz);
    EXPECT_NEAR(a, 15.0, 1e-12);
    EXPECT_NEAR(y / a, 50.0 / 9.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    Calc_DWQB_Line_Partial_Values(Find_DWQB_Line(1), &a, &y, 0.0, &z, nullptr, nullptr, nullptr);
    EXPECT_NEAR(a, 5.0 * 1.25, 1e-12);  // half the line, thicknesses 1 and 1.5
    // Half circle, t = 1, R = 5: area pi R; the arc's centroid lies 2R/pi above
    // the chord, so int z dA = 2 R²; int z² dA = R³ pi / 2.
    Calc_DWQB_Line_Partial_Values(Find_DWQB_Line(2), &a, &y, 1.0, &z, &yy, &zz, &yz);
    EXPECT_NEAR(a, 5.0 * M_PI, 1e-12);
    EXPECT_NEAR(y, 5.0 * a, 1e-11);
    EXPECT_NEAR(z, 50.0, 1e-11);
    EXPECT_NEAR(zz, 125.0 * M_PI / 2, 1e-10);
}

TEST_F(Geometry, SectorialIncrementOfAnArcIsTheSweptArea) {
    // The half circle above the chord from (0,0) to (10,0), swept about the
    // origin: y dz - z dy integrates to minus twice the half disc's area.
    DwqbLineGeometry g = Line(10.0, 5.0);
    EXPECT_NEAR(Dwqb_Sectorial_Increment(&g, -1.0, 1.0), -25.0 * M_PI, 1e-10);
    DwqbLineGeometry straight;
    Init_DWQB_Line_Geometry(1, 2, 4, 6, 0, 1, 1, 0.001, &straight);
    EXPECT_NEAR(Dwqb_Sectorial_Increment(&straight, -1.0, 1.0), 1 * 6 - 4 * 2, 1e-12);
}

TEST_F(Geometry, OffsetCurvesIntersect) {
    // A horizontal and a vertical strip: the upper face of the first (d = +1,
    // z = 0.5) meets the left face of the second (x = 4.5).
    DwqbLineGeometry h = Line(10.0, 0.0), v;
    Init_DWQB_Line_Geometry(5, -5, 5, 5, 0.0, 1.0, 1.0, 0.001, &v);
    Set_DWQB_Curve_Pair(&h, 1.0, &v, 1.0, 1e-10);
    double s1 = 0.0, s2 = 0.0;
    ASSERT_EQ(Solve_DWQB_Curve_Intersection(&s1, &s2), 1);
    double y, z;
    Calc_DWQB_Offset_Point(s1, 1.0, &h, &y, &z);
    EXPECT_NEAR(y, 4.5, 1e-6);
    EXPECT_NEAR(z, 0.5, 1e-6);
}

TEST_F(Geometry, ParallelOffsetCurvesDoNotIntersect) {
    DwqbLineGeometry a = Line(10.0, 0.0), b;
    Init_DWQB_Line_Geometry(0, 5, 10, 5, 0.0, 1.0, 1.0, 0.001, &b);
    Set_DWQB_Curve_Pair(&a, 1.0, &b, -1.0, 1e-10);
    double s1 = -1.0, s2 = -1.0;
    EXPECT_EQ(Solve_DWQB_Curve_Intersection(&s1, &s2), 0);
}

TEST_F(Geometry, ChordsOfTheCentreLine) {
    DwqbLineGeometry g = Line(10.0, 5.0);
    struct Walk {
        int chords = 0;
        double last_s = 0, last_y = 0;
    } walk;
    auto step = [](double, double, double yb, double, double, double sb, void* context) {
        Walk* w = static_cast<Walk*>(context);
        ++w->chords;
        w->last_s = sb;
        w->last_y = yb;
        return 1;
    };
    EXPECT_EQ(Walk_DWQB_Curve_Chords(&g, -1, step, &walk), 1);
    EXPECT_EQ(walk.chords, 20);
    EXPECT_EQ(walk.last_s, 1.0);
    EXPECT_EQ(walk.last_y, 10.0);  // ends exactly at the end point
    EXPECT_EQ(Walk_DWQB_Curve_Chords(nullptr, 3, step, &walk), 0);
}

}  // namespace
