// Point loads, line loads and member loads.
//
// A line load stands its arrows on the line at equal steps, each arrow with
// its tip on the line and its tail at the load ordinate above it; the head
// is 0.15 of the arrow long and half that wide on each side. A member load
// divides the member into n equal spacings and draws n + 1 arrows, the
// load falling linearly from q1 to q2.

#include "listout/load_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

// Divisions beyond this would be far more than any paper holds; the count is
// held there so that its conversion to an integer stays defined.
constexpr double kMaxDivisions = 100000.0;

// The integer part of a count of divisions, at least the minimum.
int Division_Count(double count, int minimum) {
    if (!(count < kMaxDivisions)) count = kMaxDivisions;
    return std::max(static_cast<int>(count), minimum);
}

bool Has_Text(const char* text) { return text != nullptr && text[0] != '\0'; }

// One arrow of a line load at the station (x, y) with the length q, in its
// own save and restore.
void Line_Load_Arrow(double x, double y, double q) {
    VuzGraf_SaveState();
    VuzGraf_SetColour(55);
    VuzGraf_Line(x, y + 0.15 * q, x, y + q);
    if (Fig_Colours_On()) {
        const double hx[3] = {x, x - 0.075 * q, x + 0.075 * q};
        const double hy[3] = {y, y + 0.15 * q, y + 0.15 * q};
        VuzGraf_Triangle(hx, hy);
    }
    VuzGraf_RestoreState();
}

// The base line, the load line and the label of a line load, all at +y
// like the arrows; the label's middle lies half way up the ordinate q.
void Line_Load_Lines(double x1, double y1, double x2, double y2, double q1, double q2, double q,
                     double h, const char* label) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_Line(x1, y1, x2, y2);
    VuzGraf_Line(x1, y1 + q1, x2, y2 + q2);
    if (!Has_Text(label)) return;
    // A white box behind the label, 0.75 h per character wide on paper.
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2 + q) / 2.0;
    const double w = 0.75 * static_cast<double>(std::strlen(label)) * h / g->larger_scale;
    const double t = 1.3 * h / g->larger_scale;
    VuzGraf_SetColour(0);
    if (Fig_Colours_On()) VuzGraf_BoxCentred(cx, cy, w, t);
    VuzGraf_SetTextAngle(0.0);
    VuzGraf_TextRotatedCentred(cx, cy, label);
}

void Line_Load_Settings(double h) {
    Fig_Pen(2);
    VuzGraf_SetDash(0);
    VuzGraf_SetColour(55);
    Fig_Text_Height(h);
    Fig_Text_Setting_8(6);
}

// The stations of a member load: n spacings of d along the direction.
struct MemberStations {
    double cos_a, sin_a;  // direction of the member
    double d;             // spacing
    int n;
};

MemberStations Member_Stations(double x1, double y1, double x2, double y2, double per_length) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double a = std::atan2(y2 - y1, x2 - x1);
    MemberStations m;
    m.cos_a = std::cos(a);
    m.sin_a = std::sin(a);
    m.n = Division_Count(per_length * length, 1);
    m.d = length / m.n;
    return m;
}

double Load_At(double q1, double q2, int i, int n) { return q1 - i * (q1 - q2) / n; }

}  // namespace

void VuzGraf_PointLoadVertical(double x, double y, double length, const char* label) {
    VuzGraf_SaveState();
    const double l = Fig_Signed_Y(length);
    const double h = 0.15 * l;
    Fig_Pen(2);
    VuzGraf_SetDash(0);
    VuzGraf_SetColour(55);
    VuzGraf_Line(x, y + h, x, y + l);
    if (Fig_Colours_On()) {
        const double hx[3] = {x, x + h / 2.0, x - h / 2.0};
        const double hy[3] = {y, y + h, y + h};
        VuzGraf_Triangle(hx, hy);
    }
    if (Has_Text(label)) {
        Fig_Text_Height(0.22);
        Fig_Text_Setting_8(6);
        VuzGraf_TextRotatedAligned(x, y + l + 1.5 * h, 4, 4, label);
    }
    VuzGraf_RestoreState();
}

void VuzGraf_PointLoadHorizontal(double x, double y, double length, const char* label) {
    VuzGraf_SaveState();
    const double l = Fig_Signed_X(length);
    const double h = 0.15 * l;
    Fig_Pen(2);
    VuzGraf_SetDash(0);
    VuzGraf_SetColour(55);
    VuzGraf_Line(x + h, y, x + l, y);
    if (Fig_Colours_On()) {
        const double hx[3] = {x, x + h, x + h};
        const double hy[3] = {y, y + h / 2.0, y - h / 2.0};
        VuzGraf_Triangle(hx, hy);
    }
    if (Has_Text(label)) {
        Fig_Text_Height(0.22);
        Fig_Text_Setting_8(6);
        VuzGraf_TextRotatedAligned(x + l + 1.5 * h, y, 2, 4, label);
    }
    VuzGraf_RestoreState();
}

void VuzGraf_LineLoad(double x1, double y1, double x2, double y2, double q, double h,
                      const char* label) {
    if (std::fabs(x2 - x1) < 0.00001) return;
    const int n = Division_Count(5.0 * VuzGraf_State()->larger_scale * (x2 - x1) + 0.0001, 2);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    VuzGraf_SaveState();
    Line_Load_Settings(h);
    for (int i = 0; i <= n; ++i) Line_Load_Arrow(x1 + i * dx, y1 + i * dy, q);
    Line_Load_Lines(x1, y1, x2, y2, q, q, q, h, label);
    VuzGraf_RestoreState();
}

void VuzGraf_TrapezoidLoad(double x1, double y1, double x2, double y2, double q1, double q2,
                           double h, const char* label) {
    if (std::fabs(x2 - x1) < 0.00001) return;
    const int n = Division_Count(0.5 * VuzGraf_State()->larger_scale * (x2 - x1) + 0.0001, 2);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    // Arrows keep their side on paper in a block whose y runs downwards.
    q1 = Fig_Signed_Y(q1);
    q2 = Fig_Signed_Y(q2);
    const double dq = (q2 - q1) / n;
    VuzGraf_SaveState();
    Line_Load_Settings(h);
    for (int i = 0; i <= n; ++i) Line_Load_Arrow(x1 + i * dx, y1 + i * dy, q1 + i * dq);
    // The label stands in the middle of the loaded area, as on a uniform
    // line load: half way up the mean ordinate.
    Line_Load_Lines(x1, y1, x2, y2, q1, q2, (q1 + q2) / 2.0, h, label);
    VuzGraf_RestoreState();
}

void VuzGraf_MemberLoadAxial(double x1, double y1, double x2, double y2, double q1, double q2) {
    const MemberStations m = Member_Stations(x1, y1, x2, y2, 1.0 / 300.0);
    VuzGraf_Line(x1, y1, x2, y2);
    const double hl = std::fabs(0.35 * m.d), hw = std::fabs(0.22 * m.d);
    for (int i = 0; i <= m.n; ++i) {
        const double q = Load_At(q1, q2, i, m.n);
        // A load that falls to zero at the far end ends there.
        if (std::fabs(q) <= 0.000001 && q2 == 0.0) break;
        const double ax = x1 + i * m.d * m.cos_a, ay = y1 + i * m.d * m.sin_a;
        const double bx = x1 + (i + 1) * m.d * m.cos_a, by = y1 + (i + 1) * m.d * m.sin_a;
        if (q > 0.0) {
            VuzGraf_Arrow(bx, by, ax, ay, hl, hw);
        } else {
            VuzGraf_Arrow(ax, ay, bx, by, hl, hw);
        }
    }
}

void VuzGraf_MemberLoadX(double x1, double y1, double x2, double y2, double q1, double q2) {
    const MemberStations m = Member_Stations(x1, y1, x2, y2, 0.005);
    VuzGraf_Line(x1, y1, x2, y2);
    VuzGraf_Line(x1 - q1, y1, x2 - q2, y2);
    for (int i = 0; i <= m.n; ++i) {
        const double q = Load_At(q1, q2, i, m.n);
        const double px = x1 + i * m.d * m.cos_a, py = y1 + i * m.d * m.sin_a;
        VuzGraf_Arrow(px, py, px - q, py, 0.35 * std::fabs(q), 0.2 * m.d);
    }
}

void VuzGraf_MemberLoadY(double x1, double y1, double x2, double y2, double q1, double q2) {
    const MemberStations m = Member_Stations(x1, y1, x2, y2, 0.005);
    VuzGraf_Line(x1, y1, x2, y2);
    VuzGraf_Line(x1, y1 + q1, x2, y2 + q2);
    for (int i = 0; i <= m.n; ++i) {
        const double q = Load_At(q1, q2, i, m.n);
        const double px = x1 + i * m.d * m.cos_a, py = y1 + i * m.d * m.sin_a;
        VuzGraf_Arrow(px, py, px, py + q, 0.35 * std::fabs(q), 0.2 * m.d);
    }
}

void VuzGraf_MemberLoadNormal(double x1, double y1, double x2, double y2, double q1, double q2) {
    const MemberStations m = Member_Stations(x1, y1, x2, y2, 0.005);
    VuzGraf_Line(x1, y1, x2, y2);
    VuzGraf_Line(x1 - q1 * m.sin_a, y1 + q1 * m.cos_a, x2 - q2 * m.sin_a, y2 + q2 * m.cos_a);
    for (int i = 0; i <= m.n; ++i) {
        const double q = Load_At(q1, q2, i, m.n);
        const double px = x1 + i * m.d * m.cos_a, py = y1 + i * m.d * m.sin_a;
        VuzGraf_Arrow(px, py, px - q * m.sin_a, py + q * m.cos_a, std::fabs(0.35 * q),
                      std::fabs(0.22 * m.d));
    }
}
