// Weld joint records: initial values, copy and the text block with the
// conversion of older blocks.

#include "component/weld_joint_record.h"

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "platform/window/messages.h"

namespace {

constexpr int kWeldJointBlockVersion = 7;

// Messages of the reader are suppressed where the version check is quiet.
bool Reader_May_Talk() { return !Batch_Mode; }

}  // namespace

void Init_Weld_Joint(WeldJointRecord* joint) {
    if (joint == nullptr) return;
    Init_Weld(&joint->weld);
    Init_Plate(&joint->plate1);
    Init_Plate(&joint->plate2);
    joint->side = 0;
    joint->has_packing = 0;
    joint->t_p = 0.0;
    joint->flags = 0;
    joint->method = 0;
    joint->N_Ed = joint->M_p_Ed = joint->M_s_Ed = joint->V_p_Ed = joint->V_s_Ed = 0.0;
    joint->F_sig = joint->F_tau_s = joint->F_tau_p = 0.0;
    joint->sig_s = joint->tau_s = joint->tau_p = 0.0;
    joint->F_w_Ed = joint->sig_w_Ed = 0.0;
    joint->reserved_int = 0;
    joint->reserved_real = 0.0;
    joint->print_material = 0;
    joint->verify = 0;
    joint->print_summary = 0;
    joint->skip_input_check = 0;
    joint->safety = nullptr;
    joint->l_eff = 0.0;
}

void Copy_Weld_Joint(const WeldJointRecord* source, WeldJointRecord* dest) {
    if (dest == nullptr) return;
    Init_Weld_Joint(dest);
    if (source == nullptr) return;
    dest->side = source->side;
    dest->has_packing = source->has_packing;
    dest->flags = source->flags;
    dest->method = source->method;
    dest->N_Ed = source->N_Ed;
    dest->M_p_Ed = source->M_p_Ed;
    dest->M_s_Ed = source->M_s_Ed;
    dest->V_p_Ed = source->V_p_Ed;
    dest->V_s_Ed = source->V_s_Ed;
    dest->F_sig = source->F_sig;
    dest->F_tau_s = source->F_tau_s;
    dest->F_tau_p = source->F_tau_p;
    dest->sig_s = source->sig_s;
    dest->tau_s = source->tau_s;
    dest->tau_p = source->tau_p;
    dest->F_w_Ed = source->F_w_Ed;
    dest->sig_w_Ed = source->sig_w_Ed;
    Copy_Weld(&source->weld, &dest->weld);
    Copy_Plate(&source->plate1, &dest->plate1);
    Copy_Plate(&source->plate2, &dest->plate2);
    dest->t_p = source->t_p;
    dest->reserved_int = source->reserved_int;
    dest->reserved_real = source->reserved_real;
}

int Write_Weld_Joint(FILE* stream, const WeldJointRecord* joint) {
    if (stream == nullptr || joint == nullptr) return 1;
    if (Stream_Printf(stream, " %d\n", kWeldJointBlockVersion) < 0) return 1;
    if (Write_Weld(stream, &joint->weld) != 0) return 1;
    if (Write_Plate(stream, &joint->plate1) != 0) return 1;
    if (Write_Plate(stream, &joint->plate2) != 0) return 1;
    PlateRecord packing;
    Init_Plate(&packing);
    packing.t = joint->t_p;
    if (Write_Plate(stream, &packing) != 0) return 1;
    if (Stream_Printf(stream, " %d %d %lf %lf %lf %lf %lf %lf %lf", joint->flags, joint->method, joint->N_Ed,
                      joint->V_p_Ed, joint->M_s_Ed, joint->V_s_Ed, joint->F_sig, joint->F_tau_s, joint->F_tau_p) < 0) {
        return 1;
    }
    if (Stream_Printf(stream, " %lf %lf %lf %lf %lf %d %d", joint->sig_s, joint->tau_s, joint->tau_p, joint->F_w_Ed,
                      joint->sig_w_Ed, joint->side, joint->has_packing) < 0) {
        return 1;
    }
    if (Stream_Printf(stream, " %lf %d %lf\n", joint->M_p_Ed, joint->reserved_int, joint->reserved_real) < 0) return 1;
    return 0;
}

int Read_Weld_Joint(FILE* stream, WeldJointRecord* joint) {
    if (stream == nullptr || joint == nullptr) return 1;
    int version = 0;
    if (Scan_File(stream, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kWeldJointBlockVersion, 0)) return 1;
    if (Read_Weld(stream, &joint->weld) != 0) return 1;
    if (Read_Plate(stream, &joint->plate1) != 0) return 1;
    if (Read_Plate(stream, &joint->plate2) != 0) return 1;
    PlateRecord packing;
    Init_Plate(&packing);
    if (Read_Plate(stream, &packing) != 0) return 1;
    joint->t_p = packing.t;

    if (Scan_File(stream, "%d%d%lf%lf%lf", &joint->flags, &joint->method, &joint->N_Ed, &joint->V_p_Ed,
                    &joint->M_s_Ed) != 5) {
        return 1;
    }
    double sixth = 0.0;
    if (Scan_File(stream, "%lf", &sixth) != 1) return 1;
    if (version == 0) {
        joint->weld.l_w = sixth;  // version 0 kept the weld length here
        joint->V_s_Ed = 0.0;
    } else {
        joint->V_s_Ed = sixth;
    }
    if (Scan_File(stream, "%lf%lf%lf", &joint->F_sig, &joint->F_tau_s, &joint->F_tau_p) != 3) return 1;
    if (Scan_File(stream, "%lf%lf%lf%lf%lf", &joint->sig_s, &joint->tau_s, &joint->tau_p, &joint->F_w_Ed,
                    &joint->sig_w_Ed) != 5) {
        return 1;
    }

    const int packing_from_thickness = joint->t_p > 0.1 ? 1 : 0;
    if (version < 2) {
        joint->side = 0;
        joint->has_packing = packing_from_thickness;
    } else {
        if (Scan_File(stream, "%d", &joint->side) != 1) return 1;
        if (version < 6) joint->side = joint->side == 0 ? 1 : 0;
        if (version == 2) joint->has_packing = packing_from_thickness;
    }
    if (version >= 3 && Scan_File(stream, "%d", &joint->has_packing) != 1) return 1;
    if (version >= 4 && Scan_File(stream, "%lf", &joint->M_p_Ed) != 1) return 1;
    if (version >= 7 && Scan_File(stream, "%d%lf", &joint->reserved_int, &joint->reserved_real) != 2) return 1;

    if (version < 5 && joint->side == 0 && joint->method == kWeldForcesPerLength) {
        // Older programs stored the forces of a both-sided weld per half weld.
        joint->F_sig *= 2.0;
        joint->F_tau_s *= 2.0;
        joint->F_tau_p *= 2.0;
        joint->F_w_Ed *= 2.0;
        if (Reader_May_Talk()) {
            PrintMessage("%s", cp850("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                                     "Nahtlänge bezogen. ***"));
        }
    }
    if (joint->verify && joint->method == kWeldForcesAsJointForces && joint->side > 0 &&
        !(joint->flags & kWeldJointEccentric) && Reader_May_Talk()) {
        PrintMessage("%s", cp850("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt "
                                 "immer berücksichtigt"));
    }
    joint->flags |= kWeldJointEccentric;
    return 0;
}
