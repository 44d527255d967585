// The plan preview's drawer (see plot_preview.h). The drawing's rectangle
// is mapped onto the screen rectangle by one scale for both axes, y turned
// upwards, centred; arcs become polylines of short chords before they are
// mapped, so the preview never depends on the screen's own arc call.
//
// The screen state (clip rectangle, colour, line style, fill style, font) is
// the caller's again when a call returns.

#include "dialog/plot_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "listout/plot_file_reader.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"
#include "platform/window/screen.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTextFont = 0x1000;
constexpr double kSolidSpacing = 0.1;  // hatch lines closer than this fill the area
// Hatched fillings are shown as a sparse diagonal pattern.
constexpr int kHatchRows[16] = {0x8080, 0x4040, 0x2020, 0x1010, 0x0808, 0x0404, 0x0202, 0x0101,
                                0x8080, 0x4040, 0x2020, 0x1010, 0x0808, 0x0404, 0x0202, 0x0101};

struct Mapping {
    double scale = 1, cx = 0, cy = 0;  // drawing centre
    double sx = 0, sy = 0;             // screen centre
    int X(double x) const { return static_cast<int>(std::lround(sx + (x - cx) * scale)); }
    int Y(double y) const { return static_cast<int>(std::lround(sy - (y - cy) * scale)); }
};

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool any = false;
    void Add(double x, double y) {
        if (!any) {
            x1 = x2 = x;
            y1 = y2 = y;
            any = true;
            return;
        }
        x1 = std::min(x1, x);
        x2 = std::max(x2, x);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y);
    }
};

Box Extent(const PlotDrawing& d) {
    Box box;
    if (d.has_frame && d.x_max > d.x_min && d.y_max > d.y_min) {
        box.Add(d.x_min, d.y_min);
        box.Add(d.x_max, d.y_max);
        return box;
    }
    for (const PlotLine& l : d.lines) {
        box.Add(l.x1, l.y1);
        box.Add(l.x2, l.y2);
    }
    for (const PlotContour& c : d.contours)
        for (const PlotSegment& s : c.segments) {
            box.Add(s.x - std::fabs(s.radius), s.y - std::fabs(s.radius));
            box.Add(s.x + std::fabs(s.radius), s.y + std::fabs(s.radius));
        }
    for (const PlotText& t : d.texts) box.Add(t.x, t.y);
    return box;
}

int Colour_Of_Pen(const PlotDrawing& d, int pen) {
    const PlotColour c = Plot_Pen_Colour(d, pen);
    return Nearest_RGB_Color(c.r, c.g, c.b);
}

// The start point of a segment and, for an arc, its inner points (chords of
// at most 10 degrees), in drawing coordinates.
void Segment_Points(const PlotSegment& p, const PlotSegment& q, std::vector<double>* xs, std::vector<double>* ys) {
    xs->push_back(p.x);
    ys->push_back(p.y);
    if (p.radius == 0) return;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    if (chord == 0) return;
    const double r = std::fabs(p.radius);
    const double h = chord / 2;
    const double d = r > h ? std::sqrt(r * r - h * h) : 0.0;
    const double side = p.radius > 0 ? 1.0 : -1.0;  // centre left (+) or right (-) of the chord
    const double ux = dx / chord, uy = dy / chord;
    const double cx = p.x + dx / 2 - side * d * uy, cy = p.y + dy / 2 + side * d * ux;
    const double radius = std::max(r, h);
    const double a0 = std::atan2(p.y - cy, p.x - cx);
    double sweep = std::atan2(q.y - cy, q.x - cx) - a0;
    if (side > 0) {
        while (sweep <= 0) sweep += 2 * kPi;
    } else {
        while (sweep >= 0) sweep -= 2 * kPi;
    }
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 18))));
    for (int k = 1; k < steps; ++k) {
        const double a = a0 + sweep * k / steps;
        xs->push_back(cx + radius * std::cos(a));
        ys->push_back(cy + radius * std::sin(a));
    }
}

// The points of a whole contour; starts gets the index of each segment's
// first point.
void Contour_Points(const PlotContour& contour, std::vector<double>* xs, std::vector<double>* ys,
                    std::vector<std::size_t>* starts) {
    const std::size_t n = contour.segments.size();
    for (std::size_t i = 0; i < n; ++i) {
        starts->push_back(xs->size());
        Segment_Points(contour.segments[i], contour.segments[(i + 1) % n], xs, ys);
    }
}

bool Solid(const PlotDrawing& d, int filling) {
    if (filling < 0 || static_cast<std::size_t>(filling) >= d.fillings.size()) return false;
    return d.fillings[static_cast<std::size_t>(filling)].spacing < kSolidSpacing;
}

void Draw_Contour(const PlotDrawing& d, const Mapping& m, const PlotContour& contour) {
    if (contour.segments.empty()) return;
    std::vector<double> xs, ys;
    std::vector<std::size_t> starts;
    Contour_Points(contour, &xs, &ys, &starts);
    std::vector<int> sx(xs.size()), sy(ys.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sx[i] = m.X(xs[i]);
        sy[i] = m.Y(ys[i]);
    }
    // An area without holes is filled; one with holes is shown by its
    // contours only (a fill would cover the holes).
    if (contour.filling >= 0 && contour.area_contours == 1 && sx.size() >= 3) {
        const PlotFilling* f =
            static_cast<std::size_t>(contour.filling) < d.fillings.size() ? &d.fillings[contour.filling] : nullptr;
        pxFgc(Colour_Of_Pen(d, f ? f->pen : contour.segments[0].pen));
        if (Solid(d, contour.filling)) {
            pxSFA(0);
        } else {
            pxSUFA(kHatchRows);
        }
        pxFill(static_cast<int>(sx.size()), sx.data(), sy.data());
        pxSFA(0);
    }
    // The outline, each piece in the pen of the segment it belongs to.
    const std::size_t n = contour.segments.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = starts[i];
        const std::size_t to = i + 1 < n ? starts[i + 1] : sx.size();
        pxFgc(Colour_Of_Pen(d, contour.segments[i].pen));
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t next = (k + 1) % sx.size();
            pxLine(sx[k], sy[k], sx[next], sy[next]);
        }
    }
}

void Draw_Text(const PlotDrawing& d, const Mapping& m, const PlotText& t) {
    if (t.text.empty()) return;
    (void)d;
    const int w = pxQTxX(t.text.c_str());
    const int column = (t.anchor - 1) % 3, row = (t.anchor - 1) / 3;  // 1 bottom left ... 9 top right
    int x = m.X(t.x), y = m.Y(t.y);
    if (column == 1) x -= w / 2;
    if (column == 2) x -= w;
    if (row == 1) y += RFONT_HEIGHT / 2;
    if (row == 2) y += RFONT_HEIGHT;
    pxFgc(BLACK_CI);
    pxText(x, y, t.text.c_str(), static_cast<int>(t.text.size()));
}

}  // namespace

void Draw_Plot_Drawing(const PlotDrawing& drawing, int x1, int y1, int x2, int y2, double zoom) {
    if (x2 <= x1 || y2 <= y1) return;
    const Box box = Extent(drawing);
    if (!box.any) return;
    if (!(zoom > 0)) zoom = 1;
    const double w = std::max(box.x2 - box.x1, 1e-9), h = std::max(box.y2 - box.y1, 1e-9);
    Mapping m;
    m.scale = std::min((x2 - x1) / w, (y2 - y1) / h) * zoom;
    m.cx = (box.x1 + box.x2) / 2;
    m.cy = (box.y1 + box.y2) / 2;
    m.sx = (x1 + x2) / 2.0;
    m.sy = (y1 + y2) / 2.0;

    int v1 = 0, v2 = 0, v3 = 0, v4 = 0, colour = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxQFgc(&colour);
    pxView(std::max(x1, v1), std::max(y1, v2), std::min(x2, v3), std::min(y2, v4));
    pxSLn(0);
    for (const PlotContour& c : drawing.contours) Draw_Contour(drawing, m, c);
    for (const PlotLine& l : drawing.lines) {
        pxFgc(Colour_Of_Pen(drawing, l.pen));
        pxSLn(l.line_type);
        pxLine(m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2));
    }
    pxSLn(0);
    Pop_RFont(kTextFont);
    for (const PlotText& t : drawing.texts) Draw_Text(drawing, m, t);
    Push_RFont();
    pxView(v1, v2, v3, v4);
    pxFgc(colour);
}

int Draw_Plot_File(const char* path, int x1, int y1, int x2, int y2, double zoom) {
    if (path == nullptr) return 1;
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr) return 1;
    PlotDrawing drawing;
    const int failed = Read_Plot_File(in, &drawing);
    std::fclose(in);
    if (failed) return 1;
    Draw_Plot_Drawing(drawing, x1, y1, x2, y2, zoom);
    return 0;
}

int Draw_RPC_File(const char* path, double a, double /*b*/) {
    return Draw_Plot_File(path, 5, 40, NPIXEL_X() - 6, NPIXEL_Y() - 6, a);
}
