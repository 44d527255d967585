// The verdict of one load case (see case_verdict.h).

#include "base/case_verdict.h"

#include <cmath>
#include <cstdio>

#include "base/cp850.h"

namespace {

constexpr double kZero = 0.001;

void Name(CaseVerdict* v, int side, const char* check, const char* what) {
    const char* where = side == 0 ? " (rechts)" : side == 1 ? " (links)" : "";
    std::snprintf(v->failed_check, sizeof v->failed_check, "%s%s%s", check != nullptr ? check : "", where, what);
}

void Hard(CaseVerdict* v, int side, const char* check, const char* what) {
    if (v->named_hard) return;  // the first hard failure keeps its name
    v->named_hard = 1;
    Name(v, side, check, what);
}

}  // namespace

bool Verdict_Not_Determinable(double U) { return !std::isfinite(U) || U < kVerdictNotDeterminable; }

bool Verdict_Beyond(double U, double band) { return !std::isfinite(U) || (U > 1.0 && !(U < 1.0 + band)); }

bool Verdict_Proves(double U, double limit) { return !Verdict_Not_Determinable(U) && U <= limit; }

double Verdict_Raise(double U_max, double U) {
    if (!std::isfinite(U_max)) return U_max;
    return !std::isfinite(U) || U > U_max ? U : U_max;
}

void Verdict_Record_Utilisation(CaseVerdict* v, int side, const char* check, double U, double band) {
    if (v == nullptr) return;
    if (Verdict_Not_Determinable(U)) {
        ++v->markers;
        Hard(v, side, check, ": nicht ermittelbar");
        return;
    }
    for (int s = 0; s < 2; ++s) {
        if (side != s && side != kVerdictBothSides) continue;
        // The larger value governs; of equal values the one with the
        // narrower band, which tells more about the margin.
        if (U > v->U_max[s] || (U == v->U_max[s] && band < v->band[s])) {
            v->U_max[s] = U;
            v->band[s] = band;
        }
    }
    if (Verdict_Beyond(U, band)) {
        for (int s = 0; s < 2; ++s) {
            if ((side == s || side == kVerdictBothSides) && U > v->U_beyond_at[s]) v->U_beyond_at[s] = U;
        }
    }
    if (Verdict_Beyond(U, band) && U > v->U_beyond) {
        v->U_beyond = U;
        if (!v->named_hard) Name(v, side, check, "");
    }
}

void Verdict_Record_Resistance(CaseVerdict* v, int side, const char* check, double R) {
    if (v == nullptr) return;
    if (Verdict_Not_Determinable(R)) {
        ++v->markers;
        Hard(v, side, check, ": nicht ermittelbar");
    } else if (R <= kZero) {
        ++v->zero_resistances;
        Hard(v, side, check, cp850(": Tragfähigkeit 0"));
    }
}

void Verdict_Record_Error(CaseVerdict* v, int side, const char* check) {
    if (v == nullptr) return;
    ++v->errors;
    Hard(v, side, check, "");
}

void Verdict_Record_Failure(CaseVerdict* v, int side, const char* check) {
    if (v == nullptr) return;
    ++v->failures;
    Hard(v, side, check, "");
}

void Verdict_Record_Shown_Resistance(CaseVerdict* v, int side, const char* check, double R, double least_shown) {
    Verdict_Record_Resistance(v, side, check, R >= 0.0 && R < least_shown ? 0.0 : R);
}
int Verdict_Least_Shown_Zero(const double* R, int count, unsigned filled) {
    int k = 0;
    for (int i = 0; i < count && i < 32; ++i) {
        if (!(filled & (1u << i))) continue;
        if (Verdict_Not_Determinable(R[i]) || !(R[i] < kVerdictLeastShownKilonewtons)) continue;
        if (k == 0 || R[i] < R[k - 1]) k = i + 1;
    }
    return k;
}

bool Verdict_Has_Error(const CaseVerdict* v) {
    return v != nullptr && (v->zero_resistances > 0 || v->markers > 0 || v->errors > 0);
}

bool Verdict_Has_Hard_Failure(const CaseVerdict* v) {
    return Verdict_Has_Error(v) || (v != nullptr && v->failures > 0);
}

bool Verdict_Fails(const CaseVerdict* v, double tolerance) {
    if (v == nullptr) return false;
    if (Verdict_Has_Hard_Failure(v)) return true;
    return Verdict_Beyond(v->U_beyond, tolerance);
}

bool Verdict_Side_Fails_Beyond(const CaseVerdict* v, int side, double tolerance) {
    if (v == nullptr || side < 0 || side > 1) return false;
    return Verdict_Beyond(v->U_beyond_at[side], tolerance);
}

double Verdict_Max(const CaseVerdict* v, double* band, int* side) {
    if (v == nullptr) {
        if (band) *band = 0.0;
        if (side) *side = 0;
        return 0.0;
    }
    int s = v->U_max[1] > v->U_max[0] ? 1 : 0;
    if (band) *band = v->band[s];
    if (side) *side = s;
    return v->U_max[s];
}
