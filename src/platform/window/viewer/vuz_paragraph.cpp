// "#SHOWPARA" records: paragraph formats and their text lines.
//
// A format record is a flag word, the mode and the optional items the flags
// announce (0x10 space before, 0x20 indents, 0x40 tab stops, 0x400 scale,
// 0x800 extra length, 0x200 an integer pair), closed by the line -1. A length
// is a unit code and a value: code 4 counts millimetres, the others
// centimetres; a tab stop of code 2 counts character widths of the
// paragraph's font, code 1 centimetres, code 4 millimetres, all from the
// paragraph's left edge. After the text lines "#END_OF_TEXT" and an end
// record follow: its flag 0x1000 carries a length (space before what follows
// it), its flag 0x4 says that another format of the same paragraph follows;
// otherwise the line -1 ends the paragraph. A text line interrupted by a
// layout call ("#LAYOUT BREAK", docs/list-layout-directives.md) is laid out
// as its first part, then the directives, then its rest as a line of its own.

#include <string>
#include <vector>

#include "platform/window/viewer/vuz_directives.h"
#include "platform/window/viewer/vuz_records.h"
#include "platform/window/viewer/vuz_text_lines.h"

namespace {

constexpr int kMaxTabs = 100;
constexpr int kMaxFormatLines = 300;

struct ParaFormat {
    unsigned flags = 0;
    int mode = 4;
    double space_before_cm = 0;
    double left_cm = 0, right_cm = 0;
    double scale = 1.0;
    int tab_count = 0;
    int tab_unit[kMaxTabs] = {};
    double tab_value[kMaxTabs] = {};
};

double Length_Cm(int unit, double value) { return unit == 4 ? value * 0.1 : value; }

// Walks the words of a format record.
struct Words {
    std::vector<std::string> w;
    std::size_t at = 0;
    int Int(long long* v) { return at < w.size() && Vuz_Integer(w[at], v) ? (++at, 1) : 0; }
    int Num(double* v) {
        if (at >= w.size()) return 0;
        long long i = 0;
        if (Vuz_Number(w[at], v) || (Vuz_Integer(w[at], &i) && ((*v = double(i)), true))) return ++at, 1;
        return 0;
    }
    int Length(double* cm) {
        long long unit = 0;
        double v = 0;
        if (!Int(&unit) || !Num(&v)) return 0;
        *cm = Length_Cm(static_cast<int>(unit), v);
        return 1;
    }
};

// Interprets the words of a format record; 0 when they break off.
int Interpret_Format(Words* w, ParaFormat* f) {
    long long flags = 0, mode = 0, pair = 0;
    if (!w->Int(&flags)) return 0;
    f->flags = static_cast<unsigned>(flags);
    if (f->flags & 0x3) return 0;  // output of extra writers: not readable here
    if (!w->Int(&mode)) return 0;
    f->mode = static_cast<int>(mode);
    if ((f->flags & 0x10) && !w->Length(&f->space_before_cm)) return 0;
    if ((f->flags & 0x20) && (!w->Length(&f->left_cm) || !w->Length(&f->right_cm))) return 0;
    if (f->flags & 0x40) {
        long long tab_flags = 0, count = 1;
        if (!w->Int(&tab_flags)) return 0;
        if (!(tab_flags & 0x2) && !w->Int(&count)) return 0;
        for (long long i = 0; i < count; ++i) {
            long long unit = 0;
            double v = 0;
            if (!w->Int(&unit) || !w->Num(&v)) return 0;
            if (f->tab_count < kMaxTabs) {
                f->tab_unit[f->tab_count] = static_cast<int>(unit);
                f->tab_value[f->tab_count] = v;
                ++f->tab_count;
            }
        }
    }
    if ((f->flags & 0x400) && !w->Num(&f->scale)) return 0;
    double extra = 0;
    if ((f->flags & 0x800) && !w->Length(&extra)) return 0;
    if ((f->flags & 0x200) && (!w->Int(&pair) || !w->Int(&pair))) return 0;
    return 1;
}

// Reads a format record up to its line -1 (the reader stands before the flag
// word). A record that breaks off keeps what was read, with a warning.
void Read_Format(VuzDocument* doc, VuzLineReader* r, ParaFormat* f) {
    *f = ParaFormat();
    Words w;
    std::vector<std::string> line_words;
    int start = r->number + 1, lines = 0, closed = 0;
    while (lines < kMaxFormatLines && VuzLines_Next(r)) {
        ++lines;
        const std::string& line = r->line;
        if (line == "-1" || line == " -1") {
            closed = 1;
            break;
        }
        if (Vuz_Is_Record(line) || (!line.empty() && line[0] == ' ')) {
            VuzLines_PushBack(r);
            break;
        }
        Vuz_Split(line, &line_words);
        w.w.insert(w.w.end(), line_words.begin(), line_words.end());
    }
    ParaFormat read;
    int ok = Interpret_Format(&w, &read);
    if (!ok || !closed) {
        Vuz_Warn(doc, start, "Absatzformat nicht vollständig lesbar, Vorgaben ergänzt");
    }
    *f = read;
}

VuzTextStyle Style_Of(const VuzDocument* doc, const ParaFormat& f, std::vector<double>* tabs) {
    VuzTextStyle s;
    s.font = Vuz_Mode_Font(f.mode, f.scale);
    s.left_cm = Vuz_Left_Edge_Cm(doc) + f.left_cm;
    s.right_cm = Vuz_Right_Edge_Cm(doc) - f.right_cm;
    tabs->clear();
    for (int i = 0; i < f.tab_count; ++i) {
        double v = f.tab_value[i];
        double cm = f.tab_unit[i] == 2 ? v * s.font.char_width_cm : Length_Cm(f.tab_unit[i], v);
        tabs->push_back(Vuz_Pt(cm));
    }
    s.tabs_pt = tabs->data();
    s.tab_count = static_cast<int>(tabs->size());
    return s;
}

// Reads the end record after "#END_OF_TEXT". Returns 1 when the paragraph
// continues in a new format, 0 when it ends; *space_cm is its length.
int Read_End_Record(VuzDocument* doc, VuzLineReader* r, double* space_cm) {
    *space_cm = 0;
    long long flags = 0;
    std::vector<std::string> words;
    if (!VuzLines_Next(r)) return 0;
    if (Vuz_Split(r->line, &words) < 1 || !Vuz_Integer(words[0], &flags)) {
        Vuz_Warn(doc, r->number, "Absatzende ohne Kennwort, Absatz beendet");
        VuzLines_PushBack(r);
        return 0;
    }
    if (flags & 0x1000) {
        long long unit = 0;
        double v = 0;
        if (VuzLines_Next(r)) {
            if (Vuz_Split(r->line, &words) >= 2 && Vuz_Integer(words[0], &unit) && Vuz_Number(words[1], &v)) {
                *space_cm = Length_Cm(static_cast<int>(unit), v);
            } else {
                VuzLines_PushBack(r);
            }
        }
    }
    if (flags & 0x4) return 1;
    if (VuzLines_Next(r) && r->line != "-1" && r->line != " -1") VuzLines_PushBack(r);
    return 0;
}

}  // namespace

void VuzRecord_New_Page(VuzDocument* doc) {
    if (!Vuz_Page_Is_Empty(doc)) Vuz_Next_Page(doc);
    else doc->y_cm = 0;
}

// Reads and lays out one paragraph; see the records header.
void VuzRecord_Paragraph(VuzDocument* doc, VuzLineReader* r) {
    int start = r->number;
    ParaFormat f;
    std::vector<double> tabs;
    VuzLeadMark lead;
    Vuz_Lead_Begin(doc, &lead);
    int lines = 0;
    Read_Format(doc, r, &f);
    Vuz_Move(doc, f.space_before_cm);
    Vuz_Lead_Top(doc, &lead);
    VuzTextStyle style = Style_Of(doc, f, &tabs);
    int rest_follows = 0;  // a line was interrupted: the next text line is its rest
    while (VuzLines_Next(r)) {
        const std::string& line = r->line;
        if (Vuz_Is_Break(line)) {
            rest_follows = 1;
            continue;
        }
        if (rest_follows && !Vuz_Is_Record(line)) {
            rest_follows = 0;
            VuzTextResult result;
            if (!line.empty()) Vuz_Lay_Text(doc, line.data(), line.size(), &style, r->number, &result);
            lines += result.lines;
            continue;
        }
        if (line == "#END_OF_TEXT") {
            double space = 0;
            int more = Read_End_Record(doc, r, &space);
            Vuz_Move(doc, space);
            if (!more) {
                Vuz_Lead_End(doc, &lead, lines);
                return;
            }
            Read_Format(doc, r, &f);
            Vuz_Move(doc, f.space_before_cm);
            style = Style_Of(doc, f, &tabs);
            continue;
        }
        if (line.rfind("#LAYOUT", 0) == 0) {
            VuzDirective_Layout(doc, line, r->number);
            style = Style_Of(doc, f, &tabs);  // the margins may have changed
            continue;
        }
        rest_follows = 0;
        if (line == "#NEWPAGE") {
            VuzRecord_New_Page(doc);
            lines = kVuzLeadLines + 1;  // a page break inside: no lead
            continue;
        }
        if (Vuz_Is_Record(line)) {
            Vuz_Warn(doc, start, "Absatz ohne #END_OF_TEXT, beendet vor Zeile %d", r->number);
            VuzLines_PushBack(r);
            return;
        }
        std::size_t skip = (!line.empty() && line[0] == ' ') ? 1 : 0;
        if (line.compare(skip, std::string::npos, "#NEWPAGE") == 0) {
            VuzRecord_New_Page(doc);
            lines = kVuzLeadLines + 1;
            continue;
        }
        VuzTextResult result;
        Vuz_Lay_Text(doc, line.data() + skip, line.size() - skip, &style, r->number, &result);
        lines += result.lines;
    }
    Vuz_Warn(doc, start, "Absatz ohne #END_OF_TEXT am Ende der Liste");
}
