// The plot file: a vector drawing in the text format that the environment's
// plan-editing tool opens (tag "tumo-Mirastel (1.0)A"). Every drawing of the
// printed list can be mirrored into one; while a plot file is open the graphic
// block writer adds its entity records here.
//
// One plot file is open at a time. The caller opens the stream ("w") and
// names the file; Mirastel_Close ends the file and closes that stream, so the
// caller must not close it again (Mirastel_End ends it and hands the stream
// back).

#ifndef GK_LISTOUT_PLOT_FILE_H
#define GK_LISTOUT_PLOT_FILE_H

#include <cstdio>

// A header writer: stream, title, minus the smallest x, minus the smallest y
// (drawing units), sheet width and sheet height (paper units).
typedef void (*MirastelHeaderWriter)(FILE* stream, const char* title, double minus_xmin,
                                     double minus_ymin, double width, double height);

// Opening and closing.
void Mirastel_OpenColour(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Mirastel_OpenGrey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                       double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Mirastel_Open(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title, MirastelHeaderWriter header);
void Mirastel_HeaderColour(FILE* stream, const char* title, double minus_xmin, double minus_ymin,
                           double width, double height);
void Mirastel_HeaderGrey(FILE* stream, const char* title, double minus_xmin, double minus_ymin,
                         double width, double height);
void Mirastel_Close();
// Ends the file as Mirastel_Close does but leaves its stream open and returns
// it (null while no plot file is open): the caller closes it, and can then
// tell whether every record reached the file.
FILE* Mirastel_End();

// Current attributes of the next entity records.
void Mirastel_SetPen(int pen);
void Mirastel_SetFilling(int filling);
void Mirastel_SetLineType(int line_type);
void Mirastel_SetFont(int font);
void Mirastel_SetLayer(int layer);

int Mirastel_Pen();
int Mirastel_Filling();
int Mirastel_LineType();
int Mirastel_Font();
double Mirastel_Scale();

// The open plot stream, null when none is open.
FILE* Mirastel_Stream();

// Holds the open plot stream back: until Mirastel_Resume no record is
// written, so that a figure can give the plot file a form of its own.
void Mirastel_HoldBack();
void Mirastel_Resume();

// One saved copy of pen, filling, line type and font (the graphic writer's
// save and restore of its state).
void Mirastel_SaveAttributes();
void Mirastel_RestoreAttributes();

// Entity records. Coordinates are the drawing's, already turned and mirrored
// by the caller. Each does nothing while no plot file is open.

// A line record with the current pen and line type and its end point record.
void Mirastel_Line(double x1, double y1, double x2, double y2);

// The head of an area with the given number of holes and the current filling.
void Mirastel_AreaHead(int holes);

// One contour of straight segments through the n points, closed back to the
// first. polygon_flag is the flag written in each segment (1 for the filled
// polygons of the graphic writer, 0 otherwise); with last_four_decimals the
// last point is written with four decimals (boxes).
void Mirastel_Contour(int n, const double* x, const double* y, int polygon_flag,
                      int last_four_decimals);

// The same point by point: Mirastel_ContourStart with the number of points,
// then Mirastel_ContourPoint for each of them in order.
void Mirastel_ContourStart(int n);
void Mirastel_ContourPoint(double x, double y, int polygon_flag, int four_decimals);

// One contour of two half circles, from (cx, cy + r) to (cx, cy - r) and back.
void Mirastel_CircleContour(double cx, double cy, double r);

// How a text record writes its angle.
enum MirastelTextAngle { kPlotAngleZero, kPlotAngleVertical, kPlotAngleDegrees };

// A text record with the current font: anchor 1 to 9, position, and the angle
// written as "0.", "90." or the given degrees.
void Mirastel_Text(const char* text, int anchor, double x, double y, MirastelTextAngle form,
                   double degrees);

void Mirastel_OpenGroup();
void Mirastel_CloseGroup();

// Back to the state of a fresh process (tests).
void Mirastel_ResetState();

#endif
