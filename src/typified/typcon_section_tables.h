// Small legacy helpers of the typified-connection module that none of the
// connection calculations calls: values of a built-in table of rolled HE
// and IPE sections, lookups in monotonic tables, the area of a disc inside
// an axis-parallel rectangle, the governing edge stress and stress ratio of
// a plate part, and a ratio that raises two running maxima.

#ifndef GK_TYPIFIED_TYPCON_SECTION_TABLES_H
#define GK_TYPIFIED_TYPCON_SECTION_TABLES_H

// Looks the name up as a prefix of the 148 built-in section names (HE...A,
// HE...AA, HE...B, HE...M, IPE, IPEA, IPEO, IPEV, in that order; the first
// match wins; an empty name or one of more than 8 characters matches
// nothing) and returns column 0..8 of table A in value_a and of table B0..B3
// (selector 0..3) in value_b. value_a is −1.0 without a match; value_b is
// left as it was without a match or for another selector. A column without
// a value reads −0.1. A column outside 0..8 reads as no match.
void TypCon_Section_Table_Value(const char* name, int column, int selector, double* value_a, double* value_b);

// Lookups in a monotonic table t[0..n−1]; ascending when t[1] > t[0].
// Ascending: x ≤ t[0] gives t[0], x > t[n−1] gives 2·t[n−1], else the first
// t[i] ≥ x, or with the interpolate flag t[i] + (t[i] − x)/(t[i+1] − t[i])
// (t[i] when i is the last entry). Descending: x ≥ t[0] gives t[0],
// x ≤ t[n−1] gives t[n−1], anything between 0. Never reads outside the
// table; n < 1 gives 0.
void TypCon_Table_Value(const double* t, int n, int interpolate, double x, double* value);

// Ascending: 0 for x ≤ t[0], −1 for x > 1.001·t[n−1], else the first i with
// t[i] ≥ x (0 when the flag is set or when no entry reaches x).
// Descending: 0 for x ≥ t[0], −1 for x ≤ t[n−1], else 0. Stored and
// returned; n < 1 gives −1.
int TypCon_Table_Index(const double* t, int n, int flag, double x, int* index);

// One piece of the boundary of the disc inside a rectangle: from (xa, ya)
// to (xb, yb); kind 1 an arc of the circle whose chord runs from start to
// end, h its sagitta (negative: bulging outwards, the only kind the
// boundary holds); kind 0 a straight piece on a side, −1 a side that misses
// the disc.
struct TypConBoundaryPiece {
    double xa, ya, xb, yb;
    double h;
    int kind;
};

// The most pieces a boundary has: four straight pieces with four arcs
// (an arc of more than half the circle is split in two, which only happens
// when at most two sides cut the disc).
constexpr int kTypConMaxBoundaryPieces = 8;

// The area of {x² + y² ≤ r²} inside [min(x1,x2), max(x1,x2)] ×
// [min(y1,y2), max(y1,y2)]; status (may be null) −1 no overlap (area 0),
// 1 the rectangle covers the disc (π·r²), 0 a partial overlap.
double TypCon_Circle_Rect_Area(double r, double x1, double y1, double x2, double y2, int* status);

// The boundary of the intersection as a closed counter-clockwise chain of
// at most kTypConMaxBoundaryPieces pieces in pieces[]. Returns the count,
// −1 when the two do not overlap (touching counts as apart) and 0 when the
// rectangle covers the disc.
int TypCon_Circle_Rect_Boundary(double r, double x1, double y1, double x2, double y2,
                                TypConBoundaryPiece* pieces);

// The part inside the disc of the horizontal side y, x_from..x_to
// (x_from ≤ x_to), as a straight piece from left to right; kind −1 when
// the side misses the disc or only touches it.
void TypCon_Clip_Side(double r, double y, double x_from, double x_to, TypConBoundaryPiece* piece);

// The arc of the circle that runs counter-clockwise from the end of prev to
// the start of next, into arcs[0] (and arcs[1] when it spans more than half
// the circle). Returns the number of arc pieces written: 0 when the end and
// the start are the same point.
int TypCon_Join_Arc(const TypConBoundaryPiece* prev, const TypConBoundaryPiece* next, double r,
                    TypConBoundaryPiece* arcs);

// σ₁ and ψ of a plate part from its edge stresses: both negative the more
// negative one governs, both positive the larger, opposite signs the one of
// larger magnitude; ψ = the other / σ₁ in [−1, 1]. Both below 0.1 in size,
// or one exactly 0: σ₁ = ψ = 0. Always 0.
int TypCon_Stress_Ratio(double sigma_a, double sigma_b, double* sigma_1, double* psi);

// q = |a/b|; each maximum is raised to q when q is larger. Always 0.
int TypCon_Ratio_Max(double a, double* q, double b, double* max_1, double* max_2);

#endif
