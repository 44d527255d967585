// Screen sketches of a fastener; see fastener_screen_sketch.h.
//
// The sketch stands on the joint: the part under the head spans y - t_head
// to y, the gap y to y + gap, the part under the nut y + gap to
// y + gap + t_nut. The bolt's head lies above, its nut below:
//
//            ___
//           |   |  head (t_k)          rivet: half discs of d0/2 + d0/5
//         =========  washer (both sides only)
//           |   |  part under the head
//           |   |  gap
//           |   |  part under the nut
//         =========  washer
//           |   |  nut (t_m), the shank t_m/2 beyond it
//            \_/   thread step 0.15 d

#include "drawing/fastener_screen_sketch.h"

#include <cstdlib>
#include <initializer_list>

#include "component/bolt_group.h"
#include "drawing/screen_colours.h"
#include "drawing/screen_primitives.h"
#include "material/fastener_record.h"
#include "platform/window/drawing.h"

namespace {

// A closed polygon filled in the colour and outlined black.
void Outlined_Polygon(int n, int* px, int* py, int colour) {
    pxFgc(colour);
    pxFill(n, px, py);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pxTkLn(px[i], py[i], px[j], py[j], 1);
    }
}

void Outlined_Rectangle(int x1, int y1, int x2, int y2, int colour) {
    int px[4] = {x1, x2, x2, x1};
    int py[4] = {y1, y1, y2, y2};
    Outlined_Polygon(4, px, py, colour);
}

struct Pixels {
    double scale;
    int operator()(double mm) const { return Round_Int(scale * mm); }
};

void Bolt_Sketch(int x, int y, const Pixels& P, const FastenerRecord* f, int t_head, int t_nut, int gap) {
    const ScreenColours& sc = Screen_Colours;
    const bool anchor = f->kind == kFastenerAnchor;
    const int r = P(f->d * 0.5);
    const int rp = P(f->d_p * 0.5);
    const int step = anchor ? 0 : P(0.15 * f->d);
    const int tp = P(f->t_p);
    const int tk = P(f->t_k);
    const int tm = P(f->t_m);
    const int e = P(f->e);
    const int yt = y - t_head;          // top of the part under the head
    const int yb = y + gap + t_nut;     // bottom of the part under the nut
    const bool head_sunk = f->countersunk && f->head_countersink > 0.001;
    const bool nut_sunk = f->countersunk && f->nut_countersink > 0.001;
    const bool threaded = f->threaded_hole && !anchor;

    // Where the shank begins and ends.
    int top = yt;
    if (anchor) top = yt - tp - tm - tm / 2;
    int end = yb;
    if (threaded) end = y + P(f->embedment_depth);
    else if (!nut_sunk) end = yb + tp + tm + tm / 2;

    if (anchor) {
        // A reduced end of 0.15 d at the bottom.
        const int red = P(0.15 * f->d);
        const int ye = end - red;
        int px[8] = {x - r, x + r, x + r, x + r - red, x + r - red, x - r + red, x - r + red, x - r};
        int py[8] = {top, top, ye, ye, end, end, ye, ye};
        Outlined_Polygon(8, px, py, sc.pale_green);
    } else {
        int px[6] = {x - r, x + r, x + r, x + r - step, x - r + step, x - r};
        int py[6] = {top, top, end - step, end, end, end - step};
        Outlined_Polygon(6, px, py, sc.pale_green);
    }

    // Head side.
    if (head_sunk) {
        Screen_Countersunk_Head(x, yt, P(f->countersink_diameter), P(f->head_countersink), 2 * r, sc.pale_green);
    } else if (anchor) {
        Outlined_Rectangle(x - rp, yt - tp, x + rp, yt, sc.pale_red);
        Screen_Hex_Side_View(x, yt - tp, tm, 1, 0, e, sc.pale_green);
    } else {
        int base = yt;
        if (f->washer_sides == 2) {
            Outlined_Rectangle(x - rp, yt - tp, x + rp, yt, sc.pale_red);
            base = yt - tp;
        }
        Screen_Hex_Side_View(x, base, tk, tk / 5, 0, e, sc.pale_green);
    }

    // Nut side.
    if (threaded) return;
    if (nut_sunk) {
        Screen_Countersunk_Head(x, yb, P(f->countersink_diameter), -P(f->nut_countersink), 2 * r, sc.pale_green);
        return;
    }
    Outlined_Rectangle(x - rp, yb, x + rp, yb + tp, sc.pale_red);
    const int chamfer = P(0.15 * f->t_m);
    Screen_Hex_Side_View(x, yb + tp, -tm, chamfer > 0 ? chamfer : 1, 0, e, sc.pale_green);
}

void Pin_Sketch(int x, int y, const Pixels& P, const FastenerRecord* f, int t_head, int t_nut, int gap, int t_outer) {
    const int r = P(f->pin_diameter * 0.5);
    const int c = P(0.15 * f->pin_diameter);
    const int top = y - t_head - t_outer;
    const int bottom = y + gap + t_nut;
    int px[8] = {x - r + c, x + r - c, x + r, x + r, x + r - c, x - r + c, x - r, x - r};
    int py[8] = {top, top, top + c, bottom - c, bottom, bottom, bottom - c, top + c};
    Outlined_Polygon(8, px, py, Screen_Colours.pale_green);
    const int mid = (top + bottom) / 2;
    Screen_Dimension_Line(x - r, mid, x + r, mid, "d", 0);
}

void Rivet_Sketch(int x, int y, const Pixels& P, const FastenerRecord* f, int t_head, int t_nut, int gap) {
    const ScreenColours& sc = Screen_Colours;
    const int r = P(f->d0 * 0.5);
    const int s = P(f->d0 / 5.0);
    const bool sunk = f->countersunk != 0;
    const int hs = sunk ? P(f->head_countersink) : 0;
    const int ns = sunk ? P(f->nut_countersink) : 0;
    const int yt = y - t_head;
    const int yb = y + gap + t_nut;
    Outlined_Rectangle(x - r, yt + hs, x + r, yb - ns, sc.pale_green);
    if (sunk) {
        const int cd = P(f->countersink_diameter);
        Screen_Countersunk_Head(x, yt, cd, hs, 2 * r, sc.pale_green);
        Screen_Countersunk_Head(x, yb, cd, -ns, 2 * r, sc.pale_green);
    } else {
        const int R = r + s;
        Screen_Arc(x, yt, R, 180.0, 180.0, sc.pale_green, sc.black, 1);
        Screen_Arc(x, yb, R, 0.0, 180.0, sc.pale_green, sc.black, 1);
    }
    pxFgc(sc.black);
    for (int side : {-1, 1}) {
        pxTkLn(x + side * r, yt + hs, x + side * (r + s), yt + hs, 1);
        pxTkLn(x + side * r, yb - ns, x + side * (r + s), yb - ns, 1);
    }
    const int above = yt - (sunk ? 0 : r + s) - 10;
    Screen_Dimension_Line(x - r, above, x + r, above, "d0", 0);
}

}  // namespace

void Screen_Fastener_Sketch(int x, int y, double scale, const FastenerRecord* f, int t_head, int t_nut, int gap,
                            int t_outer) {
    if (f == nullptr) return;
    KeepForeground keep;
    const Pixels P{scale};
    switch (f->kind) {
        case kFastenerBolt:
        case kFastenerInjection:
        case kFastenerAnchor: Bolt_Sketch(x, y, P, f, t_head, t_nut, gap); break;
        case kFastenerPin: Pin_Sketch(x, y, P, f, t_head, t_nut, gap, t_outer); break;
        case kFastenerRivet: Rivet_Sketch(x, y, P, f, t_head, t_nut, gap); break;
        default: break;
    }
}

void Screen_Hex_Side_View(int x, int y, int height, int top_chamfer, int bottom_chamfer, int width, int colour) {
    KeepForeground keep;
    const int w2 = width / 2;
    const int w4 = width / 4;
    const int c = width / 12;
    const int dir = height >= 0 ? -1 : 1;  // towards the far end
    const int far = y + dir * std::abs(height);
    const int cy = dir * c;
    int px[8] = {x - w2 + c, x + w2 - c, x + w2, x + w2, x + w2 - c, x - w2 + c, x - w2, x - w2};
    int py[8] = {y, y, y + cy, far - cy, far, far, far - cy, y + cy};
    Outlined_Polygon(8, px, py, colour);
    pxFgc(Screen_Colours.black);
    pxTkLn(x - w4, y, x - w4, far, 1);
    pxTkLn(x + w4, y, x + w4, far, 1);
    if (top_chamfer > 0) {
        pxTkLn(x - w4, far - cy, x - w4 - c, far, 1);
        pxTkLn(x + w4, far - cy, x + w4 + c, far, 1);
    }
    if (bottom_chamfer > 0) {
        pxTkLn(x - w4, y + cy, x - w4 - c, y, 1);
        pxTkLn(x + w4, y + cy, x + w4 + c, y, 1);
    }
}

void Screen_Countersunk_Head(int x, int y, int top_width, int depth, int bottom_width, int colour) {
    KeepForeground keep;
    int px[4] = {x - bottom_width / 2, x + bottom_width / 2, x + top_width / 2, x - top_width / 2};
    int py[4] = {y + depth, y + depth, y, y};
    Outlined_Polygon(4, px, py, colour);
}
