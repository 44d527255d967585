// Pin joints (EN 1993-1-8, 3.13):
//
//   bearing stress, service   σ_h,Ed = 0.591·√(E·F_Ed,ser·(d0 - d)/(d²·t))   (Table 3.10)
//   bearing, service          F_b,Rd,ser = 0.6·t·d·f_y / γM6,ser
//   bending lever             M_Ed = F_Ed·(b + 4·c + 2·a)/8
//   bending                   M_Rd = 1.5·W_el·f_yp / γM0,  M_Rd,ser = 0.8·W_el·f_yp / γM6,ser
//   interaction               (M_Ed/M_Rd)² + (F_v,Ed/F_v,Rd)² ≤ 1
//   geometry, option A        a ≥ F_Ed·γM0/(2·t·f_y) + 2·d0/3,  c ≥ F_Ed·γM0/(2·t·f_y) + d0/3   (Table 3.9)
//   geometry, option B        t ≥ 0.7·√(F_Ed·γM0/f_y),  d0 ≤ 2.5·t
//
// A pin that is a bolt (joint flag kJointPinIsBolt) takes the whole force as
// shear and bends with 0.9·f_yp on the plastic modulus (the elastic one for
// class 10.9).

#include "material/pin_joint.h"

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint_tension.h"
#include "material/material_grades.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Bending_Check compares this value with fastener.derived_class to pick the elastic modulus for a
// bolt.
constexpr int kClass10_9 = 6;

bool Printing(FILE* list, int level, int least) { return list != nullptr && level >= least; }

// Stands in when the joint carries no factor set, so Factors_Of returns a pointer that its callers
// can dereference without a null test.
const SafetyFactorSet kNoFactors{};
const SafetyFactorSet* Factors_Of(const BoltedJoint* joint) {
    return joint->safety_factors ? joint->safety_factors : &kNoFactors;
}

// Heading words are followed by ": " from level 2 on.
const char* Colon(int level) { return level >= 2 ? ": " : ""; }

// A null joint counts as "not a pin", so one test at the top of a function covers both cases
// before any field is read.
bool Is_Pin(const BoltedJoint* joint) { return joint != nullptr && joint->fastener.kind == kFastenerPin; }

// A value over a factor below 0.001 is no resistance.
double Over(double value, double gamma) { return gamma >= 0.001 ? value / gamma : 0.0; }

// One section of the design: its heading (plain at level 1, emphasised with
// an indented body from level 2 on; none below 1) and the indent it restores.
class Section {
public:
    // Without a stream, or below level 1, the constructor leaves indented_ false, and the
    // destructor then leaves the stream's indent alone.
    Section(FILE* list, int level, const char* title) : list_(list), level_(level) {
        if (list_ == nullptr || level_ < 1) return;
        if (level_ == 1) {
            VuzWrt_Printf(list_, "%s%s%s%s\n", Lib_Line_Prefix, "", title, ":");
        } else {
            VuzWrt_Printf(list_, "%s%s%s%s\n", Lib_Line_Prefix, cp850("╬H"), title, "");
            // The old indent is saved before it is widened; the destructor puts exactly this value
            // back, on an early return from a check as well.
            indent_ = VuzWrt_GetIndent();
            VuzWrt_SetIndent(indent_ + 0.3);
            indented_ = true;
        }
    }
    ~Section() {
        if (indented_) VuzWrt_SetIndent(indent_);
    }
    // A copy would restore the saved indent a second time, at the end of its own lifetime, so
    // copying is ruled out.
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

private:
    FILE* list_;
    int level_;
    double indent_ = 0.0;
    bool indented_ = false;
};

using Indent = VuzWrt_IndentScope;

// The design's running state: the joint, the stream and level, and whether
// a check raised u_max.
struct Design {
    // Not owned. The checks write resistances, flags and u_max straight into the caller's joint.
    BoltedJoint* joint;
    FILE* list;
    int level;
    // Set by Raise and not cleared by Fail, so it also stays true when a later check ends in an
    // error.
    bool raised = false;

    // Bits are added to those already set, so earlier findings survive. The -1 in u_max marks the
    // whole design as failed by an error, whatever utilisation was reached before.
    void Fail(unsigned bits) {
        joint->result_flags |= bits;
        joint->u_max = -1.0;
    }
    // The state of u_max is tested first so that an error recorded by Fail is not replaced by a
    // later, valid utilisation. Otherwise the larger value wins: with u_max at 0.80, a u of 0.75
    // changes nothing and 0.92 becomes the new maximum.
    void Raise(double u) {
        if (!Verdict_Not_Determinable(joint->u_max) && u > joint->u_max) {
            joint->u_max = u;
            raised = true;
        }
    }
};

// How a design value and a resistance are printed: the labels (with their
// markup), the decimals of each, the unit and the factor from N (N·m, N/mm²)
// to it.
struct Check {
    const char* acting;      // e.g. "F╬\v,Ed╬r"
    const char* resisting;   // e.g. "F╬\v,Rd╬r"
    // The format takes the line prefix first and then the values in the order given;
    // Print_Utilisation passes the same arguments for each check, so a new format must keep this
    // order and these types.
    const char* line;        // format of the utilisation line: acting value, sign, resistance, U, sign
    // 0.001 turns N into kN and N·m into kNm; the stress check uses 1.0 because its values are
    // printed in N/mm² as they are.
    double scale;
    // Both counts must match the precision written in the format, because the relation sign is
    // decided from the values as rounded to these decimals.
    int acting_decimals;     // as the line prints them
    int resisting_decimals;
};

const Check kShearCheck{cp850("F╬\\v,Ed╬r"), cp850("F╬\\v,Rd╬r"),
                        cp850("%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), 0.001, 1, 2};
const Check kBearingCheck{cp850("F╬\\b,Ed╬r"), cp850("F╬\\b,Rd╬r"),
                          cp850("%sF╬\\b,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"),
                          0.001, 1, 2};
const Check kBearingSerCheck{
    cp850("F╬\\b,Ed,ser╬r"), cp850("F╬\\b,Rd,ser╬r"),
    cp850("%sF╬\\b,Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"), 0.001, 1, 2};
const Check kStressCheck{cp850("σ╬\\h,Ed╬r"), cp850("f╬\\h,Rd╬r"),
                         cp850("%sσ╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ⇒  U = %.3lf  %s  1"),
                         1.0, 1, 2};
const Check kBendingCheck{cp850("M╬\\Ed╬r"), cp850("M╬\\Rd╬r"),
                          cp850("%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ⇒  U = %.3lf  %s  1"), 0.001, 2, 3};
const Check kBendingSerCheck{
    cp850("M╬\\Ed,ser╬r"), cp850("M╬\\Rd,ser╬r"),
    cp850("%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ⇒  U = %.3lf  %s  1"), 0.001, 2, 3};
const Check kTensionCheck{cp850("F╬\\t,Ed╬r"), cp850("F╬\\t,Rd╬r"),
                          cp850("%sF╬\\t,Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.3lf kN  ⇒  U = %.3lf  %s  1"),
                          0.001, 2, 3};

// A utilisation rounded as printed: just above 1 by less than the tolerance
// counts as 1.
double Rounded_Utilisation(double u, double tolerance) { return (u > 1.0 && u < 1.0 + tolerance) ? 1.0 : u; }

// The resistance's state after its routine: an error, none (not performed),
// or a resistance to compare with.
enum class Resistance { Error, None, Given };

// Shared by all checks that compare with a resistance. An error goes into the joint through Fail;
// a resistance of practically zero is noted in the list without setting a bit or touching u_max.
Resistance Judge_Resistance(Design& d, const Check& c, int status, double R, unsigned error_bits) {
    // This test has to come before the one for zero: an error value of -1 is also below 0.001 and
    // would otherwise be reported as a check that is not performed.
    if (status > 0 || Verdict_Not_Determinable(R)) {
        if (d.list) VuzWrt_Printf(d.list, cp850("%s╬HFehler╬r: %s < 0 %s\n"), Lib_Line_Prefix, c.resisting, Mark_Error());
        d.Fail(error_bits);
        return Resistance::Error;
    }
    // Over returns 0 when a partial factor is missing or too small, so such a resistance ends
    // here. It also keeps the later division E / R away from a zero divisor.
    if (R < 0.001) {
        if (d.list) {
            VuzWrt_Printf(d.list, cp850("%s%s = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix, c.resisting,
                          Mark_Note());
        }
        return Resistance::None;
    }
    return Resistance::Given;
}

// Expects a resistance that Judge_Resistance has accepted, as E is divided by R without another
// test. A utilisation above 1 sets no result bit here; it reaches the caller through u_max.
void Print_Utilisation(Design& d, const Check& c, double E, double R) {
    // With the tolerance of 0.001, E/R = 1.0005 becomes 1.0 and passes, while 1.002 is kept and
    // fails.
    const double u = Rounded_Utilisation(E / R, 0.001);
    if (d.list) {
        // The sign is the one of the printed values; a pass by the band of
        // a utilisation counted as 1 names the band.
        const bool holds = u <= 1.0;
        // The sign and the band note work on the values in printed units, so both are scaled
        // before they are passed on: 84600 N becomes 84.6 kN.
        const double e = E * c.scale, r = R * c.scale;
        VuzWrt_Printf(d.list, c.line, Lib_Line_Prefix, e,
                      Decided_Sign_As_Printed_LE(holds, e, c.acting_decimals, r, c.resisting_decimals), r, u,
                      Decided_Sign_LE(holds, u, 1.0));
        VuzWrt_Printf(d.list, "%s  %s\n", Utilisation_Band_Note(holds, e, c.acting_decimals, r, c.resisting_decimals),
                      holds ? Mark_Ok() : Mark_Not_Ok());
    }
    // The rounded value is what counts for the maximum, so u_max agrees with the verdict in the
    // list.
    d.Raise(u);
}

// The resistance's routine has run: judge it and, with loads, print the
// utilisation.
void Compare(Design& d, const Check& c, int status, double E, double R, unsigned error_bits) {
    // An error is recorded even without loads; the utilisation needs a design value and is
    // therefore left out when the joint has none.
    if (Judge_Resistance(d, c, status, R, error_bits) != Resistance::Given) return;
    if (d.joint->with_loads) Print_Utilisation(d, c, E, R);
}

// ---- geometric requirements (Table 3.9) ----

struct EyeBar {
    // Selects the wording of the lines and, in Option_B, the limit for the hole diameter.
    int number;       // 1 or 2
    double F;         // its force: F_Ed, or F_Ed/2 for eye bar 2
    double t;
    double f_y;
};

// One comparison line of a geometric rule; true when the rule is met within
// 0.01 mm. A minimum rule (value ≥ limit) or the hole rule (value ≤ limit).
bool Geometry_Line(Design& d, const char* format, double value, double limit, bool maximum) {
    // The tolerance always works in favour of the rule: for a minimum of 20.0 mm, a value of
    // 19.995 is met and 19.98 is not.
    const bool met = maximum ? value <= limit + 0.01 : value >= limit - 0.01;
    // A value this close to the limit is shown as the limit itself, so the printed numbers do not
    // contradict the sign beside them.
    const double shown = std::fabs(value - limit) < 0.01 ? limit : value;
    if (d.list) {
        const char* sign = maximum ? Decided_Sign_LE(met, shown, limit) : Decided_Sign_GE(met, shown, limit);
        VuzWrt_Printf(d.list, format, Lib_Line_Prefix, shown, sign, limit, met ? Mark_Ok() : Mark_Not_Ok());
    }
    // A broken geometric rule is reported through these bits alone; u_max stays as it is because
    // there is no utilisation to compare.
    if (!met) d.joint->result_flags |= kPinResultGeometry | kPinResultFailed;
    return met;
}

// The same with the multiplication sign after the prefix (a = e1 - 0.5·d0).
bool Geometry_Line_Dot(Design& d, const char* format, double value, double limit) {
    // Same tolerance as in Geometry_Line, for minimum rules only. The separate function is needed
    // because the format expects the multiplication sign between the prefix and the value.
    const bool met = value >= limit - 0.01;
    const double shown = std::fabs(value - limit) < 0.01 ? limit : value;
    if (d.list) {
        VuzWrt_Printf(d.list, format, Lib_Line_Prefix, Lib_Mult_Dot, shown, Decided_Sign_GE(met, shown, limit), limit,
                      met ? Mark_Ok() : Mark_Not_Ok());
    }
    if (!met) d.joint->result_flags |= kPinResultGeometry | kPinResultFailed;
    return met;
}

// Thickness is given and the edge distances follow from it. With F = 100000 N, gamma_M0 = 1.0, t =
// 20 mm, f_y = 235 N/mm² and d0 = 31 mm, share is 10.64 mm, so a_min = 10.64 + 20.67 = 31.3 mm and
// c_min = 10.64 + 10.33 = 21.0 mm.
void Option_A(Design& d, const EyeBar& bar, double d0, double gamma_M0) {
    const BoltedJoint* j = d.joint;
    const char* dot = Lib_Mult_Dot;
    const double share = bar.F * gamma_M0 / (2.0 * bar.t * bar.f_y);
    const double c_min = share + d0 / 3.0;
    const double a_min = share + 2.0 * d0 / 3.0;
    // e1_1 and e2 are measured to the hole's centre, whereas the limits apply to the clear
    // material beside the hole, hence the deduction of half a hole. For e1_1 = 50 and d0 = 31, a
    // is 34.5 mm.
    const double a = j->e1_1 - 0.5 * d0;
    const double c = j->e2 - 0.5 * d0;
    // The derivation of the limits depends on the level; the two comparison lines below appear
    // whenever there is a stream, and the comparisons themselves run even without one.
    if (Printing(d.list, d.level, 1)) {
        if (bar.number == 1) {
            VuzWrt_Printf(d.list,
                          cp850("%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r = %.2lf kN\n"),
                          Lib_Line_Prefix, bar.t, d0, bar.F * 0.001);
        } else {
            VuzWrt_Printf(d.list,
                          cp850("%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r/2 = %.1lf kN\n"),
                          Lib_Line_Prefix, bar.t, d0, bar.F * 0.001);
        }
        VuzWrt_Printf(d.list,
                      cp850("%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%sγ╬\\M0╬r)/(2%st%sf╬\\y╬r) "
                            "+ 2/3%sd╬\\0╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, dot, dot, dot, dot, a_min);
        VuzWrt_Printf(d.list,
                      cp850("%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%sγ╬\\M0╬r)/"
                            "(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n"),
                      Lib_Line_Prefix, dot, dot, dot, c_min);
    }
    Geometry_Line_Dot(d, cp850("%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n"), a, a_min);
    Geometry_Line_Dot(d, cp850("%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n"), c, c_min);
}

// Geometry is given and the thickness follows from the force. For F = 100000 N, gamma_M0 = 1.0 and
// f_y = 235 N/mm², t_min = 0.7·√425.5 = 14.4 mm. The argument distances tells whether the edge
// distances are checked too.
void Option_B(Design& d, const EyeBar& bar, double d0, double gamma_M0, bool distances) {
    const BoltedJoint* j = d.joint;
    const char* dot = Lib_Mult_Dot;
    const bool second = bar.number == 2;
    const double t_min = 0.7 * std::sqrt(bar.F * gamma_M0 / bar.f_y);
    // Eye bar 2 consists of two plates, so their joint thickness 2·t limits the hole: two plates
    // of 10 mm allow the same 50 mm as a single plate of 20 mm.
    const double d0_max = second ? 2.5 * 2.0 * bar.t : 2.5 * bar.t;
    const double e1 = j->e1_1, e2 = j->e2;
    const double c = e2 - d0 / 2.0;
    if (Printing(d.list, d.level, 1)) {
        VuzWrt_Printf(d.list,
                      second ? cp850("%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n")
                             : cp850("%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"),
                      Lib_Line_Prefix, bar.F * 0.001);
        VuzWrt_Printf(d.list,
                      cp850("%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%sγ╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, dot, dot, t_min);
        if (second) {
            VuzWrt_Printf(d.list, cp850("%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n"),
                          Lib_Line_Prefix, dot, dot, d0_max);
        } else {
            VuzWrt_Printf(d.list, cp850("%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n"),
                          Lib_Line_Prefix, dot, d0_max);
        }
        VuzWrt_Printf(d.list, cp850("%sMinimale Abstände:\n"), Lib_Line_Prefix);
        VuzWrt_Printf(d.list, cp850("%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, "), Lib_Line_Prefix, dot, 1.6 * d0);
        VuzWrt_Printf(d.list,
                      second ? cp850("min c = 0.75%sd╬\\0╬r = %.1lf mm, ") : cp850("min c = 0.75%sd╬\\0╬r = %.1lf mm\n"),
                      dot, 0.75 * d0);
        VuzWrt_Printf(d.list,
                      second ? cp850("%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ")
                             : cp850("%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "),
                      Lib_Line_Prefix, dot, 0.3 * d0);
        VuzWrt_Printf(d.list, cp850("min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n"), dot, dot, 1.25 * d0);
    }
    // Thickness and hole diameter depend on the bar's own plate, so they are checked for each bar,
    // before the edge distances may be skipped.
    Geometry_Line(d, cp850("%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n"), bar.t, t_min, false);
    Geometry_Line(d, cp850("%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n"), d0, d0_max, true);
    // The limits below depend on d0 alone and the distances come from the same joint fields for
    // both bars, so a second pass would only repeat the result; the list refers to eye bar 1
    // instead.
    if (!distances) {
        if (d.list) VuzWrt_Printf(d.list, cp850("%sKontrolle der Abstände s. Augenstab 1\n"), Lib_Line_Prefix);
        return;
    }
    // For d0 = 40 mm the four limits are e1 ≥ 64, c ≥ 30, e1 - e2 ≥ 12 and e2 ≥ 50 mm. As c is e2
    // - d0/2, the second and the fourth express the same demand on e2.
    Geometry_Line(d, cp850("%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n"), e1, 1.6 * d0, false);
    Geometry_Line(d, cp850("%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm  %s\n"), c, 0.75 * d0, false);
    Geometry_Line(d, cp850("%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n"), e1 - e2,
                  0.3 * d0, false);
    Geometry_Line(d, cp850("%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n"), e2, 1.25 * d0, false);
}

// Expects pin_geometry to be 1 or 2, which Design_Pin_Joint ensures; any value other than 1 would
// be handled as option B.
void Geometric_Requirements(Design& d, bool bar1, bool bar2) {
    BoltedJoint* j = d.joint;
    if (d.list) {
        VuzWrt_Printf(d.list, "%s%sGeometrische Anforderungen\n", Lib_Line_Prefix, d.level >= 2 ? cp850("╬H") : "");
    }
    Indent body(d.list != nullptr && d.level >= 2);
    const double d0 = j->fastener.d0;
    const double gamma_M0 = Factors_Of(j)->gamma_M0;
    const bool both = bar1 && bar2;
    for (int number = 1; number <= 2; ++number) {
        if ((number == 1 && !bar1) || (number == 2 && !bar2)) continue;
        // The force is halved for eye bar 2 because each of its two plates is checked on its own
        // with its own thickness t.
        const EyeBar bar = number == 1 ? EyeBar{1, j->f_v_ed, j->plate1.t, j->plate1.material.fy}
                                       : EyeBar{2, j->f_v_ed / 2.0, j->plate2.t, j->plate2.material.fy};
        // In the short form a single bar needs no heading of its own; with both bars checked the
        // headings tell their lines apart.
        const bool heading = d.list != nullptr && (d.level >= 2 || both);
        if (heading) {
            if (number == 1) {
                VuzWrt_Printf(d.list, cp850("%s╬_Augenstab 1\n"), Lib_Line_Prefix);
            } else {
                VuzWrt_Printf(d.list, cp850("%s╬_Augenstab 2╬r"), Lib_Line_Prefix);
                if (d.level == 1) VuzWrt_Printf(d.list, cp850("  ╬S(mit F╬\\Ed╬r╬S/2)"));
                VuzWrt_Printf(d.list, "\n");
            }
        }
        // Declared inside the loop, so its scope ends with each bar and the next heading is
        // printed outside it.
        Indent lines(heading);
        if (j->pin_geometry == 1) {
            Option_A(d, bar, d0, gamma_M0);
        } else {
            // The edge distances are checked once: with eye bar 1, or with eye bar 2 when eye bar
            // 1 is not checked at all.
            Option_B(d, bar, d0, gamma_M0, number == 1 || !bar1);
        }
    }
}

// ---- the checks ----

// A line for a design value of zero at level 0 with loads.
void Zero_Line(Design& d, const char* format) {
    // From level 1 on, the derivation line of the force or moment has already shown the zero, so
    // the extra line is confined to the lower levels.
    if (d.list && d.level <= 0) VuzWrt_Printf(d.list, format, Lib_Line_Prefix, Colon(d.level));
}

// k is the share of the joint force that acts in the shear comparison, 0.5 for a pin and 1.0 for a
// bolt: with F = 200000 N a pin is compared with 100000 N.
void Shear_Check(Design& d, double k) {
    BoltedJoint* j = d.joint;
    Section section(d.list, d.level, "Abscheren");
    // The start value matters: Pin_Bending_And_Shear leaves its outputs untouched for a negative
    // lever, and the check then sees a force of zero.
    double V = 0.0;
    Pin_Bending_And_Shear(j, 0, nullptr, &V, d.list, d.level);
    const double F_v_Ed = k * V;
    // Without loads the resistance is still worked out for the caller. With loads but no force the
    // routine is not run, and F_v_Rd keeps the value it had on entry.
    if (F_v_Ed > 0.001 || !j->with_loads) {
        const int status = Fastener_Shear_Resistance(j, d.list, d.level);
        Compare(d, kShearCheck, status, F_v_Ed, j->F_v_Rd, kPinResultShear | kPinResultFailed);
    } else {
        Zero_Line(d, cp850("%sScherkraft%s F╬\\v,Ed╬r = 0\n"));
    }
}

// Bearing stress and its limit of a replaceable pin at one eye bar.
void Stress_Check(Design& d, int plate) {
    BoltedJoint* j = d.joint;
    Pin_Bearing_Stress(j, d.list, d.level, plate);
    // The return value of Pin_Bearing_Stress is not needed, because an impossible geometry is also
    // stored as -1 in this field. A stress of 0 is valid and gives U = 0.
    const double sigma = plate == 2 ? j->sigma_h_Ed_2 : j->sigma_h_Ed_1;
    if (Verdict_Not_Determinable(sigma)) {
        if (d.list) {
            VuzWrt_Printf(d.list, cp850("%s╬HFehler╬r: σ╬\\h,Ed╬r < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        }
        d.Fail(kPinResultBearing | kPinResultFailed);
        return;
    }
    const int status = Pin_Bearing_Stress_Limit(j, d.list, d.level, plate);
    const double f_h = plate == 2 ? j->f_h_Rd_2 : j->f_h_Rd_1;
    if (Judge_Resistance(d, kStressCheck, status, f_h, kPinResultBearing | kPinResultFailed) == Resistance::Given) {
        Print_Utilisation(d, kStressCheck, sigma, f_h);
    }
}

// other_checked affects the headings only: at low levels the bar is named just when both bars
// appear in the list.
void Bearing_At(Design& d, int plate, bool other_checked) {
    BoltedJoint* j = d.joint;
    const bool second = plate == 2;
    if (d.list && (d.level >= 2 || other_checked)) {
        if (second) {
            VuzWrt_Printf(d.list, cp850("%s╬_Augenstab 2 und Bolzen╬r"), Lib_Line_Prefix);
            VuzWrt_Printf(d.list, "\n");
        } else {
            VuzWrt_Printf(d.list, cp850("%s╬_Augenstab 1 und Bolzen\n"), Lib_Line_Prefix);
        }
    }
    double F_b_Ed = 0.0;
    // Each plate of eye bar 2 takes half the force, which Pin_Bearing_Force works out and prints;
    // eye bar 1 takes all of it and prints its own line here.
    if (second) {
        F_b_Ed = Pin_Bearing_Force(j, 0, d.list, d.level);
    } else {
        if (Printing(d.list, d.level, 1)) {
            VuzWrt_Printf(d.list, cp850("%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n"), Lib_Line_Prefix,
                          Colon(d.level), j->f_v_ed * 0.001);
        }
        F_b_Ed = j->f_v_ed;
    }
    if (F_b_Ed > 0.001 || !j->with_loads) {
        const int status = Fastener_Bearing_Resistance(j, d.list, d.level, plate);
        Compare(d, kBearingCheck, status, F_b_Ed, second ? j->F_b_Rd_2 : j->F_b_Rd_1,
                kPinResultBearing | kPinResultFailed);
    } else {
        Zero_Line(d, second ? cp850("%sScherkraft%s F╬\\b,Ed╬r = 0\n") : cp850("%sF╬\\b,Ed╬r = 0\n"));
    }
    // The serviceability resistance and the contact stress concern replaceable pins only, so the
    // check of a permanent pin ends here.
    if (!j->fastener.pin_replaceable) return;

    double F_ser = 0.0;
    if (second) {
        F_ser = Pin_Bearing_Force(j, 1, d.list, d.level);
    } else {
        if (Printing(d.list, d.level, 1)) {
            VuzWrt_Printf(d.list, cp850("%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n"), Lib_Line_Prefix,
                          Colon(d.level), j->f_v_ed_ser * 0.001);
        }
        F_ser = j->f_v_ed_ser;
    }
    if (F_ser > 0.001 || !j->with_loads) {
        // The call stands in its own statement because it fills the field that Compare receives
        // below; inside that argument list the order of evaluation would not be fixed.
        const int status = Pin_Bearing_Resistance_Ser(j, d.list, d.level, plate);
        Compare(d, kBearingSerCheck, status, F_ser, second ? j->F_b_Rd_ser_2 : j->F_b_Rd_ser_1,
                kPinResultBearing | kPinResultFailed);
    } else {
        Zero_Line(d, second ? cp850("%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n") : cp850("%sF╬\\b,Ed,ser╬r = 0\n"));
    }
    if (j->with_loads) Stress_Check(d, plate);
}

// Each call is told whether the other bar is checked as well, so that both know if a heading is
// needed.
void Bearing_Check(Design& d, bool bar1, bool bar2) {
    Section section(d.list, d.level, "Lochleibung");
    if (bar1) Bearing_At(d, 1, bar2);
    if (bar2) Bearing_At(d, 2, bar1);
}

// Handles the ultimate moment and, for a replaceable pin, the serviceability moment. It stores
// M_Rd, which the shear-bending interaction divides by, so it has to run before that.
void Bending_Check(Design& d) {
    BoltedJoint* j = d.joint;
    const FastenerRecord* f = &j->fastener;
    const SafetyFactorSet* factors = Factors_Of(j);
    const char* dot = Lib_Mult_Dot;
    const bool is_bolt = (j->joint_flags & kJointPinIsBolt) != 0;
    const bool moment_given = (j->joint_flags & kJointPinMomentGiven) != 0;
    Section section(d.list, d.level, "Biegung");

    double M_Ed = 0.0;
    if (moment_given) {
        M_Ed = j->m_ed;
    } else {
        Pin_Bending_And_Shear(j, 0, &M_Ed, nullptr, d.list, d.level);
    }
    const double dia = f->pin_diameter;
    const double f_yp = f->material.fy;
    // For a diameter of 30 mm W_el is 2651 mm³, and the factor 16/(3π) = 1.698 raises it to W_pl =
    // 4500 mm³, which is d³/6.
    const double W_el = kPi * dia * dia * dia / 32.0;
    const double W_pl = W_el * 16.0 / (3.0 * kPi);
    if (M_Ed > 0.001 || !j->with_loads) {
        // The class matters for a bolt only; a real pin keeps the 1.5·W_el formula whatever its
        // derived_class holds.
        const bool elastic_bolt = is_bolt && f->derived_class == kClass10_9;
        const bool plastic = is_bolt && !elastic_bolt;
        const char* formula = nullptr;
        if (!is_bolt) {
            // The product is in N·mm and the 0.001 brings it to N·m, the unit of M_Ed. With d = 30
            // mm, f_yp = 235 N/mm² and gamma_M0 = 1.0 this gives 1.5·235·2651·0.001 = 934 N·m,
            // printed as 0.934 kNm.
            j->M_Rd = Over(1.5 * f_yp * W_el, factors->gamma_M0) * 0.001;
            formula = cp850("%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / γ╬\\M0╬r");
        } else if (elastic_bolt) {
            j->M_Rd = Over(0.9 * f_yp * W_el, factors->gamma_M0) * 0.001;
            formula = cp850("%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / γ╬\\M0╬r");
        } else {
            j->M_Rd = Over(0.9 * f_yp * W_pl, factors->gamma_M0) * 0.001;
            formula = cp850("%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / γ╬\\M0╬r");
        }
        if (d.list) {
            if (d.level >= 2) {
                VuzWrt_Printf(d.list, cp850("%sWiderstandsmoment %s%s W╬\\el╬r = π%sd³/32 = %.2lf cm³"),
                              Lib_Line_Prefix, is_bolt ? "der Schraube" : "des Bolzens", ": ", dot, W_el * 0.001);
                if (plastic) {
                    VuzWrt_Printf(d.list, cp850(",  W╬\\pl╬r = W╬\\el╬r%s16/(3%sπ) = %.2lf cm³\n"), dot, dot,
                                  W_pl * 0.001);
                } else {
                    VuzWrt_Printf(d.list, "\n");
                }
            }
            if (elastic_bolt) {
                VuzWrt_Printf(d.list,
                              "%s%s", Lib_Line_Prefix,
                              cp850("╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit "
                                    "dem elastischen Widerstandsmoment berechnet.\n"));
            }
            // The three formula texts take the same arguments (prefix, colon and two
            // multiplication signs), so one call serves whichever branch was chosen.
            VuzWrt_Printf(d.list, formula, Lib_Line_Prefix, Colon(d.level), dot, dot);
            VuzWrt_Printf(d.list, " = %.3lf kNm", j->M_Rd * 0.001);
            if (d.level >= 2) VuzWrt_Printf(d.list, cp850(",  f╬\\yp╬r = %.1lf N/mm²"), f_yp);
            VuzWrt_Printf(d.list, "\n");
        }
        // The status is 0 because the resistance was computed right here; a missing gamma_M0 shows
        // up as M_Rd = 0 and is noted as a check that is not performed.
        Compare(d, kBendingCheck, 0, M_Ed, j->M_Rd, kPinResultBendingOrTension | kPinResultFailed);
    } else {
        Zero_Line(d, cp850("%sM╬\\Ed╬r = 0\n"));
    }

    if (!f->pin_replaceable) return;
    double M_ser = 0.0;
    // A given moment has no serviceability counterpart in this function, so M_ser stays 0 and,
    // with loads, the serviceability check is passed over.
    if (!moment_given) Pin_Bending_And_Shear(j, 1, &M_ser, nullptr, d.list, d.level);
    if (M_ser > 0.001 || !j->with_loads) {
        // The same unit step from N·mm to N·m as above: for d = 30 mm, f_yp = 235 N/mm² and a
        // factor of 1.0 the result is 498 N·m.
        j->M_Rd_ser = Over(0.8 * f_yp * W_el, factors->gamma_M6_ser) * 0.001;
        if (d.list) {
            if (d.level >= 2) {
                VuzWrt_Printf(d.list, cp850("%sWiderstandsmoment des Bolzens%s W╬\\el╬r = π%sd³/32 = %.2lf cm³\n"),
                              Lib_Line_Prefix, Colon(d.level), dot, W_el * 0.001);
            }
            VuzWrt_Printf(d.list,
                          cp850("%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / γ╬\\M6,ser╬r = "
                                "%.3lf kNm\n"),
                          Lib_Line_Prefix, Colon(d.level), dot, dot, j->M_Rd_ser * 0.001);
        }
        Compare(d, kBendingSerCheck, 0, M_ser, j->M_Rd_ser, kPinResultBendingOrTension | kPinResultFailed);
    } else {
        Zero_Line(d, cp850("%sM╬\\Ed,ser╬r = 0\n"));
    }
}

// An error is reported with the same bit as one in bending, so the caller cannot tell the two
// apart from the flags alone.
void Tension_Check(Design& d) {
    BoltedJoint* j = d.joint;
    Section section(d.list, d.level, "Zug");
    const int status = Print_Fastener_Tension(j, d.list, d.level);
    Compare(d, kTensionCheck, status, j->f_t_ed, j->F_t_Rd, kPinResultBendingOrTension | kPinResultFailed);
}

// The shear force and moment of the interactions: derived, or the given
// moment with F_Ed as the shear force.
void Interaction_Forces(const BoltedJoint* j, double k, double* M, double* V) {
    *M = 0.0;
    *V = 0.0;
    // With a given moment the lever of the plates is not used, and f_v_ed is taken directly. In
    // both branches V is the whole joint force until k is applied at the end.
    if (j->joint_flags & kJointPinMomentGiven) {
        *M = j->m_ed;
        *V = j->f_v_ed;
    } else {
        // No stream is passed, since the shear and bending checks have already printed this
        // derivation.
        Pin_Bending_And_Shear(j, 0, M, V, nullptr, 0);
    }
    *V *= k;
}

// Divides by M_Rd and F_v_Rd without a test, so it may run only after both were found to be above
// 0.001. Ratios of 0.6 for the moment and 0.5 for the shear force give 0.36 + 0.25 = 0.61.
void Shear_Bending_Interaction(Design& d, double k) {
    BoltedJoint* j = d.joint;
    Section section(d.list, d.level, "Kombination von Abscheren und Biegung");
    double M = 0.0, V = 0.0;
    Interaction_Forces(j, k, &M, &V);
    const double u_raw = (M / j->M_Rd) * (M / j->M_Rd) + (V / j->F_v_Rd) * (V / j->F_v_Rd);
    // The unrounded value is stored, whereas the list and u_max get the rounded one: 1.0004 is
    // stored as such but counts as 1.
    j->shear_bending_interaction = u_raw;
    if (Verdict_Not_Determinable(u_raw)) {
        if (d.list) {
            VuzWrt_Printf(d.list, cp850("%s╬HFehler╬r: Ausnutzung U < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        }
        // Only the general failure bit is set, because the error cannot be assigned to shear or to
        // bending alone.
        d.Fail(kPinResultFailed);
        return;
    }
    const double u = Rounded_Utilisation(u_raw, 0.001);
    if (d.list) {
        VuzWrt_Printf(d.list, cp850("%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²"), Lib_Line_Prefix);
        VuzWrt_Printf(d.list, " = %.3lf  %s  1", u, Decided_Sign_LE(u <= 1.0, u, 1.0));
        VuzWrt_Printf(d.list, "  %s\n", u <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
    }
    d.Raise(u);
}

// Linear, unlike the interaction with bending, and it needs F_v_Rd and F_t_Rd above zero. A shear
// ratio of 0.5 and a tension ratio of 0.7 give 0.5 + 0.7/1.4 = 1.0, which is just met.
void Shear_Tension_Interaction(Design& d, double k) {
    BoltedJoint* j = d.joint;
    Section section(d.list, d.level, "Kombination von Abscheren und Zug");
    double M = 0.0, V = 0.0;
    Interaction_Forces(j, k, &M, &V);
    // The tolerance is ten times that of the other checks: a sum of 1.008 is counted as 1 here,
    // while 1.02 is not.
    const double u = Rounded_Utilisation(V / j->F_v_Rd + j->f_t_ed / (1.4 * j->F_t_Rd), 0.01);
    if (d.list) {
        VuzWrt_Printf(d.list, cp850("%sF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)"), Lib_Line_Prefix,
                      Lib_Mult_Dot);
        VuzWrt_Printf(d.list, " = %.3lf  %s  1  %s\n", u, Decided_Sign_LE(u <= 1.0, u, 1.0),
                      Verdict_Not_Determinable(u) || !(u <= 1.0) ? Mark_Not_Ok() : Mark_Ok());
    }
    d.Raise(u);
}

}  // namespace

int Pin_Bearing_Stress(BoltedJoint* joint, FILE* list, int level, int plate) {
    if (!Is_Pin(joint)) return 0;
    const bool second = plate == 2;
    const FastenerRecord* f = &joint->fastener;
    const PlateRecord* p = second ? &joint->plate2 : &joint->plate1;
    double* result = second ? &joint->sigma_h_Ed_2 : &joint->sigma_h_Ed_1;
    // The force is halved only if the joint really has two shear planes; otherwise plate 2
    // receives the whole serviceability force.
    const bool halved = second && joint->shear_planes == 2;
    const double F = halved ? 0.5 * joint->f_v_ed_ser : joint->f_v_ed_ser;
    const double E = p->material.E;
    const double t = p->t;
    const double d = f->pin_diameter;
    const double td2 = t * d * d;
    // Guards the division below against a missing thickness or diameter. The -1 is stored as well
    // as returning 1, because Stress_Check reads the field and not the return value.
    if (td2 <= 0.001) {
        *result = -1.0;
        return 1;
    }
    // The clearance d0 - d carries the sign: a hole smaller than the pin makes q negative, which
    // has to be caught before the square root.
    const double q = E * F * (f->d0 - d) / td2;
    if (Verdict_Not_Determinable(q)) {
        *result = -1.0;
        return 1;
    }
    // No force or no clearance gives a stress of 0. With E = 210000 N/mm², F = 100000 N, d0 = 31,
    // d = 30 and t = 20 mm, q is 1166667 and sigma about 638 N/mm².
    const double sigma = q < 0.001 ? 0.0 : 0.591 * std::sqrt(q);
    if (list) {
        if (level >= 1) {
            const char* dot = Lib_Mult_Dot;
            VuzWrt_Printf(list,
                          cp850("%sLochleibungsspannung%s σ╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/"
                                "(d²%st))╬/1/2╬r = %.1lf N/mm²"),
                          Lib_Line_Prefix, Colon(level), dot, dot, dot, dot, sigma);
            if (level >= 2 && halved) VuzWrt_Printf(list, cp850(", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"));
        }
        VuzWrt_Printf(list, "\n");
    }
    *result = sigma;
    return 0;
}

int Pin_Bearing_Resistance_Ser(BoltedJoint* joint, FILE* list, int level, int plate) {
    if (joint == nullptr) return 0;
    const bool second = plate == 2;
    const FastenerRecord* f = &joint->fastener;
    const PlateRecord* p = second ? &joint->plate2 : &joint->plate1;
    // The weaker of pin and plate governs. With 235 N/mm², d = 30 mm, t = 20 mm and a factor of
    // 1.0, the resistance is 0.6·30·20·235 = 84600 N.
    const double f_y_min = std::fmin(f->material.fy, p->material.fy);
    const double F = Over(0.6 * f->pin_diameter * p->t * f_y_min, Factors_Of(joint)->gamma_M6_ser);
    if (Printing(list, level, 1)) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list,
                      cp850("%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / "
                            "γ╬\\M6,ser╬r = %.2lf kN"),
                      Lib_Line_Prefix, Colon(level), dot, dot, dot, F * 0.001);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"), f_y_min, p->t);
        VuzWrt_Printf(list, "\n");
    }
    (second ? joint->F_b_Rd_ser_2 : joint->F_b_Rd_ser_1) = F;
    // A missing factor makes F = 0, which is not an error here; the caller's comparison then notes
    // that the check is not performed.
    return Verdict_Not_Determinable(F) ? 1 : 0;
}

void Pin_Bending_And_Shear(const BoltedJoint* joint, int serviceability, double* moment, double* shear,
                           FILE* list, int level) {
    if (!Is_Pin(joint)) {
        // Either output may be null, so a caller can ask for the moment or the shear force alone;
        // the printed line follows the same choice.
        if (moment) *moment = 0.0;
        if (shear) *shear = 0.0;
        return;
    }
    const double t1 = joint->plate1.t, t2 = joint->plate2.t, c = joint->pin_gap;
    // The lever in mm: t1 = 20, a gap of 2 and t2 = 10 give (20 + 8 + 20)/8 = 6 mm, so a force of
    // 100000 N produces 600 N·m.
    const double m = (t1 + 4.0 * c + 2.0 * t2) / 8.0;
    // The outputs are left as they were, so callers have to set them to zero before the call.
    if (m < 0.0) return;
    const double F = serviceability ? joint->f_v_ed_ser : joint->f_v_ed;
    const char* suffix = serviceability ? ",ser" : "";
    const double M = m * F * 0.001;
    // This is the whole joint force, not the share of one shear plane; the callers apply their
    // factor k afterwards.
    const double V = F;
    if (Printing(list, level, 1)) {
        const char* dot = Lib_Mult_Dot;
        const char* colon = Colon(level);
        if (moment) {
            VuzWrt_Printf(list,
                          cp850("%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sΔt+2%st╬\\2╬r)/8 = %.2lf kNm"),
                          Lib_Line_Prefix, colon, suffix, suffix, dot, dot, dot, M * 0.001);
            if (shear) {
                VuzWrt_Printf(list, ", ");
                VuzWrt_Printf(list, cp850("Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN"), colon, suffix, suffix,
                              V * 0.001);
            }
            if (level >= 2) {
                VuzWrt_Printf(list, cp850(", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, Δt = %.1lf mm"), t1, t2, c);
            }
            VuzWrt_Printf(list, "\n");
        } else if (shear) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN"), colon, suffix, suffix,
                          V * 0.001);
            VuzWrt_Printf(list, "\n");
        } else {
            VuzWrt_Printf(list, "\n");
        }
    }
    if (moment) *moment = M;
    if (shear) *shear = V;
}

double Pin_Bearing_Force(const BoltedJoint* joint, int serviceability, FILE* list, int level) {
    if (joint == nullptr) return 0.0;
    // A fixed share for the two plates of eye bar 2: a joint force of 200000 N gives 100000 N at
    // each plate.
    const double k = 0.5;
    const double F = serviceability ? joint->f_v_ed_ser : joint->f_v_ed;
    const char* suffix = serviceability ? ",ser" : "";
    const double F_b = k * F;
    if (Printing(list, level, 1)) {
        VuzWrt_Printf(list, cp850("%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN"), Lib_Line_Prefix,
                      Colon(level), suffix, k, Lib_Mult_Dot, suffix, F_b * 0.001);
        VuzWrt_Printf(list, "\n");
    }
    return F_b;
}

void Design_Pin_Joint(BoltedJoint* joint, int* situation, FILE* list, int level) {
    // Set before the fastener is looked at, so the caller gets a defined value even when nothing
    // is designed.
    if (situation) *situation = -1;
    if (!Is_Pin(joint)) return;
    Design d{joint, list, level};
    const unsigned flags = joint->joint_flags;
    // The flags switch a bar off, so a joint with no flags set has both eye bars checked.
    const bool bar1 = !(flags & kJointPlate1Unchecked);
    const bool bar2 = !(flags & kJointPlate2Unchecked);

    // The limits of both options depend on the design force, so without loads there is nothing to
    // check the geometry against.
    if (joint->with_loads && (joint->pin_geometry == 1 || joint->pin_geometry == 2) && (bar1 || bar2)) {
        Geometric_Requirements(d, bar1, bar2);
    }
    const double k = (flags & kJointPinIsBolt) ? 1.0 : 0.5;
    // Shear, bending and tension come before the interactions because these divide by the
    // resistances that the single checks leave in the joint.
    if (!(flags & kJointPinNoShear)) Shear_Check(d, k);
    if (!(flags & kJointPinNoBearing) && (bar1 || bar2)) Bearing_Check(d, bar1, bar2);
    // Unlike shear and bearing, bending has no flag that switches it off.
    Bending_Check(d);
    if (joint->f_t_ed > 0.1) Tension_Check(d);
    // The thresholds keep zero divisors out of the interaction. A resistance that was skipped,
    // failed with -1 or came out as zero therefore drops the interaction without a further
    // message.
    if (joint->with_loads && joint->F_v_Rd > 0.001 && joint->M_Rd > 0.001) Shear_Bending_Interaction(d, k);
    if (joint->with_loads && joint->F_v_Rd > 0.001 && joint->F_t_Rd > 0.001) Shear_Tension_Interaction(d, k);
    // Reports that some check raised u_max at some point; u_max itself may still be -1 if another
    // check ended in an error.
    if (situation && d.raised) *situation = 0;
}
