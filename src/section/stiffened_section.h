// A section with longitudinal stiffeners on up to three of its plates,
// openings in those plates and up to 49 stress points: its initialisation,
// the printout of its section values and the stresses at its stress points
// in two phases (prepare once per section, then any number of force sets).

#ifndef GK_SECTION_STIFFENED_SECTION_H
#define GK_SECTION_STIFFENED_SECTION_H

#include <cstdio>

#include "section/record_line_model.h"
#include "thinwall/stress_points.h"

constexpr int kStiffenedPointLimit = 49;     // at most this many stress points
constexpr int kStiffenedGroupLimit = 199;    // at most this many stiffeners per group

struct StiffenedSection {
    SectionRecord section;
    StiffenerGroup groups[3];  // 0 web or plate, 1 upper flange, 2 lower flange
    OpeningSet openings[3];
    int mirror = 0;
    int point_count = 0;
    SectionStressPoint points[kMaxSectionStressPoints];
};

// N (N), M_y (Nmm), V_z (N), M_z (Nmm), V_y (N), M_T (Nmm).
struct SectionForces {
    double N, M_y, V_z, M_z, V_y, M_T;
};

void Init_Stiffened_Section(StiffenedSection* s);
void Clear_Section_Forces(SectionForces* f);

// Prints the section values of section calculated with the stiffeners,
// openings and mirror flag of s (heading 0: nothing printed; 1 inline, others
// as a sub-heading; plastic: the plastic moduli too when they are there).
// 0, or the check's flag, or 1 when the values cannot be determined.
int Print_Stiffened_Section_Values(const StiffenedSection* s, SectionRecord* section, FILE* list, int heading,
                                   int plastic);

// Without forces: prepares (checks the limits, calculates the section with
// its stiffeners, openings and points, prepares one engine stress point per
// stress point). With forces: the stresses at every stress point (N/mm²).
// 0, or 1 on failure (messages into the list when one is given).
int Stiffened_Section_Point_Stresses(StiffenedSection* s, const SectionForces* forces, FILE* list);

// The engine stress points of the last preparation (for tests).
const DwqbStressPoint* Prepared_Stress_Point(int k);

#endif
