// The notched-section check: the check sections of a notched, holed beam
// end, the forces moved to each, and what the section checks' answers make
// of the load case. The section checks are stand-ins that record what they
// receive and answer as told.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "material/material_record.h"
#include "report/notch_section_check.h"
#include "report_fixture.h"
#include "section/section_check.h"

namespace {

struct SectionCall {
    bool plastic;
    int mode;
    int type;
    double h, t_w, t_fo;
    double N, M_y, V_z;  // as passed (kN and kNm to the elastic check)
    bool with_ct;
    double tolerance;  // the run's, by which the check's lines decide
};

std::vector<SectionCall> g_section_calls;
std::vector<std::uint32_t> g_elastic_answers;  // result bits per call; the last repeats
int g_plastic_answer = 0;
double g_U = 0.5;

std::uint32_t Elastic_Stand_In(SectionRecord* S, double, int, int, int, int mode, double N, double M_y, double,
                               double, double V_z, double, double, double, double* U, double* U_section, double* U_ct,
                               double*, double*, double*, double*, double*, FILE*, int, double tolerance) {
    size_t elastic_calls = 0;
    for (const SectionCall& c : g_section_calls) elastic_calls += c.plastic ? 0 : 1;
    const std::uint32_t bits = g_elastic_answers[std::min(elastic_calls, g_elastic_answers.size() - 1)];
    g_section_calls.push_back({false, mode, S->type, S->h, S->t_w, S->t_fo, N, M_y, V_z, U_ct != nullptr, tolerance});
    *U = *U_section = g_U;
    if (U_ct) *U_ct = 0.25;
    return bits;
}

int Plastic_Stand_In(SectionRecord* S, double, int, int, int, double N, double M_y, double, double, double V_z,
                     double, double, double, double* U, double* U_section, double* U_ct, FILE*, int,
                     double tolerance) {
    g_section_calls.push_back({true, -1, S->type, S->h, S->t_w, S->t_fo, N, M_y, V_z, U_ct != nullptr, tolerance});
    *U = *U_section = g_U;
    return g_plastic_answer;
}

void S235(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

class NotchCheckTest : public ReportTest {
protected:
    CombinationResult res{};
    ConnectionSide* sd = nullptr;
    NotchCheckServices checks{Elastic_Stand_In, Plastic_Stand_In};

    void SetUp() override {
        ReportTest::SetUp();
        g_section_calls.clear();
        g_elastic_answers = {kSectionCheckDone};
        g_plastic_answer = 0;
        g_U = 0.5;
        rec.type = kTypeEndPlate;
        rec.verifying = 1;
        rec.notch_region_only = 0;
        rec.section_method = 0;
        rec.safety.gamma_M0 = 1.0;
        rec.main_beam.t_w = 8.6;
        sd = &rec.side[kSideRight];
        sd->present = 1;
        sd->s = 10.0;
        // A welded I 300 × 150 with web 8 and flanges 10 (top) and 12 (bottom).
        SectionRecord& b = sd->beam;
        b.kind = 0;
        b.type = 4;
        b.h = 300.0, b.t_w = 8.0;
        b.b_fo = b.b_fu = 150.0;
        b.t_fo = 10.0, b.t_fu = 12.0;
        S235(&b.material, 12.0);
        Check_Section_Description(&b, nullptr, 0, "");
    }

    int Run(int level, int sketch, std::string* text, std::string* bytes = nullptr) {
        ListCapture cap;
        const int rc = Print_Notch_Section_Check(&res, cap.stream(), level, sketch, checks);
        VuzWrt_EndText(cap.stream());
        if (bytes) *bytes = cap.bytes();
        *text = Text_Lines(cap.bytes());
        return rc;
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(NotchCheckTest, NotchesOfEqualLengthGiveTheStripAndTheBeam) {
    // Both notches 100 long: x = 100 + 8.6/2 + 10 = 114.3 mm at both points;
    // M_y = x·V_z = 114.3 · 100 000 = 11.43 kNm (no normal force).
    sd->notch_o = sd->notch_u = 1;
    sd->e_o = 30.0, sd->e_u = 40.0;
    sd->a_o = 100.0, sd->a_u = 100.005;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text;
    EXPECT_EQ(Run(1, 0, &text), 0);
    ASSERT_EQ(g_section_calls.size(), 2u);
    EXPECT_EQ(g_section_calls[0].type, 1);
    EXPECT_DOUBLE_EQ(g_section_calls[0].h, 230.0);  // 300 - 30 - 40
    EXPECT_NEAR(g_section_calls[0].M_y, 11.43, 1e-9);
    EXPECT_FALSE(g_section_calls[0].with_ct);
    EXPECT_EQ(g_section_calls[1].type, 4);
    EXPECT_TRUE(g_section_calls[1].with_ct);  // c/t only at the unnotched beam
    EXPECT_TRUE(Has(text, cp850("Nachweis bei úx = 114.3 mm (bez. auf die HT-Achse) mit 2 Ausklinkungen\n")));
    EXPECT_DOUBLE_EQ(res.U_sigma[kSideRight], 0.5);
    EXPECT_DOUBLE_EQ(res.U_ct[kSideRight], 0.25);
}

TEST_F(NotchCheckTest, UpperNotchLeavesATeeTurnedOver) {
    sd->notch_o = 1;
    sd->e_o = 30.0;
    sd->a_o = 100.0;
    rec.notch_region_only = 1;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text, bytes;
    EXPECT_EQ(Run(2, 1, &text, &bytes), 0);
    EXPECT_TRUE(Has(text, cp850("Nachweis bei úx = 114.3 mm (bez. auf die HT-Achse) mit Ausklinkung\n")));
    EXPECT_TRUE(Has(text, cp850("Profilquerschnitt an der y-Achse gespiegelt  ê\n"))) << text;
    EXPECT_TRUE(Has(bytes, cp850("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\n\n\n\n\n\n ê\n#END_OF_TEXT\n")));
    ASSERT_EQ(g_section_calls.size(), 1u);
    const SectionCall& c = g_section_calls[0];
    EXPECT_EQ(c.type, 11);
    EXPECT_DOUBLE_EQ(c.h, 270.0);
    EXPECT_DOUBLE_EQ(c.t_fo, 12.0);       // the lower flange is now on top
    EXPECT_NEAR(c.V_z, -100.0, 1e-12);    // the forces change sign with the section
    EXPECT_NEAR(c.M_y, -11.43, 1e-9);
}

TEST_F(NotchCheckTest, BoltHolesReduceTheWeb) {
    // Flat bar 250 × 8, three rows of holes 16 + 2: A_w = 250·8 = 2000 mm²,
    // A_w,net = 2000 - 3·18·8 = 1568 mm², t_w' = 1568/2000·8 = 6.272 mm.
    rec.type = kTypeCleatsBolted;
    SectionRecord& b = sd->beam;
    Init_Section_Record(&b);
    b.type = 1;
    b.h = 250.0, b.t_w = 8.0;
    S235(&b.material, 8.0);
    Check_Section_Description(&b, nullptr, 0, "");
    b.d_w = 250.0;  // the section values as the data check leaves them
    b.z_s = 125.0;
    sd->n_z = 3;
    sd->fastener_b.d = 16.0;
    sd->fastener_b.clearance = 2.0;
    res.N_Ed[kSideRight] = 5e4;
    std::string text;
    EXPECT_EQ(Run(2, 0, &text), 0);
    EXPECT_TRUE(Has(text, cp850(", Lochabzug\n ê t╬\\w╬r' = A╬\\w,net╬r/A╬\\w╬r╬/.╬rt╬\\w╬r = 6.27 mm, A╬\\w,net╬r = "
                                "A╬\\w╬r-n╬\\z╬r╬/.╬rd╬\\0╬r╬/.╬rt╬\\w╬r = 1568.00 mm², A╬\\w╬r = h╬\\w╬r╬/.╬rt╬\\w╬r = "
                                "2000.00 mm², h╬\\w╬r = 250.0 mm\n")))
        << text;
    ASSERT_EQ(g_section_calls.size(), 1u);
    EXPECT_NEAR(g_section_calls[0].t_w, 6.272, 1e-9);

    // Compression without moment: no deduction.
    g_section_calls.clear();
    res.N_Ed[kSideRight] = -5e4;
    Print_Notch_Section_Check(&res, nullptr, 1, 0, checks);
    ASSERT_EQ(g_section_calls.size(), 1u);
    EXPECT_DOUBLE_EQ(g_section_calls[0].t_w, 8.0);
}

TEST_F(NotchCheckTest, DrilledNotchCorners) {
    struct Case {
        const char* what;
        double a_u;
        double want_h, want_e_z;
    };
    // Equal flanges: z_s = 150. e_o 30, e_u 40, r 10, a_o 100.
    const Case cases[] = {
        // |100 - 110| < 2r: 2r off, h = 300 - 70 - 20 = 210; e_z = 105 + 30 - 150 + 10 = -5
        {"ends closer than 2r", 110.0, 210.0, -5.0},
        // 30 apart: r off, h = 220; a_o < a_u: e_z = 110 + 30 - 150 + 10 = 0
        {"ends apart", 130.0, 220.0, 0.0},
    };
    sd->beam.t_fu = 10.0;
    sd->beam.z_s = 150.0;
    sd->notch_o = sd->notch_u = 1;
    sd->notch_drilled = 1;
    sd->r_notch = 10.0;
    sd->e_o = 30.0, sd->e_u = 40.0;
    sd->a_o = 100.0;
    rec.notch_region_only = 1;
    res.N_Ed[kSideRight] = 1e4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sd->a_u = c.a_u;
        g_section_calls.clear();
        Print_Notch_Section_Check(&res, nullptr, 1, 0, checks);
        ASSERT_GE(g_section_calls.size(), 1u);
        EXPECT_DOUBLE_EQ(g_section_calls[0].h, c.want_h);
        // M_y = -e_z·N, in kNm
        EXPECT_NEAR(g_section_calls[0].M_y, -c.want_e_z * 1e4 * 1e-6, 1e-12);
    }
}

TEST_F(NotchCheckTest, ACheckThatCouldNotBeMadeStaysForTheLoadCase) {
    // Point 0 cannot be checked (elastic, nothing made), the beam can: the
    // marker -1 is not overwritten by the later 0.5.
    sd->notch_o = sd->notch_u = 1;
    sd->e_o = 30.0, sd->e_u = 40.0;
    sd->a_o = sd->a_u = 100.0;
    res.V_z_Ed[kSideRight] = 1e5;
    g_elastic_answers = {0, kSectionCheckDone};
    std::string text;
    EXPECT_EQ(Run(1, 0, &text), 1);
    EXPECT_EQ(g_section_calls.size(), 2u);
    EXPECT_TRUE(Has(text, cp850("Der Nachweis kann nicht geführt werden ") + kRed + "\xCEH!!" + kOff + "\n"));
    EXPECT_DOUBLE_EQ(res.U_sigma[kSideRight], -1.0);

    // A grade the check refuses.
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    g_section_calls.clear();
    g_elastic_answers = {kSectionCheckGradeMismatch};
    EXPECT_EQ(Run(1, 0, &text), 1);
    EXPECT_TRUE(Has(text, cp850("Für diese Stahlgüte kann der Nachweis nicht geführt werden ")));
    EXPECT_DOUBLE_EQ(res.U_sigma[kSideRight], -1.0);

    // No section check at hand: not verifiable, without a text of its own.
    checks = NotchCheckServices{nullptr, nullptr};
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    EXPECT_EQ(Run(1, 0, &text), 1);
    EXPECT_DOUBLE_EQ(res.U_sigma[kSideRight], -1.0);
    EXPECT_FALSE(Has(text, "Der Nachweis"));
}

TEST_F(NotchCheckTest, ElasticPlasticFallsBackToElastic) {
    rec.section_method = 1;
    sd->notch_o = sd->notch_u = 1;
    sd->e_o = 30.0, sd->e_u = 40.0;
    sd->a_o = sd->a_u = 100.0;
    rec.notch_region_only = 1;
    res.V_z_Ed[kSideRight] = 1e5;
    g_plastic_answer = 2;  // not possible for this section
    rec.print_control.tolerance = 5;  // percent
    std::string text;
    EXPECT_EQ(Run(1, 0, &text), 0);
    ASSERT_EQ(g_section_calls.size(), 2u);
    // Both checks decide their lines under the run's tolerance.
    EXPECT_EQ(g_section_calls[0].tolerance, 0.05);
    EXPECT_EQ(g_section_calls[1].tolerance, 0.05);
    EXPECT_TRUE(g_section_calls[0].plastic);
    EXPECT_NEAR(g_section_calls[0].M_y, 11.43e6, 1e-6);  // N mm to the plastic check
    EXPECT_FALSE(g_section_calls[1].plastic);
    EXPECT_EQ(g_section_calls[1].mode, 0);
    EXPECT_TRUE(Has(text, cp850("Nachweis erfolgt elastisch ")));

    // The elastic-plastic check made without its mark is an error.
    g_plastic_answer = 1;
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    EXPECT_EQ(Print_Notch_Section_Check(&res, nullptr, 1, 0, checks), 1);
    EXPECT_EQ(res.U_sigma[kSideRight], 0.0);
}

TEST_F(NotchCheckTest, NothingWithoutNotchesInTheNotchRegion) {
    rec.notch_region_only = 1;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text;
    EXPECT_EQ(Run(2, 0, &text), 0);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(g_section_calls.empty());
}

}  // namespace
