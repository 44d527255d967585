// The holes of a connection as they can be made: every hole lies wholly
// inside each plate, leg and web it passes through, and no two holes run into
// each other. This is a test of what can exist, not of the standard's
// spacings (which the spacing check tests when the record asks for it): it
// runs whatever the switches, inside the data check's side checks.
//
// Each bolt group of a side is described once, as chains of distances along
// one direction through one part: an edge distance from the part's edge to
// the first hole's centre, the pitches between neighbouring holes, and the
// edge distance from the last hole's centre to the opposite edge (derived
// from the length the rows fill, so that counts and pitches agree with it).
// A chain holds one part's edges in that direction: the element (end plate,
// cleat leg, fin plate), the secondary beam's end and its web below the
// flange or notch, the main beam's web between its flanges, the column
// flange's edges. An edge distance must exceed half the hole's extent in
// the chain's direction, a pitch the whole extent (the extent is d_0, or a
// slot's length where the slot lies in that direction).
//
// Lengths in mm; the symbols of bolt_layout_check.h.

#ifndef GK_JOINT_HOLE_LAYOUT_CHECK_H
#define GK_JOINT_HOLE_LAYOUT_CHECK_H

#include <cmath>
#include <string>
#include <vector>

#include "joint/data_check_context.h"

struct ConnectionRecord;
struct ConnectionSide;

struct HoleDistance {
    std::string field;   // as the pages name it, with its symbol (code page 850)
    double value;
    bool between_holes;  // a pitch (limit: the extent), else an edge distance (half the extent)
};

struct HoleChain {
    std::string part;         // the plate, leg or web (code page 850)
    double extent;            // the hole's extent along the chain
    const char* extent_name;  // "d╬\0╬r" or, for a slot along the chain, "d╬\L╬r"
    bool on_element = true;   // the connecting element's own edges, else the beam's web or the column's flange
    std::vector<HoleDistance> distances;
};

// The chains of the side's bolt groups for its connection type, after the
// data check has placed the element (ü_o, ü_u). None for a side that is not
// present, for a group whose counts are outside 1 to kLayoutMaxRows or
// whose layout kind is outside 2 to 4 (the coded values refuse those).
std::vector<HoleChain> Side_Hole_Chains(const ConnectionRecord* record, int side);
// The same for the side's values as `values` holds them (a copy being
// edited), the rest of the record as it stands.
std::vector<HoleChain> Side_Hole_Chains(const ConnectionRecord* record, int side, const ConnectionSide& values);

// The smallest value the distance may not reach: the extent for a pitch,
// half of it for an edge distance.
double Hole_Distance_Limit(const HoleChain& chain, const HoleDistance& distance);

// Whether the distance is a finding: at or below its limit (within 0.001 mm
// above it), or no number.
bool Hole_Distance_Refused(const HoleChain& chain, const HoleDistance& distance);

// The finding's text on the screen: "Fehler im Lochbild (part): field =
// value mm ≤ d_0/2 = limit mm !!".
std::string Hole_Distance_Finding(const HoleChain& chain, const HoleDistance& distance);

// The range of one value of a side's bolt layout (e_z,0, a pitch, e_x,0,
// p_x; `field` points into `values`) inside which no distance of the chains
// through the connecting element is a finding, the other values as `values`
// holds them: open bounds, a value must lie more than the margin beyond a
// bound (the finding's tolerance), with the finding that sets the bound as
// it stands at the field's present value. Without a bound: -HUGE_VAL or HUGE_VAL. The chains of the
// beam's web and of the column's flange are left out: they hang on the
// element's place, which the data check settles.
struct HoleFieldLimits {
    double low = -HUGE_VAL, high = HUGE_VAL;
    double low_margin = 0.0, high_margin = 0.0;
    std::string low_finding, high_finding;
};
HoleFieldLimits Hole_Field_Limits(const ConnectionRecord* record, int side, const ConnectionSide& values,
                                  const double* field);

// Inside the side checks: each distance of the side's chains at or below
// its limit is a finding (list line with the part, the field, the value and
// the limit, and the side's message window).
void Check_Hole_Layout(SideCheck* check);

#endif
