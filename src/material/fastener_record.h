// FastenerRecord: one fastener of a connection (bolt, rivet, injection bolt,
// pin or anchor bolt) with its size, strength class or material, hole,
// preloading and the dimensions of head, nut and washers. Input values and
// the values derived from them live in the same record: Check_Fastener
// applies the rules of the fastener kinds and of the German national annex
// (NA-DE, the non-zero variant of the active Eurocode 3 block), fills the
// derived values from the fastener tables and reports what it refuses. The
// derived values are valid only after a check.
//
// Text block, version 9 (the reader accepts 0 to 9): the version, one line of
// 37 values, the material block and four reserved values. A version-0 block
// counts its size index from M12.

#ifndef GK_MATERIAL_FASTENER_RECORD_H
#define GK_MATERIAL_FASTENER_RECORD_H

#include <cstdio>

#include "material/material_record.h"

// Kinds of fastener.
inline constexpr int kFastenerBolt = 0;       // "Schraube"
inline constexpr int kFastenerRivet = 1;      // "Niet"
inline constexpr int kFastenerInjection = 2;  // "Injektionsschraube"
inline constexpr int kFastenerPin = 3;        // "Bolzen"
inline constexpr int kFastenerAnchor = 4;     // "Ankerschraube"

// Hole kinds.
inline constexpr int kHoleNormal = 0;
inline constexpr int kHoleOversized = 1;
inline constexpr int kHoleShortSlotAcross = 2;  // across the load direction
inline constexpr int kHoleShortSlotAlong = 3;   // in the load direction
inline constexpr int kHoleLongSlotAcross = 4;
inline constexpr int kHoleLongSlotAlong = 5;

// Material choices: rivet 0 "USt 36", 1 "RSt 38"; pin 0 "Festigkeitsklasse
// 4.8", 1 "S235J2 + C450"; anchor 0 "B500A", 1 "B500B", 3 a bolt class; 2 is
// the steel grade of `material` for all three.
inline constexpr int kFastenerSteelGrade = 2;
inline constexpr int kAnchorBoltClass = 3;

struct FastenerRecord {
    int kind;
    int size_index;            // standard size 0..11 (M5 .. M36)
    int class_index;           // 0..9 (4.6 .. 10.9, stainless 50, 70, 80)
    int hole_kind;             // kHoleNormal .. kHoleLongSlotAlong
    int two_mm_clearance;      // 1: nominal clearance 2 mm
    double enlarged_clearance; // oversized hole: its clearance; slot: slot length beyond d
    int preloaded;
    int fit_bolt;              // shank d + 1 mm, clearance 0
    int slip_resistant;        // only such connections keep the long slotted holes
    int countersunk;
    int threaded_hole;         // screwed into a threaded hole; always 1 for anchor bolts
    double head_countersink;   // t_k,s; above 0.001 it replaces the head height
    double nut_countersink;    // t_m,s; above 0.001 it replaces the nut height
    double countersink_diameter;
    double embedment_depth;    // screw-in depth, embedment depth of an anchor bolt
    int material_choice;
    int pin_replaceable;
    MaterialRecord material;   // rivets, pins and anchor bolts of a steel grade
    double d0;                 // hole diameter of a rivet or pin; check thickness of an anchor's steel
    double pin_diameter;
    double resin_strength;     // f_b,resin of an injection bolt, N/mm²
    double preload_given;      // F_p,C of a controlled preload, N; up to 0.1: the full preload
    int user_strengths;        // 1: f_yb and f_ub are the user's
    double f_yb;
    double f_ub;
    double elongation;         // at fracture, %
    int nonstandard_size;      // 1: d, clearance, A, A_s and the dimensions are the user's
    double d;                  // shank diameter
    double clearance;          // nominal hole clearance; d_0 = d + clearance
    double A;                  // shank area
    double A_s;                // tensile stress area
    double s;                  // width across flats of head and nut
    double e;                  // width across corners
    double t_p;                // washer thickness
    double d_p;                // washer outer diameter
    double t_k;                // head height
    double t_m;                // nut height
    int washer_sides;          // 1 one side ("einseitig"), 2 both ("beidseitig")
    int derived_class;         // class index derived by the check
    int derived_size;          // size index derived by the check
    int high_strength;         // 1: the check accepted the bolt as one that can be preloaded
};

// Every integer 0, every real 0.0, Init_Material on the material; null is ignored.
void Init_Fastener(FastenerRecord* f);

// A preloaded M20 bolt of class 10.9 in a normal hole, resin strength 150,
// checked: with every derived value.
void Init_Fastener_Checked(FastenerRecord* f);

// Applies the rules, fills the derived values and reports what it refuses:
// a list line with the red error mark (list given) and a message window
// (show set, not in batch) for each error; notes are purple list lines.
// Never stops early; refused input keeps its value. Returns 1 when something
// was refused, else 0 (also for null). A pin goes to Check_Pin.
int Check_Fastener(FastenerRecord* f, FILE* list, int show);
// The same without the German national annex's rule on the bolt classes of
// EN 1993-1-8 (the DIN 18800 road, which refuses its own classes by name).
int Check_Fastener_Without_National_Annex(FastenerRecord* f, FILE* list, int show);

// The check of a pin; 0 for null or a record that is not a pin.
int Check_Pin(FastenerRecord* f, FILE* list, int show);

// Copies every field; nothing when either is null.
void Copy_Fastener(const FastenerRecord* source, FastenerRecord* dest);

// 1 when equal (materials, input integers, reals within 0.01); washer_sides
// and the derived indices are not compared. 0 when either is null.
int Compare_Fastener(const FastenerRecord* a, const FastenerRecord* b);

int Write_Fastener(FILE* file, const FastenerRecord* f);  // 0 ok, 1 error
// Reads a block of version 0 to 9 without checking it. 0 ok, 1 for a failed
// item or a newer block (what was read so far stays).
int Read_Fastener(FILE* file, FastenerRecord* f);

// The description of a checked fastener in the printed list.
// shear_plane: < 0 no shear-plane line, 0 shank, > 0 thread in the shear plane.
// flags: 0 writes the kind name first; bit 0x08 leaves out the preloading,
// bit 0x20 ends after the strengths, bit 0x40 adds the elongation line.
// level 0 compact, 1 and above with the calculation parameters and dimensions.
// Nothing for a null record or list or a kind above 4.
void Print_Fastener(const FastenerRecord* f, int shear_plane, int flags, FILE* list, int level);

#endif
