// Placement and geometry checks of the typified connection's scaled
// drawing. The parts are placed in one elevation, in mm: x to the right
// with 0 on the main-beam web axis, y down with 0 at the main beam's top.
// The main beam is seen in cross-section, the secondary beams in side view
// on the left and right, the connection elements between them. Every
// finding is a message code (typcon_messages.h).
//
// What the checks read of the records, by field:
//   section block: Present (found), Kind (2 catalogue), H, B, Tf, Tw, R;
//   element: Present, Kind (1 catalogue angle), LegA (leg a on the beam web,
//     horizontal), LegB (leg c on the main web), AngleT (t), Gauge3 (w3),
//     PlateH (angle length / fin-plate height L), PlateB (fin width wp),
//     PlateT (fin thickness tp), BoltsHor (fin columns nc), EdgeHor (e1c),
//     PitchHor (ec);
//   notch: Type (k), Depth (nd), Length (nl), Gap (s), Overhang (o),
//     TopDist (yt, the beam's top);
//   record: Type, SideMode (1 left only, 2 right only), LayoutFlag (first
//     row reference), RowsVert (nr), EdgeVert (e1), PitchVert (e);
//   bolt: D and HoleClearance, dL = D + HoleClearance;
//   the layout mirror (TypConLayoutMirror): PlateH (hp), PlateB (bp),
//     EndPlate Rows2 (nz), Cols2 (nx), Edge2 (e1z), Gauge2Pos (e1x), Pitch2
//     (ez), Gauge2Dist (ex); for type 1 the same of BoltedAngles with
//     Gauge2Pos as w, LegA (a), PlateH (L), RowsVert, EdgeVert, PitchVert
//     (nr, e1, e of the element's rows);
//   the record's Layout: LayoutRows and LayoutPlateH (H) of the end plate.

#ifndef GK_TYPIFIED_TYPCON_GEOMETRY_CHECKS_H
#define GK_TYPIFIED_TYPCON_GEOMETRY_CHECKS_H

#include "typified/typcon_record.h"

// One side as placed. On the right side the x values are mirrored.
struct TypConSidePlacement {
    bool beam;     // present and valid
    bool element;  // present and valid (the beam is then present too)
    int k;         // notch kind as drawn (0 for fin plates)
    double x_E, x_N, x_F;  // beam end, notch end, far end of the drawn beam
    double y_T, y_B, y_NT, y_NB;
    double tf, r, h;       // the beam's flange, root radius and height
    double far_edge, near_edge, y1, y2;  // the element
};

struct TypConPlacement {
    double h, b, tf, tw, r;  // main beam
    TypConSidePlacement left, right;
};

// Places the parts, runs the checks into the message list (cleared first)
// and sets the record's geometry-ok flag (Reserved): 1 without an error, 0
// otherwise. Returns false after code 1 or 2 (the main beam unknown or
// invalid): nothing is to be drawn then.
bool TypCon_Place_And_Check(TypConRecord* record, const TypConBolt* bolt, TypConPlacement* out);

#endif
