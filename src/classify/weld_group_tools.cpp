// Weld lines of a section outline and the weld-group tools (see
// weld_group_tools.h).

#include "classify/weld_group_tools.h"

#include <algorithm>
#include <initializer_list>

#include "component/weld_joint_design.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"
#include "section/section_values.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Slot {
    int slot;
    double length;
    int number;
};

// The outline welds of the section's type in slot order of the table, and
// the count of leading slots the type uses (-1: none).
int Type_Slots(const SectionRecord& s, Slot out[kSectionWeldSlots], int* count) {
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;
    Section_Corner_Fillets(&s, &c1, &c2, &c3, &c4);
    const double u_o = s.c_fo, u_u = s.c_fu;
    int n = 0;
    auto Put = [&](std::initializer_list<Slot> slots) {
        for (const Slot& x : slots) out[n++] = x;
    };
    switch (s.type) {
    case 1:
        Put({{0, s.t_w, 1}, {1, s.h, 2}, {2, s.h, 3}, {3, s.t_w, 4}});
        *count = n;
        return 4;
    case 2:
    case 9:
        Put({{0, kPi * s.h, 1}});
        *count = n;
        return 1;
    case 3:
        Put({{0, s.b_fo, 4}, {1, u_o, 3}, {2, s.h, 1}, {6, s.d_w - c3, 2}, {8, s.t_fo - c3, 5}, {9, s.t_w - c3, 6}});
        *count = n;
        return 10;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        Put({{0, s.b_fo, 1}, {1, u_o, 2}, {5, u_o, 3}, {2, s.d_w, 4}, {6, s.d_w, 5}, {3, s.b_fu, 8}, {4, u_u, 6},
             {7, u_u, 7}, {8, s.t_fo - c3, 9}, {10, s.t_fo - c3, 10}, {9, s.t_fu - c4, 11}, {11, s.t_fu - c4, 12}});
        *count = n;
        return 12;
    case 6:
    case 12:
        Put({{0, s.b_fo, 1}, {1, u_o, 2}, {2, s.h, 3}, {6, s.d_w, 4}, {4, u_o, 5}, {3, s.b_fo, 6},
             {8, s.t_fo - c3, 7}, {9, s.t_fo - c3, 8}});
        *count = n;
        return 10;
    case 8:
        Put({{0, s.b_fo - 2.0 * c1, 1}, {1, s.h - 2.0 * c1, 2}, {2, s.h - 2.0 * c1, 3}, {3, s.b_fo - 2.0 * c1, 4}});
        *count = n;
        return 4;
    case 11:
    case 15:
        Put({{0, s.b_fo, 1}, {1, u_o, 2}, {5, u_o, 3}, {2, s.d_w, 4}, {6, s.d_w, 5}, {8, s.t_fo - c3, 6},
             {10, s.t_fo - c3, 7}, {9, s.t_w, 8}});
        *count = n;
        return 11;
    case 14: {
        const double flange = (s.b_fo + s.t_w) / 2.0, web = s.h - c1 - s.t_fo;
        Put({{0, flange, 1}, {1, u_o, 2}, {2, web, 3}, {6, web, 4}, {4, u_o, 5}, {3, flange, 6},
             {8, s.t_fo - c3, 7}, {9, s.t_fo - c3, 8}});
        *count = n;
        return 10;
    }
    default:
        *count = 0;
        return -1;
    }
}

}  // namespace

int Section_Weld_Lines(const SectionRecord* section, double lengths[kSectionWeldSlots],
                       int numbers[kSectionWeldSlots]) {
    if (lengths == nullptr) return 0;
    std::fill(lengths, lengths + kSectionWeldSlots, 0.0);
    if (numbers) std::fill(numbers, numbers + kSectionWeldSlots, 0);
    if (section == nullptr) return -1;
    Slot slots[kSectionWeldSlots];
    int count = 0;
    const int used = Type_Slots(*section, slots, &count);
    for (int i = 0; i < count; ++i) {
        lengths[slots[i].slot] = slots[i].length;
        if (numbers) numbers[slots[i].slot] = slots[i].number;
    }
    return used;
}

void Clamp_Section_Weld_Lines(const SectionRecord* section, double lengths[kSectionWeldSlots]) {
    if (section == nullptr || lengths == nullptr) return;
    // A circle has one line all round: nothing to clamp.
    if (section->type == 2 || section->type == 9) return;
    Slot slots[kSectionWeldSlots];
    int count = 0;
    if (Type_Slots(*section, slots, &count) < 0) return;
    for (int i = 0; i < count; ++i) lengths[slots[i].slot] = std::min(lengths[slots[i].slot], slots[i].length);
}

int Design_Weld_Group_Weld(WeldGroup* group, double a, double t, double value, const MaterialRecord* material,
                           FILE* list, int level) {
    if (group == nullptr) return 0;
    WeldJointRecord joint;
    SafetyFactorSet factors;
    Init_Weld_Joint(&joint);
    Init_Safety_Factors(&factors);
    factors.gamma_M2 = group->gamma_M2;
    joint.safety = &factors;
    joint.weld.kind = group->weld_kind;
    joint.weld.theta = group->weld_angle;
    joint.weld.through_welded = group->full_penetration;
    joint.weld.full_length = group->crater_deduction == 0 ? 1 : 0;
    joint.weld.a = a;
    joint.plate1.t = t;
    if (material) Copy_Material(material, &joint.plate1.material);
    Copy_Plate(&group->plate, &joint.plate2);
    joint.side = kWeldOneSidedLeft;
    joint.verify = 1;
    if (group->forces_input) {
        // The group's moment is in Nmm, the joint's in Nm; M_y bends the
        // weld along its length, V_z acts across it and V_y along it.
        joint.N_Ed = group->N;
        joint.M_s_Ed = group->M_y * 0.001;
        joint.V_s_Ed = group->V_z;
        joint.V_p_Ed = group->V_y;
        joint.weld.l_w = value;
        joint.flags = kWeldJointDirectional;
        joint.method = kWeldForcesAsJointForces;
    } else {
        joint.sig_w_Ed = value;
        joint.flags = 0;
        joint.method = kWeldForcesAsStresses;
    }
    const int failed = Design_Weld_Joint(&joint, list, level, 0, "", group->notes);
    if (joint.U_max > group->U) group->U = joint.U_max;
    return failed != 0 ? 1 : 0;
}

void Set_Weld_Group_Defaults(WeldGroup* group) {
    if (group == nullptr) return;
    Init_Weld_Group(group);
    SafetyFactorSet factors;
    Init_Safety_Factors(&factors);
    Safety_Factors_From_Annex(0, &factors);
    group->gamma_M2 = factors.gamma_M2;
    // Both input switches: the welds are designed, from the internal forces.
    group->check_mode = 1;
    group->forces_input = 1;
    Default_Section_HE400A(&group->section);
    group->plate.material.index = 0;
    group->plate.t = 24.0;
    Check_Plate(&group->plate, nullptr, 0, 65, "");
    group->shear_mode = kWeldShearOwnInertia;
    const double throats[5] = {10.0, 10.0, 5.0, 10.0, 10.0};
    std::copy(throats, throats + 5, group->a_w);
    group->N = -1190000.0;
    group->M_y = 225000000.0;
    group->M_z = -26000000.0;
    group->V_y = -180000.0;
    group->V_z = 370000.0;
}
