// The column web: ω for the interaction with shear, ρ for web buckling, the
// rectangle moduli, and the supplementary web plates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/column_web.h"
#include "component_test_support.h"
#include "listout/report_markup.h"
#include "support/list_capture.h"

namespace {

class ColumnWeb : public ::testing::Test {
protected:
    ComponentScope scope;

    template <typename Print>
    std::string Lines(Print print) {
        ListCapture cap;
        print(cap.stream());
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

// EN 1993-1-8 Table 6.3 with b_eff 200, t_w 10, A_v 4000:
//   x = (200 · 10 / 4000)² = 0.25
//   ω_1 = 1 / (1 + 1.3 · 0.25)^½ = 1 / 1.325^½ = 0.86874
//   ω_2 = 1 / (1 + 5.2 · 0.25)^½ = 1 / 2.3^½   = 0.65938
TEST_F(ColumnWeb, OmegaFollowsTheTransformationParameter) {
    const double w1 = 0.868744, w2 = 0.659380;
    struct Case { double beta, want; };
    const Case cases[] = {
        {-0.5, -1.0},
        {-0.0005, 1.0},                      // within the tolerance of 0
        {0.0, 1.0},
        {0.5, 1.0},
        {0.75, w1 + 2 * 0.25 * (1 - w1)},    // 0.93437
        {1.0, w1},
        {1.0005, w1},
        {1.5, w1 + 0.5 * (w2 - w1)},         // 0.76406
        {2.0, w2},
        {2.0005, w2},
        {2.5, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beta);
        EXPECT_NEAR(Shear_Interaction_Omega(200.0, 10.0, 4000.0, c.beta, nullptr, 2), c.want, 1e-5);
    }
    // b_eff · t_w = A_v: ω_1 = 1/2.3^½ and at β 0.75 halfway to 1.
    const double w = 1.0 / std::sqrt(2.3);
    EXPECT_NEAR(Shear_Interaction_Omega(400.0, 10.0, 4000.0, 0.75, nullptr, 0), w + 0.5 * (1 - w), 1e-12);
    // Without a shear area nothing is left of the web.
    EXPECT_EQ(Shear_Interaction_Omega(200.0, 10.0, 0.0, 1.0, nullptr, 0), 0.0);
}

TEST_F(ColumnWeb, OmegaPrintout) {
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 1.5, list, 1); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung 1 < β < 2  ⇒  ω = 0.764\n"));
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 1.5, list, 2); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung 1 < β < 2  ⇒  "
                    "ω = ω╬\\1╬r + (β-1)╬/.╬r(ω╬\\2╬r-ω╬\\1╬r) = 0.764\n"
                    "  mit  ω╬\\1╬r = 1 / [1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = 0.869,  "
                    "ω╬\\2╬r = 1 / [1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = 0.659,  "
                    "b╬\\eff╬r = 200.0 mm,  t╬\\w╬r = 10.0 mm\n"));
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 0.2, list, 2); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung: 0 ≤ β ≤ 0.5  ⇒  ω = 1.000\n"));
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 2.0, list, 2); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung β = 2  ⇒  ω = ω╬\\2╬r = 0.659\n"
                    "  mit  ω╬\\2╬r = 1 / [1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = 0.659,  "
                    "b╬\\eff╬r = 200.0 mm,  t╬\\w╬r = 10.0 mm\n"));
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, -1.0, list, 1); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung β < 0  ") + std::string(Mark_Not_Ok()) +
                  "\n");
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 3.0, list, 1); }),
              cp850("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung\n"));
    EXPECT_EQ(Lines([](FILE* list) { Shear_Interaction_Omega(200.0, 10.0, 4000.0, 1.5, list, 0); }), "");
}

// λ_p = 0.932 · (b_eff,c · d_w · f_y / (E · t_w²))^½, ρ = (λ_p − 0.2)/λ_p² above 0.72.
TEST_F(ColumnWeb, RhoFollowsThePlateSlenderness) {
    // 250 · 200 · 355 = 17 750 000; 210 000 · 6.5² = 8 872 500;
    // λ_p = 0.932 · 2.00056^½ = 1.3182; ρ = 1.1182 / 1.7377 = 0.6435
    EXPECT_NEAR(Web_Buckling_Rho(250.0, 200.0, 210000.0, 6.5, 355.0, nullptr, 0), 0.64350, 5e-5);
    // 100 · 100 · f_y / (210 000 · 10²) = f_y / 2100: f_y = 2100 (λ/0.932)² gives λ_p = λ.
    const auto f_y_for = [](double lambda) { return 2100.0 * std::pow(lambda / 0.932, 2); };
    EXPECT_NEAR(Web_Buckling_Rho(100.0, 100.0, 210000.0, 10.0, f_y_for(1.0), nullptr, 0), 0.8, 1e-12);
    EXPECT_EQ(Web_Buckling_Rho(100.0, 100.0, 210000.0, 10.0, f_y_for(0.72), nullptr, 0), 1.0);
    EXPECT_EQ(Web_Buckling_Rho(100.0, 100.0, 210000.0, 10.0, f_y_for(0.7205), nullptr, 0), 1.0);  // within 0.001
    EXPECT_EQ(Web_Buckling_Rho(250.0, 200.0, 210000.0, 0.0, 355.0, nullptr, 0), 0.0);

    EXPECT_EQ(Lines([](FILE* list) { Web_Buckling_Rho(250.0, 200.0, 210000.0, 6.5, 355.0, list, 2); }),
              cp850("Plattenschlankheitsgrad λ╬\\p╬r = 0.932╬/.╬r[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / "
                    "(E╬/.╬rt╬\\w╬r╬/2╬r)]╬/1/2╬r = 1.318,  E = 210000 N/mm²\n"
                    "Abminderungsbeiwert für Stegbeulen ρ = (λ╬\\p╬r-0.2) / λ╬\\p╬r╬/2╬r = 0.643  für λ╬\\p╬r > 0.72\n"));
    EXPECT_EQ(Lines([&](FILE* list) { Web_Buckling_Rho(100.0, 100.0, 210000.0, 10.0, f_y_for(0.5), list, 1); }),
              cp850("Plattenschlankheitsgrad λ╬\\p╬r = 0.932╬/.╬r[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / "
                    "(E╬/.╬rt╬\\w╬r╬/2╬r)]╬/1/2╬r = 0.500\n"
                    "Abminderungsbeiwert für Stegbeulen ρ = 1  für λ╬\\p╬r ≤ 0.72\n"));
}

TEST_F(ColumnWeb, RectangleModuliAndPanelArea) {
    EXPECT_NEAR(Rect_Elastic_Modulus(10.0, 100.0), 16666.667, 0.001);  // 10 · 100² / 6
    EXPECT_EQ(Rect_Plastic_Modulus(10.0, 100.0), 25000.0);             // 10 · 100² / 4
    EXPECT_EQ(Web_Panel_Shear_Area(1234.5, 3, 300.0, 20.0, 15.0, 9.0, stdout, 2), 1234.5);
    EXPECT_EQ(Web_Panel_Shear_Area(-1.0, 0, 0.0, 0.0, 0.0, 0.0, nullptr, 0), -1.0);
}

// EN 1993-1-8 6.2.6.1(6): A_v + b_s · t_wc with the plate no thicker than the web.
TEST_F(ColumnWeb, WebPlateAddsOnePlateAtMostAsThickAsTheWeb) {
    struct Case { const char* what; int n_s; double b_s, t_s, t_wc, want; };
    const Case cases[] = {
        {"t_s 10 on t_wc 8: 3000 + 180 · 8", 1, 180.0, 10.0, 8.0, 4440.0},
        {"no thickness: the web's, 3000 + 200 · 8", 1, 200.0, 0.0, 8.0, 4600.0},
        {"t_s 12 limited to 8", 1, 200.0, 12.0, 8.0, 4600.0},
        {"t_s 6 thinner than the web: 3000 + 200 · 6", 1, 200.0, 6.0, 8.0, 4200.0},
        {"two plates count as one", 2, 200.0, 12.0, 8.0, 4600.0},
        {"no plate", 0, 200.0, 12.0, 8.0, 3000.0},
        {"no web either", 1, 200.0, 0.0, 0.0, 3000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Web_Plate_Shear_Area(3000.0, c.n_s, c.b_s, c.t_s, 500.0, c.t_wc, 1, nullptr, 2), c.want, 1e-9);
    }
}

TEST_F(ColumnWeb, WebPlatePrintout) {
    EXPECT_EQ(Lines([](FILE* list) { Web_Plate_Shear_Area(3000.0, 1, 180.0, 10.0, 0.0, 8.0, 0, list, 2); }),
              cp850("Anordnung von zusätzlichen Stegblechen:\n"
                    "Stegblech an den Stützensteg geschweißt\n"
                    "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ⇒  t╬\\s╬r = t╬\\wc╬r = 8.0 mm\n"
                    "Schubfläche ohne Verstärkung A╬\\v╬r' = 30.00 cm²\n"
                    "Vergrößerung der Schubfläche um ΔA╬\\v╬r = b╬\\s╬r╬/.╬rΔt╬\\s╬r = 14.40 cm²,  b╬\\s╬r = 180.0 mm\n"
                    "Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+ΔA╬\\v╬r = 44.40 cm²\n"));
    // 8.05 is within 0.1 of the web: no limiting line.
    const std::string close = Lines([](FILE* list) { Web_Plate_Shear_Area(3000.0, 2, 200.0, 8.05, 0.0, 8.0, 0, list, 2); });
    EXPECT_EQ(close.find("Stegblechdicke"), std::string::npos);
    EXPECT_NE(close.find(cp850("geschweißt, nur ein Stegblech wird berücksichtigt ") + kNote + "\n"), std::string::npos)
        << close;
    EXPECT_EQ(Lines([](FILE* list) { Web_Plate_Shear_Area(3000.0, 1, 180.0, 10.0, 0.0, 8.0, 0, list, 1); }),
              cp850("Schubfläche mit Verstärkung A╬\\v╬r = 44.40 cm²\n"));
    EXPECT_EQ(Lines([](FILE* list) { Web_Plate_Shear_Area(3000.0, 0, 180.0, 10.0, 0.0, 8.0, 0, list, 2); }),
              cp850("Schubfläche A╬\\v╬r = 30.00 cm²\n"));
}

PlateRecord Web_Plate(int grade_row, double t, double b) {
    PlateRecord p = Grade_Plate(grade_row, t);
    p.b = b;
    return p;
}

TEST_F(ColumnWeb, WebPlateWiderThanTheWebNeedsReview) {
    ListNotes notes{};  // the list's: the hint it owes
    const PlateRecord plate = Web_Plate(0, 10.0, 260.0);
    EXPECT_EQ(Lines([&](FILE* list) { EXPECT_EQ(Check_Web_Plate(&plate, 0.0, 8.0, 200.0, 250.0, nullptr, 0, list, 0, &notes), 1); }),
              cp850("Stegblechbreite b╬\\s╬r = 260.0 mm  >  h╬\\wc╬r = 250.0 mm\n") + kPurple +
                  cp850("Abmessungen des Stegblechs überprüfen !") + kColourOff + "\n");
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&plate, 0.0, 8.0, 200.0, 250.0, nullptr, 1, list, 0, &notes); }),
              cp850("Stegblechbreite b╬\\s╬r = 260.0 mm  >  h╬\\wc╬r = 250.0 mm  ") + std::string(Mark_Not_Ok()) + "\n");
    EXPECT_EQ(notes.di3_hint, 0);  // the web height is no EC 3 condition
    const PlateRecord fits = Web_Plate(0, 10.0, 250.05);
    EXPECT_EQ(Check_Web_Plate(&fits, 0.0, 8.0, 200.0, 250.0, nullptr, 0, nullptr, 0, &notes), 0);
    const PlateRecord none = Web_Plate(0, 10.0, 0.0);
    EXPECT_EQ(Lines([&](FILE* list) { EXPECT_EQ(Check_Web_Plate(&none, 5.0, 8.0, 200.0, 150.0, nullptr, 1, list, 0, &notes), 0); }),
              "");
}

TEST_F(ColumnWeb, WebPlateConditionsRaiseTheHint) {
    ListNotes notes{};  // the list's: the hint it owes
    const std::string condition = Mark_DI3_Condition();
    // Thinner than the web (6 < 8 − 0.05).
    const PlateRecord thin = Web_Plate(0, 6.0, 200.0);
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&thin, 0.0, 8.0, 200.0, 250.0, nullptr, 1, list, 0, &notes); }),
              cp850("Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke t╬\\wc╬r = 8.0 mm  ") + condition + "\n");
    EXPECT_EQ(notes.di3_hint, 1);
    notes = ListNotes{};
    // Narrower than d_c − 2√2·a_s = 200 − 14.14 = 185.9 mm.
    const PlateRecord narrow = Web_Plate(0, 10.0, 150.0);
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&narrow, 5.0, 8.0, 200.0, 250.0, nullptr, 1, list, 0, &notes); }),
              cp850("Stegblechbreite b╬\\s╬r = 150.0 mm < d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 185.9 mm  ") + condition + "\n");
    EXPECT_EQ(notes.di3_hint, 1);
    notes = ListNotes{};
    // A plate of S235 on a column of S355.
    const PlateRecord weak = Web_Plate(0, 10.0, 200.0);
    const MaterialRecord column = Grade_Plate(2, 10.0).material;
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&weak, 0.0, 8.0, 180.0, 250.0, &column, 1, list, 0, &notes); }),
              cp850("Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil  ") + condition + "\n");
    EXPECT_EQ(notes.di3_hint, 1);
    notes = ListNotes{};
    // The column's steel: nothing to say outside verbose mode.
    const PlateRecord same = Web_Plate(2, 10.0, 200.0);
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&same, 0.0, 8.0, 180.0, 250.0, &column, 1, list, 0, &notes); }), "");
    EXPECT_EQ(notes.di3_hint, 0);
}

// Verbose: every rule met is printed. Without thickness the plate is taken
// as thick as the web: 40 · ε · t_wc = 40 · 1 · 8 = 320 mm.
TEST_F(ColumnWeb, WebPlateVerboseShowsTheRulesMet) {
    ListNotes notes{};  // the list's: the hint it owes
    const PlateRecord plate = Web_Plate(0, 0.0, 200.0);
    const std::string ok = Mark_Ok_Purple();
    EXPECT_EQ(Lines([&](FILE* list) { Check_Web_Plate(&plate, 0.0, 8.0, 180.0, 250.0, nullptr, 1, list, 1, &notes); }),
              cp850("Stegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = 8.0 mm\n"
                    "Stegblechbreite b╬\\s╬r = 200.0 mm < 40╬/.╬rε╬/.╬rt╬\\s╬r = 320.00 mm,  ε = 1.00  ") +
                  ok + "\n" + cp850("Stegblechbreite b╬\\s╬r = 200.0 mm  <  h╬\\wc╬r = 250.0 mm  ") + ok + "\n" +
                  cp850("Stegblechbreite b╬\\s╬r = 200.0 mm > d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 180.0 mm  ") + ok +
                  "\n" + cp850("Stahlfestigkeit Stegblech ≥ Stahlfestigkeit Stützenprofil  ") + ok + "\n");
    EXPECT_EQ(notes.di3_hint, 0);
}

}  // namespace
