// The T-stub flange in compression on concrete: the input check with its
// lines and windows, the link to its owner, the input-file block and the
// resistance with its printed derivation.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/tstub_compression_record.h"
#include "component_test_support.h"
#include "listout/report_markup.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

// Drives one compression record through linking, input check, calculation, copying and the
// input-file block, and compares return codes, stored results and the exact German listing. The
// tests work mainly on the record inside the fixture's owner: a helper fills it as a flange or as
// a base plate and links it, then a test changes single inputs and calls the check or the
// calculation. The mode follows from c_2, with 0.1 as the border. Partial factors come from the
// owner and the concrete parameters from the global annex data, which each test sets up and puts
// back.
class TStubCompression : public ::testing::Test {
protected:
    ComponentScope scope;
    // Copied while the fixture is being constructed, after scope and before SetUp overwrites
    // alpha_cc and gamma_c[0]. Moving the copy into SetUp behind those assignments would save the
    // changed values.
    NadEc2Params ec2_saved = *Active_NAD_EC2();
    TStubCompressionOwner owner{};

    void SetUp() override {
        // With f_ck = 25 these two values give f_cd = 0.85 · 25 / 1.5 = 14.167 N/mm². The printed
        // resistances and the expected numbers further down hang on them.
        Active_NAD_EC2()->alpha_cc = 0.85;
        Active_NAD_EC2()->gamma_c[0] = 1.5;
        Init_Safety_Factors(&owner.factors);
        owner.factors.gamma_M0 = 1.0;
        owner.check_loads = 1;
        // The defaults set here matter later: f_ck = 20, spread ratio 1 and β_j = 2/3 stay in
        // force wherever a helper or test does not assign them, as with f_ck in Base_Plate.
        TStubCompressionRecord_Init(&owner.tstub);
    }
    // The annex parameters are global, so a changed α_cc or γ_c would otherwise carry over into
    // whatever test runs next in the same process.
    void TearDown() override { *Active_NAD_EC2() = ec2_saved; }

    // The flange of the worked example: plate 25 × 300 of S235, c_1 40,
    // c_2 60, t_s 12, b_s 200, f_ck 25, spread ratio 2.25.
    TStubCompressionRecord& Flange() {
        TStubCompressionRecord& r = owner.tstub;
        r.plate = Grade_Plate(0, 25.0);
        r.plate.b = 300.0;
        r.f_ck = 25.0;
        r.spread_ratio = 2.25;
        r.c_1 = 40.0, r.c_2 = 60.0, r.t_s = 12.0, r.b_s = 200.0;
        // Must follow the dimensions, because Link forms l_eff and b_eff from them, here 300 and
        // 40 + 12 + 60 = 112. It also hands over the factors, without which the calculation
        // refuses the record.
        TStubCompressionRecord_Link(&owner);
        return r;
    }

    // A base plate 25 × 300 × 400 under a column plate 12 × 200, c_1 40.
    TStubCompressionRecord& Base_Plate() {
        // c_2 is left as it is found, so the mode depends on what the record held before. Straight
        // after SetUp it counts as a base plate.
        TStubCompressionRecord& r = owner.tstub;
        r.plate = Grade_Plate(0, 25.0);
        r.plate.b = 300.0, r.plate.l = 400.0;
        r.c_1 = 40.0, r.t_s = 12.0, r.b_s = 200.0;
        TStubCompressionRecord_Link(&owner);
        return r;
    }

    template <typename Print>
    std::string Lines(Print print) {
        // A new capture for each call, so the returned text holds the output of this one callable
        // only and can be compared as a whole.
        ListCapture cap;
        print(cap.stream());
        // The text has to be ended before the bytes are fetched; the callable itself only writes
        // the part under test.
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

// Follows the specific reason whenever a refused check has a list to write to, so the tests append
// it to the reason they expect.
const std::string kClosing =
    cp850("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ") + kErrorMark + "\n";

// Limiting is a correction and no refusal: the return value stays 0 and the new ratio is written
// back into the record. Exact comparison is possible because a value is either kept, as 4.0, or
// replaced by the limit itself, as 15 by 9.
TEST_F(TStubCompression, CheckLimitsTheSpreadRatioAndStoresIt) {
    struct Case { double given, want; };
    // Below 1 (also below 0.001) is raised to 1, above 9 lowered to 9.
    const Case cases[] = {{0.3, 1.0}, {0.0005, 1.0}, {0.0, 1.0}, {-2.0, 1.0}, {4.0, 4.0}, {9.0, 9.0}, {15.0, 9.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        TStubCompressionRecord& r = Base_Plate();
        r.spread_ratio = c.given;
        EXPECT_EQ(TStubCompressionRecord_Check(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(r.spread_ratio, c.want);
    }
    // A null record counts as nothing to object to and gives 0, unlike the null arguments of Read
    // and Write, which give 1.
    EXPECT_EQ(TStubCompressionRecord_Check(nullptr, nullptr, 1, 1), 0);
}

TEST_F(TStubCompression, WeakConcreteIsRefusedWithLineAndWindow) {
    TStubCompressionRecord& r = Base_Plate();
    // The limit itself still passes; only values below it are refused, hence the pair 5.0 and
    // 4.99.
    r.f_ck = 5.0;
    EXPECT_EQ(TStubCompressionRecord_Check(&r, nullptr, 0, 0), 0);

    ScriptedMessages messages;
    r.f_ck = 4.99;
    const std::string text = Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Check(&r, list, 1, 1), 1); });
    // The list carries f_ck with subscript markup, whereas the window below shows the same
    // sentence with a plain fck.
    EXPECT_EQ(text, cp850("Betonfestigkeit f╬\\ck╬r < 5 N/mm²\n") + kClosing);
    // Asserted rather than expected, since the next line indexes the first message and must not
    // run on an empty list.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines, std::vector<std::string>{cp850("Betonfestigkeit fck < 5 N/mm²")});
}

TEST_F(TStubCompression, BasePlateWidthHasATolerance) {
    ScriptedMessages messages;
    TStubCompressionRecord& r = Base_Plate();
    // The tolerance is bracketed from both sides: 300.0009 passes against a plate of 300 and
    // 300.0011 does not, so the border lies at about 0.001 mm.
    r.b_s = r.plate.b + 0.0009;
    EXPECT_EQ(Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Check(&r, list, 1, 0), 0); }), "");
    r.b_s = r.plate.b + 0.0011;
    EXPECT_EQ(Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Check(&r, list, 1, 0), 1); }),
              cp850("Breite des Stützenblechs > Breite der Fußplatte\n") + kClosing);
    // Nothing was cleared between the two checks, so a count of one also shows that the accepted
    // width opened no window.
    ASSERT_EQ(messages.messages().size(), 1u);
    // The window gives only the general geometry message; the exact reason stands in the list.
    EXPECT_EQ(messages.messages()[0].lines, std::vector<std::string>{"Fehler in den Geometriedaten"});

    // Without list and windows the refusal is silent but still a refusal.
    messages.Clear();
    EXPECT_EQ(TStubCompressionRecord_Check(&r, nullptr, 0, 0), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TStubCompression, GeometryRulesDependOnTheMode) {
    // A T-stub flange does not look at b_s, but wants both projections.
    TStubCompressionRecord& r = Flange();
    r.b_s = 0.0;
    EXPECT_EQ(TStubCompressionRecord_Check(&r, nullptr, 0, 0), 0);
    r.c_2 = 0.5;  // still a flange (≥ 0.1), but a projection below 1 mm
    // List and windows are independent: with both flags at 0 the reason and the closing line still
    // go into the list.
    EXPECT_EQ(Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Check(&r, list, 0, 0), 1); }),
              "Fehler in den Geometriedaten\n" + kClosing);
    // A base plate wants the column plate's width.
    TStubCompressionRecord& b = Base_Plate();
    b.b_s = 0.5;
    EXPECT_EQ(TStubCompressionRecord_Check(&b, nullptr, 0, 0), 1);
}

TEST_F(TStubCompression, LinkTakesOverTheOwner) {
    owner.owner_value = 7;
    owner.check_loads = 3;
    TStubCompressionRecord& r = owner.tstub;
    r.plate.b = 300.0;
    r.c_1 = 40.0, r.t_s = 12.0;
    // c_2 = 0.1 is a flange for the check, but Link asks for more than 0.1.
    r.c_2 = 0.1;
    // Values that Link would not produce, so the zeros expected below show that it clears both
    // lengths when c_2 gives no flange and does not just leave them.
    r.l_eff = r.b_eff = 5.0;
    EXPECT_EQ(TStubCompressionRecord_Link(&owner), &owner);
    EXPECT_EQ(r.owner_value, 7);
    EXPECT_EQ(r.check_loads, 3);
    EXPECT_EQ(r.print_summary, 1);
    // The record keeps a pointer to the owner's factors and no copy. Later changes in the owner
    // therefore reach it, and the owner must outlive its use.
    EXPECT_EQ(r.factors, &owner.factors);
    EXPECT_EQ(r.l_eff, 0.0);
    EXPECT_EQ(r.b_eff, 0.0);
    r.c_2 = 60.0;
    TStubCompressionRecord_Link(&owner);
    EXPECT_EQ(r.l_eff, 300.0);
    // 40 + 12 + 60 = 112 is the full geometric width. Link does not apply c_max; the calculation
    // later replaces this by the limited width, 110.79 in the worked example.
    EXPECT_EQ(r.b_eff, 112.0);
    EXPECT_EQ(TStubCompressionRecord_Link(nullptr), nullptr);
}

TEST_F(TStubCompression, CopyTakesTheInputOnly) {
    TStubCompressionRecord& src = Flange();
    src.F_c_Ed = 400000.0;
    src.beta_j = 0.5;
    TStubCompressionRecord dest;
    TStubCompressionRecord_Init(&dest);
    // Preset so that the 0 expected below proves a reset. The source has 1 here as well, through
    // Link, so a copied value would also be noticed.
    dest.check_loads = 1;
    TStubCompressionRecord_Copy(&src, &dest);
    EXPECT_EQ(dest.plate.t, 25.0);
    EXPECT_EQ(dest.plate.b, 300.0);
    EXPECT_EQ(dest.plate.material.fy, src.plate.material.fy);
    EXPECT_EQ(dest.beta_j, 0.5);
    EXPECT_EQ(dest.spread_ratio, 2.25);
    EXPECT_EQ(dest.f_ck, 25.0);
    EXPECT_EQ(dest.c_1, 40.0);
    EXPECT_EQ(dest.c_2, 60.0);
    EXPECT_EQ(dest.t_s, 12.0);
    EXPECT_EQ(dest.b_s, 200.0);
    EXPECT_EQ(dest.F_c_Ed, 400000.0);
    EXPECT_EQ(dest.check_loads, 0);
    EXPECT_EQ(dest.print_summary, 0);
    // A copy belongs to no owner. It has to be linked again before it can be calculated, otherwise
    // the calculation returns 1.
    EXPECT_EQ(dest.factors, nullptr);
    EXPECT_EQ(dest.l_eff, 0.0);
    EXPECT_EQ(dest.b_eff, 0.0);
    // A null source does not leave the destination alone but empties it: c_1 falls from 40 to 0.
    TStubCompressionRecord_Copy(nullptr, &dest);
    EXPECT_EQ(dest.c_1, 0.0);
    TStubCompressionRecord_Copy(&src, nullptr);  // no effect, no crash
}

// The expected plate text comes from the plate writer itself, so these tests fix where the block
// stands and not its inner format.
std::string Plate_Block(const PlateRecord& p) {
    return Written([&](FILE* f) { Write_Plate(f, &p); });
}

// A freshly initialised material is what the writer puts at the end of a version 2 block, whatever
// material the plate has.
std::string Blank_Material_Block() {
    MaterialRecord m;
    Init_Material(&m);
    return Written([&](FILE* f) { Write_Material(f, &m); });
}

TEST_F(TStubCompression, BlockIsVersionTwoWithASpareMaterial) {
    TStubCompressionRecord r;
    TStubCompressionRecord_Init(&r);
    r.plate = Grade_Plate(0, 20.0);
    r.plate.b = 250.0;
    r.c_1 = 40.0, r.c_2 = 60.0, r.t_s = 12.0, r.b_s = 200.0;
    const std::string block = Written([&](FILE* f) { EXPECT_EQ(TStubCompressionRecord_Write(f, &r), 0); });
    // The order of the eight values is the file format: β_j, spread ratio, f_ck, F_c,Ed, c_1, c_2,
    // t_s, b_s. Reading depends on the same order.
    EXPECT_EQ(block, " 2\n" + Plate_Block(r.plate) +
                         " 0.666667 1.000000 20.000000 0.000000 40.000000 60.000000 12.000000 200.000000\n" +
                         Blank_Material_Block());

    r.F_c_Ed = 123456.5;
    r.spread_ratio = 4.0;
    // The 77 behind the block is a sentinel: if Read took too little or too much, the scan further
    // down would not find it.
    FILE* f = Text_File(Written([&](FILE* out) { TStubCompressionRecord_Write(out, &r); }) + " 77\n");
    TStubCompressionRecord back;
    TStubCompressionRecord_Init(&back);
    EXPECT_EQ(TStubCompressionRecord_Read(f, &back), 0);
    EXPECT_EQ(back.plate.t, 20.0);
    EXPECT_EQ(back.plate.b, 250.0);
    EXPECT_EQ(back.beta_j, 0.666667);  // as "%lf" wrote it
    EXPECT_EQ(back.spread_ratio, 4.0);
    EXPECT_EQ(back.F_c_Ed, 123456.5);
    EXPECT_EQ(back.c_1, 40.0);
    EXPECT_EQ(back.c_2, 60.0);
    EXPECT_EQ(back.t_s, 12.0);
    EXPECT_EQ(back.b_s, 200.0);
    int next = 0;  // the spare material block was consumed, nothing more
    EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
    EXPECT_EQ(next, 77);
    std::fclose(f);

    EXPECT_EQ(TStubCompressionRecord_Write(nullptr, &r), 1);
    EXPECT_EQ(TStubCompressionRecord_Write(stdout, nullptr), 1);
}

TEST_F(TStubCompression, OlderBlocksAndNewerOnes) {
    PlateRecord p = Grade_Plate(0, 20.0);
    // The length 999 is a marker: version 0 must replace it by the flange's length, version 1 must
    // keep it.
    p.b = 250.0, p.l = 999.0;
    // Version 0: no b_s; the plate takes the flange's length and b_s its width.
    {
        FILE* f = Text_File(" 0\n" + Plate_Block(p) + " 0.5 2.0 30.0 1000.0 40.0 60.0 12.0\n");
        TStubCompressionRecord r;
        TStubCompressionRecord_Init(&r);
        EXPECT_EQ(TStubCompressionRecord_Read(f, &r), 0);
        EXPECT_EQ(r.b_s, 250.0);
        EXPECT_EQ(r.plate.l, 112.0);  // 12 + 40 + 60
        EXPECT_EQ(r.f_ck, 30.0);
        std::fclose(f);
    }
    // Version 1: b_s, and no material block after it.
    {
        // The 5 follows the eight values directly. A reader that expected a material block here,
        // as in version 2, would swallow it.
        FILE* f = Text_File(" 1\n" + Plate_Block(p) + " 0.5 2.0 30.0 1000.0 40.0 60.0 12.0 180.0\n 5\n");
        TStubCompressionRecord r;
        TStubCompressionRecord_Init(&r);
        EXPECT_EQ(TStubCompressionRecord_Read(f, &r), 0);
        EXPECT_EQ(r.b_s, 180.0);
        EXPECT_EQ(r.plate.l, 999.0);
        int next = 0;
        EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
        EXPECT_EQ(next, 5);
        std::fclose(f);
    }
    // Version 3 is newer than this program; six values are too few.
    Set_Batch_Mode(1);
    // The third text has all eight values but ends before the material block, which version 2
    // requires; the same values pass under version 1. The last text lacks even the version number.
    for (const std::string& text : {" 3\n" + Plate_Block(p) + " 0.5 2.0 30.0 1000.0 40.0 60.0 12.0 180.0\n",
                                    " 2\n" + Plate_Block(p) + " 0.5 2.0 30.0 1000.0 40.0 60.0\n",
                                    " 2\n" + Plate_Block(p) + " 0.5 2.0 30.0 1000.0 40.0 60.0 12.0 180.0\n",
                                    std::string("")}) {
        SCOPED_TRACE(text);
        FILE* f = Text_File(text);
        TStubCompressionRecord r;
        TStubCompressionRecord_Init(&r);
        EXPECT_EQ(TStubCompressionRecord_Read(f, &r), 1);
        std::fclose(f);
    }
    EXPECT_EQ(TStubCompressionRecord_Read(nullptr, &owner.tstub), 1);
}

// The worked example of a T-stub flange, EN 1993-1-8 6.2.5 with EN 1992-1-1 6.7:
//   f_cd  = 0.85 · 25 / 1.5 = 14.167 N/mm²
//   k     = 2.25^½ = 1.5;  f_jd = 2/3 · 1.5 · 14.167 = 14.167 N/mm²
//   c_max = 25 · (235 / (3 · 14.167 · 1.0))^½ = 25 · 5.5294^½ = 58.79 mm
//   c_1 = 40 ≤ c_max; c_2 = 60 > c_max + 0.001 ⇒ 58.79;
//   c_3 = 0.5 · (300 − 200) = 50 ≤ c_max
//   l_eff = 200 + 2 · 50 = 300 mm;  b_eff = 40 + 12 + 58.79 = 110.79 mm
//   F_c,Rd = 14.167 · 110.79 · 300 = 470 840 N
//   F_Rd,u = A_c0 · f_cd · k = 33 236 · 14.167 · 1.5 = 706 266 N, A_c0 = 332.4 cm²
//   F_c,Ed = 400 kN ⇒ U = 400 / 470.84 = 0.850
TEST_F(TStubCompression, WorkedExampleOfAFlange) {
    TStubCompressionRecord& r = Flange();
    r.F_c_Ed = 400000.0;
    const std::string text = Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Calc(&r, list, 2), 0); });
    // Two different marks: the purple one confirms that a projection keeps within c_max, the plain
    // one belongs to the verification and the summary.
    const std::string ok = Mark_Ok(), purple_ok = Mark_Ok_Purple();
    EXPECT_EQ(text,
              cp850("╬HGrenzdruckkraft des T-Stummelflanschs\n"
                    "Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = α╬\\c╬r╬/.╬rf╬\\ck╬r/γ╬\\c╬r = 14.17 N/mm²,  "
                    "α╬\\c╬r = 0.85,  γ╬\\c╬r = 1.5\n"
                    "Bemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = β╬\\j╬r╬/.╬rf╬\\cd╬r╬/.╬r"
                    "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 14.17 N/mm²,  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 1.500 < 3\n"
                    "zul. Ausbreitungsmaß c╬\\max╬r = t╬\\f╬r╬/.╬r(f╬\\y╬r/(3╬/.╬rf╬\\jd╬r╬/.╬rγ╬\\M0╬r)╬/1/2╬r = 58.8 mm,  "
                    "f╬\\y╬r = 235.0 N/mm²\n"
                    "c╬\\1╬r = 40.0 mm  <  c╬\\max╬r  ") +
                  purple_ok + "\n" +
                  cp850("c╬\\2╬r = 60.0 mm  >  c╬\\max╬r  ⇒  c╬\\2╬r = 58.8 mm\n"
                        "c╬\\3╬r = 0.5 ╬/.╬r (b╬\\p╬r - b╬\\s╬r) = 50.0 mm  <  c╬\\max╬r  ") +
                  purple_ok + "\n" +
                  cp850("wirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = b╬\\s╬r+2╬/.╬rc╬\\3╬r = 300.0 mm,  "
                        "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = 110.8 mm\n"
                        "Zur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r╬/.╬rf╬\\cd╬r╬/.╬r"
                        "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 706.27 kN  mit  A╬\\c0╬r = l╬\\eff╬r╬/.╬rb╬\\eff╬r = 332.4 cm²\n"
                        "Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r = 470.84 kN\n"
                        "╬HNachweis\n"
                        "F╬\\c,Ed╬r = 400.0 kN  <  F╬\\c,Rd╬r = 470.84 kN  ⇒  Ausnutzung U = 0.850  <  1  ") +
                  ok + "\n" + cp850("╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.850  <  1  ") + ok + "\n" + cp850("╬B") +
                  Verdict_Proven() + "\n");
    // The stored results keep full precision while the listing rounds, 58.787 against 58.8 for
    // c_max, so they are checked separately.
    EXPECT_NEAR(r.c_max, 58.787, 0.001);
    EXPECT_NEAR(r.l_eff, 300.0, 1e-9);
    EXPECT_NEAR(r.b_eff, 110.787, 0.001);
    EXPECT_NEAR(r.F_c_Rd, 470844.0, 5.0);
    EXPECT_NEAR(r.U_max, 0.8495, 0.0005);
    EXPECT_EQ(r.status, 0);

    // Level 0: the resistance and the comparison only.
    const std::string brief = Lines([&](FILE* list) { TStubCompressionRecord_Calc(&r, list, 0); });
    // The heading, the summary and the verdict are missing at this level although Link has set
    // print_summary.
    EXPECT_EQ(brief, cp850("Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r = 470.84 kN\n"
                           "F╬\\c,Ed╬r = 400.0 kN  <  F╬\\c,Rd╬r = 470.84 kN  ⇒  Ausnutzung U = 0.850  <  1  ") +
                         ok + "\n");
}

// Base-plate mode: c_2 is what the plate length leaves, l_p − t_s − c_1.
// l_p 300, t_s 10, c_1 40 ⇒ c_2 = 250 > c_max = 58.8. The plate as wide as the
// column plate (d = 0.2) gives no c_3 line and l_eff = b_p.
TEST_F(TStubCompression, BasePlateTakesTheSecondProjectionFromItsLength) {
    TStubCompressionRecord& r = Base_Plate();
    r.f_ck = 25.0;
    r.spread_ratio = 2.25;
    r.plate.l = 300.0;
    r.t_s = 10.0;
    // Leaves 0.5 · (300 − 299.8) = 0.1 mm on each side, too little for a c_3 line; the whole plate
    // width then counts as l_eff.
    r.b_s = 299.8;
    const std::string text = Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Calc(&r, list, 2), 0); });
    EXPECT_NE(text.find(cp850("c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 250.0 mm  >  c╬\\max╬r  ⇒  c╬\\2╬r = 58.8 mm\n")),
              std::string::npos)
        << text;
    // In this mode the formula for c_max names the thickness t_p, where the flange listing has
    // t_f.
    EXPECT_NE(text.find(cp850("t╬\\p╬r╬/.╬r(f╬\\y╬r")), std::string::npos);
    EXPECT_EQ(text.find(cp850("c╬\\3╬r")), std::string::npos);
    EXPECT_NE(text.find(cp850("l╬\\eff╬r = 300.0 mm,  b╬\\eff╬r = c╬\\1╬r")), std::string::npos) << text;
    EXPECT_NEAR(r.l_eff, 300.0, 1e-9);
    // 40 + 10 + 58.79 = 108.79 mm
    EXPECT_NEAR(r.b_eff, 108.787, 0.001);
}

TEST_F(TStubCompression, ProjectionLimitHasATolerance) {
    TStubCompressionRecord& r = Flange();
    // Run only to obtain c_max, which depends on thickness, steel and concrete but not on c_1, so
    // it stays valid when c_1 is changed below.
    TStubCompressionRecord_Calc(&r, nullptr, 0);
    const double c_max = r.c_max;
    r.c_1 = c_max + 0.0005;
    TStubCompressionRecord_Calc(&r, nullptr, 0);
    // Within the tolerance c_1 enters b_eff unshortened, while c_2 = 60 is cut to c_max in the
    // same sum.
    EXPECT_NEAR(r.b_eff, c_max + 0.0005 + 12.0 + c_max, 1e-9);
    r.c_1 = c_max + 0.002;
    const std::string text = Lines([&](FILE* list) { TStubCompressionRecord_Calc(&r, list, 1); });
    // Now both projections are cut, so b_eff = 2 · 58.787 + 12 = 129.57 mm.
    EXPECT_NEAR(r.b_eff, 2.0 * c_max + 12.0, 1e-9);
    EXPECT_NE(text.find(cp850("  ⇒  c╬\\1╬r = 58.8 mm\n")), std::string::npos) << text;
}

// U = 1.001 is beyond the tolerance: the line, the status, the summary and
// the result all say so.
TEST_F(TStubCompression, UtilisationFromOnePointOOneFails) {
    TStubCompressionRecord& r = Flange();
    TStubCompressionRecord_Calc(&r, nullptr, 0);
    r.F_c_Ed = 1.001 * r.F_c_Rd;
    // Guards the test itself: multiplying and dividing again may round to just under 1.001, and
    // the case would then fall on the side that passes.
    ASSERT_GE(r.F_c_Ed / r.F_c_Rd, 1.001);
    std::string text;
    int result = -1;
    text = Lines([&](FILE* list) { result = TStubCompressionRecord_Calc(&r, list, 1); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.status & kTStubCompressionFailed, kTStubCompressionFailed);
    const std::string not_ok = Mark_Not_Ok();
    EXPECT_NE(text.find(cp850("Ausnutzung U = 1.001  >  1  ") + not_ok + "\n"), std::string::npos) << text;
    // At print level 1 the summary line has no heading markup; at level 2, as in the worked
    // example, it does.
    EXPECT_NE(text.find(cp850("maximale Ausnutzung U╬\\max╬r = 1.001  >  1  ") + not_ok + "\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(cp850("╬B")) + Verdict_Capacity_Exceeded()), std::string::npos);

    // Just below the tolerance U counts as 1 and is ok; 1.0005 · 470.84 =
    // 471.1 kN prints above F_c,Rd, so the line names the band it passes by.
    r.F_c_Ed = 1.0005 * r.F_c_Rd;
    text = Lines([&](FILE* list) { result = TStubCompressionRecord_Calc(&r, list, 1); });
    EXPECT_EQ(result, 0);
    // Exactly 1, not 1.0005: a utilisation inside the tolerance is replaced before it is stored.
    EXPECT_EQ(r.U_max, 1.0);
    const std::string ok = Mark_Ok();
    EXPECT_NE(text.find(cp850("F╬\\c,Ed╬r = 471.1 kN  >  F╬\\c,Rd╬r = 470.84 kN  ⇒  Ausnutzung U = 1.000  ≤  1  "
                              "(0.1% Toleranz)  ") +
                        ok + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string(cp850("╬B")) + Verdict_Proven()), std::string::npos);
}

TEST_F(TStubCompression, UnusableInputEndsWithTheVerdict) {
    TStubCompressionRecord& r = Flange();
    r.f_ck = 2.0;
    // Overwrites the 300 from Link with a value that cannot come from this geometry, to show that
    // a refused calculation does not touch l_eff.
    r.l_eff = 1.5;
    Set_Batch_Mode(1);  // the calculation always shows its windows
    const std::string text = Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Calc(&r, list, 1), 1); });
    EXPECT_EQ(text, cp850("Betonfestigkeit f╬\\ck╬r < 5 N/mm²\n") + kClosing + cp850("╬B") +
                        Verdict_Capacity_Exceeded() + "\n");
    // −1 marks a utilisation that could not be determined, as distinct from 0, which stands for no
    // verification needed.
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(r.F_c_Rd, 0.0);
    EXPECT_EQ(r.c_max, 0.0);
    EXPECT_EQ(r.l_eff, 1.5);  // kept
    // A record without its factors cannot be designed either.
    TStubCompressionRecord lone;
    TStubCompressionRecord_Copy(&r, &lone);
    // Raised above the limit of 5 again, so that the missing factors are the only reason left for
    // the refusal.
    lone.f_ck = 25.0;
    EXPECT_EQ(TStubCompressionRecord_Calc(&lone, nullptr, 1), 1);
}

TEST_F(TStubCompression, TinyForceMakesNoVerification) {
    TStubCompressionRecord& r = Flange();
    // In N, so 0.0005 counts as no load. The resistance is still calculated and the verdict still
    // reads proven, but no comparison and no summary line appear.
    r.F_c_Ed = 0.0005;
    const std::string standard = Lines([&](FILE* list) { EXPECT_EQ(TStubCompressionRecord_Calc(&r, list, 1), 0); });
    EXPECT_EQ(standard.find("Nachweis\n"), std::string::npos);
    EXPECT_EQ(standard.find("maximale"), std::string::npos);
    EXPECT_EQ(r.U_max, 0.0);
    EXPECT_NE(standard.find(std::string(cp850("╬B")) + Verdict_Proven()), std::string::npos);
    EXPECT_EQ(Lines([&](FILE* list) { TStubCompressionRecord_Calc(&r, list, 0); }),
              cp850("Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r = 470.84 kN\n"));
}

// A spread ratio of 16 is lowered to 9: k = 3, f_jd = 2/3 · 3 · 14.167 = 28.33.
TEST_F(TStubCompression, SpreadRatioIsLimitedByTheCalculationToo) {
    TStubCompressionRecord& r = Flange();
    r.spread_ratio = 16.0;
    const std::string text = Lines([&](FILE* list) { TStubCompressionRecord_Calc(&r, list, 1); });
    // The calculation writes the limited ratio back into the input, just as the check does when
    // called alone.
    EXPECT_EQ(r.spread_ratio, 9.0);
    EXPECT_NE(text.find(cp850(" = 28.33 N/mm²,  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 3.000\n")), std::string::npos) << text;
}

// A force that is no finite number proves nothing: the check fails and the
// summary never says proven.
TEST_F(TStubCompression, NoNaNOrInfinityIsProven) {
    // Each value slips past a plain comparison differently: NaN makes U > 1 false, and minus
    // infinity lies below any resistance. Only plus infinity would fail by itself.
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        TStubCompressionRecord& r = Flange();
        r.F_c_Ed = x;
        int result = -1;
        const std::string text = Lines([&](FILE* list) { result = TStubCompressionRecord_Calc(&r, list, 1); });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(r.status & kTStubCompressionFailed, kTStubCompressionFailed);
        EXPECT_EQ(text.find(Verdict_Proven()), std::string::npos) << text;
        EXPECT_NE(text.find(Verdict_Capacity_Exceeded()), std::string::npos) << text;
    }
}

}  // namespace
