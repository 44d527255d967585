// The program's section record: the cross-section of one member of the
// connection (main beam, secondary beams, and the sections the components
// build for themselves), either parametric (kind 0), a library section chosen
// by name (kind 1) or a section imported from the cross-section program
// (kind 2), with its material and, once checked, its section values.
//
// Invariants:
//   - nodes and lines are owned by the record (tracked allocation); imported
//     is shared, and the record holds one use of it;
//   - name holds blanks, never '~' (the file writes '~' for every blank) and
//     is at most 39 characters;
//   - the section values (d_w .. W_pl_z) are derived: filled by the lookup
//     and the check, never written to the file.
// Every member has a defined value from construction on, so a record that
// was never initialised can still be copied into or read into safely.

#ifndef GK_SECTION_SECTION_RECORD_H
#define GK_SECTION_SECTION_RECORD_H

#include <cstdio>

#include "material/material_record.h"
#include "section/imported_section.h"

struct PlateRecord;

constexpr int kSectionNameSize = 40;  // 39 characters and the NUL
constexpr int kSectionImpValueCount = 15;
constexpr int kSectionBlockVersion = 11;
// Written instead of 11 for an imported section with its list entry (the
// block then carries the entry and the polygon arrays at its end).
constexpr int kSectionBlockVersionImported = 12;

// One point of an imported polygon.
struct PolygonNode {
    int id = 0;
    double y = 0.0, z = 0.0;  // mm
    double w = 0.0;           // the third value of a polygon point
    int polygon = 0;          // > 0 number of the outer polygon, < 0 number of the hole
};

// One plate line of an imported thin-walled section.
struct PolygonLine {
    int id = 0;
    int node_a = 0, node_b = 0;          // node ids
    double t_a = 0.0, t_b = 0.0;         // thickness at the two ends, mm
    double sagitta = 0.0;                // arc height over the chord, 0 straight, mm
    double fillet[4] = {0.0, 0.0, 0.0, 0.0};  // first/second face at the start, first/second face at the end
};

struct SectionRecord {
    int kind = 0;  // 0 parametric, 1 library, 2 imported
    int type = 0;  // 0..17, see section_kinds.h
    double h = 0.0, t_w = 0.0;
    double b_fo = 0.0, t_fo = 0.0;
    double b_fu = 0.0, t_fu = 0.0;
    double b_uo = 0.0, b_uu = 0.0;
    int rolled = 0;  // 1 rolled (radii apply), 0 welded (weld throats apply)
    double r_o = 0.0, r_u = 0.0;
    double r2_o = 0.0, r2_u = 0.0;
    double a_o = 0.0, a_u = 0.0;
    int weld_o = 0, weld_u = 0;  // 0 fillet welds, otherwise full penetration
    int hot_finished = 0;
    int poly_kind = 0;  // 0 thin-walled lines, 1 closed polygons
    int node_count = 0;
    PolygonNode* nodes = nullptr;
    int line_count = 0;
    PolygonLine* lines = nullptr;
    int object_a = 0, object_b = 0;
    double imp_values[kSectionImpValueCount] = {};  // A, U, e_y, e_z, y_M, z_M, I_11, I_22, alpha, I_T, C_M,
                                                    // width, height, y shift, z shift
    ImportedSection* imported = nullptr;
    // Section values.
    double d_w = 0.0, c_fo = 0.0, c_fu = 0.0;
    double A_vy = 0.0, A_vz = 0.0;
    double A = 0.0, U = 0.0;
    double y_s = 0.0, z_s = 0.0;
    double y_M = 0.0, z_M = 0.0;
    double I_y = 0.0, I_z = 0.0, I_yz = 0.0;
    double I_T = 0.0, I_w = 0.0;
    double alpha = 0.0;  // degrees
    double W_pl_y = 0.0, W_pl_z = 0.0;
    int symmetric = 0;
    int profile_manager = 0;
    MaterialRecord material{};
    char name[kSectionNameSize] = {};
};

// The empty section: every number 0, no arrays and no imported entry, the
// material initialised, the name 39 blanks, profile_manager the present
// availability of the profile manager. Whatever the record held is not
// released (use Release_Section_Record for a record in use).
void Init_Section_Record(SectionRecord* rec);

// Frees the polygon arrays, gives back the use of the imported entry and
// initialises the record.
void Release_Section_Record(SectionRecord* rec);

// Copies src into dst: everything but profile_manager, which dst takes from
// the present availability. What dst held is released first. The polygon
// arrays are copied, the imported entry is shared (one more use). Without a
// source dst is left initialised.
void Copy_Section_Record(const SectionRecord* src, SectionRecord* dst);

// 1 when the two sections are equal (reals within 0.01), 0 otherwise and for
// a missing record. The section values, symmetric and profile_manager are not
// compared; for an imported section neither its name nor its geometry fields.
int Compare_Section_Records(const SectionRecord* a, const SectionRecord* b);

// Writes the block; 0 on success, 1 for a missing pointer or a failed write.
int Write_Section_Record(FILE* file, const SectionRecord* rec);

// Reads a block of version 0 to 12; 0 on success, 1 for a missing pointer, a
// short read, a newer version, a failing material block or imported data that
// do not fit. What was read so far stays in the record.
int Read_Section_Record(FILE* file, SectionRecord* rec);

// Rebuilds a library section from its name, keeping the record's material.
// 0 on success; 1 when the name gives no type (the record is then a library
// section of type 0 with the material restored).
int Set_Section_From_Name(SectionRecord* rec, const char* name);

// The default sections. Each returns the result of the check (0 usable).
int Default_Section_HE280A(SectionRecord* rec);
int Default_Section_IPE200(SectionRecord* rec);
int Default_Section_HE400A(SectionRecord* rec);
int Default_Section_L150X100X10(SectionRecord* rec);
int Default_Section_L120X10(SectionRecord* rec);
int Default_Section_L100X10(SectionRecord* rec);
int Default_Section_Half_IPE200(SectionRecord* rec);
int Default_Section_Tube_88_9x5(SectionRecord* rec);
int Default_Section_Flat_100x10(SectionRecord* rec);
int Section_From_Plate(const PlateRecord* plate, SectionRecord* rec);

// The once-per-run flags of the two profile-manager messages back to unset
// (for tests).
void Reset_Section_Record_Messages();

#endif
