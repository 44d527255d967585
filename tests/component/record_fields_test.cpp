// The hand-written copy, comparison, writer and reader of the weld and the
// weld-joint records against field tables written from the structs and the
// records' contracts (see support/record_fields.h).

#include <gtest/gtest.h>

#include <vector>

#include "component/beam_web_tension_component.h"
#include "component/bolt_bearing_component.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "component/column_flange_component.h"
#include "component/end_plate_component.h"
#include "component/plate_component.h"
#include "component/tstub_record.h"
#include "component/weld_component.h"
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
                              RECORD_FIELD(T, cleat_leg, kCopied),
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
                              RECORD_FIELD(T, notes, kNone),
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

namespace {

using namespace record_fields;

// The weld component copies every input, the method and the input-only
// switch; the results are neither copied nor written, nor is input_only.
TEST(RecordFields, WeldComponent) {
    RecordOps<WeldComponent> ops;
    ops.make_base = [](WeldComponent* c) {
        WeldComponent_SetDefaults(c);
        User_Plate(&c->plate1, 13.0);
        User_Plate(&c->plate2, 20.0);
        c->packing = 1;
        c->t_packing = 4.0;
        c->side = 1;
    };
    ops.copy = WeldComponent_Copy;
    ops.write = WeldComponent_Write;
    ops.read = [](FILE* f, WeldComponent* c) { return static_cast<int>(WeldComponent_Read(f, c)); };
    using W = WeldComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(W, normed, kCW),
                              RECORD_FIELD(W, gamma_M2, kCW),
                          },
                          RECORD_NESTED(W, weld, Weld_Fields(), kCW),
                          RECORD_NESTED(W, plate1, Plate_Fields(), kCW),
                          RECORD_NESTED(W, plate2, Plate_Fields(), kCW),
                          {
                              RECORD_FIELD(W, packing, kCW),
                              RECORD_FIELD(W, t_packing, kCW),
                              RECORD_FIELD(W, side, kCW),
                              RECORD_FIELD(W, directional, kCW),
                              RECORD_FIELD(W, F_w_Rd, kNone),
                              RECORD_FIELD(W, f_1w_d, kNone),
                              RECORD_FIELD(W, f_2w_d, kNone),
                              RECORD_FIELD(W, input_only, kCopied),
                          },
                      }));
}

// The bearing layout: every input copied and written; the bolt index and
// the slot percentage are handed to the joint, copied but not stored.
TEST(RecordFields, BoltBearingComponent) {
    RecordOps<BoltBearingComponent> ops;
    ops.make_base = [](BoltBearingComponent* c) {
        BoltBearingComponent_SetDefaults(c);  // two rows of two bolts, e1 40, e2 30, p1 120, p2 80
        User_Material(&c->fastener.material);
        User_Plate(&c->plate, 20.0);
        c->single_lap = 0;
        c->shear_planes = 2;
        c->t_packing = 4.0;
        c->bolt_index = 2;
        c->slot_bearing_percent = 60.0;
    };
    ops.copy = BoltBearingComponent_Copy;
    ops.write = BoltBearingComponent_Write;
    ops.read = [](FILE* f, BoltBearingComponent* c) { return static_cast<int>(BoltBearingComponent_Read(f, c)); };
    using B = BoltBearingComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(B, normed, kCW),
                              RECORD_FIELD(B, gamma_M2, kCW),
                          },
                          RECORD_NESTED(B, fastener, Fastener_Fields(), kCW),
                          {RECORD_FIELD(B, t_packing, kCW)},
                          RECORD_NESTED(B, plate, Plate_Fields(), kCW),
                          {
                              RECORD_FIELD(B, n_s1, kCW),
                              RECORD_FIELD(B, n_s2, kCW),
                              RECORD_FIELD(B, e1, kCW),
                              RECORD_FIELD(B, e2, kCW),
                              RECORD_FIELD(B, p1, kCW),
                              RECORD_FIELD(B, p2, kCW),
                              RECORD_FIELD(B, single_lap, kCW),
                              RECORD_FIELD(B, shear_planes, kCW),
                              RECORD_FIELD(B, F_b_Rd_group, kNone),
                              RECORD_FIELD(B, bolt_index, kCopied),
                              RECORD_FIELD(B, slot_bearing_percent, kCopied),
                          },
                      }));
}

// Bolts in tension: the rupture switch and the category are copied but not
// stored; the resistance is a result.
TEST(RecordFields, BoltTensionComponent) {
    RecordOps<BoltTensionComponent> ops;
    ops.make_base = [](BoltTensionComponent* c) {
        BoltTensionComponent_SetDefaults(c);
        User_Material(&c->fastener.material);
        User_Plate(&c->plate, 20.0);
        c->n_s = 4;
    };
    ops.copy = BoltTensionComponent_Copy;
    ops.write = BoltTensionComponent_Write;
    ops.read = [](FILE* f, BoltTensionComponent* c) { return static_cast<int>(BoltTensionComponent_Read(f, c)); };
    using T = BoltTensionComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(T, normed, kCW),
                              RECORD_FIELD(T, gamma_M2, kCW),
                              RECORD_FIELD(T, gamma_M7, kCW),
                          },
                          RECORD_NESTED(T, fastener, Fastener_Fields(), kCW),
                          {RECORD_FIELD(T, n_s, kCW)},
                          RECORD_NESTED(T, plate, Plate_Fields(), kCW),
                          {
                              RECORD_FIELD(T, rupture, kCopied),
                              RECORD_FIELD(T, check_tension, kCW),
                              RECORD_FIELD(T, check_punching, kCW),
                              RECORD_FIELD(T, F_Rd, kNone),
                              RECORD_FIELD(T, F_t_Rd, kNone),
                              RECORD_FIELD(T, B_p_Rd, kNone),
                              RECORD_FIELD(T, category, kCopied),
                          },
                      }));
}

// The beam web in tension: use_ultimate and the weld kind are copied but
// not stored; the flag and the resistance are results.
TEST(RecordFields, BeamWebTensionComponent) {
    RecordOps<BeamWebTensionComponent> ops;
    ops.make_base = [](BeamWebTensionComponent* c) {
        BeamWebTensionComponent_SetDefaults(c);  // t_wb 8, b_eff 100
        User_Material(&c->material);
        c->welds_considered = 1;
        c->a_w = 4.0;
    };
    ops.copy = BeamWebTensionComponent_Copy;
    ops.write = BeamWebTensionComponent_Write;
    ops.read = [](FILE* f, BeamWebTensionComponent* c) {
        return static_cast<int>(BeamWebTensionComponent_Read(f, c));
    };
    using T = BeamWebTensionComponent;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(T, normed, kCW),
                              RECORD_FIELD(T, gamma_M0, kCW),
                              RECORD_FIELD(T, t_wb, kCW),
                              RECORD_FIELD(T, b_eff_t_wb, kCW),
                          },
                          RECORD_NESTED(T, material, Material_Fields(), kCW),
                          {
                              RECORD_FIELD(T, use_ultimate, kCopied),
                              RECORD_FIELD(T, welds_considered, kCW),
                              RECORD_FIELD(T, weld_kind, kCopied),
                              RECORD_FIELD(T, a_w, kCW),
                              RECORD_FIELD(T, gamma_M2, kCW),
                              RECORD_FIELD(T, result_flag, kNone),
                              RECORD_FIELD(T, F_t_wb_Rd, kNone),
                          },
                      }));
}

}  // namespace

namespace {

using namespace record_fields;

// The flange and the end plate in bending have no block of their own: their
// copy carries every input and the caller's options, the section through its
// own copy, and none of the results.
TEST(RecordFields, ColumnFlangeBendingComponent) {
    RecordOps<ColumnFlangeBendingComponent> ops;
    ops.make_base = [](ColumnFlangeBendingComponent* c) {
        ColumnFlangeBendingComponent_Init(c);
        User_Plate(&c->column_flange, 15.0);
        User_Plate(&c->backing_plate, 8.0);
        User_Plate(&c->stiffener, 10.0);
        User_Plate(&c->beam_flange, 12.0);
        Section_Base(&c->column_section, 1);
        Init_Fastener_Checked(&c->bolt);
        User_Material(&c->bolt.material);
        c->connection_kind = kColumnFlangeEndPlate;
        c->n_rows = 3, c->n_group_rows = 2;
        c->t_wc = 9.0, c->s_c = 18.0, c->e_1s = 60.0, c->e_2s = 30.0;
        for (int i = 0; i < kMaxBoltRows; ++i) c->p[i] = c->p_st[i] = 80.0 + i;
        c->bolts_per_row = 2;
    };
    ops.copy = ColumnFlangeBendingComponent_Copy;
    using C = ColumnFlangeBendingComponent;
    const unsigned kC = kCopied;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(C, normed, kC),
                              RECORD_FIELD(C, gamma_M0, kC),
                              RECORD_FIELD(C, gamma_M2, kC),
                              RECORD_FIELD(C, gamma_M7, kC),
                              RECORD_FIELD(C, t_wc, kC),
                          },
                          RECORD_NESTED(C, column_flange, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(C, s_c, kC),
                              RECORD_FIELD(C, column_kind, kC),
                          },
                          RECORD_NESTED(C, column_section, Section_Fields(1), kC),
                          {
                              RECORD_FIELD(C, connection_kind, kC),
                              RECORD_FIELD(C, n_rows, kC),
                              RECORD_FIELD(C, n_group_rows, kC),
                          },
                          RECORD_NESTED(C, bolt, Fastener_Fields(), kC),
                          {RECORD_FIELD(C, backing, kC)},
                          RECORD_NESTED(C, backing_plate, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(C, e_1s, kC),
                              RECORD_FIELD(C, p, kC),
                              RECORD_FIELD(C, e_2s, kC),
                              RECORD_FIELD(C, stiffened, kC),
                              RECORD_FIELD(C, n_stiffeners, kC),
                          },
                          RECORD_NESTED(C, stiffener, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(C, e_st, kC),
                              RECORD_FIELD(C, a_st_first, kC),
                              RECORD_FIELD(C, a_st, kC),
                              RECORD_FIELD(C, t_st_first, kC),
                              RECORD_FIELD(C, p_st, kC),
                              RECORD_FIELD(C, t_st_z, kC),
                              RECORD_FIELD(C, b_ep, kC),
                              RECORD_FIELD(C, t_ep, kC),
                              RECORD_FIELD(C, welds_ignored, kC),
                              RECORD_FIELD(C, tstub_method, kC),
                              RECORD_FIELD(C, auto_groups, kC),
                              RECORD_FIELD(C, group_eval, kC),
                              RECORD_FIELD(C, bolts_per_row, kC),
                              RECORD_FIELD(C, w_2, kC),
                              RECORD_FIELD(C, four_bolt_method, kC),
                              RECORD_FIELD(C, row_bolts, kC),
                              RECORD_FIELD(C, row_kind, kC),
                              RECORD_FIELD(C, e_fb, kC),
                          },
                          RECORD_NESTED(C, beam_flange, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(C, a_b, kC),
                              RECORD_FIELD(C, rows_above_stiffener, kNone),
                              RECORD_FIELD(C, governing_group_rows, kNone),
                              RECORD_FIELD(C, F_row, kNone),
                              RECORD_FIELD(C, l_eff_row, kNone),
                              RECORD_FIELD(C, F_above_stiffener, kNone),
                              RECORD_FIELD(C, l_eff_above_stiffener, kNone),
                              RECORD_FIELD(C, F_group, kNone),
                              RECORD_FIELD(C, l_eff_group, kNone),
                              RECORD_FIELD(C, F_welded, kNone),
                              RECORD_FIELD(C, b_eff_welded, kNone),
                              RECORD_FIELD(C, l_eff_min_row, kNone),
                              RECORD_FIELD(C, zeta_row, kNone),
                              RECORD_FIELD(C, m2_row, kNone),
                              RECORD_FIELD(C, m_row, kNone),
                              RECORD_FIELD(C, l_eff_groups, kNone),
                              RECORD_FIELD(C, F_groups, kNone),
                              RECORD_FIELD(C, group_first, kNone),
                              RECORD_FIELD(C, group_last, kNone),
                              RECORD_FIELD(C, use_f_u, kC),
                              RECORD_FIELD(C, weld_both_sides, kC),
                              RECORD_FIELD(C, distance_check, kC),
                              RECORD_FIELD(C, d_st, kNone),
                              RECORD_FIELD(C, notes, kNone),
                          },
                      }));
}

TEST(RecordFields, EndPlateBendingComponent) {
    RecordOps<EndPlateBendingComponent> ops;
    ops.make_base = [](EndPlateBendingComponent* c) {
        EndPlateBendingComponent_Init(c);
        User_Plate(&c->end_plate, 15.0);
        User_Plate(&c->rib_plate, 10.0);
        User_Material(&c->beam_material);
        Section_Base(&c->beam_section, 1);
        Init_Fastener_Checked(&c->bolt);
        User_Material(&c->bolt.material);
        c->n_rows = 3, c->n_group_rows = 2;
        c->e_1 = 50.0, c->e_2 = 30.0, c->h_b = 300.0, c->t_fb = 10.7, c->t_wb = 7.1;
        for (int i = 0; i < kMaxBoltRows; ++i) c->p[i] = 80.0 + i;
        c->bolts_per_row = 2;
    };
    ops.copy = EndPlateBendingComponent_Copy;
    using E = EndPlateBendingComponent;
    const unsigned kC = kCopied;
    Check_Record(ops, Join({
                          {
                              RECORD_FIELD(E, normed, kC),
                              RECORD_FIELD(E, gamma_M0, kC),
                              RECORD_FIELD(E, gamma_M2, kC),
                              RECORD_FIELD(E, gamma_M7, kC),
                          },
                          RECORD_NESTED(E, end_plate, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(E, n_rows, kC),
                              RECORD_FIELD(E, n_group_rows, kC),
                          },
                          RECORD_NESTED(E, bolt, Fastener_Fields(), kC),
                          {
                              RECORD_FIELD(E, e_1, kC),
                              RECORD_FIELD(E, p, kC),
                              RECORD_FIELD(E, e_2, kC),
                              RECORD_FIELD(E, h_b, kC),
                              RECORD_FIELD(E, t_fb, kC),
                              RECORD_FIELD(E, t_fb2, kC),
                              RECORD_FIELD(E, t_wb, kC),
                              RECORD_FIELD(E, a_f, kC),
                              RECORD_FIELD(E, a_w, kC),
                              RECORD_FIELD(E, a_f2, kC),
                              RECORD_FIELD(E, h_overhang, kC),
                              RECORD_FIELD(E, b_fc, kC),
                              RECORD_FIELD(E, t_fc, kC),
                              RECORD_FIELD(E, last_row_at_free_edge, kC),
                              RECORD_FIELD(E, bolts_per_row, kC),
                              RECORD_FIELD(E, w_2, kC),
                              RECORD_FIELD(E, b_fb, kC),
                          },
                          RECORD_NESTED(E, beam_material, Material_Fields(), kC),
                          {
                              RECORD_FIELD(E, four_bolt_method, kC),
                              RECORD_FIELD(E, beam_kind, kC),
                          },
                          RECORD_NESTED(E, beam_section, Section_Fields(1), kC),
                          {
                              RECORD_FIELD(E, welds_ignored, kC),
                              RECORD_FIELD(E, overhang_l_stub, kC),
                              RECORD_FIELD(E, tstub_method, kC),
                              RECORD_FIELD(E, intermediate_stiffener, kC),
                              RECORD_FIELD(E, t_st, kC),
                              RECORD_FIELD(E, p_st, kC),
                              RECORD_FIELD(E, a_st, kC),
                              RECORD_FIELD(E, auto_groups, kC),
                              RECORD_FIELD(E, group_eval, kC),
                              RECORD_FIELD(E, row_bolts, kC),
                              RECORD_FIELD(E, row_kind, kC),
                              RECORD_FIELD(E, rib, kC),
                          },
                          RECORD_NESTED(E, rib_plate, Plate_Fields(), kC),
                          {
                              RECORD_FIELD(E, a_R, kC),
                              RECORD_FIELD(E, c_R, kC),
                              RECORD_FIELD(E, governing_group_rows, kNone),
                              RECORD_FIELD(E, F_row, kNone),
                              RECORD_FIELD(E, l_eff_row, kNone),
                              RECORD_FIELD(E, F_group, kNone),
                              RECORD_FIELD(E, l_eff_group, kNone),
                              RECORD_FIELD(E, l_eff_min_row, kNone),
                              RECORD_FIELD(E, zeta_row, kNone),
                              RECORD_FIELD(E, m2_row, kNone),
                              RECORD_FIELD(E, m_row, kNone),
                              RECORD_FIELD(E, l_eff_groups, kNone),
                              RECORD_FIELD(E, F_groups, kNone),
                              RECORD_FIELD(E, group_first, kNone),
                              RECORD_FIELD(E, group_last, kNone),
                              RECORD_FIELD(E, use_f_u, kC),
                              RECORD_FIELD(E, cleat_leg, kC),
                              RECORD_FIELD(E, weld_both_sides, kC),
                              RECORD_FIELD(E, only_row, kC),
                              RECORD_FIELD(E, distance_check, kC),
                              RECORD_FIELD(E, notes, kNone),
                          },
                      }));
}

}  // namespace
