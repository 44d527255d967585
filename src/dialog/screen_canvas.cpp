// The screen canvas (see screen_canvas.h). The transform, line width and line
// style are module state; every primitive reads them and rounds the
// transformed points half away from zero. Point arrays of the fills live on
// the stack (72 points at most) or, for caller polygons, for the call.

#include "dialog/screen_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/numeric.h"
#include "dialog/text_width.h"
#include "platform/window/canvas_calls.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"

namespace {

// Five degrees in radians: 72 steps make the full turn, so the circle, disc and dot loops and
// their array sizes depend on this value.
constexpr double kStep5Deg = 0.08726646259971647;
constexpr double kPi = 3.141592653589793;
constexpr int kBoldBit = 0x10000;
constexpr int kAxisFont = 4096;
// The same code Boxed_Text_Code returns for 4 and 4, centred both ways.
constexpr int kCentredCode = 210;

// The member initialisers are the start state; Canvas_Reset restores it by assigning a fresh
// Canvas, so a new setting needs its start value here.
struct Canvas {
    double x0 = 0, y0 = 0, angle = 0, sx = 1.0, sy = 1.0;
    int line_width = 1;
    int line_style = 0;
};
Canvas canvas;

const int kDotRows[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                          0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const int kMotifRows[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                            0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const int kStripeRows[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                             0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};

// The cast cuts towards zero, so negative values need their own branch: -2.5 becomes -3, where
// adding 0.5 would give -2. The value must fit an int.
int Round_Px(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

void To_Pixel_Rounded(double x, double y, int* px, int* py) {
    Canvas_To_Pixel(&x, &y);
    *px = Round_Px(x);
    *py = Round_Px(y);
}

// One edge in the canvas's line width and style, in rounded pixels.
void Pixel_Line(int x1, int y1, int x2, int y2) {
    const int width = canvas.line_width;
    // A width of 0 or less suppresses lines altogether, while Canvas_Dot still sets one pixel.
    if (width <= 0) return;
    // The canvas style is not looked at here; a dashed line of width 1 relies on
    // Set_Canvas_Line_Style having already selected the style through pxSLn.
    if (width == 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    // From here on the width is 2 or 3 and the style is not 0, which keeps the index into the
    // three offsets below in range.
    if (width > 3 || canvas.line_style == 0) {
        pxTkLn(x1, y1, x2, y2, width);
        return;
    }
    const bool shift_y = (y2 - y1) < (x2 - x1);
    // Width 2 uses the offsets 1 and 0, width 3 also -1, so the line through the given points is
    // drawn in both cases.
    const int offsets[3] = {1, 0, -1};
    for (int k = 0; k < width; ++k) {
        // Selecting the style again restarts the dashes, so the parallel lines do not continue
        // each other's pattern.
        Set_Canvas_Line_Style(canvas.line_style);
        const int o = offsets[k];
        if (shift_y) pxLine(x1, y1 + o, x2, y2 + o);
        else pxLine(x1 + o, y1, x2 + o, y2);
    }
}

// Each corner is transformed and rounded on its own, so the shape follows the canvas turn and
// unequal scales. n must not be negative, as it becomes the size of the vectors; the outline is
// given without repeating its first point.
void Fill_World(int n, const double x[], const double y[]) {
    std::vector<int> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) To_Pixel_Rounded(x[i], y[i], &px[i], &py[i]);
    pxFill(n, px.data(), py.data());
}

int Length(const char* text) { return static_cast<int>(std::strlen(text)); }

// The text once, bold in the screen's bold face of the font.
void Text_At(double x, double y, const char* text, int font, bool bold) {
    if (text == nullptr) return;
    int px, py;
    To_Pixel_Rounded(x, y, &px, &py);
    // Despite the names, Pop_RFont selects the font and Push_RFont brings back the previous one.
    // The null test stands before the pair so that an early return cannot leave the font changed.
    Pop_RFont(bold ? font | kBoldBit : font);
    pxText(px, py, text, Length(text));
    Push_RFont();
}

// The width pxQGTX reports for the text at orientation 0.
int Graphic_Width(const char* text) {
    int x1, y1, x2, y2;
    // Measures in the character height set at the time, so the caller sets pxChH first. The
    // orientation stays at 0 afterwards and must be set again before turned text is drawn.
    pxOrnt(0, 0);
    pxQGTX(text, Length(text), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

void Graphic_Text_At(double x, double y, const char* text) {
    if (text == nullptr || *text == '\0') return;
    int px, py;
    To_Pixel_Rounded(x, y, &px, &py);
    // Both corners of the box are the same point, so the centred code places the middle of the
    // text on it.
    pxGBTt(px, py, px, py, text, Length(text), kCentredCode);
}

}  // namespace

// --- transform and settings ---

void Set_Canvas_Transform(double x0, double y0, double angle, double sx, double sy) {
    // The angle is in radians. Neither scale may be 0 where Pixel_To_Canvas or
    // Canvas_Dimension_Line is used, since both divide by them.
    canvas.x0 = x0;
    canvas.y0 = y0;
    canvas.angle = angle;
    canvas.sx = sx;
    canvas.sy = sy;
}

double Canvas_Scale_X() { return canvas.sx; }
double Canvas_Scale_Y() { return canvas.sy; }

void Canvas_To_Pixel(double* x, double* y) {
    const double c = std::cos(canvas.angle), s = std::sin(canvas.angle);
    // Both differences are taken before either result is written, because x and y are overwritten
    // in place. With offset (10, 0), angle 0 and scales 2 and -2, the point (13, 4) becomes (6,
    // -8).
    const double dx = *x - canvas.x0, dy = *y - canvas.y0;
    *x = (dx * c + dy * s) * canvas.sx;
    *y = (dy * c - dx * s) * canvas.sy;
}

double Canvas_To_Pixel_Safe(double* x, double* y) {
    // A turn mixes both coordinates, so a single one cannot be transformed as a point; it is
    // treated as a length and only scaled, without offset or angle.
    if (x && y) Canvas_To_Pixel(x, y);
    else if (x) *x *= canvas.sx;
    else if (y) *y *= canvas.sy;
    return x ? *x : 0;
}

void Pixel_To_Canvas(double* x, double* y) {
    const double c = std::cos(canvas.angle), s = std::sin(canvas.angle);
    // Undoes Canvas_To_Pixel in reverse order: scale, then turn, then offset. With offset (10, 0),
    // angle 0 and scales 2 and -2, (6, -8) gives (13, 4) again.
    const double u = *x / canvas.sx, v = *y / canvas.sy;
    *x = c * u - s * v + canvas.x0;
    *y = s * u + c * v + canvas.y0;
}

double Canvas_Pixel_Distance(double x1, double y1, double x2, double y2) {
    // The parameters are copies, so transforming them in place leaves the caller's values alone.
    // With unequal scales the result depends on the direction as well as the world length.
    Canvas_To_Pixel(&x1, &y1);
    Canvas_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Canvas_Line_Width(int width) { canvas.line_width = width; }

void Set_Canvas_Line_Style(int style) {
    canvas.line_style = style;
    pxSLn(style);
}

int Canvas_Line_Style() { return canvas.line_style; }

// Resets only the module state; it does not call pxSLn, so the style selected in the window
// library is not changed by it.
void Canvas_Reset() { canvas = Canvas{}; }

void Fill_Pattern_Dots() { pxSUFA(kDotRows); }
void Fill_Pattern_Motif() { pxSUFA(kMotifRows); }
void Fill_Pattern_Stripes() { pxSUFA(kStripeRows); }

// --- primitives ---

void Canvas_Dot(double x, double y) {
    Canvas_To_Pixel(&x, &y);
    // Width 2 gives radius 1 and takes the single pixel below; width 3 gives 1.5, rounded to 2,
    // and is the first to be drawn as a polygon.
    const int r = Round_Px(canvas.line_width / 2.0);
    if (r > 1) {
        int px[72], py[72];
        for (int k = 0; k < 72; ++k) {
            px[k] = Round_Px(x + r * std::cos(k * kStep5Deg));
            py[k] = Round_Px(y + r * std::sin(k * kStep5Deg));
        }
        pxFill(72, px, py);
        return;
    }
    pxDot(static_cast<int>(x), static_cast<int>(y));
}

void Canvas_Line(double x1, double y1, double x2, double y2) {
    int px1, py1, px2, py2;
    To_Pixel_Rounded(x1, y1, &px1, &py1);
    To_Pixel_Rounded(x2, y2, &px2, &py2);
    Pixel_Line(px1, py1, px2, py2);
}

void Canvas_Band(double x1, double y1, double x2, double y2, double w, const int* pattern) {
    // The sine and cosine of 90 degrees, kept for a vertical segment, where the slope below would
    // divide by almost zero.
    double sin_a = 1, cos_a = 6.123233995736766e-17;
    if (std::fabs(x2 - x1) >= 1e-5) {
        const double a = std::atan((y2 - y1) / (x2 - x1));
        sin_a = std::sin(a);
        cos_a = std::cos(a);
    }
    const double s = w / 2 * sin_a, c = w / 2 * cos_a;
    // The corners run around the band; exchanging the last two would make the outline cross
    // itself. For (0, 0) to (10, 0) and w 4, s is 0 and c is 2, giving (0, 2), (10, 2), (10, -2),
    // (0, -2). The slope ignores the segment's direction, which does not matter because both sides
    // are offset equally.
    const double x[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    const double y[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    if (pattern) pxSUFA(pattern);
    Fill_World(4, x, y);
    // Goes back to fill style 0 only when a pattern was set; with a null pattern the current fill
    // style is neither set nor changed.
    if (pattern) pxSFA(0);
}

void Canvas_Rect_Outline(double x1, double y1, double x2, double y2) {
    // Four separate lines, so the outline turns with the canvas angle and takes its line width and
    // style.
    Canvas_Line(x1, y1, x2, y1);
    Canvas_Line(x2, y1, x2, y2);
    Canvas_Line(x2, y2, x1, y2);
    Canvas_Line(x1, y2, x1, y1);
}

void Canvas_Rect_Outline_Centred(double cx, double cy, double w, double h) {
    Canvas_Rect_Outline(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Canvas_Rect(double x1, double y1, double x2, double y2) {
    int px1, py1, px2, py2;
    // Only two opposite corners are transformed. For a rectangle on a turned canvas,
    // Canvas_Polygon_Fill follows the turn because it transforms every corner.
    To_Pixel_Rounded(x1, y1, &px1, &py1);
    To_Pixel_Rounded(x2, y2, &px2, &py2);
    pxRect(px1, py1, px2, py2);
}

void Canvas_Rect_Centred(double cx, double cy, double w, double h) {
    Canvas_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Canvas_Rect_Default_Colour(double x1, double y1, double x2, double y2) {
    int saved = 0;
    pxQFgc(&saved);
    pxFgc(GetKSVColor(-1));
    Canvas_Rect(x1, y1, x2, y2);
    pxFgc(saved);
}

void Canvas_Circle(double cx, double cy, double r) {
    double x[73], y[73];
    for (int k = 0; k <= 72; ++k) {
        x[k] = cx + r * std::cos(k * kStep5Deg);
        y[k] = cy + r * std::sin(k * kStep5Deg);
    }
    for (int k = 1; k <= 71; ++k) Canvas_Line(x[k - 1], y[k - 1], x[k], y[k]);
    // The last chord ends on point 0 itself, so the ring closes on exactly the pixel where it
    // began.
    Canvas_Line(x[71], y[71], x[0], y[0]);
}

void Canvas_Disc(double cx, double cy, double r) {
    double x[72], y[72];
    for (int k = 0; k < 72; ++k) {
        x[k] = cx + r * std::cos(k * kStep5Deg);
        y[k] = cy + r * std::sin(k * kStep5Deg);
    }
    Fill_World(72, x, y);
}

void Canvas_Polygon_Outline(int n, const double x[], const double y[]) {
    for (int i = 0; i < n; ++i) {
        // The last corner joins back to the first, so callers do not repeat it. An n of 0 or less
        // draws nothing.
        const int j = (i + 1 == n) ? 0 : i + 1;
        Canvas_Line(x[i], y[i], x[j], y[j]);
    }
}

void Canvas_Polygon_Fill(int n, const double x[], const double y[]) {
    // A negative n would otherwise turn into an enormous vector size in Fill_World.
    if (n < 1) return;
    Fill_World(n, x, y);
}

// --- annotations ---

int Text_Width_With_Margin(const char* text, int font) {
    Pop_RFont(font & ~kBoldBit);
    // Must be measured while the font is selected. A text 40 pixels wide gives 43, or 45 with the
    // bold bit.
    const int w = Text_Pixel_Width(text);
    Push_RFont();
    return w + 3 + ((font & kBoldBit) ? 2 : 0);
}

void Canvas_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled) {
    const double L = std::min(head_length, std::hypot(x2 - x1, y2 - y1));
    // Limited by the already shortened head length, so the order of these two lines matters: an
    // arrow 6 long with a 10 by 8 head gets a head of 6 by 6.
    const double W = std::min(head_width, L);
    const double a = Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    // The tip in a frame turned along the arrow, u along it and h across it. The head's back
    // corners are then simply L behind the tip and W / 2 to either side, and are turned back into
    // world coordinates below.
    const double u2 = x2 * c + y2 * s, h2 = y2 * c - x2 * s;
    // Back from the frame: x = u·c − h·s, y = h·c + u·s.
    const double bu = u2 - L, bh1 = h2 - W / 2, bh2 = h2 + W / 2;
    const double bx1 = bu * c - bh1 * s, by1 = bh1 * c + bu * s;
    const double bx2 = bu * c - bh2 * s, by2 = bh2 * c + bu * s;
    Canvas_Line(x1, y1, x2, y2);
    if (filled == 1) {
        const double x[3] = {x2, bx1, bx2}, y[3] = {y2, by1, by2};
        Fill_World(3, x, y);
    } else {
        Canvas_Line(bx1, by1, x2, y2);
        Canvas_Line(bx2, by2, x2, y2);
    }
}

void Canvas_Axis_Cross(double x0, double y0, const char* label_x, const char* label_y, double length_x,
                       double length_y, double angle, double scale) {
    // Dividing by the scale keeps the cross in proportion: with scale 2 a length of 50 becomes 25
    // world units and the head is 5 long and 4 wide. The scale must not be 0.
    const double k = 1 / scale, s = 10 * k;
    double x[2] = {0, length_x * k}, y[2] = {0, length_y * k};
    Points_To_World(x, y, 2, x0, y0, angle, 1);
    Canvas_Arrow(x[0], y[0], x[1], y[0], s, 0.8 * s, 1);
    Canvas_Arrow(x[0], y[0], x[0], y[1], s, 0.8 * s, 1);
    Text_At(x[0] + 0.6 * s, y[1], label_y, kAxisFont, false);
    Text_At(x[1], y[0] - 0.6 * s, label_x, kAxisFont, false);
}

void Canvas_Axis_Cross_Ex(double x0, double y0, const char* label_x, const char* label_y, const char*,
                          const char*, double length_x, double length_y, double angle, double scale) {
    Canvas_Axis_Cross(x0, y0, label_x, label_y, length_x, length_y, angle, scale);
}

void Canvas_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* text,
                           const char* raised, double ext_px) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    // The pixel width of both texts together, each measured in the character height it is drawn
    // with, hence the pxChH call before each measurement.
    int W = 0;
    if (text) W += Graphic_Width(text);
    pxChH(8.4);
    if (raised) W += Graphic_Width(raised);
    if (mode == 0 || mode == 1) {
        // The conversion needs a full pixel point, so the missing coordinate is filled with 0 and
        // only the converted one is kept. On an unturned canvas the filler has no influence on it.
        double ax = mode == 0 ? 0 : x1, ay = mode == 0 ? y1 : 0;
        double bx = mode == 0 ? 0 : x2, by = mode == 0 ? y2 : 0;
        Pixel_To_Canvas(&ax, &ay);
        Pixel_To_Canvas(&bx, &by);
        if (mode == 0) {
            y1 = ay;
            y2 = by;
        } else {
            x1 = ax;
            x2 = bx;
        }
    }
    // Taken only now, since in modes 0 and 1 the end points were still partly in pixels before the
    // conversion.
    const double a = Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    // Both ends in a frame turned along the line: u runs along it, h to its left. As the frame
    // follows the line, h1 and h2 agree up to rounding.
    const double u1 = x1 * c + y1 * s, h1 = y1 * c - x1 * s;
    const double u2 = x2 * c + y2 * s, h2 = y2 * c - x2 * s;
    // Pixel distances turned into world lengths, so they look the same at every scale: with sx 50,
    // the 5 pixels are 0.1. The absolute value keeps them positive under a negative sy.
    const double t = 5 / std::fabs(canvas.sx), E = ext_px / std::fabs(canvas.sy);
    const auto world = [&](double u, double h, double* x, double* y) {
        *x = u * c - h * s;
        *y = h * c + u * s;
    };
    // Calls pxLine directly, so the canvas line width has no effect on dimension lines.
    const auto line = [&](double ua, double ha, double ub, double hb) {
        double xa, ya, xb, yb;
        world(ua, ha, &xa, &ya);
        world(ub, hb, &xb, &yb);
        int pa, qa, pb, qb;
        To_Pixel_Rounded(xa, ya, &pa, &qa);
        To_Pixel_Rounded(xb, yb, &pb, &qb);
        pxLine(pa, qa, pb, qb);
    };
    line(u1 - t, h1, u2 + t, h2);
    line(u1, h1 - t, u1, h1 + E);
    line(u2, h2 - t, u2, h2 + E);
    const double um = (u1 + u2) / 2, lift = 10 / std::fabs(canvas.sy);
    double tx, ty, rx, ry;
    world(um, h1 + lift, &tx, &ty);
    world(um - (W / 2.0) / std::fabs(canvas.sx), h1 + lift + E / 2, &rx, &ry);
    // Has to come after the measuring, because Graphic_Width sets the orientation to 0.
    pxOrnt(kPi - a, 0);
    // Set again because measuring the raised text left the height at 8.4.
    pxChH(12.0);
    Graphic_Text_At(tx, ty, text);
    pxChH(8.4);
    Graphic_Text_At(rx, ry, raised);
}

bool Dimension_Length_Texts(double length, char* text, char* raised) {
    // Emptied first, so both buffers hold valid strings on a false return and raised stays empty
    // when there is no half centimetre.
    text[0] = raised[0] = '\0';
    const double L = Round_Decimals(length, 3);
    if (L < 0.01) return false;
    const double c = 100 * L;
    // The small addition absorbs floating-point error: 100 * 0.29 comes out just below 29 and
    // would otherwise be cut to 28.
    const int n = static_cast<int>(c + 0.0001);
    const double f = c - n;
    const double f2 = Round_Decimals(f, 2);
    // With the length rounded to millimetres, 3 to 7 millimetres past a full centimetre count as a
    // half; less rounds down, more rounds up.
    const bool half = f2 >= 0.25 && f2 < 0.74999;
    if (L < 1) {
        // Rounds to the nearest centimetre, which is right outside the half range: 0.238 gives 24.
        // For a half the text is rewritten from n, since 0.237 would also print 24 but must read
        // 23 with a raised 5.
        std::snprintf(text, 32, "%.0f", c);
        if (half) {
            std::snprintf(text, 32, "%d", n);
            std::snprintf(raised, 32, "5");
        }
        return true;
    }
    // Steps up to the next centimetre only above the half range: 1.238 gives 1.24, while 1.235
    // stays at 1.23 and gets the raised 5.
    const double value = Round_Decimals(f - 0.75, 2) >= 0 ? (n + 1) * 0.01 : n * 0.01;
    std::snprintf(text, 32, "%.2f", value);
    if (half) std::snprintf(raised, 32, "5");
    return true;
}

void Canvas_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double ext_px) {
    char text[32], raised[32];
    // The length comes from the coordinates as passed, before any pixel conversion. In modes 0 and
    // 1 the two pixel coordinates should therefore be equal, so that they cancel and only the
    // world difference is labelled.
    if (!Dimension_Length_Texts(std::hypot(x2 - x1, y2 - y1), text, raised)) return;
    Canvas_Dimension_Line(mode, x1, y1, x2, y2, text, raised, ext_px);
}

// Any nonzero bold adds the bold bit; 0 does not remove one the font already carries.
void Canvas_Text(double x, double y, const char* text, int font, int bold) { Text_At(x, y, text, font, bold != 0); }
void Canvas_Text_Font(double x, double y, const char* text, int font) { Text_At(x, y, text, font, false); }
void Canvas_Text_Bold(double x, double y, const char* text, int font) { Text_At(x, y, text, font, true); }

void Canvas_Text_Right(double x, double y, const char* text, int font) {
    if (text == nullptr) return;
    Pop_RFont(font & ~kBoldBit);
    const int W = Text_Pixel_Width(text);
    Push_RFont();
    // The width was measured without the bold bit, so bold gets 2 pixels more. For a 40 pixel text
    // at px 100, the plain text starts at 62 and the bold one at 60.
    const int e = (font & kBoldBit) ? 2 : 0;
    int px, py;
    To_Pixel_Rounded(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px - (W + e - 2), py, text, Length(text));
    Push_RFont();
}

// The horizontal value picks the row and the vertical one the column: 0 and 1 give 204, 4 and 4
// give 210, and two other values give 225.
int Boxed_Text_Code(int horizontal, int vertical) {
    const int column = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
    static const int kCodes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
    const int row = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
    return kCodes[row][column];
}

void Canvas_Text_Boxed(double x, double y, const char* text, int font, int horizontal, int vertical) {
    if (text == nullptr) return;
    int px, py;
    To_Pixel_Rounded(x, y, &px, &py);
    Pop_RFont(font);
    // The box is widened after the transform, so its size in pixels does not depend on the canvas
    // scale.
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, Length(text), Boxed_Text_Code(horizontal, vertical));
    Push_RFont();
}
