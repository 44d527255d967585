// The plastic strain iteration's entry points while the iteration is not
// part of the program (contracts in plo.h).

#include "membercheck/plo.h"

int Calc_PLO_Limit_State(const double*, const double*, const PloOptions*, PloResult* result, void**) {
    if (result) {
        *result = PloResult{};
        result->v[3] = -1.0;
    }
    return 0;
}

int Print_PLO_Result(FILE* stream, int, const char*, const double*, const PloResult* result, void*) {
    return stream && result ? 1 : 0;
}
