// The bundled examples' printed lists as the engineer sees them: each
// renders without a warning, and every picture it names is drawn from the
// project's own pictures, none left a placeholder.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

using viewer_test::TempDir;

TEST(BundledLists, EveryPictureTheyNameIsDrawnNoneIsAPlaceholder) {
    TempDir dir;
    for (const char* folder : {"cleats_bolted", "cleats_bolted_welded", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(folder);
        const std::string list = std::string(GK_SOURCE_DIR) + "/examples/" + folder + "/POS1_01.VUZ";
        const std::string pdf = dir.File(std::string(folder) + ".pdf");
        const std::string warnings = dir.File(std::string(folder) + ".warnings");
        FILE* w = std::fopen(warnings.c_str(), "w");
        ASSERT_EQ(VuzRender_List(list.c_str(), pdf.c_str(), nullptr, w), 0);
        std::fclose(w);
        EXPECT_EQ(viewer_test::Read_File(warnings), "");
        const std::string named = viewer_test::Run("grep -a -c -i 'FONT%.*\\.ocm' " + viewer_test::Quote(list));
        ASSERT_GT(std::stoi(named), 0) << "the list names no picture";
        const std::string text = viewer_test::Pdf_Text(pdf);
        EXPECT_EQ(text.find(".ocm"), std::string::npos) << text;
        EXPECT_EQ(text.find(".OCM"), std::string::npos) << text;
        const std::string images = viewer_test::Run("pdfimages -list " + viewer_test::Quote(pdf) + " | awk '$3 == \"image\"' | wc -l");
        EXPECT_EQ(std::stoi(images), std::stoi(named));
    }
}

}  // namespace
