// Label placement of the graphic blocks (see label_placement.h).
//
// A text is as wide as the list viewer sets it (its width rule, shared with
// the viewer); its height is the capital height. A text's area runs from its
// descenders to a little above its capitals and is as wide as the text;
// a margin of kMargin page cm keeps neighbours from touching. The search
// tries steps of kStep page cm up to kReach in each allowed direction and
// takes the first step, over all directions, whose area meets no taken one;
// a label on a leader whose steps jump over a narrower clear stretch along
// it finds that stretch exactly (Exact_Step_Along_Leader).
//
// Invariants: the lists of taken areas and lines and the deferred labels
// belong to the open block (cleared at its start); lines are taken only
// inside a parts span; the text-height stack follows the writer's save and
// restore, as the list viewer's state does.

#include "listout/label_placement.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "platform/window/viewer/vuz_text_widths.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMargin = 0.04;  // page cm round every text
constexpr double kStep = 0.05;    // page cm per search step
constexpr double kReach = 3.0;    // page cm, the farthest a label moves
constexpr double kLineReach = 1.0;  // page cm, the farthest it moves to clear lines
constexpr double kDefaultHeight = 0.25;

struct Line {
    double x1, y1, x2, y2;
    LabelArea box;  // the line's bounding box
};

// Far above the rounding of page coordinates, far below a visible distance.
constexpr double kBoxMargin = 1e-6;

// False only where the line's box lies wholly outside the area, widened by
// the margin, so that the line cannot cross the area: a quick test before
// the exact one.
bool Box_Near(const LabelArea& a, const LabelArea& box) {
    return box.x1 <= a.x2 + kBoxMargin && a.x1 - kBoxMargin <= box.x2 && box.y1 <= a.y2 + kBoxMargin &&
           a.y1 - kBoxMargin <= box.y2;
}

std::vector<LabelArea> taken;
std::vector<bool> taken_is_text;  // beside taken: whether the area is a text's
std::vector<Line> lines;
std::vector<double> saved_heights;
std::vector<std::function<void()>> deferred;
int parts_depth = 0;
double text_height = kDefaultHeight;
bool bounded = false;
LabelArea bounds{0, 0, 0, 0};

// +1 when the block's scaled x runs to the right on the page, else -1; the
// same for y upwards.
double Page_Sign_X() { return VuzGraf_State()->x_direction == 3 ? -1.0 : 1.0; }
double Page_Sign_Y() { return VuzGraf_State()->y_reversed ? -1.0 : 1.0; }

bool Meets(const LabelArea& a, const LabelArea& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Inside(const LabelArea& a) {
    return !bounded || (a.x1 >= bounds.x1 && a.x2 <= bounds.x2 && a.y1 >= bounds.y1 && a.y2 <= bounds.y2);
}

// True when the area lies inside the block and meets none of the areas and
// (with_lines) crosses none of the lines given.
bool Clear_Of(const LabelArea& a, bool with_lines, const std::vector<LabelArea>& areas,
              const std::vector<Line>& crossing) {
    if (!Inside(a)) return false;
    if (std::any_of(areas.begin(), areas.end(), [&](const LabelArea& t) { return Meets(a, t); })) return false;
    if (!with_lines) return true;
    return std::none_of(crossing.begin(), crossing.end(),
                        [&](const Line& l) { return Box_Near(a, l.box) && Labels_Line_Crosses(a, l.x1, l.y1, l.x2, l.y2); });
}

bool Clear(const LabelArea& a, bool with_lines) { return Clear_Of(a, with_lines, taken, lines); }

// A world point in the block's scaled coordinates.
void Scaled(double x, double y, double* sx, double* sy) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_TurnPoint(x, y, sx, sy);
    *sx *= g->x_scale;
    *sy *= g->y_scale;
}

LabelArea Shifted(LabelArea a, double dx, double dy) {
    a.x1 += dx;
    a.x2 += dx;
    a.y1 += dy;
    a.y2 += dy;
    return a;
}

LabelArea Normalised(double x1, double y1, double x2, double y2) {
    return LabelArea{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void Labels_Clear() {
    taken.clear();
    taken_is_text.clear();
    lines.clear();
    deferred.clear();
    saved_heights.clear();
    text_height = kDefaultHeight;
    bounded = false;
}

void Labels_Begin_Block(double x1, double y1, double x2, double y2) {
    Labels_Clear();
    bounds = Normalised(x1, y1, x2, y2);
    bounded = true;
}

int Labels_Count() { return static_cast<int>(taken.size()); }

LabelArea Labels_Get(int index) {
    if (index < 0 || index >= Labels_Count()) return LabelArea{0, 0, 0, 0};
    return taken[static_cast<size_t>(index)];
}

LabelArea Labels_Union(const LabelArea& a, const LabelArea& b) {
    return LabelArea{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

void Labels_Remove(int index) {
    if (index >= 0 && index < Labels_Count()) {
        taken.erase(taken.begin() + index);
        taken_is_text.erase(taken_is_text.begin() + index);
    }
}

void Labels_Add_Area(const LabelArea& area) {
    taken.push_back(Normalised(area.x1, area.y1, area.x2, area.y2));
    taken_is_text.push_back(false);
}

void Labels_Add_Part(double x1, double y1, double x2, double y2) {
    const VuzGraphicState* g = VuzGraf_State();
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    VuzGraf_TurnPoint(x1, y1, &ax, &ay);
    VuzGraf_TurnPoint(x2, y2, &bx, &by);
    Labels_Add_Area(Normalised(ax * g->x_scale, ay * g->y_scale, bx * g->x_scale, by * g->y_scale));
}

void Labels_Add_Circle(double x, double y, double r) {
    const VuzGraphicState* g = VuzGraf_State();
    double cx = 0.0, cy = 0.0;
    VuzGraf_TurnPoint(x, y, &cx, &cy);
    const double rx = std::fabs(r * g->x_scale), ry = std::fabs(r * g->y_scale);
    Labels_Add_Area(Normalised(cx * g->x_scale - rx, cy * g->y_scale - ry, cx * g->x_scale + rx, cy * g->y_scale + ry));
}

// Clips the line to the area's closed rectangle (Liang and Barsky): what is
// left must have a length, and its middle must lie inside the open area,
// so a line along an edge or through a corner only touches.
bool Labels_Line_Crosses(const LabelArea& a, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - a.x1, a.x2 - x1, y1 - a.y1, a.y2 - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;  // parallel and outside
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double len = std::hypot(dx, dy) * (t1 - t0);
    if (!(len > 1e-9)) return false;
    const double tm = (t0 + t1) / 2.0, mx = x1 + tm * dx, my = y1 + tm * dy;
    return mx > a.x1 && mx < a.x2 && my > a.y1 && my < a.y2;
}

void Labels_Add_Line(double x1, double y1, double x2, double y2) {
    Line l{};
    Scaled(x1, y1, &l.x1, &l.y1);
    Scaled(x2, y2, &l.x2, &l.y2);
    l.box = Normalised(l.x1, l.y1, l.x2, l.y2);
    lines.push_back(l);
}

void Labels_Add_Outline(double x1, double y1, double x2, double y2) {
    Labels_Add_Line(x1, y1, x2, y1);
    Labels_Add_Line(x2, y1, x2, y2);
    Labels_Add_Line(x2, y2, x1, y2);
    Labels_Add_Line(x1, y2, x1, y1);
}

void Labels_Hide_Lines(double x1, double y1, double x2, double y2) {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    Scaled(x1, y1, &ax, &ay);
    Scaled(x2, y2, &bx, &by);
    const LabelArea a = Normalised(ax, ay, bx, by);
    std::vector<Line> kept;
    kept.reserve(lines.size());
    auto keep = [&](double px, double py, double qx, double qy) {
        if (!(std::hypot(qx - px, qy - py) > 1e-9)) return;
        Line l{px, py, qx, qy, Normalised(px, py, qx, qy)};
        kept.push_back(l);
    };
    for (const Line& l : lines) {
        if (!Labels_Line_Crosses(a, l.x1, l.y1, l.x2, l.y2)) {
            kept.push_back(l);
            continue;
        }
        // The stretch of the line within the area (Liang and Barsky) is
        // covered; what lies before and after it stays.
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        double t0 = 0.0, t1 = 1.0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {l.x1 - a.x1, a.x2 - l.x1, l.y1 - a.y1, a.y2 - l.y1};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0.0) continue;
            const double t = q[k] / p[k];
            if (p[k] < 0.0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
        keep(l.x1, l.y1, l.x1 + t0 * dx, l.y1 + t0 * dy);
        keep(l.x1 + t1 * dx, l.y1 + t1 * dy, l.x2, l.y2);
    }
    lines.swap(kept);
}

void Labels_Parts_Begin() { ++parts_depth; }
void Labels_Parts_End() {
    if (parts_depth > 0) --parts_depth;
}
bool Labels_Taking_Parts() { return parts_depth > 0; }

void Labels_Defer(std::function<void()> write) {
    if (write) deferred.push_back(std::move(write));
}

void Labels_Write_Deferred() {
    // A writer may defer again; what it defers waits for the next call.
    std::vector<std::function<void()>> now;
    now.swap(deferred);
    for (const auto& write : now) write();
}

int Labels_Lines_Count() { return static_cast<int>(lines.size()); }

void Labels_Remove_Lines(int from) {
    if (from >= 0 && from < Labels_Lines_Count()) lines.resize(static_cast<size_t>(from));
}

double Label_Text_Width(const char* text, double height) {
    if (text == nullptr) return 0.0;
    return Vuz_Drawing_Text_Ems(text, std::strlen(text)) * height / kVuzCapHeightPerEm;
}

LabelArea Label_Text_Area_Scaled(double sx, double sy, int v, int h, const char* text, double height,
                                 double angle_deg) {
    // The text's ink about its anchor, page cm, x to the right and y up.
    const double w = Label_Text_Width(text, height);
    const double left = h == 1 ? -w : h == 4 ? -w / 2.0 : 0.0;
    const double base = v == 0 ? -height : v == 4 ? -height / 2.0 : 0.0;
    const double lx[2] = {left - kMargin, left + w + kMargin};
    const double ly[2] = {base - 0.3 * height - kMargin, base + 1.15 * height + kMargin};
    const double a = angle_deg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    const double px = Page_Sign_X(), py = Page_Sign_Y();
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (double cx : lx) {
        for (double cy : ly) {
            const double tx = c * cx - s * cy, ty = s * cx + c * cy;
            x1 = std::min(x1, sx + px * tx);
            x2 = std::max(x2, sx + px * tx);
            y1 = std::min(y1, sy + py * ty);
            y2 = std::max(y2, sy + py * ty);
        }
    }
    return LabelArea{x1, y1, x2, y2};
}

LabelArea Label_Text_Area(double x, double y, int v, int h, const char* text, double height, double angle_deg) {
    const VuzGraphicState* g = VuzGraf_State();
    return Label_Text_Area_Scaled(x * g->x_scale, y * g->y_scale, v, h, text, height, angle_deg);
}

namespace {

// The smallest step within the reach that clears the area, along the ways
// (unit directions in scaled coordinates); false when none does.
//
// Only the taken areas and lines that reach into the box swept by all the
// tried steps (widened by a margin far above rounding) can stop a step; the
// others are left out before the search, which changes no answer.
bool Search(const LabelArea& at, const std::vector<std::pair<double, double>>& ways, double reach,
            bool with_lines, double* sx, double* sy) {
    LabelArea swept = at;
    for (const auto& [ux, uy] : ways) swept = Labels_Union(swept, Shifted(at, ux * (reach + kStep), uy * (reach + kStep)));
    swept.x1 -= kBoxMargin, swept.y1 -= kBoxMargin, swept.x2 += kBoxMargin, swept.y2 += kBoxMargin;
    // Kept from search to search for their room; emptied here.
    static thread_local std::vector<LabelArea> near_areas;
    static thread_local std::vector<Line> near_lines;
    near_areas.clear();
    near_lines.clear();
    for (const LabelArea& t : taken) {
        if (Meets(swept, t)) near_areas.push_back(t);
    }
    if (with_lines) {
        for (const Line& l : lines) {
            if (Box_Near(swept, l.box)) near_lines.push_back(l);
        }
    }
    for (double step = kStep; step <= reach + 1e-9; step += kStep) {
        for (const auto& [ux, uy] : ways) {
            if (Clear_Of(Shifted(at, ux * step, uy * step), with_lines, near_areas, near_lines)) {
                *sx = ux * step;
                *sy = uy * step;
                return true;
            }
        }
    }
    return false;
}

// A label keeps clear of the taken areas and of the lines of the parts. One
// on a leader (moving onwards only) keeps clear of the lines when a short
// step does it; where the parts stand too close for that, it keeps clear of
// the taken areas only rather than draw a long leader across the drawing.
int Place_Area(double* x, double* y, const LabelArea& at, double dx, double dy, bool both_ways,
               bool with_lines = true, double reach = kReach) {
    const VuzGraphicState* g = VuzGraf_State();
    if (g->x_scale == 0.0 || g->y_scale == 0.0) return 0;
    if (Clear(at, with_lines)) return 0;
    // Unit directions in the block's scaled coordinates.
    std::vector<std::pair<double, double>> ways;
    const double ddx = dx * g->x_scale, ddy = dy * g->y_scale, n = std::hypot(ddx, ddy);
    if (n > 1e-12) {
        ways.push_back({ddx / n, ddy / n});
        if (both_ways) ways.push_back({-ddx / n, -ddy / n});
    } else {
        const double px = Page_Sign_X(), py = Page_Sign_Y(), d = std::sqrt(0.5);
        ways = {{px, 0}, {-px, 0}, {0, py}, {0, -py}, {d * px, d * py}, {-d * px, d * py}, {d * px, -d * py},
                {-d * px, -d * py}};
    }
    double sx = 0.0, sy = 0.0;
    if (!Search(at, ways, both_ways ? reach : kLineReach, with_lines, &sx, &sy)) {
        if (both_ways || !with_lines || Clear(at, false)) return 0;
        if (!Search(at, ways, kReach, false, &sx, &sy)) return 0;
    }
    *x += sx / g->x_scale;
    *y += sy / g->y_scale;
    return 1;
}

int Place(double* x, double* y, int v, int h, const char* text, double height, double angle_deg, double dx,
          double dy, bool both_ways) {
    return Place_Area(x, y, Label_Text_Area(*x, *y, v, h, text, height, angle_deg), dx, dy, both_ways);
}

// A leader from (fx, fy) to its knee (kx, ky), scaled coordinates, crosses
// none of the texts' areas.
bool Leader_Clear(double fx, double fy, double kx, double ky, const std::vector<LabelArea>& texts) {
    return std::none_of(texts.begin(), texts.end(),
                        [&](const LabelArea& t) { return Labels_Line_Crosses(t, fx, fy, kx, ky); });
}

// The smallest shift i·kStep·a + j·kStep·b (i, j >= 0; a, b unit directions
// in scaled coordinates at most a right angle apart, so that neither count
// passes reach / kStep) within the reach that passes the test; of two as
// long the one more along a. False when none does.
template <typename Test>
bool Search_Between(double ax, double ay, double bx, double by, double reach, const Test& test, double* sx,
                    double* sy) {
    struct Step {
        double length;
        int i, j;
    };
    std::vector<Step> steps;
    const int n = static_cast<int>(std::floor(reach / kStep + 1e-9)) + 1;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            if (i == 0 && j == 0) continue;
            const double length = kStep * std::hypot(i * ax + j * bx, i * ay + j * by);
            if (length <= reach + 1e-9) steps.push_back(Step{length, i, j});
        }
    }
    std::sort(steps.begin(), steps.end(), [](const Step& p, const Step& q) {
        if (std::fabs(p.length - q.length) > 1e-9) return p.length < q.length;
        return p.j != q.j ? p.j < q.j : p.i < q.i;
    });
    for (const Step& st : steps) {
        const double dx = kStep * (st.i * ax + st.j * bx), dy = kStep * (st.i * ay + st.j * by);
        if (test(dx, dy)) {
            *sx = dx;
            *sy = dy;
            return true;
        }
    }
    return false;
}

// The steps t at which v0 + t·q lies strictly between lo and hi narrow the
// open interval (*t_lo, *t_hi) of steps to those; it comes out empty
// (*t_lo >= *t_hi) when there are none.
void Narrow_To_Slab(double v0, double q, double lo, double hi, double* t_lo, double* t_hi) {
    if (q == 0.0) {
        if (!(v0 > lo && v0 < hi)) *t_lo = *t_hi = 0.0;
        return;
    }
    double a = (lo - v0) / q, b = (hi - v0) / q;
    if (a > b) std::swap(a, b);
    *t_lo = std::max(*t_lo, a);
    *t_hi = std::min(*t_hi, b);
}

// Far above the rounding of page coordinates: a clear stretch narrower than
// this is taken for none, and a label placed exactly stands this far inside
// the stretch it found (half of it from either end).
constexpr double kExactSlack = 1e-4;

// The smallest step t along the leader (unit way u from (fx, fy), whose knee
// stands l0 out) within the reach at which the label's area is clear of the
// areas, crosses none of the lines, stays within the block and the leader
// crosses none of the texts, worked out exactly rather than on the grid of
// steps: each of them stops the label over an open stretch of steps (a
// taken area where the two areas overlap, a line where it meets the
// area's inside: where the knee lies within the sum of the line and the
// area, three slabs across x, y and the line's normal; a text where the
// leader reaches into it), and the step sought is where the first gap
// between those stretches opens. False when none opens within the reach.
bool Exact_Step_Along_Leader(const LabelArea& at, double ux, double uy, double reach, double fx, double fy,
                             double l0, const std::vector<LabelArea>& areas, const std::vector<Line>& crossing,
                             const std::vector<LabelArea>& texts, double* t) {
    constexpr double kAll = 1e300;
    const double cx = (at.x1 + at.x2) / 2, cy = (at.y1 + at.y2) / 2;
    const double hw = (at.x2 - at.x1) / 2, hh = (at.y2 - at.y1) / 2;
    std::vector<std::pair<double, double>> stops;
    auto stop = [&](double lo, double hi) {
        if (lo < hi && hi > 0.0 && lo < reach) stops.push_back({lo, hi});
    };
    for (const LabelArea& a : areas) {
        double lo = -kAll, hi = kAll;
        Narrow_To_Slab(cx, ux, a.x1 - hw, a.x2 + hw, &lo, &hi);
        Narrow_To_Slab(cy, uy, a.y1 - hh, a.y2 + hh, &lo, &hi);
        stop(lo, hi);
    }
    for (const Line& l : crossing) {
        const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (!(len > 1e-9)) continue;
        const double nx = -(l.y2 - l.y1) / len, ny = (l.x2 - l.x1) / len;
        const double d = nx * l.x1 + ny * l.y1, r = hw * std::fabs(nx) + hh * std::fabs(ny);
        double lo = -kAll, hi = kAll;
        Narrow_To_Slab(cx, ux, l.box.x1 - hw, l.box.x2 + hw, &lo, &hi);
        Narrow_To_Slab(cy, uy, l.box.y1 - hh, l.box.y2 + hh, &lo, &hi);
        Narrow_To_Slab(nx * cx + ny * cy, nx * ux + ny * uy, d - r, d + r, &lo, &hi);
        stop(lo, hi);
    }
    for (const LabelArea& a : texts) {
        // Where the leader's line runs inside the text, from its start.
        double lo = -kAll, hi = kAll;
        Narrow_To_Slab(fx, ux, a.x1, a.x2, &lo, &hi);
        Narrow_To_Slab(fy, uy, a.y1, a.y2, &lo, &hi);
        if (lo < hi && hi > 0.0) stop(std::max(lo, 0.0) - l0, kAll);
    }
    if (bounded) {
        // Outside the block where an edge of the area passes the block's.
        const double g0[4] = {at.x1 - bounds.x1, bounds.x2 - at.x2, at.y1 - bounds.y1, bounds.y2 - at.y2};
        const double q[4] = {ux, -ux, uy, -uy};
        for (int k = 0; k < 4; ++k) {
            if (q[k] > 0.0) stop(-kAll, -g0[k] / q[k]);
            else if (q[k] < 0.0) stop(-g0[k] / q[k], kAll);
            else if (g0[k] < 0.0) stop(-kAll, kAll);
        }
    }
    std::sort(stops.begin(), stops.end());
    double s = 0.0;
    for (const auto& [lo, hi] : stops) {
        if (lo - kExactSlack >= s) break;  // a gap opens at s
        s = std::max(s, hi);
    }
    s += kExactSlack / 2;
    if (s > reach) return false;
    *t = s;
    return true;
}

}  // namespace

int Label_Place_Leader(double* x, double* y, int v, int h, const char* text, double height, double from_x,
                       double from_y, double side_dx, double side_dy) {
    const VuzGraphicState* g = VuzGraf_State();
    if (g->x_scale == 0.0 || g->y_scale == 0.0) return 0;
    const LabelArea at = Label_Text_Area(*x, *y, v, h, text, height, 0.0);
    // The knee and the leader's start in the scaled coordinates of the area.
    const double kx = *x * g->x_scale, ky = *y * g->y_scale;
    const double fx = from_x * g->x_scale, fy = from_y * g->y_scale;
    const double lx = kx - fx, ly = ky - fy, ln = std::hypot(lx, ly);
    if (!(ln > 1e-12)) return Place_Area(x, y, at, 0.0, 0.0, true);
    // What any step within the reach can meet; the rest is left out.
    LabelArea near = at;
    near.x1 = std::min(near.x1, fx) - kReach - kStep, near.y1 = std::min(near.y1, fy) - kReach - kStep;
    near.x2 = std::max(near.x2, fx) + kReach + kStep, near.y2 = std::max(near.y2, fy) + kReach + kStep;
    std::vector<LabelArea> near_areas, crossed;
    for (size_t k = 0; k < taken.size(); ++k) {
        const LabelArea& t = taken[k];
        if (!Meets(near, t)) continue;
        near_areas.push_back(t);
        if (taken_is_text[k]) crossed.push_back(t);  // a leader crosses no other label
    }
    std::vector<Line> near_lines;
    for (const Line& l : lines) {
        if (Box_Near(near, l.box)) near_lines.push_back(l);
    }
    auto clear = [&](double dx, double dy, bool with_lines) {
        return Clear_Of(Shifted(at, dx, dy), with_lines, near_areas, near_lines) &&
               Leader_Clear(fx, fy, kx + dx, ky + dy, crossed);
    };
    if (clear(0.0, 0.0, true)) return 0;
    const double ux = lx / ln, uy = ly / ln;
    double sx = 0.0, sy = 0.0;
    bool found = false;
    // Out along the leader within a short step.
    for (double step = kStep; step <= kLineReach + 1e-9 && !found; step += kStep) {
        if (clear(ux * step, uy * step, true)) {
            sx = ux * step, sy = uy * step;
            found = true;
        }
    }
    // The steps may jump over a clear stretch narrower than they are (a
    // label between a part's edge and a bolt): the smallest step along the
    // leader worked out exactly.
    double t = 0.0;
    if (!found && Exact_Step_Along_Leader(at, ux, uy, kLineReach, fx, fy, ln, near_areas, near_lines, crossed, &t) &&
        clear(ux * t, uy * t, true)) {
        sx = ux * t, sy = uy * t;
        found = true;
    }
    // Else the nearest clear knee within the short step out along the
    // leader and the way its text reads: the leader turns toward its
    // reference line, never back over what it names. Else the same turning
    // the other way, up to square to its first way: the leader steepens and
    // its reference line starts beyond the point named (the free room stands
    // across the leader, not along it).
    const double ox = side_dx * g->x_scale, oy = side_dy * g->y_scale, on = std::hypot(ox, oy);
    if (!found && on > 1e-12 && ux * ox + uy * oy >= 0.0) {
        auto clear_of_all = [&](double dx, double dy) { return clear(dx, dy, true); };
        found = Search_Between(ux, uy, ox / on, oy / on, kLineReach, clear_of_all, &sx, &sy);
        // The square to the leader on the side away from the reading way.
        const bool reads_to_its_left = ux * oy - uy * ox > 0.0;
        const double nx = reads_to_its_left ? uy : -uy, ny = reads_to_its_left ? -ux : ux;
        if (!found) found = Search_Between(ux, uy, nx, ny, kLineReach, clear_of_all, &sx, &sy);
    }
    if (!found) {
        // A drawing too crowded for that: where the taken areas leave the
        // point clear it stays, else it moves out along the leader clear of
        // them, rather than draw a long leader across the drawing.
        if (clear(0.0, 0.0, false)) return 0;
        for (double step = kStep; step <= kReach + 1e-9 && !found; step += kStep) {
            if (clear(ux * step, uy * step, false)) {
                sx = ux * step, sy = uy * step;
                found = true;
            }
        }
        if (!found) return 0;
    }
    *x += sx / g->x_scale;
    *y += sy / g->y_scale;
    return 1;
}

int Label_Place_Between(double* x, double* y, int v, int h, const char* text, double height, double a_dx,
                        double a_dy, double b_dx, double b_dy) {
    const VuzGraphicState* g = VuzGraf_State();
    if (g->x_scale == 0.0 || g->y_scale == 0.0) return 0;
    const LabelArea at = Label_Text_Area(*x, *y, v, h, text, height, 0.0);
    if (Clear(at, true)) return 0;
    const double ax = a_dx * g->x_scale, ay = a_dy * g->y_scale, an = std::hypot(ax, ay);
    const double bx = b_dx * g->x_scale, by = b_dy * g->y_scale, bn = std::hypot(bx, by);
    if (!(an > 1e-12) || !(bn > 1e-12)) return 0;
    LabelArea near = at;
    near.x1 -= kReach + kStep, near.y1 -= kReach + kStep, near.x2 += kReach + kStep, near.y2 += kReach + kStep;
    std::vector<LabelArea> near_areas;
    for (const LabelArea& t : taken) {
        if (Meets(near, t)) near_areas.push_back(t);
    }
    std::vector<Line> near_lines;
    for (const Line& l : lines) {
        if (Box_Near(near, l.box)) near_lines.push_back(l);
    }
    double sx = 0.0, sy = 0.0;
    if (!Search_Between(ax / an, ay / an, bx / bn, by / bn, kReach,
                        [&](double dx, double dy) {
                            return Clear_Of(Shifted(at, dx, dy), true, near_areas, near_lines);
                        },
                        &sx, &sy)) {
        return 0;
    }
    *x += sx / g->x_scale;
    *y += sy / g->y_scale;
    return 1;
}

bool Labels_Area_Clear(const LabelArea& area) { return Clear(area, true); }

bool Labels_Area_Free(const LabelArea& area) { return Clear(area, false); }

namespace {

// The steps t >= 0 along the unit direction (vx, vy) that leave the area
// inside the block: [*lo, *hi]; without a block every step. False when no
// step does.
bool Steps_Inside_Block(const LabelArea& a, double vx, double vy, double* lo, double* hi) {
    *lo = 0.0;
    *hi = std::numeric_limits<double>::infinity();
    if (!bounded) return true;
    const auto keep = [&](double low_edge, double high_edge, double v, double from, double to) {
        // from + t v >= low_edge and to + t v <= high_edge.
        if (v > 0.0) {
            *lo = std::max(*lo, (low_edge - from) / v);
            *hi = std::min(*hi, (high_edge - to) / v);
        } else if (v < 0.0) {
            *lo = std::max(*lo, (high_edge - to) / v);
            *hi = std::min(*hi, (low_edge - from) / v);
        } else if (from < low_edge || to > high_edge) {
            *hi = -1.0;
        }
    };
    keep(bounds.x1, bounds.x2, vx, a.x1, a.x2);
    keep(bounds.y1, bounds.y2, vy, a.y1, a.y2);
    return *lo <= *hi;
}

// The least step t >= 0 along the unit direction (vx, vy) from which the
// area lies wholly past the box on one side (so meets nothing inside it);
// infinity when it never does.
double Step_Past(const LabelArea& a, const LabelArea& box, double vx, double vy) {
    double t = std::numeric_limits<double>::infinity();
    if (vx > 0.0) t = std::min(t, (box.x2 - a.x1) / vx);
    if (vx < 0.0) t = std::min(t, (box.x1 - a.x2) / vx);
    if (vy > 0.0) t = std::min(t, (box.y2 - a.y1) / vy);
    if (vy < 0.0) t = std::min(t, (box.y1 - a.y2) / vy);
    return std::max(t, 0.0);
}

// The smallest step of the search grid (kStep, 2 kStep, ...) at most limit
// page cm along the unit direction (vx, vy) that clears the area; 0 when
// none does. The work is bounded by the drawing's size on the page, whatever
// the limit: a step that leaves the area outside the block is never clear,
// and once the area is past everything taken (the whole drawing) the next
// step is clear, so only the steps between are tried. A label far outside
// its block starts at the grid step just before the block.
double Least_Clear_Step(const LabelArea& area, double vx, double vy, double limit, bool with_lines) {
    double lo = 0.0, hi = 0.0;
    if (!Steps_Inside_Block(area, vx, vy, &lo, &hi)) return 0.0;
    bool anything = false;
    LabelArea drawing{0, 0, 0, 0};
    const auto take = [&](const LabelArea& box) {
        drawing = anything ? LabelArea{std::min(drawing.x1, box.x1), std::min(drawing.y1, box.y1),
                                       std::max(drawing.x2, box.x2), std::max(drawing.y2, box.y2)}
                           : box;
        anything = true;
    };
    for (const LabelArea& t : taken) take(t);
    if (with_lines) {
        for (const Line& l : lines) {
            take(LabelArea{l.box.x1 - kBoxMargin, l.box.y1 - kBoxMargin, l.box.x2 + kBoxMargin,
                           l.box.y2 + kBoxMargin});
        }
    }
    const double past = anything ? Step_Past(area, drawing, vx, vy) : 0.0;
    // One grid step of slack at either end for the rounding of the shifted area.
    const double last = std::min({limit + 1e-9, hi + kStep, past + 2.0 * kStep});
    double step = kStep;
    if (lo > 2.0 * kStep) step = std::floor(lo / kStep - 1.0) * kStep;
    // Far from the origin a step no longer grows by kStep; the count ends it.
    const double tries = (last - step) / kStep + 2.0;
    for (double i = 0.0; i < tries && step <= last; i += 1.0, step += kStep) {
        if (Clear(Shifted(area, vx * step, vy * step), with_lines)) return step;
    }
    return 0.0;
}

}  // namespace

int Label_Place_Area_Within(double* x, double* y, const LabelArea& area, double dx, double dy, double back,
                            double ahead, bool with_lines) {
    const VuzGraphicState* g = VuzGraf_State();
    if (g->x_scale == 0.0 || g->y_scale == 0.0) return 0;
    const double ddx = dx * g->x_scale, ddy = dy * g->y_scale, n = std::hypot(ddx, ddy);
    if (!(n > 1e-12)) return 0;
    const double ux = ddx / n, uy = ddy / n;
    // The smaller step wins, forwards at a tie.
    const double forwards = Least_Clear_Step(area, ux, uy, ahead, with_lines);
    const double backwards = Least_Clear_Step(area, -ux, -uy, back, with_lines);
    if (forwards == 0.0 && backwards == 0.0) return 0;
    const double sign = forwards != 0.0 && (backwards == 0.0 || forwards <= backwards) ? 1.0 : -1.0;
    const double step = sign > 0.0 ? forwards : backwards;
    *x += sign * ux * step / g->x_scale;
    *y += sign * uy * step / g->y_scale;
    return 1;
}

int Label_Place_Area(double* x, double* y, const LabelArea& area, double dx, double dy) {
    return Place_Area(x, y, area, dx, dy, true);
}

int Label_Place(double* x, double* y, int v, int h, const char* text, double height, double angle_deg,
                double dx, double dy) {
    return Place(x, y, v, h, text, height, angle_deg, dx, dy, true);
}

int Label_Place_Clear_Of_Areas(double* x, double* y, int v, int h, const char* text, double height,
                               double angle_deg, double dx, double dy) {
    return Place_Area(x, y, Label_Text_Area(*x, *y, v, h, text, height, angle_deg), dx, dy, true, false);
}

int Label_Place_Near(double* x, double* y, int v, int h, const char* text, double height, double dx, double dy,
                     double near) {
    const LabelArea at = Label_Text_Area(*x, *y, v, h, text, height, 0.0);
    if (Place_Area(x, y, at, dx, dy, true, true, std::min(near, kReach)) == 1) return 1;
    if (Clear(at, true)) return 0;
    return Place_Area(x, y, at, 0.0, 0.0, true);
}

int Label_Place_Onwards(double* x, double* y, int v, int h, const char* text, double height, double angle_deg,
                        double dx, double dy) {
    return Place(x, y, v, h, text, height, angle_deg, dx, dy, false);
}

double Labels_Text_Height() { return text_height; }

// The writer's side of the text height and its save and restore.
void Labels_Set_Text_Height(double height) { text_height = height; }
void Labels_Save_Height() { saved_heights.push_back(text_height); }
void Labels_Restore_Height() {
    if (saved_heights.empty()) return;
    text_height = saved_heights.back();
    saved_heights.pop_back();
}

void Labels_Take_Text(double sx, double sy, int code, const char* text, double angle_deg) {
    // A text of blanks (a dimension's empty index) has no ink to keep off.
    if (text == nullptr || text[std::strspn(text, " ")] == '\0') return;
    const int v = (code & 0x08) ? 0 : (code & 0x10) ? 4 : 2;
    const int h = (code & 0x04) ? 1 : (code & 0x02) ? 4 : 3;
    const double angle = angle_deg + ((code & 0x100) ? 90.0 : 0.0);
    taken.push_back(Label_Text_Area_Scaled(sx, sy, v, h, text, text_height, angle));
    taken_is_text.push_back(true);
}

void Label_Text(double x, double y, int v, int h, double dx, double dy, const char* format, ...) {
    char text[256];
    text[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format != nullptr) std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Label_Place(&x, &y, v, h, text, text_height, 0.0, dx, dy);
    VuzGraf_TextAlignedF(x, y, v, h, "%s", text);
}
