// The weld checks of a load case (see weld_checks.h).
//
// The three printouts share one frame: the chapter heading, the side loop
// (left side first), the side heading when both sides exist, the note for a
// side without weld, the weld group on a flat bar of the welded part, its
// call at the results level, and the results of the side. What differs is
// the weld's geometry and the forces moved to it:
//
//   end plate  flat bar L × t_w of the web, welds on both long edges;
//              e_x = t_p (the hinge at the plate's face on the support),
//              e_z = z_s - (a + L/2)
//   fin plate  flat bar b_FB × t_FB, welded all round to the main member;
//              e_x from the hinge to the face (0 with the hinge at the face),
//              e_y = (t_w + t_FB)/2, e_z = z_s - (ü_o + b_FB/2)
// Every lever is measured from the hinge the list names, never from the
// support's axis.
//   cleats and slotted hollow sections
//              flat bar of the cleat leg (or the tee's web in the slot), the
//              forces turned into the plane of the weld group and halved for
//              the one of its two equal weld groups

#include "report/weld_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "drawing/section_sketch.h"
#include "joint/notched_web.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/connection_resistance.h"
#include "report/print_prefix.h"
#include "section/section_check.h"

namespace {

WeldGroupCheckFn g_weld_group_check = nullptr;

const char* const& Times_Sign = Lib_Mult_Dot;

// A weld utilisation slightly above 1 counts as 1.
constexpr double kWeldUtilisationLimit = 1.001;

int Run_Weld_Group(WeldGroup* g, FILE* list, int detail, int limits, int sketch, int intermediate) {
    if (g_weld_group_check != nullptr) return g_weld_group_check(g, list, detail, limits, sketch, intermediate);
    return Check_Weld_Group(g, list, detail, limits, sketch, intermediate);
}

void Space() { VuzWrt_AddSpaceBefore(0.3); }

const char* Side_Name(int s) { return s == kSideRight ? "rechts" : "links"; }

bool Both_Sides(const ConnectionRecord& r) { return r.side[kSideLeft].present && r.side[kSideRight].present; }

bool Within(double v) { return std::fabs(v) <= 0.001; }

// The chapter's heading. When the weld group's sketch may follow it at once,
// the heading asks for the room of the sketch too, so that a sketch that
// does not fit the page takes its heading along to the next one.
void Chapter_Heading(FILE* stream, bool sketch_follows) {
    if (stream == nullptr) return;
    VuzWrt_EndText(stream);
    const double room = sketch_follows ? std::max(3.0, Sketch_Section_Size() + 1.0) : 3.0;
    VUZ_reserveSpaceCM(stream, static_cast<float>(room));
    VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Schweißnahtnachweis"));
    Space();
}

void Sub_Heading(FILE* stream, const char* text) {
    VuzWrt_EndText(stream);
    ++Report_Heading_Level;
    VuzWrt_Heading(stream, Report_Heading_Level, "%s", text);
    Space();
}

void Side_Heading(FILE* stream, int level, int s) {
    VuzWrt_Printf(stream, "%s", Print_Prefix);
    if (level > 1) {
        VuzWrt_Printf(stream, cp850("╬H"));
        VuzWrt_Printf(stream, cp850("╬_Anschluss %s:\n"), Side_Name(s));
        Space();
    } else {
        VuzWrt_Printf(stream, cp850("╬_Anschluss %s:\n"), Side_Name(s));
    }
}

// The note of a side that has no weld; false when the side has one. A side
// without its weld is a check not made: the callers count it as failed, so
// that the verdict never says proven over a missing weld.
bool No_Weld(FILE* stream, int level, double throat) {
    if (throat >= 0.1) return false;
    if (stream != nullptr) {
        Print_Purple_Note_Line(stream, cp850("keine Schweißnaht vorhanden  ê  Nachweis wird nicht geführt"));
        if (level > 0) Space();
    }
    return true;
}

// The fields every weld group of the printouts shares: the welded part as a
// flat bar h × t of its material, the partner plate it is welded to, fillet
// welds numbered 1 to 4 on the edges, the connection's γ_M2, weld method and
// verification switch.
void Init_Group(WeldGroup* g, const ConnectionRecord& r, const MaterialRecord& material, double h, double t,
                const MaterialRecord& partner, double partner_t) {
    Init_Weld_Group(g);
    g->notes = r.notes;
    g->gamma_M2 = r.safety.gamma_M2;
    g->directional = r.weld_method;
    g->check_mode = r.verifying ? 1 : 0;
    g->weld_kind = 0;
    g->weld_angle = 90.0;
    g->full_penetration = 0;
    g->crater_deduction = 0;
    for (int i = 0; i < 4; ++i) g->weld_no[i] = i + 1;
    g->no_length_check = 0;
    g->no_weld_limits = 1;
    Init_Section_Record(&g->section);
    g->section.kind = 0;
    g->section.type = 1;
    Copy_Material(&material, &g->section.material);
    g->section.h = h;
    g->section.t_w = t;
    Check_Section_Description(&g->section, nullptr, 0, "");
    Copy_Material(&partner, &g->plate.material);
    g->plate.t = partner_t;
    Check_Plate(&g->plate, nullptr, 0, kPlateThickness | kPlateMaterial, "");
}

void Set_Forces(WeldGroup* g, double N, double M_y, double M_z, double V_y, double V_z, double M_x) {
    g->N = N, g->M_y = M_y, g->M_z = M_z, g->V_y = V_y, g->V_z = V_z, g->M_x = M_x;
}

// The result line of level 0: "U_w = 0.800  <  1  ok". A utilisation below
// 1.001 counts as 1 (the check is exceeded only above it), and the line
// says so with its sign and mark.
void Print_Level0_Line(FILE* stream, double U) {
    const bool holds = U <= kWeldUtilisationLimit;
    VuzWrt_Printf(stream, cp850("%sU╬\\w╬r = %.3lf  %s  1"), Print_Prefix, U, Decided_Sign_LE(holds, U, 1.0));
    VuzWrt_Printf(stream, "  %s\n", holds ? Mark_Ok() : Mark_Not_Ok());
    Space();
}

// Calls the weld group at the results level: at level 0 without list and
// with the result line of its own, above with the group's derivation at
// detail level - 1. sketch_always passes the sketch switch at every level
// (else only from detail 1 on); line_if_loaded prints the level-0 line only
// for a utilisation above 0.001. Returns kWeldCheckNotMade when the group
// refused the weld, kWeldCheckExceeded when it is overloaded, else 0.
int Call_Group(WeldGroup* g, FILE* stream, int level, int sketch, int intermediate, bool sketch_always,
               bool line_if_loaded) {
    const int additional = CalcConnectionRecord.print_control.additional_info;
    const int d = std::max(level, 1) - 1;
    int rc = 0;
    if (level <= 0) {
        rc = Run_Weld_Group(g, nullptr, 0, additional, 0, intermediate);
        if (stream != nullptr && !(line_if_loaded && g->U <= 0.001)) Print_Level0_Line(stream, g->U);
    } else {
        rc = Run_Weld_Group(g, stream, d, additional, (sketch_always || d > 0) ? sketch : 0, intermediate);
    }
    if (rc != 0 || Verdict_Not_Determinable(g->U)) return kWeldCheckNotMade;
    return g->U > kWeldUtilisationLimit ? kWeldCheckExceeded : 0;
}

// The weld of an end plate or fin plate must not be weaker than the plate:
// U_w ≤ U_a (the governing utilisation before the weld). Returns
// kWeldCheckExceeded when it is.
int End_Plate_Not_Weaker(CombinationResult* result, int s, FILE* stream, int level) {
    const double U_w = result->U_w[s];
    const double U_a = result->U_a[s];
    const bool weaker = U_w > U_a + 0.001;
    if (stream != nullptr && level > 0) {
        VuzWrt_Printf(stream, cp850("%sKontrolle der Schweißnahttragfähigkeit:\n"), Print_Prefix);
        VuzWrt_Printf(stream, cp850("%sU╬\\w╬r = %.3lf  %s  U╬\\a╬r = %.3lf"), Print_Prefix, U_w,
                      Decided_Sign_LE(!weaker, U_w, U_a), U_a);
        VuzWrt_Printf(stream, "  %s\n", weaker ? Mark_Not_Ok() : Mark_Ok());
        Space();
    }
    if (!weaker) return 0;
    Print_Red_Line(stream, cp850("Die Tragfähigkeit der Schweißnaht darf die Stirnblechtragfähigkeit nicht "
                                 "unterschreiten (EC 3-1-8, 4.9(6))"));
    result->flags |= kResultWeldAbovePlate;
    return kWeldCheckExceeded;
}

int Fin_Plate_Not_Weaker(CombinationResult* result, int s, FILE* stream, int level) {
    const double U_w = result->U_w[s];
    const double U_a = result->U_a[s];
    const bool weaker = U_w > U_a + 0.0001;
    if (stream != nullptr) {
        VuzWrt_Printf(stream, cp850("%sKontrolle der Gelenkrotation (EC 3-1-8, 4.9(6)):\n"), Print_Prefix);
        const char* sign = std::fabs(U_w - U_a) < 0.0001 ? "=" : Decided_Sign_LE(!weaker, U_w, U_a);
        VuzWrt_Printf(stream, cp850("%sU╬\\w╬r = %.3lf  %s  U╬\\a╬r = %.3lf"), Print_Prefix, U_w, sign, U_a);
        VuzWrt_Printf(stream, "  %s\n", weaker ? Mark_Not_Ok() : Mark_Ok());
    }
    if (!weaker) return 0;
    if (stream != nullptr && level > 0) {
        Print_Red_Line(stream, cp850("Die Tragfähigkeit der Schweißnaht darf die Fahnenblechtragfähigkeit nicht "
                                     "unterschreiten (EC 3-1-8, 4.9(6))"));
    }
    result->flags |= kResultWeldAbovePlate;
    return kWeldCheckExceeded;
}

// The end plate's weld runs along the web from below the upper flange (or
// notch) to above the lower one, where the plate lies on the web; its start
// depth and length.
void End_Plate_Weld_Extent(const ConnectionSide& sd, double* depth, double* length) {
    const PlateOnWeb on = End_Plate_On_Web(sd, true);
    *depth = on.top;
    *length = on.length;
}

// One moment moved to the weld: its formula ("M... = ... = %.2lf kNm", with
// `products` product signs "%s" before the value) and its value.
struct OffsetMoment {
    const char* formula;
    double M;  // N mm
    int products = 2;
};

// One lever of the moments: its name ("e╬\\x╬r") and value; shown always or
// only beside the moment that uses it.
struct OffsetLever {
    const char* name;
    double e;   // mm
    bool shown;
};

// The moments of the forces at the hinge moved to the weld, with the levers
// they are formed with: "Versatzmoment(e) M... = ..., M... = ...  mit  e = ...".
// Nothing when no moment exceeds 0.1 N mm.
void Print_Offset_Moments(FILE* stream, std::initializer_list<OffsetMoment> moments,
                          std::initializer_list<OffsetLever> levers) {
    int shown = 0;
    for (const OffsetMoment& m : moments) shown += std::fabs(m.M) > 0.1 ? 1 : 0;
    if (shown == 0) return;
    VuzWrt_Printf(stream, "%sVersatzmoment%s ", Print_Prefix, shown > 1 ? "e" : "");
    bool first = true;
    for (const OffsetMoment& m : moments) {
        if (std::fabs(m.M) <= 0.1) continue;
        if (!first) VuzWrt_Printf(stream, ", ");
        if (m.products == 1) VuzWrt_Printf(stream, m.formula, Times_Sign, m.M * 1e-6);
        else VuzWrt_Printf(stream, m.formula, Times_Sign, Times_Sign, m.M * 1e-6);
        first = false;
    }
    if (shown > 1) VuzWrt_Printf(stream, "\n%s", Print_Prefix);
    first = true;
    for (const OffsetLever& l : levers) {
        if (!l.shown) continue;
        VuzWrt_Printf(stream, first ? "  mit  " : ", ");
        VuzWrt_Printf(stream, cp850("%s = %.1lf mm"), l.name, l.e);
        first = false;
    }
    VuzWrt_Printf(stream, "\n");
    Space();
}

int End_Plate_Side(CombinationResult* result, int s, FILE* stream, int level, int sketch, int intermediate) {
    const ConnectionRecord& r = CalcConnectionRecord;
    const ConnectionSide& sd = r.side[s];
    double a = 0.0, L = 0.0;
    End_Plate_Weld_Extent(sd, &a, &L);
    if (L <= 0.01) {
        // A plate wholly beside the web (in a notch or past the beam) has no
        // weld to carry the side.
        Print_Red_Line(stream, cp850("Die Stirnplatte liegt nicht am Trägersteg an: keine Schweißnaht am Steg"));
        result->U_w[s] = -1.0;
        Keep_Maximum(&result->U_a[s], -1.0);
        return kWeldCheckNotMade;
    }
    const double t_p = sd.plates[kEndPlate].t;
    // The hinge lies at the plate's face on the support: the web's weld lies
    // the plate's thickness from it.
    const double e_x = t_p - Side_Hinge_From_Face(&r, &sd);
    const double e_z = sd.beam.z_s - (a + L / 2.0);
    const double N = result->N_Ed[s];
    const double V_z = result->V_z_Ed[s];
    const double V_y = result->V_y_Ed[s];
    const double M_y = result->M_y_Ed[s] + V_z * e_x + N * e_z;
    const double M_z = result->M_z_Ed[s] + V_y * e_x;

    WeldGroup g;
    Init_Group(&g, r, sd.beam.material, L, sd.beam.t_w, sd.plates[kEndPlate].material, t_p);
    g.a_w[1] = g.a_w[2] = sd.a_w;
    g.all_round = 0;
    g.shear_mode = kWeldShearConventional;
    Set_Forces(&g, N, M_y, M_z, V_y, V_z, 0.0);
    if (stream != nullptr && level > 0) {
        Print_Offset_Moments(
            stream,
            {{cp850("M╬\\y,Ed╬r = M╬\\1,Ed╬r + V╬\\z,Ed╬r%se╬\\x╬r + N╬\\Ed╬r%se╬\\z╬r = %.2lf kNm"), M_y},
             {cp850("M╬\\z,Ed╬r = M╬\\z,Ed╬r + V╬\\y,Ed╬r%se╬\\x╬r = %.2lf kNm"), M_z, 1}},
            {{cp850("e╬\\x╬r"), e_x, true}, {cp850("e╬\\z╬r"), e_z, std::fabs(M_y) > 0.1}});
    }

    int failed = Call_Group(&g, stream, level, sketch, intermediate, false, false);
    result->U_w[s] = g.U;
    if (!r.model_safety && result->U_a[s] > 0.001) failed |= End_Plate_Not_Weaker(result, s, stream, level);
    Keep_Maximum(&result->U_a[s], g.U);
    return failed;
}

// The thickness of the main member the fin plate is welded to: the web of a
// beam or a plate support, the column flange on the side of the beam.
double Fin_Plate_Partner_Thickness(const ConnectionRecord& r, int s) {
    if (r.support == kSupportColumnFlange) return s == kSideLeft ? r.main_beam.t_fo : r.main_beam.t_fu;
    return r.main_beam.t_w;
}

int Fin_Plate_Side(CombinationResult* result, int s, FILE* stream, int level, int sketch, int intermediate) {
    const ConnectionRecord& r = CalcConnectionRecord;
    const ConnectionSide& sd = r.side[s];
    const PlateRecord& fin = sd.plates[kFinPlate];
    const double t_FB = fin.t, b_FB = fin.b;
    const double e_y = (sd.beam.t_w + t_FB) / 2.0;
    const double e_z = sd.beam.z_s - (sd.ue_o + b_FB / 2.0);
    const double N = result->N_Ed[s];
    const double V_z = result->V_z_Ed[s];
    const double V_y = result->V_y_Ed[s];
    // The weld lies at the support's face: its lever from the hinge is 0 at
    // the face and, with the hinge at the bolt group, the distance back from
    // the bolts' centre to the face.
    const double hinge = Side_Hinge_From_Face(&r, &sd);
    const double e_x = hinge == 0.0 ? 0.0 : -hinge;
    const double M_y = result->M_y_Ed[s] + e_x * V_z + e_z * N;
    const double M_z = result->M_z_Ed[s] + e_x * V_y + e_y * N;
    const double M_x = -(e_y * V_z + e_z * V_y);

    WeldGroup g;
    Init_Group(&g, r, fin.material, b_FB, t_FB, r.main_beam.material, Fin_Plate_Partner_Thickness(r, s));
    for (int i = 0; i < 4; ++i) g.a_w[i] = sd.a_w;
    g.all_round = 1;
    g.shear_mode = kWeldShearConventional;
    Set_Forces(&g, N, M_y, M_z, V_y, V_z, M_x);
    if (stream != nullptr && level > 0) {
        Print_Offset_Moments(
            stream,
            {{cp850("M╬\\y,Ed╬r = M╬\\1,Ed╬r + V╬\\z,Ed╬r%se╬\\x╬r + N╬\\Ed╬r%se╬\\z╬r = %.2lf kNm"), M_y},
             {cp850("M╬\\z,Ed╬r = M╬\\z,Ed╬r + V╬\\y,Ed╬r%se╬\\x╬r + N╬\\Ed╬r%se╬\\y╬r = %.2lf kNm"), M_z},
             {cp850("M╬\\x,Ed╬r = -(V╬\\z,Ed╬r%se╬\\y╬r + V╬\\y,Ed╬r%se╬\\z╬r) = %.2lf kNm"), M_x}},
            {{cp850("e╬\\x╬r"), e_x, true}, {cp850("e╬\\y╬r"), e_y, true}, {cp850("e╬\\z╬r"), e_z, true}});
    }

    int failed = Call_Group(&g, stream, level, sketch, intermediate, false, false);
    result->U_w[s] = g.U;
    // The weld condition is left to the model-safety check only where that
    // check runs: a fin plate hinged at the main beam.
    const bool checked_elsewhere = r.model_safety && r.hinge_at_main_beam;
    if (!checked_elsewhere && !Verdict_Not_Determinable(result->U_a[s])) {
        failed |= Fin_Plate_Not_Weaker(result, s, stream, level);
    }
    Keep_Maximum(&result->U_a[s], g.U);
    return failed;
}

using SideCheckFn = int (*)(CombinationResult*, int, FILE*, int, int, int);

// The side loop of the end plate and the fin plate.
int Weld_Sides(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate, bool lateral,
               SideCheckFn check) {
    const ConnectionRecord& r = CalcConnectionRecord;
    int failed = 0;
    for (int s : {kSideLeft, kSideRight}) {
        const ConnectionSide& sd = r.side[s];
        if (!sd.present) continue;
        bool loaded = !Within(result->N_Ed[s]) || !Within(result->M_y_Ed[s]) || !Within(result->V_z_Ed[s]);
        if (lateral) loaded = loaded || !Within(result->M_z_Ed[s]) || !Within(result->V_y_Ed[s]);
        if (!loaded) continue;
        if (stream != nullptr && Both_Sides(r)) Side_Heading(stream, level, s);
        if (No_Weld(stream, level, sd.a_w)) {
            failed |= kWeldCheckNotMade;
            continue;
        }
        failed |= check(result, s, stream, level, sketch, intermediate);
    }
    return failed;
}

// --- Cleats and slotted hollow sections ---------------------------------

// The forces in the plane of the weld group (x' along the beam's y axis).
struct PlaneForces {
    double N, V_y, V_z, M_x, M_y, M_z;
    bool Any() const {
        for (double v : {N, V_y, V_z, M_x, M_y, M_z}) {
            if (std::fabs(v) >= 0.1) return true;
        }
        return false;
    }
};

double Drop_Small_Moment(double M) { return 1e-6 * std::fabs(M) < 0.01 ? 0.0 : M; }

// One moment line: its name, the terms above 0.1 ("=" before the first,
// "+" before the others) and the value.
struct MomentTerm {
    const char* format;  // "%s M..." or "%s V...%s%.3lf"
    double value;        // the term's moment, N mm
    double lever;        // lever arm, mm, of either sign
    bool with_lever = true;  // false: a moment taken as it is ("%s M...")
};

void Print_Moment_Line(FILE* stream, const char* name, double M, std::initializer_list<MomentTerm> terms) {
    VuzWrt_Printf(stream, name, Print_Prefix);
    bool first = true;
    for (const MomentTerm& t : terms) {
        if (std::fabs(t.value) <= 0.1) continue;
        const char* joint = first ? " =" : " +";
        if (!t.with_lever) VuzWrt_Printf(stream, t.format, joint);
        else VuzWrt_Printf(stream, t.format, joint, Times_Sign, t.lever * 0.001);
        first = false;
    }
    VuzWrt_Printf(stream, " = %.2lf kNm\n", M * 1e-6);
}

void Print_Plane_Forces(FILE* stream, const PlaneForces& f, const CombinationResult* result, int s, double e_x,
                        double e_z) {
    VuzWrt_Printf(stream, cp850("%s╬HSchnittrößen:\n"), Print_Prefix);
    if (std::fabs(f.N) > 0.1) {
        VuzWrt_Printf(stream, cp850("%sNormalkraft N╬\\Ed╬r' = V╬\\y,Ed╬r = %.2lf kN\n"), Print_Prefix, f.N * 0.001);
    }
    if (std::fabs(f.V_y) > 0.1) {
        VuzWrt_Printf(stream, cp850("%sQuerkraft V╬\\y,Ed╬r' = -N╬\\Ed╬r = %.2lf kN\n"), Print_Prefix, f.V_y * 0.001);
    }
    if (std::fabs(f.V_z) > 0.1) {
        VuzWrt_Printf(stream, cp850("%sQuerkraft V╬\\z,Ed╬r' = V╬\\z,Ed╬r = %.2lf kN\n"), Print_Prefix, f.V_z * 0.001);
    }
    if (std::fabs(f.M_x) <= 0.1 && std::fabs(f.M_y) <= 0.1 && std::fabs(f.M_z) <= 0.1) {
        Space();
        return;
    }
    VuzWrt_Printf(stream, cp850("%saus Exzentrizität:\n"), Print_Prefix);
    const double N = result->N_Ed[s], V_z = result->V_z_Ed[s], V_y = result->V_y_Ed[s];
    if (std::fabs(f.M_y) > 0.1) {
        Print_Moment_Line(stream, cp850("%sBiegemoment M╬\\y,Ed╬r'"), f.M_y,
                          {{cp850("%s V╬\\y,Ed╬r%s%.3lf"), V_y * e_z, e_z}});
    }
    if (std::fabs(f.M_z) > 0.1) {
        Print_Moment_Line(stream, cp850("%sBiegemoment M╬\\z,Ed╬r'"), f.M_z,
                          {{cp850("%s M╬\\z,Ed╬r"), result->M_z_Ed[s], 0.0, false},
                           {cp850("%s V╬\\y,Ed╬r%s%.3lf"), V_y * e_x, e_x}});
    }
    if (std::fabs(f.M_x) > 0.1) {
        Print_Moment_Line(stream, cp850("%sTorsionsmoment M╬\\x,Ed╬r'"), f.M_x,
                          {{cp850("%s M╬\\y,Ed╬r"), result->M_y_Ed[s], 0.0, false},
                           {cp850("%s V╬\\z,Ed╬r%s%.3lf"), V_z * e_x, e_x},
                           {cp850("%s N╬\\Ed╬r%s%.3lf"), N * e_z, e_z}});
    }
}

// The gap between the main member's face and the beam's end is smaller
// than the clearance t2r (the cleat's thickness and root): a cleat leg's
// fourth edge, at the beam's end, cannot be welded.
bool Gap_Below_Clearance(const ConnectionSide& sd, double t2r) { return sd.s < t2r - 0.001; }

// The torsion about the beam axis. On a cleat leg whose fourth edge cannot
// be welded the open three-sided group carries it elastically; elsewhere
// the plate is welded all round. In a hollow section it passes as a couple
// of forces through the two walls, and is neglected where the gap is
// smaller than the clearance it needs.
void Carry_Torsion(PlaneForces* f, WeldGroup* g, bool cleat_leg, const ConnectionSide& sd, bool hollow, double t2r,
                   FILE* stream, int level, int intermediate) {
    if (std::fabs(f->M_x) <= 0.1) return;
    const bool detail = stream != nullptr && level > 1 && intermediate;
    if (cleat_leg && Gap_Below_Clearance(sd, t2r)) {
        g->polar_twist = 1;
        return;
    }
    if (Gap_Below_Clearance(sd, t2r)) {
        f->M_x = 0.0;
        if (detail) {
            VuzWrt_Printf(stream, cp850("%ss < t╬\\2╬r+r  ê  Torsionsmoment wird vernachlässigt\n"), Print_Prefix);
            Space();
        }
        return;
    }
    if (!hollow) {
        if (!g->all_round && g->a_w[1] <= 0.1) {
            Print_Purple_Note_Line(stream, cp850("Torsionsmoment  ê  Blech umlaufend schweißen"));
            g->a_w[1] = sd.a_w;
            g->weld_no[1] = 4;
            g->all_round = 1;
        }
        if (detail) Space();
        return;
    }
    const double h = sd.beam.h;
    const double F = h > 0.001 ? f->M_x / h : 0.0;
    f->V_y = F * f->V_y >= 0.0 ? f->V_y + 2.0 * F : f->V_y - 2.0 * F;
    f->M_x = 0.0;
    if (stream == nullptr || level <= 1) return;
    VuzWrt_Printf(stream, cp850("%sHohlprofil: Torsionsmoment wird durch ein Kräftepaar übertragen\n "), Print_Prefix);
    if (!intermediate) return;
    VuzWrt_Printf(stream, cp850("%s  ê  F = M╬\\x,Ed╬r'/%s = %.2lf kN"), Print_Prefix, sd.beam.type == 9 ? "d" : "h",
                  F * 0.001);
    const bool same = F == 0.0 || f->V_y == 0.0 || (F > 0.0) == (f->V_y > 0.0);
    VuzWrt_Printf(stream, cp850("  ê  V╬\\y,Ed╬r'%s2%sF = %.2lf kN\n"), same ? "+" : "-", Times_Sign, f->V_y * 0.001);
    Space();
}

// The lever arm of the shear from the hinge at the main member's face to the
// centroid of a cleat leg's weld lines: the leg's welded part h x t ends at
// the cleat's toe, its lines on the top and bottom edges and the toe's, and
// on the fourth edge (the beam's end) the reinforcing weld or, where there
// is room to weld it, the all-round one. Without the fourth edge's weld the
// centroid lies beyond the middle of the welded part, towards the toe.
double Cleat_Weld_Lever(const ConnectionSide& sd, const WeldGroup& g, double h, double t, bool open) {
    const double fourth = g.a_w[1] > 0.1 ? g.a_w[1] : open ? 0.0 : sd.a_w;
    const double top = g.a_w[0] * t, bottom = g.a_w[3] * t, toe = g.a_w[2] * h, end = fourth * h;
    const double A = top + bottom + toe + end;
    const double from_end = A > 0.0 ? ((top + bottom) * t / 2.0 + toe * t) / A : t / 2.0;
    return sd.cleat.h - t + from_end;
}

// One side of the cleat or slot welds; -1 when nothing was checked.
int Hollow_Side(CombinationResult* result, int s, FILE* stream, int level, int sketch, int intermediate) {
    const ConnectionRecord& r = CalcConnectionRecord;
    const ConnectionSide& sd = r.side[s];
    const bool hollow = Side_Is_Hollow(&sd);
    const double r_b = sd.notch_drilled ? sd.r_notch : 0.0;

    const double h = hollow ? sd.beam.h : sd.b_a;
    double t = sd.cleat.h - sd.s;
    if (r.type == kTypeCleatsBoltedWelded && sd.web_reinforced) {
        t -= std::max(sd.notch_u ? sd.a_u + r_b : 0.0, sd.notch_o ? sd.a_o + r_b : 0.0);
    }
    WeldGroup g;
    Init_Group(&g, r, sd.cleat.material, h, t, sd.beam.material, sd.beam.t_w);
    g.weld_no[0] = 1, g.weld_no[1] = 0, g.weld_no[2] = 2, g.weld_no[3] = 3;
    if (hollow) {
        g.a_w[0] = g.a_w[3] = sd.a_w2;
        g.shear_mode = kWeldShearOwnInertia;
    } else {
        g.a_w[0] = g.a_w[2] = g.a_w[3] = sd.a_w;
        g.shear_mode = kWeldShearConventional;
        if (sd.web_reinforced && sd.a_w2 > 0.1) {
            g.a_w[1] = sd.a_w2;
            g.weld_no[1] = 4;
        }
    }
    g.all_round = 0;

    double t2r = 0.0;
    if (r.type != kTypeFinPlate) {
        const double t_2 = r.type == kTypeEndPlate ? sd.plates[kEndPlate].t : sd.cleat.t_fo;
        t2r = t_2 + (sd.cleat.rolled ? sd.cleat.r_o : 0.0);
    }
    // A cleat leg's lines lie symmetric about the middle of its length b_a:
    // e_z = z_s - (ü_o + b_a/2), above the beam's axis positive as at the end
    // plate, so that tension adds to the shear's twist where it does.
    const bool cleat_leg = r.type == kTypeCleatsBoltedWelded && !hollow;
    const double e_x = cleat_leg ? Cleat_Weld_Lever(sd, g, h, t, Gap_Below_Clearance(sd, t2r)) : sd.e_x_w;
    const double e_z = cleat_leg                ? sd.beam.z_s - (sd.ue_o + h / 2.0)
                       : r.type == kTypeFinPlate ? sd.e_z_w_FB
                                                 : sd.e_z_w;

    const double N = result->N_Ed[s], V_z = result->V_z_Ed[s], V_y = result->V_y_Ed[s];
    PlaneForces f;
    f.N = V_y;
    f.V_y = -N;
    f.V_z = V_z;
    f.M_x = Drop_Small_Moment(result->M_y_Ed[s] + V_z * e_x + N * e_z);
    f.M_y = Drop_Small_Moment(e_z * V_y);
    f.M_z = Drop_Small_Moment(result->M_z_Ed[s] + V_y * e_x);
    if (!f.Any()) return -1;

    if (stream != nullptr && level > 1 && intermediate) Print_Plane_Forces(stream, f, result, s, e_x, e_z);
    if (std::fabs(f.M_x) <= 0.1 && std::fabs(f.M_y) <= 0.1 && std::fabs(f.M_z) <= 0.1) f.M_x = 0.0;
    Carry_Torsion(&f, &g, cleat_leg, sd, hollow, t2r, stream, level, intermediate);

    // One of the two equal weld groups of the side carries half the forces.
    Set_Forces(&g, 0.5 * f.N, 0.5 * f.M_y, 0.5 * f.M_z, 0.5 * f.V_y, 0.5 * f.V_z, 0.5 * f.M_x);
    const int failed = Call_Group(&g, stream, level, sketch, intermediate, true, true);
    (hollow ? result->U_w_hollow : result->U_w)[s] = g.U;
    Keep_Maximum(&result->U_a[s], g.U);
    return failed;
}

}  // namespace

void Set_Weld_Group_Check(WeldGroupCheckFn check) { g_weld_group_check = check; }

int Print_EndPlate_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate) {
    if (result == nullptr || CalcConnectionRecord.type != kTypeEndPlate) return 0;
    Chapter_Heading(stream, level > 1 && sketch != 0);
    return Weld_Sides(result, stream, level, sketch, intermediate, false, End_Plate_Side);
}

int Print_FinPlate_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (result == nullptr || r.type != kTypeFinPlate) return 0;
    Chapter_Heading(stream, level > 1 && sketch != 0);
    int failed = 0;
    const bool framed = stream != nullptr && level > 0;
    if (Any_Side_Hollow(&r)) {
        if (framed) Sub_Heading(stream, "Hohlprofil");
        failed |= Print_Hollow_Section_Welds(result, stream, level, sketch, intermediate);
        if (framed) {
            --Report_Heading_Level;
            if (level != 1) Space();
            Sub_Heading(stream, "Fahnenblech");
        }
    }
    failed |= Weld_Sides(result, stream, level, sketch, intermediate, true, Fin_Plate_Side);
    if (framed && Any_Side_Hollow(&r)) --Report_Heading_Level;
    return failed;
}

int Print_Hollow_Section_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (result == nullptr) return 0;
    if (!Any_Side_Hollow(&r) && r.type != kTypeCleatsBoltedWelded) return 0;
    if (r.type != kTypeFinPlate) Chapter_Heading(stream, level > 0 && sketch != 0);
    int failed = 0;
    for (int s : {kSideLeft, kSideRight}) {
        const ConnectionSide& sd = r.side[s];
        if (!sd.present) continue;
        if (Within(result->N_Ed[s]) && Within(result->M_y_Ed[s]) && Within(result->V_z_Ed[s])) continue;
        const bool hollow = Side_Is_Hollow(&sd);
        // Only cleats bolted/welded have cleat welds; on the other types a
        // solid beam has no weld of this kind to check.
        if (!hollow && r.type != kTypeCleatsBoltedWelded) continue;
        if (stream != nullptr && Both_Sides(r)) Side_Heading(stream, level, s);
        if (No_Weld(stream, level, hollow ? sd.a_w2 : sd.a_w)) {
            failed |= kWeldCheckNotMade;
            continue;
        }
        const int side = Hollow_Side(result, s, stream, level, sketch, intermediate);
        if (side > 0) failed |= side;
    }
    return failed;
}
