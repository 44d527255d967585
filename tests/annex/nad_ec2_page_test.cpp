// The concrete page of the annex dialog: its sections, the rows offered to
// the application, the choice of a fixed value or a formula factor with its
// picture, the German annex rules and the page that cannot be edited.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annex_pages/nad_ec2_page.h"
#include "annex/nad_ec2_params.h"
#include "annex_fixture.h"
#include "dialog/view_area.h"
#include "platform/window/drawing.h"

namespace {

class NadEc2Page : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
        Reset_Nad_Ec2_Page();
        NadEc2Params_Defaults(&block);
    }
    void TearDown() override {
        Reset_Nad_Ec2_Page();
        AnnexTest::TearDown();
    }
    // Registers application 150 with the EC2 item string (the third string
    // of the registry's annex line) and makes it current.
    void Offer(const std::string& ec2_items) {
        ASSERT_TRUE(exec.write("Q8/APP0150.DEF", "#NADS -1\n1 1 " + ec2_items + " 1 1 1 1 1 1 1\n"));
        app_.reset();
        app_ = std::make_unique<platform_test::EnvironmentOverride>("KSV_APPLICATION_NUMBER", "150");
    }
    // The 33 positions with the given ones set.
    static std::string Items(const std::vector<int>& on) {
        std::string s(33, '0');
        for (int i : on) s[i] = '1';
        return s;
    }
    std::vector<PageItem> Fill(int editable = 1) {
        Fill_Nad_Ec2_Sheet(0, &block, editable);
        return Page_Items(0);
    }
    static std::vector<PageItem> Of_Kind(const std::vector<PageItem>& items, const std::string& kind) {
        std::vector<PageItem> out;
        for (const PageItem& item : items)
            if (item.kind == kind) out.push_back(item);
        return out;
    }
    // The first item of the kind with the text; kind "" when none.
    static PageItem Find(const std::vector<PageItem>& items, const std::string& kind, const std::string& text) {
        for (const PageItem& item : items)
            if (item.kind == kind && item.text == text) return item;
        return {};
    }
    // Whether a text item with the text stands at the height.
    static bool Has_Text(const std::vector<PageItem>& items, const std::string& text, int y) {
        for (const PageItem& item : items)
            if (item.kind == "text" && item.text == text && item.y1 == y) return true;
        return false;
    }
    // Builds the page with the bridges section closed.
    std::vector<PageItem> Fill_Without_Bridges() {
        for (const PageItem& c : Of_Kind(Fill(), "check"))
            if (c.text.rfind("EN 1992-2 ", 0) == 0) *c.value = 0;
        return Fill();
    }
    // The field editing the value; kind "" when none.
    static PageItem Field_Of(const std::vector<PageItem>& items, const double* value) {
        for (const PageItem& item : items)
            if (item.kind == "field" && item.number == value) return item;
        return {};
    }

    ReservedPageAreas areas;
    NadEc2Params block{};

private:
    std::unique_ptr<platform_test::EnvironmentOverride> app_;
};

TEST_F(NadEc2Page, TheBuildingsSectionStartsWithItsBandTitleAndHeading) {
    Offer(Items({0, 30}));
    const std::vector<PageItem> items = Fill();
    const std::vector<PageItem> checks = Of_Kind(items, "check");
    ASSERT_EQ(checks.size(), 1u);  // neither fire nor bridges offered
    EXPECT_EQ(checks[0].text, "EN 1992-1-1 (Eurocode 2, Hochbau)");
    EXPECT_EQ(checks[0].x1, 26);
    EXPECT_EQ(checks[0].y1, 20);
    EXPECT_EQ(checks[0].x2, 1);  // open at the start
    EXPECT_EQ(*checks[0].enabled, 1);
    const PageItem band = items[0];
    EXPECT_EQ(band.kind, "rect");
    EXPECT_EQ((std::vector<int>{band.x1, band.y1, band.x2, band.y2}), (std::vector<int>{4, 7, 382, 26}));
    EXPECT_EQ(Find(items, "text", "Kapitel").y1, 50);
    EXPECT_EQ(Find(items, "text", "Erl\x84uterung").x1, 206);
    EXPECT_EQ(Find(items, "text", "2.4.2.4").y1, 80);
    // γc and γs of the persistent situation in the third row; item 1 is off,
    // so the fatigue row is missing.
    EXPECT_EQ(Field_Of(items, &block.gamma_c[0]).y1, 80 + 23 + 24);
    EXPECT_EQ(Field_Of(items, &block.gamma_c[0]).x1, 76);
    EXPECT_EQ(Field_Of(items, &block.gamma_s[0]).x1, 136);
    EXPECT_EQ(Field_Of(items, &block.gamma_c[1]).kind, "");
    EXPECT_EQ(Find(items, "text", "Erm\x81" "dung").kind, "");
    EXPECT_EQ(Field_Of(items, &block.gamma_c_ser).y1, 80 + 23 + 24 + 18 + 7);
}

TEST_F(NadEc2Page, RowsFollowTheItemsOffered) {
    struct Case {
        std::string what;
        std::vector<int> items;
        std::vector<std::string> shown, absent;
    };
    const std::vector<Case> cases = {
        {"shear off hides every row of 6.2.2 to 6.2.5 and of 11 to 16",
         {11, 12, 13, 14, 15, 16, 30},
         {},
         {"6.2.2", "6.2.3", "6.2.4", "6.2.5", "6.3.2(4)", "11.6.1", "11.6.2", "12.6.3"}},
        {"shear on with its neighbours", {10, 11, 13, 15, 16, 30}, {"6.2.2", "6.2.3", "6.2.4", "6.2.5", "6.3.2(4)", "12.6.3"},
         {"11.6.1", "11.6.2"}},
        {"without the buildings part 3.1.6, 6.2.2(1), 6.2.3, 6.8.7, 9.5.2 go",
         {2, 3, 10, 17, 25, 31},
         {"6.2.2", "(6)", "6.8.4"},
         {"3.1.6", "6.2.3", "6.8.7", "9.5.2", "2.4.2.4"}},
        {"cover and imperfection", {6, 32, 30}, {"4.4.1.2", "4.4.1.3", "5.2"}, {"5.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Annex_State();
        Reset_Nad_Ec2_Page();
        Offer(Items(c.items));
        const std::vector<PageItem> items = Fill_Without_Bridges();
        for (const std::string& clause : c.shown) EXPECT_EQ(Find(items, "text", clause).x1, 10) << clause;
        for (const std::string& clause : c.absent) EXPECT_EQ(Find(items, "text", clause).kind, "") << clause;
    }
    // Item 0 off: the first clause offered stands at y 80.
    Reset_Annex_State();
    Reset_Nad_Ec2_Page();
    Offer(Items({6, 30}));
    EXPECT_EQ(Find(Fill(), "text", "4.4.1.2").y1, 80);
    // Item 10 off: nothing of the shear fields either.
    Reset_Annex_State();
    Offer(Items({11, 12, 13, 14, 15, 16, 30}));
    const std::vector<PageItem> items = Fill();
    for (const double* value : {&block.nu_t, &block.nu_l_torsion, &block.k_p, &block.roughness_c[0], &block.k_flange})
        EXPECT_EQ(Field_Of(items, value).kind, "");
}

TEST_F(NadEc2Page, AValueOrAFormulaFactorInBothModes) {
    struct Case {
        std::string what;
        std::vector<int> items;
        int* mode;
        double* x;
        int value_x;
        std::string value_format;
        int factor_x;
        std::string factor_format;
        std::string label;  // the mode-2 text right of the symbol
    };
    const std::vector<Case> cases = {
        {"k2 of 5.5", {7, 30}, &block.rule_form[3], &block.k_redistribution[1], 136, "%5.2f", 136, "%5.2f",
         "= Funktion von x"},
        {"vmin per gamma c", {10, 30}, &block.rule_form[5], &block.v_min, 136, "%5.3f", 121, "%6.4f",
         "= Funkt. von x"},
        {"nu l with eta 1", {10, 14, 30}, &block.rule_form[8], &block.nu_l, 121, "%5.3f", 136, "%5.3f",
         "= Funktion von x"},
        {"As,vmin with its own value format", {26, 30}, &block.rule_form[2], &block.as_vmin_wall, 136, "%5.2f", 136,
         "%5.3f", "= Funkt. von x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offer(Items(c.items));
        for (int mode : {1, 2}) {
            *c.mode = mode;
            const std::vector<PageItem> items = Fill();
            std::vector<PageItem> radios;
            for (const PageItem& r : Of_Kind(items, "radio"))
                if (r.value == c.mode) radios.push_back(r);
            ASSERT_EQ(radios.size(), 2u);
            EXPECT_EQ(radios[0].x1, 55);
            EXPECT_EQ(radios[0].x2, 1);
            EXPECT_EQ(radios[1].x2, 2);
            EXPECT_EQ(radios[1].y1, radios[0].y1 + 18);
            const int y = radios[0].y1;
            const PageItem field = Field_Of(items, c.x);
            if (mode == 1) {
                EXPECT_EQ((std::vector<int>{field.x1, field.y1}), (std::vector<int>{c.value_x, y}));
                EXPECT_EQ(field.text, c.value_format);
                EXPECT_TRUE(Has_Text(items, "(Funktion wird ignoriert)", y + 18));
                EXPECT_TRUE(Has_Text(items, "   x    ", y + 18));
                EXPECT_FALSE(Has_Text(items, c.label, y));
                if (c.value_x == 121) {
                    EXPECT_TRUE(Has_Text(items, "\xC1", y)) << "followed by eta 1";
                }
            } else {
                EXPECT_EQ((std::vector<int>{field.x1, field.y1}), (std::vector<int>{c.factor_x, y + 18}));
                EXPECT_EQ(field.text, c.factor_format);
                EXPECT_TRUE(Has_Text(items, c.label, y));
                EXPECT_TRUE(Has_Text(items, "   mit x =", y + 18));
                EXPECT_FALSE(Has_Text(items, "(Funktion wird ignoriert)", y + 18));
                if (c.factor_x == 121) {
                    EXPECT_TRUE(Has_Text(items, "/\xC0", y + 18)) << "followed by /gamma c";
                }
            }
        }
        Reset_Annex_State();
    }
}

TEST_F(NadEc2Page, TheTorsionFactorsShowTheShearModeAndNeverChangeIt) {
    Offer(Items({10, 11, 12, 14, 30}));
    const std::vector<PageItem> items = Fill();
    int shear = 0, torsion = 0;
    for (const PageItem& r : Of_Kind(items, "radio")) {
        if (r.value == &block.rule_form[6]) (*r.enabled ? shear : torsion)++;
        if (r.value == &block.rule_form[8] && *r.enabled == 0) ++torsion;
    }
    EXPECT_EQ(shear, 2);
    EXPECT_EQ(torsion, 4);  // ν of 6.3.2(4) and νl of the lightweight torsion
    EXPECT_EQ(Field_Of(items, &block.nu_t).text, "%5.3f");
    EXPECT_EQ(Field_Of(items, &block.nu_l_torsion).kind, "field");
}

TEST_F(NadEc2Page, TheGermanRulesFixKAndKmAndReferToTheAnnex) {
    Offer(Items({8, 10, 13, 21, 24, 26, 27, 28, 29, 30}));
    block.variant = 1;
    block.k_hsc = 1.1;
    block.k_m_hsc = 0.95;
    for (int i = 0; i < kNadEc2RuleForms; ++i) block.rule_form[i] = 2;
    Fill();  // opens nothing: the fire section is closed at the start
    EXPECT_EQ(block.k_hsc, 1.0);
    EXPECT_EQ(block.k_m_hsc, 1.0);
    const PageItem fire = Of_Kind(Page_Items(0), "check")[1];
    EXPECT_EQ(fire.text, "EN 1992-1-2 (Eurocode 2, Brandfall)");
    *fire.value = 1;
    const std::vector<PageItem> items = Fill();
    for (const double* k : {&block.k_hsc, &block.k_m_hsc}) {
        const PageItem field = Field_Of(items, k);
        ASSERT_EQ(field.kind, "field");
        EXPECT_EQ(*field.enabled, 0) << "not editable";
        EXPECT_EQ(*field.number, 1.0);
        EXPECT_EQ(field.text, "%5.3f");
    }
    // λlim only the symbol and the reference; kp the reference in place of
    // its field; the formula choices the note and the reference without a field.
    int references = 0;
    for (const PageItem& t : Of_Kind(items, "text"))
        if (t.text == "s. NA-DE") ++references;
    EXPECT_EQ(references, 1 + 1 + 3);
    EXPECT_EQ(Find(items, "text", "s. NA-DE").x1, 97);
    for (const double* x : {&block.lambda_lim, &block.k_p, &block.as_min_beam, &block.rho_w_min, &block.as_vmin_wall})
        EXPECT_EQ(Field_Of(items, x).kind, "");
    for (const PageItem& r : Of_Kind(items, "radio")) EXPECT_NE(r.value, &block.rule_form[15]);
    // In mode 1 the value stands, with the note but without the x label.
    block.rule_form[0] = 1;
    const std::vector<PageItem> fixed = Fill();
    EXPECT_EQ(Field_Of(fixed, &block.as_min_beam).x1, 136);
    EXPECT_EQ(Find(fixed, "text", "   x    ").kind, "") << "only the other choices in mode 1 have it";
}

TEST_F(NadEc2Page, NotEditableShowsEveryFieldLockedAndTheTableNotes) {
    Offer(Items({0, 1, 6, 19, 27, 30, 31}));
    for (int editable : {1, 0}) {
        const std::vector<PageItem> items = Fill(editable);
        int fields = 0;
        for (const PageItem& f : Of_Kind(items, "field")) {
            ++fields;
            if (f.number != &block.gamma_M_fi) {
                EXPECT_EQ(*f.enabled, editable);
            }
        }
        EXPECT_GT(fields, 30);
        for (const PageItem& c : Of_Kind(items, "check")) EXPECT_EQ(*c.enabled, 1) << "the sections still open";
        for (const char* note : {"f\x81r die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
            EXPECT_EQ(Find(items, "text", note).kind, editable ? "" : "text") << note;
    }
    EXPECT_EQ(Find(Page_Items(0), "text", "(vgl. Tabelle 7.4N)").x1, 301);
}

TEST_F(NadEc2Page, FireAndBridgeSectionsOpenAndClose) {
    Offer(Items({0, 1, 2, 27, 30, 31}));
    // Buildings open, fire closed (30 below the last row), bridges open 30 below it.
    std::vector<PageItem> items = Fill();
    std::vector<PageItem> checks = Of_Kind(items, "check");
    ASSERT_EQ(checks.size(), 3u);
    const int fire_title = checks[1].y1;
    EXPECT_EQ(checks[1].x2, 0);
    EXPECT_EQ(checks[2].y1, fire_title + 30);
    EXPECT_EQ(checks[2].text, "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)");
    // The bridges' rows: persistent situation, both prestress rows, αcc.
    const int bridges = checks[2].y1;
    EXPECT_EQ(Field_Of(items, &block.bridge_gamma_c[0]).y1, bridges + 60 + 23 + 24);
    EXPECT_EQ(Field_Of(items, &block.p_sup_post).x1, 76);
    EXPECT_EQ(Field_Of(items, &block.p_inf_post).x1, 136);
    EXPECT_EQ(Field_Of(items, &block.bridge_alpha_cc).kind, "field");
    EXPECT_EQ(Field_Of(items, &block.bridge_alpha_ct).kind, "");

    // Buildings closed, fire opened: the fire bar moves up under the first.
    *checks[0].value = 0;
    *checks[1].value = 1;
    items = Fill();
    checks = Of_Kind(items, "check");
    EXPECT_EQ(checks[1].y1, 50);
    EXPECT_EQ(Field_Of(items, &block.gamma_c[0]).kind, "");
    EXPECT_EQ(Field_Of(items, &block.gamma_M_fi).y1, 50 + 60 + 21);
    std::vector<PageItem> classes;
    for (const PageItem& r : Of_Kind(items, "radio"))
        if (r.value == &block.rule_form[13] || r.value == &block.rule_form[14]) classes.push_back(r);
    ASSERT_EQ(classes.size(), 5u);
    EXPECT_EQ((std::vector<int>{classes[0].x1, classes[1].x1, classes[2].x1, classes[3].x1, classes[4].x1}),
              (std::vector<int>{132, 182, 127, 157, 187}));
    EXPECT_EQ(classes[1].text, "X");
    EXPECT_EQ(classes[1].x2, 1);

    // Item 1 off: only the first situation and the first prestress row.
    Reset_Annex_State();
    Offer(Items({0, 31}));
    items = Fill();
    EXPECT_EQ(Field_Of(items, &block.bridge_gamma_c[1]).kind, "");
    EXPECT_EQ(Field_Of(items, &block.p_sup_pre).kind, "field");
    EXPECT_EQ(Field_Of(items, &block.p_sup_post).kind, "");
}

TEST_F(NadEc2Page, EveryFormulaPictureIsDrawnAtTheSizeThePageGivesIt) {
    Offer(std::string(33, '1'));
    *Of_Kind(Fill(), "check")[1].value = 1;  // the fire section too
    const std::vector<PageItem> bitmaps = Of_Kind(Fill(), "bitmap");
    ASSERT_EQ(bitmaps.size(), 17u);  // 14 buildings, 1 fire, 2 bridges
    platform_test::EnvironmentOverride no_data("DATA", nullptr);  // the pictures of the build
    for (const PageItem& b : bitmaps) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ(b.text.rfind("NAD\\NAD_Func", 0), 0u);
        EXPECT_EQ(b.x1, 206);
        EXPECT_EQ(b.x2, 382);
        int w = 0, h = 0;
        ASSERT_EQ(Query_DIB_Size(b.text.c_str(), &w, &h), 1) << "drawn by the bitmap generator";
        EXPECT_EQ(w, b.x2 - b.x1 + 1);
        EXPECT_EQ(h, b.y2 - b.y1 + 1);
    }
}

}  // namespace

namespace {

// The whole page with every item and every section open on the headless
// screen, with the formula pictures of the build, written as PNG files into
// the test temporary folder (ec2_page_<k>.png).
TEST_F(NadEc2Page, WholePageDrawsOnTheScreen) {
    static NadEc2Params* shown = nullptr;
    shown = &block;
    block.rule_form[3] = 1;  // k2 as a fixed value beside k4 as a formula factor
    const int pictures = Write_Page_Pictures("ec2_page", [](int area) {
        Fill_Nad_Ec2_Sheet(area, shown, 1);
        for (const PageItem& item : Page_Items(area))
            if (item.kind == "check") *item.value = 1;
        Fill_Nad_Ec2_Sheet(area, shown, 1);
    });
    EXPECT_GE(pictures, 4);
}

}  // namespace
