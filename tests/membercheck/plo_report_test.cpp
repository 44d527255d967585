// The printed report of a plastic limit state: the lines of given results
// compared whole as list bytes, and the extremes of a computed limit state
// over the triangulated outline of a rolled I.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "membercheck/plo.h"
#include "support/list_capture.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"
#include "thinwall/thinwall_fixture.h"
#include "thinwall/triangulation.h"

namespace {

PloResult Given_Result(std::uint32_t flags) {
    PloResult r{};
    r.flags = flags;
    r.v[0] = 1.5, r.v[1] = 1.25, r.v[2] = 1.25, r.v[3] = 0.8;
    r.v[7] = 123.4;  // twist term: 0.0001 · 123.4 = 0.012 ‰/cm²
    r.v[8] = 0.5;    // 0.5 rad = 28.648°
    r.v[9] = 2.5, r.v[10] = -7.25;
    return r;
}

std::string Print(const PloResult& r, const double* forces = nullptr, const char* prefix = "  ") {
    ListCapture cap;
    EXPECT_EQ(Print_PLO_Result(cap.stream(), 0, prefix, forces, &r, nullptr), 1);
    return cap.bytes();
}

TEST(PloReport, LimitStateWithShearAndNormalStresses) {
    EXPECT_EQ(Print(Given_Result(0x10 | 0x1 | 0x1000000)),
              "  Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = 2.50 cm, z\xCE\\0\xCEr = -7.25 cm, "
              "\xBA = 28.648 \xF8\n"
              "  Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.012 \x89/cm\xCE/2\xCEr\n"
              "  Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 1.500\n"
              "  max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 1.250\n"
              "  Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.800\n");
}

TEST(PloReport, WarpingLeftOutAndNoShearIteration) {
    PloResult r = Given_Result(0x10 | 0x1 | 0x1000000 | 0x10000 | 0x20000);
    r.v[18] = 15000.0;
    const double forces[8] = {0, 0, 0, 0, 0, 0, 0, 20000.0};
    // ΔB = (M_ω f_σ − B_pl) · 0.0001 = (20 000 · 1.25 − 15 000) · 0.0001 = 1.000 kNm².
    EXPECT_EQ(Print(r, forces),
              "  Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = 2.50 cm, z\xCE\\0\xCEr = -7.25 cm, "
              "\xBA = 28.648 \xF8\n"
              "  Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 1.500\n"
              "  max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 1.250\n"
              "  Verw\x94lbungsungleichgewicht:  \xA3"
              "B = 1.000 kNm\xCE/2\xCEr\n"
              "  Ausnutzung (ohne Verw\x94lbungsgleichgewicht, ohne Iteration der Schubausnutzung):  "
              "U\xCE\\\xCC,pl\xCEr = 0.800\n");
}

TEST(PloReport, FactorLinesFollowTheFlags) {
    struct Case {
        const char* what;
        std::uint32_t flags;
        const char* want;
    };
    const std::string twist = "Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.012 \x89/cm\xCE/2\xCEr\n";
    const Case cases[] = {
        {"no normal stresses", 0x10 | 0x1000 | 0x10000 | 0x1000000,
         "max. Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 1.500\n"
         "Keine Normalspannungen vorhanden.\n"
         "Verw\x94lbungsungleichgewicht:  \xA3"
         "B = 0.000 kNm\xCE/2\xCEr\n"
         "Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.800\n"},
        {"neither", 0x10 | 0x3000 | 0x10000 | 0x1000000,
         "Keine Schubspannungen vorhanden.\n"
         "Keine Normalspannungen vorhanden.\n"
         "Verw\x94lbungsungleichgewicht:  \xA3"
         "B = 0.000 kNm\xCE/2\xCEr\n"
         "Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.800\n"},
        {"no shear stresses", 0x10 | 0x2000 | 0x10000 | 0x20000 | 0x1000000,
         "Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = 2.50 cm, z\xCE\\0\xCEr = -7.25 cm, \xBA = 28.648 \xF8\n"
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 1.250\n"
         "Verw\x94lbungsungleichgewicht:  \xA3"
         "B = 0.000 kNm\xCE/2\xCEr\n"
         "Ausnutzung (ohne Verw\x94lbungsgleichgewicht, ohne Iteration der Schubausnutzung):  "
         "U\xCE\\\xCC,pl\xCEr = 0.800\n"},
        {"only iteration left out", 0x10 | 0x2000 | 0x1000 | 0x20000 | 0x1000000,
         "Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.012 \x89/cm\xCE/2\xCEr\n"
         "Keine Schubspannungen vorhanden.\n"
         "Keine Normalspannungen vorhanden.\n"
         "Ausnutzung (ohne Iteration der Schubausnutzung):  U\xCE\\\xCC,pl\xCEr = 0.800\n"},
        // Without a limit state only the lines of the forces.
        {"incomplete", 0x10 | 0x1000 | 0x10000, ""},
        {"no forces", 0x1000000 | 0x3000 | 0x10000,
         "Keine Schubspannungen vorhanden.\n"
         "Keine Normalspannungen vorhanden.\n"
         "Verw\x94lbungsungleichgewicht:  \xA3"
         "B = 0.000 kNm\xCE/2\xCEr\n"
         "Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.800\n"},
        {"nothing", 0x10000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Print(Given_Result(c.flags), nullptr, nullptr), c.want);
    }
    ListCapture cap;
    PloResult r = Given_Result(0x10);
    EXPECT_EQ(Print_PLO_Result(nullptr, 0, "", nullptr, &r, nullptr), 0);
    EXPECT_EQ(Print_PLO_Result(cap.stream(), 0, "", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(cap.bytes(), "");
}

class PloReportOnSection : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
        Build_IPE300();
        ASSERT_EQ(Calc_DWQB_Section(), 0);
    }
};

const double kParams[7] = {23.5, 23.5, 21000.0, 150.0, 0.0, 0.0, 1.0};

// Splits the text into lines (without their ends).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

TEST_F(PloReportOnSection, ExtremesOverTheTriangulatedOutline) {
    // M_y 100 kNm and V_z 100 kN on the IPE 300.
    const double forces[8] = {0.0, 0.0, 100.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    PloResult r;
    PloLineList* lines = nullptr;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, &lines), 1);
    ASSERT_NE(lines, nullptr);

    // At every node: the plane's strain, a stress within the line's reduced
    // strength, the line's shear stress times f_τ.
    DwqbTriangulation* tri = Create_DWQB_OUTLINE_TRIANGULATION(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
    ASSERT_NE(tri, nullptr);
    double e_min, e_max, s_min[3], s_max[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, lines, &e_min, &e_max, s_min, s_max), 1);
    const double sigma_max = s_max[0];
    // Bending to the ultimate strain of 150 ‰ on one side, symmetric.
    EXPECT_NEAR(std::fmax(std::fabs(e_min), std::fabs(e_max)), 150.0, 1.0);
    EXPECT_NEAR(e_min, -e_max, 1.0);
    // The flanges yield at f_y (reduced a little by their own shear).
    EXPECT_NEAR(s_max[0], 23.5, 0.5);
    EXPECT_LE(s_max[0], 23.5 + 1e-9);
    EXPECT_NEAR(s_min[0], -s_max[0], 0.5);
    const PloLineEntry* web = Find_PLO_Line(lines, 3);
    ASSERT_NE(web, nullptr);
    EXPECT_NEAR(s_max[1], r.v[0] * web->shear.tau, 1e-9);
    double l_min, l_max, w_min[3], w_max[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, 3, &r, lines, &l_min, &l_max, w_min,
                                                                        w_max),
              1);
    EXPECT_DOUBLE_EQ(w_min[1], w_max[1]);  // one shear stress per line
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(tri, 2, &r, lines, &l_min, &l_max, w_min,
                                                                           w_max),
              1);
    EXPECT_DOUBLE_EQ(w_max[1], r.v[0] * web->shear.tau);  // the web is the table's third line
    // A node of a line without entry: no shear, σ_v = |σ|.
    PloLineList none{};
    double eps, s[3];
    ASSERT_EQ(Calc_PLO_Node_Result(&tri->nodes[0], &r, &none, &eps, s), 1);
    EXPECT_EQ(s[1], 0.0);
    EXPECT_DOUBLE_EQ(s[2], std::fabs(s[0]));
    EXPECT_EQ(Calc_PLO_Node_Result(nullptr, &r, lines, &eps, s), 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(nullptr, &r, lines, &e_min, &e_max, s_min, s_max),
              0);
    EXPECT_EQ(e_min, 0.0);
    Free_DWQB_OUTLINE_TRIANGULATION(tri);

    // The printout: the section extremes and one row per line.
    ListCapture cap;
    ASSERT_EQ(Print_PLO_Result(cap.stream(), 0, " ", forces, &r, lines), 1);
    const std::vector<std::string> text = Lines(cap.bytes());
    ASSERT_EQ(text.size(), 2u + 4u + 1u + 5u + 3u) << cap.bytes();
    EXPECT_EQ(text[2].rfind(" Grenzdehnungen des Querschnitts (plast.):  \xBE\xCE\\min\xCEr = ", 0), 0u);
    EXPECT_EQ(text[3].rfind(" Grenznormalspannungen des Querschnitts (plast.):  \xCC\xCE\\min\xCEr = ", 0), 0u);
    EXPECT_EQ(text[4].rfind(" Grenzschubspannungen des Querschnitts (plast.):  \xD6\xCE\\min\xCEr = ", 0), 0u);
    EXPECT_EQ(text[5].rfind(" Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = ", 0), 0u);
    EXPECT_EQ(text[6], " Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:");
    for (int i = 0; i < 5; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, " %3d:  \xCC\xCE\\min\xCEr = ", i + 1);
        EXPECT_EQ(text[7 + i].rfind(label, 0), 0u) << text[7 + i];
    }
    // The section's largest normal stress, × 10 in MN/m².
    char want[64];
    std::snprintf(want, sizeof want, "\xCC\xCE\\max\xCEr = %.2f MN/m", static_cast<float>(10.0 * sigma_max));
    EXPECT_NE(text[3].find(want), std::string::npos) << text[3] << " / " << want;

    // A weld seam prints its shear stress only: 10 f_τ τ.
    std::vector<PloLineEntry> entries(lines->entries, lines->entries + lines->count);
    PloLineEntry seam{};
    seam.line_id = 9, seam.line_type = 1, seam.shear.tau = 2.0;
    entries.push_back(seam);
    PloLineList with_seam{entries.data(), static_cast<std::int32_t>(entries.size()),
                          static_cast<std::int32_t>(entries.size())};
    cap.clear();
    ASSERT_EQ(Print_PLO_Result(cap.stream(), 0, "", forces, &r, &with_seam), 1);
    char seam_line[64];
    std::snprintf(seam_line, sizeof seam_line, "  9:  Schweissnaht:  \xD6 = %.2f\n", 10.0 * r.v[0] * 2.0);
    EXPECT_NE(cap.bytes().find(seam_line), std::string::npos) << cap.bytes();
    Free_PLO_Line_List(lines);
}

TEST_F(PloReportOnSection, NoTriangulationLeavesOutTheExtremes) {
    const double forces[8] = {0.0, 0.0, 100.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    PloResult r;
    PloLineList* lines = nullptr;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, &lines), 1);
    ListCapture with, without;
    ASSERT_EQ(Print_PLO_Result(with.stream(), 0, "", forces, &r, lines), 1);
    Set_DWQB_Outline_Switch(0);
    ASSERT_EQ(Print_PLO_Result(without.stream(), 0, "", forces, &r, lines), 1);
    const std::string text = without.bytes();
    EXPECT_EQ(text.find("des Querschnitts"), std::string::npos) << text;
    // The load factors and the utilisation are printed all the same.
    EXPECT_NE(text.find("Ausnutzung:  U\xCE\\\xCC,pl\xCEr = "), std::string::npos) << text;
    // With the triangulation the same lines stand around the extremes.
    const std::vector<std::string> full = Lines(with.bytes()), part = Lines(text);
    ASSERT_GT(full.size(), part.size());
    EXPECT_EQ(full[0], part[0]);
    EXPECT_EQ(full[1], part[1]);
    for (std::size_t i = 2; i < part.size(); ++i) EXPECT_EQ(full[full.size() - part.size() + i], part[i]);
    Free_PLO_Line_List(lines);
}

}  // namespace
