// The design forces of a load case (see design_forces.h).

#include "report/design_forces.h"

#include <cmath>
#include <initializer_list>

#include "base/cp850.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/design_loads.h"
#include "report/print_prefix.h"

namespace {

// A value counts (is printed) above 0.001 N or N mm in magnitude.
bool Counts(double v) { return std::fabs(v) > 0.001; }

struct SideForces {
    double N = 0.0, V = 0.0, M = 0.0, V_y = 0.0, M_z = 0.0, e = 0.0;
};

const char* Where_Forces_Act(const ConnectionRecord& r) {
    const bool hollow = Any_Side_Hollow(&r) != 0;
    switch (r.type) {
        case kTypeFinPlate:
            if (!r.hinge_at_main_beam) {
                return hollow ? cp850("am Nebenträger\n")
                              : cp850("im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers\n");
            }
            return cp850("im Anschnitt von Fahnenblech und Hauptträger\n");
        case kTypeEndPlate: return cp850("im Anschnitt von Stirnblech und Hauptträger\n");
        default: return nullptr;
    }
}

void Print_Where(FILE* s, const ConnectionRecord& r) {
    if (r.type == kTypeFinPlate || r.type == kTypeEndPlate) {
        VuzWrt_Printf(s, cp850("%sDie Schnittgrößen wirken im Gelenk "), Print_Prefix);
        VuzWrt_Printf(s, "%s", Where_Forces_Act(r));
    } else if (r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted) {
        VuzWrt_Printf(s, cp850("%sDie Schnittgrößen wirken im Gelenk im Anschnitt von "), Print_Prefix);
        VuzWrt_Printf(s, "%s", Any_Side_Hollow(&r) ? "Anschlussprofil" : "Winkelschenkel");
        VuzWrt_Printf(s, cp850(" und Hauptträger\n"));
    } else {
        const char* at = r.support == kSupportBeamWeb        ? cp850("Steg des Hauptträgers")
                         : r.support == kSupportColumnFlange ? cp850("Flansch des Hauptträgers")
                                                             : cp850("Hauptträger");
        VuzWrt_Printf(s, cp850("%sDie Schnittgrößen wirken am %s\n"), Print_Prefix, at);
    }
}

// "M_i,Ed = V_i,Ed · e_ix = ... kNm,  e_ix = ... mm"
void Print_Moment(FILE* s, const char* m_name, const char* v_name, int i, double M, double e) {
    const char* dot = cp850("╬/.╬r");
    VuzWrt_Printf(s, cp850("%sM╬\\%d%s,Ed╬r ╬t="), Print_Prefix, i, m_name);
    VuzWrt_Printf(s, cp850(" V╬\\%d%s,Ed╬r%se╬\\%dx╬r"), i, v_name, dot, i);
    VuzWrt_Printf(s, " = %.2lf kNm", M * 1e-6);
    VuzWrt_Printf(s, cp850(",  e╬\\%dx╬r = %.1lf mm"), i, e);
    VuzWrt_Printf(s, "\n");
}

// The lines of one side (i = 1 right, 2 left); true when anything was written.
bool Print_Side(FILE* s, const SideForces& f, int i, bool both, bool lateral, int level) {
    const bool any = Counts(f.N) || Counts(f.V) || Counts(f.M) || Counts(f.V_y) || Counts(f.M_z);
    if (!any) return false;
    if (both) {
        const char* heading = i == 2 ? cp850("╬_Anschluss links:\n") : cp850("╬_Anschluss rechts:\n");
        VuzWrt_Printf(s, "%s", Print_Prefix);
        if (level == 1) {
            VuzWrt_Printf(s, "%s", heading);
        } else {
            VuzWrt_Printf(s, cp850("╬H%s"), heading);
            VuzWrt_AddSpaceBefore(0.3);
        }
    }
    if (Counts(f.N)) VuzWrt_Printf(s, cp850("%sN╬\\%d,Ed╬r ╬t= %.2lf kN\n"), Print_Prefix, i, f.N * 0.001);
    if (!lateral) {
        if (Counts(f.V)) VuzWrt_Printf(s, cp850("%sV╬\\%d,Ed╬r ╬t= %.2lf kN\n"), Print_Prefix, i, f.V * 0.001);
        if (Counts(f.M)) Print_Moment(s, "", "", i, f.M, f.e);
    } else {
        if (Counts(f.V)) VuzWrt_Printf(s, cp850("%sV╬\\%dz,Ed╬r ╬t= %.2lf kN\n"), Print_Prefix, i, f.V * 0.001);
        if (Counts(f.M)) Print_Moment(s, "y", "z", i, f.M, f.e);
        if (Counts(f.V_y)) VuzWrt_Printf(s, cp850("%sV╬\\%dy,Ed╬r ╬t= %.2lf kN\n"), Print_Prefix, i, f.V_y * 0.001);
        if (Counts(f.M_z)) Print_Moment(s, "z", "y", i, f.M_z, f.e);
    }
    return true;
}

// The lateral shears of the case that the design does not take, each with
// its note: the user entered them, so the list names them.
// In the block of the design forces the value stands at its tab stop;
// without the block the line stands alone under the case's heading.
void Print_Dropped_Lateral_Shear(FILE* s, int c, bool in_block) {
    for (int side : {kSideLeft, kSideRight}) {
        const double V_y = Dropped_Lateral_Shear(c, side);
        if (!CalcConnectionRecord.side[side].present || std::fabs(V_y) * 0.001 <= 0.001) continue;
        VuzWrt_Printf(s, cp850("%sV╬\\%dy,Ed╬r %s= %.2lf kN  %s\n"), Print_Prefix, side == kSideLeft ? 2 : 1,
                      in_block ? cp850("╬t") : "", V_y * 0.001, Mark_Purple_Text(cp850("nicht berücksichtigt")));
    }
}

}  // namespace

int Design_Load_Case_Forces(int c, CombinationResult* result, FILE* stream) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (result == nullptr) return 0;
    const PrintControl& pc = r.print_control;
    const bool P = stream != nullptr && pc.design_values && r.code == kCodeEc3 && pc.results_level >= 1;
    const bool lateral = Calc_Has_Lateral_Shear();

    if (P) {
        VuzWrt_EndText(stream);
        VUZ_reserveSpaceCM(stream, 3.0f);
        VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Bemessungsgrößen"));
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_SetTab(2, lateral ? 2.0 : 1.5);
    }

    SideForces f[2];  // [kSideRight], [kSideLeft]
    const JointLoadCase* table = Active_Load_Table(&r.loads);
    const JointLoadCase* lc = (table != nullptr && c >= 0 && c < r.loads.count) ? &table[c] : nullptr;
    const bool present[2] = {r.side[kSideRight].present != 0, r.side[kSideLeft].present != 0};
    if (lc != nullptr) {
        if (present[kSideRight]) f[kSideRight] = {lc->N1, lc->V1z, 0.0, lc->V1y, 0.0, 0.0};
        if (present[kSideLeft]) f[kSideLeft] = {lc->N2, lc->V2z, 0.0, lc->V2y, 0.0, 0.0};
        if (r.loads.active == kLoadTableSecond) {
            // Two cuts: the moments of the shear forces about the reference
            // point; the left cut's shear counts with the opposite sign.
            if (present[kSideLeft]) f[kSideLeft].V = -f[kSideLeft].V;
            for (int s = 0; s < 2; ++s) {
                if (!present[s]) continue;
                f[s].e = -r.side[s].e_x;
                f[s].M = f[s].V * f[s].e;
                f[s].M_z = f[s].V_y * f[s].e;
            }
            if (P) {
                Print_Where(stream, r);
                VuzWrt_Printf(stream,
                              cp850("%s ê Transformation der Schnittgrößen in den Bezugspunkt (Schnittpunkt der "
                                    "Trägerachsen)\n"),
                              Print_Prefix);
                VuzWrt_AddSpaceBefore(0.3);
                const bool both = present[0] && present[1];
                const int level = pc.results_level;
                if (Print_Side(stream, f[kSideLeft], 2, both, lateral, level)) VuzWrt_AddSpaceBefore(0.3);
                if (Print_Side(stream, f[kSideRight], 1, both, lateral, level)) VuzWrt_AddSpaceBefore(0.3);
            }
        }
    }

    if (stream != nullptr && Dropped_Lateral_Shears() != nullptr) {
        const bool any = std::fabs(Dropped_Lateral_Shear(c, kSideRight)) * 0.001 > 0.001 ||
                         std::fabs(Dropped_Lateral_Shear(c, kSideLeft)) * 0.001 > 0.001;
        if (any) {
            Print_Dropped_Lateral_Shear(stream, c, P);
            VuzWrt_AddSpaceBefore(0.3);
        }
    }

    // The design takes the forces where the list says they act, at the
    // hinge, and measures every lever of the connection from there. The
    // moments V·e_x of two cuts are those of the reference point on the
    // support's axis, which the list shows; at the hinge there is none.
    for (int s = 0; s < 2; ++s) {
        result->N_Ed[s] = f[s].N;
        result->M_y_Ed[s] = 0.0;
        result->V_z_Ed[s] = f[s].V;
        result->M_z_Ed[s] = 0.0;
        result->V_y_Ed[s] = f[s].V_y;
    }

    int verified = 1;
    if (r.method == kMethodEccs) {
        const double N1 = result->N_Ed[kSideRight], N2 = result->N_Ed[kSideLeft];
        if (N1 < 0.0 || N2 < 0.0) {
            verified = 0;
            // Every rejected case says why, also for a compression of less
            // than 0.1 N, which sets no flag bit.
            if (P) {
                VuzWrt_Printf(stream, cp850("%sECCS: Es werden nur Zugkräfte berücksichtigt. "), Print_Prefix);
                Print_Red_Line(stream, "Der Lastfall wird nicht nachgewiesen");
                VuzWrt_AddSpaceBefore(0.3);
            }
            if (N1 < -0.1) result->flags |= kResultRightNotVerified;
            if (N2 < -0.1) result->flags |= kResultLeftNotVerified;
        }
        double* lateral_values[4] = {&result->V_y_Ed[0], &result->V_y_Ed[1], &result->M_z_Ed[0], &result->M_z_Ed[1]};
        bool zero = false, note = false;
        for (double* v : lateral_values) {
            if (std::fabs(*v) > 0.01) zero = true;
            if (std::fabs(*v) > 0.1) note = true;
        }
        if (zero) {
            for (double* v : lateral_values) *v = 0.0;
        }
        if (P && note) {
            VuzWrt_Printf(stream, "%sECCS: Nur einachsige Beanspruchung. ", Print_Prefix);
            Print_Purple_Note_Line(stream, cp850("Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert"));
            VuzWrt_AddSpaceBefore(0.3);
        }
    }
    return verified;
}
