// Line models of parametrised section shapes: boxes in three variants, an
// I-section with unequal flanges, rectangular and circular or elliptical
// hollow sections, channel, tee, angle, Z-section and flat plate. Each
// builder returns a new model (owned by the caller, released with
// Free_Section_Line_Model) built like one from Create_Section_Line_Model:
// every line of constant thickness, angles and radii 0, straight unless
// stated; every node's use count the number of lines meeting at it.
//
// The first (upper) flange lies at small z; y runs from 0 to the section's
// width. z_o = t_o/2 is the axis of the upper flange, z_u = h - t_u/2 that
// of the lower one. c is the distance of the web axes from the edges of the
// upper flange; with c <= t_w/2 the webs stand t_w/2 inside the edges.

#ifndef GK_SECTION_PARAMETRIC_LINE_MODELS_H
#define GK_SECTION_PARAMETRIC_LINE_MODELS_H

struct SectionLineModel;

// Two equal flanges of width b on two webs c inside their edges (the webs
// at y = b and y = 0 for c <= t_w/2).
SectionLineModel* Build_Overhang_Box_Line_Model(double h, double b, double t_f, double t_w, double c);
// An upper flange on two webs whose feet carry flange parts of their own
// (thickness t_u): d reaches outwards beyond the web axis, w is the part's
// width.
SectionLineModel* Build_Open_Box_Line_Model(double h, double b, double t_o, double t_u, double t_w, double c,
                                            double d, double w);
// An upper flange, two webs and a lower flange between them whose axis lies
// e above the webs' lower ends (flush, at z_u, for e <= t_u/2).
SectionLineModel* Build_Box_Line_Model(double h, double b, double t_o, double t_u, double t_w, double c, double e);
// The web centred on the wider flange.
SectionLineModel* Build_I_Line_Model(double h, double b_o, double b_u, double t_o, double t_u, double t_w);
SectionLineModel* Build_Rect_Tube_Line_Model(double h, double b, double t_f, double t_w);
// The web at y = b, the flanges open towards y = 0.
SectionLineModel* Build_U_Line_Model(double h, double b, double t_f, double t_w);
SectionLineModel* Build_T_Line_Model(double h, double b, double t_f, double t_w);
// t_h the horizontal leg's thickness, t_v the vertical leg's.
SectionLineModel* Build_L_Line_Model(double h, double b, double t_h, double t_v);
// Flanges of width b/2 each, the web at y = b/2.
SectionLineModel* Build_Z_Line_Model(double h, double b, double t_f, double t_w);
// Outer diameters d_z and d_y, wall t: two half circles of the mid-line, or
// four arcs through the vertices of the mid-line ellipse.
SectionLineModel* Build_Tube_Line_Model(double d_z, double d_y, double t);
SectionLineModel* Build_Flat_Line_Model(double h, double t);

#endif
