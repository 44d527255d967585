// The hand-written copy, comparison, writer and reader of the weld and the
// weld-joint records against field tables written from the structs and the
// records' contracts (see support/record_fields.h).

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
