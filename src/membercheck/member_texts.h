// The German report texts of the general member check that describe a member:
// its cross-section (general, imported, rolled or parametric, with the values
// of its thin-walled model), its material with the fire and interaction lines,
// the verification method with its design values and plastic limit forces,
// the buckling lengths and the heading of an element's elastic check; beside
// them the edge stresses of a member section and the utilisations of a plate
// element.
//
// The texts go to their own report stream (none at start: nothing is
// written), each line after one blank and the indentation prefix. A member's
// section description comes from the description hook; a member whose hook
// supplies none prints nothing. Printing builds the thin-walled model of the
// section, which replaces the current one.
#ifndef GK_MEMBERCHECK_MEMBER_TEXTS_H
#define GK_MEMBERCHECK_MEMBER_TEXTS_H

#include <cstdint>
#include <cstdio>

#include "membercheck/check_data.h"
#include "membercheck/check_selection.h"
#include "membercheck/member_check_run.h"
#include "membercheck/plate_stresses.h"

// The three parts of a member's section description: ints (0 the
// description kind, 1 the grade code, 3 > 0 a rolled section, 5 the section
// type, 6 the interaction condition, 10 the grade of a rod, 11 the plate
// check flags: EN steel in the high, other codes in the low half), the name
// (four leading characters, "-" first when turned by 90°, then the section
// name) and the values (20 on: dimensions in cm, or A, W_o, W_u in m² and m³).
struct MemberSectionDescription {
    const int* ints;
    const char* name;
    const float* values;
};

// Fills the description of a member id; 0 when it has none.
using MemberDescriptionHook = std::int32_t (*)(std::int32_t id, MemberSectionDescription* out);
// Installs the description hook (null: none, as at start). Only tests call
// it: the program installs no hook.
void Set_Member_Description_Hook(MemberDescriptionHook hook);

// The report stream (null: nothing written), the indentation prefix (null:
// two blanks), the import source handed to the model builder for sections
// of the cross-section program (file and block; the block is read from the
// description itself), and whether the check kinds name the 2025 edition of
// EN 1993-1-1.
void Set_Member_Text_Output(FILE* stream, const char* prefix, FILE* import_file, int import_block,
                            int edition_2025);
// Everything back to the start (tests).
void Reset_Member_Text_Output();

// The label set the last printer chose (width-to-thickness ratio, shear
// force, torsion moments, bimoment): the Eurocode set until one chooses.
const MemberCheckSymbols* Member_Text_Labels();

// The section description. material may be null; spatial non-zero for a
// member bent about two axes. Prints nothing when the model cannot be built.
void Print_Member_Section(const MemberCheckOptions* material, int id, const int* ints, const float* values,
                          const char* name, int spatial);
// The material line (fire or f_y,k), the section and the interaction values
// or the plate parts of the partial internal forces method.
void Print_Member_Material_And_Section(const MemberCheckOptions* material, int id, int spatial);
// The material line of a rod given by its diameter (values[0], cm).
void Print_Rod_Material(const MemberCheckOptions* material, int id);
// The fire line, the method block with its design values, the limit values
// line and the buckling lengths. Prints nothing without check data.
void Print_Member_Check_Method(int id, const CheckDataRecord* check, int spatial);

// The four extreme normal stresses (MN/m² for kN, kNm and section values in
// m) of a section under N, M_y, M_z: 1, or 0 with all four 0 for another
// description kind than 2, 5 and 8 or a model that cannot be built.
int Member_Edge_Stresses(double N, double M_y, double M_z, const int* ints, const char* name, const float* values,
                         double* sigma1, double* sigma2, double* sigma3, double* sigma4, int spatial,
                         FILE* import_file, int import_block);

// A plate element of the elastic check: thickness t in cm, its utilisation
// flags (0x4 normal stress, 0x100 compressive, 0x200 tensile, 0x8 shear, 0x10
// equivalent stress), grade code and partial factor.
struct PlateCheckElement {
    std::uint32_t word0, word1;
    double t;
    std::uint32_t flags;
    std::int32_t grade;
    double gamma_M;
};

// The utilisations: compression, tension, shear, equivalent stress, the
// largest, the larger of the first two, and the face of the largest.
enum PlateUtilisationSlot {
    kPlateUc = 0,
    kPlateUt,
    kPlateUtau,
    kPlateUv,
    kPlateUmax,
    kPlateUnormal,
    kPlateUface,
    kPlateUtilisations
};

int Plate_Surface_Stresses_Of(const PlateCheckElement* element, const PlateForces* forces,
                              PlateSurfaceStresses* stresses);
// strengths: f_y,d (compression), f_y,d (tension), τ_R,d, f_y,d (equivalent).
int Plate_Stress_Utilisations(const std::uint32_t* flags, const double strengths[4],
                              const PlateSurfaceStresses* stresses, double result[kPlateUtilisations]);
// Face stresses, design strengths of the element's grade and utilisations: 1
// when all three were had (0 for a grade the tables do not hold, the
// utilisations then computed all the same).
int Check_Plate_Stresses(const PlateCheckElement* element, const PlateForces* forces,
                         PlateSurfaceStresses* stresses, double result[kPlateUtilisations]);
// The heading line of an element's elastic check.
void Print_Elastic_Check_Heading(int id, const CheckDataRecord* check);

#endif
