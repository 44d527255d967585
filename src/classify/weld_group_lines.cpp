// The weld lines of a weld group: which slot lies on which side of the
// welded section, per section type, and the preparation every slot with a
// weld runs through before its line enters the line cross-section (label,
// length, constructive limits, end craters, effective length).
//
// A line is a thin rectangle of throat a and length l along y or z. Its own
// second moment across the line is a·l³/12; the one along the line, a³·l/12,
// counts only when the elements are lines (check_mode < 0). Round bars and
// tubes carry one circle of radius r = h/2 instead.
//
// The cases, each a table of slots in the order they are handled:
//
//   flat bar        0 top end, 3 bottom end, 1 face y = 0, 2 face y = -t
//   L-section       0, 1 horizontal leg (outer, inner face), 2, 6 vertical leg
//   I-like          0 top flange outer, 1/5 its inner faces right/left of the
//                   web, 2/6 web faces, 3 bottom flange outer, 4/7 its inner
//                   faces; 12/13 the left halves of 0/3 when shear_mode is 2
//   channel         0, 1 top flange, 2 web back, 6 web inner face, 3, 4 bottom flange
//   tee             0 flange outer, 1/5 inner faces, 2/6 web faces (12 as I-like)
//   Z-section       0, 1 top flange, 2, 6 web faces, 3, 4 bottom flange
//   rectangle       0 top, 3 bottom, 1 side y = 0, 2 side y = -b
//
// All round, the free ends of the parts get tip lines (slots 8 to 11) that
// carry no label, no check and no length rule and are not counted as lines
// of the outline.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "classify/weld_group_line_section.h"
#include "component/weld_limits.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Runs { Y, Z };

// One slot of a case: where its line lies and how it is prepared.
struct LineSpec {
    int slot = 0;
    Runs runs = Runs::Z;
    double at = 0.0;          // z of a line along y, y of a line along z (section coordinates)
    double centre = 0.0;      // centre along the line
    bool from_start = false;  // the line keeps its start and grows in its direction
    double start = 0.0;
    int direction = 1;
    double default_length = 0.0;
    double t_p = 0.0;         // thickness of the joined part
    double a = 0.0;           // throat (all round: the throat of the slot's part)
    int point0 = -1;          // point 0 lies at the smaller (-1) or larger (+1) end
    bool checks_all_round = false;  // the first line of a part: checked also all round
    bool normal_all_round = false;  // prepared as in the normal mode also all round
    double crater_factor = 2.0;     // end craters of 2a (1a for the half-width flange lines)
    bool half_given = false;        // takes half of the given length
    bool counted = true;            // counts as a line of the outline
    int form = 1, hollow = 0;       // joint form and hollow flag of the limit check
    bool quiet = false;             // symmetric twin: checked without printout
};

LineSpec Along_Y(int slot, double z, double centre_y, double length, double t_p, double a, int point0) {
    LineSpec s;
    s.slot = slot;
    s.runs = Runs::Y;
    s.at = z;
    s.centre = centre_y;
    s.default_length = length;
    s.t_p = t_p;
    s.a = a;
    s.point0 = point0;
    return s;
}

LineSpec Along_Z(int slot, double y, double centre_z, double length, double t_p, double a) {
    LineSpec s = Along_Y(slot, 0.0, centre_z, length, t_p, a, -1);
    s.runs = Runs::Z;
    s.at = y;
    return s;
}

// A line along y that starts at start_y and runs in the direction; point 0
// is its start, or its free end.
LineSpec Along_Y_From(int slot, double z, double start_y, int direction, double length, double t_p, double a,
                      bool point0_at_free_end = false) {
    LineSpec s = Along_Y(slot, z, 0.0, length, t_p, a, point0_at_free_end ? direction : -direction);
    s.from_start = true;
    s.start = start_y;
    s.direction = direction;
    return s;
}

// Adds a formed line to the running sums and writes its slot and end points.
// l_geom is the length that places the line (before the crater deduction).
void Add_Line(LineSection* ls, const LineSpec& sp, double l, double l_geom, bool first) {
    const SectionRecord& s = ls->group->section;
    const double centre = sp.from_start ? sp.start + sp.direction * l_geom / 2.0 : sp.centre;
    const double y = sp.runs == Runs::Y ? centre : sp.at;
    const double z = sp.runs == Runs::Y ? sp.at : centre;
    const double y_i = y - s.y_s, z_i = z - s.z_s;
    const double a = sp.a, A = a * l;
    const double own_across = a * l * l * l / 12.0;
    const double own_along = ls->line_mode ? a * a * a * l / 12.0 : 0.0;

    LineSlot& slot = ls->slot[sp.slot];
    ls->A_w += A;
    if (sp.runs == Runs::Y) {
        ls->A_w_y += A;
        ls->I_w_z += A * y_i * y_i + own_across;
        ls->I_w_y += A * z_i * z_i + own_along;
        slot.I_z = own_across;
        slot.I_y = own_along;
    } else {
        ls->A_w_z += A;
        ls->I_w_y += A * z_i * z_i + own_across;
        ls->I_w_z += A * y_i * y_i + own_along;
        slot.I_y = own_across;
        slot.I_z = own_along;
    }
    ls->S_y += A * z_i;
    ls->S_z += A * y_i;
    ls->I_w_yz += A * y_i * z_i;
    if (first || a < ls->a_min) ls->a_min = a;
    if (sp.counted) ++ls->line_count;

    slot.t_p = sp.t_p;
    slot.a = a;
    slot.l += l;
    slot.A = A;
    slot.y = y_i;
    slot.z = z_i;
    const double end0 = centre + sp.point0 * l / 2.0;
    const double end1 = centre - sp.point0 * l / 2.0;
    const int i = sp.slot;
    if (sp.runs == Runs::Y) {
        ls->point_y[i][0] = end0 - s.y_s;
        ls->point_y[i][1] = end1 - s.y_s;
        ls->point_z[i][0] = ls->point_z[i][1] = sp.at;
    } else {
        ls->point_y[i][0] = ls->point_y[i][1] = sp.at - s.y_s;
        ls->point_z[i][0] = end0;
        ls->point_z[i][1] = end1;
    }
}

// The label beside which the checks of a weld are printed: the list's
// position is kept, the label written, the position restored and the indent
// moved, so that the check texts start 1.3 cm to the right of the label.
void Print_Label_Line(FILE* list, const char* label) {
    VuzWrt_EndText(list);
    VUZ_storeYPosition(list, 1);
    VuzWrt_Printf(list, "%s%s\n", Lib_Line_Prefix, label);
    VuzWrt_EndText(list);
    VUZ_restoreYPosition(list, 1);
    VuzWrt_SetIndent(VuzWrt_GetIndent() + 1.3);
}

// Prepares one slot and adds its line when one is formed. Returns whether
// a line was formed.
bool Prepare_Slot(LineSection* ls, const LineSpec& sp) {
    const WeldGroup* g = ls->group;
    const bool first = !ls->case_started;
    ls->case_started = true;
    if (sp.a <= 0.1) {
        if (first) ls->a_min = 0.0;
        return false;
    }
    const int i = sp.slot;
    char label[40];
    std::snprintf(label, sizeof label, "%s %d: ", ls->label, g->weld_no[i]);

    const bool all_round = g->all_round && !sp.normal_all_round;
    double l = sp.default_length;
    if (!all_round && g->l_w[i] > 0.1) l = sp.half_given ? g->l_w[i] / 2.0 : g->l_w[i];
    const double l_geom = l;
    const bool checks = !all_round || sp.checks_all_round;
    FILE* list = sp.quiet ? nullptr : ls->list;

    bool label_line = false;
    if (checks && ls->print_limits && !g->no_weld_limits && !sp.quiet) {
        Print_Label_Line(ls->list, label);
        label[0] = '\0';
        label_line = true;
    }
    bool length_rules = !all_round;
    if (checks && !g->no_weld_limits) {
        ls->weld.a = sp.a;
        if (Check_Weld(&ls->weld, g->plate.t, sp.t_p, sp.form, sp.hollow, list, 0, label, ls->flags_word, nullptr,
                       g->notes)) {
            ls->failed = 1;
            l = 0.0;
            length_rules = false;
        }
    }
    if (length_rules) {
        if (g->weld_kind == kWeldFillet && g->crater_deduction) l -= sp.crater_factor * sp.a;
        if (!g->no_length_check && Weld_Effective_Length(g->weld_kind, g->full_penetration, sp.a, l,
                                                         ls->detail > 0 ? list : nullptr, label, ls->flags_word)) {
            l = 0.0;
        }
    }
    if (label_line) VuzWrt_SetIndent(VuzWrt_GetIndent() - 1.3);
    if (l <= 0.001) {
        if (first) ls->a_min = 0.0;
        return false;
    }
    Add_Line(ls, sp, l, l_geom, first);
    return true;
}

// A tip line of the all-round mode between z_from and z_to (along z) or from
// y_from over the length towards smaller y (along y).
void Add_Tip_Z(LineSection* ls, int slot, double y, double z_from, double z_to, double t_p, double a) {
    const double l = z_to - z_from;
    if (a <= 0.1 || l <= 0.001) return;
    LineSpec sp = Along_Z(slot, y, (z_from + z_to) / 2.0, l, t_p, a);
    sp.counted = false;
    Add_Line(ls, sp, l, l, false);
}

void Add_Tip_Y(LineSection* ls, int slot, double z, double y_from, double l, double t_p, double a) {
    if (a <= 0.1 || l <= 0.001) return;
    LineSpec sp = Along_Y_From(slot, z, y_from, -1, l, t_p, a);
    sp.counted = false;
    Add_Line(ls, sp, l, l, false);
}

// ---- the cases -----------------------------------------------------------------

void Form_Flat_Bar(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double h = s.h, t = s.t_w, t_p = std::min(h, t);
    auto throat = [g](int slot) { return g->all_round ? g->a_w[0] : g->a_w[slot]; };
    ls->outline_size = 4;

    LineSpec top = Along_Y(0, 0.0, -t / 2.0, t, t_p, throat(0), -1);
    top.checks_all_round = true;
    const LineSpec bottom = Along_Y(3, h, -t / 2.0, t, t_p, throat(3), -1);
    const LineSpec face0 = Along_Z(1, 0.0, h / 2.0, h, t_p, throat(1));
    const LineSpec face_t = Along_Z(2, -t, h / 2.0, h, t_p, throat(2));

    if (g->all_round && g->section_is_weld) {
        // The bar itself is the weld: only its two long sides.
        if (h > t + 0.001) {
            Prepare_Slot(ls, face0);
            Prepare_Slot(ls, face_t);
        } else {
            Prepare_Slot(ls, top);
            Prepare_Slot(ls, bottom);
        }
        return;
    }
    Prepare_Slot(ls, top);
    Prepare_Slot(ls, bottom);
    Prepare_Slot(ls, face0);
    Prepare_Slot(ls, face_t);
}

void Form_L_Section(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double r3 = ls->fillet[2];
    const double c_w = s.d_w, c_o = s.c_fo;
    auto throat = [g](int slot) { return g->all_round ? g->a_w[0] : g->a_w[slot]; };
    ls->outline_size = 4;

    LineSpec outer = Along_Y(0, s.h, -s.b_fo / 2.0, s.b_fo, s.t_fo, throat(0), +1);
    outer.checks_all_round = true;
    Prepare_Slot(ls, outer);
    Prepare_Slot(ls, Along_Y(1, s.h - s.t_fo, c_o / 2.0 - s.b_fo + r3, c_o, s.t_fo, throat(1), +1));
    LineSpec leg = Along_Z(2, 0.0, s.h / 2.0, s.h, s.t_w, throat(2));
    leg.checks_all_round = true;
    Prepare_Slot(ls, leg);
    Prepare_Slot(ls, Along_Z(6, -s.t_w, (c_w + r3) / 2.0, c_w - r3, s.t_w, throat(6)));

    if (g->all_round && !g->section_is_weld) {
        Add_Tip_Z(ls, 8, -s.b_fo, s.h - (s.t_fo - r3), s.h, s.t_fo, g->a_w[0]);
        Add_Tip_Y(ls, 9, 0.0, 0.0, s.t_w - r3, s.t_w, g->a_w[0]);
    }
}

// The outer line of a flange: whole, or (shear_mode 2) split at the web's
// centre line into the half towards larger y and its partner slot towards
// smaller y.
void Prepare_Flange_Outer(LineSection* ls, int slot, int half_slot, double z, double centre, double b, double t_f,
                          double a_outer, double a_half) {
    const WeldGroup* g = ls->group;
    if (g->shear_mode != kWeldShearSteiner) {
        LineSpec outer = Along_Y(slot, z, centre, b, t_f, a_outer, -1);
        outer.checks_all_round = true;
        Prepare_Slot(ls, outer);
        return;
    }
    LineSpec right = Along_Y_From(slot, z, centre, +1, b / 2.0, t_f, a_outer);
    right.checks_all_round = true;
    right.crater_factor = 1.0;
    Prepare_Slot(ls, right);
    LineSpec left = Along_Y_From(half_slot, z, centre, -1, b / 2.0, t_f, a_half);
    left.crater_factor = 1.0;
    left.half_given = true;
    left.counted = false;
    Prepare_Slot(ls, left);
}

void Form_I_Like(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double w = ls->half_width;
    const double r1 = ls->fillet[0], r2 = ls->fillet[1], r3 = ls->fillet[2], r4 = ls->fillet[3];
    const double c_w = s.d_w, c_o = s.c_fo, c_u = s.c_fu;
    const bool ar = g->all_round;
    // The throat of a slot: its own, or all round the first slot of its part.
    auto top = [g, ar](int slot) { return ar ? g->a_w[0] : g->a_w[slot]; };
    auto web = [g, ar](int slot) { return ar ? g->a_w[2] : g->a_w[slot]; };
    auto bottom = [g, ar](int slot) { return ar ? g->a_w[3] : g->a_w[slot]; };
    // Full-penetration butt lines lie in the middle of their plate.
    const bool butt_lines = ls->line_mode && g->weld_kind == kWeldButt && g->full_penetration;
    const double z_top = (g->butt_line[0] || butt_lines) ? s.t_fo / 2.0 : 0.0;
    const double y_web = (g->butt_line[2] || butt_lines) ? -w : -w + s.t_w / 2.0;
    const double z_bottom = (g->butt_line[3] || butt_lines) ? s.h - s.t_fu / 2.0 : s.h;
    const double web_centre = s.t_fo + r1 + c_w / 2.0;
    ls->outline_size = 8;

    Prepare_Flange_Outer(ls, 0, 12, z_top, -w, s.b_fo, s.t_fo, top(0), top(12));
    Prepare_Slot(ls, Along_Y_From(1, s.t_fo, -w + s.t_w / 2.0 + r1, +1, c_o, s.t_fo, top(1)));
    LineSpec left_top = Along_Y_From(5, s.t_fo, -w - s.t_w / 2.0 - r1, -1, c_o, s.t_fo, top(5));
    left_top.quiet = ls->symmetric;
    Prepare_Slot(ls, left_top);

    LineSpec right_web = Along_Z(2, y_web, web_centre, c_w, s.t_w, web(2));
    right_web.checks_all_round = true;
    Prepare_Slot(ls, right_web);
    LineSpec left_web = Along_Z(6, -w - s.t_w / 2.0, web_centre, c_w, s.t_w, web(6));
    left_web.quiet = ls->symmetric;
    Prepare_Slot(ls, left_web);

    Prepare_Flange_Outer(ls, 3, 13, z_bottom, -w, s.b_fu, s.t_fu, bottom(3), bottom(13));
    Prepare_Slot(ls, Along_Y_From(4, s.h - s.t_fu, -w + s.t_w / 2.0 + r2, +1, c_u, s.t_fu, bottom(4)));
    LineSpec left_bottom = Along_Y_From(7, s.h - s.t_fu, -w - s.t_w / 2.0 - r2, -1, c_u, s.t_fu, bottom(7));
    left_bottom.quiet = ls->symmetric;
    Prepare_Slot(ls, left_bottom);

    if (ar && !g->section_is_weld) {
        Add_Tip_Z(ls, 8, -w + s.b_fo / 2.0, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
        Add_Tip_Z(ls, 10, -w - s.b_fo / 2.0, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
        Add_Tip_Z(ls, 9, -w + s.b_fu / 2.0, s.h - (s.t_fu - r4), s.h, s.t_fu, g->a_w[3]);
        Add_Tip_Z(ls, 11, -w - s.b_fu / 2.0, s.h - (s.t_fu - r4), s.h, s.t_fu, g->a_w[3]);
    }
}

void Form_Channel(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double r1 = ls->fillet[0], r3 = ls->fillet[2];
    const double c_w = s.d_w, c_o = s.c_fo;
    auto throat = [g](int slot) { return g->all_round ? g->a_w[0] : g->a_w[slot]; };
    ls->outline_size = 6;

    LineSpec top = Along_Y(0, 0.0, -s.b_fo / 2.0, s.b_fo, s.t_fo, throat(0), +1);
    top.checks_all_round = true;
    Prepare_Slot(ls, top);
    Prepare_Slot(ls, Along_Y(1, s.t_fo, c_o / 2.0 - s.b_fo + r3, c_o, s.t_fo, throat(1), +1));
    LineSpec back = Along_Z(2, 0.0, s.h / 2.0, s.h, s.t_w, throat(2));
    back.checks_all_round = true;
    Prepare_Slot(ls, back);
    LineSpec inner = Along_Z(6, -s.t_w, s.t_fo + r1 + c_w / 2.0, c_w, s.t_w, throat(6));
    inner.checks_all_round = true;
    inner.normal_all_round = true;
    Prepare_Slot(ls, inner);
    LineSpec bottom = Along_Y(3, s.h, -s.b_fo / 2.0, s.b_fo, s.t_fo, throat(3), +1);
    bottom.checks_all_round = true;
    Prepare_Slot(ls, bottom);
    Prepare_Slot(ls, Along_Y(4, s.h - s.t_fo, c_o / 2.0 - s.b_fo + r3, c_o, s.t_fo, throat(4), +1));

    if (g->all_round && !g->section_is_weld) {
        Add_Tip_Z(ls, 8, -s.b_fo, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
        Add_Tip_Z(ls, 9, -s.b_fo, s.h - s.t_fo + r3, s.h, s.t_fo, g->a_w[0]);
    }
}

void Form_Tee(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double v = s.b_fo / 2.0;
    const double r1 = ls->fillet[0], r3 = ls->fillet[2];
    const double c_w = s.d_w, c_o = s.c_fo;
    const bool ar = g->all_round;
    auto flange = [g, ar](int slot) { return ar ? g->a_w[0] : g->a_w[slot]; };
    auto web = [g, ar](int slot) { return ar ? g->a_w[2] : g->a_w[slot]; };
    const double web_centre = s.t_fo + r1 + c_w / 2.0;
    ls->outline_size = 5;

    Prepare_Flange_Outer(ls, 0, 12, 0.0, -v, s.b_fo, s.t_fo, flange(0), flange(12));
    Prepare_Slot(ls, Along_Y_From(1, s.t_fo, -v + s.t_w / 2.0 + r1, +1, c_o, s.t_fo, flange(1)));
    Prepare_Slot(ls, Along_Y_From(5, s.t_fo, -v - s.t_w / 2.0 - r1, -1, c_o, s.t_fo, flange(5), true));
    LineSpec right_web = Along_Z(2, -v + s.t_w / 2.0, web_centre, c_w, s.t_w, web(2));
    right_web.checks_all_round = true;
    Prepare_Slot(ls, right_web);
    Prepare_Slot(ls, Along_Z(6, -v - s.t_w / 2.0, web_centre, c_w, s.t_w, web(6)));

    if (ar) {
        if (!g->section_is_weld) {
            Add_Tip_Z(ls, 8, -v + s.b_fo / 2.0, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
            Add_Tip_Z(ls, 10, -v - s.b_fo / 2.0, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
        }
        // Across the end of the web, from the face of slot 2.
        Add_Tip_Y(ls, 9, s.t_fo + r1 + c_w, -v + s.t_w / 2.0, s.t_w, s.t_w, g->a_w[2]);
    }
}

void Form_Z_Section(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double r1 = ls->fillet[0], r3 = ls->fillet[2];
    const double c_o = s.c_fo;
    const double p = (s.b_fo + s.t_w) / 2.0, q = s.h - r1 - s.t_fo;
    auto throat = [g](int slot) { return g->all_round ? g->a_w[0] : g->a_w[slot]; };
    ls->outline_size = 6;

    LineSpec top = Along_Y(0, 0.0, -p / 2.0, p, s.t_fo, throat(0), +1);
    top.checks_all_round = true;
    Prepare_Slot(ls, top);
    Prepare_Slot(ls, Along_Y(1, s.t_fo, -(r3 + c_o / 2.0), c_o, s.t_fo, throat(1), +1));
    LineSpec face = Along_Z(2, s.t_w / 2.0 - s.b_fo / 2.0, s.t_fo + r1 + q / 2.0, q, s.t_w, throat(2));
    face.checks_all_round = true;
    Prepare_Slot(ls, face);
    LineSpec other = Along_Z(6, -(s.b_fo + s.t_w) / 2.0, q / 2.0, q, s.t_w, throat(6));
    other.checks_all_round = true;
    other.normal_all_round = true;
    Prepare_Slot(ls, other);
    const double bottom_centre = (s.t_w - p) / 2.0 - s.b_fo / 2.0;
    LineSpec bottom = Along_Y(3, s.h, bottom_centre, p, s.t_fo, throat(3), +1);
    bottom.checks_all_round = true;
    Prepare_Slot(ls, bottom);
    Prepare_Slot(ls, Along_Y(4, s.h - s.t_fo, c_o / 2.0 + r3 + s.t_w / 2.0 - s.b_fo / 2.0 - p, c_o, s.t_fo,
                             throat(4), +1));

    if (g->all_round && !g->section_is_weld) {
        Add_Tip_Z(ls, 8, 0.0, 0.0, s.t_fo - r3, s.t_fo, g->a_w[0]);
        Add_Tip_Z(ls, 9, bottom_centre - p / 2.0, s.h - s.t_fo + r3, s.h, s.t_fo, g->a_w[0]);
    }
}

void Form_Rectangle(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double r1 = ls->fillet[0];
    auto throat = [g](int slot) { return g->all_round ? g->a_w[0] : g->a_w[slot]; };
    ls->outline_size = 4;

    LineSpec sides[4] = {
        Along_Y(0, 0.0, -s.b_fo / 2.0, s.b_fo - 2.0 * r1, s.t_fo, throat(0), -1),
        Along_Y(3, s.h, -s.b_fo / 2.0, s.b_fo - 2.0 * r1, s.t_fo, throat(3), -1),
        Along_Z(1, 0.0, s.h / 2.0, s.h - 2.0 * r1, s.t_w, throat(1)),
        Along_Z(2, -s.b_fo, s.h / 2.0, s.h - 2.0 * r1, s.t_w, throat(2)),
    };
    sides[0].checks_all_round = true;
    for (LineSpec& side : sides) {
        side.form = 0;  // the limits of hollow sections
        side.hollow = 1;
        Prepare_Slot(ls, side);
    }
    ls->W_w_t = 2.0 * s.b_fo * s.h * throat(2);
}

// Round bar and tube: one circle of radius h/2 in slot 0. Its points follow
// the forces: 0 and 1 where the bending moment gives the extreme normal
// stresses, 2 and 3 where the shear force gives the largest shear.
void Form_Circle(LineSection* ls, bool tube) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    const double r = s.h / 2.0;
    const double a = g->a_w[0];
    ls->outline_size = 0;
    ls->W_w_t = 2.0 * kPi * r * r * a;
    ls->case_started = true;
    if (a <= 0.1) return;

    char label[40];
    std::snprintf(label, sizeof label, "%s %d: ", ls->label, g->weld_no[0]);
    const double l = 2.0 * kPi * r;
    if (!g->no_weld_limits) {
        ls->weld.a = a;
        // A violated limit drops the line, without failing the check.
        if (Check_Weld(&ls->weld, g->plate.t, tube ? s.t_w : s.h, 0, tube ? 1 : 0, ls->list, 0, label,
                       ls->flags_word, nullptr, g->notes)) {
            return;
        }
    }
    if (l <= 0.001) return;

    const double I = kPi * a * r * r * r;
    ls->A_w = a * l;
    ls->A_w_y = ls->A_w_z = a * l / 2.0;
    ls->I_w_y = ls->I_w_z = I;
    ls->a_min = 0.0;
    LineSlot& slot = ls->slot[0];
    slot.t_p = tube ? s.t_w : g->plate.t;
    slot.a = a;
    slot.l = l;
    slot.A = a * l;
    slot.I_y = slot.I_z = I;

    const double M = std::hypot(ls->M_y_Ed, ls->M_z_Ed);
    const double V = std::hypot(ls->V_y_Ed, ls->V_z_Ed);
    if (M > 0.001) {
        ls->point_y[0][0] = -r * ls->M_z_Ed / M;
        ls->point_z[0][0] = s.z_s + r * ls->M_y_Ed / M;
        ls->point_y[0][1] = r * ls->M_z_Ed / M;
        ls->point_z[0][1] = s.z_s - r * ls->M_y_Ed / M;
    }
    if (V > 0.001) {
        ls->point_y[0][2] = r * ls->V_z_Ed / V;
        ls->point_z[0][2] = s.z_s - r * ls->V_y_Ed / V;
        ls->point_y[0][3] = -r * ls->V_z_Ed / V;
        ls->point_z[0][3] = s.z_s + r * ls->V_y_Ed / V;
    }
    if (M < 0.001 && V < 0.001) {
        for (int k = 0; k < 4; ++k) {
            ls->point_y[0][k] = 0.0;
            ls->point_z[0][k] = s.z_s;
        }
    }
}

}  // namespace

void Form_Weld_Lines(LineSection* ls) {
    switch (ls->group->section.type) {
    case 1: Form_Flat_Bar(ls); break;
    case 2: Form_Circle(ls, false); break;
    case 3: Form_L_Section(ls); break;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: Form_I_Like(ls); break;
    case 6:
    case 12: Form_Channel(ls); break;
    case 8: Form_Rectangle(ls); break;
    case 9: Form_Circle(ls, true); break;
    case 11:
    case 15: Form_Tee(ls); break;
    case 14: Form_Z_Section(ls); break;
    default: break;  // default, box and trapezoid sections carry no weld lines
    }
}
