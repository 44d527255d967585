// The elastic cross-section check of the notched secondary beam: flat and
// round bars by closed formulas, every other section through the section
// library and the point-stress check.

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "classify/section_check_forces.h"
#include "classify/section_check_print.h"
#include "classify/section_checks.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/material_grades.h"
#include "material/steel_grade.h"
#include "section/section_record.h"
#include "section/section_types.h"
#include "section/section_values.h"

namespace {

constexpr int kFlatBar = 1;
constexpr int kRoundBar = 2;
constexpr int kRectHollow = 8;
constexpr int kCircHollow = 9;
// Compared with the section's kind, while the four constants above are compared with its type.
// kRoundBar has the same value 2, so swapping the two fields in a test would compile and silently
// pick the wrong road.
constexpr int kImportedPolygon = 2;  // section kind

// The two Refuse roads end with a printed message and return 0. Closed uses the formulas in this
// file, and the two Points roads differ only in the outline flag handed to Calc_Section_Values.
enum class Road { Refuse_Imported, Refuse_Plastic, Closed, Points_Outline, Points_Shapes };

// warping_note marks the bars and circular hollow sections for which T_w and B are dropped before
// the check. It says nothing about whether such forces are present; the caller tests that.
struct Routing {
    Road road;
    bool warping_note;
};

// The road of a section by method, kind and type (first matching row wins).
Routing Route(int method, int kind, int type) {
    // Method 0 refuses no section. Flat and round bars are the only ones that take the closed
    // formulas, and only here; an imported polygon is caught first, so its type is not looked at.
    if (method == 0) {
        if (kind == kImportedPolygon) return {Road::Points_Outline, false};
        if (type == kFlatBar || type == kRoundBar) return {Road::Closed, true};
        return {Road::Points_Outline, type == kCircHollow};
    }
    if (method == 1 && kind == kImportedPolygon) return {Road::Refuse_Imported, false};
    // Has to stay below the method 1 refusal, which it would otherwise hide, and above the type
    // tests, so that an imported polygon is not routed by its type number.
    if (kind == kImportedPolygon) return {Road::Points_Shapes, false};
    if (type == kRoundBar) return {Road::Refuse_Plastic, false};
    // Must come before the flat bar refusal in the next row. A flat bar with method 3 goes to the
    // point-stress check here, while with method 1 or 2 it falls through and is refused.
    if (method == 3 && (type == kFlatBar || type == kCircHollow)) return {Road::Points_Shapes, true};
    if (type == kFlatBar) return {Road::Refuse_Plastic, false};
    if (method == 1 && (type == kRectHollow || type == kCircHollow)) return {Road::Refuse_Plastic, false};
    if (type == kCircHollow) return {Road::Points_Shapes, true};
    return {Road::Points_Shapes, false};
}

// Forces below these count as 0 (N, M_y, M_z, V_y, V_z, T_t, T_w, B).
constexpr double kElasticNoise[kSectionForceCount] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 1e-6};

// Above 1 and below 1 + kCheckBand counts as exactly 1.
constexpr double kCheckBand = 0.001;
// Both limits are exclusive: 1.0005 becomes 1.0, whereas 1.002 stays and fails. A NaN fails both
// comparisons and is returned unchanged.
double Clamp_One(double u) { return (u > 1.0 && u < 1.0 + kCheckBand) ? 1.0 : u; }

// The last text serves every type that is neither circular hollow nor flat. That is right only
// while Route sets warping_note for no further type; a new one needs its own text here.
void Print_Warping_Note(FILE* list, int type) {
    const char* text = type == kCircHollow ? cp850("%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                                                   "berücksichtigt.\n")
                       : type == kFlatBar  ? cp850("%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                                                   "berücksichtigt.\n")
                                           : cp850("%sRundstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                                                   "berücksichtigt.\n");
    VuzWrt_Printf(list, text, Lib_Line_Prefix);
}

// Stresses in N/mm². sigma_max and sigma_min keep their signs, tau and sigma_v are magnitudes, and
// U is sigma_v over sigma_v_Rd after clamping.
struct ClosedResult {
    double sigma_max = 0.0, sigma_min = 0.0, tau = 0.0, sigma_v = 0.0, sigma_v_Rd = 0.0, U = 0.0;
};

// The closed formulas of a flat or a round bar (kN, kNm in; N/mm² out).
ClosedResult Closed_Formulas(const SectionRecord* s, double gamma_M0, double N, double M_y, double M_z, double V_y,
                             double V_z, double T_t) {
    ClosedResult r;
    r.sigma_v_Rd = Design_Strength(s->material.fy, gamma_M0);
    // The factor 1000 turns kN into N, so 100 kN on 2000 mm² gives 50 N/mm². The sign of N is kept
    // because it decides which extreme fibre governs.
    const double sigma_N = s->A > 0.0 ? N * 1000.0 / s->A : 0.0;
    double sigma_M = 0.0;
    double tau = 0.0;
    double W_t = 0.0;
    const double V = std::sqrt(V_y * V_y + V_z * V_z);
    if (s->type == kRoundBar) {
        // Rotationally symmetric: the resultant moment at the extreme fibre h/2.
        const double M = std::sqrt(M_y * M_y + M_z * M_z);
        // The factor 1e6 turns kNm into Nmm. With h = 40 mm, I_y is about 125664 mm⁴, and 1 kNm
        // gives 1 / 125664 * 20 * 1e6, about 159 N/mm².
        if (s->I_y > 0.0) sigma_M = M / s->I_y * s->h / 2.0 * 1e6;
        const double r_out = s->h / 2.0;
        // Torsional section modulus of a solid circle. A radius of 20 mm gives about 12566 mm³, so
        // 1 kNm of torsion adds about 80 N/mm² of shear.
        W_t = M_PI / 2.0 * r_out * r_out * r_out;
        // 4/3 of the mean shear stress is the peak in a solid circle; the rectangle below uses 1.5
        // for its parabolic distribution.
        if (s->A > 0.0) tau = 4.0 / 3.0 * V * 1000.0 / s->A;
    } else {
        // The absolute values make the bending stresses about both axes add up, as they do at the
        // most stressed corner, whatever the signs of the moments. Here h and t_w are the two
        // sides of the rectangle.
        if (s->I_y > 0.0) sigma_M += std::fabs(M_y) / s->I_y * s->h / 2.0;
        if (s->I_z > 0.0) sigma_M += std::fabs(M_z) / s->I_z * s->t_w / 2.0;
        sigma_M *= 1e6;
        Rect_Torsion_Constant(s->h, s->t_w, &W_t);
        if (s->A > 0.0) tau = 1.5 * V * 1000.0 / s->A;
    }
    // W_t starts at 0 and is set in either branch above. The guard avoids dividing by a vanishing
    // modulus; torsion then adds nothing to tau.
    if (W_t > 0.001) tau += std::fabs(T_t) * 1e6 / W_t;
    r.sigma_max = sigma_N + sigma_M;
    r.sigma_min = sigma_N - sigma_M;
    // With axial force and bending together, either fibre can govern: sigma_N = -50 and sigma_M =
    // 159 give 109 and -209, so 209 enters the combination. It is paired with the largest tau even
    // though bending and transverse shear peak at different fibres, which errs on the conservative
    // side.
    const double sigma_abs = std::fmax(std::fabs(r.sigma_max), std::fabs(r.sigma_min));
    r.tau = tau;
    // Normal and shear stress act together: the von Mises combination, never
    // the larger of the two alone (that would under-estimate the stress).
    r.sigma_v = std::sqrt(sigma_abs * sigma_abs + 3.0 * tau * tau);
    // Without a positive resistance no ratio can be formed; 1000 makes the check fail clearly
    // instead of dividing by 0.
    r.U = r.sigma_v_Rd > 0.0 ? Clamp_One(r.sigma_v / r.sigma_v_Rd) : 1000.0;
    return r;
}

// The verdict line is printed at every level. Level 1 adds the heading with the forces, level 2
// the stresses. For a round bar the caller must pass the resultants as M_y and V_z and zero for
// M_z and V_y, since the axis letters are then left out.
void Print_Closed(FILE* list, int level, int verify, bool round, double N, double M_y, double M_z, double V_y,
                  double V_z, double T_t, const ClosedResult& r, double U_ct, double tolerance) {
    if (level >= 1) {
        VuzWrt_Printf(list, "%selastischer Spannungsnachweis", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(" für  "));
        ForceListPrinter forces(list);
        const char* y = round ? "" : "y";
        const char* z = round ? "" : "z";
        if (std::fabs(N) > 0.001) forces.Value(cp850("%sN╬\\Ed╬r = %.2lf kN"), N);
        if (std::fabs(M_y) > 0.001) forces.Axis_Value(cp850("%sM╬\\%s,Ed╬r = %.2lf kNm"), y, M_y);
        if (std::fabs(V_z) > 0.001) forces.Axis_Value(cp850("%sV╬\\%s,Ed╬r = %.2lf kN"), z, V_z);
        if (std::fabs(M_z) > 0.001) forces.Axis_Value(cp850("%sM╬\\%s,Ed╬r = %.2lf kNm"), z, M_z);
        if (std::fabs(V_y) > 0.001) forces.Axis_Value(cp850("%sV╬\\%s,Ed╬r = %.2lf kN"), y, V_y);
        if (std::fabs(T_t) > 0.001) forces.Value(cp850("%sT╬\\t,Ed╬r = %.2lf kNm"), T_t);
        VuzWrt_Printf(list, "\n");
    }
    if (level >= 2) {
        VuzWrt_Printf(list, "%selastische Spannungen: ", Lib_Line_Prefix);
        VuzWrt_Printf(list,
                      cp850("min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf "
                            "N/mm²\n"),
                      r.sigma_min, r.sigma_max, r.tau, r.sigma_v);
        // verify governs only this line with the permissible stress; the comparison against it is
        // printed below regardless.
        if (verify) {
            VuzWrt_Printf(list, "%szul. ", Lib_Line_Prefix);
            VuzWrt_Printf(list, "Vergleichsspannung: ");
            VuzWrt_Printf(list, cp850("╠╬\\v,Rd╬r = %.1lf N/mm²\n"), r.sigma_v_Rd);
        }
    }
    const double tab = 8.0;
    VuzWrt_SetTabs(2, nullptr, &tab, 1);
    // The utilisation decides by its verdict line under the run's tolerance
    // (a NaN never proves); every sign of its line is the one of that
    // decision, and a stress printed above its resistance names the band it
    // passes by.
    const VerdictLine line = Check_Verdict_Line(r.U, kCheckBand, tolerance,
                                                Passes_By_Tolerance_LE(true, r.sigma_v, 2, r.sigma_v_Rd, 2));
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    if (level >= 1) VuzWrt_Printf(list, cp850("Nachweis: ╬t"));
    VuzWrt_Printf(list,
                  cp850("╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1%s  %s\n"),
                  r.sigma_v, Decided_Sign_As_Printed_LE(line.holds, r.sigma_v, 2, r.sigma_v_Rd, 2), r.sigma_v_Rd,
                  level >= 2 ? cp850("╬\\╠v╬r") : "", r.U, line.sign, Verdict_Line_Band_Text(line),
                  Verdict_Line_Mark(line));
    // U_ct arrives as 0 when the caller did not ask for the c/t ratio, which suppresses this
    // summary of both utilisations.
    if (r.U > 0.001 && U_ct > 0.001) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (level >= 1) VuzWrt_Printf(list, cp850("Ausnutzungen: Tragfähigkeit "));
        VuzWrt_Printf(list, cp850("U╬\\╠╬r = %.3lf"), r.U);
        const VerdictLine U_line = Check_Verdict_Line(r.U, kCheckBand, tolerance);
        VuzWrt_Printf(list, cp850("  %s  1%s  %s╬r"), U_line.sign, Verdict_Line_Band_Text(U_line),
                      Verdict_Line_Mark(U_line));
        VuzWrt_Printf(list, ",  ");
        if (level >= 1) VuzWrt_Printf(list, cp850("c/t-Verhältnis "));
        VuzWrt_Printf(list, cp850("U╬\\c/t╬r = %.3lf"), U_ct);
        const VerdictLine ct_line = Check_Verdict_Line(U_ct, kCheckBand, tolerance);
        VuzWrt_Printf(list, cp850("  %s  1%s  %s╬r"), ct_line.sign, Verdict_Line_Band_Text(ct_line),
                      Verdict_Line_Mark(ct_line));
        VuzWrt_Printf(list, "\n");
    }
}

}  // namespace

// Forwards everything unchanged and supplies the real services. The overload below takes them as
// an argument, so a different classifier or point-stress check can be substituted.
std::uint32_t Check_Section_Elastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify,
                                    int method, double N, double M_y, double M_z, double V_y, double V_z,
                                    double T_t, double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                    double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                    double* M_pl, FILE* list, int level, double tolerance) {
    return Check_Section_Elastic(section, gamma_M0, option1, option2, verify, method, N, M_y, M_z, V_y, V_z, T_t, T_w,
                                 B, U_max, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl, list, level,
                                 tolerance, Real_Section_Check_Services());
}

// Screens out negligible forces, picks a road, drops warping forces where they do not apply, then
// either evaluates the closed formulas or hands over to the point-stress service. A return of 0
// from this function's own exits means nothing was checked and the result pointers were not
// written, so callers must test the return value before reading them. Forces come in kN and kNm.
std::uint32_t Check_Section_Elastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify,
                                    int method, double N, double M_y, double M_z, double V_y, double V_z,
                                    double T_t, double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                    double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                    double* M_pl, FILE* list, int level, double tolerance,
                                    const SectionCheckServices& services) {
    // A partial factor that is not above 0 would divide by 0: not checked.
    if (section == nullptr || !(gamma_M0 > 0.0)) return 0;
    // A method outside the known ones is checked elastic-elastically, the
    // most conservative of them.
    if (method < 0) method = 0;
    const bool printing = list != nullptr && level >= 1;

    // The order must match kElasticNoise entry by entry. The pointers refer to this function's
    // by-value parameters, so a change made through them affects the calculation below but not the
    // caller's variables.
    double* const forces[kSectionForceCount] = {&N, &M_y, &M_z, &V_y, &V_z, &T_t, &T_w, &B};
    if (Section_Check_Has_No_Forces(forces, kElasticNoise, verify, list, printing)) return 0;

    const Routing routing = Route(method, section->kind, section->type);
    if (routing.road == Road::Refuse_Imported) {
        if (printing) VuzWrt_Printf(list, cp850("%sQ8-LIXA-Profil: Nachweis nicht möglich %s\n"), Lib_Line_Prefix, Mark_Error());
        return 0;
    }
    if (routing.road == Road::Refuse_Plastic) {
        if (printing) {
            VuzWrt_Printf(list, cp850("%splastischer Nachweis für dieses Profil nicht möglich %s\n"), Lib_Line_Prefix,
                          Mark_Error());
        }
        return 0;
    }
    // The limits equal those for T_w and B in kElasticNoise, so the note appears only when there
    // is something to drop. Both are set to 0 because the point-stress service would otherwise
    // receive them.
    if (routing.warping_note && (std::fabs(T_w) > 0.0001 || std::fabs(B) > 1e-6)) {
        if (printing) Print_Warping_Note(list, section->type);
        T_w = 0.0;
        B = 0.0;
    }

    if (routing.road == Road::Closed) {
        const ClosedResult r = Closed_Formulas(section, gamma_M0, N, M_y, M_z, V_y, V_z, T_t);
        double ct = 0.0;
        // Classification runs only if the caller wants the c/t ratio. Without that pointer, or
        // without a classify service, ct stays 0 and U_max rests on the stress utilisation alone.
        if (U_ct) {
            if (services.classify) {
                // The classifier is given N and Nmm with all signs reversed: N = -50 kN is passed
                // as 50000.
                services.classify(section, -N * 1000.0, -M_y * 1e6, -M_z * 1e6, gamma_M0, option1, option2, nullptr,
                                  nullptr, nullptr, 3, &ct, list, level, "");
            }
            ct = Clamp_One(ct);
        }
        Put(U_max, std::fmax(r.U, std::fmax(ct, 0.0)));
        Put(U_sigma, r.U);
        Put(U_ct, ct);
        Put(sigma_max, r.sigma_max);
        Put(sigma_min, r.sigma_min);
        Put(tau, r.tau);
        Put(sigma_v, r.sigma_v);
        Put(M_pl, 0.0);
        if (list) {
            // The round bar prints its resultant moment and shear as M_y, V_z.
            const bool round = section->type == kRoundBar;
            // Closed_Formulas formed the same resultants itself; they are rebuilt for printing
            // only. Moments of 3 and 4 kNm appear as a single 5 kNm, and the zeros passed for M_z
            // and V_y keep those entries out of the list.
            const double pM_y = round ? std::sqrt(M_y * M_y + M_z * M_z) : M_y;
            const double pV_z = round ? std::sqrt(V_y * V_y + V_z * V_z) : V_z;
            Print_Closed(list, level, verify, round, N, pM_y, round ? 0.0 : M_z, round ? 0.0 : V_y, pV_z, T_t, r,
                         U_ct ? ct : 0.0, tolerance);
        }
        return kSectionCheckDone;
    }

    const int outline = routing.road == Road::Points_Outline ? 1 : 0;
    // Needed only on the two Points roads; a null result ends the check with 0 before anything is
    // read from it.
    CrossSectionRecord* described = Calc_Section_Values(section, outline, 0);
    if (described == nullptr) return 0;
    const int code = Section_Material_Code(&section->material);
    const double f_y_table = Steel_Grade_Yield_Strength(static_cast<std::uint32_t>(code), Section_Max_Thickness(section));
    // The yield strength tabulated for the grade at the section's greatest thickness must agree
    // with the stored fy to within 1 N/mm². 235 against 234 passes, 235 against 225 returns the
    // mismatch code. The closed road returns earlier and works directly with the stored fy.
    if (std::fabs(f_y_table - section->material.fy) > 1.0) return kSectionCheckGradeMismatch;
    if (services.point_stresses == nullptr) return 0;
    // Only the first entry varies: it carries the method, already raised to 0 if it was negative.
    const int options[10] = {method, 0, 0, 1, 0, 0, 0, 0, 1, 1};
    // The service receives the result pointers directly and its return code is passed on
    // unchanged, so on this road both the results and the printing are its responsibility.
    return services.point_stresses(described, options, verify, gamma_M0, section->type == kCircHollow ? 1 : 0, N,
                                   M_y, M_z, V_y, V_z, T_t, T_w, B, U_max, U_sigma, U_ct, sigma_max, sigma_min, tau,
                                   sigma_v, M_pl, list, level, tolerance);
}
