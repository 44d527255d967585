// The drawing primitives: each forwards to the installed screen device; the
// window layer's own device (CairoScreenDevice) paints on the screen surface.
//
// Invariants: the drawing state lives here, not in a device, so a test's
// device derived from CairoScreenDevice shares it. One-pixel lines, circle
// outlines, masks and bitmaps are set pixel by pixel (exact and the same on
// every machine); filled figures, thick lines and arcs go through cairo
// without antialiasing. Every painted pixel passes Put(): the clip rectangle
// and the raster operation act in that one place (cairo's figures are first
// rendered into a coverage mask and then put pixel by pixel).

#include "platform/window/drawing.h"

#include "platform/window/screen.h"
#include "platform/window/screen_device.h"
#include "platform/window/screen_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

DrawState state;
ScreenDevice* device = nullptr;  // a test's device; null for the program's own

ScreenDevice* Device() { return device != nullptr ? device : &Own_Screen_Device(); }

// The dash pattern of the line style as 32 pixels, highest bit first.
unsigned Line_Pattern() {
    if (state.user_line_on) return state.user_line;
    switch (state.line_style) {
    case 1: return 0xFFF1FFC7u;   // dashes of about 6 on, 3 off
    case 2: return 0xAAAAAAAAu;   // dotted
    case 3: return 0xFFF8E3F8u;   // dash dot
    case 4: return 0xCCCCCCCCu;   // fine dashes
    default: return 0xFFFFFFFFu;
    }
}

// Bresenham's line, both ends included, with the dash pattern counted from the
// first point. Only the steps that can reach the clip rectangle are taken:
// the line is stepped along its major axis, and the state at any step has a
// closed form (the minor coordinate has moved by m_i = floor((2 i d_minor +
// d_major) / (2 d_major)) after i steps), so the first step inside is reached
// at once. A line of any length and any end points (far off the screen)
// then costs no more than the screen's size; the arithmetic is 64-bit, and
// 128-bit where two differences are multiplied, so nothing can overflow.
void Thin_Line(Painter& p, int x1, int y1, int x2, int y2) {
    const unsigned pattern = Line_Pattern();
    using Wide = __int128;
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long ady = std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const bool x_major = dx >= ady;
    const long long major = x_major ? dx : ady, minor = x_major ? ady : dx;
    // The minor coordinate's move after i steps.
    const auto moved = [&](long long i) -> long long {
        if (major == 0) return 0;
        return static_cast<long long>((2 * static_cast<Wide>(i) * minor + major) / (2 * static_cast<Wide>(major)));
    };
    // The steps whose major coordinate lies in [lo, hi] (start a, direction s).
    const auto major_range = [&](long long a, int s, long long lo, long long hi, long long* first, long long* last) {
        *first = std::max(*first, s > 0 ? lo - a : a - hi);
        *last = std::min(*last, s > 0 ? hi - a : a - lo);
    };
    long long first = 0, last = major;
    const long long mx = x_major ? x1 : y1, my = x_major ? y1 : x1;
    const int smx = x_major ? sx : sy, smy = x_major ? sy : sx;
    major_range(mx, smx, x_major ? p.clip_x1() : p.clip_y1(), x_major ? p.clip_x2() : p.clip_y2(), &first, &last);
    // The minor move grows with i: the steps whose minor coordinate lies
    // inside form one run, found by halving.
    const long long minor_lo = x_major ? p.clip_y1() : p.clip_x1(), minor_hi = x_major ? p.clip_y2() : p.clip_x2();
    const long long need_lo = smy > 0 ? minor_lo - my : my - minor_hi;  // least move inside
    const long long need_hi = smy > 0 ? minor_hi - my : my - minor_lo;  // greatest move inside
    if (first > last || need_hi < 0) return;
    const auto least_step_moving = [&](long long at_least, long long from, long long to) {
        // The least i in [from, to + 1] with moved(i) >= at_least.
        while (from <= to) {
            const long long mid = from + (to - from) / 2;
            if (moved(mid) >= at_least) {
                to = mid - 1;
            } else {
                from = mid + 1;
            }
        }
        return from;
    };
    if (need_lo > 0) first = least_step_moving(need_lo, first, last);
    last = std::min(last, least_step_moving(need_hi + 1, first, last) - 1);
    for (long long i = first; i <= last; ++i) {
        if ((pattern >> (31 - (i % 32))) & 1u) {
            const long long a = mx + smx * i, b = my + smy * moved(i);
            p.Put(static_cast<int>(x_major ? a : b), static_cast<int>(x_major ? b : a));
        }
    }
}

// Renders a cairo figure (built by the function in screen coordinates, pixel
// centres at +0.5) into a coverage mask over the clip rectangle and puts the
// covered pixels. stroke_width 0 fills, else strokes with that width.
template <class Path>
void Cover(Painter& p, Path path, double stroke_width) {
    const int w = p.clip_x2() - p.clip_x1() + 1, h = p.clip_y2() - p.clip_y1() + 1;
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* probe = cairo_create(scratch);
    path(probe);
    double ex1, ey1, ex2, ey2;
    if (stroke_width > 0) {
        cairo_set_line_width(probe, stroke_width);
        cairo_stroke_extents(probe, &ex1, &ey1, &ex2, &ey2);
    } else {
        cairo_fill_extents(probe, &ex1, &ey1, &ex2, &ey2);
    }
    cairo_destroy(probe);
    cairo_surface_destroy(scratch);
    // The extents are screen coordinates; the mask's lie inside the clip.
    ex1 -= p.clip_x1();
    ex2 -= p.clip_x1();
    ey1 -= p.clip_y1();
    ey2 -= p.clip_y1();
    const int mx1 = std::max(0, static_cast<int>(std::floor(ex1)) - 1);
    const int my1 = std::max(0, static_cast<int>(std::floor(ey1)) - 1);
    const int mx2 = std::min(w - 1, static_cast<int>(std::ceil(ex2)) + 1);
    const int my2 = std::min(h - 1, static_cast<int>(std::ceil(ey2)) + 1);
    if (mx1 > mx2 || my1 > my2) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, mx2 - mx1 + 1, my2 - my1 + 1);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -p.clip_x1() - mx1, -p.clip_y1() - my1);
    path(cr);
    if (stroke_width > 0) {
        cairo_set_line_width(cr, stroke_width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_stroke(cr);
    } else {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y <= my2 - my1; ++y)
        for (int x = 0; x <= mx2 - mx1; ++x)
            if (data[y * stride + x] >= 128) p.Put_Fill(p.clip_x1() + mx1 + x, p.clip_y1() + my1 + y);
    cairo_surface_destroy(mask);
}

}  // namespace

DrawState& Draw_State() { return state; }

void Draw_State_Reset() {
    state = DrawState{};
    state.clip_x2 = NPIXEL_X() - 1;
    state.clip_y2 = NPIXEL_Y() - 1;
    Init_RFont();
}

void Set_Screen_Device(ScreenDevice* d) { device = d; }
ScreenDevice* Screen_Device() { return Device(); }

// --- the primitives ---------------------------------------------------------

void pxFgc(int colour) { Device()->Fgc(colour); }
void pxQFgc(int* colour) {
    const int c = Device()->QFgc();
    if (colour) *colour = c;
}
void pxBgc(int colour) { Device()->Bgc(colour); }
void pxCls() { Device()->Cls(); }
int pxSBop(int operation) { return Device()->SBop(operation); }
void pxView(int x1, int y1, int x2, int y2) { Device()->View(x1, y1, x2, y2); }
void pxQVwp(int* x1, int* y1, int* x2, int* y2) { Device()->QVwp(x1, y1, x2, y2); }
void pxSLn(int style) { Device()->SLn(style); }
void pxSULn(unsigned pattern) { Device()->SULn(pattern); }
void pxLine(int x1, int y1, int x2, int y2) { Device()->Line(x1, y1, x2, y2); }
void pxTkLn(int x1, int y1, int x2, int y2, int width) { Device()->TkLn(x1, y1, x2, y2, width); }
void pxDot(int x, int y) { Device()->Dot(x, y); }
void pxSFA(int style) { Device()->SFA(style); }
void pxSUFA(const int* rows) { Device()->SUFA(rows); }
void pxRect(int x1, int y1, int x2, int y2) { Device()->Rect(x1, y1, x2, y2); }
void pxFill(int n, const int* x, const int* y) { Device()->Fill(n, x, y); }
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) { Device()->Tri(x1, y1, x2, y2, x3, y3); }
void pxCrcl(int x, int y, int r) { Device()->Crcl(x, y, r); }
void pxArc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) {
    Device()->Arc(a, b, cx, cy, x1, y1, x2, y2, flag);
}
void pxMask(int x1, int y1, int x2, int y2, const void* rows, int mode) { Device()->Mask(x1, y1, x2, y2, rows, mode); }
void pxSFnt(int font) { Device()->SFnt(font); }
void pxText(int x, int y, const char* text, int length) { Device()->Text(x, y, text, length); }
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    Device()->BTxt(x1, y1, x2, y2, text, length, code);
}
int pxBuff(int mode) { return Device()->Buff(mode); }
void pxFlsh() { Device()->Flsh(); }
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    int w = 0, h = 0;
    Query_DIB_Size(file, &w, &h);
    Device()->Bitmap(file, 0, 0, w - 1, h - 1, x1, y1, x2, y2, false, 0, 0, 0, 0, 0);
}
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int key_index, int flag, int r, int g,
                          int b) {
    // The whole bitmap: the source is its full size, whatever the destination.
    int w = 0, h = 0;
    Query_DIB_Size(file, &w, &h);
    Device()->Bitmap(file, 0, 0, w - 1, h - 1, x1, y1, x2, y2, true, key_index, flag, r, g, b);
}
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                 int y2, int key_index, int flag, int r, int g, int b) {
    Device()->Bitmap(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, true, key_index, flag, r, g, b);
}

// --- the layer's device -----------------------------------------------------

void ScreenStateDevice::Fgc(int colour) { state.foreground = colour; }
int ScreenStateDevice::QFgc() { return state.foreground; }
void ScreenStateDevice::Bgc(int colour) { state.background = colour; }

void CairoScreenDevice::Cls() {
    Painter p;
    p.Set_Rgb(Colour_Rgb(state.background));
    for (int y = p.clip_y1(); y <= p.clip_y2(); ++y)
        for (int x = p.clip_x1(); x <= p.clip_x2(); ++x) p.Put(x, y);
}

int ScreenStateDevice::SBop(int operation) {
    const int old = state.operation;
    state.operation = operation == 3 ? 3 : 0;
    return old;
}

void ScreenStateDevice::View(int x1, int y1, int x2, int y2) {
    state.clip_x1 = std::min(x1, x2);
    state.clip_x2 = std::max(x1, x2);
    state.clip_y1 = std::min(y1, y2);
    state.clip_y2 = std::max(y1, y2);
}

void ScreenStateDevice::QVwp(int* x1, int* y1, int* x2, int* y2) {
    if (x1) *x1 = state.clip_x1;
    if (y1) *y1 = state.clip_y1;
    if (x2) *x2 = state.clip_x2;
    if (y2) *y2 = state.clip_y2;
}

void ScreenStateDevice::SLn(int style) {
    state.line_style = style;
    state.user_line_on = false;
}

void ScreenStateDevice::SULn(unsigned pattern) {
    state.user_line = pattern;
    state.user_line_on = true;
}

void CairoScreenDevice::Line(int x1, int y1, int x2, int y2) {
    Painter p;
    Thin_Line(p, x1, y1, x2, y2);
}

void CairoScreenDevice::TkLn(int x1, int y1, int x2, int y2, int width) {
    if (width <= 1) {
        Line(x1, y1, x2, y2);
        return;
    }
    Painter p;
    const bool saved = state.fill_pattern_on;
    state.fill_pattern_on = false;
    Cover(p, [&](cairo_t* cr) {
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    }, width);
    state.fill_pattern_on = saved;
}

void CairoScreenDevice::Dot(int x, int y) {
    Painter p;
    p.Put(x, y);
}

void ScreenStateDevice::SFA(int style) {
    if (style == 0) state.fill_pattern_on = false;
}

void ScreenStateDevice::SUFA(const int* rows) {
    if (rows == nullptr) return;
    std::memcpy(state.fill_rows, rows, sizeof state.fill_rows);
    state.fill_pattern_on = true;
}

void CairoScreenDevice::Rect(int x1, int y1, int x2, int y2) {
    Painter p;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) p.Span(std::min(x1, x2), std::max(x1, x2), y);
}

void CairoScreenDevice::Fill(int n, const int* x, const int* y) {
    if (n < 3 || x == nullptr || y == nullptr) return;
    Painter p;
    Cover(p, [&](cairo_t* cr) {
        cairo_move_to(cr, x[0] + 0.5, y[0] + 0.5);
        for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i] + 0.5, y[i] + 0.5);
        cairo_close_path(cr);
    }, 0);
}

void CairoScreenDevice::Tri(int x1, int y1, int x2, int y2, int x3, int y3) {
    const int x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    Fill(3, x, y);
}

// The midpoint circle: the pixels nearest the circle of radius r.
void CairoScreenDevice::Crcl(int cx, int cy, int r) {
    if (r < 0) return;
    Painter p;
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& q : pts) p.Put(cx + q[0], cy + q[1]);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void CairoScreenDevice::Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int) {
    Painter p;
    const bool saved = state.fill_pattern_on;
    state.fill_pattern_on = false;
    // Screen y runs down: angles are taken with y flipped, so "counter-clockwise
    // on the screen" is the mathematical sense.
    const double t1 = std::atan2(-(y1 - cy), x1 - cx);
    double t2 = std::atan2(-(y2 - cy), x2 - cx);
    if (t2 <= t1) t2 += 2 * M_PI;
    const double r = std::hypot(x1 - cx, y1 - cy);
    const double ra = (a > 0 && b > 0) ? a : r, rb = (a > 0 && b > 0) ? b : r;
    if (ra <= 0 || rb <= 0) {
        state.fill_pattern_on = saved;
        return;
    }
    Cover(p, [&](cairo_t* cr) {
        const int steps = 64;
        for (int i = 0; i <= steps; ++i) {
            const double t = t1 + (t2 - t1) * i / steps;
            const double px = cx + ra * std::cos(t) + 0.5, py = cy - rb * std::sin(t) + 0.5;
            if (i == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
    }, 1.0);
    state.fill_pattern_on = saved;
}

void CairoScreenDevice::Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) {
    if (rows == nullptr) return;
    Painter p;
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
    const int bits = mode == 2 ? 16 : 8;
    for (int k = 0; k < h; ++k) {
        const unsigned row = mode == 2 ? static_cast<const unsigned short*>(rows)[k]
                                       : static_cast<const unsigned char*>(rows)[k];
        for (int i = 0; i < std::min(w, bits); ++i)
            if ((row >> (bits - 1 - i)) & 1u) p.Put(left + i, top + k);
    }
}

void ScreenStateDevice::SFnt(int font) { Set_RFont(font); }

int ScreenStateDevice::Buff(int mode) {
    const int old = state.buffering;
    state.buffering = mode < 0 ? -1 : mode;
    if (old >= 0 && state.buffering < 0) Screen_Show_Now();
    return old;
}

void ScreenStateDevice::Flsh() { Screen_Show_Now(); }

void CairoScreenDevice::Save(int x, int y, int width, int height, unsigned char* pixels) {
    int stride = 0;
    const std::uint32_t* screen = Screen_Pixels(&stride);
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels + static_cast<std::size_t>(row) * width * 4, screen + (y + row) * stride + x,
                    static_cast<std::size_t>(width) * 4);
}

void CairoScreenDevice::Restore(int x, int y, int width, int height, const unsigned char* pixels) {
    if (width <= 0 || height <= 0) return;
    int stride = 0;
    std::uint32_t* screen = Screen_Pixels(&stride);
    for (int row = 0; row < height; ++row)
        std::memcpy(screen + (y + row) * stride + x, pixels + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    Screen_Pixels_Changed(x, y, x + width - 1, y + height - 1);
}

// --- saving the screen ------------------------------------------------------

struct SavedScreen {
    int x, y, width, height;
    std::vector<unsigned char> pixels;
};

namespace {

// The rectangle clipped to the screen; false when nothing of it is left.
bool Clip_To_Screen(int x1, int y1, int x2, int y2, int* x, int* y, int* w, int* h) {
    const int l = std::max(0, std::min(x1, x2)), t = std::max(0, std::min(y1, y2));
    const int r = std::min(NPIXEL_X() - 1, std::max(x1, x2)), b = std::min(NPIXEL_Y() - 1, std::max(y1, y2));
    *x = l;
    *y = t;
    *w = r - l + 1;
    *h = b - t + 1;
    return *w > 0 && *h > 0;
}

}  // namespace

SavedScreen* Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    auto* saved = new SavedScreen{0, 0, 0, 0, {}};
    if (Clip_To_Screen(x1, y1, x2, y2, &saved->x, &saved->y, &saved->width, &saved->height)) {
        saved->pixels.resize(static_cast<std::size_t>(saved->width) * saved->height * 4);
        Device()->Save(saved->x, saved->y, saved->width, saved->height, saved->pixels.data());
    } else {
        saved->width = saved->height = 0;
    }
    return saved;
}

void Restore_Screen_Rectangle(SavedScreen* saved) {
    if (saved == nullptr) return;
    if (saved->width > 0) Device()->Restore(saved->x, saved->y, saved->width, saved->height, saved->pixels.data());
    delete saved;
}

void Free_Screen_Rectangle(SavedScreen* saved) { delete saved; }

void pxQSvR(int x1, int y1, int x2, int y2, int* a, int* size) {
    int x, y, w, h;
    const bool any = Clip_To_Screen(x1, y1, x2, y2, &x, &y, &w, &h);
    if (a) *a = 0;
    if (size) *size = any ? w * h * 4 : 0;
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
    int x, y, w, h;
    if (buffer && Clip_To_Screen(x1, y1, x2, y2, &x, &y, &w, &h))
        Device()->Save(x, y, w, h, static_cast<unsigned char*>(buffer));
}

void pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
    int x, y, w, h;
    if (buffer && Clip_To_Screen(x1, y1, x2, y2, &x, &y, &w, &h))
        Device()->Restore(x, y, w, h, static_cast<const unsigned char*>(buffer));
}
