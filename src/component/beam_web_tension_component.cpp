// Basic component 8: beam web in tension.

#include "component/beam_web_tension_component.h"

#include <cmath>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "component/weld_resistance.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/plate_record.h"

namespace {

constexpr int kBlockVersion = 5;

// The resistance of the welds between end plate and web (N), printing the
// strength used at level 1 or more.
double Weld_Limit(const BeamWebTensionComponent* c, FILE* list, int level) {
    PlateRecord web;
    Init_Plate(&web);
    web.t = c->t_wb;
    Copy_Material(&c->material, &web.material);
    if (c->a_w > c->t_wb - 0.001) {
        return Weld_Strength_Butt_Through(&web, &web, 0.0, c->gamma_M2, list, level) * c->a_w * c->b_eff_t_wb;
    }
    if (c->weld_kind == 1) {
        return 2.0 * Weld_Shear_Strength_Plates(&web, &web, 0.0, c->gamma_M2, list, level) * c->a_w * c->b_eff_t_wb;
    }
    return std::sqrt(2.0) * Weld_Strength_Cond1(&web, &web, 0.0, c->gamma_M2, nullptr, level) * c->a_w *
           c->b_eff_t_wb;
}

void Print_Weld_Limit(const BeamWebTensionComponent* c, FILE* list, int level, double F, double F_w) {
    VuzWrt_Printf(list, cp850("%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r"), Lib_Line_Prefix);
    if (level >= 1) {
        if (c->a_w > c->t_wb - 0.001) {
            VuzWrt_Printf(list, cp850(" = f╬\\sw,d╬r%sa%sb╬\\eff,t╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
        } else if (c->weld_kind == 1) {
            VuzWrt_Printf(list, cp850(" = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r"), Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot);
        } else {
            VuzWrt_Printf(list, cp850(" = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r"), Lib_Mult_Dot, Lib_Mult_Dot,
                          Lib_Mult_Dot);
        }
    }
    VuzWrt_Printf(list, " = %.2lf kN", F_w * 0.001);
    if (F <= F_w) {
        VuzWrt_Printf(list, cp850("  (≥ %.2lf kN, nicht maßgebend)\n"), F * 0.001);
        return;
    }
    if (level >= 2) VuzWrt_Printf(list, cp850(",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm"), c->a_w, c->b_eff_t_wb);
    VuzWrt_Printf(list, cp850("\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN"),
                  Lib_Line_Prefix, F_w * 0.001);
    if (level >= 1) VuzWrt_Printf(list, " %s", Mark_Note());
    VuzWrt_Printf(list, "\n");
}

}  // namespace

int BeamWebTensionComponent_Calc(BeamWebTensionComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    BeamWebTensionComponent_ClearResults(c);
    const double area = c->b_eff_t_wb * c->t_wb;
    // A missing partial factor gives no resistance rather than an infinite one.
    double F = c->use_ultimate ? Weld_Divide_Or_Zero(area * c->material.fu, c->gamma_M2)
                               : Weld_Divide_Or_Zero(area * c->material.fy, c->gamma_M0);

    if (list) {
        if (level == 1) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, "wirksame Breite");
            VuzWrt_Printf(list, cp850(" b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n"), c->b_eff_t_wb);
        } else if (level >= 2) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("╬H"));
            VuzWrt_Printf(list, "wirksame Breite");
            VuzWrt_Printf(list, "\n");
            Component_Indent(0.3);
            VuzWrt_Printf(list, cp850("%swirksame Breite des Trägerstegs mit Zugbeanspruchung"), Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850(" b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n"), c->b_eff_t_wb);
            Component_Indent(-0.3);
        }
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
        VuzWrt_Printf(list, cp850("Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n"));
        Component_Indent(0.3);
        if (c->use_ultimate) {
            VuzWrt_Printf(list, cp850("%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / γ╬\\M2╬r = %.2lf kN"),
                          Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, F * 0.001);
            if (level >= 2) {
                VuzWrt_Printf(list, cp850(",  f╬\\u,wb╬r = %.1lf N/mm²,  γ╬\\M2╬r = %.2lf"), c->material.fu,
                              c->gamma_M2);
            }
        } else {
            VuzWrt_Printf(list, cp850("%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / γ╬\\M0╬r = %.2lf kN"),
                          Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, F * 0.001);
            if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\y,wb╬r = %.1lf N/mm²"), c->material.fy);
        }
        VuzWrt_Printf(list, "\n");
        Component_Indent(-0.3);
    }

    if (c->welds_considered && c->a_w > 0.1 && c->gamma_M2 > 0.001) {
        double F_w = Weld_Limit(c, list, level);
        if (std::fabs(F_w - F) < 0.01) F_w = F;
        if (list) Print_Weld_Limit(c, list, level, F, F_w);
        if (F_w < F) F = F_w;
    }
    c->F_t_wb_Rd = F;
    return Component_Verdict(list, F);
}

BeamWebTensionComponent* BeamWebTensionComponent_ClearResults(BeamWebTensionComponent* c) {
    if (c == nullptr) return nullptr;
    c->result_flag = 0;
    c->F_t_wb_Rd = 0.0;
    return c;
}

void BeamWebTensionComponent_Init(BeamWebTensionComponent* c) {
    if (c == nullptr) return;
    c->normed = 1;
    c->gamma_M0 = 0.0;
    c->t_wb = 0.0;
    c->b_eff_t_wb = 0.0;
    Init_Material(&c->material);
    c->use_ultimate = 0;
    c->welds_considered = 0;
    c->weld_kind = 1;
    c->a_w = 0.0;
    c->gamma_M2 = 0.0;
    BeamWebTensionComponent_ClearResults(c);
}

void BeamWebTensionComponent_UpdateSafetyFactors(BeamWebTensionComponent* c) {
    Refill_Component_Factors(c);
}

void BeamWebTensionComponent_SetDefaults(BeamWebTensionComponent* c) {
    if (c == nullptr) return;
    BeamWebTensionComponent_Init(c);
    c->t_wb = 8.0;
    c->b_eff_t_wb = 100.0;
    Init_Material_Checked(&c->material);
    BeamWebTensionComponent_UpdateSafetyFactors(c);
}

unsigned BeamWebTensionComponent_Check(BeamWebTensionComponent* c, FILE* list, int, int show) {
    GK_EXPECT(c != nullptr);
    unsigned error = 0;
    if (c->t_wb < 0.01) error = 1;
    if (std::fabs(c->b_eff_t_wb) < 0.01) error = 1;
    if (Check_Material(&c->material, c->t_wb, list, show, "Steg: ")) error = 1;
    return error;
}

void BeamWebTensionComponent_Copy(const BeamWebTensionComponent* source, BeamWebTensionComponent* dest) {
    if (dest == nullptr) return;
    BeamWebTensionComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M0 = source->gamma_M0;
    dest->t_wb = source->t_wb;
    dest->b_eff_t_wb = source->b_eff_t_wb;
    Copy_Material(&source->material, &dest->material);
    dest->use_ultimate = source->use_ultimate;
    dest->welds_considered = source->welds_considered;
    dest->weld_kind = source->weld_kind;
    dest->a_w = source->a_w;
    dest->gamma_M2 = source->gamma_M2;
}

int BeamWebTensionComponent_Write(FILE* file, const BeamWebTensionComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf\n", c->t_wb, c->b_eff_t_wb, c->gamma_M0) < 0) return 1;
    if (Write_Material(file, &c->material) != 0) return 1;
    if (Stream_Printf(file, " %d %d %lf %lf\n", c->normed, c->welds_considered, c->a_w, c->gamma_M2) < 0) return 1;
    if (Stream_Printf(file, " %d\n", 0) < 0) return 1;
    if (Write_Reserved_Section_Block(file) != 0) return 1;
    if (Stream_Printf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0) return 1;
    return 0;
}

unsigned BeamWebTensionComponent_Read(FILE* file, BeamWebTensionComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (version < 3) {
        // Blocks of this age hold no weld data: the welds are not considered.
        c->welds_considered = 0;
    }
    if (version < 1) return 0;
    if (Scan_File(file, "%lf%lf%lf", &c->t_wb, &c->b_eff_t_wb, &c->gamma_M0) != 3) return 1;
    if (Read_Material(file, &c->material) != 0) return 1;
    if (version < 2) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 3) return 0;
    if (Scan_File(file, "%d %lf %lf", &c->welds_considered, &c->a_w, &c->gamma_M2) != 3) return 1;
    if (version < 4) return 0;
    int reserved = 0;
    if (Scan_File(file, "%d", &reserved) != 1) return 1;
    if (Read_Reserved_Section_Block(file) != 0) return 1;
    if (version < 5) return 0;
    int r1 = 0, r2 = 0, r3 = 0;
    double r4 = 0.0;
    if (Scan_File(file, "%d%d%d%lf", &r1, &r2, &r3, &r4) != 4) return 1;
    return 0;
}

void BeamWebTensionComponent_PrintInput(const BeamWebTensionComponent* c, FILE* list, int level) {
    if (c == nullptr || list == nullptr) return;
    VuzWrt_Printf(list, cp850("%sTräger:  "), Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("%sStegdicke t╬\\wb╬r = %.1lf mm,  "), Lib_Line_Prefix, c->t_wb);
    Print_Material(&c->material, list, 0, level >= 2 ? 1 : 0, "");
    VuzWrt_Printf(list,
                  cp850("%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. Σl╬\\eff╬r aus "
                        "Grundkomponente 5)\n"),
                  Lib_Line_Prefix, c->b_eff_t_wb);
    const bool welds = c->welds_considered && c->a_w > 0.1;
    if (welds) {
        VuzWrt_Printf(list, cp850("%sSchweißnähte zwischen Stirnblech und Trägersteg "), Lib_Line_Prefix);
        if (c->a_w < c->t_wb - 0.001) {
            VuzWrt_Printf(list, cp850(" a╬\\w╬r = %.1lf mm"), c->a_w);
        } else {
            VuzWrt_Printf(list, cp850("durchgeschweißt"));
        }
        VuzWrt_Printf(list, "\n");
    } else {
        VuzWrt_Printf(list,
                      cp850("%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n"),
                      Lib_Line_Prefix);
    }
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwert:  γ╬\\M0╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M0);
    if (welds) VuzWrt_Printf(list, cp850(",  γ╬\\M2╬r = %.2lf"), c->gamma_M2);
    Print_Component_Factor_Origin(list, c->normed);
}
