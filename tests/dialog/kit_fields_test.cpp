// Kit labels and value fields: their items and widths, the field states, the
// display factors of scaled fields over a sheet level, the limits of limited
// fields with their hints, and the buffers of text fields.
//
// Headless metrics: 7 pixels a character in fonts 0x1000 and 0x1002, 8 in
// font 0.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog/colour_lightening.h"
#include "base/cp850.h"
#include "base/messages.h"
#include "dialog/kit_fields.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "kit_items.h"
#include "support/scripted_messages.h"

namespace {

// An area at the screen origin without a registry entry, with one kit level open. The level keeps
// the display factors and the integer mirrors that the fields register, so it must be open before
// the fields are added.
class KitFields : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
        Select_Button_Sheet(area);
        Open_Kit_Level();
        ink = Kit_Text_Colour();
        grey = Nearest_RGB_Color(198, 195, 198);
    }
    void TearDown() override {
        // The kit is reset without writing back: the tests' variables are gone.
        DialogTest::TearDown();
    }
    // The area must hold at least one item, since back() on an empty vector is undefined.
    std::string Last() const { return Items_Of(area).back(); }
    int area = -1;
    int ink = 0, grey = 0;
    // The three states a widget can have. The adders take the state by address, so each one needs
    // a variable of its own.
    int on = 1, off = 0, read_only = -1;
};

TEST_F(KitFields, LabelsReturnTheirWidths) {
    struct Case { const char* what; int got; int want; };
    // The calls in a braced list run from left to right, so the items lie in the area in table
    // order and the indices below depend on that order. The empty formatted label takes index 4,
    // which puts the superscript at 7 and the first radio button at 10.
    const Case cases[] = {
        // "Wert" 4 · 7 + 3 = 31, centred at x - round(15.5)
        {"centred text", Add_Centred_Text_to_Kit_Area(100, 20, "Wert", &on), 31},
        // (7 + 3) + (14 + 4)
        {"symbol with index", Add_Symbol_Label_to_Kit_Area(200, 20, "f", "yk", &on), 28},
        // "ab" 14 + 5 (soft shadow)
        {"formatted label", Add_Formatted_Label_to_Kit_Area(0, 40, "%s", "ab"), 19},
        {"formatted empty label", Add_Formatted_Label_to_Kit_Area(0, 40, "%s", ""), 2},
        // f: 10, y: 7 + 4, "2": 7 + 3, the superscript one pixel back: 10 + 11 + 10 - 1
        {"symbol, sub- and superscript", Add_Symbol_Sub_Super_to_Kit_Area(0, 60, "f", "y", "2", &on), 30},
        // "abc" in the smaller font 4098: 21 + 3; bold small: 21 + 5
        {"small text", Add_Small_Text_to_Kit_Area(0, 80, "abc", &off), 24},
        {"small bold text", Add_Small_Bold_Text_to_Kit_Area(0, 80, "abc", &on), 26},
        {"radio", Add_Radio_to_Kit_Area(0, 100, "ab", 1, &on, &on), 14 + 3 + 20},
        {"radio without text", Add_Radio_to_Kit_Area(0, 100, nullptr, 1, &on, &on), 13},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    const std::vector<std::string> items = Items_Of(area);
    EXPECT_EQ(items[0], "text 84,20 f4096 s0 " + C(ink) + " 'Wert'");
    EXPECT_EQ(items[1], "text 200,20 f4096 s0 " + C(ink) + " 'f'");
    // The index follows the symbol's width of 10 with one more pixel, 200 + 10 + 1, and lies one
    // pixel lower, in the smaller font.
    EXPECT_EQ(items[2], "text 211,21 f4098 s0 " + C(ink) + " 'yk'");
    EXPECT_EQ(items[3], "text 0,40 f4096 s2 " + C(ink) + " 'ab'");
    // The superscript starts at 10 + 11 - 1 = 20 and is raised by 5, from 60 to 55.
    EXPECT_EQ(items[7], "text 20,55 f4098 s0 " + C(ink) + " '2'");
    // A disabled label changes only its colour to grey; its width is measured as for an enabled
    // one.
    EXPECT_EQ(items[8], "text 0,80 f4098 s0 " + C(grey) + " 'abc'");
    // The selected radio button is bold.
    EXPECT_EQ(items[10], "radio 20,100 f4096 s1 " + C(ink) + " 'ab' v1 on1");
}

TEST_F(KitFields, ABoldKitFontWidensTheSymbolLabel) {
    // e = 2: (7 + 3 + 2) + (14 + 4 + 2); the index sits at x + 12 + 1
    EXPECT_EQ(Add_Bold_Symbol_Label_to_Kit_Area(10, 20, "f", "yk", &on), 32);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"text 10,20 f4096 s1 " + C(ink) + " 'f'",
                                                        "text 23,21 f4098 s1 " + C(ink) + " 'yk'"}));
    // The bold style applies to the one label only: afterwards the kit font has no bold bit, and
    // the symbol added next is plain again.
    EXPECT_EQ(Kit_Font(), 0x1000);
    // Aligned on its whole width 28, right end at x, base line 9 down.
    EXPECT_EQ(Add_Aligned_Symbol_to_Kit_Area(100, 20, "f", "yk", 0, 1, &on), 28);
    EXPECT_EQ(Items_Of(area)[2], "text 72,29 f4096 s0 " + C(ink) + " 'f'");
}

// The rows lie in one block with a fixed length of 10 characters, terminator included, so row i
// starts 10 * i behind rows[0]. The width depends on the widest row, not on the selected one.
TEST_F(KitFields, AChoiceIsAsWideAsItsWidestRow) {
    const char rows[2][10] = {"C20/25", "C100/115"};
    int index = 1;
    // "C100/115": 8 · 7 + 3 = 59 → trunc(59 · 0.125) = 7 characters, 7 · 8 + 33
    EXPECT_EQ(Add_Choice_to_Kit_Area(10, 30, rows[0], nullptr, 10, 2, &index, &on), 89);
    EXPECT_EQ(Choice_Field_Width(rows[0], 10, 2, 0x1000), 89);
    // Without rows only the fixed part of 33 pixels is left.
    EXPECT_EQ(Choice_Field_Width(rows[0], 10, 0, 0x1000), 33);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"choice 17,30 f4096 s0 chars7 n2 on1"}));
    // The item keeps the rows as entries with a text and a colour each. No colours are passed in
    // this call, and the entry has the kit's text colour.
    const AreaItem* choice = View_Area(area)->last_item;
    ASSERT_NE(choice->choices, nullptr);
    EXPECT_STREQ(choice->choices[1].text, "C100/115");
    EXPECT_EQ(choice->choices[0].colour, ink);
    // The item owns its entries: clearing the area releases them (the leak
    // checker of the sanitizer build sees any that stay).
    EXPECT_EQ(choice->owned_choices, choice->choices);
    for (int build = 0; build < 3; ++build) {
        Clear_View_Area(area);
        Add_Choice_to_Kit_Area(10, 30, rows[0], nullptr, 10, 2, &index, &on);
    }
    // A row length of 1 has room for the terminator alone, and the call returns 0.
    EXPECT_EQ(Add_Choice_to_Kit_Area(10, 30, rows[0], nullptr, 1, 2, &index, &on), 0);
}

TEST_F(KitFields, AReadOnlyFieldLiesOnAGreyBoxThatStaysTheFillColour) {
    double value = 1.5;
    // 6 characters of 8 pixels plus 15 make the width of 63. The number itself starts 7 pixels
    // right of the given x, at 17.
    EXPECT_EQ(Add_Float_Field_to_Kit_Area(10, 30, &value, 6, 2, &read_only), 63);
    const int shade = Nearest_RGB_Color(220, 220, 220);
    // box to 10 + 8 · 6 + 14
    EXPECT_EQ(Items_Of(area),
              (std::vector<std::string>{"rect 10,35 72,17 " + C(shade),
                                        "float 17,30 s0 " + C(Lighten_Colour_Index(ink, 40)) + " '%6.2f' on0"}));
    // The shade is not set back after the field, so a box drawn later in the fill colour takes it
    // too.
    EXPECT_EQ(Kit_Fill_Colour(), shade);
    const KitWidget last = Kit_Last_Widget();
    // The widget reaches from 13 above to 5 below the base line and ends at 10 + 63 = 73, one
    // pixel beyond the grey box. Its state is kept as -1, not reduced to 0.
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2, last.enabled}),
              (std::vector<int>{10, 17, 73, 35, -1}));
    // Width 0 adds nothing and leaves the last widget.
    EXPECT_EQ(Add_Float_Field_to_Kit_Area(200, 30, &value, 0, 2, &on), 0);
    EXPECT_EQ(Items_Of(area).size(), 2u);
    EXPECT_EQ(Kit_Last_Widget().x1, 10);
    // Disabled: grey, not editable.
    Add_Float_Field_to_Kit_Area(10, 60, &value, 6, 2, &off);
    // Read-only and disabled fields both refuse input, but the read-only one has a lightened text
    // colour and the disabled one the fixed grey.
    EXPECT_EQ(Last(), "float 17,60 s0 " + C(grey) + " '%6.2f' on0");
}

// The factor is multiplied into the caller's variable itself, and the level remembers the
// variable's address together with the factor. Until the level is committed the variable holds
// display units.
TEST_F(KitFields, AScaledFieldIsScaledOncePerLevelAndDividedBackWhenItEnds) {
    double strain = 0.0025;
    // 8 · 8 + 15
    EXPECT_EQ(Add_Scaled_Float_Field_to_Kit_Area(10, 30, &strain, 1000.0, 8, 3, &on), 79);
    EXPECT_DOUBLE_EQ(strain, 2.5);
    EXPECT_EQ(Last(), "float 17,30 s0 " + C(ink) + " '%8.3f' on1");
    // The page is built again in the same sheet.
    Clear_View_Area(area);
    // The address is already registered, so the value is left at 2.5; scaling it again would give
    // 2500.
    Add_Scaled_Float_Field_to_Kit_Area(10, 30, &strain, 1000.0, 8, 3, &on);
    EXPECT_DOUBLE_EQ(strain, 2.5);
    double stress = 25000;
    Add_Scaled_Float_Field_to_Kit_Area(10, 60, &stress, 0.001, 8, 2, &on);
    EXPECT_DOUBLE_EQ(stress, 25.0);
    // Each value is divided by its own factor, 2.5 / 1000 and 25 / 0.001, and the table is
    // emptied, so a second commit would have nothing to divide.
    Commit_Display_Factors();
    EXPECT_DOUBLE_EQ(strain, 0.0025);
    EXPECT_DOUBLE_EQ(stress, 25000.0);
    EXPECT_EQ(Display_Factor_Count(), 0);
}

// With 99 values registered the table is full: the 100th field shows its
// value unscaled, and nothing is divided that was not multiplied.
TEST_F(KitFields, TheHundredthScaledFieldStaysUnscaled) {
    // The vector has its full size from the start, because the table keeps addresses of its
    // elements and a reallocation would leave them dangling.
    std::vector<double> values(100, 2.0);
    for (int i = 0; i < 99; ++i) Add_Scaled_Float_Field_to_Kit_Area(10, 30, &values[i], 10.0, 6, 1, &on);
    EXPECT_EQ(Display_Factor_Count(), 99);
    EXPECT_DOUBLE_EQ(values[98], 20.0);
    EXPECT_EQ(Add_Scaled_Float_Field_to_Kit_Area(10, 30, &values[99], 10.0, 6, 1, &on), 63);
    EXPECT_DOUBLE_EQ(values[99], 2.0);
    EXPECT_EQ(Display_Factor_Count(), 99);
    // Closing the level divides the registered values back as well: 20 / 10 = 2 for the first 99.
    // The last one was not registered; dividing it too would leave 0.2.
    Close_Kit_Level();
    for (int i = 0; i < 100; ++i) EXPECT_DOUBLE_EQ(values[i], 2.0) << i;
}

// The excess over a limit is rounded to the decimals the field shows, and a hint appears only if
// something is left; the clamping does not depend on this. For 1.994 against 2 the difference
// 0.006 rounds to 0.01, so the hint is shown.
TEST_F(KitFields, ALimitedFieldHintsAtAValueBeyondItsLimitsAndClampsIt) {
    struct Case { const char* what; const char* name; double value, min, max; const char* hint; double want; };
    const Case cases[] = {
        // Round_Decimals(0.006, 2) = 0.01 > 0
        {"above", cp850("Länge"), 10.006, 0, 10, cp850("HINWEIS: Länge darf den Wert 10.00 nicht überschreiten."), 10},
        // 0.004 rounds to 0: no hint, but clamped
        {"just above", "L", 10.004, 0, 10, nullptr, 10},
        // -0.004 rounds to 0
        {"just below", "L", 1.996, 2, 10, nullptr, 2},
        {"below", "L", 1.994, 2, 10, "HINWEIS: L darf den Wert 2.00 nicht unterschreiten.", 2},
        {"a name is no format", "50%s", 11, 0, 10, cp850("HINWEIS: 50%s darf den Wert 10.00 nicht überschreiten."), 10},
        {"without a name no hint", nullptr, 11, 0, 10, nullptr, 10},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the messages counted below belong to this case alone.
        ScriptedMessages messages;
        // The variable may get the same address in every turn while the level stays open. With the
        // factor 1.0 an entry left by an earlier case makes no difference to the value.
        double value = c.value;
        EXPECT_EQ(Add_Limited_Float_Field_to_Kit_Area(10, 30, &value, 1.0, 8, 2, c.min, c.max, c.name, &on), 79);
        EXPECT_DOUBLE_EQ(value, c.want) << c.what;
        const std::vector<MessageWindow> shown = messages.messages();
        if (c.hint == nullptr) {
            EXPECT_TRUE(shown.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // The name must appear in the hint unchanged, so "50%s" has to be inserted as text and not
        // be read as part of a format.
        EXPECT_EQ(shown[0].lines, (std::vector<std::string>{c.hint})) << c.what;
    }
}

// The limits are display units; a value shown unscaled (no area) is
// compared and clamped as it would show, so its stored unit stays right.
TEST_F(KitFields, ALimitedFieldWithoutAnAreaClampsInDisplayUnits) {
    double stress = 250000;  // 250 in display units (factor 0.001)
    Select_Button_Sheet(-1);
    EXPECT_EQ(Add_Limited_Float_Field_to_Kit_Area(10, 30, &stress, 0.001, 8, 2, 0, 100, nullptr, &on), 0);
    // 250000 * 0.001 = 250 exceeds 100, and the limit is stored in the variable's own unit, 100 /
    // 0.001. Comparing the raw 250000 with 100 would have stored 100.
    EXPECT_DOUBLE_EQ(stress, 100000.0);
    double inside = 50000;
    Add_Limited_Float_Field_to_Kit_Area(10, 30, &inside, 0.001, 8, 2, 0, 100, nullptr, &on);
    // 50000 shows as 50 and lies within the limits, so the stored value is not touched.
    EXPECT_DOUBLE_EQ(inside, 50000.0);
    // With an area the value shows scaled and is clamped in those units.
    Select_Button_Sheet(area);
    double shown = 250000;
    Add_Limited_Float_Field_to_Kit_Area(10, 30, &shown, 0.001, 8, 2, 0, 100, nullptr, &on);
    EXPECT_DOUBLE_EQ(shown, 100.0);
    Commit_Display_Factors();
    // The commit turns the clamped 100 back into 100000, the same result as without an area.
    EXPECT_DOUBLE_EQ(shown, 100000.0);
}

TEST_F(KitFields, APaddedTextFieldMakesItsBufferExactlyTheCapacity) {
    struct Case { const char* text; int capacity; std::string want; };
    const Case cases[] = {
        {"abc", 6, "abc   "},
        {"abcdefgh", 6, "abcdef"},
        {"", 0, ""},
        {"x", 300, "x" + std::string(299, ' ')},  // larger than any fixed scratch
    };
    for (const Case& c : cases) {
        // The buffer must hold both the original text, which strcpy writes in full, and the padded
        // one of capacity characters, each with its terminator. "abcdefgh" with capacity 6
        // therefore needs 9 bytes, "abc" needs 7.
        std::vector<char> buffer(static_cast<size_t>(c.capacity) + 1 > std::strlen(c.text) + 1
                                     ? static_cast<size_t>(c.capacity) + 1
                                     : std::strlen(c.text) + 1);
        std::strcpy(buffer.data(), c.text);
        Add_Padded_Text_Field_to_Kit_Area(10, 30, buffer.data(), c.capacity, &on);
        // The comparison reads up to the terminator, so it also proves that the buffer is ended
        // right behind the capacity.
        EXPECT_EQ(std::string(buffer.data()), c.want) << c.text;
    }
    // Also without an area; the field then adds nothing.
    Select_Button_Sheet(-1);
    char buffer[8] = "ab";
    EXPECT_EQ(Add_Padded_Text_Field_to_Kit_Area(10, 30, buffer, 4, &on), 0);
    EXPECT_STREQ(buffer, "ab  ");
}

TEST_F(KitFields, TextFieldsMeasureTheirBufferInFontZero) {
    char text[16] = "abc";
    // 3 · 8 + 16
    EXPECT_EQ(Add_Text_Field_to_Kit_Area(10, 30, text, 0, &on), 40);
    EXPECT_EQ(Last(), "textfield 17,30 " + C(ink) + " cap3 vis3 on1");
    char sized[16] = "ab";
    // padded to 6, 4 shown: 4 · 8 + 19
    EXPECT_EQ(Add_Sized_Text_Field_to_Kit_Area(10, 60, sized, 6, 4, &read_only), 51);
    EXPECT_STREQ(sized, "ab    ");
    EXPECT_EQ(Last(), "textfield 17,60 " + C(ink) + " cap6 vis4 on0");
    char empty[4] = "";
    // An empty text leaves a width of 13, not the 16 that are added to a text with characters.
    EXPECT_EQ(Add_Text_Field_to_Kit_Area(10, 90, empty, 0, &off), 13);
}

// The field edits a double kept for the integer, not the integer itself. What is typed reaches the
// integer when the field is added again for the same address or when the level is closed.
TEST_F(KitFields, IntFieldsEditADoubleMirror) {
    int count = 7;
    EXPECT_EQ(Add_Int_Field_to_Kit_Area(10, 30, &count, 4, &on), 47);
    EXPECT_EQ(Last(), "float 17,30 s0 " + C(ink) + " '%4.0f' on1");
    double* mirror = View_Area(area)->last_item->value;
    *mirror = 2.5;  // typed
    // Building the field again takes the typed value over before it is shown, rounded: 2.5 becomes
    // 3.
    Add_Int_Field_to_Kit_Area(10, 30, &count, 4, &on);
    EXPECT_EQ(count, 3);
    int level = 12;
    Add_Clamped_Int_Field_to_Kit_Area(10, 60, &level, 4, 1, 10, &on);
    // The clamping acts on the mirror first: 12 becomes 10 there, and the integer follows when the
    // level is closed. The variables must therefore still exist at that point.
    EXPECT_DOUBLE_EQ(*View_Area(area)->last_item->value, 10.0);
    Close_Kit_Level();
    EXPECT_EQ(level, 10);
}

TEST_F(KitFields, IntMirrorValuesAreFoundOverAllLevels) {
    int unregistered = 4;
    // For an integer without a mirror the query returns this fixed number, and setting a value
    // below leaves the variable as it is.
    EXPECT_EQ(Int_Mirror_Value(&unregistered), -99999999);
    Set_Int_Mirror_Value(&unregistered, 9);
    EXPECT_EQ(unregistered, 4);
    int count = 1;
    double* mirror = Int_Float_Mirror(&count);
    // The mirror belongs to the level beneath the new one, so the calls that follow must search
    // further than the topmost level. Setting the value changes the mirror and the integer
    // together, without waiting for a level to close.
    Open_Kit_Level();
    Set_Int_Mirror_Value(&count, 5);
    EXPECT_EQ(count, 5);
    EXPECT_DOUBLE_EQ(*mirror, 5.0);
    EXPECT_EQ(Int_Mirror_Value(&count), 5);
}

TEST_F(KitFields, LabelledAndSymbolFieldsLayTheirPartsOutFromLeftToRight) {
    double value = 1.0;
    // "b =" 21 + 6 → field at 27, 6 · 8 + 15 = 63 → 90; unit 3 behind: "mm" 14 + 3
    EXPECT_EQ(Add_Labelled_Float_Field_to_Kit_Area(0, 30, "b =", &value, 6, 1, "mm", &on), 27 + 63 + 3 + 17);
    // The field is placed at 27 and its number 7 further right, at 34; the unit starts at 27 + 63
    // + 3 = 93.
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"text 0,30 f4096 s0 " + C(ink) + " 'b ='",
                                                        "float 34,30 s0 " + C(ink) + " '%6.1f' on1",
                                                        "text 93,30 f4096 s0 " + C(ink) + " 'mm'"}));
    Clear_View_Area(area);
    // An empty label and unit add no text and no gap.
    EXPECT_EQ(Add_Labelled_Float_Field_to_Kit_Area(0, 30, "", &value, 6, 1, "", &on), 63);
    EXPECT_EQ(Items_Of(area).size(), 1u);
    Clear_View_Area(area);
    double fck = 30000;
    // symbol "f" "ck": 10 + 18 = 28, + 3 → field at 31; scaled by 0.001
    EXPECT_EQ(Add_Symbol_Float_Field_to_Kit_Area(0, 30, "f", "ck", &fck, 0.001, 8, 2, "MN/m2", &on),
              31 + 79 + 3 + 5 * 7 + 3);
    EXPECT_DOUBLE_EQ(fck, 30.0);
    // The symbol and its index are the items 0 and 1, so the field is item 2, with its number at
    // 31 + 7 = 38.
    EXPECT_EQ(Items_Of(area)[2], "float 38,30 s0 " + C(ink) + " '%8.2f' on1");
}

TEST_F(KitFields, ABoxedLabelLiesOnABoxInTheFillColour) {
    // "abc" 21 + 3 = 24
    EXPECT_EQ(Add_Boxed_Label_to_Kit_Area(10, 30, "abc", &on), 30);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"rect 7,35 37,18 " + C(Kit_Fill_Colour()),
                                                        "text 10,30 f4096 s2 " + C(ink) + " 'abc'"}));
}

TEST_F(KitFields, BitmapTogglesChooseTheirPictureBySelectionAndState) {
    int variable = 2;
    struct Case { int value; int enabled; const char* want; };
    // The first two pictures are for an enabled toggle, selected and not selected, the last two
    // for a disabled one in the same order. Selected means that the variable, here 2, equals the
    // button's own value.
    const Case cases[] = {{2, 1, "1.bmp"}, {3, 1, "2.bmp"}, {2, 0, "3.bmp"}, {3, 0, "4.bmp"}};
    for (const Case& c : cases) {
        Clear_View_Area(area);
        int enabled = c.enabled;
        // The fractions of the coordinates are cut off, 10.7 to 10 and 30.2 to 30. The picture is
        // 12 by 12 with its top 10 above the base line, and the radio item has no text and starts
        // 20 to the right. The return value is the state.
        EXPECT_EQ(Add_Bitmap_Radio_Button(area, 10.7, 30.2, c.value, &variable, "1.bmp", "2.bmp", "3.bmp", "4.bmp",
                                          &enabled),
                  c.enabled);
        const std::vector<std::string> items = Items_Of(area);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0], "radio 30,30 f0 s0 " + C(WHITE_CI) + " '' v" + std::to_string(c.value) + " on" +
                                std::to_string(c.enabled));
        EXPECT_EQ(items[1], std::string("bitmap ") + c.want + " 10,20 22,32 key" + std::to_string(WHITE_CI));
    }
    int checked = 1;
    Clear_View_Area(area);
    // A checkbox has no value of its own to compare with; the variable 1 selects the first
    // picture.
    Add_Bitmap_Checkbox(area, 0, 10, &checked, "a.bmp", "b.bmp", "c.bmp", "d.bmp", &on);
    EXPECT_EQ(Last(), "bitmap a.bmp 0,0 12,12 key" + std::to_string(WHITE_CI));
}

TEST_F(KitFields, WithoutACurrentAreaTheAddersAddNothing) {
    Select_Button_Sheet(-1);
    double value = 2;
    int index = 0;
    char text[8] = "ab";
    // These two return their width all the same.
    EXPECT_EQ(Add_Centred_Text_to_Kit_Area(10, 10, "Wert", &on), 31);
    EXPECT_EQ(Add_Aligned_Symbol_to_Kit_Area(10, 10, "f", "yk", 0, 0, &on), 28);
    EXPECT_EQ(Add_Symbol_Label_to_Kit_Area(10, 10, "f", "yk", &on), 0);
    EXPECT_EQ(Add_Choice_to_Kit_Area(10, 10, "ab", nullptr, 3, 1, &index, &on), 0);
    EXPECT_EQ(Add_Scaled_Float_Field_to_Kit_Area(10, 10, &value, 10.0, 6, 1, &on), 0);
    // The value must stay unscaled here: without a field that shows it, a value of 20 would be
    // wrong for the caller.
    EXPECT_DOUBLE_EQ(value, 2.0);
    EXPECT_EQ(Add_Text_Field_to_Kit_Area(10, 10, text, 0, &on), 0);
    EXPECT_EQ(Add_Link_Text_to_Kit_Area(10, 10, "a", 1, &index, &on), 0);
    // The area of the fixture still exists and is only no longer selected, so an item added by
    // mistake would be found in it.
    EXPECT_EQ(View_Area(area)->first_item, nullptr);
}

TEST_F(KitFields, ALinkTextIsClickableOnlyWhileEnabled) {
    int target = 0;
    // The click region spans the measured text, 10 + 31 = 41, and 10 pixels upwards from the base
    // line. For the disabled link only the grey text is added, so the list below has three items
    // and not four.
    EXPECT_EQ(Add_Link_Text_to_Kit_Area(10, 30, "mehr", 4, &target, &on), 31);
    Add_Link_Text_to_Kit_Area(10, 60, "mehr", 4, &target, &off);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"text 10,30 f4096 s0 " + C(ink) + " 'mehr'",
                                                        "click 10,20 41,30 v4 cur18",
                                                        "text 10,60 f4096 s0 " + C(grey) + " 'mehr'"}));
}

}  // namespace
