// Plot file reader (see plot_file_reader.h). The file is read line by line;
// a line is split at blanks, except that a text token (0xAE ... 0xAF) stays
// one piece. The layout is the writer's (plot_file.cpp):
//
//   tumo-Mirastel (1.0)A          tag
//   title
//   W H                           sheet size in paper units
//   ... *TABLES, tables "-name n" with n rows each, *EOT
//   *ENTITIES
//   -line @e ( @p x1 y1 ) #q pen type 1 0.0      a line ...
//   -point @q x2 y2                               ... and its end point
//   -area / holes filling                         holes + 1 contours follow
//    n 0 ( @e ( @p x y ) #end pen 0 flag r )     a contour's first segment
//    0 ( @e ( @p x y ) #end pen 0 flag r )       each further one
//   -text / 1 length font 2 1 anchor x y angle 1.2 0. 0.
//       <token>                                   the text on its own line
//   *EOI
//
// A segment whose last number is not 0 is an arc of that radius (the
// writer's circles); flag and radius stand in the same two columns.
//
// Invariants: nothing is kept from a file that fails; every count is checked
// against the bounds before anything is reserved; every number is finite.

#include "listout/plot_file_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr char kTag[] = "tumo-Mirastel (1.0)A";
constexpr std::size_t kMaxLine = 65536;
constexpr double kMaxCoordinate = 1e9;
constexpr unsigned char kTokenOpen = 0xAE;
constexpr unsigned char kTokenClose = 0xAF;

struct Reader {
    explicit Reader(FILE* s) : stream(s) {}

    FILE* stream;
    std::string line;
    bool failed = false;

    // The next line without its line end; false at the end of the file or
    // for a line longer than kMaxLine.
    bool Next() {
        line.clear();
        int c;
        bool any = false;
        while ((c = std::fgetc(stream)) != EOF) {
            any = true;
            if (c == '\n') break;
            if (line.size() >= kMaxLine) {
                failed = true;
                return false;
            }
            line.push_back(static_cast<char>(c));
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return any;
    }
};

// Splits at blanks and tabs; a text token is one piece with its delimiters.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::size_t end = i;
        if (static_cast<unsigned char>(line[i]) == kTokenOpen) {
            while (end < line.size() && static_cast<unsigned char>(line[end]) != kTokenClose) ++end;
            if (end < line.size()) ++end;
        } else {
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        }
        parts.push_back(line.substr(i, end - i));
        i = end;
    }
    return parts;
}

bool Number(const std::string& s, double* value) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (*first == '+') ++first;
    double v = 0;
    const auto [stop, error] = std::from_chars(first, last, v);
    if (error != std::errc() || stop != last || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
    *value = v;
    return true;
}

bool Integer(const std::string& s, int* value) {
    if (s.empty()) return false;
    int v = 0;
    const auto [stop, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || stop != s.data() + s.size()) return false;
    *value = v;
    return true;
}

// "@12" or "#12": the number behind the mark.
bool Marked(const std::string& s, char mark) {
    int v = 0;
    return s.size() > 1 && s[0] == mark && Integer(s.substr(1), &v);
}

// The text between the delimiters of the first token of the line (the whole
// rest when the token is not closed).
std::string Token_Text(const std::string& line) {
    const std::size_t open = line.find(static_cast<char>(kTokenOpen));
    if (open == std::string::npos) return std::string();
    const std::size_t close = line.find(static_cast<char>(kTokenClose), open + 1);
    return line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

// Tables: colours and pens are kept, the coordinate system gives the frame.
bool Read_Table_Row(const std::string& name, const std::vector<std::string>& p, PlotDrawing* d, double* scale,
                    double* offset_x, double* offset_y) {
    if (name == "-colors") {
        int index = 0;
        double r = 0, g = 0, b = 0;
        if (p.size() < 4 || !Integer(p[0], &index) || !Number(p[1], &r) || !Number(p[2], &g) || !Number(p[3], &b))
            return false;
        if (index < 1 || index > static_cast<int>(kPlotMaxTableRows)) return false;
        if (d->colours.size() <= static_cast<std::size_t>(index)) d->colours.resize(index + 1);
        auto channel = [](double v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); };
        d->colours[index] = PlotColour{channel(r), channel(g), channel(b)};
        return true;
    }
    if (name == "-pens") {
        int index = 0, colour = 0;
        double width = 0;
        if (p.size() < 3 || !Integer(p[0], &index) || !Number(p[1], &width) || !Integer(p[2], &colour)) return false;
        if (index < 0 || index >= static_cast<int>(kPlotMaxTableRows)) return false;
        if (d->pen_colours.size() <= static_cast<std::size_t>(index)) d->pen_colours.resize(index + 1, 0);
        d->pen_colours[index] = colour;
        return true;
    }
    if (name == "-fillings") {
        // index, angle, lines, 0, distance, pen, ...
        int index = 0, pen = 0;
        double angle = 0, spacing = 0;
        if (p.size() < 6 || !Integer(p[0], &index) || !Number(p[1], &angle) || !Number(p[4], &spacing) ||
            !Integer(p[5], &pen))
            return false;
        if (index < 0 || index >= static_cast<int>(kPlotMaxTableRows)) return false;
        if (d->fillings.size() <= static_cast<std::size_t>(index)) d->fillings.resize(index + 1);
        d->fillings[index] = PlotFilling{angle, spacing, pen};
        return true;
    }
    if (name == "-coordinates") {
        // index, name token, scale number N (1:N), 0, offsets in paper units.
        double n = 0, ox = 0, oy = 0;
        if (p.size() < 6 || !Number(p[2], &n) || !Number(p[4], &ox) || !Number(p[5], &oy)) return false;
        if (n > 0) {
            *scale = 100.0 / n;
            *offset_x = ox;
            *offset_y = oy;
        }
        return true;
    }
    return true;  // the other tables are read over
}

bool Read_Tables(Reader* in, PlotDrawing* d) {
    double scale = 0, ox = 0, oy = 0;
    while (in->Next()) {
        if (in->line.rfind("*EOT", 0) == 0) {
            if (scale > 0 && d->sheet_width > 0 && d->sheet_height > 0) {
                d->has_frame = true;
                d->x_min = -ox / scale;
                d->y_min = -oy / scale;
                d->x_max = d->x_min + d->sheet_width / scale;
                d->y_max = d->y_min + d->sheet_height / scale;
            }
            return true;
        }
        const std::vector<std::string> head = Split(in->line);
        if (head.empty()) continue;
        int rows = 0;
        if (head[0][0] != '-' || head.size() < 2 || !Integer(head[1], &rows)) return false;
        if (rows < 0 || rows > static_cast<int>(kPlotMaxTableRows)) return false;
        for (int k = 0; k < rows;) {
            if (!in->Next()) return false;
            const std::vector<std::string> row = Split(in->line);
            if (row.empty()) continue;  // the grey pens end with an empty line
            if (!Read_Table_Row(head[0], row, d, &scale, &ox, &oy)) return false;
            ++k;
        }
    }
    return false;
}

// One segment line: with the count in front (first) or without.
bool Read_Segment(const std::vector<std::string>& p, bool first, int* count, PlotSegment* segment) {
    const std::size_t o = first ? 1 : 0;
    if (p.size() != 14 + o) return false;
    if (first && (!Integer(p[0], count) || *count < 1)) return false;
    int pen = 0;
    double x = 0, y = 0, flag = 0, radius = 0;
    if (p[o] != "0" || p[o + 1] != "(" || !Marked(p[o + 2], '@') || p[o + 3] != "(" || !Marked(p[o + 4], '@') ||
        !Number(p[o + 5], &x) || !Number(p[o + 6], &y) || p[o + 7] != ")" || !Marked(p[o + 8], '#') ||
        !Integer(p[o + 9], &pen) || !Number(p[o + 11], &flag) || !Number(p[o + 12], &radius) || p[o + 13] != ")")
        return false;
    segment->x = x;
    segment->y = y;
    segment->pen = pen;
    segment->radius = radius;
    return true;
}

bool Read_Contour(Reader* in, const std::vector<std::string>& first, int filling, int area_contours,
                  PlotDrawing* d, std::size_t* entities) {
    PlotContour contour;
    contour.filling = filling;
    contour.area_contours = area_contours;
    int count = 0;
    PlotSegment segment;
    if (!Read_Segment(first, true, &count, &segment)) return false;
    if (static_cast<std::size_t>(count) > kPlotMaxEntities - *entities) return false;
    *entities += static_cast<std::size_t>(count);
    contour.segments.reserve(static_cast<std::size_t>(count));
    contour.segments.push_back(segment);
    for (int k = 1; k < count; ++k) {
        if (!in->Next()) return false;
        int unused = 0;
        if (!Read_Segment(Split(in->line), false, &unused, &segment)) return false;
        contour.segments.push_back(segment);
    }
    d->contours.push_back(std::move(contour));
    return true;
}

bool Read_Line_Record(Reader* in, const std::vector<std::string>& p, PlotDrawing* d) {
    PlotLine line;
    if (p.size() != 12 || p[1][0] != '@' || p[2] != "(" || !Marked(p[3], '@') || !Number(p[4], &line.x1) ||
        !Number(p[5], &line.y1) || p[6] != ")" || !Marked(p[7], '#') || !Integer(p[8], &line.pen) ||
        !Integer(p[9], &line.line_type))
        return false;
    if (!in->Next()) return false;
    const std::vector<std::string> q = Split(in->line);
    if (q.size() != 4 || q[0] != "-point" || !Marked(q[1], '@') || !Number(q[2], &line.x2) || !Number(q[3], &line.y2))
        return false;
    d->lines.push_back(line);
    return true;
}

bool Read_Text_Record(Reader* in, const std::vector<std::string>& p, PlotDrawing* d) {
    // -text / 1 length font 2 1 anchor x y angle 1.2 0. 0.
    PlotText text;
    if (p.size() != 14 || p[1] != "/" || !Integer(p[4], &text.font) || !Integer(p[7], &text.anchor) ||
        !Number(p[8], &text.x) || !Number(p[9], &text.y) || !Number(p[10], &text.angle))
        return false;
    if (!in->Next()) return false;
    text.text = Token_Text(in->line);
    d->texts.push_back(std::move(text));
    return true;
}

bool Read_Entities(Reader* in, PlotDrawing* d) {
    std::size_t entities = 0;
    int contours_left = 0;  // of the last area
    int area_contours = 1;
    int filling = -1;
    while (in->Next()) {
        const std::vector<std::string> p = Split(in->line);
        if (p.empty()) continue;
        if (p[0] == "*EOI") return true;
        if (++entities > kPlotMaxEntities) return false;
        if (p[0] == "-line") {
            if (!Read_Line_Record(in, p, d)) return false;
        } else if (p[0] == "-area") {
            int holes = 0;
            if (p.size() != 4 || p[1] != "/" || !Integer(p[2], &holes) || !Integer(p[3], &filling) || holes < 0 ||
                holes >= static_cast<int>(kPlotMaxEntities))
                return false;
            contours_left = area_contours = holes + 1;
        } else if (p[0] == "-text") {
            if (!Read_Text_Record(in, p, d)) return false;
        } else if (p[0][0] == '-') {
            continue;  // layers, coordinate systems, groups
        } else {
            const bool in_area = contours_left > 0;
            if (!Read_Contour(in, p, in_area ? filling : -1, in_area ? area_contours : 1, d, &entities)) return false;
            if (contours_left > 0) --contours_left;
        }
    }
    return false;  // no *EOI: the file is cut short
}

bool Read_All(Reader* in, PlotDrawing* d) {
    if (!in->Next() || in->line != kTag) return false;
    if (!in->Next()) return false;
    d->title = in->line;
    if (!in->Next()) return false;
    const std::vector<std::string> size = Split(in->line);
    if (size.size() != 2 || !Number(size[0], &d->sheet_width) || !Number(size[1], &d->sheet_height)) return false;
    bool tables = false;
    while (in->Next()) {
        if (in->line == "*TABLES") {
            tables = true;
            break;
        }
    }
    if (!tables || !Read_Tables(in, d)) return false;
    while (in->Next()) {
        if (in->line == "*ENTITIES") return Read_Entities(in, d);
    }
    return false;
}

}  // namespace

int Read_Plot_File(FILE* stream, PlotDrawing* drawing) {
    if (drawing == nullptr) return 1;
    *drawing = PlotDrawing();
    if (stream == nullptr) return 1;
    Reader in{stream};
    PlotDrawing read;
    read.colours.resize(1);  // index 0: black
    if (!Read_All(&in, &read) || in.failed) return 1;
    *drawing = std::move(read);
    return 0;
}

PlotColour Plot_Pen_Colour(const PlotDrawing& drawing, int pen) {
    if (pen < 0 || static_cast<std::size_t>(pen) >= drawing.pen_colours.size()) return PlotColour{};
    const int colour = drawing.pen_colours[static_cast<std::size_t>(pen)];
    if (colour < 0 || static_cast<std::size_t>(colour) >= drawing.colours.size()) return PlotColour{};
    return drawing.colours[static_cast<std::size_t>(colour)];
}
