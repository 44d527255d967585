// What the connection sketch and the side views work out alike from the
// record: pixel lengths, the heights of the main member and the beams, the
// active notches, the end plate's weld and the bolt radii. Internal to the
// sketches.

#ifndef GK_SHEETS_SKETCH_LAYOUT_H
#define GK_SHEETS_SKETCH_LAYOUT_H

#include <algorithm>

#include "component/bolt_group.h"
#include "joint/connection_record.h"
#include "platform/window/drawing.h"

namespace sketch {

// While it lives nothing is painted outside the frame (within the clip that
// was set before), so a sketch of absurd dimensions stays in its frame.
// Empty when the frame lies wholly outside that clip: nothing is to be drawn.
class FrameClip {
public:
    FrameClip(int x1, int y1, int x2, int y2) {
        pxQVwp(&cx1_, &cy1_, &cx2_, &cy2_);
        const int fx1 = std::max(cx1_, std::min(x1, x2)), fy1 = std::max(cy1_, std::min(y1, y2));
        const int fx2 = std::min(cx2_, std::max(x1, x2)), fy2 = std::min(cy2_, std::max(y1, y2));
        empty_ = fx1 > fx2 || fy1 > fy2;
        if (!empty_) pxView(fx1, fy1, fx2, fy2);
    }
    ~FrameClip() { pxView(cx1_, cy1_, cx2_, cy2_); }
    FrameClip(const FrameClip&) = delete;
    FrameClip& operator=(const FrameClip&) = delete;
    bool empty() const { return empty_; }

private:
    int cx1_ = 0, cy1_ = 0, cx2_ = 0, cy2_ = 0;
    bool empty_ = false;
};

inline constexpr double kSqrt2 = 1.4142135623730951;

// Pixel lengths at the scale S (pixels per mm).
struct Scale {
    double S = 0.0;
    int px(double v) const { return Round_Int(v * S); }
    int half(double v) const { return Round_Int(S * 0.5 * v); }
    // The leg of a fillet weld of the throat.
    int weld(double a) const { return Round_Int(S * kSqrt2 * a); }
};

// The notches the data check found in use (none on a column flange or a
// plate, whatever stays ticked for a switch back to the web).
inline bool Top_Notch_Active(const ConnectionSide& s) { return s.notch_o != 0 && s.e_o > 0.01 && s.a_o > 0.01; }
inline bool Bottom_Notch_Active(const ConnectionSide& s) { return s.notch_u != 0 && s.e_u > 0.01 && s.a_u > 0.01; }

// The highest top among the present sides: 0 or a negative h_o.
inline double Highest_Top(const ConnectionRecord& r) {
    double top = 0.0;
    for (const ConnectionSide& s : r.side) {
        if (s.present) top = std::min(top, s.h_o);
    }
    return top;
}

// The end plate's weld to the web: its top below the beam's top (mm) and
// its length, stopping at the flanges and active notches within the plate.
inline void End_Plate_Weld(const ConnectionSide& s, double* top, double* length) {
    const double d_t = std::max(s.beam.t_fo, Top_Notch_Active(s) ? s.e_o : 0.0);
    const double d_b = std::max(s.beam.t_fu, Bottom_Notch_Active(s) ? s.e_u : 0.0);
    double L = s.plates[kEndPlate].l;
    if (s.ue_o < d_t) L -= d_t - s.ue_o;
    if (s.ue_u < d_b) L -= d_b - s.ue_u;
    *top = std::max(s.ue_o, d_t);
    *length = L;
}

// The element's thickness where it meets the main member: the cleats' leg
// against it, the end plate; 0 for a fin plate, no element or no side.
inline double Thickness_At_Main(int type, const ConnectionSide& s) {
    if (!s.present) return 0.0;
    switch (type) {
        case kTypeCleatsBoltedWelded: case kTypeCleatsBolted: return s.cleat.t_fo;
        case kTypeEndPlate: return s.plates[kEndPlate].t;
        default: return 0.0;
    }
}

// The bolt's radii in pixels: shank, head corners, washer.
struct BoltRadii {
    int shank, head, washer;
};
inline BoltRadii Radii_Of(const Scale& k, const FastenerRecord& f) {
    return {k.half(f.d), k.half(f.e), k.half(f.d_p)};
}

}  // namespace sketch

#endif
