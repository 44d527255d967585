// Basic component 9: plate in tension, compression or shear.

#include "component/plate_component.h"

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/plate_record.h"
#include "platform/window/messages.h"

namespace {

constexpr int kBlockVersion = 5;

// The heading of one action; its lines are indented until End_Action.
void Begin_Action(FILE* list, int level, const char* title, int section_class) {
    if (list == nullptr || level < 1) return;
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
    VuzWrt_Printf(list, "%s", title);
    if (section_class > 0) VuzWrt_Printf(list, " (Q-Klasse %d)", section_class);
    VuzWrt_Printf(list, level == 1 ? ":\n" : "\n");
    Component_Indent(0.3);
}

void End_Action(FILE* list, int level) {
    if (list != nullptr && level >= 1) Component_Indent(-0.3);
}

// N_c,Rd by the cross-section class; 0 when class 4 has no effective width.
double Compression_Resistance(const PlateComponent* c, double f_y, FILE* list, int level) {
    const char* dot = Lib_Mult_Dot;
    const bool effective = c->section_class == 4;
    if (c->section_class > 4 || (effective && c->b_eff <= 0.01)) {
        if (list && level >= 1) {
            VuzWrt_Printf(list, cp850("%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"),
                          Lib_Line_Prefix, c->section_class);
        }
        return 0.0;
    }
    const double width = effective ? c->b_eff : c->b;
    // Without γM0 there is no design resistance.
    const double N = c->gamma_M0 >= 0.001 ? width * c->t * f_y / c->gamma_M0 : 0.0;
    if (list) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("Drucktragfähigkeit "));
        VuzWrt_Printf(list, cp850("N╬\\c,Rd╬r = "));
        if (level >= 1) {
            if (effective) {
                VuzWrt_Printf(list, cp850("(A╬\\eff╬r%sf╬\\y╬r) / γ╬\\M0╬r = "), dot);
            } else {
                VuzWrt_Printf(list, cp850("(A%s%sf╬\\y╬r) / γ╬\\M0╬r = "), "", dot);
            }
        }
        VuzWrt_Printf(list, "%.2lf kN", N * 0.001);
        if (level >= 2) {
            if (effective) {
                VuzWrt_Printf(list, cp850(",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm"), dot,
                              width * c->t * 0.01, width);
            } else {
                VuzWrt_Printf(list, cp850(",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm"), "", "", dot,
                              width * c->t * 0.01, "", width);
            }
        }
        VuzWrt_Printf(list, "\n");
    }
    return N;
}

void Refuse(FILE* list, int show, const char* list_text, const char* window_text, int value, int* error) {
    if (list) VuzWrt_Printf(list, list_text, Lib_Line_Prefix, value);
    if (show && !Batch_Mode) PrintMessage(window_text, value);
    *error = 1;
}

}  // namespace

int PlateComponent_Calc(PlateComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    PlateComponent_ClearResults(c);
    MaterialRecord m;
    Material_For_Thickness(&c->material, &m, c->t);
    int status = 0;
    if (c->with_tension) {
        Begin_Action(list, level, cp850("Tragfähigkeit eines Blechs mit Zugbeanspruchung"), 0);
        c->N_t_Rd = Plate_Tension_Resistance(m.fy, m.fu, c->t, c->b, c->b_net, 0.0, 0, c->gamma_M0, c->gamma_M2,
                                             list, level);
        if (Component_Verdict(list, c->N_t_Rd)) status = 1;
        End_Action(list, level);
    }
    if (c->with_compression) {
        Begin_Action(list, level, cp850("Tragfähigkeit eines Blechs mit Druckbeanspruchung"), c->section_class);
        c->N_c_Rd = Compression_Resistance(c, m.fy, list, level);
        if (Component_Verdict(list, c->N_c_Rd)) status = 1;
        End_Action(list, level);
    }
    if (c->with_shear) {
        Begin_Action(list, level, cp850("Tragfähigkeit eines Blechs mit Querkraftbeanspruchung"), 0);
        c->V_Rd = Plate_Shear_Resistance(m.fy, m.fu, c->t, c->b, c->b_net, c->gamma_M0, c->gamma_M2, list, level,
                                         "b");
        if (Component_Verdict(list, c->V_Rd)) status = 1;
        End_Action(list, level);
    }
    return status;
}

PlateComponent* PlateComponent_ClearResults(PlateComponent* c) {
    if (c == nullptr) return nullptr;
    c->N_t_Rd = 0.0;
    c->N_c_Rd = 0.0;
    c->V_Rd = 0.0;
    return c;
}

void PlateComponent_Init(PlateComponent* c) {
    if (c == nullptr) return;
    *c = PlateComponent{};
    Init_Material(&c->material);
}

void PlateComponent_UpdateSafetyFactors(PlateComponent* c) {
    Refill_Component_Factors(c);
}

void PlateComponent_SetDefaults(PlateComponent* c) {
    if (c == nullptr) return;
    PlateComponent_Init(c);
    c->t = 8.0;
    c->b = 280.0;
    c->with_tension = 1;
    c->with_shear = 1;
    c->b_net = 236.0;
    c->section_class = 1;
    c->b_eff = 236.0;
    Init_Material_Checked(&c->material);
    PlateComponent_UpdateSafetyFactors(c);
}

unsigned PlateComponent_Check(PlateComponent* c, FILE* list, int, int show) {
    GK_EXPECT(c != nullptr);
    int error = 0;
    if (c->t < 0.01 || c->b < 0.01) error = 1;
    if (c->b_eff > c->b) c->b_eff = c->b;
    if (c->with_compression && (c->section_class < 1 || c->section_class > 4)) {
        Refuse(list, show, cp850("%sQuerschnittsklasse %d nicht zulässig !\n"),
               cp850("Querschnittsklasse %d nicht zulässig!"), c->section_class, &error);
    }
    if ((c->with_tension || c->with_shear) && c->b_net > c->b + 0.01) {
        if (list) {
            VuzWrt_Printf(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", Lib_Line_Prefix);
        }
        if (show && !Batch_Mode) PrintMessage("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
        error = 1;
    }
    if (Check_Material(&c->material, c->t, list, show, "")) error = 1;
    return static_cast<unsigned>(error);
}

void PlateComponent_Copy(const PlateComponent* source, PlateComponent* dest) {
    if (dest == nullptr) return;
    PlateComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M0 = source->gamma_M0;
    dest->gamma_M2 = source->gamma_M2;
    dest->t = source->t;
    dest->b = source->b;
    dest->reserved = source->reserved;
    Copy_Material(&source->material, &dest->material);
    dest->with_tension = source->with_tension;
    dest->with_compression = source->with_compression;
    dest->with_shear = source->with_shear;
    dest->b_net = source->b_net;
    dest->section_class = source->section_class;
    dest->b_eff = source->b_eff;
}

int PlateComponent_Write(FILE* file, const PlateComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d %d\n", c->with_tension, c->with_compression, c->with_shear,
                      c->section_class) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %lf %lf %lf %lf %lf %lf\n", c->b_net, c->b, c->t, 0.0, c->gamma_M0, c->gamma_M2) < 0) {
        return 1;
    }
    if (Write_Material(file, &c->material) != 0) return 1;
    if (Stream_Printf(file, " %d %lf", c->normed, c->b_eff) < 0) return 1;
    if (Stream_Printf(file, " %d %lf %d %d %d\n", 0, 0.0, 0, 0, 0) < 0) return 1;
    return 0;
}

namespace {

unsigned Read_Groups(FILE* file, PlateComponent* c, int version) {
    if (version < 1) return 0;
    if (Scan_File(file, "%d%d%d%d", &c->with_tension, &c->with_compression, &c->with_shear,
                    &c->section_class) != 4) {
        return 1;
    }
    double dropped = 0.0;
    if (Scan_File(file, "%lf%lf%lf%lf%lf", &c->b_net, &c->b, &c->t, &dropped, &c->gamma_M0) != 5) return 1;
    if (version >= 2 && Scan_File(file, "%lf", &c->gamma_M2) != 1) return 1;
    if (Read_Material(file, &c->material) != 0) return 1;
    if (version < 3) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 4) return 0;
    if (Scan_File(file, "%lf", &c->b_eff) != 1) return 1;
    if (version < 5) return 0;
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    double r5 = 0.0;
    if (Scan_File(file, "%d %lf %d %d %d", &r1, &r5, &r2, &r3, &r4) != 5) return 1;
    return 0;
}

}  // namespace

unsigned PlateComponent_Read(FILE* file, PlateComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (Read_Groups(file, c, version) != 0) return 1;
    PlateComponent_Check(c, nullptr, 0, 0);  // brings b_eff down to b
    return 0;
}

void PlateComponent_PrintInput(const PlateComponent* c, FILE* list, int level) {
    if (c == nullptr || list == nullptr) return;
    const bool any = c->with_tension || c->with_compression || c->with_shear;
    const bool net = c->with_tension || c->with_shear;
    VuzWrt_Printf(list, "%sBlechdicke t = %.1lf mm", Lib_Line_Prefix, c->t);
    if (any) VuzWrt_Printf(list, ",  Blechbreite b = %.1lf mm", c->b);
    if (net && c->b_net > 0.01 && c->b_net < c->b - 0.01) {
        VuzWrt_Printf(list, cp850(",  Netto-Breite b╬\\net╬r = %.1lf mm"), c->b_net);
    }
    if (c->with_compression && c->section_class == 4) {
        VuzWrt_Printf(list, cp850(",  wirksame Breite b╬\\eff╬r = %.1lf mm"), c->b_eff);
    }
    VuzWrt_Printf(list, ",  ");
    Print_Material(&c->material, list, 0, level, "");
    VuzWrt_Printf(list, "\n");
    if (c->with_compression) {
        VuzWrt_Printf(list, "%sDruck: Querschnittsklasse %d", Lib_Line_Prefix, c->section_class);
        VuzWrt_Printf(list, cp850(" ╬S(%s)╬r"), Section_Class_Description(c->section_class));
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_Printf(list, "\n");
    if (net) {
        VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwerte:  γ╬\\M0╬r = %.2lf,  γ╬\\M2╬r = %.2lf"),
                      Lib_Line_Prefix, c->gamma_M0, c->gamma_M2);
    } else {
        VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwert:  γ╬\\M0╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M0);
    }
    Print_Component_Factor_Origin(list, c->normed);
}
