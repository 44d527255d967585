// The sections a notch leaves (see notched_web.h).

#include "joint/notched_web.h"

#include <algorithm>
#include <cmath>

#include "section/section_check.h"
#include "section/section_record.h"

namespace {

constexpr int kTypeFlatBar = 1;
constexpr int kTypeTee = 11;

}  // namespace

double Notched_Strip_Height(const ConnectionSide& sd, bool at_corner) {
    const double r = sd.r_notch;
    const bool close_ends = std::fabs(sd.a_o - sd.a_u) < 2.0 * r;
    double h = sd.beam.h - sd.e_o - sd.e_u;
    if (sd.notch_drilled && at_corner) h -= close_ends ? 2.0 * r : r;
    return h;
}

void Make_Notched_Tee(const ConnectionSide& sd, bool upper, SectionRecord* S, bool at_corner) {
    const double r = (sd.notch_drilled && at_corner) ? sd.r_notch : 0.0;
    S->kind = 0;
    if (S->type != kTypeFlatBar) S->type = kTypeTee;
    if (upper) {
        S->h = sd.beam.h - sd.e_o - r;
        S->b_fo = sd.beam.b_fu;
        S->t_fo = sd.beam.t_fu;
        S->a_o = sd.beam.a_u;
        S->weld_o = sd.beam.weld_u;
    } else {
        S->h = sd.beam.h - sd.e_u - r;
    }
}

NotchedWebShear Notched_Web_Shear(const ConnectionSide& sd, double x, bool at_corner) {
    NotchedWebShear w;
    const bool in_o = sd.notch_o && x < sd.a_o - 0.001;
    const bool in_u = sd.notch_u && x < sd.a_u - 0.001;
    if (in_o && in_u) {
        // A flat strip: its whole area shears.
        w.notches = 2;
        w.h = Notched_Strip_Height(sd, at_corner);
        w.A_v = w.h * sd.beam.t_w;
        return w;
    }
    if (!in_o && !in_u) {
        w.A_v = sd.beam.A_vz;
        return w;
    }
    // The tee's own shear area: for a rolled tee A - b·t_f + (t_w + 2r)·t_f/2.
    SectionRecord S;
    Copy_Section_Record(&sd.beam, &S);
    Make_Notched_Tee(sd, in_o, &S, at_corner);
    Check_Section_Description(&S, nullptr, 0, "");
    w.notches = 1;
    w.upper = in_o;
    w.h = S.h;
    w.A_v = S.A_vz;
    Release_Section_Record(&S);
    return w;
}

PlateOnWeb End_Plate_On_Web(const ConnectionSide& sd, bool without_flanges) {
    // Measured from the beam's top and from its bottom: the web's ends and
    // the plate's (ü_o, ü_u; negative for a plate beyond the beam's depth).
    double web_top = sd.notch_o ? sd.e_o : 0.0;
    double web_bottom = sd.notch_u ? sd.e_u : 0.0;
    if (without_flanges) {
        web_top = std::max(web_top, sd.beam.t_fo);
        web_bottom = std::max(web_bottom, sd.beam.t_fu);
    }
    const double l_p = sd.plates[kEndPlate].l;
    PlateOnWeb on;
    on.top = std::max(sd.ue_o, web_top);
    on.length = std::max(0.0, l_p - std::max(0.0, web_top - sd.ue_o) - std::max(0.0, web_bottom - sd.ue_u));
    return on;
}
