// The three drawings of the connection in the input part of the printed
// list: the view (elevation with the section marks), the plan section A-A
// and the vertical sections B-B (right side) and C-C (left side). Each is a
// graphic block of the list and, with the plot flag, a plot file of its own.
// All three read the calculation copy (CalcConnectionRecord) after the data
// check has filled its derived fields.
//
// The print run calls them in this order:
//
//     End the text block, VUZ_storeYPosition(list, 2);
//     Set_Draw_Section_AA(1);
//     Set_Draw_Sections_BC(rec.subcomponent_b == 0);
//     double scale = Draw_Connection_View(list, plot, rec.print_control.drawing_scale);
//     Draw_Section_AA(list, plot, scale);
//     if (one side missing) { VUZ_restoreYPosition(list, 2);
//                             Set_Section_X_Offset(Connection_View_Width() + 0.5); }
//     Draw_Sections_BB_CC(list, plot, scale);
//     (reset the list margins)
//
// The plot files are named by the run settings (base/run_settings.h).

#ifndef GK_REPORT_CONNECTION_DRAWINGS_H
#define GK_REPORT_CONNECTION_DRAWINGS_H

#include <cstdio>

// Draws the view. scale_setting is the scale denominator (above 0.001 a fixed
// scale 1:setting; otherwise the drawing fits its own). Returns the scale as
// mm of the model per cm of paper (75 for 1:7.5), or 0 when nothing was drawn
// (the content is less than 1 mm wide or high). Sets the view's width and
// the sections' horizontal start to 0.
double Draw_Connection_View(FILE* list, int plot, double scale_setting);

// Draws section A-A at the view's scale (the result of the view); nothing
// for a scale below 0.001 or with the A-A switch off.
void Draw_Section_AA(FILE* list, int plot, double view_scale);

// Draws sections C-C and B-B of the present sides, placed side by side from
// the sections' horizontal start; nothing for a scale below 0.001, with the
// B-B/C-C switch off or without a side.
void Draw_Sections_BB_CC(FILE* list, int plot, double view_scale);

// State shared by the three drawings.
double Connection_View_Width();      // cm, set by the view
double Section_X_Offset();           // cm, start of the first section block
void Set_Section_X_Offset(double cm);
void Set_Draw_Section_AA(int on);
void Set_Draw_Sections_BC(int on);
int Draw_Section_AA_On();
int Draw_Sections_BC_On();

// The plot-file names: which 0 the view ("<prefix>%04d.SPF"), 1 A-A, 2 B-B,
// 3 C-C, as the run settings hold them; with an empty name no plot file is
// written.
const char* Connection_Drawing_File_Name(int which);

// Back to the state of a fresh run (tests).
void Reset_Connection_Drawings();

#endif
