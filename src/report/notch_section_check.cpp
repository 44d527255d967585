// The notched-section check of a load case (see notch_section_check.h).
//
// The check sections of one side, each a fresh copy S of the beam:
//
//   point 0  both notches: the web strip h - e_o - e_u as a flat bar, at the
//            shorter notch; a drilled corner takes r off (2r when the
//            notch ends lie closer than 2r)
//   point 1  one notch: the tee h - e_u (lower notch), or h - e_o turned
//            over (upper notch: S is mirrored and its forces change sign),
//            at the longer notch; skipped when both notches end together
//   point 2  the unnotched beam at the end of the longest notch, only when
//            the whole beam end is checked; the one point with the c/t check

#include "report/notch_section_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "classify/section_checks.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "joint/joint_loads.h"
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

const char* const& Times_Sign = Lib_Mult_Dot;

constexpr int kTypeFlatBar = 1;

void Space() { VuzWrt_AddSpaceBefore(0.3); }

// The state of one side's run through its check points.
struct NotchRun {
    const ConnectionRecord* rec;
    const ConnectionSide* sd;
    CombinationResult* result;
    int s;
    FILE* stream;
    int level;
    int sketch;
    bool lateral;
    bool holes;
    double delta_t;  // web reinforcement by the welded cleat legs
    int failed;
    const NotchCheckServices* checks;
    bool Printing() const { return stream != nullptr && level > 0; }
};

// One check point: the section, its place and how it lies.
struct CheckPoint {
    int index;       // 0, 1, 2
    int notches;     // notches at the section: 2, 1 or 0
    double x_a;      // length of the notch
    double e_z;      // centroid of S below the centroid of the beam
    bool mirrored;   // S is the tee of an upper notch, turned over
};

struct SketchColours {
    int fill = 0;
    int line = 0;
};
SketchColours g_colours;

// Completes S after a change. A flat bar's straight web depth and centroid
// follow from its height alone; they are set here as well, so that the
// check point never reads the values of the beam it was copied from.
void Complete(SectionRecord* S) {
    Check_Section_Description(S, nullptr, 0, "");
    if (S->type == kTypeFlatBar) {
        S->d_w = S->h;
        S->z_s = S->h / 2.0;
    }
}

void Reinforce(const NotchRun& run, SectionRecord* S) {
    S->t_w += run.delta_t;
    Complete(S);
    if (run.stream != nullptr && run.level > 1) {
        VuzWrt_Printf(run.stream, cp850("%sStegverstärkung durch angeschweißte Winkelschenkel t╬\\1╬r = %.1lf mm\n"),
                      Print_Prefix, S->t_w);
    }
}

// Point 0: the web strip between both notches.
CheckPoint Both_Notches(const NotchRun& run, SectionRecord* S) {
    const ConnectionSide& sd = *run.sd;
    const double r = sd.r_notch;
    const bool close_ends = std::fabs(sd.a_o - sd.a_u) < 2.0 * r;
    S->kind = 0;
    S->type = kTypeFlatBar;
    S->h = Notched_Strip_Height(sd);
    Complete(S);
    if (run.delta_t > 0.0) Reinforce(run, S);
    double e_z = S->z_s + sd.e_o - sd.beam.z_s;
    if (sd.notch_drilled && (close_ends || sd.a_o < sd.a_u - 0.01)) e_z += r;
    return {0, 2, std::min(sd.a_o, sd.a_u), e_z, false};
}

// Point 1: the tee of one notch; the upper notch's tee is turned over.
CheckPoint One_Notch(const NotchRun& run, SectionRecord* S, bool upper) {
    const ConnectionSide& sd = *run.sd;
    Make_Notched_Tee(sd, upper, S);
    Complete(S);
    const bool other_notch = upper ? sd.notch_u : sd.notch_o;
    if (run.delta_t > 0.0 && !other_notch) Reinforce(run, S);
    const double x_a = (sd.notch_o && sd.notch_u) ? std::max(sd.a_o, sd.a_u) : (upper ? sd.a_o : sd.a_u);
    const double e_z = upper ? (sd.beam.h - S->z_s) - sd.beam.z_s : S->z_s - sd.beam.z_s;
    return {1, 1, x_a, e_z, upper};
}

// Point 2: the beam itself at the end of the longest notch.
CheckPoint Unnotched(const NotchRun& run, SectionRecord* S) {
    const ConnectionSide& sd = *run.sd;
    double x_a = 0.0;
    if (sd.notch_o) x_a = std::max(x_a, sd.a_o);
    if (sd.notch_u) x_a = std::max(x_a, sd.a_u);
    if (run.delta_t > 0.0 && !sd.notch_o && !sd.notch_u) Reinforce(run, S);
    return {2, 0, x_a, 0.0, false};
}

// The web thickness of S less the bolt holes of the secondary beam.
void Deduct_Holes(const NotchRun& run, SectionRecord* S) {
    const double h_w = S->d_w;
    const double t_w = S->t_w;
    const double d_0 = run.sd->fastener_b.d + run.sd->fastener_b.clearance;
    const double A_w = h_w * t_w;
    const double A_w_net = A_w - run.sd->n_z * d_0 * t_w;
    const double t_w_net = A_w > 0.0 ? A_w_net / A_w * t_w : 0.0;
    S->t_w = t_w_net;
    S->kind = 0;
    Complete(S);
    if (!run.Printing()) return;
    VuzWrt_Printf(run.stream, ", Lochabzug");
    if (run.level <= 1) return;
    VuzWrt_Printf(run.stream, cp850("\n%s ê "), Print_Prefix);
    VuzWrt_Printf(run.stream,
                  cp850("t╬\\w╬r' = A╬\\w,net╬r/A╬\\w╬r%st╬\\w╬r = %.2lf mm, A╬\\w,net╬r = A╬\\w╬r-n╬\\z╬r%sd╬\\0╬r%st╬\\w╬r "
                        "= %.2lf mm², A╬\\w╬r = h╬\\w╬r%st╬\\w╬r = %.2lf mm², h╬\\w╬r = %.1lf mm"),
                  Times_Sign, t_w_net, Times_Sign, Times_Sign, A_w_net, Times_Sign, A_w, h_w);
}

double Draw_Section(const NotchRun& run, const SectionRecord* S, bool mirrored) {
    SectionSketchParams p;
    Init_Section_Sketch_Params(&p);
    p.section = S;
    p.flip = mirrored ? 1 : 0;
    p.fill_colour = g_colours.fill;
    p.line_colour = g_colours.line;
    p.line_width = 1;
    return Sketch_Section(&p, run.stream, 0, 1, 1);
}

// The sketch of S; a turned-over tee is shown beside its unturned form.
void Sketch_Point(const NotchRun& run, const SectionRecord* S, bool mirrored) {
    FILE* stream = run.stream;
    VuzWrt_EndText(stream);
    VUZ_storeYPosition(stream, 3);
    Set_Sketch_Section_Size(5.0);
    Draw_Section(run, S, mirrored);
    if (run.level <= 1 || !mirrored || S->type == kTypeFlatBar) return;
    VUZ_restoreYPosition(stream, 3);
    VUZ_setMarginsCM(stream, 1, 5.0f, 0.0f);
    std::fputs(cp850("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\n\n\n\n\n\n ê\n#END_OF_TEXT\n"), stream);
    VUZ_restoreYPosition(stream, 3);
    VUZ_setMarginsCM(stream, 1, 6.0f, 0.0f);
    Draw_Section(run, S, false);
    VUZ_setMarginsCM(stream, 1, 0.0f, 0.0f);
    Space();
}

void Print_Moments(const NotchRun& run, double M_y, double M_z, double N, double x, double e_z) {
    FILE* stream = run.stream;
    const int n = run.s + 1;
    Space();
    VuzWrt_Printf(stream, "%s", Print_Prefix);
    if (run.lateral) {
        VuzWrt_Printf(stream, cp850("%sM╬\\y,Ed╬r = M╬\\%dy,Ed╬r + V╬\\%dz,Ed╬r%sú╬\\x╬r"), Print_Prefix, n, n, Times_Sign);
    } else {
        VuzWrt_Printf(stream, cp850("%sM╬\\Ed╬r = M╬\\%d,Ed╬r + V╬\\%d,Ed╬r%sú╬\\x╬r"), Print_Prefix, n, n, Times_Sign);
    }
    if (std::fabs(N) * 0.001 > 0.001) {
        VuzWrt_Printf(stream, cp850(" - N╬\\%d,Ed╬r%sú╬\\z╬r"), n, Times_Sign);
        VuzWrt_Printf(stream, " = %.2lf kNm", M_y * 1e-6);
        VuzWrt_Printf(stream, cp850(",  úx = %.1lf mm"), x);
        VuzWrt_Printf(stream, cp850(",  úz = %.1lf mm"), e_z);
    } else {
        VuzWrt_Printf(stream, " = %.2lf kNm", M_y * 1e-6);
        VuzWrt_Printf(stream, cp850(",  úx = %.1lf mm"), x);
    }
    VuzWrt_Printf(stream, "\n");
    if (run.lateral) {
        VuzWrt_Printf(stream, cp850("%sM╬\\z,Ed╬r = M╬\\%dz,Ed╬r + V╬\\%dy,Ed╬r%sú╬\\x╬r"), Print_Prefix, n, n, Times_Sign);
        VuzWrt_Printf(stream, " = %.2lf kNm\n", M_z * 1e-6);
    }
}

void Note_Elastic(const NotchRun& run) {
    if (run.Printing()) VuzWrt_Printf(run.stream, cp850("%sNachweis erfolgt elastisch %s\n"), Print_Prefix, Mark_Note());
}

void Not_Verifiable(NotchRun* run, const char* text) {
    if (run->stream != nullptr && text != nullptr) VuzWrt_Printf(run->stream, text, Print_Prefix, Mark_Error());
    run->result->U_sigma[run->s] = -1.0;
    run->failed = 1;
}

// The section check of one point; stores the utilisations.
void Check_Point(NotchRun* run, SectionRecord* S, bool with_ct, double N, double M_y, double M_z, double V_y,
                 double V_z) {
    const ConnectionRecord& r = *run->rec;
    const double gamma_M0 = r.safety.gamma_M0;
    const double tolerance = r.print_control.tolerance * 0.01;
    double U = 0.0, U_section = 0.0, U_ct = 0.0;
    double* ct = with_ct ? &U_ct : nullptr;
    int mode = r.section_method;
    bool taken = false;
    if (r.section_method == 1 && S->type == kTypeFlatBar && r.code == kCodeEc3) {
        const auto plastic = run->checks->plastic;
        if (plastic == nullptr) return Not_Verifiable(run, nullptr);
        const int rc = plastic(S, gamma_M0, 0, 0, r.verifying, N, M_y, M_z, V_y, V_z, 0.0, 0.0, 0.0, &U, &U_section,
                               ct, run->stream, run->level, tolerance);
        if (rc == 0) {
            taken = true;
        } else if (rc == 2) {
            Note_Elastic(*run);
            mode = 0;
        } else {
            run->failed = 1;
            return;
        }
    }
    if (!taken) {
        const auto elastic = run->checks->elastic;
        if (elastic == nullptr) return Not_Verifiable(run, nullptr);
        for (;;) {
            double further[5] = {};
            const std::uint32_t bits =
                elastic(S, gamma_M0, 0, 0, r.verifying, mode, N * 0.001, M_y * 1e-6, M_z * 1e-6, V_y * 0.001,
                        V_z * 0.001, 0.0, 0.0, 0.0, &U, &U_section, ct, &further[0], &further[1], &further[2],
                        &further[3], &further[4], run->stream, run->level, tolerance);
            if (bits & kSectionCheckDone) {
                if ((bits & kSectionCheckNotVerifiable) || (mode == 1 && !(bits & kSectionCheckPlasticDone))) {
                    run->failed = 1;
                    return;
                }
                break;
            }
            if (bits & kSectionCheckGradeMismatch) {
                return Not_Verifiable(run, cp850("%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"));
            }
            if (mode == 1) {
                Note_Elastic(*run);
                mode = 0;
                continue;
            }
            return Not_Verifiable(run, cp850("%sDer Nachweis kann nicht geführt werden %s\n"));
        }
    }
    // A value that could not be determined (-1) stays for the load case.
    Keep_Maximum(&run->result->U_sigma[run->s], U_section);
    Keep_Maximum(&run->result->U_ct[run->s], with_ct ? U_ct : 0.0);
    if (Verdict_Not_Determinable(U_section) || Verdict_Not_Determinable(run->result->U_ct[run->s])) run->failed = 1;
}

void Visit_Point(NotchRun* run, SectionRecord* S, const CheckPoint& pt) {
    const ConnectionRecord& r = *run->rec;
    const CombinationResult* res = run->result;
    const int s = run->s;
    const double x = pt.x_a + r.main_beam.t_w / 2.0 + run->sd->s;
    const double N = res->N_Ed[s];
    double V_z = res->V_z_Ed[s];
    double V_y = res->V_y_Ed[s];
    double M_y = res->M_y_Ed[s] + x * V_z - pt.e_z * N;
    double M_z = res->M_z_Ed[s] + x * V_y;
    const auto within = [](double v) { return std::fabs(v) <= 0.001; };
    // The section checks take a force below 0.01 kN as 0, and the elastic one
    // finds nothing to check while no moment reaches 0.001 kNm: a point
    // loaded by no more than that carries no force (a load case of a few
    // newtons is no check that cannot be made).
    const auto force_noise = [](double v) { return std::fabs(v * 0.001) < 0.01; };
    const auto moment_noise = [](double v) { return std::fabs(v * 1e-6) < 0.001; };
    if (force_noise(N) && force_noise(V_z) && force_noise(V_y) && moment_noise(M_y) && moment_noise(M_z)) {
        if (run->Printing()) Space();
        return;
    }
    if (run->Printing()) {
        VuzWrt_Printf(run->stream, cp850("%sNachweis bei úx = %.1lf mm (bez. auf die HT-Achse)"), Print_Prefix, x);
        if (pt.notches > 0) VuzWrt_Printf(run->stream, " mit %s", pt.notches == 2 ? "2 Ausklinkungen" : "Ausklinkung");
    }
    if (run->holes) Deduct_Holes(*run, S);
    if (run->Printing()) VuzWrt_Printf(run->stream, "\n");
    if (run->stream != nullptr && run->sketch) Sketch_Point(*run, S, pt.mirrored);
    const bool detail = run->stream != nullptr && run->level > 1 && r.verifying;
    if (detail && std::fabs(M_y) * 1e-6 > 0.001) Print_Moments(*run, M_y, M_z, N, x, pt.e_z);
    if (pt.mirrored) {
        V_z = -V_z, M_y = -M_y, V_y = -V_y, M_z = -M_z;
        if (detail && !(within(M_y) && within(V_z) && within(V_y) && within(M_z))) {
            VuzWrt_Printf(run->stream, cp850("%sProfilquerschnitt an der y-Achse gespiegelt  ê\n"), Print_Prefix);
        }
    }
    Check_Point(run, S, pt.index == 2, N, M_y, M_z, V_y, V_z);
    if (run->Printing()) Space();
}

void Side_Heading(FILE* stream, int level, int s) {
    VuzWrt_Printf(stream, "%s", Print_Prefix);
    if (level > 1) {
        VuzWrt_Printf(stream, cp850("╬H"));
        VuzWrt_Printf(stream, cp850("╬_Träger %s:\n"), s == kSideRight ? "rechts" : "links");
        Space();
    } else {
        VuzWrt_Printf(stream, cp850("╬_Träger %s:\n"), s == kSideRight ? "rechts" : "links");
    }
}

void Check_Side(NotchRun* run) {
    const ConnectionRecord& r = *run->rec;
    const ConnectionSide& sd = *run->sd;
    const CombinationResult* res = run->result;
    const int s = run->s;
    run->delta_t = (r.type == kTypeCleatsBoltedWelded && sd.web_reinforced) ? 2.0 * sd.cleat.t_w : 0.0;
    bool loaded = false;
    for (double v : {res->N_Ed[s], res->M_y_Ed[s], res->V_z_Ed[s], res->M_z_Ed[s], res->V_y_Ed[s]}) {
        if (std::fabs(v) > 0.001) loaded = true;
    }
    if (!loaded) return;
    run->holes = (r.type == kTypeCleatsBolted || r.type == kTypeFinPlate) &&
                 (res->N_Ed[s] > 0.001 || std::fabs(res->M_y_Ed[s]) > 0.001);
    const bool both = r.side[kSideLeft].present && r.side[kSideRight].present;
    if (run->stream != nullptr && both) Side_Heading(run->stream, run->level, s);

    auto visit = [&](CheckPoint (*make)(const NotchRun&, SectionRecord*)) {
        SectionRecord S;
        Copy_Section_Record(&sd.beam, &S);
        const CheckPoint pt = make(*run, &S);
        Visit_Point(run, &S, pt);
        Release_Section_Record(&S);
    };
    if (sd.notch_o && sd.notch_u) visit(Both_Notches);
    const bool one_point = (sd.notch_o != sd.notch_u) || (sd.notch_o && std::fabs(sd.a_o - sd.a_u) > 0.01);
    if (one_point) {
        const bool upper = (sd.notch_o && sd.notch_u) ? sd.a_o > sd.a_u : sd.notch_o != 0;
        visit(upper ? +[](const NotchRun& n, SectionRecord* S) { return One_Notch(n, S, true); }
                    : +[](const NotchRun& n, SectionRecord* S) { return One_Notch(n, S, false); });
    }
    if (!r.notch_region_only) visit(Unnotched);
}

constexpr NotchCheckServices kRealChecks = {Check_Section_Elastic, Check_Section_Plastic};

}  // namespace

int Print_Notch_Section_Check(CombinationResult* result, FILE* stream, int level, int sketch) {
    return Print_Notch_Section_Check(result, stream, level, sketch, kRealChecks);
}

int Print_Notch_Section_Check(CombinationResult* result, FILE* stream, int level, int sketch,
                              const NotchCheckServices& checks) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (result == nullptr) return 0;
    const bool lateral = Calc_Has_Lateral_Shear();
    bool any_notch = false;
    for (const ConnectionSide& sd : r.side) {
        if (sd.present && (sd.notch_o || sd.notch_u)) any_notch = true;
    }
    if (!any_notch && r.notch_region_only) return 0;
    if (stream != nullptr && sketch) {
        Init_Plot_Palette();
        g_colours.fill = Plot_Light_Grey;
        g_colours.line = Plot_Line_Colour;
    }
    if (stream != nullptr) {
        const double tab_cm[] = {8.0};
        VuzWrt_SetTabs(2, nullptr, tab_cm, 1);
        VuzWrt_EndText(stream);
        // With the sketches the heading asks for the room of its first
        // point too (its line and a sketch of 5 cm), so that a sketch that
        // does not fit the page takes its heading and line along.
        VUZ_reserveSpaceCM(stream, sketch ? 7.0f : 3.0f);
        VuzWrt_Heading(stream, Report_Heading_Level, "%s",
                       r.verifying ? cp850("Querschnittsnachweis des Nebenträgers") : cp850("Querschnittstragfähigkeit"));
        Space();
    }
    int failed = 0;
    for (int s : {kSideLeft, kSideRight}) {
        if (!r.side[s].present) continue;
        NotchRun run{&r, &r.side[s], result, s, stream, level, sketch, lateral, false, 0.0, 0, &checks};
        Check_Side(&run);
        failed |= run.failed;
    }
    if (stream != nullptr && level == 0) Space();
    return failed;
}
