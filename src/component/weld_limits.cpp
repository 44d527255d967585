// Constructive limits of welds: Check_Weld and the minimum effective length.
//
// Every rule follows one pattern: a refused value writes its line (with a
// list) and its message (with show, outside batch); a kept value writes its
// line only when the caller asks for passing checks. A mark is written as
// "  %s" behind its line.

#include "component/weld_limits.h"

#include <algorithm>
#include <cmath>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct CheckContext {
    FILE* list;
    int show;
    const char* prefix;
    int passing;
    ListNotes* notes;  // the list's: the hint and the remarks of its lines
    bool Messages() const { return show && !Batch_Mode; }
};

bool German_Rules() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 != nullptr && di3->variant != 0;
}

double Sin_Degrees(double degrees) { return std::sin(degrees * kPi / 180.0); }

// Minimum thickness of one plate (step 3 of the check). Returns 1 when the
// plate is too thin.
int Check_Plate_Thickness(const CheckContext& c, int number, double t, double t_min, const char* hollow_text,
                          const char* name) {
    const bool thin = t < t_min - 0.001;
    if (c.list && (thin || c.passing)) {
        VuzWrt_Printf(c.list, cp850("%s%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm  %s\n"), Lib_Line_Prefix, c.prefix,
                      hollow_text, number, t, Decided_Sign_GE(!thin, t, t_min), t_min, thin ? Mark_Not_Ok() : Mark_Ok_Purple());
    }
    if (!thin) return 0;
    if (c.Messages()) {
        if (name != nullptr) {
            PrintMessage("%s%s%s = %.1lf mm < %.1lf mm", c.prefix, hollow_text, name, t, t_min);
        } else {
            PrintMessage("%s%sBlechdicke t%d = %.1lf mm < %.1lf mm", c.prefix, hollow_text, number, t, t_min);
        }
    }
    return 1;
}

// The throat rules of a fillet weld (step 4). Only the German minimum of
// 5 mm at plates from 30 mm fails the check (returns 1): a required throat,
// not a recommendation. The other rules mark the list and raise the hint.
int Check_Fillet_Throat(const CheckContext& c, const WeldRecord* w, double t1, double t2, double t_min_pl,
                         int hollow) {
    const double a = w->a;
    double t_thin = std::min(t1, t2);
    const double t_max = std::max(t1, t2);
    if (t_thin < t_min_pl - 0.001) t_thin = t_max;
    int failed = 0;

    if (German_Rules()) {
        if (t_max > 29.999) {
            const bool small = a < 4.999;
            if (c.list && (small || c.passing)) {
                VuzWrt_Printf(c.list,
                              cp850("%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                                    "%.0lf mm  %s\n"),
                              Lib_Line_Prefix, c.prefix, a, Decided_Sign_GE(!small, a, 5.0), 5.0,
                              small ? Mark_Error() : Mark_Ok_Purple());
            }
            if (small && c.Messages()) {
                PrintMessage(cp850("%sNA-DE: Blechdicke tmax ≥ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"),
                             c.prefix, a, Decided_Sign_GE(false, a, 5.0), 5.0);
            }
            if (small) failed = 1;
        } else if (t_max > 2.999) {
            const double a_min = std::sqrt(t_max) - 0.5;
            const bool small = a < a_min - 0.001;
            if (c.list && (small || c.passing)) {
                VuzWrt_Printf(c.list,
                              cp850("%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                                    "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n"),
                              Lib_Line_Prefix, c.prefix, a, Decided_Sign_GE(!small, a, a_min), a_min,
                              small ? Mark_DI3_Condition() : Mark_Ok_Purple());
            }
            if (small) {
                Raise_DI3_Hint(c.notes);
                if (c.Messages()) {
                    PrintMessage(cp850("%sNA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"),
                                 c.prefix, a, Decided_Sign_GE(false, a, a_min), a_min);
                }
            }
        }
        if (!hollow && t_thin > 0.001) {
            const double a_max = 0.7 * t_thin;
            const bool thick = a > a_max + 0.001;
            if (c.list && (a > a_max + 0.1 || c.passing)) {
                // Above it the throat is a recommendation of welding
                // practice not met, no rule of the resistance: a remark.
                VuzWrt_Printf(c.list, cp850("%s%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"),
                              Lib_Line_Prefix, c.prefix, thick ? Remark_Prefix(c.notes) : "", a,
                              Decided_Sign_LE(!thick, a, a_max), Lib_Mult_Dot, a_max);
                if (thick) {
                    VuzWrt_Printf(c.list, cp850(" (Schweißtechnik, s. DIN 18800)  %s\n"), Mark_Note());
                } else {
                    VuzWrt_Printf(c.list, "  %s\n", Mark_Ok_Purple());
                }
            }
        }
    }

    const bool small = a < 2.999;
    if (c.list && (small || c.passing)) {
        VuzWrt_Printf(c.list, cp850("%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n"), Lib_Line_Prefix,
                      c.prefix, a, Decided_Sign_GE(!small, a, 3.0), 3.0, small ? Mark_DI3_Condition() : Mark_Ok_Purple());
    }
    if (small) {
        Raise_DI3_Hint(c.notes);
        if (c.Messages()) PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", c.prefix, a,
                                       Decided_Sign_GE(false, a, 3.0), 3.0);
    }
    return failed;
}

// Thickness of plate 2 measured across the opening angle. A sine of zero
// (form 2 at a right angle, or a straight angle) leaves the plate as it is:
// dividing by it would make every throat pass.
double Plate2_Across_Angle(double t2, double theta, int form) {
    double s = 1.0;
    if (form == 2) {
        s = Sin_Degrees(90.0 - theta);
    } else if (theta >= 0.01) {
        s = Sin_Degrees(theta);
    } else {
        return std::fabs(t2);
    }
    if (std::fabs(s) < 1e-6) return std::fabs(t2);
    return form == 2 ? std::fabs(t2 / s) : t2 / s;
}

// The throat of a partially penetrated butt weld against the plate (step 5).
int Check_Partial_Butt(const CheckContext& c, const WeldRecord* w, double t1, double t2, int form,
                       double t_min_pl) {
    const double a = w->a;
    if (a < 0.1) {
        if (c.list) {
            VuzWrt_Printf(c.list, cp850("%s%sNahtdicke a = 0  ⇒  kein Check\n"), Lib_Line_Prefix, c.prefix);
        }
        return 0;
    }
    const double t2_across = Plate2_Across_Angle(t2, w->theta, form);
    const double t_lim = t_min_pl - 0.001;
    const double T = std::max(t1, t2_across);
    if (T <= t_lim) return 0;

    const bool both_sided = form == 0;
    // Penetration loss of the weld root.
    auto loss = [both_sided](double t) { return (both_sided && t <= 15.0) ? 3.0 : 0.2 * t; };
    double t_eff = T, dt = 0.0;
    if (t1 > t_lim && w->theta < 0.1 && t1 - loss(t1) < T) {
        t_eff = t1 - loss(t1);
        dt = loss(t1);
    }
    if (t2_across > t_lim && t2_across - loss(t2_across) < t_eff) {
        t_eff = t2_across - loss(t2_across);
        dt = loss(t2_across);
    }
    const double a_lim = both_sided ? t_eff / 2.0 : t_eff;
    const bool thick = a > a_lim + 0.001;
    if (c.list && (thick || c.passing)) {
        if (both_sided) {
            VuzWrt_Printf(c.list,
                          cp850("%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-Δt)/2 = %.1lf mm, t = %.1lf mm, "
                                "Δt = %.1lf mm  %s\n"),
                          Lib_Line_Prefix, c.prefix, a, Decided_Sign_LE(!thick, a, a_lim), a_lim, t_eff + dt, dt,
                          thick ? Mark_Not_Ok() : Mark_Ok_Purple());
        } else {
            VuzWrt_Printf(c.list,
                          cp850("%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-Δt = %.1lf mm, t = %.1lf mm, "
                                "Δt = %.1lf mm  %s\n"),
                          Lib_Line_Prefix, c.prefix, a, Decided_Sign_LE(!thick, a, a_lim), a_lim, t_eff + dt, dt,
                          thick ? Mark_Not_Ok() : Mark_Ok_Purple());
        }
    }
    if (!thick) return 0;
    if (c.Messages()) {
        if (both_sided) {
            PrintMessage(cp850("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ≥ (t-Δt)/2 = %.1lf mm, t = %.1lf mm, "
                               "Δt = %.1lf mm\n"),
                         a, a_lim, t_eff + dt, dt);
        } else {
            PrintMessage(cp850("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ≥ t-Δt = %.1lf mm, t = %.1lf mm, "
                               "Δt = %.1lf mm\n"),
                         a, a_lim, t_eff + dt, dt);
        }
    }
    return 1;
}

}  // namespace

int Check_Weld(WeldRecord* weld, double t1, double t2, int form, int hollow, FILE* list, int show,
               const char* prefix, int print_passing, const char* const* names, ListNotes* notes) {
    if (weld == nullptr) return 0;
    const CheckContext c{list, show, prefix ? prefix : "", print_passing, notes};
    const double t_min_pl = hollow ? 2.5 : 4.0;
    const char* hollow_text = hollow ? "Hohlprofil: " : "";
    if (hollow) form = 1;

    if (weld->kind == kWeldButt && weld->through_welded) return 0;
    if (weld->kind == kWeldSlot || weld->kind == kWeldPlug) weld->theta = 90.0;
    if (weld->kind == kWeldFillet) {
        if (weld->theta < 0.1) weld->theta = 90.0;
        if (t1 > 0.1 && t2 > 0.1) weld->theta = std::clamp(weld->theta, 60.0, 120.0);
    }

    int error = 0;
    const char* name1 = names ? names[0] : nullptr;
    const char* name2 = names ? names[1] : nullptr;
    if (t1 > 0.01) error |= Check_Plate_Thickness(c, 1, t1, t_min_pl, hollow_text, name1);
    if (t2 > 0.01) error |= Check_Plate_Thickness(c, 2, t2, t_min_pl, hollow_text, name2);

    switch (weld->kind) {
    case kWeldFillet:
        if (weld->a >= 0.1) error |= Check_Fillet_Throat(c, weld, t1, t2, t_min_pl, hollow);
        break;
    case kWeldButt:
        error |= Check_Partial_Butt(c, weld, t1, t2, form, t_min_pl);
        break;
    case kWeldSlot:
        if (weld->l < weld->d + 0.001) {
            error = 1;
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sLochlänge l = %.1lf mm ≤ Schlitzdurchmesser d\n"), Lib_Line_Prefix,
                              c.prefix, weld->l);
            }
        }
        break;
    case kWeldPlug:
        if (weld->l < weld->d) {
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ⇒  l = d\n"),
                              Lib_Line_Prefix, c.prefix, weld->l);
            }
            weld->l = weld->d;
        } else if (list && print_passing) {
            VuzWrt_Printf(list, cp850("%s%sLochlänge l = %.1lf mm ≥ Lochdurchmesser d  %s\n"), Lib_Line_Prefix,
                          c.prefix, weld->l, Mark_Ok_Purple());
        }
        break;
    default:
        break;
    }
    return error;
}

int Weld_Effective_Length(int kind, int through_welded, double a, double l_eff, FILE* list, const char* prefix,
                          int print_passing, bool refusal) {
    const bool fillet = kind == kWeldFillet;
    const bool partial_butt = kind == kWeldButt && !through_welded;
    if (!(fillet || partial_butt) || l_eff < 0.001) return 0;
    if (prefix == nullptr) prefix = "";
    const bool short30 = l_eff < 30.0;
    const bool short6a = l_eff < 6.0 * a;
    const char* const short_mark = refusal ? Mark_Error() : Mark_Note();
    if (list && (short30 || print_passing)) {
        VuzWrt_Printf(list, cp850("%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"), Lib_Line_Prefix, prefix,
                      l_eff, Decided_Sign_GE(!short30, l_eff, 30.0));
        if (short30) {
            VuzWrt_Printf(list, cp850("  ⇒  statisch nicht wirksam %s\n"), short_mark);
        } else {
            VuzWrt_Printf(list, "  %s\n", Mark_Ok_Purple());
        }
    }
    if (list && (short6a || print_passing)) {
        VuzWrt_Printf(list, cp850("%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"), Lib_Line_Prefix,
                      prefix, l_eff, Decided_Sign_GE(!short6a, l_eff, 6.0 * a), Lib_Mult_Dot, 6.0 * a);
        if (short6a) {
            VuzWrt_Printf(list, cp850("  ⇒  statisch nicht wirksam %s\n"), short_mark);
        } else {
            VuzWrt_Printf(list, "  %s\n", Mark_Ok_Purple());
        }
    }
    return (short30 || short6a) ? 1 : 0;
}
