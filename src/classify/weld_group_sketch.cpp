// The calculation section of a weld group, drawn into the printed list: the
// welded section (through the section sketch of the drawing layer), the end
// points of every weld line with their numbers, the lines in a width that
// follows their throat and the weld numbers; beside the drawing, or below it
// when it is wide, the list of the welds with a_w and l_w.
//
// When the section sketch cannot draw the section, neither the weld drawing
// nor the weld list is written.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "classify/weld_group_line_section.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "drawing/sketch_primitives.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"
#include "platform/listlib/listlib.h"
#include "section/section_types.h"

namespace {

// Palette entries of the drawing.
constexpr int kOutlineColour = 0;      // black
constexpr int kFillColour = 5;         // light blue
constexpr int kNumberColour = 4;       // red
constexpr int kButtPointColour = 13;   // brown
constexpr int kFilletPointColour = 6;  // blue

// Colour command of the list for the block's points and its line command.
constexpr int kBlockColour = 64;


bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Where the weld number of a slot stands: beside the middle of its line,
// horizontally (above or below a line along y) or vertically (beside a line
// along z), with the two alignment codes of its text.
struct NumberPlace {
    bool has;
    bool horizontal;
    int v, h;
};

NumberPlace Number_Place(int type, int slot) {
    const NumberPlace none{false, false, 0, 0};
    auto H = [](int v, int h) { return NumberPlace{true, true, v, h}; };
    auto V = [](int v, int h) { return NumberPlace{true, false, v, h}; };
    if (type == 1 || type == 8) {
        switch (slot) {
        case 0: return H(2, 4);
        case 3: return H(0, 4);
        case 1: return V(4, 1);
        case 2: return V(4, 3);
        default: return none;
        }
    }
    if (type == 3) {
        switch (slot) {
        case 0: return V(4, 1);
        case 1:
        case 9: return V(4, 3);
        case 2: return H(0, 4);
        case 6:
        case 8: return H(2, 4);
        default: return none;
        }
    }
    const bool i_family = In(type, {4, 5, 6, 7, 10, 11, 12, 13, 14, 15});
    if (!i_family) return none;
    if (In(slot, {0, 4, 7, 12})) return H(2, 4);
    if (In(slot, {1, 3, 5, 13})) return H(0, 4);
    if (In(slot, {6, 10, 11})) return V(4, 3);
    if (In(type, {11, 15})) {
        if (slot == 9) return H(0, 4);
        if (slot == 2 || slot == 8) return V(4, 1);
    }
    if (In(type, {6, 12, 14})) {
        if (slot == 8 || slot == 9) return V(4, 3);
        if (slot == 2) return V(4, 1);
    }
    if (In(type, {4, 5, 7, 10, 13}) && In(slot, {2, 8, 9})) return V(4, 1);
    return none;
}

// Width and height of the drawn section (mm) and the sketch abscissa of y = 0.
struct Frame {
    double w, hgt, x_ref;
};

Frame Frame_Of(const SectionRecord& s) {
    const double b_max = std::max(s.b_fo, s.b_fu);
    switch (s.type) {
    case 1: return {s.t_w, s.h, s.t_w / 2.0};
    case 2:
    case 9: return {s.h, s.h, s.h / 2.0};
    case 3: return {s.h, s.b_fo, -s.z_s};
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: return {b_max, s.h, b_max / 2.0};
    case 6:
    case 12: return {s.b_fo, s.h, -s.y_s};
    case 8:
    case 11:
    case 14:
    case 15: return {s.b_fo, s.h, s.b_fo / 2.0};
    default: return {0.0, 0.0, 0.0};
    }
}

// The section drawing; returns its scale in mm per cm of paper, 0 when the
// section could not be drawn.
double Draw_Section(const SectionRecord& section, FILE* list) {
    SectionSketchParams params;
    Init_Section_Sketch_Params(&params);
    params.scale = 0.0;
    params.section = &section;
    params.rotation = 0.0;
    params.fill_colour = kFillColour;
    params.line_width = 1;
    params.line_colour = kOutlineColour;
    params.flip = 0;
    return Sketch_Section(&params, list, 0, 1, 0);
}

// The line width of a weld of throat a at the scale: a in paper tenths of a
// millimetre, from 2 to 5.
int Line_Width(double scale, double a) { return std::clamp(static_cast<int>(scale * a), 2, 5); }

// Takes the lines of slot i as Draw_Welds draws them, one of every two used
// points, at the drawn copies py, pz of the point table.
void Take_Weld_Lines(const Frame& f, const double (&py)[kWeldGroupSlots][kLinePoints],
                     const double (&pz)[kWeldGroupSlots][kLinePoints], int i) {
    int used = 0;
    double last_x = 0.0, last_z = 0.0;
    for (int k = 0; k < kLinePoints; ++k) {
        if (pz[i][k] <= -0.001) continue;
        const double x = f.x_ref - py[i][k], z = pz[i][k];
        if (++used == 2) {
            Labels_Add_Line(last_x, last_z, x, z);
            used = 0;
        }
        last_x = x;
        last_z = z;
    }
}

// The points, numbers and lines of every slot, at the drawn copies py, pz of
// the point table.
void Draw_Welds(const LineSection& ls, double scale, const double (&py)[kWeldGroupSlots][kLinePoints],
                const double (&pz)[kWeldGroupSlots][kLinePoints]) {
    const WeldGroup* g = ls.group;
    const SectionRecord& s = g->section;
    const Frame f = Frame_Of(s);
    const bool round = Round_Section_Type(s.type);
    const double d = 0.1 * scale;   // 1 mm of paper
    const double e = 0.05 * scale;  // label offset
    // The world's ways up and to the right on the page.
    const double page_up = VuzGraf_State()->y_reversed ? -1.0 : 1.0;
    const double page_right = VuzGraf_State()->x_direction == 3 ? -1.0 : 1.0;
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        const int colour = (g->weld_kind != 0 || g->butt_line[i] != 0) ? kButtPointColour : kFilletPointColour;
        const NumberPlace place = round ? NumberPlace{false, false, 0, 0} : Number_Place(s.type, i);
        const int point_v = !place.has ? 2 : (place.horizontal ? place.v : place.h);
        int drawn = 0;
        // The weld number stands once beside its line: written again with the
        // second point it would be pushed aside and read as "11".
        bool numbered = false;
        bool lines_taken = false;
        double last_x = 0.0, last_z = 0.0;
        for (int k = 0; k < kLinePoints; ++k) {
            if (pz[i][k] <= -0.001) continue;
            const double y = py[i][k], z = pz[i][k];
            const double x = f.x_ref - y;
            if (round) {
                Set_Sketch_Colour(colour);
                VuzGraf_Disc(x, z, d);
                VuzGraf_Arc(x, z, d, 0.0, 360.0);
                if (s.y_s - y > 0.001) {
                    Label_Text(x + e, z, 2, 3, 0.0, 0.0, "%d", k);
                } else if (s.y_s - y < -0.001) {
                    Label_Text(x - e, z, 2, 1, 0.0, 0.0, "%d", k);
                } else {
                    Label_Text(x, z, 2, 4, 0.0, 0.0, "%d", k);
                }
                Sketch_Circle(s.h / 2.0, s.h / 2.0, s.h / 2.0, -1, 0, 2, colour);
                continue;
            }
            if (place.has && !numbered) {
                numbered = true;
                Set_Sketch_Colour(kNumberColour);
                const double y0 = py[i][0], z0 = pz[i][0], y1 = py[i][1], z1 = pz[i][1];
                // Off its line by the offset of the point numbers: a number
                // on its baseline or hanging from its top edge would stand
                // on the line.
                if (place.horizontal) {
                    const double off = (place.v == 0 ? -page_up : page_up) * e;
                    Label_Text(f.x_ref - (y0 + y1) / 2.0, z0 + off, place.v, place.h, 0.0, 0.0, "%d", g->weld_no[i]);
                } else {
                    const double off = (place.h == 1 ? -page_right : page_right) * e;
                    Label_Text(f.x_ref - y0 + off, (z0 + z1) / 2.0, place.v, place.h, 0.0, 0.0, "%d", g->weld_no[i]);
                }
            }
            if (!lines_taken) {
                // The line is drawn with its second point, after the numbers
                // of its points: they keep clear of it (a corner's number
                // pushed aside by the one of the weld before stood on it).
                // The weld's own number stands off it by the offset above.
                lines_taken = true;
                Take_Weld_Lines(f, py, pz, i);
            }
            Set_Sketch_Colour(colour);
            VuzGraf_Disc(x, z, d);
            VuzGraf_Arc(x, z, d, 0.0, 360.0);
            if (y < -0.001) {
                Label_Text(x + e, z, point_v, 3, 0.0, 0.0, "%d", k);
            } else if (y > 0.001) {
                Label_Text(x - e, z, point_v, 1, 0.0, 0.0, "%d", k);
            } else {
                Label_Text(x, z, point_v, 4, 0.0, 0.0, "%d", k);
            }
            if (++drawn == 2) {
                Sketch_Line(last_x, last_z, x, z, colour, Line_Width(scale, ls.slot[i].a));
                drawn = 0;
            }
            last_x = x;
            last_z = z;
        }
    }
}

// The welds with a_w and l_w, beside the drawing or below it when it is wide.
void Print_Weld_List(const LineSection& ls, double scale, const double (&pz)[kWeldGroupSlots][kLinePoints]) {
    const WeldGroup* g = ls.group;
    FILE* list = ls.list;
    const SectionRecord& s = g->section;
    const double r = Frame_Of(s).w / scale + 1.2;
    const bool beside = r < 13.0;
    double stops[3] = {0.4, 1.9, 4.4};
    if (beside) {
        VUZ_restoreYPosition(list, 1);
        stops[0] = r;
        stops[1] = r + 1.5;
        stops[2] = r + 4.0;
    } else {
        VUZ_setYPositionCM(list, 1, -0.7f);
    }
    VUZ_setYPositionCM(list, 1, (Section_Type_In_Group(4, s.type) && g->all_round) ? 0.2f : 0.5f);
    VuzWrt_SetTabs(1, nullptr, stops, 3);

    int slots[kWeldGroupSlots];
    int count = 0;
    if (Round_Section_Type(s.type)) {
        for (int i = 0; i < kWeldGroupSlots; ++i) slots[count++] = i;
    } else {
        for (int n = 1; n <= 12; ++n) {
            const int i = Weld_Slot_Of_Number(g, n);
            if (i >= 0) slots[count++] = i;
        }
    }
    for (int c = 0; c < count; ++c) {
        const int i = slots[c];
        if (pz[i][0] < -0.001) continue;
        VuzWrt_Printf(list, cp850("%s╬t%s %d: "), Lib_Line_Prefix, ls.label, g->weld_no[i]);
        if (ls.symmetric && Twin_Slot(i)) {
            VuzWrt_Printf(list, cp850("╬tsiehe %s %d"), ls.label, g->weld_no[kTwinLine[i]]);
        } else {
            VuzWrt_Printf(list, cp850("╬ta╬\\w╬r = %.1lf mm"), ls.slot[i].a);
            VuzWrt_Printf(list, cp850("╬tl╬\\w╬r = %.1lf mm"), ls.slot[i].l);
        }
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_EndText(list);
    if (beside) {
        // Back up into the block's lower margin only as far as no corner
        // number hangs there: they stand up to 0.4 cm below the outline.
        VUZ_setYPositionCM(list, 4, 0.0f);
        VUZ_setYPositionCM(list, 1, -0.2f);
    } else {
        VUZ_setYPositionCM(list, 1, 0.2f);
    }
}

}  // namespace

void Sketch_Weld_Section(LineSection* ls) {
    FILE* list = ls->list;
    if (list == nullptr) return;
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;

    if (ls->detail > 0) {
        VuzWrt_EndText(list);
        VUZ_reserveSpaceCM(list, 6.0f);
        VuzWrt_Printf(list, cp850("%s╬HBerechnungsquerschnitt:\n"), Lib_Line_Prefix);
    }
    Init_Plot_Palette();
    VuzWrt_EndText(list);
    VUZ_storeYPosition(list, 1);
    const double scale = Draw_Section(s, list);
    if (scale <= 0.001) return;

    // The points as drawn: the L section lies on its side.
    double py[kWeldGroupSlots][kLinePoints];
    double pz[kWeldGroupSlots][kLinePoints];
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        for (int k = 0; k < kLinePoints; ++k) {
            py[i][k] = ls->point_y[i][k];
            pz[i][k] = ls->point_z[i][k];
            if (s.type == 3 && pz[i][k] > -0.001) {
                const double y = py[i][k], z = pz[i][k];
                py[i][k] = z - (s.h + s.z_s);
                pz[i][k] = y + s.b_fo + s.y_s;
            }
        }
    }

    VUZ_restoreYPosition(list, 1);
    const Frame f = Frame_Of(s);
    const double m = 0.4 * scale;  // 4 mm of paper around the section
    VuzGraf_Begin(list, -m, f.hgt + m, f.w + m, -m, 1.0 / scale, 1.0 / scale, 0.0, nullptr);
    VuzGraf_SetColourMode(1);
    VuzGraf_SaveState();
    VuzGraf_SetColour(kBlockColour);
    Stream_Printf(VuzGraf_Stream(), " 7 %d\n", 10);
    Draw_Welds(*ls, scale, py, pz);
    VuzGraf_RestoreState();
    Stream_Printf(VuzGraf_Stream(), " -1\n");

    Print_Weld_List(*ls, scale, pz);
}
