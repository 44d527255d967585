// The scaled drawing of the typified connection. One set of outlines in
// model mm serves both outputs: the list writes them as filled polygons of
// a graphic block in model coordinates, the screen converts them to pixels
// with one scale that fits the extents into the rectangle.

#include "typified/typcon_scaled_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/prop_sheets.h"
#include "typified/typcon_bolt_symbols.h"
#include "typified/typcon_geometry_checks.h"
#include "typified/typcon_messages.h"

namespace {

// Draws the connection in one pass: the entry function settles the output, has the parts placed
// and checked, works out the extents and scale, then calls one painter per part. The painters get
// the target through a shared Output, whose list pointer decides in each of them between text
// records and pixels. Model y grows downwards like the screen's, with zero at the main beam's top
// edge and x zero at its web centre. Parts are painted main beam first and bolts last, so later
// ones cover earlier ones. The colour indices are the only state kept between calls and must be
// filled before the first painter runs.
struct DrawColours {
    int background, face, hatch, beam, band, element, highlight, shade1, shade2, grey, outer;
};
DrawColours g_colours{};
bool g_first_call = true;

// Looks the colours up on the first call only; later calls reuse the indices until the reset sets
// the flag again.
void Fill_Colours() {
    if (!g_first_call) return;
    g_first_call = false;
    // The values are assigned by position, so their order must stay that of the fields in
    // DrawColours.
    g_colours = {Nearest_Color_Index(235, 245, 225), Nearest_Color_Index(166, 202, 240),
                 Nearest_Color_Index(0, 0, 192),     Nearest_Color_Index(96, 160, 192),
                 Nearest_Color_Index(63, 127, 192),  Nearest_Color_Index(128, 192, 192),
                 Nearest_Color_Index(224, 224, 224), Nearest_Color_Index(79, 112, 144),
                 Nearest_Color_Index(95, 136, 175),  Nearest_Color_Index(143, 143, 143),
                 Nearest_Color_Index(192, 199, 160)};
}

// Diagonal lines every four pixels.
constexpr int kHatch[16] = {0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444,
                            0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444};

constexpr double kCornerR = 8.5;     // the notch corner's radius
// This is 0.707 · 8.5, so it must change together with kCornerR.
constexpr double kCornerU = 6.0095;  // its 45° offset

using Outline = std::vector<std::pair<double, double>>;

// The main beam's I outline, the root fillets as two chords through their
// 45° points.
Outline Main_Outline(const TypConPlacement& m) {
    // The fillet's centre is at (−(w + r), tf + r), and its 45° point lies c to the right and c
    // above it. With r = 12, c is 8.484.
    const double b2 = m.b / 2.0, w = m.tw / 2.0, r = m.r, tf = m.tf, h = m.h, c = 0.707 * r;
    // Ten points run down the left half, from the upper flange tip to the lower one. Draw_Main
    // picks its highlight edges by index from this list, so adding or reordering points shifts
    // those edges.
    Outline left = {{-b2, 0},
                    {-b2, tf},
                    {-(w + r), tf},
                    {c - (w + r), tf + r - c},
                    {-w, tf + r},
                    {-w, h - tf - r},
                    {c - (w + r), h - tf - r + c},
                    {-(w + r), h - tf},
                    {-b2, h - tf},
                    {-b2, h}};
    Outline all = left;
    // The right half is the left one negated in x and walked upwards, which makes one closed ring
    // of 20 points. Point 19 − i mirrors point i: 19 is the top right corner, 12 mirrors 7.
    for (auto it = left.rbegin(); it != left.rend(); ++it) all.push_back({-it->first, it->second});
    return all;
}

// A secondary beam's outline for its notch kind, drawn for the left side
// and mirrored (sign +1) for the right.
Outline Beam_Outline(const TypConSidePlacement& p, double sign) {
    const double R = kCornerR, u = kCornerU;
    // Horizontal offsets from the notch end toward the beam end.
    const double xE = p.x_E, xN = p.x_N, xF = p.x_F, s = -sign;  // s·dx: left +dx, right −dx
    // The path starts and ends at x_F without an edge between the two ends. Filling closes it,
    // while the screen's line drawing leaves that end open.
    Outline o = {{xF, p.y_T}};
    // From here k selects the shape: 0 has no notch, 1 and 3 are notched at the top only, 2 and 4
    // at top and bottom. 1 and 2 have a drilled corner, 3 and 4 a rounded one.
    if (p.k == 0) {
        o.insert(o.end(), {{xE, p.y_T}, {xE, p.y_B}, {xF, p.y_B}});
        return o;
    }
    const bool drilled = p.k == 1 || p.k == 2;
    Outline corner;
    // A drilled corner is three quarters of a circle about (x_N, y_NT), bulging into the beam on
    // its way round to the notch edge. A rounded one is a quarter circle inside the notch, whose
    // 45° point lies 8.5 − 6.0095 = 2.4905 from both notch edges.
    if (drilled)
        corner = {{xN - s * u, p.y_NT - u}, {xN - s * R, p.y_NT}, {xN - s * u, p.y_NT + u},
                  {xN, p.y_NT + R},         {xN + s * u, p.y_NT + u}, {xN + s * R, p.y_NT}};
    else
        corner = {{xN + s * (R - u), p.y_NT - (R - u)}, {xN + s * R, p.y_NT}};
    // Both corner kinds are entered at R above the notch edge, so this point is shared and not
    // part of the corner list.
    o.insert(o.end(), {{xN, p.y_T}, {xN, p.y_NT - R}});
    o.insert(o.end(), corner.begin(), corner.end());
    o.push_back({xE, p.y_NT});
    if (p.k == 1 || p.k == 3) {
        o.insert(o.end(), {{xE, p.y_B}, {xF, p.y_B}});
        return o;
    }
    // The path now runs from the beam end back to x_N, which is why the corner is taken in
    // reverse. A point 6.0095 below y_NT lands 6.0095 above y_NB, with x unchanged.
    o.push_back({xE, p.y_NB});
    // The bottom corner: the top one mirrored top to bottom, in reverse.
    for (auto it = corner.rbegin(); it != corner.rend(); ++it)
        o.push_back({it->first, p.y_NB - (it->second - p.y_NT)});
    o.push_back({xN, p.y_NB + R});
    o.insert(o.end(), {{xN, p.y_B}, {xF, p.y_B}});
    return o;
}

Outline Rect_Outline(double xa, double ya, double xb, double yb) { return {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}; }

// ---- list output

void List_Label(FILE* out, double x, double y, const char* text) {
    // The two escaped bytes are the guillemets « and » in code page 850, the list's encoding. An
    // empty text still writes the pair.
    Stream_Printf(out, "2 %lf %lf \xAE%s\xAF\n", x, y, text);
}

// The point count comes first and must match the lines that follow. The first point is not
// repeated at the end.
void List_Polygon(FILE* out, const Outline& o) {
    Stream_Printf(out, "18 %d\n", static_cast<int>(o.size()));
    for (const auto& [x, y] : o) Stream_Printf(out, " %.2f %.2f\n", x, y);
}

// ---- screen output

struct Screen {
    // Pixels per mm, and the model point (mx, my) that lands on the pixel (cx, cy). With scale
    // 0.5, mx = 0 and cx = 400, x = −100 falls on pixel 350. Neither axis is flipped.
    double scale, mx, my;
    int cx, cy;
    int X(double x) const { return static_cast<int>(cx + (x - mx) * scale); }
    int Y(double y) const { return static_cast<int>(cy + (y - my) * scale); }
};

// The shift is added after the conversion, so it stays the same number of pixels at any scale.
void Screen_Fill(const Screen& s, const Outline& o, int dx = 0, int dy = 0) {
    std::vector<int> x, y;
    for (const auto& [px, py] : o) {
        x.push_back(s.X(px) + dx);
        y.push_back(s.Y(py) + dy);
    }
    pxFill(static_cast<int>(o.size()), x.data(), y.data());
}

void Screen_Outline(const Screen& s, const Outline& o, bool closed) {
    // Written as i + 1 < size because size() − 1 would wrap round to a huge value for an empty
    // outline.
    for (size_t i = 0; i + 1 < o.size(); ++i)
        pxLine(s.X(o[i].first), s.Y(o[i].second), s.X(o[i + 1].first), s.Y(o[i + 1].second));
    if (closed && o.size() > 2) pxLine(s.X(o.back().first), s.Y(o.back().second), s.X(o[0].first), s.Y(o[0].second));
}

// The bolt bitmap: a head (13 wide, source x 1) ending at X, a nut (21 wide,
// source x 16) starting at X, a bolt end-on (26 wide, source x 37) about X.
void Screen_Bolt(const Screen& s, int kind, double x, double y, int sz) {
    // Only the sprite row and the vertical extent, and for end-on bolts also the left edge, follow
    // sz. The width of the target stays that of the sprite column.
    const int X = s.X(x), Y = s.Y(y), h = sz / 2, row = TypCon_Bolt_Sprite_Row(sz);
    const char* file = "screws.bmp";
    if (kind == 0)
        pxDrawPartialTransparentDIB(file, 1, row, -1, -1, X - 13, Y - h, X, Y + 1 + h, 201, -1, 255, 0, 0);
    else if (kind == 1)
        pxDrawPartialTransparentDIB(file, 16, row, -1, -1, X, Y - h, X + 21, Y + 1 + h, 201, -1, 255, 0, 0);
    else
        pxDrawPartialTransparentDIB(file, 37, row, -1, -1, X - h, Y - h, X - h + 26, Y + 2 + h, 201, -1, 255, 0, 0);
}

// One output, the list or the screen; the drawing below calls it per part.
struct Output {
    FILE* list;       // null: the screen
    Screen screen{};
    int bolt_size = 3;  // pixels
    double d = 0.0;     // bolt diameter, mm
};

void Draw_Main(const Output& out, const TypConRecord* rec, const TypConPlacement& m) {
    const Outline o = Main_Outline(m);
    if (out.list) {
        List_Label(out.list, -m.b / 2.0, -0.2 * (m.tf + m.r), rec->MainBeam.Kind == 2 ? rec->MainBeam.Name : "");
        std::fputs("20 41\n 21 1\n 4 3\n", out.list);
        List_Polygon(out.list, o);
        return;
    }
    const Screen& s = out.screen;
    // Painted back to front: the copies shifted by two pixels and by one remain visible only along
    // the right and lower edges, as a shadow.
    pxFgc(g_colours.outer);
    Screen_Fill(s, o, 2, 2);
    pxFgc(g_colours.grey);
    Screen_Fill(s, o, 1, 1);
    pxFgc(g_colours.face);
    Screen_Fill(s, o);
    // Highlights one pixel inside the edges facing up or left.
    pxFgc(WHITE_CI);
    pxLine(s.X(o[0].first) + 1, s.Y(0) + 1, s.X(o[19].first) - 1, s.Y(0) + 1);
    pxLine(s.X(o[0].first) + 1, s.Y(0) + 1, s.X(o[1].first) + 1, s.Y(m.tf) - 1);
    pxLine(s.X(o[8].first) + 1, s.Y(m.h - m.tf) + 1, s.X(o[9].first) + 1, s.Y(m.h) - 1);
    pxLine(s.X(o[4].first) + 1, s.Y(o[4].second), s.X(o[5].first) + 1, s.Y(o[5].second));
    pxLine(s.X(o[5].first) + 1, s.Y(o[5].second), s.X(o[6].first) + 1, s.Y(o[6].second));
    pxLine(s.X(o[6].first) + 1, s.Y(o[6].second), s.X(o[7].first) + 1, s.Y(o[7].second));
    pxLine(s.X(o[8].first) + 1, s.Y(o[8].second) + 1, s.X(o[7].first), s.Y(o[7].second) + 1);
    pxLine(s.X(o[11].first), s.Y(o[11].second) + 1, s.X(o[12].first) - 1, s.Y(o[12].second) + 1);
    // The hatch goes over the face and the highlights, and the black outline comes after it so
    // that its lines stay unbroken.
    pxFgc(g_colours.hatch);
    pxSUFA(kHatch);
    Screen_Fill(s, o);
    pxSFA(0);
    pxFgc(BLACK_CI);
    Screen_Outline(s, o, true);
}

void Draw_Beam(const Output& out, const TypConRecord* rec, const TypConPlacement& m, const TypConSidePlacement& p,
               double sign) {
    const Outline o = Beam_Outline(p, sign);
    // The flanges stop where their own edge of the beam stops. With k = 1 the upper flange ends at
    // the notch, x_N, while the lower one runs on to the beam end, x_E.
    const double x_top = p.k == 0 ? p.x_E : p.x_N;
    const double x_bottom = p.k == 2 || p.k == 4 ? p.x_N : p.x_E;
    const TypConSection& beam = sign < 0.0 ? rec->LeftBeam : rec->RightBeam;
    if (out.list) {
        // A missing beam counts with flange thickness 0. With beams on both sides each name stands
        // the mean thickness above its own beam: 8.5 and 11.5 give 10 mm.
        const double tf_L = m.left.beam ? m.left.tf : 0.0, tf_R = m.right.beam ? m.right.tf : 0.0;
        const char* name = beam.Kind == 2 ? beam.Name : "";
        if (sign < 0.0)
            List_Label(out.list, p.x_F, m.right.beam ? p.y_T - (tf_L + tf_R) / 2.0 : p.y_T - tf_L, name);
        else
            List_Label(out.list, p.x_E, m.left.beam ? p.y_T - (tf_R + tf_L) / 2.0 : p.y_T - tf_R / 2.0, name);
        std::fputs("20 59\n", out.list);
        List_Polygon(out.list, o);
        std::fputs("20 11\n", out.list);
        // The outline above is one area for web and flanges, so the flanges are laid over it as
        // separate rectangles.
        List_Polygon(out.list, Rect_Outline(p.x_F, p.y_T, x_top, p.y_T + p.tf));
        List_Polygon(out.list, Rect_Outline(p.x_F, p.y_B - p.tf, x_bottom, p.y_B));
        return;
    }
    const Screen& s = out.screen;
    pxFgc(g_colours.beam);
    Screen_Fill(s, o);
    const int xa = s.X(p.x_F), xt = s.X(x_top), xb = s.X(x_bottom);
    const int top = s.Y(p.y_T), under = s.Y(p.y_T + p.tf);
    pxFgc(g_colours.band);
    // Starts at top + 2 because the next pixel row below the outline is kept for the highlight. A
    // flange only two pixels thick gets no band line.
    for (int y = top + 2; y < under; ++y) pxLine(xa, y, xt, y);
    pxFgc(g_colours.face);
    pxLine(xa, top + 1, xt, top + 1);
    pxFgc(BLACK_CI);
    pxLine(xa, under, xt, under);
    pxFgc(g_colours.shade1);
    pxLine(xa, under + 1, xt, under + 1);
    pxLine(xa, under + 2, xt, under + 2);
    pxFgc(g_colours.shade2);
    pxLine(xa, under + 3, xt, under + 3);
    pxLine(xa, under + 4, xt, under + 4);
    // The lower flange repeats the scheme with its own end xb, which differs from xt when only the
    // top is notched.
    const int bottom = s.Y(p.y_B), over = s.Y(p.y_B - p.tf);
    pxFgc(g_colours.grey);
    pxLine(xa, bottom + 1, xb, bottom + 1);
    pxFgc(g_colours.outer);
    pxLine(xa, bottom + 2, xb, bottom + 2);
    pxFgc(g_colours.band);
    for (int y = over + 2; y < bottom; ++y) pxLine(xa, y, xb, y);
    pxFgc(g_colours.face);
    pxLine(xa, over + 1, xb, over + 1);
    pxFgc(BLACK_CI);
    pxLine(xa, over, xb, over);
    // Drawn open, so no line closes the beam at x_F and it reads as cut off there.
    Screen_Outline(s, o, false);
}

void Draw_Element(const Output& out, const TypConRecord* rec, const TypConPlacement& m, const TypConSidePlacement& p,
                  double sign) {
    const double web = sign * m.tw / 2.0;
    const Outline o = Rect_Outline(p.far_edge, p.y1, web, p.y2);
    const TypConElement& el = sign < 0.0 ? rec->LeftElement : rec->RightElement;
    const bool angle = rec->Type == 0 || rec->Type == 1;
    // The angle's leg on the main web, seen as a strip. With tw = 8 and AngleT = 10 on the left it
    // runs from −14 to −4.
    const Outline leg = Rect_Outline(web + sign * el.AngleT, p.y1, web, p.y2);
    if (out.list) {
        const double tf_sum = (m.left.beam ? m.left.tf : 0.0) + (m.right.beam ? m.right.tf : 0.0);
        const char* name = el.Kind == 1 ? el.Name : "";
        // The left side is labelled with the section name whatever the type. On the right the type
        // decides: the name for 0 and 1, the plate's size for 3.
        if (sign < 0.0) {
            List_Label(out.list, 1.5 * p.far_edge, m.left.y_B + 1.5 * tf_sum, name);
        } else if (angle) {
            List_Label(out.list, 1.1 * p.far_edge, m.right.y_B + 0.9 * tf_sum, name);
        } else if (rec->Type == 3) {
            char text[80];
            // Sizes are rounded to whole mm and padded: 160, 90 and 8 give "Blech 160x 90x 8". The
            // buffer size bounds the text.
            std::snprintf(text, sizeof text, " %s %3.0fx%3.0fx%2.0f", "Blech", el.PlateH, el.PlateB, el.PlateT);
            List_Label(out.list, 0.5 * p.far_edge, m.right.y_B + 1.5 * tf_sum, text);
        }
        std::fputs("20 58\n", out.list);
        List_Polygon(out.list, o);
        if (angle) {
            std::fputs("20 11\n", out.list);
            List_Polygon(out.list, leg);
        }
        return;
    }
    const Screen& s = out.screen;
    pxFgc(g_colours.element);
    Screen_Fill(s, o);
    // The far edge is left of the web on one side and right of it on the other. Sorting the two
    // keeps the highlights one pixel inside the element on both.
    const int xl = std::min(s.X(p.far_edge), s.X(web)), xr = std::max(s.X(p.far_edge), s.X(web));
    pxFgc(g_colours.highlight);
    pxLine(xl + 1, s.Y(p.y1) + 1, xr - 1, s.Y(p.y1) + 1);
    pxLine(xl + 1, s.Y(p.y1) + 1, xl + 1, s.Y(p.y2) - 1);
    const int near = s.X(p.near_edge);
    // The highlight beside the near edge is left out when that edge is within two pixels of the
    // web, where it would run into the element's border.
    if (sign < 0.0 && rec->Type <= 2 && near < s.X(web) - 2) pxLine(near + 1, s.Y(p.y1) + 1, near + 1, s.Y(p.y2) - 1);
    pxFgc(BLACK_CI);
    Screen_Outline(s, o, true);
    if (rec->Type <= 2) pxLine(near, s.Y(p.y1), near, s.Y(p.y2));
}

// The list takes the symbol size in model mm, 1.3 times the diameter, so 26 for a 20 mm bolt. The
// screen takes the clamped pixel size.
void Bolt(const Output& out, int kind, double x, double y) {
    if (out.list)
        TypCon_Drawing_Geometry(kind, 1.3 * out.d, x, y);
    else
        Screen_Bolt(out.screen, kind, x, y, out.bolt_size);
}

// The first row's y: the angle cleats' rows start below a stored notch of
// the reference side. A fin plate's beam counts as unnotched, whichever side
// is the reference, so its rows stand where the geometry checks and the
// section views put them.
double First_Row(const TypConRecord* rec) {
    const double e1 = rec->EdgeVert;
    const TypConNotch& L = rec->LeftNotch;
    const TypConNotch& R = rec->RightNotch;
    const bool notch_counts = rec->Type != 3;
    // LayoutFlag names the reference side. With e1 = 50, TopDist = 10, Overhang = 0 and a notch 40
    // deep, the first row is at y = 100, or at 60 for type 3.
    switch (rec->LayoutFlag) {
        case 0: return e1;
        case 1: return e1 + L.TopDist + L.Overhang + (L.Type != 0 && notch_counts ? L.Depth : 0.0);
        case 2: return e1 + R.TopDist + R.Overhang + (R.Type != 0 && notch_counts ? R.Depth : 0.0);
        default: return 0.0;
    }
}

void Draw_Bolts(const Output& out, const TypConRecord* rec, const TypConPlacement& m) {
    const double w = m.tw / 2.0;
    const SharedLayout& L = rec->Layout;
    const TypConSidePlacement& right = m.right;
    switch (rec->Type) {
        case 0: {
            const double y_b = First_Row(rec);
            // The head sits on the outermost layer of its side: the bare web face without a beam,
            // the angle's leg with an element. With tw = 8 and AngleT = 10 that is x = −14. A beam
            // without an element puts it on the web's centre line.
            const double head = !m.left.beam ? -w : m.left.element ? -w - rec->LeftElement.AngleT : 0.0;
            const double nut = !right.beam ? w : right.element ? w + rec->RightElement.AngleT : 0.0;
            for (int i = 0; i < rec->RowsVert; ++i) {
                const double y = y_b + i * rec->PitchVert;
                Bolt(out, 0, head, y);
                Bolt(out, 1, nut, y);
            }
            break;
        }
        case 1: {
            // The rows are measured from the right element's top edge, so without that element or
            // a computed layout no bolt is drawn.
            if (!right.element || L.LayoutRows < 1) break;
            const double t_R = rec->RightElement.AngleT;
            // On the screen the bolts through the main web follow their own count, edge distance
            // and pitch. The list places them in the loop below, at the rows of the end-on bolts.
            if (!out.list) {
                for (int i = 0; i < L.LayoutMainRows; ++i) {
                    const double y = right.y1 + L.LayoutMainEdge + i * L.LayoutMainPitch;
                    Bolt(out, 0, -w, y);
                    Bolt(out, 1, w + t_R, y);
                }
            }
            for (int i = 0; i < L.LayoutRows; ++i) {
                const double y = right.y1 + L.LayoutEdge + i * L.LayoutPitch;
                if (out.list) {
                    Bolt(out, 0, -w, y);
                    Bolt(out, 1, w + t_R, y);
                }
                // Columns are counted from the web face: with w = 4, an edge distance of 50 and a
                // gauge of 60 they stand at x = 54 and 114.
                for (int j = 0; j < L.LayoutCols; ++j) Bolt(out, 2, w + L.LayoutEdgeHor + j * L.LayoutGauge, y);
            }
            break;
        }
        case 2:
            if (!right.element || L.LayoutRows < 1) break;
            for (int i = 0; i < L.LayoutRows; ++i) {
                const double y = right.y1 + L.LayoutEdge + i * L.LayoutPitch;
                Bolt(out, 0, -w, y);
                Bolt(out, 1, right.x_E, y);
            }
            break;
        case 3: {
            const TypConElement& el = rec->RightElement;
            const double y_b = First_Row(rec);
            // Columns start at the beam end, x_E, and go outwards into the beam; rows share the
            // vertical pitch of type 0.
            for (int j = 0; j < el.BoltsHor; ++j)
                for (int i = 0; i < rec->RowsVert; ++i)
                    Bolt(out, 2, right.x_E + el.EdgeHor + j * el.PitchHor, y_b + i * rec->PitchVert);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// The rows of the bitmap are 24 pixels apart: size 3 starts at row 1, size 4 at 25 and size 21 at
// 433. A size outside 3 to 21 would point outside that range.
int TypCon_Bolt_Sprite_Row(int sz) { return 24 * sz - 71; }

void TypCon_Reset_Scaled_Drawing() {
    // The flag is what brings the lookup back; clearing the table alone would leave all colours at
    // index 0.
    g_first_call = true;
    g_colours = DrawColours{};
}

void TypCon_Scaled_Drawing(TypConRecord* record, TypConBolt* bolt, int x1, int y1, int x2, int y2) {
    Fill_Colours();
    FILE* list = TypCon_Module().TypConPlotStream;
    if (!list) {
        // The old messages must go before the placement check below enters its new findings. A
        // negative button id is skipped.
        TypCon_Clear_Messages();
        if (TypCon_Message_Button_Id() >= 0) Change_Activity_PS(TypCon_Message_Button_Id(), -1);
        pxFgc(g_colours.background);
        pxRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    }
    TypConPlacement m{};
    // The list's block is opened only after this return, so a failed placement leaves no block
    // without its closing −1.
    if (!TypCon_Place_And_Check(record, bolt, &m)) return;

    // The extents start from the main beam and only grow. Its width and height must be above zero,
    // as both are divided by below.
    double top = 0.0, bottom = m.h, left = -m.b / 2.0, right = m.b / 2.0;
    if (m.left.beam) {
        top = std::min(top, m.left.y_T);
        bottom = std::max(bottom, m.left.y_B);
        left = std::min(left, m.left.x_F);
    }
    if (m.right.beam) {
        top = std::min(top, m.right.y_T);
        bottom = std::max(bottom, m.right.y_B);
        right = std::max(right, m.right.x_F);
    }
    const double W_m = right - left, H_m = bottom - top;

    Output out;
    out.list = list;
    out.d = bolt->D;
    if (list) {
        // Fits the drawing into 17 by 6 with its proportions kept. A model of 1000 × 300 mm is
        // limited by the width and gives 17 × 5.1; one of 500 × 400 mm is limited by the height
        // and gives 7.5 × 6.
        double W = 17.0, H = 6.0;
        if (H_m / W_m <= 6.0 / 17.0) {
            H = H_m * (17.0 / W_m);
        } else {
            W = (6.0 / H_m) * W_m;
        }
        // A border of 0.7 in the units of W, turned into model mm: 0.7 · 1000 / 17 is about 41 mm.
        const double margin = 0.7 * W_m / W;
        Stream_Printf(list, "#SETFLAGS\n");
        Stream_Printf(list, " %d\n\n", 4295);
        Stream_Printf(list, "\n#SHOWGRAFIC\n");
        Stream_Printf(list, "1 0 0\n");
        std::fputs(cp850(" Maßstäbliche Darstellung\n"), list);
        Stream_Printf(list, "0 0 0\n");
        Stream_Printf(list, "%d\n", static_cast<int>(W * H * 1710.0));
        // The bottom comes before the top and is the larger number, since y grows downwards.
        Stream_Printf(list, "%f %f %f %f\n", left - margin, right + margin, bottom + margin, top - margin);
    } else {
        const int vm = x2 - x1 < 501 ? 20 : 60, hm = x2 - x1 < 501 ? 30 : 80;
        Screen& s = out.screen;
        // The smaller scale wins so that both directions fit. A rectangle of 800 × 600 pixels
        // leaves 640 × 480 inside the margins; for 1000 × 300 mm that gives min(1.6, 0.64) = 0.64.
        s.scale = std::min((y2 - y1 - 2 * vm) / H_m, (x2 - x1 - 2 * hm) / W_m);
        s.cx = (x1 + x2) / 2;
        s.cy = (y1 + y2) / 2;
        s.mx = (left + right) / 2.0;
        s.my = (top + bottom) / 2.0;
        // A 20 mm bolt at scale 0.64 gives 19.2 and so 19 pixels. The clamp keeps the size within
        // the rows of the bolt bitmap.
        const int sz = static_cast<int>(static_cast<float>(1.5 * bolt->D * s.scale));
        out.bolt_size = std::clamp(sz, 3, 21);
    }

    Draw_Main(out, record, m);
    // An element is drawn only together with its beam, and after it, so that it covers the beam's
    // end.
    if (m.left.beam) {
        Draw_Beam(out, record, m, m.left, -1.0);
        if (m.left.element) Draw_Element(out, record, m, m.left, -1.0);
    }
    if (m.right.beam) {
        Draw_Beam(out, record, m, m.right, 1.0);
        if (m.right.element) Draw_Element(out, record, m, m.right, 1.0);
    }
    Draw_Bolts(out, record, m);
    // Ends the graphic block; it must follow the last bolt.
    if (list) std::fputs("-1\n\n", list);
}
