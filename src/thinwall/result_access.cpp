// Result access of the thin-walled model (contracts in result_access.h).
//
// The section's reference points come from the records of the outline
// engine when they are in use, else from the section values block that both
// engines fill.

#include "thinwall/result_access.h"

#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_geometry.h"
#include "thinwall/section_values.h"
#include "thinwall/stress_points.h"
#include "thinwall/warping.h"

namespace {

void Centroid(double* y, double* z) {
    const double* p = Dwqb_Run().props;
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    *y = p ? p[kPropYs] : b.y_s;
    *z = p ? p[kPropZs] : b.z_s;
}

void Shear_Centre(double* y, double* z) {
    const double* sc = Dwqb_Run().shear_centre;
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    *y = sc ? sc[kScYM] : b.y_M;
    *z = sc ? sc[kScZM] : b.z_M;
}

double Principal_Angle() {
    const double* p = Dwqb_Run().props;
    return p ? p[kPropAlpha] : Dwqb_Current_Model()->values.alpha;
}

double Turned_Angle(int axis_mode, double angle) { return axis_mode == 1 ? angle + Principal_Angle() : angle; }

int Eval_Shear(const DwqbLine* line, double s, int axis_mode, double angle, int stresses, double out[5]) {
    if (out == nullptr) return 0;
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (line == nullptr) return 0;
    Calc_DWQB_Line_Shear_Values(line, s, Turned_Angle(axis_mode, angle), 0, stresses, out);
    return 1;
}

// Envelopes of the warping values over n points of every line, as the shear
// envelope walks them.
int Warping_Extremes(int pole_system, double pole_y, double pole_z, int n, int normalised, double out_min[5],
                     double out_max[5]) {
    if (n < 2) n = 11;
    bool first = true;
    double lo[5] = {}, hi[5] = {};
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (line->result == nullptr && Dwqb_Section_Record() != nullptr) continue;
        for (int j = 0; j < n; ++j) {
            double v[5];
            Calc_DWQB_Line_Warping_Values(line, -1.0 + 2.0 * j / (n - 1), pole_system, pole_y, pole_z, normalised,
                                          v);
            for (int k = 0; k < 5; ++k) {
                if (first || v[k] < lo[k]) lo[k] = v[k];
                if (first || v[k] > hi[k]) hi[k] = v[k];
            }
            first = false;
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (out_min) out_min[k] = lo[k];
        if (out_max) out_max[k] = hi[k];
    }
    return 1;
}

struct Point {
    double y, z, u;
};

Point Piece_Point(const DwqbOutlinePiece* piece, int k, int m) {
    Point p{};
    const double s = k == m ? 1.0 : -1.0 + 2.0 * k / m;
    Calc_DWQB_Line_Point(s, piece, &p.y, &p.z);
    p.u = piece->u1 + (piece->u2 - piece->u1) * k / m;
    return p;
}

// The cut of an outline walk: the parts of the ring with u <= c, closed
// through the centre-line point at c where the ring leaves and re-enters.
struct CutWalk {
    double c;
    Point centre;
    DwqbOutlineSegmentCallback callback;
    void* context;

    bool Emit(const Point& a, const Point& b) const { return callback(a.y, a.z, b.y, b.z, a.u, b.u, context) != 0; }

    static Point Split(const Point& a, const Point& b, double c) {
        const double f = (c - a.u) / (b.u - a.u);
        return Point{a.y + f * (b.y - a.y), a.z + f * (b.z - a.z), c};
    }

    bool Segment(const Point& a, const Point& b) const {
        const bool a_in = a.u <= c, b_in = b.u <= c;
        if (a_in && b_in) return Emit(a, b);
        if (!a_in && !b_in) return true;
        const Point x = Split(a, b, c);
        if (a_in) return Emit(a, x) && Emit(x, centre);  // leaving the start side
        return Emit(centre, x) && Emit(x, b);            // coming back to it
    }
};

}  // namespace

int DWQB_Point_To_Global(int system, double y, double z, double* out_y, double* out_z) {
    double dy = 0.0, dz = 0.0;
    int ok = 1;
    if (system == 1) Centroid(&dy, &dz);
    else if (system == 2) Shear_Centre(&dy, &dz);
    else if (system != 0) ok = 0;
    if (out_y) *out_y = y + dy;
    if (out_z) *out_z = z + dz;
    return ok;
}

int DWQB_Angle_To_Global(int axis_mode, double angle, double* out_angle) {
    const int ok = axis_mode == 0 || axis_mode == 1 ? 1 : 0;
    if (out_angle) *out_angle = axis_mode == 1 ? angle + Principal_Angle() : angle;
    return ok;
}

int Eval_DWQB_Line_Shear_Flows(const DwqbLine* line, double s, int axis_mode, double angle, double out[5]) {
    return Eval_Shear(line, s, axis_mode, angle, 0, out);
}

int Eval_DWQB_Line_Shear_Stresses(const DwqbLine* line, double s, int axis_mode, double angle, double out[5]) {
    return Eval_Shear(line, s, axis_mode, angle, 1, out);
}

int Calc_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int points_per_line, double out_min[5],
                                  double out_max[5]) {
    return Calc_DWQB_Shear_Extremes(points_per_line, out_min, out_max, Turned_Angle(axis_mode, angle), 0);
}

int Calc_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int points_per_line, double out_min[5],
                                    double out_max[5]) {
    return Calc_DWQB_Shear_Extremes(points_per_line, out_min, out_max, Turned_Angle(axis_mode, angle), 1);
}

int Eval_DWQB_Line_Warping(const DwqbLine* line, double s, int pole_system, double pole_y, double pole_z,
                           double out[5]) {
    if (out == nullptr) return 0;
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (line == nullptr) return 0;
    Calc_DWQB_Line_Warping_Values(line, s, pole_system, pole_y, pole_z, 0, out);
    return 1;
}

int Eval_DWQB_Line_Warping_Stresses(const DwqbLine* line, double s, int pole_system, double pole_y,
                                    double pole_z, double out[5]) {
    (void)pole_system;
    (void)pole_y;
    (void)pole_z;
    if (out == nullptr) return 0;
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (line == nullptr) return 0;
    Calc_DWQB_Line_Warping_Values(line, s, 0, 0.0, 0.0, 1, out);
    const double* sc = Dwqb_Run().shear_centre;
    if (sc == nullptr || !(sc[kScIomega] > 0.0)) out[0] = out[1] = out[2] = 0.0;
    return 1;
}

int Calc_DWQB_Warping_Extremes(int pole_system, double pole_y, double pole_z, int points_per_line,
                               double out_min[5], double out_max[5]) {
    return Warping_Extremes(pole_system, pole_y, pole_z, points_per_line, 0, out_min, out_max);
}

int Calc_DWQB_Warping_Stress_Extremes(int pole_system, double pole_y, double pole_z, int points_per_line,
                                      double out_min[5], double out_max[5]) {
    return Warping_Extremes(pole_system, pole_y, pole_z, points_per_line, 1, out_min, out_max);
}

int Calc_DWQB_Outline_Stress_Extremes(int reference_system, double reference_y, double reference_z, int axis_mode,
                                      double angle, double out_min[3], double out_max[3]) {
    bool first = true;
    double lo[3] = {}, hi[3] = {};
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (line->type == 1) continue;
        for (const DwqbOutlinePiece& piece : line->outline) {
            if (!Dwqb_Piece_Counts(&piece)) continue;
            int n = 1;
            if (piece.flags & kPieceArc) n = piece.subdivisions < 2 ? 1 : piece.subdivisions;
            for (int j = 0; j <= n; ++j) {
                double y, z, c[3];
                Calc_DWQB_Line_Point(j == n ? 1.0 : -1.0 + 2.0 * j / n, &piece, &y, &z);
                Calc_Normal_Stress_Coefficients(y, z, reference_system, reference_y, reference_z, axis_mode, angle,
                                                c);
                for (int k = 0; k < 3; ++k) {
                    if (first || c[k] < lo[k]) lo[k] = c[k];
                    if (first || c[k] > hi[k]) hi[k] = c[k];
                }
                first = false;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (out_min) out_min[k] = lo[k];
        if (out_max) out_max[k] = hi[k];
    }
    return 1;
}

int Walk_DWQB_Line_Outline_Cut(const DwqbLine* line, double c, DwqbOutlineSegmentCallback callback,
                               void* context) {
    if (line == nullptr || callback == nullptr) return 0;
    CutWalk walk{c, {}, callback, context};
    const double at = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
    Calc_DWQB_Centre_Point(&line->geom, at, &walk.centre.y, &walk.centre.z);
    walk.centre.u = c;
    for (const DwqbOutlinePiece& piece : line->outline) {
        if (!Dwqb_Piece_Counts(&piece)) continue;
        int m = 1;
        if (piece.flags & kPieceArc) m = 2 * piece.subdivisions < 1 ? 1 : 2 * piece.subdivisions;
        Point a = Piece_Point(&piece, 0, m);
        for (int k = 1; k <= m; ++k) {
            const Point b = Piece_Point(&piece, k, m);
            if (!walk.Segment(a, b)) return 0;
            a = b;
        }
    }
    return 1;
}

int Walk_DWQB_Outline_Piece(const DwqbOutlinePiece* piece, int segments, DwqbOutlineSegmentCallback callback,
                            void* context) {
    if (piece == nullptr || callback == nullptr) return 0;
    int m = segments < 0 ? piece->subdivisions : segments;
    if (m < 1) m = 1;
    int result = 0;
    Point a = Piece_Point(piece, 0, m);
    for (int k = 1; k <= m; ++k) {
        const Point b = Piece_Point(piece, k, m);
        result = callback(a.y, a.z, b.y, b.z, a.u, b.u, context);
        if (result == 0) return 0;
        a = b;
    }
    return result;
}

const DwqbLine* Calc_DWQB_Line_Centre_Point(const DwqbLine* line, double s, double* out_y, double* out_z) {
    double y = 0.0, z = 0.0;
    if (line != nullptr) Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
    if (out_y) *out_y = y;
    if (out_z) *out_z = z;
    return line;
}

const DwqbLine* Project_DWQB_Line_Point(const DwqbLine* line, double y, double z, double* out_s,
                                        double* out_offset) {
    double s = 0.0, d = 0.0;
    if (line != nullptr) {
        const DwqbLineGeometry& g = line->geom;
        // A straight line without a positive half chord has no direction.
        if (g.phi != 0.0 || g.half_length > 0.0) Locate_DWQB_Offset_Point(y, z, &g, &s, &d);
    }
    if (out_s) *out_s = s;
    if (out_offset) *out_offset = d;
    return line;
}

int Get_DWQB_Line_Plate_Data(int line_id, int* edge_code, int* first_line, int* start_side,
                             double* first_reduction, int* last_line, int* end_side, double* second_reduction,
                             double* plate_length, double* plate_thickness) {
    const DwqbLine* line = nullptr;
    for (const DwqbLine* l = Dwqb_Current_Model()->line_head; l; l = l->next) {
        if (l->id == line_id) {
            line = l;
            break;
        }
    }
    if (line == nullptr) return 0;
    if (edge_code) *edge_code = line->edge_code;
    if (first_line) *first_line = line->strip_first;
    if (start_side) *start_side = line->strip_start_reversed;
    if (first_reduction) *first_reduction = line->fillet_reduction[0];
    if (last_line) *last_line = line->strip_last;
    if (end_side) *end_side = line->strip_end_reversed;
    if (second_reduction) *second_reduction = line->fillet_reduction[1];
    if (plate_length) *plate_length = line->plate_len;
    if (plate_thickness) *plate_thickness = line->plate_t;
    return 1;
}
