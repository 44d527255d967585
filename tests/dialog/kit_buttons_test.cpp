// The button kit: placement and items of the owner-drawn buttons, tooltips
// and rollovers drawn by the hover function from the mouse position, the
// registry of placed areas, and the kit text measure.
//
// Headless metrics: 7 pixels a character in fonts 0x1000 and 0x1002, 8 in
// font 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/kit_buttons.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "kit_items.h"
#include "platform/window/input.h"
#include "support/recording_screen.h"

namespace {

// One area whose top left corner lies at (100, 200) on the screen, registered
// under an active escape area, and made the kit's current area.
class ButtonKit : public DialogTest {
protected:
    // The base fixture comes first. The area has to be registered before it is selected, because
    // the selection takes the origin, the displacement and the escape area from the registry
    // entry.
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(100, 200, 700, 600, 0, 0);
        escape = Add_Escape_Area_to_PS(100, 200, 700, 600, 0, 77);
        // The registry gets the addresses of dx and dy, so a test can change the displacement
        // later and select the area again to have the new values taken over.
        Register_Button_Sheet(escape, area, 100, 200, 700, 600, &dx, &dy);
        Select_Button_Sheet(area);
        black = BLACK_CI;
        white = WHITE_CI;
    }
    void TearDown() override {
        while (Button_Sheet_Count() > 0) Unregister_Button_Sheet();
        DialogTest::TearDown();
    }
    // Takes screen coordinates: a point given in the area needs 100 added to x and 200 to y. A
    // test must call Draw_Button_Callback afterwards for the new position to have an effect.
    static void Mouse_At(int x, int y) {
        M_XPOS = x;
        M_YPOS = y;
    }
    int area = -1, escape = -1;
    int dx = 0, dy = 0;
    int black = 0, white = 0;
    // The buttons take this address as their target; the tests in this fixture do not read the
    // value back.
    int target = 0;
};

// The style lies in bits above the font number: 0x11000 is font 0x1000 with the bold bit 0x10000,
// and 0x21000 is the same font with the bit 0x20000. The gap of 3 is added only to a text that
// measures something, while the 2 pixels of a style are added even to an empty one.
TEST_F(ButtonKit, LabelWidthCountsTheKitGapsAndTheStyleBits) {
    struct Case { const char* text; int font; int want; };
    const Case cases[] = {
        {"Breite", 0x1000, 6 * 7 + 3},       // 45
        {"Breite", 0x11000, 6 * 7 + 3 + 2},  // 47: bold
        {"", 0x21000, 2},                    // empty, soft shadow
        {"", 0x1000, 0},
        {"\xCE\\ck\xCEr", 0x1000, 0},        // measures nothing: no gap either
        {"ab", 0, 2 * 8 + 3},                // font 0: 8 a character
    };
    for (const Case& c : cases) EXPECT_EQ(Label_Width(c.text, c.font), c.want) << c.text << " " << std::hex << c.font;
}

TEST_F(ButtonKit, AFramedTextButtonAddsItsRegionFrameAndCentredText) {
    const int frame = Nearest_RGB_Color(10, 20, 30);
    Add_Framed_Text_Button(area, 200, 50, 60, 2, 1, black, frame, 99, "OK", 5, &target, 1);
    // left 200 + 1 - 60 = 141, top 50 - 18 = 32, right 141 + 59 = 200;
    // "OK" 16 pixels in font 0: free 59 - 19 = 40, text at 141 + 20.
    const std::string f = C(frame);
    // The click region leads the list, the frame runs clockwise from the top left corner and the
    // text comes last. The 19 taken from the free width are the 16 pixels of the text plus the gap
    // of 3; the text's y lies 14 below the top edge, 32 + 14 = 46.
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "click 141,32 200,50 v5 cur18",
                                  "line 141,32 200,32 " + f,
                                  "line 200,32 200,50 " + f,
                                  "line 200,50 141,50 " + f,
                                  "line 141,50 141,32 " + f,
                                  "text 161,46 f0 s0 " + C(black) + " 'OK'",
                              }));
    ASSERT_EQ(Rollover_Count(), 1);
    const RolloverEntry& r = *Rollover_Entry(0);
    EXPECT_EQ(r.escape, escape);
    EXPECT_EQ((std::vector<int>{r.x1, r.x2, r.y1, r.y2}), (std::vector<int>{141, 199, 32, 50}));
    EXPECT_EQ(r.text, "OK");
    // The hover text has the position and the colour of the plain label but carries the bold bit
    // on font 0, so it is drawn over the label in place.
    EXPECT_EQ((std::vector<int>{r.text_x, r.text_y, r.text_font, r.text_colour, r.key_colour}),
              (std::vector<int>{161, 46, 0x10000, black, white}));
    // A framed button has no picture, so its entry names none to draw back when the pointer
    // leaves.
    EXPECT_TRUE(r.normal_image.empty());
    // A tooltip added next attaches to this last widget, so its rectangle has to match that of the
    // rollover.
    const KitWidget last = Kit_Last_Widget();
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2, last.enabled}),
              (std::vector<int>{141, 32, 199, 50, 1}));
}

// Alignment 4 centres in both directions; vertical 2 puts the bottom edge and horizontal 1 the
// right edge on the given point; 0 puts the top or left edge there. Centred vertically, the top is
// 50 - trunc(18 * 0.5) = 41 and the bottom 41 + 18 = 59.
TEST_F(ButtonKit, ButtonsArePlacedByTheirAlignments) {
    struct Case { const char* what; int valign, halign; std::vector<int> want; };
    // A text button of width 80 at (100, 50); the rollover ends one pixel left.
    const Case cases[] = {
        {"centred: 100 - trunc(79 * 0.5) = 61 .. 140", 4, 4, {61, 41, 139, 59}},
        {"right end at x, bottom at y", 2, 1, {21, 32, 99, 50}},
        {"left at x, top at y", 0, 0, {100, 50, 178, 68}},
    };
    for (const Case& c : cases) {
        // Selecting the area again empties the rollover table, so entry 0 is the button of the
        // current case.
        Select_Button_Sheet(area);
        Add_Framed_Text_Button(area, 100, 50, 80, c.valign, c.halign, black, black, 0, "x", 1, &target, 1);
        const RolloverEntry& r = *Rollover_Entry(0);
        EXPECT_EQ((std::vector<int>{r.x1, r.y1, r.x2, r.y2}), c.want) << c.what;
    }
    // Bitmap buttons of 30 × 20 at (100, 50), centred: 100 - 15, 50 - 10.
    Clear_View_Area(area);
    // The size is passed as height, then width: 20, 30 gives a box from 85 to 115 and from 40 to
    // 60. The disabled second button shows the other bitmap and has no click item.
    Add_Bitmap_Button(area, 100, 50, 20, 30, 4, 4, "a.bmp", "b.bmp", white, 3, &target, 1);
    Add_Bitmap_Button(area, 100, 50, 20, 30, 2, 1, "a.bmp", "b.bmp", white, 3, &target, 0);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "bitmap a.bmp 85,40 115,60 key" + std::to_string(white),
                                  "click 85,40 115,60 v3 cur18",
                                  "bitmap b.bmp 70,30 100,50 key" + std::to_string(white),
                              }));
}

TEST_F(ButtonKit, ADisabledTextButtonShowsItsInactiveBackgroundWithoutAClickRegion) {
    Add_Text_Button(area, 10, 10, 60, 0, 0, "Nein", 2, &target, 0);
    const std::vector<std::string> items = Items_Of(area);
    // One bitmap, four frame lines and the text make six items, so a click region would show up as
    // a seventh. Stopping here also protects the index 5 used below.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], "bitmap TextButtonBgInaktive.bmp 10,10 69,28 key" + std::to_string(white));
    EXPECT_EQ(items[1], "line 10,10 69,10 " + C(Nearest_RGB_Color(196, 196, 196)));
    // "Nein" 32 pixels in font 0: free 59 - 35 = 24
    EXPECT_EQ(items[5], "text 22,24 f0 s0 " + C(Nearest_RGB_Color(198, 195, 198)) + " 'Nein'");
    // The disabled button still has a rollover entry, but with the inactive pair of pictures and
    // the text in plain font 0 instead of bold. The count must hold before the entry is
    // dereferenced.
    ASSERT_EQ(Rollover_Count(), 1);
    EXPECT_EQ(Rollover_Entry(0)->normal_image, "TextButtonBgInaktive.bmp");
    EXPECT_EQ(Rollover_Entry(0)->rollover_image, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(Rollover_Entry(0)->text_font, 0);
    // A disabled widget takes no tooltip.
    Add_Button_Tooltip("Hilfe", 0, 0);
    EXPECT_EQ(Tooltip_Count(), 0);
}

// Lines beyond the fifth are dropped, and a line over 99 characters goes on in the next one, so
// 150 become 99 and 51. An empty text still makes one line, and a final line feed opens an empty
// second one.
TEST_F(ButtonKit, TooltipTextsAreSplitIntoAtMostFiveLinesOf99Characters) {
    struct Case { const char* what; std::string text; std::vector<std::string> want; };
    const std::string a150(150, 'a');
    const Case cases[] = {
        {"seven lines", "1\n2\n3\n4\n5\n6\n7", {"1", "2", "3", "4", "5"}},
        {"150 characters", a150, {std::string(99, 'a'), std::string(51, 'a')}},
        {"empty", "", {""}},
        {"final line feed", "a\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        Select_Button_Sheet(area);
        // The tooltip needs a widget to attach to. The selection before it has emptied the tooltip
        // table, which keeps the count at 1 in each case.
        Add_Framed_Text_Button(area, 100, 50, 80, 0, 0, black, black, 0, "x", 1, &target, 1);
        Add_Button_Tooltip(c.text.c_str(), 0, 0);
        ASSERT_EQ(Tooltip_Count(), 1) << c.what;
        const TooltipEntry& t = *Tooltip_Entry(0);
        std::vector<std::string> got(t.text, t.text + t.lines);
        EXPECT_EQ(got, c.want) << c.what;
        // Each line takes 12 pixels and the box 6 more, so five lines give 66.
        EXPECT_EQ(t.height, 12 * t.lines + 6) << c.what;
    }
}

TEST_F(ButtonKit, TheHoverFunctionDrawsTheTooltipAndTheBoldTextOverTheButton) {
    Add_Framed_Text_Button(area, 200, 50, 60, 2, 1, black, black, 0, "OK", 5, &target, 1);
    Add_Button_Tooltip("Wert\nneu berechnen", 0, 3);
    ASSERT_EQ(Tooltip_Count(), 1);
    const TooltipEntry& t = *Tooltip_Entry(0);
    // 6 + ("neu berechnen" 13 · 7 + 3) = 100; 12 · 2 + 6 = 30
    EXPECT_EQ((std::vector<int>{t.width, t.height, t.x1, t.x2, t.y1, t.y2}),
              (std::vector<int>{100, 30, 141, 199, 32, 50}));

    RecordingScreen screen;
    Mouse_At(270, 240);  // area (170, 40): inside the button
    Draw_Button_Callback();
    // Box: centre trunc(340 · 0.5) + 100 = 270, alignment 3 to its left;
    // top 32 - 5 - 30 + 200 = 197.
    const int grey = Nearest_Color_Index(64, 64, 64);
    EXPECT_EQ(screen.Lines(), (std::vector<std::string>{
                                  "pxFgc(" + std::to_string(Nearest_Color_Index(255, 255, 255)) + ")",
                                  "pxRect(170,197,270,227)",
                                  "pxFgc(" + std::to_string(grey) + ")",
                                  "pxLine(170,197,270,197)",
                                  "pxLine(270,197,270,227)",
                                  "pxLine(270,227,170,227)",
                                  "pxLine(170,227,170,197)",
                                  "pxSFnt(4096)",
                                  "pxText(173,209,\"Wert\",4)",
                                  "pxText(173,221,\"neu berechnen\",13)",
                                  "pxSFnt(65536)",  // bold: the screen's bold face, drawn once
                                  "pxFgc(" + std::to_string(black) + ")",
                                  "pxText(261,246,\"OK\",2)",
                              }));
    // Resting on the button draws nothing more.
    screen.Clear();
    Draw_Button_Callback();
    EXPECT_EQ(screen.Drawing().size(), 0u);
}

// The hover function remembers that an effect is showing and starts no other one until it has been
// called once with the pointer outside the buttons. Neither button has a tooltip, so each pxText
// counted is a bold label.
TEST_F(ButtonKit, AnEffectShowsAgainOnlyAfterTheMouseLeftAllButtons) {
    Add_Framed_Text_Button(area, 10, 10, 60, 0, 0, black, black, 0, "A", 1, &target, 1);
    Add_Framed_Text_Button(area, 100, 10, 60, 0, 0, black, black, 0, "B", 2, &target, 1);
    RecordingScreen screen;
    Mouse_At(100 + 30, 200 + 20);  // over A
    Draw_Button_Callback();
    EXPECT_EQ(screen.Count("pxText"), 1);
    screen.Clear();
    Mouse_At(100 + 130, 200 + 20);  // straight onto B
    Draw_Button_Callback();
    EXPECT_EQ(screen.Count("pxText"), 0);
    // Moving the pointer away is not enough: the callback has to run at this position, or the next
    // move onto B would still count as a straight change from A.
    Mouse_At(5, 5);  // away from both
    Draw_Button_Callback();
    Mouse_At(100 + 130, 200 + 20);
    Draw_Button_Callback();
    // The record was last cleared before the first move onto B, so the single text covers both
    // visits to B and the step away between them.
    ASSERT_EQ(screen.Count("pxText"), 1);
    EXPECT_EQ(screen.Of("pxText")[0].text, "B");
}

TEST_F(ButtonKit, APointerOnTheEdgeOfAButtonIsOutside) {
    Add_Framed_Text_Button(area, 10, 10, 60, 0, 0, black, black, 0, "A", 1, &target, 1);  // 10..68 × 10..28
    RecordingScreen screen;
    struct Case { int x, y; int texts; };
    const Case cases[] = {{10, 20, 0}, {68, 20, 0}, {30, 10, 0}, {30, 28, 0}, {11, 11, 1}};
    for (const Case& c : cases) {
        // Each case starts with a call away from the button. Without it an effect left over from
        // an earlier case could suppress the text, and the edge test would pass for the wrong
        // reason.
        Mouse_At(5, 5);
        Draw_Button_Callback();
        screen.Clear();
        Mouse_At(100 + c.x, 200 + c.y);
        Draw_Button_Callback();
        EXPECT_EQ(screen.Count("pxText"), c.texts) << c.x << "," << c.y;
    }
}

TEST_F(ButtonKit, LeavingARolloverWithANormalImageDrawsThatImageBack) {
    Add_Rollover_Bitmap_Button(area, 10, 10, 20, 30, 0, 0, "n.bmp", "nd.bmp", "r.bmp", "rd.bmp", white, 1, &target, 1);
    ASSERT_EQ(Rollover_Count(), 1);
    RecordingScreen screen;
    Mouse_At(100 + 20, 200 + 20);
    Draw_Button_Callback();
    // The picture may be recorded under either of two names, so both counts are added and exactly
    // one drawing is expected.
    ASSERT_EQ(screen.Of("Bitmap").size() + screen.Count("pxDrawPartialTransparentDIB"), 1u) << ::testing::PrintToString(screen.Lines());
    screen.Clear();
    Mouse_At(5, 5);
    Draw_Button_Callback();
    const std::vector<std::string> lines = screen.Lines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // Of the four names passed in, only the normal picture contains "n.bmp"; "nd.bmp" does not
    // match. The rectangle below is the button's 10,10 to 40,30 moved by the area origin.
    EXPECT_NE(lines[0].find("n.bmp"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("110,210,140,230"), std::string::npos) << lines[0];
}

TEST_F(ButtonKit, AnInactiveEscapeAreaHidesItsButtonsFromTheHoverFunction) {
    Add_Framed_Text_Button(area, 10, 10, 60, 0, 0, black, black, 0, "A", 1, &target, 1);
    // The pointer position used below shows the text of the same button while the escape area is
    // active, so the missing text comes from this change alone.
    Change_Activity_PS(escape, 0);
    RecordingScreen screen;
    Mouse_At(100 + 30, 200 + 20);
    Draw_Button_Callback();
    EXPECT_EQ(screen.Count("pxText"), 0);
}

TEST_F(ButtonKit, TheRegistryHoldsTwentyAreasAndTheHoverRunsWhileOneIsRegistered) {
    EXPECT_EQ(Button_Hover_Installed(), 1);
    // SetUp has already registered one area, so the entries 1 to 19 fill the table and the calls
    // for 20 to 24 are ignored. Null displacement addresses are accepted.
    for (int i = 1; i < 25; ++i) Register_Button_Sheet(escape, 19, i, i, i + 10, i + 10, nullptr, nullptr);
    EXPECT_EQ(Button_Sheet_Count(), 20);
    ButtonSheetPlace place;
    ASSERT_EQ(Button_Sheet_Place(19, &place), 1);
    EXPECT_EQ(place.x1, 19);  // the newest kept entry of area 19
    while (Button_Sheet_Count() > 0) Unregister_Button_Sheet();
    // Removing the last entry also takes the hover function out again. TearDown then finds the
    // registry empty and its loop does nothing.
    EXPECT_EQ(Button_Hover_Installed(), 0);
    // Without a registered area the hover buttons add nothing.
    Add_Framed_Text_Button(area, 10, 10, 60, 0, 0, black, black, 0, "A", 1, &target, 1);
    Add_Text_Button(area, 10, 10, 60, 0, 0, "A", 1, &target, 1);
    EXPECT_EQ(View_Area(area)->first_item, nullptr);
    EXPECT_EQ(Rollover_Count(), 0);
}

TEST_F(ButtonKit, SelectingAnAreaTakesItsPlaceFromTheRegistryAndEmptiesTheTables) {
    Add_Framed_Text_Button(area, 10, 10, 60, 0, 0, black, black, 0, "A", 1, &target, 1);
    Add_Button_Tooltip("t", 0, 0);
    dx = 7;
    dy = -3;
    // The displacement is read through the registered addresses at the moment of selection, so the
    // 7 and -3 set after the registration arrive here.
    Select_Button_Sheet(area);
    EXPECT_EQ(Rollover_Count(), 0);
    EXPECT_EQ(Tooltip_Count(), 0);
    int ox = 0, oy = 0, ddx = 0, ddy = 0;
    Kit_Area_Origin(&ox, &oy);
    Kit_Displacement(&ddx, &ddy);
    EXPECT_EQ((std::vector<int>{ox, oy, ddx, ddy, Kit_Escape_Area()}), (std::vector<int>{100, 200, 7, -3, escape}));
    const int other = Define_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
    // This area has no registry entry: its origin becomes -1000,-1000, while the escape area of
    // the previous selection stays.
    Select_Button_Sheet(other);
    Kit_Area_Origin(&ox, &oy);
    EXPECT_EQ((std::vector<int>{ox, oy, Kit_Escape_Area()}), (std::vector<int>{-1000, -1000, escape}));
}

// The label centred on its area: the middle of the area's registry entry, in
// area coordinates.
TEST_F(ButtonKit, ACentredLabelCentresOnTheMiddleOfItsArea) {
    int on = 1;
    // (700 - 100) / 2 = 300; "Wert" 28 + 3 = 31 → 300 - 16
    EXPECT_EQ(Add_Centred_Label_to_Kit_Area(40, "Wert", &on), 31);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"text 284,40 f4096 s0 " + C(Kit_Text_Colour()) + " 'Wert'"}));
}

}  // namespace
