// Composite figures of the graphic blocks, built from the primitives and
// texts of the graphic writer.
//
// A dimension turns its two points with the block, then draws with the
// rotation set to 0: the dimension line passing both points by the size s,
// extension lines and end marks (oblique strokes, or dots with flag 8), and
// the length text above the line. Short dimensions (shorter than their
// minimum length, in the middle position) alternate their texts between 2.8
// and 4.0 times 2 s from the line while the stagger flag is set; the block
// counter holds that alternation and VuzGraf_Begin resets it.
//
// Invariants: every figure leaves the writer's state as it found it (save
// and restore bracket it; only the block counter changes); a dimension
// chain consumes its point list, freeing every point; texts are never used
// as formats again once they are formatted.

#include "listout/graphic_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/ptr_array.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kTextSize = 256;  // 255 characters and the terminator
// The room between a turned dimension's number and its index, in text heights.
constexpr double kIndexGap = 0.06;
constexpr const char* kSourceName = "wtools/woliplot";

bool Plot_Open() { return Mirastel_Stream() != nullptr; }

void Write_Line_Weight(int weight) { Stream_Printf(VuzGraf_Stream(), " 4 %d\n", weight); }

void Write_Text_Height(double height) {
    Stream_Printf(VuzGraf_Stream(), " 13 %lf\n", height);
    Labels_Set_Text_Height(height);
}

// Whether a text at the angle (radians, as written) stands upside down, so
// that the list viewer turns it by half a turn to keep it readable: beyond a
// right angle either way (a quarter turn clockwise counts as beyond).
bool Reads_Turned(double angle) {
    double deg = std::fmod(angle * 180.0 / kPi, 360.0);
    if (deg > 180.0) deg -= 360.0;
    if (deg <= -180.0) deg += 360.0;
    return deg > 90.0 + 1e-6 || deg < -90.0 + 1e-6;
}

// Where the length text of a labelled dimension goes: modes -2 and 2 move a
// text that does not fit (room above the whole value) before the first or
// behind the second point, modes -1 and 1 keep their side with a minimum
// length, every other mode is the middle with a minimum length.
void Label_Placement(int mode, double room, double whole, double kept_minimum, int* position,
                     double* min_length) {
    if (mode == -2 && room > whole) {
        *position = -1;
        *min_length = 0.0;
    } else if (mode == 2 && room > whole) {
        *position = 1;
        *min_length = 0.0;
    } else if (mode == -2 || mode == 2) {
        *position = 0;
        *min_length = 0.0;
    } else if (mode == -1 || mode == 1) {
        *position = mode;
        *min_length = kept_minimum;
    } else {
        *position = 0;
        *min_length = kept_minimum;
    }
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The extension line through one end point of a dimension.
void Dimension_Extension(double px, double py, double s, double c, double n) {
    const VuzGraphicState* g = VuzGraf_State();
    const double xs = g->x_scale, ys = g->y_scale;
    VuzGraf_Line(px - 4.0 * s * n / xs, py + 4.0 * s * c / ys, px + 2.0 * s * n / xs,
                 py - 2.0 * s * c / ys);
}

// The oblique stroke end mark through one end point of a dimension.
void Dimension_Stroke(double px, double py, double s, double t) {
    const VuzGraphicState* g = VuzGraf_State();
    const double k = 1.5 * 0.4 * std::sqrt(2.0) * s;
    const double ex = k * std::cos(t + kPi / 4.0) / g->x_scale;
    double ey = k * std::sin(t + kPi / 4.0) / g->y_scale;
    if (g->y_reversed) ey = -ey;
    VuzGraf_Line(px - ex, py - ey, px + ex, py + ey);
}

// The dot end mark of a dimension: a small disc with its circle.
void Dimension_Dot(double px, double py) {
    const double d = 0.075 / VuzGraf_State()->x_scale;
    VuzGraf_Disc(px, py, d);
    VuzGraf_Arc(px, py, d, 0.0, 360.0);
}

// Frees every point of a chain and releases the list's slots.
void Free_Chain(PtrArr* list) {
    const int count = PtrArr_Count(list);
    for (int i = 0; i < count; ++i) {
        Track_Free(kSourceName, __LINE__, "null", PtrArr_Get(list, i));
    }
    PtrArr_Release(list);
}

// One dimension of a chain by its unit text: "cm" with the unit factor
// (nothing when it is 0), "mm" in millimetres, anything else in metres.
double Chain_Dimension(const char* unit, const ChainPoint* a, const ChainPoint* b, double size,
                       double unit_factor, int mode) {
    if (unit != nullptr && std::strcmp(unit, "cm") == 0) {
        if (std::fabs(unit_factor) < 1e-5) return 0.0;
        return VuzGraf_DimensionCm(mode, a->x, a->y, b->x, b->y, size, unit_factor);
    }
    if (unit != nullptr && std::strcmp(unit, "mm") == 0) {
        return VuzGraf_DimensionLength(a->x, a->y, b->x, b->y, size, mode);
    }
    return VuzGraf_DimensionMetre(a->x, a->y, b->x, b->y, size);
}

typedef int (*ChainComparator)(const void*, const void*);

// Comparator of a chain direction: 0 larger x first, 1 larger y first,
// 2 smaller x first, 3 smaller y first.
ChainComparator Chain_Order(int direction) {
    switch (direction) {
        case 1: return VuzGraf_ChainCompareYDesc;
        case 2: return VuzGraf_ChainCompareXAsc;
        case 3: return VuzGraf_ChainCompareYAsc;
        default: return VuzGraf_ChainCompareXDesc;
    }
}

// The inclined chains: points moved onto the line at the position in the
// frame of origin and angle, ordered, and dimensioned between neighbours.
double Inclined_Chain(PtrArr* list, const char* unit, double origin_x, double origin_y,
                      double angle, double position, double size, int mode, int sort_code) {
    if (list == nullptr) return 0.0;
    const int count = PtrArr_Count(list);
    double best = 0.0;
    if (count >= 2) {
        for (int i = 0; i < count; ++i) {
            ChainPoint* p = static_cast<ChainPoint*>(PtrArr_Get(list, i));
            if (p == nullptr) continue;
            Points_To_Local(&p->x, &p->y, 1, origin_x, origin_y, angle, 1.0);
        }
        // Along the line unless the caller chose an order of its own.
        if (sort_code < 1 || sort_code > 4) PtrArr_Sort(list, VuzGraf_ChainCompareXAsc);
        for (int i = 0; i < count; ++i) {
            ChainPoint* p = static_cast<ChainPoint*>(PtrArr_Get(list, i));
            if (p == nullptr) continue;
            p->y = position;
            Points_To_World(&p->x, &p->y, 1, origin_x, origin_y, angle, 1.0);
        }
        if (sort_code >= 1 && sort_code <= 4) PtrArr_Sort(list, Chain_Order(sort_code - 1));
        for (int i = 0; i + 1 < count; ++i) {
            const ChainPoint* a = static_cast<const ChainPoint*>(PtrArr_Get(list, i));
            const ChainPoint* b = static_cast<const ChainPoint*>(PtrArr_Get(list, i + 1));
            if (a == nullptr || b == nullptr) continue;
            if (Distance(a->x, a->y, b->x, b->y) < 1e-5) continue;
            best = std::max(best, Chain_Dimension(unit, a, b, size, 1.0, mode));
        }
    }
    Free_Chain(list);
    return best;
}

// A weld-mark label: the text before a markup escape and, when the rest
// after the escape is longer than two characters and begins with a
// backslash, the text after the backslash as its index.
struct WeldLabel {
    char text[kTextSize];
    char index[kTextSize];
};

void Split_Weld_Label(const char* label, WeldLabel* out) {
    std::snprintf(out->text, sizeof out->text, "%s", label ? label : "");
    out->index[0] = '\0';
    char* escape = std::strchr(out->text, kMarkupEscape);
    if (escape == nullptr) return;
    const char* rest = escape + 1;
    if (std::strlen(rest) > 2 && rest[0] == '\\') {
        std::snprintf(out->index, sizeof out->index, "%s", rest + 1);
    }
    *escape = '\0';
}

// One arrow of the weld mark in the frame of (x, y) turned by a, with its
// label beyond the tip.
void Weld_Arrow(double x, double y, double a, double s, double k, const WeldLabel* label) {
    const VuzGraphicState* g = VuzGraf_State();
    double px[6] = {0.0, 0.9 * s, s, 0.8 * s, 0.8 * s, s};
    double py[6] = {0.0, 0.0, 0.0, 0.1 * s, -0.1 * s, 0.0};
    Points_To_World(px, py, 6, x, y, a, 1.0);
    VuzGraf_Line(px[0], py[0], px[1], py[1]);
    if (g->colours_on) {
        const double hx[3] = {px[2], px[3], px[4]};
        const double hy[3] = {py[2], py[3], py[4]};
        VuzGraf_Triangle(hx, hy);
    }
    const double qx = px[5], qy = py[5];
    const double dx = qx - x, dy = qy - y;
    const double ux = Round_Decimals(dx, 5) == 0.0 ? 0.0 : dx / s;
    const double uy = Round_Decimals(dy, 5) == 0.0 ? 0.0 : dy / s;
    const double n = MT_String_Length(label->text) + 0.8 * MT_String_Length(label->index);
    double lx = qx + 0.5 * k * n * ux + k * uy;
    double ly = qy + k * ux + k * uy;
    Stream_Printf(g->stream, " 7 %d\n", 0);
    // The label beside its arrowhead, moved to the free side when it stands
    // on a part (an axis label on a web or a fillet).
    const double height = Labels_Text_Height();
    if (label->index[0] == '\0') {
        Label_Place(&lx, &ly, 4, 4, label->text, height, 0.0, 0.0, 0.0);
        VuzGraf_TextAlignedF(lx, ly, 4, 4, "%s", label->text);
        return;
    }
    Label_Place_Area(&lx, &ly,
                     Labels_Union(Label_Text_Area(lx, ly, 4, 1, label->text, height, 0.0),
                                  Label_Text_Area(lx, ly - 0.25 * k, 4, 3, label->index, height, 0.0)),
                     0.0, 0.0);
    VuzGraf_TextAlignedF(lx, ly, 4, 1, "%s", label->text);
    Stream_Printf(g->stream, " 7 %d\n", 3);
    VuzGraf_TextAlignedF(lx, ly - 0.25 * k, 4, 3, "%s", label->index);
}

// The triangle of a section mark at its end point.
void Section_Mark_Triangle(double ex, double ey, double t, double q, bool draw) {
    const double tx[3] = {ex, ex + q * std::cos(t + 2.0 * kPi / 3.0), ex + q * std::cos(t + kPi / 3.0)};
    const double ty[3] = {ey, ey + q * std::sin(t + 2.0 * kPi / 3.0), ey + q * std::sin(t + kPi / 3.0)};
    if (draw && VuzGraf_State()->colours_on) VuzGraf_Triangle(tx, ty);
    // The letter of the mark stands beside its arrowhead, never on it.
    Labels_Add_Part(*std::min_element(tx, tx + 3), *std::min_element(ty, ty + 3), *std::max_element(tx, tx + 3),
                    *std::max_element(ty, ty + 3));
}

// Formats a leader text (255 characters) and cuts its trailing blanks.
int Format_Leader_Text(char* text, const char* format, va_list args) {
    text[0] = '\0';
    if (format != nullptr) std::vsnprintf(text, kTextSize, format, args);
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    return n;
}

// Opens a leader figure: save, line weight 1, solid line and, with a plot
// file, line type 0, pen 0, filling 5 and font 4.
void Open_Leader_Figure() {
    VuzGraf_SaveState();
    Write_Line_Weight(1);
    VuzGraf_SetDash(0);
    if (Plot_Open()) {
        Mirastel_SetLineType(0);
        Mirastel_SetPen(0);
        Mirastel_SetFilling(5);
        Mirastel_SetFont(4);
    }
}

// The leader from P1 to the shelf end or the shelf start, whichever is
// nearer, and the shelf itself. Returns 1 when the leader ends at the shelf
// end.
int Leader_And_Shelf(double x1, double y1, double x2, double y2, double ex) {
    const bool to_end = Distance(x1, y1, ex, y2) < Distance(x1, y1, x2, y2);
    VuzGraf_Line(x1, y1, to_end ? ex : x2, y2);
    VuzGraf_Line(x2, y2, ex, y2);
    return to_end ? 1 : 0;
}

// A filled quadrilateral of a part symbol in a colour (with its plot
// filling when it has one).
void Symbol_Quad(int colour, int filling, double x1, double y1, double x2, double y2) {
    VuzGraf_SetColour(colour);
    if (filling >= 0 && Plot_Open()) Mirastel_SetFilling(filling);
    const double qx[4] = {x1, x2, x2, x1};
    const double qy[4] = {y1, y1, y2, y2};
    VuzGraf_Quad(qx, qy);
}

// Kinds 0 and 1: head, shank and nut seen from the side (kind 1 with a
// washer) and the dash-dot axis. w is the shank length, h the head height
// along the axis, size the width across.
void Symbol_Side_Parts(int kind, double x, double y, double w, double h, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    const double half = size / 2.0;
    const int shank_colour = (g->plot_mirror_mode == 2 ? 12 : 14) + kind;
    Symbol_Quad(1, 4, x - h, y - half, x, y + half);
    Symbol_Quad(shank_colour, -1, x, y - 0.35 * size, x + w, y + 0.35 * size);
    double nut_start = x + w;
    if (kind == 1) {
        Symbol_Quad(20, -1, nut_start, y - 0.6 * size, nut_start + 0.2 * h, y + 0.6 * size);
        nut_start += 0.2 * h;
    }
    Symbol_Quad(11, 3, nut_start, y - half, nut_start + h, y + half);
    Stream_Printf(g->stream, " 6 %lf\n", 0.015);
    VuzGraf_SetDash(3);
    if (Plot_Open()) Mirastel_SetLineType(2);
    VuzGraf_Line(x - h - 0.2 * size, y, nut_start + h + 0.2 * size, y);
}

// Kinds 2 and 3: a filled mark (kind 3 with an inner mark) and a cross.
void Symbol_Cross_Mark(int kind, double x, double y, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SetColour(43);
    if (Plot_Open()) Mirastel_SetFilling(3);
    const double r = 0.5 * size;
    const double ox[4] = {x + r, x, x - r, x};
    const double oy[4] = {y, y + r, y, y - r};
    VuzGraf_Area(4, ox, oy);
    if (kind == 3) {
        VuzGraf_SetColour(1);
        if (Plot_Open()) Mirastel_SetFilling(4);
        const double ix[4] = {x + r / 2.0, x, x - r / 2.0, x};
        const double iy[4] = {y, y + r / 2.0, y, y - r / 2.0};
        VuzGraf_Area(4, ix, iy);
    }
    Stream_Printf(g->stream, " 6 %lf\n", 0.015);
    VuzGraf_SetDash(0);
    VuzGraf_Line(x - 0.8 * size, y, x + 0.8 * size, y);
    VuzGraf_Line(x, y - 0.8 * size, x, y + 0.8 * size);
}

// Kinds 4 and 5: a bolt seen from the side as lines: its axis over the
// length w and beyond by half the size, end marks reaching 0.38 size from
// the axis, and for kind 4 a thread mark.
void Symbol_Side_Lines(int kind, double x, double y, double w, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    Stream_Printf(g->stream, " 6 %lf\n", 0.035);
    VuzGraf_SetDash(0);
    if (Plot_Open()) {
        Mirastel_SetPen(3);
        Mirastel_SetLineType(0);
    }
    VuzGraf_Line(x - size / 2.0, y, x + w + size / 2.0, y);
    VuzGraf_Line(x, y - 0.38 * size, x, y + 0.38 * size);
    VuzGraf_Line(x + w, y - 0.38 * size, x + w, y + 0.38 * size);
    if (kind == 4) VuzGraf_Line(x + w - size / 4.0, y - size / 4.0, x + w - size / 4.0, y + size / 4.0);
}

// Kinds 6 and 7: a bolt seen along its axis: a disc, a cross and short
// lines from the point (kind 7 a second, longer one).
void Symbol_Axial(int kind, double x, double y, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SetColour(64);
    if (Plot_Open()) Mirastel_SetFilling(0);
    VuzGraf_Disc(x, y, 0.2 * size);
    Stream_Printf(g->stream, " 6 %lf\n", 0.035);
    VuzGraf_SetDash(0);
    if (Plot_Open()) Mirastel_SetPen(3);
    VuzGraf_Line(x - 0.6 * size, y, x + 0.6 * size, y);
    VuzGraf_Line(x, y - 0.6 * size, x, y + 0.6 * size);
    const double d = 0.12 * size * std::cos(kPi / 4.0);
    VuzGraf_Line(x, y, x + d, y + d);
    if (kind == 7) VuzGraf_Line(x, y, x - 2.0 * d, y - 2.0 * d);
}

}  // namespace

void VuzGraf_SetDimensionFlags(unsigned flags) { VuzGraf_State()->dimension_flags = flags; }
void VuzGraf_DimensionStaggerOn() { VuzGraf_State()->dimension_stagger = 1; }
void VuzGraf_DimensionStaggerOff() { VuzGraf_State()->dimension_stagger = 0; }
void VuzGraf_SetWeldSymbolMode(int mode) { VuzGraf_State()->weld_symbol_mode = mode; }

namespace {

// The area of a dimension's number centred at the world point with its
// index at the offset (ox, oy) from it, in the block's scaled coordinates.
LabelArea Dimension_Text_Area(double px, double py, double ox, double oy, const char* text, const char* index,
                              double height, double angle_deg) {
    LabelArea a = Label_Text_Area(px, py, 4, 4, text, height, angle_deg);
    if (index[std::strspn(index, " ")] != '\0') {
        a = Labels_Union(a, Label_Text_Area(px + ox, py + oy, 2, 3, index, 0.75 * height, angle_deg));
    }
    return a;
}

// A dimension line in page cm (the world points scaled): its first point,
// its length and its direction.
struct PageLine {
    double xs, ys;    // the scale of x and y
    double sax, say;  // the first point
    double length;
    double ux, uy;    // unit direction, first point to second
};

PageLine Page_Line(double ax, double ay, double bx, double by) {
    const VuzGraphicState* g = VuzGraf_State();
    PageLine l{};
    l.xs = g->x_scale;
    l.ys = g->y_scale;
    l.sax = ax * l.xs;
    l.say = ay * l.ys;
    const double sbx = bx * l.xs, sby = by * l.ys;
    l.length = std::hypot(sbx - l.sax, sby - l.say);
    if (l.length > 1e-9) {
        l.ux = (sbx - l.sax) / l.length;
        l.uy = (sby - l.say) / l.length;
    }
    return l;
}

// An area's reach along the line, measured from its first point.
void Reach_Along(const PageLine& l, const LabelArea& a, double* lo, double* hi) {
    *lo = 1e300;
    *hi = -1e300;
    for (const double cx : {a.x1, a.x2}) {
        for (const double cy : {a.y1, a.y2}) {
            const double along = (cx - l.sax) * l.ux + (cy - l.say) * l.uy;
            *lo = std::min(*lo, along);
            *hi = std::max(*hi, along);
        }
    }
}

// How far a number outside its chain is pushed outwards so that its near
// edge (with its index) stands `clear` page cm off the extension line it is
// written behind (position 1) or before (position -1): the default place
// sets the number's centre by its count of characters, which leaves the
// drawn digits touching the line and the end stroke. A number already
// clear by that much keeps its place.
void Keep_Off_Extension_Line(double* px, double* py, double ox, double oy, double ax, double ay, double bx,
                             double by, int position, double clear, const char* text, const char* index,
                             double height, double angle_deg) {
    const PageLine l = Page_Line(ax, ay, bx, by);
    if (position == 0 || !(l.length > 1e-9)) return;
    double lo = 0.0, hi = 0.0;
    Reach_Along(l, Dimension_Text_Area(*px, *py, ox, oy, text, index, height, angle_deg), &lo, &hi);
    const double gap = position == 1 ? lo - l.length : -hi;
    if (gap >= clear) return;
    const double push = (clear - gap) * (position == 1 ? 1.0 : -1.0);
    *px += l.ux * push / l.xs;
    *py += l.uy * push / l.ys;
}

// Where the number of a dimension beside its line goes when another text
// stands on it: number and index together stay between the extension lines
// (in the middle, position 0) or outside the one they stand behind
// (position -1 before the first point, 1 behind the second), moved along
// the line within that room by the smallest step that clears them; else
// the same on the other side of the line (flip, world); else false, and the
// caller moves the number along its line as far as it must. Outside the
// chain the number moves outwards by at most `outward` page cm and back
// towards the chain no nearer than `clear` page cm to its extension line.
bool Place_Dimension_Text(double* px, double* py, double ox, double oy, double flip_x, double flip_y, double ax,
                          double ay, double bx, double by, int position, double outward, double clear,
                          const char* text, const char* index, double height, double angle_deg) {
    const PageLine l = Page_Line(ax, ay, bx, by);
    const double length = l.length;
    if (!(length > 1e-9)) return false;
    for (const double side : {0.0, 1.0}) {
        double x = *px + side * flip_x, y = *py + side * flip_y;
        const LabelArea a = Dimension_Text_Area(x, y, ox, oy, text, index, height, angle_deg);
        double lo = 0.0, hi = 0.0;
        Reach_Along(l, a, &lo, &hi);
        double back = 0.0, ahead = 0.0;
        if (position == 0) {
            back = lo;
            ahead = length - hi;
        } else if (position == 1) {
            back = std::max(lo - length - clear, 0.0);
            ahead = outward;
        } else {
            back = outward;
            ahead = std::max(-hi - clear, 0.0);
        }
        if (back < -1e-9 || ahead < -1e-9) return false;  // it does not fit between its lines
        if (Labels_Area_Free(a) ||
            Label_Place_Area_Within(&x, &y, a, bx - ax, by - ay, std::max(back, 0.0), std::max(ahead, 0.0),
                                    false) == 1) {
            *px = x;
            *py = y;
            return true;
        }
    }
    return false;
}

// A number moved along its line to clear other texts may come to stand
// across one of its own extension lines, which then runs through its
// digits; it then goes on, out of the chain, to stand `clear` page cm
// beyond that line (the way it was moving).
void Keep_Off_Own_Extension_Lines(double* px, double* py, double ox, double oy, double ax, double ay, double bx,
                                  double by, double clear, const char* text, const char* index, double height,
                                  double angle_deg) {
    const PageLine l = Page_Line(ax, ay, bx, by);
    const double length = l.length;
    if (!(length > 1e-9)) return;
    double lo = 0.0, hi = 0.0;
    Reach_Along(l, Dimension_Text_Area(*px, *py, ox, oy, text, index, height, angle_deg), &lo, &hi);
    double push = 0.0;
    if (lo < length && hi > length) {
        push = length + clear - lo;
    } else if (lo < 0.0 && hi > 0.0) {
        push = -clear - hi;
    }
    if (push == 0.0) return;
    *px += l.ux * push / l.xs;
    *py += l.uy * push / l.ys;
}

}  // namespace

// A dimension between two world points with its text (and index text
// raised after it). Returns 0, or for a short dimension the distance factor
// of its staggered text: 2.0 for the near and 3.2 for the far place. Draws
// nothing and returns 0 when the points are less than 0.01 apart.
double VuzGraf_Dimension(double x1, double y1, double x2, double y2, double size,
                         const char* text, const char* index, double min_length, int position) {
    VuzGraphicState* g = VuzGraf_State();
    const char* t_text = text ? text : "";
    const char* i_text = index ? index : "";
    const double s = size;
    VuzGraf_SaveState();
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    VuzGraf_TurnPoint(x1, y1, &ax, &ay);
    VuzGraf_TurnPoint(x2, y2, &bx, &by);
    g->rotation = 0.0;
    const double length = Round_Decimals(Distance(ax, ay, bx, by), 2);
    if (length < 0.01) {
        VuzGraf_RestoreState();
        return 0.0;
    }
    Write_Line_Weight(1);
    VuzGraf_SetDash(0);
    if (Plot_Open()) {
        Mirastel_SetPen(1);
        Mirastel_SetLineType(0);
    }
    const double t = Line_Angle(ax, ay, bx, by);
    const double c = std::cos(t), n = std::sin(t);
    const double xs = g->x_scale, ys = g->y_scale;
    VuzGraf_Line(ax - s * c / xs, ay - s * n / ys, bx + s * c / xs, by + s * n / ys);
    const unsigned flags = g->dimension_flags;
    const bool first_end = !(flags & kDimensionNoFirstEnd);
    const bool second_end = !(flags & kDimensionNoSecondEnd);
    if (first_end) Dimension_Extension(ax, ay, s, c, n);
    if (second_end) Dimension_Extension(bx, by, s, c, n);
    if (flags & kDimensionDots) {
        VuzGraf_SetColour(0);
        if (first_end) Dimension_Dot(ax, ay);
        if (second_end) Dimension_Dot(bx, by);
    } else {
        if (first_end) Dimension_Stroke(ax, ay, s, t);
        if (second_end) Dimension_Stroke(bx, by, s, t);
    }
    VuzGraf_SetTextAngle(t + (g->y_reversed ? kPi : 0.0));
    if (Plot_Open()) Mirastel_SetFont(2);
    const double height = 2.1 * s;
    Write_Text_Height(height);
    Stream_Printf(g->stream, " 8 %d\n", 6);

    const double text_length = static_cast<double>(std::strlen(t_text));
    double result = 0.0;
    double px = 0.0, py = 0.0;
    const bool beside_line = !(length < min_length && position == 0);
    double flip_x = 0.0, flip_y = 0.0;
    if (beside_line) {
        g->block_counter = 0;
        const double d = 2.0 * s * 0.8 / ys;
        const double back_x = c * text_length * s / xs, back_y = n * text_length * s / ys;
        if (position == -1) {
            px = ax - n * d - back_x;
            py = ay + c * d - back_y;
        } else if (position == 1) {
            px = bx - n * d + back_x;
            py = by + c * d + back_y;
        } else {
            px = (ax + bx) / 2.0 - n * d;
            py = (ay + by) / 2.0 + c * d;
        }
        flip_x = 2.0 * n * d;
        flip_y = -2.0 * c * d;
    } else {
        double factor = 2.8;
        if (g->dimension_stagger && g->block_counter != 0) {
            factor = 4.0;
            g->block_counter = 0;
            result = 3.2;
        } else {
            g->block_counter = 1;
            result = 2.0;
        }
        const double d = 2.0 * s * factor / ys;
        px = (ax + bx) / 2.0 - n * d;
        py = (ay + by) / 2.0 + c * d;
    }
    // A text that would stand upside down is read turned by half a turn;
    // the index then goes to the other side, so that it still follows the
    // number, raised. The turned index hangs from its anchor, so the anchor
    // goes past the index's own width and up to the number's top. Both
    // widths are those of the drawn face: the index follows its number's
    // last digit closely, as it does on an unturned line, so that "41" and
    // its "3" read as one value and not as two numbers.
    const bool turned = Reads_Turned(VuzGraf_GetTextAngle());
    const double turned_reach =
        0.5 * Label_Text_Width(t_text, height) + kIndexGap * height + Label_Text_Width(i_text, 0.75 * height);
    const double e = turned ? -g->orientation_sign * turned_reach / xs
                            : g->orientation_sign * 0.4 * text_length * height / xs;
    const double f = (turned ? -0.55 : 0.25) * height / ys;
    const double index_x = c * e - n * f, index_y = n * e + c * f;
    const double angle_deg = VuzGraf_GetTextAngle() * 180.0 / kPi;
    // Outside its chain the number's area (with its margin) keeps clear of
    // the end stroke, which reaches 0.6 s along the line.
    const double clear = 0.6 * s;
    if (beside_line) {
        Keep_Off_Extension_Line(&px, &py, index_x, index_y, ax, ay, bx, by, position, clear, t_text, i_text,
                                height, angle_deg);
    }
    if (!beside_line || !Place_Dimension_Text(&px, &py, index_x, index_y, flip_x, flip_y, ax, ay, bx, by,
                                              position, 3.2 * s, clear, t_text, i_text, height, angle_deg)) {
        // The text moves along its line when another text stands there; its
        // index follows it.
        Label_Place_Clear_Of_Areas(&px, &py, 4, 4, t_text, height, angle_deg, c / xs, n / ys);
        if (beside_line) {
            Keep_Off_Own_Extension_Lines(&px, &py, index_x, index_y, ax, ay, bx, by, clear, t_text, i_text, height,
                                         angle_deg);
        }
    }
    VuzGraf_TextRotatedCentred(px, py, t_text);
    if (i_text[0] != '\0') {
        Write_Text_Height(0.75 * height);
        VuzGraf_TextRotated(px + index_x, py + index_y, i_text);
    }
    VuzGraf_RestoreState();
    return result;
}

int VuzGraf_DimensionTakeExtensionLines(double x1, double y1, double x2, double y2, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    VuzGraf_TurnPoint(x1, y1, &ax, &ay);
    VuzGraf_TurnPoint(x2, y2, &bx, &by);
    if (Round_Decimals(Distance(ax, ay, bx, by), 2) < 0.01) return 0;
    const double t = Line_Angle(ax, ay, bx, by);
    const double c = std::cos(t), n = std::sin(t), s = size;
    const double xs = g->x_scale, ys = g->y_scale;
    const unsigned flags = g->dimension_flags;
    const struct {
        bool drawn;
        double px, py;
    } ends[2] = {{!(flags & kDimensionNoFirstEnd), ax, ay}, {!(flags & kDimensionNoSecondEnd), bx, by}};
    int taken = 0;
    for (const auto& end : ends) {
        if (!end.drawn) continue;
        // As Dimension_Extension draws it, in the block's scaled coordinates.
        const double sx = end.px * xs, sy = end.py * ys;
        const double lx = sx - 4.0 * s * n, ly = sy + 4.0 * s * c;  // 4 sizes to the line's left
        const double rx = sx + 2.0 * s * n, ry = sy - 2.0 * s * c;  // 2 to its right
        Labels_Add_Area(LabelArea{std::min(lx, rx), std::min(ly, ry), std::max(lx, rx), std::max(ly, ry)});
        ++taken;
    }
    return taken;
}

// A dimension labelled with its length in whole units and the tenth as
// index (a blank index below 0.05).
double VuzGraf_DimensionLength(double x1, double y1, double x2, double y2, double size, int mode) {
    const double length = Round_Decimals(Distance(x1, y1, x2, y2), 1);
    const double whole = std::trunc(length + 0.0001);
    const double tenths = length - whole;
    char text[64], index[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    if (tenths >= 0.05) {
        std::snprintf(index, sizeof index, "%.0lf", 10.0 * tenths);
    } else {
        std::snprintf(index, sizeof index, " ");
    }
    // The room the label needs: two sizes a character, or what the drawn
    // number and its index take with the clear margin round them when that
    // is more (a tenth beside the number needs room of its own: "41" with
    // its "3" did not fit a segment of 41.3 and ran onto its end line).
    const double height = 2.1 * size;
    const LabelArea number = Label_Text_Area_Scaled(0.0, 0.0, 4, 4, text, height, 0.0);  // with its margin
    const double drawn = number.x2 - number.x1 +
                         (tenths >= 0.05 ? kIndexGap * height + Label_Text_Width(index, 0.75 * height) : 0.0);
    const double room = std::max(2.0 * size * static_cast<double>(std::strlen(text)), drawn) /
                        VuzGraf_State()->larger_scale;
    int position = 0;
    double min_length = 0.0;
    Label_Placement(mode, room, whole, room, &position, &min_length);
    return VuzGraf_Dimension(x1, y1, x2, y2, size, text, index, min_length, position);
}

// A dimension labelled with length / unit: whole units with a half ("5")
// as index, from 100 units on in hundreds with two decimals (unless flag 16).
// A negative unit factor labels the tenth as index instead. A unit factor of
// 0 gives no dimension and 0.
double VuzGraf_DimensionCm(int mode, double x1, double y1, double x2, double y2, double size,
                           double unit) {
    const VuzGraphicState* g = VuzGraf_State();
    if (unit == 0.0 || !std::isfinite(unit)) return 0.0;
    const double factor = std::fabs(unit);
    const double length = Round_Decimals(Distance(x1, y1, x2, y2) / factor, 1);
    double whole = std::trunc(length + 0.0001);
    const double tenths = length - whole;
    char text[64], index[64];
    index[0] = '\0';
    if (unit <= 0.0) {
        std::snprintf(index, sizeof index, "%.0lf", 10.0 * tenths);
    } else if (tenths >= 0.74999) {
        whole = Round_Decimals(length, 0);
    } else if (tenths >= 0.25) {
        std::snprintf(index, sizeof index, "5");
    }
    if (whole < 100.0 || (g->dimension_flags & kDimensionWholeNumbers)) {
        std::snprintf(text, sizeof text, "%.0f", whole);
    } else {
        std::snprintf(text, sizeof text, "%.2f", whole / 100.0);
    }
    const double room =
        2.0 * size * static_cast<double>(std::strlen(text)) / (factor * g->larger_scale);
    int position = 0;
    double min_length = 0.0;
    Label_Placement(mode, room, whole, room * factor, &position, &min_length);
    return VuzGraf_Dimension(x1, y1, x2, y2, size, text, index, min_length, position);
}

// VuzGraf_DimensionCm unless the unit factor is within 1e-5 of 0 (then 0).
double VuzGraf_DimensionCmChecked(double x1, double y1, double x2, double y2, double size,
                                  double unit, int mode) {
    if (std::fabs(unit) < 1e-5) return 0.0;
    return VuzGraf_DimensionCm(mode, x1, y1, x2, y2, size, unit);
}

// A dimension of a length in metres: from 1 metre on (or with flag 16) in
// metres with two decimals, below in centimetres; a half centimetre is the
// index "5". Nothing and 0 below 0.01.
double VuzGraf_DimensionMetre(double x1, double y1, double x2, double y2, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    const double length = Round_Decimals(Distance(x1, y1, x2, y2), 3);
    if (length < 0.01) return 0.0;
    const double v = 100.0 * length;
    double whole = std::trunc(v + 0.0001);
    const double rest = Round_Decimals(v - whole, 2);
    const bool half = rest >= 0.25 && rest < 0.74999;
    char text[64], index[64];
    index[0] = '\0';
    if (length >= 1.0 || (g->dimension_flags & kDimensionWholeNumbers)) {
        if (Round_Decimals(v - 0.75 - whole, 2) >= 0.0) whole += 1.0;
        std::snprintf(text, sizeof text, "%.2f", whole / 100.0);
        if (half) {
            std::snprintf(index, sizeof index, "5");
            if (length < 1.0) std::snprintf(text, sizeof text, "%d", static_cast<int>(whole / 100.0));
        }
    } else {
        std::snprintf(text, sizeof text, "%.0f", v);
        if (half) {
            std::snprintf(index, sizeof index, "5");
            std::snprintf(text, sizeof text, "%.0f", whole);
        }
    }
    const double min_length = 1.68 * size * static_cast<double>(std::strlen(text)) / g->x_scale;
    return VuzGraf_Dimension(x1, y1, x2, y2, size, text, index, min_length, 0);
}

// VuzGraf_DimensionLength of the segment moved by the offset to its left.
double VuzGraf_DimensionOffset(double x1, double y1, double x2, double y2, double offset,
                               double size, int mode) {
    const double t = Line_Angle(x1, y1, x2, y2);
    const double dx = -std::sin(t) * offset, dy = std::cos(t) * offset;
    return VuzGraf_DimensionLength(x1 + dx, y1 + dy, x2 + dx, y2 + dy, size, mode);
}

// Appends a new point to a chain list; 1, or 0 when it cannot be allocated
// (the list is then unchanged).
int VuzGraf_ChainAddPoint(PtrArr* list, double x, double y) {
    if (list == nullptr) return 0;
    ChainPoint* p = static_cast<ChainPoint*>(Track_Malloc(kSourceName, __LINE__, "null", sizeof *p));
    if (p == nullptr) return 0;
    p->x = x;
    p->y = y;
    if (PtrArr_Insert(list, PtrArr_Count(list), p) == nullptr) {
        Track_Free(kSourceName, __LINE__, "null", p);
        return 0;
    }
    return 1;
}

// A chain of dimensions between the sorted points, all at the given
// position (y for the horizontal directions 0 and 2, x for 1 and 3).
// Returns the largest result of its dimensions. The chain consumes its list:
// every point is freed and the slots are released, also when fewer than two
// points (nothing drawn, 0) were given.
double VuzGraf_DimensionChain(PtrArr* list, const char* unit, int direction, double position,
                              double size, double unit_factor, int mode) {
    if (list == nullptr) return 0.0;
    const int count = PtrArr_Count(list);
    double best = 0.0;
    if (count >= 2) {
        PtrArr_Sort(list, Chain_Order(direction));
        const bool horizontal = direction != 1 && direction != 3;
        for (int i = 0; i + 1 < count; ++i) {
            ChainPoint* a = static_cast<ChainPoint*>(PtrArr_Get(list, i));
            ChainPoint* b = static_cast<ChainPoint*>(PtrArr_Get(list, i + 1));
            if (a == nullptr || b == nullptr) continue;
            if (horizontal) {
                if (std::fabs(a->x - b->x) < 1e-5) continue;
                a->y = b->y = position;
            } else {
                if (std::fabs(a->y - b->y) < 1e-5) continue;
                a->x = b->x = position;
            }
            best = std::max(best, Chain_Dimension(unit, a, b, size, unit_factor, mode));
        }
    }
    Free_Chain(list);
    return best;
}

// A chain along the line through the origin in the direction angle, at the
// distance position from it; the points in their order along the line.
double VuzGraf_DimensionChainInclined(PtrArr* list, const char* unit, double origin_x,
                                      double origin_y, double angle, double position, double size,
                                      int mode) {
    return Inclined_Chain(list, unit, origin_x, origin_y, angle, position, size, mode, 0);
}

// As VuzGraf_DimensionChainInclined with the points ordered by the sort code
// (1 larger x, 2 larger y, 3 smaller x, 4 smaller y first).
double VuzGraf_DimensionChainInclinedSorted(PtrArr* list, const char* unit, double origin_x,
                                            double origin_y, double angle, double position,
                                            double size, int mode, int sort_code) {
    return Inclined_Chain(list, unit, origin_x, origin_y, angle, position, size, mode, sort_code);
}

// Metre dimensions between the points projected onto the line, in their
// order along it; the caller's points stay unchanged.
void VuzGraf_DimensionProjected(int n, const double* x, const double* y, double x1, double y1,
                                double x2, double y2, double size) {
    if (n < 2 || x == nullptr || y == nullptr) return;
    const size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* px = static_cast<double*>(Track_Malloc(kSourceName, __LINE__, "null", bytes));
    double* py = static_cast<double*>(Track_Malloc(kSourceName, __LINE__, "null", bytes));
    double* key = static_cast<double*>(Track_Malloc(kSourceName, __LINE__, "null", bytes));
    int* order = static_cast<int*>(Track_Malloc(kSourceName, __LINE__, "null", n * sizeof(int)));
    if (px != nullptr && py != nullptr && key != nullptr && order != nullptr) {
        std::memcpy(px, x, bytes);
        std::memcpy(py, y, bytes);
        Project_Points_On_Line(n, px, py, x1, y1, x2, y2);
        const bool vertical = Round_Decimals(std::fabs(x2 - x1), 5) == 0.0;
        std::memcpy(key, vertical ? py : px, bytes);
        for (int i = 0; i < n; ++i) {  // smallest first; ties keep their order
            const int j = Arg_Min_Max(n, key, 0);
            order[i] = j;
            key[j] = HUGE_VAL;
        }
        for (int i = 0; i + 1 < n; ++i) {
            VuzGraf_DimensionMetre(px[order[i]], py[order[i]], px[order[i + 1]], py[order[i + 1]],
                                   size);
        }
    }
    Track_Free(kSourceName, __LINE__, "null", order);
    Track_Free(kSourceName, __LINE__, "null", key);
    Track_Free(kSourceName, __LINE__, "null", py);
    Track_Free(kSourceName, __LINE__, "null", px);
}

namespace {

int Compare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

const ChainPoint* Point_Of(const void* p) { return static_cast<const ChainPoint*>(p); }

}  // namespace

// Larger x first.
int VuzGraf_ChainCompareXDesc(const void* a, const void* b) {
    return Compare(Point_Of(b)->x, Point_Of(a)->x);
}

// Smaller x first.
int VuzGraf_ChainCompareXAsc(const void* a, const void* b) {
    return Compare(Point_Of(a)->x, Point_Of(b)->x);
}

// Larger y first.
int VuzGraf_ChainCompareYDesc(const void* a, const void* b) {
    return Compare(Point_Of(b)->y, Point_Of(a)->y);
}

// Smaller y first.
int VuzGraf_ChainCompareYAsc(const void* a, const void* b) {
    return Compare(Point_Of(a)->y, Point_Of(b)->y);
}

// The weld mark: two arrows at right angles from the point with their
// labels (a label's index after "escape backslash" written smaller beside
// it). Nothing while the weld-symbol mode is 0.
void VuzGraf_WeldSymbol(double x, double y, const char* label1, const char* label2, double angle,
                        double size) {
    const VuzGraphicState* g = VuzGraf_State();
    if (g->weld_symbol_mode == 0) return;
    WeldLabel a, b;
    Split_Weld_Label(label1, &a);
    Split_Weld_Label(label2, &b);
    VuzGraf_SaveState();
    Write_Line_Weight(4);
    VuzGraf_SetDash(0);
    VuzGraf_SetColour(55);
    const double k = 0.18 / g->larger_scale;
    const double s = size / g->larger_scale;
    Weld_Arrow(x, y, angle, s, k, &a);
    Weld_Arrow(x, y, angle + kPi / 2.0, s, k, &b);
    VuzGraf_RestoreState();
}

namespace {

// Where a section mark's arrowheads stand: the strokes at the ends turn off
// the line by twice the size, the triangles at their ends.
struct SectionMarkEnds {
    double t, q, ax, ay, bx, by;
};
SectionMarkEnds Section_Mark_Ends(double x1, double y1, double x2, double y2, double size) {
    const VuzGraphicState* g = VuzGraf_State();
    const double s = size;
    const double t = Line_Angle(x1, y1, x2, y2);
    const double ox = -2.0 * s * std::sin(t) / g->x_scale, oy = 2.0 * s * std::cos(t) / g->y_scale;
    const double q = (s < 0.0 ? -0.26 : 0.26) / g->larger_scale;
    return {t, q, x1 + ox, y1 + oy, x2 + ox, y2 + oy};
}

}  // namespace

void VuzGraf_SectionMarkTakeArrowheads(double x1, double y1, double x2, double y2, double size,
                                       const char* label1, const char* label2) {
    const SectionMarkEnds e = Section_Mark_Ends(x1, y1, x2, y2, size);
    if (label1 != nullptr) Section_Mark_Triangle(e.ax, e.ay, e.t, e.q, false);
    if (label2 != nullptr) Section_Mark_Triangle(e.bx, e.by, e.t, e.q, false);
}

namespace {

// The world point of a section mark's letter before it is moved: beside
// the arrow's end (ex, ey), on the far side from the line.
void Section_Letter_Point(const char* label, double ex, double ey, double t, double size, double* lx,
                          double* ly) {
    double d = (static_cast<double>(std::strlen(label)) + 0.5) * 0.25 / 2.7 / VuzGraf_State()->x_scale;
    if (size < 0.0) d = -d;
    *lx = ex - d * std::sin(t);
    *ly = ey + d * std::cos(t);
}

}  // namespace

int VuzGraf_SectionMarkTakeEnds(double x1, double y1, double x2, double y2, double size, const char* label1,
                                const char* label2) {
    const VuzGraphicState* g = VuzGraf_State();
    const SectionMarkEnds e = Section_Mark_Ends(x1, y1, x2, y2, size);
    const struct {
        const char* label;
        double px, py, ex, ey;
    } ends[2] = {{label1, x1, y1, e.ax, e.ay}, {label2, x2, y2, e.bx, e.by}};
    const int before = Labels_Count();
    for (const auto& end : ends) {
        if (end.label == nullptr) continue;
        Labels_Add_Part(std::min(end.px, end.ex), std::min(end.py, end.ey), std::max(end.px, end.ex),
                        std::max(end.py, end.ey));
        Section_Mark_Triangle(end.ex, end.ey, e.t, e.q, false);
        if (end.label[0] == '\0') continue;
        const LabelArea head = Labels_Get(Labels_Count() - 1);
        double lx = 0.0, ly = 0.0;
        Section_Letter_Point(end.label, end.ex, end.ey, e.t, size, &lx, &ly);
        const LabelArea at = Label_Text_Area(lx, ly, 4, 4, end.label, 0.25, (g->text_angle - g->rotation) * 180.0 / kPi);
        // Out from the line: the way of the stroke, in the block's scale.
        const double ux = (end.ex - end.px) * g->x_scale, uy = (end.ey - end.py) * g->y_scale;
        const double n = std::hypot(ux, uy);
        if (!(n > 1e-12)) continue;
        for (int k = 0; k <= 60; ++k) {
            const double step = 0.05 * k;
            const LabelArea a{at.x1 + ux / n * step, at.y1 + uy / n * step, at.x2 + ux / n * step,
                              at.y2 + uy / n * step};
            if (!(a.x1 < head.x2 && head.x1 < a.x2 && a.y1 < head.y2 && head.y1 < a.y2)) {
                Labels_Add_Area(a);
                break;
            }
        }
    }
    return Labels_Count() - before;
}

// The dash-dot section line from P1 to P2 with a stroke, a filled triangle
// and a label at each end whose label is given.
void VuzGraf_SectionMarkLine(double x1, double y1, double x2, double y2, double size,
                             const char* label1, const char* label2) {
    const VuzGraphicState* g = VuzGraf_State();
    const double s = size;
    VuzGraf_SaveState();
    Stream_Printf(g->stream, " 6 %lf\n", 0.025);
    Stream_Printf(g->stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    const SectionMarkEnds e = Section_Mark_Ends(x1, y1, x2, y2, size);
    const double t = e.t;
    const double eax = e.ax, eay = e.ay, ebx = e.bx, eby = e.by;
    if (label1 != nullptr) VuzGraf_Line(eax, eay, x1, y1);
    VuzGraf_Line(x1, y1, x2, y2);
    if (label2 != nullptr) VuzGraf_Line(x2, y2, ebx, eby);
    VuzGraf_SetColour(64);
    VuzGraf_SetDash(0);
    if (label1 != nullptr) Section_Mark_Triangle(eax, eay, t, e.q, true);
    if (label2 != nullptr) Section_Mark_Triangle(ebx, eby, t, e.q, true);
    Write_Text_Height(0.25);
    Stream_Printf(g->stream, " 8 %d\n", 6);
    const struct {
        const char* label;
        double x, y;
    } ends[2] = {{label1, eax, eay}, {label2, ebx, eby}};
    for (const auto& end : ends) {
        if (end.label == nullptr || end.label[0] == '\0') continue;
        // The letter beside its arrow, moved clear of what is drawn there.
        double lx = 0.0, ly = 0.0;
        Section_Letter_Point(end.label, end.x, end.y, t, s, &lx, &ly);
        Label_Place(&lx, &ly, 4, 4, end.label, 0.25, (g->text_angle - g->rotation) * 180.0 / kPi, 0.0, 0.0);
        VuzGraf_TextRotatedCentred(lx, ly, end.label);
    }
    VuzGraf_RestoreState();
}

// A part symbol of the typified-connection views at (x, y); see the kinds
// above. Unknown kinds draw nothing but the bracket.
void VuzGraf_Symbol(int kind, double x, double y, double width, double height, double size) {
    VuzGraf_SaveState();
    Stream_Printf(VuzGraf_Stream(), " 6 %lf\n", 0.02);
    switch (kind) {
        case 0:
        case 1: Symbol_Side_Parts(kind, x, y, width, height, size); break;
        case 2:
        case 3: Symbol_Cross_Mark(kind, x, y, size); break;
        case 4:
        case 5: Symbol_Side_Lines(kind, x, y, width, size); break;
        case 6:
        case 7: Symbol_Axial(kind, x, y, size); break;
        default: break;
    }
    VuzGraf_RestoreState();
}

// A weld strip of width w beside the segment: side 0 left and 1 right with
// the ends turned inwards at 45 degrees, 2 left and 3 right with them turned
// outwards. The list gets one filled quadrilateral; the plot file instead
// gets short lines across the strip, one per strip width.
void VuzGraf_DottedStrip(double x1, double y1, double x2, double y2, double width, int side) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    Stream_Printf(g->stream, " 6 %lf\n", 0.0);
    Stream_Printf(g->stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    VuzGraf_SetColour(45);
    const double t = Line_Angle(x1, y1, x2, y2);
    const double left = (side == 0 || side == 2) ? 1.0 : -1.0;
    const bool inward = side == 0 || side == 1;
    const double a1 = t + left * (inward ? kPi / 4.0 : 3.0 * kPi / 4.0);
    const double a2 = t + left * (inward ? 3.0 * kPi / 4.0 : kPi / 4.0);
    const double corner = 1.41 * width;
    const double qx[4] = {x1, x2, x2 + corner * std::cos(a2), x1 + corner * std::cos(a1)};
    const double qy[4] = {y1, y2, y2 + corner * std::sin(a2), y1 + corner * std::sin(a1)};
    Mirastel_HoldBack();
    if (g->colours_on) VuzGraf_Quad(qx, qy);
    Mirastel_Resume();
    if (Plot_Open() && width > 0.0) {
        Mirastel_SetPen(0);
        Mirastel_SetLineType(0);
        const double length = Distance(x1, y1, x2, y2);
        const double c = std::cos(t), n = std::sin(t);
        const double nx = -n * left * width, ny = c * left * width;
        constexpr int kMaxLines = 10000;
        for (int i = 1; i * width < length && i <= kMaxLines; ++i) {
            const double px = x1 + c * i * width, py = y1 + n * i * width;
            double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
            VuzGraf_TurnPoint(px, py, &ax, &ay);
            VuzGraf_TurnPoint(px + nx, py + ny, &bx, &by);
            Mirastel_Line(ax, VuzGraf_PlotY(ay), bx, VuzGraf_PlotY(by));
        }
    }
    VuzGraf_RestoreState();
}

// A text on a shelf at P2 with a leader from P1; the text stands above the
// shelf, ending at the shelf's end when the leader runs there, else starting
// at the shelf's start.
void VuzGraf_LeaderText(double x1, double y1, double x2, double y2, double size,
                        const char* format, ...) {
    const VuzGraphicState* g = VuzGraf_State();
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    const int n = Format_Leader_Text(text, format, args);
    va_end(args);
    const double h = size, ys = g->y_scale;
    Open_Leader_Figure();
    const double ex = x2 + (h + n * h) / ys;
    const int to_end = Leader_And_Shelf(x1, y1, x2, y2, ex);
    const double ty = y2 + (g->y_reversed ? -0.2 : 0.2) * h / ys;
    if (to_end) {
        VuzGraf_TextRotatedAligned(ex - 0.6 * h / ys, ty, 2, 1, text);
    } else {
        VuzGraf_TextRotatedAligned(x2 + 0.6 * h / ys, ty, 2, 3, text);
    }
    VuzGraf_RestoreState();
}

// As VuzGraf_LeaderText with its own text height, a longer shelf and, for
// marker 0, a small right triangle after the text.
void VuzGraf_LeaderTextArrow(double x1, double y1, double x2, double y2, int marker,
                             double height, const char* format, ...) {
    const VuzGraphicState* g = VuzGraf_State();
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    const int n = Format_Leader_Text(text, format, args);
    va_end(args);
    const double h = height, ys = g->y_scale;
    Open_Leader_Figure();
    Write_Text_Height(h);
    const double ex = x2 + 0.82 * h * (n + 2) / ys;
    Leader_And_Shelf(x1, y1, x2, y2, ex);
    const double ty = y2 + (g->y_reversed ? -0.2 : 0.2) * h / ys;
    VuzGraf_TextRotatedAligned(x2 + 0.1 * h / ys, ty, 2, 3, text);
    VuzGraf_SetColour(1);
    if (marker == 0) {
        const double rise = g->y_reversed ? -h : h;
        const double cx = x2 + 0.96 * n * h / ys;
        const double tx[3] = {cx, cx + h / ys, cx};
        const double tyy[3] = {ty, ty, ty + rise / ys};
        if (g->colours_on) {
            if (Plot_Open()) Mirastel_SetFilling(0);
            VuzGraf_Triangle(tx, tyy);
        }
        Write_Line_Weight(2);
        VuzGraf_Polyline(3, tx, tyy);
    }
    VuzGraf_RestoreState();
}
