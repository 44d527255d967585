// Section model properties: weighted area, centroid, second moments,
// principal values and the integral of the initial strains of a chosen set of
// groups, all found by integrating fixed unit laws over the groups, so that
// every kind of group is handled alike.

#ifndef GK_GENSECTION_SECTION_PROPERTIES_H
#define GK_GENSECTION_SECTION_PROPERTIES_H

#include <cstdint>

#include "gensection/section_types.h"

// Slots: 0 A; 1 y_c; 2 z_c; 3 sum z^2 dA, 4 sum y^2 dA, 5 sum y z dA (about
// the placed origin); 6 and 7 the principal second moments (the axis nearest
// y first); 8 the angle alpha of the first axis in [-pi/4, pi/4]; 9 the
// integral of the initial strains.
struct SectionModelProperties {
    double v[10];
};

// flags choose the groups (see Group_Selected); depth 1: slots 0 to 2,
// 2: also 3 to 8, other values: also 9 (0 or less: everything).
int Calc_Section_Model_Properties(SectionModel* model, uint32_t flags, int32_t depth,
                                  SectionModelProperties* out);
// Adds one group's sums (slots 0 to 5 and 9).
int Accumulate_Group_Properties(SectionModel* model, SectionGroup* group, int32_t depth,
                                SectionModelProperties* out);

#endif
