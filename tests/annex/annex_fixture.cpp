// Fixtures of the annex tests (see annex_fixture.h).

#include "annex_fixture.h"

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex_pages/app_options_sheet.h"
#include "annex_pages/nad_di3_pages.h"
#include "annex/nad_ec6_params.h"
#include "annex_pages/nad_ec6_page.h"
#include "annex/nad_input_block.h"
#include "annex_pages/nad_selection.h"
#include "annex/standards.h"
#include "base/run_switches.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/view_area_paint.h"
#include "platform/window/fonts.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"

// Puts the annex modules back to their starting state. Tests also call it midway to get a second
// first access, so a module that gains state kept between calls needs its reset added here.
void Reset_Annex_State() {
    Reset_Active_NAD();
    Set_Missing_NAD_Set_Sheet(NAD_Missing_Set_Sheet);
    Reset_App_Registry();
    Reset_Legacy_NAD();
    Reset_Nad_Ec6_Page();
    Reset_Nad_Di3_Pages();
    Reset_Standards_Settings();
    Reset_Run_Switches();
    Reset_NAD_Selection_Sheet();
    Reset_App_Display_Options_Sheet();
}

// The set is zeroed first, so whatever the defaults functions leave alone is zero and not stack
// garbage.
NadSet Defaults_Set() {
    NadSet set{};
    set.country_code = kNadCountryStandard;
    std::snprintf(set.name, sizeof set.name, "%s", "EC-Standard");
    NadEc0Params_Defaults(&set.ec0);
    NadEc2Params_Defaults(&set.ec2);
    NadDi3Params_Defaults(&set.di3);
    NadEc5Params_Defaults(&set.ec5);
    NadEc6Params_Defaults(&set.ec6);
    NadEc9Params_Defaults(&set.ec9);
    return set;
}

// Writes the text by its size, so embedded zero bytes survive, then rewinds so that reading starts
// at the first byte. If no temporary file can be made, file_ stays as it was before the assignment
// failed, a null pointer.
TextStream::TextStream(const std::string& text) {
    file_ = std::tmpfile();
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::rewind(file_);
}

TextStream::~TextStream() {
    // The check is needed because fclose must not be given a null pointer; closing also removes
    // the temporary file.
    if (file_) std::fclose(file_);
}

// Flattens the area's linked items into a vector in list order; an unknown area gives an empty
// one. Texts are copied, but a checkbox's or radio's value still points at the page's own
// variable, so it must not outlive that.
std::vector<PageItem> Page_Items(int area) {
    std::vector<PageItem> items;
    const Scrollable_View_Area* record = View_Area(area);
    if (!record) return items;
    for (const AreaItem* item = record->first_item; item; item = item->next) {
        PageItem p;
        p.x1 = item->x1;
        p.y1 = item->y1;
        p.x2 = item->x2;
        p.y2 = item->y2;
        p.font = item->font;
        p.colour = item->colour;
        // A std::string must not be assigned a null pointer, so an item without text keeps the
        // empty one.
        if (item->text) p.text = item->text;
        switch (item->kind) {
        case kItemText: p.kind = "text"; break;
        case kItemLine: p.kind = "line"; break;
        case kItemRect: p.kind = "rect"; break;
        case kItemCheckbox:
            p.kind = "check";
            p.value = item->variable;
            // Replaces the right edge set above with the box's current state, 0 when no variable
            // is attached; x2 is therefore no coordinate for this kind.
            p.x2 = item->variable ? *item->variable : 0;
            p.enabled = item->enabled;
            break;
        case kItemFloatField:
            p.kind = "field";
            p.number = item->value;
            p.enabled = item->enabled;
            break;
        case kItemRadio:
            p.kind = "radio";
            p.value = item->variable;
            // Here too x2 is no longer the right edge but the item's aux number.
            p.x2 = item->aux;
            p.enabled = item->enabled;
            break;
        case kItemBitmap: p.kind = "bitmap"; break;
        case kItemDrawnBox:
            p.kind = "box";
            p.data = item->user_data;
            break;
        default: p.kind = "other"; break;
        }
        items.push_back(p);
    }
    return items;
}

ReservedPageAreas::ReservedPageAreas() {
    Reset_View_Areas();
    // Takes four areas right after the reset, so those a test defines later come on top of them.
    for (int i = 0; i < 4; ++i) Reserve_View_Area();
}

ReservedPageAreas::~ReservedPageAreas() { Reset_View_Areas(); }

// Draws one page on a sheet and photographs it view by view from the top, returning how many
// pictures were written.
int Write_Page_Pictures(const std::string& name, void (*fill)(int area)) {
    Reset_View_Areas();
    Reset_View_Area_Paint();
    Screen_Reset();
    Init_RFont();
    Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Anhang", 64, 0);
    const int area = Define_Scrollable_View_Area(0, 0, 420, NPIXEL_Y() - 1, 0, 1);
    if (area < 0) return 0;
    Set_View_Area_Activity(area, 1);
    Activate_Prop_Sheet();
    fill(area);
    // Comes before the size queries so that they see the items fill has just added.
    Update_View_Area(area);
    int content_w = 0, content_h = 0, view_w = 0, view_h = 0;
    Get_View_Area_Content_Size(area, &content_w, &content_h);
    Get_View_Area_View_Size(area, &view_w, &view_h);
    int written = 0;
    for (int top = 0;; top += view_h) {
        // The scrollable distance, or 1 when all fits, which avoids dividing by zero. Content 1000
        // in a view of 500 gives range 500, so tops 0 and 500 become fractions 0 and 1.
        const double range = content_h > view_h ? content_h - view_h : 1;
        Set_View_Area_Scroll_Fraction(area, -1.0, top / range);
        Update_View_Area(area);
        Redraw_Scrollable_Area_PS(View_Area(area)->handle);
        const std::string path = ::testing::TempDir() + name + "_" + std::to_string(written) + ".png";
        // Zero means success here. The file number is the count so far, so a failed picture leaves
        // no gap in the numbering.
        if (Screen_Write_PNG(path.c_str()) == 0) ++written;
        // Ends when the view reaches the content's end, so content of exactly one view height
        // gives a single picture; nine pictures are the cap.
        if (top + view_h >= content_h || written > 8) break;
    }
    Reset_View_Areas();
    Undefine_Prop_Sheet();
    Screen_Reset();
    return written;
}
