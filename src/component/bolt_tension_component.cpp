// Basic component 10: bolts in tension.

#include "component/bolt_tension_component.h"

#include <algorithm>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_tension.h"
#include "material/material_grades.h"

namespace {

// Computes the resistance of a group of equal bolts in tension from the bolt's tension resistance,
// the plate's punching resistance or the smaller of the two, and lists, writes and reads the
// inputs. Calc fills one joint from the record, runs the selected checks on it, stores the values
// for one bolt and multiplies the governing one by the bolt count. PrintTotal works from those
// stored results, so it has to follow a Calc on the same record. Check adjusts the record and
// should come before Calc.
constexpr int kBlockVersion = 6;

// Expects F_Rd to be finished. The two check switches choose the wording, and the level decides
// between a bare result and one with its equation. F_Rd already covers all n_s bolts, so it is
// only converted to kilonewtons and not multiplied again.
void Print_Group_Result(const BoltTensionComponent* c, FILE* list, int level) {
    const bool both = c->check_tension && c->check_punching;
    const bool punching_only = c->check_punching && !c->check_tension;
    const char* dot = Lib_Mult_Dot;
    const double kN = c->F_Rd * 0.001;
    if (level < 1) {
        if (both) {
            VuzWrt_Printf(list, cp850("%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN"), Lib_Line_Prefix, kN);
        } else if (punching_only) {
            VuzWrt_Printf(list, cp850("%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN"), Lib_Line_Prefix, kN);
        } else {
            VuzWrt_Printf(list, cp850("%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN"), Lib_Line_Prefix, kN);
        }
        if (c->n_s > 1) VuzWrt_Printf(list, "  (%d Schrauben)", c->n_s);
        VuzWrt_Printf(list, "\n");
        return;
    }
    // For one bolt with one check F_Rd equals that single resistance, so no further line is
    // needed; only the minimum of two checks is worth showing.
    if (c->n_s < 2) {
        if (both) {
            VuzWrt_Printf(list,
                          cp850("%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf "
                                "kN\n"),
                          Lib_Line_Prefix, kN);
        }
        return;
    }
    if (both) {
        VuzWrt_Printf(list,
                      cp850("%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ΣF╬\\tp,Rd╬r = "
                            "%d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n"),
                      Lib_Line_Prefix, c->n_s, c->n_s, dot, kN);
    } else if (c->check_tension) {
        VuzWrt_Printf(list, cp850("%sZugtragfähigkeit für %d Schrauben:  ΣF╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, c->n_s, c->n_s, dot, kN);
    } else {
        VuzWrt_Printf(list,
                      cp850("%sDurchstanztragfähigkeit für %d Schrauben:  ΣB╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, c->n_s, c->n_s, dot, kN);
    }
}

}  // namespace

// The three results are cleared first and filled only after the selected checks have succeeded, so
// a failure leaves all of them at 0.0, even if the tension check had already produced a value.
int BoltTensionComponent_Calc(BoltTensionComponent* c, FILE* list, int level) {
    GK_EXPECT(c != nullptr);
    BoltTensionComponent_ClearResults(c);
    BoltedJoint joint;
    SafetyFactorSet factors;
    Component_Joint_Setup(&joint, &factors, &c->fastener, c->gamma_M2, 0.0, c->gamma_M7);
    // The same plate goes to both sides of the joint, so neither side can bring in a different
    // thickness or material.
    Copy_Plate(&c->plate, &joint.plate1);
    Copy_Plate(&c->plate, &joint.plate2);
    joint.rupture_tension = c->rupture;
    joint.tension_category = c->category;

    if (list && level >= 2) {
        VuzWrt_Printf(list, "%sKategorie der Zugverbindung %s:\n", Lib_Line_Prefix,
                      Component_Category_Letter(c->category));
    }
    // A failed part leaves no resistance.
    if (c->check_tension && Print_Fastener_Tension(&joint, list, level)) return Component_Verdict(list, 0.0);
    // Not reached when the tension check has failed, so the punching check is then missing from
    // the listing as well.
    if (c->check_punching && Punching_Shear_Resistance(&joint, list, level)) return Component_Verdict(list, 0.0);

    // A resistance that was not requested stays 0.0, which PrintTotal takes to mean not computed.
    if (c->check_tension) c->F_t_Rd = joint.F_t_Rd;
    if (c->check_punching) c->B_p_Rd = joint.B_p_Rd;
    // Stays zero when neither check is selected; the group resistance is then zero too.
    double F = 0.0;
    if (c->check_tension && c->check_punching) {
        // The weaker mode governs each bolt: 90000 N in tension and 120000 N in punching give
        // 90000 N, and 3 bolts give 270000 N.
        F = std::min(joint.F_t_Rd, joint.B_p_Rd);
    } else if (c->check_tension) {
        F = joint.F_t_Rd;
    } else if (c->check_punching) {
        F = joint.B_p_Rd;
    }
    c->F_Rd = c->n_s * F;
    // Without a list the status comes straight from the value: 1 below 0.001 N, otherwise 0.
    if (list == nullptr) return c->F_Rd < 0.001 ? 1 : 0;
    Print_Group_Result(c, list, level);
    return Component_Verdict(list, c->F_Rd);
}

// Here n counts components, not bolts. With n = 2, n_s = 2, B_p,Rd = 100 kN and F_t,Rd = 130 kN,
// F_Rd is 200 kN, so the line shows 4 bolts times 100.00 = 400.0 kN, followed by the comparison
// with 130.00 kN.
void BoltTensionComponent_PrintTotal(const BoltTensionComponent* c, FILE* list, int n) {
    if (c == nullptr || list == nullptr) return;
    // A zero means not computed and must not win as the smaller value, hence the tests against
    // 0.0. When both are equal, tension is named as governing.
    const bool punching = c->B_p_Rd > 0.0 && (c->F_t_Rd <= 0.0 || c->B_p_Rd < c->F_t_Rd);
    const char* governing = punching ? cp850("B╬\\p,Rd╬r") : cp850("F╬\\t,Rd╬r");
    const char* other = punching ? cp850("F╬\\t,Rd╬r") : cp850("B╬\\p,Rd╬r");
    const double F_gov = punching ? c->B_p_Rd : c->F_t_Rd;
    const double F_other = punching ? c->F_t_Rd : c->B_p_Rd;
    const char* dot = Lib_Mult_Dot;
    const int bolts = n * c->n_s;  // F_Rd holds the component's own n_s bolts
    VuzWrt_Printf(list, "%d%s%s = %d%s%.2lf = %.1lf kN", bolts, dot, governing, bolts, dot, F_gov * 0.001,
                  n * c->F_Rd * 0.001);
    // The comparison is left out when only one resistance was computed.
    if (F_other > 0.0) {
        VuzWrt_Printf(list, "  (%s %s %s = %.2lf kN)", governing, Informing_Sign_LE(F_gov, F_other), other,
                      F_other * 0.001);
    }
    VuzWrt_Printf(list, "\n");
}

// Touches the results only; inputs and check switches stay as they are.
BoltTensionComponent* BoltTensionComponent_ClearResults(BoltTensionComponent* c) {
    if (c == nullptr) return nullptr;
    c->F_Rd = 0.0;
    c->F_t_Rd = 0.0;
    c->B_p_Rd = 0.0;
    return c;
}

void BoltTensionComponent_Init(BoltTensionComponent* c) {
    if (c == nullptr) return;
    *c = BoltTensionComponent{};
    Init_Fastener(&c->fastener);
    Init_Plate(&c->plate);
}

void BoltTensionComponent_UpdateSafetyFactors(BoltTensionComponent* c) {
    Refill_Component_Factors(c);
}

void BoltTensionComponent_SetDefaults(BoltTensionComponent* c) {
    if (c == nullptr) return;
    BoltTensionComponent_Init(c);
    // Has to follow Init, which resets the plate. The partial factors are also 0.0 after Init and
    // are refilled at the end.
    c->plate.t = 20.0;
    Init_Fastener_Checked(&c->fastener);
    Init_Material_Checked(&c->plate.material);
    BoltTensionComponent_UpdateSafetyFactors(c);
}

// Changes the record as well as checking it: the slip flag is cleared and an n_s below 1 becomes
// 1, neither of them reported as an error. The category is not derived here, so it keeps the value
// the caller set, or 4 from Init.
unsigned BoltTensionComponent_Check(BoltTensionComponent* c, FILE* list, int, int show) {
    GK_EXPECT(c != nullptr);
    c->fastener.slip_resistant = 0;  // a bolt in tension is never slip-resistant here
    if (c->n_s < 1) c->n_s = 1;
    unsigned error = 0;
    if (Check_Fastener(&c->fastener, list, show)) error = 1;
    // Runs even after a fastener error, so one call covers both. The mask limits the plate check
    // to material and thickness, the same two properties that PrintInput lists.
    if (Check_Plate(&c->plate, list, show, kPlateMaterial | kPlateThickness, "Anschlussblech: ")) error = 1;
    return error;
}

// The results are not copied and stay at 0.0 in dest, so Calc has to run on the copy. A null
// source leaves dest in its initial state. Source and dest must be different records, because dest
// is reset first.
void BoltTensionComponent_Copy(const BoltTensionComponent* source, BoltTensionComponent* dest) {
    if (dest == nullptr) return;
    BoltTensionComponent_Init(dest);
    if (source == nullptr) return;
    dest->normed = source->normed;
    dest->gamma_M2 = source->gamma_M2;
    dest->gamma_M7 = source->gamma_M7;
    Copy_Fastener(&source->fastener, &dest->fastener);
    dest->n_s = source->n_s;
    Copy_Plate(&source->plate, &dest->plate);
    dest->rupture = source->rupture;
    dest->check_tension = source->check_tension;
    dest->check_punching = source->check_punching;
    dest->category = source->category;
}

// The sequence must match Read, which goes by position. New values belong at the end, with
// kBlockVersion raised and a further step added in Read.
int BoltTensionComponent_Write(FILE* file, const BoltTensionComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %lf\n", c->gamma_M2) < 0) return 1;
    if (Write_Fastener(file, &c->fastener) != 0) return 1;
    if (Stream_Printf(file, " %d", c->normed) < 0) return 1;
    if (Stream_Printf(file, " %d\n", c->n_s) < 0) return 1;
    if (Write_Plate(file, &c->plate) != 0) return 1;
    if (Stream_Printf(file, " %lf", c->gamma_M7) < 0) return 1;
    if (Stream_Printf(file, " %d %d\n", c->check_tension, c->check_punching) < 0) return 1;
    return 0;
}

// Each version step returns success where an older block ends, leaving the later members as they
// were on entry. A version 3 block, for example, stops after n_s, so the plate, gamma_M7 and both
// check switches keep their earlier values. Start from an initialised record; after an error it
// may be partly filled.
unsigned BoltTensionComponent_Read(FILE* file, BoltTensionComponent* c) {
    if (file == nullptr || c == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kBlockVersion, &version) != 0) return 1;
    if (version < 1) return 0;
    if (Scan_File(file, "%lf", &c->gamma_M2) != 1) return 1;
    if (Read_Fastener(file, &c->fastener) != 0) return 1;
    if (version < 2) return 0;
    if (Scan_File(file, "%d", &c->normed) != 1) return 1;
    if (version < 3) return 0;
    if (Scan_File(file, "%d", &c->n_s) != 1) return 1;
    if (version < 4) return 0;
    if (Read_Plate(file, &c->plate) != 0) return 1;
    if (version < 5) return 0;
    if (Scan_File(file, "%lf", &c->gamma_M7) != 1) return 1;
    if (version < 6) return 0;
    if (Scan_File(file, "%d%d", &c->check_tension, &c->check_punching) != 2) return 1;
    return 0;
}

void BoltTensionComponent_PrintInput(const BoltTensionComponent* c, FILE* list, int level) {
    if (c == nullptr || list == nullptr) return;
    VuzWrt_Printf(list, "%sVerbindungsmittel:\n", Lib_Line_Prefix);
    // Every indent is taken back by the same amount before the next heading, so the caller's
    // indentation is restored at the end.
    Component_Indent(0.3);
    Print_Fastener(&c->fastener, -1, 133, list, level);
    Component_Indent(-0.3);
    VuzWrt_Printf(list, "%sAnschlussblech:\n", Lib_Line_Prefix);
    Component_Indent(0.3);
    Print_Plate(&c->plate, list, kPlateMaterial | kPlateThickness, level, "p");
    Component_Indent(-0.3);
    if (c->n_s > 1) VuzWrt_Printf(list, cp850("%sAnzahl Schrauben n╬\\s╬r = %d\n"), Lib_Line_Prefix, c->n_s);
    VuzWrt_Printf(list, cp850("%sMaterialsicherheitsbeiwerte:  γ╬\\M2╬r = %.2lf"), Lib_Line_Prefix, c->gamma_M2);
    if (c->fastener.slip_resistant) VuzWrt_Printf(list, cp850(",  γ╬\\M7╬r = %.2lf"), c->gamma_M7);
    Print_Component_Factor_Origin(list, c->normed);
}
