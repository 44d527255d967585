// What the screen's modules share inside the window layer (not for callers):
// the drawing state, the surface's pixels, and the hooks through which the
// window backend learns that the screen changed.
//
// Invariants: the surface exists from the first call that needs it until
// Screen_Reset makes a new one; it is RGB24, so a pixel's low 24 bits are its
// RGB (the high byte is not used).

#ifndef GK_PLATFORM_WINDOW_SCREEN_INTERNAL_H
#define GK_PLATFORM_WINDOW_SCREEN_INTERNAL_H

#include <cairo.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/screen.h"

struct DrawState {
    int foreground = 0;
    int background = 1;
    int operation = 0;  // 0 normal, 3 exclusive-or
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;
    int line_style = 0;
    unsigned user_line = 0;
    bool user_line_on = false;
    bool fill_pattern_on = false;
    int fill_rows[16] = {};
    int buffering = -1;
};

DrawState& Draw_State();
void Draw_State_Reset();

// Cuts the surface to at most max_w x max_h pixels (each side at least 64),
// a fresh surface when it changes. For the window backend while the window
// opens, before anything is drawn: a window manager's frame and panels leave
// less room than the screen, and the whole sheet must be visible.
void Screen_Fit_Within(int max_w, int max_h);

// The pixels of the surface, its stride in 32-bit words.
std::uint32_t* Screen_Pixels(int* stride);
// After writing pixels directly: tells the window the rectangle (inclusive,
// clipped by the callee) changed.
void Screen_Pixels_Changed(int x1, int y1, int x2, int y2);
// Tells the window the rectangle changed.
void Screen_Damage(int x1, int y1, int x2, int y2);
// Shows what was drawn now (the window backend; nothing headless).
void Screen_Show_Now();

// RGB (0xRRGGBB) of a palette index; black for an unknown index.
std::uint32_t Colour_Rgb(int colour);

// The pixel writer of one primitive: flushes the surface at the start and
// reports the touched rectangle at the end.
class Painter {
public:
    Painter() {
        pixels_ = Screen_Pixels(&stride_);
        width_ = NPIXEL_X();
        height_ = NPIXEL_Y();
        cx1_ = std::max(0, Draw_State().clip_x1);
        cy1_ = std::max(0, Draw_State().clip_y1);
        cx2_ = std::min(width_ - 1, Draw_State().clip_x2);
        cy2_ = std::min(height_ - 1, Draw_State().clip_y2);
        rgb_ = Colour_Rgb(Draw_State().foreground);
        xor_ = Draw_State().operation == 3;
    }
    ~Painter() {
        if (touched_) Screen_Pixels_Changed(tx1_, ty1_, tx2_, ty2_);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Set_Rgb(std::uint32_t rgb) { rgb_ = rgb; }
    bool Inside(int x, int y) const { return x >= cx1_ && x <= cx2_ && y >= cy1_ && y <= cy2_; }
    void Put(int x, int y) { Put_Rgb(x, y, rgb_); }
    void Put_Rgb(int x, int y, std::uint32_t rgb) {
        if (!Inside(x, y)) return;
        std::uint32_t& p = pixels_[y * stride_ + x];
        p = xor_ ? ((p ^ rgb) & 0xFFFFFF) : rgb;
        Touch(x, y);
    }
    // A pixel of a filled figure: the fill pattern decides.
    void Put_Fill(int x, int y) {
        if (Draw_State().fill_pattern_on) {
            const int row = Draw_State().fill_rows[((y % 16) + 16) % 16] & 0xFFFF;
            if (((row >> (15 - (((x % 16) + 16) % 16))) & 1) == 0) return;
        }
        Put(x, y);
    }
    void Span(int x1, int x2, int y) {
        if (y < cy1_ || y > cy2_) return;
        for (int x = std::max(x1, cx1_); x <= std::min(x2, cx2_); ++x) Put_Fill(x, y);
    }
    int clip_x1() const { return cx1_; }
    int clip_y1() const { return cy1_; }
    int clip_x2() const { return cx2_; }
    int clip_y2() const { return cy2_; }

private:
    void Touch(int x, int y) {
        if (!touched_) {
            tx1_ = tx2_ = x;
            ty1_ = ty2_ = y;
            touched_ = true;
            return;
        }
        tx1_ = std::min(tx1_, x);
        tx2_ = std::max(tx2_, x);
        ty1_ = std::min(ty1_, y);
        ty2_ = std::max(ty2_, y);
    }

    std::uint32_t* pixels_;
    int stride_ = 0, width_ = 0, height_ = 0;
    int cx1_, cy1_, cx2_, cy2_;
    std::uint32_t rgb_;
    bool xor_ = false;
    bool touched_ = false;
    int tx1_ = 0, ty1_ = 0, tx2_ = 0, ty2_ = 0;
};


// The font families of the screen's texts: the cells of pxText and pxBTxt
// (screen_text.cpp) and the graphic texts of the canvas (canvas_calls.cpp).
// Each byte is drawn as its character of font_chars.h.
inline constexpr const char* kScreenFontFamily = "DejaVu Sans Mono";
inline constexpr const char* kGraphicTextFamily = "DejaVu Sans";

// The input queue as the sheets read it: takes the next event (mouse events
// refresh M_*), peeks at it, drops a key left queued earlier (by serial),
// reports a pending close of the window (once), runs the loop once.
struct ScreenEvent;
bool Take_Screen_Event(ScreenEvent* out);
const ScreenEvent* Peek_Screen_Event();
void Drop_Key_Event(unsigned long serial);
bool Take_Close_Request();
void Wait_For_Input(int timeout_ms);

// The frame's close callback, asked when the window is closed outside a
// sheet's edit: true lets the window close.
bool Screen_Close_Requested();
bool Screen_Has_Close_Callback();

// Reads a PNG file as RGB pixels (0xRRGGBB, rows top to bottom); false when
// it cannot be read. The painted screen reads it with cairo; the batch
// program's screen reads no picture.
bool Read_Png(const char* path, int* width, int* height, std::vector<std::uint32_t>* rgb);

// The window backend (gtk_backend.cpp): opens the window, runs the loop
// until an event is queued or timeout_ms passed (-1: no limit, 0: only what
// is pending), closes it. Without a window each call does nothing and
// Window_Wait returns at once.
bool Window_Open();
void Window_Close();
bool Window_Is_Open();
void Window_Wait(int timeout_ms);
void Window_Title_Changed();
// The frame's size hints changed (KSVQueryMinMaxSize tells them).
void Window_Size_Hints_Changed();
void Window_Damage(int x1, int y1, int x2, int y2);
void Window_Flush();
void Window_Warp_Pointer(int x, int y);
// The screen's point (x, y) on the root window of the display: false
// without a window.
bool Window_Root_Point(int x, int y, int* root_x, int* root_y);
// The pointer's shape over the window by its desktop name ("pointer",
// "wait", "none"); null or empty: the window's default arrow.
void Window_Set_Cursor(const char* name);
// The native file chooser (0: nothing chosen, always without a window) and
// the desktop's clipboard (Get: false without a window or text).
int Window_Choose_File(const char* title, const char* filter_name, const char* filter_pattern, const char* folder,
                       char* buffer, int size, int flags);
void Window_Set_Clipboard(const char* text);
bool Window_Get_Clipboard(std::string* text);

#endif
