// Property sheets: the stack of sheets, their elements, how the layer draws
// them and the edit call that turns queued input into element codes (the
// rules are in prop_sheets.h).
//
// Invariants: element coordinates are kept as given (screen coordinates of
// the sheet before any drag); drawing and hit tests add the sheet's
// displacement. Every sheet owns the screen it covers from Activate to
// Undefine (under). Handles are unique for the run: an element's handle
// never names another element later. A key that Edit_Prop_Sheet leaves
// queued for the area's own handler is dropped by the next edit if nobody
// took it, so a key nobody wants cannot end every edit again.

#include "platform/window/prop_sheets.h"

#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"
#include "platform/window/sheet_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr PSRaster kOk{"symbolic_buttons.png", 0, 0, 32, 21};
constexpr PSRaster kBreak{"symbolic_buttons.png", 32, 0, 32, 21};
constexpr PSRaster kMore{"symbolic_buttons.png", 64, 0, 32, 21};
constexpr PSRaster kYes{"symbolic_buttons.png", 96, 0, 32, 21};
constexpr PSRaster kNo{"symbolic_buttons.png", 128, 0, 32, 21};
constexpr PSRaster kHelp{"symbolic_buttons.png", 160, 0, 32, 21};
constexpr int kMaxSheets = 16;
constexpr int kTitleHeight = 24;
constexpr int kSliderWidth = 17;
constexpr int kDefaultCloseCode = 9;

enum class Kind { Button, Logical, Help, Text, Escape, Area, VSlider, HSlider, Register, Member, Float, List };

struct Element {
    int handle = 0;
    Kind kind = Kind::Button;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // sheet coordinates before the drag
    int code = 0;
    int activity = 1;
    int state = 0;
    int parent = 0;  // a member's register, a slider's area, a text's button
    const PSRaster* picture = nullptr;
    const PSRaster* picture_off = nullptr;
    int* variable = nullptr;
    double* value = nullptr;
    std::string text, comment, format;
    bool mouse_move = false;
    // scrollable areas
    PSAreaDrawFct draw = nullptr;
    void* user = nullptr;
    int content_w = 0, content_h = 0, scroll_x = 0, scroll_y = 0;
    int vslider = 0, hslider = 0;
    bool framed = false;
    // sliders: the step of a click beside the thumb or of a wheel notch, a
    // fraction of the view (0: a click moves the thumb under the pointer)
    double speed = 0;
    // registers
    int selected = 0;
    // number fields
    bool has_steps = false;
    double low = 0, step = 1, high = 0;
    // string lists
    std::vector<std::pair<std::string, int>> entries;
    int rows = 0, capacity = 0;
    std::unique_ptr<unsigned char[]> snapshot;  // Snap_Colored_Layout_of_Single_Button
};

struct Sheet {
    int handle = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool framed = true, movable = false;
    std::string title;
    int capacity = 1;
    std::vector<Element> elements;
    SavedScreen* under = nullptr;
    int dx = 0, dy = 0;
    int* dx_var = nullptr;
    int* dy_var = nullptr;
    bool active = false;
    int editing = 0;  // the number field being typed into
    std::string typed;
    // The keyboard's answers: the button the pointer was put on (the
    // default, taken by Return, keypad Enter and Space) and what Esc returns
    // on a sheet without a cancel button (0: Esc does nothing).
    int default_button = 0;
    int escape_code = 0;
    // What any other key returns while no field is typed into, the key left
    // queued for the caller (0: such keys are dropped).
    int key_code = 0;
    // Decorations drawn before the sheet was activated: painted with it.
    std::vector<std::function<void()>> decorations;
};

std::vector<std::unique_ptr<Sheet>> sheets;
int next_handle = 1;
int next_sheet_handle = 1;
bool no_frame_next = false;
int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
int break_code = 0, ok_code = 0, outside_code = 0;
int* return_flag = nullptr;
bool float_auto = false;
PSSometimesFct sometimes = nullptr;
PSAlwaysFct always = nullptr;
bool always_on = false;
unsigned long left_key = 0;  // serial of the key the last edit left queued
std::string help_folder, help_file;
std::string clipboard;
PSEditScript edit_script = nullptr;  // sheet_script.h

Sheet* Current() { return sheets.empty() ? nullptr : sheets.back().get(); }

// The framed sheets shown over the page are boxes: windows of a helper kept
// above the program's window (the 3D viewer) give way to them.
void Boxes_Changed() {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (const auto& s : sheets) {
        if (!s->active || !s->framed) continue;
        const int l = s->x1 + s->dx, t = s->y1 + s->dy, r = s->x2 + s->dx, b = s->y2 + s->dy;
        if (!shown) {
            x1 = l, y1 = t, x2 = r, y2 = b;
        } else {
            x1 = std::min(x1, l), y1 = std::min(y1, t), x2 = std::max(x2, r), y2 = std::max(y2, b);
        }
        shown = true;
    }
    int rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
    if (shown && (!Window_Root_Point(x1, y1, &rx1, &ry1) || !Window_Root_Point(x2, y2, &rx2, &ry2))) return;
    KSVProcessWindowsGiveWay(shown, rx1, ry1, rx2, ry2);
}

Element* Find(int handle, Sheet** owner = nullptr) {
    for (auto& s : sheets)
        for (Element& e : s->elements)
            if (e.handle == handle) {
                if (owner) *owner = s.get();
                return &e;
            }
    return nullptr;
}

Element* Add(Kind kind, int x1, int y1, int x2, int y2, int code) {
    Sheet* s = Current();
    if (s == nullptr || static_cast<int>(s->elements.size()) >= s->capacity) return nullptr;
    s->elements.emplace_back();
    Element& e = s->elements.back();
    e.handle = next_handle++;
    e.kind = kind;
    e.x1 = std::min(x1, x2);
    e.y1 = std::min(y1, y2);
    e.x2 = std::max(x1, x2);
    e.y2 = std::max(y1, y2);
    e.code = code;
    return &e;
}

// --- the look ---------------------------------------------------------------

int Colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

void Fill(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

// A frame: raised (light top left, dark bottom right) or sunken.
void Frame(int x1, int y1, int x2, int y2, bool raised, int depth) {
    const int light = Colour(255, 255, 255), dark = Colour(128, 128, 128), black = BLACK_CI;
    for (int i = 0; i < depth; ++i) {
        pxFgc(raised ? light : dark);
        pxLine(x1 + i, y1 + i, x2 - i, y1 + i);
        pxLine(x1 + i, y1 + i, x1 + i, y2 - i);
        pxFgc(raised ? (i == 0 ? black : dark) : light);
        pxLine(x1 + i, y2 - i, x2 - i, y2 - i);
        pxLine(x2 - i, y1 + i, x2 - i, y2 - i);
    }
}

void Picture(const PSRaster* p, int x, int y) {
    if (p == nullptr) return;
    if (p->bits != nullptr) {
        pxFgc(BLACK_CI);
        for (int row = 0; row < p->height; ++row)
            for (int k = 0; k < p->row_bytes && 8 * k < p->width; ++k)
                pxMask(x + 8 * k, y + row, std::min(x + 8 * k + 7, x + p->width - 1), y + row,
                       p->bits + row * p->row_bytes + k, 1);
        return;
    }
    pxDrawPartialTransparentDIB(p->file, p->x, p->y, p->x + p->width - 1, p->y + p->height - 1, x, y,
                                x + p->width - 1, y + p->height - 1, 201, -1, 255, 0, 255);
}

void Screen_Rect(const Sheet& s, const Element& e, int* x1, int* y1, int* x2, int* y2) {
    *x1 = e.x1 + s.dx;
    *y1 = e.y1 + s.dy;
    *x2 = e.x2 + s.dx;
    *y2 = e.y2 + s.dy;
}

void Draw_Area(const Sheet& s, Element& e);

void Draw_Slider(const Sheet& s, const Element& slider) {
    Sheet* owner = nullptr;
    Element* area = Find(slider.parent, &owner);
    if (area == nullptr) return;
    int x1, y1, x2, y2;
    Screen_Rect(s, slider, &x1, &y1, &x2, &y2);
    Fill(x1, y1, x2, y2, Colour(230, 230, 230));
    const bool vertical = slider.kind == Kind::VSlider;
    const int view = vertical ? area->y2 - area->y1 + 1 : area->x2 - area->x1 + 1;
    const int content = std::max(view, vertical ? area->content_h : area->content_w);
    const int pos = vertical ? area->scroll_y : area->scroll_x;
    const int track = (vertical ? y2 - y1 : x2 - x1) + 1;
    const int thumb = std::max(12, track * view / content);
    const int at = content > view ? (track - thumb) * pos / (content - view) : 0;
    if (slider.activity <= 0) return;
    if (vertical) {
        Fill(x1 + 1, y1 + at, x2 - 1, y1 + at + thumb - 1, BUTTON_CI());
        Frame(x1 + 1, y1 + at, x2 - 1, y1 + at + thumb - 1, true, 1);
    } else {
        Fill(x1 + at, y1 + 1, x1 + at + thumb - 1, y2 - 1, BUTTON_CI());
        Frame(x1 + at, y1 + 1, x1 + at + thumb - 1, y2 - 1, true, 1);
    }
}

void Draw_Element(const Sheet& s, Element& e) {
    if (e.activity < 0) return;
    int x1, y1, x2, y2;
    Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    const int grey = Colour(128, 128, 128);
    switch (e.kind) {
    case Kind::Button:
    case Kind::Help:
    case Kind::Logical: {
        Fill(x1, y1, x2, y2, BUTTON_CI());
        const PSRaster* p = e.kind == Kind::Logical && e.variable && *e.variable == 0 ? e.picture_off : e.picture;
        if (e.snapshot) {
            pxStRc(x1, y1, x2, y2, e.snapshot.get());
        } else {
            Picture(p, x1 + 2 + e.state, y1 + 2 + e.state);
        }
        Frame(x1, y1, x2, y2, e.state == 0, 2);
        if (e.activity == 0) {
            // Inactive: a grey veil of every other pixel.
            pxFgc(grey);
            for (int y = y1 + 2; y <= y2 - 2; ++y)
                for (int x = x1 + 2 + (y % 2); x <= x2 - 2; x += 2) pxDot(x, y);
        }
        break;
    }
    case Kind::Text:
        pxFgc(e.activity == 0 ? grey : BLACK_CI);
        pxText(x1, y2 - 3, e.text.c_str(), static_cast<int>(e.text.size()));
        break;
    case Kind::Escape: break;
    case Kind::Area: Draw_Area(s, e); break;
    case Kind::VSlider:
    case Kind::HSlider: Draw_Slider(s, e); break;
    case Kind::Register: Frame(x1, y1, x2, y2, true, 1); break;
    case Kind::Member: {
        Element* reg = Find(e.parent);
        const bool selected = reg && reg->selected == e.handle;
        Fill(x1, y1 + (selected ? 0 : 2), x2, y2, selected ? GetKSVColor(-1) : BUTTON_CI());
        pxFgc(Colour(255, 255, 255));
        pxLine(x1, y2, x1, y1 + (selected ? 0 : 2));
        pxLine(x1, y1 + (selected ? 0 : 2), x2, y1 + (selected ? 0 : 2));
        pxFgc(BLACK_CI);
        pxLine(x2, y1 + (selected ? 0 : 2), x2, y2);
        if (!e.text.empty()) {
            pxFgc(e.activity == 0 ? grey : BLACK_CI);
            pxBTxt(x1, y1, x2, y2, e.text.c_str(), static_cast<int>(e.text.size()), kTextCentreX | kTextCentreY);
        }
        break;
    }
    case Kind::Float: {
        Fill(x1, y1, x2, y2, e.activity == 0 ? GetKSVColor(-1) : Colour(255, 255, 255));
        Frame(x1, y1, x2, y2, false, 2);
        char text[128] = "";
        if (s.editing == e.handle) std::snprintf(text, sizeof text, "%s_", s.typed.c_str());
        else if (e.value) std::snprintf(text, sizeof text, e.format.empty() ? "%g" : e.format.c_str(), *e.value);
        pxFgc(e.activity == 0 ? grey : BLACK_CI);
        pxText(x1 + 4, y2 - 5, text, static_cast<int>(std::strlen(text)));
        break;
    }
    case Kind::List: {
        Fill(x1, y1, x2, y2, Colour(255, 255, 255));
        Frame(x1, y1, x2, y2, false, 2);
        const int sel = e.variable ? *e.variable : -1;
        const int first = std::clamp(sel - e.rows + 1, 0, std::max(0, static_cast<int>(e.entries.size()) - e.rows));
        for (int r = 0; r < e.rows && first + r < static_cast<int>(e.entries.size()); ++r) {
            const auto& entry = e.entries[first + r];
            const int top = y1 + 2 + r * 16;
            if (first + r == sel) Fill(x1 + 2, top, x2 - 2, top + 15, Colour(0, 80, 150));
            pxFgc(first + r == sel ? Colour(255, 255, 255) : entry.second);
            pxText(x1 + 4, top + 12, entry.first.c_str(), static_cast<int>(entry.first.size()));
        }
        break;
    }
    }
}

void Draw_Area(const Sheet& s, Element& e) {
    int x1, y1, x2, y2;
    Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    if (e.activity <= 0) return;
    if (e.framed) Frame(x1 - 1, y1 - 1, x2 + 1, y2 + 1, false, 1);
    if (e.draw == nullptr) return;
    int cx1, cy1, cx2, cy2, colour;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxQFgc(&colour);
    pxView(x1, y1, x2, y2);
    e.draw(e.handle, e.scroll_x, e.scroll_y, x1, y1, x2, y2, e.user);
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(colour);
}

void Draw_Sheet(Sheet& s) {
    const int x1 = s.x1 + s.dx, y1 = s.y1 + s.dy, x2 = s.x2 + s.dx, y2 = s.y2 + s.dy;
    int cx1, cy1, cx2, cy2, colour;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxQFgc(&colour);
    pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    Fill(x1, y1, x2, y2, GetKSVColor(-1));
    if (s.framed) {
        Frame(x1, y1, x2, y2, true, 2);
        Fill(x1 + 3, y1 + 3, x2 - 3, y1 + kTitleHeight - 2, Colour(0, 64, 128));
        pxFgc(Colour(255, 255, 255));
        pxBTxt(x1 + 8, y1 + 3, x2 - 8, y1 + kTitleHeight - 2, s.title.c_str(), static_cast<int>(s.title.size()),
               kTextCentreY);
    }
    for (const auto& paint : s.decorations) paint();
    for (Element& e : s.elements) Draw_Element(s, e);
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(colour);
    pxFlsh();
}

void Redraw(Sheet& s, Element& e) {
    if (!s.active) return;
    int cx1, cy1, cx2, cy2, colour;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxQFgc(&colour);
    pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    if (e.activity < 0 && e.kind != Kind::Escape && e.kind != Kind::Area) {
        int x1, y1, x2, y2;
        Screen_Rect(s, e, &x1, &y1, &x2, &y2);
        Fill(x1, y1, x2, y2, GetKSVColor(-1));
    }
    Draw_Element(s, e);
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(colour);
    pxFlsh();
}

// --- the edit ---------------------------------------------------------------

int Close_Code(const Sheet& s) {
    if (break_code != 0) return break_code;
    for (const Element& e : s.elements)
        if (e.kind == Kind::Button && e.picture == &kBreak) return e.code;
    return kDefaultCloseCode;
}

// The window manager's close button during the edit: the break button's code
// when the sheet has one; otherwise the frame's close callback decides (0
// keeps the program and the edit running: 0 is returned), and without one the
// sheet's close code.
int Window_Closed(const Sheet& s) {
    if (break_code != 0) return break_code;
    for (const Element& e : s.elements)
        if (e.kind == Kind::Button && e.picture == &kBreak) return e.code;
    if (Screen_Has_Close_Callback()) return Screen_Close_Requested() ? kDefaultCloseCode : 0;
    return kDefaultCloseCode;
}

// What Esc answers: the cancel, as the window's close button names it
// (Set_Windows_Break_Button, else the button with the break picture); on a
// sheet without one the sheet's own escape code. Esc never goes to the
// frame's close callback: a key pressed by mistake must not end the run.
int Cancel_Code(const Sheet& s) {
    if (break_code != 0) return break_code;
    for (const Element& e : s.elements)
        if (e.kind == Kind::Button && e.picture == &kBreak && e.activity > 0) return e.code;
    return s.escape_code;
}

// What Return, keypad Enter and Space answer while no field is typed into:
// Set_Windows_OK_Button's code, else the sheet's default button, else its
// button with the OK picture; 0 when the sheet has none of them.
int Default_Code(const Sheet& s) {
    if (ok_code != 0) return ok_code;
    const Element* ok = nullptr;
    for (const Element& e : s.elements) {
        if (e.kind != Kind::Button || e.activity <= 0) continue;
        if (e.handle == s.default_button) return e.code;
        if (ok == nullptr && e.picture == &kOk) ok = &e;
    }
    return ok ? ok->code : 0;
}

// A key the sheet answers itself even with the pointer over one of its
// areas: Esc always, Return and Space where the sheet has a default answer.
bool Sheet_Key(const Sheet& s, int key) {
    if (key == KEY_ESC) return true;
    return (key == KEY_ENTER || key == ' ') && Default_Code(s) != 0;
}

bool Over(const Sheet& s, const Element& e, int x, int y) {
    int x1, y1, x2, y2;
    Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    return e.activity > 0 && x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// The topmost usable element under the point (the latest added wins).
Element* Hit(Sheet& s, int x, int y) {
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        if (it->kind == Kind::Register || it->kind == Kind::Text) continue;
        if (Over(s, *it, x, y)) return &*it;
    }
    for (Element& e : s.elements)
        if (e.kind == Kind::Text && e.parent && Over(s, e, x, y)) {
            Element* b = Find(e.parent);
            if (b && b->activity > 0) return b;
        }
    return nullptr;
}

void Finish_Typing(Sheet& s) {
    if (s.editing == 0) return;
    Element* f = Find(s.editing);
    s.editing = 0;
    if (f && f->value && !s.typed.empty()) {
        std::string t = s.typed;
        std::replace(t.begin(), t.end(), ',', '.');
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (end && *end == '\0') *f->value = f->has_steps ? std::clamp(v, f->low, f->high) : v;
    }
    s.typed.clear();
    if (f) Redraw(s, *f);
}

void Scroll_To(Sheet& s, Element& area, int sx, int sy) {
    area.scroll_x = std::clamp(sx, 0, std::max(0, area.content_w - (area.x2 - area.x1 + 1)));
    area.scroll_y = std::clamp(sy, 0, std::max(0, area.content_h - (area.y2 - area.y1 + 1)));
    Redraw(s, area);
    for (Element& e : s.elements)
        if ((e.kind == Kind::VSlider || e.kind == Kind::HSlider) && e.parent == area.handle) Redraw(s, e);
}

// Scrolls the slider's area by steps of the slider's speed (a fraction of
// the view, at least one pixel) in the direction (-1 back, 1 on).
void Slider_Step(Sheet& s, const Element& slider, int steps) {
    Element* area = Find(slider.parent);
    if (area == nullptr || slider.activity <= 0) return;
    const bool vertical = slider.kind == Kind::VSlider;
    const int view = vertical ? area->y2 - area->y1 + 1 : area->x2 - area->x1 + 1;
    const double speed = slider.speed > 0 ? slider.speed : 0.1;
    const int step = std::max(1, static_cast<int>(std::lround(speed * view))) * steps;
    if (vertical) Scroll_To(s, *area, area->scroll_x, area->scroll_y + step);
    else Scroll_To(s, *area, area->scroll_x + step, area->scroll_y);
}

// Follows the mouse until the left button is released: the sheet's drag.
void Drag(Sheet& s) {
    const int start_x = M_XPOS, start_y = M_YPOS, dx0 = s.dx, dy0 = s.dy;
    while (M_LEFT) {
        if (!Get_Mouse_Event()) break;
        const int ndx = dx0 + M_XPOS - start_x, ndy = dy0 + M_YPOS - start_y;
        if (ndx == s.dx && ndy == s.dy) continue;
        Restore_Screen_Rectangle(s.under);
        s.dx = ndx;
        s.dy = ndy;
        s.under = Save_Screen_Rectangle(s.x1 + s.dx, s.y1 + s.dy, s.x2 + s.dx, s.y2 + s.dy);
        Draw_Sheet(s);
    }
    if (s.dx_var) *s.dx_var = s.dx;
    if (s.dy_var) *s.dy_var = s.dy;
    if (s.dx != dx0 || s.dy != dy0) Boxes_Changed();
}

// A left press; returns the code that ends the edit, or 0 to go on.
int Press(Sheet& s) {
    const int x = M_XPOS, y = M_YPOS;
    Element* e = Hit(s, x, y);
    if (e == nullptr) {
        Finish_Typing(s);
        const bool inside = x >= s.x1 + s.dx && x <= s.x2 + s.dx && y >= s.y1 + s.dy && y <= s.y2 + s.dy;
        if (inside && s.framed && s.movable && y <= s.y1 + s.dy + kTitleHeight) Drag(s);
        if (!inside && outside_code) return outside_code;
        return 0;
    }
    if (e->kind != Kind::Float) Finish_Typing(s);
    switch (e->kind) {
    case Kind::Button:
        e->state = 1;
        Redraw(s, *e);
        e->state = 0;
        Redraw(s, *e);
        return e->code;
    case Kind::Logical:
        if (e->variable) *e->variable = *e->variable ? 0 : 1;
        Redraw(s, *e);
        return e->code;
    case Kind::Help: Helpview(e->text.c_str()); return 0;
    case Kind::Member: {
        Element* reg = Find(e->parent);
        if (reg) {
            reg->selected = e->handle;
            for (Element& m : s.elements)
                if (m.kind == Kind::Member && m.parent == reg->handle) Redraw(s, m);
        }
        return e->code;
    }
    case Kind::Float:
        if (s.editing != e->handle) {
            Finish_Typing(s);
            s.editing = e->handle;
            s.typed.clear();
            Redraw(s, *e);
        }
        return 0;
    case Kind::List: {
        int x1, y1, x2, y2;
        Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
        const int sel = e->variable ? *e->variable : -1;
        const int first =
            std::clamp(sel - e->rows + 1, 0, std::max(0, static_cast<int>(e->entries.size()) - e->rows));
        const int row = first + (y - y1 - 2) / 16;
        if (row < 0 || row >= static_cast<int>(e->entries.size())) return 0;
        if (e->variable) *e->variable = row;
        Redraw(s, *e);
        return e->code;
    }
    case Kind::VSlider:
    case Kind::HSlider: {
        Element* area = Find(e->parent);
        if (area == nullptr) return 0;
        const bool vertical = e->kind == Kind::VSlider;
        int x1, y1, x2, y2;
        Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
        const int track = vertical ? y2 - y1 + 1 : x2 - x1 + 1;
        const int view = vertical ? area->y2 - area->y1 + 1 : area->x2 - area->x1 + 1;
        const int content = std::max(view, vertical ? area->content_h : area->content_w);
        const int pos = vertical ? area->scroll_y : area->scroll_x;
        const int thumb = std::max(12, track * view / content);
        const int thumb_at = content > view ? (track - thumb) * pos / (content - view) : 0;
        const int pointer = vertical ? M_YPOS - y1 : M_XPOS - x1;
        if (e->speed > 0 && (pointer < thumb_at || pointer >= thumb_at + thumb)) {
            // Beside the thumb: one step towards the pointer.
            Slider_Step(s, *e, pointer < thumb_at ? -1 : 1);
            return 0;
        }
        // The position under the pointer, as long as the button is held.
        do {
            const int track = vertical ? y2 - y1 + 1 : x2 - x1 + 1;
            const int view = vertical ? area->y2 - area->y1 + 1 : area->x2 - area->x1 + 1;
            const int content = vertical ? area->content_h : area->content_w;
            const int at = std::clamp(vertical ? M_YPOS - y1 : M_XPOS - x1, 0, track);
            const int pos = content > view ? (content - view) * at / track : 0;
            if (vertical) Scroll_To(s, *area, area->scroll_x, pos);
            else Scroll_To(s, *area, pos, area->scroll_y);
        } while (M_LEFT && Get_Mouse_Event());
        return 0;
    }
    case Kind::Area:
    case Kind::Escape: return e->code;
    case Kind::Text:
    case Kind::Register: return 0;
    }
    return 0;
}

int Key(Sheet& s, const ScreenEvent& ev) {
    if (s.editing) {
        Element* f = Find(s.editing);
        if (ev.key == KEY_ENTER) {
            Finish_Typing(s);
            return f ? f->code : 0;
        }
        if (ev.key == KEY_ESC) {
            s.typed.clear();
            s.editing = 0;
            if (f) Redraw(s, *f);
            return 0;
        }
        if (ev.key == KEY_BACKSPACE) {
            if (!s.typed.empty()) s.typed.pop_back();
        } else if (ev.key > 0 && ev.key < 256 && std::strchr("0123456789.,-+eE", ev.key) && s.typed.size() < 40) {
            s.typed += static_cast<char>(ev.key);
        }
        if (f) Redraw(s, *f);
        if (float_auto && f && f->value) {
            // Auto mode: the value follows every key.
            std::string t = s.typed;
            std::replace(t.begin(), t.end(), ',', '.');
            char* end = nullptr;
            const double v = std::strtod(t.c_str(), &end);
            if (!t.empty() && end && *end == '\0') *f->value = v;
        }
        return 0;
    }
    if (ev.key == KEY_ESC) return Cancel_Code(s);
    if (ev.key == KEY_ENTER || ev.key == ' ') return Default_Code(s);
    return 0;
}

}  // namespace

const PSRaster* const SYMBOLIC_OK_RASTER = &kOk;
const PSRaster* const SYMBOLIC_BREAK_RASTER = &kBreak;
const PSRaster* const SYMBOLIC_MORE_RASTER = &kMore;
const PSRaster* const SYMBOLIC_YES_RASTER = &kYes;
const PSRaster* const SYMBOLIC_NO_RASTER = &kNo;
const PSRaster* const SYMBOLIC_HELP_RASTER = &kHelp;

int Init_Prop_Sheets() { return 1; }

void Exit_Prop_Sheets() {
    while (!sheets.empty()) Undefine_Prop_Sheet();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    base_x1 = std::min(x1, x2);
    base_y1 = std::min(y1, y2);
    base_x2 = std::max(x1, x2);
    base_y2 = std::max(y1, y2);
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    const int bx2 = base_x2 < 0 ? NPIXEL_X() - 1 : base_x2, by2 = base_y2 < 0 ? NPIXEL_Y() - 1 : base_y2;
    int l = std::min(*x1, *x2), t = std::min(*y1, *y2);
    const int w = std::abs(*x2 - *x1), h = std::abs(*y2 - *y1);
    if (l + w > bx2) l = bx2 - w;
    if (t + h > by2) t = by2 - h;
    if (l < base_x1) l = base_x1;
    if (t < base_y1) t = base_y1;
    *x1 = l;
    *y1 = t;
    *x2 = l + w;
    *y2 = t + h;
}

void Set_NoFrameFlag_to_Next_PropSheet() { no_frame_next = true; }

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int movable, const char* title, int capacity,
                      int) {
    if (static_cast<int>(sheets.size()) >= kMaxSheets) return -1;
    auto s = std::make_unique<Sheet>();
    s->handle = next_sheet_handle++;
    s->x1 = std::min(x1, x2);
    s->y1 = std::min(y1, y2);
    s->x2 = std::max(x1, x2);
    s->y2 = std::max(y1, y2);
    s->framed = framed != 0 && !no_frame_next;
    s->movable = movable != 0;
    s->title = title ? title : "";
    s->capacity = std::max(1, capacity);
    no_frame_next = false;
    sheets.push_back(std::move(s));
    return sheets.back()->handle;
}

int Undefine_Prop_Sheet() {
    if (sheets.empty()) return -1;
    Sheet& s = *sheets.back();
    if (s.under) {
        int cx1, cy1, cx2, cy2;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        Restore_Screen_Rectangle(s.under);
        pxView(cx1, cy1, cx2, cy2);
        pxFlsh();
    }
    s.under = nullptr;
    const bool box = s.active && s.framed;
    sheets.pop_back();
    if (box) Boxes_Changed();
    return static_cast<int>(sheets.size());
}

int Activate_Prop_Sheet() {
    Sheet* s = Current();
    if (s == nullptr) return 0;
    if (s->under == nullptr) s->under = Save_Screen_Rectangle(s->x1 + s->dx, s->y1 + s->dy, s->x2 + s->dx, s->y2 + s->dy);
    const bool was_active = s->active;
    s->active = true;
    Draw_Sheet(*s);
    if (!was_active && s->framed) Boxes_Changed();
    return 1;
}

int Edit_Prop_Sheet() {
    Sheet* s = Current();
    if (s == nullptr) return -1;
    if (int scripted = 0; edit_script && edit_script(&scripted)) return scripted;
    if (left_key) Drop_Key_Event(left_key);
    left_key = 0;
    for (;;) {
        if (return_flag && *return_flag) return 0;
        if (Take_Close_Request()) {
            Finish_Typing(*s);
            if (const int code = Window_Closed(*s)) return code;
            continue;
        }
        const ScreenEvent* next = Peek_Screen_Event();
        if (next == nullptr) {
            if (!Screen_Has_Window()) {
                Finish_Typing(*s);
                return Close_Code(*s);
            }
            Wait_For_Input(100);
            if (sometimes && Peek_Screen_Event() == nullptr) sometimes();
            continue;
        }
        if (next->kind == ScreenEvent::Key && s->editing == 0) {
            // A key over an area is the area's: it stays queued for its handler.
            Element* e = Hit(*s, M_XPOS, M_YPOS);
            if (e && (e->kind == Kind::Area || e->kind == Kind::Escape) && !Sheet_Key(*s, next->key)) {
                left_key = next->serial;
                return e->code;
            }
            if (s->key_code != 0 && !Sheet_Key(*s, next->key)) {
                left_key = next->serial;
                return s->key_code;
            }
        }
        ScreenEvent ev;
        Take_Screen_Event(&ev);
        int code = 0;
        switch (ev.kind) {
        case ScreenEvent::Key: code = Key(*s, ev); break;
        case ScreenEvent::ButtonPress:
            if (ev.button == 1) code = Press(*s);
            else if (Element* e = Hit(*s, M_XPOS, M_YPOS); e && (e->kind == Kind::Area || e->kind == Kind::Escape))
                code = e->code;
            break;
        case ScreenEvent::Motion:
            for (auto it = s->elements.rbegin(); it != s->elements.rend(); ++it)
                if (it->kind == Kind::Escape && it->mouse_move && Over(*s, *it, M_XPOS, M_YPOS)) {
                    code = it->code;
                    break;
                }
            break;
        case ScreenEvent::Scroll:
            if (Element* e = Hit(*s, M_XPOS, M_YPOS); e && (e->kind == Kind::VSlider || e->kind == Kind::HSlider)) {
                Slider_Step(*s, *e, ev.delta);  // the wheel over a slider moves its area
            } else if (e && (e->kind == Kind::Area || e->kind == Kind::Escape)) {
                // Restore the step for the area's handler, which reads M_SCROLL.
                M_SCROLL = ev.delta;
                code = e->code;
            }
            break;
        case ScreenEvent::Close:
            Finish_Typing(*s);
            Take_Close_Request();
            code = Window_Closed(*s);
            break;
        default: break;
        }
        if (always && always_on) always();
        if (code != 0) return code;
    }
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    const Sheet* s = Current();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = Current();
    if (s == nullptr) return;
    s->dx_var = dx;
    s->dy_var = dy;
    if (dx) *dx = s->dx;
    if (dy) *dy = s->dy;
}

void Set_Prop_Sheet_ReturnFlag(int* flag) { return_flag = flag; }
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { float_auto = on != 0; }

int Set_Windows_Break_Button(int code) {
    const int old = break_code;
    break_code = code;
    return old;
}

int Set_Windows_OK_Button(int code) {
    const int old = ok_code;
    ok_code = code;
    return old;
}

void Set_ClickOutsideEvent_to_PS(int code) { outside_code = code; }

int Set_CallSometimesFunc_to_PS(PSSometimesFct function) {
    const int had = sometimes != nullptr ? 1 : 0;
    sometimes = function;
    return had;
}

PSSometimesFct CallSometimesFunc_of_PS() { return sometimes; }

void Define_Call_Allways_Function(PSAlwaysFct function) { always = function; }
void Activate_Call_Allways_Function(int on) { always_on = on != 0; }

namespace {

void Button_Size(const PSRaster* picture, int* w, int* h) {
    *w = (picture ? picture->width : 32) + 4;
    *h = (picture ? picture->height : 21) + 4;
}

}  // namespace

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const PSRaster* picture, int) {
    int w, h;
    Button_Size(picture, &w, &h);
    Element* e = Add(Kind::Button, x, y, x + w - 1, y + h - 1, code);
    if (e == nullptr) return -1;
    e->picture = picture;
    return e->handle;
}

int Add_Logical_Button_to_PS(int x, int y, int code, int* variable, const PSRaster* on, const PSRaster* off) {
    int w, h;
    Button_Size(on, &w, &h);
    Element* e = Add(Kind::Logical, x, y, x + w - 1, y + h - 1, code);
    if (e == nullptr) return -1;
    e->picture = on;
    e->picture_off = off;
    e->variable = variable;
    return e->handle;
}

int Add_Help_to_PS(int x, int y, const char* topic) {
    int w, h;
    Button_Size(&kHelp, &w, &h);
    Element* e = Add(Kind::Help, x, y, x + w - 1, y + h - 1, 0);
    if (e == nullptr) return -1;
    e->picture = &kHelp;
    e->text = topic ? topic : "";
    return e->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int) {
    const std::string t = text ? text : "";
    // Its box: the text's cells with the base line at y.
    Element* e = Add(Kind::Text, x, y - RFONT_HEIGHT + 4, x + pxQTxX(t.c_str()), y + 3, 0);
    if (e == nullptr) return -1;
    e->text = t;
    e->parent = button;
    return e->handle;
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
    if (Element* e = Find(button)) e->comment = comment ? comment : "";
}

int Change_Activity_PS(int element, int activity) {
    Sheet* s = nullptr;
    Element* e = Find(element, &s);
    if (e == nullptr) return -10;
    const int old = e->activity;
    e->activity = activity > 0 ? 1 : activity < 0 ? -1 : 0;
    Redraw(*s, *e);
    if (e->kind == Kind::Area)
        for (Element& k : s->elements)
            if ((k.kind == Kind::VSlider || k.kind == Kind::HSlider) && k.parent == e->handle) Redraw(*s, k);
    return old;
}

int ActivState_of_Button_PS(int element) {
    const Element* e = Find(element);
    return e && e->activity > 0 ? 1 : 0;
}

int Change_Action_State_PS(int element, int state) {
    Sheet* s = nullptr;
    Element* e = Find(element, &s);
    if (e == nullptr) return -10;
    const int old = e->state;
    e->state = state ? 1 : 0;
    Redraw(*s, *e);
    return old;
}

void Reset_Button_Frame(int button) {
    Sheet* s = nullptr;
    if (Element* e = Find(button, &s)) {
        e->state = 0;
        Redraw(*s, *e);
    }
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    Sheet* s = nullptr;
    Element* e = Find(button, &s);
    if (e == nullptr) return;
    int x1, y1, x2, y2, a = 0, size = 0;
    Screen_Rect(*s, *e, &x1, &y1, &x2, &y2);
    pxQSvR(x1, y1, x2, y2, &a, &size);
    if (size <= 0 || size != (x2 - x1 + 1) * (y2 - y1 + 1) * 4) return;  // only a button wholly on the screen
    e->snapshot.reset(new unsigned char[size]);
    pxSvRc(x1, y1, x2, y2, e->snapshot.get());
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    Sheet* s = nullptr;
    if (const Element* e = Find(button, &s)) {
        msStCu(e->x1 + s->dx + dx, e->y1 + s->dy + dy);
        if (e->kind == Kind::Button) s->default_button = e->handle;
        // The button with the pointer on it is the one Return takes: a
        // helper's window over the sheet moves off it.
        Keep_Sheet_Rectangle_Clear(e->x1 + s->dx, e->y1 + s->dy, e->x2 + s->dx, e->y2 + s->dy);
    }
}

void Set_Escape_Key_Code_to_PS(int code) {
    if (Sheet* s = Current()) s->escape_code = code;
}

void Set_Key_Code_to_PS(int code) {
    if (Sheet* s = Current()) s->key_code = code;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code) {
    Element* e = Add(Kind::Escape, x1, y1, x2, y2, code);
    return e ? e->handle : -1;
}

int Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    Element* e = Find(area);
    if (e == nullptr) return 0;
    e->mouse_move = on != 0;
    return 1;
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, PSAreaDrawFct draw, void* user,
                              int code) {
    Element* e = Add(Kind::Area, x1, y1, x2, y2, code);
    if (e == nullptr) return -1;
    e->draw = draw;
    e->user = user;
    return e->handle;
}

namespace {

int Add_Slider(Kind kind, int area) {
    Element* a = Find(area);
    if (a == nullptr) return -1;
    const int x1 = a->x1, y1 = a->y1, x2 = a->x2, y2 = a->y2;
    Element* e = kind == Kind::VSlider ? Add(kind, x2 + 1, y1, x2 + kSliderWidth, y2, 0)
                                       : Add(kind, x1, y2 + 1, x2, y2 + kSliderWidth, 0);
    if (e == nullptr) return -1;
    e->parent = area;
    const int handle = e->handle;
    if (Element* again = Find(area)) (kind == Kind::VSlider ? again->vslider : again->hslider) = handle;
    return handle;
}

}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(Kind::VSlider, area); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(Kind::HSlider, area); }
namespace {

void Set_Slider_Speed(int slider, Kind kind, double speed) {
    Element* e = Find(slider);
    if (e != nullptr && e->kind == kind) e->speed = std::isfinite(speed) && speed > 0 ? std::min(speed, 1.0) : 0;
}

}  // namespace

void Set_VSlider_Speed(int slider, double speed, double) { Set_Slider_Speed(slider, Kind::VSlider, speed); }
void Set_HSlider_Speed(int slider, double speed, double) { Set_Slider_Speed(slider, Kind::HSlider, speed); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    Sheet* s = nullptr;
    Element* e = Find(area, &s);
    if (e == nullptr) return;
    e->content_w = std::max(0, width);
    e->content_h = std::max(0, height);
    e->scroll_x = std::clamp(e->scroll_x, 0, std::max(0, e->content_w - (e->x2 - e->x1 + 1)));
    e->scroll_y = std::clamp(e->scroll_y, 0, std::max(0, e->content_h - (e->y2 - e->y1 + 1)));
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y) {
    Element* e = Find(area);
    if (e == nullptr) return;
    e->scroll_x = std::clamp(scroll_x, 0, std::max(0, e->content_w - (e->x2 - e->x1 + 1)));
    e->scroll_y = std::clamp(scroll_y, 0, std::max(0, e->content_h - (e->y2 - e->y1 + 1)));
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y) {
    const Element* e = Find(area);
    if (scroll_x) *scroll_x = e ? e->scroll_x : 0;
    if (scroll_y) *scroll_y = e ? e->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    Sheet* s = nullptr;
    Element* e = Find(area, &s);
    if (e == nullptr) return;
    e->x1 = std::min(x1, x2) - s->dx;
    e->y1 = std::min(y1, y2) - s->dy;
    e->x2 = std::max(x1, x2) - s->dx;
    e->y2 = std::max(y1, y2) - s->dy;
    for (Element& k : s->elements) {
        if (k.parent != area) continue;
        if (k.kind == Kind::VSlider) {
            k.x1 = e->x2 + 1;
            k.y1 = e->y1;
            k.x2 = e->x2 + kSliderWidth;
            k.y2 = e->y2;
        } else if (k.kind == Kind::HSlider) {
            k.x1 = e->x1;
            k.y1 = e->y2 + 1;
            k.x2 = e->x2;
            k.y2 = e->y2 + kSliderWidth;
        }
    }
}

void Redraw_Scrollable_Area_PS(int area) {
    Sheet* s = nullptr;
    Element* e = Find(area, &s);
    if (e == nullptr) return;
    Redraw(*s, *e);
    for (Element& k : s->elements)
        if ((k.kind == Kind::VSlider || k.kind == Kind::HSlider) && k.parent == area) Redraw(*s, k);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    Element* e = Find(area);
    if (e && e->kind == Kind::Area) e->framed = flag != 0;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height) {
    Element* e = Add(Kind::Register, x1, y1 + tab_height, x2, y2, 0);
    if (e == nullptr) return -1;
    e->rows = tab_height;
    return e->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code) {
    Element* r = Find(reg);
    if (r == nullptr || r->kind != Kind::Register) return -1;
    const int top = r->y1 - r->rows, bottom = r->y1;
    const int right = x2 > x1 ? x2 : x1 + 80;
    Element* e = Add(Kind::Member, x1, top, right, bottom, code);
    if (e == nullptr) return -1;
    e->parent = reg;
    e->activity = flag ? 1 : -1;
    const int handle = e->handle;
    if (Element* again = Find(reg); again && again->selected == 0) again->selected = handle;
    return handle;
}

void Set_Member_Label_of_Register(int member, const char* label) {
    if (Element* e = Find(member)) e->text = label ? label : "";
}

void Set_Selected_Register_Member(int reg, int member) {
    Sheet* s = nullptr;
    Element* r = Find(reg, &s);
    const Element* m = Find(member);
    if (r == nullptr || m == nullptr || m->parent != reg) return;
    r->selected = member;
    for (Element& k : s->elements)
        if (k.kind == Kind::Member && k.parent == reg) Redraw(*s, k);
}

int Selected_Register_Member(int reg) {
    const Element* r = Find(reg);
    return r ? r->selected : 0;
}

int Add_Float_to_PS(int x, int y, int width, const char* format, int, int, double* value) {
    const int w = std::max(1, width) * (RFONT_WIDTH + RFONT_SPACE) + 8 + RFONT_WIDTH + RFONT_SPACE;
    Element* e = Add(Kind::Float, x, y, x + w - 1, y + 20, 0);
    if (e == nullptr) return -1;
    e->format = format ? format : "%g";
    e->value = value;
    e->code = e->handle;  // Enter in the field ends the edit with the field's handle
    return e->handle;
}

int Add_SingleStep_to_Float(int field, double low, double step, double high) {
    Element* e = Find(field);
    if (e == nullptr || e->kind != Kind::Float) return -1;
    e->has_steps = true;
    e->low = std::min(low, high);
    e->high = std::max(low, high);
    e->step = step;
    return 1;
}

int Add_Stringlist_to_PS(int x, int y, int, int, int width, int rows, int capacity, int* selection) {
    const int r = std::max(1, rows);
    const int w = std::max(1, width) * (RFONT_WIDTH + RFONT_SPACE) + 8;
    Element* e = Add(Kind::List, x, y, x + w - 1, y + 4 + r * 16 - 1, 0);
    if (e == nullptr) return -1;
    e->rows = r;
    e->capacity = std::max(1, capacity);
    e->variable = selection;
    e->code = e->handle;
    return e->handle;
}

int Fill_Stringlist_of_PS(int list, int colour, const char* text) {
    Sheet* s = nullptr;
    Element* e = Find(list, &s);
    if (e == nullptr || e->kind != Kind::List || static_cast<int>(e->entries.size()) >= e->capacity) return -1;
    e->entries.emplace_back(text ? text : "", colour);
    Redraw(*s, *e);
    return static_cast<int>(e->entries.size()) - 1;
}

namespace {

// A decoration on a sheet not yet activated would be painted over by its
// activation: it is kept and painted with the sheet instead.
bool Keep_For_Activation(std::function<void()> paint) {
    Sheet* s = Current();
    if (s == nullptr || s->active) return false;
    s->decorations.push_back(std::move(paint));
    return true;
}

void Paint_Funny_Text(int x, int y, const std::string& text, int style) {
    const Sheet* s = Current();
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    const int n = static_cast<int>(text.size());
    if (style == 2) {
        pxFgc(Colour(255, 255, 255));
        pxText(x + dx + 1, y + dy + 1, text.c_str(), n);
    }
    pxFgc(BLACK_CI);
    pxText(x + dx, y + dy, text.c_str(), n);
}

void Paint_Funny_Line(int style, int x1, int y1, int x2, int y2) {
    const Sheet* s = Current();
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    const bool horizontal = std::abs(y2 - y1) <= std::abs(x2 - x1);
    pxFgc(style == 2 ? Colour(255, 255, 255) : Colour(128, 128, 128));
    pxLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    pxFgc(style == 2 ? Colour(128, 128, 128) : Colour(255, 255, 255));
    if (horizontal) pxLine(x1 + dx, y1 + dy + 1, x2 + dx, y2 + dy + 1);
    else pxLine(x1 + dx + 1, y1 + dy, x2 + dx + 1, y2 + dy);
}

}  // namespace

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int, int style) {
    if (text == nullptr) return;
    const std::string copy = text;
    if (Keep_For_Activation([=] { Paint_Funny_Text(x, y, copy, style); })) return;
    Paint_Funny_Text(x, y, copy, style);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2) {
    if (Keep_For_Activation([=] { Paint_Funny_Line(style, x1, y1, x2, y2); })) return;
    Paint_Funny_Line(style, x1, y1, x2, y2);
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int) {
    const Sheet* s = Current();
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    x1 += dx;
    x2 += dx;
    y1 += dy;
    y2 += dy;
    switch (style) {
    case 1: Frame(x1, y1, x2, y2, false, 1); break;
    case 2: Frame(x1, y1, x2, y2, true, 1); break;
    case 3: Frame(x1, y1, x2, y2, false, 2); break;
    case 4:
        Frame(x1, y1, x2, y2, false, 1);
        Frame(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true, 1);
        break;
    default:
        pxFgc(BLACK_CI);
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
    }
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    Fill(x1, y1, x2, y2, GetKSVColor(-1));
    Frame(x1, y1, x2, y2, true, 2);
}

void Init_Helpview(const char* folder, const char* file) {
    help_folder = folder ? folder : "";
    help_file = file ? file : "";
}

void Helpview(const char* topic) {
    if (!Screen_Has_Window() || topic == nullptr) return;
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message("%s", topic);
    if (!help_file.empty()) Fill_Message("(%s)", help_file.c_str());
    Draw_Message();
}

int KSVGetFileNameEx(const char* title, const char* filter_name, const char* filter_pattern, const char* folder,
                     char* buffer, int size, int flags) {
    if (buffer == nullptr || size <= 0) return 0;
    return Window_Choose_File(title, filter_name, filter_pattern, folder, buffer, size, flags);
}

int KSVSetClipboardText(const char* text) {
    clipboard = text ? text : "";
    Window_Set_Clipboard(clipboard.c_str());
    return 1;
}

int KSVGetClipboardText(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    std::string from_window;
    const std::string& text = Window_Get_Clipboard(&from_window) ? from_window : clipboard;
    const int n = std::min(size - 1, static_cast<int>(text.size()));
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

void Prop_Sheets_Reset() {
    for (auto& s : sheets) Free_Screen_Rectangle(s->under);
    sheets.clear();
    no_frame_next = false;
    base_x1 = base_y1 = 0;
    base_x2 = base_y2 = -1;
    break_code = ok_code = outside_code = 0;
    return_flag = nullptr;
    float_auto = false;
    sometimes = nullptr;
    always = nullptr;
    always_on = false;
    left_key = 0;
    help_folder.clear();
    help_file.clear();
    clipboard.clear();
    edit_script = nullptr;
}

// --- the test's script and the sheet description (sheet_script.h) ---

PSEditScript Set_Prop_Sheet_Edit_Script(PSEditScript script) {
    const PSEditScript previous = edit_script;
    edit_script = script;
    return previous;
}

namespace {
const char* Picture_Name(const PSRaster* p) {
    if (p == nullptr) return "none";
    if (p == &kOk) return "ok";
    if (p == &kBreak) return "break";
    if (p == &kHelp) return "help";
    if (p == &kMore) return "more";
    if (p == &kYes) return "yes";
    if (p == &kNo) return "no";
    return "own";
}
}  // namespace

std::vector<std::string> Describe_Prop_Sheet() {
    std::vector<std::string> lines;
    const Sheet* s = Current();
    if (s == nullptr) return lines;
    char line[512];
    std::snprintf(line, sizeof line, "sheet %d,%d,%d,%d framed %d movable %d capacity %d \"%s\"", s->x1, s->y1, s->x2,
                  s->y2, s->framed ? 1 : 0, s->movable ? 1 : 0, s->capacity, s->title.c_str());
    lines.emplace_back(line);
    for (const Element& e : s->elements) {
        switch (e.kind) {
        case Kind::Button:
            std::snprintf(line, sizeof line, "button %d,%d code %d activity %d picture %s \"%s\"", e.x1, e.y1, e.code,
                          e.activity, Picture_Name(e.picture), e.comment.c_str());
            break;
        case Kind::Help:
            std::snprintf(line, sizeof line, "help %d,%d \"%s\" \"%s\"", e.x1, e.y1, e.text.c_str(), e.comment.c_str());
            break;
        case Kind::Text: {
            const Element* b = Find(e.parent);
            std::snprintf(line, sizeof line, "text %d,%d \"%s\" of button %d", e.x1, e.y2 - 3, e.text.c_str(),
                          b ? b->code : 0);
            break;
        }
        case Kind::Escape:
            std::snprintf(line, sizeof line, "escape %d,%d,%d,%d code %d activity %d move %d", e.x1, e.y1, e.x2, e.y2,
                          e.code, e.activity, e.mouse_move ? 1 : 0);
            break;
        case Kind::Area:
            std::snprintf(line, sizeof line, "area %d,%d,%d,%d code %d activity %d", e.x1, e.y1, e.x2, e.y2, e.code,
                          e.activity);
            break;
        case Kind::VSlider: std::snprintf(line, sizeof line, "vslider"); break;
        case Kind::HSlider: std::snprintf(line, sizeof line, "hslider"); break;
        case Kind::Register: {
            int selected = 0, k = 0;
            for (const Element& m : s->elements)
                if (m.kind == Kind::Member && m.parent == e.handle && (++k, m.handle == e.selected)) selected = k;
            std::snprintf(line, sizeof line, "register %d,%d,%d,%d tab %d selected %d", e.x1, e.y1 - e.rows, e.x2,
                          e.y2, e.rows, selected);
            break;
        }
        case Kind::Member:
            std::snprintf(line, sizeof line, "member %d,%d code %d activity %d", e.x1, e.x2, e.code, e.activity);
            break;
        case Kind::Float: std::snprintf(line, sizeof line, "float %d,%d \"%s\"", e.x1, e.y1, e.format.c_str()); break;
        case Kind::List: std::snprintf(line, sizeof line, "list %d,%d", e.x1, e.y1); break;
        case Kind::Logical: std::snprintf(line, sizeof line, "logical %d,%d code %d", e.x1, e.y1, e.code); break;
        }
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<PSSheetBox> Prop_Sheet_Boxes() {
    std::vector<PSSheetBox> boxes;
    for (const auto& s : sheets) {
        PSSheetBox box{s->x1 + s->dx, s->y1 + s->dy, s->x2 + s->dx, s->y2 + s->dy, s->title, {}};
        for (const Element& e : s->elements) {
            if (e.kind != Kind::Area || e.activity <= 0) continue;
            const Element* h = e.hslider ? Find(e.hslider) : nullptr;
            const Element* v = e.vslider ? Find(e.vslider) : nullptr;
            box.areas.push_back({e.x1 + s->dx, e.y1 + s->dy, e.x2 + s->dx, e.y2 + s->dy, e.content_w, e.content_h,
                                 e.scroll_x, e.scroll_y, h && h->activity > 0, v && v->activity > 0});
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}
