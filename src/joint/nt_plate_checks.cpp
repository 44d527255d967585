// The plate checks at the secondary beam (see nt_plate_checks.h).
//
//   gross shear   V_pl = h·t·f_y/(√3·γ_M0)            (ECCS: /1.27)
//   net shear     V_u = h_net·t·f_u/(√3·γ_M2)
//   block tearing V_eff = k·A_nt·f_u/γ_M2 + A_nv·f_y/(√3·γ_M0)   (EN 1993-1-8 3.10.2)
//   net tension   N_u = 0.9·A_net·f_u/γ_M2                       (EN 1993-1-1 6.2.3)
//
// A net section deducts each hole at its size across the section: the
// element's oversized or slotted holes, the web's normal ones.
//
// Lengths mm, forces N; printed in kN, cm² and cm³.

#include "joint/nt_plate_checks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/relation_signs.h"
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
#include "section/section_kinds.h"

namespace {

constexpr double kPresent = 0.001;
constexpr double kEccsGrossDivisor = 1.27;

void Open_Subsection(const NtPlateCheck* c, const char* format, const char* name, const char* suffix = "") {
    if (c->list == nullptr) return;
    VuzWrt_EndText(c->list);
    VuzWrt_Heading(c->list, 0, format, name, suffix);
}

void Data_Check_Error(NtPlateCheck* c) {
    c->failed = 1;
    Verdict_Record_Error(c->rec->verdict, c->s, cp850("Datencheck des Anschlusselements am Nebenträger"));
    Print_Data_Check_Refusal_Line(c->list);
}

void Shear_Total(const NtPlateCheck* c, int number, double) {
    if (c->list == nullptr) return;
    VuzWrt_Printf(c->list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r"), Print_Prefix, number);
}

void Normal_Total(const NtPlateCheck* c, int number) {
    if (c->list == nullptr) return;
    VuzWrt_Printf(c->list, cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r"), Print_Prefix, number);
}

void Value_kN(const NtPlateCheck* c, double value) {
    if (c->list == nullptr) return;
    if (value >= kNotLimited) {
        VuzWrt_Printf(c->list, cp850(" = ý\n"));
    } else {
        VuzWrt_Printf(c->list, " = %.1lf kN\n", value * 0.001);
    }
}

double Sum_Pitches(const double* d, int n) {
    double sum = 0.0;
    for (int k = 1; k < n; ++k) sum += d[k];
    return sum;
}

bool Has_Bolts(const NtPlateCheck* c) { return !c->hollow && c->n_z >= 1 && c->n_y >= 1; }

// The section types whose web the bolts pass through: the I-like types,
// the channels, the tees and the Z.
bool Has_Bolted_Web(int type) {
    const SectionKindRow* row = Section_Kind_Of_Type(type);
    if (row == nullptr) return false;
    return row->group == 4 || row->group == 11 || row->group == 12 || row->group == 14;
}

// The lengths of a tearing block.
struct TearingBlock {
    double l_nt = 0.0;   // tension length
    double l_nv = 0.0;   // net shear length, all its planes
    double l_gv = 0.0;   // gross shear length of one plane
    int planes = 1;      // shear planes
    // The length along the bolt column (the shear plane in the shear half,
    // the tension plane of a block torn out to an edge in the normal half):
    // the edge distance beyond the outer row (0: not printed), the sum of the
    // pitches and the holes it crosses.
    bool along_tension = false;
    double lead = 0.0;
    double pitches = 0.0;
    double holes = 0.0;
    double d_0 = 0.0;  // their size along the column
};

// The distances of the outer bolt rows to the top and the bottom edge: the
// element's own edges; the web's are the notch's where the beam is notched,
// else the beam's (the flange not counted: only the web's thickness resists).
struct RowEdges {
    double top = 0.0, bottom = 0.0;
};

RowEdges Row_Edges(const NtPlateCheck* c, NtPart part, bool notched_o, bool notched_u) {
    const ConnectionSide* s = c->side;
    const double sum_z = Sum_Pitches(c->d_z, c->n_z);
    if (part == NtPart::Element) return {c->d_z[0], c->h_p - c->d_z[0] - sum_z};
    return {s->ue_o + c->d_z[0] - (notched_o ? s->e_o : 0.0),
            c->h - s->ue_o - c->d_z[0] - sum_z - (notched_u ? s->e_u : 0.0)};
}

// The sizes of the holes a block's planes cross, across the columns (y) and
// along them (z): the element's oversized or slotted holes, the web's
// normal ones.
struct HoleSizes {
    double y = 0.0, z = 0.0;
};

HoleSizes Hole_Sizes(const NtPlateCheck* c, NtPart part) {
    if (part == NtPart::Web) return {c->d_0, c->d_0};
    return {c->d_0_y, c->d_0_z};
}

// Across the bolt columns, from the column farthest from the part's end to
// that end: the element's free end, the beam's end for the web.
double Across_Gross(const NtPlateCheck* c, NtPart part) {
    if (part == NtPart::Element) return c->d_y[0] + Sum_Pitches(c->d_y, c->n_y);
    return c->a_p - c->side->s - c->d_y[0];
}

double Across_Net(const NtPlateCheck* c, NtPart part) {
    return Across_Gross(c, part) - (c->n_y - 0.5) * Hole_Sizes(c, part).y;
}

// The length along the bolt column from the edge distance lead over all
// rows, less the holes it crosses (n_z - 0.5 of them, of size d_0).
void Set_Along(const NtPlateCheck* c, NtPart part, TearingBlock* b, double lead) {
    b->lead = lead;
    b->pitches = Sum_Pitches(c->d_z, c->n_z);
    b->holes = c->n_z - 0.5;
    b->d_0 = Hole_Sizes(c, part).z;
}

double Along(const TearingBlock& b) { return b.lead + b.pitches - b.holes * b.d_0; }

// Under a downward shear (V_z >= 0) the bolts push the element down and the
// web up; under uplift the other way round. The block tears out towards the
// edge they push to: its shear plane runs along the bolt column from the row
// farthest from that edge to the edge, its tension plane from that row to
// the part's end.
TearingBlock Shear_Block(const NtPlateCheck* c, NtPart part) {
    const RowEdges e = Row_Edges(c, part, c->side->notch_o, c->side->notch_u);
    const bool to_top = (part == NtPart::Web) == (c->V_z >= 0.0);
    TearingBlock b;
    b.l_nt = Across_Net(c, part);
    Set_Along(c, part, &b, to_top ? e.top : e.bottom);
    b.l_gv = b.lead + b.pitches;
    b.l_nv = Along(b);
    return b;
}

// The closed tear-outs under a tensile normal force, which pulls the element
// towards its free end and the web towards the beam's end: the tension plane
// crosses the rows at the column farthest from that end, the shear planes
// run along the rows to the end.
enum class NormalForm { BetweenRows, ToTop, ToBottom };

const char* Normal_Form_Text(NormalForm form) {
    switch (form) {
        case NormalForm::BetweenRows: return cp850("Ausriss zwischen den äußeren Schraubenreihen (zwei Scherflächen)");
        case NormalForm::ToTop: return cp850("Ausriss bis zum oberen Rand (eine Scherfläche)");
        case NormalForm::ToBottom: return cp850("Ausriss bis zum unteren Rand (eine Scherfläche)");
    }
    return "";
}

TearingBlock Normal_Block(const NtPlateCheck* c, NtPart part, NormalForm form, const RowEdges& e) {
    TearingBlock b;
    b.l_gv = Across_Gross(c, part);
    const double l_v = Across_Net(c, part);
    if (form == NormalForm::BetweenRows) {
        // The group between its outer rows, sheared along both.
        b.l_nt = Sum_Pitches(c->d_z, c->n_z) - (c->n_z - 1) * Hole_Sizes(c, part).z;
        b.planes = 2;
        b.l_nv = 2.0 * l_v;
        return b;
    }
    // Up to a free edge from the outer row on the other side, sheared
    // along that row alone.
    b.along_tension = true;
    Set_Along(c, part, &b, form == NormalForm::ToTop ? e.top : e.bottom);
    b.l_nt = Along(b);
    b.l_nv = l_v;
    return b;
}

// The forms a part can tear out in: always between its outer rows; to an
// edge where the edge is free across the block's tension plane: the
// element's and a flat bar's edges, a web's only where a notch reaches
// beyond the plane. Returns their number; e takes the edge distances.
int Normal_Forms(const NtPlateCheck* c, NtPart part, NormalForm* forms, RowEdges* e) {
    const ConnectionSide* s = c->side;
    const double reach = Across_Gross(c, part) - kPresent;
    const bool over_o = s->notch_o && s->a_o >= reach;
    const bool over_u = s->notch_u && s->a_u >= reach;
    *e = Row_Edges(c, part, over_o, over_u);
    const bool plate = part == NtPart::Element || c->flat_bar;
    int n = 0;
    forms[n++] = NormalForm::BetweenRows;
    if (plate || over_o) forms[n++] = NormalForm::ToTop;
    if (plate || over_u) forms[n++] = NormalForm::ToBottom;
    return n;
}

// The length of a tearing block and, where it runs along the bolt column,
// how it is made up.
void Print_Length(const NtPlateCheck* c, double length, const TearingBlock& b, bool along) {
    if (along && b.lead > 0.0) {
        VuzWrt_Printf(c->list, cp850(" = e + ▓p - %.1lf%sd╬\\0╬r = %.1lf + %.1lf - %.1lf%s%.1lf"), b.holes, Times_Sign,
                      b.lead, b.pitches, b.holes, Times_Sign, b.d_0);
    }
    VuzWrt_Printf(c->list, " = %.1lf mm\n", length);
}

// The two area lines of a tearing block: the tension area and the net shear
// area with their lengths (lengths named as the half names them).
void Print_Block_Areas(const NtPlateCheck* c, NtPart part, double t, const TearingBlock& b, const char* nt_name,
                       const char* nv_name) {
    if (c->list == nullptr || c->level < 2) return;
    const char* t_sub = part == NtPart::Element ? "p" : "w";
    VuzWrt_Printf(c->list, cp850("%sZug: A╬\\nt╬r = t╬\\%s╬r%s%s╬\\net╬r = %.2lf cm²,  %s╬\\net╬r"), Print_Prefix, t_sub,
                  Times_Sign, nt_name, b.l_nt * t * 0.01, nt_name);
    Print_Length(c, b.l_nt, b, b.along_tension);
    VuzWrt_Printf(c->list, cp850("%sSchub%s: A╬\\nv╬r = "), Print_Prefix, " netto");
    if (b.planes > 1) VuzWrt_Printf(c->list, "%d%s", b.planes, Times_Sign);
    VuzWrt_Printf(c->list, cp850("t╬\\%s╬r%s%s╬\\net╬r = %.2lf cm²,  %s╬\\net╬r"), t_sub, Times_Sign, nv_name,
                  b.l_nv * t * 0.01, nv_name);
    Print_Length(c, b.l_nv / b.planes, b, !b.along_tension);
}

struct PartValues {
    const char* name;
    double t, f_y, f_u;
    int factor;  // how often the value counts for the side
};

PartValues Part_Values(const NtPlateCheck* c, NtPart part) {
    if (part == NtPart::Element) return {c->part1, c->t_p, c->f_y, c->f_u, c->n_el};
    return {c->part2, c->t_w, c->f_y_w, c->f_u_w, 1};
}

// A plate in tension on its gross section or in compression (component 9);
// refused when the component's data check fails (0, red line printed).
double Plate_Component_Resistance(NtPlateCheck* c, NtPart part, bool tension, bool* refused) {
    const ConnectionSide* s = c->side;
    PlateComponent p;
    PlateComponent_Init(&p);
    p.normed = 0;
    p.gamma_M0 = c->gamma_M0;
    p.gamma_M2 = c->gamma_M2_normal;
    if (part == NtPart::Element) {
        p.t = c->t_p;
        p.b = c->h_p;
        p.material = c->type == kTypeFinPlate ? s->plates[kFinPlate].material : s->cleat.material;
    } else {
        p.t = c->t_w;
        p.b = c->h;
        p.material = s->beam.material;
    }
    p.b_net = p.b;
    p.with_tension = tension ? 1 : 0;
    p.with_compression = tension ? 0 : 1;
    // Compression of the plate on its full section: the resistance
    // A·f_y/γ_M0 of the classes below 4.
    p.section_class = 1;
    p.b_eff = p.b;
    if (PlateComponent_Check(&p, c->list, 0, 0) != 0) {
        Data_Check_Error(c);
        *refused = true;
        return 0.0;
    }
    PlateComponent_Calc(&p, c->list, c->level);
    return tension ? p.N_t_Rd : p.N_c_Rd;
}

// Section values of the element for the bending checks with lateral shear.
struct ElementSection {
    double A_v, A_shear, W_el, W_t;
};

ElementSection Element_Section(const NtPlateCheck* c) {
    const double r = std::fabs(c->V_y) > 0.01 && std::fabs(c->V_z) > 0.0 ? std::fabs(c->V_y / c->V_z) : 0.0;
    ElementSection e;
    const double A = c->h_p * c->t_p;
    e.A_v = A / (1.0 + r);
    e.A_shear = 2.0 / 3.0 * e.A_v;
    e.W_el = c->t_p > 0.0 ? (c->t_p * c->h_p * c->h_p / 6.0) / (1.0 + r * c->h_p / c->t_p) : 0.0;
    e.W_t = c->t_p * c->t_p * c->h_p / 3.0;
    return e;
}

}  // namespace

bool NtPlate_Setup(NtPlateCheck* c, ConnectionRecord* rec, CombinationResult* comb, int side, FILE* stream,
                   int results_level, int intermediate_results, int additional_info) {
    *c = NtPlateCheck{};
    GK_EXPECT(rec != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide* s = &rec->side[side];
    if (!s->present) return false;
    c->rec = rec;
    c->side = s;
    c->comb = comb;
    c->s = side;
    c->list = (stream != nullptr && results_level >= 1) ? stream : nullptr;
    c->level = results_level;
    c->inter = intermediate_results;
    c->info = additional_info;
    c->hollow = Side_Is_Hollow(s);
    c->eccs = rec->method == kMethodEccs;

    if (rec->type == kTypeCleatsBolted || (rec->type == kTypeCleatsBoltedWelded && c->hollow)) {
        c->type = kTypeCleatsBolted;
        c->part1 = c->hollow ? "T-Steg" : "Winkelschenkel 1";
        c->part2 = c->hollow ? "Hohlprofil (NT)" : cp850("Trägersteg (NT)");
        c->label = c->hollow ? "t" : "a1";
        c->n_s = c->hollow ? 0 : 2;
        // A T-stem in a hollow section is a single plate.
        c->n_el = c->hollow ? 1 : 2;
    } else if (rec->type == kTypeFinPlate) {
        c->type = kTypeFinPlate;
        if (rec->subcomponent_b) {
            c->part1 = "Anschlussblech";
            c->part2 = cp850("Nebenträger");
            c->label = "p";
        } else {
            c->part1 = "Fahnenblech";
            c->part2 = c->hollow ? "Hohlprofil (NT)" : cp850("Trägersteg (NT)");
            c->label = "F";
        }
        c->n_s = c->hollow ? 0 : 1;
        c->n_el = 1;
    } else {
        return false;
    }

    c->h_p = Side_Element_Height(c->type, s);
    c->a_p = Side_Element_Projection(c->type, s);
    c->t_p = Side_Element_Thickness_NT(c->type, s);
    const MaterialRecord& m = c->type == kTypeFinPlate ? s->plates[kFinPlate].material : s->cleat.material;
    c->f_y = m.fy;
    c->f_u = m.fu;
    if (c->type == kTypeCleatsBolted) {
        c->r_corner = s->cleat.rolled ? s->cleat.r_o : std::sqrt(2.0) * s->cleat.a_o;
    }
    c->t_w = s->beam.t_w;
    c->h = s->beam.h;
    c->A_vz = s->beam.A_vz;
    c->z_s = s->beam.z_s;
    c->f_y_w = s->beam.material.fy;
    c->f_u_w = s->beam.material.fu;
    c->flat_bar = s->beam.type == 1;
    c->web_plate = Has_Bolted_Web(s->beam.type);

    c->gamma_M0 = rec->safety.gamma_M0;
    c->gamma_M2 = rec->safety.gamma_M2;
    c->gamma_M2_normal = c->eccs ? kEccsGammaMu : c->gamma_M2;

    // Never beyond the distance lists (the bolt group refuses such a layout).
    c->n_z = std::clamp(s->n_z, 0, kLayoutSlots);
    c->n_y = std::clamp(s->n_y, 0, kLayoutSlots);
    c->d_z = s->d_z;
    c->d_y = s->d_y;
    const FastenerRecord& f = s->fastener_b;
    c->d_0 = f.d + f.clearance;
    // The element's holes as entered: an oversized hole d + Δd_groß both
    // ways, a slot its length d_L = d + Δd_groß in its direction (slots
    // "across" lie in y, "along" in z).
    c->d_0_y = Fastener_Hole_Extent(&f, 0);
    c->d_0_z = Fastener_Hole_Extent(&f, 1);
    if (comb != nullptr) {
        c->V_z = comb->V_z_Ed[side];
        c->V_y = comb->V_y_Ed[side];
        c->N = comb->N_Ed[side];
        c->M_t_Ed = comb->M_T_Ed[side];
    }
    return true;
}

// ---- Gross and net shear ----------------------------------------------------

bool NT_Gross_Shear_Element(NtPlateCheck* c, int number, double* V_Rd) {
    if (!c->eccs || c->hollow) return false;
    Open_Subsection(c, "%s mit Schub%s", c->part1, " (Brutto)");
    const double V_pl = Plate_Shear_Resistance(c->f_y, 0.0, c->t_p, c->h_p, 0.0, c->gamma_M0, 0.0, c->list,
                                               c->level, nullptr);
    *V_Rd = c->n_el * V_pl / kEccsGrossDivisor;
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = "), Print_Prefix, number);
        if (c->n_el == 2) VuzWrt_Printf(c->list, "%d%s", c->n_el, Times_Sign);
        VuzWrt_Printf(c->list, cp850("V╬\\Rd╬r"));
        if (std::fabs(kEccsGrossDivisor - 1.0) > 0.001) VuzWrt_Printf(c->list, "/%.2lf", kEccsGrossDivisor);
        VuzWrt_Printf(c->list, " = %.1lf kN\n", *V_Rd * 0.001);
    }
    return true;
}

bool NT_Net_Shear_Element(NtPlateCheck* c, int number, double* V_Rd) {
    if (!c->eccs || c->hollow) return false;
    Open_Subsection(c, "%s mit Schub (Netto)", c->part1);
    const double h_net = c->h_p - c->n_z * c->d_0_z;
    const double V_u = Plate_Shear_Resistance(0.0, c->f_u, c->t_p, 0.0, h_net, 0.0, c->gamma_M2, c->list, c->level,
                                              nullptr);
    *V_Rd = c->n_el * V_u;
    if (c->list != nullptr) {
        Shear_Total(c, number, *V_Rd);
        if (c->n_el == 2) VuzWrt_Printf(c->list, cp850(" = %d%sV╬\\Rd╬r"), c->n_el, Times_Sign);
        Value_kN(c, *V_Rd);
    }
    return true;
}

namespace {

// The distance of the bolt column nearest the beam's end from that end: the
// net section through the bolts lies there.
double Nearest_Column_From_Beam_End(const NtPlateCheck* c) {
    return c->a_p - c->side->s - c->d_y[0] - Sum_Pitches(c->d_y, c->n_y);
}

// What the shear area of the web is, beside the resistance line.
void Print_Web_Shear_Area(const NtPlateCheck* c, const NotchedWebShear& w) {
    if (w.notches == 0) {
        VuzWrt_Printf(c->list, cp850("A╬\\v╬r = A╬\\v,z╬r = %.2lf cm² (Querschnittswert)"), w.A_v * 0.01);
    } else if (w.notches == 2) {
        VuzWrt_Printf(c->list, cp850("A╬\\v╬r = h%st╬\\w╬r = %.2lf cm² (Steg zwischen den Ausklinkungen, h = %.1lf mm)"),
                      Times_Sign, w.A_v * 0.01, w.h);
    } else {
        VuzWrt_Printf(c->list, cp850("A╬\\v╬r = %.2lf cm² (T-Querschnitt neben der Ausklinkung %s, h╬\\T╬r = %.1lf mm)"),
                      w.A_v * 0.01, w.upper ? "oben" : "unten", w.h);
    }
}

}  // namespace

// The gross section shears where it is least: at a notch's end, the strip or
// tee the notch leaves there (EN 1993-1-1 6.2.6(3) on that section; a
// drilled corner takes its radius off, as in the notched-section check),
// since the shear force is the same along the beam's end.
bool NT_Gross_Shear_Web(NtPlateCheck* c, int number, double* V_Rd) {
    if (!c->eccs || c->hollow) return false;
    Open_Subsection(c, "%s mit Schub (Brutto)", c->part2);
    const NotchedWebShear w = Notched_Web_Shear(*c->side, 0.0, true);
    // A height A_v/t_w would name a web that the section does not have: the
    // area itself is the value.
    const double h = c->t_w > kPresent ? w.A_v / c->t_w : 0.0;
    *V_Rd = Plate_Shear_Resistance(c->f_y_w, 0.0, c->t_w, h, 0.0, c->gamma_M0, 0.0, nullptr, c->level, nullptr);
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list, cp850("%sSchubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%sγ╬\\M0╬r) = %.2lf kN"),
                      Print_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, *V_Rd * 0.001);
        if (c->level > 1 || w.notches > 0) {
            VuzWrt_Printf(c->list, ",  ");
            Print_Web_Shear_Area(c, w);
        }
        VuzWrt_Printf(c->list, "\n");
    }
    Shear_Total(c, number, *V_Rd);
    Value_kN(c, *V_Rd);
    return true;
}

// The net section through the bolts: where they lie in the notched length,
// the strip or tee left there less the holes.
bool NT_Net_Shear_Web(NtPlateCheck* c, int number, double* V_Rd) {
    if (!c->eccs || c->hollow) return false;
    if (c->list != nullptr) VuzWrt_Printf(c->list, "%s%s mit Schub (Netto):\n", Print_Prefix, c->part2);
    const double x = c->n_y >= 1 ? Nearest_Column_From_Beam_End(c) : 0.0;
    const NotchedWebShear w = Notched_Web_Shear(*c->side, x, false);
    if (c->list != nullptr && (c->level > 1 || w.notches > 0)) {
        VuzWrt_Printf(c->list, "%s", Print_Prefix);
        Print_Web_Shear_Area(c, w);
        VuzWrt_Printf(c->list, "\n");
    }
    const double h_net = (c->t_w > kPresent ? w.A_v / c->t_w : 0.0) - c->n_z * c->d_0;
    *V_Rd = Plate_Shear_Resistance(0.0, c->f_u_w, c->t_w, 0.0, h_net, 0.0, c->gamma_M2, c->list, c->level, nullptr);
    Shear_Total(c, number, *V_Rd);
    Value_kN(c, *V_Rd);
    return true;
}

// ---- Block tearing ----------------------------------------------------------

bool NT_Block_Tearing_Shear(NtPlateCheck* c, NtPart part, int number, double* V_Rd) {
    if (!Has_Bolts(c)) return false;
    if (part == NtPart::Web && !c->flat_bar && !c->web_plate) return false;
    const PartValues p = Part_Values(c, part);
    Open_Subsection(c, "%s mit Zug und Schub (Blockversagen)", p.name);
    const TearingBlock b = Shear_Block(c, part);
    Print_Block_Areas(c, part, p.t, b, "b", "h");
    const double V = Block_Tearing_Resistance(0, p.t, b.l_nt, b.l_nv, b.l_gv, p.f_y, p.f_u, c->gamma_M0, c->gamma_M2,
                                              c->list, Block_Tearing_Print_Level(c->level));
    *V_Rd = p.factor * V;
    if (c->list != nullptr) {
        Shear_Total(c, number, *V_Rd);
        if (p.factor == 2) VuzWrt_Printf(c->list, cp850(" = %d%sV╬\\eff,Rd╬r"), p.factor, Times_Sign);
        Value_kN(c, *V_Rd);
    }
    return true;
}

namespace {

// The normal force acts in the secondary beam's centroidal axis (as the bolt
// group distributes it): its distance below the centre of the bolt rows,
// both measured from the element's top edge.
struct NormalEccentricity {
    double z_0 = 0.0, z_bolts = 0.0, e = 0.0;
};

NormalEccentricity Normal_Eccentricity(const NtPlateCheck* c) {
    NormalEccentricity n;
    n.z_0 = c->z_s - c->side->ue_o;
    double z = 0.0;
    for (int k = 0; k < c->n_z; ++k) {
        z += c->d_z[k];
        n.z_bolts += z;
    }
    n.z_bolts /= c->n_z;
    n.e = n.z_0 - n.z_bolts;
    return n;
}

}  // namespace

// Off the bolts' centre the force loads them unequally and the block
// eccentrically: then only half its tension area counts (EN 1993-1-8
// 3.10.2(3)), in every form.
bool NT_Block_Tearing_Normal(NtPlateCheck* c, NtPart part, int number, double* N_Rd) {
    if (c->N <= 0.01 || !Has_Bolts(c)) return false;
    const PartValues p = Part_Values(c, part);
    Open_Subsection(c, "%s mit Zug und Schub (Blockversagen)", p.name);
    const NormalEccentricity ecc = Normal_Eccentricity(c);
    const int concentric = std::fabs(ecc.e) > kPresent ? 0 : 1;
    if (c->list != nullptr && !concentric) {
        VuzWrt_Printf(c->list,
                      cp850("%sNormalkraft außermittig zum Schwerpunkt der Schrauben: e╬\\z╬r = z╬\\s╬r - ü╬\\o╬r - "
                            "z╬\\Schr╬r = %.1lf - %.1lf - %.1lf = %.1lf mm\n"),
                      Print_Prefix, c->z_s, c->side->ue_o, ecc.z_bolts, ecc.e);
    }
    NormalForm forms[3];
    RowEdges e;
    const int n = Normal_Forms(c, part, forms, &e);
    // The form with the least resistance governs.
    TearingBlock blocks[3];
    double V_form[3];
    int g = 0;
    for (int i = 0; i < n; ++i) {
        blocks[i] = Normal_Block(c, part, forms[i], e);
        const TearingBlock& b = blocks[i];
        V_form[i] = Block_Tearing_Resistance(concentric, p.t, b.l_nt, b.l_nv, b.l_gv, p.f_y, p.f_u, c->gamma_M0,
                                             c->gamma_M2_normal, nullptr, 0);
        if (V_form[i] < V_form[g]) g = i;
    }
    if (c->list != nullptr) {
        VuzWrt_Printf(c->list, cp850("%smaßgebend: %s\n"), Print_Prefix, Normal_Form_Text(forms[g]));
        for (int i = 0; i < n && c->level >= 2; ++i) {
            if (i == g) continue;
            VuzWrt_Printf(c->list,
                          cp850("%snicht maßgebend: %s:  A╬\\nt╬r = %.1lf mm²,  A╬\\nv╬r = %.1lf mm²,  "
                                "V╬\\eff,Rd╬r = %.2lf kN\n"),
                          Print_Prefix, Normal_Form_Text(forms[i]), blocks[i].l_nt * p.t, blocks[i].l_nv * p.t,
                          V_form[i] * 0.001);
        }
    }
    const TearingBlock& b = blocks[g];
    Print_Block_Areas(c, part, p.t, b, "h", "b");
    const double V = Block_Tearing_Resistance(concentric, p.t, b.l_nt, b.l_nv, b.l_gv, p.f_y, p.f_u, c->gamma_M0,
                                              c->gamma_M2_normal, c->list, Block_Tearing_Print_Level(c->level));
    *N_Rd = p.factor * V;
    if (c->list != nullptr) {
        Normal_Total(c, number);
        if (p.factor == 2) VuzWrt_Printf(c->list, cp850(" = %d%sV╬\\eff,Rd╬r"), p.factor, Times_Sign);
        Value_kN(c, *N_Rd);
    }
    return true;
}

bool NT_Web_Tears_In_Shear(const ConnectionSide* s) {
    if (s == nullptr || s->n_z < 1) return false;
    return s->beam.type == 1 || Has_Bolted_Web(s->beam.type);
}

// ---- Bending of the element --------------------------------------------------

namespace {

// The distance from the support's face to the bolt column nearest to it:
// the element's projection less every horizontal distance of the layout.
double Nearest_Column_From_Support(const NtPlateCheck* c) {
    double x = c->a_p;
    for (int j = 0; j < c->n_y; ++j) x -= c->d_y[j];
    return x;
}

// ECCS: elastic bending at the support, needed only for a short element.
double Element_Bending_Eccs(NtPlateCheck* c, int number) {
    Open_Subsection(c, "%s mit Biegung", c->part1);
    double z = c->a_p - (c->n_y >= 1 ? c->d_y[0] : 0.0);
    if (c->n_y >= 2) {
        double sum = 0.0, run = 0.0;
        for (int j = 1; j < c->n_y; ++j) {
            run += c->d_y[j];
            sum += run;
        }
        z -= sum / c->n_y;
    }
    FILE* list = c->list;
    if (list != nullptr) {
        if (c->level >= 2) VuzWrt_Printf(list, cp850("%s╬SNachweis neben dem Hauptträger\n"), Print_Prefix);
        VuzWrt_Printf(list, cp850("%sb╬\\F╬r = %.1lf mm %s 2.73%sz = %.1lf mm"), Print_Prefix, c->h_p,
                      Decided_Sign_LE(c->h_p < 2.73 * z - 0.001, c->h_p, 2.73 * z), Times_Sign,
                      2.73 * z);
        if (c->level >= 2) VuzWrt_Printf(list, ",  z = %.1lf mm", z);
        VuzWrt_Printf(list, ":\n");
    }
    if (c->h_p >= 2.73 * z - 0.001) {
        Shear_Total(c, number, kNotLimited);
        Value_kN(c, kNotLimited);
        return kNotLimited;
    }
    double V = 0.0;
    if (z >= kPresent && c->gamma_M0 >= kPresent) {
        V = c->n_el * Elastic_Bending_Shear_Resistance(list, c->level >= 2 ? 1 : 0, c->t_p * c->h_p * c->h_p / 6.0,
                                                       z, c->f_y, c->gamma_M0);
    }
    if (list != nullptr) {
        Shear_Total(c, number, V);
        if (c->n_el == 2) VuzWrt_Printf(list, cp850(" = %d%sV╬\\Rd╬r"), c->n_el, Times_Sign);
        Value_kN(c, V);
    }
    return V;
}

// The net section of the element at its first bolt column. Its shear
// area: the holes of the lower half of the rows deducted with the full
// thickness. Its bending modulus: every hole's part in the tension zone,
// below the section's mid-height (EN 1993-1-1 6.2.5(4)), deducted with the
// full thickness, for the holed lower edge: a row across mid-height (the
// middle one of three, a single row) loses the lower part of its hole.
struct NetSection {
    bool formed = false;
    double A_net = 0.0, W_el_net = 0.0, A_shear = 0.0;
};

NetSection Element_Net_Section(const NtPlateCheck* c, double A_v) {
    NetSection n;
    const int holed = c->n_z / 2;
    const double h_p = c->h_p, t = c->t_p, d_0 = c->d_0_z;
    double A_net = A_v, A_bend = A_v, S = A_v * h_p / 2.0, I_top = A_v * (h_p * h_p / 12.0 + h_p * h_p / 4.0);
    bool in_tension = false;
    double z = 0.0;
    for (int k = 0; k < c->n_z; ++k) {
        z += c->d_z[k];
        if (k >= c->n_z - holed) A_net -= t * d_0;
        const double top = std::max(z - d_0 / 2.0, h_p / 2.0), bottom = z + d_0 / 2.0;
        if (bottom <= top) continue;
        const double l = bottom - top, a = t * l, z_a = (top + bottom) / 2.0;
        A_bend -= a;
        S -= a * z_a;
        I_top -= a * l * l / 12.0 + a * z_a * z_a;
        in_tension = true;
    }
    if (holed == 0 && !in_tension) return n;
    n.formed = true;
    n.A_net = A_net;
    if (A_bend > kPresent) {
        const double z_c = S / A_bend;
        if (h_p - z_c > kPresent) n.W_el_net = (I_top - A_bend * z_c * z_c) / (h_p - z_c);
    }
    n.A_shear = 2.0 / 3.0 * A_net;
    return n;
}

// The values above 0.001 and their minimum (0 when none).
double Minimum_Present(const double* v, int n, int* count) {
    double m = 0.0;
    *count = 0;
    for (int i = 0; i < n; ++i) {
        if (v[i] <= kPresent) continue;
        m = *count == 0 ? v[i] : std::min(m, v[i]);
        ++*count;
    }
    return m;
}

// " = min(a,b)" of two section values when both exist, then the result.
double Two_Section_Total(const NtPlateCheck* c, int number, double V_s, double V_t) {
    const double v[2] = {V_s, V_t};
    int count = 0;
    const double V = Minimum_Present(v, 2, &count);
    if (c->list != nullptr) {
        Shear_Total(c, number, V);
        if (count == 2) VuzWrt_Printf(c->list, " = min(%.2lf,%.2lf)", V_s * 0.001, V_t * 0.001);
        Value_kN(c, V);
    }
    return V;
}

// The net section's values, at results level 2 with intermediate results.
void Print_Net_Section_Values(const NtPlateCheck* c, const NetSection& n) {
    FILE* list = c->list;
    if (list == nullptr || !n.formed || c->level < 2 || !c->inter) return;
    // Under a lateral shear the values are those left for V_z beside it
    // (A/(1 + |V_y/V_z|), W_el likewise reduced), and the line says so.
    if (std::fabs(c->V_y) > 0.01 && std::fabs(c->V_z) > 0.0) {
        VuzWrt_Printf(list, cp850("%sQuerschnittswerte bei Lochabzug, wirksam für V╬\\z╬r neben V╬\\y╬r "
                                  "(|V╬\\y╬r/V╬\\z╬r| = %.3lf):  "),
                      Print_Prefix, std::fabs(c->V_y / c->V_z));
    } else {
        VuzWrt_Printf(list, cp850("%sQuerschnittswerte bei Lochabzug:  "), Print_Prefix);
    }
    if (n.W_el_net > kPresent) VuzWrt_Printf(list, cp850("W╬\\el╬r = %.2lf cm·"), n.W_el_net * 0.001);
    if (n.W_el_net > kPresent && n.A_net > kPresent) VuzWrt_Printf(list, ",  ");
    if (n.A_net > kPresent) VuzWrt_Printf(list, cp850("A = %.2lf cm²"), n.A_net * 0.01);
    VuzWrt_Printf(list, "\n");
}

// factor × the least of the sections' values above 0.001, printed as
// "min(...)" in their order, behind the factor where it is named (factor 0:
// none, 1).
double Sections_Total(const NtPlateCheck* c, int number, const double* v, int n, int factor) {
    int count = 0;
    const double V = std::max(factor, 1) * Minimum_Present(v, n, &count);
    FILE* list = c->list;
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = "), Print_Prefix, number);
        if (factor > 0) VuzWrt_Printf(list, "%d%s", factor, Times_Sign);
        if (count > 1) VuzWrt_Printf(list, "min(");
        bool first = true;
        for (int i = 0; i < n; ++i) {
            if (v[i] <= kPresent) continue;
            VuzWrt_Printf(list, "%s%.1lf", first ? "" : ",", v[i] * 0.001);
            first = false;
        }
        if (count > 1) VuzWrt_Printf(list, ")");
        VuzWrt_Printf(list, " = %.1lf kN\n", V * 0.001);
    }
    return V;
}

// Conventional: von Mises at the sections of the element.
double Element_Bending_Shear(NtPlateCheck* c, int number) {
    const ConnectionRecord* rec = c->rec;
    const ConnectionSide* s = c->side;
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Biegung und Schub", c->part1);
    const double V_z = std::fabs(c->V_z);
    const double e_y = c->hollow ? 0.0 : (c->t_p + c->t_w) / 2.0;
    const double e_z = c->z_s - s->ue_o - c->h_p / 2.0;
    const bool torsion_given = std::fabs(c->M_t_Ed) > kPresent;
    double M_t = torsion_given ? std::fabs(c->M_t_Ed) : std::fabs(e_y * c->V_z + c->V_y * e_z);
    // A cleat leg close to the beam web is held by it against twisting.
    if (c->type == kTypeCleatsBolted && !c->hollow && s->s < c->t_p + 0.001 + c->r_corner) M_t = 0.0;
    const double h_lever = V_z > 0.0 ? M_t / V_z : 0.0;
    const ElementSection section = Element_Section(c);
    const bool fin_hinged_at_beam = c->type == kTypeFinPlate && !rec->hinge_at_main_beam;

    // 1. The section at the secondary beam: with the hinge at the bolt group
    //    its lever is what lies between the bolts' centre and the beam's end.
    const double e = Side_Hinge_From_Face(rec, s);
    const double b = fin_hinged_at_beam ? e - s->s : s->s;
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%s╬SNachweis am Nebenträger bei b' = %.1lf mm"), Print_Prefix, b);
        if (M_t > kPresent) {
            VuzWrt_Printf(list, cp850(" (einschl. Exzentrizitätsmoment"));
            if (torsion_given) {
                VuzWrt_Printf(list, cp850(" M╬\\t,Ed╬r╬S = %.2lf kNm"), M_t * 1e-6);
            } else {
                const bool by_y = std::fabs(c->V_z * e_y) > 0.01, by_z = std::fabs(c->V_y * e_z) > 0.01;
                VuzWrt_Printf(list, " infolge ");
                if (by_y) VuzWrt_Printf(list, cp850("e╬\\y╬r╬S = %.1lf mm"), e_y);
                if (by_y && by_z) VuzWrt_Printf(list, ", ");
                if (by_z) VuzWrt_Printf(list, cp850("e╬\\z╬r╬S = %.1lf mm"), e_z);
            }
            VuzWrt_Printf(list, ")");
        }
        VuzWrt_Printf(list, "\n");
    }
    const double V_s1 = M_t > kPresent ? Elastic_Shear_Resistance(list, c->level, c->info, section.W_el, b, 0.0, section.W_t,
                                                                  h_lever, c->f_y, c->gamma_M0, cp850(",╠+Í"))
                                       : Elastic_Shear_Resistance(list, c->level, c->info, section.W_el, b, 0.0, 0.0, 0.0,
                                                                  c->f_y, c->gamma_M0, cp850(",╠"));
    const double V_t1 = Elastic_Shear_Resistance(list, c->level, c->info, 0.0, 0.0, section.A_shear, 0.0, 0.0, c->f_y,
                                                 c->gamma_M0, cp850(",Í"));
    if (list != nullptr && V_s1 < kPresent && V_t1 < kPresent) {
        VuzWrt_Printf(list, cp850("%sNachweis nicht erforderlich %s\n"), Print_Prefix, Mark_Note());
    }

    // 2. A hollow beam: the element is welded into it, nothing else to check.
    if (c->hollow) return Two_Section_Total(c, number, V_s1, V_t1);

    // 3. A fin plate with the hinge at the secondary beam: beside the weld,
    //    where the plate carries V·e, e from the bolts' centre to the weld.
    if (fin_hinged_at_beam) {
        if (list != nullptr) {
            VuzWrt_Printf(list, cp850("%s╬SNachweis neben der Schweißnaht bei b' = %.1lf mm\n"), Print_Prefix, e);
        }
        const double V_s2 = Elastic_Shear_Resistance(list, c->level, c->info, section.W_el, e, 0.0, section.W_t,
                                                     e_y, c->f_y, c->gamma_M0, cp850(",╠+Í"));
        const double V_t2 = Elastic_Shear_Resistance(list, c->level, c->info, 0.0, 0.0, section.A_shear, 0.0, 0.0, c->f_y,
                                                     c->gamma_M0, cp850(",Í"));
        // The net section through the bolt column nearest the weld, which
        // carries the moment of the bolts beyond it about the hinge: V times
        // the lever from the bolts' centre to that column (none for a single
        // column).
        const double b3 = std::max(0.0, e - Nearest_Column_From_Support(c));
        const NetSection n = Element_Net_Section(c, section.A_v);
        if (list != nullptr) {
            VuzWrt_Printf(list,
                          c->n_y >= 2 ? cp850("%s╬SNachweis in der dem Hauptträger nächsten vertikalen Schraubenreihe "
                                              "(Nettoquerschnitt, b' = %.1lf mm)\n")
                                      : cp850("%s╬SNachweis in der vertikalen Schraubenreihe (Nettoquerschnitt, "
                                              "b' = %.1lf mm)\n"),
                          Print_Prefix, b3);
        }
        Print_Net_Section_Values(c, n);
        const double V_s3 = Elastic_Shear_Resistance(list, c->level, c->info, n.formed ? n.W_el_net : section.W_el, b3,
                                                     0.0, section.W_t, e_y, c->f_y, c->gamma_M0, cp850(",╠+Í"));
        const double V_t3 = Elastic_Shear_Resistance(list, c->level, c->info, 0.0, 0.0,
                                                     n.formed ? n.A_shear : section.A_shear, 0.0, 0.0, c->f_y,
                                                     c->gamma_M0, cp850(",Í"));
        const double v[4] = {std::min(V_s2, static_cast<double>(FLT_MAX)), V_t2,
                             std::min(V_s3, static_cast<double>(FLT_MAX)), V_t3};
        return Sections_Total(c, number, v, 4, 0);
    }

    // 4. Two cleats, and a fin plate hinged at the main beam: the critical
    //    line through the bolt column nearest to the support. With the hinge
    //    at the face no bolt lies between it and that column, which carries
    //    the moment V·b' of the whole shear; past it the moment falls to what
    //    the outer bolts carry.
    const double b2 = Nearest_Column_From_Support(c);
    if (list != nullptr) {
        VuzWrt_Printf(list,
                      c->n_y >= 2 ? cp850("%s╬SNachweis in der dem Hauptträger nächsten vertikalen Schraubenreihe "
                                          "(maßgebende Risslinie bei b' = %.1lf mm)\n")
                                  : cp850("%s╬SNachweis in der ersten vertikalen Schraubenreihe (maßgebende "
                                          "Risslinie bei b' = %.1lf mm)\n"),
                      Print_Prefix, b2);
    }
    const NetSection n = Element_Net_Section(c, section.A_v);
    const double W_el = n.formed ? n.W_el_net : section.W_el;
    const double A_shear = n.formed ? n.A_shear : section.A_shear;
    Print_Net_Section_Values(c, n);
    const bool with_torsion = c->type == kTypeFinPlate;
    const double V_s2 = with_torsion ? Elastic_Shear_Resistance(list, c->level, c->info, W_el, b2, 0.0, section.W_t, e_y,
                                                                c->f_y, c->gamma_M0, cp850(",╠+Í"))
                                     : Elastic_Shear_Resistance(list, c->level, c->info, W_el, b2, 0.0, 0.0, 0.0,
                                                                c->f_y, c->gamma_M0, cp850(",╠"));
    const double V_t2 = Elastic_Shear_Resistance(list, c->level, c->info, 0.0, 0.0, A_shear, 0.0, 0.0, c->f_y,
                                                 c->gamma_M0, cp850(",Í"));
    const double v[4] = {std::min(V_s2, static_cast<double>(FLT_MAX)), V_t1, V_s1, V_t2};
    return Sections_Total(c, number, v, 4, c->n_el);
}

}  // namespace

bool NT_Element_Bending(NtPlateCheck* c, int number, double* V_Rd) {
    *V_Rd = c->eccs ? Element_Bending_Eccs(c, number) : Element_Bending_Shear(c, number);
    return true;
}

// ---- Buckling and the hollow section ------------------------------------------

bool NT_Element_Buckling(NtPlateCheck* c, int number, int bending_number, double V_bending, double* V_Rd) {
    if (!c->eccs) return false;
    const double z_F = Nearest_Column_From_Support(c);
    const double limit = c->t_p * 6.666666666666667 + 0.001;
    const bool may_buckle = z_F > limit;
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Beulen", c->part1);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sz╬\\F╬r = %.1lf mm %s t╬\\F╬r/0.15 = %.1lf mm:\n"), Print_Prefix, z_F,
                      Decided_Sign_GE(may_buckle, z_F, c->t_p / 0.15), c->t_p / 0.15);
    }
    if (may_buckle) {
        // Left to a verification of its own; never governs here.
        if (list != nullptr) {
            VuzWrt_Printf(list, cp850("%s%sBeulen ist gesondert zu untersuchen %s\n"), Print_Prefix, Remark_Prefix(c->rec->notes),
                          Mark_Note());
        }
        *V_Rd = kNotLimited;
        return true;
    }
    // Too short to buckle: the value stands in for the mode, it is none.
    c->no_buckling = 1;
    *V_Rd = V_bending;
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = V╬\\Rd,%d╬r"), Print_Prefix, number,
                      bending_number);
        Value_kN(c, V_bending);
    }
    return true;
}

void NT_Hollow_Connection(NtPlateCheck* c) {
    if (!c->hollow || c->list == nullptr) return;
    VuzWrt_EndText(c->list);
    VuzWrt_Heading(c->list, 0, "Anschluss des Hohlprofils");
    VuzWrt_Printf(c->list, cp850("%ss. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n"),
                  Print_Prefix);
}

// ---- Normal force -------------------------------------------------------------

bool NT_Normal_Force(NtPlateCheck* c, NtPart part, int number, double* N_Rd) {
    const bool tension = c->N > 0.01;
    if (!tension && c->N >= -0.01) return false;
    if (part == NtPart::Web && (c->hollow || !c->flat_bar)) return false;
    const PartValues p = Part_Values(c, part);
    bool refused = false;
    double N = 0.0;
    if (!tension) {
        Open_Subsection(c, "%s mit Druck", p.name);
        N = Plate_Component_Resistance(c, part, false, &refused);
    } else if (c->hollow) {
        Open_Subsection(c, "%s mit Zug", p.name);
        N = Plate_Component_Resistance(c, part, true, &refused);
    } else {
        Open_Subsection(c, "%s mit Zug (Netto)", p.name);
        const double b = part == NtPart::Element ? c->h_p : c->h;
        // The net section on the ultimate strength (EN 1993-1-1 6.2.3(2) b))
        // with the half's factor, as the block torn out in the same half.
        N = Plate_Tension_Resistance(0.0, p.f_u, p.t, b, b - c->n_z * Hole_Sizes(c, part).z, 0.9, 0, 0.0,
                                     c->gamma_M2_normal, c->list, c->level);
    }
    // Both cleats carry the normal force, as they carry it in block tearing
    // and bending: the value of one leg counts n_el times.
    *N_Rd = p.factor * N;
    // A plate refused by its data check has its red line in place of a result.
    if (c->list != nullptr && !refused) {
        Normal_Total(c, number);
        if (p.factor == 2) {
            VuzWrt_Printf(c->list, cp850(" = %d%sN╬\\%s,Rd╬r"), p.factor, Times_Sign, tension ? "t" : "c");
        }
        Value_kN(c, *N_Rd);
    }
    return true;
}

bool NT_Normal_Bending(NtPlateCheck* c, NtPart part, int number, double* N_Rd) {
    const bool tension = c->N > 0.01;
    if (c->eccs || (!tension && c->N >= -0.01)) return false;
    if (part == NtPart::Web && (c->hollow || !c->flat_bar || c->type != kTypeFinPlate || !tension)) return false;
    const PartValues p = Part_Values(c, part);
    const double e_y = c->type == kTypeFinPlate && !c->hollow ? (c->t_p + c->t_w) / 2.0 : 0.0;
    // The web carries the force in its own axis; only the element sits
    // beside the beam's centroid.
    const double e_z = part == NtPart::Element ? c->z_s - c->side->ue_o - c->h_p / 2.0 : 0.0;
    if (std::fabs(e_z) <= kPresent && std::fabs(e_y) <= kPresent) return false;
    const double b = part == NtPart::Element ? c->h_p : c->h;
    const double A = b * p.t, W_y = p.t * b * b / 6.0, W_z = b * p.t * p.t / 6.0;
    FILE* list = c->list;
    Open_Subsection(c, "%s mit Biegung", p.name);
    if (list != nullptr) {
        VuzWrt_Printf(list, cp850("%s╬SNachweis"), Print_Prefix);
        if (std::fabs(e_y) > kPresent) {
            VuzWrt_Printf(list, cp850(" einschl. Exzentrizitätsmoment infolge e╬\\y╬r╬S = %.1lf mm"), e_y);
        }
        VuzWrt_Printf(list, "\n");
    }
    const double N = p.factor * Elastic_Normal_Resistance(list, c->level, c->info, A, W_y, e_z, W_z, e_y, p.f_y,
                                                          c->gamma_M0);
    if (N < kPresent) {
        if (list != nullptr) {
            VuzWrt_Printf(list, cp850("%sNachweis nicht erforderlich %s\n"), Print_Prefix, Mark_Note());
        }
        return false;
    }
    *N_Rd = N;
    if (list != nullptr) {
        Normal_Total(c, number);
        if (p.factor == 2) VuzWrt_Printf(list, cp850(" = %d%sN╬\\Rd╬r"), p.factor, Times_Sign);
        Value_kN(c, N);
    }
    return true;
}
