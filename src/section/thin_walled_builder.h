// The thin-walled model builder: turns a section description (the three
// arrays that the section library forms for a cross-section record, or that
// a member check forms itself) into the current thin-walled model, once per
// description, and prepares the stress state of the point stresses.
//
// A description is built from a family template (Build_Family_Line_Model),
// from the profile database's line model of a rolled section, from the block
// of an imported section in the cross-section program's input file, or, for
// flat bars, round bars and sections given only by their values, set
// directly without any plate lines. The model is centred on its outline box,
// turned by 90 degrees when the description's turn marker says so, and
// placed. Catalogue or formula values replace computed ones where the option
// word asks for it. The description is remembered (the stored key of
// thinwall/section_description.h): the same description again returns at
// once.
//
// Units: cm, cm², cm⁴, radians. Single-threaded: the model, the stored key,
// the option word and the stress state are program-wide.

#ifndef GK_SECTION_THIN_WALLED_BUILDER_H
#define GK_SECTION_THIN_WALLED_BUILDER_H

#include <cstdio>

#include "thinwall/stress_points.h"

// Description kinds (integer element 5 of a description) besides the family
// codes 1 to 13: 0 by name, 14 an I section turned by 90 degrees, 99 an
// imported section; a negative kind is a section given only by its values.
constexpr int kDescriptionByName = 0;
constexpr int kDescriptionTurnedI = 14;
constexpr int kDescriptionImported = 99;

// Bits of the option word: the catalogue values of a rolled section replace
// computed ones (0x2 area, centroid, principal values and moduli; 0x4 the
// torsion constant; 0x8 the warping constant; 0x10 the plastic moduli); the
// same bits shifted by 12 let the formula values of a parametric section
// replace them.
constexpr int kSectionValueOptionsInitial = 0x1E;
constexpr int kSectionValueOptionsForRecords = 0x1E01E;
int Section_Value_Options();
void Set_Section_Value_Options(int options);

// The normal, shear and equivalent stress at one stress point.
struct PointStress {
    double sigma, tau, sigma_v;
};

// The stress state of the current model: the force mode of the last
// successful build, the stress-point and plate tables that the thin-walled
// calculation fills (one record with the calculation's: point count
// tables->n_points, plate count tables->n_lines, the coordinates, thickness
// and eight unit-stress coefficients per point, the plate kinds, c/t ratios,
// edge points and interpolation factors per plate line, the principal-axis
// angle with its cosine and sine), and the results of the last
// Calc_All_Point_Stresses. Stresses in kN/cm².
struct ThinWalledStressState {
    int force_mode;  // 0: no valid model; 1 to 7, see Calc_All_Point_Stresses
    DwqbStressPointTables* tables;
    double sigma_min, sigma_max;
    double tau_min, tau_max;
    double sigma_v_min, sigma_v_max;
    double sigma_abs, tau_abs, sigma_v_abs;
    int point_sigma_min, point_sigma_max;
    int point_tau_min, point_tau_max;
    int point_sigma_v_min, point_sigma_v_max;
    int point_sigma_abs, point_tau_abs, point_sigma_v_abs;
    // Per point, the three together and after the extremes: the results of
    // a few points lie on one page.
    PointStress stresses[kStressPoints];
};

ThinWalledStressState* Thin_Walled_Stress_State();

// The reset of the stress state that a build of a new description performs:
// force mode, plate and point counts 0, the angle 0 with cosine 1, every
// point table, ratio, interpolation factor and result 0. Returns 0.
int Reset_Point_Stress_State();

// The results part of that reset: the point results and the extremes of the
// last Calc_All_Point_Stresses back to 0; the force mode and the tables stay.
void Clear_Point_Stress_Results();

// Builds the current model for the description (ints: at least 7 elements,
// element 3 the rolled record number, element 5 the description kind; name:
// 40 bytes, character 0 the turn marker, the name or import key from
// character 4; floats: at least 28, the dimensions from element 20).
// placement: none or (y, z, angle) in cm and radians. mode: the force mode
// of the later stress calls. input: the cross-section program's input file
// (kind 99 only). messages: a text stream for messages, or none.
// Returns 0 (or a value below 0 from the model calculation) when the current
// model describes the section; a positive code otherwise: 1 for a
// description that failed before (until Reset_Thin_Walled_Model_Cache) or a
// key that cannot be stored, 99 for an imported block that cannot be read,
// else the calculation's error code.
int Build_Thin_Walled_Model(const double* placement, const int* ints, const char* name, const float* floats,
                            int mode, FILE* input, FILE* messages);

// The same without a placement.
int Build_Thin_Walled_Model_At_Origin(const int* ints, const char* name, const float* floats, int mode, FILE* input,
                                      FILE* messages);

// Build_Thin_Walled_Model with the cross-section program's input file
// (Open_Lixa_Input) as the input of an imported description. The file is
// opened only where it is read: for an imported description that is built
// anew, not for one that is the current model already, nor for any other kind.
int Build_Thin_Walled_Model_Reading_Lixa(const double* placement, const int* ints, const char* name,
                                         const float* floats, int mode, FILE* messages);

// The dimensions of a parametric kind into the key's values and its generic
// name into name (36 bytes, zero-filled; other kinds keep it); returns the
// number of values written.
int Fill_Parametric_Values(int kind, float* values, const float* floats, char* name);

// Back to the state at program start: option word 0x1E, stored key none,
// stress state reset, no section values kept (for tests).
void Reset_Thin_Walled_Builder();

#endif
