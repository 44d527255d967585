// Scrollable view areas: the area table, the items' content extent, the
// setters on the last item, the freeing of items, and the way the painter
// draws a bold text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog_fixture.h"
#include "platform/window/colours.h"
#include "platform/window/font_chars.h"
#include "platform/window/fonts.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "support/screen_ink.h"

namespace {

using ViewAreaTable = DialogTest;

TEST_F(ViewAreaTable, TheTwentyFirstAreaIsRefusedOnceAndTheLowestFreeSlotIsReused) {
    for (int i = 0; i < kMaxViewAreas; ++i) ASSERT_EQ(Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Reserve_View_Area(), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string line = "maximale Anzahl Scrollable_View_Areas erreicht\n";
    EXPECT_EQ(out, line + line);  // once for each refused call

    Delete_View_Area(13);
    Delete_View_Area(4);
    EXPECT_EQ(Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 4);
    EXPECT_EQ(Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 13);
}

TEST_F(ViewAreaTable, SlidersTakeSeventeenPixelsOffTheView) {
    struct Case { int h, v; int want_x2, want_y2; };
    const Case cases[] = {{0, 0, 210, 110}, {1, 0, 210, 93}, {0, 1, 193, 110}, {1, 1, 193, 93}};
    for (const Case& c : cases) {
        const int id = Define_Scrollable_View_Area(10, 10, 210, 110, c.h, c.v);
        const Scrollable_View_Area* area = View_Area(id);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->x1, 10);
        EXPECT_EQ(area->y1, 10);
        EXPECT_EQ(area->x2, c.want_x2) << c.h << c.v;
        EXPECT_EQ(area->y2, c.want_y2) << c.h << c.v;
        EXPECT_EQ(area->vslider != 0, c.v != 0);
        EXPECT_EQ(area->hslider != 0, c.h != 0);
        EXPECT_EQ(area->activity, 1);
        Delete_View_Area(id);
    }
}

TEST_F(ViewAreaTable, BadIdsAndFreeSlotsDoNothing) {
    const int id = Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    Delete_View_Area(id);
    for (int bad : {-1, id, kMaxViewAreas, 99}) {
        Add_Text_to_View_Area(bad, 0, 0, "x", 4096, 0, 0);
        int w = -7, h = -7;
        Get_View_Area_Content_Size(bad, &w, &h);
        EXPECT_EQ(w, -7);
        EXPECT_EQ(h, -7);
        EXPECT_EQ(Get_View_Area_Colour(bad), -1);
        EXPECT_EQ(Handle_View_Area_Event(bad), 0);
    }
}

TEST_F(ViewAreaTable, AReservedSlotIsAttachedLater) {
    const int id = Reserve_View_Area();
    ASSERT_GE(id, 0);
    EXPECT_EQ(View_Area(id)->handle, kReservedAreaHandle);
    EXPECT_EQ(View_Area(id)->activity, 0);
    Attach_View_Area(id, 10, 10, 210, 110, 1, 1);
    EXPECT_EQ(View_Area(id)->x2, 193);
    EXPECT_EQ(View_Area(id)->activity, 1);
    // A used slot is not attached a second time.
    const int handle = View_Area(id)->handle;
    Attach_View_Area(id, 0, 0, 50, 50, 0, 0);
    EXPECT_EQ(View_Area(id)->handle, handle);
    EXPECT_EQ(View_Area(id)->x2, 193);
}

using ContentExtent = DialogTest;

// Font 4096 is 7 pixels a character in the window library's fixed metrics.
TEST_F(ContentExtent, EachKindGrowsTheContentByItsRule) {
    ChoiceEntry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int index = 0, on = 1, value = 0;
    double number = 12.5;
    char buffer[] = "abcdef";
    struct Case {
        const char* what;
        void (*add)(int id, ChoiceEntry* entries, int* index, int* on, int* value, double* number, char* buffer);
        int want_w, want_h;
    };
    const Case cases[] = {
        // "abcd" 4 × 7 = 28 wide, right-aligned at 100: starts at 72; 72 + 28 + 10
        {"right-aligned text", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Text_to_View_Area(id, 100, 50, "abcd", 4096, 0, 1); }, 110, 60},
        {"filled rectangle", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Rect_to_View_Area(id, 20, 20, 300, 200, 0); }, 300, 200},
        {"line", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Line_to_View_Area(id, 20, 20, 300, 200, 0); }, 310, 210},
        // the top edge counts, not the bottom: 20 + 10
        {"click region", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Click_Region_to_View_Area(id, 10, 20, 100, 500, 1, nullptr); }, 110, 30},
        // 5 characters × (1 + 7) of font 0 = 40 pixels; 30 + 40 + 10
        {"choice field", [](int id, ChoiceEntry* e, int* i, int* on, int*, double*, char*) {
             Add_Choice_Field_to_View_Area(id, 30, 40, e, 4096, 5, 5, i, on); }, 80, 50},
        // "%6.2f" of 12.5 is " 12.50", 6 × 7 = 42 at x 10 (font 0x1000 cleared: font 0, 8 a character)
        {"number field", [](int id, ChoiceEntry*, int*, int* on, int*, double* n, char*) {
             Add_Float_Field_to_View_Area(id, 10, 30, n, "%6.2f", 4096, 0, on); }, 10 + 48 + 10, 40},
        // image 32 × 20 at (5, 5): 5 + 32 + 31, 5 + 20 + 16
        {"image choice", [](int id, ChoiceEntry*, int* i, int* on, int*, double*, char*) {
             Add_Image_Choice_to_View_Area(id, 5, 5, "strip.bmp", 32, 20, 3, 0, i, on); }, 68, 41},
        // 270 degrees: the width goes down; "abc" 21 pixels
        {"text turned by 270", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Rotated_Text_to_View_Area(id, 10, 10, "abc", 4096, 0, 270); }, 20, 41},
        {"text turned by 90", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Rotated_Text_to_View_Area(id, 10, 10, "abc", 4096, 0, 90); }, 20, 20},
        {"marker", [](int id, ChoiceEntry*, int*, int*, int*, double*, char*) {
             Add_Marker_to_View_Area(id, 3); }, 0, 0},
        // check box label "ab": 14 pixels; 40 + 14 + 10
        {"check box", [](int id, ChoiceEntry*, int*, int* on, int* v, double*, char*) {
             Add_Checkbox_to_View_Area(id, 40, 40, "ab", 4096, 0, v, on); }, 64, 50},
        // text field "abcdef" in font 0: 6 × 8 = 48
        {"text field", [](int id, ChoiceEntry*, int*, int* on, int*, double*, char* b) {
             Add_Text_Field_to_View_Area(id, 0, 20, b, 4096, 0, on); }, 58, 30},
        // icon button 36 × 36 at (100, 15): no margin
        {"icon button", [](int id, ChoiceEntry*, int*, int* on, int* v, double*, char*) {
             Add_Icon_Button_to_View_Area(id, 100, 15, 36, 36, "b.bmp", 0, 0, 0, nullptr, 1, v, on); }, 136, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
        c.add(id, entries, &index, &on, &value, &number, buffer);
        int w = -1, h = -1;
        Get_View_Area_Content_Size(id, &w, &h);
        EXPECT_EQ(w, c.want_w);
        EXPECT_EQ(h, c.want_h);
        Delete_View_Area(id);
    }
}

TEST_F(ContentExtent, ARightAlignedTextStartsItsWidthLeftOfX) {
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    // 40 pixels: a text of 40 / 8 = 5 characters in font 0
    Add_Text_to_View_Area(id, 100, 20, "abcde", 0, 0, 1);
    EXPECT_EQ(View_Area(id)->last_item->x1, 60);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(id, &w, &h);
    EXPECT_GE(w, 110);
}

TEST_F(ContentExtent, TheExtentNeverShrinksAndClearingResetsIt) {
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    Add_Rect_to_View_Area(id, 0, 0, 300, 200, 0);
    Add_Rect_to_View_Area(id, 0, 0, 10, 10, 0);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(id, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    Clear_View_Area(id);
    Get_View_Area_Content_Size(id, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(View_Area(id)->first_item, nullptr);
}

using ViewAreaItems = DialogTest;

TEST_F(ViewAreaItems, AChoiceIndexOutOfRangeIsResetToTheFirstEntry) {
    ChoiceEntry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int on = 1;
    struct Case { int index, want; };
    const Case cases[] = {{7, 0}, {5, 0}, {-1, 0}, {4, 4}, {0, 0}};
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    for (const Case& c : cases) {
        int index = c.index;
        Add_Choice_Field_to_View_Area(id, 10, 10, entries, 4096, 5, 5, &index, &on);
        EXPECT_EQ(index, c.want) << c.index;
        int image = c.index;
        Add_Image_Choice_to_View_Area(id, 10, 10, "s.bmp", 16, 16, 5, 0, &image, &on);
        EXPECT_EQ(image, c.want) << c.index;
    }
}

TEST_F(ViewAreaItems, FontStyleBitsBecomeTheTextStyle) {
    struct Case { int font; int want_style; int want_font; };
    const Case cases[] = {
        {4096, 0, 4096},
        {4096 | kFontBold, 1, 4096},
        {4096 | kFontSoftShadow, 2, 4096},
        {4096 | kFontFaintShadow, 3, 4096},
        {4096 | kFontSoftShadow | kFontFaintShadow | kFontBold, 2, 4096},  // soft wins and replaces bold
    };
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    for (const Case& c : cases) {
        Add_Text_to_View_Area(id, 0, 0, "x", c.font, 0, 0);
        EXPECT_EQ(View_Area(id)->last_item->x2, c.want_style) << std::hex << c.font;
        EXPECT_EQ(View_Area(id)->last_item->font, c.want_font) << std::hex << c.font;
    }
}

// The items of the kinds with a text, one kind a case, each at (40, 30).
struct TextItemData {
    int on = 1, index = 0, variable = 1;
    double value = 2.5;
    char buffer[16] = "abc";
};
const ChoiceEntry kOneChoice[] = {{0, "eins"}};
enum class TextKind { Text, Turned, Checkbox, Radio, Select, Number, Field, Choice };

void Add_Text_Item(int id, TextKind kind, int font, TextItemData* d) {
    switch (kind) {
    case TextKind::Text: Add_Text_to_View_Area(id, 40, 30, "Fu\xE1", font, 0, 0); break;
    case TextKind::Turned: Add_Rotated_Text_to_View_Area(id, 40, 30, "mw", font, 0, 90); break;
    case TextKind::Checkbox: Add_Checkbox_to_View_Area(id, 40, 30, "Kopf", font, 0, &d->on, &d->on); break;
    case TextKind::Radio: Add_Radio_Button_to_View_Area(id, 40, 30, "Steg", font, 0, 1, &d->variable, &d->on); break;
    case TextKind::Select: Add_Select_Text_to_View_Area(id, 40, 30, "Wahl", font, 0, 0, 3, 1, &d->variable); break;
    case TextKind::Number: Add_Float_Field_to_View_Area(id, 40, 30, &d->value, "%4.1f", font, 0, &d->on); break;
    case TextKind::Field: Add_Text_Field_to_View_Area(id, 40, 30, d->buffer, font, 0, &d->on); break;
    case TextKind::Choice: Add_Choice_Field_to_View_Area(id, 40, 30, kOneChoice, font, 6, 1, &d->index, &d->on); break;
    }
}

// Every kind with a bold text draws it once, in the bold face of its font
// (the font with bit 0x10000), where it stands; a plain one in the plain
// font. A second copy a pixel to the right would fill the one-pixel gaps of
// the screen's narrow glyphs.
TEST_F(ViewAreaItems, EachBoldKindDrawsItsTextOnceInTheBoldFace) {
    struct Case {
        const char* what;
        TextKind kind;
        const char* text;
        int font = 4096;  // the font drawn in: the field adders clear bit 0x1000
    };
    const Case cases[] = {
        {"text", TextKind::Text, "Fu\xE1"},         {"turned text", TextKind::Turned, "mw"},
        {"check box", TextKind::Checkbox, "Kopf"},  {"radio button", TextKind::Radio, "Steg"},
        {"select text", TextKind::Select, "Wahl"},  {"number field", TextKind::Number, " 2.5", 0},
        {"text field", TextKind::Field, "abc", 0},  {"choice field", TextKind::Choice, "eins"},
    };
    for (const Case& c : cases) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (bold ? ", bold" : ", plain"));
            TextItemData data;
            const int id = Define_Scrollable_View_Area(0, 0, 400, 200, 0, 0);
            Add_Text_Item(id, c.kind, bold ? 4096 | kFontBold : 4096, &data);
            RecordingScreen screen;
            Paint_View_Area(0, 0, 0, 0, 400, 200, View_Area(id));
            std::vector<PxCall> texts = screen.Of("pxText");
            for (const PxCall& t : screen.Of("pxBTxt")) texts.push_back(t);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, c.text);
            EXPECT_EQ(texts[0].font, bold ? c.font | kFontBold : c.font);
            EXPECT_EQ(texts[0].args[0], 40);
            Delete_View_Area(id);
        }
    }
    EXPECT_EQ(Current_RFont(), 0);  // each font taken back
}

// A bold text on the screen reads as its regular form: in the sheets' font
// (six pixels of ink in a cell of seven) and in the system font, every row
// has as many strokes as in the regular text, with a free pixel between
// them; the marks stay apart (the two dots of "ü") and the counters open
// ("e", "∞"); and the text keeps to its cells. Bold is heavier all the same.
// Drawn through the view area's bold text as the pages draw it.
TEST_F(ViewAreaItems, ABoldTextKeepsEveryGapOfItsRegularGlyphs) {
    struct Case {
        const char* text;
        // "m" has no room beside its strokes in the sheets' font (stems one
        // pixel apart) and stays as it is there.
        bool heavier_in_sheet_font = true;
    };
    const Case cases[] = {
        {"Verbindungselemente"}, {"Fu\xE1"}, {"Daten importieren"}, {"\x81"}, {"\x84\x94\x9A"}, {"\xD0"},  // ü, äöÜ, ω
        {"\xB8"}, {"\x89"}, {"\xEC"}, {"m", false}, {"w"}, {"\xC0M0"},  // ψ, ‰, ∞, γM0
    };
    for (const int font : {4096, 0}) {
        int regular_ink = 0, bold_ink = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(Font_Text_Utf8(c.text, 64) + " in font " + std::to_string(font));
            Screen_Reset();
            const int id = Define_Scrollable_View_Area(0, 0, 400, 200, 0, 0);
            Set_View_Area_Colour(id, WHITE_CI);
            Add_Text_to_View_Area(id, 40, 40, c.text, font, BLACK_CI, 0);
            Add_Text_to_View_Area(id, 40, 100, c.text, font | kFontBold, BLACK_CI, 0);
            Paint_View_Area(0, 0, 0, 0, 400, 200, View_Area(id));
            Pop_RFont(font);
            const int cells = static_cast<int>(std::string(c.text).size());
            const ScreenInk regular = Ink_Of_Text(40, 40, cells), bold = Ink_Of_Text(40, 100, cells);
            Push_RFont();
            const std::string pictures = "regular:\n" + Ink_Picture(regular) + "bold:\n" + Ink_Picture(bold);
            EXPECT_EQ(Ink_Runs_Per_Row(bold), Ink_Runs_Per_Row(regular)) << pictures;
            EXPECT_EQ(Ink_Marks(bold), Ink_Marks(regular)) << "marks\n" << pictures;
            EXPECT_EQ(Ink_Counters_And_Outside(bold), Ink_Counters_And_Outside(regular)) << "counters\n" << pictures;
            int beyond = 0;
            for (const auto& row : bold) beyond += row.back();
            EXPECT_EQ(beyond, 0) << "ink past the last cell\n" << pictures;
            if (c.heavier_in_sheet_font || font != 4096) EXPECT_GT(Ink_Pixels(bold), Ink_Pixels(regular)) << pictures;
            else EXPECT_GE(Ink_Pixels(bold), Ink_Pixels(regular)) << pictures;
            regular_ink += Ink_Pixels(regular);
            bold_ink += Ink_Pixels(bold);
            Delete_View_Area(id);
        }
        EXPECT_GT(bold_ink, regular_ink + regular_ink / 5) << "bold is visibly heavier";
    }
}

void Count_Change(int, double*) {}

// A text field is as wide as its shown length, also when an edit dropped
// the blanks that filled its text up to it ("IPEE 240" after typing).
TEST_F(ViewAreaItems, ATextFieldKeepsItsWidthWhenItsTextIsShorter) {
    int on = 1;
    char buffer[] = "IPEE 240  ";
    const int id = Define_Scrollable_View_Area(0, 0, 400, 200, 0, 0);
    Add_Text_Field_to_View_Area(id, 40, 30, buffer, 4096, 0, &on);
    auto white_box_width = [&]() {
        RecordingScreen screen;
        Paint_View_Area(0, 0, 0, 0, 400, 200, View_Area(id));
        const std::vector<PxCall> boxes = screen.Of("pxRect");
        return boxes.empty() ? -1 : boxes.back().args[2] - boxes.back().args[0];
    };
    const int full = white_box_width();
    EXPECT_GT(full, 0);
    buffer[8] = '\0';  // as the editor leaves it
    EXPECT_EQ(white_box_width(), full);
    Delete_View_Area(id);
}

TEST_F(ViewAreaItems, SettersActOnlyOnALastItemOfTheirKinds) {
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    Set_Item_Change_Callback(id, Count_Change);  // an empty area: nothing to set
    EXPECT_EQ(View_Area(id)->last_item, nullptr);
    Add_Text_to_View_Area(id, 0, 0, "x", 4096, 0, 0);
    Set_Item_Change_Callback(id, Count_Change);
    EXPECT_EQ(View_Area(id)->last_item->change_callback, nullptr);
    int v = 0, on = 1;
    Add_Checkbox_to_View_Area(id, 30, 30, nullptr, 4096, 0, &v, &on);
    Set_Item_Change_Callback(id, Count_Change);
    EXPECT_EQ(View_Area(id)->last_item->change_callback, Count_Change);

    char buffer[] = "abcdefghij";
    Add_Text_Field_to_View_Area(id, 0, 0, buffer, 4096, 0, &on);
    EXPECT_EQ(View_Area(id)->last_item->aux, 10);
    Set_Text_Field_Width(id, 4);
    EXPECT_EQ(View_Area(id)->last_item->y2, 4);
    Set_Text_Field_Width(id, 40);  // never wider than the capacity
    EXPECT_EQ(View_Area(id)->last_item->y2, 10);
    Set_Field_Disabled_Text(id, "---");
    EXPECT_STREQ(View_Area(id)->last_item->text2, "---");

    Add_Click_Region_to_View_Area(id, 0, 0, 10, 10, 1, &v);
    Set_Click_Region_Tooltip(id, "tip", 4096 | kFontBold, 5, 1);
    EXPECT_STREQ(View_Area(id)->last_item->text, "tip");
    EXPECT_EQ(View_Area(id)->last_item->font, 4096);
    EXPECT_EQ(View_Area(id)->last_item->extra, 17);
}

TEST_F(ViewAreaItems, TheTailFromAMarkerIsReplaced) {
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    Add_Text_to_View_Area(id, 0, 10, "a", 4096, 0, 0);
    Add_Marker_to_View_Area(id, 7);
    Add_Text_to_View_Area(id, 0, 300, "b", 4096, 0, 0);
    const AreaItem* first = View_Area(id)->first_item;

    Delete_View_Area_Items_From_Marker(id, 8);  // no such marker: untouched
    EXPECT_EQ(View_Area(id)->last_item->kind, kItemText);
    EXPECT_STREQ(View_Area(id)->last_item->text, "b");

    Delete_View_Area_Items_From_Marker(id, 7);
    EXPECT_EQ(View_Area(id)->last_item, first);
    EXPECT_EQ(first->next, nullptr);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(id, &w, &h);
    EXPECT_EQ(h, 310);  // the extent stays

    Add_Marker_to_View_Area(id, 1);
    Delete_View_Area_Items_From_Marker(id, 1);
    EXPECT_EQ(View_Area(id)->last_item, first);

    Clear_View_Area(id);
    Add_Marker_to_View_Area(id, 2);
    Delete_View_Area_Items_From_Marker(id, 2);  // the marker was first: the list is empty
    EXPECT_EQ(View_Area(id)->first_item, nullptr);
    EXPECT_EQ(View_Area(id)->last_item, nullptr);
}

TEST_F(ViewAreaItems, TextsAreCopiedButTextFieldBuffersAreTheCallers) {
    const int id = Define_Scrollable_View_Area(0, 0, 500, 500, 0, 0);
    char label[] = "abc";
    int on = 1;
    Add_Text_to_View_Area(id, 0, 0, label, 4096, 0, 0);
    EXPECT_NE(View_Area(id)->last_item->text, label);
    Add_Text_Field_to_View_Area(id, 0, 0, label, 4096, 0, &on);
    EXPECT_EQ(View_Area(id)->last_item->text, label);
    int v = 0;
    Add_Checkbox_to_View_Area(id, 0, 0, nullptr, 4096, 0, &v, &on);
    EXPECT_EQ(View_Area(id)->last_item->text, nullptr);
}

}  // namespace
