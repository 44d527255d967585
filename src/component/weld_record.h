// WeldRecord: one weld of a connection (fillet, slot, butt or plug weld) with
// its throat and the geometry that the resistance formulas and the
// constructive limits need; its text block in the input file, its effective
// length and its description lines in the printed list.
//
// The record is a plain value embedded in larger records (the weld joint, the
// weld component, the work copies of the data check and the weld-group
// check); it owns nothing and is copied by value. Lengths in mm, the opening
// angle in degrees.
//
// Text block, version 3:
//   " %d\n"                                     version
//   " %d %lf %lf %lf %d %d %lf %lf %d %lf\n"    kind, a, d, l, through_welded, 0 (reserved),
//                                               theta, l_w, full_length, e
//   " 0 0 0 0.0\n"                              reserved
// The reader accepts versions 0 to 3: version 0 holds the first line's first
// seven items only (l_w, full_length and e become 0), version 1 adds l_w and
// full_length (e becomes 0), version 2 adds e.

#ifndef GK_COMPONENT_WELD_RECORD_H
#define GK_COMPONENT_WELD_RECORD_H

#include <cstdio>

// Weld kinds.
inline constexpr int kWeldFillet = 0;  // "Kehlnaht"
inline constexpr int kWeldSlot = 1;    // "Schlitznaht"
inline constexpr int kWeldButt = 2;    // "Stumpfnaht"
inline constexpr int kWeldPlug = 3;    // "Lochschweißung"

struct WeldRecord {
    int kind = kWeldFillet;
    double a = 0.0;          // throat; of a plug weld its thickness
    double e = 0.0;          // penetration depth of a fillet weld, 0 = none
    double l_w = 0.0;        // weld length
    double theta = 90.0;     // opening angle: 90 right-angled T joint, below 0.1 butt joint
    double d = 0.0;          // slot or hole diameter
    double l = 0.0;          // slot or hole length
    int through_welded = 0;  // butt weld welded through
    int full_length = 0;     // fillet weld over its full length: no end craters deducted
};

// Kind 0, every length and flag 0, theta 90. Null is ignored.
void Init_Weld(WeldRecord* weld);

// The working example: a fillet weld, a 4, l_w 130, theta 90, full length;
// then the constructive check without plates, list or messages (which
// changes nothing for these values). Null is ignored.
void Set_Weld_Defaults(WeldRecord* weld);

// Init_Weld on dest, then (source given) every field. Source first.
void Copy_Weld(const WeldRecord* source, WeldRecord* dest);

// 1 when both are given, kind and both flags agree and a, e, l_w, theta, d
// and l differ by at most 0.01 each; else 0.
int Compare_Weld(const WeldRecord* first, const WeldRecord* second);

// Writes the block; 0 on success, 1 for a null pointer or a failed write.
int Write_Weld(FILE* stream, const WeldRecord* weld);

// Reads a block of version 0 to 3 into the record (which is not initialised
// first). 1 for a null pointer, a missing item, a newer block (refused with
// the version message) or a kind outside 0 to 3; the fields read so far stay.
int Read_Weld(FILE* stream, WeldRecord* weld);

// Effective length l_eff in mm: 2(l - d) for a slot weld, l for a plug weld,
// 0 for a fillet or butt weld without a length, l_w - 2a for a fillet weld
// not executed over its full length, else l_w. With a list the formula line
// is printed (not for a weld without a length). The value may be zero or
// negative; the callers judge it. 0 for a null weld.
double Weld_Effective_Length_By_Kind(const WeldRecord* weld, FILE* list);

// Description lines of the weld in the printed list. side: negative leaves
// the sidedness unsaid, 0 both-sided, 1 one-sided, 2 one-sided on the
// opposite face. A non-zero packing flag suppresses the penetration line.
// mode 0, 2 and 3 name the kind first (0 and 2 also the sidedness); any
// other mode starts with the throat. Nothing without a weld or a list.
void Print_Weld(const WeldRecord* weld, int side, int packing, FILE* list, int mode);

// Print_Weld for a component's input printout: nothing without a list; mode
// 1 prints only fillet welds, modes 2 and 3 only fillet and butt welds.
void Print_Weld_For_Component(const WeldRecord* weld, int side, int packing, FILE* list, int mode);

#endif
