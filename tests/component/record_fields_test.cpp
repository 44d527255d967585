// The hand-written copy, comparison, writer and reader of the weld and the
// weld-joint records against field tables written from the structs and the
// records' contracts (see support/record_fields.h).

#include <gtest/gtest.h>

#include <vector>

#include "component/bolt_shear_component.h"
#include "component/plate_component.h"
#include "component/tstub_record.h"
#include "component/weld_joint_record.h"
#include "component/weld_record.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "support/record_fields.h"
#include "support/record_tables.h"

namespace {

using namespace record_fields;

TEST(RecordFields, Weld) {
    RecordOps<WeldRecord> ops;
    ops.make_base = Set_Weld_Defaults;
    ops.copy = Copy_Weld;
    ops.equal = [](const WeldRecord* a, const WeldRecord* b) { return Compare_Weld(a, b) == 1; };
    ops.write = Write_Weld;
    ops.read = Read_Weld;
    Check_Record(ops, Weld_Fields());
}

// Copied: side, packing, flags, method, the forces and design values from
// N_Ed to sig_w_Ed, the weld, both plates, t_p and the two reserved values.
// The switches, the safety factors, l_eff and the results are not copied,
// nor written.
TEST(RecordFields, WeldJoint) {
    RecordOps<WeldJointRecord> ops;
    ops.make_base = [](WeldJointRecord* j) {
        Init_Weld_Joint(j);
        Set_Weld_Defaults(&j->weld);
        User_Plate(&j->plate1, 10.0);
        User_Plate(&j->plate2, 12.0);
        j->side = kWeldOneSidedLeft;
        j->flags = kWeldJointEccentric;  // the reader always sets it
        j->method = kWeldForcesAsJointForces;
    };
    ops.copy = Copy_Weld_Joint;
    ops.write = Write_Weld_Joint;
    ops.read = Read_Weld_Joint;
    const unsigned kCW = kCopied | kWritten;
    const std::vector<Field> fields = record_fields::Join({
        RECORD_NESTED(WeldJointRecord, weld, Weld_Fields(), kAll),
        {RECORD_FIELD(WeldJointRecord, side, kCW)},
        RECORD_NESTED(WeldJointRecord, plate1, Plate_Fields(), kAll),
        RECORD_NESTED(WeldJointRecord, plate2, Plate_Fields(), kAll),
        {
            RECORD_FIELD(WeldJointRecord, has_packing, kCW),
            RECORD_FIELD(WeldJointRecord, t_p, kCW),
            RECORD_FIELD(WeldJointRecord, flags, kCW),
            RECORD_FIELD(WeldJointRecord, method, kCW),
            RECORD_FIELD(WeldJointRecord, N_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, M_p_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, M_s_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, V_p_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, V_s_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, F_sig, kCW),
            RECORD_FIELD(WeldJointRecord, F_tau_s, kCW),
            RECORD_FIELD(WeldJointRecord, F_tau_p, kCW),
            RECORD_FIELD(WeldJointRecord, sig_s, kCW),
            RECORD_FIELD(WeldJointRecord, tau_s, kCW),
            RECORD_FIELD(WeldJointRecord, tau_p, kCW),
            RECORD_FIELD(WeldJointRecord, F_w_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, sig_w_Ed, kCW),
            RECORD_FIELD(WeldJointRecord, reserved_int, kCW),
            RECORD_FIELD(WeldJointRecord, reserved_real, kCW),
            RECORD_FIELD(WeldJointRecord, print_material, kNone),
            RECORD_FIELD(WeldJointRecord, verify, kNone),
            RECORD_FIELD(WeldJointRecord, print_summary, kNone),
            RECORD_FIELD(WeldJointRecord, skip_input_check, kNone),
            RECORD_FIELD(WeldJointRecord, safety, kNone),
            RECORD_FIELD(WeldJointRecord, l_eff, kNone),
            RECORD_FIELD(WeldJointRecord, status, kNone),
            RECORD_FIELD(WeldJointRecord, sig_1_w_Ed, kNone),
            RECORD_FIELD(WeldJointRecord, sig_2_w_Ed, kNone),
            RECORD_FIELD(WeldJointRecord, f_1w_d, kNone),
            RECORD_FIELD(WeldJointRecord, f_2w_d, kNone),
            RECORD_FIELD(WeldJointRecord, F_w_Ed_res, kNone),
            RECORD_FIELD(WeldJointRecord, F_w_Rd, kNone),
            RECORD_FIELD(WeldJointRecord, f_vw_d, kNone),
            RECORD_FIELD(WeldJointRecord, A_w, kNone),
            RECORD_FIELD(WeldJointRecord, a_req, kNone),
            RECORD_FIELD(WeldJointRecord, U_max, kNone),
        },
    });
    Check_Record(ops, fields);
}

// The T-stub: copied but for the two sums of effective lengths (they stay 0
// until the lengths are worked out again) and the results; written but for
// the design switches, the borrowed factors and the design's own values.
// The row forces are written for the rows in use (two here). A read always
// sets no_weld_check.
TEST(RecordFields, TStub) {
    RecordOps<TStubRecord> ops;
    ops.make_base = [](TStubRecord* t) {
        TStubRecord_Init(t);
        t->bolts_per_row = 2;
        t->rows = 2;
        t->e = 40, t->p = 70, t->m = 35, t->b_p = 200;
        User_Plate(&t->flange, 20.0);
        User_Plate(&t->stiffener, 10.0);
        Init_Fastener_Checked(&t->bolt);
        User_Material(&t->bolt.material);
        t->F_t_Ed[0] = 50e3, t->F_t_Ed[1] = 40e3;
    };
    ops.copy = TStubRecord_Copy;
    ops.write = TStubRecord_Write;
    ops.read = TStubRecord_Read;
    using T = TStubRecord;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(T, bolts_per_row, kCW),
                              RECORD_FIELD(T, rows, kCW),
                              RECORD_FIELD(T, rows_individually, kCW),
                              RECORD_FIELD(T, inner_row, kCW),
                              RECORD_FIELD(T, beside_stiffener, kCW),
                              RECORD_FIELD(T, at_free_edge, kCW),
                              RECORD_FIELD(T, overhang_stiffener, kCW),
                              RECORD_FIELD(T, e, kCW),
                              RECORD_FIELD(T, p, kCW),
                              RECORD_FIELD(T, m, kCW),
                              RECORD_FIELD(T, m2, kCW),
                              RECORD_FIELD(T, e1, kCW),
                              RECORD_FIELD(T, m1, kCW),
                              RECORD_FIELD(T, w_overhang, kCW),
                              RECORD_FIELD(T, b_p, kCW),
                              RECORD_FIELD(T, w, kCW),
                              RECORD_FIELD(T, b_st, kCW),
                              RECORD_FIELD(T, a_st, kCW),
                              RECORD_FIELD(T, four_bolt_method, kCW),
                              RECORD_FIELD(T, given_lengths, kCW),
                              RECORD_FIELD(T, distance_check, kCopied),
                              RECORD_FIELD(T, sum_l_eff_1, kWritten),
                              RECORD_FIELD(T, sum_l_eff_2, kWritten),
                          },
                          RECORD_NESTED(T, flange, Plate_Fields(), kCW),
                          RECORD_NESTED(T, stiffener, Plate_Fields(), kCW),
                          {
                              RECORD_FIELD(T, backing, kCW),
                              RECORD_FIELD(T, t_bp, kCW),
                          },
                          RECORD_NESTED(T, bolt, Fastener_Fields(), kCW),
                          {
                              RECORD_FIELD(T, kind, kCW),
                              RECORD_FIELD(T, mode1_method, kCW),
                              RECORD_FIELD(T, t_other, kCW),
                              RECORD_FIELD(T, t_w, kCW),
                              RECORD_FIELD(T, ih2, kCW),
                              RECORD_FIELD(T, no_weld_check, kCopied),
                              RECORD_FIELD(T, l_stub, kCW),
                              RECORD_FIELD(T, one_bolt_overhang, kCW),
                              RECORD_SLOTS(T, F_t_Ed, 0, 2, kCW),
                              RECORD_SLOTS(T, F_t_Ed, 2, kTStubMaxRows, kCopied),
                              RECORD_FIELD(T, check_loads, kCopied),
                              RECORD_FIELD(T, print_summary, kCopied),
                              RECORD_FIELD(T, factors, kNone),
                              RECORD_FIELD(T, e_min, kCopied),
                              RECORD_FIELD(T, m_design, kCopied),
                              RECORD_FIELD(T, use_f_u, kCopied),
                              RECORD_FIELD(T, weld_both_sides, kCopied),
                              RECORD_FIELD(T, status, kNone),
                              RECORD_FIELD(T, F_T_Rd, kNone),
                              RECORD_FIELD(T, l_eff_weld, kNone),
                              RECORD_FIELD(T, zeta_F, kNone),
                              RECORD_FIELD(T, U_max, kNone),
                          },
                      }));
}

// The basic components copy every input and their embedded records, never
// the results; their blocks hold the inputs but the spare values.
TEST(RecordFields, PlateComponent) {
    RecordOps<PlateComponent> ops;
    ops.make_base = [](PlateComponent* c) {
        PlateComponent_SetDefaults(c);  // t 8, b 280, b_net = b_eff = 236
        User_Material(&c->material);
    };
    ops.copy = PlateComponent_Copy;
    ops.write = PlateComponent_Write;
    ops.read = [](FILE* f, PlateComponent* c) { return static_cast<int>(PlateComponent_Read(f, c)); };
    using P = PlateComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(P, normed, kCW),
                              RECORD_FIELD(P, gamma_M0, kCW),
                              RECORD_FIELD(P, gamma_M2, kCW),
                              RECORD_FIELD(P, t, kCW),
                              RECORD_FIELD(P, b, kCW),
                              RECORD_FIELD(P, reserved, kCopied),
                          },
                          RECORD_NESTED(P, material, Material_Fields(), kCW),
                          {
                              RECORD_FIELD(P, with_tension, kCW),
                              RECORD_FIELD(P, with_compression, kCW),
                              RECORD_FIELD(P, with_shear, kCW),
                              RECORD_FIELD(P, b_net, kCW),
                              RECORD_FIELD(P, section_class, kCW),
                              RECORD_FIELD(P, b_eff, kCW),
                              RECORD_FIELD(P, N_t_Rd, kNone),
                              RECORD_FIELD(P, N_c_Rd, kNone),
                              RECORD_FIELD(P, V_Rd, kNone),
                          },
                      }));
}

// The two categories are copied but set by the check, not stored.
TEST(RecordFields, BoltShearComponent) {
    RecordOps<BoltShearComponent> ops;
    ops.make_base = [](BoltShearComponent* c) {
        BoltShearComponent_SetDefaults(c);
        User_Material(&c->fastener.material);
        c->shear_planes = 2;
        c->n_s = 3;
        c->t_packing = 4.0;
    };
    ops.copy = BoltShearComponent_Copy;
    ops.write = BoltShearComponent_Write;
    ops.read = [](FILE* f, BoltShearComponent* c) { return static_cast<int>(BoltShearComponent_Read(f, c)); };
    using B = BoltShearComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(B, normed, kCW),
                              RECORD_FIELD(B, gamma_M2, kCW),
                              RECORD_FIELD(B, gamma_M3, kCW),
                              RECORD_FIELD(B, flags, kCW),
                          },
                          RECORD_NESTED(B, fastener, Fastener_Fields(), kCW),
                          {
                              RECORD_FIELD(B, shear_planes, kCW),
                              RECORD_FIELD(B, t_packing, kCW),
                              RECORD_FIELD(B, n_s, kCW),
                              RECORD_FIELD(B, slip_class, kCW),
                              RECORD_FIELD(B, with_tension, kCW),
                              RECORD_FIELD(B, L_j, kCW),
                              RECORD_FIELD(B, F_v_Rd_group, kNone),
                              RECORD_FIELD(B, F_t_Rd_group, kNone),
                              RECORD_FIELD(B, shear_category, kCopied),
                              RECORD_FIELD(B, tension_category, kCopied),
                          },
                      }));
}

}  // namespace
