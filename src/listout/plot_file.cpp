// The plot file writer: header with its tables, entity records and the
// attributes (pen, filling, line type, font) of the next records.
//
// File layout: five header lines (tag, title, sheet size, "0", empty line),
// "*TABLES" with the colour, pen, line-type, font, filling, coordinate-system
// and layer tables, "*EOT", then "*ENTITIES" with the records, then "*EOI".
// Two header variants exist (colour and grey); their tables are fixed texts
// that the plan-editing tool reads column by column, so every blank counts.
//
// Invariants: the plot stream is null while no file is open, and every
// record writer then does nothing; point and entity identifiers start at 1
// with each header and only grow; pen, filling, line type and font always lie
// in their tables' ranges (the filling may be -1: areas are then left out).

#include "listout/plot_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/fixed_number.h"
#include "base/numeric.h"
#include "base/stream_print.h"
#include "listout/graphic_token.h"

namespace {

// Copies a text constant to p (no terminator); returns its end.
template <std::size_t N>
char* Put(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

struct PlotState {
    FILE* stream = nullptr;
    FILE* held = nullptr;  // the stream while it is held back
    double scale = 0.0;
    int colour_count = 5;
    int pen = 0;
    int filling = 0;
    int line_type = 0;
    int font = 0;
    int saved_pen = 0;
    int saved_filling = 0;
    int saved_line_type = 0;
    int saved_font = 0;
    int next_point = 1;
    int next_entity = 1;
    int contour_first = 0;  // first point id of the contour being written
    int contour_left = 0;   // its segments still to come
    int contour_count = 0;  // its number of segments
};

PlotState plot;

constexpr int kTitleSize = 256;  // 255 characters and the terminator

// Pen widths of the seven pens of every colour.
constexpr const char* kPenWidths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                       "0.750000", "1.000000", "0.020000"};

struct FontRow {
    const char* colour_name;
    const char* grey_name;
    int bold;
    const char* height;
};

// The twelve fonts: name in either header, the bold switch and the height.
constexpr FontRow kFonts[12] = {
    {" 0.18  normal  ", " 0.18  normal  ", 0, "1.800000"},
    {" 0.18  kursiv  ", " 0.18  kursiv  ", 0, "1.800000"},
    {" 0.20  normal  ", " 0.20  normal  ", 0, "2.000000"},
    {" 0.20  kursiv  ", " 0.20  kursiv  ", 0, "2.000000"},
    {" 0.35  normal  ", " 0.35  normal  ", 1, "3.500000"},
    {" 0.35  kursiv  ", " 0.35  kursiv  ", 1, "3.500000"},
    {" 0.50  normal  ", " 0.50  normal  ", 0, "5.000000"},
    {" 0.50  kursiv  ", " 0.50  kursiv  ", 0, "5.000000"},
    {" 0.70  normal  ", " 0.70  normal  ", 1, "7.000000"},
    {" 0.70  kursiv  ", " 0.70  kursiv  ", 1, "7.000000"},
    {" 1.0   normal  ", " 1.0   normal  ", 1, "10.000000"},
    {" 1.0   kursiv  ", " 1.00  kursiv  ", 1, "10.000000"},
};

struct LayerRow {
    const char* name;
    const char* description;
};

const LayerRow kLayers[5] = {
    {"Folie 1", "Schnitt"},   {"Folie 2", "Bewehrung"}, {"Folie 3", cp850("Vermaßung")},
    {"Folie 4", "Schraffur"}, {"Folie 5", "Texte"},
};

int Clamp(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The five header lines and the opening of the tables.
void Write_Header_Start(FILE* stream, const char* title, double width, double height) {
    Stream_Printf(stream, "tumo-Mirastel (1.0)A\n");
    Stream_Printf(stream, "%s\n", title ? title : "");
    Stream_Printf(stream, "%lf %lf\n", width, height);
    Stream_Printf(stream, "0\n\n");
    Stream_Printf(stream, "*TABLES\n");
}

void Write_Pens(FILE* stream, int grey) {
    const int n = plot.colour_count;
    Stream_Printf(stream, "-pens %d\n", (n + 1) * 7 + (grey ? 1 : 0));
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j < 7; ++j) {
            Stream_Printf(stream, " %d  %s %d\n", 7 * k + j, kPenWidths[j], k);
        }
    }
    if (grey) Stream_Printf(stream, " %d  0.0001 %d\n\n", 42, 5);
}

// Fonts: the grey header puts the indexes 0 to 9 and the heights below 10
// into columns with a second blank; the colour header uses single blanks.
void Write_Fonts(FILE* stream, int grey) {
    Stream_Printf(stream, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const FontRow& f = kFonts[i];
        const char* lead = (grey && i < 10) ? "  " : " ";
        const char* before_height = (grey && i < 10) ? "  " : " ";
        Stream_Printf(stream, "%s%d ", lead, i);
        Graphic_Token_Write(stream, grey ? f.grey_name : f.colour_name);
        Stream_Printf(stream, " 0 %d%s%s 0.700000 3.000000 %s 1\n", f.bold, before_height,
                      f.height, (i % 2) ? "15.000000" : "0.000000");
    }
}

// The coordinate system, the same in both headers.
void Write_Coordinates(FILE* stream, double minus_xmin, double minus_ymin) {
    const double number = 100.0 / plot.scale;
    char name[64];
    std::snprintf(name, sizeof name, "1:%.0lf", number);
    Stream_Printf(stream, "-coordinates 1\n 0 ");
    Graphic_Token_Write(stream, name);
    Stream_Printf(stream, " %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", number,
                  minus_xmin * plot.scale, minus_ymin * plot.scale);
}

// The layers, the same in both headers, and the end of the tables.
void Write_Layers_And_End(FILE* stream) {
    Stream_Printf(stream, "-layers 5\n");
    for (int i = 0; i < 5; ++i) {
        Stream_Printf(stream, " %d ", i);
        Graphic_Token_Write(stream, kLayers[i].name);
        Stream_Printf(stream, " 1 1 ");
        Graphic_Token_Write(stream, kLayers[i].description);
        Stream_Printf(stream, "\n");
    }
    Stream_Printf(stream, "*EOT\n\n");
}

// The colour header's tables from its colours to its fillings.
void Write_Colour_Tables(FILE* stream) {
    const int n = plot.colour_count;
    Stream_Printf(stream, "-colors %d\n", n);
    Stream_Printf(stream, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                          " 5  255 255 0\n");
    Write_Pens(stream, 0);
    Stream_Printf(stream, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                          " 3 1 0 1.0 2.0\n");
    Write_Fonts(stream, 0);
    Stream_Printf(stream, "-fillings %d\n", n * 3 + 3);
    for (int k = 0; k <= n; ++k) {
        Stream_Printf(stream, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * k, 7 * k + 6);
        Stream_Printf(stream, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * k + 1,
                      7 * k + 6, 7 * k + 6);
        Stream_Printf(stream, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * k + 2, 7 * k);
    }
}

// The grey header's tables from its colours to its fillings.
void Write_Grey_Tables(FILE* stream) {
    const int n = plot.colour_count;
    Stream_Printf(stream, "-colors 5\n");
    Stream_Printf(stream, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                          " 5  230 230 230\n");
    Write_Pens(stream, 1);
    Stream_Printf(stream, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                          "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Write_Fonts(stream, 1);
    Stream_Printf(stream, "-fillings %d\n", n + 3);
    for (int k = 0; k <= n; ++k) {
        Stream_Printf(stream, " %d 00.0 1 0 0.20000 %d 0\n", k, 7 * k + 2);
    }
    Stream_Printf(stream, " %d 0.000000 1   0 1.000000 1 0\n", 6);
    Stream_Printf(stream, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
}

// The text of a fixed part of the headers, written once by its writer into
// memory and then copied into every plot file: the same bytes, without
// formatting them again for each file. A part depends on nothing but the
// colour count, which is part of its key.
struct FixedText {
    bool made = false;
    int colour_count = 0;
    std::string text;
};

FixedText colour_tables;
FixedText grey_tables;
FixedText layers_and_end;

void Write_Fixed(FILE* stream, FixedText* fixed, void (*write)(FILE*)) {
    if (!fixed->made || fixed->colour_count != plot.colour_count) {
        char* data = nullptr;
        std::size_t size = 0;
        FILE* memory = open_memstream(&data, &size);
        if (memory == nullptr) {
            write(stream);
            return;
        }
        write(memory);
        const bool written = std::fclose(memory) == 0;
        if (written) fixed->text.assign(data, size);
        std::free(data);
        if (!written) {
            write(stream);
            return;
        }
        fixed->made = true;
        fixed->colour_count = plot.colour_count;
    }
    Stream_Write(stream, fixed->text.data(), fixed->text.size());
}

// Common part of the three open operations: stores stream and scale, finds
// the extremes of the rectangle turned by -angle and writes the header, the
// start of the entities and layer 0.
void Open_Plot(FILE* stream, double x1, double y1, double x2, double y2, double scale,
               double angle, const char* title, MirastelHeaderWriter header) {
    plot.stream = stream;
    plot.scale = scale;
    if (stream == nullptr) return;
    double x[4] = {x1, x2, x1, x2};
    double y[4] = {y1, y1, y2, y2};
    Points_To_Local(x, y, 4, 0.0, 0.0, angle, 1.0);
    const double xmin = x[Arg_Min_Max(4, x, 0)];
    const double xmax = x[Arg_Min_Max(4, x, 1)];
    const double ymin = y[Arg_Min_Max(4, y, 0)];
    const double ymax = y[Arg_Min_Max(4, y, 1)];
    plot.next_point = 1;
    plot.next_entity = 1;
    if (header != nullptr) {
        header(stream, title, -xmin, -ymin, (xmax - xmin) * scale, (ymax - ymin) * scale);
    }
    Stream_Printf(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    plot.pen = 0;
    plot.filling = 0;
    plot.line_type = 0;
    plot.font = 0;
}

void Open_Formatted(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                    double angle, MirastelHeaderWriter header, const char* format, va_list args) {
    char title[kTitleSize] = "";
    if (format != nullptr) std::vsnprintf(title, sizeof title, format, args);
    Open_Plot(stream, x1, y1, x2, y2, scale, angle, title, header);
}

// One straight or circular segment of a contour. The first segment of a
// contour carries the contour's segment count in front.
void Write_Segment(int count_prefix, double x, double y, int end_point, int polygon_flag,
                   int four_decimals, double radius, int circular) {
    // [" %d"] " 0 ( @%d ( @%d X Y ) #%d %d 0 " with X and Y "%lf" or "%.4f",
    // then "0 %lf )\n" (circular) or "%d 0.0 )\n".
    const int decimals = four_decimals ? 4 : 6;
    char text[64 + 6 * kIntNumberSize + 3 * kFixedNumberSize];
    char* p = text;
    if (count_prefix > 0) {
        *p++ = ' ';
        p = Int_Number(p, count_prefix);
    }
    p = Put(p, " 0 ( @");
    p = Int_Number(p, plot.next_entity);
    p = Put(p, " ( @");
    p = Int_Number(p, plot.next_point);
    *p++ = ' ';
    p = Fixed_Number(p, x, decimals);
    *p++ = ' ';
    p = Fixed_Number(p, y, decimals);
    p = Put(p, " ) #");
    p = Int_Number(p, end_point);
    *p++ = ' ';
    p = Int_Number(p, plot.pen);
    p = Put(p, " 0 ");
    if (circular) {
        p = Put(p, "0 ");
        p = Fixed_Number(p, radius, 6);
        p = Put(p, " )\n");
    } else {
        p = Int_Number(p, polygon_flag);
        p = Put(p, " 0.0 )\n");
    }
    Stream_Write(plot.stream, text, static_cast<std::size_t>(p - text));
    ++plot.next_entity;
    ++plot.next_point;
}

}  // namespace

// Back to the initial state: no plot file, scale 0, five colours, all
// attributes 0, identifiers 1. Does not close an open stream.
void Mirastel_ResetState() { plot = PlotState(); }

// Opens a plot file with the colour header; the title is formatted into at
// most 255 characters. A null stream is stored and nothing is written.
void Mirastel_OpenColour(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* title_format, ...) {
    va_list args;
    va_start(args, title_format);
    Open_Formatted(stream, x1, y1, x2, y2, scale, angle, Mirastel_HeaderColour, title_format, args);
    va_end(args);
}

// As Mirastel_OpenColour with the grey header.
void Mirastel_OpenGrey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                       double angle, const char* title_format, ...) {
    va_list args;
    va_start(args, title_format);
    Open_Formatted(stream, x1, y1, x2, y2, scale, angle, Mirastel_HeaderGrey, title_format, args);
    va_end(args);
}

// As Mirastel_OpenColour with the caller's header writer; the title is
// passed on as it is, never taken as a format.
void Mirastel_Open(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title, MirastelHeaderWriter header) {
    Open_Plot(stream, x1, y1, x2, y2, scale, angle, title, header);
}

// The colour header with its tables; restarts the identifiers at 1.
void Mirastel_HeaderColour(FILE* stream, const char* title, double minus_xmin, double minus_ymin,
                           double width, double height) {
    Write_Header_Start(stream, title, width, height);
    Write_Fixed(stream, &colour_tables, Write_Colour_Tables);
    Write_Coordinates(stream, minus_xmin, minus_ymin);
    Write_Fixed(stream, &layers_and_end, Write_Layers_And_End);
    plot.next_point = 1;
    plot.next_entity = 1;
}

// The grey header with its tables; sets the colour count to 5 first and
// restarts the identifiers at 1.
void Mirastel_HeaderGrey(FILE* stream, const char* title, double minus_xmin, double minus_ymin,
                         double width, double height) {
    plot.colour_count = 5;
    Write_Header_Start(stream, title, width, height);
    Write_Fixed(stream, &grey_tables, Write_Grey_Tables);
    Write_Coordinates(stream, minus_xmin, minus_ymin);
    Write_Fixed(stream, &layers_and_end, Write_Layers_And_End);
    plot.next_point = 1;
    plot.next_entity = 1;
}

// Ends an open plot file with "*EOI" and an empty line, closes its stream and
// forgets it. Nothing while no plot file is open.
void Mirastel_Close() {
    FILE* stream = Mirastel_End();
    if (stream != nullptr) std::fclose(stream);
}

// Ends an open plot file with "*EOI" and an empty line and forgets its
// stream, which stays open for the caller. Null while no plot file is open.
FILE* Mirastel_End() {
    FILE* stream = plot.stream;
    if (stream == nullptr) return nullptr;
    Stream_Printf(stream, "*EOI\n\n");
    plot.stream = nullptr;
    return stream;
}

// Pen of the next records: negative gives 0, at most (colours + 1) * 7 - 1.
void Mirastel_SetPen(int pen) { plot.pen = Clamp(pen, 0, (plot.colour_count + 1) * 7 - 1); }

// Filling of the next areas: negative gives -1 (no areas), at most
// colours * 3 + 2.
void Mirastel_SetFilling(int filling) {
    plot.filling = filling < 0 ? -1 : Clamp(filling, 0, plot.colour_count * 3 + 2);
}

// Line type of the next lines, 0 to 3.
void Mirastel_SetLineType(int line_type) { plot.line_type = Clamp(line_type, 0, 3); }

// Font of the next texts, 0 to 11.
void Mirastel_SetFont(int font) { plot.font = Clamp(font, 0, 11); }

// Writes the layer change (layer clamped to 0..4); nothing while no plot file
// is open.
void Mirastel_SetLayer(int layer) {
    if (plot.stream == nullptr) return;
    Stream_Printf(plot.stream, "-setlayer %d\n", Clamp(layer, 0, 4));
}

int Mirastel_Pen() { return plot.pen; }
int Mirastel_Filling() { return plot.filling; }
int Mirastel_LineType() { return plot.line_type; }
int Mirastel_Font() { return plot.font; }
double Mirastel_Scale() { return plot.scale; }
FILE* Mirastel_Stream() { return plot.stream; }

void Mirastel_HoldBack() {
    if (plot.stream == nullptr) return;
    plot.held = plot.stream;
    plot.stream = nullptr;
}

void Mirastel_Resume() {
    if (plot.held == nullptr) return;
    plot.stream = plot.held;
    plot.held = nullptr;
}

// Copies pen, filling, line type and font into their one saved copy.
void Mirastel_SaveAttributes() {
    plot.saved_pen = plot.pen;
    plot.saved_filling = plot.filling;
    plot.saved_line_type = plot.line_type;
    plot.saved_font = plot.font;
}

// Copies the saved pen, filling, line type and font back.
void Mirastel_RestoreAttributes() {
    plot.pen = plot.saved_pen;
    plot.filling = plot.saved_filling;
    plot.line_type = plot.saved_line_type;
    plot.font = plot.saved_font;
}

// A line record from (x1, y1) to the next point and that point's record; one
// entity id and two point ids.
void Mirastel_Line(double x1, double y1, double x2, double y2) {
    if (plot.stream == nullptr) return;
    const int start = plot.next_point;
    // "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n" and "-point @%d %lf %lf\n"
    char text[64 + 6 * kIntNumberSize + 4 * kFixedNumberSize];
    char* p = Put(text, "-line @");
    p = Int_Number(p, plot.next_entity);
    p = Put(p, " ( @");
    p = Int_Number(p, start);
    *p++ = ' ';
    p = Fixed_Number(p, x1, 6);
    *p++ = ' ';
    p = Fixed_Number(p, y1, 6);
    p = Put(p, " ) #");
    p = Int_Number(p, start + 1);
    *p++ = ' ';
    p = Int_Number(p, plot.pen);
    *p++ = ' ';
    p = Int_Number(p, plot.line_type);
    p = Put(p, " 1 0.0\n-point @");
    p = Int_Number(p, start + 1);
    *p++ = ' ';
    p = Fixed_Number(p, x2, 6);
    *p++ = ' ';
    p = Fixed_Number(p, y2, 6);
    *p++ = '\n';
    Stream_Write(plot.stream, text, static_cast<std::size_t>(p - text));
    ++plot.next_entity;
    plot.next_point += 2;
}

// "-area / holes filling"; the contours follow.
void Mirastel_AreaHead(int holes) {
    if (plot.stream == nullptr) return;
    Stream_Printf(plot.stream, "-area / %d %d\n", holes, plot.filling);
}

// A closed contour of n straight segments; each segment ends at the start of
// the next, the last at the contour's first point.
void Mirastel_Contour(int n, const double* x, const double* y, int polygon_flag,
                      int last_four_decimals) {
    if (plot.stream == nullptr || n < 1 || x == nullptr || y == nullptr) return;
    Mirastel_ContourStart(n);
    for (int i = 0; i < n; ++i) {
        Mirastel_ContourPoint(x[i], y[i], polygon_flag, i == n - 1 && last_four_decimals);
    }
}

// Starts a contour of n points: remembers its first point id and its length.
void Mirastel_ContourStart(int n) {
    plot.contour_first = plot.next_point;
    plot.contour_left = n;
    plot.contour_count = n;
}

// The next segment of the contour begun by Mirastel_ContourStart; the last
// one ends at the contour's first point. Points beyond the announced count
// are ignored.
void Mirastel_ContourPoint(double x, double y, int polygon_flag, int four_decimals) {
    if (plot.stream == nullptr || plot.contour_left <= 0) return;
    const int first_segment = plot.contour_left == plot.contour_count;
    const int last_segment = plot.contour_left == 1;
    const int end = last_segment ? plot.contour_first : plot.next_point + 1;
    Write_Segment(first_segment ? plot.contour_count : 0, x, y, end, polygon_flag, four_decimals,
                  0.0, 0);
    --plot.contour_left;
}

// A circle as a contour of two half-circle segments with the bulge radius r.
void Mirastel_CircleContour(double cx, double cy, double r) {
    if (plot.stream == nullptr) return;
    const int first = plot.next_point;
    Write_Segment(2, cx, cy + r, first + 1, 0, 0, r, 1);
    Write_Segment(0, cx, cy - r, first, 0, 0, r, 1);
}

// A text record: length + 1, font, anchor, position and angle, then the text
// token on a line of its own after four blanks.
void Mirastel_Text(const char* text, int anchor, double x, double y, MirastelTextAngle form,
                   double degrees) {
    if (plot.stream == nullptr) return;
    const char* t = text ? text : "";
    const int length = static_cast<int>(std::strlen(t)) + 1;
    FILE* s = plot.stream;
    // "-text / 1 %d %d 2 1 %d %lf %lf ", the angle ("0.", "90." or "%lf"),
    // " 1.2 0. 0.\n    "
    char head[64 + 3 * kIntNumberSize + 3 * kFixedNumberSize];
    char* p = Put(head, "-text / 1 ");
    p = Int_Number(p, length);
    *p++ = ' ';
    p = Int_Number(p, plot.font);
    p = Put(p, " 2 1 ");
    p = Int_Number(p, anchor);
    *p++ = ' ';
    p = Fixed_Number(p, x, 6);
    *p++ = ' ';
    p = Fixed_Number(p, y, 6);
    *p++ = ' ';
    if (form == kPlotAngleZero) {
        p = Put(p, "0.");
    } else if (form == kPlotAngleVertical) {
        p = Put(p, "90.");
    } else {
        p = Fixed_Number(p, degrees, 6);
    }
    p = Put(p, " 1.2 0. 0.\n    ");
    Stream_Write(s, head, static_cast<std::size_t>(p - head));
    Graphic_Token_Write(s, t);
    Stream_Printf(s, "\n");
}

void Mirastel_OpenGroup() {
    if (plot.stream != nullptr) Stream_Printf(plot.stream, "-opengroup\n");
}

void Mirastel_CloseGroup() {
    if (plot.stream != nullptr) Stream_Printf(plot.stream, "-closegroup\n");
}
