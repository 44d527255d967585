// What the three connection drawings share: the part styles, the opening
// and closing of a block with its plot file, hidden and axis lines, and the
// values of a side that every drawing reads. Internal to the report folder.

#ifndef GK_REPORT_CONNECTION_DRAWING_COMMON_H
#define GK_REPORT_CONNECTION_DRAWING_COMMON_H

#include <cstdio>

#include "base/file_replace.h"

struct ConnectionRecord;
struct ConnectionSide;
struct FastenerRecord;

// The view's width on the page in cm; only the view sets it.
void Set_Connection_View_Width(double cm);

namespace conn_draw {

// Fill entry of the plot palette and list colour code of one kind of part.
struct PartStyle {
    int fill;
    int code;
};

// The style table, set anew at the start of each drawing.
struct StyleTable {
    PartStyle web_face;  // secondary-beam web seen face-on
    PartStyle flange;    // flanges, legs at the main member, main-member section
    PartStyle column;    // column body, hollow secondary beam, main-member web face
    PartStyle element;   // cleat leg on the secondary beam, end plate, fin plate
    PartStyle weld;
    PartStyle bolt;
    PartStyle hole;
    int black, white, grey, red, blue, green;
};

// Initialises the plot palette and fills the style table from it.
const StyleTable& Init_Styles();
const StyleTable& Styles();

// One open drawing block.
// Its plot file is written under a new name beside the drawing's name and
// put under that name only when complete (Close_Block).
struct Block {
    FILE* list = nullptr;
    bool plot_open = false;
    FileReplace plot_file;
    double f = 0.0;  // cm per mm
};

// Starts the block for the world rectangle (x1, y1)-(x2, y2) at f cm per mm:
// VuzGraf_Begin, colour mode, save, the block's opening commands, fill flags
// 8 and black; with plot set the plot file of the drawing (which: see
// Connection_Drawing_File_Name) with the title "%s: %s (tag)". With
// pen_now the plot pen 1 is set at once, else the caller sets it.
Block Open_Block(FILE* list, int plot, int which, const char* tag, double x1, double y1, double x2,
                 double y2, double f, bool pen_now);
// Restore, " -1", the plot file closed; with move the list position moves
// by -0.5 cm. A plot file that could not be written whole leaves the old
// file under its name and is named on the standard error stream.
void Close_Block(Block& b, bool move);

// A grey (or the given colour) hidden line of width 1 between the dash
// commands; in the plot file with line type 3 and pen 0 when plot_types.
void Hidden_Line(const Block& b, double x1, double y1, double x2, double y2, int colour,
                 bool plot_types);
// A system axis: grey width 2, dash-dot, plot layer 4 line type 1 pen 0.
void Axis_Line(const Block& b, double x1, double y1, double x2, double y2);

// Sets the plot pen (nothing while no plot file is open).
void Plot_Pen(const Block& b, int pen);

// The view's half-width of a side (0 right, 1 left) in mm, measured from the
// main-member axis; a missing side takes the main member's own half.
double View_Half_Width(const ConnectionRecord& r, int side);
// The view's margin in cm on a side: 1.2 without it, 1.8 for an end plate,
// 2.4 otherwise.
double View_Side_Margin(const ConnectionRecord& r, int side);

// Values of a side.
bool Is_Hollow(const ConnectionSide& s);
bool Upper_Notch(const ConnectionSide& s);  // notch_o with e_o and a_o above 0.01
bool Lower_Notch(const ConnectionSide& s);
double Effective_E_O(const ConnectionSide& s);  // e_o when the end-plate notch counts, else 0
double Effective_E_U(const ConnectionSide& s);
double Element_Thickness_HT(int type, const ConnectionSide& s);
// Cleats (types 0 and 1).
bool Cleats(int type);
// Distance of the element's outer edge from the secondary beam's web axis
// (the cleat leg beside the web, half the leg of a tee on a hollow beam,
// half the end plate, web half plus fin plate; 0 otherwise).
double Element_Edge(int type, const ConnectionSide& s);
// The y of row k of a bolt layout: the element's top edge plus the first
// k + 1 distances.
double Row_Y(double y_top, const double* pitches, int k);
// Washer thickness of a fastener: t_p with washers on both sides, else 0.
double Washer(const FastenerRecord& f);
// A copy of a section name without its trailing and leading blanks.
struct Name {
    char text[64];
};
Name Trimmed(const char* name);

// A part's name (a section, a plate): written at its point where that is
// clear, else moved to the nearest free side, off the lines of the part it
// names and of the parts drawn before it.
void Name_Text(double x, double y, int va, int ha, const char* text);

// Weld-label helper: Sketch_Weld_Size_Label at the block's scale, written
// when the drawing writes its deferred labels (Labels_Write_Deferred, at
// the latest by Close_Block).
void Weld_Label(const Block& b, double x, double y, double a, int orientation);

// The side-view bolt of a fastener between two points.
void Bolt_Side(const FastenerRecord& fa, double x1, double y1, double x2, double y2,
               int orientation);
// The area a bolt seen from the side takes, for the labels drawn before it.
void Take_Bolt_Side_Area(const FastenerRecord& fa, double x1, double y1, double x2, double y2);

}  // namespace conn_draw

#endif
