// Extreme fibres, strain domains and limit-strain ratios of a general section
// model: where the strain of a plane is extreme over the groups of each law
// type (1 one-sided, concrete-like; 2 two-sided, steel-like), how far a plane
// is from the model's limit strains, and the ultimate strain planes: through
// two prescribed fibre strains, and the one-parameter family of the strain
// domains t from 0 (uniform eps_c2) to 33 (uniform eps_s,max).

#ifndef GK_GENSECTION_STRAIN_DOMAINS_H
#define GK_GENSECTION_STRAIN_DOMAINS_H

#include <cstdint>

#include "gensection/section_types.h"

// Slots: 0 the plane's angle; 1, 2 the smallest and largest strain of the law
// type 1 groups, 3, 4 those of law type 2; 5 to 8 the turned coordinates y'
// of those four fibres.
struct SectionModelExtremes {
    double v[9];
};

int Calc_Section_Model_Extremes(SectionModel* model, const StrainPlane* plane,
                                SectionModelExtremes* out);
int Find_Strain_Extremes(SectionModel* model, const StrainPlane* plane, SectionModelExtremes* out);
int Group_Turned_Range(const SectionGroup* group, double* min, double* max);
// out: the most negative ratio, the largest positive one (the utilisation of
// the limit strains) and a copy of it.
int Calc_Section_Model_Strain_Ratios(SectionModel* model, const StrainPlane* plane, double out[3]);

// Flag of Strain_Plane_From_Limit_Strains: fibre A is the lowest law type 2
// fibre (else law type 1).
constexpr uint32_t kFibreALawType2 = 0x2;
// Fibre B is the highest law type 1 fibre (else law type 2).
constexpr uint32_t kFibreBLawType1 = 0x10;
int Strain_Plane_From_Limit_Strains(SectionModel* model, const double in[3], uint32_t flags,
                                    StrainPlane* out);
int Strain_Plane_For_Domain(SectionModel* model, const double in[2], StrainPlane* out);
int Domain_Strain_Extremes(SectionModel* model, const double in[2], SectionModelExtremes* out);
int Domain_Plane_Derivatives(SectionModel* model, const double in[2], double h, double out[4]);
int Section_Model_Node_Extents(const SectionModel* model, double out[4], int placed);

#endif
