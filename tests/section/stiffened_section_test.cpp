// Stiffened sections: the limits of the preparation, the stresses at the
// stress points and the printout of the section values.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/cp850.h"
#include "builder_fixture.h"
#include "listout/report_markup.h"
#include "section/record_values.h"
#include "section/stiffened_section.h"
#include "support/list_capture.h"

namespace {

class StiffenedTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        s_ = std::make_unique<StiffenedSection>();
        Init_Stiffened_Section(s_.get());
        SectionRecord& r = s_->section;
        r.type = 4, r.h = 300, r.t_w = 8, r.b_fo = r.b_fu = 150, r.t_fo = r.t_fu = 10;
        Init_Material_Checked(&r.material);
    }
    void Web_Points(int n) {
        s_->point_count = n;
        for (int k = 0; k < n; ++k) {
            s_->points[k].id = k;
            s_->points[k].flags = kPointWeb;
            s_->points[k].y = 0;
            s_->points[k].z = 20 + 5 * k;
        }
    }
    std::unique_ptr<StiffenedSection> s_;
};

TEST_F(StiffenedTest, LimitsOfThePreparation) {
    Web_Points(49);
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, nullptr), 0);
    for (int k = 0; k < 49; ++k) EXPECT_EQ(s_->points[k].line, 5) << k;
    EXPECT_NE(Prepared_Stress_Point(48)->c_M1, 0.0);

    Web_Points(50);
    s_->points[0].line = 0;
    ListCapture cap;
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, cap.stream()), 1);
    EXPECT_NE(cap.bytes().find(cp850(" max. Anzahl Spannungspunkte überschritten ")), std::string::npos);
    EXPECT_EQ(s_->points[0].line, 0);  // refused before any calculation

    Web_Points(1);
    s_->groups[0].section.type = 1, s_->groups[0].section.h = 50, s_->groups[0].section.t_w = 5;
    s_->groups[0].count = 200;
    for (int k = 0; k < 200; ++k) s_->groups[0].spacing[k] = 1.0;
    cap.clear();
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, cap.stream()), 1);
    EXPECT_NE(cap.bytes().find(cp850(" max. Anzahl Steifen überschritten ")), std::string::npos);
    s_->groups[0].count = 199;
    s_->groups[0].side = 3;  // the positions still divide the web
    cap.clear();
    // 199 pass the limit; the web is then cut into 200 pieces, more than the
    // thin-walled engine holds, so the values are not computable.
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, cap.stream()), 1);
    EXPECT_EQ(cap.bytes().find(cp850("max. Anzahl Steifen")), std::string::npos);
    EXPECT_NE(cap.bytes().find("Querschnittswerte nicht ermittelbar"), std::string::npos);
    EXPECT_EQ(s_->points[0].line, 15);  // the web piece from z = 20 on (the four flange halves come first)
    s_->groups[0].count = 20;
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, nullptr), 0);
}

TEST_F(StiffenedTest, StressesAtThePoints) {
    Web_Points(3);
    s_->points[1].id = -1;
    s_->points[1].sigma = 0.0;
    ASSERT_EQ(Stiffened_Section_Point_Stresses(s_.get(), nullptr, nullptr), 0);
    EXPECT_EQ(Prepared_Stress_Point(1)->line_id, 0);  // the empty entry called nothing
    // M_y = 100 kNm at z = 20 mm: 130 mm above the centroid of the symmetric I.
    SectionForces f;
    Clear_Section_Forces(&f);
    f.M_y = 100e6;
    ASSERT_EQ(Stiffened_Section_Point_Stresses(s_.get(), &f, nullptr), 0);
    double I_y = s_->section.I_y;  // mm⁴, the model's own
    EXPECT_NEAR(s_->points[0].sigma, 100e6 * (20.0 - 150.0) / I_y, 1e-6 * 100e6 * 130.0 / I_y);
    EXPECT_EQ(s_->points[1].sigma, 0.0);
    EXPECT_NEAR(s_->points[0].sigma_v, std::fabs(s_->points[0].sigma), 1e-9);
    // Forces below the limit leave the stresses as they are.
    double before = s_->points[0].sigma;
    SectionForces tiny{0.0005, -0.0009, 0, 0, 0, 0.0009};
    EXPECT_EQ(Stiffened_Section_Point_Stresses(s_.get(), &tiny, nullptr), 0);
    EXPECT_EQ(s_->points[0].sigma, before);
}

TEST_F(StiffenedTest, PrintedValuesShowTheSidewaysShift) {
    StiffenedSection& s = *s_;
    s.groups[0].count = 1;
    s.groups[0].spacing[0] = 100;
    s.groups[0].section.type = 1, s.groups[0].section.h = 100, s.groups[0].section.t_w = 10;
    SectionRecord shown;
    Copy_Section_Record(&s.section, &shown);
    ListCapture cap;
    ASSERT_EQ(Print_Stiffened_Section_Values(&s, &shown, cap.stream(), 1, 0), 0);
    std::string one_sided = cap.bytes();
    EXPECT_NE(one_sided.find("Querschnittswerte: A = "), std::string::npos);
    // One flat 100 x 10 on the +y side: the centroid moves by 1000 * (4 + 50) / (A + 1000) to +y.
    double shift = shown.y_s - (-75.0);
    EXPECT_GT(shift, 0.5);
    char expected[64];
    std::snprintf(expected, sizeof expected, "y%c\\s%cr = %.1lf mm", '\xCE', '\xCE', shift);
    EXPECT_NE(one_sided.find(expected), std::string::npos) << one_sided;

    s.groups[0].side = 2;  // symmetric: no shift
    cap.clear();
    ASSERT_EQ(Print_Stiffened_Section_Values(&s, &shown, cap.stream(), 2, 0), 0);
    std::snprintf(expected, sizeof expected, "y%c\\s%cr = 0.0 mm", '\xCE', '\xCE');
    EXPECT_NE(cap.bytes().find(expected), std::string::npos);
    EXPECT_NE(cap.bytes().find("\xCE_Querschnittswerte\n"), std::string::npos);

    // Heading 0 prints nothing but recalculates.
    cap.clear();
    shown.A = 0.0;
    ASSERT_EQ(Print_Stiffened_Section_Values(&s, &shown, cap.stream(), 0, 0), 0);
    EXPECT_EQ(cap.bytes(), "");
    EXPECT_GT(shown.A, 0.0);

    // A corrupt count: the values cannot be determined.
    s.groups[2].count = -4;
    cap.clear();
    EXPECT_EQ(Print_Stiffened_Section_Values(&s, &shown, cap.stream(), 1, 0), 1);
    EXPECT_NE(cap.bytes().find(std::string("Querschnittswerte nicht ermittelbar ") + Mark_Error()), std::string::npos);
    Release_Section_Record(&shown);
}

}  // namespace
