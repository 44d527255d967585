// The headless screen: the primitives paint the pixels they promise on the
// surface (corners included, clipped, exclusive-or undoing itself), texts
// keep the fixed metrics, bitmaps are found and keyed, saved rectangles come
// back, and the recording device sees every call.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/screen.h"
#include "support/platform_fixtures.h"
#include "support/recording_screen.h"
#include "support/screen_ink.h"

namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0x000000;

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Palette();
        Screen_Reset();
    }
    void TearDown() override { Screen_Reset(); }

    // How many pixels of the rectangle (inclusive) are not white.
    static int Ink(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != kWhite;
        return n;
    }
};

TEST_F(Screen, SizeComesFromTheEnvironmentOrIsTheDefault) {
    EXPECT_EQ(NPIXEL_X(), 1280);
    EXPECT_EQ(NPIXEL_Y(), 1024);
    struct Case { const char* value; int w, h; };
    const Case cases[] = {
        {"1024x768", 1024, 768},
        {"800x600", 800, 600},
        {"10x10", 1280, 1024},        // too small: the default
        {"1024x768x", 1280, 1024},    // trailing rubbish
        {"wide", 1280, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform_test::EnvironmentOverride size("KSV_SCREEN", c.value);
        Screen_Reset();
        EXPECT_EQ(NPIXEL_X(), c.w);
        EXPECT_EQ(NPIXEL_Y(), c.h);
        EXPECT_EQ(cairo_image_surface_get_width(Screen_Surface()), c.w);
        EXPECT_EQ(cairo_image_surface_get_height(Screen_Surface()), c.h);
    }
}

TEST_F(Screen, HeadlessWhenForcedAndWithoutADisplay) {
    Set_Screen_Headless(1);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(Screen_Has_Window(), 0);
    Set_Screen_Headless(0);
    platform_test::EnvironmentOverride no_display("DISPLAY", nullptr);
    platform_test::EnvironmentOverride no_wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(Screen_Has_Window(), 0);
    Exit_Grafik_Mode();
}

TEST_F(Screen, RectanglesIncludeBothCornersInEitherOrder) {
    pxFgc(BLACK_CI);
    pxRect(30, 20, 10, 10);
    EXPECT_EQ(Screen_Pixel(10, 10), kBlack);
    EXPECT_EQ(Screen_Pixel(30, 20), kBlack);
    EXPECT_EQ(Screen_Pixel(31, 20), kWhite);
    EXPECT_EQ(Screen_Pixel(30, 21), kWhite);
    EXPECT_EQ(Ink(0, 0, 50, 50), 21 * 11);
}

TEST_F(Screen, LinesReachBothEndsAndFollowTheStyle) {
    pxFgc(BLACK_CI);
    pxLine(5, 5, 5 + 31, 5);
    EXPECT_EQ(Ink(0, 0, 60, 10), 32);
    pxLine(10, 20, 20, 25);
    EXPECT_EQ(Screen_Pixel(10, 20), kBlack);
    EXPECT_EQ(Screen_Pixel(20, 25), kBlack);
    // The user pattern 0xAAAAAAAA paints every other pixel, starting with the first.
    pxSULn(0xAAAAAAAAu);
    pxLine(0, 40, 31, 40);
    EXPECT_EQ(Ink(0, 40, 40, 40), 16);
    EXPECT_EQ(Screen_Pixel(0, 40), kBlack);
    EXPECT_EQ(Screen_Pixel(1, 40), kWhite);
    pxSLn(0);
    pxLine(0, 50, 31, 50);
    EXPECT_EQ(Ink(0, 50, 40, 50), 32);
    // A thick line covers its width.
    pxTkLn(100, 100, 140, 100, 5);
    EXPECT_EQ(Screen_Pixel(120, 98), kBlack);
    EXPECT_EQ(Screen_Pixel(120, 102), kBlack);
    EXPECT_EQ(Screen_Pixel(120, 104), kWhite);
}

TEST_F(Screen, ClipRectangleBoundsEveryPrimitive) {
    pxView(10, 10, 19, 19);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({10, 10, 19, 19}));
    pxFgc(BLACK_CI);
    pxRect(0, 0, 100, 100);
    pxLine(0, 50, 100, 50);
    pxCrcl(15, 15, 30);
    pxText(0, 15, "WWWWWWWW", 8);
    EXPECT_EQ(Ink(0, 0, 200, 200), 100);
    EXPECT_EQ(Ink(10, 10, 19, 19), 100);
}

// Bresenham's line stepped from its first point to its last, every pixel
// (64-bit, for lines short enough to step whole).
std::vector<std::pair<int, int>> Stepped_Line(long long x1, long long y1, long long x2, long long y2) {
    std::vector<std::pair<int, int>> pixels;
    const long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        pixels.emplace_back(static_cast<int>(x1), static_cast<int>(y1));
        if (x1 == x2 && y1 == y2) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    return pixels;
}

// The inked pixels of the rectangle.
std::set<std::pair<int, int>> Inked(int x1, int y1, int x2, int y2) {
    std::set<std::pair<int, int>> inked;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Screen_Pixel(x, y) != kWhite) inked.emplace(x, y);
    return inked;
}

// A line that runs off the clip rectangle is drawn only where it crosses
// it, with the pixels and the dash phase it has when stepped whole from its
// first point: every direction, ends inside, outside and on either side.
TEST_F(Screen, ALineOffTheClipKeepsThePixelsOfTheWholeLine) {
    const int ends[][4] = {
        {-30, 12, 60, 25}, {60, 25, -30, 12}, {15, -40, 22, 70},  {22, 70, 15, -40}, {-50, -50, 80, 80},
        {80, -3, -7, 44},  {12, 12, 18, 17},  {-100, 15, 100, 16}, {14, -90, 15, 90}, {-20, 5, 5, -20},
        {0, 0, 0, 0},      {16, 16, 16, 16},  {10, 40, 40, 10},    {-3, 11, 25, 19},
    };
    pxView(10, 10, 29, 24);
    pxFgc(BLACK_CI);
    for (const unsigned pattern : {0xFFFFFFFFu, 0xFFF1FFC7u}) {
        pxSULn(pattern);
        for (const auto& e : ends) {
            SCOPED_TRACE(std::to_string(e[0]) + "," + std::to_string(e[1]) + " to " + std::to_string(e[2]) + "," +
                         std::to_string(e[3]) + " pattern " + std::to_string(pattern));
            pxBgc(Nearest_Color_Index(255, 255, 255));
            pxCls();
            pxLine(e[0], e[1], e[2], e[3]);
            std::set<std::pair<int, int>> want;
            const auto pixels = Stepped_Line(e[0], e[1], e[2], e[3]);
            for (size_t k = 0; k < pixels.size(); ++k) {
                const auto [x, y] = pixels[k];
                if (x >= 10 && x <= 29 && y >= 10 && y <= 24 && ((pattern >> (31 - k % 32)) & 1u)) want.emplace(x, y);
            }
            EXPECT_EQ(Inked(0, 0, 100, 100), want);
        }
    }
}

// Lines between the farthest points an int holds end at once and draw the
// screen's part of them: a dotted row (its phase counted from x = INT_MIN,
// which is even: the even columns), the diagonal, and a steep line one
// column wide whose step to the next column falls at y = 0 (after 2^31 of
// its 2^32 - 1 steps).
TEST_F(Screen, AHugeLineEndsAndDrawsItsPartOnTheScreen) {
    pxFgc(BLACK_CI);
    const int w = NPIXEL_X(), h = NPIXEL_Y();
    pxSULn(0xAAAAAAAAu);
    pxLine(INT_MIN, 10, INT_MAX, 10);
    std::set<std::pair<int, int>> row;
    for (int x = 0; x < w; x += 2) row.emplace(x, 10);
    EXPECT_EQ(Inked(0, 0, w - 1, h - 1), row);
    pxSULn(0xFFFFFFFFu);
    pxBgc(Nearest_Color_Index(255, 255, 255));
    pxCls();
    pxLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    std::set<std::pair<int, int>> diagonal;
    for (int i = 0; i < std::min(w, h); ++i) diagonal.emplace(i, i);
    EXPECT_EQ(Inked(0, 0, w - 1, h - 1), diagonal);
    pxCls();
    pxLine(0, INT_MIN, 1, INT_MAX);
    std::set<std::pair<int, int>> column;
    for (int y = 0; y < h; ++y) column.emplace(1, y);
    EXPECT_EQ(Inked(0, 0, w - 1, h - 1), column);
}

// Filled figures and thick lines are rendered over the clip rectangle: one
// that does not start at the screen's corner must not shift or lose them.
TEST_F(Screen, FiguresInsideAnOffsetClipKeepTheirPlace) {
    auto draw = [] {
        pxFgc(BLACK_CI);
        const int x[4] = {150, 200, 200, 150}, y[4] = {125, 125, 175, 175};
        pxFill(4, x, y);
        pxTri(220, 130, 260, 130, 240, 170);
        pxTkLn(150, 190, 250, 190, 5);
    };
    draw();
    const int ink = Ink(100, 100, 300, 300);
    ASSERT_GT(ink, 50 * 50);
    Screen_Reset();
    pxView(100, 100, 300, 300);
    draw();
    EXPECT_EQ(Ink(100, 100, 300, 300), ink);
    EXPECT_EQ(Screen_Pixel(175, 150), kBlack);
    EXPECT_EQ(Screen_Pixel(240, 140), kBlack);
    EXPECT_EQ(Screen_Pixel(200, 190), kBlack);
    // Half of the square outside the clip: only its inner half is painted.
    Screen_Reset();
    pxView(175, 0, 400, 400);
    pxFgc(BLACK_CI);
    const int x[4] = {150, 200, 200, 150}, y[4] = {125, 125, 175, 175};
    pxFill(4, x, y);
    EXPECT_EQ(Screen_Pixel(174, 150), kWhite);
    EXPECT_EQ(Screen_Pixel(176, 150), kBlack);
    EXPECT_EQ(Ink(0, 0, 400, 400), 25 * 50) << "columns 175 to 199 of the 50 × 50 the square covers";
}

TEST_F(Screen, ExclusiveOrTwiceRestoresTheScreen) {
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 50, 50);
    EXPECT_EQ(pxSBop(3), 0);
    pxFgc(Nearest_RGB_Color(255, 255, 0));
    pxRect(25, 25, 75, 75);
    EXPECT_EQ(Screen_Pixel(30, 30), 0x0000FF ^ 0xFFFF00);            // blue XOR yellow: white
    EXPECT_EQ(Screen_Pixel(60, 60), 0x0000FF);                       // white XOR yellow
    pxRect(25, 25, 75, 75);
    EXPECT_EQ(pxSBop(0), 3);
    EXPECT_EQ(Screen_Pixel(30, 30), 0x0000FF);
    EXPECT_EQ(Screen_Pixel(60, 60), kWhite);
}

TEST_F(Screen, FilledFiguresAndCircles) {
    pxFgc(BLACK_CI);
    const int x[4] = {100, 200, 200, 100}, y[4] = {100, 100, 150, 150};
    pxFill(4, x, y);
    EXPECT_EQ(Screen_Pixel(150, 125), kBlack);
    EXPECT_EQ(Screen_Pixel(99, 125), kWhite);
    EXPECT_EQ(Screen_Pixel(201, 125), kWhite);
    pxTri(300, 300, 340, 300, 320, 340);
    EXPECT_EQ(Screen_Pixel(320, 310), kBlack);
    EXPECT_EQ(Screen_Pixel(300, 339), kWhite);
    pxCrcl(500, 500, 10);
    EXPECT_EQ(Screen_Pixel(510, 500), kBlack);
    EXPECT_EQ(Screen_Pixel(500, 490), kBlack);
    EXPECT_EQ(Screen_Pixel(500, 500), kWhite);
    // A user fill pattern paints only its set bits: 0x8888 in every row.
    int rows[16];
    for (int& r : rows) r = 0x8888;
    pxSUFA(rows);
    pxRect(0, 600, 15, 600);
    pxSFA(0);
    EXPECT_EQ(Ink(0, 600, 15, 600), 4);
    EXPECT_EQ(Screen_Pixel(0, 600), kBlack);
    EXPECT_EQ(Screen_Pixel(4, 600), kBlack);
    EXPECT_EQ(Screen_Pixel(1, 600), kWhite);
}

TEST_F(Screen, MasksPaintTheirSetBitsLeftmostHighest) {
    pxFgc(BLACK_CI);
    const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(10, 10, 14, 14, disc, 1);
    EXPECT_EQ(Ink(0, 0, 30, 30), 3 + 5 + 5 + 5 + 3);
    EXPECT_EQ(Screen_Pixel(10, 10), kWhite);
    EXPECT_EQ(Screen_Pixel(11, 10), kBlack);
    const unsigned short tick[2] = {0x8001, 0x4002};
    pxMask(100, 100, 115, 101, tick, 2);
    EXPECT_EQ(Screen_Pixel(100, 100), kBlack);
    EXPECT_EQ(Screen_Pixel(115, 100), kBlack);
    EXPECT_EQ(Screen_Pixel(101, 101), kBlack);
    EXPECT_EQ(Screen_Pixel(114, 101), kBlack);
    EXPECT_EQ(Ink(90, 90, 130, 110), 4);
}

TEST_F(Screen, TextsInkOnlyTheirCells) {
    pxFgc(BLACK_CI);
    pxText(100, 100, "Hallo", 5);
    // Font 0: cells of 8 × 16 with the base line at row 12: from y 88 to 103.
    EXPECT_GT(Ink(100, 88, 139, 103), 20);
    EXPECT_EQ(Ink(90, 70, 160, 87), 0);
    EXPECT_EQ(Ink(140, 88, 160, 110), 0);
    EXPECT_EQ(Ink(90, 104, 160, 110), 0);
    // Only the given length is drawn; a null text nothing.
    pxText(100, 200, "AB", 1);
    EXPECT_GT(Ink(100, 188, 107, 203), 0);
    EXPECT_EQ(Ink(108, 188, 120, 203), 0);
    pxText(100, 300, nullptr, 3);
    EXPECT_EQ(Ink(90, 280, 200, 310), 0);
    // Code page 850 letters draw (0x81 is ü).
    pxText(100, 400, "\x81", 1);
    EXPECT_GT(Ink(100, 388, 107, 403), 3);
}

// The formula bytes draw their letters, not their code-page-850 glyphs: γ
// (0xC0, "└" in the code page) hangs below the base line and leaves the top
// of its cell free, where "└" rises from; α (0xE0, "Ó"; also 0xBA, "║") is
// a small letter without Ó's accent or ║'s full-height strokes. Font 0:
// cells of 8 × 16 from y 88 to 103 with the base line at 100.
TEST_F(Screen, FormulaBytesDrawTheirLetters) {
    pxFgc(BLACK_CI);
    struct Case { const char* text; const char* what; bool descends; };
    const Case cases[] = {
        {"\xC0", "gamma", true}, {"\xE0", "alpha", false}, {"\xBA", "alpha", false},
        {"\xBB", "beta", true},  {"\xF3", "less or equal", false},
    };
    int x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pxText(x, 100, c.text, 1);
        EXPECT_GT(Ink(x, 88, x + 7, 103), 5);
        EXPECT_EQ(Ink(x, 88, x + 7, 90), 0) << "the top of the cell is free";
        if (c.descends) {
            EXPECT_GT(Ink(x, 101, x + 7, 103), 0) << "below the base line";
        }
        x += 40;
    }
    // What the code page would have drawn there, for contrast: "└" from
    // the top of its cell.
    pxText(400, 100, "\xC3", 1);  // "├" in both, never a formula byte
    EXPECT_GT(Ink(400, 88, 407, 90), 0);
}

// The bold face of every byte, in the sheets' font and in the system font,
// is its regular glyph with nothing closed: each row has its strokes with a
// free pixel between them, the marks stay apart and the counters open. It
// inks the first and last column of its cell (the space between two
// letters) only where the regular glyph does, and nothing outside the cell.
TEST_F(Screen, EveryBoldGlyphKeepsTheGapsOfItsRegularGlyph) {
    pxFgc(BLACK_CI);
    for (const int font : {4096, 0}) {
        Set_RFont(font);
        const int cell = RFONT_WIDTH + RFONT_SPACE;
        int thickened = 0;
        for (int byte = 0x21; byte < 0x100; ++byte) {
            const char text[2] = {static_cast<char>(byte), '\0'};
            SCOPED_TRACE("font " + std::to_string(font) + ", byte " + std::to_string(byte));
            Screen_Reset();
            pxFgc(BLACK_CI);
            Set_RFont(font);
            pxText(40, 40, text, 1);
            Set_RFont(font | 0x10000);
            pxText(40, 100, text, 1);
            Set_RFont(font);
            const ScreenInk regular = Ink_Of_Text(40, 40, 1), bold = Ink_Of_Text(40, 100, 1);
            const std::string pictures = "regular:\n" + Ink_Picture(regular) + "bold:\n" + Ink_Picture(bold);
            EXPECT_EQ(Ink_Runs_Per_Row(bold), Ink_Runs_Per_Row(regular)) << pictures;
            EXPECT_EQ(Ink_Marks(bold), Ink_Marks(regular)) << pictures;
            EXPECT_EQ(Ink_Counters_And_Outside(bold), Ink_Counters_And_Outside(regular)) << pictures;
            for (size_t r = 0; r < bold.size(); ++r) {
                EXPECT_LE(bold[r][0], regular[r][0]) << "row " << r << "\n" << pictures;
                EXPECT_LE(bold[r][cell - 1], regular[r][cell - 1]) << "row " << r << "\n" << pictures;
                EXPECT_FALSE(bold[r][cell]) << "row " << r << "\n" << pictures;
            }
            EXPECT_EQ(Ink(0, 0, 200, 200) - Ink_Pixels(regular) - Ink_Pixels(bold), 0) << "ink beyond the cells";
            thickened += Ink_Pixels(bold) > Ink_Pixels(regular);
        }
        // Nearly every glyph has room to grow somewhere.
        EXPECT_GT(thickened, 200) << "font " << font;
    }
    Set_RFont(0);
}

TEST_F(Screen, AlignedTextsSitInTheirBox) {
    pxFgc(BLACK_CI);
    // Right-aligned at x 200 (code 18 with one point twice): ends at 200.
    pxBTxt(200, 100, 200, 100, "abc", 3, 18);
    EXPECT_GT(Ink(177, 88, 200, 103), 0);
    EXPECT_EQ(Ink(201, 80, 240, 110), 0);
    EXPECT_EQ(Ink(150, 80, 176, 110), 0);
    // Centred on a point (210): the ink straddles it.
    pxBTxt(400, 300, 400, 300, "WWWW", 4, 210);
    EXPECT_GT(Ink(384, 292, 399, 308), 0);
    EXPECT_GT(Ink(400, 292, 415, 308), 0);
    EXPECT_EQ(Ink(417, 280, 440, 320), 0);
    EXPECT_EQ(Ink(360, 280, 383, 320), 0);
}

// Each alignment code puts the text's cells where its callers expect them
// in the box (200, 100)-(400, 200). Font 0: cells of 8 × 16, the base line
// at row 12; "HH" is 16 wide. Columns: left from 200, centred from
// (200 + 400 + 1) / 2 - 8 = 292, right from 400 - 16 + 1 = 385. Rows: the
// cell's top at 100, centred with the base line at (100 + 200 + 1) / 2 - 8
// + 12 = 154 (cells 142 to 157), the base line at 200 (cells 188 to 203).
TEST_F(Screen, EachAlignmentCodePlacesTheTextInItsBox) {
    struct Case {
        int code;
        int x, top;  // the text's first cell: left edge and top row
    };
    const Case cases[] = {
        // The printed list's placement codes: 0xC0, a row bit (0x08 top,
        // 0x10 middle, 0x20 bottom), a column bit (0x01 left, 0x02 centre,
        // 0x04 right).
        {201, 200, 100}, {202, 292, 100}, {204, 385, 100},
        {209, 200, 142}, {210, 292, 142}, {212, 385, 142},
        {225, 200, 188}, {226, 292, 188}, {228, 385, 188},
        {192, 292, 142},  // no row and no column bit: centred
        // The other codes: 0x40 centred, else 0x02 right; 0x80 centred,
        // else 0x10 the base line at y2, else at y1.
        {17, 200, 188}, {18, 385, 188}, {0x50, 292, 188}, {0x80, 200, 142}, {0, 200, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Screen_Reset();
        pxFgc(BLACK_CI);
        pxBTxt(200, 100, 400, 200, "HH", 2, c.code);
        const int in_cells = Ink(c.x, c.top, c.x + 15, c.top + 15);
        EXPECT_GT(in_cells, 20);
        EXPECT_EQ(Ink(150, 60, 450, 240), in_cells) << "no ink outside the cells";
    }
}

// Writes a 24-bit Windows bitmap of w × h pixels, the given colour per pixel.
void Write_Bmp(const std::string& path, int w, int h, long (*colour)(int x, int y)) {
    const int row = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b(54 + row * h, 0);
    auto le32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    le32(2, static_cast<unsigned>(b.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, static_cast<unsigned>(w));
    le32(22, static_cast<unsigned>(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const long c = colour(x, y);
            unsigned char* p = &b[54 + (h - 1 - y) * row + x * 3];
            p[0] = c & 255;
            p[1] = (c >> 8) & 255;
            p[2] = (c >> 16) & 255;
        }
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

TEST_F(Screen, BitmapsAreFoundByNameCutAndKeyed) {
    platform_test::TempFolder data;
    ASSERT_TRUE(data.write("bitmaps/.keep", ""));
    // Left half red, right half the key colour yellow; one row of 8 × 2.
    Write_Bmp(data.file("bitmaps/Strip.BMP"), 8, 2, [](int x, int) -> long { return x < 4 ? 0xFF0000 : 0xFFFF00; });
    platform_test::EnvironmentOverride folder("DATA", data.path().c_str());
    int w = 0, h = 0;
    ASSERT_EQ(Query_DIB_Size("strip.bmp", &w, &h), 1) << "the name is found without regard to case";
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 2);
    pxDrawPartialTransparentDIB("strip.bmp", 0, 0, -1, -1, 10, 10, 17, 11, 201, -1, 255, 255, 0);
    EXPECT_EQ(Screen_Pixel(10, 10), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(13, 11), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(14, 10), kWhite) << "the key colour is left out";
    // A source cell: only the right half, drawn without a key.
    pxDrawPartialTransparentDIB("strip.bmp", 4, 0, 7, 1, 30, 30, 33, 31, 201, -1, 0, 0, 0);
    EXPECT_EQ(Screen_Pixel(30, 30), 0xFFFF00);
    EXPECT_EQ(Screen_Pixel(34, 30), kWhite);
    // Scaled to a larger destination.
    pxDrawDIB("strip.bmp", 100, 100, 115, 103);
    EXPECT_EQ(Screen_Pixel(100, 100), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(115, 103), 0xFFFF00);
    // A missing file draws nothing.
    EXPECT_EQ(Query_DIB_Size("missing.bmp", &w, &h), 0);
    pxDrawDIB("missing.bmp", 200, 200, 210, 210);
    EXPECT_EQ(Ink(200, 200, 210, 210), 0);
}

// "NAD\\NAME.bmp": a picture in the folder NAD of the data folder (the
// annex pages' pictures), letters case-blind, nowhere outside it.
TEST_F(Screen, AFolderNameBeforeABackslashIsAFolderOfTheDataFolder) {
    platform_test::TempFolder data;
    ASSERT_TRUE(data.write("NAD/.keep", ""));
    ASSERT_TRUE(data.write("bitmaps/.keep", ""));
    Write_Bmp(data.file("NAD/Func_A.BMP"), 3, 2, [](int, int) -> long { return 0x00FF00; });
    Write_Bmp(data.file("bitmaps/Outside.bmp"), 3, 2, [](int, int) -> long { return 0x00FF00; });
    platform_test::EnvironmentOverride folder("DATA", data.path().c_str());
    int w = 0, h = 0;
    ASSERT_EQ(Query_DIB_Size("NAD\\func_a.bmp", &w, &h), 1);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (const char* name : {"NAD\\missing.bmp", "..\\bitmaps\\Outside.bmp", "NAD\\..\\bitmaps\\Outside.bmp",
                             "\\Outside.bmp", "NAD\\"})
        EXPECT_EQ(Query_DIB_Size(name, &w, &h), 0) << name;
}

// An 8-bit bitmap of 2 × 1 pixels whose header claims a palette larger than
// the file: 2^30 colours take 2^32 bytes, which a 32-bit product wraps round
// to 0. It is refused, and so is a palette that runs past the end of the
// file; the palette the file holds is read.
TEST_F(Screen, ABitmapWhosePaletteRunsPastItsEndIsRefused) {
    platform_test::TempFolder data;
    auto write = [&](const char* name, unsigned colours, int palette_entries) {
        const unsigned offset = 54 + 4 * palette_entries;
        std::vector<unsigned char> b(offset + 4, 0);
        auto le32 = [&](int at, unsigned v) {
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        };
        b[0] = 'B';
        b[1] = 'M';
        le32(2, static_cast<unsigned>(b.size()));
        le32(10, offset);
        le32(14, 40);
        le32(18, 2);
        le32(22, 1);
        b[26] = 1;
        b[28] = 8;
        le32(46, colours);
        for (int i = 0; i < palette_entries; ++i) b[54 + 4 * i + 2] = 0xFF;  // red
        b[offset] = 0;
        b[offset + 1] = 255;  // an index far past the two colours the file holds
        ASSERT_TRUE(data.write(name, std::string(b.begin(), b.end())));
    };
    write("wrapped.bmp", 1u << 30, 2);
    write("short.bmp", 256, 2);
    write("held.bmp", 2, 2);
    int w = 0, h = 0;
    EXPECT_EQ(Query_DIB_Size(data.file("wrapped.bmp").c_str(), &w, &h), 0);
    EXPECT_EQ(Query_DIB_Size(data.file("short.bmp").c_str(), &w, &h), 0);
    ASSERT_EQ(Query_DIB_Size(data.file("held.bmp").c_str(), &w, &h), 1);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    pxDrawDIB(data.file("held.bmp").c_str(), 50, 50, 51, 50);
    EXPECT_EQ(Screen_Pixel(50, 50), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(51, 50), 0x000000) << "an index past the palette is black";
}

TEST_F(Screen, SavedRectanglesComeBack) {
    pxFgc(BLACK_CI);
    pxRect(0, 0, 9, 9);
    SavedScreen* saved = Save_Screen_Rectangle(-5, -5, 20, 20);  // clipped to the screen
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 30, 30);
    Restore_Screen_Rectangle(saved);
    EXPECT_EQ(Screen_Pixel(0, 0), kBlack);
    EXPECT_EQ(Screen_Pixel(15, 15), kWhite);
    EXPECT_EQ(Screen_Pixel(25, 25), 0xFF0000) << "outside the saved rectangle";
    Restore_Screen_Rectangle(nullptr);
    // The caller's buffer kind.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 9, 4);
    int a = -1, size = 0;
    pxQSvR(0, 0, 9, 4, &a, &size);
    EXPECT_EQ(a, 0);
    ASSERT_EQ(size, 10 * 5 * 4);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(size));
    pxSvRc(0, 0, 9, 4, buffer.data());
    pxFgc(BLACK_CI);
    pxRect(0, 0, 9, 4);
    pxStRc(0, 0, 9, 4, buffer.data());
    EXPECT_EQ(Screen_Pixel(5, 2), 0xFF0000);
}

TEST_F(Screen, StateQueriesAndBuffering) {
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, BLACK_CI);
    pxFgc(7);
    pxQFgc(&colour);
    EXPECT_EQ(colour, 7);
    EXPECT_EQ(pxBuff(0), -1);
    EXPECT_EQ(pxBuff(-1), 0);
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(pxQCR(GetKSVColor(-1), &r, &g, &b), 1);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({212, 208, 200}));
    EXPECT_EQ(GetKSVColor(5), 5);
}

TEST_F(Screen, TheRecordingDeviceSeesEveryCallAndStillPaints) {
    {
        RecordingScreen screen;
        pxFgc(BLACK_CI);
        pxRect(1, 2, 3, 4);
        pxText(10, 20, "abc", 2);
        const int x[3] = {0, 5, 0}, y[3] = {0, 0, 5};
        pxFill(3, x, y);
        EXPECT_EQ(screen.Lines(), (std::vector<std::string>{"pxFgc(0)", "pxRect(1,2,3,4)", "pxText(10,20,\"ab\",2)",
                                                             "pxFill(3,0:0,5:0,0:5)"}));
        EXPECT_EQ(screen.Count("pxRect"), 1);
        EXPECT_EQ(Screen_Pixel(2, 3), kBlack);
    }
    EXPECT_EQ(dynamic_cast<RecordingScreen*>(Screen_Device()), nullptr);
    pxRect(50, 50, 50, 50);
    EXPECT_EQ(Screen_Pixel(50, 50), kBlack) << "the layer's own device is back";
}

TEST_F(Screen, WritesItsSurfaceAsPng) {
    platform_test::TempFolder out;
    pxFgc(BLACK_CI);
    pxRect(0, 0, 5, 5);
    ASSERT_EQ(Screen_Write_PNG(out.file("screen.png").c_str()), 0);
    cairo_surface_t* back = cairo_image_surface_create_from_png(out.file("screen.png").c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), NPIXEL_X());
    cairo_surface_destroy(back);
    EXPECT_NE(Screen_Write_PNG("/nonexistent-folder/x.png"), 0);
}

}  // namespace
