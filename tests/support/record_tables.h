// Field tables of the records that other records embed (material, plate,
// fastener, weld, section), shared by the record tests so that a record is
// described once: what its copy, comparison, writer and reader promise for
// each field (see record_fields.h). The bases are valid records every
// field of which may change.

#ifndef GK_TESTS_SUPPORT_RECORD_TABLES_H
#define GK_TESTS_SUPPORT_RECORD_TABLES_H

#include <vector>

#include "component/weld_record.h"
#include "material/fastener_record.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"
#include "section/section_record.h"
#include "support/record_fields.h"

namespace record_fields {

// A checked S235 with the user's strengths, so that the comparison looks at
// the strengths too. The reader checks the material again: the values at
// the current thickness, G, ν and the grade row are derived, not read.
inline void User_Material(MaterialRecord* m) {
    Init_Material_Checked(m);
    m->user_values = 1;
    Check_Material(m, 0.0, nullptr, 0, nullptr);
}

inline std::vector<Field> Material_Fields() {
    return {
        RECORD_FIELD(MaterialRecord, index, kAll),
        RECORD_FIELD(MaterialRecord, name, kCopied | kWritten),
        RECORD_FIELD(MaterialRecord, user_values, kAll),
        RECORD_FIELD(MaterialRecord, fy1, kAll),
        RECORD_FIELD(MaterialRecord, fu1, kAll),
        RECORD_FIELD(MaterialRecord, fy2, kAll),
        RECORD_FIELD(MaterialRecord, fu2, kAll),
        RECORD_FIELD(MaterialRecord, fy3, kAll),
        RECORD_FIELD(MaterialRecord, fu3, kAll),
        RECORD_FIELD(MaterialRecord, E, kAll),
        RECORD_FIELD(MaterialRecord, beta_w, kAll),
        RECORD_FIELD(MaterialRecord, class_flag, kAll),
        RECORD_FIELD(MaterialRecord, ref_index, kCopied),
        RECORD_FIELD(MaterialRecord, kind, kCopied | kCompared),
        RECORD_FIELD(MaterialRecord, fy, kCopied | kCompared),
        RECORD_FIELD(MaterialRecord, fu, kCopied | kCompared),
        RECORD_FIELD(MaterialRecord, G, kCopied | kCompared),   // written, but a read checks it anew:
        RECORD_FIELD(MaterialRecord, nu, kCopied | kCompared),  // E/2.6 and 0.3
        RECORD_FIELD(MaterialRecord, alpha_T, kAll),
    };
}

// A plate of the user's steel, t thick, 100 wide and 200 long.
inline void User_Plate(PlateRecord* p, double t) {
    Init_Plate(p);
    User_Material(&p->material);
    p->t = t;
    p->b = 100.0;
    p->l = 200.0;
}

// The source of the factors is neither compared nor written: the program
// sets it from the design code.
inline std::vector<Field> Safety_Fields() {
    return {
        RECORD_FIELD(SafetyFactorSet, normed, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M0, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M1, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M2, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M3, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M4, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M5, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M6_ser, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M7, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M3_ser, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M_ser, kAll),
        RECORD_FIELD(SafetyFactorSet, gamma_M_fi, kAll),
        RECORD_FIELD(SafetyFactorSet, source, kCopied),
    };
}

inline std::vector<Field> Plate_Fields() {
    return Join({
        RECORD_NESTED(PlateRecord, material, Material_Fields(), kAll),
        {
            RECORD_FIELD(PlateRecord, t, kAll),
            RECORD_FIELD(PlateRecord, b, kAll),
            RECORD_FIELD(PlateRecord, l, kAll),
        },
    });
}

// washer_sides is written but not compared; the derived indices and the
// high-strength flag are neither (a check fills them).
inline std::vector<Field> Fastener_Fields() {
    return Join({
        {
            RECORD_FIELD(FastenerRecord, kind, kAll),
            RECORD_FIELD(FastenerRecord, size_index, kAll),
            RECORD_FIELD(FastenerRecord, class_index, kAll),
            RECORD_FIELD(FastenerRecord, hole_kind, kAll),
            RECORD_FIELD(FastenerRecord, two_mm_clearance, kAll),
            RECORD_FIELD(FastenerRecord, enlarged_clearance, kAll),
            RECORD_FIELD(FastenerRecord, preloaded, kAll),
            RECORD_FIELD(FastenerRecord, fit_bolt, kAll),
            RECORD_FIELD(FastenerRecord, slip_resistant, kAll),
            RECORD_FIELD(FastenerRecord, countersunk, kAll),
            RECORD_FIELD(FastenerRecord, threaded_hole, kAll),
            RECORD_FIELD(FastenerRecord, head_countersink, kAll),
            RECORD_FIELD(FastenerRecord, nut_countersink, kAll),
            RECORD_FIELD(FastenerRecord, countersink_diameter, kAll),
            RECORD_FIELD(FastenerRecord, embedment_depth, kAll),
            RECORD_FIELD(FastenerRecord, material_choice, kAll),
            RECORD_FIELD(FastenerRecord, pin_replaceable, kAll),
        },
        RECORD_NESTED(FastenerRecord, material, Material_Fields(), kAll),
        {
            RECORD_FIELD(FastenerRecord, d0, kAll),
            RECORD_FIELD(FastenerRecord, pin_diameter, kAll),
            RECORD_FIELD(FastenerRecord, resin_strength, kAll),
            RECORD_FIELD(FastenerRecord, preload_given, kAll),
            RECORD_FIELD(FastenerRecord, user_strengths, kAll),
            RECORD_FIELD(FastenerRecord, f_yb, kAll),
            RECORD_FIELD(FastenerRecord, f_ub, kAll),
            RECORD_FIELD(FastenerRecord, elongation, kAll),
            RECORD_FIELD(FastenerRecord, nonstandard_size, kAll),
            RECORD_FIELD(FastenerRecord, d, kAll),
            RECORD_FIELD(FastenerRecord, clearance, kAll),
            RECORD_FIELD(FastenerRecord, A, kAll),
            RECORD_FIELD(FastenerRecord, A_s, kAll),
            RECORD_FIELD(FastenerRecord, s, kAll),
            RECORD_FIELD(FastenerRecord, e, kAll),
            RECORD_FIELD(FastenerRecord, t_p, kAll),
            RECORD_FIELD(FastenerRecord, d_p, kAll),
            RECORD_FIELD(FastenerRecord, t_k, kAll),
            RECORD_FIELD(FastenerRecord, t_m, kAll),
            RECORD_FIELD(FastenerRecord, washer_sides, kCopied | kWritten),
            RECORD_FIELD(FastenerRecord, derived_class, kCopied),
            RECORD_FIELD(FastenerRecord, derived_size, kCopied),
            RECORD_FIELD(FastenerRecord, high_strength, kCopied),
        },
    });
}

inline std::vector<Field> Weld_Fields() {
    return {
        RECORD_FIELD(WeldRecord, kind, kAll),
        RECORD_FIELD(WeldRecord, a, kAll),
        RECORD_FIELD(WeldRecord, e, kAll),
        RECORD_FIELD(WeldRecord, l_w, kAll),
        RECORD_FIELD(WeldRecord, theta, kAll),
        RECORD_FIELD(WeldRecord, d, kAll),
        RECORD_FIELD(WeldRecord, l, kAll),
        RECORD_FIELD(WeldRecord, through_welded, kAll),
        RECORD_FIELD(WeldRecord, full_length, kAll),
    };
}

// A parametric I with the user's steel; rolled (radii) or welded (throats).
inline void Section_Base(SectionRecord* s, int rolled) {
    Init_Section_Record(s);
    s->kind = 0;
    s->type = 4;
    s->h = 300, s->t_w = 7.1, s->b_fo = 200, s->t_fo = 10.7, s->b_fu = 180, s->t_fu = 12;
    s->b_uo = 5, s->b_uu = 6;
    s->rolled = rolled;
    s->r_o = 15, s->r_u = 16, s->r2_o = 3, s->r2_u = 4;
    s->a_o = 4, s->a_u = 5;
    Init_Material_Checked(&s->material);
    s->material.user_values = 1;
    Check_Material(&s->material, 0.0, nullptr, 0, nullptr);
}

// Parametric and library sections: the geometry is compared (the radii
// when rolled, the weld kinds and throats when welded), the section values
// and the imported section's data only copied; the polygon arrays and the
// imported entry are not changed here (a count without its array means
// nothing); the profile-manager flag follows the machine, not the record.
inline std::vector<Field> Section_Fields(int rolled) {
    const unsigned radii = rolled ? kAll : kCopied | kWritten;
    const unsigned throats = rolled ? kCopied | kWritten : kAll;
    const unsigned values = kCopied;
    return Join({
        {
            RECORD_FIELD(SectionRecord, kind, kAll),
            RECORD_FIELD(SectionRecord, type, kAll),
            RECORD_FIELD(SectionRecord, h, kAll),
            RECORD_FIELD(SectionRecord, t_w, kAll),
            RECORD_FIELD(SectionRecord, b_fo, kAll),
            RECORD_FIELD(SectionRecord, t_fo, kAll),
            RECORD_FIELD(SectionRecord, b_fu, kAll),
            RECORD_FIELD(SectionRecord, t_fu, kAll),
            RECORD_FIELD(SectionRecord, b_uo, kAll),
            RECORD_FIELD(SectionRecord, b_uu, kAll),
            RECORD_FIELD(SectionRecord, rolled, kAll),
            RECORD_FIELD(SectionRecord, r_o, radii),
            RECORD_FIELD(SectionRecord, r_u, radii),
            RECORD_FIELD(SectionRecord, r2_o, radii),
            RECORD_FIELD(SectionRecord, r2_u, radii),
            RECORD_FIELD(SectionRecord, a_o, throats),
            RECORD_FIELD(SectionRecord, a_u, throats),
            RECORD_FIELD(SectionRecord, weld_o, throats),
            RECORD_FIELD(SectionRecord, weld_u, throats),
            RECORD_FIELD(SectionRecord, hot_finished, kAll),
            RECORD_FIELD(SectionRecord, poly_kind, kCopied),
            RECORD_FIELD(SectionRecord, node_count, kSkip),
            RECORD_FIELD(SectionRecord, nodes, kNone),
            RECORD_FIELD(SectionRecord, line_count, kSkip),
            RECORD_FIELD(SectionRecord, lines, kNone),
            RECORD_FIELD(SectionRecord, object_a, kCopied),
            RECORD_FIELD(SectionRecord, object_b, kCopied),
            RECORD_FIELD(SectionRecord, imp_values, kCopied),
            RECORD_FIELD(SectionRecord, imported, kNone),
            RECORD_FIELD(SectionRecord, d_w, values),
            RECORD_FIELD(SectionRecord, c_fo, values),
            RECORD_FIELD(SectionRecord, c_fu, values),
            RECORD_FIELD(SectionRecord, A_vy, values),
            RECORD_FIELD(SectionRecord, A_vz, values),
            RECORD_FIELD(SectionRecord, A, values),
            RECORD_FIELD(SectionRecord, U, values),
            RECORD_FIELD(SectionRecord, y_s, values),
            RECORD_FIELD(SectionRecord, z_s, values),
            RECORD_FIELD(SectionRecord, y_M, values),
            RECORD_FIELD(SectionRecord, z_M, values),
            RECORD_FIELD(SectionRecord, I_y, values),
            RECORD_FIELD(SectionRecord, I_z, values),
            RECORD_FIELD(SectionRecord, I_yz, values),
            RECORD_FIELD(SectionRecord, I_T, values),
            RECORD_FIELD(SectionRecord, I_w, values),
            RECORD_FIELD(SectionRecord, alpha, values),
            RECORD_FIELD(SectionRecord, W_pl_y, values),
            RECORD_FIELD(SectionRecord, W_pl_z, values),
            RECORD_FIELD(SectionRecord, symmetric, kCopied),
            RECORD_FIELD(SectionRecord, profile_manager, kNone),
        },
        RECORD_NESTED(SectionRecord, material, Material_Fields(), kAll),
        {RECORD_FIELD(SectionRecord, name, kAll)},
    });
}

}  // namespace record_fields

#endif
