// What the three views of a connection drawing share: the preamble of the
// graphic block, dash patterns and line widths written as commands, plot
// settings that only apply while a plot file is open, part labels, weld
// texts, notch texts, bolt symbols, arcs and the outlines of beams.

#ifndef GK_TYPIFIED_TYPCON_VIEW_FRAME_H
#define GK_TYPIFIED_TYPCON_VIEW_FRAME_H

#include <cstdio>

#include "typified/conn_part_model.h"
#include "typified/typcon_record.h"

struct PtrArr;

// The scratch polygon of an outline: the longest one (a notch at top and
// bottom) has 32 points.
struct TypConOutline {
    double x[50];
    double y[50];
    int n;
};

struct TypConView {
    FILE* list;
    bool plot;
    double k;  // mm per page cm
};

// " 13 text height", " 8 6", " 21 fill_mode", " 6 line width"; with a plot
// file the font before them and line type, pen, filling, layer after.
void TypCon_View_Preamble(const TypConView& v, double text_height, int fill_mode, double line_width, int font,
                          int line_type, int pen, int filling, int layer);
void TypCon_View_Broken(const TypConView& v);
void TypCon_View_Solid(const TypConView& v);
void TypCon_View_LineWidth(const TypConView& v, double width);
// Plot settings, each skipped when negative; nothing without a plot file.
void TypCon_View_Plot(const TypConView& v, int line_type, int pen, int filling, int layer);
void TypCon_View_Layer(const TypConView& v, int layer);

// The label text of a section: its name, or for a plate girder "HT
// (bxhxsxt)" (which 0), "QT,l (bxhxsxt)" (1), "QT,r (bxhxsxt)" (2), the last
// without the blank when tight is set.
const char* TypCon_Section_Label(const ConnSectionPart* part, bool plate_girder, int which, bool tight = false);

// A weld throat in whole millimetres ("%.0lf").
struct TypConWeldText {
    char text[10];
};
TypConWeldText TypCon_Weld_Text(double throat);

// The mark of a notched end: " 7 7" and the rounding behind the byte 0x8C.
void TypCon_Notch_Text(const TypConView& v, double x, double y, int vertical, double rounding);

// One bolt: seen from the side from x over the length, or along its axis.
void TypCon_Bolt_Symbol(int style, bool along_axis, double size, double x, double y, double length);

// The outline of a rolled I-section (28 points, root radii at 22.5°, 45°,
// 67.5°) or of a plate girder (12 points) about the web axis x = 0, from
// top to top + H.
void TypCon_Section_Outline(TypConOutline* out, double H, double B, double Tf, double Tw, double R, double top,
                            bool plate_girder);

// The side elevation of a secondary beam from its cut end to its end face,
// with its notch: the cut abscissa, the notch line, the corner and the end
// face in X[0..3], the ten ordinates in Y (top, underside of the top flange,
// end of the top root, upper corner line, notch bottom, lower notch top,
// lower corner line, start of the bottom root, top of the bottom flange,
// bottom). Notch types 1..4 give 18, 32, 10, 16 points, none 4.
void TypCon_Beam_Outline(TypConOutline* out, const double* X, const double* Y, int notch_type, double rounding);

// The ordinate of the first bolt of the model's bolt row (which must be
// there): its edge distance, for a row of the left (kind 1) or right (2)
// side below the notch (when one is drawn), the top distance and the
// element's overhang.
double TypCon_First_Bolt_Ordinate(const ConnPartModel* model);

// The end plate's bolt columns in the section through the secondary beam:
// LayoutCols / 2 pairs at ±(x0 + j·LayoutGauge), x0 half the gauge, or half
// the right element's Gauge3 in the type-selection mode (mirror flag 1).
// Writes at most max abscissae x0 + j·gauge into x and returns their count.
int TypCon_EndPlate_Column_Pairs(const SharedLayout* layout, double gauge3, int mirror_flag, double* x, int max);

void TypCon_Fill(const TypConOutline& o);
void TypCon_Fill_Rect(double x1, double y1, double x2, double y2);

// A chain point; a list that could not be made takes none.
void TypCon_Chain(PtrArr* list, double x, double y);

#endif

// The dimension lists of a view: created at the start, each drawn once (a
// drawn chain frees its points); what is left undrawn is freed with the
// lists when the set goes.
class TypConChains {
public:
    explicit TypConChains(int count);
    ~TypConChains();
    TypConChains(const TypConChains&) = delete;
    TypConChains& operator=(const TypConChains&) = delete;
    PtrArr* operator[](int i) const { return lists_[i]; }
    int Count(int i) const;
    // VuzGraf_DimensionChain(list, "mm", direction, position, 0.1, −1.0, 0).
    double Draw(int i, int direction, double position);

private:
    PtrArr* lists_[10] = {};
    int count_;
};
