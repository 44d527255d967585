// The T-stub record: initial values, copy, the geometry check and the text
// block with its older versions.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/tstub_record.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class TStubRecordTest : public ::testing::Test {
protected:
    ComponentScope scope;

    // An overhang of an end plate with two M20 bolts (washer d_p = 37).
    TStubRecord Overhang() {
        TStubRecord r;
        TStubRecord_Init(&r);
        r.kind = kTStubOverhang;
        r.bolts_per_row = 2;
        r.e = 40, r.e1 = 40, r.m1 = 35;
        r.flange = Grade_Plate(0, 20.0);
        r.flange.l = 200.0;
        r.bolt.size_index = 6;
        r.bolt.class_index = 6;
        return r;
    }
};

TEST_F(TStubRecordTest, InitAndCopy) {
    TStubRecord r;
    TStubRecord_Init(&r);
    EXPECT_EQ(r.bolts_per_row, 0);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.four_bolt_method, kFourBoltHandbook);
    EXPECT_EQ(r.distance_check, 1);
    EXPECT_EQ(r.weld_both_sides, 1);
    EXPECT_EQ(r.factors, nullptr);

    r.sum_l_eff_1 = 120.0, r.sum_l_eff_2 = 140.0, r.e = 40.0, r.F_t_Ed[3] = 5000.0;
    TStubRecord c;
    TStubRecord_Init(&c);
    c.F_T_Rd = 77.0;
    TStubRecord_Copy(&r, &c);
    EXPECT_EQ(c.e, 40.0);
    EXPECT_EQ(c.F_t_Ed[3], 5000.0);
    EXPECT_EQ(c.sum_l_eff_1, 0.0);  // lengths are computed again
    EXPECT_EQ(c.sum_l_eff_2, 0.0);
    EXPECT_EQ(c.F_T_Rd, 77.0);      // results not touched

    r.m = 40, r.p = 80, r.rows = 3;
    TStubRecord_Clear_Geometry(&r);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.m, 0.0);
    EXPECT_EQ(r.F_t_Ed[3], 5000.0);
}

TEST_F(TStubRecordTest, BoltsMustFitOnTheOverhang) {
    // 2·e + d_p = 2·40 + 37 = 117 mm > l_f + 0.001 = 110.001 mm.
    TStubRecord r = Overhang();
    r.flange.l = 110.0;
    ListCapture cap;
    EXPECT_EQ(TStubRecord_Check(&r, cap.stream(), 0, 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Abstand 2╬/.╬re+d╬\\p╬r = 117.0 mm ≥ Flanschlänge l╬\\f╬r = 110.0 mm\n"
                    "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ") +
                  kErrorMark + "\n");
    // With the prefix the list lines name the T-stub and the closing line is left out.
    cap.clear();
    EXPECT_EQ(TStubRecord_Check(&r, cap.stream(), 0, 1), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Äquivalenter T-Stummel (Zug): Abstand 2╬/.╬re+d╬\\p╬r = 117.0 mm ≥ Flanschlänge l╬\\f╬r = 110.0 mm\n"));

    r.flange.l = 117.0;
    EXPECT_EQ(TStubRecord_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.flange.b, 0.0);
    EXPECT_EQ(r.b_st, 117.0);  // the flange length
    EXPECT_EQ(r.bolt.kind, kFastenerBolt);
}

TEST_F(TStubRecordTest, CheckRefusesWhatCannotBeDesigned) {
    struct Case {
        const char* what;
        void (*spoil)(TStubRecord*);
    };
    const Case cases[] = {
        {"no flange thickness", [](TStubRecord* r) { r->flange.t = 0.0; }},
        {"no flange length on the overhang", [](TStubRecord* r) { r->flange.l = 0.0; }},
        {"more rows than forces", [](TStubRecord* r) {
             r->kind = kTStubColumnFlange;
             r->rows = 21;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStubRecord r = Overhang();
        c.spoil(&r);
        ListCapture cap;
        EXPECT_EQ(TStubRecord_Check(&r, cap.stream(), 0, 0), 1);
        VuzWrt_EndText(cap.stream());
        EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("Fehler in den Abmessungen des T-Stummelflanschs\n")),
                  std::string::npos);
    }
    // Given lengths: the kind follows the number of bolts.
    TStubRecord g = Overhang();
    g.given_lengths = 1;
    g.sum_l_eff_1 = g.sum_l_eff_2 = 100;
    g.m = g.e = 40;
    TStubRecord_Check(&g, nullptr, 0, 0);
    EXPECT_EQ(g.kind, kTStubColumnFlange);
}

TEST_F(TStubRecordTest, TextBlockRoundTrip) {
    TStubRecord r = Overhang();
    r.rows = 1;
    r.sum_l_eff_1 = 100, r.sum_l_eff_2 = 120;
    r.w = 60, r.b_st = 150, r.a_st = 5, r.w_overhang = 90;
    r.overhang_stiffener = 1, r.at_free_edge = 1;
    r.t_bp = 8, r.backing = 1;
    r.mode1_method = 1, r.F_t_Ed[0] = 12345.5;
    r.t_other = 15, r.t_w = 9.5, r.ih2 = 1, r.l_stub = 1, r.one_bolt_overhang = 1;
    r.stiffener = Grade_Plate(1, 12.0);
    r.stiffener.l = 150;
    for (int no_weld_check : {0, 1}) {
        SCOPED_TRACE(no_weld_check);
        r.no_weld_check = no_weld_check;
        const std::string block = Written([&](FILE* f) { EXPECT_EQ(TStubRecord_Write(f, &r), 0); });
        EXPECT_EQ(block.substr(0, 6), " 8\n 6\n");
        FILE* f = Text_File(block);
        TStubRecord back;
        TStubRecord_Init(&back);
        EXPECT_EQ(TStubRecord_Read(f, &back), 0);
        std::fclose(f);
        EXPECT_EQ(back.kind, kTStubOverhang);
        EXPECT_EQ(back.sum_l_eff_2, 120.0);
        EXPECT_EQ(back.w_overhang, 90.0);
        EXPECT_EQ(back.at_free_edge, 1);
        EXPECT_EQ(back.t_bp, 8.0);
        EXPECT_EQ(back.F_t_Ed[0], 12345.5);
        EXPECT_EQ(back.t_other, 15.0);
        EXPECT_EQ(back.stiffener.t, 12.0);
        EXPECT_EQ(back.ih2, 1);
        EXPECT_EQ(back.one_bolt_overhang, 1);
        // The web-weld check stays as it was stored.
        EXPECT_EQ(back.no_weld_check, no_weld_check);
    }
}

TEST_F(TStubRecordTest, OlderAndDamagedBlocks) {
    TStubRecord r = Overhang();
    r.flange.b = 180.0;
    r.flange.l = 0.0;
    r.b_st = 140.0;
    r.t_bp = 8.0;
    r.no_weld_check = 1;
    const std::string block = Written([&](FILE* f) { TStubRecord_Write(f, &r); });

    // Outer version 0: the stored width is the flange length; the backing
    // follows its thickness, the stiffener is fresh with the length b_st, and
    // the web weld is checked.
    std::string v0 = block;
    v0.replace(0, 3, " 0\n");
    FILE* f = Text_File(v0);
    TStubRecord back;
    TStubRecord_Init(&back);
    back.no_weld_check = 1;
    EXPECT_EQ(TStubRecord_Read(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.flange.l, 180.0);
    EXPECT_EQ(back.flange.b, 0.0);
    EXPECT_EQ(back.backing, 1);
    EXPECT_EQ(back.t_other, 0.0);
    EXPECT_EQ(back.stiffener.l, 140.0);
    EXPECT_EQ(back.no_weld_check, 0);

    // A newer block is refused.
    std::string newer = block;
    newer.replace(0, 3, " 9\n");
    f = Text_File(newer);
    EXPECT_EQ(TStubRecord_Read(f, &back), 1);
    std::fclose(f);

    // More rows than the record holds forces for: a read error, not a write past them.
    r.rows = 20;
    std::string many = Written([&](FILE* out) { EXPECT_EQ(TStubRecord_Write(out, &r), 0); });
    const size_t rows_at = many.find(" 20 ");
    ASSERT_NE(rows_at, std::string::npos);
    many.replace(rows_at, 4, " 21 ");
    f = Text_File(many);
    EXPECT_EQ(TStubRecord_Read(f, &back), 1);
    std::fclose(f);
    r.rows = 21;
    EXPECT_EQ(Written([&](FILE* out) { EXPECT_EQ(TStubRecord_Write(out, &r), 1); }), "");

    // A block cut short.
    f = Text_File(block.substr(0, block.size() / 2));
    EXPECT_EQ(TStubRecord_Read(f, &back), 1);
    std::fclose(f);
}

}  // namespace
