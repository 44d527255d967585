// The section printout: head lines by kind, how a section is made, the
// construction line, the wrapping short value line, and the record left with
// its plastic moduli.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "builder_fixture.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "section/record_values.h"
#include "section/section_check.h"
#include "section/section_print.h"
#include "section/section_record.h"
#include "support/list_capture.h"

namespace {

// The paragraphs' text: every line that begins with a blank, without it.
std::string Print_Text_Lines(const std::string& bytes) {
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

class SectionPrintTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    void TearDown() override {
        Set_Plastic_Values_Flag(0);
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
        BuilderTest::TearDown();
    }
    static SectionRecord Parametric(int type, double h, double t_w, double b = 0, double t_f = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.kind = 0;
        r.type = type, r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b, r.t_fo = r.t_fu = t_f;
        return r;
    }
    static std::string Printed(SectionRecord* r, int long_form, int with_values, int flags) {
        ListCapture cap;
        Print_Section_Record(r, cap.stream(), long_form, with_values, flags);
        VuzWrt_EndText(cap.stream());
        return Print_Text_Lines(cap.bytes());
    }
};

const std::string kErrorMark = "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}";

TEST_F(SectionPrintTest, HeadLinesByKind) {
    Use_Built_Catalogue();
    SectionRecord r;
    Init_Section_Record(&r);
    Set_Section_From_Name(&r, "HE280A");
    EXPECT_EQ(Printed(&r, 1, 0, 0), "Profil  HE280A\n");
    EXPECT_EQ(Printed(&r, 1, 0, 1), cp850("Profil  HE280A, Stahlgüte S235\n"));
    // An imported section: only its material, or nothing.
    r.kind = 2;
    EXPECT_EQ(Printed(&r, 1, 1, 0), "");
    EXPECT_EQ(Printed(&r, 1, 0, 1), cp850("Stahlgüte S235\n"));

    SectionRecord d = Parametric(0, 100, 10);
    EXPECT_EQ(Printed(&d, 1, 1, 1), std::string("Profilparameter (Default):\n") + cp850("╬HProfil nicht möglich ") +
                                        kErrorMark + "\n");
    // The flat bar's short line takes the material on the same line.
    SectionRecord f = Parametric(1, 100, 10);
    EXPECT_EQ(Printed(&f, 0, 0, 1), cp850("Profilparameter (Flachstahl):\nh = 100.0 mm, t = 10.0 mm, Stahlgüte S235\n"));

    ListCapture cap;
    Print_Section_Record(nullptr, cap.stream(), 1, 1, 1);
    Print_Section_Record(&r, nullptr, 1, 1, 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Print_Text_Lines(cap.bytes()), "");
}

TEST_F(SectionPrintTest, RolledSectionsNameTheirRadii) {
    // The check sets the toe radius of an I section to 0: one radius only.
    SectionRecord i = Parametric(4, 300, 8, 150, 12);
    i.rolled = 1, i.r_o = 24, i.r2_o = 5;
    ASSERT_EQ(Check_Section_Description(&i, nullptr, 0, ""), 0);
    EXPECT_EQ(Printed(&i, 1, 0, 0), cp850("Profilparameter (I-Profil):\n"
                                          "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
                                          "Flanschbreite b╬\\f╬r = 150.0 mm, Flanschdicke t╬\\f╬r = 12.0 mm, "
                                          "gewalzt mit r = 24.0 mm\n"
                                          "gewalztes Profil, Ausrundungsradius r = 24.0 mm\n"));
    SectionRecord a = Parametric(3, 100, 10, 100, 10);
    a.rolled = 1, a.r_o = 12, a.r2_o = 6;
    ASSERT_EQ(Check_Section_Description(&a, nullptr, 0, ""), 0);
    EXPECT_EQ(Printed(&a, 1, 0, 0), cp850("Profilparameter (L-Profil):\n"
                                          "Schenkellängen l╬\\1╬r = 100.0 mm, l╬\\2╬r = 100.0 mm, Schenkeldicke t = 10.0 mm\n"
                                          "gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"));
}

TEST_F(SectionPrintTest, WeldedISectionsNameTheirWelds) {
    SectionRecord w = Parametric(4, 300, 8, 150, 12);
    w.rolled = 0, w.a_o = w.a_u = 5;
    EXPECT_EQ(Printed(&w, 0, 0, 0), cp850("Profilparameter (I-Profil):\n"
                                          "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\f╬r = 150.0 mm, t╬\\f╬r = 12.0 mm\n"
                                          "Kehlnaht a = 5.0 mm\n"));
    w.b_fu = 200;
    EXPECT_EQ(Printed(&w, 0, 0, 0),
              cp850("Profilparameter (I-Profil):\n"
                    "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\fo╬r = 150.0 mm, t╬\\fo╬r = 12.0 mm, b╬\\fu╬r = 200.0 mm, "
                    "t╬\\fu╬r = 12.0 mm, Kehlnaht a = 5.0 mm\n"));
    // Different welds top and bottom, long form: both on the construction line.
    w.weld_u = 1;
    EXPECT_NE(Printed(&w, 1, 0, 0).find(
                  cp850("geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten durchgeschweißt\n")),
              std::string::npos);
}

// An unequal angle 150 × 100 × 10 without radii: legs 1500 mm² (h) and
// 900 mm² (b), A = 24.00 cm². Its values are recomputed by the printout.
// Principal moments from I_y 557.62, I_z 202.62, I_yz −196.88 cm⁴:
// 380.12 ± √(177.50² + 196.88²) = 380.12 ± 265.08 = 645.20 / 115.04;
// tan 2α = 2 · 196.88 / 355.00 = 1.1092: α = 23.98°.
TEST_F(SectionPrintTest, ValueLinesOfAnUnequalAngle) {
    SectionRecord u = Parametric(3, 150, 10, 100, 10);
    const double indent = VuzWrt_GetIndent();
    // The product moment makes five entries: the torsion entry starts a new line.
    EXPECT_EQ(Printed(&u, 0, 1, 0),
              cp850("Profilparameter (L-Profil):\n"
                    "l╬\\1╬r = 150.0 mm, l╬\\2╬r = 100.0 mm, t = 10.0 mm\n"
                    "A = 24.00 cm², I╬\\y╬r = 557.62 cm╬/4╬r, I╬\\z╬r = 202.62 cm╬/4╬r, I╬\\yz╬r = -196.88 cm╬/4╬r, "
                    "α = 23.98°\n"
                    "I╬\\T╬r = 8.00 cm╬/4╬r, y╬\\s╬r = -23.8 mm, z╬\\s╬r = 101.2 mm, y╬\\M╬r = 18.8 mm, "
                    "z╬\\M╬r = 43.7 mm\n"));
    EXPECT_EQ(VuzWrt_GetIndent(), indent);
    EXPECT_EQ(Plastic_Values_Flag(), 0);
    EXPECT_GT(u.W_pl_y, 0.0);  // left computed with the plastic moduli

    const std::string text = Printed(&u, 1, 1, 0);
    EXPECT_NE(text.find(cp850("Hauptträgheitsmomente I╬\\┴╬r = 645.20 cm╬/4╬r, I╬\\Ë╬r = 115.05 cm╬/4╬r, "
                              "Hauptachsendrehwinkel α = 23.98°\n")),
              std::string::npos);
    // "cm³" prints as "cm" and the list font's exponent three, 0xFA.
    EXPECT_NE(text.find("W\xCE\\pl,y\xCEr = 98.95 cm\xFA, W\xCE\\pl,z\xCEr = 47.36 cm\xFA\n"), std::string::npos);
    EXPECT_NE(text.find(cp850("Querschnittsfläche A = 24.00 cm², Umfang U = 50.00 cm\n")), std::string::npos);
}

}  // namespace
