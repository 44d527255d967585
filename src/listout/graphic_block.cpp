// The graphic block writer: block head, state, colours, dash patterns and the
// drawing primitives of the printed list's graphic blocks.
//
// A block is "#SHOWGRAFIC", the caption lines, the block mode -1 and the
// block's extents on the page, then one command per line; the caller ends it
// with " -1". A world point (x, y) is turned clockwise by the block's rotation
// and multiplied by the x and y scale to give page centimetres. The plot file
// gets the turned, unscaled point, with y mirrored to (y1 + y2 - y) when the
// block's y runs downwards, so that y always points up there.
//
// Invariants: the state lives for the whole run and VuzGraf_Begin replaces
// only the per-block values (stream, scales, rotation, text angle,
// orientation, block counter); a null stream writes nothing while the state
// still changes; the primitives never change the caller's point arrays and
// never write past a fixed array of their own.

#include "listout/graphic_block.h"
#include "base/stream_print.h"
#include "listout/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/fixed_number.h"
#include "base/numeric.h"
#include "base/messages.h"
#include "listout/plot_file.h"
#include "platform/window/colours.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;

VuzGraphicState Initial_State() {
    VuzGraphicState s{};
    s.orientation_sign = 1.0;
    s.colour_mode = 1;
    s.colours_on = 1;
    s.format_version = 338;
    s.dimension_stagger = 1;
    s.weld_symbol_mode = 1;
    s.extent[0] = 1e100;
    s.extent[1] = 1e100;
    s.extent[2] = -1e100;
    s.extent[3] = -1e100;
    return s;
}

VuzGraphicState g = Initial_State();

// Page coordinates of a turned point.
double Page_X(double turned_x) { return turned_x * g.x_scale; }
double Page_Y(double turned_y) { return turned_y * g.y_scale; }

// The turned point in page coordinates.
void To_Page(double x, double y, double* page_x, double* page_y) {
    double tx = 0.0, ty = 0.0;
    VuzGraf_TurnPoint(x, y, &tx, &ty);
    *page_x = Page_X(tx);
    *page_y = Page_Y(ty);
}

// Graphic commands with many numbers are put together as text ("%lf" for
// every coordinate) and written at once.
void Write_Text(const std::string& text) { Stream_Write(g.stream, text.data(), text.size()); }

// A command without numbers, its length known here.
template <std::size_t N>
void Write_Literal(const char (&text)[N]) {
    Stream_Write(g.stream, text, N - 1);
}

// " %lf %lf"
void Append_Point(std::string* text, double x, double y) {
    char point[2 * (1 + kFixedNumberSize)];
    char* end = point;
    *end++ = ' ';
    end = Fixed_Number(end, x, 6);
    *end++ = ' ';
    end = Fixed_Number(end, y, 6);
    text->append(point, static_cast<std::size_t>(end - point));
}

// The command (a few bytes such as " 1 "), " %lf %lf %lf %lf" and the line
// end, put together on the stack: lines are the most frequent command.
void Write_Line_Command(const char* command, double x1, double y1, double x2, double y2) {
    constexpr std::size_t kCommandMax = 8;
    char text[kCommandMax + 4 * (1 + kFixedNumberSize) + 1];
    const std::size_t command_length = std::min(std::strlen(command), kCommandMax);
    std::memcpy(text, command, command_length);
    char* end = text + command_length;
    for (const double v : {x1, y1, x2, y2}) {
        *end++ = ' ';
        end = Fixed_Number(end, v, 6);
    }
    *end++ = '\n';
    Stream_Write(g.stream, text, static_cast<std::size_t>(end - text));
}

// A plot area is written only while a plot file is open and a filling is set.
bool Plot_Areas_On() { return Mirastel_Stream() != nullptr && Mirastel_Filling() >= 0; }

// " 18 n" with the n world points turned and scaled. Polygons end their line
// with a blank, the circles of discs and rings without.
void Write_Polygon_Command(int n, const double* x, const double* y, bool trailing_blank) {
    std::string text = " 18 ";
    text.reserve(32 + 24 * static_cast<std::size_t>(n > 0 ? n : 0));
    Append_Int(&text, n);
    for (int i = 0; i < n; ++i) {
        double px = 0.0, py = 0.0;
        To_Page(x[i], y[i], &px, &py);
        Append_Point(&text, px, py);
    }
    text += trailing_blank ? " \n" : "\n";
    Write_Text(text);
}

// The plot contour of n world points, turned and mirrored point by point.
void Plot_Polygon_Contour(int n, const double* x, const double* y, int polygon_flag) {
    Mirastel_ContourStart(n);
    for (int i = 0; i < n; ++i) {
        double tx = 0.0, ty = 0.0;
        VuzGraf_TurnPoint(x[i], y[i], &tx, &ty);
        Mirastel_ContourPoint(tx, VuzGraf_PlotY(ty), polygon_flag, 0);
    }
}

// The circle points centre + r (cos t, sin t), t = i pi/16, of discs and
// rings, scaled; y_offset_scale is the scale of the y offsets (the y scale,
// or the x scale for round discs).
void Write_Circle_Points(double turned_cx, double turned_cy, double r, int count,
                         double y_offset_scale) {
    std::string text;
    text.reserve(24 * static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const double t = i * kPi / 16.0;
        const double px = (turned_cx + r * std::cos(t)) * g.x_scale;
        const double py = turned_cy * g.y_scale + r * std::sin(t) * y_offset_scale;
        Append_Point(&text, px, py);
    }
    Write_Text(text);
}

// Orders two turned corners along the block: x with the block's x direction,
// y increasing for an upward block and decreasing for a downward one.
void Order_Box(double* x1, double* y1, double* x2, double* y2) {
    if ((g.x_direction == 1 && *x1 > *x2) || (g.x_direction != 1 && *x1 < *x2)) std::swap(*x1, *x2);
    if ((g.plot_mirror_mode == 0 && *y1 > *y2) || (g.plot_mirror_mode != 0 && *y1 < *y2)) {
        std::swap(*y1, *y2);
    }
}

// The plot contour of a box (turned corners), corners (x1, y1), (x1, y2),
// (x2, y2), (x2, y1); the outer box writes its last corner with four decimals.
void Plot_Box_Contour(double x1, double y1, double x2, double y2, int last_four_decimals) {
    const double bx[4] = {x1, x1, x2, x2};
    const double by[4] = {VuzGraf_PlotY(y1), VuzGraf_PlotY(y2), VuzGraf_PlotY(y2),
                          VuzGraf_PlotY(y1)};
    Mirastel_Contour(4, bx, by, 0, last_four_decimals);
}

// Brings the start angle to 0 or more and the end angle to the start or
// beyond by whole turns. Far-off angles are reduced in one step, so that the
// loops always end.
void Normalise_Arc(double* a0, double* a1) {
    if (*a0 < -1e6 * kTwoPi) *a0 = std::fmod(*a0, kTwoPi);
    while (*a0 < 0.0) *a0 += kTwoPi;
    if (*a1 < *a0 - 1e6 * kTwoPi) *a1 = *a0 - std::fmod(*a0 - *a1, kTwoPi);
    while (*a1 < *a0) *a1 += kTwoPi;
}

// Walks the fixed angle grid 0, step, 2 step, ... below 4 pi and calls the
// visitor for each grid angle t with a0 < t <= a1, up to max_points of them;
// stops once t - a1, rounded to five decimals, is no longer negative.
template <typename Visit>
void Walk_Arc_Grid(double a0, double a1, double step, int max_points, Visit visit) {
    int count = 0;
    for (int i = 0;; ++i) {
        const double t = i * step;
        if (!(t < 4.0 * kPi)) break;
        if (t > a0 && t <= a1) {
            if (count >= max_points) break;
            visit(t);
            ++count;
        }
        if (Round_Decimals(t - a1, 5) >= 0.0) break;
    }
}

// Draws an arc about the origin with the given line writer, which places it
// at the centre (VuzGraf_Line or the offset form).
template <typename LineWriter>
void Draw_Arc(double diameter, double start, double sweep, LineWriter line) {
    double a0 = start * kPi / 180.0;
    double a1 = a0 + sweep * kPi / 180.0;
    const double r = diameter / 2.0;
    const double step = sweep <= 180.0 ? kPi / 32.0 : kPi / 16.0;
    Mirastel_OpenGroup();
    Normalise_Arc(&a0, &a1);
    double px = r * std::cos(a0), py = r * std::sin(a0);
    Walk_Arc_Grid(a0, a1, step, 1 << 20, [&](double t) {
        const double qx = r * std::cos(t), qy = r * std::sin(t);
        line(px, py, qx, qy);
        px = qx;
        py = qy;
    });
    line(px, py, r * std::cos(a1), r * std::sin(a1));
    Mirastel_CloseGroup();
}

// The slot outline points: two half circles of the shorter side's diameter,
// joined by the straight sides; count points into x, y (at most 34).
int Slot_Points(double x, double y, double w, double h, double* px, double* py) {
    constexpr int kSteps = 16;
    int n = 0;
    if (w >= h) {
        const double r = h / 2.0, d = (w - h) / 2.0;
        for (int i = 0; i <= kSteps; ++i) {  // right end, -pi/2 to pi/2
            const double t = -kPi / 2.0 + i * kPi / kSteps;
            px[n] = x + d + r * std::cos(t);
            py[n++] = y + r * std::sin(t);
        }
        for (int i = 0; i <= kSteps; ++i) {  // left end, pi/2 to 3 pi/2
            const double t = kPi / 2.0 + i * kPi / kSteps;
            px[n] = x - d + r * std::cos(t);
            py[n++] = y + r * std::sin(t);
        }
    } else {
        const double r = w / 2.0, d = (h - w) / 2.0;
        for (int i = 0; i <= kSteps; ++i) {  // upper end, 0 to pi
            const double t = i * kPi / kSteps;
            px[n] = x + r * std::cos(t);
            py[n++] = y + d + r * std::sin(t);
        }
        for (int i = 0; i <= kSteps; ++i) {  // lower end, pi to 2 pi
            const double t = kPi + i * kPi / kSteps;
            px[n] = x + r * std::cos(t);
            py[n++] = y - d + r * std::sin(t);
        }
    }
    return n;
}

// The colour lightened by percent in hue-saturation-lightness space, each
// component times 255 and rounded half away from zero (not limited to 0..255).
void Lighten_Colour(const int rgb[3], double percent, int out[3]) {
    const double r = rgb[0] / 255.0, gr = rgb[1] / 255.0, b = rgb[2] / 255.0;
    const double mx = std::max({r, gr, b}), mn = std::min({r, gr, b});
    double l = (mx + mn) / 2.0, s = 0.0, h = 0.0;
    if (mx != mn) {
        const double d = mx - mn;
        s = (mx + mn <= 1.0) ? d / (mx + mn) : d / (2.0 - mx - mn);
        if (r == mx) {
            h = (gr - b) / d;
        } else if (gr == mx) {
            h = 2.0 + (b - r) / d;
        } else {
            h = 4.0 + (r - gr) / d;
        }
        h /= 6.0;
        if (h < 0.0) h += 1.0;
    }
    l *= 1.0 + percent / 100.0;
    double c[3] = {0.0, 0.0, 0.0};
    const double v = (l <= 0.5) ? l * (1.0 + s) : l + s - l * s;
    if (v > 0.0) {
        const double m = 2.0 * l - v;
        const double sv = (v - m) / v;
        const double h6 = h * 6.0;
        int sextant = static_cast<int>(h6);
        const double fract = h6 - sextant;
        const double vsf = v * sv * fract;
        const double mid1 = m + vsf, mid2 = v - vsf;
        switch (sextant % 6) {
            case 0: c[0] = v; c[1] = mid1; c[2] = m; break;
            case 1: c[0] = mid2; c[1] = v; c[2] = m; break;
            case 2: c[0] = m; c[1] = v; c[2] = mid1; break;
            case 3: c[0] = m; c[1] = mid2; c[2] = v; break;
            case 4: c[0] = mid1; c[1] = m; c[2] = v; break;
            default: c[0] = v; c[1] = m; c[2] = mid2; break;
        }
    }
    for (int i = 0; i < 3; ++i) out[i] = static_cast<int>(std::lround(c[i] * 255.0));
}

// Writes a colour channel command ("50" or "51") in colour mode.
void Write_Channel(const char* command, const int rgb[3], double percent) {
    if (!g.colour_mode) return;
    // The drawings set a few colours again and again: the last lightening
    // is kept with what it was made from (the same inputs give the same
    // colour, bit for bit).
    static bool kept = false;
    static int last_rgb[3] = {0, 0, 0};
    static double last_percent = 0.0;
    static int last[3] = {0, 0, 0};
    if (!kept || rgb[0] != last_rgb[0] || rgb[1] != last_rgb[1] || rgb[2] != last_rgb[2] ||
        std::memcmp(&percent, &last_percent, sizeof percent) != 0) {
        Lighten_Colour(rgb, percent, last);
        for (int i = 0; i < 3; ++i) last_rgb[i] = rgb[i];
        last_percent = percent;
        kept = true;
    }
    const int* c = last;
    // "%s %d %d %d\n"
    constexpr std::size_t kCommandMax = 8;
    char text[kCommandMax + 3 * (1 + kIntNumberSize) + 1];
    const std::size_t command_length = std::min(std::strlen(command), kCommandMax);
    std::memcpy(text, command, command_length);
    char* end = text + command_length;
    for (int i = 0; i < 3; ++i) {
        *end++ = ' ';
        end = Int_Number(end, c[i]);
    }
    *end++ = '\n';
    Stream_Write(g.stream, text, static_cast<std::size_t>(end - text));
}

}  // namespace

VuzGraphicState* VuzGraf_State() { return &g; }

// Every field back to its value at the start of the run.
void VuzGraf_ResetState() { g = Initial_State(); }

FILE* VuzGraf_Stream() { return g.stream; }

// Turns a world point clockwise by the block's rotation (no scaling).
void VuzGraf_TurnPoint(double x, double y, double* turned_x, double* turned_y) {
    double px = x, py = y;
    Points_To_Local(&px, &py, 1, 0.0, 0.0, g.rotation, 1.0);
    *turned_x = px;
    *turned_y = py;
}

// The plot file's y of a turned y: mirrored for a block whose y runs down.
double VuzGraf_PlotY(double turned_y) {
    return g.plot_mirror_mode == 2 ? g.plot_mirror_sum - turned_y : turned_y;
}

// Widens the running extent by a world point.
void VuzGraf_WidenExtent(double x, double y) {
    g.extent[0] = std::min(g.extent[0], x);
    g.extent[1] = std::min(g.extent[1], y);
    g.extent[2] = std::max(g.extent[2], x);
    g.extent[3] = std::max(g.extent[3], y);
}

// Opens a block: stores the per-block state, turns the extents when the
// block is rotated (a rotation below 0.0005 rad counts as none for them),
// derives the orientation values and writes the head, the captions, the mode
// -1 and the extents on the page. Returns the result of the last write.
int VuzGraf_Begin(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                  double y_scale, double rotation, const GraphicCaptions* captions) {
    g.block_counter = 0;
    g.stream = stream;
    g.x_scale = x_scale;
    g.y_scale = y_scale;
    g.smaller_scale = std::min(x_scale, y_scale);
    g.larger_scale = std::max(x_scale, y_scale);
    g.marker_size = 0.3 / g.larger_scale;
    g.rotation = rotation;
    g.text_angle = 0.0;
    if (Round_Decimals(std::fabs(rotation), 3) != 0.0) {
        double cx[4] = {x1, x2, x2, x1};
        double cy[4] = {y1, y1, y2, y2};
        Points_To_Local(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
        const double min_x = *std::min_element(cx, cx + 4), max_x = *std::max_element(cx, cx + 4);
        const double min_y = *std::min_element(cy, cy + 4), max_y = *std::max_element(cy, cy + 4);
        const bool x_up = x2 > x1, y_up = y2 > y1;
        x1 = x_up ? min_x : max_x;
        x2 = x_up ? max_x : min_x;
        y1 = y_up ? min_y : max_y;
        y2 = y_up ? max_y : min_y;
    }
    g.plot_mirror_sum = y1 + y2;
    g.plot_mirror_mode = y1 >= y2 ? 2 : 0;
    g.x_direction = x2 > x1 ? 1 : 3;
    g.y_reversed = y2 <= y1 ? 1 : 0;
    g.orientation_sign = ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0;

    Stream_Printf(stream, "#SHOWGRAFIC\n");
    if (captions == nullptr) {
        Stream_Printf(stream, " 0 0 0\n 0 0 0\n");
    } else {
        for (int half = 0; half < 2; ++half) {
            const char* t0 = captions->text[3 * half];
            const char* t1 = captions->text[3 * half + 1];
            const char* t2 = captions->text[3 * half + 2];
            Stream_Printf(stream, " %d %d %d\n", t0[0] != 0, t1[0] != 0, t2[0] != 0);
            for (int i = 0; i < 3; ++i) {
                const char* t = captions->text[3 * half + i];
                if (t[0] != 0) Stream_Printf(stream, " %.79s\n", t);
            }
        }
    }
    Stream_Printf(stream, "%d\n", -1);
    Labels_Begin_Block(x1 * x_scale, y1 * y_scale, x2 * x_scale, y2 * y_scale);
    return Stream_Printf(stream, "%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale,
                         y2 * y_scale);
}

// VuzGraf_Begin with one scale for x and y.
int VuzGraf_BeginUniform(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double rotation, const GraphicCaptions* captions) {
    return VuzGraf_Begin(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

// " 30" (and " 52" in colour mode); keeps one copy of the text angle, the
// rotation and, while a plot file is open, its attributes.
void VuzGraf_SaveState() {
    Labels_Save_Height();
    Write_Literal(" 30\n");
    if (g.colour_mode) Write_Literal(" 52\n");
    if (Mirastel_Stream() != nullptr) Mirastel_SaveAttributes();
    g.saved_text_angle = g.text_angle;
    g.saved_rotation = g.rotation;
}

// " 31" (and " 53" in colour mode); puts back what VuzGraf_SaveState kept.
void VuzGraf_RestoreState() {
    Labels_Restore_Height();
    Write_Literal(" 31\n");
    if (g.colour_mode) Write_Literal(" 53\n");
    if (Mirastel_Stream() != nullptr) Mirastel_RestoreAttributes();
    g.text_angle = g.saved_text_angle;
    g.rotation = g.saved_rotation;
}

// " 20  index", or " 20  0" while colours are off.
void VuzGraf_SetColour(int index) {
    Stream_Printf(g.stream, " 20  %d\n", g.colours_on ? index : 0);
}

void VuzGraf_SetColours(int flag) { g.colours_on = flag; }
void VuzGraf_SetColourMode(int flag) { g.colour_mode = flag; }
int VuzGraf_GetColourMode() { return g.colour_mode; }

// Stores the first channel's colour and, in colour mode, writes it lightened
// by the channel's percentage.
void VuzGraf_SetRGB(int red, int green, int blue) {
    g.rgb1[0] = red;
    g.rgb1[1] = green;
    g.rgb1[2] = blue;
    Write_Channel("50", g.rgb1, g.shade1);
}

// The dash pattern " 38 count lengths 0"; unknown kinds give the solid line.
void VuzGraf_SetDash(int kind) {
    int count = 0;
    const char* pattern = " ";
    switch (kind) {
        case 1: count = 2; pattern = "0.1 0.1"; break;
        case 2: count = 2; pattern = "0.03 0.05"; break;
        case 3: count = 4; pattern = "0.28 0.05 0.04 0.05"; break;
        case 4: count = 2; pattern = "0.01 0.28"; break;
        default: break;
    }
    Stream_Printf(g.stream, " 38 %d %s %d\n", count, pattern, 0);
}

int VuzGraf_FormatVersion() { return g.format_version; }
void VuzGraf_SetFormatVersion(int version) { g.format_version = version; }
double VuzGraf_GetTextAngle() { return g.text_angle; }

// The text angle of following texts: the angle times the orientation sign,
// brought below 2 pi by whole turns (negative angles stay).
void VuzGraf_SetTextAngle(double angle) {
    double a = angle * g.orientation_sign;
    if (a > 1e6 * kTwoPi) a = std::fmod(a, kTwoPi);
    while (a > kTwoPi) a -= kTwoPi;
    g.text_angle = a;
}

// A page length in world units along x and along y.
void VuzGraf_PageToWorldLength(double length, double* x, double* y) {
    if (x != nullptr) *x = length / g.x_scale;
    if (y != nullptr) *y = length / g.y_scale;
}

// The page coordinates of a world point; either output may be null.
void VuzGraf_WorldToPage(double x, double y, double* page_x, double* page_y) {
    double px = 0.0, py = 0.0;
    To_Page(x, y, &px, &py);
    if (page_x != nullptr) *page_x = px;
    if (page_y != nullptr) *page_y = py;
}

// Makes another stream current, keeping the current one (one level).
void VuzGraf_PushStream(FILE* stream) {
    g.remembered_stream = g.stream;
    g.stream = stream;
}

void VuzGraf_PopStream() { g.stream = g.remembered_stream; }

void VuzGraf_ResetExtent() {
    g.extent[0] = 1e100;
    g.extent[1] = 1e100;
    g.extent[2] = -1e100;
    g.extent[3] = -1e100;
}

void VuzGraf_GetExtent(double* min_x, double* min_y, double* max_x, double* max_y) {
    if (min_x != nullptr) *min_x = g.extent[0];
    if (min_y != nullptr) *min_y = g.extent[1];
    if (max_x != nullptr) *max_x = g.extent[2];
    if (max_y != nullptr) *max_y = g.extent[3];
}

// The index of the first scale denominator d of the table at which the
// drawing fits the page (min of the two ratios above 1/d); -1 with a window
// message when none fits.
int VuzGraf_PickScale(double page_width, double page_height, double drawing_width,
                      double drawing_height, int n, const double* denominators) {
    const double fit = std::min(page_height / drawing_height, page_width / drawing_width);
    for (int i = 0; denominators != nullptr && i < n; ++i) {
        if (fit > 1.0 / denominators[i]) return i;
    }
    Program_Message_in_Mode(0, "%s",
                            cp850("Benötigter Maßstab für Darstellung in der Druckliste zu "
                                  "klein!\n  -> Geometriedaten überprüfen und korrigieren."));
    return -1;
}

// One line " 1  X1 Y1 X2 Y2"; with a plot file open also its line record.
void VuzGraf_Line(double x1, double y1, double x2, double y2) {
    VuzGraf_WidenExtent(x1, y1);
    VuzGraf_WidenExtent(x2, y2);
    double tx1 = 0.0, ty1 = 0.0, tx2 = 0.0, ty2 = 0.0;
    VuzGraf_TurnPoint(x1, y1, &tx1, &ty1);
    VuzGraf_TurnPoint(x2, y2, &tx2, &ty2);
    Write_Line_Command(" 1 ", Page_X(tx1), Page_Y(ty1), Page_X(tx2), Page_Y(ty2));
    if (Labels_Taking_Parts()) Labels_Add_Line(x1, y1, x2, y2);
    if (Mirastel_Stream() != nullptr) {
        Mirastel_Line(tx1, VuzGraf_PlotY(ty1), tx2, VuzGraf_PlotY(ty2));
    }
}

// The line from origin + (x1, y1) to origin + (x2, y2); list only.
void VuzGraf_LineOffset(double x1, double y1, double x2, double y2, double origin_x,
                        double origin_y) {
    const double ax = origin_x + x1, ay = origin_y + y1;
    const double bx = origin_x + x2, by = origin_y + y2;
    VuzGraf_WidenExtent(ax, ay);
    VuzGraf_WidenExtent(bx, by);
    double px1 = 0.0, py1 = 0.0, px2 = 0.0, py2 = 0.0;
    To_Page(ax, ay, &px1, &py1);
    To_Page(bx, by, &px2, &py2);
    Write_Line_Command(" 1 ", px1, py1, px2, py2);
}

// Lines between successive points; closed when n > 0, open when n < 0.
void VuzGraf_Polyline(int n, const double* x, const double* y) {
    const int m = n < 0 ? -n : n;
    if (m < 2 || x == nullptr || y == nullptr) return;
    for (int i = 0; i + 1 < m; ++i) VuzGraf_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (n > 0) VuzGraf_Line(x[m - 1], y[m - 1], x[0], y[0]);
}

// The four sides of the rectangle as lines.
void VuzGraf_Rectangle(double x1, double y1, double x2, double y2) {
    VuzGraf_Line(x1, y1, x1, y2);
    VuzGraf_Line(x1, y2, x2, y2);
    VuzGraf_Line(x2, y2, x2, y1);
    VuzGraf_Line(x2, y1, x1, y1);
}

void VuzGraf_RectangleCentred(double x, double y, double w, double h) {
    VuzGraf_Rectangle(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

// A filled polygon " 18 n" with its points; with a plot file and a filling
// one area of n segments. The caller's arrays are only read.
void VuzGraf_Area(int n, const double* x, const double* y) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    for (int i = 0; i < n; ++i) VuzGraf_WidenExtent(x[i], y[i]);
    Write_Polygon_Command(n, x, y, true);
    if (Plot_Areas_On()) {
        Mirastel_AreaHead(0);
        Plot_Polygon_Contour(n, x, y, 1);
    }
}

void VuzGraf_Triangle(const double* x, const double* y) { VuzGraf_Area(3, x, y); }
void VuzGraf_Quad(const double* x, const double* y) { VuzGraf_Area(4, x, y); }

// VuzGraf_Area while colours are on; nothing otherwise.
void VuzGraf_FilledArea(int n, const double* x, const double* y) {
    if (g.colours_on) VuzGraf_Area(n, x, y);
}

// The outer polygon filled in the current colour, then colour 0 and each
// hole filled: the polygon holes (their points one after another in hole_x,
// hole_y) and the circular holes given by centre and area. The plot file gets
// one area with all boundaries.
void VuzGraf_PolygonWithHoles(int n, const double* x, const double* y, int hole_count,
                              const int* hole_sizes, const double* hole_x, const double* hole_y,
                              int circle_count, const double* circle_x, const double* circle_y,
                              const double* circle_areas) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    if (hole_sizes == nullptr || hole_x == nullptr || hole_y == nullptr) hole_count = 0;
    if (circle_x == nullptr || circle_y == nullptr || circle_areas == nullptr) circle_count = 0;
    hole_count = std::max(hole_count, 0);
    circle_count = std::max(circle_count, 0);
    for (int i = 0; i < n; ++i) VuzGraf_WidenExtent(x[i], y[i]);
    Write_Polygon_Command(n, x, y, true);
    Stream_Printf(g.stream, " 20  %d\n", 0);
    int offset = 0;
    for (int h = 0; h < hole_count; ++h) {
        if (hole_sizes[h] > 0) Write_Polygon_Command(hole_sizes[h], hole_x + offset, hole_y + offset, true);
        offset += std::max(hole_sizes[h], 0);
    }
    for (int c = 0; c < circle_count; ++c) {
        const double r = std::sqrt(circle_areas[c] / kPi);
        double tx = 0.0, ty = 0.0;
        VuzGraf_TurnPoint(circle_x[c], circle_y[c], &tx, &ty);
        Stream_Printf(g.stream, " 18 %d", 32);
        Write_Circle_Points(tx, ty, r, 32, g.y_scale);
        Write_Literal("\n");
    }
    if (!Plot_Areas_On()) return;
    Mirastel_AreaHead(hole_count + circle_count);
    Plot_Polygon_Contour(n, x, y, 0);
    offset = 0;
    for (int h = 0; h < hole_count; ++h) {
        if (hole_sizes[h] > 0) Plot_Polygon_Contour(hole_sizes[h], hole_x + offset, hole_y + offset, 0);
        offset += std::max(hole_sizes[h], 0);
    }
    for (int c = 0; c < circle_count; ++c) {
        const double r = std::sqrt(circle_areas[c] / kPi);
        double tx = 0.0, ty = 0.0;
        VuzGraf_TurnPoint(circle_x[c], circle_y[c], &tx, &ty);
        Mirastel_CircleContour(tx, VuzGraf_PlotY(ty), r);
    }
}

// A filled box " 24  X1 Y2 X2 Y1" with the corners ordered along the block;
// with a plot file and a filling an area of its four corners.
void VuzGraf_Box(double x1, double y1, double x2, double y2) {
    VuzGraf_WidenExtent(x1, y1);
    VuzGraf_WidenExtent(x2, y2);
    double tx1 = 0.0, ty1 = 0.0, tx2 = 0.0, ty2 = 0.0;
    VuzGraf_TurnPoint(x1, y1, &tx1, &ty1);
    VuzGraf_TurnPoint(x2, y2, &tx2, &ty2);
    Order_Box(&tx1, &ty1, &tx2, &ty2);
    Write_Line_Command(" 24 ", Page_X(tx1), Page_Y(ty2), Page_X(tx2), Page_Y(ty1));
    if (Plot_Areas_On()) {
        Mirastel_AreaHead(0);
        Plot_Box_Contour(tx1, ty1, tx2, ty2, 1);
    }
}

void VuzGraf_BoxCentred(double x, double y, double w, double h) {
    VuzGraf_Box(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

// The outer box in the current colour, colour 0, and the inner box when it
// lies strictly inside the outer one; the plot file gets one area with the
// inner box as its hole.
void VuzGraf_BoxWithHole(double x1, double y1, double x2, double y2, double inner_x1,
                         double inner_y1, double inner_x2, double inner_y2) {
    VuzGraf_WidenExtent(x1, y1);
    VuzGraf_WidenExtent(x2, y2);
    double ox1 = 0.0, oy1 = 0.0, ox2 = 0.0, oy2 = 0.0;
    double ix1 = 0.0, iy1 = 0.0, ix2 = 0.0, iy2 = 0.0;
    VuzGraf_TurnPoint(x1, y1, &ox1, &oy1);
    VuzGraf_TurnPoint(x2, y2, &ox2, &oy2);
    VuzGraf_TurnPoint(inner_x1, inner_y1, &ix1, &iy1);
    VuzGraf_TurnPoint(inner_x2, inner_y2, &ix2, &iy2);
    Order_Box(&ox1, &oy1, &ox2, &oy2);
    Order_Box(&ix1, &iy1, &ix2, &iy2);
    const bool inside = std::min(ix1, ix2) > std::min(ox1, ox2) &&
                        std::max(ix1, ix2) < std::max(ox1, ox2) &&
                        std::min(iy1, iy2) > std::min(oy1, oy2) &&
                        std::max(iy1, iy2) < std::max(oy1, oy2);
    Write_Line_Command(" 24 ", Page_X(ox1), Page_Y(oy2), Page_X(ox2), Page_Y(oy1));
    Stream_Printf(g.stream, " 20  %d\n", 0);
    if (inside) {
        Write_Line_Command(" 24 ", Page_X(ix1), Page_Y(iy2), Page_X(ix2), Page_Y(iy1));
    }
    if (Plot_Areas_On()) {
        Mirastel_AreaHead(inside ? 1 : 0);
        Plot_Box_Contour(ox1, oy1, ox2, oy2, 1);
        if (inside) Plot_Box_Contour(ix1, iy1, ix2, iy2, 0);
    }
}

// The segment as a quadrilateral of the given width: filled while colours
// are on, outlined when the outline flag is set.
void VuzGraf_WideLine(double x1, double y1, double x2, double y2, double width, int outline) {
    const double angle = Line_Angle_2Pi(x1, y1, x2, y2);
    double ex = x2, ey = y2;
    Points_To_Local(&ex, &ey, 1, x1, y1, angle, 1.0);
    const double half = width / 2.0;
    double qx[4] = {0.0, ex, ex, 0.0};
    double qy[4] = {-half, -half, half, half};
    Points_To_World(qx, qy, 4, x1, y1, angle, 1.0);
    if (g.colours_on) VuzGraf_Quad(qx, qy);
    if (outline) VuzGraf_Polyline(4, qx, qy);
}

// A circular arc as lines on the fixed grid of angles pi/32 (pi/16 for
// sweeps above 180 degrees); grouped in the plot file.
void VuzGraf_Arc(double x, double y, double diameter, double start, double sweep) {
    Draw_Arc(diameter, start, sweep, [x, y](double ax, double ay, double bx, double by) {
        VuzGraf_Line(x + ax, y + ay, x + bx, y + by);
    });
}

// The same arc drawn with offset lines about the centre (an empty plot group).
void VuzGraf_ArcOffset(double x, double y, double diameter, double start, double sweep) {
    Draw_Arc(diameter, start, sweep, [x, y](double ax, double ay, double bx, double by) {
        VuzGraf_LineOffset(ax, ay, bx, by, x, y);
    });
}

// A filled sector: one polygon of the centre, the start point, at most 65
// grid points (step pi/16) and the end point; an empty plot group.
void VuzGraf_Sector(double x, double y, double diameter, double start, double sweep) {
    constexpr int kMaxGrid = 65;
    double px[kMaxGrid + 3], py[kMaxGrid + 3];
    VuzGraf_WidenExtent(x - diameter, y - diameter);
    VuzGraf_WidenExtent(x + diameter, y + diameter);
    double a0 = start * kPi / 180.0;
    double a1 = a0 + sweep * kPi / 180.0;
    const double r = diameter / 2.0;
    Normalise_Arc(&a0, &a1);
    int n = 0;
    px[n] = x;
    py[n++] = y;
    px[n] = x + r * std::cos(a0);
    py[n++] = y + r * std::sin(a0);
    Walk_Arc_Grid(a0, a1, kPi / 16.0, kMaxGrid, [&](double t) {
        px[n] = x + r * std::cos(t);
        py[n++] = y + r * std::sin(t);
    });
    px[n] = x + r * std::cos(a1);
    py[n++] = y + r * std::sin(a1);
    Mirastel_OpenGroup();
    Write_Polygon_Command(n, px, py, true);
    Mirastel_CloseGroup();
}

namespace {

// Disc of 32 points; y_offset_scale as in Write_Circle_Points.
void Draw_Disc(double x, double y, double diameter, double y_offset_scale) {
    VuzGraf_WidenExtent(x - diameter, y - diameter);
    VuzGraf_WidenExtent(x + diameter, y + diameter);
    const double r = diameter / 2.0;
    double tx = 0.0, ty = 0.0;
    VuzGraf_TurnPoint(x, y, &tx, &ty);
    Stream_Printf(g.stream, " 18 %d", 32);
    Write_Circle_Points(tx, ty, r, 32, y_offset_scale);
    Write_Literal("\n");
    if (Plot_Areas_On()) {
        Mirastel_OpenGroup();
        Mirastel_AreaHead(0);
        Mirastel_CircleContour(tx, VuzGraf_PlotY(ty), r);
        Mirastel_CloseGroup();
    }
}

}  // namespace

// A filled circle " 18 32"; the plot file gets a group with one round area.
void VuzGraf_Disc(double x, double y, double diameter) { Draw_Disc(x, y, diameter, g.y_scale); }

// As VuzGraf_Disc, round on the page also when the two scales differ.
void VuzGraf_DiscRound(double x, double y, double diameter) {
    Draw_Disc(x, y, diameter, g.x_scale);
}

// A filled ring " 18 66": 33 points of the outer and 33 of the inner circle;
// the plot file gets a group with one area and its hole.
void VuzGraf_Ring(double x, double y, double outer_diameter, double inner_diameter) {
    VuzGraf_WidenExtent(x - outer_diameter, y - outer_diameter);
    VuzGraf_WidenExtent(x + outer_diameter, y + outer_diameter);
    const double ro = outer_diameter / 2.0, ri = inner_diameter / 2.0;
    double tx = 0.0, ty = 0.0;
    VuzGraf_TurnPoint(x, y, &tx, &ty);
    Stream_Printf(g.stream, " 18 %d", 66);
    Write_Circle_Points(tx, ty, ro, 33, g.y_scale);
    Write_Circle_Points(tx, ty, ri, 33, g.y_scale);
    Write_Literal("\n");
    if (Plot_Areas_On()) {
        Mirastel_OpenGroup();
        Mirastel_AreaHead(1);
        Mirastel_CircleContour(tx, VuzGraf_PlotY(ty), ro);
        Mirastel_CircleContour(tx, VuzGraf_PlotY(ty), ri);
        Mirastel_CloseGroup();
    }
}

// The outline of an oblong slot w by h centred on (x, y).
void VuzGraf_SlotOutline(double x, double y, double w, double h) {
    double px[34], py[34];
    const int n = Slot_Points(x, y, w, h, px, py);
    VuzGraf_Polyline(n, px, py);
}

// The filled slot as one polygon.
void VuzGraf_Slot(double x, double y, double w, double h) {
    double px[34], py[34];
    const int n = Slot_Points(x, y, w, h, px, py);
    VuzGraf_Area(n, px, py);
}

// A line from (x2, y2) to the tip (x1, y1) with an open head of the given
// length and width, inside its own save and restore.
void VuzGraf_Arrow(double x1, double y1, double x2, double y2, double head_length,
                   double head_width) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double l = head_length, w = head_width;
    VuzGraf_SaveState();
    double px[5] = {0.0, -l, -l, -len, -l};
    double py[5] = {0.0, -w / 2.0, w / 2.0, 0.0, 0.0};
    Points_To_World(px, py, 5, x1, y1, a + kPi, 1.0);
    VuzGraf_Line(px[0], py[0], px[3], py[3]);
    VuzGraf_Line(px[0], py[0], px[1], py[1]);
    VuzGraf_Line(px[0], py[0], px[2], py[2]);
    VuzGraf_RestoreState();
}

// r + 256 g + 65536 b with each component clamped to 0..255.
int VuzGraf_PackRGB(int red, int green, int blue) {
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    return red + 256 * green + 65536 * blue;
}

void VuzGraf_UnpackRGB(int packed, int* red, int* green, int* blue) {
    if (red != nullptr) *red = packed & 0xFF;
    if (green != nullptr) *green = (packed >> 8) & 0xFF;
    if (blue != nullptr) *blue = (packed >> 16) & 0xFF;
}

// The packed colour lightened (positive percent) or darkened by the percent
// in hue-saturation-lightness space, as the window library's colour index.
static int Shaded_Colour_Index(int packed, double percent) {
    int rgb[3];
    VuzGraf_UnpackRGB(packed, &rgb[0], &rgb[1], &rgb[2]);
    int c[3];
    Lighten_Colour(rgb, percent, c);
    return Nearest_RGB_Color(c[0], c[1], c[2]);
}

int VuzGraf_LighterColourIndex(int packed, double percent) { return Shaded_Colour_Index(packed, percent); }

int VuzGraf_DarkerColourIndex(int packed, double percent) { return Shaded_Colour_Index(packed, -percent); }

void VuzGraf_SetPackedRGB(int packed) {
    VuzGraf_UnpackRGB(packed, &g.rgb1[0], &g.rgb1[1], &g.rgb1[2]);
    Write_Channel("50", g.rgb1, g.shade1);
}

// Stores the first channel's percentage and writes its colour again.
void VuzGraf_SetShading(double percent) {
    g.shade1 = percent;
    Write_Channel("50", g.rgb1, g.shade1);
}

void VuzGraf_SetPackedRGB2(int packed) {
    VuzGraf_UnpackRGB(packed, &g.rgb2[0], &g.rgb2[1], &g.rgb2[2]);
    Write_Channel("51", g.rgb2, g.shade2);
}

void VuzGraf_SetRGB2(int red, int green, int blue) {
    g.rgb2[0] = red;
    g.rgb2[1] = green;
    g.rgb2[2] = blue;
    Write_Channel("51", g.rgb2, g.shade2);
}

// Stores the second channel's percentage, copies its colour into the first
// channel and writes that with the first channel's percentage.
void VuzGraf_SetShading2(double percent) {
    g.shade2 = percent;
    for (int i = 0; i < 3; ++i) g.rgb1[i] = g.rgb2[i];
    Write_Channel("50", g.rgb1, g.shade1);
}

void VuzGraf_Write59() {
    if (g.colour_mode) Write_Literal("59\n");
}

void VuzGraf_Write60() {
    if (g.colour_mode) Write_Literal("60\n");
}

void VuzGraf_Write61() {
    if (g.colour_mode) Write_Literal("61\n");
}

// In colour mode: remembers the value and writes the grouped colour
// ("61", "62 value", "59", " 20  colour", "60"), or "20 0" while colours are
// off.
void VuzGraf_ColourGroup(int value, int colour) {
    if (!g.colour_mode) return;
    g.grouped_value = value;
    if (!g.colours_on) {
        Write_Literal("20 0\n");
        return;
    }
    Stream_Printf(g.stream, "61\n62 %d\n59\n 20  %d\n60\n", value, colour);
}
