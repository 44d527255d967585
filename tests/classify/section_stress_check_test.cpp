// The section stress check: the description it hands to the member check,
// the tidied utilisations and out values, its printout, and the rolled
// IPE 300 through the real member check.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "classify/section_stress_check.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "section/builder_fixture.h"
#include "section/cross_section_record.h"
#include "membercheck/member_check.h"
#include "support/list_capture.h"

namespace {

std::string Stress_Text_Lines(const std::string& bytes) {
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

// What the fake member check saw and what it answers.
struct FakeCheck {
    float codes[4] = {};
    int first_int = 0;
    std::uint32_t status = 0x100;
    std::uint32_t flags = 0;
    double U = 0.5;
    double outs[9] = {};
    int tsv_answer = 3;
    int tsv_calls = 0;
} g_fake;

std::uint32_t Fake_Member_Check(const MemberCheckOptions*, double, double, double, double, double, double, double,
                                double, const int* ints, const char*, const float* floats, double, double* o1,
                                double* o2, double* o3, double* o4, double* o5, double* o6, double* o7, double* o8,
                                double* o9, int, int, FILE*, FILE*, MemberCheckResult* result) {
    for (int k = 0; k < 4; ++k) g_fake.codes[k] = floats[16 + k];
    g_fake.first_int = ints[0];
    double* outs[] = {o1, o2, o3, o4, o5, o6, o7, o8, o9};
    for (int k = 0; k < 9; ++k) *outs[k] = g_fake.outs[k];
    result->final_flags = g_fake.flags;
    result->result_bits = g_fake.status;
    result->U_sigma = result->U_tau = result->U_v = result->U_el = g_fake.U;
    result->U_stress = result->U_ct = result->U_max = g_fake.U;
    return g_fake.status;
}

int Fake_Tsv(int, const int*, float*, const char*, std::uint32_t) {
    ++g_fake.tsv_calls;
    return g_fake.tsv_answer;
}

class SectionStressCheckTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
        g_fake = FakeCheck{};
        Use_Built_Catalogue();
        // The rolled IPE 300 of S235 (grade 5).
        ASSERT_EQ(Set_Rolled_Cross_Section(&record_, 5, 0, "IPE300"), 1);
        section_ = &record_;
    }
    void TearDown() override {
        Set_Section_Stress_Services(nullptr, nullptr);
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
        BuilderTest::TearDown();
    }
    void Use_Fake() { Set_Section_Stress_Services(Fake_Member_Check, Fake_Tsv); }

    CrossSectionRecord record_{};
    CrossSectionRecord* section_ = nullptr;
    int options_[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
};

TEST_F(SectionStressCheckTest, DescriptionCodes) {
    Use_Fake();
    Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0);
    EXPECT_EQ(g_fake.first_int, 2);
    EXPECT_EQ(g_fake.codes[0], 131074.1f);
    EXPECT_EQ(g_fake.codes[1], 65537.1f);  // the tenth option, 1
    EXPECT_EQ(g_fake.codes[2], 262148.1f);
    EXPECT_EQ(g_fake.codes[3], 268439552.0f);
    EXPECT_EQ(g_fake.tsv_calls, 0);

    options_[0] = 1, options_[1] = 1, options_[2] = 1;
    Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0);
    EXPECT_EQ(g_fake.codes[0], 196611.1f);
    EXPECT_EQ(g_fake.codes[2], static_cast<float>(7 * 65536.0 + 7 + 0.1));
    EXPECT_EQ(g_fake.tsv_calls, 1);

    // The partial internal forces method refused: the stress check runs
    // under the plastic heading.
    g_fake.tsv_answer = 2;
    ListCapture cap;
    Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, cap.stream(), 1, 0.0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(g_fake.codes[0], 131074.1f);
    EXPECT_NE(Stress_Text_Lines(cap.bytes()).find(cp850("plastischer Spannungsnachweis für  N = 10.00 kN")),
              std::string::npos);
}

TEST_F(SectionStressCheckTest, OutValuesAndUtilisations) {
    Use_Fake();
    g_fake.outs[0] = -100, g_fake.outs[1] = 120, g_fake.outs[2] = 30, g_fake.outs[3] = 140, g_fake.outs[5] = 55;
    double U_max = -1, U_sigma = -1, U_ct = -1, s_max = 0, s_min = 0, tau = 0, s_v = 0, M_pl = 0;
    for (double U : {1.0005, 1.002}) {
        g_fake.U = U;
        Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, &U_max, &U_sigma, &U_ct, &s_max,
                               &s_min, &tau, &s_v, &M_pl, nullptr, 0, 0.0);
        const double want = U < 1.001 ? 1.0 : U;
        EXPECT_EQ(U_max, want);
        EXPECT_EQ(U_sigma, want);
        EXPECT_EQ(U_ct, want);
    }
    EXPECT_EQ(s_max, 120);
    EXPECT_EQ(s_min, -100);
    EXPECT_EQ(tau, 30);
    EXPECT_EQ(s_v, 140);
    EXPECT_EQ(M_pl, 55);
    // Without verification every utilisation is 0.
    Check_Section_Stresses(section_, options_, 0, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, &U_max, &U_sigma, &U_ct, &s_max,
                           &s_min, &tau, &s_v, &M_pl, nullptr, 0, 0.0);
    EXPECT_EQ(U_max + U_sigma + U_ct, 0.0);

    g_fake.status = 0x800;  // not carried out
    ListCapture cap;
    EXPECT_EQ(Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, &U_max, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, cap.stream(), 1, 0.0),
              0u);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Stress_Text_Lines(cap.bytes()).find(cp850("Nachweis wurde nicht geführt\n")), std::string::npos);

    // Plastic mode that fell back with reasons: the limit-moment bit is added.
    g_fake.status = 0x100, g_fake.flags = 0x10;
    options_[0] = 1;
    EXPECT_EQ(Check_Section_Stresses(section_, options_, 1, 1.0, 0, 10, 5, 0, 0, 0, 0, 0, 0, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0),
              0x4100u);
}

TEST_F(SectionStressCheckTest, HeadingForces) {
    struct Case {
        double N, M_y, V_z, M_z, V_y;
        const char* text;
    } cases[] = {
        {10, 5, 0, 0, 0, cp850("elastischer Spannungsnachweis für  N = 10.00 kN, M╬\\y╬r = 5.00 kNm\n")},
        {10, 5, 3, 2, 1,
         cp850("elastischer Spannungsnachweis für  N = 10.00 kN, M╬\\y╬r = 5.00 kNm, V╬\\z╬r = 3.00 kN, "
         "M╬\\z╬r = 2.00 kNm\n╬tV╬\\y╬r = 1.00 kN\n")},
        {0.01, 5, 0, 0, 0, cp850("elastischer Spannungsnachweis für  M╬\\y╬r = 5.00 kNm\n")},
    };
    for (const Case& c : cases) {
        ListCapture cap;
        Print_Section_Stress_Heading(cap.stream(), 0, 1, c.N, c.M_y, c.V_z, c.M_z, c.V_y, 0, 0, 0);
        VuzWrt_EndText(cap.stream());
        EXPECT_EQ(Stress_Text_Lines(cap.bytes()), c.text) << c.N;
        VuzWrt_ResetPrintStream();
    }
}

TEST_F(SectionStressCheckTest, TubeDropsThePartLabels) {
    MemberCheckResult m{};
    m.U_ct_internal = 0.5, m.U_ct_outstand = 0.4, m.class_column = 0;
    int options[10] = {};
    for (int tube : {0, 1}) {
        SectionStressReport r{section_, options, 1, tube, 0x1100, &m, 0.5, 0.6, 0, true};
        ListCapture cap;
        Print_Section_Stress_Result(cap.stream(), 2, r);
        VuzWrt_EndText(cap.stream());
        const std::string text = Stress_Text_Lines(cap.bytes());
        EXPECT_NE(text.find("bzgl. Q-Klasse 1:"), std::string::npos) << text;
        for (const char* label : {"einseitig gest", "beidseitig gest", "gesamt: "}) {
            EXPECT_EQ(text.find(label) != std::string::npos, tube == 0) << label << text;
        }
        VuzWrt_ResetPrintStream();
    }
}

// A plain stress result at level 2: library kinds 1 and 10 show no stress
// points, the others do; the resistances and the verification lines always.
TEST_F(SectionStressCheckTest, StressPointsByLibraryKind) {
    MemberCheckResult m{};
    m.points[kPointSigmaMax][kPointSigma] = 17.95;
    m.points[kPointSigmaMin][kPointSigma] = -17.95;
    m.points[kPointSigmaVAbs][kPointSigmaV] = 17.95;
    m.points[kPointSigmaAbs][kPointSigma] = 17.95;
    m.f_yd = m.sigma_v_Rd = 23.5;
    m.U_sigma = m.U_v = m.U_el = 0.764;
    int options[10] = {};
    for (int kind : {0, 10}) {
        CrossSectionRecord section{};
        section.kind = kind;
        SectionStressReport r{&section, options, 1, 0, 0x100, &m, 0.764, 0, 0, true};
        ListCapture cap;
        Print_Section_Stress_Result(cap.stream(), 2, r);
        VuzWrt_EndText(cap.stream());
        const std::string text = Stress_Text_Lines(cap.bytes());
        EXPECT_EQ(text.find("bei y =") != std::string::npos, kind == 0) << text;
        EXPECT_NE(text.find(cp850("Vergleichsspannung: σ╬\\x,Rd╬r = 235.0 N/mm²")), std::string::npos) << text;
        EXPECT_NE(text.find(cp850("max |σ╬\\x╬r| = 179.50 N/mm²  <  σ╬\\x,Rd╬r = 235.00 N/mm²  ⇒  U╬\\σx╬r = 0.764")),
                  std::string::npos)
            << text;
        VuzWrt_ResetPrintStream();
    }
}

// A stress just above its resistance that the check counts as U = 1 (within
// its 0.1 %) names that band: σ_v = 235.23 N/mm² against σ_v,Rd = 235.00.
TEST_F(SectionStressCheckTest, AStressCountedAsOneNamesItsBand) {
    MemberCheckResult m{};
    m.points[kPointSigmaVAbs][kPointSigmaV] = 23.523;
    m.sigma_v_Rd = 23.5;
    m.U_v = 1.0;  // 235.23 / 235.00 = 1.00098, counted as 1
    int options[10] = {};
    CrossSectionRecord section{};
    section.kind = 10;
    SectionStressReport r{&section, options, 1, 0, 0x100, &m, 1.0, 0, 0, true};
    ListCapture cap;
    Print_Section_Stress_Result(cap.stream(), 1, r);
    VuzWrt_EndText(cap.stream());
    const std::string text = Stress_Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("σ╬\\v╬r = 235.23 N/mm²  >  σ╬\\v,Rd╬r = 235.00 N/mm²  ⇒  U╬\\σ╬r = 1.000  ≤  1  "
                              "(0.1% Toleranz)  ")),
              std::string::npos)
        << text;
    VuzWrt_ResetPrintStream();
}

// The printout at level of a σ_v check at U, σ_v = 235 · U N/mm² against
// σ_v,Rd = 235.00, under the run's tolerance (its text lines).
std::string Sigma_V_Check(double U, double tolerance, int level) {
    MemberCheckResult m{};
    m.sigma_v_Rd = 23.5;
    m.points[kPointSigmaVAbs][kPointSigmaV] = 23.5 * U;
    m.U_v = U;
    int options[10] = {};
    CrossSectionRecord section{};
    section.kind = 10;
    SectionStressReport r{&section, options, 1, 0, 0x100, &m, U, 0, 0, true, tolerance};
    ListCapture cap;
    Print_Section_Stress_Result(cap.stream(), level, r);
    VuzWrt_EndText(cap.stream());
    const std::string text = Stress_Text_Lines(cap.bytes());
    VuzWrt_ResetPrintStream();
    return text;
}

// Under the run's tolerance a line decides by the verdict line of its U: a U
// within the tolerance holds and names it, one beyond it fails, and every
// U line of the check says so (the σ_v line and the summary of level 0).
// σ_v = 235 · U N/mm² against σ_v,Rd = 235.00.
TEST_F(SectionStressCheckTest, ALineDecidesUnderTheRunsTolerance) {
    const struct {
        double U, tolerance;
        const char* relation;  // U against 1 and the band named
        bool holds;
    } cases[] = {
        {1.005, 0.0, cp850("U╬\\σ╬r = 1.005  >  1  "), false},
        {1.005, 0.01, cp850("U╬\\σ╬r = 1.005  >  1  (1% Toleranz)  "), true},
        {1.04, 0.05, cp850("U╬\\σ╬r = 1.040  >  1  (5% Toleranz)  "), true},
        {1.015, 0.01, cp850("U╬\\σ╬r = 1.015  >  1  "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.U);
        const std::string mark = c.holds ? Mark_Ok() : Mark_Not_Ok();
        for (int level : {0, 1}) {
            const std::string text = Sigma_V_Check(c.U, c.tolerance, level);
            EXPECT_NE(text.find(std::string(c.relation) + mark), std::string::npos) << level << ": " << text;
            if (level == 1) {
                // the stress prints above its resistance: ">" beside the band, or the failure
                EXPECT_NE(text.find(cp850("N/mm²  >  σ╬\\v,Rd╬r = 235.00 N/mm²")), std::string::npos) << text;
            }
        }
    }
}

// A utilisation at its limit, within 1e-7 and within the single-precision
// rounding of 1 (5e-8 above, 2e-8 below) on either side: the check decides
// in double (U ≤ 1 proves), and both signs of its line, σ_v against σ_v,Rd
// and U against 1, say that decision. Compared in float, U = 1 + 5e-8
// printed "≤ 1" beside "nicht ok".
TEST_F(SectionStressCheckTest, TheSignsAtTheLimitSayTheDecision) {
    const std::string le = cp850("≤"), ge = cp850("≥");
    struct Case { double U; const char* sign; bool holds; };
    const Case cases[] = {
        {1.0 - 1e-7, "<", true}, {1.0 - 2e-8, "<", true}, {1.0, le.c_str(), true},
        {1.0 + 5e-8, ">", false}, {1.0 + 1e-7, ">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U - 1.0);
        const std::string text = Sigma_V_Check(c.U, 0.0, 1);
        // The stresses print equal (235.00): their sign is the decision's bar.
        const std::string stress_sign = c.holds ? le : ge;
        EXPECT_NE(text.find(cp850("σ╬\\v╬r = 235.00 N/mm²  ") + stress_sign + cp850("  σ╬\\v,Rd╬r = 235.00 N/mm²  ⇒  U╬\\σ╬r = 1.000  ") +
                            c.sign + "  1  " + (c.holds ? Mark_Ok() : Mark_Not_Ok())),
                  std::string::npos)
            << text;
    }
}

// M_y 100 kNm on a rolled IPE 300 of S235, γ_M0 1: σ = M / W_el,y =
// 100e6 / 557.1e3 = 179.5 N/mm² (W_el,y = 8356 cm⁴ / 15 cm), U_σ = 179.5/235 = 0.764.
TEST_F(SectionStressCheckTest, RolledIpe300ThroughTheMemberCheck) {
    double U_max = 0, U_sigma = 0, s_max = 0, s_min = 0;
    const std::uint32_t status =
        Check_Section_Stresses(section_, options_, 1, 1.0, 0, 0, 100, 0, 0, 0, 0, 0, 0, &U_max, &U_sigma, nullptr,
                               &s_max, &s_min, nullptr, nullptr, nullptr, nullptr, 0, 0.0);
    ASSERT_NE(status & 0x100, 0u) << std::hex << status;
    EXPECT_NEAR(std::max(std::fabs(s_max), std::fabs(s_min)), 179.5, 1.8);
    EXPECT_NEAR(U_sigma, 0.764, 0.008);
}

}  // namespace
