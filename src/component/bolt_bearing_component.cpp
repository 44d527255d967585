// Basic component 12: plate in bearing.

#include "component/bolt_bearing_component.h"

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr int kBlockVersion = 8;

bool Single_Lap_Row(const BoltBearingComponent* c) {
    return c->single_lap && c->shear_planes == 1 && c->p1 < 0.01 && c->n_s1 == 1;
}

bool Counts_Fit(const BoltBearingComponent* c) {
    return c->n_s1 <= kBoltBearingCountMax && c->n_s2 <= kBoltBearingCountMax;
}

void Print_Result(const BoltBearingComponent* c, FILE* list, int level) {
    const long long n = static_cast<long long>(c->n_s1) * c->n_s2;
    if (level < 1) {
        VuzWrt_Printf(list, cp850("%s%sF╬\\b,Rd"), Lib_Line_Prefix, n > 1 ? cp850("Σ") : "");
        if (c->bolt_index > 0) VuzWrt_Printf(list, ",%d", c->bolt_index);
        VuzWrt_Printf(list, cp850("╬r = %.2lf kN\n"), c->F_b_Rd_group * 0.001);
    } else if (n > 1) {
        VuzWrt_Printf(list, cp850("%sLochleibungstragfähigkeit für %dx%d Schrauben:  ΣF╬\\b,Rd╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, c->n_s1, c->n_s2, c->F_b_Rd_group * 0.001);
    }
}

}  // namespace

int BoltBearingComponent_Calc(BoltBearingComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    BoltBearingComponent_ClearResults(c);
    BoltedJoint joint;
    SafetyFactorSet factors;
    Component_Joint_Setup(&joint, &factors, &c->fastener, c->gamma_M2, 0.0, 0.0);
    Copy_Plate(&c->plate, &joint.plate1);
    Copy_Plate(&c->plate, &joint.plate2);
    joint.t_packing = c->t_packing;
    joint.has_packing = c->t_packing > 0.001 ? 1 : 0;
    joint.p1 = c->p1;
    joint.p2 = c->p2;
    joint.shear_planes = c->shear_planes;
    joint.slot_bearing_percent = c->slot_bearing_percent;
    int rows = c->n_s1;
    if (Single_Lap_Row(c)) {
        joint.joint_flags = kJointSingleLapOneRow;
        rows = 1;
    }

    double sum = 0.0;
    bool failed = false;
    for (int r = 1; r <= rows && !failed; ++r) {
        // Inner rows take their bearing from p1 alone.
        joint.e1_1 = joint.e1_2 = r == 1 ? c->e1 : 0.0;
        if (list && level >= 2 && rows > 1) VuzWrt_Printf(list, "%sSchraubenreihe %d:\n", Lib_Line_Prefix, r);
        for (int b = 1; b <= c->n_s2; ++b) {
            // Inner bolts of a row take k1 from p2 alone.
            joint.e2 = (b == 1 || b == c->n_s2) ? c->e2 : 0.0;
            if (list && c->n_s2 > 1 && level >= 1) {
                VuzWrt_Printf(list, "%sSchraube %d: ", Lib_Line_Prefix, b);
                if (level >= 2) VuzWrt_Printf(list, "\n");
            }
            if (Fastener_Bearing_Resistance(&joint, list, level, 1)) {
                failed = true;
                break;
            }
            sum += joint.F_b_Rd_1;
        }
    }
    c->F_b_Rd_group = sum;
    if (failed) {
        Component_Verdict(list, sum);
        return 1;
    }
    if (list == nullptr) return sum < 0.001 ? 1 : 0;
    Print_Result(c, list, level);
    return Component_Verdict(list, sum);
}

BoltBearingComponent* BoltBearingComponent_ClearResults(BoltBearingComponent* c) {
    if (c == nullptr) return nullptr;
    c->F_b_Rd_group = 0.0;
    return c;
}

void BoltBearingComponent_Init(BoltBearingComponent* c) {
    if (c == nullptr) return;
    *c = BoltBearingComponent{};
    Init_Fastener(&c->fastener);
    Init_Plate(&c->plate);
}

void BoltBearingComponent_UpdateSafetyFactors(BoltBearingComponent* c) {
    Refill_Component_Factors(c);
}

void BoltBearingComponent_SetDefaults(BoltBearingComponent* c) {
    if (c == nullptr) return;
    BoltBearingComponent_Init(c);
    c->plate.t = 20.0;
    c->n_s1 = 2;
    c->n_s2 = 2;
    c->e1 = 40.0;
    c->e2 = 30.0;
    c->p1 = 120.0;
    c->p2 = 80.0;
    Init_Fastener_Checked(&c->fastener);
    Init_Material_Checked(&c->plate.material);
    BoltBearingComponent_UpdateSafetyFactors(c);
}

unsigned BoltBearingComponent_Check(BoltBearingComponent* c, FILE* list, int, int show) {
    GK_EXPECT(c != nullptr);
    if (c->n_s1 < 1) c->n_s1 = 1;
    if (c->n_s2 < 1) c->n_s2 = 1;
    unsigned error = 0;
    if (c->n_s1 >= 2 && c->p1 < 0.01) error = 1;
    if (c->n_s2 >= 2 && c->p2 < 0.01) error = 1;
    if (!Counts_Fit(c)) error = 1;
    if (Check_Fastener(&c->fastener, list, show)) error = 1;
    if (Check_Plate(&c->plate, list, show, kPlateMaterial | kPlateThickness, "Anschlussblech: ")) error = 1;
    if (!(c->n_s1 < 2 && c->n_s2 != 1)) c->bolt_index = 0;
    return error;
}

void BoltBearingComponent_Copy(const BoltBearingComponent* source, BoltBearingComponent* dest) {
    if (dest == nullptr) return;
    BoltBearingComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M2 = source->gamma_M2;
    Copy_Fastener(&source->fastener, &dest->fastener);
    dest->t_packing = source->t_packing;
    Copy_Plate(&source->plate, &dest->plate);
    dest->n_s1 = source->n_s1;
    dest->n_s2 = source->n_s2;
    dest->e1 = source->e1;
    dest->e2 = source->e2;
    dest->p1 = source->p1;
    dest->p2 = source->p2;
    dest->single_lap = source->single_lap;
    dest->shear_planes = source->shear_planes;
    dest->bolt_index = source->bolt_index;
    dest->slot_bearing_percent = source->slot_bearing_percent;
}

int BoltBearingComponent_Write(FILE* file, const BoltBearingComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %lf\n", 0, c->gamma_M2) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf\n", c->e1, c->e2, c->p1, c->p2) < 0) return 1;
    if (Write_Fastener(file, &c->fastener) != 0) return 1;
    if (Write_Plate(file, &c->plate) != 0) return 1;
    if (Stream_Printf(file, " %d", c->normed) < 0) return 1;
    if (Stream_Printf(file, " %d", c->n_s2) < 0) return 1;
    if (Stream_Printf(file, " %d %lf", c->single_lap, c->t_packing) < 0) return 1;
    if (Stream_Printf(file, " %d %d", c->shear_planes, c->n_s1) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d %d %d\n", 0, 0, 0, 0, 0) < 0) return 1;
    if (Write_Reserved_Section_Block(file) != 0) return 1;
    return 0;
}

namespace {

unsigned Read_Groups(FILE* file, BoltBearingComponent* c, int version) {
    int reserved = 0;
    if (Scan_File(file, "%d%lf", &reserved, &c->gamma_M2) != 2) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf", &c->e1, &c->e2, &c->p1, &c->p2) != 4) return 1;
    if (Read_Fastener(file, &c->fastener) != 0) return 1;
    if (Read_Plate(file, &c->plate) != 0) return 1;
    if (version == 1) {
        PlateRecord dropped;
        Init_Plate(&dropped);
        if (Read_Plate(file, &dropped) != 0) return 1;
    }
    if (version < 3) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 4) return 0;
    if (Scan_File(file, "%d", &c->n_s2) != 1) return 1;
    if (version < 5) return 0;
    if (Scan_File(file, "%d%lf", &c->single_lap, &c->t_packing) != 2) return 1;
    if (version < 7) c->single_lap = 1;
    if (version < 6) return 0;
    if (Scan_File(file, "%d%d", &c->shear_planes, &c->n_s1) != 2) return 1;
    if (version < 8) return 0;
    int r[5];
    if (Scan_File(file, "%d%d%d%d%d", &r[0], &r[1], &r[2], &r[3], &r[4]) != 5) return 1;
    return Read_Reserved_Section_Block(file) ? 1u : 0u;
}

}  // namespace

unsigned BoltBearingComponent_Read(FILE* file, BoltBearingComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (version < 1) return 0;
    if (Read_Groups(file, c, version) != 0) return 1;
    if (!Counts_Fit(c)) return 1;
    if (version < 6) {
        // Older blocks knew one or two rows only.
        if (c->p1 <= 0.01) {
            c->n_s1 = 1;
        } else {
            c->n_s1 = 2;
            if (!Batch_Mode) {
                PrintMessage(cp850("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und "
                                   "Querrichtung festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung."));
            }
        }
    }
    return 0;
}

void BoltBearingComponent_PrintInput(const BoltBearingComponent* c, FILE* list, int level) {
    if (c == nullptr || list == nullptr) return;
    VuzWrt_Printf(list, "%sVerbindungsmittel:\n", Lib_Line_Prefix);
    Component_Indent(0.3);
    Print_Fastener(&c->fastener, -1, 5, list, level);
    Component_Indent(-0.3);
    VuzWrt_Printf(list, "%sAnschlussblech:\n", Lib_Line_Prefix);
    Component_Indent(0.3);
    Print_Plate(&c->plate, list, kPlateMaterial | kPlateThickness, level, "");
    Component_Indent(-0.3);
    VuzWrt_Printf(list, "%s%d-schnittige Verbindung", Lib_Line_Prefix, c->shear_planes);
    if (c->t_packing != 0.0) {
        VuzWrt_Printf(list, " mit Futterblech, Blechdicke");
        VuzWrt_Printf(list, cp850(" t╬\\p╬r = %.1lf mm"), c->t_packing);
    }
    VuzWrt_Printf(list, "\n");
    if (c->e1 > 0.0 || c->p1 > 0.0) {
        VuzWrt_Printf(list, "%sLochleibung in Kraftrichtung", Lib_Line_Prefix);
        VuzWrt_Printf(list, ":\n");
        Component_Indent(0.3);
        if (c->n_s1 > 1) VuzWrt_Printf(list, cp850("%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n"), Lib_Line_Prefix, c->n_s1);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (c->e1 > 0.0) VuzWrt_Printf(list, cp850("Randabstand e╬\\1╬r = %.1lf mm"), c->e1);
        if (c->e1 > 0.0 && c->p1 > 0.0) VuzWrt_Printf(list, ",  ");
        if (c->p1 > 0.0) VuzWrt_Printf(list, cp850("Lochabstand p╬\\1╬r = %.1lf mm"), c->p1);
        VuzWrt_Printf(list, "\n");
        if (c->single_lap && c->shear_planes == 1 && c->n_s1 == 1 && c->p1 < 0.01) {
            VuzWrt_Printf(list, "%seinschnittige Verbindung mit nur einer Schraubenreihe\n", Lib_Line_Prefix);
        }
        Component_Indent(-0.3);
    }
    if (c->e2 > 0.0 || c->p2 > 0.0) {
        VuzWrt_Printf(list, "%sLochleibung quer zur Kraftrichtung", Lib_Line_Prefix);
        VuzWrt_Printf(list, ":\n");
        Component_Indent(0.3);
        if (c->n_s2 > 1) {
            VuzWrt_Printf(list, cp850("%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n"), Lib_Line_Prefix, c->n_s2);
        }
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (c->e2 > 0.0) VuzWrt_Printf(list, cp850("Randabstand e╬\\2╬r = %.1lf mm"), c->e2);
        if (c->e2 > 0.0 && c->p2 > 0.0) VuzWrt_Printf(list, ",  ");
        if (c->p2 > 0.0) VuzWrt_Printf(list, cp850("Lochabstand p╬\\2╬r = %.1lf mm"), c->p2);
        VuzWrt_Printf(list, "\n");
        Component_Indent(-0.3);
    }
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwert:  γ╬\\M2╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M2);
    Print_Component_Factor_Origin(list, c->normed);
}
