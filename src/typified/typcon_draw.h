// The drawing of a typified connection: the part model built from the
// record, one scale for all drawings, and the connection's numbered plot
// files "<prefix>0000.SPF" to "<prefix>0004.SPF" (prefix: the work path).
//
// Without pages (the run of a load case) the plot files are rewritten with
// a placeholder plot "keine Pläne vorh." in file 0. With pages each page is
// written into the list (TypConPlotStream) and into its own plot file: 0
// the section through the main beam, 1 the section through the secondary
// beam, and for angle cleats 2 the left secondary beam (both sides) and the
// end-weld detail (2 or 3, when an element has a weld gap).
//
// The connection view of the report writes "<prefix>%04d.SPF" with the
// component's Pos-Id; when that number is one of 0 to 4 this module neither
// removes nor writes that file.

#ifndef GK_TYPIFIED_TYPCON_DRAW_H
#define GK_TYPIFIED_TYPCON_DRAW_H

#include "typified/conn_part_model.h"
#include "typified/typcon_record.h"

// Builds the model, rewrites the plot files and, with draw_pages, writes
// the pages (without a list stream no page). 0 when done; 1 when one of
// the five main parts (main beam, both secondary beams, both elements) or
// the model cannot be made (a rolled section missing from PROFIL): no file
// is touched then. The list stream is TypConPlotStream.
int TypCon_Draw(TypConRecord* record, const TypConBolt* bolt, int draw_pages);

// The number of the plot file the connection view writes (the Pos-Id given
// on the command line); -1 (the default) when none is to be kept.
void TypCon_Set_View_Plot_Number(int number);
int TypCon_View_Plot_Number();

// The scale of the drawings for the extents (mm): s in cm of paper per mm
// (18 cm × 21 cm of drawing area, 2.4 cm above and below, 5.4 cm beside),
// the rounded denominator d (the first table entry with 1/d <= 10 s) and
// the window widened by 24 d above, below and right and 30 d left.
struct TypConDrawingScale {
    double s;
    double d;
    double factor;  // 0.1 / d, cm per mm
    double x1, y1, x2, y2;
};
TypConDrawingScale TypCon_Drawing_Scale(double x1, double y1, double x2, double y2);

// Builds the part model of the record (the steps of TypCon_Draw before the
// files), or null when a main part or the model cannot be made. The bolt
// part the bolt row refers to comes back through bolt_part (the caller
// releases it after the model).
ConnPartModel* TypCon_Build_Model(const TypConRecord* record, const TypConBolt* bolt, ConnBoltPart** bolt_part);

#endif
