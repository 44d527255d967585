// Width-to-thickness check of the plate parts of the current thin-walled
// model: every plate line is compared with the limits of cross-section
// classes 1, 2 and 3 for its edge stresses, to DIN 18800, EN 1993-1-1
// (Table 5.2, or Table 7.3 of the 2025 edition) or EN 1999-1-1 (Table 6.2).
//
// Part kinds (of the model's plate table): −2 not a plate part, −1 wall of a
// circular tube (d/t), 0 outstand free at the line's start, 1 outstand free
// at its end, 2 internal part. Stresses in N/mm², compression negative.

#ifndef GK_MEMBERCHECK_PLATE_CT_H
#define GK_MEMBERCHECK_PLATE_CT_H

#include <cstdint>

struct DwqbStressPointTables;

// Flag bits of a width-to-thickness input.
enum : std::uint32_t {
    kCtAdjustEpsilon = 0x1,   // ε by the actual stress also for EN steel
    kCtNoFraction = 0x2,      // no reduction by the compressed fraction for parts with tension
    kCtEpsilonFactor = 0x4,   // use the given ε factor (fire: 0.85)
    kCtAlloyClassB = 0x1000,  // aluminium of buckling class B
    kCtAlloyWelded = 0x2000,  // welded aluminium part
};

// One part: option word 0 of the member check (low half the material kind:
// 0 DIN 18800, 1 EN steel, 2 aluminium, others as DIN; bit 0x80000 the
// 2025 tables), flags, part kind, f_y, E, f_yd, the edge stresses.
struct PartCtInput {
    std::uint32_t options;
    std::uint32_t flags;
    int kind;
    double f_y, E, f_yd;
    double sigma_1, sigma_2;
    double unused;  // 1.0
    double eps_factor;
};

// ε, ε_σ (adjusted by the stress), α (compressed fraction), ψ, k_σ and the
// limits of classes 1, 2, 3.
struct PartCtLimits {
    double eps, eps_sigma, alpha, psi, k_sigma;
    double limit[3];
};

struct CtCheckInput {
    std::uint32_t options;
    std::uint32_t flags;
    double f_y, E, f_yd;
    double eps_factor;
    const DwqbStressPointTables* table;  // null: the current model's
};

// [0..2] highest utilisation of the outstand parts for classes 1, 2, 3;
// [3..5] of the internal parts and tube walls; [6..8] of all parts; [9],
// [10] 0; [11] the squared class-3 value of a group whose ε adjustment
// exceeds 1 (flag bit 0); [12..14] the ε (classes 1, 2) or ε_σ (class 3)
// of the part that gave [6..8].
struct CtCheckResult {
    double v[15];
};

// 1, or 0 for a null input (limits may be null).
int Part_Ct_Limits(const PartCtInput* input, PartCtLimits* limits);

// Every plate line of the table; 1, or 0 when either is null (the result is
// zeroed first).
int Check_Parts_Ct(const CtCheckInput* input, CtCheckResult* result);

// The steel-only twins: no aluminium (kind 1 EN steel, every other kind DIN
// 18800), no E factor, f_yd = f_y / γ_M (f_y for γ_M ≤ 0), ε = ε_σ = 1
// for f_y ≤ 0; limits ε, α, ψ, k_σ and the three limits; result [0..8].
struct PartCtSteelInput {
    std::uint32_t options;
    std::uint32_t flags;
    int kind;
    double f_y, gamma_M;
    double sigma_1, sigma_2;
    double unused;
    double eps_factor;
};

struct PartCtSteelLimits {
    double eps, alpha, psi, k_sigma;
    double limit[3];
};

struct CtCheckSteelInput {
    std::uint32_t options;
    std::uint32_t flags;
    double f_y, gamma_M;
    double eps_factor;
    const DwqbStressPointTables* table;
};

int Part_Ct_Limits_Steel(const PartCtSteelInput* input, PartCtSteelLimits* limits);
int Check_Parts_Ct_Steel(const CtCheckSteelInput* input, double result[9]);

#endif
