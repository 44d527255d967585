// Constructive limits of welds (EN 1993-1-8, 4.3.2 and 4.5.2; German rules of
// the national annex for the fillet throat).

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/weld_limits.h"
#include "component_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class WeldLimits : public ::testing::Test {
protected:
    ComponentScope scope;
};

WeldRecord Fillet(double a) {
    WeldRecord w;
    Init_Weld(&w);
    w.a = a;
    w.l_w = 100;
    return w;
}

WeldRecord Partial_Butt(double a, double theta) {
    WeldRecord w = Fillet(a);
    w.kind = kWeldButt;
    w.theta = theta;
    return w;
}

// The list's notes of the last Check_Lines.
ListNotes notes{};

std::string Check_Lines(WeldRecord w, double t1, double t2, int form, int* result) {
    ListCapture cap;
    notes = ListNotes{};
    *result = Check_Weld(&w, t1, t2, form, 0, cap.stream(), 0, "", 0, nullptr, &notes);
    VuzWrt_EndText(cap.stream());
    return Text_Lines(cap.bytes());
}

TEST_F(WeldLimits, FilletThroatMarksTheListAndFailsOnlyBelowTheGermanMinimum) {
    int result = -1;
    // Eurocode: only a_min = 3 mm applies.
    EXPECT_EQ(Check_Lines(Fillet(2.5), 10, 20, 0, &result),
              cp850("Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ") + std::string(Mark_DI3_Condition()) + "\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(notes.di3_hint, 1);

    // German rules: a_min = √20 - 0.5 = 3.97 mm is missed too; a_max = 0.7 · 10 = 7 mm is kept.
    Active_NAD_DI3()->variant = 1;
    EXPECT_EQ(Check_Lines(Fillet(2.5), 10, 20, 0, &result),
              cp850("NA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = 2.5 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = "
                    "3.97 mm  ") +
                  std::string(Mark_DI3_Condition()) + "\n" + cp850("Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ") +
                  Mark_DI3_Condition() + "\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(notes.di3_hint, 1);

    // From 30 mm the German minimum of 5 mm is required: marked as an error,
    // and the weld fails.
    EXPECT_EQ(Check_Lines(Fillet(4), 35, 12, 0, &result),
              cp850("NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  ") +
                  std::string(Mark_Error()) + "\n");
    EXPECT_EQ(result, 1);
    // 5 mm itself is kept.
    EXPECT_EQ(Check_Lines(Fillet(5), 35, 12, 0, &result), "");
    EXPECT_EQ(result, 0);

    // a_max = 0.7 · 10 = 7 mm exceeded: a remark, no failure.
    EXPECT_EQ(Check_Lines(Fillet(7.5), 10, 20, 0, &result),
              cp850("Hinweis: Nahtdicke a = 7.5 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweißtechnik, s. DIN 18800)  ") +
                  std::string(Mark_Note()) + "\n");
    EXPECT_EQ(result, 0);
}

// The limits are kept within 0.001 mm; a passing line inside that band
// prints the relation decided, with the equality bar, never the opposite
// strict sign beside its ok.
TEST_F(WeldLimits, APassWithinTheToleranceIsPrintedAsDecided) {
    const auto passing = [](WeldRecord w, double t1, double t2) {
        ListCapture cap;
        EXPECT_EQ(Check_Weld(&w, t1, t2, 0, 0, cap.stream(), 0, "", 1), 0);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    };
    const std::string ok = Mark_Ok_Purple();
    // t_1 = 3.9995 keeps the 4 mm minimum; a = 2.9995 the 3 mm one.
    std::string text = passing(Fillet(2.9995), 3.9995, 10);
    EXPECT_NE(text.find(cp850("Blechdicke t╬\\1╬r = 4.0 mm ≥ 4.0 mm  ") + ok + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("Nahtdicke a = 3.0 mm ≥ a╬\\min╬r = 3 mm  ") + ok + "\n"), std::string::npos) << text;
    // German rules: a = 7.0005 keeps a_max = 0.7·10 = 7 mm.
    Active_NAD_DI3()->variant = 1;
    text = passing(Fillet(7.0005), 10, 20);
    EXPECT_NE(text.find(cp850("Nahtdicke a = 7.0 mm ≤ a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm  ") + ok + "\n"),
              std::string::npos)
        << text;
}

TEST_F(WeldLimits, MinimumPlateThickness) {
    ScriptedMessages messages;
    WeldRecord w = Fillet(4);
    ListCapture cap;
    EXPECT_EQ(Check_Weld(&w, 3.9, 10, 0, 0, cap.stream(), 1, "", 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Blechdicke t╬\\1╬r = 3.9 mm < 4.0 mm  ") + std::string(Mark_Not_Ok()) + "\n");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Blechdicke t1 = 3.9 mm < 4.0 mm");

    // With the plates' names the message names the side and the plate as
    // the pages do; the list line keeps its relation and mark.
    messages.Clear();
    const char* const names[2] = {cp850("Stegdicke des Hauptträgers t_w"), "Blechdicke des Fahnenblechs t"};
    ListCapture named;
    EXPECT_EQ(Check_Weld(&w, 10, 0.1, 1, 0, named.stream(), 1, cp850("Träger rechts: "), 0, names), 1);
    VuzWrt_EndText(named.stream());
    EXPECT_EQ(Text_Lines(named.bytes()), cp850("Träger rechts: Blechdicke t╬\\2╬r = 0.1 mm < 4.0 mm  ") +
                                             std::string(Mark_Not_Ok()) + "\n");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], cp850("Träger rechts: Blechdicke des Fahnenblechs t = 0.1 mm < 4.0 mm"));

    EXPECT_EQ(Check_Weld(&w, 3.9995, 10, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(Check_Weld(&w, 3.0, 10, 0, 1, nullptr, 0, "", 0), 0);  // hollow sections: 2.5 mm

    Set_Batch_Mode(1);  // no window in batch, the list line stays
    messages.Clear();
    EXPECT_EQ(Check_Weld(&w, 3.9, 10, 0, 0, nullptr, 1, "", 0), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(WeldLimits, OpeningAngleIsNormalised) {
    WeldRecord w = Fillet(4);
    w.theta = 45;
    Check_Weld(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(w.theta, 60.0);
    w.theta = 0.05;
    Check_Weld(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(w.theta, 90.0);
    w.theta = 45;
    Check_Weld(&w, 0, 10, 0, 0, nullptr, 0, "", 0);  // no clamp without both plates
    EXPECT_EQ(w.theta, 45.0);
}

TEST_F(WeldLimits, PartialButtWeldAgainstThePlate) {
    // Both-sided in a 12 mm plate: Δt = 3 mm (t ≤ 15), a ≤ (12 - 3)/2 = 4.5 mm.
    int result = -1;
    Check_Lines(Partial_Butt(4.5, 0), 12, 12, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Check_Lines(Partial_Butt(4.6, 0), 12, 12, 0, &result),
              cp850("nicht durchgeschweißt: Nahtdicke a = 4.6 mm > (t-Δt)/2 = 4.5 mm, t = 12.0 mm, Δt = 3.0 mm  ") +
                  std::string(Mark_Not_Ok()) + "\n");
    EXPECT_EQ(result, 1);

    // One-sided on the right of a T joint: the plate across the angle is the
    // plate itself, a ≤ 10 - 0.2 · 10 = 8 mm (dividing by sin 0° let any throat pass).
    Check_Lines(Partial_Butt(9, 90), 10, 10, 2, &result);
    EXPECT_EQ(result, 1);
    Check_Lines(Partial_Butt(8, 90), 10, 10, 2, &result);
    EXPECT_EQ(result, 0);
}

TEST_F(WeldLimits, SlotAndPlugLengths) {
    WeldRecord slot;
    Init_Weld(&slot);
    slot.kind = kWeldSlot, slot.d = 20, slot.l = 20;
    EXPECT_EQ(Check_Weld(&slot, 10, 10, 1, 0, nullptr, 0, "", 0), 1);
    slot.l = 40;
    EXPECT_EQ(Check_Weld(&slot, 10, 10, 1, 0, nullptr, 0, "", 0), 0);

    WeldRecord plug = slot;
    plug.kind = kWeldPlug, plug.l = 10;
    EXPECT_EQ(Check_Weld(&plug, 10, 10, 1, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(plug.l, 20.0);  // a short hole counts as round
}

TEST_F(WeldLimits, MinimumEffectiveLength) {
    // 6a = 36 mm
    ListCapture cap;
    EXPECT_EQ(Weld_Effective_Length(kWeldFillet, 0, 6, 35, cap.stream(), "", 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("wirksame Nahtlänge l╬\\eff╬r = 35.0 mm < 6╬/.╬ra = 36.0 mm  ⇒  statisch nicht wirksam ") +
                  std::string(Mark_Note()) + "\n");
    EXPECT_EQ(Weld_Effective_Length(kWeldFillet, 0, 6, 40, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Effective_Length(kWeldFillet, 0, 3, 25, nullptr, "", 0), 1);  // below 30 mm
    EXPECT_EQ(Weld_Effective_Length(kWeldSlot, 0, 6, 10, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Effective_Length(kWeldButt, 1, 6, 10, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Effective_Length(kWeldFillet, 0, 6, 0, nullptr, "", 0), 0);
}

}  // namespace
