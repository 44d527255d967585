// Register sheets (see register_sheet.h).
//
// Layout of a windowed sheet of several pages (all sizes in pixels; the
// inner margin and the tab block vanish for one page):
//
//   +------------------------------------------+  title bar 33
//   |  margin_top                              |
//   |  [tab][tab][tab]            tab row 30   |  tabs one pixel apart
//   |  +------------------------------------+  |  10 below the tab row
//   |  |  inner 10  page area W × H         |  |
//   |  +------------------------------------+  |  inner 10
//   |  margin_bottom                           |
//   |  [abbrechen]    [Hilfe]    [bestätigen]  |  button row 27, buttons at bottom - 29
//   +------------------------------------------+
//
// The sheet opens centred on a remembered centre, which follows the user's
// moves of the sheet whenever a sheet really ends, so the next one opens
// where the last was left.
//
// Each open sheet owns one nesting slot, pushed on building and popped on
// taking down; the services act on the newest. Each pass of the edit loop
// redraws the current page from scratch (clear, draw_fn, table rows) and then
// asks for one edit result.
//
// The tab texts are written over the register's members in every pass: the
// window layer paints members over anything drawn before the sheet was
// activated, and again whenever a tab is selected.

#include "dialog/register_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/cp850.h"
#include "dialog/pixel_drawing.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/screen_helpers.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

// Runs dialogs made of tabbed pages and returns whether the user confirmed. Run_Sheet serves the
// full and the one-page form, Run_Simple_Register_Sheet a plainer one; both define the prop sheet,
// fill a Slot, open a kit level, add the elements, activate the sheet and loop, then undo this
// through Take_Down and Leave_Level. In the loop a result of Edit_Prop_Sheet ends the sheet,
// selects a tab or goes to Hand_Code_To_Page. Callbacks reach the running sheet through services
// that change its slot or set request flags, which the loop reads later.
constexpr int kSlider = 17;
// A title_area_fn gets a zeroed buffer of this size and its last byte is set to zero afterwards,
// so at most 199 characters are drawn. The callback must not write past the 200.
constexpr int kTitleAreaSize = 200;
constexpr int kTabFont = 0x1000;
constexpr int kTabUpperFont = 0x1002;
constexpr char kWeiter[] = "Weiter      ";

// One open sheet.
struct Slot {
    RegisterSheet* sheet = nullptr;  // none for the simple runner
    RegisterPage* pages = nullptr;
    int count = 0;
    int current = 0;
    int reg = -1;                // the register, -1 without
    std::vector<int> members;    // member handle per record; empty for the one-page and simple runners
    std::vector<int> tables;     // table editor per record, -1 none
    // Stays 0 until Add_Page_Area has made the page's view area; Show_Page builds the table rows
    // only while it is nonzero.
    std::vector<int> table_active;
    std::vector<int> areas;      // view area per record, -1 none
    std::vector<int> escapes;    // escape area per record, -1 none
    int dx = 0, dy = 0;          // the window layer's displacement of the sheet
};

// A fixed array, because the runners hold a reference to their slot and pass on the addresses of
// its dx and dy while callbacks may open further sheets. A container that moves its elements would
// leave these dangling.
Slot slots[kMaxRegisterNesting];
int depth = 0;

bool centre_set = false;
int centre_x = 0, centre_y = 0;
// The simple runner keeps a centre of its own, so moving one of its sheets does not shift the
// place of the full sheets, nor the other way round.
bool simple_centre_set = false;
int simple_centre_x = 0, simple_centre_y = 0;
// Kept per nesting level, not per sheet: another simple sheet opened on the same level starts on
// this page too, clamped to its own page count.
int simple_current[kMaxRegisterNesting] = {};
int origin_x = 0, origin_y = 0;

// One pair of flags serves the loops of all levels. Each loop clears them at the start of a pass,
// so a request counts only for the pass in which it is made.
bool cancel_requested = false;
bool confirm_requested = false;
bool redraw_requested = false;
bool mouse_to_default = true;
bool release_mirrors = true;  // cleared while Flush_Register_Sheets runs

// Null while no sheet is open; the services test for this, so calling them outside a sheet does
// nothing.
Slot* Innermost() { return depth > 0 ? &slots[depth - 1] : nullptr; }

// --- the widget kit's per-level registries and its area registry ---

void Commit_Level(bool release) {
    Commit_Display_Factors();
    Write_Back_Int_Mirrors(release ? 1 : 0);
}

// The display factors are committed before anything is released. The int mirrors are then either
// written back or only dropped, and the kit level is closed last.
void Take_Down_Level(bool write_back_mirrors) {
    Commit_Display_Factors();
    if (write_back_mirrors) Write_Back_Int_Mirrors(release_mirrors ? 1 : 0);
    else Release_Int_Mirrors();
    Release_Float_Limits();
    Close_Kit_Level();
}

// --- layout shared by the sheet and the one-page runner ---

bool Full_Screen(int kind) { return kind == 4 || kind == 8; }
// Kind 8 reserves no row although it has a button: Add_Buttons puts that one 37 pixels above the
// bottom edge, inside the page space.
bool Has_Button_Row(int kind) { return kind != 2 && kind != 4 && kind != 8; }
// Unknown kinds fall back to the standard sheet: -1 and 10 both become 0, so the later tests see 0
// to 9.
int Normal_Kind(int kind) { return kind < 0 || kind > 9 ? 0 : kind; }

// Screen positions as they were when the sheet was defined. They are not updated when the user
// moves the sheet, so whatever is drawn after activation must add slot.dx and slot.dy.
struct Frame {
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int mid = 0;
    // tab_block is the tab row with the 10 pixels below it, 40 for the usual row of 30; both are 0
    // without tabs.
    int tab_row = 0, tab_block = 0, inner = 0, title = 0, button_row = 0;
    int tab_w = 0;
    int tab_left = 0, tab_top = 0, tab_right = 0, tab_bottom = 0;
    int help_x = 0;
    int default_button = -1;
};

// The k-th visible record's tab from its left edge.
int Tab_X(const Frame& f, int k) { return f.tab_left + k * (f.tab_w + 1); }

void Write_Tab_Texts(const Slot& slot, const Frame& f) {
    // Nothing is written when a bitmap supplies the look of the tabs, nor for sheets whose slot
    // has no members.
    if (slot.members.empty() || slot.sheet == nullptr || slot.sheet->tab_bitmap[0] != '\0') return;
    int k = 0;
    for (int i = 0; i < slot.count; ++i) {
        const RegisterPage& p = slot.pages[i];
        // k advances for visible pages only, so tabs close up over a hidden one: with page 1 of
        // three hidden, page 2 is written at tab position 1.
        if (p.kind == kRegisterPageHidden) continue;
        // The current page's text stays black even when the page is disabled; the disabled colour
        // is for the other tabs.
        const int colour = p.kind == kRegisterPageDisabled && i != slot.current ? p.tab_colour_disabled : BLACK_CI;
        const int x = Tab_X(f, k) + 8 + slot.dx;
        const int bottom = f.tab_bottom + slot.dy;
        if (p.tab_upper[0] != '\0') {
            Draw_Text_Colour_Px(x, bottom - 18, p.tab_upper, kTabUpperFont, colour);
            Draw_Text_Colour_Px(x, bottom - 6, p.tab_text, kTabFont, colour);
        } else {
            Draw_Text_Colour_Px(x, bottom - 10, p.tab_text, kTabFont, colour);
        }
        ++k;
    }
}

// The area of record i inside the page space, with its escape area, view
// area, button-kit entry and table.
void Add_Page_Area(Slot& slot, int i, int kind, int px1, int py1, int px2, int py2) {
    RegisterPage& p = slot.pages[i];
    int ax1 = px1, ay1 = py1, ax2 = px2, ay2 = py2;
    // A negative offset means the whole width, and area_width is then ignored. With a page space
    // 200 wide, offset 20 and width 100 give px1 + 20 to px1 + 120, while width 300 is cut off at
    // px2. Height works the same way below.
    if (p.area_x >= 0) {
        ax1 = px1 + p.area_x;
        if (p.area_width > 0) ax2 = std::min(ax1 + p.area_width, px2);
    }
    if (p.area_y >= 0) {
        ay1 = py1 + p.area_y;
        if (p.area_height > 0) ay2 = std::min(ay1 + p.area_height, py2);
    }
    // The escape area leaves out the 17-pixel strips of the sliders, whereas the view area defined
    // below includes them. Its code carries the page index, from which Hand_Code_To_Page finds the
    // page again.
    const int escape = Add_Escape_Area_to_PS(ax1, ay1, ax2 - (p.vslider ? kSlider : 0),
                                             ay2 - (p.hslider ? kSlider : 0), 0, kRegisterPageCode + i);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Define_Scrollable_View_Area(ax1, ay1, ax2, ay2, p.hslider ? 1 : 0, p.vslider ? 1 : 0);
    slot.escapes[i] = escape;
    slot.areas[i] = area;
    if (area < 0) return;
    // Every page starts hidden (the window layer makes new elements active);
    // the pass shows the current one.
    Change_Activity_PS(escape, 0);
    Set_View_Area_Activity(area, 1);
    Set_View_Area_Activity(area, 0);
    // Kinds 1 and 3 are not registered. Take_Down repeats this test, and the two must stay alike
    // or the registrations no longer balance.
    if (kind != 1 && kind != 3) Register_Button_Sheet(escape, area, ax1, ay1, ax2, ay2, &slot.dx, &slot.dy);
    slot.table_active[i] = 1;
    // Without a table width the table ends 10 pixels before the area's right edge, less the
    // slider. An area with ax2 - ax1 = 199 gives 189, or 172 with a vertical slider; table_x 30
    // with table_width 120 gives 150.
    const int right = p.table_width > 0 ? p.table_x + p.table_width : (ax2 - ax1) - 10 - (p.vslider ? kSlider : 0);
    slot.tables[i] = Define_Table_Editor(area, p.table_y, p.table_x, right, 20, p.row_size, p.row_fn);
}

// Starts from an empty slot, so nothing of an earlier sheet on this level survives. The per-page
// vectors get their full length here and must have it before Add_Page_Area indexes them; members
// stays empty until Run_Sheet builds its tabs.
void Size_Slot(Slot& slot, RegisterSheet* sheet, RegisterPage* pages, int n) {
    slot = Slot{};
    slot.sheet = sheet;
    slot.pages = pages;
    slot.count = n;
    slot.tables.assign(n, -1);
    slot.table_active.assign(n, 0);
    slot.areas.assign(n, -1);
    slot.escapes.assign(n, -1);
}

// The buttons of the kind; returns the default button (-1 none).
int Add_Buttons(const RegisterSheet* sheet, int kind, Frame& f) {
    const int by = f.y2 - 29;
    // With a title text the help button moves next to the cancel button, which leaves the space to
    // its right for the text; otherwise it sits in the middle.
    f.help_x = sheet->title_area_fn ? f.x + sheet->margin_left + 32 : f.mid - 23;
    auto cancel = [&] {
        const int b = Add_Single_Button_to_PS(f.x + sheet->margin_left - 3, by, 1, kRegisterCancel, 0,
                                              SYMBOLIC_BREAK_RASTER, 0);
        Set_Comment_to_Button_PS(b, "abbrechen");
        return b;
    };
    auto confirm = [&](bool tooltip) {
        const int b = Add_Single_Button_to_PS(f.x2 - sheet->margin_right - 23, by, 1, kRegisterConfirm, 0,
                                              SYMBOLIC_OK_RASTER, 0);
        if (tooltip) Set_Comment_to_Button_PS(b, cp850("bestätigen"));
        return b;
    };
    auto help = [&] {
        if (sheet->help_topic[0] == '\0') return;
        const int b = Add_Help_to_PS(f.help_x, by, sheet->help_topic);
        Set_Comment_to_Button_PS(b, "Hilfe");
    };
    auto weiter = [&](int code, int y) {
        const int b = Add_Single_Button_to_PS(f.mid - 50, y, 1, code, 0, nullptr, 0);
        Add_Aligned_Connected_Text_to_Button_of_PS(b, f.mid - 50 + 36, y + 15, kWeiter, 0);
        return b;
    };
    switch (kind) {
    // Kinds 1 and 3 look the same and differ in the code: the button of kind 1 ends the sheet as a
    // cancel with result 0, that of kind 3 as a confirm with result 1.
    case 1: return weiter(kRegisterCancel, by);
    case 2:
    case 4: return -1;
    case 3: return weiter(kRegisterConfirm, by);
    case 6: return confirm(false);
    case 7: {
        const int b = cancel();
        help();
        return b;
    }
    case 8: return weiter(kRegisterConfirm, f.y2 - 37);
    case 9:
        help();
        return confirm(true);
    default: {  // 0 and 5
        const int c = cancel();
        help();
        const int ok = confirm(true);
        return kind == 5 ? ok : c;
    }
    }
}

// Divides, defines and frames the sheet rectangle; fills f.
void Define_Sheet(const RegisterSheet* sheet, int kind, int W, int capacity, Frame& f) {
    if (Full_Screen(kind)) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        if (kind == 8) {
            Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X() - 10, NPIXEL_Y() - 10);
            KSVSetMinMaxSize(NPIXEL_X(), NPIXEL_Y(), NPIXEL_X(), NPIXEL_Y());
        }
        f.x = 0;
        f.y = 0;
        f.x2 = NPIXEL_X() - 1;
        f.y2 = NPIXEL_Y() - 1;
        Set_NoFrameFlag_to_Next_PropSheet();
        if (kind == 8) {
            pxBgc(MENUE_CI());
            pxCls();
        }
        Define_Prop_Sheet(0, 0, f.x2, f.y2, 0, 0, "", capacity, 1);
    } else {
        // The page height gives way on a small screen, so that the whole sheet stays at least 30
        // pixels lower than the screen. The width was limited by the caller in the same manner.
        const int H = std::min(sheet->page_height, NPIXEL_Y() - 2 * f.inner - f.tab_row - f.title - sheet->margin_top -
                                                       sheet->margin_bottom - f.button_row - 30);
        const int width = sheet->margin_left + W + 2 * f.inner + sheet->margin_right;
        const int height =
            H + f.tab_block + f.inner + f.title + sheet->margin_top + sheet->margin_bottom + f.button_row;
        // Corners are inclusive, hence the - 1. Three normal pages with the default sizes (page
        // width 200, margins 8, inner margin 10) make a width of 236; around a centre of 640 that
        // is 522 to 757.
        f.x = centre_x - width / 2;
        f.x2 = f.x + width - 1;
        f.y = centre_y - height / 2;
        f.y2 = f.y + height - 1;
        // May change the corners through the pointers, so positions inside the sheet, mid
        // included, are worked out only after this call.
        Check_Prop_Sheet_Frames(&f.x, &f.y, &f.x2, &f.y2);
        // Movable: the window layer lets the user drag only a movable sheet.
        Define_Prop_Sheet(f.x, f.y, f.x2, f.y2, 1, 1, sheet->title, capacity, 1);
    }
    // Halves are rounded away from zero: 522 and 757 give 639.5 and so 640.
    f.mid = static_cast<int>(std::lround((f.x + f.x2) / 2.0));
}

// --- the edit loop shared by the sheet and the one-page runner ---

void Show_Page(Slot& slot, int i) {
    RegisterPage& p = slot.pages[i];
    const int area = slot.areas[i];
    if (area < 0) return;
    Clear_View_Area(area);
    Select_Button_Sheet(area);
    // draw_fn comes after the clearing and before the table rows, so it may prepare the table that
    // Build_Table_Items then builds.
    if (p.draw_fn) p.draw_fn(area, slot.tables[i]);
    if (slot.table_active[i] && slot.tables[i] >= 0) Build_Table_Items(slot.tables[i]);
    // A stored scroll position is applied once and then set to -1; otherwise each pass would throw
    // the user back to it. Take_Down stores the position again, so reopening with the same page
    // records continues where the page was left.
    if (p.scroll_x > 0 || p.scroll_y > 0) {
        if (Scrollable_View_Area* record = View_Area(area)) {
            record->scroll_x = std::max(0, p.scroll_x);
            record->scroll_y = std::max(0, p.scroll_y);
        }
        p.scroll_x = -1;
        p.scroll_y = -1;
    }
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
    Change_Activity_PS(slot.escapes[i], 1);
}

// Accepts -1 and pages without a view area, so callers need not check whether the page was ever
// shown.
void Hide_Page(Slot& slot, int i) {
    if (i < 0 || i >= slot.count || slot.areas[i] < 0) return;
    Set_View_Area_Activity(slot.areas[i], 0);
    Change_Activity_PS(slot.escapes[i], 0);
}

// Gives 0 when all pages are hidden, so the result is a valid index in that case too.
int First_Visible(const RegisterPage* pages, int n) {
    for (int i = 0; i < n; ++i)
        if (pages[i].kind != kRegisterPageHidden) return i;
    return 0;
}

// Stays on the current page when no page can be chosen, which keeps the index valid.
int First_Enabled(const Slot& slot) {
    for (int i = 0; i < slot.count; ++i)
        if (slot.pages[i].kind != kRegisterPageDisabled && slot.pages[i].kind != kRegisterPageHidden) return i;
    return slot.current;
}

// The kind must be the one given to Add_Page_Area, since it decides whether the button sheets are
// unregistered.
void Take_Down(Slot& slot, int kind, bool write_back_mirrors) {
    Take_Down_Level(write_back_mirrors);
    for (int i = 0; i < slot.count; ++i) {
        const int area = slot.areas[i];
        if (area < 0) continue;
        // The scroll position has to be read before the area is deleted. It goes into the caller's
        // page record, which outlives the slot.
        Get_View_Area_Scroll(area, &slot.pages[i].scroll_x, &slot.pages[i].scroll_y);
        Free_Area_Table_Editors(area);
        Delete_View_Area(area);
        if (kind != 1 && kind != 3) Unregister_Button_Sheet();
    }
}

// Hands a code to the page it belongs to: a page's own code, or the view
// area's event code for the page shown (the area itself answered). The page's
// table editor takes the code first; what it leaves goes to the page's area.
void Hand_Code_To_Page(const Slot& slot, int code) {
    int page = -1;
    // With three pages, kRegisterPageCode + 1 is page 1, while kRegisterPageCode + 3 is out of
    // range and dropped, unless it is the view area's event code.
    if (code >= kRegisterPageCode && code < kRegisterPageCode + slot.count) page = code - kRegisterPageCode;
    else if (code == kViewAreaEventCode) page = slot.current;
    if (page < 0 || slot.areas[page] < 0) return;
    const int table = slot.tables[page];
    if (table < 0 || Handle_Table_Event(table) == 0) Handle_View_Area_Event(slot.areas[page]);
}

// Leaves the innermost level once its pages are taken down: the break button
// as it was before, the sheet undefined, the level's slot emptied and no
// cancel or confirm request left over for the level outside.
void Leave_Level(Slot& slot, int previous_break) {
    Set_Windows_Break_Button(previous_break);
    Undefine_Prop_Sheet();
    // Drops the pointers to the caller's sheet and pages, which may go out of scope once the
    // runner returns.
    slot = Slot{};
    --depth;
    // A callback that runs a nested sheet and wants to end the outer one must make its request
    // after the nested one has returned, because it is wiped here.
    cancel_requested = false;
    confirm_requested = false;
}

// Returns 1 when confirmed and 0 when cancelled. A null argument, no pages or full nesting also
// give 0, so the caller cannot tell an unopened sheet from a cancelled one.
int Run_Sheet(RegisterSheet* sheet, int n, RegisterPage* pages, bool single) {
    Draw_Button_Callback();
    // Set on first use and not at start-up, because the screen size is needed for it.
    if (!centre_set) {
        centre_set = true;
        centre_x = NPIXEL_X() / 2;
        centre_y = NPIXEL_Y() / 2;
    }
    if (sheet == nullptr || pages == nullptr || n < 1) return 0;
    // Every open sheet is one level of the kit's registries, which have room
    // for kMaxRegisterNesting: a sheet beyond them is not opened.
    if (depth >= kMaxRegisterNesting) return 0;
    const int kind = Normal_Kind(sheet->kind);
    const bool several = !single && n > 1;
    const int buffering = pxBuff(-1);

    Frame f;
    f.tab_row = several ? (sheet->tab_height > 0 ? sheet->tab_height : 30) : 0;
    f.tab_block = several ? f.tab_row + 10 : 0;
    f.inner = several ? 10 : 0;
    f.title = Full_Screen(kind) ? 0 : 33;
    f.button_row = Has_Button_Row(kind) ? 27 : 0;
    const int W =
        std::min(sheet->page_width, NPIXEL_X() - 2 * f.inner - sheet->margin_left - sheet->margin_right - 15);
    int visible = 0, last_visible = -1;
    for (int i = 0; i < n; ++i)
        if (pages[i].kind != kRegisterPageHidden) {
            ++visible;
            last_visible = i;
        }
    // One pixel is left between tabs. With W = 200 and three visible pages this is (200 + 20 - 2)
    // / 3 = 72; the remainder of the division is given to the last tab below.
    f.tab_w = sheet->tab_width > 0 ? sheet->tab_width
                                   : (visible > 0 ? (W + 2 * f.inner - (visible - 1)) / visible : 0);
    const int capacity = single ? sheet->extra_elements + 105 : 5 * n + sheet->extra_elements + 100;
    Define_Sheet(sheet, kind, W, capacity, f);
    // The break button must send this sheet's cancel code; the former setting belongs to the level
    // outside and is put back by Leave_Level.
    const int previous_break = Set_Windows_Break_Button(kRegisterCancel);

    // The reference is taken before depth is raised, so it names the first free slot, which
    // becomes the innermost with the increment.
    Slot& slot = slots[depth];
    Size_Slot(slot, sheet, pages, single ? 1 : n);
    ++depth;
    Open_Kit_Level();

    if (several) {
        f.tab_left = f.x + sheet->margin_left;
        f.tab_top = f.y + f.title + sheet->margin_top;
        f.tab_right = f.x2 - sheet->margin_right;
        f.tab_bottom = f.tab_top + f.tab_row;
        pxFgc(GetKSVColor(-1));
        pxRect(f.tab_left, f.tab_top, f.tab_right, f.tab_bottom);
        if (sheet->tab_bitmap[0] != '\0')
            pxDrawTransparentDIB(sheet->tab_bitmap, f.tab_left, f.tab_top, f.tab_right, f.tab_bottom, 0xC9, -1, 192,
                                 192, 192);
        slot.reg = Add_Register_to_PS(f.tab_left, f.tab_top, f.tab_right, f.y2 - sheet->margin_bottom - f.button_row,
                                      f.tab_bottom - f.tab_top);
        slot.members.assign(n, -1);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (pages[i].kind == kRegisterPageHidden) {
                // A hidden page still gets a member, inactive and without width at the right edge,
                // so that members can be indexed by page number.
                slot.members[i] = Add_Member_to_Register(slot.reg, f.tab_right, f.tab_right, 0, kRegisterTabCode + i);
                continue;
            }
            const int x1 = Tab_X(f, k);
            // The last visible tab reaches to the right edge. In the example with 72 the tabs
            // start at 0, 73 and 146 from tab_left, and the last ends at 219 instead of 218.
            const int x2 = i == last_visible && sheet->tab_width <= 0 ? f.tab_right : x1 + f.tab_w;
            slot.members[i] = Add_Member_to_Register(slot.reg, x1, x2, 1, kRegisterTabCode + i);
            ++k;
        }
    }

    // The start page: a hidden one gives way to the first visible page.
    if (!single) {
        // Init_Register_Sheet's -1 becomes 0, and 7 in a sheet of three pages becomes 2.
        int start = std::min(std::max(sheet->start_page, 0), n - 1);
        if (pages[start].kind == kRegisterPageHidden) start = First_Visible(pages, n);
        if (several && !Full_Screen(kind)) {
            Set_Selected_Register_Member(slot.reg, slot.members[start]);
            slot.current = start;
        }
    }

    const int px1 = f.x + f.inner + sheet->margin_left;
    const int py1 = f.y + f.title + sheet->margin_top + f.tab_row + f.inner;
    const int px2 = f.x2 - f.inner - sheet->margin_right;
    const int py2 = f.y2 - f.inner - sheet->margin_bottom - f.button_row;
    // A page without draw_fn or one hidden at opening gets no area and keeps -1, which showing,
    // hiding, event handling and taking down all skip.
    for (int i = 0; i < slot.count; ++i)
        if (pages[i].draw_fn && pages[i].kind != kRegisterPageHidden) Add_Page_Area(slot, i, kind, px1, py1, px2, py2);

    f.default_button = Add_Buttons(sheet, kind, f);
    if (sheet->frame_fn) sheet->frame_fn(f.x, f.y, f.x2, f.y2);
    // Called for hidden pages as well; these receive -1 as their table and must cope with it.
    for (int i = 0; i < slot.count; ++i)
        if (pages[i].setup_fn) pages[i].setup_fn(slot.tables[i]);
    if (mouse_to_default && f.default_button > 0) Move_Mouse_Cursor_to_Button_of_PS(f.default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    // Called once after activation. Later uses read slot.dx and slot.dy anew instead of keeping a
    // copy.
    Prop_Sheet_Displacement(&slot.dx, &slot.dy);

    // No page is on screen yet, so the first pass hides nothing and does not call page_change_fn.
    int shown = -1;
    int result = 0;
    for (;;) {
        cancel_requested = false;
        confirm_requested = false;
        if (sheet->title_area_fn) {
            char text[kTitleAreaSize] = {};
            sheet->title_area_fn(text);
            text[kTitleAreaSize - 1] = '\0';
            const bool centred = kind >= 1 && kind <= 4 ? true : kind == 8;
            // The title text ends 20 pixels before the middle for the kinds with a centred button
            // or none, and 20 pixels before the confirm button's place for the others.
            const int r = centred ? f.mid : f.x2 - sheet->margin_right - 23;
            Draw_Title_Area(slot.dx + f.help_x + 30, slot.dy + f.y2 - 26, slot.dx + r - 20, slot.dy + f.y2 - 9, text,
                            0xD1, 1, 0x1000, BLACK_CI, BUTTON_CI());
        }
        if (f.default_button > 0) Change_Activity_PS(f.default_button, 1);
        const int pass_buffering = pxBuff(0);
        if (sheet->pass_fn) sheet->pass_fn(slot.current);
        // The page left is hidden first. When page_change_fn answers nonzero, the change is
        // refused and current goes back, so Show_Page below makes the old page visible again.
        if (slot.current != shown && shown >= 0) {
            Hide_Page(slot, shown);
            if (sheet->page_change_fn && sheet->page_change_fn(shown, slot.current)) slot.current = shown;
        }
        if (several) {
            // Choosing a disabled page leads back to the page shown before. If the page on screen
            // was itself disabled meanwhile, the first enabled page is taken.
            if (pages[slot.current].kind == kRegisterPageDisabled) {
                slot.current = shown >= 0 && shown != slot.current ? shown : First_Enabled(slot);
                Set_Selected_Register_Member(slot.reg, slot.members[slot.current]);
            }
            Write_Tab_Texts(slot, f);
        }
        Show_Page(slot, slot.current);
        // A draw function may ask for another drawing, for instance after changing what it has
        // drawn. The flag is cleared first and the page drawn just once more, so a function that
        // asks every time cannot loop endlessly here.
        if (redraw_requested) {
            redraw_requested = false;
            Show_Page(slot, slot.current);
        }
        shown = slot.current;
        pxBuff(pass_buffering);
        pxFlsh();

        int code;
        // Stands in for one user action and is used up at once. A forced confirm still passes the
        // page checks and confirm_fn; if these refuse, the next pass waits for the user.
        if (sheet->forced_result >= 0) {
            code = sheet->forced_result;
            sheet->forced_result = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        // The user may have dragged the sheet while the edit call waited, so the origin is renewed
        // before any callback can ask for it.
        origin_x = f.x + slot.dx;
        origin_y = f.y + slot.dy;

        bool cancel = code == kRegisterCancel;
        bool confirm = code == kRegisterConfirm;
        if (!cancel && !confirm) {
            bool handled = false;
            if (sheet->event_fn) {
                // The call function is off while event_fn runs and comes back only if a button
                // hover is installed.
                Activate_Call_Allways_Function(0);
                handled = sheet->event_fn(code) != 0;
                if (Button_Hover_Installed()) Activate_Call_Allways_Function(1);
            }
            // A nonzero answer from event_fn keeps the code from the tabs and pages, but requests
            // it made are still read below.
            if (!handled) {
                if (several && code >= kRegisterTabCode && code < kRegisterTabCode + n) {
                    // The window layer selects a clicked tab itself; a forced
                    // or handed-on code selects it here.
                    slot.current = code - kRegisterTabCode;
                    Set_Selected_Register_Member(slot.reg, slot.members[slot.current]);
                } else {
                    Hand_Code_To_Page(slot, code);
                }
            }
            // Cancel wins when both were requested.
            cancel = cancel_requested;
            confirm = !cancel && confirm_requested;
        }
        if (cancel) {
            // A nonzero answer refuses the cancel and the loop goes on with a fresh pass.
            if (sheet->cancel_fn && sheet->cancel_fn()) continue;
            result = 0;
            break;
        }
        if (confirm) {
            // Nested sheets have returned by now, so depth - 1 is this sheet's level. The page
            // checks come before confirm_fn, which therefore runs only when every check has
            // answered 0.
            if (Check_Register_Pages(depth - 1) != 0) continue;
            if (sheet->confirm_fn && sheet->confirm_fn()) continue;
            result = 1;
            break;
        }
    }
    // The remembered centre follows the user's move of a sheet that ended.
    centre_x += slot.dx;
    centre_y += slot.dy;

    Take_Down(slot, kind, true);
    // The view areas are gone here, but the slot is still the innermost, so end_fn can still ask
    // for the current page.
    if (sheet->end_fn) sheet->end_fn();
    // Read before Leave_Level empties the slot; running the same record again opens on this page.
    sheet->start_page = slot.current;
    Leave_Level(slot, previous_break);
    return result;
}

}  // namespace

void Init_Register_Sheet(RegisterSheet* sheet) {
    if (sheet == nullptr) return;
    *sheet = RegisterSheet{};
    sheet->kind = 0;
    sheet->extra_elements = 40;
    sheet->page_height = 150;
    sheet->page_width = 200;
    sheet->margin_top = sheet->margin_bottom = sheet->margin_left = sheet->margin_right = 8;
    sheet->start_page = -1;
    // Must be negative: from 0 upwards the first pass would take it as an edit result and not wait
    // for the user.
    sheet->forced_result = -1;
}

void Init_Register_Pages(int n, RegisterPage* pages) {
    if (pages == nullptr) return;
    for (int i = 0; i < n; ++i) {
        RegisterPage& p = pages[i];
        p = RegisterPage{};
        p.kind = kRegisterPageNormal;
        p.tab_colour = -9;
        p.tab_colour_disabled = -6;
        // Negative values stand for the whole page space here, and for no stored scroll position
        // and a computed table end in the fields below.
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_y = 10;
    }
}

int Run_Register_Sheet(RegisterSheet* sheet, int n, RegisterPage* pages) { return Run_Sheet(sheet, n, pages, false); }

int Run_Single_Register_Sheet(RegisterSheet* sheet, RegisterPage* page) { return Run_Sheet(sheet, 1, page, true); }

// Returns as Run_Sheet does, but the height comes before the width and there are no cancel,
// confirm or event callbacks. Its buttons use the plain codes 1 for cancel and 2 for confirm.
int Run_Simple_Register_Sheet(int page_height, int page_width, const char* title, int n, RegisterPage* pages,
                              void (*title_area_fn)(char* text), const char* help_topic) {
    Draw_Button_Callback();
    if (!simple_centre_set) {
        simple_centre_set = true;
        simple_centre_x = NPIXEL_X() / 2;
        simple_centre_y = NPIXEL_Y() / 2;
    }
    if (pages == nullptr || n < 1) return 0;
    if (depth >= kMaxRegisterNesting) return 0;
    const bool several = n > 1;
    // The sums leave the pages exactly W by H. With several pages the height is H + 125, of which
    // 80 lie above the page area and 45 below it.
    const int tab_block = several ? 40 : 7, tab_row = several ? 30 : 0, border = several ? 10 : 7;
    const int title_h = several ? 40 : 35, button_row = several ? 35 : 30, inset = several ? 20 : 14;
    const int W = std::min(page_width, NPIXEL_X() - inset - 30);
    const int H = std::min(page_height, NPIXEL_Y() - title_h - button_row - tab_row - 45);
    const int width = W + 4 * border;
    const int height = H + tab_block + border + title_h + button_row;
    int x = simple_centre_x - width / 2, y = simple_centre_y - height / 2;
    int x2 = x + width - 1, y2 = y + height - 1;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    // The centre is taken again from the checked corners, so a sheet pushed back onto the screen
    // is remembered where it really stands. The user's move is added at the end.
    simple_centre_x = static_cast<int>(std::lround((x + x2) / 2.0));
    simple_centre_y = static_cast<int>(std::lround((y + y2) / 2.0));
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x, y, x2, y2, 1, 1, title ? title : "", 140, 1);
    // 1 is also the code of the cancel button, so both ways end the loop as a cancel.
    const int previous_break = Set_Windows_Break_Button(1);

    const int level = depth;
    Slot& slot = slots[depth];
    Size_Slot(slot, nullptr, pages, n);
    // The last simple sheet on this level may have had more pages: a remembered 4 becomes 2 in a
    // sheet of three.
    slot.current = std::min(std::max(simple_current[level], 0), n - 1);
    ++depth;
    Open_Kit_Level();

    // For W = 400 and three pages this is (400 + 20 - 2) / 3 = 139; the last tab takes up the
    // rest.
    const int tab_w = (W + 2 * border - (n - 1)) / n;
    const int tab_left = x + border, tab_top = y + title_h, tab_bottom = y + title_h + tab_row;
    // kinds holds the page kinds as last passed to the window layer, so align_register touches
    // only the tabs whose kind has changed.
    std::vector<int> members(n, -1), kinds(n, 0);
    if (several) {
        const int reg = Add_Register_to_PS(tab_left, tab_top, x2 - border, y2 - button_row, tab_row);
        for (int i = 0; i < n; ++i) {
            const int mx = tab_left + i * (tab_w + 1);
            members[i] = Add_Member_to_Register(reg, mx, i == n - 1 ? x2 - border : mx + tab_w, 1, kRegisterTabCode + i);
            if (pages[i].kind == kRegisterPageDisabled) Change_Activity_PS(members[i], 0);
            kinds[i] = pages[i].kind;
        }
        slot.reg = reg;
        Set_Selected_Register_Member(reg, members[slot.current]);
    }
    for (int i = 0; i < n; ++i)
        Add_Page_Area(slot, i, 0, x + inset, y + border + title_h + tab_row, x2 - inset, y2 - button_row - border);

    const int by = y2 - 29;
    const int mid = static_cast<int>(std::lround((x + x2) / 2.0));
    const int help_x = title_area_fn ? x + border + 30 : mid - 23;
    const int cancel_button = Add_Single_Button_to_PS(x + border - 3, by, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel_button, "abbrechen");
    if (help_topic && help_topic[0] != '\0') {
        const int b = Add_Help_to_PS(help_x, by, help_topic);
        Set_Comment_to_Button_PS(b, "Hilfe");
    }
    const int ok = Add_Single_Button_to_PS(x2 - border - 20, by, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, cp850("bestätigen"));
    Move_Mouse_Cursor_to_Button_of_PS(cancel_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&slot.dx, &slot.dy);

    auto align_register = [&] {
        bool changed = false;
        for (int i = 0; i < n; ++i) {
            if (pages[i].kind == kinds[i]) continue;
            changed = true;
            kinds[i] = pages[i].kind;
            Change_Activity_PS(members[i], pages[i].kind != kRegisterPageDisabled ? 1 : 0);
        }
        // Leaves a disabled current page for its left neighbour, or for page 1 when it is page 0.
        if (pages[slot.current].kind == kRegisterPageDisabled) {
            slot.current = slot.current == 0 ? 1 : slot.current - 1;
            Set_Selected_Register_Member(slot.reg, members[slot.current]);
        }
        for (int i = 0; i < n; ++i) {
            if (i == slot.current) continue;
            const int colour = pages[i].kind == kRegisterPageDisabled ? pages[i].tab_colour_disabled : pages[i].tab_colour;
            Draw_Text_Colour_Px(tab_left + i * (tab_w + 1) + 8 + slot.dx, tab_bottom - 10 + slot.dy, pages[i].tab_text,
                                kTabFont, colour);
        }
        Draw_Text_Colour_Px(tab_left + slot.current * (tab_w + 1) + 8 + slot.dx, tab_bottom - 10 + slot.dy,
                            pages[slot.current].tab_text, kTabFont, pages[slot.current].tab_colour);
        return changed;
    };

    int result = 0;
    int shown = -1;
    for (;;) {
        cancel_requested = false;
        confirm_requested = false;
        if (title_area_fn) {
            char text[kTitleAreaSize] = {};
            title_area_fn(text);
            text[kTitleAreaSize - 1] = '\0';
            Draw_Title_Area(slot.dx + help_x + 30, slot.dy + y2 - 26, slot.dx + x2 - border - 40, slot.dy + y2 - 9,
                            text, 0xD1, 1, 0x1000, BLACK_CI, BUTTON_CI());
        }
        if (several) align_register();
        // The page left is hidden, so that its area no longer takes clicks.
        if (shown >= 0 && shown != slot.current) Hide_Page(slot, shown);
        Show_Page(slot, slot.current);
        if (several) {
            // Drawing the page may change page kinds, for instance through Set_Register_Page_Kind.
            // The tabs are then aligned and the page drawn a second time, so that both match
            // before the user acts.
            bool again = false;
            for (int i = 0; i < n; ++i) again = again || pages[i].kind != kinds[i];
            if (again) {
                align_register();
                Show_Page(slot, slot.current);
            }
        }
        shown = slot.current;
        pxFlsh();
        const int code = Edit_Prop_Sheet();
        origin_x = x + slot.dx;
        origin_y = y + slot.dy;
        bool cancel = code == 1, confirm = code == 2;
        if (!cancel && !confirm) {
            if (several && code >= kRegisterTabCode && code < kRegisterTabCode + n) {
                // The code of a disabled tab is dropped, leaving the current page as it is.
                if (pages[code - kRegisterTabCode].kind != kRegisterPageDisabled) {
                    slot.current = code - kRegisterTabCode;
                    Set_Selected_Register_Member(slot.reg, members[slot.current]);
                }
            } else {
                Hand_Code_To_Page(slot, code);
            }
            cancel = cancel_requested;
            confirm = !cancel && confirm_requested;
        }
        if (cancel) {
            result = 0;
            break;
        }
        if (confirm) {
            // level is this sheet's own slot index; a nonzero check keeps the sheet open.
            if (Check_Register_Pages(level) != 0) continue;
            result = 1;
            break;
        }
    }
    simple_centre_x += slot.dx;
    simple_centre_y += slot.dy;
    // Its int mirrors are not written back, but released all the same, so
    // that a later sheet on this level does not meet mirrors of variables
    // that are gone.
    Take_Down(slot, 0, false);
    // Must come before Leave_Level, which resets the slot and its current page.
    simple_current[level] = slot.current;
    Leave_Level(slot, previous_break);
    return result;
}

// The pending field values are committed first, so the check functions work on them; this happens
// even for an invalid level. Pages are asked in order, hidden ones too, and the first nonzero
// answer is returned without asking the rest. 0 means accepted.
int Check_Register_Pages(int level) {
    Commit_Level(release_mirrors);
    if (level < 0 || level >= depth) return 0;
    const Slot& slot = slots[level];
    for (int p = 0; p < slot.count; ++p) {
        if (slot.pages[p].check_fn == nullptr) continue;
        if (const int answer = slot.pages[p].check_fn(slot.tables[p])) return answer;
    }
    return 0;
}

// Commits and checks all open sheets without ending them, from the innermost outwards, and stops
// at the first nonzero answer. The mirrors are written back but not released, because the sheets
// are still in use.
int Flush_Register_Sheets() {
    release_mirrors = false;
    Commit_Level(false);
    for (int level = depth - 1; level >= 0; --level) {
        const Slot& slot = slots[level];
        for (int p = 0; p < slot.count; ++p) {
            if (slot.pages[p].check_fn == nullptr) continue;
            if (const int answer = slot.pages[p].check_fn(slot.tables[p])) {
                // The flag has to be set again on this way out too, or later sheets would close
                // without releasing their mirrors.
                release_mirrors = true;
                return answer;
            }
        }
    }
    release_mirrors = true;
    return 0;
}

// Only the record is changed; the running loop takes up the new kind when it next goes through the
// tabs.
void Set_Register_Page_Kind(int page, int kind) {
    Slot* slot = Innermost();
    if (slot == nullptr || page < 0 || page >= slot->count) return;
    slot->pages[page].kind = kind;
}

int Get_Register_Page_Kind(int page) {
    const Slot* slot = Innermost();
    // An unknown page or no open sheet is reported as hidden, so callers need no separate error
    // value.
    if (slot == nullptr || page < 0 || page >= slot->count) return kRegisterPageHidden;
    return slot->pages[page].kind;
}

// The index and the tab change before page_change_fn is asked, so the callback already sees the
// new page as current; a nonzero answer puts both back. The page itself is drawn in the loop's
// next pass.
void Select_Register_Page(int page) {
    Slot* slot = Innermost();
    if (slot == nullptr || page < 0 || page >= slot->count || page == slot->current) return;
    const int old = slot->current;
    slot->current = page;
    if (!slot->members.empty()) Set_Selected_Register_Member(slot->reg, slot->members[page]);
    if (slot->sheet && slot->sheet->page_change_fn && slot->sheet->page_change_fn(old, page)) {
        slot->current = old;
        if (!slot->members.empty()) Set_Selected_Register_Member(slot->reg, slot->members[old]);
    }
}

int Get_Register_Page() {
    const Slot* slot = Innermost();
    return slot ? slot->current : -1;
}

void Set_Register_Page_Table_Active(int page, int flag) {
    Slot* slot = Innermost();
    if (slot == nullptr || page < 0 || page >= slot->count) return;
    // Takes effect at the next Show_Page, which builds or leaves out the table rows accordingly.
    slot->table_active[page] = flag;
}

// Gives the position as of the last edit result; either pointer may be null.
void Get_Register_Sheet_Origin(int* x, int* y) {
    if (x) *x = origin_x;
    if (y) *y = origin_y;
}

void Request_Register_Sheet_Cancel() { cancel_requested = true; }
void Request_Register_Sheet_Confirm() { confirm_requested = true; }
void Request_Register_Page_Redraw() { redraw_requested = true; }
void Set_Register_Mouse_To_Default(int on) { mouse_to_default = on != 0; }
void Register_Mouse_To_Default_On() { mouse_to_default = true; }
void Register_Mouse_To_Default_Off() { mouse_to_default = false; }

// 0 without an open sheet. The innermost sheet's index for Check_Register_Pages is one less than
// this.
int Register_Sheet_Level() { return depth; }

// Only to be called with no sheet open: a running loop still holds its slot and would find the
// page vectors empty. Clearing the centre flags makes the next sheet open in the middle of the
// screen again.
void Reset_Register_Sheets() {
    for (Slot& s : slots) s = Slot{};
    depth = 0;
    centre_set = simple_centre_set = false;
    centre_x = centre_y = simple_centre_x = simple_centre_y = 0;
    for (int& c : simple_current) c = 0;
    origin_x = origin_y = 0;
    cancel_requested = confirm_requested = redraw_requested = false;
    mouse_to_default = true;
    release_mirrors = true;
}
