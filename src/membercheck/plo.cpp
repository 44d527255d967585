// The plastic limit state of thin-walled sections (contracts in plo.h).
//
// One run: the line pieces of the current model and their line shear give
// the shear utilisation u_τ of the most loaded line. Each step of the run is
// one limit-state search of the outline model whose laws are reduced for the
// shear level λ; the step's load ratio is f_σ(λ). The coupled iteration
// looks for λ = f_σ(λ): it first walks λ up towards 1/u_τ until g(λ) = λ −
// f_σ(λ) changes sign, then closes the bracket with Brent's method, warm
// starting every search from the planes of the two bracket ends, and with
// bisection where Brent's interval converges away from both ends.
//
// The numerics' mode word, the model's options and the force factors are
// changed for the run and always put back; the line pieces and the line
// shear are freed at the end of every run.

#include "membercheck/plo.h"

#include <cmath>
#include <cstring>

#include "base/brent_search.h"
#include "base/memory.h"
#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"
#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/line_pieces.h"
#include "thinwall/outline_model.h"

namespace {

constexpr const char* kSource = "tumoextr/plo";
constexpr const char* kTag = "null";

constexpr double kMaxShearLevel = 0.9999995;
constexpr double kWarpingFactor = 4.1666666666666667e-7;  // 1 / 2 400 000
constexpr int kWalkSteps = 30;
constexpr int kBrentIterations = 30;
constexpr int kBisections = 200;

int step_counter = 0;

// One evaluated shear level: λ, g = λ − f_σ, the search's record and flags.
struct Level {
    double lambda = 0.0;
    double g = 0.0;
    LimitStateResult limit{};
    std::uint32_t flags = 0;
};

// What every step of one run shares.
struct Run {
    const double* forces;  // prepared: turned, moments about the model origin
    const double* parameters;
    IterationTolerance tolerance;
    int bimoment;
    const TsgLineShear* shear;
    double target;
    std::uint32_t search_flags;
};

// One step at λ into level; warm starts from the plane already in the level
// when warm is set, and repeats cold when that fails.
bool Step(const Run& run, double lambda, Level* level, bool warm) {
    level->lambda = lambda;
    std::uint32_t flags = run.search_flags | (warm ? kIterateWarmStart : 0u);
    int ok = Calc_PLO_Limit_Step(run.forces, run.parameters, &run.tolerance, lambda, run.bimoment, run.shear,
                                 run.target, &level->limit, flags, &level->flags);
    if (!ok && warm)
        ok = Calc_PLO_Limit_Step(run.forces, run.parameters, &run.tolerance, lambda, run.bimoment, run.shear,
                                 run.target, &level->limit, run.search_flags, &level->flags);
    if (!ok) return false;
    level->g = lambda - level->limit.load_ratio;
    return true;
}

// A step whose search starts from the plane interpolated between the two
// bracket ends at the position of λ.
bool Warm_Step(const Run& run, double lambda, const Level& lo, const Level& hi, Level* level) {
    const double width = hi.lambda - lo.lambda;
    double w = 0.5;
    if (width != 0.0) w = (lambda - lo.lambda) / width;
    StrainPlaneComponents a{}, b{}, c{};
    Strain_Plane_To_Components(&lo.limit.plane, &a);
    Strain_Plane_To_Components(&hi.limit.plane, &b);
    c.eps0 = (1.0 - w) * a.eps0 + w * b.eps0;
    c.kappa_y = (1.0 - w) * a.kappa_y + w * b.kappa_y;
    c.kappa_z = (1.0 - w) * a.kappa_z + w * b.kappa_z;
    c.t = (1.0 - w) * a.t + w * b.t;
    *level = Level{};
    Strain_Plane_From_Components(&c, &level->limit.plane);
    return Step(run, lambda, level, true);
}

// The end of the coupled iteration: the level the run finishes with, or a
// failure of a step.
enum class Outcome { kFinished, kFailed };

// Brent's method on g between lo (g < 0) and hi (g > 0); then bisection when
// its interval converged away from both ends. *kept receives the level the
// run finishes with.
Outcome Close_Bracket(const Run& run, Level lo, Level hi, double tol, double tol_tau, Level* kept) {
    BrentSearch brent(lo.lambda, lo.g, hi.lambda, hi.g);
    Level current = hi;
    bool converged = false;
    for (int it = 0; it < kBrentIterations; ++it) {
        double lambda = 0.0;
        if (!brent.Next(0.5 * tol_tau, &lambda)) {
            converged = true;
            break;
        }
        if (!Warm_Step(run, lambda, lo, hi, &current)) return Outcome::kFailed;
        brent.Take(current.g);
        if (std::fabs(current.g) <= tol) {
            *kept = current;
            return Outcome::kFinished;
        }
        if (lambda > lo.lambda && lambda < hi.lambda) {
            if (current.g < 0.0)
                lo = current;
            else
                hi = current;
        }
    }
    const double b = brent.Best();
    if (converged) {
        if (std::fabs(lo.lambda - b) <= tol_tau) {
            *kept = lo;
            return Outcome::kFinished;
        }
        if (std::fabs(hi.lambda - b) <= tol_tau) {
            *kept = hi;
            return Outcome::kFinished;
        }
    }
    for (int it = 0; it < kBisections && hi.lambda - lo.lambda > tol; ++it) {
        Level mid{};
        if (!Step(run, 0.5 * (lo.lambda + hi.lambda), &mid, false)) return Outcome::kFailed;
        if (std::fabs(mid.g) <= tol) {
            *kept = mid;
            return Outcome::kFinished;
        }
        if (mid.g < 0.0)
            lo = mid;
        else
            hi = mid;
    }
    *kept = lo;
    return Outcome::kFinished;
}

// The coupled iteration from the step at λ = 0 (f_σ0 = zero.limit's ratio).
Outcome Couple(const Run& run, const Level& zero, double u_tau, double tol, double tol_tau, Level* kept) {
    const double f_sigma0 = zero.limit.load_ratio;
    const double top = 1.0 / u_tau;
    double lambda = std::fmin(0.9 * top, f_sigma0);
    if (lambda > 1.0) tol *= lambda;
    Level lo = zero;
    lo.lambda = 0.0;
    lo.g = -f_sigma0;
    Level hi{};
    bool bracket = false;
    for (int it = 0; it < kWalkSteps; ++it) {
        Level level{};
        level.limit = lo.limit;
        if (!Step(run, lambda, &level, false)) return Outcome::kFailed;
        if (std::fabs(level.g) <= tol) {
            *kept = level;
            return Outcome::kFinished;
        }
        if (level.g < 0.0) {
            lo = level;
            if (top - lambda <= tol) {
                *kept = level;
                return Outcome::kFinished;
            }
            lambda += 0.9 * (top - lambda);
        } else {
            hi = level;
            bracket = true;
            break;
        }
    }
    if (!bracket) {
        *kept = lo;
        return Outcome::kFinished;
    }
    return Close_Bracket(run, lo, hi, tol, tol_tau, kept);
}

// The numerics' settings that a run changes.
struct Saved {
    std::uint32_t mode;
    SectionModelOptions options;
    double factors[4];
};

void Restore(SectionModel* model, const Saved& saved) {
    Set_Section_Model_Mode(saved.mode);
    Set_Section_Model_Options(model, &saved.options);
    Set_Section_Model_Factors(saved.factors);
}

// Forces of the limit state recomputed with the warping strains taken part.
void Recompute_Forces(SectionModel* model, const StrainPlane* plane, const Saved& saved, double out[4]) {
    SectionModelOptions run_options{};
    Get_Section_Model_Options(model, &run_options);
    double run_factors[4];
    Get_Section_Model_Factors(run_factors);
    const std::uint32_t run_mode = Get_Section_Model_Mode();
    SectionModelOptions options = run_options;
    options.flags |= kOptionInitialStrains;
    Set_Section_Model_Options(model, &options);
    Set_Section_Model_Mode(run_mode | kModeInitialStrains);
    Set_Section_Model_Factors(saved.factors);
    Calc_Section_Model_Forces(model, plane, 1.0, out);
    Set_Section_Model_Options(model, &run_options);
    Set_Section_Model_Mode(run_mode);
    Set_Section_Model_Factors(run_factors);
}

// Fills the line list from the pieces and their line shear; false when
// memory runs out (the list is then freed and *lines null).
bool Fill_Line_List(PloLineList** lines, PloLineList* list, const DwqbLinePieceList* pieces,
                    const TsgLineShear* shear) {
    const int n = shear->count;
    if (list == nullptr) {
        list = static_cast<PloLineList*>(Track_Calloc(kSource, __LINE__, kTag, 1, sizeof(PloLineList)));
        if (list == nullptr) return false;
    }
    if (list->capacity < n) {
        auto* grown = static_cast<PloLineEntry*>(
            Track_Realloc(kSource, __LINE__, kTag, list->entries, static_cast<std::size_t>(n) * sizeof(PloLineEntry)));
        if (grown == nullptr) {
            Free_PLO_Line_List(list);
            return false;
        }
        list->entries = grown;
        list->capacity = n;
    }
    for (int i = 0; i < n; ++i) {
        PloLineEntry* e = &list->entries[i];
        *e = PloLineEntry{};
        const DwqbLinePiece& piece = pieces->first[i];
        e->line_id = piece.line_id;
        e->line_type = piece.line_type;
        e->shear = shear->entries[i];
        e->area = piece.area;
    }
    list->count = n;
    *lines = list;
    return true;
}

}  // namespace

void Reset_PLO_Result(PloResult* result) {
    if (result == nullptr) return;
    *result = PloResult{};
    result->v[3] = -1.0;
}

bool PLO_Warping_Left_Out(std::uint32_t bits, double I_T, double I_omega, double L) {
    if (bits & kPloNoWarping) return true;
    return !(bits & kPloAlwaysWarping) && I_omega <= kWarpingFactor * I_T * L * L;
}

double PLO_Combined_Utilisation(double lambda, double f_sigma) {
    if (lambda > 0.0 && f_sigma > 0.0) {
        const double u1 = 1.0 / lambda, u2 = 1.0 / f_sigma;
        if (u1 < 1.0 && u2 < 1.0) return std::fmax(u1, std::sqrt(u1 * u1 + (1.0 - u1 * u1) * u2 * u2));
        return std::fmax(u1, u2);
    }
    if (lambda > 0.0) return std::fmax(1.0 / lambda, 1e6);
    if (f_sigma > 0.0) return std::fmax(1.0 / f_sigma, 1e6);
    return 1e6;
}

SectionModel* Get_DWQB_PLO_TSG_Querschnitt(const double* five, const TsgLineShear* shear, double lambda) {
    if (five == nullptr) return nullptr;
    SectionModel* model = Get_DWQB_Outline_Model(five);
    if (model == nullptr) return nullptr;
    const double E = 10.0 * five[1], f = 10.0 * five[0];
    const double eps_u = five[2] > 0.0 ? five[2] : 150.0;
    const double E_h = five[3] * f * 1000.0 / eps_u;
    for (int i = 0; shear != nullptr && i < shear->count; ++i) {
        const PartialSectionShear& e = shear->entries[i];
        StressStrainLine* law = Find_Section_Law(model, static_cast<std::int32_t>(e.number));
        if (law == nullptr) {
            std::printf("*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", static_cast<int>(e.number));
            continue;
        }
        double r = lambda * e.U;
        if (r < 0.0) r = 0.0;
        if (r > kMaxShearLevel) r = kMaxShearLevel;
        double values[kLawValueCount];
        if (!Init_Bilinear_Law_Values(E, std::sqrt(1.0 - r * r) * f, eps_u, E_h, values)) return model;
        if (!Set_Stress_Strain_Line_Values(model, law, values)) return model;
    }
    SectionModelOptions options{};
    Get_Section_Model_Options(model, &options);
    if (five[4] > 0.0)
        options.flags |= kOptionReducedStiffness;
    else
        options.flags &= ~kOptionReducedStiffness;
    options.value = five[4];
    Set_Section_Model_Options(model, &options);
    return model;
}

int Calc_PLO_Limit_Step(const double* forces, const double* parameters, const IterationTolerance* tolerance,
                        double lambda, int bimoment, const TsgLineShear* shear, double target, LimitStateResult* limit,
                        std::uint32_t search_flags, std::uint32_t* flags) {
    ++step_counter;
    if (flags) *flags = 0;
    if (forces == nullptr || parameters == nullptr || limit == nullptr) return 0;
    SectionModel* model = Get_DWQB_PLO_TSG_Querschnitt(parameters + 1, shear, lambda);
    if (model == nullptr) return 0;
    const double goal[4] = {forces[0], 0.01 * forces[4], 0.01 * forces[5], bimoment ? 0.0001 * forces[7] : 0.0};
    const double size = goal[0] * goal[0] + goal[1] * goal[1] + goal[2] * goal[2] + goal[3] * goal[3];
    if (size < 1e-12) {
        *limit = LimitStateResult{};
        std::memcpy(limit->forces, goal, sizeof goal);
        limit->load_ratio = 1e6;
        limit->utilisation = 1.0;
        if (flags) *flags = kPloComplete | kPloNoNormal | kPloFound;
        return 1;
    }
    if (!Search_Section_Model_Limit_State(model, goal, 1.0, tolerance, limit, search_flags, target)) return 0;
    if (flags) *flags = kPloComplete | kPloFound;
    return 1;
}

int Calc_PLO_Limit_State(const double* forces, const double* parameters, const PloOptions* options, PloResult* result,
                         PloLineList** lines) {
    PloLineList* reused = nullptr;
    if (lines) {
        reused = *lines;
        *lines = nullptr;
    }
    Reset_PLO_Result(result);
    if (forces == nullptr || parameters == nullptr || result == nullptr) {
        Free_PLO_Line_List(reused);
        return 0;
    }
    SectionModel* model = Get_DWQB_Outline_Model(parameters + 1);
    if (model == nullptr) {
        Free_PLO_Line_List(reused);
        return 0;
    }
    Saved saved{};
    saved.mode = Get_Section_Model_Mode();
    Get_Section_Model_Factors(saved.factors);
    DwqbLinePieceList* pieces = nullptr;
    if (!Build_DWQB_Line_Pieces(&pieces, 0)) {
        Free_PLO_Line_List(reused);
        return 0;
    }
    Sort_DWQB_Line_Pieces(pieces);
    Get_Section_Model_Options(model, &saved.options);
    result->flags = kPloForces;

    const DwqbModel* thin = Dwqb_Current_Model();
    PloOptions o{0, thin->values.alpha, thin->values.y_s, thin->values.z_s, thin->values.y_M, thin->values.z_M,
                 0.001, 100.0};
    if (options) o = *options;
    double tol = o.tolerance;

    Run run{};
    run.parameters = parameters;
    run.tolerance = IterationTolerance{0.0001, 100};
    run.target = parameters[6];
    const bool left_out = PLO_Warping_Left_Out(o.bits, thin->values.I_T, thin->values.I_omega, o.L);
    SectionModelOptions model_options = saved.options;
    if (left_out) {
        model_options.flags &= ~kOptionInitialStrains;
        Set_Section_Model_Mode(saved.mode & ~kModeInitialStrains);
        const double factors[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Section_Model_Factors(factors);
        run.bimoment = 0;
        run.search_flags = 0;
    } else {
        model_options.flags |= kOptionInitialStrains;
        Set_Section_Model_Mode(saved.mode | kModeInitialStrains);
        run.bimoment = 1;
        run.search_flags = kSearchNoDomain;
    }
    Set_Section_Model_Options(model, &model_options);

    // The forces in the model's axes, the moments about its origin.
    double f[8];
    std::memcpy(f, forces, sizeof f);
    if (o.alpha != 0.0) {
        const double c = std::cos(o.alpha), s = std::sin(o.alpha);
        f[1] = forces[1] * c - forces[2] * s;
        f[2] = forces[1] * s + forces[2] * c;
        f[4] = forces[4] * c - forces[5] * s;
        f[5] = forces[4] * s + forces[5] * c;
    }
    f[4] += o.z_F * f[0];
    f[5] -= o.y_F * f[0];
    run.forces = f;

    TsgLineShear* shear = nullptr;
    int ok = 0;
    Level kept{};
    std::uint32_t extra = 0;
    double lambda_star = 0.0;
    bool combined = false;
    bool reduced = true;  // the laws of the kept level carry the shear reduction
    do {
        if (!Calc_TSG_Line_Shear(f, pieces, parameters[1], &shear, 0, 0)) break;
        run.shear = shear;
        const double u_tau = shear->U_max;
        if (tol < 1e-6) tol = 1e-6;
        const double tol_tau = 0.01 * tol;
        const double unreached = 100.0 / tol;

        bool done = false;
        if (o.bits & kPloNoShearIteration) {
            Level level{};
            if (u_tau >= tol_tau) {
                double lambda = 1.0 / u_tau;
                if (lambda > 1.0) lambda = 1.0 + (std::sqrt(lambda) - 1.0) / 2.0;
                if (Step(run, lambda, &level, false) && level.limit.load_ratio >= 1.0) {
                    kept = level;
                    lambda_star = (level.flags & kPloNoNormal) ? 1.0 / u_tau : lambda;
                    combined = done = true;
                }
            } else if (Step(run, 0.0, &level, false)) {
                kept = level;
                lambda_star = unreached;
                extra = kPloNoShear;
                reduced = false;
                combined = done = true;
            }
        }
        if (!done) {
            Level zero{};
            if (!Step(run, 0.0, &zero, false)) break;
            const double f_sigma0 = zero.limit.load_ratio;
            kept = zero;
            if ((zero.flags & kPloNoNormal) || f_sigma0 > unreached) {
                if (u_tau >= tol_tau) {
                    lambda_star = 1.0 / u_tau;
                    extra = kPloNoNormal;
                } else {
                    lambda_star = unreached;
                    extra = kPloNoNormal | kPloNoShear;
                    reduced = false;
                }
            } else if (u_tau < tol_tau) {
                lambda_star = unreached;
                extra = kPloNoShear;
                reduced = false;
            } else {
                if (Couple(run, zero, u_tau, tol, tol_tau, &kept) != Outcome::kFinished) break;
                lambda_star = kept.lambda;
            }
        }

        // The finish: the model rebuilt at the kept shear level.
        const double s = (extra & kPloNoShear) ? 0.0 : lambda_star;
        if (Get_DWQB_PLO_TSG_Querschnitt(parameters + 1, shear, s) == nullptr) break;
        Reset_PLO_Result(result);
        result->flags = kept.flags | extra | kPloForces | (left_out ? kPloWarpingLeftOut : 0u);
        double* v = result->v;
        v[0] = lambda_star;
        v[1] = kept.limit.load_ratio;
        v[2] = std::fmin(v[0], v[1]);
        v[3] = v[2] > 0.0 ? 1.0 / v[2] : 1e6;
        if (combined) {
            result->flags |= kPloCombined;
            v[3] = PLO_Combined_Utilisation(v[0], v[1]);
        }
        if (!(result->flags & kPloNoNormal)) {
            const StrainPlane& plane = kept.limit.plane;
            v[4] = plane.angle, v[5] = plane.eps0, v[6] = plane.kappa, v[7] = plane.prestrain_factor;
            double axis[3] = {0.0, 0.0, 0.0};
            Strain_Plane_Neutral_Axis(model, &plane, axis);
            v[8] = axis[0];
            v[9] = static_cast<float>(100.0 * axis[1]);
            v[10] = static_cast<float>(100.0 * axis[2]);
            double F[4];
            std::memcpy(F, kept.limit.forces, sizeof F);
            if (left_out) Recompute_Forces(model, &plane, saved, F);
            v[11] = F[0];
            v[18] = static_cast<float>(10000.0 * F[3]);
            const double M_1 = 100.0 * F[1] - o.z_F * F[0], M_2 = 100.0 * F[2] + o.y_F * F[0];
            const double c = std::cos(o.alpha), sn = std::sin(o.alpha);
            v[15] = M_1 * c + M_2 * sn;
            v[16] = M_2 * c - M_1 * sn;
        }
        if (reduced) {
            v[12] = v[0] * forces[1];
            v[13] = v[0] * forces[2];
            v[14] = v[0] * forces[3];
            v[17] = v[0] * forces[6];
        }
        if (lines && !Fill_Line_List(lines, reused, pieces, shear)) {
            reused = nullptr;
            break;
        }
        reused = nullptr;
        ok = 1;
    } while (false);

    Restore(model, saved);
    Free_DWQB_Line_Pieces(pieces);
    Free_TSG_Line_Shear(shear);
    if (!ok) Free_PLO_Line_List(reused);
    return ok;
}

int Calc_PLO_Limit_State_Default(const double* forces, const double* parameters, const int*, const float* floats,
                                 const void*, PloResult* result, PloLineList** lines) {
    const DwqbModel* thin = Dwqb_Current_Model();
    const float* block = Plastic_Plate_Block(nullptr, floats);
    const PloOptions options{Plastic_Section_Code(nullptr, floats),
                             thin->values.alpha,
                             thin->values.y_s,
                             thin->values.z_s,
                             thin->values.y_M,
                             thin->values.z_M,
                             block ? static_cast<double>(block[2]) : 0.001,
                             100.0};
    return Calc_PLO_Limit_State(forces, parameters, &options, result, lines);
}

int Is_PLO_Applicable(const int* ints, const float* floats, const char* name) {
    return Plastic_Lines_Applicable(ints, floats, name);
}

int Mark_PLO_Section(const PloParameters* record, const int* ints, float* floats, const char* name) {
    if (floats == nullptr) return 2;
    float* block = Plastic_Plate_Block(nullptr, floats);
    for (int i = 0; i < 6; ++i) block[i] = 0.0f;
    if (!Get_DWQB_Outline_Switch() || ints == nullptr || name == nullptr) return 2;
    if (ints[5] != kDescriptionImported && Flat_Or_Round_Bar_Section(ints, name)) return 2;
    const PloParameters defaults{0, 0.001, 150.0, 0.001, 1.0};
    const PloParameters& p = record ? *record : defaults;
    block[0] = block[1] = 1.0f;
    block[2] = static_cast<float>(p.tolerance);
    block[3] = static_cast<float>(p.eps_u);
    block[4] = static_cast<float>(p.h);
    block[5] = static_cast<float>(p.target);
    Set_Plastic_Section_Code(nullptr, floats, (p.word & 0xFFFFF) | kPlasticCodeValid);
    return 4;
}

void Free_PLO_Line_List(PloLineList* list) {
    if (list == nullptr) return;
    Track_Free(kSource, __LINE__, kTag, list->entries);
    Track_Free(kSource, __LINE__, kTag, list);
}

PloLineEntry* Find_PLO_Line(PloLineList* list, int id) {
    if (list == nullptr) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->entries[i].line_id == id) return &list->entries[i];
    return nullptr;
}

int Compare_PLO_Line_Id(const void* entry, const void* key) {
    return static_cast<const PloLineEntry*>(entry)->line_id == *static_cast<const int*>(key) ? 0 : 1;
}

int Compare_PLO_Line_Type(const void* entry, const void* key) {
    return static_cast<const PloLineEntry*>(entry)->line_type == *static_cast<const int*>(key) ? 0 : 1;
}

void PLO_Empty_Procedure() {}
