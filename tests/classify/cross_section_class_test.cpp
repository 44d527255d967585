// The c/t classification, the class checks for the design method and shear
// buckling, and the stiffener checks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "classify/cross_section_class.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_record.h"
#include "section/section_check.h"
#include "section/section_record.h"
#include "support/list_capture.h"

namespace {

// The paragraphs' text: every line that begins with a blank, without it.
std::string Class_Text_Lines(const std::string& bytes) {
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        if (end > start && bytes[start] == ' ') text += bytes.substr(start + 1, end - start - 1) + "\n";
        start = end + 1;
    }
    return text;
}

class CrossSectionClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    void TearDown() override {
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    // Rolled IPE 300 of S235: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
    static SectionRecord Ipe300() {
        SectionRecord r;
        Init_Section_Record(&r);
        r.type = 4, r.h = 300, r.t_w = 7.1, r.b_fo = r.b_fu = 150, r.t_fo = r.t_fu = 10.7;
        r.rolled = 1, r.r_o = r.r_u = 15;
        EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
        return r;
    }
    static MaterialRecord Steel(double f_y) {
        MaterialRecord m;
        Init_Material(&m);
        m.fy = f_y;
        return m;
    }
};

// c/t of the flange (150 − 7.1)/2 − 15 = 56.45, / 10.7 = 5.276; web
// 300 − 21.4 − 30 = 248.6, / 7.1 = 35.01; ε = 1. M_y < 0 compresses the top.
TEST_F(CrossSectionClassTest, RolledIpe300UnderBendingByHand) {
    SectionRecord ipe = Ipe300();
    int first = -1, second = -1, main = -1;
    double U = -1;
    ListCapture cap;
    const int cls =
        Classify_Section(&ipe, 0.0, -100e6, 0.0, 1.0, 1, 0, &first, &second, &main, 3, &U, cap.stream(), 2, nullptr);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // the tension flange
    EXPECT_EQ(main, 1);
    EXPECT_NEAR(U, 5.2757 / 14.0, 5e-4);  // 0.377: the flange against 14ε
    const std::string text = Class_Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("Querschnittsklasse (ε = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3\n")), std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("Flansch oben\n  Q-Klasse 1 für α = 1.000,  c/t = 5.28 (einseitig gestützt) ")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("c/t = 35.01 (beidseitig gestützt, Biegung) < 72.00")), std::string::npos) << text;
    EXPECT_NE(text.find("Gesamt: Q-Klasse 1"), std::string::npos) << text;

    double a1, a2, am, s1, s2, sm;
    Part_Stress_Distribution(&ipe, 0.0, -100e6, 0.0, &a1, &a2, &am, &s1, &s2, &sm, nullptr);
    EXPECT_EQ(a1, 1000.0);
    EXPECT_EQ(a2, 0.0);
    EXPECT_NEAR(am, 0.5, 1e-9);
    EXPECT_GT(s1, 0.0);  // compression comes back positive
}

TEST_F(CrossSectionClassTest, LoadsThatCompressNothing) {
    SectionRecord ipe = Ipe300();
    ListCapture cap;
    double U = -1;
    int main = -1;
    EXPECT_EQ(Classify_Section(&ipe, 0.01, 0.0001, 0.0, 1.0, 0, 0, nullptr, nullptr, &main, 3, &U, cap.stream(), 2, ""),
              0);
    EXPECT_EQ(U, 0.0);
    EXPECT_EQ(main, 0);
    EXPECT_EQ(Classify_Section(&ipe, -5e5, 0.0, 0.0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &U, cap.stream(), 2, ""),
              0);  // tension
    double a1, a2, am, s1, s2, sm;
    Part_Stress_Distribution(&ipe, 0.02, 0.0, 0.0, &a1, &a2, &am, &s1, &s2, &sm, nullptr);
    EXPECT_EQ(a1, 1000.0);
    EXPECT_EQ(a2, 1000.0);
    EXPECT_EQ(am, 1000.0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Class_Text_Lines(cap.bytes()).find("Q-Klasse"), std::string::npos);
}

TEST_F(CrossSectionClassTest, DefaultTypeWritesEveryOutputAndKeepsE) {
    SectionRecord r;
    Init_Section_Record(&r);
    r.material.E = 200000;
    int first = 7, second = 7, main = 7;
    double U = 7;
    EXPECT_EQ(Classify_Section(&r, 1e5, 0, 0, 1.0, 0, 1, &first, &second, &main, 3, &U, nullptr, 0, ""), -1);
    EXPECT_EQ(r.material.E, 200000);
    EXPECT_EQ(first + second + main, 0);
    EXPECT_EQ(U, 0.0);
    // A bending trapezoid and an imported section are not classified.
    r.type = 17;
    EXPECT_EQ(Classify_Section(&r, 1e5, 0, 0, 1.0, 0, 1, &first, &second, &main, 3, &U, nullptr, 0, ""), 0);
}

TEST_F(CrossSectionClassTest, RoundBarPrintsOnlyItsHead) {
    SectionRecord r;
    Init_Section_Record(&r);
    r.type = 2, r.h = 30;
    ASSERT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    int main = 0;
    ListCapture cap;
    EXPECT_EQ(Classify_Section(&r, 1e5, 0, 0, 1.0, 0, 0, nullptr, nullptr, &main, 0, nullptr, cap.stream(), 2, ""), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(main, 1);
    EXPECT_EQ(Class_Text_Lines(cap.bytes()), cp850("Querschnittsklasse (ε = 1.00): \n"));
}

// An internal part under compression and bending with ψ = 1 − 1/α below −1
// has the class-3 limit 62ε(1 − ψ)√(−ψ); ψ goes no lower than −3. ε = 1,
// c/t = 250, measured against the class-3 limit; the class-1 and -2 limits
// are 36/α and 41.5/α.
TEST_F(CrossSectionClassTest, InternalPartLimitBelowPsiMinusTwoStopsAtMinusThree) {
    const MaterialRecord m = Steel(235);
    struct Case {
        double alpha;
        double limit_3;
        int cls;
    } cases[] = {
        {1.0 / 3.0, 62.0 * 3.0 * std::sqrt(2.0), 3},          // ψ = −2: 263.04
        {0.3, 62.0 * (10.0 / 3.0) * std::sqrt(7.0 / 3.0), 3},  // ψ = −2.333: 62 · 3.333 · 1.5275 = 315.69
        {0.25, 62.0 * 4.0 * std::sqrt(3.0), 3},                // ψ = −3: 429.55
        {0.2, 62.0 * 4.0 * std::sqrt(3.0), 3},                 // ψ = −4 taken as −3 (not 62 · 5 · 2 = 620)
        {0.1, 62.0 * 4.0 * std::sqrt(3.0), 1},                 // ψ = −9 taken as −3; 250 below 36/0.1 = 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        double U = -1;
        EXPECT_EQ(Part_Class_Limit(&m, kPartInternal, 1, 250.0, c.alpha, 0, 0, 3, &U, nullptr, 0, ""), c.cls);
        EXPECT_NEAR(U, 250.0 / c.limit_3, 1e-9);
    }
}

// ε = 1 (f_y 235): an outstand in uniform compression has the limits 9, 10, 14.
TEST_F(CrossSectionClassTest, PartLimitsAndUtilisation) {
    const MaterialRecord m = Steel(235);
    struct Case {
        int kind;
        double c_t, alpha, sigma, gamma;
        int target;
        int cls;
        double U;
    } cases[] = {
        {kPartOutstand, 9.0, 1000, 0, 0, 1, 1, 1.0},          // equal to limit 1: lower class
        {kPartOutstand, 9.0045, 1000, 0, 0, 1, 2, 1.0},       // U 1.0005 → 1
        {kPartOutstand, 9.018, 1000, 0, 0, 1, 2, 1.002},      // stays
        {kPartOutstand, 14.0, 1000, 0, 0, 5, 3, 1.0},         // target 5 measures against limit 3
        {kPartOutstand, 14.1, 1000, 0, 0, 3, 4, 14.1 / 14},
        {kPartInternal, 124.0, 0.5, 0, 0, 3, 3, 1.0},         // bending: 72, 83, 124
        {kPartInternal, 42.5, 1000, 0, 0, 3, 4, 42.5 / 42},   // compression: 33, 38, 42
        // σ·γ = f_y/4: limit 3 × √4 = 28 for a plate, × 4 = 360 for a tube.
        {kPartOutstand, 27.9, 1000, 58.75, 1.0, 3, 3, 27.9 / 28},
        {kPartCircular, 359.0, 1000, 58.75, 1.0, 3, 3, 359.0 / 360},
        {kPartOutstand, 27.9, 1000, 58.75, 0.0, 3, 4, 27.9 / 14},  // no γ: not raised
        {kPartOutstand, 5.0, 0.005, 100, 1.0, 3, 0, 0.0},     // practically no compression
    };
    for (const Case& c : cases) {
        double U = -1;
        EXPECT_EQ(Part_Class_Limit(&m, c.kind, 1, c.c_t, c.alpha, c.sigma, c.gamma, c.target, &U, nullptr, 0, ""), c.cls)
            << c.kind << " " << c.c_t;
        EXPECT_NEAR(U, c.U, 1e-6) << c.kind << " " << c.c_t;
    }
    // Aluminium (f_o 250, ε = 1), class A, welded outstand 2.5, 4, 5: uniform
    // compression joins classes 1 and 2, and σ·γ does not raise limit 3.
    MaterialRecord al = Steel(250);
    al.kind = kMaterialAluminium;
    EXPECT_EQ(Part_Class_Limit(&al, kPartOutstand, 0, 3.0, 1000, 0, 0, 0, nullptr, nullptr, 0, ""), 1);
    EXPECT_EQ(Part_Class_Limit(&al, kPartOutstand, 0, 4.5, 1000, 10, 1.0, 0, nullptr, nullptr, 0, ""), 3);
    EXPECT_EQ(Part_Class_Limit(&al, kPartOutstand, 0, 5.5, 1000, 10, 1.0, 0, nullptr, nullptr, 0, ""), 4);
}

TEST_F(CrossSectionClassTest, RaisedLimitNoteIsPrinted) {
    const MaterialRecord m = Steel(235);
    ListCapture cap;
    Part_Class_Limit(&m, kPartOutstand, 1, 20.0, 1000, 58.75, 1.0, 3, nullptr, cap.stream(), 2, "Flansch");
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Class_Text_Lines(cap.bytes()).find(cp850("σ╬\\com,Ed╬r = 58.75 N/mm²:  max c/t = 2.00")),
              std::string::npos)
        << Class_Text_Lines(cap.bytes());
}

// η 1.2 (built-in annex set), f_y 235, E 210000: 72 · 1 / 1.2 = 60.
TEST_F(CrossSectionClassTest, ShearBuckling) {
    EXPECT_EQ(Shear_Buckling_Check(600.0, 10.0, 235, 210000, nullptr, 1), 0);
    EXPECT_EQ(Shear_Buckling_Check(600.01, 10.0, 235, 210000, nullptr, 1), 0);  // 60.001
    EXPECT_EQ(Shear_Buckling_Check(600.03, 10.0, 235, 210000, nullptr, 1), 1);
    ListCapture cap;
    Shear_Buckling_Check(600.0, 10.0, 235, 210000, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Class_Text_Lines(cap.bytes()),
              std::string(cp850("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 ≤ 72╬/.╬rε/η = 60.00  ")) + Mark_Ok_Purple() + "\n");
}

TEST_F(CrossSectionClassTest, ClassForTheMethod) {
    // A welded I whose web is class 3 in compression: 38 < 400/10 = 40 ≤ 42.
    SectionRecord w;
    Init_Section_Record(&w);
    w.type = 4, w.h = 440, w.t_w = 10, w.b_fo = w.b_fu = 150, w.t_fo = w.t_fu = 20, w.a_o = w.a_u = 0;
    w.weld_o = w.weld_u = 1;
    ASSERT_EQ(Check_Section_Description(&w, nullptr, 0, ""), 0);
    ASSERT_NEAR(w.d_w, 400.0, 1e-9);
    const double N = 1e6;
    {
        ListCapture cap;
        EXPECT_EQ(Check_Class_For_Method(&w, 1, N, 0, 0, 0.0, 1, 0, cap.stream(), 1), 1);
        VuzWrt_EndText(cap.stream());
        const std::string text = Class_Text_Lines(cap.bytes());
        EXPECT_NE(text.find(std::string("Q-Klasse des Profils 3 ") + Colour_On_Red() + "\xCEH>\xCEr"), std::string::npos)
            << text;
        EXPECT_NE(text.find("genauer Nachweis erforderlich"), std::string::npos);
    }
    {
        ListCapture cap;
        EXPECT_EQ(Check_Class_For_Method(&w, 0, N, 0, 0, 0.0, 1, 0, cap.stream(), 1), 0);
        VuzWrt_EndText(cap.stream());
        EXPECT_NE(Class_Text_Lines(cap.bytes()).find(cp850("Q-Klasse des Profils 3 ≤ 3")), std::string::npos);
    }
    EXPECT_EQ(Check_Class_For_Method(&w, -1, N, 0, 0, 0.0, 1, 0, nullptr, 1), 0);
    EXPECT_EQ(Class_Utilisation_For_Method(&w, -1, N, 0, 0, 0.0, 1, 0, nullptr, 1), 0.0);
    EXPECT_NEAR(Class_Utilisation_For_Method(&w, 1, N, 0, 0, 0.0, 1, 0, nullptr, 0), 40.0 / 38.0, 1e-9);
    EXPECT_EQ(Profile_Plate_Buckling_Check(&w, 1, N, 0, 0, 0.0, nullptr, 0), 1);
    EXPECT_EQ(Web_Plate_Buckling_Check(&w, 0, N, 0, 0, 0.0, nullptr, 0), 0);

    // A compressed trapezoid cannot be classified: no pass as class 0.
    SectionRecord t;
    Init_Section_Record(&t);
    t.type = 17, t.h = 300, t.t_w = 10, t.b_fo = 100, t.t_fo = 10, t.b_fu = 300;
    EXPECT_EQ(Check_Class_For_Method(&t, 0, N, 0, 0, 1.0, 0, 0, nullptr, 0), 1);
    EXPECT_EQ(Check_Class_For_Method(&t, 0, 0, 0, 0, 1.0, 0, 0, nullptr, 0), 0);

    // An imported section: silent 0, but the web plate check shows class 0.
    w.kind = 2;
    ListCapture cap;
    EXPECT_EQ(Check_Class_For_Method(&w, 1, N, 0, 0, 1.0, 0, 0, cap.stream(), 2), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Class_Text_Lines(cap.bytes()), "");
    ListCapture web;
    EXPECT_EQ(Web_Plate_Buckling_Check(&w, 1, N, 0, 0, 1.0, web.stream(), 1), 0);
    VuzWrt_EndText(web.stream());
    EXPECT_NE(Class_Text_Lines(web.bytes()).find(cp850("Plattenbeulen: Q-Klasse des Stegblechs 0 ≤ 2")),
              std::string::npos);
}

TEST_F(CrossSectionClassTest, StiffenersAndFlangeOutstands) {
    const MaterialRecord m = Steel(235);
    EXPECT_EQ(Stiffener_Class(kPartOutstand, 100, 0.0005, &m, 1e5, 1.0, nullptr, 0), 0);
    // σ = F/(c t) = f_y, γ 1: limit 3 stays 14ε; c/t 14 is class 3, 14.01 class 4.
    EXPECT_EQ(Stiffener_Class(kPartOutstand, 140, 10, &m, 235.0 * 1400, 1.0, nullptr, 0), 3);
    EXPECT_EQ(Stiffener_Class(kPartOutstand, 140.1, 10, &m, 235.0 * 1401, 1.0, nullptr, 0), 4);
    ListCapture cap;
    EXPECT_EQ(Print_Stiffener_Class(140.1, 10, &m, 235.0 * 1401, 1.0, cap.stream(), 1), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Class_Text_Lines(cap.bytes()).find(",  Q-Klasse 4 "), std::string::npos) << Class_Text_Lines(cap.bytes());
    EXPECT_EQ(Print_Stiffener_Class(100, 10, &m, 1e5, 1.0, nullptr, 0), 0);

    SectionRecord s;
    Init_Section_Record(&s);
    s.b_fo = 200, s.b_fu = 150, s.t_w = 10;
    EXPECT_EQ(Half_Width_Difference(&s), 70.0);  // ((200 − 10) − 50)/2
    s.t_w = 300;
    EXPECT_EQ(Half_Width_Difference(&s), 0.0);
    s.type = 4, s.rolled = 1, s.t_w = 10, s.b_fo = s.b_fu = 100, s.r_o = s.r_u = 12;
    EXPECT_EQ(Short_Flange_Outstand(&s), 0);  // (100 − 10 − 24)/2 = 33 > 10
    s.b_fo = s.b_fu = 50;
    EXPECT_EQ(Short_Flange_Outstand(&s), 1);
}

}  // namespace
