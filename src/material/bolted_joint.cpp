// Bolted joint record, shear and bearing resistances (EN 1993-1-8):
//
//   shear per plane   F_v,Rd = α_v·f_ub·A / γM2               (Table 3.4)
//     packing plate   β_p = 9·d / (8·d + 3·t_p) ≤ 1            (3.6.1(12))
//     long joint      β_Lf = 1 - (L_j - 15·d)/(200·d), 0.75..1 (3.8)
//   bearing           F_b,Rd = k1·α_b·f_u·d·t / γM2            (Table 3.4)
//     α_b = min(e1/(3·d0), p1/(3·d0) - 1/4, f_ub/f_u, 1)
//     k1  = min(2.8·e2/d0 - 1.7, 1.4·p2/d0 - 1.7, 2.5)
//     single lap, one bolt row: k1·α_b ≤ 1.5                   (3.6.1(10))
//   pin bearing       F_b,Rd = 1.5·t·d·f_y / γM0               (Table 3.10)
//
// k1 is printed as k_m. Oversized holes and holes slotted across the force
// reduce the bearing by 0.8 and 0.6; a bolt in a hole slotted in force
// direction needs neither check. The packing and long-joint reductions apply
// to the bearing as well: the lower value is the safe side.

#include "material/bolted_joint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/case_verdict.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_spacing.h"
#include "material/fastener_tables.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

bool Printing(FILE* list, int level, int least) { return list != nullptr && level >= least; }

double Gamma_M0(const BoltedJoint* joint) { return joint->safety_factors ? joint->safety_factors->gamma_M0 : 0.0; }
double Gamma_M2(const BoltedJoint* joint) { return joint->safety_factors ? joint->safety_factors->gamma_M2 : 0.0; }

// f_ub of the fastener: for a rivet the tensile strength of its material.
double Fastener_f_ub(const FastenerRecord* f) { return f->kind == kFastenerRivet ? f->material.fu : f->f_ub; }

// Δd: the oversized clearance for an oversized hole, else the clearance.
double Clearance_Of(const FastenerRecord* f) {
    return f->hole_kind == kHoleOversized ? f->enlarged_clearance : f->clearance;
}

bool Slotted_In_Force_Direction(const FastenerRecord* f) {
    return f->hole_kind == kHoleShortSlotAlong || f->hole_kind == kHoleLongSlotAlong;
}

bool Large_Clearance(const FastenerRecord* f) {
    return f->hole_kind == kHoleOversized && f->enlarged_clearance > f->clearance + 0.01;
}

// α_v for the thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Thread_Alpha_v(int derived_class) {
    return (derived_class == 0 || derived_class == 2 || derived_class == 5) ? 0.6 : 0.5;
}

// The shear area A and factor α of the fastener, with the strength f that goes
// with them (f_ub, f_ur, f_up); false for a kind without shear resistance.
bool Shear_Area(const BoltedJoint* joint, FILE* list, int level, double* A, double* alpha, double* f_strength) {
    const FastenerRecord* f = &joint->fastener;
    const bool thread = (joint->joint_flags & kJointThreadInShearPlane) != 0;
    const char* dot = Lib_Mult_Dot;
    const bool detail = Printing(list, level, 2);
    switch (f->kind) {
    case kFastenerBolt:
    case kFastenerInjection:
    case kFastenerAnchor:
        *f_strength = f->f_ub;
        if (!thread) {
            *A = f->A;
            *alpha = 0.6;
            if (detail) {
                VuzWrt_Printf(list, cp850("%sSchaft in der Scherfuge:  α╬\\v╬r = %.1lf,  A = %.2lf cm²\n"),
                              Lib_Line_Prefix, *alpha, *A * 0.01);
            }
        } else if (f->kind != kFastenerAnchor) {
            *A = f->A_s;
            *alpha = Thread_Alpha_v(f->derived_class);
            if (detail) {
                VuzWrt_Printf(list, cp850("%sGewinde in der Scherfuge: α╬\\v╬r = %.1lf"), Lib_Line_Prefix, *alpha);
                if (!f->user_strengths) VuzWrt_Printf(list, cp850(" für FK %s"), Bolt_Class_Label(f->class_index));
                VuzWrt_Printf(list, cp850(",  A = %.2lf cm²\n"), *A * 0.01);
            }
        } else {
            const double f_yb = std::clamp(f->f_yb, 235.0, 640.0);
            *A = f->A_s;
            *alpha = 0.44 - 0.0003 * f_yb;
            if (detail) {
                VuzWrt_Printf(list,
                              cp850("%sAnkerschraube:  α╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf "
                                    "N/mm²,  A = %.2lf cm²\n"),
                              Lib_Line_Prefix, dot, *alpha, f_yb, *A * 0.01);
            }
        }
        return true;
    case kFastenerRivet:
        *A = kQuarterPi * f->d0 * f->d0;
        *alpha = 0.6;
        *f_strength = f->material.fu;
        if (detail) {
            VuzWrt_Printf(list, cp850("%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = π%sd╬\\0╬r²/4 = %.2lf cm²\n"),
                          Lib_Line_Prefix, dot, *A * 0.01);
        }
        return true;
    case kFastenerPin: {
        const bool is_bolt = (joint->joint_flags & kJointPinIsBolt) != 0;
        *A = kQuarterPi * f->pin_diameter * f->pin_diameter;
        *alpha = is_bolt ? Thread_Alpha_v(f->derived_class) : 0.6;
        *f_strength = f->material.fu;
        if (detail) {
            VuzWrt_Printf(list, cp850("%sQuerschnittsfläche %s:  A = π%sd²/4 = %.2lf cm²\n"), Lib_Line_Prefix,
                          is_bolt ? "der Schraube" : "des Bolzens", dot, *A * 0.01);
        }
        return true;
    }
    default:
        return false;
    }
}

void Print_Shear_Result(const BoltedJoint* joint, FILE* list, int level, double alpha, double f_strength) {
    const FastenerRecord* f = &joint->fastener;
    const char* dot = Lib_Mult_Dot;
    const char* colon = level >= 2 ? ": " : "";
    const double kN = joint->F_v_Rd * 0.001;
    if (f->kind == kFastenerRivet) {
        VuzWrt_Printf(list,
                      cp850("%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / "
                            "γ╬\\M2╬r = %.2lf kN"),
                      Lib_Line_Prefix, colon, dot, dot, kN);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\ur╬r = %.1lf N/mm²"), f_strength);
    } else if (f->kind == kFastenerPin) {
        VuzWrt_Printf(list,
                      cp850("%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / γ╬\\M2╬r = "
                            "%.2lf kN"),
                      Lib_Line_Prefix, colon, alpha, dot, dot, kN);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\up╬r = %.1lf N/mm²"), f_strength);
    } else {
        VuzWrt_Printf(list, cp850("%sAbschertragfähigkeit"), Lib_Line_Prefix);
        if (joint->shear_planes == 2) VuzWrt_Printf(list, " je Scherfuge%s", colon);
        VuzWrt_Printf(list, cp850(" F╬\\v,Rd╬r = "));
        VuzWrt_Printf(list, cp850("α╬\\v╬r%sf╬\\ub╬r%sA / γ╬\\M2╬r = %.2lf kN"), dot, dot, kN);
        if (level == 1) VuzWrt_Printf(list, cp850(",  α╬\\v╬r = %.2lf"), alpha);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\ub╬r = %.1lf N/mm²"), f_strength);
    }
    VuzWrt_Printf(list, "\n");
}

// β_p of a packing plate thicker than d/3 (EN 1993-1-8, 3.6.1(12)).
double Packing_Factor(double d, double t_p) { return std::min(9.0 * d / (8.0 * d + 3.0 * t_p), 1.0); }

void Apply_Shear_Packing(BoltedJoint* joint, FILE* list, int level, double d) {
    const double t_p = joint->t_packing;
    if (!joint->has_packing || t_p <= 0.01) return;
    const char* name = joint->fastener.kind == kFastenerPin ? "Trennschicht" : "Futterblech";
    if (t_p <= d / 3.0 + 0.001) {
        if (Printing(list, level, 2)) {
            VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, name);
            VuzWrt_Printf(list, cp850(" mit t╬\\p╬r ≤ d/3 = %.1lf mm  ⇒  keine Abminderung\n"), d / 3.0);
        }
        return;
    }
    const double beta_p = Packing_Factor(d, t_p);
    joint->F_v_Rd *= beta_p;
    if (Printing(list, level, 1)) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, name);
        VuzWrt_Printf(list, cp850(" mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor β╬\\p╬r"), t_p,
                      d / 3.0);
        if (level >= 2) VuzWrt_Printf(list, cp850(" = 9%sd/(8%sd+3%st╬\\p╬r)"), dot, dot, dot);
        VuzWrt_Printf(list, cp850(" = %.2lf  ⇒  F╬\\v,Rd╬r = %.3lf kN\n"), beta_p, joint->F_v_Rd * 0.001);
    }
}

// α_b in force direction at one plate (end distance e1 of that plate).
double Bearing_Alpha_b(const BoltedJoint* joint, FILE* list, int level, double e1, double d0, double f_u,
                       bool stainless) {
    const FastenerRecord* f = &joint->fastener;
    const double p1 = joint->p1;
    const char* which = f->kind == kFastenerRivet ? "r Niet" : " Schraube";
    const char* dot = Lib_Mult_Dot;
    const bool detail = Printing(list, level, 2);
    const bool inner = p1 > 0.1;
    const bool end = e1 > 0.1;
    // f_u = 0 leaves the strength ratio out: the resistance is 0 anyway.
    const double ratio = f_u > 0.001 ? Fastener_f_ub(f) / f_u : 1.0;
    // EN 1993-1-8 Table 3.4: without an end distance or a pitch in the force
    // direction there is no alpha_d, but the bolt's strength still limits
    // the bearing: alpha_b = min(f_ub / f_u, 1.0).
    if (!inner && !end) {
        const double alpha_b = std::min(ratio, 1.0);
        if (detail) {
            VuzWrt_Printf(list,
                          cp850("%sin Kraftrichtung wirkend:  α╬\\b╬r = %.2lf  (der kleinere Wert von  "
                                "f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"),
                          Lib_Line_Prefix, alpha_b, ratio);
        }
        return alpha_b;
    }
    double alpha_b = 1.0;
    if (inner) {
        const double alpha_d_i = p1 / (3.0 * d0) - 0.25;
        alpha_b = std::min(alpha_b, alpha_d_i);
        if (detail) {
            VuzWrt_Printf(list,
                          cp850("%sin Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  "
                                "(innen liegende%s)\n"),
                          Lib_Line_Prefix, dot, alpha_d_i, which);
        }
    }
    if (end) {
        const double alpha_d_a = e1 / (3.0 * d0);
        alpha_b = std::min(alpha_b, alpha_d_a);
        if (detail) {
            VuzWrt_Printf(list,
                          cp850("%sin Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  "
                                "(am Rand liegende%s)\n"),
                          Lib_Line_Prefix, dot, alpha_d_a, which);
        }
    }
    alpha_b = std::min(alpha_b, ratio);
    if (detail) {
        VuzWrt_Printf(list,
                      cp850("%s  ⇒  α╬\\b╬r = %.2lf  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  "
                            "oder  1.0)\n"),
                      Lib_Line_Prefix, alpha_b, ratio);
        if (stainless) {
            VuzWrt_Printf(list,
                          cp850("%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ≤ f╬\\u╬r  "
                                "(Edelstahl)\n"),
                          Lib_Line_Prefix, dot, dot, f_u);
        }
    }
    return alpha_b;
}

// k1 (printed k_m) across the force direction.
double Bearing_k_m(const BoltedJoint* joint, FILE* list, int level, double d0) {
    const double p2 = joint->p2;
    const double e2 = joint->e2;
    const char* which = joint->fastener.kind == kFastenerRivet ? "r Niet" : " Schraube";
    const char* dot = Lib_Mult_Dot;
    const bool detail = Printing(list, level, 2);
    if (!(p2 > 0.1 || e2 > 0.1)) {
        if (detail) VuzWrt_Printf(list, cp850("%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n"), Lib_Line_Prefix, 2.5);
        return 2.5;
    }
    double k_m = 2.5;
    const bool inner = p2 > 0.001;
    const double k_m_i = 1.4 * p2 / d0 - 1.7;
    if (inner) {
        k_m = std::min(k_m, k_m_i);
        if (detail) {
            VuzWrt_Printf(list,
                          cp850("%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  "
                                "(innen liegende%s)\n"),
                          Lib_Line_Prefix, dot, k_m_i, which);
        }
    }
    if (e2 > 0.001) {
        const double k_m_a = 2.8 * e2 / d0 - 1.7;
        k_m = std::min(k_m, k_m_a);
        if (detail) {
            char terms[160];
            std::snprintf(terms, sizeof terms, cp850("2.8%se╬\\2╬r/d╬\\0╬r-1.7"), dot);
            if (inner) {
                const size_t used = std::strlen(terms);
                std::snprintf(terms + used, sizeof terms - used, cp850(", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7"), dot);
            }
            VuzWrt_Printf(list,
                          cp850("%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand "
                                "liegende%s)\n"),
                          Lib_Line_Prefix, terms, inner ? std::min(k_m_a, k_m_i) : k_m_a, which);
        }
    }
    if (detail) {
        VuzWrt_Printf(list, cp850("%s  ⇒  k╬\\m╬r = %.2lf  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"),
                      Lib_Line_Prefix, k_m);
    }
    return k_m;
}

}  // namespace

void Init_Bolted_Joint(BoltedJoint* joint) {
    if (joint == nullptr) return;
    *joint = BoltedJoint{};
    Init_Fastener(&joint->fastener);
    Init_Plate(&joint->plate1);
    Init_Plate(&joint->plate2);
    joint->shear_category = 1;
    joint->tension_category = 4;
    joint->shear_planes = 1;
    joint->check_punching = 1;
    joint->check_shear = 1;
    joint->check_bearing = 1;
    joint->check_slip = 1;
    joint->check_net_section = 1;
    joint->check_tension = 1;
    joint->safety_factors = nullptr;
}

namespace {

constexpr int kJointBlockVersion = 7;

// What the block reader does with a version-0 t2: one text per joint kind.
const char* const kPinT2Halved = cp850(
    "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
    "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert");
const char* const kDoubleShearT2Halved = cp850(
    "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
    "Änderung in der Eingabe der Dicke von Blech 2:\n"
    "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert");

}  // namespace

void Copy_Bolted_Joint(const BoltedJoint* source, BoltedJoint* dest) {
    if (dest == nullptr) return;
    Init_Bolted_Joint(dest);
    if (source == nullptr) return;
    Copy_Fastener(&source->fastener, &dest->fastener);
    Copy_Plate(&source->plate1, &dest->plate1);
    Copy_Plate(&source->plate2, &dest->plate2);
    dest->has_packing = source->has_packing;
    dest->t_packing = source->t_packing;
    dest->shear_category = source->shear_category;
    dest->tension_category = source->tension_category;
    dest->joint_flags = source->joint_flags;
    dest->e1_1 = source->e1_1;
    dest->e1_2 = source->e1_2;
    dest->e2 = source->e2;
    dest->p1 = source->p1;
    dest->p2 = source->p2;
    dest->no_distance_check = source->no_distance_check;
    dest->a_net_slip = source->a_net_slip;
    dest->shear_planes = source->shear_planes;
    dest->slip_class = source->slip_class;
    dest->pin_gap = source->pin_gap;
    dest->pin_geometry = source->pin_geometry;
    dest->check_punching = source->check_punching;
    dest->check_shear = source->check_shear;
    dest->check_bearing = source->check_bearing;
    dest->slot_bearing_percent = source->slot_bearing_percent;
    dest->check_slip = source->check_slip;
    dest->check_net_section = source->check_net_section;
    dest->check_tension = source->check_tension;
    dest->check_block_tearing = source->check_block_tearing;
    dest->a_nt = source->a_nt;
    dest->a_nv = source->a_nv;
    dest->check_angle = source->check_angle;
    dest->bolts_per_row = source->bolts_per_row;
    dest->a_net_angle = source->a_net_angle;
    dest->l_j = source->l_j;
    dest->f_v_ed = source->f_v_ed;
    dest->f_v_ed_ser = source->f_v_ed_ser;
    dest->sum_f_v_ed = source->sum_f_v_ed;
    dest->f_t_ed = source->f_t_ed;
    dest->f_t_ed_ser = source->f_t_ed_ser;
    dest->v_eff_ed = source->v_eff_ed;
    dest->n_ed = source->n_ed;
    dest->m_ed = source->m_ed;
    dest->further_force = source->further_force;
}

int Write_Bolted_Joint(FILE* file, const BoltedJoint* joint) {
    if (file == nullptr || joint == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kJointBlockVersion) < 0) return 1;
    if (Write_Fastener(file, &joint->fastener)) return 1;
    if (Write_Plate(file, &joint->plate1)) return 1;
    if (Write_Plate(file, &joint->plate2)) return 1;
    PlateRecord packing;
    Init_Plate(&packing);
    packing.t = joint->t_packing;
    if (Write_Plate(file, &packing)) return 1;
    const BoltedJoint& j = *joint;
    if (Stream_Printf(file,
                      " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n"
                      " %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n",
                      j.shear_category, j.tension_category, j.f_v_ed, j.f_v_ed_ser, j.sum_f_v_ed, j.f_t_ed,
                      j.f_t_ed_ser, j.v_eff_ed, static_cast<int>(j.joint_flags), j.e1_1, j.e2, j.p1, j.p2, 0,
                      j.a_net_slip, j.shear_planes, j.slip_class, j.check_block_tearing, j.a_nt, j.a_nv,
                      j.check_angle, j.bolts_per_row, j.n_ed, j.a_net_angle, j.pin_gap, j.pin_geometry,
                      j.check_punching) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %d", j.no_distance_check) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d %d %d %d", j.check_shear, j.check_bearing, j.check_slip, j.check_net_section,
                      j.check_tension, j.has_packing) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %lf %lf", j.e1_2, j.l_j) < 0) return 1;
    if (Stream_Printf(file, " %lf %d %lf %lf", 0.0, 0, 0.0, 0.0) < 0) return 1;
    Stream_Printf(file, "\n");
    return 0;
}

int Read_Bolted_Joint(FILE* file, BoltedJoint* joint, int show) {
    if (file == nullptr || joint == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kJointBlockVersion, 0)) return 1;

    Init_Bolted_Joint(joint);
    BoltedJoint& j = *joint;
    if (Read_Fastener(file, &j.fastener)) return 1;
    if (Read_Plate(file, &j.plate1)) return 1;
    if (Read_Plate(file, &j.plate2)) return 1;
    PlateRecord packing;
    Init_Plate(&packing);
    if (Read_Plate(file, &packing)) return 1;
    j.t_packing = packing.t;

    int flags = 0, reserved = 0;
    if (Scan_File(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf%lf%d%lf%d%d%d%lf%lf%d%d%lf%lf%lf%d%d",
                  &j.shear_category, &j.tension_category, &j.f_v_ed, &j.f_v_ed_ser, &j.sum_f_v_ed, &j.f_t_ed,
                  &j.f_t_ed_ser, &j.v_eff_ed, &flags, &j.e1_1, &j.e2, &j.p1, &j.p2, &reserved, &j.a_net_slip,
                  &j.shear_planes, &j.slip_class, &j.check_block_tearing, &j.a_nt, &j.a_nv, &j.check_angle,
                  &j.bolts_per_row, &j.n_ed, &j.a_net_angle, &j.pin_gap, &j.pin_geometry,
                  &j.check_punching) != 27) {
        return 1;
    }
    j.joint_flags = static_cast<unsigned>(flags);

    if (version == 0) {
        // Older files held both outer plates of the connection section in t2.
        const char* note = nullptr;
        if (j.fastener.kind == kFastenerPin) {
            note = kPinT2Halved;
        } else if (j.shear_planes == 2) {
            note = kDoubleShearT2Halved;
        }
        if (note != nullptr) {
            j.plate2.t *= 0.5;
            if (show && !Batch_Mode) PrintMessage("%s", note);
        }
        j.no_distance_check = 0;
    } else if (Scan_File(file, "%d", &j.no_distance_check) != 1) {
        return 1;
    }
    if (version >= 2 && Scan_File(file, "%d%d%d%d%d", &j.check_shear, &j.check_bearing, &j.check_slip,
                                  &j.check_net_section, &j.check_tension) != 5) {
        return 1;
    }
    if (version <= 2) {
        j.has_packing = j.t_packing > 0.1 ? 1 : 0;
    } else if (Scan_File(file, "%d", &j.has_packing) != 1) {
        return 1;
    }
    if (version <= 3) {
        j.e1_2 = j.e1_1;
    } else if (Scan_File(file, "%lf", &j.e1_2) != 1) {
        return 1;
    }
    if (version >= 5 && Scan_File(file, "%lf", &j.l_j) != 1) return 1;
    double spare_a = 0.0, spare_c = 0.0, spare_d = 0.0;
    int spare_b = 0;
    if (version >= 6 && Scan_File(file, "%lf %d %lf", &spare_a, &spare_b, &spare_c) != 3) return 1;
    if (version >= 7 && Scan_File(file, "%lf", &spare_d) != 1) return 1;
    return 0;
}

double Joint_Fastener_Diameter(const FastenerRecord* f) {
    if (f == nullptr) return 0.0;
    if (f->kind == kFastenerRivet) return f->d0;
    if (f->kind == kFastenerPin) return f->pin_diameter;
    return f->d;
}

int Hole_Reduction_Factor(const FastenerRecord* f, double* factor) {
    int reduce = 0;
    if (f != nullptr) {
        const int c = f->derived_class;
        const bool reducing_class = c == 1 || c == 3 || c == 4 || c == 5 || c == 6;
        const double delta_d = Clearance_Of(f);
        if (f->kind == kFastenerBolt && f->nonstandard_size && (f->derived_size == 4 || f->derived_size == 12) &&
            delta_d > 1.001 && delta_d < 2.001) {
            reduce = reducing_class ? 1 : 0;
        } else if (f->two_mm_clearance && reducing_class) {
            reduce = 1;
        }
    }
    if (factor) *factor = reduce ? 0.85 : 1.0;
    return reduce;
}

std::string Clearance_Rule_Title(const FastenerRecord* f) {
    const long size = std::lround(Joint_Fastener_Diameter(f));
    return "M" + std::to_string(size) + cp850("-Schraube mit vergrößertem Lochspiel von maximal 2 mm");
}

double Long_Joint_Reduction(const char* subscript, FILE* list, int level, double p1, double L_j, double d,
                            double F) {
    // Without a diameter β_Lf is not defined; nothing to reduce then.
    if (!(p1 > 0.1 && L_j > p1 + 0.001) || d < 0.001) return F;
    const double beta_Lf = 1.0 - (L_j - 15.0 * d) / (200.0 * d);
    const bool print = Printing(list, level, 1);
    const char* dot = Lib_Mult_Dot;
    if (print) {
        VuzWrt_Printf(list, "%slanger Anschluss in Kraftrichtung:  ", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("β╬\\Lf╬r"));
        if (level >= 2) VuzWrt_Printf(list, cp850(" = 1-(L╬\\j╬r-15%sd)/(200%sd)"), dot, dot);
        VuzWrt_Printf(list, " = %.3lf", (level == 1 && beta_Lf < 0.75) ? 0.75 : beta_Lf);
    }
    if (beta_Lf >= 1.0 - 0.001) {
        if (print) {
            if (level >= 2) VuzWrt_Printf(list, cp850(" ≥ 1"));
            VuzWrt_Printf(list, cp850("  ⇒  keine Abminderung\n"));
        }
        return F;
    }
    double beta = beta_Lf;
    if (beta_Lf < 0.75) {
        beta = 0.75;
        if (print && level >= 2) VuzWrt_Printf(list, cp850(" < 0.75 = β╬\\Lf╬r"));
    }
    const double reduced = beta * F;
    if (print) {
        VuzWrt_Printf(list, cp850("  ⇒  F╬\\%s,Rd╬r = β╬\\Lf╬r%s%.2lf = %.2lf kN\n"), subscript ? subscript : "", dot,
                      F * 0.001, reduced * 0.001);
    }
    return reduced;
}

int Fastener_Shear_Resistance(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    FastenerRecord* f = &joint->fastener;
    joint->F_v_Rd = 0.0;

    double factor = 1.0;
    const int reduce = Hole_Reduction_Factor(f, &factor);

    if (f->kind == kFastenerBolt || f->kind == kFastenerInjection) {
        if (Large_Clearance(f) && !reduce) {
            if (Printing(list, level, 1)) {
                Print_Purple_Note_Line(
                    list, cp850("Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"));
            }
            return 0;
        }
        if (f->kind == kFastenerBolt && Slotted_In_Force_Direction(f)) {
            if (Printing(list, level, 2)) {
                VuzWrt_Printf(list, cp850("%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n"),
                              Lib_Line_Prefix);
            }
            return 0;
        }
    }

    double A = 0.0, alpha = 0.0, f_strength = 0.0;
    if (!Shear_Area(joint, list, level, &A, &alpha, &f_strength)) return 0;

    // Without γM2 there is no design resistance.
    const double gamma_M2 = Gamma_M2(joint);
    joint->F_v_Rd = gamma_M2 >= 0.001 ? alpha * f_strength * A / gamma_M2 : 0.0;
    if (Printing(list, level, 1)) Print_Shear_Result(joint, list, level, alpha, f_strength);

    if (f->kind == kFastenerAnchor) return Verdict_Not_Determinable(joint->F_v_Rd) ? 1 : 0;

    const double d = Joint_Fastener_Diameter(f);
    const bool pin = f->kind == kFastenerPin;
    if (!pin || (joint->joint_flags & kJointPinIsBolt)) Apply_Shear_Packing(joint, list, level, d);
    if (pin) return Verdict_Not_Determinable(joint->F_v_Rd) ? 1 : 0;

    if (reduce) {
        const double before = joint->F_v_Rd;
        joint->F_v_Rd *= factor;
        if (Printing(list, level, 1) && factor < 0.999) {
            VuzWrt_Printf(list, "%s%s:  ", Lib_Line_Prefix, Clearance_Rule_Title(&joint->fastener).c_str());
            VuzWrt_Printf(list, cp850("F╬\\v,Rd╬r = %.2lf%s%.2lf = %.2lf kN\n"), factor, Lib_Mult_Dot,
                          before * 0.001, joint->F_v_Rd * 0.001);
        }
    }
    joint->F_v_Rd = Long_Joint_Reduction("v", list, level, joint->p1, joint->l_j, d, joint->F_v_Rd);
    return Verdict_Not_Determinable(joint->F_v_Rd) ? 1 : 0;
}

namespace {

// The reductions of oversized and slotted holes (bolts, injection and anchor
// bolts); the lines follow when the result line was printed.
double Apply_Hole_Kind(const BoltedJoint* joint, double F, FILE* list, bool print) {
    const FastenerRecord* f = &joint->fastener;
    if (f->hole_kind == kHoleOversized) {
        if (Large_Clearance(f) && !Hole_Reduction_Factor(f, nullptr)) {
            F *= 0.8;
            if (print) {
                VuzWrt_Printf(list,
                              cp850("%sGroßes Lochspiel  ⇒  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                                    "(F╬\\b,Rd╬r = %.2lf kN)\n"),
                              Lib_Line_Prefix, F * 0.001);
            }
        }
    } else if (f->hole_kind == kHoleShortSlotAcross || f->hole_kind == kHoleLongSlotAcross) {
        F *= 0.6;
        if (print) {
            VuzWrt_Printf(list,
                          cp850("%sLangloch quer zur Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit 0.6 "
                                "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"),
                          Lib_Line_Prefix, F * 0.001);
        }
    } else if (Slotted_In_Force_Direction(f)) {
        const double r = joint->slot_bearing_percent;
        if (r > 99.9) {
            if (print) {
                VuzWrt_Printf(list, cp850("%sLangloch in Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird voll "
                                          "angesetzt\n"),
                              Lib_Line_Prefix);
            }
        } else if (r >= 0.1) {
            F *= r / 100.0;
            if (print) {
                VuzWrt_Printf(list,
                              cp850("%sLangloch in Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit %.1lf "
                                    "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"),
                              Lib_Line_Prefix, r / 100.0, F * 0.001);
            }
        } else {
            F = 0.0;
            if (print) {
                VuzWrt_Printf(list,
                              cp850("%sLangloch in Kraftrichtung  ⇒  keine Lochleibungstragfähigkeit "
                                    "(F╬\\b,Rd╬r = 0)\n"),
                              Lib_Line_Prefix);
            }
        }
    }
    return F;
}

double Apply_Bearing_Packing(const BoltedJoint* joint, double F, FILE* list, int level, double d) {
    if (!joint->has_packing) return F;
    const double t_p = joint->t_packing;
    if (t_p <= d / 3.0 + 0.001) {
        if (Printing(list, level, 2)) {
            VuzWrt_Printf(list, cp850("%sFutterblech mit t╬\\p╬r ≤ d/3 = %.1lf mm  ⇒  keine Abminderung\n"),
                          Lib_Line_Prefix, d / 3.0);
        }
        return F;
    }
    const double beta_p = Packing_Factor(d, t_p);
    F *= beta_p;
    if (Printing(list, level, 1)) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list, cp850("%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  β╬\\p╬r"),
                      Lib_Line_Prefix, t_p, d / 3.0);
        if (level >= 2) VuzWrt_Printf(list, cp850(" = 9%sd/(8%sd+3%st╬\\p╬r)"), dot, dot, dot);
        VuzWrt_Printf(list, cp850(" = %.3lf  ⇒  F╬\\b,Rd╬r = %.2lf kN\n"), beta_p, F * 0.001);
    }
    return F;
}

int Pin_Bearing_Resistance(BoltedJoint* joint, const PlateRecord* p, double t, double* result, FILE* list,
                           int level) {
    const FastenerRecord* f = &joint->fastener;
    const double f_y_min = std::min(p->material.fy, f->material.fy);
    const double d = f->pin_diameter;
    const double gamma_M0 = Gamma_M0(joint);
    const double F = gamma_M0 >= 0.001 ? 1.5 * t * d * f_y_min / gamma_M0 : 0.0;
    if (Printing(list, level, 1)) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list,
                      cp850("%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / γ╬\\M0╬r = "
                            "%.2lf kN"),
                      Lib_Line_Prefix, level >= 2 ? ": " : "", dot, dot, dot, F * 0.001);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"), f_y_min, t);
        VuzWrt_Printf(list, "\n");
    }
    *result = F;
    return Verdict_Not_Determinable(F) ? 1 : 0;
}

}  // namespace

int Fastener_Bearing_Resistance(BoltedJoint* joint, FILE* list, int level, int plate) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    const bool second = plate == 2;
    const PlateRecord* p = second ? &joint->plate2 : &joint->plate1;
    double* result = second ? &joint->F_b_Rd_2 : &joint->F_b_Rd_1;

    double t = p->t;
    if (f->kind == kFastenerBolt && f->threaded_hole && second) t = f->embedment_depth;
    if (f->kind == kFastenerPin) return Pin_Bearing_Resistance(joint, p, t, result, list, level);
    if (f->kind < kFastenerBolt || f->kind > kFastenerAnchor) return 0;

    // Countersunk bolts lose half the countersink depth of the plate; with two
    // shear planes the inner plate keeps its thickness.
    bool countersink_deducted = false;
    if (f->countersunk && (f->kind == kFastenerBolt || f->kind == kFastenerAnchor)) {
        const double own = second ? f->nut_countersink : f->head_countersink;
        double k = own;
        if (joint->shear_planes == 2) {
            if (!second) {
                k = 0.0;
            } else if (own > 0.001) {
                k = std::max(f->head_countersink, f->nut_countersink);
            }
        }
        t -= k / 2.0;
        countersink_deducted = k > 0.001;
    }

    if (f->kind == kFastenerBolt && Slotted_In_Force_Direction(f)) {
        if (Printing(list, level, 2)) {
            VuzWrt_Printf(list, cp850("%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n"),
                          Lib_Line_Prefix);
        }
        *result = 0.0;
        return 0;
    }

    double f_u = p->material.fu;
    const bool stainless = f->kind == kFastenerBolt && f->class_index > 6;
    if (stainless) f_u = std::min(0.5 * p->material.fy + 0.6 * f_u, f_u);

    // A hole without a diameter has no bearing resistance.
    const double d0 = Fastener_Hole_Diameter(f);
    if (d0 < 0.001) {
        *result = 0.0;
        return 0;
    }
    const double d = Joint_Fastener_Diameter(f);
    const double e1 = second ? joint->e1_2 : joint->e1_1;
    const double alpha_b = Bearing_Alpha_b(joint, list, level, e1, d0, f_u, stainless);
    const double k_m = Bearing_k_m(joint, list, level, d0);

    double product = k_m * alpha_b;
    const bool single_lap = (f->kind == kFastenerBolt || f->kind == kFastenerInjection) && joint->p1 < 0.001 &&
                            joint->shear_planes == 1 && (joint->joint_flags & kJointSingleLapOneRow);
    const char* dot = Lib_Mult_Dot;
    if (single_lap) {
        if (Printing(list, level, 2)) {
            VuzWrt_Printf(list,
                          cp850("%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                                "k╬\\m╬r%sα╬\\b╬r = %.2lf %s 1.5"),
                          Lib_Line_Prefix, dot, product, Informing_Sign_LE(product, 1.5));
            if (product > 1.5) VuzWrt_Printf(list, cp850("  ⇒  k╬\\m╬r%sα╬\\b╬r = %.2lf"), dot, 1.5);
            VuzWrt_Printf(list, "\n");
        }
        product = std::min(product, 1.5);
    }

    const double gamma_M2 = Gamma_M2(joint);
    double F = gamma_M2 >= 0.001 ? product * f_u * d * t / gamma_M2 : 0.0;
    const bool print = Printing(list, level, 1);
    if (print) {
        VuzWrt_Printf(list,
                      cp850("%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%sα╬\\b╬r%sf╬\\u╬r%sd%st) / "
                            "γ╬\\M2╬r = %.2lf kN"),
                      Lib_Line_Prefix, level >= 2 ? ": " : "", dot, dot, dot, dot, F * 0.001);
        if (level == 1) {
            if (single_lap) {
                VuzWrt_Printf(list, cp850(",  k╬\\m╬r%sα╬\\b╬r = %.2lf"), dot, product);
            } else {
                VuzWrt_Printf(list, cp850(",  k╬\\m╬r = %.2lf,  α╬\\b╬r = %.2lf"), k_m, alpha_b);
            }
        } else {
            VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"), f_u, stainless ? " (s.o.)" : "",
                          t);
            if (countersink_deducted) {
                VuzWrt_Printf(list, " (Senkschraube)");
            } else {
                VuzWrt_Printf(list, ",  d = %.1lf mm", d);
            }
        }
        VuzWrt_Printf(list, "\n");
    }

    if (f->kind != kFastenerRivet) F = Apply_Hole_Kind(joint, F, list, print);
    if (f->kind != kFastenerAnchor) F = Apply_Bearing_Packing(joint, F, list, level, d);
    F = Long_Joint_Reduction("b", list, level, joint->p1, joint->l_j, d, F);
    *result = F;
    return Verdict_Not_Determinable(F) ? 1 : 0;
}
