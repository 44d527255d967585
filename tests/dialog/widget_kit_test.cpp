// The widget kit: kit texts and their widths, rich texts on screen, the
// framed check item and the float-field helpers of nested register sheets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/colour_lightening.h"
#include "dialog/view_area.h"
#include "dialog/kit_fields.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "platform/window/colours.h"

namespace {

// The kit's texts as they were added: text, x, colour, style.
struct Added {
    std::string text;
    int x;
    int colour;
    // For a text item the style is read from x2, which here holds no right edge.
    int style;
};

// Walks the area's list from first_item, so the result keeps the order in which the items are
// linked; got[0] is the leftmost segment in the rich-text tests. An item without a text becomes
// "", since a std::string must not be built from a null pointer.
std::vector<Added> Texts_Of(int id) {
    std::vector<Added> out;
    for (const AreaItem* item = View_Area(id)->first_item; item; item = item->next) {
        if (item->kind == kItemText) out.push_back({item->text ? item->text : "", item->x1, item->colour, item->x2});
    }
    return out;
}

// Gives each test a 600 × 400 view area already selected as the current one. The kit's adders take
// no area argument: they put their items into whichever area Select_Button_Sheet chose last, and
// the tests then read those items back through View_Area(area).
class WidgetKit : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
        Select_Button_Sheet(area);
    }
    int area = -1;
};

// Kept as a string of its own and joined with +, because a hex escape in a literal takes every hex
// digit after it: "\xCEB" or "\xCEC12" would be read as one number too large for a char.
const std::string kEsc = "\xCE";

// Font 4096: 7 pixels a character.
TEST_F(WidgetKit, RichTextsMeasureOnlyWhatTheScreenShows) {
    struct Case { const char* what; std::string text; int want; };
    const Case cases[] = {
        {"plain", "abcd", 28},
        // a, xy in the label style, z: 1 + 2 + 1 characters
        {"bold escape", "a" + kEsc + "Bxy" + kEsc + "rz", 28},
        {"bold escape of one character", kEsc + "bQ" + kEsc + "r", 7},
        // the colour number is not shown: "red"
        {"colour escape", kEsc + "C12 red" + kEsc + "r", 21},
        {"colour escape without a text", kEsc + "C12" + kEsc + "r", 0},
        {"subscript escape", "x" + kEsc + "\\ck" + kEsc + "r", 7},
        {"escape without its closing byte", "ab" + kEsc + "Bcdef", 14 + 28},
        {"empty", "", 0},
    };
    // Rich_Text_Width takes no font, so the font has to be set before the loop; all the widths are
    // measured between this call and Push_RFont. In the row without a closing byte the escape runs
    // to the end of the text, and "cdef" still counts its 28 pixels.
    Pop_RFont(4096);
    for (const Case& c : cases) EXPECT_EQ(Rich_Text_Width(c.text.c_str()), c.want) << c.what;
    Push_RFont();
}

// The gap depends on the font word: 3 pixels for 4096, 5 with 0x10000. An empty text has no gap in
// the plain font, but with 0x20000 it still measures 2.
TEST_F(WidgetKit, LabelWidthAddsTheKitGaps) {
    struct Case { const char* text; int font; int want; };
    const Case cases[] = {
        {"abc", 4096, 21 + 3},
        {"abc", 4096 | 0x10000, 21 + 5},
        {"", 4096, 0},
        {"", 4096 | 0x20000, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Label_Width(c.text, c.font), c.want) << c.text << std::hex << c.font;
}

TEST_F(WidgetKit, ARichLineDrawsItsSegmentsInTheirStyles) {
    const std::string text = "a" + kEsc + "Bxy" + kEsc + "rz";
    Draw_Rich_Text_Line(10, 20, text.c_str());
    const std::vector<Added> got = Texts_Of(area);
    // Has to be an ASSERT: the lines below index got[0] to got[2], which would read past the
    // vector if a segment were lacking.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "a");
    EXPECT_EQ(got[0].x, 10);
    EXPECT_EQ(got[0].style, 0);
    EXPECT_EQ(got[1].text, "xy");
    EXPECT_EQ(got[1].x, 10 + 7 + 3);  // "a" and its gap of 3
    EXPECT_EQ(got[1].style, 2);       // the label style: soft shadow
    EXPECT_EQ(got[2].text, "z");
    EXPECT_EQ(got[2].x, 20 + 14 + 5);  // "xy" in the label style and its gap of 5
}

TEST_F(WidgetKit, AColourEscapeDrawsInItsColourAndRestoresTheKitColour) {
    const int kit_colour = Nearest_RGB_Color(10, 20, 30);
    Set_Kit_Text_Colour(kit_colour);
    const std::string text = "x" + kEsc + "C12 red" + kEsc + "ry" + kEsc + "C12" + kEsc + "r";
    Draw_Rich_Text_Line(0, 20, text.c_str());
    const std::vector<Added> got = Texts_Of(area);
    ASSERT_EQ(got.size(), 3u);  // the escape holding only 12 draws nothing
    EXPECT_EQ(got[0].colour, kit_colour);
    EXPECT_EQ(got[1].text, "red");
    EXPECT_EQ(got[1].colour, 12);
    EXPECT_EQ(got[2].text, "y");
    EXPECT_EQ(got[2].colour, kit_colour);
    // The items' colours alone do not show this: drawing "red" must also leave the kit's own
    // colour setting as it was, or texts added later would come out in colour 12.
    EXPECT_EQ(Kit_Text_Colour(), kit_colour);
}

TEST_F(WidgetKit, WithoutACurrentAreaEveryAdderReturnsZero) {
    // -1 leaves no area current. The state word below is 1, so a result of 0 comes from the absent
    // area and not from a disabled item.
    Select_Button_Sheet(-1);
    int on = 1, v = 0;
    double d = 1000;
    EXPECT_EQ(Add_Kit_Text(0, 0, "abc", &on), 0);
    EXPECT_EQ(Add_Label_to_Kit_Area(0, 0, "abc", &on), 0);
    EXPECT_EQ(Add_Kit_Printf(0, 0, "%d", 12), 0);
    EXPECT_EQ(Add_Aligned_Kit_Text(0, 0, "abc", 0, 1, &on), 0);
    EXPECT_EQ(Add_Kit_Text_With_Unit(0, 0, "abc", "mm", 0, 0, &on), 0);
    EXPECT_EQ(Add_Centred_Kit_Text(0, "abc", &on), 0);
    EXPECT_EQ(Add_Check_Item_Framed(0, 0, "abc", &v, &on), 0);
    EXPECT_EQ(Add_Density_Field_to_Kit_Area(0, 0, &d, &on), 0);
    Sketch_Box(0, 0, 10, 10);
    // Sketch_Box gives no result to compare, so the empty list stands for it, and shows as well
    // that none of the adders fell back on the area selected in SetUp.
    EXPECT_EQ(View_Area(area)->first_item, nullptr);
}

TEST_F(WidgetKit, TextAddersPlaceAndGreyTheirTexts) {
    int off = 0;
    EXPECT_EQ(Add_Kit_Text(5, 5, "abc", &off), 24);
    EXPECT_EQ(Texts_Of(area).back().colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Add_Label_to_Kit_Area(5, 5, "abc", nullptr), 26);
    EXPECT_EQ(Add_Label_to_Kit_Area(5, 5, "", nullptr), 2);

    // Horizontal 1 ends the text at x (100 - 31 = 69), 4 centres it and 0 starts it at x. Vertical
    // 0, 4 and 2 move y = 50 down by 9, 5 and 0 pixels.
    struct Case { int vertical, horizontal; int want_x, want_y; };
    // "abcd": 28 + 3 = 31 pixels wide; centred: 100 - round(15.5) = 84
    const Case cases[] = {{0, 1, 69, 59}, {4, 4, 84, 55}, {2, 0, 100, 50}};
    for (const Case& c : cases) {
        Add_Aligned_Kit_Text(100, 50, "abcd", c.vertical, c.horizontal, nullptr);
        const AreaItem* item = View_Area(area)->last_item;
        EXPECT_EQ(item->x1, c.want_x) << c.vertical << c.horizontal;
        EXPECT_EQ(item->y1, c.want_y) << c.vertical << c.horizontal;
    }
}

TEST_F(WidgetKit, ATextWithAUnitFollowsWithTheUnitFont) {
    // "b" 7 + 3 = 10; "mm" in font 4098: 14 + 4 = 18
    EXPECT_EQ(Add_Kit_Text_With_Unit(20, 30, "b", "mm", 2, 0, nullptr), 28);
    const AreaItem* unit = View_Area(area)->last_item;
    EXPECT_STREQ(unit->text, "mm");
    EXPECT_EQ(unit->font, 4098);
    // The unit stands one pixel right of the first text's end and one pixel lower. That extra
    // pixel is not part of the returned width, which is just 10 + 18 = 28.
    EXPECT_EQ(unit->x1, 20 + 10 + 1);
    EXPECT_EQ(unit->y1, 31);
    // An empty unit adds nothing, not even its font's gap, so only the 10 pixels of "b" are left.
    EXPECT_EQ(Add_Kit_Text_With_Unit(20, 30, "b", "", 2, 0, nullptr), 10);
}

TEST_F(WidgetKit, TheFramedCheckItemBindsItsStateWord) {
    int v = 0;
    struct Case { int state; bool enabled; int texts; };
    // Read-only (-1) shows its text once more as a text item and is not editable.
    const Case cases[] = {{1, true, 0}, {-1, false, 1}, {0, false, 0}, {2, false, 0}};
    // Each case starts from a cleared area, as the count of text items would otherwise include
    // those of the case before.
    for (const Case& c : cases) {
        Clear_View_Area(area);
        int state = c.state;
        const int w = Add_Check_Item_Framed(10, 40, "ab", &v, &state);
        // 20 pixels for the framed mark, 14 for "ab" and the gap of 3. The item's x1 is where its
        // text starts, right of the mark: 10 + 20 = 30.
        EXPECT_EQ(w, 20 + 14 + 3) << c.state;
        const AreaItem* box = nullptr;
        int texts = 0;
        for (const AreaItem* item = View_Area(area)->first_item; item; item = item->next) {
            if (item->kind == kItemCheckbox) box = item;
            if (item->kind == kItemText) ++texts;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x1, 30);
        // Only state 1 makes the item editable. For -1 and 2 the word behind enabled must read 0
        // although the number passed in was not 0.
        EXPECT_EQ(*box->enabled != 0, c.enabled) << c.state;
        EXPECT_EQ(texts, c.texts) << c.state;
        EXPECT_EQ(box->variable, &v);
    }
    // The white box behind the mark only on the light fill colour.
    Clear_View_Area(area);
    int state = 1;
    Add_Check_Item_Framed(10, 40, "ab", &v, &state);
    EXPECT_EQ(View_Area(area)->first_item->kind, kItemCheckbox);
    Clear_View_Area(area);
    // The fill colour is looked at while the item is added, so it must be set first. The rectangle
    // then comes ahead of the check box in the list.
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    Add_Check_Item_Framed(10, 40, "ab", &v, &state);
    EXPECT_EQ(View_Area(area)->first_item->kind, kItemRect);
}

TEST_F(WidgetKit, ADensityFieldIsClampedByItsChangeCallback) {
    double value = 3000;
    int on = 1;
    EXPECT_EQ(Add_Density_Field_to_Kit_Area(10, 20, &value, &on), 79);
    const AreaItem* field = View_Area(area)->last_item;
    ASSERT_EQ(field->kind, kItemFloatField);
    EXPECT_EQ(field->x1, 17);
    EXPECT_STREQ(field->text, "%8.1f");
    ASSERT_NE(field->change_callback, nullptr);
    // Calls the callback directly, without a user's edit, on the variable the field was given. It
    // writes the limited value back through the pointer: 3000 becomes 2200, and 12 becomes 500.
    field->change_callback(0, &value);
    EXPECT_EQ(value, 2200.0);
    value = 12;
    field->change_callback(0, &value);
    EXPECT_EQ(value, 500.0);
}

using FloatHelpers = DialogTest;

TEST_F(FloatHelpers, ClampingUsesTheLimitsOfTheCurrentLevel) {
    struct Case { double value, want; };
    const Case cases[] = {{12, 10}, {-3, 0}, {5, 5}, {10, 10}};
    for (const Case& c : cases) {
        // Limits are kept by pointer, and v may get the same address in every round. Without the
        // reset a second registration of that address would return 0 and the ASSERT below would
        // stop the test.
        Reset_Widget_Kit();
        double v = c.value;
        ASSERT_EQ(Register_Float_Limits(&v, 0, 10), 1);
        Clamp_Registered_Float(&v);
        EXPECT_EQ(v, c.want) << c.value;
    }
    double unregistered = 12;
    Clamp_Registered_Float(&unregistered);
    EXPECT_EQ(unregistered, 12);

    // A nested level does not see the limits of the one below; they come
    // back when it closes.
    Reset_Widget_Kit();
    double v = 12;
    Register_Float_Limits(&v, 0, 10);
    // The entry for v belongs to level 0, so on the new level v counts as unregistered and 12
    // passes unchanged; after the close the same call brings it down to 10.
    Open_Kit_Level();
    Clamp_Registered_Float(&v);
    EXPECT_EQ(v, 12);
    Close_Kit_Level();
    Clamp_Registered_Float(&v);
    EXPECT_EQ(v, 10);
}

TEST_F(FloatHelpers, TheLimitTableRefusesTheEntryPastItsEnd) {
    // Static storage starts all values at 0 and keeps the registered addresses valid after the
    // test body has returned.
    static double values[kMaxFloatLimits + 1];
    for (int i = 0; i < kMaxFloatLimits; ++i) ASSERT_EQ(Register_Float_Limits(&values[i], 0, 1), 1) << i;
    EXPECT_EQ(Register_Float_Limits(&values[kMaxFloatLimits], 0, 1), 0);
    // 5 lies outside 0 to 1, so it would be cut to 1 if the refused entry had been stored after
    // all.
    values[kMaxFloatLimits] = 5;
    Clamp_Registered_Float(&values[kMaxFloatLimits]);
    EXPECT_EQ(values[kMaxFloatLimits], 5);
    EXPECT_EQ(Register_Float_Limits(&values[0], 0, 1), 0);  // once per pointer and level
}

TEST_F(FloatHelpers, AMirrorRoundsHalfAwayFromZeroIntoItsInt) {
    struct Case { double set; int want; };
    const Case cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-0.5, -1}, {7.0, 7}};
    for (const Case& c : cases) {
        Reset_Widget_Kit();
        int value = 7;
        double* mirror = Int_Float_Mirror(&value);
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(*mirror, 7.0);
        *mirror = c.set;
        // This second call does the work: for an int that already has a mirror it returns the same
        // pointer and writes the mirror's rounded value into the int. Setting the double alone
        // leaves value at 7, so the check of value must come after it.
        EXPECT_EQ(Int_Float_Mirror(&value), mirror);
        EXPECT_EQ(value, c.want) << c.set;
    }
}

TEST_F(FloatHelpers, ClosingALevelWritesItsMirrorsBack) {
    int outer = 1, inner = 2;
    *Int_Float_Mirror(&outer) = 4.6;
    // A mirror belongs to the level on which it was asked for, so outer is on level 0 and inner on
    // level 1. The first close writes only inner (-8.5 to -9). The second has no matching open,
    // yet it still writes level 0 back (4.6 to 5).
    Open_Kit_Level();
    *Int_Float_Mirror(&inner) = -8.5;
    Close_Kit_Level();
    EXPECT_EQ(inner, -9);
    EXPECT_EQ(outer, 1);  // still mirrored on level 0
    Close_Kit_Level();
    EXPECT_EQ(outer, 5);
}

TEST_F(FloatHelpers, AFullMirrorTableLendsTheSpareEntry) {
    static int ints[kMaxFloatMirrors + 2];
    for (int i = 0; i < kMaxFloatMirrors; ++i) ASSERT_NE(Int_Float_Mirror(&ints[i]), nullptr);
    ints[kMaxFloatMirrors] = 4;
    double* spare = Int_Float_Mirror(&ints[kMaxFloatMirrors]);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(*spare, 4.0);
    ints[kMaxFloatMirrors + 1] = 6;
    // There is one spare entry for all ints beyond the table, and each new request overwrites it:
    // 4.0 is gone once 6.0 is lent. Two such ints cannot be edited side by side.
    EXPECT_EQ(Int_Float_Mirror(&ints[kMaxFloatMirrors + 1]), spare);  // reused
    EXPECT_EQ(*spare, 6.0);
}

TEST_F(WidgetKit, LighteningKeepsTheHueAndRaisesTheLightness) {
    // (100, 50, 50): lightness 75/255 = 0.294, × 1.5 = 0.441; saturation
    // 0.333 stays: q = 0.441 × 1.333 = 0.588, p = 0.294: (150, 75, 75).
    const int lighter = Lighten_Colour_Index(Nearest_RGB_Color(100, 50, 50), 50);
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(Colour_Of_Index(lighter, &r, &g, &b));
    EXPECT_EQ(r, 150);
    EXPECT_EQ(g, 75);
    EXPECT_EQ(b, 75);
    // Grey stays grey; white cannot get lighter.
    Colour_Of_Index(Lighten_Colour_Index(Nearest_RGB_Color(100, 100, 100), 20), &r, &g, &b);
    // With saturation 0 every channel equals the lightness: 100 × 1.2 = 120.
    EXPECT_EQ(r, 120);
    EXPECT_EQ(g, 120);
    Colour_Of_Index(Lighten_Colour_Index(Nearest_RGB_Color(255, 255, 255), 20), &r, &g, &b);
    // 255 × 1.2 would be 306, so the lightness has to stop at its upper limit.
    EXPECT_EQ(b, 255);
}

}  // namespace
