// The plan preview's drawer: a plot file (the format of listout/plot_file.h)
// drawn on the screen, fitted into a rectangle.
//
// The sheet the file names (its drawing rectangle) is fitted into the
// rectangle whole, keeping its proportions and centred; a file without a
// usable sheet is fitted by the extent of its entities. Lines and contours
// are drawn in their pens' colours, areas with a filling as their outline
// filled in the pen's colour when the filling is solid; texts are written
// horizontally in the small screen font at their anchor. Nothing is drawn
// outside the rectangle.

#ifndef GK_DIALOG_PLOT_PREVIEW_H
#define GK_DIALOG_PLOT_PREVIEW_H

struct PlotDrawing;

// Draws a plot file into the screen rectangle (x1, y1)-(x2, y2). zoom
// enlarges the fitted drawing about its centre (1: the whole sheet; a value
// of 0 or below counts as 1). Returns 0 when drawn, 1 when the file cannot be
// opened or read (nothing is drawn then).
int Draw_Plot_File(const char* path, int x1, int y1, int x2, int y2, double zoom);

// The same for a drawing already read.
void Draw_Plot_Drawing(const PlotDrawing& drawing, int x1, int y1, int x2, int y2, double zoom);

// The plan preview's call: the file drawn into the preview's rectangle, (5,
// 40) to 6 pixels inside the screen's right and bottom edges. a is the zoom
// of Draw_Plot_File; b is kept for callers and not used.
int Draw_RPC_File(const char* path, double a, double b);

#endif
