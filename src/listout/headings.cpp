// Chapter headings and bookmarks (see headings.h).
//
// Invariants:
//   - counters[i] is the current number of level i + 1; a heading of level L
//     sets the counters of the levels below L to 0;
//   - last_bookmarked is the level of the innermost nesting bookmark that is
//     open (-1 or 0: none); the bookmarks of the levels 1 to last_bookmarked
//     are open, one each, innermost last;
//   - user texts are formatting arguments only, never formats.

#include "listout/headings.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/list_layout.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kLevels = 6;
constexpr int kMaxText = 254;
constexpr int kOlderLayoutVersion = 334;
constexpr int kBookmarkNest = 16;
constexpr int kBookmarkClose = 17;
constexpr int kBookmarkAnchor = 15;
constexpr int kNoBookmark = -1;  // render without any bookmark

struct HeadingState {
    int counters[kLevels] = {};
    int number_depth = 3;
    int styles[kLevels] = {1, 1, 1, 1, 1, 1};
    double widths[kLevels] = {};
    bool plain = false;
    bool no_numbers = false;
    int last_bookmarked = -1;
    int bookmark_depth = 2;
    int nesting_depth = 3;
    int print_switch = 1;
    char number_text[100] = "???";
};

HeadingState g;

double Width_For_Style(int style) { return style == 1 ? 0.28 : 0.48; }

void Recompute_Widths() {
    for (int i = 0; i < kLevels; ++i) g.widths[i] = Width_For_Style(g.styles[i]);
}

int Clamp_Level(int level) { return std::clamp(level, 1, kLevels); }

std::string Format_Text(const char* format, va_list args) {
    char text[kMaxText + 1];
    if (!format || std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    return text;
}

bool Numbers_Printed() { return !g.no_numbers; }

// The number column: the widths of the numbered levels and a gap after them.
double Number_Column_Width() {
    if (!Numbers_Printed() || g.plain) return 0.0;
    const int depth = std::clamp(g.number_depth, 1, kLevels);
    double w = 0.0;
    for (int i = 0; i < depth; ++i) w += g.widths[i];
    if (depth == 3) w += 0.3;
    else if (depth == 4) w += 0.2;
    else w += 0.35;
    return w;
}

std::string Number_Of_Level(int level) {
    std::string number;
    for (int i = 0; i < level; ++i) number += std::to_string(g.counters[i]) + ".";
    return number;
}

void Count(int level) {
    g.number_depth = std::max({g.number_depth, 1, level});
    ++g.counters[level - 1];
    for (int i = level; i < kLevels; ++i) g.counters[i] = 0;
}

struct HeadingTexts {
    std::string line;      // marker, number, separator, text (at most 254 characters)
    std::string bookmark;  // marker, number, blank, text
    std::vector<std::string> number_parts;
};

HeadingTexts Heading_Texts(int level, const std::string& text) {
    HeadingTexts t;
    if (!Numbers_Printed()) {
        t.line = text;
        t.bookmark = text;
        return t;
    }
    const std::string number = Number_Of_Level(level);
    std::snprintf(g.number_text, sizeof g.number_text, "%s", number.c_str());
    for (int i = 0; i < level; ++i) t.number_parts.push_back(std::to_string(g.counters[i]) + ".");
    const std::string marker = {kMarkupEscape, kMarkupNumberMark};
    const std::string separator = g.plain ? std::string(" ") : std::string{kMarkupEscape, kMarkupTab};
    t.line = marker + number + separator + text;
    if (t.line.size() > static_cast<size_t>(kMaxText)) t.line.resize(kMaxText);
    t.bookmark = marker + number + " " + text;
    return t;
}

void Set_Bookmark(FILE* stream, int code, int level, const std::string& text, bool* written) {
    *written = false;
    if (code == kNoBookmark || level > g.bookmark_depth) return;
    VUZ_setBookmark(stream, code, text.c_str());
    *written = true;
}

void Render_Paragraph_Layout(FILE* stream, int level, int code, const std::string& text) {
    Count(level);
    const bool first_level = level == 1;
    const bool print = g.print_switch != 0;
    if (print) {
        if (!g.plain) VUZ_setMarginsCM(stream, 1, 0.0f, static_cast<float>(VuzWrt_GetRightMargin()));
        VUZ_setYPositionCM(stream, 1, 0.254f);
        VUZ_reserveSpaceCM(stream, 3.0f);
    }
    const HeadingTexts t = Heading_Texts(level, text);
    const double w = Number_Column_Width();
    bool bookmarked = false;
    Set_Bookmark(stream, code, level, t.bookmark, &bookmarked);
    if (!print) return;

    VuzWrt_SetParaMode(first_level ? 5 : 4);
    if (Numbers_Printed() && !g.plain) VuzWrt_SetTabs(17, nullptr, &w, 1);
    if (first_level) {
        VuzWrt_Printf(stream, "%s\n", t.line.c_str());
        VuzWrt_AddSpaceBefore(0.1);
        VuzWrt_EndText(stream);
        VUZ_setYPositionCM(stream, 1, 0.1f);
    } else {
        VuzWrt_Printf(stream, "%c%c%s%c%c\n", kMarkupEscape, kMarkupHeading, t.line.c_str(), kMarkupEscape, kMarkupRegular);
        VuzWrt_EndText(stream);
    }
    if (!g.plain) VuzWrt_SetLeftMargin(stream, w);
}

// One text command of the older layout; bold texts are written four times,
// shifted by 0.01 cm.
void Older_Text(FILE* stream, double x, double y, const std::string& text, bool bold) {
    const double shifts[][2] = {{0.0, 0.0}, {0.01, 0.0}, {0.0, 0.01}, {0.01, 0.01}};
    const int times = bold ? 4 : 1;
    // The delimiter bytes inside the text would end its token early.
    std::string token = text;
    for (char& c : token) {
        if (c == kNameOpen) c = '<';
        if (c == kNameClose) c = '>';
    }
    for (int i = 0; i < times; ++i) {
        Stream_Printf(stream, " 2 %lf %lf %c%s%c\n", x + shifts[i][0], y + shifts[i][1], kNameOpen, token.c_str(),
                      kNameClose);
    }
}

void Render_Older_Layout(FILE* stream, int level, int code, const std::string& text) {
    Count(level);
    const bool first_level = level == 1;
    const bool bold = level == 2 || level == 3;
    const int mode = first_level ? 5 : 4;
    VUZ_setMarginsCM(stream, 1, 0.0f, static_cast<float>(VuzWrt_GetRightMargin()));
    VUZ_reserveSpaceCM(stream, 3.0f);
    const HeadingTexts t = Heading_Texts(level, text);
    const double w = Number_Column_Width();
    const double y = first_level ? 0.2 : 0.1;

    Stream_Puts(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Stream_Printf(stream, "%d\n", -1);
    Stream_Printf(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, first_level ? 0.8 : 0.7);
    Stream_Printf(stream, " 7 %d\n", mode);
    if (Numbers_Printed() && !g.plain) {
        for (size_t i = 0; i < t.number_parts.size(); ++i) {
            Older_Text(stream, static_cast<double>(i) * g.widths[i], y, t.number_parts[i], bold);
        }
        Older_Text(stream, w, y, text, bold);
    } else {
        const std::string whole = Numbers_Printed() ? std::string(g.number_text) + " " + text : text;
        Older_Text(stream, 0.0, y, whole, bold);
    }
    Stream_Puts(stream, " -1\n");
    bool bookmarked = false;
    Set_Bookmark(stream, code, level, t.bookmark, &bookmarked);
    if (bookmarked) VUZ_setBookmark(stream, kBookmarkAnchor, "");
    VUZ_setYPositionCM(stream, 1, -0.6f);
    VuzWrt_SetLeftMargin(stream, g.plain ? 0.0 : w);
}

void Render(FILE* stream, int level, int code, const std::string& text) {
    const int L = std::min(level, kLevels);
    if (VuzGraf_FormatVersion() > kOlderLayoutVersion) Render_Paragraph_Layout(stream, L, code, text);
    else Render_Older_Layout(stream, L, code, text);
}

// The bold paragraph of a level-0 heading.
void Level_Zero(FILE* stream, const std::string& text) {
    VUZ_setYPositionCM(stream, 1, 0.114f);
    VuzWrt_SetParaMode(4);
    VuzWrt_Printf(stream, "%c%c%s%c%c\n", kMarkupEscape, kMarkupHeading, text.c_str(), kMarkupEscape, kMarkupRegular);
    VuzWrt_EndText(stream);
}

void After_Render(FILE* stream, int level) {
    if (level == 1 && (g.print_switch || VuzGraf_FormatVersion() <= kOlderLayoutVersion))
        VUZ_setYPositionCM(stream, 1, -0.19f);
}

void Nesting_Heading(FILE* stream, int level, const std::string& text) {
    if (level == 0) {
        Level_Zero(stream, text);
        return;
    }
    const int limit = std::min(g.bookmark_depth - 1, g.nesting_depth);
    int code = 0;
    if (level <= limit) {
        const int closes = g.last_bookmarked >= level ? g.last_bookmarked - level + 1 : 0;
        for (int i = 0; i < closes; ++i) VUZ_setBookmark(stream, kBookmarkClose, nullptr);
        g.last_bookmarked = level;
        code = kBookmarkNest;
    }
    Render(stream, level, code, text);
    After_Render(stream, level);
}

void Plain_Heading(FILE* stream, int level, int code, const std::string& text) {
    if (level == 0) {
        Level_Zero(stream, text);
        return;
    }
    Render(stream, level, code, text);
    After_Render(stream, level);
}

}  // namespace

void VuzWrt_InitHeadings(int levels, int style, unsigned flags) {
    for (int& c : g.counters) c = 0;
    g.number_depth = std::min(levels, kLevels);
    for (int& s : g.styles) s = style;
    Recompute_Widths();
    g.plain = (flags & 1u) != 0;
    g.no_numbers = (flags & 2u) != 0;
    g.last_bookmarked = -1;
}

void VuzWrt_SetBookmarkDepth(int depth) { g.bookmark_depth = depth; }
void VuzWrt_SetNumberingDepth(int depth) { g.nesting_depth = depth; }

void VuzWrt_Heading(FILE* stream, int level, const char* format, ...) {
    if (!stream || level < 0) return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    Nesting_Heading(stream, level, text);
}

void VuzWrt_HeadingEx(FILE* stream, int level, int bookmark_code, const char* format, ...) {
    if (!stream || level < 0) return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    Plain_Heading(stream, level, bookmark_code, text);
}

void VuzWrt_HeadingNoBookmark(FILE* stream, int level, const char* format, ...) {
    if (!stream || level < 0) return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    Plain_Heading(stream, level, kNoBookmark, text);
}

void VuzWrt_HeadingBookmarkOnly(FILE* stream, int level, const char* format, ...) {
    if (!stream || level < 0) return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    const int saved = g.print_switch;
    g.print_switch = 0;
    Nesting_Heading(stream, level, text);
    g.print_switch = saved;
}

// Closes every open nesting bookmark; afterwards none is open, so the next
// heading closes nothing twice.
void VuzWrt_CloseBookmarks(FILE* stream) {
    if (!stream) return;
    for (int i = 0; i < g.last_bookmarked; ++i) VUZ_setBookmark(stream, kBookmarkClose, nullptr);
    if (g.last_bookmarked > 0) g.last_bookmarked = -1;
}

int VuzWrt_GetChapterCounter(int level) { return g.counters[Clamp_Level(level) - 1]; }

int VuzWrt_SetChapterCounter(int level, int value) {
    const int L = Clamp_Level(level);
    g.counters[L - 1] = value;
    return L;
}

int VuzWrt_NextChapterCounter(int level) {
    const int L = Clamp_Level(level);
    ++g.counters[L - 1];
    return L;
}

void VuzWrt_SetHeadingStyles(const int styles[]) {
    if (!styles) return;
    const int depth = std::clamp(g.number_depth, 0, kLevels);
    for (int i = 0; i < depth; ++i) g.styles[i] = styles[i];
    Recompute_Widths();
}

const char* VuzWrt_HeadingNumberText() { return g.no_numbers ? nullptr : g.number_text; }

void VuzWrt_NumbersOff() { g.no_numbers = true; }
void VuzWrt_NumbersOn() { g.no_numbers = false; }

void VuzWrt_ResetHeadings() { g = HeadingState{}; }
