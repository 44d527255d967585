// The part of the connection data check that belongs to the DIN 18800 road
// (the typified connections): what that road cannot design is refused here,
// each finding as one error line naming the field, its value and the
// reason, and in a message window outside a batch run. Nothing entered is
// dropped or replaced under a proof on this road.
//
// Refused on the DIN 18800 road:
//   - a normal force N (tension or compression) and a lateral shear force
//     V_y (unless the loads page's lateral-shear columns are switched off,
//     loads.lateral_shear_off) of any load case of the table in force, on either
//     cut;
//   - a force on a cut that has no secondary beam;
//   - a left secondary beam beside a right one (one-sided connections only);
//   - a support other than a beam web;
//   - a partial factor γ_M below 1.0 (and one that is no number);
//   - a bolt of a size of its own (the road takes the standard sizes only);
//   - an active notch of a fin plate, an active bottom notch without a top
//     one, and top and bottom notches that differ in depth or length;
//   - a notch radius other than 8.5 mm at the cleats and the fin plate;
//   - a slip-resistant connection (the road designs in bearing only);
//   - a part of another steel than the main beam's (the road designs all
//     parts with the main beam's steel), and a main beam or part of a
//     grade DIN 18800-1, Table 1 has no values of (S450, S460, weathering,
//     stainless and high-strength steels: the entered grade is never
//     designed as another);
//   - a part thicker than 80 mm (beyond DIN 18800-1, Table 1);
//   - a bolt class other than 4.6, 5.6, 8.8, 10.9 (DIN 18800-1, Table 2),
//     bolts in holes other than normal ones, and, without uniform bolts,
//     a bolt group's bolts or thread unlike the uniform ones (which the
//     road designs);
//   - a hollow secondary beam;
//   - a fillet weld that breaks DIN 18800-1, El. 519 (a ≥ 2 mm,
//     a ≥ √max t − 0.5, a ≤ 0.7 min t): each broken rule one line, and one
//     more where the rules leave no throat at all. The Eurocode's weld
//     rules are not asked on this road.

#ifndef GK_JOINT_DIN_ROAD_CHECK_H
#define GK_JOINT_DIN_ROAD_CHECK_H

#include <cstdio>

struct ConnectionRecord;

// 1 when something was refused, else 0 (the caller asks on the DIN 18800
// road only). Reads the sides' active notches as
// the side checks set them; the record is not changed. side_labels (right,
// left) stand before each side's line.
int Check_Din_Road(const ConnectionRecord* record, FILE* list, int show, const char* const side_labels[2]);

// Whether the DIN 18800 road's uniform grade, given to the parts, would
// leave every designed part's steel as it is (the data check takes the
// uniform grade on only then; otherwise each part keeps its own and
// Check_Din_Road refuses what differs).
bool Din_Uniform_Grade_Replaces_Nothing(const ConnectionRecord* record);
// Likewise the uniform bolts: the bolt groups' bolts and threads are the
// uniform ones.
bool Din_Uniform_Bolts_Replace_Nothing(const ConnectionRecord* record);

#endif
