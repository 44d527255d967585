// The line model of a section record: the calls it makes (a recording fake
// of the engine) by type, with stiffeners, openings and stress points, and
// the same models in the real engine.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "builder_fixture.h"
#include "section/record_line_model.h"
#include "thinwall/section_calc.h"

namespace {

struct RecordedNode {
    int id;
    double y, z;
};

struct RecordedLine {
    int id, type, start, end;
    double p[9];
};

std::vector<RecordedNode> nodes;
std::vector<RecordedLine> lines;
int resets = 0;

const SectionModelSink kRecorder = {
    [] {
        ++resets;
        nodes.clear();
        lines.clear();
    },
    [](int id, double y, double z) { nodes.push_back({id, y, z}); },
    [](int id, int type, int start, int end, const double p[9]) {
        RecordedLine l{id, type, start, end, {}};
        for (int i = 0; i < 9; ++i) l.p[i] = p[i];
        lines.push_back(l);
    },
};

class RecordLineModelTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        Set_Section_Model_Sink(&kRecorder);
        resets = 0;
        nodes.clear();
        lines.clear();
    }
    void TearDown() override {
        Set_Section_Model_Sink(nullptr);
        BuilderTest::TearDown();
    }
    static SectionRecord Section(int type, double h, double t_w, double b = 0, double t_f = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.type = type, r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b, r.t_fo = r.t_fu = t_f;
        return r;
    }
    static const RecordedNode& Node(int id) {
        for (const RecordedNode& n : nodes) {
            if (n.id == id) return n;
        }
        static RecordedNode none{0, 0, 0};
        ADD_FAILURE() << "no node " << id;
        return none;
    }
};

// Parameters of a line in cm: t, t, rise, 0, 0, start left, start right, end left, end right.
void Expect_Line(const RecordedLine& l, int start, int end, double t, double sl, double sr, double el, double er) {
    EXPECT_EQ(l.start, start) << l.id;
    EXPECT_EQ(l.end, end) << l.id;
    EXPECT_EQ(l.type, 0);
    EXPECT_NEAR(l.p[0], t, 1e-12) << l.id;
    EXPECT_NEAR(l.p[1], t, 1e-12) << l.id;
    EXPECT_EQ(l.p[2], 0.0);
    EXPECT_NEAR(l.p[5], sl, 1e-12) << l.id;
    EXPECT_NEAR(l.p[6], sr, 1e-12) << l.id;
    EXPECT_NEAR(l.p[7], el, 1e-12) << l.id;
    EXPECT_NEAR(l.p[8], er, 1e-12) << l.id;
}

TEST_F(RecordLineModelTest, RolledIHasItsFilletsWhereThePlatesMeet) {
    SectionRecord ipe = Section(4, 300, 7.1, 150, 10.7);
    ipe.rolled = 1;
    ipe.r_o = ipe.r_u = 15;
    ipe.r2_o = 4, ipe.r2_u = 3;
    ASSERT_EQ(Build_Section_Model(&ipe, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(nodes.size(), 6u);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NEAR(Node(1).y, 7.5, 1e-12);
    EXPECT_NEAR(Node(1).z, 0.535, 1e-12);
    EXPECT_NEAR(Node(6).y, -7.5, 1e-12);
    EXPECT_NEAR(Node(5).z, 30 - 0.535, 1e-12);
    Expect_Line(lines[0], 1, 2, 1.07, 0, 0.4, 0, 1.5);  // upper right half: toe at the tip, root at the web
    Expect_Line(lines[1], 3, 2, 1.07, 0.4, 0, 1.5, 0);
    Expect_Line(lines[2], 4, 5, 1.07, 0.3, 0, 1.5, 0);  // lower halves: f4 and f2
    Expect_Line(lines[3], 6, 5, 1.07, 0, 0.3, 0, 1.5);
    Expect_Line(lines[4], 2, 5, 0.71, 1.5, 1.5, 1.5, 1.5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i].id, i + 1);

    ipe.rolled = 0;  // welded: the same lines without fillets
    Build_Section_Model(&ipe, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(lines.size(), 5u);
    Expect_Line(lines[4], 2, 5, 0.71, 0, 0, 0, 0);
    Expect_Line(lines[0], 1, 2, 1.07, 0, 0, 0, 0);
}

TEST_F(RecordLineModelTest, ChannelsRoundBarsAndAngles) {
    SectionRecord c = Section(6, 200, 8, 80, 11);
    c.b_fu = 120, c.t_fu = 20;  // the lower flange takes b_fo and t_fo all the same
    Build_Section_Model(&c, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(Node(3).y, -4.0, 1e-12);
    EXPECT_NEAR(Node(3).z, 20 - 0.55, 1e-12);
    EXPECT_NEAR(lines[1].p[0], 1.1, 1e-12);

    SectionRecord bar = Section(2, 100, 0);
    Build_Section_Model(&bar, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(lines.size(), 32u);
    for (const RecordedLine& l : lines) EXPECT_NEAR(l.p[0], 5.0, 1e-12);  // 50 mm
    EXPECT_NEAR(Node(9).y, 2.5, 1e-12);                                  // (25, 0) mm
    EXPECT_NEAR(Node(9).z, 0.0, 1e-12);
    EXPECT_EQ(lines[31].start, 32);
    EXPECT_EQ(lines[31].end, 1);

    SectionRecord leg = Section(3, 100, 10, 0, 8);
    Build_Section_Model(&leg, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_NEAR(Node(2).z, 10 - 0.4, 1e-12);  // ends at h - t_fo/2

    SectionRecord angle = Section(3, 100, 10, 80, 8);
    angle.rolled = 1;
    angle.r_o = 12, angle.r2_o = 6, angle.r2_u = 5;
    Build_Section_Model(&angle, nullptr, nullptr, 0, 0, nullptr);
    Expect_Line(lines[0], 2, 3, 0.8, 0, 0.5, 0, 1.2);
    Expect_Line(lines[1], 1, 3, 1.0, 0.6, 0, 1.2, 0);
    Build_Section_Model(&angle, nullptr, nullptr, 1, 0, nullptr);  // mirrored
    EXPECT_NEAR(Node(2).y, 4.0, 1e-12);
    Expect_Line(lines[0], 2, 3, 0.8, 0.5, 0, 1.2, 0);
}

TEST_F(RecordLineModelTest, FlatBarWithStiffenersAndAnOpening) {
    SectionRecord bar = Section(1, 300, 12);
    StiffenerGroup groups[3];
    groups[0].count = 2;
    groups[0].spacing[0] = 100, groups[0].spacing[1] = 80;
    groups[0].section = Section(1, 60, 8);  // flat stiffeners 60 x 8
    ASSERT_EQ(Build_Section_Model(&bar, groups, nullptr, 0, 0, nullptr), 1);
    std::vector<double> plate_z, tips_y;
    for (const RecordedNode& n : nodes) {
        if (std::fabs(n.y) < 1e-12) plate_z.push_back(n.z);
        else tips_y.push_back(n.y);
    }
    std::sort(plate_z.begin(), plate_z.end());
    ASSERT_EQ(plate_z.size(), 4u);
    EXPECT_NEAR(plate_z[1], 10.0, 1e-12);
    EXPECT_NEAR(plate_z[2], 18.0, 1e-12);
    EXPECT_NEAR(plate_z[3], 30.0, 1e-12);
    ASSERT_EQ(tips_y.size(), 2u);
    for (double y : tips_y) EXPECT_NEAR(y, 0.6 + 6.0, 1e-12);  // t_w/2 + h_s on the +y side
    EXPECT_EQ(lines.size(), 5u);

    OpeningSet openings[3];
    openings[0].size[0] = 22, openings[0].position[0] = 50;
    ASSERT_EQ(Build_Section_Model(&bar, nullptr, openings, 0, 0, nullptr), 1);
    for (const RecordedLine& l : lines) {
        double z1 = Node(l.start).z, z2 = Node(l.end).z;
        double lo = std::min(z1, z2), hi = std::max(z1, z2);
        EXPECT_FALSE(lo < 6.1 - 1e-9 && hi > 3.9 + 1e-9) << "line across the opening " << lo << " " << hi;
    }
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(RecordLineModelTest, StressPointsFindTheirLines) {
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    SectionStressPoint points[4];
    points[0].id = 1, points[0].flags = kPointBottomFlange, points[0].y = 0, points[0].z = 295;
    points[1].id = 2, points[1].flags = kPointWeb, points[1].y = 0, points[1].z = 100;
    points[2].id = -1, points[2].flags = kPointWeb, points[2].z = 100, points[2].line = 77;
    points[3].id = 4, points[3].flags = kPointTopFlange, points[3].y = 70;
    Build_Section_Model(&ipe, nullptr, nullptr, 0, 4, points);
    EXPECT_EQ(points[0].line, 4);   // the left half of the lower flange, created later
    EXPECT_EQ(points[1].line, 5);   // the web
    EXPECT_EQ(points[2].line, 77);  // an empty entry keeps what it had
    EXPECT_EQ(points[3].line, 1);

    SectionRecord bar = Section(2, 100, 0);
    SectionStressPoint top;
    top.id = 1, top.flags = kPointWeb, top.y = 0, top.z = 25;
    Build_Section_Model(&bar, nullptr, nullptr, 0, 1, &top);
    EXPECT_EQ(top.line, 1);
}

TEST_F(RecordLineModelTest, CountsThatDoNotFitBuildNothing) {
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    StiffenerGroup groups[3];
    groups[0].section = Section(1, 50, 5);
    for (int bad : {-1, kMaxGroupStiffeners + 1, 100000}) {
        groups[0].count = bad;
        EXPECT_EQ(Build_Section_Model(&ipe, groups, nullptr, 0, 0, nullptr), 0) << bad;
        EXPECT_TRUE(lines.empty());
    }
    groups[0].count = kMaxGroupStiffeners;
    for (int k = 0; k < kMaxGroupStiffeners; ++k) groups[0].spacing[k] = 1.0;
    EXPECT_EQ(Build_Section_Model(&ipe, groups, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(lines.size(), 4u + 201u + 200u);  // four flange halves, 201 web pieces, 200 stiffeners
    SectionStressPoint points[1];
    EXPECT_EQ(Build_Section_Model(&ipe, nullptr, nullptr, 0, kMaxSectionStressPoints + 1, points), 0);
    EXPECT_EQ(Build_Section_Model(&ipe, nullptr, nullptr, 0, -3, points), 0);
    // A flat stiffener group on a channel is not read: its count does not matter.
    SectionRecord c = Section(6, 200, 8, 80, 11);
    groups[0].count = -5;
    EXPECT_EQ(Build_Section_Model(&c, groups, nullptr, 0, 0, nullptr), 1);
    // Imported sections leave the engine untouched.
    SectionRecord imported = Section(4, 300, 8, 150, 10);
    imported.kind = 2;
    resets = 0;
    EXPECT_EQ(Build_Section_Model(&imported, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(resets, 0);
}

TEST_F(RecordLineModelTest, StiffenerShapesStandOnThePlate) {
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    StiffenerGroup groups[3];
    groups[0].count = 1;
    groups[0].spacing[0] = 100;
    groups[0].side = 2;  // both sides: +y first
    groups[0].section = Section(3, 80, 8, 60, 8);  // angles
    Build_Section_Model(&ipe, groups, nullptr, 0, 0, nullptr);
    // Web: 2 pieces; each angle: 2 lines.
    EXPECT_EQ(lines.size(), 4u + 2u + 4u);
    // The first angle's corner stands at t_p/2 + h - t_fo/2 = 4 + 80 - 4 = 80 mm on +y at z = 110.
    bool found = false;
    for (const RecordedNode& n : nodes) found = found || (std::fabs(n.y - 8.0) < 1e-9 && std::fabs(n.z - 11.0) < 1e-9);
    EXPECT_TRUE(found);

    groups[0].side = 0;
    groups[0].section = Section(12, 100, 6, 50, 8);  // a channel on two feet, e = (100 - 8)/2 = 46 mm
    Build_Section_Model(&ipe, groups, nullptr, 0, 0, nullptr);
    // Web: 3 pieces (to the first foot, between the feet, on to the end); channel: 3 lines.
    EXPECT_EQ(lines.size(), 4u + 3u + 3u);
    EXPECT_NEAR(Node(7).z, (10 + 100 - 46) / 10.0, 1e-12);
    EXPECT_NEAR(Node(8).z, (10 + 100 + 46) / 10.0, 1e-12);
}

class RecordLineModelEngineTest : public BuilderTest {};

TEST_F(RecordLineModelEngineTest, TheEngineCalculatesTheModels) {
    SectionRecord ipe;
    Init_Section_Record(&ipe);
    ipe.type = 4, ipe.h = 300, ipe.t_w = 8, ipe.b_fo = ipe.b_fu = 150, ipe.t_fo = ipe.t_fu = 10;
    ASSERT_EQ(Build_Section_Model(&ipe, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(Dwqb_Node_Count(), 6);
    EXPECT_EQ(Dwqb_Line_Count(), 5);
    ASSERT_EQ(Calc_DWQB_Section_Uncached(), 0);
    // A = 2 * 150 * 10 + 280 * 8 = 5240 mm².
    EXPECT_NEAR(Dwqb_Current_Model()->values.A, 52.40, 1e-6);
    EXPECT_NEAR(Dwqb_Current_Model()->values.y_s, 0.0, 1e-9);
}

}  // namespace
