// The outline polygon of a section (see section_outline_polygon.h).

#include "drawing/section_outline_polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/point_rotation.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

// Computes a section's outline from its dimensions and moves it into place in stages. The type
// first selects either points and corners collected in an Outline or a ready vertex list, and with
// it the centre of rotation. Corners are then expanded, the vertices are mirrored where a flip
// asks for it, and the result is copied to the caller's arrays and turned there. The reference
// point and the further point are turned last, about the same centre, so they keep their place
// relative to the outline. Mirroring has to precede turning because its axes belong to the
// unturned frame.
constexpr double kPi = 3.141592653589793;

struct Pt {
    double x, y;
};

// The outline as a list of vertices and corners; a corner is known by its
// tangent points A (on the incoming edge) and B (on the outgoing edge).
class Outline {
public:
    // A plain vertex is stored with A equal to B, so the corner after it can read its incoming
    // edge from b whatever kind of item precedes it.
    void Point(double x, double y) { items_.push_back({false, {x, y}, {x, y}, 0.0, false}); }
    void Corner(Pt a, Pt b, double r, bool rounded) { items_.push_back({true, a, b, r, rounded}); }

    // The vertices: five per corner, the arc about the centre r away from
    // both edges, or the corner point three times.
    std::vector<Pt> Vertices() const {
        std::vector<Pt> out;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            const Item& it = items_[i];
            if (!it.corner) {
                out.push_back(it.a);
                continue;
            }
            // The edge into A runs upright or level, from the vertex before.
            const Pt prev = items_[(i + n - 1) % n].b;
            // The outline is closed, so the first item's predecessor is the last one. After an
            // upright edge the sharp corner K has A's x and B's y, after a level edge the reverse.
            // Sloping edges do not fit this rule; the box and the trapezoid therefore go in as
            // fixed lists.
            const bool upright = std::fabs(prev.x - it.a.x) < std::fabs(prev.y - it.a.y);
            const Pt k = upright ? Pt{it.a.x, it.b.y} : Pt{it.b.x, it.a.y};
            out.push_back(it.a);
            if (it.rounded) {
                // The centre is the fourth corner of the rectangle A, K, B. With A (0, 8), B (2,
                // 10) and an upright edge into A, K is (0, 10) and the centre (2, 8); the 45°
                // point becomes about (0.59, 9.41). At 0° the formula would give A and at 90° B,
                // which are pushed separately.
                const Pt c{it.a.x + it.b.x - k.x, it.a.y + it.b.y - k.y};
                const Pt u{it.a.x - c.x, it.a.y - c.y}, v{it.b.x - c.x, it.b.y - c.y};
                for (double deg : {22.5, 45.0, 67.5}) {
                    const double t = deg * kPi / 180.0;
                    out.push_back({c.x + u.x * std::cos(t) + v.x * std::sin(t), c.y + u.y * std::cos(t) + v.y * std::sin(t)});
                }
            } else {
                // A and B of a square corner still lie r away from K along their edges, so the
                // extra points sit on straight lines and do not change the shape.
                out.insert(out.end(), 3, k);
            }
            out.push_back(it.b);
        }
        return out;
    }

private:
    struct Item {
        bool corner;
        Pt a, b;
        double r;
        bool rounded;
    };
    std::vector<Item> items_;
};

}  // namespace

void Section_Outline_Polygon(const SectionRecord* s, int flip_a, int flip_b, int inner_cell, double* ref_x,
                             double* ref_y, double angle, int* count, double x[], double y[], double* point_x,
                             double* point_y) {
    // Cleared before the null test, so a caller that passes no section still reads a count of 0.
    if (count) *count = 0;
    if (s == nullptr) return;
    // With only one of the two pointers given, the outline is placed at (0, 0) and nothing is
    // written back.
    const bool ref = ref_x && ref_y;
    const double X0 = ref ? *ref_x : 0.0, Y0 = ref ? *ref_y : 0.0;
    double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0;
    Section_Corner_Fillets(s, &r1, &r2, &r3, &r4);
    const bool root = s->rolled != 0;
    const bool toe3 = r3 > 0.01, toe4 = r4 > 0.01;
    const double h = s->h, t_w = s->t_w, b_o = s->b_fo, t_o = s->t_fo, b_u = s->b_fu, t_u = s->t_fu;
    Outline o;
    Pt centre{X0, Y0};
    double turn = angle;
    bool angle_section = false;
    int mirror = 0;  // 1 y about Y0 + h/2 (tee), 2 x about c (Z), 3/4/5 the angle's mirrors
    double mirror_at = 0.0;
    std::vector<Pt> fixed;  // outlines that have no corners
    if (s->kind != 2) {
        switch (s->type) {
        case 1:
            // The mirrored bar covers the same area. What changes is that the list starts at the
            // top right corner and that this corner becomes the centre of rotation.
            if (flip_b) {
                fixed = {{X0 + t_w, Y0}, {X0 + t_w, Y0 + h}, {X0, Y0 + h}, {X0, Y0}};
                centre = {X0 + t_w, Y0};
            } else {
                fixed = {{X0, Y0}, {X0, Y0 + h}, {X0 + t_w, Y0 + h}, {X0 + t_w, Y0}};
            }
            break;
        case 4:
        case 5:
        case 7:
        case 10:
        case 13: {
            // X0 is the left edge of the wider flange and the narrower one is centred on it: with
            // b_o 200 and b_u 300, c is X0 + 150 and the top flange starts at X0 + 50.
            const double c = X0 + std::max(b_o, b_u) / 2.0, w = t_w / 2.0;
            // The list runs down the left side and up the right. In each Corner call A must be the
            // tangent point reached first in that direction, otherwise Vertices reads the wrong
            // incoming edge and puts K on the wrong side.
            o.Point(c - b_o / 2, Y0);
            o.Corner({c - b_o / 2, Y0 + t_o - r3}, {c - b_o / 2 + r3, Y0 + t_o}, r3, toe3);
            o.Corner({c - w - r1, Y0 + t_o}, {c - w, Y0 + t_o + r1}, r1, root);
            o.Corner({c - w, Y0 + h - t_u - r2}, {c - w - r2, Y0 + h - t_u}, r2, root);
            o.Corner({c - b_u / 2 + r4, Y0 + h - t_u}, {c - b_u / 2, Y0 + h - t_u + r4}, r4, toe4);
            o.Point(c - b_u / 2, Y0 + h);
            o.Point(c + b_u / 2, Y0 + h);
            o.Corner({c + b_u / 2, Y0 + h - t_u + r4}, {c + b_u / 2 - r4, Y0 + h - t_u}, r4, toe4);
            o.Corner({c + w + r2, Y0 + h - t_u}, {c + w, Y0 + h - t_u - r2}, r2, root);
            o.Corner({c + w, Y0 + t_o + r1}, {c + w + r1, Y0 + t_o}, r1, root);
            o.Corner({c + b_o / 2 - r3, Y0 + t_o}, {c + b_o / 2, Y0 + t_o - r3}, r3, toe3);
            o.Point(c + b_o / 2, Y0);
            centre = {c, Y0};
            break;
        }
        case 6:
        case 12:
            // Starting at a corner works because the closing corner ends on the web's inner face,
            // which gives this one its upright incoming edge.
            o.Corner({X0 + t_w, Y0 + t_o + r1}, {X0 + t_w + r1, Y0 + t_o}, r1, root);
            o.Corner({X0 + b_o - r3, Y0 + t_o}, {X0 + b_o, Y0 + t_o - r3}, r3, toe3);
            o.Point(X0 + b_o, Y0);
            o.Point(X0, Y0);
            o.Point(X0, Y0 + h);
            o.Point(X0 + b_o, Y0 + h);
            o.Corner({X0 + b_o, Y0 + h - t_o + r3}, {X0 + b_o - r3, Y0 + h - t_o}, r3, toe3);
            o.Corner({X0 + t_w + r1, Y0 + h - t_o}, {X0 + t_w, Y0 + h - t_o - r1}, r1, root);
            centre = {X0, Y0 + h / 2};
            break;
        case 8:
            o.Corner({X0 + b_o - r1, Y0}, {X0 + b_o, Y0 + r1}, r1, root);
            o.Corner({X0 + b_o, Y0 + h - r1}, {X0 + b_o - r1, Y0 + h}, r1, root);
            o.Corner({X0 + r1, Y0 + h}, {X0, Y0 + h - r1}, r1, root);
            o.Corner({X0, Y0 + r1}, {X0 + r1, Y0}, r1, root);
            centre = {X0 + b_o / 2, Y0};
            break;
        case 9:
            // Steps of 11.25° from the rightmost point, with h as the diameter. The vertices lie
            // on the circle, so the polygon is slightly smaller than it.
            for (int k = 0; k < 32; ++k) {
                const double t = k * kPi / 16.0;
                fixed.push_back({X0 + h / 2 + h / 2 * std::cos(t), Y0 + h / 2 + h / 2 * std::sin(t)});
            }
            centre = {X0 + h / 2, Y0 + h / 2};
            break;
        case 11:
        case 15: {
            const double c = X0 + b_o / 2.0, w = t_w / 2.0;
            o.Point(X0, Y0);
            o.Corner({X0, Y0 + t_o - r3}, {X0 + r3, Y0 + t_o}, r3, toe3);
            o.Corner({c - w - r1, Y0 + t_o}, {c - w, Y0 + t_o + r1}, r1, root);
            o.Point(c - w, Y0 + h);
            o.Point(c + w, Y0 + h);
            o.Corner({c + w, Y0 + t_o + r1}, {c + w + r1, Y0 + t_o}, r1, root);
            o.Corner({X0 + b_o - r3, Y0 + t_o}, {X0 + b_o, Y0 + t_o - r3}, r3, toe3);
            o.Point(X0 + b_o, Y0);
            // The flange is built at Y0 and reflected about mid-height afterwards. The centre is
            // not part of the reflected list, so it is set here directly to the flange's outer
            // face, Y0 + h after the flip.
            centre = {c, flip_a ? Y0 + h : Y0};
            if (flip_a) {
                mirror = 1;
                mirror_at = Y0 + h / 2;
            }
            break;
        }
        case 14: {
            // b_o is the overall width across both flanges: the upper one reaches from X0 to the
            // web's right face, the lower one from the web's left face to X0 + b_o. Mirroring
            // about c keeps that range and leaves the centre where it is.
            const double c = X0 + b_o / 2.0, w = t_w / 2.0;
            o.Corner({c - w, Y0 + t_o + r1}, {c - w - r1, Y0 + t_o}, r1, root);
            o.Corner({X0 + r3, Y0 + t_o}, {X0, Y0 + t_o - r3}, r3, toe3);
            o.Point(X0, Y0);
            o.Point(c + w, Y0);
            o.Corner({c + w, Y0 + h - t_o - r1}, {c + w + r1, Y0 + h - t_o}, r1, root);
            o.Corner({X0 + b_o - r3, Y0 + h - t_o}, {X0 + b_o, Y0 + h - t_o + r3}, r3, toe3);
            o.Point(X0 + b_o, Y0 + h);
            o.Point(c - w, Y0 + h);
            centre = {c, Y0};
            if (flip_b) {
                mirror = 2;
                mirror_at = c;
            }
            break;
        }
        case 3:
            // The angle is built with its heel at the reference point, the b_o leg along x and the
            // h leg towards negative y. The extra 90° added to the turn brings it into its drawn
            // position.
            o.Point(X0 + b_o, Y0);
            o.Point(X0, Y0);
            o.Point(X0, Y0 - h);
            o.Corner({X0 + t_w - r3, Y0 - h}, {X0 + t_w, Y0 - h + r3}, r3, toe3);
            o.Corner({X0 + t_w, Y0 - t_o - r1}, {X0 + t_w + r1, Y0 - t_o}, r1, root);
            o.Corner({X0 + b_o - r4, Y0 - t_o}, {X0 + b_o, Y0 - t_o + r4}, r4, toe4);
            angle_section = true;
            turn = angle + 90.0;
            break;
        case 16: {
            const double c_o = s->b_uo, c_u = s->b_uu;
            const double c = X0 + std::max(b_o + 2 * c_o, b_u + 2 * c_u) / 2.0;
            if (inner_cell) {
                const double d = (b_o - b_u) / 2.0, H = h - t_o - t_u;
                // The level width of a sloping web is its thickness divided by the cosine of its
                // slope. With d 300, H 400 and t_w 10 it is 10 · 500 / 400 = 12.5. A clear height
                // of 0 falls back to t_w and avoids the division.
                const double w = H != 0.0 ? t_w * std::sqrt(d * d + H * H) / H : t_w;
                fixed = {{c - b_o / 2 + w, Y0 + t_o}, {c - b_u / 2 + w, Y0 + h - t_u}, {c + b_u / 2 - w, Y0 + h - t_u},
                         {c + b_o / 2 - w, Y0 + t_o}};
            } else {
                fixed = {{c - b_o / 2 - c_o, Y0},      {c - b_o / 2 - c_o, Y0 + t_o}, {c - b_o / 2, Y0 + t_o},
                         {c - b_u / 2, Y0 + h - t_u},  {c - b_u / 2 - c_u, Y0 + h - t_u}, {c - b_u / 2 - c_u, Y0 + h},
                         {c + b_u / 2 + c_u, Y0 + h},  {c + b_u / 2 + c_u, Y0 + h - t_u}, {c + b_u / 2, Y0 + h - t_u},
                         {c + b_o / 2, Y0 + t_o},      {c + b_o / 2 + c_o, Y0 + t_o},     {c + b_o / 2 + c_o, Y0}};
            }
            centre = {c, Y0};
            break;
        }
        case 17: {
            const double theta = Section_Web_Angle(s);
            // a is the level width of a web leaning by theta, and e how far it moves sideways over
            // the top plate's thickness, so the inner corners lie a - e from the outer top
            // corners. An upright web gives a = t_w and e = 0.
            const double c = X0 + std::max(b_o, b_u) / 2.0, a = t_w / std::cos(theta), e = t_o * std::tan(theta);
            fixed = {{c - b_o / 2, Y0},         {c - b_u / 2, Y0 + h},     {c - b_u / 2 + a, Y0 + h},
                     {c - b_o / 2 + a - e, Y0 + t_o}, {c + b_o / 2 - a + e, Y0 + t_o}, {c + b_u / 2 - a, Y0 + h},
                     {c + b_u / 2, Y0 + h},     {c + b_o / 2, Y0}};
            centre = {c, Y0};
            break;
        }
        case 2:
            // No vertices are produced, but the centre still matters for turning the reference
            // point and the further point.
            centre = {X0 + h / 2, Y0};
            break;
        default:
            break;
        }
    }
    std::vector<Pt> v = fixed.empty() ? o.Vertices() : fixed;
    for (Pt& p : v) {
        if (mirror == 1) p.y = 2 * mirror_at - p.y;
        if (mirror == 2) p.x = 2 * mirror_at - p.x;
        if (angle_section && flip_a) p.x = 2 * X0 - p.x;
        if (angle_section && flip_b) p.y = 2 * Y0 - p.y;
    }
    const double phi = turn * kPi / 180.0;
    if (!v.empty()) {
        // The I-like outline fills the limit exactly; a type with more vertices would be cut off
        // here without notice.
        const int n = static_cast<int>(std::min<size_t>(v.size(), kSectionOutlineMaxPoints));
        for (int i = 0; i < n; ++i) {
            x[i] = v[i].x;
            y[i] = v[i].y;
        }
        Rotate_Points(centre.x, centre.y, x, y, n, phi);
        if (count) *count = n;
    }
    if (ref) {
        // This also happens when there are no vertices. For an imported or unknown section the
        // centre is the reference point itself, which then stays in place.
        Rotate_Point(ref_x, ref_y, centre.x, centre.y, phi);
        if (point_x && point_y) {
            // Takes back the 90° that turn contains for an angle, so the further point is turned
            // by the caller's angle alone: for 30°, -90° + 120° = 30°.
            if (angle_section) Rotate_Point(point_x, point_y, X0, Y0, -kPi / 2.0);
            Rotate_Point(point_x, point_y, centre.x, centre.y, phi);
        }
    }
}
