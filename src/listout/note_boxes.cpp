// Note boxes (see note_boxes.h).
//
// The tables (open flags, layouts, counts, widest line, the lines) are made
// on first use. Lines are numbered over text and empty lines together; the
// text and empty counts are kept apart because the box height weighs them
// differently.

#include "listout/note_boxes.h"

#include <cstdarg>
#include <cstring>
#include <memory>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/list_layout.h"
#include "listout/list_text_lines.h"
#include "listout/print_stream.h"
#include "listout/tab_layout.h"
#include "platform/listlib/listlib.h"

namespace {

// Collects lines of notes per category and writes them out as tab columns, caption lines or a text
// block, on request inside a drawn frame. A category has to be opened before lines are added;
// writing closes it, while its counts and widest line can still be queried until it is opened
// again. The counts and the width gathered while adding give the frame its size, so the frame can
// be drawn before the text. The state is the single record g, whose column positions are shared
// between the categories.
constexpr int kLineSize = 300;  // 299 characters
// The blank test reads no further than this many characters, so a text with 99 leading spaces
// counts as blank whatever follows.
constexpr int kBlankTest = 99;
constexpr double kInset = 0.3;  // cm from the frame to the lines

struct Category {
    int open = 0;
    // 1 is plain lines; 2 and 3 are the column layouts, in which successive text lines are the
    // cells of a row.
    int layout = 1;
    int text_count = 0;
    int empty_count = 0;
    int widest = 0;
    char lines[kVuzNoteLines][kLineSize] = {};
};

struct NoteBoxes {
    std::unique_ptr<Category[]> categories;  // null until first use
    double x1 = 50.0, x2 = 50.0, x3 = -1.0;
};

NoteBoxes g;

bool Valid(int c) { return c >= 0 && c < kVuzNoteCategories; }

// Value-initialised, so every category starts closed with layout 1 and empty lines.
Category* Tables() {
    if (!g.categories) g.categories = std::make_unique<Category[]>(kVuzNoteCategories);
    return g.categories.get();
}

// Null for a closed category as well as for a bad number; the range is tested before the index is
// used.
Category* Open_Category(int c) {
    if (!g.categories || !Valid(c) || !g.categories[c].open) return nullptr;
    return &g.categories[c];
}

bool Is_Blank(const char* text) {
    const size_t n = strnlen(text, kBlankTest);
    for (size_t i = 0; i < n; ++i)
        if (text[i] != ' ') return false;
    return true;
}

int Line_Count(const Category& cat) { return cat.text_count + cat.empty_count; }

// Makes the tables even for an invalid category. The layout is not touched here; the column
// variants set it after this call.
void Open(int c) {
    Category* t = Tables();
    if (!Valid(c)) return;
    t[c].open = 1;
    t[c].text_count = 0;
    t[c].empty_count = 0;
    t[c].widest = 0;
}

void Write_Tab_Columns(Category& cat, FILE* stream) {
    if (cat.layout == 2) VuzWrt_TabLayout2(g.x1, g.x2);
    else VuzWrt_TabLayout3(g.x1, g.x2, g.x3);
    for (int k = 0; k < Line_Count(cat); ++k) {
        // A blank line takes no cell but adds 0.19 cm, the same amount the box height allows for
        // it in these layouts.
        if (Is_Blank(cat.lines[k])) VuzWrt_AddSpaceBefore(0.19);
        else VuzWrt_TabCell(stream, "%s", cat.lines[k]);
    }
    VuzWrt_TabLayoutEnd(stream);
    // The column layout holds for one output; the height formula depends on it, so measure before
    // writing.
    cat.layout = 1;
}

void Write_Caption_Lines(const Category& cat, FILE* stream) {
    for (int k = 0; k < Line_Count(cat); ++k) {
        const char* line = cat.lines[k];
        if (line[0] == '+') {
            if (Is_Blank(line + 1)) VuzWrt_CaptionLine(stream, "%s", "");
        } else if (Is_Blank(line)) {
            VuzWrt_CaptionLine(stream, "%s", "");
        } else {
            VuzWrt_CaptionLine(stream, "%s", line);
        }
    }
}

void Write_Block(const Category& cat, int style, FILE* stream) {
    Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int k = 0; k < Line_Count(cat); ++k) {
        const char* line = cat.lines[k];
        // A leading "+" marks a continuation: the sign is dropped and the text indented to stand
        // under the text of the line before, without a new bullet, number or arrow.
        const bool continued = line[0] == '+';
        const char* text = continued ? line + 1 : line;
        if (Is_Blank(text)) {
            Stream_Printf(stream, " \n");
        } else if (style == 1) {
            if (continued) Stream_Printf(stream, "   %s\n", text);
            else Stream_Printf(stream, cp850(" " MARKUP_SUP "o" MARKUP_REGULAR " %s\n"), text);
        } else if (style == 2) {
            // The number is the line index, so continuations and blanks use one up: "A", "+b", "C"
            // gives 0 A, an indented b, then 2 C.
            if (continued) Stream_Printf(stream, "    %s\n", text);
            else Stream_Printf(stream, " %2d %s\n", k, text);
        } else if (style == 3) {
            if (continued) Stream_Printf(stream, "     %s !\n", text);
            else Stream_Printf(stream, " >>> %s !\n", text);
        } else {
            Stream_Printf(stream, " %s\n", text);
        }
    }
    Stream_Printf(stream, "#END_OF_TEXT\n");
}

}  // namespace

// Frees the tables and restores the default column positions; categories must then be opened anew.
void VuzWrt_ResetNotes() { g = NoteBoxes{}; }

void VuzWrt_NotesOpen(int category) { Open(category); }

void VuzWrt_NotesOpen2Col(int category, double x1, double x2) {
    Open(category);
    if (!Valid(category)) return;
    g.categories[category].layout = 2;
    g.x1 = x1;
    g.x2 = x2;
}

void VuzWrt_NotesOpen3Col(int category, double x1, double x2, double x3) {
    Open(category);
    if (!Valid(category)) return;
    g.categories[category].layout = 3;
    g.x1 = x1;
    g.x2 = x2;
    g.x3 = x3;
}

int VuzWrt_NotesIsOpen(int category) { return Open_Category(category) != nullptr; }

void VuzWrt_NotesAdd(int category, const char* format, ...) {
    Category* cat = Open_Category(category);
    // Lines for a closed or full category are dropped silently.
    if (!cat || Line_Count(*cat) >= kVuzNoteLines) return;
    char* line = cat->lines[Line_Count(*cat)];
    line[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(line, kLineSize, format, args);
    va_end(args);
    // The format decides, not the formatted result: "%s" with an empty argument counts as a text
    // line. A null format gives an empty line.
    if (Is_Blank(format ? format : "")) {
        ++cat->empty_count;
        return;
    }
    const int t = ++cat->text_count;
    const int length = MT_String_Length(line);
    int candidate = -1;
    if (cat->layout == 2) {
        // Only the cell completing a row can set the width, as its column position plus its
        // length, cut to an integer: length 10 at x2 = 12.5 gives 22.
        if (t % 2 == 0) candidate = static_cast<int>(length + g.x2);
    } else if (cat->layout == 3) {
        if (t % 3 == 0) candidate = static_cast<int>(length + g.x3);
    } else {
        candidate = length;
    }
    if (candidate >= 0 && candidate >= cat->widest) cat->widest = candidate;
}

const char* VuzWrt_NotesLine(int category, int i) {
    const Category* cat = Open_Category(category);
    // The limit is the table size, not the line count, so an index past the last added line
    // returns whatever that slot holds.
    if (!cat || i < 0 || i >= kVuzNoteLines) return "?????";
    return cat->lines[i];
}

int VuzWrt_NotesLineCount(int category) {
    if (!g.categories || !Valid(category)) return 0;
    return Line_Count(g.categories[category]);
}

void VuzWrt_NotesDropLines(int category, int n) {
    if (!g.categories || !Valid(category) || n <= 0) return;
    Category& cat = g.categories[category];
    // Lowers the text count by at most its own value: 5 text lines less 3 leave 2, less 9 leave 0.
    // The empty count and the widest line stay.
    cat.text_count -= n < cat.text_count ? n : cat.text_count;
}

int VuzWrt_NotesWidest(int category) {
    if (!g.categories || !Valid(category)) return 0;
    return g.categories[category].widest;
}

void VuzWrt_NotesWrite(int category, int style, FILE* stream) {
    Category* cat = Open_Category(category);
    if (!cat) return;
    if (stream) {
        if (cat->layout == 2 || cat->layout == 3) Write_Tab_Columns(*cat, stream);
        else if (style == 4) Write_Caption_Lines(*cat, stream);
        else Write_Block(*cat, style, stream);
    }
    // Closed even without a stream, so a run that prints nothing leaves the same open state.
    cat->open = 0;
}

double VuzWrt_NotesBoxHeight(int category, int compact) {
    if (!g.categories || !Valid(category)) return 0.0;
    const Category& cat = g.categories[category];
    const double l = compact ? 0.286 : 0.38;
    const double t = cat.text_count;
    const double e = cat.empty_count;
    if (cat.layout == 2) return (t / 2.0 + 0.8) * l + 0.19 * e;
    if (cat.layout == 3) return (t / 3.0 + 0.8) * l + 0.19 * e;
    // Text lines plus 0.8 of a line, with blanks added separately: 4 text lines and 1 blank, not
    // compact, give 4.8 * 0.38 + 0.38 = 2.204 cm.
    return (t + 0.8) * l + 0.38 * e;
}

void VuzWrt_NotesBox(FILE* stream, int category, int compact, double width) {
    Category* cat = Open_Category(category);
    if (!cat) return;
    const double H = VuzWrt_NotesBoxHeight(category, compact);
    // The automatic width also holds the lines' inset on both sides, so the
    // widest line stays inside the frame.
    if (width < 0.0) width = cat->widest * 0.18 + 2.0 * kInset;
    VUZ_reserveSpaceCM(stream, static_cast<float>(H + 0.5));
    if (!stream) {
        cat->open = 0;
        return;
    }
    // The position is kept before the frame is drawn and restored after it, so that the lines
    // start from the frame's top. A negative slot means there is nothing to restore.
    const int slot = VuzWrt_StoreYPos(stream);
    VuzGraf_BeginUniform(stream, 0.0, 0.0, width, H, 1.0, 0.0, nullptr);
    VuzGraf_Rectangle(0.0, 0.0, width, H);
    Stream_Printf(stream, " -1\n");
    if (slot >= 0) VuzWrt_RestoreYPos(stream, slot);
    VUZ_setYPositionCM(stream, 1, 0.2f);
    const double left = VuzWrt_GetLeftMargin();
    VuzWrt_SetLeftMargin(stream, left + kInset);
    // Style 4 selects caption lines for the compact box; a column layout takes precedence over
    // either style. This call also closes the category.
    VuzWrt_NotesWrite(category, compact ? 4 : 0, stream);
    VuzWrt_SetLeftMargin(stream, left);
}

void VuzWrt_NotesPrint(FILE* stream, int category, double width) {
    // Without a stream the category stays open here, whereas VuzWrt_NotesBox itself would close
    // it.
    if (stream) VuzWrt_NotesBox(stream, category, 0, width);
}

void VuzWrt_NotesPrintCompact(FILE* stream, int category, double width) {
    if (stream) VuzWrt_NotesBox(stream, category, 1, width);
}
