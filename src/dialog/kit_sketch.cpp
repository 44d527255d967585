// Sketches in the widget kit's current area (see kit_sketch.h).
//
// The sketch state is one instance for the program: the transform, the
// lines-visible flag and the polygon buffer of the filled polygon, whose
// owner-drawn item reads it whenever the area is drawn.

#include "dialog/kit_sketch.h"

#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"

namespace {
constexpr double kChordStep = 0.08726646259971647;  // 5°
constexpr int kCirclePoints = 72;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kFullTurn = 6.283185307179586;

struct Sketch {
    double origin_x = 0.0, origin_y = 0.0;
    double angle = 0.0;
    double scale = 1.0;
    int lines_visible = 1;
    std::vector<int> xs, ys;  // the filled polygon in area pixels
};
Sketch sketch;

int Pixel(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

bool Has_Area() { return Kit_Area() >= 0 && View_Area(Kit_Area()) != nullptr; }

// The transformed point, rounded to pixels.
void Area_Pixel(double x, double y, int* px, int* py) {
    Sketch_To_Area(&x, &y);
    *px = Pixel(x);
    *py = Pixel(y);
}

// A line between two sketch points in the kit text colour, whatever the
// lines-visible flag says.
void Line_Always(double x1, double y1, double x2, double y2) {
    if (!Has_Area()) return;
    int a = 0, b = 0, c = 0, d = 0;
    Area_Pixel(x1, y1, &a, &b);
    Area_Pixel(x2, y2, &c, &d);
    Add_Line_to_View_Area(Kit_Area(), a, b, c, d, Kit_Text_Colour());
}

int Disabled_Grey() { return Nearest_RGB_Color(198, 195, 198); }

int Text_Colour(const int* enabled) { return enabled && *enabled == 0 ? Disabled_Grey() : Kit_Text_Colour(); }

// Turns (x, y) about the sketch origin by -a (into the frame in which the
// direction a is the x axis) or back by +a.
void Turn(double a, double* x, double* y) {
    const double c = std::cos(a), s = std::sin(a);
    const double u = *x * c - *y * s, v = *x * s + *y * c;
    *x = u;
    *y = v;
}
}  // namespace

void Set_Sketch_Transform(double origin_x, double origin_y, double angle, double scale) {
    sketch.origin_x = origin_x;
    sketch.origin_y = origin_y;
    sketch.angle = angle;
    sketch.scale = scale;
}

double Sketch_Scale() { return sketch.scale; }

void Sketch_To_Area(double* x, double* y) {
    const double u = sketch.scale * *x - sketch.origin_x, v = sketch.scale * *y - sketch.origin_y;
    const double c = std::cos(sketch.angle), s = std::sin(sketch.angle);
    *x = u * c + v * s;
    *y = -u * s + v * c;
}

void Area_To_Sketch(double* x, double* y) {
    const double c = std::cos(sketch.angle), s = std::sin(sketch.angle);
    const double X = *x, Y = *y;
    *x = (X * c - Y * s + sketch.origin_x) / sketch.scale;
    *y = (X * s + Y * c + sketch.origin_y) / sketch.scale;
}

double Sketch_Distance(double x1, double y1, double x2, double y2) {
    Sketch_To_Area(&x1, &y1);
    Sketch_To_Area(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Sketch_Lines_Visible(int flag) { sketch.lines_visible = flag; }
int Sketch_Lines_Visible() { return sketch.lines_visible; }

void Sketch_Line_Item(double x1, double y1, double x2, double y2) {
    if (sketch.lines_visible != 1) return;
    Line_Always(x1, y1, x2, y2);
}

void Sketch_Rect_Outline(double x1, double y1, double x2, double y2) {
    Sketch_Line_Item(x1, y1, x2, y1);
    Sketch_Line_Item(x2, y1, x2, y2);
    Sketch_Line_Item(x2, y2, x1, y2);
    Sketch_Line_Item(x1, y2, x1, y1);
}

void Sketch_Box(double x1, double y1, double x2, double y2) {
    if (!Has_Area()) return;
    int a = 0, b = 0, c = 0, d = 0;
    Area_Pixel(x1, y1, &a, &b);
    Area_Pixel(x2, y2, &c, &d);
    Add_Rect_to_View_Area(Kit_Area(), a, b, c, d, Kit_Fill_Colour());
}

int Add_Underlined_Label_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    if (!Has_Area()) return 0;
    const int width = Label_Width(text, Kit_Font());
    Sketch_Line_Item(x - 2, y + 3, x + width + 2, y + 3);
    Add_Text_to_View_Area(Kit_Area(), x, y, text, Kit_Font(), Text_Colour(enabled), 0);
    return width + 4;
}

int Add_Boxed_Text_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    if (!Has_Area()) return 0;
    const int width = Label_Width(text, Kit_Font());
    Sketch_Box(x - 3, y + 5, x + width + 3, y - 12);
    Add_Text_to_View_Area(Kit_Area(), x, y, text, Kit_Font(), Text_Colour(enabled), 0);
    return width + 6;
}

int Add_Check_Item_Framed(int x, int y, const char* text, int* value, int* state) {
    if (!Has_Area()) return 0;
    const int st = state ? *state : 0;
    const bool boxed = st == 1 || st == -1;
    const bool cream = Kit_Fill_Colour() == Nearest_RGB_Color(255, 251, 240);
    const int colour = boxed ? Kit_Text_Colour() : Disabled_Grey();
    int* enabled = st == 1 ? Kit_Enabled_Flag() : Kit_Disabled_Flag();
    int font = Kit_Font();
    if (value && *value != 0 && st != 0) font |= 0x10000;
    const int background = Kit_Fill_Colour();
    if (boxed && cream) {
        Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 255, 255));
        Sketch_Box(x, y, x + 10, y - 10);
    }
    Add_Checkbox_to_View_Area(Kit_Area(), x + 20, y, text, font, colour, value, enabled);
    if (st == -1) Add_Text_to_View_Area(Kit_Area(), x + 20, y, text, font, colour, 0);
    const int width = text == nullptr || *text == '\0' ? 13 : Label_Width(text, Kit_Font()) + 20;
    Set_Kit_Fill_Colour(background);
    Set_Kit_Last_Widget(x, y - 13, x + width, y + 5, st);
    return width;
}

void Draw_Sketch_Polygon(int x1, int y1, int x2, int y2, void*) {
    pxFgc(Kit_Fill_Colour());
    const std::size_t n = sketch.xs.size();
    std::vector<int> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = sketch.xs[i] + x1;
        ys[i] = sketch.ys[i] + y1;
    }
    if (n > 0) pxFill(static_cast<int>(n), xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
}

void Sketch_Circle_Item(double cx, double cy, double r) {
    double px = cx + r, py = cy;
    for (int k = 1; k < kCirclePoints; ++k) {
        const double x = cx + r * std::cos(k * kChordStep), y = cy + r * std::sin(k * kChordStep);
        Sketch_Line_Item(px, py, x, y);
        px = x;
        py = y;
    }
    Sketch_Line_Item(px, py, cx + r, cy);
}

void Sketch_Arc(double cx, double cy, double r, double a1, double a2) {
    if (!(a2 > a1)) return;
    if (a2 - a1 > kFullTurn) a2 = a1 + kFullTurn;
    double px = cx + r * std::cos(a1), py = cy + r * std::sin(a1);
    for (int k = 1; k < kCirclePoints; ++k) {
        const double a = a1 + k * kChordStep;
        if (!(a < a2)) break;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        Sketch_Line_Item(px, py, x, y);
        px = x;
        py = y;
    }
    Sketch_Line_Item(px, py, cx + r * std::cos(a2), cy + r * std::sin(a2));
}

void Sketch_Closed_Polyline(int n, const double* x, const double* y) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    for (int k = 1; k < n; ++k) Sketch_Line_Item(x[k - 1], y[k - 1], x[k], y[k]);
    Sketch_Line_Item(x[n - 1], y[n - 1], x[0], y[0]);
}

void Sketch_Filled_Circle(double cx, double cy, double r) {
    if (!Has_Area()) return;
    const double step = r < 10 ? 0.09817477042468103 : r < 100 ? 0.04908738521234052 : 0.02454369260617026;
    for (double a = 0.0; a < kHalfPi; a += step) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Area_Pixel(cx + r * std::sin(a), cy + r * std::cos(a), &x1, &y1);
        Area_Pixel(cx - r * std::sin(a), cy - r * std::cos(a), &x2, &y2);
        Add_Rect_to_View_Area(Kit_Area(), x1, y1, x2, y2, Kit_Fill_Colour());
    }
}

void Sketch_Filled_Polygon(int n, const double* x, const double* y) {
    if (n < 1 || x == nullptr || y == nullptr) n = 0;
    sketch.xs.assign(static_cast<std::size_t>(n), 0);
    sketch.ys.assign(static_cast<std::size_t>(n), 0);
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        Area_Pixel(x[i], y[i], &sketch.xs[i], &sketch.ys[i]);
        if (sketch.xs[i] < min_x) min_x = sketch.xs[i];
        if (sketch.ys[i] < min_y) min_y = sketch.ys[i];
    }
    if (!Has_Area()) return;
    Add_Drawn_Box_to_View_Area(Kit_Area(), 0, 0, min_x, min_y, nullptr, Draw_Sketch_Polygon);
}

void Sketch_Dimension_Lines(int mode, double x1, double y1, double x2, double y2, double length) {
    const double s = sketch.scale;
    const double d = 5.0 / s, L = length / s;
    if (mode == 3) {
        Area_To_Sketch(&x1, &y1);
        Area_To_Sketch(&x2, &y2);
    } else if (mode == 1 || mode == 0) {
        // One coordinate of each point is an area coordinate: convert the
        // whole point with the other coordinate taken as it would land.
        double ax1 = x1, ay1 = y1, ax2 = x2, ay2 = y2;
        Sketch_To_Area(&ax1, &ay1);
        Sketch_To_Area(&ax2, &ay2);
        if (mode == 1) {
            ax1 = x1;
            ax2 = x2;
        } else {
            ay1 = y1;
            ay2 = y2;
        }
        Area_To_Sketch(&ax1, &ay1);
        Area_To_Sketch(&ax2, &ay2);
        x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
    }
    const double a = Line_Angle(x1, y1, x2, y2);
    double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    Turn(-a, &X1, &Y1);
    Turn(-a, &X2, &Y2);
    const double dd = X2 >= X1 ? d : -d;
    double p[6][2] = {{X1 - dd, Y1}, {X2 + dd, Y2}, {X1, Y1 - d}, {X1, Y1 + L}, {X2, Y2 - d}, {X2, Y2 + L}};
    for (auto& q : p) Turn(a, &q[0], &q[1]);
    Line_Always(p[0][0], p[0][1], p[1][0], p[1][1]);
    Line_Always(p[2][0], p[2][1], p[3][0], p[3][1]);
    Line_Always(p[4][0], p[4][1], p[5][0], p[5][1]);
}

void Reset_Kit_Sketch() { sketch = Sketch{}; }
