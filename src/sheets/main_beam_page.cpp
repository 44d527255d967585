// The main-beam page: the main member (beam, column or plate) with its
// section block, the support, and what sits on the main member: the bolts
// through the web or the column flange with their layout per present side,
// or the welds of fin plates; the picture of the arrangement, the sketch and
// the side views.
//
// Columns: labels at x, symbols at x + 205, fields at x + 270 and "mm" at
// x + 328. With both sides present the left side's fields stand at x + 270
// and the right side's 65 further, under the side names. On a beam web or a
// plate both sides share the bolts through the main member: only the
// governing side's layout can be edited, and the change step copies it to
// the other side.
//
// Building the page leaves the record as it is. The section a support needs
// (a flat bar on a plate, an I-like section otherwise) is set when the user
// chooses the support, not whenever the page is shown.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/position_info.h"
#include "dialog/text_width.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "material/fastener_spacing.h"
#include "material/material_grades.h"
#include "section/section_types.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "sheets/input_pages.h"
#include "sheets/page_items.h"
#include "sheets/switch_memory.h"

namespace {

constexpr int kColumnOffset = 65;
// Fields and units stand where the widest index ("z,19-20") ends; the unit
// clear of a six-digit field's frame, which ends 6 × 8 + 7 = 55 right of the
// field's place.
constexpr int kFieldDx = 270;
constexpr int kUnitDx = 328;
// A reference hint below its row, clear of the row's fields.
constexpr int kHintDrop = 16;
constexpr double kTolerance = 0.001;
constexpr int kFlatBar = 1;
constexpr int kIBeam = 4;
constexpr int kHintGap = 7;  // one blank of the small font

ChoiceEntry bolts_per_row_choices[2];
ConnectionRecord* built_record = nullptr;  // the record of the page built last

// The main member a switch to "Blech" put aside for its flat bar: given back
// on the switch back to a web or a column flange while the flat bar is still
// there. It belongs to one record of one position.
struct PutAsideMember {
    bool kept = false;
    const ConnectionRecord* owner = nullptr;
    char position[32] = "";
    SectionRecord section;
};
PutAsideMember put_aside;

void Forget_Put_Aside_Member() {
    if (put_aside.kept) Release_Section_Record(&put_aside.section);
    put_aside.kept = false;
    put_aside.owner = nullptr;
}

bool Is_Switched_Flat_Bar(const SectionRecord& m) { return m.kind == 0 && m.type == kFlatBar; }

// The support radio buttons: a plate takes a parametrised flat bar as its
// main member; a beam web or a column flange an I-like section, the one the
// member had before a switch to the plate when there was one.
void Support_Chosen(int value, double* number) {
    Note_Support_Chosen(value, number);
    ConnectionRecord* r = built_record;
    if (r == nullptr) return;
    SectionRecord& m = r->main_beam;
    if (put_aside.kept && (put_aside.owner != r || std::strcmp(put_aside.position, Position_Number()) != 0))
        Forget_Put_Aside_Member();
    if (value == kSupportPlate) {
        if (!Is_Switched_Flat_Bar(m)) {
            if (!put_aside.kept) Init_Section_Record(&put_aside.section);
            Copy_Section_Record(&m, &put_aside.section);
            put_aside.kept = true;
            put_aside.owner = r;
            std::snprintf(put_aside.position, sizeof put_aside.position, "%s", Position_Number());
        }
        m.kind = 0;
        m.type = kFlatBar;
        return;
    }
    if (put_aside.kept && Is_Switched_Flat_Bar(m)) {
        // The grade stays as the user last set it.
        const MaterialRecord material = m.material;
        Copy_Section_Record(&put_aside.section, &m);
        m.material = material;
    }
    Forget_Put_Aside_Member();
    if (!Section_Type_In_Group(kIBeam, m.type)) m.type = kIBeam;
}

struct Columns {
    bool present[2];       // by side
    int field_x[2];        // x of the side's fields
    int* flag[2];          // enabled word of the side's fields
    bool callbacks[2];     // the side's fields take their change callbacks
    int unit_x;            // x of "mm"
    int count;             // present sides
    int only;              // the one present side, -1 otherwise
};

// The order of the fields in a row: the left side first.
constexpr int kOrder[2] = {kSideLeft, kSideRight};

const char* Side_Name(int side) { return side == kSideRight ? "rechts" : "links"; }

// A reference hint below a row: grey text, the reference in blue while the
// page is enabled, and the side's name when only one side is present.
void Reference_Hint(const page::Frame& f, const Columns& c, int y, const char* lead, const char* reference) {
    page::Text(f, f.x, y, lead, page::Small_Font(), Screen_Colours.grey);
    const int colour = f.enabled ? Screen_Colours.blue : Screen_Colours.grey;
    const int x_ref = f.x + Text_Pixel_Width_In_Font(lead, page::Small_Font()) + kHintGap;
    page::Text(f, x_ref, y, reference, page::Small_Font(), colour);
    const int x_name = x_ref + Text_Pixel_Width_In_Font(reference, page::Small_Font()) + kHintGap;
    if (c.only >= 0) page::Text(f, x_name, y, Side_Name(c.only), page::Small_Font(), colour);
}

// One row of fields, one per present side; red where below(side) says so.
template <typename Value, typename Red>
void Field_Row(const page::Frame& f, const Columns& c, int y, const char* format, Value value, Red red,
               ItemChangeCallback change, bool derived) {
    for (int side : kOrder) {
        if (!c.present[side]) continue;
        const int colour = red(side) ? Screen_Colours.red
                           : derived ? Screen_Colours.blue
                                     : page::Text_Colour(f.enabled && *c.flag[side]);
        page::Number(f, c.field_x[side], y, value(side), format, colour, derived ? page::Always_Off() : c.flag[side],
                     !derived && c.callbacks[side] ? change : nullptr);
    }
}

void Label_Row(const page::Frame& f, int y, const char* label, const char* letter, const char* index, int colour) {
    page::Text(f, f.x, y, label, page::Normal_Font(), colour);
    // One blank at least between a long label and its symbol.
    const int symbol_x = std::max(f.x + 205, f.x + Text_Pixel_Width_In_Font(label, page::Normal_Font()) +
                                                 Text_Pixel_Width_In_Font(" ", page::Normal_Font()));
    page::Symbol(f, symbol_x, y, letter, index, 8, colour);
}

// The bolts through the main member from line y on; returns the line below.
int Main_Beam_Bolts(ConnectionRecord* r, const page::Frame& f, int y, int* flag) {
    const int x = f.x;
    const int colour = page::Text_Colour(f.enabled);
    ConnectionDialogState& d = Dialog_State;
    Columns c{};
    c.present[kSideRight] = r->side[kSideRight].present != 0;
    c.present[kSideLeft] = r->side[kSideLeft].present != 0;
    c.count = (c.present[0] ? 1 : 0) + (c.present[1] ? 1 : 0);
    c.only = c.count == 1 ? (c.present[kSideRight] ? kSideRight : kSideLeft) : -1;
    const int offset = c.count == 2 ? kColumnOffset : 0;
    c.field_x[kSideLeft] = x + kFieldDx;
    c.field_x[kSideRight] = x + kFieldDx + offset;
    c.unit_x = x + kUnitDx + offset;

    y += 5;
    page::Heading(f, x, y, cp850("Schrauben am Hauptträger"));
    y += f.line;
    if (!r->uniform_bolts) {
        for (int side : kOrder) {
            if (!c.present[side]) continue;
            page::Text(f, x, y, side == kSideLeft ? "links:" : "rechts:", page::Normal_Font(), Screen_Colours.blue);
            page::Fastener(&r->side[side].fastener_a, f, x + 50, &y, f.enabled, 0x96, 1);
            Add_Radio_Button_to_View_Area(f.area, x + 70, y, "Gewinde liegt in der Scherfuge", page::Normal_Font(),
                                          colour, 1, &d.mb_thread_in_shear[side], flag);
            y += f.small;
            Add_Radio_Button_to_View_Area(f.area, x + 70, y, "Schaft liegt in der Scherfuge", page::Normal_Font(),
                                          colour, 0, &d.mb_thread_in_shear[side], flag);
            y += f.line;
        }
        y += 5;
    }

    if (c.count == 2) {
        if (r->support == kSupportColumnFlange) {
            page::Text(f, c.field_x[kSideLeft], y, "links", page::Small_Font(), Screen_Colours.blue);
            page::Text(f, c.field_x[kSideRight], y, "rechts", page::Small_Font(), Screen_Colours.blue);
        } else {
            Add_Radio_Button_to_View_Area(f.area, c.field_x[kSideLeft] + 20, y, "links", page::Small_Font(),
                                          Screen_Colours.blue, 0, &d.right_governs, flag);
            Add_Radio_Button_to_View_Area(f.area, c.field_x[kSideRight] + 20, y, "rechts", page::Small_Font(),
                                          Screen_Colours.blue, 1, &d.right_governs, flag);
            d.left_governs = d.right_governs == 0 ? 1 : 0;
        }
        y += f.line;
    }
    for (int side = 0; side < 2; ++side) {
        const bool governs = (side == kSideLeft ? d.left_governs : d.right_governs) != 0;
        c.flag[side] = governs ? flag : page::Always_Off();
        c.callbacks[side] = governs && *flag != 0;
    }
    auto unit = [&](int row_y) { page::Text(f, c.unit_x, row_y, "mm", page::Normal_Font(), colour); };
    auto never = [](int) { return false; };
    const ConnectionSide* sides = r->side;
    // The edge distances and pitches keep every bolt inside its plate or leg
    // and off the others: a value beyond is refused when it is typed.
    auto keep_on_element = [&](auto value) {
        for (int side : kOrder)
            if (c.present[side]) Keep_Bolt_On_Element(f.area, r, side, value(side));
    };

    Label_Row(f, y, "Anzahl der Schraubenreihen", "n", "z", colour);
    Field_Row(f, c, y, "%6.0f", [&](int s) { return &d.mb_rows[s]; }, never, page::Row_Count, false);
    y += f.line;

    Label_Row(f, y, "oberer Randabstand", "e", "z,0", colour);
    Field_Row(f, c, y, "%6.1f", [&](int s) { return &r->side[s].e_z_ht[0]; },
              [&](int s) { return sides[s].e_z_ht[0] < Fastener_Min_e1(&sides[s].fastener_a) - kTolerance; },
              page::Non_Negative, false);
    keep_on_element([&](int s) { return &r->side[s].e_z_ht[0]; });
    unit(y);
    y += kHintDrop;
    Reference_Hint(f, c, y, "bezogen auf", "OK Anschlussblech");
    y += f.line;

    int n = 0;
    if (c.present[kSideLeft]) n = page::Count_Of(d.mb_rows[kSideLeft]);
    if (c.present[kSideRight] && (page::Count_Of(d.mb_rows[kSideRight]) > n || !c.present[kSideLeft]))
        n = page::Count_Of(d.mb_rows[kSideRight]);
    n = std::min(n, kLayoutMaxRows);
    if (n >= 2) {
        page::Text(f, x, y, "vertikaler Schraubenabstand", page::Normal_Font(), colour);
        page::Text(f, x, y + 12, "von oben", page::Small_Font(), Screen_Colours.grey);
        for (int i = 1; i < n; ++i) {
            char index[24];
            std::snprintf(index, sizeof index, "z,%d-%d", i, i + 1);
            page::Symbol(f, x + 205, y, "p", index, 8, colour);
            for (int side : kOrder) {
                if (!c.present[side] || page::Count_Of(d.mb_rows[side]) <= i) continue;
                ConnectionSide& s = r->side[side];
                const bool red = s.e_z_ht[i] < Fastener_Min_p1(&s.fastener_a) - kTolerance;
                page::Number(f, c.field_x[side], y, &s.e_z_ht[i], "%6.1f",
                             red ? Screen_Colours.red : page::Text_Colour(f.enabled && *c.flag[side]), c.flag[side],
                             c.callbacks[side] ? page::Non_Negative : nullptr);
                Keep_Bolt_On_Element(f.area, r, side, &s.e_z_ht[i]);
            }
            unit(y);
            y += f.line;
        }
        if (n == 2) y += f.small - 12;  // the hint below the single row clears the next label
    }

    Label_Row(f, y, "unterer Randabstand", "e", "z,n", colour);
    Field_Row(f, c, y, "%6.1f", [&](int s) { return &d.mb_bottom_edge[s]; },
              [&](int s) { return d.mb_bottom_edge[s] < Fastener_Min_e1(&sides[s].fastener_a) - kTolerance; },
              nullptr, true);
    unit(y);
    y += kHintDrop;
    Reference_Hint(f, c, y, "bezogen auf", "UK Anschlussblech");
    y += f.line;

    page::Text(f, x, y, "Anzahl Schrauben je Reihe", page::Normal_Font(), colour);
    for (int side : kOrder) {
        if (!c.present[side]) continue;
        Add_Choice_Field_to_View_Area(f.area, c.field_x[side] + 22, y, bolts_per_row_choices, page::Normal_Font(), 1,
                                      2, &d.mb_four_bolts[side], c.flag[side]);
    }
    const bool four = (c.present[kSideLeft] && d.mb_four_bolts[kSideLeft] == 1) ||
                      (c.present[kSideRight] && d.mb_four_bolts[kSideRight] == 1);
    if (four) {
        // The "4" stands red because the standard does not treat the layout;
        // the line below says so in the words of the list's four-bolt note.
        y += kHintDrop;
        page::Text(f, x, y, cp850("Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 nicht behandelt."),
                   page::Small_Font(), Screen_Colours.red);
    }
    y += f.line;

    Label_Row(f, y, "seitlicher Randabstand", "e", "x,0", colour);
    auto edge_red = [&](int side) {
        const ConnectionSide& s = sides[side];
        double e = s.e_x0_ht;
        if (r->support == kSupportColumnFlange) {
            const double b = side == kSideLeft ? r->main_beam.b_fo : r->main_beam.b_fu;
            e += std::min(0.0, b / 2.0 - Side_Element_HalfWidth(r->type, &s));
        }
        if (e < Fastener_Min_e2(&s.fastener_a) - kTolerance) return true;
        // Above the largest edge distance of the thinner plate, as the
        // list's spacing check marks it.
        double t_main = r->main_beam.t_w;
        if (r->support != kSupportBeamWeb) t_main = side == kSideRight ? r->main_beam.t_fu : r->main_beam.t_fo;
        const double t = std::min(Side_Element_Thickness_HT(r->type, &s), t_main);
        const MaterialRecord& element = r->type == kTypeEndPlate ? s.plates[kEndPlate].material : s.cleat.material;
        const int weathering =
            (Is_Weathering_Grade(element.ref_index) || Is_Weathering_Grade(r->main_beam.material.ref_index)) ? 1 : 0;
        return static_cast<float>(s.e_x0_ht) > static_cast<float>(Fastener_Max_e(&s.fastener_a, t, weathering)) + 0.001f;
    };
    Field_Row(f, c, y, "%6.1f", [&](int s) { return &r->side[s].e_x0_ht; }, edge_red, page::Non_Negative, false);
    keep_on_element([&](int s) { return &r->side[s].e_x0_ht; });
    unit(y);
    y += kHintDrop;
    Reference_Hint(f, c, y, "bezogen auf das", "Anschlussblech");
    y += f.small + kHintDrop - 12;

    if (four) {
        page::Text(f, x, y, "horizontaler Abstand", page::Normal_Font(), colour);
        page::Text(f, x, y + 12, cp850("zwischen Außen- und Innenschraube"), page::Small_Font(), Screen_Colours.grey);
        page::Symbol(f, x + 205, y, "p", "x", 8, colour);
        Field_Row(f, c, y, "%6.1f", [&](int s) { return &r->side[s].p_x_ht; },
                  [&](int s) { return sides[s].p_x_ht < Fastener_Min_p2(&sides[s].fastener_a) - kTolerance; },
                  page::Non_Negative, false);
        keep_on_element([&](int s) { return &r->side[s].p_x_ht; });
        unit(y);
        y += f.small - 12 + f.line;
    } else {
        Label_Row(f, y, "horizontaler Schraubenabstand", "p", "x", colour);
        Field_Row(f, c, y, "%6.1f", [&](int s) { return &d.mb_inner_distance[s]; },
                  [&](int s) {
                      return d.mb_inner_distance[s] < Fastener_Min_p2(&sides[s].fastener_a) - kTolerance;
                  },
                  nullptr, true);
        unit(y);
        y += f.line;
    }
    return y;
}

// The welds of fin plates to the main member; returns the line below.
int Main_Beam_Welds(ConnectionRecord* r, const page::Frame& f, int y, int* flag) {
    const int x = f.x;
    const int colour = page::Text_Colour(f.enabled);
    const bool both = r->side[kSideRight].present && r->side[kSideLeft].present;
    const int offset = both ? kColumnOffset : 0;
    y += 5;
    page::Heading(f, x, y, cp850("Schweißnähte am Hauptträger"));
    y += f.line;
    if (both) {
        page::Text(f, x + kFieldDx, y - f.line, "links", page::Small_Font(), Screen_Colours.blue);
        page::Text(f, x + kFieldDx + offset, y - f.line, "rechts", page::Small_Font(), Screen_Colours.blue);
    }
    page::Text(f, x, y, "Dicke je Naht", page::Normal_Font(), colour);
    page::Symbol(f, x + 205, y, "a", "w", 8, colour);
    for (int side : kOrder) {
        if (!r->side[side].present) continue;
        page::Number(f, side == kSideLeft ? x + kFieldDx : x + kFieldDx + offset, y, &r->side[side].a_w, "%6.1f", colour, flag,
                     r->code == kCodeEc3 ? page::Throat : page::Non_Negative);
    }
    page::Text(f, x + kUnitDx + offset, y, "mm", page::Normal_Font(), colour);
    return y + f.line;
}

// The picture of the arrangement: none without a connecting element and
// for an end plate in a single hollow beam.
const char* Picture_Name(const ConnectionRecord* r, char* buffer, int size) {
    const int type = r->type;
    if (type < kTypeCleatsBoltedWelded || type > kTypeFinPlate) return nullptr;
    const bool right = r->side[kSideRight].present != 0, left = r->side[kSideLeft].present != 0;
    if (right != left) {
        const ConnectionSide& only = r->side[right ? kSideRight : kSideLeft];
        if (Side_Is_Hollow(&only)) {
            if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) return "DI3_2_HT_1h.bmp";
            if (type == kTypeFinPlate) return "DI3_2_HT_3h.bmp";
            return nullptr;
        }
    }
    std::snprintf(buffer, static_cast<size_t>(size), "DI3_%d_HT_%d.bmp", r->support, type);
    return buffer;
}

}  // namespace

void Build_Main_Beam_Page(ConnectionRecord* r, int area, int x, int* y_io, int line_step, int small_step, int width,
                          int enabled) {
    if (r == nullptr || y_io == nullptr) return;
    built_record = r;
    const page::Frame f{area, x, line_step, small_step, width, enabled};
    const int half = width / 2;
    const int xr = x + half;
    const int colour = page::Text_Colour(enabled);

    Sketch_Frame.width = (width - half) - 60;
    Sketch_Frame.height = std::min(width - half, 260) - 60;
    Fit_Sketch_Frame(r);
    bolts_per_row_choices[0] = {Screen_Colours.black, "2"};
    bolts_per_row_choices[1] = {Screen_Colours.red, "4"};
    int* flag = page::Take_Flag(enabled);
    page::First_Form_Slots(1);

    const int y0 = *y_io + line_step;
    int y = y0;
    page::Heading(f, x, y, cp850("Hauptträger"));
    y += line_step;

    const int material_mode = r->uniform_grade ? 0 : r->check_welds ? 3 : 1;
    static int plate_types[] = {kFlatBar, -1};
    static int beam_types[] = {4, 5, 7, 10, 13, -1};
    page::Section_Block(&r->main_beam, f, x, &y, *flag, r->support == kSupportPlate ? plate_types : beam_types,
                        material_mode, 0);

    y += 5;
    page::Text(f, x, y, "Anschluss am", page::Bold_Font(), colour);
    struct SupportButton { int dx; const char* label; int support; };
    static const SupportButton supports[] = {
        {120, cp850("Trägersteg"), kSupportBeamWeb},
        {220, cp850("Stützenflansch"), kSupportColumnFlange},
        {345, "Blech", kSupportPlate},
    };
    for (const SupportButton& b : supports) {
        Add_Radio_Button_to_View_Area(area, x + b.dx, y, b.label, page::Bold_Font(), colour, b.support, &r->support,
                                      page::Always_On());
        Set_Item_Change_Callback(area, Support_Chosen);
    }
    y += line_step;

    const bool any_side = r->side[kSideRight].present || r->side[kSideLeft].present;
    if ((r->type == kTypeCleatsBoltedWelded || r->type == kTypeCleatsBolted || r->type == kTypeEndPlate) && any_side)
        y = Main_Beam_Bolts(r, f, y, flag);
    else if (r->type == kTypeFinPlate)
        y = Main_Beam_Welds(r, f, y, flag);

    int left_end = y;
    if (r->type != kTypeNone) {
        y += line_step;
        char name[32];
        if (const char* picture = Picture_Name(r, name, sizeof name))
            Add_Bitmap_to_View_Area(area, picture, x + 50, y - 15, x + 345, y + 205, -1);
        left_end = y + 205;
    }

    int ys = y0;
    Sketch_Frame.page_mode = 2;
    const int h = Sketch_Frame.height;
    Add_Drawn_Box_to_View_Area(area, xr, ys, xr + Sketch_Frame.width, ys + h, r, Draw_Dialog_Sketch);
    ys += h + line_step;
    if (r->side[kSideLeft].present) {
        Add_Drawn_Box_to_View_Area(area, xr, ys, xr + Sketch_Frame.width, ys + h, r, Draw_Side_View_Left);
        ys += h + line_step;
    }
    if (r->side[kSideRight].present) {
        Add_Drawn_Box_to_View_Area(area, xr, ys, xr + Sketch_Frame.width, ys + h, r, Draw_Side_View_Right);
        ys += h + line_step;
    }
    y = std::max(ys, left_end);
    Add_Line_to_View_Area(area, xr - 20, y0 - 15, xr - 20, y - line_step, Screen_Colours.grey);
    page::Take_Flag(enabled);
    *y_io = y;
}
