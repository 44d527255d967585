// Layout directives (see the header and docs/list-layout-directives.md).
//
// The outline: BOOKMARK 16 opens an entry below the innermost open one, 17
// closes the innermost, 0 adds an entry that is not opened, 19 and 20
// bracket a group (when the group ends, the entries opened inside it are
// closed), 15 is an anchor without an entry. Each entry points at the write
// position where it was set. The outline holds at most kMaxOutline entries
// and nests at most kMaxOpen deep (a deeper open entry is added unopened).

#include "platform/window/viewer/vuz_directives.h"

#include <vector>

#include "platform/listlib/list_bytes.h"
#include "platform/window/viewer/vuz_lines.h"
#include "platform/window/viewer/vuz_markup.h"

namespace {

constexpr std::size_t kMaxOutline = 20000;
constexpr std::size_t kMaxOpen = 64;
constexpr std::size_t kMaxMarginStack = 64;

// The write position goes below everything laid out on the page.
void Below_Deepest(VuzDocument* doc) {
    double deepest = doc->pages[static_cast<std::size_t>(doc->page)].deepest_cm;
    if (deepest > doc->y_cm) doc->y_cm = deepest;
}

void Store_Position(VuzDocument* doc, int slot) {
    doc->slots[slot].used = 1;
    doc->slots[slot].page = doc->page;
    doc->slots[slot].y_cm = doc->y_cm;
}

// A position on a page that is closed already (kVuzOpenPages behind the
// last page begun) is not restored: the layout stays where it is.
void Restore_Position(VuzDocument* doc, int slot, int line_no) {
    if (!doc->slots[slot].used) return;  // a slot never stored is ignored
    if (Vuz_Page_Is_Closed(doc, doc->slots[slot].page)) {
        if (!doc->closed_restore_warned) {
            Vuz_Warn(doc, line_no, "Position %d liegt %d Seiten oder mehr zurück: nicht wiederhergestellt", slot,
                     kVuzOpenPages + 1);
        }
        doc->closed_restore_warned = 1;
        return;
    }
    doc->page = doc->slots[slot].page;
    doc->y_cm = doc->slots[slot].y_cm;
}

// The bookmark text of a directive: the bytes between 0xAE and 0xAF (to the
// end of the line when 0xAF is missing), markup removed, tabs as blanks and
// blanks trimmed. has_text is 0 for the null text "-".
std::string Bookmark_Text(const std::string& line, std::size_t from, int* has_text) {
    std::size_t open = line.find(kNameOpen, from);
    *has_text = open != std::string::npos;
    if (!*has_text) return std::string();
    std::size_t close = line.find(kNameClose, open + 1);
    std::size_t end = close == std::string::npos ? line.size() : close;
    std::string t = Vuz_Plain_Text(line.data() + open + 1, end - open - 1);
    for (char& c : t) {
        if (c == '\t') c = ' ';
    }
    std::size_t a = t.find_first_not_of(' ');
    std::size_t b = t.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

void Add_Entry(VuzDocument* doc, const std::string& title, int open_it) {
    if (doc->outline.size() >= kMaxOutline) return;
    VuzOutlineEntry e;
    e.title = title.empty() ? "-" : title;
    e.parent = doc->open_entries.empty() ? 0 : doc->open_entries.back();
    e.page = doc->page;
    e.y_cm = doc->y_cm;
    doc->outline.push_back(e);
    if (open_it && doc->open_entries.size() < kMaxOpen) {
        doc->open_entries.push_back(static_cast<int>(doc->outline.size()));
    }
}

void Apply_Bookmark(VuzDocument* doc, int code, const std::string& line, std::size_t args_at, int line_no) {
    int has_text = 0;
    std::string title = Bookmark_Text(line, args_at, &has_text);
    switch (code) {
        case 16: Add_Entry(doc, title, 1); break;
        case 0: Add_Entry(doc, title, 0); break;
        case 17:
            if (!doc->open_entries.empty()) doc->open_entries.pop_back();
            break;
        case 19: doc->groups.push_back(doc->open_entries.size()); break;
        case 20:
            if (!doc->groups.empty()) {
                if (doc->open_entries.size() > doc->groups.back()) doc->open_entries.resize(doc->groups.back());
                doc->groups.pop_back();
            }
            break;
        case 15: break;
        default: Vuz_Warn(doc, line_no, "unbekannter Lesezeichen-Code %d übersprungen", code); break;
    }
}

int Slot_Of(VuzDocument* doc, double value, int line_no) {
    if (value >= 0 && value < kVuzSlotCount && value == static_cast<int>(value)) return static_cast<int>(value);
    Vuz_Warn(doc, line_no, "Positionsspeicher %g gibt es nicht (0 bis 9)", value);
    return -1;
}

// Reads n numbers after the word; 1 when they are all there.
int Arguments(const std::vector<std::string>& words, std::size_t from, int n, double* v) {
    if (words.size() < from + static_cast<std::size_t>(n)) return 0;
    for (int i = 0; i < n; ++i) {
        long long k = 0;
        const std::string& w = words[from + static_cast<std::size_t>(i)];
        if (Vuz_Number(w, &v[i])) continue;
        if (!Vuz_Integer(w, &k)) return 0;
        v[i] = static_cast<double>(k);
    }
    return 1;
}

int Known_Word(const std::string& word) {
    static const char* const kWords[] = {"YPOS", "RESERVE", "MARGINS", "PUSHMARGINS", "POPMARGINS", "RESETMAXMARGIN",
                                         "BOOKMARK", "STOREY", "RESTOREY", "FLAGS", "CONVERSION", "LAYOUT"};
    for (const char* w : kWords) {
        if (word == w) return 1;
    }
    return 0;
}

// 1 the first time the word is met in the document.
int Note_Unknown_Word(VuzDocument* doc, const std::string& word) {
    for (const std::string& w : doc->unknown_words) {
        if (w == word) return 0;
    }
    if (doc->unknown_words.size() < 100) doc->unknown_words.push_back(word);
    return 1;
}

}  // namespace

void Vuz_Set_Margins(VuzDocument* doc, double left_cm, double right_cm) {
    // A margin may reach into the page's own margins (a mark set at the right
    // edge of the line), never off the page.
    const double max_left = kVuzPageWidthCm - kVuzTextLeftCm - 0.5;
    if (left_cm < -kVuzTextLeftCm + 0.5) left_cm = -kVuzTextLeftCm + 0.5;
    if (left_cm > max_left) left_cm = max_left;
    if (right_cm < -(kVuzPageWidthCm - kVuzTextLeftCm - kVuzTextWidthCm) + 0.5) {
        right_cm = -(kVuzPageWidthCm - kVuzTextLeftCm - kVuzTextWidthCm) + 0.5;
    }
    if (right_cm > kVuzTextWidthCm) right_cm = kVuzTextWidthCm;
    doc->margin_left_cm = left_cm;
    doc->margin_right_cm = right_cm;
}

// Applies one "#LAYOUT" line; see the header.
void VuzDirective_Layout(VuzDocument* doc, const std::string& line, int line_no) {
    std::vector<std::string> words;
    Vuz_Split(line, &words);
    const std::string word = words.size() > 1 ? words[1] : std::string();
    double v[3] = {};
    if (word == "YPOS" && Arguments(words, 2, 2, v)) {
        if (Vuz_To_Int(v[0]) == 4) Below_Deepest(doc);
        else Vuz_Move(doc, v[1]);
    } else if (word == "RESERVE" && Arguments(words, 2, 1, v)) {
        if (Vuz_Content_Bottom_Cm() - doc->y_cm < v[0]) Vuz_Ensure_Room(doc, v[0]);
    } else if (word == "MARGINS" && Arguments(words, 2, 3, v)) {
        Vuz_Set_Margins(doc, v[1], v[2]);
    } else if (word == "PUSHMARGINS") {
        if (doc->margin_stack.size() < 2 * kMaxMarginStack) {
            doc->margin_stack.push_back(doc->margin_left_cm);
            doc->margin_stack.push_back(doc->margin_right_cm);
        }
    } else if (word == "POPMARGINS") {
        double l = 0, r = 0;
        if (doc->margin_stack.size() >= 2) {
            r = doc->margin_stack.back();
            doc->margin_stack.pop_back();
            l = doc->margin_stack.back();
            doc->margin_stack.pop_back();
        }
        Vuz_Set_Margins(doc, l, r);
    } else if (word == "RESETMAXMARGIN") {
        doc->pages[static_cast<std::size_t>(doc->page)].deepest_cm = doc->y_cm;
    } else if (word == "BOOKMARK" && Arguments(words, 2, 1, v)) {
        std::size_t at = line.find("BOOKMARK") + 8;
        Apply_Bookmark(doc, Vuz_To_Int(v[0]), line, at, line_no);
    } else if ((word == "STOREY" || word == "RESTOREY") && Arguments(words, 2, 1, v)) {
        int slot = Slot_Of(doc, v[0], line_no);
        if (slot >= 0) {
            if (word == "STOREY") Store_Position(doc, slot);
            else Restore_Position(doc, slot, line_no);
        }
    } else if (word == "FLAGS" && Arguments(words, 2, 1, v)) {
        doc->flags = Vuz_To_Flags(v[0]);
    } else if (word == "CONVERSION" && Arguments(words, 2, 1, v)) {
        doc->conversion = Vuz_To_Int(v[0]);
    } else if (word == "LAYOUT" && Arguments(words, 2, 1, v)) {
        doc->layout = Vuz_To_Int(v[0]);
    } else if (word == "BREAK") {
        // The mark of an interrupted line: the record readers join or split
        // the line around it; alone it changes nothing.
    } else if (Known_Word(word)) {
        Vuz_Warn(doc, line_no, "Layout-Anweisung mit fehlenden oder falschen Werten übersprungen: \"%s\"",
                 Vuz_Excerpt(line).c_str());
    } else if (Note_Unknown_Word(doc, word)) {
        // Words added after this viewer are skipped as whole lines; each is
        // reported once.
        Vuz_Warn(doc, line_no, "unbekannte Layout-Anweisung übersprungen: \"%s\"", Vuz_Excerpt(line).c_str());
    }
}

// Applies a hand-written layout record; see the header. "#SETYPOS" takes a
// mode and a value: mode 4 goes below the deepest point, 256 moves by the
// value in cm, 768 stores the position in the slot named by the value and
// 1024 goes back to it.
void VuzDirective_Set(VuzDocument* doc, const std::string& keyword, const std::string& args, int line_no) {
    std::vector<double> v;
    if (!Vuz_Numbers(args, &v) || v.empty()) {
        Vuz_Warn(doc, line_no, "%s ohne lesbare Werte übersprungen", keyword.c_str());
        return;
    }
    if (keyword == "#SETFLAGS") {
        doc->flags = Vuz_To_Flags(v[0]);
    } else if (keyword == "#SETMARGINS" && v.size() >= 3) {
        Vuz_Set_Margins(doc, v[1], v[2]);
    } else if (keyword == "#SETYPOS" && v.size() >= 2) {
        int mode = Vuz_To_Int(v[0]);
        if (mode == 4) {
            Below_Deepest(doc);
        } else if (mode == 256) {
            Vuz_Move(doc, v[1]);
        } else if (mode == 768 || mode == 1024) {
            int slot = Slot_Of(doc, v[1], line_no);
            if (slot >= 0) {
                if (mode == 768) Store_Position(doc, slot);
                else Restore_Position(doc, slot, line_no);
            }
        } else {
            Vuz_Warn(doc, line_no, "#SETYPOS mit unbekanntem Modus %d übersprungen", mode);
        }
    } else {
        Vuz_Warn(doc, line_no, "%s nicht verstanden, übersprungen", keyword.c_str());
    }
}
