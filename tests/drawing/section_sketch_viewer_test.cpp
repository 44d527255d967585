// The section sketch through the list viewer: a list with one block opened as
// the connection view opens it (scale 1:5, colour mode on) holding the sketch
// of a rolled I, rendered by vuzview at 100 dpi. The ink on the page is the
// section at its size: flanges inked across, the web over its height, and
// the room beside the web between the flanges blank.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "listout/graphic_block.h"
#include "listout/graphic_fill_flags.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/viewer/viewer_test_support.h"
#include "platform/window/viewer/vuz_render.h"
#include "section/section_record.h"

namespace {

constexpr double kScale = 0.02;  // 1:5, page cm per mm

// The page as pixels, read back from the PNG.
class Page {
public:
    explicit Page(const std::string& png) : s_(cairo_image_surface_create_from_png(png.c_str())) {}
    ~Page() { cairo_surface_destroy(s_); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    bool Ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(s_); }
    int Height() const { return cairo_image_surface_get_height(s_); }
    double Px_Per_Cm() const { return Width() / 21.0; }
    bool Ink(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
        const unsigned char* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        return (reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    // Inked pixels in the box [x0, x1) × [y0, y1).
    int Ink_Count(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += Ink(x, y);
        }
        return n;
    }

private:
    cairo_surface_t* s_;
};

class SectionSketchViewer : public ::testing::Test {
protected:
    void SetUp() override {
        Listlib_Reset();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        VuzGraf_ResetState();
        VuzGraf_ResetFillFlags();
        Init_Plot_Palette();
    }
    void TearDown() override {
        Listlib_Reset();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        VuzGraf_ResetState();
        VuzGraf_ResetFillFlags();
        Reset_Plot_Palette();
    }
};

TEST_F(SectionSketchViewer, RolledIAtOneToFiveRendersAtItsSize) {
    viewer_test::TempDir dir;
    const std::string list_path = dir.File("B001_01.VUZ");
    FILE* list = std::fopen(list_path.c_str(), "wb+");
    ASSERT_NE(list, nullptr);
    VuzWrt_InitHeadings(0, 0, 1);
    VuzWrt_EndText(list);
    VuzWrt_ResetParaFormat();
    std::fputs(cp850("#CONTENTS\n POS. 1: Trägeranschluss\n"), list);
    VuzWrt_Printf(list, "%s\n", cp850("Ansicht"));
    VuzWrt_EndText(list);

    // The block of the connection view: 5 cm margins of world units around
    // the section, which spans -80..80 across and 0..300 down.
    const double L = 1.0 / kScale, T = 1.0 / kScale;
    VuzGraf_Begin(list, -80 - L, 300 + T, 80 + L, -T, kScale, kScale, 0.0, nullptr);
    VuzGraf_SetColourMode(1);
    VuzGraf_SaveState();
    std::fputs(" 8 6\n 7 9\n 4 1\n 38 0   0\n", list);
    VuzGraf_SetFillFlags(8);
    Set_Sketch_Colour(Plot_Line_Colour);

    SectionRecord I{};
    I.kind = 1;
    I.type = 4;
    I.h = 300;
    I.b_fo = I.b_fu = 160;
    I.t_w = 8;
    I.t_fo = I.t_fu = 12;
    I.rolled = 1;
    I.r_o = I.r_u = 12;
    SectionSketchParams params;
    Init_Section_Sketch_Params(&params);
    params.section = &I;
    params.scale = 1.0 / kScale;
    params.fill_colour = Plot_Blue;
    params.line_width = 2;
    params.line_colour = Plot_Line_Colour;
    EXPECT_EQ(Sketch_Section(&params, list, 1, 0, 0), 50.0);
    VuzGraf_RestoreState();
    std::fputs(" -1\n", list);
    VuzWrt_EndText(list);
    VUZ_flushDirectives(list);
    std::fclose(list);

    int status = -1;
    const std::string warnings =
        viewer_test::Run(viewer_test::Quote(viewer_test::Binary("vuzview")) + " " + viewer_test::Quote(list_path) +
                             " -o " + viewer_test::Quote(dir.File("list.pdf")) + " --png " +
                             viewer_test::Quote(dir.File("pages")) + " 2>&1",
                         &status);
    ASSERT_EQ(status, 0) << warnings;
    EXPECT_EQ(warnings, "");

    // Where the viewer placed the block.
    VuzDocument* doc = VuzDoc_Load(list_path.c_str(), nullptr);
    ASSERT_NE(doc, nullptr);
    VuzPlacedBlock block;
    bool found = false;
    for (int i = 0; i < VuzDoc_Block_Count(doc) && !found; ++i) {
        found = VuzDoc_Block(doc, i, &block) && block.kind == kVuzBlockGraphic;
    }
    VuzDoc_Free(doc);
    ASSERT_TRUE(found);
    ASSERT_EQ(block.page, 0);

    Page page(dir.File("pages/page-001.png"));
    ASSERT_TRUE(page.Ok());
    const double px = page.Px_Per_Cm();
    EXPECT_NEAR(px, 100.0 / 2.54, 0.1);
    // The ink below the header: everything from the block's top down.
    const int top = static_cast<int>(block.y_cm * px);
    int x0 = page.Width(), y0 = page.Height(), x1 = -1, y1 = -1;
    for (int y = top; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            if (!page.Ink(x, y)) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    ASSERT_GE(x1, x0);
    // 160 mm at 1:5 is 3.2 cm, 126 px; 300 mm is 6.0 cm, 236 px.
    EXPECT_NEAR(x1 - x0 + 1, 126, 2);
    EXPECT_NEAR(y1 - y0 + 1, 236, 2);

    const double mm = kScale * px;  // pixels per mm of the section
    const int cx = (x0 + x1) / 2;
    // Both flanges inked across at their mid-thickness, the web over its height.
    const int top_flange = y0 + static_cast<int>(6 * mm), bottom_flange = y1 - static_cast<int>(6 * mm);
    EXPECT_EQ(page.Ink_Count(x0 + 2, top_flange, x1 - 1, top_flange + 1), x1 - x0 - 3);
    EXPECT_EQ(page.Ink_Count(x0 + 2, bottom_flange, x1 - 1, bottom_flange + 1), x1 - x0 - 3);
    EXPECT_EQ(page.Ink_Count(cx, y0, cx + 1, y1 + 1), y1 - y0 + 1);

    // Beside the web between the flanges, clear of the root radii by 3 px:
    // four blank windows.
    const int clear = 3;
    const int inner_top = y0 + static_cast<int>(24 * mm) + clear, inner_bottom = y1 - static_cast<int>(24 * mm) - clear;
    const int mid = (inner_top + inner_bottom) / 2;
    const int left_out = x0 + clear, left_in = cx - static_cast<int>(16 * mm) - clear;
    const int right_in = cx + static_cast<int>(16 * mm) + clear, right_out = x1 - clear;
    ASSERT_GT(left_in, left_out);
    ASSERT_GT(inner_bottom, inner_top);
    EXPECT_EQ(page.Ink_Count(left_out, inner_top, left_in, mid), 0);
    EXPECT_EQ(page.Ink_Count(left_out, mid, left_in, inner_bottom), 0);
    EXPECT_EQ(page.Ink_Count(right_in, inner_top, right_out, mid), 0);
    EXPECT_EQ(page.Ink_Count(right_in, mid, right_out, inner_bottom), 0);
}

}  // namespace
