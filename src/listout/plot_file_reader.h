// Reading a plot file back (the format plot_file.h writes): the sheet, the
// colour and pen tables, and the entities as lists of lines, contours and
// texts in the drawing's coordinates, for a preview that draws them.
//
// What is kept: the sheet's size and the drawing rectangle it stands for
// (from the coordinate system's scale and offset), the colours (index 1 to
// n; index 0 is black), every pen's colour, the line records, every contour
// (the straight and circular segments of areas and circles, with the area's
// filling), the fillings table and the text records with font, anchor, position and angle.
// Layers, groups and the other tables are read over.

#ifndef GK_LISTOUT_PLOT_FILE_READER_H
#define GK_LISTOUT_PLOT_FILE_READER_H

#include <cstdio>
#include <string>
#include <vector>

struct PlotColour {
    int r = 0, g = 0, b = 0;
};

struct PlotLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pen = 0;
    int line_type = 0;
};

// One segment of a contour runs from its point to the next segment's point
// (the last back to the first). radius 0 is a straight segment; otherwise an
// arc of that radius whose centre lies to the left of the chord (turning
// counter-clockwise), or to the right for a negative radius.
struct PlotSegment {
    double x = 0, y = 0;
    double radius = 0;
    int pen = 0;
};

struct PlotContour {
    std::vector<PlotSegment> segments;
    int filling = -1;       // the area's filling; -1 outside an area
    int area_contours = 1;  // contours of its area: the outline and its holes
};

// One row of the fillings table: hatch lines at an angle, their distance
// (paper units) and pen.
struct PlotFilling {
    double angle = 0;
    double spacing = 0;
    int pen = 0;
};

struct PlotText {
    std::string text;
    int font = 0;
    int anchor = 1;
    double x = 0, y = 0;
    double angle = 0;  // degrees
};

struct PlotDrawing {
    std::string title;
    double sheet_width = 0, sheet_height = 0;  // paper units
    // The drawing rectangle the sheet shows (drawing units); valid only when
    // has_frame is set (a coordinate system with a scale was read).
    bool has_frame = false;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    std::vector<PlotColour> colours;  // index 0 black, then the table's 1 to n
    std::vector<int> pen_colours;     // pen index -> colour index
    std::vector<PlotFilling> fillings;
    std::vector<PlotLine> lines;
    std::vector<PlotContour> contours;
    std::vector<PlotText> texts;
};

// Most entities and table rows a file may bring; a file with more is refused.
constexpr std::size_t kPlotMaxEntities = 200000;
constexpr std::size_t kPlotMaxTableRows = 4096;

// Reads a whole plot file. Returns 0 and fills the drawing on success; 1
// when the stream is null, the file is not a plot file (tag line), a record
// cannot be read or a count is out of bounds; the drawing is then cleared.
int Read_Plot_File(FILE* stream, PlotDrawing* drawing);

// The colour of a pen as (r, g, b): black for a pen or colour outside the
// tables.
PlotColour Plot_Pen_Colour(const PlotDrawing& drawing, int pen);

#endif
