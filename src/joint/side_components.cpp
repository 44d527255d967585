// The flow of the side checks at the main beam: the element and the method
// constants, the geometry and bolt coordinates, the loads, the point cross-
// section (contact pressure or the elastic group), the shear half and the
// normal-force half with their summaries. The checks themselves live in
// their own files (main_beam_bolts, main_beam_bearing, contact_pressure,
// required_thickness, main_beam_plate_checks).
//
// Bolt coordinates (figure of one end plate, seen from the secondary beam):
//
//        -y_out  -y_in      y_in   y_out        z (down from the top edge)
//          o       o    |    o       o          row 0: z = e_z
//          o       o    |    o       o          row k: z = z_(k-1) + p_z,k
//                    web axis (y = 0)
//
// Angle cleats keep the columns of one angle only (y_out and, with four
// bolts a row, y_out - p_x).

#include "joint/side_components.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "component/bolt_group.h"
#include "joint/contact_point_group.h"
#include "joint/contact_pressure.h"
#include "joint/side_check_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"

namespace {

void Set_Tabs_mm(std::initializer_list<double> mm) {
    double cm[8];
    int n = 0;
    for (double v : mm) {
        if (n < 8) cm[n++] = v / 10.0;
    }
    VuzWrt_SetTabs(2, nullptr, cm, n);
}

// Opens a numbered chapter at the report's heading level and raises it.
void Open_Chapter(FILE* list, const char* text) {
    VuzWrt_EndText(list);
    VuzWrt_Heading(list, Report_Heading_Level, "%s", text);
    ++Report_Heading_Level;
    VuzWrt_AddSpaceBefore(0.3);
}

const char* Support_Genitive(int support) {
    switch (support) {
        case kSupportBeamWeb: return cp850("Trägerstegs");
        case kSupportColumnFlange: return cp850("Stützenflanschs");
        default: return "Blechs";
    }
}

// The layouts the per-bolt results and the row table can hold.
bool Layout_Fits(const ConnectionSide* side) {
    return side->n_z_ht >= 0 && side->n_x_ht >= 0 && side->n_z_ht <= kLayoutMaxRows &&
           side->n_z_ht * side->n_x_ht <= kBoltsPerSideMax;
}

// The point cross-section: contact pressure decides the reference of the bolt
// forces; the group's unresisted eccentricity moment is noted. Returns false
// when the ECCS group cannot take the moment (the side then fails).
bool Point_Cross_Section(SideCheck* c) {
    const bool print = c->list != nullptr && c->mode == kSideModeNormal;
    if (print) Set_Tabs_mm({10, 23, 36, 51, 66});
    if (c->element != SideElement::EndPlate && !c->rec->no_contact_pressure) Check_Contact_Pressure(c);

    double rest = 0.0;
    if (c->contact) {
        double T_y[kSideBoltsMax], T_z[kSideBoltsMax], T[kSideBoltsMax];
        rest = Contact_Point_Forces(c->n, c->y, c->z, c->V_y, c->V, c->y_V, c->z_V, c->y_0,
                                    Contact_Point_z(c, c->h_D), T_y, T_z, T);
    } else {
        Bolt_Group_Elastic(c->n, c->y, c->z, nullptr, c->V_y, c->V, 0.0, c->y_V, c->z_V, -1, kGroupMomentBoth,
                           nullptr, nullptr, &rest, nullptr, 0);
    }
    if (std::fabs(rest) > std::fabs(c->M_rest)) c->M_rest = rest;

    if (print) {
        VuzWrt_Printf(c->list, "%sPunktequerschnitt:\n", Print_Prefix);
        if (c->inter) {
            for (int i = 0; i < c->n; ++i) {
                const int header = (i == 0 && c->level >= 2) ? 1 : 0;
                double T_y = 0.0, T_z = 0.0;
                if (c->contact) {
                    Bolt_Group_About_Contact_Point(c->n, c->y, c->z, i, &T_y, c->V_y, c->V, c->y_V, c->z_V, c->y_0,
                                                   Contact_Point_z(c, c->h_D), &T_z, nullptr, c->list,
                                                   header ? kContactGroupHeader : 0);
                } else {
                    Bolt_Group_Elastic(c->n, c->y, c->z, nullptr, c->V_y, c->V, 0.0, c->y_V, c->z_V, i,
                                       kGroupMomentBoth, &T_y, &T_z, nullptr, c->list, header);
                }
            }
        }
    }

    if (std::fabs(c->M_rest) > 0.001) {
        if (c->eccs) return false;
        c->eccentric = 1;
        if (print) {
            VuzWrt_Printf(c->list, cp850("%s ê  Nachweis der Torsion im Anschlussblech am Nebenträger\n"),
                          Print_Prefix);
        }
        double& stored = c->comb->M_T_Ed[c->s];
        if (std::fabs(c->M_rest) > std::fabs(stored)) stored = c->M_rest;
    }
    return true;
}

// The smallest numbered resistance above 0.001 (below the unlimited value
// for the normal force); its number into k, 0 when none qualified.
double Governing(const double* values, int count, double start, bool below_unlimited, int* k) {
    double best = start;
    *k = 0;
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (v <= 0.001) continue;
        if (below_unlimited && v >= kNotLimited) continue;
        if (v < best) {
            best = v;
            *k = i + 1;
        }
    }
    return best;
}

void Shear_Half(SideCheck* c) {
    const bool chapter = c->list != nullptr && c->mode == kSideModeNormal;
    if (chapter) {
        Set_Tabs_mm({10, 25, 40, 55, 70});
        Open_Chapter(c->list, cp850("Querkrafttragfähigkeit"));
    }
    if (c->mode == kSideModeNormal) {
        Check_Bolts_In_Shear_HT(c);
        Check_Bolt_Bearing_HT(c, BearingPlate::Element);
    }
    const bool member_in_mode_1 =
        c->mode == kSideModeRequiredThickness && c->element != SideElement::EndPlate && c->comb != nullptr;
    if ((c->mode == kSideModeNormal && !c->rec->subcomponent_a) || member_in_mode_1) {
        Check_Bolt_Bearing_HT(c, BearingPlate::Member);
        if (c->mode == kSideModeRequiredThickness) {
            Required_Thickness_Per_Bolt(c);
            return;
        }
    }
    if (c->mode != kSideModeNormal) return;
    const bool end_plate = c->element == SideElement::EndPlate;
    if ((!end_plate && !c->eccentric) || c->eccs) Check_Element_Gross_Net_Shear(c);
    if (end_plate) Check_EndPlate_Block_Tearing(c);
    Check_AngleLeg_Net_Shear_Block_Tearing(c);
    if (end_plate || c->eccentric) Check_Element_Bending_Shear(c);
    if (end_plate) Check_Beam_Web_Shear_At_Weld(c);

    if (!c->failed) {
        int k = 0;
        double V = Governing(c->V_Rd, c->nV, kNotLimited, false, &k);
        // Without any resistance the side's shear resistance is not determined.
        c->side->V_Rd_HT = k > 0 ? V : 0.0;
        // A resistance whose line reads 0.0 kN is the minimum, and the side
        // has none to hold the load against.
        const int zero = Verdict_Least_Shown_Zero(c->V_Rd, c->nV);
        if (zero > 0) {
            k = zero;
            V = c->V_Rd[zero - 1];
            c->side->V_Rd_HT = -1.0;
        }
        if (k > 0 && c->list) {
            VuzWrt_EndText(c->list);
            VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Heading(c->list, 0, cp850("Querkrafttragfähigkeit: min V╬\\Rd,%s╬r = V╬\\Rd,%d╬r = %.1lf kN"),
                           c->sub, k, V * 0.001);
        }
    }
    if (chapter) --Report_Heading_Level;
}

void Normal_Force_Half(SideCheck* c) {
    bool tension = true;
    if (c->comb) {
        if (c->N < -0.01) tension = false;
        else if (!(c->N > 0.01)) return;
    }
    if (c->list) {
        VuzWrt_EndText(c->list);
        VuzWrt_Heading(c->list, Report_Heading_Level, "%s", cp850("Normalkrafttragfähigkeit"));
        ++Report_Heading_Level;
        if (tension && c->eccs) {
            VuzWrt_Printf(c->list, cp850("%s╬SSicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = %.2lf\n"), Print_Prefix,
                          c->gamma_tension);
        }
        VuzWrt_AddSpaceBefore(0.3);
    }
    if (!tension) {
        Check_Element_Compression(c);
    } else {
        if (c->comb || c->eccs) Check_Bolts_In_Tension_HT(c);
        Check_Element_Bending_Tension(c);
        if (c->rec->support == kSupportColumnFlange) Check_Column_Flange_Bending(c);
        if (c->element == SideElement::EndPlate) Check_Beam_Web_Tension(c);
    }
    if (c->list) --Report_Heading_Level;

    if (c->failed) return;
    int k = 0;
    double N = Governing(c->N_Rd, c->nN, kNotLimited, true, &k);
    c->side->N_Rd_HT = k > 0 ? N : 0.0;
    const int zero = Verdict_Least_Shown_Zero(c->N_Rd, c->nN);
    if (zero > 0) {
        k = zero;
        N = c->N_Rd[zero - 1];
        c->side->N_Rd_HT = -1.0;
    }
    if (k > 0 && c->list) {
        VuzWrt_EndText(c->list);
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Heading(c->list, 0, cp850("%stragfähigkeit: min N╬\\Rd,%s╬r = N╬\\Rd,%d╬r = %.1lf kN"),
                       tension ? "Zug" : "Druck", c->sub, k, N * 0.001);
    }
}

// The steps after the element is known; returns the result of the call.
int Run_Side(SideCheck* c, int no_normal_force) {
    if (c->list && c->element != SideElement::EndPlate) {
        char heading[120];
        if (c->mode == kSideModeNormal) {
            std::snprintf(heading, sizeof heading, "%s",
                          c->element == SideElement::AngleLeg ? cp850("Winkelschenkel am Hauptträger")
                                                              : cp850("T-Flansch am Hauptträger"));
        } else {
            std::snprintf(heading, sizeof heading, "Erforderliche Blechdicke des %s",
                          Support_Genitive(c->rec->support));
        }
        Open_Chapter(c->list, heading);
    }
    Derive_Side_Geometry(c);

    bool shear = true;
    if (c->comb == nullptr) {
        shear = c->eccs != 0;
    } else {
        c->V_Ed = c->comb->V_z_Ed[c->s];
        c->V = c->V_Ed;
        c->V_y = c->comb->V_y_Ed[c->s];
        c->N = c->comb->N_Ed[c->s];
        if (c->element == SideElement::AngleLeg) {
            c->V /= 2.0;
            c->V_y /= 2.0;
        }
        // A load case without shear runs no shear checks, in either method:
        // V_Ed / U would be 0/0, no resistance.
        if (std::fabs(c->V_y) < 0.01 && std::fabs(c->V) < 0.01) shear = false;
        if (shear && !Point_Cross_Section(c)) return 1;
    }
    if (shear) {
        Shear_Half(c);
        if (c->mode == kSideModeRequiredThickness) return c->failed;
    }
    if (c->mode == kSideModeRequiredThickness) return 0;
    if (c->comb == nullptr && no_normal_force) return c->failed;
    Normal_Force_Half(c);
    return c->failed;
}

}  // namespace

// Element, names and method constants; false for a side without element at
// the main beam.
bool Choose_Side_Element(SideCheck* c) {
    const int type = c->rec->type;
    if (type == kTypeEndPlate) {
        c->element = SideElement::EndPlate, c->name = "Stirnplatte", c->sub = "p";
    } else if (Side_Is_Hollow(c->side)) {
        c->element = SideElement::TFlange, c->name = "T-Flansch", c->sub = "t";
    } else if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) {
        c->element = SideElement::AngleLeg, c->name = "Winkelschenkel 2", c->sub = "a2";
    } else {
        return false;
    }
    c->eccs = c->rec->method == kMethodEccs ? 1 : 0;
    c->gamma_tension = c->eccs ? kEccsGammaMu : c->rec->safety.gamma_M2;
    c->c_group = c->eccs ? 0.8 : 1.0;
    c->c_gross = c->eccs ? 1.27 : 1.0;
    return true;
}

void Derive_Side_Geometry(SideCheck* c) {
    const int type = c->rec->type;
    const ConnectionSide* sd = c->side;
    c->h_el = Side_Element_Height(type, sd);
    c->projection = Side_Element_Projection(type, sd);
    c->b_h = Side_Element_HalfWidth(type, sd);
    c->t_el = Side_Element_Thickness_HT(type, sd);
    c->element_material = c->element == SideElement::EndPlate ? &sd->plates[kEndPlate].material : &sd->cleat.material;
    c->f_y = c->element_material->fy;
    c->f_u = c->element_material->fu;

    c->n_z = sd->n_z_ht;
    c->n_x = sd->n_x_ht;
    c->e_z = sd->e_z_ht[0];
    c->p_z = sd->e_z_ht;
    c->e_x = sd->e_x0_ht;
    c->p_x = sd->p_x_ht;
    double pitches = 0.0;
    for (int k = 1; k < c->n_z; ++k) pitches += c->p_z[k];
    c->e_z_u = c->h_el - c->e_z - pitches;
    c->y_out = c->b_h - c->e_x;
    c->y_in = c->n_x >= 3 ? c->y_out - c->p_x : c->y_out;
    c->columns = c->element == SideElement::AngleLeg ? c->n_x / 2 : c->n_x;
    c->n_tot = c->n_z * c->n_x;

    // Spacings from one column to the next, inwards (and across the web).
    double spacing[3] = {c->p_x, 0.0, 0.0};
    int spacings = 1;
    if (c->element != SideElement::AngleLeg) {
        if (c->n_x <= 2) {
            spacing[0] = 2.0 * c->y_out;
        } else {
            spacing[1] = 2.0 * c->y_in, spacing[2] = c->p_x, spacings = 3;
        }
    }
    c->n = 0;
    double z = c->e_z;
    for (int row = 0; row < c->n_z; ++row) {
        if (row > 0) z += c->p_z[row];
        double y = c->y_out;
        for (int col = 0; col < c->columns && c->n < kSideBoltsMax; ++col) {
            if (col > 0) y -= spacing[(col - 1) % spacings];
            c->y[c->n] = y;
            c->z[c->n] = z;
            ++c->n;
        }
    }
    if (c->element == SideElement::AngleLeg) {
        c->y_V = sd->beam.t_w / 2.0 + Side_Element_Thickness_NT(type, sd) / 2.0;
        c->y_0 = c->y_in + (c->n_x > 2 ? c->p_x / 2.0 : 0.0);
    } else {
        c->y_V = 0.0;
        c->y_0 = 0.0;
    }
    c->z_V = sd->beam.z_s + sd->e_z_w - sd->ue_o;
}

namespace {

// A numbered resistance of the checks at the main beam is a result of the
// load case being designed: one of 0 or one that could not be determined
// fails it, whether or not the minimum takes it.
void Record_Side_Resistance(const SideCheck* c, const char* format, int number, double value) {
    if (c->mode != kSideModeNormal) return;
    char check[kVerdictCheckName];
    std::snprintf(check, sizeof check, format, number);
    // Its list line shows it in kN to one decimal: below 50 N it reads 0.0 kN,
    // a part that carries nothing to the reader, and fails as one.
    Verdict_Record_Shown_Resistance(c->rec->verdict, c->s, check, value, kVerdictLeastShownKilonewtons);
}

}  // namespace

int Side_Add_Shear_Resistance(SideCheck* c, double V_Rd) {
    if (c->nV >= kSideShearChecks) return 0;
    c->V_Rd[c->nV++] = V_Rd;
    Record_Side_Resistance(c, cp850("Querkrafttragfähigkeit V╬\\Rd,%d╬r am Hauptträger"), c->nV, V_Rd);
    return c->nV;
}

int Side_Add_Normal_Resistance(SideCheck* c, double N_Rd) {
    if (c->nN >= kSideNormalChecks) return 0;
    c->N_Rd[c->nN++] = N_Rd;
    Record_Side_Resistance(c, cp850("Normalkrafttragfähigkeit N╬\\Rd,%d╬r am Hauptträger"), c->nN, N_Rd);
    return c->nN;
}

void Side_Print_Data_Check_Error(const SideCheck* c) {
    Verdict_Record_Error(c->rec->verdict, c->s, cp850("Datencheck am Hauptträger"));
    Print_Data_Check_Refusal_Line(c->list);
}

void Side_Update_U_v(SideCheck* c, double U) {
    if (c->comb == nullptr) return;
    double& stored = c->comb->U_v[c->s];
    if (!Verdict_Not_Determinable(stored) && (U > stored || Verdict_Not_Determinable(U))) stored = U;
}

double Side_Bolt_Force_Vertical(const SideCheck* c, int i, double* T_y, double* T_z) {
    *T_y = 0.0;
    *T_z = 0.0;
    if (c->contact) {
        return Bolt_Group_About_Contact_Point(c->n, c->y, c->z, i, T_y, 0.0, c->V, c->y_V, c->z_V, c->y_0,
                                              Contact_Point_z(c, c->h_D), T_z, nullptr, nullptr, 0);
    }
    return Bolt_Group_Elastic(c->n, c->y, c->z, nullptr, 0.0, c->V, 0.0, c->y_V, c->z_V, i, kGroupMomentBoth, T_y,
                              T_z, nullptr, nullptr, 0);
}

int Check_SideComponents(ConnectionRecord* rec, CombinationResult* combination, int no_normal_force, int side,
                         FILE* stream, int results_level, int intermediate_results, int mode) {
    GK_EXPECT(rec != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide* sd = &rec->side[side];
    if (!sd->present) return 0;
    if (mode == kSideModeRequiredThickness && !rec->subcomponent_a) return 0;
    sd->V_Rd_HT = 0.0;
    sd->N_Rd_HT = 0.0;

    SideCheck c;
    c.rec = rec;
    c.side = sd;
    c.comb = combination;
    c.s = side;
    c.list = (stream != nullptr && results_level >= 1) ? stream : nullptr;
    c.level = results_level;
    c.inter = intermediate_results;
    c.mode = mode;
    if (!Choose_Side_Element(&c)) return 0;
    // The required thickness follows the per-bolt bearing of a load case.
    if (mode == kSideModeRequiredThickness && (c.element == SideElement::EndPlate || combination == nullptr)) {
        return 0;
    }
    // The per-bolt results and the row table hold 30 bolts and 20 rows.
    if (!Layout_Fits(sd)) {
        Side_Print_Data_Check_Error(&c);
        return 1;
    }

    const int level_at_entry = Report_Heading_Level;
    const int result = Run_Side(&c, no_normal_force);
    Report_Heading_Level = level_at_entry;
    return result ? 1 : 0;
}
