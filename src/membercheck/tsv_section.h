// Preparation of a section description for the partial internal forces
// method: the section reduced to at most three rectangular plates, a tube, a
// round bar or a flat bar (the plate block of tsv.h), the plastic section
// code, and the plastic shape factors α_pl,y and α_pl,z from one evaluation
// each at the elastic limit moment.

#ifndef GK_MEMBERCHECK_TSV_SECTION_H
#define GK_MEMBERCHECK_TSV_SECTION_H

#include <cstdint>

// Option bits: 0 lumps two parallel plates into one (the webs of a box, the
// flanges of a turned I or U); 1 asks for the equivalent plates of rolled I
// sections (reproducing two section values of the catalogue).
enum : std::uint32_t {
    kTsvLumpPlates = 0x1,
    kTsvEquivalentPlates = 0x2,
};

constexpr int kTsvApplies = 3;
constexpr int kTsvRefused = 2;

// Clears the plate block and the plastic section code, idealises the
// section, stores the code with the check number and builds the thin-walled
// model (force mode 1); when the model is built, the shape factors follow
// with the grade's yield strength at the model's largest thickness.
// Returns 3, or 2 for missing arguments, an imported section (kind 99) or a
// section that cannot be idealised (the block and the code stay cleared). A
// model that cannot be built leaves the shape factors 0 and still gives 3.
int Check_TSV_Section(int number, const int* ints, float* floats, const char* name, std::uint32_t options);

// The same with no options.
int Check_TSV_Section_Default(int number, const int* ints, float* floats, const char* name);

// 1 when the section can be idealised with the options.
int Is_TSV_Applicable(const int* ints, const float* floats, const char* name, std::uint32_t options);

// 1 for the sections idealised by plates, tube or bars without options.
int Is_TSV_Plate_Section(const int* ints, const float* floats, const char* name);

#endif
