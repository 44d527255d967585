// Flexural buckling of the member check: the buckling curves of EN 1993-1-1
// Table 6.2 for a section and the imperfection factors of Table 6.1.

#ifndef GK_MEMBERCHECK_MEMBER_BUCKLING_H
#define GK_MEMBERCHECK_MEMBER_BUCKLING_H

#include <cstdint>

// Curve indices: −1 unknown ("?", α 0.76), 0 a0, 1 a, 2 b, 3 c, 4 d.
enum { kCurveUnknown = -1, kCurveA0 = 0, kCurveA, kCurveB, kCurveC, kCurveD };

// The curve for buckling about the strong (weak 0) or the weak axis (weak
// 1). family: the name's family code for a rolled section (rolled > 0),
// otherwise the shape type; h/b the depth over the width; t the governing
// thickness in mm. The grades 12 and 13 of the grade code's low half are the
// S460 grades.
int Buckling_Curve(int weak, std::uint32_t grade, int family, double h_over_b, double t_mm, int rolled);

// The imperfection factor and the printed name of a curve index.
double Buckling_Imperfection(int curve);
const char* Buckling_Curve_Name(int curve);

#endif
