// The older build of the loads page: its pictures, the table's width by
// configuration and the table kept or rebuilt with its rows.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog/dialog_fixture.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "joint/joint_loads.h"
#include "sheets/load_table.h"
#include "sheets/loads_page_variant.h"

namespace {

class LoadsPageVariant : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Load_Table();
        Reset_Loads_Page_Variant();
        Reset_Table_Editors();
        area = Define_Scrollable_View_Area(0, 0, 1200, 900, 1, 1);
        std::memset(cases, 0, sizeof cases);
        std::strcpy(cases[0].name, "LF 1");
        cases[0].V1z = 50000;  // 50 kN
        std::strcpy(cases[1].name, "LF 2");
        cases[1].V1z = 70000;
    }
    void TearDown() override {
        Reset_Loads_Page_Variant();
        Reset_Load_Table();
        DialogTest::TearDown();
    }
    std::vector<const AreaItem*> Bitmaps() {
        std::vector<const AreaItem*> out;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kItemBitmap) out.push_back(i);
        return out;
    }
    void Build(int cut, int type, int a, int b, int variant) {
        int y = 20;
        Build_Loads_Page_Variant(2, cases, cut, type, a, b, variant, area, 10, &y);
    }
    int area = -1;
    JointLoadCase cases[2];
};

TEST_F(LoadsPageVariant, PicturesAndWidthOfFlagAOnly) {
    // Cut mode 2, flag A only, variant 1: the "1a" pictures and a table
    // 464 wide from x + 5 at y + 70.
    Build(2, 1, 1, 0, 1);
    const auto bitmaps = Bitmaps();
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_STREQ(bitmaps[0]->text, "DI3_gelenkiglasten_1a.bmp");
    EXPECT_EQ(bitmaps[0]->x1, 10);
    EXPECT_EQ(bitmaps[0]->y1, 20);
    EXPECT_STREQ(bitmaps[1]->text, "DI3_gelenkiglasten_1a_pic.bmp");
    EXPECT_EQ(Loads_Page_Variant_Width(), 464);
    int left = 0, top = 0;
    Load_Table_Origin(&left, &top);
    EXPECT_EQ(left, 15);
    EXPECT_EQ(top, 90);
    EXPECT_EQ(Table_Row_Count(Loads_Page_Variant_Table()), 2);
    Finish_Loads_Page_Variant();
    EXPECT_EQ(Shown_Load_Table(), Loads_Page_Variant_Table());
}

TEST_F(LoadsPageVariant, WidthByConfiguration) {
    struct Case {
        int cut, a, b, variant, width;
        const char* sign;  // null: no pictures
    };
    const Case cases_[] = {
        {1, 0, 0, 0, 874, "DI3_gelenkiglasten_x.bmp"}, {1, 0, 0, 1, 710, "DI3_gelenkiglasten.bmp"},
        {1, 1, 0, 0, 710, "DI3_gelenkiglasten_x.bmp"}, {1, 0, 1, 0, 546, "DI3_gelenkiglasten_x.bmp"},
        {2, 0, 0, 0, 628, "DI3_gelenkiglasten_1x.bmp"}, {3, 0, 0, 1, 546, "DI3_gelenkiglasten_2.bmp"},
        {3, 1, 1, 1, 382, "DI3_gelenkiglasten_2.bmp"},  {2, 0, 1, 1, 464, "DI3_gelenkiglasten_1b.bmp"},
        {0, 0, 0, 1, 382, nullptr},
    };
    for (const Case& c : cases_) {
        SCOPED_TRACE("cut " + std::to_string(c.cut) + " A " + std::to_string(c.a) + " B " + std::to_string(c.b) +
                     " variant " + std::to_string(c.variant));
        Clear_View_Area(area);
        Build(c.cut, 3, c.a, c.b, c.variant);
        EXPECT_EQ(Loads_Page_Variant_Width(), c.width);
        const auto bitmaps = Bitmaps();
        if (!c.sign) {
            EXPECT_TRUE(bitmaps.empty());
            continue;
        }
        ASSERT_EQ(bitmaps.size(), 2u);
        EXPECT_STREQ(bitmaps[0]->text, c.sign);
        // the wide pictures of variant 0 are 875 wide
        const bool wide = std::string(c.sign).find("x.bmp") != std::string::npos;
        EXPECT_EQ(bitmaps[0]->x2 - bitmaps[0]->x1, wide ? 875 : 715);
        EXPECT_EQ(bitmaps[1]->x1, 590);
    }
    // the connection picture is the type's own: fin plate "f", end plate
    // "s", cleats "w", none "o"
    struct Type {
        int cut, type, variant;
        const char* picture;
    };
    const Type types[] = {
        {3, 3, 0, "DI3_gelenkiglasten_f2x_pic.bmp"}, {1, 2, 1, "DI3_gelenkiglasten_s_pic.bmp"},
        {1, 0, 1, "DI3_gelenkiglasten_w_pic.bmp"},   {2, 1, 0, "DI3_gelenkiglasten_w1x_pic.bmp"},
        {1, 4, 1, "DI3_gelenkiglasten_o_pic.bmp"},
    };
    for (const Type& t : types) {
        SCOPED_TRACE(t.picture);
        Clear_View_Area(area);
        Build(t.cut, t.type, 0, 0, t.variant);
        ASSERT_EQ(Bitmaps().size(), 2u);
        EXPECT_STREQ(Bitmaps()[1]->text, t.picture);
    }
}

TEST_F(LoadsPageVariant, TableKeptOrRebuiltWithItsRows) {
    Build(1, 1, 0, 0, 1);
    const int first = Loads_Page_Variant_Table();
    // An edited table: a third row appended.
    LoadTableRow row{};
    std::strcpy(row.name, "LF 3");
    Append_Table_Row(first, &row);
    // The same configuration keeps the table and its rows.
    Build(1, 1, 0, 0, 1);
    EXPECT_EQ(Loads_Page_Variant_Table(), first);
    EXPECT_EQ(Table_Row_Count(first), 3);
    // Another cut mode makes a new table with the old one's rows.
    Build(2, 1, 0, 0, 1);
    EXPECT_EQ(Table_Row_Count(Loads_Page_Variant_Table()), 3);
    EXPECT_EQ(Loads_Page_Variant_Width(), 546);
    // Another picture variant with the same cut mode and flags is another
    // configuration too: the table takes the wide width, rows kept.
    Build(2, 1, 0, 0, 0);
    EXPECT_EQ(Loads_Page_Variant_Width(), 628);
    EXPECT_EQ(Table_Row_Count(Loads_Page_Variant_Table()), 3);
    auto* r = static_cast<LoadTableRow*>(First_Table_Row(Loads_Page_Variant_Table()));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->name).substr(0, 4), "LF 1");
    EXPECT_NEAR(r->V1z, 50.0, 1e-9);  // kN in the table
}

// The table the older build shows on the page goes back into the record
// like the page's own: its rows become the cases in force.
TEST_F(LoadsPageVariant, ItsShownTableGoesBackIntoTheRecord) {
    Build(2, 1, 0, 0, 1);
    Finish_Loads_Page_Variant();
    JointLoadSet set;
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    ASSERT_EQ(Switch_Load_Table(&set), 0);
    ASSERT_EQ(set.count, 2);
    EXPECT_EQ(std::string(set.cases_b[1].name).substr(0, 4), "LF 2");
    EXPECT_NEAR(set.cases_b[0].V1z, 50000.0, 1e-6);
    EXPECT_NEAR(set.cases_b[1].V1z, 70000.0, 1e-6);
    EXPECT_EQ(Table_Row_Count(Loads_Page_Variant_Table()), 2) << "the builder keeps its table";
    JointLoads_Release(&set);
}

}  // namespace
