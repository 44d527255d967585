// Picture-button pop-ups (see picture_popups.h). A pop-up defines its sheet,
// runs one edit and removes the sheet before it returns; only the two
// remembered mouse offsets outlive a call.
//
// Layout of the row pop-up (F the font height of font 0):
//
//   +------------------------------+  y
//   |           title              |  base line at y + F + 6
//   |  [b1] [b2] [b3] ...          |  buttons at y + F + 12, 5 pixels apart
//   +------------------------------+  y + F + button_height + 20
//
// The sheet is 16 pixels wider than the row or the title, whichever is wider.

#include "dialog/picture_popups.h"

#include <cstring>
#include <vector>

#include "base/memory.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"

namespace {

constexpr int kChoseNothing = 99;
constexpr int kGap = 5;

struct Offset {
    int x = 0, y = 0;
    bool set = false;
};
Offset row_offset, column_offset;

// The eye: 35 × 20 pixels, 5 bytes a row, the leftmost pixel in the highest
// bit.
unsigned char kEyeBits[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00,
    0x01, 0xff, 0xf0, 0x00, 0x00, 0x00, 0x00, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xff, 0x83, 0xc0, 0x00, 0x03, 0x00, 0x00, 0xf0, 0x00,
    0x06, 0xff, 0x80, 0x38, 0x00, 0x07, 0xef, 0xe0, 0x00, 0x00, 0x07, 0xef, 0xf8, 0x00, 0x00,
    0x03, 0xad, 0xcc, 0x00, 0x00, 0x01, 0x8f, 0xc6, 0x00, 0x00, 0x00, 0xc7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00, 0x00, 0x0f, 0x00, 0x40, 0x00, 0x00, 0x00, 0xff, 0xc0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
const ButtonPicture kEye{35, 20, 5, kEyeBits};

struct Layout {
    int W = 0, H = 0;
    int title_x = 0, title_y = 0, title_x2 = 0;  // the title and its second stroke
    std::vector<int> bx, by;                     // the buttons, relative to the sheet
    int strip_x1 = 0, strip_y1 = 0, strip_x2 = 0, strip_y2 = 0;
    int first_x = 0, first_y = 0;                // the mouse on first use
    std::vector<int> comment_y;                  // column pop-up: comment base lines
};

Layout Row_Layout(int tw, int F, int bw, int bh, int count) {
    Layout l;
    const int rw = count * bw + (count - 1) * kGap;
    int bx0;
    if (tw > rw + 16) {
        l.W = tw + 16;
        l.title_x = 8;
        bx0 = static_cast<int>((tw + 16 - rw) * 0.5) - 1;
    } else {
        l.W = rw + 16;
        l.title_x = static_cast<int>((rw + 16 - tw) * 0.5);
        bx0 = 7;
    }
    l.title_x2 = l.title_x - 1;
    l.title_y = F + 6;
    l.H = F + bh + 20;
    for (int k = 0; k < count; ++k) {
        l.bx.push_back(bx0 + k * (bw + kGap));
        l.by.push_back(F + 12);
    }
    l.strip_x1 = bx0 + 1;
    l.strip_y1 = F + 12 + 1;
    l.strip_x2 = bx0 + 1 + count * (bw + kGap);
    l.strip_y2 = F + 12 + 1 + bh;
    l.first_x = bx0 + bw / 2;
    l.first_y = F + 12 + bh / 2;
    return l;
}

Layout Column_Layout(int tw, int F, int bw, int bh, int count, const char* comments[]) {
    Layout l;
    l.W = tw > bw + 16 ? tw + 16 : bw + 16;
    for (int k = 0; k < count; ++k) {
        const int cw = comments && comments[k] ? pxQTxX(comments[k]) : 0;
        if (l.W < bw + 21 + cw) l.W = bw + 21 + cw;
    }
    l.H = F + 12 + count * bh + (count - 1) * kGap + 8;
    l.title_x = 8;
    l.title_x2 = 9;
    l.title_y = F + 6;
    for (int k = 0; k < count; ++k) {
        l.bx.push_back(l.W - 8 - bw);
        l.by.push_back(F + 12 + k * (bh + kGap));
        l.comment_y.push_back(F + 12 + k * (bh + kGap) + 1 + (F + bh) / 2);
    }
    l.strip_x1 = l.W - 8 - bw + 1;
    l.strip_y1 = F + 13;
    l.strip_x2 = l.W - 8 + 1;
    l.strip_y2 = F + 12 + count * (bh + kGap) + 1;
    l.first_x = 8 + bw / 2;
    l.first_y = F + 12 + bh / 2;
    return l;
}

void Title(int x, int y, const char* title) {
    if (title == nullptr) return;
    pxFgc(BLACK_CI);
    pxText(x, y, title, static_cast<int>(std::strlen(title)));
}

// The run shared by both pop-ups; font 0 is current throughout (the caller
// selects it and restores the previous font).
int Run_Popup(const Layout& l, int from_x, int from_y, int x, int y, const char* title, int bw, int bh,
              int count, const char* comments[], const char* strip, bool column, Offset* remembered) {
    int x1 = x, y1 = y, x2 = x + l.W, y2 = y + l.H;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    x = x1;
    y = y1;
    Zoom_Rect_Animation(from_x, from_y, from_x + l.W / 2, from_y + l.H / 2, x1, y1, x2, y2);

    ButtonPicture picture{};
    Button_Picture_Init(&picture, bw, bh);
    std::vector<int> buttons(static_cast<std::size_t>(count > 0 ? count : 0), -1);
    // Room for the buttons and the escape area. The escape area comes first,
    // so that a button over it takes its own clicks.
    Define_Prop_Sheet(x, y, x + l.W, y + l.H, 0, 0, "", count + 1, 0);
    Add_Escape_Area_to_PS(x, y, x + l.W, y + l.H, 1, kChoseNothing);
    for (int k = 0; k < count; ++k) {
        buttons[k] = Add_Single_Button_to_PS(x + l.bx[k], y + l.by[k], 1, k + 1, 0, &picture, 0);
        Change_Action_State_PS(buttons[k], 0);
        Reset_Button_Frame(buttons[k]);
        Set_Comment_to_Button_PS(buttons[k], comments ? comments[k] : nullptr);
    }
    Activate_Prop_Sheet();
    // Drawn over the activated sheet, so the sheet's own painting does not
    // cover them; each button keeps what lies over it as its picture.
    Title(x + l.title_x, y + l.title_y, title);
    Title(x + l.title_x2, y + l.title_y, title);
    if (column)
        for (int k = 0; k < count; ++k)
            if (comments && comments[k])
                pxText(x + 8, y + l.comment_y[k], comments[k], static_cast<int>(std::strlen(comments[k])));
    if (count > 0)
        pxDrawTransparentDIB(strip, x + l.strip_x1, y + l.strip_y1, x + l.strip_x2, y + l.strip_y2, 201, -1, 192,
                             192, 192);
    for (int k = 0; k < count; ++k) Snap_Colored_Layout_of_Single_Button(buttons[k]);
    pxFlsh();
    Set_ClickOutsideEvent_to_PS(kChoseNothing);
    const int previous_break = Set_Windows_Break_Button(kChoseNothing);

    if (!remembered->set) {
        remembered->x = l.first_x;
        remembered->y = l.first_y;
    }
    msStCu(x + remembered->x, y + remembered->y);
    pxBuff(pxBuff(-1));
    int result = Edit_Prop_Sheet();
    GetKSVMessage(kMsgPump, nullptr);
    remembered->x = M_XPOS - x;
    remembered->y = M_YPOS - y;
    remembered->set = true;

    // The sheet's settings are the layer's: put them back for the next sheet.
    Set_Windows_Break_Button(previous_break);
    Set_ClickOutsideEvent_to_PS(0);
    if (result == count + 1) result = -1;
    Undefine_Prop_Sheet();
    Mem_Free(&picture.bits);
    return result;
}

}  // namespace

int Button_Picture_Init(ButtonPicture* picture, int width, int height) {
    picture->width = width;
    picture->height = height;
    picture->row_bytes = 0;
    picture->bits = static_cast<unsigned char*>(Mem_Realloc(nullptr, static_cast<size_t>((width + 7) / 8), 1));
    return 0;
}

void Zoom_Rect_Animation(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    int saved = 0;
    pxQFgc(&saved);
    pxFgc(1);
    pxSBop(3);
    for (int k = 0; k <= 6; ++k) {
        const float t = static_cast<float>(k) / 6.0f;
        const int x1 = static_cast<int>(ax1 + (bx1 - ax1) * t), y1 = static_cast<int>(ay1 + (by1 - ay1) * t);
        const int x2 = static_cast<int>(ax2 + (bx2 - ax2) * t), y2 = static_cast<int>(ay2 + (by2 - ay2) * t);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            if (pass == 0) {
                pxFlsh();
                KSVSleep(10);
            }
        }
    }
    pxFgc(saved);
    pxSBop(0);
}

int Picture_Button_Row_Popup(int from_x, int from_y, int x, int y, const char* title, int button_width,
                             int button_height, int count, const char* comments[], const char* strip) {
    Pop_RFont(0);
    const int tw = title ? pxQTxX(title) : 0;
    const Layout l = Row_Layout(tw, RFONT_HEIGHT, button_width, button_height, count);
    const int result = Run_Popup(l, from_x, from_y, x, y, title, button_width, button_height, count, comments,
                                 strip, false, &row_offset);
    Push_RFont();
    return result;
}

int Picture_Button_Column_Popup(int from_x, int from_y, int x, int y, const char* title, int button_width,
                                int button_height, int count, const char* comments[], const char* strip) {
    Pop_RFont(0);
    const int tw = title ? pxQTxX(title) : 0;
    const Layout l = Column_Layout(tw, RFONT_HEIGHT, button_width, button_height, count, comments);
    const int result = Run_Popup(l, from_x, from_y, x, y, title, button_width, button_height, count, comments,
                                 strip, true, &column_offset);
    Push_RFont();
    return result;
}

int Add_Visual_Check_Button(int x, int y, int id) {
    const int button = Add_Single_Button_to_PS(x, y, 1, id, 0, &kEye, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

void Picture_Popups_Reset() { row_offset = column_offset = Offset{}; }
