// "#SHOWGRAFIC" records: graphic blocks and their drawing commands.
//
// Head: a line of three upper caption flags with the upper caption lines, the
// same for the lower captions, then the mode ("-1": the extents are page
// centimetres; a number of 100 or more: the picture size, 1710 times the
// block's width times its height in cm, the extents in drawing units;
// "-999 flags mode": flags first), the four extents x1 x2 y1 y2 (after four
// further extents when the flags carry 0x10000; a mode 3 adds one value).
// Then one command per line up to the line -1; the command numbers and their
// operands are those the list writers write (line 1; texts 2, 3, 9, 10 with
// the text enclosed in 0xAE and 0xAF; styles 4, 6, 7, 8, 13, 14, 16, 21,
// 23, 38; polygon 18, box 24; colours 20, 50, 51, 52, 53, 59 to 62; pictures
// 27 and 75; symbol 34; states 30 and 31).
//
// Placement: the block stands at the left margin at the write position, its
// upper captions above and its lower captions below the drawing; it is made
// smaller (all of it by one factor) when it is wider than the line or higher
// than a page. A block that does not fit the rest of the page begins a new
// one, and a position stored at its beginning moves with it. The block ends
// with kSpaceAfterCm of space (the writers move
// back by that much after a picture that should be followed closely). Layout
// directives inside the block take effect after it.

#include <cmath>
#include <string>
#include <vector>

#include "platform/listlib/list_bytes.h"
#include "platform/window/viewer/vuz_bytes.h"
#include "platform/window/viewer/vuz_directives.h"
#include "platform/window/viewer/vuz_graphic_state.h"
#include "platform/window/viewer/vuz_pictures.h"
#include "platform/window/viewer/vuz_records.h"
#include "platform/window/viewer/vuz_text_lines.h"

namespace {

constexpr int kMaxCaptions = 20;
constexpr std::size_t kMaxPolygonPoints = 100000;
constexpr double kPictureFactor = 1710.0;
constexpr double kSpaceAfterCm = 0.3;

struct GraphicHead {
    std::vector<std::string> upper, lower;  // caption lines without their leading blank
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double size_value = -1;                 // the mode line
};

struct Reading {
    VuzDocument* doc;
    VuzLineReader* r;
    VuzGraphicBlock* b;
    std::vector<std::pair<std::string, int>> queued;  // layout directives met inside the block
    std::vector<std::string> words;
    std::vector<double> nums;
};

// Reads a caption flag line and its caption lines. 0 when the head breaks off.
int Read_Captions(Reading* rd, std::vector<std::string>* lines) {
    std::vector<double> flags;
    if (!VuzLines_Next(rd->r)) return 0;
    if (Vuz_Is_Record(rd->r->line) || !Vuz_Numbers(rd->r->line, &flags)) {
        VuzLines_PushBack(rd->r);
        return 0;
    }
    int total = 0;
    for (std::size_t i = 0; i < flags.size() && i < 3; ++i) {
        if (flags[i] > 0) total += flags[i] > kMaxCaptions ? kMaxCaptions : static_cast<int>(flags[i]);
    }
    for (int i = 0; i < total; ++i) {
        if (!VuzLines_Next(rd->r)) return 0;
        if (Vuz_Is_Record(rd->r->line)) {
            VuzLines_PushBack(rd->r);
            return 0;
        }
        const std::string& l = rd->r->line;
        lines->push_back(l.substr(!l.empty() && l[0] == ' ' ? 1 : 0));
    }
    return 1;
}

// Collects numbers from whole numeric lines until at least need are there.
int Take_Numbers(Reading* rd, std::size_t need, std::vector<double>* all) {
    std::vector<double> v;
    while (all->size() < need) {
        if (!VuzLines_Next(rd->r)) return 0;
        if (rd->r->line.empty()) continue;
        if (Vuz_Is_Record(rd->r->line) || !Vuz_Numbers(rd->r->line, &v)) {
            VuzLines_PushBack(rd->r);
            return 0;
        }
        all->insert(all->end(), v.begin(), v.end());
    }
    return 1;
}

int Read_Head(Reading* rd, GraphicHead* h) {
    if (!Read_Captions(rd, &h->upper) || !Read_Captions(rd, &h->lower)) return 0;
    std::vector<double> n;
    if (!Take_Numbers(rd, 1, &n)) return 0;
    std::size_t at = 0;
    long long flags = 0;
    if (n[0] == -999) {
        if (!Take_Numbers(rd, 3, &n)) return 0;
        flags = Vuz_To_Flags(n[1]);
        at = 2;
    }
    double mode = n[at++];
    std::size_t need = at + 4 + ((flags & 0x10000) ? 4 : 0) + (mode == 3 ? 1 : 0);
    if (!Take_Numbers(rd, need, &n)) return 0;
    if (flags & 0x10000) at += 4;
    h->size_value = mode;
    h->x1 = n[at];
    h->x2 = n[at + 1];
    h->y1 = n[at + 2];
    h->y2 = n[at + 3];
    return 1;
}

// Skips the commands of a block that cannot be drawn, up to its -1.
void Skip_Commands(Reading* rd) {
    while (VuzLines_Next(rd->r)) {
        if (Vuz_Is_Record(rd->r->line)) {
            if (rd->r->line.rfind("#LAYOUT", 0) == 0) {
                rd->queued.emplace_back(rd->r->line, rd->r->number);
                continue;
            }
            VuzLines_PushBack(rd->r);
            return;
        }
        if (Vuz_Split(rd->r->line, &rd->words) >= 1 && rd->words[0] == "-1") return;
    }
}

// The enclosed text of a text command: between 0xAE and 0xAF, or, without
// the opening byte, what follows the numbers.
std::string Enclosed_Text(const std::string& line, std::size_t numbers) {
    std::size_t open = line.find(kNameOpen);
    if (open != std::string::npos) {
        std::size_t close = line.find(kNameClose, open + 1);
        return line.substr(open + 1, (close == std::string::npos ? line.size() : close) - open - 1);
    }
    std::size_t i = 0;
    for (std::size_t w = 0; w <= numbers && i < line.size(); ++w) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    while (i < line.size() && line[i] == ' ') ++i;
    return line.substr(i);
}

// The numbers after the command word; 1 when at least n are there.
int Operands(Reading* rd, std::size_t n, double* v) {
    if (rd->words.size() < n + 1) return 0;
    for (std::size_t i = 0; i < n; ++i) {
        long long k = 0;
        if (Vuz_Number(rd->words[i + 1], &v[i])) continue;
        if (!Vuz_Integer(rd->words[i + 1], &k)) return 0;
        v[i] = static_cast<double>(k);
    }
    return 1;
}

void Alignment_Of(int code, int* h, int* v) {
    *h = (code & 0x01) ? 0 : (code & 0x04) ? 2 : 1;
    *v = (code & 0x08) ? 0 : (code & 0x20) ? 2 : 1;
}

// Command 18: a filled polygon; its points may follow on the command's line
// and on the next lines, which hold x y pairs (a line with an odd count of
// numbers, such as the block's end -1, ends the points). More than
// kMaxPolygonPoints points are read but not kept.
void Polygon(Reading* rd, long long n, int line_no) {
    VuzGraphicBlock* b = rd->b;
    if (n < 0) {
        Vuz_Warn(rd->doc, line_no, "Polygon mit negativer Punktzahl %lld übersprungen", n);
        return;
    }
    std::vector<double> xy;
    long long wanted = 2 * n, have = 0;
    auto take = [&](double value) {
        if (xy.size() < 2 * kMaxPolygonPoints) xy.push_back(value);
        ++have;
    };
    for (std::size_t i = 2; i < rd->words.size() && have < wanted; ++i) {
        double v = 0;
        if (!Vuz_Number(rd->words[i], &v)) break;
        take(v);
    }
    while (have < wanted && VuzLines_Next(rd->r)) {
        if (Vuz_Is_Record(rd->r->line) || !Vuz_Numbers(rd->r->line, &rd->nums) || rd->nums.size() % 2 != 0) {
            VuzLines_PushBack(rd->r);
            break;
        }
        for (double v : rd->nums) {
            if (have < wanted) take(v);
        }
    }
    if (have < wanted) Vuz_Warn(rd->doc, line_no, "Polygon mit %lld Punkten bricht nach %lld Punkten ab", n, have / 2);
    if (n > static_cast<long long>(kMaxPolygonPoints)) {
        Vuz_Warn(rd->doc, line_no, "Polygon mit %lld Punkten: nur die ersten %zu gezeichnet", n, kMaxPolygonPoints);
    }
    std::size_t points = xy.size() / 2;
    for (std::size_t i = 0; i < points; ++i) {
        xy[2 * i] = VuzGraf_X(b, xy[2 * i]);
        xy[2 * i + 1] = VuzGraf_Y(b, xy[2 * i + 1]);
    }
    if (points >= 3) VuzGraf_Fill(rd->doc, b, xy.data(), static_cast<int>(points));
}

// The name of a picture command: the last part of its path.
std::string Picture_Name(const std::string& text) {
    std::string t = text;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.pop_back();
    std::size_t cut = t.find_last_of("\\/");
    if (cut != std::string::npos) t = t.substr(cut + 1);
    std::string utf8;
    Vuz_Append_List_Bytes(&utf8, t.data(), t.size());
    return utf8;
}

int Is_Diameter_Glyph(const std::string& name) {
    std::string up;
    for (char c : name) up.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    return up == "DURCHM.OCM" || up == "DURCHM";
}

// Command 27: a picture of the environment's symbol fonts at its reference
// point (the picture's top-left corner). It takes the block's room to the
// right of and below the point (at least 1 cm each way); the diameter glyph
// is drawn as the sign itself. A picture the project ships is drawn into
// that room, as large as fits with its proportions kept; any other name
// stays a placeholder.
void Font_Picture(Reading* rd, const double* v, const std::string& line) {
    VuzGraphicBlock* b = rd->b;
    double x = VuzGraf_X(b, v[0]), y = VuzGraf_Y(b, v[1]);
    std::string name = Picture_Name(Enclosed_Text(line, 2));
    if (Is_Diameter_Glyph(name)) {
        VuzGraf_Text(rd->doc, b, x, y, "\x8C", 0, 0, 0);
        return;
    }
    double right = Vuz_Pt(b->left_cm + b->width_cm), bottom = Vuz_Pt(b->top_cm + b->height_cm);
    double w = right - x, h = bottom - y;
    if (w < Vuz_Pt(0.2) || h < Vuz_Pt(0.2)) w = h = Vuz_Pt(1.0);
    if (cairo_surface_t* picture = VuzPicture_Find(name)) {
        double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
        if (pw > 0 && ph > 0) {
            double scale = std::fmin(w / pw, h / ph);
            Vuz_Add_Picture(rd->doc, picture, x, y, pw * scale, ph * scale);
            return;
        }
    }
    VuzGraf_Placeholder(rd->doc, x, y, w, h, name);
}

// Command 75: a picture file; shown as a placeholder at the block's top-left
// corner, its embedded bytes ("{" hexadecimal digits "}") skipped.
void File_Picture(Reading* rd, const double* v, const std::string& line) {
    VuzGraphicBlock* b = rd->b;
    unsigned flags = Vuz_To_Flags(v[0]);
    double w = v[1] > 0 ? VuzGraf_Length(b, v[1]) : Vuz_Pt(b->width_cm);
    double h = v[2] > 0 ? VuzGraf_Length(b, v[2]) : Vuz_Pt(b->height_cm);
    VuzGraf_Placeholder(rd->doc, Vuz_Pt(b->left_cm), Vuz_Pt(b->top_cm), w, h, Picture_Name(Enclosed_Text(line, 3)));
    if (!(flags & 0x1000)) return;
    while (VuzLines_Next(rd->r)) {
        const std::string& l = rd->r->line;
        if (Vuz_Is_Record(l) || (l.find_first_not_of("{}0123456789abcdefABCDEF \r") != std::string::npos)) {
            VuzLines_PushBack(rd->r);
            return;
        }
        if (l.find('}') != std::string::npos) return;
    }
}

void Dash(Reading* rd) {
    VuzGraphicBlock* b = rd->b;
    b->g.dash_cm.clear();
    double count = 0;
    if (!Operands(rd, 1, &count) || !(count > 0)) return;
    int n = count > 16 ? 16 : static_cast<int>(count);
    double sum = 0;
    for (int i = 0; i < n && static_cast<std::size_t>(i) + 2 < rd->words.size(); ++i) {
        double d = 0;
        if (!Vuz_Number(rd->words[static_cast<std::size_t>(i) + 2], &d) || d < 0) d = 0;
        if (d > 10) d = 10;
        b->g.dash_cm.push_back(d);
        sum += d;
    }
    if (sum <= 0) b->g.dash_cm.clear();
}

// Draws one command line. Returns 0 at the block's end (-1).
int Command(Reading* rd, const std::string& line, int line_no) {
    VuzGraphicBlock* b = rd->b;
    long long cmd = 0;
    if (Vuz_Split(line, &rd->words) == 0) return 1;
    if (!Vuz_Integer(rd->words[0], &cmd)) {
        Vuz_Warn(rd->doc, line_no, "Grafikbefehl nicht lesbar, übersprungen: \"%s\"", Vuz_Excerpt(line).c_str());
        return 1;
    }
    double v[5] = {};
    int h = 0, vv = 0;
    switch (cmd) {
        case -1: return 0;
        case 1:
            if (!Operands(rd, 4, v)) break;
            {
                const double xy[4] = {VuzGraf_X(b, v[0]), VuzGraf_Y(b, v[1]), VuzGraf_X(b, v[2]), VuzGraf_Y(b, v[3])};
                VuzGraf_Stroke(rd->doc, b, xy, 2, 0);
            }
            return 1;
        case 2: case 3:
            if (!Operands(rd, 2, v)) break;
            VuzGraf_Text(rd->doc, b, VuzGraf_X(b, v[0]), VuzGraf_Y(b, v[1]), Enclosed_Text(line, 2), 0, 2,
                         cmd == 3 ? b->g.text_angle_deg : 0.0);
            return 1;
        case 9: case 10: {
            if (!Operands(rd, 5, v)) break;
            int code = Vuz_To_Int(v[4]);
            Alignment_Of(code, &h, &vv);
            double xa = VuzGraf_X(b, v[0]), xb = VuzGraf_X(b, v[2]), ya = VuzGraf_Y(b, v[1]), yb = VuzGraf_Y(b, v[3]);
            double x = h == 0 ? std::fmin(xa, xb) : h == 2 ? std::fmax(xa, xb) : (xa + xb) / 2;
            double y = vv == 0 ? std::fmin(ya, yb) : vv == 2 ? std::fmax(ya, yb) : (ya + yb) / 2;
            double angle = (cmd == 10 ? b->g.text_angle_deg : 0.0) + ((code & 0x100) ? 90.0 : 0.0);
            VuzGraf_Text(rd->doc, b, x, y, Enclosed_Text(line, 5), h, vv, angle);
            return 1;
        }
        case 4:
            if (!Operands(rd, 1, v)) break;
            b->g.width_cm = VuzGraf_Class_Width(Vuz_To_Int(v[0]));
            return 1;
        case 6:
            if (!Operands(rd, 1, v)) break;
            b->g.width_cm = v[0] < 0 ? 0 : v[0] > 1 ? 1 : v[0];
            return 1;
        case 7:
            if (!Operands(rd, 1, v)) break;
            b->g.font = Vuz_To_Int(v[0]);
            return 1;
        case 13:
            if (!Operands(rd, 1, v)) break;
            b->g.text_height_cm = v[0] < 0.01 ? 0.01 : v[0] > 10 ? 10 : v[0];
            return 1;
        case 14:
            if (!Operands(rd, 1, v)) break;
            b->g.text_angle_deg = std::fmod(v[0], 360.0);
            return 1;
        case 18: {
            long long n = 0;
            if (rd->words.size() < 2 || !Vuz_Integer(rd->words[1], &n)) break;
            Polygon(rd, n, line_no);
            return 1;
        }
        case 20:
            if (!Operands(rd, 1, v)) break;
            VuzGraf_Colour_Index(b, Vuz_To_Int(v[0]));
            return 1;
        case 24: {
            if (!Operands(rd, 4, v)) break;
            double xa = VuzGraf_X(b, v[0]), ya = VuzGraf_Y(b, v[1]), xb = VuzGraf_X(b, v[2]), yb = VuzGraf_Y(b, v[3]);
            const double xy[8] = {xa, ya, xb, ya, xb, yb, xa, yb};
            VuzGraf_Fill(rd->doc, b, xy, 4);
            return 1;
        }
        case 27:
            if (!Operands(rd, 2, v)) break;
            Font_Picture(rd, v, line);
            return 1;
        case 30: VuzGraf_Save(b); return 1;
        case 31: VuzGraf_Restore(b); return 1;
        case 34: {
            if (!Operands(rd, 2, v)) break;
            double x = VuzGraf_X(b, v[0]), y = VuzGraf_Y(b, v[1]), r = Vuz_Pt(0.04);
            const double xy[8] = {x - r, y, x, y - r, x + r, y, x, y + r};
            VuzGraf_Stroke(rd->doc, b, xy, 4, 1);
            return 1;
        }
        case 38: Dash(rd); return 1;
        case 50: case 51:
            if (!Operands(rd, 3, v)) break;
            VuzGraf_Colour_Rgb(b, cmd == 51 ? 2 : 1, v[0], v[1], v[2]);
            return 1;
        case 59: case 60: case 61: VuzGraf_Colour_Group(b, static_cast<int>(cmd)); return 1;
        case 75:
            if (!Operands(rd, 3, v)) break;
            File_Picture(rd, v, line);
            return 1;
        case 8: case 16: case 21: case 23: case 52: case 53: case 62:
            return 1;  // settings that change nothing in the drawing
        default:
            Vuz_Warn(rd->doc, line_no, "unbekannter Grafikbefehl %lld übersprungen", cmd);
            return 1;
    }
    Vuz_Warn(rd->doc, line_no, "Grafikbefehl %lld mit fehlenden oder falschen Werten übersprungen", cmd);
    return 1;
}

// A command line that a layout call interrupted ("#LAYOUT BREAK" after it)
// is joined with its rest, the first line after the directives; the
// directives are queued like every directive of the block.
void Join_Interrupted(Reading* rd, std::string* line) {
    if (!VuzLines_Next(rd->r)) return;
    if (!Vuz_Is_Break(rd->r->line)) {
        VuzLines_PushBack(rd->r);
        return;
    }
    while (VuzLines_Next(rd->r)) {
        if (rd->r->line.rfind("#LAYOUT", 0) == 0) {
            rd->queued.emplace_back(rd->r->line, rd->r->number);
            continue;
        }
        if (Vuz_Is_Record(rd->r->line)) {
            VuzLines_PushBack(rd->r);
            return;
        }
        *line += rd->r->line;
        return;
    }
}

// Size and place of the block's drawing; 0 when its extents are empty.
int Place_Block(VuzDocument* doc, const GraphicHead& h, VuzGraphicBlock* b, double captions_cm) {
    double dx = std::fabs(h.x2 - h.x1), dy = std::fabs(h.y2 - h.y1);
    if (!(dx > 1e-9) || !(dy > 1e-9)) return 0;
    double w = dx, ht = dy;
    if (h.size_value >= 100) {  // picture size: 1710 · W · H
        double area = h.size_value / kPictureFactor;
        w = std::sqrt(area * dx / dy);
        ht = w * dy / dx;
    }
    double left = Vuz_Left_Edge_Cm(doc);
    double avail_w = kVuzTextLeftCm + kVuzTextWidthCm - left;
    if (avail_w < 2.0) {
        left = kVuzTextLeftCm;
        avail_w = kVuzTextWidthCm;
    }
    double avail_h = Vuz_Content_Bottom_Cm() - captions_cm;
    if (avail_h < 2.0) avail_h = 2.0;
    double fit = 1.0;
    if (w > avail_w) fit = avail_w / w;
    if (ht * fit > avail_h) fit = avail_h / ht;
    b->fit = fit;
    b->x1 = h.x1;
    b->x2 = h.x2;
    b->y1 = h.y1;
    b->y2 = h.y2;
    b->left_cm = left;
    b->width_cm = w * fit;
    b->height_cm = ht * fit;
    return 1;
}

void Lay_Captions(VuzDocument* doc, const std::vector<std::string>& lines, int line_no) {
    VuzTextStyle style;
    style.font = Vuz_Mode_Font(4, 1.0);
    style.left_cm = Vuz_Left_Edge_Cm(doc);
    style.right_cm = Vuz_Right_Edge_Cm(doc);
    for (const std::string& l : lines) {
        VuzTextResult res;
        Vuz_Lay_Text(doc, l.data(), l.size(), &style, line_no, &res);
    }
}

}  // namespace

// Reads and draws one graphic block; see the records header.
void VuzRecord_Graphic(VuzDocument* doc, VuzLineReader* r) {
    int start = r->number;
    VuzGraphicBlock block;
    Reading rd{doc, r, &block, {}, {}, {}};
    GraphicHead head;
    if (!Read_Head(&rd, &head)) {
        Vuz_Warn(doc, start, "Kopf des Grafikblocks nicht lesbar, Block übersprungen");
        Skip_Commands(&rd);
    } else {
        double caption_cm = Vuz_Mode_Font(4, 1.0).line_cm * static_cast<double>(head.upper.size() + head.lower.size());
        if (!Place_Block(doc, head, &block, caption_cm)) {
            Vuz_Warn(doc, start, "Grafikblock ohne Ausdehnung übersprungen");
            Skip_Commands(&rd);
        } else {
            Vuz_Ensure_Room_With_Lead(doc, caption_cm + block.height_cm);
            Lay_Captions(doc, head.upper, start);
            block.top_cm = kVuzContentTopCm + doc->y_cm;
            Vuz_Add_Block(doc, kVuzBlockGraphic, block.left_cm, block.top_cm, block.width_cm, block.height_cm, start);
            int ended = 0;
            while (VuzLines_Next(r)) {
                if (r->line.rfind("#LAYOUT", 0) == 0) {
                    if (!Vuz_Is_Break(r->line)) rd.queued.emplace_back(r->line, r->number);
                    continue;
                }
                if (Vuz_Is_Record(r->line)) {
                    VuzLines_PushBack(r);
                    break;
                }
                std::string line = r->line;
                int number = r->number;
                Join_Interrupted(&rd, &line);
                if (!Command(&rd, line, number)) {
                    ended = 1;
                    break;
                }
            }
            if (!ended) Vuz_Warn(doc, start, "Grafikblock ohne Ende -1, beendet vor Zeile %d", r->number + 1);
            Vuz_Advance(doc, block.height_cm);
            Lay_Captions(doc, head.lower, start);
            Vuz_Move(doc, kSpaceAfterCm);
        }
    }
    doc->lead.valid = 0;
    for (const auto& [line, number] : rd.queued) VuzDirective_Layout(doc, line, number);
}
