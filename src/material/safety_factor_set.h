// SafetyFactorSet: the partial factors γM of the resistances that a
// connection and each basic component use. A normed set follows the active
// national annex (its Eurocode 3 block, or for aluminium the Eurocode 9
// block for γM0 and γM1); otherwise it carries the user's values.
//
// Text block, version 3: " %d\n" version, " %d\n" normed, the nine factors
// γM0 to γM3,ser, then γM,ser, γM,fi and a spare 0.0, each " %lf", and "\n".
// The source is not stored: the owner sets it.

#ifndef GK_MATERIAL_SAFETY_FACTOR_SET_H
#define GK_MATERIAL_SAFETY_FACTOR_SET_H

#include <cstdio>

// Sources of a normed set.
inline constexpr int kFactorsFromEc3 = 0;
inline constexpr int kFactorsFromEc9 = 2;

struct SafetyFactorSet {
    int normed;           // 1: the factors follow the active annex
    double gamma_M0;      // cross-sections
    double gamma_M1;      // members, instability
    double gamma_M2;      // bolts, welds, plates in bearing
    double gamma_M3;      // slip resistance, category C
    double gamma_M4;      // bearing of injection bolts
    double gamma_M5;      // joints of hollow sections
    double gamma_M6_ser;  // pins at the serviceability limit state
    double gamma_M7;      // preload of high-strength bolts
    double gamma_M3_ser;  // slip resistance at the serviceability limit state, category B
    double gamma_M_ser;   // serviceability
    double gamma_M_fi;    // members in fire
    int source;           // kFactorsFromEc3 or kFactorsFromEc9
};

// Printout mask bits: the checks a caller performs.
inline constexpr int kFactorsBolts = 1;
inline constexpr int kFactorsWelds = 2;
inline constexpr int kFactorsSections = 4;
inline constexpr int kFactorsStability = 8;
inline constexpr int kFactorsPlates = 16;
inline constexpr int kFactorsInjectionBolts = 32;
inline constexpr int kFactorsPins = 64;
inline constexpr int kFactorsSlipSer = 128;
inline constexpr int kFactorsSlipUlt = 0x100;
inline constexpr int kFactorsPreload = 0x200;
inline constexpr int kFactorsServiceability = 0x400;
inline constexpr int kFactorsFire = 0x800;
inline constexpr int kFactorsHollowSections = 0x1000;

// Every field 0; null is ignored.
void Init_Safety_Factors(SafetyFactorSet* set);
// Init_Safety_Factors(dest), then (source given) every field, the source too.
void Copy_Safety_Factors(const SafetyFactorSet* source, SafetyFactorSet* dest);
// 1 when the normed flags agree and each factor differs by at most 0.01.
int Compare_Safety_Factors(const SafetyFactorSet* a, const SafetyFactorSet* b);

// Fills the first nine factors of the set (null: a mere lookup) from the
// active annex: source 0 takes γM0, γM1, γM2 and the six EN 1993-1-8 factors
// of the Eurocode 3 block; source 2 takes γM0 and γM1 of the Eurocode 9
// block and leaves the other seven. Any other source is reported and read as
// source 0. Returns the block used (null without one; nothing is then copied).
const void* Safety_Factors_From_Annex(int source, SafetyFactorSet* set);

// A normed set is refilled from the annex of its source, then γM,ser and
// γM,fi from the Eurocode 3 block (0 without one); a set of user values stays.
// A source that is neither 0 nor 2 is reported and set to 0.
void Update_Safety_Factors(SafetyFactorSet* set);

// γM,ser and γM,fi of the active Eurocode 3 block; 0 without one.
double Annex_Gamma_M_Ser();
double Annex_Gamma_M_Fi();

int Write_Safety_Factors(FILE* file, const SafetyFactorSet* set);  // 0 ok, 1 error
int Read_Safety_Factors(FILE* file, SafetyFactorSet* set);         // 0 ok, 1 error

// The factors the mask asks for (0: all but γM5), one line each, in a fixed
// order and each at most once. Nothing for a null set or list.
void Print_Safety_Factors(const SafetyFactorSet* set, FILE* list, int mask);

#endif
