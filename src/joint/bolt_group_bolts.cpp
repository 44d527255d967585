// The bolt checks at the secondary beam (EN 1993-1-8, Table 3.4), bolt by
// bolt on the forces of the point cross-section:
//
//   shear    F_v,Rd = α_v·f_ub·A/γ_M2 per bolt and plane (component 11),
//            U_i = T_i / (n_s·F_v,Rd)
//   bearing  F_b,Rd = k_1·α_b·f_u·d·t/γ_M2 per bolt (component 12), for
//            each force direction with the distances along and across it,
//            U_z,i = |T_z,i| / (n_s·F_b,z,Rd), U_y,i = |T_y,i| / (n_s·F_b,y,Rd)
//            (the web carries the whole bolt force: no n_s), combined as
//            max(U_z, U_y), with ECCS as the interaction (U_z² + U_y²)^½
//            (a sum of squares without the root would overstate every
//            resistance below U = 1)
//   tension  min(F_t,Rd = k_2·f_ub·A_s/γ_M2, B_p,Rd) (component 10) from the
//            lateral shear, U_t = |V_y,Ed| / (n·F_t,Rd),
//            U_vt = U_v + U_t/1.4 (EN 1993-1-8, Table 3.4)
//
// and the resistance of the group V_Rd = |V_z,Ed| / max U_i (N_Rd with
// |N_Ed| in the normal-force half). Under both forces at once (the
// conventional method) max U_i is a utilisation of its own: a value worked
// back from it would scale with the other force and is no resistance.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "component/bolt_bearing_component.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "joint/bolt_group_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_record.h"
#include "material/material_grades.h"

namespace {

const char* Dot() { return Lib_Mult_Dot; }

bool Normal_Half(const BoltGroupCheck* c) { return c->half == GroupHalf::Normal; }

double Load(const BoltGroupCheck* c) { return std::fabs(Normal_Half(c) ? c->N_Ed : c->V_z_Ed); }

double Gamma(const BoltGroupCheck* c) { return Normal_Half(c) ? c->gamma_normal : c->rec->safety.gamma_M2; }

// The bolt utilisations count as 1 up to 1.001 (Group_Snap).
constexpr double kBoltBand = 0.001;

// The utilisation of a bolt check into its half's field; a check under
// both forces (Group_Combined) into the field of its own.
void Update_Half_Utilisation(BoltGroupCheck* c, double U, const char* check) {
    double* stored = Normal_Half(c)       ? &c->comb->U_t[c->s]
                     : Group_Combined(c) ? &c->comb->U_vN_bolts[c->s]
                                          : &c->comb->U_v[c->s];
    Group_Update_Utilisation(stored, U);
    Verdict_Record_Utilisation(c->rec->verdict, c->s, check, U, kBoltBand);
}

// The ECCS normal-force half distributes N_Ed together with the moment of
// the shear's eccentricity (and M_y,Ed): a bolt's utilisation then does not
// scale with N_Ed, and N_Ed / U is no resistance of the group (it tends to 0
// with N_Ed). Such a check is decided on its utilisation and prints no N_Rd.
bool Normal_Utilisation_Only(const BoltGroupCheck* c) {
    constexpr double kNoMoment = 0.01;  // N mm
    return Normal_Half(c) && c->eccs && std::fabs(c->M_x_load) > kNoMoment;
}

// A bolt check under both forces names its utilisation, in place of a
// resistance worked back from it.
void Print_Combined(const BoltGroupCheck* c, double U, bool interaction) {
    FILE* list = c->list;
    if (list == nullptr) return;
    VuzWrt_Printf(list, cp850("%sAusnutzung unter V╬\\%d,Ed╬r und N╬\\%d,Ed╬r:  "), Lib_Line_Prefix, c->s + 1, c->s + 1);
    if (U < 0.0) {
        VuzWrt_Printf(list, "U%s  %s\n", Mark_Red_Text(" nicht ermittelbar"), Mark_Not_Ok());
        return;
    }
    VuzWrt_Printf(list, interaction ? cp850("U╬\\vt╬r = %.3lf\n") : cp850("U = max U╬\\i╬r = %.3lf\n"), U);
}

// The governing bolt of a check: the first with the largest utilisation;
// a bolt without resistance in a direction (U not determinable) governs at once
// and stays governing, so that no later bolt hides it. A group with such a
// bolt has no resistance that could be determined.
bool Takes_Governing(double U_i, double U) {
    if (Verdict_Not_Determinable(U)) return false;
    return U_i > U || Verdict_Not_Determinable(U_i);
}

// A bolt utilisation that cannot be determined (no resistance in its
// direction) is a failure and says so beside its value.
const char* Failure_Mark(double U) { return Verdict_Not_Determinable(U) ? Mark_Not_Ok() : ""; }

// "V_Rd,k" or "N_Rd,k" with its "gesamt" line: " nicht ermittelbar" in red
// for a resistance that cannot be determined.
void Print_Total(const BoltGroupCheck* c, int k, double R, const char* by_level2, bool with_parts, double R_h,
                 double R_v) {
    FILE* list = c->list;
    if (list == nullptr) return;
    const bool normal = Normal_Half(c);
    VuzWrt_Printf(list, normal ? cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r")
                               : cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r"),
                  Lib_Line_Prefix, k);
    if (R <= 0.0) {
        VuzWrt_Printf(list, "%s\n", Mark_Red_Text(" nicht ermittelbar"));
        return;
    }
    if (c->level >= 2 && by_level2 != nullptr) VuzWrt_Printf(list, by_level2, normal ? 'N' : 'V', c->s + 1);
    VuzWrt_Printf(list, " = %.1lf kN", R * 0.001);
    // Each direction's part where a force acts in it: a group without a
    // horizontal force has no horizontal resistance to print (its -1 marks
    // none, never a resistance of -0.0 kN).
    if (with_parts && (R_h > 0.001 || R_v > 0.001)) {
        VuzWrt_Printf(list, "  (");
        if (R_h > 0.001) VuzWrt_Printf(list, cp850("V╬\\Rd,%d,h╬r = %.1lf kN"), k, R_h * 0.001);
        if (R_h > 0.001 && R_v > 0.001) VuzWrt_Printf(list, ", ");
        if (R_v > 0.001) VuzWrt_Printf(list, cp850("V╬\\Rd,%d,v╬r = %.1lf kN"), k, R_v * 0.001);
        VuzWrt_Printf(list, ")");
    }
    VuzWrt_Printf(list, "\n");
}

// The conventional normal-force half takes a bolt check of the shear half:
// the same utilisation under the resultant bolt forces.
// That check was made under both forces and judged there: |N_Ed| / U would
// scale with the load and is no tying resistance, so it takes no number.
void Derive_From_Shear_Half(BoltGroupCheck* c, double U, const char* what) {
    if (c->list == nullptr) return;
    VuzWrt_Printf(c->list, cp850("%sBerechnung der %s s. Querkrafttragfähigkeit\n"), Lib_Line_Prefix, what);
    Print_Combined(c, U, false);
}

void Print_Shear_Formula(const BoltGroupCheck* c) {
    FILE* list = c->list;
    const char* dot = Dot();
    if (Normal_Utilisation_Only(c)) {
        VuzWrt_Printf(list, cp850("%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S)\n"), Lib_Line_Prefix, c->n_s, dot);
        return;
    }
    if (Normal_Half(c)) {
        VuzWrt_Printf(list,
                      cp850("%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S),  N╬\\Rd,i╬r╬S = N╬\\%d,Ed╬r╬S / "
                            "U╬\\i╬r╬S"),
                      Lib_Line_Prefix, c->n_s, dot, c->s + 1);
        VuzWrt_Printf(list, cp850(",  N╬\\Rd╬r╬S = min N╬\\Rd,i╬r╬S\n"));
        return;
    }
    if (Group_Combined(c)) {
        // Under both forces the bolts give a utilisation, no resistance.
        VuzWrt_Printf(list, cp850("%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S)\n"), Lib_Line_Prefix, c->n_s, dot);
        return;
    }
    VuzWrt_Printf(list,
                  cp850("%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S),  V╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / "
                        "U╬\\i╬r╬S,  V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S"),
                  Lib_Line_Prefix, c->n_s, dot, c->s + 1);
    if (c->eccs) {
        VuzWrt_Printf(list,
                      cp850("  (V╬\\Rd,h╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\y,i╬r╬S, V╬\\Rd,v╬r╬S = V╬\\%d,Ed╬r╬S / "
                            "U╬\\z,i╬r╬S)"),
                      c->s + 1, c->s + 1);
    }
    VuzWrt_Printf(list, "\n");
}

// Shear with tension from the lateral shear (conventional shear half):
// returns U_vt, or 0 when it is not formed; -1 when the tension component
// failed its data check.
double Shear_With_Tension(BoltGroupCheck* c) {
    FILE* list = c->list;
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "Abscheren mit Zug");
    }
    BoltTensionComponent bolts;
    BoltTensionComponent_Init(&bolts);
    bolts.normed = 0;
    bolts.gamma_M2 = c->rec->safety.gamma_M2;
    Copy_Fastener(&c->side->fastener_b, &bolts.fastener);
    bolts.n_s = 1;
    // Punching goes through the weaker of the web and the element.
    const SectionRecord& beam = c->side->beam;
    if (beam.t_w * beam.material.fu <= c->t_p * c->f_u) {
        Copy_Material(&beam.material, &bolts.plate.material);
        bolts.plate.t = beam.t_w;
    } else {
        if (c->element_material) Copy_Material(c->element_material, &bolts.plate.material);
        bolts.plate.t = c->t_p;
    }
    const int show = (c->level > 0 && c->inter) ? 1 : 0;
    if (BoltTensionComponent_Check(&bolts, list, 0, show) != 0) {
        Group_Data_Check_Error(c);
        return -1.0;
    }
    BoltTensionComponent_Calc(&bolts, c->level >= 2 ? list : nullptr, c->level >= 2 ? 1 : 0);
    const double total = c->n * bolts.F_Rd;
    const double V_y = std::fabs(c->V_y_Ed);
    const double U_t = total > 0.0 ? V_y / total : -1.0;
    c->comb->U_t[c->s] = U_t;
    if (list) {
        VuzWrt_Printf(list, cp850("%sZugtragfähigkeit gesamt:  ▓F╬\\t,Rd╬r = "), Lib_Line_Prefix);
        BoltTensionComponent_PrintTotal(&bolts, list, c->n);
        if (c->level >= 2) {
            VuzWrt_Printf(list, cp850("%sZug:  U╬\\t╬r = %.1lf / %.1lf = %.3lf\n"), Lib_Line_Prefix, V_y * 0.001,
                          total * 0.001, U_t);
        }
    }
    // Under both forces the bolts' shear utilisation is kept by its own name.
    const double U_v = Group_Combined(c) ? std::max(c->comb->U_v[c->s], c->comb->U_vN_bolts[c->s]) : c->comb->U_v[c->s];
    if (!(U_v > 0.001 && U_t > 0.001)) return 0.0;
    double U_vt = U_v + U_t / 1.4;
    if (U_vt > 1.0 && U_vt < 1.01) U_vt = 1.0;
    double& stored = c->comb->U_vt[c->s];
    if (Verdict_Not_Determinable(U_vt)) {
        stored = U_vt;
    } else if (!Verdict_Not_Determinable(stored) && U_vt > stored) {
        stored = U_vt;
    }
    if (list) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("Abscheren mit Zug: ╬tU╬\\vt╬r = "));
        if (c->level >= 2) VuzWrt_Printf(list, cp850("U╬\\v╬r + U╬\\t╬r/1.4 = %.3lf + %.3lf/1.4 = "), U_v, U_t);
        VuzWrt_Printf(list, "%.3lf\n", U_vt);
    }
    return U_vt;
}

// The bearing component for one bolt and one force direction; false when
// its data check failed.
bool Bolt_Bearing(BoltGroupCheck* c, GroupPart part, double e1, double p1, double e2, double p2, bool horizontal,
                  double* F_b) {
    BoltBearingComponent b;
    BoltBearingComponent_Init(&b);
    b.normed = 0;
    b.gamma_M2 = Gamma(c);
    Copy_Fastener(&c->side->fastener_b, &b.fastener);
    b.t_packing = 0.0;
    const bool fin_plate = c->type == kTypeFinPlate;
    if (part == GroupPart::Element) {
        if (c->element_material) Copy_Material(c->element_material, &b.plate.material);
        b.plate.t = c->t_p;
        b.fastener.hole_kind = Group_Hole_Kind_For_Force(c->hole_kind, horizontal);
        // EN 1993-1-8 3.6.1(10): a single-lap joint with one bolt in the
        // direction of the force (the component looks at p_1 and the shear
        // planes), whatever the method.
        b.single_lap = fin_plate ? 1 : 0;
    } else {
        Copy_Material(&c->side->beam.material, &b.plate.material);
        b.plate.t = c->side->beam.t_w;
        b.fastener.hole_kind = kHoleNormal;  // the web has normal holes
        const bool flat_bar = c->side->beam.type == 1;
        // The web's exemption from 3.6.1(10) is an option of the
        // conventional method only (the ECCS method does not offer it).
        const bool exempt = !c->eccs && !flat_bar && c->rec->no_bearing_limit;
        b.single_lap = (fin_plate && !exempt) ? 1 : 0;
    }
    b.slot_bearing_percent = c->rec->bearing_share_slotted;
    b.n_s1 = 1;
    b.n_s2 = 1;
    b.shear_planes = c->type == kTypeCleatsBolted ? 2 : 1;
    b.e1 = e1, b.p1 = p1, b.e2 = e2, b.p2 = p2;
    *F_b = 0.0;
    if (BoltBearingComponent_Check(&b, nullptr, 0, 0) != 0) return false;
    FILE* own = (c->level >= 2) ? c->list : nullptr;
    BoltBearingComponent_Calc(&b, own, own ? c->level : 0);
    *F_b = b.F_b_Rd_group;
    return true;
}

double Part_Utilisation(double T, double planes, double F_b) {
    if (!(F_b > 0.0)) return -1.0;
    return Group_Snap(std::fabs(T) / (planes * F_b));
}

void Print_Bearing_Formula(const BoltGroupCheck* c, GroupPart part) {
    FILE* list = c->list;
    const bool normal = Normal_Half(c);
    VuzWrt_Printf(list,
                  cp850("%s╬S U╬\\z,i╬r╬S = T╬\\z,i╬r╬S / F╬\\b,z,Rd╬r╬S,  U╬\\y,i╬r╬S = T╬\\y,i╬r╬S / "
                        "F╬\\b,y,Rd╬r╬S,  "),
                  Lib_Line_Prefix);
    if (normal) {
        if (!c->eccs) VuzWrt_Printf(list, cp850("U╬\\i╬r╬S = max(U╬\\z,i╬r╬S, U╬\\y,i╬r╬S),  "));
        else VuzWrt_Printf(list, cp850("U╬\\i╬r╬S = (U╬\\z,i╬r╬S² + U╬\\y,i╬r╬S²)╬/1/2╬r╬S"));
        if (Normal_Utilisation_Only(c)) {
            VuzWrt_Printf(list, "\n");
            return;
        }
        VuzWrt_Printf(list, cp850(",  N╬\\Rd,i╬r╬S = N╬\\%d,Ed╬r╬S / U╬\\i╬r╬S"), c->s + 1);
        VuzWrt_Printf(list, cp850(",  N╬\\%d,Ed╬r╬S = %.1lf kN"), c->s + 1, std::fabs(c->N_Ed) * 0.001);
        VuzWrt_Printf(list, cp850(",  N╬\\Rd╬r╬S = min N╬\\Rd,i╬r╬S\n"));
        return;
    }
    if (Group_Combined(c)) {
        VuzWrt_Printf(list, cp850("max U╬\\i╬r╬S = max (U╬\\z,i╬r╬S, U╬\\y,i╬r╬S)\n"));
        return;
    }
    if (!c->eccs) VuzWrt_Printf(list, cp850("max U╬\\i╬r╬S = max (U╬\\z,i╬r╬S, U╬\\y,i╬r╬S),  "));
    else VuzWrt_Printf(list, cp850("max U╬\\i╬r╬S = max (U╬\\z,i╬r╬S² + U╬\\y,i╬r╬S²)╬/1/2╬r╬S,  "));
    VuzWrt_Printf(list, cp850("V╬\\Rd╬r╬S = V╬\\%d,Ed╬r╬S / max U╬\\i╬r╬S"), c->s + 1);
    if (c->eccs) {
        VuzWrt_Printf(list,
                      cp850("  (V╬\\Rd,h╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\y,i╬r╬S, V╬\\Rd,v╬r╬S = V╬\\%d,Ed╬r╬S / "
                            "U╬\\z,i╬r╬S)"),
                      c->s + 1, c->s + 1);
    }
    if (part == GroupPart::Web) {
        VuzWrt_Printf(list, cp850(",  V╬\\%d,Ed╬r╬S = %.1lf kN"), c->s + 1, std::fabs(c->V_z_Ed) * 0.001);
    }
    VuzWrt_Printf(list, "\n");
}

void Print_Bearing_Direction(const BoltGroupCheck* c, GroupPart part, bool vertical_dir, int k, double T,
                             double F_b, double U) {
    FILE* list = c->list;
    const char axis = vertical_dir ? 'z' : 'y';
    const double planes = part == GroupPart::Element ? c->n_s : 1.0;
    const char* band = F_b > 0.0 ? Group_Snap_Note(std::fabs(T) / (planes * F_b)) : "";
    const char* gap = Verdict_Not_Determinable(U) ? " " : "";
    if (c->level < 2) {
        VuzWrt_Printf(list, cp850("F╬\\b,%c,%d╬r = %.2lf kN╬t"), axis, k, F_b * 0.001);
        VuzWrt_Printf(list, cp850("U╬\\%c,%d╬r = %.3lf%s%s%s╬t"), axis, k, U, band, gap, Failure_Mark(U));
        return;
    }
    const char* word = vertical_dir ? "vertikal" : "horizontal";
    if (part == GroupPart::Element) {
        VuzWrt_Printf(list,
                      cp850("%s%s:  ╬tU╬\\%c,%d╬r = T╬\\%c,%d╬r / (%d%sF╬\\b,Rd╬r) = %.3lf%s%s%s,  T╬\\%c,%d╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, word, axis, k, axis, k, c->n_s, Dot(), U, band, gap, Failure_Mark(U), axis, k,
                      std::fabs(T) * 0.001);
    } else {
        VuzWrt_Printf(list, cp850("%s%s:  ╬tU╬\\%c,%d╬r = T╬\\%c,%d╬r / F╬\\b,Rd╬r = %.3lf%s%s%s,  T╬\\%c,%d╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, word, axis, k, axis, k, U, band, gap, Failure_Mark(U), axis, k,
                      std::fabs(T) * 0.001);
    }
}

double Min_Pitch(double a, double b) { return std::min(a, b); }

}  // namespace

int Group_Hole_Kind_For_Force(int hole_kind, bool horizontal) {
    // Kinds 2 and 4 are slotted in y, 3 and 5 in z. A vertical force lies
    // across a slot in y and along a slot in z; a horizontal one the reverse.
    switch (hole_kind) {
        case 2: return horizontal ? kHoleShortSlotAlong : kHoleShortSlotAcross;
        case 4: return horizontal ? kHoleLongSlotAlong : kHoleLongSlotAcross;
        case 3: return horizontal ? kHoleShortSlotAcross : kHoleShortSlotAlong;
        case 5: return horizontal ? kHoleLongSlotAcross : kHoleLongSlotAlong;
        default: return hole_kind;
    }
}

void Group_Bolt_Distances(const BoltGroupCheck* c, GroupPart part, int row, int col, double* e_v, double* p_v,
                          double* e_h, double* p_h) {
    const ConnectionSide* s = c->side;
    const double* d_z = s->d_z;
    const double* d_y = s->d_y;
    const int n_z = c->n_z, n_y = c->n_y;
    double pitches = 0.0;
    for (int k = 1; k < n_z; ++k) pitches += d_z[k];
    const double last_row = d_z[0] + pitches;
    double top = 0.0, bottom = 0.0;
    if (part == GroupPart::Element) {
        top = d_z[0];
        bottom = c->h_p - last_row;
    } else {
        if (s->notch_o) top = s->ue_o + d_z[0] - s->e_o;
        else if (s->beam.type == 1) top = s->ue_o + d_z[0];
        if (s->notch_u) bottom = s->beam.h - s->ue_o - d_z[0] - pitches - s->e_u;
    }
    if (n_z <= 1) {
        *e_v = (top > 0.01 && bottom > 0.01) ? std::min(top, bottom) : std::max(top, bottom);
        *p_v = 0.0;
    } else if (row == 0) {
        *e_v = top;
        *p_v = d_z[1];
    } else if (row == n_z - 1) {
        *e_v = bottom;
        *p_v = d_z[row];
    } else {
        *e_v = 0.0;
        *p_v = Min_Pitch(d_z[row], d_z[row + 1]);
    }

    if (part == GroupPart::Element) {
        *e_h = d_y[0];
    } else {
        double last_col = 0.0;
        for (int k = 0; k < n_y; ++k) last_col += d_y[k];
        *e_h = c->projection - s->s - last_col;
    }
    if (n_y <= 1) *p_h = 0.0;
    else if (col == 0) *p_h = d_y[1];
    else if (col == n_y - 1) *p_h = d_y[col];
    else *p_h = Min_Pitch(d_y[col], d_y[col + 1]);
}

void Check_Group_Bolt_Shear(BoltGroupCheck* c) {
    FILE* list = c->list;
    const bool normal = Normal_Half(c);
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "Schrauben mit Abscheren");
    }
    if (normal && !c->eccs && c->shear_bolts_made) {
        if (c->bolts_made) Derive_From_Shear_Half(c, c->U_bolts, cp850("Abschertragfähigkeit"));
        return;
    }
    if (!normal) c->shear_bolts_made = true;
    if (list && c->level == 1 && c->inter) Print_Shear_Formula(c);

    BoltShearComponent bolts;
    BoltShearComponent_Init(&bolts);
    bolts.normed = 0;
    bolts.gamma_M2 = Gamma(c);
    bolts.gamma_M3 = c->rec->safety.gamma_M3;
    bolts.flags = (c->side->bolt_opts_nt & 1) ? kShearThreadInPlane : 0;
    Copy_Fastener(&c->side->fastener_b, &bolts.fastener);
    bolts.t_packing = 0.0;
    bolts.shear_planes = 1;
    bolts.n_s = 1;
    bolts.slip_class = 0;
    const int show = (c->level > 0 && c->inter) ? 1 : 0;
    if (BoltShearComponent_Check(&bolts, list, 0, show) != 0) {
        Group_Data_Check_Error(c);
        return;
    }
    BoltShearComponent_Calc(&bolts, list, c->level);
    const double F_v = bolts.F_v_Rd_group;  // one bolt, one plane
    // A slot along the force needs no shear check of the bolts.
    if (F_v < 0.001) return;

    const double load = Load(c);
    const char sym = normal ? 'N' : 'V';
    if (c->detail && c->level == 1) {
        VuzWrt_Printf(list, cp850("%sBeanspruchung %c╬\\%d,Ed╬r = %.1lf kN\n"), Lib_Line_Prefix, sym, c->s + 1,
                      load * 0.001);
    }
    const double planes = c->n_s;
    const bool combined = !normal && Group_Combined(c);
    double U = 0.0, U_y = 0.0, U_z = 0.0;
    for (int i = 0; i < c->n; ++i) {
        double T_y = 0.0, T_z = 0.0;
        const double T = Group_Bolt_Force(c, i, 0, &T_y, &T_z);
        if (T < 0.001) continue;
        const double U_i = F_v > 0.0 ? Group_Snap(T / (planes * F_v)) : -1.0;
        if (Takes_Governing(U_i, U)) {
            U = U_i;
            U_y = std::fabs(T_y) / (planes * F_v);
            U_z = std::fabs(T_z) / (planes * F_v);
        }
        if (!c->detail) continue;
        const char* band = F_v > 0.0 ? Group_Snap_Note(T / (planes * F_v)) : "";
        if (c->level < 2) {
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬tU╬\\%d╬r = %.3lf%s"), Lib_Line_Prefix, i + 1, i + 1, U_i, band);
            if (U_i > 0.0 && !combined && !Normal_Utilisation_Only(c)) {
                VuzWrt_Printf(list, cp850("╬t%c╬\\Rd,%d╬r = %.1lf kN"), sym, i + 1, load / U_i * 0.001);
            }
            VuzWrt_Printf(list, "\n");
        } else {
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / (%d%sF╬\\v,Rd╬r) = %.3lf%s,  T╬\\%d╬r = %.2lf%s\n"),
                          Lib_Line_Prefix, i + 1, i + 1, i + 1, c->n_s, Dot(), U_i, band, i + 1, T * 0.001,
                          normal ? " kN" : "");
        }
    }
    U = Group_Snap(U);
    Update_Half_Utilisation(c, U, "Schrauben mit Abscheren");
    if (c->detail && c->level >= 2) VuzWrt_Printf(list, cp850("%sGesamt: ╬tmax U╬\\i╬r = %.3lf\n"), Lib_Line_Prefix, U);

    bool interaction = false;
    if (!normal && !c->eccs && std::fabs(c->V_y_Ed) > 0.01) {
        const double U_vt = Shear_With_Tension(c);
        if (U_vt < 0.0) {
            U = -1.0;
        } else if (U_vt > 0.0) {
            U = U_vt;
            interaction = true;
        }
    }

    if (!normal) {
        c->U_bolts = U;
        c->bolts_made = true;
    }
    if (combined || Normal_Utilisation_Only(c)) {
        Print_Combined(c, U, interaction);
        return;
    }
    const double R = U > 0.0 ? load / U : -1.0;
    double R_h = 0.0, R_v = 0.0;
    const bool parts = c->eccs && !normal;
    if (parts) {
        R_h = U_y > 0.0 ? load / U_y : -1.0;
        R_v = c->n_y >= 2 ? (U_z > 0.0 ? load / U_z : -1.0) : -1.0;
        c->V1h = R_h;
        c->V1v = R_v;
    }
    const int k = Group_Add_Resistance(c, kEccsBolts, R);
    Print_Total(c, k, R, interaction ? cp850(" = %c╬\\%d,Ed╬r / U╬\\vt╬r") : cp850(" = %c╬\\%d,Ed╬r / max U╬\\i╬r"), parts,
                R_h, R_v);
}

void Check_Group_Bearing(BoltGroupCheck* c, GroupPart part) {
    FILE* list = c->list;
    const bool normal = Normal_Half(c);
    const bool element = part == GroupPart::Element;
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "%s mit Lochleibung", element ? c->part1 : c->part2);
    }
    if (normal && !c->eccs && c->shear_bolts_made) {
        const bool made = element ? c->bearing_element_made : c->bearing_web_made;
        const double U = element ? c->U_bearing_element : c->U_bearing_web;
        if (made) Derive_From_Shear_Half(c, U, cp850("Lochleibungstragfähigkeit"));
        return;
    }
    if (list && c->level == 1 && c->inter) Print_Bearing_Formula(c, part);

    const double planes = element ? c->n_s : 1.0;
    const double load = Load(c);
    const bool bolt_lines = list != nullptr && (c->inter || c->level >= 2);
    double U = 0.0, U_y_gov = 0.0, U_z_gov = 0.0;
    bool error_shown = false;
    for (int row = 0; row < c->n_z; ++row) {
        for (int col = 0; col < c->n_y; ++col) {
            const int i = row * c->n_y + col;
            double T_y = 0.0, T_z = 0.0;
            const double T = Group_Bolt_Force(c, i, c->bearing_mode, &T_y, &T_z);
            if (T < 0.001) continue;
            double e_v = 0.0, p_v = 0.0, e_h = 0.0, p_h = 0.0;
            Group_Bolt_Distances(c, part, row, col, &e_v, &p_v, &e_h, &p_h);
            const bool vertical = std::fabs(T_z) > 0.001;
            const bool horizontal = std::fabs(T_y) > 0.001;
            double F_bz = 0.0, F_by = 0.0, U_z = 0.0, U_y = 0.0;
            bool component_failed = false;
            if (vertical) {
                if (Bolt_Bearing(c, part, e_v, p_v, e_h, p_h, false, &F_bz)) U_z = Part_Utilisation(T_z, planes, F_bz);
                else component_failed = true;
            }
            if (horizontal) {
                if (Bolt_Bearing(c, part, e_h, p_h, e_v, p_v, true, &F_by)) U_y = Part_Utilisation(T_y, planes, F_by);
                else component_failed = true;
            }
            if (component_failed) {
                if (!error_shown) Group_Data_Check_Error(c);
                c->failed = true;
                error_shown = true;
                continue;
            }
            double U_i = 0.0;
            if (!c->eccs) U_i = std::max(U_z, U_y);
            else if (U_z < 0.0 || U_y < 0.0) U_i = -1.0;
            else U_i = std::sqrt(U_z * U_z + U_y * U_y);
            if (!c->eccs && (Verdict_Not_Determinable(U_z) || Verdict_Not_Determinable(U_y))) U_i = -1.0;
            U_i = Group_Snap(U_i);
            if (Takes_Governing(U_i, U)) {
                U = U_i;
                U_y_gov = U_y;
                U_z_gov = U_z;
            }
            if (!bolt_lines) continue;
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬t"), Lib_Line_Prefix, i + 1);
            if (vertical) Print_Bearing_Direction(c, part, true, i + 1, T_z, F_bz, U_z);
            else VuzWrt_Printf(list, cp850(" ╬t╬t"));
            if (horizontal) Print_Bearing_Direction(c, part, false, i + 1, T_y, F_by, U_y);
            else VuzWrt_Printf(list, cp850(" ╬t╬t"));
            VuzWrt_Printf(list, "\n");
        }
    }
    U = Group_Snap(U);
    char check[kVerdictCheckName];
    std::snprintf(check, sizeof check, cp850("%s mit Lochleibung"), element ? c->part1 : c->part2);
    Update_Half_Utilisation(c, U, check);
    if (c->detail && c->level >= 2) {
        VuzWrt_Printf(list, cp850("%sGesamt: ╬t"), Lib_Line_Prefix);
        if (!c->eccs) VuzWrt_Printf(list, cp850("max U╬\\i╬r = %.3lf"), U);
        else VuzWrt_Printf(list, cp850("max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.3lf"), U);
        if (U < 0.0) VuzWrt_Printf(list, "  %s", Mark_Not_Ok());
        VuzWrt_Printf(list, "\n");
    }
    if (c->failed && error_shown) return;

    if (!normal) {
        if (element) c->U_bearing_element = U, c->bearing_element_made = true;
        else c->U_bearing_web = U, c->bearing_web_made = true;
        if (Group_Combined(c)) {
            Print_Combined(c, U, false);
            return;
        }
    }
    if (Normal_Utilisation_Only(c)) {
        Print_Combined(c, U, false);
        return;
    }
    const double R = U > 0.0 ? load / U : -1.0;
    double R_h = 0.0, R_v = 0.0;
    const bool parts = c->eccs && !normal;
    if (parts) {
        R_h = U_y_gov > 0.0 ? load / U_y_gov : -1.0;
        R_v = c->n_y >= 2 ? (U_z_gov > 0.0 ? load / U_z_gov : -1.0) : -1.0;
        if (element) c->V2h = R_h, c->V2v = R_v;
        else c->V8h = R_h, c->V8v = R_v;
    }
    const int k = Group_Add_Resistance(c, element ? kEccsBearingElement : kEccsBearingWeb, R);
    Print_Total(c, k, R, cp850(" = %c╬\\%d,Ed╬r / max U╬\\i╬r"), parts, R_h, R_v);
}
