// The shared frame of the connection drawing's views. The commands that the
// views write themselves (text height 13, 8, fill mode 21, line width 6,
// dash 38, notch mark 7) go straight into the graphic stream; everything
// else goes through the graphic writer, which mirrors it into the plot file.

#include "typified/typcon_view_frame.h"

#include <cstdio>

#include "base/memory.h"
#include "base/ptr_array.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_text.h"
#include "listout/plot_file.h"

namespace {

constexpr const char* kSource = "typified/typcon_view_frame.cpp";
constexpr double kSin22 = 0.38268343236508984;
constexpr double kCos22 = 0.9238795325112867;
constexpr double kRootOffset = 0.707;  // the 45° point of a radius

}  // namespace

void TypCon_View_Preamble(const TypConView& v, double text_height, int fill_mode, double line_width, int font,
                          int line_type, int pen, int filling, int layer) {
    if (v.plot) Mirastel_SetFont(font);
    Stream_Printf(v.list, " 13 %lf\n", text_height);
    Stream_Printf(v.list, " 8 %d\n", 6);
    Stream_Printf(v.list, " 21 %d\n", fill_mode);
    Stream_Printf(v.list, " 6 %lf\n", line_width);
    TypCon_View_Plot(v, line_type, pen, filling, layer);
}

void TypCon_View_Broken(const TypConView& v) { Stream_Printf(v.list, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }
void TypCon_View_Solid(const TypConView& v) { Stream_Printf(v.list, " 38 %d %s %d\n", 0, " ", 0); }
void TypCon_View_LineWidth(const TypConView& v, double width) { Stream_Printf(v.list, " 6 %lf\n", width); }

void TypCon_View_Plot(const TypConView& v, int line_type, int pen, int filling, int layer) {
    if (!v.plot) return;
    if (line_type >= 0) Mirastel_SetLineType(line_type);
    if (pen >= 0) Mirastel_SetPen(pen);
    if (filling >= 0) Mirastel_SetFilling(filling);
    if (layer >= 0) Mirastel_SetLayer(layer);
}

void TypCon_View_Layer(const TypConView& v, int layer) { TypCon_View_Plot(v, -1, -1, -1, layer); }

const char* TypCon_Section_Label(const ConnSectionPart* part, bool plate_girder, int which, bool tight) {
    if (plate_girder) {
        if (which == 0) return "HT (bxhxsxt)";
        if (which == 1) return "QT,l (bxhxsxt)";
        return tight ? "QT,r(bxhxsxt)" : "QT,r (bxhxsxt)";
    }
    return part != nullptr && part->head.Name != nullptr ? part->head.Name : "";
}

TypConWeldText TypCon_Weld_Text(double throat) {
    TypConWeldText t{};
    std::snprintf(t.text, sizeof t.text, "%.0lf", throat);
    return t;
}

void TypCon_Notch_Text(const TypConView& v, double x, double y, int vertical, double rounding) {
    Stream_Printf(v.list, " 7 %d\n", 7);
    VuzGraf_TextAlignedF(x, y, vertical, 1, "%s %.0lf", "\x8C", rounding);
}

void TypCon_Bolt_Symbol(int style, bool along_axis, double size, double x, double y, double length) {
    // The writer's symbol takes the length as its width; a head or nut in
    // side view is half the size high.
    switch (style) {
        case 0:
            if (along_axis) {
                VuzGraf_Symbol(3, x, y, 0.0, 0.5 * size, size);
            } else {
                VuzGraf_Symbol(0, x, y, 0.0, 0.5 * size, size);
                VuzGraf_Symbol(1, x + length, y, 0.0, 0.5 * size, size);
            }
            break;
        case 2: VuzGraf_Symbol(along_axis ? 7 : 5, x, y, length, 0.5 * size, size); break;
        default: VuzGraf_Symbol(along_axis ? 6 : 4, x, y, length, 0.5 * size, size); break;
    }
}

namespace {

void Add(TypConOutline* o, double x, double y) {
    if (o->n >= 50) return;
    o->x[o->n] = x;
    o->y[o->n] = y;
    ++o->n;
}

// Three points of a quarter circle of radius r about (cx, cy), from the
// direction (ax, ay) towards (bx, by) (unit vectors at right angles), at
// 22.5°, 45° and 67.5°.
void Quarter(TypConOutline* o, double cx, double cy, double r, double ax, double ay, double bx, double by) {
    const double c[3] = {kCos22, kRootOffset, kSin22};
    const double s[3] = {kSin22, kRootOffset, kCos22};
    for (int i = 0; i < 3; ++i) Add(o, cx + r * (c[i] * ax + s[i] * bx), cy + r * (c[i] * ay + s[i] * by));
}

// A drilled corner: 13 points of the circle of diameter d about (cx, cy) in
// 22.5° steps, from the point at the angle start (0 up, 90 towards s, both
// in the picture's y-down frame) on for 270°. dir is +1 or −1 and mirrors the
// turn.
void Hole(TypConOutline* o, double cx, double cy, double d, double s, double y_sign) {
    // sin and cos of 0, 22.5, ... 90 as the diameter factors
    const double f[5] = {0.0, 0.19134171618254492, 0.3535, 0.46193976625564337, 0.5};
    for (int i = 0; i <= 12; ++i) {
        const int quadrant = i / 4;
        const int j = i % 4;
        double sx = 0.0;  // towards s
        double up = 0.0;  // towards the top (y_sign · −y)
        switch (quadrant) {
            case 0: sx = f[j]; up = f[4 - j]; break;
            case 1: sx = f[4 - j]; up = -f[j]; break;
            case 2: sx = -f[j]; up = -f[4 - j]; break;
            default: sx = -f[4]; up = 0.0; break;
        }
        Add(o, cx + s * sx * d, cy - y_sign * up * d);
    }
}

}  // namespace

void TypCon_Section_Outline(TypConOutline* o, double H, double B, double Tf, double Tw, double R, double top,
                            bool plate_girder) {
    o->n = 0;
    const double b = B / 2.0;
    const double w = Tw / 2.0;
    const double y0 = top, y1 = top + Tf, y2 = top + H - Tf, y3 = top + H;
    if (plate_girder) {
        const double pts[12][2] = {{-b, y0}, {-b, y1}, {-w, y1}, {-w, y2}, {-b, y2}, {-b, y3},
                                   {b, y3},  {b, y2},  {w, y2},  {w, y1},  {b, y1},  {b, y0}};
        for (const auto& p : pts) Add(o, p[0], p[1]);
        return;
    }
    const double c = R + w;
    Add(o, -b, y0);
    Add(o, -b, y1);
    Add(o, -c, y1);
    Quarter(o, -c, y1 + R, R, 0, -1, 1, 0);  // from above towards the web
    Add(o, -w, y1 + R);
    Add(o, -w, y2 - R);
    Quarter(o, -c, y2 - R, R, 1, 0, 0, 1);
    Add(o, -c, y2);
    Add(o, -b, y2);
    Add(o, -b, y3);
    Add(o, b, y3);
    Add(o, b, y2);
    Add(o, c, y2);
    Quarter(o, c, y2 - R, R, 0, 1, -1, 0);
    Add(o, w, y2 - R);
    Add(o, w, y1 + R);
    Quarter(o, c, y1 + R, R, -1, 0, 0, -1);
    Add(o, c, y1);
    Add(o, b, y1);
    Add(o, b, y0);
}

void TypCon_Beam_Outline(TypConOutline* o, const double* X, const double* Y, int notch_type, double rounding) {
    o->n = 0;
    const double cut = X[0], xN = X[1], xC = X[2], xE = X[3];
    const double top = Y[0], bottom = Y[9];
    if (notch_type < 1 || notch_type > 4) {
        Add(o, cut, top);
        Add(o, xE, top);
        Add(o, xE, bottom);
        Add(o, cut, bottom);
        return;
    }
    // s points from the end face towards the cut end.
    const double s = cut >= xE ? 1.0 : -1.0;
    const double rho = rounding / 2.0;
    const bool drilled = notch_type == 1 || notch_type == 2;
    const bool both = notch_type == 2 || notch_type == 4;
    Add(o, cut, top);
    Add(o, xN, top);
    // The upper corner, from notch line / upper corner line to corner line /
    // notch bottom.
    if (drilled) {
        Hole(o, xN, Y[4], rounding, s, 1.0);
    } else {
        Add(o, xN, Y[3]);
        Quarter(o, xC, Y[3], rho, s, 0, 0, 1);
        Add(o, xC, Y[4]);
    }
    Add(o, xE, Y[4]);
    if (!both) {
        Add(o, xE, bottom);
        Add(o, cut, bottom);
        return;
    }
    Add(o, xE, Y[5]);
    // The lower corner, the mirror image: from corner line / lower notch top
    // to notch line / lower corner line.
    if (drilled) {
        TypConOutline lower{};
        Hole(&lower, xN, Y[5], rounding, s, -1.0);
        for (int i = lower.n - 1; i >= 0; --i) Add(o, lower.x[i], lower.y[i]);
    } else {
        Add(o, xC, Y[5]);
        Quarter(o, xC, Y[6], rho, 0, -1, s, 0);
        Add(o, xN, Y[6]);
    }
    Add(o, xN, bottom);
    Add(o, cut, bottom);
}

void TypCon_Fill(const TypConOutline& o) { VuzGraf_FilledArea(o.n, o.x, o.y); }

void TypCon_Fill_Rect(double x1, double y1, double x2, double y2) {
    const double x[4] = {x1, x2, x2, x1};
    const double y[4] = {y1, y1, y2, y2};
    VuzGraf_FilledArea(4, x, y);
}

void TypCon_Chain(PtrArr* list, double x, double y) {
    if (list != nullptr) VuzGraf_ChainAddPoint(list, x, y);
}

TypConChains::TypConChains(int count) : count_(count > 10 ? 10 : count) {
    for (int i = 0; i < count_; ++i) lists_[i] = PtrArr_Create(10);
}

TypConChains::~TypConChains() {
    for (int i = 0; i < count_; ++i) {
        if (lists_[i] == nullptr) continue;
        for (int j = 0; j < PtrArr_Count(lists_[i]); ++j) Track_Free(kSource, __LINE__, "null", PtrArr_Get(lists_[i], j));
        PtrArr_Destroy(lists_[i]);
    }
}

int TypConChains::Count(int i) const { return lists_[i] != nullptr ? PtrArr_Count(lists_[i]) : 0; }

double TypConChains::Draw(int i, int direction, double position) {
    if (lists_[i] == nullptr) return 0.0;
    return VuzGraf_DimensionChain(lists_[i], "mm", direction, position, 0.1, -1.0, 0);
}

// The ordinate of the first bolt: from the top of the main beam, past the
// notch and the element's overhang of the side the row belongs to.
double TypCon_First_Bolt_Ordinate(const ConnPartModel* m) {
    const ConnBoltRowPart* row = m->BoltRow;
    if (row->KindCopy != 1 && row->KindCopy != 2) return row->Edge;
    const bool left = row->KindCopy == 1;
    const ConnNotchPart* n = left ? m->LeftNotch : m->RightNotch;
    if (n == nullptr) return row->Edge;
    const int drawn_type = left ? m->LeftNotchType : m->RightNotchType;
    return (drawn_type != 0 ? n->Depth : 0.0) + n->TopDist + n->Overhang + row->Edge;
}

int TypCon_EndPlate_Column_Pairs(const SharedLayout* layout, double gauge3, int mirror_flag, double* x, int max) {
    const double x0 = mirror_flag == 1 ? gauge3 / 2 : layout->LayoutGauge / 2;
    int n = 0;
    for (int j = 0; j < layout->LayoutCols / 2 && n < max; ++j) x[n++] = x0 + j * layout->LayoutGauge;
    return n;
}
