// The section check: the rules per type with their corrections, the weld
// throats, hot-finished hollow sections, imported sections, the reports, and
// the section values of a rolled IPE 300 worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "builder_fixture.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "section/imported_section.h"
#include "section/record_values.h"
#include "section/section_check.h"
#include "section/section_record.h"
#include "section/section_values.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

const std::string kErrorMark = "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}";

// The paragraphs' text: every line that begins with a blank, without it.
std::string Text_Lines(const std::string& bytes) {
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

class SectionCheckTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
        Set_Batch_Mode(0);
    }
    void TearDown() override {
        Set_Batch_Mode(0);
        Set_Plastic_Values_Flag(0);
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
        BuilderTest::TearDown();
    }
    // A parametric section with equal flanges.
    static SectionRecord Parametric(int type, double h, double t_w, double b = 0, double t_f = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.kind = 0;
        r.type = type, r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b, r.t_fo = r.t_fu = t_f;
        return r;
    }
    // The check with a list; returns its result and the list's text.
    static int Checked(SectionRecord* r, std::string* text, const char* prefix = "") {
        ListCapture cap;
        int result = Check_Section_Description(r, cap.stream(), 0, prefix);
        VuzWrt_EndText(cap.stream());
        *text = Text_Lines(cap.bytes());
        return result;
    }
};

TEST_F(SectionCheckTest, NoRecordAndTheDefaultType) {
    EXPECT_EQ(Check_Section_Description(nullptr, nullptr, 1, nullptr), 0);

    SectionRecord r = Parametric(0, 0, 0);
    r.r_o = 5, r.r_u = 9, r.r2_o = 2, r.r2_u = 7, r.a_o = 1.0, r.A = 123.0, r.b_fo = 3.0;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    EXPECT_EQ(r.r_u, 5.0);  // only the bottom radii are copied from the top
    EXPECT_EQ(r.r2_u, 2.0);
    EXPECT_EQ(r.a_o, 1.0);
    EXPECT_EQ(r.A, 123.0);
    EXPECT_EQ(r.b_fo, 3.0);
}

TEST_F(SectionCheckTest, LibraryNames) {
    SectionRecord he = Parametric(5, 190, 6.5, 200, 10);
    he.kind = 1, he.rolled = 1, he.r_o = 18;
    std::snprintf(he.name, sizeof he.name, "%-39s", "HEA200");
    EXPECT_EQ(Check_Section_Description(&he, nullptr, 0, ""), 0);
    EXPECT_EQ(std::string(he.name), std::string("HE200A") + std::string(33, ' '));

    // Two letters and blanks are no selection.
    SectionRecord none = Parametric(4, 200, 5.6, 100, 8.5);
    none.kind = 1;
    std::snprintf(none.name, sizeof none.name, "%-39s", " I  P ");
    none.A = 7.0;
    ScriptedMessages messages;
    std::string text;
    EXPECT_EQ(Checked(&none, &text, cp850("Hauptträger: ")), 1);
    EXPECT_EQ(text, std::string(cp850("Hauptträger: Fehler bei der Profilauswahl ")) + kErrorMark + "\n");
    EXPECT_EQ(none.A, 7.0);
    EXPECT_TRUE(messages.messages().empty());  // no window without show

    EXPECT_EQ(Check_Section_Description(&none, nullptr, 1, "HT: "), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines, std::vector<std::string>{"HT: Fehler bei der Profilauswahl"});

    // A batch run shows no window.
    messages.Clear();
    Set_Batch_Mode(1);
    EXPECT_EQ(Check_Section_Description(&none, nullptr, 1, "HT: "), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SectionCheckTest, RulesPerType) {
    struct Case {
        const char* what;
        std::function<void(SectionRecord*)> make;
        int want;
        std::function<void(const SectionRecord&)> expect;
    };
    auto i_section = [](SectionRecord* r) { *r = Parametric(4, 300, 8, 150, 12); };
    const Case cases[] = {
        {"I without a top flange thickness takes the bottom one",
         [&](SectionRecord* r) { i_section(r), r->t_fo = 0.0, r->t_fu = 12.0; }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.t_fo, 12.0); }},
        {"I flange narrower than the web is widened to it",
         [&](SectionRecord* r) { i_section(r), r->b_fo = 5.0; }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.b_fo, 8.0); }},
        {"I without both flange thicknesses fails", [&](SectionRecord* r) { i_section(r), r->t_fo = r->t_fu = 0.0; },
         1, nullptr},
        {"I flanges thicker than the section fails",
         [&](SectionRecord* r) { i_section(r), r->t_fo = 150.0, r->t_fu = 150.001; }, 1, nullptr},
        {"angle toe radius limited by the thinner leg",
         [](SectionRecord* r) {
             *r = Parametric(3, 100, 8, 100, 10);
             r->rolled = 1, r->r_o = 12, r->r2_o = 20;
         },
         0, [](const SectionRecord& r) { EXPECT_EQ(r.r2_o, 8.0); EXPECT_EQ(r.r2_u, 8.0); }},
        {"angle with a first leg thicker than the second is long fails",
         [](SectionRecord* r) { *r = Parametric(3, 100, 60, 50, 10); }, 1, nullptr},
        {"tube with a wall of half its diameter passes", [](SectionRecord* r) { *r = Parametric(9, 100, 50); }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.d_w, 0.0); EXPECT_EQ(r.rolled, 1); }},
        {"tube with a thicker wall fails", [](SectionRecord* r) { *r = Parametric(9, 100, 50.001); }, 1, nullptr},
        {"round bar clears the wall", [](SectionRecord* r) { *r = Parametric(2, 40, 7, 3, 2); }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.t_w, 0.0); EXPECT_EQ(r.b_fo, 0.0); EXPECT_EQ(r.t_fo, 0.0); }},
        {"flat bar becomes rolled and loses welds and flanges",
         [](SectionRecord* r) {
             *r = Parametric(1, 100, 10, 50, 5);
             r->a_o = 4, r->weld_u = 2, r->r2_o = 3;
         },
         0,
         [](const SectionRecord& r) {
             EXPECT_EQ(r.rolled, 1); EXPECT_EQ(r.a_o, 0.0); EXPECT_EQ(r.weld_u, 0); EXPECT_EQ(r.r2_o, 0.0);
             EXPECT_EQ(r.b_fo, 0.0); EXPECT_EQ(r.t_fu, 0.0);
         }},
        {"channel keeps one flange only",
         [](SectionRecord* r) {
             *r = Parametric(12, 200, 8.5, 75, 11.5);
             r->rolled = 1, r->r_o = 11.5, r->r2_o = 20;
         },
         0, [](const SectionRecord& r) { EXPECT_EQ(r.b_fu, 0.0); EXPECT_EQ(r.r2_o, 11.5); EXPECT_EQ(r.r_u, 0.0); }},
        {"rectangular hollow section copies the top to the bottom",
         [](SectionRecord* r) {
             *r = Parametric(8, 200, 8, 100, 6);
             r->b_fu = 0, r->t_fu = 0, r->weld_o = 2;
         },
         0,
         [](const SectionRecord& r) { EXPECT_EQ(r.b_fu, 100.0); EXPECT_EQ(r.t_fu, 6.0); EXPECT_EQ(r.weld_o, 0); }},
        // 3 × |200 − 300| = 300 is not above h = 300.
        {"box girder at the steepest webs passes",
         [](SectionRecord* r) { *r = Parametric(16, 300, 10, 200, 20), r->b_fu = 300; }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.rolled, 0); }},
        {"box girder with steeper webs fails", [](SectionRecord* r) { *r = Parametric(16, 300, 10, 200, 20), r->b_fu = 301; },
         1, nullptr},
        {"box girder overhang beyond half the flange fails",
         [](SectionRecord* r) { *r = Parametric(16, 300, 10, 200, 20), r->b_uo = 100.5; }, 1, nullptr},
        // b_fu − b_fo = 400 > h = 300: b_fu = 300 + 100. The webs then need
        // W = 2 (10 / cos φ − 10 tan φ) = 12.4 < 100 (tan φ = 150 / 300).
        {"trapezoid foot limited by the height",
         [](SectionRecord* r) { *r = Parametric(17, 300, 10, 100, 10), r->b_fu = 500; }, 0,
         [](const SectionRecord& r) { EXPECT_EQ(r.b_fu, 400.0); EXPECT_EQ(r.b_fo, 100.0); }},
        {"type outside the table fails", [](SectionRecord* r) { *r = Parametric(18, 100, 10); }, 1, nullptr},
        {"kind outside the table fails", [](SectionRecord* r) { *r = Parametric(4, 300, 8, 150, 12), r->kind = 3; },
         1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord r;
        c.make(&r);
        std::string text;
        EXPECT_EQ(Checked(&r, &text, "NT: "), c.want);
        if (c.want == 1) {
            EXPECT_EQ(text, std::string("NT: Fehler bei der Querschnittsbeschreibung ") + kErrorMark + "\n");
        } else {
            EXPECT_EQ(text, "");
            EXPECT_GT(r.A, 0.0);
        }
        if (c.expect) c.expect(r);
        Release_Section_Record(&r);
    }
}

TEST_F(SectionCheckTest, AFailingRuleKeepsItsCorrectionsAndComputesNothing) {
    SectionRecord r = Parametric(4, 300, 8, 5, 0);
    r.A = 77.0, r.I_y = 88.0;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 1);
    EXPECT_EQ(r.b_fo, 8.0);
    EXPECT_EQ(r.b_fu, 8.0);
    EXPECT_EQ(r.A, 77.0);
    EXPECT_EQ(r.I_y, 88.0);
}

TEST_F(SectionCheckTest, TrapezoidFlangeTakesBothWebs) {
    // A narrow top flange between steep webs: each widening lessens the
    // inclination; the width settles where b_fo = 2 (t_w / cos φ − t_fo tan φ).
    SectionRecord r = Parametric(17, 300, 20, 10, 5);
    r.b_fu = 100;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    double phi = Section_Web_Angle(&r);
    double W = 2.0 * (r.t_w / std::cos(phi) - r.t_fo * std::tan(phi));
    EXPECT_GT(r.b_fo, 39.0);
    EXPECT_GE(r.b_fo, W - 0.001);
    EXPECT_EQ(r.b_fu, 100.0);

    // Webs wider apart than the foot (tan φ = −25/300): the flange needs
    // W = 2 (60 / cos φ + 5 · 25/300) = 121.249 > 100, and the foot is widened
    // with it; upright webs then need only 2 t_w = 120.
    SectionRecord wide = Parametric(17, 300, 60, 100, 5);
    wide.b_fu = 50;
    EXPECT_EQ(Check_Section_Description(&wide, nullptr, 0, ""), 0);
    EXPECT_NEAR(wide.b_fo, 121.249, 0.001);
    EXPECT_EQ(wide.b_fo, wide.b_fu);

    // Without a height the section fails and keeps finite widths.
    SectionRecord flat = Parametric(17, 0, 10, 100, 5);
    flat.b_fu = 100;
    EXPECT_EQ(Check_Section_Description(&flat, nullptr, 0, ""), 1);
    EXPECT_TRUE(std::isfinite(flat.b_fo));
}

TEST_F(SectionCheckTest, WeldThroats) {
    auto welded = [](double a_o) {
        SectionRecord r = Parametric(4, 300, 6, 150, 10);
        r.a_o = a_o;
        return r;
    };
    SectionRecord low = welded(2.0);
    std::string text;
    EXPECT_EQ(Checked(&low, &text, "HT: "), 0);
    EXPECT_EQ(low.a_o, 3.0);
    EXPECT_EQ(text, cp850("HT: wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.\n"));

    SectionRecord bottom = welded(0.0);
    bottom.a_u = 1.0;
    EXPECT_EQ(Checked(&bottom, &text), 0);
    EXPECT_EQ(bottom.a_u, 3.0);
    EXPECT_EQ(text, cp850("wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt\n"));

    SectionRecord silent = welded(2.0);
    EXPECT_EQ(Check_Section_Description(&silent, nullptr, 0, ""), 0);
    EXPECT_EQ(silent.a_o, 3.0);

    struct Case {
        const char* what;
        double a_o, t_w, t_f;
        int weld_o;
        double want;
    };
    const Case cases[] = {
        {"limited by the web", 8.0, 6.0, 10.0, 0, 6.0},
        {"raised to 3 mm", 2.5, 6.0, 10.0, 0, 3.0},
        {"limited by the flange", 12.0, 14.0, 10.0, 0, 10.0},
        {"too small to count as a weld", 0.005, 6.0, 10.0, 0, 0.005},
        {"full penetration counts with half the web", 9.0, 6.0, 10.0, 2, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord r = Parametric(4, 300, c.t_w, 150, c.t_f);
        r.a_o = c.a_o, r.weld_o = c.weld_o;
        EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
        EXPECT_DOUBLE_EQ(r.a_o, c.want);
    }

    // A rolled section keeps its throats as they are.
    SectionRecord rolled = welded(2.0);
    rolled.rolled = 1;
    EXPECT_EQ(Check_Section_Description(&rolled, nullptr, 0, ""), 0);
    EXPECT_EQ(rolled.a_o, 2.0);
}

TEST_F(SectionCheckTest, HotFinishedHollowSections) {
    struct Case {
        const char* what;
        int kind, type;
        const char* name;
        int given, want;
    };
    const Case cases[] = {
        {"library tube, cold-formed", 1, 9, "R 88.9 x 5.0(k)", 1, 0},
        {"library tube, cold-formed in capitals", 1, 9, "R88.9X5.0(K)", 1, 0},
        {"library tube, hot-finished", 1, 9, "R 88.9 x 5.0(w)", 0, 1},
        {"library hollow section without a suffix", 1, 8, "RHS200X100X8", 0, 1},
        {"parametric tube keeps cold", 0, 9, "", 0, 0},
        {"parametric tube keeps hot", 0, 9, "", 1, 1},
        {"flat bar", 0, 1, "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord r = c.type == 8 ? Parametric(8, 200, 8, 100, 8) : Parametric(c.type, 88.9, 5);
        r.kind = c.kind, r.hot_finished = c.given;
        std::snprintf(r.name, sizeof r.name, "%-39s", c.name);
        EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
        EXPECT_EQ(r.hot_finished, c.want);
    }
}

TEST_F(SectionCheckTest, ImportedSectionsTakeTheirValues) {
    ImportedSection* entry = New_Imported_Section();
    SectionRecord r;
    Init_Section_Record(&r);
    r.kind = 2, r.imported = entry, r.poly_kind = 1, r.line_count = 0;
    double values[kSectionImpValueCount] = {1500, 600, 10, 20, 15, 25, 200, 100, 30, 40, 50};
    std::memcpy(r.imp_values, values, sizeof values);
    r.A_vz = 9.0, r.W_pl_y = 8.0;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    // (200 + 100)/2 ± (200 − 100)/2 · cos(−60°) = 150 ± 25; 50 · sin(−60°) = −43.30.
    EXPECT_NEAR(r.I_y, 175.0, 1e-9);
    EXPECT_NEAR(r.I_z, 125.0, 1e-9);
    EXPECT_NEAR(r.I_yz, -43.30127, 1e-5);
    EXPECT_EQ(r.alpha, 30.0);
    EXPECT_EQ(r.A, 1500.0);
    EXPECT_EQ(r.U, 600.0);
    EXPECT_EQ(r.y_s, 10.0);
    EXPECT_EQ(r.z_s, 20.0);
    EXPECT_EQ(r.y_M, 5.0);  // shear centre from the centroid
    EXPECT_EQ(r.z_M, 5.0);
    EXPECT_EQ(r.I_T, 40.0);
    EXPECT_EQ(r.I_w, 50.0);
    EXPECT_EQ(r.A_vz, 9.0);  // left as they were
    EXPECT_EQ(r.W_pl_y, 8.0);

    r.imp_values[8] = 0.005;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    EXPECT_EQ(r.I_y, 200.0);
    EXPECT_EQ(r.I_z, 100.0);
    EXPECT_EQ(r.I_yz, 0.0);
    EXPECT_EQ(r.alpha, 0.0);

    // Polygons with plate lines besides are no usable section; nothing changes.
    r.line_count = 2;
    r.imp_values[0] = 999.0;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 1);
    EXPECT_EQ(r.A, 1500.0);
    r.line_count = 0;
    r.imported = nullptr;
    EXPECT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 1);
    Delete_Imported_Section(entry);
}

TEST_F(SectionCheckTest, MaterialErrorsFailTheCheck) {
    SectionRecord r = Parametric(1, 100, 10);
    r.material.user_values = 1;
    r.material.fy1 = r.material.fy2 = r.material.fy3 = 0.0;
    r.material.fu1 = r.material.fu2 = r.material.fu3 = 360.0;
    std::string text;
    EXPECT_EQ(Checked(&r, &text, "NT: "), 1);
    EXPECT_NE(text.find("NT: Streckgrenze"), std::string::npos);
    EXPECT_EQ(r.A, 1000.0);  // the values are filled before the material is checked
}

// Rolled IPE 300 from the catalogue: h = 300, b = 150, t_w = 7.1, t_f = 10.7,
// r = 15 mm; K = 1 − π/4, c = 0.22337, h_w = 300 − 2 · 10.7 = 278.6.
TEST_F(SectionCheckTest, RolledIpe300ByHand) {
    Use_Built_Catalogue();
    SectionRecord r;
    Init_Section_Record(&r);
    ASSERT_EQ(Set_Section_From_Name(&r, "IPE300"), 0);
    ASSERT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
    ASSERT_EQ(r.rolled, 1);
    ASSERT_NEAR(r.r_o, 15.0, 1e-5);  // the catalogue holds single precision
    // d_w = 300 − 21.4 − 2 · 15 = 248.6
    EXPECT_NEAR(r.d_w, 248.6, 1e-5);
    // c_f = (150 − 7.1)/2 − 15 = 56.45
    EXPECT_NEAR(r.c_fo, 56.45, 1e-5);
    EXPECT_NEAR(r.c_fu, 56.45, 1e-5);
    // A = 2 · 150 · 10.7 + 278.6 · 7.1 + 4K · 15² = 3210 + 1978.06 + 193.14 = 5381.20 mm²
    // (published 53.81 cm²)
    EXPECT_NEAR(r.A, 5381.20, 0.01);
    // A_vz = A − 2 b t_f + t_w t_f + 2 r t_f = 5381.20 − 3210 + 75.97 + 321 = 2568.17 mm²
    // (EN 1993-1-1 6.2.6(3)a; published 25.68 cm²)
    EXPECT_NEAR(r.A_vz, 2568.17, 0.01);
    // A_vy = b t_f + b t_f = 3210 mm²
    EXPECT_NEAR(r.A_vy, 3210.0, 0.001);
    // U = 2 (300 + 300 − 7.1) − (4 − π) · 2 · 15 = 1185.8 − 25.75 = 1160.05 mm
    EXPECT_NEAR(r.U, 1160.05, 0.01);
    EXPECT_NEAR(r.z_s, 150.0, 1e-5);
    // I_y: flanges 2 (150 · 10.7³/12 + 1605 · 144.65²) = 67 195 454,
    // web 7.1 · 278.6³/12 = 12 794 415, fillets 4K · 225 · (150 − 10.7 − 3.351)² = 3 569 693:
    // 83 559 562 mm⁴ = 8355.96 cm⁴ (published 8356)
    EXPECT_NEAR(r.I_y, 83559562.0, 10.0);
    EXPECT_NEAR(r.I_y, 8356e4, 8356e4 * 0.001);
    // I_z = (7.1³ · 278.6 + 2 · 150³ · 10.7)/12 + 2K · 2 (15 (3.55 + 0.22337 · 15))²
    //     = 6 027 059 + 9 197 = 6 036 256 mm⁴ = 603.6 cm⁴ (published 603.8)
    EXPECT_NEAR(r.I_z, 6036256.0, 2.0);
    EXPECT_EQ(r.I_yz, 0.0);
    EXPECT_EQ(r.symmetric, 1);
    // The update gives the torsion constant and the sideways centroid of the
    // web's mid-line.
    EXPECT_GT(r.I_T, 0.0);
    EXPECT_NEAR(r.y_s, -75.0, 0.01);
    Release_Section_Record(&r);
}

// The check clears r_u of channels and tees, which have no bottom root of
// their own (a channel's two roots both take r_o, a tee's stem ends free),
// and the toe radius r2 of I sections, which no value and no drawing reads.
// What reads a root after the check reads r_o through the corner fillets:
// UPN 200 (h 200, b 75, t_w 8.5, t_f 11.5, r 11.5): d_w = 200 − 2 · 11.5 −
// 2 · 11.5 = 154; a tee 100 × 100 × 11 with r 11: d_w = 100 − 11 − 11 = 78.
TEST_F(SectionCheckTest, ClearedBottomRadiiLeaveEveryRootItsRadius) {
    struct Case { const char* what; int type; double h, t_w, b, t_f, r, want_d_w; };
    const Case cases[] = {
        {"channel UPN 200", 12, 200, 8.5, 75, 11.5, 11.5, 154.0},
        {"tee 100", 11, 100, 11, 100, 11, 11, 78.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord r = Parametric(c.type, c.h, c.t_w, c.b, c.t_f);
        r.rolled = 1, r.r_o = r.r_u = c.r;
        ASSERT_EQ(Check_Section_Description(&r, nullptr, 0, ""), 0);
        EXPECT_EQ(r.r_u, 0.0);
        EXPECT_EQ(r.r_o, c.r);
        EXPECT_NEAR(r.d_w, c.want_d_w, 1e-9);
        double f1 = 0, f2 = 0, f3 = 0, f4 = 0;
        Section_Corner_Fillets(&r, &f1, &f2, &f3, &f4);
        EXPECT_EQ(f1, c.r);  // the root every reader takes
        Release_Section_Record(&r);
    }
}

// Plastic moduli of flat bars with the plastic-values switch on: a stocky bar
// takes t h²/4 exactly; a slender one (h above 5 t) goes to the outline
// model, whose limit state with a steel law hardening by a thousandth up to
// its ultimate strain lies a little under the rigid-plastic value, never
// above it: 300 × 10 gives 224 921.6 mm³ for 10 · 300²/4 = 225 000.
TEST_F(SectionCheckTest, PlasticModuliOfFlatBars) {
    Set_Plastic_Values_Flag(1);
    SectionRecord stocky = Parametric(1, 40, 10);
    ASSERT_EQ(Check_Section_Description(&stocky, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(stocky.W_pl_y, 10.0 * 40 * 40 / 4);  // 4000
    EXPECT_DOUBLE_EQ(stocky.W_pl_z, 40.0 * 10 * 10 / 4);  // 1000
    SectionRecord slender = Parametric(1, 300, 10);
    ASSERT_EQ(Check_Section_Description(&slender, nullptr, 0, ""), 0);
    const std::pair<double, double> moduli[] = {{slender.W_pl_y, 10.0 * 300 * 300 / 4},
                                                {slender.W_pl_z, 300.0 * 10 * 10 / 4}};
    for (auto [value, exact] : moduli) {
        EXPECT_LE(value, exact);
        EXPECT_GE(value, exact * (1 - 5e-4));
    }
    Set_Plastic_Values_Flag(0);
    SectionRecord without = Parametric(1, 300, 10);
    ASSERT_EQ(Check_Section_Description(&without, nullptr, 0, ""), 0);
    EXPECT_EQ(without.W_pl_y, 0.0);  // only with the switch on
}

// Perimeters: every outer face, less 2K r at each rounded corner of a
// rolled section.
TEST_F(SectionCheckTest, Perimeters) {
    struct Case {
        const char* what;
        SectionRecord r;
        double want;
    };
    SectionRecord angle = Parametric(3, 100, 10, 100, 10);
    SectionRecord rolled_angle = angle;
    rolled_angle.rolled = 1, rolled_angle.r_o = 12, rolled_angle.r2_o = 6;
    SectionRecord channel = Parametric(12, 200, 8.5, 75, 11.5);
    SectionRecord tee = Parametric(11, 100, 11, 100, 11);
    SectionRecord box = Parametric(16, 300, 10, 200, 20);
    box.b_uo = box.b_uu = 50;
    SectionRecord rhs = Parametric(8, 200, 8, 100, 8);
    rhs.rolled = 1, rhs.r_o = 12;
    Case cases[] = {
        // legs with their end faces: 2 (100 + 100)
        {"welded angle", angle, 400.0},
        // 400 − 2K (12 + 6 + 6) = 400 − 10.30
        {"rolled angle", rolled_angle, 389.699},
        // back 200, flanges 2 (75 + 11.5 + 75 − 8.5), inner web face 200 − 23: 2 · 200 + 4 · 75 − 2 · 8.5
        {"welded channel", channel, 683.0},
        // flange 100 + 2 · 11 + (100 − 11), web 2 (100 − 11) + 11: 2 (100 + 100)
        {"welded tee", tee, 400.0},
        // 2 · 300 + 200 + 200 + the overhangs on both faces 4 · 50 + 4 · 50
        {"box girder with overhangs", box, 1400.0},
        // 2 (200 + 100) − (8 − 2π) · 12
        {"rolled rectangular hollow section", rhs, 579.398},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check_Section_Description(&c.r, nullptr, 0, ""), 0);
        EXPECT_NEAR(c.r.U, c.want, 0.001);
    }
}

// The box girder's webs lie (b_fo − t_w)/2 from its vertical axis; its
// overhangs lie outside them. h = 300, b = 200, t_w = 10, t_f = 20, 50 mm
// overhangs: webs 2 · 10 · 260 · (95² + 10²/12) = 46 973 333, flanges
// 2 · 20 · 300³ / 12 = 90 000 000: I_z = 136 973 333 mm⁴.
TEST_F(SectionCheckTest, BoxGirderSecondMomentAboutItsAxis) {
    SectionRecord box = Parametric(16, 300, 10, 200, 20);
    box.b_uo = box.b_uu = 50;
    EXPECT_EQ(Check_Section_Description(&box, nullptr, 0, ""), 0);
    EXPECT_NEAR(box.I_z, 136973333.3, 1.0);
    EXPECT_NEAR(box.y_s, -150.0, 1e-9);
    // A = 2 · 300 · 20 + 2 · 10 · 260 = 17 200 mm²; z_s = 150
    EXPECT_NEAR(box.A, 17200.0, 1e-9);
    EXPECT_NEAR(box.z_s, 150.0, 1e-9);
}

// An angle's product moment: equal legs 100 × 10, welded (no fillets).
// Leg 1: 900 mm² at (5, 45); leg 2: 1000 mm² at (50, 95) from the top left;
// centroid e = (4500 + 50000)/1900 = 28.684, z_s = (40500 + 95000)/1900 = 71.316.
// I_yz = 900 (28.684 − 5)(45 − 71.316) + 1000 (28.684 − 50)(95 − 71.316)
//      = −560 941 − 504 848 = −1 065 789 mm⁴ (magnitude as the published
// 0.5 (I_u − I_v) of an L100x10 without radii).
TEST_F(SectionCheckTest, AngleCentroidAndProductMoment) {
    SectionRecord angle = Parametric(3, 100, 10, 100, 10);
    EXPECT_EQ(Check_Section_Description(&angle, nullptr, 0, ""), 0);
    EXPECT_NEAR(angle.y_s, -28.684, 0.001);
    EXPECT_NEAR(angle.z_s, 71.316, 0.001);
    EXPECT_NEAR(angle.I_yz, -1065789.5, 1.0);
    // I_z = 900 ((28.684 − 5)² + 100/12) + 1000 ((28.684 − 50)² + 10000/12)
    //     = 512 346 + 1 287 698 = 1 800 044 mm⁴ (equal legs: I_z = I_y)
    EXPECT_NEAR(angle.I_z, 1800043.9, 1.0);
    EXPECT_NEAR(angle.I_y, angle.I_z, 1.0);
}

}  // namespace
