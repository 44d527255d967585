// Fastener record: the rules of the fastener kinds and of NA-DE, the derived
// values, and the text block with its old versions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "material/fastener_record.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class Fastener : public ::testing::Test {
protected:
    AnnexScope annex;
    ScriptedMessages messages;

    std::string First_Message() {
        const auto shown = messages.messages();
        return shown.empty() || shown[0].lines.empty() ? "" : shown[0].lines[0];
    }
};

FastenerRecord Bolt(int size, int cls, int preloaded = 0) {
    FastenerRecord f;
    Init_Fastener(&f);
    f.kind = kFastenerBolt;
    f.size_index = size;
    f.class_index = cls;
    f.preloaded = preloaded;
    return f;
}

TEST_F(Fastener, DefaultIsAPreloadedM20Of10_9) {
    FastenerRecord f;
    Init_Fastener_Checked(&f);
    EXPECT_DOUBLE_EQ(f.d, 20);
    EXPECT_DOUBLE_EQ(f.clearance, 2);
    EXPECT_DOUBLE_EQ(f.A_s, 245);
    EXPECT_DOUBLE_EQ(f.s, 32);    // large widths across flats: preloaded
    EXPECT_DOUBLE_EQ(f.t_m, 18.0);
    EXPECT_EQ(f.washer_sides, 2);
    EXPECT_EQ(f.high_strength, 1);
    EXPECT_DOUBLE_EQ(f.f_yb, 900);
    EXPECT_DOUBLE_EQ(f.f_ub, 1000);
    EXPECT_DOUBLE_EQ(f.resin_strength, 150);
    EXPECT_NEAR(f.A, 314.159, 1e-3);  // π/4 · 20²
}

TEST_F(Fastener, PreloadingNeedsAHighStrengthClass) {
    FastenerRecord f = Bolt(4, 0, 1);  // M12 4.6, preloaded asked for
    f.slip_resistant = 1;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.preloaded, 1);
    EXPECT_DOUBLE_EQ(f.s, 22);  // the large set is chosen by preloaded alone
    EXPECT_EQ(f.high_strength, 0);
    EXPECT_EQ(f.slip_resistant, 0);

    FastenerRecord sunk = Bolt(6, 6, 1);
    sunk.countersunk = 1;
    ListCapture cap;
    EXPECT_EQ(Check_Fastener(&sunk, cap.stream(), 1), 0);
    EXPECT_EQ(sunk.preloaded, 0);
    EXPECT_EQ(sunk.high_strength, 0);
    EXPECT_EQ(First_Message(), cp850("Senkschraube: Vorspannung der Schraube nicht möglich"));
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("Senkschraube: Vorspannung der Schraube nicht möglich\n"));

    FastenerRecord stainless = Bolt(6, 9, 1);  // class 80 M20
    EXPECT_EQ(Check_Fastener(&stainless, nullptr, 0), 0);
    EXPECT_EQ(stainless.high_strength, 1);
}

TEST_F(Fastener, GermanAnnexRefusesSomeBoltClasses) {
    FastenerRecord f = Bolt(6, 3);  // 5.8
    Active_NAD_DI3()->variant = 1;
    ListCapture cap;
    EXPECT_EQ(Check_Fastener(&f, cap.stream(), 1), 1);
    EXPECT_EQ(First_Message(), "NA-DE: Schraubenklasse 5.8 nicht zugelassen");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), "NA-DE: Schraubenklasse 5.8 nicht zugelassen " + kErrorMark + "\n");
    EXPECT_DOUBLE_EQ(f.f_yb, 400);  // refused, yet with its table strengths
    Active_NAD_DI3()->variant = 0;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
}

TEST_F(Fastener, InjectionAndAnchorBolts) {
    FastenerRecord inj = Bolt(3, 5);  // M10 8.8
    inj.kind = kFastenerInjection;
    inj.hole_kind = kHoleShortSlotAlong;
    EXPECT_EQ(Check_Fastener(&inj, nullptr, 1), 1);
    EXPECT_EQ(First_Message(), cp850("Schraubengröße M10 nicht zugelassen"));
    EXPECT_EQ(inj.hole_kind, kHoleOversized);
    EXPECT_EQ(inj.preloaded, 1);
    inj.size_index = 6;
    EXPECT_EQ(Check_Fastener(&inj, nullptr, 0), 0);
    inj.class_index = 0;
    EXPECT_EQ(Check_Fastener(&inj, nullptr, 0), 1);  // 4.6 is not for injection bolts

    FastenerRecord anchor = Bolt(6, 0);
    anchor.kind = kFastenerAnchor;
    anchor.material_choice = 1;  // B500B
    anchor.hole_kind = kHoleOversized;
    EXPECT_EQ(Check_Fastener(&anchor, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(anchor.f_yb, 500);
    EXPECT_DOUBLE_EQ(anchor.f_ub, 525);
    EXPECT_DOUBLE_EQ(anchor.elongation, 50);
    EXPECT_EQ(anchor.washer_sides, 2);
    EXPECT_EQ(anchor.threaded_hole, 1);
    EXPECT_EQ(anchor.hole_kind, kHoleNormal);
    EXPECT_DOUBLE_EQ(anchor.embedment_depth, 40);
    EXPECT_DOUBLE_EQ(anchor.t_k, anchor.t_m);

    anchor.material_choice = kAnchorBoltClass;
    anchor.class_index = 5;  // 8.8, f_yb 640: accepted without note
    ListCapture cap;
    EXPECT_EQ(Check_Fastener(&anchor, cap.stream(), 0), 0);
    anchor.class_index = 6;  // 10.9: the class rule, and f_yb 900 gets the note on shear
    EXPECT_EQ(Check_Fastener(&anchor, cap.stream(), 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              "Schraubenklasse 10.9 nicht zugelassen " + kErrorMark + "\n" +
                  "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen " + kNote + "\n");

    FastenerRecord small = anchor;
    small.size_index = 0;
    small.embedment_depth = 10;
    Check_Fastener(&small, nullptr, 0);
    EXPECT_DOUBLE_EQ(small.embedment_depth, 30);
}

TEST_F(Fastener, UserStrengthsAndDerivedIndices) {
    struct Case { double f_yb, f_ub; int cls; int error; double want_f_yb; int want_class; };
    const Case cases[] = {
        {650, 649.95, 6, 0, 649.95, 4},  // a difference below 0.1 is smoothed; 649.95 is nearest 600
        {650, 649.8, 6, 1, 650, 4},
        {600, 750, 6, 0, 600, 5},        // 8.8
        {300, 450, 0, 0, 300, 0},        // 400 and 500 equally near: 4.6
        {400, 650, 8, 0, 400, 8},        // stainless candidates 500, 700, 800: class 70
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f_ub);
        FastenerRecord f = Bolt(6, c.cls);
        f.user_strengths = 1;
        f.f_yb = c.f_yb;
        f.f_ub = c.f_ub;
        EXPECT_EQ(Check_Fastener(&f, nullptr, 0), c.error);
        EXPECT_DOUBLE_EQ(f.f_yb, c.want_f_yb);
        EXPECT_EQ(f.class_index, c.want_class);
        EXPECT_EQ(f.derived_class, c.want_class);
    }
    FastenerRecord odd = Bolt(0, 6);
    odd.nonstandard_size = 1;
    odd.d = 21;
    odd.A = 21 * 21 * M_PI / 4, odd.A_s = 270;  // its own areas
    odd.fit_bolt = 1;
    EXPECT_EQ(Check_Fastener(&odd, nullptr, 0), 0);
    EXPECT_EQ(odd.size_index, 6);  // M22 is not strictly nearer
    EXPECT_EQ(odd.derived_size, 6);
    EXPECT_EQ(odd.fit_bolt, 0);
    EXPECT_DOUBLE_EQ(odd.d, 21);  // a non-standard size keeps its dimensions
}

TEST_F(Fastener, StainlessSizeLimits) {
    FastenerRecord f = Bolt(9, 8);  // class 70, M27
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 1);
    EXPECT_EQ(First_Message(), cp850("Edelstahl FK 70: Schraubengröße M27 nicht zugelassen"));
    f = Bolt(8, 8);  // M24
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    f.nonstandard_size = 1;
    f.d = 25;
    f.A = 25 * 25 * M_PI / 4, f.A_s = 385;
    messages.Clear();
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 1);
    EXPECT_EQ(First_Message(), cp850("Edelstahl FK 70: Schraubengröße d = 25.0 mm nicht zugelassen"));
}

// A size of its own is designed with the areas entered beside its
// diameter: an 8 mm shank has the circle 8²·π/4 = 50.27 mm²; the areas of an
// M20 (A = 314.16, A_s = 245 mm²) left beside it are refused by name, never
// designed (F_v,Rd = 0.6·1000·314.16/1.25 = 150.8 kN for a shank that holds
// 0.6·1000·50.27/1.25 = 24.1 kN).
TEST_F(Fastener, ASizeOfItsOwnIsDesignedWithItsOwnAreas) {
    struct Case {
        const char* what;
        double d, A, A_s;
        const char* refusal;  // the first, null: none
    };
    const Case cases[] = {
        {"its own areas", 8, 50.27, 36.6, nullptr},
        {"rounded to the form's cm²", 8, 50.0, 36.6, nullptr},
        {"an M20's areas", 8, 314.16, 245,
         cp850("Bruttofläche (Schaft) A = 3.142 cm² passt nicht zum Schaftdurchmesser d = 8.0 mm (Kreisfläche 0.503 cm²)")},
        {"no areas", 8, 0, 0,
         cp850("Bruttofläche (Schaft) A = 0.000 cm² passt nicht zum Schaftdurchmesser d = 8.0 mm (Kreisfläche 0.503 cm²)")},
        {"a stress area above the shank", 8, 50.27, 245,
         cp850("Spannungsfläche As = 2.450 cm² größer als die Schaftfläche 0.503 cm² (d = 8.0 mm) nicht zulässig")},
        {"no stress area", 8, 50.27, 0, cp850("Spannungsfläche As = 0.000 cm² nicht zulässig")},
        {"no diameter", 0, 50.27, 36.6, cp850("Schaftdurchmesser d = 0.0 mm nicht zulässig")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FastenerRecord f = Bolt(6, 6);
        f.nonstandard_size = 1;
        f.d = c.d, f.A = c.A, f.A_s = c.A_s;
        messages.Clear();
        EXPECT_EQ(Check_Fastener(&f, nullptr, 1), c.refusal ? 1 : 0);
        if (c.refusal) {
            EXPECT_EQ(First_Message(), std::string(c.refusal));
        }
        // Nothing entered is replaced.
        EXPECT_DOUBLE_EQ(f.d, c.d);
        EXPECT_DOUBLE_EQ(f.A, c.A);
        EXPECT_DOUBLE_EQ(f.A_s, c.A_s);
    }
}

TEST_F(Fastener, LongSlotsNeedASlipResistantConnection) {
    FastenerRecord f = Bolt(6, 6, 1);
    f.slip_resistant = 1;
    f.hole_kind = kHoleLongSlotAlong;
    f.enlarged_clearance = 10;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(f.hole_kind, kHoleLongSlotAlong);
    EXPECT_EQ(f.washer_sides, 2);
    EXPECT_DOUBLE_EQ(f.enlarged_clearance, 10);
    f.preloaded = 0;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_EQ(f.hole_kind, kHoleLongSlotAlong);  // still, until the next check
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(f.hole_kind, kHoleShortSlotAlong);

    FastenerRecord over = Bolt(6, 5);
    over.hole_kind = kHoleOversized;
    Check_Fastener(&over, nullptr, 0);
    EXPECT_DOUBLE_EQ(over.clearance, 4);
    EXPECT_DOUBLE_EQ(over.enlarged_clearance, 4);  // never below the nominal clearance
}

// A standard size index without a table row would keep stale dimensions.
TEST_F(Fastener, SizeIndexOutsideTheTableIsRefused) {
    FastenerRecord f;
    Init_Fastener_Checked(&f);
    f.size_index = 12;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 1);
    EXPECT_EQ(First_Message(), cp850("Schraubengröße Nr. 12 nicht zugelassen"));
    f.size_index = -1;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);
    f.size_index = 6;
    f.class_index = 10;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);  // a class without a row likewise
}

TEST_F(Fastener, RivetsAndPins) {
    FastenerRecord rivet;
    Init_Fastener(&rivet);
    rivet.kind = kFastenerRivet;
    rivet.material_choice = 1;
    rivet.d0 = 21;
    rivet.countersunk = rivet.preloaded = 1;
    ListCapture cap;
    EXPECT_EQ(Check_Fastener(&rivet, cap.stream(), 0), 0);
    EXPECT_DOUBLE_EQ(rivet.material.fu, 370);
    EXPECT_EQ(rivet.countersunk + rivet.preloaded, 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"));

    rivet.material_choice = kFastenerSteelGrade;  // S235 rivets get f_u 400
    rivet.material.index = 0;
    EXPECT_EQ(Check_Fastener(&rivet, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(rivet.material.fu, 400);
    Active_NAD_DI3()->variant = 1;
    rivet.material.index = 2;
    EXPECT_EQ(Check_Fastener(&rivet, nullptr, 1), 1);
    EXPECT_EQ(First_Message(), cp850("NA-DE: Stahlgüte S355 nicht zugelassen"));
    rivet.d0 = 0;
    rivet.material.index = 0;
    EXPECT_EQ(Check_Fastener(&rivet, nullptr, 0), 1);

    FastenerRecord pin;
    Init_Fastener(&pin);
    pin.kind = kFastenerPin;
    pin.material_choice = kFastenerSteelGrade;
    pin.material.index = 2;  // S355 is allowed under NA-DE
    pin.pin_diameter = 30;
    pin.d0 = 29;
    EXPECT_EQ(Check_Fastener(&pin, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(pin.d0, 30);
    pin.material.index = 7;
    EXPECT_EQ(Check_Pin(&pin, nullptr, 0), 1);
    pin.material_choice = 1;
    EXPECT_EQ(Check_Pin(&pin, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(pin.material.fu, 450);
    EXPECT_EQ(Check_Pin(&rivet, nullptr, 0), 0);  // not a pin
}

FastenerRecord Read_Block(const std::string& text, int* result) {
    FastenerRecord f;
    Init_Fastener(&f);
    FILE* in = std::tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    *result = Read_Fastener(in, &f);
    std::fclose(in);
    return f;
}

const char* kMaterialBlock = " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 235 360 215 360 215 360\n ~~~~\n 0\n";

TEST_F(Fastener, TextBlock) {
    FastenerRecord f;
    Init_Fastener_Checked(&f);
    f.slip_resistant = 1;
    f.preload_given = 100000;
    f.embedment_depth = 12.5;
    f.two_mm_clearance = 1;
    f.material.index = 5;
    Check_Material(&f.material, 10, nullptr, 0, nullptr);
    FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Fastener(file, &f), 0);
    std::rewind(file);
    FastenerRecord back;
    Init_Fastener(&back);
    ASSERT_EQ(Read_Fastener(file, &back), 0);
    std::fclose(file);
    EXPECT_EQ(Compare_Fastener(&f, &back), 1);
    back.preload_given += 0.02;
    EXPECT_EQ(Compare_Fastener(&f, &back), 0);
    FastenerRecord copy;
    Copy_Fastener(&f, &copy);
    EXPECT_EQ(Compare_Fastener(&f, &copy), 1);

    int result = -1;
    const std::string v0 = std::string(" 0\n 0 6 0 0 0 1 0 1 0 0 900 1000 16 2 0 201 157 24 26 3 30 10 16 150 0 0 0 0\n") +
                           kMaterialBlock;
    FastenerRecord old = Read_Block(v0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(old.size_index, 5);  // counted from M12: M16
    EXPECT_EQ(old.preloaded, 1);
    const std::string v10 = " 10\n" + v0.substr(3);
    Read_Block(v10, &result);
    EXPECT_EQ(result, 1);
    Read_Block(" 9\n 0 6 0 0 0 1\n", &result);
    EXPECT_EQ(result, 1);
}

}  // namespace
