// Design check of a bolted joint (EN 1993-1-8, 3.4 to 3.10). Each check:
// U = E / R with R from the resistance of bolted_joint.h and its siblings
// (a value just above 1 by less than 0.001 counts as 1); a resistance below
// 0.001 is no check ("Nachweis wird nicht geführt"); an error sets u_max to -1
// for the rest of the run. The net section of category C:
//
//   N_net,Rd = A_net·f_y / γM0                                   (3.4.1(1) c)
//   shear and tension  F_v,Ed/F_v,Rd + F_t,Ed/(1.4·F_t,Rd) ≤ 1   (Table 3.4)

#include "material/bolted_joint_design.h"

#include <cmath>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/bolted_joint_check.h"
#include "material/bolted_joint_group.h"
#include "material/bolted_joint_tension.h"
#include "material/material_grades.h"
#include "material/pin_joint.h"

namespace {

// Designs a bolted joint by forming a utilisation for each requested check and keeping the
// governing one in u_max, then offers a separate printout of the inputs. Design_Bolted_Joint
// clears the old results, runs the input check and then the shear, tension and group checks, most
// of which hand their resistance and force to Design::Compare. Compare prints the comparison,
// raises u_max and, on errors, sets bits in result_flags; Summary and the return value are derived
// from these fields. The order matters, because Interaction_Check reads the F_v_Rd and F_t_Rd
// stored by earlier checks. Forces are held in N and printed in kN, hence the factor 0.001.
constexpr int kShearA = 1, kShearB = 2, kShearC = 3;
constexpr int kTensionD = 4, kTensionE = 5;

// Stands in for a missing factor set, so that callers of Factors_Of need no test for null.
// Net_Section_Check still guards its division by gamma_M0.
const SafetyFactorSet kNoFactors{};
const SafetyFactorSet* Factors_Of(const BoltedJoint* joint) {
    return joint->safety_factors ? joint->safety_factors : &kNoFactors;
}

using Indent = VuzWrt_IndentScope;

// The texts of one check.
struct CheckTexts {
    // The texts are printf formats whose arguments Compare passes in this fixed order. A
    // placeholder added or removed here has to be matched there.
    const char* line;           // the comparison: [prefix, half,] E, sign, R, U, sign
    // Has to agree with line: when set, the format needs one more string placeholder right after
    // the prefix.
    bool half_text;             // the line has the "/2" text after the prefix
    const char* resistance;     // the resistance line at level 0 without forces
    const char* not_performed;  // with Mark_Note
    const char* error;          // with Mark_Error
    // Added to result_flags on an error of the check. A finite utilisation above 1 does not set
    // them; it shows in u_max alone.
    unsigned bits;
};

// Carries the joint, the output and the level of detail through the checks and owns none of them.
// Without a list the checks still compute and store their results.
struct Design {
    BoltedJoint* joint;
    FILE* list;
    // At 0 a title and its result share a line, at 1 the title gets its own line, and from 2 on
    // indentation and derivations are added.
    int level;
    ListNotes* notes;  // the design's list's: its closing explains them

    bool loads() const { return joint->with_loads != 0; }
    bool double_shear() const { return joint->shear_planes == 2; }

    void Raise(double u) {
        // An error (u_max -1) stays; a value that is no finite number is kept.
        if (!Verdict_Not_Determinable(joint->u_max)) joint->u_max = Verdict_Raise(joint->u_max, u);
        // A NaN compares false with every limit, so a utilisation that is not finite needs this
        // flag to be recognised as a failure.
        if (!std::isfinite(u)) joint->result_flags |= kJointFailed;
    }

    // The title of a check in its plain form (or, heading set, with "╬H" at
    // level 2); returns whether it raised the indentation.
    bool Title(const char* title, const char* suffix = "", bool heading = false) {
        // Returning false leaves the caller's Indent without an indentation to take back.
        if (list == nullptr) return false;
        if (level >= 2) {
            VuzWrt_Printf(list, "%s%s%s%s\n", Lib_Line_Prefix, heading ? cp850("╬H") : cp850("╬_"), title,
                          heading ? "" : suffix);
            return true;
        }
        if (level == 1) {
            VuzWrt_Printf(list, "%s%s%s%s\n", Lib_Line_Prefix, heading ? "" : cp850("╬_"), title, suffix);
        } else if (level == 0) {
            // No line break here: the result of the check is to follow the colon.
            VuzWrt_Printf(list, "%s%s: ", Lib_Line_Prefix, title);
        } else {
            VuzWrt_Printf(list, "%s%s\n", Lib_Line_Prefix, title);
        }
        return false;
    }

    // Steps 3 and 4 of every check once its resistance R is known (errors:
    // the count its routine returned, or R not determinable for a value formed here).
    void Compare(const CheckTexts& t, int errors, double R, double E) {
        // Without loads there is no utilisation. The resistance is printed at level 0, and an
        // error sets the bits but leaves u_max alone.
        if (!loads()) {
            if (list && level == 0) VuzWrt_Printf(list, t.resistance, Lib_Line_Prefix, R * 0.001);
            if (errors > 0) joint->result_flags |= t.bits;
            return;
        }
        // The error takes precedence over whatever stands in R. Raise leaves the -1 in place, so
        // later checks cannot replace it by a number.
        if (errors > 0) {
            if (list) VuzWrt_Printf(list, t.error, Lib_Line_Prefix, Mark_Error());
            joint->u_max = -1.0;
            joint->result_flags |= t.bits;
            return;
        }
        // Keeps the division away from zero. A resistance below 0.001 N, or one that is NaN, ends
        // in the note instead and leaves u_max as it was.
        if (R >= 0.001) {
            double u = E / R;
            // E = 100.05 kN against R = 100 kN gives 1.0005 and counts as 1, whereas 1.002 is
            // kept. The adjusted value is printed and goes into u_max as well.
            if (u > 1.0 && u < 1.001) u = 1.0;
            if (list) {
                // E with one decimal and R with two, in kN: the sign is the
                // one of the printed values, and a pass by the band of a
                // utilisation counted as 1 names the band.
                const bool holds = Verdict_Proves(u, 1.0);
                const char* half = double_shear() ? "/2" : "";
                const char* sign = Decided_Sign_As_Printed_LE(holds, E * 0.001, 1, R * 0.001, 2);
                // In single shear half is an empty text, but it still has to be passed, because
                // the format expects it.
                if (t.half_text) {
                    VuzWrt_Printf(list, t.line, Lib_Line_Prefix, half, E * 0.001, sign, R * 0.001, u,
                                  Decided_Sign_LE(holds, u, 1.0));
                } else {
                    VuzWrt_Printf(list, t.line, Lib_Line_Prefix, E * 0.001, sign, R * 0.001, u, Decided_Sign_LE(holds, u, 1.0));
                }
                // Finishes the comparison line, whose formats end without a line break.
                VuzWrt_Printf(list, "%s  %s\n", Utilisation_Band_Note(holds, E * 0.001, 1, R * 0.001, 2),
                              holds ? Mark_Ok() : Mark_Not_Ok());
            }
            Raise(u);
        } else if (list) {
            VuzWrt_Printf(list, t.not_performed, Lib_Line_Prefix, Mark_Note());
        }
    }
};

// These texts are set up once and kept for the whole run, so they rely on cp850 returning storage
// that later calls do not reuse.
const CheckTexts kShear{
    cp850("%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), true,
    cp850("%sF╬\\v,Rd╬r = %.2lf kN\n"), cp850("%sF╬\\v,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"), 0x3};
// Plate 1 is compared with the whole force and needs no half text. Plate 2 has one, because in
// double shear it is compared with half the force.
const CheckTexts kBearing1{
    cp850("%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sF╬\\b,Rd╬r = %.2lf kN\n"), cp850("%sF╬\\b,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"), 0x101};
const CheckTexts kBearing2{
    cp850("%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), true,
    cp850("%sF╬\\b,Rd╬r = %.2lf kN\n"), cp850("%sF╬\\b,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"), 0x101};
const CheckTexts kSlipSer{
    cp850("%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sF╬\\s,Rd,ser╬r = %.2lf kN\n"), cp850("%sF╬\\s,Rd,ser╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n"), 0x3};
const CheckTexts kSlip{
    cp850("%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sF╬\\s,Rd╬r = %.2lf kN\n"), cp850("%sF╬\\s,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"), 0x3};
// The force is the sum over the fasteners, since the net section belongs to the plate and not to a
// single bolt.
const CheckTexts kNetSection{
    cp850("%sΣF╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sN╬\\net,Rd╬r = %.2lf kN\n"), cp850("%sN╬\\net,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"), 0x7};
const CheckTexts kTension{
    cp850("%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sF╬\\t,Rd╬r = %.2lf kN\n"), cp850("%sF╬\\t,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"), 0x5};
const CheckTexts kPunching{
    cp850("%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sB╬\\p,Rd╬r = %.2lf kN\n"), cp850("%sB╬\\p,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"), 0x401};
const CheckTexts kBlockTearing{
    cp850("%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sV╬\\eff,Rd╬r = %.2lf kN\n"), cp850("%sV╬\\eff,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"), 0x1};
const CheckTexts kAngle{
    cp850("%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), false,
    cp850("%sN╬\\u,Rd╬r = %.2lf kN\n"), cp850("%sN╬\\u,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"),
    cp850("%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"), 0x1};

const char* const kHalfSuffix = cp850("╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)");

const char* Fastener_Word(const BoltedJoint* j) { return j->fastener.kind == kFastenerRivet ? "Niet" : "Schraube"; }

// Shows the pattern of the checks below: the title decides the indentation, which body holds until
// the function ends; the resistance routine prints its derivation and stores its value in the
// joint; Compare then judges that value.
void Shear_Check(Design& d) {
    BoltedJoint* j = d.joint;
    // The remark on the halved force makes sense only where a force is compared, hence the test
    // for loads.
    const char* suffix = (d.level >= 1 && d.double_shear() && d.loads()) ? kHalfSuffix : "";
    Indent body(d.Title("Abscheren", suffix));
    const int errors = Fastener_Shear_Resistance(j, d.list, d.level);
    // The comparison is made per shear plane: 200 kN on two planes is checked as 100 kN against
    // F_v_Rd. The routine has to run first, in its own statement, so that F_v_Rd is set when it is
    // read here.
    d.Compare(kShear, errors, j->F_v_Rd, j->f_v_ed * (d.double_shear() ? 0.5 : 1.0));
}

void Bearing_Plate1(Design& d) {
    BoltedJoint* j = d.joint;
    char title[96];
    // With plate 2 unchecked there is a single bearing check, so the title needs no plate number.
    if (d.level <= 0 || (j->joint_flags & kJointPlate2Unchecked)) {
        std::snprintf(title, sizeof title, "Lochleibung");
    } else if (j->shear_category == kShearA) {
        std::snprintf(title, sizeof title, "Lochleibung von %s und %s",
                      j->fastener.kind == kFastenerAnchor ? "Stahlplatte" : "Blech 1", Fastener_Word(j));
    } else {
        std::snprintf(title, sizeof title, "Lochleibung von Blech 1 und %s", Fastener_Word(j));
    }
    Indent body(d.Title(title));
    const int errors = Fastener_Bearing_Resistance(j, d.list, d.level, 1);
    // The whole force is used even in double shear, unlike for plate 2.
    d.Compare(kBearing1, errors, j->F_b_Rd_1, j->f_v_ed);
}

void Bearing_Plate2(Design& d) {
    BoltedJoint* j = d.joint;
    bool indented = false;
    // Writes its heading in pieces instead of through Title. At level 0 nothing precedes the
    // output of the resistance routine.
    if (d.list && d.level >= 1) {
        if (j->shear_category == kShearA) {
            VuzWrt_Printf(d.list, cp850("%s╬_Lochleibung von Blech 2 und %s╬r"), Lib_Line_Prefix, Fastener_Word(j));
        } else {
            VuzWrt_Printf(d.list, cp850("%s╬_Lochleibung von Blech 2 und Schraube╬r"), Lib_Line_Prefix);
        }
        if (d.double_shear() && d.loads()) VuzWrt_Printf(d.list, cp850("  ╬S(mit F╬\\v,Ed╬r╬S/2)"));
        VuzWrt_Printf(d.list, "\n");
        // Repeats the rule of Title, which indents from level 2 on, so that both bearing checks
        // line up.
        indented = d.level >= 2;
    }
    Indent body(indented);
    const int errors = Fastener_Bearing_Resistance(j, d.list, d.level, 2);
    d.Compare(kBearing2, errors, j->F_b_Rd_2, j->f_v_ed * (d.double_shear() ? 0.5 : 1.0));
}

// Category B passes true and compares the serviceability force with its own resistance; category C
// passes false and uses the ultimate values. In neither case is the force halved for double shear.
void Slip_Check(Design& d, bool serviceability) {
    BoltedJoint* j = d.joint;
    Indent body(d.Title("Gleiten"));
    if (serviceability) {
        const int errors = Slip_Resistance_Ser(j, d.list, d.level);
        d.Compare(kSlipSer, errors, j->F_s_Rd_ser, j->f_v_ed_ser);
    } else {
        const int errors = Slip_Resistance(j, d.list, d.level);
        d.Compare(kSlip, errors, j->F_s_Rd, j->f_v_ed);
    }
}

void Net_Section_Check(Design& d) {
    BoltedJoint* j = d.joint;
    Indent body(d.Title("Querschnittsversagen"));
    const SafetyFactorSet* factors = Factors_Of(j);
    const double f_y = j->plate1.material.fy;
    double N = 0.0;
    // N stays 0 for rivets and for a gamma_M0 below 0.001, and Compare then prints its note
    // instead of a utilisation. With 1000 mm², f_y = 235 N/mm² and gamma_M0 = 1.0 it becomes
    // 235000 N, printed as 235.00 kN.
    if (j->fastener.kind != kFastenerRivet && factors->gamma_M0 >= 0.001) N = j->a_net_slip * f_y / factors->gamma_M0;
    j->N_net_Rd = N;
    if (d.list && d.level >= 1) {
        if (d.level >= 2) {
            VuzWrt_Printf(d.list,
                          cp850("%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen "
                                "Risslinie:\n"),
                          Lib_Line_Prefix);
        }
        VuzWrt_Printf(d.list, cp850("%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"),
                      Lib_Line_Prefix, Lib_Mult_Dot, N * 0.001);
        if (d.level >= 2) VuzWrt_Printf(d.list, cp850(",  f╬\\y╬r = %.1lf N/mm²"), f_y);
        VuzWrt_Printf(d.list, "\n");
    }
    // No routine supplies an error count here, so the test of N itself gives the 0 or 1 that
    // Compare expects.
    d.Compare(kNetSection, Verdict_Not_Determinable(N) ? 1 : 0, N, j->sum_f_v_ed);
}

// Serves categories D and E alike. The caller chooses the heading, a format with one place for the
// line prefix, and settles the preload flag beforehand.
void Tension_Checks(Design& d, const char* heading_text) {
    BoltedJoint* j = d.joint;
    const bool rivet = j->fastener.kind == kFastenerRivet;
    const bool heading = d.list != nullptr && d.level >= 2;
    if (heading) VuzWrt_Printf(d.list, heading_text, Lib_Line_Prefix);
    // This indentation spans both checks, while each body below ends with its own check.
    Indent category(heading);
    if (j->check_tension) {
        Indent body(rivet ? false : d.Title("Zugversagen"));
        const int errors = Print_Fastener_Tension(j, d.list, d.level);
        d.Compare(kTension, errors, j->F_t_Rd, j->f_t_ed);
    }
    if (j->check_punching && !rivet) {
        Indent body(d.Title("Durchstanzen"));
        const int errors = Punching_Shear_Resistance(j, d.list, d.level);
        d.Compare(kPunching, errors, j->B_p_Rd, j->f_t_ed);
    }
}

// The caller has made sure that both resistances exceed 0.001, so neither quotient divides by
// zero. Unlike the other checks it forms its utilisation directly and does without Compare.
void Interaction_Check(Design& d) {
    BoltedJoint* j = d.joint;
    const double f = d.double_shear() ? 0.5 : 1.0;
    // Tension of 70 kN against 100 kN gives 0.7 / 1.4 = 0.5. A shear force of 120 kN on two planes
    // against 100 kN adds 0.5 · 1.2 = 0.6, and the sum of 1.1 fails although each force passes
    // alone.
    const double u_int = (j->f_t_ed / j->F_t_Rd) * (1.0 / 1.4) + f * j->f_v_ed / j->F_v_Rd;
    // Stored before the values just above 1 are set to 1, so the joint keeps the unadjusted sum.
    j->shear_tension_interaction = u_int;
    Indent body(d.Title("Kombination von Abscheren und Zug", "", true));
    if (Verdict_Not_Determinable(u_int)) {
        if (d.list) VuzWrt_Printf(d.list, cp850("%s╬HFehler╬r: Ausnutzung U < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        j->result_flags |= 0x7;
        // No number may stand beside an error.
        j->u_max = -1.0;
        return;
    }
    // Without forces there is nothing to combine, and u_max stays as it is.
    if (u_int <= 0.001) return;
    double u = u_int;
    if (u > 1.0 && u < 1.001) u = 1.0;
    if (d.list) {
        VuzWrt_Printf(d.list, cp850("%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1"), Lib_Line_Prefix,
                      d.double_shear() ? cp850("(F╬\\v,Ed╬r/2)") : cp850("F╬\\v,Ed╬r"), Lib_Mult_Dot, u,
                      Decided_Sign_LE(u <= 1.0, u, 1.0));
        VuzWrt_Printf(d.list, "  %s\n", u <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
    }
    d.Raise(u);
}

void Block_Tearing_Check(Design& d) {
    BoltedJoint* j = d.joint;
    const SafetyFactorSet* factors = Factors_Of(j);
    Indent body(d.Title("Blockversagen von Schraubengruppen", "", true));
    if (d.list && d.level >= 1) {
        VuzWrt_Printf(d.list, cp850("%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"), Lib_Line_Prefix);
        if (d.level >= 2) {
            VuzWrt_Printf(d.list, cp850("%sBemessungswert für den Widerstand gegen Blockversagen:\n"), Lib_Line_Prefix);
        }
    }
    // The value 1 stands for a symmetric group under centric load, 0 for an eccentric one;
    // Print_Group_Checks words the same two cases from the same flag.
    const int centric = (j->joint_flags & kJointCentricGroup) ? 1 : 0;
    j->V_eff_Rd = Block_Tearing_Resistance(centric, 1.0, j->a_nt, j->a_nv, 0.0, j->plate1.material.fy,
                                           j->plate1.material.fu, factors->gamma_M0, factors->gamma_M2, d.list,
                                           d.level);
    // The resistance is a returned value and not an error count, so it is tested for being
    // determinable first.
    d.Compare(kBlockTearing, Verdict_Not_Determinable(j->V_eff_Rd) ? 1 : 0, j->V_eff_Rd, j->v_eff_ed);
}

void Angle_Check(Design& d) {
    BoltedJoint* j = d.joint;
    const FastenerRecord* f = &j->fastener;
    const char* title = "Einseitig angeschlossene Winkel unter Zugbeanspruchung";
    bool indented = false;
    if (d.list) {
        // At level 0 the title ends its own line, unlike in Title, because more than one value may
        // follow.
        if (d.level == 0) {
            VuzWrt_Printf(d.list, "%s%s: \n", Lib_Line_Prefix, title);
        } else {
            indented = d.Title(title, "", true);
        }
        if (d.level >= 1) {
            VuzWrt_Printf(d.list, cp850("%s╬Sund andere unsymmetrisch angeschlossene Bauteile\n"), Lib_Line_Prefix);
        }
    }
    Indent body(indented);
    // Same rule as in the distance check: an oversized hole takes the enlarged clearance, a slot
    // the normal one. Rivets, which bring their own d0, return from Design_Bolted_Joint before
    // this check.
    const double d0 = f->d + (f->hole_kind == kHoleOversized ? f->enlarged_clearance : f->clearance);
    const int n = j->bolts_per_row;
    if (d.list && d.level >= 2) {
        VuzWrt_Printf(d.list, "%sTragfähigkeit eines einseitig mit einer Schraubenreihe angeschlossenen Winkels:\n",
                      Lib_Line_Prefix);
        VuzWrt_Printf(d.list, "%sAnschluss mit %d Schraube%s:\n", Lib_Line_Prefix, n, n > 1 ? "n" : "");
    }
    // The connected angle is plate 1, so thickness and tensile strength come from there; p1 and e2
    // locate the bolt row.
    j->N_u_Rd = Angle_Tension_Resistance(n, j->p1, j->e2, d0, j->plate1.t, j->a_net_angle, j->plate1.material.fu,
                                         Factors_Of(j)->gamma_M2, d.list, d.level);
    d.Compare(kAngle, Verdict_Not_Determinable(j->N_u_Rd) ? 1 : 0, j->N_u_Rd, j->n_ed);
}

void Thread_Check(Design& d) {
    BoltedJoint* j = d.joint;
    Indent body(d.Title("Einschraubtiefe bei Bohrlöchern mit Gewinde", "", true));
    // The thread sits in the second plate. A failure is recorded in result_flags alone: this line
    // forms no utilisation, so u_max can still look acceptable and the flags have to be read as
    // well.
    if (Thread_Engagement_Check(&j->plate2, j, d.list, d.level)) j->result_flags |= 0x20001;
}

// Has to run after the last check, since it reads just u_max and the flags. It stays silent
// without loads, without print_summary or without a list.
void Summary(Design& d) {
    BoltedJoint* j = d.joint;
    FILE* list = d.list;
    if (!d.loads() || !j->print_summary || list == nullptr) return;
    const bool failed = (j->result_flags & kJointFailed) != 0;
    // A component designed on its own has no print control and so no
    // final result's tolerance: its closing decides with none.
    const VerdictLine line = Verdict_Line(j->u_max, 0.0, 0.0);
    // After an error u_max is -1 and misses the first condition; failed still lets the section
    // through.
    if (j->u_max > 0.001 || failed) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, "%s%sMaximale Ausnutzung", Lib_Line_Prefix, d.level >= 2 ? cp850("╬H") : "");
        // A u_max of -1 lies outside this range, so a failed run ends with the text "nicht
        // ermittelbar" instead of a number.
        if (j->u_max > 0.001 && j->u_max < 999.999) {
            VuzWrt_Printf(list, cp850(" U╬\\max╬r = "));
            Print_Verdict_Line(list, j->u_max, line);
            if (j->result_flags & 0x200) Print_Red_Line(list, cp850("Voraussetzungen nicht erfüllt (Geometrie)"));
            if (j->result_flags & kJointThreadFailed) {
                Print_Red_Line(list, cp850("Voraussetzungen nicht erfüllt (Einschraubtiefe)"));
            }
        } else if (failed) {
            VuzWrt_Printf(list, " nicht ermittelbar\n");
        }
    }
    // A joint can be marked as failed while its u_max still holds, so both conditions are tested
    // before the positive sentence may appear.
    if (!line.holds || failed) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, Verdict_Capacity_Exceeded());
    } else if (d.level >= 1) {
        // The positive verdict is written from level 1 on; level 0 ends without this sentence.
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, Verdict_Proven());
    }
    // Hint and legend come last, because the notes they explain are collected while the earlier
    // parts are printed.
    Print_DI3_Condition_Hint(list, d.notes);
    Print_Remark_Legend(list, d.notes);
}

// The fastener's preload flag, cleared while the tension checks of category D
// run and given back after them.
class WithoutPreload {
public:
    // The flag is saved in the initialiser list, which runs before the body clears it.
    explicit WithoutPreload(FastenerRecord* f) : f_(f), kept_(f->preloaded) { f_->preloaded = 0; }
    // Restores the flag however the block is left, so the code after it sees the bolt as it was
    // entered.
    ~WithoutPreload() { f_->preloaded = kept_; }
    // A copy would write the flag back at a second moment of its own, hence no copying.
    WithoutPreload(const WithoutPreload&) = delete;
    WithoutPreload& operator=(const WithoutPreload&) = delete;

private:
    FastenerRecord* f_;
    int kept_;
};

// A and B check shear and bearing, and B adds slip at serviceability. C checks slip at the
// ultimate limit state, bearing and the net section, without Shear_Check. Each check also needs
// its own switch in the joint.
void Shear_Category(Design& d) {
    BoltedJoint* j = d.joint;
    const bool plate2 = !(j->joint_flags & kJointPlate2Unchecked);
    const char* heading = nullptr;
    switch (j->shear_category) {
    case kShearB: heading = cp850("%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"); break;
    case kShearC: heading = cp850("%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"); break;
    case kShearA:
        heading = j->fastener.kind == kFastenerAnchor ? cp850("%s╬HScher-/Lochleibungsverbindung\n")
                                                      : cp850("%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n");
        break;
    // Without a shear category the joint goes straight on to its tension checks, and no heading is
    // written.
    default: return;
    }
    const bool shown = d.list != nullptr && d.level >= 2;
    if (shown) VuzWrt_Printf(d.list, heading, Lib_Line_Prefix);
    Indent category(shown);
    if (j->shear_category == kShearB) {
        if (j->check_shear) Shear_Check(d);
        if (j->check_bearing) Bearing_Plate1(d);
        if (j->check_bearing && plate2) Bearing_Plate2(d);
        if (j->check_slip) Slip_Check(d, true);
    } else if (j->shear_category == kShearC) {
        if (j->check_slip) Slip_Check(d, false);
        if (j->check_bearing) Bearing_Plate1(d);
        if (j->check_bearing && plate2) Bearing_Plate2(d);
        // An area up to 0.1 mm² counts as not given, and the check is left out.
        if (j->check_net_section && j->a_net_slip > 0.1) Net_Section_Check(d);
    } else {
        if (j->check_shear) Shear_Check(d);
        if (j->check_bearing) Bearing_Plate1(d);
        // The second part of an anchor joint is concrete, so the bearing check of a steel plate is
        // not run for it.
        if (j->check_bearing && plate2 && j->fastener.kind != kFastenerAnchor) Bearing_Plate2(d);
    }
}

// A check that is not requested does not write its fields, so values of an earlier run would
// remain and look current; Interaction_Check might even combine an old F_v_Rd with a new F_t_Rd.
// Inputs are left alone.
void Reset_Results(BoltedJoint* j) {
    j->result_flags = 0;
    j->F_v_Rd = j->F_b_Rd_1 = j->F_b_Rd_ser_1 = j->F_b_Rd_2 = j->F_b_Rd_ser_2 = 0.0;
    j->F_t_Rd = j->B_p_Rd = j->F_p_C = j->F_s_Rd = j->F_s_Rd_ser = j->N_net_Rd = j->V_eff_Rd = 0.0;
    j->N_u_Rd = j->F_b_Rd_resin = j->shear_tension_interaction = 0.0;
    j->M_Rd = j->M_Rd_ser = j->shear_bending_interaction = 0.0;
    j->sigma_h_Ed_1 = j->f_h_Rd_1 = j->sigma_h_Ed_2 = j->f_h_Rd_2 = 0.0;
    j->u_max = 0.0;
}

}  // namespace

// The return value follows kJointFailed and not the utilisation. Compare does not set that flag
// for a finite value above 1, so a caller who wants the verdict has to read u_max too. A null
// joint returns 0.
int Design_Bolted_Joint(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    // The design writes its own closing: the notes it explains are its own.
    ListNotes notes{};
    Design d{joint, list, level, &notes};
    // Comes before the input check, so that a rejected joint does not keep old resistances.
    Reset_Results(joint);
    FastenerRecord* f = &joint->fastener;

    // The 0 for show keeps message windows closed; findings reach the list alone. The call also
    // normalises the joint, and the checks below build on those changed categories, shear planes
    // and flags.
    if (Check_Bolted_Joint(joint, list, 0, &notes)) {
        joint->result_flags |= kJointFailed;
        joint->u_max = -1.0;
        Summary(d);
        return 1;
    }
    // A pin shares just the input check and the summary with the other kinds; its checks are made
    // in Design_Pin_Joint.
    if (f->kind == kFastenerPin) {
        int situation = -1;
        Design_Pin_Joint(joint, &situation, list, level);
        Summary(d);
        return (joint->result_flags & kJointFailed) ? 1 : 0;
    }

    Shear_Category(d);
    // An injection bolt ends after the shear category and the resin check, without tension,
    // interaction or group checks.
    if (f->kind == kFastenerInjection) {
        Check_Resin_Bearing(joint, list, level);
        Summary(d);
        return (joint->result_flags & kJointFailed) ? 1 : 0;
    }
    if (f->kind == kFastenerBolt) Check_M12_Clearance(joint, list, level);

    if (joint->tension_category == kTensionD) {
        // The object needs a name to live until Tension_Checks has returned; an unnamed temporary
        // would restore the flag at once.
        WithoutPreload as_not_preloaded(f);
        Tension_Checks(d, f->kind == kFastenerAnchor ? cp850("%s╬HZugverbindung\n")
                                                     : cp850("%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"));
    } else if (joint->tension_category == kTensionE) {
        Tension_Checks(d, cp850("%s╬HZugverbindung Kategorie E:  Vorgespannt\n"));
    }

    const bool rivet = f->kind == kFastenerRivet;
    if (!d.loads()) {
        // Without loads a rivet has nothing left to print, while bolts and anchors go on to the
        // resistances of block tearing and angle.
        if (rivet) return (joint->result_flags & kJointFailed) ? 1 : 0;
    } else {
        // Reset_Results has set both values to 0, so the interaction runs only if a resistance
        // above 0.001 has been stored for shear and for tension in this run. This also protects
        // its two divisions.
        if (joint->F_v_Rd > 0.001 && joint->F_t_Rd > 0.001) Interaction_Check(d);
        if (rivet) {
            Summary(d);
            return (joint->result_flags & kJointFailed) ? 1 : 0;
        }
    }
    if (joint->check_block_tearing) Block_Tearing_Check(d);
    if (joint->check_angle) Angle_Check(d);
    // Without loads the thread is not judged. For an anchor plate 2 is the concrete section, which
    // leaves no threaded plate to check.
    if (d.loads() && f->kind != kFastenerAnchor && f->threaded_hole) Thread_Check(d);
    Summary(d);
    return (joint->result_flags & kJointFailed) ? 1 : 0;
}

namespace {

// Unnamed kinds yield an empty text and not null, because callers pass the result straight to a
// string placeholder.
const char* Kind_Name(int kind) {
    switch (kind) {
    case kFastenerBolt: return "Schraube";
    case kFastenerRivet: return "Niet";
    case kFastenerInjection: return "Injektionsschraube";
    case kFastenerPin: return "Bolzen";
    default: return "";
    }
}

void Print_Anchor_Plates(const BoltedJoint* j, FILE* list, int flags, int level) {
    const char* dot = Lib_Mult_Dot;
    VuzWrt_Printf(list, "%sStahlplatte", Lib_Line_Prefix);
    VuzWrt_Printf(list, " mit ");
    Print_Plate(&j->plate1, list, flags, level, "p");
    if (j->has_packing) {
        VuzWrt_Printf(list, cp850("%sMörtelschicht mit "), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("Dicke t╬\\m╬r = %.1lf mm"), j->t_packing);
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_Printf(list, "%sBetonquerschnitt", Lib_Line_Prefix);
    VuzWrt_Printf(list, " mit ");
    Print_Plate(&j->plate2, list, 576, level, "f");
    VuzWrt_Printf(list, "\n");
    // The printed width and length are the ones Check_Bolted_Joint derives from embedment depth
    // and spacings. Before that check has run, the fields still hold what was entered.
    VuzWrt_Printf(list, cp850("%sHinweis: Querschnittsbreite > 3%sΔe"), Lib_Line_Prefix, dot);
    if (j->p1 > 0.01) VuzWrt_Printf(list, cp850("+(n╬\\s1╬r-1)%sp╬\\1╬r"), dot);
    VuzWrt_Printf(list, " = %.1lf mm", j->plate2.b);
    VuzWrt_Printf(list, cp850(", Länge > 3%sΔe"), dot);
    if (j->p2 > 0.01) VuzWrt_Printf(list, cp850("+(n╬\\s2╬r-1)%sp╬\\2╬r"), dot);
    // The length goes with p2 and the width with p1, the same pairing as in the input check.
    VuzWrt_Printf(list, " = %.1lf mm %s\n", j->plate2.l, Mark_Note());
}

void Print_Plates(const BoltedJoint* j, FILE* list, int flags, int level) {
    const bool pin = j->fastener.kind == kFastenerPin;
    const char* first = pin ? "Augenstab 1" : "Blech 1";
    const char* second = pin ? "Augenstab 2" : "Blech 2";
    VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, first);
    if (j->joint_flags & kJointPlate1Unchecked) VuzWrt_Printf(list, " (ohne Nachweis)");
    VuzWrt_Printf(list, " mit ");
    Print_Plate(&j->plate1, list, flags, level, "1");
    VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, second);
    if (j->joint_flags & kJointPlate2Unchecked) VuzWrt_Printf(list, " (ohne Nachweis)");
    VuzWrt_Printf(list, " mit ");
    Print_Plate(&j->plate2, list, flags, level, "2");
    // The pin branch ends the function, so the packing plate and the material line below belong to
    // the other kinds.
    if (pin) {
        if (j->show_plates) Print_Material_Full(&j->plate1.material, list, flags, level, "p");
        VuzWrt_Printf(list, cp850("%sBiegung:  Lochspiel zwischen den Augenstäben Δt = %.1lf mm\n"), Lib_Line_Prefix,
                      j->pin_gap);
        if (j->pin_geometry > 0) {
            VuzWrt_Printf(list, cp850("%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, j->e1_1);
            VuzWrt_Printf(list, cp850("%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, j->e2);
        }
        return;
    }
    if (j->has_packing) {
        VuzWrt_Printf(list, "%sFutterblech mit ", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("Dicke t╬\\p╬r = %.1lf mm\n"), j->t_packing);
    }
    if (j->show_plates) {
        Print_Material_Full(&j->plate1.material, list, flags, level, j->fastener.kind == kFastenerRivet ? "r" : "");
    }
}

// Sorts the distances by direction, along and across the force. A heading appears only if at least
// one distance below it is given, which means above 0.001.
void Print_Bearing_Data(const BoltedJoint* j, FILE* list) {
    const bool e11 = j->e1_1 > 0.001, e12 = j->e1_2 > 0.001, p1 = j->p1 > 0.001;
    if (e11 || e12 || p1) {
        VuzWrt_Printf(list, "%sLochleibung in Kraftrichtung", Lib_Line_Prefix);
        VuzWrt_Printf(list, ":\n");
        Indent inner(true);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (e11 || e12) {
            VuzWrt_Printf(list, "Randabstand ");
            if (e11) VuzWrt_Printf(list, cp850("e╬\\1,1╬r = %.1lf mm"), j->e1_1);
            // The comma is written only between two given values, so a single distance stands
            // without a stray separator.
            if (e11 && e12) VuzWrt_Printf(list, ", ");
            if (e12) VuzWrt_Printf(list, cp850("e╬\\1,2╬r = %.1lf mm"), j->e1_2);
        }
        if ((e11 || e12) && p1) VuzWrt_Printf(list, ",  ");
        if (p1) VuzWrt_Printf(list, cp850("Lochabstand p╬\\1╬r = %.1lf mm"), j->p1);
        VuzWrt_Printf(list, "\n");
        // The joint length is worth a line once it exceeds one spacing: with p1 = 70 mm, two bolts
        // in a row give 70 mm and no line, three give 140 mm and the line.
        if (j->p1 > 0.1 && j->l_j > j->p1 + 0.001) {
            VuzWrt_Printf(list, cp850("%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n"), Lib_Line_Prefix, j->l_j);
        }
    }
    const bool e2 = j->e2 > 0.001, p2 = j->p2 > 0.001;
    if (e2 || p2) {
        VuzWrt_Printf(list, "%sLochleibung quer zur Kraftrichtung", Lib_Line_Prefix);
        VuzWrt_Printf(list, ":\n");
        Indent inner(true);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (e2) VuzWrt_Printf(list, cp850("e╬\\2╬r = %.1lf mm"), j->e2);
        if (e2 && p2) VuzWrt_Printf(list, ",  ");
        if (p2) VuzWrt_Printf(list, cp850("Lochabstand p╬\\2╬r = %.1lf mm"), j->p2);
        VuzWrt_Printf(list, "\n");
    }
    const int kind = j->fastener.kind;
    // A p1 of zero means that there is a single row in the direction of the force; the line also
    // needs single shear and its flag.
    if ((kind == kFastenerBolt || kind == kFastenerInjection) && j->p1 < 0.001 && j->shear_planes == 1 &&
        (j->joint_flags & kJointSingleLapOneRow)) {
        VuzWrt_Printf(list, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                      Lib_Line_Prefix);
    }
}

void Print_Shear_Category(const BoltedJoint* j, FILE* list) {
    const int category = j->shear_category;
    const char* kind = Kind_Name(j->fastener.kind);
    // Turns 1, 2 and 3 into A, B and C. The caller has to rule out 0, which would print the
    // character before A.
    VuzWrt_Printf(list, "%sScherverbindung Kategorie %c", Lib_Line_Prefix, static_cast<char>('A' + category - 1));
    std::string checks;
    // Joins the names with commas and leaves out the brackets altogether if no check is on. Slip
    // is named only under B and C and the net section only under C, as in Shear_Category.
    const auto add = [&](bool on, const char* name) {
        if (!on) return;
        if (!checks.empty()) checks += ", ";
        checks += name;
    };
    add(j->check_shear, "Abscheren");
    add(j->check_bearing, "Lochleibungsversagen");
    add(j->check_slip && (category == kShearB || category == kShearC), "Gleiten");
    add(j->check_net_section && category == kShearC, "Querschnittsversagen");
    if (!checks.empty()) VuzWrt_Printf(list, " (%s)", checks.c_str());
    VuzWrt_Printf(list, ":\n");
    Indent body(true);
    if (j->with_loads) {
        VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"),
                      Lib_Line_Prefix, kind, j->f_v_ed * 0.001);
        if (category == kShearB) {
            VuzWrt_Printf(list,
                          cp850("%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n"),
                          Lib_Line_Prefix, kind, j->f_v_ed_ser * 0.001);
        }
        if (category == kShearC) {
            VuzWrt_Printf(list, cp850("%sSumme der einwirkenden Scherkräfte je %s ΣF╬\\v,Ed╬r = %.1lf kN\n"),
                          Lib_Line_Prefix, kind, j->sum_f_v_ed * 0.001);
        }
    }
    if (j->fastener.kind == kFastenerBolt) {
        // Check_Bolted_Joint sets this flag itself for a threaded hole, so after the check the
        // text may differ from what was entered.
        VuzWrt_Printf(list, (j->joint_flags & kJointThreadInShearPlane)
                                ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                                : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                      Lib_Line_Prefix);
    }
    if (j->check_bearing) Print_Bearing_Data(j, list);
    if (j->check_slip && (category == kShearB || category == kShearC)) {
        VuzWrt_Printf(list, cp850("%sGleiten:  Gleitflächenklasse %s (Reibungszahl μ = %.2lf)\n"), Lib_Line_Prefix,
                      Slip_Class_Letter(j->slip_class), Slip_Friction_Coefficient(j->slip_class));
        if (category == kShearC && j->a_net_slip > 0.1) {
            // The factor 0.01 turns mm² into cm²: 1250 mm² is printed as 12.500 cm².
            VuzWrt_Printf(list,
                          cp850("%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher "
                                "A╬\\net╬r = %.3lf cm²\n"),
                          Lib_Line_Prefix, j->a_net_slip * 0.01);
        }
    }
    if (j->no_distance_check) VuzWrt_Printf(list, cp850("Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"));
}

void Print_Tension_Category(const BoltedJoint* j, FILE* list) {
    const char* kind = Kind_Name(j->fastener.kind);
    // Tension continues the numbering of the shear categories, so 4 gives D and 5 gives E by the
    // same formula.
    VuzWrt_Printf(list, "%sZugverbindung Kategorie %c", Lib_Line_Prefix,
                  static_cast<char>('A' + j->tension_category - 1));
    // Without loads the line is closed here, and the list of forces below is left out.
    if (!j->with_loads) {
        VuzWrt_Printf(list, "\n");
        return;
    }
    VuzWrt_Printf(list, j->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
    VuzWrt_Printf(list, ":\n");
    Indent body(true);
    // The subscript closes before the unit (not "F_t,Edr").
    VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n"),
                  Lib_Line_Prefix, kind, j->f_t_ed * 0.001);
    // This force is listed with category B only, whose slip check is made at serviceability.
    if (j->shear_category == kShearB) {
        VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"),
                      Lib_Line_Prefix, kind, j->f_t_ed_ser * 0.001);
    }
}

// Lists the inputs of Block_Tearing_Check and Angle_Check. Bolts and anchors get here;
// Print_Bolted_Joint returns earlier for pins, injection bolts and rivets.
void Print_Group_Checks(const BoltedJoint* j, FILE* list) {
    const char* kind = Kind_Name(j->fastener.kind);
    if (j->check_block_tearing) {
        VuzWrt_Printf(list, "%sBlockversagen von Schraubengruppen:\n", Lib_Line_Prefix);
        Indent body(true);
        if (j->with_loads) {
            VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n"),
                          Lib_Line_Prefix, kind, j->v_eff_ed * 0.001);
        }
        VuzWrt_Printf(list, cp850("%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"), Lib_Line_Prefix,
                      j->a_nt);
        VuzWrt_Printf(list, cp850("%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"), Lib_Line_Prefix,
                      j->a_nv);
        VuzWrt_Printf(list, (j->joint_flags & kJointCentricGroup)
                                ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                                : "%sSchraubengruppe unter exzentrischer Belastung\n",
                      Lib_Line_Prefix);
    }
    if (j->check_angle) {
        VuzWrt_Printf(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", Lib_Line_Prefix);
        Indent body(true);
        if (j->with_loads) {
            VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n"),
                          Lib_Line_Prefix, kind, j->n_ed * 0.001);
        }
        VuzWrt_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Lib_Line_Prefix, j->bolts_per_row);
        VuzWrt_Printf(list, cp850("%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"), Lib_Line_Prefix,
                      j->a_net_angle);
    }
}

}  // namespace

// Reads the joint without changing it. Values that the input check normalises, such as shear
// planes or categories, appear as entered if this runs before the design and in their changed form
// after it.
void Print_Bolted_Joint(const BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr || list == nullptr) return;
    const BoltedJoint* j = joint;
    const int kind = j->fastener.kind;
    const int flags = (j->show_plates && kind != kFastenerAnchor) ? 68 : 69;

    VuzWrt_Printf(list, cp850("%s╬HVerbindungsmittel\n"), Lib_Line_Prefix);
    {
        // The braces end this indentation before the next heading is written, so the headings stay
        // at the same depth.
        Indent body(true);
        Print_Fastener(&j->fastener, -1, 0, list, level);
    }
    {
        VuzWrt_Printf(list, kind == kFastenerAnchor ? cp850("%s╬HAnschlusselemente\n") : cp850("%s╬HAnschlussbleche\n"),
                      Lib_Line_Prefix);
        Indent body(true);
        if (kind == kFastenerAnchor) {
            Print_Anchor_Plates(j, list, flags, level);
        } else {
            Print_Plates(j, list, flags, level);
        }
    }

    if (kind == kFastenerPin) {
        // What follows for a pin belongs to the loaded design, so without loads the printout ends
        // with the plates.
        if (!j->with_loads) return;
        VuzWrt_Printf(list, cp850("%s╬HNachweise\n"), Lib_Line_Prefix);
        Indent checks(true);
        VuzWrt_Printf(list, cp850("%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"),
                      Lib_Line_Prefix, Kind_Name(kind), j->f_v_ed * 0.001);
        // The serviceability force is listed for a replaceable pin only, since the serviceability
        // checks of a pin apply where it is meant to be replaced.
        if (j->fastener.pin_replaceable) {
            VuzWrt_Printf(list,
                          cp850("%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = "
                                "%.1lf kN\n"),
                          Lib_Line_Prefix, Kind_Name(kind), j->f_v_ed_ser * 0.001);
        }
        if (j->pin_geometry > 0) {
            VuzWrt_Printf(list, cp850("%sGeometrische Anforderungen an Augenstäbe mit "), Lib_Line_Prefix);
            if (j->pin_geometry == 1) {
                VuzWrt_Printf(list, cp850("Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"));
            } else if (j->pin_geometry == 2) {
                VuzWrt_Printf(list, cp850("Möglichkeit B: Geometrie ist vorgegeben"));
            }
            VuzWrt_Printf(list, "\n");
        }
        return;
    }

    VuzWrt_Printf(list, cp850("%s╬HNachweise\n"), Lib_Line_Prefix);
    Indent checks(true);
    VuzWrt_Printf(list, j->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
                  Lib_Line_Prefix);
    if (j->shear_category > 0) Print_Shear_Category(j, list);
    // The early returns follow the course of the design: no tension part for an injection bolt and
    // no group checks for a rivet.
    if (kind == kFastenerInjection) return;
    if (j->tension_category > 0) Print_Tension_Category(j, list);
    if (kind == kFastenerRivet) return;
    Print_Group_Checks(j, list);
}
