// Fixtures of the annex tests (see annex_fixture.h).

#include "annex_fixture.h"

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_input_block.h"
#include "annex/nad_selection.h"
#include "annex/standards.h"
#include "base/run_switches.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"

void Reset_Annex_State() {
    Reset_Active_NAD();
    Reset_App_Registry();
    Reset_Legacy_NAD();
    Reset_Nad_Ec6_Page();
    Reset_Standards_Settings();
    Reset_Run_Switches();
    Reset_NAD_Selection_Sheet();
    Reset_App_Display_Options_Sheet();
}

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

TextStream::TextStream(const std::string& text) {
    file_ = std::tmpfile();
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::rewind(file_);
}

TextStream::~TextStream() {
    if (file_) std::fclose(file_);
}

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
        if (item->text) p.text = item->text;
        switch (item->kind) {
        case kItemText: p.kind = "text"; break;
        case kItemLine: p.kind = "line"; break;
        case kItemRect: p.kind = "rect"; break;
        case kItemCheckbox:
            p.kind = "check";
            p.value = item->variable;
            p.x2 = item->variable ? *item->variable : 0;
            break;
        case kItemFloatField: p.kind = "field"; break;
        default: p.kind = "other"; break;
        }
        items.push_back(p);
    }
    return items;
}

ReservedPageAreas::ReservedPageAreas() {
    Reset_View_Areas();
    for (int i = 0; i < 4; ++i) Reserve_View_Area();
}

ReservedPageAreas::~ReservedPageAreas() { Reset_View_Areas(); }
