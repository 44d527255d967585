// The segment frame and the tolerance of the 2D geometry functions, shared by
// their source files (not for other callers). A direction a gives the frame
// coordinates u = x·cos a + y·sin a (along it) and v = y·cos a − x·sin a (to
// its left), taken about the origin; a difference counts as zero when it lies
// strictly between −1e-5 and 1e-5.

#ifndef GK_BASE_SEGMENT_FRAME_H
#define GK_BASE_SEGMENT_FRAME_H

#include <cmath>

#include "base/numeric.h"

namespace segment_frame {

constexpr double kTolerance = 1e-5;

inline bool Near_Zero(double d) { return d > -kTolerance && d < kTolerance; }

struct Frame {
    double c;
    double s;
};

// The direction frame of the segment p1 -> p2 (Line_Angle's direction).
inline Frame Segment_Frame(double x1, double y1, double x2, double y2) {
    const double a = Line_Angle(x1, y1, x2, y2);
    return {std::cos(a), std::sin(a)};
}

inline double Frame_U(const Frame& f, double x, double y) { return x * f.c + y * f.s; }
inline double Frame_V(const Frame& f, double x, double y) { return y * f.c - x * f.s; }

inline void From_Frame(const Frame& f, double u, double v, double* x, double* y) {
    *x = u * f.c - v * f.s;
    *y = v * f.c + u * f.s;
}

}  // namespace segment_frame

#endif
