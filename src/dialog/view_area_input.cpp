// Input handling of scrollable view areas (see view_area_input.h).
//
// The input step, as a state machine over the left button:
//   button up   -> hover wait (tooltips, hover images) until the mouse leaves,
//                  a button, the wheel or a key ends it; then only the short
//                  keys are looked at, and a step with every short-key switch
//                  off never reads a key;
//   button down -> the select-text marks are reset, the first item the click
//                  hits acts; toggles, select texts, click regions and icon
//                  buttons wait for the release and report a change; fields
//                  are edited and, while their editor says "move on", the
//                  next enabled field behind them is brought into view and
//                  edited, up to the end of the list.
// Screen geometry of a step: the view is the record rectangle plus the
// sheet displacement, the scroll position is inquired from the window
// library, and an item point (x, y) lies at xs = x + vx1 - sx,
// ys = y + vy1 - sy.
//
// The window library's getkeymask answers whether a key is waiting; a step
// does not end on it (a waiting key is what the short keys read), so keys
// end the hover wait only where stop_on_key or an enabled short key says so.

#include "dialog/view_area_input.h"

#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/choice_list.h"
#include "dialog/text_box.h"
#include "dialog/text_width.h"
#include "dialog/tooltip_box.h"
#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/line_edit.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/drawing.h"
#include "platform/window/screen.h"

namespace {
constexpr int kEditBuffer = 512;

struct Geometry {
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    int sx = 0, sy = 0;
    int Xs(int x) const { return x + vx1 - sx; }
    int Ys(int y) const { return y + vy1 - sy; }
};

Geometry Geometry_Of(Scrollable_View_Area* area) {
    Geometry g;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g.vx1 = area->x1 + dx;
    g.vy1 = area->y1 + dy;
    g.vx2 = area->x2 + dx;
    g.vy2 = area->y2 + dy;
    Inquire_Scrollable_Area_PS(area->handle, &g.sx, &g.sy);
    return g;
}

bool Enabled(const AreaItem* item) { return item->enabled == nullptr || *item->enabled != 0; }

void Repaint(Scrollable_View_Area* area) {
    if (area->activity != 1) return;
    const Geometry g = Geometry_Of(area);
    Paint_View_Area(g.sx, g.sy, g.vx1, g.vy1, g.vx2, g.vy2, area);
    pxFlsh();
}

// Without a window the input calls never wait: an empty queue means no more
// input can come, and every wait ends.
bool Input_Ended(int got) { return got == 0 && !Screen_Has_Window(); }

void Wait_Left_Release() {
    while (M_LEFT) {
        if (Input_Ended(Get_Mouse_Event())) break;
    }
}

void Empty_Keyboard() {
    while (hitkey() != -1) getkey();
}

bool Any_Short_Key_Switch() {
    const ShortKeySwitches& s = View_Area_Short_Keys();
    return s.on_break || s.on_ok || s.on_help || s.on_jump;
}

// The key waiting is a short key whose switch is on.
bool Short_Key_Waiting() {
    const int key = hitkey();
    const ShortKeySwitches& s = View_Area_Short_Keys();
    return (key == kKeyEsc && s.on_break) || (key == kKeyEnter && s.on_ok) || (key == kKeyF1 && s.on_help);
}

int Field_Width(const AreaItem* item) {
    switch (item->kind) {
    case kItemFloatField: {
        char shown[kEditBuffer];
        Format_Field_Value(shown, item->text, item->value ? *item->value : 0.0);
        return Text_Pixel_Width_In_Font(shown, item->font);
    }
    case kItemTextField: return item->y2 * (Text_Pixel_Width_In_Font("X", item->font) + 1);
    case kItemChoice: return item->aux + 18;
    case kItemImageChoice: return item->x2 + 20;
    default: return 0;
    }
}

bool Is_Field(int kind) {
    return kind == kItemFloatField || kind == kItemTextField || kind == kItemChoice || kind == kItemImageChoice;
}

// --- tooltips ---

struct Tooltip {
    SavedScreen* saved = nullptr;
};
Tooltip tooltip;

void Show_Tooltip(const char* text) {
    if (text == nullptr || *text == '\0' || tooltip.saved) return;
    int width = 0, height = 0;
    Tooltip_Box_Size(text, &width, &height);
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    if (x1 + width >= NPIXEL_X() - 8) x1 = NPIXEL_X() - 9 - width;
    if (y1 + height >= NPIXEL_Y() - 8) y1 = NPIXEL_Y() - 9 - height;
    tooltip.saved = Draw_Tooltip_Box(x1, y1, x1 + width, y1 + height, text);
    pxFlsh();
}

void Remove_Tooltip() {
    if (tooltip.saved == nullptr) return;
    Restore_Screen_Rectangle(tooltip.saved);
    tooltip.saved = nullptr;
    pxFlsh();
}

// One cell of an icon button's strip (1 normal, 2 hovered, 3 pressed),
// clipped to the area's view.
void Draw_Icon_Cell(const Geometry& g, const AreaItem* item, int column) {
    if (item->text == nullptr) return;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(g.vx1, g.vy1, g.vx2, g.vy2);
    const int w = item->x2 - item->x1, h = item->y2 - item->y1;
    int r = 0, gr = 0, b = 0;
    pxQCR(item->extra, &r, &gr, &b);
    pxDrawPartialTransparentDIB(item->text, column * w, item->aux, column * w + w - 1, item->aux + h - 1,
                                g.Xs(item->x1), g.Ys(item->y1), g.Xs(item->x2) - 1, g.Ys(item->y2) - 1, 0xc9, -1, r,
                                gr, b);
    pxView(cx1, cy1, cx2, cy2);
    pxFlsh();
}

// --- the hover wait ---

struct HoverBounds {
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

int Hover_Mask(const Scrollable_View_Area* area) {
    int mask = (Any_Short_Key_Switch() || area->stop_on_key) ? 0x94022 : 0x84022;
    if (area->stop_on_right_button) mask += 8;
    if (area->abort_flag) mask += 0x40000000;
    return mask;
}

// The conditions that end the hover wait once a message came in.
bool Hover_Ends(const Scrollable_View_Area* area, const HoverBounds& bounds) {
    if (!bounds.Contains(M_XPOS, M_YPOS)) return true;
    if (M_LEFT || M_SCROLL) return true;
    if (area->stop_on_key && hitkey() != -1) return true;
    if (area->stop_on_right_button && M_RIGHT) return true;
    return Short_Key_Waiting();
}

bool Inside_Item(const Geometry& g, const AreaItem* item, int x, int y) {
    return x >= g.Xs(item->x1) && x <= g.Xs(item->x2) && y >= g.Ys(item->y1) && y <= g.Ys(item->y2);
}

// Hovering over one click region or icon button: its hover image, cursor and
// tooltip while the mouse stays over it. Returns true when the whole hover
// wait is to end.
bool Hover_Over(Scrollable_View_Area* area, const Geometry& g, const HoverBounds& bounds, const AreaItem* item,
                KSVMessage* message, int mask) {
    const bool icon = item->kind == kItemIconButton;
    const int cursor = icon ? item->colour : item->aux;
    const char* tip = icon ? item->text2 : item->text;
    if (icon) Draw_Icon_Cell(g, item, 2);
    if (cursor) setMouseCursor(cursor);
    Show_Tooltip(tip);
    bool end_all = false;
    while (true) {
        if (area->abort_flag && *area->abort_flag) { end_all = true; break; }
        if (Input_Ended(GetKSVMessage(mask, message))) { end_all = true; break; }
        if (!Inside_Item(g, item, M_XPOS, M_YPOS)) break;
        if (Hover_Ends(area, bounds)) { end_all = true; break; }
    }
    Remove_Tooltip();
    if (icon) Draw_Icon_Cell(g, item, 1);
    if (cursor) setMouseCursor(0);
    return end_all || M_SCROLL;
}

void Hover_Wait(Scrollable_View_Area* area) {
    KSVMessage message;
    InitKSVMessage(&message);
    if (area->abort_flag) message.word[6] = 100;
    const Geometry g = Geometry_Of(area);
    const HoverBounds bounds = area->has_hover_rect
                                   ? HoverBounds{g.Xs(area->hover_x1), g.Ys(area->hover_y1), g.Xs(area->hover_x2),
                                                 g.Ys(area->hover_y2)}
                                   : HoverBounds{g.vx1, g.vy1, g.vx2, g.vy2};
    const int mask = Hover_Mask(area);
    while (true) {
        if (area->abort_flag && *area->abort_flag) return;
        if (Input_Ended(GetKSVMessage(mask, &message))) return;
        if (Hover_Ends(area, bounds)) return;
        for (const AreaItem* item = area->first_item; item; item = item->next) {
            const bool hoverable =
                (item->kind == kItemClickRegion && (item->aux || (item->text && *item->text))) ||
                (item->kind == kItemIconButton && Enabled(item));
            if (!hoverable || !Inside_Item(g, item, M_XPOS, M_YPOS)) continue;
            if (Hover_Over(area, g, bounds, item, &message, mask)) return;
            break;
        }
    }
}

// --- short keys ---

int Store_Short_Key(int* target, int value) {
    if (target == nullptr) return 0;
    *target = value;
    getkey();
    return 1;
}

int Short_Key_Step(Scrollable_View_Area* area) {
    if (!Any_Short_Key_Switch()) return 0;
    const int key = hitkey();
    if (key == -1) return 0;
    const ShortKeySwitches& s = View_Area_Short_Keys();
    if (key == kKeyEsc && s.on_break) return Store_Short_Key(area->break_target, area->break_value);
    if (key == kKeyEnter && s.on_ok) return Store_Short_Key(area->ok_target, area->ok_value);
    if (key == kKeyF1 && s.on_help) return Store_Short_Key(area->help_target, area->help_value);
    return 0;
}

// --- clicks ---

bool Hit(const Geometry& g, const AreaItem* item, int mx, int my) {
    const int xs = g.Xs(item->x1), ys = g.Ys(item->y1);
    switch (item->kind) {
    case kItemCheckbox: case kItemRadio: {
        if (!Enabled(item)) return false;
        const int w = item->text ? Text_Pixel_Width_In_Font(item->text, item->font) : -9;
        return mx >= xs - 20 && mx <= xs + w && my >= ys - 10 && my <= ys + 2;
    }
    case kItemSelectText: {
        const int w = Text_Pixel_Width_In_Font(item->text, item->font);
        return mx >= xs - 2 && mx <= xs + w + 2 && my >= ys - 9 && my <= ys + 2;
    }
    case kItemClickRegion: case kItemTextBox: return Inside_Item(g, item, mx, my);
    case kItemIconButton: return Enabled(item) && Inside_Item(g, item, mx, my);
    case kItemFloatField: case kItemTextField: case kItemChoice: {
        if (!Enabled(item)) return false;
        const int w = Field_Width(item) - (item->kind == kItemChoice ? 0 : 0);
        return mx >= xs - 6 && mx <= xs + w + 6 && my >= ys - 13 && my <= ys + 5 && item->y1 - g.sy > 11 &&
               ys + 2 < g.vy2;
    }
    case kItemImageChoice:
        return Enabled(item) && mx >= xs && mx <= xs + item->x2 + 20 && my >= ys && my <= ys + item->y2 + 5;
    default: return false;
    }
}

void Call_Change(const AreaItem* item, int value, double* number) {
    if (item->change_callback) item->change_callback(value, number);
}

// The actions of toggles, select texts, click regions and icon buttons.
void Act(const Geometry& g, AreaItem* item) {
    switch (item->kind) {
    case kItemCheckbox:
        if (item->variable) *item->variable = *item->variable == 0 ? 1 : 0;
        Call_Change(item, item->variable ? *item->variable : 0, nullptr);
        break;
    case kItemRadio:
        if (item->variable) *item->variable = item->aux;
        Call_Change(item, item->aux, nullptr);
        break;
    case kItemSelectText: case kItemClickRegion:
        if (item->target) *item->target = item->number;
        break;
    case kItemIconButton:
        Draw_Icon_Cell(g, item, 3);
        Wait_Left_Release();
        Draw_Icon_Cell(g, item, 1);
        // The value counts wherever the button was released.
        if (item->variable) *item->variable = item->font;
        break;
    default: break;
    }
}

// The name of a number field for a message: the texts of its row left of
// it, after any earlier field of the row (an index, standing lower, joined
// to its letter with '_'); "Eingabe" when there are none.
std::string Field_Name(const Scrollable_View_Area* area, const AreaItem* field) {
    if (field->field_name != nullptr && field->field_name[0] != '\0') return field->field_name;
    std::string name;
    int last_y = 0;
    for (const AreaItem* i = area->first_item; i != nullptr && i != field; i = i->next) {
        if (i->y1 < field->y1 - 3 || i->y1 > field->y1 + 3 || i->x1 >= field->x1) continue;
        if (i->kind == kItemFloatField || i->kind == kItemTextField || i->kind == kItemChoice) {
            name.clear();
            continue;
        }
        if (i->kind != kItemText || i->text == nullptr || i->text[0] == '\0') continue;
        if (!name.empty()) name += i->y1 > last_y ? "_" : " ";
        name += i->text;
        last_y = i->y1;
    }
    return name.empty() ? std::string("Eingabe") : name;
}

std::string Number_Text(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// After the edit of a number field: a text that is no number, or a value
// outside the field's limits, is refused with a message, and the field
// keeps the value it had. A value left as it was is not refused: nothing
// was typed, and where another field has since moved its limit the data
// check names it.
void Refuse_Out_Of_Limits(Scrollable_View_Area* area, AreaItem* item, double before) {
    const char* typed = Short_Edit_Float_Refused();
    const double v = *item->value;
    if (typed == nullptr && (v == before || (std::isnan(v) && std::isnan(before)))) return;
    if (typed == nullptr && item->limits) item->limits(*item);
    const bool fraction = item->whole && std::isfinite(v) && v != std::floor(v);
    const bool low = item->low_margin >= 0.0 ? v <= item->low + item->low_margin : v < item->low;
    const bool high = item->high_margin >= 0.0 ? v >= item->high - item->high_margin : v > item->high;
    if (typed == nullptr && !fraction && !low && !high && !std::isnan(v)) return;
    const std::string name = Field_Name(area, item);
    *item->value = before;
    Init_Message();
    if (typed != nullptr) {
        Fill_Message(cp850("%s: die Eingabe \"%s\" ist keine Zahl."), name.c_str(), typed);
    } else if (low && item->low_margin >= 0.0) {
        Fill_Message(cp850("%s = %s ist nicht größer als der Grenzwert %s."), name.c_str(), Number_Text(v).c_str(),
                     Number_Text(item->low).c_str());
        if (!item->low_finding.empty()) Fill_Message("%s", item->low_finding.c_str());
    } else if (low) {
        Fill_Message(cp850("%s = %s ist kleiner als der kleinste zulässige Wert %s."), name.c_str(),
                     Number_Text(v).c_str(), Number_Text(item->low).c_str());
    } else if (high && item->high_margin >= 0.0) {
        Fill_Message(cp850("%s = %s ist nicht kleiner als der Grenzwert %s."), name.c_str(), Number_Text(v).c_str(),
                     Number_Text(item->high).c_str());
        if (!item->high_finding.empty()) Fill_Message("%s", item->high_finding.c_str());
    } else if (!high) {
        Fill_Message(cp850("%s = %s ist keine ganze Zahl."), name.c_str(), Number_Text(v).c_str());
    } else {
        Fill_Message(cp850("%s = %s ist größer als der größte zulässige Wert %s."), name.c_str(),
                     Number_Text(v).c_str(), Number_Text(item->high).c_str());
    }
    Fill_Message(cp850("Der Wert bleibt %s."), Number_Text(before).c_str());
    Draw_Message();
}

// The item's place among the area's fields in list order.
int Field_Place(const Scrollable_View_Area* area, const AreaItem* field) {
    int place = 0;
    for (const AreaItem* i = area->first_item; i != nullptr && i != field; i = i->next)
        if (Is_Field(i->kind)) ++place;
    return place;
}

// The next enabled field after the item (backward: before it); null at the
// end of the list.
AreaItem* Next_Field(Scrollable_View_Area* area, AreaItem* from, bool backward) {
    if (!backward) {
        for (AreaItem* i = from->next; i; i = i->next)
            if (Is_Field(i->kind) && Enabled(i)) return i;
        return nullptr;
    }
    AreaItem* before = nullptr;
    for (AreaItem* i = area->first_item; i && i != from; i = i->next)
        if (Is_Field(i->kind) && Enabled(i)) before = i;
    return before;
}

// The same, coming round past either end of the list to the first field
// (backward: the last); from null, the first (the last). Null only when no
// field is enabled.
AreaItem* Next_Field_Round(Scrollable_View_Area* area, AreaItem* from, bool backward) {
    AreaItem* field = from != nullptr ? Next_Field(area, from, backward) : nullptr;
    if (field != nullptr) return field;
    for (AreaItem* i = area->first_item; i; i = i->next) {
        if (!Is_Field(i->kind) || !Enabled(i)) continue;
        if (field == nullptr || backward) field = i;
        if (!backward) break;
    }
    return field;
}

// Edits one field where it stands (steps 2 to 4 of field editing); returns
// the editor's result: non-zero moves on to the next field.
int Edit_Field(Scrollable_View_Area* area, AreaItem* item) {
    area->last_field = Field_Place(area, item);
    const Geometry g = Geometry_Of(area);
    const int xs = g.Xs(item->x1), ys = g.Ys(item->y1);
    int result = 0;
    switch (item->kind) {
    case kItemFloatField:
        if (item->value) {
            const double before = *item->value;
            result = Short_Edit_Float(xs - 8, ys - 14, item->text ? item->text : "%lf", item->value);
            Refuse_Out_Of_Limits(area, item, before);
        }
        Call_Change(item, 0, item->value);
        break;
    case kItemTextField: {
        if (item->text == nullptr) break;
        // The edit buffer holds at most 511 characters; the caller's buffer
        // holds the capacity it had when the field was added.
        int capacity = item->aux < kEditBuffer - 1 ? item->aux : kEditBuffer - 1;
        char edit[kEditBuffer] = {};
        std::strncpy(edit, item->text, capacity);
        edit[capacity] = '\0';
        if (item->y2 < capacity) Set_Short_Edit_Text_Scrollmode(capacity);
        result = Short_Edit_Text(xs - 8, ys - 14, edit, item->y2, 0);
        edit[capacity] = '\0';
        std::memcpy(item->text, edit, std::strlen(edit) + 1);
        break;
    }
    case kItemChoice:
        result = Run_Choice_List(xs, ys, item);
        Call_Change(item, item->variable ? *item->variable : 0, nullptr);
        break;
    case kItemImageChoice:
        result = Run_Image_List(g.vy1, g.vy2, xs, ys, item);
        Call_Change(item, item->variable ? *item->variable : 0, nullptr);
        break;
    default: break;
    }
    M_XPOS = xs;
    M_YPOS = ys - 8;
    return result;
}

// Edits the field and, while its editor says move on, the next enabled
// field (Shift+Tab: the one before), brought into view first; past either
// end of the list the walk comes round to the other, so that every Tab
// lands on a field that takes what is typed next. After a click
// the keys typed before it are dropped; after Tab the keys behind it are the
// field's.
int Edit_Fields_From(Scrollable_View_Area* area, AreaItem* first, bool drop_keys = true) {
    Wait_Left_Release();
    if (drop_keys) Empty_Keyboard();
    LAST_SHEET_EDIT_KEY = 0;
    int moved = Edit_Field(area, first);
    Repaint(area);
    for (AreaItem* item = first; moved != 0;) {
        item = Next_Field_Round(area, item, LAST_SHEET_EDIT_KEY == KEY_BACKTAB);
        LAST_SHEET_EDIT_KEY = 0;
        if (item == nullptr) break;
        Bring_Field_Into_View(area, item);
        Repaint(area);
        moved = Edit_Field(area, item);
        Repaint(area);
    }
    return 1;
}

int Click_Step(Scrollable_View_Area* area) {
    const Geometry g = Geometry_Of(area);
    bool marks_reset = false;
    for (AreaItem* item = area->first_item; item; item = item->next) {
        if (item->kind == kItemSelectText && item->target && *item->target != 0) {
            *item->target = 0;
            marks_reset = true;
        }
    }
    const int mx = M_XPOS, my = M_YPOS;
    for (AreaItem* item = area->first_item; item; item = item->next) {
        if (!Hit(g, item, mx, my)) continue;
        if (Is_Field(item->kind)) return Edit_Fields_From(area, item);
        if (item->kind == kItemTextBox) {
            // Changes inside a text box are the caller's to read; the step
            // reports none.
            Edit_Text_Box(area, item, g.Xs(item->x1), g.Ys(item->y1), g.Xs(item->x2), g.Ys(item->y2));
            return 0;
        }
        Act(g, item);
        Repaint(area);
        Wait_Left_Release();
        return 1;
    }
    if (marks_reset) {
        Repaint(area);
        return 1;
    }
    Wait_Left_Release();
    return 0;
}

int Scroll_Range(int content, int view) { return content - view > 0 ? content - view : 0; }

void Hand_Scroll_To_Library(Scrollable_View_Area* area) {
    Set_Scrollable_Area_PS(area->handle, area->scroll_x, area->scroll_y);
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    if (area->vslider)
        Change_Activity_PS(area->vslider, area->content_height > area->y2 - area->y1 ? 1 : -1);
    if (area->hslider) Change_Activity_PS(area->hslider, area->content_width > area->x2 - area->x1 ? 1 : -1);
    Change_Activity_PS(area->handle, 1);
}
}  // namespace

int Bring_Field_Into_View(Scrollable_View_Area* area, const AreaItem* item) {
    int w = Field_Width(item);
    if (item->kind == kItemFloatField) w = w + (w & 1) + 2;
    const int VW = area->x2 - area->x1, VH = area->y2 - area->y1;
    const int sx = area->scroll_x, sy = area->scroll_y;
    int nsx = sx, nsy = sy;
    if (item->x1 - sx < 9) nsx = item->x1 - 9;
    if (item->x1 - nsx + w + 5 >= VW) nsx = item->x1 + 6 + w - VW;
    if (item->y1 - sy < 13) nsy = item->y1 - 13;
    if (!(item->y1 - nsy + 4 < VH)) nsy = item->y1 + 5 - VH;
    if (nsx < 0) nsx = 0;
    if (nsy < 0) nsy = 0;
    if (nsx == sx && nsy == sy) return 0;
    area->scroll_x = nsx;
    area->scroll_y = nsy;
    Hand_Scroll_To_Library(area);
    return 1;
}

int Handle_View_Area_Event(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return 0;
    if (!M_LEFT && M_SCROLL != 0) {
        // The wheel scrolls the area, three text lines a step.
        constexpr int kWheelStep = 3 * 22;
        int dy = M_SCROLL * kWheelStep;
        M_SCROLL = 0;
        Scroll_View_Area_By(id, nullptr, &dy);
        if (dy != 0) Hand_Scroll_To_Library(area);
        return 0;
    }
    if (!M_LEFT) Hover_Wait(area);
    if (!M_LEFT) return Short_Key_Step(area);
    return Click_Step(area);
}

int Walk_View_Area_Fields_By_Key(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr || area->activity != 1) return 0;
    const int key = hitkey();
    if (key != KEY_TAB && key != KEY_BACKTAB) return 0;
    getkey();
    const bool backward = key == KEY_BACKTAB;
    // From the field edited last; with none, Tab starts at the first field
    // and Shift+Tab at the last.
    AreaItem* from = nullptr;
    int place = 0;
    for (AreaItem* i = area->first_item; i; i = i->next) {
        if (!Is_Field(i->kind)) continue;
        if (place++ == area->last_field) from = i;
    }
    // Past either end the walk comes round to the other.
    AreaItem* field = Next_Field_Round(area, from, backward);
    if (field == nullptr) return 1;
    if (Bring_Field_Into_View(area, field)) Repaint(area);
    return Edit_Fields_From(area, field, false);
}

int Walk_View_Area_Choice_By_Key(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return 0;
    const int key = hitkey();
    const bool forward = key == KEY_DOWN || key == KEY_TAB;
    const bool backward = key == KEY_UP || key == KEY_BACKTAB;
    if (!forward && !backward) return 0;
    // The choices: the enabled radio buttons bound to the variable of the
    // area's first radio button, in the order they were added.
    std::vector<AreaItem*> choices;
    int* variable = nullptr;
    for (AreaItem* i = area->first_item; i; i = i->next) {
        if (i->kind != kItemRadio || i->variable == nullptr) continue;
        if (variable == nullptr) variable = i->variable;
        if (i->variable == variable && Enabled(i)) choices.push_back(i);
    }
    if (choices.empty()) return 0;
    getkey();
    const int n = static_cast<int>(choices.size());
    int at = -1;
    for (int k = 0; k < n; ++k)
        if (*variable == choices[k]->aux) at = k;
    // Past either end the walk comes round to the other; with no choice
    // made yet it starts at the first (Up: the last).
    const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    *variable = choices[next]->aux;
    Call_Change(choices[next], *variable, nullptr);
    return 1;
}

void Wait_View_Area_Hover(int id) {
    if (Scrollable_View_Area* area = View_Area(id)) Hover_Wait(area);
}

void Set_View_Area_Scroll_Fraction(int id, double fx, double fy) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    if (fx >= 0 && area->hslider) {
        const double f = fx < 1 ? fx : 1;
        area->scroll_x = static_cast<int>(f * Scroll_Range(area->content_width, area->x2 - area->x1));
    }
    if (fy >= 0 && area->vslider) {
        const double f = fy < 1 ? fy : 1;
        area->scroll_y = static_cast<int>(f * Scroll_Range(area->content_height, area->y2 - area->y1));
    }
}

void Get_View_Area_Scroll_Fraction(int id, double* fx, double* fy) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    const int rx = Scroll_Range(area->content_width, area->x2 - area->x1);
    const int ry = Scroll_Range(area->content_height, area->y2 - area->y1);
    if (fx) *fx = (area->hslider && rx > 0) ? static_cast<double>(area->scroll_x) / rx : 0.0;
    if (fy) *fy = (area->vslider && ry > 0) ? static_cast<double>(area->scroll_y) / ry : 0.0;
}

void Get_View_Area_Scroll(int id, int* x, int* y) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Inquire_Scrollable_Area_PS(area->handle, x, y);
}

void Refresh_View_Area_Scroll(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
}

namespace {
// Adds the move within 0 and the range; returns the move actually made.
int Move_Within(int* position, int move, int range) {
    int target = *position + move;
    if (target < 0) target = 0;
    if (target > range) target = range;
    const int made = target - *position;
    *position = target;
    return made;
}
}  // namespace

void Scroll_View_Area_By(int id, int* dx, int* dy) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Refresh_View_Area_Scroll(id);
    if (dx && area->hslider)
        *dx = Move_Within(&area->scroll_x, *dx, Scroll_Range(area->content_width, area->x2 - area->x1));
    if (dy && area->vslider)
        *dy = Move_Within(&area->scroll_y, *dy, Scroll_Range(area->content_height, area->y2 - area->y1));
}

void Scroll_View_Area_To(int id, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    const int VW = area->x2 - area->x1, VH = area->y2 - area->y1;
    const int CW = area->content_width, CH = area->content_height;
    const int sx = area->scroll_x, sy = area->scroll_y;
    const int left = x1 > 0 ? x1 : 0, top = y1 > 0 ? y1 : 0;
    const int right = x2 < CW ? x2 : CW, bottom = y2 < CH ? y2 : CH;
    int tx = left, ty = top;
    if (sx <= left) {
        const bool right_beyond = right > sx + VW;
        const bool top_above = top < sy;
        if (!right_beyond && !top_above && bottom <= sy + VH) return;  // already in view
        if (right - left < VW) tx = right - VW;
    }
    if (bottom - top < VH && top >= sy) ty = bottom - VH;
    if (tx < 0) tx = 0;
    if (tx > CW - VW) tx = CW - VW;
    if (ty < 0) ty = 0;
    if (ty > CH - VH) ty = CH - VH;
    for (int k = 1; k <= 10; ++k) {
        area->scroll_x = sx + k * (tx - sx) / 10;
        area->scroll_y = sy + k * (ty - sy) / 10;
        Hand_Scroll_To_Library(area);
        KSVSleep(30);
    }
}
