// Text lines of paragraphs and tables (see the header). A logical line is one
// pango layout; each of its visual lines becomes one operation at a fixed
// line pitch, its baseline centred in the line box by the font's ascent and
// descent. Region marks are drawn behind the line, line marks over it.

#include "platform/window/viewer/vuz_text_lines.h"

#include <pango/pango.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_markup.h"
#include "platform/window/viewer/vuz_text_layout.h"

namespace {

constexpr int kCharsPerLine[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr double kMarkWidthPt = 0.5;
constexpr double kMinWrapCm = 3.0;
constexpr double kRegionStrength = 0.35;

double Mode_Line_Height(int mode) {
    switch (mode) {
        case 2: case 3: case 10: return 0.286;
        case 8: case 9: return 0.32;
        case 5: return 0.5;
        default: return 0.38;
    }
}

void Warn_Unknown_Escapes(VuzDocument* doc, const VuzStyledText& t, int line_no) {
    for (char letter : t.unknown) {
        if (doc->unknown_escapes.find(letter) != std::string::npos) continue;
        doc->unknown_escapes.push_back(letter);
        unsigned char b = static_cast<unsigned char>(letter);
        if (b >= 0x20 && b < 0x7F) {
            Vuz_Warn(doc, line_no, "unbekannte Auszeichnung '%c' nach 0xCE übersprungen", letter);
        } else {
            Vuz_Warn(doc, line_no, "unbekannte Auszeichnung 0x%02X nach 0xCE übersprungen", b);
        }
    }
}

// The marks that stand in visual line `line` of the layout.
bool Mark_In_Line(PangoLayout* layout, const VuzMark& m, int line) {
    int mark_line = 0, x = 0;
    pango_layout_index_to_line_x(layout, m.at, 0, &mark_line, &x);
    return mark_line == line;
}

void Draw_Marks(VuzDocument* doc, PangoLayout* layout, const VuzStyledText& t, int line, char kind,
                double left_cm, double width_cm, double top_cm, double height_cm) {
    for (const VuzMark& m : t.marks) {
        if (m.kind != kind || !Mark_In_Line(layout, m, line)) continue;
        double x1 = m.x1 < 0 ? 0.0 : m.x1, x2 = m.x2 < 0 ? 1.0 : m.x2;
        double px1 = Vuz_Pt(left_cm + x1 * width_cm), px2 = Vuz_Pt(left_cm + x2 * width_cm);
        double py1 = Vuz_Page_Y_Pt(top_cm + m.y1 * height_cm), py2 = Vuz_Page_Y_Pt(top_cm + m.y2 * height_cm);
        if (kind == 'L') {
            const double black[3] = {0, 0, 0};
            const double xy[4] = {px1, py1, px2, py2};
            Vuz_Add_Stroke(doc, xy, 2, 0, kMarkWidthPt, black, nullptr, 0);
        } else {
            double rgb[3];
            Vuz_Palette_Colour(m.colour & 0xFF, rgb);
            for (double& c : rgb) c = 1.0 - (1.0 - c) * kRegionStrength;  // a background tint
            if (m.y1 == m.y2) {  // "-1 -1 -1 -1": the whole line box
                py1 = Vuz_Page_Y_Pt(top_cm);
                py2 = Vuz_Page_Y_Pt(top_cm + height_cm);
            }
            const double xy[8] = {px1, py1, px2, py1, px2, py2, px1, py2};
            Vuz_Add_Fill(doc, xy, 4, rgb);
        }
    }
}

// A part [start, end) of a logical line's UTF-8 text, laid out on its own.
struct Piece {
    std::size_t start;
    std::size_t end;
};

bool Is_Word_Break(char c) { return c == ' ' || c == '\t'; }
bool Starts_Character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The pieces of a text wrapped at line_chars characters. A word (a run of
// characters that are neither blank nor tab) longer than a line would be
// broken by the text layout with a cost that grows with the square of its
// length; such a word is cut here into pieces of one line each instead: the
// text before it is one piece, each full line of the word is one, and the
// word's last, shorter part starts the piece of the text after it, so the
// lines break where the text layout would break them. A text without such a
// word is one piece.
std::vector<Piece> Text_Pieces(const std::string& text, int line_chars) {
    std::vector<Piece> pieces;
    std::size_t piece_start = 0;
    std::vector<std::size_t> word;  // byte offsets of the characters of the current word
    auto end_word = [&]() {
        if (static_cast<int>(word.size()) > line_chars) {
            if (word.front() > piece_start) pieces.push_back({piece_start, word.front()});
            std::size_t first = 0;
            while (word.size() - first > static_cast<std::size_t>(line_chars)) {
                const std::size_t next = first + static_cast<std::size_t>(line_chars);
                pieces.push_back({word[first], word[next]});
                first = next;
            }
            piece_start = word[first];
        }
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Starts_Character(text[i])) continue;
        if (Is_Word_Break(text[i])) {
            end_word();
        } else {
            word.push_back(i);
        }
    }
    end_word();
    pieces.push_back({piece_start, text.size()});
    return pieces;
}

// The styled text of one piece: its bytes, the parts of the spans over it
// and the marks that stand in it (the last piece also takes a mark at the
// text's very end).
VuzStyledText Piece_Text(const VuzStyledText& t, const Piece& piece, bool last) {
    if (piece.start == 0 && piece.end == t.utf8.size()) return t;
    VuzStyledText out;
    out.utf8 = t.utf8.substr(piece.start, piece.end - piece.start);
    const int start = static_cast<int>(piece.start), end = static_cast<int>(piece.end);
    for (const VuzSpan& s : t.spans) {
        const int a = s.start > start ? s.start : start;
        const int b = s.end < end ? s.end : end;
        if (b <= a) continue;
        VuzSpan part = s;
        part.start = a - start;
        part.end = b - start;
        out.spans.push_back(part);
    }
    for (const VuzMark& m : t.marks) {
        if (m.at < start || m.at > end || (m.at == end && !last)) continue;
        VuzMark moved = m;
        moved.at -= start;
        out.marks.push_back(moved);
    }
    return out;
}

// How many characters of the face at the size fit into the width.
int Line_Characters(double width_cm, double size_pt) {
    VuzFontMetrics fm;
    VuzText_Metrics(kVuzFaceMono, size_pt, &fm);
    if (!(fm.char_width_pt > 0)) return 1;
    const double fit = Vuz_Pt(width_cm) / fm.char_width_pt;
    const int chars = static_cast<int>(std::floor(fit * (1 + 1e-9)));
    return chars > 1 ? chars : 1;
}

// Adds the spans of the visible characters of one layout line.
void Collect_Ink(PangoLayout* layout, int line, const std::string& utf8, std::vector<std::pair<double, double>>* out) {
    PangoLayoutLine* pl = pango_layout_get_line_readonly(layout, line);
    const int end = pl->start_index + pl->length;
    for (int i = pl->start_index; i < end && i < static_cast<int>(utf8.size());) {
        const unsigned char c = static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c != ' ' && c != '\t') {
            PangoRectangle r;
            pango_layout_index_to_pos(layout, i, &r);
            double a = r.x / double(PANGO_SCALE) / kVuzPointsPerCm, b = (r.x + r.width) / double(PANGO_SCALE) / kVuzPointsPerCm;
            if (b < a) std::swap(a, b);
            if (b > a) out->emplace_back(a, b);
        }
        i += len;
    }
}

// The width in points of a text laid out on one line.
double Unwrapped_Width_Pt(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
}

// A tabbed line whose fields overrun their stops runs on to stops beyond the
// paragraph's last one (at the distance of its last two) and past the right
// edge, which would push its last field (a bolt's resultant, say) alone onto
// a line of its own. It keeps its fields together instead: its last tabs, as
// few as make it fit, become blanks. Returns 1 with the changed text in out
// when that makes the line fit; a line that does not fit either way is left
// to wrap as it is.
int Close_Up_Last_Tabs(const VuzStyledText& t, const VuzTextStyle* style, double width_pt, VuzStyledText* out) {
    if (style->tab_count <= 0 || t.utf8.find('\t') == std::string::npos) return 0;
    // Most tabbed lines are known to fit without shaping them.
    VuzFontMetrics fm;
    VuzText_Metrics(kVuzFaceMono, style->font.size_pt, &fm);
    const double bound = VuzText_Mono_Width_Bound(t.utf8, fm.char_width_pt * 1.01, style->tabs_pt, style->tab_count);
    if (bound >= 0 && bound <= width_pt) return 0;
    auto fits = [&](const VuzStyledText& text) {
        PangoLayout* layout = VuzText_New_Layout(&text, kVuzFaceMono, style->font.size_pt, style->bold,
                                                 style->tabs_pt, style->tab_count, 0, style->index_cells);
        const int ok = Unwrapped_Width_Pt(layout) <= width_pt;
        g_object_unref(layout);
        return ok;
    };
    if (fits(t)) return 0;
    VuzStyledText closed = t;
    for (std::size_t i = closed.utf8.size(); i-- > 0;) {
        if (closed.utf8[i] != '\t') continue;
        closed.utf8[i] = ' ';
        if (fits(closed)) {
            *out = std::move(closed);
            return 1;
        }
    }
    return 0;
}

}  // namespace

VuzModeFont Vuz_Mode_Font(int mode, double scale) {
    if (!(scale >= 0.1)) scale = scale < 0.1 ? 0.1 : 1.0;
    if (scale > 10) scale = 10;
    int cpl = (mode >= 0 && mode <= 10) ? kCharsPerLine[mode] : 96;
    VuzFontMetrics unit;
    VuzText_Metrics(kVuzFaceMono, 10.0, &unit);
    double advance_per_pt = unit.char_width_pt > 0 ? unit.char_width_pt / 10.0 : 0.6;
    VuzModeFont f;
    f.char_width_cm = kVuzTextWidthCm / cpl * scale;
    f.size_pt = Vuz_Pt(f.char_width_cm) / advance_per_pt;
    f.line_cm = Mode_Line_Height(mode) * scale;
    return f;
}

// Lays out one text line; see the header.
void Vuz_Lay_Text(VuzDocument* doc, const char* bytes, std::size_t n, const VuzTextStyle* style, int line_no,
                  VuzTextResult* result) {
    *result = VuzTextResult();
    result->first_page = doc->page;
    result->first_top_cm = doc->y_cm;
    if (!Vuz_Accepting(doc)) return;
    VuzStyledText t;
    Vuz_Parse_Markup(bytes, n, &t);
    Vuz_Lay_Styled_Text(doc, t, style, line_no, result);
}

// Lays out one parsed text line; see the header.
void Vuz_Lay_Styled_Text(VuzDocument* doc, const VuzStyledText& given, const VuzTextStyle* style, int line_no,
                         VuzTextResult* result) {
    *result = VuzTextResult();
    result->first_page = doc->page;
    result->first_top_cm = doc->y_cm;
    if (!Vuz_Accepting(doc)) return;
    if (!given.unknown.empty()) Warn_Unknown_Escapes(doc, given, line_no);
    // A line squeezed narrower than kMinWrapCm (a mark set at the right edge)
    // runs over its edge rather than breaking after every character.
    double width_cm = style->right_cm - style->left_cm;
    if (width_cm < 0.5) width_cm = 0.5;
    int wrap = style->wrap && width_cm >= kMinWrapCm;
    VuzStyledText closed;
    const VuzStyledText& t =
        wrap && Close_Up_Last_Tabs(given, style, Vuz_Pt(width_cm), &closed) ? closed : given;
    const std::vector<Piece> pieces =
        wrap ? Text_Pieces(t.utf8, Line_Characters(width_cm, style->font.size_pt)) : std::vector<Piece>{{0, t.utf8.size()}};
    VuzFontMetrics fm;
    VuzText_Metrics(kVuzFaceMono, style->font.size_pt, &fm);
    double line_cm = style->font.line_cm;
    double baseline_cm = (line_cm - (fm.ascent_pt + fm.descent_pt) / kVuzPointsPerCm) / 2 + fm.ascent_pt / kVuzPointsPerCm;
    double mark_width = style->mark_width_cm > 0 ? style->mark_width_cm : width_cm;
    const double black[3] = {0, 0, 0};
    if (doc->counting) {
        // A line of fewer one-cell characters than fit stays one line: its
        // place is known without shaping it.
        // (The cell is taken a little wider than the face's advance, and a
        // line must leave a whole cell free, so rounding cannot matter.)
        const double cell_pt = fm.char_width_pt * 1.01;
        const double bound = VuzText_Mono_Width_Bound(t.utf8, cell_pt, style->tabs_pt, style->tab_count);
        if (bound >= 0 && (!wrap || bound <= Vuz_Pt(width_cm) - cell_pt)) {
            Vuz_Ensure_Room(doc, line_cm);
            result->first_page = doc->page;
            result->first_top_cm = doc->y_cm;
            result->width_cm = bound / kVuzPointsPerCm;
            Vuz_Count_Only(doc);
            Vuz_Advance(doc, line_cm);
            result->lines = 1;
            return;
        }
    }
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const VuzStyledText piece = Piece_Text(t, pieces[p], p + 1 == pieces.size());
        PangoLayout* layout = VuzText_New_Layout(&piece, kVuzFaceMono, style->font.size_pt, style->bold, style->tabs_pt,
                                                 style->tab_count, wrap ? Vuz_Pt(width_cm) : 0, style->index_cells);
        int count = pango_layout_get_line_count(layout);
        for (int i = 0; i < count; ++i) {
            Vuz_Ensure_Room(doc, line_cm);
            const bool first = result->lines == 0;
            if (first) {
                result->first_page = doc->page;
                result->first_top_cm = doc->y_cm;
            }
            PangoLayoutLine* pl = pango_layout_get_line_readonly(layout, i);
            PangoRectangle logical;
            pango_layout_line_get_extents(pl, nullptr, &logical);
            double w_cm = logical.width / double(PANGO_SCALE) / kVuzPointsPerCm;
            if (w_cm > result->width_cm) result->width_cm = w_cm;
            Draw_Marks(doc, layout, piece, i, 'R', style->left_cm, mark_width, doc->y_cm, line_cm);
            Vuz_Add_Layout_Line(doc, layout, i, Vuz_Pt(style->left_cm), Vuz_Page_Y_Pt(doc->y_cm + baseline_cm), black);
            if (style->ink_cm) Collect_Ink(layout, i, piece.utf8, style->ink_cm);
            Draw_Marks(doc, layout, piece, i, 'L', style->left_cm, mark_width, doc->y_cm, line_cm);
            int block = Vuz_Add_Block(doc, kVuzBlockParagraphLine, style->left_cm, kVuzContentTopCm + doc->y_cm, w_cm,
                                      line_cm, line_no);
            if (first && block >= 0) doc->text_lines.emplace_back(block, t.utf8);
            Vuz_Advance(doc, line_cm);
            ++result->lines;
        }
        g_object_unref(layout);
    }
}

// The list's palette of colour indexes: 0 is white (fills behind labels and
// holes), 64 black; 1 to 63 run through nine columns (greys, then eight hues
// 45 degrees apart) in seven steps of lightness.
void Vuz_Palette_Colour(int index, double rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (index == 0) {
        rgb[0] = rgb[1] = rgb[2] = 1;
        return;
    }
    if (index < 1 || index > 63) return;
    int row = (index - 1) / 9, col = (index - 1) % 9;
    if (col == 0) {
        rgb[0] = rgb[1] = rgb[2] = 0.25 + 0.1 * row;
        return;
    }
    double h = (col - 1) * 45.0 / 60.0, s = 0.55, l = 0.45 + 0.07 * row;
    double c = (1 - std::fabs(2 * l - 1)) * s;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = l - c / 2;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    rgb[0] = r + m;
    rgb[1] = g + m;
    rgb[2] = b + m;
}
