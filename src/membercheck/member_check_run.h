// The working state of one member check, shared by the steps of the check
// (member_check.cpp drives them; the elastic, plastic, width-to-thickness
// and buckling steps live in files of their own). Not a public interface.

#ifndef GK_MEMBERCHECK_MEMBER_CHECK_RUN_H
#define GK_MEMBERCHECK_MEMBER_CHECK_RUN_H

#include <cstdint>
#include <cstdio>

#include "membercheck/member_check.h"

// The symbol texts of a material mode: slenderness ratio, shear force,
// primary torsion, secondary torsion, bimoment.
struct MemberCheckSymbols {
    const char* slenderness;
    const char* shear;
    const char* torsion_primary;
    const char* torsion_secondary;
    const char* bimoment;
};

// The Eurocode labels (aluminium, EN steel, and DIN 18800 with symbol style
// bit 0) and the DIN 18800 labels.
extern const MemberCheckSymbols kEurocodeSymbols;
extern const MemberCheckSymbols kDinSymbols;

struct MemberCheckRun {
    const MemberCheckOptions* options;
    std::uint32_t word0, word1;
    std::uint32_t material_kind;
    bool aluminium, en_steel, din;
    MemberCheckSymbols symbols;

    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;  // kN, kNm, kNm²
    const int* ints;
    const char* name;
    const float* floats;
    double gamma_M, gamma_M1;
    int option2;
    int space;
    int shape;
    bool rolled;  // rolled flag > 0 and not an imported section

    FILE* report;
    const char* prefix;

    std::uint32_t grade;  // with the EN set bit in EN steel mode
    std::uint32_t F;      // the check selection word as it changes
    std::uint32_t bits;   // result bits

    double f_y, E;                                                 // N/mm², of the grade (before the fire reduction)
    double f_y_theta;                                              // after the fire reduction
    double f_yd;                                                   // N/mm²
    double eps_factor;                                             // 0.85 with fire, else 1
    double sigma_min, sigma_max, sigma_abs, tau_abs, sigma_v_abs;  // N/mm²

    int m;  // method index: 0 elastic, 1 elastic-plastic, 2 plastic-plastic
    double U_pl;
    double U_stress;
    double k_N, k_y, k_z, k_omega;  // factors of the rolled I-section rule

    double out[10];
    MemberCheckResult* result;
};

// The elastic stress check (σ, τ, σ_v with the element rules); sets
// run->U_stress and result bit 0x800.
void Member_Elastic_Check(MemberCheckRun* run);

// The factors of the rolled I-section rule (step 7 of the check).
void Prepare_Rolled_Rule(MemberCheckRun* run);

// The plastic methods the selection word names, in the order interaction
// formulas, plastic strain iteration, line-wise TSV, TSV.
void Member_Plastic_Checks(MemberCheckRun* run);

// The seven parameters the plastic strain iteration receives: f_y,θ and
// f_yd in kN/cm², the material's E in kN/cm², ε_u, h, switch 0 and the
// target utilisation from the plate block.
void Plastic_Strain_Parameters(const MemberCheckRun& run, double params[7]);

// The width-to-thickness check of the plate parts.
void Member_Ct_Check(MemberCheckRun* run);

// The flexural buckling checks.
void Member_Buckling_Check(MemberCheckRun* run);

#endif
