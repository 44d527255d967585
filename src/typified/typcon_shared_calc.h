// Calculations the four typified connection types share, to DIN 18800-1:
// the shear resistance of one bolt, the bearing resistance of one bolt in a
// plate (with the bearing factor alpha_l from the end distance or the
// spacing in the direction of the force and the distances across it) in a
// newer and an older form, a running maximum and a length rounded up to half
// centimetres. Lengths cm, forces kN; strengths come from the bolt and the
// second sub-block of the material set in N/mm² and are used as kN/cm².

#ifndef GK_TYPIFIED_TYPCON_SHARED_CALC_H
#define GK_TYPIFIED_TYPCON_SHARED_CALC_H

#include <cstddef>

#include "typified/typcon_record.h"

// Distance codes of the bearing checks.
inline constexpr int kTypConDistancesOk = 0;
inline constexpr int kTypConEndDistanceShort = 1;    // e_1 < 1.2 d_L (also a failed preload test)
inline constexpr int kTypConEdgeDistanceShort = 2;   // e_2 < 1.2 d_L
inline constexpr int kTypConSpacingAcrossShort = 3;  // e_3 < 2.4 d_L
inline constexpr int kTypConSpacingShort = 4;        // e < 2.2 d_L

inline constexpr int kTypConBearingEndDistance = 1;  // direction of TypCon_Bearing_Resistance

// V_a,R,d = alpha_a · f_u,b · m · π d² / 4 / γ_M with alpha_a 0.55 for 10.9,
// else 0.6, and d the hole diameter of a fitted bolt (clearance up to
// 0.3 mm), else the shank. Returns 0.
int TypCon_Bolt_Shear_Resistance(const TypConBolt* bolt, double gamma_M, int m, double* resistance);

// The same with the thread in the shear plane when the flag is set: the
// stress area A_s and alpha_a 0.44 for 8.8 and 10.9 (0.6 for 4.6 and 5.6).
int TypCon_Bolt_Shear_Resistance_At(const TypConBolt* bolt, double gamma_M, int m, int thread_in_shear_plane,
                                    double* resistance);

// f_y,k (kN/cm²) of a part of the grade t cm thick, by DIN 18800-1, Table 1:
// the grade's value up to 40 mm, its value above 40 mm beyond (S235 240 and
// 215, S355 360 and 325 N/mm²). A grade without a second value keeps its
// first.
double TypCon_Part_Fyk(const TypConGrade& grade, double t);

// The least throat of a fillet weld by DIN 18800-1, El. 519 (mm):
// √max t − 0.5 with the thicker part joined (mm), at least 2 mm.
double TypCon_Least_Fillet_Throat(double t_max);

// The throat a weld is made with (mm) for the throat it needs (the larger
// of the required and the least one): whole millimetres rounded up (within
// 10⁻⁶ mm a whole one is that one), at least 3 mm; where that would pass
// a_max = 0.7 min t, the tenth of a millimetre within it. Above a_max when
// no throat fits (the caller names why).
double TypCon_Fitting_Throat(double need, double a_max);

// The words of a weld for which no throat fits (code page 850): the rules
// that leave none (a_min above a_max), or the throat needed above a_max.
void TypCon_No_Throat_Text(char* text, std::size_t size, const char* weld, double need, double a_min,
                           double a_max);

// V_l,R,d = d_Sch · alpha_l · t · f_y,k / γ_M with f_y,k of the part's
// thickness t. Direction 1 takes alpha_l
// from the end distance e_1, any other from the spacing e; e_2 and e_3 are
// the edge distance and the spacing across the force (pass a large value
// for one the part does not have), the nearer of them to its least value
// sets the interpolation. Returns the distance
// code; 1 without a resistance when a preloaded bolt fails its preload test.
// Writes the factor used into TypConLastAlpha.
int TypCon_Bearing_Resistance(const TypConBolt* bolt, const TypConMaterialSet* set, double gamma_M,
                              int direction, double t, double e, double e_1, double e_2, double e_3,
                              double v, double N, double T, double* resistance);

// The older form: direction 0 the end-distance form, any other the spacing
// form, with the one distance in the force direction; the two distances
// across it are sorted (the smaller is e_2). A negative alpha_l stays (and
// gives a negative resistance); TypConLastAlpha is not written.
int TypCon_Bearing_Resistance_Old(const TypConBolt* bolt, const TypConMaterialSet* set, double gamma_M,
                                  int direction, double t, double distance, double across_1,
                                  double across_2, double v, double N, double T, double* resistance);

// The maximum becomes the value when the value is greater.
void TypCon_Raise_Max(double value, double* maximum);

// x rounded up to whole half centimetres (tenths truncated first), at least
// 1.5: 2.31 gives 2.5, 2.0 stays, 0.8 gives 1.5.
void TypCon_Round_Up_Half_Cm(double x, double* out);

#endif
