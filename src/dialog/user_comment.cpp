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

#include "base/memory.h"
#include "base/stream_print.h"
#include "dialog/text_block.h"
#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "listout/wrapped_text.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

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

// --- the comment sheet ------------------------------------------------------
// Codes of the sheet's elements; the view area answers kViewAreaEventCode.
namespace {
constexpr int kCommentClosed = 2;
constexpr int kCommentCancel = 21;
constexpr int kCommentOk = 23;
constexpr int kCommentCapacity = 5000;
constexpr int kSheetWidth = 600;
constexpr int kSheetHeight = 400;

bool centre_known = false;
int centre_x = 0, centre_y = 0;

// A press that ended the text box's editing (on OK, say) was taken by the
// box and is still held: it goes back into the queue as a click where it
// happened, so that the sheet acts on it as on any click. A release already
// queued behind it finds no press and changes nothing.
void Hand_On_Held_Press() {
    if (!M_LEFT) return;
    ScreenEvent e;
    e.x = M_XPOS;
    e.y = M_YPOS;
    e.button = 1;
    e.kind = ScreenEvent::ButtonPress;
    Post_Screen_Event(e);
    e.kind = ScreenEvent::ButtonRelease;
    Post_Screen_Event(e);
    M_LEFT = 0;
}

void Build_Comment_Items(int area, int width, int height, char* buffer, int capacity) {
    const int cream = Nearest_RGB_Color(255, 251, 240);
    Clear_View_Area(area);
    Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, cream);
    Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, BLACK_CI, 0);
    Add_Text_Box_to_View_Area(area, 5, 76, width - 5, height - 5, buffer, capacity, BLACK_CI, WHITE_CI, 1, nullptr);
    Update_View_Area(area);
}
}  // namespace

char* Edit_User_Comment(char* comment, const char* title) {
    int width = kSheetWidth, height = kSheetHeight;
    if (NPIXEL_X() < 650) width = NPIXEL_X() - 50;
    if (height > NPIXEL_Y() - 50) height = NPIXEL_Y() - 50;
    if (!centre_known) {
        centre_x = NPIXEL_X() / 2;
        centre_y = NPIXEL_Y() / 2;
        centre_known = true;
    }
    int x1 = centre_x - width / 2, y1 = centre_y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = (x1 + x2) / 2;
    centre_y = (y1 + y2) / 2;

    // The box's buffer: the comment with the line end a box ends with.
    const int length = comment ? static_cast<int>(std::strlen(comment)) : 0;
    const int capacity = 4 * length > kCommentCapacity ? 4 * length : kCommentCapacity;
    char* buffer = Alloc_Text_Copy(comment, capacity);
    if (buffer == nullptr) return comment;
    const int used = static_cast<int>(std::strlen(buffer));
    if ((used == 0 || buffer[used - 1] != '\n') && used < capacity) buffer[used] = '\n';

    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 16, 0) < 0) {
        Free_Text(buffer);
        return comment;
    }
    // The buttons stand in a strip under the area, where its painting never
    // covers them.
    const int area = Define_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 38, 0, 0);
    Add_Single_Button_to_PS(x2 - 125, y2 - 31, 1, kCommentCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x2 - 85, y2 - 31, "USER_COMMENT");
    Add_Single_Button_to_PS(x2 - 45, y2 - 31, 1, kCommentOk, 0, SYMBOLIC_OK_RASTER, 0);
    const int old_break = Set_Windows_Break_Button(kCommentClosed);
    Activate_Prop_Sheet();
    if (area >= 0) {
        Set_View_Area_Colour(area, Nearest_RGB_Color(255, 251, 240));
        Build_Comment_Items(area, x2 - x1 - 10, y2 - y1 - 72, buffer, capacity);
    }

    char* result = comment;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCommentClosed || code == kCommentCancel) break;
        if (code == kCommentOk) {
            // The line end the box keeps at the text's end is not part of the comment.
            const int n = static_cast<int>(std::strlen(buffer));
            if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
            char* copy = Mem_Strdup(buffer);
            if (copy != nullptr) {
                Mem_Free(&comment);
                result = copy;
            }
            break;
        }
        if (code == kViewAreaEventCode && area >= 0) {
            Handle_View_Area_Event(area);
            Hand_On_Held_Press();
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x += dx;
    centre_y += dy;
    Set_Windows_Break_Button(old_break);
    Free_Text(buffer);
    if (area >= 0) Delete_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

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

void Reset_User_Comment() { centre_known = false; }
