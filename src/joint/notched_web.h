// The sections a notch leaves at the secondary beam's end, measured as the
// notched-section check and the web's shear checks both take them:
//
//   both notches  the web strip h - e_o - e_u as a flat bar; a drilled
//                 corner takes r off (2r when the notch ends lie closer than
//                 2r)
//   one notch     the tee h - e_u (lower notch), or h - e_o turned over
//                 (upper notch: the bottom flange becomes its top one); a
//                 drilled corner takes r off
//
// The notch lengths a_o, a_u are measured from the beam's end.

#ifndef GK_JOINT_NOTCHED_WEB_H
#define GK_JOINT_NOTCHED_WEB_H

#include "joint/connection_record.h"

// The height of the web strip between both notches; at the notch's end,
// where a drilled corner takes its radius off (at_corner), or within the
// notched length.
double Notched_Strip_Height(const ConnectionSide& sd, bool at_corner = true);

// Turns S, a copy of the side's beam, into the tee one notch leaves (upper:
// the tee under the top notch, turned over), at the notch's end or within
// the notched length as above; the caller completes the section's values
// (Check_Section_Description).
void Make_Notched_Tee(const ConnectionSide& sd, bool upper, SectionRecord* S, bool at_corner = true);

// The secondary beam's web in shear at the distance x from the beam's end:
// the section a notch leaves there (the strip where both notches reach, the
// tee where one does), else the beam's own; at_corner as above.
struct NotchedWebShear {
    int notches = 0;     // 2 the strip, 1 a tee, 0 the beam itself
    bool upper = false;  // the tee is that of the top notch
    double h = 0.0;      // the height of the strip or the tee (0: the beam's)
    double A_v = 0.0;    // the shear area (EN 1993-1-1 6.2.6(3)), mm²
};
NotchedWebShear Notched_Web_Shear(const ConnectionSide& sd, double x, bool at_corner);

// The stretch of an end plate that lies on the secondary beam: the plate
// runs from ü_o below the beam's top to ü_u above its bottom (the data
// check's working value, h - ü_o - l_p); the beam's web
// from below the top notch (or the beam's top) to above the bottom notch (or
// the beam's bottom), and without_flanges leaves out the flange thicknesses
// as well. A plate past a notch's edge or beyond the beam's depth stands
// free there: it is neither welded nor does the web beside it shear.
struct PlateOnWeb {
    double top = 0.0;     // below the beam's top, where the stretch begins
    double length = 0.0;  // its length (0 when the plate lies beside the web)
};
PlateOnWeb End_Plate_On_Web(const ConnectionSide& sd, bool without_flanges);

#endif
