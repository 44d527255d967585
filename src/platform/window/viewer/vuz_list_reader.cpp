// The record loop of the list viewer: reads a printed list line by line and
// hands each record to its reader. Between records stand empty lines, which
// are skipped. A record the viewer does not know is skipped with its lines
// (up to the next line that starts with "#") and one warning; other lines
// outside any record are skipped with one warning per run of them, except
// the leftovers of records written by hand (numbers and stray ends).

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_directives.h"
#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_lines.h"
#include "platform/window/viewer/vuz_markup.h"
#include "platform/window/viewer/vuz_records.h"

namespace {

// "#CONTENTS": the next line is the position line, the header of this page
// (when nothing is drawn on it yet) and of the pages that follow.
void Contents(VuzDocument* doc, VuzLineReader* r) {
    std::string text;
    if (VuzLines_Next(r)) {
        if (Vuz_Is_Record(r->line)) {
            VuzLines_PushBack(r);
        } else {
            text = Vuz_Plain_Text(r->line.data(), r->line.size());
        }
    }
    for (char& c : text) {
        if (c == '\t') c = ' ';
    }
    std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    doc->contents = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    if (Vuz_Page_Is_Empty(doc)) doc->pages[static_cast<std::size_t>(doc->page)].header = doc->contents;
}

void Hand_Written_Directive(VuzDocument* doc, VuzLineReader* r) {
    std::string keyword = r->line;
    int line_no = r->number;
    while (!keyword.empty() && keyword.back() == ' ') keyword.pop_back();
    std::string args;
    while (VuzLines_Next(r)) {
        if (Vuz_Is_Record(r->line)) {
            VuzLines_PushBack(r);
            break;
        }
        if (r->line.find_first_not_of(' ') == std::string::npos) continue;
        args = r->line;
        break;
    }
    VuzDirective_Set(doc, keyword, args, line_no);
}

void Unknown_Record(VuzDocument* doc, VuzLineReader* r) {
    Vuz_Warn(doc, r->number, "unbekannter Datensatz übersprungen: \"%s\"", Vuz_Excerpt(r->line).c_str());
    while (VuzLines_Next(r)) {
        if (!r->line.empty() && r->line[0] == '#') {
            VuzLines_PushBack(r);
            return;
        }
    }
}

// Lines outside every record: numbers and stray "-1" are leftovers of
// records closed by hand; anything else is reported once per run.
void Stray_Lines(VuzDocument* doc, VuzLineReader* r) {
    std::vector<double> v;
    int warned = 0;
    do {
        const std::string& l = r->line;
        if (!l.empty() && l[0] == '#') {
            VuzLines_PushBack(r);
            return;
        }
        if (l.find_first_not_of(' ') == std::string::npos || Vuz_Numbers(l, &v)) continue;
        if (!warned) {
            Vuz_Warn(doc, r->number, "Zeile außerhalb eines Datensatzes übersprungen: \"%s\"", Vuz_Excerpt(l).c_str());
            warned = 1;
        }
    } while (VuzLines_Next(r));
}

void Warn_Cut_Lines(VuzDocument* doc, const VuzLineReader* r) {
    if (r->cut_count > 0) {
        Vuz_Warn(doc, r->first_cut_line, "%d Zeile(n) länger als %zu Bytes, gekürzt", r->cut_count, kVuzMaxLineBytes);
    }
}

}  // namespace

// Reads and lays out a whole list into a document made ready by the caller.
void Vuz_Lay_Out_List(VuzDocument* doc, FILE* in) {
    if (doc->pages.empty()) doc->pages.emplace_back();
    VuzLineReader r;
    VuzLines_Init(&r, in);
    int rest_follows = 0;  // a layout call interrupted the line before
    while (VuzLines_Next(&r)) {
        const std::string& line = r.line;
        if (Vuz_Is_Break(line)) {
            rest_follows = 1;
            continue;
        }
        if (rest_follows && line.rfind("#LAYOUT", 0) != 0) {
            rest_follows = 0;
            if (!Vuz_Is_Record(line)) continue;  // the rest of a line that was handled already
        }
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        doc->record_line = r.number;
        // Only layout directives may stand between a lead and its block or table.
        if (line != "#SHOWPARA" && line != "#SHOWGRAFIC" && line != "#SHOWTABLE" && line.rfind("#LAYOUT", 0) != 0) {
            doc->lead.valid = 0;
        }
        if (line == "#SHOWPARA") {
            VuzRecord_Paragraph(doc, &r);
        } else if (line == "#SHOWTABLE") {
            VuzRecord_Table(doc, &r);
        } else if (line == "#SHOWGRAFIC") {
            VuzRecord_Graphic(doc, &r);
        } else if (line == "#CONTENTS") {
            Contents(doc, &r);
        } else if (line == "#NEWPAGE") {
            VuzRecord_New_Page(doc);
        } else if (line.rfind("#LAYOUT", 0) == 0) {
            VuzDirective_Layout(doc, line, r.number);
        } else if (line == "#SETFLAGS" || line == "#SETYPOS" || line == "#SETMARGINS") {
            Hand_Written_Directive(doc, &r);
        } else if (line == "#END_OF_TEXT") {
            continue;  // a block closed twice by hand
        } else if (!line.empty() && line[0] == '#') {
            Unknown_Record(doc, &r);
        } else {
            Stray_Lines(doc, &r);
        }
    }
    Warn_Cut_Lines(doc, &r);
    // A trailing page that a page break opened but nothing filled is dropped.
    while (doc->pages.size() > 1 && !doc->pages.back().drawn) doc->pages.pop_back();
    if (doc->page >= static_cast<int>(doc->pages.size())) doc->page = static_cast<int>(doc->pages.size()) - 1;
    for (VuzOutlineEntry& e : doc->outline) {
        if (e.page >= static_cast<int>(doc->pages.size())) {
            e.page = static_cast<int>(doc->pages.size()) - 1;
            e.y_cm = 0;
        }
    }
    Vuz_Flush_Pages(doc, 1);
}

// Reads and lays out a whole list; see the render header.
VuzDocument* VuzDoc_Load_Stream(FILE* in, const char* name, FILE* warnings) {
    VuzDocument* doc = new VuzDocument();
    doc->warnings = warnings;
    doc->name = name ? name : "-";
    Vuz_Lay_Out_List(doc, in);
    return doc;
}

VuzDocument* VuzDoc_Load(const char* list_path, FILE* warnings) {
    if (!list_path) return nullptr;
    FILE* in = std::fopen(list_path, "rb");
    if (!in) return nullptr;
    std::string name(list_path);
    std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    VuzDocument* doc = VuzDoc_Load_Stream(in, name.c_str(), warnings);
    std::fclose(in);
    return doc;
}
