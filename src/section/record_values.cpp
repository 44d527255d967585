// Section values of a section record (contracts in record_values.h).
//
// A section is calculated once per description: the values of every plain
// calculation (no stiffeners, openings or stress points) are kept with the
// description they came from, and the same description again takes them
// without building the thin-walled model. The description is every field of
// the record the calculation reads (the kind, type, dimensions, radii, welds
// and name), the mirror flag and the program-wide switches that change the
// result (plastic moduli, thick walls, outlines); the value fields are not
// part of it, because the calculation clears them before it reads anything.
// A kept entry is never changed: a description that differs in any bit of
// any of its fields is a new entry.

#include "section/record_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "section/section_values.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;

int plastic_values = 0;

// The description of a plain calculation, compared byte for byte (the
// padding is zeroed when a key is formed, so only the values count).
struct ValuesKey {
    int kind, type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu;
    int rolled;
    double r_o, r_u, r2_o, r2_u, a_o, a_u;
    int weld_o, weld_u, hot_finished, poly_kind;
    char name[kSectionNameSize];
    int mirror, plastic, thick_wall, outlines;
};

// What the calculation leaves in the record, and its result.
struct KeptValues {
    ValuesKey key;
    double A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha, W_pl_y, W_pl_z;
    int result;
};

// The sections of a run are few (the beams, the cleats, the plates): a
// small table, the oldest entry replaced when it is full.
constexpr int kKeptSections = 32;
KeptValues kept[kKeptSections];
int kept_count = 0;
int kept_next = 0;

ValuesKey Key_Of(const SectionRecord* s, int mirror) {
    ValuesKey k;
    std::memset(&k, 0, sizeof k);
    k.kind = s->kind, k.type = s->type;
    k.h = s->h, k.t_w = s->t_w, k.b_fo = s->b_fo, k.t_fo = s->t_fo, k.b_fu = s->b_fu, k.t_fu = s->t_fu;
    k.b_uo = s->b_uo, k.b_uu = s->b_uu;
    k.rolled = s->rolled;
    k.r_o = s->r_o, k.r_u = s->r_u, k.r2_o = s->r2_o, k.r2_u = s->r2_u, k.a_o = s->a_o, k.a_u = s->a_u;
    k.weld_o = s->weld_o, k.weld_u = s->weld_u, k.hot_finished = s->hot_finished, k.poly_kind = s->poly_kind;
    std::memcpy(k.name, s->name, sizeof k.name);
    k.mirror = mirror;
    k.plastic = plastic_values;
    k.thick_wall = Get_DWQB_Thick_Wall_Switch();
    k.outlines = Get_DWQB_Outline_Switch();
    return k;
}

const KeptValues* Find_Kept(const ValuesKey& key) {
    for (int i = 0; i < kept_count; ++i) {
        if (std::memcmp(&kept[i].key, &key, sizeof key) == 0) return &kept[i];
    }
    return nullptr;
}

void Keep(const ValuesKey& key, const SectionRecord* s, int result) {
    KeptValues& e = kept[kept_next];
    e.key = key;
    e.A = s->A, e.y_s = s->y_s, e.z_s = s->z_s, e.y_M = s->y_M, e.z_M = s->z_M;
    e.I_y = s->I_y, e.I_z = s->I_z, e.I_yz = s->I_yz, e.I_T = s->I_T, e.I_w = s->I_w, e.alpha = s->alpha;
    e.W_pl_y = s->W_pl_y, e.W_pl_z = s->W_pl_z;
    e.result = result;
    kept_next = (kept_next + 1) % kKeptSections;
    if (kept_count < kKeptSections) ++kept_count;
}

int Calculate_Section_Values(SectionRecord* s, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                             int point_count, SectionStressPoint* points);

int Take_Kept(const KeptValues& e, SectionRecord* s) {
    s->A = e.A, s->y_s = e.y_s, s->z_s = e.z_s, s->y_M = e.y_M, s->z_M = e.z_M;
    s->I_y = e.I_y, s->I_z = e.I_z, s->I_yz = e.I_yz, s->I_T = e.I_T, s->I_w = e.I_w, s->alpha = e.alpha;
    s->W_pl_y = e.W_pl_y, s->W_pl_z = e.W_pl_z;
    return e.result;
}

double Small_To_Zero(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

void Clear_Values(SectionRecord* s) {
    s->A = s->y_s = s->z_s = s->y_M = s->z_M = 0.0;
    s->I_y = s->I_z = s->I_yz = s->I_T = s->I_w = s->alpha = 0.0;
    s->W_pl_y = s->W_pl_z = 0.0;
}

bool Has_Stiffeners(const StiffenerGroup* groups) {
    if (groups == nullptr) return false;
    for (int g = 0; g < 3; ++g) {
        if (groups[g].count != 0) return true;
    }
    return false;
}

bool Has_Openings(const OpeningSet* openings) {
    if (openings == nullptr) return false;
    for (int g = 0; g < 3; ++g) {
        for (double size : openings[g].size) {
            if (size > 0.001) return true;
        }
    }
    return false;
}

// Step 7: a stress point that no line took.
int Points_Result(int result, int point_count, const SectionStressPoint* points) {
    for (int i = 0; points && i < point_count; ++i) {
        if (points[i].id >= 0 && points[i].line == 0) return 1;
    }
    return result;
}

}  // namespace

void Set_Plastic_Values_Flag(int on) { plastic_values = on; }

int Plastic_Values_Flag() { return plastic_values; }

void Reset_Section_Values_Cache() {
    kept_count = 0;
    kept_next = 0;
}

int Update_Section_Values(SectionRecord* s, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                          int point_count, SectionStressPoint* points) {
    if (s == nullptr) return 1;
    if (s->kind == 2) return Calc_Section_Values(s, 1, 0) != nullptr ? 0 : 1;
    if (points == nullptr) point_count = 0;
    // Stiffeners, openings and stress points are not part of the key, and a
    // recorder of the model builder wants to see the model built.
    const bool plain = groups == nullptr && openings == nullptr && point_count == 0 && Section_Model_Sink_Is_Engine();
    if (!plain) return Calculate_Section_Values(s, groups, openings, mirror, point_count, points);
    const ValuesKey key = Key_Of(s, mirror);
    if (const KeptValues* e = Find_Kept(key)) return Take_Kept(*e, s);
    const int result = Calculate_Section_Values(s, groups, openings, mirror, point_count, points);
    Keep(key, s, result);
    return result;
}

namespace {

// The calculation itself (the contract of Update_Section_Values).
int Calculate_Section_Values(SectionRecord* s, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                             int point_count, SectionStressPoint* points) {
    Clear_Values(s);
    if (!Build_Section_Model(s, groups, openings, mirror, point_count, points)) return 1;
    int code = Calc_DWQB_Section_Uncached();

    bool plain = !Has_Stiffeners(groups) && !Has_Openings(openings);
    if (s->type == 1 && plain) {
        double h = s->h, t = s->t_w;
        double longer = std::max(h, t), shorter = std::min(h, t);
        if (shorter > 0.0 && longer / shorter < 5.001) {
            s->A = h * t;
            s->z_s = h / 2.0;
            s->y_s = -t / 2.0;
            s->I_y = t * h * h * h / 12.0;
            s->I_z = h * t * t * t / 12.0;
            if (plastic_values) {
                s->W_pl_y = t * h * h / 4.0;
                s->W_pl_z = h * t * t / 4.0;
            }
            s->I_T = Rect_Torsion_Constant(t, h, nullptr);
            s->I_w = 0.0;
            if (point_count == 0) return code;
        }
    }
    if (s->type == 2) {
        double R = s->h / 2.0;
        s->A = kPi * R * R;
        s->z_s = R;
        s->y_s = -R;
        s->I_y = s->I_z = kPi / 4.0 * R * R * R * R;
        if (plastic_values) s->W_pl_y = s->W_pl_z = 4.0 / 3.0 * R * R * R;
        s->I_T = kPi / 2.0 * R * R * R * R;
        s->I_w = 0.0;
        if (point_count == 0) return code;
    }

    const DwqbSectionBlock& e = Dwqb_Current_Model()->values;
    if (e.A < 0.001) return Points_Result(1, point_count, points);
    if (code != 0) return Points_Result(code, point_count, points);
    s->A = e.A * 100.0;
    s->y_s = e.y_s * 10.0;
    s->z_s = e.z_s * 10.0;
    s->I_y = e.I_y * 10000.0;
    s->I_z = e.I_z * 10000.0;
    s->I_yz = e.I_yz * 10000.0;
    s->I_T = e.I_T * 10000.0;
    s->I_w = e.I_omega * 1000000.0;
    s->alpha = e.alpha * kDegreesPerRadian;
    s->y_M = (e.y_M - e.y_s) * 10.0;
    s->z_M = (e.z_M - e.z_s) * 10.0;
    bool rolled = s->rolled != 0;
    switch (s->type) {
        case 1: s->y_s -= s->t_w / 2.0; break;
        case 2: case 9:
            s->y_s = -s->h / 2.0;
            s->z_s = s->h / 2.0;
            break;
        case 3:
            s->y_s = mirror ? -s->b_fo / 2.0 - s->y_s : -s->b_fo / 2.0 + s->y_s;
            if (rolled && s->r_o > std::max(s->t_w, s->t_fo)) s->I_T *= 0.99;
            break;
        case 4: case 5: case 7: case 10: case 13:
            s->y_s -= std::max(s->b_fo, s->b_fu) / 2.0;
            if (rolled && std::max(s->r_o, s->r_u) > std::max({s->t_w, s->t_fo, s->t_fu})) s->I_T *= 1.3;
            break;
        case 6: case 11: case 12: case 15:
            s->y_s -= s->b_fo / 2.0;
            if (rolled && s->r_o > std::max(s->t_w, s->t_fo)) s->I_T *= 1.12;
            break;
        case 8: s->y_s -= s->b_fo / 2.0; break;
        case 14:
            s->y_s -= s->b_fo / 2.0;
            if (rolled && std::max(s->r_o, s->r_u) > std::max(s->t_w, s->t_fo)) s->I_T *= 1.12;
            break;
        case 16: s->y_s -= std::max(s->b_fo + 2.0 * s->b_uo, s->b_fu + 2.0 * s->b_uu) / 2.0; break;
        default: break;
    }
    for (double* v : {&s->A, &s->y_s, &s->z_s, &s->y_M, &s->z_M, &s->I_y, &s->I_z, &s->I_yz, &s->I_T, &s->I_w,
                      &s->alpha}) {
        *v = Small_To_Zero(*v);
    }
    int result = 0;
    if (plastic_values) {
        double extremes[kOutlineExtremesCount];
        if (!Calc_DWQB_Outline_Extremes(extremes)) {
            result = 1;
        } else {
            // Blocks 0 and 1: the directions of y and z.
            s->W_pl_y = Small_To_Zero(extremes[kLimitModulus] * 1000.0);
            s->W_pl_z = Small_To_Zero(extremes[kLimitValueCount + kLimitModulus] * 1000.0);
        }
    }
    return Points_Result(result, point_count, points);
}

}  // namespace
