// Weld joint check: forces on the effective weld area, stresses, resultant,
// and the verification by the directional or the simplified method.
//
// Forces on the effective area of one weld, from the joint forces N_Ed (N),
// M_p_Ed, M_s_Ed (Nm), V_p_Ed, V_s_Ed (N), per unit length l = l_eff:
//
//   F_σ = (F_M / l + F_N) / l,  F_s = F_Vs / l,  F_Ed(τ∥) = F_Vp / l
//
// and, turned into the throat section at the angle φ (half the opening angle
// for every weld but a butt weld welded through):
//
//   F_Ed(σ⊥) = F_s cos φ + F_σ sin φ,   F_Ed(τ⊥) = F_σ cos φ − F_s sin φ.
//
// F_N and F_M depend on the weld: a both-sided weld takes half of N, M_s and
// the shear forces per weld; a one-sided weld with the eccentricity bit adds
// the moment ΔM = t2 N/2 ∓ 1000 M_p (Nmm) over its throat.

#include "component/weld_joint_check.h"
#include "component/weld_joint_design.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <string>
#include <vector>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "component/weld_resistance.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* const kPerp = "s";  // ⊥
const char* const kPar = "p";   // ∥

// The through_welded flag counts for butt welds alone; on a fillet, slot or plug weld it has no
// effect here or in Fillet_Or_Partial_Butt.
bool Butt_Through(const WeldRecord& w) { return w.kind == kWeldButt && w.through_welded; }
bool Fillet_Or_Partial_Butt(const WeldRecord& w) {
    return w.kind == kWeldFillet || (w.kind == kWeldButt && !w.through_welded);
}
bool Fillet_Or_Butt(const WeldRecord& w) { return w.kind == kWeldFillet || w.kind == kWeldButt; }
// The threshold applies to the value in the unit it is stored in, so a force of 0.002 N counts as
// present even though it prints as 0.00 kN. A NaN compares false and counts as absent.
bool Nonzero(double v) { return std::fabs(v) > 0.001; }

// Both bounds are exclusive: 1.0004 becomes 1.0, while 1.001 stays as it is and exceeds the limit.
// Values up to 1.0, infinity and NaN pass through unchanged.
double Snap_Utilisation(double U) { return (U > 1.0 && U < 1.001) ? 1.0 : U; }

// A moment over a thickness; no moment gives no force even for a missing
// thickness, a moment over no thickness an infinite one (which fails).
double Over_Thickness(double moment, double t) {
    // This test must come first, so that a joint without a moment stays finite when the thickness
    // is 0.
    if (moment == 0.0) return 0.0;
    if (t > 0.001) return moment / t;
    // The result is positive infinity whatever the sign of the moment. Resolve_Forces takes
    // absolute values around it, so F_N becomes infinite on either face instead of cancelling
    // against N_Ed.
    return std::numeric_limits<double>::infinity();
}

// How the joint forces reach the weld.
enum class ForceCase {
    ButtThrough,       // a butt weld welded through
    ShearOnly,         // slot and plug welds
    BothSided,         // each of two welds takes half
    OneFaceOfTwo,      // a both-sided weld of which one face is verified
    OneSidedEccentric  // a one-sided weld with the eccentricity moment
};

// Resolve_Forces fills this from the joint record. The four forces are magnitudes, already scaled
// to the weld under check, and not yet divided by the weld length; Weld_Joint_Forces does that. dM
// keeps its sign, because a value that is not positive means the eccentricity is left out.
struct WeldForces {
    ForceCase which = ForceCase::BothSided;
    double F_N = 0.0, F_M = 0.0, F_Vp = 0.0, F_Vs = 0.0;  // N and Nmm
    double dM = 0.0;                                      // eccentricity moment, Nmm
    bool eccentric = false;                               // dM counts
};

// Reads the record without changing it. The order of the branches matters: a butt weld welded
// through is settled before the side is looked at, and slot and plug welds leave before any normal
// force or moment is set, so F_N and F_M stay 0 for them. Moments come in as Nm, hence the factor
// 1000 inside each constant.
WeldForces Resolve_Forces(const WeldJointRecord* j) {
    const WeldRecord& w = j->weld;
    const double t2 = j->plate2.t;
    WeldForces f;
    f.F_Vp = std::fabs(j->V_p_Ed);
    f.F_Vs = std::fabs(j->V_s_Ed);
    if (Butt_Through(w)) {
        f.which = ForceCase::ButtThrough;
        // The moment is turned into the normal force with the same edge stress in a section of
        // depth t2: 6 M / t2, times 1000 for Nmm. With N_Ed = 100000 N, M_p_Ed = 100 Nm and t2 =
        // 10 mm, F_N = 100000 + 600000 / 10 = 160000 N.
        f.F_N = std::fabs(j->N_Ed + Over_Thickness(6000.0 * j->M_p_Ed, t2));
        // The factor 6 is that of the elastic section modulus l²/6 along the weld;
        // Weld_Joint_Forces divides by l twice. 50 Nm gives 300000 Nmm, and over l = 100 mm that
        // is 30 N/mm at the weld end.
        f.F_M = 6000.0 * std::fabs(j->M_s_Ed);
    } else if (w.kind == kWeldSlot || w.kind == kWeldPlug) {
        f.which = ForceCase::ShearOnly;
    } else if (j->side == kWeldBothSided) {
        f.which = ForceCase::BothSided;
        // The two welds carry M_p_Ed as a couple with the lever arm t2. Adding magnitudes gives
        // the more heavily loaded of the two, whatever the signs: N_Ed = -20000 N, M_p_Ed = 100 Nm
        // and t2 = 10 mm give 10000 + 10000 = 20000 N.
        f.F_N = Over_Thickness(1000.0 * std::fabs(j->M_p_Ed), t2) + std::fabs(j->N_Ed) / 2.0;
        // Half of the 6000 used for a single weld, since each weld takes half of M_s_Ed.
        f.F_M = 3000.0 * std::fabs(j->M_s_Ed);
        f.F_Vp /= 2.0;
        f.F_Vs /= 2.0;
    } else if (!(j->flags & kWeldJointEccentric)) {
        f.which = ForceCase::OneFaceOfTwo;
        const double F = Over_Thickness(1000.0 * j->M_p_Ed, t2);
        // The signs are kept here because one particular face is examined. With N_Ed = 20000 N and
        // F = 10000 N the left face gets 10000 + 10000 = 20000 N, the right face 10000 - 10000 =
        // 0.
        f.F_N = j->side == kWeldOneSidedLeft ? std::fabs(j->N_Ed / 2.0 + F) : std::fabs(j->N_Ed / 2.0 - F);
        f.F_M = 3000.0 * std::fabs(j->M_s_Ed);
    } else {
        f.which = ForceCase::OneSidedEccentric;
        const double half = t2 * j->N_Ed / 2.0;
        // Both terms are in Nmm. For t2 = 10 mm and N_Ed = 20000 N, half is 100000; a moment of 40
        // Nm then leaves 60000 on the left side and gives 140000 on the right.
        f.dM = j->side == kWeldOneSidedLeft ? half - 1000.0 * j->M_p_Ed : half + 1000.0 * j->M_p_Ed;
        // No tension in the weld root: the eccentricity does not count. A
        // missing throat is reported by the stress step, not divided by here.
        f.eccentric = f.dM > 0.001 && w.a >= 0.001;
        // Dividing the moment by the throat gives an additional force in N. Continuing with dM =
        // 60000 Nmm and a throat of 5 mm, F_N = 20000 + 12000 = 32000 N.
        f.F_N = f.eccentric ? std::fabs(j->N_Ed + f.dM / w.a) : std::fabs(j->N_Ed);
        f.F_M = 6000.0 * std::fabs(j->M_s_Ed);
    }
    return f;
}

// Joins printed items with a separator. When every one of full items is
// present, a line break stands before the last instead (full 0: never).
class ItemLine {
public:
    void Add(const std::string& item) { items_.push_back(item); }
    bool Empty() const { return items_.empty(); }
    // The break carries its own comma and the line prefix, so it replaces the separator. With full
    // = 4, four items print as three on the first line and one on the next, while three items stay
    // together on one line.
    void Print(FILE* list, const char* separator, size_t full = 0) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) {
                if (full > 1 && items_.size() == full && i == full - 1) {
                    VuzWrt_Printf(list, ",\n%s", Lib_Line_Prefix);
                } else {
                    VuzWrt_Printf(list, "%s", separator);
                }
            }
            VuzWrt_Printf(list, "%s", items_[i].c_str());
        }
    }

private:
    std::vector<std::string> items_;
};

// The attribute lets the compiler check arguments against literal formats. It sits on a separate
// declaration because GCC does not accept it after the declarator of a function definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    // Longer text is cut to 399 characters plus the terminator, without a message. Returning the
    // buffer builds a std::string from it, so the result does not depend on the local array.
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The forces per weld ("je Naht") of a weld that shares the joint forces.
void Print_Forces_Per_Weld(const WeldJointRecord* j, const WeldForces& f, FILE* list) {
    // The printed halves keep the signs of the joint forces, while the calculation in
    // Resolve_Forces works with magnitudes. The other force cases print nothing here, as their
    // forces are not shared between two welds.
    ItemLine items;
    if (f.which == ForceCase::BothSided) {
        if (Nonzero(j->N_Ed)) items.Add(Format(cp850("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"), j->N_Ed / 2.0 * 0.001));
        if (Nonzero(j->M_s_Ed)) {
            items.Add(Format(cp850("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"), kPerp, kPerp, j->M_s_Ed / 2.0 * 0.001));
        }
        if (Nonzero(j->V_p_Ed)) {
            items.Add(Format(cp850("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"), kPar, kPar, j->V_p_Ed / 2.0 * 0.001));
        }
        if (Nonzero(j->V_s_Ed)) {
            items.Add(Format(cp850("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"), kPerp, kPerp, j->V_s_Ed / 2.0 * 0.001));
        }
        if (items.Empty()) return;
        VuzWrt_Printf(list, "%sje Naht: ", Lib_Line_Prefix);
        // Four entries are the most this case can collect, and only then does the last one move to
        // a new line.
        items.Print(list, ", ", 4);
        VuzWrt_Printf(list, "\n");
    } else if (f.which == ForceCase::OneFaceOfTwo) {
        // Shear forces are left out of this list because Resolve_Forces passes them on whole when
        // one face is examined; it halves N_Ed and M_s_Ed alone.
        if (Nonzero(j->N_Ed)) items.Add(Format(cp850("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"), j->N_Ed / 2.0 * 0.001));
        if (Nonzero(j->M_s_Ed)) {
            items.Add(Format(cp850("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"), kPerp, kPerp, j->M_s_Ed / 2.0 * 0.001));
        }
        if (items.Empty()) return;
        VuzWrt_Printf(list, "%sje Naht: ", Lib_Line_Prefix);
        items.Print(list, ",  ");
        VuzWrt_Printf(list, "\n");
    }
}

// The normal force per length F_N,Ed with the terms it is made of.
void Print_Normal_Force_Line(const WeldJointRecord* j, const WeldForces& f, double F_sigma, FILE* list) {
    const bool halved = f.which == ForceCase::BothSided || f.which == ForceCase::OneFaceOfTwo;
    std::string n_term;
    if (Nonzero(j->N_Ed)) n_term = halved ? cp850("N╬\\Ed╬r/2") : cp850("N╬\\Ed╬r");
    std::string mp_term;
    if (f.which == ForceCase::ButtThrough && Nonzero(j->M_p_Ed)) {
        mp_term = Format(cp850("M╬\\%s,Ed╬r%s6/t╬\\2╬r"), kPar, Lib_Mult_Dot);
    } else if (halved && Nonzero(j->M_p_Ed)) {
        // There is no factor 6 here, unlike the through-welded case: the moment acts as a couple
        // between two welds and not as bending across one section.
        mp_term = Format(cp850("M╬\\%s,Ed╬r/t╬\\2╬r"), kPar);
    } else if (f.which == ForceCase::OneSidedEccentric && f.eccentric) {
        // The test is on eccentric and not on dM, so the term appears exactly when Resolve_Forces
        // has added dM / a to the normal force.
        mp_term = Format(cp850("ΔM╬\\%s,Ed╬r/a"), kPar);
    }
    std::string ms_term;
    if (Nonzero(j->M_s_Ed)) ms_term = Format(cp850("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"), kPerp, Lib_Mult_Dot);

    VuzWrt_Printf(list, cp850("%sF╬\\N,Ed╬r = "), Lib_Line_Prefix);
    // Without a moment term the quotient has a single numerator and needs no brackets.
    if (mp_term.empty() && ms_term.empty()) {
        VuzWrt_Printf(list, cp850("N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"), F_sigma);
        return;
    }
    std::string joined;
    // The array holds pointers, so the strings are not copied. Absent terms are skipped before the
    // plus sign is added, which keeps a stray sign out of the sum.
    for (const std::string* term : {&n_term, &mp_term, &ms_term}) {
        if (term->empty()) continue;
        if (!joined.empty()) joined += " + ";
        joined += *term;
    }
    VuzWrt_Printf(list, "(%s)", joined.c_str());
    VuzWrt_Printf(list, cp850(" / l╬\\eff╬r = %.2lf kN/m\n"), F_sigma);
}

// The full derivation of the forces on the effective area (level 2 or more).
void Print_Force_Derivation(const WeldJointRecord* j, const WeldForces& f, double F_sigma, double F_s, double phi,
                            FILE* list) {
    const WeldRecord& w = j->weld;
    Print_Forces_Per_Weld(j, f, list);
    VuzWrt_Printf(list, "%sBemessungswerte der ", Lib_Line_Prefix);
    if (Fillet_Or_Partial_Butt(w)) VuzWrt_Printf(list, "im Wurzelpunkt wirkenden ");
    VuzWrt_Printf(list, cp850("maximalen Kräfte:\n"));
    if (f.which == ForceCase::OneSidedEccentric) {
        // This looks at dM and not at eccentric, so with a missing throat the moment is still
        // shown, although the normal force below carries no share of it. The factor 1e-6 turns Nmm
        // into kNm.
        if (f.dM > 0.001) {
            VuzWrt_Printf(list,
                          cp850("%sMoment aus Lastexzentrizität ΔM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = "
                                "%.2lf kNm\n"),
                          Lib_Line_Prefix, kPar, Lib_Mult_Dot, j->side == kWeldOneSidedLeft ? "-" : "+", kPar,
                          f.dM * 1e-6);
        } else {
            VuzWrt_Printf(list,
                          cp850("%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der "
                                "Nahtwurzel)\n"),
                          Lib_Line_Prefix);
        }
    }
    if (F_sigma > 0.001) Print_Normal_Force_Line(j, f, F_sigma, list);
    const double l = j->l_eff;
    if (f.F_Vp > 0.001) {
        VuzWrt_Printf(list, cp850("%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"), Lib_Line_Prefix, kPar,
                      kPar, f.F_Vp / l);
    }
    if (f.F_Vs > 0.001) {
        VuzWrt_Printf(list, cp850("%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"), Lib_Line_Prefix, kPerp,
                      kPerp, f.F_Vs / l);
    }
    // Slot and plug welds have no throat angle to turn the forces by, so the other branch shows
    // the shear force across the weld directly as F_Ed(τ⊥).
    if (Fillet_Or_Butt(w)) {
        VuzWrt_Printf(list,
                      cp850("%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = %.2lf°):\n"),
                      Lib_Line_Prefix, phi * 180.0 / kPi);
        if (std::fabs(j->F_sig) >= 0.001) {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(σ╬\\%s╬r) = F╬\\N,Ed╬r%ssin(α)"), Lib_Line_Prefix, kPerp,
                          Lib_Mult_Dot);
            if (F_s > 0.001) VuzWrt_Printf(list, cp850(" + F╬\\V%s,Ed╬r%scos(α)"), kPerp, Lib_Mult_Dot);
            VuzWrt_Printf(list, " = %.2lf kN/m\n", j->F_sig * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(σ╬\\%s╬r) = 0\n"), Lib_Line_Prefix, kPerp);
        }
        if (std::fabs(j->F_tau_s) >= 0.001) {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = F╬\\N,Ed╬r%scos(α)"), Lib_Line_Prefix, kPerp,
                          Lib_Mult_Dot);
            if (F_s > 0.001) VuzWrt_Printf(list, cp850(" - F╬\\V%s,Ed╬r%ssin(α)"), kPerp, Lib_Mult_Dot);
            VuzWrt_Printf(list, " = %.2lf kN/m\n", j->F_tau_s * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = 0\n"), Lib_Line_Prefix, kPerp);
        }
    } else {
        VuzWrt_Printf(list, cp850("%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"),
                      Lib_Line_Prefix);
        if (std::fabs(j->F_tau_s) >= 0.001) {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"), Lib_Line_Prefix, kPerp,
                          kPerp, j->F_tau_s * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = 0\n"), Lib_Line_Prefix, kPerp);
        }
    }
    if (std::fabs(j->F_tau_p) >= 0.001) {
        VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"), Lib_Line_Prefix, kPar, kPar,
                      j->F_tau_p * 0.001);
    } else {
        VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r(τ╬\\%s╬r) = 0\n"), Lib_Line_Prefix, kPar);
    }
}

// The short line of the forces on the effective area (level 1).
void Print_Force_Summary(const WeldJointRecord* j, FILE* list) {
    ItemLine items;
    if (Nonzero(j->F_sig)) items.Add(Format(cp850("F╬\\Ed╬r(σ╬\\%s╬r) = %.2lf kN/m"), kPerp, j->F_sig * 0.001));
    if (Nonzero(j->F_tau_s)) items.Add(Format(cp850("F╬\\Ed╬r(τ╬\\%s╬r) = %.2lf kN/m"), kPerp, j->F_tau_s * 0.001));
    if (Nonzero(j->F_tau_p)) items.Add(Format(cp850("F╬\\Ed╬r(τ╬\\%s╬r) = %.2lf kN/m"), kPar, j->F_tau_p * 0.001));
    if (items.Empty()) return;
    VuzWrt_Printf(list, cp850("%sKräfte auf der wirksamen Nahtfläche: "), Lib_Line_Prefix);
    items.Print(list, ", ");
    VuzWrt_Printf(list, "\n");
}

// Ends the verdict line whether or not marks are wanted, so callers leave their line open. It does
// not test for a null list; the callers do.
void Print_Mark(const WeldJointRecord* j, FILE* list, bool ok) {
    if (!(j->flags & kWeldJointNoMarks)) VuzWrt_Printf(list, "  %s", ok ? Mark_Ok() : Mark_Not_Ok());
    VuzWrt_Printf(list, "\n");
}

// Accepts a null list, which lets the checks report a missing strength without asking first
// whether anything is printed. Print_Negative works the same way.
void Print_Not_Verified(FILE* list, const char* symbol) {
    if (list) {
        VuzWrt_Printf(list, cp850("%s%s = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix, symbol,
                      Mark_Note());
    }
}

void Print_Negative(FILE* list, const char* symbol) {
    if (list) {
        VuzWrt_Printf(list, cp850("%s╬HFehler╬r: %s < 0 %s\n"), Lib_Line_Prefix, symbol, Mark_Error());
    }
}

const char* Sym_F_w_Rd() { return cp850("F╬\\w,Rd╬r"); }

// Condition 1 or 2 of the directional method against its strength. Returns
// 1 when the check fails to be made.
int Directional_Condition(WeldJointRecord* j, FILE* list, const char* label, double sigma, double f_wd,
                          const char* sigma_symbol, const char* f_symbol) {
    if (Verdict_Not_Determinable(f_wd)) {
        Print_Negative(list, f_symbol);
        return 1;
    }
    if (f_wd < 0.001) {
        // Without a strength nothing is verified: not a proof.
        Print_Not_Verified(list, f_symbol);
        return 1;
    }
    // Snapping comes before the verdict, so the decision, the printed U and U_max rest on the same
    // number. For 250.1 against 250.0 N/mm² the ratio 1.0004 is taken as 1.0.
    const double U = Snap_Utilisation(sigma / f_wd);
    const bool holds = Verdict_Proves(U, 1.0);
    if (list) {
        // The stresses' sign is the one of their printed values; a pass by
        // the band of a utilisation counted as 1 names the band.
        VuzWrt_Printf(list, cp850("%s%s = %.1lf N/mm²  %s  %s = %.1lf N/mm²  ⇒  U╬\\%s╬r = %.3lf  %s  1%s"),
                      Lib_Line_Prefix, sigma_symbol, sigma, Decided_Sign_As_Printed_LE(holds, sigma, 1, f_wd, 1), f_symbol, f_wd,
                      label, U, Decided_Sign_LE(holds, U, 1.0), Utilisation_Band_Note(holds, sigma, 1, f_wd, 1));
        Print_Mark(j, list, holds);
    }
    // The previous maximum is passed in along with U because both conditions, one after the other,
    // feed the same field.
    j->U_max = Verdict_Raise(j->U_max, U);
    // An infinite or NaN utilisation, as from a moment over a missing thickness, is also recorded
    // in the status bits, since a number alone does not tell it from an ordinary excess.
    if (!std::isfinite(U)) j->status |= kWeldStatusFailed;
    return 0;
}

void Print_Strength_Cond1(FILE* list, int level, double f_1w_d, double f_u, double beta_w) {
    VuzWrt_Printf(list, cp850("%sTragfähigkeit einer Kehlnaht (Bed.1):  "), Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("f╬\\1w,d╬r = f╬\\u%s╬r / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"), "", Lib_Mult_Dot, f_1w_d);
    // At level 1 the line ends with the strength itself; other levels add the input values so that
    // the quotient can be followed.
    if (level != 1) {
        VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
        VuzWrt_Printf(list, cp850(",  β╬\\w╬r = %.2lf"), beta_w);
    }
    VuzWrt_Printf(list, "\n");
}

void Print_Strength_Cond2(FILE* list, int level, double f_2w_d, double f_u) {
    VuzWrt_Printf(list, cp850("%sTragfähigkeit einer Kehlnaht (Bed.2):  "), Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("f╬\\2w,d╬r = 0.9%sf╬\\u╬r / γ╬\\M2╬r = %.1lf N/mm²"), Lib_Mult_Dot, f_2w_d);
    if (level != 1) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
    VuzWrt_Printf(list, "\n");
}

// The simplified method (bit 0x8 clear).
int Simplified_Check(WeldJointRecord* j, FILE* list, int level, const char* label) {
    if (j->verify && Weld_Resultant_Force(j, list, level) != 0) {
        // A load that cannot be determined leaves no ratio to form. The fixed 1000 lies far above
        // the limit of 1, so a caller reading U_max alone still sees the weld fail.
        j->U_max = 1000.0;
        return 1;
    }
    // The outcome is kept and not acted on at once: when verifying, an undeterminable load is
    // reported first, and a bad resistance only after it.
    const int negative = Weld_Resistance_Simplified(j, list, level);
    if (!j->verify) {
        if (negative) return 1;
        if (level <= 0 && list) {
            VuzWrt_Printf(list, cp850("%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"),
                          Lib_Line_Prefix, j->F_w_Rd * 0.001);
        }
        return 0;
    }
    if (Verdict_Not_Determinable(j->F_w_Ed_res)) {
        Print_Negative(list, cp850("F╬\\w,Ed╬r"));
        return 1;
    }
    if (negative) {
        Print_Negative(list, Sym_F_w_Rd());
        return 1;
    }
    // Has to come before the division: a missing resistance is reported as not verified and does
    // not enter a utilisation.
    if (j->F_w_Rd < 0.001) {
        Print_Not_Verified(list, Sym_F_w_Rd());
        return 1;
    }
    Weld_Simplified_Utilisation(j, list, label);
    return 0;
}

// The directional method (bit 0x8 set).
int Directional_Check(WeldJointRecord* j, FILE* list, int level, const char* label) {
    double f_u = 0.0, beta_w = 0.0;
    Weld_Joint_Weaker_Plate(j, &f_u, &beta_w);
    // Without a safety record the factor is 0 and so is the divisor of both strengths; that case
    // is left to Weld_Divide_Or_Zero.
    const double gamma_M2 = j->safety != nullptr ? j->safety->gamma_M2 : 0.0;
    // With f_u = 360 N/mm², beta_w = 0.8 and gamma_M2 = 1.25 this gives 360 / 1.0 = 360 N/mm²; the
    // second strength is 0.9 · 360 / 1.25 = 259.2 N/mm².
    j->f_1w_d = Weld_Divide_Or_Zero(f_u, gamma_M2 * beta_w);
    j->f_2w_d = Weld_Divide_Or_Zero(0.9 * f_u, gamma_M2);

    if (!j->verify) {
        if (list && level >= 2) {
            Print_Strength_Cond1(list, level, j->f_1w_d, f_u, beta_w);
            Print_Strength_Cond2(list, level, j->f_2w_d, f_u);
        }
        if (list && level <= 0) {
            VuzWrt_Printf(list, cp850("%sTragfähigkeiten einer Schweißnaht:"), Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("  f╬\\1w,d╬r = %.1lf N/mm²"), j->f_1w_d);
            VuzWrt_Printf(list, cp850(", f╬\\2w,d╬r = %.1lf N/mm²"), j->f_2w_d);
            VuzWrt_Printf(list, "\n");
        }
        return (Verdict_Not_Determinable(j->f_1w_d) || Verdict_Not_Determinable(j->f_2w_d)) ? 1 : 0;
    }

    // When stresses are the input, sig_s, tau_s and tau_p are taken as they stand. For the other
    // methods Weld_Joint_Stresses must fill them first, or the formula below would use old values.
    if (j->method != kWeldForcesAsStresses && Weld_Joint_Stresses(j, list, level) != 0) {
        j->sig_1_w_Ed = 0.0;
        j->U_max = 1000.0;
        return 1;
    }
    int result = 0;
    // Shear counts three times under the root: σ⊥ = 100 and τ⊥ = 100 N/mm² with τ∥ = 0 give
    // √(10000 + 30000) = 200 N/mm².
    j->sig_1_w_Ed = std::sqrt(j->sig_s * j->sig_s + 3.0 * (j->tau_s * j->tau_s + j->tau_p * j->tau_p));
    if (list && level >= 2) {
        VuzWrt_Printf(list, "%sBedingung 1:\n", Lib_Line_Prefix);
        VuzWrt_Printf(list,
                      cp850("%sσ╬\\1,w,Ed╬r = (σ╬\\%s╬r² + 3%s(τ╬\\%s╬r² + τ╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n"),
                      Lib_Line_Prefix, kPerp, Lib_Mult_Dot, kPerp, kPar, j->sig_1_w_Ed);
    }
    if (list && level >= 1) Print_Strength_Cond1(list, level, j->f_1w_d, f_u, beta_w);
    // The results are combined with |=, so condition 2 is still worked out and printed when
    // condition 1 could not be made, and the failure is kept.
    result |= Directional_Condition(j, list, label, j->sig_1_w_Ed, j->f_1w_d, cp850("σ╬\\1,w,Ed╬r"),
                                    cp850("f╬\\1w,d╬r"));

    if (std::fabs(j->sig_s) > 0.001) {
        // Stresses entered directly may be negative, whereas those from Weld_Joint_Stresses are
        // magnitudes already.
        j->sig_2_w_Ed = std::fabs(j->sig_s);
        if (list && level >= 2) {
            VuzWrt_Printf(list, "%sBedingung 2:\n", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("%sσ╬\\2,w,Ed╬r = |σ╬\\%s╬r| = %.1lf N/mm²\n"), Lib_Line_Prefix, kPerp,
                          j->sig_2_w_Ed);
        }
        if (list && level >= 1) Print_Strength_Cond2(list, level, j->f_2w_d, f_u);
        if (Verdict_Not_Determinable(j->sig_2_w_Ed)) {
            Print_Negative(list, cp850("σ╬\\2,w,Ed╬r"));
            result = 1;
        } else {
            result |= Directional_Condition(j, list, label, j->sig_2_w_Ed, j->f_2w_d, cp850("σ╬\\2,w,Ed╬r"),
                                            cp850("f╬\\2w,d╬r"));
        }
    }
    return result;
}

// The load of a butt weld welded through, by the directional method.
int Butt_Through_Directional_Load(WeldJointRecord* j, FILE* list, int level) {
    if (j->method != kWeldForcesAsStresses && Weld_Joint_Stresses(j, list, level) != 0) {
        j->F_w_Ed_res = 0.0;
        j->U_max = 1000.0;
        return 1;
    }
    const double sigma = std::sqrt(j->sig_s * j->sig_s + 3.0 * (j->tau_s * j->tau_s + j->tau_p * j->tau_p));
    // The factor 1000 turns N/mm into N/m: 200 N/mm² over 10 mm is 2000 N/mm, stored as 2000000
    // N/m and printed as 2000.00 kN/m.
    j->F_w_Ed_res = 1000.0 * sigma * j->weld.a;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sσ = (σ╬\\%s╬r² + 3%s(τ╬\\%s╬r² + τ╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²"),
                      Lib_Line_Prefix, kPerp, Lib_Mult_Dot, kPerp, kPar, sigma);
        // Stresses given as input have not passed through Weld_Joint_Stresses, which would have
        // listed them, so they are named here beside the combined value.
        if (level == 2 && j->method == kWeldForcesAsStresses) {
            ItemLine items;
            if (Nonzero(j->sig_s)) items.Add(Format(cp850("σ╬\\%s╬r = %.1lf N/mm²"), kPerp, j->sig_s));
            if (Nonzero(j->tau_s)) items.Add(Format(cp850("τ╬\\%s╬r = %.1lf N/mm²"), kPerp, j->tau_s));
            if (Nonzero(j->tau_p)) items.Add(Format(cp850("τ╬\\%s╬r = %.1lf N/mm²"), kPar, j->tau_p));
            if (!items.Empty()) {
                VuzWrt_Printf(list, "  mit ");
                items.Print(list, ", ");
            }
        }
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, cp850("%sBelastung F╬\\w,Ed╬r = σ%sa = %.2lf kN/m\n"), Lib_Line_Prefix, Lib_Mult_Dot,
                      j->F_w_Ed_res * 0.001);
    }
    return 0;
}

}  // namespace

// Resolve_Forces picks each weld's share, the length turns it into line forces, and the throat
// angle splits these into components. The three results are stored in N/m before any printing, so
// a null list changes nothing in them. Returns 1 for a null joint or a missing length.
int Weld_Joint_Forces(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    const double l = joint->l_eff;
    if (l < 0.001) {
        if (list && level >= 2) {
            VuzWrt_Printf(list, cp850("%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"),
                          Lib_Line_Prefix);
        }
        if (list) {
            VuzWrt_Printf(list, cp850("%swirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar %s\n"), Lib_Line_Prefix,
                          Mark_Error());
        }
        // The components are cleared so that values from an earlier run cannot be taken for
        // results.
        joint->F_sig = joint->F_tau_s = joint->F_tau_p = 0.0;
        return 1;
    }
    const WeldRecord& w = joint->weld;
    double phi = w.theta * kPi / 180.0;
    // For a fillet weld with theta = 90 the throat lies at 45°; a butt weld welded through keeps
    // the full angle, so 90 puts F_sigma entirely into the normal component.
    if (!Butt_Through(w)) phi /= 2.0;

    const WeldForces f = Resolve_Forces(joint);
    // F_M is divided by l twice, F_N once. F_N = 20000 N and F_M = 300000 Nmm over 100 mm give
    // (3000 + 20000) / 100 = 230 N/mm.
    const double F_sigma = (f.F_M / l + f.F_N) / l;
    const double F_s = f.F_Vs / l;
    joint->F_tau_p = 1000.0 * f.F_Vp / l;
    if (Fillet_Or_Butt(w)) {
        // A weld without an angle is treated as if the normal force stood square to the throat:
        // sine 1 and cosine 0, not the sine 0 that phi would give.
        const double s = w.theta < 0.1 ? 1.0 : std::sin(phi);
        const double c = w.theta < 0.1 ? 0.0 : std::cos(phi);
        // At 45° with F_sigma = 230 and F_s = 0 N/mm, both components come to about 162.6 N/mm,
        // stored as 162600 N/m. If F_s is also 230, the normal component doubles and the shear
        // component vanishes. F_tau_s may turn negative; later steps square it or take its
        // magnitude.
        joint->F_sig = 1000.0 * (F_s * c + F_sigma * s);
        joint->F_tau_s = 1000.0 * (F_sigma * c - F_s * s);
    } else {
        joint->F_sig = 0.0;
        joint->F_tau_s = 1000.0 * F_s;
    }

    if (list == nullptr) return 0;
    if (f.which == ForceCase::OneFaceOfTwo && level >= 1) {
        VuzWrt_Printf(list, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", Lib_Line_Prefix);
    }
    if (level == 1) {
        Print_Force_Summary(joint, list);
    } else if (level >= 2) {
        Print_Force_Derivation(joint, f, F_sigma, F_s, phi, list);
    }
    return 0;
}

// Joint forces are first turned into components by Weld_Joint_Forces; with the other methods
// F_sig, F_tau_s and F_tau_p are used as they stand in the record. The throat then divides them
// into stresses in N/mm². If the forces fail, the stresses are cleared and the failure is passed
// on.
int Weld_Joint_Stresses(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    if (joint->method == kWeldForcesAsJointForces) {
        const int failed = Weld_Joint_Forces(joint, list, level);
        if (failed) {
            joint->sig_s = joint->tau_s = joint->tau_p = 0.0;
            return failed;
        }
    }
    const WeldRecord& w = joint->weld;
    const double a = w.a;
    if (a < 0.001) {
        joint->sig_s = joint->tau_s = joint->tau_p = 0.0;
        // A missing throat is an error only if there is something to carry. With all three
        // components negligible the stresses are 0 and the call succeeds.
        if (Nonzero(joint->F_sig) || Nonzero(joint->F_tau_s) || Nonzero(joint->F_tau_p)) {
            if (list && level >= 2) {
                VuzWrt_Printf(list,
                              cp850("%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"),
                              Lib_Line_Prefix);
            }
            if (list) {
                VuzWrt_Printf(list, cp850("%swirksame Nahtdicke = 0  ⇒  Spannungen nicht ermittelbar %s\n"),
                              Lib_Line_Prefix, Mark_Error());
            }
            return 1;
        }
        return 0;
    }
    const bool shear_only = w.kind == kWeldSlot || w.kind == kWeldPlug;
    // The division by 1000 takes N/m back to N/mm: 162600 N/m over a 5 mm throat gives about 32.5
    // N/mm². For slot and plug welds a normal component is dropped even if the record holds one.
    joint->sig_s = shear_only ? 0.0 : std::fabs(joint->F_sig) / 1000.0 / a;
    joint->tau_s = std::fabs(joint->F_tau_s) / 1000.0 / a;
    joint->tau_p = std::fabs(joint->F_tau_p) / 1000.0 / a;

    if (list == nullptr) return 0;
    if (level >= 2) {
        // Forces derived from the joint have already been printed by Weld_Joint_Forces, so this
        // line is for given ones. The limit of 10 N/m equals 0.01 kN/m, the smallest step shown,
        // and it also guarantees that the list below has at least one entry.
        if (joint->method != kWeldForcesAsJointForces &&
            (std::fabs(joint->F_sig) > 10.0 || std::fabs(joint->F_tau_s) > 10.0 || std::fabs(joint->F_tau_p) > 10.0)) {
            ItemLine items;
            if (Nonzero(joint->F_sig)) {
                items.Add(Format(cp850("F╬\\Ed╬r(σ╬\\%s╬r) = F╬\\Ed╬r(σ╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"), kPerp, kPerp,
                                 joint->F_sig * 0.001));
            }
            if (Nonzero(joint->F_tau_s)) {
                items.Add(Format(cp850("F╬\\Ed╬r(τ╬\\%s╬r) = F╬\\Ed╬r(τ╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"), kPerp, kPerp,
                                 joint->F_tau_s * 0.001));
            }
            if (Nonzero(joint->F_tau_p)) {
                items.Add(Format(cp850("F╬\\Ed╬r(τ╬\\%s╬r) = F╬\\Ed╬r(τ╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"), kPar, kPar,
                                 joint->F_tau_p * 0.001));
            }
            VuzWrt_Printf(list, cp850("%sbezogene Nahtkräfte: "), Lib_Line_Prefix);
            items.Print(list, ", ", 3);
            VuzWrt_Printf(list, "\n");
        }
        VuzWrt_Printf(list, cp850("%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"),
                      Lib_Line_Prefix);
        // The three stresses share one printed line, each ending in a comma, and the last one
        // closes it. Zero values are written out so that the line keeps its form.
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (joint->sig_s > 0.001) {
            VuzWrt_Printf(list, cp850("σ╬\\%s╬r = F╬\\Ed╬r(σ╬\\%s╬r)/a = %.1lf N/mm²,"), kPerp, kPerp, joint->sig_s);
        } else {
            VuzWrt_Printf(list, cp850("σ╬\\%s╬r = 0,"), kPerp);
        }
        if (joint->tau_s > 0.001) {
            VuzWrt_Printf(list, cp850(" τ╬\\%s╬r = F╬\\Ed╬r(τ╬\\%s╬r)/a = %.1lf N/mm²,"), kPerp, kPerp, joint->tau_s);
        } else {
            VuzWrt_Printf(list, cp850(" τ╬\\%s╬r = 0,"), kPerp);
        }
        if (joint->tau_p > 0.001) {
            VuzWrt_Printf(list, cp850(" τ╬\\%s╬r = F╬\\Ed╬r(τ╬\\%s╬r)/a = %.1lf N/mm²\n"), kPar, kPar, joint->tau_p);
        } else {
            VuzWrt_Printf(list, cp850(" τ╬\\%s╬r = 0\n"), kPar);
        }
    } else if (level == 1) {
        ItemLine items;
        if (joint->sig_s > 0.001) items.Add(Format(cp850("σ╬\\%s╬r = %.1lf N/mm²"), kPerp, joint->sig_s));
        if (joint->tau_s > 0.001) items.Add(Format(cp850("τ╬\\%s╬r = %.1lf N/mm²"), kPerp, joint->tau_s));
        if (joint->tau_p > 0.001) items.Add(Format(cp850("τ╬\\%s╬r = %.1lf N/mm²"), kPar, joint->tau_p));
        if (!items.Empty()) {
            VuzWrt_Printf(list, cp850("%sSpannungen auf der wirksamen Nahtfläche:  "), Lib_Line_Prefix);
            items.Print(list, ", ");
            VuzWrt_Printf(list, "\n");
        }
    }
    return 0;
}

// The starting point depends on the method: a given force per length, a given stress, or otherwise
// the joint forces by way of Weld_Joint_Forces. On success F_w_Ed_res holds the load in N/m, and
// F_w_Ed and sig_w_Ed agree with it. On failure F_w_Ed_res is set to 0 and 1 is returned, so
// callers must look at the return value and not take the 0 for an unloaded weld.
int Weld_Resultant_Force(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    const WeldRecord& w = joint->weld;
    const double a = w.a;
    const bool shear_only = w.kind == kWeldSlot || w.kind == kWeldPlug;
    const char* resultant_heading =
        cp850("%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n");

    if (joint->method == kWeldForcesPerLength) {
        if (a < 0.001 && joint->F_w_Ed > 0.001) {
            if (list) {
                VuzWrt_Printf(list, cp850("%swirksame Nahtdicke = 0  ⇒  Kraft nicht wirksam %s\n"), Lib_Line_Prefix,
                              Mark_Error());
            }
            joint->F_w_Ed_res = 0.0;
            return 1;
        }
        joint->F_w_Ed_res = joint->F_w_Ed;
        // A throat of 0 gets this far only with a negligible force, for which a stress of 0 is the
        // right match and the division is avoided.
        joint->sig_w_Ed = a >= 0.001 ? joint->F_w_Ed / 1000.0 / a : 0.0;
        if (list && level >= 1 && w.l_w > 0.1) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (level == 1) {
                VuzWrt_Printf(list, "Nahtkraft ");
            } else {
                VuzWrt_Printf(list, cp850("Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "));
            }
            VuzWrt_Printf(list, cp850("F╬\\w,Ed╬r = %.2lf kN/m\n"), joint->F_w_Ed * 0.001);
        }
        return 0;
    }
    if (joint->method == kWeldForcesAsStresses) {
        if (a < 0.001 && joint->sig_w_Ed > 0.001) {
            if (list) {
                VuzWrt_Printf(list, cp850("%swirksame Nahtdicke = 0  ⇒  Kraft nicht ermittelbar %s\n"),
                              Lib_Line_Prefix, Mark_Error());
            }
            joint->F_w_Ed_res = 0.0;
            return 1;
        }
        // A stress of 100 N/mm² on a 5 mm throat gives 500000 N/m, printed as 500.00 kN/m.
        joint->F_w_Ed = joint->F_w_Ed_res = 1000.0 * joint->sig_w_Ed * a;
        if (list && level >= 1) {
            if (level == 1) {
                VuzWrt_Printf(list, "%sresultierende Nahtkraft ", Lib_Line_Prefix);
            } else {
                VuzWrt_Printf(list, resultant_heading, Lib_Line_Prefix);
                VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            }
            VuzWrt_Printf(list, cp850("F╬\\w,Ed╬r = σ╬\\w,Ed╬r%sa"), Lib_Mult_Dot);
            VuzWrt_Printf(list, " = %.2lf kN/m\n", joint->F_w_Ed * 0.001);
        }
        return 0;
    }

    if (Weld_Joint_Forces(joint, list, level) != 0) {
        joint->F_w_Ed_res = 0.0;
        return 1;
    }
    const double sig2 = shear_only ? 0.0 : joint->F_sig * joint->F_sig;
    // Turning into the throat section keeps the sum of squares of the normal and the cross
    // component, so the resultant does not depend on the weld angle. The division by 1000 leaves
    // N/mm, which prints as kN/m unchanged; it is multiplied by 1000 again for the stored fields.
    const double F = std::sqrt(sig2 + joint->F_tau_s * joint->F_tau_s + joint->F_tau_p * joint->F_tau_p) / 1000.0;
    if (list && level >= 1) {
        if (level >= 2) {
            VuzWrt_Printf(list, resultant_heading, Lib_Line_Prefix);
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, "resultierende Nahtkraft: ");
        }
        if (shear_only) {
            VuzWrt_Printf(list, cp850("F╬\\w,Ed╬r = (F╬\\Ed╬r(τ╬\\%s╬r)² + F╬\\Ed╬r(τ╬\\%s╬r)²)╬/1/2╬r"), kPerp, kPar);
        } else {
            VuzWrt_Printf(list,
                          cp850("F╬\\w,Ed╬r = (F╬\\Ed╬r(σ╬\\%s╬r)² + F╬\\Ed╬r(τ╬\\%s╬r)² + F╬\\Ed╬r(τ╬\\%s╬r)²)╬/1/2╬r"),
                          kPerp, kPerp, kPar);
        }
        VuzWrt_Printf(list, " = %.2lf kN/m\n", F);
    }
    // As in the stress step, a missing throat is accepted for an unloaded weld and refused once
    // there is a resultant to carry.
    if (a >= 0.001 || F <= 0.001) {
        joint->sig_w_Ed = a >= 0.001 ? F / a : 0.0;
        joint->F_w_Ed = joint->F_w_Ed_res = 1000.0 * F;
        return 0;
    }
    if (list) {
        VuzWrt_Printf(list, cp850("%swirksame Nahtdicke = 0  ⇒  Kraft nicht ermittelbar %s\n"), Lib_Line_Prefix,
                      Mark_Error());
    }
    joint->F_w_Ed_res = 0.0;
    return 1;
}

// Expects F_w_Ed_res and F_w_Rd to be set, both in N/m. The callers here turn away a resistance
// below 0.001 beforehand, so that a missing one does not reach the division. 180000 against 240000
// N/m gives U = 0.75. The result is returned and also carried into U_max.
double Weld_Simplified_Utilisation(WeldJointRecord* joint, FILE* list, const char* label) {
    if (joint == nullptr) return 0.0;
    if (label == nullptr) label = "";
    const double U = Snap_Utilisation(Weld_Divide_Or_Zero(joint->F_w_Ed_res, joint->F_w_Rd));
    const bool holds = Verdict_Proves(U, 1.0);
    if (list) {
        // Both values are converted once and then used for the text and for the relation sign, so
        // the sign is chosen from the same two-decimal figures the reader sees.
        const double F_Ed = joint->F_w_Ed_res * 0.001, F_Rd = joint->F_w_Rd * 0.001;  // kN/m, as printed
        VuzWrt_Printf(list, cp850("%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ⇒  U╬\\%s╬r = %.3lf  %s  1%s"),
                      Lib_Line_Prefix, F_Ed, Decided_Sign_As_Printed_LE(holds, F_Ed, 2, F_Rd, 2), F_Rd, label, U,
                      Decided_Sign_LE(holds, U, 1.0), Utilisation_Band_Note(holds, F_Ed, 2, F_Rd, 2));
        Print_Mark(joint, list, holds);
    }
    joint->U_max = Verdict_Raise(joint->U_max, U);
    if (!std::isfinite(U)) joint->status |= kWeldStatusFailed;
    return U;
}

// The flag kWeldJointDirectional alone selects the method. A null label becomes an empty string
// here, because the helpers hand it straight to a %s format.
int Weld_Directional_Check(WeldJointRecord* joint, FILE* list, int level, const char* label) {
    if (joint == nullptr) return 1;
    if (label == nullptr) label = "";
    if (!(joint->flags & kWeldJointDirectional)) return Simplified_Check(joint, list, level, label);
    return Directional_Check(joint, list, level, label);
}

// Settles first whether the weld counts as welded through, by the flag or by its throat; otherwise
// the ordinary check takes over. Then the throat is replaced by the plate thickness, the load is
// found by the chosen method, and the resistance and the utilisation follow. Each step reads the
// replaced throat from the record.
int Weld_Butt_Through_Check(WeldJointRecord* joint, FILE* list, int level, const char* label) {
    if (joint == nullptr) return 1;
    if (label == nullptr) label = "";
    WeldRecord& w = joint->weld;
    double t = joint->plate2.t;
    // Without an opening angle the thinner of the two plates governs: 8 and 12 mm give 8 mm. With
    // an angle the thickness of plate 2 is used.
    if (w.theta < 0.001) t = std::min(joint->plate1.t, joint->plate2.t);
    if (!w.through_welded) {
        // For a thickness of 10 mm a weld with side above 0 must have a throat of 10 mm, one with
        // side 0 a throat of 5 mm, each within 0.001 mm. Anything else is passed to
        // Weld_Directional_Check with the record unchanged.
        const bool fills_plate = (joint->side > 0 && std::fabs(w.a - t) < 0.001) ||
                                 (joint->side == 0 && std::fabs(w.a - t / 2.0) < 0.001);
        if (!fills_plate) return Weld_Directional_Check(joint, list, level, label);
        if (list && level >= 2) {
            VuzWrt_Printf(list, cp850("%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"), Lib_Line_Prefix, w.a);
        }
    }

    // w refers to the record itself, so the caller's throat is overwritten until the end of the
    // function. From here on every path must reach the restoring line; an early return would leave
    // the plate thickness behind as the throat.
    const double a_saved = w.a;
    w.a = t;
    int result = 0;
    if (joint->verify) {
        if (!(joint->flags & kWeldJointDirectional)) {
            if (joint->method == kWeldForcesAsStresses) {
                // The load follows directly from the given stress and the thickness, in N/m: 100
                // N/mm² on 10 mm gives 1000000.
                joint->F_w_Ed_res = 1000.0 * joint->sig_w_Ed * t;
                if (list && level >= 1) {
                    VuzWrt_Printf(list, cp850("%sBelastung F╬\\w,Ed╬r = σ%sa = %.2lf kN/m\n"), Lib_Line_Prefix,
                                  Lib_Mult_Dot, joint->F_w_Ed_res * 0.001);
                }
            } else if (Weld_Resultant_Force(joint, list, level) != 0) {
                joint->U_max = 1000.0;
                result = 1;
            }
        } else if (Butt_Through_Directional_Load(joint, list, level) != 0) {
            result = 1;
        }
    }
    // Skipped when the load could not be found; U_max then already stands at 1000.
    if (result == 0) {
        const int negative = Weld_Resistance_Butt_Through(joint, list, level);
        // An unloaded weld needs no comparison, so a resistance of 0 is not an error for it. A
        // resistance step that reports failure still makes the result 1, also when only the
        // resistance was asked for.
        if (joint->verify && joint->F_w_Ed_res > 0.001) {
            if (negative) {
                Print_Negative(list, Sym_F_w_Rd());
                result = 1;
            } else if (joint->F_w_Rd < 0.001) {
                Print_Not_Verified(list, Sym_F_w_Rd());
                result = 1;
            } else {
                Weld_Simplified_Utilisation(joint, list, label);
            }
        } else if (negative) {
            result = 1;
        }
    }
    w.a = a_saved;
    return result;
}
