// ConnectionRecord, ConnectionSide and the result array (see
// connection_record.h): life cycle, getters, the uniform grade and bolts,
// and the text form of the input and exchange files.
//
// The text form is a sequence of lines of numbers, written with " %d" and
// " %lf" and read back with "%d" and "%lf". Before any value is read, every
// byte of the file must be a value's, a separator or a line end as
// Line_Byte_Kind splits a line (see Check_Line_Bytes): the scanner then
// takes exactly the values the line check counts. The values are read
// regardless of lines, as files of every older version need; a file of this
// version is then held to the lines this writer lays out for the values
// read (see Check_Record_Lines), so that a value lost or added, a count
// changed or a line deleted is a read error naming its line instead of
// shifting every following value into another field. Two numbers version
// it: the format version V on the first line (5) and the sub-version S on
// the third (10).
// The connection block, as ConnectionRecord_Write writes it (rows 8 to 15
// for the right side, then again for the left side):
//
//   1  " %d\n"                          V
//   2  " %d %d %d %d %d %d\n"           code, check_section, section_method, check_welds,
//                                       check_connection, verify
//   3  " %d\n"                          S
//   4  " %d %d %d %d %lf\n"             model_safety, uniform_grade, type, weld_method, gamma_M
//   5-7 blocks                          safety factors, uniform material, main-beam section
//   8  " %d" + " %lf" x 8 + "\n"        present, b_a, e_o, e_u, a_o, a_u, s, ue_o, h_o
//   9  blocks                           beam and cleat sections, end plate, fin plate
//  10  " %d %lf" + " %lf" x n + "\n"    vertical rows n, first distance, n pitches
//  11  the same                         horizontal rows
//  12  " %lf %lf %lf %d %lf %d"         a_w, 0.0, a_w2, notch_drilled, r_notch, side_option
//  13  " %d %d %d\n"                   centred, bolt_opts_ht, bolt_opts_nt
//  14  blocks                           fastener_a, fastener_b
//  15  " %d %d %d\n"                   web_reinforced, notch_ep_o, notch_ep_u
//  16  block                            uniform fastener
//  17  " %d %d %d %d\n"                uniform_thread, method, support, check_spacings
//  18  " %d %lf %lf %d %lf %lf" + n     right main-beam rows n, first distance,
//                                       bearing_share_slotted, n_x_ht, e_x0_ht, p_x_ht, n pitches
//  19  " %d %lf %d %lf %lf" + n         left main-beam rows n, first distance, n_x_ht,
//                                       e_x0_ht, p_x_ht, n pitches
//  20  " %d %d"                        uniform_bolts, no_contact_pressure
//  21  " %d %lf %d %d\n"               hinge_at_main_beam, contact_height,
//                                       ignore_prerequisites, no_bearing_limit
//  22-23 blocks                         loads, print control
//  24  " %d %d\n"                      notch_region_only, viewer_on
//
// A layout line writes as many pitch values as it has rows (the last carries
// no meaning). The reader accepts every older V and S and fills what they
// lack with reset values; a row count outside 0 to 20, a main-beam count of
// bolts per row outside 0 to 4, and a number that is no finite number or does
// not fit its field are read errors, and so is anything after the record but
// blank lines and the annex block.

#include "joint/connection_record.h"

#include <algorithm>

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/line_layout.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "base/tool_file.h"
#include "annex/nad_input_block.h"
#include "joint/connection_data_check.h"
#include "section/section_check.h"
#include "section/section_lookup.h"
#include "section/section_types.h"
#include "platform/window/messages.h"

namespace {

constexpr int kFormatVersion = 5;
constexpr int kSubVersion = 10;
constexpr double kCompareTolerance = 0.01;

char read_error[320] = "";

void Set_Read_Error(const char* format, ...) GK_PRINTF(1, 2);
void Set_Read_Error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(read_error, sizeof read_error, format, args);
    va_end(args);
}

const char* Side_Name(int index) { return index == kSideRight ? "right side" : "left side"; }

void Set_Leading_Flags(ConnectionRecord* r) {
    r->code = kCodeEc3;
    r->verify = 1;
    r->check_connection = 1;
    r->check_section = 1;
    r->section_method = 0;
    r->notch_region_only = 1;
    r->check_welds = 1;
    r->viewer_on = 0;
}

// The state every reset begins with: leading flags, viewer off, the input
// part cleared, one empty load case, the print control's defaults and a
// fresh result array.
void Reset_Record(ConnectionRecord* r) {
    Set_Leading_Flags(r);
    ConnectionRecord_Clear(r);
    JointLoads_Alloc(&r->loads, 0, kLoadTableFirst);
    PrintControl_Init(&r->print_control);
    CombinationResults_Alloc(r);
}

void Init_Layout(int* count, double* slots) {
    *count = 0;
    for (int i = 0; i < kLayoutSlots; ++i) slots[i] = 0.0;
}

// Count, first distance and the count - 1 pitches in use.
void Copy_Layout(int count, const double* from, int* to_count, double* to) {
    *to_count = count;
    to[0] = from[0];
    for (int i = 1; i < count && i < kLayoutSlots; ++i) to[i] = from[i];
}

bool Differ(double a, double b) { return std::fabs(a - b) > kCompareTolerance; }

bool Layouts_Differ(int count_a, const double* a, int count_b, const double* b) {
    if (count_a != count_b) return true;
    if (Differ(a[0], b[0])) return true;
    for (int i = 1; i < count_a && i < kLayoutSlots; ++i) {
        if (Differ(a[i], b[i])) return true;
    }
    return false;
}

void Reset_Side_Summary(ConnectionSide* s) {
    s->V_Rd_HT = s->N_Rd_HT = 0.0;
    s->V_Rd_NT = s->N_Rd_NT = 0.0;
    s->V_Rd_bearing_HT = 0.0;
    s->bearing_check_no_HT = 0;
    s->t_req_HT = 0.0;
    s->U_max = 0.0;
}

// A library section by name, of the given type, with the default material,
// completed by its check. The name stays blank-padded, as a read of the
// section block gives it, so that the defaults compare equal to themselves
// written and read back.
void Library_Section(SectionRecord* rec, int type, const char* name) {
    Release_Section_Record(rec);
    rec->kind = 1;
    rec->type = type;
    SectionLookup lookup;
    rec->profile_manager = Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, name);
    Copy_Lookup_To_SectionRecord(&lookup, rec);
    Init_Material_Checked(&rec->material);
    Check_Section_Description(rec, nullptr, 0, "");
}

}  // namespace

// ---------------------------------------------------------------- sides

void ConnectionSide_Init(ConnectionSide* s) {
    if (s == nullptr) return;
    s->present = 0;
    s->side_option = 0;
    Release_Section_Record(&s->beam);
    Release_Section_Record(&s->cleat);
    Init_Plate(&s->plates[kEndPlate]);
    Init_Plate(&s->plates[kFinPlate]);
    s->b_a = s->e_o = s->e_u = s->a_o = s->a_u = 0.0;
    s->s = s->ue_o = s->h_o = 0.0;
    s->notch_ep_o = s->notch_ep_u = 0;
    s->notch_drilled = 0;
    s->r_notch = 0.0;
    s->centred = 0;
    s->web_reinforced = 0;
    Init_Fastener(&s->fastener_a);
    s->bolt_opts_ht = 0;
    Init_Layout(&s->n_z_ht, s->e_z_ht);
    s->n_x_ht = 0;
    s->e_x0_ht = s->p_x_ht = 0.0;
    Init_Fastener(&s->fastener_b);
    s->bolt_opts_nt = 0;
    Init_Layout(&s->n_z, s->d_z);
    Init_Layout(&s->n_y, s->d_y);
    s->a_w = s->a_w2 = 0.0;
    s->ue_u = s->h_u = 0.0;
    s->notch_o = s->notch_u = 0;
    s->e_x = s->e_z_w = s->e_x_w = s->e_z_w_FB = 0.0;
    Reset_Side_Summary(s);
}

void ConnectionSide_Release(ConnectionSide* s) {
    if (s == nullptr) return;
    Release_Section_Record(&s->beam);
    Release_Section_Record(&s->cleat);
}

void ConnectionSide_Copy(const ConnectionSide* src, ConnectionSide* dst) {
    if (src == nullptr || dst == nullptr || src == dst) return;
    ConnectionSide_Init(dst);
    dst->present = src->present;
    dst->side_option = src->side_option;
    Copy_Section_Record(&src->beam, &dst->beam);
    Copy_Section_Record(&src->cleat, &dst->cleat);
    Copy_Plate(&src->plates[kEndPlate], &dst->plates[kEndPlate]);
    Copy_Plate(&src->plates[kFinPlate], &dst->plates[kFinPlate]);
    dst->b_a = src->b_a;
    dst->e_o = src->e_o;
    dst->e_u = src->e_u;
    dst->a_o = src->a_o;
    dst->a_u = src->a_u;
    dst->s = src->s;
    dst->ue_o = src->ue_o;
    dst->h_o = src->h_o;
    dst->notch_ep_o = src->notch_ep_o;
    dst->notch_ep_u = src->notch_ep_u;
    dst->notch_drilled = src->notch_drilled;
    dst->r_notch = src->r_notch;
    dst->centred = src->centred;
    dst->web_reinforced = src->web_reinforced;
    Copy_Fastener(&src->fastener_a, &dst->fastener_a);
    dst->bolt_opts_ht = src->bolt_opts_ht;
    Copy_Layout(src->n_z_ht, src->e_z_ht, &dst->n_z_ht, dst->e_z_ht);
    dst->n_x_ht = src->n_x_ht;
    dst->e_x0_ht = src->e_x0_ht;
    dst->p_x_ht = src->p_x_ht;
    Copy_Fastener(&src->fastener_b, &dst->fastener_b);
    dst->bolt_opts_nt = src->bolt_opts_nt;
    Copy_Layout(src->n_z, src->d_z, &dst->n_z, dst->d_z);
    Copy_Layout(src->n_y, src->d_y, &dst->n_y, dst->d_y);
    dst->a_w = src->a_w;
    dst->a_w2 = src->a_w2;
    dst->ue_u = src->ue_u;
    dst->h_u = src->h_u;
    dst->notch_o = src->notch_o;
    dst->notch_u = src->notch_u;
    dst->e_x = src->e_x;
    dst->e_z_w = src->e_z_w;
    dst->e_x_w = src->e_x_w;
    dst->e_z_w_FB = src->e_z_w_FB;
}

void ConnectionSide_CopyChecked(const ConnectionSide* src, ConnectionSide* dst) {
    if (src == nullptr || dst == nullptr) return;
    ConnectionSide_Copy(src, dst);
}

namespace {

// 1 when the two sides agree in everything the record compare looks at.
bool Sides_Equal(const ConnectionSide& a, const ConnectionSide& b) {
    if (a.present != b.present || a.side_option != b.side_option) return false;
    if (!Compare_Section_Records(&a.beam, &b.beam) || !Compare_Section_Records(&a.cleat, &b.cleat)) return false;
    if (!Compare_Plate(&a.plates[kEndPlate], &b.plates[kEndPlate])) return false;
    if (!Compare_Plate(&a.plates[kFinPlate], &b.plates[kFinPlate])) return false;
    const double geometry_a[] = {a.b_a, a.e_o, a.e_u, a.a_o, a.a_u, a.s, a.ue_o, a.h_o, a.r_notch};
    const double geometry_b[] = {b.b_a, b.e_o, b.e_u, b.a_o, b.a_u, b.s, b.ue_o, b.h_o, b.r_notch};
    for (size_t i = 0; i < sizeof geometry_a / sizeof geometry_a[0]; ++i) {
        if (Differ(geometry_a[i], geometry_b[i])) return false;
    }
    if (a.notch_ep_o != b.notch_ep_o || a.notch_ep_u != b.notch_ep_u || a.notch_drilled != b.notch_drilled ||
        a.centred != b.centred || a.web_reinforced != b.web_reinforced) {
        return false;
    }
    if (!Compare_Fastener(&a.fastener_b, &b.fastener_b) || a.bolt_opts_nt != b.bolt_opts_nt) return false;
    if (Layouts_Differ(a.n_z, a.d_z, b.n_z, b.d_z) || Layouts_Differ(a.n_y, a.d_y, b.n_y, b.d_y)) return false;
    if (Differ(a.a_w, b.a_w) || Differ(a.a_w2, b.a_w2)) return false;
    if (!Compare_Fastener(&a.fastener_a, &b.fastener_a) || a.bolt_opts_ht != b.bolt_opts_ht) return false;
    if (Layouts_Differ(a.n_z_ht, a.e_z_ht, b.n_z_ht, b.e_z_ht) || a.n_x_ht != b.n_x_ht ||
        Differ(a.e_x0_ht, b.e_x0_ht) || Differ(a.p_x_ht, b.p_x_ht)) {
        return false;
    }
    if (Differ(a.ue_u, b.ue_u) || Differ(a.h_u, b.h_u) || a.notch_o != b.notch_o || a.notch_u != b.notch_u) {
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- record

void ConnectionRecord_Clear(ConnectionRecord* r) {
    if (r == nullptr) return;
    r->gamma_M = 0.0;
    Init_Safety_Factors(&r->safety);
    r->uniform_grade = 1;
    Init_Material(&r->uniform_material);
    Release_Section_Record(&r->main_beam);
    r->type = kTypeCleatsBoltedWelded;
    r->weld_method = 1;
    r->method = kMethodConventional;
    r->support = kSupportBeamWeb;
    r->hinge_at_main_beam = 1;
    ConnectionSide_Init(&r->side[kSideRight]);
    ConnectionSide_Init(&r->side[kSideLeft]);
    r->uniform_bolts = 1;
    Init_Fastener(&r->fastener);
    r->uniform_thread = 0;
    r->check_spacings = 0;
    r->model_safety = 0;
    r->ignore_prerequisites = 0;
    r->no_contact_pressure = 0;
    r->no_bearing_limit = 0;
    r->contact_height = 0.0;
    r->bearing_share_slotted = 0.0;
    r->derived_spare = r->main_height = r->e_HT = 0.0;
    r->subcomponent_a = r->subcomponent_b = r->derived_flag = 0;
}

void CombinationResults_Alloc(ConnectionRecord* r) {
    if (r == nullptr) return;
    if (r->results != nullptr) Track_Free(__FILE__, __LINE__, "CombinationResult", r->results);
    r->results = nullptr;
    r->results_count = 0;
    if (r->loads.count < 1) JointLoads_Alloc(&r->loads, 1, r->loads.active);
    r->results = static_cast<CombinationResult*>(Track_Calloc(
        __FILE__, __LINE__, "CombinationResult", static_cast<size_t>(r->loads.count), sizeof(CombinationResult)));
    if (r->results == nullptr) Fatal_Out_Of_Memory();
    r->results_count = r->loads.count;
    Reset_Side_Summary(&r->side[kSideRight]);
    Reset_Side_Summary(&r->side[kSideLeft]);
    r->U_max = 0.0;
    r->U_ct_max = 0.0;
    r->governing = -1;
    r->not_provable = 0;
    r->prerequisites_waived = 0;
    r->active_cases = 0;
    r->verifying = 0;
}

void ConnectionRecord_Init(ConnectionRecord* r) {
    if (r == nullptr) return;
    Reset_Record(r);
    // A connection no file has filled shows no V_y columns.
    r->loads.lateral_shear_off = 1;
}

void ConnectionRecord_Release(ConnectionRecord* r) {
    if (r == nullptr) return;
    Release_Section_Record(&r->main_beam);
    ConnectionSide_Release(&r->side[kSideRight]);
    ConnectionSide_Release(&r->side[kSideLeft]);
    JointLoads_Release(&r->loads);
    PrintControl_Release(&r->print_control);
    if (r->results != nullptr) Track_Free(__FILE__, __LINE__, "CombinationResult", r->results);
    r->results = nullptr;
    r->results_count = 0;
}

int ConnectionRecord_SetDefaults(ConnectionRecord* r) {
    if (r == nullptr) return 1;
    Reset_Record(r);
    r->gamma_M = 1.1;
    r->safety.normed = 1;
    Safety_Factors_From_Annex(kFactorsFromEc3, &r->safety);
    r->uniform_grade = 1;
    Init_Material_Checked(&r->uniform_material);
    r->uniform_bolts = 1;
    Init_Fastener_Checked(&r->fastener);
    // The fasteners' materials as a read of their blocks gives them: the
    // default material checked.
    Init_Material_Checked(&r->fastener.material);
    for (ConnectionSide& s : r->side) {
        Init_Material_Checked(&s.fastener_a.material);
        Init_Material_Checked(&s.fastener_b.material);
    }
    Library_Section(&r->main_beam, 5, "IPE400");
    r->type = kTypeCleatsBolted;

    ConnectionSide& right = r->side[kSideRight];
    right.present = 1;
    Library_Section(&right.beam, 5, "IPE300");
    Library_Section(&right.cleat, 3, right.beam.profile_manager ? "L 100 X 10" : "L100X10");
    PlateRecord& end_plate = right.plates[kEndPlate];
    end_plate.l = 150.0;
    end_plate.b = 100.0;
    end_plate.t = 20.0;
    PlateRecord& fin_plate = right.plates[kFinPlate];
    fin_plate.b = 150.0;
    fin_plate.l = 100.0;
    fin_plate.t = 12.0;
    const int kLengthWidthThickness = kPlateLength | kPlateWidth | kPlateThickness;
    Check_Plate(&end_plate, nullptr, 0, kLengthWidthThickness, "");
    Check_Plate(&fin_plate, nullptr, 0, kLengthWidthThickness, "");
    right.b_a = 150.0;
    right.notch_ep_o = 1;
    right.e_o = 40.0;
    right.a_o = 90.0;
    right.notch_ep_u = 0;
    right.e_u = right.a_u = 0.0;
    right.s = 10.0;
    right.ue_o = 60.0;
    right.h_o = 0.0;
    right.notch_drilled = 1;
    right.r_notch = 8.5;
    right.n_z_ht = 2;
    right.e_z_ht[0] = 40.0;
    right.e_z_ht[1] = 70.0;
    right.n_x_ht = 2;
    right.e_x0_ht = 40.0;
    right.p_x_ht = 0.0;
    right.n_z = 2;
    right.d_z[0] = 40.0;
    right.d_z[1] = 70.0;
    right.n_y = 1;
    right.d_y[0] = 40.0;
    right.a_w = 4.0;
    ConnectionSide_Copy(&right, &r->side[kSideLeft]);
    r->side[kSideLeft].present = 0;

    r->check_spacings = 1;
    r->model_safety = 1;
    r->ignore_prerequisites = 0;
    r->no_contact_pressure = 0;
    r->no_bearing_limit = 0;
    r->contact_height = 0.0;
    r->bearing_share_slotted = 0.0;
    r->subcomponent_a = r->subcomponent_b = r->derived_flag = 0;
    r->print_control.drawing_scale = 7.5;
    return Check_Connection_Data(r->code, r, nullptr, 0, 0);
}

int ConnectionRecord_Copy(const ConnectionRecord* src, ConnectionRecord* dst) {
    if (src == nullptr || dst == nullptr) return 1;
    if (src == dst) return 0;
    Reset_Record(dst);
    dst->code = src->code;
    dst->verify = src->verify;
    dst->check_connection = src->check_connection;
    dst->check_section = src->check_section;
    dst->section_method = src->section_method;
    dst->notch_region_only = src->notch_region_only;
    dst->check_welds = src->check_welds;
    dst->viewer_on = src->viewer_on;
    dst->gamma_M = src->gamma_M;
    Copy_Safety_Factors(&src->safety, &dst->safety);
    dst->uniform_grade = src->uniform_grade;
    Copy_Material(&src->uniform_material, &dst->uniform_material);
    Copy_Section_Record(&src->main_beam, &dst->main_beam);
    dst->type = src->type;
    dst->weld_method = src->weld_method;
    dst->method = src->method;
    dst->support = src->support;
    dst->hinge_at_main_beam = src->hinge_at_main_beam;
    ConnectionSide_Copy(&src->side[kSideRight], &dst->side[kSideRight]);
    ConnectionSide_Copy(&src->side[kSideLeft], &dst->side[kSideLeft]);
    dst->uniform_bolts = src->uniform_bolts;
    Copy_Fastener(&src->fastener, &dst->fastener);
    dst->uniform_thread = src->uniform_thread;
    dst->check_spacings = src->check_spacings;
    dst->model_safety = src->model_safety;
    dst->ignore_prerequisites = src->ignore_prerequisites;
    dst->no_contact_pressure = src->no_contact_pressure;
    dst->contact_height = src->contact_height;
    dst->bearing_share_slotted = src->bearing_share_slotted;
    dst->no_bearing_limit = src->no_bearing_limit;
    dst->derived_spare = src->derived_spare;
    dst->main_height = src->main_height;
    dst->e_HT = src->e_HT;
    dst->subcomponent_a = src->subcomponent_a;
    dst->subcomponent_b = src->subcomponent_b;
    dst->derived_flag = src->derived_flag;
    JointLoads_Copy(&src->loads, &dst->loads);
    // The result array follows the copied number of load cases.
    CombinationResults_Alloc(dst);
    return PrintControl_Copy(&src->print_control, &dst->print_control);
}

int ConnectionRecord_Compare(const ConnectionRecord* a, const ConnectionRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (!Compare_Section_Records(&a->main_beam, &b->main_beam)) return 0;
    if (a->type != b->type || a->support != b->support) return 0;
    for (int i = 0; i < 2; ++i) {
        if (!Sides_Equal(a->side[i], b->side[i])) return 0;
    }
    if (Differ(a->main_height, b->main_height) || Differ(a->e_HT, b->e_HT)) return 0;
    return 1;
}

// ---------------------------------------------------------------- getters

int Side_Is_Hollow(const ConnectionSide* s) {
    return (s != nullptr && s->present && (s->beam.type == 8 || s->beam.type == 9)) ? 1 : 0;
}

int Any_Side_Hollow(const ConnectionRecord* r) {
    if (r == nullptr) return 0;
    return (Side_Is_Hollow(&r->side[kSideLeft]) || Side_Is_Hollow(&r->side[kSideRight])) ? 1 : 0;
}

int Has_Slotted_Holes(const ConnectionRecord* r) {
    if (r == nullptr || (r->type != kTypeCleatsBolted && r->type != kTypeFinPlate)) return 0;
    if (r->uniform_bolts) return r->fastener.hole_kind > 1 ? 1 : 0;
    for (const ConnectionSide& s : r->side) {
        if (s.present && s.fastener_b.hole_kind > 1) return 1;
    }
    return 0;
}

double Side_Element_Height(int t, const ConnectionSide* s) {
    if (s == nullptr) return 0.0;
    switch (t) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return s->b_a;
        case kTypeEndPlate: return s->plates[kEndPlate].l;
        case kTypeFinPlate: return s->plates[kFinPlate].b;
        default: return 0.0;
    }
}

double Side_Element_Projection(int t, const ConnectionSide* s) {
    if (s == nullptr) return 0.0;
    switch (t) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return s->cleat.h;
        case kTypeEndPlate: return s->plates[kEndPlate].t;
        case kTypeFinPlate: return s->plates[kFinPlate].l;
        default: return 0.0;
    }
}

double Side_Hinge_From_Face(const ConnectionRecord* r, const ConnectionSide* s) {
    if (r == nullptr || s == nullptr || !s->present) return 0.0;
    // A hinge never lies behind the face (a position not yet derived is 0).
    return std::max(0.0, s->e_x - r->e_HT);
}

double Side_Element_HalfWidth(int t, const ConnectionSide* s) {
    if (s == nullptr) return 0.0;
    switch (t) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            return Side_Is_Hollow(s) ? s->cleat.b_fo / 2.0 : s->cleat.b_fo + s->beam.t_w / 2.0;
        case kTypeEndPlate: return s->plates[kEndPlate].b / 2.0;
        case kTypeFinPlate: return s->beam.t_w / 2.0 + s->plates[kFinPlate].t;
        default: return 0.0;
    }
}

double Side_Element_Thickness_NT(int t, const ConnectionSide* s) {
    if (s == nullptr) return 0.0;
    switch (t) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return s->cleat.t_w;
        case kTypeFinPlate: return s->plates[kFinPlate].t;
        default: return 0.0;
    }
}

double Side_Element_Thickness_HT(int t, const ConnectionSide* s) {
    if (s == nullptr) return 0.0;
    switch (t) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return s->cleat.t_fo;
        case kTypeEndPlate: return s->plates[kEndPlate].t;
        default: return 0.0;
    }
}

void Apply_Uniform_Grade_And_Bolts(ConnectionRecord* r) {
    if (r == nullptr) return;
    if (r->uniform_grade) {
        Check_Material(&r->uniform_material, 0.0, nullptr, 0, "");
        const MaterialRecord* m = &r->uniform_material;
        // Values of its own ("Vorgabe") the form gives to the connection
        // plates it names only; the beams keep the grade they show.
        const bool beams_too = !m->user_values;
        if (beams_too) Material_For_Thickness(m, &r->main_beam.material, Section_Max_Thickness(&r->main_beam));
        for (ConnectionSide& s : r->side) {
            if (beams_too) Material_For_Thickness(m, &s.beam.material, Section_Max_Thickness(&s.beam));
            Material_For_Thickness(m, &s.cleat.material, Section_Max_Thickness(&s.cleat));
            for (PlateRecord& p : s.plates) Material_For_Thickness(m, &p.material, p.t);
        }
    }
    if (r->uniform_bolts) {
        Check_Fastener(&r->fastener, nullptr, 0);
        for (ConnectionSide& s : r->side) {
            Copy_Fastener(&r->fastener, &s.fastener_a);
            Copy_Fastener(&r->fastener, &s.fastener_b);
            s.fastener_a.hole_kind = kHoleNormal;
            s.bolt_opts_ht = r->uniform_thread;
            s.bolt_opts_nt = r->uniform_thread;
        }
    }
}

// ---------------------------------------------------------------- writing

namespace {

// Writes formatted output; false when the write failed.
bool Put(FILE* file, const char* format, ...) GK_PRINTF(2, 3);
bool Put(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Stream_Vprintf(file, format, args);
    va_end(args);
    return n >= 0;
}

bool Put_Pitches(FILE* file, int count, const double* slots) {
    for (int i = 1; i <= count && i < kLayoutSlots; ++i) {
        if (!Put(file, " %lf", slots[i])) return false;
    }
    return Put(file, "\n");
}

bool Write_Side_Part(FILE* file, const ConnectionSide& s) {
    if (!Put(file, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.b_a, s.e_o, s.e_u, s.a_o, s.a_u, s.s,
             s.ue_o, s.h_o)) {
        return false;
    }
    if (Write_Section_Record(file, &s.beam) || Write_Section_Record(file, &s.cleat)) return false;
    if (Write_Plate(file, &s.plates[kEndPlate]) || Write_Plate(file, &s.plates[kFinPlate])) return false;
    if (!Put(file, " %d %lf", s.n_z, s.d_z[0]) || !Put_Pitches(file, s.n_z, s.d_z)) return false;
    if (!Put(file, " %d %lf", s.n_y, s.d_y[0]) || !Put_Pitches(file, s.n_y, s.d_y)) return false;
    if (!Put(file, " %lf %lf %lf %d %lf %d", s.a_w, 0.0, s.a_w2, s.notch_drilled, s.r_notch, s.side_option)) {
        return false;
    }
    if (!Put(file, " %d %d %d\n", s.centred, s.bolt_opts_ht, s.bolt_opts_nt)) return false;
    if (Write_Fastener(file, &s.fastener_a) || Write_Fastener(file, &s.fastener_b)) return false;
    return Put(file, " %d %d %d\n", s.web_reinforced, s.notch_ep_o, s.notch_ep_u);
}

}  // namespace

int ConnectionRecord_Write(FILE* file, ConnectionRecord* r) {
    if (file == nullptr || r == nullptr) return 1;
    if (!Put(file, " %d\n", kFormatVersion)) return 1;
    if (!Put(file, " %d %d %d %d %d %d\n", r->code, r->check_section, r->section_method, r->check_welds,
             r->check_connection, r->verify)) {
        return 1;
    }
    if (!Put(file, " %d\n", kSubVersion)) return 1;
    if (!Put(file, " %d %d %d %d %lf\n", r->model_safety, r->uniform_grade, r->type, r->weld_method, r->gamma_M)) {
        return 1;
    }
    if (Write_Safety_Factors(file, &r->safety) || Write_Material(file, &r->uniform_material) ||
        Write_Section_Record(file, &r->main_beam)) {
        return 1;
    }
    for (const ConnectionSide& s : r->side) {
        if (!Write_Side_Part(file, s)) return 1;
    }
    if (Write_Fastener(file, &r->fastener)) return 1;
    if (!Put(file, " %d %d %d %d\n", r->uniform_thread, r->method, r->support, r->check_spacings)) return 1;
    const ConnectionSide& right = r->side[kSideRight];
    if (!Put(file, " %d %lf %lf %d %lf %lf", right.n_z_ht, right.e_z_ht[0], r->bearing_share_slotted, right.n_x_ht,
             right.e_x0_ht, right.p_x_ht) ||
        !Put_Pitches(file, right.n_z_ht, right.e_z_ht)) {
        return 1;
    }
    const ConnectionSide& left = r->side[kSideLeft];
    if (!Put(file, " %d %lf %d %lf %lf", left.n_z_ht, left.e_z_ht[0], left.n_x_ht, left.e_x0_ht, left.p_x_ht) ||
        !Put_Pitches(file, left.n_z_ht, left.e_z_ht)) {
        return 1;
    }
    if (!Put(file, " %d %d", r->uniform_bolts, r->no_contact_pressure)) return 1;
    if (!Put(file, " %d %lf %d %d\n", r->hinge_at_main_beam, r->contact_height, r->ignore_prerequisites,
             r->no_bearing_limit)) {
        return 1;
    }
    if (JointLoads_Write(file, &r->loads) || PrintControl_Write(file, &r->print_control)) return 1;
    if (!Put(file, " %d %d\n", r->notch_region_only, r->viewer_on)) return 1;
    return std::ferror(file) ? 1 : 0;
}

// ---------------------------------------------------------------- reading

namespace {

// Reads a layout's n pitch values into slots 1 to n after checking the row
// count against the layout.
bool Read_Pitches(FILE* file, int count, double* slots, const char* what) {
    if (count < 0 || count > kLayoutMaxRows) {
        Set_Read_Error("%s: %d rows, a layout holds 0 to %d", what, count, kLayoutMaxRows);
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        if (Scan_File(file, "%lf", &slots[i]) != 1) {
            Set_Read_Error("%s: pitch %d missing", what, i);
            return false;
        }
    }
    return true;
}

// The main-beam layout holds at most kMainBeamColumnsMax bolts per row; a
// larger count is no layout of this record.
bool Check_Main_Beam_Columns(int count, const char* what) {
    if (count >= 0 && count <= kMainBeamColumnsMax) return true;
    Set_Read_Error("%s: %d bolts per row, a layout holds 0 to %d", what, count, kMainBeamColumnsMax);
    return false;
}

bool Read_Side_Part(FILE* file, ConnectionSide& s, int sub, int index) {
    const char* side = Side_Name(index);
    if (Scan_File(file, "%d%lf%lf%lf%lf%lf%lf%lf%lf", &s.present, &s.b_a, &s.e_o, &s.e_u, &s.a_o, &s.a_u, &s.s,
                    &s.ue_o, &s.h_o) != 9) {
        Set_Read_Error("%s: geometry", side);
        return false;
    }
    if (Read_Section_Record(file, &s.beam)) {
        Set_Read_Error("%s: section of the secondary beam", side);
        return false;
    }
    if (Read_Section_Record(file, &s.cleat)) {
        Set_Read_Error("%s: cleat section", side);
        return false;
    }
    if (Read_Plate(file, &s.plates[kEndPlate]) || Read_Plate(file, &s.plates[kFinPlate])) {
        Set_Read_Error("%s: plates", side);
        return false;
    }
    char what[64];
    std::snprintf(what, sizeof what, "%s: vertical bolt rows", side);
    if (Scan_File(file, "%d%lf", &s.n_z, &s.d_z[0]) != 2) {
        Set_Read_Error("%s", what);
        return false;
    }
    if (!Read_Pitches(file, s.n_z, s.d_z, what)) return false;
    std::snprintf(what, sizeof what, "%s: horizontal bolt rows", side);
    if (Scan_File(file, "%d%lf", &s.n_y, &s.d_y[0]) != 2) {
        Set_Read_Error("%s", what);
        return false;
    }
    if (!Read_Pitches(file, s.n_y, s.d_y, what)) return false;
    double dropped = 0.0;
    if (Scan_File(file, "%lf%lf%lf%d%lf%d", &s.a_w, &dropped, &s.a_w2, &s.notch_drilled, &s.r_notch,
                    &s.side_option) != 6) {
        Set_Read_Error("%s: welds and notch finish", side);
        return false;
    }
    if (sub > 1) {
        if (Scan_File(file, "%d%d%d", &s.centred, &s.bolt_opts_ht, &s.bolt_opts_nt) != 3) {
            Set_Read_Error("%s: bolt options", side);
            return false;
        }
        if (Read_Fastener(file, &s.fastener_a)) {
            Set_Read_Error("%s: bolts at the main beam", side);
            return false;
        }
        if (Read_Fastener(file, &s.fastener_b)) {
            Set_Read_Error("%s: bolts at the secondary beam", side);
            return false;
        }
        if (sub > 3 && Scan_File(file, "%d", &s.web_reinforced) != 1) {
            Set_Read_Error("%s: web reinforcement", side);
            return false;
        }
        if (sub > 7 && Scan_File(file, "%d%d", &s.notch_ep_o, &s.notch_ep_u) != 2) {
            Set_Read_Error("%s: notch flags", side);
            return false;
        }
    }
    if (sub <= 7) {
        s.notch_ep_o = (s.e_o > 0.01 && s.a_o > 0.01) ? 1 : 0;
        s.notch_ep_u = (s.e_u > 0.01 && s.a_u > 0.01) ? 1 : 0;
    }
    return true;
}

// A file of sub-version 0 holds one main-beam layout for both sides and
// measures the first edge distance from the other edge.
void Convert_Sub_Version_0(ConnectionRecord* r) {
    for (ConnectionSide& s : r->side) {
        s.e_x0_ht = Side_Element_HalfWidth(r->type, &s) - s.e_x0_ht - (s.n_x_ht > 2 ? s.p_x_ht : 0.0);
    }
    if (r->support != kSupportBeamWeb) return;
    ConnectionSide& right = r->side[kSideRight];
    ConnectionSide& left = r->side[kSideLeft];
    const bool right_from_left = !right.present && left.present;
    ConnectionSide& to = right_from_left ? right : left;
    const ConnectionSide& from = right_from_left ? left : right;
    const double shift = (from.ue_o + from.h_o) - (to.ue_o + to.h_o);
    to.n_z_ht = from.n_z_ht;
    for (int i = 1; i < kLayoutSlots; ++i) to.e_z_ht[i] = from.e_z_ht[i];
    to.n_x_ht = from.n_x_ht;
    to.p_x_ht = from.p_x_ht;
    to.e_z_ht[0] = from.e_z_ht[0] + shift;
    to.e_x0_ht = Side_Element_HalfWidth(r->type, &to) + from.e_x0_ht - Side_Element_HalfWidth(r->type, &from);
    to.d_z[0] += shift;
}

void Adjust_Older_Sub_Versions(ConnectionRecord* r, int sub) {
    if (sub <= 5 && r->method == kMethodConventional) r->model_safety = 0;
    if (sub <= 8) r->no_bearing_limit = 1;
    if (sub <= 9 && (r->type == kTypeCleatsBoltedWelded || r->type == kTypeCleatsBolted) && !Batch_Mode) {
        for (const ConnectionSide& s : r->side) {
            if (s.present && s.n_z_ht * s.n_x_ht == 2) {
                PrintMessage("%s", cp850("Winkelanschluss mit nur einer Schraube im Winkelschenkel 1 am HT\n"
                                         "Das Exzentrizitätsmoment wird nun nachgewiesen "
                                         "(s. 'Winkelschenkel 1 mit Biegung und Schub')."));
                break;
            }
        }
    }
}

int Read_Body(FILE* file, ConnectionRecord* r, int* version_read, int* sub_read) {
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) {
        Set_Read_Error("no format version");
        return 1;
    }
    if (version < 0) {
        ConnectionRecord_SetDefaults(r);
        return 2;
    }
    const int import_flag = Get_Import_Flag();
    *version_read = version;
    if (!Check_Counted_File_Version(version, kFormatVersion, import_flag)) {
        Set_Read_Error("format version %d is newer than this program's %d", version, kFormatVersion);
        return 1;
    }
    if (Scan_File(file, "%d%d%d%d", &r->code, &r->check_section, &r->section_method, &r->check_welds) != 4 ||
        (version > 0 && Scan_File(file, "%d", &r->check_connection) != 1) ||
        (version > 1 && Scan_File(file, "%d", &r->verify) != 1)) {
        Set_Read_Error("check switches");
        return 1;
    }
    int sub = 0;
    if (Scan_File(file, "%d", &sub) != 1) {
        Set_Read_Error("no sub-version");
        return 1;
    }
    *sub_read = sub;
    if (!Check_Counted_File_Version(sub, kSubVersion, import_flag)) {
        Set_Read_Error("sub-version %d is newer than this program's %d", sub, kSubVersion);
        return 1;
    }
    ConnectionRecord_Clear(r);
    if (Scan_File(file, "%d%d%d%d%lf", &r->model_safety, &r->uniform_grade, &r->type, &r->weld_method,
                    &r->gamma_M) != 5) {
        Set_Read_Error("connection type and methods");
        return 1;
    }
    if (Read_Safety_Factors(file, &r->safety)) {
        Set_Read_Error("safety factors");
        return 1;
    }
    if (Read_Material(file, &r->uniform_material)) {
        Set_Read_Error("uniform material");
        return 1;
    }
    if (Read_Section_Record(file, &r->main_beam)) {
        Set_Read_Error("main-beam section");
        return 1;
    }
    for (int i = 0; i < 2; ++i) {
        if (!Read_Side_Part(file, r->side[i], sub, i)) return 1;
    }
    if (Read_Fastener(file, &r->fastener)) {
        Set_Read_Error("uniform fastener");
        return 1;
    }
    if (Scan_File(file, "%d%d%d%d", &r->uniform_thread, &r->method, &r->support, &r->check_spacings) != 4) {
        Set_Read_Error("design method and support");
        return 1;
    }
    ConnectionSide& right = r->side[kSideRight];
    if (Scan_File(file, "%d%lf%lf%d%lf%lf", &right.n_z_ht, &right.e_z_ht[0], &r->bearing_share_slotted,
                    &right.n_x_ht, &right.e_x0_ht, &right.p_x_ht) != 6) {
        Set_Read_Error("right side: bolt rows at the main beam");
        return 1;
    }
    if (!Check_Main_Beam_Columns(right.n_x_ht, "right side: bolt rows at the main beam")) return 1;
    if (!Read_Pitches(file, right.n_z_ht, right.e_z_ht, "right side: bolt rows at the main beam")) return 1;
    if (sub > 0) {
        ConnectionSide& left = r->side[kSideLeft];
        if (Scan_File(file, "%d%lf%d%lf%lf", &left.n_z_ht, &left.e_z_ht[0], &left.n_x_ht, &left.e_x0_ht,
                        &left.p_x_ht) != 5) {
            Set_Read_Error("left side: bolt rows at the main beam");
            return 1;
        }
        if (!Check_Main_Beam_Columns(left.n_x_ht, "left side: bolt rows at the main beam")) return 1;
        if (!Read_Pitches(file, left.n_z_ht, left.e_z_ht, "left side: bolt rows at the main beam")) return 1;
        if ((sub > 2 && Scan_File(file, "%d", &r->uniform_bolts) != 1) ||
            (sub > 4 && Scan_File(file, "%d", &r->no_contact_pressure) != 1) ||
            (sub > 5 && Scan_File(file, "%d%lf", &r->hinge_at_main_beam, &r->contact_height) != 2) ||
            (sub > 6 && Scan_File(file, "%d", &r->ignore_prerequisites) != 1) ||
            (sub > 8 && Scan_File(file, "%d", &r->no_bearing_limit) != 1)) {
            Set_Read_Error("options");
            return 1;
        }
    }
    if (sub == 0) Convert_Sub_Version_0(r);
    Adjust_Older_Sub_Versions(r, sub);
    if (JointLoads_Read(file, &r->loads)) {
        Set_Read_Error("load cases");
        return 1;
    }
    // The result array follows the number of load cases read.
    CombinationResults_Alloc(r);
    if (PrintControl_Read(file, &r->print_control)) {
        Set_Read_Error("print control");
        return 1;
    }
    if (version > 2 && Scan_File(file, "%d", &r->notch_region_only) != 1) {
        Set_Read_Error("notch region switch");
        return 1;
    }
    if (version <= 3) {
        if (r->check_section == 0) {
            r->notch_region_only = 1;
            r->section_method = 0;
        }
        r->check_section = 1;
        r->viewer_on = 1;
    } else if (version == 4) {
        r->viewer_on = 1;
    } else if (Scan_File(file, "%d", &r->viewer_on) != 1) {
        Set_Read_Error("viewer switch");
        return 1;
    }
    Check_Connection_Data(r->code, r, nullptr, 0, 0);
    return 0;
}

// ---------------------------------------------------------------- line layout

int Check_Record_Lines(std::string_view text, ConnectionRecord* r, std::size_t lines_read);

// The longest piece of a damaged line the read error quotes.
constexpr std::size_t kQuotedLineMax = 60;

void Append_Quoted_Line(std::string_view text, int line) {
    const std::string quoted = Line_Text(text, line, kQuotedLineMax);
    const std::size_t used = std::strlen(read_error);
    std::snprintf(read_error + used, sizeof read_error - used, " (\"%s\")", quoted.c_str());
}

// A value read failed: the error names the line where the reading stopped.
// In a file of this version a line before it that does not hold what the
// writer puts there for the values read so far is where the file was
// damaged (the reading went on with the values one place on): the error
// names that line and where the reading stopped.
void Name_Failed_Line(FILE* file, ConnectionRecord* r, bool own_version) {
    std::string text;
    const long position = std::ftell(file);
    if (position < 0 || !Read_Whole_Stream(file, &text)) return;
    char what[sizeof read_error];
    std::snprintf(what, sizeof what, "%s", read_error);
    const int line = Line_Of_Offset(text, position);
    if (own_version && line > 1 && Check_Record_Lines(text, r, static_cast<std::size_t>(line - 1)) != 0) {
        char damaged[sizeof read_error];
        std::snprintf(damaged, sizeof damaged, "%s", read_error);
        Set_Read_Error("%s; the reading stopped at line %d: %s", damaged, line, what);
        return;
    }
    // A word too long for a number is read whole and refused: the reading
    // stops behind it, which may be the file's end, but the line is what
    // is wrong.
    std::size_t word = 0;
    while (word < static_cast<std::size_t>(position) &&
           std::string_view(" \t\r\n").find(text[static_cast<std::size_t>(position) - word - 1]) ==
               std::string_view::npos) {
        ++word;
    }
    if (word > static_cast<std::size_t>(kScanNumberCharsMax)) {
        Set_Read_Error("line %d: %s: the line holds a word of %zu characters, longer than any number (at most %d)",
                       Line_Of_Offset(text, position - 1), what, word, kScanNumberCharsMax);
    } else if (text.find_first_not_of(" \t\r\n", static_cast<std::size_t>(position)) == std::string::npos) {
        Set_Read_Error("the file ends at line %d: %s", line, what);
    } else {
        Set_Read_Error("line %d: %s", line, what);
        Append_Quoted_Line(text, line);
    }
}

// The record's block written anew has the line layout the file must have:
// every line of the file up to the record's end holds as many values as
// the writer puts there for the values read. Only files of this program's
// own version are held to it; an older version's file keeps its own layout,
// which reading by values follows. Only the first lines_read lines are
// compared. 0 when they agree, else 1 with the first line that differs
// named.
int Check_Record_Lines(std::string_view text, ConnectionRecord* r, std::size_t lines_read) {
    std::string written;
    if (!Written_Text([r](FILE* out) { return ConnectionRecord_Write(out, r); }, &written)) {
        Set_Read_Error("the record read cannot be written again to check the file's lines");
        return 1;
    }
    const std::vector<int> want = Line_Value_Counts(written);
    const std::vector<int> have = Line_Value_Counts(text);
    for (std::size_t i = 0; i < want.size() && i < lines_read; ++i) {
        const int line = static_cast<int>(i) + 1;
        if (i >= have.size()) {
            Set_Read_Error("the file ends at line %d, where the record goes on with %d values", line, want[i]);
            return 1;
        }
        if (have[i] != want[i]) {
            Set_Read_Error("line %d holds %d values where the record has %d", line, have[i], want[i]);
            Append_Quoted_Line(text, line);
            return 1;
        }
    }
    return 0;
}

bool Blank_Line(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

bool Line_Starts(std::string_view line, std::string_view key) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start, key.size()) == key;
}

// One name enclosed in 0xAE and 0xAF and nothing else but blanks.
bool Delimited_Name_Line(std::string_view line) {
    const std::size_t open = line.find_first_not_of(" \t");
    if (open == std::string_view::npos || line[open] != '\xAE') return false;
    const std::size_t close = line.find('\xAF', open + 1);
    return close != std::string_view::npos && Blank_Line(line.substr(close + 1));
}

// What follows the record: blank lines, the annex block as the writer puts
// it (its key line and the set's name on the next line) or the older annex
// block (which its own reader takes from its key on), and nothing after.
// 0 when so, else 1 with the line named.
int Check_Rest_After_Record(std::string_view text, long end) {
    std::size_t at = static_cast<std::size_t>(end);
    const std::size_t first_end = text.find('\n', at);
    std::string_view rest_of_line = text.substr(at, first_end == std::string_view::npos ? text.size() - at
                                                                                         : first_end - at);
    int line = Line_Of_Offset(text, end);
    if (!Blank_Line(rest_of_line)) {
        Set_Read_Error("line %d holds more values than the record has", line);
        Append_Quoted_Line(text, line);
        return 1;
    }
    bool after_name_block = false;
    while (first_end != std::string_view::npos && (at = text.find('\n', at)) != std::string_view::npos) {
        ++at;
        ++line;
        if (at >= text.size()) break;
        const std::size_t next = text.find('\n', at);
        const std::string_view current = text.substr(at, next == std::string_view::npos ? text.size() - at : next - at);
        if (Blank_Line(current)) continue;
        if (!after_name_block && Line_Starts(current, kOldInputNadBlockKey)) return 0;
        if (!after_name_block && Line_Starts(current, kInputNadBlockKey) &&
            Blank_Line(current.substr(current.find(kInputNadBlockKey) + std::strlen(kInputNadBlockKey)))) {
            const std::size_t name_start = next == std::string_view::npos ? text.size() : next + 1;
            const std::size_t name_end = text.find('\n', name_start);
            const std::string_view name = text.substr(
                name_start, name_end == std::string_view::npos ? text.size() - name_start : name_end - name_start);
            if (!Delimited_Name_Line(name)) {
                Set_Read_Error("line %d holds no name of an annex set", line + 1);
                Append_Quoted_Line(text, line + 1);
                return 1;
            }
            after_name_block = true;
            at = name_start;
            ++line;
            continue;
        }
        Set_Read_Error("line %d: text after the %s", line, after_name_block ? "annex block" : "record");
        Append_Quoted_Line(text, line);
        return 1;
    }
    return 0;
}

// Every byte of the file is a value's, a separator or a line end, as the
// line check splits a line (Line_Byte_Kind). The value reader's scanner
// would skip a vertical tab or a form feed as white space where the line
// check counts a value, and take a control byte into a name: a file holding
// one is refused before any value is read, in every version, since no
// writer of any version puts one there. 0 when none, else 1 with the line
// named.
int Check_Line_Bytes(FILE* file) {
    std::string text;
    if (!Read_Whole_Stream(file, &text)) {
        Set_Read_Error("the file cannot be read to check its lines");
        return 1;
    }
    const ForeignByte foreign = First_Foreign_Byte(text);
    if (foreign.line == 0) return 0;
    Set_Read_Error("line %d holds the byte %s at column %d, which is neither part of a value nor a blank, tab "
                   "or line end",
                   foreign.line, Foreign_Byte_Text(foreign.byte).c_str(), foreign.column);
    return 1;
}

// The checks of a record read whole: its lines (files of this version) and
// what follows it. The stream stays where the record ended.
int Check_Lines_Read(FILE* file, ConnectionRecord* r, bool own_version) {
    const long end = std::ftell(file);
    std::string text;
    if (end < 0 || !Read_Whole_Stream(file, &text)) {
        Set_Read_Error("the file cannot be read again to check its lines");
        return 1;
    }
    if (own_version && Check_Record_Lines(text, r, static_cast<std::size_t>(-1)) != 0) return 1;
    return Check_Rest_After_Record(text, end);
}

}  // namespace

int ConnectionRecord_Read(FILE* file, ConnectionRecord* r) {
    read_error[0] = '\0';
    int result = 1;
    if (file == nullptr || r == nullptr) {
        Set_Read_Error("no file or record");
    } else if (Check_Line_Bytes(file) == 0) {
        Reset_Record(r);
        int version = -1, sub = -1;
        result = Read_Body(file, r, &version, &sub);
        if (result == 0) {
            result = Check_Lines_Read(file, r, version == kFormatVersion && sub == kSubVersion);
        } else if (result == 1) {
            Name_Failed_Line(file, r, version == kFormatVersion && sub == kSubVersion);
        }
    }
    // A read shows the lateral-shear columns of what it read; a failed one
    // changes nothing of the page's columns (the caller keeps or replaces the
    // record, and the switch with it).
    if (result == 0 || result == 2) r->loads.lateral_shear_off = 0;
    return result;
}

const char* ConnectionRecord_Read_Error() { return read_error; }
