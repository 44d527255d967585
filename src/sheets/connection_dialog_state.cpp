// The dialog state and its transfer (see connection_dialog_state.h).

#include "sheets/connection_dialog_state.h"
#include "sheets/switch_memory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <initializer_list>

#include "joint/connection_data_check.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "joint/hole_layout_check.h"
#include "dialog/view_area.h"
#include "material/fastener_spacing.h"
#include "material_forms/fastener_form.h"
#include "material_forms/material_forms.h"
#include "sheets/load_table.h"

// Moves the values of the connection pages between Dialog_State and the connection record, and
// works out what follows from an edit. Dialog_To_Record takes the counts and flags in and turns
// the fasteners back to stored units; Record_To_Dialog turns them into form units again and
// refreshes the shown distances. After_Sheet_Edit and Apply_Dialog_Change do their work between
// these two, so the record is back in form units when they return. Both transfers convert in
// place, so they have to alternate. Sketch_Frame is separate state, filled by Fit_Sketch_Frame
// from the record's dimensions.
ConnectionDialogState Dialog_State;
SketchFrame Sketch_Frame;

namespace {

// The five fasteners in the order of their conversion.
FastenerRecord* const* Fasteners(ConnectionRecord* r) {
    // One static array is refilled on each call, so the returned list is good only until the next
    // call for another record.
    static FastenerRecord* list[5];
    list[0] = &r->fastener;
    list[1] = &r->side[kSideRight].fastener_a;
    list[2] = &r->side[kSideLeft].fastener_a;
    list[3] = &r->side[kSideRight].fastener_b;
    list[4] = &r->side[kSideLeft].fastener_b;
    return list;
}

// The first distance less the first count - 1 pitches of a layout.
double Remaining(double length, const double* layout, int count) {
    // With a length of 300, a layout of 50, 70, 70 and a count of 3, this leaves 300 - 50 - 70 -
    // 70 = 110. A count of 0 or 1 takes off just the first distance, and the loop stays inside the
    // layout's slots however large the count is.
    double rest = length - layout[0];
    for (int k = 1; k < std::min(count, kLayoutMaxRows + 1) && k < kLayoutSlots; ++k) rest -= layout[k];
    return rest;
}

// The count a number field holds: its integer part after + 0.1.
int Count_Of(double value) { return static_cast<int>(value + 0.1); }

void Copy_Notch(double* depth_to, double* length_to, double depth_from, double length_from) {
    *depth_to = depth_from;
    *length_to = length_from;
}

// Handles one request per call, the first taking precedence; if both are set, the second waits for
// the next call. A request is cleared even when its source notch is switched off and nothing was
// copied.
void Notch_Requests(ConnectionSide* side, int* top_as_bottom, int* bottom_as_top) {
    if (*top_as_bottom) {
        if (side->notch_ep_u) Copy_Notch(&side->e_o, &side->a_o, side->e_u, side->a_u);
        *top_as_bottom = 0;
    } else if (*bottom_as_top) {
        if (side->notch_ep_o) Copy_Notch(&side->e_u, &side->a_u, side->e_o, side->a_o);
        *bottom_as_top = 0;
    }
}

void Silent_Data_Check(ConnectionRecord* r) { Check_Connection_Data(r->code, r, nullptr, 0, 0); }

}  // namespace

void Record_To_Dialog(ConnectionRecord* r) {
    if (r == nullptr) return;
    // The conversion overwrites the record's own fasteners, so a second call without
    // Dialog_To_Record in between would convert them twice.
    for (int i = 0; i < 5; ++i) Fastener_To_Form_Units(Fasteners(r)[i]);
    ConnectionDialogState& d = Dialog_State;
    d.no_check = r->verify == 0 ? 1 : 0;
    d.uniform_thread_in_shear = r->uniform_thread & 1;
    for (int s = 0; s < 2; ++s) {
        const ConnectionSide& side = r->side[s];
        d.mb_thread_in_shear[s] = side.bolt_opts_ht & 1;
        d.mb_four_bolts[s] = side.n_x_ht == 4 ? 1 : 0;
        d.mb_rows[s] = side.n_z_ht;
        // Twice the distance from the axis to the innermost bolt. With a half width of 100,
        // e_x0_ht of 30 and p_x_ht of 40, four bolts give 2 * (100 - 30 - 40) = 60 and two bolts
        // give 140.
        d.mb_inner_distance[s] = 2.0 * (Side_Element_HalfWidth(r->type, &side) - side.e_x0_ht -
                                        (d.mb_four_bolts[s] ? side.p_x_ht : 0.0));
        d.mb_bottom_edge[s] = Remaining(Side_Element_Height(r->type, &side), side.e_z_ht, side.n_z_ht);
        d.sb_thread_in_shear[s] = side.bolt_opts_nt & 1;
        d.sb_rows_vertical[s] = side.n_z;
        d.sb_rows_horizontal[s] = side.n_y;
        if (r->type == kTypeCleatsBolted || r->type == kTypeFinPlate) {
            d.sb_bottom_edge[s] = Remaining(Side_Element_Height(r->type, &side), side.d_z, side.n_z);
            d.sb_outer_edge[s] = Remaining(Side_Element_Projection(r->type, &side) - side.s, side.d_y, side.n_y);
        } else {
            d.sb_bottom_edge[s] = 0.0;
            d.sb_outer_edge[s] = 0.0;
        }
    }
}

namespace {
// A spacing a new bolt row or column starts at when there is none before it:
// the smallest spacing rounded up to whole 5 mm, so that the new bolts stand
// apart from the others instead of on them.
double First_Pitch(double minimum) { return 5.0 * std::ceil(minimum / 5.0 - 1e-9); }

// Rows added to a bolt layout: each new spacing that is still empty starts at
// the spacing of the row before it, the first spacing at First_Pitch of the
// smallest one.
void Fill_New_Pitches(double* spacing, int old_rows, int new_rows, double minimum) {
    // Slot 0 holds the edge distance, so pitches start at slot 1. Going from 1 row to 4 with a
    // minimum of 52.8 puts 55 into slot 1, which the loop then carries into slots 2 and 3. A pitch
    // that is not empty is kept, so one left over from an earlier, larger count comes back into
    // use.
    if (old_rows < 2 && new_rows >= 2 && spacing[1] < 0.001) spacing[1] = First_Pitch(minimum);
    const int last = std::min(new_rows, kLayoutSlots);
    // Starting at 2 or later keeps the edge distance in slot 0 from being copied as a pitch.
    for (int k = std::max(old_rows, 2); k < last; ++k) {
        if (spacing[k] < 0.001) spacing[k] = spacing[k - 1];
    }
}
}  // namespace

namespace {
// The bolt counts the page's fields hold into the side, the spacings of new
// rows filled.
void Counts_To_Side(const ConnectionDialogState& d, int s, ConnectionSide& side) {
    // The old counts have to be read before the assignments below overwrite them, because they
    // tell which rows are new and need a pitch.
    const int old_n_z_ht = side.n_z_ht, old_n_z = side.n_z, old_n_y = side.n_y;
    side.n_z_ht = Count_Of(d.mb_rows[s]);
    const int old_n_x_ht = side.n_x_ht;
    side.n_x_ht = d.mb_four_bolts[s] == 1 ? 4 : 2;
    if (old_n_x_ht < 4 && side.n_x_ht == 4 && side.p_x_ht < 0.001) {
        side.p_x_ht = First_Pitch(Fastener_Min_p2(&side.fastener_a));
    }
    side.n_z = Count_Of(d.sb_rows_vertical[s]);
    // The layout holds 20 horizontal spacings: a larger count would
    // reach past them.
    side.n_y = std::clamp(Count_Of(d.sb_rows_horizontal[s]), 1, kLayoutMaxRows);
    Fill_New_Pitches(side.e_z_ht, old_n_z_ht, side.n_z_ht, Fastener_Min_p1(&side.fastener_a));
    Fill_New_Pitches(side.d_z, old_n_z, side.n_z, Fastener_Min_p1(&side.fastener_b));
    Fill_New_Pitches(side.d_y, old_n_y, side.n_y, Fastener_Min_p2(&side.fastener_b));
}
}  // namespace

// The edge and inner distances in Dialog_State are not carried back: they are results of the
// layout, and Record_To_Dialog works them out afresh.
void Dialog_To_Record(ConnectionRecord* r) {
    if (r == nullptr) return;
    for (int i = 0; i < 5; ++i) Fastener_From_Form_Units(Fasteners(r)[i]);
    const ConnectionDialogState& d = Dialog_State;
    r->verify = d.no_check == 0 ? 1 : 0;
    r->uniform_thread = d.uniform_thread_in_shear != 0 ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
        ConnectionSide& side = r->side[s];
        side.bolt_opts_ht = d.mb_thread_in_shear[s] != 0 ? 1 : 0;
        side.bolt_opts_nt = d.sb_thread_in_shear[s] != 0 ? 1 : 0;
        Counts_To_Side(d, s, side);
    }
}

ConnectionSide Side_As_Edited(const ConnectionRecord* r, int s) {
    // Working on a copy keeps the new counts and any pitches filled for them out of the record.
    ConnectionSide side = r->side[s];
    Counts_To_Side(Dialog_State, s, side);
    return side;
}

void Keep_Bolt_On_Element(int area, ConnectionRecord* r, int s, double* field) {
    Scrollable_View_Area* view = View_Area(area);
    if (view == nullptr || r == nullptr || (s != kSideRight && s != kSideLeft)) return;
    // The field is remembered as a byte offset into its side, so that the same value can be found
    // again in the edited copy. A field that does not lie wholly inside this side gets no limits.
    const std::ptrdiff_t offset = reinterpret_cast<char*>(field) - reinterpret_cast<char*>(&r->side[s]);
    if (offset < 0 || offset + static_cast<std::ptrdiff_t>(sizeof(double)) > static_cast<std::ptrdiff_t>(sizeof(ConnectionSide))) return;
    for (AreaItem* i = view->first_item; i != nullptr; i = i->next) {
        if (i->kind != kItemFloatField || i->value != field) continue;
        // The field's own limits are captured by value because the callback overwrites item.low
        // and item.high; starting from those instead, the range could narrow but not widen again.
        const double low = i->low, high = i->high;
        i->limits = [r, s, offset, low, high](AreaItem& item) {
            const ConnectionSide side = Side_As_Edited(r, s);
            const auto* value = reinterpret_cast<const double*>(reinterpret_cast<const char*>(&side) + offset);
            const HoleFieldLimits limits = Hole_Field_Limits(r, s, side, value);
            // The tighter bound wins, and on a tie the layout's, so that its margin and finding go
            // with it. With an own range of 0 to 500 and layout limits of 30 and 600, the item
            // gets 30 with the layout's finding and 500 with margin -1 and no finding.
            const bool open_low = limits.low >= low, open_high = limits.high <= high;
            item.low = open_low ? limits.low : low;
            item.low_margin = open_low ? limits.low_margin : -1.0;
            item.low_finding = open_low ? limits.low_finding : std::string();
            item.high = open_high ? limits.high : high;
            item.high_margin = open_high ? limits.high_margin : -1.0;
            item.high_finding = open_high ? limits.high_finding : std::string();
        };
        // Run once now, so that the item carries the right limits before a value is typed.
        i->limits(*i);
    }
}

int After_Sheet_Edit(ConnectionRecord* r) {
    if (r == nullptr) return 0;
    Dialog_To_Record(r);
    int result = 0;
    // The import comes before the export, so when both are requested the imported data is what
    // gets exported. The form states are reset because they belong to the data just replaced.
    if (Dialog_State.req_import == 1) {
        Import_Connection_Data(r);
        Reset_Fastener_Form_State();
        Reset_Material_Form_State();
        result = 1;
    }
    Dialog_State.req_import = 0;
    if (Dialog_State.req_export == 1) Export_Connection_Data(r);
    Dialog_State.req_export = 0;
    Record_To_Dialog(r);
    return result;
}

void Copy_Main_Beam_Layout(ConnectionRecord* r, int from, int to) {
    if (r == nullptr || from == to) return;
    const ConnectionSide& a = r->side[from];
    ConnectionSide& b = r->side[to];
    b.n_z_ht = a.n_z_ht;
    // Starts at 1 because the first distance depends on each side's own height. It is set below so
    // that e_z_ht[0] + ue_o + h_o agrees on both sides: 40 + 10 + 60 = 110 on one side gives 20 on
    // a side with 10 + 80.
    for (int k = 1; k < kLayoutSlots; ++k) b.e_z_ht[k] = a.e_z_ht[k];
    b.n_x_ht = a.n_x_ht;
    b.p_x_ht = a.p_x_ht;
    // The top bolt row stays at the same height below the main beam's top.
    b.e_z_ht[0] = a.e_z_ht[0] + a.ue_o + a.h_o - b.ue_o - b.h_o;
    // The bolts keep their lateral position.
    b.e_x0_ht = Side_Element_HalfWidth(r->type, &b) - Side_Element_HalfWidth(r->type, &a) + a.e_x0_ht;
}

void Apply_Dialog_Change(ConnectionRecord* r) {
    if (r == nullptr) return;
    ConnectionDialogState& d = Dialog_State;
    Dialog_To_Record(r);
    // Comes after the fields are taken over but before the uniform settings, copies and checks
    // alter the record.
    Switch_Memory_Before_Change(r);
    Apply_Uniform_Grade_And_Bolts(r);
    ConnectionSide& right = r->side[kSideRight];
    ConnectionSide& left = r->side[kSideLeft];
    // With one side absent, a copy request is neither carried out nor cleared.
    if (right.present && left.present) {
        if (d.req_copy_left_to_right) {
            ConnectionSide_CopyChecked(&left, &right);
            d.req_copy_left_to_right = 0;
        } else if (d.req_copy_right_to_left) {
            ConnectionSide_CopyChecked(&right, &left);
            d.req_copy_right_to_left = 0;
        }
    }
    Notch_Requests(&right, &d.req_right_top_as_bottom, &d.req_right_bottom_as_top);
    Notch_Requests(&left, &d.req_left_top_as_bottom, &d.req_left_bottom_as_top);
    // Checked before the layout is shared, so that what goes to the other side has already been
    // through the check.
    Silent_Data_Check(r);

    // On a column flange each side has bolts of its own, so both govern and nothing is copied. In
    // the other cases the two sides share the bolts.
    if (r->support == kSupportColumnFlange) {
        d.right_governs = 1;
        d.left_governs = 1;
    } else if (right.present && left.present) {
        if (d.right_governs) {
            Copy_Main_Beam_Layout(r, kSideRight, kSideLeft);
        } else {
            Copy_Main_Beam_Layout(r, kSideLeft, kSideRight);
        }
    } else if (left.present) {
        // The absent side receives the layout too, so it already matches if it is added later.
        d.left_governs = 1, d.right_governs = 0;
        Copy_Main_Beam_Layout(r, kSideLeft, kSideRight);
    } else if (right.present) {
        d.left_governs = 0, d.right_governs = 1;
        Copy_Main_Beam_Layout(r, kSideRight, kSideLeft);
    } else {
        d.left_governs = 1, d.right_governs = 0;
        Copy_Main_Beam_Layout(r, kSideRight, kSideLeft);
    }
    Silent_Data_Check(r);
    // A switch back gives back what the switch made the check correct.
    if (Switch_Memory_After_Change(r)) {
        Silent_Data_Check(r);
        // The answer of this second call is not used, so giving back and checking cannot go round
        // endlessly.
        Switch_Memory_After_Change(r);
    }
    Record_To_Dialog(r);
}

double* Clamp_Count_Min_One(double* value) {
    if (value != nullptr && *value < 1.0) *value = 1.0;
    return value;
}

double* Clamp_Row_Count(double* value) {
    if (value == nullptr) return value;
    if (*value < 1.0) *value = 1.0;
    if (*value > 20.0) *value = 20.0;
    return value;
}

void Fit_Sketch_Frame(const ConnectionRecord* r) {
    SketchFrame& f = Sketch_Frame;
    // Stays 0 on an early return or when the extent is below 1, which marks the sketch as not
    // fitting.
    f.scale = 0.0;
    if (r == nullptr) return;
    const SectionRecord& m = r->main_beam;
    const double half_t_w = m.t_w * 0.5;
    double extent[2] = {0.0, 0.0};
    int present = 0;
    for (int s = 0; s < 2; ++s) {
        const ConnectionSide& side = r->side[s];
        if (!side.present) continue;
        ++present;
        const SectionRecord& b = side.beam;
        const double size = std::max({b.h, b.b_fo, b.b_fu});
        const double P = Side_Element_Projection(r->type, &side);
        switch (r->support) {
            case kSupportBeamWeb:
                extent[s] = std::max({side.a_o + side.s + half_t_w, side.a_u + side.s + half_t_w, b.b_fo * 0.5,
                                      b.b_fu * 0.5, std::max(0.0, half_t_w + P)}) +
                            size * 0.5;
                break;
            case kSupportColumnFlange: extent[s] = std::max(0.0, m.h * 0.5 + P) + size * 0.5; break;
            default: extent[s] = std::max(0.0, half_t_w + P) + size; break;
        }
    }
    double W;
    if (present == 2) {
        W = extent[0] + extent[1];
    } else if (present == 1) {
        // The absent side's extent is 0, so this doubles the present one and leaves equal room on
        // the empty side.
        W = 2.0 * (extent[0] + extent[1]);
    } else {
        W = r->support == kSupportBeamWeb ? std::max(m.b_fo, m.b_fu) : r->support == kSupportColumnFlange ? m.h : m.t_w;
    }
    double H = r->main_height;
    if (r->support != kSupportColumnFlange) {
        double top = 0.0, bottom = 0.0;
        for (int s = 0; s < 2; ++s) {
            if (!r->side[s].present) continue;
            top = std::min(top, std::min(r->side[s].h_o, 0.0));
            bottom = std::min(bottom, std::min(r->side[s].h_u, 0.0));
        }
        // Both values are zero or negative, so subtracting them enlarges the height: 400 with -50
        // and -30 gives 480.
        H -= top + bottom;
    }
    if (W >= 1.0 && H >= 1.0) {
        // An extent of 800 by 500 in a frame of 400 by 300 gives min(0.5, 0.6) = 0.5, and the
        // height drops to 250. The height is not raised again here, so the frame size has to be
        // set anew before each fit.
        f.scale = std::min(f.width / W, f.height / H);
        f.height = static_cast<int>(f.scale * H);
    }
}

void Shell_Dialog_To_Record(ConnectionRecord* record) {
    Dialog_To_Record(record);
    if (record != nullptr) Switch_Load_Table(&record->loads);
}

void Install_Connection_Dialog_Bridge() {
    // Static because its address is handed over and has to stay valid after this function returns.
    static const ConnectionDialogBridge bridge{Shell_Dialog_To_Record, Record_To_Dialog, Apply_Dialog_Change};
    Set_Connection_Dialog_Bridge(&bridge);
}

void Reset_Connection_Dialog_State() {
    Dialog_State = ConnectionDialogState{};
    Sketch_Frame = SketchFrame{};
    Reset_Switch_Memory();
}
