// The Eurocode 3 block of an annex set (see nad_di3_params.h).

#include "annex/nad_di3_params.h"

#include <cmath>
#include <cstdio>

#include "annex/nad_file.h"
#include "base/checked_scan.h"
#include "base/stream_print.h"

namespace {

// Fills, copies, compares, writes and reads a block made of a variant and two parts, each with its
// own version number. Writing uses the current layout, whatever version the part carries. Reading
// first sets the defaults and then replaces the fields that the version in the file contains, so
// older files keep defaults for later fields. A part whose version could not be read stays at
// version 0, which the comparisons take as nothing to compare. A new field therefore needs a
// default, a place in the comparison and the writer, a higher version here and a version test in
// the reader.
constexpr int kPartVersion = 5;
// An absolute tolerance, far wider than the rounding of the six decimals that "%lf" writes, so a
// value written and read back still counts as equal, while 1.10 and 1.15 differ.
constexpr double kTolerance = 0.0001;

// The writers print these headings and NadDi3Params_Read searches for the same texts, so a changed
// text or leading space would make existing files unreadable.
const char* const kHeadingPart1 = " DI3-1 Parameter";
const char* const kHeadingPart8 = " DI3-8 Parameter";
const char* const kHeadingOld = " DI3 Parameter";
const char* const kStopKey = "#NAD";

constexpr double kElastic[5] = {350, 300, 250, 200, 150};
constexpr double kPlastic[5] = {300, 250, 200, 150, 100};
constexpr double kGermanDivisors[5] = {600, 550, 350, 250, 150};

bool Reals_Differ(double a, double b) { return std::fabs(a - b) > kTolerance; }

// True only when a number was converted; otherwise the target keeps the default it was given
// before.
bool Read_Real(FILE* file, double* value) { return Scan_File(file, "%lf", value) == 1; }
bool Read_Int(FILE* file, int* value) { return Scan_File(file, "%d", value) == 1; }

}  // namespace

// Sets every field, including the current version, so the result takes part in comparisons
// straight away.
void NadDi3Part1_Defaults(NadDi3Part1* part) {
    if (!part) return;
    part->version = kPartVersion;
    part->gamma_M0 = 1.0;
    part->gamma_M1 = 1.0;
    part->gamma_M2 = 1.25;
    part->gamma_M0_acc = 1.0;
    part->gamma_M1_acc = 1.0;
    part->gamma_M2_acc = 1.25;
    part->f_in_general_case = 0;
    part->gamma_M_fi = 1.0;
    part->lambda_LT0 = 0.4;
    part->beta_LT = 0.75;
    part->f_given = 0;
    part->f_value = 1.0;
    part->kc_from_table = 1;
    part->kc_value = 1.0;
    for (int i = 0; i < 5; ++i) {
        part->e0_elastic[i] = kElastic[i];
        part->e0_plastic[i] = kPlastic[i];
    }
}

// Starts from the general defaults and changes only what differs, so a later change to a general
// default also reaches this set unless it is overridden here.
void NadDi3Part1_Defaults_DE(NadDi3Part1* part) {
    if (!part) return;
    NadDi3Part1_Defaults(part);
    part->gamma_M1 = 1.1;
    part->gamma_M2_acc = 1.15;
    part->f_in_general_case = 1;
    for (int i = 0; i < 5; ++i) {
        // One row serves both arrays. In the general defaults they differ, for example 350 and 300
        // at index 0; here both are 600.
        part->e0_elastic[i] = kGermanDivisors[i];
        part->e0_plastic[i] = kGermanDivisors[i];
    }
}

void NadDi3Part8_Defaults(NadDi3Part8* part) {
    if (!part) return;
    part->version = kPartVersion;
    part->gamma_M3 = 1.25;
    part->gamma_M4 = 1.0;
    part->gamma_M5 = 1.0;
    part->gamma_M6_ser = 1.0;
    part->gamma_M7 = 1.1;
    part->gamma_M3_ser = 1.1;
    part->shear_lag_note = 3;
    part->eta = 1.2;
    part->gamma_Mf_dt_low = 1.0;
    part->gamma_Mf_sl_low = 1.15;
    part->gamma_Mf_dt_high = 1.15;
    part->gamma_Mf_sl_high = 1.35;
    part->gamma_M_ser = 1.0;
    part->gamma_Mu = 1.1;
}

void NadDi3Params_Defaults(NadDi3Params* block) {
    if (!block) return;
    block->variant = 0;
    NadDi3Part1_Defaults(&block->part1);
    NadDi3Part8_Defaults(&block->part8);
}

void NadDi3Params_Defaults_DE(NadDi3Params* block) {
    if (!block) return;
    block->variant = 1;
    NadDi3Part1_Defaults_DE(&block->part1);
    // Part 8 has no values of its own for this variant and takes the general defaults.
    NadDi3Part8_Defaults(&block->part8);
}

// Changes the number only; the values of the parts are not adapted to the variant.
void NadDi3Params_Set_Variant(NadDi3Params* block, int variant) {
    if (block) block->variant = variant;
}

int NadDi3Params_Check(const NadDi3Params*) { return 0; }
int NadDi3Part1_Check(const NadDi3Part1*) { return 0; }
int NadDi3Part8_Check(const NadDi3Part8*) { return 0; }

void NadDi3Part1_Copy(NadDi3Part1* destination, const NadDi3Part1* source) {
    if (!destination || !source) return;
    // The version belongs to the destination and survives the assignment of the whole structure. A
    // destination at version 0 thus stays at 0 after the copy and is still passed over by
    // NadDi3Part1_Differs.
    const int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NadDi3Part8_Copy(NadDi3Part8* destination, const NadDi3Part8* source) {
    if (!destination || !source) return;
    const int version = destination->version;
    *destination = *source;
    destination->version = version;
}

// Copies the two parts only. The destination keeps its variant as well as its part versions; a
// caller that wants the same variant sets it with NadDi3Params_Set_Variant.
void NadDi3Params_Copy(NadDi3Params* destination, const NadDi3Params* source) {
    if (!destination || !source) return;
    NadDi3Part1_Copy(&destination->part1, &source->part1);
    NadDi3Part8_Copy(&destination->part8, &source->part8);
}

// Returns 1 for a difference. A missing part counts as different, but a part below version 2
// counts as equal whatever its values, because that test comes before the values are looked at.
int NadDi3Part1_Differs(const NadDi3Part1* a, const NadDi3Part1* b) {
    if (!a || !b) return 1;
    if (a->version < 2 || b->version < 2) return 0;
    if (Reals_Differ(a->gamma_M0, b->gamma_M0) || Reals_Differ(a->gamma_M1, b->gamma_M1) ||
        Reals_Differ(a->gamma_M2, b->gamma_M2) || Reals_Differ(a->gamma_M0_acc, b->gamma_M0_acc) ||
        Reals_Differ(a->gamma_M1_acc, b->gamma_M1_acc) || Reals_Differ(a->gamma_M2_acc, b->gamma_M2_acc))
        return 1;
    if (a->f_in_general_case != b->f_in_general_case) return 1;
    if (Reals_Differ(a->gamma_M_fi, b->gamma_M_fi) || Reals_Differ(a->lambda_LT0, b->lambda_LT0) ||
        Reals_Differ(a->beta_LT, b->beta_LT))
        return 1;
    // The value counts even when the flag is 0 on both sides, so two parts that differ only in an
    // unused f_value are reported as different.
    if (a->f_given != b->f_given || Reals_Differ(a->f_value, b->f_value)) return 1;
    if (a->kc_from_table != b->kc_from_table || Reals_Differ(a->kc_value, b->kc_value)) return 1;
    for (int i = 0; i < 5; ++i) {
        if (Reals_Differ(a->e0_elastic[i], b->e0_elastic[i]) || Reals_Differ(a->e0_plastic[i], b->e0_plastic[i]))
            return 1;
    }
    return 0;
}

int NadDi3Part8_Differs(const NadDi3Part8* a, const NadDi3Part8* b) {
    if (!a || !b) return 1;
    // The limit is 1 here, not 2 as in part 1: a part read at version 1 is compared, with its
    // later fields at their defaults.
    if (a->version < 1 || b->version < 1) return 0;
    // Holds the real fields only; shear_lag_note is an integer and is compared exactly below.
    const double pairs[][2] = {
        {a->gamma_M3, b->gamma_M3},           {a->gamma_M4, b->gamma_M4},
        {a->gamma_M5, b->gamma_M5},           {a->gamma_M6_ser, b->gamma_M6_ser},
        {a->gamma_M7, b->gamma_M7},           {a->gamma_M3_ser, b->gamma_M3_ser},
        {a->eta, b->eta},                     {a->gamma_Mf_dt_low, b->gamma_Mf_dt_low},
        {a->gamma_Mf_sl_low, b->gamma_Mf_sl_low}, {a->gamma_Mf_dt_high, b->gamma_Mf_dt_high},
        {a->gamma_Mf_sl_high, b->gamma_Mf_sl_high}, {a->gamma_M_ser, b->gamma_M_ser},
        {a->gamma_Mu, b->gamma_Mu},
    };
    if (a->shear_lag_note != b->shear_lag_note) return 1;
    for (const auto& pair : pairs) {
        if (Reals_Differ(pair[0], pair[1])) return 1;
    }
    return 0;
}

// A different variant is enough for 1, even when all values agree. Versions are not compared with
// each other; they only decide whether a part is examined.
int NadDi3Params_Differs(const NadDi3Params* a, const NadDi3Params* b) {
    if (!a || !b) return 1;
    if (a->variant != b->variant) return 1;
    return NadDi3Part1_Differs(&a->part1, &b->part1) || NadDi3Part8_Differs(&a->part8, &b->part8) ? 1 : 0;
}

void NadDi3Part1_Write(FILE* file, const NadDi3Part1* p) {
    if (!file || !p) return;
    // Writes the constant and not p->version, because all fields of the current layout follow. A
    // part read from a version 2 file is written as version 5, with the defaults it was given for
    // the later fields.
    Stream_Printf(file, " %d", kPartVersion);
    Stream_Printf(file, " %lf %lf %lf", p->gamma_M0, p->gamma_M1, p->gamma_M2);
    Stream_Printf(file, " %lf %lf %lf", p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc);
    Stream_Printf(file, " %d %lf\n", p->f_in_general_case, p->gamma_M_fi);
    Stream_Printf(file, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta_LT, p->f_given, p->f_value,
                  p->kc_from_table, p->kc_value);
    // The order, all five elastic and then all five plastic divisors, must match the two loops at
    // the end of NadDi3Part1_Read.
    for (double divisor : p->e0_elastic) Stream_Printf(file, " %lf", divisor);
    for (double divisor : p->e0_plastic) Stream_Printf(file, " %lf", divisor);
    Stream_Printf(file, "\n");
}

void NadDi3Part8_Write(FILE* file, const NadDi3Part8* p) {
    if (!file || !p) return;
    Stream_Printf(file, " %d %lf %lf %lf %lf %lf %lf\n", kPartVersion, p->gamma_M3, p->gamma_M4, p->gamma_M5,
                  p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser);
    Stream_Printf(file, " %d %lf\n", p->shear_lag_note, p->eta);
    Stream_Printf(file, " %lf %lf %lf %lf\n", p->gamma_Mf_dt_low, p->gamma_Mf_sl_low, p->gamma_Mf_dt_high,
                  p->gamma_Mf_sl_high);
    Stream_Printf(file, " %lf %lf\n", p->gamma_M_ser, p->gamma_Mu);
}

// The variant is not written. NadDi3Params_Read with from_annex_file set expects this layout and
// leaves the variant at 0.
void NadDi3Params_Write(FILE* file, const NadDi3Params* block) {
    if (!file || !block) return;
    Stream_Printf(file, "%s\n", kHeadingPart1);
    NadDi3Part1_Write(file, &block->part1);
    Stream_Printf(file, "%s\n", kHeadingPart8);
    NadDi3Part8_Write(file, &block->part8);
}

// Returns 0 when the part was read and 1 when an item needed for its version is missing. After a
// failure the items read so far remain and the rest keep their defaults.
int NadDi3Part1_Read(FILE* file, NadDi3Part1* p) {
    if (!p) return 1;
    NadDi3Part1_Defaults(p);
    // Replaces the version set by the defaults, so a failure before the version number is read
    // leaves 0 and not the current version.
    p->version = 0;
    if (!file) return 1;
    int version = 0;
    if (!Read_Int(file, &version)) return 1;
    p->version = version;
    if (!Read_Real(file, &p->gamma_M0) || !Read_Real(file, &p->gamma_M1) || !Read_Real(file, &p->gamma_M2)) return 1;
    // Each test adds the fields that came with the next version. A version 2 file gives six
    // factors and f_in_general_case; gamma_M_fi then stays 1.0 and lambda_LT0 stays 0.4.
    if (version > 0) {
        if (!Read_Real(file, &p->gamma_M0_acc) || !Read_Real(file, &p->gamma_M1_acc) ||
            !Read_Real(file, &p->gamma_M2_acc))
            return 1;
    }
    if (version > 1 && !Read_Int(file, &p->f_in_general_case)) return 1;
    if (version > 2 && !Read_Real(file, &p->gamma_M_fi)) return 1;
    if (version > 3) {
        if (Scan_File(file, "%lf%lf%d%lf%d%lf", &p->lambda_LT0, &p->beta_LT, &p->f_given, &p->f_value,
                        &p->kc_from_table, &p->kc_value) != 6)
            return 1;
    }
    if (version > 4) {
        // The divisors are the last items of the part; a short line keeps the
        // defaults of what it lacks without failing the part.
        for (double& divisor : p->e0_elastic) Read_Real(file, &divisor);
        for (double& divisor : p->e0_plastic) Read_Real(file, &divisor);
    }
    return 0;
}

int NadDi3Part8_Read(FILE* file, NadDi3Part8* p) {
    if (!p) return 1;
    NadDi3Part8_Defaults(p);
    p->version = 0;
    if (!file) return 1;
    int version = 0;
    if (!Read_Int(file, &version)) return 1;
    p->version = version;
    // These six are read for every version, in the order in which NadDi3Part8_Write prints them.
    double* const joint_factors[] = {&p->gamma_M3, &p->gamma_M4,     &p->gamma_M5,
                                     &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
    for (double* value : joint_factors) {
        if (!Read_Real(file, value)) return 1;
    }
    if (version > 1 && Scan_File(file, "%d%lf", &p->shear_lag_note, &p->eta) != 2) return 1;
    // A version 3 file ends after these four factors, so gamma_M_ser keeps 1.0 and gamma_Mu keeps
    // 1.1.
    if (version > 2) {
        if (!Read_Real(file, &p->gamma_Mf_dt_low) || !Read_Real(file, &p->gamma_Mf_sl_low) ||
            !Read_Real(file, &p->gamma_Mf_dt_high) || !Read_Real(file, &p->gamma_Mf_sl_high))
            return 1;
    }
    if (version > 3 && !Read_Real(file, &p->gamma_M_ser)) return 1;
    if (version > 4 && !Read_Real(file, &p->gamma_Mu)) return 1;
    return 0;
}

// Handles three layouts. With from_annex_file set, it goes straight to the two part headings.
// Otherwise it looks for the old heading, which is followed by the variant and then the two parts,
// and, failing that, for the second old layout. There is no return value: a caller can tell from a
// part's version of 0 that no version was read for it.
void NadDi3Params_Read(FILE* file, NadDi3Params* block, int from_annex_file) {
    if (!file || !block) return;
    // Done before any search, so each early return below leaves a complete block with usable
    // values.
    NadDi3Params_Defaults(block);
    block->variant = 0;
    // The defaults have just set the current version; 0 marks both parts as not read until their
    // readers store the version found in the file.
    block->part1.version = 0;
    block->part8.version = 0;

    if (!from_annex_file) {
        if (Spool_To_Key(file, kHeadingOld, kStopKey, nullptr) != 1) {
            // Second old layout: variant, part 1 and the six joint factors
            // under the part-8 heading; part 8 then has no version of its own.
            if (Spool_To_Key(file, kHeadingPart8, kStopKey, nullptr) != 1) return;
            if (!Read_Int(file, &block->variant)) return;
            if (NadDi3Part1_Read(file, &block->part1) != 0) return;
            NadDi3Part8* p = &block->part8;
            // NadDi3Part8_Read cannot be used here, as it would take the first factor for a
            // version number.
            double* const joint_factors[] = {&p->gamma_M3, &p->gamma_M4,     &p->gamma_M5,
                                             &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
            for (double* value : joint_factors) {
                if (!Read_Real(file, value)) return;
            }
            // part8.version is still 0 at this point, so NadDi3Part8_Differs does not compare the
            // factors just read.
            return;
        }
        if (!Read_Int(file, &block->variant)) return;
    }
    if (Spool_To_Key(file, kHeadingPart1, kStopKey, nullptr) != 1) return;
    // When part 1 is incomplete, part 8 is not searched for and keeps its defaults with version 0.
    if (NadDi3Part1_Read(file, &block->part1) != 0) return;
    if (Spool_To_Key(file, kHeadingPart8, kStopKey, nullptr) != 1) return;
    NadDi3Part8_Read(file, &block->part8);
}
