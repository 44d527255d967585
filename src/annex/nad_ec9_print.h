// The EC9 printed table, and which EC9 items it and the page show:
// item 0 γM0 and γM1, item 1 γM2, item 2 the joint factors (only with item 0).
// The constant C is always shown.

#ifndef GK_ANNEX_NAD_EC9_PRINT_H
#define GK_ANNEX_NAD_EC9_PRINT_H

#include <cstdio>

#include "annex/nad_ec9_params.h"

void NAD_EC9_Select_Items();
int NAD_EC9_Item(int k);

// The partial factors the page and the table show, each with its subscript
// after γ and its explanation: the sections' two, the fracture factor, the
// joints' six.
struct NadEc9Factor {
    const char* index;        // the subscript after γ
    double NadEc9Params::*value;
    const char* explanation;  // page and print
};
extern const NadEc9Factor kNadEc9SectionFactors[2];
extern const NadEc9Factor kNadEc9FractureFactor;
extern const NadEc9Factor kNadEc9JointFactors[6];

// The printed table of the active set's EC9 values; nothing for a null stream.
void Print_Nad_Ec9_Parameters(FILE* list);

#endif
