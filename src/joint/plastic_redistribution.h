// The plastic redistribution capacity of an ECCS fin-plate connection: the
// governing failure mode must be ductile (bearing of the fin plate or the
// beam web, bending of the fin plate), and a ductile mode must be weaker than
// the brittle ones (bolt shear, buckling of the fin plate).
//
// The shear list holds V_Rd,1 .. V_Rd,12 (N): 1 bolts, 2 fin-plate bearing,
// 3-5 gross, net shear and block tearing of the fin plate, 6 its bending, 7
// its buckling, 8 web bearing, 9-11 gross, net shear and block tearing of the
// web. A value of 0.1 or less is absent, 1e20 or more unlimited.

#ifndef GK_JOINT_PLASTIC_REDISTRIBUTION_H
#define GK_JOINT_PLASTIC_REDISTRIBUTION_H

#include <cstdio>

struct ListNotes;

// The h and v parts of bolt shear and of the two bearings (0 or -1 when not
// formed; the v parts need at least two bolt columns).
struct RedistributionParts {
    double V1h = 0.0, V1v = 0.0;
    double V2h = 0.0, V2v = 0.0;
    double V8h = 0.0, V8v = 0.0;
    // The fin plate cannot buckle (z_F <= t_F/0.15): V_Rd,7 repeats V_Rd,6
    // and is left out of the brittle modes.
    bool no_buckling = false;
};

// g: index of the governing resistance counted from 0 (-1 none). label:
// subscript of part 1 ("F" or "p"). Prints into stream (every condition when
// detailed, else only the violated ones). Returns true when the capacity is
// not ensured; false for g = -1 and whenever ignore_prerequisites is set:
// the conditions are still printed, a failed one as waived ("(Voraussetzung
// ignoriert)" in purple), and waived (when given) says whether the capacity
// was not ensured, so that the proof can name the waiver. A condition not met
// beside one that holds is a remark, raised in notes (the list's; null: none).
bool Check_PlasticRedistribution(const double V_Rd[12], int g, const char* label, double V_Rd_min,
                                 const RedistributionParts& parts, FILE* stream, bool detailed,
                                 int ignore_prerequisites, ListNotes* notes = nullptr, bool* waived = nullptr);

#endif
