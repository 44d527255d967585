// Arrows in three styles, labelled arrows, arrows between two points and
// moment arcs. An arrow is built along the local x axis with its tip at the
// origin, turned by its direction and moved to its tip.

#include "listout/graphic_arrows.h"

#include <cmath>

#include "base/numeric.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kRadiansToDegrees = 180.0 / kPi;

// Tip, the head's two corners, tail, the head's base and the label point
// beyond the tail, turned by a and moved to (x, y).
struct ArrowPoints {
    double x[6];
    double y[6];
};

ArrowPoints Arrow_Points(double x, double y, double a, double length, double hl, double hw) {
    ArrowPoints p = {{0.0, -hl, -hl, -length, -hl, -length - hw},
                     {0.0, -hw / 2.0, hw / 2.0, 0.0, 0.0, 0.0}};
    Points_To_World(p.x, p.y, 6, 0.0, 0.0, a, 1.0);
    Points_To_World(p.x, p.y, 6, x, y, 0.0, 1.0);
    return p;
}

// The arrow's lines in the style; the state is saved by the caller.
void Draw_Arrow(const ArrowPoints& p, int style) {
    switch (style) {
        case 0:
            VuzGraf_Line(p.x[0], p.y[0], p.x[3], p.y[3]);
            VuzGraf_Line(p.x[0], p.y[0], p.x[1], p.y[1]);
            VuzGraf_Line(p.x[0], p.y[0], p.x[2], p.y[2]);
            break;
        case 1:
            VuzGraf_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
            VuzGraf_Polyline(3, p.x, p.y);
            break;
        case 2:
            VuzGraf_SetColour(55);
            VuzGraf_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
            if (Fig_Colours_On()) VuzGraf_Triangle(p.x, p.y);
            break;
        default:
            break;
    }
}

// The angle brought into [0, 2 pi) from below by whole turns; far-off
// angles are reduced in one step, so that the loop always ends.
double Non_Negative_Angle(double a) {
    if (a < -1e6 * kTwoPi) a = std::fmod(a, kTwoPi);
    while (a < 0.0) a += kTwoPi;
    return a;
}

// The anchor (vertical, horizontal) of a label beyond the tail of an arrow
// pointing in the direction a: the label stands on the side away from it.
void Label_Anchor(double a, int* v, int* h) {
    if (a < kPi / 4.0) {
        *v = 4, *h = 1;
    } else if (a < 3.0 * kPi / 4.0) {
        *v = 2, *h = 4;
    } else if (a < 5.0 * kPi / 4.0) {
        *v = 4, *h = 3;
    } else if (a < 7.0 * kPi / 4.0) {
        *v = 0, *h = 4;
    } else {
        *v = 4, *h = 1;
    }
}

}  // namespace

void VuzGraf_ArrowAt(double x, double y, double a, double length, double hl, double hw,
                     int style) {
    VuzGraf_SaveState();
    Draw_Arrow(Arrow_Points(x, y, a, length, hl, hw), style);
    VuzGraf_RestoreState();
}

void VuzGraf_ArrowAtLabelled(double x, double y, double a, double length, double hl, double hw,
                             int style, double h, const char* label) {
    a = Non_Negative_Angle(a);
    VuzGraf_SaveState();
    const ArrowPoints p = Arrow_Points(x, y, a, length, hl, hw);
    Draw_Arrow(p, style);
    if (label != nullptr && label[0] != '\0') {
        Fig_Text_Height(h);
        Fig_Text_Setting_8(6);
        VuzGraf_SetTextAngle(0.0);
        int v = 4, hz = 1;
        Label_Anchor(a, &v, &hz);
        VuzGraf_TextRotatedAligned(p.x[5], p.y[5], v, hz, label);
    }
    VuzGraf_RestoreState();
}

// Style 0 gives the same lines as VuzGraf_Arrow.
void VuzGraf_ArrowBetween(double x1, double y1, double x2, double y2, double hl, double hw,
                          int style) {
    VuzGraf_ArrowAt(x1, y1, std::atan2(y2 - y1, x2 - x1) + kPi, std::hypot(x2 - x1, y2 - y1), hl,
                    hw, style);
}

void VuzGraf_MomentArc(double x, double y, double r, double a1, double a2, double hl, double hw,
                       int style, double h, const char* label) {
    VuzGraf_SaveState();
    VuzGraf_Arc(x, y, 2.0 * std::fabs(r), a1 * kRadiansToDegrees, (a2 - a1) * kRadiansToDegrees);
    if (label != nullptr && label[0] != '\0') {
        // The head sits on the arc's end, along its tangent, with a shaft of
        // no length.
        const double ex = x + r * std::cos(a2), ey = y + r * std::sin(a2);
        const double tx = std::cos(a2 + kPi / 2.0), ty = std::sin(a2 + kPi / 2.0);
        VuzGraf_ArrowAtLabelled(ex + hl * tx, ey + hl * ty, a2 + kPi / 2.0, hl, hl, hw, style, h,
                                label);
    }
    VuzGraf_RestoreState();
}
