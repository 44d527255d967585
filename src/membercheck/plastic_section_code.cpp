// Plastic section code, plate block and partial section shear (contracts in
// plastic_section_code.h). The code travels in a float slot of the
// description, so it is copied bit for bit: a conversion to float and back
// would lose the check number and the validity bit above 2^24.

#include "membercheck/plastic_section_code.h"

#include <cmath>
#include <cstring>

#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"

void Set_Plastic_Section_Code(const void*, float* floats, std::uint32_t code) {
    if (floats == nullptr) return;
    std::memcpy(&floats[kPlasticCodeIndex], &code, sizeof code);
}

std::uint32_t Plastic_Section_Code(const void*, const float* floats) {
    if (floats == nullptr) return 0;
    std::uint32_t code;
    std::memcpy(&code, &floats[kPlasticCodeIndex], sizeof code);
    return code;
}

float* Plastic_Plate_Block(const void*, float* floats) { return floats ? floats + kPlateBlockIndex : nullptr; }

const float* Plastic_Plate_Block(const void*, const float* floats) {
    return floats ? floats + kPlateBlockIndex : nullptr;
}

int Partial_Section_Shear(const double* forces, const PartialSection* part, double f_y, PartialSectionShear* result) {
    if (forces == nullptr || part == nullptr || result == nullptr) return 0;
    *result = PartialSectionShear{};
    result->number = part->number;
    for (int i = 0; i < 3; ++i) result->passed[i] = part->passed[i];
    const double V_y = forces[1], V_z = forces[2], T_t = forces[3], T_w = forces[6];
    result->V_1 = part->c_y1 * V_y + part->c_z1 * V_z + part->c_t1 * T_t + part->c_w1 * T_w;
    result->V_2 = part->c_y2 * V_y + part->c_z2 * V_z + part->c_t2 * T_t + part->c_w2 * T_w;
    result->T = part->c_t * T_t;
    const double tau_t = 0.5 * part->k_t * std::fabs(result->T);
    const double s1 = part->k_1 * result->V_1, s2 = part->k_2 * result->V_2;
    result->tau = tau_t + std::sqrt(tau_t * tau_t + s1 * s1 + s2 * s2);
    if (f_y != 0.0) result->U = result->tau * std::sqrt(3.0) / f_y;
    return 1;
}

double* Scale_Forces(double* forces, double factor) {
    if (forces == nullptr) return nullptr;
    for (int i = 0; i < 8; ++i) forces[i] *= factor;
    return forces;
}

double Copy_Sign(double a, double b) { return b >= 0.0 ? std::fabs(a) : -std::fabs(a); }

bool Flat_Or_Round_Bar_Section(const int* ints, const char* name) {
    if (ints[3] > 0 && ints[5] != kDescriptionImported) {
        const int family = std::strlen(name) >= 5 ? Section_Family(name + 4) : 0;
        return family == 11 || family == 12;
    }
    return ints[5] == 11 || ints[5] == 12;
}

int Plastic_Lines_Applicable(const int* ints, const float* floats, const char* name) {
    if (!Get_DWQB_Outline_Switch() || ints == nullptr || floats == nullptr || name == nullptr) return 0;
    if (ints[5] == kDescriptionImported) return 1;
    return Flat_Or_Round_Bar_Section(ints, name) ? 0 : 1;
}
