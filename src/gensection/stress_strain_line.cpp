// Stress-strain lines: records, built-in lines, bilinear steel values and the
// compilation into segments.
//
// A compiled line is a list of at most ten segments in ascending strain; a
// segment applies up to and including its upper strain, the last one reaches
// the largest float. The numerics read nothing but the segments and the
// line's pre-strain plane.

#include "gensection/stress_strain_line.h"

#include <cmath>
#include <cstring>

#include "gensection/section_alloc.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double MAX = kSectionFloatMax;

struct BuiltinRow {
    const char* name;
    int32_t number;
    uint32_t flags;
    double values[8];  // betaD, betaZ, epsD, epsZ, epsu, epsV, exponent, steigung
};

constexpr BuiltinRow kBuiltinRows[] = {
    {"B15", -15, 0x8001, {10500, 0, -2, 0, -3.5, 0, 2, 0}},
    {"B25", -25, 0x8001, {17500, 0, -2, 0, -3.5, 0, 2, 0}},
    {"B35", -35, 0x8001, {23000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"B45", -45, 0x8001, {27000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"B55", -55, 0x8001, {30000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"BSt 220/340", -220, 0x8002, {220000, 220000, -1.048, 1.048, 5, 0, 1, 0}},
    {"BSt 420 S", -420, 0x8002, {420000, 420000, -2, 2, 5, 0, 1, 0}},
    {"BSt 500 S", -500, 0x8002, {500000, 500000, -2.381, 2.381, 5, 0, 1, 0}},
    {"C12/15", -1215, 0x8001, {12000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C16/20", -1620, 0x8001, {16000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C20/25", -2025, 0x8001, {20000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C25/30", -2530, 0x8001, {25000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C30/37", -3037, 0x8001, {30000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C35/45", -3545, 0x8001, {35000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C40/50", -4050, 0x8001, {40000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C45/55", -4555, 0x8001, {45000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C50/60", -5060, 0x8001, {50000, 0, -2, 0, -3.5, 0, 2, 0}},
    {"C55/67", -5567, 0x8001, {55000, 0, -2.2, 0, -3.1, 0, 1.75, 0}},
    {"C60/75", -6075, 0x8001, {60000, 0, -2.3, 0, -2.9, 0, 1.6, 0}},
    {"C70/85", -7085, 0x8001, {70000, 0, -2.4, 0, -2.7, 0, 1.45, 0}},
    {"C80/95", -8095, 0x8001, {80000, 0, -2.5, 0, -2.6, 0, 1.4, 0}},
    {"C90/105", -90105, 0x8001, {90000, 0, -2.6, 0, -2.6, 0, 1.4, 0}},
    {"C100/115", -100115, 0x8001, {100000, 0, -2.6, 0, -2.6, 0, 1.4, 0}},
    {"BSt 500 SA", -5001, 0x8002, {500000, 500000, -2.5, 2.5, 25, 0, 1, 0}},
    {"BSt 500 SB", -5002, 0x8002, {500000, 500000, -2.5, 2.5, 25, 0, 1, 0}},
};
constexpr int kBuiltinCount = sizeof kBuiltinRows / sizeof kBuiltinRows[0];

// The shared built-in lines, made from the rows on first use. Their use
// count starts at 1 so that nothing ever frees them.
StressStrainLine builtin_lines[kBuiltinCount];
bool builtins_made = false;

void Make_Builtins() {
    if (builtins_made) return;
    for (int i = 0; i < kBuiltinCount; ++i) {
        StressStrainLine& line = builtin_lines[i];
        line = StressStrainLine{};
        Init_Element_Header(&line, &kStressStrainLineType, kBuiltinRows[i].number, 1);
        line.flags = kBuiltinRows[i].flags;
        line.name = const_cast<char*>(kBuiltinRows[i].name);
        for (int k = 0; k < 8; ++k) line.values[k] = kBuiltinRows[i].values[k];
        line.ref_factor = -1.0;
    }
    builtins_made = true;
}

bool Is_Builtin(const StressStrainLine* line) {
    return line >= builtin_lines && line < builtin_lines + kBuiltinCount;
}

// ---- Compilation.

LawSegment New_Segment() {
    LawSegment s{};
    s.c = 1.0;
    s.kind = -1;
    return s;
}

// The segments under construction with the rules shared by all steps.
struct Compiler {
    LawSegment seg[kMaxLawSegments];
    int count = 0;
    bool reduced = false;  // reduced stiffness beyond the limit strains
    double Er = 0.0;

    LawSegment* Next(double e_up) {
        if (count >= kMaxLawSegments) return nullptr;
        seg[count] = New_Segment();
        seg[count].e_up = e_up;
        return &seg[count++];
    }

    // Beyond a limit strain: the stress goes on from the offset with the
    // reduced stiffness, or stays constant, or there is none.
    void Outer_Rule(LawSegment* s) const {
        if (s == nullptr) return;
        if (reduced) {
            s->kind = 1;
            s->s1 = Er;
        } else if (s->s0 != 0.0) {
            s->kind = 0;
        }
    }
};

// Slope of a segment at strain e (before any scaling).
double Segment_Slope(const LawSegment& s, double e) {
    if (s.kind <= 0) return 0.0;
    return s.s1 * s.c * Law_Curve_Slope(s.kind, s.c * (e - s.e_r), s.p);
}

// Curve kind of a power or rational curve by the form and the exponent.
int32_t Curve_Kind(uint32_t form, double n) {
    if (form == 1 || form == 3) return 4;
    if (form == 2 || form == 4) return 5;
    if (n == 2.0) return 2;
    if (n == 1.0) return 1;
    return 3;
}

void Finish(Compiler& k, double fD, double fZ, double eD, double eZ, StressStrainLine* line) {
    // Slope jumps at every inner boundary.
    for (int i = 0; i + 1 < k.count; ++i) {
        const double e = k.seg[i].e_up;
        k.seg[i].slope_jump = Segment_Slope(k.seg[i + 1], e) - Segment_Slope(k.seg[i], e);
    }
    // Merge a segment into the one before it where nothing changes between.
    if (k.count >= 2) {
        const double tol = (std::fabs(fD) + std::fabs(fZ)) * 1e-10;
        const double S = std::fabs(eZ) + std::fabs(eD);
        int out = 0;
        for (int i = 1; i < k.count; ++i) {
            const LawSegment& before = k.seg[out];
            const LawSegment& later = k.seg[i];
            bool merge = false;
            if (before.kind == later.kind &&
                std::fabs(before.jump) + std::fabs(before.slope_jump) * S < tol) {
                if (later.kind == 0)
                    merge = true;
                else if (later.kind == 1)
                    merge = std::fabs(later.s1 * later.c - before.s1 * before.c) * S < tol;
            }
            if (merge)
                k.seg[out] = later;
            else
                k.seg[++out] = later;
        }
        k.count = out + 1;
    }
    line->eval.count = k.count;
    for (int i = 0; i < k.count; ++i) line->eval.segments[i] = k.seg[i];
    for (int i = k.count; i < kMaxLawSegments; ++i) line->eval.segments[i] = New_Segment();
}

// Curve forms 5 and 6: a symmetric law with a rounded knee; Eh is the
// elastic modulus.
void Compile_Rounded_Knee(Compiler& k, const double* v, uint32_t form) {
    const double fD = v[kBetaD], fZ = v[kBetaZ], eD = v[kEpsD], eZ = v[kEpsZ];
    const double eu = v[kEpsU], n = v[kExponent], Eh = v[kSteigung];
    const double ep = Eh > 0.0 ? fZ / Eh : 0.0;
    double f, ed, m;
    if (fD <= fZ) {
        f = fZ;
        ed = ep;
        m = 2.01;
    } else {
        f = fD;
        if (eD <= ep) {
            ed = ep;
            m = 2.01;
        } else {
            ed = eD;
            m = (eD - ep) * Eh / (fD - fZ);
            if (m < 2.01) m = 2.01;
        }
    }
    double fc = f, fzc = fZ, E = Eh;  // compression with an optional shift
    if (n < 0.0) {
        if (f + n <= 0.0) {
            fc = fzc = E = 0.0;
        } else {
            fzc = fZ + n > 0.0 ? fZ + n : 0.0;
            fc = f + n;
            E = ep > 0.0 ? fzc / ep : 0.0;
        }
    }
    const bool form5 = form == 5;
    const double arc_m = (m - 1.0) / (m - 2.0);
    const double arc_c = std::sqrt(m * (m - 2.0)) / (m - 1.0);
    LawSegment* s;
    if (eu < MAX && (s = k.Next(-eu))) {
        s->e_r = -eu;
        s->s0 = form5 ? -fc : 0.0;
        k.Outer_Rule(s);
    }
    if (eZ < eu && (s = k.Next(-eZ))) {
        if (form5) {
            s->kind = 0;
            s->s0 = -fc;
        } else {
            s->e_r = -eu;
            s->kind = 1;
            s->s1 = fc / (eZ - eu);
        }
    }
    if (ed < eZ && (s = k.Next(-ed))) {
        s->e_r = -ed;
        s->kind = 0;
        s->s0 = -fc;
    }
    if (ep < ed && (s = k.Next(-ep))) {
        s->e_r = -ed;
        s->kind = 6;
        s->s0 = -fc;
        s->s1 = (fc - fzc) * arc_m;
        s->c = arc_c / (ed - ep);
        s->p = m;
    }
    if (ep > 0.0 && (s = k.Next(0.0))) {
        s->kind = 1;
        s->s1 = E;
    }
    if (ep > 0.0 && (s = k.Next(ep))) {
        s->kind = 1;
        s->s1 = Eh;
    }
    if (ep < ed && (s = k.Next(ed))) {
        s->e_r = ed;
        s->kind = 6;
        s->s0 = f;
        s->s1 = (fZ - f) * arc_m;
        s->c = arc_c / (ep - ed);
        s->p = m;
    }
    if (ed < eZ && (s = k.Next(eZ))) {
        s->e_r = ed;
        s->kind = 0;
        s->s0 = f;
    }
    if (eZ < eu && (s = k.Next(eu))) {
        if (form5) {
            s->kind = 0;
            s->s0 = f;
        } else {
            s->e_r = eu;
            s->kind = 1;
            s->s1 = f / (eZ - eu);
        }
    }
    if (eu < MAX && (s = k.Next(MAX))) {
        s->e_r = eu;
        s->s0 = form5 ? f : 0.0;
        k.Outer_Rule(s);
    }
}

}  // namespace

// ---- Records.

StressStrainLine* Create_Stress_Strain_Line(int32_t number, uint32_t flags, const char* name,
                                            const double values[kLawValueCount]) {
    if (values == nullptr) return nullptr;
    auto* line =
        static_cast<StressStrainLine*>(Section_Calloc(__LINE__, 1, sizeof(StressStrainLine)));
    if (line == nullptr) return nullptr;
    if (name != nullptr) {
        line->name = Section_Strdup(__LINE__, name);
        if (line->name == nullptr) {
            Section_Free(__LINE__, line);
            return nullptr;
        }
    }
    Init_Element_Header(line, &kStressStrainLineType, number, 0);
    line->flags = flags;
    std::memcpy(line->values, values, sizeof line->values);
    line->ref_factor = -1.0;
    return line;
}

void Free_Stress_Strain_Line(StressStrainLine* line) {
    if (line == nullptr || Is_Builtin(line)) return;
    Section_Free(__LINE__, line->name);
    Release_Element(line->ref);
    Section_Free(__LINE__, line);
}

int Set_Stress_Strain_Line_Values(SectionModel* model, StressStrainLine* line,
                                  const double values[kLawValueCount]) {
    if (line == nullptr || values == nullptr) return 0;
    std::memmove(line->values, values, sizeof line->values);
    if (model != nullptr) model->state &= ~kStateCompiled;
    return 1;
}

int Copy_Stress_Strain_Line_Into(StressStrainLine* line, const StressStrainLine* source) {
    if (line == nullptr || source == nullptr) return 0;
    if (line == source) return 1;
    char* name = nullptr;
    if (source->name != nullptr) {
        name = Section_Strdup(__LINE__, source->name);
        if (name == nullptr) return 0;
    }
    if (!Is_Builtin(line)) Section_Free(__LINE__, line->name);
    line->name = name;
    line->flags = source->flags;
    std::memcpy(line->values, source->values, sizeof line->values);
    Release_Element(line->ref);
    line->ref = source->ref;
    Retain_Element(line->ref);
    line->ref_factor = source->ref_factor;
    line->ref_id = source->ref_id;
    return 1;
}

int Set_Stress_Strain_Line_Reference(StressStrainLine* line, StressStrainLine* referenced,
                                     double factor) {
    if (line == nullptr) return 0;
    Release_Element(line->ref);
    line->ref = nullptr;
    line->ref_id = 0;
    line->ref_factor = factor;
    if (referenced != nullptr) {
        line->ref = referenced;
        line->ref_id = referenced->header.id;
        Retain_Element(referenced);
    }
    return 1;
}

StressStrainLine* Copy_Stress_Strain_Line(const StressStrainLine* line) {
    if (line == nullptr) return nullptr;
    auto* copy =
        static_cast<StressStrainLine*>(Section_Calloc(__LINE__, 1, sizeof(StressStrainLine)));
    if (copy == nullptr) return nullptr;
    *copy = *line;
    copy->name = nullptr;
    if (line->name != nullptr) {
        copy->name = Section_Strdup(__LINE__, line->name);
        if (copy->name == nullptr) {
            Section_Free(__LINE__, copy);
            return nullptr;
        }
    }
    Retain_Element(copy->ref);
    return copy;
}

StressStrainLine* Find_Builtin_Stress_Strain_Line(const char* name) {
    if (name == nullptr) return nullptr;
    Make_Builtins();
    for (int i = 0; i < kBuiltinCount; ++i)
        if (std::strcmp(kBuiltinRows[i].name, name) == 0) return &builtin_lines[i];
    return nullptr;
}

StressStrainLine* Builtin_Stress_Strain_Line(const char* name) {
    return Find_Builtin_Stress_Strain_Line(name);
}

int Builtin_Stress_Strain_Line_Count() { return kBuiltinCount; }

StressStrainLine* Builtin_Stress_Strain_Line_At(int i) {
    if (i < 0 || i >= kBuiltinCount) return nullptr;
    Make_Builtins();
    return &builtin_lines[i];
}

bool Stress_Strain_Line_Two_Sided(const StressStrainLine* line) {
    const uint32_t type = Law_Type(line->flags);
    if (type == 1) return false;
    if (type == 2) return true;
    return line->values[kEpsU] >= 0.0;
}

int Stress_Strain_Line_Range(const StressStrainLine* line, double* lower, double* upper) {
    if (line == nullptr || lower == nullptr || upper == nullptr) return 0;
    const double epsu = std::fabs(line->values[kEpsU]);
    *lower = -epsu;
    if (Stress_Strain_Line_Two_Sided(line)) {
        *upper = epsu;
        return 2;
    }
    *upper = MAX;
    return 1;
}

int Init_Bilinear_Law_Values(double E, double fu, double epsu, double Eh,
                             double values_out[kLawValueCount]) {
    if (values_out == nullptr) return 0;
    if (epsu <= 0.0) epsu = 150.0;
    if (1000.0 * fu > epsu * E) E = 1000.0 * fu / epsu;
    if (Eh >= 0.9999 * E)
        Eh = 0.9999 * E;
    else if (Eh < 0.0)
        Eh = 0.0;
    const double epsy = (1000.0 * fu - epsu * Eh) / (E - Eh);
    const double v[kLawValueCount] = {E * epsy, E * epsy, -epsy, epsy, epsu, 0, 1.0, Eh,
                                      0,        0,        0,     0,    0,    0};
    std::memcpy(values_out, v, sizeof v);
    return 1;
}

SofteningParameters Get_Softening_Parameters(const double values[kLawValueCount]) {
    if (values == nullptr) return SofteningParameters{1.0, 0.1};
    return SofteningParameters{values[kSoftLength], values[kSoftResidual]};
}

int Set_Softening_Parameters(double values[kLawValueCount], const double in[2]) {
    if (values == nullptr || in == nullptr) return 0;
    values[kSoftLength] = in[0];
    values[kSoftResidual] = in[1];
    return 1;
}

int Get_Group_Line_Values(double out[kLawValueCount], const SectionGroup* group) {
    return Group_Line_Values(out, const_cast<SectionGroup*>(group), nullptr);
}

int Group_Line_Values(double out[kLawValueCount], SectionGroup* group,
                      const double new_values[kLawValueCount]) {
    if (out == nullptr) return 0;
    if (group == nullptr) {
        std::memcpy(out, Find_Builtin_Stress_Strain_Line("B35")->values, sizeof(double) * kLawValueCount);
        return 1;
    }
    if (group->line == nullptr) {
        for (int i = 0; i < kLawValueCount; ++i) out[i] = 0.0;
        return 1;
    }
    std::memmove(out, group->line->values, sizeof(double) * kLawValueCount);
    if (new_values != nullptr)
        std::memmove(group->line->values, new_values, sizeof(double) * kLawValueCount);
    return 1;
}

int Compile_Stress_Strain_Line(StressStrainLine* line, const SectionModelOptions* options) {
    if (line == nullptr) return 0;
    const SectionModelOptions opt = options != nullptr ? *options : SectionModelOptions{0, 0.0};
    const double* v = line->values;
    const double fD = v[kBetaD], fZ = v[kBetaZ], eD = v[kEpsD];
    double eZ = v[kEpsZ];
    const double eu = v[kEpsU], n = v[kExponent], Eh = v[kSteigung];
    const uint32_t form = Law_Curve_Form(line->flags);
    const bool two_sided = Stress_Strain_Line_Two_Sided(line);
    const double lo = -std::fabs(eu);
    const double hi = two_sided ? std::fabs(eu) : MAX;

    // 1. The line's own pre-strain plane.
    StrainPlane& pre = line->eval.prestrain;
    if (opt.flags & kOptionNoPrestrain) {
        pre = StrainPlane{};
    } else {
        pre.angle = v[kPreAngle];
        pre.eps0 = v[kEpsV];
        pre.kappa = v[kPreKappa];
    }

    // 2. Reduced stiffness beyond the limit strains.
    Compiler k;
    const bool excluded = two_sided ? (opt.flags & kOptionNoReduceTwoSided) != 0
                                    : (opt.flags & kOptionNoReduceOneSided) != 0;
    const double secant_span = std::fabs(eZ) + std::fabs(eD);
    if ((opt.flags & kOptionReducedStiffness) && opt.value > 0.0 && !excluded && secant_span > 0.0) {
        k.reduced = true;
        k.Er = (std::fabs(fD) + std::fabs(fZ)) * opt.value / secant_span;
    }

    // 3. Rigid-plastic lines.
    if (n >= 10000.0) {
        LawSegment* s0 = k.Next(0.0);
        s0->jump = fD + fZ;
        if (fD > 0.0) {
            s0->kind = 0;
            s0->s0 = -fD;
        }
        LawSegment* s1 = k.Next(MAX);
        if (fZ > 0.0) {
            s1->kind = 0;
            s1->s0 = fZ;
        }
        line->eval.count = k.count;
        for (int i = 0; i < k.count; ++i) line->eval.segments[i] = k.seg[i];
        return 1;
    }

    // 4. The rounded knee.
    if (form == 5 || form == 6) {
        Compile_Rounded_Knee(k, v, form);
        Finish(k, fD, fZ, eD, eZ, line);
        return 1;
    }

    LawSegment* s;
    // 5. Below the lower limit.
    if (lo > -MAX && (s = k.Next(lo))) {
        s->e_r = lo;
        s->s0 = form == 4 ? 0.0 : (lo - eD) * Eh - fD;
        k.Outer_Rule(s);
    }
    // 6. From the lower limit to the compressive strength.
    if (lo < eD && (s = k.Next(eD))) {
        s->e_r = eD;
        s->s0 = -fD;
        if (form == 3 && n != 0.0) {
            s->e_r = 0.0;
            s->s0 = 0.0;
            s->s1 = -fD;
            s->c = 1.0 / eD;
            s->p = n;
            s->kind = 4;
        } else if (form == 4 && n != 0.0) {
            s->kind = 1;
            s->s1 = fD / (lo - eD);
        } else if (form == 3 || form == 4) {
            // no stress
        } else if (Eh == 0.0) {
            if (fD != 0.0) s->kind = 0;
        } else {
            s->kind = 1;
            s->s1 = Eh;
        }
    }
    // 7. The compression curve.
    const LawSegment* compression = nullptr;
    if (eD < 0.0 && (s = k.Next(0.0))) {
        if (n != 0.0) {
            s->s1 = -fD;
            s->c = 1.0 / eD;
            s->p = n;
            s->kind = Curve_Kind(form, n);
            compression = s;
        }
    }
    // 8. Tension.
    double level = 0.0;
    if (eZ > 0.0) {
        s = k.Next(eZ);
        if (s != nullptr && !two_sided) {
            if (fZ != 0.0) {
                if (form == 9) {
                    s->kind = 1;
                    s->s1 = fZ;
                    s->c = 1.0 / eZ;
                    level = fZ;
                } else if (form == 7 && compression != nullptr) {
                    double E0 = 0.0;
                    Law_Segment_Stress(compression, 1.0, 0.0, nullptr, &E0);
                    const double secant = fZ / eZ;
                    double p = secant != 0.0 ? E0 / secant : 0.0;
                    if (p < 0.0) p = 0.0;
                    s->kind = 3;
                    s->s1 = fZ;
                    s->c = 1.0 / eZ;
                    s->p = p;
                    level = fZ;
                } else {
                    s->kind = 1;
                    s->s1 = fZ;
                    s->c = 1.0 / eZ;
                    if (form == 8) {
                        const double t1 = v[kSoftResidual], t2 = v[kSoftLength];
                        const double d = (t1 - 1.0) * fZ;
                        if (t2 <= 0.0) {
                            s->jump = d;
                        } else if (LawSegment* soft = k.Next((1.0 + t2) * eZ)) {
                            soft->e_r = eZ;
                            soft->s0 = fZ;
                            soft->kind = 1;
                            soft->s1 = d;
                            soft->c = 1.0 / (t2 * eZ);
                            eZ = (1.0 + t2) * eZ;
                        }
                        level = t1 * fZ;
                    } else {
                        s->jump = -fZ;  // the line cracks
                        level = 0.0;
                    }
                }
            }
        } else if (s != nullptr && n != 0.0) {
            s->s1 = fZ;
            s->c = 1.0 / eZ;
            s->p = n;
            s->kind = Curve_Kind(form, n);
            level = fZ;
        }
        if (hi > eZ && (s = k.Next(hi))) {
            s->e_r = eZ;
            s->s0 = level;
            if (Eh != 0.0) {
                s->kind = 1;
                s->s1 = Eh;
            } else if (level != 0.0) {
                s->kind = 0;
            }
        }
    } else if (!two_sided) {
        if ((s = k.Next(MAX))) {
            s->e_r = eZ;
            if (Eh != 0.0) {
                s->kind = 1;
                s->s1 = Eh;
            }
        }
    } else if (hi > eZ && (s = k.Next(hi))) {
        s->e_r = eZ;
        s->s0 = fZ;
        if (Eh == 0.0 && fZ != 0.0) {
            s->kind = 0;
        } else {
            s->kind = 1;
            s->s1 = Eh;
        }
        level = fZ;
    }
    // 9. Beyond the upper limit.
    if (hi < MAX && (s = k.Next(MAX))) {
        s->e_r = hi;
        s->s0 = level + (hi - eZ) * Eh;
        k.Outer_Rule(s);
    }
    Finish(k, fD, fZ, eD, v[kEpsZ], line);
    return 1;
}

int Compile_Section_Model_Lines(SectionModel* model) {
    if (model == nullptr) return 0;
    model->state &= ~kStateLinePrestrain;
    int ok = 1;
    const int n = Count_Section_Laws(model);
    for (int i = 0; i < n; ++i) {
        StressStrainLine* line = Get_Section_Law(model, i);
        if (line == nullptr || !Compile_Stress_Strain_Line(line, &model->options)) {
            ok = 0;
            continue;
        }
        if (ok && (line->eval.prestrain.eps0 != 0.0 || line->eval.prestrain.kappa != 0.0))
            model->state |= kStateLinePrestrain;
    }
    model->state |= kStateCompiled;
    return ok;
}

int Restrict_Section_Model_Lines(SectionModel* model, int32_t side) {
    if (model == nullptr) return 0;
    Compile_Section_Model_Lines(model);
    const int n = Count_Section_Laws(model);
    for (int i = 0; i < n; ++i) {
        StressStrainLine* line = Get_Section_Law(model, i);
        if (line == nullptr) continue;
        LawBlock& b = line->eval;
        if (side == 1) {
            // Tension only: the segments that end at or below 0 carry nothing.
            for (int k = 0; k < b.count && b.segments[k].e_up <= 0.0; ++k) {
                const double e_up = b.segments[k].e_up;
                b.segments[k] = New_Segment();
                b.segments[k].e_up = e_up;
            }
        } else if (side == 2) {
            for (int k = b.count - 1; k >= 0 && b.segments[k].e_up > 0.0; --k) {
                const double e_up = b.segments[k].e_up;
                b.segments[k] = New_Segment();
                b.segments[k].e_up = e_up;
            }
        }
    }
    model->state |= kStateCompiled;
    return 1;
}
