// Shared parts of the connection drawings (see connection_drawing_common.h)
// and the state the three drawings share (connection_drawings.h).

#include "report/connection_drawing_common.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/run_file_set.h"
#include "base/run_settings.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "base/position_info.h"
#include "drawing/bolt_sketch.h"
#include "drawing/plot_palette.h"
#include "drawing/sketch_figures.h"
#include "drawing/sketch_primitives.h"
#include "joint/connection_record.h"
#include "listout/graphic_block.h"
#include "listout/graphic_fill_flags.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"
#include "material/fastener_record.h"
#include "platform/listlib/listlib.h"
#include "report/connection_drawings.h"

namespace {

// Opens and closes a drawing block in the list output and, when asked, a plot file beside it, and
// supplies the lines, labels and side dimensions drawn in between. Open_Block returns a Block
// whose plot_open flag decides whether the later helpers also switch the plot file's pen, layer
// and line type. Init_Styles has to run before Open_Block, which takes its starting colour from
// the shared style table. The view width, section offset and section switches are shared state
// that keeps its values until set again or reset.
double view_width = 0.0;
double section_x_offset = 0.0;
int draw_section_aa = 1;
int draw_sections_bc = 1;

conn_draw::StyleTable styles{};

// One line on the standard error stream: the drawing's plot file that could
// not be written; its old file, if any, is still under the name.
void Report_Plot_Failure(const char* name, int error) {
    // An error number of 0 is reported as EIO, so a failure that set no errno does not read as
    // success.
    std::fprintf(stderr, "gelenkanschl: cannot write the drawing file %s: %s; a file already under that name is kept\n", name,
                 std::strerror(error != 0 ? error : EIO));
}

}  // namespace

double Connection_View_Width() { return view_width; }
double Section_X_Offset() { return section_x_offset; }
void Set_Section_X_Offset(double cm) { section_x_offset = cm; }
void Set_Draw_Section_AA(int on) { draw_section_aa = on; }
void Set_Draw_Sections_BC(int on) { draw_sections_bc = on; }
int Draw_Section_AA_On() { return draw_section_aa; }
int Draw_Sections_BC_On() { return draw_sections_bc; }

// Only the view sets its width; the setter stays inside the report folder.
void Set_Connection_View_Width(double cm) { view_width = cm; }

// An index outside 0 to 3 gives an empty name, which Open_Block takes to mean that no plot file is
// written.
const char* Connection_Drawing_File_Name(int which) {
    return (which >= 0 && which < 4) ? Run_Settings().drawing_names[which] : "";
}

// Both section switches return to on. The style table is left as it is, since Init_Styles refills
// it.
void Reset_Connection_Drawings() {
    view_width = 0.0;
    section_x_offset = 0.0;
    draw_section_aa = 1;
    draw_sections_bc = 1;
}

namespace conn_draw {

// The palette comes first because the table copies its values. The result refers to the one shared
// table, so a later call also changes what earlier callers see through their reference.
const StyleTable& Init_Styles() {
    Init_Plot_Palette();
    styles.web_face = {Plot_Light_Blue, Plot_Fill_Code_2};  // 5, 43
    styles.flange = {Plot_Blue, Plot_Fill_Code_3};          // 6, 26
    styles.column = {Plot_Light_Blue, Plot_Fill_Code_1};    // 5, 34
    styles.element = {Plot_Slate, Plot_Fill_Code_2};        // 16, 43
    styles.weld = {Plot_Aux_Colour, 64};                    // 2, 64
    styles.bolt = {Plot_Green, Plot_Fill_Code_4};           // 10, 59
    styles.hole = {Plot_Hole_Fill_Colour, 0};               // 1, 0
    styles.black = Plot_Line_Colour;
    styles.white = Plot_Hole_Fill_Colour;
    styles.grey = Plot_Aux_Colour;
    styles.red = Plot_Red;
    styles.blue = Plot_Blue;
    styles.green = Plot_Green;
    return styles;
}

const StyleTable& Styles() { return styles; }

// The list block is opened in any case. If the plot file cannot be opened, the run set is marked
// as failed, the name is reported and plot_open stays false, so the drawing continues in the list
// alone.
Block Open_Block(FILE* list, int plot, int which, const char* tag, double x1, double y1, double x2,
                 double y2, double f, bool pen_now) {
    Block b;
    b.list = list;
    b.f = f;
    VuzGraf_Begin(list, x1, y1, x2, y2, f, f, 0.0, nullptr);
    VuzGraf_SetColourMode(1);
    // Paired with the restore in Close_Block; each opened block therefore needs its close.
    VuzGraf_SaveState();
    FILE* g = VuzGraf_Stream();
    Stream_Printf(g, " 8 %d\n", 6);
    Stream_Printf(g, " 7 %d\n", 9);
    Stream_Printf(g, " 4 %d\n", 1);
    Stream_Printf(g, " 38 %d %s %d\n", 0, " ", 0);
    VuzGraf_SetFillFlags(8);
    Set_Sketch_Colour(styles.black);
    if (plot) {
        const char* name = Connection_Drawing_File_Name(which);
        FILE* file = nullptr;
        if (name[0] != '\0') {
            // Cleared so that a stale error from an earlier call is not reported as the reason for
            // this failure.
            errno = 0;
            file = File_Replace_Open(&b.plot_file, name);
            if (file == nullptr) {
                Run_Set_Fail(errno);
                Report_Plot_Failure(name, errno);
            }
        }
        if (file != nullptr) {
            Mirastel_OpenColour(file, x1, y1, x2, y2, f, 0.0, "%s: %s (%s)", Position_Number(),
                                Position_Title(), tag);
            b.plot_open = true;
            Mirastel_SetFont(0);
            Mirastel_SetLayer(0);
            Mirastel_SetLineType(0);
            Mirastel_SetPen(0);
            Mirastel_SetFilling(-1);
            if (pen_now) Mirastel_SetPen(1);
        }
    }
    return b;
}

// The deferred labels go first, while the block's saved state and scale are still in force; after
// the restore they would be written outside the block.
void Close_Block(Block& b, bool move) {
    Labels_Write_Deferred();
    VuzGraf_RestoreState();
    Stream_Printf(VuzGraf_Stream(), " -1\n");
    if (b.plot_open) {
        Mirastel_End();  // the stream stays open for the commit
        // The name is copied before the finishing call, so the failure message does not depend on
        // what that call leaves in plot_file.
        char name[kWorkPathMax + 1];
        std::memcpy(name, b.plot_file.target, sizeof name);
        if (!Run_Set_Finish_Member(&b.plot_file)) Report_Plot_Failure(name, errno);
        b.plot_open = false;
    }
    if (move) VUZ_setYPositionCM(b.list, 1, -0.5f);
}

void Plot_Pen(const Block& b, int pen) {
    if (b.plot_open) Mirastel_SetPen(pen);
}

// Afterwards the plot pen is 1, whatever it was before, unlike Axis_Line, which puts the earlier
// pen back. A caller working with another pen sets it again. Without plot_types the plot's pen and
// line type are not touched.
void Hidden_Line(const Block& b, double x1, double y1, double x2, double y2, int colour,
                 bool plot_types) {
    FILE* g = VuzGraf_Stream();
    Stream_Printf(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    if (b.plot_open && plot_types) {
        Mirastel_SetLineType(3);
        Mirastel_SetPen(0);
    }
    Sketch_Line(x1, y1, x2, y2, colour, 1);
    Stream_Printf(g, " 38 %d %s %d\n", 0, " ", 0);
    if (b.plot_open && plot_types) {
        Mirastel_SetLineType(0);
        Mirastel_SetPen(1);
    }
}

void Axis_Line(const Block& b, double x1, double y1, double x2, double y2) {
    FILE* g = VuzGraf_Stream();
    // Read before the pen is changed below, so that it can be restored. Layer and line type are
    // not saved; they return to 0.
    const int pen = b.plot_open ? Mirastel_Pen() : 0;
    Stream_Printf(g, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (b.plot_open) {
        Mirastel_SetLayer(4);
        Mirastel_SetLineType(1);
        Mirastel_SetPen(0);
    }
    Sketch_Line(x1, y1, x2, y2, styles.grey, 2);
    Stream_Printf(g, " 38 %d %s %d\n", 0, " ", 0);
    if (b.plot_open) {
        Mirastel_SetLayer(0);
        Mirastel_SetLineType(0);
        Mirastel_SetPen(pen);
    }
}

double Max3(double a, double b, double c) { return std::max(a, std::max(b, c)); }

// For a support other than column flange or plate, the larger of notch reach and flange or element
// reach counts, plus half the beam's largest dimension. With t_w 8, s 10, a_o 80, a_u 0, flanges
// 150 wide, P 60 and a beam 300 high: a = 94, b = max(75, 64) = 75, result 94 + 150 = 244.
double View_Half_Width(const ConnectionRecord& r, int i) {
    const ConnectionSide& s = r.side[i];
    const SectionRecord& mb = r.main_beam;
    if (!s.present) {
        if (r.support == kSupportColumnFlange) return mb.h / 2;
        if (r.support == kSupportPlate) return mb.t_w / 2;
        return std::max(mb.b_fo, mb.b_fu) / 2;
    }
    const double P = Side_Element_Projection(r.type, &s);
    const double big = Max3(s.beam.h, s.beam.b_fo, s.beam.b_fu);
    // The clamp keeps a negative projection from pulling the half-width below half the beam's
    // largest dimension.
    if (r.support == kSupportColumnFlange) return std::max(0.0, mb.h / 2 + P) + big / 2;
    // Adds the beam's largest dimension in full, where the other supports add half of it.
    if (r.support == kSupportPlate) return std::max(0.0, mb.t_w / 2 + P) + big;
    const double tw2 = mb.t_w / 2;
    const double a = std::max(tw2 + s.s + s.a_o, tw2 + s.s + s.a_u);
    const double b = std::max(std::max(s.beam.b_fo, s.beam.b_fu) / 2, std::max(0.0, tw2 + P));
    return std::max(a, b) + big / 2;
}

double View_Side_Margin(const ConnectionRecord& r, int i) {
    if (!r.side[i].present) return 1.2;
    return r.type == kTypeEndPlate ? 1.8 : 2.4;
}

bool Is_Hollow(const ConnectionSide& s) { return s.beam.type == 8 || s.beam.type == 9; }

// The switch alone is not enough: a notch whose length or depth is 0.01 or less counts as none.
bool Upper_Notch(const ConnectionSide& s) { return s.notch_o && s.e_o > 0.01 && s.a_o > 0.01; }
bool Lower_Notch(const ConnectionSide& s) { return s.notch_u && s.e_u > 0.01 && s.a_u > 0.01; }

// Depends on notch_ep_o, not on notch_o, so it can differ from what Upper_Notch says for the same
// side.
double Effective_E_O(const ConnectionSide& s) {
    return (s.notch_ep_o && s.e_o > 0.01 && s.a_o > 0.01) ? s.e_o : 0.0;
}
double Effective_E_U(const ConnectionSide& s) {
    return (s.notch_ep_u && s.e_u > 0.01 && s.a_u > 0.01) ? s.e_u : 0.0;
}

// A fin plate gives 0 here, although Element_Edge does count its thickness.
double Element_Thickness_HT(int type, const ConnectionSide& s) {
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) return s.cleat.t_fo;
    if (type == kTypeEndPlate) return s.plates[kEndPlate].t;
    return 0.0;
}

bool Cleats(int type) { return type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted; }

// With a web of 8 and a cleat leg of 90 the edge lies at 4 + 90 = 94; on a hollow beam the same
// leg gives 45.
double Element_Edge(int type, const ConnectionSide& s) {
    switch (type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            return Is_Hollow(s) ? s.cleat.b_fo / 2 : s.beam.t_w / 2 + s.cleat.b_fo;
        case kTypeEndPlate: return s.plates[kEndPlate].b / 2;
        case kTypeFinPlate: return s.beam.t_w / 2 + s.plates[kFinPlate].t;
        default: return 0.0;
    }
}

// Row 0 already includes the first distance. With y_top 100 and distances 40, 70, 70, row 1 lies
// at 210. The array must hold at least k + 1 entries.
double Row_Y(double y_top, const double* pitches, int k) {
    double y = y_top;
    for (int j = 0; j <= k; ++j) y += pitches[j];
    return y;
}

// A washer on one side only also gives 0, so Bolt_Side draws none and no room is reserved for it.
double Washer(const FastenerRecord& f) { return f.washer_sides == 2 ? f.t_p : 0.0; }

// Null gives an empty name. The copy is cut at 63 characters before trimming, so leading blanks
// use up part of that length; the zeroed buffer supplies the terminator strncpy may omit.
Name Trimmed(const char* name) {
    Name n{};
    if (name != nullptr) {
        std::strncpy(n.text, name, sizeof n.text - 1);
        Trim_Blanks_In_Place(n.text);
    }
    return n;
}

// Label_Place may move the local x and y, and the text is written at the moved point. The "%s"
// format keeps a percent sign in the name literal.
void Name_Text(double x, double y, int va, int ha, const char* text) {
    Label_Place(&x, &y, va, ha, text, Labels_Text_Height(), 0.0, 0.0, 0.0);
    VuzGraf_TextAlignedF(x, y, va, ha, "%s", text);
}

void Weld_Label(const Block& b, double x, double y, double a, int orientation) {
    // Written once the drawing's parts are all drawn, so that it finds
    // their lines and keeps clear of them.
    const double height = 1.0 / b.f;
    // Copied to a local because the lambda captures locals by value but would read the shared
    // style table only when it runs. The height 1 / b.f is one page centimetre in world units: 20
    // mm at f = 0.05.
    const int colour = styles.black;
    Labels_Defer([=] { Sketch_Weld_Size_Label(x, y, a, orientation, height, -1, 1, colour); });
}

// The record's diameters and widths are halved for the sketch call. The bolt's area is then
// registered so that label placement can keep clear of it.
void Bolt_Side(const FastenerRecord& fa, double x1, double y1, double x2, double y2,
               int orientation) {
    const double w = Washer(fa);
    Sketch_Bolt_Side_View(x1, y1, x2, y2, fa.d / 2, fa.e / 2, fa.t_k, fa.t_m, w, w, fa.d_p / 2,
                          orientation, styles.bolt.fill, styles.bolt.code, styles.black);
    Take_Bolt_Side_Area(fa, x1, y1, x2, y2);
}

// Head, nut and both washers are added at both ends, so the area holds whichever end the head is
// on. With t_k 10, t_m 13, washers of 3 and e 30, a bolt from (0, 0) to (20, 0) takes x from -29
// to 49 and y from -15 to 15.
void Take_Bolt_Side_Area(const FastenerRecord& fa, double x1, double y1, double x2, double y2) {
    // Head, washers and nut beyond the clamped length, as wide as the nut.
    const double beyond = fa.t_k + fa.t_m + 2 * Washer(fa);
    // Equal extents, including a bolt of zero length, are treated as horizontal.
    if (std::fabs(y2 - y1) > std::fabs(x2 - x1)) {
        Labels_Add_Part(std::min(x1, x2) - fa.e / 2, std::min(y1, y2) - beyond, std::max(x1, x2) + fa.e / 2,
                        std::max(y1, y2) + beyond);
    } else {
        Labels_Add_Part(std::min(x1, x2) - beyond, std::min(y1, y2) - fa.e / 2, std::max(x1, x2) + beyond,
                        std::max(y1, y2) + fa.e / 2);
    }
}

}  // namespace conn_draw
