// Weld record: text block, comparison, effective length and description lines.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "component/weld_record.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class Weld : public ::testing::Test {
protected:
    ComponentScope scope;
};

WeldRecord Fillet(double a, double l_w, int full_length) {
    WeldRecord w;
    Init_Weld(&w);
    w.a = a;
    w.l_w = l_w;
    w.full_length = full_length;
    return w;
}

TEST_F(Weld, InitialValuesAndDefaults) {
    WeldRecord w;
    w.kind = kWeldPlug;
    w.a = 7;
    Init_Weld(&w);
    EXPECT_EQ(w.kind, kWeldFillet);
    EXPECT_EQ(w.a, 0.0);
    EXPECT_EQ(w.theta, 90.0);
    Set_Weld_Defaults(&w);
    EXPECT_EQ(w.a, 4.0);
    EXPECT_EQ(w.l_w, 130.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(w.theta, 90.0);
}

TEST_F(Weld, WrittenAndReadBackCompareEqual) {
    WeldRecord w = Fillet(5.5, 180, 0);
    w.e = 1.5;
    w.theta = 75;
    w.d = 3;
    w.l = 4;
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Weld(f, &w), 0); });
    EXPECT_EQ(text,
              " 3\n 0 5.500000 3.000000 4.000000 0 0 75.000000 180.000000 0 1.500000\n 0 0 0 0.0\n");
    FILE* f = Text_File(text);
    WeldRecord back;
    Init_Weld(&back);
    EXPECT_EQ(Read_Weld(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(Compare_Weld(&w, &back), 1);
}

TEST_F(Weld, OlderBlocksFillWhatTheyLack) {
    WeldRecord w = Fillet(4, 100, 1);
    w.e = 3;
    FILE* f = Text_File(" 0\n 0 4.0 0 0 0 0 90\n");
    EXPECT_EQ(Read_Weld(f, &w), 0);
    std::fclose(f);
    EXPECT_EQ(w.l_w, 0.0);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_EQ(w.e, 0.0);

    w.e = 3;
    f = Text_File(" 1\n 0 4.0 0 0 0 0 90 150 1\n");
    EXPECT_EQ(Read_Weld(f, &w), 0);
    std::fclose(f);
    EXPECT_EQ(w.l_w, 150.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(w.e, 0.0);

    const struct {
        const char* what;
        const char* text;
    } refused[] = {
        {"a newer block", " 4\n 0 4.0 0 0 0 0 90 150 1 0.0\n 0 0 0 0.0\n"},
        {"a missing item", " 2\n 0 4.0 0 0 0 0 90 150 1\n"},
        {"an unknown kind", " 3\n 7 4.0 0 0 0 0 90 150 1 0.0\n 0 0 0 0.0\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        f = Text_File(c.text);
        EXPECT_EQ(Read_Weld(f, &w), 1);
        std::fclose(f);
    }
}

TEST_F(Weld, ComparisonToleratesOneHundredthOfAMillimetre) {
    WeldRecord a = Fillet(4.0, 100, 1);
    WeldRecord b = a;
    b.a = 4.01;
    EXPECT_EQ(Compare_Weld(&a, &b), 1);
    b.a = 4.011;
    EXPECT_EQ(Compare_Weld(&a, &b), 0);
    b = a;
    b.full_length = 0;
    EXPECT_EQ(Compare_Weld(&a, &b), 0);
    EXPECT_EQ(Compare_Weld(&a, nullptr), 0);
}

TEST_F(Weld, EffectiveLengthByKind) {
    struct Case {
        const char* what;
        WeldRecord weld;
        double want;
        const char* line;
    };
    WeldRecord slot;
    Init_Weld(&slot);
    slot.kind = kWeldSlot, slot.d = 20, slot.l = 60;
    WeldRecord plug = slot;
    plug.kind = kWeldPlug;
    const Case cases[] = {
        // end craters: 100 - 2 * 4 = 92
        {"fillet with craters", Fillet(4, 100, 0), 92, cp850("wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 92.0 mm\n")},
        {"fillet over its full length", Fillet(4, 100, 1), 100, cp850("wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n")},
        {"fillet without a length", Fillet(4, 0, 0), 0, ""},
        // 2 * (60 - 20) = 80
        {"slot", slot, 80, cp850("wirksame Nahtlänge l╬\\eff╬r = 2╬/.╬r(l-d) = 80.0 mm\n")},
        {"plug", plug, 60, cp850("wirksame Nahtlänge l╬\\eff╬r = l = 60.0 mm\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        EXPECT_DOUBLE_EQ(Weld_Effective_Length_By_Kind(&c.weld, cap.stream()), c.want);
        VuzWrt_EndText(cap.stream());
        EXPECT_EQ(Text_Lines(cap.bytes()), c.line);
    }
}

TEST_F(Weld, DescriptionLines) {
    struct Case {
        const char* what;
        WeldRecord weld;
        int side;
        int packing;
        std::string want;
    };
    // An oblique both-sided fillet weld with penetration: a' = 5 - 2 cos 30° = 3.27,
    // a'' = 5 - 2 cos 60° = 4.0.
    WeldRecord oblique = Fillet(5, 0, 0);
    oblique.theta = 60, oblique.e = 2;
    WeldRecord partial_butt = Fillet(5, 200, 0);
    partial_butt.kind = kWeldButt;
    WeldRecord plug;
    Init_Weld(&plug);
    plug.kind = kWeldPlug, plug.d = 20, plug.a = 12;
    WeldRecord long_fillet = Fillet(4, 130, 1);
    long_fillet.theta = 100;
    const Case cases[] = {
        {"oblique fillet with penetration", oblique, 0, 0,
         cp850("Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm, Öffnungswinkel Φ = 60° / 120°\n"
               "Einbrandtiefe e = 2.0 mm  ⇒  Nahtdicke im Kontaktpunkt a' = 3.3 mm (links),  a'' = 4.0 mm (rechts)\n")},
        {"the packing plate hides the penetration", oblique, 0, 1,
         cp850("Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm, Öffnungswinkel Φ = 60° / 120°\n")},
        {"one-sided on the opposite face", oblique, 2, 0,
         cp850("Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm, Öffnungswinkel Φ = 60°\n"
               "Einbrandtiefe e = 2.0 mm  ⇒  Nahtdicke im Kontaktpunkt a'' = 4.0 mm\n")},
        {"a partial butt weld names its throat twice", partial_butt, 1, 0,
         cp850("Stumpfnaht (nicht durchgeschweißt, einseitig, Nahtdicke a = 5.0 mm), Nahtdicke a = 5.0 mm, "
               "Nahtlänge l╬\\w╬r = 200.0 mm\n")},
        {"plug", plug, -1, 0,
         cp850("Lochschweißung, Lochdurchmesser d = 20.0 mm, Dicke der Lochschweißung a = 12.0 mm\n")},
        {"a full-length fillet puts its angle on a new line", long_fillet, -1, 0,
         cp850("Kehlnaht, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 130.0 mm (voll ausgeführt),\n"
               "Öffnungswinkel Φ = 100°\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        Print_Weld(&c.weld, c.side, c.packing, cap.stream(), 0);
        VuzWrt_EndText(cap.stream());
        EXPECT_EQ(Text_Lines(cap.bytes()), c.want);
    }

    ListCapture cap;
    Print_Weld_For_Component(&plug, 0, 0, cap.stream(), 2);  // mode 2: fillet and butt welds only
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), "");
}

}  // namespace
