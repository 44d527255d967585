// The Eurocode 5 block: the section by version with the completion of older
// sections, the comparison, the item choice and the page pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex/nad_ec5_params.h"
#include "annex_pages/nad_ec5_page.h"
#include "annex_fixture.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

NadEc5Params Read(const std::string& text, int current_format = 1) {
    NadEc5Params block;
    NadEc5Params_Defaults(&block);
    block.k_shape_factor = 9;  // the reader starts from the defaults
    TextStream in(text);
    NadEc5Params_Read(in.get(), &block, current_format);
    return block;
}

// A section of version 10 (everything up to γM,fi) with the given variant.
std::string Version_10(int variant) {
    return " 10\n " + std::to_string(variant) +
           "\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 1\n 0\n 1\n 0 1\n"
           " 0 1.30 1.25 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
           " 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 2 1 1.00\n";
}

TEST(NadEc5Params, WrittenBlockReadsBackEqual) {
    NadEc5Params written;
    NadEc5Params_Defaults(&written);
    written.variant = 1;
    written.k_cr_by_code = 0;
    written.gamma_m_glulam = 1.25;
    written.k_mod[4][2] = 0.95;
    written.w_fin_limit_cantilever = 125;
    written.hole_plus_1mm = 1;
    written.k_shape_factor = 0.1;
    written.gamma_m_clt = 1.25;
    const std::string text = Written_By([&](FILE* f) { NadEc5Params_Write(f, &written); });
    EXPECT_EQ(text.rfind(" 17\n 1\n 0\n 1 0.670000 0.670000 1.000000\n", 0), 0u) << text;
    const NadEc5Params read = Read(text);
    EXPECT_EQ(read.version, 17);
    EXPECT_EQ(NadEc5Params_Differs(&read, &written), 0);
    EXPECT_DOUBLE_EQ(read.gamma_m_glulam, 1.25);
    EXPECT_DOUBLE_EQ(read.k_mod[4][2], 0.95);
    EXPECT_EQ(read.hole_plus_1mm, 1);
}

TEST(NadEc5Params, VersionTenOfAGermanSetTurnsTheAnnexRulesOn) {
    const NadEc5Params german = Read(Version_10(1));
    EXPECT_EQ(german.version, 10);
    EXPECT_EQ(german.reduce_short_panels, 1);
    EXPECT_EQ(german.sill_pressure_increase, 1);
    EXPECT_EQ(german.tension_reduction, 1);
    EXPECT_EQ(german.hole_plus_1mm, 1);
    EXPECT_DOUBLE_EQ(german.k_shape_factor, 0.05);
    EXPECT_DOUBLE_EQ(german.k_shape_max, 1.3);
    EXPECT_DOUBLE_EQ(german.gamma_m_glulam, 1.25);
    EXPECT_EQ(german.gamma_m_fi_option, 1);

    const NadEc5Params recommended = Read(Version_10(0));
    EXPECT_EQ(recommended.hole_plus_1mm, 0);
    EXPECT_DOUBLE_EQ(recommended.k_shape_factor, 0.15);
    EXPECT_DOUBLE_EQ(recommended.k_shape_max, 2.0);

    // Version 14 keeps its four flags as read, the shape factors follow the variant.
    const NadEc5Params v14 = Read(" 14 1" + Version_10(1).substr(7) + " 0\n 0\n 1\n 0\n");
    EXPECT_EQ(v14.sill_pressure_increase, 0);
    EXPECT_EQ(v14.reduce_short_panels, 0);
    EXPECT_EQ(v14.tension_reduction, 1);
    EXPECT_EQ(v14.hole_plus_1mm, 0);
    EXPECT_DOUBLE_EQ(v14.k_shape_max, 1.3);
}

TEST(NadEc5Params, OldLayoutAndComparisonOfOldVersions) {
    const NadEc5Params old = Read("x\n EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n", 0);
    EXPECT_EQ(old.version, 2);
    EXPECT_EQ(old.use_table_na1, 1);
    EXPECT_EQ(old.use_na11, 1);
    const NadEc5Params none = Read("#NAD\n EC5 Parameter\n 2\n", 0);
    EXPECT_EQ(none.use_na11, 0);
    EXPECT_DOUBLE_EQ(none.k_shape_factor, 0.15);

    NadEc5Params a;
    NadEc5Params b;
    NadEc5Params_Defaults(&a);
    NadEc5Params_Defaults(&b);
    b.k_def[1] = 0.9;
    EXPECT_EQ(NadEc5Params_Differs(&a, &b), 1);
    a.version = b.version = 9;
    EXPECT_EQ(NadEc5Params_Differs(&a, &b), 0);
}

class NadEc5Items : public AnnexTest {};

TEST_F(NadEc5Items, ItemsByRegistryAndApplicationNumber) {
    NAD_EC5_Select_Items();  // no registry: all
    for (int k = 0; k < kNadEc5ItemCount; ++k) EXPECT_EQ(NAD_EC5_Item(k), 1);

    struct Case { int app; std::vector<int> on; };
    const Case cases[] = {{220, {0, 1, 2, 3, 4, 5, 6}}, {242, {0, 1, 2, 3, 4, 5, 6, 8}}, {74, {7}},
                          {56, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        Reset_Annex_State();
        ASSERT_TRUE(exec.write("Q8/APP0" + std::to_string(c.app) + ".DEF", "#NADS 1\n"));
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", std::to_string(c.app).c_str());
        NAD_EC5_Select_Items();
        std::vector<int> on;
        for (int k = 0; k < kNadEc5ItemCount; ++k) if (NAD_EC5_Item(k)) on.push_back(k);
        EXPECT_EQ(on, c.on);
    }
}

TEST_F(NadEc5Items, PicturesAreBandsOfTheStrip) {
    Screen_Reset();
    RecordingScreen screen;
    const int six = 6;
    const int one = 1;
    const int ten = 10;
    const int zero = 0;
    EXPECT_EQ(NAD_EC5_Draw_Bitmap(10, 20, 0, 0, &six), 1);  // band 540 to 697, 376 wide
    EXPECT_EQ(NAD_EC5_Draw_Bitmap(0, 0, 0, 0, &one), 1);    // band 0 to 130, 368 wide
    EXPECT_EQ(NAD_EC5_Draw_Bitmap(10, 20, 0, 0, &ten), 0);
    EXPECT_EQ(NAD_EC5_Draw_Bitmap(10, 20, 0, 0, &zero), 0);
    EXPECT_EQ(NAD_EC5_Draw_Bitmap(10, 20, 0, 0, nullptr), 0);
    const std::string strip = std::string(GK_SOURCE_DIR) + "/data/NAD/EC5FendaNads.bmp";
    const std::vector<std::string> want = {
        "pxDrawPartialTransparentDIB(" + strip + ",0,540,376,697,10,20,386,177,201,-1,255,251,240)",
        "pxDrawPartialTransparentDIB(" + strip + ",0,0,368,130,0,0,368,130,201,-1,255,251,240)",
    };
    EXPECT_EQ(screen.Lines(), want);
}

}  // namespace
