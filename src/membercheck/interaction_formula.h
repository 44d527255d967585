// Plastic interaction formulas for five standard section types: the limit
// moment M_gr of a section under N, M and V and the plastic utilisation.
//
// Values v[0] … v[5] by type (v[4] is the design strength f; forces and
// values in one consistent unit set, the member check passes kN and kNm
// with areas in m², moduli in m³ and v[5] in cm³):
//   1 double-T       A, shear area factors v[1]·v[2], plastic modulus v[3]
//   2 two flanges    flange area, other flange area, web area, flange distance
//   3 one web        A, web area, lever length
//   4 box (2 webs)   area of one web, flange area, lever length, v[5] W_el
//   5 circular tube  diameter, wall thickness, v[5] W_el

#ifndef GK_MEMBERCHECK_INTERACTION_FORMULA_H
#define GK_MEMBERCHECK_INTERACTION_FORMULA_H

// Codes of Plastic_Interaction_Formula.
enum {
    kInteractionOk = 0,
    kInteractionBadType = -1,
    kInteractionNormal = 1,     // normal force too large
    kInteractionShear = 2,      // shear force too large
    kInteractionNormalTwo = 3,  // normal force of type 2
    kInteractionMoment = 4,     // moment too large
};

// M_gr (with the sign of M), exceeded (1 when |M| > |M_gr| or U ≥ 1) and
// U = max(s, |n|, |M / M_gr|). Before the work U = −1, exceeded = 0, M_gr =
// M; an error code sets U as the formula says and, when error is given,
// error[0] the ratio and error[1] its limit. options is not read.
int Plastic_Interaction_Formula(const void* options, double N, double M, double V, const double v[6], int type,
                                double* M_gr, int* exceeded, double* U, double* error);

#endif
