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
// vertical rules run over the body's lines on each page the table covers.
// The body is read whole before it is laid out, so that its columns can be
// made as wide as their widest cell (Widen_Columns). A
// block ends with kSpaceAfterCm of space: the list writers move back up by
// that much where a block is to be followed closely (0.6011333 cm after an
// old-style text block). A block of captions only ends with
// kCaptionsSpaceAfterCm: after one the writers move back by 0.8 to 0.9 cm (a
// caption line, a title line, the literature list's heading) to set what
// follows close under it, so less would put it over the caption. A line interrupted by a layout call ("#LAYOUT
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
constexpr double kCaptionsSpaceAfterCm = 0.9;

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
struct CaptionLine {
    int group;
    std::string text;
    int line_no;
};

// Reads the caption lines of the three groups (they are laid out once the
// table knows how much of it must go on the page with them).
std::vector<CaptionLine> Read_Captions(VuzDocument* doc, VuzLineReader* r, const std::vector<double>& counts) {
    std::vector<CaptionLine> lines;
    for (int g = 0; g < 3; ++g) {
        int n = Count_Of(counts, static_cast<std::size_t>(g), kMaxCaptionLines);
        for (int i = 0; i < n; ++i) {
            if (!VuzLines_Next(r)) return lines;
            if (Vuz_Is_Record(r->line)) {
                Vuz_Warn(doc, r->number, "Tabelle: Überschriftzeilen fehlen");
                VuzLines_PushBack(r);
                return lines;
            }
            std::size_t skip = (!r->line.empty() && r->line[0] == ' ') ? 1 : 0;
            lines.push_back(CaptionLine{g, r->line.substr(skip), r->number});
        }
    }
    return lines;
}

VuzTextStyle Caption_Style(VuzDocument* doc, int group) {
    VuzTextStyle style;
    style.font = Vuz_Mode_Font(kCaptionModes[group], 1.0);
    style.bold = (group == 1);
    style.left_cm = Vuz_Left_Edge_Cm(doc);
    style.right_cm = Vuz_Right_Edge_Cm(doc);
    return style;
}

void Lay_Captions(VuzDocument* doc, const std::vector<CaptionLine>& lines) {
    for (const CaptionLine& c : lines) {
        VuzTextStyle style = Caption_Style(doc, c.group);
        VuzTextResult res;
        Vuz_Lay_Text(doc, c.text.data(), c.text.size(), &style, c.line_no, &res);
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

// One body line of the table (parsed, its leading blank left out).
void Lay_Body_Line(VuzDocument* doc, TableState* t, const VuzStyledText& text, int line_no) {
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
    Vuz_Lay_Styled_Text(doc, text, &style, line_no, &res);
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

// A body line or a layout directive of the table, in the list's order.
struct Item {
    int directive = 0;
    int line_no = 0;
    std::string directive_line;
    VuzStyledText text;  // a body line, parsed
};

// A word of a body line: its characters [first, last) and its cells.
struct Word {
    std::size_t first = 0, last = 0;  // character indexes
    double a = 0, b = 0;              // cells from the line's left edge
    std::size_t column = 0;
};

// Whether the byte at i is drawn underlined.
bool Underlined(const VuzStyledText& t, std::size_t i) {
    for (const VuzSpan& s : t.spans) {
        if (static_cast<int>(i) >= s.start && static_cast<int>(i) < s.end) return (s.style & kVuzStyleUnderline) != 0;
    }
    return false;
}

// The words of a text in character cells (in tables every character, an
// index too, takes one cell; an underlined blank counts as ink); false for
// a text with a tab, whose place the cells do not tell.
bool Words_Of(const VuzStyledText& t, std::vector<Word>* words) {
    const std::string& utf8 = t.utf8;
    words->clear();
    std::size_t cell = 0;
    bool in_word = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;
        if (c == '\t') return false;
        if (c == ' ' && !Underlined(t, i)) {
            in_word = false;
        } else {
            if (!in_word) words->push_back({cell, cell, double(cell), double(cell), 0});
            in_word = true;
            words->back().last = cell + 1;
            words->back().b = double(cell + 1);
        }
        ++cell;
    }
    return true;
}

// Inserts n blanks before character index `at` of the text; the blanks take
// the style of what follows them, spans and marks move along.
void Insert_Blanks(VuzStyledText* t, std::size_t at, int n) {
    std::size_t byte = 0, index = 0;
    while (byte < t->utf8.size() && index < at) {
        ++byte;
        while (byte < t->utf8.size() && (static_cast<unsigned char>(t->utf8[byte]) & 0xC0) == 0x80) ++byte;
        ++index;
    }
    const int b = static_cast<int>(byte);
    t->utf8.insert(byte, static_cast<std::size_t>(n), ' ');
    for (VuzSpan& s : t->spans) {
        if (s.start > b) s.start += n;
        if (s.end > b || (s.start == b && s.end >= b)) s.end += n;
    }
    for (VuzMark& m : t->marks) {
        if (m.at >= b) m.at += n;
    }
}

// Columns as wide as their widest cell. The rules (groups of rules closer
// than half a character count as one) divide each body line into columns;
// a word belongs to the column its middle stands in. Where the widest word
// of a column and the nearest of the next leave no room for the rule with
// kRulePadCells on each side, the columns from the next one on move right by
// whole characters (blanks put before their words); the rule then stands
// where the room is, as near its own place as it can.
constexpr double kRulePadCells = 0.3;

void Widen_Columns(TableState* t, std::vector<Item>* items) {
    if (t->rules.empty()) return;
    struct Group {
        std::size_t first, last;  // rule indexes
        double x, w;              // cells: left rule's place, group width
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < t->rules.size();) {
        std::size_t j = i;
        while (j + 1 < t->rules.size() && std::fabs(t->rules[j + 1] - t->rules[j]) < 0.5) ++j;
        const double lo = std::fmin(t->rules[i], t->rules[j]) - 1.0, hi = std::fmax(t->rules[i], t->rules[j]) - 1.0;
        groups.push_back({i, j, lo, hi - lo});
        i = j + 1;
    }
    for (std::size_t k = 1; k < groups.size(); ++k) {
        if (groups[k].x < groups[k - 1].x) return;  // rules out of order: left as they are
    }
    const std::size_t columns = groups.size() + 1;
    std::vector<double> right_most(columns, -1e9), left_most(columns, 1e9);
    std::vector<std::vector<Word>> line_words(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        Item& item = (*items)[i];
        if (item.directive || !Words_Of(item.text, &line_words[i])) continue;
        for (Word& w : line_words[i]) {
            const double middle = (w.a + w.b) / 2;
            while (w.column < groups.size() && middle > groups[w.column].x + groups[w.column].w / 2) ++w.column;
            if (w.b > right_most[w.column]) right_most[w.column] = w.b;
            if (w.a < left_most[w.column]) left_most[w.column] = w.a;
        }
    }
    // Blanks before each column, and where each rule group goes.
    std::vector<double> shift(columns, 0.0);
    int any = 0;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const double left = right_most[k] + kRulePadCells, right = left_most[k + 1] - kRulePadCells - groups[k].w;
        int n = 0;
        if (right_most[k] > -1e8 && left_most[k + 1] < 1e8 && right < left) n = static_cast<int>(std::ceil(left - right - 1e-9));
        shift[k + 1] = shift[k] + n;
        any |= n > 0;
        // A rule that is clear where it stands keeps its place; else it goes
        // into the middle of the room between the columns.
        double x = groups[k].x + shift[k];
        const double lo = right_most[k] > -1e8 ? left + shift[k] : -1e9;
        const double hi = left_most[k + 1] < 1e8 ? right + shift[k + 1] : 1e9;
        if ((x < lo || x > hi) && lo > -1e8 && hi < 1e8) x = (lo + hi) / 2;
        if (x < lo) x = lo;
        if (x > hi && hi >= lo) x = hi;
        const double move = x - groups[k].x;
        for (std::size_t r = groups[k].first; r <= groups[k].last; ++r) t->rules[r] += move;
    }
    if (!any) return;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const std::vector<Word>& words = line_words[i];
        // From the right, so the character indexes before stay valid.
        // Each word moves by its column's shift: the blanks before a word
        // are what its column moves more than the column of the word before.
        for (std::size_t w = words.size(); w-- > 0;) {
            const double before = w == 0 ? 0.0 : shift[words[w - 1].column];
            const int n = static_cast<int>(shift[words[w].column] - before);
            if (n > 0) Insert_Blanks(&(*items)[i].text, words[w].first, n);
        }
    }
}

}  // namespace

// Reads and lays out one table; see the records header.
void VuzRecord_Table(VuzDocument* doc, VuzLineReader* r) {
    int start = r->number;
    std::vector<double> counts, layout, rules;
    Head_Numbers(doc, r, &counts, "Überschriftzähler");
    const std::vector<CaptionLine> captions = Read_Captions(doc, r, counts);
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
    // The body is read whole first: its columns are measured before its
    // first line is laid out.
    std::vector<Item> items;
    int body_lines = 0;
    auto add_line = [&](const std::string& line, int line_no) {
        Item item;
        item.line_no = line_no;
        std::size_t skip = (!line.empty() && line[0] == ' ') ? 1 : 0;
        Vuz_Parse_Markup(line.data() + skip, line.size() - skip, &item.text);
        items.push_back(std::move(item));
        ++body_lines;
    };
    int ended = 0, rest_follows = 0;
    while (VuzLines_Next(r)) {
        const std::string& line = r->line;
        if (Vuz_Is_Break(line)) {
            rest_follows = 1;
            continue;
        }
        if (rest_follows && !Vuz_Is_Record(line)) {  // the rest of an interrupted line
            rest_follows = 0;
            if (!line.empty()) add_line(" " + line, r->number);
            continue;
        }
        if (line == "#END_OF_TEXT") {
            ended = 1;
            break;
        }
        if (line.rfind("#LAYOUT", 0) == 0) {
            Item item;
            item.directive = 1;
            item.directive_line = line;
            item.line_no = r->number;
            items.push_back(std::move(item));
            continue;
        }
        rest_follows = 0;
        if (Vuz_Is_Record(line)) {
            VuzLines_PushBack(r);
            break;
        }
        if (!body_expected && body_lines == 0 && (line.empty() || line[0] != ' ')) {
            VuzLines_PushBack(r);
            break;
        }
        add_line(line, r->number);
    }
    if (!doc->counting) Widen_Columns(&t, &items);
    // The captions, the header lines and the first line after them go on
    // one page: where they do not fit below the write position, the table
    // begins on the next page, and a heading laid just before it goes along.
    double keep_cm = 0;
    for (const CaptionLine& c : captions) keep_cm += Caption_Style(doc, c.group).font.line_cm;
    int kept_lines = 0;
    for (const Item& item : items) {
        if (!item.directive && kept_lines <= t.header_lines) ++kept_lines;
    }
    keep_cm += t.font.line_cm * kept_lines;
    if (keep_cm > 0) Vuz_Ensure_Room_With_Lead(doc, keep_cm);
    doc->lead.valid = 0;
    Lay_Captions(doc, captions);
    for (const Item& item : items) {
        if (item.directive) {
            VuzDirective_Layout(doc, item.directive_line, item.line_no);
        } else {
            Lay_Body_Line(doc, &t, item.text, item.line_no);
        }
    }
    if (!ended && body_expected) Vuz_Warn(doc, start, "Tabelle ohne #END_OF_TEXT, beendet vor Zeile %d", r->number + 1);
    Draw_Vertical_Rules(doc, &t);
    Record_Table_Block(doc, t, start);
    Vuz_Move(doc, body_lines == 0 && !captions.empty() ? kCaptionsSpaceAfterCm : kSpaceAfterCm);
}
