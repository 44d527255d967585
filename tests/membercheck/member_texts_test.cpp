// The member-check report texts and the elastic stress services: printed
// lines compared whole as code-page-850 bytes, numbers worked by hand.

#include "membercheck/member_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "member_fixture.h"
#include "membercheck/check_data.h"
#include "membercheck/plastic_section_code.h"

namespace {

// A description with room for every item the texts read.
struct Member {
    int ints[16] = {};
    float values[230] = {};
    char name[40] = {};
    explicit Member(const Description& d) {
        std::memcpy(ints, d.ints, sizeof d.ints);
        std::memcpy(values, d.floats, sizeof d.floats);
        std::memcpy(name, d.name, sizeof d.name);
    }
};

const Member* described = nullptr;

std::int32_t Fake_Hook(std::int32_t, MemberSectionDescription* out) {
    if (described == nullptr) return 0;
    *out = MemberSectionDescription{described->ints, described->name, described->values};
    return 1;
}

void Set_Plate_Word(float* v, std::uint32_t word) { std::memcpy(&v[41], &word, sizeof word); }

class MemberTexts : public MemberCheckTest {
protected:
    void SetUp() override {
        MemberCheckTest::SetUp();
        Reset_Member_Text_Output();
        Set_Member_Description_Hook(Fake_Hook);
        stream_ = std::tmpfile();
        Set_Member_Text_Output(stream_, nullptr, nullptr, 0, 0);
        described = nullptr;
    }
    void TearDown() override {
        Reset_Member_Text_Output();
        described = nullptr;
        std::fclose(stream_);
        MemberCheckTest::TearDown();
    }
    std::string Text() {
        std::string s = Read_Stream(stream_);
        std::fclose(stream_);
        stream_ = std::tmpfile();
        Set_Member_Text_Output(stream_, nullptr, nullptr, 0, edition_);
        return s;
    }
    // A check data record of the kind with γ_M.
    CheckDataRecord* Check(int kind, double gamma, int no_method = 0, int no_buckling = 0) {
        CheckDataRecord* c = Create_Check_Data(kind, 3, 3, nullptr);
        c->doubles[0] = gamma;
        c->ints[1] = no_method;
        c->ints[2] = no_buckling;
        return c;
    }
    FILE* stream_ = nullptr;
    int edition_ = 0;
};

TEST_F(MemberTexts, SectionDescriptions) {
    // A general section: A 0.0125 m², W_o -0.00045 m³ (printed positive), W_u 0.0005 m³.
    Member general(Description::By_Values(0.0125f, 0.0001f, -0.00045f, 0.0005f));
    Print_Member_Section(nullptr, 1, general.ints, general.values, general.name, 1);
    EXPECT_EQ(Text(), cp850("   Allgemeiner Querschnitt:  A = 125.0 cm╬/2╬r,  W╬\\o╬r = 450.0 cm╬/3╬r,  "
                            "W╬\\u╬r = 500.0 cm╬/3╬r\n"));

    // A plane tube d 10 cm, t 0.8 cm: r_a = 5.0, r_i = 4.2; A = π (25 − 17.64) = 23.1 cm².
    Member tube(Description::Parametric(7, {10.0f, 0.0f, 0.8f}));
    Print_Member_Section(nullptr, 1, tube.ints, tube.values, tube.name, 0);
    const std::string t = Text();
    const std::string head = cp850("   Querschnitts-Typ 8:  Rohr\n   Querschnittsgeometrie:  r╬\\a╬r = 5.0 cm,  "
                                   "r╬\\i╬r = 4.2 cm\n   Querschnittswerte:  A = ");
    ASSERT_EQ(t.substr(0, head.size()), head) << t;
    // The model's area as it delivers it (its outline approximates the circle).
    EXPECT_NEAR(std::stod(t.substr(head.size())), 23.12, 0.15);
    EXPECT_EQ(t.find("Torsion"), std::string::npos);  // a plane member prints no torsion line

    // Spatial, the same tube: type number S7 and the torsion line.
    Print_Member_Section(nullptr, 1, tube.ints, tube.values, tube.name, 1);
    EXPECT_EQ(Text().substr(0, 30), "   Querschnitts-Typ S7:  Rohr\n");
}

TEST_F(MemberTexts, RolledSectionsNameTheirTurn) {
    struct {
        bool turned;
        int spatial;
        const char* line;
    } cases[] = {
        {true, 0, "   Profil HE200B, Biegung um die z-Achse\n"},
        {false, 0, "   Profil HE200B, Biegung um die y-Achse\n"},
        {true, 1, cp850("   Profil HE200B (90° gedreht)\n")},
        {false, 1, "   Profil HE200B\n"},
    };
    Use_Built_Catalogue();
    for (const auto& c : cases) {
        Member heb(Description::Rolled("HE200B", c.turned));
        heb.ints[5] = 0;  // a rolled section of type 0 prints no values
        ASSERT_GT(heb.ints[3], 0);
        Print_Member_Section(nullptr, 1, heb.ints, heb.values, heb.name, c.spatial);
        EXPECT_EQ(Text(), c.line);
    }
}

TEST_F(MemberTexts, FireAndInteractionLines) {
    // EN steel S235 (grade 5): an I-section h 20, b 10, s 0.6, t 1.0 cm has
    // 10 mm as its largest plate, f_y,k 235; in fire 500 °C with k_y,fi 0.78:
    // 235 · 0.78 = 183.30.
    Member bar(Description::Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}));
    bar.ints[0] = 2;
    bar.ints[1] = 5;
    bar.values[16] = Code_Word(2);
    bar.values[19] = Code_Word(0x2000);
    bar.values[73] = 500.0f;
    bar.values[71] = 0.78f;
    described = &bar;
    const MemberCheckOptions fire{1, kOptionFireAllowed};
    Print_Member_Material_And_Section(&fire, 1, 0);
    const std::string t = Text();
    EXPECT_EQ(t.substr(0, t.find("Querschnitts-Typ")),
              cp850("   Material (EN 1993):  Stahl S235,  t╬\\max╬r = 10 mm\n   Brandfall:  T╬\\fi╬r = 500.00 °C,  "
                    "f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = 235 * 0.7800 MN/m╬/2╬r = 183.30 MN/m╬/2╬r\n   "));

    // Condition 5 (ring): d_M 0.2 m, t 0.01 m, f 235000 kN/m².
    Member ring(Description::Parametric(7, {20.0f, 0.0f, 1.0f}));
    ring.ints[1] = 5;
    ring.ints[6] = 5;
    ring.values[16] = Code_Word(1);
    ring.values[0] = 0.2f;
    ring.values[1] = 0.01f;
    ring.values[4] = 235000.0f;
    described = &ring;
    const MemberCheckOptions en{1, 0};
    Print_Member_Material_And_Section(&en, 1, 0);
    const std::string r = Text();
    const std::string tail = cp850("   Interaktionsbedingung 5:  Biegung um y- und z-Achse - Kreisring\n"
                                   "   Interaktionswerte:  d╬\\M╬r = 20.0 cm,  t = 1.0 cm,  β╬\\S╬r = 235.0 MN/m╬/2╬r\n");
    ASSERT_GE(r.size(), tail.size());
    EXPECT_EQ(r.substr(r.size() - tail.size()), tail) << r;
}

TEST_F(MemberTexts, PartialInternalForcesOfAFlatBar) {
    // EN steel, γ_M 1.1, f_y,k 235 (largest plate 20 mm):
    //   f_y,d = 235 / 1.1 = 213.64, τ_R,d = 0.5773502692 · 213.64 = 123.34 MN/m²;
    // flat bar h 20 cm, b 2 cm, A = 0.2 · 0.02 = 0.004 m²:
    //   V_pl = 123343 · 0.004 = 493.4 kN; M_pl,xp = 0.25 · 0.38 · 0.0004 · 123343 = 4.69 kNm;
    //   N_pl = 213636 · 0.004 = 854.5 kN; M_y,pl = 0.25 · 0.2 · 854.5 = 42.73; M_z,pl = 4.27 kNm.
    // El. 755: α 1.5 → 0.8 · 1.5 = 1.200, α 1.25 → 1.000.
    Member bar(Description::Parametric(11, {20.0f, 2.0f}));
    bar.ints[0] = 2;
    bar.ints[1] = 5;
    bar.values[16] = Code_Word(3);
    Set_Plate_Word(bar.values, 15 | kPlasticCodeValid);
    bar.values[52] = 20.0f;
    bar.values[53] = 2.0f;
    bar.values[56] = 1.5f;
    bar.values[57] = 1.25f;
    described = &bar;
    CheckDataRecord* check = Check(211, 1.1, 0, 1);
    Print_Member_Check_Method(1, check, 1);
    EXPECT_EQ(Text(),
              cp850("   Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren ohne Umlagerung:\n"
                    "    γ╬\\M╬r = 1.10,  f╬\\y,d╬r = 213.64 MN/m╬/2╬r,  τ╬\\R,d╬r = 123.34 MN/m╬/2╬r\n"
                    "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  γ╬\\Mη╬r = 1.200,  "
                    "γ╬\\MË╬r = 1.000\n"
                    "    V╬\\pl╬r = 493.4 kN,  M╬\\pl,xp╬r = 4.69 kNm,  N╬\\pl╬r = 854.5 kN,  "
                    "M╬\\y,pl╬r = 42.73 kNm,  M╬\\z,pl╬r = 4.27 kNm\n"
                    "   keine Grenzwerte grenz (c/t)\n"));
    Free_Check_Data(check);
}

TEST_F(MemberTexts, PartLimitForcesOfATwoPlateSection) {
    // Top flange b 10, t 1 cm and web h 18, t 0.6 cm, no bottom flange; γ_M 1.1:
    //   f = 213636, τ = 123343 kN/m²; S = 10 · 1³ + 18 · 0.6³ = 13.888 cm⁴;
    //   top: A = 0.001 m², V = 123.3, M_xp = 0.25 · 0.19 · 0.0001 · 123343 = 0.59,
    //        N = 213.6, M = 0.25 · 0.1 · 213.6 = 5.34, I_T share 10 / 13.888 = 0.72,
    //        eccentricity 2 · (3 − 1) / 10 = 0.40;
    //   web: A = 0.00108 m², V = 133.2, M_xp = 0.25 · 0.354 · 0.000036 · 123343 = 0.39,
    //        N = 230.7, M = 0.25 · 0.18 · 230.7 = 10.38, share 3.888 / 13.888 = 0.28.
    Member t(Description::Parametric(2, {20.0f, 10.0f, 0.6f, 1.0f}));
    t.ints[0] = 2;
    t.ints[1] = 5;
    t.values[16] = Code_Word(3);
    t.values[19] = Code_Word(0x1000);  // no limitation of the limit moments
    Set_Plate_Word(t.values, 2 | kPlasticCodeValid);
    const float v[16] = {1, 0, 3, -9.5f, 0, 0, 0, 0, 10, 1, 18, 0.6f, 0, 0, 1, 1};
    for (int i = 0; i < 16; ++i) t.values[42 + i] = v[i];
    described = &t;
    CheckDataRecord* check = Check(211, 1.1, 0, 1);
    Print_Member_Check_Method(1, check, 1);
    const std::string text = Text();
    const std::string tail =
        cp850("   Keine Begrenzung der Grenzbiegemomente.\n"
              "    plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"
              "     V╬\\pl,o╬r = 123.3,  M╬\\pl,xp,o╬r = 0.59,  N╬\\pl,o╬r = 213.6,  M╬\\pl,o╬r = 5.34,  "
              "I╬\\T,o╬r/I╬\\T╬r = 0.72,  ¢╬\\o╬r = 0.40\n"
              "     V╬\\pl,s╬r = 133.2,  M╬\\pl,xp,s╬r = 0.39,  N╬\\pl,s╬r = 230.7,  M╬\\pl,s╬r = 10.38,  "
              "I╬\\T,s╬r/I╬\\T╬r = 0.28\n"
              "   keine Grenzwerte grenz (c/t)\n");
    ASSERT_GE(text.size(), tail.size()) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    Free_Check_Data(check);
}

TEST_F(MemberTexts, ElasticHeadingsOfBothEditions) {
    Member bar(Description::Parametric(11, {20.0f, 2.0f}));
    bar.ints[0] = 2;
    bar.ints[1] = 5;
    bar.values[16] = Code_Word(2);
    bar.values[18] = Code_Word(1);  // σ
    bar.ints[11] = static_cast<int>((0x4u | 0x10u) << 16 | 0x8u);
    described = &bar;
    CheckDataRecord* check = Check(211, 1.1, 0, 1);
    for (int edition : {0, 1}) {
        edition_ = edition;
        Set_Member_Text_Output(stream_, nullptr, nullptr, 0, edition);
        const char* clause = edition ? "EN 1993-1-1:2025 8.2.1(5)" : "EN 1993-1-1 6.2.1(5)";
        Print_Member_Check_Method(1, check, 1);
        const std::string t = Text();
        EXPECT_EQ(t.substr(0, t.find("):") + 2), std::string("   Elastischer Nachweis (") + clause + "):") << t;
        // The element heading takes its flags from the high half of item 11.
        Print_Elastic_Check_Heading(1, check);
        EXPECT_EQ(Text(), std::string("   Elastischer Nachweis (") + clause +
                              cp850("):  γ╬\\M╬r = 1.10,  Ausnutzung aus σ, σ╬\\v╬r\n"));
    }
    Free_Check_Data(check);

    // Aluminium: El. 747 with the low half (shear); normal stress of one sign
    // names σ once.
    edition_ = 0;
    Set_Member_Text_Output(stream_, nullptr, nullptr, 0, 0);
    CheckDataRecord* alu = Check(261, 1.1);
    Print_Elastic_Check_Heading(1, alu);
    EXPECT_EQ(Text(), cp850("   Elastischer Nachweis (El. 747):  γ╬\\M╬r = 1.10,  Ausnutzung aus τ\n"));
    bar.ints[11] = 0x100 | 0x200;
    Print_Elastic_Check_Heading(1, alu);
    EXPECT_EQ(Text(), cp850("   Elastischer Nachweis (El. 747):  γ╬\\M╬r = 1.10,  Ausnutzung aus σ\n"));
    Free_Check_Data(alu);
}

TEST_F(MemberTexts, InteractionHeadingsByCodeAndEdition) {
    // Condition 5 of a plane ring, γ_M 1.1: β_S,d = 0.001 · 235000 / 1.1 = 213.6 MN/m².
    Member ring(Description::Parametric(7, {20.0f, 0.0f, 1.0f}));
    ring.ints[0] = 2;
    ring.ints[1] = 5;
    ring.ints[6] = 5;
    ring.values[16] = Code_Word(1);
    ring.values[4] = 235000.0f;
    described = &ring;
    const struct {
        int kind;
        int edition;
        const char* clause;
    } cases[] = {
        {211, 0, "EN 1993-1-1 6.2.1(6)"},
        {211, 1, "EN 1993-1-1:2025 8.2.1(6)"},
        {261, 0, "EN 1993-1-1 6.2.1(6)"},  // aluminium too
        {1, 0, "El. 757"},                  // an unknown kind reads DIN 18800
    };
    for (const auto& c : cases) {
        edition_ = c.edition;
        Set_Member_Text_Output(stream_, nullptr, nullptr, 0, c.edition);
        CheckDataRecord* check = Check(c.kind, 1.1, 0, 1);
        Print_Member_Check_Method(1, check, 0);
        const std::string t = Text();
        EXPECT_EQ(t.substr(0, t.find('\n') + 1),
                  std::string("   Plastischer Nachweis (") + c.clause +
                      cp850("):  Interaktion 5,  γ╬\\M╬r = 1.10,  β╬\\S,d╬r = 213.6 MN/m╬/2╬r\n"))
            << c.kind;
        Free_Check_Data(check);
    }
    described = nullptr;
}

TEST_F(MemberTexts, NoDescriptionPrintsNothing) {
    described = nullptr;
    CheckDataRecord* check = Check(211, 1.1);
    const MemberCheckOptions en{1, 0};
    Print_Member_Material_And_Section(&en, 1, 1);
    Print_Rod_Material(&en, 1);
    Print_Member_Check_Method(1, check, 1);
    Print_Elastic_Check_Heading(1, check);
    EXPECT_EQ(Text(), "");
    double s[4] = {1, 1, 1, 1};
    EXPECT_EQ(Member_Edge_Stresses(1, 1, 1, nullptr, nullptr, nullptr, &s[0], &s[1], &s[2], &s[3], 1, nullptr, 0), 0);
    for (double x : s) EXPECT_EQ(x, 0.0);
    Free_Check_Data(check);
}

TEST_F(MemberTexts, EdgeStressesOfAGeneralSection) {
    // N 100 kN, M_y 20 kNm, A 0.01 m², W_o 0.0002, W_u 0.00025 m³:
    //   σ_N = 0.001 · 100 / 0.01 = 10; σ1 = σ2 = 10 + 0.001 · 20 / 0.00025 = 90;
    //   σ3 = σ4 = 10 − 0.001 · 20 / 0.0002 = −90 MN/m².
    Member g(Description::By_Values(0.01f, 0.0001f, 0.0002f, 0.00025f));
    double s[4] = {};
    for (int kind : {2, 5, 8}) {
        g.ints[0] = kind;
        ASSERT_EQ(Member_Edge_Stresses(100, 20, 7, g.ints, g.name, g.values, &s[0], &s[1], &s[2], &s[3], 1, nullptr,
                                       0), 1);
        EXPECT_NEAR(s[0], 90.0, 1e-4);
        EXPECT_NEAR(s[1], 90.0, 1e-4);
        EXPECT_NEAR(s[2], -90.0, 1e-4);
        EXPECT_NEAR(s[3], -90.0, 1e-4);
    }
    g.ints[0] = 3;
    EXPECT_EQ(Member_Edge_Stresses(100, 20, 7, g.ints, g.name, g.values, &s[0], &s[1], &s[2], &s[3], 1, nullptr, 0),
              0);
    EXPECT_EQ(s[0], 0.0);
}

TEST(PlateUtilisations, EachKindAgainstItsStrength) {
    PlateSurfaceStresses st{};
    st.v[kPlateSigma1Max] = 150;
    st.v[kPlateSigma2Min] = -200;
    st.v[kPlateTauMax] = 60;
    st.v[kPlateEquivalentMax] = 190;
    st.v[kPlateSigma1MaxFace] = 1;
    st.v[kPlateSigma2MinFace] = -1;
    st.v[kPlateTauMaxAt] = 0;
    st.v[kPlateEquivalentMaxAt] = 0.5;
    const double f[4] = {213.636, 213.636, 123.343, 213.636};
    double u[kPlateUtilisations] = {};
    // 200 / 213.636 = 0.93617, 150 / 213.636 = 0.70213, 60 / 123.343 = 0.48645,
    // 190 / 213.636 = 0.88936: compression governs at face -1.
    std::uint32_t flags = 0x4 | 0x8 | 0x10;
    ASSERT_EQ(Plate_Stress_Utilisations(&flags, f, &st, u), 1);
    EXPECT_NEAR(u[kPlateUc], 0.93617, 1e-5);
    EXPECT_NEAR(u[kPlateUt], 0.70213, 1e-5);
    EXPECT_NEAR(u[kPlateUtau], 0.48645, 1e-5);
    EXPECT_NEAR(u[kPlateUv], 0.88936, 1e-5);
    EXPECT_NEAR(u[kPlateUmax], 0.93617, 1e-5);
    EXPECT_NEAR(u[kPlateUnormal], 0.93617, 1e-5);
    EXPECT_EQ(u[kPlateUface], -1.0);

    // Tension only (0x200): U_c 0, U_t governs at face +1.
    flags = 0x200;
    ASSERT_EQ(Plate_Stress_Utilisations(&flags, f, &st, u), 1);
    EXPECT_EQ(u[kPlateUc], 0.0);
    EXPECT_NEAR(u[kPlateUmax], 0.70213, 1e-5);
    EXPECT_EQ(u[kPlateUface], 1.0);

    // Equal utilisations keep the earlier kind.
    st.v[kPlateSigma1Max] = 200;
    flags = 0x4;
    ASSERT_EQ(Plate_Stress_Utilisations(&flags, f, &st, u), 1);
    EXPECT_EQ(u[kPlateUface], -1.0);
    EXPECT_EQ(Plate_Stress_Utilisations(nullptr, f, &st, u), 0);
}

}  // namespace
