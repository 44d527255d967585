// Section values of a section record (contracts in record_values.h).

#include "section/record_values.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "section/section_values.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;

int plastic_values = 0;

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

int Update_Section_Values(SectionRecord* s, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                          int point_count, SectionStressPoint* points) {
    if (s == nullptr) return 1;
    if (s->kind == 2) return Calc_Section_Values(s, 1, 0) != nullptr ? 0 : 1;
    if (points == nullptr) point_count = 0;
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
