// The project's own pictures for the symbol-font names of the lists: the
// build ships the twelve explanatory sketches, the viewer finds a picture by
// its name in any letter case and draws it, and only a name without a
// picture stays a framed placeholder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/viewer/vuz_pictures.h"
#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

using viewer_test::TempDir;

// Sets DATA for the test's scope (unset with null) and restores it.
class DataFolder {
public:
    explicit DataFolder(const char* value) {
        const char* old = std::getenv("DATA");
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value) setenv("DATA", value, 1);
        else unsetenv("DATA");
        VuzPicture_Reset();
    }
    ~DataFolder() {
        if (had_) setenv("DATA", old_.c_str(), 1);
        else unsetenv("DATA");
        VuzPicture_Reset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(ShippedPictures, TheBuildShipsEveryExplanatorySketch) {
    DataFolder data(nullptr);  // the data folder beside the program folder: build/data
    for (char kind : {'f', 's'}) {
        for (const char* sides : {"1", "2", ""}) {
            for (const char* lateral : {"", "x"}) {
                const std::string name = std::string("gelenkanschl_") + kind + sides + lateral + ".ocm";
                SCOPED_TRACE(name);
                cairo_surface_t* p = VuzPicture_Find(name);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(cairo_image_surface_get_width(p) * 5, cairo_image_surface_get_height(p) * 6);  // 3 : 2.5 cm
            }
        }
    }
    EXPECT_EQ(VuzPicture_Find("gelenkanschl_q1.ocm"), nullptr);
}

TEST(ShippedPictures, ANamedPictureIsDrawnAndOnlyAnUnknownNameStaysAPlaceholder) {
    TempDir dir;
    viewer_test::Run("mkdir -p " + viewer_test::Quote(dir.File("pictures")));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 50);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.8);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, dir.File("pictures/Skizze_A.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    // A name that tries to leave the pictures folder finds nothing there.
    viewer_test::Write_File(dir.File("outside.png"), "");
    DataFolder data(dir.File("").c_str());
    const std::string list =
        "#CONTENTS\n POS. 3: Bilder\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3 0 2.5\n"
        " 27 0 2.5 %FONT%\\SKIZZE_A.OCM\n -1\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3 0 2.5\n"
        " 27 0 2.5 %FONT%\\NICHTDA.OCM\n -1\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3 0 2.5\n"
        " 27 0 2.5 %FONT%\\..\\outside.ocm\n -1\n";
    const std::string path = dir.File("bilder.VUZ");
    viewer_test::Write_File(path, list);
    const std::string pdf = dir.File("bilder.pdf");
    ASSERT_EQ(VuzRender_List(path.c_str(), pdf.c_str(), nullptr, nullptr), 0);
    const std::string text = viewer_test::Pdf_Text(pdf);
    EXPECT_EQ(text.find("SKIZZE"), std::string::npos) << text;
    EXPECT_NE(text.find("NICHTDA.OCM"), std::string::npos) << text;
    EXPECT_NE(text.find("outside.ocm"), std::string::npos) << text;
    const std::string images = viewer_test::Run("pdfimages -list " + viewer_test::Quote(pdf) + " 2>/dev/null");
    EXPECT_NE(images.find(" image      60    50"), std::string::npos) << images;
}

}  // namespace
