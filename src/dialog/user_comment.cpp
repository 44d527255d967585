// The user's comment (see user_comment.h).
//
// Printing: the comment is one paragraph of the printed list in the screen
// font 4096, broken into lines by the wrapped-text writer (675 pixels wide,
// 600 beside the logo). The logo variant draws the comment logo of the
// list's symbol font as a small graphic block, indents the paragraph by
// 1.4 cm beside it and goes back to the old margins afterwards.

#include "dialog/user_comment.h"

#include <cstring>
#include <string>

#include "base/tool_file.h"
#include "dialog/view_area.h"
#include "dialog/wrapped_text.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/window/fonts.h"

namespace {
constexpr int kCommentFont = 4096;
constexpr unsigned kCommentFlags = 0x1000000 | 0x8000000 | 512;
constexpr unsigned kCommentEndFlag = 0x2000000;

bool Has_Content(const char* comment) {
    return comment != nullptr && *comment != '\0' && std::strcmp(comment, " ") != 0 &&
           std::strcmp(comment, "\n") != 0;
}

void Print_Comment_Paragraph(FILE* list, const char* comment, int wrap_width) {
    VUZ_setFlags(list, kCommentFlags);
    Set_Wrap_Width(wrap_width);
    Pop_RFont(kCommentFont);
    VuzWrt_ResetParaFormat();
    Write_Wrapped_Text(list, comment);
    VuzWrt_SetParaFlag2000();
    VuzWrt_EndText(list);
    Push_RFont();
    VUZ_setFlags(list, kCommentEndFlag);
}
}  // namespace

char* Edit_User_Comment(char* comment, const char* /*title*/) { return comment; }

void Add_Wrapped_Text_To_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                              int line_height) {
    if (text == nullptr || y == nullptr || View_Area(area) == nullptr) return;
    Pop_RFont(font);
    const char* p = text;
    while (*p == '\n') {
        *y += line_height;
        ++p;
    }
    while (*p != '\0') {
        const int length = Wrapped_Line_Length(p, width);
        const std::string line(p, static_cast<size_t>(length));
        Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
        *y += line_height;
        p += length;
        if (*p == '\n') {
            ++p;
            while (*p == '\n') {
                *y += line_height;
                ++p;
            }
        }
    }
    Push_RFont();
}

void Print_User_Comment(FILE* list, const char* comment) {
    if (list == nullptr || !Has_Content(comment)) return;
    Print_Comment_Paragraph(list, comment, 675);
}

void Print_User_Comment_With_Logo(FILE* list, const char* comment) {
    if (list == nullptr || !Has_Content(comment)) return;
    VUZ_storeYPosition(list, 1);
    Stream_Printf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
    Stream_Printf(list, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    VUZ_pushMargins(list);
    VUZ_setMarginsCM(list, 1, 1.4f, 0.0f);
    VUZ_restoreYPosition(list, 1);
    Print_Comment_Paragraph(list, comment, 600);
    VUZ_popMargins(list, 0x100000);
    VUZ_setYPositionCM(list, 4, 0.0f);
}

void Reset_User_Comment() {}
