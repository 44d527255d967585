// The printout of the section stress check (contract in
// section_stress_check.h). Stresses arrive in kN/cm² and print ×10 in
// N/mm², coordinates in cm print ×10 in mm, the moments of the partial
// internal forces method in kNcm print ×0.01 in kNm.

#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "classify/section_stress_check.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/material_grades.h"
#include "membercheck/member_check.h"
#include "section/cross_section_record.h"

namespace {

constexpr std::uint32_t kPlasticFailureBits = 0x31c;
constexpr std::uint32_t kMethodBits = 0x1 | 0x100000 | 0x400000 | 0x1000000;
constexpr std::uint32_t kPartialForces = 0x100000;

// A utilisation between 1 and 1.001 the check counted as 1.
constexpr double kCheckBand = 0.001;

// Every line of the check decides by the verdict line of its utilisation
// under the run's tolerance (a NaN never proves): its sign against 1, the
// band it names and its mark. A line that also prints a stress against its
// resistance (N/mm² with two decimals) names the band where the printed
// stress lies above the resistance, and its sign is the one of the decision
// as printed.
VerdictLine U_Line(double U, double tolerance) { return Check_Verdict_Line(U, kCheckBand, tolerance); }
VerdictLine Stress_Line(double U, double tolerance, double stress, double resistance) {
    return Check_Verdict_Line(U, kCheckBand, tolerance,
                              Passes_By_Tolerance_LE(true, 10.0 * stress, 2, 10.0 * resistance, 2));
}
const char* Stress_Sign(const VerdictLine& line, double stress, double resistance) {
    return Decided_Sign_As_Printed_LE(line.holds, 10.0 * stress, 2, 10.0 * resistance, 2);
}

// The line "stress  sign  resistance  ⇒  U = u  sign  1[  band]  mark" in
// format (stress and resistance in kN/cm², printed in N/mm²).
void Print_Stress_Line(FILE* list, const char* format, double stress, double resistance, double U,
                       double tolerance) {
    const VerdictLine line = Stress_Line(U, tolerance, stress, resistance);
    VuzWrt_Printf(list, format, 10.0 * stress, Stress_Sign(line, stress, resistance), 10.0 * resistance, U, line.sign,
                  Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
}

void One_Tab(double position) { VuzWrt_SetTabs(2, nullptr, &position, 1); }
void Two_Tabs(double a, double b) {
    const double positions[] = {a, b};
    VuzWrt_SetTabs(2, nullptr, positions, 2);
}

// The c/t verification.
void Print_Ct(FILE* list, int level, const SectionStressReport& r) {
    const MemberCheckResult& m = *r.result;
    const char* P = Lib_Line_Prefix;
    One_Tab(10);
    if (level >= 2) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%sc/t-Verhältnis"), P);
        if ((r.status & kStressCheckClassKnown) && m.class_column >= 0) {
            VuzWrt_Printf(list, " bzgl. Q-Klasse %d:\n", m.class_column + 1);
            One_Tab(2);
        } else {
            VuzWrt_Printf(list, ": ");
        }
    } else {
        VuzWrt_Printf(list, cp850("%sc/t-Verhältnis: "), P);
    }
    auto Line = [&](const char* label, double U) {
        VuzWrt_Printf(list, "\xCEt");
        if (!r.tube) VuzWrt_Printf(list, "%s", label);
        const VerdictLine line = U_Line(U, r.tolerance);
        VuzWrt_Printf(list, cp850("Ausnutzung U╬\\c/t╬r = %.3lf  %s  1%s  %s╬r\n"), U, line.sign,
                      Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
    };
    if (m.U_ct_outstand > 0.01) Line(cp850("einseitig gestützt: "), m.U_ct_outstand);
    if (m.U_ct_internal > 0.01) {
        Line(cp850("beidseitig gestützt: "), m.U_ct_internal);
        if (level >= 2 && m.U_ct_outstand > 0.01 && r.U_ct > 0.01) Line("gesamt: ", r.U_ct);
    }
}

bool Ct_Wanted(const MemberCheckResult& m) { return m.U_ct_outstand > 0.01 || m.U_ct_internal > 0.01; }

void Print_Point(FILE* list, const char* head, const double* p, double tau_sign) {
    VuzWrt_Printf(list,
                  cp850("%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬tσ╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², "
                        "σ╬\\v╬r = %.2lf N/mm²\n"),
                  Lib_Line_Prefix, head, 10.0 * p[kPointY], 10.0 * p[kPointZ], 10.0 * p[kPointSigma],
                  10.0 * tau_sign * p[kPointTau], 10.0 * p[kPointSigmaV]);
}

// The elastic stress verification.
void Print_Stresses(FILE* list, int level, const SectionStressReport& r) {
    const MemberCheckResult& m = *r.result;
    const char* P = Lib_Line_Prefix;
    Two_Tabs(9, 35);
    const double indent = VuzWrt_GetIndent();
    VuzWrt_SetIndent(indent + 0.3);
    const int kind = r.section ? r.section->kind : 0;
    if (level >= 2 && kind != 1 && kind != 10) {
        const double* smax = m.points[kPointSigmaMax];
        const double* smin = m.points[kPointSigmaMin];
        if (std::fabs(smax[kPointSigma]) > 0.001) Print_Point(list, cp850("max σ╬\\x╬r"), smax, 1.0);
        if (std::fabs(smin[kPointSigma]) > 0.001) Print_Point(list, cp850("min σ╬\\x╬r"), smin, 1.0);
        const double* tmax = m.points[kPointTauMax];
        const double* tmin = m.points[kPointTauMin];
        const bool take_min = std::fabs(tmin[kPointTau]) > std::fabs(tmax[kPointTau]);
        const double* t = take_min ? tmin : tmax;
        if (std::fabs(t[kPointTau]) > 0.001) Print_Point(list, cp850("max Í"), t, take_min ? -1.0 : 1.0);
        Print_Point(list, cp850("max σ╬\\v╬r"), m.points[kPointSigmaVAbs], 1.0);
    }
    VuzWrt_SetIndent(indent);
    const bool normal = m.U_sigma > 0.001, shear = m.U_tau > 0.001;
    if (level >= 2) {
        VuzWrt_Printf(list, "%szul. ", P);
        if (normal) VuzWrt_Printf(list, "Normal-, ");
        if (shear) VuzWrt_Printf(list, "Schub-, ");
        VuzWrt_Printf(list, "Vergleichsspannung: ");
        if (normal) VuzWrt_Printf(list, cp850("σ╬\\x,Rd╬r = %.1lf N/mm²,  "), 10.0 * m.f_yd);
        if (shear) VuzWrt_Printf(list, cp850("Í╬\\Rd╬r = %.1lf N/mm²,  "), 10.0 * m.tau_Rd);
        VuzWrt_Printf(list, cp850("σ╬\\v,Rd╬r = %.1lf N/mm²\n"), 10.0 * m.sigma_v_Rd);
    }
    One_Tab(8);
    VuzWrt_Printf(list, "%sNachweis: ", P);
    if (level >= 2) {
        if (normal) {
            const double s = std::fabs(m.points[kPointSigmaAbs][kPointSigma]);
            Print_Stress_Line(list,
                              cp850("╬tmax |σ╬\\x╬r| = %.2lf N/mm²  %s  σ╬\\x,Rd╬r = %.2lf N/mm²  ⇒  U╬\\σx╬r = %.3lf  %s  1%s  "
                                    "%s\n"),
                              s, m.f_yd, m.U_sigma, r.tolerance);
        }
        if (shear) {
            const double t = std::fabs(m.points[kPointTauAbs][kPointTau]);
            Print_Stress_Line(list, cp850("╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ⇒  U╬\\Í╬r = %.3lf  %s  1%s  %s\n"),
                              t, m.tau_Rd, m.U_tau, r.tolerance);
        }
    }
    const double sv = m.points[kPointSigmaVAbs][kPointSigmaV];
    Print_Stress_Line(list,
                      level >= 2 && (normal || shear)
                          ? cp850("╬tσ╬\\v╬r = %.2lf N/mm²  %s  σ╬\\v,Rd╬r = %.2lf N/mm²  ⇒  U╬\\σv╬r = %.3lf  %s  1%s  %s\n")
                          : cp850("╬tσ╬\\v╬r = %.2lf N/mm²  %s  σ╬\\v,Rd╬r = %.2lf N/mm²  ⇒  U╬\\σ╬r = %.3lf  %s  1%s  %s\n"),
                      sv, m.sigma_v_Rd, m.U_v, r.tolerance);
    if (level >= 2 && (normal || shear)) {
        const VerdictLine line = U_Line(m.U_el, r.tolerance);
        VuzWrt_Printf(list, cp850("╬tGesamt: U╬\\σ╬r = %.3lf  %s  1%s  %s\n"), m.U_el, line.sign,
                      Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
    }
    if (Ct_Wanted(m)) Print_Ct(list, level, r);
}

// One plate block of the partial internal forces method.
void Print_Plate_Block(FILE* list, const MemberCheckResult& m, char index, bool flange) {
    const double* v = m.tsv.v;
    const int k = index == 'O' ? 0 : index == 'U' ? 1 : 2;
    const double V = v[kTsvVo + k], T = v[kTsvMxpO + k];
    const double M = flange ? v[kTsvMSaO + k] : 0.0;
    const double N_max = v[kTsvNmaxO + 2 * k], N_min = v[kTsvNminO + 2 * k];
    const double U_tau = v[kTsvUtauO + k];
    const double U_sigma = flange ? v[kTsvUmsO + k] : 0.0;
    const double rho = flange ? v[kTsvRhoO + k] : 0.0;
    auto Big = [](double x) { return std::fabs(x) > 0.001; };
    if (!(Big(V) || Big(T) || Big(N_max) || Big(N_min) || (flange && Big(M)))) return;
    const char* opening = index == 'O' ? "Obergurt" : index == 'U' ? "Untergurt" : "Steg";
    VuzWrt_Printf(list, "%s%s: \xCEt", Lib_Line_Prefix, opening);
    bool any = false;
    auto Sep = [&]() {
        if (any) VuzWrt_Printf(list, ", ");
        any = true;
    };
    if (Big(V)) {
        Sep();
        VuzWrt_Printf(list, cp850("Querkraft V╬\\%c╬r = %.2lf kN"), index, V);
    }
    if (Big(T)) {
        Sep();
        VuzWrt_Printf(list, cp850("Torsion T╬\\p%c╬r = %.2lf kNm"), index, 0.01 * T);
    }
    if (U_tau > 0.001 && (any || !flange)) {
        Sep();
        VuzWrt_Printf(list, cp850("Schubspg. Í╬\\%c╬r = %.2lf N/mm²  ⇒  U╬\\Í,%c╬r = %.3lf"), index,
                      U_tau * v[kTsvTauR] * 10.0, index, U_tau);
    }
    if (flange && Big(M)) {
        if (any) VuzWrt_Printf(list, "\n%s \xCEt", Lib_Line_Prefix);
        any = true;
        VuzWrt_Printf(list, cp850("Gurtbiegung M╬\\σ,%c╬r = %.2lf kNm, "), index, 0.01 * M);
        if (U_sigma > 0.001) {
            VuzWrt_Printf(list, cp850("Biegespannung σ╬\\%c╬r = %.2lf N/mm²  ⇒  U╬\\σ,%c╬r = %.3lf"), index,
                          U_sigma * v[kTsvFy] * 10.0 * rho, index, U_sigma);
        } else {
            VuzWrt_Printf(list, cp850("keine weitere Lastaufnahme möglich %s"), Mark_Error());
        }
    }
    if (Big(N_max) || Big(N_min)) {
        if (any) VuzWrt_Printf(list, "\n%s \xCEt", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("Grenznormalkräfte N╬\\max,%c╬r = %.2lf kN, N╬\\min,%c╬r = %.2lf kN"), index, N_max,
                      index, N_min);
    }
    VuzWrt_Printf(list, "\n");
}

// The result of the partial internal forces method.
void Print_Partial_Forces(FILE* list, int level, const SectionStressReport& r) {
    const MemberCheckResult& m = *r.result;
    const double* v = m.tsv.v;
    const char* P = Lib_Line_Prefix;
    One_Tab(10);
    if (level >= 2) {
        VuzWrt_Printf(list, cp850("%szul. Normal-/Schubspannung: σ╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n"), P,
                      10.0 * v[kTsvFy], 10.0 * v[kTsvTauR]);
        Print_Plate_Block(list, m, 'O', true);
        Print_Plate_Block(list, m, 'U', true);
        Print_Plate_Block(list, m, 'S', false);
    }
    const double N = v[kTsvN], M_y = v[kTsvMy];
    if (std::fabs(N) > 0.001 || std::fabs(M_y) > 0.001) {
        VuzWrt_Printf(list, "%sHauptbieg.: \xCEt", P);
        const bool with_N = std::fabs(N) > 0.001;
        if (with_N) {
            VuzWrt_Printf(list, "N = %.2lf kN", N);
            if (std::fabs(v[kTsvNmax]) > 0.001 || std::fabs(v[kTsvNmin]) > 0.001) {
                VuzWrt_Printf(list, cp850(", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"), v[kTsvNmax],
                              v[kTsvNmin]);
                if (v[kTsvUN] > 0.001) VuzWrt_Printf(list, cp850("  ⇒  U╬\\N╬r = %.3lf"), v[kTsvUN]);
            }
        }
        if (std::fabs(M_y) > 0.001) {
            if (with_N) VuzWrt_Printf(list, "\n \xCEt");
            VuzWrt_Printf(list, cp850("M╬\\y╬r = %.2lf kNm, "), 0.01 * M_y);
            const double M_max = v[kTsvMmaxCentroid], M_min = v[kTsvMminCentroid];
            if (std::fabs(M_max) > 0.001 || std::fabs(M_min) > 0.001) {
                VuzWrt_Printf(list, cp850("Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm"), 0.01 * M_max,
                              0.01 * M_min);
                if (v[kTsvUMy] > 0.001) VuzWrt_Printf(list, cp850("  ⇒  U╬\\My╬r = %.3lf"), v[kTsvUMy]);
            } else {
                VuzWrt_Printf(list, cp850("keine weitere Lastaufnahme möglich %s"), Mark_Error());
            }
        }
        VuzWrt_Printf(list, "\n");
    }
    const double U = v[kTsvU];
    const VerdictLine line = U_Line(U, r.tolerance);
    VuzWrt_Printf(list, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf  %s  1%s  %s\n", P, U, line.sign,
                  Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
    if (level >= 0 && Ct_Wanted(m)) Print_Ct(list, level, r);
}

}  // namespace

void Print_Section_Stress_Heading(FILE* list, int plastic, int verify, double N, double M_y, double V_z, double M_z,
                                  double V_y, double T_t, double T_w, double B) {
    if (list == nullptr) return;
    One_Tab(1.5);
    VuzWrt_Printf(list, cp850("%s%slastische%s für  "), Lib_Line_Prefix, plastic ? "p" : "e",
                  verify ? "r Spannungsnachweis" : " Spannungen");
    struct Force {
        const char* format;
        double value;
    } forces[] = {
        {"%sN = %.2lf kN", N},
        {cp850("%sM╬\\y╬r = %.2lf kNm"), M_y},
        {cp850("%sV╬\\z╬r = %.2lf kN"), V_z},
        {cp850("%sM╬\\z╬r = %.2lf kNm"), M_z},
        {cp850("%sV╬\\y╬r = %.2lf kN"), V_y},
        {cp850("%sT╬\\t╬r = %.2lf kNm"), T_t},
        {cp850("%sT╬\\ω╬r = %.2lf kNm"), T_w},
        {cp850("%sB = %.2lf kNm²"), B},
    };
    int printed = 0;
    const char* separator = "";
    bool line_open = true;
    for (const Force& f : forces) {
        if (std::fabs(f.value) <= 0.01) continue;
        VuzWrt_Printf(list, f.format, separator, f.value);
        separator = ", ";
        line_open = true;
        if (++printed == 4) {
            VuzWrt_Printf(list, "\n");
            separator = "\xCEt";
            line_open = false;
        }
    }
    if (line_open) VuzWrt_Printf(list, "\n");
}

void Print_Section_Stress_Result(FILE* list, int level, const SectionStressReport& r) {
    if (list == nullptr || r.result == nullptr) return;
    const MemberCheckResult& m = *r.result;
    const char* P = Lib_Line_Prefix;
    const bool plain = (m.final_flags & kMethodBits) == 0;
    if (r.status & kStressCheckNotVerifiable) {
        VuzWrt_Printf(list, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", P, Mark_Error());
        return;
    }
    if (r.options[0] != 0 && plain) {
        VuzWrt_Printf(list, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", P);
        const bool reasons = (m.final_flags & kPlasticFailureBits) != 0;
        if (reasons) VuzWrt_Printf(list, " %s", Mark_Error());
        VuzWrt_Printf(list, "\n");
        if (!reasons) return;
    }
    if (!r.verify) {
        VuzWrt_Printf(list, "%s", P);
        if (r.status & kStressCheckPlasticMoment) {
            if (level > 0) VuzWrt_Printf(list, "plastisches Grenzmoment: ");
            VuzWrt_Printf(list, cp850("M╬\\pl,N,Q╬r = %.2lf kNm\n"), r.M_pl);
        }
        return;
    }
    if (level < 0) {
        if (m.final_flags & kPartialForces) Print_Partial_Forces(list, level, r);
        return;
    }
    if (level == 0) {
        if (r.U_sigma > 0.001 || r.U_ct > 0.001) {
            VuzWrt_Printf(list, "%s", P);
            if (r.U_sigma > 0.001) {
                const VerdictLine line = U_Line(r.U_sigma, r.tolerance);
                VuzWrt_Printf(list, cp850("U╬\\σ╬r = %.3lf  %s  1%s  %s╬r"), r.U_sigma, line.sign,
                              Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
                if (r.U_ct > 0.001) VuzWrt_Printf(list, ",  ");
            }
            if (r.U_ct > 0.001) {
                const VerdictLine line = U_Line(r.U_ct, r.tolerance);
                VuzWrt_Printf(list, cp850("U╬\\c/t╬r = %.3lf  %s  1%s  %s╬r"), r.U_ct, line.sign,
                              Verdict_Line_Band_Text(line), Verdict_Line_Mark(line));
            }
            VuzWrt_Printf(list, "\n");
        }
        return;
    }
    if (plain) {
        if (level >= 2) {
            const double s = std::max(std::fabs(m.points[kPointSigmaMax][kPointSigma]),
                                      std::fabs(m.points[kPointSigmaMin][kPointSigma]));
            const double t = std::max(std::fabs(m.points[kPointTauMax][kPointTau]),
                                      std::fabs(m.points[kPointTauMin][kPointTau]));
            VuzWrt_Printf(list, cp850("%selastische Spannungen: max |σ╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"), P,
                          10.0 * s, 10.0 * t);
            VuzWrt_Printf(list, cp850(",  max σ╬\\v╬r = %.2lf N/mm²\n"), 10.0 * m.points[kPointSigmaVAbs][kPointSigmaV]);
        }
        Print_Stresses(list, level, r);
    } else if (m.final_flags & kPartialForces) {
        Print_Partial_Forces(list, level, r);
    } else if (Ct_Wanted(m)) {
        Print_Ct(list, level, r);
    }
}
