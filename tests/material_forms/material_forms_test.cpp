// The material, plate and safety-factor forms: which items they append,
// where, bound to which fields, and what they leave in the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/text_width.h"
#include "form_items.h"
#include "material/alloy_grade.h"
#include "material_forms/material_forms.h"
#include "material/material_grades.h"
#include "material/material_test_support.h"
#include "support/list_capture.h"

namespace {

// Left edge and line height passed to every form here. The expected positions are built from them,
// so a field at offset 200 stands at x 210 and the third line from y 0 at 40.
constexpr int kX = 10;
constexpr int kLine = 20;

// Fixture for the safety-factor form. The set starts with all members zero, so normed is 0 unless
// a test sets it.
class SafetyForm : public FormTest {
protected:
    // Addresses of the bound doubles in the order the fields were appended. Comparing addresses
    // instead of values shows which member a field edits, even while all factors are equal.
    std::vector<const double*> Bound_Fields() const {
        std::vector<const double*> out;
        for (const AreaItem* i : Items(kItemFloatField)) out.push_back(i->value);
        return out;
    }
    // The items point into this set, so it has to live as long as the area's items are used.
    SafetyFactorSet set{};
};

}  // namespace

// Each mask bit asks for the factors of one kind of check, and several bits may ask for the same
// factor. The form lists it once and keeps its own line order whatever the bits: mask 7 gives only
// γM0 and γM2. Mask 0 does not mean nothing but all eleven lines.
TEST_F(SafetyForm, MaskSelectsTheLinesInTheFormOrder) {
    const SafetyFactorSet& s = set;
    struct Case { const char* what; int mask; std::vector<const double*> want; };
    const Case cases[] = {
        {"mask 0: all eleven, γM5 too", 0,
         {&s.gamma_M0, &s.gamma_M1, &s.gamma_M2, &s.gamma_M3, &s.gamma_M3_ser, &s.gamma_M4, &s.gamma_M6_ser,
          &s.gamma_M5, &s.gamma_M7, &s.gamma_M_ser, &s.gamma_M_fi}},
        {"general page: bolts, welds, sections", 7, {&s.gamma_M0, &s.gamma_M2}},
        {"plates and pins, each once", 16 | 64, {&s.gamma_M0, &s.gamma_M2, &s.gamma_M6_ser}},
        {"slip at the ultimate limit state", 0x100, {&s.gamma_M0, &s.gamma_M3}},
        {"hollow sections", 0x1000, {&s.gamma_M5}},
        {"fire and serviceability", 0x800 | 0x400, {&s.gamma_M_ser, &s.gamma_M_fi}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_View_Area(area);
        // The form draws from y and moves it past its last line, so it must start at 0 again for
        // each case. Mask 7 ends at 20 * (1 + 2) = 60, mask 0 at 20 * (1 + 11) = 240.
        int y = 0;
        Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, c.mask, 1);
        EXPECT_EQ(Bound_Fields(), c.want);
        // Header line, then one line per factor.
        EXPECT_EQ(y, kLine * (1 + static_cast<int>(c.want.size())));
    }
}

// Compares the γM5 line in both styles. The compact style leaves its label out but keeps the field
// and its callback; the long style writes the full label.
TEST_F(SafetyForm, CompactStyleHasNoLabelForGammaM5) {
    int y = 0;
    Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 0, 0);
    ASSERT_EQ(Items(kItemFloatField).size(), 11u);
    // The compact lines start 5 pixels lower; γM5 is the eighth line.
    const int m5_y = kLine + 5 + 7 * kLine;
    // The labels start at kX, so a text at that x and at y 20 + 5 + 140 = 165 would be a label of
    // the γM5 line. The symbol stands further right and does not count.
    std::vector<std::string> on_m5_line;
    for (const AreaItem* i : Items(kItemText))
        if (i->y1 == m5_y && i->x1 == kX) on_m5_line.push_back(i->text);
    EXPECT_TRUE(on_m5_line.empty());
    const AreaItem* label = Find("Querschnitte");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y1, kLine + 5);
    EXPECT_EQ(Field_Of(&set.gamma_M5)->x1, kX + 200);
    EXPECT_EQ(Field_Of(&set.gamma_M5)->change_callback != nullptr, true);

    // The same form in the long style, which has no 5 pixel shift: the eighth line is at 20 + 140
    // = 160 instead of 165.
    Clear_View_Area(area);
    y = 0;
    Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 0, 1);
    const AreaItem* long_m5 = Find("Beanspruchbarkeit von Hohlprofilverbindungen");
    ASSERT_NE(long_m5, nullptr);
    EXPECT_EQ(long_m5->y1, kLine + 7 * kLine);
    // Leader dots end 10 pixels before the symbol (field 385 - 50 for mask 0).
    const AreaItem* dots = Find(". . . . . .");
    // Find compares the whole text, so it gives a leader of exactly six dots; rows with shorter
    // labels need longer leaders.
    ASSERT_NE(dots, nullptr);
    // The symbol is looked up by its row, because Find would return the γ of the first line.
    const AreaItem* m5_gamma = nullptr;
    for (const AreaItem* i : Items(kItemText))
        if (i->y1 == long_m5->y1 && std::string(i->text) == cp850("γ")) m5_gamma = i;
    ASSERT_NE(m5_gamma, nullptr);
    // The leader is aligned at its right end. Its width is measured in the item's own font, so the
    // check holds whatever fonts the screen has.
    EXPECT_EQ(dots->x1 + Text_Pixel_Width_In_Font(dots->text, dots->font), m5_gamma->x1 - 10);
    // The leader must not run into the label on its left.
    EXPECT_GE(dots->x1, long_m5->x1 + Text_Pixel_Width_In_Font(long_m5->text, long_m5->font));
    EXPECT_EQ(dots->colour, Screen_Colours.grey);
}

// The compact style keeps its columns; the long styles keep the symbol 35
// (or 50) pixels before the field and move right where a label needs it.
TEST_F(SafetyForm, ColumnsFollowStyleAndMask) {
    // symbol_to_field is exact in every case. least_field_x is exact for the compact and the wide
    // short-label style and only a lower bound for the long style, where a wide label may push the
    // columns to the right. Compact gives the field at 210 and the symbol at 175.
    struct Case { const char* what; int mask, style, least_field_x, symbol_to_field; };
    const Case cases[] = {
        {"compact", 7, 0, 200, 35},
        {"long, narrow mask", 7, 1, 360, 35},
        {"long, stability: wide", 8, 1, 385, 35},
        {"long, slip at the serviceability limit state: far symbol", 128, 1, 360, 50},
        {"wide layout with short labels", 0, -1, 385, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_View_Area(area);
        int y = 0;
        Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, c.mask, c.style);
        // The first field and the first γ both belong to the first factor line, so their distance
        // can be compared directly. at(0) throws if the form appended no field.
        const AreaItem* field = Items(kItemFloatField).at(0);
        const AreaItem* gamma = Find(cp850("γ"));
        ASSERT_NE(gamma, nullptr);
        if (c.style <= 0) {
            EXPECT_EQ(field->x1, kX + c.least_field_x);
        } else {
            EXPECT_GE(field->x1, kX + c.least_field_x);
        }
        EXPECT_EQ(field->x1 - gamma->x1, c.symbol_to_field);
        // Every label ends before its symbol.
        for (const AreaItem* i : Items(kItemText)) {
            // Keeps only the row labels: symbols, leaders and units do not start at kX, and the
            // header line is the one at y 0, where the form began.
            if (i->x1 != kX || i->y1 == 0) continue;
            EXPECT_LE(i->x1 + Text_Pixel_Width_In_Font(i->text, i->font), gamma->x1 - 10) << i->text;
        }
    }
}

// Under application 145 the header gets one more piece of text after the title, and what follows
// moves right by 92: the bracket stands at 212 or beyond instead of 120.
TEST_F(SafetyForm, HeaderRowAndTheConnectionsApplication) {
    struct Case { const char* what; const char* application; int shift; bool connections; };
    const Case cases[] = {{"this program", nullptr, 0, false}, {"application 145", "145", 92, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The form takes the application number from the environment, so it is set or removed
        // before each drawing. The base fixture removes it again in TearDown.
        if (c.application) setenv("KSV_APPLICATION_NUMBER", c.application, 1);
        else unsetenv("KSV_APPLICATION_NUMBER");
        Clear_View_Area(area);
        int y = 40;
        Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 7, 1);
        const AreaItem* title = Find("Materialsicherheit");
        const AreaItem* open = Find("(");
        const AreaItem* box = Find("genormt)");
        // The three items are dereferenced below, so the test stops here if one was not found.
        ASSERT_TRUE(title && open && box);
        EXPECT_EQ(box->kind, kItemCheckbox);
        EXPECT_EQ(box->variable, &set.normed);
        // At the usual places or, where the bold screen font is wider, each
        // right after the piece before it.
        EXPECT_GE(open->x1, kX + 110 + c.shift);
        // The check box keeps a constant distance to the bracket and moves along with it, whatever
        // pushed the bracket.
        EXPECT_EQ(box->x1, open->x1 + 27);
        const AreaItem* connections = Find(cp850("für Anschlüsse"));
        EXPECT_EQ(connections != nullptr, c.connections);
        // The pieces of the header form a chain: title, the additional text if there is one, then
        // the bracket. Each may start only where the one before it ends in the bold font.
        const AreaItem* before_open = connections ? connections : title;
        EXPECT_GE(open->x1, before_open->x1 + Text_Pixel_Width_In_Font(before_open->text, Screen_Colours.font_bold));
        if (connections) {
            EXPECT_GE(connections->x1, kX + 106);
            EXPECT_GE(connections->x1, title->x1 + Text_Pixel_Width_In_Font(title->text, Screen_Colours.font_bold));
        }
        // The header is drawn at the incoming y; the form does not add a line before it.
        for (const AreaItem* i : {title, open, box}) EXPECT_EQ(i->y1, 40);
        if (connections) { EXPECT_EQ(connections->y1, 40); }
    }
}

// A factor can be edited only if the form is editable and the set is not normed. The colour of a
// locked factor depends on the style: blue with long labels, black in the compact style.
TEST_F(SafetyForm, FactorsAreEditableOnlyWithUserValues) {
    struct Case { const char* what; int normed, editable, style; int want_enabled; int want_colour; };
    const ScreenColours& sc = Screen_Colours;
    const Case cases[] = {
        {"user values", 0, 1, 1, 1, sc.black},
        {"normed, long labels: blue", 1, 1, 1, 0, sc.blue},
        {"normed, compact: black", 1, 1, 0, 0, sc.black},
        {"greyed form", 0, 0, 1, 0, sc.blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_View_Area(area);
        Reset_Sheet_Field_Ids();
        set.normed = c.normed;
        int y = 0;
        Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, c.editable, 7, c.style);
        const AreaItem* field = Field_Of(&set.gamma_M2);
        ASSERT_NE(field, nullptr);
        // enabled is a pointer to the state, not the state itself, hence the dereference.
        EXPECT_EQ(*field->enabled, c.want_enabled);
        EXPECT_EQ(field->colour, c.want_colour);
        // The check box depends on editable alone. With normed 1 it must stay usable, otherwise
        // the user could not get back to values of their own.
        EXPECT_EQ(*Find("genormt)")->enabled, c.editable);
    }
}

// The γ values of the active annex reach the form: a normed set refilled
// from the annex shows the annex's γM0 and γM2.
TEST_F(SafetyForm, ShowsTheAnnexValuesOfANormedSet) {
    // The scope object comes before the changes to the active annex, so that it covers all of
    // them.
    AnnexScope annex;
    Active_NAD_DI3()->part1.gamma_M0 = 1.05;
    Active_NAD_DI3()->part1.gamma_M2 = 1.30;
    set.normed = 1;
    set.source = kFactorsFromEc3;
    // The factors are copied from the annex into the set here, before the form is drawn. normed
    // and source have to be set first, since they select a refill and where it comes from.
    Update_Safety_Factors(&set);
    int y = 0;
    Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 7, 1);
    // Shown applies the field's own format, so the leading blanks and the two decimals are checked
    // along with the value.
    EXPECT_EQ(Shown(Field_Of(&set.gamma_M0)), "  1.05");
    EXPECT_EQ(Shown(Field_Of(&set.gamma_M2)), "  1.30");
}

// Calls the change callback directly, as after an edit. It corrects the value in place through the
// pointer it gets: -1.1 becomes 0.0. This bound is separate from the low and high limits of the
// field, whose lower one is above 0.
TEST_F(SafetyForm, NegativeFactorIsClampedToZero) {
    int y = 0;
    Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 0, 1);
    const AreaItem* field = Field_Of(&set.gamma_M1);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->change_callback, nullptr);
    set.gamma_M1 = -1.1;
    field->change_callback(0, &set.gamma_M1);
    EXPECT_EQ(set.gamma_M1, 0.0);
}

// A factor typed at or below 0, or outside the annexes' range, is refused
// when it is typed (the field's limits); the refusal names the factor by its
// label and symbol, without the row's leader dots.
TEST_F(SafetyForm, EveryFactorIsHeldToTheAnnexRangeAndNamedWithoutLeaders) {
    // Mask 0 with long labels puts all eleven factors on the form, so the last one, γM,fi, can be
    // checked as well.
    int y = 0;
    Safety_Factors_Form(&set, area, kX, &y, kLine, 5, 0, 1, 0, 1);
    const AreaItem* field = Field_Of(&set.gamma_M0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->low, kPartialFactorMin);
    EXPECT_EQ(field->high, kPartialFactorMax);
    EXPECT_GT(field->low, 0.0);
    ASSERT_NE(field->field_name, nullptr);
    // The name is made of the row's label and the symbol with its subscript, in the code page of
    // the items.
    EXPECT_STREQ(field->field_name, cp850("Beanspruchbarkeit von Querschnitten γ_M0"));
    for (const double* factor : {&set.gamma_M1, &set.gamma_M2, &set.gamma_M_fi}) {
        const AreaItem* f = Field_Of(factor);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->low, kPartialFactorMin);
        EXPECT_EQ(f->high, kPartialFactorMax);
    }
}

namespace {

// Fixture for the material form. The form keeps its chosen positions in numbered slots outside the
// record, so the state is reset and slot 0 selected before each test; otherwise a position left by
// an earlier test would replace the index in m.
class MaterialForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Reset_Material_Form_State();
        Set_Material_Form_Slot(0);
        Init_Material(&m);
    }
    // Draws one form from y 0 into a cleared area and keeps the y where it ended. It does not go
    // back to slot 0: each form drawn takes the next slot, so a test that wants the same slot
    // again has to call Set_Material_Form_Slot first.
    void Build(int flags = 0, bool variant = false, int editable = 1) {
        Clear_View_Area(area);
        int y = 0;
        if (variant) Material_Form_Variant(&m, area, kX, &y, kLine, 8, 0, editable, Screen_Colours.black, flags);
        else Material_Form(&m, area, kX, &y, kLine, 8, 0, editable, Screen_Colours.black, flags);
        end_y = y;
    }
    // Looks the choice up afresh on each call, because Build clears the area and appends new
    // items. at(0) throws if there is no choice.
    const AreaItem* Choice() const { return Items(kItemChoice).at(0); }
    MaterialRecord m{};
    int end_y = 0;
};

}  // namespace

// Needs no fixture, as both look-ups depend on their argument alone. Rows are places in the grade
// table, positions are places in the choice the user sees.
TEST(GradeListPosition, RowsAndPositionsOfTheSteelChoice) {
    struct Case { int row, position; };
    // From row 26 on the position is one higher, because position 26 belongs to the separator and
    // not to a grade: 25 stays 25, 26 becomes 27, 30 becomes 31. The rows tested from 31 up have
    // no position and give -1.
    const Case cases[] = {{0, 0}, {25, 25}, {26, 27}, {27, 28}, {30, 31}, {31, -1}, {34, -1}, {47, -1}, {-1, -1},
                          {48, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Grade_List_Position(c.row), c.position);
    }
    struct Back { int position, row; };
    // The way back is the inverse except at the separator: position 26 gives row 30, the same row
    // as position 31. Positions past 31 and below 0 give -1.
    const Back back[] = {{0, 0}, {25, 25}, {26, 30}, {27, 26}, {28, 27}, {31, 30}, {32, -1}, {-1, -1}};
    for (const Back& b : back) {
        SCOPED_TRACE(b.position);
        EXPECT_EQ(Grade_List_Row_At(b.position), b.row);
    }
}

// Drawing the form changes the record. With user values the plain form shows one pair of strengths
// and copies it to the other thickness ranges and to the values in use, fy and fu.
TEST_F(MaterialForm, PlainSteelWithUserValuesCopiesTheFirstRange) {
    m.user_values = 1;
    m.fy1 = 300.0;
    m.fu1 = 450.0;
    // Values unlike fy1 and fu1, so the checks below can tell that they were overwritten.
    m.fy2 = m.fy3 = m.fy = 1.0;
    m.fu2 = m.fu3 = m.fu = 2.0;
    Build();
    EXPECT_EQ(m.fy2, 300.0);
    EXPECT_EQ(m.fy3, 300.0);
    EXPECT_EQ(m.fy, 300.0);
    EXPECT_EQ(m.fu2, 450.0);
    EXPECT_EQ(m.fu3, 450.0);
    EXPECT_EQ(m.fu, 450.0);
    ASSERT_NE(Field_Of(&m.fy1), nullptr);
    ASSERT_NE(Field_Of(&m.fu1), nullptr);
    EXPECT_GE(Field_Of(&m.fy1)->x1, kX + 180);
    EXPECT_EQ(Field_Of(&m.fy1)->y1, 2 * kLine);
    // The second range is filled but gets no field of its own.
    EXPECT_EQ(Field_Of(&m.fy2), nullptr);
    // The grade choice is greyed while the values are the user's.
    EXPECT_EQ(*Choice()->enabled, 0);
}

// The variant gives every thickness range its own pair of fields, so the copying done by the plain
// form must not happen here, or the typed values of ranges two and three would be lost.
TEST_F(MaterialForm, VariantShowsThreeRangesAndKeepsThem) {
    m.user_values = 1;
    m.fy1 = 355.0, m.fu1 = 490.0;
    m.fy2 = 335.0, m.fu2 = 470.0;
    m.fy3 = 315.0, m.fu3 = 450.0;
    Build(0, true);
    for (const double* v : {&m.fy1, &m.fu1, &m.fy2, &m.fu2, &m.fy3, &m.fu3}) EXPECT_NE(Field_Of(v), nullptr);
    EXPECT_EQ(m.fy2, 335.0);
    EXPECT_EQ(m.fu3, 450.0);
    EXPECT_NE(Find(cp850("für Blechdicke 40 mm < max t ≤ 80 mm")), nullptr);
    // The flag lasts for one call only.
    Build();
    EXPECT_EQ(Field_Of(&m.fy2), nullptr);
    // The plain form drawn after the variant copies the first range again: fy2 goes from 335 to
    // 355.
    EXPECT_EQ(m.fy2, 355.0);
}

TEST_F(MaterialForm, TensileFieldIsRedWhenBelowTheYield) {
    struct Case { double fy, fu; bool red; };
    // Only a tensile strength truly below the yield strength is marked. Equal values are accepted,
    // so 355.0 stays normal and 354.99 turns red.
    const Case cases[] = {{355.0, 355.001, false}, {355.0, 355.0, false}, {355.0, 354.99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fu);
        m.user_values = 1;
        m.fy1 = c.fy;
        m.fu1 = c.fu;
        Build();
        EXPECT_EQ(Field_Of(&m.fu1)->colour == Screen_Colours.red, c.red);
        // The mark belongs to the tensile field; the yield field never takes it.
        EXPECT_NE(Field_Of(&m.fy1)->colour, Screen_Colours.red);
    }
}

// The three flags have no effect on the fields while the values come from the grade. With user
// values each flag adds one line.
TEST_F(MaterialForm, ConstantLinesOnlyWithUserValues) {
    Build(kMaterialFormE | kMaterialFormBetaW | kMaterialFormAlphaT);
    EXPECT_TRUE(Items(kItemFloatField).empty());
    m.user_values = 1;
    Build(kMaterialFormE | kMaterialFormBetaW | kMaterialFormAlphaT);
    std::vector<const double*> bound;
    for (const AreaItem* i : Items(kItemFloatField)) bound.push_back(i->value);
    // The order is that of the form, with the strengths first.
    const std::vector<const double*> want = {&m.fy1, &m.fu1, &m.E, &m.beta_w, &m.alpha_T};
    EXPECT_EQ(bound, want);
    // The two fields stand in columns 16 apart, so this difference must not be evened out.
    EXPECT_EQ(Field_Of(&m.beta_w)->x1 - Field_Of(&m.E)->x1, 180 - 164);
    // β_w is kept within 0 to 1.
    m.beta_w = 1.7;
    // The upper bound is tested: 1.7 is brought back to 1.0.
    Field_Of(&m.beta_w)->change_callback(0, &m.beta_w);
    EXPECT_EQ(m.beta_w, 1.0);
    // Two lines come before the first field and five fields follow: 7 * 20 = 140.
    EXPECT_EQ(end_y, 7 * kLine);
}

TEST_F(MaterialForm, StainlessRowKeepsItsGrade) {
    // Row 27 stands at position 28, beyond the 26 positions the choice
    // offers: the form shows the whole list instead of turning it into S235.
    m.index = 27;
    Build();
    EXPECT_EQ(m.index, 27);
    // The variable of the choice holds a position, not a row: row 27 is stored as 28.
    EXPECT_EQ(*Choice()->variable, 28);
    // extra is the number of positions the choice offers, here the whole list instead of the usual
    // 26.
    EXPECT_EQ(Choice()->extra, kSteelChoicePositions);
    EXPECT_NE(Find("Edelstahl"), nullptr);
    EXPECT_EQ(Choice()->choices[kSteelChoiceSeparator].text, std::string("-----"));
    // An ordinary grade gets the 26 positions.
    Reset_Material_Form_State();
    // Slot 0 still holds position 28 from the first half; the reset lets the new index 2 come
    // through.
    Set_Material_Form_Slot(0);
    m.index = 2;
    Build();
    EXPECT_EQ(Choice()->extra, 26);
    EXPECT_EQ(Find("Edelstahl"), nullptr);
}

// A grade the choice cannot represent must survive the drawing. The form shows it as the only
// entry of a disabled choice, so nothing can be picked that would overwrite the index.
TEST_F(MaterialForm, GradeWithoutAPositionIsShownNotChanged) {
    m.index = 33;  // a high-strength row without a place in the choice
    Build();
    EXPECT_EQ(m.index, 33);
    EXPECT_EQ(*Choice()->enabled, 0);
    EXPECT_EQ(Choice()->extra, 1);

    m.kind = kMaterialAluminium;
    // The index of a user alloy is a flag bit combined with a number, and both parts have to come
    // back unchanged.
    m.index = kAlloyUserBit | 3;  // a user alloy
    Reset_Material_Form_State();
    Build();
    EXPECT_EQ(m.index, kAlloyUserBit | 3);
    EXPECT_EQ(*Choice()->enabled, 0);
    EXPECT_NE(Find("Legierung"), nullptr);
}

// The variable behind the choice belongs to the slot and outlives the items. On the next drawing
// of the same slot the stored position decides the index, so a pick reaches the record only when
// the form is drawn again.
TEST_F(MaterialForm, SlotKeepsTheChosenPositionUntilReset) {
    Build();
    ASSERT_EQ(*Choice()->variable, 0);
    // The user picks position 5; the rebuild of the same slot maps it to row 5.
    *Choice()->variable = 5;
    // Without going back to slot 0 the form would take a new slot and start from the index in m,
    // which is still 0, and the pick would be lost.
    Set_Material_Form_Slot(0);
    Build();
    EXPECT_EQ(m.index, 5);
    // A second slot holds its own record's position.
    MaterialRecord other;
    Init_Material(&other);
    other.index = 12;
    int y = 0;
    // No slot is selected here, so this form takes the one after m's and must not inherit position
    // 5.
    Material_Form(&other, area, kX, &y, kLine, 8, 0, 1, 0, 0);
    EXPECT_EQ(other.index, 12);
    // After a reset the positions come from the records again.
    m.index = 8;
    // Without the reset, slot 0 would still hold position 5 and would turn index 8 into 5.
    Reset_Material_Form_State();
    Set_Material_Form_Slot(0);
    Build();
    EXPECT_EQ(m.index, 8);
}

// Draws five forms more than there are slots. The surplus forms have nowhere to keep a position,
// so they are shown disabled and leave their records alone.
TEST_F(MaterialForm, ManyFormsNeverReachPastTheSlots) {
    // Sized in advance, so the records do not move while the items point at them.
    std::vector<MaterialRecord> records(kMaterialFormSlots + 5);
    int y = 0;
    for (MaterialRecord& r : records) {
        Init_Material(&r);
        r.index = 7;
        Material_Form(&r, area, kX, &y, kLine, 8, 0, 1, 0, 0);
    }
    for (const MaterialRecord& r : records) EXPECT_EQ(r.index, 7);
    // The forms past the slots show their grade, each in a choice of its own.
    const auto choices = Items(kItemChoice);
    ASSERT_EQ(choices.size(), records.size());
    EXPECT_EQ(*choices.back()->enabled, 0);
    // Two surplus forms must not share one variable, or one would show the position of the other.
    EXPECT_NE(choices.back()->variable, choices[choices.size() - 2]->variable);
    // A surplus choice has its own grade as entry 0, not the first grade of the list.
    EXPECT_EQ(std::string(choices.back()->choices[0].text), Steel_Grade_Label(0, 7));
}

// DIN 18800 positions 6 and 10 stand for the grades the check derives (codes
// 33 and 34, S420 N/NL and S420 M/ML) and the list prints.
TEST_F(MaterialForm, DinPositionsShowTheGradeTheCheckComputes) {
    // Created before the loop, so the drawing, the check and the printing of every case run within
    // the same scope.
    AnnexScope annex;
    struct Case { int position; const char* name; };
    const Case cases[] = {{6, "S420 N/NL"}, {10, "S420 M/ML"}, {0, "S235"}, {2, "S355"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check writes its results into the record, so each case begins with a new one.
        Init_Material(&m);
        m.kind = kMaterialDin18800;
        m.index = c.position;
        Build();
        // For this kind of material the index is the position itself. The entry may hold more than
        // the name, so only its beginning is compared.
        const std::string shown = Choice()->choices[c.position].text;
        EXPECT_EQ(shown.rfind(c.name, 0), 0u) << shown;
        EXPECT_EQ(m.index, c.position);
        // The check computes the grade's yield strength: 420 N/mm² for S420 up to 16 mm.
        ASSERT_EQ(Check_Material(&m, 10.0, nullptr, 0, nullptr), 0);
        // Only the two derived grades are compared with a number; for S235 and S355 it is enough
        // that the check succeeds.
        if (c.position == 6 || c.position == 10) { EXPECT_EQ(m.fy, 420.0); }
        // The same record is then printed, so that choice, check and list are seen to agree on one
        // name. The text is ended before the captured bytes are read.
        ListCapture cap;
        Print_Material(&m, cap.stream(), 0, 0, "");
        VuzWrt_EndText(cap.stream());
        EXPECT_NE(Text_Lines(cap.bytes()).find(c.name), std::string::npos) << Text_Lines(cap.bytes());
    }
    // The two entries without a grade.
    EXPECT_EQ(std::string(Choice()->choices[3].text), "---");
    EXPECT_EQ(Choice()->choices[7].colour, Screen_Colours.red);
}

// editable 0 has to reach the entries as well as the choice and the check box. The second drawing,
// with editable 1, shows the colours that are otherwise used, so the first loop does not pass
// merely because no entry is ever green.
TEST_F(MaterialForm, GreyedFormGreysEveryEntry) {
    Build(0, false, 0);
    for (int p = 0; p < 26; ++p) EXPECT_NE(Choice()->choices[p].colour, Screen_Colours.green);
    EXPECT_EQ(*Choice()->enabled, 0);
    EXPECT_EQ(*Find("Vorgabe")->enabled, 0);
    Build();
    EXPECT_EQ(Choice()->choices[0].colour, Screen_Colours.green);
    EXPECT_EQ(Choice()->choices[4].colour, Screen_Colours.brown);
    EXPECT_EQ(*Choice()->enabled, 1);
}

namespace {

// Fixture for the plate form. Besides the slots of the material part, the label style is kept
// outside the record and is put back to 0 both before and after each test, so style 2 from one
// test cannot hide the labels in another.
class PlateForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Reset_Material_Form_State();
        Set_Material_Form_Slot(0);
        Init_Plate(&p);
        Set_Plate_Form_Labels(0);
    }
    void TearDown() override {
        Set_Plate_Form_Labels(0);
        FormTest::TearDown();
    }
    PlateRecord p{};
};

}  // namespace

// Setting the style returns the offset of the field, and symbol and unit follow from it: 30 before
// and 65 after. Style 1 gives the field at 90, the symbol at 60 and the unit at 155. The unknown
// style 7 acts like style 0.
TEST_F(PlateForm, LabelStylesAndOffsets) {
    struct Case { int style, offset; const char* label; };
    const Case cases[] = {{0, 110, "Blechdicke"}, {1, 80, "Dicke"}, {2, 30, nullptr}, {7, 110, "Blechdicke"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(Set_Plate_Form_Labels(c.style), c.offset);
        Clear_View_Area(area);
        int y = 0;
        // The last argument is the subscript of the symbol, drawn as a text of its own.
        Plate_Form(&p, area, kX, &y, kLine, 8, 0, 1, 0, kPlateThickness, "1");
        EXPECT_EQ(Field_Of(&p.t)->x1, kX + c.offset);
        EXPECT_EQ(Find("t")->x1, kX + c.offset - 30);
        // The subscript stands 6 after the symbol, or where the screen's "t"
        // ends when that is further.
        EXPECT_EQ(Find("1")->x1, kX + c.offset - 30 + std::max(6, Text_Pixel_Width_In_Font("t", 0x1000)));
        EXPECT_EQ(Find("mm")->x1, kX + c.offset + 65);
        if (c.label) { EXPECT_NE(Find(c.label), nullptr); }
        // Find compares whole texts, so "Dicke" does not match "Blechdicke", and both have to be
        // absent for the style without labels.
        EXPECT_EQ(Find("Blechdicke") != nullptr || Find("Dicke") != nullptr, c.label != nullptr);
        // Label, symbol, subscript, field and unit share one line.
        EXPECT_EQ(y, kLine);
    }
}

// A round plate is described by its width alone: the field of b is the diameter, and drawing the
// form sets l to it, here from 300 to 80, without a length field.
TEST_F(PlateForm, RoundPlateShowsTheDiameterAndSetsTheLength) {
    p.t = 12.0;
    p.b = 80.0;
    p.l = 300.0;
    int y = 0;
    Plate_Form(&p, area, kX, &y, kLine, 8, 0, 1, 0, kPlateRound | kPlateWidth | kPlateThickness, "");
    ASSERT_NE(Field_Of(&p.t), nullptr);
    ASSERT_NE(Field_Of(&p.b), nullptr);
    EXPECT_EQ(Field_Of(&p.l), nullptr);
    EXPECT_NE(Find("Durchmesser"), nullptr);
    EXPECT_EQ(p.l, 80.0);
    EXPECT_EQ(y, 2 * kLine);

    // The diameter keeps its label without labels.
    Set_Plate_Form_Labels(2);
    Clear_View_Area(area);
    // Asking for the length alone still brings the diameter line, since the length of a round
    // plate is its diameter.
    Plate_Form(&p, area, kX, &y, kLine, 8, 0, 1, 0, kPlateRound | kPlateLength, "");
    EXPECT_NE(Find("Durchmesser"), nullptr);
}

// Without flags the form appends nothing and leaves y where it was, so the next drawing can start
// from the same y.
TEST_F(PlateForm, FlagsSelectTheLinesAndTheMaterial) {
    int y = 0;
    Plate_Form(&p, area, kX, &y, kLine, 8, 0, 1, 0, 0, "");
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(y, 0);
    // Drawn with editable 0, which has to lock the fields and grey the labels.
    Plate_Form(&p, area, kX, &y, kLine, 8, 0, 0, 0, kPlateWidth | kPlateLength | kPlateMaterial, "");
    EXPECT_NE(Field_Of(&p.b), nullptr);
    EXPECT_NE(Field_Of(&p.l), nullptr);
    EXPECT_NE(Find("Stahlsorte"), nullptr);
    EXPECT_EQ(*Field_Of(&p.b)->enabled, 0);
    EXPECT_EQ(Find(cp850("Blechlänge"))->colour, Screen_Colours.light_grey);
    // Two dimension lines, then the material's grade and name lines.
    EXPECT_EQ(y, 4 * kLine);
    p.t = -3.0;
    Clear_View_Area(area);
    Plate_Form(&p, area, kX, &y, kLine, 8, 0, 1, 0, kPlateThickness, "");
    // The dimensions have a lower bound too: the callback turns a thickness of -3 into 0.
    Field_Of(&p.t)->change_callback(0, &p.t);
    EXPECT_EQ(p.t, 0.0);
}
