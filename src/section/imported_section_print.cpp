// Prints of imported sections (contracts in imported_section_print.h).
//
// Units: the export text holds cm; the picture draws in mm (values x 10) and
// the tables print mm. The picture box is the section's box widened by the
// thickest plate and then by a margin d on both sides, chosen so that the
// widened box has 1.5 times the area: (W + d)(H + d) = 1.5 W H.

#include "section/imported_section_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/stream_print.h"
#include "section/imported_section.h"
#include "section/imported_section_geometry.h"
#include "section/imported_section_text.h"
#include "section/section_line_model.h"
#include "section/section_sketch_plot.h"

namespace {

// Writes the printed description of imported sections to a list stream as # commands with their
// data lines. Print_Imported_Section_Ex chooses by kind and option bits between picture with
// tables, the values print and the thick-walled print. The picture path reads nodes and lines,
// lets Picture_Geometry fit the box to the paper, and hands that one result to Write_Picture and
// then Write_Tables. The values path falls back to it when no line model is parsed. This factor is
// the state kept here between calls; print marks live in the entries.
int picture_factor = 1710;

constexpr int kThinWalled = 1;
// Bits to be combined: 11 = 1 + 2 + 8 asks for the values print with shear-centre lines and
// dimensions in mm. Bits 2 and 8 do not affect picture and tables.
constexpr int kOptValues = 1, kOptShearCentre = 2, kOptNoTitle = 4, kOptMillimetres = 8;

using Node = ImportedNode;
using Line = ImportedLine;

void Title_Lines(FILE* list, const ImportedSection* entry, const char* kind_text) {
    Stream_Printf(list, "1 0 1\n");
    Stream_Printf(list, " Sonderquerschnitt: %s\n", entry->name);
    Stream_Printf(list, cp850(" importiert aus dem Programm ╬H╬_Q8-LIXA╬r,  Typ: %s\n"), kind_text);
}

// Shared by both writers, so the tables' margin fits the picture's width. The box has the aspect
// ratio of w to h, which lets one K serve both directions.
struct Picture {
    double X1, X2, Y1, Y2;  // model cm
    double w, h, margin;    // paper cm
    double K;               // drawing units per cm of paper
    int N;                  // header integer
};

// False for a section without extent.
bool Picture_Geometry(const std::vector<Node>& nodes, const std::vector<Line>& lines, Picture* p) {
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        // The first node seeds the limits; starting from 0 would pull the origin into the box of a
        // section lying away from it.
        if (i == 0) ymin = ymax = n.y, zmin = zmax = n.z;
        ymin = std::fmin(ymin, n.y), ymax = std::fmax(ymax, n.y);
        zmin = std::fmin(zmin, n.z), zmax = std::fmax(zmax, n.z);
    }
    if (!lines.empty()) {
        double tmax = 0.0;
        for (const Line& l : lines) tmax = std::fmax(tmax, l.t);
        ymax += tmax, zmax += tmax;
    }
    const double W = ymax - ymin, H = zmax - zmin;
    // Positive root of d * d + (W + H) * d - W * H / 2 = 0. For W = 20 and H = 10, d = sqrt(225 +
    // 100) - 15 = 3.03, so the box becomes 23.03 x 13.03, about 300 = 1.5 x 200.
    const double d = std::sqrt((W + H) * (W + H) / 4.0 + W * H / 2.0) - (W + H) / 2.0;
    const double Wp = W + d, Hp = H + d;
    // Negated comparisons refuse a NaN extent too. An empty node list gives 0 x 0 and ends here,
    // before the divisions below.
    if (!(Wp > 0.0) || !(Hp > 0.0)) return false;
    // The limit is 7/9, the ratio of the largest picture, 7 cm by 9 cm. A wider box is bound by
    // its width, a taller one by its height: 23.03 x 13.03 becomes 7 x 3.96 cm. Both branches set
    // the margin 1.5 cm beyond the picture.
    if (Wp / Hp > 0.7777777777777778) {
        p->w = 7.0, p->h = 7.0 * Hp / Wp, p->margin = 8.5;
    } else {
        p->h = 9.0, p->w = 9.0 * Wp / Hp, p->margin = p->w + 1.5;
    }
    p->X1 = (ymin + ymax - Wp) / 2.0, p->X2 = (ymin + ymax + Wp) / 2.0;
    p->Y1 = (zmin + zmax - Hp) / 2.0, p->Y2 = (zmin + zmax + Hp) / 2.0;
    // The box is in cm but drawn in mm, hence the 10: 230.3 mm on 7 cm of paper give K = 32.9. A
    // paper distance in cm times K is a distance in drawing units.
    p->K = 10.0 * Wp / p->w;
    p->N = static_cast<int>(picture_factor * p->h * p->w);
    return true;
}

// The lines' a and b index nodes unchecked, so both vectors must come from a successful
// Read_Imported_Nodes_And_Lines, and p from a Picture_Geometry that returned true.
void Write_Picture(FILE* list, const ImportedSection* entry, int options, const std::vector<Node>& nodes,
                   const std::vector<Line>& lines, const Picture& p) {
    Stream_Printf(list, "#SETFLAGS\n %d\n\n", 4295);
    Stream_Printf(list, "#SETYPOS\n%d 1\n", 768);
    Stream_Printf(list, "#SHOWGRAFIC\n");
    if (!(options & kOptNoTitle)) Title_Lines(list, entry, cp850("dünnwandig"));
    else Stream_Printf(list, "0 0 0\n");
    Stream_Printf(list, "0 0 0\n");
    Stream_Printf(list, "%d\n", p.N);
    Stream_Printf(list, "%f %f %f %f\n", 10 * p.X2, 10 * p.X1, 10 * p.Y2, 10 * p.Y1);
    Stream_Printf(list, "20 11\n");
    struct Plate {
        double ay, az, by, bz, ey, ez;
    };
    std::vector<Plate> plates(lines.size());
    // Both vectors stay parallel to lines, so a skipped plate does not shift the line numbers
    // printed later.
    std::vector<bool> drawn(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Node &a = nodes[static_cast<std::size_t>(lines[i].a)], &b = nodes[static_cast<std::size_t>(lines[i].b)];
        const double dy = b.y - a.y, dz = b.z - a.z;
        // A plate between coincident nodes has no direction, and dividing by its length would put
        // NaN into the picture. It still gets its row in the line table.
        if (!(dy * dy + dz * dz > 0.0)) continue;
        const double L = std::sqrt(dy * dy + dz * dz);
        // The last two values are half the thickness along the plate's normal: from (0, 0) to (10,
        // 0) with t = 1 they are (0, -0.5).
        plates[i] = {a.y, a.z, b.y, b.z, dz / L * lines[i].t / 2.0, -dy / L * lines[i].t / 2.0};
        drawn[i] = true;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!drawn[i]) continue;
        const Plate& q = plates[i];
        Stream_Printf(list, "18 4\n");
        // The corners a - e, a + e, b + e, b - e go round the rectangle without crossing: the
        // plate from (0, 0) to (10, 0) with t = 1 prints 0 5, 0 -5, 100 -5, 100 5. The rectangles
        // of all drawn plates precede the first edge or number.
        Stream_Printf(list, "%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", 10 * (q.ay - q.ey), 10 * (q.az - q.ez),
                      10 * (q.ay + q.ey), 10 * (q.az + q.ez), 10 * (q.by + q.ey), 10 * (q.bz + q.ez),
                      10 * (q.by - q.ey), 10 * (q.bz - q.ez));
    }
    Stream_Printf(list, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!drawn[i]) continue;
        const Plate& q = plates[i];
        const double c[4][2] = {{q.ay - q.ey, q.az - q.ez}, {q.ay + q.ey, q.az + q.ez}, {q.by + q.ey, q.bz + q.ez},
                                {q.by - q.ey, q.bz - q.ez}};
        Stream_Printf(list, " 6 0.01\n");
        for (int k = 0; k < 4; ++k) {
            const double* from = c[k];
            const double* to = c[(k + 1) % 4];
            Stream_Printf(list, " 1 %f %f %f %f\n", 10 * from[0], 10 * from[1], 10 * to[0], 10 * to[1]);
        }
        Stream_Printf(list, " 6 0.03\n");
        Stream_Printf(list, " 1 %f %f %f %f\n", 10 * q.ay, 10 * q.az, 10 * q.by, 10 * q.bz);
        Stream_Printf(list, " 4 1\n");
        const double My = 10 * (q.ay + q.by) / 2.0, Mz = 10 * (q.az + q.bz) / 2.0;
        Stream_Printf(list, cp850(" 9 %f %f %f %f 210 «%d »\n"), My, Mz, My, Mz, lines[i].number);
    }
    Stream_Printf(list, " 7 2\n");
    for (const Node& n : nodes) {
        Stream_Printf(list, " 34 %f %f Global_Node_Mask\n", 10 * n.y, 10 * n.z);
        // Offsets of 0.2 and 0.1 cm on paper, turned into drawing units by K, so the number keeps
        // its distance from the node at any scale.
        const double x = 10 * n.y - 0.2 * p.K, y = 10 * n.z - 0.1 * p.K;
        Stream_Printf(list, cp850(" 9 %f %f %f %f 210 « %d  »\n"), x, y, x, y, n.number);
    }
    double ey, ez;
    // A failed lookup leaves its variable unset, so both must succeed before either is used;
    // otherwise the axes and the centroid mark are left out.
    if (Get_Imported_Section_Value(entry, ".EY_", &ey) && Get_Imported_Section_Value(entry, ".EZ_", &ez)) {
        // The 1000 cm give only a direction; the arrow's length comes from the box.
        Plot_Section_Axis_Arrow(list, ey, ez, ey + 1000, ez, "m", p.X1, p.X2, p.Y1, p.Y2, 10.0, p.K);
        Plot_Section_Axis_Arrow(list, ey, ez, ey, ez + 1000, "n", p.X1, p.X2, p.Y1, p.Y2, 10.0, p.K);
        Stream_Printf(list, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
        const double x = 10 * ey - 0.3 * p.K, y = 10 * ez - 0.1 * p.K;
        Stream_Printf(list, cp850(" 9 %f %f %f %f 210 «S»\n"), x, y, x, y);
    }
    Stream_Printf(list, "-1\n\n");
}

// Places the tables beside the picture, at the margin derived from its width, and sets that margin
// back to 0 at the end so that later output does not inherit it.
void Write_Tables(FILE* list, int options, const std::vector<Node>& nodes, const std::vector<Line>& lines,
                  const Picture& p) {
    Stream_Printf(list, "#SETMARGINS\n%d %f 0\n", 257, p.margin);
    Stream_Printf(list, "#SETYPOS\n%d 1\n", 1024);
    if (!(options & kOptNoTitle)) Stream_Printf(list, "#SETYPOS\n%d 1.0\n", 256);
    Stream_Printf(list, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(cp850(" ╬H╬_Punktkoordinaten╬r\n"), list);
    Stream_Printf(list, " 1 1 -1 -1 1\n 5.4\n   Nr.      y       z\n    -      mm      mm\n");
    for (const Node& n : nodes) Stream_Printf(list, cp850(" ╬b%4d╬r %8.1f%8.1f\n"), n.number, 10 * n.y, 10 * n.z);
    Stream_Printf(list, "#END_OF_TEXT\n");
    Stream_Printf(list, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(cp850(" ╬H╬_Linienelemente╬r\n"), list);
    Stream_Printf(list, " 1 1 -1 -1 1\n 5.4\n   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // The lines hold positions in nodes, which are turned back into the export's numbers: with
    // nodes 5 and 7 read in that order, a = 0 prints 5.
    for (const Line& l : lines) {
        Stream_Printf(list, cp850(" ╬b%4d╬r %5d%5d %6.1f\n"), l.number, nodes[static_cast<std::size_t>(l.a)].number,
                      nodes[static_cast<std::size_t>(l.b)].number, 10 * l.t);
    }
    Stream_Printf(list, "#END_OF_TEXT\n");
    Stream_Printf(list, "#SETMARGINS\n%d 0 0\n", 257);
    Stream_Printf(list, "#SETYPOS\n%d 0\n", 4);
}

// Relies on the lookup leaving v alone on failure. A missing key therefore counts as 0 here,
// whereas the value table drops its line.
double Value_Or_Zero(const ImportedSection* entry, const char* key) {
    double v = 0.0;
    Get_Imported_Section_Value(entry, key, &v);
    return v;
}

// The value lines of the detailed thin-walled print, in print order.
struct ValueLine {
    const char* key;
    // Used as the printf format itself: it must take one double, preceded by a string exactly when
    // omega is set, or the arguments no longer match.
    const char* format;
    bool absolute;
    bool shear_centre_option;
    bool omega;  // the format takes the one-byte text of omega first
};

const ValueLine kValueLines[] = {
    {".A__", cp850(" Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"), false, false, false},
    {".I11", cp850(" Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n"), false, false, false},
    {".I22", cp850(" Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"), false, false, false},
    {".W1+", cp850(" Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"), true, false, false},
    {".W1-", cp850(" Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"), true, false, false},
    {".W2+", cp850(" Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"), true, false, false},
    {".W2-", cp850(" Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"), true, false, false},
    {".IT_", cp850(" Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n"), false, false, false},
    {".CM_", cp850(" Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n"), false, true, true},
    {".iM_", cp850(" Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n"), false, true, false},
    {".r1_", cp850(" Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n"), false, true, false},
    {".r2_", cp850(" Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n"), false, true, false},
    {".rom", cp850(" Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n"), false, true, true},
};

const char* const kOmega = cp850("ð");

// The limits and centres come from the text's VALUES block, b and h from the extent of the line
// model. Lengths arrive in cm and are multiplied by 10 for the mm form.
void Dimension_Lines(FILE* list, const ImportedSection* entry, int options, double b, double h) {
    const bool mm = (options & kOptMillimetres) != 0;
    const double f = mm ? 10.0 : 1.0;
    const double ymn = Value_Or_Zero(entry, ".YMN"), ymx = Value_Or_Zero(entry, ".YMX");
    const double zmn = Value_Or_Zero(entry, ".ZMN"), zmx = Value_Or_Zero(entry, ".ZMX");
    const double ey = Value_Or_Zero(entry, ".EY_"), ez = Value_Or_Zero(entry, ".EZ_");
    const double ym = Value_Or_Zero(entry, ".YM_"), zm = Value_Or_Zero(entry, ".ZM_");
    // The factor is 180 / pi, so the value is taken as radians: 0.5 prints as 28.65 °.
    const double alf = Value_Or_Zero(entry, ".ALF") * 57.29577951308232;
    if (mm) {
        Stream_Printf(list,
                      cp850(" Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, "
                           "z╬\\max╬r = %.1f mm\n"),
                      f * ymn, f * ymx, f * zmn, f * zmx);
        Stream_Printf(list, cp850(" Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"), f * b, f * h);
        Stream_Printf(list, cp850(" Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, ║ = %.2f °\n"),
                      f * ey, f * ez, alf);
        if (options & kOptShearCentre) {
            Stream_Printf(list, cp850(" Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n"),
                          f * (ym - ey), f * (zm - ez));
        }
        return;
    }
    Stream_Printf(list,
                  cp850(" Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, "
                       "z╬\\max╬r = %.2f cm\n"),
                  ymn, ymx, zmn, zmx);
    Stream_Printf(list, cp850(" Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"), b, h);
    Stream_Printf(list, cp850(" Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, ║ = %.2f °\n"), ey,
                  ez, alf);
    if (options & kOptShearCentre) {
        Stream_Printf(list, cp850(" Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n"),
                      ym - ey, zm - ez);
    }
}

}  // namespace

void Set_Imported_Picture_Factor(int factor) { picture_factor = factor; }

// Points and box are in model units, which scale turns into drawing units; size is in drawing
// units already. The scale must not be 0, because the label position divides by it.
void Plot_Section_Axis_Arrow(FILE* list, double x0, double y0, double x1, double y1, const char* label, double xmin,
                             double xmax, double ymin, double ymax, double scale, double size) {
    if (list == nullptr) return;
    double ux = x1 - x0, uy = y1 - y0;
    const double len = std::hypot(ux, uy);
    // Coincident points leave the direction (0, 0): shaft and head shrink to a point instead of
    // dividing by 0.
    if (len > 0.0) ux /= len, uy /= len;
    // Half the shortest distance to a border. From (5, 4) in a box 0 .. 10 by 0 .. 20 the
    // distances are 5, 5, 4 and 16, so r = 2, and with scale 10 a shaft along x runs from (50, 40)
    // to (70, 40). A start outside the box makes r negative and turns the shaft round.
    const double r = 0.5 * std::min({x0 - xmin, xmax - x0, y0 - ymin, ymax - y0});
    const double Px = (x0 + r * ux) * scale, Py = (y0 + r * uy) * scale;
    Stream_Printf(list, " 6 0.04\n");
    Stream_Printf(list, " 1 %f %f %f %f\n", x0 * scale, y0 * scale, Px, Py);
    Stream_Printf(list, " 6 0.01\n 20 10\n");
    // The tip lies 0.3 * size beyond the shaft end, the base corners 0.1 * size to either side
    // along the perpendicular. With size 30 the shaft ending at (70, 40) gets its tip at (79, 40)
    // and its base at (70, 37) and (70, 43).
    Stream_Printf(list, "18 3 %f %f %f %f %f %f\n", Px + 0.3 * size * ux, Py + 0.3 * size * uy, Px + 0.1 * size * uy,
                  Py - 0.1 * size * ux, Px - 0.1 * size * uy, Py + 0.1 * size * ux);
    Stream_Printf(list, " 7 5\n 23 0 0\n");
    // Dividing size by scale cancels the multiplication that follows, so the label sits 0.6 * size
    // past the shaft end: (88, 40) in the same example.
    const double Tx = (x0 + (r + 0.6 * size / scale) * ux) * scale, Ty = (y0 + (r + 0.6 * size / scale) * uy) * scale;
    Stream_Printf(list, cp850(" 9 %f %f %f %f 210 «%s»\n"), Tx, Ty, Tx, Ty, label ? label : "");
}

// Reading and fitting finish before the first write, so a failure leaves the list untouched rather
// than holding half a picture.
void Print_Imported_Section_Tables(FILE* list, const ImportedSection* entry, int options) {
    if (list == nullptr || entry == nullptr) return;
    std::vector<Node> nodes;
    std::vector<Line> lines;
    if (!Read_Imported_Nodes_And_Lines(entry, &nodes, &lines)) return;
    Picture p{};
    if (!Picture_Geometry(nodes, lines, &p)) return;
    Write_Picture(list, entry, options, nodes, lines, p);
    Write_Tables(list, options, nodes, lines, p);
}

void Print_Imported_Section(FILE* list, const ImportedSection* entry) { Print_Imported_Section_Tables(list, entry, 0); }

void Print_Imported_Section_Values(FILE* list, const ImportedSection* entry, int options) {
    if (list == nullptr || entry == nullptr) return;
    // The model belongs to this function until Free_Section_Line_Model below; a return added in
    // between would leak it.
    SectionLineModel* model = Parse_Imported_Newlines(entry);
    if (model == nullptr) {
        Print_Imported_Section_Tables(list, entry, options);
        return;
    }
    Eval_Section_Line_Model(model);
    const double b = model->y_max - model->y_min, h = model->z_max - model->z_min;
    double width = 0.0, height = 0.0;  // a model without extent gets an empty picture
    // Fits the sketch into 6 by 4.5, whose ratio is 4/3: b = 20, h = 10 gives 6 x 3, and b = 10, h
    // = 20 gives 2.25 x 4.5. The empty branch keeps 0 x 0 and avoids dividing by zero.
    if (!(b > 0.0 && h > 0.0)) {
    } else if (b / h > 1.3333333333333333) width = 6.0, height = 6.0 * h / b;
    else height = 4.5, width = 4.5 * b / h;
    Stream_Printf(list, "#SHOWTABLE\n");
    if (!(options & kOptNoTitle)) Title_Lines(list, entry, cp850("dünnwandig"));
    else Stream_Printf(list, "0 0 0\n");
    Stream_Printf(list, " 0 0 -1 -1 0\n");
    Dimension_Lines(list, entry, options, b, h);
    Stream_Printf(list, "#END_OF_TEXT\n");
    Stream_Printf(list, "#SETFLAGS\n %d\n\n", 4231);
    Stream_Printf(list, "#SETYPOS\n%d 1\n", 768);
    Stream_Printf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
    Stream_Printf(list, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Plot_Line_Model_Sketch(list, model, 0.0, 0.0, width, height);
    Stream_Printf(list, "%d\n", -1);
    Free_Section_Line_Model(model);
    // The sketch is at most 6 wide, so a fixed margin serves here where the picture needs a
    // computed one.
    Stream_Printf(list, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    Stream_Printf(list, "#SETYPOS\n%d 1\n", 1024);
    Stream_Printf(list, "#SETYPOS\n%d -0.25\n", 256);
    Stream_Printf(list, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    for (const ValueLine& v : kValueLines) {
        if (v.shear_centre_option && !(options & kOptShearCentre)) continue;
        double value;
        if (!Get_Imported_Section_Value(entry, v.key, &value)) continue;
        // Section moduli are printed as magnitudes, whatever sign the text gives them.
        if (v.absolute) value = std::fabs(value);
        if (v.omega) Stream_Printf(list, v.format, kOmega, value);
        else Stream_Printf(list, v.format, value);
    }
    Stream_Printf(list, "#END_OF_TEXT\n");
    Stream_Printf(list, "#SETMARGINS\n%d 0 0\n", 257);
    Stream_Printf(list, "#SETYPOS\n%d 0\n", 4);
}

// Works from the VALUES block alone and takes no options; the title lines are written even when
// none of the keys is found.
void Print_Imported_Thick_Section(FILE* list, const ImportedSection* entry) {
    if (list == nullptr || entry == nullptr) return;
    Stream_Printf(list, "#SHOWTABLE\n");
    Title_Lines(list, entry, "dickwandig (ohne Abbildung)");
    Stream_Printf(list, " 1 0 -1 -1 0\n Kennwerte\n");
    struct Row {
        const char* key;
        const char* format;
        bool absolute;
    };
    const Row rows[] = {
        {".A__", cp850("     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"), false},
        {".ALF", cp850("     Hauptachsenwinkel          ║   = %12.2f °\n"), false},
        {".I11", cp850("     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n"), false},
        {".I22", cp850("     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"), false},
        {".W1+", cp850("     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"), true},
        {".W1-", cp850("     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"), true},
        {".W2+", cp850("     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"), true},
        {".W2-", cp850("     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"), true},
    };
    for (const Row& r : rows) {
        double value;
        if (!Get_Imported_Section_Value(entry, r.key, &value)) continue;
        Stream_Printf(list, r.format, r.absolute ? std::fabs(value) : value);
    }
    Stream_Printf(list, "#END_OF_TEXT\n");
}

// The entry is tested here because its kind is read; a null list is left to the print functions,
// which return at once.
void Print_Imported_Section_Ex(FILE* list, const ImportedSection* entry, int options) {
    if (entry == nullptr) return;
    if (entry->kind != kThinWalled) Print_Imported_Thick_Section(list, entry);
    else if (options & kOptValues) Print_Imported_Section_Values(list, entry, options);
    else Print_Imported_Section_Tables(list, entry, options);
}

// Entries are numbered from 1. Printing leaves the marks set, so a second call prints the same
// entries again until Clear_Imported_Section_Marks.
void Print_Marked_Imported_Sections(FILE* list, int options) {
    for (int i = 1; i <= Imported_Section_Count(); ++i) {
        const ImportedSection* e = Find_Imported_Section(i);
        if (e != nullptr && e->print_mark != 0) Print_Imported_Section_Ex(list, e, options);
    }
}

// Gives the same output as Print_Marked_Imported_Sections with options 0.
void Print_Marked_Imported_Sections_Plain(FILE* list) {
    for (int i = 1; i <= Imported_Section_Count(); ++i) {
        const ImportedSection* e = Find_Imported_Section(i);
        if (e == nullptr || e->print_mark == 0) continue;
        if (e->kind == kThinWalled) Print_Imported_Section_Tables(list, e, 0);
        else Print_Imported_Thick_Section(list, e);
    }
}

void Clear_Imported_Section_Marks() {
    for (int i = 1; i <= Imported_Section_Count(); ++i) {
        if (ImportedSection* e = Find_Imported_Section(i)) e->print_mark = 0;
    }
}

// Marking twice equals marking once, since the prints test for non-zero. Null passes through, so a
// lookup's result can be handed in directly.
ImportedSection* Mark_Imported_Section(ImportedSection* entry) {
    if (entry != nullptr) entry->print_mark = 1;
    return entry;
}
