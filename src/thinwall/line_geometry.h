// Geometry of one plate line of the thin-walled model: a straight or circular
// strip whose thickness varies linearly from its start to its end.
//
// A line is addressed by s from -1 (start node) to +1 (end node) and by the
// offset d across it in half local thicknesses: d = +1 is the left face (the
// side of the normal (-dz, dy)), d = -1 the right face, d = 0 the centre
// line. The local thickness is t(s) = (t1 (1 - s) + t2 (1 + s)) / 2.

#ifndef GK_THINWALL_LINE_GEOMETRY_H
#define GK_THINWALL_LINE_GEOMETRY_H

struct DwqbLine;
struct DwqbNode;

// The derived geometry of a line.
struct DwqbLineGeometry {
    double y1, z1, y2, z2;  // start and end point
    double f;               // sagitta, positive bulging to the left of the chord
    double h0;              // (t1 + t2) / 4: half the mean thickness
    double h1;              // (t2 - t1) / 4: half the local thickness is h0 + h1 s
    double length;          // chord length (straight) or arc length |2 R phi|
    double half_length;     // half the chord (straight lines)
    double yc, zc;          // chord midpoint (straight) or circle centre (arc)
    double R;               // signed radius, 0 for a straight line
    double theta;           // chord angle
    double phi;             // signed half opening angle, 0 for a straight line
    double cos_theta, sin_theta;
    double tolerance;       // relative sagitta below which the line is straight
    int subdivisions;       // chords of an arc (0 for a straight line)
};

// Fills the record from the end points, the sagitta and the two thicknesses.
// A sagitta of at most tolerance times the chord makes a straight line; callers
// pass the tolerance 0.001 (a value of 0 or less also means 0.001).
void Init_DWQB_Line_Geometry(double y1, double z1, double y2, double z2, double f, double t1, double t2,
                             double tolerance, DwqbLineGeometry* g);

// Point of the offset curve d at s; (0, 0) for no record.
void Calc_DWQB_Offset_Point(double s, double d, const DwqbLineGeometry* g, double* y, double* z);

// Point of the centre line at s.
void Calc_DWQB_Centre_Point(const DwqbLineGeometry* g, double s, double* y, double* z);

// Derivative of the offset point by s; (0, 0) for no record.
void Calc_DWQB_Offset_Tangent(double s, double d, const DwqbLineGeometry* g, double* dy, double* dz);

// The inverse of Calc_DWQB_Offset_Point: s and d of a point (s not clamped).
void Locate_DWQB_Offset_Point(double y, double z, const DwqbLineGeometry* g, double* s, double* d);

// Chord callback: end points of one chord of the centre line and their s.
using DwqbChordCallback = int (*)(double ya, double za, double yb, double zb, double sa, double sb, void* context);

// Calls the callback for each of n chords of the centre line (n < 0: the
// record's subdivisions; at least 1). Returns the last callback's result, or 0
// when a callback returns 0 or the record or callback is null.
int Walk_DWQB_Curve_Chords(const DwqbLineGeometry* g, int n, DwqbChordCallback callback, void* context);

// Sets the curve pair of the next intersections: curve 1 with offset d1,
// curve 2 with offset d2, and the squared residual below which the curves
// count as met. A null curve contributes the origin and no slope.
void Set_DWQB_Curve_Pair(const DwqbLineGeometry* curve1, double d1, const DwqbLineGeometry* curve2, double d2,
                         double residual_tolerance);

// Intersects the curve pair from the start parameters s1, s2 with the hybrid
// solver. 1 with the parameters of the meeting point, 0 when the solver does
// not find one; the parameters are then undefined.
int Solve_DWQB_Curve_Intersection(double* s1, double* s2);

// Area and moments about the origin of the plate strip of the line from its
// start (s = -1) to s: area, integral of y, of z and optionally of y^2, z^2
// and yz (any of the optional outputs may be null).
void Calc_DWQB_Line_Partial_Values(const DwqbLine* line, double* area, double* iy, double s, double* iz,
                                   double* iyy, double* izz, double* iyz);

// Intersects the line's offset curve d with the straight line through the
// node in the direction (-sin rot, cos rot), starting from s. 1 with the line
// parameter in s, or 0 after the console message.
int _Calc_Line_Node_Rot_Outline(const DwqbNode* node, const DwqbLine* line, double rot, double d, double* s);

// Sectorial area increment y dz - z dy about the origin along the centre line
// from s_a to s_b (exact for arcs).
double Dwqb_Sectorial_Increment(const DwqbLineGeometry* g, double s_a, double s_b);

// Gauss-Legendre nodes and weights on [-1, 1] with weights that sum to 1
// (the mean of the integrand): five points, and sixteen points.
extern const double kDwqbGauss5Nodes[5];
extern const double kDwqbGauss5Weights[5];
const double* Dwqb_Gauss16_Nodes();
const double* Dwqb_Gauss16_Weights();

#endif
