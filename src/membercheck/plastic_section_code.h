// The plastic section code and the plate block that the preparations of the
// plastic methods write into a section description's reals, the shear of one
// partial section, and two small numeric helpers shared by the plastic
// methods.
//
// Description real 41 holds the plastic section code as the bits of a u32
// (not as a number): low 4 bits the TSV section kind, bits 4-23 a check
// number, bit 24 set when the plate block (reals 42-57) is valid. Reals 56
// and 57 of the block are the plastic shape factors α_pl,y and α_pl,z.

#ifndef GK_MEMBERCHECK_PLASTIC_SECTION_CODE_H
#define GK_MEMBERCHECK_PLASTIC_SECTION_CODE_H

#include <cstdint>

constexpr int kPlasticCodeIndex = 41;
constexpr int kPlateBlockIndex = 42;
constexpr int kPlateBlockSize = 16;
constexpr int kShapeFactorYIndex = 56;
constexpr int kShapeFactorZIndex = 57;
constexpr std::uint32_t kPlasticCodeValid = 0x1000000;
constexpr std::uint32_t kPlasticCodeKindMask = 0xF;

// The code in real 41 of floats, stored and read bit for bit. The first
// argument is not read (the methods pass their own context).
void Set_Plastic_Section_Code(const void* unused, float* floats, std::uint32_t code);
std::uint32_t Plastic_Section_Code(const void* unused, const float* floats);
float* Plastic_Plate_Block(const void* unused, float* floats);
const float* Plastic_Plate_Block(const void* unused, const float* floats);

// A partial section as the partial forces of plate lines read it: the
// coefficients that distribute V_y, V_z, T_t and T_w to its shear forces
// V_1, V_2 and its torsion moment, and the stress factors.
struct PartialSection {
    std::uint32_t number;
    double passed[3];   // handed through to the result
    double c_y1, c_z1;  // V_y, V_z to V_1
    double c_y2, c_z2;  // V_y, V_z to V_2
    double c_w1, c_w2;  // T_w to V_1, V_2
    double c_t;         // T_t to the part's torsion moment
    double c_t1, c_t2;  // T_t to V_1, V_2
    double unused;
    double k_1, k_2;  // shear force to stress
    double k_t;       // torsion to stress
};

struct PartialSectionShear {
    std::uint32_t number;
    double passed[3];
    double V_1, V_2, T;
    double tau;
    double U;
};

// Forces N, V_y, V_z, T_t, M_y, M_z, T_w, B. τ = τ_t + √(τ_t² + (k_1 V_1)² +
// (k_2 V_2)²) with τ_t = k_t |T| / 2; U = τ √3 / f_y (0 for f_y 0). 1; 0
// when forces, part or result is null.
int Partial_Section_Shear(const double* forces, const PartialSection* part, double f_y, PartialSectionShear* result);

// Multiplies the eight forces in place; returns the array (null stays null).
double* Scale_Forces(double* forces, double factor);

// |a| when b ≥ 0, else −|a|.
double Copy_Sign(double a, double b);

// Whether a section description (ints, name) is a flat or a round bar: by the
// family of its rolled-section name when it names one (ints[3] > 0, not
// imported), else by its description kind (ints[5] 11 or 12).
bool Flat_Or_Round_Bar_Section(const int* ints, const char* name);

// Whether the line-wise plastic methods take a section: 1 with the outline
// switch on for an imported section and for every section that is no flat or
// round bar, else 0 (also for a null argument).
int Plastic_Lines_Applicable(const int* ints, const float* floats, const char* name);

#endif
