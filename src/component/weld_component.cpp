// Basic component 19: weld.

#include "component/weld_component.h"

#include <algorithm>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "component/weld_joint_design.h"
#include "component/weld_joint_record.h"
#include "component/weld_limits.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/safety_factor_set.h"

namespace {

constexpr int kBlockVersion = 4;
constexpr int kPlateCheckFlags = kPlateThickness | kPlateMaterial;
constexpr int kPlatePrintFlags = kPlateThickness | kPlateBetaW | kPlateMaterial;

bool Fillet_With_Packing(const WeldComponent* c) {
    return c->weld.kind == kWeldFillet && c->packing && c->t_packing > 0.1;
}

bool Both_Sided_Fillet(const WeldComponent* c) { return c->weld.kind == kWeldFillet && c->side == 0; }

// The throat against the one a packing plate requires; 1 when it is short.
int Packing_Throat_Check(const WeldComponent* c, const WeldJointRecord* joint, FILE* list) {
    if (!(c->weld.kind == kWeldFillet && joint->has_packing && joint->a_req > 0.001)) return 0;
    const double a = joint->weld.a;
    const double ratio = a < 0.001 ? 1000.0 : joint->a_req / a;
    const bool ok = ratio <= 1.001;
    if (list) {
        Component_Indent(0.3);
        VuzWrt_Printf(list, cp850("%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"), Lib_Line_Prefix, a,
                      Decided_Sign_GE(ok, a, joint->a_req), joint->a_req);
        VuzWrt_Printf(list, "  %s\n", ok ? Mark_Ok() : Mark_Not_Ok());
        Component_Indent(-0.3);
    }
    return ok ? 0 : 1;
}

int Directional_Result(WeldComponent* c, const WeldJointRecord* joint, FILE* list, int level, int throat_failed) {
    c->f_1w_d = joint->f_1w_d;
    c->f_2w_d = joint->f_2w_d;
    if (Component_Verdict(list, std::min(c->f_1w_d, c->f_2w_d)) != 0) return 1;
    if (throat_failed) return 1;
    if (Both_Sided_Fillet(c)) {
        c->f_1w_d *= 2.0;
        c->f_2w_d *= 2.0;
        if (list && level == 1) {
            VuzWrt_Printf(list, cp850("%sGesamt f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"), Lib_Line_Prefix,
                          c->f_1w_d, c->f_2w_d);
        } else if (list && level >= 2) {
            Component_Indent(0.3);
            VuzWrt_Printf(list, cp850("%sbeidseitige Naht  ⇒  2%sf╬\\1w,d╬r = %.1lf N/mm²"), Lib_Line_Prefix,
                          Lib_Mult_Dot, c->f_1w_d);
            VuzWrt_Printf(list, cp850(", 2%sf╬\\2w,d╬r = %.1lf N/mm²\n"), Lib_Mult_Dot, c->f_2w_d);
            Component_Indent(-0.3);
        }
    }
    return 0;
}

int Simplified_Result(WeldComponent* c, const WeldJointRecord* joint, FILE* list, int level, int throat_failed) {
    c->F_w_Rd = joint->F_w_Rd;
    if (Component_Verdict(list, c->F_w_Rd) != 0) return 1;
    if (throat_failed) return 1;
    const bool with_length = c->weld.l_w > 0.001;
    if (with_length) {
        c->F_w_Rd = c->F_w_Rd * joint->l_eff * 0.001;
        if (list && level >= 2) {
            Component_Indent(0.3);
            VuzWrt_Printf(list, cp850("%sNahtlänge l╬\\eff╬r = %.1lf mm  ⇒  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"),
                          Lib_Line_Prefix, joint->l_eff, Lib_Mult_Dot, c->F_w_Rd * 0.001);
            Component_Indent(-0.3);
        }
    }
    if (Both_Sided_Fillet(c)) {
        c->F_w_Rd *= 2.0;
        if (list && level >= 2) {
            Component_Indent(0.3);
            VuzWrt_Printf(list, cp850("%sbeidseitige Naht  ⇒  2%sF╬\\w,Rd╬r ="), Lib_Line_Prefix, Lib_Mult_Dot);
            if (c->weld.l_w >= 0.1) {
                VuzWrt_Printf(list, " %.1lf kN\n", c->F_w_Rd * 0.001);
            } else {
                VuzWrt_Printf(list, " %.2lf kN/m\n", c->F_w_Rd * 0.001);
            }
            Component_Indent(-0.3);
        }
    }
    if (list && level == 1 && (Both_Sided_Fillet(c) || with_length)) {
        VuzWrt_Printf(list, cp850("%sGesamt F╬\\w,Rd╬r = %.1lf kN\n"), Lib_Line_Prefix, c->F_w_Rd * 0.001);
    }
    return 0;
}

}  // namespace

int WeldComponent_Calc(WeldComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    WeldComponent_ClearResults(c);

    SafetyFactorSet factors;
    Init_Safety_Factors(&factors);
    factors.gamma_M2 = c->gamma_M2;
    WeldJointRecord joint;
    Init_Weld_Joint(&joint);
    joint.safety = &factors;
    Copy_Weld(&c->weld, &joint.weld);
    Copy_Plate(&c->plate1, &joint.plate1);
    Copy_Plate(&c->plate2, &joint.plate2);
    joint.side = c->side;
    if (Fillet_With_Packing(c)) {
        joint.has_packing = 1;
        joint.t_p = c->t_packing;
    }
    joint.weld.full_length = 1;

    const bool butt_through = c->weld.kind == kWeldButt && c->weld.through_welded;
    const bool directional_path = c->directional && !butt_through;
    if (c->directional) joint.flags |= kWeldJointDirectional;
    if (c->input_only) joint.flags |= kWeldJointInputOnly;
    Design_Weld_Joint(&joint, list, level, 0, "");

    const int throat_failed = Packing_Throat_Check(c, &joint, list);
    if (c->input_only) return throat_failed;
    if (directional_path) return Directional_Result(c, &joint, list, level, throat_failed);
    return Simplified_Result(c, &joint, list, level, throat_failed);
}

WeldComponent* WeldComponent_ClearResults(WeldComponent* c) {
    if (c == nullptr) return nullptr;
    c->F_w_Rd = 0.0;
    return c;
}

void WeldComponent_Init(WeldComponent* c) {
    if (c == nullptr) return;
    c->normed = 1;
    c->gamma_M2 = 0.0;
    Init_Weld(&c->weld);
    Init_Plate(&c->plate1);
    Init_Plate(&c->plate2);
    c->packing = 0;
    c->t_packing = 0.0;
    c->side = 0;
    c->directional = 0;
    c->F_w_Rd = 0.0;
    c->input_only = 0;
}

void WeldComponent_UpdateSafetyFactors(WeldComponent* c) {
    Refill_Component_Factors(c);
}

void WeldComponent_SetDefaults(WeldComponent* c) {
    if (c == nullptr) return;
    WeldComponent_Init(c);
    Set_Weld_Defaults(&c->weld);
    c->plate1.t = 13.0;
    Init_Material_Checked(&c->plate1.material);
    c->plate2.t = 20.0;
    Init_Material_Checked(&c->plate2.material);
    WeldComponent_UpdateSafetyFactors(c);
}

unsigned WeldComponent_Check(WeldComponent* c, FILE* list, int print_passing, int show) {
    GK_EXPECT(c != nullptr);
    unsigned error = 0;
    if (Check_Weld(&c->weld, c->plate1.t, c->plate2.t, c->side, 0, list, show, "", print_passing)) error = 1;
    if (Check_Plate(&c->plate1, list, show, kPlateCheckFlags, "Blech 1: ")) error = 1;
    if (Check_Plate(&c->plate2, list, show, kPlateCheckFlags, "Blech 2: ")) error = 1;
    return error;
}

void WeldComponent_Copy(const WeldComponent* source, WeldComponent* dest) {
    if (dest == nullptr) return;
    WeldComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M2 = source->gamma_M2;
    Copy_Weld(&source->weld, &dest->weld);
    Copy_Plate(&source->plate1, &dest->plate1);
    Copy_Plate(&source->plate2, &dest->plate2);
    dest->packing = source->packing;
    dest->t_packing = source->t_packing;
    dest->side = source->side;
    dest->directional = source->directional;
    dest->input_only = source->input_only;
}

int WeldComponent_Write(FILE* file, const WeldComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %lf %d %d %lf\n", c->gamma_M2, c->side, c->packing, c->t_packing) < 0) return 1;
    if (Write_Weld(file, &c->weld) != 0) return 1;
    if (Write_Plate(file, &c->plate1) != 0) return 1;
    if (Write_Plate(file, &c->plate2) != 0) return 1;
    if (Stream_Printf(file, " %d %d", c->normed, c->directional) < 0) return 1;
    if (Stream_Printf(file, " %d %d\n", 0, 0) < 0) return 1;
    return Write_Reserved_Section_Block(file);
}

unsigned WeldComponent_Read(FILE* file, WeldComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (version < 1) return 0;
    if (Scan_File(file, "%lf%d%d%lf", &c->gamma_M2, &c->side, &c->packing, &c->t_packing) != 4) return 1;
    if (Read_Weld(file, &c->weld) != 0) return 1;
    if (Read_Plate(file, &c->plate1) != 0) return 1;
    if (Read_Plate(file, &c->plate2) != 0) return 1;
    if (version < 2) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 3) return 0;
    if (Scan_File(file, "%d", &c->directional) != 1) return 1;
    if (version < 4) return 0;
    int r1 = 0, r2 = 0;
    if (Scan_File(file, "%d%d", &r1, &r2) != 2) return 1;
    return Read_Reserved_Section_Block(file) != 0 ? 1 : 0;
}

void WeldComponent_PrintInput(const WeldComponent* c, FILE* list, int) {
    if (c == nullptr || list == nullptr) return;
    VuzWrt_Printf(list, cp850("%sSchweißnaht:\n"), Lib_Line_Prefix);
    Component_Indent(0.3);
    Print_Weld_For_Component(&c->weld, c->side, c->packing, list, 2);
    Component_Indent(-0.3);
    VuzWrt_Printf(list, "%sVerbindungsbleche:\n", Lib_Line_Prefix);
    Component_Indent(0.3);
    VuzWrt_Printf(list, "%sBlech 1:  ", Lib_Line_Prefix);
    Print_Plate(&c->plate1, list, kPlatePrintFlags, 0, "1");
    VuzWrt_Printf(list, "%sBlech 2:  ", Lib_Line_Prefix);
    Print_Plate(&c->plate2, list, kPlatePrintFlags, 0, "2");
    if (Fillet_With_Packing(c)) {
        VuzWrt_Printf(list, cp850("%sFutterblech mit t╬\\p╬r = %.1lf mm\n"), Lib_Line_Prefix, c->t_packing);
    }
    Component_Indent(-0.3);
    if (!c->input_only) {
        if (c->directional) {
            VuzWrt_Printf(list, "%srichtungsbezogenes Verfahren\n", Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, "%svereinfachtes Verfahren\n", Lib_Line_Prefix);
        }
    }
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwert:  γ╬\\M2╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M2);
    Print_Component_Factor_Origin(list, c->normed);
}
