// Section line models: the record operations, the rolled-section models by
// shape letter and the ellipse's two-arc approximation.

#include <gtest/gtest.h>

#include <cmath>

#include "base/memory.h"
#include "section/profil_data.h"
#include "section/section_line_model.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A database record of the shape with h, b, t_w, t_f and the radii (cm).
ProfilDataRecord Record(char shape, double h, double b, double tw, double tf, double r1 = 0, double r2 = 0,
                        double r3 = 0, double slope = 0, int series = 1) {
    ProfilDataRecord r{};
    r.shape = shape;
    r.series = series;
    r.values[0] = float(h), r.values[1] = float(b), r.values[2] = float(tw), r.values[3] = float(tf);
    r.values[35 - 9] = float(r1), r.values[36 - 9] = float(r2), r.values[37 - 9] = float(r3);
    r.values[46 - 9] = float(slope);
    return r;
}

struct ModelPtr {
    SectionLineModel* m;
    explicit ModelPtr(SectionLineModel* model) : m(model) {}
    ~ModelPtr() { Free_Section_Line_Model(m); }
    SectionLineModel* operator->() const { return m; }
};

TEST(SectionLineModel, CreateSetAndFree) {
    SectionLineModel* m = Create_Section_Line_Model(3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nodes[1], m->nodes[0] + 1);
    EXPECT_EQ(m->lines[1], m->lines[0] + 1);
    EXPECT_EQ(m->y_min, 0.0);
    EXPECT_EQ(Set_Line_Model_Node(m, 2, 1.5, -2.0), 1);
    EXPECT_EQ(m->nodes[2]->y, 1.5);
    EXPECT_EQ(m->nodes[2]->use_count, 0);
    EXPECT_EQ(Set_Line_Model_Node(m, 3, 1, 1), 0);
    EXPECT_EQ(Set_Line_Model_Node(nullptr, 0, 1, 1), 0);

    EXPECT_EQ(Set_Line_Model_Line(m, 0, 0, 2, 0.25, 1, 2, 3, 4, 5, 6, 7, 8), 1);
    const LineModelLine& l = *m->lines[0];
    EXPECT_EQ(l.arc_height, 0.25);
    const double got[8] = {l.t_start, l.t_end, l.angle_a, l.angle_b, l.r_start_left, l.r_end_left, l.r_start_right,
                           l.r_end_right};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], i + 1.0) << i;
    EXPECT_EQ(m->nodes[0]->use_count, 1);
    EXPECT_EQ(m->nodes[2]->use_count, 1);
    EXPECT_EQ(Set_Line_Model_Line(m, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[1]->use_count, 2);  // both ends at one node
    // Bad indexes change nothing.
    EXPECT_EQ(Set_Line_Model_Line(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Line_Model_Line(m, 1, 0, 3, 0, 9, 9, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->lines[1]->t_start, 1.0);
    EXPECT_EQ(m->nodes[0]->use_count, 1);

    m->lines[0]->outline_y = static_cast<double*>(Track_Malloc(__FILE__, __LINE__, "test", 4 * sizeof(double)));
    m->lines[0]->outline_z = static_cast<double*>(Track_Malloc(__FILE__, __LINE__, "test", 4 * sizeof(double)));
    Free_Section_Line_Model(m);  // the sanitizer build checks that nothing stays
    Free_Section_Line_Model(nullptr);
}

TEST(SectionLineModel, CountsByShape) {
    struct Case { char shape; int nodes, lines; };
    const Case cases[] = {{'D', 6, 5}, {'T', 4, 3}, {'U', 4, 3}, {'Z', 4, 3}, {'L', 3, 2},
                          {'R', 4, 4}, {'E', 4, 4}, {'K', 2, 2}, {'F', 2, 1}};
    for (const Case& c : cases) {
        ProfilDataRecord r = Record(c.shape, 20, 10, 1, 1.5);
        ModelPtr m(Build_Section_Line_Model(&r));
        ASSERT_NE(m.m, nullptr) << c.shape;
        EXPECT_EQ(m->node_count, c.nodes) << c.shape;
        EXPECT_EQ(m->line_count, c.lines) << c.shape;
        int ends = 0;
        for (int i = 0; i < m->node_count; ++i) ends += m->nodes[i]->use_count;
        EXPECT_EQ(ends, 2 * c.lines) << c.shape;
    }
    for (char shape : {'O', 'X', '\0'}) {
        ProfilDataRecord r = Record(shape, 20, 10, 1, 1);
        EXPECT_EQ(Build_Section_Line_Model(&r), nullptr) << int(shape);
    }
    EXPECT_EQ(Build_Section_Line_Model(nullptr), nullptr);
}

TEST(SectionLineModel, IWithParallelAndSlopedFlanges) {
    ProfilDataRecord parallel = Record('D', 30, 15, 0.71, 1.07, 1.5, 0.0);
    ModelPtr m(Build_Section_Line_Model(&parallel));
    ASSERT_NE(m.m, nullptr);
    for (int i : {0, 1, 3, 4}) {
        const LineModelLine& l = *m->lines[i];
        EXPECT_FLOAT_EQ(l.t_start, 1.07f);
        EXPECT_FLOAT_EQ(l.t_end, 1.07f);
        EXPECT_EQ(l.angle_a, 0.0);
    }
    EXPECT_FLOAT_EQ(m->nodes[0]->z, 1.07f / 2);
    EXPECT_FLOAT_EQ(m->nodes[4]->z, 30.0f - 1.07f / 2);
    EXPECT_FLOAT_EQ(m->lines[2]->r_start_left, 1.5f);  // the web has r1 at all four corners
    EXPECT_FLOAT_EQ(m->lines[2]->r_end_right, 1.5f);
    EXPECT_FLOAT_EQ(m->lines[0]->r_end_right, 1.5f);   // the flange half meets the web with r1

    // A 14 % flange slope: tip faces turned by atan(0.14)/2 = 3.985 degrees.
    ProfilDataRecord sloped = Record('D', 30, 12.5, 1.08, 1.62, 1.08, 0.65, 0, 14);
    ModelPtr s(Build_Section_Line_Model(&sloped));
    ASSERT_NE(s.m, nullptr);
    double theta = std::atan(0.14) / 2.0 * 180.0 / kPi;
    EXPECT_NEAR(theta, 3.98, 0.01);
    EXPECT_NEAR(s->lines[0]->angle_a, theta, 1e-9);
    EXPECT_NEAR(s->lines[1]->angle_a, -theta, 1e-9);
    EXPECT_NEAR(s->lines[3]->angle_a, -theta, 1e-9);
    EXPECT_NEAR(s->lines[4]->angle_a, theta, 1e-9);
    EXPECT_GT(s->lines[0]->t_end, s->lines[0]->t_start);
    // The flange thickness is kept at the middle of the half: mean of tip and root.
    double mid = (s->lines[0]->t_start + s->lines[0]->t_end) / 2.0 * std::cos(theta * kPi / 180.0);
    EXPECT_NEAR(mid, 1.62, 1e-6);
}

TEST(SectionLineModel, TeeStemAndAngleOuterRadii) {
    ProfilDataRecord tee = Record('T', 10, 10, 1.0, 1.0, 1.0, 0.5, 0.25);
    tee.values[47 - 9] = 2.0f;  // 2 % web slope
    ModelPtr t(Build_Section_Line_Model(&tee));
    const LineModelLine& stem = *t->lines[2];
    EXPECT_NEAR((stem.t_start + stem.t_end) / 2.0, 1.0, 1e-6);
    EXPECT_GT(stem.t_start, stem.t_end);
    EXPECT_FLOAT_EQ(stem.r_end_left, 0.25f);

    ProfilDataRecord plain = Record('T', 10, 10, 1.0, 1.0);
    ModelPtr p(Build_Section_Line_Model(&plain));
    EXPECT_EQ(p->lines[2]->t_start, p->lines[2]->t_end);

    ProfilDataRecord series60 = Record('L', 10, 10, 1.0, 1.0, 1.2, 0.6, 0.3, 0, 60);
    ModelPtr a(Build_Section_Line_Model(&series60));
    EXPECT_FLOAT_EQ(a->lines[0]->r_start_right, 0.6f);
    EXPECT_FLOAT_EQ(a->lines[0]->r_end_right, 0.3f);
    EXPECT_FLOAT_EQ(a->lines[1]->r_start_right, 0.3f);
    ProfilDataRecord other = Record('L', 10, 10, 1.0, 1.0, 1.2, 0.6, 0.3, 0, 32);
    ModelPtr o(Build_Section_Line_Model(&other));
    EXPECT_EQ(o->lines[0]->r_start_right, 0.0);
    EXPECT_EQ(o->lines[1]->r_end_right, 0.0);
    EXPECT_FLOAT_EQ(o->lines[0]->r_start_left, 0.6f);  // the inner toe and root radii stay
}

TEST(SectionLineModel, CircularHollowIsTwoHalfCircles) {
    ProfilDataRecord tube = Record('K', 8.89, 8.89, 0.5, 0.5);
    ModelPtr m(Build_Section_Line_Model(&tube));
    EXPECT_NEAR(m->lines[0]->arc_height, -(8.89 - 0.5) / 2.0, 1e-6);
    EXPECT_NEAR(m->lines[1]->arc_height, -(8.89 - 0.5) / 2.0, 1e-6);
    EXPECT_EQ(m->lines[0]->start_node, 0);
    EXPECT_EQ(m->lines[1]->start_node, 1);
}

TEST(EllipseArcs, TangentMeetingPoint) {
    double p, q, sb, sa;
    Ellipse_Arc_Approximation(10.0, 5.0, &p, &q, &sb, &sa);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 5.0);
    EXPECT_NEAR(q, 10.0 / 5.0 * std::sqrt(25.0 - p * p), 1e-9);  // on the ellipse
    EXPECT_NEAR(sb, 5.0 - p, 1e-12);
    EXPECT_NEAR(sa, 10.0 - q, 1e-12);
    // Tangency: the two circle centres and the meeting point lie on one line.
    double Ra = (p * p + sa * sa) / (2 * sa), Rb = (q * q + sb * sb) / (2 * sb);
    double cz = 10.0 - Ra, cy = 5.0 - Rb;  // centres (0, cz) and (cy, 0)
    double cross = (p - 0.0) * (0.0 - cz) - (q - cz) * (cy - 0.0);
    EXPECT_NEAR(cross / (Ra * Rb), 0.0, 1e-9);

    // A circle: the function vanishes everywhere; the point lies on it.
    Ellipse_Arc_Approximation(4.0, 4.0, &p, &q, &sb, &sa);
    EXPECT_TRUE(std::isfinite(p) && std::isfinite(q));
    EXPECT_NEAR(p * p + q * q, 16.0, 1e-9);
    // Degenerate and flat ellipses end without dividing by zero.
    for (double b : {0.0, 1e-9, 1e6}) {
        Ellipse_Arc_Approximation(1.0, b, &p, &q, &sb, &sa);
        EXPECT_TRUE(std::isfinite(p) && std::isfinite(q)) << b;
    }
    Ellipse_Arc_Approximation(1.0, 2.0, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
