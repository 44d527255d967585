// The bolt half of the connection data check: the tests of each side's bolt
// rows (pitches and edge distances the element leaves, the bolt distance
// across the web, the hole distance to the cleat's fillet), the note on
// single-shear fin plates, the "ok" line, the check of the bolt spacings
// against the code's minima and maxima, and the positions of the two bolt
// groups of each side that the design reads.
//
// Geometry of a side (lengths in mm):
//
//   main-beam rows      depth of row j: e_H + p_H,1 + ... + p_H,j below the
//                       element's top; per row k/2 bolts on each side of the
//                       web, the outer one at HW - c_1 from the web's axis,
//                       the inner one (k = 4) c_2 nearer to it
//   secondary-beam rows vertical rows at e_v + p_v,1 + ... below the
//                       element's top, horizontal rows at e_h + p_h,1 + ...
//                       from the element's free end towards the main beam
//
// The bolt points of a group are held in arrays sized for the largest
// layout a record holds (kLayoutMaxRows rows in each direction); a count
// beyond that is never read past the layout's slots.

#ifndef GK_JOINT_BOLT_LAYOUT_CHECK_H
#define GK_JOINT_BOLT_LAYOUT_CHECK_H

#include "joint/connection_record.h"
#include "joint/data_check_context.h"

// The largest bolt groups of a side: main-beam rows of four bolts, and a
// full field of vertical times horizontal rows at the secondary beam.
inline constexpr int kMainBeamBoltPointsMax = kLayoutMaxRows * 4;
inline constexpr int kSecondaryBeamBoltPointsMax = kLayoutMaxRows * kLayoutMaxRows;

// Row tests, run inside the side checks of the data check.
// Main-beam rows (types 0 to 2): at least one row, the pitches and the edge
// distance below the last row.
void Check_Main_Beam_Bolt_Rows(SideCheck* check);
// Types 0 and 1: an angle cleat (a tee at a hollow secondary beam), else the default section.
void Check_Cleat_Section_Kind(SideCheck* check);
// Types 0 to 2: the room for the main-beam bolts beside the secondary beam's web.
void Check_Bolt_Distance_Across_Web(SideCheck* check);
// Secondary-beam rows (types 1 and 3): at least one vertical and one
// horizontal row where the beam is not hollow, the vertical pitches and the
// edge distances.
void Check_Secondary_Beam_Bolt_Rows(SideCheck* check);
// Type 1 with oversized or horizontally slotted holes: the holes clear the cleat's fillet.
void Check_Hole_To_Cleat_Fillet(SideCheck* check);

// After the side and fastener checks, while nothing was found: the
// single-shear note, the "ok" line and, when the record asks for it, the
// bolt spacings. May set the run's result; the "ok" line is left out when
// the spacings then fail the check.
void Check_Bolt_Layout_Closing(DataCheckRun* run);

// The bolt spacings of every present side against the code's limits
// (left side first; main-beam bolts, then secondary-beam bolts). Returns 1
// when a minimum is not met (reported in the list and in a message window),
// 0 otherwise; maxima exceeded only write their note.
int Check_Bolt_Spacings(DataCheckRun* run);

// The bolt points of a side's group at the main beam for the connection
// type (0 to 2; none for the others): y across (from the secondary beam's
// web axis), z the depth below the element's top. The arrays hold
// kMainBeamBoltPointsMax values; entries beyond the points returned are 0.
// Returns the number of points.
int Main_Beam_Bolt_Points(int type, const ConnectionSide* side, double* y, double* z);

// The bolt points of a side's group at the secondary beam: x from the
// element's free end, z the depth below the element's top. The arrays hold
// kSecondaryBeamBoltPointsMax values; entries beyond the points returned are
// 0. Returns the number of points.
int Secondary_Beam_Bolt_Points(const ConnectionSide* side, double* x, double* z);

// The four positions of both sides' bolt groups (main beam across e_x and
// along e_z_w, secondary beam across e_x_w and along e_z_w_FB), from the
// record's type, hinge position and main-member eccentricity e_HT; 0 for a
// side that is not present.
void Bolt_Group_Positions(ConnectionRecord* record);

#endif
