// The outlines of a bolt's head, nut and shank end in its side view, shared
// by the printed sketch (coordinates in mm, double) and the screen (pixels,
// int): one set of points, each drawing its own way. Each outline lies along
// the bolt's axis, vertical or horizontal.

#ifndef GK_DRAWING_BOLT_OUTLINE_H
#define GK_DRAWING_BOLT_OUTLINE_H

// The eight points of a head or nut: a prism of height a with chamfers b
// (away from (x, y)) and c (towards it), half width h and chamfer offset q
// across the axis. Vertical prisms rise from (x, y) towards smaller y,
// horizontal ones run from it towards larger x.
template <typename T>
void Hex_Prism_Outline(T x, T y, T a, T b, T c, T h, T q, bool vertical, T px[8], T py[8]) {
    if (vertical) {
        const T ox[8] = {x - h, x - h, x - h + q, x + h - q, x + h, x + h, x + h - q, x - h + q};
        const T oy[8] = {y - c, y - c - a, y - c - a - b, y - c - a - b, y - c - a, y - c, y, y};
        for (int i = 0; i < 8; ++i) {
            px[i] = ox[i];
            py[i] = oy[i];
        }
    } else {
        const T ox[8] = {x + c, x + c + a, x + c + a + b, x + c + a + b, x + c + a, x + c, x, x};
        const T oy[8] = {y - h, y - h, y - h + q, y + h - q, y + h, y + h, y + h - q, y - h + q};
        for (int i = 0; i < 8; ++i) {
            px[i] = ox[i];
            py[i] = oy[i];
        }
    }
}

// The six points of the shank end: length L from (x, y) (vertical towards
// larger y, horizontal towards smaller x; sigma the sign of L), chamfered by
// t, reaching lo to one side of the axis and hi to the other.
template <typename T>
void Bolt_End_Outline(T x, T y, T lo, T hi, T t, T sigma, T L, bool vertical, T px[6], T py[6]) {
    if (vertical) {
        const T ox[6] = {x - lo, x - lo, x - lo + t, x + hi - t, x + hi, x + hi};
        const T oy[6] = {y, y + L, y + L + sigma * t, y + L + sigma * t, y + L, y};
        for (int i = 0; i < 6; ++i) {
            px[i] = ox[i];
            py[i] = oy[i];
        }
    } else {
        const T ox[6] = {x, x - L, x - L - sigma * t, x - L - sigma * t, x - L, x};
        const T oy[6] = {y - lo, y - lo, y - lo + t, y + hi - t, y + hi, y + hi};
        for (int i = 0; i < 6; ++i) {
            px[i] = ox[i];
            py[i] = oy[i];
        }
    }
}

#endif
