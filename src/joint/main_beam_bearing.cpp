// Bolt bearing at the main beam (EN 1993-1-8, Table 3.4): the bolts bear on
// the connecting element and on the main-beam member they pass through,
//
//   F_b,Rd = k_1·α_b·f_u·d·t / γ_M2   per bolt (component 12),
//
// with α_b from the end distance e_1 or the spacing p_1 in the load
// direction and k_1 from the edge distance e_2 or the spacing p_2 across it.
// Without a load case, and for end plates, one resistance with the smallest
// distances serves all bolts: V_Rd = n·F_b,Rd. With a load case, angle
// cleats and the T-flange are checked bolt by bolt and direction by
// direction with the distances of the bolt's position:
//
//   U_z,i = |T_z,i| / F_b,z,Rd,  U_y,i = |T_y,i| / F_b,y,Rd,
//   U_i = max(U_z,i, U_y,i) (ECCS: (U_z,i² + U_y,i²)^½),  V_Rd = V_Ed / max U_i
//
// The main-beam member is continuous along the bolt rows (e_1 = 0); a web
// is continuous across them as well (e_2 = 0).

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "component/bolt_bearing_component.h"
#include "joint/side_check_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

struct BearingGeometry {
    double e1 = 0.0, e2 = 0.0, p1 = 0.0, p2 = 0.0;
};

int Present_Sides(const ConnectionRecord* rec) {
    return (rec->side[kSideRight].present ? 1 : 0) + (rec->side[kSideLeft].present ? 1 : 0);
}

// A slot along y (2, 4) lies across a vertical force and along a horizontal
// one; the component reads the hole kind against the force.
int Hole_Kind_For_Horizontal_Force(int hole_kind) {
    switch (hole_kind) {
        case kHoleShortSlotAcross: return kHoleShortSlotAlong;
        case kHoleShortSlotAlong: return kHoleShortSlotAcross;
        case kHoleLongSlotAcross: return kHoleLongSlotAlong;
        case kHoleLongSlotAlong: return kHoleLongSlotAcross;
        default: return hole_kind;
    }
}

// One bolt bearing on the plate of thickness t and material m.
void Init_Bearing(const SideCheck* c, BoltBearingComponent* b, double t, const MaterialRecord* m) {
    BoltBearingComponent_Init(b);
    b->normed = 0;
    b->gamma_M2 = c->rec->safety.gamma_M2;
    Copy_Fastener(&c->side->fastener_a, &b->fastener);
    b->t_packing = 0.0;
    Copy_Material(m, &b->plate.material);
    b->plate.t = t;
    b->n_s1 = 1;
    b->n_s2 = 1;
    b->single_lap = 0;
    b->shear_planes = Present_Sides(c->rec);
}

void Set_Geometry(BoltBearingComponent* b, const BearingGeometry& g) {
    b->e1 = g.e1;
    b->e2 = g.e2;
    b->p1 = g.p1;
    b->p2 = g.p2;
}

double Smallest_Row_Pitch(const SideCheck* c) {
    if (c->n_z < 2) return 0.0;
    double p = c->p_z[1];
    for (int k = 2; k < c->n_z; ++k) p = std::min(p, c->p_z[k]);
    return p;
}

// The end distance of a single row: the smaller of top and bottom, or the
// larger when either is missing.
double Single_Row_End_Distance(const SideCheck* c) {
    if (c->e_z <= 0.01 || c->e_z_u <= 0.01) return std::max(c->e_z, c->e_z_u);
    return std::min(c->e_z, c->e_z_u);
}

const char* Heading_Text(const SideCheck* c, BearingPlate plate, char* buffer, size_t size) {
    if (plate == BearingPlate::Element) {
        std::snprintf(buffer, size, "%s mit Lochleibung", c->name);
    } else {
        std::snprintf(buffer, size, "%s (HT) mit Lochleibung", Main_Member_Name(c->rec));
    }
    return buffer;
}

// One resistance for all bolts: end plates and the run without load case.
void Bearing_Global(SideCheck* c, BearingPlate plate, double t, const MaterialRecord* m, double e_f) {
    FILE* list = c->list;
    BearingGeometry g;
    if (plate == BearingPlate::Element) {
        g.e1 = Single_Row_End_Distance(c), g.p1 = Smallest_Row_Pitch(c), g.e2 = c->e_x, g.p2 = 2.0 * c->y_in;
    } else {
        g.e1 = 0.0, g.p1 = Smallest_Row_Pitch(c), g.e2 = e_f, g.p2 = 2.0 * c->y_in;
    }
    BoltBearingComponent b;
    Init_Bearing(c, &b, t, m);
    Set_Geometry(&b, g);
    const int show = (c->level > 0 && c->inter) ? 1 : 0;
    if (BoltBearingComponent_Check(&b, list, 0, show) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    if (BoltBearingComponent_Calc(&b, list, c->level) != 0) c->failed = 1;
    const double V_Rd = c->n_tot * b.F_b_Rd_group;
    const int k = Side_Next_Shear_Number(c);
    Side_Add_Shear_Resistance(c, V_Rd);
    if (plate == BearingPlate::Member) {
        c->side->V_Rd_bearing_HT = V_Rd;
        c->side->bearing_check_no_HT = k;
    }
    if (list) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %d%sF╬\\b,Rd╬r = %.1lf kN\n"),
                      Print_Prefix, k, c->n_tot, Times_Sign, V_Rd * 0.001);
    }
}

void Print_Per_Bolt_Formula(const SideCheck* c) {
    FILE* list = c->list;
    VuzWrt_Printf(list,
                  cp850("%s╬S U╬\\z,i╬r╬S = T╬\\z,i╬r╬S / F╬\\b,z,Rd╬r╬S,  U╬\\y,i╬r╬S = T╬\\y,i╬r╬S / "
                        "F╬\\b,y,Rd╬r╬S,  "),
                  Print_Prefix);
    if (!c->eccs) {
        VuzWrt_Printf(list, cp850("U╬\\i╬r╬S = max(U╬\\z,i╬r╬S, U╬\\y,i╬r╬S),  "));
    } else {
        VuzWrt_Printf(list, cp850("U╬\\i╬r╬S = (U╬\\z,i╬r╬S² + U╬\\y,i╬r╬S²)╬/1/2╬r╬S,  "));
    }
    VuzWrt_Printf(list, cp850("V╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\i╬r╬S"), c->s + 1);
    VuzWrt_Printf(list, cp850(",  V╬\\%d,Ed╬r╬S = %.1lf kN"), c->s + 1, std::fabs(c->V_Ed) * 0.001);
    VuzWrt_Printf(list, cp850(",  V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S\n"));
}

// F_b,Rd of one bolt for the geometry; false when the component failed.
// With a list its derivation (α_b, k_m and F_b,Rd) is printed there, for
// the long form whose bolt lines name F_b,Rd without its value.
bool Bolt_Bearing(const SideCheck* c, double t, const MaterialRecord* m, const BearingGeometry& g, bool horizontal,
                  double* F_b, FILE* derivation = nullptr) {
    BoltBearingComponent b;
    Init_Bearing(c, &b, t, m);
    Set_Geometry(&b, g);
    if (horizontal) b.fastener.hole_kind = Hole_Kind_For_Horizontal_Force(b.fastener.hole_kind);
    *F_b = 0.0;
    if (BoltBearingComponent_Check(&b, nullptr, 0, 0) != 0) return false;
    const int status = BoltBearingComponent_Calc(&b, derivation, derivation ? c->level : 0);
    *F_b = b.F_b_Rd_group;
    return status == 0 && *F_b >= 0.001;
}

void Bearing_Per_Bolt(SideCheck* c, BearingPlate plate, double t, const MaterialRecord* m, double e_f) {
    FILE* list = c->list;
    const double V_Ed = std::fabs(c->V_Ed);
    if (list && c->inter && (plate == BearingPlate::Element || c->level == 1)) Print_Per_Bolt_Formula(c);
    const bool bolt_lines = list != nullptr && (c->inter || c->level >= 2);
    const bool long_form = c->level >= 2;
    bool error_shown = false;
    double U = 0.0;
    int i = 0;
    for (int k = 0; k < c->n_z; ++k) {
        double row_e1 = 0.0, row_p1 = 0.0;
        Bearing_Row_Values(c, plate, k, &row_e1, &row_p1);
        for (int col = 0; col < c->columns; ++col, ++i) {
            if (i >= c->n) break;
            double col_e2 = 0.0, col_p2 = 0.0;
            Bearing_Column_Values(c, plate, col, e_f, &col_e2, &col_p2);
            double T_y = 0.0, T_z = 0.0;
            const double T = Side_Bolt_Force_Vertical(c, i, &T_y, &T_z);
            if (T < 0.001) continue;

            double U_z = 0.0, U_y = 0.0, F_bz = 0.0, F_by = 0.0;
            const bool vertical = std::fabs(T_z) > 0.001;
            const bool horizontal = std::fabs(T_y) > 0.001;
            bool failed_here = false;
            FILE* derivation = bolt_lines && long_form ? list : nullptr;
            if (vertical) {
                const BearingGeometry g{row_e1, col_e2, row_p1, col_p2};
                if (Bolt_Bearing(c, t, m, g, false, &F_bz, derivation)) U_z = Snap_Utilisation(std::fabs(T_z) / F_bz);
                else failed_here = true;
            }
            if (horizontal) {
                const BearingGeometry g{col_e2, row_e1, col_p2, row_p1};
                if (Bolt_Bearing(c, t, m, g, true, &F_by, derivation)) U_y = Snap_Utilisation(std::fabs(T_y) / F_by);
                else failed_here = true;
            }
            if (failed_here) {
                c->failed = 1;
                if (!error_shown) Side_Print_Data_Check_Error(c);
                error_shown = true;
            }
            const double U_i = c->eccs ? std::sqrt(U_z * U_z + U_y * U_y) : std::max(U_z, U_y);
            if (U_i > U || (!c->eccs && Verdict_Not_Determinable(U_i))) U = U_i;
            if (plate == BearingPlate::Member && c->comb && i < kBoltsPerSideMax) {
                if (vertical) c->comb->U_z_bolt_HT[c->s][i] = U_z;
                if (horizontal) c->comb->U_y_bolt_HT[c->s][i] = U_y;
            }

            if (!bolt_lines) continue;
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬t"), Print_Prefix, i + 1);
            if (long_form) VuzWrt_Printf(list, "\n%s", Print_Prefix);
            if (vertical) {
                if (long_form) {
                    VuzWrt_Printf(list,
                                  cp850("%svertikal:  ╬tU╬\\z,%d╬r = T╬\\z,%d╬r / F╬\\b,Rd╬r = %.2lf / %.2lf = %.3lf%s\n"),
                                  Print_Prefix, i + 1, i + 1, std::fabs(T_z) * 0.001, F_bz * 0.001, U_z,
                                  F_bz > 0.0 ? Snap_Note(std::fabs(T_z) / F_bz) : "");
                } else {
                    VuzWrt_Printf(list, cp850("F╬\\b,z,Rd╬r = %.2lf kN╬t"), F_bz * 0.001);
                }
            } else if (!long_form) {
                VuzWrt_Printf(list, cp850(" ╬t╬t"));
            }
            if (horizontal) {
                if (long_form) {
                    VuzWrt_Printf(list,
                                  cp850("%shorizontal:  ╬tU╬\\y,%d╬r = T╬\\y,%d╬r / F╬\\b,Rd╬r = %.2lf / %.2lf = %.3lf%s\n"),
                                  Print_Prefix, i + 1, i + 1, std::fabs(T_y) * 0.001, F_by * 0.001, U_y,
                                  F_by > 0.0 ? Snap_Note(std::fabs(T_y) / F_by) : "");
                } else {
                    VuzWrt_Printf(list, cp850("F╬\\b,y,Rd╬r = %.2lf kN╬t"), F_by * 0.001);
                }
            } else if (!long_form) {
                VuzWrt_Printf(list, cp850(" ╬t╬t"));
            }
            if (c->inter) {
                VuzWrt_Printf(list, cp850("U╬\\%d╬r = %.3lf"), i + 1, U_i);
                if (U_i != 0.0) VuzWrt_Printf(list, cp850("╬tV╬\\Rd,%d╬r = %.1lf kN"), i + 1, V_Ed / U_i * 0.001);
                VuzWrt_Printf(list, "\n");
            }
        }
    }
    U = Snap_Utilisation(U);
    Side_Update_U_v(c, U);
    if (plate == BearingPlate::Member) c->U_member = U;
    if (list && c->inter && c->level >= 2) {
        VuzWrt_Printf(list, cp850("%sGesamt: ╬t"), Print_Prefix);
        if (!c->eccs) {
            VuzWrt_Printf(list, cp850("max U╬\\i╬r = %.3lf\n"), U);
        } else {
            VuzWrt_Printf(list, cp850("max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.3lf\n"), U);
        }
    }
    if (c->mode != 0) return;  // the required thickness follows
    const double V_Rd = U != 0.0 ? V_Ed / U : 0.0;
    const int k = Side_Next_Shear_Number(c);
    Side_Add_Shear_Resistance(c, V_Rd);
    if (list) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r"), Print_Prefix, k);
        if (c->level >= 2) VuzWrt_Printf(list, cp850(" = V╬\\%d,Ed╬r / max U╬\\i╬r"), c->s + 1);
        VuzWrt_Printf(list, " = %.1lf kN\n", V_Rd * 0.001);
    }
}

}  // namespace

// The distances of row k in the load direction.
void Bearing_Row_Values(const SideCheck* c, BearingPlate plate, int k, double* e1, double* p1) {
    if (c->n_z == 1) {
        *e1 = Single_Row_End_Distance(c), *p1 = 0.0;
    } else if (k == 0) {
        *e1 = c->e_z, *p1 = c->p_z[1];
    } else if (k < c->n_z - 1) {
        *e1 = 0.0, *p1 = std::min(c->p_z[k], c->p_z[k + 1]);
    } else {
        *e1 = c->e_z_u, *p1 = c->p_z[k];
    }
    if (plate == BearingPlate::Member) *e1 = 0.0;
}

// The distances of column col across the load direction.
void Bearing_Column_Values(const SideCheck* c, BearingPlate plate, int col, double e_f, double* e2, double* p2) {
    if (plate == BearingPlate::Element) {
        *e2 = c->e_x;
        *p2 = (c->element == SideElement::TFlange && c->n_x > 2) ? c->p_x : 0.0;
    } else {
        *e2 = e_f;
        if (c->columns == 1) *p2 = 2.0 * c->y_in;
        else *p2 = col == 0 ? c->p_x : std::min(2.0 * c->y_in, c->p_x);
    }
}

void Check_Bolt_Bearing_HT(SideCheck* c, BearingPlate plate) {
    FILE* list = c->list;
    if (list) {
        char heading[120];
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "%s", Heading_Text(c, plate, heading, sizeof heading));
    }
    double t = c->t_el;
    const MaterialRecord* m = c->element_material;
    double e_f = 0.0;
    if (plate == BearingPlate::Member) {
        const MemberPlate member = Main_Member_Plate(c->rec, c->s, c->y_out);
        t = member.t;
        e_f = member.e_f;
        m = &c->rec->main_beam.material;
    }
    if (c->comb == nullptr || c->element == SideElement::EndPlate) {
        Bearing_Global(c, plate, t, m, e_f);
    } else {
        Bearing_Per_Bolt(c, plate, t, m, e_f);
    }
}
