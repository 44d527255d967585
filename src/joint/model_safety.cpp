// Safety of the hinge model at both members of a side (see model_safety.h).
//
// The connecting element is taken by connection type: the end plate or the
// cleat leg at the main beam, the fin plate or the cleat leg at the
// secondary beam. Every check prints its line when it fails (a stream
// given) and, with full printing (a stream and the intermediate switch),
// also when it passes; a side whose lines were printed ends with 0.3 cm of
// space.

#include "joint/model_safety.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "base/precondition.h"
#include "base/relation_signs.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

constexpr double kMinimumThroat = 3.0;  // mm

// The list of one model-safety printout: lines go out only with a stream,
// the optional ones only with full printing; it remembers whether anything
// was written.
struct SafetyList {
    FILE* stream = nullptr;
    bool full = false;
    bool printed = false;
    // The user's "Voraussetzungen ignorieren" under ECCS: a prerequisite that
    // fails is waived, and its line says so in purple, not in the red of a
    // failure.
    bool waived = false;
    // The notes of the list the lines go into (the run's record's).
    ListNotes* notes = nullptr;

    // The stream when a line with this verdict is to be printed, else null.
    FILE* For(bool failed) {
        if (stream == nullptr || !(full || failed)) return nullptr;
        printed = true;
        return stream;
    }
    FILE* Always() {
        if (stream != nullptr) printed = true;
        return stream;
    }
};

double Yield_At(const MaterialRecord& m, double t) {
    MaterialRecord at_t;
    Material_For_Thickness(&m, &at_t, t);
    return at_t.fy;
}

double Ultimate_At(const MaterialRecord& m, double t) {
    MaterialRecord at_t;
    Material_For_Thickness(&m, &at_t, t);
    return at_t.fu;
}

// The mark of a prerequisite's line: ok, the red "!!" of a failure, or for
// a failure the user waived the purple "!!" with the words that say so.
const char* Verdict(const SafetyList* out, bool failed) {
    if (!failed) return Mark_Ok();
    return out->waived ? Mark_Waived() : Mark_Error();
}

// The mark of one of the two ductility conditions, either of which
// suffices: ok when it holds; where it does not but the other one does, the
// remark's purple "(Hinweis)" the list's legend explains, as every remark
// under a proof; where neither holds, the purple "!!" beside the failure.
const char* Condition_Mark(const SafetyList* out, bool holds, bool ductile) {
    if (holds) return Mark_Ok();
    return ductile ? Mark_Remark(out->notes) : Mark_Note();
}

// A check that lets a value pass within a tolerance on the wrong side of its
// limit prints the relation of its printed values and, when the pass rests
// on the tolerance, the tolerance itself, so that the line states what was
// decided.
void Print_Tolerance(FILE* list, bool rests_on_it, const char* tolerance) {
    if (rests_on_it) VuzWrt_Printf(list, " (%s Toleranz)", tolerance);
}

// Red closing line under ECCS and the space after a printed section; the
// result as the caller returns it. A failure the user waived closes with a
// purple line that names the waiver, fails nothing, and marks the record so
// that the proof's sentence names it too.
int Conclude(ConnectionRecord* r, SafetyList* out, int result) {
    const bool eccs = r->method == kMethodEccs;
    if (result != 0 && eccs && out->waived) {
        r->prerequisites_waived = 1;
        if (out->stream != nullptr) {
            VuzWrt_Printf(out->Always(), cp850("%s%sVoraussetzungen nicht erfüllt (ignoriert)%s\n"), Print_Prefix,
                          Colour_On_Purple(), Colour_Off());
        }
    } else if (result != 0 && eccs && out->stream != nullptr) {
        VuzWrt_Printf(out->Always(), cp850("%s%sSicherheit nicht gewährleistet !!%s\n"), Print_Prefix,
                      Colour_On_Red(), Colour_Off());
    }
    if (out->printed) VuzWrt_AddSpaceBefore(0.3);
    if (eccs && r->ignore_prerequisites) return 0;
    return result;
}

// The plate must not reach beyond the straight web depth of the beam.
bool Plate_Within_Web(SafetyList* out, const char* symbol, double length, double d_w) {
    const bool failed = length > d_w + 0.1;
    if (FILE* list = out->For(failed)) {
        VuzWrt_Printf(list, cp850("%s%s = %.1lf mm %s d╬\\w╬r = %.1lf mm"), Print_Prefix, symbol, length,
                      Decided_Sign_As_Printed_LE(!failed, length, 1, d_w, 1), d_w);
        Print_Tolerance(list, Passes_By_Tolerance_LE(!failed, length, 1, d_w, 1), "0.1 mm");
        VuzWrt_Printf(list, " %s\n", Verdict(out, failed));
    }
    return !failed;
}

// The supporting member's thickness at the side: the main-beam web or the
// plate, or the column flange on the side of the beam (top flange for the
// left side, bottom flange for the right side).
double Support_Thickness(const ConnectionRecord* r, int side) {
    if (r->support == kSupportColumnFlange) return side == kSideLeft ? r->main_beam.t_fo : r->main_beam.t_fu;
    return r->main_beam.t_w;
}

// Ductility of the bolted plate or of the support: d/t ≥ 2.8·(f_y/f_ub)^½.
// The support makes good a plate that is too thick only for a connection
// from one side: a web or plate with beams on both sides does not count.
bool Ductility_Given(const ConnectionRecord* r, int side, SafetyList* out, double t_p, double f_y_p,
                     const char* index) {
    const ConnectionSide* sd = &r->side[side];
    const double d = sd->fastener_a.d;
    const double f_ub = sd->fastener_a.f_ub;
    const double t_m = Support_Thickness(r, side);
    const double f_y_m = Yield_At(r->main_beam.material, t_m);
    const double limit_p = f_ub > 0.001 ? 2.8 * std::sqrt(f_y_p / f_ub) : 0.0;
    const double limit_m = f_ub > 0.001 ? 2.8 * std::sqrt(f_y_m / f_ub) : 0.0;
    const double ratio_p = t_p > 0.001 ? d / t_p : 0.0;
    const double ratio_m = t_m > 0.001 ? d / t_m : 0.0;
    const bool plate_ok = ratio_p >= limit_p - 0.001;
    const bool support_ok = ratio_m >= limit_m - 0.1;
    const bool flange = r->support == kSupportColumnFlange;
    const bool both_sides = r->side[kSideLeft].present && r->side[kSideRight].present;
    const bool support_counts = flange || !both_sides;
    const bool ductile = plate_ok || (support_ok && support_counts);

    FILE* list = out->For(!ductile);
    if (list == nullptr) return ductile;
    VuzWrt_Printf(list, cp850("%sd/t╬\\p╬r = %.3lf %s 2.8%s(f╬\\y%s╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf %s\n"), Print_Prefix,
                  ratio_p, Decided_Sign_GE(plate_ok, ratio_p, limit_p), Times_Sign, index, limit_p,
                  Condition_Mark(out, plate_ok, ductile));
    if (!plate_ok && !support_counts) {
        VuzWrt_Printf(list, cp850("%sAnschluss nur einseitig möglich %s\n"), Print_Prefix, Verdict(out, true));
    }
    const char* member = flange ? "f" : "w";
    VuzWrt_Printf(list, cp850("%sd/t╬\\%s╬r = %.3lf %s 2.8%s(f╬\\y╬\\%s╬r╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf"), Print_Prefix,
                  member, ratio_m, Decided_Sign_As_Printed_GE(support_ok, ratio_m, 3, limit_m, 3), Times_Sign, member, limit_m);
    Print_Tolerance(list, Passes_By_Tolerance_GE(support_ok, ratio_m, 3, limit_m, 3), "0.1");
    VuzWrt_Printf(list, " %s\n", Condition_Mark(out, support_ok, ductile));
    if (!ductile) {
        VuzWrt_Printf(list, cp850("%skeine Bedingung erfüllt %s"), Print_Prefix, Verdict(out, true));
        if (support_counts) {
            // Either part thin enough would do: the larger admissible thickness.
            const double max_t = std::max(limit_p > 0.001 ? d / limit_p : 0.0, limit_m > 0.001 ? d / limit_m : 0.0);
            VuzWrt_Printf(list, cp850("╬r  ê  min t = %.1lf mm > max erf t = %.2lf mm"), std::min(t_p, t_m), max_t);
        }
        VuzWrt_Printf(list, "\n");
    }
    return ductile;
}

// Verifies a given weld against the throat the plate needs; a weld of no
// throat is not checked. text names the symbols of the formula.
bool Weld_Not_Weaker(SafetyList* out, double a_w, double a_req, const char* formula) {
    if (a_w <= 0.001) return true;
    const bool failed = a_w < a_req - 0.1;
    if (FILE* list = out->For(failed)) {
        VuzWrt_Printf(list, cp850("%sa╬\\w╬r = %.1lf mm %s erf a╬\\w╬r = "), Print_Prefix, a_w,
                      Decided_Sign_As_Printed_GE(!failed, a_w, 1, a_req, 2));
        VuzWrt_Printf(list, formula, Times_Sign, Times_Sign, Times_Sign);
        VuzWrt_Printf(list, " = %.2lf mm", a_req);
        Print_Tolerance(list, Passes_By_Tolerance_GE(!failed, a_w, 1, a_req, 2), "0.1 mm");
        VuzWrt_Printf(list, cp850(" %s╬r"), Verdict(out, failed));
        if (out->full) VuzWrt_Printf(list, "  (s. EC 3-1-8, 4.9(6))");
        VuzWrt_Printf(list, "\n");
    }
    return !failed;
}

const char* const kWebWeldFormula = cp850("╗╬\\w╬r/2╬/1/2╬r%sf╬\\y╬r/f╬\\u╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\w╬r");
const char* const kFinWeldFormula = cp850("╗╬\\wF╬r/2╬/1/2╬r%sf╬\\yF╬r/f╬\\uF╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\F╬r");

// The web weld of an end plate, verified or, in sizing mode, sized.
bool End_Plate_Weld(ConnectionRecord* r, ConnectionSide* sd, SafetyList* out, bool sizing) {
    const MaterialRecord& m = sd->beam.material;
    const double t_w = sd->beam.t_w;
    const double a_req = Required_Weld_Throat(m.beta_w, Yield_At(m, t_w), Ultimate_At(m, t_w), r->safety.gamma_M2,
                                              r->safety.gamma_M0, t_w);
    if (!sizing) return Weld_Not_Weaker(out, sd->a_w, a_req, kWebWeldFormula);
    sd->a_w = std::max(a_req, kMinimumThroat);
    if (FILE* list = out->Always()) {
        VuzWrt_Printf(list, cp850("%serf a╬\\w╬r = "), Print_Prefix);
        VuzWrt_Printf(list, kWebWeldFormula, Times_Sign, Times_Sign, Times_Sign);
        VuzWrt_Printf(list, " = %.2lf mm", a_req);
        if (a_req < 2.99) VuzWrt_Printf(list, cp850(" < 3 mm  ê  erf a╬\\w╬r = 3 mm"));
        VuzWrt_Printf(list, "\n");
    }
    return true;
}

// Lever arm of the bolt group at the secondary beam from the beam end:
// z = l - y_1 - (x_1 + ... + x_(n-1))/n, x_k the distance of column k + 1
// from the first column.
double Bolt_Group_Lever_Arm(const ConnectionSide* sd, double l) {
    const int n = std::clamp(sd->n_y, 0, kLayoutMaxRows);
    double x = 0.0, sum = 0.0;
    for (int k = 1; k < n; ++k) {
        x += sd->d_y[k];
        sum += x;
    }
    return l - sd->d_y[0] - (n >= 2 ? sum / n : 0.0);
}

// Geometric rotation capacity of the beam end about the bolt group: the end
// touches the support only when the lever arm does not exceed the distance
// of the lower plate corner. A note, never a failure.
void Rotation_Capacity(const ConnectionSide* sd, SafetyList* out, double b_F, double l) {
    FILE* list = out->For(false);
    if (list == nullptr) return;
    const double z = Bolt_Group_Lever_Arm(sd, l);
    const double q = b_F / 2.0 + (sd->ue_u - sd->e_u);
    const double z_lim = std::sqrt((z - sd->s) * (z - sd->s) + q * q);
    // The formula as computed, with every value it uses.
    VuzWrt_Printf(list,
                  cp850("%sHebelarm z = %.1lf mm,  z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+ü╬\\u╬r-e╬\\u╬r)²)╬/1/2╬r"
                        " = ((%.1lf-%.1lf)² + (%.1lf/2+%.1lf-%.1lf)²)╬/1/2╬r = %.1lf mm\n"),
                  Print_Prefix, z, z, sd->s, b_F, sd->ue_u, sd->e_u, z_lim);
    if (z <= z_lim && z_lim > 0.0) {
        const double phi = std::asin(z / z_lim) - std::atan2(z - sd->s, q);
        VuzWrt_Printf(list,
                      cp850("%sRotationskapazität Ñ╬\\vorh╬r = arcsin(z/z╬\\lim╬r) - "
                            "arctan((z-s)/(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))) = %.3lf\n"),
                      Print_Prefix, phi);
        VuzWrt_Printf(list,
                      cp850("%s%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Ñ╬\\vorh╬r = %.3lf ‗ "
                            "Ñ╬\\erf╬r %s\n"),
                      Print_Prefix, Remark_Prefix(out->notes), phi, Mark_Note());
    } else {
        VuzWrt_Printf(list, cp850("%sRotationskapazität Ñ╬\\vorh╬r = ý\n"), Print_Prefix);
    }
}

}  // namespace

double Required_Weld_Throat(double beta_w, double f_y, double f_u, double gamma_M2, double gamma_M0, double t) {
    if (f_u <= 0.001 || gamma_M0 <= 0.001) return 0.0;
    return beta_w / std::sqrt(2.0) * f_y / f_u * gamma_M2 / gamma_M0 * t;
}

int Check_ModelSafetyHT(ConnectionRecord* r, int side, FILE* stream, int intermediate) {
    GK_EXPECT(r != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide* sd = &r->side[side];
    if (!sd->present) return 0;
    const int type = r->type;
    if (type != kTypeCleatsBoltedWelded && type != kTypeCleatsBolted && type != kTypeEndPlate) return 0;
    const bool eccs = r->method == kMethodEccs;
    const bool sizing = r->subcomponent_a != 0;
    const bool weld = type == kTypeEndPlate && r->model_safety;
    if (!eccs && !weld) return 0;

    SafetyList out;
    out.stream = stream;
    out.full = stream != nullptr && intermediate;
    out.waived = eccs && r->ignore_prerequisites;
    out.notes = r->notes;
    if (out.full && (eccs || sizing || sd->a_w > 0.001)) {
        VuzWrt_Printf(out.Always(), cp850("%s╬_Sicherheit der Modellbildung (HT)\n"), Print_Prefix);
    }
    int result = 0;
    if (eccs) {
        // The element at the main beam: the end plate, or the cleat leg.
        const bool plate = type == kTypeEndPlate;
        const double l_p = Side_Element_Height(type, sd);
        const double t_p = Side_Element_Thickness_HT(type, sd);
        const MaterialRecord& m = plate ? sd->plates[kEndPlate].material : sd->cleat.material;
        if (!Plate_Within_Web(&out, cp850("l╬\\p╬r"), l_p, sd->beam.d_w) && !sizing) result = 1;
        if (out.full && sd->ue_u > sd->e_u + 0.001) {
            VuzWrt_Printf(out.Always(),
                          cp850("%s%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Ñ╬\\vorh╬r = "
                                "t╬\\p╬r/(ü╬\\u╬r-e╬\\u╬r) = %.3lf ‗ Ñ╬\\erf╬r %s\n"),
                          Print_Prefix, Remark_Prefix(out.notes), t_p / (sd->ue_u - sd->e_u), Mark_Note());
        }
        if (!Ductility_Given(r, side, &out, t_p, Yield_At(m, t_p), plate ? "p" : "2")) result = 1;
    }
    if (weld && !End_Plate_Weld(r, sd, &out, sizing)) result = 1;
    return Conclude(r, &out, result);
}

int Check_ModelSafetyNT(ConnectionRecord* r, int side, FILE* stream, int intermediate) {
    GK_EXPECT(r != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide* sd = &r->side[side];
    if (!sd->present) return 0;
    const int type = r->type;
    if (type != kTypeCleatsBolted && type != kTypeFinPlate) return 0;
    if (type == kTypeFinPlate && !r->hinge_at_main_beam) return 0;
    const bool eccs = r->method == kMethodEccs;
    const bool weld = type == kTypeFinPlate && r->model_safety;
    if (!eccs && !weld) return 0;

    SafetyList out;
    out.stream = stream;
    out.full = stream != nullptr && intermediate;
    out.waived = eccs && r->ignore_prerequisites;
    out.notes = r->notes;
    if (out.full && (eccs || sd->a_w > 0.001)) {
        VuzWrt_Printf(out.Always(), cp850("%s╬_Sicherheit der Modellbildung (NT)\n"), Print_Prefix);
    }
    // The element at the secondary beam: the fin plate, or the cleat leg.
    const double b_F = Side_Element_Height(type, sd);
    const double l = Side_Element_Projection(type, sd);
    const double t_F = Side_Element_Thickness_NT(type, sd);
    int result = 0;
    if (eccs) {
        if (!Plate_Within_Web(&out, cp850("b╬\\F╬r"), b_F, sd->beam.d_w)) result = 1;
        Rotation_Capacity(sd, &out, b_F, l);
    }
    if (weld) {
        const MaterialRecord& m = sd->plates[kFinPlate].material;
        const double a_req = Required_Weld_Throat(m.beta_w, Yield_At(m, t_F), Ultimate_At(m, t_F),
                                                  r->safety.gamma_M2, r->safety.gamma_M0, t_F);
        if (!Weld_Not_Weaker(&out, sd->a_w, a_req, kFinWeldFormula)) result = 1;
    }
    return Conclude(r, &out, result);
}
