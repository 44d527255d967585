// The plate and member checks of the connecting element at the main beam:
// gross and net shear, block tearing of the end plate, bending and shear,
// the secondary-beam web beside the weld and the element in compression
// (the tying checks in bending live in main_beam_tension.cpp).
//
//   gross shear    V_Rd = 2·l_p·t_p·f_y/(√3·γ_M0) / c_V       (ECCS: c_V 1.27)
//   net shear      V_Rd = 2·(l_p - n_z·d_0)·t_p·f_u/(√3·γ_M2)
//   block tearing  V_Rd = 2·(k·b_net·t_p·f_u/γ_M2 + h_net·t_p·f_y/(√3·γ_M0))  (EN 1993-1-8 3.10.2)
//                  of the end plate, and of the angle legs with k = 0.5
//   web at weld    V_Rd = h_w·t_w·f_y/(√3·γ_M0)                (EN 1993-1-1 6.2.6)
//   compression    N_Rd = 2·t_w,HT·l_p·min(f_y, f_y,HT)/γ_M0
//
// The factor 2 counts the two angle legs, or the two halves of the end plate
// or T-flange beside the secondary-beam web.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "component/column_web.h"
#include "component/plate_component.h"
#include "joint/elastic_plate_resistance.h"
#include "joint/notched_web.h"
#include "joint/side_check_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint_tension.h"
#include "material/fastener_spacing.h"
#include "material/plate_record.h"

namespace {

constexpr double kPresent = 0.001;

void Open_Subsection(const SideCheck* c, const char* format, const char* name, const char* suffix = "") {
    if (c->list == nullptr) return;
    VuzWrt_EndText(c->list);
    VuzWrt_Heading(c->list, 0, format, name, suffix);
}

// The stream handed to the plate formulas: none at results level 0.
FILE* Formula_Stream(const SideCheck* c) { return c->level != 0 ? c->list : nullptr; }

// The holes' size across the bolt columns (horizontal) and along them
// (vertical): an oversized hole's both ways, a slot's length in its
// direction, as the bearing takes them.
double Hole_Across(const SideCheck* c) { return Fastener_Hole_Extent(&c->side->fastener_a, 0); }
double Hole_Along(const SideCheck* c) { return Fastener_Hole_Extent(&c->side->fastener_a, 1); }

// The distance between the inner bolt columns on either side of the web,
// widened by one pitch for rows of four bolts.
double Inner_Gauge(const SideCheck* c) { return 2.0 * c->y_in + (c->n_x / 2 - 1) * c->p_x; }

// The plate long against its gauge (l_p ≥ 1.36·p_22) loads the block
// concentrically: the sign says how this was decided.
bool Plate_Long_Against_Gauge(double l_p, double p_22) { return l_p >= 1.36 * p_22 - 0.001; }

void Print_Gauge_Relation(const SideCheck* c, double p_22) {
    FILE* list = c->list;
    VuzWrt_Printf(list, cp850("%sl╬\\p╬r = %.1lf mm %s 1.36%sp╬\\22╬r = %.1lf mm"), Print_Prefix, c->h_el,
                  Decided_Sign_GE(Plate_Long_Against_Gauge(c->h_el, p_22), c->h_el, 1.36 * p_22), Times_Sign,
                  1.36 * p_22);
}

void Print_Gauge_Formula(const SideCheck* c, double p_22) {
    // With the values it takes: the inner columns' distance from the web and
    // the columns' pitch.
    VuzWrt_Printf(c->list,
                  cp850(",  p╬\\22╬r = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = 2%s%.1lf + %d%s%.1lf = %.1lf mm"),
                  Times_Sign, Times_Sign, Times_Sign, c->y_in, c->n_x / 2 - 1, Times_Sign, c->p_x, p_22);
}

// The net section through the bolt rows, both legs or halves:
// 2·(l_p - n_z·d_0)·t_p·f_u/(√3·γ_M2).
void Element_Net_Shear(SideCheck* c) {
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Schub (Netto)", c->name);
    const double h_net = c->h_el - c->n_z * Hole_Along(c);
    const double V_u = Plate_Shear_Resistance(0.0, c->f_u, c->t_el, 0.0, h_net, 0.0, c->rec->safety.gamma_M2,
                                              Formula_Stream(c), c->level, nullptr);
    const double V_net = 2.0 * V_u;
    const int k_net = Side_Add_Shear_Resistance(c, V_net);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\Rd╬r = %.1lf kN\n"),
                      Print_Prefix, k_net, Times_Sign, V_net * 0.001);
    }
}

// An end plate that runs past a notch's edge or beyond the beam's depth:
// the length that lies on the beam, which the checks beside it take.
void Print_Plate_On_Beam(const SideCheck* c) {
    if (c->list == nullptr) return;
    const PlateOnWeb on = End_Plate_On_Web(*c->side, false);
    if (on.length >= c->h_el - 0.01) return;
    VuzWrt_Printf(c->list, cp850("%sam Nebenträger anliegende Länge der Stirnplatte l = %.1lf mm < l╬\\p╬r = %.1lf mm "
                                 "(ab %.1lf mm unter Trägeroberkante)\n"),
                  Print_Prefix, on.length, c->h_el, on.top);
}

}  // namespace

void Check_Element_Gross_Net_Shear(SideCheck* c) {
    const double gamma_M0 = c->rec->safety.gamma_M0;
    FILE* list = c->list;
    // Gross section.
    Open_Subsection(c, "%s mit Schub%s", c->name, c->eccs ? " (Brutto)" : "");
    const double V = Plate_Shear_Resistance(c->f_y, 0.0, c->t_el, c->h_el, 0.0, gamma_M0, 0.0, Formula_Stream(c),
                                            c->level, nullptr);
    const double V_gross = c->c_gross > kPresent ? 2.0 * V / c->c_gross : 0.0;
    const int k = Side_Add_Shear_Resistance(c, V_gross);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\Rd╬r"), Print_Prefix, k,
                      Times_Sign);
        if (std::fabs(c->c_gross - 1.0) > 0.001) VuzWrt_Printf(list, "/%.2lf", c->c_gross);
        VuzWrt_Printf(list, " = %.1lf kN\n", V_gross * 0.001);
    }
    if (c->eccs) Element_Net_Shear(c);
}

namespace {

// The block of one angle leg, or of one half of the end plate beside the
// web, torn out along its inner bolt column (shear) and from that column to
// the side edge (tension), over `columns` columns. The bolts push the element
// up under a downward shear, so the block tears out upwards: shear from the
// lowest row to the top edge, tension across below that row (mirrored under
// uplift: from the top row to the bottom edge). Without a load case it is the
// shorter of the two.
struct HtBlock {
    double b_net = 0.0;   // tension length
    double h_brut = 0.0;  // shear length, gross
    double h_net = 0.0;   // shear length, net
    double e_end = 0.0;   // the end distance beyond the row the block starts from
    const char* end = "";  // its symbol
};

HtBlock Ht_Block(const SideCheck* c, int columns) {
    const double d_0 = Hole_Across(c);
    HtBlock b;
    b.b_net = (c->p_x - d_0) * (columns - 1) + (c->e_x - d_0 / 2.0);
    const bool down = c->comb != nullptr && c->V > 0.01;
    const bool up = c->comb != nullptr && c->V < -0.01;
    b.e_end = down ? c->e_z_u : up ? c->e_z : std::max(c->e_z, c->e_z_u);
    b.end = down ? cp850("e╬\\z,u╬r") : up ? cp850("e╬\\z,0╬r") : cp850("max(e╬\\z,0╬r, e╬\\z,u╬r)");
    b.h_brut = c->h_el - b.e_end;
    b.h_net = b.h_brut - (c->n_z - 0.5) * Hole_Along(c);
    return b;
}

// The heading and, from results level 2, the two area lines of the block.
void Print_Ht_Block(const SideCheck* c, int columns, const HtBlock& b) {
    FILE* list = c->list;
    if (list == nullptr) return;
    Open_Subsection(c, "%s mit Zug und Schub (Blockversagen)", c->name);
    if (c->level < 2) return;
    const double t_p = c->t_el;
    VuzWrt_Printf(list, cp850("%sZug: A╬\\nt╬r = t╬\\p╬r%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = e╬\\x,0╬r"), Print_Prefix,
                  Times_Sign, t_p * b.b_net * 0.01);
    if (columns <= 1) {
        VuzWrt_Printf(list, " - ");
    } else {
        VuzWrt_Printf(list, cp850(" + p╬\\x╬r - 3%s"), Times_Sign);
    }
    VuzWrt_Printf(list, cp850("d╬\\0╬r/2 = %.1lf mm\n%s"), b.b_net, Print_Prefix);
    VuzWrt_Printf(list, cp850("Schub: A╬\\nv╬r = t╬\\p╬r%sh╬\\net╬r = %.2lf cm²"), Times_Sign, t_p * b.h_net * 0.01);
    VuzWrt_Printf(list, cp850(",  h╬\\net╬r = l╬\\p╬r - %s - (n╬\\z╬r-0.5)%sd╬\\0╬r = %.1lf mm,  %s = %.1lf mm\n"), b.end,
                  Times_Sign, b.h_net, b.end, b.e_end);
}

// V_eff,Rd of the block, with its form and areas printed; the element's two
// legs or halves count twice.
void Add_Ht_Block_Resistance(SideCheck* c, int concentric, const HtBlock& b) {
    // Rows reaching into the holes or past the edge leave no block.
    const bool block = b.b_net > kPresent && b.h_net > kPresent;
    const double V_eff = block ? Block_Tearing_Resistance(concentric, c->t_el, b.b_net, b.h_net, b.h_brut, c->f_y,
                                                          c->f_u, c->rec->safety.gamma_M0, c->rec->safety.gamma_M2,
                                                          Formula_Stream(c), Block_Tearing_Print_Level(c->level))
                               : 0.0;
    const double V = 2.0 * V_eff;
    const int k = Side_Add_Shear_Resistance(c, V);
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\eff,Rd╬r = %.1lf kN\n"),
                      Print_Prefix, k, Times_Sign, V * 0.001);
    }
}

}  // namespace

void Check_AngleLeg_Net_Shear_Block_Tearing(SideCheck* c) {
    if (c->element != SideElement::AngleLeg || c->n_z < 1 || c->columns < 1) return;
    // The ECCS method has made the net section together with the gross one.
    if (!c->eccs) Element_Net_Shear(c);
    // The shear acts at the heel, off the bolt line, so only half the
    // tension area counts.
    const HtBlock b = Ht_Block(c, c->columns);
    Print_Ht_Block(c, c->columns, b);
    Add_Ht_Block_Resistance(c, 0, b);
}

void Check_EndPlate_Block_Tearing(SideCheck* c) {
    if (c->element != SideElement::EndPlate || c->n_x < 1 || c->n_z < 1) return;
    const int columns = c->n_x / 2;
    const HtBlock b = Ht_Block(c, columns);
    // A plate short against its bolt gauge bends about the web and loads the
    // block eccentrically (EN 1993-1-8 3.10.2 (3)), in either method; a
    // single row has no lever to do so.
    const double l_p = c->h_el;
    const double p_22 = Inner_Gauge(c);
    const int concentric = Plate_Long_Against_Gauge(l_p, p_22) || c->n_z == 1;
    Print_Ht_Block(c, columns, b);
    if (c->list != nullptr) {
        Print_Gauge_Relation(c, p_22);
        if (c->level >= 2) Print_Gauge_Formula(c, p_22);
        VuzWrt_Printf(c->list, cp850("  und  n╬\\z╬r = %d %s 1:\n"), c->n_z,
                      Informing_Sign_LE(static_cast<float>(c->n_z), 1.0f));
    }
    Add_Ht_Block_Resistance(c, concentric, b);
}

void Check_Element_Bending_Shear(SideCheck* c) {
    const double gamma_M0 = c->rec->safety.gamma_M0;
    // An end plate bends over the length that is welded to the beam: past a
    // notch's edge or beyond the beam's depth it stands free.
    const bool end_plate = c->element == SideElement::EndPlate;
    const double l_p = end_plate ? End_Plate_On_Web(*c->side, false).length : c->h_el;
    const double t_p = c->t_el;
    const double p_22 = Inner_Gauge(c);
    const double b = (p_22 - c->side->beam.t_w) / 2.0;
    const double W_el = l_p * l_p * t_p / 6.0;
    const double A_shear = 2.0 / 3.0 * l_p * t_p;
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Biegung und Schub", c->name);
    if (end_plate) Print_Plate_On_Beam(c);
    if (c->eccs) {
        if (list != nullptr) {
            Print_Gauge_Relation(c, p_22);
            if (c->level > 1) Print_Gauge_Formula(c, p_22);
            VuzWrt_Printf(list, ":\n");
        }
        if (l_p >= 1.36 * p_22 - 0.001) {
            // A deep plate against its bolt gauge needs no bending check.
            const int k = Side_Add_Shear_Resistance(c, kNotLimited);
            if (list != nullptr) {
                VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = ý\n"), Print_Prefix, k);
            }
            return;
        }
        const double V = Elastic_Bending_Shear_Resistance(Formula_Stream(c), c->level, W_el, b, c->f_y, gamma_M0);
        const int k = Side_Add_Shear_Resistance(c, 2.0 * V);
        if (list != nullptr) {
            VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%s%.2lf = %.1lf kN\n"),
                          Print_Prefix, k, Times_Sign, V * 0.001, 2.0 * V * 0.001);
        }
        return;
    }
    if (list != nullptr && c->level > 1) {
        VuzWrt_Printf(list,
                      cp850("%sb' = (w'-t╬\\w╬r)/2 = %.1lf mm,  w' = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = 2%s%.1lf + "
                            "%d%s%.1lf = %.1lf mm,  A = l╬\\p╬r%st╬\\p╬r%s2/3 = %.2lf cm²\n"),
                      Print_Prefix, b, Times_Sign, Times_Sign, Times_Sign, c->y_in, c->n_x / 2 - 1, Times_Sign, c->p_x,
                      p_22, Times_Sign, Times_Sign, A_shear * 0.01);
    }
    const double V_s = Elastic_Shear_Resistance(Formula_Stream(c), c->level, 0, W_el, b, 0.0, 0.0, 0.0, c->f_y,
                                                gamma_M0, cp850(",╠"));
    const double V_t = Elastic_Shear_Resistance(Formula_Stream(c), c->level, 0, 0.0, 0.0, A_shear, 0.0, 0.0, c->f_y,
                                                gamma_M0, cp850(",Í"));
    const double V = (V_s <= V_t || V_t <= kPresent) ? V_s : V_t;
    const int k = Side_Add_Shear_Resistance(c, 2.0 * V);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%s"), Print_Prefix, k, Times_Sign);
        if (V_t > kPresent) {
            VuzWrt_Printf(list, "min(%.2lf,%.2lf)", V_s * 0.001, V_t * 0.001);
        } else {
            VuzWrt_Printf(list, "%.2lf", V_s * 0.001);
        }
        VuzWrt_Printf(list, " = %.1lf kN\n", 2.0 * V * 0.001);
    }
}

void Check_Beam_Web_Shear_At_Weld(SideCheck* c) {
    const ConnectionSide* s = c->side;
    const SectionRecord& beam = s->beam;
    // The web shears beside the plate where the plate lies on it; the
    // conventional method leaves out the parts of the plate that lie in the
    // flange thicknesses as well.
    const double h_w = End_Plate_On_Web(*s, !c->eccs).length;
    Open_Subsection(c, "%s", cp850("Trägersteg (NT) mit Schub (neben der Schweißnaht)"));
    Print_Plate_On_Beam(c);
    const double V = Plate_Shear_Resistance(beam.material.fy, 0.0, beam.t_w, h_w, 0.0, c->rec->safety.gamma_M0, 0.0,
                                            Formula_Stream(c), c->level, nullptr);
    const int k = Side_Add_Shear_Resistance(c, V);
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %.1lf kN\n"), Print_Prefix, k,
                      V * 0.001);
    }
}

namespace {

// A column flange passes the compression on to the column's web, pressed
// across in its own plane: EN 1993-1-8 6.2.6.2 over the length the flange
// spreads the element's height to, b_eff,c,wc = l_p + 5 (t_fc + s), with ω
// of a one-sided joint (β = 1, 5.3(7)) and k_wc = 1 (the column's own
// axial stress is no part of this design; the list says the main member's
// resistance is not verified). The shear area leaves out the lower bound
// η h_w t_w (the smaller area, the smaller ω).
double Column_Web_Compression(SideCheck* c) {
    const SectionRecord& col = c->rec->main_beam;
    const bool right = c->s == kSideRight;
    const double t_fc = right ? col.t_fu : col.t_fo;
    const double s_o = col.rolled ? col.r_o : std::sqrt(2.0) * col.a_o;
    const double s_u = col.rolled ? col.r_u : std::sqrt(2.0) * col.a_u;
    const double s = right ? s_u : s_o;
    const double h_w = col.h - col.t_fo - col.t_fu;
    const double A_v = col.rolled ? h_w * col.t_w + (col.t_w + 2.0 * col.r_o) * col.t_fo / 2.0 +
                                        (col.t_w + 2.0 * col.r_u) * col.t_fu / 2.0 +
                                        (4.0 - M_PI) / 2.0 * (col.r_o * col.r_o + col.r_u * col.r_u)
                                  : h_w * col.t_w;
    const double d_w = h_w - s_o - s_u;
    const double f_y = col.material.fy;
    const double E = col.material.E > 0.0 ? col.material.E : 210000.0;
    const double b_eff = c->h_el + 5.0 * (t_fc + s);
    const double omega = Shear_Interaction_Omega(b_eff, col.t_w, A_v, 1.0, nullptr, 0);
    const double rho = Web_Buckling_Rho(b_eff, d_w, E, col.t_w, f_y, nullptr, 0);
    const SafetyFactorSet& g = c->rec->safety;
    const double F = std::min(omega * b_eff * col.t_w * f_y / g.gamma_M0,
                              omega * rho * b_eff * col.t_w * f_y / g.gamma_M1);
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list,
                      cp850("%sStützensteg mit Querdruck:  F╬\\c,wc,Rd╬r = ω%sb╬\\eff,c,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r%s"
                            "min(1/└╬\\M0╬r, ρ/└╬\\M1╬r) = %.2lf kN\n"),
                      Print_Prefix, Times_Sign, Times_Sign, Times_Sign, Times_Sign, F * 0.001);
        VuzWrt_Printf(c->list,
                      cp850("%s  b╬\\eff,c,wc╬r = l╬\\p╬r + 5%s(t╬\\fc╬r + s) = %.1lf + 5%s(%.1lf + %.1lf) = %.1lf mm,  "
                            "t╬\\wc╬r = %.1lf mm\n"),
                      Print_Prefix, Times_Sign, c->h_el, Times_Sign, t_fc, s, b_eff, col.t_w);
        VuzWrt_Printf(c->list,
                      cp850("%s  f╬\\y,wc╬r = %.1lf N/mm²,  A╬\\vc╬r = %.1lf mm²,  d╬\\wc╬r = %.1lf mm,  "
                            "ω = %.3lf (β = 1),  ρ = %.3lf\n"),
                      Print_Prefix, f_y, A_v, d_w, omega, rho);
        VuzWrt_Printf(c->list, cp850("%s  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf  (EC 3-1-8, 6.2.6.2)\n"), Print_Prefix,
                      g.gamma_M0, g.gamma_M1);
    }
    return F;
}

// Cleats welded to the secondary beam have no check of their legs there: the
// two legs at the secondary beam carry the compression to their heels on
// their own section, l_p high and t_1 thick each (EN 1993-1-1 6.2.4).
double Cleat_Legs_Compression(SideCheck* c) {
    const double t_1 = c->side->cleat.t_w;
    const double N = 2.0 * c->h_el * t_1 * c->f_y / c->rec->safety.gamma_M0;
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list,
                      cp850("%sWinkelschenkel am Nebenträger:  N╬\\c,a1,Rd╬r = 2%sl╬\\p╬r%st╬\\1╬r%sf╬\\y╬r / "
                            "└╬\\M0╬r = 2%s%.1lf%s%.1lf%s%.1lf / %.2lf = %.2lf kN\n"),
                      Print_Prefix, Times_Sign, Times_Sign, Times_Sign, Times_Sign, c->h_el, Times_Sign, t_1,
                      Times_Sign, c->f_y, c->rec->safety.gamma_M0, N * 0.001);
    }
    return N;
}

}  // namespace

void Check_Element_Compression(SideCheck* c) {
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Druck", c->name);
    // The element presses against the main-beam web over a strip twice the
    // web's thickness wide; both steels meet in that strip, so it yields at
    // the weaker one's f_y (the element's alone would overrate a web of a
    // weaker grade).
    const double f_y = std::min(c->f_y, c->rec->main_beam.material.fy);
    PlateComponent p;
    PlateComponent_Init(&p);
    p.normed = 0;
    p.gamma_M0 = c->rec->safety.gamma_M0;
    if (c->element_material != nullptr) p.material = *c->element_material;
    p.material.user_values = 1;
    p.material.fy1 = p.material.fy2 = p.material.fy3 = f_y;
    p.material.fu1 = p.material.fu2 = p.material.fu3 = c->f_u;
    p.t = 2.0 * c->rec->main_beam.t_w;
    p.b = c->h_el;
    p.b_net = p.b;
    p.with_compression = 1;
    p.section_class = 1;
    p.b_eff = p.b;
    const int messages = c->level > 0 && c->inter;
    if (PlateComponent_Check(&p, list, messages, 0) != 0) {
        if (list != nullptr) Print_Data_Check_Error_Line(list, c->rec->verdict, "");
        c->failed = 1;
        return;
    }
    if (PlateComponent_Calc(&p, Formula_Stream(c), c->level > 1 ? 1 : 0) != 0) c->failed = 1;
    double N = p.N_c_Rd;
    if (c->rec->support == kSupportColumnFlange) N = std::min(N, Column_Web_Compression(c));
    if (c->rec->type == kTypeCleatsBoltedWelded && c->element == SideElement::AngleLeg)
        N = std::min(N, Cleat_Legs_Compression(c));
    const int k = Side_Add_Normal_Resistance(c, N);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n"), Print_Prefix, k,
                      N * 0.001);
    }
}
