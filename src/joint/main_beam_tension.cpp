// The tying checks of the connecting element at the main beam after its
// bolts in tension: the element in bending as an equivalent T-stub
// (component 5), the column flange behind it in bending (component 4) and
// the secondary-beam web in tension (component 8), EN 1993-1-8 6.2.4,
// 6.2.6.4, 6.2.6.5 and 6.2.6.8.
//
// The element beside the web (one half of the end plate or T-flange, or one
// angle leg) is the overhang of an end plate turned on its side: the
// secondary-beam web (with the legs of the angles beside it) is the T-stub's
// web, the bolts of one half form one "row" of two (four) bolts along it,
// and the free side edge of the element lies beyond them:
//
//        side edge        web axis                   the model of one half:
//          |<- e_x ->o       |                       m = projection - e_x - 0.8·√2·a
//          |         o       |   along the web:      bolts at e, p' (p_m) apart,
//          |         o       |   e = min(e_z,0, e_z,u) length 2·(e + p_m) + p'
//          |         o       |   (n_z/n_m times it at most l_p)
//          |<-- projection ->|
//
// Three real rows or fewer take a model of two bolts (n_m = 2), more rows a
// model of four with the smaller end pitch p_m beside the end bolts. The
// model's resistance spreads over its n_m bolts: the element carries
// N_Rd = 2 · n_z · F_t,ep,Rd,1 / n_m (two halves). The web in tension takes
// n_z · l_eff,1 · t_w · f_y / γ_M0, the column flange the sum of its rows
// less the largest shortfall of a row group.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "component/beam_web_tension_component.h"
#include "component/column_flange_component.h"
#include "component/end_plate_component.h"
#include "joint/notched_web.h"
#include "joint/side_check_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_record.h"
#include "material/material_record.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

FILE* Formula_Stream(const SideCheck* c) { return c->level != 0 ? c->list : nullptr; }
int Component_Print_Level(const SideCheck* c) { return c->level > 1 ? 1 : 0; }
int Component_Messages(const SideCheck* c) { return c->level > 0 && c->inter ? 1 : 0; }

void Open_Subsection(const SideCheck* c, const char* format, const char* name, const char* suffix) {
    if (c->list == nullptr) return;
    VuzWrt_EndText(c->list);
    VuzWrt_Heading(c->list, 0, format, name, suffix);
}

// The washer diameter of the bolts at the main beam, derived on a copy.
double Washer_Diameter(const SideCheck* c) {
    FastenerRecord bolt;
    Copy_Fastener(&c->side->fastener_a, &bolt);
    Check_Fastener(&bolt, nullptr, 0);
    return bolt.d_p;
}

// Edge distance of the bolts that count: the inner two of a row of four.
double Counted_Edge_Distance(const SideCheck* c) { return c->e_x + (c->n_x == 4 ? c->p_x : 0.0); }

// The web of the element's T-stub, its weld throat and the projection of the
// element beyond it.
struct ElementWeb {
    double t = 0.0, a = 0.0, projection = 0.0;
};

ElementWeb Element_Web(const SideCheck* c) {
    const ConnectionSide* s = c->side;
    ElementWeb w;
    if (c->element == SideElement::EndPlate) {
        const double b = s->plates[kEndPlate].b;
        w.t = s->beam.t_w;
        w.a = s->a_w;
        w.projection = (b - s->beam.t_w) / 2.0;
        return w;
    }
    const SectionRecord& cleat = s->cleat;
    // A rolled section's root radius r takes the place of a weld of throat r/√2.
    w.a = cleat.rolled ? cleat.r_o / kSqrt2 : 0.0;
    if (c->element == SideElement::AngleLeg) {
        w.t = 2.0 * cleat.t_w + s->beam.t_w;
        w.projection = cleat.b_fo - cleat.t_w;
    } else {
        w.t = cleat.t_w;
        w.projection = (cleat.b_fo - cleat.t_w) / 2.0;
    }
    return w;
}

}  // namespace

ElementTStubModel Element_TStub_Model(const SideCheck* c, double d_p) {
    ElementTStubModel m;
    const int n_z = c->n_z;
    const double* p = c->p_z;  // p[k]: row k to row k + 1
    m.e_1 = std::min(c->e_z, c->e_z_u);
    if (n_z >= 4) {
        const double p_first = p[1], p_last = p[n_z - 1];
        m.n_m = 4;
        m.p_m = std::min(p_first, p_last);
        m.p_between = std::max(p_first, p_last);
    } else {
        m.n_m = 2;
        m.p_m = 0.0;
        if (n_z <= 1) {
            m.p_between = std::max(c->h_el - 2.0 * c->e_z, d_p);
        } else if (n_z == 2) {
            m.p_between = p[1];
        } else {
            m.p_between = std::min(p[1], p[2]);
        }
    }
    // Scaled to the n_z rows, the model's length may not exceed the
    // element's: the model's end distance at most what leaves the rows
    // their share of it (EN 1993-1-8 Table 6.6 takes the rows as a group
    // over no more than the plate's length; three rows 65 apart with 40 at
    // both ends would otherwise count 3/2·(2·40 + 65) = 217.5 mm of 210).
    if (n_z >= 2) m.e_1 = std::min(m.e_1, 0.5 * (m.n_m * c->h_el / n_z - 2.0 * m.p_m - m.p_between));
    m.length = 2.0 * (m.e_1 + m.p_m) + m.p_between;
    return m;
}

double Column_Flange_Tying(int n_rows, const double* F_row, int n_groups, const int* first, const int* last,
                           const double* F_group) {
    double sum = 0.0;
    for (int k = 0; k < n_rows; ++k) sum += F_row[k];
    double shortfall = 0.0;
    for (int g = 0; g < n_groups; ++g) {
        if (first[g] < 0 || last[g] < first[g] || last[g] >= n_rows) continue;
        double rows = 0.0;
        for (int k = first[g]; k <= last[g]; ++k) rows += F_row[k];
        const double F = F_group[g];
        if (F > 0.001 && F < rows) shortfall = std::max(shortfall, rows - F);
    }
    return sum - shortfall;
}

void Check_Element_Bending_Tension(SideCheck* c) {
    const ConnectionRecord* rec = c->rec;
    const ConnectionSide* s = c->side;
    FILE* list = c->list;
    c->l_eff_tstub = 0.0;
    Open_Subsection(c, "%s mit Biegung%s", c->name, c->level > 1 ? " (Gk 5)" : "");

    const ElementTStubModel model = Element_TStub_Model(c, Washer_Diameter(c));
    const ElementWeb web = Element_Web(c);
    EndPlateBendingComponent ep;
    EndPlateBendingComponent_Init(&ep);
    ep.notes = rec->notes;
    ep.normed = 0;
    ep.gamma_M0 = rec->safety.gamma_M0;
    ep.gamma_M2 = c->gamma_tension;
    Copy_Fastener(&s->fastener_a, &ep.bolt);
    if (c->element_material != nullptr) Copy_Material(c->element_material, &ep.end_plate.material);
    Copy_Material(&s->beam.material, &ep.beam_material);
    // The plate of the model: as long as the model along the web, as wide
    // as the element across it.
    ep.end_plate.t = c->t_el;
    ep.end_plate.b = model.length;
    ep.end_plate.l = 2.0 * c->b_h;
    // One model row of the half's bolts and its mirror across the web.
    ep.n_rows = 2;
    ep.n_group_rows = 2;
    ep.bolts_per_row = model.n_m;
    ep.row_bolts[0] = ep.row_bolts[1] = model.n_m;
    if (model.n_m == 4) ep.w_2 = model.p_m;
    ep.e_1 = Counted_Edge_Distance(c);
    ep.e_2 = model.e_1;
    ep.h_overhang = web.projection;
    ep.p[0] = 2.0 * (web.projection - ep.e_1) + web.t;
    // The web of the T-stub stands where the model has its tension flange;
    // the secondary beam's flanges do not act.
    ep.t_fb = web.t;
    ep.a_f = web.a;
    ep.b_fb = model.length;
    ep.t_wb = web.t;
    ep.a_w = web.a;
    ep.t_fb2 = 0.0;
    ep.h_b = ep.end_plate.l - ep.h_overhang;
    // The member behind the element.
    ep.t_fc = rec->support == kSupportColumnFlange ? rec->main_beam.t_fu : rec->main_beam.t_w;
    ep.b_fc = model.length;
    ep.welds_ignored = c->element == SideElement::EndPlate ? rec->method : 1;
    ep.last_row_at_free_edge = 1;
    ep.overhang_l_stub = 0;
    ep.tstub_method = 1;
    ep.auto_groups = 0;
    ep.only_row = 0;
    ep.use_f_u = c->eccs;
    ep.cleat_leg = c->element != SideElement::EndPlate;

    if (EndPlateBendingComponent_Check(&ep, list, 0, Component_Messages(c)) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    if (EndPlateBendingComponent_Calc(&ep, Formula_Stream(c), Component_Print_Level(c)) != 0) c->failed = 1;
    c->l_eff_tstub = ep.l_eff_row[0];
    const double N_Rd = 2.0 * c->n_z * ep.F_row[0] / model.n_m;
    const int k = Side_Add_Normal_Resistance(c, N_Rd);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = 2%s"), Print_Prefix, k,
                      Times_Sign);
        if (c->n_z != model.n_m) VuzWrt_Printf(list, "%d/%d%s", c->n_z, model.n_m, Times_Sign);
        VuzWrt_Printf(list, cp850("F╬\\t,ep,Rd,1╬r = %.1lf kN\n"), N_Rd * 0.001);
    }
}

void Check_Column_Flange_Bending(SideCheck* c) {
    const ConnectionRecord* rec = c->rec;
    const ConnectionSide* s = c->side;
    const SectionRecord& column = rec->main_beam;
    FILE* list = c->list;
    Open_Subsection(c, cp850("Stützenflansch (HT) mit Biegung%s"), c->level > 1 ? " (Gk 4)" : "", "");

    ColumnFlangeBendingComponent cf;
    ColumnFlangeBendingComponent_Init(&cf);
    cf.notes = rec->notes;
    cf.normed = 0;
    cf.gamma_M0 = rec->safety.gamma_M0;
    cf.gamma_M2 = c->gamma_tension;
    cf.t_wc = column.t_w;
    cf.column_flange.t = column.t_fu;
    cf.column_flange.b = column.b_fu;
    Copy_Material(&column.material, &cf.column_flange.material);
    if (column.rolled) {
        cf.s_c = column.r_u;
    } else {
        cf.s_c = column.weld_u ? 0.0 : column.a_u * kSqrt2;
    }
    cf.column_kind = 0;
    cf.connection_kind = kColumnFlangeEndPlate;
    const bool end_plate = c->element == SideElement::EndPlate;
    const double b = end_plate ? s->plates[kEndPlate].b : 2.0 * c->b_h;
    cf.b_ep = b;
    cf.t_ep = c->t_el;
    cf.n_rows = c->n_z;
    cf.n_group_rows = c->n_z;
    for (int k = 0; k + 1 < c->n_z && k < kMaxBoltRows; ++k) cf.p[k] = c->p_z[k + 1];
    cf.e_1s = 0.0;
    cf.bolts_per_row = 2;
    for (int k = 0; k < c->n_z && k < kMaxBoltRows; ++k) cf.row_bolts[k] = 2;
    Copy_Fastener(&s->fastener_a, &cf.bolt);
    cf.e_2s = (cf.column_flange.b - b) / 2.0 + Counted_Edge_Distance(c);
    if (c->n_x == 4 && list != nullptr) {
        VuzWrt_Printf(list, cp850("%s4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt.\n"),
                      Print_Prefix);
    }
    // The secondary beam's top flange, as the component takes a stiffener;
    // the flange is not stiffened by it.
    cf.stiffener.t = s->beam.t_fo;
    cf.stiffener.b = s->beam.b_fo;
    Copy_Material(&s->beam.material, &cf.stiffener.material);
    cf.e_st = s->beam.t_fo / 2.0 - s->ue_o - c->e_z;
    cf.tstub_method = 1;
    cf.auto_groups = 1;
    cf.group_eval = kGroupsListed;
    cf.use_f_u = c->eccs;

    if (ColumnFlangeBendingComponent_Check(&cf, list, 0, Component_Messages(c)) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    if (ColumnFlangeBendingComponent_Calc(&cf, Formula_Stream(c), Component_Print_Level(c)) != 0) c->failed = 1;
    const int rows = std::min(c->n_z, kMaxBoltRows);
    const double N_Rd = Column_Flange_Tying(rows, cf.F_row, std::max(rows - 1, 0), cf.group_first, cf.group_last,
                                            cf.F_groups);
    const int k = Side_Add_Normal_Resistance(c, N_Rd);
    if (list == nullptr) return;
    if (c->level > 1) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, "%s", cp850("╬H"));
        VuzWrt_Printf(list, "%s", cp850("Tragfähigkeit eines Stützenflanschs mit Biegung (gesamt)\n"));
        VuzWrt_SetIndent(VuzWrt_GetIndent() + 0.3);
        VuzWrt_Printf(list, cp850("%sN╬\\Rd,%d╬r = %.1lf kN\n"), Print_Prefix, k, N_Rd * 0.001);
        VuzWrt_SetIndent(VuzWrt_GetIndent() - 0.3);
    } else {
        VuzWrt_Printf(list, cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n"), Print_Prefix, k,
                      N_Rd * 0.001);
    }
}

double Web_Length_Per_Row(double l_eff, double l_on_plate, int n_z) {
    if (n_z < 1) return l_eff;
    return std::max(0.0, std::min(l_eff, l_on_plate / n_z));
}

void Check_Beam_Web_Tension(SideCheck* c) {
    const ConnectionSide* s = c->side;
    FILE* list = c->list;
    Open_Subsection(c, "%s", cp850("Trägersteg (NT) mit Zug"), "");
    BeamWebTensionComponent web;
    BeamWebTensionComponent_Init(&web);
    web.normed = 0;
    web.gamma_M0 = c->rec->safety.gamma_M0;
    web.gamma_M2 = c->gamma_tension;
    web.t_wb = s->beam.t_w;
    // The web carries the tension over the effective length of the
    // element's T-stub (none after its data error: the check then fails),
    // each row its share of the web that lies on the plate: the rows'
    // lengths may neither overlap nor reach past the beam (EN 1993-1-8
    // 6.2.6.8(2), the rows as one group).
    const double l_on_plate = End_Plate_On_Web(*s, false).length;
    web.b_eff_t_wb = Web_Length_Per_Row(c->l_eff_tstub, l_on_plate, c->n_z);
    if (list != nullptr && web.b_eff_t_wb < c->l_eff_tstub - 0.001) {
        VuzWrt_Printf(list, cp850("%sam Nebenträger anliegende Länge der Stirnplatte l = %.1lf mm\n"), Print_Prefix,
                      l_on_plate);
        VuzWrt_Printf(list,
                      cp850("%swirksame Breite je Schraubenreihe:  b╬\\eff,t,wb╬r = l / n╬\\z╬r = %.1lf / %d = "
                            "%.1lf mm < l╬\\eff,1╬r = %.1lf mm\n"),
                      Print_Prefix, l_on_plate, c->n_z, web.b_eff_t_wb, c->l_eff_tstub);
    }
    Copy_Material(&s->beam.material, &web.material);
    web.use_ultimate = c->eccs;
    if (BeamWebTensionComponent_Check(&web, list, 0, Component_Messages(c)) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    if (BeamWebTensionComponent_Calc(&web, Formula_Stream(c), Component_Print_Level(c)) != 0) c->failed = 1;
    const double N_Rd = c->n_z * web.F_t_wb_Rd;
    const int k = Side_Add_Normal_Resistance(c, N_Rd);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %d%sF╬\\t,wb,Rd╬r = %.1lf kN\n"),
                      Print_Prefix, k, c->n_z, Times_Sign, N_Rd * 0.001);
    }
}
