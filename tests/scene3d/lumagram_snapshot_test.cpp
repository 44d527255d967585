// The viewer program on the scenes of the bundled examples: the program's
// joint model writes each example's scene file, `Lumagram --snapshot`
// renders it, and the picture must show the joint's parts in their
// appearance colours (the steel of the members, the elements, the welds and
// the bolts). Needs an X display (the tests run under xvfb-run); skipped
// without one. The scenes and pictures stay in build/tests/lumagram_out.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>

#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "platform/os/os.h"
#include "scene3d/joint_model.h"
#include "support/connection_fixture.h"

namespace {

struct ColourCount {
    int steel = 0;     // members: bluish grey, all three channels close
    int element = 0;   // plates and cleats: red above green and blue
    int weld = 0;      // green above red and blue
    int bolt = 0;      // blue well above red and green
};

// Sorts each pixel by which appearance colour it is a shade of: the light
// changes the brightness, not the ratio of the channels much.
ColourCount Count_Colours(const std::string& png) {
    ColourCount count;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return count;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned pixel = *reinterpret_cast<const unsigned*>(data + y * stride + 4 * x);
            const double r = ((pixel >> 16) & 0xFF) / 255.0, g = ((pixel >> 8) & 0xFF) / 255.0, b = (pixel & 0xFF) / 255.0;
            const double top = std::max(r, std::max(g, b));
            if (top < 0.3) continue;  // background and deep shadow
            // (0.8, 0.5, 0.5) and its shades: red is 1.6 times the others.
            if (r > 1.35 * g && r > 1.35 * b) {
                ++count.element;
            } else if (g > 1.35 * r && g > 1.35 * b) {
                ++count.weld;
            } else if (b > 1.35 * r && b > 1.35 * g) {
                ++count.bolt;
            } else if (b >= r && b >= g && b < 1.25 * r && std::fabs(r - g) < 0.12 * top) {
                ++count.steel;
            }
        }
    }
    cairo_surface_destroy(s);
    return count;
}

// The pixels of the picture's outermost two rows and columns that show a
// part (not the dark background): the first view shows the whole model, so
// none of it reaches the window's edge.
int Edge_Ink(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return -1;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int ink = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x > 1 && x < w - 2 && y > 1 && y < h - 2) continue;
            const unsigned pixel = *reinterpret_cast<const unsigned*>(data + y * stride + 4 * x);
            const int top = std::max({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF});
            if (top >= 77) ++ink;  // 0.3 of full brightness, as Count_Colours
        }
    }
    cairo_surface_destroy(s);
    return ink;
}

// The box of the picture's pixels that show a part (that differ from the
// background colour by more than a shade); empty (x2 < x1) for none.
struct InkBox {
    int w = 0, h = 0;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};
InkBox Ink_Box(const std::string& png) {
    InkBox box;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return box;
    }
    box.w = cairo_image_surface_get_width(s);
    box.h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The viewer's background (0.13, 0.15, 0.19).
    const int background[3] = {33, 38, 48};
    box.x1 = box.w;
    box.y1 = box.h;
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            const unsigned pixel = *reinterpret_cast<const unsigned*>(data + y * stride + 4 * x);
            const int c[3] = {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                              static_cast<int>(pixel & 0xFF)};
            if (std::abs(c[0] - background[0]) + std::abs(c[1] - background[1]) + std::abs(c[2] - background[2]) <=
                12)
                continue;
            box.x1 = std::min(box.x1, x), box.x2 = std::max(box.x2, x);
            box.y1 = std::min(box.y1, y), box.y2 = std::max(box.y2, y);
        }
    }
    cairo_surface_destroy(s);
    return box;
}

// The model's picture is centred in the window (its box's centre within 3 %
// of the window's size of the window's centre) and fills it: at least 70 %
// of the narrower extent relative to the window, so a fit that leaves the
// model small does not pass for centred.
void Expect_Centred_And_Filling(const std::string& png) {
    const InkBox b = Ink_Box(png);
    ASSERT_GE(b.x2, b.x1) << "nothing drawn: " << png;
    const double cx = (b.x1 + b.x2) / 2.0, cy = (b.y1 + b.y2) / 2.0;
    EXPECT_NEAR(cx, (b.w - 1) / 2.0, 0.03 * b.w) << png << ": ink " << b.x1 << ".." << b.x2 << " of " << b.w;
    EXPECT_NEAR(cy, (b.h - 1) / 2.0, 0.03 * b.h) << png << ": ink " << b.y1 << ".." << b.y2 << " of " << b.h;
    const double fill = std::max((b.x2 - b.x1 + 1.0) / b.w, (b.y2 - b.y1 + 1.0) / b.h);
    EXPECT_GT(fill, 0.7) << png << ": the model fills " << fill << " of the window";
}

// The OpenGL driver that the viewer loads keeps a few blocks to the end and
// is unloaded before the leak check, so its leaks cannot be told from ours
// by library: in the sanitizer build the viewer runs without the leak check.
class LumagramSnapshot : public JointTest {
protected:
    platform_test::EnvironmentOverride asan{"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"};
};

TEST_F(LumagramSnapshot, EveryExampleShowsItsPartsInTheirColours) {
    if (!X_Display_Available()) GTEST_SKIP() << "no X display";
    const std::string viewer = std::string(GK_BINARY_DIR) + "/_QT_2/Lumagram";
    if (!std::filesystem::exists(viewer)) GTEST_SKIP() << "Lumagram is not built (no VTK)";
    const std::string out = std::string(GK_BINARY_DIR) + "/tests/lumagram_out";
    std::filesystem::create_directories(out);
    struct Case {
        const char* folder;
        bool welds;  // the example's elements are welded somewhere
    };
    const Case cases[] = {{"cleats_bolted", false}, {"cleats_bolted_welded", true}, {"end_plate", true},
                          {"fin_plate", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        OwnedRecord record;
        ConnectionRecord* r = record.get();
        const std::string input = std::string(GK_SOURCE_DIR) + "/examples/" + c.folder + "/POS1_01.INP";
        FILE* in = std::fopen(input.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(in, r), 0);
        std::fclose(in);
        Check_Connection_Data(r->code, r, nullptr, 0, 0);
        const std::string scene = out + "/" + c.folder + ".json";
        const std::string png = out + "/" + c.folder + ".png";
        std::filesystem::remove(png);
        testing::internal::CaptureStdout();
        ASSERT_EQ(Build_Joint_3D_Model(r, scene.c_str()), 1);
        testing::internal::GetCapturedStdout();
        const char* argv[] = {viewer.c_str(), "--snapshot", png.c_str(), scene.c_str(), nullptr};
        ASSERT_EQ(KSVSpawnv(0, viewer.c_str(), argv), 0);
        const ColourCount n = Count_Colours(png);
        // 800 x 600 pixels: each kind of part covers a visible patch.
        EXPECT_GT(n.steel, 5000) << png;
        EXPECT_GT(n.element, 500) << png;
        EXPECT_GT(n.bolt, 50) << png;
        if (c.welds) {
            EXPECT_GT(n.weld, 20) << png;
        }
        EXPECT_EQ(Edge_Ink(png), 0) << "the first view cuts the model at the window's edge: " << png;
        Expect_Centred_And_Filling(png);
        // A viewer shrunk into a narrow strip beside the sheet, a narrow
        // one, a low one and a wide one: the whole model still, centred.
        for (const char* size : {"303x700", "600x700", "700x250", "1400x600"}) {
            const std::string shaped = out + "/" + c.folder + "_" + size + ".png";
            const char* shaped_argv[] = {viewer.c_str(), "--snapshot", shaped.c_str(), scene.c_str(), size, nullptr};
            ASSERT_EQ(KSVSpawnv(0, viewer.c_str(), shaped_argv), 0);
            EXPECT_EQ(Edge_Ink(shaped), 0) << "the first view cuts the model at the window's edge: " << shaped;
            Expect_Centred_And_Filling(shaped);
        }
        std::printf("%s: steel %d, elements %d, welds %d, bolts %d\n", c.folder, n.steel, n.element, n.weld,
                    n.bolt);
    }
}

// A scene that cannot be read gives no picture and exit code 1.
TEST_F(LumagramSnapshot, AMissingSceneGivesNoPicture) {
    if (!X_Display_Available()) GTEST_SKIP() << "no X display";
    const std::string viewer = std::string(GK_BINARY_DIR) + "/_QT_2/Lumagram";
    if (!std::filesystem::exists(viewer)) GTEST_SKIP() << "Lumagram is not built (no VTK)";
    const std::string png = std::string(GK_BINARY_DIR) + "/tests/lumagram_out/missing.png";
    std::filesystem::remove(png);
    const char* argv[] = {viewer.c_str(), "--snapshot", png.c_str(), "/nonexistent/scene.json", nullptr};
    EXPECT_EQ(KSVSpawnv(0, viewer.c_str(), argv), 1);
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
