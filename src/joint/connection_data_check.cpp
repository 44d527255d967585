// The connection data check (contract in connection_data_check.h).
//
// Order of one check:
//   heading; the coded values as entered (coded_values.h); corrections for
//   the code; the annex's safety factors (EC 3);
//   material kinds; layout kinds clamped; the lengths as entered
//   (connection_dimensions.h); the main beam's section; the
//   reference height D1 and eccentricity D2 of the main member; "no side";
//   the side checks (right, then left; each with the holes its bolts need,
//   hole_layout_check.h); the uniform bolts' head (EC 3); the
//   fastener checks (left, then right); while nothing was found the closing bolt checks; the bolt-group
//   positions; the space after the findings.
//
// Symbols of a side (mm): h, t_w, t_fo, t_fu of the secondary beam and its
// corner fillets r_o, r_u; H, T_w, B_o, B_u, T_fo, T_fu, R_o, R_u of the main
// beam; e_o, a_o, e_u, a_u the notches; s the gap at the main beam; ü_o the
// element's top below the beam's top, ü_u its bottom above the beam's
// bottom; h_o, h_u the beam's top and bottom below the main beam's; L and P
// the element's height and projection; r_b the radius of drilled notches.
//
// The bearing share of slotted holes is the user's: the bearing checks of
// the design read it, so the check leaves it as entered.

#include "joint/connection_data_check.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/weld_limits.h"
#include "component/weld_record.h"
#include "joint/bolt_layout_check.h"
#include "joint/coded_values.h"
#include "joint/connection_dimensions.h"
#include "joint/load_case_bounds.h"
#include "joint/connection_record.h"
#include "joint/data_check_context.h"
#include "joint/din_road_check.h"
#include "joint/hole_layout_check.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"
#include "section/section_check.h"
#include "section/section_dimensions.h"
#include "section/section_values.h"

namespace {

constexpr int kGradeS700MC = 43;  // grade-list row of "S700 MC"
constexpr int kLastCarbonClass = 6;  // classes above are stainless bolts
// The smallest effective throat of a fillet weld (EN 1993-1-8, 4.5.2(2)),
// with the tolerance of the weld limits' own line.
constexpr double kMinimumThroat = 3.0;
constexpr double kThroatTolerance = 0.001;

const char* const kMainBeamLabel = cp850("Hauptträger: ");
const char* const kSideLabels[2] = {cp850("Träger rechts: "), cp850("Träger links: ")};

bool Hollow_Section(const SectionRecord& section) { return section.type == 8 || section.type == 9; }

bool Is_S700MC(const MaterialRecord& m) { return m.index == kGradeS700MC && !m.user_values; }

bool Stainless_Without_Values(const FastenerRecord& f) {
    return f.class_index > kLastCarbonClass && !f.material.user_values;
}

// A section whose dimensions cannot be keeps them as they were entered:
// the section check would correct some of them away (a missing flange width
// becomes the web's), and every later check, the list's among them, must
// find them again. Its findings come from the dimension check.
int Check_Section_As_Entered(SectionRecord* section, FILE* list, int show, const char* label) {
    if (!Section_Dimensions_Possible(section)) return 1;
    return Check_Section_Description(section, list, show, label);
}

// ---------------------------------------------------------------- record corrections

// The DIN 18800 road designs one steel and one set of bolts for every part.
// The uniform grade and bolts are taken on where they replace nothing
// entered; where they would, each part keeps its own and the road's check
// refuses what differs by name. Nothing else entered is replaced either:
// the road's check refuses a grade or bolt class DIN 18800 has no values
// of, a hole other than a normal one and a hollow secondary beam.
void Correct_For_Din(ConnectionRecord* r) {
    r->hinge_at_main_beam = 1;
    if (!r->uniform_bolts && Din_Uniform_Bolts_Replace_Nothing(r)) r->uniform_bolts = 1;
    if (!r->uniform_grade && Din_Uniform_Grade_Replaces_Nothing(r)) r->uniform_grade = 1;
}

// A part of a present side made of "S700 MC" without user values.
bool Side_Uses_S700MC(const ConnectionRecord* r, const ConnectionSide& s) {
    if (!s.present) return false;
    if (Is_S700MC(s.beam.material)) return true;
    switch (r->type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return Is_S700MC(s.cleat.material);
        case kTypeEndPlate: return Is_S700MC(s.plates[kEndPlate].material);
        case kTypeFinPlate: return Is_S700MC(s.plates[kFinPlate].material);
        default: return false;
    }
}

// The conditions under which only the conventional design method applies.
bool Needs_Conventional_Method(const ConnectionRecord* r) {
    if (r->type == kTypeCleatsBolted || r->type == kTypeFinPlate) {
        if (r->side[kSideRight].fastener_b.hole_kind >= 1 || r->side[kSideLeft].fastener_b.hole_kind >= 1 ||
            r->fastener.hole_kind >= 1) {
            return true;
        }
    }
    if (r->uniform_grade) {
        if (Is_S700MC(r->uniform_material)) return true;
    } else if (Side_Uses_S700MC(r, r->side[kSideRight]) || Side_Uses_S700MC(r, r->side[kSideLeft])) {
        return true;
    }
    if (r->uniform_bolts) {
        if (Stainless_Without_Values(r->fastener)) return true;
    } else {
        for (const ConnectionSide& s : r->side) {
            if (s.present && Stainless_Without_Values(s.fastener_b)) return true;
        }
    }
    return false;
}

void Correct_For_Ec3(ConnectionRecord* r) {
    for (ConnectionSide& s : r->side) {
        if (!s.present || !Hollow_Section(s.beam)) continue;
        r->no_contact_pressure = 1;
        r->hinge_at_main_beam = 0;
        r->method = kMethodConventional;
        s.notch_ep_o = s.notch_ep_u = 0;
        s.web_reinforced = 0;
    }
    if (Needs_Conventional_Method(r)) r->method = kMethodConventional;
    if (r->method != kMethodConventional) r->hinge_at_main_beam = 1;
}

void Set_Material_Kinds(int code, ConnectionRecord* r) {
    r->uniform_material.kind = code;
    r->main_beam.material.kind = code;
    for (ConnectionSide& s : r->side) {
        s.beam.material.kind = code;
        s.cleat.material.kind = code;
        s.plates[kEndPlate].material.kind = code;
        s.plates[kFinPlate].material.kind = code;
    }
}

// D1, the reference height of the main member, and D2, its axis to the
// contact face.
void Derive_Main_Member_Values(ConnectionRecord* r) {
    const SectionRecord& m = r->main_beam;
    if (r->support == kSupportColumnFlange) {
        double d1 = 0.0;
        for (const ConnectionSide& s : r->side) {
            if (s.present) d1 = std::max(d1, 2.0 * s.h_o + s.beam.h);
        }
        r->main_height = d1;
        r->e_HT = static_cast<double>(Single(m.h) / 2.0f);
    } else {
        r->main_height = m.h;
        r->e_HT = static_cast<double>(Single(m.t_w) / 2.0f);
    }
}

// ---------------------------------------------------------------- side checks

double Drill_Radius(const ConnectionSide& s) { return s.notch_drilled ? s.r_notch : 0.0; }

// "+r_b" in a list line when the notch is drilled with a radius that shows.
const char* Drill_Radius_Term(double r_b) { return r_b > 0.1 ? cp850("+r╬\\b╬r") : ""; }

// The three element descriptions of a side stay equal: the connection
// type's own element gives its values to the other two.
void Synchronise_Elements(int type, ConnectionSide* s) {
    PlateRecord& end_plate = s->plates[kEndPlate];
    PlateRecord& fin_plate = s->plates[kFinPlate];
    SectionRecord& cleat = s->cleat;
    switch (type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            Copy_Material(&cleat.material, &fin_plate.material);
            fin_plate.t = cleat.t_w;
            fin_plate.b = s->b_a;
            fin_plate.l = cleat.h;
            Copy_Material(&cleat.material, &end_plate.material);
            end_plate.t = cleat.t_fo;
            end_plate.l = s->b_a;
            end_plate.b = 2.0 * cleat.b_fo + s->beam.t_w;
            break;
        case kTypeEndPlate:
            Copy_Material(&end_plate.material, &fin_plate.material);
            fin_plate.t = end_plate.t;
            fin_plate.b = end_plate.l;
            fin_plate.l = end_plate.b;
            s->b_a = end_plate.l;
            if (cleat.kind == 0) {
                cleat.t_w = cleat.t_fo = end_plate.t;
                cleat.h = cleat.b_fo = (end_plate.b - s->beam.t_w) / 2.0;
            }
            break;
        case kTypeFinPlate:
            Copy_Material(&fin_plate.material, &end_plate.material);
            end_plate.t = fin_plate.t;
            end_plate.l = fin_plate.b;
            end_plate.b = fin_plate.l;
            s->b_a = fin_plate.b;
            if (cleat.kind == 0) {
                cleat.t_w = cleat.t_fo = fin_plate.t;
                cleat.h = cleat.b_fo = fin_plate.l;
            }
            break;
        default: break;
    }
}

// The element's own description: the cleat section, or the plate with its
// thickness, width, length and material.
void Check_Element(SideCheck* c, int type) {
    DataCheckRun* run = c->run;
    ConnectionSide* s = c->side;
    const int plate_checks = kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial;
    switch (type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            if (Check_Section_As_Entered(&s->cleat, run->list, run->show, c->label)) run->result = 1;
            break;
        case kTypeEndPlate:
            if (Check_Plate(&s->plates[kEndPlate], run->list, run->show, plate_checks, c->label)) run->result = 1;
            s->s = s->plates[kEndPlate].t;
            break;
        case kTypeFinPlate:
            if (Check_Plate(&s->plates[kFinPlate], run->list, run->show, plate_checks, c->label)) run->result = 1;
            break;
        default: break;
    }
}

// Cleat legs as web reinforcement need an end weld: without one the switch
// goes off, on every road alike, so that the results page and the printed
// list always design the same connection.
void Drop_Reinforcement_Without_End_Weld(SideCheck* c, int type) {
    ConnectionSide* s = c->side;
    if (type != kTypeCleatsBoltedWelded || !s->web_reinforced || s->a_w2 >= 0.1) return;
    if (Data_Check_Windows(c->run)) {
        PrintMessage("%s", cp850("Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt !!"));
    }
    s->web_reinforced = 0;
}

// The room the element leaves at the top and the bottom of the web: below
// an active notch (with its drill radius) or below the flange and its fillet.
double Top_Clearance(const SideCheck* c) {
    const ConnectionSide* s = c->side;
    return s->notch_o ? s->e_o + Drill_Radius(*s) : s->beam.t_fo + c->beam.upper;
}

double Bottom_Clearance(const SideCheck* c) {
    const ConnectionSide* s = c->side;
    return s->notch_u ? s->e_u + Drill_Radius(*s) : s->beam.t_fu + c->beam.lower;
}

// Where the element sits on the web, and the working values ü_u and h_u.
void Place_Element(SideCheck* c, int type) {
    ConnectionSide* s = c->side;
    const double h = s->beam.h;
    if (type == kTypeCleatsBoltedWelded && s->web_reinforced) {
        const double weld_leg = s->a_w * std::sqrt(2.0);
        const double top = Top_Clearance(c) + weld_leg;
        const double bottom = Bottom_Clearance(c);
        s->ue_o = top;
        s->b_a = h - weld_leg - bottom - top;
    } else if (s->centred) {
        const double L = Side_Element_Height(type, s);
        s->ue_o = (h - L + Top_Clearance(c) - Bottom_Clearance(c)) / 2.0;
    }
    s->ue_u = h - (s->ue_o + Side_Element_Height(type, s));
    s->h_u = c->run->record->main_height - (h + s->h_o);
}

void Check_Notches(SideCheck* c) {
    FILE* list = c->run->list;
    const ConnectionSide* s = c->side;
    const SectionRecord& beam = s->beam;
    const SectionRecord& main = c->run->record->main_beam;
    const double depth_o = beam.t_fo + c->beam.upper;
    const double depth_u = beam.t_fu + c->beam.lower;
    if (s->notch_o && s->e_o < depth_o - 0.01) {
        Side_Fail_Because(c, "Fehler in den Abmessungen der Ausklinkung (eo) !!",
                          cp850("Tiefe der Ausklinkung oben e_o = %.1lf mm < t_fo + r_o = %.1lf mm des Nebenträgers"),
                          s->e_o, depth_o);
        if (list) {
            VuzWrt_Printf(list, cp850("%s%sFehler Ausklinkung: e╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->e_o, depth_o, Mark_Error());
        }
    }
    if (s->notch_u && s->e_u < depth_u - 0.01) {
        Side_Fail_Because(c, "Fehler in den Abmessungen der Ausklinkung (eu) !!",
                          cp850("Tiefe der Ausklinkung unten e_u = %.1lf mm < t_fu + r_u = %.1lf mm des Nebenträgers"),
                          s->e_u, depth_u);
        if (list) {
            VuzWrt_Printf(list, cp850("%s%sFehler Ausklinkung: e╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->e_u, depth_u, Mark_Error());
        }
    }
    const double overhang_o = (main.b_fo - main.t_w) / 2.0;
    if (s->notch_o && s->s + s->a_o < overhang_o + 0.01 && s->h_o < depth_o - 0.01) {
        c->notch_too_short[0] = true;
        Side_Fail_Because(c, "Fehler in den Abmessungen der Ausklinkung (ao) !!",
                          cp850("Abstand s + Länge der Ausklinkung oben a_o = %.1lf mm < (b_fo - t_w)/2 = %.1lf mm "
                                "des Hauptträgers"),
                          s->s + s->a_o, overhang_o);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Ausklinkung: s+a╬\\o╬r = %.1lf mm < (b╬\\fo╬r-t╬\\w╬r)/2 = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->s + s->a_o, overhang_o, Mark_Error());
        }
    }
    const double overhang_u = (main.b_fu - main.t_w) / 2.0;
    if (s->notch_u && s->s + s->a_u < overhang_u + 0.01 && s->h_u < depth_u - 0.01) {
        c->notch_too_short[1] = true;
        Side_Fail_Because(c, "Fehler in den Abmessungen der Ausklinkung (au) !!",
                          cp850("Abstand s + Länge der Ausklinkung unten a_u = %.1lf mm < (b_fu - t_w)/2 = %.1lf mm "
                                "des Hauptträgers"),
                          s->s + s->a_u, overhang_u);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Ausklinkung: s+a╬\\u╬r = %.1lf mm < (b╬\\fu╬r-t╬\\w╬r)/2 = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->s + s->a_u, overhang_u, Mark_Error());
        }
    }
}

// Type 0 at a beam that is not hollow: the gap of plain cleats (DIN 18800)
// or the rules of cleat legs acting as web reinforcement.
void Check_Cleat_Gap_And_Reinforcement(SideCheck* c, int code) {
    FILE* list = c->run->list;
    const ConnectionSide* s = c->side;
    const SectionRecord& cleat = s->cleat;
    const double t_w = s->beam.t_w;
    const double r_b = Drill_Radius(*s);
    if (!s->web_reinforced) {
        if (code != kCodeDin18800) return;
        const float limit = 4.0f * Single(cleat.t_fo);
        if (Single(s->s) > limit + 0.001f) {
            Side_Fail_Because(c, "Fehler in den Abmessungen (s) !!",
                              cp850("Abstand zum Hauptträger s = %.1lf mm > 4 · t = %.1lf mm (Winkelschenkel)"), s->s,
                              static_cast<double>(limit));
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler in den Abmessungen: s = %.1lf mm > 4%st╬\\2╬r = %.1lf mm %s\n"),
                              Lib_Line_Prefix, c->label, s->s, Lib_Mult_Dot, static_cast<double>(limit), Mark_Error());
            }
        }
        return;
    }
    double a = 0.0;
    if (s->notch_o && s->notch_u) {
        a = std::min(s->a_o, s->a_u);
    } else if (s->notch_o) {
        a = s->a_o;
    } else if (s->notch_u) {
        a = s->a_u;
    }
    const double P = cleat.h;
    if (P < s->s + a + r_b - 0.001) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung (Schenkellänge l1) !!"),
                          cp850("Schenkellänge 1 des Winkels l_1 = %.1lf mm < s + a%s = %.1lf mm"), P,
                          r_b > 0.1 ? " + r_b" : "", s->s + a + r_b);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Stegverstärkung (Schenkellänge 1 des Winkels): l╬\\1╬r = %.1lf mm < "
                                "s+a%s = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, P, Drill_Radius_Term(r_b), s->s + a + r_b, Mark_Error());
        }
    }
    if (cleat.t_w < t_w - 0.001) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung (Schenkeldicke t1) !!"),
                          cp850("Schenkeldicke 1 des Winkels t_1 = %.1lf mm < Stegdicke des Nebenträgers t_w = "
                                "%.1lf mm"),
                          cleat.t_w, t_w);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Stegverstärkung (Schenkeldicke 1 des Winkels): t╬\\1╬r = %.1lf mm < "
                                "t╬\\w╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, cleat.t_w, t_w, Mark_Error());
        }
    }
    if (s->a_w2 > t_w + 0.001) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung (Stirnnaht aw,s) !!"),
                          cp850("Dicke je Stirnnaht a_w,s = %.1lf mm > Stegdicke des Nebenträgers t_w = %.1lf mm"),
                          s->a_w2, t_w);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Stegverstärkung (Stirnnaht): a╬\\w,s╬r = %.1lf mm > t╬\\w╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->a_w2, t_w, Mark_Error());
        }
    }
    const double s_min = std::min(s->a_w2 * std::sqrt(2.0), t_w / 2.0);
    if (s->s < s_min - 0.001) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung (s) !!"),
                          cp850("Abstand zum Hauptträger s = %.1lf mm < min(1.414 · a_w,s, t_w/2) = %.1lf mm"), s->s,
                          s_min);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Stegverstärkung: s = %.1lf mm < min(a╬\\w,s╬r%s2╬/1/2╬r,t╬\\w╬r/2) = "
                                "%.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->s, Lib_Mult_Dot, s_min, Mark_Error());
        }
    }
    const double s_max = cleat.t_fo + (cleat.rolled ? cleat.r2_o : 0.0);
    if (s->s > s_max + 0.001) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung (s) !!"),
                          cp850("Abstand zum Hauptträger s = %.1lf mm > Schenkeldicke 2 des Winkels t_2 + r = %.1lf mm"),
                          s->s, s_max);
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s%sFehler Stegverstärkung (Schenkeldicke 2 des Winkels): s = %.1lf mm > "
                                "t╬\\2╬r+r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->s, s_max, Mark_Error());
        }
    }
    const double notch_length = std::max(s->notch_u ? r_b + s->a_u : 0.0, s->notch_o ? r_b + s->a_o : 0.0);
    char weld_label[160];
    std::snprintf(weld_label, sizeof weld_label, cp850("%sFehler Stegverstärkung: "), c->label);
    const double l_eff = cleat.h - s->s - notch_length;
    if (Weld_Effective_Length(kWeldFillet, 0, s->a_w, l_eff, list, weld_label, 0, true)) {
        Side_Fail_Because(c, cp850("Fehler Stegverstärkung, Verankerungslänge der Schweißnähte !!"),
                          cp850("wirksame Nahtlänge l_eff = %.1lf mm < max(30 mm, 6 · a_w) = %.1lf mm"), l_eff,
                          std::max(30.0, 6.0 * s->a_w));
    }
}

// The element's bottom line with the largest element height that fits.
void Print_Fitting_Height(FILE* list, int type, double height) {
    VuzWrt_Printf(list, cp850("╬r  ⇒  %s ≤ %.1lf mm\n"), type == kTypeFinPlate ? cp850("b╬\\F╬r") : cp850("b╬\\a╬r"),
                  height);
}

// The element stays within the web: below the top flange or notch, above
// the bottom ones; at a hollow beam it must not stand out at all.
// An end plate may stand out above and below the beam, but one that runs
// past a notch's edge stands free beside the notched web: a note of how far.
void End_Plate_Past_Notches(FILE* list, const SideCheck* c) {
    const ConnectionSide* s = c->side;
    ListNotes* notes = c->run->record->notes;
    if (s->notch_o && s->ue_o < s->e_o - 0.001) {
        VuzWrt_Printf(list,
                      cp850("%s%s%sDie Stirnplatte ragt um %.1lf mm über die obere Ausklinkung hinaus: "
                            "ü╬\\o╬r = %.1lf mm < e╬\\o╬r = %.1lf mm %s\n"),
                      Lib_Line_Prefix, c->label, Remark_Prefix(notes), s->e_o - s->ue_o, s->ue_o, s->e_o,
                      Mark_Remark(notes));
    }
    if (s->notch_u && s->ue_u < s->e_u - 0.001) {
        VuzWrt_Printf(list,
                      cp850("%s%s%sDie Stirnplatte ragt um %.1lf mm über die untere Ausklinkung hinaus: "
                            "ü╬\\u╬r = %.1lf mm < e╬\\u╬r = %.1lf mm %s\n"),
                      Lib_Line_Prefix, c->label, Remark_Prefix(notes), s->e_u - s->ue_u, s->ue_u, s->e_u,
                      Mark_Remark(notes));
    }
}

void Check_Element_Clearances(SideCheck* c, int type) {
    FILE* list = c->run->list;
    const ConnectionSide* s = c->side;
    const SectionRecord& beam = s->beam;
    const double r_b = Drill_Radius(*s);
    const double L = Side_Element_Height(type, s);
    if (Side_Is_Hollow(s)) {
        if (s->ue_o > 0.001) {
            Side_Fail_Because(c, cp850("Fehler in den Abmessungen des Anschlussblechs (üo) !!"),
                              cp850("ü_o = %.1lf mm > 0: am Hohlprofil darf das Blech nicht überstehen."), s->ue_o);
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm > 0 %s\n"), Lib_Line_Prefix,
                              c->label, s->ue_o, Mark_Error());
            }
        }
        if (s->ue_u > 0.001) {
            Side_Fail_Because(c, cp850("Fehler in den Abmessungen des Anschlussblechs (üu) !!"),
                              cp850("ü_u = %.1lf mm > 0: am Hohlprofil darf das Blech nicht überstehen."), s->ue_u);
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm > 0 %s\n"), Lib_Line_Prefix,
                              c->label, s->ue_u, Mark_Error());
            }
        }
        return;
    }
    const bool notch_types = type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeFinPlate;
    const double fillet_o = beam.t_fo + c->beam.upper;
    const double fillet_u = beam.t_fu + c->beam.lower;
    if (!s->notch_o && type != kTypeEndPlate) {
        if (s->ue_o < fillet_o - 0.001) {
            Side_Fail_Because(c, cp850("Fehler in den Abmessungen des Anschlussblechs (üo) !!"),
                              cp850("ü_o = %.1lf mm < t_fo+r_o = %.1lf mm"), s->ue_o, fillet_o);
            if (list) {
                VuzWrt_Printf(list,
                              cp850("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm %s\n"),
                              Lib_Line_Prefix, c->label, s->ue_o, fillet_o, Mark_Error());
            }
        }
    } else if (s->notch_o && notch_types) {
        if (s->ue_o < s->e_o + r_b - 0.001) {
            Side_Fail_Because(c, cp850("Fehler in den Abmessungen des Anschlussblechs (üo) !!"),
                              cp850("ü_o = %.1lf mm < e_o%s = %.1lf mm"), s->ue_o, r_b > 0.1 ? "+r_b" : "",
                              s->e_o + r_b);
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm < e╬\\o╬r%s = %.1lf mm %s\n"),
                              Lib_Line_Prefix, c->label, s->ue_o, Drill_Radius_Term(r_b), s->e_o + r_b, Mark_Error());
            }
        }
    }
    char screen[96];
    std::snprintf(screen, sizeof screen, cp850("Fehler in den Abmessungen des Anschlussblechs (%s) !!"),
                  type == kTypeFinPlate ? "bF" : "ba");
    const char* height_name = type == kTypeFinPlate ? "b_F" : "b_a";
    if (!s->notch_u && type != kTypeEndPlate) {
        if (s->ue_u < fillet_u - 0.001) {
            Side_Fail_Because(c, screen, cp850("ü_u = %.1lf mm < t_fu+r_u = %.1lf mm  =>  %s <= %.1lf mm"), s->ue_u,
                              fillet_u, height_name, s->ue_u - beam.t_fu - c->beam.lower + L);
            if (list) {
                VuzWrt_Printf(list,
                              cp850("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r = %.1lf mm %s"),
                              Lib_Line_Prefix, c->label, s->ue_u, fillet_u, Mark_Error());
                Print_Fitting_Height(list, type, s->ue_u - beam.t_fu - c->beam.lower + L);
            }
        }
    } else if (s->notch_u && notch_types) {
        if (s->ue_u < s->e_u + r_b - 0.001) {
            Side_Fail_Because(c, screen, cp850("ü_u = %.1lf mm < e_u%s = %.1lf mm  =>  %s <= %.1lf mm"), s->ue_u,
                              r_b > 0.1 ? "+r_b" : "", s->e_u + r_b, height_name, s->ue_u - s->e_u - r_b + L);
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm < e╬\\u╬r%s = %.1lf mm %s"),
                              Lib_Line_Prefix, c->label, s->ue_u, Drill_Radius_Term(r_b), s->e_u + r_b, Mark_Error());
                Print_Fitting_Height(list, type, s->ue_u - s->e_u - r_b + L);
            }
        }
    }
    if (type == kTypeEndPlate && list) End_Plate_Past_Notches(list, c);
}

// One flange of the main beam (top or bottom) and the secondary beam's end
// beneath it, in the symbols of the top flange.
struct FlangeFit {
    bool top;
    double B, T_w, T_f, R;   // the main beam's flange width, web, flange thickness, fillet
    double h;                // h_o or h_u
    double e, a;             // the notch's depth and length
    bool notch;              // the notch is active
};

// The secondary beam's end at the main beam's web, under one flange: its
// corner clears the fillet (or its notch is long and deep enough), the
// flanges do not overlap, and a note where the element reaches into the fillet.
void Check_Flange_Fit(SideCheck* c, const FlangeFit& f) {
    FILE* list = c->run->list;
    const double s = c->side->s;
    const double reach = f.B / 2.0 - f.T_w;
    if (!(s < reach - 0.001)) return;
    if (!f.notch) {
        const double d_y = f.R - s;
        const double d_z = f.h - (f.R + f.T_f);
        const double distance = std::sqrt(d_y * d_y + d_z * d_z);
        if (d_y > -0.001 && d_z < 0.001 && distance > f.R - 0.001) {
            Side_Fail_Because(c, f.top ? "Fehler in den Abmessungen von NT an HT (ho,s) !!"
                                       : "Fehler in den Abmessungen von NT an HT (hu,s) !!",
                              f.top ? cp850("Höhenlage h_o = %.1lf mm, Abstand s = %.1lf mm: der Nebenträger liegt in "
                                            "der Ausrundung des Hauptträgers (Abstand %.1lf mm ≥ r_o = %.1lf mm)")
                                    : cp850("Höhenlage h_u = %.1lf mm, Abstand s = %.1lf mm: der Nebenträger liegt in "
                                            "der Ausrundung des Hauptträgers (Abstand %.1lf mm ≥ r_u = %.1lf mm)"),
                              f.h, s, distance, f.R);
            if (list) {
                VuzWrt_Printf(list,
                              f.top ? cp850("%s%sFehler NT an HT: Δl╬\\o╬r = %.1lf mm ≥ r╬\\o╬r = %.1lf mm %s\n")
                                    : cp850("%s%sFehler NT an HT: Δl╬\\u╬r = %.1lf mm ≥ r╬\\u╬r = %.1lf mm %s\n"),
                              Lib_Line_Prefix, c->label, distance, f.R, Mark_Error());
            }
        }
    } else if (!c->notch_too_short[f.top ? 0 : 1]) {
        // A notch refused as too short is that finding already; the height
        // it would have to clear is no second one.
        const float limit = Single(f.R) / 2.0f + Single(f.T_f);
        const double tolerance = f.top ? 0.0 : 0.001;
        if (s + f.a < reach - 0.001 && f.h < static_cast<double>(limit) - tolerance) {
            Side_Fail_Because(c, f.top ? "Fehler in den Abmessungen von NT an HT (ho) !!"
                                       : "Fehler in den Abmessungen von NT an HT (hu) !!",
                              f.top ? cp850("Höhenlage h_o = %.1lf mm < t_fo + r_o/2 = %.1lf mm des Hauptträgers")
                                    : cp850("Höhenlage h_u = %.1lf mm < t_fu + r_u/2 = %.1lf mm des Hauptträgers"),
                              f.h, static_cast<double>(limit));
            if (list) {
                VuzWrt_Printf(list,
                              f.top ? cp850("%s%sFehler NT an HT: h╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r/2 = %.1lf mm %s\n")
                                    : cp850("%s%sFehler NT an HT: h╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r/2 = %.1lf mm %s\n"),
                              Lib_Line_Prefix, c->label, f.h, static_cast<double>(limit), Mark_Error());
            }
        }
    }
    if (f.h + f.e < f.T_f - 0.001) {
        Side_Fail_Because(c, f.top ? "Fehler in den Abmessungen von NT an HT (ho+eo) !!"
                                   : "Fehler in den Abmessungen von NT an HT (hu+eu) !!",
                          f.top ? cp850("Höhenlage h_o + Tiefe der Ausklinkung e_o = %.1lf mm < Flanschdicke des "
                                        "Hauptträgers t_fo = %.1lf mm")
                                : cp850("Höhenlage h_u + Tiefe der Ausklinkung e_u = %.1lf mm < Flanschdicke des "
                                        "Hauptträgers t_fu = %.1lf mm"),
                          f.h + f.e, f.T_f);
        if (list) {
            VuzWrt_Printf(list,
                          f.top ? cp850("%s%sFehler NT an HT: h╬\\o╬r+e╬\\o╬r = %.1lf mm < t╬\\fo╬r = %.1lf mm %s\n")
                                : cp850("%s%sFehler NT an HT: h╬\\u╬r+e╬\\u╬r = %.1lf mm < t╬\\fu╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, f.h + f.e, f.T_f, Mark_Error());
        }
    } else if (list && f.h + f.e < f.T_f + f.R / 2.0 - 0.001) {
        VuzWrt_Printf(list,
                      f.top ? cp850("%s%s%sDas Anschlussblech ragt oben in die Ausrundung des Hauptträgers %s\n")
                            : cp850("%s%s%sDas Anschlussblech ragt unten in die Ausrundung des Hauptträgers %s\n"),
                      Lib_Line_Prefix, c->label, Remark_Prefix(c->run->record->notes), Mark_Note());
    }
}

void Check_Fit_At_Main_Beam(SideCheck* c) {
    const SectionRecord& m = c->run->record->main_beam;
    const ConnectionSide* s = c->side;
    Check_Flange_Fit(c, FlangeFit{true, m.b_fo, m.t_w, m.t_fo, c->main.upper, s->h_o, s->e_o, s->a_o, s->notch_o != 0});
    Check_Flange_Fit(c, FlangeFit{false, m.b_fu, m.t_w, m.t_fu, c->main.lower, s->h_u, s->e_u, s->a_u, s->notch_u != 0});
}

bool Check_Throat(SideCheck* c, double a, const char* screen, const char* symbol, const char* format) {
    if (a >= kMinimumThroat - kThroatTolerance) return false;
    Side_Fail_Because(c, screen, cp850("Dicke je Naht %s = %.1lf mm < a_min = %.0lf mm"), symbol, a, kMinimumThroat);
    if (c->run->list) {
        VuzWrt_Printf(c->run->list, format, Lib_Line_Prefix, c->label, a, kMinimumThroat, Mark_Error());
    }
    return true;
}

// EC 3: every weld the connection is made with is there and at least the
// smallest throat: a_w of the cleat legs at a solid beam, of the end plate
// and of the fin plate; a_w,s of the end weld where the legs reinforce the
// web; a_w,h of the element in a slotted hollow beam. A throat of 0 is a
// weld left out, which the weld checks would pass over. The typified
// connections of DIN 18800 size their own welds.
// True when the element's throat a_w is refused.
bool Check_Required_Welds(SideCheck* c, int type) {
    const ConnectionSide* s = c->side;
    if (c->run->record->code != kCodeEc3) return false;
    bool element_refused = false;
    const bool hollow = Side_Is_Hollow(s) != 0;
    const bool element_weld = type == kTypeEndPlate || type == kTypeFinPlate ||
                              (type == kTypeCleatsBoltedWelded && !hollow);
    if (element_weld) {
        element_refused = Check_Throat(c, s->a_w, cp850("Fehler in der Nahtdicke (aw) !!"), "a_w",
                     cp850("%s%sFehler Nahtdicke: a╬\\w╬r = %.1lf mm < a╬\\min╬r = %.0lf mm %s\n"));
    }
    if (type == kTypeCleatsBoltedWelded && !hollow && s->web_reinforced) {
        Check_Throat(c, s->a_w2, cp850("Fehler in der Nahtdicke (aw,s) !!"), "a_w,s",
                     cp850("%s%sFehler Nahtdicke: a╬\\w,s╬r = %.1lf mm < a╬\\min╬r = %.0lf mm %s\n"));
    }
    if (hollow && type != kTypeEndPlate && type != kTypeNone) {
        Check_Throat(c, s->a_w2, cp850("Fehler in der Nahtdicke (aw,h) !!"), "a_w,h",
                     cp850("%s%sFehler Nahtdicke: a╬\\w,h╬r = %.1lf mm < a╬\\min╬r = %.0lf mm %s\n"));
    }
    return element_refused;
}

// The weld of the element: fin plate to the main member, end plate or
// cleat legs to the secondary beam's web.
// A throat already refused as too small is one finding: its weld check
// writes its lines to the list but opens no second message window.
void Check_Element_Weld(SideCheck* c, int type, bool throat_refused) {
    DataCheckRun* run = c->run;
    // DIN 18800's own weld rules are the DIN road's check (Check_Din_Road).
    if (run->record->code == kCodeDin18800) return;
    const int show = throat_refused ? 0 : run->show;
    const ConnectionRecord* r = run->record;
    const ConnectionSide* s = c->side;
    WeldRecord weld;
    Set_Weld_Defaults(&weld);
    weld.a = s->a_w;
    const int details = run->level > 1 ? 1 : 0;
    int failed = 0;
    switch (type) {
        case kTypeFinPlate: {
            double t_main = r->main_beam.t_w;
            const char* main_name = cp850("Stegdicke des Hauptträgers t_w");
            if (r->support != kSupportBeamWeb) {
                const bool lower = c->index == kSideRight;
                t_main = lower ? r->main_beam.t_fu : r->main_beam.t_fo;
                main_name = lower ? cp850("Flanschdicke unten des Hauptträgers t_fu")
                                  : cp850("Flanschdicke oben des Hauptträgers t_fo");
            }
            const char* const names[2] = {main_name, "Blechdicke des Fahnenblechs t_F"};
            failed = Check_Weld(&weld, t_main, s->plates[kFinPlate].t, 1, 0, run->list, show, c->label, details,
                                names, r->notes);
            break;
        }
        case kTypeEndPlate: {
            const char* const names[2] = {"Blechdicke der Stirnplatte t_p", cp850("Stegdicke des Nebenträgers t_w")};
            failed = Check_Weld(&weld, s->plates[kEndPlate].t, s->beam.t_w, 0, 0, run->list, show, c->label,
                                details, names, r->notes);
            break;
        }
        case kTypeCleatsBoltedWelded: {
            const char* const names[2] = {"Schenkeldicke der Winkel t", cp850("Stegdicke des Nebenträgers t_w")};
            failed = Check_Weld(&weld, s->cleat.t_w, s->beam.t_w, 0, 0, run->list, show, c->label, details, names,
                                r->notes);
            break;
        }
        default: break;
    }
    if (failed) run->result = 1;
}

void Check_Side(DataCheckRun* run, int index) {
    ConnectionRecord* r = run->record;
    ConnectionSide* s = &r->side[index];
    const int type = r->type;
    SideCheck check{run, index, s, kSideLabels[index], 0, {}, {}, {}};
    SideCheck* c = &check;
    const bool windows = Data_Check_Windows(run);
    if (windows) {
        Init_Message();
        Fill_Message("%s", c->label);
    }
    if (Check_Section_As_Entered(&s->beam, run->list, run->show, c->label)) run->result = 1;
    c->beam = Section_Fillets(&s->beam);
    c->main = Section_Fillets(&r->main_beam);

    Synchronise_Elements(type, s);
    Check_Element(c, type);
    Drop_Reinforcement_Without_End_Weld(c, type);
    // A beam on a column flange or a plate is not notched: its ticks and
    // values stay for a switch back to the web, and nothing takes them.
    const bool notchable = r->support == kSupportBeamWeb;
    s->notch_o = (notchable && s->notch_ep_o && s->e_o > 0.01 && s->a_o > 0.01) ? 1 : 0;
    s->notch_u = (notchable && s->notch_ep_u && s->e_u > 0.01 && s->a_u > 0.01) ? 1 : 0;
    Place_Element(c, type);

    const bool hollow = Side_Is_Hollow(s) != 0;
    if (type == kTypeEndPlate && hollow) {
        Side_Fail(c, cp850("Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein "
                           "Doppel-T-Profil erfolgen !!"));
        if (run->list) {
            VuzWrt_Printf(run->list,
                          cp850("%s%sFehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein "
                                "Doppel-T-Profil erfolgen %s\n"),
                          Lib_Line_Prefix, c->label, Mark_Error());
        }
    }
    Check_Notches(c);
    if (type == kTypeFinPlate && s->a_w > 0.01 && s->s < s->a_w - 0.001) {
        Side_Fail_Because(c, "Fehler in den Abmessungen (s) !!",
                          cp850("Abstand zum Hauptträger s = %.1lf mm < Dicke je Naht am Hauptträger a_w = %.1lf mm: "
                                "die Naht hat keinen Platz"),
                          s->s, s->a_w);
        if (run->list) {
            VuzWrt_Printf(run->list, cp850("%s%sFehler in den Abmessungen: s = %.1lf mm < a╬\\w╬r = %.1lf mm %s\n"),
                          Lib_Line_Prefix, c->label, s->s, s->a_w, Mark_Error());
        }
    }
    // Holes that cannot be made, whatever the switches; the row tests and
    // the spacing check below are rules of their own.
    Check_Hole_Layout(c);
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate) {
        Check_Main_Beam_Bolt_Rows(c);
    }
    if (type == kTypeCleatsBolted || type == kTypeFinPlate) Check_Secondary_Beam_Bolt_Rows(c);
    if (type == kTypeCleatsBoltedWelded && !hollow) Check_Cleat_Gap_And_Reinforcement(c, r->code);
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) Check_Cleat_Section_Kind(c);
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate) {
        Check_Bolt_Distance_Across_Web(c);
    }
    if (type == kTypeCleatsBolted) Check_Hole_To_Cleat_Fillet(c);
    Check_Element_Clearances(c, type);
    if (r->support == kSupportBeamWeb) Check_Fit_At_Main_Beam(c);
    const bool throat_refused = Check_Required_Welds(c, type);
    if (windows && c->errors > 0) Draw_Message();
    Check_Element_Weld(c, type, throat_refused);
}

// The bolts of each present side (left first): those at the secondary beam
// for bolted cleats and fin plates, then those at the main beam, each with
// the normal wrench size. On the DIN 18800 road no rule of EN 1993-1-8's
// national annex is asked: the road's own check refuses a bolt class DIN
// 18800 has no values of.
void Check_Fasteners(DataCheckRun* run, int code) {
    ConnectionRecord* r = run->record;
    const auto check = code == kCodeDin18800 ? Check_Fastener_Without_National_Annex : Check_Fastener;
    for (int index : {kSideLeft, kSideRight}) {
        ConnectionSide& s = r->side[index];
        if (!s.present) continue;
        if (r->type == kTypeCleatsBolted || r->type == kTypeFinPlate) {
            s.fastener_b.preloaded = 0;
            if (check(&s.fastener_b, run->list, run->show)) run->result = 1;
            // One bolt row in the force direction: washers on both sides
            // (EN 1993-1-8 3.6.1(10)). A standard bolt's washers are the
            // check's to set; a bolt of a size of its own keeps those the
            // user entered, and a single-shear fin plate with washers on one
            // side gets the note that asks for both.
            if (s.n_y == 1 && !s.fastener_b.nonstandard_size) s.fastener_b.washer_sides = 2;
        }
        s.fastener_a.preloaded = 0;
        if (check(&s.fastener_a, run->list, run->show)) run->result = 1;
    }
}

// The uniform bolts (EC 3), whose description heads the list, take the
// normal head of the sides' bolts, so that the list names the head the
// checks compute with (d_m of the punching resistance); errors are reported
// with the sides' copies. The typified connections (DIN 18800) read the
// uniform bolts' preloading and keep it.
void Uniform_Bolts_With_Normal_Head(ConnectionRecord* r) {
    if (!r->uniform_bolts) return;
    r->fastener.preloaded = 0;
    Check_Fastener(&r->fastener, nullptr, 0);
}

// ---------------------------------------------------------------- uniform grade and bolts

// With "einheitliche Stahlsorte" or "einheitliche Schrauben" set, the list
// names one grade and one bolt, so every part and every bolt group is made of
// them: the uniform values reach the sides' records on every road into the
// check (batch, reading a file, the pages), not only after an edit on the
// pages. It runs after the corrections that change the uniform values (DIN
// 18800, and EC 3's normal head of the uniform bolts) and before those that
// read the sides' bolts (EC 3's method rule).
void Give_Uniform_Values_To_Parts(ConnectionRecord* r) { Apply_Uniform_Grade_And_Bolts(r); }

// A uniform bolt without a diameter or a strength would be copied into every
// bolt group and designed; the fastener check accepts a free size of d = 0
// and user strengths of 0, so the data check refuses them here, once. (A
// uniform grade without strength is refused by the check of each part's
// material it was given to.)
void Check_Uniform_Bolt_Values(DataCheckRun* run) {
    const ConnectionRecord* r = run->record;
    if (!r->uniform_bolts) return;
    const FastenerRecord& f = r->fastener;
    if (f.kind == kFastenerPin || f.kind == kFastenerRivet) return;  // their own checks refuse d = 0
    struct Value {
        double value;
        const char* list_format;
        const char* screen_format;
    };
    const Value values[] = {
        {f.d, cp850("%sFehler Schrauben: d = %.1lf mm ≤ 0 %s\n"), cp850("Fehler Schrauben: d = %.1lf mm ≤ 0 !!")},
        {f.f_yb, cp850("%sFehler Schrauben: f╬\\yb╬r = %.1lf N/mm² ≤ 0 %s\n"),
         cp850("Fehler Schrauben: fyb = %.1lf N/mm² ≤ 0 !!")},
        {f.f_ub, cp850("%sFehler Schrauben: f╬\\ub╬r = %.1lf N/mm² ≤ 0 %s\n"),
         cp850("Fehler Schrauben: fub = %.1lf N/mm² ≤ 0 !!")},
    };
    for (const Value& v : values) {
        if (v.value > 0.01) continue;
        run->result = 1;
        if (run->list) VuzWrt_Printf(run->list, v.list_format, Lib_Line_Prefix, v.value, Mark_Error());
        if (Data_Check_Windows(run)) PrintMessage(v.screen_format, v.value);
    }
}

}  // namespace

bool Data_Check_Windows(const DataCheckRun* run) { return run->show != 0 && !Batch_Mode; }

void Side_Fail(SideCheck* check, const char* screen_text) {
    check->run->result = 1;
    ++check->errors;
    if (Data_Check_Windows(check->run)) Fill_Message("%s", screen_text);
}

void Side_Fail_Because(SideCheck* check, const char* screen_text, const char* detail_format, ...) {
    Side_Fail(check, screen_text);
    if (!Data_Check_Windows(check->run)) return;
    char detail[256];
    va_list args;
    va_start(args, detail_format);
    std::vsnprintf(detail, sizeof detail, detail_format, args);
    va_end(args);
    Fill_Message("   %s", detail);
}

float Single(double value) {
    if (std::isnan(value) || std::fabs(value) <= static_cast<double>(FLT_MAX)) return static_cast<float>(value);
    return value > 0.0 ? HUGE_VALF : -HUGE_VALF;
}

CornerFillets Section_Fillets(const SectionRecord* section) {
    CornerFillets f{0.0, 0.0};
    if (section != nullptr) Section_Corner_Fillets(section, &f.upper, &f.lower, nullptr, nullptr);
    return f;
}

namespace {

// ---------------------------------------------------------------- repeated silent checks

// A silent check (no list, no messages) of a record that the last such
// check left exactly as it found it would change nothing again and find
// what it found: it reads nothing but its arguments, the record and the
// active annex set. Its key is therefore every byte it reads or writes:
// the code and level, the record up to its loads (results are neither read
// nor written, nor the sides' design summaries), the codes the coded-value
// check reads beyond it (the active load table, the loads' lateral-shear
// column switch, the print control's switches),
// the sections' polygon arrays in place of their addresses, and the annex
// blocks the material, weld, fastener and safety-factor rules read. Two
// equal keys mean the same check, whoever changed the record in between
// and however; a record with an imported section (whose shared text the
// check reads) is always checked. The forces of the load cases are only
// read, by a test of their own that a remembered result does not cover: it
// runs again on every call, and a check whose loads it refused is not
// remembered.
static_assert(std::is_standard_layout_v<ConnectionRecord> && std::is_trivially_copyable_v<ConnectionRecord>);
// A new member of these records: the key below must cover what the check
// reads of it (a pointer: the bytes it points to), then the sizes move.
static_assert(sizeof(ConnectionRecord) == 8416 && sizeof(ConnectionSide) == 3352 && sizeof(SectionRecord) == 672,
              "a record changed: review Take_Check_Key");

using CheckKey = std::vector<unsigned char>;

void Append_Bytes(CheckKey* key, const void* bytes, std::size_t count) {
    if (count == 0) return;
    const auto* p = static_cast<const unsigned char*>(bytes);
    key->insert(key->end(), p, p + count);
}

// Zeroes the bytes of a member of *r inside the copy of the record that
// starts at key[base].
template <typename Member>
void Clear_Member(CheckKey* key, std::size_t base, const ConnectionRecord* r, const Member* member,
                  std::size_t count = sizeof(Member)) {
    const std::size_t at = base + static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(member) -
                                                         reinterpret_cast<const unsigned char*>(r));
    std::memset(key->data() + at, 0, count);
}

// False when the record cannot be keyed (an imported section, or polygon
// arrays that do not match their counts).
bool Take_Check_Key(int code, int level, const ConnectionRecord* r, CheckKey* key) {
    const SectionRecord* sections[] = {&r->main_beam, &r->side[0].beam, &r->side[0].cleat, &r->side[1].beam,
                                       &r->side[1].cleat};
    for (const SectionRecord* s : sections) {
        if (s->kind == 2 || s->imported != nullptr) return false;
        if (s->node_count < 0 || s->line_count < 0) return false;
        if ((s->node_count > 0 && s->nodes == nullptr) || (s->line_count > 0 && s->lines == nullptr)) return false;
    }
    // The key's whole length first: grown piece by piece, it would be
    // copied and handed fresh memory twice over.
    // The print control's switches stand before its scale, tolerance and preface.
    const std::size_t switches = offsetof(PrintControl, drawing_scale);
    std::size_t length = sizeof(int) * 2 + offsetof(ConnectionRecord, loads) + sizeof(int) * 2 + switches +
                         sizeof(double) + sizeof(NadDi3Params) + sizeof(NadEc9Params);
    for (const SectionRecord* s : sections) {
        length += sizeof(PolygonNode) * static_cast<std::size_t>(s->node_count) +
                  sizeof(PolygonLine) * static_cast<std::size_t>(s->line_count);
    }
    key->clear();
    key->reserve(length);
    const int head[2] = {code, level};
    Append_Bytes(key, head, sizeof head);
    const std::size_t base = key->size();
    Append_Bytes(key, r, offsetof(ConnectionRecord, loads));
    for (const SectionRecord* s : sections) {
        Clear_Member(key, base, r, &s->nodes);
        Clear_Member(key, base, r, &s->lines);
    }
    for (const ConnectionSide& side : r->side) {
        const std::size_t summary = sizeof(ConnectionSide) - offsetof(ConnectionSide, V_Rd_HT);
        Clear_Member(key, base, r, &side.V_Rd_HT, summary);
    }
    for (const SectionRecord* s : sections) {
        Append_Bytes(key, s->nodes, sizeof(PolygonNode) * static_cast<std::size_t>(s->node_count));
        Append_Bytes(key, s->lines, sizeof(PolygonLine) * static_cast<std::size_t>(s->line_count));
    }
    Append_Bytes(key, &r->loads.active, sizeof(int));
    Append_Bytes(key, &r->loads.lateral_shear_off, sizeof(int));
    Append_Bytes(key, &r->print_control, switches);
    Append_Bytes(key, &r->print_control.tolerance, sizeof(double));  // the check refuses it out of range
    Append_Bytes(key, Active_NAD_DI3(), sizeof(NadDi3Params));
    Append_Bytes(key, Active_NAD_EC9(), sizeof(NadEc9Params));
    return true;
}

struct SilentCheckMemo {
    bool valid = false;
    CheckKey key;  // a record that the check leaves as it is
    int result = 0;
};

SilentCheckMemo memo;
CheckKey before_key;
CheckKey after_key;
unsigned checks_run = 0;

// The partial factors the EC 3 design of the connection divides by (cross
// sections, bolts, welds and bearing, slip, preload): each one at or below 0,
// or no finite number, would turn every resistance it divides into a
// meaningless one (a negative or infinite resistance), so it is refused by
// name.
int Check_Partial_Factors(const ConnectionRecord* r, FILE* list, int show) {
    struct Factor {
        const char* list_name;
        const char* screen_name;
        double value;
    };
    const SafetyFactorSet& f = r->safety;
    const Factor factors[] = {
        {cp850("γ╬\\M0╬r"), cp850("γM0"), f.gamma_M0},
        {cp850("γ╬\\M2╬r"), cp850("γM2"), f.gamma_M2},
        {cp850("γ╬\\M3╬r"), cp850("γM3"), f.gamma_M3},
        {cp850("γ╬\\M7╬r"), cp850("γM7"), f.gamma_M7},
    };
    int result = 0;
    for (const Factor& g : factors) {
        if (g.value > 0.0 && std::isfinite(g.value)) continue;
        result = 1;
        if (list) {
            VuzWrt_Printf(list, cp850("%sFehler Kennwert: Teilsicherheitsbeiwert %s = %.2lf, zulässig > 0 %s\n"),
                          Lib_Line_Prefix, g.list_name, g.value, Mark_Error());
        }
        if (show != 0 && !Batch_Mode) {
            PrintMessage(cp850("Fehler Kennwert: Teilsicherheitsbeiwert %s = %.2lf, zulässig > 0 !!"), g.screen_name,
                         g.value);
        }
    }
    return result;
}

// loads_refused: set when a force of the load cases was refused (the check
// of the forces reads the loads, which the silent check's key leaves out).
int Run_Check(int code, ConnectionRecord* r, FILE* list, int level, int show, bool* loads_refused = nullptr) {
    ++checks_run;
    DataCheckRun run{r, list, level, show, 0};
    if (list && level > 0) VuzWrt_Printf(list, cp850("%s╬HDatencheck\n"), Lib_Line_Prefix);
    // The codes as they were entered or read, before a correction reads one
    // and takes it for another code's meaning.
    if (Check_Coded_Values(r, list, show, kMainBeamLabel, kSideLabels)) run.result = 1;
    if (Check_Result_Tolerance(r, list, show)) run.result = 1;

    if (code == kCodeDin18800) Correct_For_Din(r);
    Set_Material_Kinds(code, r);
    if (code != kCodeDin18800) Uniform_Bolts_With_Normal_Head(r);
    Give_Uniform_Values_To_Parts(r);
    if (code != kCodeDin18800) {
        Correct_For_Ec3(r);
        Update_Safety_Factors(&r->safety);
    }
    for (ConnectionSide& s : r->side) s.n_x_ht = std::clamp(s.n_x_ht, 2, 4);
    // The lengths as they were entered, before a section check corrects
    // them or anything is computed from them.
    if (Check_Connection_Dimensions(r, list, show, kMainBeamLabel, kSideLabels)) run.result = 1;
    const bool forces_refused = Check_Load_Case_Forces(r, list, show, kSideLabels) != 0;
    if (forces_refused) run.result = 1;
    if (loads_refused != nullptr) *loads_refused = forces_refused;
    if (Check_Section_As_Entered(&r->main_beam, list, show, kMainBeamLabel)) run.result = 1;
    Derive_Main_Member_Values(r);

    if (!r->side[kSideRight].present && !r->side[kSideLeft].present) {
        if (list) {
            VuzWrt_Printf(list, cp850("%skeine Nebenträger vorhanden  ⇒  Berechnung wird nicht durchgeführt %s\n"),
                          Lib_Line_Prefix, Mark_Error());
        }
        run.result = 1;
    }
    for (int index : {kSideRight, kSideLeft}) {
        if (r->side[index].present) Check_Side(&run, index);
    }
    // What the DIN 18800 road cannot design; it reads the loads too, which
    // a remembered result does not cover.
    if (code == kCodeDin18800 && Check_Din_Road(r, list, show, kSideLabels) != 0) {
        run.result = 1;
        if (loads_refused != nullptr) *loads_refused = true;
    }
    if (code != kCodeDin18800 && Check_Partial_Factors(r, list, show)) run.result = 1;
    Check_Fasteners(&run, code);
    Check_Uniform_Bolt_Values(&run);
    if (run.result == 0) Check_Bolt_Layout_Closing(&run);
    Bolt_Group_Positions(r);
    if (list && (level > 0 || run.result)) VuzWrt_AddSpaceBefore(0.3);
    return run.result;
}

}  // namespace

int Check_Connection_Data(int code, ConnectionRecord* r, FILE* list, int level, int show) {
    if (r == nullptr) return 1;
    if (list != nullptr || show != 0) return Run_Check(code, r, list, level, show);
    if (!Take_Check_Key(code, level, r, &before_key)) return Run_Check(code, r, list, level, show);
    if (memo.valid && memo.key == before_key) {
        if (memo.result != 0) return memo.result;
        const int din = code == kCodeDin18800 ? Check_Din_Road(r, nullptr, 0, kSideLabels) : 0;
        return Check_Load_Case_Forces(r, nullptr, 0, kSideLabels) | din;
    }
    bool loads_refused = false;
    const int result = Run_Check(code, r, list, level, show, &loads_refused);
    // A result that the loads gave says nothing of the record's own.
    if (!loads_refused && Take_Check_Key(code, level, r, &after_key) && after_key == before_key) {
        memo.key.swap(after_key);
        memo.result = result;
        memo.valid = true;
    }
    return result;
}

unsigned Connection_Data_Checks_Run() { return checks_run; }
