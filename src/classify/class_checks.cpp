// The class checks for the design method, plate and shear buckling, and the
// stiffener checks (contract in cross_section_class.h).

#include <algorithm>
#include <cmath>

#include "annex/active_nad.h"
#include "annex/nad_di3_params.h"
#include "base/cp850.h"
#include "classify/cross_section_class.h"
#include "component/bolt_group.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "section/section_record.h"

namespace {

int Admissible_Class(int method) { return method != 0 ? 2 : 3; }

// Forces that compress some part of the section (the classification's own
// test for "nothing to classify").
bool Compressing(double N, double M_y, double M_z) {
    return !(N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001);
}

void Print_Method_Header(FILE* list, int method, int mode) {
    if (list == nullptr || mode < 2) return;
    VuzWrt_Printf(list, cp850("%sNachweisverfahren '%s' ⇒ zul. Q-Klasse %d\n"), Lib_Line_Prefix,
                  method != 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", Admissible_Class(method));
}

// " > k  ⇒  genauer Nachweis erforderlich !!" or " ≤ k  ok", with the line end.
void Print_Class_Verdict(FILE* list, bool exceeded, int k) {
    if (exceeded) {
        VuzWrt_Printf(list, " %s\xCEH>\xCEr%s %d", Colour_On_Red(), Colour_Off(), k);
        VuzWrt_Printf(list, cp850("  ⇒  genauer Nachweis erforderlich %s"), Mark_Error());
    } else {
        VuzWrt_Printf(list, cp850(" ≤ %d  %s"), k, Mark_Ok_Purple());
    }
    VuzWrt_Printf(list, "\n");
}

}  // namespace

double Class_Utilisation_For_Method(SectionRecord* s, int method, double N, double M_y, double M_z, double gamma,
                                    int no_raise, int plain_epsilon, FILE* list, int mode) {
    if (s == nullptr || method < 0 || s->kind == 2) return 0.0;
    double U = 0.0;
    Classify_Section(s, N, M_y, M_z, gamma, no_raise, plain_epsilon, nullptr, nullptr, nullptr,
                     Admissible_Class(method), &U, list, mode, "");
    return U;
}

int Check_Class_For_Method(SectionRecord* s, int method, double N, double M_y, double M_z, double gamma,
                           int no_raise, int plain_epsilon, FILE* list, int mode) {
    if (s == nullptr || method < 0 || s->kind == 2) return 0;
    const int k = Admissible_Class(method);
    Print_Method_Header(list, method, mode);
    const int cls =
        Classify_Section(s, N, M_y, M_z, gamma, no_raise, plain_epsilon, nullptr, nullptr, nullptr, 0, nullptr,
                         nullptr, mode, nullptr);
    // A trapezoid cannot be classified: under compression it needs a closer
    // verification rather than passing as class 0.
    const bool unclassified = s->type == 17 && Compressing(N, M_y, M_z);
    const bool exceeded = cls > k || unclassified;
    if (list) {
        VuzWrt_Printf(list, "%sQ-Klasse des Profils %d", Lib_Line_Prefix, cls);
        Print_Class_Verdict(list, exceeded, k);
    }
    return exceeded ? 1 : 0;
}

int Profile_Plate_Buckling_Check(SectionRecord* s, int method, double N, double M_y, double M_z, double gamma,
                                 FILE* list, int mode) {
    if (s == nullptr || method < 0 || s->kind == 2) return 0;
    const int k = Admissible_Class(method);
    Print_Method_Header(list, method, mode);
    const int cls = Classify_Section(s, N, M_y, M_z, gamma, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                     mode, nullptr);
    if (cls == 0 || list == nullptr) return cls > k ? 1 : 0;
    VuzWrt_Printf(list, "%sPlattenbeulen: Q-Klasse des Profils %d", Lib_Line_Prefix, cls);
    Print_Class_Verdict(list, cls > k, k);
    return cls > k ? 1 : 0;
}

int Web_Plate_Buckling_Check(SectionRecord* s, int method, double N, double M_y, double M_z, double gamma,
                             FILE* list, int mode) {
    if (s == nullptr || method < 0) return 0;
    const int k = Admissible_Class(method);
    Print_Method_Header(list, method, mode);
    int web = 0;
    Classify_Section(s, N, M_y, M_z, gamma, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr, mode, nullptr);
    if (list == nullptr) return web > k ? 1 : 0;
    VuzWrt_Printf(list, cp850("%sPlattenbeulen: Q-Klasse des Stegblechs %d"), Lib_Line_Prefix, web);
    Print_Class_Verdict(list, web > k, k);
    return web > k ? 1 : 0;
}

int Shear_Buckling_Check(double h_w, double t_w, double f_y, double E, FILE* list, int mode) {
    const NadDi3Params* nad = Active_NAD_DI3();
    const double eta = nad != nullptr && nad->part8.eta > 0.0 ? nad->part8.eta : 1.0;
    const double limit = 72.0 * Calc_Epsilon(f_y, E, nullptr) / eta;
    const double ratio = t_w > 0.0 ? h_w / t_w : 0.0;
    const bool exceeded = ratio > limit + 0.001;
    if (list) {
        VuzWrt_Printf(list, cp850("%sSchubbeulen: h╬\\p╬r/t╬\\p╬r = %.2lf"), Lib_Line_Prefix, ratio);
        if (exceeded) {
            VuzWrt_Printf(list, " %s\xCEH>\xCEr%s ", Colour_On_Red(), Colour_Off());
        } else {
            VuzWrt_Printf(list, cp850(" ≤ "));
        }
        VuzWrt_Printf(list, cp850("72%sε/η = %.2lf"), Lib_Mult_Dot, limit);
        if (mode >= 2) VuzWrt_Printf(list, cp850(",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"), h_w, t_w);
        if (exceeded) {
            VuzWrt_Printf(list, cp850("  ⇒  genauer Nachweis erforderlich %s"), Mark_Error());
        } else {
            VuzWrt_Printf(list, "  %s", Mark_Ok_Purple());
        }
        VuzWrt_Printf(list, "\n");
    }
    return exceeded ? 1 : 0;
}

int Stiffener_Class(int kind, double c, double t, const MaterialRecord* material, double F, double gamma, FILE* list,
                    int mode) {
    if (c < 0.001 || t < 0.001) return 0;
    return Part_Class_Limit(material, kind, 1, c / t, 1.0, F / (c * t), gamma, 0, nullptr, list, mode, nullptr);
}

int Print_Stiffener_Class(double c, double t, const MaterialRecord* material, double F, double gamma, FILE* list,
                          int mode) {
    const char* P = Lib_Line_Prefix;
    if (list == nullptr) return Stiffener_Class(kPartOutstand, c, t, material, F, gamma, nullptr, mode) >= 4 ? 1 : 0;
    if (mode <= 0) {
        const int cls = Stiffener_Class(kPartOutstand, c, t, material, F, gamma, nullptr, mode);
        VuzWrt_Printf(list, "%sQ-Klasse der Steifen %d", P, cls);
        if (cls >= 4) {
            VuzWrt_Printf(list, " %s\xCEH>\xCEr%s %d  %s", Colour_On_Red(), Colour_Off(), 3, Mark_Not_Ok());
        } else {
            VuzWrt_Printf(list, "  %s", Mark_Ok_Purple());
        }
        VuzWrt_Printf(list, "\n");
        return cls >= 4 ? 1 : 0;
    }
    VuzWrt_Printf(list, cp850("%sVoraussetzung: Steifen nicht beulgefährdet:"), P);
    if (mode == 1) {
        VuzWrt_Printf(list, "  ");
    } else {
        VuzWrt_Printf(list, "\n%s", P);
    }
    const int cls = c >= 0.001 && t >= 0.001 ? Stiffener_Class(kPartOutstand, c, t, material, F, gamma, list, mode) : 0;
    VuzWrt_Printf(list, ",  Q-Klasse %d", cls);
    if (cls >= 4) {
        VuzWrt_Printf(list, " %s\xCEH>\xCEr%s %d  %s\n", Colour_On_Red(), Colour_Off(), 3, Mark_Not_Ok());
        return 1;
    }
    VuzWrt_Printf(list, cp850(" ≤ %d  %s\n"), 3, Mark_Ok_Purple());
    return 0;
}

double Half_Width_Difference(const SectionRecord* s) {
    if (s == nullptr) return 0.0;
    return std::max(0.0, ((s->b_fo - s->t_w) - std::max(0.0, s->b_fo - s->b_fu)) / 2.0);
}

int Short_Flange_Outstand(const SectionRecord* s) {
    if (s == nullptr || s->kind != 0) return 0;
    if (!(s->type == 4 || s->type == 5 || s->type == 7 || s->type == 10 || s->type == 13)) return 0;
    auto Allowance = [&](double r, double a, int weld) {
        if (s->rolled == 1) return r;
        return weld == 0 ? std::sqrt(2.0) * a : 0.0;
    };
    const double s_top = Allowance(s->r_o, s->a_o, s->weld_o), s_bottom = Allowance(s->r_u, s->a_u, s->weld_u);
    if (s->t_w + 2.0 * s_top + 2.0 * s->t_w > s->b_fo) return 1;
    if (s->t_w + 2.0 * s_bottom + 2.0 * s->t_w > s->b_fu) return 1;
    return 0;
}
