// Basic component 11: bolts in shear.

#include "component/bolt_shear_component.h"

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_tension.h"
#include "material/material_grades.h"
#include "material/plate_record.h"

namespace {

// Computes the shear or slip resistance of a group of equal bolts, and on request its tension
// resistance, and lists, writes and reads the inputs. Calc clears the two group results, then a
// shear part and a tension part each fill a local joint from the record, have the material
// functions work out one bolt and scale that to the group. Check belongs before Calc once the
// fastener has been set or read, because it derives the two category numbers, which a written
// block does not hold. Forces are kept in newtons and become kilonewtons only in the listing.
constexpr int kBlockVersion = 9;

void Print_Shear_Group(const BoltShearComponent* c, FILE* list, int level, bool slip) {
    const char* dot = Lib_Mult_Dot;
    if (level < 1) {
        VuzWrt_Printf(list, cp850("%sF╬\\v,Rd╬r = %.2lf kN\n"), Lib_Line_Prefix, c->F_v_Rd_group * 0.001);
        return;
    }
    if (c->n_s >= 2) {
        VuzWrt_Printf(list, cp850("%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ΣF╬\\v,Rd╬r = %d%s"),
                      Lib_Line_Prefix, c->n_s, "n", c->shear_planes, c->n_s, dot);
    } else if (c->shear_planes > 1) {
        VuzWrt_Printf(list, cp850("%sAbschertragfähigkeit je Schraube (%d-schnittig):  ΣF╬\\v,Rd╬r = "),
                      Lib_Line_Prefix, c->shear_planes);
    } else {
        return;  // one bolt, one plane: the partial function printed the value
    }
    if (c->shear_planes > 1) VuzWrt_Printf(list, "%d%s", c->shear_planes, dot);
    VuzWrt_Printf(list, cp850("F╬\\%s,Rd╬r = %.2lf kN\n"), slip ? "s" : "v", c->F_v_Rd_group * 0.001);
}

// The shear (or slip) part; returns its status.
int Shear_Part(BoltShearComponent* c, FILE* list, int level) {
    // The joint is local, so nothing set on it here reaches Tension_Part; the two parts share only
    // the record c.
    BoltedJoint joint;
    SafetyFactorSet factors;
    Component_Joint_Setup(&joint, &factors, &c->fastener, c->gamma_M2, c->gamma_M3, 0.0);
    joint.t_packing = c->t_packing;
    // A thickness up to 0.001 counts as no packing, the same limit that PrintInput uses, so
    // listing and calculation agree.
    joint.has_packing = c->t_packing > 0.001 ? 1 : 0;
    // OR keeps whatever flags the joint already carries.
    if (c->flags & kShearThreadInPlane) joint.joint_flags |= kJointThreadInShearPlane;
    joint.shear_category = c->shear_category;

    // The fastener's own flag selects the branch. shear_category is only handed on and printed,
    // and Check keeps it in step with this flag.
    const bool slip = c->fastener.slip_resistant != 0;
    int error;
    if (!slip) {
        if (list && level >= 2) {
            VuzWrt_Printf(list, "%sKategorie der Scherverbindung %s:\n", Lib_Line_Prefix,
                          Component_Category_Letter(c->shear_category));
        }
        error = Fastener_Shear_Resistance(&joint, list, level);
        // A missing γM2 is no check that is not needed: the part fails.
        if (c->gamma_M2 < 0.001) return Component_Verdict(list, 0.0);
        // Without a usable value for one bolt the group result stays at the 0.0 from ClearResults.
        if (joint.F_v_Rd < 0.001) return error;
        // F_v_Rd holds for one bolt in one plane, so both counts multiply it: 2 planes, 4 bolts
        // and 60000 N give 480000 N.
        c->F_v_Rd_group = static_cast<double>(c->shear_planes) * c->n_s * joint.F_v_Rd;
    } else {
        joint.shear_planes = c->shear_planes;
        // With zero here the slip result does not depend on with_tension; the tension part is
        // worked out separately.
        joint.f_t_ed = 0.0;
        joint.slip_class = c->slip_class;
        if (list && level >= 1) {
            VuzWrt_Printf(list, cp850("%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n"),
                          Lib_Line_Prefix, Component_Category_Letter(c->shear_category),
                          Slip_Class_Letter(c->slip_class));
        }
        error = Slip_Resistance(&joint, list, level);
        if (!error && c->gamma_M3 < 0.001) return Component_Verdict(list, 0.0);
        if (joint.F_s_Rd < 0.001) return error;
        // The plane count already went into the joint, so multiplying by it again would count the
        // friction surfaces twice: 4 bolts of 50000 N give 200000 N.
        c->F_v_Rd_group = c->n_s * joint.F_s_Rd;
    }
    if (list) Print_Shear_Group(c, list, level, slip);
    // An error from the partial function is still returned when the group value itself passes.
    return Component_Verdict(list, c->F_v_Rd_group) ? 1 : error;
}

// The tension part; returns its status.
int Tension_Part(BoltShearComponent* c, FILE* list, int level) {
    BoltedJoint joint;
    SafetyFactorSet factors;
    Component_Joint_Setup(&joint, &factors, &c->fastener, c->gamma_M2, 0.0, 0.0);
    joint.tension_category = c->tension_category;
    if (list && level >= 2) {
        VuzWrt_Printf(list, "%sKategorie der Zugverbindung %s:\n", Lib_Line_Prefix,
                      Component_Category_Letter(c->tension_category));
    }
    // On failure F_t_Rd_group keeps the 0.0 from ClearResults.
    if (Print_Fastener_Tension(&joint, list, level)) return Component_Verdict(list, 0.0);
    // Shear planes play no part in tension: 4 bolts of 90000 N give 360000 N, listed as 360.00 kN.
    c->F_t_Rd_group = c->n_s * joint.F_t_Rd;
    if (list) {
        if (level < 1) {
            VuzWrt_Printf(list, cp850("%sF╬\\t,Rd╬r = %.2lf kN\n"), Lib_Line_Prefix, c->F_t_Rd_group * 0.001);
        } else if (c->n_s >= 2) {
            VuzWrt_Printf(list,
                          cp850("%sZugtragfähigkeit für %d Schrauben:  ΣF╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n"),
                          Lib_Line_Prefix, c->n_s, c->n_s, Lib_Mult_Dot, c->F_t_Rd_group * 0.001);
        }
    }
    return Component_Verdict(list, c->F_t_Rd_group);
}

}  // namespace

// Clearing first ensures that a part which returns early leaves 0.0 and not the value of an
// earlier run. The tension part runs even after a failed shear part, and a failure in either one
// makes the status nonzero.
int BoltShearComponent_Calc(BoltShearComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    BoltShearComponent_ClearResults(c);
    int status = Shear_Part(c, list, level);
    if (c->with_tension && Tension_Part(c, list, level)) status = 1;
    return status;
}

BoltShearComponent* BoltShearComponent_ClearResults(BoltShearComponent* c) {
    if (c == nullptr) return nullptr;
    c->F_v_Rd_group = 0.0;
    c->F_t_Rd_group = 0.0;
    return c;
}

void BoltShearComponent_Init(BoltShearComponent* c) {
    if (c == nullptr) return;
    *c = BoltShearComponent{};
    Init_Fastener(&c->fastener);
}

void BoltShearComponent_UpdateSafetyFactors(BoltShearComponent* c) {
    Refill_Component_Factors(c);
}

// The order matters: Init resets the whole record and leaves both partial factors at 0.0, so the
// fastener defaults and the factors have to be filled in after it.
void BoltShearComponent_SetDefaults(BoltShearComponent* c) {
    if (c == nullptr) return;
    BoltShearComponent_Init(c);
    Init_Fastener_Checked(&c->fastener);
    BoltShearComponent_UpdateSafetyFactors(c);
}

// Corrects the record as well as checking it: an n_s below 1 becomes 1 without an error, and both
// categories are overwritten. The result is 0 or 1, not a count of errors.
unsigned BoltShearComponent_Check(BoltShearComponent* c, FILE* list, int, int show) {
    GK_EXPECT(c != nullptr);
    if (c->n_s < 1) c->n_s = 1;
    unsigned error = 0;
    // Nonzero flags must contain the thread bit: 1 is an error, while 0 and 4 pass.
    if (c->flags != 0 && !(c->flags & kShearThreadInPlane)) error = 1;
    if (Check_Fastener(&c->fastener, list, show)) error = 1;
    // A fit bolt with its thread in the shear plane is rejected as a combination.
    if (c->fastener.fit_bolt && (c->flags & kShearThreadInPlane)) error = 1;
    // A slip-resistant, high-strength bolt gets 3 and 5, a bolt with neither property 1 and 4.
    c->shear_category = c->fastener.slip_resistant ? 3 : 1;
    c->tension_category = c->fastener.high_strength ? 5 : 4;
    return error;
}

// Copies the inputs and categories but not the results, which stay at 0.0 in dest. A null source
// leaves dest in its initial state. The two records must be different ones, since dest is reset
// before source is read.
void BoltShearComponent_Copy(const BoltShearComponent* source, BoltShearComponent* dest) {
    if (dest == nullptr) return;
    BoltShearComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M2 = source->gamma_M2;
    dest->gamma_M3 = source->gamma_M3;
    dest->flags = source->flags;
    Copy_Fastener(&source->fastener, &dest->fastener);
    dest->shear_planes = source->shear_planes;
    dest->t_packing = source->t_packing;
    dest->n_s = source->n_s;
    dest->slip_class = source->slip_class;
    dest->with_tension = source->with_tension;
    dest->L_j = source->L_j;
    dest->shear_category = source->shear_category;
    dest->tension_category = source->tension_category;
}

// Read finds the values by position, so their order is fixed. A new value goes at the end,
// together with a higher kBlockVersion and a matching step in Read. A failed write returns 1 and
// leaves a partial block in the file.
int BoltShearComponent_Write(FILE* file, const BoltShearComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %lf\n", 0, c->flags, c->gamma_M2) < 0) return 1;
    if (Write_Fastener(file, &c->fastener) != 0) return 1;
    if (Stream_Printf(file, " %lf", c->t_packing) < 0) return 1;
    if (Stream_Printf(file, " %d", c->normed) < 0) return 1;
    if (Stream_Printf(file, " %d\n", c->n_s) < 0) return 1;
    if (Stream_Printf(file, " %d %lf %d %d %lf", c->slip_class, c->gamma_M3, c->with_tension, c->shear_planes,
                      c->L_j) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %lf", 0.0) < 0) return 1;
    if (Stream_Printf(file, "\n") < 0) return 1;
    return 0;
}

// Values that an older block lacks keep what c held on entry, so c should be initialised
// beforehand. A version 4 block, for example, ends after n_s and leaves slip_class and gamma_M3
// untouched. On an error c may already be partly overwritten.
unsigned BoltShearComponent_Read(FILE* file, BoltShearComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (version < 1) return 0;
    int reserved = 0;
    if (Scan_File(file, "%d%d%lf", &reserved, &c->flags, &c->gamma_M2) != 3) return 1;
    if (Read_Fastener(file, &c->fastener) != 0) return 1;
    if (version == 1) {
        PlateRecord packing;
        Init_Plate(&packing);
        if (Read_Plate(file, &packing) != 0) return 1;
        c->t_packing = packing.t;
        return 0;
    }
    if (Scan_File(file, "%lf", &c->t_packing) != 1) return 1;
    if (version < 3) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 4) return 0;
    if (Scan_File(file, "%d", &c->n_s) != 1) return 1;
    if (version < 5) return 0;
    if (Scan_File(file, "%d%lf", &c->slip_class, &c->gamma_M3) != 2) return 1;
    if (version < 6) return 0;
    if (Scan_File(file, "%d", &c->with_tension) != 1) return 1;
    if (version < 7) return 0;
    if (Scan_File(file, "%d", &c->shear_planes) != 1) return 1;
    if (version < 8) return 0;
    if (Scan_File(file, "%lf", &c->L_j) != 1) return 1;
    if (version < 9) return 0;
    // The value is scanned only to move the file position past the end of this block.
    double dropped = 0.0;
    if (Scan_File(file, "%lf", &dropped) != 1) return 1;
    return 0;
}

void BoltShearComponent_PrintInput(const BoltShearComponent* c, FILE* list, int level) {
    if (c == nullptr || list == nullptr) return;
    Print_Fastener(&c->fastener, c->flags & kShearThreadInPlane, c->with_tension ? 1 : 2, list, level);
    VuzWrt_Printf(list, "%s%d-schnittige Verbindung", Lib_Line_Prefix, c->shear_planes);
    if (c->t_packing > 0.001) {
        VuzWrt_Printf(list, cp850(" mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm"), c->t_packing);
    }
    VuzWrt_Printf(list, "\n");
    if (c->L_j > 0.001) {
        VuzWrt_Printf(list,
                      cp850("%slanger Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube "
                            "L╬\\j╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, c->L_j);
    }
    if (c->fastener.slip_resistant) {
        VuzWrt_Printf(list, cp850("%sGleiten:  Gleitflächenklasse %s (Reibungszahl μ = %.2lf)\n"), Lib_Line_Prefix,
                      Slip_Class_Letter(c->slip_class), Slip_Friction_Coefficient(c->slip_class));
    }
    if (c->with_tension) {
        VuzWrt_Printf(list, "%sAbscheren mit Zug", Lib_Line_Prefix);
        VuzWrt_Printf(list, "\n");
    }
    if (c->n_s >= 2) VuzWrt_Printf(list, cp850("%sAnzahl Schrauben n╬\\s╬r = %d\n"), Lib_Line_Prefix, c->n_s);
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwerte:  γ╬\\M2╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M2);
    // γM3 is listed only for a bolt that is both high-strength and slip-resistant.
    if (c->fastener.high_strength && c->fastener.slip_resistant) {
        VuzWrt_Printf(list, cp850(",  γ╬\\M3╬r = %.2lf"), c->gamma_M3);
    }
    Print_Component_Factor_Origin(list, c->normed);
}
