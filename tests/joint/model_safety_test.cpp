// Safety of the hinge model at the main beam and at the secondary beam:
// plate length and height, ductility d/t ≥ 2.8·(f_y/f_ub)^½, rotation
// capacity and the weld condition of EN 1993-1-8, 4.9(6).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/model_safety.h"
#include "side_check_support.h"

namespace {

// β_w/√2 · f_y/f_u · γ_M2/γ_M0 for S235 (235/360), β_w 0.8, γ_M2 1.25, γ_M0 1.0:
// 0.565685 · 0.652778 · 1.25 = 0.461581 (times t gives a_w,req).
constexpr double kThroatPerThickness = 0.8 / 1.4142135623730951 * 235.0 / 360.0 * 1.25;

class ModelSafetyCheck : public SideCheckTest {
protected:
    void SetUp() override {
        SideCheckTest::SetUp();
        End_Plate();
        right->beam.d_w = 250.0;
        Bolt(&right->fastener_a, kSizeM16, kClass10_9);  // d 16, f_ub 1000
        rec->method = kMethodEccs;
    }

    void Left_Side_Too() {
        ConnectionSide* left = &rec->side[kSideLeft];
        left->present = 1;
        left->beam.t_w = 8.0;
        Steel(&left->beam.material, 8.0);
    }

    void Fin_Plate(double b, double l, double t) {
        rec->type = kTypeFinPlate;
        rec->hinge_at_main_beam = 1;
        PlateRecord& p = right->plates[kFinPlate];
        Init_Plate(&p);
        p.b = b, p.l = l, p.t = t;
        Steel(&p.material, t);
        right->n_y = 1;
        right->d_y[0] = 40.0;
        right->s = 10.0;
        right->ue_u = 30.0;
        right->e_u = 0.0;
    }

    // Runs the check with a list; the result and the text lines.
    int Run(bool ht, int intermediate, std::string* text) {
        ListCapture cap;
        const int result = ht ? Check_ModelSafetyHT(rec.get(), kSideRight, cap.stream(), intermediate)
                              : Check_ModelSafetyNT(rec.get(), kSideRight, cap.stream(), intermediate);
        VuzWrt_EndText(cap.stream());
        *text = Text_Lines(cap.bytes());
        return result;
    }
};

std::string Ok() { return Mark_Ok(); }
std::string Red_Conclusion() { return kRed + cp850("Sicherheit nicht gewährleistet !!") + kColourOff + "\n"; }

TEST_F(ModelSafetyCheck, EndPlateDuctilityUnderEccsPrintedInFull) {
    // limit = 2.8·(235/1000)^½ = 2.8·0.484768 = 1.357; d/t_p = 16/10 = 1.600;
    // the web 8.6 of the main beam (S235): 16/8.6 = 1.860 against the same limit.
    std::string text;
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_EQ(text, std::string(cp850("╬_Sicherheit der Modellbildung (HT)\n")) +
                        cp850("l╬\\p╬r = 200.0 mm < d╬\\w╬r = 250.0 mm ") + Ok() + "\n" +
                        cp850("d/t╬\\p╬r = 1.600 > 2.8╬/.╬r(f╬\\yp╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + Ok() + "\n" +
                        cp850("d/t╬\\w╬r = 1.860 > 2.8╬/.╬r(f╬\\y╬\\w╬r╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + Ok() + "\n");
}

TEST_F(ModelSafetyCheck, ThickPlateIsMadeGoodByTheSupportOnlyFromOneSide) {
    // t_p 12: 16/12 = 1.333 < 1.357 fails; the web 8.6 (1.860) holds.
    right->plates[kEndPlate].t = 12.0;
    std::string text;
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Run(true, 1, &text), 0);
    // The web's condition suffices: the plate's, not met, is a remark under
    // the proof ("(Hinweis)", which the list's legend explains), no "!!".
    EXPECT_NE(text.find(cp850("d/t╬\\p╬r = 1.333 < 2.8╬/.╬r(f╬\\yp╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") +
                        std::string(Mark_Remark(nullptr)) + "\n"),
              std::string::npos)
        << text;

    // Beams on both sides of the web: the web does not count.
    Left_Side_Too();
    EXPECT_EQ(Run(true, 0, &text), 1);
    EXPECT_EQ(text, cp850("d/t╬\\p╬r = 1.333 < 2.8╬/.╬r(f╬\\yp╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + kNote + "\n" +
                        cp850("Anschluss nur einseitig möglich ") + kErrorMark + "\n" +
                        cp850("d/t╬\\w╬r = 1.860 > 2.8╬/.╬r(f╬\\y╬\\w╬r╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + Ok() + "\n" +
                        cp850("keine Bedingung erfüllt ") + kErrorMark + "\n" + Red_Conclusion());

    // ECCS with the prerequisites ignored: printed all the same, result 0;
    // the failed prerequisites are named as waived, in purple, not in the
    // red of a failure, and the record keeps the waiver for the proof's words.
    rec->ignore_prerequisites = 1;
    rec->prerequisites_waived = 0;
    EXPECT_EQ(Run(true, 0, &text), 0);
    const std::string waived = std::string(Mark_Purple_Text("(Voraussetzung ignoriert)")) + " " + kNote;
    EXPECT_EQ(text, cp850("d/t╬\\p╬r = 1.333 < 2.8╬/.╬r(f╬\\yp╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + kNote + "\n" +
                        cp850("Anschluss nur einseitig möglich ") + waived + "\n" +
                        cp850("d/t╬\\w╬r = 1.860 > 2.8╬/.╬r(f╬\\y╬\\w╬r╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + Ok() + "\n" +
                        cp850("keine Bedingung erfüllt ") + waived + "\n" + kPurple +
                        cp850("Voraussetzungen nicht erfüllt (ignoriert)") + kColourOff + "\n");
    EXPECT_EQ(text.find(kRed), std::string::npos);
    EXPECT_EQ(rec->prerequisites_waived, 1);
}

TEST_F(ModelSafetyCheck, ColumnFlangeOnTheSideOfTheBeam) {
    // t_p 12 fails (1.333). Column flanges: top 10 (left side), bottom 20
    // (right side). Right: 16/20 = 0.800 < 1.357 - 0.1 fails as well, so
    // neither holds: min t = 12, max erf t = 16/1.357 = 11.79 mm.
    rec->support = kSupportColumnFlange;
    rec->main_beam.t_fo = 10.0;
    rec->main_beam.t_fu = 20.0;
    right->plates[kEndPlate].t = 12.0;
    Left_Side_Too();  // the two-sided rule does not apply to a column flange
    std::string text;
    EXPECT_EQ(Run(true, 0, &text), 1);
    EXPECT_EQ(text, cp850("d/t╬\\p╬r = 1.333 < 2.8╬/.╬r(f╬\\yp╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + kNote + "\n" +
                        cp850("d/t╬\\f╬r = 0.800 < 2.8╬/.╬r(f╬\\y╬\\f╬r╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 ") + kNote + "\n" +
                        cp850("keine Bedingung erfüllt ") + kErrorMark +
                        cp850("╬r  ê  min t = 12.0 mm > max erf t = 11.79 mm\n") + Red_Conclusion());

    // A flange of 12.5: 16/12.5 = 1.280 < 1.357 but within 0.1, the support
    // condition holds on its tolerance and the line says so.
    rec->main_beam.t_fu = 12.5;
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_NE(text.find(cp850("d/t╬\\f╬r = 1.280 < 2.8╬/.╬r(f╬\\y╬\\f╬r╬r/f╬\\ub╬r)╬/1/2╬r = 1.357 (0.1 Toleranz) ") +
                        Ok() + "\n"),
              std::string::npos)
        << text;

    // The left side is checked against the top flange: 16/10 = 1.600 holds.
    rec->side[kSideLeft] = rec->side[kSideRight];
    EXPECT_EQ(Check_ModelSafetyHT(rec.get(), kSideLeft, nullptr, 0), 0);
}

TEST_F(ModelSafetyCheck, PlateLongerThanTheStraightWebDepth) {
    std::string text;
    right->plates[kEndPlate].l = 250.05;
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_EQ(text, "");
    right->plates[kEndPlate].l = 250.2;
    EXPECT_EQ(Run(true, 0, &text), 1);
    EXPECT_EQ(text, cp850("l╬\\p╬r = 250.2 mm > d╬\\w╬r = 250.0 mm ") + kErrorMark + "\n" + Red_Conclusion());
    rec->subcomponent_a = 1;  // sizing: shown, never failing
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_NE(text.find(cp850("l╬\\p╬r = 250.2 mm > d╬\\w╬r")), std::string::npos);
}

TEST_F(ModelSafetyCheck, ConventionalCleatsAreOutOfScope) {
    rec->method = kMethodConventional;
    Cleats();
    rec->model_safety = 1;
    right->b_a = 1000.0;  // would fail every check
    std::string text;
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(ModelSafetyCheck, EndPlateWeldNotWeakerThanTheWeb) {
    // a_w,req = 0.8/√2 · 235/360 · 1.25/1.0 · 7.1 = 0.461581 · 7.1 = 3.277 mm.
    rec->method = kMethodConventional;
    rec->model_safety = 1;
    right->beam.t_w = 7.1;
    right->a_w = 3.0;  // < 3.277 - 0.1
    std::string text;
    EXPECT_EQ(Run(true, 0, &text), 1);
    EXPECT_EQ(text, cp850("a╬\\w╬r = 3.0 mm < erf a╬\\w╬r = ╗╬\\w╬r/2╬/1/2╬r╬/.╬rf╬\\y╬r/f╬\\u╬r╬/.╬r└╬\\M2╬r/└╬\\M0╬r╬/."
                          "╬rt╬\\w╬r = 3.28 mm ") +
                        kErrorMark + cp850("╬r\n"));  // no red conclusion under the conventional method
    // Within 0.1 of 3.277 it passes: the sign stays the true "<", and the line
    // names the tolerance the pass rests on.
    right->a_w = 3.2;
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_NE(text.find(cp850("a╬\\w╬r = 3.2 mm < erf a╬\\w╬r")), std::string::npos);
    EXPECT_NE(text.find(cp850(" = 3.28 mm (0.1 mm Toleranz) ") + Ok() + cp850("╬r  (s. EC 3-1-8, 4.9(6))\n")),
              std::string::npos);
    // Above the requirement no tolerance is named.
    right->a_w = 3.5;
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_NE(text.find(cp850("a╬\\w╬r = 3.5 mm > erf a╬\\w╬r")), std::string::npos);
    EXPECT_NE(text.find(cp850(" = 3.28 mm ") + Ok() + cp850("╬r  (s. EC 3-1-8, 4.9(6))\n")), std::string::npos);
    right->a_w = 0.0;  // no weld given: skipped
    EXPECT_EQ(Run(true, 1, &text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(ModelSafetyCheck, EndPlateWeldSizedToAtLeastThreeMillimetres) {
    rec->method = kMethodConventional;
    rec->model_safety = 1;
    rec->subcomponent_a = 1;
    right->beam.t_w = 2.5 / kThroatPerThickness;  // a_w,req = 2.50 mm
    right->a_w = 1.0;
    std::string text;
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_DOUBLE_EQ(right->a_w, 3.0);
    EXPECT_EQ(text, cp850("erf a╬\\w╬r = ╗╬\\w╬r/2╬/1/2╬r╬/.╬rf╬\\y╬r/f╬\\u╬r╬/.╬r└╬\\M2╬r/└╬\\M0╬r╬/.╬rt╬\\w╬r = 2.50 mm"
                          " < 3 mm  ê  erf a╬\\w╬r = 3 mm\n"));
    right->beam.t_w = 2.995 / kThroatPerThickness;
    EXPECT_EQ(Run(true, 0, &text), 0);
    EXPECT_DOUBLE_EQ(right->a_w, 3.0);
    EXPECT_EQ(text.find("< 3 mm"), std::string::npos);
    right->beam.t_w = 10.0;  // 4.616 mm
    Check_ModelSafetyHT(rec.get(), kSideRight, nullptr, 0);
    EXPECT_NEAR(right->a_w, 4.6158, 1e-4);
}

TEST_F(ModelSafetyCheck, RotationCapacityAboutTheBoltGroup) {
    // One column: z = l - y_1 = 110 - 40 = 70; q = b_F/2 + (ü_u - e_u) = 100 + 30
    // = 130; z_lim = (60² + 130²)^½ = 143.18; Φ = arcsin(70/143.18) -
    // arctan(60/130) = 0.51067 - 0.43240 = 0.078.
    Fin_Plate(200.0, 110.0, 10.0);
    std::string text;
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_EQ(text, std::string(cp850("╬_Sicherheit der Modellbildung (NT)\n")) +
                        cp850("b╬\\F╬r = 200.0 mm < d╬\\w╬r = 250.0 mm ") + Ok() + "\n" +
                        cp850("Hebelarm z = 70.0 mm,  z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+ü╬\\u╬r-e╬\\u╬r)²)╬/1/2╬r = "
                              "((70.0-10.0)² + (200.0/2+30.0-0.0)²)╬/1/2╬r = 143.2 mm\n") +
                        cp850("Rotationskapazität Ñ╬\\vorh╬r = arcsin(z/z╬\\lim╬r) - "
                              "arctan((z-s)/(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))) = 0.078\n") +
                        cp850("Hinweis: Eine ausreichende Rotationskapazität ist zu gewährleisten  ê  Ñ╬\\vorh╬r = 0.078 ‗ "
                              "Ñ╬\\erf╬r ") +
                        kNote + "\n");
    EXPECT_EQ(Run(false, 0, &text), 0);  // a note, printed in full only
    EXPECT_EQ(text, "");

    // Two columns 60 apart, l 170: z = 170 - 40 - 60/2 = 100.
    right->plates[kFinPlate].l = 170.0;
    right->n_y = 2;
    right->d_y[1] = 60.0;
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_NE(text.find("Hebelarm z = 100.0 mm"), std::string::npos);

    // A lower notch 20 deep under a plate 30 above the beam bottom: q = 100 +
    // 30 - 20 = 110, z_lim = (60² + 110²)^½ = (3600 + 12100)^½ = 125.3 mm; the
    // line shows e_u, so its number can be recomputed.
    right->plates[kFinPlate].l = 110.0;
    right->n_y = 1;
    right->e_u = 20.0;
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_NE(text.find(cp850("z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+ü╬\\u╬r-e╬\\u╬r)²)╬/1/2╬r = "
                              "((70.0-10.0)² + (200.0/2+30.0-20.0)²)╬/1/2╬r = 125.3 mm\n")),
              std::string::npos)
        << text;

    // b_F 20, no lower distance: z_lim = (60² + 10²)^½ = 60.8 < z = 70: the end cannot touch.
    right->e_u = 0.0;
    right->plates[kFinPlate].b = 20.0;
    right->ue_u = 0.0;
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_NE(text.find(std::string(cp850("z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+ü╬\\u╬r-e╬\\u╬r)²)╬/1/2╬r = "
                                          "((70.0-10.0)² + (20.0/2+0.0-0.0)²)╬/1/2╬r = 60.8 mm\n")) +
                        cp850("Rotationskapazität Ñ╬\\vorh╬r = ý\n")),
              std::string::npos);
    EXPECT_EQ(text.find("gewährleisten"), std::string::npos);
}

TEST_F(ModelSafetyCheck, PlateHigherThanTheStraightWebDepth) {
    Fin_Plate(250.1, 110.0, 10.0);
    std::string text;
    EXPECT_EQ(Run(false, 0, &text), 0);
    EXPECT_EQ(text, "");
    // Printed in full, the pass within 0.1 mm names its tolerance.
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_NE(text.find(cp850("b╬\\F╬r = 250.1 mm > d╬\\w╬r = 250.0 mm (0.1 mm Toleranz) ") + Ok() + "\n"),
              std::string::npos)
        << text;
    right->plates[kFinPlate].b = 250.15;
    EXPECT_EQ(Run(false, 0, &text), 1);
    EXPECT_EQ(text, cp850("b╬\\F╬r = 250.2 mm > d╬\\w╬r = 250.0 mm ") + kErrorMark + "\n" + Red_Conclusion());
    rec->hinge_at_main_beam = 0;  // hinge at the secondary beam: not checked here
    EXPECT_EQ(Run(false, 1, &text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(ModelSafetyCheck, FinPlateWeldNotWeakerThanThePlate) {
    // a_w,req = 0.461581 · 10 = 4.616 mm; a_w 4.0 < 4.516 fails, 4.6 passes.
    Fin_Plate(200.0, 110.0, 10.0);
    rec->method = kMethodConventional;
    rec->model_safety = 1;
    std::string text;
    EXPECT_EQ(Run(false, 1, &text), 0);  // no weld given: no heading, nothing
    EXPECT_EQ(text, "");
    right->a_w = 4.0;
    EXPECT_EQ(Run(false, 0, &text), 1);
    EXPECT_EQ(text, cp850("a╬\\w╬r = 4.0 mm < erf a╬\\w╬r = ╗╬\\wF╬r/2╬/1/2╬r╬/.╬rf╬\\yF╬r/f╬\\uF╬r╬/.╬r└╬\\M2╬r/└╬\\M0"
                          "╬r╬/.╬rt╬\\F╬r = 4.62 mm ") +
                        kErrorMark + cp850("╬r\n"));
    right->a_w = 4.6;
    EXPECT_EQ(Run(false, 0, &text), 0);
    EXPECT_DOUBLE_EQ(right->a_w, 4.6);  // never sized
}

}  // namespace
