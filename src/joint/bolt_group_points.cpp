// The bolts at the secondary beam as a cross-section of points: every bolt a
// point of unit area, the loads of the side at the hinge (y_0, z_0), their
// elastic distribution over the points (Bolt_Group_Elastic). The hinge is
// where the list says the forces act: at the support's face (y_0 = the
// element's projection) or, for a fin plate hinged at the secondary beam, at
// the bolt group's centre (y_0 = y_s', no eccentricity moment); the lever
// z = y_0 - y_s' is printed with the group.
//
//   M' = (z_s' - z_0)·V_y' + (y_0 - y_s')·V_z' + M_x'
//   T_y,i = V_y'/n - M'/I'·(z_i - z_s'),  T_z,i = V_z'/n + M'/I'·(y_i - y_s')
//
// with V_y' = -N_Ed, V_z' = V_z,Ed, M_x' = M_y,Ed and I' = I_p' (normal and
// oversize holes), only Σ(y_i - y_s')² with slots in y (the moment is
// carried by vertical forces alone) or only Σ(z_i - z_s')² with slots in z.

#include <cmath>

#include "base/cp850.h"
#include "component/bolt_group.h"
#include "joint/bolt_group_context.h"
#include "listout/print_stream.h"
#include "material/fastener_record.h"
#include "material/material_grades.h"

namespace {

int Mode_Of_Hole_Kind(int hole_kind) {
    switch (hole_kind) {
        case kHoleShortSlotAcross:
        case kHoleLongSlotAcross: return kGroupMomentByZ;  // slot in y: only vertical forces carry the moment
        case kHoleShortSlotAlong:
        case kHoleLongSlotAlong: return kGroupMomentByY;
        default: return kGroupMomentBoth;
    }
}

bool Slotted(int hole_kind) { return hole_kind >= kHoleShortSlotAcross && hole_kind <= kHoleLongSlotAlong; }

void Set_Tab_Stops(const BoltGroupCheck* c) {
    if (c->list == nullptr) return;
    const double positions[5] = {10.0, 23.0, 36.0, 51.0, 66.0};
    VuzWrt_SetTabs(2, nullptr, positions, 5);
}

void Print_Header(const BoltGroupCheck* c) {
    if (c->detail) VuzWrt_Printf(c->list, "%sPunktequerschnitt:\n", Lib_Line_Prefix);
}

// With every printed group under the shear: its lever from the hinge to the
// centre of the bolts, which the eccentricity moment is built on.
void Print_Lever(const BoltGroupCheck* c) {
    if (c->list == nullptr || c->n < 1) return;
    double y_s = 0.0;
    for (int i = 0; i < c->n; ++i) y_s += c->y[i];
    y_s /= c->n;
    const double z = std::fabs(c->y_0 - y_s) < 0.0005 ? 0.0 : c->y_0 - y_s;
    VuzWrt_Printf(c->list, cp850("%sHebelarm z = %.1lf mm (Gelenk bis Schwerpunkt der Schrauben)\n"),
                  Lib_Line_Prefix, z);
}

void Print_Unloaded(const BoltGroupCheck* c) {
    if (c->detail) VuzWrt_Printf(c->list, "%skeine Querbelastung vorhanden\n", Lib_Line_Prefix);
}

}  // namespace

bool Group_Build_Points(BoltGroupCheck* c) {
    const ConnectionSide* s = c->side;
    c->n_z = s->n_z;
    c->n_y = s->n_y;
    c->n = 0;
    for (int i = 0; i < kGroupBoltsMax; ++i) c->y[i] = c->z[i] = 0.0;
    // The distance lists hold kLayoutSlots entries and the coordinate
    // arrays kGroupBoltsMax bolts: a larger layout is refused, never read or
    // written past them.
    if (c->n_z < 0 || c->n_y < 0 || c->n_z > kLayoutSlots || c->n_y > kLayoutSlots ||
        c->n_z * c->n_y > kGroupBoltsMax) {
        Group_Data_Check_Error(c);
        return false;
    }
    c->n = c->n_z * c->n_y;
    double z_row = 0.0;
    for (int row = 0; row < c->n_z; ++row) {
        z_row += s->d_z[row];
        double y_col = 0.0;
        for (int col = 0; col < c->n_y; ++col) {
            y_col += s->d_y[col];
            const int i = row * c->n_y + col;
            c->y[i] = y_col;
            c->z[i] = z_row;
        }
    }
    c->y_0 = c->projection - Side_Hinge_From_Face(c->rec, s);
    c->z_0 = s->beam.z_s - s->ue_o;
    c->hole_kind = s->fastener_b.hole_kind;
    c->bearing_mode = Mode_Of_Hole_Kind(c->hole_kind);
    return true;
}

double Group_Bolt_Force(const BoltGroupCheck* c, int i, int mode, double* T_y, double* T_z) {
    return Bolt_Group_Elastic(c->n, c->y, c->z, nullptr, c->V_y_load, c->V_z_load, c->M_x_load, c->y_0, c->z_0, i,
                              mode, T_y, T_z, nullptr, nullptr, 0);
}

bool Group_Distribute(BoltGroupCheck* c, int mode, bool print) {
    if (mode == kGroupMomentBoth) c->loaded = c->horizontal = c->vertical = false;
    FILE* list = (print && c->detail) ? c->list : nullptr;
    for (int i = 0; i < c->n; ++i) {
        double T_y = 0.0, T_z = 0.0, residual = 0.0;
        const int first = (i == 0 && c->level > 1) ? 1 : 0;
        const double T = Bolt_Group_Elastic(c->n, c->y, c->z, nullptr, c->V_y_load, c->V_z_load, c->M_x_load, c->y_0,
                                            c->z_0, i, mode, &T_y, &T_z, &residual, list, first);
        if (T < 0.001) continue;
        if (std::fabs(residual) > 0.001) return false;
        if (mode != kGroupMomentBoth) continue;
        c->loaded = true;
        if (std::fabs(T_y) > 0.001) c->horizontal = true;
        if (std::fabs(T_z) > 0.001) c->vertical = true;
    }
    return true;
}

bool Group_Conventional_Points(BoltGroupCheck* c) {
    Set_Tab_Stops(c);
    Print_Header(c);
    Print_Lever(c);
    c->V_y_load = -c->N_Ed;
    c->V_z_load = c->V_z_Ed;
    c->M_x_load = c->M_y_Ed;
    if (!Group_Distribute(c, kGroupMomentBoth, true)) return false;
    if (!c->loaded) Print_Unloaded(c);
    return Group_Slotted_Points(c);
}

bool Group_Slotted_Points(BoltGroupCheck* c) {
    if (!Slotted(c->hole_kind)) return true;
    const bool in_y = c->hole_kind == kHoleShortSlotAcross || c->hole_kind == kHoleLongSlotAcross;
    if (c->detail) {
        VuzWrt_Printf(c->list, "%sPunktequerschnitt (Langloch in %s-Richtung)\n", Lib_Line_Prefix, in_y ? "y" : "z");
    }
    return Group_Distribute(c, c->bearing_mode, true);
}

bool Group_Eccs_Shear_Points(BoltGroupCheck* c) {
    c->V_y_load = 0.0;
    c->V_z_load = c->V_z_Ed;
    c->M_x_load = c->M_y_Ed;
    Print_Header(c);
    Print_Lever(c);
    if (!Group_Distribute(c, kGroupMomentBoth, true)) return false;
    if (!c->loaded) {
        Print_Unloaded(c);
        return false;
    }
    return Group_Slotted_Points(c);
}

bool Group_Eccs_Normal_Points(BoltGroupCheck* c) {
    c->V_y_load = -c->N_Ed;
    c->V_z_load = 0.0;
    // The shear acts at the hinge and is taken as 0 here: only the moment at
    // the hinge stays (its lever to the bolts is the shear half's).
    c->M_x_load = c->M_y_Ed;
    Set_Tab_Stops(c);
    Print_Header(c);
    if (!Group_Distribute(c, kGroupMomentBoth, true)) return false;
    return Group_Slotted_Points(c);
}
