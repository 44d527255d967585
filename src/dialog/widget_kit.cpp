// The widget kit (see widget_kit.h).
//
// Kit texts are kind-1 items of the current view area. Every kit text adds 3
// (or 5) pixels to its measured width, so consecutive segments of a rich text
// are drawn with small gaps that Rich_Text_Width does not count.
//
// The limit table and the mirror table hold the entries of all open register
// sheet levels one after the other, with the count of each level; closing a
// level drops its entries (the mirrors written back first). Both tables are
// fixed: an entry past the end is refused (a limit) or goes into the one
// spare entry (a mirror), never past the table. The display-factor table is
// kept the same way; a value is multiplied only when its entry is counted,
// so everything multiplied is divided back when its level ends.

#include "dialog/widget_kit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"

namespace {
constexpr unsigned char kEscape = 0xCE;
constexpr int kMaxLevels = 32;

struct FloatLimit {
    double* value;
    double minimum, maximum;
};

struct FloatMirror {
    int* target;
    double value;
};

// A scaled value; the slot past the 99 counted ones is never used, so a
// value is scaled only when it is counted and so divided back.
struct FactorField {
    double* value;
    double factor;
};

struct Kit {
    int area = -1;
    int font = kKitDefaultFont;
    int text_colour = BLACK_CI;
    int fill_colour = -1;  // white, looked up on first use
    int shade_colour = -1;
    int escape = -1;
    int origin_x = -1000, origin_y = -1000;
    int* dx = nullptr;
    int* dy = nullptr;
    KitWidget last_widget;
    int level = 0;
    FloatLimit limits[kMaxFloatLimits];
    int limit_counts[kMaxLevels + 1] = {};
    FloatMirror mirrors[kMaxFloatMirrors];
    int mirror_counts[kMaxLevels + 1] = {};
    FloatMirror spare{nullptr, 0.0};
    FactorField factors[kMaxDisplayFactors];
    int factor_counts[kMaxLevels + 1] = {};
};
Kit kit;
int enabled_flag = 1;
int disabled_flag = 0;

int White() { return Nearest_RGB_Color(255, 255, 255); }
int Disabled_Grey() { return Nearest_RGB_Color(198, 195, 198); }

bool Is_Enabled(const int* enabled) { return enabled == nullptr || *enabled != 0; }

int Rounded_Half_Away(double v) { return static_cast<int>(std::lround(v)); }

int Add_Text_In(int x, int y, const char* text, int font, int colour) {
    if (kit.area < 0 || View_Area(kit.area) == nullptr) return 0;
    Add_Text_to_View_Area(kit.area, x, y, text, font, colour, 0);
    return Label_Width(text, font);
}

int Entries_Before(const int* counts, int level) {
    int n = 0;
    for (int l = 0; l < level; ++l) n += counts[l];
    return n;
}

// The escape at text[start] (the byte 0xCE): its letter, its text and where
// the rest of the line starts (npos when there is none). closed tells
// whether the closing byte was found.
struct Escape {
    char letter = 0;
    std::string body;
    std::size_t rest = std::string::npos;
    bool closed = false;
};

Escape Parse_Escape(const std::string& text, std::size_t start) {
    Escape e;
    if (start + 1 >= text.size()) return e;
    e.letter = text[start + 1];
    const std::size_t close = text.find(static_cast<char>(kEscape), start + 2);
    if (close == std::string::npos) {
        e.body = text.substr(start + 2);
        return e;
    }
    e.closed = true;
    e.body = text.substr(start + 2, close - start - 2);
    if (close + 2 < text.size()) e.rest = close + 2;
    return e;
}

bool Is(char letter, char upper) { return letter == upper || letter == upper + ('a' - 'A'); }

// The part of a colour escape's text after its first blank, when at least one
// character follows it.
std::string After_First_Blank(const std::string& body) {
    const std::size_t blank = body.find(' ');
    if (blank == std::string::npos || blank + 1 >= body.size()) return {};
    return body.substr(blank + 1);
}

int Width_Of(const std::string& plain) { return Text_Pixel_Width(plain.c_str()); }

}  // namespace

void Set_Kit_Font(int font_word) { kit.font = font_word; }
int Kit_Font() { return kit.font; }
void Set_Kit_Text_Colour(int colour) { kit.text_colour = colour; }
int Kit_Text_Colour() { return kit.text_colour; }
void Set_Kit_Fill_Colour(int colour) { kit.fill_colour = colour; }
int Kit_Fill_Colour() {
    if (kit.fill_colour < 0) kit.fill_colour = White();
    return kit.fill_colour;
}
void Set_Kit_Shade_Colour(int colour) { kit.shade_colour = colour; }
int Kit_Shade_Colour() {
    if (kit.shade_colour == -1) kit.shade_colour = Nearest_RGB_Color(220, 220, 220);
    return kit.shade_colour;
}
int Kit_Area() { return kit.area; }

int* Kit_Enabled_Flag() { return &enabled_flag; }
int* Kit_Disabled_Flag() { return &disabled_flag; }
int* Kit_State_Flag(const int* state) { return state && *state == 1 ? &enabled_flag : &disabled_flag; }

void Set_Kit_Last_Widget(int x1, int y1, int x2, int y2, int enabled) {
    kit.last_widget = KitWidget{x1, y1, x2, y2, enabled};
}
void Set_Kit_Last_Widget_Rect(int x1, int y1, int x2, int y2) {
    Set_Kit_Last_Widget(x1, y1, x2, y2, kit.last_widget.enabled);
}
KitWidget Kit_Last_Widget() { return kit.last_widget; }

int Kit_Escape_Area() { return kit.escape; }
void Kit_Area_Origin(int* x, int* y) {
    if (x) *x = kit.origin_x;
    if (y) *y = kit.origin_y;
}
void Kit_Displacement(int* dx, int* dy) {
    if (dx) *dx = kit.dx ? *kit.dx : 0;
    if (dy) *dy = kit.dy ? *kit.dy : 0;
}

void Select_Button_Sheet(int area) {
    Clear_Hover_Tables();
    kit.area = View_Area(area) ? area : -1;
    kit.font = kKitDefaultFont;
    kit.text_colour = Nearest_Color_Index(0, 0, 0);
    kit.fill_colour = Nearest_Color_Index(255, 255, 255);
    kit.origin_x = -1000;
    kit.origin_y = -1000;
    ButtonSheetPlace place;
    if (Button_Sheet_Place(area, &place)) {
        kit.escape = place.escape;
        kit.origin_x = place.x1;
        kit.origin_y = place.y1;
        kit.dx = place.dx;
        kit.dy = place.dy;
    }
}

int Label_Width(const char* text, int font_word) {
    const bool styled = (font_word & kKitStyleBits) != 0;
    const int s = styled ? 2 : 0;
    if (text == nullptr || *text == '\0') return s;
    Pop_RFont(font_word & ~kKitStyleBits);
    const int w = Rich_Text_Width(text);
    Push_RFont();
    return w >= 1 ? w + s + 3 : s;
}

int Add_Kit_Text(int x, int y, const char* text, const int* enabled) {
    return Add_Text_In(x, y, text, kit.font, Is_Enabled(enabled) ? kit.text_colour : Disabled_Grey());
}

int Add_Label_to_Kit_Area(int x, int y, const char* text, const int* enabled) {
    return Add_Text_In(x, y, text, kit.font | 0x20000, Is_Enabled(enabled) ? kit.text_colour : Disabled_Grey());
}

int Add_Kit_Printf(int x, int y, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) text[0] = '\0';
    return Add_Kit_Text(x, y, text, nullptr);
}

namespace {
void Aligned_Origin(int width, int vertical, int horizontal, int* x, int* y) {
    if (horizontal == 1) *x -= width;
    else if (horizontal == 4) *x -= Rounded_Half_Away(width / 2.0);
    if (vertical == 0) *y += 9;
    else if (vertical == 4) *y += 5;
}
}  // namespace

int Add_Aligned_Kit_Text(int x, int y, const char* text, int vertical, int horizontal, const int* enabled) {
    if (kit.area < 0) return 0;
    Aligned_Origin(Label_Width(text, kit.font), vertical, horizontal, &x, &y);
    return Add_Kit_Text(x, y, text, enabled);
}

int Add_Kit_Text_With_Unit(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                           const int* enabled) {
    if (kit.area < 0) return 0;
    const int style = kit.font & kKitStyleBits;
    const int w1 = Label_Width(text, kKitDefaultFont | style);
    int w2 = 0;
    const bool has_unit = unit && *unit;
    if (has_unit) w2 = Text_Pixel_Width_In_Font(unit, kKitUnitFont) + 4 + (style ? 2 : 0);
    Aligned_Origin(w1 + w2, vertical, horizontal, &x, &y);
    const int colour = Is_Enabled(enabled) ? kit.text_colour : Disabled_Grey();
    Add_Text_In(x, y, text, kKitDefaultFont | style, colour);
    if (has_unit) Add_Text_In(x + w1 + 1, y + 1, unit, kKitUnitFont | style, colour);
    return w1 + w2;
}

int Add_Centred_Kit_Text(int y, const char* text, const int* enabled) {
    if (kit.area < 0) return 0;
    ButtonSheetPlace place;
    int centre = 0;
    if (Button_Sheet_Place(kit.area, &place)) {
        centre = Rounded_Half_Away((place.x2 - place.x1) / 2.0);
    } else {
        int width = 0;
        Get_View_Area_View_Size(kit.area, &width, nullptr);
        centre = Rounded_Half_Away(width / 2.0);
    }
    return Add_Centred_Text_to_Kit_Area(centre, y, text, const_cast<int*>(enabled));
}

int Rich_Text_Width(const char* text) {
    if (text == nullptr) return 0;
    const std::string line(text);
    int width = 0;
    std::size_t at = 0;
    while (at != std::string::npos && at < line.size()) {
        const std::size_t escape = line.find(static_cast<char>(kEscape), at);
        if (escape == std::string::npos) {
            width += Width_Of(line.substr(at));
            break;
        }
        width += Width_Of(line.substr(at, escape - at));
        const Escape e = Parse_Escape(line, escape);
        if (Is(e.letter, 'C')) width += Width_Of(After_First_Blank(e.body));
        else if (Is(e.letter, 'B') && !e.body.empty()) width += Width_Of(e.body);
        at = e.rest;
    }
    return width;
}

void Draw_Rich_Text_Line(int x, int y, const char* text) {
    if (text == nullptr || kit.area < 0) return;
    const std::string line(text);
    std::size_t at = 0;
    while (at != std::string::npos && at < line.size()) {
        const std::size_t escape = line.find(static_cast<char>(kEscape), at);
        if (escape == std::string::npos) {
            Add_Kit_Text(x, y, line.substr(at).c_str(), nullptr);
            return;
        }
        if (escape > at) x += Add_Kit_Text(x, y, line.substr(at, escape - at).c_str(), nullptr);
        const Escape e = Parse_Escape(line, escape);
        if (Is(e.letter, 'C')) {
            const int saved = kit.text_colour;
            int colour = 0, used = 0;
            if (std::sscanf(e.body.c_str(), "%d%n", &colour, &used) == 1) kit.text_colour = colour;
            else used = 0;
            if (used < static_cast<int>(e.body.size()) - 1 && e.body[used] == ' ')
                x += Add_Kit_Text(x, y, e.body.substr(used + 1).c_str(), nullptr);
            kit.text_colour = saved;
        } else if (Is(e.letter, 'B') && !e.body.empty()) {
            x += Add_Label_to_Kit_Area(x, y, e.body.c_str(), nullptr);
        }
        at = e.rest;
    }
}

// --- float limits and mirrors ---

int Register_Float_Limits(double* value, double minimum, double maximum) {
    if (value == nullptr) return 0;
    const int first = Entries_Before(kit.limit_counts, kit.level);
    const int end = first + kit.limit_counts[kit.level];
    for (int i = first; i < end; ++i) {
        if (kit.limits[i].value == value) return 0;
    }
    if (end >= kMaxFloatLimits) return 0;
    kit.limits[end] = FloatLimit{value, minimum, maximum};
    ++kit.limit_counts[kit.level];
    return 1;
}

void Clamp_Registered_Float(double* value) {
    if (value == nullptr) return;
    const int first = Entries_Before(kit.limit_counts, kit.level);
    const int end = first + kit.limit_counts[kit.level];
    for (int i = first; i < end; ++i) {
        if (kit.limits[i].value != value) continue;
        if (*value < kit.limits[i].minimum) *value = kit.limits[i].minimum;
        if (*value > kit.limits[i].maximum) *value = kit.limits[i].maximum;
        return;
    }
}

double* Int_Float_Mirror(int* value) {
    if (value == nullptr) return nullptr;
    const int first = Entries_Before(kit.mirror_counts, kit.level);
    const int end = first + kit.mirror_counts[kit.level];
    for (int i = first; i < end; ++i) {
        if (kit.mirrors[i].target != value) continue;
        *value = Rounded_Half_Away(kit.mirrors[i].value);
        return &kit.mirrors[i].value;
    }
    if (kit.spare.target == value) {
        *value = Rounded_Half_Away(kit.spare.value);
        return &kit.spare.value;
    }
    if (end >= kMaxFloatMirrors) {
        // The table is full: a temporary mirror that the next such int reuses.
        kit.spare = FloatMirror{value, static_cast<double>(*value)};
        return &kit.spare.value;
    }
    kit.mirrors[end] = FloatMirror{value, static_cast<double>(*value)};
    ++kit.mirror_counts[kit.level];
    return &kit.mirrors[end].value;
}

int Register_Display_Factor(double* value, double factor) {
    if (value == nullptr || factor == 1.0) return 0;
    const int first = Entries_Before(kit.factor_counts, kit.level);
    const int end = first + kit.factor_counts[kit.level];
    for (int i = first; i < end; ++i) {
        if (kit.factors[i].value == value) return 0;
    }
    if (end >= kMaxDisplayFactors) return 0;
    kit.factors[end] = FactorField{value, factor};
    ++kit.factor_counts[kit.level];
    *value *= factor;
    return 1;
}

int Display_Factor_Registered(const double* value) {
    const int first = Entries_Before(kit.factor_counts, kit.level);
    const int end = first + kit.factor_counts[kit.level];
    for (int i = first; i < end; ++i) {
        if (kit.factors[i].value == value) return 1;
    }
    return 0;
}

int Display_Factor_Count() { return Entries_Before(kit.factor_counts, kit.level + 1); }

void Commit_Display_Factors() {
    const int first = Entries_Before(kit.factor_counts, kit.level);
    const int end = first + kit.factor_counts[kit.level];
    for (int i = first; i < end; ++i) *kit.factors[i].value /= kit.factors[i].factor;
    kit.factor_counts[kit.level] = 0;
}

void Write_Back_Int_Mirrors(int release) {
    const int first = Entries_Before(kit.mirror_counts, kit.level);
    const int end = first + kit.mirror_counts[kit.level];
    for (int i = first; i < end; ++i) *kit.mirrors[i].target = Rounded_Half_Away(kit.mirrors[i].value);
    if (release) Release_Int_Mirrors();
}

void Release_Int_Mirrors() {
    kit.mirror_counts[kit.level] = 0;
    kit.spare = FloatMirror{nullptr, 0.0};
}

void Release_Float_Limits() { kit.limit_counts[kit.level] = 0; }

namespace {
FloatMirror* Find_Mirror(const int* variable) {
    const int end = Entries_Before(kit.mirror_counts, kit.level + 1);
    for (int i = 0; i < end; ++i) {
        if (kit.mirrors[i].target == variable) return &kit.mirrors[i];
    }
    return nullptr;
}
}  // namespace

void Set_Int_Mirror_Value(int* variable, int value) {
    FloatMirror* mirror = variable ? Find_Mirror(variable) : nullptr;
    if (mirror == nullptr) return;
    *variable = value;
    mirror->value = value;
}

int Int_Mirror_Value(int* variable) {
    if (variable == nullptr || Find_Mirror(variable) == nullptr) return -99999999;
    return *variable;
}

void Open_Kit_Level() {
    if (kit.level >= kMaxLevels) return;
    ++kit.level;
    kit.limit_counts[kit.level] = 0;
    kit.mirror_counts[kit.level] = 0;
    kit.factor_counts[kit.level] = 0;
}

void Close_Kit_Level() {
    Commit_Display_Factors();
    Write_Back_Int_Mirrors(1);
    Release_Float_Limits();
    if (kit.level > 0) --kit.level;
}

int Kit_Level() { return kit.level; }

void Reset_Widget_Kit() {
    kit = Kit{};
    enabled_flag = 1;
    disabled_flag = 0;
    Reset_Kit_Buttons();
    Reset_Kit_Sketch();
}
