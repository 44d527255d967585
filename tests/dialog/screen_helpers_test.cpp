// Screen helpers: the busy animation as a timer of the main loop, the clocks,
// the gauges, the exclusive-or rectangles and the segment hit test, checked
// on the headless screen's pixels.

#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "dialog/screen_helpers.h"
#include "dialog_fixture.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "support/test_clock.h"

namespace {

// The whole surface as bytes, to compare the screen before and after.
std::vector<unsigned char> Screen_Bytes() {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int size = cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s);
    return std::vector<unsigned char>(data, data + size);
}

// Something on the screen that is not all one colour.
void Paint_Pattern() {
    for (int k = 0; k < 40; ++k) {
        pxFgc(Nearest_RGB_Color(5 * k, 255 - 5 * k, (k * 37) % 256));
        pxRect(k * 30, 0, k * 30 + 29, NPIXEL_Y() - 1);
    }
}

class ScreenHelpers : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Screen_Helpers();
        Timers_Reset();
    }
    void TearDown() override {
        Reset_Screen_Helpers();
        Timers_Reset();
        unsetenv("KSV_SCREEN");
        DialogTest::TearDown();
    }
};

TEST_F(ScreenHelpers, TheBusyAnimationCentresItselfOnTheScreen) {
    struct Case { const char* screen; int x, y; };
    // 1024 / 2 - 41 = 471, 768 / 2 - 41 = 343; 1280 / 2 - 41 = 599, 1024 / 2 - 41 = 471
    const Case cases[] = {{"1024x768", 471, 343}, {"1280x1024", 599, 471}};
    for (const Case& c : cases) {
        setenv("KSV_SCREEN", c.screen, 1);
        Screen_Reset();
        for (auto [sx, sy] : {std::pair{-1, -1}, std::pair{-1, 100}, std::pair{100, -5}}) {
            Start_Busy_Animation(sx, sy);
            int x = 0, y = 0;
            Busy_Animation_Position(&x, &y);
            EXPECT_EQ(x, c.x) << c.screen;
            EXPECT_EQ(y, c.y) << c.screen;
            Stop_Busy_Animation();
        }
    }
}

TEST_F(ScreenHelpers, TheBusyAnimationStepsOnTheMainLoopAndLeavesTheScreenAsItWas) {
    TestClock clock;
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    Start_Busy_Animation(200, 150);
    EXPECT_EQ(Busy_Animation_Running(), 1);
    EXPECT_EQ(Busy_Animation_Shown_Frame(), 0) << "the first frame is drawn at the start";
    EXPECT_NE(Screen_Bytes(), before) << "the animation is on the screen";
    // Frames advance only while the program pumps the window: 250 ms of
    // work (on the test's clock) and a real 250 ms of the thread, and
    // still the first frame.
    clock.Advance_Ms(250);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Busy_Animation_Shown_Frame(), 0) << "nothing draws behind the program's back";
    // A wait from 250 to 600 ms pumps it: the frame overdue since 100 ms at
    // once (due again at 350), then at 350, 450 and 550 ms: frame 4.
    KSVSleep(350);
    EXPECT_EQ(clock.Elapsed_Ms(), 600);
    EXPECT_EQ(Busy_Animation_Shown_Frame(), 4);
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation_Running(), 0);
    EXPECT_EQ(Screen_Bytes(), before);
    EXPECT_EQ(Pump_Timers(), 0) << "no timer is left";
}

TEST_F(ScreenHelpers, ASecondBusyAnimationIsIgnored) {
    Start_Busy_Animation(10, 10);
    Start_Busy_Animation(300, 300);
    int x = 0, y = 0;
    Busy_Animation_Position(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    Stop_Busy_Animation();
    Stop_Busy_Animation();  // harmless
}

TEST_F(ScreenHelpers, TheWaitClockExpiresAfterItsTime) {
    Start_Wait_Clock(0.2);
    EXPECT_EQ(Wait_Clock_Expired(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Wait_Clock_Expired(), 1);
    Start_Wait_Clock(0);
    EXPECT_EQ(Wait_Clock_Expired(), 1);
}

TEST_F(ScreenHelpers, TheSandClockShowsAtMostOneFramePerFiftyMilliseconds) {
    TestClock clock;
    Init_Sand_Clock(100, 100, WHITE_CI);
    Step_Sand_Clock();
    EXPECT_EQ(Sand_Clock_Frame(), 1);
    Step_Sand_Clock();  // at once: too early
    EXPECT_EQ(Sand_Clock_Frame(), 1);
    clock.Advance_Ms(49);
    Step_Sand_Clock();  // still too early
    EXPECT_EQ(Sand_Clock_Frame(), 1);
    clock.Advance_Ms(11);
    Step_Sand_Clock();  // 60 ms after the first frame
    EXPECT_EQ(Sand_Clock_Frame(), 2);
    Step_Sand_Clock();
    EXPECT_EQ(Sand_Clock_Frame(), 2);
}

TEST_F(ScreenHelpers, AGaugeFillsToItsFractionWithinZeroAndItsWidth) {
    struct Case { double fraction; int length; };
    // width 200: 200 × 0.5 = 100; 200 × 0.333 = 66.6 → 66; beyond 1 and below 0 limited
    const Case cases[] = {{0.5, 100}, {0.333, 66}, {1.5, 200}, {-0.2, 0}, {1.0, 200}};
    const int g = Open_Gauge(100, 100, 200, 0);
    ASSERT_EQ(g, 0);
    for (const Case& c : cases) {
        Set_Gauge_Fraction(g, c.fraction);
        EXPECT_EQ(Gauge_Length(g), c.length) << c.fraction;
    }
    Close_Gauge(g);
    EXPECT_EQ(Gauge_Length(g), -1);
}

TEST_F(ScreenHelpers, AShrinkingGaugeLeavesOneBlackEndLineAtTheNewLength) {
    const int g = Open_Gauge(100, 100, 200, 0);
    Set_Gauge_Fraction(g, 0.8);  // 160
    Set_Gauge_Fraction(g, 0.3);  // 60
    const long empty = 0xEBF5E1;  // (235, 245, 225)
    for (int row = 100; row <= 107; ++row) {
        EXPECT_EQ(Screen_Pixel(160, row), 0x000000) << "end line at 100 + 60, row " << row;
        EXPECT_EQ(Screen_Pixel(100 + 160, row), empty) << "the old end line is gone, row " << row;
        EXPECT_EQ(Screen_Pixel(100 + 100, row), empty) << row;
    }
    // The filled part keeps its rows: dark blue at the top, shadow blue at the bottom.
    EXPECT_EQ(Screen_Pixel(130, 100), 0x2060C0);
    EXPECT_EQ(Screen_Pixel(130, 107), 0x204080);
    Close_Gauge(g);
}

TEST_F(ScreenHelpers, SixGaugesAtMostAndAFramedOneGivesTheScreenBack) {
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    const int framed = Open_Gauge(300, 300, 150, 1);
    EXPECT_EQ(framed, 0);
    std::vector<int> slots;
    for (int i = 1; i < kMaxGauges; ++i) slots.push_back(Open_Gauge(10, 20 * i, 50, 0));
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Open_Gauge(10, 200, 50, 0), -1) << "a seventh";
    Set_Gauge_Fraction(framed, 0.7);
    for (int s : slots) Close_Gauge(s);
    Close_Gauge(framed);
    // The unframed ones leave the sheet background; the framed one's
    // rectangle is exactly as before.
    const std::vector<unsigned char> after = Screen_Bytes();
    cairo_surface_t* s = Screen_Surface();
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 290; y <= 328; ++y)
        for (int x = 290; x <= 470; ++x)
            ASSERT_EQ(std::memcmp(&after[y * stride + 4 * x], &before[y * stride + 4 * x], 4), 0) << x << "," << y;
}

TEST_F(ScreenHelpers, RectanglesInExclusiveOrModeLeaveTheScreenAsItWas) {
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    Draw_Xor_Rectangle(50, 60, 400, 300, 2);
    EXPECT_NE(Screen_Bytes(), before);
    Draw_Xor_Rectangle(50, 60, 400, 300, 2);
    EXPECT_EQ(Screen_Bytes(), before);
    // Degenerate ones too: a line, a point, corners in either order.
    for (auto r : {std::array{10, 10, 10, 10}, std::array{10, 10, 200, 10}, std::array{300, 200, 100, 50}}) {
        Draw_Xor_Rectangle(r[0], r[1], r[2], r[3], 5);
        Draw_Xor_Rectangle(r[0], r[1], r[2], r[3], 5);
        EXPECT_EQ(Screen_Bytes(), before) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
    }
}

TEST_F(ScreenHelpers, TheRubberBandLeavesTheScreenAsItWasAndReturnsTheLastCorner) {
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    ScreenEvent press;
    press.kind = ScreenEvent::ButtonPress;
    press.x = 100, press.y = 100, press.button = 1;
    Post_Screen_Event(press);
    Queue_Move(150, 140);
    Queue_Move(220, 180);
    Queue_Release(220, 180);
    int x = 0, y = 0;
    Drag_Rubber_Rectangle(100, 100, &x, &y);
    EXPECT_EQ(x, 220);
    EXPECT_EQ(y, 180);
    EXPECT_EQ(Screen_Bytes(), before);
}

TEST_F(ScreenHelpers, ZoomWithNoStepsDrawsAndErasesOnlyTheStartRectangle) {
    Set_Zoom_Animation(0, 0);
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    RecordingScreen screen;
    Zoom_Rectangle(10, 20, 110, 120, 500, 500, 900, 900);
    std::vector<std::string> lines;
    for (const std::string& c : screen.Lines())
        if (c.rfind("pxLine", 0) == 0) lines.push_back(c);
    ASSERT_EQ(lines.size(), 8u) << "four lines drawn, four erased";
    EXPECT_EQ(lines[0], "pxLine(10,20,110,20)");
    EXPECT_EQ(lines[4], lines[0]);
    EXPECT_EQ(Screen_Bytes(), before);
}

TEST_F(ScreenHelpers, APointIsNearASegmentWithinTheTolerance) {
    struct Case { int px, py; int near; };
    const Case cases[] = {
        {5, 3, 1},    // distance 3 = tolerance
        {5, 4, 0},    // distance 4
        {14, 0, 0},   // on the line, 4 beyond the end: outside the widened box
        {12, 0, 1},   // on the line, 2 beyond the end: inside the box
        {-3, -3, 1},  // the box's corner, distance 3 from the line
        {5, -3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, c.px, c.py), c.near) << c.px << "," << c.py;
    EXPECT_EQ(Point_Near_Segment(4, 4, 4, 4, 4, 4), 0) << "a segment of zero length";
    // A slanted segment (0,0)-(30,40), length 50: (40, -30)/10 = 5 pixels off it.
    EXPECT_EQ(Point_Near_Segment(0, 0, 30, 40, 15 + 4, 20 - 3), 0);
    Set_Hit_Tolerance(5);
    EXPECT_EQ(Hit_Tolerance(), 5);
    EXPECT_EQ(Point_Near_Segment(0, 0, 30, 40, 15 + 4, 20 - 3), 1);
}

TEST_F(ScreenHelpers, ASavedRectangleComesBackAfterItWasCleared) {
    Paint_Pattern();
    const std::vector<unsigned char> before = Screen_Bytes();
    Save_And_Clear_Rect(100, 100, 300, 200);
    EXPECT_EQ(Screen_Pixel(200, 150), 0xD4D0C8) << "the sheet background (212, 208, 200)";
    Restore_Saved_Rect();
    EXPECT_EQ(Screen_Bytes(), before);
    Restore_Saved_Rect();  // nothing saved: nothing happens
    EXPECT_EQ(Screen_Bytes(), before);
}

}  // namespace
