// "#SHOWTABLE" records: text blocks and tables.
//
// After the tag: a line of three caption counts, then that many caption
// lines of each of the three groups (title, heading, caption); then the
// column layout line "H U c d R ...": H header lines and U (0 or 1) unit
// lines open the body, R positions of vertical rules follow on the next line
// (in character widths from the table's left edge, counted from the line's
// leading blank). A layout line whose c and d are not -1 closes a block of
// captions only. The body's text lines run to "#END_OF_TEXT".
//
// Layout: captions in the fonts of the modes 5, 4 (bold) and 3, the body in
// the font of mode 4 without line breaks; a rule under the header lines; the
// vertical rules run over the body's lines on each page the table covers. A
// block ends with kSpaceAfterCm of space: the list writers move back up by
// that much where a block is to be followed closely (0.6011333 cm after an
// old-style text block). A line interrupted by a layout call ("#LAYOUT
// BREAK") is laid out as its first part and its rest, as in paragraphs.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/viewer/vuz_directives.h"
#include "platform/window/viewer/vuz_records.h"
#include "platform/window/viewer/vuz_text_lines.h"

namespace {

constexpr int kMaxCaptionLines = 100;
constexpr int kMaxRules = 100;
constexpr double kRuleWidthPt = 0.5;
constexpr int kCaptionModes[3] = {5, 4, 3};
constexpr double kSpaceAfterCm = 0.6011333;

struct Segment {  // the table's lines on one page
    int page = 0;
    double top_cm = 0, bottom_cm = 0;
};

struct TableState {
    std::vector<double> rules;  // character positions
    int header_lines = 0;
    int body_line = 0;          // lines of the body laid out so far
    double width_cm = 0;
    double left_cm = 0;
    VuzModeFont font;
    std::vector<Segment> segments;
    std::size_t segments_ruled = 0;              // segments whose vertical rules are drawn
    // Where the body's characters stand, cm from left_cm: the union of their
    // spans, sorted and merged, so it never holds more spans than a line has
    // characters however long the table is.
    std::vector<std::pair<double, double>> ink;
    std::vector<std::pair<double, double>> line_ink;  // one line's spans (scratch)
};

// Adds spans to the sorted, merged union of spans.
void Merge_Ink(std::vector<std::pair<double, double>>* ink, std::vector<std::pair<double, double>>* add) {
    if (add->empty()) return;
    ink->insert(ink->end(), add->begin(), add->end());
    add->clear();
    std::sort(ink->begin(), ink->end());
    std::size_t out = 0;
    for (std::size_t i = 1; i < ink->size(); ++i) {
        if ((*ink)[i].first <= (*ink)[out].second) {
            if ((*ink)[i].second > (*ink)[out].second) (*ink)[out].second = (*ink)[i].second;
        } else {
            (*ink)[++out] = (*ink)[i];
        }
    }
    ink->resize(out + 1);
}

void Draw_Segment_Rules(VuzDocument* doc, const TableState& t, const Segment& s);

// Reads one numeric head line; an unreadable one is given back.
int Head_Numbers(VuzDocument* doc, VuzLineReader* r, std::vector<double>* v, const char* what) {
    if (!VuzLines_Next(r)) return 0;
    if (!Vuz_Is_Record(r->line) && Vuz_Numbers(r->line, v) && !v->empty()) return 1;
    Vuz_Warn(doc, r->number, "Tabelle ohne %s, Vorgaben angenommen", what);
    VuzLines_PushBack(r);
    v->clear();
    return 0;
}

int Count_Of(const std::vector<double>& v, std::size_t i, int max) {
    if (i >= v.size() || !(v[i] > 0)) return 0;
    return v[i] > max ? max : static_cast<int>(v[i]);
}

// The caption lines of the three groups.
void Lay_Captions(VuzDocument* doc, VuzLineReader* r, const std::vector<double>& counts) {
    for (int g = 0; g < 3; ++g) {
        int n = Count_Of(counts, static_cast<std::size_t>(g), kMaxCaptionLines);
        VuzTextStyle style;
        style.font = Vuz_Mode_Font(kCaptionModes[g], 1.0);
        style.bold = (g == 1);
        style.left_cm = Vuz_Left_Edge_Cm(doc);
        style.right_cm = Vuz_Right_Edge_Cm(doc);
        for (int i = 0; i < n; ++i) {
            if (!VuzLines_Next(r)) return;
            if (Vuz_Is_Record(r->line)) {
                Vuz_Warn(doc, r->number, "Tabelle: Überschriftzeilen fehlen");
                VuzLines_PushBack(r);
                return;
            }
            std::size_t skip = (!r->line.empty() && r->line[0] == ' ') ? 1 : 0;
            VuzTextResult res;
            Vuz_Lay_Text(doc, r->line.data() + skip, r->line.size() - skip, &style, r->number, &res);
        }
    }
}

// Extends the body's part on the current page, or begins a new part. The
// vertical rules of a finished part are drawn at once (with the rule places
// that the body so far gives), so a table holds back no page but its
// current one, however many pages it runs over.
void Note_Segment(TableState* t, VuzDocument* doc, double top_cm, double bottom_cm) {
    if (t->segments.empty() || t->segments.back().page != doc->page || top_cm < t->segments.back().bottom_cm - 1e-6) {
        while (t->segments_ruled < t->segments.size()) Draw_Segment_Rules(doc, *t, t->segments[t->segments_ruled++]);
        Segment s;
        s.page = doc->page;
        s.top_cm = top_cm;
        t->segments.push_back(s);
        doc->hold_page = doc->page;
    }
    t->segments.back().bottom_cm = bottom_cm;
}

void Draw_Rule(VuzDocument* doc, double x1_cm, double y1_cm, double x2_cm, double y2_cm) {
    const double black[3] = {0, 0, 0};
    const double xy[4] = {Vuz_Pt(x1_cm), Vuz_Page_Y_Pt(y1_cm), Vuz_Pt(x2_cm), Vuz_Page_Y_Pt(y2_cm)};
    Vuz_Add_Stroke(doc, xy, 2, 0, kRuleWidthPt, black, nullptr, 0);
}

// One body line of the table.
void Lay_Body_Line(VuzDocument* doc, TableState* t, const std::string& line, int line_no) {
    std::size_t skip = (!line.empty() && line[0] == ' ') ? 1 : 0;
    VuzTextStyle style;
    style.font = t->font;
    style.left_cm = t->left_cm;
    style.right_cm = Vuz_Right_Edge_Cm(doc);
    style.wrap = 0;
    double last_rule = t->rules.empty() ? 0 : t->rules.back() * t->font.char_width_cm;
    style.mark_width_cm = t->width_cm > last_rule ? t->width_cm : last_rule;
    style.ink_cm = &t->line_ink;
    style.index_cells = 1;
    VuzTextResult res;
    Vuz_Lay_Text(doc, line.data() + skip, line.size() - skip, &style, line_no, &res);
    Merge_Ink(&t->ink, &t->line_ink);
    if (res.lines == 0) return;
    double w = res.width_cm + t->font.char_width_cm;
    if (w > t->width_cm) t->width_cm = w;
    Note_Segment(t, doc, res.first_top_cm, doc->y_cm);
    ++t->body_line;
    if (t->header_lines > 0 && t->body_line == t->header_lines) {
        double right = t->left_cm + (t->width_cm > last_rule ? t->width_cm : last_rule);
        Draw_Rule(doc, t->left_cm, doc->y_cm, right, doc->y_cm);
    }
}

// Whether the band [a, b] (cm from the table's left edge) touches no
// character of the body.
int Band_Is_Clear(const TableState& t, double a, double b) {
    for (const auto& [l, r] : t.ink) {
        if (l < b && r > a) return 0;
    }
    return 1;
}

// The x positions (cm from the table's left edge) of the vertical rules. A
// rule stands at its character position where that misses every character
// of the body by a fifth of a character; otherwise it moves by the smallest
// step, left or right, to where it does. Rules closer than half a character
// (a double rule) move together. A rule that finds no clear place within two
// characters keeps its position.
std::vector<double> Rule_Positions(const TableState& t) {
    const double cw = t.font.char_width_cm, pad = 0.2 * cw, reach = 2.0 * cw;
    std::vector<double> x;
    for (double pos : t.rules) x.push_back((pos - 1.0) * cw);
    for (std::size_t first = 0; first < x.size();) {
        std::size_t last = first;
        while (last + 1 < x.size() && std::fabs(x[last + 1] - x[last]) < 0.5 * cw) ++last;
        const double lo = std::fmin(x[first], x[last]) - pad, hi = std::fmax(x[first], x[last]) + pad;
        double best = 0;
        int found = Band_Is_Clear(t, lo, hi);
        // Candidate shifts: those that put the band's edge just beside a character.
        for (const auto& [l, r] : t.ink) {
            if (found && best == 0) break;
            for (double shift : {r - lo + 1e-6, l - hi - 1e-6}) {
                if (std::fabs(shift) > reach || (found && std::fabs(shift) >= std::fabs(best))) continue;
                if (Band_Is_Clear(t, lo + shift, hi + shift)) {
                    best = shift;
                    found = 1;
                }
            }
        }
        if (found) {
            for (std::size_t i = first; i <= last; ++i) x[i] += best;
        }
        first = last + 1;
    }
    return x;
}

// The vertical rules over one page's part of the body, drawn on that page
// after its lines.
void Draw_Segment_Rules(VuzDocument* doc, const TableState& t, const Segment& s) {
    if (t.rules.empty()) return;
    int page = doc->page;
    double y = doc->y_cm;
    const std::vector<double> xs = Rule_Positions(t);
    doc->page = s.page;
    for (double rx : xs) {
        double x = t.left_cm + rx;
        Draw_Rule(doc, x, s.top_cm, x, s.bottom_cm);
    }
    doc->page = page;
    doc->y_cm = y;
}

// The vertical rules of the parts not ruled yet; the table lets its page go.
void Draw_Vertical_Rules(VuzDocument* doc, TableState* t) {
    while (t->segments_ruled < t->segments.size()) Draw_Segment_Rules(doc, *t, t->segments[t->segments_ruled++]);
    doc->hold_page = -1;
}

void Record_Table_Block(VuzDocument* doc, const TableState& t, int line_no) {
    if (t.segments.empty()) return;
    int page = doc->page;
    const Segment& s = t.segments.front();
    doc->page = s.page;
    Vuz_Add_Block(doc, kVuzBlockTable, t.left_cm, kVuzContentTopCm + s.top_cm, t.width_cm, s.bottom_cm - s.top_cm,
                  line_no);
    doc->page = page;
}

}  // namespace

// Reads and lays out one table; see the records header.
void VuzRecord_Table(VuzDocument* doc, VuzLineReader* r) {
    int start = r->number;
    std::vector<double> counts, layout, rules;
    Head_Numbers(doc, r, &counts, "Überschriftzähler");
    Lay_Captions(doc, r, counts);
    int have_layout = Head_Numbers(doc, r, &layout, "Spaltenzeile");
    TableState t;
    t.font = Vuz_Mode_Font(4, 1.0);
    t.left_cm = Vuz_Left_Edge_Cm(doc);
    t.header_lines = Count_Of(layout, 0, kMaxCaptionLines) + Count_Of(layout, 1, 1);
    int rule_count = Count_Of(layout, 4, kMaxRules);
    int body_expected = !have_layout || layout.size() < 4 || (layout[2] < 0 && layout[3] < 0);
    if (rule_count > 0 && VuzLines_Next(r)) {
        if (!Vuz_Is_Record(r->line) && Vuz_Numbers(r->line, &rules)) {
            for (std::size_t i = 0; i < rules.size() && i < static_cast<std::size_t>(rule_count); ++i) {
                t.rules.push_back(rules[i]);
            }
        } else {
            VuzLines_PushBack(r);
        }
    } else if (have_layout && rule_count == 0 && VuzLines_Next(r)) {
        if (!r->line.empty()) VuzLines_PushBack(r);  // an empty line: the list of no rules
    }
    int ended = 0, rest_follows = 0;
    while (VuzLines_Next(r)) {
        const std::string& line = r->line;
        if (Vuz_Is_Break(line)) {
            rest_follows = 1;
            continue;
        }
        if (rest_follows && !Vuz_Is_Record(line)) {  // the rest of an interrupted line
            rest_follows = 0;
            if (!line.empty()) Lay_Body_Line(doc, &t, " " + line, r->number);
            continue;
        }
        if (line == "#END_OF_TEXT") {
            ended = 1;
            break;
        }
        if (line.rfind("#LAYOUT", 0) == 0) {
            VuzDirective_Layout(doc, line, r->number);
            continue;
        }
        rest_follows = 0;
        if (Vuz_Is_Record(line)) {
            VuzLines_PushBack(r);
            break;
        }
        if (!body_expected && t.body_line == 0 && (line.empty() || line[0] != ' ')) {
            VuzLines_PushBack(r);
            break;
        }
        Lay_Body_Line(doc, &t, line, r->number);
    }
    if (!ended && body_expected) Vuz_Warn(doc, start, "Tabelle ohne #END_OF_TEXT, beendet vor Zeile %d", r->number + 1);
    Draw_Vertical_Rules(doc, &t);
    Record_Table_Block(doc, t, start);
    Vuz_Move(doc, kSpaceAfterCm);
}
