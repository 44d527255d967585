// The annex edit pages and the printed tables of the other Eurocode blocks
// (EC0 load factors, EC2, EC5 and the further parts of EN 1993) are library
// code that this program never calls on its own road. The print driver and
// the page filler of the DI3 block hand over to them through these hooks;
// a hook that is not installed prints or adds nothing.

#ifndef GK_ANNEX_NAD_PAGE_HOOKS_H
#define GK_ANNEX_NAD_PAGE_HOOKS_H

#include <cstdio>

#include "annex/nad_di3_params.h"

struct NadPageHooks {
    void (*print_ec0_load_factors)(FILE* list);
    void (*print_ec2_parameters)(FILE* list);
    void (*print_ec5_parameters)(FILE* list);
    void (*print_di3_1_8)(FILE* list);
    void (*print_di3_1_5)(FILE* list);
    void (*print_di3_1_9)(FILE* list);
    void (*print_di3_6)(FILE* list);
    void (*fill_di3_sheet)(int area, int* y, NadDi3Part1* part, int editable);
    void (*fill_di3_parts_sheet)(int area, int* y, NadDi3Part8* part, int editable);
};

// Installs the hooks (the table must outlive its use); null removes them.
void Set_NAD_Page_Hooks(const NadPageHooks* hooks);
const NadPageHooks& NAD_Page_Hooks();  // an empty table while none is installed

#endif
