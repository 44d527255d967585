// The input pages: the general page, the main-beam page and the two
// secondary-beam pages built headless into a view area, their items looked
// up by text and by the variable they edit, and every page of every bundled
// example painted into the screen surface (kept as PNG in
// build/tests/pages/), with no item outside its area, no two items over each
// other and the record as it was before the page was built.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "dialog/widget_kit.h"
#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "material/fastener_spacing.h"
#include "material/material_record.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "section/section_record.h"
#include "sheets/action_button.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/input_pages.h"
#include "sheets/page_items.h"
#include "material_forms/material_forms.h"
#include "joint/connection_dimensions.h"
#include "joint/hole_layout_check.h"
#include "support/connection_fixture.h"
#include "dialog/dialog_fixture.h"
#include "dialog/view_area_input.h"

namespace {

constexpr int kPageX = 20;
constexpr int kPageWidth = 1240;
constexpr int kLine = 22;
constexpr int kSmall = 18;

enum Page { kGeneral, kMainBeam, kRight, kLeft };
const char* const kPageNames[] = {"general", "main_beam", "right", "left"};
const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

struct Box {
    int x1, y1, x2, y2;
    bool Overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

std::string Describe(const AreaItem* item) {
    std::string what = "kind " + std::to_string(item->kind) + " at (" + std::to_string(item->x1) + ", " +
                       std::to_string(item->y1) + ")";
    if (item->text && item->kind != kItemFloatField) what += " \"" + std::string(item->text) + "\"";
    return what;
}

// The rectangle an item takes on the page (content pixels); false for the
// items that lie under others by design (rectangles, lines, click regions)
// and for empty texts.
bool Item_Box(const AreaItem* item, Box* box) {
    switch (item->kind) {
    case kItemText: {
        if (item->text == nullptr || item->text[0] == '\0') return false;
        const int w = Text_Pixel_Width_In_Font(item->text, item->font);
        *box = {item->x1, item->y1 - 10, item->x1 + w, item->y1 + 2};
        return true;
    }
    case kItemCheckbox: case kItemRadio: {
        const int w = item->text ? Text_Pixel_Width_In_Font(item->text, item->font) : 0;
        *box = {item->x1 - 20, item->y1 - 10, item->x1 + w, item->y1 + 2};
        return true;
    }
    case kItemFloatField: {
        char shown[128];
        Format_Field_Value(shown, item->text, item->value ? *item->value : 0.0);
        const int w = Text_Pixel_Width_In_Font(shown, item->font);
        *box = {item->x1 - 6, item->y1 - 13, item->x1 + w + 6, item->y1 + 5};
        return true;
    }
    case kItemTextField: {
        const int w = item->y2 * (Text_Pixel_Width_In_Font("X", item->font) + 1);
        *box = {item->x1 - 6, item->y1 - 13, item->x1 + w + 6, item->y1 + 5};
        return true;
    }
    case kItemChoice:
        *box = {item->x1 - 6, item->y1 - 13, item->x1 + item->aux + 24, item->y1 + 5};
        return true;
    case kItemBitmap: case kItemDrawnBox: case kItemIconButton:
        *box = {std::min(item->x1, item->x2), std::min(item->y1, item->y2), std::max(item->x1, item->x2),
                std::max(item->y1, item->y2)};
        return true;
    default: return false;
    }
}

// The lines in which the text forms of two records differ.
std::string Line_Differences(ConnectionRecord* a, ConnectionRecord* b) {
    const std::vector<std::string> la = Lines_Of(Written_Record(a)), lb = Lines_Of(Written_Record(b));
    std::string out;
    for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "", y = i < lb.size() ? lb[i] : "";
        if (x != y) out += "line " + std::to_string(i + 1) + ":\n  " + x + "\n  " + y + "\n";
    }
    return out;
}

class InputPages : public JointTest {
protected:
    platform_test::EnvironmentOverride screen_size{"KSV_SCREEN", "1280x1600"};
    int area = -1;

    void SetUp() override {
        JointTest::SetUp();
        Reset_View_Areas();
        Reset_View_Area_Paint();
        Reset_Widget_Kit();
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Init_Screen_Colours();
        Reset_Connection_Dialog_State();
        Reset_Action_Buttons();
        Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Test", 64, 0);
        area = Define_Scrollable_View_Area(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Reset_View_Areas();
        Reset_Action_Buttons();
        Reset_Connection_Dialog_State();
        JointTest::TearDown();
    }

    // Reads a bundled example and brings it into the state the edit loop
    // shows it in: the data check's derived values, the dialog state.
    void Load_Example(const char* example, ConnectionRecord* r) {
        ConnectionRecord_Init(r);
        const std::string input = std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP";
        FILE* file = std::fopen(input.c_str(), "r");
        ASSERT_NE(file, nullptr) << input;
        ASSERT_EQ(ConnectionRecord_Read(file, r) & ~2, 0);
        std::fclose(file);
        Record_To_Dialog(r);
        Apply_Dialog_Change(r);
    }

    // Builds the page into the emptied area; returns the line below it.
    int Build(Page page, ConnectionRecord* r, int enabled = 1) {
        Free_View_Area_Items(area);
        Reset_Sheet_Field_Ids();
        int y = 0;
        switch (page) {
        case kGeneral: Build_General_Page(r, area, kPageX, &y, kLine, kSmall, kPageWidth, enabled); break;
        case kMainBeam: Build_Main_Beam_Page(r, area, kPageX, &y, kLine, kSmall, kPageWidth, enabled); break;
        case kRight: Build_Secondary_Beam_Page(r, kSideRight, area, kPageX, &y, kLine, kSmall, kPageWidth, enabled); break;
        case kLeft: Build_Secondary_Beam_Page(r, kSideLeft, area, kPageX, &y, kLine, kSmall, kPageWidth, enabled); break;
        }
        return y;
    }

    std::vector<const AreaItem*> Items() const {
        std::vector<const AreaItem*> items;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) items.push_back(i);
        return items;
    }
    // The first item of the kinds showing the text (a text, a check box, a radio button).
    const AreaItem* With_Text(const char* text) const {
        for (const AreaItem* i : Items()) {
            if ((i->kind == kItemText || i->kind == kItemCheckbox || i->kind == kItemRadio) && i->text &&
                std::strcmp(i->text, text) == 0)
                return i;
        }
        return nullptr;
    }
    int Count_Text(const char* text) const {
        int n = 0;
        for (const AreaItem* i : Items()) {
            if ((i->kind == kItemText || i->kind == kItemCheckbox || i->kind == kItemRadio) && i->text &&
                std::strcmp(i->text, text) == 0)
                ++n;
        }
        return n;
    }
    // The number field editing the double.
    const AreaItem* Field_Of(const double* value) const {
        for (const AreaItem* i : Items()) {
            if (i->kind == kItemFloatField && i->value == value) return i;
        }
        return nullptr;
    }
    const AreaItem* Toggle_Of(const int* variable, int value = -1) const {
        for (const AreaItem* i : Items()) {
            if ((i->kind == kItemCheckbox || (i->kind == kItemRadio && (value < 0 || i->aux == value))) &&
                i->variable == variable)
                return i;
        }
        return nullptr;
    }
    static bool Editable(const AreaItem* item) { return item && item->enabled && *item->enabled != 0; }

    void Build_All(ConnectionRecord* r) {
        for (Page page : {kGeneral, kMainBeam, kRight, kLeft}) Build(page, r);
    }
    // Switches the variable as its page does: the item's value, its change
    // callback, the page built again, the data check, every page built
    // again (twice: what the first build sets settles). False, nothing switched, when the page
    // offers no editable item for the value.
    bool Switch_As_The_Page(ConnectionRecord* r, int ConnectionRecord::*variable, int value, Page page,
                            bool need_item = false) {
        Build(page, r);
        const AreaItem* item = nullptr;
        for (const AreaItem* i : Items()) {
            if (i->variable == &(r->*variable) && (i->kind != kItemRadio || i->aux == value)) item = i;
        }
        if (need_item && (!Editable(item) || item->change_callback == nullptr)) return false;
        r->*variable = value;
        if (item != nullptr && item->change_callback != nullptr) item->change_callback(value, nullptr);
        // The window builds the page again after its event, before the
        // page change's check.
        Build(page, r);
        Apply_Dialog_Change(r);
        Build_All(r);
        Apply_Dialog_Change(r);
        Build_All(r);
        return true;
    }

    // Every drawn item inside the area's width and below its top; no two
    // drawn items over each other.
    void Expect_Tidy(const std::string& what) {
        SCOPED_TRACE(what);
        const Scrollable_View_Area* a = View_Area(area);
        const int width = a->x2 - a->x1;
        // The form or section block an item belongs to, -1 for the page's own:
        // a form's own layout is its own tests' matter, its place on the page ours.
        std::vector<int> owner;
        for (const AreaItem* i : Items()) {
            int form = -1;
            for (int k = 0; k < page::Embedded_Count() && form < 0; ++k) {
                for (const AreaItem* j = page::Embedded(k).first; j; j = j->next) {
                    if (j == i) form = k;
                    if (j == page::Embedded(k).last) break;
                }
            }
            owner.push_back(form);
        }
        struct Placed { Box box; const AreaItem* item; int form; };
        std::vector<Placed> boxes;
        int index = 0;
        for (const AreaItem* i : Items()) {
            const int form = owner[static_cast<size_t>(index++)];
            Box b{};
            if (!Item_Box(i, &b)) continue;
            EXPECT_TRUE(b.x1 >= 0 && b.y1 >= 0 && b.x2 <= width) << "outside the area: " << Describe(i);
            boxes.push_back({b, i, form});
        }
        for (size_t m = 0; m < boxes.size(); ++m) {
            for (size_t n = m + 1; n < boxes.size(); ++n) {
                if (boxes[m].form >= 0 && boxes[m].form == boxes[n].form) continue;
                EXPECT_FALSE(boxes[m].box.Overlaps(boxes[n].box))
                    << Describe(boxes[m].item) << " and " << Describe(boxes[n].item);
            }
        }
    }

    void Paint_To(const std::filesystem::path& png) {
        Screen_Reset();
        Init_Screen_Colours();
        const Scrollable_View_Area* a = View_Area(area);
        Paint_View_Area(0, 0, a->x1, a->y1, a->x2, a->y2, a);
        EXPECT_EQ(Screen_Write_PNG(png.c_str()), 0);
    }
};

// --- every page of every example ---

TEST_F(InputPages, EveryPageOfEveryExampleIsTidyAndLeavesTheRecordAsItWas) {
    const std::filesystem::path out = std::filesystem::path(GK_BINARY_DIR) / "tests" / "pages";
    std::filesystem::create_directories(out);
    for (const char* example : kExamples) {
        for (Page page : {kGeneral, kMainBeam, kRight, kLeft}) {
            const std::string what = std::string(example) + "_" + kPageNames[page];
            SCOPED_TRACE(what);
            OwnedRecord record, before;
            Load_Example(example, record.get());
            ASSERT_EQ(ConnectionRecord_Copy(record.get(), before.get()), 0);
            const int bottom = Build(page, record.get());
            EXPECT_GT(bottom, 0);
            EXPECT_EQ(ConnectionRecord_Compare(before.get(), record.get()), 1)
                << "the page changed the record:\n" << Line_Differences(before.get(), record.get());
            Expect_Tidy(what);
            Paint_To(out / (what + ".png"));
        }
    }
}


// --- general page ---

// Under DIN 18800 the page shows the single partial factor and no option;
// the options become the fixed ones of that code.
TEST_F(InputPages, DinShowsGammaMAndFixesTheOptions) {
    struct Case { int type; int want_welds; };
    const Case cases[] = {{kTypeCleatsBoltedWelded, 1}, {kTypeCleatsBolted, 0}, {kTypeEndPlate, 1},
                          {kTypeFinPlate, 1}, {kTypeNone, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        r->code = kCodeDin18800;
        r->type = c.type;
        r->method = kMethodEccs;
        r->check_welds = 0;
        r->check_section = 1;
        r->check_spacings = 1;
        Build(kGeneral, r);
        ASSERT_NE(With_Text("Materialsicherheitsbeiwert"), nullptr);
        const AreaItem* gamma = Field_Of(&r->gamma_M);
        ASSERT_NE(gamma, nullptr);
        ASSERT_NE(gamma->change_callback, nullptr);
        // A factor typed outside its range is refused when it is typed.
        EXPECT_EQ(gamma->low, kPartialFactorMin);
        EXPECT_EQ(gamma->high, kPartialFactorMax);
        EXPECT_EQ(r->method, kMethodConventional);
        EXPECT_EQ(r->check_welds, c.want_welds);
        EXPECT_EQ(r->check_section, 0);
        EXPECT_EQ(r->check_spacings, 0);
        EXPECT_EQ(With_Text(cp850("Schraubenabstände überprüfen")), nullptr);
        EXPECT_EQ(With_Text("Nachweis der Verbindung"), nullptr);
        EXPECT_EQ(Toggle_Of(&r->uniform_grade), nullptr);  // no check boxes of the uniform grade and bolts
        EXPECT_EQ(Toggle_Of(&r->uniform_bolts), nullptr);
        EXPECT_EQ(r->uniform_grade, 1);
        EXPECT_EQ(r->uniform_bolts, 1);
        Expect_Tidy("din");
    }
}

// A hollow secondary beam switches off what needs an open section, each
// with its hint.
TEST_F(InputPages, AHollowSideDisablesContactHingeAndEccsWithTheirHint) {
    const char* const hint = cp850("wegen Hohlprofil");
    struct Case { int type; bool hollow; int want_hints; };
    const Case cases[] = {
        {kTypeCleatsBoltedWelded, true, 2},  // contact pressure, ECCS
        {kTypeFinPlate, true, 2},            // hinge at the main beam, ECCS
        {kTypeCleatsBoltedWelded, false, 0},
        {kTypeFinPlate, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.hollow ? " hollow" : " open"));
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionRecord* r = record.get();
        r->type = c.type;
        r->method = kMethodConventional;
        if (c.hollow) {
            ASSERT_EQ(Default_Section_Tube_88_9x5(&r->side[kSideRight].beam), 0);
        }
        ASSERT_EQ(Any_Side_Hollow(r), c.hollow ? 1 : 0);
        Build(kGeneral, r);
        EXPECT_EQ(Count_Text(hint), c.want_hints);
        const AreaItem* eccs = Toggle_Of(&r->method, kMethodEccs);
        ASSERT_NE(eccs, nullptr);
        EXPECT_EQ(Editable(eccs), !c.hollow);
        if (c.type == kTypeCleatsBoltedWelded) {
            const AreaItem* contact = Toggle_Of(&r->no_contact_pressure);
            ASSERT_NE(contact, nullptr);
            EXPECT_EQ(Editable(contact), !c.hollow);
        } else {
            const AreaItem* hinge = Toggle_Of(&r->hinge_at_main_beam, 1);
            ASSERT_NE(hinge, nullptr);
            EXPECT_EQ(Editable(hinge), !c.hollow);
            EXPECT_TRUE(Editable(Toggle_Of(&r->hinge_at_main_beam, 0)));
        }
        Expect_Tidy("hollow");
    }
}

TEST_F(InputPages, WithoutAConnectionTypeTheSectionCheckIsAHeadingAndAlwaysOn) {
    OwnedRecord record;
    Load_Example("cleats_bolted", record.get());
    ConnectionRecord* r = record.get();
    r->type = kTypeNone;
    r->check_section = 0;
    Build(kGeneral, r);
    const AreaItem* heading = With_Text(cp850("Querschnittsnachweis des Nebenträgers"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->kind, kItemText);
    EXPECT_EQ(r->check_section, 1);
    EXPECT_EQ(With_Text("Nachweis der Verbindung"), nullptr);
    EXPECT_EQ(Toggle_Of(&r->check_spacings), nullptr);
}

// ECCS: the hinge at the main beam is shown but fixed, the preconditions
// can be ignored.
TEST_F(InputPages, EccsShowsTheFixedHingeAndOffersToIgnoreThePreconditions) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    r->method = kMethodEccs;
    Build(kGeneral, r);
    const AreaItem* hinge = Toggle_Of(&r->hinge_at_main_beam, 1);
    ASSERT_NE(hinge, nullptr);
    EXPECT_FALSE(Editable(hinge));
    EXPECT_TRUE(Editable(Toggle_Of(&r->ignore_prerequisites)));
    r->method = kMethodConventional;
    Build(kGeneral, r);
    EXPECT_EQ(Toggle_Of(&r->ignore_prerequisites), nullptr);
}

// The slotted-hole share: shown only for a fin plate with slotted holes, a
// percentage of the bearing resistance (0 to 100, as the bearing check
// reads it).
TEST_F(InputPages, TheSlottedHoleShareIsOfferedForFinPlatesWithSlotsAsAPercentage) {
    struct Case { int type; int hole; bool want_line; };
    const Case cases[] = {{kTypeFinPlate, kHoleLongSlotAlong, true}, {kTypeFinPlate, kHoleShortSlotAcross, true},
                          {kTypeFinPlate, kHoleNormal, false}, {kTypeFinPlate, kHoleOversized, false},
                          {kTypeCleatsBolted, kHoleLongSlotAlong, false}, {kTypeEndPlate, kHoleLongSlotAlong, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.hole));
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionRecord* r = record.get();
        r->type = c.type;
        r->fastener.hole_kind = c.hole;
        for (ConnectionSide& s : r->side) s.fastener_b.hole_kind = c.hole;
        Build(kGeneral, r);
        const AreaItem* share = Field_Of(&r->bearing_share_slotted);
        EXPECT_EQ(share != nullptr, c.want_line);
        if (share == nullptr) continue;
        EXPECT_STREQ(share->text, "%3.0f");
        struct Entry { double typed, kept; };
        for (const Entry& e : {Entry{40.0, 40.0}, Entry{0.4, 0.4}, Entry{-5.0, 0.0}, Entry{150.0, 100.0}}) {
            r->bearing_share_slotted = e.typed;
            share->change_callback(0, &r->bearing_share_slotted);
            EXPECT_EQ(r->bearing_share_slotted, e.kept) << e.typed;
        }
        Expect_Tidy("slots");
    }
}

// The share survives the data check and a save and reload of the input.
TEST_F(InputPages, TheSlottedHoleShareSurvivesTheDataCheckAndASaveAndReload) {
    OwnedRecord record, reread;
    Load_Example("fin_plate", record.get());
    ConnectionRecord* r = record.get();
    r->fastener.hole_kind = kHoleLongSlotAlong;
    r->bearing_share_slotted = 0.4;
    Apply_Dialog_Change(r);
    Dialog_To_Record(r);
    Check_Connection_Data(r->code, r, nullptr, 0, 0);
    EXPECT_EQ(r->bearing_share_slotted, 0.4);
    const std::string bytes = Written_Record(r);
    ASSERT_FALSE(bytes.empty());
    ConnectionRecord_Init(reread.get());
    ASSERT_EQ(Read_Record(bytes, reread.get()), 0);
    EXPECT_EQ(reread->bearing_share_slotted, 0.4);
    Check_Connection_Data(reread->code, reread.get(), nullptr, 0, 0);
    EXPECT_EQ(reread->bearing_share_slotted, 0.4);
}

// An action button's click becomes its flag's 1 at the next build.
TEST_F(InputPages, TheExportButtonRequestsTheExportAtTheNextBuild) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    Build(kGeneral, record.get());
    const AreaItem* region = nullptr;
    for (const AreaItem* i : Items()) {
        if (i->kind == kItemClickRegion && region == nullptr) region = i;
    }
    ASSERT_NE(region, nullptr);
    ASSERT_NE(region->target, nullptr);
    *region->target = region->number;  // what a click on the region does
    EXPECT_EQ(Dialog_State.req_export, 0);
    Build(kGeneral, record.get());
    EXPECT_EQ(Dialog_State.req_export, 1);
    EXPECT_EQ(Dialog_State.req_import, 0);
}

// --- main-beam page ---

// Both sides on a beam web share the bolts: one side's fields are edited.
// On a column flange each side keeps its own layout and both are editable.
TEST_F(InputPages, TheGoverningSideAloneEditsTheSharedBoltsOnABeamWeb) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideLeft].present = 1;
    r->support = kSupportBeamWeb;
    Record_To_Dialog(r);
    Apply_Dialog_Change(r);
    Build(kMainBeam, r);
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideRight].e_z_ht[0])));
    EXPECT_FALSE(Editable(Field_Of(&r->side[kSideLeft].e_z_ht[0])));
    ASSERT_NE(Toggle_Of(&Dialog_State.right_governs, 0), nullptr);
    Expect_Tidy("right governs");

    Dialog_State.right_governs = 0;  // the user chose "links"
    Build(kMainBeam, r);
    EXPECT_EQ(Dialog_State.left_governs, 1);
    EXPECT_FALSE(Editable(Field_Of(&r->side[kSideRight].e_z_ht[0])));
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideLeft].e_z_ht[0])));
    r->side[kSideLeft].e_z_ht[0] += 7.0;
    Apply_Dialog_Change(r);
    EXPECT_NEAR(r->side[kSideRight].e_z_ht[0], r->side[kSideLeft].e_z_ht[0], 1e-9);

    r->support = kSupportColumnFlange;
    Apply_Dialog_Change(r);
    Build(kMainBeam, r);
    EXPECT_EQ(Toggle_Of(&Dialog_State.right_governs, 0), nullptr);
    EXPECT_NE(With_Text("links"), nullptr);
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideRight].e_z_ht[0])));
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideLeft].e_z_ht[0])));
    Expect_Tidy("column flange");
}

// A value is red only when it is more than 0.001 mm below its minimum.
TEST_F(InputPages, TheTopEdgeDistanceTurnsRedOnlyBeyondTheTolerance) {
    struct Case { double below; bool red; };
    const Case cases[] = {{0.0005, false}, {0.002, true}, {-1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        ConnectionSide& s = r->side[kSideRight];
        s.e_z_ht[0] = Fastener_Min_e1(&s.fastener_a) - c.below;
        Build(kMainBeam, r);
        const AreaItem* field = Field_Of(&s.e_z_ht[0]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->colour == Screen_Colours.red, c.red);
    }
}

// The rows of spacings follow the larger row count; a side has fields only
// in its own rows.
TEST_F(InputPages, TheSpacingRowsFollowTheLongerLayout) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideLeft].present = 1;
    r->support = kSupportColumnFlange;
    Apply_Dialog_Change(r);
    struct Case { double left, right; int rows; };
    const Case cases[] = {{1, 1, 0}, {3, 2, 2}, {2, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.right));
        Dialog_State.mb_rows[kSideLeft] = c.left;
        Dialog_State.mb_rows[kSideRight] = c.right;
        Build(kMainBeam, r);
        int rows = 0;
        for (int i = 1; i < kLayoutMaxRows; ++i) {
            const char* index = nullptr;
            std::string want = "z," + std::to_string(i) + "-" + std::to_string(i + 1);
            for (const AreaItem* item : Items())
                if (item->kind == kItemText && item->text && want == item->text) index = item->text;
            if (index) ++rows;
            EXPECT_EQ(Field_Of(&r->side[kSideLeft].e_z_ht[i]) != nullptr, i < c.left);
            EXPECT_EQ(Field_Of(&r->side[kSideRight].e_z_ht[i]) != nullptr, i < c.right);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(With_Text("vertikaler Schraubenabstand") != nullptr, c.rows > 0);
        Expect_Tidy("rows");
    }
}

// Four bolts per row on either side make the outer-to-inner distance
// editable for both sides instead of the derived inner distance.
TEST_F(InputPages, FourBoltsPerRowOfferTheOuterToInnerDistance) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideLeft].present = 1;
    r->support = kSupportColumnFlange;
    Apply_Dialog_Change(r);
    Dialog_State.mb_four_bolts[kSideLeft] = 1;
    Build(kMainBeam, r);
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideLeft].p_x_ht)));
    EXPECT_TRUE(Editable(Field_Of(&r->side[kSideRight].p_x_ht)));
    EXPECT_EQ(Field_Of(&Dialog_State.mb_inner_distance[kSideRight]), nullptr);
    Dialog_State.mb_four_bolts[kSideLeft] = 0;
    Build(kMainBeam, r);
    EXPECT_EQ(Field_Of(&r->side[kSideRight].p_x_ht), nullptr);
    EXPECT_FALSE(Editable(Field_Of(&Dialog_State.mb_inner_distance[kSideRight])));
}

const AreaItem* Bitmap_Named(const std::vector<const AreaItem*>& items, const std::string& name) {
    for (const AreaItem* i : items)
        if (i->kind == kItemBitmap && i->text && name == i->text) return i;
    return nullptr;
}

TEST_F(InputPages, TheMainBeamPictureShowsSupportAndTypeAndASingleHollowBeam) {
    struct Case { int support, type; bool hollow; const char* want; };
    const Case cases[] = {{kSupportColumnFlange, kTypeEndPlate, false, "DI3_1_HT_2.bmp"},
                          {kSupportBeamWeb, kTypeFinPlate, false, "DI3_0_HT_3.bmp"},
                          {kSupportPlate, kTypeCleatsBolted, true, "DI3_2_HT_1h.bmp"},
                          {kSupportColumnFlange, kTypeCleatsBoltedWelded, true, "DI3_2_HT_1h.bmp"},
                          {kSupportBeamWeb, kTypeFinPlate, true, "DI3_2_HT_3h.bmp"},
                          {kSupportBeamWeb, kTypeEndPlate, true, nullptr},
                          {kSupportBeamWeb, kTypeNone, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.support) + "/" + std::to_string(c.type));
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        r->support = c.support;
        r->type = c.type;
        if (c.hollow) {
            ASSERT_EQ(Default_Section_Tube_88_9x5(&r->side[kSideRight].beam), 0);
        }
        Build(kMainBeam, r);
        int bitmaps = 0;
        for (const AreaItem* i : Items()) if (i->kind == kItemBitmap && i->text && std::strncmp(i->text, "DI3_", 4) == 0) ++bitmaps;
        EXPECT_EQ(bitmaps, c.want ? 1 : 0);
        if (c.want) {
            EXPECT_NE(Bitmap_Named(Items(), c.want), nullptr);
        }
    }
}

// No side: the main member and the support, no bolts, no welds.
TEST_F(InputPages, WithoutSecondaryBeamsTheMainBeamPageShowsNoBolts) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    r->side[kSideRight].present = 0;
    r->side[kSideLeft].present = 0;
    Apply_Dialog_Change(r);
    Build(kMainBeam, r);
    EXPECT_EQ(With_Text(cp850("Schrauben am Hauptträger")), nullptr);
    EXPECT_EQ(With_Text("Anzahl der Schraubenreihen"), nullptr);
    EXPECT_NE(Bitmap_Named(Items(), "DI3_0_HT_2.bmp"), nullptr);
    Expect_Tidy("no side");
}

// The support the user picks brings the section it needs; building the
// page alone changes nothing.
TEST_F(InputPages, ChoosingThePlateSupportMakesTheMainMemberAFlatBar) {
    OwnedRecord record, before;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    r->support = kSupportPlate;  // stored so, with the rolled main beam
    ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
    Build(kMainBeam, r);
    EXPECT_EQ(ConnectionRecord_Compare(before.get(), r), 1);
    EXPECT_EQ(r->main_beam.kind, before->main_beam.kind);
    EXPECT_EQ(r->main_beam.type, before->main_beam.type);

    const AreaItem* plate = Toggle_Of(&r->support, kSupportPlate);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->change_callback, nullptr);
    plate->change_callback(kSupportPlate, nullptr);
    EXPECT_EQ(r->main_beam.kind, 0);
    EXPECT_EQ(r->main_beam.type, 1);

    const AreaItem* web = Toggle_Of(&r->support, kSupportBeamWeb);
    ASSERT_NE(web, nullptr);
    r->support = kSupportBeamWeb;
    web->change_callback(kSupportBeamWeb, nullptr);
    // Back on the web the member the flat bar replaced comes back.
    EXPECT_EQ(r->main_beam.type, before->main_beam.type);
    EXPECT_EQ(r->main_beam.kind, before->main_beam.kind);
    EXPECT_STREQ(r->main_beam.name, before->main_beam.name);
}

// Every I-like type fits an I-like library section; showing the page keeps
// the one the member has.
TEST_F(InputPages, AnILikeLibraryMemberKeepsItsTypeWhenThePageIsShown) {
    for (int type : {4, 5, 7, 10, 13}) {
        SCOPED_TRACE(type);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        ASSERT_EQ(r->main_beam.kind, 1);
        r->main_beam.type = type;
        r->side[kSideRight].beam.type = type;
        Build(kMainBeam, r);
        EXPECT_EQ(r->main_beam.type, type);
        Build(kRight, r);
        EXPECT_EQ(r->side[kSideRight].beam.type, type);
    }
}

// --- secondary-beam pages ---

TEST_F(InputPages, AnAbsentSideShowsOnlyItsCheckBoxAndName) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    ASSERT_EQ(r->side[kSideLeft].present, 0);
    Build(kLeft, r);
    const std::vector<const AreaItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->kind, kItemCheckbox);
    EXPECT_EQ(items[0]->variable, &r->side[kSideLeft].present);
    EXPECT_TRUE(Editable(items[0]));
    EXPECT_STREQ(items[1]->text, "links");
}

// "wie links" / "wie rechts" only with both sides.
TEST_F(InputPages, TheSideCopyIsOfferedOnlyWithBothSides) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    Build(kRight, r);
    EXPECT_EQ(With_Text("wie links"), nullptr);
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideLeft].present = 1;
    Apply_Dialog_Change(r);
    Build(kRight, r);
    EXPECT_NE(With_Text("wie links"), nullptr);
    Build(kLeft, r);
    EXPECT_NE(With_Text("wie rechts"), nullptr);
    Expect_Tidy("left page");
}

// The bolt-row counts of the secondary beam are numbers without a unit; the
// edge distance below them is in mm.
TEST_F(InputPages, TheBoltRowCountsCarryNoUnit) {
    OwnedRecord record;
    Load_Example("fin_plate", record.get());
    ConnectionRecord* r = record.get();
    Build(kRight, r);
    auto unit_on_row_of = [&](const double* value) {
        const AreaItem* field = Field_Of(value);
        EXPECT_NE(field, nullptr);
        if (field == nullptr) return false;
        for (const AreaItem* i : Items())
            if (i->kind == kItemText && i->text && std::strcmp(i->text, "mm") == 0 && i->y1 == field->y1 &&
                i->x1 > field->x1)
                return true;
        return false;
    };
    EXPECT_FALSE(unit_on_row_of(&Dialog_State.sb_rows_vertical[kSideRight]));
    EXPECT_FALSE(unit_on_row_of(&Dialog_State.sb_rows_horizontal[kSideRight]));
    EXPECT_TRUE(unit_on_row_of(&r->side[kSideRight].d_z[0]));
}

// A tube takes a tee welded into its slot: no bolts, no notches, no layout.
TEST_F(InputPages, ATubeShowsATeeAndItsWeldInsteadOfBoltsAndNotches) {
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted"}) {
        SCOPED_TRACE(example);
        OwnedRecord record;
        Load_Example(example, record.get());
        ConnectionRecord* r = record.get();
        r->uniform_bolts = 0;
        ASSERT_EQ(Default_Section_Tube_88_9x5(&r->side[kSideRight].beam), 0);
        Apply_Dialog_Change(r);
        Build(kRight, r);
        EXPECT_NE(With_Text("T-Profil"), nullptr);
        EXPECT_EQ(With_Text("Winkel"), nullptr);
        EXPECT_NE(With_Text("Dicke je Naht am Hohlprofil"), nullptr);
        EXPECT_EQ(With_Text(cp850("Schrauben am Nebenträger")), nullptr);
        EXPECT_EQ(With_Text("Ausklinkung oben"), nullptr);
        EXPECT_EQ(With_Text("Anzahl der Schraubenreihen vertikal"), nullptr);
        EXPECT_NE(Bitmap_Named(Items(), "DI3_2_NTre_1h.bmp"), nullptr);
        Expect_Tidy("tube");
    }
}

// A notch can be drilled once it is more than 0.1 mm deep and long.
TEST_F(InputPages, OnlyANotchAboveATenthOfAMillimetreOffersTheDrilledOption) {
    const char* const drilled = cp850("Ausführung der Ausklinkungen mit Bohrung");
    struct Case { double size; bool offered; };
    for (const Case& c : {Case{0.05, false}, Case{0.2, true}, Case{30.0, true}}) {
        SCOPED_TRACE(c.size);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        ConnectionSide& s = r->side[kSideRight];
        s.notch_ep_o = 1;
        s.e_o = s.a_o = c.size;
        Build(kRight, r);
        EXPECT_EQ(With_Text(drilled) != nullptr, c.offered);
        EXPECT_EQ(Field_Of(&s.r_notch) != nullptr, c.offered);
        if (c.offered) Expect_Tidy("notch");
    }
}

// Notches are edited only on a beam web; the copy buttons only with both
// on, beside the check boxes, which stay where they are whatever is ticked.
TEST_F(InputPages, NotchesAreEditedOnABeamWebAndCopiedOnlyWithBoth) {
    int box_x = -1;
    struct Case { int support; bool top, bottom; bool editable; bool copy; };
    const Case cases[] = {{kSupportBeamWeb, true, true, true, true},
                          {kSupportBeamWeb, true, false, true, false},
                          {kSupportColumnFlange, true, true, false, false},
                          {kSupportPlate, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.support) + (c.top ? " top" : "") + (c.bottom ? " bottom" : ""));
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        r->support = c.support;
        ConnectionSide& s = r->side[kSideRight];
        s.notch_ep_o = c.top;
        s.notch_ep_u = c.bottom;
        s.e_o = s.e_u = 20.0;
        s.a_o = s.a_u = 60.0;
        Build(kRight, r);
        const AreaItem* top = Toggle_Of(&s.notch_ep_o);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(Editable(top), c.editable);
        EXPECT_EQ(With_Text("wie unten") != nullptr, c.copy);
        EXPECT_EQ(With_Text("wie oben") != nullptr, c.copy);
        const AreaItem* bottom = Toggle_Of(&s.notch_ep_u);
        ASSERT_NE(bottom, nullptr);
        if (box_x < 0) box_x = top->x1;
        EXPECT_EQ(top->x1, box_x);
        EXPECT_EQ(bottom->x1, box_x);
        Expect_Tidy("notches");
    }
}

// A fin plate's gap must take its weld to the main member.
TEST_F(InputPages, TheFinPlateGapIsRedOnlyWhenItCannotTakeTheWeld) {
    struct Case { double gap; bool red; };
    for (const Case& c : {Case{4.9, true}, Case{4.9995, false}, Case{5.0, false}, Case{12.0, false}}) {
        SCOPED_TRACE(c.gap);
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionRecord* r = record.get();
        ConnectionSide& s = r->side[kSideRight];
        s.a_w = 5.0;
        s.s = c.gap;
        Build(kRight, r);
        const AreaItem* gap = Field_Of(&s.s);
        ASSERT_NE(gap, nullptr);
        EXPECT_TRUE(Editable(gap));
        EXPECT_EQ(gap->colour == Screen_Colours.red, c.red);
    }
}

// Two vertical rows: one spacing row and 6 more pixels before the bottom edge.
TEST_F(InputPages, TwoVerticalRowsShowOneSpacingAndAnExtraGap) {
    OwnedRecord record;
    Load_Example("fin_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide& s = r->side[kSideRight];
    struct Case { double rows; int spacings; int gap; };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 6}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.rows);
        Dialog_State.sb_rows_vertical[kSideRight] = c.rows;
        Build(kRight, r);
        const AreaItem* top = Field_Of(&s.d_z[0]);
        const AreaItem* bottom = Field_Of(&Dialog_State.sb_bottom_edge[kSideRight]);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        int spacings = 0;
        for (int i = 1; i < kLayoutMaxRows; ++i) spacings += Field_Of(&s.d_z[i]) != nullptr;
        EXPECT_EQ(spacings, c.spacings);
        EXPECT_EQ(bottom->y1 - top->y1, kLine * (1 + c.spacings) + c.gap);
        EXPECT_FALSE(Editable(bottom));
        Expect_Tidy("rows");
    }
}

// Centred, the element's top cannot be edited: blue, or red for cleats and
// fin plates that break their rule.
TEST_F(InputPages, CentredTheTopOverhangIsFixed) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        OwnedRecord record;
        Load_Example(example, record.get());
        ConnectionRecord* r = record.get();
        ConnectionSide& s = r->side[kSideRight];
        s.centred = 1;
        s.web_reinforced = 0;
        Build(kRight, r);
        const AreaItem* top = Field_Of(&s.ue_o);
        ASSERT_NE(top, nullptr);
        EXPECT_FALSE(Editable(top));
        EXPECT_TRUE(top->colour == Screen_Colours.blue || top->colour == Screen_Colours.red);
        s.centred = 0;
        Build(kRight, r);
        EXPECT_TRUE(Editable(Field_Of(&s.ue_o)));
    }
}

}  // namespace

// Every number field of the pages holds its whole range when a value is
// typed: the limits the design's data check would hold the value to, a count
// whole (3.7 rows are refused, not cut to 3), a partial factor above 0 and
// within the range of the annexes. The table: the example, the page, the
// field's value, its range and whether it is a count. For a length the data
// check takes the field's upper limit and refuses a value beyond it, so what
// the page takes is never refused for its size at design time.
TEST_F(InputPages, EveryNumberFieldHoldsItsWholeRangeWhenTyped) {
    struct Case {
        const char* example;
        Page page;
        const char* what;
        double* (*value)(ConnectionRecord*);
        double low, high;
        bool whole;
        bool length;  // a length the dimension check bounds
    };
    using R = ConnectionRecord*;
    const double L = kLengthMax;
    const Case cases[] = {
        {"fin_plate", kRight, "t_F", [](R r) { return &r->side[0].plates[kFinPlate].t; }, kPlateDimensionMin, L, false,
         true},
        {"fin_plate", kRight, "b_F", [](R r) { return &r->side[0].plates[kFinPlate].b; }, kPlateDimensionMin, L, false,
         true},
        {"fin_plate", kRight, "l_F", [](R r) { return &r->side[0].plates[kFinPlate].l; }, kPlateDimensionMin, L, false,
         true},
        {"fin_plate", kRight, "h_o", [](R r) { return &r->side[0].h_o; }, -L, L, false, true},
        {"fin_plate", kRight, cp850("ü_o"), [](R r) { return &r->side[0].ue_o; }, -L, L, false, true},
        {"fin_plate", kRight, "s", [](R r) { return &r->side[0].s; }, 0.0, L, false, true},
        {"fin_plate", kRight, "e_o", [](R r) { return &r->side[0].e_o; }, 0.0, L, false, true},
        {"fin_plate", kRight, "n_z", [](R) { return &Dialog_State.sb_rows_vertical[0]; }, 1.0, 20.0, true, false},
        {"fin_plate", kRight, "n_x", [](R) { return &Dialog_State.sb_rows_horizontal[0]; }, 1.0, 20.0, true, false},
        {"fin_plate", kMainBeam, "a_w", [](R r) { return &r->side[0].a_w; }, page::kThroatMin, L, false, false},
        {"end_plate", kRight, "a_w", [](R r) { return &r->side[0].a_w; }, page::kThroatMin, L, false, false},
        {"end_plate", kRight, "t_S", [](R r) { return &r->side[0].plates[kEndPlate].t; }, kPlateDimensionMin, L, false,
         true},
        {"fin_plate", kGeneral, cp850("γ_M0"), [](R r) { return &r->safety.gamma_M0; }, kPartialFactorMin,
         kPartialFactorMax, false, false},
        {"fin_plate", kGeneral, cp850("γ_M2"), [](R r) { return &r->safety.gamma_M2; }, kPartialFactorMin,
         kPartialFactorMax, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + kPageNames[c.page] + " " + c.what);
        OwnedRecord record;
        Load_Example(c.example, record.get());
        ConnectionRecord* r = record.get();
        r->safety.normed = 0;  // the factors editable
        r->side[0].notch_ep_o = 1;
        Build(c.page, r);
        const AreaItem* field = Field_Of(c.value(r));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->low, c.low);
        EXPECT_EQ(field->high, c.high);
        EXPECT_EQ(field->whole, c.whole);
        if (!c.length) continue;
        double* v = c.value(r);
        const double kept = *v;
        *v = c.high;
        EXPECT_TRUE(Connection_Dimensions_Possible(r)) << "the data check refuses the field's upper limit";
        *v = c.high * 1.5;
        EXPECT_FALSE(Connection_Dimensions_Possible(r)) << "the data check takes what the field refuses";
        *v = kept;
    }
}

// EC 3 → DIN 18800 → EC 3 on the general page gives back every option the
// DIN road fixes, as the user set it (cleats_bolted: spacings and the
// secondary beam's section check, elastic, only at the notches, ticked).
TEST_F(InputPages, ARoundTripThroughDinGivesBackTheEc3Options) {
    Reset_Connection_Dialog_State();
    OwnedRecord record;
    Load_Example("cleats_bolted", record.get());
    ConnectionRecord* r = record.get();
    r->check_spacings = 1;
    r->check_section = 1;
    r->section_method = 0;
    r->notch_region_only = 1;
    r->model_safety = 1;
    r->uniform_grade = 0;
    r->weld_method = 1;
    OwnedRecord before;
    ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
    r->code = kCodeDin18800;
    Build(kGeneral, r);
    EXPECT_EQ(r->check_spacings, 0);  // the DIN road's own
    EXPECT_EQ(r->check_section, 0);
    Build(kGeneral, r);  // a second pass under DIN keeps what was kept
    r->code = kCodeEc3;
    Build(kGeneral, r);
    EXPECT_EQ(r->check_spacings, 1);
    EXPECT_EQ(r->check_section, 1);
    EXPECT_EQ(r->section_method, 0);
    EXPECT_EQ(r->notch_region_only, 1);
    EXPECT_EQ(r->model_safety, 1);
    EXPECT_EQ(r->uniform_grade, 0);
    EXPECT_EQ(r->method, before.get()->method);
    EXPECT_EQ(r->check_welds, before.get()->check_welds);
    EXPECT_EQ(r->weld_method, 1);
    EXPECT_EQ(r->uniform_bolts, before.get()->uniform_bolts);
    // Only what the DIN road corrects for good stays (its uniform grade and
    // bolts are the page's own rule, given back here too).
    EXPECT_EQ(Line_Differences(before.get(), r), "");

    // Options kept from one record are never given to another.
    r->code = kCodeDin18800;
    Build(kGeneral, r);
    OwnedRecord other;
    Load_Example("cleats_bolted", other.get());
    other.get()->check_spacings = 0;
    other.get()->model_safety = 0;
    Build(kGeneral, other.get());
    EXPECT_EQ(other.get()->check_spacings, 0);
    EXPECT_EQ(other.get()->model_safety, 0);
    Reset_Connection_Dialog_State();
}

// A file whose secondary beam has a steel of the user's own (the uniform
// grade off), opened under DIN 18800: the general page built and applied
// keeps the beam's steel (the uniform S235 never replaces it), and the data
// check's window refuses it by name. A record whose steels are all alike
// still takes the uniform grade on.
TEST_F(InputPages, DinKeepsAnEnteredSteelAndTheDataCheckRefusesItByName) {
    Reset_Connection_Dialog_State();
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    MaterialRecord own;
    Init_Material_Checked(&own);
    own.user_values = 1;
    own.fy1 = own.fy2 = own.fy3 = 100.0;
    own.fu1 = own.fu2 = own.fu3 = 180.0;
    r->code = kCodeDin18800;
    r->uniform_grade = 0;
    r->side[kSideRight].beam.material = own;
    Record_To_Dialog(r);
    Build(kGeneral, r);
    Apply_Dialog_Change(r);
    EXPECT_EQ(r->uniform_grade, 0);
    EXPECT_EQ(r->side[kSideRight].beam.material.user_values, 1);
    EXPECT_EQ(r->side[kSideRight].beam.material.fy1, 100.0);
    messages.Clear();
    EXPECT_EQ(Check_Connection_Data(r->code, r, nullptr, 0, 1), 1);
    bool named = false;
    for (const MessageWindow& m : messages.messages()) {
        for (const std::string& line : m.lines) {
            if (line.find(cp850("Stahl Querträger")) != std::string::npos &&
                line.find(cp850("ungleich dem des Hauptträgers")) != std::string::npos) {
                named = true;
            }
        }
    }
    EXPECT_TRUE(named);
    EXPECT_EQ(r->side[kSideRight].beam.material.fy1, 100.0);

    // Every part of the main beam's steel: the page ticks the uniform grade.
    r->side[kSideRight].beam.material = r->main_beam.material;
    Build(kGeneral, r);
    EXPECT_EQ(r->uniform_grade, 1);

    // Likewise the bolts: a bolt group of a size of its own keeps it.
    const int size = r->fastener.size_index;
    r->uniform_bolts = 0;
    r->side[kSideRight].fastener_a.size_index = size + 1;
    Record_To_Dialog(r);
    Build(kGeneral, r);
    Apply_Dialog_Change(r);
    EXPECT_EQ(r->uniform_bolts, 0);
    EXPECT_EQ(r->side[kSideRight].fastener_a.size_index, size + 1);
    EXPECT_EQ(Check_Connection_Data(r->code, r, nullptr, 0, 0), 1);
    Reset_Connection_Dialog_State();
}

namespace {

// A switch of the support and back gives back every value, tick and section
// name: the notches a column flange or a plate does not take stay in the
// record, unused while it lasts, and the rolled main beam the plate's flat
// bar replaced comes back. The table: what the user set on the pages (the
// main-beam page's boxes and choices, the notches of the beam) × each support
// switched to and back to the web.
TEST_F(InputPages, ASwitchOfTheSupportAndBackGivesBackEveryValueTickAndSection) {
    using R = ConnectionRecord*;
    struct Setting {
        const char* what;
        void (*set)(R);
    };
    const Setting settings[] = {
        {"as shipped", [](R) {}},
        {"both notches", [](R r) {
             ConnectionSide& s = r->side[kSideRight];
             s.notch_ep_o = s.notch_ep_u = 1;
             s.e_o = s.e_u = 40.0;
             s.a_o = s.a_u = 90.0;
         }},
        {"bottom notch drilled", [](R r) {
             ConnectionSide& s = r->side[kSideRight];
             s.notch_ep_u = 1;
             s.e_u = 35.0;
             s.a_u = 80.0;
             s.notch_drilled = 1;
             s.r_notch = 15.0;
         }},
        {"thread in the shear plane at the main beam", [](R r) { r->side[kSideRight].bolt_opts_ht = 1; }},
        {"four bolts per row", [](R r) {
             r->side[kSideRight].n_x_ht = 4;
             r->side[kSideRight].p_x_ht = 60.0;
         }},
        {"grade set per part", [](R r) { r->uniform_grade = 0; }},
    };
    auto Switch = [&](R r, int support) {
        Build(kMainBeam, r);
        const AreaItem* button = Toggle_Of(&r->support, support);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->change_callback, nullptr);
        r->support = support;
        button->change_callback(support, nullptr);
        Apply_Dialog_Change(r);
        Build(kMainBeam, r);
        Build(kRight, r);
    };
    for (int support : {kSupportColumnFlange, kSupportPlate}) {
        for (const Setting& setting : settings) {
            SCOPED_TRACE(std::string(setting.what) + (support == kSupportPlate ? ", plate" : ", column flange"));
            OwnedRecord record, before;
            Load_Example("end_plate", record.get());
            R r = record.get();
            setting.set(r);
            Record_To_Dialog(r);
            Apply_Dialog_Change(r);
            ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
            const std::string name = r->main_beam.name;

            Switch(r, support);
            // Nothing is notched on a column flange or a plate, whatever
            // stays ticked for the way back.
            EXPECT_EQ(r->side[kSideRight].notch_o, 0);
            EXPECT_EQ(r->side[kSideRight].notch_u, 0);
            EXPECT_EQ(r->side[kSideRight].notch_ep_o, before.get()->side[kSideRight].notch_ep_o);
            EXPECT_EQ(r->side[kSideRight].notch_ep_u, before.get()->side[kSideRight].notch_ep_u);

            Switch(r, kSupportBeamWeb);
            EXPECT_EQ(r->main_beam.name, name);
            EXPECT_EQ(r->main_beam.kind, before.get()->main_beam.kind);
            EXPECT_EQ(r->side[kSideRight].notch_o, before.get()->side[kSideRight].notch_o);
            EXPECT_EQ(r->side[kSideRight].notch_u, before.get()->side[kSideRight].notch_u);
            EXPECT_EQ(Line_Differences(before.get(), r), "");
        }
    }
}

namespace {

// A switch of the pages: its name, the variable, the value switched to and
// the page whose item switches it.
struct PageSwitch {
    const char* what;
    int ConnectionRecord::*variable;
    int value;
    Page page;
};

const PageSwitch kSwitches[] = {
    {"code to DIN 18800", &ConnectionRecord::code, kCodeDin18800, kGeneral},
    {"method to ECCS", &ConnectionRecord::method, kMethodEccs, kGeneral},
    {"type to end plate", &ConnectionRecord::type, kTypeEndPlate, kGeneral},
    {"type to fin plate", &ConnectionRecord::type, kTypeFinPlate, kGeneral},
    {"type to cleats bolted/bolted", &ConnectionRecord::type, kTypeCleatsBolted, kGeneral},
    {"type to cleats bolted/welded", &ConnectionRecord::type, kTypeCleatsBoltedWelded, kGeneral},
    {"support to a column flange", &ConnectionRecord::support, kSupportColumnFlange, kMainBeam},
    {"support to a plate", &ConnectionRecord::support, kSupportPlate, kMainBeam},
};

}  // namespace

// Every switch of the pages and back gives back the whole record as it was
// written: the code, the design method, the connection type and the support,
// each switched and switched back, from every example, as shipped and with
// each box and choice of its pages set the other way. The table: every
// check box and radio button the pages offer (found on the built pages,
// not listed by hand) × every switch.
TEST_F(InputPages, EverySwitchAndBackGivesBackTheWholeRecord) {
    using R = ConnectionRecord*;
    auto Switch = [&](R r, const PageSwitch& sw, int value) { Switch_As_The_Page(r, sw.variable, value, sw.page); };
    // A box or choice: its variable's place in the record (offset), or
    // outside it (the dialog state, a form's own state) by its address.
    struct Toggle {
        std::ptrdiff_t offset;  // -1: not in the record
        int* outside;
        int value;  // a radio button's value; -1 a check box
        std::string text;
    };
    std::string losses;
    int crossed = 0;
    for (const char* example : kExamples) {
        // The boxes and choices the example's pages offer, with both beams.
        std::vector<Toggle> toggles{{-1, nullptr, 0, "as shipped"}};
        {
            Reset_Connection_Dialog_State();
            OwnedRecord probe;
            Load_Example(example, probe.get());
            R r = probe.get();
            r->side[kSideLeft].present = 1;
            Apply_Dialog_Change(r);
            const auto* base = reinterpret_cast<const unsigned char*>(r);
            for (Page page : {kGeneral, kMainBeam, kRight, kLeft}) {
                Build(page, r);
                for (const AreaItem* i : Items()) {
                    if ((i->kind != kItemCheckbox && i->kind != kItemRadio) || !Editable(i) || i->variable == nullptr)
                        continue;
                    bool own = false;  // the switches themselves are the other half of the table
                    for (const PageSwitch& sw : kSwitches) own = own || i->variable == &(r->*sw.variable);
                    if (own || (i->kind == kItemRadio && *i->variable == i->aux)) continue;
                    if (i->variable == &r->side[kSideLeft].present) continue;  // the left beam is on throughout
                    const auto* at = reinterpret_cast<const unsigned char*>(i->variable);
                    const bool inside = at >= base && at < base + sizeof(ConnectionRecord);
                    toggles.push_back({inside ? at - base : -1, inside ? nullptr : i->variable,
                                       i->kind == kItemRadio ? i->aux : -1,
                                       std::string(kPageNames[page]) + ": " + (i->text ? i->text : "?") +
                                           (i->kind == kItemRadio ? " (chosen)" : " (flipped)")});
                }
            }
        }
        for (const Toggle& t : toggles) {
            for (const PageSwitch& sw : kSwitches) {
                Reset_Connection_Dialog_State();
                OwnedRecord record, before;
                Load_Example(example, record.get());
                R r = record.get();
                r->side[kSideLeft].present = 1;
                Apply_Dialog_Change(r);
                int* v = t.offset >= 0 ? reinterpret_cast<int*>(reinterpret_cast<unsigned char*>(r) + t.offset)
                                       : t.outside;
                if (v != nullptr) {
                    *v = t.value < 0 ? !*v : t.value;
                    Apply_Dialog_Change(r);
                    Build_All(r);
                }
                const int from = r->*sw.variable;
                if (from == sw.value) continue;
                Build_All(r);
                Apply_Dialog_Change(r);
                Build_All(r);
                ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
                Switch(r, sw, sw.value);
                Switch(r, sw, from);
                ++crossed;
                const std::string diff = Line_Differences(before.get(), r);
                if (!diff.empty()) losses += std::string(example) + ", " + t.text + ", " + sw.what + " and back:\n" + diff;
            }
        }
    }
    EXPECT_GT(crossed, 100);
    EXPECT_EQ(losses, "");
}

// Every Tab stop of every page takes what is typed: from the page's first
// field, k Tabs and "77" put 77 into the k-th field of the Tab order (or
// the field refuses it with a message), for every k up to once round the
// page; a choice is passed by with Tab. From every example, the left beam
// on, under EC 3 and DIN 18800.
TEST_F(InputPages, EveryTabStopOfEveryPageTakesWhatIsTyped) {
    std::string lost;
    int stops = 0;
    for (const char* example : kExamples) {
        for (int code : {kCodeEc3, kCodeDin18800}) {
            for (Page page : {kGeneral, kMainBeam, kRight, kLeft}) {
                for (size_t k = 1;; ++k) {
                    Reset_Connection_Dialog_State();
                    OwnedRecord record;
                    ConnectionRecord* r = record.get();
                    Load_Example(example, r);
                    r->code = code;
                    r->side[kSideLeft].present = 1;
                    Apply_Dialog_Change(r);
                    Build(page, r);
                    Set_View_Area_Activity(area, 1);
                    std::vector<const AreaItem*> fields;
                    for (const AreaItem* i : Items()) {
                        const bool field = i->kind == kItemFloatField || i->kind == kItemTextField ||
                                           i->kind == kItemChoice || i->kind == kItemImageChoice;
                        if (field && (i->enabled == nullptr || *i->enabled != 0)) fields.push_back(i);
                    }
                    if (fields.empty() || k > fields.size()) break;
                    const AreaItem* target = fields[k % fields.size()];
                    if (target->kind != kItemFloatField && target->kind != kItemTextField) continue;
                    ++stops;
                    const std::string where = std::string(example) + (code ? ", DIN 18800" : "") + ", page " +
                                              kPageNames[page] + ", Tab " + std::to_string(k) + " of " +
                                              std::to_string(fields.size());
                    int ox = 0, oy = 0;
                    Get_View_Area_Screen_Origin(area, &ox, &oy);
                    const AreaItem* first = fields[0];
                    Bring_Field_Into_View(View_Area(area), first);
                    Get_View_Area_Screen_Origin(area, &ox, &oy);
                    const Scrollable_View_Area* a = View_Area(area);
                    messages.Clear();
                    Post_Click(first->x1 + 2 + ox - a->scroll_x, first->y1 - 3 + oy - a->scroll_y);
                    {
                        TypistScreen typist(std::string(k, '\t') + "77\r");
                        Handle_View_Area_Event(area);
                    }
                    Clear_Screen_Events();
                    while (hitkey() != -1) getkey();
                    const bool taken = target->kind == kItemFloatField
                                           ? target->value != nullptr && *target->value == 77.0
                                           : target->text != nullptr && std::strcmp(target->text, "77") == 0;
                    bool refused = false;
                    for (const MessageWindow& m : messages.messages()) {
                        for (const std::string& line : m.lines) refused = refused || line.find("77") != std::string::npos;
                    }
                    if (!taken && !refused) lost += where + "\n";
                }
            }
        }
    }
    EXPECT_GT(stops, 100);
    EXPECT_EQ(lost, "");
}

// The bolts stay inside their element and apart, by the same rule as the
// data check's hole layout: every edge distance more than d_0/2, every pitch
// more than d_0 (each by more than 0.001 mm). A value that breaks it, also
// through the edge distance that follows from it (e_z,n, e_x,n, p_x,HT, the
// distance to the other leg), is refused when it is typed, with a message
// naming the field, the value, the limit and the data check's finding; the
// limit itself is refused, a tenth inside it taken, and a value taken leaves
// no finding in the element's chains while the limit itself does.
// Holes of 22 mm everywhere (d_0/2 = 11 mm). By hand:
// - fin plate, right page: b_F = 150 mm, e_z,0 = 40, p_z = 70, so
//   11 < e_z,0 < 150 - 70 - 11 = 69 and 22 < p_z < 150 - 40 - 11 = 99;
//   l_F = 100 less s = 10: 11 < e_x,0 < 90 - 11 = 79.
// - bolted cleats, right page: the leg 100 mm, s = 10, the other leg 10 mm
//   thick: e_x,n = 90 - e_x,0 and 100 - e_x,0 - 10 both > 11, e_x,0 < 79;
//   with a second column 30 mm on, e_x,0 < 49 and 22 < p_x < 90 - 40 - 11 = 39.
// - end plate, main-beam page: l_P = 150, e_z,0 = 40, p_z = 70 as above;
//   b_P/2 = 85: p_x,HT = 2 (85 - e_x,0) > 22, e_x,0 < 74; with four bolts a
//   row and p_x = 30: e_x,0 < 44 and 22 < p_x < 85 - 40 - 11 = 34.
// - bolted cleats, main-beam page: the legs b_w/2 + t = 3.55 + 10 from the
//   web's middle, the leg 100 wide: 103.55 - e_x,0 - 3.55 - 10 > 11, e_x,0 < 79.
TEST_F(InputPages, ABoltOffItsPlateOrOnAnotherIsRefusedWhenTypedAsTheDataCheckRefusesIt) {
    auto Number_Text = [](double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.10g", v);
        return std::string(text);
    };
    enum Field { kEz0, kPz, kEx0, kPx };
    struct Case {
        const char* example;
        Page page;
        Field field;
        int columns;  // 2: a second column given (the main beam: four bolts a row)
        double low, high;
    };
    const Case cases[] = {
        {"fin_plate", kRight, kEz0, 0, 11.0, 69.0},
        {"fin_plate", kRight, kPz, 0, 22.0, 99.0},
        {"fin_plate", kRight, kEx0, 0, 11.0, 79.0},
        {"cleats_bolted", kRight, kEx0, 0, 11.0, 79.0},
        {"cleats_bolted", kRight, kEx0, 2, 11.0, 49.0},
        {"cleats_bolted", kRight, kPx, 2, 22.0, 39.0},
        {"end_plate", kMainBeam, kEz0, 0, 11.0, 69.0},
        {"end_plate", kMainBeam, kPz, 0, 22.0, 99.0},
        {"end_plate", kMainBeam, kEx0, 0, 11.0, 74.0},
        {"end_plate", kMainBeam, kEx0, 2, 11.0, 44.0},
        {"end_plate", kMainBeam, kPx, 2, 22.0, 34.0},
        {"cleats_bolted", kMainBeam, kEx0, 0, 11.0, 79.0},
    };
    const char* const names[] = {"e_z,0", "p_z,1-2", "e_x,0", "p_x"};
    for (const Case& c : cases) {
        for (const double typed : {c.low - 0.1, c.low, c.low + 0.1, c.high - 0.1, c.high, c.high + 0.1}) {
            SCOPED_TRACE(std::string(c.example) + " " + kPageNames[c.page] + " " + names[c.field] +
                         (c.columns == 2 ? " two columns" : "") + " typed " + Number_Text(typed));
            Reset_Connection_Dialog_State();
            OwnedRecord record;
            ConnectionRecord* r = record.get();
            Load_Example(c.example, r);
            ConnectionSide& s = r->side[kSideRight];
            ASSERT_DOUBLE_EQ(Fastener_Hole_Diameter(c.page == kMainBeam ? &s.fastener_a : &s.fastener_b), 22.0);
            if (c.columns == 2 && c.page == kMainBeam) {
                s.n_x_ht = 4;
                s.p_x_ht = 30.0;
                Record_To_Dialog(r);
            } else if (c.columns == 2) {
                s.n_y = 2;
                s.d_y[1] = 30.0;
                Record_To_Dialog(r);
            }
            double* value = nullptr;
            if (c.page == kMainBeam) {
                value = c.field == kEz0 ? &s.e_z_ht[0] : c.field == kPz ? &s.e_z_ht[1] : c.field == kEx0 ? &s.e_x0_ht : &s.p_x_ht;
            } else {
                value = c.field == kEz0 ? &s.d_z[0] : c.field == kPz ? &s.d_z[1] : c.field == kEx0 ? &s.d_y[0] : &s.d_y[1];
            }
            const double before = *value;
            Build(c.page, r);
            Set_View_Area_Activity(area, 1);
            const AreaItem* field = Field_Of(value);
            ASSERT_NE(field, nullptr);
            int ox = 0, oy = 0;
            Get_View_Area_Screen_Origin(area, &ox, &oy);
            messages.Clear();
            Post_Click(field->x1 + 2 + ox, field->y1 - 3 + oy);
            {
                TypistScreen typist(Number_Text(typed) + "\r");
                Handle_View_Area_Event(area);
            }
            const bool inside = typed > c.low + 0.05 && typed < c.high - 0.05;
            std::string said;
            for (const MessageWindow& m : messages.messages())
                for (const std::string& line : m.lines) said += line + "\n";
            // The data check's finding for the value, typed or not.
            *value = typed;
            std::string findings;
            for (const HoleChain& chain : Side_Hole_Chains(r, kSideRight, Side_As_Edited(r, kSideRight))) {
                for (const HoleDistance& d : chain.distances)
                    if (chain.on_element && Hole_Distance_Refused(chain, d)) findings += Hole_Distance_Finding(chain, d) + "\n";
            }
            *value = inside ? typed : before;
            if (inside) {
                EXPECT_EQ(said, "");
                EXPECT_EQ(findings, "");
            } else {
                EXPECT_NE(findings, "");
                const bool low = typed < (c.low + c.high) / 2.0;
            const std::string name = c.field == kPx && c.page != kMainBeam ? "p_x,1-2" : names[c.field];
            const std::string want = name + " = " + Number_Text(typed) +
                                         (low ? cp850(" ist nicht größer als der Grenzwert ")
                                              : cp850(" ist nicht kleiner als der Grenzwert ")) +
                                         Number_Text(low ? c.low : c.high) + ".";
                EXPECT_NE(said.find(want), std::string::npos) << said;
                // The message names the finding the value would be.
                EXPECT_NE(said.find(findings.substr(0, findings.find('\n'))), std::string::npos) << said << findings;
                EXPECT_NE(said.find(cp850("Der Wert bleibt ") + Number_Text(before) + "."), std::string::npos) << said;
            }
        }
    }
}

// The limits of the bolts follow what the page holds when a value is typed,
// not what it held when the page was built: in one Tab chain, the fin plate
// made 130 mm high (from 150) leaves e_z,0 < 130 - 70 - 11 = 49, and a third
// row (70 mm on) e_z,0 < 150 - 140 - 11 = -1, none; a thinner plate's bolts
// the other way round.
TEST_F(InputPages, TheBoltLimitsFollowAPlateOrRowCountChangedSinceThePageWasBuilt) {
    struct Case {
        const char* what;
        double height;  // b_F
        int rows;
        const char* typed;
        double want;
    };
    const Case cases[] = {
        {"as built", 150.0, 2, "60\r", 60.0},
        {"plate 130 high", 130.0, 2, "60\r", 40.0},
        {"plate 130 high, inside", 130.0, 2, "48.9\r", 48.9},
        {"plate 170 high", 170.0, 2, "80\r", 80.0},
        {"three rows", 150.0, 3, "12\r", 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Connection_Dialog_State();
        OwnedRecord record;
        ConnectionRecord* r = record.get();
        Load_Example("fin_plate", r);
        ConnectionSide& s = r->side[kSideRight];
        Build(kRight, r);
        Set_View_Area_Activity(area, 1);
        // What a field typed into a moment before left, the page not built again.
        s.plates[kFinPlate].b = c.height;
        Dialog_State.sb_rows_vertical[kSideRight] = c.rows;
        const AreaItem* field = Field_Of(&s.d_z[0]);
        ASSERT_NE(field, nullptr);
        int ox = 0, oy = 0;
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        messages.Clear();
        Post_Click(field->x1 + 2 + ox, field->y1 - 3 + oy);
        {
            TypistScreen typist(c.typed);
            Handle_View_Area_Event(area);
        }
        EXPECT_DOUBLE_EQ(s.d_z[0], c.want);
        EXPECT_EQ(messages.messages().empty(), c.want != 40.0);
    }
}

namespace {

// A switch the pages offer: the variable, its values and the page of its
// items.
struct SwitchKindOfPage {
    const char* what;
    int ConnectionRecord::*variable;
    std::vector<int> values;
    Page page;
};

const SwitchKindOfPage kSwitchKindsOfPages[] = {
    {"code", &ConnectionRecord::code, {kCodeEc3, kCodeDin18800}, kGeneral},
    {"method", &ConnectionRecord::method, {kMethodConventional, kMethodEccs}, kGeneral},
    {"type", &ConnectionRecord::type, {kTypeCleatsBoltedWelded, kTypeCleatsBolted, kTypeEndPlate, kTypeFinPlate}, kGeneral},
    {"support", &ConnectionRecord::support, {kSupportBeamWeb, kSupportColumnFlange, kSupportPlate}, kMainBeam},
};

struct PathStep {
    int kind;  // index into kSwitchKindsOfPages
    int value;
};

// Every path of switches that ends where it began: up to three switches
// of one kind (A → B → A, A → B → C → A), and two kinds interleaved, each
// switched and switched back (K, L, K back, L back and K, L, L back, K back).
std::vector<std::vector<PathStep>> Paths_Back(const ConnectionRecord* r) {
    std::vector<std::vector<PathStep>> paths;
    const int kinds = static_cast<int>(std::size(kSwitchKindsOfPages));
    auto From = [&](int kind) { return r->*kSwitchKindsOfPages[kind].variable; };
    for (int k = 0; k < kinds; ++k) {
        const int a = From(k);
        for (int b : kSwitchKindsOfPages[k].values) {
            if (b == a) continue;
            paths.push_back({{k, b}, {k, a}});
            for (int c : kSwitchKindsOfPages[k].values) {
                if (c != a && c != b) paths.push_back({{k, b}, {k, c}, {k, a}});
            }
        }
    }
    for (int k = 0; k < kinds; ++k) {
        for (int l = 0; l < kinds; ++l) {
            if (k == l) continue;
            for (int x : kSwitchKindsOfPages[k].values) {
                for (int y : kSwitchKindsOfPages[l].values) {
                    if (x == From(k) || y == From(l)) continue;
                    paths.push_back({{k, x}, {l, y}, {k, From(k)}, {l, From(l)}});
                    if (k < l) paths.push_back({{k, x}, {l, y}, {l, From(l)}, {k, From(k)}});
                }
            }
        }
    }
    return paths;
}

}  // namespace

// Every path of the switches of the pages (code, method, type, support)
// that ends where it began gives back both sides' records as they were,
// apart from what the user changed on the way (a load, changed at the first
// stay): from every example, with the left beam off as shipped and on. A
// path whose switch the page does not offer at that point (the method under
// DIN 18800) is not walked.
TEST_F(InputPages, EveryPathOfSwitchesGivesBackTheWholeRecord) {
    std::string losses;
    int walked = 0;
    for (const char* example : kExamples) {
        for (int left : {0, 1}) {
            std::vector<std::vector<PathStep>> paths;
            {
                OwnedRecord probe;
                Load_Example(example, probe.get());
                paths = Paths_Back(probe.get());
            }
            for (const std::vector<PathStep>& path : paths) {
                Reset_Connection_Dialog_State();
                OwnedRecord record, before;
                ConnectionRecord* r = record.get();
                Load_Example(example, r);
                if (left) {
                    r->side[kSideLeft].present = 1;
                    Record_To_Dialog(r);
                }
                Apply_Dialog_Change(r);
                Build_All(r);
                Apply_Dialog_Change(r);
                Build_All(r);
                ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
                std::string name = std::string(example) + (left ? ", left beam on" : "") + ":";
                bool offered = true;
                for (size_t i = 0; i < path.size() && offered; ++i) {
                    const SwitchKindOfPage& kind = kSwitchKindsOfPages[path[i].kind];
                    name += std::string(" ") + kind.what + " " + std::to_string(path[i].value);
                    offered = Switch_As_The_Page(r, kind.variable, path[i].value, kind.page, true);
                    if (i == 0 && offered) {
                        // The user changes a load meanwhile.
                        for (ConnectionRecord* x : {r, before.get()}) {
                            JointLoadCase* cases = x->loads.active == kLoadTableSecond ? x->loads.cases_b : x->loads.cases_a;
                            cases[0].V1z += 11000.0;
                        }
                        Apply_Dialog_Change(r);
                        Build_All(r);
                    }
                }
                if (!offered) continue;
                ++walked;
                const std::string diff = Line_Differences(before.get(), r);
                if (!diff.empty()) losses += name + "\n" + diff;
            }
        }
    }
    EXPECT_GT(walked, 200);
    EXPECT_EQ(losses, "");
}

// A switch of the type and back gives back what the switch corrected, and
// keeps what the user changed meanwhile; a record changed by other means
// than the page's item (a file read, an import) forgets what was kept.
TEST_F(InputPages, ASwitchBackKeepsTheUsersChangesAndAReadForgets) {
    auto Switch_Type = [&](ConnectionRecord* r, int type) {
        Build(kGeneral, r);
        const AreaItem* button = Toggle_Of(&r->type, type);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->change_callback, nullptr);
        r->type = type;
        button->change_callback(type, nullptr);
        Apply_Dialog_Change(r);
        Build(kGeneral, r);
    };
    Reset_Connection_Dialog_State();
    OwnedRecord record, before;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    Build(kGeneral, r);
    ASSERT_EQ(ConnectionRecord_Copy(r, before.get()), 0);
    const double width = r->side[kSideRight].plates[kEndPlate].b;
    Switch_Type(r, kTypeCleatsBolted);
    // Meanwhile the user changes the load.
    JointLoadCase* cases = r->loads.active == kLoadTableSecond ? r->loads.cases_b : r->loads.cases_a;
    cases[0].V1z += 11000.0;
    Apply_Dialog_Change(r);
    Build(kGeneral, r);
    Switch_Type(r, kTypeEndPlate);
    EXPECT_EQ(r->side[kSideRight].plates[kEndPlate].b, width);  // the end plate as it was
    cases = r->loads.active == kLoadTableSecond ? r->loads.cases_b : r->loads.cases_a;
    const JointLoadCase* was = before.get()->loads.active == kLoadTableSecond ? before.get()->loads.cases_b
                                                                               : before.get()->loads.cases_a;
    EXPECT_EQ(cases[0].V1z, was[0].V1z + 11000.0);  // the user's change stays

    // The type changed back as a file read changes it: nothing is given back.
    Reset_Connection_Dialog_State();
    OwnedRecord fresh;
    Load_Example("end_plate", fresh.get());
    ConnectionRecord* f = fresh.get();
    Build(kGeneral, f);
    Switch_Type(f, kTypeCleatsBolted);
    const double synchronised = f->side[kSideRight].plates[kEndPlate].b;
    ASSERT_NE(synchronised, width);  // the cleats hand their size to the end plate
    f->type = kTypeEndPlate;
    Apply_Dialog_Change(f);
    Build(kGeneral, f);
    EXPECT_EQ(f->side[kSideRight].plates[kEndPlate].b, synchronised);
    Reset_Connection_Dialog_State();
}

// The main member put aside for the plate's flat bar belongs to its record:
// another record switched from the plate to a web never gets it.
TEST_F(InputPages, TheMainMemberPutAsideForAPlateStaysWithItsRecord) {
    OwnedRecord first, second;
    Load_Example("end_plate", first.get());
    Load_Example("end_plate", second.get());
    ConnectionRecord* a = first.get();
    ConnectionRecord* b = second.get();
    b->support = kSupportPlate;
    b->main_beam.kind = 0;
    b->main_beam.type = 1;
    Build(kMainBeam, a);
    a->support = kSupportPlate;
    Toggle_Of(&a->support, kSupportPlate)->change_callback(kSupportPlate, nullptr);
    Build(kMainBeam, b);
    b->support = kSupportBeamWeb;
    Toggle_Of(&b->support, kSupportBeamWeb)->change_callback(kSupportBeamWeb, nullptr);
    EXPECT_EQ(b->main_beam.kind, 0);
    EXPECT_EQ(b->main_beam.type, 4);
}

}  // namespace

namespace {

// DIN 18800 designs the right side only: with the left beam on, its page
// shows the values read-only and says why; under EC 3 the same page edits.
TEST_F(InputPages, UnderDinTheLeftPageIsReadOnlyAndSaysWhy) {
    const std::string note = cp850("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen.");
    for (int code : {kCodeEc3, kCodeDin18800}) {
        SCOPED_TRACE(code);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        r->code = code;
        r->side[kSideLeft].present = 1;
        Apply_Dialog_Change(r);
        Build(kLeft, r);
        const AreaItem* thickness = Field_Of(&r->side[kSideLeft].plates[kEndPlate].t);
        ASSERT_NE(thickness, nullptr);
        ASSERT_NE(thickness->enabled, nullptr);
        EXPECT_EQ(*thickness->enabled != 0, code == kCodeEc3);
        EXPECT_EQ(With_Text(note.c_str()) != nullptr, code == kCodeDin18800);
        // The right side stays editable.
        Build(kRight, r);
        const AreaItem* right = Field_Of(&r->side[kSideRight].plates[kEndPlate].t);
        ASSERT_NE(right, nullptr);
        EXPECT_NE(*right->enabled, 0);
    }
}


// Under DIN 18800 the fin plate's page says that its notch is not designed,
// red while a notch is ticked; under EC 3 and for the other types it says
// nothing. The greyed left page is grey throughout: no field of it shows a
// derived value in blue or a mark in red, its headings are grey, not brown,
// and its picture of the beam's position (the red labels h_o, ü_o ...) is
// drawn greyed.
TEST_F(InputPages, UnderDinThePagesSayWhatTheRoadLeavesOut) {
    // In two lines beside the sketch.
    const std::string reason = cp850("wird bei DIN 18800 nicht berücksichtigt");
    for (const char* example : kExamples) {
        for (int code : {kCodeEc3, kCodeDin18800}) {
            SCOPED_TRACE(std::string(example) + (code ? ", DIN 18800" : ""));
            OwnedRecord record;
            Load_Example(example, record.get());
            ConnectionRecord* r = record.get();
            r->code = code;
            r->side[kSideLeft].present = 1;
            Apply_Dialog_Change(r);
            Build(kRight, r);
            const AreaItem* said = With_Text(reason.c_str());
            EXPECT_EQ(said != nullptr, code == kCodeDin18800 && r->type == kTypeFinPlate);
            EXPECT_EQ(With_Text("Ausklinkung am Fahnenblech") != nullptr, said != nullptr);
            if (said != nullptr) {
                const bool ticked = r->side[kSideRight].notch_ep_o || r->side[kSideRight].notch_ep_u;
                EXPECT_EQ(said->colour == Screen_Colours.red, ticked);
            }
            Build(kLeft, r);
            if (code != kCodeDin18800) continue;
            int headings = 0, pictures = 0;
            for (const AreaItem* i : Items()) {
                if (i->kind == kItemText && i->text != nullptr &&
                    (std::strcmp(i->text, "Konstruktion") == 0 ||
                     std::strcmp(i->text, cp850("Schweißnähte am Nebenträger")) == 0)) {
                    ++headings;
                    EXPECT_EQ(i->colour, Screen_Colours.grey) << "the heading " << i->text;
                }
                if (i->kind == kItemBitmap) {
                    ++pictures;
                    EXPECT_EQ(i->extra, 1) << "the picture " << (i->text ? i->text : "") << " is not greyed";
                }
                if (i->kind != kItemFloatField) continue;
                EXPECT_NE(i->colour, Screen_Colours.blue) << "a derived value in blue at " << i->x1 << "," << i->y1;
                EXPECT_NE(i->colour, Screen_Colours.red) << "a red mark at " << i->x1 << "," << i->y1;
            }
            EXPECT_GT(headings, 0);
            EXPECT_GT(pictures, 0);
        }
    }
}

// Under DIN 18800 nothing on the left page changes the left side: every
// field, box, choice and button of it is read-only (the sections' library
// buttons, the boxes that are otherwise always on, the copy "wie rechts"),
// for every connection type; only the beam's own box stays, the way to a
// one-sided connection the reason line asks for.
TEST_F(InputPages, UnderDinNoControlOfTheLeftPageChangesTheLeftSide) {
    for (const char* example : kExamples) {
        for (int notched : {0, 1}) {
            SCOPED_TRACE(std::string(example) + (notched ? ", notched and drilled" : ""));
            OwnedRecord record;
            Load_Example(example, record.get());
            ConnectionRecord* r = record.get();
            r->code = kCodeDin18800;
            r->side[kSideLeft].present = 1;
            if (notched) {
                ConnectionSide& s = r->side[kSideLeft];
                s.notch_ep_o = 1;
                s.e_o = 40.0;
                s.a_o = 90.0;
                s.notch_drilled = 1;
            }
            Apply_Dialog_Change(r);
            Build(kLeft, r);
            int inputs = 0;
            for (const AreaItem* i : Items()) {
                const bool input = i->kind == kItemCheckbox || i->kind == kItemRadio || i->kind == kItemFloatField ||
                                   i->kind == kItemTextField || i->kind == kItemChoice ||
                                   i->kind == kItemImageChoice || i->kind == kItemIconButton ||
                                   i->kind == kItemSelectText;
                if (i->kind == kItemClickRegion) ADD_FAILURE() << "a click region: " << Describe(i);
                if (!input) continue;
                ++inputs;
                if (i->kind == kItemCheckbox && i->variable == &r->side[kSideLeft].present) continue;
                EXPECT_FALSE(Editable(i)) << Describe(i);
            }
            EXPECT_GT(inputs, 10);
            // Under EC 3 the same page edits, the copy included.
            r->code = kCodeEc3;
            Apply_Dialog_Change(r);
            Build(kLeft, r);
            int regions = 0;
            for (const AreaItem* i : Items()) regions += i->kind == kItemClickRegion ? 1 : 0;
            EXPECT_GT(regions, 0);
            EXPECT_TRUE(Editable(Toggle_Of(&r->side[kSideLeft].notch_drilled)) || !notched);
        }
    }
}

}  // namespace
