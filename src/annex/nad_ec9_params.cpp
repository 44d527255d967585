// The Eurocode 9 block of an annex set (see nad_ec9_params.h).

#include "annex/nad_ec9_params.h"

#include "base/checked_scan.h"
#include "base/stream_print.h"

#include <cmath>

namespace {

constexpr int kSectionVersion = 5;

bool Read_Real(FILE* file, double* value) { return Scan_File(file, "%lf", value) == 1; }

}  // namespace

void NadEc9Params_Defaults(NadEc9Params* b) {
    if (!b) return;
    b->variant = 0;
    b->version = kSectionVersion;
    b->gamma_M0 = 1.10;
    b->gamma_M1 = 1.10;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.10;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.00;
    b->gamma_Mp_ser = 1.00;
    b->C = 1.20;
}

NadEc9Params* NadEc9Params_Init(NadEc9Params* block) {
    if (!block) return nullptr;
    NadEc9Params_Defaults(block);
    block->variant = 1;
    return block;
}

void NadEc9Params_Set_Variant(NadEc9Params* block, int variant) {
    if (block) block->variant = variant;
}

int NadEc9Params_Equal(const NadEc9Params* a, const NadEc9Params* b) {
    if (!a || !b) return 0;
    if (a->variant != b->variant) return 0;
    const double pairs[][2] = {
        {a->gamma_M0, b->gamma_M0},         {a->gamma_M1, b->gamma_M1},
        {a->gamma_M2, b->gamma_M2},         {a->gamma_Mp, b->gamma_Mp},
        {a->gamma_Mw, b->gamma_Mw},         {a->gamma_Ms_ser, b->gamma_Ms_ser},
        {a->gamma_Ms_ult, b->gamma_Ms_ult}, {a->gamma_Ma, b->gamma_Ma},
        {a->gamma_Mp_ser, b->gamma_Mp_ser}, {a->C, b->C},
    };
    for (const auto& pair : pairs) {
        if (!(std::fabs(pair[0] - pair[1]) <= 0.0001)) return 0;
    }
    return 1;
}

void NadEc9Params_Copy(NadEc9Params* destination, const NadEc9Params* source) {
    if (!destination || !source) return;
    const int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NadEc9Params_Write(FILE* file, const NadEc9Params* b) {
    if (!file || !b) return;
    if (Stream_Printf(file, " %d\n", kSectionVersion) < 0) return;
    if (Stream_Printf(file, " %d\n", b->variant) < 0) return;
    if (Stream_Printf(file, " %lf %lf", b->gamma_M0, b->gamma_M2) < 0) return;
    const double rest[] = {b->gamma_Mp, b->gamma_Mw, b->gamma_Ms_ser, b->gamma_Ms_ult,
                           b->gamma_Ma, b->gamma_Mp_ser, b->C};
    for (double value : rest) {
        if (Stream_Printf(file, " %lf", value) < 0) return;
    }
    Stream_Printf(file, " %lf\n", b->gamma_M1);
}

void NadEc9Params_Read(FILE* file, NadEc9Params* b) {
    if (!file || !b) return;
    NadEc9Params_Defaults(b);
    if (Scan_File(file, "%d", &b->version) != 1) return;
    if (Scan_File(file, "%d", &b->variant) != 1) return;
    const int version = b->version;
    if (version <= 0) return;
    if (!Read_Real(file, &b->gamma_M0)) return;
    if (version == 4) {
        if (!Read_Real(file, &b->gamma_M1)) return;
    } else {
        b->gamma_M1 = b->gamma_M0;
    }
    if (!Read_Real(file, &b->gamma_M2) || !Read_Real(file, &b->gamma_Mp)) return;
    if (version == 1) return;
    double* const joints[] = {&b->gamma_Mw, &b->gamma_Ms_ser, &b->gamma_Ms_ult, &b->gamma_Ma, &b->gamma_Mp_ser};
    for (double* value : joints) {
        if (!Read_Real(file, value)) return;
    }
    if (version == 2) return;
    if (!Read_Real(file, &b->C)) return;
    if (version == 3 || version == 4) return;
    Read_Real(file, &b->gamma_M1);
}
