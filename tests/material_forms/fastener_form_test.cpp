// The fastener form: its sections under the options, the rules it leaves in
// the record, the form units and the slot table; and the four-bolt note.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "form_items.h"
#include "material_forms/fastener_form.h"
#include "material_forms/material_forms.h"
#include "material/material_test_support.h"

namespace {

constexpr int kX = 10;
constexpr int kLine = 20;
constexpr int kStep = 16;

// The options the connection's pages pass.
constexpr int kPageOptions = kFormNoCountersunk | kFormNoSlipResistance | kFormNoPreload | kFormNoFitBolt;

class FastenerForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Reset_Fastener_Form_State();
        Set_Fastener_Form_Slot(0);
        Reset_Material_Form_State();
        Init_Fastener_Checked(&f);
    }
    int Build(int options, int with_preload = 1, int editable = 1) {
        Clear_View_Area(area);
        Set_Fastener_Form_Slot(0);
        int y = 0;
        const int built = Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, editable, options, with_preload);
        end_y = y;
        return built;
    }
    // The labels of the check boxes and radio buttons.
    std::vector<std::string> Switches() const {
        std::vector<std::string> out;
        for (const AreaItem* i : Items())
            if (i->kind == kItemCheckbox || i->kind == kItemRadio) out.push_back(i->text ? i->text : "");
        return out;
    }
    const AreaItem* Class_Choice() const {
        for (const AreaItem* i : Items(kItemChoice))
            if (i->variable == &f.class_index) return i;
        return nullptr;
    }
    AnnexScope annex;
    FastenerRecord f{};
    int end_y = 0;
};

}  // namespace

TEST_F(FastenerForm, PageOptionsLeaveOnlySizeAndClass) {
    f.preloaded = f.slip_resistant = f.fit_bolt = f.countersunk = 1;
    f.kind = kFastenerInjection;
    ASSERT_EQ(Build(kPageOptions), 1);
    EXPECT_EQ(f.kind, kFastenerBolt);  // a mode other than 0 forces a bolt
    EXPECT_EQ(f.preloaded, 0);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_EQ(f.fit_bolt, 0);
    EXPECT_EQ(f.countersunk, 0);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"Vorgabe", "Vorgabe"}));
    EXPECT_NE(Find(cp850("Schraubengröße")), nullptr);
    EXPECT_NE(Find("Festigkeitsklasse"), nullptr);
    EXPECT_EQ(Find("Verbindungsmittel"), nullptr);

    // With 0x100 the hole kinds and the threaded hole come back.
    f.threaded_hole = 0;
    Build(kPageOptions | kFormHoleKinds);
    const std::vector<std::string> want = {"Vorgabe", "Vorgabe", "normales Lochspiel", cp850("übergroßes Loch"),
                                           "Langloch horizontal", "Langloch vertikal", "Bohrloch mit Gewinde"};
    EXPECT_EQ(Switches(), want);
    EXPECT_EQ(f.preloaded + f.slip_resistant + f.fit_bolt + f.countersunk, 0);
}

TEST_F(FastenerForm, ModeZeroOffersTheKindAndTheFullBoltSections) {
    f.preloaded = 1;
    f.slip_resistant = 1;
    Build(0);
    ASSERT_NE(Find("Verbindungsmittel"), nullptr);
    const AreaItem* kind = Items(kItemChoice).at(0);
    EXPECT_EQ(kind->variable, &f.kind);
    EXPECT_EQ(kind->extra, 4);
    // M20 10.9 preloaded: the radio buttons, the hints, fit bolt, slip and the slip hole kinds.
    EXPECT_NE(Find(cp850("große Schlüsselweite")), nullptr);
    EXPECT_NE(Find("FK 8.8 oder 10.9: HV-Schraube"), nullptr);
    EXPECT_NE(Find("kontrolliert voll vorgespannt"), nullptr);
    EXPECT_NE(Find("Passschraube"), nullptr);
    EXPECT_NE(Find("gleitfeste Verbindung"), nullptr);
    EXPECT_NE(Find(cp850("großes Langloch å Kraftrichtg.")), nullptr);
    EXPECT_NE(Field_Of(&f.preload_given), nullptr);
    // A preloaded bolt is not countersunk.
    EXPECT_EQ(Find("Senkschraube"), nullptr);
    EXPECT_EQ(f.slip_resistant, 1);

    // Without slip resistance the same bolt is only "planmäßig vorgespannt".
    Build(kFormNoSlipResistance);
    EXPECT_NE(Find(cp850("planmäßig vorgespannt")), nullptr);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_NE(Find("Langloch vertikal"), nullptr);
}

TEST_F(FastenerForm, AnAnchorBoltStaysOneInModeZero) {
    f.kind = kFastenerAnchor;
    f.material_choice = kAnchorBoltClass;
    f.threaded_hole = 1;
    Build(0);
    EXPECT_EQ(f.kind, kFastenerAnchor);
    EXPECT_NE(Find("Ankerwerkstoff"), nullptr);
    EXPECT_NE(Find("Festigkeitsklasse"), nullptr);
    EXPECT_NE(Find("Einbindetiefe"), nullptr);
    EXPECT_NE(Field_Of(&f.embedment_depth), nullptr);
    EXPECT_EQ(f.fit_bolt, 0);
    EXPECT_EQ(f.slip_resistant, 0);
}

TEST_F(FastenerForm, RivetAndPinEndTheirForms) {
    f.kind = kFastenerRivet;
    f.material_choice = kFastenerSteelGrade;
    Build(0);
    EXPECT_NE(Field_Of(&f.d0), nullptr);
    EXPECT_NE(Find("Stahlsorte"), nullptr);  // the embedded material form
    EXPECT_EQ(Find("Festigkeitsklasse"), nullptr);

    f.kind = kFastenerPin;
    f.material_choice = 0;
    Build(0);
    EXPECT_NE(Field_Of(&f.pin_diameter), nullptr);
    EXPECT_NE(Find("s. NA-DE"), nullptr);
    EXPECT_NE(Find("Bolzen austauschbar"), nullptr);
    EXPECT_EQ(Find(cp850("Schraubengröße")), nullptr);
}

TEST_F(FastenerForm, HighStrengthOnlyRaisesClassAndStrengths) {
    struct Case { const char* what; int cls, user; double f_yb, f_ub; int want_cls; double want_yb, want_ub; };
    const Case cases[] = {
        {"class 4.6 becomes 8.8", 0, 0, 0, 0, 5, 0, 0},
        {"10.9 stays", 6, 0, 0, 0, 6, 0, 0},
        {"stainless 70 becomes 8.8", 8, 0, 0, 0, 5, 0, 0},
        {"user strengths raised", 5, 1, 500.0, 600.0, 5, 640.0, 800.0},
        {"user strengths high enough stay", 5, 1, 540.2, 700.2, 5, 540.2, 700.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Fastener_Checked(&f);
        f.preloaded = 0;
        f.class_index = c.cls;
        f.user_strengths = c.user;
        f.f_yb = c.f_yb;
        f.f_ub = c.f_ub;
        Build(kFormHighStrengthOnly);
        EXPECT_EQ(f.class_index, c.want_cls);
        EXPECT_EQ(f.preloaded, 1);
        if (c.user) {
            EXPECT_EQ(f.f_yb, c.want_yb);
            EXPECT_EQ(f.f_ub, c.want_ub);
        }
        // Only 8.8 and 10.9 stand out.
        const AreaItem* choice = Class_Choice();
        ASSERT_NE(choice, nullptr);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(choice->choices[k].colour == Screen_Colours.black, k == 5 || k == 6) << k;
    }
}

TEST_F(FastenerForm, GermanAnnexGreysTheClassesItRefuses) {
    Active_NAD_DI3()->variant = 1;
    Build(0);
    const AreaItem* choice = Class_Choice();
    ASSERT_NE(choice, nullptr);
    for (int k : {1, 3, 4}) EXPECT_EQ(choice->choices[k].colour, Screen_Colours.light_grey) << k;
    for (int k : {0, 2, 5, 6}) EXPECT_EQ(choice->choices[k].colour, Screen_Colours.black) << k;
    for (int k : {7, 8, 9}) EXPECT_EQ(choice->choices[k].colour, Screen_Colours.brown) << k;
    // Still selectable: the choice offers all ten.
    EXPECT_EQ(choice->extra, 10);
    Active_NAD_DI3()->variant = 0;
    Build(0);
    EXPECT_EQ(Class_Choice()->choices[1].colour, Screen_Colours.black);
}

TEST_F(FastenerForm, WithoutStainlessClassesAStainlessBoltKeepsItsClass) {
    f.class_index = 2;
    Build(kFormNoStainless);
    EXPECT_EQ(Class_Choice()->extra, 7);
    f.class_index = 8;  // A4-70
    Build(kFormNoStainless);
    EXPECT_EQ(f.class_index, 8);
    EXPECT_EQ(Class_Choice()->extra, 10);
    EXPECT_NE(Find("Edelstahl"), nullptr);
}

TEST_F(FastenerForm, StressAreaInSquareCentimetres) {
    f.nonstandard_size = 1;
    f.A_s = 245.0;
    f.A = 314.0;
    f.preload_given = 120000.0;
    Fastener_To_Form_Units(&f);
    Build(0);
    const AreaItem* field = Field_Of(&f.A_s);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Shown(field), " 2.450");
    EXPECT_EQ(Shown(Field_Of(&f.A)), " 3.140");
    EXPECT_NEAR(f.preload_given, 120.0, 1e-9);
    Fastener_From_Form_Units(&f);
    EXPECT_NEAR(f.A_s, 245.0, 1e-9);
    EXPECT_NEAR(f.A, 314.0, 1e-9);
    EXPECT_NEAR(f.preload_given, 120000.0, 1e-6);
}

TEST_F(FastenerForm, SlotLengthOfASlottedHole) {
    f.hole_kind = kHoleShortSlotAcross;
    f.preloaded = 0;
    f.d = 20.0;
    f.enlarged_clearance = 10.0;
    Fastener_To_Form_Units(&f);
    Build(0);
    const AreaItem* length = nullptr;
    for (const AreaItem* i : Items(kItemFloatField))
        if (i->value != nullptr && *i->value == 30.0) length = i;
    ASSERT_NE(length, nullptr);
    EXPECT_NE(Find(cp850("Lochlänge")), nullptr);
    *length->value = 40.0;  // the user types 40
    Fastener_From_Form_Units(&f);
    EXPECT_NEAR(f.enlarged_clearance, 20.0, 1e-9);
}

// Two fasteners with slotted holes on one page keep their own slot lengths.
TEST_F(FastenerForm, TwoSlottedHolesKeepTheirOwnLengths) {
    FastenerRecord g;
    Init_Fastener_Checked(&g);
    for (FastenerRecord* r : {&f, &g}) {
        r->hole_kind = kHoleShortSlotAlong;
        r->preloaded = 0;
    }
    f.enlarged_clearance = 6.0;
    g.enlarged_clearance = 12.0;
    Fastener_To_Form_Units(&f);
    Fastener_To_Form_Units(&g);
    Set_Fastener_Form_Slot(0);
    int y = 0;
    Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 1, 0, 1);
    Fastener_Form(&g, area, kX, &y, kLine, kStep, 0, 1, 0, 1);
    Fastener_From_Form_Units(&f);
    Fastener_From_Form_Units(&g);
    EXPECT_NEAR(f.enlarged_clearance, 6.0, 1e-9);
    EXPECT_NEAR(g.enlarged_clearance, 12.0, 1e-9);
}

TEST_F(FastenerForm, SlotTableIsBounded) {
    EXPECT_EQ(Set_Fastener_Form_Slot(kFastenerFormSlots - 1), 1);
    int y = 100;
    EXPECT_EQ(Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 1, 0, 1), 1);
    EXPECT_GT(y, 100);
    // The form after the last slot is refused and adds nothing.
    const std::size_t items = Items().size();
    const int y_before = y;
    const FastenerRecord before = f;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 1, 0, 1), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Fastener_Form"), std::string::npos);
    EXPECT_EQ(Items().size(), items);
    EXPECT_EQ(y, y_before);
    EXPECT_EQ(Compare_Fastener(&f, &before), 1);
    for (int bad : {kFastenerFormSlots, -1, 100000}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Set_Fastener_Form_Slot(bad), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 1, 0, 1), 0);
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(Set_Fastener_Form_Slot(0), 1);
    EXPECT_EQ(Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 1, 0, 1), 1);
}

TEST_F(FastenerForm, SizeSlotKeepsTheChoiceUntilReset) {
    Build(0);
    const AreaItem* size = nullptr;
    for (const AreaItem* i : Items(kItemChoice))
        if (i->extra == 12) size = i;
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(*size->variable, 6);  // M20
    EXPECT_EQ(size->choices[7].colour, Screen_Colours.light_grey);  // M22 always grey
    *size->variable = 8;  // the user picks M24
    Build(0);
    EXPECT_EQ(f.size_index, 8);
    f.size_index = 4;  // the record changes behind the form (an import)
    Build(0);
    EXPECT_EQ(f.size_index, 8);
    Reset_Fastener_Form_State();
    f.size_index = 4;
    Build(0);
    EXPECT_EQ(f.size_index, 4);
}

TEST_F(FastenerForm, SmallBoltsAreNotPreloaded) {
    f.size_index = 3;  // M10
    f.preloaded = 1;
    Build(0);
    EXPECT_EQ(f.preloaded, 0);
    EXPECT_EQ(Find(cp850("große Schlüsselweite")), nullptr);
    EXPECT_NE(Find("Senkschraube"), nullptr);
}

TEST_F(FastenerForm, GreyedFormAndYNeverMovesUp) {
    int y = 200;
    Set_Fastener_Form_Slot(0);
    Fastener_Form(&f, area, kX, &y, kLine, kStep, 0, 0, 0, 1);
    EXPECT_GT(y, 200);
    for (const AreaItem* i : Items())
        if (i->enabled != nullptr) { EXPECT_EQ(*i->enabled, 0); }
    EXPECT_EQ(Find("Verbindungsmittel")->colour, Screen_Colours.light_grey);
}

TEST_F(FastenerForm, FourBoltNoteIsFiveLines) {
    int y = 100;
    Add_Four_Bolt_TStub_Note(area, kX, &y, 7, Screen_Colours.blue);
    const auto texts = Items(kItemText);
    ASSERT_EQ(texts.size(), 5u);
    const int want_y[5] = {100, 118, 143, 161, 179};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i]->y1, want_y[i]) << i;
        EXPECT_EQ(texts[i]->x1, kX);
        EXPECT_EQ(texts[i]->colour, Screen_Colours.blue);
    }
    EXPECT_EQ(std::string(texts[0]->text), cp850("Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"));
    EXPECT_EQ(std::string(texts[4]->text), cp850("Randbedingungen durchgeführt."));
    EXPECT_EQ(y, 179 + 7);
}

// The forms of a page side by side, painted and kept as a picture
// (build/tests/material_forms.png) to be looked at.
TEST_F(FastenerForm, PictureOfTheForms) {
    SafetyFactorSet set{};
    set.normed = 1;
    set.gamma_M0 = 1.0, set.gamma_M2 = 1.25;
    PlateRecord plate;
    Init_Plate(&plate);
    plate.t = 10.0, plate.b = 200.0, plate.l = 300.0;
    plate.material.user_values = 1;
    plate.material.fy1 = 355.0, plate.material.fu1 = 300.0;  // the tensile field turns red
    int y = 10;
    Safety_Factors_Form(&set, area, 10, &y, 22, 18, 0, 1, 7, 1);
    y += 22;
    Set_Material_Form_Slot(0);
    Plate_Form(&plate, area, 10, &y, 22, 18, 0, 1, Screen_Colours.black,
               kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial, "1");
    y += 22;
    f.nonstandard_size = 0;
    Fastener_To_Form_Units(&f);
    Set_Fastener_Form_Slot(0);
    Fastener_Form(&f, area, 10, &y, 22, 18, 0, 1, 0, 1);
    Fastener_From_Form_Units(&f);
    y += 10;
    Add_Four_Bolt_TStub_Note(area, 10, &y, 6, Screen_Colours.blue);
    Update_View_Area(area);
    const Scrollable_View_Area* a = View_Area(area);
    Paint_View_Area(0, 0, a->x1, a->y1, a->x2, a->y2, a);
    EXPECT_EQ(Screen_Write_PNG(GK_BINARY_DIR "/tests/material_forms.png"), 0);
}
