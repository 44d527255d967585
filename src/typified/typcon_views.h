// The pictures of a typified connection's drawing pages: the section
// through the main beam, the section through a secondary beam and the
// detail of the end weld. Each view draws into the graphic block that the
// caller has started on the list stream (VuzGraf_BeginUniform) and, through
// the graphic writer, into the plot file that is open; it leaves the block
// open and the graphic state changed (colour, line width, dash, plot layer).
//
// Coordinates are the part model's, in mm: y runs downwards from the top of
// the main beam; the sections put x = 0 on the web axis of the beam cut, the
// detail on the main beam's web axis. scale is page cm per mm; every offset
// of a label or a chain is a length on the page (c cm = c / scale mm).

#ifndef GK_TYPIFIED_TYPCON_VIEWS_H
#define GK_TYPIFIED_TYPCON_VIEWS_H

#include <cstdio>

#include "typified/conn_part_model.h"
#include "typified/typcon_record.h"

// The section through the main beam: the main beam in section, the
// secondary beams in side elevation with their elements, notches, bolts,
// welds, labels and dimension chains. plot_open only says whether the plot
// settings (font, pens, fillings, layers) are written. bolt_style 0..2
// chooses the bolt symbols (the drawing uses 1). Returns 1 after drawing, 0
// without a list stream (nothing drawn).
int TypCon_DrawMainSection(FILE* list, bool plot_open, double scale, ConnPartModel* model,
                           const SharedLayout* layout, int bolt_style);

// The section through the model's right secondary beam, the main beam
// behind it in elevation. side 1: the right side's weld throats and
// plate-girder flag; side 2 (a model with the sides exchanged): the left
// side's. Returns 1 after drawing, 0 without a list stream.
int TypCon_DrawBeamSection(FILE* list, bool plot_open, double scale, ConnPartModel* model,
                           const SharedLayout* layout, int bolt_style, int side);

// The extents (mm) of the end-weld detail: x from −50 − tL − s/2 to
// tR + 50 + s/2, y from −50 − s/2 to 50 + s/2 (s the main beam's web, tL and
// tR the elements' thicknesses).
void TypCon_DetailExtents(const ConnPartModel* model, double* x_min, double* y_min, double* x_max, double* y_max);

// The horizontal section through the end welds: the main beam's web, the
// cleats of each side drawn, stubs of the secondary beams' webs, the end
// welds of a side with a weld gap, labels and chains. Always 0.
int TypCon_DrawEndWeldDetail(FILE* list, bool plot_open, double scale, ConnPartModel* model);

#endif
