// The legacy helpers: the section value tables, monotonic table lookups,
// the disc inside a rectangle, the stress ratio and the ratio maximum.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "typified/typcon_section_tables.h"

namespace {

TEST(TypConSectionTables, LooksUpNamesAsPrefixes) {
    struct Case {
        const char* name;
        int column, selector;
        double want_a, want_b;
    };
    const Case cases[] = {
        // "HE120" finds HE120A first: A 35, B1 25 tenths
        {"HE120", 1, 1, 3.5, 2.5},
        {"HE120A", 1, 0, 3.5, 2.0},
        {"IPE20", 2, 0, 5.0, 3.0},  // IPE200
        {"IPE200", 1, 2, 4.0, 2.0},
        {"IPEV600", 2, 1, 6.4, 3.5},  // the last row
        {"HE1000A", 5, 3, 9.0, 3.5},
        {"HE100A", 1, 0, -0.1, -0.1},  // row 0: no values known
        {"HE100", 0, 0, -0.1, -0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double a = 0.0, b = 0.0;
        TypCon_Section_Table_Value(c.name, c.column, c.selector, &a, &b);
        EXPECT_DOUBLE_EQ(a, c.want_a);
        EXPECT_DOUBLE_EQ(b, c.want_b);
    }
}

TEST(TypConSectionTables, NoMatchLeavesValueB) {
    const char* names[] = {"IPEV6000", "HE1000AAX", "", "UPE200"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        double a = 7.0, b = 7.0;
        TypCon_Section_Table_Value(name, 1, 0, &a, &b);
        EXPECT_EQ(a, -1.0);
        EXPECT_EQ(b, 7.0);
    }
    // a selector beyond 3 sets only value A
    double a = 0.0, b = 7.0;
    TypCon_Section_Table_Value("HE120A", 1, 4, &a, &b);
    EXPECT_DOUBLE_EQ(a, 3.5);
    EXPECT_EQ(b, 7.0);
    // a column outside the table reads nothing
    TypCon_Section_Table_Value("HE120A", 9, 0, &a, &b);
    EXPECT_EQ(a, -1.0);
}

// The tables live in vectors of their exact size, so that a read past the
// end shows under the address sanitizer.
TEST(TypConSectionTables, TableValueNeverReadsOutside) {
    const std::vector<double> up{1.0, 2.0, 4.0};
    const std::vector<double> down{4.0, 2.0, 1.0};
    struct Case {
        const char* what;
        const std::vector<double>* t;
        int interpolate;
        double x, want;
    };
    const Case cases[] = {
        {"below the first", &up, 0, 0.5, 1.0},
        {"at the first", &up, 1, 1.0, 1.0},
        {"beyond the last", &up, 0, 5.0, 8.0},
        {"match", &up, 0, 1.5, 2.0},
        // 2 + (2 − 1.5)/(4 − 2) = 2.25
        {"match, interpolated", &up, 1, 1.5, 2.25},
        // the last entry: no entry beyond it to interpolate with
        {"match at the last, interpolated", &up, 1, 3.0, 4.0},
        {"exactly the last, interpolated", &up, 1, 4.0, 4.0},
        {"descending, above", &down, 0, 5.0, 4.0},
        {"descending, below", &down, 0, 0.5, 1.0},
        {"descending, between", &down, 1, 3.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double out = -9.0;
        TypCon_Table_Value(c.t->data(), static_cast<int>(c.t->size()), c.interpolate, c.x, &out);
        EXPECT_DOUBLE_EQ(out, c.want);
    }
    const std::vector<double> one{3.0};
    double out = -9.0;
    TypCon_Table_Value(one.data(), 1, 1, 3.0, &out);
    EXPECT_EQ(out, 3.0);
}

TEST(TypConSectionTables, TableIndexNeverReadsOutside) {
    const std::vector<double> up{1.0, 2.0, 4.0};
    const std::vector<double> down{4.0, 2.0, 1.0};
    struct Case {
        const char* what;
        const std::vector<double>* t;
        int flag;
        double x;
        int want;
    };
    const Case cases[] = {
        {"below the first", &up, 0, 0.0, 0},
        {"match", &up, 0, 1.5, 1},
        {"match at the last", &up, 0, 3.0, 2},
        {"match with the flag", &up, 1, 3.0, 0},
        {"within 1.001 of the last", &up, 0, 4.003, 0},
        {"beyond", &up, 0, 4.01, -1},
        {"descending, above", &down, 0, 5.0, 0},
        {"descending, at the last", &down, 0, 1.0, -1},
        {"descending, between", &down, 0, 3.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int index = -9;
        EXPECT_EQ(TypCon_Table_Index(c.t->data(), static_cast<int>(c.t->size()), c.flag, c.x, &index), c.want);
        EXPECT_EQ(index, c.want);
    }
}

TEST(TypConSectionTables, DiscInsideRectangle) {
    const double pi = 3.141592653589793;
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double want;
        int status;
    };
    const Case cases[] = {
        {"covers the disc", -100, -100, 100, 100, pi * 100.0, 1},
        {"touches the disc", 10, -5, 20, 5, 0.0, -1},
        {"quadrant", 0, 0, 20, 20, pi * 25.0, 0},
        {"inside the disc", 5, -2, 7, 2, 8.0, 0},
        {"corner of the bounding square", 9.14, -11.2, 14.01, -9.08, 0.0, -1},
        // 2·(2.5·√75 + 50·asin 0.5) = 2·(21.6506 + 26.1799) = 95.661
        {"strip through the centre", 0, -5, 20, 5, 95.661, 0},
        // the corner cap of [6, 20]²: ∫₆⁸ (√(100 − x²) − 6) dx = 2.1897
        {"corner cap", 20, 20, 6, 6, 2.1897, 0},
        // all but the segment below y = −5 (120°): πr² − ½r²(2π/3 − sin 120°)
        // = 314.159 − 50·(2.0944 − 0.8660) = 314.159 − 61.418 = 252.741
        {"one side cuts: an arc over half the circle", -100, -5, 100, 100, 252.741, 0},
        // a half disc: 157.080
        {"half disc", -100, 0, 100, 100, pi * 50.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -9;
        EXPECT_NEAR(TypCon_Circle_Rect_Area(10.0, c.x1, c.y1, c.x2, c.y2, &status), c.want, 5e-4);
        EXPECT_EQ(status, c.status);
    }
    EXPECT_NEAR(TypCon_Circle_Rect_Area(10.0, 0, 0, 20, 20, nullptr), pi * 25.0, 1e-9);
}

// The area of the disc inside a rectangle by a fine sum over x, for the
// sweep below.
double Area_By_Strips(double r, double x_min, double y_min, double x_max, double y_max) {
    const int n = 20000;
    const double a = std::fmax(x_min, -r);
    const double b = std::fmin(x_max, r);
    if (!(a < b)) return 0.0;
    const double dx = (b - a) / n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = a + (i + 0.5) * dx;
        const double w = std::sqrt(std::fmax(r * r - x * x, 0.0));
        const double lo = std::fmax(y_min, -w);
        const double hi = std::fmin(y_max, w);
        if (hi > lo) sum += (hi - lo) * dx;
    }
    return sum;
}

// Every placement of the rectangle, on a grid of corners around the disc:
// the boundary stays within its pieces and gives the true area.
TEST(TypConSectionTables, DiscInsideRectangleEveryPlacement) {
    const double r = 10.0;
    const double steps[] = {-13.0, -9.5, -6.0, -2.0, 0.0, 3.0, 7.5, 9.9, 12.0};
    TypConBoundaryPiece pieces[kTypConMaxBoundaryPieces];
    for (double x1 : steps)
        for (double y1 : steps)
            for (double x2 : steps)
                for (double y2 : steps) {
                    if (x2 <= x1 || y2 <= y1) continue;
                    SCOPED_TRACE(testing::Message() << x1 << " " << y1 << " " << x2 << " " << y2);
                    const int n = TypCon_Circle_Rect_Boundary(r, x1, y1, x2, y2, pieces);
                    EXPECT_LE(n, kTypConMaxBoundaryPieces);
                    EXPECT_NEAR(TypCon_Circle_Rect_Area(r, x1, y1, x2, y2, nullptr),
                                Area_By_Strips(r, x1, y1, x2, y2), 2e-3);
                }
}

TEST(TypConSectionTables, StressRatio) {
    struct Case {
        double a, b, want_1, want_psi;
    };
    const Case cases[] = {
        {-10, -5, -10, 0.5},     {-4, -12, -12, 1.0 / 3.0}, {-10, 20, 20, -0.5}, {15, -30, -30, -0.5},
        {5, 10, 10, 0.5},        {0.05, -0.08, 0, 0},       {0.0, -20, 0, 0},    {-7, -7, -7, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        double s1 = 9.0, psi = 9.0;
        EXPECT_EQ(TypCon_Stress_Ratio(c.a, c.b, &s1, &psi), 0);
        EXPECT_DOUBLE_EQ(s1, c.want_1);
        EXPECT_DOUBLE_EQ(psi, c.want_psi);
    }
}

TEST(TypConSectionTables, RatioRaisesBothMaxima) {
    double q = 0.0, m1 = 0.2, m2 = 0.7;
    EXPECT_EQ(TypCon_Ratio_Max(-3.0, &q, 6.0, &m1, &m2), 0);
    EXPECT_EQ(q, 0.5);
    EXPECT_EQ(m1, 0.5);
    EXPECT_EQ(m2, 0.7);
}

}  // namespace
