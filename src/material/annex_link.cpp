// Stand-in of the active annex set: the recommended values of the Eurocodes.

#include "material/annex_link.h"

namespace {
NadDi3Params di3 = {0,
                    {5, 1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 0, 1.0},
                    {5, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0, 1.1}};
NadEc9Params ec9 = {0, 5, 1.1, 1.1, 1.25};
}  // namespace

NadDi3Params* Active_NAD_DI3() { return &di3; }
NadEc9Params* Active_NAD_EC9() { return &ec9; }
