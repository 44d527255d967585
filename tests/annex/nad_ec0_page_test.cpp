// The EN 1990 page: the two sections and where their pictures and fields
// stand, what is offered, and the enabling of the fields.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "annex_pages/nad_ec0_page.h"
#include "dialog/view_area.h"
#include "nad_offer_fixture.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"

namespace {

class NadEc0Page : public NadOfferTest {
protected:
    void SetUp() override {
        NadOfferTest::SetUp();
        Reset_Nad_Ec0_Page();
        NadEc0Params_Defaults(&block);
    }
    void TearDown() override {
        Reset_Nad_Ec0_Page();
        NadOfferTest::TearDown();
    }
    // The EC0 item string (0 buildings, 1 bridges) is the first of the line.
    void Offer(const std::string& ec0_items) { Offer_Line(ec0_items + " 1 1 1 1 1 1 1 1 1"); }
    std::vector<PageItem> Fill(int editable = 1) {
        Fill_Nad_Ec0_Sheet(0, &block, editable);
        return Page_Items(0);
    }
    // Collapses or opens a section by its check box, as a click does.
    static void Set_Section(const std::vector<PageItem>& items, int index, int open) {
        *Of_Kind(items, "check").at(index).value = open;
    }

    ReservedPageAreas areas;
    NadEc0Params block{};
};

TEST_F(NadEc0Page, BridgeSectionFollowsTheBuildingSection) {
    // Both offered and open: the building picture and its first field, the
    // bridge head at 1541.
    std::vector<PageItem> items = Fill();
    std::vector<PageItem> rects = Of_Kind(items, "rect");
    ASSERT_EQ(rects.size(), 2u);
    Expect_Corners(rects[0], 10, 14, 350, 33);
    EXPECT_EQ(rects[0].colour, Nearest_RGB_Color(83, 217, 190));
    Expect_Corners(rects[1], 10, 1555, 350, 1574);
    const std::vector<PageItem> checks = Of_Kind(items, "check");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].text, std::string(25, ' '));
    EXPECT_EQ(checks[0].x1, 35);
    EXPECT_EQ(checks[0].y1, 28);
    EXPECT_EQ(checks[1].y1, 1541 + 28);
    const std::vector<PageItem> texts = Of_Kind(items, "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Faktoren f\x81r den Hochbau");
    EXPECT_EQ(texts[0].y1, 29);
    EXPECT_EQ(texts[1].text, "Faktoren f\x81r den Br\x81" "ckenbau");
    EXPECT_EQ(texts[1].x1, 35);
    EXPECT_EQ(texts[1].y1, 1570);
    const std::vector<PageItem> pictures = Of_Kind(items, "bitmap");
    ASSERT_EQ(pictures.size(), 8u);
    EXPECT_EQ(pictures[0].text, "NAD\\NAD-Kbws.bmp");
    Expect_Corners(pictures[0], 0, 30, 519, 1530);
    EXPECT_EQ(pictures[0].colour, WHITE_CI);
    EXPECT_EQ(pictures[1].text, "NAD\\NAD_bridge_str_b.bmp");
    Expect_Corners(pictures[1], 0, 1570, 381, 1945);
    const PageItem* sup = Control_Of(items, &block.bridge_factors[0][0][0]);
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(sup->x1, 262);
    EXPECT_EQ(sup->y1, 1664);
    EXPECT_EQ(sup->text, "%5.2f");

    // Collapsed buildings: the bridge head 30 down; open again: back at 1541.
    Set_Section(items, 0, 0);
    items = Fill();
    rects = Of_Kind(items, "rect");
    ASSERT_EQ(rects.size(), 2u);
    Expect_Corners(rects[1], 10, 44, 350, 63);
    EXPECT_EQ(Of_Kind(items, "bitmap")[0].text, "NAD\\NAD_bridge_str_b.bmp");
    EXPECT_EQ(Control_Of(items, &block.bridge_factors[0][0][0])->y1, 30 + 123);
    EXPECT_EQ(Control_Of(items, &block.building_factors[0][0][0]), nullptr);
    Set_Section(items, 0, 1);
    EXPECT_EQ(Of_Kind(Fill(), "rect")[1].y1, 1555);

    // Both collapsed: two heads and nothing else.
    Set_Section(Page_Items(0), 1, 0);
    Set_Section(Page_Items(0), 0, 0);
    EXPECT_EQ(Fill().size(), 6u);
}

TEST_F(NadEc0Page, WhatIsOfferedIsShown) {
    struct Case {
        const char* items;
        int heads, pictures, fields;
        int bridge_band_top;  // -1 without bridges
    };
    const Case cases[] = {
        // 92 building fields: γ 5+6+6+5 rows of two, ψ 12 rows of four; 256
        // bridge fields: γ 12+13+13+12 rows of two, ψ 14+7 rows of three,
        // 31 railway rows of three less three α rows, and α three times.
        {"11", 2, 8, 92 + 256, 1555},
        {"10", 1, 1, 92, -1},
        {"01", 1, 7, 256, 14},  // the bridge head at the top
        {"00", 0, 0, 0, -1},    // an empty area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Offer(c.items);
        const std::vector<PageItem> items = Fill();
        EXPECT_EQ(static_cast<int>(Of_Kind(items, "check").size()), c.heads);
        EXPECT_EQ(static_cast<int>(Of_Kind(items, "bitmap").size()), c.pictures);
        const std::vector<PageItem> fields = Of_Kind(items, "field");
        EXPECT_EQ(static_cast<int>(fields.size()), c.fields);
        std::set<const double*> values;
        for (const PageItem& f : fields) values.insert(f.number);
        EXPECT_EQ(values.size(), fields.size());  // no value twice
        if (c.bridge_band_top >= 0) {
            const PageItem band = Of_Kind(items, "rect").back();
            EXPECT_EQ(band.y1, c.bridge_band_top);
            EXPECT_EQ(band.y2, c.bridge_band_top + 19);
        }
        if (std::string(c.items) == "01") {
            const PageItem picture = Of_Kind(items, "bitmap")[0];
            EXPECT_EQ(picture.y1, 29);
            EXPECT_EQ(picture.y2, 404);
        }
    }
}

TEST_F(NadEc0Page, FieldsStandInTheirCells) {
    Offer("11");
    const std::vector<PageItem> items = Fill();
    const int s = 1541;
    NadEc0Params& b = block;
    struct Case {
        const char* what;
        const double* value;
        int x, y;
        const char* format;
    };
    const Case cases[] = {
        {"buildings, persistent, permanent, inf", &b.building_factors[0][0][1], 321, 124, "%5.2f"},
        {"buildings, persistent, prestress", &b.building_factors[0][4][0], 262, 124 + 88, "%5.2f"},
        {"buildings, accidental, accidental actions", &b.building_factors[1][5][1], 321, 369 + 110, "%5.2f"},
        {"buildings, seismic, earthquake", &b.building_factors[2][6][0], 262, 745, "%5.2f"},
        {"buildings, serviceability, prestress", &b.building_factors[3][4][1], 321, 861 + 88, "%5.2f"},
        {"buildings, psi0 of A, B", &b.building_combination[0][0], 231, 1113, "%4.2f"},
        {"buildings, psi2,E of E (group 0)", &b.building_combination[2][3], 381, 1157, "%4.2f"},
        {"buildings, psi1 of F (group 1)", &b.building_combination[3][1], 281, 1201, "%4.2f"},
        {"buildings, psi2 of snow (group 2)", &b.building_combination[6][2], 331, 1289, "%4.2f"},
        {"buildings, psi2,E of other actions", &b.building_combination[11][3], 381, 1399, "%4.2f"},
        {"bridges, persistent, variable loads", &b.bridge_factors[0][10][1], 321, s + 123 + 220, "%5.2f"},
        {"bridges, persistent, temperature", &b.bridge_factors[0][12][0], 262, s + 387, "%5.2f"},
        {"bridges, accidental, accidental actions", &b.bridge_factors[1][13][0], 262, s + 795, "%5.2f"},
        {"bridges, seismic, earthquake", &b.bridge_factors[2][14][1], 321, s + 1203, "%5.2f"},
        {"bridges, serviceability, temperature", &b.bridge_factors[3][12][1], 321, s + 1589, "%5.2f"},
        {"road bridges, last row", &b.road_bridge_combination[13][2], 331, s + 1692 + 286, "%4.2f"},
        {"footbridges, first row", &b.footbridge_combination[0][0], 231, s + 2080, "%4.2f"},
        {"railway bridges, row 7", &b.rail_bridge_combination[7][1], 281, s + 2314 + 154, "%4.2f"},
        {"railway bridges, row 8 (two lines)", &b.rail_bridge_combination[8][2], 331, s + 2490, "%4.2f"},
        {"railway bridges, row 9", &b.rail_bridge_combination[9][0], 231, s + 2530, "%4.2f"},
        {"railway bridges, row 10", &b.rail_bridge_combination[10][0], 231, s + 2552, "%4.2f"},
        {"railway bridges, row 30", &b.rail_bridge_combination[30][2], 331, s + 2552 + 440, "%4.2f"},
        {"alpha, one track", &b.rail_factor_a[0], 281, s + 3044, "%4.2f"},
        {"alpha, three tracks", &b.rail_factor_a[2], 281, s + 3088, "%4.2f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageItem* field = Control_Of(items, c.value);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->x1, c.x);
        EXPECT_EQ(field->y1, c.y);
        EXPECT_EQ(field->text, c.format);
    }
    // Rows that hold no value of their situation have no field.
    const double* const without[] = {
        &b.building_factors[0][5][0], &b.building_factors[0][6][1], &b.building_factors[1][6][0],
        &b.building_factors[2][5][0], &b.building_factors[3][6][0], &b.bridge_factors[0][11][0],
        &b.bridge_factors[0][13][0],  &b.bridge_factors[1][14][0],  &b.bridge_factors[2][13][1],
        &b.bridge_factors[3][11][1],  &b.bridge_factors[3][14][0],  &b.rail_bridge_combination[0][1],
        &b.rail_bridge_combination[1][1], &b.rail_bridge_combination[8][1]};
    for (const double* value : without) EXPECT_EQ(Control_Of(items, value), nullptr);
    EXPECT_NE(Control_Of(items, &b.rail_bridge_combination[2][1]), nullptr);
}

TEST_F(NadEc0Page, NotEditableFieldsAreDisabledTitlesStillToggle) {
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        const std::vector<PageItem> items = Fill(editable);
        for (const PageItem& field : Of_Kind(items, "field")) EXPECT_EQ(*field.enabled, editable);
        for (const PageItem& check : Of_Kind(items, "check")) EXPECT_EQ(*check.enabled, 1);
    }
    // A null block leaves the area empty.
    Fill_Nad_Ec0_Sheet(0, nullptr, 1);
    EXPECT_TRUE(Page_Items(0).empty());
}

// Every picture of the page is found by the screen and drawn at its own size:
// the fields lie over its cells only so.
TEST_F(NadEc0Page, PicturesAreFoundAtTheSizeOfTheirPlaces) {
    const std::vector<PageItem> pictures = Of_Kind(Fill(), "bitmap");
    ASSERT_EQ(pictures.size(), 8u);
    Forget_DIBs();
    for (const PageItem& picture : pictures) {
        SCOPED_TRACE(picture.text);
        int w = 0, h = 0;
        ASSERT_EQ(Query_DIB_Size(picture.text.c_str(), &w, &h), 1);
        EXPECT_EQ(w, picture.x2 - picture.x1 + 1);
        EXPECT_EQ(h, picture.y2 - picture.y1 + 1);
    }
}

// The whole page with its pictures, drawn on the screen.
TEST_F(NadEc0Page, WholePageDrawsOnTheScreen) {
    static NadEc0Params* shown = nullptr;
    shown = &block;
    platform_test::EnvironmentOverride pictures{"DATA", GK_BINARY_DIR "/data"};
    EXPECT_GE(Write_Page_Pictures("ec0_page", [](int area) { Fill_Nad_Ec0_Sheet(area, shown, 1); }), 4);
}

}  // namespace
