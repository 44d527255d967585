// The EN 1995 page: the sections over their pictures, the clause table, the
// crack-factor rule and the enabling of the fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex_pages/nad_ec5_page.h"
#include "dialog/view_area.h"
#include "nad_offer_fixture.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"

namespace {

class NadEc5Page : public NadOfferTest {
protected:
    void SetUp() override {
        NadOfferTest::SetUp();
        Reset_Nad_Ec5_Page();
        NadEc5Params_Defaults(&block);
    }
    void TearDown() override {
        Reset_Nad_Ec5_Page();
        NadOfferTest::TearDown();
    }
    // The EC5 item string is the sixth of the annex line.
    void Offer(const std::string& ec5_items) { Offer_Line("1 1 1 1 1 " + ec5_items + " 1 1 1 1"); }
    std::vector<PageItem> Fill(int editable = 1) {
        Fill_Nad_Ec5_Sheet(0, &block, editable);
        return Page_Items(0);
    }
    static const PageItem* Find(const std::vector<PageItem>& items, const std::string& kind, const std::string& text) {
        for (const PageItem& item : items)
            if (item.kind == kind && item.text == text) return &item;
        return nullptr;
    }
    // The section titles (check boxes with a text) in page order.
    static std::vector<PageItem> Titles(const std::vector<PageItem>& items) {
        std::vector<PageItem> out;
        for (const PageItem& item : Of_Kind(items, "check"))
            if (item.text.find_first_not_of(' ') != std::string::npos) out.push_back(item);
        return out;
    }

    ReservedPageAreas areas;
    NadEc5Params block{};
};

const char* const kTitles[9] = {"Materialsicherheitsbeiwerte",
                                "Modifikationsbeiwerte",
                                "Verformungsbeiwerte",
                                "Verformungsgrenzwerte",
                                "Tragf\x84higkeit: Rissfaktor",
                                "Tragf\x84higkeit: Nachweis der Torsionsspannungen",
                                "Gebrauchstauglichkeit: 3. Teilnachweis",
                                "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                                "EN 1995-1-1 (Eurocode 5, Grundnorm)"};

TEST_F(NadEc5Page, TopTextMaterialFactorsAndTheNextTitle) {
    const std::vector<PageItem> items = Fill();  // no registry entry: every item
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].kind, "text");
    EXPECT_EQ(items[0].text, "Parameter f\x81r alle tumo-Stabwerksprogramme");
    EXPECT_EQ(items[0].x1, 6);
    EXPECT_EQ(items[0].y1, 20);
    EXPECT_EQ(items[1].kind, "rect");  // the first band: 45 - 13 to 45 + 6
    Expect_Corners(items[1], 4, 32, 382, 51);
    EXPECT_EQ(items[1].colour, Nearest_RGB_Color(205, 254, 244));
    EXPECT_EQ(items[2].kind, "check");
    EXPECT_EQ(items[2].text, kTitles[0]);
    EXPECT_EQ(items[2].x1, 26);
    EXPECT_EQ(items[2].y1, 45);

    const std::vector<PageItem> boxes = Of_Kind(items, "box");
    ASSERT_GE(boxes.size(), 2u);
    Expect_Corners(boxes[0], 16, 58, 410, 198);
    EXPECT_EQ(*static_cast<const int*>(boxes[0].data), 5);
    EXPECT_EQ(*static_cast<const int*>(boxes[1].data), 8);
    EXPECT_EQ(boxes[1].y1, 45 + 148);

    struct Case {
        const double* value;
        int x, y;
    };
    const Case fields[] = {{&block.gamma_m_solid, 201, 94},
                           {&block.gamma_m_glulam, 201, 116},
                           {&block.gamma_m_accidental, 201, 170},
                           {&block.gamma_m_fire, 201, 228}};
    const std::vector<PageItem> all = Of_Kind(items, "field");
    ASSERT_GE(all.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].number, fields[i].value);
        EXPECT_EQ(all[i].x1, fields[i].x);
        EXPECT_EQ(all[i].y1, fields[i].y);
        EXPECT_EQ(all[i].text, "%4.2f");
    }
    const std::vector<PageItem> titles = Titles(items);
    ASSERT_EQ(titles.size(), 9u);
    EXPECT_EQ(titles[1].text, kTitles[1]);
    EXPECT_EQ(titles[1].y1, 308);  // 45 + 263
}

TEST_F(NadEc5Page, SectionsMoveByWhatIsOfferedAndOpen) {
    // From the first title: open sections take 263, 310, 120, 165, 185, 140,
    // 160 and 65; the clause table's check box stands 15 below its t.
    const int open[8] = {263, 310, 120, 165, 185, 140, 160, 65};
    std::vector<int> want_with_item_0;
    int t = 45;
    for (int k = 0; k < 8; ++k) {
        want_with_item_0.push_back(t);
        t += open[k];
    }
    want_with_item_0.push_back(t + 15);
    struct Case {
        const char* items;
        std::vector<int> title_y;
    };
    std::vector<int> without_item_0;
    for (int k = 0; k < 7; ++k) without_item_0.push_back(want_with_item_0[k] - 25);
    without_item_0.push_back(want_with_item_0[8] - 25 - 65);  // no slenderness section
    const Case cases[] = {
        {"111111111", want_with_item_0},
        {"011111111", without_item_0},  // every section 25 higher
        {"000000010", {35}},            // only the clause table: band 22 to 41
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Offer(c.items);
        const std::vector<PageItem> titles = Titles(Fill());
        std::vector<int> ys;
        for (const PageItem& title : titles) ys.push_back(title.y1);
        EXPECT_EQ(ys, c.title_y);
    }
    EXPECT_EQ(Of_Kind(Page_Items(0), "rect")[0].y1, 22);
    EXPECT_EQ(Of_Kind(Page_Items(0), "rect")[0].y2, 41);

    // Every section closed: each title 25 below the one before.
    Offer("111111111");
    for (const PageItem& title : Titles(Fill())) *title.value = 0;
    std::vector<int> ys;
    for (const PageItem& title : Titles(Fill())) ys.push_back(title.y1);
    EXPECT_EQ(ys, (std::vector<int>{45, 70, 95, 120, 145, 170, 195, 220, 245 + 15}));
    EXPECT_TRUE(Of_Kind(Page_Items(0), "field").empty());
}

TEST_F(NadEc5Page, OptionsAndFactorsOfTheClauseTable) {
    Offer("000000010");  // t = 20
    struct Case {
        const char* what;
        int extended;
        const void* value;
        int x, y;  // -1: not on the page
    };
    const Case cases[] = {
        {"table NA.1", 0, &block.use_table_na1, 62, 20 + 98},
        {"solid timber", 0, &block.gamma_m_solid, 136, 20 + 144},
        {"glulam", 0, &block.gamma_m_glulam, 136, 20 + 162},
        {"cross-laminated", 0, &block.gamma_m_clt, 136, 20 + 180},
        {"punched plates", 0, &block.gamma_m_product[7], 136, 20 + 324},
        {"accidental", 0, &block.gamma_m_accidental, 136, 20 + 342},
        {"kcr solid in the table", 0, &block.k_cr_solid, 136, 20 + 383},
        {"kcr other in the table", 0, &block.k_cr_other, 136, 20 + 401},
        {"no steel row", 0, &block.gamma_m_product[8], -1, -1},
        {"no option NA.11", 0, &block.use_na11, -1, -1},
        {"steel", 1, &block.gamma_m_product[8], 136, 20 + 360},
        {"plasterboard", 1, &block.gamma_m_product[9], 136, 20 + 378},
        {"table NA.4", 1, &block.use_table_na4, 62, 20 + 419},
        {"table NA.15", 1, &block.use_table_na15, 62, 20 + 460},
        {"NA.11", 1, &block.use_na11, 62, 20 + 501},
        {"threaded rods", 1, &block.threaded_rods, 62, 20 + 588},
        {"lateral-torsional buckling", 1, &block.ltb_by_annex, 62, 20 + 629},
        {"simplified fasteners", 1, &block.fasteners_simplified, 62, 20 + 670},
        {"NA.20", 1, &block.reduce_short_panels, 62, 20 + 711},
        {"NA.7", 1, &block.hole_plus_1mm, 62, 20 + 780},
        {"no kcr field", 1, &block.k_cr_solid, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block.variant = c.extended;
        const std::vector<PageItem> items = Fill();
        const PageItem* item = Control_Of(items, c.value);
        if (c.x < 0) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x1, c.x);
        EXPECT_EQ(item->y1, c.y);
    }
    // A row of "18, then 20": the clause with frames of 18, the texts with
    // frames of 20 at the same y.
    block.variant = 0;
    const std::vector<PageItem> items = Fill();
    const PageItem* clause = Find(items, "text", "(2)P");
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->y1, 118);
    std::vector<int> frame_bottoms;
    for (const PageItem& r : Of_Kind(items, "rect"))
        if (r.y1 == 108) frame_bottoms.push_back(r.y2);
    EXPECT_EQ(frame_bottoms, (std::vector<int>{136, 136, 138, 138}));
    EXPECT_EQ(Find(items, "text", "Klassen der Lasteinwirkungsdauer")->font, Find(items, "text", "Vollholz")->font);
}

TEST_F(NadEc5Page, CrackFactorRuleEnablesItsFieldsAtTheNextBuild) {
    Offer("000001010");  // the crack section from 20 and the clause table below it
    block.variant = 1;
    block.k_cr_by_code = 2;
    std::vector<PageItem> items = Fill();
    const PageItem* solid = Control_Of(items, &block.k_cr_solid);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->x1, 187);
    EXPECT_EQ(solid->y1, 92);
    EXPECT_EQ(*solid->enabled, 0);
    const std::vector<PageItem> radios = Of_Kind(items, "radio");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0].x1, 114);
    EXPECT_EQ(radios[0].y1, 93);
    EXPECT_EQ(radios[1].y1, 136);
    EXPECT_EQ(radios[1].x2, 2);
    EXPECT_EQ(radios[1].value, &block.k_cr_by_code);

    // The rule's check box: on, at 20 + 185 + 547, its change callback set.
    const Scrollable_View_Area* area = View_Area(0);
    const AreaItem* rule = nullptr;
    for (const AreaItem* item = area->first_item; item; item = item->next)
        if (item->kind == kItemCheckbox && item->y1 == 205 + 547) rule = item;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(*rule->variable, 1);
    EXPECT_EQ(rule->change_callback, NAD_EC5_Crack_Factor_Changed);
    EXPECT_NE(Find(items, "text", "   cr nach NA-DE anwenden"), nullptr);

    // Cleared: the Eurocode's factors at once, their fields open next time.
    *rule->variable = 0;
    rule->change_callback(0, nullptr);
    EXPECT_EQ(block.k_cr_by_code, 1);
    EXPECT_EQ(*solid->enabled, 0);
    items = Fill();
    EXPECT_EQ(*Control_Of(items, &block.k_cr_other)->enabled, 1);
    NAD_EC5_Crack_Factor_Changed(1, nullptr);
    EXPECT_EQ(block.k_cr_by_code, 2);

    // Before any build the callback changes nothing.
    Reset_Nad_Ec5_Page();
    NAD_EC5_Crack_Factor_Changed(0, nullptr);
    EXPECT_EQ(block.k_cr_by_code, 2);
}

TEST_F(NadEc5Page, NotEditableEverythingButTheTitlesIsDisabled) {
    block.variant = 1;
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        const std::vector<PageItem> items = Fill(editable);
        int controls = 0;
        for (const PageItem& item : items) {
            if (item.kind != "field" && item.kind != "radio" && item.kind != "check") continue;
            const bool title = item.kind == "check" && item.text.find_first_not_of(' ') != std::string::npos;
            EXPECT_EQ(*item.enabled, title ? 1 : editable) << item.kind << " at " << item.x1 << ", " << item.y1;
            ++controls;
        }
        // Fields 4 + 15 + 3 + 6 + 2 + 2 + 1 of the sections, the kmod box,
        // 2 + 2 radios, 9 titles, 14 factors and 12 options of the table.
        EXPECT_EQ(controls, 33 + 1 + 4 + 9 + 14 + 12);
    }
    Fill_Nad_Ec5_Sheet(0, nullptr, 1);
    EXPECT_TRUE(Page_Items(0).empty());
}

// The strip holds the nine bands the pictures are cut from (the lowest,
// picture 9, from row 940, 109 high; pictures 6 to 9 are 376 wide).
TEST_F(NadEc5Page, StripHoldsEveryPicture) {
    Forget_DIBs();
    int w = 0, h = 0;
    ASSERT_EQ(Query_DIB_Size(GK_BINARY_DIR "/data/NAD/EC5FendaNads.bmp", &w, &h), 1);
    EXPECT_EQ(w, 376);
    EXPECT_GE(h, 940 + 109);
}

// The whole page with its pictures, drawn on the screen.
TEST_F(NadEc5Page, WholePageDrawsOnTheScreen) {
    static NadEc5Params* shown = nullptr;
    shown = &block;
    block.variant = 1;
    platform_test::EnvironmentOverride pictures{"DATA", GK_BINARY_DIR "/data"};
    EXPECT_GE(Write_Page_Pictures("ec5_page", [](int area) { Fill_Nad_Ec5_Sheet(area, shown, 1); }), 3);
}

}  // namespace
